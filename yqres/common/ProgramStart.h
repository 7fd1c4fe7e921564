// The start-up every single-document program of the suite shares, after it registered its own resources.
#pragma once

#include <memory>

namespace platform::ui {
class CDocTemplate;
class CWinApp;
} // namespace platform::ui

namespace yqres {

// The profile key and the recent-file list (recentFiles entries), the
// document template, the command line and its shell command; then the main
// window shown, titled with the program's string AFX_IDS_APP_TITLE, and File
// Open posted to it so that the program starts into choosing its data.
// False, with nothing shown, when the command line ends the program (--help,
// or one it does not take), the shell command fails or no main window results.
bool StartSingleDocumentProgram(platform::ui::CWinApp& app, std::unique_ptr<platform::ui::CDocTemplate> docTemplate,
                                int recentFiles);

} // namespace yqres
