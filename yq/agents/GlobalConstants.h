// Text constants that several subsystems share: crash-avoidance block tags, test-type names, security texts, folders.
#pragma once

#include "platform/base/DriveMap.h"
#include "platform/base/Profile.h"

#include <array>
#include <filesystem>
#include <string>

// Built once, during static initialisation, and never changed.
namespace yq {

// Block tags of the crash-avoidance binary channel file; the trailing blanks belong to the tags.
extern const std::string TCA_TAG_TESTINFO;  // "#TESTINFO "
extern const std::string TCA_TAG_VEHINFO;   // "#VEHINFO  "
extern const std::string TCA_TAG_LBEAMINFO; // "#LBEAMINFO"
extern const std::string TCA_TAG_AMBERINFO; // "#AMBERINFO"
extern const std::string TCA_TAG_ROLLOINFO; // "#ROLLOINFO"
extern const std::string TCA_TAG_INSTINFO;  // "#INSTINFO "
extern const std::string TCA_TAG_CURVE;     // "#CURVE "
extern const std::string TCA_TAG_END;       // "#END"

// Display names of the test types.
extern const std::string TEST_TYPE_VEHICLE;
extern const std::string TEST_TYPE_BIOMECHANICS;
extern const std::string TEST_TYPE_COMPONENT;
extern const std::string TEST_TYPE_CRASH_AVOIDANCE;

// A test type's display name and its database code (CDatabase::kVehicle ...).
struct STestTypeName {
    const std::string* name;
    int code;
};
// The test types in the order the selection dialogs offer them: Biomechanics,
// Component, Vehicle, Crash Avoidance.
extern const std::array<STestTypeName, 4> TEST_TYPES;

// The values of a record's SECURITY column.
extern const std::string SECURITY_PUBLIC;
extern const std::string SECURITY_PRIVATE;

// The folder of the external programs as the older installations wrote it.
// It is no default here: see GetSpawnFolder.
extern const std::string DEFAULT_SPAWN_PATH;

// The folder of the external programs: the value "SpawnPath" of the profile's
// section "Setting" as a path of this machine (a drive letter through the
// drive map), or the folder of the running program when the profile holds
// none or its drive has no folder.
std::filesystem::path GetSpawnFolder(const platform::CProfile& profile, const platform::CDriveMap& drives);

// Put before the path of the drive marker file; empty, so the marker path stays relative.
extern const std::string UDS_MARKER_ROOT;

// "JAN" to "DEC".
extern const std::array<std::string, 12> MONTH_NAMES;
// A blank, then the four schemas in alphabetical order, and their titles at the
// same places; the component schema has the vehicle schema's title, as the
// system has it. The places are not CDatabase::GetIndex.
extern const std::array<std::string, 5> DATABASE_SCHEMAS;
extern const std::array<std::string, 5> DATABASE_TITLES;

} // namespace yq
