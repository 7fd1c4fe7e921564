// Fuzz target: reads arbitrary bytes as a single-channel TCA UDS 2018 file, into an empty test and into one that holds records.
#include "yq/tca/TcaUDS.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> image(data, data + size);
    for (bool held : {false, true}) {
        yq::CTcaData test;
        if (held) {
            test.EnsureTestInfo();
            test.GetVehicles().resize(1);
        }
        std::vector<std::string> errors;
        yq::CTcaUDS uds;
        uds.SetErrorList(&errors);
        uds.SetImage(image);
        const bool read = uds.ReadOneUDSFromBuffer(test);
        if (!read && errors.empty())
            std::abort();
        if (read && test.GetInsts().size() != 1)
            std::abort();
    }
    return 0;
}
