// Property sheets: page windows made when first shown, the active page's consent to leaving, OK, Apply and Cancel over the pages, a child sheet inside a page and sibling queries through it.
#include "platform/ui/DataExchange.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

using namespace platform::ui;
using testing::ElementsAre;

DialogTemplate PageTemplate(int id, const char* caption, int editId)
{
    return {id,
            caption,
            {},
            DialogSize{180, 80},
            {
                {IDC_STATIC, ControlKind::Static, "Value", 0, DialogRect{7, 9, 40, 8}},
                {editId, ControlKind::Edit, "", 0, DialogRect{50, 7, 60, 14}},
            }};
}

// A page with one number; it records what the sheet asks of it.
class CNumberPage : public CPropertyPage {
public:
    CNumberPage(int id, const char* caption, std::vector<std::string>& log)
        : CPropertyPage(PageTemplate(id, caption, 1000 + id)), m_log(log), m_editId(1000 + id)
    {
    }

    int m_value{0};
    LRESULT m_answer{0};

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, m_editId, m_value); }
    bool OnSetActive() override
    {
        m_log.push_back("set " + GetCaption());
        return CPropertyPage::OnSetActive();
    }
    bool OnKillActive() override
    {
        m_log.push_back("kill " + GetCaption());
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { m_log.push_back("ok " + GetCaption()); }
    void OnCancel() override { m_log.push_back("cancel " + GetCaption()); }
    LRESULT OnQuerySiblings(WPARAM wParam, LPARAM) override { return wParam == 7 ? m_answer : 0; }

    std::vector<std::string>& m_log;
    int m_editId;
};

// A page that holds a sheet of its own, as the nested pages of a specification sheet do.
class CContainerPage : public CPropertyPage {
public:
    CContainerPage(std::vector<std::string>& log)
        : CPropertyPage({700, "Vehicle", {}, DialogSize{200, 110}, {}}), m_first(701, "Vehicle1", log),
          m_second(702, "Vehicle2", log)
    {
        m_child.AddPage(&m_first);
        m_child.AddPage(&m_second);
    }

    CPropertySheet m_child;
    CNumberPage m_first;
    CNumberPage m_second;

protected:
    bool OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        m_child.Create(this);
        CRect client;
        GetClientRect(&client);
        client.bottom -= 40;
        m_child.MoveWindow(client);
        return true;
    }
    void OnOK() override { m_child.PressButton(PSBTN_OK); }
    LRESULT OnQuerySiblings(WPARAM wParam, LPARAM lParam) override
    {
        CPropertyPage* active = m_child.GetActivePage();
        return active != nullptr ? active->QuerySiblings(wParam, lParam) : 0;
    }
};

class PropertySheetTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

TEST_F(PropertySheetTest, PagesAreMadeWhenShownAndAskedBeforeLeaving)
{
    std::vector<std::string> log;
    CNumberPage test(710, "Test", log);
    CNumberPage curve(711, "Curve", log);
    CNumberPage sensor(712, "Sensor", log);
    test.m_value = 5;
    CPropertySheet sheet("UDS File Specification");
    sheet.AddPage(&test);
    sheet.AddPage(&curve);
    sheet.AddPage(&sensor);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetPage(1), &curve);
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "UDS File Specification");
        EXPECT_EQ(run.GetDialog(), &test);
        EXPECT_TRUE(test.IsWindow());
        EXPECT_FALSE(curve.IsWindow());
        EXPECT_EQ(test.GetDlgItemText(1710), "5");

        // A tab clicked by the user: the page left is asked first.
        auto* tabs = run.GetWindow()->findChild<QTabWidget*>();
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_TRUE(sensor.IsWindow());
        EXPECT_FALSE(curve.IsWindow());
        // A page that holds no number refuses to be left, and its tab stays in front.
        sensor.SetDlgItemText(1712, "x");
        std::string refusal;
        m_driver.Push([&](CModalRun& box) {
            refusal = box.GetText();
            box.Press(IDOK);
        });
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        EXPECT_EQ(refusal, "Please enter an integer.");
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_EQ(tabs->currentIndex(), 2);
        sensor.SetDlgItemText(1712, "12");
        EXPECT_TRUE(sheet.SetActivePage(0));
        test.SetDlgItemText(1710, "8");

        // Apply is enabled once a page is modified.
        CButton* apply = nullptr;
        for (QPushButton* button : run.GetWindow()->findChildren<QPushButton*>()) {
            if (button->text() == "&Apply")
                apply = dynamic_cast<CButton*>(CWnd::FromHandle(button));
        }
        ASSERT_NE(apply, nullptr);
        EXPECT_FALSE(apply->IsWindowEnabled());
        test.SetModified();
        EXPECT_TRUE(apply->IsWindowEnabled());
        test::SavePicture(run.GetWindow(), "PropertySheet");
        run.Press(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_THAT(log, ElementsAre("set Test", "kill Test", "set Sensor", "kill Sensor", "kill Sensor", "set Test",
                                 "kill Test", "ok Test", "ok Sensor"));
    EXPECT_EQ(test.m_value, 8);
    EXPECT_EQ(sensor.m_value, 12);
    EXPECT_FALSE(test.IsWindow());

    log.clear();
    m_driver.Push([&](CModalRun& run) { QTest::keyClick(run.GetWindow(), Qt::Key_Escape); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_THAT(log, ElementsAre("set Test", "cancel Test"));
}

TEST_F(PropertySheetTest, ChildSheetInsideAPageAndSiblingQueries)
{
    std::vector<std::string> log;
    CNumberPage test(720, "Test", log);
    CContainerPage vehicle(log);
    vehicle.m_second.m_answer = 42;
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&test);
    sheet.AddPage(&vehicle);
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(test.QuerySiblings(7, 0), 0); // the container page has no window yet
        ASSERT_TRUE(sheet.SetActivePage(1));
        ASSERT_TRUE(vehicle.m_child.IsWindow());
        EXPECT_EQ(vehicle.m_child.GetWidget()->parentWidget(), vehicle.GetWidget());
        CRect page;
        vehicle.GetClientRect(&page);
        CRect child;
        vehicle.m_child.GetWindowRect(&child);
        vehicle.ScreenToClient(&child);
        EXPECT_EQ(child, (CRect{0, 0, page.right, page.bottom - 40}));
        EXPECT_TRUE(vehicle.m_first.IsWindow());
        EXPECT_FALSE(vehicle.m_second.IsWindow());
        EXPECT_EQ(test.QuerySiblings(7, 0), 0); // the nested page that answers has no window yet
        vehicle.m_child.SetActivePage(1);
        EXPECT_EQ(test.QuerySiblings(7, 0), 42);
        EXPECT_EQ(test.QuerySiblings(8, 0), 0);
        vehicle.m_first.m_answer = 9;
        EXPECT_EQ(vehicle.m_second.QuerySiblings(7, 0), 9); // a nested page asks its own siblings, in order
        test::SavePicture(run.GetWindow(), "ChildPropertySheet");
        log.clear();
        run.Press(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The container confirms its child sheet: its active page is asked, then every nested page with a window.
    EXPECT_THAT(log, ElementsAre("ok Test", "kill Vehicle2", "ok Vehicle1", "ok Vehicle2"));
}

} // namespace
