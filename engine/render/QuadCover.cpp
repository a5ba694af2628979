// Trimming quads under a replacing one.
#include "engine/render/QuadCover.h"

#include <algorithm>

namespace stage {
namespace {

// Vertex order: bottom-left, bottom-right, top-left, top-right.
enum { kBL = 0, kBR = 1, kTL = 2, kTR = 3 };

// Moves the edge of `quad` at x == `from` (both its vertices) to x == `to`, its u following.
void moveEdgeX(QuadVertex quad[4], float from, float to)
{
    const float x0 = quad[kBL].x, x1 = quad[kBR].x;
    const float u0 = quad[kBL].u, u1 = quad[kBR].u;
    // With x from 0 to 100 and u from 0 to 1, moving an edge to 25 gives u = 0.25. The quad must
    // have some width, or this divides by zero; isAxisAligned() rules that out.
    const float u = u0 + (to - x0) * (u1 - u0) / (x1 - x0);
    // Exact comparison works because callers take `from` from these same vertices.
    for (int i = 0; i < 4; ++i)
        if (quad[i].x == from) {
            quad[i].x = to;
            quad[i].u = u;
        }
}

void moveEdgeY(QuadVertex quad[4], float from, float to)
{
    const float y0 = quad[kBL].y, y1 = quad[kTL].y;
    const float v0 = quad[kBL].v, v1 = quad[kTL].v;
    const float v = v0 + (to - y0) * (v1 - v0) / (y1 - y0);
    for (int i = 0; i < 4; ++i)
        if (quad[i].y == from) {
            quad[i].y = to;
            quad[i].v = v;
        }
}

}  // namespace

bool isAxisAligned(const QuadVertex q[4])
{
    // The last two tests reject zero width or height, which trimHidden() relies on to recognize a
    // quad hidden whole.
    return q[kBL].y == q[kBR].y && q[kTL].y == q[kTR].y && q[kBL].x == q[kTL].x && q[kBR].x == q[kTR].x &&
           q[kBL].v == q[kBR].v && q[kTL].v == q[kTR].v && q[kBL].u == q[kTL].u && q[kBR].u == q[kTR].u &&
           q[kBL].x != q[kBR].x && q[kBL].y != q[kTL].y;
}

bool trimUnder(QuadVertex under[4], const QuadVertex cover[4])
{
    // Mirrored quads may have their "left" vertex on the right, hence the min and max.
    const float ux0 = std::min(under[kBL].x, under[kBR].x), ux1 = std::max(under[kBL].x, under[kBR].x);
    const float uy0 = std::min(under[kBL].y, under[kTL].y), uy1 = std::max(under[kBL].y, under[kTL].y);
    const float cx0 = std::min(cover[kBL].x, cover[kBR].x), cx1 = std::max(cover[kBL].x, cover[kBR].x);
    const float cy0 = std::min(cover[kBL].y, cover[kTL].y), cy1 = std::max(cover[kBL].y, cover[kTL].y);
    // Quads that merely share an edge count as apart.
    if (cx1 <= ux0 || ux1 <= cx0 || cy1 <= uy0 || uy1 <= cy0) return false;  // apart
    const bool acrossX = cx0 <= ux0 && ux1 <= cx1, acrossY = cy0 <= uy0 && uy1 <= cy1;
    if (acrossX && acrossY) {
        // All vertices meet in one point, leaving no area.
        for (int i = 0; i < 4; ++i) under[i] = under[kBL];
        return true;
    }
    // For example, `under` from y 0 to 100 and `cover` from -10 to 30: the lower edge moves up to
    // 30.
    if (acrossX) {
        // Hidden at the bottom or at the top: the other part is what shows.
        if (cy0 <= uy0)
            moveEdgeY(under, uy0, cy1);
        else if (uy1 <= cy1)
            moveEdgeY(under, uy1, cy0);
        else
            return false;  // a band through the middle leaves two parts
        return true;
    }
    if (acrossY) {
        if (cx0 <= ux0)
            moveEdgeX(under, ux0, cx1);
        else if (ux1 <= cx1)
            moveEdgeX(under, ux1, cx0);
        else
            return false;
        return true;
    }
    // Covering just a corner or an inner patch leaves no single rectangle, so `under` stays whole.
    return false;
}

bool keepInside(QuadVertex quad[4], float width, float height)
{
    const float x0 = std::min(quad[kBL].x, quad[kBR].x), x1 = std::max(quad[kBL].x, quad[kBR].x);
    const float y0 = std::min(quad[kBL].y, quad[kTL].y), y1 = std::max(quad[kBL].y, quad[kTL].y);
    // Tested before any edge moves, so a rejected quad is unchanged. It also ensures that the cuts
    // below leave some width and height for the next interpolation.
    if (x1 <= 0 || x0 >= width || y1 <= 0 || y0 >= height) return false;
    if (x0 < 0) moveEdgeX(quad, x0, 0);
    if (x1 > width) moveEdgeX(quad, x1, width);
    if (y0 < 0) moveEdgeY(quad, y0, 0);
    if (y1 > height) moveEdgeY(quad, y1, height);
    return true;
}

}  // namespace stage
