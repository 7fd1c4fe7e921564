// Fuzz target: any text read as a services file gives services or a CDbError, nothing else; so do the
// connection parameters of its service SHARED.
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::db::CServiceDirectory directory;
    try {
        directory.AddText(text, "/srv", "fuzz");
    } catch (const platform::db::CDbError&) {
        return 0;
    }
    (void)directory.GetDefaultServiceName();
    (void)directory.Find("LOCAL");
    if (const std::optional<platform::db::CService> shared = directory.Find("SHARED")) {
        try {
            (void)shared->GetConnectionParameters();
        } catch (const platform::db::CDbError&) {
        }
    }
    return 0;
}
