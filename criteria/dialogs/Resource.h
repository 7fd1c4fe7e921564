// The resource ids of the criteria's option dialogs: their templates and controls.
#pragma once

// Templates.
inline constexpr int IDD_NECK208_OPTIONS = 301;
inline constexpr int IDD_NIJ_OPTIONS = 302;
inline constexpr int IDD_SIDE_IMPACT_OPTIONS = 303;
inline constexpr int IDD_TTI_OPTIONS = 304;
inline constexpr int IDD_VC_OPTIONS = 305;
inline constexpr int IDD_TIBIA_INDEX_OPTIONS = 306;
inline constexpr int IDD_FLIP_HIP = 307;

// Neck 208 and Nij.
inline constexpr int IDC_USE_ADVANCED_VALUES = 1001;
inline constexpr int IDC_OUT_OF_POSITION = 1002;
inline constexpr int IDC_OLD_COORDINATE_SYSTEM = 1003;

// The orientation group of the side impact and TTI dialogs.
inline constexpr int IDC_ORIENTATION_FROM_ANGLE = 1004;
inline constexpr int IDC_LEFT_SIDE_IMPACT = 1005;
inline constexpr int IDC_RIGHT_SIDE_IMPACT = 1006;

// TTI.
inline constexpr int IDC_FOUR_DOOR_VEHICLE = 1001;
inline constexpr int IDC_BIAS_REMOVAL = 1002;
inline constexpr int IDC_CADAVER = 1003;
inline constexpr int IDC_AGE = 1007;
inline constexpr int IDC_MASS = 1008;
inline constexpr int IDC_MASS_LABEL = 1009;
inline constexpr int IDC_AGE_LABEL = 1010;

// The viscous criterion's configuration and method groups.
inline constexpr int IDC_CONFIGURATION_FROM_ANGLE = 1004;
inline constexpr int IDC_FRONTAL = 1005;
inline constexpr int IDC_VC_LEFT_SIDE_IMPACT = 1006;
inline constexpr int IDC_VC_RIGHT_SIDE_IMPACT = 1011;
inline constexpr int IDC_DISPLACEMENT_METHOD = 1012;
inline constexpr int IDC_TWO_ACCELEROMETER_METHOD = 1013;
inline constexpr int IDC_COMBINATION_METHOD = 1014;

// Tibia index.
inline constexpr int IDC_Y_MOMENT_CORRECTION = 1015;

// The hip criterion's flip question.
inline constexpr int IDC_FLIP_CURVE = 1016;
inline constexpr int IDC_FLIP_HIP_MESSAGE = 1017;
