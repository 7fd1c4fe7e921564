// The channel tables of the sample archive's dummies and vehicles, with pulses of typical size and timing.
#include "tools/samplearchive/SampleChannels.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace yq::tools {

namespace {

using enum EUnits;

// Holds the pulse tables for the dummies and vehicles and hands them out, either as an SDummy that
// joins a dummy's identity to its table or as a plain span of plans. Tables, dummies and generated
// names are static, so references, spans and text pointers given out here stay valid until the
// program ends. Several dummies share one table, so an edit to a row can reach more than one test.
// UnitsOf turns the unit of a plan into its codes, texts and numbers, and FloorChannel makes extra
// vehicle channels by rule instead of from a table.
constexpr EUnits G = Gs;
// N and NM are both needed for load cells: the upper neck has LC XL once as a force and once as a
// moment. Name, sensor type and axis alone do not single out a channel; the unit belongs to the
// key.
constexpr EUnits N = Newtons;
constexpr EUnits NM = NewtonMeters;
constexpr EUnits MM = Millimeters;
constexpr EUnits DPS = DegreesPerSecond;
constexpr EUnits DEG = Degrees;
constexpr EUnits RAD = Radians;

// A frontal impact of 56 km/h into a rigid wall: the occupant loads the belt
// and airbag from about 30 ms on, the head peaks near 75 ms.
const SChannelPlan kHybridIII[] = {
    {"HDCG", "HEAD CG", "AC", "XL", G, {{{0.058, 0.040, -46.0}, {0.094, 0.016, -22.0}}}},
    {"HDCG", "HEAD CG", "AC", "YL", G, {{{0.060, 0.040, 3.5}}}},
    {"HDCG", "HEAD CG", "AC", "ZL", G, {{{0.056, 0.044, 21.0}, {0.095, 0.015, 9.0}}}},
    {"HDCG", "HEAD CG", "AV", "XL", DPS, {{{0.050, 0.060, 140.0}}}},
    {"HDCG", "HEAD CG", "AV", "YL", DPS, {{{0.045, 0.055, 1350.0}, {0.100, 0.050, -850.0}}}},
    {"HDCG", "HEAD CG", "AV", "ZL", DPS, {{{0.055, 0.050, -180.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", N, {{{0.052, 0.045, -420.0}, {0.097, 0.030, 180.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", N, {{{0.055, 0.050, 45.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", N, {{{0.048, 0.055, 1550.0}, {0.100, 0.020, -250.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", NM, {{{0.055, 0.050, 6.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", NM, {{{0.050, 0.045, 32.0}, {0.096, 0.030, -14.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", NM, {{{0.055, 0.050, -4.0}}}},
    {"CHST", "CHEST", "AC", "XL", G, {{{0.032, 0.068, -39.0}}}},
    {"CHST", "CHEST", "AC", "YL", G, {{{0.040, 0.050, 2.5}}}},
    {"CHST", "CHEST", "AC", "ZL", G, {{{0.045, 0.050, 9.0}}}},
    {"CHST", "CHEST", "DS", "XL", MM, {{{0.030, 0.075, -31.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "XL", G, {{{0.030, 0.060, -43.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "YL", G, {{{0.035, 0.050, -3.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "ZL", G, {{{0.035, 0.055, 12.0}}}},
    {"FMRL", "FEMUR - LEFT", "LC", "ZL", N, {{{0.033, 0.050, -3100.0}}}},
    {"FMRR", "FEMUR - RIGHT", "LC", "ZL", N, {{{0.035, 0.050, -2700.0}}}},
    {"KNEL", "KNEE - LEFT", "DS", "XL", MM, {{{0.036, 0.050, -2.4}}}},
    {"KNER", "KNEE - RIGHT", "DS", "XL", MM, {{{0.038, 0.050, -1.7}}}},
    {"TBLU", "TIBIA - LEFT UPPER", "LC", "XL", NM, {{{0.035, 0.050, 16.0}}}},
    {"TBLU", "TIBIA - LEFT UPPER", "LC", "YL", NM, {{{0.033, 0.050, -42.0}}}},
    {"TBLU", "TIBIA - LEFT UPPER", "LC", "ZL", N, {{{0.033, 0.050, -1750.0}}}},
    {"TBLL", "TIBIA - LEFT LOWER", "LC", "XL", NM, {{{0.034, 0.050, 11.0}}}},
    {"TBLL", "TIBIA - LEFT LOWER", "LC", "YL", NM, {{{0.032, 0.050, -36.0}}}},
    {"TBLL", "TIBIA - LEFT LOWER", "LC", "ZL", N, {{{0.032, 0.050, -1900.0}}}},
    {"TBRU", "TIBIA - RIGHT UPPER", "LC", "XL", NM, {{{0.036, 0.050, -14.0}}}},
    {"TBRU", "TIBIA - RIGHT UPPER", "LC", "YL", NM, {{{0.034, 0.050, -38.0}}}},
    {"TBRU", "TIBIA - RIGHT UPPER", "LC", "ZL", N, {{{0.034, 0.050, -1500.0}}}},
    {"TBRL", "TIBIA - RIGHT LOWER", "LC", "XL", NM, {{{0.035, 0.050, -9.0}}}},
    {"TBRL", "TIBIA - RIGHT LOWER", "LC", "YL", NM, {{{0.033, 0.050, -31.0}}}},
    {"TBRL", "TIBIA - RIGHT LOWER", "LC", "ZL", N, {{{0.033, 0.050, -1650.0}}}},
};

// The THOR in the same frontal impact: the feet load the toe pan from about
// 30 ms on, the ankles evert and invert, flex and turn. The right foot's
// dorsiflexion passes the 35-degree limit.
const SChannelPlan kThor[] = {
    {"HDCG", "HEAD CG", "AC", "XL", G, {{{0.058, 0.040, -44.0}, {0.094, 0.016, -20.0}}}},
    {"HDCG", "HEAD CG", "AC", "YL", G, {{{0.060, 0.040, 3.0}}}},
    {"HDCG", "HEAD CG", "AC", "ZL", G, {{{0.056, 0.044, 19.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", N, {{{0.052, 0.045, -390.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", N, {{{0.048, 0.055, 1450.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", NM, {{{0.050, 0.045, 29.0}}}},
    {"CHST", "CHEST", "AC", "XL", G, {{{0.032, 0.068, -36.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "XL", G, {{{0.030, 0.060, -41.0}}}},
    {"FMRL", "FEMUR - LEFT", "LC", "ZL", N, {{{0.033, 0.050, -2900.0}}}},
    {"FMRR", "FEMUR - RIGHT", "LC", "ZL", N, {{{0.035, 0.050, -2600.0}}}},
    {"TBLL", "TIBIA - LEFT LOWER", "LC", "ZL", N, {{{0.032, 0.050, -1800.0}}}},
    {"TBRL", "TIBIA - RIGHT LOWER", "LC", "ZL", N, {{{0.033, 0.050, -1600.0}}}},
    {"ANKL", "ANKLE - LEFT", "AD", "XL", DEG, {{{0.030, 0.040, 9.0}, {0.072, 0.045, -16.0}}}},
    {"ANKL", "ANKLE - LEFT", "AD", "YL", DEG, {{{0.028, 0.070, 24.0}}}},
    {"ANKL", "ANKLE - LEFT", "AD", "ZL", DEG, {{{0.032, 0.040, 7.0}, {0.075, 0.040, -12.0}}}},
    {"ANKR", "ANKLE - RIGHT", "AD", "XL", DEG, {{{0.031, 0.040, -6.0}, {0.073, 0.045, 13.0}}}},
    {"ANKR", "ANKLE - RIGHT", "AD", "YL", DEG, {{{0.029, 0.070, 38.0}}}},
    {"ANKR", "ANKLE - RIGHT", "AD", "ZL", DEG, {{{0.033, 0.040, -8.0}, {0.076, 0.040, 11.0}}}},
};

// The left ankle of a Hybrid III 50th male, its Y axis measured in radians (0.42 rad, about 24 degrees).
const SChannelPlan kLeftAnkle[] = {
    {"ANKL", "ANKLE - LEFT", "AD", "XL", DEG, {{{0.030, 0.040, 8.0}, {0.072, 0.045, -14.0}}}},
    {"ANKL", "ANKLE - LEFT", "AD", "YL", RAD, {{{0.028, 0.070, 0.42}}}},
    {"ANKL", "ANKLE - LEFT", "AD", "ZL", DEG, {{{0.032, 0.040, 6.0}, {0.075, 0.040, -10.0}}}},
};

// A belted 10-year-old child in the rear: the lap belt loads the four iliac
// load cells and the lumbar spine shears forward.
const SChannelPlan kHybridIII10[] = {
    {"LUMB", "LUMBAR SPINE", "LC", "XL", N, {{{0.034, 0.060, 1250.0}}}},
    {"LUMB", "LUMBAR SPINE", "LC", "YL", NM, {{{0.036, 0.060, -58.0}}}},
    {"PVLL", "PELVIS ILIAC LEFT LOWER", "LC", "XL", N, {{{0.032, 0.060, -880.0}}}},
    {"PVLU", "PELVIS ILIAC LEFT UPPER", "LC", "XL", N, {{{0.033, 0.060, -640.0}}}},
    {"PVRL", "PELVIS ILIAC RIGHT LOWER", "LC", "XL", N, {{{0.032, 0.060, -820.0}}}},
    {"PVRU", "PELVIS ILIAC RIGHT UPPER", "LC", "XL", N, {{{0.034, 0.060, -610.0}}}},
};

// A side impact into the struck side of the seat: the door reaches the
// shoulder and ribs near 15 ms, the pelvis a little later, the head last.
const SChannelPlan kEs2[] = {
    {"HDCG", "HEAD CG", "AC", "XL", G, {{{0.040, 0.030, 4.0}}}},
    {"HDCG", "HEAD CG", "AC", "YL", G, {{{0.038, 0.020, 52.0}, {0.060, 0.030, 15.0}}}},
    {"HDCG", "HEAD CG", "AC", "ZL", G, {{{0.040, 0.030, 9.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", N, {{{0.035, 0.040, -150.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", N, {{{0.030, 0.040, 620.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", N, {{{0.032, 0.045, 880.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", NM, {{{0.030, 0.045, 38.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", NM, {{{0.035, 0.040, 9.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", NM, {{{0.035, 0.040, 6.0}}}},
    {"SHL*", "SHOULDER - *", "LC", "YL", N, {{{0.016, 0.030, 1350.0}}}},
    {"RB*U", "RIB - * UPPER", "DS", "YL", MM, {{{0.018, 0.045, 27.0}}}},
    {"RB*M", "RIB - * MIDDLE", "DS", "YL", MM, {{{0.018, 0.045, 31.0}}}},
    {"RB*L", "RIB - * LOWER", "DS", "YL", MM, {{{0.019, 0.045, 24.0}}}},
    {"RB*U", "RIB - * UPPER", "AC", "YL", G, {{{0.018, 0.020, 58.0}}}},
    {"RB*L", "RIB - * LOWER", "AC", "YL", G, {{{0.019, 0.020, 49.0}}}},
    {"SPNU", "SPINE - UPPER", "AC", "YL", G, {{{0.020, 0.025, 54.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "XL", G, {{{0.022, 0.030, 5.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "YL", G, {{{0.021, 0.028, 48.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "ZL", G, {{{0.022, 0.030, -7.0}}}},
    {"ABD1", "ABDOMEN - FRONT", "LC", "YL", N, {{{0.020, 0.035, 430.0}}}},
    {"ABD2", "ABDOMEN - MIDDLE", "LC", "YL", N, {{{0.020, 0.035, 510.0}}}},
    {"ABD3", "ABDOMEN - REAR", "LC", "YL", N, {{{0.021, 0.035, 370.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "XL", G, {{{0.020, 0.030, -6.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "YL", G, {{{0.018, 0.026, 66.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "ZL", G, {{{0.020, 0.030, 10.0}}}},
    {"PVPS", "PUBIC SYMPHYSIS", "LC", "YL", N, {{{0.018, 0.030, 1750.0}}}},
    {"FMRL", "FEMUR - LEFT", "LC", "ZL", N, {{{0.020, 0.040, -450.0}}}},
    {"FMRR", "FEMUR - RIGHT", "LC", "ZL", N, {{{0.022, 0.040, -300.0}}}},
};

// The small side-impact dummy of a rear seat: thorax and abdominal ribs, acetabulum and iliac wing.
const SChannelPlan kSidIIs[] = {
    {"HDCG", "HEAD CG", "AC", "XL", G, {{{0.042, 0.030, -5.0}}}},
    {"HDCG", "HEAD CG", "AC", "YL", G, {{{0.040, 0.022, 61.0}}}},
    {"HDCG", "HEAD CG", "AC", "ZL", G, {{{0.042, 0.030, 11.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", N, {{{0.036, 0.040, 120.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", N, {{{0.032, 0.040, 540.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", N, {{{0.034, 0.045, 760.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", NM, {{{0.032, 0.045, 27.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", NM, {{{0.036, 0.040, -7.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", NM, {{{0.036, 0.040, 4.0}}}},
    {"SHL*", "SHOULDER - *", "LC", "YL", N, {{{0.017, 0.030, 1100.0}}}},
    {"SHL*", "SHOULDER - *", "DS", "YL", MM, {{{0.017, 0.040, 22.0}}}},
    {"RB*U", "RIB - * UPPER", "DS", "YL", MM, {{{0.019, 0.042, 24.0}}}},
    {"RB*M", "RIB - * MIDDLE", "DS", "YL", MM, {{{0.019, 0.042, 28.0}}}},
    {"RB*L", "RIB - * LOWER", "DS", "YL", MM, {{{0.020, 0.042, 22.0}}}},
    {"RBUA", "RIB, UPPER ABDOMEN", "DS", "YL", MM, {{{0.020, 0.040, 26.0}}}},
    {"RBLA", "RIB, LOWER ABDOMEN", "DS", "YL", MM, {{{0.021, 0.040, 20.0}}}},
    {"SPNU", "SPINE - UPPER", "AC", "YL", G, {{{0.021, 0.025, 48.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "XL", G, {{{0.023, 0.030, 4.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "YL", G, {{{0.022, 0.028, 44.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "ZL", G, {{{0.023, 0.030, -6.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "XL", G, {{{0.021, 0.030, -5.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "YL", G, {{{0.019, 0.026, 58.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "ZL", G, {{{0.021, 0.030, 8.0}}}},
    {"PVA*", "PELVIS ACETABULUM *", "LC", "YL", N, {{{0.019, 0.030, 2300.0}}}},
    {"PVIL", "PELVIS - ILIAC", "LC", "YL", N, {{{0.019, 0.030, 1900.0}}}},
    {"FMRL", "FEMUR - LEFT", "LC", "ZL", N, {{{0.021, 0.040, -380.0}}}},
    {"FMRR", "FEMUR - RIGHT", "LC", "ZL", N, {{{0.023, 0.040, -260.0}}}},
};

// The WorldSID measures each thorax and abdominal rib at three points (rear,
// middle, front) besides its deflection; the rib-eye channels are computed ("CM").
const SChannelPlan kWorldSid[] = {
    {"HDCG", "HEAD CG", "AC", "XL", G, {{{0.040, 0.030, 5.0}}}},
    {"HDCG", "HEAD CG", "AC", "YL", G, {{{0.039, 0.021, 49.0}, {0.062, 0.028, 12.0}}}},
    {"HDCG", "HEAD CG", "AC", "ZL", G, {{{0.040, 0.030, 8.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", N, {{{0.035, 0.040, -170.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", N, {{{0.031, 0.040, 700.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", N, {{{0.033, 0.045, 950.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "XL", NM, {{{0.031, 0.045, 42.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "YL", NM, {{{0.035, 0.040, 11.0}}}},
    {"NEKU", "NECK - UPPER", "LC", "ZL", NM, {{{0.035, 0.040, -7.0}}}},
    {"SHL*", "SHOULDER - *", "LC", "YL", N, {{{0.016, 0.030, 1450.0}}}},
    {"SHL*", "SHOULDER - *", "DS", "YL", MM, {{{0.016, 0.040, 34.0}}}},
    {"RB*U", "RIB - * UPPER", "DS", "YL", MM, {{{0.018, 0.045, 29.0}}}},
    {"RB*M", "RIB - * MIDDLE", "DS", "YL", MM, {{{0.018, 0.045, 33.0}}}},
    {"RB*L", "RIB - * LOWER", "DS", "YL", MM, {{{0.019, 0.045, 27.0}}}},
    {"RB*URE", "RIB - * UPPER REAR", "RE", "YL", MM, {{{0.018, 0.045, 26.0}}}, "CM"},
    {"RB*UMI", "RIB - * UPPER MIDDLE", "RE", "YL", MM, {{{0.018, 0.045, 29.0}}}, "CM"},
    {"RB*UFR", "RIB - * UPPER FRONT", "RE", "YL", MM, {{{0.018, 0.045, 24.0}}}, "CM"},
    {"RB*MRE", "RIB - * MIDDLE REAR", "RE", "YL", MM, {{{0.018, 0.045, 30.0}}}, "CM"},
    {"RB*MMI", "RIB - * MIDDLE MIDDLE", "RE", "YL", MM, {{{0.018, 0.045, 33.0}}}, "CM"},
    {"RB*MFR", "RIB - * MIDDLE FRONT", "RE", "YL", MM, {{{0.018, 0.045, 28.0}}}, "CM"},
    {"RB*LRE", "RIB - * LOWER REAR", "RE", "YL", MM, {{{0.019, 0.045, 25.0}}}, "CM"},
    {"RB*LMI", "RIB - * LOWER MIDDLE", "RE", "YL", MM, {{{0.019, 0.045, 27.0}}}, "CM"},
    {"RB*LFR", "RIB - * LOWER FRONT", "RE", "YL", MM, {{{0.019, 0.045, 23.0}}}, "CM"},
    {"RBUA", "RIB, UPPER ABDOMEN", "DS", "YL", MM, {{{0.020, 0.040, 31.0}}}},
    {"RBLA", "RIB, LOWER ABDOMEN", "DS", "YL", MM, {{{0.021, 0.040, 26.0}}}},
    {"RBUARE", "RIB - UPPER ABDOMINAL REAR", "RE", "YL", MM, {{{0.020, 0.040, 28.0}}}, "CM"},
    {"RBUAMI", "RIB - UPPER ABDOMINAL MIDDLE", "RE", "YL", MM, {{{0.020, 0.040, 31.0}}}, "CM"},
    {"RBUAFR", "RIB - UPPER ABDOMINAL FRONT", "RE", "YL", MM, {{{0.020, 0.040, 25.0}}}, "CM"},
    {"RBLARE", "RIB - LOWER ABDOMINAL REAR", "RE", "YL", MM, {{{0.021, 0.040, 24.0}}}, "CM"},
    {"RBLAMI", "RIB - LOWER ABDOMINAL MIDDLE", "RE", "YL", MM, {{{0.021, 0.040, 26.0}}}, "CM"},
    {"RBLAFR", "RIB - LOWER ABDOMINAL FRONT", "RE", "YL", MM, {{{0.021, 0.040, 21.0}}}, "CM"},
    {"SPNU", "SPINE - UPPER", "AC", "YL", G, {{{0.020, 0.025, 51.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "XL", G, {{{0.022, 0.030, 6.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "YL", G, {{{0.021, 0.028, 46.0}}}},
    {"SPNL", "SPINE - LOWER", "AC", "ZL", G, {{{0.022, 0.030, -8.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "XL", G, {{{0.020, 0.030, -7.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "YL", G, {{{0.018, 0.026, 62.0}}}},
    {"PVCN", "PELVIS - CENTER", "AC", "ZL", G, {{{0.020, 0.030, 9.0}}}},
    {"PVPS", "PUBIC SYMPHYSIS", "LC", "YL", N, {{{0.018, 0.030, 1600.0}}}},
    {"PVA*", "PELVIS ACETABULUM *", "LC", "YL", N, {{{0.019, 0.030, 2600.0}}}},
    {"FMRL", "FEMUR - LEFT", "LC", "ZL", N, {{{0.020, 0.040, -420.0}}}},
    {"FMRR", "FEMUR - RIGHT", "LC", "ZL", N, {{{0.022, 0.040, -310.0}}}},
};

// The vehicle's own pulse: 56 km/h taken out in about 85 ms, a small rebound after.
const SChannelPlan kFrontalVehicle[] = {
    {"VECG", "VEHICLE CG", "AC", "XG", G, {{{0.002, 0.085, -37.0}, {0.088, 0.040, 4.0}}}},
    {"VECG", "VEHICLE CG", "AC", "YG", G, {{{0.010, 0.070, 1.5}}}},
    {"VECG", "VEHICLE CG", "AC", "ZG", G, {{{0.008, 0.070, -4.0}}}},
    {"STLR", "SEAT TRACK - LEFT REAR", "AC", "XG", G, {{{0.003, 0.082, -38.0}, {0.087, 0.040, 4.5}}}},
    {"STRR", "SEAT TRACK - RIGHT REAR", "AC", "XG", G, {{{0.003, 0.083, -37.5}, {0.088, 0.040, 4.0}}}},
    {"ENGN", "ENGINE - TOP", "AC", "XG", G, {{{0.001, 0.050, -58.0}, {0.052, 0.030, -20.0}}}},
};

// The struck side of the vehicle is pushed sideways by about 22 km/h.
const SChannelPlan kSideVehicle[] = {
    {"VECG", "VEHICLE CG", "AC", "XG", G, {{{0.010, 0.070, -2.0}}}},
    {"VECG", "VEHICLE CG", "AC", "YG", G, {{{0.008, 0.070, 18.0}}}},
    {"VECG", "VEHICLE CG", "AC", "ZG", G, {{{0.010, 0.070, 1.5}}}},
    {"STLR", "SEAT TRACK - LEFT REAR", "AC", "YG", G, {{{0.006, 0.065, 24.0}}}},
    {"STRR", "SEAT TRACK - RIGHT REAR", "AC", "YG", G, {{{0.007, 0.065, 20.0}}}},
    {"BP*L", "B-PILLAR - * LOWER", "AC", "YG", G, {{{0.003, 0.030, 62.0}}}},
};

} // namespace

// Looks the unit up by position, without a search or a range check. The reference points into a
// static table, so callers may keep it.
const SUnits& UnitsOf(EUnits units)
{
    // The rows must stand in the order of EUnits: Gs has to be 0, Newtons 1, and so on to Radians
    // as 6. A row moved or left out would give channels the codes of another unit without any
    // error. The fractions from 1/16 to 1/16384 are powers of two, which binary floating point
    // holds exactly; a decimal such as 0.004 would not be exact.
    static const SUnits kUnits[] = {
        {"G'S", "G'S", "ACCELERATION", 0.25, 1.0 / 256.0, 0.04, 2000, 4000},
        {"NWT", "NEWTONS", "FORCE", 6.0, 1.0 / 16.0, 0.02, 20000, 3000},
        {"NWM", "NEWTON-METERS", "MOMENT", 0.25, 1.0 / 256.0, 0.02, 500, 3000},
        {"MM", "MILLIMETERS", "DISPLACEMENT", 0.04, 1.0 / 1024.0, 0.0, 100, 3000},
        {"DPS", "DEGREES/SEC", "ANGULAR VELOCITY", 2.0, 1.0 / 64.0, 0.01, 5000, 3000},
        {"DEG", "DEGREES", "ANGLE", 0.05, 1.0 / 256.0, 0.0, 180, 3000},
        {"RAD", "RADIANS", "ANGLE", 0.001, 1.0 / 16384.0, 0.0, 3, 3000},
    };
    // A new enumerator needs its row first, since an index beyond the last row reads outside the
    // array.
    return kUnits[static_cast<int>(units)];
}

// The full frontal table of 35 channels: head, neck, chest, pelvis, femurs, knees and both tibias.
// The object is made on the first call, and later calls return the same one. The values are given
// by position, so the code, size, sex and weight must keep the order of SDummy's members.
const SDummy& HybridIII50thMale()
{
    static const SDummy kDummy{"H3", "HYBRID III", "50", "50TH PERCENTILE MALE", "M", "MALE", 78, kHybridIII};
    return kDummy;
}

// Uses the same table as the 50th male, so a changed pulse or an added channel in kHybridIII
// reaches both front seats of the frontal test.
const SDummy& HybridIII5thFemale()
{
    // The trailing list has seven numbers, as many as UnitsOf has rows. The 50th male gives no
    // such list and keeps the member's default.
    static const SDummy kDummy{"H3", "HYBRID III", "05", "5TH PERCENTILE FEMALE", "F", "FEMALE", 50, kHybridIII,
                               {1.12, 0.62, 0.5, 0.8, 1.1, 1.0, 1.0}};
    return kDummy;
}

// Carries only the six lumbar and iliac channels, with no head, neck or chest. Code that expects a
// head acceleration from every dummy finds none here.
const SDummy& HybridIII10YearOld()
{
    static const SDummy kDummy{"H3", "HYBRID III", "10", "10 YEAR OLD CHILD", "M", "MALE", 36, kHybridIII10};
    return kDummy;
}

// The child's table under an adult's identity. The channels and pulses are those of
// HybridIII10YearOld to the last number, so a program that treats the two differently can only be
// going by the dummy's size or weight, not by its signals.
const SDummy& HybridIII50thMaleLumbarPelvis()
{
    static const SDummy kDummy{"H3", "HYBRID III", "50", "50TH PERCENTILE MALE", "M", "MALE", 78, kHybridIII10};
    return kDummy;
}

// The child again with one iliac load cell missing, for the case where the set of four is
// incomplete.
const SDummy& HybridIII10YearOldWithoutPvru()
{
    // The span stops one row before the end of the table, giving 5 of the 6 plans. This drops PVRU
    // only while PVRU is the last row of kHybridIII10; a row added after it would bring PVRU back
    // and lose the new one instead.
    static const SDummy kDummy{"H3", "HYBRID III", "10", "10 YEAR OLD CHILD", "M", "MALE", 36,
                               std::span<const SChannelPlan>(kHybridIII10, std::size(kHybridIII10) - 1)};
    return kDummy;
}

// Has 28 channels. RB*U and RB*L occur both as displacement and as acceleration, so the sensor
// type is needed to tell them apart. The lobes keep the order of the impact: the shoulder force
// peaks at 31 ms, the head's Y acceleration only at 48 ms.
const SDummy& Es2()
{
    static const SDummy kDummy{"E2", "ES-2", "50", "50TH PERCENTILE MALE", "M", "MALE", 72, kEs2};
    return kDummy;
}

// One table of 27 channels serves the left rear seat of test 102 and the right rear seat of test
// 103. That is why names such as SHL*, RB*U and PVA* leave the side open with an asterisk. A row
// with a fixed side letter would be wrong in one of the two tests.
const SDummy& SidIIs5thFemale()
{
    static const SDummy kDummy{"S2", "SID-IIS", "05", "5TH PERCENTILE FEMALE", "F", "FEMALE", 45, kSidIIs};
    return kDummy;
}

// Has 42 channels, 15 of them computed rib-eye points. For each rib the middle point has the same
// start, duration and peak as the rib's deflection channel, for example 29 mm for both RB*U and
// RB*UMI, while the rear and front points stay lower at 26 and 24 mm. Keep the pairs equal when
// changing a rib.
const SDummy& WorldSid50thMale()
{
    static const SDummy kDummy{"WS", "WORLDSID", "50", "50TH PERCENTILE MALE", "M", "MALE", 77, kWorldSid};
    return kDummy;
}

// A shorter table of 18 channels, with six ankle angles as its last rows. The X and Z angles have
// two lobes of opposite sign, so the foot turns one way and then back past zero: the left X angle
// reaches 9 degrees at 50 ms and -16 degrees at 94.5 ms. The right ankle starts with the opposite
// signs.
const SDummy& Thor50thMale()
{
    static const SDummy kDummy{"TH", "THOR", "50", "50TH PERCENTILE MALE", "M", "MALE", 78, kThor};
    return kDummy;
}

// Shares kThor with the 50th male, so both dummies have the angles of both ankles, and a row
// removed there is missing from both seats.
const SDummy& Thor5thFemale()
{
    // Again seven numbers, in the same place as for the Hybrid III 5th female but with values of
    // their own.
    static const SDummy kDummy{"TH", "THOR", "05", "5TH PERCENTILE FEMALE", "F", "FEMALE", 49, kThor,
                               {1.1, 0.64, 0.5, 0.8, 1.1, 0.9, 0.9}};
    return kDummy;
}

// The whole frontal table followed by the three left ankle angles, 38 channels in all. There is no
// right ankle, and the ankle's Y angle is the one channel in radians.
const SDummy& HybridIII50thMaleLeftAnkle()
{
    // A span needs its plans side by side in memory, so the two tables are copied into one vector.
    // It must be static: the dummy only refers to the plans, and a local vector would leave it
    // pointing at freed memory.
    static const std::vector<SChannelPlan> kChannels = [] {
        std::vector<SChannelPlan> channels(std::begin(kHybridIII), std::end(kHybridIII));
        channels.insert(channels.end(), std::begin(kLeftAnkle), std::end(kLeftAnkle));
        return channels;
    }();
    // Declared after kChannels so that the vector is complete when its address and length are
    // taken. The vector must not grow afterwards, because a reallocation would move the plans away
    // from under the dummy.
    static const SDummy kDummy{"H3", "HYBRID III", "50", "50TH PERCENTILE MALE", "M", "MALE", 78, kChannels};
    return kDummy;
}

// The peaks fit the impact speed: the lobe of -37 g over 85 ms averages 18.5 g, which takes out
// about 15.4 m/s, or 56 km/h. The rebound lobe starts at 88 ms, 1 ms after the main one has ended.
// A new peak or duration changes the speed that integration gives.
std::span<const SChannelPlan> FrontalVehicleChannels() { return kFrontalVehicle; }

// For the vehicle's centre of gravity, 18 g across over 70 ms gives about 6.2 m/s, or 22 km/h.
// Unlike the frontal table there is no engine channel, the seat tracks are measured along Y, and
// the B-pillar row leaves its side open with an asterisk.
std::span<const SChannelPlan> SideVehicleChannels() { return kSideVehicle; }

// Makes the n-th floor accelerometer, counting from 1. The same n gives the same plan on every
// call, which keeps repeated runs alike. For n = 10 the index is 9: name FL10, delay 1 ms and peak
// -40 g, with the main lobe from 4 to 86 ms.
SChannelPlan FloorChannel(int n)
{
    // Names made once, so that the plans can point at them.
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        // The number is cut to two digits so that a name keeps four characters. After FL99 comes
        // FL00 and then FL01 again, so names are not unique beyond 100 channels, and a floor
        // channel cannot be found by its name alone.
        for (int i = 1; i <= 999; ++i) {
            char code[8];
            std::snprintf(code, sizeof code, "FL%02d", i % 100);
            names.push_back(code);
        }
        // Pointers into the strings may be taken only from the finished list. While it grows, the
        // vector can move its strings, and the text of such short ones usually moves with them.
        return names;
    }();
    // Number 1000 wraps round to the first plan. n must be at least 1, since 0 would give the
    // index -1, which becomes a huge position after the cast below.
    const int i = (n - 1) % 999;
    // Steps of half a millisecond from 0 to 3 ms. Together with the five peaks from -36 to -40 g
    // this gives 35 different pulses before the pattern repeats, so channels that share a name,
    // such as 1 and 101, still differ in shape.
    const double delay = 0.0005 * (i % 7);
    // The plan keeps only a pointer to its name, which is why the text comes from the static list
    // and not from a local buffer. Both lobes get the same delay, so the gap of 3 ms between the
    // end of the main lobe and the rebound stays the same for every channel.
    return {kNames[static_cast<std::size_t>(i)].c_str(), "FLOOR PAN", "AC", "XG", G,
            {{{0.003 + delay, 0.082, -36.0 - (i % 5)}, {0.088 + delay, 0.040, 4.0}}}};
}

} // namespace yq::tools
