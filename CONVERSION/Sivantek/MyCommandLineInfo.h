// Sivantek's command line: one parameter of two or four fields separated by "|".
#pragma once

#include "platform/ui/WinApp.h"

#include <string>
#include <vector>

namespace sivantek {

// A: the reference filter; B: the code table (also its code column); C: a
// column of the model table; D: the value C must begin with.
class MyCommandLineInfo : public platform::ui::CCommandLineInfo {
public:
    // Flags ("/x", "-x") and empty parameters are ignored; any other is split.
    // The base class is not called: no shell command is ever recognised.
    void ParseParam(const std::string& param, bool flag, bool last) override;
    std::string GetUsage(const std::string& program) const override;

    // Without "|" nothing is set. Otherwise A and B are the first two fields;
    // C and D are set only from exactly four fields.
    void SplitParameter(const std::string& param);
    // The text split at every delimiter character. With keepEmpty every field
    // counts, empty ones too ("|A|" gives "", "A", ""); without, empty fields are dropped.
    static std::vector<std::string> SplitByDelimiters(const std::string& text, const std::string& delimiters,
                                                      bool keepEmpty);

    std::string GetReference() const { return m_strReference; }
    std::string GetCodeTable() const { return m_strCodeTable; }
    std::string GetFilterColumn() const { return m_strFilterColumn; }
    std::string GetFilterValue() const { return m_strFilterValue; }

    std::string m_strReference;
    std::string m_strCodeTable;
    std::string m_strFilterColumn;
    std::string m_strFilterValue;
    bool m_bHasParameter{false};
};

} // namespace sivantek
