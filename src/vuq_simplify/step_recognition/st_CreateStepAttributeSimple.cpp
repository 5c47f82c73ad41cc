/*
 * Turns the convexo-concave pair attributes of a body into general steps. The array of attributes
 * doubles as the shared list of unused pairs: each seed is cleared from it, the chain is grown
 * from the seed's start and then, unless it closed into a ring, from its end, and every pair taken
 * on the way is cleared too, so no array entry serves two chains. The finished chain is mapped to
 * wall, convex-side and concave-side faces, which go into one step attribute together with the
 * greatest height and its two points.
 */
#include "vuq_simplify/step_recognition/st_CreateStepAttributeSimple.h"

#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/st_CreateConvexoConcaveSTEdgePairAttr.h"
#include "vuq_simplify/step_recognition/st_StepElementLists.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

int st_OtherTerminal(int eTerminal) { return eTerminal == AX_CON_START ? AX_CON_END : AX_CON_START; }

// Only the STEdge is compared; the terminal stored beside it plays no part in the match.
bool st_Holds(const st_STEdgeCandidates& zCand, AX_ELEMENT* pzSTEdge)
{
    return std::any_of(zCand.begin(), zCand.end(), [&](const std::pair<AX_ELEMENT*, int>& z) {
        return z.first == pzSTEdge;
    });
}

// The candidates around the STEdge's end with the first one dropped when it
// does not run on smoothly; false when the STEdge has no neighbour there.
bool st_Candidates(AX_ELEMENT* pzSTEdge, int eTerminal, st_STEdgeCandidates* pzCand)
{
    // Results are appended, so the caller passes an empty list. A negative code is an ordinary end
    // of the run, a positive one a failure to raise.
    const int iRc = st_CollectAllCandidateSTEdgesAroundSVertex(pzSTEdge, eTerminal, pzCand);
    if (iRc < 0)
        return false;
    if (iRc > 0)
        AX_RAISE("st_CollectAllCandidateSTEdgesAroundSVertex");
    // Only the front candidate, the direct neighbour in the loop, is tested for smoothness. Those
    // found further round the vertex stay in the list unchecked, and the list may end up empty
    // while the result is still true.
    if (!pzCand->empty() &&
        !st_IsG1ContinuousSTEdges(pzSTEdge, eTerminal, pzCand->front().first, pzCand->front().second))
        pzCand->pop_front();
    return true;
}

// Walks all uv curves of the STEdge and inserts the face each lies on. The set absorbs repeats, so
// three curves on one face add a single entry, and a curve without a face is skipped.
void st_AddUvcFaces(AX_ELEMENT* pzSTEdge, st_ElementIdSet* pzFaces)
{
    int nUvc = 0;
    StAxArrayHolder<AX_ELEMENT*> zUvc;
    StAxArrayHolder<int> zDir;
    if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, &zUvc.p, &zDir.p) != 0)
        AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
    for (int i = 0; i < nUvc && zUvc.p != nullptr; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(zUvc.p[i], &pzFace) != 0)
            AX_RAISE("ax_GetUvcFace");
        if (pzFace != nullptr)
            pzFaces->insert(pzFace);
    }
}

} // namespace

int st_CreateStepAttributeSimple(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CreateStepAttributeSimple";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        int nAttr = 0;
        StAxArrayHolder<AX_ELEMENT*> zAttr;
        if (ax_GetAllAttributeTypeOwner(pzBody, AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR, &nAttr, &zAttr.p) != 0)
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        // Without an array the count is forced to zero, which keeps the loop below from indexing
        // null.
        if (zAttr.p == nullptr)
            nAttr = 0;
        for (int i = 0; i < nAttr; ++i) {
            // A null entry was either used as a seed or taken into the chain of an earlier seed.
            // With five attributes where seed 0 also takes 2 and 3, the loop starts chains only at
            // 0, 1 and 4.
            if (zAttr.p[i] == nullptr)
                continue;
            // One chain that fails costs only its own step: it is warned about and the loop goes
            // on, with the overall result still 0. A seed with empty STEdge references gives -1
            // and is passed over silently.
            const int iRc = st_CreateStepAttributeFromConnectedSTEdgePairs(nAttr, zAttr.p, i);
            if (iRc > 0)
                ax_Warn(acName, iRc, "st_CreateStepAttributeFromConnectedSTEdgePairs");
        }
        return 0;
    });
}

int st_CreateStepAttributeFromConnectedSTEdgePairs(int nAttr, AX_ELEMENT** apzAttr, int iIndex)
{
    return KXU_GUARD_RC("st_CreateStepAttributeFromConnectedSTEdgePairs", 99, [&] {
        AX_CHECK(apzAttr != nullptr && iIndex >= 0 && iIndex < nAttr);
        AX_ELEMENT* const pzSeed = apzAttr[iIndex];
        if (pzSeed == nullptr)
            return 0;
        // Cleared before anything is read, so the walks below cannot find the seed in the list and
        // take it a second time.
        apzAttr[iIndex] = nullptr;
        AX_ELEMENT* pzX = nullptr;
        AX_ELEMENT* pzY = nullptr;
        double dHeight = -1.0;
        double aadLoc[2][3];
        const int iRead = st_GetInfoConvexoConcaveSTEdgePairAttr(pzSeed, &pzX, &pzY, &dHeight, aadLoc);
        if (iRead < 0)
            return -1;
        if (iRead > 0)
            AX_RAISE("st_GetInfoConvexoConcaveSTEdgePairAttr");
        // The chain starts with the seed itself, since the walk needs a non-empty chain: its front
        // pair is what the ring test compares against. Height and locations likewise start from
        // the seed's values.
        st_STEdgePairChain vzChain{{pzX, pzY}};
        bool bClosed = false;
        if (st_StoreConnectedConvexoConcaveSTEdgePair(pzX, pzY, AX_CON_START, nAttr, apzAttr, &vzChain, &dHeight,
                                                      aadLoc, &bClosed) != 0)
            AX_RAISE("st_StoreConnectedConvexoConcaveSTEdgePair");
        // An open chain is continued from the seed's other end. Reversing first puts the seed at
        // the back, so new pairs are appended next to it. If the first walk gave S, A, B, the
        // chain becomes B, A, S and the second walk adds C after S, leaving B, A, S, C in
        // geometric order. The front is now B, the far end, which is the right pair for the ring
        // test.
        if (!bClosed) {
            std::reverse(vzChain.begin(), vzChain.end());
            if (st_StoreConnectedConvexoConcaveSTEdgePair(pzX, pzY, AX_CON_END, nAttr, apzAttr, &vzChain, &dHeight,
                                                          aadLoc, &bClosed) != 0)
                AX_RAISE("st_StoreConnectedConvexoConcaveSTEdgePair");
        }
        int anFace[3] = {0, 0, 0};
        StAxArrayHolder<AX_ELEMENT*> azFace[3];
        if (st_CollectFaces4StepAttr(vzChain, &anFace[0], &azFace[0].p, &anFace[1], &azFace[1].p, &anFace[2],
                                     &azFace[2].p) != 0)
            AX_RAISE("st_CollectFaces4StepAttr");
        // The holders free the three face arrays when the lambda is left, after this call as well
        // as on a failure.
        if (sp_CreateGeneralStepAttr(anFace[0], azFace[0].p, anFace[1], azFace[1].p, anFace[2], azFace[2].p, dHeight,
                                     aadLoc, nullptr) != 0)
            AX_RAISE("sp_CreateGeneralStepAttr");
        return 0;
    });
}

// The chain grows from its newest pair one vertex at a time; at most one
// continuation is taken at each vertex.
int st_StoreConnectedConvexoConcaveSTEdgePair(AX_ELEMENT* pzConvex, AX_ELEMENT* pzConcave, int eTerminal, int nAttr,
                                              AX_ELEMENT** apzAttr, st_STEdgePairChain* pvzChain,
                                              double* pdMaxHeight, double aadLoc[2][3], bool* pbIsClosed)
{
    // The closed flag is written only when a ring is found, so the caller sets it to false
    // beforehand. Every other regular end returns 0 and leaves it untouched.
    return KXU_GUARD_RC("st_StoreConnectedConvexoConcaveSTEdgePair", 99, [&] {
        AX_CHECK(pbIsClosed != nullptr);
        AX_CHECK(pvzChain && pdMaxHeight && aadLoc && !pvzChain->empty());
        AX_CHECK(apzAttr != nullptr || nAttr == 0);
        AX_ELEMENT* pzX = pzConvex;
        AX_ELEMENT* pzY = pzConcave;
        int eT = eTerminal;
        // Each round either ends or takes one attribute out of the list.
        for (int iRound = 0; iRound <= nAttr; ++iRound) {
            // The two STEdges of a pair are followed at opposite terminals: when the convex one is
            // left at its start, the concave one is left at its end. If either has no neighbour
            // there, the chain simply ends.
            st_STEdgeCandidates zConvexCand, zConcaveCand;
            if (!st_Candidates(pzX, eT, &zConvexCand))
                return 0;
            if (!st_Candidates(pzY, st_OtherTerminal(eT), &zConcaveCand))
                return 0;
            const AX_ELEMENT* const pzFirstConvex = pvzChain->front().first;
            const AX_ELEMENT* const pzFirstConcave = pvzChain->front().second;
            // Both first STEdges must be reachable for the chain to count as a ring; meeting only
            // one of them is not enough. In a ring of four pairs the first three rounds add a pair
            // each, and the fourth finds the seed on both sides and stops.
            if (st_Holds(zConvexCand, const_cast<AX_ELEMENT*>(pzFirstConvex)) &&
                st_Holds(zConcaveCand, const_cast<AX_ELEMENT*>(pzFirstConcave))) {
                *pbIsClosed = true;
                return 0;
            }
            bool bFound = false;
            for (const std::pair<AX_ELEMENT*, int>& zCand : zConvexCand) {
                int nRel = 0;
                StAxArrayHolder<AX_ELEMENT*> zRel;
                if (st_GetRelatedConvexoConcaveSTEdgePairAttr(zCand.first, &nRel, &zRel.p) != 0)
                    AX_RAISE("st_GetRelatedConvexoConcaveSTEdgePairAttr");
                for (int i = 0; i < nRel && zRel.p != nullptr && !bFound; ++i) {
                    AX_ELEMENT* pzA = nullptr;
                    AX_ELEMENT* pzB = nullptr;
                    double dHeight = 0.0;
                    double aadPairLoc[2][3];
                    const int iRead = st_GetInfoConvexoConcaveSTEdgePairAttr(zRel.p[i], &pzA, &pzB, &dHeight,
                                                                             aadPairLoc);
                    if (iRead < 0)
                        continue;
                    if (iRead > 0)
                        AX_RAISE("st_GetInfoConvexoConcaveSTEdgePairAttr");
                    // An attribute is related to both of its STEdges, so the candidate may turn up
                    // here as the concave member. Such a pair does not continue the convex side
                    // and is passed over.
                    if (pzA != zCand.first)
                        continue;
                    // A convex STEdge enters a chain once. Another attribute on the same convex
                    // STEdge is left in the list, where it can still seed a chain of its own.
                    if (std::any_of(pvzChain->begin(), pvzChain->end(),
                                    [&](const std::pair<AX_ELEMENT*, AX_ELEMENT*>& z) { return z.first == pzA; }))
                        continue;
                    // The convex side already continues by the choice of candidate; this demands
                    // that the concave side continues at the same step, so that both edges of the
                    // wall run on together.
                    if (!st_Holds(zConcaveCand, pzB))
                        continue;
                    AX_ELEMENT** const ppzEntry = std::find(apzAttr, apzAttr + nAttr, zRel.p[i]);
                    if (ppzEntry == apzAttr + nAttr)
                        continue; // taken already, or not of this run
                    *ppzEntry = nullptr;
                    pvzChain->emplace_back(pzA, pzB);
                    // Height and locations change together, so the two points belong to the height
                    // reported. The comparison is strict: for heights 5, 8, 8 the points of the
                    // first 8 are kept.
                    if (dHeight > *pdMaxHeight) {
                        *pdMaxHeight = dHeight;
                        for (int j = 0; j < 2; ++j)
                            for (int k = 0; k < 3; ++k)
                                aadLoc[j][k] = aadPairLoc[j][k];
                    }
                    pzX = pzA;
                    pzY = pzB;
                    // The candidate touches the vertex with its stored terminal, so the walk
                    // leaves by the other one. Leaving at the start (1) stores candidates with 2,
                    // whose opposite is 1 again: the walk keeps its sense from pair to pair.
                    eT = st_OtherTerminal(zCand.second);
                    bFound = true;
                }
                if (bFound)
                    break;
            }
            if (!bFound)
                return 0;
        }
        return 0;
    });
}

int st_CollectAllCandidateSTEdgesAroundSVertex(AX_ELEMENT* pzSTEdge, int eTerminal,
                                               st_STEdgeCandidates* pzCandidates)
{
    // Circles the vertex: each step yields the next neighbour and that neighbour's partner, from
    // which the next step starts. The direct neighbour therefore comes first in the list, which
    // the smoothness test in st_Candidates relies on.
    return KXU_GUARD_RC("st_CollectAllCandidateSTEdgesAroundSVertex", 99, [&] {
        AX_CHECK(pzSTEdge && pzCandidates);
        AX_ELEMENT* pzP = pzSTEdge;
        int eT = eTerminal;
        // Around one vertex every STEdge is met at most once.
        st_ElementIdSet zSeen;
        for (;;) {
            AX_ELEMENT* pzNeighbor = nullptr;
            AX_ELEMENT* pzPartner = nullptr;
            int ePartnerEnd = AX_CON_UNKNOWN;
            const int iRc =
                ax_GetNextSTEdgePairAroundPsudoSVertex(pzP, eT, nullptr, &pzNeighbor, &pzPartner, &ePartnerEnd);
            // No neighbour at the very first step means the STEdge has none at that end, hence -1.
            // Running out later only ends the circling, and the candidates gathered so far are
            // valid.
            if (iRc < 0)
                return pzP == pzSTEdge ? -1 : 0;
            if (iRc > 0 || pzNeighbor == nullptr)
                AX_RAISE("ax_GetNextSTEdgePairAroundPsudoSVertex");
            if (!zSeen.insert(pzNeighbor).second)
                return 0;
            // STEdges follow each other head to tail, so a neighbour met at this one's end (2)
            // touches the vertex with its start (1).
            pzCandidates->emplace_back(pzNeighbor, st_OtherTerminal(eT));
            // The circle is complete on return to the starting STEdge, or broken off where the
            // neighbour has no partner to step across to.
            if (pzPartner == nullptr || pzPartner == pzSTEdge)
                return 0;
            pzP = pzPartner;
            eT = ePartnerEnd;
        }
    });
}

int st_GetTerminalVectorOfSTEdge(const double adTol[3], AX_ELEMENT* pzSTEdge, int eTerminal, double adVec[3])
{
    return KXU_GUARD_RC("st_GetTerminalVectorOfSTEdge", 99, [&] {
        AX_CHECK(adTol && pzSTEdge && adVec);
        int nUvc = 0;
        StAxArrayHolder<AX_ELEMENT*> zUvc;
        StAxArrayHolder<int> zDir;
        if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, &zUvc.p, &zDir.p) != 0)
            AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
        if (nUvc < 1 || zUvc.p == nullptr || zDir.p == nullptr)
            return -1;
        // The uv curves are taken in STEdge order, so the start lies on the first and the end on
        // the last; with a single curve both indices are 0.
        const int i = eTerminal == AX_CON_START ? 0 : nUvc - 1;
        int eOwn = 0;
        if (ax_getdir(zUvc.p[i], &eOwn) != 0)
            AX_RAISE("ax_getdir");
        const bool bAlong = eOwn == zDir.p[i];
        // A curve running against the STEdge has its ends swapped. For the STEdge's end on such a
        // curve both comparisons are false, so bCurveStart is true: the curve's start derivative
        // is used, and negated below.
        const bool bCurveStart = (eTerminal == AX_CON_START) == bAlong;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(zUvc.p[i], &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        double adStart[3], adEnd[3], adStartDer[3], adEndDer[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adStartDer, adEndDer) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // The tangent in the STEdge's own sense, so that two STEdges that
        // run on into each other compare alike.
        const double dSign = bAlong ? 1.0 : -1.0;
        for (int k = 0; k < 3; ++k)
            adVec[k] = dSign * (bCurveStart ? adStartDer[k] : adEndDer[k]);
        return 0;
    });
}

bool st_IsG1ContinuousSTEdges(AX_ELEMENT* pzSTEdgeA, int eTerminalA, AX_ELEMENT* pzSTEdgeB, int eTerminalB)
{
    const int iRc = KXU_GUARD_RC("st_IsG1ContinuousSTEdges", 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adA[3], adB[3];
        if (st_GetTerminalVectorOfSTEdge(adTol, pzSTEdgeA, eTerminalA, adA) != 0 ||
            st_GetTerminalVectorOfSTEdge(adTol, pzSTEdgeB, eTerminalB, adB) != 0)
            AX_RAISE("st_GetTerminalVectorOfSTEdge");
        double dAngle = 0.0;
        if (hxVecRad(adTol[1], adA, adB, &dAngle) != 0)
            AX_RAISE("hxVecRad");
        // Continuity is meant loosely: tangents up to just under 30 degrees apart pass, so 29
        // degrees is accepted and 31 is not. A failure in the lambda gives 99, which the caller
        // sees as not continuous.
        return dAngle < PI / 6.0 ? 0 : 1;
    });
    return iRc == 0;
}

int st_CollectFaces4StepAttr(const st_STEdgePairChain& vzChain, int* piNumWallFace, AX_ELEMENT*** papzWallFace,
                             int* piNumConvexSideFace, AX_ELEMENT*** papzConvexSideFace, int* piNumConcaveSideFace,
                             AX_ELEMENT*** papzConcaveSideFace)
{
    static const char* const acName = "st_CollectFaces4StepAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(piNumWallFace && papzWallFace && piNumConvexSideFace && papzConvexSideFace &&
                 piNumConcaveSideFace && papzConcaveSideFace);
        *piNumWallFace = *piNumConvexSideFace = *piNumConcaveSideFace = 0;
        *papzWallFace = *papzConvexSideFace = *papzConcaveSideFace = nullptr;
        // Faces and SFaces are gathered in separate sets, index 0 for the convex side and 1 for
        // the concave side. The SFaces serve only to look up the fringe faces at the end.
        st_ElementIdSet zWallSFace, azSideSFace[2];
        st_ElementIdSet zWallFace, azSideFace[2];
        for (const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair : vzChain) {
            AX_ELEMENT* const apzSTEdge[2] = {zPair.first, zPair.second};
            for (int iSide = 0; iSide < 2; ++iSide) {
                AX_ELEMENT* const pzSTEdge = apzSTEdge[iSide];
                AX_ELEMENT* pzSFace = nullptr;
                if (ax_GetSTEdgeSFace(pzSTEdge, &pzSFace) != 0 || pzSFace == nullptr)
                    AX_RAISE("ax_GetSTEdgeSFace");
                zWallSFace.insert(pzSFace);
                st_AddUvcFaces(pzSTEdge, &zWallFace);
                AX_ELEMENT* pzSEdge = nullptr;
                if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
                    AX_RAISE("ax_GetSTEdgeSEdge");
                int eType = AX_SEDGE_TYPE_NONE;
                if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
                    AX_RAISE("ax_GetSEdgeType");
                // The faces of a fillet or chamfer between wall and neighbour are counted to the
                // wall, not to the side.
                if (eType == AX_SEDGE_TYPE_FILLET || eType == AX_SEDGE_TYPE_CHAMFER) {
                    int nFace = 0;
                    StAxArrayHolder<AX_ELEMENT*> zFace;
                    StAxArrayHolder<int> zFaceDir;
                    if (ax_GetSEdgeAllFace(pzSEdge, &nFace, &zFace.p, &zFaceDir.p, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr) != 0)
                        AX_RAISE("ax_GetSEdgeAllFace");
                    for (int i = 0; i < nFace && zFace.p != nullptr; ++i)
                        zWallFace.insert(zFace.p[i]);
                }
                AX_ELEMENT* pzPartner = nullptr;
                AX_ELEMENT* pzPartnerSFace = nullptr;
                if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzPartnerSFace) != 0)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
                if (pzPartner != nullptr) {
                    if (pzPartnerSFace != nullptr)
                        azSideSFace[iSide].insert(pzPartnerSFace);
                    st_AddUvcFaces(pzPartner, &azSideFace[iSide]);
                    continue;
                }
                // Without a partner STEdge the side face is found through the edge of the first uv
                // curve: the next uv curve in that edge lies on the face across. If the next one
                // is null or the curve itself, this STEdge adds no side face.
                int nUvc = 0;
                StAxArrayHolder<AX_ELEMENT*> zUvc;
                StAxArrayHolder<int> zDir;
                if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, &zUvc.p, &zDir.p) != 0)
                    AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
                if (nUvc < 1 || zUvc.p == nullptr)
                    continue;
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetUvcNextInEdge(zUvc.p[0], &pzNext) != 0)
                    AX_RAISE("ax_GetUvcNextInEdge");
                if (pzNext != nullptr && pzNext != zUvc.p[0]) {
                    AX_ELEMENT* pzFace = nullptr;
                    if (ax_GetUvcFace(pzNext, &pzFace) != 0)
                        AX_RAISE("ax_GetUvcFace");
                    if (pzFace != nullptr)
                        azSideFace[iSide].insert(pzFace);
                }
            }
        }
        st_ElementIdSet* const apzFaces[3] = {&zWallFace, &azSideFace[0], &azSideFace[1]};
        const st_ElementIdSet* const apzSFaces[3] = {&zWallSFace, &azSideSFace[0], &azSideSFace[1]};
        // Fringe faces are an addition to sets that are already usable, so a failed lookup clears
        // the error and keeps what was gathered.
        for (int i = 0; i < 3; ++i) {
            st_ElementIdSet zFringe;
            if (sp_GetFringeFacesBetweenSFaces(*apzSFaces[i], &zFringe, nullptr) == 0)
                apzFaces[i]->insert(zFringe.begin(), zFringe.end());
            else
                ax_ErrorClear(acName, 0, "sp_GetFringeFacesBetweenSFaces", __FILE__, __LINE__);
        }
        // The holders own the arrays until all three exist, so a failure in between frees them and
        // leaves the outputs at the zero and null set on entry.
        StAxArrayHolder<AX_ELEMENT*> azOut[3];
        for (int i = 0; i < 3; ++i)
            azOut[i].p = st_ToArray(*apzFaces[i]);
        *piNumWallFace = static_cast<int>(zWallFace.size());
        *piNumConvexSideFace = static_cast<int>(azSideFace[0].size());
        *piNumConcaveSideFace = static_cast<int>(azSideFace[1].size());
        AX_ELEMENT*** const appzOut[3] = {papzWallFace, papzConvexSideFace, papzConcaveSideFace};
        for (int i = 0; i < 3; ++i) {
            *appzOut[i] = azOut[i].p;
            // Ownership has passed to the caller; without this reset the holder would free the
            // array just handed out.
            azOut[i].p = nullptr;
        }
        return 0;
    });
}
