#include "vuq_check/framework/ck_CheckEdgeFreeCreated.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/heal_helper/ax_HandleFreeEdgeByExtraction.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Error mode of the walk: a failing edge is logged and the next follows.
constexpr int ST_WALK_GO_ON = 0;

int st_CheckEdgeFreeCreated(AX_ELEMENT* pzEdge, int64_t lMode)
{
    return ck_CheckEdgeFreeCreated(pzEdge, static_cast<int>(lMode), nullptr);
}

} // namespace

int ck_CheckEdgeFreeCreated(AX_ELEMENT* pzEdge, int iMode, int* pbFound)
{
    static const char* const acName = "ck_CheckEdgeFreeCreated";
    if (pbFound != nullptr)
        *pbFound = 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 10, "ax_GetEdgeCurve");
    int iDegen = -1;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 11, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    // Already recorded: calling again records nothing twice.
    int bHas = 0;
    if (ck_GetElementError(pzEdge, AX_CHECK_EDGE_FREE, &bHas, nullptr, nullptr) != 0)
        return ax_Fail(acName, 20, "ck_GetElementError");
    if (bHas != 0)
        return 0;
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 30, "ax_GetEdgeNumUvc");
    // No face (a wire) or two and more (a seam, a shared edge): not free.
    if (nUvc != 1)
        return 0;
    if (pbFound != nullptr)
        *pbFound = 1;
    if (iMode == CK_FREE_CREATED_RECORD && ck_SetErrorEdgeFree(pzEdge, nullptr) != 0)
        return ax_Fail(acName, 41, "ck_SetErrorEdgeFree");
    if (iMode != CK_FREE_CREATED_MARK)
        return 0;
    // A mark is no check-102 record: without this a second call would mark
    // the edge again.
    int nMark = 0;
    if (ax_GetElmRelatedAttribute(pzEdge, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION, &nMark, nullptr) != 0)
        return ax_Fail(acName, 20, "ax_GetElmRelatedAttribute");
    if (nMark == 0 && ax_MarkFreeEdgeByExtraction(pzEdge) != 0)
        return ax_Fail(acName, 42, "ax_MarkFreeEdgeByExtraction");
    return 0;
}

int ck_CheckEdgeFreeCreatedInBody(AX_ELEMENT* pzBody, int iMode)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeFreeCreated, ST_WALK_GO_ON, iMode, 0, 100);
}
