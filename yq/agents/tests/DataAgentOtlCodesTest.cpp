// The database agent's code tables, filter classes and media files on both back ends.
#include "yq/agents/DataAgentOtl.h"

#include "platform/base/tests/TempDir.h"
#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/tests/AgentDatabase.h"
#include "yq/model/Directory.h"
#include "yq/model/zorvadb/FilterClass.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using platform::db::Backend;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using yq::CDatabase;
using yq::CDataAgent;

// The description is built from the code, so a test can predict it: Code("01", "VEHDB COMDB")
// gives "01 description". The reference is the text by which a load decides which databases the
// code is listed for.
std::shared_ptr<yq::zorvadb::CCodes> Code(const std::string& code, const std::string& reference)
{
    auto row = std::make_shared<yq::zorvadb::CCodes>();
    row->SetCode(code);
    row->SetDescription(code + " description");
    row->SetReference(reference);
    return row;
}

// The caller gives just the two columns the tests read back. CLASS is text, so "1000" is compared
// as a string and not as a number.
std::shared_ptr<yq::zorvadb::CFilterClass> FilterClass(const std::string& senatt, const std::string& cls)
{
    return yq::tools::SampleRecord<yq::zorvadb::CFilterClass>(1, {{"SENATT", senatt}, {"CLASS", cls}});
}

class DataAgentOtlCodesTest : public yq::test::CAgentDatabaseTest {
protected:
    // The codes come out in list order, so comparing the result checks the sorting as well as the
    // selection.
    std::vector<std::string> Codes() const
    {
        std::vector<std::string> codes;
        for (const auto& row : m_agent.GetCodes())
            codes.push_back(row->GetCode());
        return codes;
    }
};

TEST_P(DataAgentOtlCodesTest, CodeTablesKeepTheRowsOfTheDatabase)
{
    // The rows go in unsorted and with references of several forms. A2 names two databases in
    // mixed case with a comma between them, and is expected in both lists; A3 names none and is
    // expected in neither the vehicle, the biomechanics nor the crash-avoidance list.
    yq::tools::StoreCodes(m_db->Admin(), "AIRDEP",
                          {Code("A5", "BIODB"), Code("A1", "VEHDB"), Code("A3", ""), Code("A2", "vehdb, BioDB"),
                           Code("A4", "TCADB")});
    // Here a blank separates the two names where A2 has a comma, so both separators have to split
    // a reference.
    yq::tools::StoreCodes(m_db->Admin(), "OCCLOC", {Code("02", "COMDB"), Code("01", "VEHDB COMDB")});
    Logon();

    // Table 1 is AIRDEP and table 62 is OCCLOC. The OCCLOC case has to stay last, because the
    // checks after the loop rely on its list of 01 and 02 still being held.
    const struct {
        int table;
        int database;
        std::vector<std::string> codes;
    } cases[] = {
        {1, CDatabase::kVehicle, {"A1", "A2"}},
        {1, CDatabase::kBiomechanics, {"A2", "A5"}},
        {1, CDatabase::kCrashAvoidance, {"A4"}},
        {1, 999, {"A1", "A2"}}, // an unknown code names the vehicle database
        {62, CDatabase::kComponent, {"01", "02"}},
    };
    for (const auto& c : cases) {
        // One number carries both parts of the case: table 1 with database 999 shows as 100999.
        SCOPED_TRACE(c.table * 100000 + c.database);
        ASSERT_TRUE(m_agent.LoadCodes(c.table, c.database)) << m_agent.GetErrorText();
        EXPECT_EQ(Codes(), c.codes);
    }
    // The front row is 01 although 02 was stored first, and its description has to arrive along
    // with its code.
    EXPECT_EQ(m_agent.GetCodes().front()->GetDescription(), "01 description");

    // Failures leave the list as it was.
    EXPECT_FALSE(m_agent.LoadCodes(2, CDatabase::kVehicle));
    // An unsupported table number is refused with a fixed text that names no table, unlike the
    // database error below.
    EXPECT_EQ(m_agent.GetErrorText(), "Invalid code or code is not supported.");
    Run("DROP TABLE ZORVADB.AIRDEP");
    // The same call succeeded in the loop above. Its failure after the drop shows that a load
    // reads the database again instead of answering from an earlier result.
    EXPECT_FALSE(m_agent.LoadCodes(1, CDatabase::kVehicle));
    EXPECT_THAT(m_agent.GetErrorText(), HasSubstr("ZORVADB.AIRDEP"));
    // After two failed loads, one refused and one stopped by the database, the list is still the
    // one from OCCLOC.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"01", "02"}));
}

TEST_P(DataAgentOtlCodesTest, FilterClassesReplaceTheValuesOfOneHolder)
{
    // SEBELT is stored before HEAD but HEAD is expected first, so the values cannot simply follow
    // the order of storing.
    yq::tools::StoreFilterClasses(m_db->Admin(), {FilterClass("SEBELT", "60"), FilterClass("HEAD", "1000")});
    Logon();
    ASSERT_TRUE(m_agent.CreateValues(3)) << m_agent.GetErrorText();
    // The holder is kept here so that a later load can be checked for filling this same object
    // rather than putting a new one in its place.
    const auto holder = m_agent.GetValues();
    ASSERT_EQ(holder->GetValues().size(), 2u);
    EXPECT_EQ(holder->GetValues()[0]->GetSENATT(), "HEAD");
    EXPECT_EQ(holder->GetValues()[0]->GetCLASS(), "1000");

    // The writer adds to the rows already stored, so the table now has three.
    yq::tools::StoreFilterClasses(m_db->Admin(), {FilterClass("CHST", "180")});
    ASSERT_TRUE(m_agent.CreateValues(3));
    EXPECT_EQ(m_agent.GetValues(), holder);
    // Three values show that the load replaced the old ones; appending would have given 2 + 3 = 5.
    // Code that kept the holder sees the new values without asking the agent again.
    EXPECT_EQ(holder->GetValues().size(), 3u);

    EXPECT_FALSE(m_agent.CreateValues(4));
    EXPECT_EQ(m_agent.GetErrorText(), "Invalid value or values is not supported.");
    Run("DROP TABLE ZORVADB.FILTERCLASS");
    // Value kind 3 was accepted twice before, so this failure comes from the missing table, and
    // the holder must keep the three values it had.
    EXPECT_FALSE(m_agent.CreateValues(3));
    EXPECT_THAT(m_agent.GetErrorText(), HasSubstr("ZORVADB.FILTERCLASS"));
    EXPECT_EQ(holder->GetValues().size(), 3u);
}

TEST_P(DataAgentOtlCodesTest, MediaAreFilesOfTheArchiveNamedByTheirRows)
{
    // The position of a row gives its sequence number in the cases below, counted from 1: photo 1
    // is Front.JPG, photo 2 is a name that climbs out of its folder, video 1 has no name and video
    // 2 has a blank in its name.
    yq::CVehicleTest vehicle = yq::tools::SampleVehicleTest(101, "PRODUCTION");
    vehicle.GetPhotos()[0]->SetFILENAME("Front.JPG");
    vehicle.GetPhotos()[1]->SetFILENAME("../../etc/passwd");
    vehicle.GetReports()[0]->SetFILENAME("report.pdf");
    vehicle.GetVideos()[0]->SetFILENAME("");
    vehicle.GetVideos()[1]->SetFILENAME("side view.mpg");
    yq::tools::StoreVehicleTest(m_db->Admin(), vehicle);
    yq::CBioTest bio = yq::tools::SampleBioTest(20123, "PRODUCTION");
    bio.GetPhotos()[0]->SetFILENAME("sled.jpg");
    yq::tools::StoreBioTest(m_db->Admin(), bio);

    platform::test::STempDir archive;
    platform::CDriveMap drives;
    // Drive P stands for the temporary folder, so the archive paths below resolve to real files
    // there.
    drives.SetFolder('P', archive.path);
    // Builds the expected folder with CDirectory instead of spelling out its layout. A kind that
    // is neither photo nor report gives the videos folder, so callers must pass one of the three
    // kinds.
    const auto folder = [&](int database, int testNumber, int kind) {
        yq::CDirectory directory;
        directory.SetRoot("P:\\");
        directory.SetDriveMap(drives);
        directory.SetDatabase(database);
        directory.SetTestNumber(testNumber);
        return kind == CDataAgent::kPhoto    ? directory.GetPhotosPath()
               : kind == CDataAgent::kReport ? directory.GetReportsPath()
                                             : directory.GetVideosPath();
    };
    // The photo on disk differs in case from its row.
    std::filesystem::create_directories(folder(CDatabase::kVehicle, 101, CDataAgent::kPhoto));
    // This is the one media file on disk. Photo 1 therefore has to be found as front.jpg, in the
    // spelling of the disk, while the report, the video and the sled photo are expected under the
    // names in their rows although no such file exists.
    std::ofstream(folder(CDatabase::kVehicle, 101, CDataAgent::kPhoto) / "front.jpg") << "jpeg";

    m_agent.SetArchiveRoot("P:\\archive");
    m_agent.SetDriveMap(drives);
    Logon();
    // Marks a case that must leave the location alone, as distinct from an empty location, which
    // means that it was cleared.
    const std::string kUnchanged = "unchanged";
    // The point at which a call stops decides what happens to the location. A bad sequence,
    // database or kind throws before the location is touched, whereas photo 2 throws after it was
    // cleared. Kind 1 returns without an error and changes nothing; kind 2 throws.
    const struct {
        int database, kind, test, sequence;
        std::string location;    // the media location after the call
        const char* error;       // thrown, or nullptr
    } cases[] = {
        {CDatabase::kVehicle, CDataAgent::kPhoto, 101, 1, (folder(256, 101, 4) / "front.jpg").string(), nullptr},
        {CDatabase::kVehicle, CDataAgent::kReport, 101, 1, (folder(256, 101, 16) / "report.pdf").string(), nullptr},
        {CDatabase::kVehicle, CDataAgent::kVideo, 101, 2, (folder(256, 101, 256) / "side view.mpg").string(), nullptr},
        {CDatabase::kBiomechanics, CDataAgent::kPhoto, 20123, 1, (folder(4, 20123, 4) / "sled.jpg").string(), nullptr},
        {CDatabase::kVehicle, CDataAgent::kVideo, 101, 1, "", nullptr}, // the row names no file
        {CDatabase::kVehicle, CDataAgent::kPhoto, 101, 3, "", nullptr}, // no row
        {CDatabase::kComponent, CDataAgent::kPhoto, 101, 1, "", nullptr},
        {CDatabase::kCrashAvoidance, CDataAgent::kPhoto, 101, 1, "", nullptr},
        {CDatabase::kVehicle, 1, 101, 1, kUnchanged, nullptr},
        {CDatabase::kVehicle, CDataAgent::kPhoto, 101, 2, "",
         "File Name is not the name of a file in the folder: ../../etc/passwd"},
        {CDatabase::kVehicle, CDataAgent::kPhoto, 101, 0, kUnchanged, "Invalid Sequence Number"},
        {2, CDataAgent::kPhoto, 101, 1, kUnchanged, "Unknown Database"},
        {CDatabase::kVehicle, 2, 101, 1, kUnchanged, "Unknown Media"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.database) + " " + std::to_string(c.kind) + " " + std::to_string(c.sequence));
        // A known location before each call shows whether it changes.
        m_agent.LoadMedia(CDatabase::kVehicle, CDataAgent::kReport, 101, 1);
        // This is the path of report.pdf and not empty, so a cleared location can be told from an
        // untouched one.
        const std::string before = m_agent.GetMediaLocation();
        if (c.error)
            EXPECT_THAT([&] { m_agent.LoadMedia(c.database, c.kind, c.test, c.sequence); },
                        ThrowsMessage<std::logic_error>(c.error));
        else
            m_agent.LoadMedia(c.database, c.kind, c.test, c.sequence);
        EXPECT_EQ(m_agent.GetMediaLocation(), c.location == kUnchanged ? before : c.location);
    }

    // A database error leaves no location and goes to the log, not to the caller.
    Run("DROP TABLE VEHDB.VIDEOS");
    // This load is meant to fail: it leaves an error text in the agent, and the media failure
    // below must not overwrite it.
    EXPECT_FALSE(m_agent.LoadCodes(5, CDatabase::kVehicle));
    const std::string before = m_agent.GetErrorText();
    std::ostringstream log;
    // The log goes to a local stream for a single call. The old buffer is put back before the
    // checks, since std::clog would otherwise keep pointing at a buffer that is destroyed with
    // this test.
    std::streambuf* const clog = std::clog.rdbuf(log.rdbuf());
    // Video 2 had a location in the cases above, so the dropped table is what makes the difference
    // now.
    EXPECT_NO_THROW(m_agent.LoadMedia(CDatabase::kVehicle, CDataAgent::kVideo, 101, 2));
    std::clog.rdbuf(clog);
    EXPECT_EQ(m_agent.GetMediaLocation(), "");
    EXPECT_EQ(m_agent.GetErrorText(), before);
    EXPECT_THAT(log.str(), testing::StartsWith("Media lookup failed: "));
    EXPECT_THAT(log.str(), HasSubstr("VEHDB.VIDEOS"));
    // A drive without a folder is a failure of the setting that leaves no location.
    m_agent.LoadMedia(CDatabase::kVehicle, CDataAgent::kReport, 101, 1);
    // An empty map takes the folder away from P. The report loaded just before left a location, so
    // the empty one at the end shows that it was cleared before the exception.
    m_agent.SetDriveMap(platform::CDriveMap());
    EXPECT_THAT([&] { m_agent.LoadMedia(CDatabase::kVehicle, CDataAgent::kReport, 101, 1); },
                ThrowsMessage<std::logic_error>("The archive drive P: has no folder in the [Drives] settings."));
    EXPECT_EQ(m_agent.GetMediaLocation(), "");
}

TEST_P(DataAgentOtlCodesTest, AMediumThatALinkLeadsOutOfTheDriveFromIsNone)
{
    // The vehicle's photos and its report on drive P are links: out of the drive (one matched in another
    // case), and to a file in another folder of the drive.
    yq::CVehicleTest vehicle = yq::tools::SampleVehicleTest(101, "PRODUCTION");
    // The row's name differs in case from the link front.jpg, so the link is found by the search
    // that ignores case.
    vehicle.GetPhotos()[0]->SetFILENAME("Front.JPG");
    vehicle.GetPhotos()[1]->SetFILENAME("side.jpg");
    vehicle.GetReports()[0]->SetFILENAME("report.pdf");
    yq::tools::StoreVehicleTest(m_db->Admin(), vehicle);
    platform::test::STempDir archive;
    // The folder lies beside p and not below it. With P mapped to p it is out of the drive,
    // although both share one temporary folder.
    std::filesystem::create_directories(archive.path / "outside");
    std::filesystem::create_directories(archive.path / "p" / "store");
    std::ofstream(archive.path / "outside" / "secret.jpg") << "secret";
    std::ofstream(archive.path / "p" / "store" / "side.jpg") << "jpeg";
    platform::CDriveMap drives;
    drives.SetFolder('P', archive.path / "p");
    yq::CDirectory directory;
    directory.SetRoot("P:\\");
    directory.SetDriveMap(drives);
    directory.SetDatabase(CDatabase::kVehicle);
    directory.SetTestNumber(101);
    const std::filesystem::path photos = directory.GetPhotosPath();
    const std::filesystem::path reports = directory.GetReportsPath();
    // Both folders must exist before links can be created in them.
    std::filesystem::create_directories(photos);
    std::filesystem::create_directories(reports);
    std::filesystem::create_symlink(archive.path / "outside" / "secret.jpg", photos / "front.jpg");
    std::filesystem::create_symlink(archive.path / "p" / "store" / "side.jpg", photos / "side.jpg");
    // A relative target is resolved from the folder that holds the link, hence reports as the
    // base. It covers a link that climbs out by relative steps, next to the absolute one among the
    // photos.
    std::filesystem::create_symlink(std::filesystem::relative(archive.path / "outside" / "secret.jpg", reports),
                                    reports / "report.pdf");

    m_agent.SetArchiveRoot("P:\\");
    m_agent.SetDriveMap(drives);
    Logon();
    // The photo that stays on the drive is located by the path of its link, not by that of its
    // target in store. It stands between the two others, so the empty location after it shows that
    // the report's load cleared it.
    const struct {
        int kind, sequence;
        std::string location;
    } cases[] = {
        {CDataAgent::kPhoto, 1, ""},
        {CDataAgent::kPhoto, 2, (photos / "side.jpg").string()},
        {CDataAgent::kReport, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.sequence));
        // A link out of the drive gives no location and no exception, unlike a row whose name
        // itself contains a path; an exception here would fail the test.
        m_agent.LoadMedia(CDatabase::kVehicle, c.kind, 101, c.sequence);
        EXPECT_EQ(m_agent.GetMediaLocation(), c.location);
    }
}

// Runs the suite's tests once for each of the two back ends.
INSTANTIATE_TEST_SUITE_P(Backends, DataAgentOtlCodesTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             // The back end's name becomes the suffix of the test's name, so a
                             // failure shows which database it came from.
                             return platform::db::BackendName(info.param);
                         });

} // namespace
