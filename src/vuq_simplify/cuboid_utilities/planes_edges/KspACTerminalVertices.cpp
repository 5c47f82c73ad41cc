// Ends of STEdges that have no original edges of their own, taken from the
// edges their S-face shares with the neighbour S-face, and the reference
// coordinates of an STEdge's ends.
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"

#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdgesCommon.h"

#include "mox_utility/base/KxuGuard.h"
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
    AX_ELEMENT* p = nullptr;
    ~TemporaryLoop()
    {
        if (p != nullptr)
            ax_RemoveTemporaryLoopWithoutSurface(p, 0);
    }
};

} // namespace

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
        for (int i = 0; i < nLoop; ++i)
            vLoop.push_back(Take(anSize != nullptr ? anSize[i] : 0, aapzLoop != nullptr ? aapzLoop[i] : nullptr));
        void* pv = anSize;
        ax_free(&pv);
        pv = aapzLoop;
        ax_free(&pv);
        if (vLoop.size() != 1 || vLoop[0].empty())
            return 0;
        if (ax_calloc(vLoop[0].size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        std::copy(vLoop[0].begin(), vLoop[0].end(), static_cast<AX_ELEMENT**>(pv));
        *papzEdge = static_cast<AX_ELEMENT**>(pv);
        *pnEdge = static_cast<int>(vLoop[0].size());
        return 0;
    });
}

int st_GetEdgeArrayTerminalVertex(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* apzTermVtx[2],
                                  double aadTermCod[2][3])
{
    return KXU_GUARD_RC("st_GetEdgeArrayTerminalVertex", 99, [&] {
        AX_CHECK(apzTermVtx && aadTermCod);
        AX_CHECK(nEdge > 0 && apzEdge);
        std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        TemporaryLoop zLoop;
        int bOpen = 0;
        Must(ax_CreateTemporaryLoop(nEdge, vEdge.data(), &zLoop.p, &bOpen), "ax_CreateTemporaryLoop");
        if (zLoop.p == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");
        AX_ELEMENT* pzFirst = nullptr;
        Must(ax_GetLoopFirstUvc(zLoop.p, &pzFirst), "ax_GetLoopFirstUvc");
        AX_ELEMENT* pzLast = nullptr;
        Must(ax_GetUvcPrevInLoop(pzFirst, &pzLast), "ax_GetUvcPrevInLoop");
        int eDir = 0;
        AX_ELEMENT *pzE = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
        Must(ax_GetUvcInfoInLoop(pzFirst, &eDir, &pzE, &pzV0, &pzV1, nullptr, nullptr), "ax_GetUvcInfoInLoop");
        apzTermVtx[0] = pzV0;
        Must(ax_GetUvcInfoInLoop(pzLast, &eDir, &pzE, &pzV0, &pzV1, nullptr, nullptr), "ax_GetUvcInfoInLoop");
        apzTermVtx[1] = pzV1;
        VertexCod(apzTermVtx[0], aadTermCod[0]);
        VertexCod(apzTermVtx[1], aadTermCod[1]);
        return 0;
    });
}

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

double st_GetClosestPair(const double aadCod0[2][3], const double aadCod1[2][3], int aiClosestPair[2])
{
    return KXU_GUARD_RC("st_GetClosestPair", -1.0, [&] {
        AX_CHECK(aadCod0 && aadCod1 && aiClosestPair);
        aiClosestPair[0] = aiClosestPair[1] = 0;
        double d = Dist(aadCod0[0], aadCod1[0]);
        const int aiPair[3][2] = {{0, 1}, {1, 0}, {1, 1}};
        for (const auto& ij : aiPair) {
            const double dOne = Dist(aadCod0[ij[0]], aadCod1[ij[1]]);
            if (dOne < d) {
                d = dOne;
                aiClosestPair[0] = ij[0];
                aiClosestPair[1] = ij[1];
            }
        }
        return d;
    });
}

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
            Pair(Dist(adPV, aadC[1]) > Dist(adPV, aadC[0]));
            return 0;
        }
        // Readable ends of another STEdge, or false.
        auto EndsOf = [](AX_ELEMENT* pz, double aad[2][3]) {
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
        if (pzPS != nullptr && st_IsDummySTEdge(pzPS)) {
            AX_ELEMENT* pzNX = Next(pzSTEdge);
            if (pzNX != nullptr && !st_IsDummySTEdge(pzNX) && EndsOf(pzNX, aadD)) {
                st_GetClosestPair(aadC, aadD, aiPair);
                Pair(aiPair[0] == 1);
                return 0;
            }
            pzPS = Prev(pzPS);
        }
        if (EndsOf(pzPS, aadD)) {
            st_GetClosestPair(aadD, aadC, aiPair);
            Pair(aiPair[1] == 0);
            return 0;
        }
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

int st_CalcOrgVtxCodFromRef(AX_ELEMENT* pzSTEdge, const double aadOrg[2][3], double aadRef[2][3])
{
    return KXU_GUARD_RC("st_CalcOrgVtxCodFromRef", 99, [&] {
        AX_CHECK(aadRef);
        AX_ELEMENT* pzSEdge = nullptr;
        Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge), "ax_GetSTEdgeSEdge");
        int eType = -1;
        Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
        if (eType != SEDGE_FILLET) {
            if (aadOrg != nullptr)
                std::copy(&aadOrg[0][0], &aadOrg[0][0] + 6, &aadRef[0][0]);
            return 0;
        }
        // The reference points along a fillet strip are not built: the
        // caller keeps the original ends.
        return -1;
    });
}
