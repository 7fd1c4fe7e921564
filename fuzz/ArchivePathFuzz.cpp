// Fuzz target: any text split as a path of the archive tool, plain and structured, and taken as a
// test number for a test's folder: the parts always make up the text they came from.
#include "yq/agents/ArchivePath.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char letter = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const bool structured : {false, true}) {
        yq::CArchivePath path(text, structured);
        std::string slashed = text;
        for (char& c : slashed)
            if (c == '/')
                c = '\\';
        if (path.GetFullPath() != slashed)
            std::abort();
        if (path.GetFolder() + path.GetFileName() != slashed)
            std::abort();
        if (!path.GetExtension().empty() && path.GetStem() + "." + path.GetExtension() != path.GetFileName())
            std::abort();
    }
    (void)yq::CArchivePath::GetExtension(text);
    (void)yq::CArchivePath::PadTo5(text);
    yq::CArchivePath folder;
    if (folder.Assign(text, letter, "evdata")) {
        if (folder.GetTestNumber() < 1 || folder.GetTestNumber() > 99999 || folder.GetFullPath().empty())
            std::abort();
    } else if (!folder.GetFullPath().empty()) {
        std::abort(); // a refused number leaves every field empty
    }
    return 0;
}
