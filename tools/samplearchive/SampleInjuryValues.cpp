// The injury values of the sample archive's vehicle occupants, computed by the criteria from their own channels.
#include "tools/samplearchive/SampleTests.h"

#include "criteria/compute/ChestAccCriteria.h"
#include "criteria/compute/HicCriteria.h"
#include "yq/agents/CurveHeader.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace yq::tools {

namespace {

// The channel of the curve as a reader of its UDS file gets it: the header the
// records give and the samples in single precision.
CNSignal Signal(const SSampleTest& sample, const CVehicleTest& test, int curveNumber)
{
    const SSampleChannel& channel = sample.channels[static_cast<std::size_t>(curveNumber - 1)];
    CUDSFile file;
    FillVehCurveHeader(test, curveNumber, file);
    file.SetSamples(channel.x, channel.y);
    CNSignal signal;
    signal.SetFromUDSFile(file);
    return signal;
}

// The X, Y and Z accelerometers (G) of one attachment of the occupant, when it has all three.
std::optional<std::array<CNSignal, 3>> Accelerometers(const SSampleTest& sample, const CVehicleTest& test,
                                                      const veh::COccupant& occupant, const char* senatt)
{
    std::array<int, 3> curves{};
    for (const auto& record : test.GetInstrumentationList()) {
        const std::string& axis = record->GetAXIS();
        if (record->GetVEHNO() != occupant.GetVEHNO() || record->GetSENLOC() != occupant.GetOCCLOC() ||
            record->GetSENATT() != senatt || record->GetSENTYP() != "AC" || record->GetYUNITS() != "G'S" ||
            axis.size() < 2 || axis[0] < 'X' || axis[0] > 'Z')
            continue;
        curves[static_cast<std::size_t>(axis[0] - 'X')] = record->GetCURNO();
    }
    for (const int curve : curves)
        if (curve == 0)
            return std::nullopt;
    return std::array<CNSignal, 3>{Signal(sample, test, curves[0]), Signal(sample, test, curves[1]),
                                   Signal(sample, test, curves[2])};
}

} // namespace

void FillInjuryValues(SSampleTest& sample)
{
    auto& test = static_cast<CVehicleTest&>(*sample.records);
    for (const auto& occupant : test.GetOccupants()) {
        if (auto head = Accelerometers(sample, test, *occupant, "HDCG")) {
            YqHicCriteria hic;
            hic.Reset();
            if (hic.ComputeHic36((*head)[0], (*head)[1], (*head)[2])) {
                occupant->SetHIC(CNSignal::Round(hic.GetResult()));
                // The window's ends lie on samples; to the microsecond, without the noise of a float DEL.
                occupant->SetT1(std::round(hic.GetT1() * 1000.0) / 1000.0);
                occupant->SetT2(std::round(hic.GetT2() * 1000.0) / 1000.0);
            }
        }
        if (auto chest = Accelerometers(sample, test, *occupant, "CHST")) {
            YqChestAccCriteria clip;
            clip.Reset();
            if (clip.Compute((*chest)[0], (*chest)[1], (*chest)[2]))
                occupant->SetCLIP3M(clip.GetResult());
        }
    }
}

} // namespace yq::tools
