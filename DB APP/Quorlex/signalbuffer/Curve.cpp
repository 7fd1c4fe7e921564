// Curves and the three curve lists of the signal buffer model.
#include "DB APP/Quorlex/signalbuffer/Curve.h"

namespace quorlex {

// Holds sequences of samples with the cached places of their smallest and largest value, in three
// lists that callers address by number. The list methods find their target through List or Curve,
// and a lookup that gives null leaves the lists unchanged. SetValues, AppendValue and SetValue
// drop the extremes-valid flag, so ComputeExtremes has to run again before the two indexes
// describe the samples. References handed out point into the vectors and can dangle once the list
// or curve is resized.
CCurve& CCurve::operator=(const CCurve& other)
{
    if (&other != this)
        Copy(other);
    return *this;
}

void CCurve::Copy(const CCurve& other)
{
    // A copy of the other's values first, so a curve given itself keeps them.
    std::vector<double> values = other.m_values;
    m_values = std::move(values);
    m_extremesValid = other.m_extremesValid;
    m_minIndex = other.m_minIndex;
    m_maxIndex = other.m_maxIndex;
}

void CCurve::Reset()
{
    m_values.clear();
    m_marker = -1;
    // The two indexes keep their old numbers; this flag alone tells that they no longer count.
    m_extremesValid = false;
}

void CCurve::SetValues(const double* values, int count)
{
    FillValues(values, count, m_values);
    m_extremesValid = false;
}

void CCurve::AppendValue(double value)
{
    m_values.push_back(value);
    m_extremesValid = false;
}

void CCurve::ComputeExtremes()
{
    if (m_values.empty()) {
        m_extremesValid = false;
        return;
    }
    // For 3, 1, 5, 5 the minimum index ends at 1 and the maximum at 2. A value below the smallest
    // so far cannot also exceed the largest, so one branch per sample is enough.
    m_minIndex = m_maxIndex = 0;
    for (std::size_t i = 1; i < m_values.size(); ++i) {
        if (m_values[static_cast<std::size_t>(m_minIndex)] > m_values[i])
            m_minIndex = static_cast<int>(i);
        else if (m_values[i] > m_values[static_cast<std::size_t>(m_maxIndex)])
            m_maxIndex = static_cast<int>(i);
    }
    m_extremesValid = true;
}

// A null pointer or a count of zero or less empties the target. Otherwise the source must not
// point into the target itself, which assign does not allow.
void CCurve::FillValues(const double* values, int count, std::vector<double>& target)
{
    if (!values || count <= 0)
        target.clear();
    else
        target.assign(values, values + count);
}

void CCurve::CopyValues(const std::vector<double>& source, std::vector<double>& target)
{
    target = source;
}

std::vector<CCurve>* CCurveVectors::List(int list)
{
    switch (list) {
    case 0:
        return &m_list0;
    case 1:
        return &m_list1;
    case 2:
        return &m_list2;
    default:
        return nullptr;
    }
}

const std::vector<CCurve>* CCurveVectors::List(int list) const
{
    return const_cast<CCurveVectors*>(this)->List(list);
}

CCurve* CCurveVectors::Curve(int list, int curve)
{
    std::vector<CCurve>* curves = List(list);
    // The negative test comes before the cast, which would turn -1 into a huge index. An empty
    // list refuses even curve 0.
    if (!curves || curve < 0 || curve >= static_cast<int>(curves->size()))
        return nullptr;
    return &(*curves)[static_cast<std::size_t>(curve)];
}

const CCurve* CCurveVectors::Curve(int list, int curve) const
{
    return const_cast<CCurveVectors*>(this)->Curve(list, curve);
}

void CCurveVectors::ResizeList(int list, int count)
{
    if (std::vector<CCurve>* curves = List(list)) {
        curves->resize(count < 0 ? 0 : static_cast<std::size_t>(count));
        for (CCurve& c : *curves)
            c.Invalidate();
    }
}

// Takes the count first, unlike ResizeList, and both are ints, so swapped arguments still compile.
// Curves that stay keep their extremes-valid flag, which ResizeList drops.
void CCurveVectors::SetCurveCount(int count, int list)
{
    if (std::vector<CCurve>* curves = List(list))
        curves->resize(count < 0 ? 0 : static_cast<std::size_t>(count));
}

void CCurveVectors::ResizeCurve(int list, int curve, int count)
{
    if (CCurve* c = Curve(list, curve))
        c->GetValues().resize(count < 0 ? 0 : static_cast<std::size_t>(count), 0.0);
}

void CCurveVectors::InvalidateCurve(int list, int curve)
{
    if (CCurve* c = Curve(list, curve))
        c->Invalidate();
}

void CCurveVectors::CopyCurve(int list, int curve, const CCurve& source)
{
    if (CCurve* c = Curve(list, curve))
        c->Copy(source);
}

void CCurveVectors::AssignCurve(int curve, int list, const CCurve& source)
{
    if (CCurve* c = Curve(list, curve))
        *c = source;
}

void CCurveVectors::AddCurve(int list, const CCurve& source)
{
    if (std::vector<CCurve>* curves = List(list)) {
        // The copy is made before the list grows: the source may be one of its curves.
        CCurve copy(source);
        curves->push_back(std::move(copy));
    }
}

// Never lengthens the curve: with three samples, points 0 to 2 are accepted and 3 is ignored.
// AppendValue is the way to add one.
void CCurveVectors::SetValue(int list, int curve, int point, double value)
{
    CCurve* c = Curve(list, curve);
    if (!c || point < 0 || point >= c->GetCount())
        return;
    c->GetValues()[static_cast<std::size_t>(point)] = value;
    c->Invalidate();
}

void CCurveVectors::AppendValue(int list, int curve, double value)
{
    if (CCurve* c = Curve(list, curve))
        c->AppendValue(value);
}

CCurve& CCurveVectors::GetCurve(int list, int curve)
{
    CCurve* c = Curve(list, curve);
    return c ? *c : m_spare;
}

int CCurveVectors::GetCurveCount(int list) const
{
    const std::vector<CCurve>* curves = List(list);
    return curves ? static_cast<int>(curves->size()) : 0;
}

int CCurveVectors::GetPointCount(int list, int curve) const
{
    const CCurve* c = Curve(list, curve);
    return c ? c->GetCount() : 0;
}

double& CCurveVectors::GetValue(int list, int curve, int point)
{
    CCurve* c = Curve(list, curve);
    if (!c || point < 0 || point >= c->GetCount()) {
        // Refilled on each miss, so a number a caller wrote through an earlier missing reference
        // does not come back as the missing value.
        m_missingScratch = m_missingValue;
        return m_missingScratch;
    }
    return c->GetValues()[static_cast<std::size_t>(point)];
}

// The emptied curve keeps its place, so the numbers of the curves after it do not shift.
void CCurveVectors::ClearCurveValues(int list, int curve)
{
    if (CCurve* c = Curve(list, curve))
        c->GetValues().clear();
}

void CCurveVectors::ClearList(int list)
{
    if (std::vector<CCurve>* curves = List(list))
        curves->clear();
}

void CCurveVectors::ClearAll()
{
    for (int list : {0, 1, 2})
        ClearList(list);
}

} // namespace quorlex
