// Curves of the signal buffer model: one sequence of samples with the places of its extremes, and three lists of them.
#pragma once

#include <cstddef>
#include <vector>

namespace quorlex {

class CCurve {
public:
    CCurve() { Reset(); }
    CCurve(const CCurve& other) { Copy(other); }
    ~CCurve() = default;

    CCurve& operator=(const CCurve& other);
    // The other's values, extremes-valid flag and extreme indexes; the marker stays.
    void Copy(const CCurve& other);

    void Reset();
    void SetValues(const double* values, int count);
    void AppendValue(double value);
    void Invalidate() { m_extremesValid = false; }
    int GetCount() const { return static_cast<int>(m_values.size()); }
    // Strict comparisons, the smallest tested first: the first of equal extremes wins.
    void ComputeExtremes();
    static void FillValues(const double* values, int count, std::vector<double>& target);
    static void CopyValues(const std::vector<double>& source, std::vector<double>& target);

    std::vector<double>& GetValues() { return m_values; }
    const std::vector<double>& GetValues() const { return m_values; }
    int GetMaxIndex() const { return m_maxIndex; }
    int GetMinIndex() const { return m_minIndex; }
    bool AreExtremesValid() const { return m_extremesValid; }
    int GetMarker() const { return m_marker; }

private:
    std::vector<double> m_values;
    int m_marker{-1};
    int m_maxIndex{0};
    int m_minIndex{0};
    bool m_extremesValid{false};
};

// Three independent lists of curves, codes 0, 1 and 2. A request that names a list, curve or
// point that is not there changes nothing and answers the spare empty curve, 0 or the missing value.
class CCurveVectors {
public:
    static constexpr double kMissingValue = -9999999.0;

    void ResizeList(int list, int count);
    void SetCurveCount(int count, int list);
    void ResizeCurve(int list, int curve, int count);
    void InvalidateCurve(int list, int curve);
    void CopyCurve(int list, int curve, const CCurve& source);
    void AssignCurve(int curve, int list, const CCurve& source);
    void AddCurve(int list, const CCurve& source);
    void SetValue(int list, int curve, int point, double value);
    void AppendValue(int list, int curve, double value);
    CCurve& GetCurve(int list, int curve);
    int GetCurveCount(int list) const;
    int GetPointCount(int list, int curve) const;
    // A reference into the curve, or to the missing value (a copy of it: writing there changes nothing).
    double& GetValue(int list, int curve, int point);
    void ClearCurveValues(int list, int curve);
    void ClearList(int list);
    void ClearAll();
    double GetMissingValue() const { return m_missingValue; }

private:
    std::vector<CCurve>* List(int list);
    const std::vector<CCurve>* List(int list) const;
    CCurve* Curve(int list, int curve);
    const CCurve* Curve(int list, int curve) const;

    std::vector<CCurve> m_list0, m_list1, m_list2;
    CCurve m_spare;
    double m_missingValue{kMissingValue};
    double m_missingScratch{kMissingValue};
};

} // namespace quorlex
