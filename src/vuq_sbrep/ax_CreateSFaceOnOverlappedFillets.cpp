#include "vuq_sbrep/ax_CreateSFaceOnOverlappedFillets.h"

#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/st_SEdgeSequence.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <deque>
#include <set>

using namespace vuq;

namespace {

// Two chains of fillet SEdges facing each other and the two bridges that
// close them. Boundary cycle: side 0 front to back, bridge 1, side 1 front
// to back, bridge 0; every direction is the SEdge's along that cycle.
struct st_Region {
    std::deque<st_SEdgeDir> avzSide[2];
    st_SEdgeDir azBridge[2] = {{nullptr, 0}, {nullptr, 0}};
};

int st_TerminalAtChainEnd(int eDir)
{
    return eDir == AX_SBREP_DIR_ALONG ? AX_CON_END : AX_CON_START;
}

int st_TerminalAtChainStart(int eDir)
{
    return eDir == AX_SBREP_DIR_ALONG ? AX_CON_START : AX_CON_END;
}

AX_ELEMENT* st_Terminal(const st_SEdgeDir& z, bool bChainEnd)
{
    AX_ELEMENT* pzSVertex = nullptr;
    AX_SBREP_CALL("st_GetSEdgeTerminalSVertex",
                  st_GetSEdgeTerminalSVertex(z.pzSEdge, bChainEnd ? z.eDir : st_GetReversedDir(z.eDir), &pzSVertex));
    return pzSVertex;
}

bool st_IsFillet(AX_ELEMENT* pzSEdge)
{
    int eType = AX_SEDGE_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
    return eType == AX_SEDGE_TYPE_FILLET;
}

AX_ELEMENT* st_InsertBridge(AX_ELEMENT* pzBody, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    AX_ELEMENT* pzSEdge = nullptr;
    AX_SBREP_CALL("ax_InsertDegenSEdgeBetweenSVertices",
                  ax_InsertDegenSEdgeBetweenSVertices(pzBody, pzFrom, pzTo, &pzSEdge));
    return pzSEdge;
}

bool st_Holds(const st_SEdgeSequence& v, AX_ELEMENT* pzSEdge)
{
    return st_FindInSequence(v, pzSEdge) != v.end();
}

int st_CheckShortConnectionByDegeneratedSEdge(const st_SEdgeSequenceList& vForward,
                                              const st_SEdgeSequenceList& vAgainst, st_SEdgeSequence* pvForward,
                                              st_SEdgeSequence* pvAgainst, AX_ELEMENT** ppzTermSEdge,
                                              int* peTermDir)
{
    static const char* const acName = "st_CheckShortConnectionByDegeneratedSEdge";
    return AX_SBREP_GUARD(acName, [&]() -> int {
        KXU_CHECK(0 != pvForward);
        KXU_CHECK(0 != pvAgainst);
        for (const st_SEdgeSequence& r : vForward) {
            if (r.empty() || !st_IsFillet(r.back().pzSEdge))
                continue;
            for (const st_SEdgeSequence& s : vAgainst) {
                if (s.empty() || !st_IsFillet(s.back().pzSEdge))
                    continue;
                std::vector<AX_ELEMENT*> vG;
                std::vector<AX_ELEMENT*> vF;
                AX_SBREP_CALL("st_GetSequentialSEdgeAllSVerticesInOrder",
                              st_GetSequentialSEdgeAllSVerticesInOrder(r, &vG));
                AX_SBREP_CALL("st_GetSequentialSEdgeAllSVerticesInOrder",
                              st_GetSequentialSEdgeAllSVerticesInOrder(s, &vF));
                for (size_t j = 0; j < r.size(); ++j) {
                    for (size_t i = 0; i < s.size(); ++i) {
                        AX_ELEMENT* apzTrimmingSVertex[2] = {vG[j], vF[i]};
                        st_SEdgeDir zTerm{nullptr, 0};
                        if (apzTrimmingSVertex[0] != apzTrimmingSVertex[1]) {
                            // Past the first SVertex of both chains the two
                            // ends have drifted apart.
                            if (j > 0 && i > 0)
                                return AX_SBREP_RC_NOT_FOUND;
                            KXU_CHECK(apzTrimmingSVertex[0]);
                            KXU_CHECK(apzTrimmingSVertex[1]);
                            std::vector<st_SEdgeDir> vBridge;
                            AX_SBREP_CALL("st_CollectDegeneratedSEdgeBridges",
                                          st_CollectDegeneratedSEdgeBridges(apzTrimmingSVertex[0],
                                                                            apzTrimmingSVertex[1], &vBridge));
                            if (vBridge.empty())
                                continue;
                            zTerm = vBridge.front();
                        }
                        st_SEdgeSequence avOut[2] = {r, s};
                        for (int k = 0; k < 2; ++k) {
                            const int iRc = st_TruncateSequentialSEdge(&avOut[k], apzTrimmingSVertex[k]);
                            if (iRc == AX_SBREP_RC_NOT_FOUND) {
                                ax_ErrorClear(acName, -1, "SVertex is found at start of SEdge sequence.", __FILE__,
                                              __LINE__);
                                avOut[k].clear();
                            } else if (iRc != 0) {
                                AX_RAISE("st_TruncateSequentialSEdge");
                            }
                        }
                        *pvForward = avOut[0];
                        *pvAgainst = avOut[1];
                        if (ppzTermSEdge != nullptr)
                            *ppzTermSEdge = zTerm.pzSEdge;
                        if (peTermDir != nullptr)
                            *peTermDir = zTerm.eDir;
                        return AX_SBREP_RC_OK;
                    }
                }
            }
        }
        return AX_SBREP_RC_OK;
    });
}

enum : int { ST_STEP_RC_BRIDGES = 2, ST_EXTEND_RC_STEP = 1 };

int st_TryToExtendRegionOneStep(AX_ELEMENT* pzForward, int eForwardCon, AX_ELEMENT* pzAgainst, int eAgainstCon,
                                st_SEdgeSequence* pvForward, st_SEdgeSequence* pvAgainst, AX_ELEMENT** ppzTermSEdge,
                                int* peTermDir, bool* pbReach2End)
{
    static const char* const acName = "st_TryToExtendRegionOneStep";
    return AX_SBREP_GUARD(acName, [&]() -> int {
        KXU_CHECK(0 != pzForward);
        KXU_CHECK(0 != pzAgainst);
        KXU_CHECK(0 != ppzTermSEdge);
        KXU_CHECK(0 != pbReach2End);
        *pbReach2End = false;
        *ppzTermSEdge = nullptr;
        pvForward->clear();
        pvAgainst->clear();
        st_SEdgeSequenceList vForward;
        st_SEdgeSequenceList vAgainst;
        AX_SBREP_CALL("st_GetSEdgeNextNonDegeneratedSEdge",
                      st_GetSEdgeNextNonDegeneratedSEdge(pzForward, pzAgainst, eForwardCon, &vForward));
        AX_SBREP_CALL("st_GetSEdgeNextNonDegeneratedSEdge",
                      st_GetSEdgeNextNonDegeneratedSEdge(pzAgainst, pzForward, eAgainstCon, &vAgainst));
        int eShortDir = 0;
        if (st_CheckShortConnectionByDegeneratedSEdge(vForward, vAgainst, pvForward, pvAgainst, ppzTermSEdge,
                                                      &eShortDir) > 0)
            AX_RAISE("st_CheckShortConnectionByDegeneratedSEdge");
        if (*ppzTermSEdge != nullptr) {
            if (peTermDir != nullptr)
                *peTermDir = eShortDir;
            *pbReach2End = true;
            return AX_SBREP_RC_OK;
        }
        for (const st_SEdgeSequence& r : vForward) {
            const st_SEdgeDir zX = r.back();
            if (zX.pzSEdge == pzForward || zX.pzSEdge == pzAgainst || !st_IsFillet(zX.pzSEdge))
                continue;
            AX_ELEMENT* pzY = nullptr;
            const int iRc = st_GetFilletSEdgeNeighborSideFilletSEdge(zX.pzSEdge, zX.eDir == -1 ? 0 : 1, &pzY);
            if (iRc > 0)
                AX_RAISE("st_GetFilletSEdgeNeighborSideFilletSEdge");
            if (iRc < 0 || pzY == nullptr)
                continue;
            AX_ELEMENT* pzV0 = st_Terminal(zX, true);
            if (pzV0 == nullptr)
                continue;
            for (const st_SEdgeSequence& s : vAgainst) {
                if (s.back().pzSEdge != pzY)
                    continue;
                AX_ELEMENT* pzV1 = st_Terminal(s.back(), true);
                if (pzV1 == nullptr)
                    continue;
                std::vector<st_SEdgeDir> vBridge;
                if (st_CollectDegeneratedSEdgeBridges(pzV0, pzV1, &vBridge) != 0) {
                    ax_ErrorPush(acName, ST_STEP_RC_BRIDGES, "st_CollectDegeneratedSEdgeBridges", __FILE__, __LINE__);
                    return ST_STEP_RC_BRIDGES;
                }
                const st_SEdgeDir zTerm = vBridge.empty() ? st_SEdgeDir{nullptr, 0} : vBridge.front();
                *pbReach2End = zTerm.pzSEdge != nullptr;
                *pvForward = r;
                *pvAgainst = s;
                *ppzTermSEdge = zTerm.pzSEdge;
                if (peTermDir != nullptr)
                    *peTermDir = zTerm.eDir;
                return AX_SBREP_RC_OK;
            }
        }
        *pbReach2End = true;
        return AX_SBREP_RC_OK;
    });
}

int st_TryToExtendRegionRecursivelyInOneDirection(AX_ELEMENT* pzBody, AX_ELEMENT* pzForwardSideSEdge,
                                                  int eForwardCon, AX_ELEMENT* pzAgainstSideSEdge, int eAgainstCon,
                                                  st_SEdgeSequenceList* pvForward, st_SEdgeSequenceList* pvAgainst,
                                                  AX_ELEMENT** ppzTermSEdge, int* peTermDir)
{
    static const char* const acName = "st_TryToExtendRegionRecursivelyInOneDirection";
    return AX_SBREP_GUARD(acName, [&]() -> int {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzForwardSideSEdge);
        KXU_CHECK(0 != pzAgainstSideSEdge);
        KXU_CHECK(0 != ppzTermSEdge);
        AX_ELEMENT* const pzForward0 = pzForwardSideSEdge;
        AX_ELEMENT* const pzAgainst0 = pzAgainstSideSEdge;
        // Each SEdge is walked onto at most once; a walk that comes to one
        // again without closing the ring would not end.
        std::set<AX_ELEMENT*> setReached{pzForward0, pzAgainst0};
        bool bReach2End = false;
        while (!bReach2End) {
            st_SEdgeSequence vForward;
            st_SEdgeSequence vAgainst;
            if (st_TryToExtendRegionOneStep(pzForwardSideSEdge, eForwardCon, pzAgainstSideSEdge, eAgainstCon,
                                            &vForward, &vAgainst, ppzTermSEdge, peTermDir, &bReach2End) != 0) {
                ax_ErrorPush(acName, ST_EXTEND_RC_STEP, "st_TryToExtendRegionOneStep", __FILE__, __LINE__);
                return ST_EXTEND_RC_STEP;
            }
            if (!vForward.empty())
                pvForward->push_back(vForward);
            if (!vAgainst.empty())
                pvAgainst->push_back(vAgainst);
            if (bReach2End)
                break;
            const st_SEdgeSequence& zForwardSideExtension = vForward;
            const st_SEdgeSequence& zAgainstSideExtension = vAgainst;
            KXU_CHECK(!zForwardSideExtension.empty());
            KXU_CHECK(!zAgainstSideExtension.empty());
            pzForwardSideSEdge = vForward.back().pzSEdge;
            eForwardCon = st_TerminalAtChainEnd(vForward.back().eDir);
            pzAgainstSideSEdge = vAgainst.back().pzSEdge;
            eAgainstCon = st_TerminalAtChainEnd(vAgainst.back().eDir);
            if (pzForwardSideSEdge == pzForward0 && pzAgainstSideSEdge == pzAgainst0) {
                // Round a closed ring back to the start.
                AX_ELEMENT* pzV0 = st_Terminal(vForward.back(), false);
                AX_ELEMENT* pzV1 = st_Terminal(vAgainst.back(), false);
                *ppzTermSEdge = st_InsertBridge(pzBody, pzV0, pzV1);
                if (peTermDir != nullptr)
                    *peTermDir = AX_SBREP_DIR_ALONG;
                for (st_SEdgeSequenceList* pv : {pvForward, pvAgainst}) {
                    pv->back().pop_back();
                    if (pv->back().empty())
                        pv->pop_back();
                }
                bReach2End = true;
                break;
            }
            if (!setReached.insert(pzForwardSideSEdge).second || !setReached.insert(pzAgainstSideSEdge).second) {
                ax_ErrorPush(acName, ST_EXTEND_RC_STEP, "an SEdge is reached twice", __FILE__, __LINE__);
                return ST_EXTEND_RC_STEP;
            }
        }
        return AX_SBREP_RC_OK;
    });
}

int st_StoreSideSEdgeResult(const st_SEdgeSequenceList& vForward, const st_SEdgeSequenceList& vAgainst, int fType,
                            st_Region* pzRegion)
{
    return AX_SBREP_GUARD("st_StoreSideSEdgeResult", [&] {
        KXU_CHECK(0 == fType || 1 == fType);
        KXU_CHECK(0 != pzRegion);
        std::deque<st_SEdgeDir>& vBack = pzRegion->avzSide[fType];
        std::deque<st_SEdgeDir>& vFront = pzRegion->avzSide[1 - fType];
        for (const st_SEdgeSequence& v : vForward)
            for (const st_SEdgeDir& z : v)
                vBack.push_back(z);
        for (const st_SEdgeSequence& v : vAgainst)
            for (const st_SEdgeDir& z : v)
                vFront.push_front(st_SEdgeDir{z.pzSEdge, st_GetReversedDir(z.eDir)});
        return AX_SBREP_RC_OK;
    });
}

std::vector<AX_ELEMENT*> st_SideTrims(AX_ELEMENT* pzSEdge, int iSide)
{
    st_SbrepBlock<AX_ELEMENT*> azUvc[2];
    AX_SBREP_CALL("ax_GetSEdgeAllFaceWithTrimmingUvc",
                  ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, nullptr, nullptr, nullptr, azUvc[0].Count(),
                                                    azUvc[0].Out(), azUvc[1].Count(), azUvc[1].Out(), nullptr,
                                                    nullptr, nullptr, nullptr));
    return std::vector<AX_ELEMENT*>(azUvc[iSide].Get(), azUvc[iSide].Get() + azUvc[iSide].Size());
}

// The first run of the seed's neighbours on the side that holds the other.
st_SEdgeSequence st_RunHolding(AX_ELEMENT* pzSeed, int iSide, AX_ELEMENT* pzOther)
{
    st_SEdgeSequenceList vRuns;
    AX_SBREP_CALL("st_GetFilletSEdgeNeighborSideFilletSEdgeSequence",
                  st_GetFilletSEdgeNeighborSideFilletSEdgeSequence(pzSeed, iSide, &vRuns));
    const auto itSeq = std::find_if(vRuns.begin(), vRuns.end(),
                                    [&](const st_SEdgeSequence& v) { return st_Holds(v, pzOther); });
    const auto itSeqEnd = vRuns.end();
    KXU_CHECK(itSeq != itSeqEnd);
    return *itSeq;
}

int st_InitializeRegionByFirstSEdgePair(AX_ELEMENT* pzForwardSeed, AX_ELEMENT* pzAgainstSeed, st_Region* pzRegion)
{
    static const char* const acName = "st_InitializeRegionByFirstSEdgePair";
    return AX_SBREP_GUARD(acName, [&]() -> int {
        KXU_CHECK(0 != pzForwardSeed);
        KXU_CHECK(0 != pzAgainstSeed);
        KXU_CHECK(0 != pzRegion);
        *pzRegion = st_Region{};
        const std::vector<AX_ELEMENT*> avpzForward[2] = {st_SideTrims(pzForwardSeed, 0), st_SideTrims(pzForwardSeed, 1)};
        const std::vector<AX_ELEMENT*> avpzAgainst[2] = {st_SideTrims(pzAgainstSeed, 0), st_SideTrims(pzAgainstSeed, 1)};
        int iSide0 = -1;
        int iSide1 = -1;
        for (int j = 0; j < 2 && iSide0 < 0; ++j) {
            for (AX_ELEMENT* pzUvc : avpzForward[j]) {
                AX_ELEMENT* pzPartner = nullptr;
                AX_SBREP_CALL("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzPartner));
                if (pzPartner == pzUvc)
                    break;
                for (int a = 0; a < 2 && iSide1 < 0; ++a)
                    if (std::find(avpzAgainst[a].begin(), avpzAgainst[a].end(), pzPartner) != avpzAgainst[a].end())
                        iSide1 = a;
                if (iSide1 >= 0) {
                    iSide0 = j;
                    break;
                }
            }
        }
        if (iSide0 < 0) {
            ax_ErrorPush(acName, 0, "failed to decide sedge directions.", __FILE__, __LINE__);
            return -1;
        }
        KXU_CHECK(0 <= iSide1 && iSide1 < 2);
        const st_SEdgeSequence vAlongForward = st_RunHolding(pzForwardSeed, iSide0, pzAgainstSeed);
        const st_SEdgeSequence vAlongAgainst = st_RunHolding(pzAgainstSeed, iSide1, pzForwardSeed);
        if (vAlongForward.size() != 1 && vAlongAgainst.size() != 1) {
            ax_ErrorPush(acName, 0, "Complex topology to make pairs.", __FILE__, __LINE__);
            return -2;
        }
        pzRegion->avzSide[0].assign(vAlongAgainst.begin(), vAlongAgainst.end());
        pzRegion->avzSide[1].assign(vAlongForward.begin(), vAlongForward.end());
        return AX_SBREP_RC_OK;
    });
}

// Closes one end of the region: bridge 1 at end A (iEnd 0), bridge 0 at
// end B (iEnd 1). 0, -1 more than one bridge, else the failure code.
int st_CloseEnd(AX_ELEMENT* pzBody, int iEnd, st_Region* pzRegion, const char* acName)
{
    const int iForwardSide = iEnd;
    const int iAgainstSide = 1 - iEnd;
    const int iBridge = 1 - iEnd;
    const int iCodeBase = iEnd == 0 ? 10 : 20;
    KXU_CHECK(!pzRegion->avzSide[iForwardSide].empty());
    KXU_CHECK(!pzRegion->avzSide[iAgainstSide].empty());
    const st_SEdgeDir zForward = pzRegion->avzSide[iForwardSide].back();
    const st_SEdgeDir zAgainst = pzRegion->avzSide[iAgainstSide].front();
    const int eForwardCon = st_TerminalAtChainEnd(zForward.eDir);
    const int eAgainstCon = st_TerminalAtChainStart(zAgainst.eDir);
    std::vector<st_SEdgeDir> vBridge;
    if (st_CollectDegeneratedSEdgeBridgesForSEdgeTerminal(zForward.pzSEdge, eForwardCon, zAgainst.pzSEdge,
                                                          eAgainstCon, &vBridge) != 0) {
        ax_ErrorPush(acName, iCodeBase, "st_CollectDegeneratedSEdgeBridgesForSEdgeTerminal", __FILE__, __LINE__);
        return iCodeBase;
    }
    if (vBridge.size() > 1)
        return -1;
    if (vBridge.size() == 1) {
        pzRegion->azBridge[iBridge] = vBridge.front();
        return 0;
    }
    st_SEdgeSequenceList vForward;
    st_SEdgeSequenceList vAgainst;
    st_SEdgeDir zTerm{nullptr, 0};
    if (st_TryToExtendRegionRecursivelyInOneDirection(pzBody, zForward.pzSEdge, eForwardCon, zAgainst.pzSEdge,
                                                      eAgainstCon, &vForward, &vAgainst, &zTerm.pzSEdge,
                                                      &zTerm.eDir) != 0) {
        ax_ErrorPush(acName, iCodeBase + 1, "st_TryToExtendRegionRecursivelyInOneDirection", __FILE__, __LINE__);
        return iCodeBase + 1;
    }
    AX_SBREP_CALL("st_StoreSideSEdgeResult", st_StoreSideSEdgeResult(vForward, vAgainst, iEnd, pzRegion));
    if (zTerm.pzSEdge != nullptr)
        pzRegion->azBridge[iBridge] = zTerm;
    return 0;
}

int st_DefineSFaceRegionOnOverlappedFilletSEdges(AX_ELEMENT* pzBody, AX_ELEMENT* pzSeedSEdge0,
                                                 AX_ELEMENT* pzSeedSEdge1, st_Region* pzRegion)
{
    static const char* const acName = "st_DefineSFaceRegionOnOverlappedFilletSEdges";
    return AX_SBREP_GUARD(acName, [&]() -> int {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzSeedSEdge0);
        KXU_CHECK(0 != pzSeedSEdge1);
        KXU_CHECK(0 != pzRegion);
        const int iInit = st_InitializeRegionByFirstSEdgePair(pzSeedSEdge0, pzSeedSEdge1, pzRegion);
        if (iInit > 0)
            AX_RAISE("st_InitializeRegionByFirstSEdgePair");
        if (iInit < 0) {
            ax_ErrorPush(acName, iInit, "Seed SEdges are not regarded as a pair", __FILE__, __LINE__);
            return iInit;
        }
        for (int iEnd = 0; iEnd < 2; ++iEnd)
            if (const int iRc = st_CloseEnd(pzBody, iEnd, pzRegion, acName))
                return iRc;
        return AX_SBREP_RC_OK;
    });
}

// Deletes an SFace made here unless it is handed out.
struct st_NewSFace {
    AX_ELEMENT* pz = nullptr;
    ~st_NewSFace()
    {
        if (pz != nullptr)
            ax_DeleteSFace(0, 1, &pz);
    }
};

} // namespace

int ax_CreateSFaceOnOverlappedFilletSEdges(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge0, AX_ELEMENT* pzSEdge1,
                                           AX_ELEMENT** ppzSFace)
{
    static const char* const acName = "ax_CreateSFaceOnOverlappedFilletSEdges";
    return AX_SBREP_GUARD(acName, [&]() -> int {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzSEdge0);
        KXU_CHECK(0 != pzSEdge1);
        st_Region zRegion;
        const int iDefine = st_DefineSFaceRegionOnOverlappedFilletSEdges(pzBody, pzSEdge0, pzSEdge1, &zRegion);
        if (iDefine > 0) {
            ax_ErrorPush(acName, iDefine, "st_DefineSFaceRegionOnOverlappedFilletSEdges", __FILE__, __LINE__);
            return static_cast<int>(AX_OVERLAP_RC_REGION_FAILED);
        }
        if (iDefine < 0) {
            ax_ErrorClear(acName, iDefine, "st_DefineSFaceRegionOnOverlappedFilletSEdges", __FILE__, __LINE__);
            return static_cast<int>(AX_SBREP_RC_OK);
        }
        std::deque<st_SEdgeDir>& vSide0 = zRegion.avzSide[0];
        std::deque<st_SEdgeDir>& vSide1 = zRegion.avzSide[1];
        // Bridge 0 runs from the back of side 1 to the front of side 0,
        // bridge 1 from the back of side 0 to the front of side 1; each is
        // made from side 0's SVertex, so bridge 0 runs against the cycle.
        struct Gap {
            AX_ELEMENT* pzV0;
            AX_ELEMENT* pzV1;
            int eDir;
            int iOpen;
        };
        for (int iBridge = 0; iBridge < 2; ++iBridge) {
            if (zRegion.azBridge[iBridge].pzSEdge != nullptr)
                continue;
            const Gap z = iBridge == 0
                              ? Gap{st_Terminal(vSide0.front(), false), st_Terminal(vSide1.back(), true),
                                    AX_SBREP_DIR_AGAINST, AX_OVERLAP_RC_BRIDGE0_OPEN}
                              : Gap{st_Terminal(vSide0.back(), true), st_Terminal(vSide1.front(), false),
                                    AX_SBREP_DIR_ALONG, AX_OVERLAP_RC_BRIDGE1_OPEN};
            KXU_CHECK(0 != z.pzV0);
            KXU_CHECK(0 != z.pzV1);
            if (z.pzV0 != z.pzV1) {
                int bContiguous = 0;
                AX_SBREP_CALL("ax_CheckTwoSVerticesContiguity",
                              ax_CheckTwoSVerticesContiguity(z.pzV0, z.pzV1, &bContiguous));
                if (bContiguous == 0)
                    return z.iOpen;
            }
            zRegion.azBridge[iBridge] = st_SEdgeDir{st_InsertBridge(pzBody, z.pzV0, z.pzV1), z.eDir};
        }
        st_NewSFace zSFace;
        AX_SBREP_CALL("ax_CreateEmptySFace", ax_CreateEmptySFace(pzBody, &zSFace.pz));
        AX_SBREP_CALL("ax_UpdateSFaceDegenerate", ax_UpdateSFaceDegenerate(zSFace.pz));
        AX_ELEMENT* pzSLoop = nullptr;
        AX_SBREP_CALL("ax_CreateEmptySLoop", ax_CreateEmptySLoop(zSFace.pz, &pzSLoop));
        std::vector<st_SEdgeDir> vCycle(vSide0.begin(), vSide0.end());
        vCycle.push_back(zRegion.azBridge[1]);
        vCycle.insert(vCycle.end(), vSide1.begin(), vSide1.end());
        vCycle.push_back(zRegion.azBridge[0]);
        for (const st_SEdgeDir& z : vCycle)
            AX_SBREP_CALL("ax_AddSLoopSEdge", ax_AddSLoopSEdge(pzSLoop, z.pzSEdge, z.eDir, nullptr));
        if (ppzSFace != nullptr)
            *ppzSFace = zSFace.pz;
        zSFace.pz = nullptr;
        return static_cast<int>(AX_SBREP_RC_OK);
    });
}
