// Writes the seed corpus of SqlConditionFuzz: a table byte (even INST, odd TEST), then a condition.
#include "platform/base/FileIO.h"

#include <filesystem>
#include <string>

// Fills the folder given as the sole argument with one small file per listed condition, creating
// the folder first if needed.
int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // The leading digit is the table byte, taken by parity of its character code: '0' is 48, even,
    // so INST; '1' is 49, odd, so TEST.
    const std::string seeds[] = {
        "0AXIS='XG' AND (SENTYP='AC' OR SENATT='SLED')", "1TSTCFN='SLN' AND IMPANG>30", "0axis = 'X''G'",
        "0inst.curno =< 5 and not (dastat is null)", "0CURNO IN (1, 2,3) AND CURNO NOT BETWEEN 2 AND 4",
        "0SENATT NOT LIKE 'SEAT%'", "1TSTDAT > DATE '2004-02-29' AND CLSSPD <= 56.5e0", "0AXIS='XG' -- x",
        "0AXIS='XG'; DELETE FROM VEHDB.INST", "0CURNO IN (SELECT CURNO FROM VEHDB.INST)", "0UPPER(AXIS)='XG'",
        "0AXIS='X'' OR ''1''=''1'"};
    int n = 0;
    // Names follow list position, seed0 to seed11, so inserting an entry midway renumbers those
    // after it.
    for (const std::string& seed : seeds)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), seed);
    return 0;
}
