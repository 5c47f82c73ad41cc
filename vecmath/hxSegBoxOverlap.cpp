/*
 * Compares the box's centre and half extents with the segment's midpoint and half vector on six
 * axes; the first axis that shows a gap returns 0.
 */
#include "vecmath/hxSegBoxOverlap.h"

#include <cmath>

extern "C" int hxSegBoxOverlap(double dTol, const double adBox[6], const double adP[3], const double adQ[3])
{
    if (adBox == nullptr || adP == nullptr || adQ == nullptr)
        return 0;
    double c[3], e[3], m[3], d[3], a[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = 0.5 * (adBox[i] + adBox[i + 3]);
        e[i] = 0.5 * (adBox[i + 3] - adBox[i]) + dTol;
        d[i] = 0.5 * (adQ[i] - adP[i]);
        m[i] = 0.5 * (adP[i] + adQ[i]) - c[i];
        a[i] = std::fabs(d[i]);
        // Strict comparison, so touching counts as meeting. A zero-length segment has a = 0 and is
        // tested as a point.
        if (std::fabs(m[i]) > e[i] + a[i])
            return 0;
    }
    // Axes e_i x d: the segment passes beside an edge of the box.
    if (std::fabs(m[1] * d[2] - m[2] * d[1]) > e[1] * a[2] + e[2] * a[1])
        return 0;
    if (std::fabs(m[2] * d[0] - m[0] * d[2]) > e[0] * a[2] + e[2] * a[0])
        return 0;
    if (std::fabs(m[0] * d[1] - m[1] * d[0]) > e[0] * a[1] + e[1] * a[0])
        return 0;
    return 1;
}
