// Ends of STEdges that have no original edges of their own, taken from the
// edges their S-face shares with the neighbour S-face, and the reference
// coordinates of an STEdge's ends.
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"

#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdgesCommon.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

using namespace KspACPlanes;

namespace {

enum : int { SEDGE_FILLET = 1 };

// Removes a temporary loop (not its edges) on every way out.
struct TemporaryLoop {
    // Null until ax_CreateTemporaryLoop fills it through its address, so leaving the scope before
    // that removes nothing.
    AX_ELEMENT* p = nullptr;
    ~TemporaryLoop()
    {
        if (p != nullptr)
            ax_RemoveTemporaryLoopWithoutSurface(p, 0);
    }
};

} // namespace

// Adds to vFace without clearing it and keeps each face once, in the order found. An S-face with
// faces of its own yields those alone. One without any is represented by the faces of the fillet
// S-edges on its loops.
int st_CollectFaceInFilletSEdge(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>& vFace)
{
    return KXU_GUARD_RC("st_CollectFaceInFilletSEdge", 99, [&] {
        auto Add = [&](AX_ELEMENT* pz) {
            if (std::find(vFace.begin(), vFace.end(), pz) == vFace.end())
                vFace.push_back(pz);
        };
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr), "ax_GetSFaceAllFace");
        const std::vector<AX_ELEMENT*> vOwn = Take(n, apz);
        if (!vOwn.empty()) {
            for (AX_ELEMENT* pz : vOwn)
                Add(pz);
            return 0;
        }
        Must(ax_GetSFaceAllSLoop(pzSFace, &n, &apz), "ax_GetSFaceAllSLoop");
        for (AX_ELEMENT* pzSLoop : Take(n, apz)) {
            int m = 0;
            AX_ELEMENT** apzST = nullptr;
            Must(ax_GetSLoopAllSTEdge(pzSLoop, &m, &apzST), "ax_GetSLoopAllSTEdge");
            for (AX_ELEMENT* pzSTEdge : Take(m, apzST)) {
                AX_ELEMENT* pzSEdge = nullptr;
                Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge), "ax_GetSTEdgeSEdge");
                int eType = -1;
                Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
                if (eType != SEDGE_FILLET)
                    continue;
                int k = 0;
                AX_ELEMENT** apzF = nullptr;
                // A fillet S-edge whose faces can't be read is passed over, while the other calls
                // here raise.
                if (ax_GetSEdgeAllFace(pzSEdge, &k, &apzF, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr) != 0)
                    continue;
                for (AX_ELEMENT* pz : Take(k, apzF))
                    Add(pz);
            }
        }
        return 0;
    });
}

// Finds the edges between the faces of both S-faces and returns them as one ordered chain. The
// return code is 0 even when there is none, and then neither output is written, so callers must
// preset the count to 0 and the array to null. A returned array belongs to the caller.
int st_GetSTEdgeAllEdgesSharedWithNeighborSFace(AX_ELEMENT* pzSTEdge, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return KXU_GUARD_RC("st_GetSTEdgeAllEdgesSharedWithNeighborSFace", 99, [&] {
        AX_CHECK(pnEdge && papzEdge);
        AX_ELEMENT* pzSFace = nullptr;
        Must(ax_GetSTEdgeSFace(pzSTEdge, &pzSFace), "ax_GetSTEdgeSFace");
        AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
        Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzNT, &pzNS), "ax_GetSTEdgeNeighborSFace");
        if (pzNS == nullptr)
            return 0;
        std::vector<AX_ELEMENT*> vF0, vF1;
        Must(st_CollectFaceInFilletSEdge(pzSFace, vF0), "st_CollectFaceInFilletSEdge");
        Must(st_CollectFaceInFilletSEdge(pzNS, vF1), "st_CollectFaceInFilletSEdge");
        std::vector<AX_ELEMENT*> vG;
        // Two S-faces that border the same fillet can both collect its faces. Such faces stay on
        // the first side alone: {A, F} and {F, B} become {A, F} and {B}. Otherwise F would lie in
        // both groups and the border between them would not be defined.
        for (AX_ELEMENT* pz : vF1)
            if (std::find(vF0.begin(), vF0.end(), pz) == vF0.end())
                vG.push_back(pz);
        if (vF0.empty() || vG.empty())
            return 0;
        int nCommon = 0;
        AX_ELEMENT** apzCommon = nullptr;
        Must(ax_Get2FaceGroupsCommonEdges(static_cast<int>(vF0.size()), vF0.data(), static_cast<int>(vG.size()),
                                          vG.data(), &nCommon, &apzCommon),
             "ax_Get2FaceGroupsCommonEdges");
        std::vector<AX_ELEMENT*> vCommon = Take(nCommon, apzCommon);
        if (vCommon.empty())
            return 0;
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        Must(ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vCommon.size()), vCommon.data(), 0, &nLoop, &anSize,
                                           &aapzLoop),
             "ax_ClassifyEdgesIntoEdgeLoops");
        std::vector<std::vector<AX_ELEMENT*>> vLoop;
        // The edges are copied out of the inner lists before the two outer arrays are freed below,
        // so vLoop does not depend on that memory.
        for (int i = 0; i < nLoop; ++i)
            vLoop.push_back(Take(anSize != nullptr ? anSize[i] : 0, aapzLoop != nullptr ? aapzLoop[i] : nullptr));
        void* pv = anSize;
        ax_free(&pv);
        pv = aapzLoop;
        ax_free(&pv);
        // Several separate chains have no single pair of ends, so they count as no result.
        if (vLoop.size() != 1 || vLoop[0].empty())
            return 0;
        // The chain is copied to ax_calloc memory because it outlives this function; the callers
        // here hand it to Take.
        if (ax_calloc(vLoop[0].size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        std::copy(vLoop[0].begin(), vLoop[0].end(), static_cast<AX_ELEMENT**>(pv));
        *papzEdge = static_cast<AX_ELEMENT**>(pv);
        *pnEdge = static_cast<int>(vLoop[0].size());
        return 0;
    });
}

// Puts the edges into a temporary loop and lets the loop settle their directions, so the given
// edges need not all point the same way. The ends are the start of the first UV curve and the end
// of the last. An empty list is refused by the check, which the callers use to detect a missing
// chain.
int st_GetEdgeArrayTerminalVertex(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* apzTermVtx[2],
                                  double aadTermCod[2][3])
{
    return KXU_GUARD_RC("st_GetEdgeArrayTerminalVertex", 99, [&] {
        AX_CHECK(apzTermVtx && aadTermCod);
        AX_CHECK(nEdge > 0 && apzEdge);
        // The loop function takes a non-const array, so it works on a copy and the caller's list
        // is left as it is.
        std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        TemporaryLoop zLoop;
        int bOpen = 0;
        Must(ax_CreateTemporaryLoop(nEdge, vEdge.data(), &zLoop.p, &bOpen), "ax_CreateTemporaryLoop");
        if (zLoop.p == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");
        AX_ELEMENT* pzFirst = nullptr;
        Must(ax_GetLoopFirstUvc(zLoop.p, &pzFirst), "ax_GetLoopFirstUvc");
        AX_ELEMENT* pzLast = nullptr;
        // The curves of a loop form a ring, so the one before the first is the last.
        Must(ax_GetUvcPrevInLoop(pzFirst, &pzLast), "ax_GetUvcPrevInLoop");
        int eDir = 0;
        AX_ELEMENT *pzE = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
        Must(ax_GetUvcInfoInLoop(pzFirst, &eDir, &pzE, &pzV0, &pzV1, nullptr, nullptr), "ax_GetUvcInfoInLoop");
        // Must be saved before the next call, which overwrites pzV0 and pzV1.
        apzTermVtx[0] = pzV0;
        Must(ax_GetUvcInfoInLoop(pzLast, &eDir, &pzE, &pzV0, &pzV1, nullptr, nullptr), "ax_GetUvcInfoInLoop");
        apzTermVtx[1] = pzV1;
        VertexCod(apzTermVtx[0], aadTermCod[0]);
        VertexCod(apzTermVtx[1], aadTermCod[1]);
        return 0;
    });
}

// Uses the STEdge's own original edges if it has some, else the chain shared with the neighbour
// S-face. With neither, the empty chain fails the check in st_GetEdgeArrayTerminalVertex and the
// result is not 0.
int st_GetSTEdgeTerminalVertices(AX_ELEMENT* pzSTEdge, AX_ELEMENT* apzTermVtx[2], double aadTermCod[2][3])
{
    return KXU_GUARD_RC("st_GetSTEdgeTerminalVertices", 99, [&] {
        AX_CHECK(apzTermVtx && aadTermCod);
        std::vector<AX_ELEMENT*> vUvc;
        std::vector<int> vDir;
        STEdgeUvcs(pzSTEdge, vUvc, vDir);
        if (!vUvc.empty()) {
            OrgTerminalVertices(vUvc, vDir, apzTermVtx);
            VertexCod(apzTermVtx[0], aadTermCod[0]);
            VertexCod(apzTermVtx[1], aadTermCod[1]);
            return 0;
        }
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(st_GetSTEdgeAllEdgesSharedWithNeighborSFace(pzSTEdge, &n, &apz),
             "st_GetSTEdgeAllEdgesSharedWithNeighborSFace");
        const std::vector<AX_ELEMENT*> vChain = Take(n, apz);
        Must(st_GetEdgeArrayTerminalVertex(static_cast<int>(vChain.size()), vChain.data(), apzTermVtx, aadTermCod),
             "st_GetEdgeArrayTerminalVertex");
        return 0;
    });
}

// Dummy means that there is neither a neighbour S-face nor an original edge, so no ends can be
// read from it. A failing query answers false.
bool st_IsDummySTEdge(AX_ELEMENT* pzSTEdge)
{
    return KXU_GUARD_RC("st_IsDummySTEdge", false, [&] {
        AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
        Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzNT, &pzNS), "ax_GetSTEdgeNeighborSFace");
        if (pzNS != nullptr)
            return false;
        std::vector<AX_ELEMENT*> vUvc;
        std::vector<int> vDir;
        STEdgeUvcs(pzSTEdge, vUvc, vDir);
        return vUvc.empty();
    });
}

// Returns the smallest of the four distances and the indices that give it, first index for aadCod0
// and second for aadCod1. With ends at 0 and 10 against 11 and 20 the distances are 11, 20, 1 and
// 10, so the pair is (1, 0) and the result 1. The result is -1 on failure.
double st_GetClosestPair(const double aadCod0[2][3], const double aadCod1[2][3], int aiClosestPair[2])
{
    return KXU_GUARD_RC("st_GetClosestPair", -1.0, [&] {
        AX_CHECK(aadCod0 && aadCod1 && aiClosestPair);
        aiClosestPair[0] = aiClosestPair[1] = 0;
        double d = Dist(aadCod0[0], aadCod1[0]);
        const int aiPair[3][2] = {{0, 1}, {1, 0}, {1, 1}};
        for (const auto& ij : aiPair) {
            const double dOne = Dist(aadCod0[ij[0]], aadCod1[ij[1]]);
            // Strictly less, so on equal distances the earlier pair stays, beginning with (0, 0).
            if (dOne < d) {
                d = dOne;
                aiClosestPair[0] = ij[0];
                aiClosestPair[1] = ij[1];
            }
        }
        return d;
    });
}

// The shared chain has ends but no direction relative to the S-loop. It is turned so that
// apzOrgVtx[0] is where the loop comes in, judged first by the previous vertex, then by the
// STEdges before and after. When none of them helps, the vertices are still filled, in the chain's
// own order, and -1 tells that this order is a guess.
int st_GetTerminalVertexFromUvcSharedWithNeighborSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzPrevVtx,
                                                        AX_ELEMENT* apzOrgVtx[2])
{
    return KXU_GUARD_RC("st_GetTerminalVertexFromUvcSharedWithNeighborSFace", 99, [&] {
        AX_CHECK(apzOrgVtx);
        apzOrgVtx[0] = apzOrgVtx[1] = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(st_GetSTEdgeAllEdgesSharedWithNeighborSFace(pzSTEdge, &n, &apz),
             "st_GetSTEdgeAllEdgesSharedWithNeighborSFace");
        const std::vector<AX_ELEMENT*> vChain = Take(n, apz);
        AX_ELEMENT* apzT[2] = {nullptr, nullptr};
        double aadC[2][3];
        Must(st_GetEdgeArrayTerminalVertex(static_cast<int>(vChain.size()), vChain.data(), apzT, aadC),
             "st_GetEdgeArrayTerminalVertex");
        auto Pair = [&](bool bInOrder) {
            apzOrgVtx[0] = bInOrder ? apzT[0] : apzT[1];
            apzOrgVtx[1] = bInOrder ? apzT[1] : apzT[0];
        };
        if (pzPrevVtx != nullptr) {
            double adPV[3];
            VertexCod(pzPrevVtx, adPV);
            // In order when the previous vertex is nearer to end 0. If it is equally far from
            // both, the chain is turned round.
            Pair(Dist(adPV, aadC[1]) > Dist(adPV, aadC[0]));
            return 0;
        }
        // Readable ends of another STEdge, or false.
        auto EndsOf = [](AX_ELEMENT* pz, double aad[2][3]) {
            // A null STEdge and one without readable ends both give false, so the steps below can
            // pass on whatever Prev and Next return.
            AX_ELEMENT* apzE[2] = {nullptr, nullptr};
            return pz != nullptr && st_GetSTEdgeTerminalVertices(pz, apzE, aad) == 0;
        };
        auto Next = [](AX_ELEMENT* pz) {
            AX_ELEMENT* p = nullptr;
            Must(ax_GetSTEdgeNextInLoop(pz, 1, &p), "ax_GetSTEdgeNextInSLoop");
            return p;
        };
        auto Prev = [](AX_ELEMENT* pz) {
            AX_ELEMENT* p = nullptr;
            Must(ax_GetSTEdgePrevInSLoop(pz, 1, &p), "ax_GetSTEdgePrevInSLoop");
            return p;
        };
        int aiPair[2] = {0, 0};
        double aadD[2][3];
        AX_ELEMENT* pzPS = Prev(pzSTEdge);
        // With a dummy in front, the direct successor is the better witness, because it touches
        // this STEdge while the one before the dummy may lie away from it.
        if (pzPS != nullptr && st_IsDummySTEdge(pzPS)) {
            AX_ELEMENT* pzNX = Next(pzSTEdge);
            if (pzNX != nullptr && !st_IsDummySTEdge(pzNX) && EndsOf(pzNX, aadD)) {
                st_GetClosestPair(aadC, aadD, aiPair);
                // The chain's end that meets the successor must come last, so index 1 means that
                // the order is right.
                Pair(aiPair[0] == 1);
                return 0;
            }
            // Just one dummy is stepped over. If the STEdge before it is a dummy as well, EndsOf
            // fails and the successor is tried.
            pzPS = Prev(pzPS);
        }
        if (EndsOf(pzPS, aadD)) {
            // The predecessor comes first in this call, so the chain's index is aiPair[1]. The end
            // that meets the predecessor must come first, hence the test for 0.
            st_GetClosestPair(aadD, aadC, aiPair);
            Pair(aiPair[1] == 0);
            return 0;
        }
        // Last resort, again stepping over one dummy at most.
        AX_ELEMENT* pzNX = Next(pzSTEdge);
        if (pzNX != nullptr && st_IsDummySTEdge(pzNX))
            pzNX = Next(pzNX);
        if (EndsOf(pzNX, aadD)) {
            st_GetClosestPair(aadC, aadD, aiPair);
            Pair(aiPair[0] == 1);
            return 0;
        }
        Pair(true);
        return -1;
    });
}

// For a fillet S-edge the reference ends lie on the fillet surface and span the stretch where both
// side curves run next to each other. Other S-edges take the overlapping-fillet result or the
// original ends. Returns -1 without usable edges or side curves, -2 when the first edge lies on
// neither side, and -3 unless there is exactly one fillet face.
int st_CalcOrgVtxCodFromRef(AX_ELEMENT* pzSTEdge, const double aadOrg[2][3], double aadRef[2][3])
{
    return KXU_GUARD_RC("st_CalcOrgVtxCodFromRef", 99, [&] {
        AX_CHECK(aadRef);
        AX_ELEMENT* pzSEdge = nullptr;
        Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge), "ax_GetSTEdgeSEdge");
        int eType = -1;
        Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
        if (eType != SEDGE_FILLET) {
            // If the special calculation fails, the original ends are used instead. With aadOrg
            // null, aadRef is then left unwritten although the result is 0.
            if (st_IsSEdgeBetweenOverlappingFillet(pzSTEdge) &&
                st_CalcRefCod4SEdgeBetweenOverlappingFillet(pzSTEdge, aadOrg, aadRef) == 0)
                return 0;
            if (aadOrg != nullptr)
                std::copy(&aadOrg[0][0], &aadOrg[0][0] + 6, &aadRef[0][0]);
            return 0;
        }
        // 2. The STEdge's own edges and its first one.
        std::vector<AX_ELEMENT*> vUvc;
        std::vector<int> vDir;
        STEdgeUvcs(pzSTEdge, vUvc, vDir);
        // setOwn limits the own side to this STEdge's part in step 4, and pzE0 tells in step 3
        // which side that is.
        KSP_AC_ELEMENT_SET setOwn;
        AX_ELEMENT* pzE0 = nullptr;
        for (size_t k = 0; k < vUvc.size(); ++k) {
            AX_ELEMENT* pzEdge = nullptr;
            Must(ax_GetUvcEdge(vUvc[k], &pzEdge), "ax_GetUvcEdge");
            setOwn.insert(pzEdge);
            if (k == 0)
                pzE0 = pzEdge;
        }
        // Without own edges the first shared edge identifies the side. setOwn stays empty, and
        // step 4 then takes the whole side.
        if (vUvc.empty()) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            Must(st_GetSTEdgeAllEdgesSharedWithNeighborSFace(pzSTEdge, &n, &apz),
                 "st_GetSTEdgeAllEdgesSharedWithNeighborSFace");
            const std::vector<AX_ELEMENT*> vChain = Take(n, apz);
            if (vChain.empty())
                return -1;
            pzE0 = vChain[0];
        }
        // 3. The fillet faces and the side curves; the side touching e0.
        int nFace = 0, anSide[2] = {0, 0};
        AX_ELEMENT **apzFace = nullptr, **aapzSide[2] = {nullptr, nullptr};
        Must(ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, &nFace, &apzFace, nullptr, &anSide[0], &aapzSide[0],
                                               &anSide[1], &aapzSide[1], nullptr, nullptr, nullptr, nullptr),
             "ax_GetSEdgeAllFace");
        const std::vector<AX_ELEMENT*> vFace = Take(nFace, apzFace);
        std::vector<AX_ELEMENT*> avSide[2] = {Take(anSide[0], aapzSide[0]), Take(anSide[1], aapzSide[1])};
        std::vector<AX_ELEMENT*> avSideEdge[2];
        int iSd = -1;
        for (int j = 0; j < 2; ++j)
            for (AX_ELEMENT* pzUvc : avSide[j]) {
                // A null is stored for a missing UV curve too, so that avSideEdge[j][k] keeps
                // belonging to avSide[j][k].
                AX_ELEMENT* pzEdge = nullptr;
                if (pzUvc != nullptr)
                    Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
                avSideEdge[j].push_back(pzEdge);
                if (iSd < 0 && pzEdge != nullptr && pzEdge == pzE0)
                    iSd = j;
            }
        // Neither side contains the first edge, so it can't be told which curve is this STEdge's
        // own.
        if (iSd < 0)
            return -2;
        AX_CHECK(iSd==0 || iSd==1);
        // 4. Each side as one 3D curve.
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        struct Curve {
            // Owns the curve and frees it on each way out, including a raise halfway through the
            // joining.
            NW_CURVE* p = nullptr;
            ~Curve() { nwFreNbs(&p); }
        } azSide[2];
        for (int j = 0; j < 2; ++j) {
            AX_ELEMENT* pzPrevEdge = nullptr;
            for (size_t k = 0; k < avSide[j].size(); ++k) {
                AX_ELEMENT* pzEdge = avSideEdge[j][k];
                if (avSide[j][k] == nullptr || pzEdge == nullptr)
                    continue;
                // On the own side, edges of other STEdges are left out. The opposite side is taken
                // whole, since step 7 cuts it to the overlap anyway.
                if (j == iSd && !vUvc.empty() && setOwn.count(pzEdge) == 0)
                    continue;
                // An edge listed twice in a row would otherwise be joined to itself.
                if (pzEdge == pzPrevEdge)
                    continue;
                pzPrevEdge = pzEdge;
                if (azSide[j].p == nullptr) {
                    // The first curve is obtained as one that this function frees. The later ones
                    // are borrowed through the Ptr call and must not be freed here.
                    Must(ax_GetUvc3DCurveGeometry(avSide[j][k], &azSide[j].p), "ax_CopyUvc3DCurveGeometry");
                    continue;
                }
                NW_CURVE* pzNext = nullptr;
                Must(ax_GetUvc3DCurveGeometryPtr(avSide[j][k], &pzNext), "ax_GetUvc3DCurveGeometryPtr");
                NW_CURVE* pzJoined = nullptr;
                // The old curve is an input of the join, so it is freed afterwards. If the join
                // raises, azSide still owns it.
                Must(gm_ForceToConnect2Nbs(adTol, azSide[j].p, pzNext, &pzJoined), "gm_ForceToConnect2Nbs");
                nwFreNbs(&azSide[j].p);
                azSide[j].p = pzJoined;
            }
        }
        // Both sides are needed for an overlap, so one missing curve ends the calculation.
        if (azSide[iSd].p == nullptr || azSide[1 - iSd].p == nullptr)
            return -1;
        // 5. Their ends; one fillet face only.
        double aaadEnd[2][2][3];
        for (int j = 0; j < 2; ++j)
            Must(gm_GetNbcTerminals(adTol, azSide[j].p, 0, aaadEnd[j][0], aaadEnd[j][1], nullptr, nullptr),
                 "gm_GetNbcTerminals");
        // The parameters compared below have a common meaning on a single surface alone.
        if (vFace.size() != 1)
            return -3;
        // 6. The running parameter and the ends' feet on the fillet surface.
        AX_ELEMENT* pzFilletAttr = nullptr;
        Must(sp_GetRelatedFilletFaceAttr(vFace[0], &pzFilletAttr), "sp_GetRelatedFilletFaceAttr");
        if (pzFilletAttr == nullptr)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        int iCircularDir = 0;
        Must(sp_GetInfoFilletFaceAttr(pzFilletAttr, nullptr, &iCircularDir, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr),
             "sp_GetInfoFilletFaceAttr");
        // The running parameter is the one that is not circular: circular direction 0 gives p = 1,
        // any other value gives p = 0.
        const int p = iCircularDir == 0 ? 1 : 0;
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(vFace[0], &pzSurface), "ax_GetFaceSurfGeometryPtr");
        double aaadUv[2][2][2];
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k) {
                double adFoot[3], u = 0.0, v = 0.0, dExtra = 0.0;
                // The first call finds the foot and its parameters, and the second takes those as
                // its start and delivers the values that are used.
                Must(ax_scstpt(adTol, aaadEnd[j][k], pzSurface, adFoot, &u, &v, &dExtra), "ax_scstpt");
                double adRefined[3], u1 = u, v1 = v, dDist = 0.0;
                int iStatus = 0;
                Must(gm_SfPrp1(pzSurface, aaadEnd[j][k], u, v, adRefined, &u1, &v1, &dDist, &iStatus), "gm_SfPrp1");
                aaadUv[j][k][0] = u1;
                aaadUv[j][k][1] = v1;
            }
        for (int j = 0; j < 2; ++j)
            if (aaadUv[j][0][p] > aaadUv[j][1][p]) {
                std::swap(aaadUv[j][0], aaadUv[j][1]);
                std::swap(aaadEnd[j][0], aaadEnd[j][1]);
            }
        // 7. The part of side j that the other side overlaps.
        const int jo = 1 - iSd;
        // Starts from the own side's feet and narrows the running parameter alone. Own 0 to 10 and
        // other 2 to 8 give 2 to 8; own 3 to 6 and other 0 to 10 stay 3 to 6. The circular
        // parameter remains that of the own side.
        double adLow[2] = {aaadUv[iSd][0][0], aaadUv[iSd][0][1]}, adHigh[2] = {aaadUv[iSd][1][0], aaadUv[iSd][1][1]};
        adLow[p] = std::max(adLow[p], aaadUv[jo][0][p]);
        adHigh[p] = std::min(adHigh[p], aaadUv[jo][1][p]);
        double adF0[3], adF1[3];
        // Evaluating the surface turns the clipped parameters back into points, so the results lie
        // on the fillet surface and need not be ends of an edge.
        Must(ax_sfvect(adTol, 0, adLow[0], adLow[1], pzSurface, adF0, nullptr, nullptr), "ax_sfvect");
        Must(ax_sfvect(adTol, 0, adHigh[0], adHigh[1], pzSurface, adF1, nullptr, nullptr), "ax_sfvect");
        // 8. In the order of the original ends: side j's ends in p order
        // stand for F0 and F1.
        double aadX[2][3];
        // The uncut ends are compared with the original ones, because the cut points may have
        // moved far from them.
        for (int k = 0; k < 2; ++k)
            std::copy(aaadEnd[iSd][k], aaadEnd[iSd][k] + 3, aadX[k]);
        int aiPair[2] = {0, 0};
        if (aadOrg != nullptr)
            st_GetClosestPair(aadOrg, aadX, aiPair);
        // Pairs (0, 0) and (1, 1) mean the same order, (0, 1) and (1, 0) the reverse. Without
        // aadOrg the pair stays (0, 0) and the points come out by rising running parameter.
        const bool bSame = aiPair[0] == aiPair[1];
        std::copy(bSame ? adF0 : adF1, (bSame ? adF0 : adF1) + 3, aadRef[0]);
        std::copy(bSame ? adF1 : adF0, (bSame ? adF1 : adF0) + 3, aadRef[1]);
        return 0;
    });
}

// True when the S-faces on both sides have no face of their own, which is how S-faces used up by
// fillets are recognised here. A missing neighbour or a failing query gives false.
bool st_IsSEdgeBetweenOverlappingFillet(AX_ELEMENT* pzSTEdge)
{
    return KXU_GUARD_RC("st_IsSEdgeBetweenOverlappingFillet", false, [&] {
        AX_ELEMENT* pzSFace = nullptr;
        Must(ax_GetSTEdgeSFace(pzSTEdge, &pzSFace), "ax_GetSTEdgeSFace");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr), "ax_GetSFaceAllFace");
        if (!Take(n, apz).empty())
            return false;
        AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
        Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzNT, &pzNS), "ax_GetSTEdgeNeighborSFace");
        if (pzNS == nullptr)
            return false;
        Must(ax_GetSFaceAllFace(pzNS, &n, &apz, nullptr), "ax_GetSFaceAllFace");
        return Take(n, apz).empty();
    });
}

// Describes an S-face that lies between two fillets. Its fillet S-edges are sorted into two groups
// by fillet, and the edges where the fillet faces meet are put into one chain whose ends are
// returned. Index g means the same fillet in all four set arrays. The sets are added to, not
// cleared, and can be partly filled when -1 is returned. aspzCurrSTEdge and aspzFilletFace are
// required, the other outputs may be null.
int st_GetNeighborSFaceOfDegenerateSFace(AX_ELEMENT* pzSFace, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeDir,
                                         AX_ELEMENT* apzTermVtx[2], KSP_AC_ELEMENT_SET aspzCurrSTEdge[2],
                                         KSP_AC_ELEMENT_SET aspzNeighborSTEdge[2],
                                         KSP_AC_ELEMENT_SET aspzNeighborSFace[2],
                                         KSP_AC_ELEMENT_SET aspzFilletFace[2])
{
    return KXU_GUARD_RC("st_GetNeighborSFaceOfDegenerateSFace", 99, [&] {
        AX_CHECK(aspzCurrSTEdge && aspzFilletFace);
        AX_ELEMENT* apzFillet[2] = {nullptr, nullptr};
        KSP_AC_ELEMENT_SET setSideEdge;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(ax_GetSFaceAllSLoop(pzSFace, &n, &apz), "ax_GetSFaceAllSLoop");
        for (AX_ELEMENT* pzSLoop : Take(n, apz)) {
            int m = 0;
            AX_ELEMENT** apzST = nullptr;
            Must(ax_GetSLoopAllSTEdge(pzSLoop, &m, &apzST), "ax_GetSLoopAllSTEdge");
            for (AX_ELEMENT* pzSTEdge : Take(m, apzST)) {
                AX_ELEMENT* pzSEdge = nullptr;
                Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge), "ax_GetSTEdgeSEdge");
                int eType = -1;
                Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
                if (eType != SEDGE_FILLET)
                    continue;
                int nFace = 0, nSide0 = 0, nSide1 = 0;
                AX_ELEMENT **apzFace = nullptr, **apzSide0 = nullptr, **apzSide1 = nullptr;
                Must(ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, &nFace, &apzFace, nullptr, &nSide0, &apzSide0, &nSide1,
                                                       &apzSide1, nullptr, nullptr, nullptr, nullptr),
                     "ax_GetSEdgeAllFaceWithTrimmingUvc");
                const std::vector<AX_ELEMENT*> vFace = Take(nFace, apzFace);
                std::vector<AX_ELEMENT*> vSide = Take(nSide0, apzSide0);
                const std::vector<AX_ELEMENT*> vSide1 = Take(nSide1, apzSide1);
                // Both sides go into one list, since it does not matter here on which side of the
                // fillet a border edge lies.
                vSide.insert(vSide.end(), vSide1.begin(), vSide1.end());
                if (vFace.empty())
                    continue;
                AX_ELEMENT* pzAttr = nullptr;
                Must(sp_GetRelatedFilletAttr(vFace[0], &pzAttr), "sp_GetRelatedFilletAttr");
                if (pzAttr == nullptr)
                    continue;
                int g = -1;
                // A fillet takes the first free slot or the one it already has. Fillets F, G, F go
                // to groups 0, 1, 0. A third fillet H finds both slots taken by others, g stays -1
                // and the S-face can't be described by two groups.
                for (int k = 0; k < 2 && g < 0; ++k) {
                    if (apzFillet[k] == nullptr)
                        apzFillet[k] = pzAttr;
                    if (apzFillet[k] == pzAttr)
                        g = k;
                }
                if (g < 0)
                    return -1;
                aspzFilletFace[g].insert(vFace.begin(), vFace.end());
                aspzCurrSTEdge[g].insert(pzSTEdge);
                for (AX_ELEMENT* pzUvc : vSide) {
                    AX_ELEMENT* pzEdge = nullptr;
                    if (pzUvc == nullptr)
                        continue;
                    Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
                    // A set, because an edge where two fillets meet can be listed as a side of
                    // both.
                    setSideEdge.insert(pzEdge);
                }
            }
        }
        // The edges along which the fillets meet.
        std::vector<AX_ELEMENT*> vBorder;
        for (AX_ELEMENT* pzEdge : setSideEdge) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            Must(ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace), "ax_GetEdgeAllFace");
            int nIn = 0;
            // The sum is compared before the choice of 1 or 0, so a face that is in both groups
            // counts once.
            for (AX_ELEMENT* pzFace : Take(nFace, apzFace))
                nIn += aspzFilletFace[0].count(pzFace) + aspzFilletFace[1].count(pzFace) > 0 ? 1 : 0;
            // Two fillet faces at one edge make it a border. An edge between a fillet and an
            // ordinary face counts 1 and is dropped.
            if (nIn > 1)
                vBorder.push_back(pzEdge);
        }
        if (vBorder.empty())
            return -1;
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        Must(ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vBorder.size()), vBorder.data(), 0, &nLoop, &anSize,
                                           &aapzLoop),
             "ax_ClassifyEdgesIntoEdgeLoops");
        std::vector<std::vector<AX_ELEMENT*>> vLoop;
        for (int i = 0; i < nLoop; ++i)
            vLoop.push_back(Take(anSize != nullptr ? anSize[i] : 0, aapzLoop != nullptr ? aapzLoop[i] : nullptr));
        void* pv = anSize;
        ax_free(&pv);
        pv = aapzLoop;
        ax_free(&pv);
        // Separate border chains would give more than one pair of ends, so just a single chain is
        // accepted.
        if (vLoop.size() != 1 || vLoop[0].empty())
            return -1;
        TemporaryLoop zLoop;
        int bOpen = 0;
        Must(ax_CreateTemporaryLoop(static_cast<int>(vLoop[0].size()), vLoop[0].data(), &zLoop.p, &bOpen),
             "ax_CreateTemporaryLoop");
        if (zLoop.p == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        Must(ax_GetLoopAllUVc(zLoop.p, &nUvc, &apzUvc), "ax_GetLoopAllUVc");
        const std::vector<AX_ELEMENT*> vUvc = Take(nUvc, apzUvc);
        if (vUvc.empty())
            return -1;
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDir;
        AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
        for (size_t i = 0; i < vUvc.size(); ++i) {
            int eDir = 0;
            AX_ELEMENT *pzEdge = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
            // Read from the loop and not from the edge, so the vertices follow the chain: the
            // start of the first and the end of the last curve are its ends. eDir keeps each
            // edge's direction relative to the chain.
            Must(ax_GetUvcInfoInLoop(vUvc[i], &eDir, &pzEdge, &pzV0, &pzV1, nullptr, nullptr), "ax_GetUvcInfoInLoop");
            if (i == 0)
                pzFirst = pzV0;
            pzLast = pzV1;
            vEdge.push_back(pzEdge);
            vDir.push_back(eDir);
        }
        if (apzTermVtx != nullptr) {
            apzTermVtx[0] = pzFirst;
            apzTermVtx[1] = pzLast;
        }
        // papzEdge and paeDir are filled just when pnEdge is given, as the caller could not know
        // their length otherwise. Both arrays then have *pnEdge entries and belong to the caller.
        if (pnEdge != nullptr) {
            *pnEdge = static_cast<int>(vEdge.size());
            if (papzEdge != nullptr) {
                if (ax_calloc(vEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                    AX_RAISE("ax_calloc");
                std::copy(vEdge.begin(), vEdge.end(), static_cast<AX_ELEMENT**>(pv));
                *papzEdge = static_cast<AX_ELEMENT**>(pv);
            }
            if (paeDir != nullptr) {
                if (ax_calloc(vDir.size(), sizeof(int), &pv) != 0 || pv == nullptr) {
                    // When the second array can't be allocated, the first is released and reset,
                    // so the caller does not receive one without the other.
                    if (papzEdge != nullptr) {
                        void* pvEdge = *papzEdge;
                        ax_free(&pvEdge);
                        *papzEdge = nullptr;
                    }
                    AX_RAISE("ax_calloc");
                }
                std::copy(vDir.begin(), vDir.end(), static_cast<int*>(pv));
                *paeDir = static_cast<int*>(pv);
            }
        }
        for (int g = 0; g < 2; ++g) {
            for (AX_ELEMENT* pzSTEdge : aspzCurrSTEdge[g]) {
                // Neighbours are entered under the group of the STEdge they adjoin. Several
                // STEdges can have the same neighbour S-face, and the set keeps it once.
                AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
                Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzNT, &pzNS), "ax_GetSTEdgeNeighborSFace");
                if (aspzNeighborSTEdge != nullptr && pzNT != nullptr)
                    aspzNeighborSTEdge[g].insert(pzNT);
                if (aspzNeighborSFace != nullptr && pzNS != nullptr)
                    aspzNeighborSFace[g].insert(pzNS);
            }
        }
        return 0;
    });
}

// Both S-faces lie between fillets, so the S-edge has no original ends to go by. The border chains
// of the two S-faces have a vertex in common. Each reference end is this vertex, shifted onto the
// plane of the S-face next to one of the two fillets. Returns -1 without a neighbour or a common
// vertex, and aadRef is then untouched.
int st_CalcRefCod4SEdgeBetweenOverlappingFillet(AX_ELEMENT* pzSTEdge, const double aadOrg[2][3],
                                                 double aadRef[2][3])
{
    static const char* const acName = "st_CalcRefCod4SEdgeBetweenOverlappingFillet";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(aadRef);
        AX_ELEMENT* pzS = nullptr;
        Must(ax_GetSTEdgeSFace(pzSTEdge, &pzS), "ax_GetSTEdgeSFace");
        AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
        Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzNT, &pzNS), "ax_GetSTEdgeNeighborSFace");
        if (pzNS == nullptr)
            return -1;
        AX_ELEMENT *apzS[2] = {nullptr, nullptr}, *apzN[2] = {nullptr, nullptr};
        KSP_AC_ELEMENT_SET aS[2], aF[2], aNS[2], bS[2], bF[2];
        // Of the outputs, the chain's ends and the neighbour S-faces of each fillet group are used
        // below. The sets for the STEdges and fillet faces are passed because the function insists
        // on them.
        Must(st_GetNeighborSFaceOfDegenerateSFace(pzS, nullptr, nullptr, nullptr, apzS, aS, nullptr, aNS, aF),
             "st_GetNeighborSFaceOfDegenerateSFace");
        Must(st_GetNeighborSFaceOfDegenerateSFace(pzNS, nullptr, nullptr, nullptr, apzN, bS, nullptr, nullptr, bF),
             "st_GetNeighborSFaceOfDegenerateSFace");
        double adSP[3];
        int eAxis = -1, iSign = 0;
        Must(st_GetSFacePlaneData(pzS, adSP, nullptr, &eAxis, &iSign), "st_GetSFacePlaneData");
        int eNAxis = -1;
        Must(st_GetSFacePlaneData(pzNS, adSP, nullptr, &eNAxis, &iSign), "st_GetSFacePlaneData");
        AX_ELEMENT* pzV = nullptr;
        // The first end of the own chain that is also an end of the neighbour's chain is taken.
        // The comparison is by pointer, so two vertices at the same place do not match.
        for (AX_ELEMENT* pz : apzS)
            if (pzV == nullptr && pz != nullptr && (pz == apzN[0] || pz == apzN[1]))
                pzV = pz;
        if (pzV == nullptr)
            return -1;
        double adV[3];
        VertexCod(pzV, adV);
        double aadR[2][3];
        for (int g = 0; g < 2; ++g) {
            // Starting from the common vertex gives each end a defined value even if no plane can
            // be applied to it.
            std::copy(adV, adV + 3, aadR[g]);
            if (aNS[g].empty())
                continue;
            double adM[3];
            int eK = -1, iS = 0;
            // One unreadable plane is logged and not raised. That end stays at the common vertex
            // and the other is still computed. When a group has several neighbour S-faces, the
            // first in the set decides.
            if (const int iRc = st_GetSFacePlaneData(*aNS[g].begin(), adM, nullptr, &eK, &iS)) {
                KxuErrorLog::ErrorPush(acName, iRc, "st_GetSFacePlaneData", __FILE__, __LINE__);
                continue;
            }
            // A plane with the S-face's own axis would lift the end out of the S-face, so it is
            // ignored. For axis 2, a vertex at (5, 5, 0) and neighbour planes x = 8 and y = 9, the
            // ends become (8, 5, 0) and (5, 9, 0).
            if (eK != eAxis)
                aadR[g][eK] = adM[eK];
        }
        // The ends come in group order, which says nothing about the direction of the STEdge. They
        // are exchanged when they run against the original ends; without aadOrg the group order
        // stays.
        const bool bSwap = aadOrg != nullptr && st_IsReversedOrderOf2Points(aadOrg, aadR);
        for (int k = 0; k < 2; ++k)
            std::copy(aadR[bSwap ? 1 - k : k], aadR[bSwap ? 1 - k : k] + 3, aadRef[k]);
        return 0;
    });
}
