// The parts a record owns besides its columns: database, security and curve number.
//
// Each part is a value of the record: copying a record copies its parts, so a copy
// made "PUBLIC" or given another curve number leaves its source as it was.
#pragma once

#include "yq/model/CurveNumber.h"
#include "yq/model/Database.h"
#include "yq/model/Security.h"

#include <string>

namespace yq {

// The database of the row; the vehicle database unless the record says otherwise.
class CRecordDatabase {
public:
    const CDatabase& GetDatabase() const { return m_database; }

protected:
    CRecordDatabase() = default;
    ~CRecordDatabase() = default;
    CRecordDatabase(const CRecordDatabase&) = default;
    CRecordDatabase& operator=(const CRecordDatabase&) = default;

    // An unknown code leaves the database as it is.
    void SetDatabaseCode(int code) { m_database.SetByCode(code); }
    // A new database selected by the code: an unknown code gives the vehicle database.
    void ReplaceDatabase(int code)
    {
        m_database = CDatabase();
        m_database.SetByCode(code);
    }

private:
    CDatabase m_database;
};

// The SECURITY column: level 2 "PRIVATE" until set.
class CRecordSecurity {
public:
    // Exactly "PUBLIC" gives level 1, any other text level 2.
    void SetSECURITY(const std::string& value) { m_security.Set(value); }
    // "PUBLIC" or "PRIVATE".
    const std::string& GetSECURITY() const { return m_security.GetText(); }
    const CSecurity& GetSecurity() const { return m_security; }

protected:
    CRecordSecurity() = default;
    ~CRecordSecurity() = default;
    CRecordSecurity(const CRecordSecurity&) = default;
    CRecordSecurity& operator=(const CRecordSecurity&) = default;

private:
    CSecurity m_security;
};

// The CURNO column of a channel row: 0 until set, then 1 to 999.
class CRecordCurveNumber {
public:
    // Throws std::out_of_range for a number outside 1 to 999; the number is then unchanged.
    void SetCURNO(int n) { m_curveNumber.SetCurveNumber(n); }
    int GetCURNO() const { return m_curveNumber.GetCurveNumber(); }
    int GetCurveNumber() const { return m_curveNumber.GetCurveNumber(); }
    // "005"
    const std::string& GetCurveNumberPadded() const { return m_curveNumber.GetCurveNumberPadded(); }

protected:
    CRecordCurveNumber() = default;
    ~CRecordCurveNumber() = default;
    CRecordCurveNumber(const CRecordCurveNumber&) = default;
    CRecordCurveNumber& operator=(const CRecordCurveNumber&) = default;

private:
    CCurveNumber m_curveNumber;
};

} // namespace yq
