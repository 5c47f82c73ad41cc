/*
 * Follows SEdges from one to the next through the SVertices they share and builds chains of SEdge
 * and direction pairs. Walking along means from the start SVertex to the end SVertex, so an SEdge
 * entered at its start is walked along. The search for continuations passes through degenerate
 * SEdges until it reaches one that is not, while smaller functions list a chain's SVertices, cut
 * it at one, or find the degenerate SEdges joining two SVertices. The fillet functions take
 * another path: from a trimming uv-curve to its partner in the edge, then to the partner's face
 * and that face's SEdge. No state is kept between calls.
 */
#include "vuq_sbrep/st_SEdgeSequence.h"

#include "vuq_sbrep/st_SbrepVerify.h"

#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace vuq {

namespace {

bool st_IsDegenerated(AX_ELEMENT* pzSEdge)
{
    int eType = AX_SGEOM_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSEdgeGeometryType", ax_GetSEdgeGeometryType(pzSEdge, &eType));
    return eType == AX_SGEOM_TYPE_DEGENERATED;
}

int st_TypeOf(AX_ELEMENT* pzSEdge)
{
    int eType = AX_SEDGE_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
    return eType;
}

// The chain-end SVertex of a pair (null when none).
AX_ELEMENT* st_ChainEnd(const st_SEdgeDir& z)
{
    AX_ELEMENT* pzSVertex = nullptr;
    AX_SBREP_CALL("st_GetSEdgeTerminalSVertex", st_GetSEdgeTerminalSVertex(z.pzSEdge, z.eDir, &pzSVertex));
    return pzSVertex;
}

// The start of a directed SEdge is the end it would have if walked the other way, hence the
// reversal. A direction that is neither along nor against reverses to 0 and gives null.
AX_ELEMENT* st_ChainStart(const st_SEdgeDir& z)
{
    AX_ELEMENT* pzSVertex = nullptr;
    AX_SBREP_CALL("st_GetSEdgeTerminalSVertex",
                  st_GetSEdgeTerminalSVertex(z.pzSEdge, st_GetReversedDir(z.eDir), &pzSVertex));
    return pzSVertex;
}

std::vector<AX_ELEMENT*> st_SEdgesAt(AX_ELEMENT* pzSVertex)
{
    st_SbrepBlock<AX_ELEMENT*> zSEdge;
    AX_SBREP_CALL("ax_GetSVertexAllSEdge", ax_GetSVertexAllSEdge(pzSVertex, zSEdge.Count(), zSEdge.Out()));
    // Copied into a vector so that the result does not depend on the lifetime of the local block.
    return std::vector<AX_ELEMENT*>(zSEdge.Get(), zSEdge.Get() + zSEdge.Size());
}

// The trimming uv-curves of both sides of a fillet or chamfer SEdge.
void st_ReadSideTrims(AX_ELEMENT* pzSEdge, std::vector<AX_ELEMENT*> avpzUvc[2])
{
    st_SbrepBlock<AX_ELEMENT*> azUvc[2];
    AX_SBREP_CALL("ax_GetSEdgeAllFaceWithTrimmingUvc",
                  ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, nullptr, nullptr, nullptr, azUvc[0].Count(),
                                                    azUvc[0].Out(), azUvc[1].Count(), azUvc[1].Out(), nullptr,
                                                    nullptr, nullptr, nullptr));
    for (int i = 0; i < 2; ++i)
        avpzUvc[i].assign(azUvc[i].Get(), azUvc[i].Get() + azUvc[i].Size());
}

// The next uv-curve in the same edge. Callers here read a uv-curve that is its own partner as
// having nothing across the edge.
AX_ELEMENT* st_PartnerOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzPartner = nullptr;
    AX_SBREP_CALL("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzPartner));
    return pzPartner;
}

// An SEdge met at its start is left through its end, so it is walked along. Any other value,
// AX_CON_UNKNOWN included, gives against.
int st_DirOfCon(int eCon)
{
    return eCon == AX_CON_START ? AX_SBREP_DIR_ALONG : AX_SBREP_DIR_AGAINST;
}

} // namespace

// Anything but the two directions gives 0, which is itself no direction, so an invalid value stays
// invalid.
int st_GetReversedDir(int eDir)
{
    return eDir == AX_SBREP_DIR_ALONG ? AX_SBREP_DIR_AGAINST : eDir == AX_SBREP_DIR_AGAINST ? AX_SBREP_DIR_ALONG : 0;
}

// The SVertex reached by walking the SEdge in eDir: its end when along, its start when against. An
// invalid direction is not an error: the call returns OK and leaves *ppzSVertex as it was, so
// callers set it to null beforehand.
int st_GetSEdgeTerminalSVertex(AX_ELEMENT* pzSEdge, int eDir, AX_ELEMENT** ppzSVertex)
{
    return AX_SBREP_GUARD("st_GetSEdgeTerminalSVertex", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != ppzSVertex);
        if (!ax_IsSbrepDirection(eDir))
            return AX_SBREP_RC_OK;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        AX_SBREP_CALL("ax_GetSEdgeSVertices", ax_GetSEdgeSVertices(pzSEdge, &pzStart, &pzEnd));
        *ppzSVertex = eDir == AX_SBREP_DIR_ALONG ? pzEnd : pzStart;
        return AX_SBREP_RC_OK;
    });
}

// The start is tested first, so a closed SEdge, whose two ends are one SVertex, reports
// AX_CON_START. When the SVertex is at neither end the connection is set to AX_CON_UNKNOWN and the
// code is not-found.
int st_GetSEdgeSVertexConnection(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSVertex, int* peCon)
{
    return AX_SBREP_GUARD("st_GetSEdgeSVertexConnection", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pzSVertex);
        KXU_CHECK(0 != peCon);
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        AX_SBREP_CALL("ax_GetSEdgeSVertices", ax_GetSEdgeSVertices(pzSEdge, &pzStart, &pzEnd));
        if (pzStart == pzSVertex) {
            *peCon = AX_CON_START;
            return AX_SBREP_RC_OK;
        }
        if (pzEnd == pzSVertex) {
            *peCon = AX_CON_END;
            return AX_SBREP_RC_OK;
        }
        *peCon = AX_CON_UNKNOWN;
        return AX_SBREP_RC_NOT_FOUND;
    });
}

int st_GetSVertexAllSEdgeWithConnection(AX_ELEMENT* pzSVertex, std::vector<st_SEdgeCon>* pvzSEdge)
{
    return AX_SBREP_GUARD("st_GetSVertexAllSEdgeWithConnection", [&] {
        KXU_CHECK(0 != pzSVertex);
        KXU_CHECK(0 != pvzSEdge);
        // Emptied first and filled by a swap at the end, so a failure halfway leaves an empty list
        // and not a partial one.
        pvzSEdge->clear();
        std::vector<st_SEdgeCon> v;
        for (AX_ELEMENT* pzSEdge : st_SEdgesAt(pzSVertex)) {
            int eCon = AX_CON_UNKNOWN;
            AX_SBREP_CALL("st_GetSEdgeSVertexConnection", st_GetSEdgeSVertexConnection(pzSEdge, pzSVertex, &eCon));
            v.push_back(st_SEdgeCon{pzSEdge, eCon});
        }
        pvzSEdge->swap(v);
        return AX_SBREP_RC_OK;
    });
}

// Lists the other SEdges at the SVertex on the eCon end of pzSEdge, each with the end by which it
// is attached there. When nothing is joined the call still returns OK and does not touch
// *pvzSEdge, so callers must pass an empty vector to tell this case apart.
int st_CollectSEdgeAllConnectedSEdge(AX_ELEMENT* pzSEdge, int eCon, std::vector<st_SEdgeCon>* pvzSEdge)
{
    return AX_SBREP_GUARD("st_CollectSEdgeAllConnectedSEdge", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pvzSEdge);
        KXU_CHECK(AX_CON_UNKNOWN != eCon);
        AX_ELEMENT* pzSVertex = nullptr;
        AX_SBREP_CALL("ax_GetSEdgeSVertex", ax_GetSEdgeSVertex(pzSEdge, eCon, nullptr, &pzSVertex));
        KXU_CHECK(0 != pzSVertex);
        int eType = AX_SGEOM_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSVertexGeometryType", ax_GetSVertexGeometryType(pzSVertex, &eType));
        // A fillet corner joins nothing through itself.
        if (eType == AX_SGEOM_TYPE_FACE)
            return AX_SBREP_RC_OK;
        // An SVertex lying on edges joins nothing as soon as one of those edges is forced to be an
        // SEdge. An edge whose query returns non-zero counts as not forced.
        if (eType == AX_SGEOM_TYPE_EDGE) {
            st_SbrepBlock<AX_ELEMENT*> zEdge;
            AX_SBREP_CALL("ax_GetSVertexAllEdge", ax_GetSVertexAllEdge(pzSVertex, zEdge.Count(), zEdge.Out(), nullptr,
                                                                       nullptr, nullptr));
            for (int i = 0; i < zEdge.Size(); ++i) {
                int bForced = 0;
                if (ax_IsEdgeAsSEdge(zEdge[i], &bForced) == 0 && bForced != 0)
                    return AX_SBREP_RC_OK;
            }
        }
        std::vector<st_SEdgeCon> v;
        AX_SBREP_CALL("st_GetSVertexAllSEdgeWithConnection", st_GetSVertexAllSEdgeWithConnection(pzSVertex, &v));
        // The SVertex lists pzSEdge too, and it must not appear as its own continuation.
        v.erase(std::remove_if(v.begin(), v.end(), [&](const st_SEdgeCon& z) { return z.pzSEdge == pzSEdge; }),
                v.end());
        if (!v.empty())
            pvzSEdge->swap(v);
        return AX_SBREP_RC_OK;
    });
}

// Extends vSequence past its last SEdge and appends one sequence to *pvSequence for each way of
// reaching a non-degenerate SEdge. Each result begins with the whole input and ends with that
// SEdge. With input {d}, where d leads to a degenerate e and a normal a, and e leads to a normal
// b, the results are {d, a} and {d, e, b}, in the order the SEdges are listed. Branches that run
// out add nothing.
int st_GetNonDegeneratedSEdgeRecursively(const st_SEdgeSequence& vSequence, st_SEdgeSequenceList* pvSequence)
{
    return AX_SBREP_GUARD("st_GetNonDegeneratedSEdgeRecursively", [&] {
        KXU_CHECK(0 != pvSequence);
        KXU_CHECK(!vSequence.empty());
        // Depth first with an explicit stack: one frame per degenerate SEdge
        // at the end of the chain, holding the SEdges at its chain end and
        // the next one to try.
        struct Frame {
            std::vector<st_SEdgeCon> vzNext;
            size_t iNext;
        };
        // While the loop runs, the chain holds the input plus one SEdge for each frame above the
        // first, so frames and chain entries have to be pushed and popped together.
        st_SEdgeSequence vChain = vSequence;
        auto fnFrame = [&](const st_SEdgeDir& zLast) {
            Frame zFrame{{}, 0};
            // The search goes on from the end the walk arrives at: the end SVertex when walked
            // along, the start otherwise.
            const int eCon = zLast.eDir == AX_SBREP_DIR_ALONG ? AX_CON_END : AX_CON_START;
            AX_SBREP_CALL("st_CollectSEdgeAllConnectedSEdge",
                          st_CollectSEdgeAllConnectedSEdge(zLast.pzSEdge, eCon, &zFrame.vzNext));
            return zFrame;
        };
        std::vector<Frame> vStack{fnFrame(vChain.back())};
        while (!vStack.empty()) {
            Frame& zTop = vStack.back();
            if (zTop.iNext >= zTop.vzNext.size()) {
                vStack.pop_back();
                // The first frame belongs to the last SEdge of the input, which stays in the
                // chain. Popping any later frame also takes off the degenerate SEdge it was opened
                // for.
                if (!vStack.empty())
                    vChain.pop_back();
                continue;
            }
            const st_SEdgeCon zNext = zTop.vzNext[zTop.iNext++];
            // An SEdge already in the chain is not entered again. This is what ends the search on
            // loops of degenerate SEdges.
            if (zNext.pzSEdge == vChain.back().pzSEdge || st_FindInSequence(vChain, zNext.pzSEdge) != vChain.end())
                continue;
            vChain.push_back(st_SEdgeDir{zNext.pzSEdge, st_DirOfCon(zNext.eCon)});
            // A non-degenerate SEdge completes a result and gets no frame. It is taken off at once
            // so that the next candidate starts from the same chain.
            if (!st_IsDegenerated(zNext.pzSEdge)) {
                pvSequence->push_back(vChain);
                vChain.pop_back();
                continue;
            }
            // The push may move the frames in memory, so zTop must not be used after this line.
            vStack.push_back(fnFrame(vChain.back()));
        }
        return AX_SBREP_RC_OK;
    });
}

// Results are appended and *pvSequence is not cleared, so several calls can gather into one list.
// A normal SEdge at the eCon end gives a sequence of one entry, and a degenerate one is followed
// further. If a is normal and d is degenerate and leads to b, the list gains {a} and {d, b}.
int st_GetSEdgeNextNonDegeneratedSEdge(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzExcluded, int eCon,
                                       st_SEdgeSequenceList* pvSequence)
{
    return AX_SBREP_GUARD("st_GetSEdgeNextNonDegeneratedSEdge", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pvSequence);
        std::vector<st_SEdgeCon> vzConnected;
        AX_SBREP_CALL("st_CollectSEdgeAllConnectedSEdge", st_CollectSEdgeAllConnectedSEdge(pzSEdge, eCon, &vzConnected));
        for (const st_SEdgeCon& z : vzConnected) {
            // This filter covers the first step only. The deeper search compares candidates with
            // its own chain, which does not contain pzSEdge or pzExcluded.
            if (z.pzSEdge == pzSEdge || z.pzSEdge == pzExcluded)
                continue;
            if (z.eCon != AX_CON_START && z.eCon != AX_CON_END)
                AX_RAISE("invalid direction");
            const st_SEdgeSequence vOne{st_SEdgeDir{z.pzSEdge, st_DirOfCon(z.eCon)}};
            if (!st_IsDegenerated(z.pzSEdge))
                pvSequence->push_back(vOne);
            else
                AX_SBREP_CALL("st_GetNonDegeneratedSEdgeRecursively",
                              st_GetNonDegeneratedSEdgeRecursively(vOne, pvSequence));
        }
        return AX_SBREP_RC_OK;
    });
}

// The result is an iterator into vSequence, valid only as long as that sequence is unchanged. It
// equals vSequence.end() when the SEdge is absent.
st_SEdgeSequence::const_iterator st_FindInSequence(const st_SEdgeSequence& vSequence, AX_ELEMENT* pzSEdge)
{
    return KXU_GUARD("st_FindInSequence", [&] {
        return std::find_if(vSequence.begin(), vSequence.end(),
                            [&](const st_SEdgeDir& z) { return z.pzSEdge == pzSEdge; });
    });
}

// A chain of n SEdges gives n + 1 SVertices: the start of the first SEdge, then the end of each in
// walking order. An empty chain gives an empty list. That neighbours really meet is not checked.
int st_GetSequentialSEdgeAllSVerticesInOrder(const st_SEdgeSequence& vSequence, std::vector<AX_ELEMENT*>* pvpzSVertex)
{
    return AX_SBREP_GUARD("st_GetSequentialSEdgeAllSVerticesInOrder", [&] {
        KXU_CHECK(0 != pvpzSVertex);
        std::vector<AX_ELEMENT*> v;
        if (!vSequence.empty())
            v.push_back(st_ChainStart(vSequence.front()));
        for (const st_SEdgeDir& z : vSequence)
            v.push_back(st_ChainEnd(z));
        pvpzSVertex->swap(v);
        return AX_SBREP_RC_OK;
    });
}

// Keeps the chain up to and including the first SEdge that ends at pzSVertex. For a from V0 to V1,
// b to V2 and c to V3, cutting at V2 leaves {a, b}. The chain's own start is not tested, so V0
// gives not-found here and the chain stays whole.
int st_TruncateSequentialSEdge(st_SEdgeSequence* pvSequence, AX_ELEMENT* pzSVertex)
{
    return AX_SBREP_GUARD("st_TruncateSequentialSEdge", [&] {
        KXU_CHECK(0 != pvSequence);
        KXU_CHECK(0 != pzSVertex);
        for (auto it = pvSequence->begin(); it != pvSequence->end(); ++it) {
            if (!ax_IsSbrepDirection(it->eDir))
                AX_RAISE("invalid s-edge direction");
            if (st_ChainEnd(*it) == pzSVertex) {
                pvSequence->erase(std::next(it), pvSequence->end());
                return AX_SBREP_RC_OK;
            }
        }
        return AX_SBREP_RC_NOT_FOUND;
    });
}

// Finds the degenerate SEdges that run directly between the two SVertices, each with the direction
// that leads from pzSVertex0 to pzSVertex1.
int st_CollectDegeneratedSEdgeBridges(AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1,
                                      std::vector<st_SEdgeDir>* pvzBridge)
{
    return AX_SBREP_GUARD("st_CollectDegeneratedSEdgeBridges", [&] {
        KXU_CHECK(0 != pzSVertex0);
        KXU_CHECK(0 != pzSVertex1);
        KXU_CHECK(0 != pvzBridge);
        std::vector<AX_ELEMENT*> v1;
        for (AX_ELEMENT* pz : st_SEdgesAt(pzSVertex1))
            if (st_IsDegenerated(pz))
                v1.push_back(pz);
        std::vector<st_SEdgeDir> v;
        for (AX_ELEMENT* pz : st_SEdgesAt(pzSVertex0)) {
            if (!st_IsDegenerated(pz) || std::find(v1.begin(), v1.end(), pz) == v1.end())
                continue;
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            AX_SBREP_CALL("ax_GetSEdgeSVertices", ax_GetSEdgeSVertices(pz, &pzStart, &pzEnd));
            // Direction 0 marks an SEdge that does not span the two SVertices. This happens when
            // both arguments are the same SVertex: an open SEdge there matches neither order and
            // is dropped, while a closed one is taken as along.
            st_SEdgeDir z{pz, 0};
            if (pzStart == pzSVertex0 && pzEnd == pzSVertex1)
                z.eDir = AX_SBREP_DIR_ALONG;
            else if (pzStart == pzSVertex1 && pzEnd == pzSVertex0)
                z.eDir = AX_SBREP_DIR_AGAINST;
            if (z.eDir != 0 && std::find(v.begin(), v.end(), z) == v.end())
                v.push_back(z);
        }
        pvzBridge->swap(v);
        return AX_SBREP_RC_OK;
    });
}

// Same search, with each SVertex named by an SEdge and one of its ends. Code 1 means the first
// SEdge has no SVertex there, code 2 the second; *pvzBridge is untouched in both cases.
int st_CollectDegeneratedSEdgeBridgesForSEdgeTerminal(AX_ELEMENT* pzSEdge0, int eCon0, AX_ELEMENT* pzSEdge1,
                                                      int eCon1, std::vector<st_SEdgeDir>* pvzBridge)
{
    static const char* const acName = "st_CollectDegeneratedSEdgeBridgesForSEdgeTerminal";
    return AX_SBREP_GUARD(acName, [&]() -> int {
        KXU_CHECK(0 != pzSEdge0);
        KXU_CHECK(0 != pzSEdge1);
        AX_ELEMENT* pzSVertex0 = nullptr;
        AX_ELEMENT* pzSVertex1 = nullptr;
        AX_SBREP_CALL("ax_GetSEdgeSVertex", ax_GetSEdgeSVertex(pzSEdge0, eCon0, nullptr, &pzSVertex0));
        if (pzSVertex0 == nullptr) {
            ax_Fail(acName, 0, "pzSVertex0 == NULL");
            return 1;
        }
        AX_SBREP_CALL("ax_GetSEdgeSVertex", ax_GetSEdgeSVertex(pzSEdge1, eCon1, nullptr, &pzSVertex1));
        if (pzSVertex1 == nullptr) {
            ax_Fail(acName, 0, "pzSVertex1 == NULL");
            return 2;
        }
        AX_SBREP_CALL("st_CollectDegeneratedSEdgeBridges",
                      st_CollectDegeneratedSEdgeBridges(pzSVertex0, pzSVertex1, pvzBridge));
        return AX_SBREP_RC_OK;
    });
}

// Steps across the edge from pzUvc to the partner's face and the SEdge that face belongs to.
// Either output may be null if not wanted. Both are reset first, so a false result leaves them
// null.
bool st_GetUvcNeighborSEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPartnerUvc, AX_ELEMENT** ppzSEdge)
{
    return KXU_GUARD("st_GetUvcNeighborSEdge", [&] {
        if (ppzPartnerUvc != nullptr)
            *ppzPartnerUvc = nullptr;
        if (ppzSEdge != nullptr)
            *ppzSEdge = nullptr;
        AX_ELEMENT* pzPartner = st_PartnerOf(pzUvc);
        if (pzPartner == pzUvc)
            return false;
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzPartner, &pzFace));
        st_SbrepBlock<AX_ELEMENT*> zSEdge;
        AX_SBREP_CALL("ax_GetElementAllSEdge", ax_GetElementAllSEdge(pzFace, zSEdge.Count(), zSEdge.Out()));
        const int nSEdge = zSEdge.Size();
        // The answer is a single SEdge, so a face belonging to two or more is refused.
        KXU_CHECK(nSEdge < 2);
        if (nSEdge == 0)
            return false;
        if (ppzPartnerUvc != nullptr)
            *ppzPartnerUvc = pzPartner;
        if (ppzSEdge != nullptr)
            *ppzSEdge = zSEdge[0];
        return true;
    });
}

// Finds the one SEdge lying across side fSideType. Trims without a partner, or whose partner's
// face has no SEdge, are passed over. Two different neighbours give not-found. With no neighbour
// the code is OK and *ppzNeighborSEdge keeps the caller's value.
int st_GetFilletSEdgeNeighborSideFilletSEdge(AX_ELEMENT* pzSEdge, int fSideType, AX_ELEMENT** ppzNeighborSEdge)
{
    return AX_SBREP_GUARD("st_GetFilletSEdgeNeighborSideFilletSEdge", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != ppzNeighborSEdge);
        KXU_CHECK(fSideType == 0 || fSideType == 1);
        st_VerifySEdgeGeometryType(pzSEdge, AX_SEDGE_TYPE_FILLET);
        std::vector<AX_ELEMENT*> avpzTrim[2];
        st_ReadSideTrims(pzSEdge, avpzTrim);
        AX_ELEMENT* pzNeighbor = nullptr;
        for (AX_ELEMENT* pzUvc : avpzTrim[fSideType]) {
            AX_ELEMENT* pzPartner = st_PartnerOf(pzUvc);
            if (pzPartner == pzUvc)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzPartner, &pzFace));
            st_SbrepBlock<AX_ELEMENT*> zSEdge;
            AX_SBREP_CALL("ax_GetElementAllSEdge", ax_GetElementAllSEdge(pzFace, zSEdge.Count(), zSEdge.Out()));
            if (zSEdge.Size() == 0)
                continue;
            if (pzNeighbor == nullptr)
                pzNeighbor = zSEdge[0];
            else if (pzNeighbor != zSEdge[0])
                return AX_SBREP_RC_NOT_FOUND;
        }
        if (pzNeighbor != nullptr)
            *ppzNeighborSEdge = pzNeighbor;
        return AX_SBREP_RC_OK;
    });
}

// Walks the trims of one side in order and collects the fillet SEdges across them into runs, each
// with a direction. Trims facing A on its side 0 twice and then B on its side 1 give one run {A
// against, B along}. A trim with no neighbour, or with one that is not a fillet, closes the run.
int st_GetFilletSEdgeNeighborSideFilletSEdgeSequence(AX_ELEMENT* pzSEdge, int fSideType,
                                                     st_SEdgeSequenceList* pvzNeighborSEdge)
{
    return AX_SBREP_GUARD("st_GetFilletSEdgeNeighborSideFilletSEdgeSequence", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pvzNeighborSEdge);
        KXU_CHECK(fSideType == 0 || fSideType == 1);
        st_VerifySEdgeGeometryType(pzSEdge, AX_SEDGE_TYPE_FILLET);
        pvzNeighborSEdge->clear();
        std::vector<AX_ELEMENT*> avpzTrim[2];
        st_ReadSideTrims(pzSEdge, avpzTrim);
        AX_ELEMENT* pzCurrent = nullptr;
        int iCurrentSide = -1;
        std::vector<AX_ELEMENT*> avpzCurrentTrim[2];
        st_SEdgeSequence vRun;
        auto fnEndRun = [&] {
            if (!vRun.empty())
                pvzNeighborSEdge->push_back(vRun);
            vRun.clear();
        };
        for (AX_ELEMENT* pzUvc : avpzTrim[fSideType]) {
            AX_ELEMENT* pzPartner = nullptr;
            AX_ELEMENT* pzNeighbor = nullptr;
            if (!st_GetUvcNeighborSEdge(pzUvc, &pzPartner, &pzNeighbor)) {
                fnEndRun();
                continue;
            }
            // The type and the side trims are read only when the neighbour changes. pzCurrent is
            // set only to fillet SEdges, so a repeated neighbour needs no second type test.
            if (pzNeighbor != pzCurrent) {
                if (st_TypeOf(pzNeighbor) != AX_SEDGE_TYPE_FILLET) {
                    fnEndRun();
                    continue;
                }
                pzCurrent = pzNeighbor;
                // Forgetting the side makes the new neighbour count as a change even when it is
                // met on the same side number as the one before.
                iCurrentSide = -1;
                st_ReadSideTrims(pzCurrent, avpzCurrentTrim);
            }
            int iSide = -1;
            for (int i = 0; i < 2 && iSide < 0; ++i)
                if (std::find(avpzCurrentTrim[i].begin(), avpzCurrentTrim[i].end(), pzPartner) !=
                    avpzCurrentTrim[i].end())
                    iSide = i;
            // The partner lies on the neighbour's face but trims neither of its sides, so it gives
            // no direction and the run ends.
            if (iSide < 0) {
                fnEndRun();
                iCurrentSide = -1;
                continue;
            }
            // Several trims in a row against the same side of one neighbour make a single entry.
            // Meeting its other side adds it again with the opposite direction.
            if (iSide == iCurrentSide)
                continue;
            iCurrentSide = iSide;
            vRun.push_back(st_SEdgeDir{pzCurrent, iSide == 0 ? AX_SBREP_DIR_AGAINST : AX_SBREP_DIR_ALONG});
        }
        // The last run has no trim after it to close it, so it is stored here. An empty run is not
        // stored.
        fnEndRun();
        return AX_SBREP_RC_OK;
    });
}

} // namespace vuq
