/*
 * Prints the log block of a record about a vertex with many edges: a head line with the vertex id
 * and edge count, then a line for each edge id. The record gives only the vertex; the edges come
 * from walking its uses to their edges and on to the curves. Ids are gathered in a vector first,
 * because the head line needs the count before the first edge is printed.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include <vector>

int ck_WriteLogVertexManyEdges(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogVertexManyEdges";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzVertex = nullptr;
    // Code 11 is returned without an error entry made here, unlike the later steps, which go
    // through ax_Fail.
    if (ck_GetErrorInfoVertexManyEdges(pzAttr, &pzVertex) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzVertex, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    // The edges counted again from the present uses: every id is known
    // before a line is written.
    CkArray<AX_ELEMENT*> zVxe;
    if (ax_GetVertexAllVxe(pzVertex, &zVxe.n, &zVxe.p) != 0)
        return ax_Fail(NAME, 13, "ax_GetVertexAllVxe");
    std::vector<int32_t> viEdge;
    // One entry is made for each use, with no comparison of edges, so an edge reached through two
    // uses is counted and listed twice.
    for (int i = 0; i < zVxe.n; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(zVxe.p[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(NAME, 21, "ax_GetVxeEdge");
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 91, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(NAME, 92, "ax_GetCurveDegenFlag");
        // An edge on a curve flagged 1 gets neither a line nor a place in the count: five uses
        // with one such edge give Edge Num = 4.
        if (iDegen == 1)
            continue;
        int32_t iEdge = 0;
        if (ax_getidx(pzEdge, &iEdge) != 0)
            return ax_Fail(NAME, 22, "ax_getidx");
        viEdge.push_back(iEdge);
    }
    CkLogFormat zFormat;
    // The 0 drops the line end of a catalogue text, so the edge entries follow the head on the
    // same log line.
    st_GetLogLineFormat(7601, "   Vertex ID[%ld], Edge Num = %ld\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(viEdge.size()));
    for (size_t i = 0; i < viEdge.size(); ++i) {
        // Only the last edge asks to keep the line end, which closes the joined line: three edges
        // pass 0, 0, 1. The fallback text is copied whole, so with it each edge stands on its own
        // line.
        st_GetLogLineFormat(7602, "       Edge ID = %ld\n", &zFormat, i + 1 == viEdge.size() ? 1 : 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(viEdge[i]));
    }
    return 0;
}
