// The file data agent: folders and file types, test files of the asked test, intrusions, point and UDS channels.
#include "yq/agents/DataAgentFile.h"

#include "platform/base/FileIO.h"
#include "platform/base/StringWarnings.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "yq/agents/CurveHeader.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/model/BioTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/File.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// Exercises CDataAgentFile against small test, intrusion and channel files that the tests write
// into a temporary folder. SmallTest builds the records, WriteEv5 and WriteUds turn them into
// files, and an agent is then given folders, file types and usually a test number.
// LoadDatabaseTest or LoadTest must come before ReadSignal, because a channel is read with the
// help of its instrumentation record in the loaded test. Failures are checked through the wording
// of GetErrorText. This constant is the text a failed load puts before its reason once number 42
// is set.
const char kPrefix42[] = "Failure to load test number: 42\n";

// A vehicle test of number testNumber with one vehicle, one occupant and the
// channels 1, 7 and 12: head X, a neck force and a femur force.
std::shared_ptr<yq::CVehicleTest> SmallTest(const std::string& title)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(std::make_shared<yq::veh::CTest>());
    test->SetTITLE(title);
    test->SetIMPANG(0);
    auto vehicle = std::make_shared<yq::veh::CVehicle>();
    vehicle->SetMAKED("ALDERA");
    test->AddVehicle(vehicle);
    auto occupant = std::make_shared<yq::veh::COccupant>();
    occupant->SetLocation("01");
    test->AddOccupant(occupant);
    // The rows hold what tells the channels apart; the loop sets everything else alike. All three
    // have status "AM", so a test that needs a channel without data changes the status itself.
    const struct {
        int curve;
        const char* senatt;
        const char* axis;
        const char* units;
        const char* dastat;
    } channels[] = {{1, "HDCG", "XL", "G'S", "AM"}, {7, "NEKU", "ZL", "NWT", "AM"}, {12, "FMRL", "ZL", "NWT", "AM"}};
    for (const auto& c : channels) {
        auto record = std::make_shared<yq::veh::CInstrumentation>();
        record->SetCURNO(c.curve);
        record->SetVEHNO(1);
        record->SetSENLOC("01");
        record->SetSENTYP("AC");
        record->SetSENATT(c.senatt);
        record->SetAXIS(c.axis);
        record->SetXUNITS("SEC");
        record->SetYUNITS(c.units);
        // Points -2 to 2 make five samples. With DELT 100 their times are (NFP + k) x 100 x
        // 0.000001, so k = 0 gives -0.0002 and k = 4 gives 0.0002. The five-value channel files
        // written below fit this grid.
        record->SetNFP(-2);
        record->SetNLP(2);
        record->SetDELT(100.0);
        record->SetDASTAT(c.dastat);
        test->AddInstrumentation(record);
    }
    return test;
}

// GoogleTest builds a new fixture object for each test, so each has its own m_dir and no test sees
// the files of another. Within one test the helpers may write the same file again to change what
// the next load finds.
class DataAgentFileTest : public testing::Test {
protected:
    // A folder below the temporary one, made on first use.
    fs::path Folder(const std::string& name)
    {
        const fs::path folder = m_dir.path / name;
        // Creates missing parents as well and accepts a folder that already exists, so nested
        // names such as "q/test" and repeated calls both work.
        fs::create_directories(folder);
        return folder;
    }

    static void Text(const fs::path& file, const std::string& text) { platform::WriteTextFileAtomic(file, text); }

    // The writer type chooses the format: the default writes a plain EV5 file, CEV5VehExt an
    // Extension file.
    template <class Writer = yq::CEV5Veh>
    static void WriteEv5(const fs::path& file, const std::shared_ptr<yq::CVehicleTest>& test)
    {
        Writer writer;
        writer.SetTest(test);
        // A fatal assertion leaves just this helper; the calling test is marked failed but runs
        // on.
        ASSERT_TRUE(writer.WriteFile(file)) << writer.GetErrorText();
    }

    // The UDS file of a curve of the test, with samples 10 x (k + 1).
    static void WriteUds(const fs::path& file, const yq::CVehicleTest& test, int curve)
    {
        yq::CUDSFile uds;
        // The header is filled from the record of the curve, so that record must exist in the
        // test. What ReadSignal later reports, such as the label "HDCG", can then be compared with
        // it.
        yq::FillVehCurveHeader(test, curve, uds);
        uds.SetSamples({-0.0002, -0.0001, 0.0, 0.0001, 0.0002}, {10.0, 20.0, 30.0, 40.0, 50.0});
        uds.Write(file.string());
    }

    // An agent whose test and channel folders are the folder, of the given types, with test number 42.
    std::unique_ptr<yq::CDataAgentFile> Agent(const fs::path& folder, int curveType = 5, int testType = 5)
    {
        auto agent = std::make_unique<yq::CDataAgentFile>();
        // EXPECT is used here because the ASSERT macros return without a value and cannot stand in
        // a function that returns one.
        EXPECT_TRUE(agent->SetInputFolder(folder.string(), testType));
        EXPECT_TRUE(agent->SetOutputFolder(folder.string(), curveType));
        EXPECT_TRUE(agent->SetTestNumber(42));
        return agent;
    }

    platform::test::STempDir m_dir;
};

TEST_F(DataAgentFileTest, FoldersFileTypesAndWhatTheAgentDoesNotOffer)
{
    yq::CDataAgentFile agent;
    EXPECT_EQ(agent.GetTestLocator().GetExtensionMode(), 21);
    EXPECT_EQ(agent.GetCurveLocator().GetExtensionMode(), 21);
    EXPECT_EQ(agent.GetIntrusionLocator(), nullptr);
    EXPECT_EQ(agent.GetTitle(), "ASCII DATA");

    // No folder given: the test locator's type has no archive folder.
    EXPECT_FALSE(agent.LoadDatabaseTest(256));
    EXPECT_EQ(agent.GetErrorText(), "Unknow File Type.");
    // From here on a failed load names the number: the same reason as before now follows the
    // prefix.
    ASSERT_TRUE(agent.SetTestNumber(42));
    EXPECT_FALSE(agent.LoadDatabaseTest(256));
    EXPECT_EQ(agent.GetErrorText(), std::string(kPrefix42) + "Unknow File Type.");
    EXPECT_EQ(agent.GetVehicleTest(), nullptr);

    // The refused type shows the same text as the load before it, prefix included, while the empty
    // path that follows gives a message without the prefix.
    EXPECT_FALSE(agent.SetInputFolder(m_dir.path.string(), 200));
    EXPECT_EQ(agent.GetErrorText(), std::string(kPrefix42) + "Unknow File Type.");
    EXPECT_FALSE(agent.SetInputFolder("", 5));
    EXPECT_EQ(agent.GetErrorText(), "Path is empty.");
    EXPECT_FALSE(agent.SetOutputFolder((m_dir.path / "none").string(), 5));
    EXPECT_THAT(agent.GetErrorText(), StartsWith("Invalid Directory: "));
    // A refused intrusion folder must leave the agent without an intrusion locator, as if none had
    // been set.
    EXPECT_FALSE(agent.SetIntrusionFolder((m_dir.path / "none").string()));
    EXPECT_EQ(agent.GetIntrusionLocator(), nullptr);

    // These types are accepted when the folder is set and refused at the load, each with its own
    // text, unlike type 200 above, which SetInputFolder turns down itself.
    const struct {
        int type;
        const char* text;
    } types[] = {{22, "XML File Type: Not Developed."}, {23, "Zip File Type: Not Developed."},
                 {1, "Unknown File Type."}, {21, "Unknown File Type."}};
    for (const auto& c : types) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(agent.SetInputFolder(m_dir.path.string(), c.type));
        EXPECT_FALSE(agent.LoadDatabaseTest(256));
        EXPECT_EQ(agent.GetErrorText(), kPrefix42 + std::string(c.text));
    }
    EXPECT_FALSE(agent.SetInputFile(""));
    EXPECT_EQ(agent.GetErrorText(), "Path and File Name is empty.");
    // This file is never created. The extension alone gives the type, so the call succeeds and the
    // load answers as it does for type 23.
    ASSERT_TRUE(agent.SetInputFile((m_dir.path / "v00042.zip").string()));
    yq::CVehicleTest caller;
    EXPECT_FALSE(agent.LoadTest(caller));
    EXPECT_EQ(agent.GetErrorText(), std::string(kPrefix42) + "Zip File Type: Not Developed.");

    // Lists, codes and values are not offered, and say nothing about it.
    EXPECT_FALSE(agent.LoadTestList(256));
    EXPECT_FALSE(agent.SupportsTestList());
    EXPECT_FALSE(agent.LoadCodes(1, 256));
    EXPECT_FALSE(agent.CreateValues(3));
    EXPECT_NE(agent.GetValues(), nullptr);
    // The calls above leave the message of the failed LoadTest in place, so a caller must go by
    // their return values and not by the error text.
    EXPECT_EQ(agent.GetErrorText(), std::string(kPrefix42) + "Zip File Type: Not Developed.");
}

TEST_F(DataAgentFileTest, PlainEv5TestWithPointChannelsOnTheTimesOfItsRecords)
{
    const fs::path folder = Folder("points");
    WriteEv5(folder / "v00042.ev5", SmallTest("SMALL"));
    // The file's own times are those of the grid: (NFP + k) x DELT from k = 0.
    Text(folder / "v00042.001", "-0.0002 1\n-0.0001 2\n0 3\n0.0001 4\n0.0002 5\n");
    Text(folder / "v00042.07", "7\n8\n9\n10\n11\n");
    // A second candidate for curve 7. Its value 70 differs from those in v00042.07, so the samples
    // show which of the two files was read.
    Text(folder / "v00042.7", "70\n");
    // Curve 12 has a record and a file, so the "x" in the second row is what makes its read fail.
    Text(folder / "v00042.012", "1 2\n3 x\n");
    auto agent = Agent(folder);

    yq::CVehicleTest caller;
    ASSERT_TRUE(agent->LoadTest(caller)) << agent->GetErrorText();
    EXPECT_EQ(agent->GetErrorText(), "");
    ASSERT_NE(agent->GetVehicleTest(), nullptr);
    EXPECT_EQ(caller.GetTITLE(), "SMALL");
    // The lists hold pointers, so equal lists mean that the caller's test shares the record
    // objects of the agent's test and did not get copies.
    EXPECT_EQ(caller.GetInstrumentationList(), agent->GetVehicleTest()->GetInstrumentationList());
    // Channels of a plain EV5 file are named as their stored UDS files.
    EXPECT_EQ(caller.GetInstrumentation(1)->GetSIGNALNAME(), "v00042_001aa0.uds");
    EXPECT_EQ(caller.GetInstrumentation(7)->GetSIGNALNAME(), "v00042_007fa0.uds");

    yq::CNSignal head;
    ASSERT_TRUE(agent->ReadSignal(1, head)) << agent->GetErrorText();
    EXPECT_EQ(agent->GetPointCount(), 5u);
    const std::vector<double> times = {-0.0002, -0.0001, 0.0, 0.0001, 0.0002};
    ASSERT_EQ(head.GetXData().size(), 5u);
    // The times are calculated, not copied from the literals, so a rounding difference in the last
    // digits is allowed here.
    for (std::size_t k = 0; k < times.size(); ++k)
        EXPECT_NEAR(head.GetXData()[k], times[k], 1e-15) << k;
    // Compared exactly: the time must come from this product, evaluated in this order, and so from
    // the record instead of from the text of the file.
    EXPECT_EQ(head.GetXData()[0], (-2 + 0) * 100.0 * 0.000001);
    EXPECT_EQ(head.GetYData(), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(head.GetNFP(), -2);
    EXPECT_FLOAT_EQ(head.GetDEL(), 0.0001);
    EXPECT_EQ(head.GetTestSource(), "ASCII DATA");
    EXPECT_EQ(head.GetSensorAttachment(), "HDCG");
    EXPECT_EQ(head.GetYUnits(), "G'S");
    EXPECT_EQ(head.GetXType(), "TIME");
    EXPECT_EQ(head.GetFileName(), "v00042.001");
    EXPECT_EQ(head.GetSignalLabel(), "HDCG");

    // Curve 7: the listing's first of x.07 and x.7; a one-value file keeps the grid's times.
    yq::CNSignal neck;
    ASSERT_TRUE(agent->ReadSignal(7, neck)) << agent->GetErrorText();
    EXPECT_EQ(neck.GetFileName(), "v00042.07");
    EXPECT_EQ(neck.GetYData(), (std::vector<double>{7, 8, 9, 10, 11}));
    // The last sample is k = 4: (-2 + 4) x 100 x 0.000001 = 0.0002.
    EXPECT_NEAR(neck.GetXData()[4], 0.0002, 1e-15);

    // Without a time step a two-value file keeps its own times and a one-value file has 0.
    agent->GetVehicleTest()->GetInstrumentation(1)->SetDELT(0.0);
    agent->GetVehicleTest()->GetInstrumentation(7)->SetDELT(0.0);
    yq::CNSignal own;
    ASSERT_TRUE(agent->ReadSignal(1, own)) << agent->GetErrorText();
    EXPECT_EQ(own.GetXData(), times);
    ASSERT_TRUE(agent->ReadSignal(7, own)) << agent->GetErrorText();
    EXPECT_EQ(own.GetXData(), std::vector<double>(5, 0.0));
    EXPECT_EQ(own.GetZData(), std::vector<double>(5, 0.0));

    // One signal goes through three failed reads, each for another reason: curve 12 has a row that
    // cannot be parsed, curve 2 has no file, and curve 3 has a file but no record. It must still
    // be empty afterwards. Curve 2 lacks a record too, yet the missing file is what gets reported.
    yq::CNSignal kept;
    EXPECT_FALSE(agent->ReadSignal(12, kept));
    EXPECT_THAT(agent->GetErrorText(), StartsWith("Failure to parse the file: "));
    EXPECT_FALSE(agent->ReadSignal(2, kept));
    EXPECT_EQ(agent->GetErrorText(), "Curve Number Extension: 2 was not found.");
    Text(folder / "v00042.003", "1\n");
    EXPECT_FALSE(agent->ReadSignal(3, kept));
    EXPECT_EQ(agent->GetErrorText(), "Curve Number: 3 could not be found in the Intrumentation.");
    EXPECT_TRUE(kept.GetYData().empty());

    // A malformed test file: the reader's message behind the prefix, and no test held.
    Text(folder / "v00042.ev5", "# Source: EV5\n----- EV5 -----\n----- TEST -----\n1|2\n----- END -----\n");
    EXPECT_FALSE(agent->LoadDatabaseTest(256));
    EXPECT_THAT(agent->GetErrorText(), StartsWith(kPrefix42));
    EXPECT_GT(agent->GetErrorText().size(), std::string(kPrefix42).size());
    // The test loaded earlier must be gone after the failure, so that nobody goes on working with
    // records that no longer match the folder.
    EXPECT_EQ(agent->GetVehicleTest(), nullptr);
}

TEST_F(DataAgentFileTest, UdsChannelsByTheirSignalNames)
{
    const fs::path folder = Folder("uds");
    auto written = SmallTest("UDS");
    // Set before the file is written, so that the status reaches the agent through the load.
    written->GetInstrumentation(12)->SetDASTAT("NO");
    WriteEv5(folder / "v00042.ev5", written);
    // Type 21 makes the agent look for channels as UDS files; the default 5 of the helper reads
    // point files.
    auto agent = Agent(folder, 21);
    ASSERT_TRUE(agent->LoadDatabaseTest(256)) << agent->GetErrorText();
    auto test = agent->GetVehicleTest();
    // The names the plain file's channels get find the stored files.
    WriteUds(folder / test->GetInstrumentation(1)->GetSIGNALNAME(), *test, 1);
    yq::CNSignal head;
    ASSERT_TRUE(agent->ReadSignal(1, head)) << agent->GetErrorText();
    EXPECT_EQ(head.GetYData(), (std::vector<double>{10, 20, 30, 40, 50}));
    EXPECT_EQ(head.GetFileName(), "v00042_001aa0.uds");
    EXPECT_EQ(head.GetSignalLabel(), "HDCG");
    // A UDS channel reports "VEHICLE DB", whereas a point channel reports the agent's title,
    // "ASCII DATA".
    EXPECT_EQ(head.GetTestSource(), "VEHICLE DB");
    EXPECT_EQ(agent->GetPointCount(), 5u);

    yq::CNSignal kept;
    EXPECT_FALSE(agent->ReadSignal(12, kept));
    EXPECT_EQ(agent->GetErrorText(), "No UDS file - Curve Number: 012 Datstat: NO");
    // Only "NO" means no data: a record whose status is no in lower case is read.
    test->GetInstrumentation(12)->SetDASTAT("no");
    test->GetInstrumentation(12)->SetSIGNALNAME("v00042_012fn0.uds");
    // No such file exists, so the failure to open it is the proof that the status check was passed
    // and the name was used.
    EXPECT_FALSE(agent->ReadSignal(12, kept));
    EXPECT_THAT(agent->GetErrorText(), StartsWith("Failure to open file: "));
    EXPECT_THAT(agent->GetErrorText(), HasSubstr("v00042_012fn0.uds"));
    // An empty name gives the same message as status "NO", this time with the record's real
    // status, "AM".
    test->GetInstrumentation(7)->SetSIGNALNAME("");
    EXPECT_FALSE(agent->ReadSignal(7, kept));
    EXPECT_EQ(agent->GetErrorText(), "No UDS file - Curve Number: 007 Datstat: AM");

    // A name from the data with a folder part is never used as a path: the
    // channel folder's file of the curve number is read in its place.
    Folder("uds/sub");
    // Both decoys are valid files of curve 7. If a name with a folder part were followed, the
    // reads below would succeed instead of reporting that no file was found.
    WriteUds(folder / "sub" / "x.uds", *test, 7);
    WriteUds(m_dir.path / "outside.uds", *test, 7);
    const char* const unsafe[] = {"sub/x.uds", "old\\v00042_007aa0.uds", "../outside.uds", "..", "."};
    for (const char* name : unsafe) {
        SCOPED_TRACE(name);
        test->GetInstrumentation(7)->SetSIGNALNAME(name);
        EXPECT_FALSE(agent->ReadSignal(7, kept));
        EXPECT_EQ(agent->GetErrorText(), "A UDS file was not found for Curve Number: 7");
    }
    // The name matches the record's generated v00042_007fa0.uds in neither case nor ending, so
    // finding it shows that the search goes by curve number and ignores case.
    WriteUds(folder / "V00042_007FN0.UDS", *test, 7);
    for (const char* name : unsafe) {
        SCOPED_TRACE(name);
        test->GetInstrumentation(7)->SetSIGNALNAME(name);
        yq::CNSignal neck;
        ASSERT_TRUE(agent->ReadSignal(7, neck)) << agent->GetErrorText();
        EXPECT_EQ(neck.GetFileName(), "V00042_007FN0.UDS");
        EXPECT_EQ(neck.GetSignalLabel(), "NEKU");
        EXPECT_EQ(neck.GetYData().size(), 5u);
    }

    // A damaged file is named before what is wrong with it; one that holds
    // more points than a file may is refused by name before its samples are read.
    WriteUds(folder / "good.uds", *test, 7);
    const std::string good = platform::ReadFileText(folder / "good.uds");
    const std::size_t curve = good.find("CURVE HDR");
    // The offsets below count from this position; without the check a missing header would make
    // them meaningless.
    ASSERT_NE(curve, std::string::npos);
    std::string unknownBlock = good;
    // The next block starts 512 bytes after the curve header. Six characters replace six, so the
    // file keeps its size and the unknown block name is the one thing wrong with it.
    unknownBlock.replace(curve + 512, 6, "Z DATA");
    std::string tooLong = good;
    const std::uint32_t last = 4'000'000;
    // Writes the last point number over four header bytes, lowest byte first: 4,000,000 is
    // 0x003D0900, stored as 00 09 3D 00. Counted from first point -2, that makes 4,000,003 points,
    // just over the limit.
    for (int b = 0; b < 4; ++b)
        tooLong[curve + 282 + b] = static_cast<char>((last >> (8 * b)) & 0xFF);
    // Adds whole blocks, 32,001 x 512 = 16,384,512 bytes, so the file is not refused for its size
    // like the first case and the number of points decides.
    tooLong.resize(curve + 512 + 32'001 * 512);
    const std::pair<std::string, std::string> damaged[] = {
        {"UDS-1992", "Failure to parse the file: %s for reading.\nFile size not a multiple of 512 bytes."},
        {unknownBlock, "Failure to parse the file: %s for reading.\nUnknown Data Block"},
        {tooLong, "Failure to read file: %s holds more than 4000000 points."},
    };
    for (const auto& [bytes, message] : damaged) {
        SCOPED_TRACE(message);
        platform::WriteFileAtomic(folder / "damaged.uds", bytes);
        test->GetInstrumentation(7)->SetSIGNALNAME("damaged.uds");
        EXPECT_FALSE(agent->ReadSignal(7, kept));
        std::string expected = message;
        // The folder is known only at run time, so the full path is put in place of the marker
        // here.
        expected.replace(expected.find("%s"), 2, (folder / "damaged.uds").string());
        EXPECT_EQ(agent->GetErrorText(), expected);
        EXPECT_TRUE(kept.GetYData().empty());
    }
}

TEST_F(DataAgentFileTest, DrivePathsNameNothingOutsideTheDrivesFolder)
{
    // Drive Q is the folder q, with a test and its channels in q/test; beside q lies the folder outside.
    const fs::path q = Folder("q");
    const fs::path test = Folder("q/test");
    const fs::path outside = Folder("outside");
    const auto written = SmallTest("INSIDE");
    WriteEv5(test / "v00042.ev5", written);
    // Same file name as the test inside the drive but another title, so the title tells which of
    // the two was loaded.
    WriteEv5(outside / "v00042.ev5", SmallTest("OUTSIDE"));
    WriteUds(outside / "v00042_001aa0.uds", *written, 1);
    WriteUds(Folder("q/store") / "v00042_007fa0.uds", *written, 7);
    // The channel files of the test's SIGNALNAMEs: a link out of the drive and one to the drive's own file.
    fs::create_symlink(outside / "v00042_001aa0.uds", test / "v00042_001aa0.uds");
    // The target is relative and climbs out of q/test, but it ends in q/store, still below the
    // drive's folder. Curve 7 must therefore be readable, while the link for curve 1 must not be.
    fs::create_symlink("../store/v00042_007fa0.uds", test / "v00042_007fa0.uds");
    fs::create_symlink(outside, q / "linked");
    Folder("q/evlink");
    fs::create_symlink(outside / "v00042.ev5", q / "evlink" / "v00042.ev5");
    platform::CDriveMap drives;
    // Only Q is mapped, which makes Z an unknown drive in the first case below.
    drives.SetFolder('Q', q);

    // Folders that the drive map refuses name nothing, even where the working folder holds one of that name.
    const platform::test::CWorkingFolder working(Folder("work"));
    // Three reasons for refusal: a drive without a folder, a path that climbs above the drive's
    // folder, and a folder link that leads out of it.
    for (const std::string folder : {"Z:\\test", "Q:\\..\\outside", "Q:\\linked"}) {
        SCOPED_TRACE(folder);
        // Where a backslash is an ordinary character in file names, this creates a local folder
        // with exactly the refused name. An agent that fell back to treating the path as a local
        // one would find it and succeed.
        fs::create_directories(folder + "\\");
        yq::CDataAgentFile agent;
        agent.SetDriveMap(drives);
        EXPECT_FALSE(agent.SetInputFolder(folder, 5));
        EXPECT_EQ(agent.GetErrorText(), "Invalid Directory: " + folder + "\\");
        EXPECT_FALSE(agent.SetOutputFolder(folder, 21));
        EXPECT_FALSE(agent.SetIntrusionFolder(folder));
        EXPECT_EQ(agent.GetIntrusionLocator(), nullptr);
    }

    yq::CDataAgentFile agent;
    // The map must be set before the folders, because SetInputFolder already checks the path
    // against it.
    agent.SetDriveMap(drives);
    ASSERT_TRUE(agent.SetTestNumber(42));
    ASSERT_TRUE(agent.SetInputFolder("Q:\\evlink", 5));
    // A link out of the drive is no file of the folder's listing.
    EXPECT_FALSE(agent.LoadDatabaseTest(256));
    EXPECT_EQ(agent.GetErrorText(), std::string(kPrefix42) + "A file with the extension: ev5 was not found.");
    ASSERT_TRUE(agent.SetInputFolder("Q:\\test", 5));
    ASSERT_TRUE(agent.SetOutputFolder("Q:\\test", 21));
    ASSERT_TRUE(agent.LoadDatabaseTest(256)) << agent.GetErrorText();
    EXPECT_EQ(agent.GetVehicleTest()->GetTITLE(), "INSIDE");
    yq::CNSignal channel;
    EXPECT_FALSE(agent.ReadSignal(1, channel));
    // The message keeps the drive path as the user knows it and does not reveal the folder on disk
    // behind it.
    EXPECT_EQ(agent.GetErrorText(), "Failure to open file: Q:\\test\\v00042_001aa0.uds for reading.");
    EXPECT_TRUE(channel.GetYData().empty());
    ASSERT_TRUE(agent.ReadSignal(7, channel)) << agent.GetErrorText();
    EXPECT_EQ(channel.GetYData(), (std::vector<double>{10, 20, 30, 40, 50}));
}

TEST_F(DataAgentFileTest, MessagesNameTheFilesOfAFolderOfThisMachineInItsOwnForm)
{
    // A folder as the source selection gives it, ending in "/", and a test file too large to read.
    const fs::path folder = Folder("v00042");
    WriteEv5(folder / "v00042.ev5", SmallTest("LARGE"));
    // One byte over the limit. The size alone must stop the load, whatever the file holds.
    fs::resize_file(folder / "v00042.ev5", yq::CFile::kMaxTextBytes + 1);
    yq::CDataAgentFile agent;
    ASSERT_TRUE(agent.SetTestNumber(42));
    // The folder already ends in a separator; the expected message has a single one before the
    // file name, so none may be added.
    ASSERT_TRUE(agent.SetInputFolder(folder.string() + "/", 5));
    EXPECT_FALSE(agent.LoadDatabaseTest(256));
    EXPECT_EQ(agent.GetErrorText(), std::string(kPrefix42) + "Failure to read file: " + folder.string() +
                                        "/v00042.ev5 is larger than " + std::to_string(yq::CFile::kMaxTextBytes) +
                                        " bytes.");
    EXPECT_FALSE(agent.SetOutputFolder((folder / "none").string() + "/", 5));
    EXPECT_EQ(agent.GetErrorText(), "Invalid Directory: " + (folder / "none").string() + "/");
}

// A test, intrusion or point file that its reader cannot read is named as the user gave its folder, a drive path as
// it stands, before the reader's own text.
TEST_F(DataAgentFileTest, AFileItsReaderRefusesIsNamedBeforeTheReadersText)
{
    const fs::path e = Folder("e");
    platform::CDriveMap drives;
    drives.SetFolder('E', e);
    // The smallest test line a plain file accepts: 19 pipes around 20 empty fields. The Extension
    // format wants 31, which is why the same text serves as a bad file in one case below.
    const std::string good = "# Source: EV5\n----- EV5 -----\n----- TEST -----\n" + std::string(19, '|') + "\n";
    // The message of the load, the warning of the intrusions, or the message of the read of channel 1.
    enum class ETold { Load, Warning, Channel };
    const struct {
        const char* name;
        int testType;
        const char* file;
        std::string text;
        ETold told;
        std::string message;
    } cases[] = {
        {"empty test file", 5, "v00042.ev5", "", ETold::Load, "Source is empty"},
        {"no test section", 5, "v00042.ev5", "# Source: EV5\n----- EV5 -----\n----- END -----\n", ETold::Load,
         "The EV5 file has an invalid TEST section."},
        {"test line pipes", 5, "v00042.ev5", "----- TEST -----\n1|2\n", ETold::Load, "Test pipe count is 1 and not 19."},
        {"plain test line in an extension file", yq::CDataAgentFile::kEv5ExtensionType, "V00042.E5X", good,
         ETold::Load, "Test pipe count is 19 and not 31."},
        {"bad intrusion line", 5, "v00042.ip5", "----- INTRUSION -----\n1|2\n", ETold::Warning,
         "Intrusion pipe count is 1 and not 9 or 10."},
        {"empty point file", 5, "v00042.001", "", ETold::Channel, "No Information."},
        {"point file of blank lines", 5, "v00042.001", "\n  \n\t\n", ETold::Channel, "No Information."},
    };
    for (const bool onDrive : {false, true}) {
        const fs::path local = Folder(onDrive ? "e/evdata/V00042" : "local/v00042");
        const std::string folder = onDrive ? "E:\\evdata\\V00042" : local.string();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (onDrive ? " on a drive" : " in a folder"));
            // Clears the files of the case before. A bad intrusion or point file left behind would
            // otherwise be met by the next one.
            fs::remove_all(local);
            fs::create_directories(local);
            Text(local / "v00042.ev5", good);
            // An intrusion folder is set below, and a load fails when that folder has no ip5 file,
            // so an empty section is supplied. The case's own file is written last and may replace
            // either good file.
            Text(local / "v00042.ip5", "----- INTRUSION -----\n");
            Text(local / c.file, c.text);
            const std::string shown = onDrive ? folder + "\\" + c.file : (local / c.file).string();
            yq::CDataAgentFile agent;
            agent.SetDriveMap(drives);
            ASSERT_TRUE(agent.SetTestNumber(42));
            ASSERT_TRUE(agent.SetInputFolder(folder, c.testType));
            ASSERT_TRUE(agent.SetOutputFolder(folder, 5));
            ASSERT_TRUE(agent.SetIntrusionFolder(folder));
            // Only the test file can fail the load here. Bad intrusions become a warning, and a
            // bad point file is not noticed until its channel is read.
            EXPECT_EQ(agent.LoadDatabaseTest(256), c.told != ETold::Load) << agent.GetErrorText();
            const std::string parsed = "Failure to parse the file: " + shown + " for reading.\n" + c.message;
            yq::CNSignal channel;
            if (c.told == ETold::Load) {
                EXPECT_EQ(agent.GetErrorText(), kPrefix42 + parsed);
            } else if (c.told == ETold::Warning) {
                EXPECT_EQ(agent.GetWarningText(), parsed);
            } else {
                EXPECT_FALSE(agent.ReadSignal(1, channel));
                // For a point file without points the order is reversed: the reader's text comes
                // first and the path follows.
                EXPECT_EQ(agent.GetErrorText(), c.message + "\nThe channel file holds no points: " + shown);
            }
        }
    }
}

TEST_F(DataAgentFileTest, TheTestFileOfTheAskedTestAndANewAggregateForEachLoad)
{
    const fs::path folder = Folder("two");
    WriteEv5(folder / "v00042.ev5", SmallTest("FORTY-TWO"));
    WriteEv5(folder / "V00043.EV5", SmallTest("FORTY-THREE"));
    WriteEv5<yq::CEV5VehExt>(folder / "v00042.e5x", SmallTest("EXTENDED"));
    auto agent = Agent(folder);
    ASSERT_TRUE(agent->LoadDatabaseTest(256)) << agent->GetErrorText();
    // Keeps the first aggregate alive, to show later that another load leaves it unchanged.
    const auto first = agent->GetVehicleTest();
    EXPECT_EQ(first->GetTITLE(), "FORTY-TWO");
    EXPECT_EQ(first->GetTestNumber(), 42);

    // Crash-avoidance code: the vehicle test, read into a new aggregate; the one handed out before stays.
    ASSERT_TRUE(agent->SetTestNumber(43));
    ASSERT_TRUE(agent->LoadDatabaseTest(65536)) << agent->GetErrorText();
    EXPECT_NE(agent->GetVehicleTest(), first);
    EXPECT_EQ(agent->GetVehicleTest()->GetTITLE(), "FORTY-THREE");
    // Three channels and not six: nothing from the first load is carried into the second.
    EXPECT_EQ(agent->GetVehicleTest()->GetInstrumentationList().size(), 3u);
    EXPECT_EQ(first->GetTITLE(), "FORTY-TWO");
    // The load was asked with 65536, yet the agent reports 256, the code of the vehicle database.
    EXPECT_EQ(agent->GetDatabase().GetDatabase(), 256);

    ASSERT_TRUE(agent->SetTestNumber(44));
    EXPECT_FALSE(agent->LoadDatabaseTest(256));
    // The folder does hold ev5 files, so the message speaks of the missing number, unlike the one
    // for a folder with no file of that extension.
    EXPECT_EQ(agent->GetErrorText(), "Failure to load test number: 44\n"
                                     "The folder holds no file with the extension: ev5 for test number: 44.");
    EXPECT_EQ(agent->GetVehicleTest(), nullptr);

    // The Extension file keeps the names it gives.
    ASSERT_TRUE(agent->SetTestNumber(42));
    ASSERT_TRUE(agent->SetInputFolder(folder.string(), 24));
    ASSERT_TRUE(agent->LoadDatabaseTest(256)) << agent->GetErrorText();
    EXPECT_EQ(agent->GetVehicleTest()->GetTITLE(), "EXTENDED");
    // SmallTest sets no signal names, and for this type the load does not make them up as it does
    // for a plain file.
    EXPECT_EQ(agent->GetVehicleTest()->GetInstrumentation(1)->GetSIGNALNAME(), "");

    // A caller's aggregate of another database asks for that database's test.
    yq::CBioTest bio;
    // LoadTest takes the database from the type of the aggregate passed in. The folder holds no
    // test of that kind, so the vehicle test loaded before must not be handed out.
    EXPECT_FALSE(agent->LoadTest(bio));
    EXPECT_THAT(agent->GetErrorText(), StartsWith(kPrefix42));
    EXPECT_EQ(agent->GetBioTest(), nullptr);
}

TEST_F(DataAgentFileTest, WithoutANumberTheTestIsTheOneItsFileOrFolderIsNamedFor)
{
    // The number on each record and the agent's: from the file name, else the folder's, else the
    // Extension test line; a plain file named for no test in a folder named for none has none.
    const struct {
        const char* folder;
        const char* file;
        int type;
        int number;
    } cases[] = {
        {"tests", "V00042.EV5", 5, 42},     {"v00043", "copy.ev5", 5, 43},
        {"v00054", "v00044.ev5", 5, 44},    {"b00045", "copy.ev5", 5, 0},
        {"v00046", "b00047.ev5", 5, 46},    {"plain", "copy.ev5", 5, 0},
        {"extension", "copy.e5x", 24, 48},  {"v00049", "v00050.e5x", 24, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + "/" + c.file);
        const fs::path folder = Folder(std::string("named/") + c.folder);
        auto test = SmallTest(c.file);
        // No file or folder is named for 48, so a result of 48 can only have come from the test
        // line. Plain files are written from the same records, yet plain/copy.ev5 must give 0.
        test->SetTestNumber(48);
        if (c.type == 24)
            WriteEv5<yq::CEV5VehExt>(folder / c.file, test);
        else
            WriteEv5(folder / c.file, test);
        yq::CDataAgentFile agent;
        ASSERT_TRUE(agent.SetInputFolder(folder.string(), c.type));
        ASSERT_TRUE(agent.SetOutputFolder(folder.string(), 5));
        ASSERT_TRUE(agent.LoadDatabaseTest(256)) << agent.GetErrorText();
        const auto loaded = agent.GetVehicleTest();
        EXPECT_EQ(agent.GetTestNumber().GetTestNumber(), c.number);
        EXPECT_EQ(loaded->GetTestNumber(), c.number);
        for (const auto& channel : loaded->GetInstrumentationList())
            EXPECT_EQ(channel->GetTestNumber(), c.number);
        EXPECT_EQ(loaded->GetVehicles().front()->GetTestNumber(), c.number);
        // Extension files are left out because their names are not generated. Without a number the
        // plain name is built from 0: v00000_007fa0.uds.
        if (c.type == 5) {
            YQ_STRING_RESTRICT_BEGIN
            EXPECT_EQ(loaded->GetInstrumentation(7)->GetSIGNALNAME(),
                      "v" + yq::ZeroPadded(c.number, 5) + "_007fa0.uds");
            YQ_STRING_RESTRICT_END
        }
    }

    // The number found stays the agent's until its next load, which finds its own test; a failed load has none.
    yq::CDataAgentFile agent;
    ASSERT_TRUE(agent.SetInputFolder((m_dir.path / "named/tests").string(), 5));
    ASSERT_TRUE(agent.LoadDatabaseTest(256)) << agent.GetErrorText();
    ASSERT_TRUE(agent.SetInputFolder((m_dir.path / "named/v00043").string(), 5));
    ASSERT_TRUE(agent.LoadDatabaseTest(256)) << agent.GetErrorText();
    // The 42 found by the load before must not act like a number that was asked for; otherwise
    // this load would keep 42.
    EXPECT_EQ(agent.GetTestNumber().GetTestNumber(), 43);
    const fs::path two = Folder("named/two");
    WriteEv5(two / "v00051.ev5", SmallTest("A"));
    WriteEv5(two / "v00052.ev5", SmallTest("B"));
    ASSERT_TRUE(agent.SetInputFolder(two.string(), 5));
    EXPECT_FALSE(agent.LoadDatabaseTest(256));
    // There is no prefix, because no number was asked and none could be chosen. The 43 of the
    // previous load must not appear either.
    EXPECT_EQ(agent.GetErrorText(), "The folder holds several files with the extension: ev5 and no test number "
                                    "chooses one.");
    EXPECT_EQ(agent.GetTestNumber().GetTestNumber(), 0);
    const fs::path noIp5 = Folder("named/v00053");
    WriteEv5(noIp5 / "v00053.ev5", SmallTest("NO IP5"));
    ASSERT_TRUE(agent.SetInputFolder(noIp5.string(), 5));
    ASSERT_TRUE(agent.SetIntrusionFolder(noIp5.string()));
    EXPECT_FALSE(agent.LoadDatabaseTest(256));
    // The number 53 had been found from the names by the time the ip5 file was missed, so the
    // message states it, although the agent drops it again afterwards.
    EXPECT_EQ(agent.GetErrorText(), "Failure to load test number: 53\nA file with the extension: ip5 was not found.");
    EXPECT_EQ(agent.GetTestNumber().GetTestNumber(), 0);

    // A number asked stays asked, also against the names.
    yq::CDataAgentFile asked;
    ASSERT_TRUE(asked.SetTestNumber(52));
    ASSERT_TRUE(asked.SetInputFolder(two.string(), 5));
    ASSERT_TRUE(asked.LoadDatabaseTest(256)) << asked.GetErrorText();
    EXPECT_EQ(asked.GetVehicleTest()->GetTITLE(), "B");
    ASSERT_TRUE(asked.SetInputFolder((m_dir.path / "named/v00043").string(), 5));
    ASSERT_TRUE(asked.LoadDatabaseTest(256)) << asked.GetErrorText();
    // The folder is named for 43, but the records take the number that was asked.
    EXPECT_EQ(asked.GetVehicleTest()->GetTestNumber(), 52);
    EXPECT_EQ(asked.GetTestNumber().GetTestNumber(), 52);
}

TEST_F(DataAgentFileTest, IntrusionsWarnWhenUnreadableAndFailWhenMissing)
{
    const fs::path folder = Folder("ip5");
    WriteEv5(folder / "v00042.ev5", SmallTest("IP5"));
    Text(folder / "v00042.ip5", "# Source: Intrusion Data\n----- INTRUSION -----\n"
                                "1|1|LTP|2140|-420|310|2044|-408|310|R1\n1|2|RTP|2145|-180|300|2081|-175|300|R1\n"
                                "----- END -----\n");
    auto agent = Agent(folder);
    ASSERT_TRUE(agent->SetIntrusionFolder(folder.string()));
    ASSERT_TRUE(agent->LoadDatabaseTest(256)) << agent->GetErrorText();
    EXPECT_EQ(agent->GetWarningText(), "");
    ASSERT_EQ(agent->GetVehicleTest()->GetIntrusions().size(), 2u);
    EXPECT_EQ(agent->GetVehicleTest()->GetIntrusions()[1]->GetIPLOC(), "RTP");

    // The fourth field of the only row is not a number. The load still succeeds, and neither this
    // row nor the two intrusions of the load before may show up in the new test.
    Text(folder / "v00042.ip5", "----- INTRUSION -----\n1|1|LTP|x|-420|310|2044|-408|310|R1\n");
    ASSERT_TRUE(agent->LoadDatabaseTest(256)) << agent->GetErrorText();
    EXPECT_EQ(agent->GetWarningText(), "Failure to parse the file: " + (folder / "v00042.ip5").string() +
                                           " for reading.\nFailure to convert the value: x");
    EXPECT_TRUE(agent->GetVehicleTest()->GetIntrusions().empty());
    EXPECT_EQ(agent->GetErrorText(), "");

    fs::remove(folder / "v00042.ip5");
    EXPECT_FALSE(agent->LoadDatabaseTest(256));
    EXPECT_EQ(agent->GetErrorText(), std::string(kPrefix42) + "A file with the extension: ip5 was not found.");
    // The warning of the previous load is cleared even though this load fails.
    EXPECT_EQ(agent->GetWarningText(), "");

    // The intrusion folder counts as the channel folder given, though the channel locator has none.
    yq::CDataAgentFile alone;
    ASSERT_TRUE(alone.SetIntrusionFolder(folder.string()));
    ASSERT_TRUE(alone.SetInputFolder(folder.string(), 5));
    ASSERT_TRUE(alone.SetTestNumber(42));
    // Enough to satisfy the search for an ip5 file: it is found and holds no intrusions, so the
    // load can succeed and the missing channel folder is met only in ReadSignal.
    Text(folder / "v00042.ip5", "----- END -----\n");
    ASSERT_TRUE(alone.LoadDatabaseTest(256)) << alone.GetErrorText();
    yq::CNSignal signal;
    EXPECT_FALSE(alone.ReadSignal(1, signal));
    EXPECT_EQ(alone.GetErrorText(), "Empty path");
}

} // namespace
