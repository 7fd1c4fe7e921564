// Fuzz target: one text read as a plain and as an Extension biomechanics EV5 file.
#include "fuzz/EV5FuzzCheck.h"
#include "yq/ev5/EV5Bio.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    yq::fuzz::CheckReader<yq::CEV5Bio>(text);
    yq::fuzz::CheckReader<yq::CEV5BioExt>(text);
    return 0;
}
