// Tooltips with formatted texts (CPPToolTip): tools over whole windows or parts of them, a text mark-up with colours and styles.
#pragma once

#include "platform/ui/Wnd.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>

namespace platform::ui {

// The tooltip mark-up as rich text for Qt. Tags: <b>, <i>, <u>, <s> and their
// ends; <br> and a line break; <ct=0xBBGGRR> ... </ct> for the text colour and
// <cb=0xBBGGRR> ... </cb> for the background (the system's colour values, red
// in the low byte); <center> ... </center>. Any other text, a tag it does not
// know included, stands as it is. Windows-1252 in, Unicode out.
QString ToolTipHtml(std::string_view markup);

// Delay kinds of SetDelayTime.
inline constexpr UINT TTDT_AUTOPOP = 2;
inline constexpr UINT TTDT_INITIAL = 3;

// A tooltip control as the published CPPToolTip: created for a parent
// window, it shows a tool's formatted text while the mouse rests over the
// tool (a window, or a rectangle of one), and hides it when the mouse leaves,
// a button is pressed, or the time runs out. The text window is the control's
// window (GetWidget), a window of its own shown beside the mouse. Events reach
// it directly: there is nothing to relay.
class CPPToolTip : public CWnd {
public:
    CPPToolTip();
    ~CPPToolTip() override;

    // false when it exists already or the parent has no window.
    bool Create(CWnd* parent, bool balloon = true);
    // A tool: the whole window, or the rectangle (client coordinates of the window) when one is given.
    void AddTool(CWnd* tool, const std::string& text, const CRect& rect = {});
    void RemoveTool(CWnd* tool);
    void UpdateTipText(const std::string& text, CWnd* tool);
    // The text of the tool at the point of the window (client coordinates); empty for none.
    std::string GetToolText(CWnd* tool, CPoint point = {}) const;
    void Activate(bool active);
    void SetDelayTime(UINT kind, int milliseconds);
    // Shows the tool's text at the point of the window, as resting the mouse there does; false when no tool is there.
    bool ShowTool(CWnd* tool, CPoint point);
    void Pop();
    bool IsShown() const;

private:
    class CFilter;
    std::unique_ptr<CFilter> m_filter;
};

} // namespace platform::ui
