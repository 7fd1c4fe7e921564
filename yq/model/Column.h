// Column lists of the record classes: each record's columns are defined once, as
// data, and its members, accessors and column table are generated from that list.
//
// A record's list walks its columns in the order of the table's row (the order
// in which SELECT statements and readers deliver them); EV5 sections, SQL
// readers, database schemas and specification tables walk R::Columns() or look
// a column up with FindColumn<R>("CODE") instead of repeating the columns.
//
// How to add a record class
//  0. Derive it from CTestNumber (TSTNO) and from the parts it owns, CRecordDatabase,
//     CRecordSecurity and CRecordCurveNumber (RecordParts.h), or from a base that
//     has them (COccupant, CInstrumentation); set its database code in its constructor.
//  1. Write its list in the class's header as an X-macro, in row order (the
//     lines of the macro end in backslashes, left out here):
//       #define YQ_VEH_BARRIER_COLUMNS(X)
//           X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")
//           X(COLUMN, Text, BARRIG, "R", "Rigid or Deformable Barrier")
//           X(COLUMN, Text, BARRIGD, {}, "Rigid or Deformable Barrier Description")
//           X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")
//     The type is Text, Int, Double or Date (std::string, int, double, std::tm).
//     Entry kinds:
//       X(COLUMN, type, CODE, default, description)   a column of the class itself:
//           member m_CODE with that default ({} for empty, 0 or the unset date)
//           and GetCODE/SetCODE are generated.
//       X(INHERIT, type, CODE, default, description)  a column that a base class's
//           list declares as COLUMN; the base's accessors serve it. Lists of
//           derived classes get these entries from the base's fragment macros
//           (see Instrumentation.h), so the base's columns are written once.
//       X(ALIAS, type, CODE, getter, setter, description)  a column held by a base
//           under another name; GetCODE/SetCODE are generated and forward to it.
//       X(ACCESSOR, type, CODE, getter, setter, description)  a column reached
//           through accessors written by hand (TSTNO, CURNO, SECURITY); nothing
//           is generated.
//       X(FIELD, type, CODE, default, description)  a public data member named
//           CODE without accessors, for the rows whose readers write their
//           members directly (com::CRollover); it is declared among the accessors.
//  2. End the class with YQ_COLUMNS(CClass, LIST): it declares the accessors and
//     `static std::span<const CColumn<CClass>> Columns()` public and the members
//     private. A base whose fields have no column table of their own (the codes
//     differ by database) uses YQ_COLUMN_ACCESSORS(LIST) and YQ_COLUMN_MEMBERS(LIST).
//  3. In its .cpp file, inside namespace yq: YQ_DEFINE_COLUMNS(ns::CClass, LIST).
//  4. Constructor values of columns that a base holds go into the constructor
//     body, through the setters.
//  5. Test it with ExpectDefaults and ExpectRoundTrip of tests/ColumnChecks.h.
// Members that are no column of the table (the vehicle and occupant counts of
// veh::CTest) stay out of the list. An aggregate forwards the columns of its test
// record with YQ_COLUMN_FORWARDERS (see VehicleTest.h).
//
// The typed access of a column throws std::invalid_argument when the column has
// another type; the record's own setters throw what they throw (TSTNO and CURNO
// refuse numbers out of range).
#pragma once

#include <cstddef>
#include <ctime>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace yq {

// The order of the alternatives of ColumnValue.
enum class EColumnType { Text, Int, Double, Date };

// A column's value, whatever its type; the index of the alternative is its EColumnType.
using ColumnValue = std::variant<std::string, int, double, std::tm>;

template <EColumnType T>
struct ColumnTypeOf;
template <>
struct ColumnTypeOf<EColumnType::Text> {
    using Value = std::string;
    using Param = const std::string&;
    using Result = const std::string&;
};
template <>
struct ColumnTypeOf<EColumnType::Int> {
    using Value = int;
    using Param = int;
    using Result = int;
};
template <>
struct ColumnTypeOf<EColumnType::Double> {
    using Value = double;
    using Param = double;
    using Result = double;
};
template <>
struct ColumnTypeOf<EColumnType::Date> {
    using Value = std::tm;
    using Param = const std::tm&;
    using Result = std::tm;
};

// "text", "int", "double" or "date".
std::string_view ColumnTypeName(EColumnType type);

// One column of the record class R: its code, type and description, and access to its value.
template <class R>
class CColumn {
public:
    template <EColumnType T>
    struct Access {
        typename ColumnTypeOf<T>::Result (*get)(const R&);
        void (*set)(R&, typename ColumnTypeOf<T>::Param);
    };

    template <EColumnType T>
    static constexpr CColumn Make(std::string_view code, std::string_view description,
                                  decltype(Access<T>::get) get, decltype(Access<T>::set) set)
    {
        return CColumn(code, description, AccessVariant(std::in_place_index<static_cast<std::size_t>(T)>,
                                                        Access<T>{get, set}));
    }

    // The column code, such as "TSTNO".
    std::string_view GetCode() const { return m_code; }
    EColumnType GetType() const { return static_cast<EColumnType>(m_access.index()); }
    // The English description shown beside the code, such as "Test Number".
    std::string_view GetDescription() const { return m_description; }

    ColumnValue Get(const R& record) const
    {
        switch (GetType()) {
        case EColumnType::Text: return ColumnValue(std::in_place_index<0>, GetText(record));
        case EColumnType::Int: return ColumnValue(std::in_place_index<1>, GetInt(record));
        case EColumnType::Double: return ColumnValue(std::in_place_index<2>, GetDouble(record));
        case EColumnType::Date: break;
        }
        return ColumnValue(std::in_place_index<3>, GetDate(record));
    }
    // The value must have the column's type; an int is also taken by a double column.
    void Set(R& record, const ColumnValue& value) const
    {
        if (GetType() == EColumnType::Double && value.index() == 1) {
            SetDouble(record, std::get<1>(value));
            return;
        }
        if (value.index() != m_access.index())
            throw std::invalid_argument(WrongType(static_cast<EColumnType>(value.index())));
        switch (GetType()) {
        case EColumnType::Text: SetText(record, std::get<0>(value)); return;
        case EColumnType::Int: SetInt(record, std::get<1>(value)); return;
        case EColumnType::Double: SetDouble(record, std::get<2>(value)); return;
        case EColumnType::Date: SetDate(record, std::get<3>(value)); return;
        }
    }

    const std::string& GetText(const R& record) const { return Typed<EColumnType::Text>().get(record); }
    int GetInt(const R& record) const { return Typed<EColumnType::Int>().get(record); }
    double GetDouble(const R& record) const { return Typed<EColumnType::Double>().get(record); }
    std::tm GetDate(const R& record) const { return Typed<EColumnType::Date>().get(record); }
    // An int or double column as a double.
    double GetNumber(const R& record) const
    {
        return GetType() == EColumnType::Int ? GetInt(record) : GetDouble(record);
    }

    void SetText(R& record, const std::string& value) const { Typed<EColumnType::Text>().set(record, value); }
    void SetInt(R& record, int value) const { Typed<EColumnType::Int>().set(record, value); }
    void SetDouble(R& record, double value) const { Typed<EColumnType::Double>().set(record, value); }
    void SetDate(R& record, const std::tm& value) const { Typed<EColumnType::Date>().set(record, value); }

private:
    using AccessVariant = std::variant<Access<EColumnType::Text>, Access<EColumnType::Int>,
                                       Access<EColumnType::Double>, Access<EColumnType::Date>>;

    constexpr CColumn(std::string_view code, std::string_view description, AccessVariant access)
        : m_code(code), m_description(description), m_access(access)
    {
    }

    template <EColumnType T>
    const Access<T>& Typed() const
    {
        if (const auto* access = std::get_if<static_cast<std::size_t>(T)>(&m_access))
            return *access;
        throw std::invalid_argument(WrongType(T));
    }

    std::string WrongType(EColumnType asked) const
    {
        return "Column " + std::string(m_code) + " holds " + std::string(ColumnTypeName(GetType())) +
               " values, not " + std::string(ColumnTypeName(asked)) + " values.";
    }

    std::string_view m_code;
    std::string_view m_description;
    AccessVariant m_access;
};

// The column of R with that code (exact, case-sensitive), or nullptr.
template <class R>
const CColumn<R>* FindColumn(std::string_view code)
{
    for (const CColumn<R>& column : R::Columns())
        if (column.GetCode() == code)
            return &column;
    return nullptr;
}

// As FindColumn, but a code that R does not have throws std::invalid_argument.
template <class R>
const CColumn<R>& GetColumn(std::string_view code)
{
    if (const CColumn<R>* column = FindColumn<R>(code))
        return *column;
    throw std::invalid_argument("No column " + std::string(code) + " in this record.");
}

} // namespace yq

// ---- generators (see the top of this file) ----

#define YQ_COLUMN_VALUE_(type) ::yq::ColumnTypeOf<::yq::EColumnType::type>::Value
#define YQ_COLUMN_PARAM_(type) ::yq::ColumnTypeOf<::yq::EColumnType::type>::Param
#define YQ_COLUMN_RESULT_(type) ::yq::ColumnTypeOf<::yq::EColumnType::type>::Result

// The accessors and column table of a record class, public, and its members, private.
#define YQ_COLUMNS(Class, LIST)                                                                        \
public:                                                                                                \
    YQ_COLUMN_ACCESSORS(LIST)                                                                          \
    static std::span<const ::yq::CColumn<Class>> Columns();                                            \
                                                                                                       \
private:                                                                                               \
    YQ_COLUMN_MEMBERS(LIST)

// Members of the COLUMN entries.
#define YQ_COLUMN_MEMBERS(LIST) LIST(YQ_COLUMN_MEMBERS_X_)
#define YQ_COLUMN_MEMBERS_X_(kind, ...) YQ_COLUMN_MEMBERS_##kind(__VA_ARGS__)
#define YQ_COLUMN_MEMBERS_COLUMN(type, code, init, description) YQ_COLUMN_VALUE_(type) m_##code = init;
#define YQ_COLUMN_MEMBERS_INHERIT(type, code, init, description)
#define YQ_COLUMN_MEMBERS_ALIAS(type, code, getter, setter, description)
#define YQ_COLUMN_MEMBERS_ACCESSOR(type, code, getter, setter, description)
#define YQ_COLUMN_MEMBERS_FIELD(type, code, init, description)

// GetCODE and SetCODE of the COLUMN and ALIAS entries.
#define YQ_COLUMN_ACCESSORS(LIST) LIST(YQ_COLUMN_ACCESSORS_X_)
#define YQ_COLUMN_ACCESSORS_X_(kind, ...) YQ_COLUMN_ACCESSORS_##kind(__VA_ARGS__)
#define YQ_COLUMN_ACCESSORS_COLUMN(type, code, init, description)                                      \
    YQ_COLUMN_RESULT_(type) Get##code() const { return m_##code; }                                     \
    void Set##code(YQ_COLUMN_PARAM_(type) value) { m_##code = value; }
#define YQ_COLUMN_ACCESSORS_INHERIT(type, code, init, description)
#define YQ_COLUMN_ACCESSORS_ALIAS(type, code, getter, setter, description)                             \
    YQ_COLUMN_RESULT_(type) Get##code() const { return getter(); }                                     \
    void Set##code(YQ_COLUMN_PARAM_(type) value) { setter(value); }
#define YQ_COLUMN_ACCESSORS_ACCESSOR(type, code, getter, setter, description)
#define YQ_COLUMN_ACCESSORS_FIELD(type, code, init, description) YQ_COLUMN_VALUE_(type) code = init;

// The column table R::Columns().
#define YQ_DEFINE_COLUMNS(Class, LIST)                                                                 \
    std::span<const ::yq::CColumn<Class>> Class::Columns()                                             \
    {                                                                                                  \
        using Record = Class;                                                                          \
        static constexpr ::yq::CColumn<Record> columns[] = {LIST(YQ_COLUMN_ENTRY_X_)};                 \
        return columns;                                                                                \
    }
#define YQ_COLUMN_ENTRY_X_(kind, ...) YQ_COLUMN_ENTRY_##kind(__VA_ARGS__)
#define YQ_COLUMN_ENTRY_COLUMN(type, code, init, description)                                          \
    YQ_COLUMN_ENTRY_(type, code, Get##code, Set##code, description)
#define YQ_COLUMN_ENTRY_INHERIT(type, code, init, description)                                         \
    YQ_COLUMN_ENTRY_(type, code, Get##code, Set##code, description)
#define YQ_COLUMN_ENTRY_ALIAS(type, code, getter, setter, description)                                 \
    YQ_COLUMN_ENTRY_(type, code, Get##code, Set##code, description)
#define YQ_COLUMN_ENTRY_ACCESSOR(type, code, getter, setter, description)                              \
    YQ_COLUMN_ENTRY_(type, code, getter, setter, description)
#define YQ_COLUMN_ENTRY_FIELD(type, code, init, description)                                           \
    ::yq::CColumn<Record>::Make<::yq::EColumnType::type>(                                              \
        #code, description, [](const Record& r) -> YQ_COLUMN_RESULT_(type) { return r.code; },         \
        [](Record& r, YQ_COLUMN_PARAM_(type) v) { r.code = v; }),
#define YQ_COLUMN_ENTRY_(type, code, getter, setter, description)                                      \
    ::yq::CColumn<Record>::Make<::yq::EColumnType::type>(                                              \
        #code, description,                                                                            \
        [](const Record& r) -> YQ_COLUMN_RESULT_(type) { return r.getter(); },                         \
        [](Record& r, YQ_COLUMN_PARAM_(type) v) { r.setter(v); }),

// Forwarders GetCODE and SetCODE of the COLUMN, INHERIT and ALIAS entries of a
// record's list, for an aggregate that holds one such record: each calls the
// same accessor on ForwardedRecord(), a member function of the aggregate that
// returns the record or throws when there is none.
#define YQ_COLUMN_FORWARDERS(LIST) LIST(YQ_COLUMN_FORWARD_X_)
#define YQ_COLUMN_FORWARD_X_(kind, ...) YQ_COLUMN_FORWARD_##kind(__VA_ARGS__)
#define YQ_COLUMN_FORWARD_(type, code)                                                                 \
    YQ_COLUMN_RESULT_(type) Get##code() const { return ForwardedRecord().Get##code(); }                \
    void Set##code(YQ_COLUMN_PARAM_(type) value) { ForwardedRecord().Set##code(value); }
#define YQ_COLUMN_FORWARD_COLUMN(type, code, init, description) YQ_COLUMN_FORWARD_(type, code)
#define YQ_COLUMN_FORWARD_INHERIT(type, code, init, description) YQ_COLUMN_FORWARD_(type, code)
#define YQ_COLUMN_FORWARD_ALIAS(type, code, getter, setter, description) YQ_COLUMN_FORWARD_(type, code)
#define YQ_COLUMN_FORWARD_ACCESSOR(type, code, getter, setter, description)
#define YQ_COLUMN_FORWARD_FIELD(type, code, init, description)
