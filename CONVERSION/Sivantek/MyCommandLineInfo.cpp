// Sivantek's command line split into its fields.
#include "CONVERSION/Sivantek/MyCommandLineInfo.h"

namespace sivantek {

void MyCommandLineInfo::ParseParam(const std::string& param, bool flag, bool /*last*/)
{
    if (flag || param.empty())
        return;
    SplitParameter(param);
    m_bHasParameter = true;
}

void MyCommandLineInfo::SplitParameter(const std::string& param)
{
    if (param.find('|') == std::string::npos)
        return;
    const std::vector<std::string> fields = SplitByDelimiters(param, "|", true);
    m_strReference = fields[0];
    m_strCodeTable = fields[1];
    if (fields.size() == 4) {
        m_strFilterColumn = fields[2];
        m_strFilterValue = fields[3];
    }
}

std::vector<std::string> MyCommandLineInfo::SplitByDelimiters(const std::string& text, const std::string& delimiters,
                                                              bool keepEmpty)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (keepEmpty || !field.empty())
            fields.push_back(std::move(field));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

} // namespace sivantek
