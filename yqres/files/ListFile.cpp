// List files: their lines, and the bounded read of the file.
#include "yqres/files/ListFile.h"

#include "platform/base/InputFile.h"

namespace yqres {

std::vector<std::string> ListFileEntries(std::string_view text)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            entries.emplace_back(line);
        start = end + 1;
    }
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
