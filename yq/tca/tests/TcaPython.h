// Runs the independent struct reader of TCA UDS files (tca_struct_reader.py) on a file and gives its fields by name.
#pragma once

#include "platform/base/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace yq::test {

// No fields when there is no python3 or no source folder to find the script in.
inline std::filesystem::path FindPython()
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "python3";
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

inline std::map<std::string, std::string> ReadWithPython(const std::string& file)
{
    const std::filesystem::path python = FindPython();
    if (python.empty())
        return {};
    const char* source = std::getenv("YQ_SOURCE_DIR");
    if (!source)
        return {};
    const std::filesystem::path script = std::filesystem::path(source) / "yq/tca/tests/tca_struct_reader.py";
    const platform::CProgramResult result =
        platform::RunProgram(python, {script.string(), file}, std::chrono::milliseconds(20000));
    EXPECT_TRUE(result.Succeeded()) << result.m_output;
    std::map<std::string, std::string> fields;
    std::stringstream lines(result.m_output);
    std::string line;
    while (std::getline(lines, line))
        if (const auto eq = line.find('='); eq != std::string::npos)
            fields.emplace(line.substr(0, eq), line.substr(eq + 1));
    return fields;
}


} // namespace yq::test
