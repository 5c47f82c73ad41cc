/*
 * Tests a closed 2D polyline by comparing pairs of segments that share no vertex, so the cost
 * grows with the square of the point count. The points are first copied without a repeated closing
 * point; each pair then goes through a cross-product test for a clear crossing and a distance test
 * for touches. The first pair that meets ends the search.
 */
#include "vuq_geometry/check/gm_Check2DPolylineSelfIntersect.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Pt {
    double x, y;
};

// Twice the signed area of triangle o, a, b, positive when b lies left of the line from o to a:
// (0,0), (2,0), (1,3) give 6.
double st_Cross(const Pt& o, const Pt& a, const Pt& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double st_DistToSegment(const Pt& p, const Pt& a, const Pt& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // A zero-length segment takes t = 0, which measures to point a and avoids dividing by zero.
    double t = l2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool st_SegmentsMeet(const Pt& a, const Pt& b, const Pt& c, const Pt& d, double dPointTol, double dAreaTol)
{
    const double d1 = st_Cross(a, b, c), d2 = st_Cross(a, b, d);
    const double d3 = st_Cross(c, d, a), d4 = st_Cross(c, d, b);
    if (((d1 > dAreaTol && d2 < -dAreaTol) || (d1 < -dAreaTol && d2 > dAreaTol)) &&
        ((d3 > dAreaTol && d4 < -dAreaTol) || (d3 < -dAreaTol && d4 > dAreaTol)))
        return true;
    // Touching or overlapping ends.
    return st_DistToSegment(c, a, b) < dPointTol || st_DistToSegment(d, a, b) < dPointTol ||
           st_DistToSegment(a, c, d) < dPointTol || st_DistToSegment(b, c, d) < dPointTol;
}

} // namespace

int gm_Check2DPolylineSelfIntersect(double dPointTol, double dAreaTol, int nPoint, const double* adPoint,
                                    int* pbCrosses)
{
    if (pbCrosses == nullptr || (nPoint > 0 && adPoint == nullptr))
        return ax_Fail("gm_Check2DPolylineSelfIntersect", 1, "NULL pointer");
    *pbCrosses = 0;
    std::vector<Pt> v;
    for (int i = 0; i < nPoint; ++i)
        v.push_back({adPoint[2 * i], adPoint[2 * i + 1]});
    // If the repeated point stayed, the last real segment would no longer count as a neighbour of
    // segment 0, and their shared vertex would be reported as a crossing.
    if (v.size() > 1 && std::hypot(v.back().x - v.front().x, v.back().y - v.front().y) < dPointTol)
        v.pop_back();
    const size_t n = v.size();
    // With three segments or fewer, each one neighbours the others, so no pair is left to test.
    if (n < 4)
        return 0;
    // Segment i runs from point i to point i + 1 (the last one closes).
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;  // neighbours through the closing point
            if (st_SegmentsMeet(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n], dPointTol, dAreaTol)) {
                *pbCrosses = 1;
                return 0;
            }
        }
    return 0;
}
