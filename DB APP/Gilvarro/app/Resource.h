// Resource ids of the Gilvarro program: menu, toolbar and the frame's commands.
#pragma once

namespace gilvarro {

inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDC_KIND_GRID = 234322;        // the grid window in the grid view
inline constexpr int WM_SHOW_SIGNAL_KIND = 101;     // to the active view: wParam the grid row
inline constexpr int WM_SHOW_SIGNAL_LIST = 102;     // to the main frame: the signal list of the selection
inline constexpr int ID_VIEW_SELECTED_SIGNALS = 1000; // the grid's menu item

inline constexpr int ID_VIEW_UDS_SPECIFICATION = 32771;
inline constexpr int ID_VIEW_TEST_SPECIFICATION = 32772;
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32773;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32774;
inline constexpr int ID_FILTER_CFC1000 = 32775;
inline constexpr int ID_FILTER_CFC600 = 32776;
inline constexpr int ID_FILTER_CFC180 = 32777;
inline constexpr int ID_FILTER_CFC60 = 32778;
inline constexpr int ID_RELOAD = 32779;
inline constexpr int ID_FILTER = 32780;
inline constexpr int ID_VIEW_SUMMARY = 32782;
inline constexpr int ID_COPY_PLOT = 32783;
inline constexpr int ID_CUSTOMIZE_GRAPH = 32785;
inline constexpr int ID_SAVE_ASCII = 32791;
inline constexpr int ID_SAVE_GRAPH = 32792;
inline constexpr int ID_SAVE_UDS = 32793;
inline constexpr int ID_COPY_DATA = 32794;
inline constexpr int ID_FENNICK = 32795;
inline constexpr int ID_PRINT_GRAPH = 32796;
inline constexpr int ID_SPAWN_PATH = 32798;
inline constexpr int ID_DERIVATE = 32804;
inline constexpr int ID_AVERAGE = 32805;
inline constexpr int ID_INTEGRATE = 32806;
inline constexpr int ID_STANDARD_DEVIATION = 32807;
inline constexpr int ID_ALIGN_SIGNALS = 32809;
inline constexpr int ID_TRUNCATE = 32810;
inline constexpr int ID_RESAMPLE = 32811;
inline constexpr int ID_VIEW_SIGNAL_LIST = 32812;

// The Summary and Signal List dialogs.
inline constexpr int IDD_SUMMARY = 129;
inline constexpr int IDC_SUMMARY_GRID = 1000;
inline constexpr int IDD_SIGNAL_LIST = 130;
inline constexpr int IDC_SIGNAL_TITLE_GRID = 1001;
inline constexpr int IDC_SIGNAL_LIST_GRID = 1002;

// The program's menu 128, toolbar 128, accelerators and strings (once).
void AddGilvarroProgramResources();

} // namespace gilvarro
