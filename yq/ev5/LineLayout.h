// The fields of one kind of record line, laid out from the record class's column list, and the line of a record.
#pragma once

#include "platform/base/NumberText.h"
#include "yq/ev5/EV5.h"
#include "yq/model/Column.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yq {

// How the fields of a file are converted into values. toInt gets the column's
// code for a field whose failures name their column, else the empty text.
struct SFieldConversions {
    int (*toInt)(std::string_view text, const std::string& column);
    double (*toDouble)(std::string_view text);
    std::tm (*toDate)(std::string_view text);
};

// A layout starts as the record's columns in list order without TSTNO and
// SECURITY, and is shaped by the rules below into the line of one section and
// form; each rule names columns by code and throws std::invalid_argument for a
// code the line does not hold, so a layout that does not fit its record fails
// the first time it is built.
template <class R>
class CLineLayout {
public:
    enum class ERole {
        Column,      // read and written
        Gap,         // an empty field: written empty, passed over when read
        WrittenOnly, // written, passed over when read
        TestNumber,  // TSTNO: written from the record; read as the file's test number decides
    };
    struct SField {
        const CColumn<R>* column{nullptr};
        ERole role{ERole::Gap};
        // An int field whose conversion failure names its column.
        bool namedInMessages{false};
    };

    CLineLayout()
    {
        for (const CColumn<R>& column : R::Columns())
            if (column.GetCode() != "TSTNO" && column.GetCode() != "SECURITY")
                m_fields.push_back({&column, ERole::Column});
    }

    // TSTNO as the first field.
    CLineLayout& WithTestNumber()
    {
        m_fields.insert(m_fields.begin(), {&GetColumn<R>("TSTNO"), ERole::TestNumber});
        return *this;
    }
    // Leaves out every text column that describes another: the code of a text
    // column followed by "D" (OCCLOCD beside OCCLOC).
    CLineLayout& WithoutDescriptions()
    {
        std::erase_if(m_fields, [](const SField& f) { return f.column && IsDescription(*f.column); });
        return *this;
    }
    CLineLayout& Without(std::initializer_list<std::string_view> codes)
    {
        for (const std::string_view code : codes)
            m_fields.erase(m_fields.begin() + static_cast<std::ptrdiff_t>(IndexOf(code)));
        return *this;
    }
    CLineLayout& GapsAfter(std::string_view code, std::size_t count)
    {
        InsertGaps(IndexOf(code) + 1, count);
        return *this;
    }
    // One empty field after each of the columns.
    CLineLayout& GapsAfter(std::initializer_list<std::string_view> codes)
    {
        for (const std::string_view code : codes)
            GapsAfter(code, 1);
        return *this;
    }
    CLineLayout& GapsBefore(std::string_view code, std::size_t count)
    {
        InsertGaps(IndexOf(code), count);
        return *this;
    }
    // Puts the column code right before the column before.
    CLineLayout& MoveBefore(std::string_view code, std::string_view before)
    {
        const SField field = m_fields[IndexOf(code)];
        m_fields.erase(m_fields.begin() + static_cast<std::ptrdiff_t>(IndexOf(code)));
        m_fields.insert(m_fields.begin() + static_cast<std::ptrdiff_t>(IndexOf(before)), field);
        return *this;
    }
    // A field that is no column of the record's list (a count kept beside the
    // columns); the column object must live as long as the layout.
    CLineLayout& Append(const CColumn<R>& column)
    {
        m_fields.push_back({&column, ERole::Column});
        return *this;
    }
    CLineLayout& WrittenOnly(std::initializer_list<std::string_view> codes)
    {
        for (const std::string_view code : codes)
            m_fields[IndexOf(code)].role = ERole::WrittenOnly;
        return *this;
    }
    CLineLayout& NamedInMessages(std::initializer_list<std::string_view> codes)
    {
        for (const std::string_view code : codes)
            m_fields[IndexOf(code)].namedInMessages = true;
        return *this;
    }

    const std::vector<SField>& GetFields() const { return m_fields; }
    // A layout has one field at least.
    std::size_t GetPipes() const { return m_fields.size() - 1; }

    // Appends the record's line, without its line end. A text that holds "|",
    // CR or LF cannot be read back from the line: it throws std::logic_error,
    // its message beginning with context.
    void AppendLine(std::string& out, const R& record, std::string_view context) const
    {
        bool first = true;
        for (const SField& field : m_fields) {
            if (!first)
                out += CEV5::kSeparator;
            first = false;
            if (field.role != ERole::Gap)
                AppendValue(out, *field.column, record, context);
        }
    }

    // Converts the text of a Column field and stores it into the record.
    static void StoreValue(const SField& field, std::string_view text, R& record, const SFieldConversions& convert)
    {
        const CColumn<R>& column = *field.column;
        switch (column.GetType()) {
        case EColumnType::Text: column.SetText(record, std::string(text)); return;
        case EColumnType::Int:
            column.SetInt(record, convert.toInt(text, field.namedInMessages ? std::string(column.GetCode()) : ""));
            return;
        case EColumnType::Double: column.SetDouble(record, convert.toDouble(text)); return;
        case EColumnType::Date: column.SetDate(record, convert.toDate(text)); return;
        }
    }

private:
    static bool IsDescription(const CColumn<R>& column)
    {
        const std::string_view code = column.GetCode();
        if (column.GetType() != EColumnType::Text || code.size() < 2 || code.back() != 'D')
            return false;
        const CColumn<R>* described = FindColumn<R>(code.substr(0, code.size() - 1));
        return described && described->GetType() == EColumnType::Text;
    }

    std::size_t IndexOf(std::string_view code) const
    {
        const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                        [&](const SField& f) { return f.column && f.column->GetCode() == code; });
        if (found == m_fields.end())
            throw std::invalid_argument("No field " + std::string(code) + " in this line.");
        return static_cast<std::size_t>(found - m_fields.begin());
    }

    void InsertGaps(std::size_t position, std::size_t count)
    {
        m_fields.insert(m_fields.begin() + static_cast<std::ptrdiff_t>(position), count, SField{});
    }

    static void AppendValue(std::string& out, const CColumn<R>& column, const R& record, std::string_view context)
    {
        switch (column.GetType()) {
        case EColumnType::Text: {
            const std::string& text = column.GetText(record);
            if (text.find_first_of("|\r\n") != std::string::npos)
                throw std::logic_error(std::string(context) + "Column " + std::string(column.GetCode()) +
                                       " holds a \"|\" or a line break, which the file cannot carry.");
            out += text;
            return;
        }
        case EColumnType::Int: {
            char digits[16];
            out.append(digits, std::to_chars(digits, digits + sizeof digits, column.GetInt(record)).ptr);
            return;
        }
        case EColumnType::Double: out += platform::FormatRoundTrip(column.GetDouble(record)); return;
        case EColumnType::Date: {
            const std::tm date = column.GetDate(record);
            out += CEV5::FormatDate(&date);
            return;
        }
        }
    }

    std::vector<SField> m_fields;
};

} // namespace yq
