// The texts of the shared constants.
#include "yq/agents/GlobalConstants.h"

#include "platform/base/Process.h"
#include "yq/model/Database.h"

namespace yq {

// Defines the texts that the header declares extern; without that declaration a const object at
// namespace scope would be private to this file. GetSpawnFolder is the one piece of logic, turning
// a profile entry into a local folder. The block tags up to "#INSTINFO " are padded to ten
// characters, so "#VEHINFO" with its eight takes two blanks, while "#CURVE " has seven and "#END"
// four.
const std::string TCA_TAG_TESTINFO = "#TESTINFO ";
const std::string TCA_TAG_VEHINFO = "#VEHINFO  ";
const std::string TCA_TAG_LBEAMINFO = "#LBEAMINFO";
const std::string TCA_TAG_AMBERINFO = "#AMBERINFO";
const std::string TCA_TAG_ROLLOINFO = "#ROLLOINFO";
const std::string TCA_TAG_INSTINFO = "#INSTINFO ";
const std::string TCA_TAG_CURVE = "#CURVE ";
const std::string TCA_TAG_END = "#END";

const std::string TEST_TYPE_VEHICLE = "Vehicle";
const std::string TEST_TYPE_BIOMECHANICS = "Biomechanics";
const std::string TEST_TYPE_COMPONENT = "Component";
const std::string TEST_TYPE_CRASH_AVOIDANCE = "Crash Avoidance";

// Addresses only, so the table is complete before the names are built.
constinit const std::array<STestTypeName, 4> TEST_TYPES = {{
    {&TEST_TYPE_BIOMECHANICS, CDatabase::kBiomechanics},
    {&TEST_TYPE_COMPONENT, CDatabase::kComponent},
    {&TEST_TYPE_VEHICLE, CDatabase::kVehicle},
    {&TEST_TYPE_CRASH_AVOIDANCE, CDatabase::kCrashAvoidance},
}};

const std::string SECURITY_PUBLIC = "PUBLIC";
const std::string SECURITY_PRIVATE = "PRIVATE";

const std::string DEFAULT_SPAWN_PATH = "J:\\WIN32APP\\DAVAVUR\\";

std::filesystem::path GetSpawnFolder(const platform::CProfile& profile, const platform::CDriveMap& drives)
{
    // The profile is read on each call, so a changed entry takes effect without a restart if the
    // profile object reflects it.
    if (const auto folder = drives.ToLocalPath(profile.GetProfileString("Setting", "SpawnPath")))
        return *folder;
    return platform::ExecutableFolder();
}

const std::string UDS_MARKER_ROOT;

// Counted from 0 like tm_mon, so 3 gives "APR".
const std::array<std::string, 12> MONTH_NAMES = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Place 3 pairs "TCADB" with "CRASH WARNING DB"; reorder both arrays together.
const std::array<std::string, 5> DATABASE_SCHEMAS = {" ", "BIODB", "COMDB", "TCADB", "VEHDB"};
const std::array<std::string, 5> DATABASE_TITLES = {" ", "BIOMECHANICS DB", "VEHICLE DB", "CRASH WARNING DB",
                                                    "VEHICLE DB"};

} // namespace yq
