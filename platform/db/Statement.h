// A statement on a connection: bind variables in text order, execution, and the
// rows of a SELECT with typed, null-aware column reads.
#pragma once

#include "platform/db/SqlText.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

class CConnection;
class CCursor;
class CSession;
struct CConnectionState;

// Usage:
//   CStatement st(connection, "SELECT TSTNO, TITLE FROM VEHDB.TEST WHERE TSTNO=:TSTNO<int>");
//   st.Bind(tstno);
//   while (st.Fetch()) { std::optional<int> n = st.ReadInt(); std::optional<std::string> t = st.ReadText(); }
//
// Values are bound in the order the bind variables stand in the text; a value
// stays a value whatever it holds. Fetch executes first when Execute was not
// called; a Bind after an execution starts a new set of values for the next one.
// Columns are numbered from 0 in SELECT order. The Get functions read a column by
// number, the Read functions the next column of the row (from the first after each
// Fetch). Each answers an empty optional for NULL.
// Every failure throws CDbError with the code, the message, this statement's text
// and, where one is concerned, the bind variable or column. A fault of the text
// itself (a missing table, a syntax error) shows at construction or at the first
// execution, as the engine finds it. Rows are read in the order the engine gives
// them; a SELECT holds no transaction open.
class CStatement {
public:
    CStatement(CConnection& connection, std::string_view sql);
    ~CStatement();
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    CStatement& Bind(int value);
    CStatement& Bind(std::int64_t value);
    CStatement& Bind(double value);
    CStatement& Bind(std::string_view value);
    CStatement& Bind(const char* value) { return Bind(std::string_view(value)); }
    CStatement& Bind(const std::string& value) { return Bind(std::string_view(value)); }
    CStatement& Bind(const std::tm& value);
    CStatement& BindNull();

    // Runs the statement; every bind variable must have its value.
    void Execute();
    // Moves to the next row; false after the last (and for statements without rows).
    bool Fetch();

    // Known once the statement has run.
    int GetColumnCount() const;
    std::string GetColumnName(int column) const;
    bool IsNull(int column) const;

    // Integer columns (and reals without a fraction); 32 bits.
    std::optional<int> GetInt(int column) const;
    // Integer and real columns.
    std::optional<double> GetDouble(int column) const;
    // Any column; numbers as their shortest text.
    std::optional<std::string> GetText(int column) const;
    // Date columns (stored as "YYYY-MM-DD HH:MM:SS"), as broken-down time with
    // weekday, day of year and daylight flag 0.
    std::optional<std::tm> GetDate(int column) const;

    std::optional<int> ReadInt();
    std::optional<double> ReadDouble();
    std::optional<std::string> ReadText();
    std::optional<std::tm> ReadDate();

    // Rows changed by the last execution of a statement that changes data.
    std::int64_t GetRowsAffected() const;
    const std::string& GetText() const { return m_sql.GetText(); }

private:
    std::shared_ptr<CConnectionState> m_state;
    std::weak_ptr<CSession> m_session;
    CSqlText m_sql;
    std::unique_ptr<CCursor> m_cursor;
    std::vector<CValue> m_values;
    bool m_executed{false};
    bool m_onRow{false};
    bool m_atEnd{false};
    int m_nextColumn{0};

    CSession& Session() const;
    CStatement& Add(CValue value);
    void Begin();
    void CheckRow(int column) const;
    [[noreturn]] void Fail(int code, const std::string& message, const std::string& variable = {}) const;
    std::string ColumnLabel(int column) const;
};

} // namespace platform::db
