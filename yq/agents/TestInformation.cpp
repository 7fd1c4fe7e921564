// The test information of the web service read by the EV5 Extension readers.
#include "yq/agents/TestInformation.h"

#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"

#include <stdexcept>

namespace yq {

namespace {

// A new aggregate of the reader's database, filled only when the whole text was read.
template <class Test, class Reader>
std::shared_ptr<Test> Read(const std::string& text, int testNumber)
{
    Reader reader;
    auto test = std::make_shared<Test>();
    reader.SetTest(test);
    reader.SetTestNumber(testNumber);
    if (!reader.Read(text))
        throw std::logic_error(reader.GetErrorText());
    test->SetTestNumber(testNumber);
    return test;
}

} // namespace

std::shared_ptr<CBioTest> ReadBioTestInformation(const std::string& text, int testNumber)
{
    return Read<CBioTest, CEV5BioExt>(text, testNumber);
}

std::shared_ptr<CComTest> ReadComTestInformation(const std::string& text, int testNumber)
{
    return Read<CComTest, CEV5ComExt>(text, testNumber);
}

std::shared_ptr<CVehicleTest> ReadVehicleTestInformation(const std::string& text, int testNumber)
{
    return Read<CVehicleTest, CEV5VehExt>(text, testNumber);
}

} // namespace yq
