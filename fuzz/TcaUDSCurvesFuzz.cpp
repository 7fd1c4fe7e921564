// Fuzz target: reads the channel samples of arbitrary bytes as a multi-channel TCA UDS 2018 file into loaded channel records.
#include "TcaUDSFuzzCheck.h"
#include "yq/tca/TcaUDS.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    yq::CTcaData test;
    FillFuzzChannels(test);
    std::vector<std::string> errors;
    yq::CTcaUDS uds;
    uds.SetErrorList(&errors);
    uds.SetImage(std::vector<std::uint8_t>(data, data + size));
    const bool read = uds.ReadTcaUdsCurvesFromBuffer(test);
    if (!read && errors.empty())
        std::abort(); // every refusal says why
    // And tells the user why in his words: no function of the reader, no place in the file.
    const std::string& reason = uds.GetFailureReason();
    if (read != reason.empty() || reason.find("CTcaUDS") != std::string::npos ||
        reason.find(" at byte ") != std::string::npos)
        std::abort();
    for (const yq::CTcaInstInfo& inst : test.GetInsts())
        if (inst.DASTAT == "NO" && !inst.Samples.empty())
            std::abort();
    return 0;
}
