// The fixture of the main frame's tests: Gilvarro's frame, document and views over the sample archive,
// a vehicle batch opened through the batch dialog as the user opens it, the spawn folder in the profile.
#pragma once

#include "DB APP/Gilvarro/app/GilvarroGrid.h"
#include "DB APP/Gilvarro/app/GilvarroView.h"
#include "DB APP/Gilvarro/app/MainFrm.h"
#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WinApp.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/tests/SampleSource.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace gilvarro::test {

namespace ui = platform::ui;

// Gives each test a fresh database source, document and frame over one sample archive that is
// written once for the suite. SetUp opens the document through the template and takes the frame
// from it; the helpers then drive both as a user would, by menu command, dialog and grid click.
// m_doc and m_frame are plain pointers to what the template opened, not to be used once TearDown
// has reset it.
class GilvarroFrameTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder comes first because the archive is written into its path.
        s_archive = new platform::test::STempDir("gilvarroview");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_archive->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_archive;
    }
    void SetUp() override
    {
        m_source = std::make_unique<yqres::test::CSampleSource>(platform::db::Backend::Sqlite, *s_tests, s_archive->path);
        // Fennick starts from the spawn folder the profile names.
        ui::CWinApp::Get()->GetProfile().WriteProfileString("Setting", "SpawnPath", m_spawn.path.string() + "/");
        AddGilvarroProgramResources();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CGilvarroDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CGilvarroView>());
        m_doc = dynamic_cast<CGilvarroDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        // A failed assertion here skips the test body but not TearDown, which therefore must not
        // rely on m_doc or m_frame.
        ASSERT_NE(m_frame, nullptr);
        ui::CWinApp::Get()->m_pMainWnd = m_frame;
        m_frame->GetFrameWindow()->resize(1200, 800);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Reset while m_source and the spawn folder still exist; the application's pointer to this
        // test's frame is cleared after it.
        m_template.reset();
        if (ui::CWinApp::Get() != nullptr)
            ui::CWinApp::Get()->m_pMainWnd = nullptr;
    }

    // The vehicle tests of the numbers, in that order.
    void OpenVehicleBatch(std::vector<const char*> numbers = {"101", "102", "103"})
    {
        m_source->ChooseDatabase();
        // The answer is queued before the command is sent, because the command does not return
        // until the batch dialog is closed.
        m_source->Driver().Push([this, numbers](ui::CModalRun& run) {
            yqres::CBatchTestNumbers& dialog = *m_doc->GetBatchDialog();
            auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(yqres::IDC_BTN_DATABASE)->GetWidget());
            const int index = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BTN_DATABASE)->FindStringExact(-1, "Vehicle");
            box->setCurrentIndex(index);
            // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
            // sent by hand.
            Q_EMIT box->activated(index);
            for (const char* number : numbers) {
                dialog.SetDlgItemText(yqres::IDC_BTN_TEST_NUMBER, number);
                dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_BTN_ADD)->Click();
            }
            run.Press(ui::IDOK);
        });
        // A failure here leaves this helper, not the test that called it.
        ASSERT_TRUE(m_frame->OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
        QApplication::processEvents();
    }

    // The kind of the most channels (the first row after a click on "#") drawn; answers its count.
    int ChooseLargestKind()
    {
        const auto count = [this](long row) { return std::atoi(Grid().QuickGetText(0, row).c_str()); };
        Grid().SortByHeading(0);
        // Works from either direction: a fresh grid turns descending at the first press. One
        // already descending turns ascending, say 1 on top and 5 at the bottom, and 1 < 5 brings
        // the second press.
        if (count(0) < count(Grid().GetNumberRows() - 1))
            Grid().SortByHeading(0);
        Grid().OnLClicked(2, 0, 1, {}, {}, false);
        QApplication::processEvents();
        return static_cast<int>(m_doc->GetBatch().GetSignals().size());
    }

    CGilvarroGrid& Grid() { return m_frame->GetGridView()->GetGrid(); }
    int Curves() const { return m_doc->GetBatch().GetPlotArrays().curveCount; }

    inline static platform::test::STempDir* s_archive = nullptr;
    inline static std::vector<yq::tools::SSampleTest>* s_tests = nullptr;
    // Declared before the source and the template, so it is destroyed after them.
    platform::test::STempDir m_spawn{"gilvarro-spawn"};
    std::unique_ptr<yqres::test::CSampleSource> m_source;
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    CGilvarroDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
};


} // namespace gilvarro::test
