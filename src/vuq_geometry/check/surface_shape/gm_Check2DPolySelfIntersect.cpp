/*
 * Compares the non-neighbouring segments of a planar polyline pair by pair and stops at the first
 * pair that meets. A box comparison drops pairs lying apart; nearly parallel pairs then get an
 * end-on-segment test, the others a solved intersection. Touching counts as meeting. With four
 * points or fewer no pair is left to compare, so the answer is 0.
 */
#include "vuq_geometry/check/surface_shape/gm_Check2DPolySelfIntersect.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

int gm_Check2DPolylineSelfIntersect(const double adTol[3], int nPoint, const double* adPoints, int* pbCrossing)
{
    static const char* const acName = "gm_Check2DPolylineSelfIntersect";
    if (pbCrossing == nullptr || adTol == nullptr || (nPoint > 0 && adPoints == nullptr))
        return ax_Fail(acName, 1, "NULL output");
    *pbCrossing = 0;
    const double* p = adPoints;
    for (int i = 0; i + 1 < nPoint; ++i) {
        const double ax = p[2 * i], ay = p[2 * i + 1], dx = p[2 * i + 2] - ax, dy = p[2 * i + 3] - ay;
        // Starting at i + 2 leaves out the next segment, whose shared point would count as a
        // meeting.
        for (int j = i + 2; j + 1 < nPoint; ++j) {
            if (i == 0 && j == nPoint - 2)
                continue;  // the first and the last segment meet at a closed polyline's start
            const double bx = p[2 * j], by = p[2 * j + 1], ex = p[2 * j + 2] - bx, ey = p[2 * j + 3] - by;
            if (std::max(ax, ax + dx) < std::min(bx, bx + ex) || std::max(bx, bx + ex) < std::min(ax, ax + dx) ||
                std::max(ay, ay + dy) < std::min(by, by + ey) || std::max(by, by + ey) < std::min(ay, ay + dy))
                continue;
            const double m = dx * ey - dy * ex;
            // The cross product is |d| |e| sin(angle), so very short segments land here as well as
            // parallel ones, and the division by m further down never meets a zero.
            if (std::fabs(m) < adTol[1]) {
                const double dLen = std::hypot(dx, dy);
                if (dLen < adTol[1])
                    return ax_Fail(acName, 10, "0 length segment");
                const double ux = dx / dLen, uy = dy / dLen;
                // along is how far an end of j lies down segment i from its start, off how far it
                // lies from i's line.
                for (int e = 0; e < 2; ++e) {
                    const double qx = p[2 * (j + e)] - ax, qy = p[2 * (j + e) + 1] - ay;
                    const double along = qx * ux + qy * uy, off = std::fabs(qx * uy - qy * ux);
                    if (off < adTol[0] && along / dLen >= 0.0 && along / dLen <= 1.0) {
                        *pbCrossing = 1;
                        return 0;
                    }
                }
                // Segment j may hold all of segment i without an end on it.
                const double dLenJ = std::hypot(ex, ey);
                if (dLenJ < adTol[1])
                    continue;
                const double vx = ex / dLenJ, vy = ey / dLenJ;
                for (int e = 0; e < 2; ++e) {
                    const double qx = p[2 * (i + e)] - bx, qy = p[2 * (i + e) + 1] - by;
                    const double along = qx * vx + qy * vy, off = std::fabs(qx * vy - qy * vx);
                    if (off < adTol[0] && along / dLenJ >= 0.0 && along / dLenJ <= 1.0) {
                        *pbCrossing = 1;
                        return 0;
                    }
                }
                continue;
            }
            // a + s d = b + t e.
            const double wx = bx - ax, wy = by - ay;
            // Crossing w = b - a with e gives s, with d gives t. For (0, 0)-(1, 1) against (1,
            // 0)-(0, 1), m = 2 and s = t = 0.5.
            const double s = (wx * ey - wy * ex) / m, t = (wx * dy - wy * dx) / m;
            if (s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0) {
                *pbCrossing = 1;
                return 0;
            }
        }
    }
    return 0;
}
