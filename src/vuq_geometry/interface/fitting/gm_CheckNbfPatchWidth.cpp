/*
 * Measures a strip by sampling it: on three lines of the other direction it evaluates the points
 * at g, midway and at h, and adds the two chords between them. The largest sum is the width, so a
 * strip that narrows to a point at one side still counts by its widest sampled line.
 */
#include "vuq_geometry/interface/fitting/gm_CheckNbfPatchWidth.h"

#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

int gm_CheckNbfPatchWidth(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double g, double h,
                          double* pdWidth)
{
    static const char* const acName = "gm_CheckNbfPatchWidth";
    if (pdWidth == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdWidth = 0.0;
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 99, "invalid direction");
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3])) {
        ax_ErrorPush(acName, iRc, "gm_GetSurfParamRange", __FILE__, __LINE__);
        return 2;
    }
    // c runs over the direction that iDir does not name: the v range for a strip in u, the u range
    // for a strip in v.
    const double c0 = iDir == 0 ? adRange[2] : adRange[0], c2 = iDir == 0 ? adRange[3] : adRange[1];
    // The middle point keeps a strip that closes on itself from measuring zero: on a full circle
    // of radius 1 with the middle opposite the start, the legs give 2 + 2 = 4.
    const double adAlong[3] = {g, 0.5 * (g + h), h};
    double dWidth = 0.0;
    for (const double c : {c0, 0.5 * (c0 + c2), c2}) {
        double aadP[3][3];
        for (int k = 0; k < 3; ++k) {
            const double u = iDir == 0 ? adAlong[k] : c, v = iDir == 0 ? c : adAlong[k];
            if (const int iRc = ax_sfvect(adTol, 0, u, v, pzSurface, aadP[k], nullptr, nullptr)) {
                ax_ErrorPush(acName, iRc, "ax_sfvect", __FILE__, __LINE__);
                return 11 + k;
            }
        }
        double dLegs = 0.0;
        for (int k = 0; k < 2; ++k)
            dLegs += std::hypot(aadP[k + 1][0] - aadP[k][0], aadP[k + 1][1] - aadP[k][1], aadP[k + 1][2] - aadP[k][2]);
        dWidth = std::max(dWidth, dLegs);
    }
    *pdWidth = dWidth;
    return 0;
}
