// What Gilvarro's document knows of an open batch: its tests, channel records, signal kinds and counts, the chosen kinds' signals, plot arrays and titles.
#pragma once

#include "DB APP/Gilvarro/core/SignalKinds.h"
#include "yqres/plot/PlotArrays.h"
#include "yqres/plot/PlotTitles.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CBioTest;
class CComTest;
class CDataAgent;
class CNSignal;
class CVehicleTest;
} // namespace yq

namespace gilvarro {

// One list of each per database; only those of the open batch's database are
// used, the others keep what an earlier batch left. Nothing here shows a
// message: the loads collect theirs for the caller to show. The tests, records
// and signals are shared with the batch dialog and the agent.
class CGilvarroBatch {
public:
    using BioTests = std::vector<std::shared_ptr<yq::CBioTest>>;
    using ComTests = std::vector<std::shared_ptr<yq::CComTest>>;
    using VehicleTests = std::vector<std::shared_ptr<yq::CVehicleTest>>;
    using BioRecords = Records<yq::bio::CInstrumentation>;
    using ComRecords = Records<yq::com::CInstrumentation>;
    using VehRecords = Records<yq::veh::CInstrumentation>;
    using Signals = std::vector<std::shared_ptr<yq::CNSignal>>;

    // The database code before the first batch.
    static constexpr int kNoDatabase = 2;

    // A batch of the database (4, 16 or 256) with the tests of that code taken
    // from the lists given: the database's counts, signals, channel records,
    // kinds and selection start anew, and the plot arrays are emptied. Any
    // other code is stored as the database code and nothing else changes;
    // answers false then.
    bool Open(int databaseCode, const BioTests& bioTests, const ComTests& comTests, const VehicleTests& vehicleTests);

    int GetDatabaseCode() const { return m_databaseCode; }
    const BioTests& GetBioTests() const { return m_bioTests; }
    const ComTests& GetComTests() const { return m_comTests; }
    const VehicleTests& GetVehicleTests() const { return m_vehicleTests; }
    // Every channel record of the batch, sorted by descriptor.
    const BioRecords& GetBioChannels() const { return m_bioChannels; }
    const ComRecords& GetComChannels() const { return m_comChannels; }
    const VehRecords& GetVehChannels() const { return m_vehChannels; }
    // One record per descriptor, in descriptor order, and its number of channels.
    const BioRecords& GetBioKinds() const { return m_bioKinds; }
    const ComRecords& GetComKinds() const { return m_comKinds; }
    const VehRecords& GetVehKinds() const { return m_vehKinds; }
    const std::vector<int>& GetKindCounts() const { return m_kindCounts; }

    // The chosen descriptors (DescriptorOf a kind), whose channels the loads read.
    void SetBioSelection(BioRecords selection) { m_bioSelection = std::move(selection); }
    void SetComSelection(ComRecords selection) { m_comSelection = std::move(selection); }
    void SetVehSelection(VehRecords selection) { m_vehSelection = std::move(selection); }
    const BioRecords& GetBioSelection() const { return m_bioSelection; }
    const ComRecords& GetComSelection() const { return m_comSelection; }
    const VehRecords& GetVehSelection() const { return m_vehSelection; }

    // The signal list becomes the channels of the selection read through the
    // agent: for each entry, its channels in batch order. Per channel the
    // agent takes a copy of its test (SetTest), the test and curve number and
    // reads the curve (MakeSignal); a step the agent refuses skips the channel
    // and adds "Test: t - Curve Number: c - " and the agent's text to the load
    // messages. A channel whose test is not in the batch is skipped. Without
    // an agent the list ends empty.
    void LoadBioSignals(yq::CDataAgent* agent);
    void LoadComSignals(yq::CDataAgent* agent);
    void LoadVehSignals(yq::CDataAgent* agent);
    // The messages of the last load, one per channel left out.
    const std::vector<std::string>& GetLoadMessages() const { return m_loadMessages; }

    bool HasSignals() const { return !m_signals.empty(); }
    const Signals& GetSignals() const { return m_signals; }
    // The list the signal operations change in place.
    Signals& GetSignals() { return m_signals; }

    // The chart's arrays and texts from the signal list (several signals
    // are labelled by file name, else signal label, else curve number).
    void BuildPlotArrays();
    void UpdateTitles();
    const yqres::CPlotArrays& GetPlotArrays() const { return m_plotArrays; }
    const yqres::CPlotTitles& GetTitles() const { return m_titles; }

private:
    template <class Test, class Record>
    void LoadSignals(yq::CDataAgent* agent, const std::vector<std::shared_ptr<Test>>& tests,
                     const Records<Record>& channels, const Records<Record>& selection);

    int m_databaseCode{kNoDatabase};
    Signals m_signals;
    yqres::CPlotArrays m_plotArrays;
    yqres::CPlotTitles m_titles{"Quorlex - VUX", "ZORVA", "Y-Axis", "X-Axis"};
    BioTests m_bioTests;
    ComTests m_comTests;
    VehicleTests m_vehicleTests;
    BioRecords m_bioChannels;
    ComRecords m_comChannels;
    VehRecords m_vehChannels;
    BioRecords m_bioKinds;
    ComRecords m_comKinds;
    VehRecords m_vehKinds;
    BioRecords m_bioSelection;
    ComRecords m_comSelection;
    VehRecords m_vehSelection;
    std::vector<int> m_kindCounts;
    std::vector<std::string> m_loadMessages;
};

} // namespace gilvarro
