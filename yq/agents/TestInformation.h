// The test information of the web service: one test of a database as an EV5 Extension text.
#pragma once

#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"

#include <memory>
#include <string>

namespace yq {

// A new aggregate read from the text, with the test number set; throws
// std::logic_error with the reader's message when the text is not a test of
// that database.
std::shared_ptr<CBioTest> ReadBioTestInformation(const std::string& text, int testNumber);
std::shared_ptr<CComTest> ReadComTestInformation(const std::string& text, int testNumber);
std::shared_ptr<CVehicleTest> ReadVehicleTestInformation(const std::string& text, int testNumber);

} // namespace yq
