// A click on a tree item's state image, found by the tree's own hit test.
#include "platform/ui/TreeClick.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>

namespace platform::ui {

bool ClickStateImage(CTreeCtrl& tree, HTREEITEM item)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(tree.GetWidget());
    CRect text;
    if (area == nullptr || !tree.EnsureVisible(item) || !tree.GetItemRect(item, &text, true))
        return false;
    // The state image stands left of the text: the middle of the run of points the hit test puts on it.
    const int y = text.CenterPoint().y;
    int right = -1;
    int left = -1;
    for (int x = text.left - 1; x >= 0; --x) {
        UINT flags = 0;
        const bool onImage = tree.HitTest({x, y}, &flags) == item && flags == TVHT_ONITEMSTATEICON;
        if (onImage && right < 0)
            right = x;
        if (onImage)
            left = x;
        else if (right >= 0)
            break;
    }
    if (right < 0)
        return false;
    QWidget* viewport = area->viewport();
    const QPointF point = viewport->mapFrom(area, QPoint((left + right) / 2, y));
    const QPointF global = viewport->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    return true;
}

} // namespace platform::ui
