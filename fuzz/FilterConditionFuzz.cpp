// Fuzz target: any INST condition of the web entry evaluated against channels of each database
// answers 1, 0 or -1, the same every time, and -1 never without a message.
#include "DB APP/Ruvenza/query/FilterCondition.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> channels[] = {
        {"", "", "5", "1", "01", "SEAT", "XG", "G'S", "AM", "P", "AC", ""},
        {"", "", "12", "2", "14", "SLED", "YG", "MM", "NO", "Q", "DS", ""},
    };
    for (const char database : {'b', 'c', 'v'}) {
        ruvenza::CFilterCondition condition(database, text);
        for (const auto& channel : channels) {
            condition.SetValues(channel);
            const int first = condition.Evaluate();
            const int again = condition.Evaluate();
            if (first != again || first < -1 || first > 1)
                std::abort();
            if (first == -1 && condition.GetMessages().empty())
                std::abort();
        }
    }
    return 0;
}
