/*
 * Recalculates the UV curves of the faces on a trimmed surface and checks, face by face, that none
 * is left without 2D geometry. The check walks the face's loops and each loop's UV curves. The
 * walks run in error mode 1, so the first failure ends them and later faces stay unprocessed.
 */
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Error mode 1: the first UV curve without geometry ends the walk.
const int ST_STOP_AT_FIRST = 1;

int st_LoopComplete(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_CheckUvcComplete, ST_STOP_AT_FIRST);
}

int st_RecalcFaceUvc(AX_ELEMENT* pzFace)
{
    if (const int iRc = ax_stfcpu(pzFace))
        return iRc;
    return st_CheckFaceUvcComplete(pzFace);
}

}  // namespace

int st_CheckUvcComplete(AX_ELEMENT* pzUvc)
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return 2;
    return iStatus != 0 && pz2D != nullptr ? 0 : 3;
}

bool st_FaceMissesUvc(AX_ELEMENT* pzFace)
{
    return pzFace == nullptr || ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_LoopComplete, ST_STOP_AT_FIRST) != 0;
}

int st_CheckFaceUvcComplete(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "st_CheckFaceUvcComplete";
    // Tested here because st_FaceMissesUvc answers true for null, which would give 3 instead of 1.
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    // The walk's code is reduced to yes or no, so an unreadable curve (2) also comes out as 3.
    if (st_FaceMissesUvc(pzFace))
        return ax_Fail(NAME, 3, "UV curve not recalculated");
    return 0;
}

int st_RecalcUvcOfTSurFaces(AX_ELEMENT* pzTSur)
{
    if (pzTSur == nullptr)
        return ax_Fail("st_RecalcUvcOfTSurFaces", 1, "NULL input");
    // Stop at the first face that fails, so that its code reaches the step.
    return ax_DoForAll(pzTSur, AX_LIST_TSUR_FACE, st_RecalcFaceUvc, ST_STOP_AT_FIRST);
}
