// The 3-D projection.
#include "platform/chart/Projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::chart {

namespace {

// Turns points of a data box into screen positions with a depth. The constructor fixes the sines
// and cosines, then turns the corners of the normalised box to find one scale and two offsets.
// Project applies Normalise, Turn and that fit, in this order. Points outside the box are not
// clamped, so they can land outside the rectangle.
double Normal(double v, double low, double high)
{
    // A flat range maps to 0, the middle, instead of dividing by zero; 15 in 10 to 20 also gives
    // 0.
    return high > low ? (v - low) / (high - low) * 2.0 - 1.0 : 0.0;
}

} // namespace

CProjection::CProjection(const Box3& data, int angleDegrees, int elevationDegrees, double left, double top, double width,
                         double height, double heightRatio)
    : m_data(data), m_heightRatio(heightRatio)
{
    const double a = angleDegrees * std::numbers::pi / 180.0;
    const double e = elevationDegrees * std::numbers::pi / 180.0;
    m_cos = std::cos(a);
    m_sin = std::sin(a);
    m_cosE = std::cos(e);
    m_sinE = std::sin(e);
    // Fit the turned corners of the normalised box into the rectangle.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (int i = 0; i < 8; ++i) {
        const Vec3 n{i & 1 ? 1.0 : -1.0, i & 2 ? heightRatio : -heightRatio, i & 4 ? 1.0 : -1.0};
        // Turn reads only the sines and cosines, so these must be set before this loop.
        const Vec3 t = Turn(n);
        minX = std::min(minX, t.x), maxX = std::max(maxX, t.x);
        minY = std::min(minY, t.y), maxY = std::max(maxY, t.y);
    }
    const double spanX = std::max(maxX - minX, 1e-9), spanY = std::max(maxY - minY, 1e-9);
    // The smaller ratio keeps both directions inside the rectangle; the offsets centre whatever
    // room is left.
    m_scale = std::min(width / spanX, height / spanY);
    m_offsetX = left + (width - spanX * m_scale) / 2 - minX * m_scale;
    // Screen y runs downwards, so adding maxY puts the highest turned corner at the top of the
    // centred picture.
    m_offsetY = top + (height - spanY * m_scale) / 2 + maxY * m_scale;
}

Vec3 CProjection::Normalise(const Vec3& p) const
{
    return {Normal(p.x, m_data.min.x, m_data.max.x), Normal(p.y, m_data.min.y, m_data.max.y) * m_heightRatio,
            Normal(p.z, m_data.min.z, m_data.max.z)};
}

Vec3 CProjection::Turn(const Vec3& n) const
{
    // About the vertical axis: at 90 degrees the x axis runs into the depth.
    const double across = n.x * m_cos + n.z * m_sin;
    const double depth = -n.x * m_sin + n.z * m_cos;
    // Seen from above: what lies further back shows higher, what stands higher is nearer.
    return {across, n.y * m_cosE + depth * m_sinE, depth * m_cosE - n.y * m_sinE};
}

ScreenPoint CProjection::Project(const Vec3& data) const
{
    const Vec3 t = Turn(Normalise(data));
    return {m_offsetX + t.x * m_scale, m_offsetY - t.y * m_scale, t.z};
}

std::array<Vec3, 8> CProjection::Corners() const
{
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] = {i & 1 ? m_data.max.x : m_data.min.x, i & 2 ? m_data.max.y : m_data.min.y,
                                                i & 4 ? m_data.max.z : m_data.min.z};
    return corners;
}

} // namespace platform::chart
