// Fuzz target: any bytes as a test-number list, parsed by the grammar and read as a file: the numbers read up to
// the first line that is none, written again and read back the same.
#include "FuzzTempFolder.h"
#include "yq/model/TestNumberList.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<int> numbers;
    const std::size_t stop = yq::parse_test_numbers(text, numbers);
    if (stop > size)
        __builtin_trap();
    for (const int n : numbers)
        if (n < 0 || n > 99999)
            __builtin_trap();

    static const platform::test::STempDir folder("numbers-fuzz");
    const auto file = folder.path / "numbers.txt";
    platform::WriteFileAtomic(file, text);
    const yq::STestNumberFile read = yq::ReadTestNumberFile(file);
    if (read.numbers != numbers || read.firstLineNotRead != (stop < size ? numbers.size() + 1 : 0))
        __builtin_trap();

    // Written as the list writer writes them, the numbers read back whole.
    yq::WriteTestNumberFile(file, numbers);
    const yq::STestNumberFile again = yq::ReadTestNumberFile(file);
    if (again.numbers != numbers || again.firstLineNotRead != 0)
        __builtin_trap();
    return 0;
}
