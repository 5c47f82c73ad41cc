/*
 * Passes a surface through tests of type, rotation direction, rationality, order and knots, and
 * rebuilds it only when it meets them all. A surface that is left alone also gives 0, so callers
 * must look at *ppzNew to tell the two apart. That pointer is set only at the very end.
 */
#include "vuq_geometry/check/extension/gm_AvoidNonRationalRevolution.h"

#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

int gm_AvoidNonRationalRevolution(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    static const char* const NAME = "gm_AvoidNonRationalRevolution";
    if (ppzNew == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (*ppzNew != nullptr)
        return ax_Fail(NAME, 2, "should be NULL");
    int iType = -1;
    if (adTol == nullptr || ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbfType");
    if (iType < 2 || iType > 6)
        return 0;
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0 || (iRot != 0 && iRot != 1))
        return ax_Fail(NAME, 15, "ac_GetNbfRotationParam");
    int iRat = -1, iOrder = 0;
    if (ac_GetNbfRational(pzSurface, iRot, &iRat) != 0 || ac_GetNbfOrder(pzSurface, iRot, &iOrder) != 0)
        return ax_Fail(NAME, 16, "ac_GetNbfRational");
    if (iRat == 1 || iOrder != 6)
        return 0;
    int nKnot = 0;
    double* pdKnot = nullptr;
    int* piMult = nullptr;
    // Both arrays start as null and are released on failure too, in case one was already filled.
    if (gm_GetNbfKnots2(adTol[1], pzSurface, iRot, &nKnot, &pdKnot, &piMult) != 0) {
        ax_free(reinterpret_cast<void**>(&pdKnot));
        ax_free(reinterpret_cast<void**>(&piMult));
        return ax_Fail(NAME, 17, "gm_GetNbfKnots2");
    }
    bool bPieces = true;
    // Skips the first and last knot: with knots 0, 0.5, 1 only index 1 is tested. Without interior
    // knots the surface still qualifies.
    for (int i = 1; i + 1 < nKnot; ++i)
        if (piMult[i] != 3)
            bPieces = false;
    ax_free(reinterpret_cast<void**>(&pdKnot));
    ax_free(reinterpret_cast<void**>(&piMult));
    if (!bPieces)
        return 0;
    NF_SURFACE* pzNew = nullptr;
    const int iRc = gm_RecalcNurbsSurfFromAnalytic(adTol, pzSurface, &pzNew);
    // A negative code counts as "cannot be rebuilt", not as an error: any partial surface is freed
    // and the error stack cleared before returning 0.
    if (iRc < 0) {
        if (pzNew != nullptr)
            nfFreNbf(&pzNew);
        erClear();
        return 0;
    }
    // Success without a surface is also a failure, so it is not mistaken for a surface left alone.
    if (iRc > 0 || pzNew == nullptr) {
        if (pzNew != nullptr)
            nfFreNbf(&pzNew);
        return ax_Fail(NAME, 21, "gm_RecalcNurbsSurfFromAnalytic");
    }
    *ppzNew = pzNew;
    return 0;
}
