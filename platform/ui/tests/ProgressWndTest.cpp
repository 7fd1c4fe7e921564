// The progress window: steps and text, Cancel by button and Escape while the work pumps the events, the program's window disabled meanwhile, and no nested pumping.
#include "platform/ui/ProgressWnd.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

using namespace platform::ui;

class ProgressWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Application();
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 200);
        m_window->show();
        m_main = std::make_unique<CWnd>(m_window.get());
    }
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<CWnd> m_main;
};

TEST_F(ProgressWndTest, WorkGoesOnUntilCancelled)
{
    CProgressWnd progress(m_main.get(), "Progress", true);
    ASSERT_TRUE(progress.IsWindow());
    EXPECT_EQ(progress.GetWindowText(), "Progress");
    EXPECT_TRUE(CProgressWnd::IsActive());
    EXPECT_FALSE(m_main->IsWindowEnabled()); // no command can start the work again meanwhile
    progress.SetRange(0, 10, 1);
    progress.SetText("Test Number: 01234\nVehicle Number: 1 and Occupant Location: 01");
    test::SavePicture(progress.GetWidget(), "ProgressWnd");

    // The user presses Cancel while the fourth step runs.
    int steps = 0;
    QPushButton* cancel = progress.GetWidget()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    for (int i = 0; i < 10 && !progress.Cancelled(); ++i) {
        if (i == 3)
            QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
        ++steps;
        progress.StepIt();
        progress.PeekAndPump();
    }
    EXPECT_TRUE(progress.Cancelled());
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(progress.GetProgressCtrl().GetPos(), 4);

    progress.Clear();
    EXPECT_FALSE(progress.Cancelled());
    // Escape counts as Cancel only when the work says so.
    progress.PeekAndPump(false);
    QTest::keyClick(progress.GetWidget(), Qt::Key_Escape);
    EXPECT_FALSE(progress.Cancelled());
    progress.PeekAndPump(true);
    QTest::keyClick(progress.GetWidget(), Qt::Key_Escape);
    EXPECT_TRUE(progress.Cancelled());
}

TEST_F(ProgressWndTest, PumpingDoesNotNestAndTheWindowGoesWithTheObject)
{
    std::vector<std::string> order;
    {
        CProgressWnd progress(m_main.get(), "Progress");
        // A handler that the pump runs pumps again: the nested call handles nothing.
        QTimer::singleShot(0, [&] {
            order.push_back("first");
            QTimer::singleShot(0, [&] { order.push_back("second"); });
            progress.PeekAndPump();
            order.push_back("first done");
        });
        progress.PeekAndPump();
        progress.PeekAndPump();
        EXPECT_EQ(order, (std::vector<std::string>{"first", "first done", "second"}));
    }
    EXPECT_FALSE(CProgressWnd::IsActive());
    EXPECT_TRUE(m_main->IsWindowEnabled());
}

} // namespace
