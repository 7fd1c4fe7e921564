// Small record fixtures of the rule tests: records and tests with the columns given by code.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/VehicleTest.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

namespace hostrel::test {

using Fields = std::initializer_list<std::pair<std::string_view, yq::ColumnValue>>;

template <class R>
std::shared_ptr<R> Record(Fields fields)
{
    auto record = std::make_shared<R>();
    for (const auto& [code, value] : fields)
        yq::GetColumn<R>(code).Set(*record, value);
    return record;
}

// A vehicle whose codes, VIN and dimensions raise nothing: make 71, model 12, speed and crab angle as given.
inline std::shared_ptr<yq::veh::CVehicle> Vehicle(int number, double speed, int crab = 0, Fields more = {})
{
    auto vehicle = Record<yq::veh::CVehicle>({{"VEHNO", number}, {"MAKE", "71"}, {"MODEL", "12"},
                                              {"VEHSPD", speed}, {"CRBANG", crab}, {"VEHLEN", 4500},
                                              {"WHLBAS", 2700}, {"VEHWID", 1800}});
    for (const auto& [code, value] : more)
        yq::GetColumn<yq::veh::CVehicle>(code).Set(*vehicle, value);
    return vehicle;
}

// A test record of these columns with the vehicles given, and a barrier when its columns are given.
inline std::shared_ptr<yq::CVehicleTest> MakeTest(Fields test, std::initializer_list<std::shared_ptr<yq::veh::CVehicle>> vehicles,
                                              const std::shared_ptr<yq::veh::CBarrier>& barrier = nullptr)
{
    auto result = std::make_shared<yq::CVehicleTest>();
    auto record = Record<yq::veh::CTest>(test);
    result->SetTest(record);
    for (const auto& vehicle : vehicles)
        result->AddVehicle(vehicle);
    if (barrier)
        result->SetBarrier(barrier);
    return result;
}

inline std::shared_ptr<yq::veh::CBarrier> Barrier(const char* rigidity, const char* shape, int angle = 0)
{
    return Record<yq::veh::CBarrier>({{"BARRIG", rigidity}, {"BARSHP", shape}, {"BARANG", angle}});
}

} // namespace hostrel::test
