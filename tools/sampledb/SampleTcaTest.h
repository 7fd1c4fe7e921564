// A crash-avoidance sample test: its records and channels, its channel file in the archive, its rows in TCADB.
#pragma once

#include <filesystem>
#include <string>

namespace platform::db {
class CConnection;
}

namespace yq {
class CTcaData;
}

namespace yq::tools {

inline constexpr int kTcaSampleTestNumber = 1234;

// Test 1234: a forward collision warning run, the subject vehicle at 20 m/s
// braking at 6 m/s^2 towards a stopped target 60 m ahead; range, speed and
// acceleration of the subject and the target's speed, 5 s at 100 Hz.
void FillTcaSampleTest(CTcaData& data);

// The test's multi-channel TCA UDS 2018 file in the archive's layout below
// the root (uds/tcadb/t00000/t01200/t01234/), written by the module's writer,
// and the marker of the archive's drive; answers the file.
std::filesystem::path WriteTcaSampleTest(const std::filesystem::path& root, CTcaData& data);

// The test's TRACK row with the status, and its records into the TCADB tables
// (the holding twins for "HOLDING"); committed, or rolled back and thrown.
void StoreTcaTest(platform::db::CConnection& connection, const CTcaData& data, const std::string& status = "PRODUCTION");

} // namespace yq::tools
