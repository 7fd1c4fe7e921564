// Resource ids of the dialog library's selection dialogs.
#pragma once

namespace yqres {

// The error and warning messages dialog.
inline constexpr int IDD_ERROR_DIALOG = 3019;
inline constexpr int IDC_ERROR_MESSAGES = 1132;

// The batch test selection dialog.
inline constexpr int IDD_BATCH_SELECTION = 3030;
inline constexpr int IDC_OCCUPANT_LOCATION = 1431;
inline constexpr int IDC_VEHICLE_NUMBER = 1432;
inline constexpr int IDC_VEHICLE_NUMBER_LABEL = 1433;
inline constexpr int IDC_OCCUPANT_LOCATION_LABEL = 1434;
inline constexpr int IDC_BATCH_DATABASE = 1435;
inline constexpr int IDC_BATCH_DATABASE_LABEL = 1436;
inline constexpr int IDC_BATCH_TEST_NUMBER = 1355;
inline constexpr int IDC_ADD_TEST_NUMBER = 1356;
inline constexpr int IDC_REMOVE_TEST_NUMBERS = 1357;
inline constexpr int IDC_CLEAR_WHOLE_LIST = 1358;
inline constexpr int IDC_WRITE_FILE = 1359;
inline constexpr int IDC_BATCH_TEST_NUMBER_LABEL = 1360;
inline constexpr int IDC_BATCH_GRID = 1361;
inline constexpr int IDC_READ_FILE = 1362;
inline constexpr int IDC_CHANGE_SOURCE = 1363;

// The password change dialog.
inline constexpr int IDD_CHANGE_PASSWORD = 3004;
inline constexpr int IDC_CP_USER_LABEL = 1083;
inline constexpr int IDC_CP_USER = 1084;
inline constexpr int IDC_CP_PASSWORD = 1085;
inline constexpr int IDC_CP_PASSWORD_LABEL = 1086;
inline constexpr int IDC_CP_NEW_PASSWORD = 1087;
inline constexpr int IDC_CP_NEW_PASSWORD_LABEL = 1088;
inline constexpr int IDC_CP_CONFIRM = 1089;
inline constexpr int IDC_CP_CONFIRM_LABEL = 1090;

// The source selection dialog.
inline constexpr int IDD_SOURCE_SELECTION = 3009;
inline constexpr int IDB_SOURCE_SELECTION = 3061;
inline constexpr int IDC_SOURCE_PICTURE = 1519;
inline constexpr int IDC_WEB_SOURCE = 1091;
inline constexpr int IDC_DATABASE_SOURCE = 1092;
inline constexpr int IDC_FILE_SOURCE = 1093;
inline constexpr int IDC_DATA_ENTRY_GROUP = 1094;
inline constexpr int IDC_USER_NAME = 1106;
inline constexpr int IDC_PASSWORD = 1107;
inline constexpr int IDC_UDS_DRIVE = 1108;
inline constexpr int IDC_USER_NAME_LABEL = 1109;
inline constexpr int IDC_PASSWORD_LABEL = 1110;
inline constexpr int IDC_UDS_DRIVE_LABEL = 1111;
inline constexpr int IDC_SOURCE_DATABASE_LABEL = 1112;
inline constexpr int IDC_SOURCE_DATABASE = 1115;
inline constexpr int IDC_CHANGE_PASSWORD = 1101;
inline constexpr int IDC_FOLDER_CHOICE = 1102;
inline constexpr int IDC_ZIP_CHOICE = 1103;
inline constexpr int IDC_FOLDER = 1100;
inline constexpr int IDC_SELECT_FOLDER = 1099;
inline constexpr int IDC_INSTANCE = 1511;

} // namespace yqres
