/*
 * Finds the short edges among the edges of some faces and removes them, shortest first. A first
 * loop collects every candidate into one option record, which is then sorted; a second loop turns
 * each entry back into an edge of the common body and hands it to the short-edge test. The faces
 * must therefore belong to one body, and collecting has to be finished before the first removal.
 */
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCrvInFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/healing_driver/short_edges/st_CheckAndConnectShortEdgeExtended.h"
#include "vuq_cleaner/healing_driver/short_edges/st_RemoveShortCrvInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

int ax_DeleteShortCrvInFaces(int nFace, AX_ELEMENT* const* apzFace, int bClean, int bUseCurveEnds, int bUseUv3d,
                             int iMode, AX_SHORT_CURVE_EDGE_FILTER pfFilter)
{
    static const char* const acName = "ax_DeleteShortCrvInFaces";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (nFace <= 0 || apzFace == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        AX_SHORT_CURVE_OPTION zOption;
        zOption.clean = bClean;
        zOption.useCurveEnds = bUseCurveEnds;
        zOption.useUv3d = bUseUv3d;
        zOption.mode = iMode;
        zOption.edgeFilter = pfFilter;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 10, "ax_GetElementCommonBody");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 20, "ax_CollectAllEdgeInFaces");
        // The option travels as an integer standing for its address, so zOption must stay in place
        // while the collector fills its shortCurves.
        const int64_t lOption = st_ShortCurveOptionData(&zOption);
        for (int i = 0; i < nEdge; ++i)
            if (const int iRc = st_CollectShortCurve(zEdge[static_cast<size_t>(i)], lOption))
                ax_ErrorClear(acName, iRc, "st_CollectShortCurve", __FILE__, __LINE__);
        st_SortShortCurve(&zOption);
        AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        for (const AX_SHORT_CURVE& zEntry : zOption.shortCurves) {
            st_ShowShortCurve(zEntry);
            // The edge is looked up just before use, because a removal earlier in this loop may
            // have taken it away; null means the entry is passed over.
            AX_ELEMENT* pzEdge = st_TakeShortCurveEdge(pzBodyElement, zEntry);
            if (pzEdge == nullptr)
                continue;
            // The failure is wiped from the stack, so the caller gets 0 and finds no leftover
            // error from this edge.
            if (st_CheckOneEdge(pzEdge, &zOption) != 0)
                erClear();
        }
        return 0;
    });
}

int ax_DeleteShortCrvInFace(AX_ELEMENT* pzFace, int bClean, int bUseCurveEnds, int bUseUv3d, int iMode)
{
    if (pzFace == nullptr)
        return ax_Fail("ax_DeleteShortCrvInFace", 1, "NULL input");
    // The address of the parameter serves as an array of one face, and the null filter leaves the
    // choice of edges open.
    return ax_DeleteShortCrvInFaces(1, &pzFace, bClean, bUseCurveEnds, bUseUv3d, iMode, nullptr);
}
