// The signal: a channel with its warning list and the operations that change it in place.
#pragma once

#include "yq/signal/Data.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {

// Every operation throws std::logic_error with the text the user sees and
// leaves the signal as it was when it fails: input is checked first, the
// work is done on copies and stored at the end. Remarks that do not stop an
// operation go to the warning list. After a successful change the statistics,
// time span and number of points are recomputed and the modified flag set.
// Times are in the channel's X units (seconds for time channels); a channel
// with DEL > 0 is uniformly sampled at (NFP + i) x DEL, one with DEL <= 0 is
// an X-Y channel.
class CNSignal : public CData {
public:
    CNSignal() = default;
    CNSignal(const CNSignal&) = default;
    CNSignal(CNSignal&&) = default;
    CNSignal& operator=(const CNSignal&) = default;
    CNSignal& operator=(CNSignal&&) = default;
    ~CNSignal() override = default;

    // The channel part and the warning list of the other signal; nothing for
    // an empty pointer or this signal itself.
    void AssignFrom(const std::shared_ptr<const CNSignal>& other);

    // ---- warnings, in the order they were added; copies carry them
    const std::vector<std::string>& GetWarnings() const { return m_warnings; }
    void AddWarning(const std::string& text) { m_warnings.push_back(text); }

    // ---- unit texts, compared whole and case-sensitively
    static bool IsEnglish(const std::string& units); // "ENGLISH", "ENG"
    static bool IsGs(const std::string& units);      // "G'S"
    static bool IsKph(const std::string& units);     // "KILOMETERS/HOUR", "KPH"
    static bool IsMeters(const std::string& units);  // "METERS", "MET"
    static bool IsSeconds(const std::string& units); // "SECONDS", "SECOND", "SEC"

    // True when both are 0 or max(|a|, |b|) x tolerance > |a - b|.
    static bool IsClose(double a, double b, double tolerance);
    // To the nearest integer, halves away from zero (clamped to the range of int).
    static int Round(double x);

    // ---- arithmetic
    // A shift of X moves NFP and NLP by the nearest whole number of steps.
    void AddConstantX(double c);
    void AddConstantY(double c);
    // Scaling X of a uniform channel scales DEL as well.
    bool ScaleX(double factor);
    bool ScaleY(double factor);
    // The criteria's name for ScaleY.
    bool Scale(double factor) { return ScaleY(factor); }
    // Adds the other signal's Y sample by sample; both must have the same
    // number of points, NFP and NLP, and Y arrays of the same length.
    void AddSignal(const CNSignal& other);

    // ---- peaks: the first sample holding the extreme and its X (in ms when X is in
    // seconds); false, outputs untouched, when there are no X or Y samples
    bool GetYMaxPoint(double& y, double& x) const;
    bool GetYMinPoint(double& y, double& x) const;
    bool GetYPeaks(double& minimum, double& timeOfMinimum, double& maximum, double& timeOfMaximum) const;

    // ---- bias removal; each returns the value subtracted
    // The mean of the first (or last) percent of the values, from all values.
    double RemoveTailBias(std::vector<double>& values, double percent, bool fromStart) const;
    double BiasTailPercent(double percent, bool fromStart);
    double BiasTailPercentDefault() { return BiasTailPercent(5.0, true); }
    // The middle of the narrowest window of the sorted values before the largest magnitude.
    static double ComputeBias(std::vector<double>& values);
    double RemoveBias();

    // ---- cutting and combining
    // Keeps the samples with start <= X < stop, the last sample excluded;
    // NFP follows the first sample kept.
    bool Truncate(double start, double stop);
    // This signal becomes a copy of the first with the point-wise sum (mean)
    // of all; the signals must share the time base and the Y length. Any of
    // them may be this signal. The average is named "AVG.uds".
    void Sum(const std::vector<std::shared_ptr<CNSignal>>& signals);
    void Average(const std::vector<std::shared_ptr<CNSignal>>& signals);
    // This signal becomes a copy of a with Y = sqrt(a^2 + b^2 [+ c^2]), axis "RS".
    bool Resultant3(const CNSignal& a, const CNSignal& b, const CNSignal& c);
    bool Resultant2(const CNSignal& a, const CNSignal& b);

    // ---- SAE J211 phaseless filtering
    // Filters the values in place at the cut-off (Hz) with reflected tails; a
    // cut-off above 0.775 x Nyquist leaves them as they are.
    bool BwFilter(std::vector<double>& values, double step, double cutoff);
    // Filters Y and writes the filter header, status and channel class.
    bool Filter(double cutoff);
    // Filters at the class's cut-off unless the channel is at that class or lower.
    bool FilterCfc(int cfc);
    // Whether BwFilter leaves values sampled at the step unchanged at the cut-off.
    static bool IsCutoffAboveLimit(double step, double cutoff);

    // ---- differentiation and integration
    // Derivative of the parabola through three points at point `where`
    // (0, 1 or 2); status tells how it was obtained.
    static double ThreePointDerivative(double x0, double x1, double x2, double y0, double y1, double y2, int where,
                                       int& status);
    static double FourPointDerivative(double x0, double x1, double x2, double x3, double y0, double y1, double y2,
                                      double y3, int& status);
    // out gets count values (X-Y) or one value per sample is appended (uniform);
    // false with fewer than 4 samples.
    static bool DerivativeXY(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& out,
                             int count, double factor);
    static bool DerivativeY(const std::vector<double>& y, std::vector<double>& out, double step, double factor);
    static void DerivativeUnits(const std::string& xUnits, const std::string& yUnits, double& factor,
                                std::string& units, std::string& type);
    bool Derivative();
    static void IntegralUnits(const std::string& xUnits, const std::string& yUnits, double initialVelocity,
                              double& factor, double& initialValue, std::string& units, std::string& type,
                              const std::string& unitSystem);
    // Trapezoid rule from the sample at time zero (the first sample when NFP > 0).
    bool Integrate();

private:
    static double RoundHalfAway(double x);
    // A grid index, refused when beyond the range of int.
    static int PointNumber(double number);
    static void RequireFilterInput(std::size_t count, double step, double cutoff);
    void Refresh();
    void RequireSameTimeBase(const CNSignal& other) const;

    std::vector<std::string> m_warnings;
};

} // namespace yq
