/*
 * Works in two passes: the ids of the edges behind the gap-marked UV curves are gathered first,
 * then each id is resolved to an edge again and healed. With bHealFirst the extension is tried
 * only on edges that still carry the gap mark after the one-edge healing. A failed one-edge
 * healing ends the run, whereas a failed extension is at most warned about, so later edges still
 * get their turn.
 */
#include "vuq_heal/primitives/edge_repair/hl_HealEdgeOneFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <vector>

int hl_HealEdgeOneFace(AX_ELEMENT* pzFace, int bHealFirst)
{
    static const char* const acName = "hl_HealEdgeOneFace";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (hl_CollectGapMarkedUvcInFace(pzFace, &nUvc, &ppzUvc) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    std::vector<int32_t> viEdge;
    int iRc = 0;
    // A bad curve ends the loop through iRc instead of returning, because the list must still be
    // freed below.
    for (int i = 0; i < nUvc && iRc == 0; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        int32_t iId = 0;
        if (ax_GetUvcEdge(ppzUvc[i], &pzEdge) != 0 || pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
            iRc = ax_Fail(acName, 21, "ax_GetUvcEdge");
        else
            viEdge.push_back(iId);
    }
    void* pv = ppzUvc;
    if (pv != nullptr)
        ax_free(&pv);
    if (iRc != 0)
        return iRc;
    // Healing may delete or replace edges: each is found again by id.
    for (const int32_t iId : viEdge) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        if (bHealFirst) {
            if (hl_Heal1Edge(adTol, pzEdge) != 0)
                return ax_Fail(acName, 31, "hl_Heal1Edge");
            // The healing may have removed the edge, so the old pointer must not be used until the
            // id is resolved again.
            if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
                erClear();
                continue;
            }
            int bGap = 0;
            if (ax_IsEdgeWithGapAttrFromSurface(pzEdge, &bGap) != 0) {
                ax_Warn(acName, 0, "ax_IsEdgeWithGapAttrFromSurface");
                // An unreadable mark counts as no gap, so the extension is skipped for this edge.
                bGap = 0;
            }
            if (!bGap)
                continue;
        }
        int iOutcome = 0;
        if (const int iRecover = hl_RecoverGapByExtention(adTol, pzEdge, 1, &iOutcome); iRecover > 0)
            ax_Warn(acName, iRecover, "hl_RecoverGapByExtention");
    }
    return 0;
}
