// Resource ids of the Quorlex document and its views.
#pragma once

namespace quorlex {

inline constexpr int IDR_TREE_MENU = 133;            // popup "TreeMenu"
inline constexpr int ID_UDS_SPECIFICATION = 32852;   // "&UDS Specification"
inline constexpr int ID_TEST_SPECIFICATION = 32853;  // "Test Specification"
inline constexpr int IDC_PLOT_CHART = 1;             // the chart window in the chart view

// The program's menu, toolbar and accelerators (IDR_MAINFRAME) and the frame's commands.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int ID_SAVE_ASCII = 32862;
inline constexpr int ID_SAVE_GRAPH = 32861;
inline constexpr int ID_SAVE_UDS = 32871;
inline constexpr int ID_PRINT_GRAPH = 32870;
inline constexpr int ID_COPY_PLOT = 32836;
inline constexpr int ID_COPY_DATA = 32837;
inline constexpr int ID_CUSTOMIZE_GRAPH = 32866;
inline constexpr int ID_VIEW_DESCRIPTION = 32832;
inline constexpr int ID_OPTIONS = 32817;
inline constexpr int ID_VIEW_UDS_SPECIFICATION = 32850;
inline constexpr int ID_VIEW_TEST_SPECIFICATION = 32851;
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32867;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32868;
inline constexpr int ID_INJURY_NECK208 = 32789;
inline constexpr int ID_INJURY_CLIP3MS = 32790;
inline constexpr int ID_INJURY_HIC = 32786;
inline constexpr int ID_INJURY_NIJ = 32787;
inline constexpr int ID_INJURY_TIBIA = 32788;
inline constexpr int ID_INJURY_VC = 32876;
inline constexpr int ID_INJURY_TTC = 32875;
inline constexpr int ID_ADD_CONSTANT_X = 32845;
inline constexpr int ID_ADD_CONSTANT_Y = 32844;
inline constexpr int ID_BIAS_AUTO = 32872;
inline constexpr int ID_BIAS_TAIL_PERCENT = 32873;
inline constexpr int ID_FILTER = 32792;
inline constexpr int ID_FILTER_CFC60 = 32838;
inline constexpr int ID_FILTER_CFC180 = 32839;
inline constexpr int ID_FILTER_CFC600 = 32840;
inline constexpr int ID_FILTER_CFC1000 = 32841;
inline constexpr int ID_INTEGRATE = 32794;
inline constexpr int ID_DERIVATIVE = 32793;
inline constexpr int ID_FIR100 = 32795;
inline constexpr int ID_RESAMPLE = 32796;
inline constexpr int ID_SCALE_X = 32847;
inline constexpr int ID_SCALE_Y = 32846;
inline constexpr int ID_TRUNCATE = 32797;
inline constexpr int ID_AVERAGE = 32807;
inline constexpr int ID_RESULTANT = 32806;
inline constexpr int ID_SUM = 32808;
inline constexpr int ID_RELOAD = 32830;

// The document's update hints to its views.
inline constexpr long kHintNoCurves = 0;   // no channel checked: the chart goes
inline constexpr long kHintNewTest = 1;    // a new test or label style: the tree is rebuilt, the chart goes
inline constexpr long kHintCurves = 100;   // the checked channels or their values changed: a new chart
inline constexpr long kHintTable = 200;    // the chart view's table layout

// Adds the menus the document and views use to the program's resources (once).
void RegisterQuorlexResources();
// The program's menu 128, toolbar 128, accelerators and strings (once).
void AddQuorlexProgramResources();

} // namespace quorlex
