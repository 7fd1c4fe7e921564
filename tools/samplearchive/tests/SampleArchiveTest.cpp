// The sample archive: the same bytes on every run, and its tests and channels as the file data agent loads them.
#include "tools/samplearchive/SampleArchive.h"

#include "criteria/compute/ChestAccCriteria.h"
#include "criteria/compute/HicCriteria.h"
#include "criteria/compute/Nij.h"
#include "criteria/compute/RibDeflection.h"
#include "platform/base/DriveMap.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using yq::tools::SSampleChannel;
using yq::tools::SSampleTest;

// Every file below root, by its path relative to root, with its bytes.
std::map<std::string, std::vector<std::uint8_t>> Contents(const fs::path& root)
{
    // Keys are relative paths, so the contents of two different roots can compare equal. One == on
    // two such maps then finds a missing file, an extra file and a changed byte alike.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = platform::ReadFileBytes(entry.path());
    return files;
}

// The archive is written once for the suite and shared by its tests, which read it through agents
// of their own. A test that needs to write does so beside the archive folder, not in it, so the
// order in which the tests run does not matter.
class SampleArchiveTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder must exist first, as the next line writes the archive below it. Both statics
        // are plain pointers that live exactly from here to TearDownTestSuite.
        s_dir = new platform::test::STempDir;
        s_tests = new std::vector<SSampleTest>(yq::tools::WriteSampleArchive(s_dir->path / "archive"));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    // An agent on the test's folders: the test file of the type, channels of the channel type.
    static std::unique_ptr<yq::CDataAgentFile> Agent(const SSampleTest& test, int testType, int channelType)
    {
        auto agent = std::make_unique<yq::CDataAgentFile>();
        // The setters are checked with EXPECT and not ASSERT, because a fatal gtest assertion can
        // only be used in a function that returns void. After a failure here the agent is still
        // returned, and the caller's own ASSERT on the load stops the test.
        EXPECT_TRUE(agent->SetInputFolder(test.evdataFolder.string(), testType));
        // Channel type 21 takes the UDS files from their own folder. Any other type, such as 5 for
        // point files, looks in the folder of the test file itself.
        EXPECT_TRUE(agent->SetOutputFolder((channelType == 21 ? test.udsFolder : test.evdataFolder).string(),
                                           channelType));
        EXPECT_TRUE(agent->SetTestNumber(test.testNumber));
        return agent;
    }

    // May only be called while the suite is set up: before and after that the pointer does not
    // lead to a vector.
    static const std::vector<SSampleTest>& Tests() { return *s_tests; }

    static platform::test::STempDir* s_dir;
    static std::vector<SSampleTest>* s_tests;
};

platform::test::STempDir* SampleArchiveTest::s_dir = nullptr;
std::vector<SSampleTest>* SampleArchiveTest::s_tests = nullptr;

TEST_F(SampleArchiveTest, EveryRunWritesTheSameBytes)
{
    // The second run goes beside the first and not below it, otherwise Contents of the first would
    // pick up the files of the second as well.
    const fs::path again = s_dir->path / "again";
    yq::tools::WriteSampleArchive(again);
    const auto first = Contents(s_dir->path / "archive");
    const auto second = Contents(again);
    EXPECT_EQ(first.size(), second.size());
    // Compared inside EXPECT_TRUE so that a difference does not make gtest print the bytes of
    // whole files. The size check above still tells whether files are missing or only differ.
    EXPECT_TRUE(first == second);
    // Two equal runs could both be empty or both use wrong names, so two full paths are pinned
    // down as well: the test file of test 101, and the UDS file of its channel 1.
    EXPECT_EQ(first.count("evdata/vehdb/v00000/v00100/v00101/v00101.ev5"), 1u);
    EXPECT_EQ(first.count("uds/vehdb/v00000/v00100/v00101/v00101_001aa0.uds"), 1u);
}

// The records and every channel (from its UDS file) of a loaded test against what the tool wrote.
template <class Test>
void ExpectAsWritten(const SSampleTest& written, const Test& loaded, yq::CDataAgentFile& agent)
{
    // The cast is unchecked: the type comes from the loaded test, so a caller must pass one of the
    // same kind as the written records. The switch on the database in
    // TestsAndChannelsLoadAsWritten sees to that.
    const auto& records = static_cast<const Test&>(*written.records);
    EXPECT_EQ(loaded.GetTITLE(), records.GetTITLE());
    EXPECT_EQ(loaded.GetTSTREF(), records.GetTSTREF());
    // Fatal, because the loop looks up records by curve number and dereferences the result without
    // a null check. It leaves only this helper, and the calling test goes on.
    ASSERT_EQ(loaded.GetInstrumentationList().size(), written.channels.size());
    for (const SSampleChannel& channel : written.channels) {
        SCOPED_TRACE(channel.curveNumber);
        const yq::CInstrumentation& want = *records.GetInstrumentation(channel.curveNumber);
        const yq::CInstrumentation& got = *loaded.GetInstrumentation(channel.curveNumber);
        EXPECT_EQ(got.GetSENATT(), want.GetSENATT());
        EXPECT_EQ(got.GetSENTYP(), want.GetSENTYP());
        EXPECT_EQ(got.GetAXIS(), want.GetAXIS());
        EXPECT_EQ(got.GetYUNITS(), want.GetYUNITS());
        EXPECT_EQ(got.GetDASTAT(), want.GetDASTAT());
        EXPECT_EQ(got.GetCHSTAT(), want.GetCHSTAT());
        EXPECT_EQ(got.GetNFP(), want.GetNFP());
        EXPECT_EQ(got.GetNLP(), want.GetNLP());
        EXPECT_EQ(got.GetDELT(), want.GetDELT());
        // The agent names the plain file's channels as the tool named their files.
        EXPECT_EQ(got.GetSIGNALNAME(), channel.udsFile);

        yq::CNSignal signal;
        ASSERT_TRUE(agent.ReadSignal(channel.curveNumber, signal)) << agent.GetErrorText();
        // The samples must match exactly, with no tolerance, so what the tool reports in y has to
        // be what a reader gets back from the file. The times are compared more loosely, by count
        // and by both ends, and front() and back() need a channel of at least one sample.
        EXPECT_EQ(signal.GetYData(), channel.y);
        ASSERT_EQ(signal.GetXData().size(), channel.x.size());
        EXPECT_NEAR(signal.GetXData().front(), channel.x.front(), 1e-9);
        EXPECT_NEAR(signal.GetXData().back(), channel.x.back(), 1e-7);
        EXPECT_EQ(signal.GetTestNumber(), written.testNumber);
        // The signal header carries the descriptions, not the codes: units and attachment are
        // compared with the getters ending in D, which give texts such as HEAD CG. The axis is
        // compared as its code.
        EXPECT_EQ(signal.GetYUnits(), want.GetYUNITSD());
        EXPECT_EQ(signal.GetXUnits(), "SECONDS");
        EXPECT_EQ(signal.GetXType(), "TIME");
        EXPECT_EQ(signal.GetSensorAttachment(), want.GetSENATTD());
        EXPECT_EQ(signal.GetAxis(), want.GetAXIS());
        EXPECT_EQ(signal.GetFilterClass(), 1001);
    }
}

TEST_F(SampleArchiveTest, TestsAndChannelsLoadAsWritten)
{
    // Fatal, as other tests pick the frontal and the side-impact test by their place in this list.
    ASSERT_EQ(Tests().size(), 5u);
    for (const SSampleTest& written : Tests()) {
        SCOPED_TRACE(written.testNumber);
        // A new agent for each test, so folders, warnings and records of one test cannot show up
        // in the checks of the next.
        auto agent = Agent(written, 5, 21);
        ASSERT_TRUE(agent->SetIntrusionFolder(written.evdataFolder.string()));
        // Only vehicle tests read intrusions: the other folders hold no IP5 file.
        ASSERT_TRUE(agent->LoadDatabaseTest(written.database)) << agent->GetErrorText();
        // The intrusion folder is set for every test, so this also requires that a test without an
        // IP5 file loads without a warning about it.
        EXPECT_EQ(agent->GetWarningText(), "");
        // The database decides both which getter holds the loaded test and which type the written
        // records are cast to, so the two must agree in each case.
        switch (written.database) {
        case yq::CDatabase::kBiomechanics:
            ExpectAsWritten(written, *agent->GetBioTest(), *agent);
            EXPECT_EQ(agent->GetBioTest()->GetDummyOccupant()->GetDUMSIZ(), "50");
            break;
        case yq::CDatabase::kComponent:
            ExpectAsWritten(written, *agent->GetComTest(), *agent);
            EXPECT_EQ(agent->GetComTest()->GetComponent(1, 1)->GetCMPNT(), "IP");
            break;
        // Everything that is neither biomechanics nor component is taken as a vehicle test, and
        // its records are cast to CVehicleTest without a check.
        default: {
            const auto loaded = agent->GetVehicleTest();
            const auto& records = static_cast<const yq::CVehicleTest&>(*written.records);
            ExpectAsWritten(written, *loaded, *agent);
            EXPECT_EQ(loaded->GetIMPANG(), records.GetIMPANG());
            EXPECT_EQ(loaded->GetIntrusions().size(), records.GetIntrusions().size());
            // Fatal, because the loop below uses one index for both lists. Occupants are thus
            // compared by position, and their order has to survive the round trip too.
            ASSERT_EQ(loaded->GetOccupants().size(), records.GetOccupants().size());
            for (std::size_t i = 0; i < records.GetOccupants().size(); ++i) {
                EXPECT_EQ(loaded->GetOccupants()[i]->GetLocation(), records.GetOccupants()[i]->GetLocation());
                EXPECT_EQ(loaded->GetOccupants()[i]->GetOCCTYP(), records.GetOccupants()[i]->GetOCCTYP());
                EXPECT_EQ(loaded->GetOccupants()[i]->GetDUMSIZ(), records.GetOccupants()[i]->GetDUMSIZ());
            }
            // Each dummy's channels carry its type in their headers.
            for (const auto& record : records.GetInstrumentationList()) {
                yq::CNSignal signal;
                ASSERT_TRUE(agent->ReadSignal(record->GetCURNO(), signal));
                // A sensor location of NA means the channel belongs to no occupant, and its header
                // must then name no occupant type. Any other location must be that of an occupant
                // in the records, since the lookup is dereferenced directly.
                const std::string occupant =
                    record->GetSENLOC() == "NA" ? "" : records.GetOccupant(1, record->GetSENLOC())->GetOCCTYP();
                EXPECT_EQ(signal.GetOccupantType1(), occupant) << record->GetCURNO();
            }
        }
        }
    }
}

// Reaches the same samples of the first test in three further ways: from point files, through a
// test file of type 24, and over a mapped drive letter. Each way has its own agent, as the folders
// and file types are part of the agent's state.
TEST_F(SampleArchiveTest, PointFilesExtensionFilesAndTheArchiveDrive)
{
    const SSampleTest& written = Tests().front();
    auto points = Agent(written, 5, 5);
    ASSERT_TRUE(points->LoadDatabaseTest(written.database)) << points->GetErrorText();
    // The first channel, one in between and the last. Curve numbers count from 1 and the vector
    // from 0, so curve 16 is channels[15]; the test needs at least 16 channels.
    for (const int curve : {1, 16, static_cast<int>(written.channels.size())}) {
        SCOPED_TRACE(curve);
        const SSampleChannel& channel = written.channels[static_cast<std::size_t>(curve - 1)];
        yq::CNSignal signal;
        ASSERT_TRUE(points->ReadSignal(curve, signal)) << points->GetErrorText();
        EXPECT_EQ(signal.GetFileName(), channel.pointFile);
        EXPECT_EQ(signal.GetYData(), channel.y);
        // The channel's times are those of its record, as its UDS file has them.
        EXPECT_EQ(signal.GetXData(), channel.x);
        EXPECT_EQ(signal.GetTestSource(), "ASCII DATA");
    }

    auto extension = Agent(written, 24, 21);
    ASSERT_TRUE(extension->LoadDatabaseTest(written.database)) << extension->GetErrorText();
    EXPECT_EQ(extension->GetVehicleTest()->GetInstrumentation(3)->GetSIGNALNAME(), written.channels[2].udsFile);
    EXPECT_EQ(extension->GetVehicleTest()->GetInstrumentation(3)->GetSENATTD(), "HEAD CG");
    yq::CNSignal signal;
    ASSERT_TRUE(extension->ReadSignal(3, signal)) << extension->GetErrorText();
    EXPECT_EQ(signal.GetYData(), written.channels[2].y);

    // Without a channel folder the UDS files are found on the archive drive.
    yq::CDataAgentFile archive;
    platform::CDriveMap drives;
    drives.SetFolder('Q', s_dir->path / "archive");
    archive.SetDriveMap(drives);
    ASSERT_TRUE(archive.SetInputFolder(written.evdataFolder.string(), 5));
    ASSERT_TRUE(archive.SetTestNumber(written.testNumber));
    ASSERT_TRUE(archive.LoadDatabaseTest(written.database)) << archive.GetErrorText();
    // Reads into the signal that still holds curve 3 from the extension agent; the check against
    // channels[4] shows that the samples were replaced.
    ASSERT_TRUE(archive.ReadSignal(5, signal)) << archive.GetErrorText();
    EXPECT_EQ(signal.GetYData(), written.channels[4].y);
    // The signal reports the drive path with its letter and backslashes, not the folder that the
    // letter is mapped to.
    EXPECT_EQ(signal.GetPath(), "Q:\\uds\\vehdb\\v00000\\v00100\\v00101\\");
}

// The frontal driver's head and neck and the side-impact driver's ribs are taken by the criteria as they are.
TEST_F(SampleArchiveTest, CriteriaTakeTheChannelsAsTheyAre)
{
    // The driver's channel of an attachment, sensor type, axis letter and units in a vehicle test.
    const auto find = [](const SSampleTest& written, const char* senatt, const char* sentyp, char axis,
                         const char* units) {
        // Each call loads the test anew and returns the signal by value, so nothing depends on the
        // agent after the return. EXPECT is used because the lambda returns a value.
        auto agent = Agent(written, 5, 21);
        EXPECT_TRUE(agent->LoadDatabaseTest(written.database)) << agent->GetErrorText();
        // The first record that fits wins. Only the first letter of the axis is compared, so 'Y'
        // also accepts a code such as YL. Location 01 is the driver.
        for (const auto& record : agent->GetVehicleTest()->GetInstrumentationList())
            if (record->GetSENLOC() == "01" && record->GetSENATT() == senatt && record->GetSENTYP() == sentyp &&
                record->GetAXIS()[0] == axis && record->GetYUNITS() == units) {
                yq::CNSignal signal;
                EXPECT_TRUE(agent->ReadSignal(record->GetCURNO(), signal)) << agent->GetErrorText();
                return signal;
            }
        // A missing channel is recorded as a failure naming what was sought, and the caller goes
        // on with an empty signal.
        ADD_FAILURE() << senatt << " " << axis << " " << units;
        return yq::CNSignal();
    };
    const SSampleTest& frontal = Tests()[0];
    yq::CNSignal x = find(frontal, "HDCG", "AC", 'X', "G'S");
    yq::CNSignal y = find(frontal, "HDCG", "AC", 'Y', "G'S");
    yq::CNSignal z = find(frontal, "HDCG", "AC", 'Z', "G'S");
    YqHicCriteria hic;
    hic.Reset();
    ASSERT_TRUE(hic.ComputeHic15(x, y, z)) << testing::PrintToString(hic.GetMessages());
    // Success alone is not enough here: the criteria must also have had nothing to remark about
    // the channels.
    EXPECT_THAT(hic.GetMessages(), testing::IsEmpty());
    // Wide limits instead of one value, so that they check for a plausible crash and not for the
    // exact shape of the curves. T1 and T2 are in ms: the 15 ms window has to lie between 50 and
    // 110 ms.
    EXPECT_GT(hic.GetResult(), 150.0);
    EXPECT_LT(hic.GetResult(), 700.0);
    EXPECT_GT(hic.GetT1(), 50.0);
    EXPECT_LT(hic.GetT2(), 110.0);

    // All three neck channels have the sensor type LC, so the axis and the units tell them apart:
    // forces along X and Z in NWT, the moment about Y in NWM.
    yq::CNSignal shear = find(frontal, "NEKU", "LC", 'X', "NWT");
    yq::CNSignal moment = find(frontal, "NEKU", "LC", 'Y', "NWM");
    yq::CNSignal axial = find(frontal, "NEKU", "LC", 'Z', "NWT");
    YqNij nij;
    nij.Reset();
    ASSERT_TRUE(nij.Compute(shear, moment, axial)) << testing::PrintToString(nij.GetMessages());
    EXPECT_GT(nij.GetResult(), 0.2);
    EXPECT_LT(nij.GetResult(), 1.0);

    const SSampleTest& side = Tests()[1];
    // The three rib deflections differ only in the attachment code, and they are passed in the
    // order upper, middle, lower. The result is expected between 20 and 42 mm.
    yq::CNSignal upper = find(side, "RBLU", "DS", 'Y', "MM");
    yq::CNSignal middle = find(side, "RBLM", "DS", 'Y', "MM");
    yq::CNSignal lower = find(side, "RBLL", "DS", 'Y', "MM");
    YqRibDeflection ribs;
    ribs.Reset();
    ASSERT_TRUE(ribs.Compute(upper, middle, lower)) << testing::PrintToString(ribs.GetMessages());
    EXPECT_THAT(ribs.GetMessages(), testing::IsEmpty());
    EXPECT_GT(ribs.GetResult(), 20.0);
    EXPECT_LT(ribs.GetResult(), 42.0);
}

// Each vehicle occupant carries the HIC (36 ms) and the chest 3 ms clip that
// the criteria give on its own channels as a reader of the archive gets them;
// one without the three head or chest accelerometers keeps 0 there.
TEST_F(SampleArchiveTest, OccupantsCarryTheCriteriaOfTheirOwnChannels)
{
    struct SExpected {
        // An index into Tests(), not a test number. The two flags say whether the occupant has all
        // three accelerometers at the head and at the chest.
        std::size_t test;
        const char* occloc;
        bool head, chest;
    };
    // The rows cover both branches: occupant 04 of the first test has neither set and must keep
    // zeros, while the occupants of the second and third tests listed here have a head set only.
    const SExpected cases[] = {{0, "01", true, true}, {0, "03", true, true}, {0, "04", false, false},
                               {1, "01", true, false}, {1, "04", true, false}, {2, "03", true, false}};
    for (const SExpected& c : cases) {
        const SSampleTest& written = Tests()[c.test];
        SCOPED_TRACE(std::to_string(written.testNumber) + " " + c.occloc);
        auto agent = Agent(written, 5, 21);
        ASSERT_TRUE(agent->LoadDatabaseTest(written.database)) << agent->GetErrorText();
        const auto test = agent->GetVehicleTest();
        std::shared_ptr<yq::veh::COccupant> occupant;
        for (const auto& o : test->GetOccupants())
            if (o->GetOCCLOC() == c.occloc)
                occupant = o;
        // Stays null when no occupant sits at the location, and everything below dereferences it.
        ASSERT_TRUE(occupant);
        // The three accelerometers of an attachment of this occupant, X, Y and Z.
        const auto read = [&](const char* senatt) {
            std::vector<yq::CNSignal> axes(3);
            int found = 0;
            for (const auto& record : test->GetInstrumentationList())
                if (record->GetSENLOC() == c.occloc && record->GetSENATT() == senatt && record->GetSENTYP() == "AC") {
                    // The axis letter gives the index: X is 0, Y is 1 and Z is 2. An acceleration
                    // channel at this attachment must therefore have an axis that begins with one
                    // of these three.
                    EXPECT_TRUE(agent->ReadSignal(record->GetCURNO(), axes[record->GetAXIS()[0] - 'X']));
                    ++found;
                }
            // All or nothing: with fewer than three channels an empty vector is returned, so
            // callers need only test empty() before they index it.
            return found == 3 ? axes : std::vector<yq::CNSignal>{};
        };
        std::vector<yq::CNSignal> head = read("HDCG");
        // Fatal in both directions: a missing set would make head[0] invalid, and an unexpected
        // one would mean the table no longer fits the archive.
        ASSERT_EQ(head.empty(), !c.head);
        if (c.head) {
            // The occupant's channels carry its HIC in their headers too (filtering clears it).
            EXPECT_EQ(head[0].GetHIC(), occupant->GetHIC());
            YqHicCriteria hic;
            hic.Reset();
            ASSERT_TRUE(hic.ComputeHic36(head[0], head[1], head[2]));
            // The record holds the rounded HIC, so the fresh result goes through the same Round
            // before the comparison. The window times are compared to within 0.001 ms instead.
            EXPECT_EQ(occupant->GetHIC(), yq::CNSignal::Round(hic.GetResult()));
            EXPECT_GT(occupant->GetHIC(), 50);
            EXPECT_NEAR(occupant->GetT1(), hic.GetT1(), 0.001);
            EXPECT_NEAR(occupant->GetT2(), hic.GetT2(), 0.001);
            // The window may be at most 36 ms long; the tiny allowance is for rounding in the
            // subtraction.
            EXPECT_LE(occupant->GetT2() - occupant->GetT1(), 36.0 + 1e-9);
        } else {
            EXPECT_EQ(occupant->GetHIC(), 0);
        }
        std::vector<yq::CNSignal> chest = read("CHST");
        ASSERT_EQ(chest.empty(), !c.chest);
        if (c.chest) {
            YqChestAccCriteria clip;
            clip.Reset();
            ASSERT_TRUE(clip.Compute(chest[0], chest[1], chest[2]));
            // Compared without rounding, unlike the HIC: the record must hold the clip exactly as
            // the criteria return it.
            EXPECT_EQ(occupant->GetCLIP3M(), clip.GetResult());
            EXPECT_GT(occupant->GetCLIP3M(), 20.0);
        } else {
            EXPECT_EQ(occupant->GetCLIP3M(), 0.0);
        }
    }
}

TEST(SampleArchiveWriterTest, AFrontalTestOfManyChannels)
{
    platform::test::STempDir dir;
    const SSampleTest test = yq::tools::WriteFrontalTest(dir.path, 901, 200);
    EXPECT_EQ(test.channels.size(), 200u);
    EXPECT_EQ(test.ev5File, "v00901.ev5");
    // The folder must hold one entry for each channel and nothing else, so a leftover or an
    // overwritten file would be noticed.
    EXPECT_EQ(std::distance(fs::directory_iterator(test.udsFolder), fs::directory_iterator()), 200);
    // The name has the test number in five digits and the curve number in three: test 901, curve
    // 200. A count of 1000 would need a fourth digit, and the writer refuses it with an exception.
    EXPECT_EQ(test.channels.back().udsFile, "v00901_200aa0.uds");
    EXPECT_THROW(yq::tools::WriteFrontalTest(dir.path, 902, 1000), std::invalid_argument);
}

TEST(SampleArchiveWriterTest, LoadCellBarrierTests)
{
    platform::test::STempDir dir;
    const std::vector<SSampleTest> tests = yq::tools::WriteBarrierTests(dir.path);
    ASSERT_EQ(tests.size(), 3u);
    struct SExpected {
        int number;
        const char* performer;
        std::size_t forces, moments;
        // The attachment code of the first force channel in the order of the records; the cells
        // are named in two ways, as LCD1 or as LC0401.
        const char* firstCell;
    };
    const SExpected expected[] = {{401, "CAL", 36, 36, "LCD1"}, {402, "TRC", 32, 0, "LC0401"}, {403, "ZRV", 18, 0, "LC0301"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].number);
        auto agent = std::make_unique<yq::CDataAgentFile>();
        ASSERT_TRUE(agent->SetInputFolder(tests[i].evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        ASSERT_TRUE(agent->SetOutputFolder(tests[i].udsFolder.string(), yq::CDataAgentFile::kUdsType));
        ASSERT_TRUE(agent->SetTestNumber(expected[i].number));
        ASSERT_TRUE(agent->LoadDatabaseTest(yq::CDatabase::kVehicle)) << agent->GetErrorText();
        const auto test = agent->GetVehicleTest();
        EXPECT_EQ(test->GetTest()->GetTSTPRF(), expected[i].performer);
        EXPECT_EQ(test->GetTest()->GetCLSSPD(), 56.0);
        EXPECT_EQ(test->GetVehicles().front()->GetVEHTWT(), 1580);
        std::size_t forces = 0, moments = 0, accelerometers = 0;
        std::string first;
        int firstCurve = 0;
        for (const auto& record : test->GetInstrumentationList()) {
            // Forces and moments share the sensor type LC. Those in NWT count as forces, and any
            // other LC channel falls to the next branch, where it must be a moment about YL.
            if (record->GetSENTYP() == "LC" && record->GetYUNITS() == "NWT") {
                // The old value of the counter is tested, so only the first force channel sets the
                // name and the curve number that are checked after the loop.
                if (forces++ == 0) {
                    first = record->GetSENATT();
                    firstCurve = record->GetCURNO();
                }
            } else if (record->GetSENTYP() == "LC") {
                EXPECT_EQ(record->GetAXIS(), "YL");
                ++moments;
            } else if (record->GetYUNITS() == "G'S") {
                ++accelerometers;
            }
        }
        EXPECT_EQ(forces, expected[i].forces);
        EXPECT_EQ(moments, expected[i].moments);
        EXPECT_EQ(accelerometers, 6u);
        EXPECT_EQ(first, expected[i].firstCell);
        // An outer cell still carries a few kN.
        yq::CNSignal force;
        ASSERT_TRUE(agent->ReadSignal(firstCurve, force)) << agent->GetErrorText();
        // The limit is in newtons, so 4000 is 4 kN.
        EXPECT_GT(force.GetYMax(), 4000.0);
    }
}

TEST(SampleArchiveWriterTest, ABarrierTestOfAGivenGrid)
{
    platform::test::STempDir dir;
    const SSampleTest test = yq::tools::WriteGridBarrierTest(dir.path, 901, 11, 12, "MIR");
    // This test looks at the records the writer returns and at the number of files, without
    // loading anything through an agent.
    const auto& records = static_cast<const yq::CVehicleTest&>(*test.records);
    EXPECT_EQ(records.GetTest()->GetTSTPRF(), "MIR");
    std::vector<std::string> cells;
    for (const auto& record : records.GetInstrumentationList())
        if (record->GetSENTYP() == "LC" && record->GetYUNITS() == "NWT")
            cells.push_back(record->GetSENATT());
    // 11 rows of 12 cells make 132 force channels. A name holds the row and then the column in two
    // digits each, so the list runs from row 11, column 1 to row 1, column 12.
    ASSERT_EQ(cells.size(), 132u);
    // Row 0 of the plan is the top row, the eleventh counted from the ground.
    EXPECT_EQ(cells.front(), "LC1101");
    EXPECT_EQ(cells.back(), "LC0112");
    // Counts the files of all channels, not just the 132 forces.
    EXPECT_EQ(std::distance(fs::directory_iterator(test.udsFolder), fs::directory_iterator()),
              static_cast<long>(test.channels.size()));
    // A grid needs at least one row, and 100 columns would not fit the two digits of a cell name.
    // Both must be refused.
    EXPECT_THROW(yq::tools::WriteGridBarrierTest(dir.path, 902, 0, 4, "TRC"), std::invalid_argument);
    EXPECT_THROW(yq::tools::WriteGridBarrierTest(dir.path, 902, 4, 100, "TRC"), std::invalid_argument);
}

// The roof strength test: four platen transducers in MM, four load cells in
// NWT, and the vehicle's weight on its one component record.
TEST(SampleArchiveWriterTest, ARoofStrengthTest)
{
    platform::test::STempDir dir;
    const SSampleTest written = yq::tools::WriteRoofTest(dir.path);
    EXPECT_EQ(written.testNumber, 302);
    auto agent = std::make_unique<yq::CDataAgentFile>();
    ASSERT_TRUE(agent->SetInputFolder(written.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
    ASSERT_TRUE(agent->SetOutputFolder(written.udsFolder.string(), yq::CDataAgentFile::kUdsType));
    ASSERT_TRUE(agent->SetTestNumber(302));
    ASSERT_TRUE(agent->LoadDatabaseTest(yq::CDatabase::kComponent)) << agent->GetErrorText();
    const auto test = agent->GetComTest();
    ASSERT_TRUE(test);
    ASSERT_EQ(test->GetComponents().size(), 1u);
    EXPECT_EQ(test->GetComponents().front()->GetCMPWGT(), 1500.0);

    struct SExpected {
        const char* senatt;
        const char* sentyp;
        const char* yunits;
        double peak; // of the plan, before noise
    };
    const SExpected expected[] = {{"IMCG", "DS", "MM", 180.0},  {"TSTD", "DS", "MM", 176.0},
                                  {"RRLF", "DS", "MM", 184.0},  {"XYZ1", "DS", "MM", 12.0},
                                  {"LCFL", "LC", "NWT", 6400.0}, {"LCFR", "LC", "NWT", 6100.0},
                                  {"LCRL", "LC", "NWT", 5800.0}, {"LCRR", "LC", "NWT", 5700.0}};
    const auto& records = test->GetInstrumentationList();
    // Fatal, because records and expectations are paired by index. The channels must therefore
    // come back in the order of the table.
    ASSERT_EQ(records.size(), std::size(expected));
    yq::CNSignal total;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(expected[i].senatt);
        EXPECT_EQ(records[i]->GetSENATT(), expected[i].senatt);
        EXPECT_EQ(records[i]->GetSENTYP(), expected[i].sentyp);
        EXPECT_EQ(records[i]->GetYUNITS(), expected[i].yunits);
        yq::CNSignal curve;
        ASSERT_TRUE(agent->ReadSignal(records[i]->GetCURNO(), curve)) << agent->GetErrorText();
        EXPECT_EQ(curve.GetSignalLabel(), expected[i].senatt);
        double y = 0.0, x = 0.0;
        ASSERT_TRUE(curve.GetYMaxPoint(y, x));
        // The allowance is 3% of the peak plus 1 in the channel's unit: 6.4 mm for 180 mm and 193
        // N for 6400 N. The fixed part leaves room for noise on the small 12 mm peak, where 3% is
        // only 0.36.
        EXPECT_NEAR(y, expected[i].peak, 0.03 * expected[i].peak + 1.0);
        // Displacements rise to the end of the record, forces peak at 150 ms (X in ms as read).
        EXPECT_NEAR(x, std::string(expected[i].sentyp) == "DS" ? 200.0 : 150.0, 10.0);
        if (std::string(expected[i].sentyp) != "LC")
            continue;
        // An empty total marks the first load cell. It is copied whole, which gives the sum its
        // time axis, and the other three are added to it.
        if (total.GetYCount() == 0)
            total = curve;
        else
            total.AddSignal(curve);
    }
    // The platen's total force: 6400 + 6100 + 5800 + 5700 N.
    double peak = 0.0, at = 0.0;
    ASSERT_TRUE(total.GetYMaxPoint(peak, at));
    // The peak of the sum equals the sum of the peaks only because all four cells peak at the same
    // time. Forces that were shifted against each other would give a lower total and fail here.
    EXPECT_NEAR(peak, 24000.0, 400.0);
    EXPECT_NEAR(at, 150.0, 10.0);
}

} // namespace
