// Writes the seed corpus of EV5VehFuzz: vehicle tests written by the EV5 writers, in both forms and damaged.
#include "platform/base/FileIO.h"
#include "yq/ev5/EV5Veh.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every column of the record through its list: texts, numbers and dates of their own.
template <class R>
std::shared_ptr<R> Filled(int seed)
{
    auto record = std::make_shared<R>();
    int i = 0;
    for (const auto& column : R::Columns()) {
        ++i;
        const std::string code(column.GetCode());
        if (code == "TSTNO" || code == "SECURITY")
            continue;
        switch (column.GetType()) {
        case yq::EColumnType::Text: column.SetText(*record, code + std::to_string(seed)); break;
        case yq::EColumnType::Int: column.SetInt(*record, code == "CURNO" ? seed % 999 + 1 : seed * 10 + i); break;
        case yq::EColumnType::Double: column.SetDouble(*record, (seed + i) / 8.0); break;
        case yq::EColumnType::Date: column.SetDate(*record, yq::CEV5::CheckDate("05/MAR/2010")); break;
        }
    }
    return record;
}

std::shared_ptr<yq::CVehicleTest> Test(int channels)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(Filled<yq::veh::CTest>(1));
    test->SetTestNumber(4711);
    test->SetBarrier(Filled<yq::veh::CBarrier>(2));
    test->AddVehicle(Filled<yq::veh::CVehicle>(3));
    test->AddOccupant(Filled<yq::veh::COccupant>(4));
    test->AddRestraint(Filled<yq::veh::CRestraint>(5));
    for (int n = 0; n < channels; ++n)
        test->AddInstrumentation(Filled<yq::veh::CInstrumentation>(6 + n));
    return test;
}

template <class File>
std::string Written(const std::shared_ptr<yq::CVehicleTest>& test)
{
    File file;
    file.SetTest(test);
    std::string text;
    file.Write(text);
    return text;
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);

    const std::string plain = Written<yq::CEV5Veh>(Test(2));
    const std::string extension = Written<yq::CEV5VehExt>(Test(2));
    const std::string small = Written<yq::CEV5Veh>([] {
        auto test = std::make_shared<yq::CVehicleTest>();
        test->SetTest(std::make_shared<yq::veh::CTest>());
        return test;
    }());
    const auto cut = plain.find("----- OCCUPANT");
    const std::vector<std::string> seeds = {
        plain,
        extension,
        small,
        WithCrLf(extension),
        plain.substr(0, plain.size() / 2),
        plain.substr(cut) + plain.substr(0, cut),
        extension.substr(0, extension.find("----- END")),
        "----- TEST -----\n" + plain.substr(cut),
        "----- TEST -----\n----- VEHICLE -----\n# comment\n\n----- END -----\n",
    };
    int n = 0;
    for (const std::string& seed : seeds)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), seed);
    return 0;
}
