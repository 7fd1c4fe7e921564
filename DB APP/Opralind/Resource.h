// Resource ids of Opralind.
#pragma once

#include "platform/ui/WinDefs.h"

namespace opralind {

// Menu, accelerators, toolbar, icon and document string of the main frame.
inline constexpr int IDR_MAINFRAME = 128;
// The page-margin dialog's own layout (its page picture is the shared one).
inline constexpr int IDD_PAGE_MARGIN_SETUP = 3059;
inline constexpr int IDC_MARGIN_LEFT = 1502;
inline constexpr int IDC_MARGIN_TOP = 1503;
inline constexpr int IDC_MARGIN_RIGHT = 1504;
inline constexpr int IDC_MARGIN_BOTTOM = 1505;
inline constexpr int IDC_MARGIN_UNIT = 1506;
inline constexpr int IDC_MARGIN_ZERO = 1507;
inline constexpr int IDC_MARGIN_DEFAULT = 1508;

// Commands.
inline constexpr int ID_TOOL_TEST_SPECIFICATION = 32773;
inline constexpr int ID_SAVE_GRAPH = 32775;
inline constexpr int ID_PRINT_GRAPH = 32777;
inline constexpr int ID_COPY_PLOT = 32779;
inline constexpr int ID_CUSTOMIZE_GRAPH = 32781;
inline constexpr int ID_VIEW_TEST_SPECIFICATION = 32783;
inline constexpr int ID_VIEW_ERROR_MESSAGES = 32784;
inline constexpr int ID_FILE_PAGE_MARGIN_SETUP = 32786;

// Registers the program's menu, toolbar, accelerators, strings and dialog templates (once).
void AddOpralindResources();

inline constexpr int IDC_RATING_GRID = 234322;
// The private notification that the ticks of the rating grid changed (sent, not posted).
inline constexpr unsigned WM_COLLECT_PLOT_POINTS = 0x0190;

// Hints of the document's updates.
inline constexpr long HINT_BATCH_LOADED = 120;
inline constexpr long HINT_PLOT_POINTS = 130;

// The rating grid's context menu.
inline constexpr int ID_GRID_CLEAR_SELECTION = 1000;
inline constexpr int ID_GRID_TAB_COPY_ROW = 1001;
inline constexpr int ID_GRID_TAB_COPY_ALL = 1002;
inline constexpr int ID_GRID_TAB_COPY_ALL_HEADINGS = 1003;
inline constexpr int ID_GRID_HTML_COPY_ROW = 1005;
inline constexpr int ID_GRID_HTML_COPY_ALL = 1006;
inline constexpr int ID_GRID_HTML_COPY_ALL_HEADINGS = 1007;
inline constexpr int ID_GRID_CLEAR_PLOTS = 1009;
inline constexpr int ID_GRID_SELECT_ALL_PLOTS = 1010;

} // namespace opralind
