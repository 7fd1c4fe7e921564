// The channels of the sample archive: what each dummy and each test vehicle measures, and how it moves.
#pragma once

#include "tools/samplearchive/SamplePulse.h"

#include <array>
#include <span>

namespace yq::tools {

// The units of a channel; each has its codes, descriptions, noise and resolution (SampleChannels.cpp).
enum class EUnits { Gs, Newtons, NewtonMeters, Millimeters, DegreesPerSecond, Degrees, Radians };

struct SUnits {
    const char* code;        // YUNITS
    const char* description; // YUNITSD, and YUNITS of a UDS header
    const char* yType;       // YTYPE
    double noise;
    double step;
    double ringingShare;
    int rating;              // INSRAT and CHLMAX
    int prefilter;           // PREFIL, Hz: raw data, above every channel class
};
const SUnits& UnitsOf(EUnits units);

// One measured channel. In SENATT and SENATTD a '*' stands for the struck
// side's letter (L, R) or word (LEFT, RIGHT); the lobes are those of a frontal
// or a left-side impact, and the Y lobes of a right-side impact are mirrored.
struct SChannelPlan {
    const char* senatt;
    const char* senattd;
    const char* sentyp;
    const char* axis;
    EUnits units;
    std::array<SLobe, 2> lobes;
    const char* dastat{"AM"};
};

// A dummy type with its channels; the factors scale each kind of units from
// the reference dummy of the table (a 5th percentile female from the 50th male).
struct SDummy {
    const char* occtyp;
    const char* occtypd;
    const char* dumsiz;
    const char* dumsizd;
    const char* sex;
    const char* sexd;
    int weight; // kg
    std::span<const SChannelPlan> channels;
    std::array<double, 7> factors{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}; // by EUnits
};

const SDummy& HybridIII50thMale();
const SDummy& HybridIII5thFemale();
// The lumbar spine and the four iliac load cells only.
const SDummy& HybridIII10YearOld();
// The same channels on a Hybrid III 50th male, and the child without PVRU.
const SDummy& HybridIII50thMaleLumbarPelvis();
const SDummy& HybridIII10YearOldWithoutPvru();
const SDummy& Es2();
const SDummy& SidIIs5thFemale();
const SDummy& WorldSid50thMale();
// THOR dummies with both ankles' rotation angles (ANKL, ANKR; AD, degrees).
const SDummy& Thor50thMale();
const SDummy& Thor5thFemale();
// A Hybrid III 50th male with the left ankle's angles only, its Y axis in radians.
const SDummy& HybridIII50thMaleLeftAnkle();

// The test vehicle's own accelerometers (SENLOC "NA").
std::span<const SChannelPlan> FrontalVehicleChannels();
std::span<const SChannelPlan> SideVehicleChannels();

// A floor accelerometer of a frontal test, numbered from 1, for tests with many channels.
SChannelPlan FloorChannel(int n);

} // namespace yq::tools
