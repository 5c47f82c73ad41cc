/*
 * Takes one edge out of its body, but only when its uv-curve list is empty. The work runs from the
 * outside in: dependent attributes and references, then the curve, then the two end uses, then the
 * body's list and index table, and last the edge record itself. A step that fails ends the
 * deletion with its code, and steps already done are not rolled back, so the order decides what a
 * failure leaves behind. Smart pointers are released before the element they refer to is freed
 * through its handle.
 */
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateRemovedInfo.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdio>

using mox::KxmSmartPtr;

namespace {

// The uv-curve refusal is returned directly, without ax_Fail, so it is an ordinary answer for
// callers; the null case does go through ax_Fail.
enum : int { AX_DELEDG_HAS_UVC = 1, AX_DELEDG_NULL = 2, AX_DELEDG_FAILED = 99 };
const int AX_WRITE_REMOVED_EDGE = 2;
const int AX_DEBUG_LEVEL_ELEMENT_MESSAGES = 5;
const int AX_CURVE_DEGENERATE = 1;

} // namespace

int ax_deledg(AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_deledg";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELEDG_FAILED), [&] {
        // Testing the address first keeps *ppzEdge from being read through a null pointer; a null
        // address and a handle that gives no edge then meet in the same null test.
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge =
            ppzEdge == nullptr ? nullptr : vuq::st_BrepOf<mox::KxmBrepEdge>(*ppzEdge);
        if (pzEdge.IsNull())
            return ax_Fail(acName, AX_DELEDG_NULL, "NULL pointer");
        AX_ELEMENT* pzHandle = *ppzEdge;
        int32_t iId = 0;
        // Read now because the closing message needs the id after the edge has been freed.
        ax_getidx(pzHandle, &iId);
        // Found while the edge is still linked; the index table step needs the body after the edge
        // has left its list.
        _AX_BODY* pzBody = nullptr;
        int iRc = ax_GetElementBody(pzHandle, &pzBody);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetElementBody");
        // Refused before anything is written, the removal record included.
        if (!pzEdge->GetTEdgeList().IsEmpty())
            return static_cast<int>(AX_DELEDG_HAS_UVC);
        // Stays null below level 2, and the fail lambda tests just that. At level 1 a deleted face
        // leaves a record but a deleted edge does not.
        AX_ELEMENT* pzRemoved = nullptr;
        if (ax_GetSwitchWriteRemovedAttr() >= AX_WRITE_REMOVED_EDGE &&
            (iRc = ax_CreateRemovedInfo(pzHandle, &pzRemoved)) != 0)
            return ax_Fail(acName, iRc, "ax_CreateRemovedInfo");
        // From here on an error return has to go through this lambda, or the removal record would
        // outlive a deletion that did not finish.
        auto fail = [&](int iCode, const char* acText) {
            if (pzRemoved != nullptr)
                ax_delatr(&pzRemoved);
            return ax_Fail(acName, iCode, acText);
        };
        if ((iRc = ax_ElmDependentAttr(pzHandle)) != 0)
            return fail(iRc, "ax_ElmDependentAttr");
        if (ax_CleanElementReferences(pzHandle) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");

        // The curve and the ends go while the edge is still in its body,
        // where its uses find their body.
        bool bNotDegenerate = false;
        // An edge without a curve leaves bNotDegenerate false, the same as a degenerate one. The
        // flag has to be read before ax_delcrv, since the loop over the ends uses it when the
        // curve is gone.
        if (KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve()) {
            bNotDegenerate = pzCurve->GetDegenerateForVuqInternalUse() != AX_CURVE_DEGENERATE;
            AX_ELEMENT* pzCurveHandle = vuq::st_HandleOf(pzCurve);
            pzCurve.Release();
            if ((iRc = ax_delcrv(&pzCurveHandle)) != 0)
                return fail(iRc, "ax_delcrv");
        }
        for (KxmSmartPtr<mox::KxmBrepTVertex> pzUse : {pzEdge->GetStartTVertex(), pzEdge->GetEndTVertex()}) {
            if (pzUse.IsNull())
                continue;
            // Comes before ax_dlvxeg because the vertex can disappear together with its last use.
            // Only an edge with a non-degenerate curve resets the status of its end vertices.
            if (bNotDegenerate && !pzUse->GetVertex().IsNull())
                pzUse->GetVertex()->SetStatusForVuqInternalUse(0);
            if (pzUse->GetVertex().IsNull()) {
                pzUse->DeleteElement();
                continue;
            }
            AX_ELEMENT* pzUseHandle = vuq::st_HandleOf(pzUse);
            pzUse.Release();
            if ((iRc = ax_dlvxeg(&pzUseHandle)) != 0)
                return fail(iRc, "ax_dlvxeg");
        }
        int fEmpty = 0;
        if ((iRc = ax_RemoveFromList(pzHandle, AX_LIST_BODY_EDGE, &fEmpty)) != 0)
            return fail(iRc, "ax_RemoveFromList");
        // Only a warning: the edge has already left the body's list, so the deletion is carried
        // through.
        if (ax_DeleteElementFromIndexTable(pzBody, pzHandle) > 0)
            ax_Warn(acName, 0, "ax_DeleteElementFromIndexTable");
        pzEdge.Release();
        if ((iRc = ax_FreeEdge(ppzEdge)) != 0)
            return fail(iRc, "ax_FreeEdge");
        *ppzEdge = nullptr;
        // Printed from debug level 6 upwards and sent as a level 6 message; id 12 is padded to
        // four places.
        if (ax_GetDebugLevel() > AX_DEBUG_LEVEL_ELEMENT_MESSAGES) {
            char acText[64];
            std::snprintf(acText, sizeof(acText), "Edge %4d Deleted", iId);
            ax_ShowMessageString(AX_MESSAGE_INFO, AX_DEBUG_LEVEL_ELEMENT_MESSAGES + 1, acText);
        }
        return 0;
    });
}
