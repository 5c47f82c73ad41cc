#include "vuq_check/items/ck_CheckCurveSelfInt.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_CrossingPairs.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The element function of the body walk: the tolerance comes as context.
int st_CheckCurveSelfInt(void* pTol, AX_ELEMENT* pzEdge)
{
    if (pTol == nullptr)
        return ax_Fail("st_CheckCurveSelfInt", 1, "NULL pointer");
    if (ck_CheckCurveSelfInt(pzEdge, *static_cast<const double*>(pTol), nullptr) != 0)
        return ax_Fail("st_CheckCurveSelfInt", 11, "ck_CheckCurveSelfInt");
    return 0;
}

}  // namespace

int ck_CheckCurveSelfInt(AX_ELEMENT* pzEdge, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveSelfInt";
    if (pbFound != nullptr)
        *pbFound = 0;
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    if (ax_RemoveRelatedAttribute(pzEdge, AX_CHECK_CURVE_SELF_INT) != 0)
        ax_Warn(acName, 0, "ax_RemoveRelatedAttribute");
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzGeometry = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0 ||
        ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    if (iDegen != 0)
        return 0;
    int32_t n = 0;
    StPairs zPairs;
    if (const int iRc = gm_IsSelfIntersectingCurve(pzGeometry, dTol, &n, &zPairs.p)) {
        ax_ErrorPush(acName, iRc, "gm_IsSelfIntersectingCurve", __FILE__, __LINE__);
        return 12;
    }
    if (n <= 0)
        return 0;
    if (ck_SetErrorCurveSelfInt(pzEdge, n, zPairs.p, nullptr) != 0)
        return ax_Fail(acName, 99, "ck_SetErrorCurveSelfInt");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckCurveSelfIntInBody(AX_ELEMENT* pzBody, double dTol)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckCurveSelfIntInBody", 1, "NULL input");
    return ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveSelfInt, &dTol, 0, 0, 100);
}
