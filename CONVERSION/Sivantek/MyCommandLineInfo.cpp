// Sivantek's command line split into its fields.
#include "CONVERSION/Sivantek/MyCommandLineInfo.h"

#include "CONVERSION/Sivantek/codedb/CodeParameter.h"

namespace sivantek {

// Turns a plain command line parameter into the four strings that start-up copies into the dialog.
// ParseParam passes over flags and empty parameters and gives the rest to SplitParameter, which
// leaves the cutting to SplitCodeParameter.
void MyCommandLineInfo::ParseParam(const std::string& param, bool flag, bool /*last*/)
{
    if (flag || param.empty())
        return;
    SplitParameter(param);
    m_bHasParameter = true;
}

std::string MyCommandLineInfo::GetUsage(const std::string& program) const
{
    return "Usage: " + program + " REFERENCE|TABLE[|COLUMN|VALUE]\n"
           "Lists the codes of code table TABLE of the code database zcodes.mdb in the working\n"
           "folder whose REFERENCE holds the reference (the model table: whose COLUMN begins\n"
           "with VALUE) and puts the code chosen, \"|\" and its description on the clipboard\n"
           "and on standard output. Options other than --help are passed over.\n";
}

void MyCommandLineInfo::SplitParameter(const std::string& param)
{
    // Seeded with the present values because all four are copied back below: after "R|T" the
    // column and value keep what they held.
    SCodeParameter fields{m_strReference, m_strCodeTable, m_strFilterColumn, m_strFilterValue};
    SplitCodeParameter(param, fields);
    m_strReference = fields.reference;
    m_strCodeTable = fields.codeTable;
    m_strFilterColumn = fields.filterColumn;
    m_strFilterValue = fields.filterValue;
}

std::vector<std::string> MyCommandLineInfo::SplitByDelimiters(const std::string& text, const std::string& delimiters,
                                                              bool keepEmpty)
{
    // The namespace is needed: the bare name would find this member and recurse without end.
    return sivantek::SplitByDelimiters(text, delimiters, keepEmpty);
}

} // namespace sivantek
