// Fuzz target: one text read as a plain and as an Extension vehicle EV5 file.
#include "yq/ev5/EV5Veh.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The text without its date line, which changes with the day.
std::string WithoutDate(const std::string& text)
{
    const auto date = text.find("# Date: ");
    return date == std::string::npos ? text : text.substr(0, date) + text.substr(text.find('\n', date) + 1);
}

template <class File>
std::string ReadAndWrite(const std::string& text)
{
    File file;
    auto test = std::make_shared<yq::CVehicleTest>();
    file.SetTest(test);
    std::string written;
    if (!file.Read(text) || !test->GetTest() || !file.Write(written))
        __builtin_trap();
    return written;
}

template <class File>
void Check(const std::string& text)
{
    File file;
    auto test = std::make_shared<yq::CVehicleTest>();
    const auto kept = std::make_shared<yq::veh::CTest>();
    test->SetTest(kept);
    file.SetTest(test);
    if (!file.Read(text)) {
        // A failure says why and leaves the aggregate as it was.
        if (file.GetErrorText().empty() || test->GetTest() != kept || !test->GetVehicles().empty())
            __builtin_trap();
        return;
    }
    if (!test->GetTest() || test->GetTest() == kept)
        __builtin_trap();
    // What was read is written, reads back, and after one more pass stays the
    // same (the first pass may still bring the counts in line with the lists).
    std::string once;
    if (!file.Write(once))
        __builtin_trap();
    const std::string twice = ReadAndWrite<File>(once);
    if (WithoutDate(ReadAndWrite<File>(twice)) != WithoutDate(twice))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check<yq::CEV5Veh>(text);
    Check<yq::CEV5VehExt>(text);
    return 0;
}
