/*
 * Grows the chain of B-rep edges around a seed edge by stepping through the uv-curve records of
 * the given SLoops in parallel. From the seed's uv-curve in each record it asks for the neighbour
 * in the cycle, and takes the neighbour's edge only when the records agree on it. One pass extends
 * the chain at its back and a second one at its front, both on the same pair of deques, where
 * entry k of one is the direction of edge k in the other. The exported function copies the deques
 * into arrays for the caller.
 */
#include "vuq_sbrep/ax_DefineSEdge.h"

#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include <deque>
#include <vector>

using vuq::KsbInchostSLoopPtr;

namespace {

using AX_ANYPTR = const void*;

// A uv-curve that is not in the record is no failure: the result is 0 with *piIndex at -1, and the
// caller has to test the index. The first match wins if a uv-curve occurs twice.
int st_FindUvcInSLoop(const KsbInchostSLoopPtr& zRecord, AX_ELEMENT* pzUvc, int* piIndex)
{
    return AX_SBREP_GUARD("st_FindUvcInSLoop", [&] {
        AX_ELEMENT* pzSLoop = zRecord.m_pzSLoop;
        KXU_CHECK(0 != (AX_ANYPTR)pzSLoop);
        KXU_CHECK(0 != pzUvc);
        KXU_CHECK(0 != piIndex);
        *piIndex = -1;
        for (size_t i = 0; i < zRecord.m_vpzUvc.size(); ++i)
            if (zRecord.m_vpzUvc[i] == pzUvc) {
                *piIndex = static_cast<int>(i);
                break;
            }
        return AX_SBREP_RC_OK;
    });
}

// The uv-curve one step (1 forward, else backward) from the given one in
// the record's cycle, with its direction; null when the record does not
// hold the uv-curve.
int st_GetEdgeNextInSLoop(const KsbInchostSLoopPtr& zRecord, AX_ELEMENT* pzUvc, int iStep, AX_ELEMENT** ppzUvcNext,
                          int* peDirNext)
{
    return AX_SBREP_GUARD("st_GetEdgeNextInSLoop", [&] {
        AX_ELEMENT* pzSLoop = zRecord.m_pzSLoop;
        KXU_CHECK(0 != (AX_ANYPTR)pzSLoop);
        KXU_CHECK(0 != pzUvc);
        KXU_CHECK(0 != ppzUvcNext);
        // The index found in the uv-curve array is used on the direction array too, so the two
        // must have the same length.
        KXU_CHECK(zRecord.m_vpzUvc.size() == zRecord.m_veUvcDir.size());
        *ppzUvcNext = nullptr;
        int iIndex = -1;
        AX_SBREP_CALL("st_FindUvcInSLoop", st_FindUvcInSLoop(zRecord, pzUvc, &iIndex));
        if (iIndex < 0)
            return AX_SBREP_RC_OK;
        const int n = static_cast<int>(zRecord.m_vpzUvc.size());
        // Adding n before subtracting keeps the index from going negative. With n = 4, a step
        // forward from 3 gives 0 and a step back from 0 gives (0 + 4 - 1) % 4 = 3; with n = 1 both
        // give the uv-curve itself.
        const int iNext = iStep == 1 ? (iIndex + 1) % n : (iIndex + n - 1) % n;
        *ppzUvcNext = zRecord.m_vpzUvc[static_cast<size_t>(iNext)];
        if (peDirNext != nullptr)
            *peDirNext = zRecord.m_veUvcDir[static_cast<size_t>(iNext)];
        return AX_SBREP_RC_OK;
    });
}

AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
    return pzEdge;
}

// Grows the chain from the seed; *pbClosed becomes 1 when it closes into a
// ring (it is never reset). Each pass takes at most one step per uv-curve
// of record 0, so a broken record cannot make it run on.
int st_GrowSharpSEdgeRegionAlongSLoop(AX_ELEMENT* pzSeedEdge, int nRecord, const KsbInchostSLoopPtr* azRecord,
                                      AX_ELEMENT* const* apzSeedUvc, std::deque<AX_ELEMENT*>* pdqpzEdge,
                                      std::deque<int>* pdqeDir, int* pbClosed)
{
    return AX_SBREP_GUARD("st_GrowSharpSEdgeRegionAlongSLoop", [&] {
        KXU_CHECK(0 != pzSeedEdge);
        KXU_CHECK(nRecord >= 0);
        KXU_CHECK(nRecord == 0 || (azRecord && apzSeedUvc));
        KXU_CHECK(pdqpzEdge && pdqeDir && pbClosed);
        pdqpzEdge->clear();
        pdqeDir->clear();
        pdqpzEdge->push_back(pzSeedEdge);
        pdqeDir->push_back(AX_SBREP_DIR_ALONG);
        if (nRecord == 0)
            return AX_SBREP_RC_OK;
        // The seed's own direction in each record. It tells which way that record has to be
        // walked, and the one of record 0 is the reference for the directions of the other edges.
        std::vector<int> veSeedDir;
        for (int i = 0; i < nRecord; ++i) {
            int iIndex = -1;
            AX_SBREP_CALL("st_FindUvcInSLoop", st_FindUvcInSLoop(azRecord[i], apzSeedUvc[i], &iIndex));
            KXU_CHECK(iIndex >= 0);
            KXU_CHECK(azRecord[i].m_veUvcDir.size() == azRecord[i].m_vpzUvc.size());
            veSeedDir.push_back(azRecord[i].m_veUvcDir[static_cast<size_t>(iIndex)]);
            // Both passes would run the same way on an undecided direction.
            KXU_CHECK(ax_IsSbrepDirection(veSeedDir.back()));
        }
        const size_t nStepMax = azRecord[0].m_vpzUvc.size() + 1;
        // The first pass appends behind the seed and the second prepends before it; each starts
        // afresh from the seed's uv-curves.
        for (int iPass = 0; iPass < 2; ++iPass) {
            const bool bForward = iPass == 0;
            std::vector<AX_ELEMENT*> vpzCurrent(apzSeedUvc, apzSeedUvc + nRecord);
            AX_ELEMENT* pzLast = pzSeedEdge;
            for (size_t iStep = 0;; ++iStep) {
                if (iStep > nStepMax)
                    AX_RAISE("st_GetEdgeNextInSLoop");
                std::vector<AX_ELEMENT*> vpzNext(static_cast<size_t>(nRecord), nullptr);
                AX_ELEMENT* pzCandidate = nullptr;
                int eCandidateDir = AX_SBREP_DIR_ALONG;
                bool bEnd = false;
                for (int i = 0; i < nRecord && !bEnd; ++i) {
                    const size_t k = static_cast<size_t>(i);
                    // A record that runs against the seed is stepped the other way, so that all
                    // records move towards the same end. With seed directions 1 and -1, the
                    // forward pass steps record 0 by 1 and record 1 by -1; the backward pass swaps
                    // the two.
                    const int iStepOfRecord = bForward ? veSeedDir[k] : (veSeedDir[k] == 1 ? -1 : 1);
                    int eNextDir = 0;
                    AX_SBREP_CALL("st_GetEdgeNextInSLoop", st_GetEdgeNextInSLoop(azRecord[i], vpzCurrent[k],
                                                                                   iStepOfRecord, &vpzNext[k],
                                                                                   &eNextDir));
                    // In a record of one entry the uv-curve is its own neighbour, so there is
                    // nothing left to step to.
                    if (vpzNext[k] == nullptr || vpzNext[k] == vpzCurrent[k]) {
                        bEnd = true;
                        break;
                    }
                    AX_ELEMENT* pzEdge = st_EdgeOf(vpzNext[k]);
                    if (nRecord == 1) {
                        int nUvc = 0;
                        AX_SBREP_CALL("ax_GetEdgeAllUvc", ax_GetEdgeAllUvc(pzEdge, &nUvc, nullptr));
                        if (nUvc > 1) {
                            bEnd = true; // one SLoop follows free edges only
                            break;
                        }
                    }
                    if (i == 0) {
                        pzCandidate = pzEdge;
                        // Compared with the seed's direction in the same record, so the result is
                        // relative to the seed: seed -1 and neighbour -1 give along, seed 1 and
                        // neighbour -1 give against.
                        eCandidateDir = eNextDir == veSeedDir[0] ? AX_SBREP_DIR_ALONG : AX_SBREP_DIR_AGAINST;
                    } else if (pzEdge != pzCandidate) {
                        bEnd = true;
                    }
                }
                if (bEnd)
                    break;
                // The opposite end of the chain. Nothing has been put in front of the seed during
                // the forward pass, so there it is the seed itself; meeting it closes the ring,
                // and the return skips the second pass, which would add the same edges again.
                AX_ELEMENT* pzFar = bForward ? pdqpzEdge->front() : pdqpzEdge->back();
                if (pzCandidate == pzFar) {
                    *pbClosed = 1;
                    return AX_SBREP_RC_OK;
                }
                // Two uv-curves in a row on one edge would put that edge into the chain twice.
                if (pzCandidate == pzLast)
                    break;
                if (bForward) {
                    pdqpzEdge->push_back(pzCandidate);
                    pdqeDir->push_back(eCandidateDir);
                } else {
                    pdqpzEdge->push_front(pzCandidate);
                    pdqeDir->push_front(eCandidateDir);
                }
                pzLast = pzCandidate;
                vpzCurrent = vpzNext;
            }
        }
        return AX_SBREP_RC_OK;
    });
}

} // namespace

int ax_DefineSharpSEdgeRegion(AX_ELEMENT* pzSeedEdge, int nRecord, const KsbInchostSLoopPtr* azRecord,
                              AX_ELEMENT* const* apzSeedUvc, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir)
{
    return AX_SBREP_GUARD("ax_DefineSharpSEdgeRegion", [&] {
        KXU_CHECK(0 != pzSeedEdge);
        std::deque<AX_ELEMENT*> dqpzEdge;
        std::deque<int> dqeDir;
        int bClosed = 0;
        // The growth runs even when no count is asked for, so bad input is reported in that case
        // too.
        AX_SBREP_CALL("st_GrowSharpSEdgeRegionAlongSLoop",
                      st_GrowSharpSEdgeRegionAlongSLoop(pzSeedEdge, nRecord, azRecord, apzSeedUvc, &dqpzEdge,
                                                        &dqeDir, &bClosed));
        if (pnEdge == nullptr)
            return AX_SBREP_RC_OK;
        *pnEdge = static_cast<int>(dqpzEdge.size());
        if (papzEdge != nullptr) {
            st_SbrepBlock<AX_ELEMENT*> zEdge;
            zEdge.Assign(std::vector<AX_ELEMENT*>(dqpzEdge.begin(), dqpzEdge.end()));
            *papzEdge = zEdge.Detach();
        }
        if (paeEdgeDir != nullptr) {
            st_SbrepBlock<int> zDir;
            zDir.Assign(std::vector<int>(dqeDir.begin(), dqeDir.end()));
            *paeEdgeDir = zDir.Detach();
        }
        return AX_SBREP_RC_OK;
    });
}
