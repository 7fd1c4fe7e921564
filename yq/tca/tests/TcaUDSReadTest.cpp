// Tests of the TCA UDS 2018 readers on hand-built images of both layouts, on written single-channel files and on malformed files.
#include "yq/tca/TcaUDS.h"

#include "TcaImages.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/Process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <filesystem>

using namespace yq;
using yq::test::Bytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using platform::test::STempDir;

// The bytes as a file of the name in the folder; its path.
std::string Write(const STempDir& dir, const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    // An empty vector gives an empty file, which the size test further down then stretches.
    platform::WriteFileAtomic(dir.path / name, bytes.data(), bytes.size());
    return (dir.path / name).string();
}

// The records of the worked example as a database load gives them: no samples.
void FillRecordsOnly(CTcaData& d)
{
    // The example comes with samples. They are removed so that samples found after a read must
    // have come from the file.
    test::FillWorkedExample(d);
    for (CTcaInstInfo& c : d.GetInsts())
        c.Samples.clear();
}

// Lays out the example, samples included, in the multi-channel form and returns its bytes.
std::vector<std::uint8_t> WorkedImage()
{
    CTcaData d;
    test::FillWorkedExample(d);
    return test::MultiChannelImage(d).Get();
}

} // namespace

TEST(TcaUDSRead, WorkedExampleLayout)
{
    CTcaData d;
    test::FillWorkedExample(d);
    // T, V and C are the bytes that the texts add to the fixed 76, 96 and 140 of the test, vehicle
    // and channel records. Offsets written with them stay right when the texts of the example
    // change.
    const int T = d.GetTestInfo()->ComputeBlockSize() - 76;
    const int V = d.GetVehicles()[0].ComputeBlockSize() - 96;
    const int C = d.GetInsts()[0].ComputeBlockSize() - 140;
    const std::vector<std::uint8_t> image = test::MultiChannelImage(d).Get();
    // Without texts: 59 for the header and its table, 86 for the test, 4 + 106 for the vehicle,
    // three counts of 4, 4 + 10 for the channel count and tag, 12 for the channel's table entry,
    // 140 for its record, 22 for the curve and 4 for the end mark, in all 459.
    ASSERT_EQ(image.size(), static_cast<std::size_t>(459 + T + V + C));
    CTcaUDS uds;
    // No reader has seen this image, so the formats have to be set by hand before an integer can
    // be read from it.
    uds.SetFormatName("IEEE");
    uds.FileIntFormatOfName();
    uds.SetImage(image);
    // Nine integers from byte 23 to 59. The first is the table's own offset; then come the test
    // block, the counts of vehicles, of the three optional record kinds and of channels, the end
    // mark at 455 + T + V + C, and a closing 0.
    std::int64_t p = 23;
    std::vector<int> table;
    for (int i = 0; i < 9; ++i)
        table.push_back(uds.ReadIntAt(p));
    EXPECT_THAT(table, ElementsAre(23, 59, 145 + T, 255 + T + V, 259 + T + V, 263 + T + V, 267 + T + V,
                                   455 + T + V + C, 0));
    // The channel's own entry of three integers: where its record starts, where its curve starts,
    // and its 3 samples. The curve lies 140 + C bytes after the record's start.
    p = 281 + T + V;
    EXPECT_EQ(uds.ReadIntAt(p), 293 + T + V);
    EXPECT_EQ(uds.ReadIntAt(p), 433 + T + V + C);
    EXPECT_EQ(uds.ReadIntAt(p), 3);
    p = 433 + T + V + C;
    EXPECT_EQ(uds.ReadText(p, 10), "#CURVE 001");
}

TEST(TcaUDSRead, ChannelSamplesIntoLoadedRecords)
{
    STempDir dir;
    const std::string path = Write(dir, "t00123FCW20150AB0C4D.uds", WorkedImage());
    CTcaData d;
    FillRecordsOnly(d);
    // Cleared so that the 123 checked below must come from the read.
    d.SetTestNumber(0);
    d.GetInsts()[0].NLP = 9; // the file's count wins
    // An old sample that the read has to replace, not extend.
    d.GetInsts()[0].Samples = {7.0};
    std::vector<std::string> errors;
    CTcaUDS uds;
    ASSERT_TRUE(uds.ReadTcaUdsFile(path, d, errors)) << ::testing::PrintToString(errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(d.GetTestNumber(), 123);
    EXPECT_THAT(d.GetInsts()[0].Samples, ElementsAre(1.5, -2.25, 40.0));
    EXPECT_EQ(d.GetInsts()[0].NFP, -1);
    // NFP stays at -1, and the last point follows from the count: -1 + 3 - 1 = 1, not the 9 set
    // above.
    EXPECT_EQ(d.GetInsts()[0].NLP, 1);
    // The image is released once the read is done, so a reader that lives on does not hold the
    // whole file.
    EXPECT_TRUE(uds.GetImage().empty());

    // A channel without data, or a curve no channel has, keeps no samples; a later curve still reads.
    CTcaData two;
    FillRecordsOnly(two);
    // A second channel with other samples, so a curve put into the wrong channel would show.
    CTcaInstInfo second = two.GetInsts()[0];
    second.CURNO = 2;
    second.Samples = {5.0, 6.0, 7.0};
    two.GetInsts()[0].Samples = {1.0, 2.0, 3.0};
    two.GetInsts().push_back(second);
    // The file is written while both channels have data. The changes below touch the records in
    // memory alone, so curve 1 is still in the file and has to be passed over to reach curve 2.
    const std::string both = Write(dir, "both.uds", test::MultiChannelImage(two).Get());
    // A channel marked "NO" takes no samples, even though its curve is in the file, and its old
    // ones are removed.
    two.GetInsts()[0].DASTAT = "NO";
    ASSERT_TRUE(CTcaUDS().ReadTcaUdsFile(both, two, errors));
    EXPECT_TRUE(two.GetInsts()[0].Samples.empty());
    EXPECT_THAT(two.GetInsts()[1].Samples, ElementsAre(5.0, 6.0, 7.0));
    // The mark is set back, so the missing match by number is now the one reason for the empty
    // channel.
    two.GetInsts()[0].DASTAT = "AM";
    two.GetInsts()[0].CURNO = 3; // curve 1 then names no channel
    ASSERT_TRUE(CTcaUDS().ReadTcaUdsFile(both, two, errors));
    EXPECT_TRUE(two.GetInsts()[0].Samples.empty());
    EXPECT_THAT(two.GetInsts()[1].Samples, ElementsAre(5.0, 6.0, 7.0));
    EXPECT_TRUE(errors.empty());

    // No channels in the file: nothing is touched, and the samples emptied first stay empty.
    CTcaData none;
    none.EnsureTestInfo();
    const std::string empty = Write(dir, "empty.uds", test::MultiChannelImage(none).Get());
    // 59 bytes of header and table, the 10-byte test tag, 81 bytes of default test record, five
    // zero counts of 4 bytes and the 4-byte end mark. With no channels there is no instrumentation
    // tag either.
    EXPECT_EQ(test::MultiChannelImage(none).Size(), 59u + 10 + 81 + 20 + 4);
    // d still holds the samples of the first read. The read succeeds and leaves them emptied, so
    // success does not mean that a channel has samples.
    ASSERT_TRUE(CTcaUDS().ReadTcaUdsFile(empty, d, errors));
    EXPECT_TRUE(d.GetInsts()[0].Samples.empty());
}

TEST(TcaUDSRead, WholeTestWithEveryRecordKind)
{
    CTcaData d;
    test::FillWorkedExample(d);
    // Creates the lower beam record if there is none and returns it for filling.
    CTcaLBeamInfo& beam = d.EnsureLowerBeam();
    beam.VEHNO = 1;
    beam.AMTEMP = 12.5;
    beam.DETC = "DT";
    beam.LOC[0] = "L1";
    // First and last slot are filled and those between stay empty, so a text width read out of
    // step would shift "L16".
    beam.LOC[15] = "L16";
    beam.ILLUM[15] = 16;
    beam.LBEAM_COM = "beam";
    beam.DETCD = "detector";
    CTcaAmberInfo amber;
    amber.VEHNO = 1;
    amber.RSIG = true;
    amber.ANG = {1, 2, 3, 4};
    // The empty second text has width 0, and the reader must still put "x3" in the third place.
    amber.X = {"x1", "", "x3", "x4"};
    amber.Y[1] = "y2";
    amber.AMBCOM = "amber";
    d.GetAmbers() = {amber, amber};
    // The two records differ in this flag, which shows that the second is read from its own bytes.
    d.GetAmbers()[1].RSIG = false;
    CTcaRolloInfo roll;
    roll.RNO = 1;
    // Two different values, because the order of these two fields depends on the layout: the
    // single-channel block has WHBS before LWH. Reading them swapped would give 6 and 5.
    roll.LWH = 5;
    roll.WHBS = 6;
    roll.TIP = true;
    roll.RLLCOM = "roll";
    d.GetRollovers() = {roll};
    CTcaInstInfo empty = d.GetInsts()[0];
    empty.CURNO = 2;
    empty.Samples.clear();
    // With no samples the last point lies one before the first: 0 + 0 - 1 = -1.
    empty.NFP = 0;
    empty.NLP = -1;
    d.GetInsts().push_back(empty);

    STempDir dir;
    const std::string path = Write(dir, "whole.uds", test::MultiChannelImage(d).Get());
    CTcaData back;
    // Messages are not part of the file and survive the read.
    back.GetMessages().push_back("stays");
    // Five stale channels, which must give way to the two of the file.
    back.GetInsts().resize(5);
    std::vector<std::string> errors;
    ASSERT_TRUE(CTcaUDS().ReadTcaUdsTestFile(path, back, errors)) << ::testing::PrintToString(errors);
    EXPECT_EQ(back.GetTestNumber(), 123);
    const CTcaTestInfo& t = *back.GetTestInfo();
    EXPECT_EQ(t.TITLE, "Forward collision");
    EXPECT_EQ(t.TSTDAT, "01/05/2017");
    EXPECT_EQ(t.TEMP, 21.5);
    EXPECT_EQ(t.RDSURFD, "Dry asphalt");
    EXPECT_EQ(t.VERNO, "T5");
    ASSERT_EQ(back.GetVehicles().size(), 1u);
    EXPECT_EQ(back.GetVehicles()[0].VEHAUX, "aux");
    EXPECT_EQ(back.GetVehicles()[0].MAKED, "Make");
    EXPECT_EQ(back.GetVehicles()[0].VEHTWT, 1500.0);
    ASSERT_NE(back.GetLowerBeam(), nullptr);
    EXPECT_EQ(back.GetLowerBeam()->LOC[15], "L16");
    EXPECT_EQ(back.GetLowerBeam()->ILLUM[15], 16);
    EXPECT_EQ(back.GetLowerBeam()->DETCD, "detector");
    ASSERT_EQ(back.GetAmbers().size(), 2u);
    EXPECT_TRUE(back.GetAmbers()[0].RSIG);
    EXPECT_FALSE(back.GetAmbers()[1].RSIG);
    EXPECT_THAT(back.GetAmbers()[0].X, ElementsAre("x1", "", "x3", "x4"));
    EXPECT_EQ(back.GetAmbers()[0].Y[1], "y2");
    EXPECT_THAT(back.GetAmbers()[0].ANG, ElementsAre(1, 2, 3, 4));
    ASSERT_EQ(back.GetRollovers().size(), 1u);
    EXPECT_EQ(back.GetRollovers()[0].LWH, 5);
    EXPECT_EQ(back.GetRollovers()[0].WHBS, 6);
    EXPECT_TRUE(back.GetRollovers()[0].TIP);
    ASSERT_EQ(back.GetInsts().size(), 2u);
    EXPECT_EQ(back.GetInsts()[0].SIGNALNAME, "t00123_AxyHDWmet.001");
    EXPECT_EQ(back.GetInsts()[0].INSCOM, "Range");
    EXPECT_THAT(back.GetInsts()[0].Samples, ElementsAre(1.5, -2.25, 40.0));
    EXPECT_TRUE(back.GetInsts()[1].Samples.empty());
    EXPECT_EQ(back.GetInsts()[1].CURNO, 2);
    EXPECT_THAT(back.GetMessages(), ElementsAre("stays"));
}

TEST(TcaUDSRead, MalformedMultiChannelFiles)
{
    CTcaData d;
    test::FillWorkedExample(d);
    // The intact image. Each case below changes a copy of it in one place, so a failure can be put
    // down to that one change.
    const Bytes good = test::MultiChannelImage(d);
    const int T = d.GetTestInfo()->ComputeBlockSize() - 76;
    const int V = d.GetVehicles()[0].ComputeBlockSize() - 96;
    const int C = d.GetInsts()[0].ComputeBlockSize() - 140;
    // Start of the channel's table entry: record offset at +0, curve offset at +4, sample count at
    // +8. The channel count lies 14 bytes before it and the instrumentation tag 10 bytes before.
    const std::size_t table = 281 + T + V;
    const std::size_t curve = 433 + T + V + C;
    // Overwrites bytes in place without changing the length, so the other offsets in the file stay
    // valid.
    const auto patched = [&](std::size_t at, const std::string& text) {
        std::vector<std::uint8_t> b = good.Get();
        std::copy(text.begin(), text.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    // Bytes(good) makes a copy first, since the patch works on the object it is called on.
    const auto patchedInt = [&](std::size_t at, int value) { return Bytes(good).PatchI32(at, value).Get(); };
    std::vector<std::uint8_t> truncatedEnd = good.Get();
    // Takes away the 4-byte end mark and nothing else.
    truncatedEnd.resize(truncatedEnd.size() - 4);
    std::vector<std::uint8_t> cut = good.Get();
    // Keeps the curve's 10-byte tag and one of its three samples.
    cut.resize(curve + 14);
    const std::string kTooShort = "The file of % bytes is too short for the data it names.";
    const std::string kNoEnd = "Couldn't reach ender accurately";
    // A null error text means that the case is not run with that reader. The two readers can
    // report the same damage differently: a sample count too large is an offset outside the file
    // for one and a bad count for the other.
    const struct {
        const char* name;
        std::vector<std::uint8_t> image;
        const char* curvesError; // ReadTcaUdsFile
        const char* testError;   // ReadTcaUdsTestFile
        // The reason that ReadTcaUdsFile (else ReadTcaUdsTestFile) keeps for the user; "%" stands for the file's size.
        std::string reason;
    } cases[] = {
        {"single-channel id", patched(10, "  "), "ReadTest: File format is not TCAUDS2018",
         "ReadTest: File format is not TCAUDS2018", "File format is not TCAUDS2018"},
        {"number format", patched(12, "XYZ "), "ReadTcaUdsFile: Number format 'XYZ ' is not IEEE, SUN or VAX",
         "Number format 'XYZ ' is not IEEE, SUN or VAX", "Number format 'XYZ ' is not IEEE, SUN or VAX"},
        // Bytes of no character are quoted escaped, never as they are.
        {"number format of control bytes", patched(12, "\x01" "E\x7F\x90"),
         "ReadTcaUdsFile: Number format '\\x01E\\x7F\\x90' is not IEEE, SUN or VAX",
         "Number format '\\x01E\\x7F\\x90' is not IEEE, SUN or VAX",
         "Number format '\\x01E\\x7F\\x90' is not IEEE, SUN or VAX"},
        {"channel count offset past the end", patchedInt(23 + 6 * 4, 1 << 30), "lies outside the file", nullptr,
         kTooShort},
        {"negative channel count offset", patchedInt(23 + 6 * 4, -4), "lies outside the file", nullptr, kTooShort},
        {"no instrumentation tag", patched(table - 10, "#INSTINFOX"), "ReadTcaUdsFile: Couldn't open instrumentation info",
         "ReadTcaUdsFile: Couldn't open instrumentation info", "Couldn't open instrumentation info"},
        {"channel count too large", patchedInt(table - 14, 1 << 28), "Channel count 268435456",
         "Channel count 268435456",
         "The file of % bytes is too short for its 268435456 channels."},
        {"curve offset outside", patchedInt(table + 4, -100), "lies outside the file", nullptr, kTooShort},
        {"sample count too large", patchedInt(table + 8, 1 << 29), "lies outside the file", "Sample count 536870912",
         kTooShort},
        {"curve above the channel count", patched(curve + 7, "009"), "names a curve above the 1 channels", nullptr,
         "A curve of the file is numbered above the 1 channels of the test."},
        {"no #END", patched(good.Size() - 4, "#EN "), "ReadOneUDS: Couldn't reach ender accurately",
         "ReadOneUDS: Couldn't reach ender accurately", kNoEnd},
        {"file ends before #END", truncatedEnd, "Couldn't reach ender accurately", "Couldn't reach ender accurately",
         kNoEnd},
        {"cut in the samples", cut, "lies outside the file", "does not fit the file", kTooShort},
        {"no test tag", patched(59, "#TESTINFOX"), nullptr, "ReadVariableTest: Couldn't open general test info",
         "Couldn't open general test info"},
        {"no vehicle tag", patched(145 + T + 4, "#VEHINFOXX"), nullptr, "ReadTcaUdsFile: Couldn't open vehicle info",
         "Couldn't open vehicle info"},
        {"negative width", patchedInt(69, -1), nullptr, "Text width -1 is negative",
         "A text of the file has a negative width."},
        {"width past the end", patchedInt(69, 1 << 30), nullptr, "lies outside the file", kTooShort},
        {"vehicle count too large", patchedInt(145 + T, 1 << 27), nullptr, "Vehicle count 134217728",
         "The file of % bytes is too short for its 134217728 vehicles."},
    };
    STempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(dir, "bad.uds", c.image);
        // The placeholder takes the size of this case's image, which differs between whole and
        // shortened files.
        std::string reason = c.reason;
        if (const std::size_t size = reason.find('%'); size != std::string::npos)
            reason.replace(size, 1, std::to_string(c.image.size()));
        if (c.curvesError) {
            // ReadTcaUdsFile fills samples into records that are already loaded, so the records
            // come first.
            CTcaData records;
            FillRecordsOnly(records);
            std::vector<std::string> errors;
            // The failure reason is kept in the reader, so a new one for each read keeps a reason
            // from reaching the next check.
            CTcaUDS reader;
            EXPECT_FALSE(reader.ReadTcaUdsFile(path, records, errors));
            // Looks for one message with this part, because some messages go on with further
            // details such as numbers.
            EXPECT_THAT(errors, ::testing::Contains(HasSubstr(c.curvesError)));
            EXPECT_EQ(reader.GetFailureReason(), reason);
        }
        if (c.testError) {
            // ReadTcaUdsTestFile builds the records itself and can start from an empty object.
            CTcaData whole;
            std::vector<std::string> errors;
            CTcaUDS reader;
            EXPECT_FALSE(reader.ReadTcaUdsTestFile(path, whole, errors));
            EXPECT_THAT(errors, ::testing::Contains(HasSubstr(c.testError)));
            // The table has one reason for each case. Where the first reader ran, the reason
            // belongs to it and is not asked of this one.
            if (!c.curvesError) {
                EXPECT_EQ(reader.GetFailureReason(), reason);
            }
        }
    }

    std::vector<std::string> errors;
    CTcaData records;
    CTcaUDS missing;
    EXPECT_FALSE(missing.ReadTcaUdsFile((dir.path / "missing.uds").string(), records, errors));
    EXPECT_EQ(missing.GetFailureReason(), "The file cannot be opened: No such file or directory");
    CTcaUDS folder;
    // A path that exists is not enough: a folder is refused before any content is looked at. Its
    // list message carries the name ReadTcaUdsFile, although the other method was called.
    EXPECT_FALSE(folder.ReadTcaUdsTestFile(dir.path.string(), records, errors));
    EXPECT_EQ(folder.GetFailureReason(), "The file cannot be opened: not a regular file");
    EXPECT_THAT(errors, ElementsAre("CTcaUDS:: ReadTcaUdsFile: Couldn't open file " + (dir.path / "missing.uds").string(),
                                    "CTcaUDS:: ReadTcaUdsFile: Couldn't open file " + dir.path.string()));

    // A sparse file just above what 32-bit offsets reach: refused by its size, never read.
    const std::string huge = Write(dir, "huge.uds", {});
    std::filesystem::resize_file(huge, CTcaUDS::kMaxFileBytes + 1);
    // Emptied because the check below wants exactly the three messages of the large file.
    errors.clear();
    CTcaUDS large;
    EXPECT_FALSE(large.ReadTcaUdsFile(huge, records, errors));
    EXPECT_EQ(large.GetFailureReason(), "The file is larger than 2147483647 bytes, more than a TCA UDS file can be.");
    // The size limit holds for all three ways to read. ReadOneUDS reports it under its own name,
    // the other two under ReadTcaUdsFile.
    EXPECT_FALSE(CTcaUDS().ReadTcaUdsTestFile(huge, records, errors));
    EXPECT_FALSE(CTcaUDS().ReadOneUDS(records, huge, errors));
    EXPECT_THAT(errors, ElementsAre("CTcaUDS:: ReadTcaUdsFile: File " + huge + " is too large",
                                    "CTcaUDS:: ReadTcaUdsFile: File " + huge + " is too large",
                                    "CTcaUDS:: ReadOneUDS: File " + huge + " is too large"));
}

TEST(TcaUDSRead, FindCurveChannelReadsTheTag)
{
    // Channels numbered 1 to 3, so the index found is the number less one. The third has no data
    // and must not be found.
    std::vector<CTcaInstInfo> channels(3);
    for (int i = 0; i < 3; ++i)
        channels[static_cast<std::size_t>(i)].CURNO = i + 1;
    channels[2].DASTAT = "NO";
    // The result -1 means that the curve is to be skipped, whether through a wrong tag, a number
    // no channel has, or a channel without data. A number above the 3 channels gets its own
    // result, as the malformed file test shows it ending the read. The number is read as decimal
    // up to the first other character: "02." is 2, but "0x2" is 0.
    const struct {
        const char* tag;
        int index;
    } cases[] = {{"#CURVE 002", 1}, {"#CURVE 003", -1}, {"#CURVE 0x2", -1}, {"#CURVE 000", -1},
                 {"#CURVE 009", CTcaUDS::kCurveAboveChannels}, {"#CURVA 001", -1}, {"#CURVE 02.", 1}};
    for (const auto& c : cases) {
        CTcaUDS uds;
        uds.SetImage(Bytes().Text(c.tag, 10).Get());
        EXPECT_EQ(uds.FindCurveChannel(channels), c.index) << c.tag;
        // The position is behind the 10-byte tag even when nothing was found, so the samples that
        // follow can still be passed over.
        EXPECT_EQ(uds.GetPosition(), 10);
    }
}
