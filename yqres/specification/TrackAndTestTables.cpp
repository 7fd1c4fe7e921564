// The Track and Test tables of the three databases.
#include "yqres/specification/SpecificationEngines.h"

#include "yq/model/bio/Test.h"
#include "yq/model/com/Test.h"
#include "yq/model/veh/Test.h"

namespace yqres {

namespace {

using TrackRow = SSpecRow<yq::CTrack>;
// No row names a definition, so the fourth column stays empty. The 20 rows follow the engine's row
// 0, which puts TSTPRF at row 1 and PHOTOCOMMENT at row 20.
constexpr TrackRow kTrackRows[] = {
    {"TSTPRF"},          {"TSTREF"},           {"STATUS"},          {"COTR"},          {"COTRPROXY"},
    {"QCDATE"},          {"DATALOADDATE"},     {"DATARCPTDATE"},    {"DATACOMMENT"},   {"PAPERREPORTEXISTS"},
    {"ELECREPORTEXISTS"}, {"ELECREPTTSTNO"},   {"ELECREPTCOMMENT"}, {"HARDFILMEXISTS"}, {"ELECVIDEOEXISTS"},
    {"ELECVIDEOTSTNO"},  {"ELECVIDEOCOMMENT"}, {"PHOTOEXISTS"},     {"PHOTOTSTNO"},    {"PHOTOCOMMENT"},
};
constexpr SSpecTable<yq::CTrack> kTrackTable{kTrackRows, 40, 125};

using BioTestRow = SSpecRow<yq::bio::CTest>;
// The second text names the column that explains the code: TSTPRF shows its value beside the text
// of TSTPRFD. CLSSPD uses named members to set its decimals without a definition.
constexpr BioTestRow kBioTestRows[] = {
    {"VERNO"},
    {"TITLE"},
    {"TSTOBJ"},
    {"TSTDAT"},
    {"TSTPRF", "TSTPRFD"},
    {"CONNO"},
    {"TSTREF"},
    {"TSTCFN", "TSTCFND"},
    {"TEMP"},
    {"RECTYP", "RECTYPD"},
    {"LINK", "LINKD"},
    {.code = "CLSSPD", .decimals = 2},
    {"IMPANG"},
    {"TOTCRV"},
    {"OCCTYP", "OCCTYPD"},
    {"TSTCOM"},
};
constexpr SSpecTable<yq::bio::CTest> kBioTestTable{kBioTestRows, 25, 125};

using ComTestRow = SSpecRow<yq::com::CTest>;
constexpr ComTestRow kComTestRows[] = {
    {"VERNO"}, {"TITLE"}, {"TSTOBJ"}, {"TSTDAT"}, {"TSTPRF", "TSTPRFD"}, {"CONNO"},
    {"TSTREF"}, {"TSTTYP", "TSTTYPD"}, {"TEMP"}, {"TOTCRV"}, {"TSTCOM"},
};
constexpr SSpecTable<yq::com::CTest> kComTestTable{kComTestRows, 35, 125};

using VehTestRow = SSpecRow<yq::veh::CTest>;
constexpr VehTestRow kVehTestRows[] = {
    {"VERNO"},
    {"TITLE"},
    {"TSTOBJ"},
    {"TSTDAT"},
    {"TSTPRF", "TSTPRFD"},
    {"CONNO"},
    {"TSTREF"},
    {"TSTTYP", "TSTTYPD"},
    {"TSTCFN", "TSTCFND"},
    {"TKSURF", "TKSURFD"},
    {"TKCOND", "TKCONDD"},
    {"TEMP"},
    {"RECTYP", "RECTYPD"},
    {"LINK", "LINKD"},
    {.code = "CLSSPD", .decimals = 2},
    {"IMPANG"},
    {"OFFSET"},
    {"IMPPNT"},
    {"MEASUR", "MEASURD"},
    {"TOTCRV"},
    {"TSTCOM"},
};
constexpr SSpecTable<yq::veh::CTest> kVehTestTable{kVehTestRows, 25, 125};

// Lets the fill methods pass on a missing test as an empty record instead of reading through a
// null pointer.
template <class T>
std::shared_ptr<yq::CTrack> TrackOf(const std::shared_ptr<T>& test)
{
    return test ? test->GetTrack() : nullptr;
}

// The record type differs between the databases, so it is taken from GetTest itself. The return
// type trails because it needs the parameter's name.
template <class T>
auto TestRecordOf(const std::shared_ptr<T>& test) -> decltype(test->GetTest())
{
    return test ? test->GetTest() : nullptr;
}

} // namespace

// A is biomechanics, B component and C vehicle. The three share one table, since the track record
// has the same type in each.
void CSpecification::FillTrackTableA() { FillRecordTable(TrackOf(GetBioTest()), kTrackTable); }
void CSpecification::FillTrackTableB() { FillRecordTable(TrackOf(GetComTest()), kTrackTable); }
void CSpecification::FillTrackTableC() { FillRecordTable(TrackOf(GetVehicleTest()), kTrackTable); }

// Here the letters choose the table as well, because each database has its own test record type
// and rows.
void CSpecification::FillTestTableA() { FillRecordTable(TestRecordOf(GetBioTest()), kBioTestTable); }
void CSpecification::FillTestTableB() { FillRecordTable(TestRecordOf(GetComTest()), kComTestTable); }
void CSpecification::FillTestTableC() { FillRecordTable(TestRecordOf(GetVehicleTest()), kVehTestTable); }

} // namespace yqres
