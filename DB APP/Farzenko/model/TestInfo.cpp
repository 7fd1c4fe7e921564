// Choosing, reading and placing the open test's channels, and the displacement region.
#include "DB APP/Farzenko/model/TestInfo.h"

#include "yq/agents/DataAgent.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Vehicle.h"

#include <cmath>
#include <exception>

namespace farzenko {

namespace {

// Fills the record of an open test and locates its displacement region. The Collect functions pick
// channels from the instrumentation list, ReadChannels then loads their signals through the agent,
// and AssignLoadCellPositions places the load cells once the barrier has its layout.
// FindAccelerometer looks up the displacement sensor for ComputeDisplacementRegion, which
// integrates its signal and lets NearestSample choose the two ends. SetVehicleDescription needs
// signals that are already loaded, as it takes its texts from them.
template <class Channel>
bool ReadChannels(std::vector<std::shared_ptr<Channel>>& list, yq::CDataAgent& agent, Messages& messages,
                  bool loadCells)
{
    bool all = true;
    // Channels that load are gathered here and replace the list at the end, so the list is not
    // changed while it is being walked and keeps its order.
    std::vector<std::shared_ptr<Channel>> kept;
    for (const auto& channel : list) {
        if (!channel || !channel->m_Channel)
            continue;
        const int curve = channel->m_Channel->GetCURNO();
        std::shared_ptr<yq::CNSignal> signal;
        // A load that reports success but hands back no signal counts as a failure too, so a
        // channel that stays in the list has a signal.
        if (!agent.LoadSignal(curve, signal) || !signal) {
            messages.push_back(loadCells ? agent.GetErrorText() + " - Loading curno " + std::to_string(curve)
                                         : agent.GetErrorText());
            all = false;
            continue;
        }
        channel->m_Signal = signal;
        if (loadCells) {
            try {
                // Filters the loaded signal itself, so the barrier sum later adds filtered forces.
                // A filter error is reported, but the channel stays in the list and the result
                // stays true.
                signal->FilterCfc(60);
            } catch (const std::exception& error) {
                messages.push_back(channel->m_Channel->GetSENATT() + ": " + error.what());
            }
        }
        kept.push_back(channel);
    }
    list = std::move(kept);
    return all;
}

// The last sample not above the distance, or the one after it, whichever lies nearer (the later on a tie).
int NearestSample(const std::vector<double>& displacement, double distance)
{
    const int count = static_cast<int>(displacement.size());
    int i = 0;
    // Stops at the first sample above the distance, even if later ones fall below it again. For 0,
    // 10, 30 and a distance of 15 it ends at index 1, and 5 against 15 keeps that one; a distance
    // of 20 is a tie and gives index 2.
    for (int k = 0; k < count && displacement[static_cast<std::size_t>(k)] <= distance; ++k)
        i = k;
    // Past the last sample, index 0 stands in to keep the read inside the list. With 0 to 800 mm
    // and a distance of 900, the last sample is 100 away and the first 900, so the last is taken.
    const int next = i + 1 < count ? i + 1 : 0;
    const double before = std::abs(displacement[static_cast<std::size_t>(i)] - distance);
    const double after = std::abs(displacement[static_cast<std::size_t>(next)] - distance);
    return after <= before ? next : i;
}

} // namespace

bool CTestInfo::ReadLoadCells(yq::CDataAgent& agent, Messages& messages)
{
    return ReadChannels(m_LoadCells, agent, messages, true);
}

bool CTestInfo::ReadAccelerometers(yq::CDataAgent& agent, Messages& messages)
{
    // Left unfiltered: ComputeStiffness filters a copy of its own, and ComputeDisplacementRegion
    // integrates the signal as it was read.
    return ReadChannels(m_Accelerometers, agent, messages, false);
}

bool CTestInfo::AssignLoadCellPositions()
{
    // Needs the barrier's layout to be set, since the names are parsed against it. Positions are
    // written anew on each run, so this can be repeated after the layout changes.
    for (const auto& cell : m_LoadCells) {
        int row = -1;
        int column = -1;
        if (m_Barrier && cell->m_Channel)
            m_Barrier->ParseCellName(cell->m_Channel->GetSENATT(), row, column);
        cell->m_Row = row;
        cell->m_Column = column;
        cell->m_CellIndex = m_Barrier ? m_Barrier->CellIndex(row, column) : -1;
    }
    return true;
}

std::shared_ptr<CAccelerometer> CTestInfo::FindAccelerometer(int curveNumber) const
{
    for (const auto& accelerometer : m_Accelerometers) {
        if (accelerometer && accelerometer->m_Channel && accelerometer->m_Channel->GetCURNO() == curveNumber)
            return accelerometer;
    }
    return nullptr;
}

bool CTestInfo::ComputeDisplacementRegion()
{
    // The start and stop samples are not cleared here. Without a sensor they keep their former
    // values, and the zero step and times show that no region was computed.
    m_RegionNFP = 0;
    m_RegionDEL = 0.0;
    m_RegionStartTime = m_RegionStopTime = 0.0;
    const auto sensor = FindAccelerometer(m_DisplacementCurve);
    if (!sensor || !sensor->m_Signal)
        return true;
    try {
        yq::CNSignal displacement(*sensor->m_Signal);
        if (m_TimeShiftOn)
            displacement.AddConstantX(m_TimeShift);
        displacement.Integrate();
        displacement.Integrate();
        const auto& y = displacement.GetYData();
        const auto& x = displacement.GetXData();
        // NearestSample reads the first element without a check, and the indices it finds in y are
        // used on x, so y must have samples and x at least as many.
        if (y.empty() || x.size() < y.size()) {
            m_Messages.push_back("The displacement of " + sensor->m_Channel->GetSENATT() + " has no samples");
            return false;
        }
        m_RegionStart = NearestSample(y, m_StartDistance);
        m_RegionStop = NearestSample(y, m_EndDistance);
        m_RegionStartTime = x[static_cast<std::size_t>(m_RegionStart)];
        m_RegionStopTime = x[static_cast<std::size_t>(m_RegionStop)];
        m_RegionNFP = displacement.GetNFP();
        m_RegionDEL = displacement.GetDEL();
        return true;
    } catch (const std::exception& error) {
        m_Messages.push_back(error.what());
        return false;
    }
}

// Appends to the record's list without clearing it, so a second run on the same record would enter
// the cells twice. A status not named below drops the channel without a message.
void CollectLoadCells(const yq::CVehicleTest& test, bool skipQdData, CTestInfo& info, Messages& messages)
{
    for (const auto& record : test.GetInstrumentationList()) {
        if (!record)
            continue;
        const std::string& name = record->GetSENATT();
        const std::string& axis = record->GetAXIS();
        if (name.rfind("LC", 0) != 0 || (axis != "XL" && axis != "XG" && axis != "NA"))
            continue;
        auto cell = std::make_shared<CLoadCell>();
        cell->m_Channel = record;
        const std::string& status = record->GetDASTAT();
        if (status == "AM" || status == "SC" || status == "CM") {
            info.m_LoadCells.push_back(cell);
        } else if (status == "QD") {
            if (skipQdData) {
                messages.push_back("Ignoring Questionable data channel for " + name);
            } else {
                // The warning is given even though the channel is used, so the user knows that the
                // force sum contains it.
                messages.push_back("Questionable data channel for " + name);
                info.m_LoadCells.push_back(cell);
            }
        } else if (status == "MN") {
            messages.push_back("Meaningless Data for channel " + name);
        } else if (status == "NO") {
            messages.push_back("No Data Available for channel " + name);
        }
    }
}

void CollectAccelerometers(const yq::CVehicleTest& test, CTestInfo& info)
{
    const int testNumber = test.GetTestNumber();
    for (const auto& record : test.GetInstrumentationList()) {
        if (!record)
            continue;
        const std::string& name = record->GetSENATT();
        const std::string& status = record->GetDASTAT();
        // A name must have four characters and a known beginning or be one of the three full
        // names. With ST the third letter must be R: STRR passes, STLR does not.
        const bool place = name.size() == 4 &&
                           (name.rfind("FL", 0) == 0 || name.rfind("DS", 0) == 0 || name.rfind("BP", 0) == 0 ||
                            name.rfind("SE", 0) == 0 || name.rfind("FR", 0) == 0 ||
                            (name.rfind("ST", 0) == 0 && name[2] == 'R') || name == "VECG" || name == "REDK" ||
                            name == "BAFF");
        // Stricter than for load cells: channels with status SC or QD are left out, and without a
        // message. The axis only has to begin with X.
        if (record->GetYUNITS() != "G'S" || (status != "AM" && status != "CM") ||
            record->GetAXIS().rfind('X', 0) != 0 || !place)
            continue;
        auto accelerometer = std::make_shared<CAccelerometer>();
        accelerometer->m_Channel = record;
        accelerometer->m_TestNumber = testNumber;
        // The order of the instrumentation list is kept, and it matters: SetVehicleDescription
        // takes the first entry, and FindAccelerometer the first with a matching curve number.
        info.m_Accelerometers.push_back(accelerometer);
    }
}

void SetVehicleDescription(CTestInfo& info)
{
    std::shared_ptr<yq::CNSignal> source;
    // The load cell is asked only when there is no first accelerometer. An accelerometer that is
    // present but has no signal leaves the vehicle's texts as they are.
    if (!info.m_Accelerometers.empty() && info.m_Accelerometers.front())
        source = info.m_Accelerometers.front()->m_Signal;
    else if (!info.m_LoadCells.empty() && info.m_LoadCells.front())
        source = info.m_LoadCells.front()->m_Signal;
    if (!source || !info.m_Vehicle)
        return;
    info.m_Vehicle->SetMAKED(source->GetMake1());
    info.m_Vehicle->SetMODELD(source->GetModel1());
    info.m_Vehicle->SetBODYD(source->GetBodyType1());
}

} // namespace farzenko
