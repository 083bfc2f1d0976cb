// The libjpeg decoder: a good picture comes back intact; every kind of bad input is refused with
// an error, without ending the process and without reading outside the buffer.
#include "JpegSamples.h"

#include "about/JpegDecoder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using Status = JpegDecodeResult::Status;
const QSize kSize(500, 300);

TEST(JpegDecoder, GreyscalePictureComesBackCloseToWhatWasWritten)
{
    const QImage original = samplePicture(kSize, QImage::Format_Grayscale8);
    const JpegDecodeResult decoded = decodeGreyscaleJpeg(encodeJpeg(original, 90).data, kSize);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_TRUE(decoded.error.isEmpty());
    ASSERT_EQ(decoded.image.size(), kSize);
    ASSERT_EQ(decoded.image.format(), QImage::Format_Grayscale8);

    // Lossy, but every row must land where it belongs: compare row by row.
    long long totalError = 0;
    for (int y = 0; y < kSize.height(); ++y) {
        const uchar *got = decoded.image.constScanLine(y);
        const uchar *want = original.constScanLine(y);
        long long rowError = 0;
        for (int x = 0; x < kSize.width(); ++x)
            rowError += std::abs(int(got[x]) - int(want[x]));
        EXPECT_LT(rowError, 8LL * kSize.width()) << "row " << y;
        totalError += rowError;
    }
    EXPECT_LT(totalError, 4LL * kSize.width() * kSize.height());
}

QByteArray garble(QByteArray file, qsizetype from, int count)
{
    for (qsizetype i = from; i < from + count && i < file.size(); ++i)
        file[i] = static_cast<char>(file.at(i) ^ 0x5A);
    return file;
}

// Damage to the entropy-coded data that libjpeg notices but reports only as a warning, handing back
// a picture made up where the data is missing. (Bits flipped at random in that data may instead
// decode to another valid picture, which no decoder can tell from the real one.)

// A marker in the middle of the scan ends its data early: libjpeg warns "premature end of data
// segment" and fills the rest of the picture with zeros.
QByteArray markerInTheScan(QByteArray file, qsizetype at)
{
    file[at] = static_cast<char>(0xFF);
    file[at + 1] = static_cast<char>(0xD3); // a restart marker, in a file that has none
    return file;
}

// Bytes that belong to no segment, put just before the end marker: libjpeg warns "extraneous bytes
// before marker" and has a whole picture.
QByteArray strayBytesBeforeTheEnd(QByteArray file)
{
    return file.insert(file.size() - 2, QByteArray(16, '\x55'));
}

QByteArray setByte(QByteArray file, qsizetype at, int value)
{
    file[at] = static_cast<char>(value);
    return file;
}

struct BadInput
{
    const char *name;
    std::function<QByteArray()> make;
    Status expected;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const BadInput &c, std::ostream *os)
{
    *os << c.name;
}

const QByteArray &goodFile()
{
    static const QByteArray file = sampleJpeg(kSize);
    return file;
}

const JpegLayout &goodLayout()
{
    static const JpegLayout layout = readLayout(goodFile());
    return layout;
}

QByteArray firstBytes(qsizetype count)
{
    return goodFile().left(count);
}

const BadInput kBadInputs[] = {
    {"ScanCutByAMarkerInTheMiddle",
     [] {
         const JpegLayout &l = goodLayout();
         return markerInTheScan(goodFile(), l.scanData + (goodFile().size() - l.scanData) / 2);
     },
     Status::BadData},
    {"ScanCutByAMarkerAtItsStart", [] { return markerInTheScan(goodFile(), goodLayout().scanData); },
     Status::BadData},
    {"StrayBytesBeforeTheEndMarker", [] { return strayBytesBeforeTheEnd(goodFile()); }, Status::BadData},
    {"StartMarkerGarbled", [] { return setByte(goodFile(), 1, 0x00); }, Status::BadData},
    {"QuantisationMarkerGarbled", [] { return setByte(goodFile(), goodLayout().quantTables + 1, 0x00); },
     Status::BadData},
    {"HuffmanTableContentGarbled", [] { return garble(goodFile(), goodLayout().huffmanTables + 5, 16); },
     Status::BadData},
    {"FrameHeaderLengthGarbled", [] { return setByte(goodFile(), goodLayout().frame + 3, 0x05); },
     Status::BadData},
    {"FrameHeightGarbled", [] { return setByte(goodFile(), goodLayout().frame + 6, 0x2D); },
     Status::WrongSize},
    {"TruncatedBeforeTheEndMarker", [] { return firstBytes(goodFile().size() - 2); }, Status::BadData},
    {"TruncatedInTheMiddleOfTheScan", [] { return firstBytes(goodFile().size() / 2); }, Status::BadData},
    {"TruncatedJustAfterTheScanHeader", [] { return firstBytes(goodLayout().scanData + 10); },
     Status::BadData},
    {"TruncatedInsideTheHeaders", [] { return firstBytes(goodLayout().frame + 6); }, Status::BadData},
    {"StartMarkerAlone", [] { return firstBytes(2); }, Status::BadData},
    {"OneByte", [] { return firstBytes(1); }, Status::BadData},
    {"NoBytes", [] { return QByteArray(); }, Status::BadData},
    {"NotAJpegAtAll", [] { return QByteArray("GIF89a, or anything else that is not a JPEG file"); },
     Status::BadData},
    {"ColourPicture", [] { return sampleJpeg(kSize, QImage::Format_RGB32); }, Status::NotGreyscale},
    {"ColourPictureOfTheWrongSize", [] { return sampleJpeg(QSize(64, 48), QImage::Format_RGB32); },
     Status::NotGreyscale},
    {"GreyscaleTurnedOnItsSide", [] { return sampleJpeg(QSize(300, 500)); }, Status::WrongSize},
    {"GreyscaleOneColumnShort", [] { return sampleJpeg(QSize(499, 300)); }, Status::WrongSize},
    {"GreyscaleOneRowLong", [] { return sampleJpeg(QSize(500, 301)); }, Status::WrongSize},
    {"GreyscaleOnePixel", [] { return sampleJpeg(QSize(1, 1)); }, Status::WrongSize},
};

class JpegBadInput : public testing::TestWithParam<BadInput>
{
};

TEST_P(JpegBadInput, IsRefusedWithAnError)
{
    ASSERT_FALSE(goodFile().isEmpty());
    ASSERT_GT(goodLayout().scanData, 0);
    ASSERT_EQ(goodLayout().frameMarker, 0xC0);
    ASSERT_TRUE(decodeGreyscaleJpeg(goodFile(), kSize).ok()) << "the undamaged file must decode";

    const QByteArray bytes = GetParam().make();
    ASSERT_NE(bytes, goodFile());
    // An allocation of exactly this size: a read past its end is a heap overflow that the
    // address sanitizer reports.
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[size]);
    std::copy(bytes.cbegin(), bytes.cend(), exact.get());

    const JpegDecodeResult result = decodeGreyscaleJpeg(exact.get(), size, kSize);
    EXPECT_EQ(result.status, GetParam().expected) << result.error.toStdString();
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.image.isNull());
    EXPECT_FALSE(result.error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, JpegBadInput, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput> &info) {
                             return std::string(info.param.name);
                         });

TEST(JpegDecoder, NullBufferIsRefused)
{
    const JpegDecodeResult result = decodeGreyscaleJpeg(nullptr, 0, kSize);
    EXPECT_EQ(result.status, Status::BadData);
    EXPECT_TRUE(result.image.isNull());
}

TEST(JpegDecoder, RefusalLeavesTheDecoderUsable)
{
    // A failed decode must clean up after its long jump: the next one works.
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(decodeGreyscaleJpeg(firstBytes(goodFile().size() / 3), kSize).ok());
        EXPECT_TRUE(decodeGreyscaleJpeg(goodFile(), kSize).ok());
    }
}

} // namespace
