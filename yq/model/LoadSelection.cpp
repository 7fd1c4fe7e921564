// Lines, fields and numbers of the downloaded test lists.
#include "yq/model/LoadSelection.h"

#include "platform/base/AsciiText.h"
#include "yq/model/PipeText.h"
#include "yq/signal/StringToInt.h"

#include <charconv>
#include <ctime>
#include <system_error>

namespace yq {

namespace {

// A decimal floating-point number (sign, digits with a decimal point, exponent)
// that is the whole text, else 0.0; words such as inf and nan are no numbers.
double DecimalToDouble(std::string_view text)
{
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return 0.0;
    return value;
}

} // namespace

ColumnValue CLoadSelectionBase::NumberValue(EColumnType type, std::string_view field)
{
    switch (type) {
    case EColumnType::Text: break;
    case EColumnType::Int: return StringToInt(platform::TrimSpace(field));
    case EColumnType::Double: return DecimalToDouble(platform::TrimSpace(field));
    case EColumnType::Date: return std::tm{};
    }
    return std::string(field);
}

std::size_t CLoadSelectionBase::Parse()
{
    std::size_t skipped = 0;
    std::string_view line;
    Fields fields;
    const auto end = m_text.cend();
    for (auto pos = m_text.cbegin(); pos != end;) {
        pos = GetLine(pos, end, line);
        fields.clear();
        // A line of more "|" than a row has is no row: it is counted, not cut.
        const std::size_t bars = SplitPipeFields(line, fields, m_rowBars);
        if (bars <= m_rowBars && ReadLine(bars, fields) == ELine::BadRow)
            ++skipped;
        if (pos != end)
            ++pos;
    }
    m_skippedRows = skipped;
    return skipped;
}

} // namespace yq
