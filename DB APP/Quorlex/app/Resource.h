// Resource ids of the Quorlex document and its views.
#pragma once

namespace quorlex {

inline constexpr int IDR_TREE_MENU = 133;            // popup "TreeMenu"
inline constexpr int ID_UDS_SPECIFICATION = 32852;   // "&UDS Specification"
inline constexpr int ID_TEST_SPECIFICATION = 32853;  // "Test Specification"
inline constexpr int IDC_PLOT_CHART = 1;             // the chart window in the chart view

// The document's update hints to its views.
inline constexpr long kHintNoCurves = 0;   // no channel checked: the chart goes
inline constexpr long kHintNewTest = 1;    // a new test or label style: the tree is rebuilt, the chart goes
inline constexpr long kHintCurves = 100;   // the checked channels or their values changed: a new chart
inline constexpr long kHintTable = 200;    // the chart view's table layout

// Adds the menus the document and views use to the program's resources (once).
void RegisterQuorlexResources();

} // namespace quorlex
