// The database agent: the records and curves of tests from the test databases and the archive, on SQLite or PostgreSQL as the service names.
#pragma once

#include "yq/agents/DataAgent.h"
#include "yq/agents/RecordLoaders.h"

#include "platform/base/DriveMap.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <exception>
#include <memory>
#include <string>

namespace yq {

class CFile;
class CInstrumentation;

// The agent only reads: every statement is a SELECT and it never commits.
// User name, password and service stay separate values; the password is
// handed to the database layer and not kept. Which table of a production and
// holding pair a load reads is kept per agent and database (GetTableMode).
// The bool operations keep the error text as the interface says; the texts of
// a failed whole-test load begin with "Failure to load test number: " and the
// test number, and a database error is told by OtlErrorText.
class CDataAgentOtl : public CDataAgent {
public:
    CDataAgentOtl();
    ~CDataAgentOtl() override;

    // The current test number's test from the database of the aggregate's
    // class (LoadTest) or of the code (LoadDatabaseTest: 4, 16 or 256; 65536
    // reads the vehicle database), always into a new aggregate that the agent
    // holds; LoadTest then copies it into the caller's. The TRACK status
    // chooses the production tables or their holding twins (TRACK, the media
    // and the vehicle intrusions have no twins), and every record table of the
    // test is read. A biomechanics or component test without its TEST row
    // fails ("Invalid Biomechanics Test", "Invalid Component Test"); a vehicle
    // test without one loads with its other records, the aggregate's message
    // saying why (CVehicleTest::SetTestNumber). After a failure of the read
    // the error text is "Failure to load test number: n", a line feed and the
    // cause, and the agent holds no test of any database.
    bool LoadTest(CTestType& test) override;
    bool LoadDatabaseTest(int databaseCode) override;

    // The list of the database's tests (4, 16 or 256; "Invalid Database: "
    // for any other), production and holding alike, through the list's filter
    // and sorted by test number, rows of one test in the order read. Each load
    // rebuilds the list, and the rows of a test found in both the production
    // tables and their holding twins are taken from the set its TRACK status
    // selects (HOLDING: the twins), as a load of the test does, so every row
    // is listed once. A row that cannot be read is left out and counted
    // (GetSkippedListRows). A failure leaves the list as it was.
    bool LoadTestList(int databaseCode) override;

    // The code table 1 (AIRDEP) or 62 (OCCLOC), only the rows whose reference
    // names the database's schema in any case (an unknown code names the
    // vehicle database); any other table: "Invalid code or code is not
    // supported.". A failure leaves the code list as it was.
    bool LoadCodes(int codeTable, int databaseCode) override;
    // Kind 3, the filter classes, replace the list of the value holder; any
    // other kind: "Invalid value or values is not supported.". A failure
    // leaves the list as it was.
    bool CreateValues(int valueKind) override;
    // After the interface's checks: for the media kinds 4, 16 and 256 of the
    // databases 4, 16 and 256, the media location becomes the path on this
    // machine of the first file of that sequence number in the test's photos,
    // reports or videos folder of the archive (with its real name when only
    // the case differs), or empty when the database has none. The FILENAME of
    // the row must be a plain file name. Another database empties the media
    // location, another media kind leaves it. A lookup that fails (a
    // database error, a row that cannot be read) empties the media location
    // and writes the reason to std::clog; a file name that is a path or a
    // drive without a folder empties it and throws std::logic_error. Nothing
    // is opened.
    void LoadMedia(int databaseCode, int mediaKind, int testNumber, int sequenceNumber) override;

    // The service name (the services file maps it to a back end and a place).
    void SetTnsName(const std::string& service) { m_tnsName = service; }
    const std::string& GetTnsName() const { return m_tnsName; }
    // The root of the test archive; only its drive letter counts.
    void SetArchiveRoot(const std::string& root) { m_archiveRoot = root; }
    const std::string& GetArchiveRoot() const { return m_archiveRoot; }
    // The folders of the drive letters (the profile's [Drives] group); none by default.
    void SetDriveMap(const platform::CDriveMap& drives);
    // The services the name is looked up in; the configuration folders' by default.
    void SetServiceDirectory(const platform::db::CServiceDirectory& services) { m_services = services; }

    // True when a session exists: code 0 (the error text is left as it was) or
    // a password that expires soon (the error text then holds its warning,
    // with "28002"). False without a session, the error text saying why
    // (LogonErrorText). GetLogonResult tells the cases apart by code.
    bool Logon(const std::string& user, const std::string& password);
    const platform::db::CLogonResult& GetLogonResult() const { return m_logonResult; }
    bool IsConnected() const { return m_connection.IsConnected(); }

    // The message without its leading blanks; for a message of blanks only,
    // the text of its code.
    static std::string LogonErrorText(int code, const std::string& message);
    // The message, then the statement and the variable information, each on a line of its own when it is not empty.
    static std::string OtlErrorText(const platform::db::CDbError& error);

    // Reads the current test's TRACK row in the current database and sets the
    // track state: 1 for the status "HOLDING" in any case, else 2. Throws
    // std::logic_error "Test Number: n is invalid." when there is no row for
    // the test and "Database Status is unknown." for an empty status;
    // CDbError passes through.
    void CheckTrackStatus();
    int GetTrackState() const { return m_trackState; }

    // The table mode of a database (4, 16, 256; production for any other), and
    // the track state copied into the current database's mode, as a whole-test
    // load does after CheckTrackStatus.
    ETableMode GetTableMode(int databaseCode) const;
    void UseTrackState();

    // The one-row loaders: the first row of the table for the current test
    // number, from the production table or its holding twin by the table mode
    // of the database, handed to the held test of that database (the
    // interface's "Invalid ... Test" without one); no row, nothing handed.
    void LoadBioTrack();
    void LoadBioTestRecord();
    void LoadBioAnthropometric();
    void LoadBioBiologicalOccupant();
    void LoadBioDummyOccupant();
    void LoadComTrack();
    void LoadComTestRecord();
    void LoadVehTrack();
    void LoadVehTestRecord();
    void LoadVehBarrier();

    // The current curve of the held test of the database, from its UDS file in
    // the test's "uds" folder of the archive: the file named by the channel's
    // SIGNALNAME, or else the folder's file of the test and curve number. The
    // header is then filled from the test's records, and the file carries the
    // file name, the folder and SENATT as its signal label. Throw
    // std::logic_error with the text the user sees (the interface's "Invalid
    // ... Test" without a held test); LoadCurve answers false with it.
    void LoadBioCurve(CUDSFile& file) override;
    void LoadComCurve(CUDSFile& file) override;
    void LoadVehCurve(CUDSFile& file) override;

    // The steps of the curve operations: the curve file's folder set to the
    // current test's "uds" folder; the channel's file read and its points
    // checked against NFP and NLP of its record (the point count is kept).
    void PrepareCurveFolder();
    void ReadCurveData(CUDSFile& file, const CInstrumentation& record);

protected:
    platform::db::CConnection& GetConnection() { return m_connection; }

private:
    // The whole-test read of the current test number into the held aggregate
    // of the current database; false when the agent holds none.
    bool ReadTest();
    void ReadBioTest(CBioTest& test);
    void ReadComTest(CComTest& test);
    void ReadVehicleTest(CVehicleTest& test);
    // Runs the read; a failure becomes the load's error text (the tests are
    // released when it was thrown).
    template <class Read>
    bool ReportLoad(Read&& read);
    // Runs the operation and answers its result; a failure becomes the error
    // text (a database error's by OtlErrorText) and the answer false.
    template <class Operation>
    bool Answer(Operation&& operation);

    CBioTest& HeldBioTest() const;
    CComTest& HeldComTest() const;
    CVehicleTest& HeldVehicleTest() const;
    // The folder, the channel's record and its data; the file's names after the header.
    template <class Test>
    std::shared_ptr<CInstrumentation> ReadCurveOf(const Test& test, CUDSFile& file);
    void NameCurve(CUDSFile& file, const CInstrumentation& record) const;

    platform::db::CConnection m_connection;
    int m_trackState{2};
    std::string m_tnsName;
    std::string m_archiveRoot;
    std::shared_ptr<CFile> m_curveFile;
    platform::CDriveMap m_drives;
    platform::db::CServiceDirectory m_services{platform::db::CServiceDirectory::FromConfiguration()};
    platform::db::CLogonResult m_logonResult;
    ETableMode m_bioTableMode{ETableMode::Production};
    ETableMode m_comTableMode{ETableMode::Production};
    ETableMode m_vehTableMode{ETableMode::Production};
};

template <class Operation>
bool CDataAgentOtl::Answer(Operation&& operation)
{
    try {
        return operation();
    } catch (const platform::db::CDbError& e) {
        SetErrorText(OtlErrorText(e));
    } catch (const std::exception& e) {
        SetErrorText(e.what());
    }
    return false;
}

} // namespace yq
