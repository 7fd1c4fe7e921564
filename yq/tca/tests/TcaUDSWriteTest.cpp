// Tests of the TCA UDS 2018 writers: bytes against the layout, round trips through the readers, refusals, width-list blocks.
#include "yq/tca/TcaUDS.h"

#include "TcaImages.h"
#include "TcaPython.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace yq;
using ::testing::ElementsAre;

namespace {

using platform::test::STempDir;

// The path of a file of the name in the folder.
std::string File(const STempDir& dir, const std::string& name) { return (dir.path / name).string(); }

// Extends the worked example so that each kind of block occurs: a lower beam, two ambers, a
// rollover, a second vehicle and a channel without samples.
void FillEveryKind(CTcaData& d)
{
    test::FillWorkedExample(d);
    CTcaLBeamInfo& beam = d.EnsureLowerBeam();
    beam.VEHNO = 1;
    beam.DETC = "DT";
    beam.LOC[2] = "L3";
    beam.ILLUM[2] = 3;
    beam.DETCD = "detector";
    CTcaAmberInfo amber;
    amber.VEHNO = 1;
    amber.RSIG = true;
    // The empty texts sit at different places in X and Y, so a text read back into the wrong slot
    // shows up in the round trip.
    amber.X = {"x1", "x2", "", "x4"};
    amber.Y = {"", "y2", "y3", ""};
    amber.ANG = {10, 20, 30, 40};
    d.GetAmbers() = {amber, CTcaAmberInfo()};
    CTcaRolloInfo roll;
    roll.RNO = 3;
    roll.LWH = 5;
    roll.WHBS = 6;
    roll.RLLCOM = "tip";
    roll.TIP = true;
    d.GetRollovers() = {roll};
    CTcaVehInfo second = d.GetVehicles()[0];
    second.VEHNO = 2;
    second.TRANSMD = "Automatic";
    d.GetVehicles().push_back(second);
    // The copy keeps channel 1's signal name and its range of -1 to 1 but holds no samples. The
    // multi-channel writer accepts that and the channel reads back empty; a test that writes a
    // file per channel has to give it samples and a name of its own first.
    CTcaInstInfo empty = d.GetInsts()[0];
    empty.CURNO = 2;
    empty.Samples.clear();
    d.GetInsts().push_back(empty);
}

std::vector<std::uint8_t> Read(const std::string& path)
{
    return platform::ReadFileBytes(path);
}

} // namespace

// Compares the written bytes with an image that MultiChannelImage builds from the same data, for
// the worked example, for all kinds together and for a bare test record.
TEST(TcaUDSWrite, MultiChannelBytesFollowTheLayout)
{
    STempDir dir;
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        CTcaData d;
        if (kind == 0)
            test::FillWorkedExample(d);
        else if (kind == 1)
            FillEveryKind(d);
        else
            d.EnsureTestInfo();
        // Taken before the first write, so the expected bytes cannot depend on anything a writer
        // might leave in the data.
        const std::vector<std::uint8_t> expected = test::MultiChannelImage(d).Get();
        CTcaUDS writer;
        ASSERT_EQ(writer.WriteTcaUDSFile(d, File(dir, "t.uds")), "");
        EXPECT_EQ(Read(File(dir, "t.uds")), expected);
        // A default-constructed writer uses the 12-byte id, two bytes longer than the
        // single-channel one, and holds no image once the file is written.
        EXPECT_EQ(writer.GetFileId(), "TCAUDS2018v2");
        EXPECT_TRUE(writer.GetImage().empty());
        ASSERT_EQ(CTcaUDS().WriteTcaUDSFile(d, File(dir, "again.uds")), "");
        EXPECT_EQ(Read(File(dir, "again.uds")), expected); // writing twice gives the same file
    }
    // A test of nothing but its test record: header, test block, five zero counts, "#END".
    CTcaData empty;
    empty.EnsureTestInfo();
    CTcaUDS writer;
    writer.WriteTcaUDSFile(empty, File(dir, "empty.uds"));
    // The header takes 12 + 4 + 3 + 4 = 23 bytes and the nine offsets 36, so the test block starts
    // at 59. It ends at 150, where five 4-byte counts follow up to 170; the 4 bytes of #END
    // complete the 174. The last entry stays 0.
    EXPECT_THAT(writer.GetOffsetTable(), ElementsAre(23, 59, 150, 154, 158, 162, 166, 170, 0));
    EXPECT_EQ(Read(File(dir, "empty.uds")).size(), 174u);
}

TEST(TcaUDSWrite, RoundTripThroughTheReaders)
{
    CTcaData d;
    FillEveryKind(d);
    STempDir dir;
    ASSERT_EQ(CTcaUDS().WriteTcaUDSFile(d, File(dir, "t.uds")), "");
    CTcaData back;
    std::vector<std::string> errors;
    ASSERT_TRUE(CTcaUDS().ReadTcaUdsTestFile(File(dir, "t.uds"), back, errors)) << ::testing::PrintToString(errors);
    EXPECT_EQ(back.GetTestNumber(), d.GetTestNumber());
    // Compared without padding: texts of this layout come back at their own length, unlike those
    // of the fixed-width single-channel files.
    EXPECT_EQ(back.GetTestInfo()->TITLE, d.GetTestInfo()->TITLE);
    EXPECT_EQ(back.GetTestInfo()->TEMP, d.GetTestInfo()->TEMP);
    ASSERT_EQ(back.GetVehicles().size(), 2u);
    EXPECT_EQ(back.GetVehicles()[1].TRANSMD, "Automatic");
    EXPECT_EQ(back.GetVehicles()[0].ENGINE, 2.5);
    EXPECT_EQ(back.GetLowerBeam()->LOC, d.GetLowerBeam()->LOC);
    EXPECT_EQ(back.GetLowerBeam()->ILLUM, d.GetLowerBeam()->ILLUM);
    ASSERT_EQ(back.GetAmbers().size(), 2u);
    EXPECT_EQ(back.GetAmbers()[0].X, d.GetAmbers()[0].X);
    EXPECT_EQ(back.GetAmbers()[0].Y, d.GetAmbers()[0].Y);
    EXPECT_EQ(back.GetAmbers()[0].ANG, d.GetAmbers()[0].ANG);
    EXPECT_TRUE(back.GetAmbers()[0].RSIG);
    EXPECT_EQ(back.GetRollovers()[0].LWH, 5);
    EXPECT_EQ(back.GetRollovers()[0].WHBS, 6);
    EXPECT_EQ(back.GetRollovers()[0].RLLCOM, "tip");
    ASSERT_EQ(back.GetInsts().size(), 2u);
    // Covers the second channel too, which has to come back with an empty sample list rather than
    // fail the read.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.GetInsts()[i].Samples, d.GetInsts()[i].Samples);
        EXPECT_EQ(back.GetInsts()[i].SIGNALNAME, d.GetInsts()[i].SIGNALNAME);
        EXPECT_EQ(back.GetInsts()[i].CURNO, d.GetInsts()[i].CURNO);
        EXPECT_EQ(back.GetInsts()[i].INSCOM, d.GetInsts()[i].INSCOM);
    }
    // And the channels' samples alone into records loaded elsewhere.
    CTcaData records;
    FillEveryKind(records);
    // Without this the records would already hold the expected samples, and the check would pass
    // even if the reader filled in nothing.
    for (CTcaInstInfo& c : records.GetInsts())
        c.Samples.clear();
    ASSERT_TRUE(CTcaUDS().ReadTcaUdsFile(File(dir, "t.uds"), records, errors));
    EXPECT_EQ(records.GetInsts()[0].Samples, d.GetInsts()[0].Samples);
}

TEST(TcaUDSWrite, SingleChannelFilesPerChannel)
{
    CTcaData d;
    FillEveryKind(d);
    // Fills the channel that FillEveryKind leaves empty, with three values for its range of -1 to
    // 1.
    d.GetInsts()[1].Samples = {9.0, 8.0, 7.0};
    CTcaInstInfo third = d.GetInsts()[0];
    third.CURNO = 3;
    third.VEHNO = 7; // matches no vehicle of this two-vehicle test
    third.BuildSignalName(d.GetTestNumber());
    d.GetInsts().push_back(third);
    // Replaces the name that the second channel copied from channel 1; under equal names both
    // would go to the same file.
    d.BuildSignalNames();
    STempDir dir;
    CTcaUDS writer(std::string(), false);
    writer.WriteChannelFiles(d, dir.path.string());
    std::vector<std::string> paths;
    for (const CTcaInstInfo& c : d.GetInsts()) {
        const std::vector<std::uint8_t> bytes = Read(File(dir, c.SIGNALNAME));
        // With the 10-byte id the number format follows at byte 10, and the test block starts at
        // 21 + 36 = 57 instead of 59.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 14), "TCAUDS2018IEEE"); // the 10-byte id
        EXPECT_EQ(std::string(bytes.begin() + 57, bytes.begin() + 67), "#TESTINFO ");
        paths.push_back(File(dir, c.SIGNALNAME));
    }
    std::vector<int> table;
    writer.ComputeChannelFileLayout(d, table, 2);
    EXPECT_EQ(table[2], table[3]);
    CTcaData back;
    std::vector<std::string> errors;
    CTcaUDS().ReadOneUDSFiles(back, paths, errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    ASSERT_EQ(back.GetInsts().size(), 3u);
    EXPECT_THAT(back.GetInsts()[1].Samples, ElementsAre(9.0, 8.0, 7.0));
    // Channels 1 and 2 both name vehicle 1, which is kept once. Vehicle 2 belongs to no channel,
    // so no file carries it.
    EXPECT_EQ(back.GetVehicles().size(), 1u); // the channels' vehicle 1; the third file has none

    EXPECT_EQ(writer.WriteChannelFile(d, 5, File(dir, "x.uds")), "INST index out of range");
}

TEST(TcaUDSWrite, RefusalsLeaveNoFile)
{
    STempDir dir;
    CTcaData noTest;
    // A channel alone is not enough: the test record is required, whereas a test record without
    // channels is written, as the layout test shows.
    noTest.GetInsts().resize(1);
    EXPECT_EQ(CTcaUDS().WriteTcaUDSFile(noTest, File(dir, "a.uds")), "The test has no test record");
    CTcaData d;
    test::FillWorkedExample(d);
    EXPECT_EQ(CTcaUDS().WriteTcaUDSFile(d, File(dir, "none/a.uds")),
              "Couldn't open tca-uds output file\nCannot write \"" + File(dir, "none/a.uds") +
                  "\": No such file or directory");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 0);

    // A write that fails at its end (a folder stands where the file goes) is reported and leaves nothing behind.
    std::filesystem::create_directory(File(dir, "taken.uds"));
    // The cause says "Cannot replace", not "Cannot write": the failure comes when the finished
    // file is to take the place of the target.
    EXPECT_EQ(CTcaUDS().WriteTcaUDSFile(d, File(dir, "taken.uds")),
              "Couldn't open tca-uds output file\nCannot replace \"" + File(dir, "taken.uds") + "\": Is a directory");
    // The one entry is the folder made above, so no temporary file remains beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(std::filesystem::is_empty(File(dir, "taken.uds")));
}

// A disk that takes nothing (read-only), no more bytes or no new file, mounted by root in a mount namespace of the
// test's own: the file is told unwritten with why, and nothing is left.
TEST(TcaUDSWrite, ADiskThatTakesNoFileIsToldWithTheFileAndWhy)
{
    using platform::test::CRefusingDisk;
    if (const std::string why = platform::test::NoRefusingDisk(); !why.empty())
        GTEST_SKIP() << why;
    STempDir dir;
    const std::filesystem::path disk = dir.path / "disk";
    const std::string file = (disk / "a.uds").string();
    CTcaData d;
    test::FillWorkedExample(d);
    for (const auto& c : platform::test::kRefusingDisks) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so each shape has a disk object of its own that lives through
        // both writes and the check that no file is left.
        const CRefusingDisk refusing(disk, c.shape);
        EXPECT_EQ(CTcaUDS().WriteTcaUDSFile(d, file), "Couldn't open tca-uds output file\nCannot write \"" + file +
                                                          "\": " + CRefusingDisk::Cause(c.shape));
        EXPECT_EQ(CTcaUDS().WriteFixedChannelFile(d, 0, file),
                  "Couldn't open output file\nCannot write \"" + file + "\": " + CRefusingDisk::Cause(c.shape));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

// Fills width lists and writes single blocks into images sized by hand, without a file. Where the
// position is checked after a write, it must equal the allocated size, so a field too many or too
// few shows up.
TEST(TcaUDSWrite, WidthListBlocksOnBytes)
{
    CTcaData d;
    FillEveryKind(d);
    CTcaUDS uds(std::string(), false);
    const CTcaTestInfo& t = *d.GetTestInfo();
    // A width is the length of its text: "Forward collision" has 17 characters and "Dry asphalt"
    // 11; empty texts give 0.
    EXPECT_EQ(uds.FillTestWidthList(t), 17 + 11); // TITLE and RDSURFD
    EXPECT_THAT(uds.GetTestWidths(), ElementsAre(17, 0, 0, 0, 0, 0, 0, 0, 11, 0));
    // The block size leaves out the ten 4-byte widths: the block written below takes 10 + 40 + 35
    // + 28 = 113 bytes, and 113 - 40 = 73.
    EXPECT_EQ(uds.GetBlockSizes().TestBlockSize(), 45 + 28);
    uds.AllocateImage(10 + 40 + 35 + 28);
    uds.WriteWidthListTest(t);
    EXPECT_EQ(uds.GetPosition(), 10 + 40 + 35 + 28);
    // The widths follow the 10-byte tag, TITLE's first. The fields start at 10 + 40 = 50 with
    // TITLE 2 bytes in, and RDSURFD is the last text, hence the step back of 11 from the end.
    std::int64_t p = 10;
    EXPECT_EQ(uds.ReadIntAt(p), 17);
    p = 50 + 2;
    EXPECT_EQ(uds.ReadText(p, 17), "Forward collision");
    p = uds.GetPosition() - 11;
    EXPECT_EQ(uds.ReadText(p, 11), "Dry asphalt");

    const CTcaInstInfo& c = d.GetInsts()[0];
    EXPECT_EQ(uds.FillInstWidthList(d, 0), 5);
    EXPECT_EQ(uds.GetInstWidths()[4], 5); // INSCOM
    // The same rule as for the test block: 10 + 64 + 5 = 79 of the 123 bytes, without the 44 bytes
    // of widths.
    EXPECT_EQ(uds.GetBlockSizes().ChannelBlockSize(), 74 + 5);
    uds.AllocateImage(10 + 44 + 64 + 5);
    uds.WriteWidthListInst(c);
    EXPECT_EQ(uds.GetPosition(), 10 + 44 + 64 + 5);
    // No channel has index 9; the sum is then 0.
    EXPECT_EQ(uds.FillInstWidthList(d, 9), 0);

    // Lists whose settings nothing sets: the variable texts take no bytes.
    EXPECT_EQ(uds.FillLowerBeamWidthList(*d.GetLowerBeam()), 20 + 128 + 12 + 2 + 2 + 8);
    uds.AllocateImage(10 + 4 * 22 + 24 + 16 * 4);
    uds.WriteWidthListLowerBeam(*d.GetLowerBeam());
    EXPECT_EQ(uds.GetPosition(), 10 + 4 * 22 + 24 + 16 * 4);
    // The 10 is the length of the first amber's five two-character texts, x1, x2, x4, y2 and y3;
    // its empty ones add nothing.
    EXPECT_EQ(uds.FillAmberWidthList(d), 32 + 10 + 4);
    uds.AllocateImage(10 + 4 * 11 + 17 + 16);
    uds.WriteWidthListAmber(d.GetAmbers()[0]);
    // RSIG is stored as a letter, at index 70: the last of the 17 bytes that follow the tag and
    // the widths.
    EXPECT_EQ(uds.GetImage()[10 + 44 + 16], 'Y');
    EXPECT_EQ(uds.FillRolloverWidthList(d, 0), 49 + 4 + 3);
    uds.AllocateImage(10 + 12 + 48 + 1);
    uds.WriteWidthListRollover(d.GetRollovers()[0]);
    // TIP is a letter as well, in the last of the 71 bytes.
    EXPECT_EQ(uds.GetImage()[10 + 12 + 48], 'Y');
    EXPECT_EQ(uds.FillVehicleWidthList(d, 1), 4 + 9); // MAKED and TRANSMD
    uds.AllocateImage(10 + 32 + 59);
    uds.WriteWidthListVehicle(d.GetVehicles()[1]);
    EXPECT_EQ(uds.GetPosition(), 10 + 32 + 59);
    EXPECT_EQ(CTcaUDS::SumWidthList({1, 2, 3}), 6);
}

TEST(TcaUDSWrite, AnIndependentReaderAgreesFieldByField)
{
    CTcaData d;
    test::FillWorkedExample(d);
    STempDir dir;
    ASSERT_EQ(CTcaUDS().WriteTcaUDSFile(d, File(dir, "t.uds")), "");
    const auto fields = test::ReadWithPython(File(dir, "t.uds"));
    if (fields.empty())
        GTEST_SKIP() << "no python3, or no source folder";
    const CTcaInstInfo& c = d.GetInsts()[0];
    // T, V and C are what each block size holds beyond 76, 96 and 140, so the offsets below are
    // constants plus these. The test block with its 10-byte tag takes 86 + T, which puts the
    // vehicle count at 59 + 86 + T = 145 + T. That count and the one vehicle take 4 + 10 + 96 + V,
    // which leads to 255 + T + V.
    const int T = d.GetTestInfo()->BlockSize - 76, V = d.GetVehicles()[0].BlockSize - 96, C = c.BlockSize - 140;
    // From 255 + T + V, three 4-byte counts for beam, ambers and rollovers lead to the channels at
    // 267 + T + V. A 4-byte count, a 12-byte table entry and a 10-byte tag put the channel data at
    // 293 + T + V, and the curve follows 140 + C later. Its 10 + 3 * 4 = 22 bytes end at 455 + T +
    // V + C, where #END stands. The 3 in the table is the sample count.
    const std::pair<const char*, std::string> expected[] = {
        {"id", "TCAUDS2018v2"}, {"format", "IEEE"}, {"units", "MET"}, {"TSTNO", "123"},
        {"offsets", "23,59," + std::to_string(145 + T) + "," + std::to_string(255 + T + V) + "," +
                        std::to_string(259 + T + V) + "," + std::to_string(263 + T + V) + "," +
                        std::to_string(267 + T + V) + "," + std::to_string(455 + T + V + C) + ",0"},
        {"VERNO", "T5"}, {"TITLE", "Forward collision"}, {"TSTDAT", "01/05/2017"}, {"TSTTYP", "NCA"},
        {"TSTCFN", "FCW"}, {"TEMP", "21.5"}, {"TOTCRV", "1"}, {"RDSURFD", "Dry asphalt"}, {"vehicles", "1"},
        {"VEHNO", "1"}, {"MAKE", "AB"}, {"MODEL", "C"}, {"BODY", "4D"}, {"YEAR", "2015"}, {"VEHAUX", "aux"},
        {"ENGINE", "2.5"}, {"VEHTWT", "1500.0"}, {"MAKED", "Make"}, {"channels", "1"},
        {"table", std::to_string(293 + T + V) + "," + std::to_string(433 + T + V + C) + ",3"},
        {"SIGNALNAME", c.SIGNALNAME}, {"CURNO", "1"}, {"SUBTYP", "A"}, {"DEPVAR", "XY"}, {"CHANTYP", "HDW"},
        {"XUNITS", "SEC"}, {"YUNITS", "MET"}, {"DELT", "100"}, {"NFP", "-1"}, {"NLP", "1"}, {"DASTAT", "AM"},
        {"INSCOM", "Range"}, {"curve", "#CURVE 001"}, {"samples", "1.5,-2.25,40.0"}, {"end", "#END"}};
    for (const auto& [name, value] : expected) {
        // Asserted before at(), which would throw for a name the reader did not report.
        ASSERT_TRUE(fields.count(name)) << name;
        EXPECT_EQ(fields.at(name), value) << name;
    }
}
