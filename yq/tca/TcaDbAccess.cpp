// The crash-avoidance test database: log-on texts, the TRACK check and repair, row counts, and the TCADB readers.
#include "yq/tca/TcaDbAccess.h"

#include "yq/tca/TcaData.h"
#include "yq/tca/TcaText.h"

#include "platform/base/DriveMap.h"
#include "platform/base/WipeText.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <memory>

namespace yq {

namespace db = platform::db;

namespace {

// Logs on to the crash-avoidance database and fills a CTcaData from its tables, then finds and
// names the archive folders of the test's files. COtlConn holds the session and CTcaDbAccess runs
// its statements on it, with schema, table prefix and test number as shared state. LoadRecords
// must run before LoadDescriptions, which only completes records that are already there. Database
// errors in the loading, counting and TRACK calls are caught and gathered in m_errors, so callers
// look there and not for exceptions. The readers take columns strictly in select order.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Column reads in select order; a NULL leaves the record's value.
void Get(db::CStatement& st, std::string& field)
{
    if (const auto value = st.ReadText())
        field = *value;
}
void Get(db::CStatement& st, int& field)
{
    if (const auto value = st.ReadInt())
        field = *value;
}
void Get(db::CStatement& st, double& field)
{
    if (const auto value = st.ReadDouble())
        field = *value;
}
// "M/D/YYYY"; a year up to 1900 (the engines' empty date) gives the empty text.
void GetDate(db::CStatement& st, std::string& field)
{
    // Unlike the other reads, a NULL here overwrites the field with the empty text. The tm fields
    // count months from 0 and years from 1900, so month 2, day 9, year 115 gives "3/9/2015",
    // without padding.
    const auto value = st.ReadDate();
    field = value && value->tm_year + 1900 > 1900 ? std::to_string(value->tm_mon + 1) + "/" + std::to_string(value->tm_mday) +
                                                        "/" + std::to_string(value->tm_year + 1900)
                                                  : std::string();
}
// Reads a column and drops it, which moves the statement on to the next; without it the fields
// after it would each take the value of the column before their own.
void Skip(db::CStatement& st)
{
    st.ReadText();
}
// The fold over the comma runs left to right, so the order of the arguments is the order of the
// columns.
template <typename... Fields>
void GetAll(db::CStatement& st, Fields&... fields)
{
    (Get(st, fields), ...);
}

// The argument lists mirror the select list; a column added to the statement must be added here at
// the same place. TSTDAT interrupts the list because a date needs its own read.
void ReadTest(db::CStatement& st, CTcaTestInfo& t)
{
    Skip(st);
    GetAll(st, t.VERNO, t.TITLE, t.TSTOBJ);
    GetDate(st, t.TSTDAT);
    GetAll(st, t.TSTPRF, t.CONNO, t.TSTREF, t.TSTTYP, t.TSTCFN, t.RDSURF, t.RDCON, t.TEMP, t.TOTCRV, t.TSTCOM);
}

void ReadVehicle(db::CStatement& st, CTcaVehInfo& v)
{
    Skip(st);
    GetAll(st, v.VEHNO, v.VEHTYP, v.MAKE, v.MODEL, v.BODY, v.YEAR, v.VIN, v.ENGINE, v.TRANSM, v.VEHTWT, v.CURBWT, v.VEHWID,
           v.TRIM, v.ABS, v.ADAP_CRUS_CNTL, v.TSIZE, v.BRK, v.VEHCOM);
}

void ReadLowerBeam(db::CStatement& st, CTcaLBeamInfo& b)
{
    Skip(st);
    GetAll(st, b.VEHNO, b.AMTEMP, b.WSPD, b.DETC);
    // Sized before the loop, which reads into existing elements. The columns come in pairs, LOC
    // then ILLUM, 16 times.
    b.LOC.resize(16);
    b.ILLUM.resize(16);
    for (int i = 0; i < 16; ++i)
        GetAll(st, b.LOC[i], b.ILLUM[i]);
    GetAll(st, b.IDIGM, b.GLARE, b.LBEAM_COM);
}

void ReadAmber(db::CStatement& st, CTcaAmberInfo& a)
{
    Skip(st);
    GetAll(st, a.VEHNO, a.AMTEMP, a.HUM, a.ILLU);
    // Read into a local text that starts empty, so a NULL, like anything but "Y", gives false.
    std::string rsig;
    Get(st, rsig);
    a.RSIG = rsig == "Y";
    a.ANG.resize(4);
    a.X.resize(4);
    a.Y.resize(4);
    for (int i = 0; i < 4; ++i)
        GetAll(st, a.ANG[i], a.X[i], a.Y[i]);
    Get(st, a.AMBCOM);
}

void ReadRollover(db::CStatement& st, CTcaRolloInfo& r)
{
    Skip(st);
    GetAll(st, r.RNO, r.ATRACK, r.FTRK, r.RTRK, r.WHBS, r.LWH, r.RWH, r.ANG, r.MTN, r.HCG, r.WGT, r.RHGH);
    // The same way as RSIG of the amber record, but the true value here is "T".
    std::string tip;
    Get(st, tip);
    r.TIP = tip == "T";
    Get(st, r.RLLCOM);
}

void ReadInst(db::CStatement& st, CTcaInstInfo& c)
{
    Skip(st);
    GetAll(st, c.VEHNO, c.CURNO, c.SUBTYP, c.TRINUM, c.CHANTYP, c.DEPVAR, c.INSMAN, c.INIVEL, c.CATDISBL, c.CATDISBLD,
           c.CATRD, c.CATRDD, c.DHLAMP, c.DUBEAM, c.ALERTLCT, c.XUNITS, c.YUNITS, c.DCFREQ);
    GetDate(st, c.CALDAT);
    GetAll(st, c.NFP, c.NLP, c.DELT, c.DASTAT, c.INSCOM, c.SIGNALNAME);
}

// Row i of a list's descriptions belongs to element i; rows past the list's end are skipped.
template <typename Record, typename Reader>
void ReadRowsInto(db::CStatement& st, std::vector<Record>& list, Reader read)
{
    // Fetch comes before the size test, so one surplus row may be fetched and dropped before the
    // loop ends. With fewer rows than elements, the remaining elements keep their descriptions.
    for (std::size_t i = 0; st.Fetch() && i < list.size(); ++i)
        read(list[i]);
}

// Ties together the letter callers pass, the enum value and the table name used in SQL.
struct STable {
    char kind;
    ETcaTable table;
    const char* name;
};
// The fixed list of the test's tables, in loading order.
constexpr std::array<STable, 6> kTables{{{'t', ETcaTable::Test, "TEST"},
                                         {'v', ETcaTable::Veh, "VEH"},
                                         {'l', ETcaTable::Lbeam, "LBEAM"},
                                         {'a', ETcaTable::Amber, "AMBER"},
                                         {'r', ETcaTable::Rollover, "ROLLOVER"},
                                         {'i', ETcaTable::Inst, "INST"}}};

// Gives nullptr for an unknown letter, which LoadTable and LoadDescriptionTable turn into an error
// text. Letters match in lower case only.
const STable* TableOfKind(char kind)
{
    for (const STable& t : kTables)
        if (t.kind == kind)
            return &t;
    return nullptr;
}

const char* TableName(ETcaTable table)
{
    for (const STable& t : kTables)
        if (t.table == table)
            return t.name;
    return "";
}

constexpr const char* kIncorrectTable = "SELECT TCADB table incorrect!";

} // namespace

// COtlConn

std::string COtlConn::LogonText(int code, const std::string& message, const CTcaServiceNames& names)
{
    // The server's message is kept where there is one, and most useful when the code has no case
    // of its own.
    switch (code) {
    case db::kBadCredentials: {
        // Trimmed first so that a message of blanks or line breaks also falls back to the fixed
        // text.
        const std::string trimmed = Trimmed(message);
        return trimmed.empty() ? "Login fails: please check your username/password." : trimmed;
    }
    case db::kServiceUnreachable:
        return message +
               "\n\rDatabase name incorrect. \n\rPlease select an apropriate one from the combo-box's dropdown list:"
               "\n\rKWV -- " +
               names.alias + "\n\rKWV -- " + names.test +
               "\n\rNote: Use username and passsword consisting with the database.";
    case db::kPasswordExpired:
        return message + "The password has expired. Please call the DBA.";
    case db::kPasswordExpiring:
        return message + "The password will expire within days.";
    default:
        return message.empty() ? "Login fails: please check your username/password/database-tns." : message;
    }
}

// Takes the password by value and wipes that copy on both ways out; the caller's own text is not
// touched.
bool COtlConn::Logon(const std::string& user, std::string password, std::string service, const CTcaServiceNames& names,
                     const db::CServiceDirectory* services)
{
    // An open session is kept: the user and service given now are ignored, and m_message stays as
    // it was.
    if (IsConnected()) {
        platform::WipeText(password);
        return true;
    }
    m_message.clear();
    // "KWV" is the name shown to users; the alias is what the connection is given.
    if (service == "KWV")
        service = names.alias;
    const db::CLogonResult result = services != nullptr ? m_connection.Logon(user, password, service, *services)
                                                        : m_connection.Logon(user, password, service);
    platform::WipeText(password);
    // Session and success are asked separately. A result can have a session without being OK, so
    // true may be returned with a text in m_message for the caller to show.
    m_connected = result.HasSession();
    if (!result.IsOk())
        m_message = LogonText(result.GetCode(), result.GetMessage(), names);
    return m_connected;
}

// CTcaDbAccess

CTcaDbAccess::CTcaDbAccess(COtlConn& connection, char databaseLetter, int testNumber, std::string tablePrefix)
    : m_connection(connection), m_testNumber(testNumber), m_prefix(std::move(tablePrefix))
{
    SetSchema(databaseLetter);
}

// Sets the schema that the TRACK, presence and count queries put before their table names. Only
// the four lower-case letters have one; another letter leaves it empty, so one of the four must be
// set before those queries run.
std::string CTcaDbAccess::SetSchema(char letter)
{
    m_letter = letter;
    switch (letter) {
    case 'b': m_schema = "BIODB"; break;
    case 'c': m_schema = "COMDB"; break;
    case 't': m_schema = "TCADB"; break;
    case 'v': m_schema = "VEHDB"; break;
    default: m_schema.clear(); break;
    }
    return m_schema;
}

// A status other than these three leaves the prefix as it was, so the empty result of
// CheckTrackStatus changes nothing.
std::string CTcaDbAccess::SetTablePrefix(const std::string& status)
{
    if (status == "PRODUCTION")
        m_prefix.clear();
    else if (status == "HOLDING")
        m_prefix = "H_";
    else if (status == "WORKING")
        m_prefix = "W_";
    return m_prefix;
}

// m_lastError holds only the latest text, while m_errors keeps growing over the calls.
std::string CTcaDbAccess::AddDbError(const db::CDbError& error)
{
    m_lastError = "ORA: " + std::to_string(error.GetCode()) + "\n\r" + error.GetMessage() + ". \n\r" +
                  error.GetVariable() + "\n\r\n\r" + error.GetStatement();
    m_errors.push_back(m_lastError);
    return m_lastError;
}

// Does not catch CDbError; CheckTrackStatus does that around both of its calls.
bool CTcaDbAccess::IsPresent(const std::string& prefix)
{
    // Schema and prefix are joined into the text because a table name cannot be a bound variable;
    // the test number is bound.
    db::CStatement st(m_connection.GetConnection(), "SELECT TSTNO FROM " + m_schema + "." + prefix + "TEST WHERE TSTNO=:TSTNO<int>");
    st.Bind(m_testNumber);
    return st.Fetch() && st.ReadInt() == m_testNumber;
}

// Compares the TRACK status with the table that really holds the test, and corrects TRACK when
// they disagree. If TRACK says "HOLDING" but the test is in TEST and not in H_TEST, the status
// becomes "PRODUCTION" and that is returned. A test in neither table keeps the status read. The
// result is empty for another status, no TRACK row, or a failed query or update.
std::string CTcaDbAccess::CheckTrackStatus()
{
    try {
        std::string status;
        {
            // The inner block ends this statement before the next ones run on the same connection.
            db::CStatement st(m_connection.GetConnection(), "SELECT STATUS FROM " + m_schema + ".TRACK WHERE TSTNO=:TSTNO<int>");
            st.Bind(m_testNumber);
            if (st.Fetch())
                Get(st, status);
        }
        if (status != "PRODUCTION" && status != "HOLDING")
            return {};
        // The table the status names is tried first; the other is asked only if the test is not
        // there.
        const std::string first = status.front() == 'P' ? "" : "H_";
        if (IsPresent(first))
            return status;
        const std::string other = first.empty() ? "H_" : "";
        if (IsPresent(other)) {
            const std::string corrected = other.empty() ? "PRODUCTION" : "HOLDING";
            return UpdateTrackStatus(corrected) ? corrected : std::string();
        }
        return status;
    } catch (const db::CDbError& error) {
        AddDbError(error);
        return {};
    }
}

bool CTcaDbAccess::UpdateTrackStatus(const std::string& status)
{
    try {
        db::CStatement st(m_connection.GetConnection(),
                          "UPDATE " + m_schema + ".TRACK SET STATUS = :STATUS<char[11]> WHERE TSTNO=:TSTNO<int>");
        // Bound in the order of the placeholders, status first. "PRODUCTION" has 10 characters and
        // so fits the char[11].
        st.Bind(status).Bind(m_testNumber);
        st.Execute();
        // The correction is committed at once, together with whatever else is pending on this
        // connection.
        m_connection.GetConnection().Commit();
        return true;
    } catch (const db::CDbError& error) {
        AddDbError(error);
        // A lost session has nothing left to roll back, so the connection is asked first.
        if (m_connection.GetConnection().IsConnected())
            m_connection.GetConnection().Rollback();
        return false;
    }
}

bool CTcaDbAccess::HasRows(ETcaTable table)
{
    return CountRows(table, m_testNumber);
}

// Tells whether there are rows, not how many. False also stands for a refused prefix or a database
// error, and only m_errors tells these from an empty table.
bool CTcaDbAccess::CountRows(ETcaTable table, int testNumber, const std::string& prefix)
{
    // The word "default" means the prefix set on this object; an empty prefix is a choice of its
    // own, the tables without prefix.
    const std::string used = prefix == "default" ? m_prefix : prefix;
    // The prefix becomes part of the SQL text, so only the three known ones are let through.
    if (used != "" && used != "H_" && used != "W_") {
        m_lastError = "No TCADB tables of the prefix \"" + used + "\".";
        m_errors.push_back(m_lastError);
        return false;
    }
    try {
        db::CStatement st(m_connection.GetConnection(),
                          "Select Count(*) from " + m_schema + "." + used + TableName(table) + " where tstno=:TSTNO<int>");
        st.Bind(testNumber);
        return st.Fetch() && st.ReadInt().value_or(0) > 0;
    } catch (const db::CDbError& error) {
        AddDbError(error);
        return false;
    }
}

std::string CTcaDbAccess::Statement(ETcaTable table, bool descriptions) const
{
    // The one definition of the statements, pointed at the tables of the prefix.
    std::string sql = descriptions ? SqlTcadbDescriptions(table, false) : SqlTcadbColumns(table, false);
    const std::string from = " FROM TCADB.";
    // The prefix goes right behind the schema's dot: "H_" turns " FROM TCADB.TEST" into " FROM
    // TCADB.H_TEST". The base statement must contain the text in from with this exact case and
    // spacing, and only its first occurrence is changed.
    sql.insert(sql.find(from) + from.size(), m_prefix);
    return sql;
}

// Tables without rows are passed over, so their records stay absent instead of being made with
// defaults. The returned list is the object's own and may still hold errors of earlier calls.
const std::vector<std::string>& CTcaDbAccess::LoadRecords(CTcaData& data)
{
    for (const STable& t : kTables)
        if (HasRows(t.table))
            LoadTable(data, t.kind);
    return m_errors;
}

// The test and lower-beam records are replaced, but vehicles, ambers, rollovers and channels are
// appended, so a second load into the same container doubles them unless it is cleared first.
// After an error the rows read so far stay in the container.
const std::vector<std::string>& CTcaDbAccess::LoadTable(CTcaData& data, char kind)
{
    const STable* table = TableOfKind(kind);
    if (table == nullptr) {
        m_errors.push_back(kIncorrectTable);
        return m_errors;
    }
    try {
        db::CStatement st(m_connection.GetConnection(), Statement(table->table, false));
        st.Bind(m_testNumber);
        switch (table->table) {
        case ETcaTable::Test:
            // Made before the fetch, so a test without a row still gets a record of defaults.
            data.SetTestInfo(std::make_unique<CTcaTestInfo>());
            if (st.Fetch())
                ReadTest(st, *data.GetTestInfo());
            break;
        case ETcaTable::Lbeam:
            data.SetLowerBeam(std::make_unique<CTcaLBeamInfo>());
            if (st.Fetch())
                ReadLowerBeam(st, *data.GetLowerBeam());
            break;
        case ETcaTable::Amber:
            // One record is appended and at most one row read, unlike the lists below, which take
            // a record for each row.
            data.GetAmbers().emplace_back();
            if (st.Fetch())
                ReadAmber(st, data.GetAmbers().back());
            break;
        case ETcaTable::Veh:
            while (st.Fetch())
                ReadVehicle(st, data.GetVehicles().emplace_back());
            break;
        case ETcaTable::Rollover:
            while (st.Fetch())
                ReadRollover(st, data.GetRollovers().emplace_back());
            break;
        case ETcaTable::Inst:
            while (st.Fetch())
                ReadInst(st, data.GetInsts().emplace_back());
            break;
        }
    } catch (const db::CDbError& error) {
        AddDbError(error);
    }
    return m_errors;
}

// Covers only the four tables that have a description statement here; ambers and rollovers are
// left out.
const std::vector<std::string>& CTcaDbAccess::LoadDescriptions(CTcaData& data)
{
    for (const char kind : {'t', 'v', 'l', 'i'})
        if (HasRows(TableOfKind(kind)->table))
            LoadDescriptionTable(data, kind);
    return m_errors;
}

const std::vector<std::string>& CTcaDbAccess::LoadDescriptionTable(CTcaData& data, char kind)
{
    // 'a' and 'r' are known letters but have no descriptions, so they are refused like unknown
    // ones.
    const STable* table = kind == 't' || kind == 'v' || kind == 'l' || kind == 'i' ? TableOfKind(kind) : nullptr;
    if (table == nullptr) {
        m_errors.push_back(kIncorrectTable);
        return m_errors;
    }
    try {
        db::CStatement st(m_connection.GetConnection(), Statement(table->table, true));
        st.Bind(m_testNumber);
        switch (table->table) {
        case ETcaTable::Test:
            // Without a test record the fetch is not even tried; descriptions do not create
            // records.
            if (CTcaTestInfo* t = data.GetTestInfo(); t != nullptr && st.Fetch())
                GetAll(st, t->TSTPRFD, t->TSTTYPD, t->TSTCFND, t->RDSURFD, t->RDCOND);
            break;
        case ETcaTable::Lbeam:
            if (CTcaLBeamInfo* b = data.GetLowerBeam(); b != nullptr && st.Fetch())
                Get(st, b->DETCD);
            break;
        case ETcaTable::Veh:
            // Vehicles are matched by position, not by VEHNO, so the list must still be in the
            // order in which the record statement delivered it.
            ReadRowsInto(st, data.GetVehicles(),
                         [&](CTcaVehInfo& v) { GetAll(st, v.VEHTYPD, v.MAKED, v.MODELD, v.BODYD, v.TRANSMD); });
            break;
        case ETcaTable::Inst:
            ReadRowsInto(st, data.GetInsts(), [&](CTcaInstInfo& c) {
                GetAll(st, c.SUBTYPD, c.CHANTYPD, c.DEPVARD, c.DASTATD, c.XUNITSD, c.YUNITSD);
            });
            break;
        default:
            break;
        }
    } catch (const db::CDbError& error) {
        AddDbError(error);
    }
    return m_errors;
}

// The archive's drive and folders

char FindTcaUdsDrive(const std::string& marker, const platform::CDriveMap& drives)
{
    // Runs from 'Z' down, so with the marker on two drives the later letter wins.
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        if (!drives.GetFolder(letter))
            continue;
        const auto path = drives.Resolve(std::string(1, letter) + ":\\" + marker);
        // With the error code given, a drive that cannot be reached counts as one without the
        // marker instead of throwing.
        std::error_code error;
        if (path && std::filesystem::is_regular_file(*path, error))
            return letter;
    }
    // '0' is no drive letter and so means that none was found.
    return '0';
}

std::string TcaDriveSearchMessage(const std::string& uncPath)
{
    // Some literals are split after \x93 because a hex escape takes in the hex digits that follow,
    // and the 'D' of "Drive" or the 'F' of "Folder" would be swallowed. The two null entries hold
    // the places of the lines that contain the path.
    const char* lines[] = {
        "Fails to find the dirve accommodting TDM files.",
        "",
        nullptr, // the mapping line
        "1. Open \x93My Computer\x94.",
        "2. Click on the \x93Tools\x94 tab and select \x93Map Network Drive\x94.",
        "3. In the \x93" "Drive:\x94 select your favorite drive letter from drop-down list.",
        nullptr, // the folder line
        "5. Click on \x93" "Finish\x94.",
        "",
        "After above mapping fails again even if your computer has been restarted, the server is down.",
        "Please call the server administrator or related staff, and wait for it up.",
        "Then try to run the appliaction or try mapping again.",
    };
    std::string text;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (i > 0)
            text += "\n\r";
        // The numbers 2 and 6 are the positions of the null entries; a line inserted above them
        // must move these too, or a null pointer would be appended.
        if (i == 2)
            text += "Try to map a drive with '" + uncPath + "' in the way below:";
        else if (i == 6)
            text += "4. In the \x93" "Folder:\x94 enter path: '" + uncPath + "' into edit-box.";
        else
            text += lines[i];
    }
    return text;
}

std::string DatabaseFolderName(char letter)
{
    switch (letter) {
    case 'v': case 'V': return "vehdb";
    case 'b': case 'B': return "biodb";
    case 'c': case 'C': return "comdb";
    case 't': case 'T': return "tcadb";
    default: return {};
    }
}

// The range keeps the result at exactly five digits or empty; BuildTcaUdsFolder cuts it by
// position.
std::string PadTestNumber(int testNumber)
{
    return testNumber >= 1 && testNumber <= 99999 ? tca::IntToZeroPaddedText(testNumber, 5) : std::string();
}

// Groups the tests by ten thousands, then by hundreds. Drive 'Z', test 1234, root "data" and
// letter 't' give Z:\data\tcadb\t00000\t01200\t01234. A test number outside 1 to 99999 gives an
// empty path.
std::string BuildTcaUdsFolder(char drive, int testNumber, const std::string& root, char letter)
{
    const std::string t = PadTestNumber(testNumber);
    if (t.empty())
        return {};
    const std::string l(1, letter);
    return std::string(1, drive) + ":\\" + root + "\\" + DatabaseFolderName(letter) + "\\" + l + t.substr(0, 1) + "0000\\" +
           l + t.substr(0, 3) + "00\\" + l + t;
}

std::vector<std::string> SplitFields(const std::string& text, char delimiter, bool dropEmptyLast)
{
    return tca::SplitText(text, delimiter, dropEmptyLast);
}

void SortUnique(std::vector<std::string>& texts)
{
    // std::unique drops only neighbours that are equal, so the sort must come first; the original
    // order is lost.
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

} // namespace yq
