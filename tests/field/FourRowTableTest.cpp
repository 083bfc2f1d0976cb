/*
 * Checks a table of four-number columns as it grows, shrinks, is emptied and has its columns read
 * and written. Each test builds its own table, through tableOf or by hand, and compares whole
 * columns or single numbers. Growing keeps old columns and zero-fills new ones, shrinking forgets
 * what it drops, and a width of zero gives the storage back.
 */
#include "field/FourRowTable.h"

#include <gtest/gtest.h>

namespace {

FourRowTable tableOf(std::initializer_list<FourRowTable::Column> columns)
{
    FourRowTable table;
    // The table gets its full width before the loop writes, because column() throws for an index
    // past the end.
    table.resize(static_cast<int>(columns.size()));
    int i = 0;
    for (const auto &column : columns)
        table.column(i++) = column;
    return table;
}

TEST(FourRowTable, GrowingKeepsColumnsAndZeroFillsNewOnes)
{
    FourRowTable table = tableOf({{1, 2, 3, 4}, {-5, 6, -7, 8}});
    table.resize(3);
    ASSERT_EQ(table.columns(), 3);
    EXPECT_EQ(table.column(0), (FourRowTable::Column{1, 2, 3, 4}));
    EXPECT_EQ(table.column(1), (FourRowTable::Column{-5, 6, -7, 8}));
    EXPECT_EQ(table.column(2), (FourRowTable::Column{0, 0, 0, 0}));
}

TEST(FourRowTable, ShrinkingKeepsTheFirstColumns)
{
    FourRowTable table = tableOf({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    table.resize(2);
    ASSERT_EQ(table.columns(), 2);
    EXPECT_EQ(table.column(0), (FourRowTable::Column{1, 2, 3, 4}));
    EXPECT_EQ(table.column(1), (FourRowTable::Column{5, 6, 7, 8}));
    // A column dropped and grown again comes back as zeros, not as its old values.
    table.resize(3);
    EXPECT_EQ(table.column(2), (FourRowTable::Column{0, 0, 0, 0}));
}

TEST(FourRowTable, ResizingToZeroReleasesTheStorage)
{
    FourRowTable table = tableOf({{1, 2, 3, 4}});
    EXPECT_TRUE(table.holdsStorage());
    table.resize(0);
    EXPECT_EQ(table.columns(), 0);
    EXPECT_FALSE(table.holdsStorage());
    table.resize(0); // releasing an empty table does nothing
    EXPECT_FALSE(table.holdsStorage());
}

TEST(FourRowTable, ColumnsHoldTheSixteenBitRange)
{
    FourRowTable table;
    table.resize(2);
    table.column(1)[3] = -32768;
    table.column(0)[0] = 32767;
    const FourRowTable &read = table;
    EXPECT_EQ(read.column(1)[3], -32768);
    EXPECT_EQ(read.column(0)[0], 32767);
    // With two columns the valid indexes are 0 and 1, so 2 is the first that must throw.
    EXPECT_THROW(table.column(2), std::out_of_range);
}

} // namespace
