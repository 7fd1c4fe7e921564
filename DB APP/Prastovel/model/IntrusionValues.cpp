// The intrusion rows' numbers told from the markers of numbers that were not measured.
#include "DB APP/Prastovel/model/IntrusionValues.h"

#include <algorithm>
#include <cmath>

namespace prastovel {

bool IsNoValue(double number)
{
    return std::isnan(number) || number == 0.0 || number == 2147483647.0 || number == -1.0;
}

bool HoldsValues(const yq::veh::CIntrusion& row)
{
    const double numbers[] = {static_cast<double>(row.GetVEHNO()), static_cast<double>(row.GetIPNO()),
                              row.GetBIX(), row.GetBIY(), row.GetBIZ(), row.GetAIX(), row.GetAIY(), row.GetAIZ()};
    return std::any_of(std::begin(numbers), std::end(numbers), [](double number) { return !IsNoValue(number); });
}

bool AnyRowHoldsValues(const yq::CTestType::List<yq::veh::CIntrusion>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row && HoldsValues(*row); });
}

} // namespace prastovel
