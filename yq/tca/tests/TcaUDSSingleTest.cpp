// Tests of the single-channel TCA UDS 2018 files: the writer with the 10-byte id, ReadOneUDS, and an independent reader.
#include "yq/tca/TcaUDS.h"

#include "TcaImages.h"
#include "TcaPython.h"
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace yq;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using platform::test::STempDir;

// The path of a file of the name in the folder.
std::string File(const STempDir& dir, const std::string& name) { return (dir.path / name).string(); }

// A test of two vehicles, a lower beam, an amber and two rollover records, and three channels.
void FillTest(CTcaData& d)
{
    // The worked example brings channel 1, whose range runs from NFP -1 to NLP 1 and whose samples
    // are 1.5, -2.25 and 40.0.
    test::FillWorkedExample(d);
    CTcaVehInfo second = d.GetVehicles()[0];
    second.VEHNO = 2;
    second.MAKE = "ZZ";
    d.GetVehicles().push_back(second);
    CTcaLBeamInfo& beam = d.EnsureLowerBeam();
    beam.VEHNO = 1;
    beam.DETC = "D1";
    beam.LOC[3] = "L4";
    beam.ILLUM[3] = 44;
    CTcaAmberInfo amber;
    amber.VEHNO = 1;
    amber.RSIG = true;
    amber.X[0] = "x1";
    d.GetAmbers().push_back(amber);
    CTcaRolloInfo roll;
    roll.RNO = 1;
    roll.WHBS = 6;
    roll.LWH = 5;
    roll.TIP = true;
    d.GetRollovers() = {roll, roll};
    d.GetRollovers()[1].RNO = 2;
    // The copy keeps NFP -1 and NLP 1, so it needs exactly 1 - (-1) + 1 = 3 samples;
    // WriteFixedChannelFile refuses a channel whose sample count differs from its range.
    CTcaInstInfo c2 = d.GetInsts()[0];
    c2.CURNO = 2;
    c2.VEHNO = 2;
    c2.Samples = {4.0, 5.0, 6.0};
    // The signal name serves as the file name in the read-back test, so it is rebuilt once the
    // copy has its own channel number; two channels of one name would share one file.
    c2.BuildSignalName(123);
    CTcaInstInfo c3 = c2;
    c3.CURNO = 3;
    c3.VEHNO = 9; // no vehicle of its own: no vehicle block
    // A range of 0 to 0 counts one point, which matches the single sample set below.
    c3.NFP = 0;
    c3.NLP = 0;
    c3.Samples = {7.0};
    c3.BuildSignalName(123);
    d.GetInsts().push_back(c2);
    d.GetInsts().push_back(c3);
}

// Texts of this layout read back at their field widths, trailing blanks kept.
std::string Padded(const std::string& text, std::size_t width)
{
    // The text must not be longer than the width: the subtraction is unsigned and would wrap round
    // to a huge count instead of going negative.
    return text + std::string(width - text.size(), ' ');
}

std::vector<std::uint8_t> Read(const std::string& path)
{
    return platform::ReadFileBytes(path);
}

} // namespace

// Writes each of the three channels to its own file, checks the computed layout and the bytes on
// disk, then merges the files into an empty container. Each file repeats the test, beam, amber and
// rollover records, so the counts at the end show that merging keeps them once.
TEST(TcaUDSSingle, WrittenFilesReadBackIntoOneTest)
{
    CTcaData d;
    FillTest(d);
    STempDir dir;
    CTcaUDS writer(std::string(), false);
    writer.WriteFixedChannelFiles(d, dir.path.string());

    std::vector<int> table;
    CTcaUDS layout;
    // The blocks in file order: 21 header bytes, nine 4-byte offsets, test 288, vehicle 175, lower
    // beam 430, amber 411, two rollovers of 187, channel 800, curve 22 (a 10-byte tag and three
    // 4-byte samples) and 4 for #END, 2561 in all.
    EXPECT_EQ(layout.ComputeFixedChannelFileLayout(d, table, 0), 21 + 36 + 288 + 175 + 430 + 411 + 2 * 187 + 800 + 22 + 4);
    // Running sums of those sizes: 21 + 36 = 57, 57 + 288 = 345, and so on to 2535 + 22 = 2557,
    // where #END starts.
    EXPECT_THAT(table, ElementsAre(21, 57, 345, 520, 950, 1361, 1735, 2535, 2557));
    // Channel 3 names vehicle 9, so the 175 vehicle bytes drop out, and its one sample makes the
    // curve 10 + 4 = 14 bytes: 2378 in all.
    EXPECT_EQ(layout.ComputeFixedChannelFileLayout(d, table, 2), 2535 - 175 + 14 + 4);
    // A block left out keeps its entry in the table with zero length, so its offset equals that of
    // the next block; both are 345.
    EXPECT_EQ(table[2], table[3]);
    EXPECT_EQ(layout.ComputeFixedChannelFileLayout(d, table, 3), 0);
    const std::vector<std::uint8_t> first = Read(File(dir, d.GetInsts()[0].SIGNALNAME));
    ASSERT_EQ(first.size(), 2561u);
    EXPECT_EQ(std::string(first.begin(), first.begin() + 17), std::string("TCAUDS2018IEEEMET"));
    EXPECT_EQ(std::string(first.begin() + 57, first.begin() + 67), "#TESTINFO ");
    EXPECT_EQ(std::string(first.end() - 4, first.end()), "#END");

    std::vector<std::string> paths;
    for (const CTcaInstInfo& c : d.GetInsts())
        paths.push_back(File(dir, c.SIGNALNAME));
    // Handed over in reverse, so the checks of paths.front() and of the channel order hold only if
    // the reader sorts the caller's list in place.
    std::reverse(paths.begin(), paths.end());
    CTcaData back;
    std::vector<std::string> errors;
    EXPECT_EQ(CTcaUDS().ReadOneUDSFiles(back, paths, errors), 3);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_EQ(paths.front(), File(dir, d.GetInsts()[0].SIGNALNAME)); // sorted
    EXPECT_EQ(back.GetTestNumber(), 123);
    ASSERT_NE(back.GetTestInfo(), nullptr);
    // Texts are stored at a fixed width and not trimmed on reading, hence the padding to 70. A
    // text that fills its field, such as the two characters of LOC below, comes back unchanged.
    EXPECT_EQ(back.GetTestInfo()->TITLE, Padded("Forward collision", 70));
    EXPECT_EQ(back.GetTestInfo()->TEMP, 21.5);
    ASSERT_EQ(back.GetVehicles().size(), 2u); // the second file's vehicle 2 is new, the first file's 1 is kept
    EXPECT_EQ(back.GetVehicles()[1].MAKE, "ZZ ");
    EXPECT_EQ(back.GetVehicles()[0].VEHAUX, Padded("aux", 9));
    ASSERT_NE(back.GetLowerBeam(), nullptr);
    EXPECT_EQ(back.GetLowerBeam()->LOC[3], "L4");
    EXPECT_EQ(back.GetLowerBeam()->ILLUM[3], 44);
    ASSERT_EQ(back.GetAmbers().size(), 1u);   // once for the test, not once per file
    EXPECT_TRUE(back.GetAmbers()[0].RSIG);
    ASSERT_EQ(back.GetRollovers().size(), 2u); // every block of the file
    EXPECT_EQ(back.GetRollovers()[1].RNO, 2);
    EXPECT_EQ(back.GetRollovers()[0].WHBS, 6);
    EXPECT_TRUE(back.GetRollovers()[0].TIP);
    ASSERT_EQ(back.GetInsts().size(), 3u);
    EXPECT_THAT(back.GetInsts()[0].Samples, ElementsAre(1.5, -2.25, 40.0));
    EXPECT_THAT(back.GetInsts()[2].Samples, ElementsAre(7.0));
    EXPECT_EQ(back.GetInsts()[1].VEHNO, 2);
    EXPECT_EQ(back.GetInsts()[0].INSCOM, Padded("Range", 500));
    EXPECT_EQ(back.GetInsts()[0].XUNITS, "SEC");
}

// Makes a 12-byte id by putting two blanks after the 10-byte one. Every later byte moves by 2
// while the stored table still gives 57 for a test block now at 59, so the reader has to allow for
// the shift to reach the samples.
TEST(TcaUDSSingle, FilesOfTheTwelveByteIdOpenToo)
{
    CTcaData d;
    FillTest(d);
    STempDir dir;
    CTcaUDS writer(std::string(), false);
    ASSERT_EQ(writer.WriteFixedChannelFile(d, 0, File(dir, "ten.uds")), "");
    std::vector<std::uint8_t> image = Read(File(dir, "ten.uds"));
    image.insert(image.begin() + 10, {' ', ' '});
    platform::WriteFileAtomic(File(dir, "twelve.uds"), image.data(), image.size());
    CTcaData back;
    std::vector<std::string> errors;
    ASSERT_TRUE(CTcaUDS().ReadOneUDS(back, File(dir, "twelve.uds"), errors)) << ::testing::PrintToString(errors);
    EXPECT_EQ(back.GetTestNumber(), 123);
    EXPECT_THAT(back.GetInsts().at(0).Samples, ElementsAre(1.5, -2.25, 40.0));
}

TEST(TcaUDSSingle, RefusedWrites)
{
    CTcaData d;
    FillTest(d);
    STempDir dir;
    CTcaUDS writer(std::string(), false);
    // With three channels, 3 is the first index past the end; -1 covers the lower bound.
    EXPECT_EQ(writer.WriteFixedChannelFile(d, 3, File(dir, "a.uds")), "INST index out of range");
    EXPECT_EQ(writer.WriteFixedChannelFile(d, -1, File(dir, "a.uds")), "INST index out of range");
    EXPECT_EQ(writer.WriteFixedChannelFile(d, 0, File(dir, "missing/a.uds")),
              "Couldn't open output file\nCannot write \"" + File(dir, "missing/a.uds") +
                  "\": No such file or directory");
    // NFP stays -1, so the range now counts 5 - (-1) + 1 = 7 points against 3 samples.
    d.GetInsts()[0].NLP = 5;
    EXPECT_EQ(writer.WriteFixedChannelFile(d, 0, File(dir, "a.uds")),
              "Channel 1 holds 3 samples, but NFP to NLP count 7");
    // Holds a channel at index 0, so the index check passes and the absent test record is what
    // stops the write.
    CTcaData noTest;
    noTest.GetInsts().push_back(d.GetInsts()[1]);
    EXPECT_EQ(writer.WriteFixedChannelFile(noTest, 0, File(dir, "a.uds")), "The test has no test record");
    EXPECT_FALSE(std::filesystem::exists(File(dir, "a.uds")));
    // An empty folder rules out leftovers of any name, such as a temporary file, not just a.uds.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 0);
}

// Damages one good image in one place per case and expects the matching error. Channel 3 gives the
// shortest image: no vehicle block and one sample.
TEST(TcaUDSSingle, MalformedSingleChannelFiles)
{
    CTcaData d;
    FillTest(d);
    STempDir dir;
    CTcaUDS writer(std::string(), false);
    ASSERT_EQ(writer.WriteFixedChannelFile(d, 2, File(dir, "good.uds")), "");
    const std::vector<std::uint8_t> good = Read(File(dir, "good.uds"));
    // Overwrites bytes in a copy, so the length stays the same and the good image is intact for
    // the next case; the text has to fit before the end.
    const auto patched = [&](std::size_t at, const std::string& text) {
        std::vector<std::uint8_t> b = good;
        std::copy(text.begin(), text.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    // Stores the value high byte first, with shifts of 24, 16, 8 and 0: 1 << 30 becomes the bytes
    // 0x40, 0, 0, 0.
    const auto patchedInt = [&](std::size_t at, int value) {
        std::vector<std::uint8_t> b = good;
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<unsigned>(value) >> (24 - 8 * i));
        return b;
    };
    std::vector<std::uint8_t> cut = good;
    // Byte 1000 falls inside the amber block, which runs from 775 to 1186 in this image, so the id
    // and the test block are whole but later offsets point past the end.
    cut.resize(1000);
    // Counts back to the channel block: 4 for #END, 14 for the curve and 800 for the block itself,
    // so 2378 - 818 = 1560.
    const std::size_t inst = good.size() - 4 - 14 - 800;
    // Position 10 follows the 10-byte id: "v2" there forms the multi-channel id, which this reader
    // turns down, while four letters replace the number format. Position 57 is the tag of the test
    // block, where only the trailing blank changes.
    const struct {
        const char* name;
        std::vector<std::uint8_t> image;
        const char* error;
    } cases[] = {
        {"other id", patched(0, "TCAUDS2019"), "CTcaUDS:: ReadTest: File format is not TCAUDS2018"},
        {"multi-channel id", patched(10, "v2"), "CTcaUDS:: ReadTest: File format is not TCAUDS2018"},
        {"number format", patched(10, "ABCD"), "CTcaUDS:: ReadOneUDS: Number format 'ABCD' is not IEEE, SUN or VAX"},
        {"no test block", patched(57, "#TESTINFOX"), "CTcaUDS:: ReadTest: Couldn't open output file"},
        {"no #END", patched(good.size() - 4, "#ENX"), "CTcaUDS:: ReadOneUDS: Couldn't reach ender accurately"},
        {"cut", cut, "lies outside the file"},
        {"point count too large", patchedInt(inst + 282, 1 << 30), "Sample count"},
        {"empty", {}, "lies outside the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WriteFileAtomic(File(dir, "bad.uds"), c.image.data(), c.image.size());
        CTcaData back;
        std::vector<std::string> errors;
        EXPECT_FALSE(CTcaUDS().ReadOneUDS(back, File(dir, "bad.uds"), errors));
        EXPECT_THAT(errors, ::testing::Contains(HasSubstr(c.error)));
    }
    std::vector<std::string> errors;
    CTcaData back;
    EXPECT_FALSE(CTcaUDS().ReadOneUDS(back, File(dir, "none.uds"), errors));
    EXPECT_THAT(errors, ElementsAre("CTcaUDS:: ReadOneUDS: Couldn't open file " + File(dir, "none.uds")));
}


// Checks the writer against a reader in Python, so a mistake shared by the C++ writer and reader
// cannot cancel itself out.
TEST(TcaUDSSingle, AnIndependentReaderAgreesFieldByField)
{
    CTcaData d;
    FillTest(d);
    STempDir dir;
    CTcaUDS writer(std::string(), false);
    ASSERT_EQ(writer.WriteFixedChannelFile(d, 0, File(dir, "one.uds")), "");
    const auto fields = test::ReadWithPython(File(dir, "one.uds"));
    if (fields.empty())
        GTEST_SKIP() << "no python3, or no source folder";
    const CTcaInstInfo& c = d.GetInsts()[0];
    // These texts carry no padding, unlike those from ReadOneUDS: TITLE has 17 characters here,
    // not 70.
    const std::pair<const char*, std::string> expected[] = {
        {"id", "TCAUDS2018"}, {"format", "IEEE"}, {"units", "MET"}, {"TSTNO", "123"},
        {"offsets", "21,57,345,520,950,1361,1735,2535,2557"}, {"VERNO", "T5"}, {"TITLE", "Forward collision"},
        {"TSTDAT", "01/05/2017"}, {"TSTCFN", "FCW"}, {"TEMP", "21.5"}, {"TOTCRV", "1"}, {"VEHNO", "1"},
        {"MAKE", "AB"}, {"YEAR", "2015"}, {"VEHAUX", "aux"}, {"ENGINE", "2.5"}, {"VEHTWT", "1500.0"},
        {"CURNO", "1"}, {"SUBTYP", "A"}, {"DEPVAR", "XY"}, {"CHANTYP", "HDW"}, {"XUNITS", "SEC"},
        {"YUNITS", "MET"}, {"DELT", std::to_string(c.DELT)}, {"NFP", "-1"}, {"NLP", "1"}, {"DASTAT", "AM"},
        {"INSCOM", "Range"}, {"curve", "#CURVE 001"}, {"samples", "1.5,-2.25,40.0"}, {"end", "#END"}};
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(fields.count(name)) << name;
        EXPECT_EQ(fields.at(name), value) << name;
    }
}

TEST(TcaUDSSingle, AmberAndRolloverComeFromTheFirstFileThatHasThem)
{
    CTcaData d;
    FillTest(d);
    d.GetRollovers().resize(1);
    STempDir dir;
    CTcaUDS writer(std::string(), false);
    ASSERT_EQ(writer.WriteFixedChannelFile(d, 0, File(dir, "one.uds")), "");
    ASSERT_EQ(writer.WriteFixedChannelFile(d, 1, File(dir, "two.uds")), "");

    // A container that holds its test record already (from the database, or an earlier file).
    CTcaData back;
    // An existing test record must not count as a sign that ambers and rollovers were loaded too;
    // both lists are still empty, so the first file has to fill them.
    back.EnsureTestInfo();
    std::vector<std::string> errors;
    ASSERT_TRUE(CTcaUDS().ReadOneUDS(back, File(dir, "one.uds"), errors)) << ::testing::PrintToString(errors);
    ASSERT_EQ(back.GetAmbers().size(), 1u);
    EXPECT_EQ(back.GetAmbers()[0].VEHNO, 1);
    EXPECT_EQ(back.GetAmbers()[0].X[0], Padded("x1", 30));
    ASSERT_EQ(back.GetRollovers().size(), 1u);
    EXPECT_EQ(back.GetRollovers()[0].WHBS, 6);
    EXPECT_TRUE(back.GetRollovers()[0].TIP);
    // Later files of the test bring the same records: they are not taken again.
    ASSERT_TRUE(CTcaUDS().ReadOneUDS(back, File(dir, "two.uds"), errors)) << ::testing::PrintToString(errors);
    EXPECT_EQ(back.GetAmbers().size(), 1u);
    EXPECT_EQ(back.GetRollovers().size(), 1u);
    EXPECT_EQ(back.GetInsts().size(), 2u);

    // Records of a kind the container holds stay as they are, whatever the file carries.
    CTcaData held;
    held.EnsureTestInfo();
    // The file's own amber and rollover carry the number 1, so 7 and 9 would show a replaced
    // record and the counts an added one.
    held.GetAmbers().emplace_back().VEHNO = 7;
    held.GetRollovers().emplace_back().RNO = 9;
    ASSERT_TRUE(CTcaUDS().ReadOneUDS(held, File(dir, "one.uds"), errors)) << ::testing::PrintToString(errors);
    ASSERT_EQ(held.GetAmbers().size(), 1u);
    EXPECT_EQ(held.GetAmbers()[0].VEHNO, 7);
    ASSERT_EQ(held.GetRollovers().size(), 1u);
    EXPECT_EQ(held.GetRollovers()[0].RNO, 9);
    EXPECT_THAT(held.GetInsts().at(0).Samples, ElementsAre(1.5, -2.25, 40.0));
}
