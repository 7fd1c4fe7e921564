// The loaders of a test's one-row tables: TRACK, TEST, anthropometry, the two biomechanics occupants and the barrier.
#pragma once

#include <string>

namespace platform::db {
class CConnection;
}

namespace yq {

class CBioTest;
class CComTest;
class CVehicleTest;

// Which table of a production and holding pair a load reads; each load decides
// it for its own database from the test's TRACK status.
enum class ETableMode { Production, Holding };

// Holding for the status "HOLDING" in any case, production for every other,
// "HOLDING " with a blank included.
ETableMode TableModeOfStatus(const std::string& status);

// The production statement or its holding twin.
const std::string& ChooseStatement(ETableMode mode, const std::string& production, const std::string& holding);

// Each loader reads the first row of its table for the test number (a further
// row is not read) and hands the new record to the test; without a row the
// test is left as it was. The TRACK rows carry the code of their database.
// Failures (CDbError, a number out of range) pass through and hand nothing over.
void LoadBioTrack(platform::db::CConnection& connection, int testNumber, CBioTest& test);
void LoadBioTestRecord(platform::db::CConnection& connection, int testNumber, ETableMode mode, CBioTest& test);
void LoadBioAnthropometric(platform::db::CConnection& connection, int testNumber, ETableMode mode, CBioTest& test);
void LoadBioBiologicalOccupant(platform::db::CConnection& connection, int testNumber, ETableMode mode, CBioTest& test);
void LoadBioDummyOccupant(platform::db::CConnection& connection, int testNumber, ETableMode mode, CBioTest& test);
void LoadComTrack(platform::db::CConnection& connection, int testNumber, CComTest& test);
void LoadComTestRecord(platform::db::CConnection& connection, int testNumber, ETableMode mode, CComTest& test);
void LoadVehTrack(platform::db::CConnection& connection, int testNumber, CVehicleTest& test);
void LoadVehTestRecord(platform::db::CConnection& connection, int testNumber, ETableMode mode, CVehicleTest& test);
void LoadVehBarrier(platform::db::CConnection& connection, int testNumber, ETableMode mode, CVehicleTest& test);

} // namespace yq
