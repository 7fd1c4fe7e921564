// The test information of the web service read by the EV5 Extension readers.
#include "yq/agents/TestInformation.h"

#include "yq/ev5/EV5Veh.h"

#include <stdexcept>

namespace yq {

namespace {

[[noreturn]] void NoReader(const char* database)
{
    throw std::logic_error(std::string("Test information of the ") + database +
                           " database cannot be read yet: its EV5 Extension reader is not built");
}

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

std::shared_ptr<CBioTest> ReadBioTestInformation(const std::string&, int) { NoReader("biomechanics"); }

std::shared_ptr<CComTest> ReadComTestInformation(const std::string&, int) { NoReader("component"); }

std::shared_ptr<CVehicleTest> ReadVehicleTestInformation(const std::string& text, int testNumber)
{
    return Read<CVehicleTest, CEV5VehExt>(text, testNumber);
}

} // namespace yq
