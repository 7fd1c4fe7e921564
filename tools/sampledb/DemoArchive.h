// The demo's sample archive: the one list of tests that MakeSampleArchive writes and MakeSampleDatabase stores.
#pragma once

#include "tools/samplearchive/SampleArchive.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform::db {
class CConnection;
}

namespace yq {
class CTcaData;
}

namespace yq::tools {

// Writes below root, in the archive drive's layout: the tests of
// WriteSampleArchive, the load-cell barrier tests, the ankle tests, the
// submarining tests, the roof strength test 302 and the crash-avoidance test
// 1234 (into tca). Answers every test but 1234, in that order. Throws as the
// writers do.
std::vector<SSampleTest> WriteDemoArchive(const std::filesystem::path& root, CTcaData& tca);

// The folders WriteDemoArchive makes at root: a root that holds one of them
// already is refused by the tools, which only add.
inline const std::vector<std::string> kDemoArchiveFolders{"evdata", "uds"};

// Stores those tests and the crash-avoidance test in the test databases, each
// test committed on its own; throws as the store functions do.
void StoreDemoArchive(platform::db::CConnection& connection, const std::vector<SSampleTest>& tests,
                      const CTcaData& tca);

} // namespace yq::tools
