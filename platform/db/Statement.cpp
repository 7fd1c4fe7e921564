// Statements: binding values in text order, execution in the connection's transaction,
// and typed reads of the cells the back ends deliver.
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/Session.h"

#include <cmath>
#include <limits>

namespace platform::db {

namespace {

// The case numbers follow the order of the alternatives in CValue, so reordering that variant
// would silently put wrong names into the error texts.
const char* KindName(const CValue& v)
{
    switch (v.index()) {
    case 0:
        return "null";
    case 1:
        return "integer";
    case 2:
        return "real";
    case 3:
        return "text";
    default:
        return "date";
    }
}

// These names carry an article because they complete phrases such as "read as int, holds a real".
// There is no name for dates, as GetDate expects them in text cells.
const char* KindName(CCell::Kind kind)
{
    switch (kind) {
    case CCell::Kind::Null:
        return "null";
    case CCell::Kind::Integer:
        return "an integer";
    case CCell::Kind::Real:
        return "a real";
    case CCell::Kind::Text:
        break;
    }
    return "text";
}

} // namespace

// Needs an open session and prepares the SQL at once, so an error the back end reports while
// preparing surfaces here and not in Execute.
CStatement::CStatement(CConnection& connection, std::string_view sql)
    : m_state(connection.GetState()), m_sql(sql)
{
    if (!m_state->session)
        Fail(kNotConnected, "ORA-03114: not connected to the database");
    m_session = m_state->session;
    try {
        m_cursor = m_state->session->Prepare(m_sql);
    } catch (const CDbError& e) {
        // Rethrown through Fail so that the error also carries the statement's text.
        Fail(e.GetCode(), e.GetMessage(), e.GetVariable());
    }
}

CStatement::~CStatement() = default;

// The cursor belongs to the session it was prepared in. An expired weak pointer shows that this
// session is gone, and the comparison catches a connection that has since been given another one.
// The returned reference outlives the local pointer because the connection state still holds the
// same session.
CSession& CStatement::Session() const
{
    const std::shared_ptr<CSession> session = m_session.lock();
    if (!session || session != m_state->session)
        Fail(kNotConnected, "ORA-03114: not connected to the database");
    return *session;
}

// Always throws, so callers rely on nothing after it being run.
void CStatement::Fail(int code, const std::string& message, const std::string& variable) const
{
    throw CDbError(code, message, m_sql.GetText(), variable);
}

// Checks the value against the next placeholder in text order and appends it only if it fits, so a
// refused value does not use up its position. A null matches none of the type branches and is
// accepted for every placeholder type.
CStatement& CStatement::Add(CValue value)
{
    // The first bind after an execution starts a new set. With two placeholders executed as (1,
    // 2), binding 3 discards both values and makes 3 the first, so the second must be bound again
    // before Execute.
    if (m_executed) {
        m_values.clear();
        m_executed = m_onRow = m_atEnd = false;
    }
    const std::vector<CPlaceholder>& placeholders = m_sql.GetPlaceholders();
    // Must come before the lookup below, which uses the number of bound values as its index.
    if (m_values.size() >= placeholders.size())
        Fail(kIllegalVariable, "More values are bound than the statement has bind variables",
             std::string("value given: ") + KindName(value));
    const CPlaceholder& p = placeholders[m_values.size()];
    const std::string variable = "Variable: " + p.text + ", value given: " + KindName(value);
    const auto mismatch = [&] { Fail(kInconsistentTypes, "Inconsistent data types for bind variable " + p.text, variable); };
    // Integers also suit a Real placeholder. Assigning the double replaces the alternative that i
    // points to, so i must not be read after that. For an Integer placeholder that is not wide,
    // 2147483647 passes and 2147483648 is refused.
    if (auto* i = std::get_if<std::int64_t>(&value)) {
        if (p.type == BindType::Real)
            value = double(*i);
        else if (p.type != BindType::Integer)
            mismatch();
        else if (!p.wide && (*i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max()))
            Fail(kValueOutOfRange, "Value " + std::to_string(*i) + " does not fit bind variable " + p.text, variable);
    } else if (std::holds_alternative<double>(value)) {
        // There is no conversion the other way: even 3.0 is refused for an Integer placeholder.
        if (p.type != BindType::Real)
            mismatch();
    } else if (auto* s = std::get_if<std::string>(&value)) {
        if (p.type != BindType::Text)
            mismatch();
        // A maxLength of 0 means no limit; a text of exactly maxLength passes.
        if (p.maxLength > 0 && s->size() > p.maxLength)
            Fail(kValueTooLong,
                 "Value of " + std::to_string(s->size()) + " characters is too long for bind variable " + p.text,
                 variable);
    } else if (auto* t = std::get_if<std::tm>(&value)) {
        if (p.type != BindType::Date)
            mismatch();
        // FormatDateTime signals a date it cannot write with empty text, so such a date fails at
        // binding and not during execution.
        if (FormatDateTime(*t).empty())
            Fail(kBadDateText, "Date value out of range for bind variable " + p.text, variable);
    }
    m_values.push_back(std::move(value));
    return *this;
}

CStatement& CStatement::Bind(int value)
{
    return Add(std::int64_t(value));
}

CStatement& CStatement::Bind(std::int64_t value)
{
    return Add(value);
}

CStatement& CStatement::Bind(double value)
{
    return Add(value);
}

CStatement& CStatement::Bind(std::string_view value)
{
    return Add(std::string(value));
}

CStatement& CStatement::Bind(const std::tm& value)
{
    return Add(value);
}

CStatement& CStatement::BindNull()
{
    return Add(std::monostate());
}

// Opens the transaction lazily, before the first statement that is not a query, unless the
// connection commits automatically. The flag lives in the shared connection state, so later
// statements join the same transaction.
void CStatement::Begin()
{
    CConnectionState& state = *m_state;
    if (m_sql.IsQuery() || state.autoCommit || state.inTransaction)
        return;
    try {
        state.session->ExecuteDirect("BEGIN", Wait::Interruptible);
    } catch (const CDbError& e) {
        Fail(e.GetCode(), e.GetMessage());
    }
    // Set only after BEGIN has succeeded; otherwise later statements would believe in a
    // transaction that was never opened.
    state.inTransaction = true;
}

// The session and the bindings are checked before Begin, so an incompletely bound statement opens
// no transaction. The values stay in place, so calling this again without binding repeats the
// statement with the same ones.
void CStatement::Execute()
{
    Session();
    const std::vector<CPlaceholder>& placeholders = m_sql.GetPlaceholders();
    if (m_values.size() < placeholders.size())
        Fail(kNotAllBound, "Not all bind variables have a value", "Variable: " + placeholders[m_values.size()].text);
    Begin();
    m_onRow = m_atEnd = false;
    // Set before the cursor runs, so that after a failure the next bind starts a new set and Fetch
    // returns false instead of running the statement again.
    m_executed = true;
    try {
        m_cursor->Execute(m_values, m_state->inTransaction);
    } catch (const CDbError& e) {
        m_atEnd = true;
        Fail(e.GetCode(), e.GetMessage(), e.GetVariable());
    }
}

// Executes the statement first if that has not happened since the last bind, so a query can go
// straight from binding to fetching.
bool CStatement::Fetch()
{
    if (!m_executed)
        Execute();
    Session();
    // Once the end or an error is reached, the cursor is not asked again until the statement is
    // executed anew.
    if (m_atEnd)
        return false;
    bool row = false;
    try {
        row = m_cursor->Fetch();
    } catch (const CDbError& e) {
        m_onRow = false;
        m_atEnd = true;
        Fail(e.GetCode(), e.GetMessage(), e.GetVariable());
    }
    m_onRow = row;
    m_atEnd = !row;
    // Each row is read from its first column again by the Read methods.
    m_nextColumn = 0;
    return row;
}

int CStatement::GetColumnCount() const
{
    Session();
    return m_cursor->GetColumnCount();
}

// Columns count from 0 here but from 1 in messages: asking for column 2 of two columns reports
// "Column 3".
std::string CStatement::GetColumnName(int column) const
{
    Session();
    if (column < 0 || column >= m_cursor->GetColumnCount())
        Fail(kNotInSelectList, "Column " + std::to_string(column + 1) + " is not in the select list");
    return ToUpperAscii(m_cursor->GetColumnName(column));
}

std::string CStatement::ColumnLabel(int column) const
{
    return GetColumnName(column) + " (column " + std::to_string(column + 1) + ")";
}

// Every typed read passes through here before touching the cell. The session comes first, because
// the cursor must not be used once its session is gone.
void CStatement::CheckRow(int column) const
{
    Session();
    if (!m_onRow)
        Fail(kFetchOutOfSequence, "No row has been fetched");
    if (column < 0 || column >= m_cursor->GetColumnCount())
        Fail(kNotInSelectList, "Column " + std::to_string(column + 1) + " is not in the select list",
             "Column " + std::to_string(column + 1));
}

bool CStatement::IsNull(int column) const
{
    CheckRow(column);
    return m_cursor->GetCell(column).kind == CCell::Kind::Null;
}

// Accepts integer cells and real cells with a whole value: 3.0 gives 3, 3.5 fails with
// kInconsistentTypes and 3e9 with kIntegerOverflow. Text is not parsed.
std::optional<int> CStatement::GetInt(int column) const
{
    CheckRow(column);
    const CCell c = m_cursor->GetCell(column);
    // The variable text is built only for a failure: reading rows is the hot path.
    const auto variable = [&] { return "Column: " + ColumnLabel(column) + " read as int, holds " + KindName(c.kind); };
    double value = 0;
    switch (c.kind) {
    case CCell::Kind::Null:
        return std::nullopt;
    case CCell::Kind::Integer:
        value = double(c.integer);
        if (c.integer < std::numeric_limits<int>::min() || c.integer > std::numeric_limits<int>::max())
            Fail(kIntegerOverflow, "Value " + std::to_string(c.integer) + " of " + ColumnLabel(column) +
                                       " does not fit an integer", variable());
        return int(c.integer);
    case CCell::Kind::Real:
        value = c.real;
        // Infinity equals its own truncation, so only the isfinite test stops it.
        if (!std::isfinite(value) || value != std::trunc(value))
            Fail(kInconsistentTypes, "Value " + FormatReal(value) + " of " + ColumnLabel(column) + " is not an integer",
                 variable());
        // Must precede the cast, since converting a double outside the range of int is undefined
        // behaviour.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            Fail(kIntegerOverflow, "Value " + FormatReal(value) + " of " + ColumnLabel(column) +
                                       " does not fit an integer", variable());
        return int(value);
    case CCell::Kind::Text:
        break;
    }
    Fail(kInconsistentTypes, "Column " + ColumnLabel(column) + " holds text, not an integer", variable());
}

// Integers are widened, but text is refused even if it spells a number, such as "12".
std::optional<double> CStatement::GetDouble(int column) const
{
    CheckRow(column);
    const CCell c = m_cursor->GetCell(column);
    switch (c.kind) {
    case CCell::Kind::Null:
        return std::nullopt;
    case CCell::Kind::Integer:
        return double(c.integer);
    case CCell::Kind::Real:
        return c.real;
    case CCell::Kind::Text:
        break;
    }
    Fail(kInconsistentTypes, "Column " + ColumnLabel(column) + " holds text, not a number",
         "Column: " + ColumnLabel(column) + " read as double, holds text");
}

// Every kind of cell can be read as text; numbers are formatted. The result owns its characters
// and does not depend on the cursor's cell.
std::optional<std::string> CStatement::GetText(int column) const
{
    CheckRow(column);
    const CCell c = m_cursor->GetCell(column);
    switch (c.kind) {
    case CCell::Kind::Null:
        return std::nullopt;
    case CCell::Kind::Integer:
        return std::to_string(c.integer);
    case CCell::Kind::Real:
        return FormatReal(c.real);
    case CCell::Kind::Text:
        break;
    }
    return std::string(c.text);
}

std::optional<std::tm> CStatement::GetDate(int column) const
{
    CheckRow(column);
    const CCell c = m_cursor->GetCell(column);
    if (c.kind == CCell::Kind::Null)
        return std::nullopt;
    const auto variable = [&] { return "Column: " + ColumnLabel(column) + " read as date, holds " + KindName(c.kind); };
    if (c.kind != CCell::Kind::Text)
        Fail(kInconsistentTypes, "Column " + ColumnLabel(column) + " holds a number, not a date", variable());
    std::optional<std::tm> date = ParseDateTime(c.text);
    // Only the first 40 characters are quoted, which keeps the message short for long texts.
    if (!date)
        Fail(kBadDateText, "Value \"" + std::string(c.text.substr(0, 40)) + "\" of " + ColumnLabel(column) +
                               " is not a date", variable());
    return date;
}

// The position moves on before the cell is read, so a null or a failed read also uses up its
// column. The Get methods leave the position alone, and reading past the last column fails in
// CheckRow.
std::optional<int> CStatement::ReadInt()
{
    return GetInt(m_nextColumn++);
}

std::optional<double> CStatement::ReadDouble()
{
    return GetDouble(m_nextColumn++);
}

std::optional<std::string> CStatement::ReadText()
{
    return GetText(m_nextColumn++);
}

std::optional<std::tm> CStatement::ReadDate()
{
    return GetDate(m_nextColumn++);
}

// Gives 0 before the first execution and again once a new bind has reset the statement.
std::int64_t CStatement::GetRowsAffected() const
{
    Session();
    return m_executed ? m_cursor->GetRowsAffected() : 0;
}

} // namespace platform::db
