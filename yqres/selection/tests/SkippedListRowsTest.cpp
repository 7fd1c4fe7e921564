// Test lists that left rows out: the dialogs that load them for a picker say how many, once per load.
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/TestNumberPickers.h"

#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/veh/Selection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using testing::ElementsAre;
using testing::IsEmpty;

// An agent whose vehicle test list holds tests 101 and 102 and left the given number of rows out.
class CSkippingAgent : public yq::CDataAgent {
public:
    explicit CSkippingAgent(std::size_t skipped) : m_skipped(skipped) {}

    bool LoadTestList(int) override
    {
        ++m_loads;
        std::vector<std::shared_ptr<yq::veh::CSelection>> rows;
        for (const int number : {101, 102}) {
            rows.push_back(std::make_shared<yq::veh::CSelection>());
            rows.back()->SetTestNumber(number);
        }
        ReplaceTestList(rows);
        SetSkippedListRows(m_skipped);
        return true;
    }

    std::size_t m_skipped;
    int m_loads{0};
};

TEST(SkippedListRows, TheTextCountsTheRows)
{
    EXPECT_EQ(yqres::SkippedListRowsText(0), "");
    EXPECT_EQ(yqres::SkippedListRowsText(1), "1 row of the test list could not be read");
    EXPECT_EQ(yqres::SkippedListRowsText(3), "3 rows of the test list could not be read");
}

class SkippedListRowsTest : public testing::Test {
protected:
    void SetUp() override { ui::test::Application(); }

    // The message boxes' texts in m_messages, then the picker answered with Cancel.
    void ExpectPicker(bool message)
    {
        if (message)
            m_driver.Push([this](ui::CModalRun& run) {
                m_messages.push_back(run.GetText());
                run.Press(ui::IDOK);
            });
        m_driver.Push([this](ui::CModalRun& run) {
            m_pickers.push_back(run.GetCaption());
            run.Press(ui::IDCANCEL);
        });
    }

    ui::CModalDriver m_driver;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_pickers;
};

// The test selection's picker: the box before the picker on each load, none
// when the list is taken again without a reload or when nothing was left out.
TEST_F(SkippedListRowsTest, TheTestSelectionSaysSoOncePerLoad)
{
    for (const std::size_t skipped : {std::size_t{2}, std::size_t{0}}) {
        SCOPED_TRACE(skipped);
        m_messages.clear();
        m_pickers.clear();
        const auto agent = std::make_shared<CSkippingAgent>(skipped);
        yqres::CDataSelection selection;
        selection.SetTestTypes(256);
        selection.SetDataAgent(agent);
        m_driver.Push([&](ui::CModalRun& run) {
            ExpectPicker(skipped != 0);
            selection.GetDlgItemAs<ui::CButton>(yqres::IDC_DS_PICKER)->Click();
            ExpectPicker(false); // the list loaded before
            selection.GetDlgItemAs<ui::CButton>(yqres::IDC_DS_PICKER)->Click();
            selection.CheckDlgButton(yqres::IDC_DS_RELOAD, 1);
            ExpectPicker(skipped != 0);
            selection.GetDlgItemAs<ui::CButton>(yqres::IDC_DS_PICKER)->Click();
            run.Press(ui::IDCANCEL);
        });
        selection.DoModal();
        EXPECT_EQ(agent->m_loads, 2);
        EXPECT_EQ(m_pickers.size(), 3u);
        if (skipped != 0)
            EXPECT_THAT(m_messages, ElementsAre("2 rows of the test list could not be read",
                                                "2 rows of the test list could not be read"));
        else
            EXPECT_THAT(m_messages, IsEmpty());
        EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    }
}

// The batch test numbers: the list of available tests and the picker alike.
TEST_F(SkippedListRowsTest, TheBatchTestNumbersSaySoOncePerLoad)
{
    const auto agent = std::make_shared<CSkippingAgent>(1);
    yqres::CBatchTestNumbers dialog;
    dialog.SetTestTypes(256);
    dialog.SetDataAgent(agent);
    m_driver.Push([&](ui::CModalRun& run) {
        m_driver.Push([this](ui::CModalRun& box) {
            m_messages.push_back(box.GetText());
            ui::test::SavePicture(box.GetWindow(), "skipped-list-rows-message");
            box.Press(ui::IDOK);
        });
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_BTN_DATA)->Click();
        ExpectPicker(false); // the list loaded before
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_BTN_PICKER)->Click();
        run.Press(ui::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(agent->m_loads, 1);
    EXPECT_THAT(m_messages, ElementsAre("1 row of the test list could not be read"));
    EXPECT_EQ(m_pickers.size(), 1u);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

} // namespace
