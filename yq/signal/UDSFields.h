// The header fields of a UDS-1992 channel file in their file types, with the defaults of a computed channel.
#pragma once

#include <memory>
#include <string>

namespace yq {

// Accessors store and return exactly what they are given: the file's text
// rules (upper case, blank padding, cutting to length) apply only when a file
// is read or written. The five reserved texts belong to no record: they are
// copied with the header but never read from or written to a file.
class CUDSFields {
public:
    // Sets nothing itself: the starting values come from the initialisers at the member
    // declarations below, which together describe a computed time series. Texts without an
    // initialiser start empty.
    CUDSFields() = default;
    // Copies member by member, so the new header owns its own texts and later changes to either
    // object do not show in the other.
    CUDSFields(const CUDSFields&) = default;
    // Has to be declared because the destructor below is, which keeps the compiler from supplying
    // a move by itself; moves would then fall back to copying every text. After a move the source
    // keeps its numbers, but its texts are unspecified until set again.
    CUDSFields(CUDSFields&&) = default;
    // AssignFromShared does its copying through this operator, so a new member is carried along
    // without further code. Called on an object of a derived class, that function replaces only
    // the header part and leaves the derived members alone.
    CUDSFields& operator=(const CUDSFields&) = default;
    CUDSFields& operator=(CUDSFields&&) = default;
    // Virtual so that an object of a derived class can be deleted through a CUDSFields pointer.
    virtual ~CUDSFields() = default;

    // Copies every field of the header behind the pointer (reserved texts included).
    void AssignFromShared(const std::shared_ptr<const CUDSFields>& other);

    // File record (the file identifier is record 1's label)
    const std::string& GetFileId() const { return m_fileId; }
    // Takes a copy, so the caller's string may change or go away afterwards. The stored field is
    // 12 bytes long, but a longer text is accepted and kept whole here.
    void SetFileId(const std::string& value) { m_fileId = value; }
    int GetFileVersion() const { return m_fileVersion; }
    // The binding table stores pointers to these accessors, so their signatures are fixed: getters
    // are const and return const std::string&, int or float, and setters return void and take
    // const std::string&, int or float. Changing a parameter to std::string_view, for example,
    // breaks the table's build.
    void SetFileVersion(int value) { m_fileVersion = value; }
    // Like the other text getters, returns a reference to the member and not a copy. It shows the
    // effect of a later SetFileForm and must not be used after the header is destroyed.
    const std::string& GetFileForm() const { return m_fileForm; }
    void SetFileForm(const std::string& value) { m_fileForm = value; }
    const std::string& GetNumForm() const { return m_numForm; }
    void SetNumForm(const std::string& value) { m_numForm = value; }
    const std::string& GetDimSys() const { return m_dimSys; }
    void SetDimSys(const std::string& value) { m_dimSys = value; }
    const std::string& GetTestSource() const { return m_testSource; }
    void SetTestSource(const std::string& value) { m_testSource = value; }
    int GetTestNumber() const { return m_testNumber; }
    // Independent of the test name, which is a separate text: SetTestNumber(12) leaves GetTestName
    // at "0" until SetTestName is called too.
    void SetTestNumber(int value) { m_testNumber = value; }
    const std::string& GetTestName() const { return m_testName; }
    void SetTestName(const std::string& value) { m_testName = value; }
    const std::string& GetTitle() const { return m_title; }
    // With 70 bytes this is the longest field of the file record; it starts at byte 65, which a
    // static_assert in the layout header pins.
    void SetTitle(const std::string& value) { m_title = value; }
    const std::string& GetTestPerformer() const { return m_testPerformer; }
    void SetTestPerformer(const std::string& value) { m_testPerformer = value; }
    const std::string& GetTestReference() const { return m_testReference; }
    void SetTestReference(const std::string& value) { m_testReference = value; }
    const std::string& GetTestConfiguration() const { return m_testConfiguration; }
    void SetTestConfiguration(const std::string& value) { m_testConfiguration = value; }
    int GetImpactAngle() const { return m_impactAngle; }
    // Any int is accepted; the setters of this class check no range and report no error.
    void SetImpactAngle(int value) { m_impactAngle = value; }
    float GetClosingSpeed() const { return m_closingSpeed; }
    // The value is kept as float, matching the four-byte real in the file. A double passed in is
    // narrowed at the call, so it may not compare equal to what the getter returns.
    void SetClosingSpeed(float value) { m_closingSpeed = value; }
    int GetVehicleNumber1() const { return m_vehicleNumber1; }
    // From here to SecondRestraint1 run the 17 fields that the second-component record repeats
    // with the suffix 2, in the same order and with the same lengths. The two sets are separate
    // members, and setting one leaves the other as it was.
    void SetVehicleNumber1(int value) { m_vehicleNumber1 = value; }
    const std::string& GetComponentType1() const { return m_componentType1; }
    void SetComponentType1(const std::string& value) { m_componentType1 = value; }
    const std::string& GetVehicleDescription1() const { return m_vehicleDescription1; }
    void SetVehicleDescription1(const std::string& value) { m_vehicleDescription1 = value; }
    const std::string& GetMake1() const { return m_make1; }
    void SetMake1(const std::string& value) { m_make1 = value; }
    const std::string& GetModel1() const { return m_model1; }
    void SetModel1(const std::string& value) { m_model1 = value; }
    int GetYear1() const { return m_year1; }
    void SetYear1(int value) { m_year1 = value; }
    const std::string& GetBodyType1() const { return m_bodyType1; }
    void SetBodyType1(const std::string& value) { m_bodyType1 = value; }
    const std::string& GetEngineType1() const { return m_engineType1; }
    // A text, although its stored length of four bytes equals that of a number. Code that reads or
    // writes fields must therefore go by the binding's kind and not by the length.
    void SetEngineType1(const std::string& value) { m_engineType1 = value; }
    float GetVehicleWeight1() const { return m_vehicleWeight1; }
    void SetVehicleWeight1(float value) { m_vehicleWeight1 = value; }
    float GetVehicleSpeed1() const { return m_vehicleSpeed1; }
    void SetVehicleSpeed1(float value) { m_vehicleSpeed1 = value; }
    const std::string& GetOccupantType1() const { return m_occupantType1; }
    void SetOccupantType1(const std::string& value) { m_occupantType1 = value; }
    int GetOccupantAge1() const { return m_occupantAge1; }
    void SetOccupantAge1(int value) { m_occupantAge1 = value; }
    const std::string& GetOccupantSex1() const { return m_occupantSex1; }
    // Only one byte is stored for this text, so of "MALE" a file can hold just one letter, while
    // the getter still returns the whole word.
    void SetOccupantSex1(const std::string& value) { m_occupantSex1 = value; }
    float GetOccupantWeight1() const { return m_occupantWeight1; }
    void SetOccupantWeight1(float value) { m_occupantWeight1 = value; }
    const std::string& GetOccupantSize1() const { return m_occupantSize1; }
    void SetOccupantSize1(const std::string& value) { m_occupantSize1 = value; }
    const std::string& GetFirstRestraint1() const { return m_firstRestraint1; }
    void SetFirstRestraint1(const std::string& value) { m_firstRestraint1 = value; }
    const std::string& GetSecondRestraint1() const { return m_secondRestraint1; }
    void SetSecondRestraint1(const std::string& value) { m_secondRestraint1 = value; }
    float GetHIC() const { return m_hic; }
    // HIC, HICT1, HICT2 and the values after them are only carried here. Nothing in the class
    // computes them or keeps them consistent, so a caller that changes one has to update those
    // that depend on it.
    void SetHIC(float value) { m_hic = value; }
    float GetHICT1() const { return m_hicT1; }
    void SetHICT1(float value) { m_hicT1 = value; }
    float GetHICT2() const { return m_hicT2; }
    void SetHICT2(float value) { m_hicT2 = value; }
    float GetHICDTUP() const { return m_hicDtup; }
    void SetHICDTUP(float value) { m_hicDtup = value; }
    float GetCLIP3M() const { return m_clip3m; }
    void SetCLIP3M(float value) { m_clip3m = value; }
    float GetCSI() const { return m_csi; }
    void SetCSI(float value) { m_csi = value; }
    const std::string& GetAIS() const { return m_ais; }
    // A one-byte text and not a number; it is the last field of the file record, at byte 379,
    // which gives the record end of 380.
    void SetAIS(const std::string& value) { m_ais = value; }
    // not stored in the file
    const std::string& GetReserved1() const { return m_reserved1; }
    // The reserved texts have no EUDSField enumerator and hence no row in the binding table, so
    // ForEachField never visits them. That is what keeps them out of the records.
    void SetReserved1(const std::string& value) { m_reserved1 = value; }
    const std::string& GetReserved2() const { return m_reserved2; }
    void SetReserved2(const std::string& value) { m_reserved2 = value; }

    // Second-component record
    int GetVehicleNumber2() const { return m_vehicleNumber2; }
    // First field of its record, at byte 12, straight after the label. The file record differs:
    // there the file identifier itself takes the label's place at byte 0.
    void SetVehicleNumber2(int value) { m_vehicleNumber2 = value; }
    const std::string& GetComponentType2() const { return m_componentType2; }
    void SetComponentType2(const std::string& value) { m_componentType2 = value; }
    const std::string& GetVehicleDescription2() const { return m_vehicleDescription2; }
    void SetVehicleDescription2(const std::string& value) { m_vehicleDescription2 = value; }
    const std::string& GetMake2() const { return m_make2; }
    void SetMake2(const std::string& value) { m_make2 = value; }
    const std::string& GetModel2() const { return m_model2; }
    void SetModel2(const std::string& value) { m_model2 = value; }
    int GetYear2() const { return m_year2; }
    void SetYear2(int value) { m_year2 = value; }
    const std::string& GetBodyType2() const { return m_bodyType2; }
    void SetBodyType2(const std::string& value) { m_bodyType2 = value; }
    const std::string& GetEngineType2() const { return m_engineType2; }
    void SetEngineType2(const std::string& value) { m_engineType2 = value; }
    float GetVehicleWeight2() const { return m_vehicleWeight2; }
    void SetVehicleWeight2(float value) { m_vehicleWeight2 = value; }
    float GetVehicleSpeed2() const { return m_vehicleSpeed2; }
    void SetVehicleSpeed2(float value) { m_vehicleSpeed2 = value; }
    const std::string& GetOccupantType2() const { return m_occupantType2; }
    // Starts at byte 129: 12 for the label plus 4 + 2 + 30 + 15 + 25 + 4 + 25 + 4 + 4 + 4 for the
    // fields before it. Changing any of those lengths trips the static_assert in the layout
    // header.
    void SetOccupantType2(const std::string& value) { m_occupantType2 = value; }
    int GetOccupantAge2() const { return m_occupantAge2; }
    void SetOccupantAge2(int value) { m_occupantAge2 = value; }
    const std::string& GetOccupantSex2() const { return m_occupantSex2; }
    void SetOccupantSex2(const std::string& value) { m_occupantSex2 = value; }
    float GetOccupantWeight2() const { return m_occupantWeight2; }
    void SetOccupantWeight2(float value) { m_occupantWeight2 = value; }
    const std::string& GetOccupantSize2() const { return m_occupantSize2; }
    void SetOccupantSize2(const std::string& value) { m_occupantSize2 = value; }
    const std::string& GetFirstRestraint2() const { return m_firstRestraint2; }
    void SetFirstRestraint2(const std::string& value) { m_firstRestraint2 = value; }
    const std::string& GetSecondRestraint2() const { return m_secondRestraint2; }
    void SetSecondRestraint2(const std::string& value) { m_secondRestraint2 = value; }
    // not stored in the file
    const std::string& GetReserved3() const { return m_reserved3; }
    void SetReserved3(const std::string& value) { m_reserved3 = value; }
    const std::string& GetReserved4() const { return m_reserved4; }
    void SetReserved4(const std::string& value) { m_reserved4 = value; }

    // Curve record
    int GetChannelIndex() const { return m_channelIndex; }
    // Opens the curve record, which describes one channel; the index starts at 1 and not at 0 as
    // the other numbers of this kind do.
    void SetChannelIndex(int value) { m_channelIndex = value; }
    const std::string& GetChannelForm() const { return m_channelForm; }
    void SetChannelForm(const std::string& value) { m_channelForm = value; }
    int GetCurveNumber() const { return m_curveNumber; }
    void SetCurveNumber(int value) { m_curveNumber = value; }
    const std::string& GetCurveName() const { return m_curveName; }
    // A text of its own, not derived from the curve number: after SetCurveNumber(7) the name is
    // still "0".
    void SetCurveName(const std::string& value) { m_curveName = value; }
    const std::string& GetSensorAttachment() const { return m_sensorAttachment; }
    void SetSensorAttachment(const std::string& value) { m_sensorAttachment = value; }
    const std::string& GetSensorLocation() const { return m_sensorLocation; }
    void SetSensorLocation(const std::string& value) { m_sensorLocation = value; }
    int GetSensorNumber() const { return m_sensorNumber; }
    void SetSensorNumber(int value) { m_sensorNumber = value; }
    int GetBandNumber() const { return m_bandNumber; }
    void SetBandNumber(int value) { m_bandNumber = value; }
    int GetGageNumber() const { return m_gageNumber; }
    void SetGageNumber(int value) { m_gageNumber = value; }
    const std::string& GetAxis() const { return m_axis; }
    void SetAxis(const std::string& value) { m_axis = value; }
    const std::string& GetYType() const { return m_yType; }
    void SetYType(const std::string& value) { m_yType = value; }
    const std::string& GetYUnits() const { return m_yUnits; }
    // Changes only the label. No value held here is converted, so scaling the data to the new
    // units is left to the caller.
    void SetYUnits(const std::string& value) { m_yUnits = value; }
    const std::string& GetXType() const { return m_xType; }
    void SetXType(const std::string& value) { m_xType = value; }
    const std::string& GetXUnits() const { return m_xUnits; }
    void SetXUnits(const std::string& value) { m_xUnits = value; }
    const std::string& GetStatus() const { return m_status; }
    void SetStatus(const std::string& value) { m_status = value; }
    const std::string& GetCurveType() const { return m_curveType; }
    void SetCurveType(const std::string& value) { m_curveType = value; }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(const std::string& value) { m_description = value; }
    int GetNFP() const { return m_nfp; }
    // Stored at byte 278 of the curve record. Nothing here ties it to NLP or DEL, so the three can
    // disagree if a caller sets only one of them.
    void SetNFP(int value) { m_nfp = value; }
    int GetNLP() const { return m_nlp; }
    void SetNLP(int value) { m_nlp = value; }
    float GetDEL() const { return m_del; }
    void SetDEL(float value) { m_del = value; }
    float GetInitialVelocity() const { return m_initialVelocity; }
    void SetInitialVelocity(float value) { m_initialVelocity = value; }
    float GetPrefilter() const { return m_prefilter; }
    void SetPrefilter(float value) { m_prefilter = value; }
    float GetFCUT() const { return m_fcut; }
    void SetFCUT(float value) { m_fcut = value; }
    float GetFCOR() const { return m_fcor; }
    void SetFCOR(float value) { m_fcor = value; }
    float GetFSTP() const { return m_fstp; }
    void SetFSTP(float value) { m_fstp = value; }
    float GetScaleFactor() const { return m_scaleFactor; }
    // The factor is only remembered; no getter of this class applies it to another value.
    void SetScaleFactor(float value) { m_scaleFactor = value; }
    int GetID1() const { return m_id1; }
    // ID1 to ID5 are five separate members and not an array, as are RD1 to RD5 below; code that
    // wants to loop over them can go through the binding table.
    void SetID1(int value) { m_id1 = value; }
    int GetID2() const { return m_id2; }
    void SetID2(int value) { m_id2 = value; }
    int GetID3() const { return m_id3; }
    void SetID3(int value) { m_id3 = value; }
    int GetID4() const { return m_id4; }
    void SetID4(int value) { m_id4 = value; }
    int GetID5() const { return m_id5; }
    void SetID5(int value) { m_id5 = value; }
    float GetRD1() const { return m_rd1; }
    void SetRD1(float value) { m_rd1 = value; }
    float GetRD2() const { return m_rd2; }
    void SetRD2(float value) { m_rd2 = value; }
    float GetRD3() const { return m_rd3; }
    void SetRD3(float value) { m_rd3 = value; }
    float GetRD4() const { return m_rd4; }
    void SetRD4(float value) { m_rd4 = value; }
    float GetRD5() const { return m_rd5; }
    void SetRD5(float value) { m_rd5 = value; }
    const std::string& GetCD1() const { return m_cd1; }
    void SetCD1(const std::string& value) { m_cd1 = value; }
    const std::string& GetCD2() const { return m_cd2; }
    // Stored with 70 bytes against 20 for CD1, so the two are not interchangeable for long texts.
    // It ends the curve record at byte 444, inside the 512-byte record.
    void SetCD2(const std::string& value) { m_cd2 = value; }
    // not stored in the file
    const std::string& GetReserved5() const { return m_reserved5; }
    void SetReserved5(const std::string& value) { m_reserved5 = value; }

private:
    // File record
    std::string m_fileId{"UDS-1992"};
    // The order of the members has no bearing on the file: places there come from EUDSField and
    // the layout's lengths. The initialisers do matter, since they decide what a header contains
    // that nobody has filled in.
    int m_fileVersion{1};
    std::string m_fileForm{"X-Y"};
    std::string m_numForm;
    std::string m_dimSys{"MET"};
    std::string m_testSource{"USER DATA"};
    // The numbers need their explicit initialisers: unlike the texts, which start empty by
    // themselves, an int or float without one would hold an indeterminate value after default
    // construction.
    int m_testNumber{0};
    std::string m_testName{"0"};
    std::string m_title;
    std::string m_testPerformer{"OTHER"};
    std::string m_testReference;
    // Three letters because the stored field has three bytes; "OTHER", as used for the test
    // performer, would not fit whole.
    std::string m_testConfiguration{"OTH"};
    int m_impactAngle{0};
    float m_closingSpeed{0.0f};
    int m_vehicleNumber1{0};
    std::string m_componentType1;
    std::string m_vehicleDescription1;
    std::string m_make1;
    std::string m_model1;
    int m_year1{0};
    std::string m_bodyType1;
    std::string m_engineType1;
    float m_vehicleWeight1{0.0f};
    float m_vehicleSpeed1{0.0f};
    std::string m_occupantType1;
    int m_occupantAge1{0};
    std::string m_occupantSex1;
    float m_occupantWeight1{0.0f};
    std::string m_occupantSize1;
    // Only the first component's restraints start as "NONE"; those of the second component start
    // empty, so the two sets do not compare equal in a fresh header.
    std::string m_firstRestraint1{"NONE"};
    std::string m_secondRestraint1{"NONE"};
    float m_hic{0.0f};
    float m_hicT1{0.0f};
    float m_hicT2{0.0f};
    float m_hicDtup{0.0f};
    float m_clip3m{0.0f};
    float m_csi{0.0f};
    std::string m_ais;
    std::string m_reserved1;
    std::string m_reserved2;

    // Second-component record
    int m_vehicleNumber2{0};
    // The second component starts with empty texts and zero numbers throughout, with no default
    // that describes an actual component.
    std::string m_componentType2;
    std::string m_vehicleDescription2;
    std::string m_make2;
    std::string m_model2;
    int m_year2{0};
    std::string m_bodyType2;
    std::string m_engineType2;
    float m_vehicleWeight2{0.0f};
    float m_vehicleSpeed2{0.0f};
    std::string m_occupantType2;
    int m_occupantAge2{0};
    std::string m_occupantSex2;
    float m_occupantWeight2{0.0f};
    std::string m_occupantSize2;
    std::string m_firstRestraint2;
    std::string m_secondRestraint2;
    std::string m_reserved3;
    std::string m_reserved4;

    // Curve record
    int m_channelIndex{1};
    // Same starting text as m_fileForm but a separate field; code that changes the form has to set
    // both.
    std::string m_channelForm{"X-Y"};
    int m_curveNumber{0};
    std::string m_curveName{"0"};
    std::string m_sensorAttachment;
    std::string m_sensorLocation;
    int m_sensorNumber{0};
    int m_bandNumber{0};
    int m_gageNumber{0};
    std::string m_axis;
    std::string m_yType;
    std::string m_yUnits;
    // Type and units of X are two independent texts that start as a matching pair; setting one to
    // something else leaves the other at its default.
    std::string m_xType{"TIME"};
    std::string m_xUnits{"SECONDS"};
    std::string m_status{"COMPUTED"};
    std::string m_curveType{"TIME SERIES"};
    // A channel read or built from another source has to replace this text, the status and the
    // curve type, or it goes on describing itself as computed data.
    std::string m_description{"COMPUTED / SIMULATED DATA"};
    int m_nfp{0};
    int m_nlp{0};
    float m_del{0.0f};
    float m_initialVelocity{0.0f};
    // With the scale factor below, one of the two reals that do not start at zero, so a zero here
    // means that somebody set it.
    float m_prefilter{1650.0f};
    float m_fcut{0.0f};
    float m_fcor{0.0f};
    float m_fstp{0.0f};
    float m_scaleFactor{1.0f};
    int m_id1{0};
    int m_id2{0};
    int m_id3{0};
    int m_id4{0};
    int m_id5{0};
    float m_rd1{0.0f};
    float m_rd2{0.0f};
    float m_rd3{0.0f};
    float m_rd4{0.0f};
    float m_rd5{0.0f};
    std::string m_cd1;
    std::string m_cd2;
    // Carried by copies and assignments like the other members, but lost when a header is written
    // to a file and read back.
    std::string m_reserved5;
};

} // namespace yq
