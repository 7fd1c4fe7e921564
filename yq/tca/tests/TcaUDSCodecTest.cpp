// Tests of the TCA UDS file object on bytes: number formats, conversions, field codecs, blocks and block sizes.
#include "yq/tca/TcaUDS.h"

#include "TcaBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace yq;
using yq::test::Hex;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Drives the file object on images in memory, without a file on disk. AllocateImage starts a new
// image of fixed size at position 0, the Write calls fill it and move the object's own position,
// and the Read calls move a position that the caller owns. A field that does not fit throws,
// whereas a stored NaN is reported to the error list and reading goes on. The block tests build on
// the field codecs and compare bytes written with the sizes that CTcaBlockSizes computes.
TEST(TcaUDSFormats, HostAndFileFormats)
{
    CTcaUDS writing(std::string("x"), false);
    EXPECT_EQ(writing.GetHostIntFormat(), CTcaUDS::kIntLsbFirst);
    EXPECT_EQ(writing.GetHostFloatFormat(), CTcaUDS::kFloatIEEE);
    EXPECT_EQ(writing.GetFileId(), "TCAUDS2018");
    EXPECT_EQ(writing.GetUnitSystem(), "MET");
    EXPECT_EQ(writing.GetFormatName(), "IEEE");
    EXPECT_EQ(writing.GetFileIntFormat(), CTcaUDS::kIntLsbFirst);
    EXPECT_EQ(writing.GetFileFloatFormat(), CTcaUDS::kFloatUnknown);
    EXPECT_EQ(writing.FileFloatFormatName(), "IEEE");

    // An object made for reading starts without id and integer format, as these have to come from
    // the file.
    CTcaUDS reading;
    EXPECT_EQ(reading.GetFileId(), "");
    EXPECT_EQ(reading.GetFileIntFormat(), CTcaUDS::kIntUnknown);
    // A name that is none of the three gives code 4 and "UNKNOWN", not an error.
    for (const auto& [name, code, text] : {std::tuple{"SUN", 2, "SUN"}, {"VAX", 3, "VAX"}, {"XYZ", 4, "UNKNOWN"}}) {
        CTcaUDS uds;
        uds.SetFormatName(name);
        EXPECT_EQ(uds.FileFloatFormatName(), text);
        EXPECT_EQ(uds.GetFileFloatFormat(), code);
    }
    // Years below 50 get 2000 added, those from 50 to 999 get 1900 (999 gives 2899), and from 1000
    // on the year counts as complete.
    EXPECT_EQ(CTcaUDS::FullYear(49), 2049);
    EXPECT_EQ(CTcaUDS::FullYear(50), 1950);
    EXPECT_EQ(CTcaUDS::FullYear(999), 2899);
    EXPECT_EQ(CTcaUDS::FullYear(1000), 1000);
}

TEST(TcaUDSFormats, FloatConversions)
{
    // The codes are 1 IEEE, 2 SUN, 3 VAX and 4 unknown. 1.0 is 00 00 80 3F in IEEE; SUN reverses
    // the bytes, VAX swaps the two halves and adds 1 to the exponent byte, 3F to 40. An IEEE 7F
    // has no room for that 1, so the number goes to the largest VAX value. An unknown format on
    // one side gives zeros, but equal codes leave the bytes alone, even 4 to 4.
    const struct {
        std::vector<std::uint8_t> in;
        int from, to;
        std::vector<std::uint8_t> out;
    } cases[] = {
        {Hex({0x00, 0x00, 0x80, 0x3F}), 1, 3, Hex({0x80, 0x40, 0x00, 0x00})},
        {Hex({0x80, 0x40, 0x00, 0x00}), 3, 1, Hex({0x00, 0x00, 0x80, 0x3F})},
        {Hex({0x00, 0x00, 0x80, 0x3F}), 1, 2, Hex({0x3F, 0x80, 0x00, 0x00})},
        {Hex({0x3F, 0x80, 0x00, 0x00}), 2, 1, Hex({0x00, 0x00, 0x80, 0x3F})},
        {Hex({0x3F, 0x80, 0x00, 0x00}), 2, 3, Hex({0x80, 0x40, 0x00, 0x00})},
        {Hex({0x80, 0x40, 0x00, 0x00}), 3, 2, Hex({0x3F, 0x80, 0x00, 0x00})},
        {Hex({0x12, 0x34, 0x56, 0x80}), 1, 3, Hex({0, 0, 0, 0})},       // an IEEE zero exponent byte
        {Hex({0x12, 0x34, 0x56, 0x7F}), 1, 3, Hex({0xFF, 0x7F, 0xFF, 0xFF})}, // the largest exponents
        {Hex({0x12, 0x34, 0x56, 0xFF}), 1, 3, Hex({0xFF, 0xFF, 0xFF, 0xFF})},
        {Hex({0x12, 0x80, 0x56, 0x78}), 3, 1, Hex({0, 0, 0, 0})},       // VAX zero
        {Hex({0x81, 0x34, 0x56, 0x78}), 2, 3, Hex({0xFF, 0x81, 0xFF, 0xFF})},
        {Hex({0x80, 0x34, 0x56, 0x78}), 2, 3, Hex({0, 0, 0, 0})},
        {Hex({0x12, 0x00, 0x56, 0x78}), 3, 2, Hex({0, 0, 0, 0})},
        {Hex({0x00, 0x00, 0x80, 0x3F}), 1, 4, Hex({0, 0, 0, 0})},
        {Hex({0x00, 0x00, 0x80, 0x3F}), 4, 2, Hex({0, 0, 0, 0})},
        {Hex({0x01, 0x02, 0x03, 0x04}), 4, 4, Hex({0x01, 0x02, 0x03, 0x04})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        std::vector<std::uint8_t> b = c.in;
        CTcaUDS::ConvertFloat(b.data(), c.from, c.to);
        EXPECT_EQ(b, c.out);
    }
    // The pair 1, 1 reverses the bytes, since integers lie in the file with the highest byte first
    // even though the host has the lowest first. The pair 3, 3 changes nothing, and a mixed pair
    // clears the number.
    std::vector<std::uint8_t> i = Hex({1, 2, 3, 4});
    CTcaUDS::ConvertInt(i.data(), 1, 1);
    EXPECT_EQ(i, Hex({4, 3, 2, 1}));
    CTcaUDS::ConvertInt(i.data(), 3, 3);
    EXPECT_EQ(i, Hex({4, 3, 2, 1}));
    CTcaUDS::ConvertInt(i.data(), 1, 3);
    EXPECT_EQ(i, Hex({0, 0, 0, 0}));
}

TEST(TcaUDSCodecs, NumbersOnBytes)
{
    CTcaUDS uds(std::string("x"), false);
    // Room for exactly three 4-byte fields, so position 12 is the end.
    uds.AllocateImage(12);
    EXPECT_EQ(uds.WriteInt(1), 4);
    EXPECT_EQ(uds.WriteFloat(1.0), 8);
    // PutInt takes its offset from the caller and returns the one after the field, 8 + 4 = 12.
    EXPECT_EQ(uds.PutInt(-2, 8), 12);
    // Integers stand with the highest byte first (-2 is FF FF FF FE), floats with the lowest byte
    // first (1.0 is 00 00 80 3F).
    EXPECT_THAT(uds.GetImage(), ElementsAreArray(Hex({0, 0, 0, 1, 0x00, 0x00, 0x80, 0x3F, 0xFF, 0xFF, 0xFF, 0xFE})));
    std::int64_t p = 0;
    EXPECT_EQ(uds.ReadIntAt(p), 1);
    EXPECT_EQ(uds.ReadFloatAt(p), 1.0);
    int value = 0;
    uds.ReadInt(value, p);
    EXPECT_EQ(value, -2);
    EXPECT_EQ(p, 12);
    EXPECT_THROW(uds.ReadIntAt(p), CTcaFieldError);
    // Four bytes from offset 9 would need byte 12, but the last one is 11.
    EXPECT_THROW(uds.PutInt(1, 9), CTcaFieldError);
    p = -1;
    EXPECT_THROW(uds.ReadIntAt(p), CTcaFieldError);

    // A file whose number format is none of the three reads every integer as 0.
    CTcaUDS unknown;
    unknown.SetFormatName("XYZ");
    // Takes the integer format from the name, so it has to follow SetFormatName.
    unknown.FileIntFormatOfName();
    unknown.SetImage(Hex({0, 0, 0, 1}));
    p = 0;
    EXPECT_EQ(unknown.ReadIntAt(p), 0);

    // A stored NaN reads as 0 with its message.
    std::vector<std::string> errors;
    CTcaUDS nan;
    // The object gets the address of the list, so the list must outlive its use. Without a list
    // the message would be lost.
    nan.SetErrorList(&errors);
    nan.SetImage(yq::test::Bytes().F32(std::numeric_limits<float>::quiet_NaN()).F32(-2.5f).Get());
    p = 0;
    EXPECT_EQ(nan.ReadFloatAt(p), 0.0);
    // The NaN still used up its four bytes, otherwise this read would not find -2.5.
    EXPECT_EQ(nan.ReadFloatAt(p), -2.5);
    EXPECT_THAT(errors, ElementsAre("CTcaUDS:: dRead: Not a number"));
    EXPECT_EQ(nan.GetNotANumberCount(), 1);
    // A NaN counts as a remark, not as a failed read, so no reason is kept.
    EXPECT_EQ(nan.GetFailureReason(), "");
}

TEST(TcaUDSCodecs, TextsBlankPaddedAndReadUpToNul)
{
    CTcaUDS uds;
    uds.AllocateImage(12);
    // Texts have fixed widths: a longer one is cut, a shorter one filled with blanks, and width 0
    // writes nothing.
    EXPECT_EQ(uds.WriteText("ABCDEF", 4), 4);
    EXPECT_EQ(uds.WriteText("AB", 4), 8);
    EXPECT_EQ(uds.WriteText("XYZ", 0), 8);
    // The length 4 is needed to get the NUL into the string. Writing stops at the NUL and pads
    // with blanks, so "CD" never reaches the image.
    EXPECT_EQ(uds.WriteText(std::string("A\0CD", 4), 4), 12);
    EXPECT_EQ(std::string(uds.GetImage().begin(), uds.GetImage().end()), std::string("ABCDAB  A   ", 12));
    std::int64_t p = 4;
    // Padding blanks come back with the text; reading does not trim.
    EXPECT_EQ(uds.ReadText(p, 4), "AB  ");
    EXPECT_EQ(uds.ReadText(p, 0), "");
    EXPECT_EQ(p, 8);
    uds.SetImage(Hex({'A', 0, 'C', 'D'}));
    p = 0;
    std::string text;
    uds.ReadTextInto(text, p, 4);
    EXPECT_EQ(text, "A");
    p = 0;
    // A width past the end and a negative width both throw and return no shortened text.
    EXPECT_THROW(uds.ReadText(p, 5), CTcaFieldError);
    EXPECT_THROW(uds.ReadText(p, -1), CTcaFieldError);
}

TEST(TcaUDSCodecs, ErrorReports)
{
    CTcaUDS uds;
    // No list is set yet, so this message must not turn up in the list set afterwards.
    uds.AddError("ReadTest", "dropped without a list");
    std::vector<std::string> errors;
    uds.SetErrorList(&errors);
    uds.AddError("ReadTest", "File format is not TCAUDS2018");
    uds.AddException("ReadOneUDS", std::runtime_error("boom"));
    EXPECT_THAT(errors, ElementsAre("CTcaUDS:: ReadTest: File format is not TCAUDS2018", "CTcaUDS:: ReadOneUDS: boom"));
}

TEST(TcaUDSBlocks, SingleChannelBlocksAndTheirSizes)
{
    CTcaUDS uds(std::string("x"), false);
    // The sum of the six block sizes checked below; a block that wrote more would run out of the
    // image.
    uds.AllocateImage(288 + 175 + 430 + 411 + 187 + 800);
    std::int64_t start = 0;
    // Compares the bytes written since start and the 10-byte tag, then moves start to the next
    // block. Checks on single bytes of a block therefore have to come before its wrote call.
    const auto wrote = [&](std::int64_t bytes, const char* tag) {
        EXPECT_EQ(uds.GetPosition() - start, bytes) << tag;
        EXPECT_EQ(std::string(uds.GetImage().begin() + start, uds.GetImage().begin() + start + 10), tag);
        start = uds.GetPosition();
    };
    CTcaTestInfo test;
    test.TITLE = std::string(100, 'x'); // cut to its 70 bytes
    uds.WriteTestBlock(test);
    wrote(288, "#TESTINFO ");
    uds.WriteVehicleBlock(CTcaVehInfo());
    wrote(175, "#VEHINFO  ");
    uds.WriteLowerBeamBlock(CTcaLBeamInfo());
    wrote(430, "#LBEAMINFO");
    CTcaAmberInfo amber;
    amber.RSIG = true;
    uds.WriteAmberBlock(amber);
    // The flag follows the 10-byte tag and 16 bytes of fields, and is stored as a letter.
    EXPECT_EQ(uds.GetImage()[start + 26], 'Y');
    wrote(411, "#AMBERINFO");
    CTcaRolloInfo rollover;
    rollover.WHBS = 1;
    rollover.LWH = 2;
    uds.WriteRolloverBlock(rollover);
    EXPECT_EQ(uds.GetImage()[start + 10 + 4 * 4 + 3], 1); // WHBS before LWH in this layout
    EXPECT_EQ(uds.GetImage()[start + 10 + 5 * 4 + 3], 2);
    // The flag after 10 bytes of tag and 48 of fields, "N" by default. With the 128 bytes of
    // comment text that makes 10 + 48 + 1 + 128 = 187.
    EXPECT_EQ(uds.GetImage()[start + 10 + 48], 'N');
    wrote(187, "#ROLLOINFO");
    uds.WriteInstBlock(CTcaInstInfo());
    wrote(800, "#INSTINFO ");

    CTcaInstInfo inst;
    inst.CURNO = 7;
    inst.Samples = {1.0, 2.0};
    // 10 bytes of tag and two samples of 4 bytes.
    uds.AllocateImage(18);
    EXPECT_TRUE(uds.WriteCurveBlock(inst));
    EXPECT_EQ(uds.GetPosition(), 18);
    EXPECT_EQ(std::string(uds.GetImage().begin(), uds.GetImage().begin() + 10), "#CURVE 007");
    // The tag has room for three characters of the number, so "1007" leaves "100".
    inst.CURNO = 1007;
    uds.AllocateImage(18);
    uds.WriteCurveBlock(inst);
    EXPECT_EQ(std::string(uds.GetImage().begin(), uds.GetImage().begin() + 10), "#CURVE 100");

    // With no text settings the fixed part remains. The test block then adds its widths: 45 + 3 *
    // 70 + 17 + 16 = 288, the size written above.
    CTcaBlockSizes sizes;
    EXPECT_EQ(sizes.TestBlockSize(), 45);
    sizes.TestSettings = {70, 70, 70, 0, 17, 16, 0, 0, 0, 0};
    EXPECT_EQ(sizes.TestBlockSize(), 288);
    // 69 fixed bytes + 70 + 20 + 16 = 175.
    sizes.VehicleSettings = {70, 0, 0, 0, 0, 0, 20, 16};
    EXPECT_EQ(sizes.VehicleBlockSize(), 175);
    // 98 fixed bytes + 16 * 2 + 300 = 430.
    sizes.LocSettings.assign(16, 2);
    sizes.LowerBeamSettings = {300, 0};
    EXPECT_EQ(sizes.LowerBeamBlockSize(), 430);
    // 43 fixed bytes + 4 * 30 + 4 * 30 + 128 = 411.
    sizes.XSettings.assign(4, 30);
    sizes.YSettings.assign(4, 30);
    sizes.AmbcomSetting = 128;
    EXPECT_EQ(sizes.AmberBlockSize(), 411);
    // 74 fixed bytes + 3 * 70 + 16 + 500 = 800.
    sizes.ChannelSettings = {70, 70, 70, 16, 500, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(sizes.ChannelBlockSize(), 800);
    sizes.RllcomSetting = 128;
    EXPECT_EQ(sizes.RolloverBlockSize(), 187);
}
