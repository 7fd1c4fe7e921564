// Fuzz target: any bytes as a list file of the criteria programs' command line, as text and through the file.
#include "FuzzTempFolder.h"
#include "yqres/files/ListFile.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> entries = yqres::ListFileEntries(text);
    // Each entry is a non-empty line of the text, in order, without its line end.
    std::size_t at = 0;
    for (const std::string& entry : entries) {
        if (entry.empty() || entry.find('\n') != std::string::npos)
            __builtin_trap();
        const std::size_t found = text.find(entry, at);
        if (found == std::string_view::npos)
            __builtin_trap();
        at = found + entry.size();
    }
    // The file gives the same entries.
    static const platform::test::STempDir folder("list-fuzz");
    const auto file = folder.path / "list.txt";
    platform::WriteFileAtomic(file, text);
    const yqres::SListFile list = yqres::LoadListFile(file);
    if (!list.read || !list.refusal.empty() || list.entries != entries)
        __builtin_trap();
    return 0;
}
