// The application object: Qt with the "C" numeric locale, the program's name and profile.
#include "platform/ui/WinApp.h"

#include "platform/ui/Text.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <stdexcept>

namespace platform::ui {

namespace {

CWinApp* g_application = nullptr;

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

CWinApp::CWinApp(std::string programName, int& argc, char** argv, bool offscreenWithoutDisplay)
    : m_profile(std::move(programName))
{
    if (g_application != nullptr || QCoreApplication::instance() != nullptr)
        throw std::logic_error("The program has an application object already");
    if (offscreenWithoutDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !HasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<QApplication>(argc, argv);
    // Qt has set the locale from the environment; numbers stay in the C form.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QCoreApplication::setApplicationName(ToQString(GetProgramName()));
    g_application = this;
}

CWinApp::~CWinApp()
{
    g_application = nullptr;
}

CWinApp* CWinApp::Get()
{
    return g_application;
}

int CWinApp::Run()
{
    return QApplication::exec();
}

} // namespace platform::ui
