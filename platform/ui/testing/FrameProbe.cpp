// A main frame with a status bar, for the tests of frames under a window manager: it asks for the frame given and
// opens maximised or normal, then waits for the user until it is ended.
// FrameProbe maximised|normal [X Y WIDTH HEIGHT]
#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui;

class CProbeFrame : public CFrameWnd {
public:
    CProbeFrame(bool maximised, std::vector<int> frame) : m_maximised(maximised), m_frame(std::move(frame)) {}

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (!CFrameWnd::PreCreateWindow(cs))
            return false;
        cs.style = WS_OVERLAPPEDWINDOW | (m_maximised ? WS_MAXIMIZE : 0);
        if (m_frame.size() == 4) {
            cs.x = m_frame[0];
            cs.y = m_frame[1];
            cs.cx = m_frame[2];
            cs.cy = m_frame[3];
        }
        return true;
    }
    int OnCreate(CREATESTRUCT* cs) override
    {
        if (CFrameWnd::OnCreate(cs) == -1 || !m_status.Create(this) || !m_status.SetIndicators({ID_SEPARATOR}))
            return -1;
        return 0;
    }

private:
    bool m_maximised;
    std::vector<int> m_frame;
    CStatusBar m_status;
};

class CProbeApp : public CWinApp {
public:
    CProbeApp(int& argc, char** argv) : CWinApp("FrameProbe", argc, argv) {}

    bool InitInstance() override
    {
        const std::vector<std::string>& arguments = GetArguments();
        if ((arguments.size() != 1 && arguments.size() != 5) || (arguments[0] != "maximised" && arguments[0] != "normal")) {
            std::fputs("Usage: FrameProbe maximised|normal [X Y WIDTH HEIGHT]\n", stderr);
            return false;
        }
        std::vector<int> frame;
        for (std::size_t i = 1; i < arguments.size(); ++i)
            frame.push_back(std::atoi(arguments[i].c_str()));
        auto owned = std::make_unique<CProbeFrame>(arguments[0] == "maximised", std::move(frame));
        if (!owned->LoadFrame(0))
            return false;
        CFrameWnd* shown = owned.get();
        SetMainFrame(std::move(owned));
        shown->ActivateFrame();
        return true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    CProbeApp app(argc, argv);
    return app.Main();
}
