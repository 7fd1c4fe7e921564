// The test information of the web service, read until the EV5 Extension readers take it over.
#include "yq/agents/TestInformation.h"

#include <stdexcept>

namespace yq {

namespace {

[[noreturn]] void NoReader()
{
    throw std::logic_error("Test information cannot be read: the EV5 Extension reader is not part of this build");
}

} // namespace

std::shared_ptr<CBioTest> ReadBioTestInformation(const std::string&, int) { NoReader(); }
std::shared_ptr<CComTest> ReadComTestInformation(const std::string&, int) { NoReader(); }
std::shared_ptr<CVehicleTest> ReadVehicleTestInformation(const std::string&, int) { NoReader(); }

} // namespace yq
