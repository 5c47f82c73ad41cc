/*
 * Decides from the surface's closing flags and the loop types whether a face can need a seam, and
 * if not, sets the direction of its uv-curves to 0. The loops are listed once and walked twice:
 * first to count the outer ones, then to reach the uv-curves. No uv-curve is touched until both
 * tests have passed. A loop failure is kept in iResult while the work goes on.
 */
#include "vuq_element/brep_edit/face_geometry/ax_SetNoSeamFaceEdgeDirUnknown.h"

#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"

#include <vector>

namespace {

enum : int { AX_NOSEAM_FLAGS = 110, AX_NOSEAM_LOOPS = 100, AX_NOSEAM_LOOP_TYPE = 150 };
const int AX_LOOP_TYPE_OUTER = 0;
const int AX_DIRECTION_UNKNOWN = 0;

// The array from ax_GetAllElement is copied and freed here, so callers have nothing to release.
// The count is used only when *piRc is 0; otherwise the vector is empty.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType, int* piRc)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    *piRc = ax_GetAllElement(pzParent, iListType, &n, &apz);
    std::vector<AX_ELEMENT*> v(apz, apz + (*piRc == 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

} // namespace

int ax_SetNoSeamFaceEdgeDirUnknown(AX_ELEMENT* pzFace, int* pbChanged)
{
    static const char* const acName = "ax_SetNoSeamFaceEdgeDirUnknown";
    if (pbChanged != nullptr)
        *pbChanged = 0;
    int iUFlag = 0, iVFlag = 0;
    if (ax_GetFaceCloseFlag(pzFace, &iUFlag, &iVFlag) != 0)
        return ax_Fail(acName, AX_NOSEAM_FLAGS, "ax_GetFaceCloseFlag");
    int iResult = 0;
    int iRc = 0;
    std::vector<AX_ELEMENT*> vpzLoop = st_List(pzFace, AX_LIST_FACE_LOOP, &iRc);
    if (iRc != 0) {
        iResult = ax_Fail(acName, AX_NOSEAM_LOOPS, "ax_GetFaceAllLoop");
        vpzLoop.clear();
    }
    int nOuter = 0;
    for (AX_ELEMENT* pzLoop : vpzLoop) {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz = vuq::st_BrepOf<mox::KxmBrepLoop>(pzLoop);
        if (pz.IsNull()) {
            // Only the count skips this loop: it stays in vpzLoop, so its uv-curves are still
            // reset below.
            iResult = ax_Fail(acName, AX_NOSEAM_LOOP_TYPE, "ax_GetLoopType");
            continue;
        }
        if (pz->GetLoopTypeForVuqInternalUse() == AX_LOOP_TYPE_OUTER)
            ++nOuter;
    }
    // Several outer loops or a closed direction: a seam may be needed.
    if (nOuter > 1 || iUFlag == 1 || iUFlag == 2 || iVFlag == 1 || iVFlag == 2)
        return iResult;
    for (AX_ELEMENT* pzLoop : vpzLoop) {
        for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, &iRc)) {
            mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
            if (pz.IsNull())
                continue;
            pz->SetDirectionForVuqInternalUse(AX_DIRECTION_UNKNOWN);
            if (pbChanged != nullptr)
                *pbChanged = 1;
        }
    }
    return iResult;
}
