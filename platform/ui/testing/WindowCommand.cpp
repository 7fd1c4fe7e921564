// Asks the window manager of an X display to do to a window what a user does with the mouse:
// WindowCommand -display :N WINDOW move X Y WIDTH HEIGHT | minimise | restore
// (move gives the outer frame, the window manager's borders included, that place and size).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

int Usage()
{
    std::fputs("Usage: WindowCommand -display :N WINDOW move X Y WIDTH HEIGHT | minimise | restore\n", stderr);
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
    const Window window = std::strtoul(argv[3], nullptr, 0);
    const std::string command = argv[4];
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
    } else {
        XCloseDisplay(display);
        return Usage();
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
