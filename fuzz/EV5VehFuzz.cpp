// Fuzz target: one text read as a plain and as an Extension vehicle EV5 file.
#include "fuzz/EV5FuzzCheck.h"
#include "yq/ev5/EV5Veh.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    yq::fuzz::CheckReader<yq::CEV5Veh>(text);
    yq::fuzz::CheckReader<yq::CEV5VehExt>(text);
    return 0;
}
