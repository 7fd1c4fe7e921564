// Modal loops and the driver hooks that run inside them.
#include "platform/ui/ModalDriver.h"

#include "platform/ui/Text.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <utility>

namespace platform::ui {

namespace {

CModalDriver* g_current = nullptr;

} // namespace

std::string CModalRun::GetCaption() const
{
    return FromQString(GetWindow()->windowTitle());
}

bool CModalRun::IsRunning() const
{
    return GetWindow()->isVisible();
}

CModalDriver::CModalDriver() : m_previous(g_current)
{
    g_current = this;
}

CModalDriver::~CModalDriver()
{
    g_current = m_previous;
}

CModalDriver* CModalDriver::Current()
{
    return g_current;
}

void CModalDriver::Push(Hook hook)
{
    m_hooks.push_back(std::move(hook));
}

void CModalDriver::Start(CModalRun& run)
{
    if (m_hooks.empty()) {
        m_unexpected.push_back(run.GetCaption());
        if (m_unanswered) {
            try {
                m_unanswered(run);
            } catch (...) {
                // The run is ended below all the same; nothing throws through Qt.
            }
        }
    } else {
        Hook hook = std::move(m_hooks.front());
        m_hooks.erase(m_hooks.begin());
        try {
            hook(run);
        } catch (...) {
            // A hook that fails must not leave the loop running, nor throw through Qt.
            m_unexpected.push_back(run.GetCaption() + " (the hook failed)");
        }
    }
    if (run.IsRunning())
        run.End();
}

int RunModal(QDialog& window, CModalRun& run)
{
    if (CModalDriver* driver = CModalDriver::Current())
        QTimer::singleShot(0, &window, [driver, &run] { driver->Start(run); });
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = window.exec();
    if (waiting)
        QApplication::restoreOverrideCursor();
    return result;
}

} // namespace platform::ui
