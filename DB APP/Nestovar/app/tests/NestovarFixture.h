// What the Nestovar program tests share: a home with the sample archive, the profile that offers local files, and the files source answered.
#pragma once

#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/Connection.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yqres/selection/Resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace nestovar::test {

// The sample archive, written once per test program.
inline const std::vector<yq::tools::SSampleTest>& SampleArchive()
{
    static const auto* tests = [] {
        static platform::test::STempDir dir("nestovar-archive");
        return new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(dir.path / "archive"));
    }();
    return *tests;
}

inline std::filesystem::path SampleFolder(int testNumber)
{
    for (const auto& test : SampleArchive())
        if (test.testNumber == testNumber)
            return test.evdataFolder;
    ADD_FAILURE() << "no sample test " << testNumber;
    return {};
}

// The profile's database name of a database code.
inline const char* DatabaseName(int code)
{
    return code == 4 ? "biodb" : code == 16 ? "comdb" : "vehdb";
}

} // namespace nestovar::test
