// One checked row of a batch: a test number with the vehicle number and occupant location of the occupant.
#pragma once

#include "yq/model/TestNumber.h"

#include <string>

namespace yqres {

class CBatchSelected : public yq::CTestNumber {
public:
    CBatchSelected() = default;
    ~CBatchSelected() override = default;

    void SetOccupantLocation(const std::string& location) { m_occupantLocation = location; }
    const std::string& GetOccupantLocation() const { return m_occupantLocation; }
    void SetVehicleNumber(int vehicleNumber) { m_vehicleNumber = vehicleNumber; }
    int GetVehicleNumber() const { return m_vehicleNumber; }

private:
    std::string m_occupantLocation;
    int m_vehicleNumber{0};
};

} // namespace yqres
