// The crash-avoidance test database: the log-on, the TRACK status of a test, and its TCADB rows read into a container.
#pragma once

#include "platform/db/Connection.h"
#include "yq/agents/SqlTcadb.h"

#include <string>
#include <vector>

namespace platform {
class CDriveMap;
}

namespace platform::db {
class CDbError;
}

namespace yq {

class CTcaData;

// The service names the log-on knows by setting: the full name that replaces
// the bare alias "KWV", and the test database's, named in a help text.
struct CTcaServiceNames {
    std::string alias; // AliasServiceName
    std::string test;  // TestServiceName
};

// A log-on of its own to the test database. Nothing is committed when it
// ends: what was not committed rolls back with the session.
class COtlConn {
public:
    COtlConn() = default;
    COtlConn(const COtlConn&) = delete;
    COtlConn& operator=(const COtlConn&) = delete;

    // User, password and service stay three values; the password is wiped
    // once tried. True when connected afterwards, also when the password will
    // expire soon. GetMessage then holds the text to show the user (empty
    // after a log-on without a warning). A connected object answers true at once.
    bool Logon(const std::string& user, std::string password, std::string service, const CTcaServiceNames& names,
               const platform::db::CServiceDirectory* services = nullptr);
    bool IsConnected() const { return m_connected && m_connection.IsConnected(); }
    const std::string& GetMessage() const { return m_message; }
    platform::db::CConnection& GetConnection() { return m_connection; }

    // The text shown for a refused or warned log-on, from its code and the server's message.
    static std::string LogonText(int code, const std::string& message, const CTcaServiceNames& names);

private:
    platform::db::CConnection m_connection;
    bool m_connected{false};
    std::string m_message;
};

// One test's rows of the schema TCADB over a connected COtlConn, for one
// load. Database errors are collected in the error list, never shown.
class CTcaDbAccess {
public:
    CTcaDbAccess(COtlConn& connection, char databaseLetter, int testNumber, std::string tablePrefix);

    // "BIODB", "COMDB", "TCADB", "VEHDB" for 'b', 'c', 't', 'v'; empty for any other letter.
    std::string SetSchema(char letter);
    // "" for "PRODUCTION", "H_" for "HOLDING", "W_" for "WORKING"; any other word leaves the prefix.
    std::string SetTablePrefix(const std::string& status);
    const std::string& GetTablePrefix() const { return m_prefix; }

    // "PRODUCTION" or "HOLDING" when the test can be loaded, else empty. A
    // TRACK status that names the wrong set of tables, where the other set
    // holds the test, is set right and committed.
    std::string CheckTrackStatus();
    bool UpdateTrackStatus(const std::string& status);
    // Whether the table holds a row of the test; "default" stands for the object's own prefix.
    bool HasRows(ETcaTable table);
    bool CountRows(ETcaTable table, int testNumber, const std::string& prefix = "default");

    // The coded columns of TEST, VEH, LBEAM, AMBER, ROLLOVER and INST (each
    // table that holds rows of the test), then the descriptions of TEST, VEH,
    // LBEAM and INST, into an emptied container; answer the error list.
    const std::vector<std::string>& LoadRecords(CTcaData& data);
    const std::vector<std::string>& LoadTable(CTcaData& data, char kind);
    const std::vector<std::string>& LoadDescriptions(CTcaData& data);
    const std::vector<std::string>& LoadDescriptionTable(CTcaData& data, char kind);

    const std::vector<std::string>& GetErrors() const { return m_errors; }
    const std::string& GetLastError() const { return m_lastError; }
    // "ORA: code\n\rmessage. \n\rvariable\n\r\n\rstatement", kept as the last error and listed.
    std::string AddDbError(const platform::db::CDbError& error);

private:
    bool IsPresent(const std::string& prefix);
    std::string Statement(ETcaTable table, bool descriptions) const;

    COtlConn& m_connection;
    int m_testNumber;
    char m_letter{'t'};
    std::string m_schema;
    std::string m_prefix;
    std::vector<std::string> m_errors;
    std::string m_lastError;
};

// The marker of the drive that holds the UDS archive, below the drive's root.
inline constexpr const char* kTcaUdsDriveMarker = "uds\\IamZORVAyqDriverIdentifier";

// The highest letter of the map whose folder holds the marker as a file; '0' for none.
char FindTcaUdsDrive(const std::string& marker, const platform::CDriveMap& drives);
// The text that tells how to map the share with the UDS archive when no drive holds the marker.
std::string TcaDriveSearchMessage(const std::string& uncPath);
// "Q:\uds\tcadb\t00000\t01200\t01234" for drive Q, test 1234, root "uds", letter 't'.
std::string BuildTcaUdsFolder(char drive, int testNumber, const std::string& root, char letter);
// "vehdb", "biodb", "comdb", "tcadb" for the letters v, b, c, t in either case; else empty.
std::string DatabaseFolderName(char letter);
// Five digits with leading zeros for 1 to 99999; else empty.
std::string PadTestNumber(int testNumber);
// The fields between the delimiters; an empty last field is dropped when asked.
std::vector<std::string> SplitFields(const std::string& text, char delimiter, bool dropEmptyLast);
// Sorted byte-wise, each text once.
void SortUnique(std::vector<std::string>& texts);

} // namespace yq
