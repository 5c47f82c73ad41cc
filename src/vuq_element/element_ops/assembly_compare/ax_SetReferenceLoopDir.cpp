/*
 * Fills in the missing direction flags of a loop's uv-curves by following the ends of their 3D
 * curves round the loop. The first uv-curve keeps its flag or gets 1, then the list walk hands the
 * uv-curves to st_SetOneUvcDir, which compares the ends of a curve with the end of the one before
 * it. Each step reads the flag its predecessor has, so the first flag must be set before the walk,
 * and the walk must follow the loop's order.
 */
#include "vuq_element/element_ops/assembly_compare/ax_SetReferenceLoopDir.h"

#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The squared distance; the root is left out because the results are only compared with each
// other.
double st_Distance(const double a[3], const double b[3])
{
    double d = 0.0;
    for (int i = 0; i < 3; ++i)
        d += (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

int st_SetOneUvcDir(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_SetOneUvcDir";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int iFlag = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 2, "ax_GetUvcDirectionFlag");
    // An existing flag is kept. The first uv-curve leaves here too, as its flag was set before the
    // walk.
    if (iFlag != 0)
        return 0;
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 3, "ax_GetUvcPrevInLoop");
    int iPrevFlag = 0;
    if (ax_GetUvcDirectionFlag(pzPrev, &iPrevFlag) != 0)
        return ax_Fail(acName, 5, "ax_GetUvcDirectionFlag");
    if (iPrevFlag == 0)
        return ax_Fail(acName, 6, "This & Previous Curve-Dirs are not set");
    NW_CURVE* pzPrevCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzPrev, &pzPrevCurve) != 0 || pzPrevCurve == nullptr)
        return ax_Fail(acName, 7, "ax_GetUvc3DCurveGeometryPtr");
    double adPrevStart[3], adPrevEnd[3];
    if (gm_GetNbcTerminals(adTol, pzPrevCurve, 0, adPrevStart, adPrevEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 8, "gm_GetNbcTerminals");
    // The point where the previous uv-curve ends: its curve's end when it runs with the curve, the
    // curve's start when it runs against it.
    const double* adPrevTail = iPrevFlag == 1 ? adPrevEnd : adPrevStart;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 9, "ax_GetUvc3DCurveGeometryPtr");
    double adStart[3], adEnd[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 10, "gm_GetNbcTerminals");
    // With both curves running from (0,0,0) to (1,0,0) and the previous flag 1, the tail is
    // (1,0,0). The distances are 1 to the start and 0 to the end, so this one gets -1.
    const int iNew = st_Distance(adPrevTail, adStart) < st_Distance(adPrevTail, adEnd) ? 1 : -1;
    if (ax_SetUvcDirectionFlag(pzUvc, iNew) != 0)
        return ax_Fail(acName, 11, "ax_SetUvcDirectionFlag");
    return 0;
}

} // namespace

int ax_SetReferenceLoopDir(AX_ELEMENT* pzLoop)
{
    static const char* const acName = "ax_SetReferenceLoopDir";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
            return ax_Fail(acName, 1, "ax_GetLoopFirstUvc");
        // An empty loop has nothing to orient and counts as done.
        if (pzFirst == nullptr)
            return 0;
        int iFlag = 0;
        if (ax_GetUvcDirectionFlag(pzFirst, &iFlag) != 0)
            return ax_Fail(acName, 2, "ax_GetUvcDirectionFlag");
        if (iFlag == 0 && ax_SetUvcDirectionFlag(pzFirst, 1) != 0)
            return ax_Fail(acName, 2, "ax_SetUvcDirectionFlag");
        if (ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_SetOneUvcDir, 0) != 0)
            return ax_Fail(acName, 11, "ax_DoForAll");
        return 0;
    });
}
