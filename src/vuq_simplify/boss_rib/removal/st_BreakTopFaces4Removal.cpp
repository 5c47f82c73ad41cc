/*
 * Gathers the faces that belong to ribs and bosses by growing outwards from the rib walls, and
 * uses those sets as the regions along which spine and top faces are broken. The entry point runs
 * the wall check first and raises on a non-zero result, so no face is broken before that check has
 * passed. Ribs are then grouped and their spines broken, and only afterwards are the related faces
 * gathered for the boss tops. The region sets are live: faces made by one break are added and seen
 * by the next.
 */
#include "vuq_simplify/boss_rib/removal/st_BreakTopFaces4Removal.h"

#include "vuq_simplify/boss_rib/attributes/st_ModifySpineAreaOfRib.h"
#include "vuq_simplify/boss_rib/removal/st_AddRibsWithCommonWallFace2Group.h"
#include "vuq_simplify/boss_rib/removal/st_CheckTooLargeSideFaceOfRib.h"
#include "vuq_simplify/boss_rib/sp_BreakOneFaceByRegionRelated2Attribute.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>

namespace {

// Whether a face of the list of faces connected to pzFace is in the set.
bool TouchesSet(AX_ELEMENT* pzFace, const st_ElementIdSet& setFace, bool bThroughVertex)
{
    // The flag chooses the neighbour query: the wider one also counts faces that meet pzFace only
    // at a vertex.
    const std::vector<AX_ELEMENT*> vNeighbor =
        bThroughVertex ? st_Collect("ax_GetFaceAllConnectedFaces2",
                                    [&](int* pn, AX_ELEMENT*** papz) {
                                        return ax_GetFaceAllConnectedFaces2(pzFace, pn, papz);
                                    })
                       : st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                             return ax_GetFaceAllConnectedFaces(pzFace, pn, papz);
                         });
    for (AX_ELEMENT* pzNeighbor : vNeighbor)
        if (pzNeighbor != nullptr && setFace.count(pzNeighbor) != 0)
            return true;
    return false;
}

// The faces of the list that touch R, added to R after the whole pass.
void AddTouching(const st_FaceList& vFace, const st_ElementIdSet* psetExcluded, bool bThroughVertex,
                 st_ElementIdSet& setR)
{
    // Hits are held back until the pass ends, so the result does not depend on list order and one
    // pass reaches one step. In a strip A-B-C where only A touches R, the first pass adds A, the
    // second B, the third C.
    std::vector<AX_ELEMENT*> vFound;
    for (AX_ELEMENT* pzFace : vFace) {
        // A null psetExcluded means that no face of this list is excluded.
        if (pzFace == nullptr || (psetExcluded != nullptr && psetExcluded->count(pzFace) != 0))
            continue;
        if (TouchesSet(pzFace, setR, bThroughVertex))
            vFound.push_back(pzFace);
    }
    setR.insert(vFound.begin(), vFound.end());
}

// Breaks one face along the region of the set; new faces join the set.
void BreakFace(const st_AttrList& vAttr, AX_ELEMENT* pzFace, st_ElementIdSet& setRegion, const char* acName)
{
    int nNew = 0;
    AX_ELEMENT** apzNew = nullptr;
    const int iRc = sp_BreakOneFaceByRegionRelated2Attribute(ST_BREAK_REGION_DISTANCE, vAttr, pzFace, setRegion,
                                                             &nNew, &apzNew, nullptr);
    // The array goes to st_Take on both paths; after a failure the count is 0, so none of its
    // entries are used.
    const std::vector<AX_ELEMENT*> vNew = st_Take(iRc == 0 ? nNew : 0, apzNew);
    if (iRc != 0) {
        // A failed break is a warning, not a raise, so the caller's loop goes on with the next
        // face.
        ax_Warn(acName, iRc, "sp_BreakOneFaceByRegionRelated2Attribute");
        return;
    }
    for (AX_ELEMENT* pzNew : vNew)
        if (pzNew != nullptr)
            setRegion.insert(pzNew);
}

} // namespace

bool st_IsLessByElementIds(const st_AttrList& a, const st_AttrList& b)
{
    // Element by element, the first differing id decides. With ids, {3, 5} comes before {3, 5, 7},
    // and both come before {4}.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), KelCompareIdElementPtr());
}

int st_CollectRelatedFaceInRib::operator()(AX_ELEMENT* pzRib) const
{
    static const char* const acName = "st_CollectRelatedFaceInRib";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const st_RibFaceLists zRib = st_ReadRibFaceLists(pzRib);
        // The walls seed R. If all of them are excluded, R starts empty, nothing can touch it and
        // the rib yields no faces.
        st_ElementIdSet setR;
        for (const st_FaceList& vWall : zRib.avWall)
            for (AX_ELEMENT* pzFace : vWall)
                if (pzFace != nullptr && m_psetExcluded->count(pzFace) == 0)
                    setR.insert(pzFace);
        // The fringes of both sides go through one pass against both walls, so a fringe listed for
        // one side is still taken when it touches only the other side's wall. One that touches
        // only another fringe is not.
        st_FaceList vWallFringe(zRib.avWallFringe[0]);
        vWallFringe.insert(vWallFringe.end(), zRib.avWallFringe[1].begin(), zRib.avWallFringe[1].end());
        AddTouching(vWallFringe, m_psetExcluded, true, setR);
        // The order matters: the spine fringe is tested against walls and wall fringes, then the
        // spine against those and the spine fringe just taken. The exclusion set is not applied to
        // either list.
        AddTouching(zRib.vSpineFringe, nullptr, false, setR);
        AddTouching(zRib.vSpine, nullptr, false, setR);
        // The spine is now in R, so a fringe face F1 that touches only the spine is found in the
        // first extra pass, and F2 that touches only F1 in the second.
        if (m_bExtended) {
            AddTouching(zRib.vSpineFringe, nullptr, false, setR);
            AddTouching(zRib.vSpineFringe, nullptr, false, setR);
        }
        // The output is written only once all passes are done, so a raise on the way adds no
        // partial faces of this rib.
        m_psetOut->insert(setR.begin(), setR.end());
        return 0;
    });
}

int st_CollectRelatedFaceInBoss::operator()(AX_ELEMENT* pzBoss) const
{
    static const char* const acName = "st_CollectRelatedFaceInBoss";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        for (AX_ELEMENT* pzFace : st_ReadBossFaces(pzBoss))
            if (pzFace != nullptr)
                m_psetOut->insert(pzFace);
        return 0;
    });
}

int st_CollectAllRelatedFacesInBossRib(const st_AttrList& vBoss, const st_AttrList& vRib,
                                       const st_ElementIdSet& setExcluded, st_ElementIdSet& setOut, bool bExtended)
{
    return KXU_GUARD("st_CollectAllRelatedFacesInBossRib", [&]() -> int {
        // A rib or boss that fails is counted and the rest are still collected. With two ribs and
        // one boss, of which one rib fails, the result is 1 and setOut holds the faces of the
        // other two.
        int nFailed = 0;
        const st_CollectRelatedFaceInRib fnRib(&setOut, &setExcluded, bExtended);
        for (AX_ELEMENT* pzRib : vRib)
            if (fnRib(pzRib) != 0)
                ++nFailed;
        const st_CollectRelatedFaceInBoss fnBoss(&setOut);
        for (AX_ELEMENT* pzBoss : vBoss)
            if (fnBoss(pzBoss) != 0)
                ++nFailed;
        return nFailed;
    });
}

int st_BreakSpineOfRib::operator()(st_AttrList vGroup) const
{
    static const char* const acName = "st_BreakSpineOfRib";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The region spans the whole group, so a spine is broken against the faces of all its ribs
        // and not just its own.
        st_ElementIdSet setS;
        const st_CollectRelatedFaceInRib fnCollect(&setS, m_psetExcluded, false);
        for (AX_ELEMENT* pzRib : vGroup)
            fnCollect(pzRib);
        // The spine faces to break are fixed before the first break. The set drops duplicates when
        // ribs share a spine face, and the lookup in setS leaves out spine faces that the
        // collector did not reach.
        st_ElementIdSet setP;
        for (AX_ELEMENT* pzRib : vGroup)
            for (AX_ELEMENT* pzFace : st_ReadRibFaceLists(pzRib).vSpine)
                if (pzFace != nullptr && setS.count(pzFace) != 0)
                    setP.insert(pzFace);
        // BreakFace adds new faces to setS, not to setP, so this loop does not visit them, but
        // later breaks see them as part of the region.
        for (AX_ELEMENT* pzFace : setP)
            BreakFace(vGroup, pzFace, setS, acName);
        return 0;
    });
}

int st_BreakTopOfBoss::operator()(AX_ELEMENT* pzBoss) const
{
    static const char* const acName = "st_BreakTopOfBoss";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const st_AttrList vBoss{pzBoss};
        // The loop runs over the face list read at the start, so faces made here are not tried as
        // tops. They do join *m_psetRelated, which the caller shares between bosses.
        for (AX_ELEMENT* pzFace : st_ReadBossFaces(pzBoss))
            if (pzFace != nullptr && st_IsTopFaceOfBoss(pzFace))
                BreakFace(vBoss, pzFace, *m_psetRelated, acName);
        return 0;
    });
}

int st_BreakTopFaces4Removal(const st_AttrList& vBoss, const st_AttrList& vRib, const st_ElementIdSet& setExcluded)
{
    static const char* const acName = "st_BreakTopFaces4Removal";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        st_RibWallMap mmWall;
        st_ElementIdSet setExcludedCopy(setExcluded);
        if (st_CheckTooLargeSideFaceOfRib(vRib, st_ElementIdSet(), setExcludedCopy, mmWall) != 0)
            AX_RAISE("st_CheckTooLargeSideFaceOfRib");
        std::vector<st_AttrList> vvGroup;
        // Parallel to vRib: a non-zero entry marks a rib that already has a group and must not
        // start another. If the call for rib 0 marks ribs 0 and 2 of three, only rib 1 starts a
        // further group.
        std::vector<int> viPlaced(vRib.size(), 0);
        for (size_t j = 0; j < vRib.size(); ++j) {
            if (viPlaced[j] != 0)
                continue;
            if (st_AddRibsWithCommonWallFace2Group(vRib, static_cast<int>(j), true, &vvGroup, &viPlaced) != 0)
                ax_Warn(acName, 1, "st_AddRibsWithCommonWallFace2Group");
        }
        // Each break changes the faces that later breaks work on, so the groups are put in
        // element-id order and not left in the order of their seeds.
        std::stable_sort(vvGroup.begin(), vvGroup.end(), st_IsLessByElementIds);
        const st_BreakSpineOfRib fnSpine(&setExcluded);
        for (const st_AttrList& vGroup : vvGroup)
            fnSpine(vGroup);
        // Gathered after the spines are broken, because the rib lists are read afresh and must be
        // taken as they stand then.
        st_ElementIdSet setRelated;
        st_CollectAllRelatedFacesInBossRib(vBoss, vRib, setExcluded, setRelated, false);
        const st_BreakTopOfBoss fnTop(&setRelated);
        for (AX_ELEMENT* pzBoss : vBoss)
            fnTop(pzBoss);
        return 0;
    });
}
