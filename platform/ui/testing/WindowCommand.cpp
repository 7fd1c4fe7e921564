// Asks the window manager of an X display to do to a window what a user does with the mouse, and types as a user types:
// WindowCommand -display :N WINDOW move X Y WIDTH HEIGHT | minimise | restore | unmap | map | unmap-and-map
//                                   | maximise | unmaximise | shown-again-after KEY
// WindowCommand -display :N focused type TEXT | key KEY
// (move gives the outer frame, the window manager's borders included, that place and size; unmap and map are what a
// task bar or another program may do to a window behind the window manager's back, unmap-and-map both in one
// request, before the window manager has seen the first; type and key press the keys of
// the text, or a KEY (an X key name such as Return, after ctrl+, shift+ or alt+), in the window that has the
// keyboard, as a user types; shown-again-after presses the KEY and waits until the program has hidden the window
// and shown it again, as a print preview that takes its place does).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>

namespace {

// The source field of the window manager's requests: a pager, that is the user's own doing.
constexpr long kSourceUser = 2;

void SendToRoot(Display* display, Window window, const char* type, const long (&data)[5])
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    for (int i = 0; i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// The window manager's borders around the window: left, right, top, bottom.
void FrameExtents(Display* display, Window window, long (&extents)[4])
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 4) {
        for (int i = 0; i < 4; ++i)
            extents[i] = reinterpret_cast<const long*>(data)[i];
    }
    if (data != nullptr)
        XFree(data);
}

// Presses and releases the key in the window that has the keyboard, as the X server sends a user's key to it.
bool PressKey(Display* display, KeySym symbol, unsigned modifiers = 0)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    if (code == 0)
        return false;
    // The shift level of the key that gives the symbol.
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol && XkbKeycodeToKeysym(display, code, 0, 1) == symbol;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == None || focus == PointerRoot)
        return false;
    for (const int type : {KeyPress, KeyRelease}) {
        XEvent event{};
        event.xkey.type = type;
        event.xkey.display = display;
        event.xkey.window = focus;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.subwindow = None;
        event.xkey.time = CurrentTime;
        event.xkey.same_screen = True;
        event.xkey.keycode = code;
        event.xkey.state = modifiers | (shifted ? ShiftMask : 0);
        XSendEvent(display, focus, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
        XSync(display, False);
    }
    return true;
}

// A key named as "ctrl+o" or "alt+F4" (the modifiers held while it is pressed), in the window that has the keyboard.
bool PressNamedKey(Display* display, std::string name)
{
    unsigned modifiers = 0;
    for (std::size_t plus = name.find('+'); plus != std::string::npos && plus + 1 < name.size(); plus = name.find('+')) {
        const std::string modifier = name.substr(0, plus);
        modifiers |= modifier == "ctrl" ? ControlMask : modifier == "shift" ? ShiftMask : modifier == "alt" ? Mod1Mask : 0;
        name.erase(0, plus + 1);
    }
    return PressKey(display, XStringToKeysym(name.c_str()), modifiers);
}

// Waits until the window has been unmapped and then mapped again, as a program hides and shows its window; false
// when that has not happened within the time.
bool ShownAgain(Display* display, Window window, std::chrono::seconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    bool unmapped = false;
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == UnmapNotify && event.xunmap.window == window)
                unmapped = true;
            else if (event.type == MapNotify && event.xmap.window == window && unmapped)
                return true;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        ::poll(&connection, 1, 50);
    }
    return false;
}

int Usage()
{
    std::fputs("Usage: WindowCommand -display :N WINDOW move X Y WIDTH HEIGHT | minimise | restore | unmap | map | "
               "unmap-and-map | maximise | unmaximise | shown-again-after KEY\n"
               "       WindowCommand -display :N focused type TEXT | key KEY\n"
               "(KEY: an X key name, after ctrl+, shift+ or alt+ for the keys held with it)\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || std::strcmp(argv[1], "-display") != 0)
        return Usage();
    Display* display = XOpenDisplay(argv[2]);
    if (display == nullptr) {
        std::fprintf(stderr, "WindowCommand: cannot open display %s\n", argv[2]);
        return 1;
    }
    const std::string command = argv[4];
    if (std::strcmp(argv[3], "focused") == 0 && argc == 6 && (command == "type" || command == "key")) {
        bool pressed = true;
        if (command == "key") {
            pressed = PressNamedKey(display, argv[5]);
        } else {
            // A Latin-1 character's key symbol is its code.
            for (const char* c = argv[5]; *c != '\0' && pressed; ++c)
                pressed = PressKey(display, static_cast<KeySym>(static_cast<unsigned char>(*c)));
        }
        XCloseDisplay(display);
        if (!pressed)
            std::fprintf(stderr, "WindowCommand: no window has the keyboard, or no key gives %s\n", argv[5]);
        return pressed ? 0 : 1;
    }
    const Window window = std::strtoul(argv[3], nullptr, 0);
    if (command == "move" && argc == 9) {
        // North-west gravity: the position is the frame's; x, y, width and height are given, the size the
        // window's own within the borders.
        long extents[4] = {0, 0, 0, 0};
        FrameExtents(display, window, extents);
        const long flags = NorthWestGravity | (0xFL << 8) | (kSourceUser << 12);
        SendToRoot(display, window, "_NET_MOVERESIZE_WINDOW",
                   {flags, std::atol(argv[5]), std::atol(argv[6]), std::atol(argv[7]) - extents[0] - extents[1],
                    std::atol(argv[8]) - extents[2] - extents[3]});
    } else if (command == "minimise" && argc == 5) {
        XIconifyWindow(display, window, DefaultScreen(display));
    } else if (command == "restore" && argc == 5) {
        SendToRoot(display, window, "_NET_ACTIVE_WINDOW", {kSourceUser, CurrentTime, 0, 0, 0});
    } else if (command == "shown-again-after" && argc == 6) {
        // Watched before the key is pressed, so that no unmapping it causes is missed.
        XSelectInput(display, window, StructureNotifyMask);
        XSync(display, False);
        const bool shown = PressNamedKey(display, argv[5]) && ShownAgain(display, window, std::chrono::seconds(8));
        XCloseDisplay(display);
        if (!shown)
            std::fprintf(stderr, "WindowCommand: the window was not hidden and shown again after %s\n", argv[5]);
        return shown ? 0 : 1;
    } else if (command == "unmap" && argc == 5) {
        XUnmapWindow(display, window);
    } else if (command == "map" && argc == 5) {
        XMapWindow(display, window);
    } else if (command == "unmap-and-map" && argc == 5) {
        XUnmapWindow(display, window);
        XMapWindow(display, window);
    } else if ((command == "maximise" || command == "unmaximise") && argc == 5) {
        // _NET_WM_STATE: 1 adds, 0 removes the two maximised states.
        SendToRoot(display, window, "_NET_WM_STATE",
                   {command == "maximise" ? 1 : 0, static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                    static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), kSourceUser, 0});
    } else {
        XCloseDisplay(display);
        return Usage();
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
