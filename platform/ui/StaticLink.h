// Hyperlink labels: a label drawn as a link that opens its target (a web or mail address) when clicked.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>

namespace platform::ui {

// A hyperlink static as the published CStaticLink: it takes over a label of a
// dialog (SubclassDlgItem), draws its text as a link with the hand cursor, and
// a click opens the target, or the label's own text when no target is given,
// through ShellOpen; only web (http, https) and mail addresses are opened.
// A link opened once is drawn in the visited colour.
class CStaticLink : public CStatic {
public:
    explicit CStaticLink(const std::string& text = {}, const std::string& target = {});

    void SetLink(const std::string& target) { m_target = target; }
    const std::string& GetLink() const { return m_target; }
    // The target a click opens.
    std::string GetTarget() const;
    bool IsVisited() const { return m_visited; }
    // What a click does: opens the target; answers whether it was opened.
    virtual bool OpenLink();

    void SetWindowText(const std::string& text) override;

protected:
    bool OnChildNotify(CNotification& notification) override;
    void PreSubclassWindow() override;

private:
    void ShowAsLink();

    std::string m_text;
    std::string m_target;
    bool m_visited{false};
};

} // namespace platform::ui
