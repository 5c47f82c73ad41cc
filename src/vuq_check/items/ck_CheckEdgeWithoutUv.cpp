/*
 * Records UV curves that lack a 2D curve of the precise status. Three nested walks lead from the
 * body's faces to their loops and on to the UV curves, the callback of one level starting the next
 * walk. The element test does not ask ck_ElementMustBeChecked, so it judges whatever UV curve the
 * walk brings.
 */
#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { ST_UV_PRECISE = 1 };

int st_CheckEdgeWithoutUvOfUvc(AX_ELEMENT* pzUvc)
{
    int bFound = 0;
    return ck_CheckEdgeWithoutUv(pzUvc, &bFound);
}

int st_CheckEdgeWithoutUvInLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_CheckEdgeWithoutUvOfUvc, 0);
}

int st_CheckEdgeWithoutUvInFace(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_CheckEdgeWithoutUvInLoop, 0);
}

} // namespace

int ck_CheckEdgeWithoutUv(AX_ELEMENT* pzUvc, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeWithoutUv";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvc2DCurveGeometryPtr");
    // Both parts are needed: a precise status with a null curve is recorded, and so is a curve
    // that comes with another status.
    if (iStatus == ST_UV_PRECISE && pz2D != nullptr)
        return 0;
    if (ck_SetErrorEdgeWithoutUv(pzUvc, nullptr) != 0)
        return ax_Fail(NAME, 13, "ck_SetErrorEdgeWithoutUv");
    *pbFound = 1;
    return 0;
}

int ck_CheckEdgeWithoutUvInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CheckEdgeWithoutUvInFace, 0, 0, 100);
}
