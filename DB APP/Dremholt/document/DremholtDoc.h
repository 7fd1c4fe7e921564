// Dremholt's document: the opened barrier test, its plot catalogue, the current plot and the chart arrays.
#pragma once

#include "DB APP/Dremholt/model/ChannelSort.h"
#include "DB APP/Dremholt/plots/PlotArrays.h"
#include "DB APP/Dremholt/plots/PlotCatalogue.h"
#include "platform/ui/Document.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CDatabase;
class CDataAgent;
class CVehicleTest;
} // namespace yq

namespace yqres {
class CDataSelection;
} // namespace yqres

namespace dremholt {

// What the test selection returns on OK: the agent that loaded the test,
// the test's database and the loaded test (empty when none was loaded).
struct SSelectedTest {
    std::shared_ptr<yq::CDataAgent> agent;
    std::shared_ptr<yq::CDatabase> database;
    std::shared_ptr<yq::CVehicleTest> test;
};

// Views are told of a new catalogue (hint 1) and of new chart arrays (hint
// 2). Messages gathered while opening or filling are shown together in the
// "Errors and Warnings" dialog afterwards.
class CDremholtDoc : public platform::ui::CDocument {
public:
    static constexpr platform::ui::LPARAM kHintCatalogue = 1;
    static constexpr platform::ui::LPARAM kHintArrays = 2;

    // Reads LineStyle, BackgroundStyle and SkipQdData of the profile section
    // "Settings" (never written back).
    CDremholtDoc();
    ~CDremholtDoc() override;

    // File Open (57601): the test selection restricted to vehicle tests;
    // cancel changes nothing, OK opens the test it loaded.
    void OnOpenTest();
    // The selection the document keeps between Opens (agent, database, choices).
    yqres::CDataSelection& GetDataSelection() { return *m_dataSelection; }
    const yqres::CDataSelection& GetDataSelection() const { return *m_dataSelection; }

    // Opens the test the selection returned: a new test information (the
    // truncation options carried over), the channels sorted and read, the
    // layout, the total force and the catalogue.
    void OpenSelectedTest(const SSelectedTest& selected);

    // The plot factory: the current plot and kind; false (no plot, kind 0)
    // for a kind without a plot.
    bool CreatePlot(int kind);
    // Computes the current plot; rerun (animation frames) keeps the titles
    // and shows no messages.
    void FillPlot(bool rerun);
    bool CopyPlotArrays();
    void ShowMessages();

    // ---- commands (the frame and the view route them here)
    void OnOptions();
    void OnCopyData();
    void OnCopyMarkers();
    void ShowUdsDialog();
    bool HasSignals() const { return !m_plotSeries.empty(); }
    bool CanShowTestSpecification() const;
    void OnUpdateTestSpecification(platform::ui::CCmdUI* pCmdUI);
    void OnTestSpecification();
    bool CanShowBarrierLayout() const;
    void OnBarrierLayout();

    // ---- state
    const std::shared_ptr<CTestInfo>& GetTestInfo() const { return m_testInfo; }
    const std::shared_ptr<yq::CVehicleTest>& GetVehicleTest() const { return m_vehicleTest; }
    const std::shared_ptr<yq::CDataAgent>& GetDataAgent() const { return m_agent; }
    const std::shared_ptr<CPlot>& GetPlot() const { return m_plot; }
    int GetCurrentKind() const { return m_currentKind; }
    const PlotCatalogue& GetCatalogue() const { return m_catalogue; }
    const PlotSeries& GetPlotSeries() const { return m_plotSeries; }
    const PlotNames& GetLegends() const { return m_legends; }
    const CDremholtArrays& GetArrays() const { return m_arrays; }
    const Messages& GetMessages() const { return m_messages; }
    int GetLineStyle() const { return m_lineStyle; }
    int GetBackgroundStyle() const { return m_backgroundStyle; }
    bool GetSkipQdData() const { return m_skipQdData; }

private:
    void SetStatus(const std::string& text) const;

    std::unique_ptr<yqres::CDataSelection> m_dataSelection;
    int m_lineStyle{3};
    int m_backgroundStyle{0};
    bool m_skipQdData{false};
    CDremholtArrays m_arrays;
    std::shared_ptr<yq::CDataAgent> m_agent;
    std::shared_ptr<yq::CDatabase> m_database;
    std::shared_ptr<yq::CVehicleTest> m_vehicleTest;
    std::shared_ptr<CPlot> m_plot;
    PlotSeries m_plotSeries;
    int m_currentKind{0};
    PlotCatalogue m_catalogue;
    PlotNames m_legends;
    std::shared_ptr<CTestInfo> m_testInfo;
    Messages m_messages;
    // Set by Options with truncation on: the next fill shows truncated copies of its series.
    bool m_truncateNextFill{false};
};

} // namespace dremholt
