// Curve headers from test records: the common frame, the curve fields and the fields of each database.
#include "yq/agents/CurveHeader.h"

#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/UDSFields.h"

#include "platform/base/NumberText.h"

#include <exception>
#include <memory>
#include <string>

namespace yq {

namespace {

// The first text, or the second when the first is empty: a description
// column, or its code when the description was not filled in.
const std::string& Either(const std::string& first, const std::string& second)
{
    // The result refers to one of the two arguments and is not a copy. If a getter returns a
    // temporary, the text has to be used or copied within the same statement.
    return first.empty() ? second : first;
}

// The finder's record, or an empty pointer when it throws: the fill goes on
// with empty texts and zeros for a part the test does not have.
template <class Find>
auto Absorbed(Find find) -> decltype(find())
{
    // Only a lookup whose absence is acceptable belongs in here. Exceptions not derived from
    // std::exception still pass through.
    try {
        return find();
    } catch (const std::exception&) {
        // The empty braces value-initialise whatever the finder returns, so a smart pointer comes
        // back null and the caller's if skips the part.
        return {};
    }
}

void FillFrame(CUDSFields& h, const char* testSource)
{
    h.SetFileId("UDS-1992");
    h.SetFileVersion(1);
    h.SetDimSys("MET");
    h.SetTestSource(testSource);
}

// The test fields that every database fills the same way.
template <class A>
void FillTestNumber(const A& test, CUDSFields& h)
{
    h.SetTestNumber(test.GetTestNumber());
    h.SetTestName(test.GetTestNumberPadded());
    h.SetTitle(test.GetTITLE());
}

// Selects the differences inside FillCurveFields: Vehicle turns on the fallbacks, Component leaves
// out the initial velocity.
enum class EDatabase { Biomechanics, Component, Vehicle };

// The curve fields from the channel's instrumentation record. The vehicle
// database falls back on the code columns where a description is empty and
// makes up a missing XTYPE from the X units.
template <class Record>
void FillCurveFields(const Record& r, EDatabase db, CUDSFields& h)
{
    // The database is tested at run time, so both arms of each choice below are compiled for every
    // record type. A record class therefore needs the code getters and GetINIVEL even if its
    // database never uses them.
    const bool vehicle = db == EDatabase::Vehicle;
    // A DELT of exactly zero means there is no constant step, so the curve needs its own X values.
    // For example, DELT 100 gives "Y" and a step of 0.0001 s further down, while DELT 0 gives
    // "X-Y" and a step of 0.
    const std::string form = r.GetDELT() == 0.0 ? "X-Y" : "Y";
    h.SetFileForm(form);
    h.SetChannelForm(form);
    h.SetReserved4("CURVE HDR");
    h.SetChannelIndex(1);
    h.SetCurveNumber(r.GetCURNO());
    h.SetCurveName(r.GetCurveNumberPadded());
    h.SetSensorAttachment(Either(r.GetSENATTD(), r.GetSENATT()));
    // Decided at compile time: for a record class without GetSENLOC the call is not compiled, and
    // the sensor location keeps the value it had in the header.
    if constexpr (requires { r.GetSENLOC(); })
        h.SetSensorLocation(r.GetSENLOC());
    h.SetAxis(r.GetAXIS());
    h.SetYType(r.GetYTYPE());
    h.SetYUnits(vehicle ? Either(r.GetYUNITSD(), r.GetYUNITS()) : r.GetYUNITSD());
    // With XTYPE empty, XUNITS "SEC" or XUNITSD "SECONDS" gives "TIME", and other units give an
    // empty type. A record that has an XTYPE keeps it, whatever its units are.
    if (vehicle && r.GetXTYPE().empty())
        h.SetXType(r.GetXUNITS() == "SEC" || r.GetXUNITSD() == "SECONDS" ? "TIME" : "");
    else
        h.SetXType(r.GetXTYPE());
    h.SetXUnits(vehicle ? Either(r.GetXUNITSD(), r.GetXUNITS()) : r.GetXUNITSD());
    h.SetStatus(vehicle ? Either(r.GetDASTATD(), r.GetDASTAT()) : r.GetDASTATD());
    // Decided from the record's own XTYPE, not the one made up above.
    if (r.GetXTYPE() == "TIME" && r.GetXUNITS() == "SEC")
        h.SetCurveType("TIME SERIES");
    h.SetDescription(r.GetINSCOM());
    h.SetNFP(r.GetNFP());
    h.SetNLP(r.GetNLP());
    // DELT is in microseconds.
    h.SetDEL(static_cast<float>(r.GetDELT() * 0.000001));
    // For a component curve the field is not zeroed but keeps the value the header came with.
    if (db != EDatabase::Component)
        h.SetInitialVelocity(static_cast<float>(r.GetINIVEL()));
    h.SetPrefilter(static_cast<float>(r.GetPREFIL()));
    h.SetScaleFactor(static_cast<float>(r.GetSCFCTR()));
}

// ---- biomechanics

bool IsBiological(const std::string& occupantType)
{
    // The codes are compared exactly, case included. Any other type, the empty one too, is treated
    // as a dummy by FillBioOccupant.
    return occupantType == "CD" || occupantType == "HU" || occupantType == "AN";
}

// The highest AIS value up to 6 over the injuries, the text of its last
// record; "O" or "9" while no such value was seen; "0" when nothing was chosen.
std::string InjuryCode(const CBioTest& test)
{
    // With the AIS texts "2", "5", "5", "9" the best value goes from 2 to 5, the second "5"
    // replaces the first, and "9" is passed over for being above 6, so the result is "5".
    int best = 0;
    bool taken = false;
    std::string chosen;
    for (const auto& injury : test.GetOccupantInjuries()) {
        if (!injury)
            continue;
        const std::string& ais = injury->GetAIS();
        const int value = platform::LeadingInt(ais);
        // The comparison must be >= and not >: best starts at 0, so an AIS of 0 would otherwise
        // never be taken, and among equal values the later record would not win.
        if (value <= 6 && value >= best) {
            best = value;
            taken = true;
            chosen = ais;
        } else if (!taken && (ais == "O" || ais == "9")) {
            // Reached only until a value up to 6 has been taken; after that these two texts can no
            // longer displace it.
            chosen = ais;
        }
    }
    // Without injuries, or if the chosen text is itself empty, the code is "0", so the field is
    // never left blank.
    return chosen.empty() ? "0" : chosen;
}

// The occupant 1 fields of a test without that occupant, but for its type and age.
void ClearOccupant1(CUDSFields& h)
{
    // Type and age are left to the callers: FillBioCurveHeader has already written the type, and
    // FillVehOccupant clears both itself before calling.
    h.SetOccupantSex1("");
    h.SetOccupantWeight1(0.0f);
    h.SetOccupantSize1("");
    h.SetHIC(0.0f);
    h.SetHICT1(0.0f);
    h.SetHICT2(0.0f);
    h.SetCLIP3M(0.0f);
    h.SetCSI(0.0f);
}

// The occupant type decides which of the test's two occupant records is read. The injury code is
// worked out only for a biological occupant, while size, HIC, CLIP3M and CSI come only from a
// dummy.
void FillBioOccupant(const CBioTest& test, const std::string& occupantType, CUDSFields& h)
{
    if (IsBiological(occupantType)) {
        const auto occupant = test.GetBiologicalOccupant();
        if (!occupant)
            return;
        h.SetOccupantAge1(occupant->GetOCCAGE());
        h.SetOccupantSex1(occupant->GetBOCCSEX());
        h.SetOccupantWeight1(static_cast<float>(occupant->GetOCCWT()));
        h.SetAIS(InjuryCode(test));
        return;
    }
    const auto dummy = test.GetDummyOccupant();
    if (!dummy) {
        ClearOccupant1(h);
        return;
    }
    h.SetOccupantSex1(dummy->GetDOCCSEX());
    h.SetOccupantWeight1(static_cast<float>(dummy->GetDCOMPWT()));
    h.SetOccupantSize1(dummy->GetDUMSIZ());
    h.SetHIC(static_cast<float>(dummy->GetHIC()));
    h.SetCLIP3M(static_cast<float>(dummy->GetCLIP3M()));
    h.SetCSI(static_cast<float>(dummy->GetCSI()));
}

// One restraint gives its code; two or more the descriptions of the first two.
void FillBioRestraints(const CBioTest& test, CUDSFields& h)
{
    // Null entries are dropped first, so the size below counts real restraints and the indexing
    // cannot meet a null pointer. A list of null, A, B gives the descriptions of A and B.
    CTestType::List<bio::CRestraint> restraints;
    for (const auto& restraint : test.GetRestraints())
        if (restraint)
            restraints.push_back(restraint);
    // Both texts are written in every case. Without restraints both are empty, and with one only
    // the second is, which keeps texts of an earlier curve from surviving in a reused header.
    std::string first, second;
    if (restraints.size() == 1) {
        first = restraints[0]->GetRSTTYP();
    } else if (restraints.size() >= 2) {
        first = restraints[0]->GetRSTTYPD();
        second = restraints[1]->GetRSTTYPD();
    }
    h.SetFirstRestraint1(first);
    h.SetSecondRestraint1(second);
}

// The band and gauge of a chest-band channel; 0 and 0 for any other channel.
void FillChestBand(const CBioTest& test, int curveNumber, CUDSFields& h)
{
    // The first gauge with this curve number wins. The zeros are written too when none matches, so
    // a reused header does not keep another channel's band.
    int band = 0, gauge = 0;
    for (const auto& g : test.GetChestBandGauges()) {
        if (g && g->GetCURNO() == curveNumber) {
            band = g->GetBANDNO();
            gauge = g->GetGAGENO();
            break;
        }
    }
    h.SetBandNumber(band);
    h.SetGageNumber(gauge);
}

// ---- vehicle

void FillVehicle1(const CVehicleTest& test, const veh::CInstrumentation& r, CUDSFields& h)
{
    // These defaults are what the header gets when nothing is found. All the fields are written
    // once at the end, whichever branch ran.
    int number = 0, year = 0;
    float weight = 0.0f, speed = 0.0f;
    std::string make, model, body, engine, cd2;
    // The choice between vehicle and barrier is made here, before the lookup. If the channel names
    // a vehicle and the test has some, but not that one, the fields stay empty and the barrier is
    // not tried.
    if (r.GetVEHNO() != 0 && !test.GetVehicles().empty()) {
        if (const auto v = Absorbed([&] { return test.GetVehicle(r.GetVEHNO()); })) {
            number = v->GetVEHNO();
            make = Either(v->GetMAKED(), v->GetMAKE());
            model = Either(v->GetMODELD(), v->GetMODEL());
            year = v->GetYEAR();
            body = Either(v->GetBODYD(), v->GetBODY());
            engine = Either(v->GetENGINED(), v->GetENGINE());
            weight = static_cast<float>(v->GetVEHTWT());
            speed = static_cast<float>(v->GetVEHSPD());
            cd2 = v->GetMODDSC();
        }
    } else if (const auto barrier = test.GetBarrier()) {
        // A barrier has no number of its own here, so the channel's VEHNO is passed on. Year,
        // body, engine, weight and speed keep their empty defaults.
        number = r.GetVEHNO();
        make = Either(barrier->GetBARRIGD(), barrier->GetBARRIG());
        model = Either(barrier->GetBARSHPD(), barrier->GetBARSHP());
        cd2 = barrier->GetBARCOM();
    }
    h.SetVehicleNumber1(number);
    h.SetMake1(make);
    h.SetModel1(model);
    h.SetYear1(year);
    h.SetBodyType1(body);
    h.SetEngineType1(engine);
    h.SetVehicleWeight1(weight);
    h.SetVehicleSpeed1(speed);
    h.SetCD2(cd2);
}

void FillVehOccupant(const CVehicleTest& test, const veh::CInstrumentation& r, CUDSFields& h)
{
    std::shared_ptr<veh::COccupant> occupant;
    const std::string& location = r.GetSENLOC();
    // An occupant is found by vehicle number and sensor location together. The two excluded
    // location codes skip the lookup and end in the cleared fields below.
    if (location != "NA" && location != "OT" && !test.GetOccupants().empty())
        occupant = Absorbed([&] { return test.GetOccupant(r.GetVEHNO(), location); });
    if (!occupant) {
        h.SetOccupantType1("");
        h.SetOccupantAge1(0);
        ClearOccupant1(h);
        return;
    }
    h.SetOccupantType1(occupant->GetOCCTYP());
    h.SetOccupantAge1(occupant->GetOCCAGE());
    h.SetOccupantSex1(occupant->GetOCCSEX());
    h.SetOccupantWeight1(static_cast<float>(occupant->GetOCCWT()));
    h.SetOccupantSize1(occupant->GetDUMSIZ());
    h.SetHIC(static_cast<float>(occupant->GetHIC()));
    h.SetHICT1(static_cast<float>(occupant->GetT1()));
    h.SetHICT2(static_cast<float>(occupant->GetT2()));
    h.SetCLIP3M(static_cast<float>(occupant->GetCLIP3M()));
    h.SetCSI(static_cast<float>(occupant->GetCSI()));
}

// Restraint 1 and 2 of the channel's occupant: description, else code, else empty.
void FillVehRestraints(const CVehicleTest& test, const veh::CInstrumentation& r, CUDSFields& h)
{
    // Returns a text by value, so nothing refers to the restraint record after its pointer is
    // gone. An empty list is answered without a lookup, and a failed lookup gives the empty text
    // through Absorbed.
    const auto restraintType = [&](int restraintNumber) -> std::string {
        if (test.GetRestraints().empty())
            return {};
        const auto restraint =
            Absorbed([&] { return test.GetRestraint(r.GetVEHNO(), r.GetSENLOC(), restraintNumber); });
        return restraint ? Either(restraint->GetRSTTYPD(), restraint->GetRSTTYP()) : std::string();
    };
    h.SetFirstRestraint1(restraintType(1));
    h.SetSecondRestraint1(restraintType(2));
}

} // namespace

void FillBioCurveHeader(const CBioTest& test, int curveNumber, CUDSFields& header)
{
    // All the filling is done on a copy that is assigned back in the last step. Anything thrown in
    // between leaves the caller's header as it was, so new fields must be set on h and not on
    // header.
    CUDSFields h = header;
    FillFrame(h, "BIOMECHANICS DB");
    FillTestNumber(test, h);
    h.SetTestPerformer(test.GetTSTPRFD());
    h.SetTestReference(test.GetTSTREF());
    h.SetTestConfiguration(test.GetTSTCFN());
    h.SetImpactAngle(test.GetIMPANG());
    h.SetClosingSpeed(static_cast<float>(test.GetCLSSPD()));
    const std::string occupantType = test.GetOCCTYP();
    h.SetOccupantType1(occupantType);

    // This lookup stands outside Absorbed on purpose of the contract: its exception has to reach
    // the caller, because a curve without its record cannot be described.
    FillCurveFields(*test.GetInstrumentation(curveNumber), EDatabase::Biomechanics, h);

    FillBioOccupant(test, occupantType, h);
    FillBioRestraints(test, h);
    FillChestBand(test, curveNumber, h);
    header = h;
}

void FillComCurveHeader(const CComTest& test, int curveNumber, CUDSFields& header)
{
    CUDSFields h = header;
    FillFrame(h, "COMPONENT DB");
    FillTestNumber(test, h);
    h.SetTestPerformer(test.GetTSTPRFD());
    h.SetTestReference(test.GetTSTREF());

    const auto record = test.GetInstrumentation(curveNumber);
    FillCurveFields(*record, EDatabase::Component, h);

    // The three numbers form nested keys: the vehicle is found by the first, the component by the
    // first two, the configuration by all three.
    const int vehno = record->GetVEHNO(), cmpno = record->GetCMPNO(), cnfno = record->GetCNFNO();
    std::string make, model, body;
    int year = 0;
    // Each part is looked up on its own, so a missing vehicle does not keep the component or
    // configuration from being filled. Only the description columns are used here, without a
    // fallback on the codes.
    if (const auto vehicle = Absorbed([&] { return test.GetVehicle(vehno); })) {
        make = vehicle->GetMAKED();
        model = vehicle->GetMODELD();
        year = vehicle->GetYEAR();
        body = vehicle->GetBODYD();
    }
    h.SetMake1(make);
    h.SetModel1(model);
    h.SetYear1(year);
    h.SetBodyType1(body);

    int number = 0;
    float weight = 0.0f;
    std::string type, description, occupantType, size;
    if (const auto component = Absorbed([&] { return test.GetComponent(vehno, cmpno); })) {
        number = component->GetCMPNO();
        type = component->GetCMPTYP();
        description = component->GetCMPTYPD();
        weight = static_cast<float>(component->GetCMPWGT());
        occupantType = component->GetOCCTYP();
        size = component->GetDUMSIZ();
    }
    // For this database the vehicle 1 number, description and weight hold those of the component,
    // not of the vehicle found above.
    h.SetVehicleNumber1(number);
    h.SetComponentType1(type);
    h.SetVehicleDescription1(description);
    h.SetVehicleWeight1(weight);
    h.SetOccupantType1(occupantType);
    h.SetOccupantSize1(size);

    // Configuration, angle and speed come from the configuration record, where the other two
    // databases take them from the test record.
    std::string configuration;
    int angle = 0;
    float speed = 0.0f;
    if (const auto c = Absorbed([&] { return test.GetConfiguration(vehno, cmpno, cnfno); })) {
        configuration = c->GetCONFIG();
        angle = c->GetCNTANG();
        speed = static_cast<float>(c->GetCMPSPD());
    }
    h.SetTestConfiguration(configuration);
    h.SetImpactAngle(angle);
    h.SetClosingSpeed(speed);

    // No restraints are read for a component test, so both texts are emptied to remove what the
    // header may have held.
    h.SetFirstRestraint1("");
    h.SetSecondRestraint1("");
    header = h;
}

void FillVehCurveHeader(const CVehicleTest& test, int curveNumber, CUDSFields& header)
{
    CUDSFields h = header;
    FillFrame(h, "VEHICLE DB");
    FillTestNumber(test, h);
    h.SetTestPerformer(Either(test.GetTSTPRFD(), test.GetTSTPRF()));
    h.SetTestReference(test.GetTSTREF());
    h.SetTestConfiguration(test.GetTSTCFN());
    h.SetImpactAngle(test.GetIMPANG());
    h.SetClosingSpeed(static_cast<float>(test.GetCLSSPD()));

    // The record is kept because its VEHNO and SENLOC are also the keys by which the three vehicle
    // helpers find their parts.
    const auto record = test.GetInstrumentation(curveNumber);
    FillCurveFields(*record, EDatabase::Vehicle, h);

    FillVehicle1(test, *record, h);
    FillVehOccupant(test, *record, h);
    FillVehRestraints(test, *record, h);
    // The only write to the caller's header, reached once nothing above has thrown.
    header = h;
}

} // namespace yq
