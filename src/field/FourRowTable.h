// A table of 4 rows × n columns of signed 16-bit values, resized in one step: growing keeps the
// columns there are and zero-fills the new ones, shrinking keeps the first n, and resizing to 0
// releases the storage. The node table and the segment list are such tables.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

class FourRowTable
{
public:
    using Column = std::array<std::int16_t, 4>;

    int columns() const { return static_cast<int>(m_columns.size()); }
    bool holdsStorage() const { return m_columns.capacity() != 0; }

    void resize(int count)
    {
        assert(count >= 0);
        if (count <= 0) {
            std::vector<Column>().swap(m_columns);
            return;
        }
        m_columns.resize(static_cast<std::size_t>(count), Column{0, 0, 0, 0});
    }

    const Column &column(int index) const { return m_columns.at(static_cast<std::size_t>(index)); }
    Column &column(int index) { return m_columns.at(static_cast<std::size_t>(index)); }

private:
    std::vector<Column> m_columns;
};
