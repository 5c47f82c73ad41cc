/*
 * Deletes a uv-curve in three forms that differ in how far the deletion spreads. ax_deluvc and
 * ax_deluv2 share st_DeleteUvc, which strips the curve, takes it out of its loop and edge, and
 * frees it, handing an emptied loop to ax_dellop. ax_DeleteUvc3 runs ax_deluv2 and then also
 * deletes the edge if no uv-curve is left on it.
 */
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"

#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {

enum : int { AX_DELUVC_NULL = 1, AX_DELUVC_FAILED = 99 };
// ax_DeleteUvc3 answers with these codes alone and does not pass on the code of the call that
// failed.
enum : int { AX_DELUVC3_UVC = 1, AX_DELUVC3_DELETE = 2, AX_DELUVC3_EDGE_UVC = 3, AX_DELUVC3_EDGE = 4 };

// The deletion both forms share; bKeepFace < 0 for the first form, which
// deletes an emptied loop with its face.
int st_DeleteUvc(const char* acName, int bKeepLoop, int bKeepFace, AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELUVC_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull())
            return ax_Fail(acName, AX_DELUVC_NULL, "NULL pointer");
        int iRc = ax_ElmDependentAttr(pzUvc);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_ElmDependentAttr");
        if (ax_CleanElementReferences(pzUvc) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");
        // While it is still in its loop or on its edge it finds its comp rep.
        if ((iRc = ax_RemoveUvc2DGeometry(pzUvc)) != 0)
            return ax_Fail(acName, iRc, "ax_RemoveUvc2DGeometry");
        // A uv-curve without an edge is still deleted, with a warning; only the step on the edge's
        // list is left out.
        const bool bHasEdge = !pz->GetEdge().IsNull();
        if (!bHasEdge)
            ax_Warn(acName, 0, "No edge corresponds to UVCurve");
        if (KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pz->GetLoop()) {
            // The handle outlasts the reference, which is given up before ax_dellop may free the
            // loop.
            AX_ELEMENT* pzLoopHandle = vuq::st_HandleOf(pzLoop);
            pzLoop.Release();
            int fEmpty = 0;
            // The loop's and its face's checks no longer hold.
            if ((iRc = ax_RemoveFromListUvc(pzUvc, &fEmpty)) != 0)
                return ax_Fail(acName, iRc, "ax_RemoveFromListUvc");
            // The curve has left the loop's list by now, so ax_dellop does not find it and delete
            // it a second time. From ax_deluvc the -1 becomes 0 here, so the face goes too if this
            // was its last loop.
            if (fEmpty && !bKeepLoop && (iRc = ax_dellop(bKeepFace < 0 ? 0 : bKeepFace, pzLoopHandle)) != 0)
                return ax_Fail(acName, iRc, "ax_dellop");
        }
        int fEmpty = 0;
        // An edge left without uv-curves stays; fEmpty is not acted on here.
        if (bHasEdge && (iRc = ax_RemoveFromList(pzUvc, AX_LIST_EDGE_UVC, &fEmpty)) != 0)
            return ax_Fail(acName, iRc, "ax_RemoveFromList");
        pz.Release();
        AX_ELEMENT* pzFree = pzUvc;
        if ((iRc = ax_FreeUVCrv(&pzFree)) != 0)
            return ax_Fail(acName, iRc, "ax_FreeUVCrv");
        return 0;
    });
}

} // namespace

int ax_deluvc(int bKeepLoop, AX_ELEMENT* pzUvc)
{
    return st_DeleteUvc("ax_deluvc", bKeepLoop, -1, pzUvc);
}

int ax_deluv2(int bKeepLoop, int bKeepFace, AX_ELEMENT* pzUvc)
{
    // Brought to 0 or 1 because a negative value means the first form: -5 passed as it is would
    // delete the face, though a nonzero value asks to keep it.
    return st_DeleteUvc("ax_deluv2", bKeepLoop, bKeepFace != 0 ? 1 : 0, pzUvc);
}

int ax_DeleteUvc3(int bKeepLoop, int bKeepFace, int bKeepEdge, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "ax_DeleteUvc3";
    AX_ELEMENT* pzEdge = nullptr;
    // The edge is read first because after ax_deluv2 the uv-curve can no longer be asked for it. A
    // handle of no live uv-curve makes the guard answer false, which gives code 1.
    const bool bRead = KXU_GUARD_RC(acName, false, [&] {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOrRaise<mox::KxmBrepTEdge>(pzUvc, "ax_GetUvcEdge");
        pzEdge = vuq::st_HandleOf(pz->GetEdge());
        return true;
    });
    if (!bRead)
        return ax_Fail(acName, AX_DELUVC3_UVC, "ax_GetUvcEdge");
    if (ax_deluv2(bKeepLoop, bKeepFace, pzUvc) != 0)
        return ax_Fail(acName, AX_DELUVC3_DELETE, "ax_deluv2");
    if (bKeepEdge || pzEdge == nullptr)
        return 0;
    int nLeft = 0;
    // Only the count is wanted, so no array is requested and there is none to free.
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nLeft, nullptr) != 0)
        return ax_Fail(acName, AX_DELUVC3_EDGE_UVC, "ax_GetEdgeAllUvc");
    // On an edge with two uv-curves the first deletion leaves nLeft at 1 and the edge stays; the
    // second leaves 0 and the edge is deleted under the same keep flags.
    if (nLeft == 0 && ax_dlega2(bKeepLoop, bKeepFace, pzEdge) != 0)
        return ax_Fail(acName, AX_DELUVC3_EDGE, "ax_dlega2");
    return 0;
}
