/*
 * Gives a curve on a plane its parameter curve by direct projection, provided that a check of the
 * surface, knots and weights allows it. The check runs first and the projection only on its
 * consent. A failed check and a negative projection code both count as a decline: the error stack
 * is cut back to its depth on entry and the caller gets 0.
 */
#include "nurbs/uv/st_MakeUvByProjectionOnPlane.h"

#include "nurbs/nw/nw_ratflag.h"
#include "nurbs/uv/uvUVOnPlane.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record_checks.h"

extern "C" int ap_IsUseUvOnPlane(const ZB_TOL* pzTol, int32_t iPrjRat, int32_t iPrjKnt,
                                 const NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t* piUse)
{
    static const char* const kName = "ap_IsUseUvOnPlane";
    if (piUse == nullptr || pzTol == nullptr || !nwIsSoundRecord(pzCurve)) {
        erPush(kName, 2, "NULL pointer");
        return 2;
    }
    *piUse = 0;
    if (pzSurface == nullptr || pzSurface->type != NF_TYPE_PLANE)
        return 0;
    // Only the spans from knot[mord - 1] to knot[ncpnt] are tested, so repeated knots outside them
    // do no harm; for mord 4 and ncpnt 6 these are the spans starting at knots 3, 4 and 5.
    if (iPrjKnt == 0) {
        // A repeated knot inside the range breaks the projected curve's
        // smoothness assumptions; leave such curves to the general path.
        for (int32_t i = pzCurve->mord - 1; i < pzCurve->ncpnt; ++i)
            if (pzCurve->knot[i + 1] - pzCurve->knot[i] < pzTol->undflw)
                return 0;
    }
    // Must come before ratflg is read below.
    if (nwStRatF(pzTol, pzCurve) != 0) {
        erPush(kName, 1, "nwStRatF");
        return 1;
    }
    if (iPrjRat == 1 || pzCurve->ratflg == 0)
        *piUse = 1;
    return 0;
}

extern "C" int st_MakeUvByProjectionOnPlane(const ZB_TOL* pzTol, int32_t iPrjRat, int32_t iPrjKnt,
                                            const NF_SURFACE* pzSurface, NW_CURVE* pzCurve, NW_CURVE** ppzUv)
{
    static const char* const kName = "st_MakeUvByProjectionOnPlane";
    if (ppzUv == nullptr) {
        erPush(kName, 1, "NULL pointer");
        return 1;
    }
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int32_t iUse = 0;
    if (ap_IsUseUvOnPlane(pzTol, iPrjRat, iPrjKnt, pzSurface, pzCurve, &iUse) != 0) {
        erClearTo(nKeep);
        return 0;
    }
    if (iUse != 1)
        return 0;
    const int iRc = uvUVOnPlane(pzTol, pzSurface, pzCurve, ppzUv);
    if (iRc > 0) {
        erPush(kName, 11, "uvUVOnPlane");
        return 11;
    }
    if (iRc < 0)
        erClearTo(nKeep);
    return 0;
}
