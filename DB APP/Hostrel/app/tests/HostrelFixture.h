// What the Hostrel program tests share: the sample tests written once per test program and the reports they give.
#pragma once

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hostrel::test {

// The sample archive with the fault-seeded, the load-cell barrier and the THOR ankle tests, written once per
// test program.
inline const std::vector<yq::tools::SSampleTest>& SampleTests()
{
    static const auto* tests = [] {
        static platform::test::STempDir dir("hostrel-archive");
        auto* all = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(dir.path / "archive"));
        for (auto& test : yq::tools::WriteFaultSeededTests(dir.path / "archive"))
            all->push_back(std::move(test));
        for (auto& test : yq::tools::WriteBarrierTests(dir.path / "archive"))
            all->push_back(std::move(test));
        for (auto& test : yq::tools::WriteAnkleTests(dir.path / "archive"))
            all->push_back(std::move(test));
        return all;
    }();
    return *tests;
}

inline const yq::tools::SSampleTest& SampleTest(int testNumber)
{
    for (const auto& test : SampleTests())
        if (test.testNumber == testNumber)
            return test;
    throw std::invalid_argument("no sample test " + std::to_string(testNumber));
}

// The expected report of a sample test: the texts joined, kept in tests/data as report-<number>.txt.
inline std::string ExpectedReport(int testNumber)
{
    const char* source = std::getenv("YQ_SOURCE_DIR");
    const std::filesystem::path file = std::filesystem::path(source != nullptr ? source : ".") / "DB APP" / "Hostrel" /
                                       "app" / "tests" / "data" / ("report-" + std::to_string(testNumber) + ".txt");
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace hostrel::test
