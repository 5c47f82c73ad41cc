/*
 * Looks for two parameter points of a surface that meet in space, and records the pair on the
 * trimmed surface. The body walk reaches the test through a callback and runs it without marks;
 * the marking variant can skip a surface already marked clean and marks those it finds clean.
 * Under the strict flag a found pair is measured against the boundary curves and dropped if either
 * point is near one, after which the surface counts as clean.
 */
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

#include <cmath>

namespace {

// The mark a clean surface gets when the check runs with marks.
enum : int { CK_SELF_INT_CLEAN = 1 };

// Unpacks the tolerance from the walk's integer argument. uFound starts at 0 because the test
// leaves it unwritten when the surface is not selected.
int st_CheckSurfaceSelfIntersect(AX_ELEMENT* pzTSur, int64_t lTol)
{
    static const char* const NAME = "st_CheckSurfaceSelfIntersect";
    const double* pdTol = reinterpret_cast<const double*>(lTol);
    if (pdTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    unsigned int uFound = 0;
    if (const int iRc = ck_CheckSurfaceSelfIntersect(pzTSur, *pdTol, &uFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckSurfaceSelfIntersect", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// Whether either point of the intersection lies near a boundary (the
// strict rule); a failed query counts as not near.
bool NearBoundary(const double adTol[3], double dTol, NF_SURFACE* pzSurface, const double adUV[4])
{
    // The margin is ten percent wider than the search tolerance: with dTol 0.01 the limit is
    // 0.011, so a point 0.0105 from a boundary still counts as near.
    const double d = 1.1 * dTol;
    // adUV holds (uA, vA, uB, vB). A direction in which the two points differ by less than 0.1 has
    // its boundaries left out. For (0.02, 0.30, 0.95, 0.35) the u difference is 0.93 and the v
    // difference 0.05, so just the two u boundaries are measured. If both differences are small
    // nothing is measured and the intersection stays.
    const int bSkipU = std::fabs(adUV[2] - adUV[0]) < 0.1 ? 1 : 0;
    const int bSkipV = std::fabs(adUV[3] - adUV[1]) < 0.1 ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
        int bNear = 0;
        if (st_CheckDistFromBoundary(adTol, d, pzSurface, adUV[2 * k], adUV[2 * k + 1], bSkipU, bSkipV, &bNear) !=
            0) {
            // A failed query does not end the test: the other point may still prove near, and if
            // neither does the intersection is kept and reported.
            ax_ErrorClear("ck_CheckSurfaceSelfIntersect2", 0, "st_CheckDistFromBoundary", __FILE__, __LINE__);
            continue;
        }
        if (bNear)
            return true;
    }
    return false;
}

} // namespace

int st_CheckDistFromBoundary(const double adTol[3], double d, NF_SURFACE* pzSurface, double u, double v,
                             int bSkipU, int bSkipV, int* pbNear)
{
    static const char* const NAME = "st_CheckDistFromBoundary";
    if (pbNear == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbNear = 0;
    double adPoint[3];
    if (ax_sfvect(adTol, 0, u, v, pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 11, "ax_sfvect");
    // Boundaries 1 and 2 hold u fixed and obey bSkipU; 3 and 4 hold v fixed and obey bSkipV.
    for (int iBnd = 1; iBnd <= 4; ++iBnd) {
        const bool bUBoundary = iBnd <= 2;
        if ((bUBoundary && bSkipU) || (!bUBoundary && bSkipV))
            continue;
        NW_CURVE* pzCurve = nullptr;
        int bDegen = 0;
        // A boundary whose curve cannot be had is passed over, so the answer rests on the
        // remaining ones and the function still returns 0.
        if (ac_GetNbfBndCrv(pzSurface, iBnd, &pzCurve, &bDegen) != 0 || pzCurve == nullptr) {
            ax_ErrorClear(NAME, 0, "ac_GetNbfBndCrv", __FILE__, __LINE__);
            continue;
        }
        if (bDegen)
            continue;
        double dParam = 0.0, dDist = 0.0;
        double adFoot[3];
        // A u boundary runs along v, so the point's own v is the matching parameter on that curve;
        // for a v boundary it is u.
        if (ax_cvprp1(adTol, adTol[2], pzCurve, adPoint, bUBoundary ? v : u, &dParam, adFoot, &dDist) != 0) {
            ax_ErrorClear(NAME, 0, "ax_cvprp1", __FILE__, __LINE__);
            continue;
        }
        // Strictly less, so a point exactly d away is not near. The first boundary that qualifies
        // settles the answer.
        if (dDist < d) {
            *pbNear = 1;
            return 0;
        }
    }
    return 0;
}

int ck_CheckSurfaceSelfIntersect2(AX_ELEMENT* pzTSur, double dTol, int bMark, unsigned int* puFound)
{
    static const char* const NAME = "ck_CheckSurfaceSelfIntersect2";
    const int bChecking = ax_IsCallingProcessChecking(ax_GetModel());
    // Must stay a named local: its Pdqnp() value is read for the search below, and the guard lives
    // until the function returns.
    const StPdqnpModeGuard zGuard;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_SELF_INTERSECT, 0, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
    // This exit and the error exits leave *puFound as it was, so callers have to initialise it.
    if (iMust == 0)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    if (bMark) {
        int bMarked = 0, iStatus = 0;
        if (ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur, &bMarked, &iStatus) != 0)
            return ax_Fail(NAME, 10, "ax_CheckedInfoOfSelfIntSurfaceIsMarked");
        // Only the clean mark saves the search; a surface marked with another status is searched
        // again.
        if (bMarked && iStatus == CK_SELF_INT_CLEAN) {
            if (puFound != nullptr)
                *puFound = 0;
            return 0;
        }
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
    int iFound = 0;
    double adUV[4] = {0.0, 0.0, 0.0, 0.0};
    // The two arguments taken from the guard are opposites: the first is 0 when Pdqnp() is nonzero
    // and 1 when it is 0.
    if (const int iRc = gm_CheckSelfIntSurf2_opt(adTol, dTol, pzSurface, bChecking, zGuard.Pdqnp() ? 0 : 1,
                                                 zGuard.Pdqnp(), &iFound, adUV)) {
        ax_ErrorPush(NAME, iRc, "gm_CheckSelfIntSurf2_opt", __FILE__, __LINE__);
        return 12;
    }
    // The boundary test comes last in the condition because it evaluates points and projects them
    // on curves, which is needed only for a found pair under the strict flag. A dropped pair goes
    // on down the clean path, including the mark.
    if (iFound && ch_GetFlagCheckSurfaceSelfIntersectStrictly() == 1 && NearBoundary(adTol, dTol, pzSurface, adUV))
        iFound = 0;
    if (iFound) {
        if (ck_SetErrorSurfaceSelfIntersect(pzTSur, 1, adUV, nullptr) != 0)
            return ax_Fail(NAME, 14, "ck_SetErrorSurfaceSelfIntersect");
        if (puFound != nullptr)
            *puFound = 1;
        return 0;
    }
    if (puFound != nullptr)
        *puFound = 0;
    // Reached only when nothing was recorded. Failing to set the mark does not fail the check,
    // since the result already stands.
    if (bMark && ax_SetCheckedInfoOfSelfIntSurface(pzTSur, CK_SELF_INT_CLEAN) != 0)
        ax_ErrorClear(NAME, 0, "ax_SetCheckedInfoOfSelfIntSurface", __FILE__, __LINE__);
    return 0;
}

int ck_CheckSurfaceSelfIntersect(AX_ELEMENT* pzTSur, double dTol, unsigned int* puFound)
{
    return ck_CheckSurfaceSelfIntersect2(pzTSur, dTol, 0, puFound);
}

int ck_CheckSurfaceSelfIntersectInBody(AX_ELEMENT* pzBody, double dTol)
{
    // The walk gets the address of this function's own parameter, valid until the call returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceSelfIntersect, 0,
                                 reinterpret_cast<int64_t>(&dTol), 0, 100);
}
