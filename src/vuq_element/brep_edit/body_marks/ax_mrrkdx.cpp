/*
 * Merges one vertex into another by relinking its uses instead of rebuilding the edges. The kinds
 * are checked and the position is settled first, while the merged vertex still has its uses; then
 * the uses move, the attributes are copied and the vertex is deleted. ax_delvtx refuses a vertex
 * that is still used, so the deletion can only follow the last move. Nothing is rolled back when a
 * later step fails.
 */
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"

#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_MRRKDX_NULL = 1,
    AX_MRRKDX_WALK = 11,
    AX_MRRKDX_COORDINATES = 12,
    AX_MRRKDX_REPLACE = 13,
    AX_MRRKDX_FAILED = 99,
};

const int AX_CURVE_DEGENERATE = 1;

// The kept vertex takes the merged one's coordinates when the merged one
// ends a degenerate edge: that end is where the collapsed edge really is.
int st_TakePreferableCoordinate(AX_ELEMENT* pzKept, const KxmSmartPtr<mox::KxmBrepVertex>& pzMerged,
                                const std::vector<AX_ELEMENT*>& vpzUse)
{
    // All uses are looked at even after a degenerate edge is found, so a handle that is no live
    // use is reported wherever it stands in the list.
    bool bDegenerate = false;
    for (AX_ELEMENT* pzUse : vpzUse) {
        KxmSmartPtr<mox::KxmBrepTVertex> pz = vuq::st_BrepOf<mox::KxmBrepTVertex>(pzUse);
        if (pz.IsNull())
            return AX_MRRKDX_WALK;
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz->GetEdge();
        // An edge without a curve, or a use without an edge, counts as not degenerate.
        KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge.IsNull() ? nullptr : pzEdge->GetCurve();
        if (!pzCurve.IsNull() && pzCurve->GetDegenerateForVuqInternalUse() == AX_CURVE_DEGENERATE)
            bDegenerate = true;
    }
    if (!bDegenerate)
        return 0;
    KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzMerged->GetPoint();
    if (pzPoint.IsNull())
        return AX_MRRKDX_COORDINATES;
    const double* ad = pzPoint->GetCoord();
    // A local copy, so that the call below does not read from the merged point's own storage.
    const double adPoint[3] = {ad[0], ad[1], ad[2]};
    if (ax_ReplaceVertexGeometry(pzKept, adPoint) != 0)
        return AX_MRRKDX_REPLACE;
    return 0;
}

} // namespace

int ax_mrrkdx(AX_ELEMENT* pzKept, AX_ELEMENT** ppzMerged)
{
    static const char* const acName = "ax_mrrkdx";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MRRKDX_FAILED), [&] {
        // Comes before the kind checks, so two equal handles succeed untouched. Two null handles
        // do not stop here and end in the NULL pointer error.
        if (ppzMerged != nullptr && *ppzMerged == pzKept && pzKept != nullptr)
            return 0;
        KxmSmartPtr<mox::KxmBrepVertex> pzKeptVertex = vuq::st_BrepOf<mox::KxmBrepVertex>(pzKept);
        KxmSmartPtr<mox::KxmBrepVertex> pzMerged =
            ppzMerged == nullptr ? nullptr : vuq::st_BrepOf<mox::KxmBrepVertex>(*ppzMerged);
        if (pzKeptVertex.IsNull() || pzMerged.IsNull())
            return ax_Fail(acName, AX_MRRKDX_NULL, "NULL pointer");
        AX_ELEMENT* pzMergedHandle = *ppzMerged;

        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllElement(pzMergedHandle, AX_LIST_VERTEX_VXE, &n, &apz) != 0)
            return ax_Fail(acName, AX_MRRKDX_WALK, "ax_GetAllElement");
        // A snapshot of the uses, because the list itself is taken apart in the loop below.
        const std::vector<AX_ELEMENT*> vpzUse(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        int iRc = st_TakePreferableCoordinate(pzKept, pzMerged, vpzUse);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "st_GetPreferableCoordinate");

        // After the last use of the kept vertex, in their order.
        AX_ELEMENT* pzLast = nullptr;
        AX_ELEMENT* pzFirst = nullptr;
        // The list is a ring, so the element before the first is the last: with uses k1, k2, k3
        // the one before k1 is k3. pzLast stays null when the kept vertex has no use.
        if ((iRc = ax_GetFirstElement(pzKept, AX_LIST_VERTEX_VXE, &pzFirst)) != 0 ||
            (pzFirst != nullptr && (iRc = ax_GetPrevElement(pzFirst, AX_LIST_VERTEX_VXE, &pzLast)) != 0))
            return ax_Fail(acName, iRc, "ax_GetPrevElement");
        for (AX_ELEMENT* pzUse : vpzUse) {
            int fEmpty = 0;
            if ((iRc = ax_RemoveFromList(pzUse, AX_LIST_VERTEX_VXE, &fEmpty)) != 0)
                return ax_Fail(acName, iRc, "ax_RemoveFromList");
            // Without a last use there is nothing to insert after, so the first use is pushed onto
            // the kept vertex and the others follow it.
            iRc = pzLast != nullptr ? ax_InsertAfter(pzUse, pzLast, AX_LIST_VERTEX_VXE)
                                    : ax_PushBack(pzUse, pzKept, AX_LIST_VERTEX_VXE);
            if (iRc != 0)
                return ax_Fail(acName, iRc, "ax_InsertAfter");
            // Moves the insertion point along. Kept k1 with merged m1, m2 gives k1, m1, m2;
            // without this step it would be k1, m2, m1.
            pzLast = pzUse;
        }
        // Has to come before the deletion, as it reads from the merged vertex. A failure is only
        // logged, since the uses have already moved and the merge can still be finished.
        if (ax_CopyNonAssemblyAttribute(pzMergedHandle, pzKept) != 0)
            ax_Warn(acName, 0, "ax_CopyNonAssemblyAttribute");
        // Gives up this function's own reference before the vertex is deleted.
        pzMerged.Release();
        if ((iRc = ax_delvtx(ppzMerged)) != 0)
            return ax_Fail(acName, iRc, "ax_delvtx");
        // Reached only after the deletion, so the kept vertex counts as modified only by a
        // completed merge.
        pzKeptVertex->SetModifyNumbersForVuqInternalUse(pzKeptVertex->GetModifyNumberForVuqInternalUse() + 1,
                                                       pzKeptVertex->GetAllModifyNumberForVuqInternalUse() + 1);
        pzKeptVertex->SetStatusForVuqInternalUse(0);
        *ppzMerged = nullptr;
        return 0;
    });
}
