/*
 * Walks a face's loops in list order, measures the signed UV area of each and reverses those that
 * turn the wrong way, taking the first loop as the outer one. When that first loop is reversed,
 * st_UpdateTFaces resets or flips the face uses before the walk goes on to the inner loops.
 * Changes are made in place, so a failure part way leaves the earlier reversals standing.
 */
#include "vuq_uv/ax_AdjustLoopDirection.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

const char* const NAME = "ax_AdjustLoopDirection";
const int CREATE_STATUS_LEFT_ALONE = 3;

// The face use's direction flipped: 1 and -1 swap, anything else becomes
// 0. 0; 1 the read failed; 2 the write failed.
int st_ReverseTFaceSense(AX_ELEMENT* pUse)
{
    int iDir = 0;
    if (ax_GetTFaceDirection(pUse, &iDir) != 0)
        return 1;
    if (ax_SetTFaceDirection(pUse, iDir == 1 ? -1 : iDir == -1 ? 1 : 0) != 0)
        return 2;
    return 0;
}

// Each face use's direction reset or flipped; a use that cannot be updated
// is logged and the others still are.
int st_UpdateTFaces(AX_ELEMENT* pFace, int iMode)
{
    std::vector<AX_ELEMENT*> vUse;
    // The mode picks the failure code, 5 for reset and 6 for flip, which the caller returns as its
    // own.
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_TFACE, &vUse))
        return iMode == AX_LOOPDIR_RESET_TFACE ? 5 : 6;
    for (AX_ELEMENT* pUse : vUse) {
        if (iMode == AX_LOOPDIR_FLIP_TFACE) {
            if (const int iRc = st_ReverseTFaceSense(pUse))
                ax_ErrorClearHere("st_ReverseTFaceSense", iRc,
                                  iRc == 1 ? "ax_GetTFaceDirection" : "ax_SetTFaceDirection");
        } else if (ax_SetTFaceDirection(pUse, 0) != 0) {
            ax_ErrorClearHere(NAME, 5, "ax_SetTFaceDirection");
        }
    }
    return 0;
}

} // namespace

int ax_AdjustLoopDirection(AX_ELEMENT* pFace, int iTFaceMode, int* pnReversed)
{
    if (pFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pFace, &iStatus) != 0)
        return ax_Fail(NAME, 1, "ax_GetFaceCreateStatus");
    // Success is returned here before the count is written, so *pnReversed keeps the caller's
    // value.
    if (iStatus == CREATE_STATUS_LEFT_ALONE)
        return 0;
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME, 2, "ax_GetFaceAllLoop");
    int nReversed = 0;
    for (size_t i = 0; i < vLoop.size(); ++i) {
        double dArea = 0.0;
        if (ax_cllpar(AX_CLLPAR_SIGNED_AREA, vLoop[i], &dArea) != 0)
            return ax_Fail(NAME, 3, "ax_cllpar");
        // Areas of -4, 2 and -1 make the first two loops wrong and leave the third, for a count of
        // 2.
        const bool bWrong = i == 0 ? dArea < 0.0 : dArea > 0.0;
        if (!bWrong)
            continue;
        if (ax_ReverseLoop(vLoop[i]) != 0)
            return ax_Fail(NAME, 4, "ax_ReverseLoop");
        ++nReversed;
        // Runs at most once per call, since only index 0 qualifies; reversed inner loops leave the
        // face uses alone.
        if (i == 0 && (iTFaceMode == AX_LOOPDIR_RESET_TFACE || iTFaceMode == AX_LOOPDIR_FLIP_TFACE))
            if (const int iRc = st_UpdateTFaces(pFace, iTFaceMode))
                return ax_Fail(NAME, iRc, "ax_DoForAll");
    }
    if (pnReversed != nullptr)
        *pnReversed = nReversed;
    return 0;
}
