// The start-up every single-document program of the suite shares, after it registered its own resources.
#pragma once

#include <memory>

namespace platform::ui {
class CDocTemplate;
class CWinApp;
} // namespace platform::ui

namespace yqres {

// Whether the program's own folder, where it finds the programs it starts,
// can be found; where not (no /proc), the user is told why, on standard error
// and in a message box, and the program is to end.
bool FindProgramFolder(const platform::ui::CWinApp& app);

// First FindProgramFolder; then the profile key and the recent-file list (recentFiles entries), the
// document template, the command line and its shell command; then the main
// window shown, titled with the program's string AFX_IDS_APP_TITLE, and File
// Open posted to it so that the program starts into choosing its data.
// False, with nothing shown but that message, when the program's folder
// cannot be found, the command line ends the program (--help, or one it does
// not take), the shell command fails or no main window results.
bool StartSingleDocumentProgram(platform::ui::CWinApp& app, std::unique_ptr<platform::ui::CDocTemplate> docTemplate,
                                int recentFiles);

} // namespace yqres
