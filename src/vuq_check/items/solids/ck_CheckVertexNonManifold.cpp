/*
 * Detects a vertex whose surrounding faces fall into several fans that touch only at that vertex.
 * The detector labels the edges around the vertex, merges the labels of edges found together in a
 * face's loop, and reports the vertex if more than one label is left. The body entry runs it on
 * the vertices of a body through a callback that reduces a failure to 1 after pushing the detailed
 * code. Findings are kept as error records, not in return values.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace {

// Real labels start at 1, so -1 can't collide with one.
const int32_t NOT_COUNTED = -1;

int st_CheckVertexNonManifold(AX_ELEMENT* pzVertex)
{
    int bFound = 0;
    if (const int iRc = ck_CheckVertexNonManifold(pzVertex, &bFound)) {
        ax_ErrorPush("st_CheckVertexNonManifold", iRc, "ck_CheckVertexNonManifold", __FILE__, __LINE__);
        return 1;
    }
    return 0;
}

} // namespace

// Each edge of a face around the vertex starts in a group of its own; the
// edges that one face loop holds are merged. A manifold vertex ends with
// one group, the one labelled 1.
int ck_CheckVertexNonManifold(AX_ELEMENT* pzVertex, int* pbFound)
{
    static const char* const NAME = "ck_CheckVertexNonManifold";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzVertex, AX_CHECK_VERTEX_NON_MANIFOLD, 0, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    CkArray<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgesAroundVertex(pzVertex, &zEdge.n, &zEdge.p) != 0)
        return ax_Fail(NAME, 2, "ax_CollectAllEdgesAroundVertex");
    // Two groups need at least two edges, so a vertex with fewer can't be reported.
    if (zEdge.n < 2)
        return 0;
    CkArray<int32_t> zLabel;
    void* pvLabel = nullptr;
    if (ax_calloc(static_cast<size_t>(zEdge.n), sizeof(int32_t), &pvLabel) != 0 || pvLabel == nullptr)
        return ax_Fail(NAME, 3, "ax_calloc");
    zLabel.p = static_cast<int32_t*>(pvLabel);
    // The merge loops and the final any_of take zLabel as parallel to zEdge, so both counts must
    // be equal.
    zLabel.n = zEdge.n;
    // Advances only for counted edges, so the first of them gets 1 even if skipped edges come
    // before it: degenerate, normal, normal gives -1, 1, 2.
    int32_t iNext = 1;
    for (int i = 0; i < zEdge.n; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(zEdge.p[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 4, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(NAME, 5, "ax_GetCurveDegenFlag");
        if (iDegen == 1) {
            zLabel.p[i] = NOT_COUNTED;
            continue;
        }
        CkArray<AX_ELEMENT*> zLoop;
        if (ax_GetEdgeAllLoop(zEdge.p[i], &zLoop.n, &zLoop.p) != 0)
            return ax_Fail(NAME, 6, "ax_GetEdgeAllLoop");
        // An edge that no loop uses bounds no face here; a label of its own could never be merged
        // and would make the vertex look non-manifold.
        zLabel.p[i] = zLoop.n == 0 ? NOT_COUNTED : iNext++;
    }
    for (int i = 0; i < zEdge.n; ++i) {
        if (zLabel.p[i] == NOT_COUNTED)
            continue;
        CkArray<AX_ELEMENT*> zLoop;
        if (ax_GetEdgeAllLoop(zEdge.p[i], &zLoop.n, &zLoop.p) != 0)
            return ax_Fail(NAME, 7, "ax_GetEdgeAllLoop");
        for (int l = 0; l < zLoop.n; ++l) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetLoopFace(zLoop.p[l], &pzFace) != 0)
                return ax_Fail(NAME, 8, "ax_GetLoopFace");
            if (pzFace == nullptr)
                continue;
            CkArray<AX_ELEMENT*> zLoopEdge;
            if (ax_GetLoopAllEdge(zLoop.p[l], &zLoopEdge.n, &zLoopEdge.p) != 0)
                return ax_Fail(NAME, 9, "ax_GetLoopAllEdge");
            for (int j = 0; j < zEdge.n; ++j) {
                // Edges already in the same group are passed over, which also spares the search
                // through the loop's edges.
                if (j == i || zLabel.p[j] == NOT_COUNTED || zLabel.p[j] == zLabel.p[i])
                    continue;
                if (std::find(zLoopEdge.p, zLoopEdge.p + zLoopEdge.n, zEdge.p[j]) == zLoopEdge.p + zLoopEdge.n)
                    continue;
                // Keeping the smaller label means 1 survives each merge it takes part in, which
                // the final test relies on.
                const int32_t iKeep = std::min(zLabel.p[i], zLabel.p[j]);
                const int32_t iDrop = std::max(zLabel.p[i], zLabel.p[j]);
                // The whole group has to move, not just edge j. With labels 1, 2, 2, 1, joining
                // the third and fourth edges must also turn the second into 1, or one connected
                // fan would end up as two.
                for (int k = 0; k < zEdge.n; ++k)
                    if (zLabel.p[k] == iDrop)
                        zLabel.p[k] = iKeep;
            }
        }
    }
    // Four edges whose loops pair the first with the second and the third with the fourth go from
    // 1, 2, 3, 4 to 1, 1, 3, 3, and the 3 reports the vertex. If no edge was counted, all labels
    // are -1 and nothing is reported.
    const bool bSeveral = std::any_of(zLabel.p, zLabel.p + zLabel.n,
                                      [](int32_t iLabel) { return iLabel != NOT_COUNTED && iLabel != 1; });
    if (!bSeveral)
        return 0;
    if (ck_SetErrorVertexNonManifold(pzVertex, nullptr) != 0)
        return ax_Fail(NAME, 9, "ck_SetErrorVertexNonManifold");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckVertexNonManifoldInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_VERTEX, st_CheckVertexNonManifold, 0, 0, 100);
}
