// The Quorlex document: the chosen test and its agent, the checked channels as signals, and what the chart draws.
#pragma once

#include "platform/chart/Chart.h"
#include "platform/ui/Document.h"
#include "platform/ui/Menu.h"
#include "yqres/plot/PlotArrays.h"
#include "yqres/plot/PlotTitles.h"
#include "yqres/selection/LoginValues.h"
#include "yq/tca/TcaData.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CDataAgent;
class CNSignal;
class COtlConn;
} // namespace yq

namespace yqres {
class CDataSelection;
}

namespace quorlex {

// What the test selection answers when it ends with a test: the source
// chosen (1 database, 2 web, 3 local files), the agent that loaded the test,
// the test's database code (4, 16, 256, 65536) and number, and after a
// database log-on its values (kept in memory only).
struct CChosenTest {
    int selection{3};
    std::shared_ptr<yq::CDataAgent> agent;
    int databaseCode{2};
    int testNumber{0};
    yqres::CLoginValues login;
};

// The one document of the program. Its views read its members and send the
// update hints of Resource.h. A channel the agent cannot read is no signal:
// its number leaves the checked numbers and the agent's texts are shown in
// one message per load.
class CQuorlexDoc : public platform::ui::CDocument {
public:
    static constexpr int kNoDatabase = 2;

    CQuorlexDoc();
    ~CQuorlexDoc() override;

    // File Open: the test selection offering all four test types; on OK the
    // chosen test is opened, on Cancel nothing changes.
    void OnFileOpen();

    // The test the selection chose becomes the document's: labels with
    // descriptions unless it came from local files, no signals, hint 1.
    void OpenChosenTest(CChosenTest chosen);

    // Drops the signals no longer checked and reads, in the order of the
    // checked numbers, those not loaded yet. Answers the numbers that could
    // not be read (taken out of the checked numbers), after telling the user once.
    std::vector<int> SyncCheckedCurves();
    void BuildPlotArrays();
    void UpdateTitles();
    // No channel checked: no signals, no arrays, the default texts.
    void ClearCurves();

    // ---- crash-avoidance tests (database code 65536), which come through no agent
    // Logs on with the selection's values (once for the loads that follow;
    // the password is wiped after it), checks the TRACK status, reads the
    // test's records and the samples of its channel file. False after telling
    // why in one message; a test whose records could not be read leaves an
    // empty container, never the test before.
    bool LoadTcaTest();
    // The checked positions of the container's channels as plot arrays, and their titles.
    void BuildTcaPlotArrays();
    void UpdateTcaTitles();
    // A new connection logged on with the three values.
    bool ConnectTca(const std::string& user, std::string password, const std::string& service);
    bool IsTcaTest() const;
    const yq::CTcaData& GetTcaData() const { return m_tca; }
    int GetTcaTestNumber() const { return m_tcaTestNumber; }

    bool HasCurves() const { return !m_curves.empty(); }
    bool HasTestSpecification() const;
    void ShowUdsSpecification();
    void ShowTestSpecification();

    bool OnNewDocument() override;

    // ---- what the views and the main frame read and change
    bool m_showDescriptions{true};
    platform::chart::HCHART m_hChart{0};
    yqres::CPlotArrays m_plot;
    yqres::CPlotTitles m_titles{kDefaultTitles()};
    std::vector<int> m_checkedNumbers;
    std::vector<std::shared_ptr<yq::CNSignal>> m_curves;
    int m_databaseCode{kNoDatabase};
    bool m_web{true};
    // Of a crash-avoidance test: the channel file read last and its number of instrument records.
    std::string m_tcaFilePath;
    int m_tcaInstrumentCount{0};

    const CChosenTest& GetChosenTest() const { return m_chosen; }
    // The test selection, made with the document and kept for its life.
    yqres::CDataSelection& GetDataSelection() const { return *m_selection; }
    // The source of the open test: 1 database, 2 web, 3 local files.
    int GetSelection() const { return m_chosen.selection; }
    const std::shared_ptr<yq::CDataAgent>& GetDataAgent() const { return m_chosen.agent; }
    // Popup 0 of menu 133, the tree's context menu; nullptr when it cannot be loaded.
    platform::ui::CMenu* GetContextMenu();

    static yqres::CPlotTitles kDefaultTitles() { return {"Quorlex - VUX", "ZORVA", "Y-Axis", "X-Axis"}; }

private:
    void OnUdsSpecification() { ShowUdsSpecification(); }
    void OnTestSpecification() { ShowTestSpecification(); }

    void ShowTcaMessages(const std::vector<std::string>& messages);

    std::shared_ptr<yqres::CDataSelection> m_selection;
    std::unique_ptr<yq::COtlConn> m_tcaConnection;
    yq::CTcaData m_tca;
    int m_tcaTestNumber{0};
    CChosenTest m_chosen;
    std::unique_ptr<platform::ui::CMenu> m_contextMenu;
};

} // namespace quorlex
