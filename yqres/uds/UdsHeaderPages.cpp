// The UDS header pages: their templates built from the field layouts, and filling them from a channel.
#include "yqres/uds/UdsHeaderPages.h"

#include "yqres/uds/Resource.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <charconv>

namespace yqres {

using namespace platform::ui;

// Turns static field tables into read-only dialog pages and fills them from a channel. Each layout
// ties a control id and label to a function that formats one header value as text.
// MakeUdsPageTemplate computes the control positions from that table, and
// CUdsHeaderPage::FillFromSignal walks the same table to write the texts, so a field is added in
// one place for both. The container pages hold no fields and hand the channel on to their child
// pages.
std::string UdsRealText(double value)
{
    // Large enough for any double: the greatest has 309 digits before the point, and sign, point
    // and six decimals bring it to 317 characters. This is why the error code of the conversion is
    // not looked at.
    char buffer[400];
    // Fixed notation with six decimals, whatever the locale: 12.5 gives "12.500000". No
    // terminating null is written, so the string is built from the end pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

namespace {

constexpr int kMargin = 7;
constexpr int kRow = 14;       // one line of fields
constexpr int kEditHeight = 12;
constexpr int kGroupTop = 11;  // from the group box's top to its first line
constexpr int kGroupGap = 4;

// The getter is a template argument, so each instantiation is a plain function taking only the
// channel. Text, Int and Real thereby share one signature and fit the same column of the field
// tables.
template <auto Getter>
std::string Text(const yq::CNSignal& signal)
{
    return (signal.*Getter)();
}

// For whole-number getters; a real value belongs in Real, which fixes the number of decimals
// through UdsRealText.
template <auto Getter>
std::string Int(const yq::CNSignal& signal)
{
    return std::to_string((signal.*Getter)());
}

template <auto Getter>
std::string Real(const yq::CNSignal& signal)
{
    return UdsRealText((signal.*Getter)());
}

using Place = SUdsField::EPlace;
using F = yq::CDataFields;
using D = yq::CData;

} // namespace

// Lays the groups out from top to bottom and the fields of each group from left to right, in table
// order. Page height is not checked or adjusted: the layout's size must have room for the lines
// its fields take.
DialogTemplate MakeUdsPageTemplate(const SUdsPageLayout& layout)
{
    DialogTemplate result{layout.id, layout.caption, {}, layout.size, {}};
    const int boxWidth = layout.size.width - 2 * kMargin;
    // The 8 units keep the fields clear of the box's sides. The Test page is 285 wide, so its box
    // is 271 and each of two columns (271 - 8) / 2 = 131; the division drops any remainder.
    const int columnWidth = (boxWidth - 8) / layout.columns;
    int y = kMargin;
    for (const SUdsFieldGroup& group : layout.groups) {
        // Collected apart from the result because the group box goes in ahead of its fields, while
        // its height is known only after the last field is placed.
        std::vector<ControlTemplate> fields;
        int line = 0;
        int column = 0;
        for (const SUdsField& field : group.fields) {
            if (field.place != Place::Column && column > 0) {
                ++line;
                column = 0;
            }
            // On the Test page, where a column is 131 wide, the labels start at x = 11 in the
            // first column and x = 142 in the second.
            const int x = kMargin + 4 + column * columnWidth;
            const int top = y + kGroupTop + line * kRow;
            // Labels share IDC_STATIC since nothing looks them up later. They sit 2 units lower
            // than the edit box, which centres their 8 units of height on its 12.
            fields.push_back({IDC_STATIC, ControlKind::Static, field.label, 0,
                              DialogRect{x, top + 2, layout.labelWidth, 8}});
            switch (field.place) {
            case Place::Column:
                // The 8 taken off are the 2 between label and edit box and 6 before the next
                // column. With a column of 131 and a label of 36 the edit box is 87 wide. A label
                // width close to the column width would leave nothing for the edit box.
                fields.push_back({field.id, ControlKind::Edit, "", style::ReadOnly,
                                  DialogRect{x + layout.labelWidth + 2, top, columnWidth - layout.labelWidth - 8,
                                             kEditHeight}});
                // The line advances as soon as its last column is filled, so column stays below
                // layout.columns and is 0 whenever a line is complete.
                if (++column == layout.columns) {
                    column = 0;
                    ++line;
                }
                break;
            case Place::Across:
                // Starts where the edit box of a first-column field starts, but runs on to 8 units
                // before the right side of the box. The line is used up, so the next field begins
                // a new one.
                fields.push_back({field.id, ControlKind::Edit, "", style::ReadOnly,
                                  DialogRect{x + layout.labelWidth + 2, top, boxWidth - layout.labelWidth - 14,
                                             kEditHeight}});
                ++line;
                break;
            case Place::Below:
                // The label keeps its own line and the edit box goes 12 units lower, starting
                // under the label instead of beside it.
                fields.push_back({field.id, ControlKind::Edit, "", style::ReadOnly,
                                  DialogRect{x, top + kRow - 2, boxWidth - 8, kEditHeight}});
                line += 2;
                break;
            }
        }
        // Counts a last line that is only partly filled. Five fields in two columns leave line at
        // 2 and column at 1, which makes three lines.
        if (column > 0)
            ++line;
        // Adds 3 units below the last line. The first group of the Test page has TITLE and four
        // lines of pairs, so it is 11 + 5 * 14 + 3 = 84 high.
        const int height = kGroupTop + line * kRow + 3;
        result.controls.push_back({IDC_STATIC, ControlKind::GroupBox, group.caption, 0,
                                   DialogRect{kMargin, y, boxWidth, height}});
        result.controls.insert(result.controls.end(), fields.begin(), fields.end());
        // The next group starts below this one: on the Test page the second box begins at 7 + 84 +
        // 4 = 95.
        y += height + kGroupGap;
    }
    return result;
}

CUdsHeaderPage::CUdsHeaderPage(const SUdsPageLayout& layout)
    : CPropertyPage(MakeUdsPageTemplate(layout)), m_layout(layout)
{
}

// Writes every field on each call, with an empty text when there is no channel, so nothing of the
// previous channel stays on the page. A layout function is called only with a channel and need not
// expect null.
void CUdsHeaderPage::FillFromSignal(std::shared_ptr<yq::CNSignal> signal)
{
    for (const SUdsFieldGroup& group : m_layout.groups)
        for (const SUdsField& field : group.fields)
            SetDlgItemText(field.id, signal ? field.value(*signal) : std::string());
}

const SUdsPageLayout& UdsTestLayout()
{
    // Built on the first call and kept for the life of the program, so every caller gets the same
    // table. The three numbers after the caption are the page size, the column count and the label
    // width. The two groups end at y = 151, the full height of the page, so another line of fields
    // needs a taller page.
    static const SUdsPageLayout layout{
        IDD_UDS_TEST,
        "Test",
        {285, 151},
        2,
        36,
        {{"Test Information",
          {{IDC_UDS_TITLE, "TITLE", Text<&F::GetTitle>, Place::Across},
           {IDC_UDS_TSTPRF, "TSTPRF", Text<&F::GetTestPerformer>},
           {IDC_UDS_TSTSRC, "TSTSRC", Text<&F::GetTestSource>},
           {IDC_UDS_TSTNO, "TSTNO", Int<&F::GetTestNumber>},
           {IDC_UDS_TSTNAM, "TSTNAM", Text<&F::GetTestName>},
           {IDC_UDS_TSTREF, "TSTREF", Text<&F::GetTestReference>},
           {IDC_UDS_TSTCFN, "TSTCFN", Text<&F::GetTestConfiguration>},
           {IDC_UDS_IMPANG, "IMPANG", Int<&F::GetImpactAngle>},
           {IDC_UDS_CLSSPD, "CLSSPD", Real<&F::GetClosingSpeed>}}},
         {"File Information",
          {{IDC_UDS_FILEFORM, "FILEFORM", Text<&F::GetFileForm>},
           {IDC_UDS_NUMFORM, "NUMFORM", Text<&F::GetNumForm>},
           {IDC_UDS_DIMSYS, "DIMSYS", Text<&F::GetDimSys>},
           {IDC_UDS_NCHAN, "NCHAN", Int<&F::GetChannelIndex>},
           {IDC_UDS_FILEVER, "FILEVER", Text<&F::GetFileId>}}}}};
    return layout;
}

const SUdsPageLayout& UdsVehicle1Layout()
{
    // Ten fields in two columns make five lines, and the box ends at y = 91 of 111, which leaves
    // room for one more line. The wider labels, 60 units, cut each edit box to 63.
    static const SUdsPageLayout layout{
        IDD_UDS_VEHICLE1,
        "Vehicle1",
        {285, 111},
        2,
        60,
        {{"Vehicle 1",
          {{IDC_UDS_VEHNO1, "Vehicle Number", Int<&F::GetVehicleNumber1>},
           {IDC_UDS_VEHDESC1, "Description", Text<&F::GetVehicleDescription1>},
           {IDC_UDS_YEAR1, "Year", Int<&F::GetYear1>},
           {IDC_UDS_MAKE1, "Make", Text<&F::GetMake1>},
           {IDC_UDS_MODEL1, "Model", Text<&F::GetModel1>},
           {IDC_UDS_BODY1, "Body Type", Text<&F::GetBodyType1>},
           {IDC_UDS_VEHWGT1, "Vehicle Weight", Real<&F::GetVehicleWeight1>},
           {IDC_UDS_ENGINE1, "Engine Type", Text<&F::GetEngineType1>},
           {IDC_UDS_COMPTYPE1, "Component Type", Text<&F::GetComponentType1>},
           {IDC_UDS_VEHSPD1, "VEHSPD", Real<&F::GetVehicleSpeed1>}}}}};
    return layout;
}

// Repeats the table of vehicle 1 with the ids and getters of vehicle 2. The two are separate, so a
// field added to one has to be added to the other by hand.
const SUdsPageLayout& UdsVehicle2Layout()
{
    static const SUdsPageLayout layout{
        IDD_UDS_VEHICLE2,
        "Vehicle2",
        {285, 111},
        2,
        60,
        {{"Vehicle 2 ",
          {{IDC_UDS_VEHNO2, "Vehicle Number", Int<&F::GetVehicleNumber2>},
           {IDC_UDS_VEHDESC2, "Description", Text<&F::GetVehicleDescription2>},
           {IDC_UDS_YEAR2, "Year", Int<&F::GetYear2>},
           {IDC_UDS_MAKE2, "Make", Text<&F::GetMake2>},
           {IDC_UDS_MODEL2, "Model", Text<&F::GetModel2>},
           {IDC_UDS_BODY2, "Body Type", Text<&F::GetBodyType2>},
           {IDC_UDS_VEHWGT2, "Vehicle Weight", Real<&F::GetVehicleWeight2>},
           {IDC_UDS_ENGINE2, "Engine Type", Text<&F::GetEngineType2>},
           {IDC_UDS_COMPTYPE2, "Component Type", Text<&F::GetComponentType2>},
           {IDC_UDS_VEHSPD2, "VEHSPD", Real<&F::GetVehicleSpeed2>}}}}};
    return layout;
}

const SUdsPageLayout& UdsOccupant1Layout()
{
    // Seven fields fill three lines and half of a fourth, so an eighth would go beside the second
    // restraint without making the box taller.
    static const SUdsPageLayout layout{
        IDD_UDS_OCCUPANT1,
        "Occupant 1",
        {250, 103},
        2,
        55,
        {{"Occupant 1 Information",
          {{IDC_UDS_OCCTYP1, "Type", Text<&F::GetOccupantType1>},
           {IDC_UDS_OCCAGE1, "Age", Int<&F::GetOccupantAge1>},
           {IDC_UDS_OCCSEX1, "Sex", Text<&F::GetOccupantSex1>},
           {IDC_UDS_OCCWGT1, "Weight", Real<&F::GetOccupantWeight1>},
           {IDC_UDS_OCCSIZ1, "Size", Text<&F::GetOccupantSize1>},
           {IDC_UDS_RESTR1_1, "1st Restraint", Text<&F::GetFirstRestraint1>},
           {IDC_UDS_RESTR2_1, "2nd Restraint", Text<&F::GetSecondRestraint1>}}}}};
    return layout;
}

// Matches the occupant 1 table field by field; the id and the getter in a row must both end in 2,
// or the page would mix the two occupants.
const SUdsPageLayout& UdsOccupant2Layout()
{
    static const SUdsPageLayout layout{
        IDD_UDS_OCCUPANT2,
        "Occupant 2",
        {250, 103},
        2,
        55,
        {{"Occupant 2 Information",
          {{IDC_UDS_OCCTYP2, "Type", Text<&F::GetOccupantType2>},
           {IDC_UDS_OCCAGE2, "Age", Int<&F::GetOccupantAge2>},
           {IDC_UDS_OCCSEX2, "Sex", Text<&F::GetOccupantSex2>},
           {IDC_UDS_OCCWGT2, "Weight", Real<&F::GetOccupantWeight2>},
           {IDC_UDS_OCCSIZ2, "Size", Text<&F::GetOccupantSize2>},
           {IDC_UDS_RESTR1_2, "1st Restraint", Text<&F::GetFirstRestraint2>},
           {IDC_UDS_RESTR2_2, "2nd Restraint", Text<&F::GetSecondRestraint2>}}}}};
    return layout;
}

const SUdsPageLayout& UdsOccupantInjuryLayout()
{
    // CLIP3M is read through D, the rest through F. Both kinds of getter can stand in one table
    // because each is applied to the same channel object.
    static const SUdsPageLayout layout{IDD_UDS_OCCUPANT_INJURY,
                                       "Occupant Injury",
                                       {215, 93},
                                       2,
                                       30,
                                       {{"Injury Imformation",
                                         {{IDC_UDS_HIC, "HIC", Real<&F::GetHIC>},
                                          {IDC_UDS_HICT1, "T1", Real<&F::GetHICT1>},
                                          {IDC_UDS_HICT2, "T2", Real<&F::GetHICT2>},
                                          {IDC_UDS_HICDTUP, "HICDTUP ", Real<&F::GetHICDTUP>},
                                          {IDC_UDS_CSI, "CSI", Real<&F::GetCSI>},
                                          {IDC_UDS_AIS, "AIS", Text<&F::GetAIS>},
                                          {IDC_UDS_CLIP3M, "CLIP3M ", Real<&D::GetCLIP3M>}}}}};
    return layout;
}

const SUdsPageLayout& UdsCurveDataLayout()
{
    // Fifteen fields take eight lines and the box ends at y = 133 of 138. A sixteenth still fits
    // beside DEL; a seventeenth would need a taller page.
    static const SUdsPageLayout layout{IDD_UDS_CURVE_DATA,
                                       "Curve",
                                       {268, 138},
                                       2,
                                       40,
                                       {{"Curve Data",
                                         {{IDC_UDS_SCLFAC, "SCLFAC", Real<&F::GetScaleFactor>},
                                          {IDC_UDS_ICHAN, "ICHAN", Int<&F::GetChannelIndex>},
                                          {IDC_UDS_FCOR, "FCOR", Real<&F::GetFCOR>},
                                          {IDC_UDS_FSTP, "FSTP", Real<&F::GetFSTP>},
                                          {IDC_UDS_YTYPE, "YTYPE", Text<&F::GetYType>},
                                          {IDC_UDS_XTYPE, "XTYPE", Text<&F::GetXType>},
                                          {IDC_UDS_YUNITS, "YUNITS", Text<&F::GetYUnits>},
                                          {IDC_UDS_XUNITS, "XUNITS", Text<&F::GetXUnits>},
                                          {IDC_UDS_INIVEL, "INIVEL", Real<&F::GetInitialVelocity>},
                                          {IDC_UDS_FCUT, "FCUT", Real<&F::GetFCUT>},
                                          {IDC_UDS_T0, "T0", Real<&D::GetStartTime>},
                                          {IDC_UDS_CHANFORM, "CHANFORM", Text<&F::GetChannelForm>},
                                          {IDC_UDS_NLP, "NLP", Int<&F::GetNLP>},
                                          {IDC_UDS_NFP, "NFP", Int<&F::GetNFP>},
                                          {IDC_UDS_DEL, "DEL", Real<&F::GetDEL>}}}}};
    return layout;
}

const SUdsPageLayout& UdsSensorInfoLayout()
{
    // Twelve fields fill six lines exactly, so the next one would open a seventh; the box would
    // then end at y = 119, still within the 125 of the page.
    static const SUdsPageLayout layout{IDD_UDS_SENSOR_INFO,
                                       "Sensor Info",
                                       {280, 125},
                                       2,
                                       34,
                                       {{"Sensor",
                                         {{IDC_UDS_CURNO, "CURNO", Int<&F::GetCurveNumber>},
                                          {IDC_UDS_STATUS, "STATUS", Text<&D::GetStatusText>},
                                          {IDC_UDS_AXIS, "AXIS", Text<&F::GetAxis>},
                                          {IDC_UDS_PREFIL, "PREFIL", Real<&F::GetPrefilter>},
                                          {IDC_UDS_SENLOC, "SENLOC", Text<&F::GetSensorLocation>},
                                          {IDC_UDS_CURTYP, "CURTYP", Text<&F::GetCurveType>},
                                          {IDC_UDS_SENATT, "SENATT", Text<&F::GetSensorAttachment>},
                                          {IDC_UDS_DESC, "DESC", Text<&F::GetDescription>},
                                          {IDC_UDS_SENNUM, "SENNUM", Int<&F::GetSensorNumber>},
                                          {IDC_UDS_CURNAM, "CURNAM", Text<&F::GetCurveName>},
                                          {IDC_UDS_BANDNO, "BANDNO ", Int<&F::GetBandNumber>},
                                          {IDC_UDS_GAGNO, "GAGNO ", Int<&F::GetGageNumber>}}}}};
    return layout;
}

const SUdsPageLayout& UdsCurveUserLayout()
{
    // The one page with three columns: each is (347 - 8) / 3 = 113 wide, and the short labels of
    // 20 units leave 85 for the edit box. RD and ID values run on across the lines, so ID1 stands
    // beside RD4 and RD5.
    static const SUdsPageLayout layout{IDD_UDS_CURVE_USER,
                                       "Curve-User",
                                       {361, 127},
                                       3,
                                       20,
                                       {{"User",
                                         {{IDC_UDS_RD1, "RD1", Real<&F::GetRD1>},
                                          {IDC_UDS_RD2, "RD2", Real<&F::GetRD2>},
                                          {IDC_UDS_RD3, "RD3", Real<&F::GetRD3>},
                                          {IDC_UDS_RD4, "RD4", Real<&F::GetRD4>},
                                          {IDC_UDS_RD5, "RD5", Real<&F::GetRD5>},
                                          {IDC_UDS_ID1, "ID1", Int<&F::GetID1>},
                                          {IDC_UDS_ID2, "ID2", Int<&F::GetID2>},
                                          {IDC_UDS_ID3, "ID3", Int<&F::GetID3>},
                                          {IDC_UDS_ID4, "ID4", Int<&F::GetID4>},
                                          {IDC_UDS_ID5, "ID5", Int<&F::GetID5>},
                                          {IDC_UDS_CD1, "CD1", Text<&F::GetCD1>},
                                          {IDC_UDS_CD2, "CD2", Text<&F::GetCD2>, Place::Below}}}}};
    return layout;
}

namespace {

// Leaves the control list empty, since everything a container page shows is on its child pages.
DialogTemplate ContainerTemplate(int id, const char* caption, int width, int height)
{
    return {id, caption, {}, DialogSize{width, height}, {}};
}

} // namespace

CUDSVehDialog::CUDSVehDialog() : CChildPropertyPage(ContainerTemplate(IDD_UDS_VEHICLE, "Vehicle", 260, 167)) {}

// The child pages are passed in because CUDSDialog owns them, not this container. Both get the
// same channel, and the layout of each picks the values of its own vehicle.
void CUDSVehDialog::FillFromSignal(std::shared_ptr<yq::CNSignal> signal, CUdsVeh1Dialog& vehicle1,
                                   CUdsVeh2Dialog& vehicle2)
{
    vehicle1.FillFromSignal(signal);
    vehicle2.FillFromSignal(signal);
}

CUDSOCCDialog::CUDSOCCDialog() : CChildPropertyPage(ContainerTemplate(IDD_UDS_OCCUPANT, "Occupant", 241, 157)) {}

// A null channel is passed on as it is, and each of the three pages then clears its own fields.
void CUDSOCCDialog::FillFromSignal(std::shared_ptr<yq::CNSignal> signal, CUdsOcc1Dialog& occupant1,
                                   CUdsOcc2Dialog& occupant2, CUdsOccupantInjuryDialog& injury)
{
    occupant1.FillFromSignal(signal);
    occupant2.FillFromSignal(signal);
    injury.FillFromSignal(signal);
}

CUDSCurveDialog::CUDSCurveDialog()
    : CChildPropertyPage(ContainerTemplate(IDD_UDS_CURVE, "Instrumentation", 370, 183))
{
}

// All three pages have to be refilled together, or switching tabs after a step would show values
// from two different channels.
void CUDSCurveDialog::FillFromSignal(std::shared_ptr<yq::CNSignal> signal, CUdsCurveDataDialog& curve,
                                     CUdsSensorInfoDialog& sensor, CUdsCurveUserDialog& user)
{
    curve.FillFromSignal(signal);
    sensor.FillFromSignal(signal);
    user.FillFromSignal(signal);
}

} // namespace yqres
