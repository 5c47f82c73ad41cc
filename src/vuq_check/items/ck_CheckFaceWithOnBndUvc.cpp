/*
 * Finds the UV curves of a face that run along a side of its domain, using the boundary flag kept
 * for each curve. The loop walk, the collecting and the recording are done by st_CheckFaceUvcs, to
 * which this code supplies only the test and the record function.
 */
#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Flags 1 to 4 and 11 to 14: along one of the four sides of the domain.
int st_IsUvcOnBoundary(AX_ELEMENT* pzUvc, int* pbOn)
{
    int iFlag = 0;
    // A failure here makes st_CheckFaceUvcs stop and return 11. Otherwise flag 3 or 12 counts as a
    // hit, while 0, 5 or 15 does not.
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return 1;
    *pbOn = ((iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14)) ? 1 : 0;
    return 0;
}

int st_CheckFaceWithOnBndUvc(AX_ELEMENT* pzFace)
{
    if (pzFace == nullptr)
        return ax_Fail("st_CheckFaceWithOnBndUvc", 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckFaceWithOnBndUvc(pzFace, &bFound)) {
        ax_ErrorPush("st_CheckFaceWithOnBndUvc", iRc, "ck_CheckFaceWithOnBndUvc", __FILE__, __LINE__);
        return 2;
    }
    return 0;
}

} // namespace

int ck_CheckFaceWithOnBndUvc(AX_ELEMENT* pzFace, int* pbFound)
{
    return st_CheckFaceUvcs("ck_CheckFaceWithOnBndUvc", pzFace, &st_IsUvcOnBoundary, "ax_GetUvcBndFlag",
                            &ck_SetErrorFaceWithOnBndUvc, "ck_SetErrorFaceWithOnBndUvc", pbFound);
}

int ck_CheckFaceWithOnBndUvcInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithDataPB(
        pzBody, AX_LIST_BODY_FACE, [](AX_ELEMENT* pzFace, int64_t) { return st_CheckFaceWithOnBndUvc(pzFace); }, 0,
        0, 0, 100);
}
