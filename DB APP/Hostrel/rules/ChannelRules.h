// The rules of one channel record: the Hybrid III and EuroSID attachment and axis rules, the prefilter bands and the load-cell counts.
#pragma once

#include <memory>
#include <ostream>

namespace yq::veh {
class CInstrumentation;
}

namespace hostrel {

// The femur axis, knee displacement axis, tibia and foot load-cell names and
// the comment of ankle channels, under "Verify -- Hybrid3: ".
void VerifyHybridIIIChannel(const std::shared_ptr<const yq::veh::CInstrumentation>& channel, std::ostream& out);
// An abdomen load cell should carry an ESAF, ESAM or ESAR name.
void VerifyEuroSidChannel(const std::shared_ptr<const yq::veh::CInstrumentation>& channel, std::ostream& out);

// A prefilter in (90, 110), (280, 320), (980, 1020), (1630, 1700) or above 1700 Hz.
bool IsRecognizedPrefilter(int prefilter);
// The numbers of barrier load cells of the known barriers: 0, 6, 36, 128, 134, 144, 528.
bool IsAcceptedBarrierLoadCellCount(int count);
// The numbers of vehicle load cells: 0, 5, 8, 132.
bool IsAcceptedVehicleLoadCellCount(int count);

} // namespace hostrel
