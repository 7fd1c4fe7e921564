// List and combo boxes: the sorted order, prefix and exact searches, item data, error answers, the user's choices and data exchange.
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListText.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

using namespace platform::ui;
using testing::ElementsAre;

// The ids tie the template below to the handlers and to the GetDlgItemAs lookups, so each must
// stay distinct within the dialog, also from IDOK and IDCANCEL.
constexpr int kSortedCombo = 10;
constexpr int kDropList = 11;
constexpr int kSortedList = 12;
constexpr int kMultiList = 13;
constexpr int kPlainCombo = 14;
constexpr int kSlider = 15;
constexpr int kFactor = 16;

// The tests lean on these styles. A sorted box decides the index that AddString returns, an
// upper-case box changes the stored text, and the multiple-selection list keeps the order in which
// items were added.
const DialogTemplate kLists{
    600,
    "Lists",
    {},
    DialogSize{220, 150},
    {
        {kSortedCombo, ControlKind::ComboBox, "", style::Sorted, DialogRect{7, 7, 100, 60}},
        {kDropList, ControlKind::DropList, "", style::Sorted | style::UpperCase, DialogRect{7, 25, 100, 60}},
        {kPlainCombo, ControlKind::ComboBox, "", style::UpperCase, DialogRect{7, 43, 100, 60}},
        {kSortedList, ControlKind::ListBox, "", style::Sorted, DialogRect{113, 7, 100, 50}},
        {kMultiList, ControlKind::ListBox, "", style::MultipleSel, DialogRect{113, 62, 100, 50}},
        {kSlider, ControlKind::Slider, "", style::AutoTicks, DialogRect{7, 62, 100, 20}},
        {kFactor, ControlKind::Edit, "", 0, DialogRect{7, 88, 100, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{113, 129, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{166, 129, 50, 14}},
    },
};

// A dialog that counts the notifications of its lists.
class CListsDlg : public CDialog {
public:
    // The handlers capture this, so they are valid only while the dialog stays where it was built.
    CListsDlg() : CDialog(kLists)
    {
        // All five lists report into one vector, so a test can check which control spoke, with
        // which item, and that nothing else did.
        for (const int id : {kSortedCombo, kDropList, kPlainCombo, kSortedList, kMultiList}) {
            SetNotifyHandler(Notification::SelectionChanged, id, [this](CNotification& n) {
                m_selections.push_back({n.id, n.item});
            });
        }
        SetHandler(Notification::Changed, kPlainCombo, [this] { ++m_edits; });
        SetNotifyHandler(Notification::DoubleClicked, kMultiList, [this](CNotification& n) { m_doubleClicked = n.item; });
    }

    // The item is -1 when the multiple-selection list reports, because no single item stands for
    // its selection.
    std::vector<std::pair<int, int>> m_selections; // control, item
    int m_edits{0};
    // Starts at -1 because 0 is a real row.
    int m_doubleClicked{-1};

    int m_index{-1};
    std::string m_text;
    std::string m_listText;
    int m_position{0};
    float m_factor{0.5f};
    // While this is false the exchange does nothing, so tests that fill the boxes by hand are not
    // disturbed by the members above.
    bool m_exchange{false};

protected:
    // The same calls serve both directions: members go to the controls when the dialog opens, and
    // controls go back to the members on OK.
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (!m_exchange)
            return;
        DDX_CBIndex(pDX, kDropList, m_index);
        DDX_CBString(pDX, kSortedCombo, m_text);
        DDX_LBString(pDX, kSortedList, m_listText);
        DDX_Slider(pDX, kSlider, m_position);
        DDX_Text(pDX, kFactor, m_factor);
        // The check looks at m_factor, so it has to come after the DDX_Text that has just read the
        // control into it.
        DDV_MinMaxFloat(pDX, m_factor, 0.0f, 1.0f);
    }
};

class ListBoxTest : public testing::Test {
protected:
    // Qt needs its application object before the first widget exists, so this runs ahead of every
    // test body that builds a dialog.
    void SetUp() override { test::Application(); }
    // Steps are pushed before DoModal and used up in order, one for each modal window that opens.
    CModalDriver m_driver;
};

TEST(ListText, OrderWithoutRegardToCase)
{
    // The expected order is that of a against b, as exactly -1, 0 or 1; the loop also swaps each
    // pair and expects the negated value.
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"10234", "9876", -1},  // plain text order, not numbers
        {"apple", "Banana", -1},
        {"VEHICLE", "vehicle", 0},
        {"_x", "1", -1},        // punctuation before digits
        {"9", "a", -1},         // digits before letters
        {"e", "\xE9", -1},      // the accented letter right after its plain one
        {"\xE9", "f", -1},
        {"\xC9T\xC9", "\xE9t\xE9", 0},
        {"ab", "abc", -1},
        {"", "a", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(CompareListText(c.a, c.b), c.order);
        EXPECT_EQ(CompareListText(c.b, c.a), -c.order);
    }
    // The last letter shows that capitals are not simply 0x20 lower: \xE9 becomes \xC9 that way,
    // but \xFF must become \x9F and not \xDF.
    EXPECT_EQ(UpperListText("m\xE9tal \xFF"), "M\xC9TAL \x9F");
}

TEST_F(ListBoxTest, SortedBoxesAndSearches)
{
    CListsDlg dlg;
    // The controls are looked up inside the step because it runs while DoModal has the dialog
    // open. It captures by reference, so dlg has to outlive that call.
    m_driver.Push([&](CModalRun& run) {
        auto* combo = dlg.GetDlgItemAs<CComboBox>(kSortedCombo);
        auto* list = dlg.GetDlgItemAs<CListBox>(kSortedList);
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(list, nullptr);
        // Added in this order, shown in text order without regard to case; equal texts keep their order.
        for (const char* text : {"9876", "vehicle", "10234", "Biomechanics", "VEHICLE", "component"}) {
            combo->AddString(text);
            list->AddString(text);
        }
        // "10234" precedes "9876" because '1' sorts before '9', and "vehicle" precedes "VEHICLE"
        // only because it was added first.
        const std::vector<std::string> sorted{"10234", "9876", "Biomechanics", "component", "vehicle", "VEHICLE"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(combo->GetLBText(i), sorted[static_cast<std::size_t>(i)]);
            EXPECT_EQ(list->GetText(i), sorted[static_cast<std::size_t>(i)]);
        }
        // "Crash Avoidance" falls between "component" and "vehicle", since 'o' sorts before 'r',
        // and so lands at index 4.
        EXPECT_EQ(combo->AddString("Crash Avoidance"), 4);
        // This moves every other combo item down by one, so the searches below count from the
        // shifted positions, 0 to 7.
        EXPECT_EQ(combo->InsertString(0, "zzz"), 0); // inserting never sorts

        // A search begins at the item after startAfter, and -1 begins at the top. After 6, "veh"
        // is first tried at 7 and matches; after 7 it starts again at 0 and stops at 6. The empty
        // text begins every item, so it finds item 0.
        const struct {
            int startAfter;
            const char* text;
            bool exact;
            int found;
        } searches[] = {
            {-1, "veh", false, 6},   // zzz 10234 9876 Biomechanics component Crash... vehicle VEHICLE
            {6, "veh", false, 7},
            {7, "VEH", false, 6},    // wraps round
            {-1, "VEHICLE", true, 6},
            {6, "vehicle", true, 7},
            {-1, "vehicl", true, CB_ERR},
            {-1, "c", false, 4},
            {99, "c", false, 4},     // beyond the last: the whole list
            {-1, "x", false, CB_ERR},
            {-1, "", false, 0},
        };
        for (const auto& s : searches) {
            SCOPED_TRACE(std::string(s.text) + " after " + std::to_string(s.startAfter));
            EXPECT_EQ(s.exact ? combo->FindStringExact(s.startAfter, s.text) : combo->FindString(s.startAfter, s.text),
                      s.found);
        }
        // The list received neither "Crash Avoidance" nor "zzz", so its indexes are still those of
        // the sorted vector.
        EXPECT_EQ(list->FindString(-1, "COMP"), 3);
        EXPECT_EQ(list->FindStringExact(-1, "10234"), 0);
        EXPECT_EQ(list->SelectString(-1, "bio"), 2);
        EXPECT_EQ(list->GetCurSel(), 2);
        EXPECT_EQ(combo->SelectString(-1, "nothing"), CB_ERR);
        // Item 2, "9876", is the only match and also the starting point, so the search has to go
        // all the way round and include it.
        EXPECT_EQ(combo->SelectString(2, "9"), 2);
        EXPECT_EQ(combo->GetCurSel(), 2);
        EXPECT_EQ(combo->GetWindowText(), "9876");
        EXPECT_TRUE(dlg.m_selections.empty()); // choices made by code do not notify
        // Ends the modal loop, so that DoModal below returns.
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(ListBoxTest, ItemDataAndErrorAnswers)
{
    CListsDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        auto* combo = dlg.GetDlgItemAs<CComboBox>(kDropList);
        auto* list = dlg.GetDlgItemAs<CListBox>(kSortedList);
        auto* multi = dlg.GetDlgItemAs<CListBox>(kMultiList);
        EXPECT_EQ(combo->GetCurSel(), CB_ERR);
        EXPECT_EQ(combo->AddString("vehicle"), 0);
        EXPECT_EQ(combo->GetLBText(0), "VEHICLE"); // an upper-case box keeps capitals
        // Sorted ahead of "VEHICLE", which moves to index 1; the data set next is therefore 256
        // for "VEHICLE" and 4 for "BIOMECHANICS".
        EXPECT_EQ(combo->AddString("biomechanics"), 0);
        EXPECT_EQ(combo->SetItemData(1, 256), 0);
        EXPECT_EQ(combo->SetItemData(0, 4), 0);
        EXPECT_EQ(combo->GetItemData(1), 256u);
        EXPECT_EQ(combo->SetItemData(2, 1), CB_ERR);
        // Item data is unsigned, so the error comes back as CB_ERR converted to DWORD_PTR and
        // looks the same as an item that holds that value.
        EXPECT_EQ(combo->GetItemData(-1), static_cast<DWORD_PTR>(CB_ERR));
        EXPECT_EQ(combo->SetCurSel(1), 1);
        EXPECT_EQ(combo->GetWindowText(), "VEHICLE");
        EXPECT_EQ(combo->SetCurSel(5), CB_ERR);
        EXPECT_EQ(combo->GetCurSel(), CB_ERR); // cleared
        std::string text = "old";
        // A failed read empties the caller's string instead of leaving "old" in it.
        EXPECT_EQ(combo->GetLBText(7, text), CB_ERR);
        EXPECT_EQ(text, "");
        EXPECT_EQ(combo->GetLBTextLen(0), 12);
        combo->SetWindowText("VEHICLE"); // a drop-down list selects the equal item
        EXPECT_EQ(combo->GetCurSel(), 1);
        // The answer is the number of items left, not the index removed.
        EXPECT_EQ(combo->DeleteString(0), 1);
        EXPECT_EQ(combo->GetItemData(0), 256u); // the data stays with its item
        EXPECT_EQ(combo->DeleteString(3), CB_ERR);
        combo->ResetContent();
        EXPECT_EQ(combo->GetCount(), 0);

        EXPECT_EQ(list->GetCurSel(), LB_ERR);
        list->AddString("b");
        list->AddString("a");
        EXPECT_EQ(list->SetCurSel(3), LB_ERR);
        EXPECT_EQ(list->SetSel(0), LB_ERR);       // single selection has no SetSel
        EXPECT_EQ(list->GetSelCount(), LB_ERR);
        EXPECT_EQ(list->GetSel(1), 0);
        EXPECT_EQ(list->SetItemData(1, 7), 0);
        EXPECT_EQ(list->GetItemData(1), 7u);
        // With two items, index 5 is past the end and is refused, while -1 appends. "a0" lands at
        // 2 although sorting would put it between "a" and "b".
        EXPECT_EQ(list->InsertString(5, "x"), LB_ERR);
        EXPECT_EQ(list->InsertString(-1, "a0"), 2);

        for (const char* text : {"one", "two", "three"})
            multi->AddString(text);
        EXPECT_EQ(multi->SetCurSel(0), LB_ERR);  // several selections have no SetCurSel
        EXPECT_EQ(multi->SelectString(-1, "t"), LB_ERR);
        // Index -1 addresses all items at once.
        EXPECT_EQ(multi->SetSel(-1), 0);
        EXPECT_EQ(multi->GetSelCount(), 3);
        EXPECT_EQ(multi->SetSel(1, false), 0);
        EXPECT_THAT(multi->GetSelItems(), ElementsAre(0, 2));
        // Two items are selected but there is room for one: the count passed in limits the copy,
        // and the answer is the number copied. The -5 shows that the slot was really written.
        int items[1] = {-5};
        EXPECT_EQ(multi->GetSelItems(1, items), 1);
        EXPECT_EQ(items[0], 0);
        // Both ends belong to the range: item 2 was still selected and has to be cleared for the
        // count to reach 0.
        EXPECT_EQ(multi->SelItemRange(false, 0, 2), 0);
        EXPECT_EQ(multi->GetSelCount(), 0);
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(ListBoxTest, TheUsersChoicesNotify)
{
    CListsDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        auto* dropList = dlg.GetDlgItemAs<CComboBox>(kDropList);
        auto* combo = dlg.GetDlgItemAs<CComboBox>(kPlainCombo);
        auto* multi = dlg.GetDlgItemAs<CListBox>(kMultiList);
        for (const char* text : {"Vehicle", "Biomechanics", "Component"})
            dropList->AddString(text);
        // The box is sorted, so 0 is "BIOMECHANICS" and the Down key moves to "COMPONENT" at 1.
        // The single entry expected in m_selections also proves that this call stayed silent.
        dropList->SetCurSel(0);
        QTest::keyClick(dropList->GetWidget(), Qt::Key_Down);
        EXPECT_EQ(dropList->GetCurSel(), 1);
        ASSERT_EQ(dlg.m_selections.size(), 1u);
        EXPECT_EQ(dlg.m_selections[0], std::make_pair(kDropList, 1));

        // Typing into a drop-down combo keeps the text and leaves no item selected.
        combo->AddString("12");
        combo->AddString("345");
        combo->SetCurSel(1);
        EXPECT_EQ(combo->GetWindowText(), "345");
        // lineEdit() is null for a QComboBox that cannot be edited, so this works only with a
        // combo the user can type into.
        auto* edit = static_cast<QComboBox*>(combo->GetWidget())->lineEdit();
        edit->setFocus();
        // Puts the cursor at the end without marking text, so the typed characters follow "345"
        // instead of replacing it.
        edit->end(false);
        test::Type(combo, "6a");
        EXPECT_EQ(combo->GetWindowText(), "3456A"); // an upper-case combo
        EXPECT_EQ(combo->GetCurSel(), CB_ERR);
        // One change for each typed character; the SetCurSel above added none.
        EXPECT_EQ(dlg.m_edits, 2);

        // A click selects or clears one item of a multiple-selection list; a double click notifies.
        for (const char* text : {"one", "two", "three"})
            multi->AddString(text);
        auto* view = static_cast<QListWidget*>(multi->GetWidget());
        // visualItemRect gives viewport coordinates, so the click must go to the viewport and not
        // to the list widget itself.
        const auto click = [&](int row) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualItemRect(view->item(row)).center());
        };
        click(0);
        click(2);
        EXPECT_THAT(multi->GetSelItems(), ElementsAre(0, 2));
        click(0);
        EXPECT_THAT(multi->GetSelItems(), ElementsAre(2));
        // One notification for each of the three clicks, the clearing one included. It is counted
        // before the double click, which is checked separately.
        EXPECT_EQ(std::count(dlg.m_selections.begin(), dlg.m_selections.end(), std::make_pair(kMultiList, -1)), 3);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualItemRect(view->item(1)).center());
        EXPECT_EQ(dlg.m_doubleClicked, 1);
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(ListBoxTest, ExchangesComboListSliderAndFloat)
{
    // The lists are filled before the exchange, as OnInitDialog does it.
    class CFilledDlg : public CListsDlg {
    protected:
        bool OnInitDialog() override
        {
            for (const char* text : {"Vehicle", "Biomechanics", "Component"}) {
                GetDlgItemAs<CComboBox>(kDropList)->AddString(text);
                GetDlgItemAs<CComboBox>(kSortedCombo)->AddString(text);
                GetDlgItemAs<CListBox>(kSortedList)->AddString(text);
            }
            GetDlgItemAs<CSliderCtrl>(kSlider)->SetRange(0, 220);
            // Called last because the base class moves the members into the controls: an index or
            // a prefix can select only an item that is already there, and the slider needs its
            // range before its position.
            return CListsDlg::OnInitDialog();
        }
    } dlg;
    dlg.m_exchange = true;
    // Counts in sorted order, where 2 is "VEHICLE", not in the order of adding, where it would be
    // "Component".
    dlg.m_index = 2;
    dlg.m_text = "comp";
    dlg.m_listText = "veh";
    dlg.m_position = 200;
    dlg.m_factor = 1.0f / 3;
    // This step serves the dialog, and the next one serves the message that opens while the first
    // OK is being handled. That press returns only after the message is closed, so the two steps
    // nest.
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetDlgItemAs<CComboBox>(kDropList)->GetWindowText(), "VEHICLE");
        EXPECT_EQ(dlg.GetDlgItemText(kSortedCombo), "Component"); // the first item that begins with the text
        EXPECT_EQ(dlg.GetDlgItemAs<CListBox>(kSortedList)->GetCurSel(), 2);
        EXPECT_EQ(dlg.GetDlgItemAs<CSliderCtrl>(kSlider)->GetPos(), 200);
        EXPECT_EQ(dlg.GetDlgItemText(kFactor), "0.333333");

        dlg.GetDlgItemAs<CComboBox>(kDropList)->SetCurSel(0);
        // Matches no item, which shows that the combo gives back its text and not a selection.
        dlg.SetDlgItemText(kSortedCombo, "typed");
        dlg.GetDlgItemAs<CListBox>(kSortedList)->SetCurSel(0);
        dlg.GetDlgItemAs<CSliderCtrl>(kSlider)->SetPos(999); // kept within the range
        dlg.SetDlgItemText(kFactor, "1.5");
        run.Press(IDOK);
        EXPECT_TRUE(run.IsRunning()); // 1.5 is refused
        dlg.SetDlgItemText(kFactor, "0.25");
        run.Press(IDOK);
    });
    // Declared outside the step because it is compared after DoModal has returned.
    std::string refusal;
    m_driver.Push([&](CModalRun& run) {
        refusal = run.GetText();
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(refusal, "Please enter a number between 0 and 1.");
    // These values come from the second OK, the one that passed the range check; the position is
    // 220 because 999 was cut to the end of the range.
    EXPECT_EQ(dlg.m_index, 0);
    EXPECT_EQ(dlg.m_text, "typed");
    EXPECT_EQ(dlg.m_listText, "Biomechanics");
    EXPECT_EQ(dlg.m_position, 220);
    EXPECT_FLOAT_EQ(dlg.m_factor, 0.25f);
}

} // namespace
