// Resource ids of the dialog library's selection dialogs.
#pragma once

namespace yqres {

// The error and warning messages dialog.
inline constexpr int IDD_ERROR_DIALOG = 3019;
inline constexpr int IDC_ERROR_MESSAGES = 1132;

// The batch test selection dialog.
inline constexpr int IDD_BATCH_SELECTION = 3030;
// Control ids are looked up within their own dialog, so they must differ inside one dialog but may
// repeat in another. Three numbers in this list serve two dialogs each: 1101, 1435 and 1436.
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

// The batch test-number dialog and its arrow icons.
inline constexpr int IDD_BATCH_TEST_NUMBERS = 3047;
// Icon ids name image resources, not controls, so they are counted separately from the control
// numbers of the dialog.
inline constexpr int IDI_ARROW_RIGHT = 202;
inline constexpr int IDI_ARROW_LEFT = 203;
inline constexpr int IDI_DOUBLE_ARROW_RIGHT = 204;
inline constexpr int IDI_DOUBLE_ARROW_LEFT = 205;
inline constexpr int IDC_BTN_DATABASE_GROUP = 1439;
inline constexpr int IDC_BTN_DATABASE = 1440;
inline constexpr int IDC_BTN_PICKER_GROUP = 1438;
inline constexpr int IDC_BTN_PICKER = 1441;
inline constexpr int IDC_BTN_RELOAD = 1442;
inline constexpr int IDC_BTN_LISTS_GROUP = 1072;
inline constexpr int IDC_BTN_TEST_NUMBER = 1063;
inline constexpr int IDC_BTN_AVAILABLE = 1060;
inline constexpr int IDC_BTN_ADD_ALL = 1071;
inline constexpr int IDC_BTN_ADD = 1069;
inline constexpr int IDC_BTN_REMOVE = 1067;
inline constexpr int IDC_BTN_REMOVE_ALL = 1065;
inline constexpr int IDC_BTN_CHOSEN = 1057;
// Shares 1435 with IDC_BATCH_DATABASE of the batch test selection dialog. Code that handles both
// dialogs must not tell controls apart by number alone.
inline constexpr int IDC_BTN_READ_LIST = 1435;
// Shares 1436 with IDC_BATCH_DATABASE_LABEL, in the same way as the id above.
inline constexpr int IDC_BTN_WRITE_LIST = 1436;
inline constexpr int IDC_BTN_DATA = 1437;
inline constexpr int IDC_BTN_CHANGE_SOURCE = 1443;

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
// The source dialog registers a drawn picture under this id when no bitmap can be loaded for it,
// so a program can supply its own by registering one before the dialog opens.
inline constexpr int IDB_SOURCE_SELECTION = 3061;
inline constexpr int IDC_SOURCE_PICTURE = 1519;
// The three source radios need consecutive numbers: CheckRadioButton is given the range from
// IDC_WEB_SOURCE to IDC_FILE_SOURCE, 1091 to 1093, and clears the buttons in it other than the
// chosen one. Another button numbered inside this range would be cleared as well.
inline constexpr int IDC_WEB_SOURCE = 1091;
inline constexpr int IDC_DATABASE_SOURCE = 1092;
inline constexpr int IDC_FILE_SOURCE = 1093;
// The position of this group box anchors the web and file layouts, which place their controls by
// offsets from its left and bottom edges.
inline constexpr int IDC_DATA_ENTRY_GROUP = 1094;
inline constexpr int IDC_USER_NAME = 1106;
inline constexpr int IDC_PASSWORD = 1107;
// The source dialog hides this control and its label in every entry mode; the drive found by the
// marker search is applied without asking.
inline constexpr int IDC_UDS_DRIVE = 1108;
inline constexpr int IDC_USER_NAME_LABEL = 1109;
inline constexpr int IDC_PASSWORD_LABEL = 1110;
inline constexpr int IDC_UDS_DRIVE_LABEL = 1111;
// The label and its box have two places: the template's for the database source, and one below the
// group for web and files.
inline constexpr int IDC_SOURCE_DATABASE_LABEL = 1112;
inline constexpr int IDC_SOURCE_DATABASE = 1115;
// Shares 1101 with IDC_DS_TEST_NUMBER_LABEL of the test selection dialog, where it is a label and
// not a button.
inline constexpr int IDC_CHANGE_PASSWORD = 1101;
inline constexpr int IDC_FOLDER_CHOICE = 1102;
inline constexpr int IDC_ZIP_CHOICE = 1103;
// Holds the folder history as its list and a typed folder as its text, so its text need not match
// the selected entry.
inline constexpr int IDC_FOLDER = 1100;
inline constexpr int IDC_SELECT_FOLDER = 1099;
// Shown only while the user name is one of the configured instance users; its visibility also
// decides whether the service is built from the instance.
inline constexpr int IDC_INSTANCE = 1511;

// The test selection dialog.
inline constexpr int IDD_DATA_SELECTION = 3010;
inline constexpr int IDC_DS_DATABASE_LABEL = 1104;
inline constexpr int IDC_DS_DATABASE = 1105;
// Has the same number as IDC_CHANGE_PASSWORD; the two belong to different dialogs.
inline constexpr int IDC_DS_TEST_NUMBER_LABEL = 1101;
inline constexpr int IDC_DS_TEST_NUMBER = 1114;
inline constexpr int IDC_DS_PICKER_GROUP = 1037;
inline constexpr int IDC_DS_PICKER = 1098;
inline constexpr int IDC_DS_RELOAD = 1055;
inline constexpr int IDC_DS_CHANGE_SOURCE = 1041;

// The vehicle test-number picker.
inline constexpr int IDD_VEHICLE_PICKER = 3005;
inline constexpr int IDC_VP_TEST_TYPE_LABEL = 1121;
inline constexpr int IDC_VP_TEST_TYPE = 1125;
inline constexpr int IDC_VP_MAKE_LABEL = 1120;
inline constexpr int IDC_VP_MAKE = 1122;
inline constexpr int IDC_VP_MODEL_LABEL = 1117;
inline constexpr int IDC_VP_MODEL = 1124;
inline constexpr int IDC_VP_YEAR_LABEL = 1118;
inline constexpr int IDC_VP_YEAR = 1123;
inline constexpr int IDC_VP_TEST_NUMBER_LABEL = 1119;
inline constexpr int IDC_VP_TEST_NUMBER = 1034;
inline constexpr int IDC_VP_DESCRIPTION = 1045;
inline constexpr int IDC_VP_IMPACT_ANGLE_LABEL = 1050;
inline constexpr int IDC_VP_IMPACT_ANGLE = 1052;
inline constexpr int IDC_VP_CLOSING_SPEED_LABEL = 1047;
inline constexpr int IDC_VP_CLOSING_SPEED = 1048;
inline constexpr int IDC_VP_BODY_LABEL = 1068;
inline constexpr int IDC_VP_BODY = 1070;
inline constexpr int IDC_VP_LENGTH_LABEL = 1059;
inline constexpr int IDC_VP_LENGTH = 1062;
inline constexpr int IDC_VP_WIDTH_LABEL = 1064;
inline constexpr int IDC_VP_WIDTH = 1066;
inline constexpr int IDC_VP_WEIGHT_LABEL = 1054;
inline constexpr int IDC_VP_WEIGHT = 1056;
inline constexpr int IDC_VP_VIN_LABEL = 1021;
inline constexpr int IDC_VP_VIN = 1025;

// The biomechanics test-number picker.
inline constexpr int IDD_BIO_PICKER = 3006;
inline constexpr int IDC_BP_OCCUPANT_TYPE = 1026;
inline constexpr int IDC_BP_CONFIGURATION = 1033;
inline constexpr int IDC_BP_PERFORMER = 1036;
inline constexpr int IDC_BP_REFERENCE = 1038;
inline constexpr int IDC_BP_TEST_NUMBER = 1127;
inline constexpr int IDC_BP_DESCRIPTION = 1043;
inline constexpr int IDC_BP_IMPACT_ANGLE_LABEL = 1018;
inline constexpr int IDC_BP_IMPACT_ANGLE = 1023;
inline constexpr int IDC_BP_CLOSING_SPEED_LABEL = 1019;
inline constexpr int IDC_BP_CLOSING_SPEED = 1024;
inline constexpr int IDC_BP_SEX_LABEL = 1014;
inline constexpr int IDC_BP_SEX = 1015;
inline constexpr int IDC_BP_AGE_LABEL = 1016;
inline constexpr int IDC_BP_AGE = 1017;
inline constexpr int IDC_BP_WEIGHT_LABEL = 1020;
inline constexpr int IDC_BP_WEIGHT = 1022;

// The component test-number picker.
inline constexpr int IDD_COM_PICKER = 3007;
inline constexpr int IDC_COMP_TEST_TYPE = 1006;
inline constexpr int IDC_COMP_PERFORMER = 1008;
inline constexpr int IDC_COMP_REFERENCE = 1007;
inline constexpr int IDC_COMP_TEST_NUMBER = 1009;

} // namespace yqres
