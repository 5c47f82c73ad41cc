/*
 * Looks for circles among the edge curves of a body or of all loaded bodies and records a find by
 * changing the curve's type to 3. The mode travels through the walks as their user value and
 * decides which types are examined. Recognition runs with the type set to -1 for its duration, and
 * the curve it builds is read for its type only, then freed.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/ax_ConvertNurbsToCircleAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_CheckUnKnownCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

namespace {

constexpr int ST_TYPE_CIRCLE = 3;
constexpr int ST_TYPE_ELLIPSE = 4;

int st_ScanAllEdgeBody(AX_ELEMENT* pzEdge, int iMode)
{
    static const char* const acName = "st_ScanAllEdge";
    if (iMode < 1)
        return 0;
    int bForbid = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
        return ax_Fail(acName, 1, "ax_EdgeIsForbidChange");
    // An edge barred from change ends with -100, a code apart from the 0 of an edge that needs no
    // work.
    if (bForbid != 0)
        return -100;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    AX_ELEMENT* pzCurveElm = nullptr;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElm) != 0 || pzCurveElm == nullptr ||
        ax_GetCurveGeometryPtr(pzCurveElm, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    int iType = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcType");
    // In mode 1 a curve of type 4, or of another type than 3, goes on to recognition; in mode 2
    // only type 4 does. Modes above 2 act like 1.
    if (iType == ST_TYPE_CIRCLE || (iMode == 2 && iType != ST_TYPE_ELLIPSE))
        return 0;

    // Recognition asks for an unknown type; the old one is put back before
    // anything else happens to the curve.
    if (ax_SetCurveType(pzCurveElm, -1) != 0)
        return ax_Fail(acName, 12, "ax_SetCurveType");
    NW_CURVE* pzFound = nullptr;
    // The code is kept and judged only after the old type is back and the found curve is freed, so
    // a failed recognition skips neither.
    const int iFind = gm_CheckUnKnownCurve(adTol, pzCurve, &pzFound);
    if (ax_SetCurveType(pzCurveElm, iType) != 0)
        ax_Warn(acName, 12, "ax_SetCurveType");
    const int iFoundType = pzFound != nullptr ? pzFound->type : -1;
    if (pzFound != nullptr)
        nwFreNbs(&pzFound);
    // A failed recognition counts as "not a circle": its errors are cleared, the old type stays
    // and the edge is reported as done.
    if (iFind != 0) {
        erClear();
        return 0;
    }
    // Another recognised type, such as an ellipse, changes nothing. A type that cannot be set is a
    // warning only.
    if (iFoundType == ST_TYPE_CIRCLE && ax_SetCurveType(pzCurveElm, ST_TYPE_CIRCLE) != 0)
        ax_Warn(acName, 13, "ax_SetCurveType");
    return 0;
}

// Turns an exception into code 99, so that none escapes into the walk that calls this function.
int st_ScanAllEdge(AX_ELEMENT* pzEdge, int64_t lMode)
{
    return KXU_GUARD_RC("st_ScanAllEdge", 99, [&] { return st_ScanAllEdgeBody(pzEdge, static_cast<int>(lMode)); });
}

int st_ConvertNurbsToCircleOfBody(AX_ELEMENT* pzBody, int64_t lMode)
{
    return ax_ConvertNurbsToCircleInBody(pzBody, static_cast<int>(lMode));
}

} // namespace

int ax_ConvertNurbsToCircleInBody(AX_ELEMENT* pzBody, int iMode)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_ScanAllEdge, 0, iMode, 0, 100);
}

int ax_ConvertNurbsToCircleAll(int iMode)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_ConvertNurbsToCircleOfBody, 0, iMode);
}
