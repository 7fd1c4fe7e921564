// Reading UDS-1992 images built by hand: number forms, text rules, records, years and malformed files.
#include "yq/signal/UDSFile.h"
#include "yq/signal/UDSNumberForms.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "yq/signal/tests/UDSImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::ThrowsMessage;
using yq::CUDSFile;
using yq::test::Build;
using yq::test::CImage;
using yq::test::EForm;
using yq::test::SChannel;

namespace {

// Hands the image to the reader as a pointer and a length, the form in which the reader takes
// bytes from memory. The image stays with the caller.
void Decode(CUDSFile& file, const CImage& image)
{
    file.Decode(image.Get().data(), image.Get().size());
}

// Builds the same channel in each of the three number forms and expects the same values from all
// of them. Comparisons are exact, so a real that is off by one bit after conversion fails. The
// negative NFP also checks that the sign of an integer survives the byte order.
TEST(UDSFileRead, ReadsEveryNumberForm)
{
    for (const EForm form : {EForm::Ieee, EForm::Sun, EForm::Vax}) {
        SCOPED_TRACE(yq::test::FormName(form));
        SChannel c;
        c.form = form;
        c.nfp = -10;
        c.nlp = 239; // 250 points: two full records
        CUDSFile file;
        Decode(file, Build(c));

        EXPECT_EQ(file.GetNumForm(), yq::test::FormName(form));
        EXPECT_EQ(file.GetTestNumber(), 4711);
        EXPECT_EQ(file.GetTitle(), "FRONTAL TEST");
        EXPECT_EQ(file.GetClosingSpeed(), 56.5f);
        EXPECT_EQ(file.GetHIC(), 512.25f);
        EXPECT_EQ(file.GetYear1(), 1987);
        EXPECT_EQ(file.GetCurveNumber(), 17);
        EXPECT_EQ(file.GetSensorAttachment(), "HEAD");
        EXPECT_EQ(file.GetStatus(), "AM");
        EXPECT_EQ(file.GetNFP(), -10);
        EXPECT_EQ(file.GetNLP(), 239);
        EXPECT_EQ(file.GetDEL(), 0.0001f);
        EXPECT_EQ(file.GetPrefilter(), 1650.0f);
        // Each user real from its own place.
        EXPECT_EQ(file.GetRD1(), 1.5f);
        EXPECT_EQ(file.GetRD2(), 2.5f);
        EXPECT_EQ(file.GetRD3(), 3.5f);
        EXPECT_EQ(file.GetRD4(), 4.5f);
        EXPECT_EQ(file.GetRD5(), 5.5f);
        EXPECT_FALSE(file.HasSecondComponent());

        const yq::PointList& points = file.GetPointsRef();
        ASSERT_EQ(points.size(), 250u);
        // A data record holds 125 values, so these are the first and last points of both records:
        // 0 and 124 in the first, 125 and 249 in the second. An error in stepping over the 12-byte
        // label of the second record would show at 125.
        for (int i : {0, 124, 125, 249}) {
            EXPECT_EQ(points[i]->GetY(), c.Y(i));
            // X of a "Y" file: (NFP + i) x DEL, multiplied in single precision.
            EXPECT_EQ(points[i]->GetX(), static_cast<double>(static_cast<float>(i - 10) * 0.0001f));
            EXPECT_EQ(points[i]->GetZ(), 0.0);
        }
    }
}

// A VAX real keeps its sign, exponent and upper fraction in the first two bytes, low byte first,
// and its exponent is 2 above the IEEE one. For 1.0 the bytes 80 40 form the word 4080 with
// exponent 129, which becomes the IEEE exponent 127. Exponents 0 and 1 have no IEEE counterpart
// after the subtraction and are expected as zero.
TEST(UDSFileRead, VaxRealsAtTheirLimits)
{
    struct SCase {
        const char* name;
        std::vector<std::uint8_t> vax;
        float expected;
    };
    // The largest VAX real has 24 one bits as its fraction and exponent 255, which becomes IEEE
    // 253: (2^24 - 1) x 2^103, still finite in a float.
    const float vaxMax = std::ldexp(static_cast<float>(0xFFFFFF), 127 - 24);
    const SCase cases[] = {
        {"zero", {0x00, 0x00, 0x00, 0x00}, 0.0f},
        {"reserved operand (sign and exponent 0)", {0x00, 0x80, 0x12, 0x34}, 0.0f},
        {"exponent 1", {0x80, 0x00, 0xFF, 0xFF}, 0.0f},
        // Exponent 2 lands on IEEE exponent 0: the bytes move, the exponent byte becomes 0.
        {"tiny", {0x00, 0x01, 0x00, 0x00}, 0.0f},
        {"tiny with fraction", {0x40, 0x01, 0x00, 0x00}, std::ldexp(1.0f, -127)},
        {"smallest normal", {0x80, 0x01, 0x00, 0x00}, std::ldexp(1.0f, -126)},
        {"huge", {0xFF, 0x7F, 0xFF, 0xFF}, vaxMax},
        {"negative huge", {0xFF, 0xFF, 0xFF, 0xFF}, -vaxMax},
        {"one", {0x80, 0x40, 0x00, 0x00}, 1.0f},
        {"negative", {0x20, 0xC1, 0x00, 0x00}, -2.5f},
        {"pi", yq::test::VaxBytes(3.14159274f), 3.14159274f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SChannel channel;
        channel.form = EForm::Vax;
        CImage image = Build(channel);
        // The first data record starts at byte 1024 and its values follow a 12-byte label, so this
        // replaces the Y of point 0 and leaves the rest of the image valid.
        image.Bytes(1024 + 12, c.vax);
        CUDSFile file;
        Decode(file, image);
        EXPECT_EQ(file.GetPointsRef()[0]->GetY(), c.expected);
    }
}

// The way back adds 2 to the IEEE exponent. Exponent 254 would become 256, which does not fit in
// eight bits, so such values and infinity become the largest VAX real of their sign. IEEE
// exponents 0 and 1 are expected as four zero bytes, without a sign.
TEST(UDSFileRead, ConvertsRealsToVaxAtTheirLimits)
{
    struct SCase {
        const char* name;
        float value;
        std::vector<std::uint8_t> vax;
    };
    const SCase cases[] = {
        {"zero", 0.0f, {0, 0, 0, 0}},
        {"IEEE exponent 1", std::ldexp(1.0f, -126), {0, 0, 0, 0}},
        {"negative tiny", -std::ldexp(1.0f, -127), {0, 0, 0, 0}},
        {"exponent 254", std::ldexp(1.0f, 127), {0xFF, 0x7F, 0xFF, 0xFF}},
        {"negative exponent 254", -3.0e38f, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"infinity", std::numeric_limits<float>::infinity(), {0xFF, 0x7F, 0xFF, 0xFF}},
        {"one", 1.0f, {0x80, 0x40, 0x00, 0x00}},
        {"negative", -2.5f, {0x20, 0xC1, 0x00, 0x00}},
        {"fraction", 0.1f, yq::test::VaxBytes(0.1f)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint8_t le[4];
        std::memcpy(le, &c.value, 4);
        // The same value with its bytes reversed, as a big-endian machine stores it. Both orders
        // must give the same VAX bytes. The copy above takes the host's own order, so the test
        // needs a little-endian host.
        std::uint8_t be[4] = {le[3], le[2], le[1], le[0]};
        CUDSFile::ConvertFloat(le, yq::EUDSFloatFormat::IeeeLittle, yq::EUDSFloatFormat::Vax);
        CUDSFile::ConvertFloat(be, yq::EUDSFloatFormat::IeeeBig, yq::EUDSFloatFormat::Vax);
        EXPECT_EQ(std::vector<std::uint8_t>(le, le + 4), c.vax);
        EXPECT_EQ(std::vector<std::uint8_t>(be, be + 4), c.vax);
    }
    // Integers: reversed between the orders, zero to or from the unknown one.
    std::uint8_t i[4] = {1, 2, 3, 4};
    CUDSFile::ConvertInt(i, yq::EUDSIntOrder::LittleEndian, yq::EUDSIntOrder::BigEndian);
    EXPECT_EQ(std::vector<std::uint8_t>(i, i + 4), (std::vector<std::uint8_t>{4, 3, 2, 1}));
    // With no known order the bytes have no meaning as a number, so they are cleared instead of
    // being passed on. The 4, 3, 2, 1 left by the call above become four zeros.
    CUDSFile::ConvertInt(i, yq::EUDSIntOrder::Unknown, yq::EUDSIntOrder::LittleEndian);
    EXPECT_EQ(std::vector<std::uint8_t>(i, i + 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

// Texts are read in upper case and lose white space at their end, tabs and line ends included, but
// keep it at their start. A NUL is an ordinary character: it neither ends a text nor counts as
// padding.
TEST(UDSFileRead, TextRules)
{
    SChannel c;
    CImage image = Build(c);
    // The length is given because the blank after the line end belongs to the case: trimming must
    // go through blank, LF, CR and tab before it stops at the last letter.
    image.Text(65, std::string(" lower Case\t\r\n ", 15), 70); // TITLE
    image.Text(217, std::string("MA\0KE", 5), 15);              // vehicle 1 make with a NUL
    image.Text(16, "y", 10);                                     // FILEFORM in lower case
    // The record labels are matched after the same change to upper case. If they were not, the
    // decode below would fail on this label or on that of the first data record.
    image.Text(512, "curve hdr", 12);
    image.Text(1024, "y data", 12);
    CUDSFile file;
    Decode(file, image);
    EXPECT_EQ(file.GetTitle(), " LOWER CASE");
    EXPECT_EQ(file.GetMake1(), std::string("MA\0KE", 5));
    EXPECT_EQ(file.GetFileForm(), "Y");

    struct SIdentifier {
        std::string text;
        bool accepted;
    };
    // The identifier follows the text rules too: lower case and a trailing tab are accepted.
    // Trailing NULs and a leading blank are not trimmed, so these texts differ from UDS-1992 and
    // are refused.
    const SIdentifier identifiers[] = {
        {"uds-1992", true},
        {"UDS-1992\t", true},
        {std::string("UDS-1992\0\0\0\0", 12), false},
        {" UDS-1992", false},
        {"UDS-1993", false},
    };
    for (const SIdentifier& id : identifiers) {
        SCOPED_TRACE(id.text);
        CImage other = Build(c);
        other.Text(0, id.text, 12);
        CUDSFile reader;
        if (id.accepted)
            EXPECT_NO_THROW(Decode(reader, other));
        else
            EXPECT_THAT([&] { Decode(reader, other); }, ThrowsMessage<std::logic_error>("Not a UDS-1992 Signal File"));
    }
}

// The record of the second vehicle and occupant is optional and sits between the header and the
// curve record. With it the curve starts at byte 1024 and the data at 1536; without it they start
// at 512 and 1024.
TEST(UDSFileRead, SecondComponentRecordMovesTheCurveAndData)
{
    SChannel c;
    c.nlp = 99;
    c.second = true;
    CImage with = Build(c);
    // 100 points fit in one data record, so the image is header, second component, curve and data:
    // 4 x 512 = 2048 bytes. Without the second component it is 1536.
    ASSERT_EQ(with.Get().size(), 2048u);
    CUDSFile file;
    Decode(file, with);
    EXPECT_TRUE(file.HasSecondComponent());
    EXPECT_EQ(file.GetVehicleNumber2(), 2);
    EXPECT_EQ(file.GetMake2(), "OTHERMAKE");
    EXPECT_EQ(file.GetOccupantType2(), "H350");
    EXPECT_EQ(file.GetYear2(), 49); // never widened
    EXPECT_EQ(file.GetPointsRef()[99]->GetY(), c.Y(99));

    // Without the record, vehicle 2 and occupant 2 keep what they held.
    c.second = false;
    CImage without = Build(c);
    ASSERT_EQ(without.Get().size(), 1536u);
    CUDSFile other;
    // These values are set before the read so that the test can tell fields left alone from fields
    // cleared. A caller that reuses an object must therefore ask HasSecondComponent before it
    // trusts the second vehicle.
    other.SetMake2("KEPT");
    other.SetYear2(7);
    Decode(other, without);
    EXPECT_FALSE(other.HasSecondComponent());
    EXPECT_EQ(other.GetMake2(), "KEPT");
    EXPECT_EQ(other.GetYear2(), 7);
    EXPECT_EQ(other.GetPointsRef()[99]->GetY(), c.Y(99));
}

TEST(UDSFileRead, XYSeriesFollowTheirLabelsInFileOrder)
{
    SChannel c;
    c.fileForm = "X-Y";
    c.nlp = 150; // 151 points: two records per series
    CImage image = Build(c);
    // Swap the two series' blocks: X records first, then Y records.
    std::vector<std::uint8_t>& bytes = image.Get();
    // The Y records are saved first because the X records are then copied over their place. Each
    // series has 151 points in two records, 125 and 26, so Y fills bytes 1024 to 2047 and X the
    // 1024 bytes after them.
    std::vector<std::uint8_t> y(bytes.begin() + 1024, bytes.begin() + 2048);
    std::copy(bytes.begin() + 2048, bytes.end(), bytes.begin() + 1024);
    std::copy(y.begin(), y.end(), bytes.begin() + 2048);
    CUDSFile file;
    Decode(file, image);
    const yq::PointList& points = file.GetPointsRef();
    ASSERT_EQ(points.size(), 151u);
    // The points on both sides of the record boundary and the last one, which lies in a record
    // that is only partly filled. Values taken by position instead of by label would come out with
    // X and Y exchanged.
    for (int i : {0, 124, 125, 150}) {
        EXPECT_EQ(points[i]->GetX(), c.X(i));
        EXPECT_EQ(points[i]->GetY(), c.Y(i));
    }
}

TEST(UDSFileRead, WidensTwoDigitVehicle1Years)
{
    // Years 1 to 49 are read as 2001 to 2049 and 50 to 99 as 1950 to 1999. Zero, negative years
    // and years from 100 on are kept as stored, so the pairs sit on both sides of each border.
    const std::pair<int, int> years[] = {{49, 2049}, {50, 1950}, {1, 2001}, {99, 1999}, {0, 0},
                                         {100, 100}, {1987, 1987}, {-5, -5}};
    for (const auto& [stored, read] : years) {
        SCOPED_TRACE(stored);
        CImage image = Build(SChannel{});
        image.Int(257, stored);
        CUDSFile file;
        Decode(file, image);
        EXPECT_EQ(file.GetYear1(), read);
    }
}

// The data records are read by words; every bit pattern must give what the
// byte-wise conversion of the same four bytes gives.
TEST(UDSFileRead, DataWordsReadAsTheirBytesConvert)
{
    using yq::EUDSFloatFormat;
    // The chosen words are special in at least one form: zeros of both signs, infinities, NaNs and
    // very small numbers for IEEE, and words such as 00008000, whose bytes 00 80 00 00 are the
    // reserved operand in VAX order.
    std::vector<std::uint32_t> words = {0x00000000u, 0x80000000u, 0x7F800000u, 0xFF800000u, 0x7F800001u,
                                        0x7FC00000u, 0xFFFFFFFFu, 0x00000001u, 0x00800000u, 0x00007F00u,
                                        0x00008000u, 0x00000100u, 0x0000FF80u, 0x3F800000u, 0x12345678u};
    // The seed is fixed, so a failing word comes back in the next run. Random words fill up the
    // list to 250, exactly two data records.
    std::mt19937 random(7);
    while (words.size() < 2 * 125)
        words.push_back(static_cast<std::uint32_t>(random()));
    const std::pair<EForm, EUDSFloatFormat> forms[] = {
        {EForm::Ieee, EUDSFloatFormat::IeeeLittle}, {EForm::Sun, EUDSFloatFormat::IeeeBig}, {EForm::Vax, EUDSFloatFormat::Vax}};
    for (const auto& [form, format] : forms) {
        SCOPED_TRACE(yq::test::FormName(form));
        SChannel channel;
        channel.form = form;
        channel.nfp = 0;
        channel.nlp = static_cast<int>(words.size()) - 1;
        CImage image = Build(channel);
        std::vector<std::uint8_t> bytes(4);
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::memcpy(bytes.data(), &words[i], 4);
            // The record is i / 125 and the place in it i % 125. Word 130 goes to record 1, place
            // 5: 1024 + 512 + 12 + 20 = byte 1568.
            image.Bytes(1024 + (i / 125) * 512 + 12 + (i % 125) * 4, bytes);
        }
        CUDSFile file;
        Decode(file, image);
        const yq::PointList& points = file.GetPointsRef();
        ASSERT_EQ(points.size(), words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::memcpy(bytes.data(), &words[i], 4);
            double expected;
            // The expected value comes from converting the same four bytes on their own, one real
            // at a time, so the two ways of reading are held against each other and not against a
            // table.
            yq::uds::ReadReals(bytes.data(), 1, format, EUDSFloatFormat::IeeeLittle, &expected);
            // The bits are compared because 0.0 == -0.0 holds for doubles and would hide a lost
            // sign.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(points[i]->GetY()), std::bit_cast<std::uint64_t>(expected))
                << "word " << i << " " << std::hex << words[i];
        }
    }
}

// A NaN is replaced by zero in the header and in the samples alike, so later arithmetic and
// comparisons never meet one from a file. Byte 177 holds the closing speed, and the other offset
// is the second value of the first data record.
TEST(UDSFileRead, NaNReadsAsZero)
{
    CImage image = Build(SChannel{});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    image.Real(177, nan).Real(1024 + 12 + 4, nan);
    CUDSFile file;
    Decode(file, image);
    EXPECT_EQ(file.GetClosingSpeed(), 0.0f);
    EXPECT_EQ(file.GetPointsRef()[1]->GetY(), 0.0);
}

// One image that must be refused. The message is the one Decode gives; for the same bytes in a
// file, Read puts a line with the file's name before it.
struct SMalformed {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string message;
};

// Malformed images, each with the message that reading it gives.
std::vector<SMalformed> MalformedImages()
{
    const SChannel good;
    // Takes the bytes by value, so that cutting them to length leaves the source image whole.
    auto withBytes = [](std::vector<std::uint8_t> bytes, std::size_t length) {
        bytes.resize(length);
        return bytes;
    };
    // Builds a valid channel and lets the patch overwrite single fields. The size stays that of
    // the valid image, so the patched field alone causes the refusal.
    auto patched = [&](auto patch, SChannel c = SChannel{}) {
        CImage image = Build(c);
        patch(image);
        return image.Get();
    };
    SChannel xy;
    xy.fileForm = "X-Y";
    SChannel cmp2;
    cmp2.second = true;
    // Each image passes the checks that come before the one it is meant for. A single record with
    // a wrong identifier is refused for the identifier, so that is checked before the size needed
    // for a curve. A blank or unknown number form turns the integers into zeros, and NFP = NLP = 0
    // then gives the message for equal indices. From INT32_MIN to INT32_MAX there are 2^32 points,
    // which a 32-bit count would wrap to 0, so the count must be taken in a wider type.
    std::vector<SMalformed> cases = {
        {"700 bytes", withBytes(Build(good).Get(), 700), "File size not a multiple of 512 bytes."},
        {"empty", {}, "Data buffer too small"},
        {"one record", withBytes(Build(good).Get(), 512), "Data buffer too small"},
        {"one record, wrong identifier", withBytes(patched([](CImage& i) { i.Text(0, "UDS-1991", 12); }), 512), "Not a UDS-1992 Signal File"},
        {"second-component record, no room for the curve", withBytes(Build(cmp2).Get(), 1024), "Data buffer too small"},
        {"second-component record, curve label missing", patched([](CImage& i) { i.Text(1024, "Y DATA", 12); }, cmp2), "Invalid 3rd Record Header"},
        {"curve label wrong", patched([](CImage& i) { i.Text(512, "CURVE HDX", 12); }), "Invalid 3rd Record Header"},
        {"equal indices", patched([](CImage& i) { i.Int(512 + 282, 0); }), "Equal array indices, NFP = NLP in file"},
        {"blank number form", patched([](CImage& i) { i.Text(26, "", 5); }), "Equal array indices, NFP = NLP in file"},
        {"unknown number form", patched([](CImage& i) { i.Text(26, "CRAY", 5); }), "Equal array indices, NFP = NLP in file"},
        {"crossed indices", patched([](CImage& i) { i.Int(512 + 278, 300); }), "Crossed array indices, NFP > NLP in file"},
        {"point count overflows 32 bits", patched([](CImage& i) { i.Int(512 + 278, INT32_MIN).Int(512 + 282, INT32_MAX); }), "File size too small - Insufficient data points"},
        {"last index far beyond the image", patched([](CImage& i) { i.Int(512 + 282, INT32_MAX); }), "File size too small - Insufficient data points"},
        {"251 points in two records", patched([](CImage& i) { i.Int(512 + 282, 250); }), "File size too small - Insufficient data points"},
        {"X-Y with one series of records", patched([](CImage& i) { i.Text(16, "X-Y", 10); }), "File size too small - Insufficient data points"},
        {"unknown file form", patched([](CImage& i) { i.Text(16, "Z", 10); }, xy), "Format is not known."},
        {"unknown data label", patched([](CImage& i) { i.Text(1536, "Z DATA", 12); }), "Unknown Data Block"},
        {"X DATA in a Y file", patched([](CImage& i) { i.Text(1024, "X DATA", 12); }), "Unknown Data Block"},
        {"X-Y without X records", patched([](CImage& i) { i.Text(2048, "Y DATA", 12).Text(2560, "Y DATA", 12); }, xy), "Insufficient X DATA or Y DATA records for the points NFP to NLP"},
    };
    // A trailing record beyond the points is checked all the same.
    SMalformed trailing{"bad label after the points", Build(good).Get(), "Unknown Data Block"};
    // The two data records already hold the 250 points. This third one is zero bytes except for
    // its label, so nothing but the label check can refuse it.
    trailing.bytes.resize(trailing.bytes.size() + 512);
    std::memcpy(trailing.bytes.data() + trailing.bytes.size() - 512, "NOT DATA", 8);
    cases.push_back(std::move(trailing));
    return cases;
}

// Every malformed image gives its message, reads nothing outside the image
// and leaves the object as the earlier read left it.
TEST(UDSFileRead, MalformedImagesChangeNothing)
{
    // One object goes through all the cases. It holds 100 points where the malformed images are
    // mostly built for 250, so a decode that stored its header before finding the fault would show
    // in the counts below.
    CUDSFile file;
    SChannel before;
    before.nlp = 99;
    Decode(file, Build(before));
    for (const SMalformed& c : MalformedImages()) {
        SCOPED_TRACE(c.name);
        // Exactly the image's bytes, so that a read beyond them is caught by the sanitizers.
        const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[c.bytes.size()]);
        std::copy(c.bytes.begin(), c.bytes.end(), exact.get());
        EXPECT_THAT([&] { file.Decode(c.bytes.empty() ? nullptr : exact.get(), c.bytes.size()); },
                    ThrowsMessage<std::logic_error>(c.message));
        EXPECT_EQ(file.GetPointCount(), 100u);
        EXPECT_EQ(file.GetNLP(), 99);
        EXPECT_EQ(file.GetTestNumber(), 4711);
        EXPECT_EQ(file.GetNumForm(), "IEEE");
        EXPECT_EQ(file.GetFileFloatFormat(), yq::EUDSFloatFormat::IeeeLittle);
    }
    EXPECT_THAT([&] { Decode(file, CImage(EForm::Ieee, 0)); }, ThrowsMessage<std::logic_error>("Data buffer too small"));
    EXPECT_EQ(file.GetPointCount(), 100u);
}

// The object is used twice with different forms. If the big-endian order of the first read were
// kept, the little-endian integers of the second would be reversed and the test number would no
// longer be 4711.
TEST(UDSFileRead, EachReadTakesItsOwnNumberForm)
{
    CUDSFile file;
    SChannel c;
    c.form = EForm::Sun;
    Decode(file, Build(c));
    c.form = EForm::Vax;
    Decode(file, Build(c));
    EXPECT_EQ(file.GetFileFloatFormat(), yq::EUDSFloatFormat::Vax);
    EXPECT_EQ(file.GetTestNumber(), 4711);
    EXPECT_EQ(file.GetPointsRef()[3]->GetY(), c.Y(3));
}

TEST(UDSFileRead, ReadsFilesAndNamesWhatFails)
{
    platform::test::STempDir dir;
    const std::string good = (dir.path / "good.uds").string();
    const std::vector<std::uint8_t> image = Build(SChannel{}).Get();
    platform::WriteFileAtomic(good, image.data(), image.size());
    CUDSFile file;
    // This read leaves 250 points in the object, and each refused read below must leave them
    // there.
    file.Read(good);
    EXPECT_EQ(file.GetPointCount(), 250u);

    // A large file is read in runs of records: the same as from memory.
    for (const char* form : {"Y", "X-Y"}) {
        SChannel c;
        c.fileForm = form;
        c.form = EForm::Sun;
        // 100,000 points take 800 data records a series, about 410 KB for Y and twice that for
        // X-Y. In the X-Y file the X series starts far behind the Y series, so the run being read
        // and the place in each series must be kept apart.
        c.nlp = 99'999;
        const std::vector<std::uint8_t> big = Build(c).Get();
        const std::string path = (dir.path / "big.uds").string();
        platform::WriteFileAtomic(path, big.data(), big.size());
        CUDSFile fromDisk, fromMemory;
        fromDisk.Read(path);
        fromMemory.Decode(big.data(), big.size());
        std::vector<double> x1, y1, z1, x2, y2, z2;
        fromDisk.CopySamples(x1, y1, z1);
        fromMemory.CopySamples(x2, y2, z2);
        ASSERT_EQ(y1.size(), 100'000u);
        EXPECT_TRUE(x1 == x2 && y1 == y2 && z1 == z2) << form;
        EXPECT_EQ(y1[99'999], c.Y(99'999));
    }

    const std::string odd = (dir.path / "odd.uds").string();
    platform::WriteFileAtomic(odd, image.data(), 700);
    const std::string empty = (dir.path / "empty.uds").string();
    platform::WriteFileAtomic(empty, image.data(), 0);
    const std::string missing = (dir.path / "missing.uds").string();
    const std::string fifo = (dir.path / "fifo.uds").string();
    // Opening a FIFO for reading normally blocks until another process opens it for writing.
    // Nobody does here, so a reader that simply opened the path would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.path.string();
    const std::pair<std::string, std::string> cases[] = {
        {"", "Failure read file due to empty path and file name."},
        {missing, "Failure to open file: " + missing + " for reading."},
        {folder, "Failure to open file: " + folder + " for reading."},
        {fifo, "Failure to open file: " + fifo + " for reading."}, // and no wait for a writer
        {empty, "The channel file is empty: " + empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_THAT([&] { file.Read(c.first); }, ThrowsMessage<std::logic_error>(c.second));
        EXPECT_EQ(file.GetPointCount(), 250u);
    }

    // A file whose bytes are malformed is named before the text that says what is wrong with them.
    for (const SMalformed& c : MalformedImages()) {
        // An empty file is refused before its bytes reach the parser, so the message built below
        // would not match it.
        if (c.bytes.empty())
            continue; // an empty file has its own message above
        SCOPED_TRACE(c.name);
        const std::string path = (dir.path / "damaged.uds").string();
        platform::WriteFileAtomic(path, c.bytes.data(), c.bytes.size());
        EXPECT_THAT([&] { file.Read(path); },
                    ThrowsMessage<std::logic_error>("Failure to parse the file: " + path + " for reading.\n" + c.message));
        EXPECT_EQ(file.GetPointCount(), 250u);
    }
}

// A header that names more points than a file may hold is refused before a
// data record is read: the records here are all zero bytes, which a read
// would refuse as "Unknown Data Block". A file at the limit reads.
TEST(UDSFileRead, AFileOfMorePointsThanTheLimitIsRefusedByNameBeforeItsDataIsRead)
{
    constexpr int kMost = static_cast<int>(CUDSFile::kMaxPoints);
    platform::test::STempDir dir;
    for (const char* form : {"Y", "X-Y"}) {
        SCOPED_TRACE(form);
        SChannel header;
        header.fileForm = form;
        header.nlp = 0; // no data records built; they are made as zero bytes below
        CImage image = Build(header);
        // NFP is 0, so an NLP of 4,000,000 names 4,000,001 points, one more than the limit.
        image.Int(512 + 282, kMost);
        std::vector<std::uint8_t> bytes = image.Get();
        // 4,000,001 points need 32,001 records of 125, and an X-Y file needs them twice. The image
        // must be this large, since a shorter one would be refused for insufficient data points
        // and the limit would not be tested.
        const std::size_t series = yq::test::Records(kMost + 1) * (std::string(form) == "X-Y" ? 2 : 1);
        bytes.resize(2 * 512 + series * 512);
        const std::string path = (dir.path / "long.uds").string();
        platform::WriteFileAtomic(path, bytes.data(), bytes.size());

        CUDSFile file;
        // Read reports the limit with the file's name, while Decode has no name to give and throws
        // std::length_error. That type derives from std::logic_error, so a caller that catches the
        // latter gets both.
        EXPECT_THAT([&] { file.Read(path); },
                    ThrowsMessage<std::logic_error>("Failure to read file: " + path + " holds more than 4000000 points."));
        EXPECT_THAT([&] { file.Decode(bytes.data(), bytes.size()); },
                    ThrowsMessage<std::length_error>("The data hold more than 4000000 points."));
        // The object is new for each form, so zero points and an NLP of 0 mean that nothing of the
        // refused header was stored.
        EXPECT_EQ(file.GetPointCount(), 0u);
        EXPECT_EQ(file.GetNLP(), 0);
    }

    SChannel most;
    // From NFP 0 to NLP 3,999,999 there are exactly 4,000,000 points, the largest count that is
    // accepted.
    most.nlp = kMost - 1;
    const std::vector<std::uint8_t> bytes = Build(most).Get();
    const std::string path = (dir.path / "most.uds").string();
    platform::WriteFileAtomic(path, bytes.data(), bytes.size());
    CUDSFile file;
    file.Read(path);
    ASSERT_EQ(file.GetPointCount(), CUDSFile::kMaxPoints);
    std::vector<double> x, y, z;
    file.TakeSamples(x, y, z);
    // The last sample is compared because it lies in the final record and would be the first to go
    // missing if the count were cut short.
    EXPECT_EQ(y.back(), most.Y(kMost - 1));
    EXPECT_TRUE(z.empty()) << "a file holds no Z";
}

} // namespace
