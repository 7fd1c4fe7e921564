// The UDS-1992 channel file's fixed layout: record size, labels and the length and place of every stored field.
#pragma once

#include <array>

namespace yq {

// Byte orders of integers and formats of reals, by the codes the format uses.
enum class EUDSIntOrder { BigEndian = 1, LittleEndian = 2, Unknown = 3 };
enum class EUDSFloatFormat { IeeeLittle = 1, IeeeBig = 2, Vax = 3, Unknown = 4 };

// The 93 stored header fields in file order, record by record.
enum class EUDSField : int {
    // file record
    FileId, FileVersion, FileForm, NumForm, DimSys, TestSource, TestNumber, TestName, Title,
    TestPerformer, TestReference, TestConfiguration, ImpactAngle, ClosingSpeed, VehicleNumber1,
    ComponentType1, VehicleDescription1, Make1, Model1, Year1, BodyType1, EngineType1,
    VehicleWeight1, VehicleSpeed1, OccupantType1, OccupantAge1, OccupantSex1, OccupantWeight1,
    OccupantSize1, FirstRestraint1, SecondRestraint1, HIC, HICT1, HICT2, HICDTUP, CLIP3M, CSI, AIS,
    // second-component record
    VehicleNumber2, ComponentType2, VehicleDescription2, Make2, Model2, Year2, BodyType2,
    EngineType2, VehicleWeight2, VehicleSpeed2, OccupantType2, OccupantAge2, OccupantSex2,
    OccupantWeight2, OccupantSize2, FirstRestraint2, SecondRestraint2,
    // curve record
    ChannelIndex, ChannelForm, CurveNumber, CurveName, SensorAttachment, SensorLocation,
    SensorNumber, BandNumber, GageNumber, Axis, YType, YUnits, XType, XUnits, Status, CurveType,
    Description, NFP, NLP, DEL, InitialVelocity, Prefilter, FCUT, FCOR, FSTP, ScaleFactor, ID1, ID2,
    ID3, ID4, ID5, RD1, RD2, RD3, RD4, RD5, CD1, CD2,
    Count
};

// Lengths and places of the stored fields, in the order of EUDSField.
namespace uds_layout {

constexpr int kFieldCount = static_cast<int>(EUDSField::Count);
constexpr int kFileRecordFields = 38;
constexpr int kSecondRecordFields = 17;

constexpr std::array<int, kFieldCount> kLengths{
    12, 4, 10, 5, 3, 15, 4, 12, 70, 25, 10, 3, 4, 4, 4, 2, 30, 15, 25, 4, 25, 4, 4, 4, 6, 4, 1, 4,
    2, 20, 20, 4, 4, 4, 4, 4, 4, 1,  // file record
    4, 2, 30, 15, 25, 4, 25, 4, 4, 4, 6, 4, 1, 4, 2, 20, 20,  // second-component record
    4, 10, 4, 12, 30, 2, 4, 4, 4, 2, 20, 20, 20, 20, 20, 20, 70, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 20, 70,  // curve record
};

// The file record begins with the file identifier at the label's place (0);
// the other records begin with the field after their 12-byte label.
constexpr std::array<int, kFieldCount> ComputePositions()
{
    std::array<int, kFieldCount> positions{};
    int position = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        if (i == kFileRecordFields || i == kFileRecordFields + kSecondRecordFields)
            position = 12;
        positions[i] = position;
        position += kLengths[i];
    }
    return positions;
}

constexpr std::array<int, kFieldCount> kPositions = ComputePositions();

} // namespace uds_layout

// The layout as constants; the file object derives from it.
class CUDS1992 {
public:
    static constexpr int kValuesPerRecord = 125;
    static constexpr int kIntWidth = 4;
    static constexpr int kRealWidth = 4;
    static constexpr int kRecordSize = 512;
    static constexpr int kLabelLength = 12;
    static constexpr int kLabelPosition = 0;

    static constexpr int kFileRecordFields = uds_layout::kFileRecordFields;
    static constexpr int kSecondRecordFields = uds_layout::kSecondRecordFields;
    static constexpr int kCurveRecordFields = 38;
    static constexpr int kFieldCount = uds_layout::kFieldCount;
    static_assert(kFieldCount == kFileRecordFields + kSecondRecordFields + kCurveRecordFields);

    virtual ~CUDS1992() = default;

    // Length of a field in bytes (4 for integers and reals).
    static constexpr int GetFieldLength(EUDSField field) { return uds_layout::kLengths[Index(field)]; }
    // Byte position of a field within its record.
    static constexpr int GetFieldPosition(EUDSField field) { return uds_layout::kPositions[Index(field)]; }
    // The record a field belongs to: 0 file record, 1 second-component record, 2 curve record.
    static constexpr int GetFieldRecord(EUDSField field)
    {
        return Index(field) < kFileRecordFields ? 0 : Index(field) < kFileRecordFields + kSecondRecordFields ? 1 : 2;
    }
    // Where the last field of a record ends: 380, 186 and 444.
    static constexpr int GetRecordEnd(int record)
    {
        constexpr EUDSField last[] = {EUDSField::AIS, EUDSField::SecondRestraint2, EUDSField::CD2};
        return GetFieldPosition(last[record]) + GetFieldLength(last[record]);
    }

private:
    static constexpr int Index(EUDSField field) { return static_cast<int>(field); }
};

static_assert(CUDS1992::GetFieldPosition(EUDSField::Title) == 65);
static_assert(CUDS1992::GetFieldPosition(EUDSField::OccupantType2) == 129);
static_assert(CUDS1992::GetFieldPosition(EUDSField::NFP) == 278);
static_assert(CUDS1992::GetRecordEnd(0) == 380 && CUDS1992::GetRecordEnd(1) == 186 && CUDS1992::GetRecordEnd(2) == 444);

} // namespace yq
