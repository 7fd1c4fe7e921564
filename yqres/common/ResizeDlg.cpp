// The resizable dialog base: the layout of registered controls per dragged border, the grip and the least size.
#include "yqres/common/ResizeDlg.h"

#include "platform/ui/Resources.h"
#include "yqres/common/Resource.h"

#include <stdexcept>
#include <string>

using platform::ui::CRect;
using platform::ui::CSize;

namespace {

// Keeps the registered controls of a dialog in step with the border the user drags. AddControl
// records a control's rectangle and its kind for each border, and OnSizing notes which border is
// moving. OnSize turns that border into bits and has PlaceControl work out each new rectangle,
// with Apply handling one direction at a time. The client sizes at start and at the last change
// are the shared reference, so OnInitDialog has to take them before the first drag.
const platform::ui::DialogTemplate& TemplateById(int id)
{
    const platform::ui::DialogTemplate* found = platform::ui::CResources::Get().FindDialog(id);
    if (found == nullptr)
        throw std::logic_error("No dialog template " + std::to_string(id));
    return *found;
}

// One direction of a control: its two edges and what a change of the client size does to them.
struct SAxis {
    int low;
    int high;
};

// Whether the direction works from the entry's rectangle (else from the control's present place).
bool FromEntry(unsigned kind, bool keepPresent)
{
    // Kinds 4 and 5 compute from the size at start, so their results must not be written back into
    // the entry; otherwise the scaling would compound with each change.
    if (kind == 4 || kind == 5)
        return false;
    return !(kind == 0 && keepPresent);
}

SAxis Apply(unsigned kind, bool keepPresent, SAxis entry, SAxis present, int last, int now, int initial, double factor,
            double growthShare)
{
    switch (kind) {
    case 0:
        return keepPresent ? present : entry;
    case 1:
        return {entry.low, entry.high + (now - last)};
    case 2:
        return {entry.low + (now - last), entry.high + (now - last)};
    // With edges 10 and 50, factor 0.5 and a new size of 301, the centre falls on 150 and the
    // edges become 130 and 170.
    case 3: {
        const int size = entry.high - entry.low;
        const int low = static_cast<int>(factor * now) - size / 2;
        return {low, low + size};
    }
    // From 200 at start to 300 now the scale is 1.5, so edges 10 and 60 become 15 and 90. A start
    // size of 0 would divide by zero, so the entry is returned as it is.
    case 4: {
        if (initial == 0)
            return entry;
        const double scale = static_cast<double>(now) / initial;
        return {static_cast<int>(entry.low * scale), static_cast<int>(entry.high * scale)};
    }
    // With factor 0.5, share 0.25 and growth from 200 to 300, edges 10 and 60 become 60 and 135:
    // both move by 50 and the far one gains 25 more.
    case 5: {
        const int growth = now - initial;
        const int move = static_cast<int>(factor * growth);
        return {entry.low + move, entry.high + move + static_cast<int>(growthShare * growth)};
    }
    default:
        return entry;
    }
}

} // namespace

unsigned CResizeDlg::BorderBits(unsigned sizingBorder)
{
    // Indexed by the sizing code; a corner holds the sum of its two borders, so code 8, bottom
    // right, gives 4 + 8 = 12.
    static const unsigned kBits[9] = {0, 1, 4, 2, 3, 6, 8, 9, 12};
    return sizingBorder < 9 ? kBits[sizingBorder] : 0;
}

bool CResizeDlg::PlaceControl(LayoutEntry& entry, unsigned borderBits, const CRect& present, CSize lastClient,
                              CSize newClient, CSize initialClient, CRect& placed)
{
    // A border counts only if it is being dragged and has a kind other than 0. A purely vertical
    // drag therefore leaves this at 0, and a corner drag can set both directions.
    const unsigned across = (borderBits & 1) != 0 && entry.left != 0    ? entry.left
                            : (borderBits & 4) != 0 && entry.right != 0 ? entry.right
                                                                        : 0;
    const unsigned down = (borderBits & 2) != 0 && entry.top != 0      ? entry.top
                          : (borderBits & 8) != 0 && entry.bottom != 0 ? entry.bottom
                                                                       : 0;
    // With a 4 or 5 on either border the entry still holds the starting rectangle, so kind 0 must
    // use the present place or the control would jump back to where it started.
    const auto scaling = [](unsigned a, unsigned b) { return a == 4 || a == 5 || b == 4 || b == 5; };
    const bool keepAcross = scaling(entry.left, entry.right);
    const bool keepDown = scaling(entry.top, entry.bottom);

    const SAxis x = Apply(across, keepAcross, {entry.rect.left, entry.rect.right}, {present.left, present.right},
                          lastClient.cx, newClient.cx, initialClient.cx, entry.xFactor, entry.xGrowth);
    const SAxis y = Apply(down, keepDown, {entry.rect.top, entry.rect.bottom}, {present.top, present.bottom},
                          lastClient.cy, newClient.cy, initialClient.cy, entry.yFactor, entry.yGrowth);
    placed = CRect(x.low, y.low, x.high, y.high);

    const bool acrossFromEntry = FromEntry(across, keepAcross);
    const bool downFromEntry = FromEntry(down, keepDown);
    const CRect reference(acrossFromEntry ? entry.rect.left : present.left, downFromEntry ? entry.rect.top : present.top,
                          acrossFromEntry ? entry.rect.right : present.right,
                          downFromEntry ? entry.rect.bottom : present.bottom);
    // For directions that work from the entry the comparison is with the entry, not the screen, so
    // a control that other code has moved is not pulled back by kind 0.
    if (placed == reference)
        return false;
    // Kinds 1 and 2 add only the latest change, so the entry has to carry the running place: 300
    // to 310 to 320 adds 10 twice.
    if (acrossFromEntry) {
        entry.rect.left = placed.left;
        entry.rect.right = placed.right;
    }
    if (downFromEntry) {
        entry.rect.top = placed.top;
        entry.rect.bottom = placed.bottom;
    }
    return true;
}

CResizeDlg::CResizeDlg(const platform::ui::DialogTemplate& dialogTemplate, platform::ui::CWnd* parent)
    : CDialog(dialogTemplate, parent)
{
}

CResizeDlg::CResizeDlg(int templateId, platform::ui::CWnd* parent) : CResizeDlg(TemplateById(templateId), parent)
{
}

void CResizeDlg::AddControl(int id, unsigned left, unsigned right, unsigned top, unsigned bottom, unsigned flags,
                            double xFactor, double xGrowth, double yFactor, double yGrowth)
{
    LayoutEntry entry;
    entry.id = id;
    // The fields are four bits wide; the mask makes 16 wrap to 0, the kind that stays.
    entry.left = left & 0xF;
    entry.right = right & 0xF;
    entry.top = top & 0xF;
    entry.bottom = bottom & 0xF;
    entry.keepOutOfErase = (flags & kKeepOutOfErase) != 0;
    entry.repaintOnMove = (flags & kRepaintOnMove) != 0;
    entry.xFactor = xFactor;
    entry.xGrowth = xGrowth;
    entry.yFactor = yFactor;
    entry.yGrowth = yGrowth;
    if (platform::ui::CWnd* control = GetDlgItem(id)) {
        control->GetWindowRect(&entry.rect);
        ScreenToClient(&entry.rect);
    }
    const CRect client = GetClientRect();
    // For these kinds the factor becomes the control's centre as a share of the client size: edges
    // 40 and 80 in a width of 300 give 0.2. An empty client area is skipped to avoid dividing by
    // zero.
    const auto centred = [](unsigned a, unsigned b) { return a == 3 || a == 4 || b == 3 || b == 4; };
    if (centred(left, right) && client.Width() > 0)
        entry.xFactor = (entry.rect.left + entry.rect.right) / 2.0 / client.Width();
    if (centred(top, bottom) && client.Height() > 0)
        entry.yFactor = (entry.rect.top + entry.rect.bottom) / 2.0 / client.Height();
    for (LayoutEntry& existing : m_entries) {
        if (existing.id == id) {
            existing = entry;
            return;
        }
    }
    m_entries.push_back(entry);
}

void CResizeDlg::SetResizeAxes(bool horizontal, bool vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
}

bool CResizeDlg::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    m_initialClient = GetClientRect().Size();
    m_lastClient = m_initialClient;
    m_grip = CreateSizeGrip(yqres::IDC_SIZE_GRIP);
    AddControl(yqres::IDC_SIZE_GRIP, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
    CRect window;
    GetWindowRect(&window);
    // The whole window is measured here, not the client area, because the tracking limits in
    // OnGetMinMaxInfo are window sizes.
    m_minWidth = window.Width();
    m_minHeight = window.Height();
    return result;
}

void CResizeDlg::OnSizing(platform::ui::UINT side, CRect* rect)
{
    CDialog::OnSizing(side, rect);
    m_sizingBorder = side;
}

void CResizeDlg::OnSize(platform::ui::UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_entries.empty()) {
        const CSize now = GetClientRect().Size();
        if (const unsigned bits = BorderBits(m_sizingBorder)) {
            for (LayoutEntry& entry : m_entries) {
                platform::ui::CWnd* control = GetDlgItem(entry.id);
                if (control == nullptr)
                    continue;
                CRect present;
                control->GetWindowRect(&present);
                ScreenToClient(&present);
                CRect placed;
                if (!PlaceControl(entry, bits, present, m_lastClient, now, m_initialClient, placed))
                    continue;
                control->MoveWindow(placed, true);
                if (entry.repaintOnMove)
                    Invalidate();
            }
        }
        // Updated only after the loop, since PlaceControl needs the previous size to find the
        // change.
        m_lastClient = now;
    }
    // Each drag announcement serves one size change; left set, it would make a later change by the
    // program move the controls.
    m_sizingBorder = 0;
}

void CResizeDlg::OnGetMinMaxInfo(platform::ui::MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    // Until OnInitDialog has created the grip the starting size is not measured, so the limits
    // stay as the base class left them.
    if (m_grip == nullptr)
        return;
    info->ptMinTrackSize = {m_minWidth, m_minHeight};
    // A maximum equal to the minimum locks the width.
    if (!m_horizontal)
        info->ptMaxTrackSize.x = m_minWidth;
    if (!m_vertical)
        info->ptMaxTrackSize.y = m_minHeight;
}
