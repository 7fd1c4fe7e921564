// The rated intrusion points and their values for one vehicle.
#include "DB APP/Prastovel/model/IihsPoints.h"

#include "DB APP/Prastovel/model/IntrusionValues.h"

namespace prastovel {

// Builds the names and the values as parallel lists, each walking kIihsPoints between two blanks,
// so one index means the same point in both.
std::vector<std::string> IihsPointNames()
{
    std::vector<std::string> names{" "};
    for (const IihsPoint& point : kIihsPoints)
        names.emplace_back(point.name);
    names.emplace_back(" ");
    return names;
}

bool ComputeIihsValues(const yq::CTestType::List<yq::veh::CIntrusion>& rows, int vehicleNumber,
                       std::vector<double>& values)
{
    values.assign(1, 0.0);
    for (const IihsPoint& point : kIihsPoints) {
        double value = 0.0;
        for (const auto& row : rows) {
            if (row && row->GetIPNO() == point.ipno && row->GetVEHNO() == vehicleNumber) {
                value = MeasuredResultant(*row);
                // The first matching row decides even when its resultant is 0; a later row for the
                // point is not consulted.
                break;
            }
        }
        values.push_back(value);
    }
    values.push_back(0.0);
    bool available = false;
    for (const double value : values)
        available = available || value > 0.0;
    return available;
}

} // namespace prastovel
