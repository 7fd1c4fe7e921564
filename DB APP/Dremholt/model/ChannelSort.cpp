// Sorting and reading a barrier test's channels.
#include "DB APP/Dremholt/model/ChannelSort.h"

#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

namespace dremholt {

namespace {

bool StartsWith(const std::string& text, const char* prefix)
{
    // Searching backwards from position 0 can match only at the start, and a text shorter than the
    // prefix gives npos, so no length check is needed.
    return text.rfind(prefix, 0) == 0;
}

std::shared_ptr<CLoadCell> MakeCell(const std::shared_ptr<yq::veh::CInstrumentation>& record)
{
    auto cell = std::make_shared<CLoadCell>();
    cell->m_record = record;
    return cell;
}

} // namespace

// Appends to the lists of info without clearing them, so a second call on the same object would
// enter each cell twice. The cells hold only their record here; signals come with LoadTestData.
void SortBarrierChannels(const yq::CVehicleTest& test, bool skipQuestionable, CTestInfo& info, Messages& messages)
{
    for (const auto& record : test.GetInstrumentationList()) {
        if (!record)
            continue;
        const std::string& name = record->GetSENATT();
        if (!StartsWith(name, "LC"))
            continue;
        const std::string& units = record->GetYUNITS();
        const std::string& axis = record->GetAXIS();
        const std::string& status = record->GetDASTAT();
        // A force channel with a status not named below is dropped without a message.
        if (units == "NWT" && (axis == "XL" || axis == "XG" || axis == "NA")) {
            if (status == "AM" || status == "SC" || status == "CM") {
                info.m_loadCells.push_back(MakeCell(record));
            } else if (status == "QD") {
                // A questionable channel leaves a message either way; the flag decides only
                // whether its cell is kept.
                if (skipQuestionable) {
                    messages.push_back("Ignoring Questionable data channel for " + name);
                } else {
                    info.m_loadCells.push_back(MakeCell(record));
                    messages.push_back("Questionable data channel for " + name);
                }
            } else if (status == "MN") {
                messages.push_back("Meaningless Data for channel " + name);
            } else if (status == "NO") {
                messages.push_back("No Data Available for channel " + name);
            }
        } else if (units == "NWM" && status == "AM") {
            // Moment cells on another axis, or with a status other than "AM", are passed over
            // silently.
            if (axis == "YL" || axis == "YG")
                info.m_yMomentCells.push_back(MakeCell(record));
            else if (axis == "ZL" || axis == "ZG")
                info.m_zMomentCells.push_back(MakeCell(record));
        }
    }
}

bool IsVehicleAccelerometer(const yq::veh::CInstrumentation& record)
{
    const std::string& status = record.GetDASTAT();
    if (record.GetYUNITS() != "G'S" || (status != "AM" && status != "CM") || !StartsWith(record.GetAXIS(), "X"))
        return false;
    const std::string& name = record.GetSENATT();
    // The exact length also makes the access to name[2] below valid.
    if (name.size() != 4)
        return false;
    for (const char* place : {"FL", "DS", "BP", "SE", "FR"})
        if (StartsWith(name, place))
            return true;
    return (StartsWith(name, "ST") && name[2] == 'R') || name == "VECG" || name == "REDK" || name == "BAFF";
}

void FindAccelerometers(const yq::CVehicleTest& test, CTestInfo& info)
{
    const int testNumber = test.GetTestNumber();
    for (const auto& record : test.GetInstrumentationList()) {
        if (!record || !IsVehicleAccelerometer(*record))
            continue;
        auto accelerometer = std::make_shared<CAccelerometer>();
        // The record is shared with the test, not copied, so a change made through the
        // accelerometer would show in the test too.
        accelerometer->m_record = record;
        accelerometer->m_testNumber = testNumber;
        accelerometer->m_plotted = 1;
        info.m_accelerometers.push_back(accelerometer);
    }
}

bool LoadTestData(yq::CDataAgent& agent, CTestInfo& info, Messages& messages, const StatusText& status)
{
    // An empty std::function throws when called, so callers may leave out the status text.
    const auto show = [&status](const char* text) {
        if (status)
            status(text);
    };
    show("Reading Loadcell Data");
    // The results of the three reads are ignored on purpose of the flow: a channel that fails is
    // reported and removed from its list, and the steps below work with the cells that remain.
    info.ReadLoadCells(agent, messages);
    show("Reading Moment Data");
    info.ReadMomentCells(agent, messages);
    show("Reading Accelerometer Data");
    info.ReadAccelerometers(agent, messages);
    // With no force cells or no barrier there is nothing to lay out. That counts as success, so a
    // test with accelerometers alone still ends as Loaded.
    if (info.m_loadCells.empty() || !info.m_barrier)
        return true;
    show("Setting Barrier Layout");
    const std::string performer = info.m_test ? info.m_test->GetTSTPRF() : std::string();
    if (!info.m_barrier->DetermineLayout(performer, info.m_loadCells, info.m_yMomentCells)) {
        show("Critical Error - Unable to Determine Barrier Layout");
        return false;
    }
    // Cell names can be turned into places only once the layout is known, because parsing depends
    // on the grid and the naming flags.
    info.AssignCellPositions();
    // A failed sum may leave a partial total in the barrier. Emptying the list keeps the later
    // steps from treating those cells as usable.
    if (!info.m_barrier->SumForces(info.m_loadCells)) {
        messages.push_back("Critical Error - Unable to sum Force Data");
        info.m_loadCells.clear();
    }
    // Must follow the placing of the cells, since the force range leaves out cells without a
    // place, and the summing, since Setup finds its time range from the total force.
    info.m_animate.ComputeForceRange(info);
    info.m_animate.Setup(info);
    return true;
}

// Needs the signals, so it must run after the channels were read. Only the front of a list is
// looked at, and the load cells count only when there is no accelerometer.
void SetVehicleFromChannels(CTestInfo& info)
{
    std::shared_ptr<yq::CNSignal> source;
    if (!info.m_accelerometers.empty() && info.m_accelerometers.front())
        source = info.m_accelerometers.front()->m_signal;
    else if (!info.m_loadCells.empty() && info.m_loadCells.front())
        source = info.m_loadCells.front()->m_signal;
    // Without a source the vehicle keeps the texts copied from the test's record.
    if (!source || !info.m_vehicle)
        return;
    info.m_vehicle->SetMAKED(source->GetMake1());
    info.m_vehicle->SetMODELD(source->GetModel1());
    info.m_vehicle->SetBODYD(source->GetBodyType1());
}

OpenOutcome LoadBarrierTest(yq::CDataAgent& agent, const yq::CVehicleTest& test, bool skipQuestionable,
                            CTestInfo& info, Messages& messages, const StatusText& status)
{
    const auto& vehicles = test.GetVehicles();
    if (vehicles.empty() || !vehicles.front()) {
        messages.push_back("No Vehicle Information");
        return OpenOutcome::NoVehicle;
    }
    // The vehicle texts of the channels are Dremholt's own: the test's record
    // is shared with the selection and the specification dialog.
    info.m_vehicle = std::make_shared<yq::veh::CVehicle>(*vehicles.front());
    const auto record = test.GetBarrier();
    // A model is made even without a record, so info.m_barrier is set when NoBarrier is returned.
    info.m_barrier = record ? std::make_shared<CBarrier>(record) : std::make_shared<CBarrier>();
    if (!record)
        return OpenOutcome::NoBarrier;
    SortBarrierChannels(test, skipQuestionable, info, messages);
    FindAccelerometers(test, info);
    const bool laidOut = LoadTestData(agent, info, messages, status);
    // Runs even when the layout failed, because the channels have been read by then and their
    // headers can still name the vehicle.
    SetVehicleFromChannels(info);
    return laidOut ? OpenOutcome::Loaded : OpenOutcome::NoLayout;
}

} // namespace dremholt
