// One sample point (x, y, z and a text), shared between file objects, channels and point files.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace yq {

template <class T>
class CPoint {
public:
    CPoint() = default;
    CPoint(T x, T y, T z = T{}) : m_x(x), m_y(y), m_z(z) {}

    T GetX() const { return m_x; }
    T GetY() const { return m_y; }
    T GetZ() const { return m_z; }
    void SetX(T x) { m_x = x; }
    void SetY(T y) { m_y = y; }
    void SetZ(T z) { m_z = z; }
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    T m_x{};
    T m_y{};
    T m_z{};
    std::string m_text;
};

// Points always travel as a vector of shared pointers.
using PointList = std::vector<std::shared_ptr<CPoint<double>>>;

// The points of sample columns, one per y, made in one block that every point
// shares: one allocation for the whole list (about 70 bytes a point), and each
// point still stands on its own for its holders. Where x or z ends before y
// (empty for a column that is not held), the points' value is 0.
PointList MakePointList(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z);

} // namespace yq
