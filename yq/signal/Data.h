// One channel in memory: its header, X, Y and Z samples, statistics, status and filter class.
#pragma once

#include "yq/signal/DataFields.h"
#include "yq/signal/Point.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {

class CUDSFile;

// The setters of the samples and SaveAsUDS throw std::logic_error with the
// text the user sees; a setter that fails leaves the channel as it was.
// The statistics, the time span and the number of points are recomputed by
// the setters of the samples, not by the plain header setters. The signal
// class derives from this one and changes these members in place.
class CData : public CDataFields {
public:
    CData() = default;
    CData(const CData&) = default;
    CData(CData&&) = default;
    CData& operator=(const CData&) = default;
    CData& operator=(CData&&) = default;
    ~CData() override = default;

    // A copy carries everything but the points: a copy starts without them and
    // an assignment keeps the target's (they are rebuilt by GetPoints).
    void AssignFrom(const std::shared_ptr<const CData>& other);

    // ---- samples; X, Y and Z have the same length after every successful setter
    // The Z of an ordinary channel is zeros: they are held as their count, and
    // made only when Z is asked for, so that a long channel costs its X and Y.
    std::vector<double>& GetXData() { return m_xData; }
    std::vector<double>& GetYData() { return m_yData; }
    std::vector<double>& GetZData() { return ZValues(); }
    const std::vector<double>& GetXData() const { return m_xData; }
    const std::vector<double>& GetYData() const { return m_yData; }
    const std::vector<double>& GetZData() const { return ZValues(); }
    int GetYCount() const { return static_cast<int>(m_yData.size()); }

    // Replaces the samples; an empty X keeps the channel's X or is built from
    // NFP, NLP and DEL, an empty Z keeps the channel's Z or becomes zeros.
    // NFP, NLP and DEL stay as they are.
    void SetData(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z);
    void SetXYData(const std::vector<double>& x, const std::vector<double>& y);
    void SetYData(const std::vector<double>& y);
    // Takes x, y and z of the points in order; returns the number of points.
    int SetFromPoints(const PointList& points);
    // Builds the channel from a read file object: samples, header, names,
    // status and filter class; returns the number of points. From a file
    // object about to go, the samples are moved rather than copied.
    int SetFromUDSFile(const CUDSFile& file);
    int SetFromUDSFile(CUDSFile&& file);
    // Rebuilds the points from the arrays, one per Y value.
    PointList& GetPoints();
    // X = (NFP + i) x DEL for the header's number of points.
    void MakeTimeAxis();

    // ---- saving
    // Fills a file object: samples, names, the header with the doubles
    // narrowed, "UDS-1992", and the form "X-Y" when DEL is 0, else "Y".
    void CopyToUDSFile(CUDSFile& file) const;
    void SaveAsUDS(const std::string& path) const;
    // Save in the "SUN" form rather than the host's.
    bool IsBigEndian() const { return m_bigEndian; }
    void SetBigEndian(bool bigEndian) { m_bigEndian = bigEndian; }

    // ---- number of points: NLP - NFP + 1, or 0 when both are 0 or NLP < NFP
    static int CountPoints(int nfp, int nlp);
    int GetNumberOfPoints() const { return m_numberOfPoints; }
    int UpdateNumberOfPoints();

    // ---- statistics: largest and smallest value of each array (0 for an empty one)
    // The operations that change the samples leave the statistics to be computed
    // when they are next asked for, so a chain of operations costs one pass over
    // the samples, not one per operation. Code that changes the samples through
    // the array references calls ComputeMinMax, which computes them at once.
    void ComputeMinMax();
    double GetXMax() const { return Statistics().xMax; }
    double GetXMin() const { return Statistics().xMin; }
    double GetYMax() const { return Statistics().yMax; }
    double GetYMin() const { return Statistics().yMin; }
    double GetZMax() const { return Statistics().zMax; }
    double GetZMin() const { return Statistics().zMin; }
    void SetXMax(double value) { Statistics().xMax = value; }
    void SetXMin(double value) { Statistics().xMin = value; }
    void SetYMax(double value) { Statistics().yMax = value; }
    void SetYMin(double value) { Statistics().yMin = value; }
    void SetZMax(double value) { Statistics().zMax = value; }
    void SetZMin(double value) { Statistics().zMin = value; }

    // ---- time span: NFP x DEL and NLP x DEL, as last computed
    double ComputeTimeSpan();
    void GetTimeSpan(double& start, double& end);
    double GetStartTime() const { return m_startTime; }
    double GetEndTime() const { return m_endTime; }

    // ---- status (what goes into and comes from the file's STATUS) and filter class
    // Known codes and names become the status's full name; any other text is upper-cased.
    void SetStatus(const std::string& status);
    const std::string& GetStatusText() const { return m_statusText; }
    // 60, 180, 600 and 1000: SAE J211 channel classes; 1: FIR100-filtered; 1001: none or unknown.
    int GetFilterClass() const { return m_filterClass; }
    void SetFilterClass(int filterClass) { m_filterClass = filterClass; }
    // The class of the cut-off frequency, or of the prefilter when the cut-off is 0.
    static int CfcFromFrequency(double prefilter, double cutoff);

    // ---- values kept beside the header
    double GetCLIP3M() const { return m_clip3m; }
    void SetCLIP3M(double value) { m_clip3m = value; }
    double GetClip3msValue() const { return m_clip3msValue; }
    void SetClip3msValue(double value) { m_clip3msValue = value; }
    // Start and end of the 3 ms clip window (ms).
    double GetMarkTime1() const { return m_markTime1; }
    double GetMarkTime2() const { return m_markTime2; }
    void SetMarkTime1(double value) { m_markTime1 = value; }
    void SetMarkTime2(double value) { m_markTime2 = value; }
    const std::string& GetResultType() const { return m_resultType; }
    void SetResultType(const std::string& resultType) { m_resultType = resultType; }

    // ---- names and flags carried for the programs
    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(const std::string& fileName) { m_fileName = fileName; }
    const std::string& GetPath() const { return m_path; }
    void SetPath(const std::string& path) { m_path = path; }
    const std::string& GetSignalLabel() const { return m_signalLabel; }
    void SetSignalLabel(const std::string& label) { m_signalLabel = label; }
    const std::string& GetLegend() const { return m_legend; }
    void SetLegend(const std::string& legend) { m_legend = legend; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) { m_modified = modified; }
    // The include flag of the selection dialogs.
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }

protected:
    // The samples changed: the statistics are computed when next asked for.
    void InvalidateStatistics() { m_statisticsDue = true; }
    // Z becomes count zeros, held as their count.
    void SetZeroZ(std::size_t count);

private:
    // Points built on demand; copying a channel never copies them.
    struct SPointCache {
        SPointCache() = default;
        SPointCache(const SPointCache&) {}
        SPointCache& operator=(const SPointCache&) { return *this; }
        PointList points;
    };

    struct SStatistics {
        double xMax{0.0};
        double xMin{0.0};
        double yMax{0.0};
        double yMin{0.0};
        double zMax{0.0};
        double zMin{0.0};
    };
    // The statistics, computed first when the samples changed since.
    SStatistics& Statistics() const;
    std::vector<double> TimeAxis() const;
    // Z, its zeros made first when they are held as their count.
    std::vector<double>& ZValues() const;
    std::size_t ZSize() const { return m_zData.size() + m_zeroZ; }
    int TakeFromFile(const CUDSFile& file, std::vector<double> x, std::vector<double> y, std::vector<double> z);

    std::string m_fileName;
    std::vector<double> m_xData;
    std::vector<double> m_yData;
    // Z as made, or empty while it is m_zeroZ zeros.
    mutable std::vector<double> m_zData;
    mutable std::size_t m_zeroZ{0};
    SPointCache m_pointCache;
    int m_numberOfPoints{0};
    double m_clip3msValue{0.0};
    double m_markTime1{0.0};
    double m_markTime2{0.0};
    double m_clip3m{0.0};
    std::string m_statusText;
    std::string m_resultType;
    mutable SStatistics m_statistics;
    mutable bool m_statisticsDue{false};
    double m_startTime{0.0};
    double m_endTime{0.0};
    std::string m_path;
    std::string m_signalLabel;
    std::string m_legend;
    bool m_modified{false};
    bool m_bigEndian{false};
    bool m_selected{true};
    int m_filterClass{1001};
};

} // namespace yq
