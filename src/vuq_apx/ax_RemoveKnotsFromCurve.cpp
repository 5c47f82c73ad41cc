/*
 * Takes removable knots out of a curve by unpacking it into work arrays, reducing these in place
 * and building a new record only if a knot went. The net borrows the work arrays, so they are
 * freed last on each path. A curve that cannot be reduced gives 0 with a count of 0 and no result.
 */
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"

#include "vuq_apx/knot_removal/ax_RemoveKnotsFromNet.h"
#include "vuq_apx/knot_removal/ax_WorkNurbs.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_construct.h"

namespace {

int st_GetNurbsCurveFromWork(const WORK_NBC& zWork, NW_CURVE** ppzCurve)
{
    return nwStNURB(zWork.order, zWork.nCntrl, zWork.adCntrl, zWork.adKnot, ppzCurve);
}

} // namespace

int ax_RemoveKnotsFromCurve(const double adTol[3], const NW_CURVE* pzCurve, int* pnRemoved, NW_CURVE** ppzResult)
{
    static const char* const NAME = "ax_RemoveKnotsFromCurve";
    if (adTol == nullptr || pzCurve == nullptr || pnRemoved == nullptr || ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnRemoved = 0;
    // Refused so that a record the caller still holds is not overwritten.
    if (*ppzResult != nullptr)
        return ax_Fail(NAME, 2, "invalid input");
    WORK_NBC zWork;
    if (ax_GetWorkNbc(pzCurve, &zWork) != 0)
        return ax_Fail(NAME, 11, "ax_GetWorkNbc");
    AX_KNOT_NET zNet;
    zNet.order = zWork.order;
    zNet.nCntrl = zWork.nCntrl;
    zNet.adKnot = zWork.adKnot;
    zNet.adCntrl = zWork.adCntrl;
    AX_KNOT_RULES zRules;
    zRules.dEps = adTol[1];
    zRules.dDist = adTol[2];
    // The accumulated limit is three times the distance tolerance: 1e-3 gives 3e-3.
    zRules.dAccum = 3.0 * adTol[2];
    zRules.bCurve = true;
    int nRemoved = 0;
    const char* acWhy = "";
    if (const int iRc = ax_RemoveKnotsFromNet(zRules, &zNet, &nRemoved, &acWhy)) {
        // The curve is simply kept.
        ax_Warn(NAME, iRc, acWhy);
        ax_FreeWorkNbc(&zWork);
        return 0;
    }
    int iRc = 0;
    if (nRemoved > 0) {
        // The arrays are shared with the net but the count is a copy, so it must be brought back
        // before the record is built.
        zWork.nCntrl = zNet.nCntrl;
        if (st_GetNurbsCurveFromWork(zWork, ppzResult) != 0)
            iRc = ax_Fail(NAME, 21, "st_GetNurbsCurveFromWork");
        else
            *pnRemoved = nRemoved;
    }
    ax_FreeWorkNbc(&zWork);
    return iRc;
}
