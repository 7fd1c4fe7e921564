// Ruvenza's list pane: columns as wide as their headings, rows added cell by cell, and the row marks coloured through the list's custom drawing.
#include "DB APP/Ruvenza/ListViewExt.h"

#include "DB APP/Ruvenza/ListDialogs.h"
#include "platform/ui/Text.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ruvenza {

using namespace platform::ui;

// The colours are read from the application palette once, at construction, so unmarked rows keep
// these values until someone assigns the members anew.
CListViewExt::CListViewExt()
    : TextColour(FromQColor(QApplication::palette().color(QPalette::Text))),
      TextBackColour(FromQColor(QApplication::palette().color(QPalette::Base))),
      BackColour(FromQColor(QApplication::palette().color(QPalette::Base)))
{
}

bool CListViewExt::PreCreateWindow(CREATESTRUCT& cs)
{
    // The type bits hold one number, not separate flags, so they are cleared first. A style that
    // already had the list type (3) would stay 3 if LVS_REPORT (1) were merely or-ed in.
    cs.style = (cs.style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDRAWFIXED;
    return CListView::PreCreateWindow(cs);
}

void CListViewExt::OnInitialUpdate()
{
    FullRowSelection = true;
    GetListCtrl().SetExtendedStyle(GetListCtrl().GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // Takes the starting width from the widget, if there is one; OnSize replaces it with each
    // later size.
    if (QWidget* list = GetListCtrl().GetWidget())
        ClientWidth = list->width();
    CListView::OnInitialUpdate();
}

void CListViewExt::OnSize(UINT nType, int cx, int cy)
{
    ClientWidth = cx;
    CListView::OnSize(nType, cx, cy);
}

void CListViewExt::AddColumn(const std::string& heading, int column)
{
    AddListColumn(GetListCtrl(), heading, column);
}

void CListViewExt::AddItem(int row, int column, const std::string& text)
{
    AddListItem(GetListCtrl(), row, column, text);
}

// Marks are matched to rows by position alone: with two marks stored, the next call answers 2,
// which has to be the index of the row being added.
int CListViewExt::AddRowMark(bool marked)
{
    RowMarks.push_back(marked);
    return static_cast<int>(RowMarks.size()) - 1;
}

bool CListViewExt::IsRowMarked(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < RowMarks.size() && RowMarks[static_cast<std::size_t>(row)];
}

void CListViewExt::DeleteAll()
{
    CListCtrl& list = GetListCtrl();
    list.DeleteAllItems();
    RowMarks.clear();
    // Deletes at index 0 until none is left, because the remaining columns move down after each
    // deletion.
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
}

bool CListViewExt::OnChildNotify(CNotification& notification)
{
    // Only cells drawn without the selection colours are asked for.
    if (notification.code == Notification::CustomDraw) {
        if (IsRowMarked(notification.item)) {
            notification.backColor = kMarkBackColour;
            notification.textColor = kMarkTextColour;
        } else {
            notification.backColor = TextBackColour;
            notification.textColor = TextColour;
        }
        // True reports the notification as handled, so the base class does not see the custom
        // drawing of these cells.
        return true;
    }
    return CListView::OnChildNotify(notification);
}

} // namespace ruvenza
