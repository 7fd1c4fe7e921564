// Tree views: the tree control made as the view's window, with the view's styles.
#include "platform/ui/TreeView.h"

#include "platform/ui/DialogTemplate.h"

namespace platform::ui {

void CTreeView::OnUpdate(CView*, LPARAM, CObject*)
{
}

QWidget* CTreeView::CreateViewWidget(QWidget* parent)
{
    const unsigned long windows = GetStyle();
    std::uint64_t tree = 0;
    if ((windows & TVS_HASBUTTONS) != 0)
        tree |= style::HasButtons;
    if ((windows & TVS_HASLINES) != 0)
        tree |= style::HasLines;
    if ((windows & TVS_LINESATROOT) != 0)
        tree |= style::LinesAtRoot;
    if ((windows & TVS_SHOWSELALWAYS) != 0)
        tree |= style::ShowSelAlways;
    if ((windows & TVS_CHECKBOXES) != 0)
        tree |= style::CheckBoxes;
    m_tree.Create(tree, {}, parent, GetDlgCtrlID());
    return m_tree.GetWidget();
}

} // namespace platform::ui
