// The window manager's states of the program's windows kept through a withdrawal: a filter of the program's X events.
#include "platform/ui/WindowStateKeeper.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

namespace {

struct SWindow {
    // Let go of by the window manager while the program shows the window.
    bool withdrawn{false};
    // The states the window manager last gave it.
    std::vector<xcb_atom_t> states;
};

class CWindowStateKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    CWindowStateKeeper(QApplication& application, xcb_connection_t* connection)
        : QObject(&application), m_connection(connection)
    {
        const std::vector<xcb_atom_t> atoms =
            Atoms({"_NET_WM_STATE", "WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FOCUSED"});
        m_netWmState = atoms[0];
        m_wmState = atoms[1];
        m_notKept = {atoms[2], atoms[3]};
        application.installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY:
            OnPropertyChanged(*reinterpret_cast<const xcb_property_notify_event_t*>(event));
            break;
        case XCB_DESTROY_NOTIFY:
            m_windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The atoms of the names, all asked for before the first answer is awaited: one round trip to the server.
    std::vector<xcb_atom_t> Atoms(std::initializer_list<const char*> names) const
    {
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (const char* name : names)
            cookies.push_back(xcb_intern_atom(m_connection, 0,
                                              static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name));
        std::vector<xcb_atom_t> atoms;
        for (const xcb_intern_atom_cookie_t cookie : cookies) {
            const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
            atoms.push_back(reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
        }
        return atoms;
    }

    // Whether the program shows the window: one of its top-level windows, not hidden by it.
    static bool Shown(xcb_window_t id)
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.begin(), windows.end(), [id](const QWindow* window) {
            return window->handle() != nullptr && window->winId() == id && window->isVisible();
        });
    }

    // The window's states as the window manager has set them, less those that are not kept.
    std::vector<xcb_atom_t> States(xcb_window_t window) const
    {
        const xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 0, window, m_netWmState, XCB_ATOM_ATOM, 0, 64);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        std::vector<xcb_atom_t> states;
        if (reply == nullptr || reply->format != 32 || reply->type != XCB_ATOM_ATOM)
            return states;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i)
            if (std::find(m_notKept.begin(), m_notKept.end(), atoms[i]) == m_notKept.end())
                states.push_back(atoms[i]);
        return states;
    }

    // Asks the window manager, as a program asks it for a window it manages, to add the states, two a request.
    void Ask(xcb_window_t window, const std::vector<xcb_atom_t>& states) const
    {
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        if (geometry == nullptr)
            return;
        for (std::size_t i = 0; i < states.size(); i += 2) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = m_netWmState;
            event.data.data32[0] = 1; // add
            event.data.data32[1] = states[i];
            event.data.data32[2] = i + 1 < states.size() ? states[i + 1] : xcb_atom_t{XCB_ATOM_NONE};
            event.data.data32[3] = 1; // from the program
            xcb_send_event(m_connection, 0, geometry->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
        }
    }

    void OnPropertyChanged(const xcb_property_notify_event_t& event)
    {
        if (event.atom != m_netWmState && event.atom != m_wmState)
            return;
        if (!Shown(event.window)) {
            // Hidden by the program, which gives the window its states again as it shows it.
            m_windows.erase(event.window);
            return;
        }
        const bool deleted = event.state == XCB_PROPERTY_DELETE;
        SWindow& window = m_windows[event.window];
        if (event.atom == m_netWmState) {
            // Noted as they change; the window manager deletes them as it lets go of the window.
            if (!deleted && !window.withdrawn)
                window.states = States(event.window);
            return;
        }
        // WM_STATE: deleted as the window manager lets go of the window (its states deleted before), set anew once
        // it has taken the window back as a new one. The states are not handed over on the window while it is let
        // go of: it may be taken back before they are written, and they would then stand there untaken.
        if (deleted) {
            window.withdrawn = true;
        } else if (window.withdrawn) {
            // What the window manager has not given the window again is asked of it now.
            window.withdrawn = false;
            const std::vector<xcb_atom_t> states = States(event.window);
            std::vector<xcb_atom_t> missing;
            for (const xcb_atom_t state : window.states)
                if (std::find(states.begin(), states.end(), state) == states.end())
                    missing.push_back(state);
            if (missing.empty()) {
                window.states = states;
            } else {
                Ask(event.window, missing);
                xcb_flush(m_connection);
            }
        }
    }

    xcb_connection_t* m_connection;
    xcb_atom_t m_netWmState{XCB_ATOM_NONE};
    xcb_atom_t m_wmState{XCB_ATOM_NONE};
    std::vector<xcb_atom_t> m_notKept;
    std::map<xcb_window_t, SWindow> m_windows;
};

} // namespace

void KeepWindowStates(QApplication& application)
{
    const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    new CWindowStateKeeper(application, x11->connection());
}

} // namespace platform::ui
