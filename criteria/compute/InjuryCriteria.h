// The base of every injury criterion: messages, result and reference value, dummy codes, truncation and the shared operations.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace yq {
class CNSignal;
}

// A criterion never throws to its caller and never shows anything: each
// compute operation answers whether its value was computed and leaves its
// warnings and errors in the message list, which the owner reads and clears.
// Computations work on the caller's signals in place (filtering, truncation,
// scaling, condyle correction); only resultants and sums go to temporaries.
// Reference tables look at the first two characters of the occupant type and
// dummy size codes, which a computation takes from its first channel's header.
// Times are seconds on the channel's axis for truncation limits and
// milliseconds for what the criteria report.
class YqInjuryCriteria {
public:
    YqInjuryCriteria() = default;
    YqInjuryCriteria(const YqInjuryCriteria&) = default;
    YqInjuryCriteria(YqInjuryCriteria&&) = default;
    YqInjuryCriteria& operator=(const YqInjuryCriteria&) = default;
    YqInjuryCriteria& operator=(YqInjuryCriteria&&) = default;
    virtual ~YqInjuryCriteria() = default;

    // Chooses the reference value and the other per-dummy constants from the
    // stored codes; the base knows no dummy and answers false.
    virtual bool SelectReferenceValues();
    // Stores both codes, then answers SelectReferenceValues.
    virtual bool ComputeForDummy(const std::string& occupantType, const std::string& dummySize);

    // Clears messages, result, truncation and codes and sets the IARV to 1.0;
    // the out-of-position flag and the clip times are kept.
    void Reset();

    // ---- settings
    // Limits in seconds on the channel's time axis; each marks itself set.
    void SetTruncateMin(double t);
    void SetTruncateMax(double t);
    // Both limits and both set flags of the other criterion.
    void CopyTruncation(const YqInjuryCriteria& other);
    bool IsTruncateMinSet() const { return m_lowerLimitSet; }
    bool IsTruncateMaxSet() const { return m_upperLimitSet; }
    double GetTruncateMin() const { return m_lowerLimit; }
    double GetTruncateMax() const { return m_upperLimit; }
    void SetOccupantType(const std::string& occupantType) { m_occupantType = occupantType; }
    void SetDummySize(const std::string& dummySize) { m_dummySize = dummySize; }
    const std::string& GetOccupantType() const { return m_occupantType; }
    const std::string& GetDummySize() const { return m_dummySize; }
    void SetOutOfPosition(bool outOfPosition) { m_outOfPosition = outOfPosition; }
    bool IsOutOfPosition() const { return m_outOfPosition; }

    // ---- results and messages
    double GetResult() const { return m_result; }
    double GetIarv() const { return m_iarv; }
    // The 3 ms clip window (ms) of the criteria that clip.
    double GetClipStartTime() const { return m_clipStartTime; }
    double GetClipEndTime() const { return m_clipEndTime; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    void ClearMessages() { m_messages.clear(); }

    // ---- operations the criteria share; their messages go to this criterion's list
    // Truncates to the set limits, an unset one taking the channel's own end;
    // nothing when neither is set. Throws the signal's exception for a stop
    // at or before the start.
    void ApplyTruncation(yq::CNSignal& signal) const;
    // Whether the time integral of a copy of the signal ends at or below 0.
    bool CheckIntegralNegative(const yq::CNSignal& signal, const std::string& name);
    // x times the occipital condyle offset (m) of the stored dummy.
    double GetCondyleMoment(double x) const;
    // An upper-neck moment and the force that corrects it: warnings for
    // mismatches, false only for axes that do not combine.
    bool CondyleCompatibleCheck(const yq::CNSignal& moment, const yq::CNSignal& force);
    // moment += factor x force, sample by sample, when both have as many points.
    bool CondyleCorrection(yq::CNSignal& moment, const yq::CNSignal& force, double factor);
    // Stores the moment's dummy codes and gives the signed offset for its axis.
    bool GetCondyleFactor(const yq::CNSignal& moment, const yq::CNSignal& force, double& factor);
    // My - d x Fx for a Y moment, Mx + d x Fy for an X moment.
    bool CorrectForCondyle(yq::CNSignal& moment, const yq::CNSignal& force);
    // The highest level the samples (straight lines between them, sample k at
    // (firstIndex + k) x dt seconds) stay above for 3 ms, with that window's
    // start and end in ms; level and times 0 and false for too short a signal.
    bool ThreeMsClip(const std::vector<double>& y, int firstIndex, double dt, double& level, double& start,
                     double& end);

    // ---- codes of the channel headers, compared whole and case-sensitively
    static bool IsNewtons(const std::string& units) { return Matches(units, "NWT", "NEWTONS"); }
    static bool IsNewtonMeters(const std::string& units) { return Matches(units, "NWM", "NEWTON-METERS"); }
    static bool IsMillimeters(const std::string& units) { return Matches(units, "MM", "MILLIMETERS"); }
    static bool IsDegrees(const std::string& units) { return Matches(units, "DEG", "DEGREES"); }
    static bool IsRadians(const std::string& units) { return Matches(units, "RAD", "RADIANS"); }
    static bool IsXGlobalAxis(const std::string& axis) { return axis == "XB" || Matches(axis, "XG", "X - GLOBAL"); }
    static bool IsXLocalAxis(const std::string& axis) { return Matches(axis, "XL", "X - LOCAL"); }
    static bool IsYGlobalAxis(const std::string& axis) { return Matches(axis, "YG", "Y - GLOBAL"); }
    static bool IsYLocalAxis(const std::string& axis) { return Matches(axis, "YL", "Y - LOCAL"); }
    static bool IsZGlobalAxis(const std::string& axis) { return Matches(axis, "ZG", "Z - GLOBAL"); }
    static bool IsZLocalAxis(const std::string& axis) { return Matches(axis, "ZL", "Z - LOCAL"); }
    static bool IsResultantAxis(const std::string& axis) { return Matches(axis, "RS", "RESULTANT"); }
    static bool IsHeadCg(const std::string& senatt) { return Matches(senatt, "HDCG", "HEAD CG"); }
    static bool IsHead9ArrayCenter(const std::string& senatt) { return Matches(senatt, "HD90", "HEAD 9 ARRAY - CENTER"); }
    static bool IsHead9ArrayXArm(const std::string& senatt) { return Matches(senatt, "HD9X", "HEAD 9 ARRAY - X ARM"); }
    static bool IsHead9ArrayYArm(const std::string& senatt) { return Matches(senatt, "HD9Y", "HEAD 9 ARRAY - Y ARM"); }
    static bool IsHead9ArrayZArm(const std::string& senatt) { return Matches(senatt, "HD9Z", "HEAD 9 ARRAY - Z ARM"); }
    static bool IsNeck(const std::string& senatt) { return senatt == "NECK"; }
    static bool IsUpperNeck(const std::string& senatt) { return Matches(senatt, "NEKU", "NECK - UPPER"); }
    static bool IsLowerNeck(const std::string& senatt) { return Matches(senatt, "NEKL", "NECK - LOWER"); }
    static bool IsLeftLowerTibia(const std::string& senatt) { return Matches(senatt, "TBLL", "TIBIA - LEFT LOWER"); }
    static bool IsLeftUpperTibia(const std::string& senatt) { return Matches(senatt, "TBLU", "TIBIA - LEFT UPPER"); }
    static bool IsRightLowerTibia(const std::string& senatt) { return Matches(senatt, "TBRL", "TIBIA - RIGHT LOWER"); }
    static bool IsRightUpperTibia(const std::string& senatt) { return Matches(senatt, "TBRU", "TIBIA - RIGHT UPPER"); }
    static bool IsLeftTibia(const std::string& senatt) { return Matches(senatt, "TIBL", "TIBIA - LEFT"); }
    static bool IsRightTibia(const std::string& senatt) { return Matches(senatt, "TIBR", "TIBIA - RIGHT"); }
    static bool IsLeftAnkle(const std::string& senatt) { return Matches(senatt, "ANKL", "ANKLE - LEFT"); }
    static bool IsRightAnkle(const std::string& senatt) { return Matches(senatt, "ANKR", "ANKLE - RIGHT"); }
    static bool IsLowerSpine(const std::string& senatt) { return Matches(senatt, "SPNL", "SPINE - LOWER"); }
    static bool IsPelvisCenter(const std::string& senatt) { return Matches(senatt, "PVCN", "PELVIS - CENTER"); }
    static bool IsLeftAcetabulum(const std::string& senatt) { return Matches(senatt, "PVAL", "PELVIS ACETABULUM LEFT"); }
    static bool IsRightAcetabulum(const std::string& senatt) { return Matches(senatt, "PVAR", "PELVIS ACETABULUM RIGHT"); }
    static bool IsIliac(const std::string& senatt) { return Matches(senatt, "PVIL", "PELVIS - ILIAC"); }
    static bool IsIliacLeftMiddle(const std::string& senatt) { return Matches(senatt, "PVLM", "PELVIS ILIAC LEFT MIDDLE"); }
    static bool IsLeftFemur(const std::string& senatt) { return Matches(senatt, "FMRL", "FEMUR - LEFT"); }
    static bool IsRightFemur(const std::string& senatt) { return Matches(senatt, "FMRR", "FEMUR - RIGHT"); }
    static bool IsLeftKnee(const std::string& senatt) { return Matches(senatt, "KNEL", "KNEE - LEFT"); }
    static bool IsRightKnee(const std::string& senatt) { return Matches(senatt, "KNER", "KNEE - RIGHT"); }
    static bool IsLeftFoot(const std::string& senatt) { return Matches(senatt, "FOTL", "FOOT - LEFT"); }
    static bool IsRightFoot(const std::string& senatt) { return Matches(senatt, "FOTR", "FOOT - RIGHT"); }
    static bool IsLeftFootFront(const std::string& senatt) { return Matches(senatt, "FTLF", "FOOT LEFT FRONT"); }
    static bool IsLeftFootRear(const std::string& senatt) { return Matches(senatt, "FTLR", "FOOT LEFT REAR"); }
    static bool IsRightFootFront(const std::string& senatt) { return Matches(senatt, "FTRF", "FOOT RIGHT FRONT"); }
    static bool IsRightFootRear(const std::string& senatt) { return Matches(senatt, "FTRR", "FOOT RIGHT REAR"); }
    // thorax, abdomen, shoulder and spine of the chest and side-impact criteria
    static bool IsChest(const std::string& senatt) { return Matches(senatt, "CHST", "CHEST"); }
    static bool IsChestBand(const std::string& senatt) { return Matches(senatt, "CHBD", "CHESTBAND"); }
    static bool IsChestLeftLower(const std::string& senatt) { return Matches(senatt, "CHLL", "CHEST - LEFT LOWER"); }
    static bool IsChestLeftUpper(const std::string& senatt) { return Matches(senatt, "CHLU", "CHEST - LEFT UPPER"); }
    static bool IsChestRightLower(const std::string& senatt) { return Matches(senatt, "CHRL", "CHEST RIGHT - LOWER"); }
    static bool IsChestRightUpper(const std::string& senatt) { return Matches(senatt, "CHRU", "CHEST - RIGHT UPPER"); }
    static bool IsRibLeftLower(const std::string& senatt) { return Matches(senatt, "RBLL", "RIB - LEFT LOWER"); }
    static bool IsRibLeftMiddle(const std::string& senatt) { return Matches(senatt, "RBLM", "RIB - LEFT MIDDLE"); }
    static bool IsRibLeftUpper(const std::string& senatt) { return Matches(senatt, "RBLU", "RIB - LEFT UPPER"); }
    static bool IsRibRightLower(const std::string& senatt) { return Matches(senatt, "RBRL", "RIB - RIGHT LOWER"); }
    static bool IsRibRightMiddle(const std::string& senatt) { return Matches(senatt, "RBRM", "RIB - RIGHT MIDDLE"); }
    static bool IsRibRightUpper(const std::string& senatt) { return Matches(senatt, "RBRU", "RIB - RIGHT UPPER"); }
    static bool IsLowerAbdomenRib(const std::string& senatt) { return Matches(senatt, "RBLA", "RIB, LOWER ABDOMEN"); }
    static bool IsUpperAbdomenRib(const std::string& senatt) { return Matches(senatt, "RBUA", "RIB, UPPER ABDOMEN"); }
    static bool IsUpperSpine(const std::string& senatt) { return Matches(senatt, "SPNU", "SPINE - UPPER"); }
    static bool IsMiddleSpine(const std::string& senatt) { return Matches(senatt, "SPNM", "SPINE - MIDDLE"); }
    static bool IsLeftShoulder(const std::string& senatt) { return Matches(senatt, "SHLL", "SHOULDER - LEFT"); }
    static bool IsRightShoulder(const std::string& senatt) { return Matches(senatt, "SHLR", "SHOULDER - RIGHT"); }
    static bool IsSteeringColumn(const std::string& senatt) { return Matches(senatt, "STCL", "STEERING COLUMN"); }
    static bool IsSteeringWheelColumn(const std::string& senatt)
    {
        return Matches(senatt, "STER", "STEERING WHEEL/COLUMN");
    }
    static bool IsSeatTrackLeftFront(const std::string& senatt)
    {
        return Matches(senatt, "STLF", "SEAT TRACK - LEFT FRONT");
    }
    static bool IsSeatTrackLeftRear(const std::string& senatt)
    {
        return Matches(senatt, "STLR", "SEAT TRACK - LEFT REAR");
    }
    static bool IsSeatTrackRightFront(const std::string& senatt)
    {
        return Matches(senatt, "STRF", "SEAT TRACK - RIGHT FRONT");
    }
    static bool IsSeatTrackRightRear(const std::string& senatt)
    {
        return Matches(senatt, "STRR", "SEAT TRACK - RIGHT REAR");
    }

protected:
    // ---- for the criteria built on this base
    void AddMessage(std::string text) { m_messages.push_back(std::move(text)); }
    // Moves the messages of an embedded criterion to the end of this list.
    void TakeMessagesOf(YqInjuryCriteria& embedded);
    void SetResult(double result) { m_result = result; }
    void SetIarv(double iarv) { m_iarv = iarv; }
    void SetClipTimes(double start, double end);

    // The first two characters of the stored codes, which the reference
    // tables compare; a shorter code matches none of them.
    std::string TypeCode() const { return m_occupantType.substr(0, 2); }
    std::string SizeCode() const { return m_dummySize.substr(0, 2); }
    static bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes);
    static bool Matches(const std::string& text, const char* code, const char* description)
    {
        return text == code || text == description;
    }
    // The first character of an axis text, 0 for an empty one.
    static char AxisLetter(const std::string& axis) { return axis.empty() ? '\0' : axis.front(); }
    // Dummy codes of occupant 1 from a channel's header, as the computations take them.
    bool ComputeForDummyOf(const yq::CNSignal& signal);

    // A channel that starts before time zero is cut there: the lower limit
    // becomes set and at least 0, and stays so until the next reset.
    void StartAtZero(const yq::CNSignal& signal);
    // The same cut, but an earlier start that the caller set stays: the
    // lower limit becomes set and at most 0.
    void StartNoLaterThanZero(const yq::CNSignal& signal);
    // yq::CNSignal::FilterCfc; a refused filter adds its reason and answers false.
    bool TryFilterCfc(yq::CNSignal& signal, int cfc);
    // The reference of a lookup: iarv for a known dummy; for another one the
    // text (none when null), IARV 0 so that no earlier or reset value stands
    // as its limit, and false.
    bool SetReference(bool known, double iarv, const char* unknownDummy);
    // The reference of a lookup that leaves the IARV as it was (the class's
    // reset value, or an earlier dummy's) for a dummy its table does not
    // list: iarv for a listed dummy; for another one the text (none when
    // null) and false.
    bool SetListedReference(bool listed, double iarv, const char* unlistedDummy);
    // Warnings prefix + "UDS must have X Type TIME" and prefix + "UDS xUnits
    // not SECONDS"; answers whether the time step is above 0.
    bool CheckTimeChannel(const yq::CNSignal& signal, const std::string& prefix);
    // Filters to the class (a refusal throws), truncates, and takes the
    // smallest sample as the compression, reported positive: result =
    // -minimum, its time (ms) in timeOfPeak. False when no sample is left.
    bool PeakCompression(yq::CNSignal& signal, int cfc, double& timeOfPeak);
    // The cut at time zero, the truncation and the largest sample with its
    // time (ms), which becomes the result; false when no sample is left.
    bool ResultantPeak(yq::CNSignal& resultant, double& peak, double& timeOfPeak);
    // TryFilterCfc of every channel, also after a refusal; whether all were filtered.
    bool FilterEach(int cfc, std::initializer_list<yq::CNSignal*> signals);
    // False with noStep (none when empty), before any warning, for a channel
    // without a constant time step; otherwise CheckTimeChannel's warnings and true.
    bool CheckConstantStep(const yq::CNSignal& signal, const std::string& noStep, const std::string& prefix);
    // Whether an axis text is given and does not begin with the letter.
    static bool IsOtherAxis(const std::string& axis, char letter)
    {
        return !axis.empty() && axis.front() != letter;
    }
    // A deflection in millimetres becomes its rate in m/s: the derivative in
    // km/h, scaled by 0.277778, with the status "Computed".
    static bool DeflectionRate(yq::CNSignal& deflection);

    // Runs a compute operation so that it never throws: an exception adds its
    // text (anything that is not a std::exception adds criticalError) and the
    // answer is false, whatever the steps before it answered.
    template <class Computation>
    bool Guarded(const char* criticalError, Computation&& computation)
    {
        try {
            return computation();
        } catch (const std::exception& e) {
            AddMessage(e.what());
        } catch (...) {
            AddMessage(criticalError);
        }
        return false;
    }

private:
    std::vector<std::string> m_messages;
    double m_clipStartTime{0.0};
    double m_clipEndTime{0.0};
    bool m_outOfPosition{false};
    bool m_lowerLimitSet{false};
    bool m_upperLimitSet{false};
    double m_lowerLimit{0.0};
    double m_upperLimit{0.0};
    double m_result{0.0};
    double m_iarv{1.0};
    std::string m_occupantType;
    std::string m_dummySize;
};
