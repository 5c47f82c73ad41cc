// The chain of one pair of side faces: a shared side edge, or the traced
// intersection of the two faces followed from vertex to vertex.
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFaceIntersection.h"

#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vec3_internal.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_GetVertexAllUvcInFace.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

namespace {

// Sorted for set intersection only; no result follows the order.
std::vector<AX_ELEMENT*> st_Sorted(const st_CollectedElementArray& z)
{
    // The array is copied because the sort must not reorder the collected array itself. Elements
    // are ordered by address, the order std::set_intersection relies on later.
    std::vector<AX_ELEMENT*> v(z.begin(), z.end());
    std::sort(v.begin(), v.end());
    return v;
}

// Returns the edges that meet at the vertex in the address order that both st_HasCommonEdge
// overloads need for their second list. A failed query raises, so an empty result really means
// that no edge was found.
std::vector<AX_ELEMENT*> st_SortedEdgesAtVertex(AX_ELEMENT* pzVertex)
{
    st_CollectedElementArray zEdges;
    if (ax_GetVertexAllEdge(pzVertex, &zEdges.n, &zEdges.ap) != 0)
        AX_RAISE("ax_GetVertexAllEdge");
    return st_Sorted(zEdges);
}

// Both ranges must be in ascending address order, as std::set_intersection gives no usable answer
// on unsorted input. An empty range on either side yields false.
bool st_SortedIntersect(const std::vector<AX_ELEMENT*>& vA, int nEdge, AX_ELEMENT* const* apzSortedEdge)
{
    std::vector<AX_ELEMENT*> vCommon;
    std::set_intersection(vA.begin(), vA.end(), apzSortedEdge, apzSortedEdge + nEdge, std::back_inserter(vCommon));
    return !vCommon.empty();
}

// The stretch of one face's leaving edge next to the vertex: the whole
// directed edge, or the piece next to the vertex after a break at dParam.
vuq::KtpDirectedEdge st_PieceNextToVertex(double dModelTol, const vuq::KtpDirectedEdge& zEdge, bool bBreak,
                                          double dParam, bool* pbBroken)
{
    *pbBroken = false;
    // Without a break the caller gets its own directed edge back and *pbBroken stays false, so the
    // model is not touched.
    if (!bBreak)
        return zEdge;
    AX_ELEMENT* apzNewEdge[2] = {nullptr, nullptr};
    // The two signs of the return code mean different things here: a positive one raises, while a
    // negative one leaves the edge whole and returns it as it came, with *pbBroken still false.
    const int iRc = ax_Break1EdgeTo2_2(zEdge.GetEdge(), dParam, dModelTol, &apzNewEdge[0], &apzNewEdge[1]);
    if (iRc > 0)
        AX_RAISE("ax_Break1EdgeTo2");
    if (iRc < 0)
        return zEdge;
    if (!(apzNewEdge[0] != 0 && apzNewEdge[1] != 0))
        AX_RAISE("apzNewEdge[0] != 0 && apzNewEdge[1] != 0");
    *pbBroken = true;
    // The piece wanted is the one at the start of the directed edge. A forward edge starts at its
    // curve's start, so that is the first new edge; a reversed one starts at the curve's end, so
    // that is the second new edge, again taken with direction -1.
    return zEdge.IsReversed() ? vuq::KtpDirectedEdge(apzNewEdge[1], -1) : vuq::KtpDirectedEdge(apzNewEdge[0], 1);
}

} // namespace

st_Vec3 st_GetVertexCoord(AX_ELEMENT* pzVertex)
{
    st_Vec3 p{{0, 0, 0}};
    if (ax_GetVertexGeometry(pzVertex, p.data()) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    return p;
}

// Gives the direction in which the edge arrives at the vertex, pointing out of the edge. For a
// line from (0, 0, 0) to (2, 0, 0) the result points along -x at the start vertex and along +x at
// the end vertex. Callers that need the leaving direction must negate it.
st_Vec3 st_CalcEdgeDirectionAtVertex(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex)
{
    return KxuLogRethrow("st_CalcEdgeDirectionAtVertex", __FILE__, __LINE__, [&] {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        double S[3], E[3], dS[3], dE[3];
        if (gm_GetNbcTerminals(adTol, st_CurveOf(pzEdge), 1, S, E, dS, dE) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // The start tangent points into the edge, so it is negated to become an arrival direction;
        // the end tangent below already points outwards and is used as it is.
        if (pzVertex == pzStart)
            return st_Vec3{{-dS[0], -dS[1], -dS[2]}};
        if (pzVertex == pzEnd)
            return st_Vec3{{dE[0], dE[1], dE[2]}};
        // A vertex is matched by identity, not by position, so one that merely coincides with an
        // end of the edge raises.
        AX_RAISE("Invalid vertex given.");
    });
}

// Lists the edges of the face that leave the vertex without running against adDir. Each result is
// directed so that it starts at pzVertex, which st_CalcDuplicatedSideEdgeBetween2Faces relies on
// when it looks for the far end of a piece.
std::vector<vuq::KtpDirectedEdge> st_CollectFaceEdgeFromVertexToDir(const double adTol[3], AX_ELEMENT* pzFace,
                                                                    AX_ELEMENT* pzVertex, const double adDir[3])
{
    return KxuLogRethrow("st_CollectFaceEdgeFromVertexToDir", __FILE__, __LINE__, [&] {
        st_CollectedElementArray zUvcs;
        if (ax_GetVertexAllUvcInFace(pzVertex, pzFace, 1, &zUvcs.n, &zUvcs.ap) != 0)
            AX_RAISE("ax_GetVertexAllUvcInFace");
        std::vector<vuq::KtpDirectedEdge> vOut;
        for (int i = 0; i < zUvcs.n; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zUvcs.ap[i], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            if (ax_GetEdgeStartVertex(pzEdge, &apzEnd[0]) != 0 || ax_GetEdgeEndVertex(pzEdge, &apzEnd[1]) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // Both ends are tested, since the vertex may be the start or the end of the edge, and
            // which one it is decides the direction stored below.
            for (int iEnd = 0; iEnd < 2; ++iEnd) {
                if (apzEnd[iEnd] != pzVertex)
                    continue;
                const st_Vec3 zArrive = st_CalcEdgeDirectionAtVertex(adTol, pzEdge, pzVertex);
                const double adLeave[3] = {-zArrive[0], -zArrive[1], -zArrive[2]};
                // Only edges that clearly point backwards are dropped. With adDir (0, 0, 1), an
                // edge leaving along (1, 0, 0) has the product 0 and is kept, while one leaving
                // along (0, 0, -1) has -1 and is skipped.
                if (hx::Dot(adLeave, adDir) < -adTol[1])
                    continue;
                const vuq::KtpDirectedEdge zEdge(pzEdge, iEnd == 0 ? 1 : -1);
                // The loop runs over UV curves, so an edge that the face uses twice at this vertex
                // turns up twice; the search keeps one entry for each edge and direction.
                if (std::find(vOut.begin(), vOut.end(), zEdge) == vOut.end())
                    vOut.push_back(zEdge);
            }
        }
        return vOut;
    });
}

// Looks for a side edge of each face that leaves the vertex and overlaps one of the other face,
// and makes one new edge over the shared stretch. Returns 0 with the directed edge and the face on
// which the chain may go on, or -1 when no pair overlaps. Unlike
// st_CalcIntersectionBetweenSideFace it traces no intersection, and it may break an existing edge.
int st_CalcDuplicatedSideEdgeBetween2Faces(const double adTol[3], double dModelTol, AX_ELEMENT* const apzFace[2],
                                           AX_ELEMENT* pzVertex, const double adDir[3],
                                           vuq::KelBrepFactory* pzBrepFactory, vuq::KtpDirectedEdge* pzResultEdge,
                                           AX_ELEMENT* apzNextFace[2])
{
    return KXU_GUARD_RC("st_CalcDuplicatedSideEdgeBetween2Faces", 99, [&] {
        AX_CHECK(pzResultEdge != 0);
        AX_CHECK(apzNextFace != 0);
        apzNextFace[0] = apzNextFace[1] = nullptr;
        vuq::KelBrepFactory zLocalFactory;
        // The factory is optional: a null one is replaced by a local factory that lives for this
        // call.
        vuq::KelBrepFactory* pzFactory = pzBrepFactory != nullptr ? pzBrepFactory : &zLocalFactory;
        const std::vector<vuq::KtpDirectedEdge> avEdge[2] = {
            st_CollectFaceEdgeFromVertexToDir(adTol, apzFace[0], pzVertex, adDir),
            st_CollectFaceEdgeFromVertexToDir(adTol, apzFace[1], pzVertex, adDir)};

        // The first pair of which one lies on the other: the longer one is
        // broken where the shorter one ends.
        vuq::KtpDirectedEdge azEdge[2] = {vuq::KtpDirectedEdge(nullptr, 1), vuq::KtpDirectedEdge(nullptr, 1)};
        // At most one of the two flags gets set, because the search stops at the first overlapping
        // pair and picks one side of it.
        bool abBreak[2] = {false, false};
        double adBreak[2] = {0.0, 0.0};
        bool bFound = false;
        for (size_t a = 0; a < avEdge[0].size() && !bFound; ++a) {
            for (size_t b = 0; b < avEdge[1].size() && !bFound; ++b) {
                const vuq::KtpDirectedEdge& zA = avEdge[0][a];
                const vuq::KtpDirectedEdge& zB = avEdge[1][b];
                NW_CURVE* pzA = st_CurveOf(zA.GetEdge());
                NW_CURVE* pzB = st_CurveOf(zB.GetEdge());
                int bOn = 0;
                double d0 = 0.0, d1 = 0.0;
                // The first test asks whether edge A lies on edge B, and only if it does not is
                // the opposite asked. For edges of length 2 and 5 leaving the vertex along one
                // line, A with length 2 lies on B, so B is the one to break.
                if (gm_CheckOnNbs2(adTol, dModelTol, pzA, pzB, &bOn, &d0, &d1) != 0)
                    AX_RAISE("gm_CheckOnNbs2");
                if (bOn != 0) {
                    abBreak[1] = true;
                    // The break belongs at the far end of A as seen from the vertex. A forward
                    // edge ends where its curve ends, which gives d1; a reversed one ends at its
                    // curve's start, which gives d0.
                    adBreak[1] = zA.IsReversed() ? d0 : d1;
                } else {
                    if (gm_CheckOnNbs2(adTol, dModelTol, pzB, pzA, &bOn, &d0, &d1) != 0)
                        AX_RAISE("gm_CheckOnNbs2");
                    if (bOn == 0)
                        continue;
                    abBreak[0] = true;
                    adBreak[0] = zB.IsReversed() ? d0 : d1;
                }
                azEdge[0] = zA;
                azEdge[1] = zB;
                bFound = true;
            }
        }
        // Up to here the edges have only been queried, so returning -1 leaves both faces as they
        // were.
        if (!bFound)
            return -1;

        vuq::KtpDirectedEdge azPiece[2] = {azEdge[0], azEdge[1]};
        // Stays -1 if the break call left the edge whole, so the value tells a real break from a
        // mere attempt.
        int iBroken = -1;
        for (int i = 0; i < 2; ++i) {
            bool bBroken = false;
            azPiece[i] = st_PieceNextToVertex(dModelTol, azEdge[i], abBreak[i], adBreak[i], &bBroken);
            if (bBroken)
                iBroken = i;
        }
        for (const vuq::KtpDirectedEdge& z : azPiece)
            if (!z.IsValid())
                return -1;
        // When no edge was broken, side 1 takes the role of the broken side. The index must be 0
        // or 1 from here on, as 1 - iBroken picks the other side.
        if (iBroken < 0)
            iBroken = 1;
        // The broken side's face is passed on as the next face, since its edge continues beyond
        // the shared stretch. The entry of the other side keeps the null set at the top.
        apzNextFace[iBroken] = apzFace[iBroken];

        // The new edge runs over the piece of the side not broken, which
        // lies on the broken side's edge; the broken piece's end joins it.
        const vuq::KtpDirectedEdge& zOther = azPiece[1 - iBroken];
        AX_ELEMENT* pzEnd = zOther.GetEndVertex();
        AX_ELEMENT* pzBrokenEnd = azPiece[iBroken].GetEndVertex();
        // The two pieces end at the same place but may have separate vertices there; merging them
        // ties the rest of the broken edge to the end of the new one. Nothing is merged when they
        // already share the vertex.
        if (pzBrokenEnd != pzEnd && ax_mrgvtx(pzEnd, &pzBrokenEnd) != 0)
            AX_RAISE("ax_mrgvtx");
        // CreateEdge takes its vertices in the order of the curve. A reversed piece has a curve
        // that runs from pzEnd to pzVertex, so the two are swapped, and the result's direction
        // then makes the edge leave pzVertex again.
        AX_ELEMENT* pzNew = zOther.IsReversed()
                                ? pzFactory->CreateEdge(st_CurveOf(zOther.GetEdge()), pzEnd, pzVertex, nullptr)
                                : pzFactory->CreateEdge(st_CurveOf(zOther.GetEdge()), pzVertex, pzEnd, nullptr);
        AX_CHECK(pzNew != 0);
        *pzResultEdge = vuq::KtpDirectedEdge(pzNew, zOther.m_iDirection);
        return 0;
    });
}

// Finds the side faces that lie across an edge of pzFace at this vertex. *pbFound is set as soon
// as one edge at the vertex belongs to pzFace, even if no side face lies across it, so an empty
// list can be told from a vertex that is off the border. A neighbour sharing two such edges is
// listed twice, and the order follows the edge query.
std::vector<AX_ELEMENT*> st_CollectFaceAroundVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace,
                                                    const std::set<AX_ELEMENT*>& zSideFaces, bool* pbFound)
{
    return KxuLogRethrow("st_CollectFaceAroundVertex", __FILE__, __LINE__, [&] {
        if (pbFound != nullptr)
            *pbFound = false;
        st_CollectedElementArray zEdges;
        if (ax_GetVertexAllEdge(pzVertex, &zEdges.n, &zEdges.ap) != 0)
            AX_RAISE("ax_GetVertexAllEdge");
        std::vector<AX_ELEMENT*> vOut;
        for (int i = 0; i < zEdges.n; ++i) {
            st_CollectedElementArray zUvcs;
            if (ax_GetEdgeAllUvc(zEdges.ap[i], &zUvcs.n, &zUvcs.ap) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            std::vector<AX_ELEMENT*> vFace;
            bool bOnFace = false;
            for (int j = 0; j < zUvcs.n; ++j) {
                AX_ELEMENT* pzUvcFace = nullptr;
                if (ax_GetUvcFace(zUvcs.ap[j], &pzUvcFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                // All faces of the edge are gathered before any is judged, because pzFace may come
                // after its neighbour in the UV curve list.
                vFace.push_back(pzUvcFace);
                bOnFace = bOnFace || pzUvcFace == pzFace;
            }
            if (!bOnFace)
                continue;
            if (pbFound != nullptr)
                *pbFound = true;
            for (AX_ELEMENT* pz : vFace)
                if (pz != pzFace && zSideFaces.count(pz) != 0)
                    vOut.push_back(pz);
        }
        return vOut;
    });
}

// Has three answers that st_ExtractConnectedEdge tells apart: pzFace itself when the vertex is on
// none of its edges, null when it is on the border with no side face across, and otherwise the
// first neighbour found.
AX_ELEMENT* st_FindVertexNextFace(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, const std::set<AX_ELEMENT*>& zSideFaces)
{
    bool bFound = false;
    const std::vector<AX_ELEMENT*> v = st_CollectFaceAroundVertex(pzVertex, pzFace, zSideFaces, &bFound);
    if (!bFound)
        return pzFace;
    return v.empty() ? nullptr : v.front();
}

// Handles a vertex that lies on the borders of both faces. If face 1 has a neighbour N there and
// face 2 has none, the result is N and pzFace2; if neither has one, both results are null.
void st_FindNextFacesFromMultipleCandidates(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                                            const std::set<AX_ELEMENT*>& zSideFaces, AX_ELEMENT* apzNextFace[2])
{
    AX_ELEMENT* apzFace[2] = {pzFace1, pzFace2};
    AX_ELEMENT* apzCandidate[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        std::vector<AX_ELEMENT*> v = st_CollectFaceAroundVertex(pzVertex, apzFace[i], zSideFaces, nullptr);
        // The face itself goes last, so it is chosen only when there is no neighbour, and front()
        // always has an element to return.
        v.push_back(apzFace[i]);
        apzCandidate[i] = v.front();
    }
    const bool bSame = apzCandidate[0] == pzFace1 && apzCandidate[1] == pzFace2;
    apzNextFace[0] = bSame ? nullptr : apzCandidate[0];
    apzNextFace[1] = bSame ? nullptr : apzCandidate[1];
}

// Tells whether the group holds one of the given edges, which must be sorted by address. A null
// group counts as holding none, so a chain without far-end edges is never ended by this test.
bool st_HasCommonEdge(int nEdge, AX_ELEMENT* const* apzSortedEdge, const KtpTempEdgeGroup::Ptr& pzGroup)
{
    if (pzGroup.IsNull())
        return false;
    _AX_EDGE** apzMember = nullptr;
    int nMember = 0;
    pzGroup->GetAllElement(&nMember, &apzMember);
    // The members are copied out before FreeArray releases the array, and the copy is sorted
    // because the comparison needs both lists in the same order.
    std::vector<AX_ELEMENT*> v(reinterpret_cast<AX_ELEMENT**>(apzMember),
                               reinterpret_cast<AX_ELEMENT**>(apzMember) + nMember);
    KtpTempEdgeGroup::FreeArray(&apzMember);
    std::sort(v.begin(), v.end());
    return st_SortedIntersect(v, nEdge, apzSortedEdge);
}

// Same test against the edges of a face. With the edges around a vertex as input it tells whether
// that vertex lies on the border of the face.
bool st_HasCommonEdge(int nEdge, AX_ELEMENT* const* apzSortedEdge, AX_ELEMENT* pzFace)
{
    st_CollectedElementArray zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, &zEdges.n, &zEdges.ap) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    return st_SortedIntersect(st_Sorted(zEdges), nEdge, apzSortedEdge);
}

vuq::KtpEdgeSequence st_ExtractConnectedEdge(const double adTol[3], double dModelTol, AX_ELEMENT* pzFace1,
                                             AX_ELEMENT* pzFace2, AX_ELEMENT* pzStartVertex, int nEdge,
                                             AX_ELEMENT* const* apzEdge, const std::set<AX_ELEMENT*>& zSideFaces,
                                             const KtpTempEdgeGroup::Ptr& pzFarEndEdgeGroup,
                                             AX_ELEMENT** ppzNextFace1, AX_ELEMENT** ppzNextFace2,
                                             AX_ELEMENT** ppzNextVertex, st_Vec3* pzNextDirection)
{
    // Walks from the start vertex over the unordered edges of one trace and lines them up into a
    // sequence. The walk ends at the far-end edges or where the border of a face is reached and a
    // next face, or none, takes over. An empty sequence means failure, and none of the four
    // outputs is written in that case.
    return KxuLogRethrow("st_ExtractConnectedEdge", __FILE__, __LINE__, [&] {
        vuq::KtpEdgeSequence zIntEdge;
        AX_ELEMENT* pzCurrent = pzStartVertex;
        AX_ELEMENT* pzLast = nullptr;
        std::set<AX_ELEMENT*> zTaken;
        AX_ELEMENT* apzNext[2] = {pzFace1, pzFace2};
        // Each pass takes an edge; a walk that keeps going round the same
        // edges stops once it has had as many passes as there are edges.
        bool bEnded = false;
        for (int iPass = 0; !bEnded; ++iPass) {
            // With 3 edges the limit is 6: passes 0 to 6 may run, and pass 7 gives up with an
            // empty sequence.
            if (iPass > 2 * nEdge) {
                ax_ErrorClearHere("st_ExtractConnectedEdge", 0, "intersection edges run in a circle.");
                return vuq::KtpEdgeSequence();
            }
            const st_Vec3 P = st_GetVertexCoord(pzCurrent);
            vuq::KtpDirectedEdge zChosen(nullptr, 1);
            // The first edge in array order that touches the current vertex is taken. Each edge is
            // tried by vertex identity first and then by distance below dModelTol, since traced
            // edges may carry their own vertices at the same place.
            for (int i = 0; i < nEdge && zChosen.GetEdge() == nullptr; ++i) {
                // The edge just walked also touches the current vertex; without this skip the walk
                // would turn straight back over it.
                if (apzEdge[i] == pzLast)
                    continue;
                AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
                if (ax_GetEdgeStartVertex(apzEdge[i], &pzS) != 0 || ax_GetEdgeEndVertex(apzEdge[i], &pzE) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                if (pzS == pzCurrent)
                    zChosen = vuq::KtpDirectedEdge(apzEdge[i], 1);
                else if (pzE == pzCurrent)
                    zChosen = vuq::KtpDirectedEdge(apzEdge[i], -1);
                else if (pzS != nullptr && hx::Dist(st_GetVertexCoord(pzS).data(), P.data()) < dModelTol)
                    zChosen = vuq::KtpDirectedEdge(apzEdge[i], 1);
                else if (pzE != nullptr && hx::Dist(st_GetVertexCoord(pzE).data(), P.data()) < dModelTol)
                    zChosen = vuq::KtpDirectedEdge(apzEdge[i], -1);
            }
            // A walk that gets stuck drops the edges gathered so far, because a partial chain
            // would not reach a border.
            if (zChosen.GetEdge() == nullptr) {
                ax_ErrorClearHere("st_ExtractConnectedEdge", 0, "failed to complete adding trimming edges.");
                return vuq::KtpEdgeSequence();
            }
            zIntEdge.AddEdge(zChosen);
            pzLast = zChosen.GetEdge();
            zTaken.insert(pzLast);
            pzCurrent = zChosen.GetEndVertex();

            const std::vector<AX_ELEMENT*> vAround = st_SortedEdgesAtVertex(pzCurrent);
            const int nAround = static_cast<int>(vAround.size());
            // This test must come before those for the two faces, as a vertex at the far end may
            // also lie on their borders and would then be treated as a crossing into a neighbour.
            // Both next faces become null, which tells the caller that the chain is complete.
            if (st_HasCommonEdge(nAround, vAround.data(), pzFarEndEdgeGroup)) {
                apzNext[0] = apzNext[1] = nullptr;
                break;
            }
            const bool bOn1 = st_HasCommonEdge(nAround, vAround.data(), pzFace1);
            const bool bOn2 = st_HasCommonEdge(nAround, vAround.data(), pzFace2);
            if (!bOn1 && !bOn2) {
                // A vertex inside both faces is fine while there are edges left to take. Once all
                // of them have been walked, the chain stops in mid-face and counts as failed.
                // zTaken is a set, so an edge walked twice counts once.
                if (static_cast<int>(zTaken.size()) >= nEdge) {
                    ax_ErrorClearHere("st_ExtractConnectedEdge", 0, "intersection edges are terminated in faces.");
                    return vuq::KtpEdgeSequence();
                }
            } else if (bOn1 != bOn2) {
                // Only one border is reached, so only that side moves on and the other face stays.
                // A null neighbour differs from pzFace too and therefore also ends the walk.
                const int iSide = bOn2 ? 1 : 0;
                AX_ELEMENT* pzFace = iSide == 1 ? pzFace2 : pzFace1;
                AX_ELEMENT* pzNext = st_FindVertexNextFace(pzCurrent, pzFace, zSideFaces);
                if (pzNext != pzFace) {
                    apzNext[iSide] = pzNext;
                    bEnded = true;
                }
            } else {
                AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
                st_FindNextFacesFromMultipleCandidates(pzCurrent, pzFace1, pzFace2, zSideFaces, apzPair);
                // Two nulls differ from the two faces as well, so a vertex where neither face has
                // a neighbour ends the walk here.
                if (apzPair[0] != pzFace1 || apzPair[1] != pzFace2) {
                    apzNext[0] = apzPair[0];
                    apzNext[1] = apzPair[1];
                    bEnded = true;
                }
            }
        }
        // The outputs are filled only after this check. The direction passed on is the one in
        // which the last edge arrives, so the next trace can continue straight ahead from the end
        // vertex.
        if (!(0 < zIntEdge.CountEdge()))
            AX_RAISE("0 < zIntEdge.CountEdge()");
        *ppzNextFace1 = apzNext[0];
        *ppzNextFace2 = apzNext[1];
        *ppzNextVertex = pzCurrent;
        *pzNextDirection = st_CalcEdgeDirectionAtVertex(adTol, pzLast, pzCurrent);
        return zIntEdge;
    });
}

// Traces the intersection of the two faces from the vertex and stores the chain together with the
// faces it leads to. False means that the first trace found nothing, and both outputs are then
// untouched. True does not promise a non-empty chain, because a failed walk still reports what it
// has.
bool st_CalcIntersectionBetweenSideFace(const double adTol[3], double dModelTol, AX_ELEMENT* pzVertex,
                                        const double adDir[3], AX_ELEMENT* const apzFace[2],
                                        const st_SideFaceContext& zContext,
                                        const KtpTempEdgeGroup::Ptr& pzFarEndEdgeGroup, st_IntResult* pzResult,
                                        st_IntSeed* pzNextSeed)
{
    return KxuLogRethrow("st_CalcIntersectionBetweenSideFace", __FILE__, __LINE__, [&] {
        if (zContext.pzSideFaceGroup.IsNull())
            AX_RAISE("!pzSideFaceGroup.IsNull()");
        // The group is copied into a set once, as the neighbour search looks up a face for every
        // edge use at a vertex.
        std::set<AX_ELEMENT*> zSideFaces;
        {
            _AX_FACE** apzFace = nullptr;
            int nFace = 0;
            zContext.pzSideFaceGroup->GetAllElement(&nFace, &apzFace);
            for (int i = 0; i < nFace; ++i)
                zSideFaces.insert(reinterpret_cast<AX_ELEMENT*>(apzFace[i]));
            KtpTempFaceGroup::FreeArray(&apzFace);
        }
        vuq::KtpEdgeSequence zAll;
        AX_ELEMENT* pzCurrent = pzVertex;
        st_Vec3 zDir{{adDir[0], adDir[1], adDir[2]}};
        AX_ELEMENT* apzNext[2] = {apzFace[0], apzFace[1]};
        // A chain staying on the two faces goes on from its end; it must
        // move on each time, which bounds the passes.
        const int c_nMaxPass = 100;
        for (int iPass = 0; iPass < c_nMaxPass; ++iPass) {
            const st_Vec3 P = st_GetVertexCoord(pzCurrent);
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            // The trace is tried along the direction first and against it only if that gave no
            // edge: for (0, 0, 1) the second try uses (0, 0, -1).
            for (int iTry = 0; iTry < 2 && nEdge == 0; ++iTry) {
                const double s = iTry == 0 ? 1.0 : -1.0;
                const double adTry[3] = {s * zDir[0], s * zDir[1], s * zDir[2]};
                nEdge = 0;
                const int iRc = ax_FaceFaceIntersectOneDir(adTol, dModelTol, apzFace[0], apzFace[1], P.data(),
                                                           adTry, nullptr, 1, &nEdge, nullptr, &apzEdge);
                if (iRc > 0)
                    AX_RAISE("ax_FaceFaceIntersectOneDir");
                // A negative code or a missing array means no intersection. The count is reset so
                // that the loop and the test below do not trust a number without edges behind it.
                if (iRc < 0 || apzEdge == nullptr)
                    nEdge = 0;
            }
            if (nEdge == 0) {
                if (iPass == 0)
                    return false;
                break;
            }
            // Releases the edge array on each way out of the pass, including a break or an
            // exception. It holds the address of apzEdge and must therefore not outlive it.
            struct Free {
                AX_ELEMENT*** ppp;
                ~Free()
                {
                    void* pv = *ppp;
                    ax_free(&pv);
                }
            } zFree{&apzEdge};
            AX_ELEMENT* pzNextVertex = nullptr;
            st_Vec3 zNextDir{{0, 0, 0}};
            const vuq::KtpEdgeSequence zPart =
                st_ExtractConnectedEdge(adTol, dModelTol, apzFace[0], apzFace[1], pzCurrent, nEdge, apzEdge,
                                        zSideFaces, pzFarEndEdgeGroup, &apzNext[0], &apzNext[1], &pzNextVertex,
                                        &zNextDir);
            // The failed walk has left the next faces as they were, so they are cleared here to
            // keep the chain from being continued from this point.
            if (zPart.CountEdge() == 0) {
                ax_ErrorClearHere("st_CalcIntersectionBetweenSideFace", 0, "Failed to find IntEdge");
                apzNext[0] = apzNext[1] = nullptr;
                break;
            }
            zAll.PushBackEdges(zPart);
            pzCurrent = pzNextVertex;
            zDir = zNextDir;
            // A null counts as a change as well, so reaching the far end also stops the loop.
            if (apzNext[0] != apzFace[0] || apzNext[1] != apzFace[1])
                break;
        }
        if (pzResult != nullptr) {
            pzResult->zEdgeSequence = zAll;
            pzResult->apzFace[0] = apzFace[0];
            pzResult->apzFace[1] = apzFace[1];
            pzResult->apzNextFace[0] = apzNext[0];
            pzResult->apzNextFace[1] = apzNext[1];
        }
        // Both outputs are optional. The seed holds what a follow-up chain needs: the end vertex,
        // the direction of arrival and the two faces to intersect next, either of which may be
        // null.
        if (pzNextSeed != nullptr) {
            pzNextSeed->pzVertex = pzCurrent;
            pzNextSeed->adDirection = zDir;
            pzNextSeed->apzFace[0] = apzNext[0];
            pzNextSeed->apzFace[1] = apzNext[1];
        }
        return true;
    });
}
