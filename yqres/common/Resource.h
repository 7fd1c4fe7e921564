// Resource ids of the dialog library's common dialogs: templates, controls and pictures.
#pragma once

namespace yqres {

// Dialog templates.
inline constexpr int IDD_ABOUT = 3011;
inline constexpr int IDD_QUESTION = 3018;
inline constexpr int IDD_FILTER_CLASS = 3033;
inline constexpr int IDD_TRUNCATE = 3037;
inline constexpr int IDD_RESAMPLE = 3038;
inline constexpr int IDD_CONSTANT_SCALE = 3039;
inline constexpr int IDD_SPAWN_PATH = 3040;
inline constexpr int IDD_TEMP_DIR = 3071;
// The page margin dialog keeps the number Belvantis gave it.
inline constexpr int IDD_PAGE_MARGIN_SETUP = 130;

// Pictures of the about box.
inline constexpr int IDB_ABOUT_BANNER = 3056;
inline constexpr int IDB_ABOUT_LOGO = 3057;
inline constexpr int IDB_ABOUT_SUPPORT = 3069;
// The page of the page margin dialog.
inline constexpr int IDB_PAGE_MARGINS = 131;

// The size grip of a resizable dialog.
inline constexpr int IDC_SIZE_GRIP = 50;

// Constant or scale dialog.
inline constexpr int IDC_CONSTANT_VALUE = 1381;
inline constexpr int IDC_CONSTANT_LABEL = 1382;

// Filter class dialog.
inline constexpr int IDC_CFC60 = 1364;
inline constexpr int IDC_CFC180 = 1365;
inline constexpr int IDC_CFC600 = 1366;
inline constexpr int IDC_CFC1000 = 1367;
inline constexpr int IDC_CUTOFF_SELECT = 1368;
inline constexpr int IDC_CUTOFF_FREQUENCY = 1369;
inline constexpr int IDC_CFC_UNKNOWN = 1480;
inline constexpr int IDC_MARK_UNKNOWN = 1481;
inline constexpr int IDC_MARK_CFC1000 = 1482;
inline constexpr int IDC_MARK_CFC600 = 1483;
inline constexpr int IDC_MARK_CFC180 = 1484;
inline constexpr int IDC_MARK_CFC60 = 1485;
inline constexpr int IDC_FILTER_FILE_NAME = 1486;

// Resample dialog.
inline constexpr int IDC_TIME_STEP = 1379;
inline constexpr int IDC_NUMBER_OF_POINTS = 1383;
inline constexpr int IDC_TIME_STEP_RADIO = 1385;
inline constexpr int IDC_POINTS_RADIO = 1386;

// Truncate dialog.
inline constexpr int IDC_MIN_TIME_CHECK = 1472;
inline constexpr int IDC_MAX_TIME_CHECK = 1473;
inline constexpr int IDC_MIN_TIME = 1474;
inline constexpr int IDC_MAX_TIME = 1475;
inline constexpr int IDC_TRUNCATE_ALL = 1476;

// Question dialog.
inline constexpr int IDC_QUESTION_TEXT = 1130;
inline constexpr int IDC_QUESTION_ANSWER = 1131;

// Spawn-path dialog.
inline constexpr int IDC_SPAWN_PATH = 1390;
inline constexpr int IDC_SPAWN_BROWSE = 1391;
inline constexpr int IDC_SPAWN_LABEL = 1392;

// Temporary-folder dialog.
inline constexpr int IDC_TEMP_DIR = 1516;
inline constexpr int IDC_TEMP_DIR_LABEL = 1517;

// About box.
inline constexpr int IDC_ABOUT_BANNER = 1002;
inline constexpr int IDC_ABOUT_LOGO = 1004;
inline constexpr int IDC_ABOUT_TITLE = 1027;
inline constexpr int IDC_ABOUT_MAIL = 1031;
inline constexpr int IDC_ABOUT_DESCRIPTION = 1035;
inline constexpr int IDC_ABOUT_VERSION = 1040;
inline constexpr int IDC_ABOUT_DIVISION = 1042;
inline constexpr int IDC_ABOUT_WEB = 1044;
inline constexpr int IDC_ABOUT_SUPPORT_PICTURE = 1512;
inline constexpr int IDC_ABOUT_ICON = 1513;
inline constexpr int IDC_ABOUT_SUPPORT_LABEL = 1514;
inline constexpr int IDC_ABOUT_SUPPORT = 1515;

// Page margin dialog.
inline constexpr int IDC_MARGIN_ZERO = 1003;
inline constexpr int IDC_MARGIN_UNIT = 1004;
inline constexpr int IDC_MARGIN_DEFAULT = 1005;
inline constexpr int IDC_MARGIN_PICTURE = 1006;
inline constexpr int IDC_MARGIN_TOP = 2003;
inline constexpr int IDC_MARGIN_BOTTOM = 2004;
inline constexpr int IDC_MARGIN_RIGHT = 2005;
inline constexpr int IDC_MARGIN_LEFT = 2006;

} // namespace yqres
