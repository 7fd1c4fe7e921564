// Report list controls: columns, rows and states, text callbacks, sorting by the caller, hit tests, and what is drawn: whole-row highlight, "...", custom and owner-drawn cells.
#include "platform/base/StringWarnings.h"
#include "platform/ui/Colour.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QTreeView>

#include <set>

namespace {

using namespace platform::ui;
using testing::ElementsAre;

// Runs a report list inside a real modal dialog and checks its contents, its answers and its
// painted pixels. Each test builds a CCodesDlg, queues a hook on the driver and then calls
// DoModal; the hook does the checking while the dialog is open and ends it by pressing Close. The
// dialog attaches and fills the list as it starts, so the hook finds four rows ready. Handlers set
// in the dialog's constructor sort, supply text and colour rows, and they share its public members
// with the hooks, which set or read them.
constexpr int kList = 40;
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

const DialogTemplate kLists{
    630,
    "Codes",
    {},
    DialogSize{300, 150},
    {
        {kList, ControlKind::ListCtrl, "", 0, DialogRect{7, 7, 286, 118}},
        {IDCANCEL, ControlKind::PushButton, "Close", 0, DialogRect{243, 131, 50, 14}},
    },
};

// A list whose cells of column 2 draw themselves.
class COwnerList : public CListCtrl {
protected:
    // False hands the cell back to the list's own drawing, true means it is finished. A
    // highlighted cell is handed back, so a selected row keeps one unbroken highlight across
    // column 2.
    bool OnDrawCell(CListCellPaint& cell) override
    {
        if (cell.subItem != 2 || cell.highlighted)
            return false;
        cell.painter->fillRect(cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height(), QColor(0, 0, 255));
        return true;
    }
};

// Sorts by the text of the clicked heading, a second click on it reversing the order, as Sivantek's list does.
class CCodesDlg : public CDialog {
public:
    CCodesDlg() : CDialog(kLists)
    {
        SetNotifyHandler(Notification::ColumnClick, kList, [this](CNotification& n) {
            // Must run before m_sortColumn is overwritten, or every click would look like a
            // repeat. Starting from -1, a click on column 0 gives ascending, the next one on it
            // descending, and one on column 1 ascending again.
            m_ascending = n.subItem == m_sortColumn ? !m_ascending : true;
            m_sortColumn = n.subItem;
            // The comparison receives row indexes and fetches the texts itself. It compares
            // characters, not numbers: ascending by Count gives "", "12", "123456789012345", "7".
            m_list.SortItemsEx([this](int a, int b) {
                const int order = m_list.GetItemText(a, m_sortColumn).compare(m_list.GetItemText(b, m_sortColumn));
                return m_ascending ? order : -order;
            });
        });
        // Answers for cells set to LPSTR_TEXTCALLBACK. The text is built from the item data, not
        // the row index, so data 7 in column 1 reads "#7/1" wherever the row stands.
        SetNotifyHandler(Notification::GetDispInfo, kList, [](CNotification& n) {
            YQ_STRING_RESTRICT_BEGIN
            n.text = "#" + std::to_string(n.itemData) + "/" + std::to_string(n.subItem);
            YQ_STRING_RESTRICT_END
        });
        // Marks are looked up by item data, so a mark stays with its row when sorting moves it.
        // Rows without a mark leave the notification's colours untouched.
        SetNotifyHandler(Notification::CustomDraw, kList, [this](CNotification& n) {
            if (m_marked.count(n.itemData) != 0) {
                n.backColor = kYellow;
                n.textColor = kRed;
            }
        });
        SetNotifyHandler(Notification::Clicked, kList, [this](CNotification& n) { m_clicked = {n.item, n.subItem}; });
        SetNotifyHandler(Notification::ItemChanged, kList, [this](CNotification&) { ++m_changes; });
    }

    COwnerList m_list;
    int m_sortColumn{-1};
    bool m_ascending{true};
    std::set<DWORD_PTR> m_marked;
    // Starts at -2 because -1 already stands for "no item" in the list's answers; a click that
    // reports no item would still be told apart from no click.
    std::pair<int, int> m_clicked{-2, -2};
    int m_changes{0};

protected:
    bool OnInitDialog() override
    {
        // Ties m_list to the control made from the template; the column and row calls below need
        // that control.
        m_list.SubclassDlgItem(kList, this);
        m_list.InsertColumn(0, "Code", LVCFMT_LEFT, 70);
        m_list.InsertColumn(1, "Description", LVCFMT_LEFT, 150);
        m_list.InsertColumn(2, "Count", LVCFMT_RIGHT, 60);
        // Neither sorted nor of one case, so that ascending, descending and unsorted orders all
        // differ in the Code column.
        const struct {
            const char* code;
            const char* description;
            const char* count;
        } rows[] = {
            {"b", "Brake pedal", "12"},
            {"B", "Barrier face with a description far too long for its column", "7"},
            {"a", "Accelerator", "123456789012345"},
            {"C", "Cowl", ""},
        };
        // InsertItem creates the row with its column 0 text, so it comes before the other cells
        // are set. Data 100 to 103 records the original position and identifies a row after
        // sorting: "b" is 100.
        for (int i = 0; i < 4; ++i) {
            m_list.InsertItem(i, rows[i].code);
            m_list.SetItemText(i, 1, rows[i].description);
            m_list.SetItemText(i, 2, rows[i].count);
            m_list.SetItemData(i, static_cast<DWORD_PTR>(100 + i));
        }
        return CDialog::OnInitDialog();
    }
};

class ListCtrlTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

// Reads the rows in their present order, so the result shows what a sort did.
std::vector<std::string> Column(const CListCtrl& list, int col)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, col));
    return texts;
}

TEST_F(ListCtrlTest, RowsStatesAndCallbacks)
{
    CCodesDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        CListCtrl& list = dlg.m_list;
        EXPECT_EQ(list.GetColumnCount(), 3);
        EXPECT_EQ(list.GetColumnWidth(1), 150);
        EXPECT_EQ(list.GetColumnHeading(2), "Count");
        EXPECT_EQ(list.GetItemCount(), 4);
        EXPECT_EQ(list.GetItemText(1, 0), "B");
        // A row out of range reads as empty text, and writing to a column that does not exist is
        // refused; columns here run from 0 to 2.
        EXPECT_EQ(list.GetItemText(9, 0), "");
        EXPECT_FALSE(list.SetItemText(0, 3, "no such column"));
        EXPECT_EQ(list.GetItemData(2), 102u);

        // Text given by the parent when it is read or drawn.
        EXPECT_EQ(list.InsertItem(99, LPSTR_TEXTCALLBACK), 4);
        // Index 99 lies past the end, so the row was appended as row 4. Its data has to be set
        // before the texts are read, because the handler puts it into them. Column 2 was not made
        // a callback and stays empty.
        list.SetItemData(4, 7);
        list.SetItemText(4, 1, LPSTR_TEXTCALLBACK);
        EXPECT_EQ(list.GetItemText(4, 0), "#7/0");
        EXPECT_EQ(list.GetItemText(4, 1), "#7/1");
        EXPECT_EQ(list.GetItemText(4, 2), "");
        EXPECT_TRUE(list.DeleteItem(4));

        // States: selection and focus, and the walks over them.
        const int before = dlg.m_changes;
        // The last argument is the mask of states to change. The next call masks only
        // LVIS_SELECTED, so row 3 joins the selection while the focus stays on row 1.
        list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_GT(dlg.m_changes, before); // changes made by code notify too
        EXPECT_EQ(list.GetSelectedCount(), 2u);
        // The search begins after the given row, so -1 includes row 0 and passing the last result
        // continues the walk.
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
        EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), 3);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
        EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
        std::vector<int> selected;
        for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != nullptr;)
            selected.push_back(list.GetNextSelectedItem(pos));
        EXPECT_THAT(selected, ElementsAre(1, 3));
        // Row -1 addresses all rows; a zero state under the selection mask clears the whole
        // selection in one call.
        list.SetItemState(-1, 0, LVIS_SELECTED);
        EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
        list.SetItemState(0, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
        EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));

        // Texts cut at the end with "...", at least one character kept.
        const QFontMetrics metrics(list.GetWidget()->font());
        // The width holds exactly "Barrier f" and the dots, so the next letter no longer fits. At
        // 2 pixels not even the dots fit, yet the first letter is kept.
        const std::string cut = ShortenListText("Barrier face", metrics.horizontalAdvance("Barrier f") + metrics.horizontalAdvance("..."), metrics);
        EXPECT_EQ(cut, "Barrier f...");
        EXPECT_EQ(ShortenListText("Barrier", 2, metrics), "B...");
        EXPECT_EQ(ShortenListText("Cowl", 500, metrics), "Cowl");
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(ListCtrlTest, HeadingClicksSortAndCellsAreHit)
{
    CCodesDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        CListCtrl& list = dlg.m_list;
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED); // "b" stays selected as it moves
        auto* view = static_cast<QTreeView*>(list.GetWidget());
        QHeaderView* header = view->header();
        // Section positions are relative to the header's viewport, so the click is sent there and
        // not to the header itself.
        const auto clickHeading = [&](int col, Qt::MouseButton button = Qt::LeftButton) {
            const QPoint point(header->sectionViewportPosition(col) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), button, Qt::NoModifier, point);
        };
        clickHeading(0);
        EXPECT_THAT(Column(list, 0), ElementsAre("B", "C", "a", "b")); // capitals first: the caller's comparison
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
        EXPECT_EQ(list.GetItemData(3), 100u); // data and cells go with their row
        EXPECT_EQ(list.GetItemText(3, 1), "Brake pedal");
        clickHeading(0);
        EXPECT_THAT(Column(list, 0), ElementsAre("b", "a", "C", "B"));
        // A different heading starts ascending again. The rows are now Accelerator, Barrier face,
        // Brake pedal, Cowl, which makes row 2 below "Brake pedal".
        clickHeading(1);
        EXPECT_THAT(Column(list, 1).front(), "Accelerator");
        // Had this sorted by Code, "B" would come first and the front description would be the
        // barrier face.
        clickHeading(0, Qt::RightButton); // only the left button sorts
        EXPECT_THAT(Column(list, 1).front(), "Accelerator");

        // The cell under a point, and a click on it.
        CRect cell;
        ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_BOUNDS, &cell));
        LVHITTESTINFO info;
        info.pt = cell.CenterPoint();
        EXPECT_EQ(list.SubItemHitTest(&info), 2);
        EXPECT_EQ(info.iSubItem, 1);
        EXPECT_EQ(info.flags, LVHT_ONITEMLABEL);
        UINT flags = 0;
        EXPECT_EQ(list.HitTest(cell.CenterPoint(), &flags), -1); // only the label counts without full-row selection
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        EXPECT_EQ(list.HitTest(cell.CenterPoint(), &flags), 2);
        CRect client;
        list.GetClientRect(&client);
        info.pt = {cell.left, client.bottom - 3}; // below the last row
        EXPECT_EQ(list.SubItemHitTest(&info), -1);
        EXPECT_EQ(info.flags, LVHT_NOWHERE);
        // The cell rectangle is in the list widget's coordinates, while the click goes to the
        // viewport, which has an origin of its own.
        const QPoint point = view->viewport()->mapFrom(view, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        EXPECT_EQ(dlg.m_clicked, std::make_pair(2, 1));
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(ListCtrlTest, DrawsTheHighlightToTheEdgeAndTheCellsColours)
{
    CCodesDlg dlg;
    // Data 101 is row 1, "B". It is set before DoModal so that the first painting already uses it.
    dlg.m_marked = {101};
    m_driver.Push([&](CModalRun& run) {
        CListCtrl& list = dlg.m_list;
        list.SetExtendedStyle(LVS_EX_GRIDLINES);
        auto* view = static_cast<QTreeView*>(list.GetWidget());
        // The highlight is drawn only while the list has the focus, so the window must be active
        // before the picture is taken.
        run.GetWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(run.GetWindow()));
        list.SetFocus();
        list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // A fixed snapshot: later state changes do not reach it, which is why the unfocused part
        // grabs a second one.
        const QImage picture = view->grab().toImage();
        const auto colourAt = [&](int row, int x) {
            CRect bounds;
            list.GetItemRect(row, &bounds, LVIR_BOUNDS);
            return FromQColor(picture.pixelColor(x, bounds.CenterPoint().y));
        };
        const COLORREF highlight = FromQColor(view->palette().color(QPalette::Active, QPalette::Highlight));
        CRect count;
        list.GetSubItemRect(1, 2, LVIR_BOUNDS, &count);
        // The columns take 70 + 150 + 60 = 280 pixels, so this x lies in the empty strip to their
        // right. The check below makes sure the strip is wide enough to sample.
        const int pastColumns = count.right + 20;
        ASSERT_LT(pastColumns, view->width() - 10);
        EXPECT_EQ(colourAt(2, pastColumns), highlight);           // the selected row, past the last column
        EXPECT_EQ(colourAt(1, count.left - 20), kYellow);          // the marked row's own colours
        EXPECT_EQ(colourAt(0, count.CenterPoint().x), RGB(0, 0, 255)); // an owner-drawn cell
        EXPECT_EQ(colourAt(2, count.left + 2), highlight);        // highlighted cells are not owner-drawn here
        test::SavePicture(run.GetWindow(), "ListCtrl");

        // Without the focus a selected row shows no highlight; the marked row keeps its colours.
        list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        // Moving the focus to the Close button takes it from the list without changing the
        // selection.
        dlg.GetDlgItem(IDCANCEL)->SetFocus();
        const QImage unfocused = view->grab().toImage();
        CRect marked;
        list.GetItemRect(1, &marked, LVIR_BOUNDS);
        EXPECT_EQ(FromQColor(unfocused.pixelColor(count.left - 20, marked.CenterPoint().y)), kYellow);
        CRect plain;
        list.GetItemRect(2, &plain, LVIR_BOUNDS);
        EXPECT_EQ(FromQColor(unfocused.pixelColor(pastColumns, plain.CenterPoint().y)),
                  FromQColor(view->palette().color(QPalette::Base)));
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

} // namespace
