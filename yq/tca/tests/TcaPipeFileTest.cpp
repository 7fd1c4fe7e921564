// Tests of the TCA pipe text file: sections, fields, defaults and flags, curve text files, messages, and writing.
#include "yq/tca/TcaData.h"

#include "platform/base/FileIO.h"
#include "platform/base/InputFile.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace yq;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using platform::test::STempDir;

// The text as a file of the name in the folder; its path.
std::string Write(const STempDir& dir, const std::string& name, const std::string& text)
{
    platform::WriteFileAtomic(dir.path / name, text);
    return (dir.path / name).string();
}

// A valid TEST record: 14 fields, hence 13 pipes. RDSURF and RDCON are left empty to draw their
// defaults, TEMP has a fraction to lose, and the curve count of 4 differs from the number of
// channels in the files that have an INSTRUMENTATION section.
const char* kTestLine = "T5|Title|Object|2017-01-05|ABC|C1|R1|NCA|FCW|||23.7|4|Comment";

// Builds a record from its pipe count alone: `Pipes(3)` is "1|||", four fields of which only the
// first is filled. The loader checks the number of pipes, so this is enough to meet or miss a
// section's requirement.
std::string Pipes(int count, const std::string& first = "1")
{
    return first + std::string(static_cast<std::size_t>(count), '|');
}

} // namespace

// Loads one file with every section and follows each rule of the reader to a value: defaults for
// empty codes, dropped fractions, flags, and the lines that are skipped or end a section.
TEST(TcaPipeFile, SectionsFieldsAndDefaults)
{
    STempDir dir;
    // Several lines are there for one rule each. The second vehicle's comment holds five hyphens
    // and so closes the section before that vehicle is stored. Among the ambers, a line with an
    // empty number is passed over without a pipe check, and number 0 ends the list, so the line
    // for 12 is not read although it is well formed.
    const std::string file = std::string("# Source: x\r\n# Date:   now\r\n\r\n----- EV5 -----\r\n----- TEST -----\r\n") +
                             kTestLine + "\r\n"
                             "----- VEHICLE -----\r\n"
                             "1|||||2015|aux|VIN1|2.4||Y|N|D|Trim|1234.5|1500.9|225|1800|car\r\n"
                             "  2|LT|37|12|4D|2016||||AT||||||||Comment with ----- in it\r\n"
                             "----- LOWER BEAM -----\r\n" +
                             std::string("3|18.9|5|DT|1|2|") +
                             "L1|11|L2|12|L3|13|L4|14|L5|15|L6|16|L7|17|L8|18|L9|19|L10|20|L11|21|L12|22|L13|23|L14|24|"
                             "L15|25|L16|26|beam\r\n"
                             "----- AMBER -----\r\n"
                             "|skipped\r\n"
                             "10|5|20.5|40|1|1|x1|y1|2|x2|y2|3|x3|y3|4|x4|y4|amber\r\n"
                             "11|5|20|40|Y|1|x1|y1|2|x2|y2|3|x3|y3|4|x4|y4|second\r\n"
                             "0|5|20|40|1|1|x1|y1|2|x2|y2|3|x3|y3|4|x4|y4|ends\r\n"
                             "12|5|20|40|1|1|x1|y1|2|x2|y2|3|x3|y3|4|x4|y4|ignored\r\n"
                             "----- ROLLOVER -----\r\n"
                             "1|2|3|4|5|6|7|8|9|10|11|12|T|roll\r\n"
                             "2|2|3|4|5|6|7|8|9|10|11|12|t|\r\n"
                             "----- INSTRUMENTATION -----\r\n"
                             "1|9|A|0|XY|Man|0|C|Cd|R|Rd|a1|Alert|a2|100|HDW|SEC|M|a3|60|a4|-1|1||a5|2017-01-01|Y|N|Range\r\n"
                             "1|9|B|0||Man|0|C|Cd|R|Rd|a1|Alert|a2|100||SEC||a3|60|a4|0|2|AM|a5||Y|N|Speed\r\n"
                             "----- END -----";
    const std::string path = Write(dir, "test.ev5", file);
    CTcaData d;
    // Set before loading, because the signal names built during the load contain it.
    d.SetTestNumber(123);
    // A leftover message, to show that a load starts with an empty list.
    d.GetMessages().push_back("old");
    ASSERT_TRUE(d.LoadPipeFile(path)) << ::testing::PrintToString(d.GetMessages());
    EXPECT_THAT(d.GetMessages(), IsEmpty());
    const CTcaTestInfo& t = *d.GetTestInfo();
    EXPECT_EQ(t.TSTPRF, "ABC");
    EXPECT_EQ(t.RDSURF, "UNK");
    EXPECT_EQ(t.RDCON, "UNK");
    // 23.7 in the file: the fraction is dropped, not rounded. VEHTWT (1500.9 to 1500) and both
    // AMTEMP fields behave the same, while ENGINE and CURBWT keep theirs.
    EXPECT_EQ(t.TEMP, 23.0);
    EXPECT_EQ(t.TOTCRV, 2); // the channels counted
    EXPECT_EQ(t.TSTCOM, "Comment");
    ASSERT_EQ(d.GetVehicles().size(), 1u); // the comment with five hyphens ends the section
    const CTcaVehInfo& v = d.GetVehicles()[0];
    // An empty code field gets a default that depends on the field: UNK for the type, 99 for make
    // and model, UN for body and transmission.
    EXPECT_EQ(v.VEHTYP, "UNK");
    EXPECT_EQ(v.MAKE, "99");
    EXPECT_EQ(v.MODEL, "99");
    EXPECT_EQ(v.BODY, "UN");
    EXPECT_EQ(v.TRANSM, "UN");
    EXPECT_EQ(v.ENGINE, 2.4);
    EXPECT_EQ(v.CURBWT, 1234.5);
    EXPECT_EQ(v.VEHTWT, 1500.0);
    EXPECT_EQ(v.VEHWID, 1800);
    ASSERT_NE(d.GetLowerBeam(), nullptr);
    EXPECT_EQ(d.GetLowerBeam()->AMTEMP, 18.0);
    // The last of the 16 location pairs, together with the comment after them, shows that no pair
    // was shifted or lost.
    EXPECT_EQ(d.GetLowerBeam()->LOC[15], "L16");
    EXPECT_EQ(d.GetLowerBeam()->ILLUM[15], 26);
    EXPECT_EQ(d.GetLowerBeam()->LBEAM_COM, "beam");
    ASSERT_EQ(d.GetAmbers().size(), 2u);
    EXPECT_TRUE(d.GetAmbers()[0].RSIG);
    EXPECT_FALSE(d.GetAmbers()[1].RSIG); // only "1" is true
    EXPECT_EQ(d.GetAmbers()[0].AMTEMP, 20.0);
    EXPECT_THAT(d.GetAmbers()[0].X, ElementsAre("x1", "x2", "x3", "x4"));
    ASSERT_EQ(d.GetRollovers().size(), 2u);
    EXPECT_TRUE(d.GetRollovers()[0].TIP);
    // The flag is case-sensitive: the second record has a lower-case t, which counts as false.
    EXPECT_FALSE(d.GetRollovers()[1].TIP);
    EXPECT_EQ(d.GetRollovers()[0].WHBS, 5);
    EXPECT_EQ(d.GetRollovers()[0].WGT, 8);
    ASSERT_EQ(d.GetInsts().size(), 2u);
    EXPECT_EQ(d.GetInsts()[0].DASTAT, "UN");
    EXPECT_EQ(d.GetInsts()[1].DEPVAR, "UN");
    EXPECT_EQ(d.GetInsts()[1].CHANTYP, "OTH");
    EXPECT_EQ(d.GetInsts()[1].YUNITS, "UNK");
    EXPECT_EQ(d.GetInsts()[0].INSAUX5, "a5");
    // The name joins the test number padded to five digits, A, the lower-cased xy, HDW, the unit
    // and the three-digit curve number 9. It fills exactly the 20 bytes of the image's name field.
    EXPECT_EQ(d.GetInsts()[0].SIGNALNAME, "t00123_AxyHDW__m.009");
    // Built from the loaded values, defaults included: FCW is the test's TSTCFN, 2015 the
    // vehicle's year and UN its defaulted body.
    EXPECT_EQ(d.GetUdsFileName(), "t00123FCW201509999UN.uds");
    // The six data sections are counted; the EV5 and END markers are not.
    EXPECT_EQ(d.GetSectionStarts().size(), 6u);
    EXPECT_EQ(d.GetSectionStarts()[0], 2);
}

// Checks the result and the messages separately, since neither follows from the other: an unclosed
// section leaves a message yet loads, and a file without a TEST marker fails with no message at
// all.
TEST(TcaPipeFile, MalformedFilesEachWithItsMessage)
{
    const std::string test = std::string("----- TEST -----\n") + kTestLine + "\n";
    const struct {
        const char* name;
        std::string text;
        bool loads;
        std::vector<std::string> messages;
    } cases[] = {
        {"TEST line with 12 pipes", "----- EV5 -----\n\n# c\n----- TEST -----\n" + Pipes(12) + "\n", false,
         {"Pipe error in line 2 of TEST: its No. of pipes is 12; required 13"}},
        {"VEHICLE line with 17 pipes", test + "----- VEHICLE -----\n" + Pipes(17) + "\n----- END -----", false,
         {"Pipe error in line 3 of VEHICLE: its No. of pipes is 17; required 18"}},
        {"INSTRUMENTATION line with 3 pipes", test + "----- INSTRUMENTATION -----\n" + Pipes(3) + "\n----- END -----",
         false, {"Pipe error in line 3 of TNSTRUMENTATION: its No. of pipes is 3; required 28"}},
        {"LOWER BEAM line with 2 pipes", test + "----- LOWER BEAM -----\n1|2|3\n", false,
         {"Pipe error in line 3 of LBEAM: its No. of pipes is 2; required 38"}},
        {"AMBER and ROLLOVER lines", test + "----- ROLLOVER -----\n" + Pipes(12) + "\n-----", false,
         {"Pipe error in line 3 of ROLLOVER: its No. of pipes is 12; required 13"}},
        {"no END", test + "----- VEHICLE -----\n" + Pipes(18), true,
         {"Section VEHICLE is not closed before the end of the file"}},
        {"marker as the last line", "----- TEST -----\n", false, {"Section TEST has no record line"}},
        {"lower beam marker as the last line", test + "----- LOWER BEAM -----", true,
         {"Section LBEAM has no record line"}},
        {"no TEST marker", "----- VEHICLE -----\n" + Pipes(18) + "\n----- END -----", false, {}},
        {"a long line", "----- TEST -----\nT5|" + std::string(5000, 'x') + std::string(12, '|') + std::string(3000, 'c') +
                            "\n----- END -----",
         true, {}},
    };
    // One folder serves all cases: each overwrites bad.ev5 and loads it into a new container, so
    // nothing carries over between them.
    STempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(dir, "bad.ev5", c.text);
        CTcaData d;
        EXPECT_EQ(d.LoadPipeFile(path), c.loads);
        EXPECT_EQ(d.GetMessages(), c.messages);
    }
    // A pipe file that cannot be read is named with why.
    std::filesystem::create_directories(dir.path / "folder.ev5");
    // Each entry pairs a path with the reason expected at the end of the message. A folder does
    // exist under its name, so it needs a different reason from the two missing paths.
    const struct {
        const char* name;
        std::string file;
        const char* why;
    } unread[] = {
        {"no such file", dir.path.string() + "/none.ev5", "No such file or directory"},
        {"no such folder", dir.path.string() + "/none/test.ev5", "No such file or directory"},
        {"a folder in the file's place", dir.path.string() + "/folder.ev5", "not a regular file"},
    };
    for (const auto& c : unread) {
        SCOPED_TRACE(c.name);
        CTcaData d;
        EXPECT_FALSE(d.LoadPipeFile(c.file));
        // Exactly one message, quoting the path just as it was passed in.
        EXPECT_THAT(d.GetMessages(), ElementsAre("File " + c.file + " cannot open: " + c.why));
    }

    CTcaData longLine;
    // Index 9 is the long-line case, the last in the table; an entry inserted before it would
    // change which text is loaded here. Its one record has the required 13 pipes and more than
    // 8000 characters, and both long fields must arrive whole, so a fixed line buffer would not
    // do.
    longLine.LoadPipeFile(Write(dir, "long.ev5", cases[9].text));
    EXPECT_EQ(longLine.GetTestInfo()->TITLE.size(), 5000u);
    EXPECT_EQ(longLine.GetTestInfo()->TSTCOM.size(), 3000u);
}

// Loads into a container that already holds data, to pin down what a missing section leaves alone
// and what it clears.
TEST(TcaPipeFile, LowerBeamOfVehicleZeroAndMissingSections)
{
    STempDir dir;
    const std::string test = std::string("----- TEST -----\n") + kTestLine + "\n";
    CTcaData d;
    // Old contents for the load to meet: a lower beam that should survive and three vehicles that
    // should go.
    d.EnsureLowerBeam().DETC = "kept";
    d.GetVehicles().resize(3);
    ASSERT_TRUE(d.LoadPipeFile(Write(dir, "a.ev5", test + "----- END -----")));
    ASSERT_NE(d.GetLowerBeam(), nullptr); // no LOWER BEAM section: the record stays
    EXPECT_TRUE(d.GetVehicles().empty()); // the lists are emptied whether or not their sections stand
    EXPECT_EQ(d.GetTestInfo()->TOTCRV, 4); // no INSTRUMENTATION section to count
    // Vehicle number 0 means there is no lower beam, so the record kept by the load before is now
    // removed. The line has the required 38 pipes, so it is the number and not a pipe error that
    // removes it. No END follows, which still counts as a successful load.
    ASSERT_TRUE(d.LoadPipeFile(Write(dir, "b.ev5", test + "----- LOWER BEAM -----\n0" + std::string(38, '|') + "\n")));
    EXPECT_EQ(d.GetLowerBeam(), nullptr);
}

// Curve text files beside the pipe file are matched to channels by the number in their extension.
// The rest of the name plays no part, and leading zeros are optional.
TEST(TcaPipeFile, CurveTextFilesByCurveNumber)
{
    STempDir dir;
    std::string text = std::string("----- TEST -----\n") + kTestLine + "\n----- INSTRUMENTATION -----\n";
    for (int curno : {1, 3, 4}) {
        // A channel record has 29 fields, joined below by 28 pipes. Only the vehicle, the curve
        // number and the first and last sample numbers (fields 21 and 22) are filled.
        std::vector<std::string> fields(29);
        fields[0] = "1";
        fields[1] = std::to_string(curno);
        fields[21] = fields[22] = "0";
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i ? "|" : "") + fields[i];
        text += "\n";
    }
    text += "----- END -----";
    const std::string path = Write(dir, "test.ev5", text);
    Write(dir, "test.001", "1.5\r\n2\r\n3\r\n");
    // A different stem and an unpadded extension, still taken for curve 3. That curve is the
    // second channel, so the number cannot simply be used as a position.
    Write(dir, "other.3", "7\n8\n");
    Write(dir, "test.9", "9\n");     // no channel of that number
    Write(dir, "notes.txt", "5\n");
    CTcaData d;
    ASSERT_TRUE(d.LoadPipeFile(path));
    EXPECT_THAT(d.GetInsts()[0].Samples, ElementsAre(1.5, 2.0, 3.0));
    // The last sample number follows from the samples read: starting at 0, three values end at 2,
    // replacing the 0 in the record.
    EXPECT_EQ(d.GetInsts()[0].NLP, 2);
    EXPECT_THAT(d.GetInsts()[1].Samples, ElementsAre(7.0, 8.0));
    // Curve 4 has no text file. That is no error: the channel stays empty and no message is added,
    // and the unmatched files in the folder add none either.
    EXPECT_TRUE(d.GetInsts()[2].Samples.empty());
    EXPECT_THAT(d.GetMessages(), IsEmpty());

    // Curve numbers 1, 1, 2 put number 2 at index 2 rather than at index 1, so the lookup has to
    // compare numbers. For the repeated 1 the first record wins, and an extension that is not a
    // number gives -1.
    CTcaData order;
    order.GetInsts().resize(3);
    for (int i : {0, 1, 2})
        order.GetInsts()[static_cast<std::size_t>(i)].CURNO = std::vector<int>{1, 1, 2}[static_cast<std::size_t>(i)];
    EXPECT_EQ(order.CurveIndexOfExtension("2"), 2);
    EXPECT_EQ(order.CurveIndexOfExtension("ev5"), -1);
    EXPECT_EQ(order.CurveIndexOfExtension("001"), 0);
    EXPECT_EQ(order.CurveIndexOfExtension("7"), -1); // above the record count: searched, not read past the list
}

// Covers the size limits of both kinds of file. An oversized curve file costs only its own
// channel's samples; an oversized pipe file fails the whole load.
TEST(TcaPipeFile, FilesLargerThanTheirFormatHoldsAreRefusedBeforeTheyAreRead)
{
    STempDir dir;
    std::string text = std::string("----- TEST -----\n") + kTestLine + "\n----- INSTRUMENTATION -----\n";
    for (const char* curno : {"1", "2"})
        text += std::string("1|") + curno + std::string(27, '|') + "\n";
    text += "----- END -----";
    const std::string path = Write(dir, "test.ev5", text);
    // A good file for the first channel, to show that refusing the second one's does not stop the
    // others from being read.
    Write(dir, "test.001", "1.5\n2\n");
    // Sparse files just above the limits: they take no room and are never read.
    Write(dir, "test.002", "3\n");
    // One byte over the limit, the smallest size that must be refused. The file still starts with
    // a valid "3", so reading any of it would leave a sample behind.
    std::filesystem::resize_file(dir.path / "test.002", CTcaInstInfo::kMaxSampleTextBytes + 1);
    CTcaData d;
    ASSERT_TRUE(d.LoadPipeFile(path));
    EXPECT_THAT(d.GetInsts().at(0).Samples, ElementsAre(1.5, 2.0));
    EXPECT_THAT(d.GetInsts().at(1).Samples, IsEmpty());
    EXPECT_THAT(d.GetMessages(), ElementsAre("File " + dir.path.string() + "/test.002 is too large"));
    // The limit also holds when the channel's reader is called directly, without the folder
    // search.
    EXPECT_FALSE(d.GetInsts()[1].ReadSampleTextFile((dir.path / "test.002").string()));

    // Growing the file keeps its valid text at the front, so only the size can make this load
    // fail. The missing test record afterwards shows that no section was taken from it.
    std::filesystem::resize_file(path, CTcaData::kMaxPipeFileBytes + 1);
    CTcaData big;
    EXPECT_FALSE(big.LoadPipeFile(path));
    EXPECT_THAT(big.GetMessages(), ElementsAre("File " + path + " is too large"));
    EXPECT_EQ(big.GetTestInfo(), nullptr);
}

// Writes a container, checks the raw text, then loads it back. The round trip is deliberately not
// exact: fractions, curve numbers and a lower beam for vehicle 0 do not come back as they were.
TEST(TcaPipeFile, WriteThenLoad)
{
    CTcaData d;
    d.SetTestNumber(55);
    CTcaTestInfo& t = d.EnsureTestInfo();
    t.TITLE = "Title";
    t.TEMP = 23.5;
    // The codes are filled in because the reader replaces empty ones with defaults; an empty
    // RDSURF would come back as UNK.
    t.RDSURF = "DRY";
    t.TSTPRF = "NHT";
    t.RDCON = "WET";
    CTcaVehInfo v;
    v.VEHNO = 1;
    v.VEHTYP = "PC";
    v.MAKE = "12";
    v.MODEL = "34";
    v.BODY = "4S";
    v.TRANSM = "AT";
    v.ENGINE = 2.4;
    v.VEHTWT = 1500.7;
    d.GetVehicles().push_back(v);
    d.EnsureLowerBeam().DETC = "D"; // vehicle 0 with a detector: written, and dropped on reading
    CTcaAmberInfo amber;
    amber.VEHNO = 1;
    amber.RSIG = true;
    d.GetAmbers().push_back(amber);
    CTcaRolloInfo roll;
    roll.TIP = true;
    roll.WGT = 9;
    d.GetRollovers().push_back(roll);
    CTcaInstInfo c;
    c.CURNO = 17;
    c.DEPVAR = "XY";
    c.CHANTYP = "HDW";
    c.YUNITS = "MET";
    c.DASTAT = "AM";
    c.INSAUX2 = "aux";
    // Both channels have curve number 17, so the 1 and 2 found after loading can only come from
    // their positions.
    d.GetInsts() = {c, c};

    STempDir dir;
    // Not const, because the writer changes the caller's path to the one it really used, adding
    // .ev5 where it is missing.
    std::string path = (dir.path / "out").string();
    ASSERT_TRUE(d.WritePipeFile(path));
    EXPECT_EQ(path, (dir.path / "out.ev5").string());
    // The ending is compared with case, so .EV5 does not count and a second one is added.
    std::string upper = (dir.path / "x.EV5").string();
    ASSERT_TRUE(d.WritePipeFile(upper));
    EXPECT_EQ(upper, (dir.path / "x.EV5.ev5").string());

    const std::string bytes = platform::ReadFileText(path);
    // The comparison stops after 44 characters, right where the date begins, as that changes from
    // run to run.
    EXPECT_EQ(bytes.substr(0, 44), "# Source: Vendrel for windows v5\r\n# Date:   ");
    EXPECT_NE(bytes.find("\r\n\r\n----- EV5 -----\r\n----- TEST -----\r\n"), std::string::npos);
    // END is the last thing in the file, with no line end after it: 2 characters of line end and
    // 15 of marker make the 17.
    EXPECT_EQ(bytes.substr(bytes.size() - 17), "\r\n----- END -----");
    // Read a second time as text, where lines end in a bare \n; the searches below rely on that,
    // while the checks above need the raw \r\n.
    const std::string text = platform::ReadTextFile(path);
    // The marker and its line end are 18 characters, so this is the start of the amber record.
    const std::size_t amberLine = text.find("----- AMBER -----\n") + 18;
    const std::string line = text.substr(amberLine, text.find('\n', amberLine) - amberLine);
    EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 17);
    // Vehicle 1, three zero numbers, then the flag. Amber writes its flag as 1, while rollover
    // writes T, as the next check shows; the reader expects that same difference.
    EXPECT_EQ(line.substr(0, 10), "1|0|0|0|1|");
    EXPECT_NE(text.find("|T|\n"), std::string::npos);

    CTcaData back;
    ASSERT_TRUE(back.LoadPipeFile(path)) << ::testing::PrintToString(back.GetMessages());
    EXPECT_EQ(back.GetTestInfo()->TITLE, "Title");
    EXPECT_EQ(back.GetTestInfo()->TEMP, 23.0);
    EXPECT_EQ(back.GetTestInfo()->TOTCRV, 2);
    EXPECT_EQ(back.GetTestInfo()->RDCON, "WET");
    ASSERT_EQ(back.GetVehicles().size(), 1u);
    EXPECT_EQ(back.GetVehicles()[0].ENGINE, 2.4);
    EXPECT_EQ(back.GetVehicles()[0].VEHTWT, 1500.0);
    EXPECT_EQ(back.GetVehicles()[0].MAKE, "12");
    // The writer put out a lower beam for vehicle 0, and the reader takes that number as none.
    EXPECT_EQ(back.GetLowerBeam(), nullptr);
    ASSERT_EQ(back.GetAmbers().size(), 1u);
    EXPECT_TRUE(back.GetAmbers()[0].RSIG);
    ASSERT_EQ(back.GetRollovers().size(), 1u);
    EXPECT_TRUE(back.GetRollovers()[0].TIP);
    EXPECT_EQ(back.GetRollovers()[0].WGT, 9);
    ASSERT_EQ(back.GetInsts().size(), 2u);
    EXPECT_EQ(back.GetInsts()[0].CURNO, 1); // positions, not the curve numbers
    EXPECT_EQ(back.GetInsts()[1].CURNO, 2);
    EXPECT_EQ(back.GetInsts()[0].INSAUX2, "aux");
    EXPECT_EQ(back.GetInsts()[0].DASTAT, "AM");

    // Without a test record nothing can be written: the call says so in a message and leaves no
    // file at the path.
    CTcaData none;
    std::string refused = (dir.path / "none").string();
    EXPECT_FALSE(none.WritePipeFile(refused));
    EXPECT_THAT(none.GetMessages(), ElementsAre("The test has no test record"));
    EXPECT_FALSE(std::filesystem::exists(refused));
    // The parent folder does not exist. The container itself was written successfully above, so
    // the failure comes from the path alone.
    std::string unwritable = (dir.path / "missing" / "x.ev5").string();
    EXPECT_FALSE(d.WritePipeFile(unwritable));
}
