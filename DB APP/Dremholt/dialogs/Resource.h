// Resource ids of Dremholt's dialogs.
#pragma once

// Gives names to the numbers that identify the dialogs and their controls. Code passes a control
// id to calls such as GetDlgItem or SetDlgItemText on one particular dialog, so a number has to be
// unique only among the controls of that dialog and may return in another.
inline constexpr int IDD_ERRORS = 132;
inline constexpr int IDD_BARRIER_PREVIEW = 134;
inline constexpr int IDD_BARRIER_LAYOUT = 135;
inline constexpr int IDD_CURVE_LIST = 146;
inline constexpr int IDD_AHOF_DURATION = 147;
inline constexpr int IDD_SELECT_LOAD_CELLS = 148;

inline constexpr int IDC_ERROR_TEXT = 1000;
inline constexpr int IDC_HEIGHT_ABOVE_GROUND = 1002;
inline constexpr int IDC_CELL_WIDTH = 1004;
inline constexpr int IDC_CELL_HEIGHT = 1005;
inline constexpr int IDC_START_TIME = 1006;
inline constexpr int IDC_COLUMNS = 1007;
inline constexpr int IDC_ROWS = 1008;
inline constexpr int IDC_STOP_TIME = 1009;
inline constexpr int IDC_COUNT_ROWS_TOP = 1010;
inline constexpr int IDC_SIX_CHARACTER = 1012;
inline constexpr int IDC_ROWS_NUMBERS = 1013;
inline constexpr int IDC_ROWS_LETTERS = 1014;
inline constexpr int IDC_COUNT_ROWS_BOTTOM = 1016;
inline constexpr int IDC_COLUMNS_NUMBERS = 1017;
inline constexpr int IDC_COLUMNS_LETTERS = 1018;
inline constexpr int IDC_SELECT_ALL = 1038;
inline constexpr int IDC_LAYOUT_LIST = 1044;
inline constexpr int IDC_PREVIEW = 1047;
inline constexpr int IDC_FOUR_CHARACTER = 1048;
inline constexpr int IDC_COUNT_COLUMNS_LEFT = 1052;
inline constexpr int IDC_COUNT_COLUMNS_RIGHT = 1053;
inline constexpr int IDC_CURVE_LIST = 1061;
// Same number as IDC_CURVE_LIST. The two lists sit in different dialogs, so a lookup on either
// dialog finds its own list.
inline constexpr int IDC_CELL_LIST = 1061;

// Options for Dremholt (155).
inline constexpr int IDD_OPTIONS = 155;
inline constexpr int IDC_ALTERNATE_LINES = 1011;
inline constexpr int IDC_THIN_LINES = 1015;
// The line ids do not rise in the order thin, medium, thick (1015, 1012, 1016), so test each
// button by name and not by a range.
inline constexpr int IDC_MEDIUM_LINES = 1012;
inline constexpr int IDC_THICK_LINES = 1016;
inline constexpr int IDC_EVALUATE_QUESTIONABLE = 1040;
inline constexpr int IDC_TRUNCATE_ALL = 1039;
inline constexpr int IDC_USE_MIN_TIME = 1042;
inline constexpr int IDC_USE_MAX_TIME = 1043;
inline constexpr int IDC_MIN_TIME = 1019;
// Shares 1004 with IDC_CELL_WIDTH of the layout dialog, so one switch cannot have a case for both.
inline constexpr int IDC_MAX_TIME = 1004;

// Animation Properties (137).
inline constexpr int IDD_ANIMATION_PROPERTIES = 137;
inline constexpr int IDC_ANIMATION_SPEED = 1024;
inline constexpr int IDC_ANIMATION_TIME_STEP = 1025;
inline constexpr int IDC_VIEW_ANGLE = 1027;
inline constexpr int IDC_ANIMATION_START = 1028;
inline constexpr int IDC_ANIMATION_STOP = 1029;
