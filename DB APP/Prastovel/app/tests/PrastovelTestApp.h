// What the Prastovel program tests share: the program started once in a home of its own, and its main window
// driven as a user does (commands, the selectors of the dialog bar, saves through the file window, pictures).
#pragma once

#include "DB APP/Prastovel/app/MainFrm.h"
#include "DB APP/Prastovel/app/PrastovelApp.h"
#include "DB APP/Prastovel/app/PrastovelDoc.h"

#include "platform/base/tests/LastingTempDir.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/ModalHooks.h"
#include "platform/ui/testing/UiTest.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace prastovel::test {

inline void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The program's home (profile, working folder, sample data); removed when the tests end.
inline platform::test::STempDir& Home()
{
    return platform::test::LastingTempDir("prastovel-home");
}

// The program as it starts: its profile in the home, the test selection that the first posted File Open shows
// answered with Cancel. It lives until the test program ends.
inline CPrastovelApp& App()
{
    static CPrastovelApp* app = [] {
        ::setenv("XDG_CONFIG_HOME", (Home().path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (Home().path / "etc").c_str(), 1);
        static int argc = 1;
        static char name[] = "Prastovel";
        static char* argv[] = {name, nullptr};
        auto* created = new CPrastovelApp(argc, argv);
        platform::ui::CModalDriver driver;
        bool asked = false;
        const auto cancel = [&](platform::ui::CModalRun& run) {
            asked = asked || run.GetDialog() != nullptr;
            run.Press(platform::ui::IDCANCEL);
        };
        driver.Push(cancel);
        driver.Push(cancel);
        EXPECT_TRUE(created->InitInstance());
        for (int i = 0; i < 200 && !asked; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(asked) << "the program opens with the test selection";
        return created;
    }();
    return *app;
}

// The main window and its document, worked as the user works them.
class CPrastovelWindow {
protected:
    // Takes the program's main window and document; false when the program has none.
    bool Attach()
    {
        m_frame = dynamic_cast<CMainFrame*>(App().m_pMainWnd);
        m_doc = m_frame != nullptr ? dynamic_cast<CPrastovelDoc*>(m_frame->GetActiveDocument()) : nullptr;
        return m_doc != nullptr;
    }
    bool Command(int id)
    {
        const bool ran = m_frame->ExecuteCommand(id);
        ProcessEventsFor(30);
        return ran;
    }
    platform::ui::CComboBox* Combo(int id)
    {
        return m_frame->GetDialogBar().GetDlgItemAs<platform::ui::CComboBox>(id);
    }
    std::vector<std::string> Entries(int id)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < Combo(id)->GetCount(); ++i)
            entries.push_back(Combo(id)->GetLBText(i));
        return entries;
    }
    // The user's choice in a selector: the entry selected, its change told.
    void Choose(int id, const std::string& text)
    {
        auto* box = qobject_cast<QComboBox*>(Combo(id)->GetWidget());
        const int index = Combo(id)->FindStringExact(-1, text);
        ASSERT_GE(index, 0) << text;
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
        ProcessEventsFor(30);
    }
    bool Visible(int id) { return m_frame->GetDialogBar().GetDlgItem(id)->IsWindowVisible(); }
    platform::chart::CChart* Chart() { return platform::chart::ChartFromHandle(m_doc->m_hChart); }
    void SavePicture(const std::string& name)
    {
        m_frame->OnIdleUpdateCmdUI();
        platform::ui::test::SavePicture(m_frame->GetFrameWindow(), name);
    }
    // Saves through the file dialog, typing the whole path.
    void Save(int command, const std::filesystem::path& file)
    {
        platform::ui::CModalDriver step;
        step.Push([file](platform::ui::CModalRun& run) {
            platform::ui::CDialog* save = platform::ui::test::ExpectDialog(run);
            if (save == nullptr)
                return;
            save->SetDlgItemText(platform::ui::IDC_FILE_NAME, file.string());
            run.Press(platform::ui::IDOK);
        });
        ASSERT_TRUE(Command(command));
        EXPECT_EQ(step.GetPendingCount(), 0u);
    }

    CMainFrame* m_frame{nullptr};
    CPrastovelDoc* m_doc{nullptr};
};

} // namespace prastovel::test
