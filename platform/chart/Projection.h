// The 3-D charts' projection: a box of data turned about its vertical axis, tilted by a fixed elevation and fitted into a rectangle.
#pragma once

#include <array>

namespace platform::chart {

struct Vec3 {
    double x{0}, y{0}, z{0}; // x across, y up, z in depth
};

struct Box3 {
    Vec3 min, max;
};

// A projected point: screen x to the right, screen y downwards, depth growing away from the viewer.
struct ScreenPoint {
    double x{0}, y{0}, depth{0};
};

// Parallel projection. The data box maps onto a normalised box (x and z from
// -1 to 1, y from -heightRatio to heightRatio), which is turned by the view
// angle about the vertical axis and seen from the elevation above; the
// projection of the normalised box fills the screen rectangle as far as its
// aspect allows. Angle 0 looks at the front (z smallest nearest) with x to the
// right; 90 looks from the side where x is largest, z running to the right;
// 180 looks from the back, x to the left.
class CProjection {
public:
    CProjection(const Box3& data, int angleDegrees, int elevationDegrees, double left, double top, double width,
                double height, double heightRatio = 0.75);

    ScreenPoint Project(const Vec3& data) const;
    // The normalised coordinates of a data point.
    Vec3 Normalise(const Vec3& data) const;
    // The view direction applied to a normalised point, before fitting: screen x, screen y up, depth.
    Vec3 Turn(const Vec3& normalised) const;
    // The corners of the data box, index bits: 1 x max, 2 y max, 4 z max.
    std::array<Vec3, 8> Corners() const;

private:
    Box3 m_data;
    double m_cos, m_sin, m_cosE, m_sinE;
    double m_heightRatio;
    double m_scale{1}, m_offsetX{0}, m_offsetY{0};
};

} // namespace platform::chart
