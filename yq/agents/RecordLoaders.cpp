// One-row loaders: a statement of the catalogue, the test number bound, the first row read and handed to the test.
#include "yq/agents/RecordLoaders.h"

#include "yq/agents/RecordReader.h"
#include "yq/agents/SqlBiodb.h"
#include "yq/agents/SqlComdb.h"
#include "yq/agents/SqlVehdb.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"

#include "platform/base/AsciiText.h"
#include "platform/db/Statement.h"

namespace yq {

namespace {

using platform::db::CConnection;
using platform::db::CStatement;

// The first row of the statement for the test, handed to the setter when there is one.
template <class R, class T, class Holder>
void LoadFirst(CConnection& connection, const std::string& sql, int testNumber, T& test,
               void (Holder::*set)(const std::shared_ptr<R>&))
{
    // The record type R is deduced from the setter's parameter, so the setter passed in also
    // decides which columns are accepted. Holder is separate from T because a setter inherited
    // from a base class has the base's member pointer type.
    CStatement statement(connection, sql);
    statement.Bind(testNumber);
    // Reading finishes before the setter runs, so an exception leaves the test's old record in
    // place.
    if (std::shared_ptr<R> record = ReadFirst<R>(statement))
        (test.*set)(record);
}

// The TRACK row, which carries its database's code.
template <class T>
void LoadTrack(CConnection& connection, const std::string& sql, int testNumber, int databaseCode, T& test)
{
    // Kept apart from LoadFirst because the database code must be passed on to the reader.
    CStatement statement(connection, sql);
    statement.Bind(testNumber);
    // ReadFirst puts the code into the record before returning it, so the test receives a complete
    // track.
    if (std::shared_ptr<CTrack> track = ReadFirst<CTrack>(statement, databaseCode))
        test.SetTrack(track);
}

} // namespace

// Only letter case is levelled, nothing is trimmed: "Holding" selects the holding tables, an empty
// status the production ones.
ETableMode TableModeOfStatus(const std::string& status)
{
    return platform::ToUpperAsciiCopy(status) == "HOLDING" ? ETableMode::Holding : ETableMode::Production;
}

// Returns a reference to one of its arguments, so a caller that keeps the result must pass strings
// that outlive it, not temporaries.
const std::string& ChooseStatement(ETableMode mode, const std::string& production, const std::string& holding)
{
    return mode == ETableMode::Production ? production : holding;
}

// Takes no table mode, since the mode is itself derived from the status in this row; load the
// track before the loaders that need a mode.
void LoadBioTrack(CConnection& connection, int testNumber, CBioTest& test)
{
    LoadTrack(connection, SQL_BIODB_TRACK, testNumber, CDatabase::kBiomechanics, test);
}

void LoadBioTestRecord(CConnection& connection, int testNumber, ETableMode mode, CBioTest& test)
{
    // Both statements of a pair must take the test number as their one bind variable and select
    // only columns the record knows.
    LoadFirst(connection, ChooseStatement(mode, SQL_BIODB_TEST, SQL_BIODB_H_TEST), testNumber, test, &CBioTest::SetTest);
}

void LoadBioAnthropometric(CConnection& connection, int testNumber, ETableMode mode, CBioTest& test)
{
    LoadFirst(connection, ChooseStatement(mode, SQL_BIODB_ANTH, SQL_BIODB_H_ANTH), testNumber, test,
              &CBioTest::SetAnthropometric);
}

// Independent of LoadBioDummyOccupant: each fills its own record, and neither checks which kind of
// occupant the test has.
void LoadBioBiologicalOccupant(CConnection& connection, int testNumber, ETableMode mode, CBioTest& test)
{
    LoadFirst(connection, ChooseStatement(mode, SQL_BIODB_BOCC, SQL_BIODB_H_BOCC), testNumber, test,
              &CBioTest::SetBiologicalOccupant);
}

void LoadBioDummyOccupant(CConnection& connection, int testNumber, ETableMode mode, CBioTest& test)
{
    LoadFirst(connection, ChooseStatement(mode, SQL_BIODB_DOCC, SQL_BIODB_H_DOCC), testNumber, test,
              &CBioTest::SetDummyOccupant);
}

void LoadComTrack(CConnection& connection, int testNumber, CComTest& test)
{
    // The code must match the database of the statement, because nothing in the row is compared
    // with it.
    LoadTrack(connection, SQL_COMDB_TRACK, testNumber, CDatabase::kComponent, test);
}

void LoadComTestRecord(CConnection& connection, int testNumber, ETableMode mode, CComTest& test)
{
    LoadFirst(connection, ChooseStatement(mode, SQL_COMDB_TEST, SQL_COMDB_H_TEST), testNumber, test, &CComTest::SetTest);
}

void LoadVehTrack(CConnection& connection, int testNumber, CVehicleTest& test)
{
    LoadTrack(connection, SQL_VEHDB_TRACK, testNumber, CDatabase::kVehicle, test);
}

void LoadVehTestRecord(CConnection& connection, int testNumber, ETableMode mode, CVehicleTest& test)
{
    LoadFirst(connection, ChooseStatement(mode, SQL_VEHDB_TEST, SQL_VEHDB_H_TEST), testNumber, test,
              &CVehicleTest::SetTest);
}

void LoadVehBarrier(CConnection& connection, int testNumber, ETableMode mode, CVehicleTest& test)
{
    // Only one barrier row is taken, so if a test had several, the statement's order would decide
    // which.
    LoadFirst(connection, ChooseStatement(mode, SQL_VEHDB_BAR, SQL_VEHDB_H_BAR), testNumber, test,
              &CVehicleTest::SetBarrier);
}

} // namespace yq
