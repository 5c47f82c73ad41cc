/*
 * Stores on the body where a rib meets the faces around it, and answers questions from that
 * record. The edges of one rib side go under a root-edges attribute, and the two roots go under a
 * pair attribute, so the links run from edge to root to pair. The queries follow these links from
 * an edge, and two edges belong to opposite sides of a rib when they reach one pair through
 * different roots. Marking must come before the queries, which find nothing on an edge without a
 * root.
 */
#include "vuq_simplify/boss_rib/removal/st_MarkRootEdgePairsOfRib.h"

#include "vuq_simplify/boss_rib/removal/st_BossRibFaceLists.h"
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFaceOfFaceGroup.h"
#include "vuq_simplify/hole_removal/qf_FeatureLoops.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

AX_ELEMENT* CreateAttachedAttr(_AX_BODY* pzBody, int iType, const std::vector<AX_ELEMENT*>& vElement)
{
    // The new id is one above the body's highest, read afresh on each call: a highest of 41 gives
    // 42.
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &iMaxId) != 0)
        AX_RAISE("ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, iType, reinterpret_cast<AX_ELEMENT*>(pzBody), &pzAttr) != 0 ||
        pzAttr == nullptr)
        AX_RAISE("ax_CreateAttribute");
    for (AX_ELEMENT* pzElement : vElement)
        if (ax_AttachAttribute(pzElement, pzAttr) != 0)
            AX_RAISE("ax_AttachAttribute");
    return pzAttr;
}

std::vector<AX_ELEMENT*> RelatedAttrs(AX_ELEMENT* pzElement, int iType)
{
    return st_Collect("ax_GetElmRelatedAttribute", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetElmRelatedAttribute(pzElement, iType, pn, papz);
    });
}

} // namespace

int st_CreateRibRootAttr(_AX_BODY* pzBody, const std::vector<AX_ELEMENT*>& vEdge, AX_ELEMENT** ppzRootEdges)
{
    return KXU_GUARD_RC("st_CreateRibRootAttr", 99, [&]() -> int {
        // The output stays null until the attribute is complete, so a failure to create or attach
        // does not hand out a partial one.
        AX_CHECK(ppzRootEdges);
        *ppzRootEdges = nullptr;
        *ppzRootEdges = CreateAttachedAttr(pzBody, AX_SP_RIB_ROOT_EDGES, vEdge);
        return 0;
    });
}

int st_CreateRibRootPair(_AX_BODY* pzBody, AX_ELEMENT* const apzRootEdges[2], AX_ELEMENT** ppzRootPair)
{
    return KXU_GUARD_RC("st_CreateRibRootPair", 99, [&]() -> int {
        AX_CHECK(ppzRootPair);
        *ppzRootPair = nullptr;
        *ppzRootPair = CreateAttachedAttr(pzBody, AX_SP_RIB_ROOT_PAIR, {apzRootEdges[0], apzRootEdges[1]});
        return 0;
    });
}

int st_MarkRootEdgePairsOfRib(AX_ELEMENT* pzRib)
{
    static const char* const acName = "st_MarkRootEdgePairsOfRib";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzRib, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        const st_RibFaceLists zRib = st_ReadRibFaceLists(pzRib);
        st_ElementIdSet setRib;
        // One set per side for its walls and fringes, while setRib takes the whole rib, spine
        // included; the root test below needs both.
        st_ElementIdSet asetSide[2];
        for (int i = 0; i < 2; ++i) {
            asetSide[i].insert(zRib.avWall[i].begin(), zRib.avWall[i].end());
            asetSide[i].insert(zRib.avWallFringe[i].begin(), zRib.avWallFringe[i].end());
            // Null entries in the lists are dropped here, so BoundaryLoops gets real faces only.
            asetSide[i].erase(nullptr);
            setRib.insert(asetSide[i].begin(), asetSide[i].end());
        }
        setRib.insert(zRib.vSpine.begin(), zRib.vSpine.end());
        setRib.insert(zRib.vSpineFringe.begin(), zRib.vSpineFringe.end());
        setRib.erase(nullptr);
        AX_ELEMENT* apzRoot[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            const std::vector<AX_ELEMENT*> vSide(asetSide[i].begin(), asetSide[i].end());
            std::vector<AX_ELEMENT*> vRootEdge;
            // A side without faces has no loops to walk but still gets a root attribute, with no
            // edges, so the pair below has two members to link.
            if (!vSide.empty()) {
                for (const std::vector<AX_ELEMENT*>& vLoop : qfloop::BoundaryLoops(vSide)) {
                    for (AX_ELEMENT* pzEdge : vLoop) {
                        AX_ELEMENT* pzAcross = nullptr;
                        // An edge with no face found across it is logged and left out; the rest of
                        // the loop goes on.
                        if (st_GetNeighborFaceOfFaceGroup(pzEdge, asetSide[i], &pzAcross) != 0 ||
                            pzAcross == nullptr) {
                            ax_Warn(acName, 1, "st_GetNeighborFaceOfFaceGroup");
                            continue;
                        }
                        // A face outside the side but inside the rib marks an inner border: a
                        // wall's edge to the spine is dropped, its edge to a plate outside the rib
                        // is kept.
                        if (setRib.count(pzAcross) == 0)
                            vRootEdge.push_back(pzEdge);
                    }
                }
            }
            if (st_CreateRibRootAttr(pzBody, vRootEdge, &apzRoot[i]) != 0)
                AX_RAISE("st_CreateRibRootAttr");
        }
        AX_ELEMENT* pzPair = nullptr;
        if (st_CreateRibRootPair(pzBody, apzRoot, &pzPair) != 0)
            AX_RAISE("st_CreateRibRootPair");
        return 0;
    });
}

int st_GetRelatedRibRootPairAttr(AX_ELEMENT* pzEdge, st_RibRootPairList& vList)
{
    return KXU_GUARD_RC("st_GetRelatedRibRootPairAttr", 99, [&]() -> int {
        // Adds one entry per root and pair reached, root first. The list is not cleared, and an
        // edge without a root adds none.
        for (AX_ELEMENT* pzRoot : RelatedAttrs(pzEdge, AX_SP_RIB_ROOT_EDGES))
            for (AX_ELEMENT* pzPair : RelatedAttrs(pzRoot, AX_SP_RIB_ROOT_PAIR))
                vList.emplace_back(pzRoot, pzPair);
        return 0;
    });
}

int st_IsEdgePairInSameRibRootPair(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int* pbIsSameRibPair)
{
    return KXU_GUARD_RC("st_IsEdgePairInSameRibRootPair", 99, [&]() -> int {
        AX_CHECK(pbIsSameRibPair);
        *pbIsSameRibPair = 0;
        st_RibRootPairList vList1, vList2;
        if (st_GetRelatedRibRootPairAttr(pzEdge1, vList1) != 0)
            AX_RAISE("st_GetRelatedRibRootPairAttr");
        if (st_GetRelatedRibRootPairAttr(pzEdge2, vList2) != 0)
            AX_RAISE("st_GetRelatedRibRootPairAttr");
        // Entries (R0, P) and (R1, P) give 1, the two sides of one rib; (R0, P) for both edges
        // gives 0, since they lie on the same side.
        for (const auto& p : vList1)
            for (const auto& q : vList2)
                if (p.second == q.second && p.first != q.first) {
                    *pbIsSameRibPair = 1;
                    return 0;
                }
        return 0;
    });
}
