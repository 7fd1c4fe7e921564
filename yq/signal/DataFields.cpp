// A channel's header with its reals in double precision.
#include "yq/signal/DataFields.h"

#include <array>

namespace yq {

// A double of the channel and the float of the same header field.
struct SRealField {
    // Pointers to members let one loop serve every listed field in both directions. The getter and
    // setter belong to CUDSFields, so they work on the float, while value names the double beside
    // it.
    double CDataFields::*value;
    float (CUDSFields::*get)() const;
    void (CUDSFields::*set)(float);

    static const std::array<SRealField, 24>& All();
};

const std::array<SRealField, 24>& SRealField::All()
{
    // Built once, on the first call, and shared from then on. A new real needs a row here and a
    // larger size in both declarations and in this line: a size without its row leaves null
    // pointers that the loops would follow, and a row too many does not compile.
    static const std::array<SRealField, 24> fields{{
        {&CDataFields::m_closingSpeedValue, &CUDSFields::GetClosingSpeed, &CUDSFields::SetClosingSpeed},
        {&CDataFields::m_vehicleWeight1Value, &CUDSFields::GetVehicleWeight1, &CUDSFields::SetVehicleWeight1},
        {&CDataFields::m_vehicleSpeed1Value, &CUDSFields::GetVehicleSpeed1, &CUDSFields::SetVehicleSpeed1},
        {&CDataFields::m_occupantWeight1Value, &CUDSFields::GetOccupantWeight1, &CUDSFields::SetOccupantWeight1},
        {&CDataFields::m_hicValue, &CUDSFields::GetHIC, &CUDSFields::SetHIC},
        {&CDataFields::m_hicT1Value, &CUDSFields::GetHICT1, &CUDSFields::SetHICT1},
        {&CDataFields::m_hicT2Value, &CUDSFields::GetHICT2, &CUDSFields::SetHICT2},
        {&CDataFields::m_hicDtupValue, &CUDSFields::GetHICDTUP, &CUDSFields::SetHICDTUP},
        {&CDataFields::m_csiValue, &CUDSFields::GetCSI, &CUDSFields::SetCSI},
        {&CDataFields::m_vehicleWeight2Value, &CUDSFields::GetVehicleWeight2, &CUDSFields::SetVehicleWeight2},
        {&CDataFields::m_vehicleSpeed2Value, &CUDSFields::GetVehicleSpeed2, &CUDSFields::SetVehicleSpeed2},
        {&CDataFields::m_occupantWeight2Value, &CUDSFields::GetOccupantWeight2, &CUDSFields::SetOccupantWeight2},
        {&CDataFields::m_delValue, &CUDSFields::GetDEL, &CUDSFields::SetDEL},
        {&CDataFields::m_initialVelocityValue, &CUDSFields::GetInitialVelocity, &CUDSFields::SetInitialVelocity},
        {&CDataFields::m_prefilterValue, &CUDSFields::GetPrefilter, &CUDSFields::SetPrefilter},
        {&CDataFields::m_fcutValue, &CUDSFields::GetFCUT, &CUDSFields::SetFCUT},
        {&CDataFields::m_fcorValue, &CUDSFields::GetFCOR, &CUDSFields::SetFCOR},
        {&CDataFields::m_fstpValue, &CUDSFields::GetFSTP, &CUDSFields::SetFSTP},
        {&CDataFields::m_scaleFactorValue, &CUDSFields::GetScaleFactor, &CUDSFields::SetScaleFactor},
        {&CDataFields::m_rd1Value, &CUDSFields::GetRD1, &CUDSFields::SetRD1},
        {&CDataFields::m_rd2Value, &CUDSFields::GetRD2, &CUDSFields::SetRD2},
        {&CDataFields::m_rd3Value, &CUDSFields::GetRD3, &CUDSFields::SetRD3},
        {&CDataFields::m_rd4Value, &CUDSFields::GetRD4, &CUDSFields::SetRD4},
        {&CDataFields::m_rd5Value, &CUDSFields::GetRD5, &CUDSFields::SetRD5},
    }};
    return fields;
}

void CDataFields::AssignFrom(const CDataFields& other)
{
    // Assigning an object to itself is skipped.
    if (&other != this)
        *this = other;
}

void CDataFields::AssignFromShared(const std::shared_ptr<const CDataFields>& other)
{
    // A null pointer leaves the fields as they are.
    if (other)
        AssignFrom(*other);
}

void CDataFields::WidenReals()
{
    // Call this after the float header has been replaced, as CData::TakeFromFile does. Widening is
    // exact, so a float nearest to 0.1 shows up as about 0.10000000149.
    for (const SRealField& field : SRealField::All())
        this->*field.value = (this->*field.get)();
}

void CDataFields::NarrowRealsInto(CUDSFields& target) const
{
    // Narrowing rounds to the precision of a float. A double that came from WidenReals and was not
    // changed since gives back the same float, so loading and saving keep the header's reals.
    for (const SRealField& field : SRealField::All())
        (target.*field.set)(static_cast<float>(this->*field.value));
}

} // namespace yq
