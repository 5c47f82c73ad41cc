/*
 * Extracts three iso-curves in turn, measures each over [s0, s1] and keeps the greatest length,
 * freeing each curve before its length code is judged.
 */
#include "vuq_geometry/interface/plane_box/gm_CalcWidthOfSurfaceRange.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

int gm_CalcWidthOfSurfaceRange(const double adTol[3], const NF_SURFACE* pzSrf, int iIsoU, double t0, double t1,
                               double s0, double s1, double* pdWidth)
{
    static const char* const acName = "gm_CalcWidthOfSurfaceRange";
    if (adTol == nullptr || pzSrf == nullptr || pdWidth == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Lies below any length, so the first curve always replaces it.
    double dWidth = -1.0;
    for (const double t : {t0, 0.5 * (t0 + t1), t1}) {
        NW_CURVE* pzIso = nullptr;
        // Constant u runs along v, which the library calls the v iso-curve.
        const int iRc = iIsoU != 0 ? nfVisoCv(pzSrf, t, &pzIso) : nfUisoCv(pzSrf, t, &pzIso);
        // A failed call may still have set a curve, which is then freed before returning.
        if (iRc != 0 || pzIso == nullptr) {
            if (pzIso != nullptr)
                nwFreNbs(&pzIso);
            return ax_Fail(acName, 11, "fpCalcIsoCrv");
        }
        double dLen = 0.0;
        const int iLen = nwLenNbs2(&zTol, s0, s1, pzIso, &dLen);
        nwFreNbs(&pzIso);
        if (iLen != 0)
            return ax_Fail(acName, 12, "nwLenNbs2");
        // Lengths 4, 3 and 2 give 4; a wider place between the three curves is not seen.
        dWidth = std::max(dWidth, dLen);
    }
    *pdWidth = dWidth;
    return 0;
}
