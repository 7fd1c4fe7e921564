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
    // The square root of the mean squared difference of the two signals' Y
    // samples, sample by sample; "Signals have different sequence lengths"
    // unless both hold as many samples, and at least one.
    double RmsDifference(const CNSignal& other) const;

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

    // ---- Butterworth low-pass filters and FIR100 filtering
    // The low-pass of the order that reaches the attenuation (dB, negative)
    // at the stop frequency, applied as sections of order 1 to 4 one after
    // the other. Direction 1 filters forward, 2 backward, any other value
    // forward then backward; 3 halves the order, as the two passes together
    // reach the attenuation. Refused when the cut-off is not below the
    // Nyquist frequency of the step.
    static void ButterworthFilter(std::vector<double>& values, double step, double cutoff, double attenuation,
                                  int direction, double stopFrequency);
    // One section of order 1 to 4 with c = cot(pi x cutoff x step); the
    // first (forward) or last (backward) samples of the order start it and
    // stay as they are, and fewer samples than that are left unchanged.
    static void ButterworthPass1(std::vector<double>& values, double c, int direction);
    static void ButterworthPass2(std::vector<double>& values, double c, int direction);
    static void ButterworthPass3(std::vector<double>& values, double c, int direction);
    static void ButterworthPass4(std::vector<double>& values, double c, int direction);
    // A 300 Hz Butterworth prefilter, resampling to 1600 samples per second,
    // optional bias removal and the 50-tap FIR filter that passes 0 to 100 Hz
    // and stops 189 Hz; the channel gets filter class 1, FCUT 100, FSTP 189
    // and the status "FIR100 FILTERED"; true. A refusal throws
    // std::logic_error and leaves the channel unchanged; "Error Interpolating
    // Data" when the new grid cannot be built from the old one.
    bool Fir100(bool removeBias);
    // The values prefiltered in place, resampled into out, bias removed and
    // filtered; first, last and step become those of out.
    static bool Fir100Core(std::vector<double>& values, std::vector<double>& out, int& first, int& last, double& step,
                           bool removeBias);
    // The FIR filter on the first count values, sampled every step seconds;
    // work is scratch space for the values with both ends mirrored.
    static bool ApplyFir100(std::vector<double>& values, std::vector<double>& work, int count, double step);

    // ---- resampling
    // The values of grid indices first to last at the step, on the new step:
    // out holds the new grid indices newFirst to newLast that lie within the
    // old times. An integer step ratio takes every ratio-th value, any other
    // interpolates. False, outputs untouched, when the grid cannot be built.
    static bool ResampleArray(const std::vector<double>& values, int first, int last, double step, double newStep,
                              std::vector<double>& out, int& newFirst, int& newLast);
    // The value at new grid index newFirst + i, linear between the two old
    // samples around it; needs at least two values.
    static double InterpolateAt(const std::vector<double>& values, double step, int first, int last, double newStep,
                                int newFirst, int i);
    // Y at the times k x step that lie within X (strictly increasing), linear
    // between the samples around each, appended to out; first and last become
    // the new grid indices. False, outputs untouched, when there is no such grid.
    bool ResampleTo(double step, std::vector<double>& out, int& first, int& last) const;
    // The channel on a uniform grid of the step (X-Y channels included).
    bool Resample(double step);

    // ---- alignment of two signals
    // Keeps the samples of grid indices start to stop.
    bool TruncateIndex(int start, int stop);
    // Brings this signal to the other's step (resampling this one only) and
    // cuts both to their common grid indices; true when both then have the
    // same number of points, false at once when the other's step is 0. Both
    // are left as they were when a step fails.
    bool CheckSameTimeStep(const std::shared_ptr<CNSignal>& other);
    // The same, refusing two signals without common grid indices.
    bool CheckOverlap(CNSignal& other);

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
    bool Align(CNSignal& other, bool requireOverlap);

    std::vector<std::string> m_warnings;
};

} // namespace yq
