/*
 * Finds the faces, edges, uv-curves and vertices at either end of an SEdge, and from them the
 * SVertices it runs into and the SEdge or SVertex behind a boundary uv-curve. st_Fillet and
 * st_Sharp read an SEdge on construction, and callers then choose an end with eEnd, where 1 is the
 * first end and another value the last. The neighbour searches build on the terminal functions,
 * and st_SearchSEdgeNeighborSVertex tries them from faces to edges to vertices. Functions that
 * return a result code run their body as a lambda under AX_SBREP_GUARD. Nothing is cached here
 * between calls.
 */
#include "vuq_sbrep/st_ShellSbrepTerminal.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SbrepVerify.h"
#include "vuq_sbrep/st_ShellSbrepChecks.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using st_Elements = std::vector<AX_ELEMENT*>;

// Copies the entries, so the result does not depend on the block's lifetime. A count of zero or
// less gives an empty vector without asking the block for its pointer.
std::vector<AX_ELEMENT*> st_Take(const st_SbrepBlock<AX_ELEMENT*>& z)
{
    return z.Size() > 0 ? st_Elements(z.Get(), z.Get() + z.Size()) : st_Elements();
}

// Drops null and repeats and keeps first-seen order, so the lists built with it follow the order
// in which the model was walked.
void st_AddUnique(st_Elements* pv, AX_ELEMENT* pz)
{
    if (pz != nullptr && std::find(pv->begin(), pv->end(), pz) == pv->end())
        pv->push_back(pz);
}

// The count, and the array when there is something to hand out and a place
// for it.
template <class T>
void st_HandOut(const std::vector<T>& v, int* pn, T** pap)
{
    *pn = static_cast<int>(v.size());
    // An empty result leaves *pap as it was, so a caller may read the array only when the count is
    // above zero. st_SearchSEdgeNeighborSVertex relies on this when it passes the same pointers to
    // one search after another.
    if (pap != nullptr && !v.empty()) {
        // The block holds a copy until Detach gives it to the caller, so the vector can go away
        // afterwards.
        st_SbrepBlock<T> z;
        z.Assign(v);
        *pap = z.Detach();
    }
}

// Callers pass faces, edges and vertices alike. An empty vector means that no SVertex uses the
// element, which is what the membership test at the end reads from it.
st_Elements st_SVerticesOf(AX_ELEMENT* pzElement)
{
    st_SbrepBlock<AX_ELEMENT*> z;
    AX_SBREP_CALL("ax_GetElementAllSVertex", ax_GetElementAllSVertex(pzElement, z.Count(), z.Out()));
    return st_Take(z);
}

// Asked about an edge to find a sharp SEdge and about a face to find a fillet;
// st_GetBoundaryUvcRelatedSEdge does both in turn.
st_Elements st_SEdgesOf(AX_ELEMENT* pzElement)
{
    st_SbrepBlock<AX_ELEMENT*> z;
    AX_SBREP_CALL("ax_GetElementAllSEdge", ax_GetElementAllSEdge(pzElement, z.Count(), z.Out()));
    return st_Take(z);
}

AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
    return pzEdge;
}

// Goes one step round the uv-curves that share an edge. With two uses this is the curve on the
// other side. Null or the curve itself means there is no other side, so the boundary functions
// below test for both.
AX_ELEMENT* st_PartnerOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzNext = nullptr;
    AX_SBREP_CALL("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzNext));
    return pzNext;
}

AX_ELEMENT* st_FaceOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzUvc, &pzFace));
    return pzFace;
}

// A fillet SEdge's faces with their senses and its four trim-curve lists.
struct st_Fillet {
    // Faces in order along the SEdge: the front one lies at end 1, the back one at the other end.
    // Entry i of veFaceDir is the sense of entry i here.
    st_Elements vpzFace;
    std::vector<int> veFaceDir;
    // Indexed by the AX_SEDGE_SIDE_TRIM constants for the two long sides and by the
    // AX_SEDGE_TERM_TRIM constants for the curves across the two ends.
    st_Elements avpzTrim[AX_SEDGE_TRIM_LISTS];

    explicit st_Fillet(AX_ELEMENT* pzSEdge)
    {
        st_VerifySEdgeGeometryType(pzSEdge, AX_SEDGE_TYPE_FILLET);
        st_SbrepBlock<AX_ELEMENT*> zFace;
        st_SbrepBlock<int> zDir;
        st_SbrepBlock<AX_ELEMENT*> az[AX_SEDGE_TRIM_LISTS];
        AX_SBREP_CALL("ax_GetSEdgeAllFaceWithTrimmingUvc",
                      ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, zFace.Count(), zFace.Out(), zDir.Out(),
                                                        az[0].Count(), az[0].Out(), az[1].Count(), az[1].Out(),
                                                        az[2].Count(), az[2].Out(), az[3].Count(), az[3].Out()));
        vpzFace = st_Take(zFace);
        // Without a sense array a face counts as running along, so veFaceDir has the same length
        // as vpzFace and both can be read with one index.
        for (int i = 0; i < zFace.Size(); ++i)
            veFaceDir.push_back(zDir.Get() != nullptr ? zDir[i] : AX_SBREP_DIR_ALONG);
        for (int k = 0; k < AX_SEDGE_TRIM_LISTS; ++k)
            avpzTrim[k] = st_Take(az[k]);
    }
    // Returns a reference into this object, so the st_Fillet has to outlive its use. There is no
    // range check: 1 selects AX_SEDGE_TERM_TRIM_0 and any other value AX_SEDGE_TERM_TRIM_1.
    const st_Elements& Terminal(int eEnd) const
    {
        return avpzTrim[eEnd == 1 ? AX_SEDGE_TERM_TRIM_0 : AX_SEDGE_TERM_TRIM_1];
    }
};

// A sharp SEdge's chain: edges with their senses.
struct st_Sharp {
    // Edges in chain order, so the front edge lies at end 1 and the back edge at the other end.
    st_Elements vpzEdge;
    std::vector<int> veDir;

    explicit st_Sharp(AX_ELEMENT* pzSEdge)
    {
        st_VerifySEdgeGeometryType(pzSEdge, AX_SEDGE_TYPE_SHARP);
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        st_SbrepBlock<int> zDir;
        AX_SBREP_CALL("ax_GetSEdgeAllEdge",
                      ax_GetSEdgeAllEdge(pzSEdge, zEdge.Count(), zEdge.Out(), zDir.Out(), nullptr, nullptr));
        vpzEdge = st_Take(zEdge);
        // As for the fillet faces, a missing sense array means along, which keeps veDir as long as
        // vpzEdge.
        for (int i = 0; i < zEdge.Size(); ++i)
            veDir.push_back(zDir.Get() != nullptr ? zDir[i] : AX_SBREP_DIR_ALONG);
    }
};

// An empty list is fine: st_GetUvcArrayEdgeArray returns on a count of zero before it looks at the
// pointer, which data() may give as null.
st_Elements st_EdgesOfUvcs(const st_Elements& vpzUvc)
{
    st_SbrepBlock<AX_ELEMENT*> z;
    AX_SBREP_CALL("st_GetUvcArrayEdgeArray",
                  st_GetUvcArrayEdgeArray(static_cast<int>(vpzUvc.size()), vpzUvc.data(), z.Count(), z.Out()));
    return st_Take(z);
}

st_Elements st_FilletTerminalVertices(AX_ELEMENT* pzSEdge, int eEnd)
{
    st_SbrepBlock<AX_ELEMENT*> z;
    AX_SBREP_CALL("st_GetFilletSEdgeTerminalVertices",
                  st_GetFilletSEdgeTerminalVertices(pzSEdge, eEnd, z.Count(), z.Out()));
    return st_Take(z);
}

// Either output may be null when a caller wants only the edge or only the vertex; the called
// function writes only through pointers it was given.
void st_SharpTerminal(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzVertex)
{
    AX_SBREP_CALL("st_GetSharpSEdgeTerminalElement",
                  st_GetSharpSEdgeTerminalElement(pzSEdge, eEnd, ppzEdge, ppzVertex, nullptr));
}

// The vertices of one SEdge end, for the contact test.
st_Elements st_EndVertices(AX_ELEMENT* pzSEdge, int eEnd)
{
    int eType = AX_SEDGE_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
    // A sharp SEdge ends in one vertex while a fillet can end in several, so both are returned as
    // lists that can be compared in the same way.
    if (eType == AX_SEDGE_TYPE_SHARP) {
        AX_ELEMENT* pzVertex = nullptr;
        st_SharpTerminal(pzSEdge, eEnd, nullptr, &pzVertex);
        return pzVertex != nullptr ? st_Elements{pzVertex} : st_Elements();
    }
    if (eType == AX_SEDGE_TYPE_FILLET)
        return st_FilletTerminalVertices(pzSEdge, eEnd);
    // A degenerate SEdge also arrives here, so the contact test accepts only sharp and fillet
    // SEdges.
    AX_RAISE("unknown s-edge type");
}

} // namespace

// ---- Ends of SEdges ----

int st_GetUvcArrayEdgeArray(int nUvc, AX_ELEMENT* const* apzUvc, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    // The edges follow the order of the uv-curves, and an edge used by two of the curves appears
    // twice. The counter is cleared first, so a count of zero or less is a valid request with an
    // empty answer.
    return AX_SBREP_GUARD("st_GetUvcArrayEdgeArray", [&] {
        KXU_CHECK(0 != pnEdge);
        *pnEdge = 0;
        if (nUvc <= 0)
            return AX_SBREP_RC_OK;
        KXU_CHECK(0 != apzUvc);
        st_Elements v;
        for (int i = 0; i < nUvc; ++i) {
            int bDegen = 0;
            AX_SBREP_CALL("ax_CheckUvcDegen", ax_CheckUvcDegen(apzUvc[i], &bDegen));
            // Degenerate curves are left out before their edge is asked for. The result can
            // therefore be shorter than the input: three curves with a degenerate middle one give
            // two edges, and edge 1 then belongs to curve 2.
            if (bDegen == 0)
                v.push_back(st_EdgeOf(apzUvc[i]));
        }
        st_HandOut(v, pnEdge, papzEdge);
        return AX_SBREP_RC_OK;
    });
}

int st_GetUvcTerminalVerticesOnFilletSEdgeCircumference(AX_ELEMENT* pzUvc, AX_ELEMENT* pzSEdge,
                                                        AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    // Takes the start and end vertex of the curve in its loop and orders them by the fillet's
    // circumference, so that curves on faces with different senses can be strung together by
    // st_GetFilletSEdgeTerminalVertices.
    return AX_SBREP_GUARD("st_GetUvcTerminalVerticesOnFilletSEdgeCircumference", [&] {
        KXU_CHECK(0 != pzUvc);
        KXU_CHECK(0 != pzSEdge);
        const st_Fillet z(pzSEdge);
        AX_ELEMENT* pzFace = st_FaceOf(pzUvc);
        const size_t nFace = z.vpzFace.size();
        size_t i = 0;
        while (i < nFace && z.vpzFace[i] != pzFace)
            ++i;
        // The curve must lie on one of the fillet's own faces, since the sense of that face
        // decides the order below. A partner curve on a neighbouring face fails here.
        KXU_CHECK(i < nFace);
        AX_ELEMENT* apzVertex[2] = {};
        AX_SBREP_CALL("ax_GetUvcInfoInLoop",
                      ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &apzVertex[0], &apzVertex[1], nullptr, nullptr));
        // If the loop runs the curve from P to Q and the face has the sense along, the result is
        // P, Q. For a face with the opposite sense it is Q, P.
        const bool bSwap = z.veFaceDir[i] != AX_SBREP_DIR_ALONG;
        if (ppzStart != nullptr)
            *ppzStart = apzVertex[bSwap ? 1 : 0];
        if (ppzEnd != nullptr)
            *ppzEnd = apzVertex[bSwap ? 0 : 1];
        return AX_SBREP_RC_OK;
    });
}

int st_GetFilletSEdgeTerminalVertices(AX_ELEMENT* pzSEdge, int eEnd, int* pnVertex, AX_ELEMENT*** papzVertex)
{
    // Walks the part of the circumference that crosses one end: from the end of the last curve on
    // the side before it, over the terminal curves, to the start of the first curve on the side
    // after it.
    return AX_SBREP_GUARD("st_GetFilletSEdgeTerminalVertices", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pnVertex);
        const st_Fillet z(pzSEdge);
        // The circumference passes side 0, the far end, side 1 and then end 1. End 1 is thus
        // entered from side 1 and left to side 0, and the other end the other way round.
        const int iPrevSide = eEnd == 1 ? AX_SEDGE_SIDE_TRIM_1 : AX_SEDGE_SIDE_TRIM_0;
        const int iNextSide = eEnd == 1 ? AX_SEDGE_SIDE_TRIM_0 : AX_SEDGE_SIDE_TRIM_1;
        const size_t anUvcSide[2] = {z.avpzTrim[0].size(), z.avpzTrim[1].size()};
        // Both sides need at least one curve, because back() and front() are taken from them below
        // and are undefined on an empty vector. The side constants also index this two-entry
        // array, so they have to be 0 or 1.
        KXU_CHECK(0 < anUvcSide[iPrevSide]);
        KXU_CHECK(0 < anUvcSide[iNextSide]);
        auto Ends = [&](AX_ELEMENT* pzUvc, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd) {
            AX_SBREP_CALL("st_GetUvcTerminalVerticesOnFilletSEdgeCircumference",
                          st_GetUvcTerminalVerticesOnFilletSEdgeCircumference(pzUvc, pzSEdge, ppzStart, ppzEnd));
        };
        st_Elements v;
        // Neighbouring curves share a vertex, so only a repeat of the last entry is dropped. An
        // equal vertex further back is kept, as it marks a path that returns to an earlier point.
        auto Append = [&](AX_ELEMENT* pzVertex) {
            if (v.empty() || v.back() != pzVertex)
                v.push_back(pzVertex);
        };
        AX_ELEMENT* pzVertex = nullptr;
        Ends(z.avpzTrim[iPrevSide].back(), nullptr, &pzVertex);
        v.push_back(pzVertex);
        // Example: the side before ends in A and the terminal curves run A to B and B to C. The
        // list grows to A, then B, then C, and the start C of the next side is dropped as a
        // repeat. With no terminal curves and sides that meet in A, the result is just A.
        for (AX_ELEMENT* pzUvc : z.Terminal(eEnd)) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            Ends(pzUvc, &pzStart, &pzEnd);
            Append(pzStart);
            Append(pzEnd);
        }
        Ends(z.avpzTrim[iNextSide].front(), &pzVertex, nullptr);
        Append(pzVertex);
        st_HandOut(v, pnVertex, papzVertex);
        return AX_SBREP_RC_OK;
    });
}

int st_GetFilletSEdgeTerminalElement(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzFace, int* pnUvc,
                                     AX_ELEMENT*** papzUvc, int* pnEdge, AX_ELEMENT*** papzEdge, int* pnVertex,
                                     AX_ELEMENT*** papzVertex)
{
    // Each group of outputs is optional. The counter decides whether a list is wanted; with a null
    // counter its array pointer is ignored.
    return AX_SBREP_GUARD("st_GetFilletSEdgeTerminalElement", [&] {
        KXU_CHECK(0 != pzSEdge);
        const st_Fillet z(pzSEdge);
        if (ppzFace != nullptr)
            *ppzFace = z.vpzFace.empty() ? nullptr : (eEnd == 1 ? z.vpzFace.front() : z.vpzFace.back());
        // Everything is read before anything is handed out.
        const st_Elements& vpzUvc = z.Terminal(eEnd);
        // Edges and vertices cost further model queries, so they are gathered only on request. The
        // edge list can be shorter than the curve list, as degenerate curves have no entry in it.
        const st_Elements vpzEdge = pnEdge != nullptr ? st_EdgesOfUvcs(vpzUvc) : st_Elements();
        const st_Elements vpzVertex = pnVertex != nullptr ? st_FilletTerminalVertices(pzSEdge, eEnd) : st_Elements();
        if (pnUvc != nullptr)
            st_HandOut(vpzUvc, pnUvc, papzUvc);
        if (pnEdge != nullptr)
            st_HandOut(vpzEdge, pnEdge, papzEdge);
        if (pnVertex != nullptr)
            st_HandOut(vpzVertex, pnVertex, papzVertex);
        return AX_SBREP_RC_OK;
    });
}

int st_GetSharpSEdgeTerminalElement(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzVertex,
                                    int* peVertexEnd)
{
    return AX_SBREP_GUARD("st_GetSharpSEdgeTerminalElement", [&] {
        KXU_CHECK(0 != pzSEdge);
        const st_Sharp z(pzSEdge);
        // The chain must not be empty: size() - 1 would wrap round for an empty one, and the front
        // edge would not exist.
        KXU_CHECK(!z.vpzEdge.empty());
        // In a chain of three edges, eEnd 2 gives index 2. If that edge runs against the chain,
        // both sides of the comparison below are false, so eVertexEnd is 1 and the chain ends at
        // the edge's own start vertex.
        const size_t i = eEnd == 1 ? 0 : z.vpzEdge.size() - 1;
        const bool bAlong = z.veDir[i] == AX_SBREP_DIR_ALONG;
        // The start of the chain is the first edge's start when it runs
        // along, its end otherwise; the other way round at the chain's end.
        const int eVertexEnd = (eEnd == 1) == bAlong ? 1 : 2;
        AX_ELEMENT* pzVertex = nullptr;
        AX_SBREP_CALL("ax_GetEdgeVertex", ax_GetEdgeVertex(z.vpzEdge[i], eVertexEnd, &pzVertex));
        if (ppzEdge != nullptr)
            *ppzEdge = z.vpzEdge[i];
        if (ppzVertex != nullptr)
            *ppzVertex = pzVertex;
        if (peVertexEnd != nullptr)
            *peVertexEnd = eVertexEnd;
        return AX_SBREP_RC_OK;
    });
}

int st_GetTwoSEdgesContactVertices(AX_ELEMENT* pzSEdge0, int eEnd0, AX_ELEMENT* pzSEdge1, int eEnd1,
                                   int* pnVertex, AX_ELEMENT*** papzVertex)
{
    // Intersects the vertex lists of the two ends. The result keeps the order of the first SEdge's
    // end and names a shared vertex once, even if the path across a fillet end meets it twice.
    return AX_SBREP_GUARD("st_GetTwoSEdgesContactVertices", [&] {
        KXU_CHECK(0 != pzSEdge0);
        KXU_CHECK(0 != pzSEdge1);
        KXU_CHECK(0 != pnVertex);
        const st_Elements v0 = st_EndVertices(pzSEdge0, eEnd0);
        const st_Elements v1 = st_EndVertices(pzSEdge1, eEnd1);
        st_Elements v;
        for (AX_ELEMENT* pz : v0)
            if (std::find(v1.begin(), v1.end(), pz) != v1.end())
                st_AddUnique(&v, pz);
        st_HandOut(v, pnVertex, papzVertex);
        return AX_SBREP_RC_OK;
    });
}

// ---- Neighbour SVertices ----

int st_SearchFilletSEdgeNeighborSVertexAsFace(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                              AX_ELEMENT*** papzSVertex)
{
    // Crosses each terminal edge from the fillet's end face to the face beyond it and collects the
    // SVertices of those faces. A fillet without faces gives an empty result.
    return AX_SBREP_GUARD("st_SearchFilletSEdgeNeighborSVertexAsFace", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pnSVertex);
        *pnSVertex = 0;
        const st_Fillet z(pzSEdge);
        st_Elements v;
        if (!z.vpzFace.empty()) {
            AX_ELEMENT* pzFace = eEnd == 1 ? z.vpzFace.front() : z.vpzFace.back();
            for (AX_ELEMENT* pzEdge : st_EdgesOfUvcs(z.Terminal(eEnd))) {
                AX_ELEMENT* pzBeyond = nullptr;
                AX_SBREP_CALL("sp_GetFaceNeighborAboutEdge", sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzBeyond));
                // Null means that nothing lies beyond this edge; the other terminal edges are
                // still tried.
                if (pzBeyond != nullptr)
                    for (AX_ELEMENT* pz : st_SVerticesOf(pzBeyond))
                        st_AddUnique(&v, pz);
            }
        }
        st_HandOut(v, pnSVertex, papzSVertex);
        return AX_SBREP_RC_OK;
    });
}

int st_SearchFilletSEdgeNeighborSVertexAsEdge(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                              AX_ELEMENT*** papzSVertex)
{
    // Looks for SVertices that use the terminal edges themselves, without going on to the faces
    // beyond.
    return AX_SBREP_GUARD("st_SearchFilletSEdgeNeighborSVertexAsEdge", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pnSVertex);
        *pnSVertex = 0;
        const st_Fillet z(pzSEdge);
        st_Elements v;
        for (AX_ELEMENT* pzEdge : st_EdgesOfUvcs(z.Terminal(eEnd)))
            for (AX_ELEMENT* pz : st_SVerticesOf(pzEdge))
                st_AddUnique(&v, pz);
        st_HandOut(v, pnSVertex, papzSVertex);
        return AX_SBREP_RC_OK;
    });
}

int st_SearchFilletSEdgeNeighborSVertexAsVertex(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzSVertex)
{
    // Returns a single SVertex, not a list: the first one found on the first terminal vertex that
    // has any. Vertices are tried in circumference order, so that order decides between several
    // candidates.
    return AX_SBREP_GUARD("st_SearchFilletSEdgeNeighborSVertexAsVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != ppzSVertex);
        *ppzSVertex = nullptr;
        for (AX_ELEMENT* pzVertex : st_FilletTerminalVertices(pzSEdge, eEnd)) {
            const st_Elements v = st_SVerticesOf(pzVertex);
            if (!v.empty()) {
                *ppzSVertex = v.front();
                break;
            }
        }
        return AX_SBREP_RC_OK;
    });
}

int st_SearchSharpSEdgeNeighborSVertexAsFace(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                             AX_ELEMENT*** papzSVertex)
{
    // Looks at the faces round the end vertex but leaves out those that meet at the last edge.
    // They lie beside the SEdge, so an SVertex found on them would not show what lies ahead of its
    // end.
    return AX_SBREP_GUARD("st_SearchSharpSEdgeNeighborSVertexAsFace", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pnSVertex);
        *pnSVertex = 0;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzVertex = nullptr;
        st_SharpTerminal(pzSEdge, eEnd, &pzEdge, &pzVertex);
        st_SbrepBlock<AX_ELEMENT*> zEdgeFace;
        AX_SBREP_CALL("ax_GetEdgeAllFace", ax_GetEdgeAllFace(pzEdge, zEdgeFace.Count(), zEdgeFace.Out()));
        const st_Elements vpzEdgeFace = st_Take(zEdgeFace);
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_GetVertexAllFace", ax_GetVertexAllFace(pzVertex, zFace.Count(), zFace.Out()));
        st_Elements v;
        for (AX_ELEMENT* pzFace : st_Take(zFace))
            if (std::find(vpzEdgeFace.begin(), vpzEdgeFace.end(), pzFace) == vpzEdgeFace.end())
                for (AX_ELEMENT* pz : st_SVerticesOf(pzFace))
                    st_AddUnique(&v, pz);
        st_HandOut(v, pnSVertex, papzSVertex);
        return AX_SBREP_RC_OK;
    });
}

int st_SearchSharpSEdgeNeighborSVertexAsEdge(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                             AX_ELEMENT*** papzSVertex)
{
    // Looks at the edges that leave the end vertex, apart from the SEdge's own last edge, and then
    // removes candidates that merely pass by.
    return AX_SBREP_GUARD("st_SearchSharpSEdgeNeighborSVertexAsEdge", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pnSVertex);
        *pnSVertex = 0;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzVertex = nullptr;
        st_SharpTerminal(pzSEdge, eEnd, &pzEdge, &pzVertex);
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        AX_SBREP_CALL("ax_GetVertexAllEdge", ax_GetVertexAllEdge(pzVertex, zEdge.Count(), zEdge.Out()));
        st_Elements vCandidate;
        for (AX_ELEMENT* pzOther : st_Take(zEdge))
            if (pzOther != pzEdge)
                for (AX_ELEMENT* pz : st_SVerticesOf(pzOther))
                    st_AddUnique(&vCandidate, pz);
        // An SVertex whose edge chain passes through the vertex (two of its
        // edges end there) is no end for the SEdge.
        st_Elements v;
        for (AX_ELEMENT* pzSVertex : vCandidate) {
            st_SbrepBlock<AX_ELEMENT*> zOwn;
            AX_SBREP_CALL("ax_GetSVertexAllEdge",
                          ax_GetSVertexAllEdge(pzSVertex, zOwn.Count(), zOwn.Out(), nullptr, nullptr, nullptr));
            // Counts edges, not edge ends, so a closed edge that starts and ends at the vertex
            // counts once. An SVertex with edges A to V and V to B reaches 2 and is dropped; one
            // with only A to V stays at 1 and is kept.
            int nAtVertex = 0;
            for (int i = 0; i < zOwn.Size(); ++i) {
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                AX_SBREP_CALL("ax_GetEdgeVertices", ax_GetEdgeVertices(zOwn[i], &pzStart, &pzEnd));
                if (pzStart == pzVertex || pzEnd == pzVertex)
                    ++nAtVertex;
            }
            if (nAtVertex < 2)
                v.push_back(pzSVertex);
        }
        st_HandOut(v, pnSVertex, papzSVertex);
        return AX_SBREP_RC_OK;
    });
}

int st_SearchSharpSEdgeNeighborSVertexAsVertex(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex,
                                               AX_ELEMENT*** papzSVertex)
{
    // The last resort for a sharp SEdge: SVertices that sit on the end vertex itself.
    return AX_SBREP_GUARD("st_SearchSharpSEdgeNeighborSVertexAsVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pnSVertex);
        *pnSVertex = 0;
        AX_ELEMENT* pzVertex = nullptr;
        st_SharpTerminal(pzSEdge, eEnd, nullptr, &pzVertex);
        st_Elements v;
        for (AX_ELEMENT* pz : st_SVerticesOf(pzVertex))
            st_AddUnique(&v, pz);
        st_HandOut(v, pnSVertex, papzSVertex);
        return AX_SBREP_RC_OK;
    });
}

int st_SearchSEdgeNeighborSVertex(AX_ELEMENT* pzSEdge, int eEnd, int* pnSVertex, AX_ELEMENT*** papzSVertex)
{
    // Tries faces, then edges, then vertices, and stops at the first kind that finds something, so
    // a result never mixes kinds. Changing the order changes which SVertices win.
    return AX_SBREP_GUARD("st_SearchSEdgeNeighborSVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pnSVertex);
        *pnSVertex = 0;
        int eType = AX_SEDGE_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
        // A degenerate SEdge has no terminal edges to search from, so it succeeds with a count of
        // zero; st_GetDegenSEdgeCorrespondingSVertex deals with that type.
        if (eType == AX_SEDGE_TYPE_DEGENERATE)
            return AX_SBREP_RC_OK;
        if (eType != AX_SEDGE_TYPE_SHARP && eType != AX_SEDGE_TYPE_FILLET)
            AX_RAISE("unknown s-edge type");
        const bool bSharp = eType == AX_SEDGE_TYPE_SHARP;
        AX_SBREP_CALL("search through faces",
                      bSharp ? st_SearchSharpSEdgeNeighborSVertexAsFace(pzSEdge, eEnd, pnSVertex, papzSVertex)
                             : st_SearchFilletSEdgeNeighborSVertexAsFace(pzSEdge, eEnd, pnSVertex, papzSVertex));
        // Going on is possible only because a search with a count of zero has not handed out an
        // array. Otherwise the next search would overwrite it.
        if (*pnSVertex > 0)
            return AX_SBREP_RC_OK;
        AX_SBREP_CALL("search through edges",
                      bSharp ? st_SearchSharpSEdgeNeighborSVertexAsEdge(pzSEdge, eEnd, pnSVertex, papzSVertex)
                             : st_SearchFilletSEdgeNeighborSVertexAsEdge(pzSEdge, eEnd, pnSVertex, papzSVertex));
        if (*pnSVertex > 0)
            return AX_SBREP_RC_OK;
        if (bSharp) {
            AX_SBREP_CALL("st_SearchSharpSEdgeNeighborSVertexAsVertex",
                          st_SearchSharpSEdgeNeighborSVertexAsVertex(pzSEdge, eEnd, pnSVertex, papzSVertex));
            return AX_SBREP_RC_OK;
        }
        AX_ELEMENT* pzSVertex = nullptr;
        AX_SBREP_CALL("st_SearchFilletSEdgeNeighborSVertexAsVertex",
                      st_SearchFilletSEdgeNeighborSVertexAsVertex(pzSEdge, eEnd, &pzSVertex));
        // The fillet's vertex search yields one SVertex or null, which is wrapped into a list so
        // that the caller sees the same form of result as from the other searches.
        st_HandOut(pzSVertex != nullptr ? st_Elements{pzSVertex} : st_Elements(), pnSVertex, papzSVertex);
        return AX_SBREP_RC_OK;
    });
}

int st_IsSVertexSuitableForSEdgeTerminal(AX_ELEMENT* pzSVertex, AX_ELEMENT* pzSEdge, int eEnd, bool* pbSuitable)
{
    // Compares the SVertex with the edges across one end of a fillet, and reads the SEdge through
    // st_Fillet, so a sharp SEdge is not a valid argument.
    return AX_SBREP_GUARD("st_IsSVertexSuitableForSEdgeTerminal", [&] {
        KXU_CHECK(0 != pzSVertex);
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pbSuitable);
        const st_Fillet z(pzSEdge);
        const st_Elements vpzEdge = st_EdgesOfUvcs(z.Terminal(eEnd));
        int bIdentical = 0;
        AX_SBREP_CALL("st_CheckSVertexEntityIdenticalTo",
                      st_CheckSVertexEntityIdenticalTo(pzSVertex, static_cast<int>(vpzEdge.size()), vpzEdge.data(),
                                                       &bIdentical));
        *pbSuitable = bIdentical != 0;
        return AX_SBREP_RC_OK;
    });
}

// ---- Boundary uv-curves ----

int st_GetSharpSEdgeDirectionAgainstUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzSEdge, int* peDir)
{
    // The curve serves only to find its edge; the value returned is the sense of that edge within
    // the chain. The curve's own sense is brought in by st_GetBoundaryUvcRelatedSEdge.
    return AX_SBREP_GUARD("st_GetSharpSEdgeDirectionAgainstUvc", [&] {
        KXU_CHECK(0 != pzUvc);
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != peDir);
        const st_Sharp z(pzSEdge);
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
        for (size_t i = 0; i < z.vpzEdge.size(); ++i)
            if (z.vpzEdge[i] == pzEdge) {
                *peDir = z.veDir[i];
                break;
            }
        return AX_SBREP_RC_OK;
    });
}

int st_GetUvcNeighborFilletSEdgeDirection(AX_ELEMENT* pzUvc, AX_ELEMENT* pzSEdge, int* peDir)
{
    // Tells the sense from the side of the fillet on which the curve's partner lies: side 0 gives
    // against, side 1 gives along. A partner on neither side, for instance one across an end,
    // gives AX_SBREP_RC_NOT_FOUND and leaves *peDir alone.
    return AX_SBREP_GUARD("st_GetUvcNeighborFilletSEdgeDirection", [&] {
        KXU_CHECK(0 != pzUvc);
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != peDir);
        const st_Fillet z(pzSEdge);
        AX_ELEMENT* pzPartner = st_PartnerOf(pzUvc);
        const st_Elements& v0 = z.avpzTrim[AX_SEDGE_SIDE_TRIM_0];
        const st_Elements& v1 = z.avpzTrim[AX_SEDGE_SIDE_TRIM_1];
        if (std::find(v0.begin(), v0.end(), pzPartner) != v0.end()) {
            *peDir = AX_SBREP_DIR_AGAINST;
            return AX_SBREP_RC_OK;
        }
        if (std::find(v1.begin(), v1.end(), pzPartner) != v1.end()) {
            *peDir = AX_SBREP_DIR_ALONG;
            return AX_SBREP_RC_OK;
        }
        return AX_SBREP_RC_NOT_FOUND;
    });
}

int st_GetBoundaryUvcRelatedSEdge(AX_ELEMENT* pzUvc, int eUvcDir, AX_ELEMENT** ppzSEdge, int* peSEdgeDir)
{
    // Looks first for a sharp SEdge on the curve's own edge, then for a fillet on the face across
    // that edge. Both outputs are cleared first, so success with a null SEdge means there is none.
    return AX_SBREP_GUARD("st_GetBoundaryUvcRelatedSEdge", [&] {
        KXU_CHECK(0 != pzUvc);
        KXU_CHECK(ppzSEdge && peSEdgeDir);
        *ppzSEdge = nullptr;
        *peSEdgeDir = 0;
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
        // An SVertex on the edge takes precedence, so that this function and
        // st_GetBoundaryUvcRelatedSVertex do not both claim the same curve.
        if (st_IsElementRelatedToSVertex(pzEdge))
            return AX_SBREP_RC_OK;
        const st_Elements vpzSEdge = st_SEdgesOf(pzEdge);
        // Two senses are combined here. If the curve and the edge in the chain are both against,
        // they are equal and the result is along; if only one of them is against, the result is
        // against.
        if (vpzSEdge.size() == 1) {
            int eDir = 0;
            AX_SBREP_CALL("st_GetSharpSEdgeDirectionAgainstUvc",
                          st_GetSharpSEdgeDirectionAgainstUvc(pzUvc, vpzSEdge[0], &eDir));
            *ppzSEdge = vpzSEdge[0];
            *peSEdgeDir = eUvcDir == eDir ? AX_SBREP_DIR_ALONG : AX_SBREP_DIR_AGAINST;
            return AX_SBREP_RC_OK;
        }
        // More than one SEdge on an edge leaves no single answer, so this is reported as not found
        // and not as plain success.
        if (vpzSEdge.size() > 1)
            return AX_SBREP_RC_NOT_FOUND;
        AX_ELEMENT* pzPartner = st_PartnerOf(pzUvc);
        if (pzPartner == nullptr || pzPartner == pzUvc)
            return AX_SBREP_RC_OK;
        AX_ELEMENT* pzFace = st_FaceOf(pzPartner);
        if (pzFace == nullptr || st_IsElementRelatedToSVertex(pzFace))
            return AX_SBREP_RC_OK;
        // Only the first SEdge of the face is considered. Its side alone decides the sense, and
        // eUvcDir plays no part on this path.
        const st_Elements vpzFillet = st_SEdgesOf(pzFace);
        if (vpzFillet.empty())
            return AX_SBREP_RC_OK;
        int eDir = 0;
        // The code is kept in a variable so that not found can be turned into an empty success
        // before the remaining codes go through AX_SBREP_CALL.
        const int iRc = st_GetUvcNeighborFilletSEdgeDirection(pzUvc, vpzFillet[0], &eDir);
        if (iRc == AX_SBREP_RC_NOT_FOUND)
            return AX_SBREP_RC_OK; // the partner bounds neither side
        AX_SBREP_CALL("st_GetUvcNeighborFilletSEdgeDirection", iRc);
        *ppzSEdge = vpzFillet[0];
        *peSEdgeDir = eDir;
        return AX_SBREP_RC_OK;
    });
}

int st_GetBoundaryUvcRelatedSVertex(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzSVertex)
{
    // The counterpart for SVertices, with the same path from the edge to the face across it and an
    // SEdge taking precedence at both stages. *ppzSVertex is written only on a hit, so callers set
    // it to null beforehand.
    return AX_SBREP_GUARD("st_GetBoundaryUvcRelatedSVertex", [&] {
        KXU_CHECK(0 != pzUvc);
        KXU_CHECK(0 != ppzSVertex);
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
        if (st_IsElementRelatedToSEdge(pzEdge))
            return AX_SBREP_RC_OK;
        const st_Elements vpzOnEdge = st_SVerticesOf(pzEdge);
        if (!vpzOnEdge.empty()) {
            *ppzSVertex = vpzOnEdge.front();
            return AX_SBREP_RC_OK;
        }
        AX_ELEMENT* pzPartner = st_PartnerOf(pzUvc);
        if (pzPartner == nullptr || pzPartner == pzUvc)
            return AX_SBREP_RC_OK;
        AX_ELEMENT* pzFace = st_FaceOf(pzPartner);
        if (pzFace == nullptr || st_IsElementRelatedToSEdge(pzFace))
            return AX_SBREP_RC_OK;
        const st_Elements vpzOnFace = st_SVerticesOf(pzFace);
        if (!vpzOnFace.empty())
            *ppzSVertex = vpzOnFace.front();
        return AX_SBREP_RC_OK;
    });
}

int st_GetDegenSEdgeCorrespondingSVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzSVertex)
{
    return AX_SBREP_GUARD("st_GetDegenSEdgeCorrespondingSVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != ppzSVertex);
        int eType = AX_SEDGE_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
        // For other types the function succeeds and leaves *ppzSVertex untouched.
        if (eType != AX_SEDGE_TYPE_DEGENERATE)
            return AX_SBREP_RC_OK;
        *ppzSVertex = nullptr;
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        AX_SBREP_CALL("ax_GetSEdgeAllSTEdge", ax_GetSEdgeAllSTEdge(pzSEdge, zSTEdge.Count(), zSTEdge.Out()));
        if (zSTEdge.Size() == 0)
            return AX_SBREP_RC_OK;
        st_SbrepBlock<AX_ELEMENT*> zUvc;
        st_SbrepBlock<int> zDir;
        // Only the first uv-curve of the first STEdge is followed; it stands for the whole SEdge
        // when the SVertex is looked up.
        AX_SBREP_CALL("ax_GetSTEdgeAllUVCrvWithDirection",
                      ax_GetSTEdgeAllUVCrvWithDirection(zSTEdge[0], zUvc.Count(), zUvc.Out(), zDir.Out()));
        if (zUvc.Size() > 0)
            AX_SBREP_CALL("st_GetBoundaryUvcRelatedSVertex", st_GetBoundaryUvcRelatedSVertex(zUvc[0], ppzSVertex));
        return AX_SBREP_RC_OK;
    });
}

int st_GetUvcArrayWithDirection(AX_ELEMENT* pzTempLoop, const st_ElementIdSet& setRegionFace, bool bSameDir,
                                int* pnUvc, AX_ELEMENT*** papzUvc, int** paeUvcDir)
{
    // Replaces each curve of the temporary loop by the curve on the same edge that lies on a
    // region face, and returns two arrays that run in step, one entry for each curve of the loop.
    return AX_SBREP_GUARD("st_GetUvcArrayWithDirection", [&] {
        KXU_CHECK(0 != pzTempLoop);
        KXU_CHECK(pnUvc && papzUvc && paeUvcDir);
        st_SbrepBlock<AX_ELEMENT*> zLoop;
        AX_SBREP_CALL("ax_GetLoopAllUVc", ax_GetLoopAllUVc(pzTempLoop, zLoop.Count(), zLoop.Out()));
        const int n = zLoop.Size();
        st_Elements vpzUvc;
        std::vector<int> veDir;
        for (int i = 0; i < n; ++i) {
            // To reverse the loop, both the order and the senses must change. With three curves
            // the order becomes 2, 1, 0 and each sense is negated below, so consecutive curves
            // still join end to start.
            AX_ELEMENT* pzTemp = zLoop[bSameDir ? i : n - 1 - i];
            AX_ELEMENT* pzEdge = st_EdgeOf(pzTemp);
            int nUse = 0;
            AX_SBREP_CALL("ax_GetEdgeNumUvc", ax_GetEdgeNumUvc(pzEdge, &nUse));
            AX_ELEMENT* pzFound = nullptr;
            AX_ELEMENT* pzNext = pzTemp;
            // Steps round the edge's uses until one lies on a region face. The number of uses
            // bounds the walk, and coming back to the start ends it, so the temporary curve itself
            // is never chosen.
            for (int k = 0; k < nUse && pzFound == nullptr; ++k) {
                pzNext = st_PartnerOf(pzNext);
                if (pzNext == nullptr || pzNext == pzTemp)
                    break;
                AX_ELEMENT* pzFace = st_FaceOf(pzNext);
                if (pzFace != nullptr && setRegionFace.count(pzFace) != 0)
                    pzFound = pzNext;
            }
            // Skipping a curve would break the match between the arrays and *pnUvc, so a curve
            // without a region partner is an error.
            if (pzFound == nullptr)
                AX_RAISE("internal error");
            int eDir = 0;
            // The sense comes from the temporary curve, not from the one found, as it describes
            // the run of the temporary loop.
            AX_SBREP_CALL("ax_getdir", ax_getdir(pzTemp, &eDir));
            vpzUvc.push_back(pzFound);
            veDir.push_back(bSameDir ? eDir : -eDir);
        }
        // Both copies are complete before the first output is written, so a failure up to this
        // point leaves the caller's variables unchanged.
        st_SbrepBlock<AX_ELEMENT*> zUvc;
        zUvc.Assign(vpzUvc);
        st_SbrepBlock<int> zDir;
        zDir.Assign(veDir);
        *pnUvc = n;
        *papzUvc = zUvc.Detach();
        *paeUvcDir = zDir.Detach();
        return AX_SBREP_RC_OK;
    });
}

// ---- Faces in shells ----

int st_GetFaceTFaceRelatedToShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, AX_ELEMENT** ppzTFace)
{
    // Walks the TFaces of the face until one belongs to the shell. Success with a null result
    // means that the face has no use in this shell.
    return AX_SBREP_GUARD("st_GetFaceTFaceRelatedToShell", [&] {
        KXU_CHECK(pzFace && pzShell && ppzTFace);
        *ppzTFace = nullptr;
        AX_ELEMENT* pzFirst = nullptr;
        AX_SBREP_CALL("ax_GetFaceFirstTFace", ax_GetFaceFirstTFace(pzFace, &pzFirst));
        // The ring is walked once; a ring that does not close stops at the
        // first use met again.
        std::set<AX_ELEMENT*> setSeen;
        // The insertion is part of the loop condition, so a TFace met a second time ends the loop.
        // The step to the next one is the last call in the body.
        for (AX_ELEMENT* pzTFace = pzFirst; pzTFace != nullptr && setSeen.insert(pzTFace).second;) {
            AX_ELEMENT* pzOwner = nullptr;
            AX_SBREP_CALL("ax_GetTFaceShell", ax_GetTFaceShell(pzTFace, &pzOwner));
            if (pzOwner == pzShell) {
                *ppzTFace = pzTFace;
                break;
            }
            AX_SBREP_CALL("ax_GetTFaceNextInFace", ax_GetTFaceNextInFace(pzTFace, &pzTFace));
        }
        return AX_SBREP_RC_OK;
    });
}

int st_GetFaceDirectionInShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int* peDir)
{
    return AX_SBREP_GUARD("st_GetFaceDirectionInShell", [&] {
        KXU_CHECK(pzFace && pzShell && peDir);
        AX_ELEMENT* pzTFace = nullptr;
        AX_SBREP_CALL("st_GetFaceTFaceRelatedToShell", st_GetFaceTFaceRelatedToShell(pzFace, pzShell, &pzTFace));
        // A face outside the shell has no sense in it, so the null that the lookup may return
        // becomes a failure here.
        KXU_CHECK(0 != pzTFace);
        AX_SBREP_CALL("ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, peDir));
        return AX_SBREP_RC_OK;
    });
}

// ---- Membership ----

bool st_IsElementRelatedToSEdge(AX_ELEMENT* pzElement)
{
    // KXU_GUARD takes the place of AX_SBREP_GUARD because the result is a bool and not a result
    // code.
    return KXU_GUARD("st_IsElementRelatedToSEdge", [&] { return !st_SEdgesOf(pzElement).empty(); });
}

bool st_IsElementRelatedToSVertex(AX_ELEMENT* pzElement)
{
    return KXU_GUARD("st_IsElementRelatedToSVertex", [&] { return !st_SVerticesOf(pzElement).empty(); });
}

bool st_IsSBrepAttribute(AX_ELEMENT* pzAttr)
{
    int eType = 0;
    const int iRc = ax_GetAttrType(pzAttr, &eType);
    // An attribute whose type cannot be read counts as not belonging to the s-brep. The error is
    // cleared with its code, so the caller sees a plain false.
    if (iRc != 0) {
        ax_ErrorClear("st_IsSBrepAttribute", iRc, "ax_GetAttrType", __FILE__, __LINE__);
        return false;
    }
    return ax_IsSbrepKind(eType);
}

bool st_IsFacePairOfSameSurface(double dTol, double dRadius, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1)
{
    // Both faces must be circular and share one axis line. Each axis arrives as six numbers, two
    // points of three coordinates.
    return KXU_GUARD("st_IsFacePairOfSameSurface", [&] {
        double adTol[3] = {};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        double aadAxis[2][6] = {};
        AX_ELEMENT* apzFace[2] = {pzFace0, pzFace1};
        for (int i = 0; i < 2; ++i) {
            int bCircular = 0;
            AX_SBREP_CALL("sp_IsCircularFace",
                          sp_IsCircularFace(apzFace[i], dTol, 50.0 * dRadius, -1.0, &bCircular, aadAxis[i]));
            if (bCircular == 0)
                return false;
        }
        // The direction is the second axis point minus the first and keeps that length; it is not
        // normalised here.
        const double adDir[3] = {aadAxis[0][3] - aadAxis[0][0], aadAxis[0][4] - aadAxis[0][1],
                                 aadAxis[0][5] - aadAxis[0][2]};
        // Both points of the second axis are tested, since one alone would also accept axes that
        // merely cross. With the first axis from (0,0,0) to (0,0,1), dTol 0.01 and points
        // (0,0,0.5) and (0.1,0,0.9), the distances are 0 and 0.1, so the second point gives false.
        for (int k = 0; k < 2; ++k) {
            double adFoot[3] = {};
            double dDistance = 0.0;
            AX_SBREP_CALL("hxVecPtL", hxVecPtL(adTol[1], &aadAxis[1][3 * k], aadAxis[0], adDir, adFoot, &dDistance));
            if (dDistance > dTol)
                return false;
        }
        return true;
    });
}
