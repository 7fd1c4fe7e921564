// Fuzz target: one text read as an IP5 intrusion file.
#include "yq/ev5/IP5File.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::string WithoutDate(const std::string& text)
{
    const auto date = text.find("# Date: ");
    return text.substr(0, date) + text.substr(text.find('\n', date) + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    yq::CIP5File file;
    file.SetIntrusions({std::make_shared<yq::veh::CIntrusion>()});
    if (!file.Read(text)) {
        // A failure says why and leaves the list as it was.
        if (file.GetErrorText().empty() || file.GetIntrusions().size() != 1)
            __builtin_trap();
        return 0;
    }
    // Every record read is written, and the written text reads back to the same records.
    std::string once;
    if (!file.Write(once))
        __builtin_trap();
    yq::CIP5File back;
    std::string twice;
    if (!back.Read(once) || back.GetIntrusions().size() != file.GetIntrusions().size() || !back.Write(twice) ||
        WithoutDate(twice) != WithoutDate(once))
        __builtin_trap();
    return 0;
}
