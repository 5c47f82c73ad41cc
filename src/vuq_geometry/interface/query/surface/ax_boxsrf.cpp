/*
 * Boxes the part of a surface over a parameter rectangle. A rectangle that matches the surface's
 * full range is boxed directly; otherwise the surface is cut in u, that piece is cut in v, and the
 * result is boxed. Both pieces are temporary, owned here and released on the way out, failures
 * included.
 */
#include "vuq_geometry/interface/query/surface/ax_boxsrf.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

int ax_boxsrf(const double adTol[3], const NF_SURFACE* pzSurface, double dU0, double dU1, double dV0, double dV1,
              double adMin[3], double adMax[3])
{
    static const char* const NAME = "ax_boxsrf";
    if (adTol == nullptr || pzSurface == nullptr || adMin == nullptr || adMax == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME, 2, "gm_GetSurfParamRange");
    // The underflow tolerance serves as the parameter slack, both for recognising the full range
    // and for accepting a rectangle slightly outside it.
    const double e = adTol[1];
    const bool bWhole = std::fabs(dU0 - u0) <= e && std::fabs(dU1 - u1) <= e && std::fabs(dV0 - v0) <= e &&
                        std::fabs(dV1 - v1) <= e;
    if (bWhole) {
        if (nfBoxNbf2(&zTol, pzSurface, adMin, adMax) != 0)
            return ax_Fail(NAME, 3, "nfBoxNbf2");
        return 0;
    }
    // Written as a negated "inside" test so that a NaN bound, for which every comparison is false,
    // is refused as well.
    if (!(dU0 >= u0 - e && dU1 <= u1 + e && dV0 >= v0 - e && dV1 <= v1 + e))
        return ax_Fail(NAME, 2, "parameter range outside the surface");
    // Cut in u, then the piece in v.
    NF_SURFACE* pzPiece = nullptr;
    // Bounds inside the slack are pulled back to the range: with a range starting at 0 and a slack
    // of 1e-12, a dU0 of -1e-13 is cut at 0.
    if (nfTrmNbf(&zTol, 0, std::max(dU0, u0), std::min(dU1, u1), pzSurface, &pzPiece) != 0 || pzPiece == nullptr) {
        nfFreNbf(&pzPiece);
        return ax_Fail(NAME, 2, "nfTrmNbf");
    }
    NF_SURFACE* pzCut = nullptr;
    // The code is kept so that the u piece can be released before the result of the v cut is
    // judged.
    const int iCut = nfTrmNbf(&zTol, 1, std::max(dV0, v0), std::min(dV1, v1), pzPiece, &pzCut);
    nfFreNbf(&pzPiece);
    if (iCut != 0 || pzCut == nullptr) {
        nfFreNbf(&pzCut);
        return ax_Fail(NAME, 2, "nfTrmNbf");
    }
    const int iRc = nfBoxNbf2(&zTol, pzCut, adMin, adMax);
    nfFreNbf(&pzCut);
    if (iRc != 0)
        return ax_Fail(NAME, 3, "nfBoxNbf2");
    return 0;
}
