/*
 * Solves the Greville average for one missing knot. The function looks up the Greville interval
 * that holds x, reads the order, and takes the d - 1 knots that would share the average off d x.
 * The result is held within the direction's parameter range. The output holds x until the last
 * step, so a call that fails after the argument check leaves x there.
 */
#include "vuq_geometry/interface/fitting/gm_ConvGrevilleToInsertParam.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"

#include <algorithm>

int gm_ConvGrevilleToInsertParam(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, double x,
                                 double* pdParam)
{
    static const char* const acName = "gm_ConvGrevilleToInsertParam";
    if (pdParam == nullptr || adTol == nullptr || pzSurface == nullptr || (iDir != 0 && iDir != 1))
        return ax_Fail(acName, 1, "NULL pointer");
    *pdParam = x;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t aiIs[2] = {0, 0};
    if (const int iRc = nfGetGrevilleIs(&zTol, pzSurface, iDir + 1, x, x, &aiIs[0], &aiIs[1]))
        return (ax_ErrorPush(acName, iRc, "nfGetGrevilleIs", __FILE__, __LINE__), 1);
    const int32_t c = aiIs[iDir];
    int iOrd = 0;
    if (const int iRc = ac_GetNbfOrder(pzSurface, iDir, &iOrd))
        return (ax_ErrorPush(acName, iRc, "ac_GetNbfOrder", __FILE__, __LINE__), 2);
    const int d = iOrd - 1;
    double t = x;
    // Degree 0 must skip this branch, since d x would turn every x into 0.
    if (d > 1) {
        t = d * x;
        // For x inside interval c the result lies between knots c + 1 and c + d + 1, so it falls
        // among the knots summed here.
        for (int k = c + 2; k <= c + d; ++k) {
            double dKnot = 0.0;
            if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, k, &dKnot))
                return (ax_ErrorPush(acName, iRc, "ac_GetNbfKnot", __FILE__, __LINE__), 5);
            t -= dKnot;
        }
    }
    double t0 = 0.0, t1 = 0.0;
    if (const int iRc = ac_GetNbfStartParam(pzSurface, iDir, &t0))
        return (ax_ErrorPush(acName, iRc, "ac_GetNbfStartParam", __FILE__, __LINE__), 3);
    if (const int iRc = ac_GetNbfEndParam(pzSurface, iDir, &t1))
        return (ax_ErrorPush(acName, iRc, "ac_GetNbfEndParam", __FILE__, __LINE__), 4);
    *pdParam = std::min(std::max(t, t0), t1);
    return 0;
}
