// The database agent's test lists: the summary rows of every test of a database, production and holding alike.
#include "yq/agents/DataAgentOtl.h"

#include "yq/agents/RecordReader.h"

#include "platform/db/Statement.h"

#include <algorithm>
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

// The rows of a production statement, then those of its holding twin that
// belong to no test the production rows have: a test in both is listed once.
template <class Row, class Read>
void AddPair(Rows<Row>& rows, const std::string& production, const std::string& holding, Read read)
{
    Rows<Row> released = read(production);
    std::set<int> tests;
    for (const std::shared_ptr<Row>& row : released)
        tests.insert(row->GetTestNumber());
    Rows<Row> held = read(holding);
    rows.insert(rows.end(), released.begin(), released.end());
    for (const std::shared_ptr<Row>& row : held) {
        if (!tests.count(row->GetTestNumber()))
            rows.push_back(row);
    }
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
                                             kBioSelect + kBioFromHolding + kBioWhere + kOrder, read);
                else
                    AddPair<bio::CSelection>(rows, kDummySelect + kDummyFrom + kDummyWhere + kOrder,
                                             kDummySelect + kDummyFromHolding + kDummyWhere + kOrder, read);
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
                                     });
            replace(rows, EditComTestList());
            return true;
        }
        case CDatabase::kVehicle: {
            Rows<veh::CSelection> rows;
            AddPair<veh::CSelection>(rows, kVehSelect + kVehFrom + kVehWhere + kOrder,
                                     kVehSelect + kVehFromHolding + kVehWhere + kOrder, [&](const std::string& sql) {
                                         platform::db::CStatement s(m_connection, sql);
                                         return ReadAllReadable<veh::CSelection>(s, skipped);
                                     });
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
