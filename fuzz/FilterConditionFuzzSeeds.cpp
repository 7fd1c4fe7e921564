// Writes the seed corpus of FilterConditionFuzz: the conditions of the language's rules.
#include "platform/base/FileIO.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Valid and broken conditions are mixed on purpose: a dangling AND, a missing or extra
    // bracket, a number compared with ABC. The quote inside 'G'S' matches the unit G'S of the fuzz
    // target's first channel.
    const char* texts[] = {"AXIS='XG' AND (SENTYP='AC' OR SENATT='SLED')", "YUNITS='G'S'", "CURNO<=5", "CURNO = 5",
                           "CURNO>0", "CURNO<>5", "CURNO!=5", "CURNO=ABC", "!(AXIS='XG')",
                           "(AXIS='XG') AND ((SENTYP='AC'))", "((AXIS='XG') AND (SENTYP='AC'))", "AXIS='XG' AND",
                           "AND AXIS='XG'", "(AXIS='XG'", "AXIS='XG')", "VEHNO=1", "SENATT='FLOOR' OR SENATT='DOOR'",
                           "AXIS='XG' AND SENTYP='AC' OR SENATT='SLED'", "!(!(CHSTAT='P') OR SENLOC='01')"};
    // Names follow the position in the list, seed0 to seed18, so a text inserted in the middle
    // renames those after it.
    int n = 0;
    for (const char* text : texts)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), std::string(text));
    return 0;
}
