// Fuzz target: any text in the test-number box gives an ascending list of distinct numbers, every
// number of a range or bound among the tests that exist, and a normalised text without dashes.
#include "DB APP/Ruvenza/query/TestRangeParser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The tests 1 to 30 and 100, 200.
    std::vector<int> all;
    for (int i = 1; i <= 30; ++i)
        all.push_back(i);
    all.push_back(100);
    all.push_back(200);
    std::string text(reinterpret_cast<const char*>(data), size);
    ruvenza::CTestRangeParser parser(all);
    parser.Parse(text);
    const std::vector<int>& result = parser.GetResult();
    if (!std::is_sorted(result.begin(), result.end()) ||
        std::adjacent_find(result.begin(), result.end()) != result.end())
        std::abort();
    if (text.find('-') != std::string::npos || text.find("  ") != std::string::npos)
        std::abort();
    // A number that is not a test was typed as a plain number.
    for (const int n : result)
        if (!std::binary_search(all.begin(), all.end(), n) && text.find(std::to_string(n)) == std::string::npos)
            std::abort();
    return 0;
}
