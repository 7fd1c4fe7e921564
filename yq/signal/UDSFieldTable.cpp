// The accessors of every stored UDS-1992 header field, in file order.
#include "yq/signal/UDSFieldTable.h"

namespace yq::uds {

namespace {

using F = EUDSField;
using EKind = SFieldBinding::EKind;

// The parameter types make the compiler check each table row: a getter returning int or a setter
// taking float cannot be passed here. They do not check that the accessors belong to the field, so
// pairing F::Make1 with GetMake2 would still compile.
constexpr SFieldBinding Text(F field, const std::string& (CUDSFields::*get)() const,
                             void (CUDSFields::*set)(const std::string&))
{
    // The values fill SFieldBinding by position, so this line depends on the order of its members.
    // The four accessors left out keep their null initialisers, and code using a binding has to
    // look at kind before it calls one.
    return {field, EKind::Text, get, set};
}

// Serves the fields held as int; the layout gives each of them four bytes. GetEngineType1 returns
// a text that is also four bytes long, so the choice of helper follows the accessor's type and not
// the stored length.
constexpr SFieldBinding Int(F field, int (CUDSFields::*get)() const, void (CUDSFields::*set)(int))
{
    // The two nulls stand in the places of getText and setText, so that get and set land in getInt
    // and setInt. The real pair stays null.
    return {field, EKind::Int, nullptr, nullptr, get, set};
}

// Takes float accessors, the type CUDSFields keeps its reals in; an accessor changed to double
// would no longer match and the table would stop compiling.
constexpr SFieldBinding Real(F field, float (CUDSFields::*get)() const, void (CUDSFields::*set)(float))
{
    // Four nulls skip the text and int pairs before the real pair. A new accessor pair put ahead
    // of getReal in SFieldBinding would need another two nulls here.
    return {field, EKind::Real, nullptr, nullptr, nullptr, nullptr, get, set};
}

// Entry i describes the field whose EUDSField value is i. ForEachField walks the array from the
// front, so within one record it visits the fields at rising byte positions. A new stored field
// needs an enumerator, a length, a raised record count, accessors in CUDSFields and a row here at
// the same place. One row too many does not compile; a missing row leaves a zeroed entry at the
// end, whose field reads as FileId, and InFieldOrder rejects it.
constexpr std::array<SFieldBinding, CUDS1992::kFieldCount> kBindings{{
    Text(F::FileId, &CUDSFields::GetFileId, &CUDSFields::SetFileId),
    Int(F::FileVersion, &CUDSFields::GetFileVersion, &CUDSFields::SetFileVersion),
    Text(F::FileForm, &CUDSFields::GetFileForm, &CUDSFields::SetFileForm),
    Text(F::NumForm, &CUDSFields::GetNumForm, &CUDSFields::SetNumForm),
    Text(F::DimSys, &CUDSFields::GetDimSys, &CUDSFields::SetDimSys),
    Text(F::TestSource, &CUDSFields::GetTestSource, &CUDSFields::SetTestSource),
    Int(F::TestNumber, &CUDSFields::GetTestNumber, &CUDSFields::SetTestNumber),
    Text(F::TestName, &CUDSFields::GetTestName, &CUDSFields::SetTestName),
    Text(F::Title, &CUDSFields::GetTitle, &CUDSFields::SetTitle),
    Text(F::TestPerformer, &CUDSFields::GetTestPerformer, &CUDSFields::SetTestPerformer),
    Text(F::TestReference, &CUDSFields::GetTestReference, &CUDSFields::SetTestReference),
    Text(F::TestConfiguration, &CUDSFields::GetTestConfiguration, &CUDSFields::SetTestConfiguration),
    Int(F::ImpactAngle, &CUDSFields::GetImpactAngle, &CUDSFields::SetImpactAngle),
    Real(F::ClosingSpeed, &CUDSFields::GetClosingSpeed, &CUDSFields::SetClosingSpeed),
    Int(F::VehicleNumber1, &CUDSFields::GetVehicleNumber1, &CUDSFields::SetVehicleNumber1),
    Text(F::ComponentType1, &CUDSFields::GetComponentType1, &CUDSFields::SetComponentType1),
    Text(F::VehicleDescription1, &CUDSFields::GetVehicleDescription1, &CUDSFields::SetVehicleDescription1),
    Text(F::Make1, &CUDSFields::GetMake1, &CUDSFields::SetMake1),
    Text(F::Model1, &CUDSFields::GetModel1, &CUDSFields::SetModel1),
    Int(F::Year1, &CUDSFields::GetYear1, &CUDSFields::SetYear1),
    Text(F::BodyType1, &CUDSFields::GetBodyType1, &CUDSFields::SetBodyType1),
    Text(F::EngineType1, &CUDSFields::GetEngineType1, &CUDSFields::SetEngineType1),
    Real(F::VehicleWeight1, &CUDSFields::GetVehicleWeight1, &CUDSFields::SetVehicleWeight1),
    Real(F::VehicleSpeed1, &CUDSFields::GetVehicleSpeed1, &CUDSFields::SetVehicleSpeed1),
    Text(F::OccupantType1, &CUDSFields::GetOccupantType1, &CUDSFields::SetOccupantType1),
    Int(F::OccupantAge1, &CUDSFields::GetOccupantAge1, &CUDSFields::SetOccupantAge1),
    Text(F::OccupantSex1, &CUDSFields::GetOccupantSex1, &CUDSFields::SetOccupantSex1),
    Real(F::OccupantWeight1, &CUDSFields::GetOccupantWeight1, &CUDSFields::SetOccupantWeight1),
    Text(F::OccupantSize1, &CUDSFields::GetOccupantSize1, &CUDSFields::SetOccupantSize1),
    Text(F::FirstRestraint1, &CUDSFields::GetFirstRestraint1, &CUDSFields::SetFirstRestraint1),
    Text(F::SecondRestraint1, &CUDSFields::GetSecondRestraint1, &CUDSFields::SetSecondRestraint1),
    Real(F::HIC, &CUDSFields::GetHIC, &CUDSFields::SetHIC),
    Real(F::HICT1, &CUDSFields::GetHICT1, &CUDSFields::SetHICT1),
    Real(F::HICT2, &CUDSFields::GetHICT2, &CUDSFields::SetHICT2),
    Real(F::HICDTUP, &CUDSFields::GetHICDTUP, &CUDSFields::SetHICDTUP),
    Real(F::CLIP3M, &CUDSFields::GetCLIP3M, &CUDSFields::SetCLIP3M),
    Real(F::CSI, &CUDSFields::GetCSI, &CUDSFields::SetCSI),
    Text(F::AIS, &CUDSFields::GetAIS, &CUDSFields::SetAIS),
    Int(F::VehicleNumber2, &CUDSFields::GetVehicleNumber2, &CUDSFields::SetVehicleNumber2),
    Text(F::ComponentType2, &CUDSFields::GetComponentType2, &CUDSFields::SetComponentType2),
    Text(F::VehicleDescription2, &CUDSFields::GetVehicleDescription2, &CUDSFields::SetVehicleDescription2),
    Text(F::Make2, &CUDSFields::GetMake2, &CUDSFields::SetMake2),
    Text(F::Model2, &CUDSFields::GetModel2, &CUDSFields::SetModel2),
    Int(F::Year2, &CUDSFields::GetYear2, &CUDSFields::SetYear2),
    Text(F::BodyType2, &CUDSFields::GetBodyType2, &CUDSFields::SetBodyType2),
    Text(F::EngineType2, &CUDSFields::GetEngineType2, &CUDSFields::SetEngineType2),
    Real(F::VehicleWeight2, &CUDSFields::GetVehicleWeight2, &CUDSFields::SetVehicleWeight2),
    Real(F::VehicleSpeed2, &CUDSFields::GetVehicleSpeed2, &CUDSFields::SetVehicleSpeed2),
    Text(F::OccupantType2, &CUDSFields::GetOccupantType2, &CUDSFields::SetOccupantType2),
    Int(F::OccupantAge2, &CUDSFields::GetOccupantAge2, &CUDSFields::SetOccupantAge2),
    Text(F::OccupantSex2, &CUDSFields::GetOccupantSex2, &CUDSFields::SetOccupantSex2),
    Real(F::OccupantWeight2, &CUDSFields::GetOccupantWeight2, &CUDSFields::SetOccupantWeight2),
    Text(F::OccupantSize2, &CUDSFields::GetOccupantSize2, &CUDSFields::SetOccupantSize2),
    Text(F::FirstRestraint2, &CUDSFields::GetFirstRestraint2, &CUDSFields::SetFirstRestraint2),
    Text(F::SecondRestraint2, &CUDSFields::GetSecondRestraint2, &CUDSFields::SetSecondRestraint2),
    Int(F::ChannelIndex, &CUDSFields::GetChannelIndex, &CUDSFields::SetChannelIndex),
    Text(F::ChannelForm, &CUDSFields::GetChannelForm, &CUDSFields::SetChannelForm),
    Int(F::CurveNumber, &CUDSFields::GetCurveNumber, &CUDSFields::SetCurveNumber),
    Text(F::CurveName, &CUDSFields::GetCurveName, &CUDSFields::SetCurveName),
    Text(F::SensorAttachment, &CUDSFields::GetSensorAttachment, &CUDSFields::SetSensorAttachment),
    Text(F::SensorLocation, &CUDSFields::GetSensorLocation, &CUDSFields::SetSensorLocation),
    Int(F::SensorNumber, &CUDSFields::GetSensorNumber, &CUDSFields::SetSensorNumber),
    Int(F::BandNumber, &CUDSFields::GetBandNumber, &CUDSFields::SetBandNumber),
    Int(F::GageNumber, &CUDSFields::GetGageNumber, &CUDSFields::SetGageNumber),
    Text(F::Axis, &CUDSFields::GetAxis, &CUDSFields::SetAxis),
    Text(F::YType, &CUDSFields::GetYType, &CUDSFields::SetYType),
    Text(F::YUnits, &CUDSFields::GetYUnits, &CUDSFields::SetYUnits),
    Text(F::XType, &CUDSFields::GetXType, &CUDSFields::SetXType),
    Text(F::XUnits, &CUDSFields::GetXUnits, &CUDSFields::SetXUnits),
    Text(F::Status, &CUDSFields::GetStatus, &CUDSFields::SetStatus),
    Text(F::CurveType, &CUDSFields::GetCurveType, &CUDSFields::SetCurveType),
    Text(F::Description, &CUDSFields::GetDescription, &CUDSFields::SetDescription),
    Int(F::NFP, &CUDSFields::GetNFP, &CUDSFields::SetNFP),
    Int(F::NLP, &CUDSFields::GetNLP, &CUDSFields::SetNLP),
    Real(F::DEL, &CUDSFields::GetDEL, &CUDSFields::SetDEL),
    Real(F::InitialVelocity, &CUDSFields::GetInitialVelocity, &CUDSFields::SetInitialVelocity),
    Real(F::Prefilter, &CUDSFields::GetPrefilter, &CUDSFields::SetPrefilter),
    Real(F::FCUT, &CUDSFields::GetFCUT, &CUDSFields::SetFCUT),
    Real(F::FCOR, &CUDSFields::GetFCOR, &CUDSFields::SetFCOR),
    Real(F::FSTP, &CUDSFields::GetFSTP, &CUDSFields::SetFSTP),
    Real(F::ScaleFactor, &CUDSFields::GetScaleFactor, &CUDSFields::SetScaleFactor),
    Int(F::ID1, &CUDSFields::GetID1, &CUDSFields::SetID1),
    Int(F::ID2, &CUDSFields::GetID2, &CUDSFields::SetID2),
    Int(F::ID3, &CUDSFields::GetID3, &CUDSFields::SetID3),
    Int(F::ID4, &CUDSFields::GetID4, &CUDSFields::SetID4),
    Int(F::ID5, &CUDSFields::GetID5, &CUDSFields::SetID5),
    Real(F::RD1, &CUDSFields::GetRD1, &CUDSFields::SetRD1),
    Real(F::RD2, &CUDSFields::GetRD2, &CUDSFields::SetRD2),
    Real(F::RD3, &CUDSFields::GetRD3, &CUDSFields::SetRD3),
    Real(F::RD4, &CUDSFields::GetRD4, &CUDSFields::SetRD4),
    Real(F::RD5, &CUDSFields::GetRD5, &CUDSFields::SetRD5),
    Text(F::CD1, &CUDSFields::GetCD1, &CUDSFields::SetCD1),
    Text(F::CD2, &CUDSFields::GetCD2, &CUDSFields::SetCD2),
}};

// Runs only inside the static_assert below, so the check costs nothing at run time. It has to be
// constexpr, as does kBindings, for the compiler to evaluate it.
constexpr bool InFieldOrder()
{
    // Compares each row's field with its index. If the rows of Model1 (18) and Year1 (19) were
    // swapped, the pass with i = 18 would find 19 and return false.
    for (int i = 0; i < CUDS1992::kFieldCount; ++i)
        if (static_cast<int>(kBindings[i].field) != i)
            return false;
    // Getting here means that every enumerator below Count has exactly one row, since each of the
    // slots holds its own index. The kinds and accessors of the rows are not compared with
    // anything.
    return true;
}
// Stops the build when a row is misplaced, missing or doubled. Without it, a lookup by
// static_cast<int>(field) could silently reach the accessors of another field.
static_assert(InFieldOrder(), "the bindings follow EUDSField");

} // namespace

// Gives other files access to the table, which is local to this one; the ForEachField template in
// the header reads it through this call. The array is a compile-time constant with static storage,
// so the reference stays valid for the whole run and may be used even while other globals are
// being initialised.
const std::array<SFieldBinding, CUDS1992::kFieldCount>& FieldBindings()
{
    return kBindings;
}

} // namespace yq::uds
