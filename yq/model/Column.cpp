// Names of the column types.
#include "yq/model/Column.h"

namespace yq {

std::string_view ColumnTypeName(EColumnType type)
{
    switch (type) {
    case EColumnType::Text: return "text";
    case EColumnType::Int: return "int";
    case EColumnType::Double: return "double";
    case EColumnType::Date: return "date";
    }
    return "unknown";
}

} // namespace yq
