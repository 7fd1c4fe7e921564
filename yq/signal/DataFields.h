// A channel's header: the file's fields, with every real field but CLIP3M also kept as the double the channel works with.
#pragma once

#include "yq/signal/UDSFields.h"

#include <memory>

namespace yq {

// The double and the float of the same field are separate values. The real
// accessors here reach the doubles only; the floats stay reachable through
// the CUDSFields accessors (CUDSFields::GetDEL), and are filled from the
// doubles only when a file is built. Text and integer fields are those of
// CUDSFields. The channel (CData) keeps CLIP3M and the status itself.
class CDataFields : public CUDSFields {
public:
    CDataFields() = default;
    CDataFields(const CDataFields&) = default;
    CDataFields(CDataFields&&) = default;
    CDataFields& operator=(const CDataFields&) = default;
    CDataFields& operator=(CDataFields&&) = default;
    ~CDataFields() override = default;

    // Copy the header fields and all doubles; copying the object itself does nothing.
    void AssignFrom(const CDataFields& other);
    void AssignFromShared(const std::shared_ptr<const CDataFields>& other);

    // Every double from the float of its field, as after reading a file.
    void WidenReals();
    // Every float of the target from this header's doubles, as when a file is built.
    void NarrowRealsInto(CUDSFields& target) const;

    double GetClosingSpeed() const { return m_closingSpeedValue; }
    void SetClosingSpeed(double value) { m_closingSpeedValue = value; }
    double GetVehicleWeight1() const { return m_vehicleWeight1Value; }
    void SetVehicleWeight1(double value) { m_vehicleWeight1Value = value; }
    double GetVehicleSpeed1() const { return m_vehicleSpeed1Value; }
    void SetVehicleSpeed1(double value) { m_vehicleSpeed1Value = value; }
    double GetOccupantWeight1() const { return m_occupantWeight1Value; }
    void SetOccupantWeight1(double value) { m_occupantWeight1Value = value; }
    double GetHIC() const { return m_hicValue; }
    void SetHIC(double value) { m_hicValue = value; }
    double GetHICT1() const { return m_hicT1Value; }
    void SetHICT1(double value) { m_hicT1Value = value; }
    double GetHICT2() const { return m_hicT2Value; }
    void SetHICT2(double value) { m_hicT2Value = value; }
    double GetHICDTUP() const { return m_hicDtupValue; }
    void SetHICDTUP(double value) { m_hicDtupValue = value; }
    double GetCSI() const { return m_csiValue; }
    void SetCSI(double value) { m_csiValue = value; }
    double GetVehicleWeight2() const { return m_vehicleWeight2Value; }
    void SetVehicleWeight2(double value) { m_vehicleWeight2Value = value; }
    double GetVehicleSpeed2() const { return m_vehicleSpeed2Value; }
    void SetVehicleSpeed2(double value) { m_vehicleSpeed2Value = value; }
    double GetOccupantWeight2() const { return m_occupantWeight2Value; }
    void SetOccupantWeight2(double value) { m_occupantWeight2Value = value; }
    double GetDEL() const { return m_delValue; }
    void SetDEL(double value) { m_delValue = value; }
    double GetInitialVelocity() const { return m_initialVelocityValue; }
    void SetInitialVelocity(double value) { m_initialVelocityValue = value; }
    double GetPrefilter() const { return m_prefilterValue; }
    void SetPrefilter(double value) { m_prefilterValue = value; }
    double GetFCUT() const { return m_fcutValue; }
    void SetFCUT(double value) { m_fcutValue = value; }
    double GetFCOR() const { return m_fcorValue; }
    void SetFCOR(double value) { m_fcorValue = value; }
    double GetFSTP() const { return m_fstpValue; }
    void SetFSTP(double value) { m_fstpValue = value; }
    double GetScaleFactor() const { return m_scaleFactorValue; }
    void SetScaleFactor(double value) { m_scaleFactorValue = value; }
    double GetRD1() const { return m_rd1Value; }
    void SetRD1(double value) { m_rd1Value = value; }
    double GetRD2() const { return m_rd2Value; }
    void SetRD2(double value) { m_rd2Value = value; }
    double GetRD3() const { return m_rd3Value; }
    void SetRD3(double value) { m_rd3Value = value; }
    double GetRD4() const { return m_rd4Value; }
    void SetRD4(double value) { m_rd4Value = value; }
    double GetRD5() const { return m_rd5Value; }
    void SetRD5(double value) { m_rd5Value = value; }

private:
    friend struct SRealField;

    double m_closingSpeedValue{0.0};
    double m_vehicleWeight1Value{0.0};
    double m_vehicleSpeed1Value{0.0};
    double m_occupantWeight1Value{0.0};
    double m_hicValue{0.0};
    double m_hicT1Value{0.0};
    double m_hicT2Value{0.0};
    double m_hicDtupValue{0.0};
    double m_csiValue{0.0};
    double m_vehicleWeight2Value{0.0};
    double m_vehicleSpeed2Value{0.0};
    double m_occupantWeight2Value{0.0};
    double m_delValue{0.0};
    double m_initialVelocityValue{0.0};
    double m_prefilterValue{1650.0};
    double m_fcutValue{0.0};
    double m_fcorValue{0.0};
    double m_fstpValue{0.0};
    double m_scaleFactorValue{1.0};
    double m_rd1Value{0.0};
    double m_rd2Value{0.0};
    double m_rd3Value{0.0};
    double m_rd4Value{0.0};
    double m_rd5Value{0.0};
};

} // namespace yq
