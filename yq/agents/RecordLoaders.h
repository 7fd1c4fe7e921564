// The loaders of a test's tables: every row of a many-row table, or the first row of TRACK, TEST, ANTH, BOCC, DOCC and BAR.
#pragma once

#include "yq/agents/RecordReader.h"

#include "platform/db/Statement.h"

#include <memory>
#include <string>
#include <vector>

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

// Every row of the statement for the test number (its one bind variable), in
// the statement's order, each in a new record. Failures pass through.
template <class R>
std::vector<std::shared_ptr<R>> LoadRows(platform::db::CConnection& connection, const std::string& sql, int testNumber)
{
    platform::db::CStatement statement(connection, sql);
    statement.Bind(testNumber);
    return ReadAll<R>(statement);
}

// The same for the media rows, which carry the code of their database.
template <class R>
std::vector<std::shared_ptr<R>> LoadRows(platform::db::CConnection& connection, const std::string& sql, int testNumber,
                                         int databaseCode)
{
    platform::db::CStatement statement(connection, sql);
    statement.Bind(testNumber);
    return ReadAll<R>(statement, databaseCode);
}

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
