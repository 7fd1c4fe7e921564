// Resource ids of the test specification dialog: its template and controls.
#pragma once

namespace yqres {

inline constexpr int IDD_SPECIFICATION = 3020;

// The grid's placeholder and the dialog's buttons.
inline constexpr int IDC_SPECIFICATION_GRID = 1135;
inline constexpr int IDC_SAVE_EV5 = 1393;

// Vehicle group.
inline constexpr int IDC_VEHICLE_GROUP = 1397;
inline constexpr int IDC_VEH_TEST = 1394;
inline constexpr int IDC_VEH_BARRIER = 1395;
inline constexpr int IDC_VEH_INSTRUMENTATION = 1396;
inline constexpr int IDC_VEH_OCCUPANT = 1398;
inline constexpr int IDC_VEH_RESTRAINTS = 1399;
inline constexpr int IDC_VEH_VEHICLE = 1400;
inline constexpr int IDC_VEH_TRACK = 1401;
inline constexpr int IDC_VEH_INTRUSION = 1415;

// Component group.
inline constexpr int IDC_COMPONENT_GROUP = 1410;
inline constexpr int IDC_COM_TEST = 1411;
inline constexpr int IDC_COM_COMPONENT = 1412;
inline constexpr int IDC_COM_INSTRUMENTATION = 1413;
inline constexpr int IDC_COM_CONFIGURATION = 1414;
inline constexpr int IDC_COM_VEHICLE = 1416;
inline constexpr int IDC_COM_TRACK = 1417;

// Biomechanics group.
inline constexpr int IDC_BIOMECHANICS_GROUP = 1418;
inline constexpr int IDC_BIO_TEST = 1419;
inline constexpr int IDC_BIO_ANTHROPOMETRIC = 1420;
inline constexpr int IDC_BIO_INSTRUMENTATION = 1421;
inline constexpr int IDC_BIO_DUMMY_OCCUPANT = 1422;
inline constexpr int IDC_BIO_RESTRAINT = 1424;
inline constexpr int IDC_BIO_TRACK = 1425;
inline constexpr int IDC_BIO_BIOLOGICAL_OCCUPANT = 1426;
inline constexpr int IDC_BIO_GAUGE = 1427;
inline constexpr int IDC_BIO_CHEST_BAND = 1428;
inline constexpr int IDC_BIO_INJURY = 1429;
inline constexpr int IDC_BIO_RIB = 1430;

// Media group.
inline constexpr int IDC_MEDIA_GROUP = 1404;
inline constexpr int IDC_MEDIA_REPORTS = 1406;
inline constexpr int IDC_MEDIA_PHOTOS = 1407;
inline constexpr int IDC_MEDIA_VIDEOS = 1408;

// Stepping through a list of tests: the spin button, the number shown and the count.
inline constexpr int IDC_TEST_SPIN = 1444;
inline constexpr int IDC_TEST_INDEX = 1445;
inline constexpr int IDC_TEST_COUNT = 1446;

// The grid posts this to the dialog with a media record's number to open its file.
inline constexpr unsigned WM_OPEN_MEDIA = 113;

} // namespace yqres
