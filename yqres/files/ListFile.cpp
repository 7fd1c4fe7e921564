// List files: their lines, and the bounded read of the file.
#include "yqres/files/ListFile.h"

#include "platform/base/AsciiText.h"
#include "platform/base/InputFile.h"

namespace yqres {

std::vector<std::string> ListFileEntries(std::string_view text)
{
    std::vector<std::string> entries;
    for (const std::string_view line : platform::SplitLines(text))
        if (!line.empty())
            entries.emplace_back(line);
    return entries;
}

SListFile LoadListFile(const std::filesystem::path& file)
{
    SListFile list;
    try {
        list.entries = ListFileEntries(platform::ReadRegularFile(file, kMaxListFileBytes));
        list.read = true;
    } catch (const platform::CFileError& error) {
        // Opened and then refused or failed: that is told; a file that cannot be opened is passed over.
        if (error.GetStep() == platform::CFileError::EStep::Size)
            list.refusal = "The list file \"" + file.string() + "\" is larger than " +
                           std::to_string(kMaxListFileBytes) + " bytes; it is not read.";
        else if (error.GetStep() == platform::CFileError::EStep::Read)
            list.refusal = error.what();
    }
    return list;
}

} // namespace yqres
