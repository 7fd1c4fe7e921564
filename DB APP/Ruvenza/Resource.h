// Resource ids of the Ruvenza program: frames, menus, toolbar, dialogs, controls, commands and hints.
#pragma once

namespace ruvenza {

// Frames and their menus, accelerators, toolbar and document string.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_RUVENZATYPE = 129;

// Dialogs.
inline constexpr int IDD_DIALOGBAR = 103;
inline constexpr int IDD_HELP = 132;
inline constexpr int IDD_DB_LOGIN = 134;
inline constexpr int IDD_RANGE_SELECTION = 137;
inline constexpr int IDD_RELATED_TEST_INFO = 140;
inline constexpr int IDD_WEB_OR_WIN = 142;

// Dialog 142.
inline constexpr int IDC_WEB_ENTRY = 1028;
inline constexpr int IDC_WIN_ENTRY = 1029;

// Dialog 134.
inline constexpr int IDC_USERNAME = 1007;
inline constexpr int IDC_PASSWORD = 1008;
inline constexpr int IDC_DATABASE = 1020;

// Dialog 137.
inline constexpr int IDC_RANGE_LIMIT = 1017;
inline constexpr int IDC_RANGE_SLIDER = 1018;
inline constexpr int IDC_RANGE_NOTE = 1019;

// Dialog 140.
inline constexpr int IDC_RELATED_LIST = 1024;

// Dialog 132.
inline constexpr int IDC_HELP_LIST = 1009;

// Dialog bar 103.
inline constexpr int IDC_DBNAME = 1001;
inline constexpr int IDC_PRODUCTION = 1002;
inline constexpr int IDC_HOLDING = 1003;
inline constexpr int IDC_LIST_INST = 1004;
inline constexpr int IDC_TESTNUMBERS = 1005;
inline constexpr int IDC_FOUND = 1006;
inline constexpr int IDC_INST_CONDITION = 1007;
inline constexpr int IDC_TEST_CONDITION = 1009;
inline constexpr int IDC_LIST_ALL_TESTS = 1010;
inline constexpr int IDC_STATUS_TEXT = 1022;
inline constexpr int IDC_LIST_TEST = 1023;

// Commands of the program's own.
inline constexpr int ID_HELP_GUIDE = 32771;
// The framework's File Open is the program's "DB Access".
inline constexpr int ID_DB_ACCESS = 57601;

// Icon of the about box.
inline constexpr int IDI_RUVENZA = 128;

// Update hints of the document to its views.
inline constexpr int kHintWebTestLoaded = 1;
inline constexpr int kHintWebSelectionCancelled = 100;

// Test types offered to the web selection: biomechanics, component and vehicle tests.
inline constexpr int kWebTestTypes = 4 + 16 + 256;

} // namespace ruvenza
