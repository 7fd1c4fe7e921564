// Message boxes with the system's buttons, icons and answers.
#pragma once

#include "platform/ui/WinDefs.h"

#include <string>

namespace platform::ui {

class CWnd;

// Shows a modal message box (texts Windows-1252) and answers the id of the
// button pressed: IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY or IDIGNORE.
// type: one of MB_OK ... MB_RETRYCANCEL, an MB_ICON value and an MB_DEFBUTTON
// value. Escape and the close box answer IDCANCEL where there is a Cancel
// button, IDOK for MB_OK alone, and do nothing otherwise. An empty caption is
// the program's name. Without a parent the active window owns the box.
int MessageBox(CWnd* parent, const std::string& text, const std::string& caption = {}, unsigned type = MB_OK);
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);

} // namespace platform::ui
