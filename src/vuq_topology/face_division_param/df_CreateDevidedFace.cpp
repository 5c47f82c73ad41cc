/*
 * Turns a list of loop records into a new face. The face skeleton is copied first, then come the
 * face uses and the creation status, and last a loop for each record with a new UV curve for each
 * entry. Every step that fails pushes its callee's name and returns 1 at once, with no rollback.
 */
#include "vuq_topology/face_division_param/df_CreateDevidedFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const NAME = "df_CreateDevidedFace2";

// All failures share code 1, so the callee's name is what tells them apart.
int st_Fail(const char* acCallee)
{
    ax_ErrorPush(NAME, 1, acCallee, "df_CreateDevidedFace", __LINE__);
    return 1;
}

} // namespace

int df_CreateDevidedFace2(const DF_FACE_DATA* pzFaceData, AX_ELEMENT* pzFace, int nShell,
                          AX_ELEMENT* const* apzShell, const int* aiDir, AX_ELEMENT* pzTSur,
                          AX_ELEMENT** ppzNewFace)
{
    // The two arrays may be null when nShell is 0.
    if (pzFaceData == nullptr || pzFace == nullptr || pzTSur == nullptr || ppzNewFace == nullptr ||
        (nShell > 0 && (apzShell == nullptr || aiDir == nullptr)))
        return st_Fail("NULL pointer");
    *ppzNewFace = nullptr;
    if (ax_CopyFaceSkeleton(pzFace, pzTSur, ppzNewFace) != 0 || *ppzNewFace == nullptr)
        return st_Fail("ax_CopyFaceSkeleton");
    AX_ELEMENT* pzNew = *ppzNewFace;
    // aiDir runs parallel to apzShell, so a skipped null shell skips its direction too.
    for (int i = 0; i < nShell; ++i)
        if (apzShell[i] != nullptr && ax_addtfc(pzNew, apzShell[i], aiDir[i], nullptr) != 0)
            return st_Fail("ax_addtfc");
    if (ax_SetFaceCreateStatus(pzNew, 2) != 0)
        return st_Fail("ax_SetFaceCreateStatus");
    // Read once and then counted up: a start value of 41 gives the new loops 42, 43 and so on. A
    // null record uses up no id.
    int iLoopId = 0;
    if (ax_mxlpid2(&iLoopId) != 0)
        return st_Fail("ax_mxlpid2");
    for (int l = 0; l < pzFaceData->numloop; ++l) {
        const DF_LOOP_DATA* pzData = pzFaceData->loop_data[l];
        // The index still advances past an empty slot, so only a record in slot 0 can become the
        // outer loop.
        if (pzData == nullptr)
            continue;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_addlop2(pzNew, ++iLoopId, &pzLoop) != 0 || pzLoop == nullptr)
            return st_Fail("ax_addlop2");
        // The first loop is the outer one.
        if (ax_SetLoopType(pzLoop, l == 0 ? 0 : 1) != 0)
            return st_Fail("ax_SetLoopType");
        for (int k = 0; k < pzData->numuvc; ++k) {
            AX_ELEMENT* pzUvc = pzData->uv_table[k];
            AX_ELEMENT* pzEdge = nullptr;
            NW_CURVE* pz2D = nullptr;
            int iStatus = 0, iDir = 0, iBnd = -1;
            // Everything is read from the listed UV curve before the new one is made, so a failed
            // read leaves no UV curve without a loop.
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
                return st_Fail("ax_GetUvgGeometryPtr");
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                return st_Fail("ax_GetUvcEdge");
            if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
                return st_Fail("ax_GetUvcDirectionFlag");
            AX_ELEMENT* pzCopy = nullptr;
            // The new UV curve shares the edge and both flags with the listed one but lies on
            // pzTSur. Its geometry is attached in the next step.
            if (ax_adduv2(pzTSur, pzEdge, nullptr, iDir, iBnd, 0, 0, 0, nullptr, nullptr, &pzCopy) != 0 ||
                pzCopy == nullptr)
                return st_Fail("ax_adduv2");
            // The status has to be nonzero, because df_CreateUvCurveTableInLoop refuses a loop
            // with a UV curve of status 0.
            if (ax_AttachUvcGeometry(pzCopy, pz2D, 1) != 0 || ax_SetUvcGeomStatus(pzCopy, 1) != 0)
                return st_Fail("ax_AttachUvcGeometry");
            if (ax_atlpuv2(pzLoop, pzCopy) != 0)
                return st_Fail("ax_atlpuv2");
        }
    }
    return 0;
}

int df_CreateDevidedFace(const DF_FACE_DATA* pzFaceData, AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int iDir,
                         AX_ELEMENT* pzTSur, AX_ELEMENT** ppzNewFace)
{
    // The addresses of the two parameters serve as arrays of length one. With a null shell the
    // count is 0 and neither is read.
    return df_CreateDevidedFace2(pzFaceData, pzFace, pzShell != nullptr ? 1 : 0, &pzShell, &iDir, pzTSur,
                                 ppzNewFace);
}
