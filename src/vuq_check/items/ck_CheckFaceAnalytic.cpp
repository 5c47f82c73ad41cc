/*
 * Records faces whose surface has a type other than 0 and -1, as read by ac_GetNbfType. The walk
 * over the body's faces reaches the element test through an adapter that logs a failure and
 * reports it as 11. A face that need not be checked ends with 0 and no record, while a face
 * without a surface is a failure.
 */
#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

int st_CheckFaceAnalytic(AX_ELEMENT* pzFace)
{
    int bFound = 0;
    if (const int iRc = ck_CheckFaceAnalytic(pzFace, &bFound)) {
        ax_ErrorPush("st_CheckFaceAnalytic", iRc, "ck_CheckFaceAnalytic", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckFaceAnalytic(AX_ELEMENT* pzFace, int* pbFound)
{
    static const char* const NAME = "ck_CheckFaceAnalytic";
    // Cleared before the first test, so that early returns and failures leave a 0 behind for a
    // caller who passed a pointer.
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    if (iType == 0 || iType == -1)
        return 0;
    if (ck_SetErrorFaceAnalytic(pzFace, nullptr) != 0)
        return ax_Fail(NAME, 12, "ck_SetErrorFaceAnalytic");
    // Set only after the record call has succeeded, so a 1 means that the record was made.
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckFaceAnalyticInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CheckFaceAnalytic, 0, 0, 100);
}
