// The database agent: the records and curves of tests from the test databases and the archive, on SQLite or PostgreSQL as the service names.
#pragma once

#include "yq/agents/DataAgent.h"
#include "yq/agents/RecordLoaders.h"

#include "platform/base/DriveMap.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <memory>
#include <string>

namespace yq {

class CFile;
class CInstrumentation;

// The agent only reads: every statement is a SELECT and it never commits.
// User name, password and service stay separate values; the password is
// handed to the database layer and not kept. Which table of a production and
// holding pair a load reads is kept per agent and database (GetTableMode).
class CDataAgentOtl : public CDataAgent {
public:
    CDataAgentOtl();
    ~CDataAgentOtl() override;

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
    platform::db::CServiceDirectory m_services{platform::db::CServiceDirectory::FromConfiguration()};
    platform::db::CLogonResult m_logonResult;
    ETableMode m_bioTableMode{ETableMode::Production};
    ETableMode m_comTableMode{ETableMode::Production};
    ETableMode m_vehTableMode{ETableMode::Production};
};

} // namespace yq
