// The specification grid's copies: its cells as TAB text in four layouts, and the fixed extracts of a vehicle test's records.
#include "yqres/specification/SpecificationGrid.h"

#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Restraint.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yqres/specification/SpecificationRows.h"

#include <cmath>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string_view>

namespace yqres {

namespace {

// ---------------------------------------------------------------- grid copies

template <class Cell>
void Line(std::ostream& out, std::span<const int> items, Cell cell)
{
    // The separator goes before each item but the first, so a line has no trailing TAB. No items
    // still give a bare LF.
    bool first = true;
    for (const int item : items) {
        if (!first)
            out << '\t';
        out << cell(item);
        first = false;
    }
    out << '\n';
}

// The indexes 0 to count - 1: 3 gives 0, 1, 2, and 0 gives an empty list.
std::vector<int> Range(int count)
{
    std::vector<int> items;
    for (int i = 0; i < count; ++i)
        items.push_back(i);
    return items;
}

// Column 1 and every even column from 2 on: codes and values.
std::vector<int> TitleAndValueColumns(int columns)
{
    // Six columns give 1, 2, 4: descriptions (0) and the odd columns from 3 on are left out, which
    // in a list table are the definitions. Two columns give just the code column.
    std::vector<int> items;
    if (columns > CSpecificationGrid::kCodeCol)
        items.push_back(CSpecificationGrid::kCodeCol);
    for (int col = 2; col < columns; col += 2)
        items.push_back(col);
    return items;
}

// ---------------------------------------------------------------- record extracts

// How an extract writes a column.
enum class EField {
    // The numeric forms read the column with GetNumber; this one goes through FormatColumnValue
    // and is the one form that looks at the fallback.
    AsStored,  // a text as held, an int in decimal
    Fixed3,    // three decimals
    Fixed6,    // six decimals
    Truncated, // the integer part in decimal
    Empty,     // an empty field under an empty title
};

// One output column of an extract. The views point at string literals, so the constant tables
// below own no text.
struct SField {
    std::string_view code;
    EField form{EField::AsStored};
    // Taken in place of the column when the column's text is empty.
    std::string_view fallback{};
};

// Turns one column of a record into text, looking the column up by its code in the record type's
// own columns.
template <class R>
std::string FieldText(const R& record, const SField& field)
{
    // Has to come before the lookup: an Empty field carries no code to look up.
    if (field.form == EField::Empty)
        return {};
    const yq::CColumn<R>& column = yq::GetColumn<R>(field.code);
    switch (field.form) {
    case EField::Fixed3: return FixedToString(column.GetNumber(record), 3);
    case EField::Fixed6: return FixedToString(column.GetNumber(record), 6);
    // Cuts toward zero without rounding: 12.9 becomes 12 and -2.7 becomes -2.
    case EField::Truncated: return ToString(static_cast<int>(std::trunc(column.GetNumber(record))));
    default: break;
    }
    std::string text = FormatColumnValue(column.Get(record), SSpecRow<R>::kGeneral);
    // The fallback steps in for an empty text, not for a zero. In a vehicle's line an empty MAKED
    // is replaced by MAKE, and the result may still be empty.
    if (text.empty() && !field.fallback.empty())
        text = FormatColumnValue(yq::GetColumn<R>(field.fallback).Get(record), SSpecRow<R>::kGeneral);
    return text;
}

// Writes one line of TAB-separated fields ended by LF. The lead is a value that is not a column of
// the record, here the test number.
template <class R>
void WriteRecord(std::ostream& out, const R& record, std::span<const SField> fields, const std::string& lead = {},
                 bool withLead = false)
{
    bool first = true;
    // Decided by the flag and not by the lead's text: an empty lead must still take its field, so
    // that the line starts with a TAB and the values stay under their titles.
    if (withLead) {
        out << lead;
        first = false;
    }
    for (const SField& field : fields) {
        if (!first)
            out << '\t';
        out << FieldText(record, field);
        first = false;
    }
    out << '\n';
}

// Writes the header and a line per non-null record, in list order. The header text has to bring
// its own LF.
template <class R>
void WriteList(std::ostream& out, const std::vector<std::shared_ptr<R>>& list, std::string_view header,
               std::span<const SField> fields)
{
    // Looks for a real record first: a list that is empty or holds just null entries writes
    // nothing, not even the header.
    bool any = false;
    for (const auto& record : list)
        any = any || record != nullptr;
    if (!any)
        return;
    out << header;
    for (const auto& record : list)
        if (record)
            WriteRecord(out, *record, fields);
}

// The lead field of the track and test extracts. A logic_error from the test becomes an empty
// text, so the rest of the line is still written.
std::string PaddedNumber(const yq::CVehicleTest& test)
{
    try {
        return test.GetTestNumberPadded();
    } catch (const std::logic_error&) {
        return {}; // a track without its test record
    }
}

// The order of these tables must match the titles in the header strings of the copy methods below;
// nothing checks this. TSTNO heads the track and test lines but is missing here because it is
// written as the lead.
constexpr SField kTrackFields[] = {{"TSTPRF"}, {"TSTREF"}, {"STATUS"}, {"COTR"}, {"COTRPROXY"}};
constexpr SField kTestFields[] = {{"TSTTYP"}, {"TSTCFN"}, {"CLSSPD", EField::Fixed6}, {"IMPANG"},
                                  {"OFFSET"}, {"TSTPRF"}, {"TSTCOM"}, {"TITLE"}};
constexpr SField kBarrierFields[] = {{"BARRIG"}, {"BARSHP"}, {"BARANG"}, {"BARDIA"}, {"BARCOM"}};
constexpr SField kInstrumentationFields[] = {
    {"CURNO"},  {"VEHNO"},  {"SENLOC"}, {"SENATT"}, {"SENTYP"},           {"AXIS"}, {"XUNITS"}, {"YUNITS"},
    {"DASTAT"}, {"CHSTAT"}, {"INIVEL", EField::Fixed3}, {"NFP"}, {"NLP"}, {"DELT", EField::Truncated}, {"INSCOM"}};
constexpr SField kOccupantFields[] = {
    {"VEHNO"}, {"OCCLOC"}, {"OCCTYP"}, {"DUMSIZ"}, {"HIC"}, {"T1", EField::Fixed3}, {"T2", EField::Fixed3},
    {"CLIP3M", EField::Fixed3}, {"LFEM"}, {"RFEM"}, {"TTI", EField::Fixed3}, {"PELVG", EField::Fixed3}};
constexpr SField kRestraintFields[] = {{"VEHNO"},  {"OCCLOC"}, {"RSTNO"}, {"RSTTYP"},
                                       {"DEPLOY"}, {"RSTMNT"}, {"RSTCOM"}};
// The Empty entry after TRANSM answers the two adjacent TABs in the header. Without it VEHCOM and
// VIN would each move one title to the left.
constexpr SField kVehicleFields[] = {
    {"VEHNO"},  {"MAKED", EField::AsStored, "MAKE"}, {"MODELD", EField::AsStored, "MODEL"}, {"YEAR"},
    {"VEHSPD", EField::Fixed3}, {"VEHTWT"}, {"CRBANG"}, {"VEHLEN"}, {"VEHWID"}, {"WHLBAS"}, {"ZORVANO"},
    {"BODY"},   {"TRANSM"}, {{}, EField::Empty}, {"VEHCOM"}, {"VIN"}};

} // namespace

// Goes through the rows from 0, so the heading row -1 stays out. Columns of zero width are copied
// too.
void CSpecificationGrid::CopyAll(std::ostream& out) const
{
    const std::vector<int> cols = Range(GetNumberCols());
    for (long row = 0; row < GetNumberRows(); ++row)
        Line(out, cols, [&](int col) { return QuickGetText(col, row); });
}

void CSpecificationGrid::CopyTitlesValues(std::ostream& out) const
{
    const std::vector<int> cols = TitleAndValueColumns(GetNumberCols());
    for (long row = 0; row < GetNumberRows(); ++row)
        Line(out, cols, [&](int col) { return QuickGetText(col, row); });
}

// A grid without rows gives no text in every layout, so that an empty table
// leaves the clipboard as it was.
void CSpecificationGrid::CopyAllPivot(std::ostream& out) const
{
    if (GetNumberRows() == 0)
        return;
    // Rows and columns change places: 3 rows by 4 columns give 4 lines of 3 fields, the first
    // holding the descriptions. Without the check above, each column would write a bare LF and the
    // text would not be empty.
    const std::vector<int> rows = Range(static_cast<int>(GetNumberRows()));
    for (int col = 0; col < GetNumberCols(); ++col)
        Line(out, rows, [&](int row) { return QuickGetText(col, row); });
}

void CSpecificationGrid::CopyTitlesValuesPivot(std::ostream& out) const
{
    // Same guard as in CopyAllPivot, since Line ends even an empty line with LF.
    if (GetNumberRows() == 0)
        return;
    const std::vector<int> rows = Range(static_cast<int>(GetNumberRows()));
    for (const int col : TitleAndValueColumns(GetNumberCols()))
        Line(out, rows, [&](int row) { return QuickGetText(col, row); });
}

// Needs both the vehicle test and its track; without either, nothing is written, header included.
void CSpecificationGrid::CopyTrackInformation(std::ostream& out) const
{
    if (!m_vehicleTest || !m_vehicleTest->GetTrack())
        return;
    out << "TSTNO\tTSTPRF\tTSTREF\tSTATUS\tCOTR\tCOTRPROXY\n";
    WriteRecord(out, *m_vehicleTest->GetTrack(), kTrackFields, PaddedNumber(*m_vehicleTest), true);
}

void CSpecificationGrid::CopyTestInformation(std::ostream& out) const
{
    if (!m_vehicleTest || !m_vehicleTest->GetTest())
        return;
    out << "TSTNO\tTSTTYP\tTSTCFN\tCLSSPD\tIMPANG\tOFFSET\tTSTPRF\tTSTCOM\tTITLE\n";
    WriteRecord(out, *m_vehicleTest->GetTest(), kTestFields, PaddedNumber(*m_vehicleTest), true);
}

void CSpecificationGrid::CopyBarrierInformation(std::ostream& out) const
{
    if (!m_vehicleTest || !m_vehicleTest->GetBarrier())
        return;
    out << "BARRIG\tBARSHP\tBARANG\tBARDIA\tBARCOM\n";
    WriteRecord(out, *m_vehicleTest->GetBarrier(), kBarrierFields);
}

// The list extracts check the test here and leave missing records to WriteList.
void CSpecificationGrid::CopyInstrumentationInformation(std::ostream& out) const
{
    if (m_vehicleTest)
        WriteList(out, m_vehicleTest->GetInstrumentationList(),
                  "CURNO\tVEHNO\tSENLOC\tSENATT\tSENTYP\tAXIS\tXUNITS\tYUNITS\tDASTAT\tCHSTAT\tINIVEL\tNFP\tNLP\tDELT\tINSCOM\n",
                  kInstrumentationFields);
}

void CSpecificationGrid::CopyOccupantInformation(std::ostream& out) const
{
    if (m_vehicleTest)
        WriteList(out, m_vehicleTest->GetOccupants(),
                  "VEHNO\tOCCLOC\tOCCTYP\tDUMSIZ\tHIC\tT1\tT2\tCLIP3M\tLFEM\tRFEM\tTTI\tPELVG\n", kOccupantFields);
}

void CSpecificationGrid::CopyRestraintInformation(std::ostream& out) const
{
    if (m_vehicleTest)
        WriteList(out, m_vehicleTest->GetRestraints(), "VEHNO\tOCCLOC\tRSTNO\tRSTTYP\tDEPLOY\tRSTMNT\tRSTCOM\n",
                  kRestraintFields);
}

void CSpecificationGrid::CopyVehicleInformation(std::ostream& out) const
{
    if (m_vehicleTest)
        WriteList(out, m_vehicleTest->GetVehicles(),
                  "VEHNO\tMAKED\tMODEL\tYEAR\tVEHSPD\tVEHTWT\tCRBANG\tVEHLEN\tVEHWID\tWHLBAS\tZORVANO\tBODY\tTRANSM\t\tVEHCOM\tVIN\n",
                  kVehicleFields);
}

// Instrumentation comes last here, although the menu lists it before the occupants. The separators
// do not depend on the extracts: a test without records still gives six LFs, so this text is never
// empty.
void CSpecificationGrid::CopyInformation(std::ostream& out) const
{
    CopyTrackInformation(out);
    out << '\n';
    CopyTestInformation(out);
    out << '\n';
    CopyBarrierInformation(out);
    out << '\n';
    CopyOccupantInformation(out);
    out << '\n';
    CopyRestraintInformation(out);
    out << '\n';
    CopyVehicleInformation(out);
    out << '\n';
    CopyInstrumentationInformation(out);
}

} // namespace yqres
