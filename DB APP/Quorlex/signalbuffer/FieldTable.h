// The typed fields of an information record as data: each field once, with whether Clear and Copy cover it.
#pragma once

#include "DB APP/Quorlex/signalbuffer/WDate.h"
#include "DB APP/Quorlex/signalbuffer/WDouble.h"
#include "DB APP/Quorlex/signalbuffer/WInt.h"
#include "DB APP/Quorlex/signalbuffer/WString.h"

#include <type_traits>
#include <variant>
#include <vector>

namespace quorlex {

// Which of Clear and Copy cover a field.
enum EFieldCover { kNeither = 0, kCleared = 1, kCopied = 2, kBoth = 3 };

template <class R>
struct SFieldEntry {
    using Member = std::variant<CWString R::*, CWInt R::*, CWDouble R::*, CWDate R::*>;
    Member member;
    const char* name;
    int cover;
};

template <class R>
using FieldTable = std::vector<SFieldEntry<R>>;

// Empties a field the way the records always did: assigned a field built from the empty text
// (the empty text, or a number without a value); a date goes back to the empty date.
template <class R>
void EmptyField(R& record, const SFieldEntry<R>& entry)
{
    std::visit(
        [&record](auto member) {
            using Field = std::remove_reference_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Field, CWDate>)
                (record.*member).Reset();
            else
                record.*member = Field("");
        },
        entry.member);
}

template <class R>
void ClearFields(R& record, const FieldTable<R>& table)
{
    for (const SFieldEntry<R>& entry : table)
        if (entry.cover & kCleared)
            EmptyField(record, entry);
}

template <class R>
void CopyFields(R& record, const R& source, const FieldTable<R>& table)
{
    for (const SFieldEntry<R>& entry : table)
        if (entry.cover & kCopied)
            std::visit([&](auto member) { record.*member = source.*member; }, entry.member);
}

} // namespace quorlex

// X-macro helpers: a record lists its fields once as F(name, type, cover), and these expand
// the list into members, setters and the field table.
#define QX_FIELD_MEMBER(name, type, cover) type name;
#define QX_FIELD_SETTER(name, type, cover) \
    void Set##name(type value) { name = value; }
#define QX_FIELD_ENTRY(name, type, cover) {&Self::name, #name, cover},

// In a record's .cpp: Fields() from the record's field list, operator= through the virtual Copy, and
// Clear and Copy walking the table.
#define QX_RECORD_OPERATIONS(Record, FIELDS)                                                                         \
    const FieldTable<Record>& Record::Fields()                                                                       \
    {                                                                                                                \
        using Self = Record;                                                                                         \
        static const FieldTable<Record> table{FIELDS(QX_FIELD_ENTRY)};                                               \
        return table;                                                                                                \
    }                                                                                                                \
    Record& Record::operator=(const Record& other)                                                                   \
    {                                                                                                                \
        Copy(other);                                                                                                 \
        return *this;                                                                                                \
    }                                                                                                                \
    void Record::Clear()                                                                                             \
    {                                                                                                                \
        ClearFields(*this, Fields());                                                                                \
    }                                                                                                                \
    void Record::Copy(const Record& other)                                                                           \
    {                                                                                                                \
        CopyFields(*this, other, Fields());                                                                          \
    }

