// Value texts of the specification tables.
#include "yqres/specification/SpecificationRows.h"

#include "yq/ev5/EV5.h"
#include "yqres/common/NumberConversion.h"

#include <ios>
#include <sstream>

namespace yqres {

std::string ToString(int value)
{
    std::ostringstream out;
    // A new stream takes the global locale, which may group digits; the classic one keeps 1580
    // from coming out as 1,580.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::string ToString(const std::string& text)
{
    std::ostringstream out;
    out << text;
    return out.str();
}

std::string FixedToString(double value, int decimals)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(decimals);
    out << value;
    return out.str();
}

std::string FormatColumnValue(const yq::ColumnValue& value, int decimals)
{
    // The variant's index is cast to the enumerator, so its alternatives must stand in the
    // enumerators' order: text, int, double, date.
    switch (static_cast<yq::EColumnType>(value.index())) {
    case yq::EColumnType::Text: return std::get<0>(value);
    case yq::EColumnType::Int: return ToString(std::get<1>(value));
    case yq::EColumnType::Double:
        // With decimals 2, a value of 56 becomes 56.00; kGeneral, which is -1, goes to
        // DoubleToString. Zero decimals still means fixed text.
        return decimals >= 0 ? FixedToString(std::get<2>(value), decimals) : DoubleToString(std::get<2>(value));
    case yq::EColumnType::Date: break;
    }
    const std::tm date = std::get<3>(value);
    return yq::CEV5::FormatDate(&date);
}

} // namespace yqres
