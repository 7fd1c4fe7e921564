// The check of the EV5 fuzz targets: one text read by a file class, and what was read written and read again.
#pragma once

#include <memory>
#include <string>

namespace yq::fuzz {

// The text without its date line, which changes with the day.
inline std::string WithoutDate(const std::string& text)
{
    const auto date = text.find("# Date: ");
    return date == std::string::npos ? text : text.substr(0, date) + text.substr(text.find('\n', date) + 1);
}

template <class File>
std::string ReadAndWrite(const std::string& text)
{
    File file;
    auto test = std::make_shared<typename File::TestType>();
    file.SetTest(test);
    std::string written;
    if (!file.Read(text) || !test->GetTest() || !file.Write(written))
        __builtin_trap();
    return written;
}

// Traps when a read fails without a message or changes the caller's
// aggregate, when a read test cannot be written, or when its text does not
// settle after one more pass (the first may still drop what the writer leaves
// out, such as the rollover lines of another test type).
template <class File>
void CheckReader(const std::string& text)
{
    File file;
    auto test = std::make_shared<typename File::TestType>();
    const auto kept = std::make_shared<typename decltype(test->GetTest())::element_type>();
    test->SetTest(kept);
    file.SetTest(test);
    if (!file.Read(text)) {
        if (file.GetErrorText().empty() || test->GetTest() != kept || !test->GetInstrumentationList().empty())
            __builtin_trap();
        return;
    }
    if (!test->GetTest() || test->GetTest() == kept)
        __builtin_trap();
    std::string once;
    if (!file.Write(once))
        __builtin_trap();
    const std::string twice = ReadAndWrite<File>(once);
    if (WithoutDate(ReadAndWrite<File>(twice)) != WithoutDate(twice))
        __builtin_trap();
}

} // namespace yq::fuzz
