/*
 * Widens a set of given edges by the smooth chains that run alongside them, then stitches them all
 * in one call. At both vertices of a given edge, the other edges there are tried as starts: one
 * that leaves the vertex in the given edge's direction is followed through connectable edges until
 * the given edge's length is covered. All walks fill one id-ordered set, complete before the
 * stitch begins. A second entry hands out the chain of a single base and start edge as an array.
 */
#include "vuq_simplify/edge_face_removal/ax_StitchEdgesWithConnectingG1ContinuousEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_length.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/check/ax_chkpar.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/edge_sequence/ax_CheckEdgeConnectable.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// Vertex i is taken to lie at adRange[i]: an index found by comparing vertices is used to pick the
// parameter for the tangent.
struct StEdgeEnds {
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    NW_CURVE* pzCurve = nullptr;
    double adRange[2] = {0.0, 0.0};
};

// Vertices may come back null and callers test for that, but a missing curve is raised here, so
// pzCurve can be used unchecked.
StEdgeEnds st_ReadEdge(AX_ELEMENT* pzEdge)
{
    StEdgeEnds z;
    if (ax_GetEdgeVertices(pzEdge, &z.apzVertex[0], &z.apzVertex[1]) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    if (ax_GetEdgeGeometryPtr(pzEdge, &z.pzCurve) != 0 || z.pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    if (gm_GetCurveParamRange(z.pzCurve, &z.adRange[0], &z.adRange[1]) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    return z;
}

// First derivative at the start (iEnd 0) or end (1) of the range.
void st_Tangent(const double adTol[3], const StEdgeEnds& z, int iEnd, double adTangent[3])
{
    double adPoint[3];
    if (ax_gtptvc(adTol, 1, z.adRange[iEnd], z.pzCurve, adPoint, adTangent, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

// The length is preset to -1, so a value still negative after ax_clcvln counts as unknown and is
// integrated over the edge's own range instead.
double st_EdgeLength(const double adTol[3], AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    double dLength = -1.0;
    if (ax_clcvln(pzCurve, &dLength) != 0)
        AX_RAISE("ax_clcvln");
    if (dLength >= 0.0)
        return dLength;
    const StEdgeEnds z = st_ReadEdge(pzEdge);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwLenNbs(&zTol, z.adRange[0], z.adRange[1], z.pzCurve, &dLength) != 0)
        AX_RAISE("nwLenNbs");
    return dLength;
}

std::vector<AX_ELEMENT*> st_EdgesAroundVertex(AX_ELEMENT* pzVertex)
{
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &nEdge, zEdge.Out()) != 0)
        AX_RAISE("ax_CollectAllNonDegenEdgesAroundVertex");
    return std::vector<AX_ELEMENT*>(zEdge.Get(), zEdge.Get() + nEdge);
}

// The collection into a set of the caller's.
void st_CollectInto(const double adTol[3], AX_ELEMENT* pzBase, AX_ELEMENT* pzStart, st_ElementIdSet& zVisited)
{
    double dAngle = 0.0;
    if (ax_GetTolByIndex(3, &dAngle) != 0)
        AX_RAISE("ax_GetTolByIndex");
    const StEdgeEnds zB = st_ReadEdge(pzBase);
    const StEdgeEnds zF = st_ReadEdge(pzStart);
    int iB = -1;
    int iF = -1;
    // Null vertices are skipped, or two edges without vertices would seem to meet. Where the edges
    // share both vertices, the base edge's vertex 0 decides.
    for (int i = 0; i < 2 && iB < 0; ++i)
        for (int j = 0; j < 2; ++j)
            if (zB.apzVertex[i] != nullptr && zB.apzVertex[i] == zF.apzVertex[j]) {
                iB = i;
                iF = j;
                break;
            }
    if (iB < 0)
        return;
    double adTB[3];
    double adTF[3];
    st_Tangent(adTol, zB, iB, adTB);
    st_Tangent(adTol, zF, iF, adTF);
    // Tangents follow the parameter, pointing into the edge at end 0 and out of it at end 1. Edges
    // meeting at unlike ends need one turned: a base starting here with (1, 0, 0) and a start edge
    // ending here with (-1, 0, 0) both leave along (1, 0, 0).
    if (iB != iF)
        for (double& d : adTF)
            d = -d;
    int iParallel = 0;
    if (ax_chkpar(adTol, dAngle, adTB, adTF, &iParallel) != 0)
        AX_RAISE("ax_chkpar");
    // Parallel alone would also admit an edge that carries the base on beyond the vertex; its
    // product is negative, as in (1, 0, 0) with (-1, 0, 0), and only one running alongside the
    // base passes.
    if (iParallel != 1 || adTB[0] * adTF[0] + adTB[1] * adTF[1] + adTB[2] * adTF[2] < 0.0)
        return;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dBaseLength = 0.0;
    if (nwLenNbs(&zTol, zB.adRange[0], zB.adRange[1], zB.pzCurve, &dBaseLength) != 0)
        AX_RAISE("nwLenNbs");

    // A pending edge, the vertex at its far end where the walk goes on, and the chain length
    // before this edge.
    struct Entry {
        AX_ELEMENT* pzEdge;
        AX_ELEMENT* pzVertex;
        double dCovered;
    };
    std::vector<Entry> vStack{{pzStart, zF.apzVertex[1 - iF], 0.0}};
    zVisited.insert(pzStart);
    while (!vStack.empty()) {
        const Entry z = vStack.back();
        vStack.pop_back();
        const double dLength = st_EdgeLength(adTol, z.pzEdge);
        // The edge that passes the base length stays in the set but is not followed further. With
        // a base of 10 and edges of 4, the sums 4 and 8 go on and 12 stops, so three edges are
        // collected.
        if (dBaseLength < z.dCovered + dLength || z.pzVertex == nullptr)
            continue;
        for (AX_ELEMENT* pzNext : st_EdgesAroundVertex(z.pzVertex)) {
            if (zVisited.count(pzNext) != 0)
                continue;
            AX_ELEMENT* apzPair[2] = {z.pzEdge, pzNext};
            int iType = AX_CONNECT_NONE;
            const int iRc = ax_CheckEdgeConnectable(z.pzVertex, apzPair, 0, 0, 1, 0, 0, 0, &iType, nullptr, nullptr);
            // A refusal, or success with no connection type, just rules out this neighbour; other
            // nonzero codes are raised.
            if (iRc == AX_CONNECT_REFUSED || (iRc == 0 && iType == AX_CONNECT_NONE))
                continue;
            if (iRc != 0)
                AX_RAISE("ax_CheckEdgeConnectable");
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertices(pzNext, &apzEnd[0], &apzEnd[1]) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // The walk leaves by the vertex it did not enter through. Marking the edge as it is
            // pushed keeps a closed chain from circling forever.
            vStack.push_back({pzNext, apzEnd[0] == z.pzVertex ? apzEnd[1] : apzEnd[0], z.dCovered + dLength});
            zVisited.insert(pzNext);
        }
    }
}

} // namespace

// The array is allocated with ax_calloc and passes to the caller, in element-id order without
// duplicates. If the start edge does not run alongside the base, the result is 0 with a count of 0
// and a null array.
int st_CollectG1ContinuousEdgesAlongBaseEdgeFromSharedVertex(const double adTol[3], AX_ELEMENT* pzBaseEdge,
                                                             AX_ELEMENT* pzStartEdge, int* pnContinuousEdge,
                                                             AX_ELEMENT*** papzContinuousEdge)
{
    static const char* const acName = "st_CollectG1ContinuousEdgesAlongBaseEdgeFromSharedVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBaseEdge != 0);
        AX_CHECK(pzStartEdge != 0);
        AX_CHECK(pnContinuousEdge != 0);
        AX_CHECK(papzContinuousEdge != 0);
        AX_CHECK(pzBaseEdge != pzStartEdge);
        *pnContinuousEdge = 0;
        *papzContinuousEdge = nullptr;
        st_ElementIdSet zVisited;
        st_CollectInto(adTol, pzBaseEdge, pzStartEdge, zVisited);
        if (zVisited.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(zVisited.size(), sizeof(AX_ELEMENT*), &pv) != 0)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        int n = 0;
        for (AX_ELEMENT* pz : zVisited)
            apz[n++] = pz;
        *pnContinuousEdge = n;
        *papzContinuousEdge = apz;
        return 0;
    });
}

int ax_StitchEdgesWithConnectingG1ContinuousEdges(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "ax_StitchEdgesWithConnectingG1ContinuousEdges";
    // A null array is accepted with a count of 0; the set then stays empty and the call returns 0
    // without stitching.
    if (adTol == nullptr || nEdge < 0 || (nEdge > 0 && apzEdge == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        // In element-id order, so that the stitch does not depend on where
        // the edges happen to lie in memory.
        st_ElementIdSet zSet;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzEdge = apzEdge[i];
            AX_CHECK(pzEdge != 0);
            AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            for (AX_ELEMENT* pzVertex : apzVertex) {
                if (pzVertex == nullptr)
                    continue;
                for (AX_ELEMENT* pzOther : st_EdgesAroundVertex(pzVertex))
                    if (pzOther != pzEdge)
                        st_CollectInto(adTol, pzEdge, pzOther, zSet);
            }
            // The given edge goes in even if no neighbour qualified, and one given twice is held
            // once.
            zSet.insert(pzEdge);
        }
        if (zSet.size() < 2)
            return 0;
        std::vector<AX_ELEMENT*> vStitch(zSet.begin(), zSet.end());
        if (ax_StitchEdges2(static_cast<int>(vStitch.size()), vStitch.data(), 1, nullptr, nullptr) != 0)
            AX_RAISE("ax_StitchEdges2");
        return 0;
    });
}
