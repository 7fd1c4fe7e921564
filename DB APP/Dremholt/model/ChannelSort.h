// Sorting a vehicle test's channels into barrier force cells, moment cells and vehicle accelerometers, and reading them.
#pragma once

#include "DB APP/Dremholt/model/TestInfo.h"

#include <functional>
#include <string>

namespace yq {
class CDataAgent;
class CVehicleTest;
namespace veh {
class CInstrumentation;
}
} // namespace yq

namespace dremholt {

// Shows a text on the status bar while the long steps run.
using StatusText = std::function<void(const std::string&)>;

// Force cells ("LC", "NWT", axis XL, XG or NA) by their status, with the
// status messages; Y- and Z-moment cells ("LC", "NWM") only with status "AM".
// Comparisons are whole and case-sensitive.
void SortBarrierChannels(const yq::CVehicleTest& test, bool skipQuestionable, CTestInfo& info, Messages& messages);
// Whether the channel is one of the vehicle's X accelerometers Dremholt plots.
bool IsVehicleAccelerometer(const yq::veh::CInstrumentation& record);
void FindAccelerometers(const yq::CVehicleTest& test, CTestInfo& info);

// Reads the sorted channels, works out the layout and places the cells, sums
// the force (a failed sum empties the load cells) and prepares the animation.
// False when the layout could not be determined (the status says so; the
// lists stay read).
bool LoadTestData(yq::CDataAgent& agent, CTestInfo& info, Messages& messages, const StatusText& status);
// Make, model and body of the first accelerometer's channel header (or the
// first load cell's) into the test information's vehicle record, which is
// its own copy, not the test's.
void SetVehicleFromChannels(CTestInfo& info);

// What opening found, in the order the steps may stop.
enum class OpenOutcome {
    NoVehicle, // "No Vehicle Information" is in the messages; nothing is loaded
    NoBarrier, // nothing is loaded; the caller tells the user
    NoLayout,  // channels read, no layout: no plot can be chosen
    Loaded,
};

// The loading steps of Open after the test record was stored: the first
// vehicle (copied), the barrier model, the channels sorted and read, the
// vehicle texts. The test information starts fresh but for what the caller
// carried over.
OpenOutcome LoadBarrierTest(yq::CDataAgent& agent, const yq::CVehicleTest& test, bool skipQuestionable,
                            CTestInfo& info, Messages& messages, const StatusText& status);

} // namespace dremholt
