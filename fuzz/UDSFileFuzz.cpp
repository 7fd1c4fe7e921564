// Fuzz target: decodes arbitrary bytes as a UDS-1992 file; whatever reads must make a channel that writes and reads back.
#include "yq/signal/Data.h"
#include "yq/signal/UDSFile.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    yq::CUDSFile file;
    try {
        file.Decode(data, size);
    } catch (const std::logic_error&) {
        return 0;
    }
    yq::CData channel;
    channel.SetFromUDSFile(file);
    yq::CUDSFile copy;
    channel.CopyToUDSFile(copy);
    copy.Encode();
    yq::CUDSFile again;
    again.Decode(copy.GetImage().data(), copy.GetImage().size());
    if (again.GetPointCount() != file.GetPointCount() || again.GetNFP() != file.GetNFP())
        std::abort();
    return 0;
}
