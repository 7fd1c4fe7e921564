// The database agent's test lists: the summary rows of every test of a database, production and holding alike.
#include "yq/agents/DataAgentOtl.h"

#include "yq/agents/RecordReader.h"

#include "platform/db/Statement.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

namespace yq {

namespace {

const std::string kBioSelect =
    "SELECT t.tstno, t.tstprf, t.tstprfd, t.tstref, t.clsspd, t.impang, t.occtyp, t.occtypd, t.tstcfn, t.tstcfnd, "
    "b.boccsex, b.boccsexd, b.occage, b.occwt ";
const std::string kBioFrom = "FROM biodb.test t, biodb.bocc b  ";
const std::string kBioFromHolding = "FROM biodb.h_test t, biodb.h_bocc b ";
const std::string kBioWhere = "WHERE t.tstno = b.tstno ";
const std::string kDummySelect =
    "SELECT t.tstno, t.tstprf, t.tstprfd, t.tstref, t.clsspd, t.impang, t.occtyp, t.occtypd, t.tstcfn, t.tstcfnd, "
    "d.doccsex, d.doccsexd, d.dumsiz, d.dumsizd ";
const std::string kDummyFrom = "FROM biodb.test t, biodb.docc d ";
const std::string kDummyFromHolding = "FROM biodb.h_test t, biodb.h_docc d ";
const std::string kDummyWhere = "WHERE t.tstno = d.tstno ";
const std::string kComSelect = "SELECT TSTNO, TSTPRF, TSTPRFD, TSTTYP, TSTTYPD, TSTREF ";
const std::string kComFrom = "FROM COMDB.TEST ";
const std::string kComFromHolding = "FROM COMDB.H_TEST ";
const std::string kComOrder = "ORDER BY TSTNO";
const std::string kVehSelect =
    "SELECT v.tstno, t.tsttyp, t.tsttypd,t.impang, t.tstcfn, t.clsspd, v.vehno, v.year, v.maked, v.modeld, v.body, "
    "v.vin, v.vehtwt, v.curbwt, v.vehlen, v.vehwid, v.whlbas ";
const std::string kVehFrom = "FROM vehdb.test t, vehdb.veh v ";
const std::string kVehFromHolding = "FROM vehdb.h_test t, vehdb.h_veh v ";
const std::string kVehWhere = "WHERE t.tstno = v.tstno ";
const std::string kOrder = "ORDER BY t.tstno";

template <class Row>
using Rows = std::vector<std::shared_ptr<Row>>;

// The rows of a production statement, then those of its holding twin. A test
// found in both is listed once, with the rows of the table set its TRACK
// status selects (isHeld), so that the list shows what a load delivers.
template <class Row, class Read, class Held>
void AddPair(Rows<Row>& rows, const std::string& production, const std::string& holding, Read read, Held isHeld)
{
    const Rows<Row> released = read(production);
    const Rows<Row> held = read(holding);
    std::set<int> releasedTests;
    std::set<int> heldTests;
    for (const std::shared_ptr<Row>& row : released)
        releasedTests.insert(row->GetTestNumber());
    for (const std::shared_ptr<Row>& row : held)
        heldTests.insert(row->GetTestNumber());
    for (const std::shared_ptr<Row>& row : released) {
        const int test = row->GetTestNumber();
        if (!heldTests.count(test) || !isHeld(test))
            rows.push_back(row);
    }
    for (const std::shared_ptr<Row>& row : held) {
        const int test = row->GetTestNumber();
        if (!releasedTests.count(test) || isHeld(test))
            rows.push_back(row);
    }
}

// The tests of the schema whose TRACK status is HOLDING. A row that cannot be
// read is taken as not held.
std::set<int> HeldTests(platform::db::CConnection& connection, const std::string& schema)
{
    // The schema name is one of the database's own, never outside input.
    platform::db::CStatement statement(connection, "SELECT TSTNO, STATUS FROM " + schema + ".TRACK");
    std::set<int> tests;
    while (statement.Fetch()) {
        try {
            const std::optional<int> test = ReadIntColumn(statement, 0);
            if (test && TableModeOfStatus(statement.GetText(1).value_or(std::string())) == ETableMode::Holding)
                tests.insert(*test);
        } catch (const platform::db::CDbError&) {
        }
    }
    return tests;
}

} // namespace

bool CDataAgentOtl::LoadTestList(int databaseCode)
{
    // The list becomes what was read, each entry once, and is then sorted; it
    // is as it was when this fails.
    const auto replace = [this](const auto& rows, auto& list) {
        ReplaceTestList(rows);
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->GetTestNumber() < b->GetTestNumber(); });
    };
    std::size_t skipped = 0;
    // The TRACK statuses are read only when a test is found in both table sets.
    std::optional<std::set<int>> heldTests;
    const auto isHeld = [&](int test) {
        if (!heldTests) {
            CDatabase database;
            database.SetByCode(databaseCode);
            heldTests = HeldTests(m_connection, database.GetName());
        }
        return heldTests->count(test) != 0;
    };
    const bool loaded = Answer([&] {
        switch (databaseCode) {
        case CDatabase::kBiomechanics: {
            Rows<bio::CSelection> rows;
            for (const bool biological : {true, false}) {
                const auto read = [&, biological](const std::string& sql) {
                    platform::db::CStatement s(m_connection, sql);
                    return ReadBioSelections(s, biological, skipped);
                };
                if (biological)
                    AddPair<bio::CSelection>(rows, kBioSelect + kBioFrom + kBioWhere + kOrder,
                                             kBioSelect + kBioFromHolding + kBioWhere + kOrder, read, isHeld);
                else
                    AddPair<bio::CSelection>(rows, kDummySelect + kDummyFrom + kDummyWhere + kOrder,
                                             kDummySelect + kDummyFromHolding + kDummyWhere + kOrder, read, isHeld);
            }
            replace(rows, EditBioTestList());
            return true;
        }
        case CDatabase::kComponent: {
            Rows<com::CSelection> rows;
            AddPair<com::CSelection>(rows, kComSelect + kComFrom + kComOrder, kComSelect + kComFromHolding + kComOrder,
                                     [&](const std::string& sql) {
                                         platform::db::CStatement s(m_connection, sql);
                                         return ReadAllReadable<com::CSelection>(s, skipped);
                                     },
                                     isHeld);
            replace(rows, EditComTestList());
            return true;
        }
        case CDatabase::kVehicle: {
            Rows<veh::CSelection> rows;
            AddPair<veh::CSelection>(rows, kVehSelect + kVehFrom + kVehWhere + kOrder,
                                     kVehSelect + kVehFromHolding + kVehWhere + kOrder, [&](const std::string& sql) {
                                         platform::db::CStatement s(m_connection, sql);
                                         return ReadAllReadable<veh::CSelection>(s, skipped);
                                     },
                                     isHeld);
            replace(rows, EditVehTestList());
            return true;
        }
        default:
            throw std::logic_error("Invalid Database: ");
        }
    });
    if (loaded)
        SetSkippedListRows(skipped);
    return loaded;
}

} // namespace yq
