// Affine transform helpers.
#include "engine/base/Affine.h"

#include <algorithm>
#include <cmath>

namespace stage {

// Builds rotations, inverts transforms and finds the bounds of transformed rectangles. The angle
// is negated because a positive one turns counterclockwise with y up: 90 degrees takes (1, 0) to
// (0, -1).
Affine Affine::rotationClockwise(float degrees)
{
    const double rad = -static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(rad));
    const float sn = static_cast<float>(std::sin(rad));
    return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::inverse() const
{
    const float det = a * d - b * c;
    // A flattening transform such as scaling(0, 1) has no inverse; the all-zero result sends every
    // point to the origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Affine::applyToRect(const Rect& r) const
{
    // All four corners are needed, since rotation can make any of them the extreme.
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace stage
