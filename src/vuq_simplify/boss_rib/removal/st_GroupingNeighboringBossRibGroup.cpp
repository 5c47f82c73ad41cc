/*
 * Gathers two face sets per group, its own faces and its reach, which is those faces plus their
 * neighbours, and unites two groups when an own face of one lies in the reach of the other. The
 * disjoint set carries this through chains: if group 0 meets 1 and 1 meets 2, the three form one
 * cluster though 0 and 2 do not meet. The index lists are then turned back into group elements,
 * sorted and appended.
 */
#include "vuq_simplify/boss_rib/removal/st_GroupingNeighboringBossRibGroup.h"

#include "vuq_simplify/boss_rib/attributes/sp_HandleBossRibGroup.h"
#include "vuq_simplify/boss_rib/removal/st_BreakTopFaces4Removal.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

int st_GroupingNeighboringBossRibGroup(int nGroup, AX_ELEMENT* const* apzGroup, std::vector<st_AttrList>& vvCluster)
{
    static const char* const acName = "st_GroupingNeighboringBossRibGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (nGroup <= 0)
            return 0;
        AX_CHECK(apzGroup);
        std::vector<st_ElementIdSet> vsetOwn(static_cast<size_t>(nGroup));
        std::vector<st_ElementIdSet> vsetReach(static_cast<size_t>(nGroup));
        for (int i = 0; i < nGroup; ++i) {
            st_AttrList vBoss, vRib;
            if (st_GetBossAndRibFromBossRibGroup(apzGroup[i], &vBoss, &vRib) != 0)
                AX_RAISE("st_GetBossAndRibFromBossRibGroup");
            st_ElementIdSet setOwn;
            st_CollectAllRelatedFacesInBossRib(vBoss, vRib, st_ElementIdSet(), setOwn, false);
            // A group without faces keeps both sets empty, so it meets no other group and is
            // united with none.
            if (setOwn.empty())
                continue;
            std::vector<AX_ELEMENT*> vOwn(setOwn.begin(), setOwn.end());
            const std::vector<AX_ELEMENT*> vAdjacent =
                st_Collect("ax_GetFacesAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                    return ax_GetFacesAllConnectedFaces(static_cast<int>(vOwn.size()), vOwn.data(), 1, pn, papz);
                });
            vsetReach[i] = setOwn;
            for (AX_ELEMENT* pzFace : vAdjacent)
                if (pzFace != nullptr)
                    vsetReach[i].insert(pzFace);
            vsetOwn[i].swap(setOwn);
        }
        KtpDisjointSet zSets(nGroup);
        // Both (i, j) and (j, i) are tried, so a neighbour relation found from one side only is
        // enough.
        for (int i = 0; i < nGroup; ++i)
            for (int j = 0; j < nGroup; ++j) {
                if (i == j)
                    continue;
                const bool bMeet = std::any_of(vsetOwn[i].begin(), vsetOwn[i].end(), [&](AX_ELEMENT* pzFace) {
                    return vsetReach[j].count(pzFace) != 0;
                });
                if (bMeet)
                    zSets.Unite(i, j);
            }
        std::vector<std::vector<int>> vviIndex;
        zSets.GetGroups(vviIndex);
        // Built and sorted apart from the caller's list, so clusters already in vvCluster keep
        // their place in front.
        std::vector<st_AttrList> vvNew;
        for (const std::vector<int>& viIndex : vviIndex) {
            st_AttrList vCluster;
            for (int i : viIndex)
                vCluster.push_back(apzGroup[i]);
            vvNew.push_back(vCluster);
        }
        std::stable_sort(vvNew.begin(), vvNew.end(), st_IsLessByElementIds);
        vvCluster.insert(vvCluster.end(), vvNew.begin(), vvNew.end());
        return 0;
    });
}
