// Fuzz target: reads arbitrary bytes as a whole test from a multi-channel TCA UDS 2018 file; what reads must write and read back.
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
    if (!uds.ReadTcaUdsTestFromBuffer(test)) {
        if (errors.empty())
            std::abort(); // every refusal says why
        return 0;
    }
    if (!test.GetTestInfo())
        std::abort();
    yq::CTcaUDS writer;
    if (!writer.EncodeTcaUDSFile(test).empty())
        return 0;
    yq::CTcaData again;
    yq::CTcaUDS reader;
    reader.SetErrorList(&errors);
    reader.SetImage(writer.GetImage());
    if (!reader.ReadTcaUdsTestFromBuffer(again) || again.GetInsts().size() != test.GetInsts().size() ||
        again.GetVehicles().size() != test.GetVehicles().size() || again.GetTestInfo()->TITLE != test.GetTestInfo()->TITLE)
        std::abort();
    for (std::size_t i = 0; i < test.GetInsts().size(); ++i)
        if (again.GetInsts()[i].Samples.size() != test.GetInsts()[i].Samples.size())
            std::abort();
    return 0;
}
