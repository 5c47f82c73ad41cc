/*
 * Gathers the edges at a vertex whose curve flag satisfies a predicate. Both public functions call
 * one routine and differ in the predicate and in the name under which errors are reported. It
 * walks the vertex's edge uses, keeps matching edges in a set and hands that out as the caller's
 * array.
 */
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/st_ElementSet.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// These values are returned to callers and listed in the header, so renumbering them changes the
// interface.
enum : int {
    AX_SPEC_EDGE_NULL_OUTPUT = 1,
    AX_SPEC_EDGE_USES = 11,
    AX_SPEC_EDGE_OF_USE = 12,
    AX_SPEC_EDGE_FLAG = 13,
    AX_SPEC_EDGE_NO_MEMORY = 31,
};

// The edge's curve flag: 1 degenerate, 0 not, -1 unknown.
int st_EdgeDegenFlag(AX_ELEMENT* pzEdge, int* piFlag)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return 1;
    return ax_GetCurveDegenFlag(pzCurve, piFlag);
}

bool st_IsDegen(int iFlag) { return iFlag == 1; }
// Not the negation of st_IsDegen: a flag of -1 fails both, so the two lists together may lack
// edges of the vertex.
bool st_IsNonDegen(int iFlag) { return iFlag == 0; }

int st_CollectEdgesOfKindAroundVertex(AX_ELEMENT* pzVertex, bool (*pfPredicate)(int), const char* acName,
                                           int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    if (pnEdge == nullptr)
        return ax_Fail(acName, AX_SPEC_EDGE_NULL_OUTPUT, "NULL pointer");
    *pnEdge = 0;
    st_ElementArray zUses;
    if (ax_GetVertexAllVxe(pzVertex, zUses.Count(), zUses.Out()) != 0)
        return ax_Fail(acName, AX_SPEC_EDGE_USES, "ax_GetVertexAllVxe");
    st_ElementSet zEdges;
    for (int i = 0; i < zUses.Size(); ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(zUses[i], &pzEdge) != 0)
            return ax_Fail(acName, AX_SPEC_EDGE_OF_USE, "ax_GetVxeEdge");
        // A closed edge has two uses at its vertex and is met twice. The set holds accepted edges
        // only, so a rejected one is simply read and rejected again.
        if (pzEdge == nullptr || zEdges.Contains(pzEdge))
            continue;
        int iFlag = -1;
        if (st_EdgeDegenFlag(pzEdge, &iFlag) != 0)
            return ax_Fail(acName, AX_SPEC_EDGE_FLAG, "ax_GetCurveDegenFlag");
        if (pfPredicate(iFlag))
            zEdges.Add(pzEdge);
    }
    // The count is set after the hand-out succeeded, so a failure leaves it at 0.
    if (!zEdges.HandOut(pppzEdge))
        return ax_Fail(acName, AX_SPEC_EDGE_NO_MEMORY, "ax_calloc");
    *pnEdge = zEdges.Size();
    return 0;
}

} // namespace

int ax_CollectAllDegenEdgesAroundVertex(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    return st_CollectEdgesOfKindAroundVertex(pzVertex, st_IsDegen, "ax_CollectAllDegenEdgesAroundVertex", pnEdge,
                                                  pppzEdge);
}

int ax_CollectAllNonDegenEdgesAroundVertex(AX_ELEMENT* pzVertex, int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    return st_CollectEdgesOfKindAroundVertex(pzVertex, st_IsNonDegen, "ax_CollectAllNonDegenEdgesAroundVertex",
                                                  pnEdge, pppzEdge);
}
