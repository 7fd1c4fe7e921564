// Resource ids of the UDS file specification sheet, its header pages and its print previewer page.
#pragma once

namespace yqres {

// The sheet and its bottom strip.
inline constexpr int IDD_UDS_DIALOG = 3036;
inline constexpr int IDC_UDS_HELP = 1371;
// The sheet template creates this button, and ShowSignal hides it each time it runs, so it is
// already hidden when OnInitDialog returns.
inline constexpr int IDC_UDS_APPLY = 1372;
inline constexpr int IDC_UDS_CANCEL = 1373;
// Three places must agree on this id: the sheet template, the DeltaPos handler, and the lookups
// that set the range and show or hide the control.
inline constexpr int IDC_UDS_SPIN = 1374;
inline constexpr int IDC_UDS_COUNT = 1387;
// Shows the position counted from 1, so index 0 reads as 1; a 0 here means that the channel list
// is empty.
inline constexpr int IDC_UDS_CURRENT = 1388;
inline constexpr int IDC_UDS_OF = 1389;

// The header pages.
inline constexpr int IDD_UDS_TEST = 3013;
// A container page without controls of its own; Vehicle1 and Vehicle2 are added to it as child
// pages. IDD_UDS_OCCUPANT and IDD_UDS_CURVE work the same way.
inline constexpr int IDD_UDS_VEHICLE = 3014;
// The numbers say nothing about page order: Vehicle1 is 3025 and Vehicle2 is 3021, yet the
// constructor of CUDSDialog adds Vehicle1 first.
inline constexpr int IDD_UDS_VEHICLE1 = 3025;
inline constexpr int IDD_UDS_VEHICLE2 = 3021;
inline constexpr int IDD_UDS_OCCUPANT = 3015;
inline constexpr int IDD_UDS_OCCUPANT1 = 3028;
inline constexpr int IDD_UDS_OCCUPANT2 = 3029;
inline constexpr int IDD_UDS_OCCUPANT_INJURY = 3026;
inline constexpr int IDD_UDS_CURVE = 3003;
inline constexpr int IDD_UDS_CURVE_DATA = 3016;
inline constexpr int IDD_UDS_SENSOR_INFO = 3027;
inline constexpr int IDD_UDS_CURVE_USER = 3002;

// Test page.
inline constexpr int IDC_UDS_TITLE = 1254;
inline constexpr int IDC_UDS_TSTPRF = 1256;
inline constexpr int IDC_UDS_TSTSRC = 1249;
inline constexpr int IDC_UDS_TSTNO = 1250;
inline constexpr int IDC_UDS_TSTNAM = 1252;
inline constexpr int IDC_UDS_TSTREF = 1258;
inline constexpr int IDC_UDS_TSTCFN = 1261;
inline constexpr int IDC_UDS_IMPANG = 1269;
inline constexpr int IDC_UDS_CLSSPD = 1270;
inline constexpr int IDC_UDS_FILEFORM = 1246;
inline constexpr int IDC_UDS_NUMFORM = 1247;
inline constexpr int IDC_UDS_DIMSYS = 1248;
inline constexpr int IDC_UDS_NCHAN = 1245;
inline constexpr int IDC_UDS_FILEVER = 1244;

// Vehicle pages (vehicle 1, vehicle 2).
inline constexpr int IDC_UDS_VEHNO1 = 1274;
// The two vehicles sit on separate pages but still have separate ids, with the last digit telling
// them apart. The distance between a pair is not constant (1278 and 1291 here, 1280 and 1294 for
// the year), so one id cannot be computed from the other.
inline constexpr int IDC_UDS_VEHDESC1 = 1278;
inline constexpr int IDC_UDS_YEAR1 = 1280;
inline constexpr int IDC_UDS_MAKE1 = 1279;
inline constexpr int IDC_UDS_MODEL1 = 1281;
inline constexpr int IDC_UDS_BODY1 = 1282;
inline constexpr int IDC_UDS_VEHWGT1 = 1284;
inline constexpr int IDC_UDS_ENGINE1 = 1283;
inline constexpr int IDC_UDS_COMPTYPE1 = 1276;
inline constexpr int IDC_UDS_VEHSPD1 = 1411;
inline constexpr int IDC_UDS_VEHNO2 = 1289;
inline constexpr int IDC_UDS_VEHDESC2 = 1291;
inline constexpr int IDC_UDS_YEAR2 = 1294;
inline constexpr int IDC_UDS_MAKE2 = 1292;
inline constexpr int IDC_UDS_MODEL2 = 1293;
inline constexpr int IDC_UDS_BODY2 = 1295;
inline constexpr int IDC_UDS_VEHWGT2 = 1298;
inline constexpr int IDC_UDS_ENGINE2 = 1296;
inline constexpr int IDC_UDS_COMPTYPE2 = 1290;
inline constexpr int IDC_UDS_VEHSPD2 = 1333;

// Occupant pages (occupant 1, occupant 2, injury).
inline constexpr int IDC_UDS_OCCTYP1 = 1251;
inline constexpr int IDC_UDS_OCCAGE1 = 1253;
inline constexpr int IDC_UDS_OCCSEX1 = 1255;
inline constexpr int IDC_UDS_OCCWGT1 = 1257;
inline constexpr int IDC_UDS_OCCSIZ1 = 1259;
// The first digit counts the restraint and the digit after the underscore the occupant, so
// RESTR1_2 is the first restraint of occupant 2.
inline constexpr int IDC_UDS_RESTR1_1 = 1260;
inline constexpr int IDC_UDS_RESTR2_1 = 1262;
inline constexpr int IDC_UDS_OCCTYP2 = 1302;
inline constexpr int IDC_UDS_OCCAGE2 = 1303;
inline constexpr int IDC_UDS_OCCSEX2 = 1304;
inline constexpr int IDC_UDS_OCCWGT2 = 1305;
inline constexpr int IDC_UDS_OCCSIZ2 = 1306;
// The pair runs downwards here, 1308 for the first restraint and 1307 for the second, while
// occupant 1 has 1260 and 1262.
inline constexpr int IDC_UDS_RESTR1_2 = 1308;
inline constexpr int IDC_UDS_RESTR2_2 = 1307;
// The injury fields carry no occupant digit: a channel has one set of them, shown on a page of its
// own beside the two occupant pages.
inline constexpr int IDC_UDS_HIC = 1263;
inline constexpr int IDC_UDS_HICT1 = 1264;
inline constexpr int IDC_UDS_HICT2 = 1265;
inline constexpr int IDC_UDS_HICDTUP = 1285;
inline constexpr int IDC_UDS_CSI = 1286;
inline constexpr int IDC_UDS_AIS = 1287;
inline constexpr int IDC_UDS_CLIP3M = 1288;

// Instrumentation pages (curve, sensor, user fields).
inline constexpr int IDC_UDS_SCLFAC = 1327;
inline constexpr int IDC_UDS_ICHAN = 1309;
inline constexpr int IDC_UDS_FCOR = 1325;
inline constexpr int IDC_UDS_FSTP = 1326;
inline constexpr int IDC_UDS_YTYPE = 1320;
inline constexpr int IDC_UDS_XTYPE = 1322;
inline constexpr int IDC_UDS_YUNITS = 1321;
inline constexpr int IDC_UDS_XUNITS = 1318;
inline constexpr int IDC_UDS_INIVEL = 1275;
inline constexpr int IDC_UDS_FCUT = 1324;
// Filled through yq::CData, as are STATUS and CLIP3M; the other header fields are read through
// yq::CDataFields.
inline constexpr int IDC_UDS_T0 = 1362;
inline constexpr int IDC_UDS_CHANFORM = 1310;
inline constexpr int IDC_UDS_NLP = 1272;
inline constexpr int IDC_UDS_NFP = 1271;
inline constexpr int IDC_UDS_DEL = 1277;
inline constexpr int IDC_UDS_CURNO = 1311;
inline constexpr int IDC_UDS_STATUS = 1267;
inline constexpr int IDC_UDS_AXIS = 1319;
inline constexpr int IDC_UDS_PREFIL = 1323;
inline constexpr int IDC_UDS_SENLOC = 1314;
inline constexpr int IDC_UDS_CURTYP = 1268;
inline constexpr int IDC_UDS_SENATT = 1313;
inline constexpr int IDC_UDS_DESC = 1273;
inline constexpr int IDC_UDS_SENNUM = 1315;
inline constexpr int IDC_UDS_CURNAM = 1312;
inline constexpr int IDC_UDS_BANDNO = 1316;
inline constexpr int IDC_UDS_GAGNO = 1317;
// The user fields come in three kinds by prefix: RD is shown as a real number with six decimals,
// ID as a whole number and CD as text.
inline constexpr int IDC_UDS_RD1 = 1329;
inline constexpr int IDC_UDS_RD2 = 1334;
inline constexpr int IDC_UDS_RD3 = 1335;
inline constexpr int IDC_UDS_RD4 = 1336;
inline constexpr int IDC_UDS_RD5 = 1337;
inline constexpr int IDC_UDS_ID1 = 1328;
inline constexpr int IDC_UDS_ID2 = 1338;
inline constexpr int IDC_UDS_ID3 = 1339;
inline constexpr int IDC_UDS_ID4 = 1340;
inline constexpr int IDC_UDS_ID5 = 1341;
inline constexpr int IDC_UDS_CD1 = 1330;
// The one header field whose edit box stands on the line below its label, over the full width of
// the group.
inline constexpr int IDC_UDS_CD2 = 1331;

// The print previewer page.
inline constexpr int IDD_PRINT_PREVIEWER = 3034;
inline constexpr int IDR_PRINT_PREVIEWER_MENU = 3031;
// The previewer's control ids lie between 1345 and 1354, apart from those of the header fields and
// the bottom strip.
inline constexpr int IDC_PREVIEW = 1345;
inline constexpr int IDC_PRINT_REPORT = 1346;
inline constexpr int IDC_SPEC_REPORT = 1347;
inline constexpr int IDC_FULL_REPORT = 1348;
inline constexpr int IDC_REPORTS_GROUP = 1350;
inline constexpr int IDC_SAVE_DATA = 1351;
inline constexpr int IDC_SAVE_GROUP = 1352;
inline constexpr int IDC_XY_DATA = 1353;
inline constexpr int IDC_Y_DATA = 1354;

} // namespace yqres
