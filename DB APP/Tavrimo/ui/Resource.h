// Resource ids of Tavrimo's evaluation windows.
#pragma once

#include "platform/ui/WinDefs.h"

namespace tavrimo {

// Menu, accelerators, toolbar, icon and document string of the main frame; the dialog bar's template.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_DIALOG_BAR = 128;
inline constexpr int IDD_SELECT_OCCUPANT = 135;
inline constexpr int IDD_OPTIONS = 136;
inline constexpr int IDD_INJURY_SELECTION = 137;

// "Select an Occupant".
inline constexpr int IDC_OCCUPANT_LIST = 1004;
// "Application Options".
inline constexpr int IDC_INCLUDE_QUESTIONABLE = 1008;
inline constexpr int IDC_OUT_OF_POSITION = 1028;
// "Injury Selection": the two lists and the four buttons between them.
inline constexpr int IDC_INJURY_AVAILABLE = 1015;
inline constexpr int IDC_INJURY_CHOSEN = 1014;
inline constexpr int IDC_INJURY_ADD = 1019;
inline constexpr int IDC_INJURY_ADD_ALL = 1018;
inline constexpr int IDC_INJURY_REMOVE = 1017;
inline constexpr int IDC_INJURY_REMOVE_ALL = 1016;
// The dialog bar.
inline constexpr int IDC_VEHICLE_COMBO = 1020;
inline constexpr int IDC_VEHICLE_LABEL = 1021;
inline constexpr int IDC_OCCUPANT_LABEL = 1022;
inline constexpr int IDC_OCCUPANT_COMBO = 1023;
inline constexpr int IDC_PROCESS = 1025;

// Commands.
inline constexpr int ID_OPTIONS = 32773;
inline constexpr int ID_INJURY_SELECTION = 32774;
inline constexpr int ID_ERROR_MESSAGES = 32776;
inline constexpr int ID_INJURY_DETAILS = 32779;
inline constexpr int ID_COPY_VALUES_HTML = 32780;
inline constexpr int ID_COPY_DETAILS_HTML = 32781;
inline constexpr int ID_BATCH_PROCESSING = 32782;
inline constexpr int ID_UDS_SPECIFICATION = 32783;
inline constexpr int ID_TEST_SPECIFICATION = 32784;
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32785;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32786;
inline constexpr int ID_PATH_OPTION = 32792;
inline constexpr int ID_TRUNCATE_OPTIONS = 32793;

inline constexpr int IDD_INJURY_DETAILS = 143;
inline constexpr int IDC_INJURY_DETAILS_GRID = 1024;
// The values grid, a child of the view.
inline constexpr int IDC_VALUES_GRID = 234322;

// The values grid's popup menu.
inline constexpr int ID_GRID_INJURY_DETAILS = 1000;
inline constexpr int ID_GRID_LAUNCH_APPLICATION = 1001;
inline constexpr int ID_GRID_SEPARATOR = 1002;
inline constexpr int ID_GRID_CLEAR_COPY = 1003;
inline constexpr int ID_GRID_COPY_TITLES_VALUES = 1004;
inline constexpr int ID_GRID_COPY_VALUES = 1005;

// The details grid's popup menu.
inline constexpr int ID_DETAILS_CLEAR_COPY = 1000;
inline constexpr int ID_DETAILS_COPY_BOTH = 1001;
inline constexpr int ID_DETAILS_COPY_VALUES = 1002;

// "Batch Processing Results:" with its grid, and the progress of a batch.
inline constexpr int IDD_BATCH_RESULTS = 144;
inline constexpr int IDD_BATCH_PROCESS = 145;
inline constexpr int IDC_BATCH_RESULTS_GRID = 1026;
inline constexpr int IDC_BATCH_PROGRESS = 1029;
inline constexpr int IDC_BATCH_PROGRESS_TEXT = 1030;

// The batch results grid's popup menu.
inline constexpr int ID_BATCH_CLEAR_SELECTION = 1000;
inline constexpr int ID_BATCH_TAB_COPY_ROW = 1001;
inline constexpr int ID_BATCH_TAB_COPY_ALL = 1002;
inline constexpr int ID_BATCH_TAB_COPY_ALL_HEADINGS = 1003;
inline constexpr int ID_BATCH_SEPARATOR = 1004;
inline constexpr int ID_BATCH_HTML_COPY_ROW = 1005;
inline constexpr int ID_BATCH_HTML_COPY_ALL = 1006;
inline constexpr int ID_BATCH_HTML_COPY_ALL_HEADINGS = 1007;

// Posted by the view to the main frame after a test was opened: fill or hide the pickers.
inline constexpr platform::ui::UINT WM_FILL_PICKERS = platform::ui::WM_APP;
// Sent by the values grid to the view: start the program of criterion wParam (1-based).
inline constexpr platform::ui::UINT WM_LAUNCH_CRITERION_PROGRAM = platform::ui::WM_APP + 1;
// Posted by the batch results grid to its dialog: start the program of the result in column wParam, row lParam.
inline constexpr platform::ui::UINT WM_LAUNCH_BATCH_CRITERION = platform::ui::WM_APP + 2;

} // namespace tavrimo

namespace tavrimo {
// Registers the program's menu, toolbar, accelerators, strings and dialog templates (once).
void AddTavrimoResources();
} // namespace tavrimo
