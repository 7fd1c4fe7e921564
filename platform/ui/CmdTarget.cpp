// Command tables and the enable rule of updates.
#include "platform/ui/CmdTarget.h"

#include <utility>

namespace platform::ui {

// Finds and runs the handler for a command, a notification or an update in one table that the Add
// methods fill. The search goes backwards, so the entry added last wins. Each entry carries either
// a command or an update handler, never both, and DoUpdate combines the two kinds to decide
// whether an item is enabled.
bool CCmdTarget::OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI, Notification code)
{
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (id < it->firstId || id > it->lastId || it->code != code)
            continue;
        if (what == CmdMsg::Update) {
            if (!it->update || pCmdUI == nullptr)
                continue;
            const auto handler = it->update; // the handler may change the table
            handler(pCmdUI);
            return true;
        }
        // An update-only entry does not answer for the command, so the search goes on to older
        // entries.
        if (!it->command)
            continue;
        if (what == CmdMsg::Command) {
            // Copied for the same reason as the update handler above.
            const auto handler = it->command;
            handler(id);
        }
        // A probe also ends here, having run nothing.
        return true;
    }
    return false;
}

void CCmdTarget::DoUpdate(CCmdTarget& target, CCmdUI& state, bool disableIfNoHandler)
{
    if (target.OnCmdMsg(state.m_nID, CmdMsg::Update, &state))
        return;
    // No update handler answered, so the existence of a command handler decides.
    if (disableIfNoHandler)
        state.Enable(target.OnCmdMsg(state.m_nID, CmdMsg::Probe));
}

void CCmdTarget::AddCommand(int id, std::function<void()> handler)
{
    m_entries.push_back({id, id, Notification::Clicked, [handler = std::move(handler)](int) { handler(); }, {}});
}

void CCmdTarget::AddNotification(Notification code, int id, std::function<void()> handler)
{
    m_entries.push_back({id, id, code, [handler = std::move(handler)](int) { handler(); }, {}});
}

void CCmdTarget::AddCommandRange(int firstId, int lastId, std::function<void(int)> handler)
{
    m_entries.push_back({firstId, lastId, Notification::Clicked, std::move(handler), {}});
}

void CCmdTarget::AddUpdateCommandUI(int id, std::function<void(CCmdUI*)> handler)
{
    m_entries.push_back({id, id, Notification::Clicked, {}, std::move(handler)});
}

void CCmdTarget::AddUpdateCommandUIRange(int firstId, int lastId, std::function<void(CCmdUI*)> handler)
{
    m_entries.push_back({firstId, lastId, Notification::Clicked, {}, std::move(handler)});
}

} // namespace platform::ui
