// The intrusion rows' measured coordinates told from the markers: values, movements and the points placed.
#include "DB APP/Prastovel/model/IntrusionValues.h"

#include <algorithm>
#include <cmath>

namespace prastovel {

bool IsNoValue(double number)
{
    return !std::isfinite(number) || number == 0.0 || number == 2147483647.0 || number == -1.0;
}

bool IsMeasuredPoint(const yq::veh::CIntrusion& row, bool before)
{
    if (before)
        return !IsNoValue(row.GetBIX()) && !IsNoValue(row.GetBIY()) && !IsNoValue(row.GetBIZ());
    return !IsNoValue(row.GetAIX()) && !IsNoValue(row.GetAIY()) && !IsNoValue(row.GetAIZ());
}

bool HoldsValues(const yq::veh::CIntrusion& row)
{
    // The vehicle and point numbers name the place; only a coordinate is a measurement.
    const double coordinates[] = {row.GetBIX(), row.GetBIY(), row.GetBIZ(), row.GetAIX(), row.GetAIY(), row.GetAIZ()};
    return std::any_of(std::begin(coordinates), std::end(coordinates),
                       [](double coordinate) { return !IsNoValue(coordinate); });
}

bool AnyRowHoldsValues(const yq::CTestType::List<yq::veh::CIntrusion>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row && HoldsValues(*row); });
}

double MeasuredResultant(const yq::veh::CIntrusion& row)
{
    const auto delta = [](double after, double before) {
        return IsNoValue(after) || IsNoValue(before) ? 0.0 : after - before;
    };
    const double dx = delta(row.GetAIX(), row.GetBIX());
    const double dy = delta(row.GetAIY(), row.GetBIY());
    const double dz = delta(row.GetAIZ(), row.GetBIZ());
    // Summed in this order, as the stored results were.
    return std::sqrt((dy * dy + dx * dx) + dz * dz);
}

} // namespace prastovel
