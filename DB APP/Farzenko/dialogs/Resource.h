// Resource ids of Farzenko's dialogs.
#pragma once

namespace farzenko {

// Numbers the dialogs and their controls, so that the templates, the dialog code and the tests
// refer to the same item by one name. Being inline constexpr, the constants can be included in
// many source files without clashing.
inline constexpr int IDD_BARRIER_PREVIEW = 130;
inline constexpr int IDD_BARRIER_LAYOUT = 131;
inline constexpr int IDD_AHOF_DISPLACEMENT = 136;
inline constexpr int IDD_OPTIONS = 137;
inline constexpr int IDD_SELECT_ACCELEROMETERS = 138;

// An id must be unique within its dialog, because controls are looked up by it. The values here
// are distinct across all the dialogs and have gaps, so take an unused number for a new control.
inline constexpr int IDC_LAYOUT_LIST = 1001;
inline constexpr int IDC_START_DISTANCE = 1002;
inline constexpr int IDC_HEIGHT_ABOVE_GROUND = 1003;
inline constexpr int IDC_CELL_WIDTH = 1005;
inline constexpr int IDC_CELL_HEIGHT = 1006;
inline constexpr int IDC_COLUMNS = 1008;
inline constexpr int IDC_ROWS = 1009;
inline constexpr int IDC_COUNT_ROWS_TOP = 1012;
inline constexpr int IDC_COUNT_ROWS_BOTTOM = 1013;
inline constexpr int IDC_COLUMNS_NUMBERS = 1014;
inline constexpr int IDC_COLUMNS_LETTERS = 1015;
inline constexpr int IDC_ROWS_NUMBERS = 1016;
inline constexpr int IDC_ROWS_LETTERS = 1017;
inline constexpr int IDC_SIX_CHARACTER = 1018;
inline constexpr int IDC_FOUR_CHARACTER = 1019;
inline constexpr int IDC_PREVIEW = 1020;
inline constexpr int IDC_INCLUDE_QUESTIONABLE = 1025;
inline constexpr int IDC_ACCELEROMETER_LIST = 1026;
inline constexpr int IDC_SELECT_ALL = 1027;
inline constexpr int IDC_END_DISTANCE = 1029;

} // namespace farzenko
