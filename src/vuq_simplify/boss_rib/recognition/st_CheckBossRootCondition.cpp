/*
 * Finds where a boss candidate starts and which way it grows. Root groups move from the outer list
 * to the traced list, their faces seed the search for base faces, and chamfers or fillets between
 * the two are counted to the boss. The cone counts of the traced groups, or else the base, then
 * give the sense. The checked set grows along the way and is passed to each following search, so
 * the order of the steps matters.
 */
#include "vuq_simplify/boss_rib/recognition/st_CheckBossRootCondition.h"

#include "vuq_simplify/boss_rib/recognition/st_BossChecks.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"
#include "vuq_simplify/boss_rib/recognition/st_CollectChamferAndFilletForBottomFace.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

// Moves the root groups of the outer list to the traced list.
void st_TakeRootGroups(const double adTol[3], double dLevelTol, st_SideFaceGroupList* pzOuter,
                       st_SideFaceGroupList* pzTraced, const st_FaceSet& zChecked)
{
    // The list must not be empty. A first group whose radii differ, or are not comparable (NaN),
    // moves alone; the negated test sends both cases here.
    const st_SideFaceGroup& zFirst = pzOuter->front();
    if (!(std::fabs(zFirst.m_dTopRadius - zFirst.m_dBottomRadius) < dLevelTol)) {
        pzTraced->splice(pzTraced->end(), *pzOuter, pzOuter->begin());
        return;
    }
    // A run of cylinders of the first one's radius, stacked from the lowest.
    const double dRadius = zFirst.m_dTopRadius;
    // The run ends at the first group that is no cylinder or has another radius. With radii 5, 5,
    // 3, 5 only the first two belong to it, though the last would match.
    auto itEnd = pzOuter->begin();
    size_t nRun = 0;
    while (itEnd != pzOuter->end() && std::fabs(itEnd->m_dTopRadius - itEnd->m_dBottomRadius) < dLevelTol &&
           std::fabs(itEnd->m_dTopRadius - dRadius) <= dLevelTol) {
        ++itEnd;
        ++nRun;
    }
    // Splicing moves the list nodes without copying groups. After sorting, the run is back at the
    // front of the outer list, so its first nRun entries are still exactly the run: bottoms 10, 0,
    // 4 become 0, 4, 10.
    st_SideFaceGroupList zRun;
    zRun.splice(zRun.end(), *pzOuter, pzOuter->begin(), itEnd);
    zRun.sort([](const st_SideFaceGroup& a, const st_SideFaceGroup& b) { return a.m_dBottom < b.m_dBottom; });
    pzOuter->splice(pzOuter->begin(), zRun);
    // The lowest group always moves; each later one must continue the group moved just before it.
    // The first that fails ends the stack, and it and those after it stay in the outer list.
    for (size_t i = 0; i < nRun; ++i) {
        if (i > 0) {
            const st_SideFaceGroup& zLast = pzTraced->back();
            const st_SideFaceGroup& zNext = pzOuter->front();
            // Only a gap counts, overlapping levels pass. With a last top of 4 and a tolerance of
            // 0.01, a bottom of 4.005 goes on and one of 4.5 stops.
            if (zNext.m_dBottom > zLast.m_dTop + dLevelTol)
                break;
            // Matching levels do not prove contact, since two cylinders of one radius can stand
            // apart, so at least one face of the next group must be connected to the last group.
            st_FaceSet zJoined;
            st_CollectConnectedFaces(adTol, zLast.m_zFaces, zChecked, &zJoined, nullptr);
            bool bTouch = false;
            for (AX_ELEMENT* pzFace : zNext.m_zFaces)
                bTouch = bTouch || zJoined.count(pzFace) != 0;
            if (!bTouch)
                break;
        }
        pzTraced->splice(pzTraced->end(), *pzOuter, pzOuter->begin());
    }
}

} // namespace

bool st_CheckBossRootCondition(const double adTol[3], double dLevelTol, double dAngleTol, double dFilletTol,
                               double dAngleTol2, const st_BossCheckOption* pzOption, const st_AxisData* pzAxis,
                               st_FaceSet* pzOuterSideFaces, st_SideFaceGroupList* pzOuterSideFaceGroupList,
                               st_SideFaceGroupList* pzTracedSideFaceGroupList, st_FaceSet* pzCheckedFaceSet,
                               st_FaceSet* pzBossFaceSet, st_FaceSet* pzBottomFaceSet, st_EdgeSet* pzBottomEdgeSet,
                               int* peAxisDir)
{
    return KXU_GUARD("st_CheckBossRootCondition", [&]() -> bool {
        KXU_CHECK(pzOuterSideFaceGroupList != 0);
        KXU_CHECK(pzTracedSideFaceGroupList != 0);
        KXU_CHECK(pzCheckedFaceSet != 0);
        KXU_CHECK(pzBossFaceSet != 0);
        KXU_CHECK(pzBottomFaceSet != 0);
        KXU_CHECK(pzBottomEdgeSet != 0);
        KXU_CHECK(peAxisDir != 0);
        KXU_CHECK(pzOption != nullptr && pzAxis != nullptr && pzOuterSideFaces != nullptr);
        if (pzOuterSideFaceGroupList->empty())
            return false;
        // The traced list may already hold groups; this count finds the first one moved by this
        // call.
        const size_t nBefore = pzTracedSideFaceGroupList->size();
        st_TakeRootGroups(adTol, dLevelTol, pzOuterSideFaceGroupList, pzTracedSideFaceGroupList, *pzCheckedFaceSet);
        st_FaceSet zRoot;
        int nNarrowing = 0, nWidening = 0;
        // Runs over the whole traced list, so groups from before this call also add their faces
        // and cone counts.
        for (const st_SideFaceGroup& z : *pzTracedSideFaceGroupList) {
            zRoot.insert(z.m_zFaces.begin(), z.m_zFaces.end());
            nNarrowing += z.m_iNarrowingCount;
            nWidening += z.m_iWideningCount;
        }
        pzCheckedFaceSet->insert(zRoot.begin(), zRoot.end());

        // The base: faces outside the boss walls below concave edges or
        // across fillets.
        const st_SideFaceGroup& zFirst = *std::next(pzTracedSideFaceGroupList->begin(), static_cast<long>(nBefore));
        const bool bAcceptTangent = zFirst.m_iTorusSense == -1;
        st_IsInFaceSet zInOuter{{adTol[0], adTol[1], adTol[2]}, *pzOuterSideFaces};
        st_NotPredicate<st_IsInFaceSet> zNotOuter{zInOuter};
        std::vector<AX_ELEMENT*> vFillet;
        st_CollectConnectedFacesWithConvexityOverFilletIf(adTol, dFilletTol, dAngleTol2, pzOption->m_dFilletLength, -1,
                                                          bAcceptTangent, zRoot, *pzCheckedFaceSet, zNotOuter,
                                                          pzBottomEdgeSet, pzBottomFaceSet, &vFillet);
        // A second try with the smaller angle tolerance, only when the first found no base: with 1
        // and 5 the search runs at 5, then at 1. Equal tolerances would merely repeat the same
        // search.
        if (!bAcceptTangent && pzBottomFaceSet->empty() && dAngleTol < dAngleTol2)
            st_CollectConnectedFacesWithConvexityOverFilletIf(adTol, dFilletTol, dAngleTol, pzOption->m_dFilletLength,
                                                              -1, bAcceptTangent, zRoot, *pzCheckedFaceSet, zNotOuter,
                                                              pzBottomEdgeSet, pzBottomFaceSet, &vFillet);
        // The groups already moved and the faces already marked as checked are not put back on
        // this way out.
        if (pzBottomFaceSet->empty())
            return false;

        st_CollectChamferAndFilletForBottomFace(adTol, dAngleTol, dFilletTol, dAngleTol2, pzOption->m_dFilletLength,
                                                pzOption->m_dChamferLength, *pzAxis, zRoot, pzCheckedFaceSet,
                                                pzBossFaceSet);
        if (!pzBossFaceSet->empty()) {
            // A chamfer or fillet found as base is really the boss's transition, so it leaves the
            // base and the faces on its far side take its place.
            for (AX_ELEMENT* pzFace : *pzBossFaceSet)
                pzBottomFaceSet->erase(pzFace);
            st_FaceSet zBeyond;
            st_EdgeSet zBeyondEdges;
            st_CollectConnectedFaces(adTol, *pzBossFaceSet, *pzCheckedFaceSet, &zBeyond, &zBeyondEdges);
            pzBottomFaceSet->insert(zBeyond.begin(), zBeyond.end());
            pzBottomEdgeSet->insert(zBeyondEdges.begin(), zBeyondEdges.end());
        }
        // The root walls join only now. Earlier, they would have made the set non-empty in every
        // case and the search beyond the transitions would have started from the walls too.
        pzBossFaceSet->insert(zRoot.begin(), zRoot.end());
        pzCheckedFaceSet->insert(pzBottomFaceSet->begin(), pzBottomFaceSet->end());

        // Cones that narrow (or widen) upwards alone decide the sense.
        int iSense = 0;
        // Two narrowing cones and no widening one give 1. One of each, or none at all, says
        // nothing, and the base faces and edges are asked instead.
        if (nWidening == 0 && nNarrowing >= 1)
            iSense = 1;
        else if (nNarrowing == 0 && nWidening >= 1)
            iSense = -1;
        else
            iSense = st_CheckAxisDirection(adTol, dAngleTol, pzAxis, *pzBottomFaceSet, *pzBottomEdgeSet);
        *peAxisDir = iSense;
        if (iSense == 0)
            return false;
        // Groups were stacked from the lowest level up, but a boss growing against the axis has
        // its root at the upper end: bottoms 0, 4, 10 become 10, 4, 0.
        if (iSense == -1)
            pzTracedSideFaceGroupList->reverse();
        return true;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
