// Fuzz target: reads arbitrary bytes as a whole test from a multi-channel TCA UDS 2018 file.
#include "yq/tca/TcaUDS.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    yq::CTcaData test;
    std::vector<std::string> errors;
    yq::CTcaUDS uds;
    uds.SetErrorList(&errors);
    uds.SetImage(std::vector<std::uint8_t>(data, data + size));
    const bool read = uds.ReadTcaUdsTestFromBuffer(test);
    if (!read && errors.empty())
        std::abort();
    if (read && !test.GetTestInfo())
        std::abort(); // a test read whole has its test record
    return 0;
}
