// Writes the seed corpus of TestRangeParserFuzz: the texts of the grammar's rules.
#include "platform/base/FileIO.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // The target parses these against tests 1 to 30, 100 and 200. So "99 100" pairs a missing test
    // with an existing one, and "FROM 40 TO 50" spans no test at all.
    const char* texts[] = {"10to8", "11,15>16<=20between22,25, 3, 7, 6, from10to20", "<5 >28", ">10 >20 <30",
                           "<=20 >=20", "TO 5", "-5", "5 FROM 10", "FROM 10", "3 FROM 40", "99 100",
                           "BETWEEN 10 AND 20", "1-5", "FROM 40 TO 50", "=<29 => 3", "=5", "5A"};
    int n = 0;
    for (const char* text : texts)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), std::string(text));
    return 0;
}
