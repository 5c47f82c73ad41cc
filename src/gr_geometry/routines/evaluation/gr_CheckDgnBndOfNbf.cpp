/*
 * Walks the four edge rows of the control net, reading one point at a time, and measures each
 * point against the first of its row. A row is given up at its first point beyond the tolerance.
 * Its flag is written before the next row starts, so a failed read leaves that row's flag and the
 * later ones unwritten.
 */
#include "gr_geometry/routines/evaluation/gr_CheckDgnBndOfNbf.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

int gr_CheckDgnBndOfNbf(const double adTol[3], const NF_SURFACE* pzSurface, int* pbUMin, int* pbUMax, int* pbVMin,
                        int* pbVMax)
{
    const char* const acName = "gr_CheckDgnBndOfNbf";
    if (adTol == nullptr || pzSurface == nullptr || pbUMin == nullptr || pbUMax == nullptr || pbVMin == nullptr ||
        pbVMax == nullptr)
        return ax_Fail(acName, 101, "NULL pointer");
    const int nu = pzSurface->ucpnt, nv = pzSurface->vcpnt;
    // Row of boundary b: u index fixed (b 0, 1) or v index fixed (b 2, 3).
    int* apb[4] = {pbUMin, pbUMax, pbVMin, pbVMax};
    for (int b = 0; b < 4; ++b) {
        const int nRow = b < 2 ? nv : nu;
        double adFirst[3];
        int bCollapsed = 1;
        for (int r = 0; r < nRow && bCollapsed == 1; ++r) {
            const int i = b == 0 ? 0 : b == 1 ? nu - 1 : r;
            const int j = b == 2 ? 0 : b == 3 ? nv - 1 : r;
            double adP[3];
            if (const int iRc = ac_GetNbfCptOrd(adTol[1], pzSurface, i, j, adP))
                return ax_Fail(acName, 100 * iRc + 2, "ac_GetNbfCptOrd");
            // The reference stays the first point, so small steps add up: with a tolerance of
            // 0.01, points at 0, 0.008 and 0.016 do not count as collapsed.
            if (r == 0) {
                adFirst[0] = adP[0];
                adFirst[1] = adP[1];
                adFirst[2] = adP[2];
            } else if (std::sqrt((adP[0] - adFirst[0]) * (adP[0] - adFirst[0]) +
                                 (adP[1] - adFirst[1]) * (adP[1] - adFirst[1]) +
                                 (adP[2] - adFirst[2]) * (adP[2] - adFirst[2])) > adTol[2]) {
                bCollapsed = 0;
            }
        }
        *apb[b] = bCollapsed;
    }
    return 0;
}
