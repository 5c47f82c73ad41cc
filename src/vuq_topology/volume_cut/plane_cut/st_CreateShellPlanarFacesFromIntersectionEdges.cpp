// Faces on the cutting plane from the edges that lie in it: the directed
// edges chain into loops, open chains close through existing edges in the
// plane or with straight bridges, and the loops become faces of a shell.
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_geometry/check/curve/gm_xwApxPyl.h"
#include "vuq_geometry/interface/query/analytic/gm_CalcNurbsFromPlane.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_Convert3D2DAboutPlane.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesOnPlaneIntoEdgeLoops.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <map>
#include <set>

namespace plane_cut {

namespace {

using DirLoop = std::vector<vuq::KtpDirectedEdge>;
using VertexEdgeMap = std::multimap<AX_ELEMENT*, vuq::KtpDirectedEdge, KelCompareIdElementPtr>;

// Turns directed edges in the cutting plane into faces of a shell. The edges are grouped into
// chains, each chain is given a consistent direction, and open chains are joined to one another
// until they close. One-sided, the loops go onto one face that is then divided; two-sided, each
// loop of the first group gets a face of its own, and a copy of the original face joins the
// result. Inner loops are handed out last, once the faces that may contain them exist.
struct Terminal {
    AX_ELEMENT* pzVertex = nullptr;
    double adPoint[3] = {0, 0, 0};
};

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void VertexPoint(AX_ELEMENT* pzVertex, double ad[3])
{
    if (ax_GetVertexGeometry(pzVertex, ad) != 0)
        AX_RAISE("ax_GetVertexGeometry");
}

// The chains of an edge classification, taken over from their blocks.
struct Chains {
    // Number of chains: an[i] is the edge count of chain i and aap[i] its block of edges. The
    // destructor frees n blocks and then both arrays, so the three fields must stay consistent.
    int n = 0;
    int* an = nullptr;
    AX_ELEMENT*** aap = nullptr;
    ~Chains()
    {
        for (int i = 0; aap != nullptr && i < n; ++i) {
            void* pv = aap[i];
            ax_free(&pv);
        }
        void* pv = aap;
        ax_free(&pv);
        pv = an;
        ax_free(&pv);
    }
    // A missing block gives an empty chain, which st_CalculateDirectedEdgeSequence rejects by
    // returning false.
    std::vector<AX_ELEMENT*> Get(int i) const
    {
        std::vector<AX_ELEMENT*> v;
        if (aap == nullptr || an == nullptr || aap[i] == nullptr)
            return v;
        for (int j = 0; j < an[i]; ++j)
            v.push_back(aap[i][j]);
        return v;
    }
};

// A stored direction other than -1 counts as 1, so iDir must be passed as 1 or -1.
bool HasDirected(const std::vector<vuq::KtpDirectedEdge>& vzAvailable, AX_ELEMENT* pzEdge, int iDir)
{
    for (const vuq::KtpDirectedEdge& z : vzAvailable) {
        if (z.GetEdge() == pzEdge && (z.m_iDirection == -1 ? -1 : 1) == iDir)
            return true;
    }
    return false;
}

// Gives an undirected chain a direction: the first edge takes one found in vzAvailable, and the
// following edges must fit on head to tail in a direction that is available too. Returns false if
// no such run exists; vzSeq is then empty.
bool st_CalculateDirectedEdgeSequence(const std::vector<AX_ELEMENT*>& vpzEdge,
                                      const std::vector<vuq::KtpDirectedEdge>& vzAvailable, bool bTwoSided,
                                      DirLoop& vzSeq, bool* pbClosed)
{
    return KXU_GUARD("st_CalculateDirectedEdgeSequence", [&] {
        vzSeq.clear();
        *pbClosed = false;
        if (vpzEdge.empty())
            return false;
        const size_t n = vpzEdge.size();
        size_t iFrom = 0;
        // The first edge may be available in both directions, so a second attempt starts behind
        // the first match and tries its other entry.
        for (int iAttempt = 0; iAttempt < 2; ++iAttempt) {
            size_t iMatch = vzAvailable.size();
            for (size_t i = iFrom; i < vzAvailable.size(); ++i) {
                if (vzAvailable[i].GetEdge() == vpzEdge[0]) {
                    iMatch = i;
                    break;
                }
            }
            if (iMatch == vzAvailable.size())
                return false;
            iFrom = iMatch + 1;
            DirLoop v{vzAvailable[iMatch]};
            bool bForward = true;
            // With three or more edges the second one shows which way the chain runs: if the first
            // edge's end does not touch it, the chain is followed backwards. Shorter chains are
            // taken as forward.
            if (n >= 3) {
                AX_ELEMENT *pzS1 = nullptr, *pzE1 = nullptr;
                if (ax_GetEdgeVertices(vpzEdge[1], &pzS1, &pzE1) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                const AX_ELEMENT* pzEnd = v[0].GetEndVertex();
                bForward = pzEnd == pzS1 || pzEnd == pzE1;
            }
            // Two-sided, a backward run is not accepted, and the other entry of the first edge is
            // tried instead.
            if (bTwoSided && !bForward)
                continue;
            bool bBroken = false;
            for (size_t i = 1; i < n && !bBroken; ++i) {
                // Going forward, the next edge must start where the last one ends; going backward,
                // it must end where the last one starts.
                AX_ELEMENT* pzJoint = bForward ? v.back().GetEndVertex() : v.back().GetStartVertex();
                AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
                if (ax_GetEdgeVertices(vpzEdge[i], &pzS, &pzE) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                int iDir = 0;
                if (bForward)
                    iDir = pzS == pzJoint ? 1 : (pzE == pzJoint ? -1 : 0);
                else
                    iDir = pzE == pzJoint ? 1 : (pzS == pzJoint ? -1 : 0);
                // Touching the joint is not enough: the edge must also be wanted in this
                // direction, or the loop would run along the wrong side of it.
                if (iDir == 0 || !HasDirected(vzAvailable, vpzEdge[i], iDir)) {
                    bBroken = true;
                    break;
                }
                v.emplace_back(vpzEdge[i], iDir);
            }
            if (bBroken)
                continue;
            // A backward run was collected from its tail. Edges B-A, C-B, D-C turn into D-C, C-B,
            // B-A, which reads head to tail from D to A.
            if (!bForward)
                std::reverse(v.begin(), v.end());
            vzSeq = v;
            *pbClosed = vzSeq.front().GetStartVertex() == vzSeq.back().GetEndVertex();
            return true;
        }
        return false;
    });
}

// Searches level by level along the edges of the map and keeps the path with the fewest edges to
// each vertex. Returns the first entry of vpzTarget that was reached, or null with vzPath
// untouched; the order of the targets thus ranks above path length. The start vertex itself does
// not count as a hit.
AX_ELEMENT* st_FindNextVertex(AX_ELEMENT* pzVertex, const VertexEdgeMap& mapVertexEdge,
                              const std::vector<AX_ELEMENT*>& vpzTarget, DirLoop& vzPath)
{
    AX_ELEMENT* pzFound = nullptr;
    KXU_GUARD_CLEAR("st_FindNextVertex", "unexpected exception", [&] {
        std::map<AX_ELEMENT*, DirLoop, KelCompareIdElementPtr> mapBest;
        mapBest[pzVertex] = DirLoop();
        const std::set<AX_ELEMENT*> setTarget(vpzTarget.begin(), vpzTarget.end());
        std::vector<AX_ELEMENT*> vpzLevel{pzVertex};
        while (!vpzLevel.empty()) {
            std::vector<AX_ELEMENT*> vpzNext;
            for (AX_ELEMENT* pzV : vpzLevel) {
                auto itCurrentPath = mapBest.find(pzV);
                AX_CHECK(itCurrentPath != mapBest.end());
                const DirLoop vzCurrent = itCurrentPath->second;
                auto zRange = mapVertexEdge.equal_range(pzV);
                for (auto it = zRange.first; it != zRange.second; ++it) {
                    AX_ELEMENT* pzW = it->second.GetEndVertex();
                    auto itW = mapBest.find(pzW);
                    // Only a strictly shorter path may replace a known one. This is also what ends
                    // the search when the edges form cycles.
                    if (itW != mapBest.end() && itW->second.size() <= vzCurrent.size() + 1)
                        continue;
                    DirLoop vz = vzCurrent;
                    vz.push_back(it->second);
                    mapBest[pzW] = vz;
                    // The search does not go on through a target, so a path cannot run past the
                    // start of another chain.
                    if (setTarget.count(pzW) == 0)
                        vpzNext.push_back(pzW);
                }
            }
            vpzLevel = vpzNext;
        }
        for (AX_ELEMENT* pzT : vpzTarget) {
            auto it = mapBest.find(pzT);
            if (it != mapBest.end() && pzT != pzVertex) {
                vzPath = it->second;
                pzFound = pzT;
                return;
            }
        }
    });
    return pzFound;
}

// Joins the end of chain iIndex to the start of another chain, or back to chain iStart, and
// recurses until the loop closes. Existing edges in the map are preferred; a straight bridge is
// the fallback. setUsed collects the chains built into the loop.
bool st_SearchClosedLoopFromOpenLoopsAndVertexEdgeMapsImpl(const PlaneCutPlaneData& zPlane, size_t iIndex,
                                                           size_t iStart, const std::vector<DirLoop>& vzOpen,
                                                           const std::vector<Terminal>& vzTerminal,
                                                           const VertexEdgeMap& mapVertexEdge, DirLoop& vzLoop,
                                                           std::set<size_t>& setUsed, int iDepth)
{
    AX_CHECK(iDepth <= static_cast<int>(vzOpen.size()));
    AX_ELEMENT* pzE = vzOpen[iIndex].back().GetEndVertex();
    double adP[3];
    VertexPoint(pzE, adP);
    // The starting chain comes first, so a path that closes the loop wins over one that leads to a
    // further chain. Chains before iStart have already had their turn in the caller's loop and are
    // not considered.
    std::vector<size_t> viCand{iStart};
    for (size_t i = iStart + 1; i < vzOpen.size(); ++i) {
        if (!vzOpen[i].empty() && setUsed.count(i) == 0 && i != iIndex)
            viCand.push_back(i);
    }
    // The chain start nearest in a straight line is the choice if no path along existing edges is
    // found.
    size_t c = viCand[0];
    double dBest = Dist(adP, vzTerminal[c].adPoint);
    for (size_t i = 1; i < viCand.size(); ++i) {
        const double d = Dist(adP, vzTerminal[viCand[i]].adPoint);
        if (d < dBest) {
            dBest = d;
            c = viCand[i];
        }
    }
    std::vector<AX_ELEMENT*> vpzTarget;
    for (size_t i : viCand)
        vpzTarget.push_back(vzTerminal[i].pzVertex);
    DirLoop vzPath;
    AX_ELEMENT* pzReached = st_FindNextVertex(pzE, mapVertexEdge, vpzTarget, vzPath);
    size_t b = c;
    bool bFound = false;
    if (pzReached != nullptr) {
        // Chains can share a start vertex; the first candidate with the reached vertex is taken.
        for (size_t i : viCand) {
            if (vzTerminal[i].pzVertex == pzReached) {
                b = i;
                bFound = true;
                break;
            }
        }
    }
    if (!bFound)
        vzPath.clear();
    // Marked before the recursion, so that deeper levels cannot pick this chain again and the
    // depth stays within the number of chains.
    setUsed.insert(iIndex);
    DirLoop vzSub;
    // Reaching iStart closes the loop and ends the recursion. Otherwise the rest is built first,
    // so a failure further down leaves no bridge edge from this level.
    if (b != iStart) {
        if (!st_SearchClosedLoopFromOpenLoopsAndVertexEdgeMapsImpl(zPlane, b, iStart, vzOpen, vzTerminal,
                                                                   mapVertexEdge, vzSub, setUsed, iDepth + 1))
            return false;
    }
    vzLoop = vzOpen[iIndex];
    // Order of the result: this chain, its connection, then the rest. Starting from chain 0 and
    // passing through chain 2, that gives chain 0, link, chain 2, link back to 0. No link is
    // needed where both ends already share a vertex.
    if (!vzPath.empty()) {
        vzLoop.insert(vzLoop.end(), vzPath.begin(), vzPath.end());
    } else if (pzE != vzTerminal[b].pzVertex) {
        // A straight bridge to the nearest chain start.
        struct Holder {
            NW_CURVE* p = nullptr;
            ~Holder() { nwFreNbs(&p); }
        } zLine;
        if (nwAlcNbs2(2, 2, 3, 0, &zLine.p) != 0 || zLine.p == nullptr)
            AX_RAISE("nwAlcNbs");
        // A linear curve from parameter 0 at the chain's end to 1 at the next chain's start, with
        // weight 1 in both control points.
        const double adKnot[4] = {0, 0, 1, 1};
        std::copy(adKnot, adKnot + 4, zLine.p->knot);
        const double* adQ = vzTerminal[b].adPoint;
        const double adCp[8] = {adP[0], adP[1], adP[2], 1, adQ[0], adQ[1], adQ[2], 1};
        std::copy(adCp, adCp + 8, zLine.p->cpnt);
        AX_ELEMENT* pzBridge = st_CreateEdgeFromNbc(zPlane, zLine.p, pzE, vzTerminal[b].pzVertex);
        // The bridge was created from this chain's end to the next start, so it runs forward in
        // the loop.
        vzLoop.emplace_back(pzBridge, 1);
    }
    vzLoop.insert(vzLoop.end(), vzSub.begin(), vzSub.end());
    return true;
}

bool st_SearchClosedLoopFromOpenLoopsAndVertexEdgeMaps(const PlaneCutPlaneData& zPlane, size_t iStart,
                                                       const std::vector<DirLoop>& vzOpen,
                                                       const std::vector<Terminal>& vzTerminal,
                                                       const VertexEdgeMap& mapVertexEdge, DirLoop& vzLoop,
                                                       std::set<size_t>& setUsed)
{
    return KXU_GUARD("st_SearchClosedLoopFromOpenLoopsAndVertexEdgeMaps", [&] {
        return st_SearchClosedLoopFromOpenLoopsAndVertexEdgeMapsImpl(zPlane, iStart, iStart, vzOpen, vzTerminal,
                                                                     mapVertexEdge, vzLoop, setUsed, 0);
    });
}

// Appends a loop to the face, with one uv element per directed edge in the order of vzLoop, so the
// edges must already run head to tail. iType 1 marks the loop as type 1; with any other value the
// type is not set here.
int st_AddLoopToFace(AX_ELEMENT* pzFace, const DirLoop& vzLoop, int iType)
{
    return KXU_GUARD_RC("st_AddLoopToFace", 99, [&] {
        int iId = 0;
        if (ax_mxlpid2(&iId) != 0)
            AX_RAISE("ax_mxlpid2");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_addlop2(pzFace, iId + 1, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_addlop2");
        if (iType == 1 && ax_SetLoopType(pzLoop, 1) != 0)
            AX_RAISE("ax_SetLoopType");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        for (const vuq::KtpDirectedEdge& z : vzLoop) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_adduv2(pzTSur, z.GetEdge(), nullptr, z.m_iDirection == -1 ? -1 : 1, -1, 0, 0, 0, nullptr, nullptr,
                          &pzUvc) != 0 ||
                pzUvc == nullptr)
                AX_RAISE("ax_adduv2");
            if (ax_PushBack(pzUvc, pzLoop, AX_LIST_LOOP_UVC) != 0)
                AX_RAISE("ax_PushBack");
        }
        return 0;
    });
}

AX_ELEMENT* st_CreatePlaneTSur(const PlaneCutPlaneData& zPlane)
{
    return KXU_GUARD("st_CreatePlaneTSur", [&] {
        struct Holder {
            NF_SURFACE* p = nullptr;
            ~Holder() { nfFreNbf(&p); }
        } zSurf;
        if (ap_RecalcSurfFromPlane(zPlane.m_zTol, zPlane.m_pzPlane, &zSurf.p) != 0 || zSurf.p == nullptr)
            AX_RAISE("gm_CalcNurbsFromPlane");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_CreateSurface(1, 1, 1, -1, 1, zSurf.p, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_CreateSurface");
        int iId = 0;
        if (ax_mxtsid2(&iId) != 0)
            AX_RAISE("ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_cretsr(iId + 1, pzSurface, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_cretsr");
        return pzTSur;
    });
}

// Divides the face into its separate parts. On success *ppzFace becomes null and the caller frees
// the block in *papzFace; the outputs are not written if a step fails.
void st_DivideFaceByLoops(AX_ELEMENT** ppzFace, int* pnFace, AX_ELEMENT*** papzFace)
{
    KXU_GUARD("st_DivideFaceByLoops", [&] {
        AX_CHECK(ppzFace != NULL);
        AX_CHECK(*ppzFace != NULL);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_DivideFaceByLoops(*ppzFace, &n, &apz) != 0) {
            void* pv = apz;
            ax_free(&pv);
            AX_RAISE("ax_DivideFaceByLoops");
        }
        // The division may hand back the very face it was given. That face must not be deleted, as
        // it is then the result.
        const bool bOther = n > 1 || (n == 1 && apz[0] != *ppzFace);
        if (bOther && ax_dlfcal(0, *ppzFace) != 0) {
            void* pv = apz;
            ax_free(&pv);
            AX_RAISE("ax_dlfcal");
        }
        *ppzFace = nullptr;
        *pnFace = n;
        *papzFace = apz;
    });
}

// Tests an edge against loop polylines in two dimensions: its curve is approximated by a polyline
// and converted into the coordinates of the face's plane. The loop polylines have to be in the
// same coordinates for the result to mean anything.
int st_IsEdgeInsideLoop(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int nPolyline, NW_CURVE* const* apzPolyline,
                        int* pbIsInside)
{
    return KXU_GUARD_RC("st_IsEdgeInsideLoop", 99, [&] {
        AX_CHECK(pbIsInside);
        *pbIsInside = 0;
        NF_PLANE* pzPlane = nullptr;
        if (st_GetPlaneFromFace(pzFace, &pzPlane) != 0)
            AX_RAISE("st_GetPlaneFromFace");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        struct Holder {
            NW_CURVE* p = nullptr;
            ~Holder() { nwFreNbs(&p); }
        } zPoly, z2D;
        if (gm_xwApxPyl2(adTol, adTol[2], pzCurve, 100, 1, &zPoly.p) != 0 || zPoly.p == nullptr)
            AX_RAISE("gm_xwApxPyl2");
        if (gm_ConvertNbc3Dto2D(adTol, 0, pzPlane, zPoly.p, &z2D.p) != 0 || z2D.p == nullptr)
            AX_RAISE("gm_ConvertNbc3Dto2D");
        int iResult = 0;
        NW_CURVE* apz[1] = {z2D.p};
        // Just a positive return code is an error; beyond that only the result 1 counts as inside,
        // and any other value gives 0.
        if (ax_CheckLoopIncludePrecisely(1, apz, nPolyline, apzPolyline, &iResult) > 0)
            AX_RAISE("ax_CheckLoopIncludePrecisely");
        *pbIsInside = iResult == 1 ? 1 : 0;
        return 0;
    });
}

// Assigns each candidate loop to the first face whose boundary contains it, so the order of
// vpzFace decides between several matches. Loops that fit nowhere are appended to vzLeft, which is
// not cleared here.
int st_ClassifyInnerLoopsIntoFaces(const std::vector<AX_ELEMENT*>& vpzFace, const std::vector<DirLoop>& vzCandidate,
                                   std::map<AX_ELEMENT*, std::vector<DirLoop>, KelCompareIdElementPtr>& mapFaceLoops,
                                   std::vector<DirLoop>& vzLeft)
{
    return KXU_GUARD_RC("st_ClassifyInnerLoopsIntoFaces", 99, [&] {
        std::set<size_t> setLeft;
        for (size_t i = 0; i < vzCandidate.size(); ++i)
            setLeft.insert(i);
        for (AX_ELEMENT* pzFace : vpzFace) {
            if (setLeft.empty())
                break;
            if (ax_stfcpu(pzFace) != 0)
                AX_RAISE("ax_stfcpu");
            if (ax_cluvfc(pzFace) != 0)
                AX_RAISE("ax_cluvfc");
            // The first loop stands for the outer boundary. This holds because the caller passes
            // faces with a single loop and adds the inner loops only after this classification.
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("ax_GetFaceFirstLoop");
            int nPoly = 0;
            NW_CURVE** apzPoly = nullptr;
            if (ax_CreatePolylineFromLoop(1, pzLoop, &nPoly, &apzPoly) != 0)
                AX_RAISE("ax_CreatePolylineFromLoop");
            struct Polys {
                int n;
                NW_CURVE** ap;
                ~Polys()
                {
                    for (int i = 0; ap != nullptr && i < n; ++i)
                        nwFreNbs(&ap[i]);
                    void* pv = ap;
                    ax_free(&pv);
                }
            } zPolys{nPoly, apzPoly};
            for (auto it = setLeft.begin(); it != setLeft.end();) {
                // A loop is inside if every one of its edges is; a single edge outside rules this
                // face out.
                bool bInside = true;
                for (const vuq::KtpDirectedEdge& z : vzCandidate[*it]) {
                    int b = 0;
                    if (st_IsEdgeInsideLoop(z.GetEdge(), pzFace, nPoly, apzPoly, &b) != 0)
                        AX_RAISE("st_IsEdgeInsideLoop");
                    if (!b) {
                        bInside = false;
                        break;
                    }
                }
                if (bInside) {
                    mapFaceLoops[pzFace].push_back(vzCandidate[*it]);
                    // Erasing invalidates the iterator, so the loop goes on from the one that
                    // erase returns. The candidate is thereby closed to later faces.
                    it = setLeft.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (size_t i : setLeft)
            vzLeft.push_back(vzCandidate[i]);
        return 0;
    });
}

} // namespace

// Fetches the plane behind a face. If the surface carries no analytic form yet, one is attached to
// it, so the call can change the face's surface data. A surface that is not a plane is an error.
int st_GetPlaneFromFace(AX_ELEMENT* pzFace, NF_PLANE** ppzPlane)
{
    return KXU_GUARD_RC("st_GetPlaneFromFace", 99, [&] {
        NF_SURFACE* pzNbf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf) != 0 || pzNbf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        if (pzNbf->sfgeom == nullptr) {
            double adTol[3];
            if (ax_GetTol(adTol) != 0)
                AX_RAISE("ax_GetTol");
            if (gm_AttachAnalyticSurface(adTol, pzNbf) != 0)
                AX_RAISE("not plane");
        }
        if (pzNbf->type != NF_TYPE_PLANE)
            AX_RAISE("not plane");
        if (ac_GetNbfPlane(pzNbf, ppzPlane) != 0 || *ppzPlane == nullptr)
            AX_RAISE("ac_GetNbfPlane");
        return 0;
    });
}

// bOneSided selects how loops become faces; with 0, pzFacePlaneOrg is required. It is copied but
// not deleted here. A chain that cannot be directed or closed is logged and left out, while a
// failure in building the faces ends the call with 99. The caller frees *papzFaceOnPlane.
int st_CreateShellPlanarFacesFromIntersectionEdges(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzShell,
                                                   AX_ELEMENT* pzFacePlaneOrg,
                                                   const std::vector<AX_ELEMENT*>& vpzEdgeOnPlane,
                                                   const std::vector<vuq::KtpDirectedEdge>& vzDirEdge,
                                                   int bOneSided, int* pnFaceOnPlane, AX_ELEMENT*** papzFaceOnPlane)
{
    static const char* const NAME = "st_CreateShellPlanarFacesFromIntersectionEdges";
    std::vector<AX_ELEMENT*> vpzResult;
    const int iRc = KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pnFaceOnPlane && papzFaceOnPlane);
        *pnFaceOnPlane = 0;
        *papzFaceOnPlane = nullptr;
        std::vector<AX_ELEMENT*> vpzEdge;
        {
            // An edge used in both directions appears twice in vzDirEdge, but the classification
            // needs it once. The order of first appearance is kept.
            std::set<AX_ELEMENT*> setSeen;
            for (const vuq::KtpDirectedEdge& z : vzDirEdge) {
                if (setSeen.insert(z.GetEdge()).second)
                    vpzEdge.push_back(z.GetEdge());
            }
        }
        Chains zFirst, zSecond;
        if (!vpzEdge.empty()) {
            const int iClassRc =
                bOneSided ? ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vpzEdge.size()), vpzEdge.data(), 0,
                                                          &zFirst.n, &zFirst.an, &zFirst.aap)
                          : ax_ClassifyEdgesOnPlaneIntoEdgeLoops(static_cast<int>(vpzEdge.size()), vpzEdge.data(),
                                                                 zPlane.m_adNormal, 1, &zFirst.n, &zFirst.an,
                                                                 &zFirst.aap, &zSecond.n, &zSecond.an, &zSecond.aap);
            if (iClassRc != 0) {
                ax_Warn(NAME, iClassRc,
                        bOneSided ? "ax_ClassifyEdgesIntoEdgeLoops" : "ax_ClassifyEdgesOnPlaneIntoEdgeLoops");
                // A failed classification counts as having found no chains. Two-sided, the copy of
                // the original face is still produced.
                zFirst.n = zSecond.n = 0;
            }
        }
        VertexEdgeMap mapVertexEdge;
        // Two-sided, the map stays empty, so open chains can be closed by bridges alone.
        if (bOneSided) {
            for (AX_ELEMENT* pzEdge : vpzEdgeOnPlane) {
                AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzS, &pzE) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                if (pzS == nullptr || pzE == nullptr) {
                    ax_Warn(NAME, 0, "apzVtx[i] == NULL");
                    continue;
                }
                // Each edge is entered from both of its ends, so the path search can follow it
                // either way.
                mapVertexEdge.emplace(pzS, vuq::KtpDirectedEdge(pzEdge, 1));
                mapVertexEdge.emplace(pzE, vuq::KtpDirectedEdge(pzEdge, -1));
            }
        }
        std::vector<DirLoop> vzClosed, vzOpen, vzInner;
        // Directs the chains of one group and sorts them into closed and open ones. Every chain
        // has its own guard, so an exception in one does not cost the others. Without a list for
        // open chains they are dropped.
        auto Sequence = [&](const Chains& z, std::vector<DirLoop>* pvzClosed, std::vector<DirLoop>* pvzOpen) {
            for (int i = 0; i < z.n; ++i) {
                DirLoop vzLoop;
                bool bClosed = false;
                bool bOk = false;
                KXU_GUARD_CLEAR(NAME, "st_CalculateDirectedEdgeSequence", [&] {
                    bOk = st_CalculateDirectedEdgeSequence(z.Get(i), vzDirEdge, !bOneSided, vzLoop, &bClosed);
                });
                if (!bOk) {
                    ax_Warn(NAME, i, "st_CalculateDirectedEdgeSequence");
                    continue;
                }
                if (vzLoop.empty()) {
                    ax_Warn(NAME, i, "zLoop.empty()");
                    continue;
                }
                if (bClosed)
                    pvzClosed->push_back(vzLoop);
                else if (pvzOpen != nullptr)
                    pvzOpen->push_back(vzLoop);
            }
        };
        Sequence(zFirst, &vzClosed, &vzOpen);
        // The second group holds loops to be cut into other faces; an open one among them is of no
        // use and is not kept.
        if (!bOneSided)
            Sequence(zSecond, &vzInner, nullptr);

        // Runs parallel to vzOpen. The start points are saved up front because chains of vzOpen
        // are emptied below while their indices stay in use.
        std::vector<Terminal> vzTerminal(vzOpen.size());
        for (size_t i = 0; i < vzOpen.size(); ++i) {
            vzTerminal[i].pzVertex = vzOpen[i].front().GetStartVertex();
            VertexPoint(vzTerminal[i].pzVertex, vzTerminal[i].adPoint);
        }
        for (size_t i = 0; i < vzOpen.size(); ++i) {
            if (vzOpen[i].empty())
                continue;
            DirLoop vzLoop;
            std::set<size_t> setUsed;
            bool bOk = false;
            KXU_GUARD_CLEAR(NAME, "st_SearchClosedLoopFromOpenLoopsAndVertexEdgeMaps", [&] {
                bOk = st_SearchClosedLoopFromOpenLoopsAndVertexEdgeMaps(zPlane, i, vzOpen, vzTerminal, mapVertexEdge,
                                                                         vzLoop, setUsed);
            });
            if (!bOk) {
                ax_Warn(NAME, static_cast<int>(i), "st_SearchClosedLoopFromOpenLoopsAndVertexEdgeMaps");
                continue;
            }
            // Emptying the chains rather than erasing them keeps the indices valid and stops them
            // from being used in a second loop.
            for (size_t j : setUsed)
                vzOpen[j].clear();
            vzClosed.push_back(vzLoop);
        }

        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzCurrent = nullptr;
        std::vector<AX_ELEMENT*> vpzNew;
        for (const DirLoop& vzLoop : vzClosed) {
            // Two-sided, pzCurrent is reset after each loop; one-sided, it carries over. Three
            // closed loops therefore make three faces in the first case and one face with three
            // loops in the second. The surface is created once, on first need, and shared by the
            // faces.
            if (pzCurrent == nullptr) {
                if (pzTSur == nullptr)
                    pzTSur = st_CreatePlaneTSur(zPlane);
                int iId = 0;
                if (ax_mxfcid2(&iId) != 0)
                    AX_RAISE("ax_mxfcid2");
                if (ax_addfac2(pzShell, pzTSur, iId + 1, 1, 1, 1, 1, 1, zPlane.m_iColorId, &pzCurrent) != 0 ||
                    pzCurrent == nullptr)
                    AX_RAISE("ax_addfac2");
                if (pzFacePlaneOrg != nullptr && ax_CopyNonAssemblyAttribute(pzFacePlaneOrg, pzCurrent) != 0)
                    AX_RAISE("ax_CopyNonAssemblyAttribute");
            }
            if (st_AddLoopToFace(pzCurrent, vzLoop, 0) != 0)
                AX_RAISE("st_AddLoopToFace");
            if (!bOneSided) {
                vpzNew.push_back(pzCurrent);
                pzCurrent = nullptr;
            }
        }
        if (bOneSided) {
            if (pzCurrent != nullptr) {
                int n = 0;
                AX_ELEMENT** apz = nullptr;
                // The loops put on the one face may bound separate regions, or holes in one
                // another; the division sorts them into proper faces.
                st_DivideFaceByLoops(&pzCurrent, &n, &apz);
                vpzResult.assign(apz, apz + (apz != nullptr ? n : 0));
                void* pv = apz;
                ax_free(&pv);
            }
        } else {
            AX_CHECK(pzFacePlaneOrg != NULL);
            // The copy keeps the face's own edges, so that it stays joined
            // to its neighbours once the original goes.
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_CopyFace(pzFacePlaneOrg, 0, nullptr, 1, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
                AX_RAISE("ax_CopyFace");
            if (ax_CopyNonAssemblyAttribute(pzFacePlaneOrg, pzCopy) != 0)
                AX_RAISE("ax_CopyNonAssemblyAttribute");
            AX_ELEMENT* pzTFace = nullptr;
            if (ax_addtfc(pzCopy, pzShell, 1, &pzTFace) != 0)
                AX_RAISE("ax_addtfc");
            std::map<AX_ELEMENT*, std::vector<DirLoop>, KelCompareIdElementPtr> mapFaceLoops;
            std::vector<DirLoop> vzLeft;
            if (!vzInner.empty()) {
                if (st_ClassifyInnerLoopsIntoFaces(vpzNew, vzInner, mapFaceLoops, vzLeft) != 0)
                    AX_RAISE("st_ClassifyInnerLoopsIntoFaces");
                // A loop inside none of the new faces must lie in what remains of the original, so
                // it goes to the copy.
                for (const DirLoop& vz : vzLeft)
                    mapFaceLoops[pzCopy].push_back(vz);
                for (const auto& z : mapFaceLoops) {
                    for (const DirLoop& vz : z.second) {
                        // The loops are added only after the classification is complete, as type 1
                        // behind the outer loop that it relied on.
                        if (st_AddLoopToFace(z.first, vz, 1) != 0)
                            AX_RAISE("st_AddLoopToFace");
                    }
                }
            }
            // The new faces come first in the result and the copy of the original last.
            vpzResult = vpzNew;
            vpzResult.push_back(pzCopy);
        }
        *pnFaceOnPlane = static_cast<int>(vpzResult.size());
        *papzFaceOnPlane = st_AllocHandles(vpzResult);
        return 0;
    });
    if (iRc != 0)
        ax_Warn(NAME, 99, "unknown exception");
    return iRc;
}

} // namespace plane_cut
