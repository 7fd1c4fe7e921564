// Window messages: sent at once, posted in order (also into a modal loop), dropped for a window gone; timers.
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;

class CRecorder : public CWnd {
public:
    explicit CRecorder(std::vector<std::string>& log) : m_log(log)
    {
        AddMessage(WM_APP, &CRecorder::OnApp);
        AddMessage(WM_APP + 1, [this](WPARAM w, LPARAM) -> LRESULT {
            m_log.push_back("posts " + std::to_string(w));
            PostMessage(WM_APP, w, 0);
            return 0;
        });
        AddMessage(WM_APP + 2, [](WPARAM, LPARAM) -> LRESULT { throw std::logic_error("Failure to save the graph."); });
        AddCommand(32830, [this] { m_log.push_back("reload"); });
    }
    std::function<void()> m_whileHandling;
    int m_ticks{0};

private:
    LRESULT OnApp(WPARAM wParam, LPARAM lParam)
    {
        m_log.push_back(std::to_string(wParam) + ":" + std::to_string(lParam));
        if (m_whileHandling)
            m_whileHandling();
        return static_cast<LRESULT>(wParam) * 10;
    }
    void OnTimer(std::uintptr_t id) override
    {
        if (id == 101 && ++m_ticks == 3)
            KillTimer(101);
    }
    std::vector<std::string>& m_log;
};

void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class MessageTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
    std::vector<std::string> m_log;
};

TEST_F(MessageTest, SendRunsAtOncePostQueuesInOrder)
{
    CRecorder window(m_log);
    EXPECT_EQ(window.SendMessage(WM_APP, 4, 5), 40);
    EXPECT_EQ(window.SendMessage(WM_COMMAND, 32830), 1);
    EXPECT_EQ(window.SendMessage(WM_COMMAND, 32831), 0); // no handler
    EXPECT_EQ(window.SendMessage(WM_APP + 9), 0);
    EXPECT_EQ(m_log, (std::vector<std::string>{"4:5", "reload"}));

    m_log.clear();
    EXPECT_TRUE(window.PostMessage(WM_APP, 1, -1));
    EXPECT_TRUE(window.PostMessage(WM_APP + 1, 3));
    EXPECT_TRUE(window.PostMessage(WM_APP, 2, 0));
    EXPECT_TRUE(window.PostMessage(WM_COMMAND, 32830));
    EXPECT_TRUE(m_log.empty());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log, (std::vector<std::string>{"1:-1", "posts 3", "2:0", "reload", "3:0"}));

    // A message posted to a window that is gone by then is dropped.
    auto gone = std::make_unique<CRecorder>(m_log);
    gone->PostMessage(WM_APP, 7);
    gone.reset();
    m_log.clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(MessageTest, PostedMessagesRunInsideAModalLoopInOrder)
{
    const DialogTemplate progress{600, "Batch", {}, {}, {{IDCANCEL, ControlKind::PushButton, "Cancel"}}};
    CDialog dialog(progress);
    CRecorder window(m_log);
    std::vector<bool> dialogOpen;
    window.m_whileHandling = [&] { dialogOpen.push_back(dialog.GetWidget() != nullptr && dialog.GetWidget()->isVisible()); };

    window.PostMessage(WM_APP, 1);
    window.PostMessage(WM_APP + 1, 2);
    window.PostMessage(WM_APP, 3);
    m_driver.Push([&](CModalRun& run) {
        // The messages posted before the dialog started were handled by its loop,
        // in order, before this hook, which the dialog queued as it started; one
        // posted by them, or by the hook, follows in its turn while the loop goes on.
        m_log.push_back("hook");
        window.PostMessage(WM_APP, 4);
        ProcessEventsFor(20);
        m_log.push_back("end");
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(m_log, (std::vector<std::string>{"1:0", "posts 2", "3:0", "hook", "2:0", "4:0", "end"}));
    EXPECT_EQ(dialogOpen, (std::vector<bool>{true, true, true, true}));
}

TEST_F(MessageTest, TimersAndFailingHandlers)
{
    CRecorder window(m_log);
    EXPECT_EQ(window.SetTimer(101, 5), 101u);
    QElapsedTimer clock;
    clock.start();
    while (window.m_ticks < 3 && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ProcessEventsFor(40);
    EXPECT_EQ(window.m_ticks, 3); // killed on its third tick
    EXPECT_FALSE(window.KillTimer(101));

    // A posted message whose handler throws shows the text; the queue goes on.
    std::string message;
    m_driver.Push([&](CModalRun& run) { message = run.GetText(); run.Press(IDOK); });
    window.PostMessage(WM_APP + 2);
    window.PostMessage(WM_APP, 8);
    ProcessEventsFor(20);
    EXPECT_EQ(message, "Failure to save the graph.");
    EXPECT_EQ(m_log, std::vector<std::string>{"8:0"});
}

} // namespace
