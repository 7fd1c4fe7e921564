// The vehicle INTRUSION row and the movement of its point.
#include "yq/model/veh/Intrusion.h"

#include <cmath>

namespace yq {

namespace {

double Delta(double after, double before)
{
    // A NaN is no 0: it passes on into the difference.
    return after == 0.0 || before == 0.0 ? 0.0 : after - before;
}

} // namespace

veh::CIntrusion::CIntrusion() { SetDatabaseCode(CDatabase::kVehicle); }

YQ_DEFINE_COLUMNS(veh::CIntrusion, YQ_VEH_INTRUSION_COLUMNS)

double veh::CIntrusion::GetDeltaX() const { return Delta(GetAIX(), GetBIX()); }
double veh::CIntrusion::GetDeltaY() const { return Delta(GetAIY(), GetBIY()); }
double veh::CIntrusion::GetDeltaZ() const { return Delta(GetAIZ(), GetBIZ()); }

double veh::CIntrusion::GetResultant() const
{
    const double dx = GetDeltaX();
    const double dy = GetDeltaY();
    const double dz = GetDeltaZ();
    // Summed in this order, as the stored results were.
    return std::sqrt((dy * dy + dx * dx) + dz * dz);
}

} // namespace yq
