// The resource ids of the Belvantis program: its frame, dialogs, controls, commands and messages.
#pragma once

#include "platform/ui/WinDefs.h"

namespace belvantis {

// Menu, accelerators, toolbar, icon and document string of the main frame; the dialog bar's template.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_CRITERIA_BAR = 128;
inline constexpr int IDD_CHOOSE_INJURY_TYPE = 129;
// The background of the rebar's bands.
inline constexpr int IDB_BAR_BACKGROUND = 132;

// "Choose an Injury Type".
inline constexpr int IDC_INJURY_LIST = 1002;
// The dialog bar.
inline constexpr int IDC_CRITERIA_COMBO = 1000;
inline constexpr int IDC_CRITERIA_LABEL = 1001;

// Commands.
inline constexpr int ID_VIEW_FILE_INFORMATION = 32771;
inline constexpr int ID_VIEW_INJURY_INFORMATION = 32772;
inline constexpr int ID_VIEW_ERROR_MESSAGES = 32773;
inline constexpr int ID_TOOL_INJURY_INFORMATION = 32776;
inline constexpr int ID_TOOL_UDS_SPECIFICATION = 32777;
inline constexpr int ID_TOOL_TEST_SPECIFICATION = 32778;
inline constexpr int ID_TOOL_FILE_INFORMATION = 32779;
inline constexpr int ID_VIEW_UDS_SPECIFICATION = 32780;
inline constexpr int ID_VIEW_TEST_SPECIFICATION = 32781;
inline constexpr int ID_EDIT_PATH_OPTIONS = 32783;
inline constexpr int ID_EDIT_TRUNCATE_OPTIONS = 32784;
inline constexpr int ID_EDIT_INJURY_OPTIONS = 32786;
inline constexpr int ID_EDIT_QUESTIONABLE_OPTION = 32788;
inline constexpr int ID_FILE_PAGE_MARGIN_SETUP = 32789;

// The grid's pop-up menu.
inline constexpr int ID_GRID_CLEAR_SELECTION = 1000;
inline constexpr int ID_GRID_TAB_COPY_ROW = 1001;
inline constexpr int ID_GRID_TAB_COPY_ALL = 1002;
inline constexpr int ID_GRID_TAB_COPY_ALL_HEADINGS = 1003;
inline constexpr int ID_GRID_HTML_COPY_ROW = 1005;
inline constexpr int ID_GRID_HTML_COPY_ALL = 1006;
inline constexpr int ID_GRID_HTML_COPY_ALL_HEADINGS = 1007;

// The grid window in the view.
inline constexpr int IDC_RESULTS_GRID = 234322;

// Messages: the main frame fills its criterion combo; the grid asks the view
// to start a row's criterion program (wParam column, lParam row).
inline constexpr platform::ui::UINT WM_FILL_CRITERIA_LIST = platform::ui::WM_APP;
inline constexpr platform::ui::UINT WM_RUN_CRITERION_PROGRAM = 32769;
// The update hint of new results.
inline constexpr long kResultsHint = 120;

// Registers the program's menus, toolbar, accelerators, strings and dialog templates (once).
void AddBelvantisResources();

} // namespace belvantis
