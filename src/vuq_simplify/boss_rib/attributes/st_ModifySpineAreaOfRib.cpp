/*
 * Trims a rib's spine list and a boss's face list by adjacency, dropping faces that do not touch
 * the rest of the feature. Both functions read the attribute's faces, build a set of anchor faces,
 * and test each candidate's connected faces against that set. Faces that fail are removed one by
 * one through the sp_Replace functions, which also keep the recorded list length right. The anchor
 * set is fixed before the removal loop starts, so the outcome does not depend on the order of the
 * candidates.
 */
#include "vuq_simplify/boss_rib/attributes/st_ModifySpineAreaOfRib.h"

#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace {

std::vector<AX_ELEMENT*> st_ConnectedFaces(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetFaceAllConnectedFaces(pzFace, pn, papz);
    });
}

// False for an empty set, whatever the face is connected to.
bool st_TouchesAny(AX_ELEMENT* pzFace, const st_ElementIdSet& setFace)
{
    const std::vector<AX_ELEMENT*> v = st_ConnectedFaces(pzFace);
    return std::any_of(v.begin(), v.end(), [&](AX_ELEMENT* pz) { return setFace.count(pz) != 0; });
}

} // namespace

int st_ModifySpineAreaOfRib(AX_ELEMENT* pzRib)
{
    const char* acName = "st_ModifySpineAreaOfRib";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Slot 0 holds the spine, slot 1 the spine fringe; slots 2 to 5 together form the wall set
        // below.
        int anFace[6] = {};
        AX_ELEMENT** aapzFace[6] = {};
        if (sp_GetInfoRibAttr2(pzRib, false, &anFace[0], &aapzFace[0], &anFace[1], &aapzFace[1], &anFace[2],
                               &aapzFace[2], &anFace[3], &aapzFace[3], &anFace[4], &aapzFace[4], &anFace[5],
                               &aapzFace[5], nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoRibAttr2");
        std::vector<AX_ELEMENT*> avList[6];
        for (int i = 0; i < 6; ++i)
            avList[i] = st_Take(anFace[i], aapzFace[i]);
        const std::vector<AX_ELEMENT*>& vSpine = avList[0];
        const std::vector<AX_ELEMENT*>& vSpineFringe = avList[1];
        st_ElementIdSet setWall;
        for (int i = 2; i < 6; ++i)
            setWall.insert(avList[i].begin(), avList[i].end());
        // Spine-fringe faces count as wall only after the loop, so that one
        // does not reach the walls through another noted in the same loop.
        std::vector<AX_ELEMENT*> vNoted;
        for (AX_ELEMENT* pzFringe : vSpineFringe)
            if (st_TouchesAny(pzFringe, setWall))
                vNoted.push_back(pzFringe);
        setWall.insert(vNoted.begin(), vNoted.end());
        // Spine faces never join the wall set, so one that touches only another spine face goes
        // even if that one stays. With no walls at all, every spine face goes. The loop runs over
        // vectors read beforehand, so editing the attribute does not disturb it.
        for (AX_ELEMENT* pzSpine : vSpine) {
            if (st_TouchesAny(pzSpine, setWall))
                continue;
            AX_ELEMENT* pzOld = pzSpine;
            // No new faces makes this a plain removal. A failure is only a warning: that face
            // stays listed, the others are still tried, and the function returns 0.
            if (sp_ReplaceSpineFaceOfRibAttr(pzRib, 1, &pzOld, 0, nullptr) != 0)
                ax_Warn(acName, 0, "sp_ReplaceSpineFaceOfRibAttr");
        }
        return 0;
    });
}

int st_ModifyTopAreaOfBoss(AX_ELEMENT* pzBoss)
{
    const char* acName = "st_ModifyTopAreaOfBoss";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (sp_GetInfoBossAttr(pzBoss, &nFace, &apzFace) != 0)
            AX_RAISE("sp_GetInfoBossAttr");
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        st_ElementIdSet setTop, setSide;
        // Only faces classed as top can be removed; the others serve as anchors and stay in any
        // case.
        for (AX_ELEMENT* pzFace : vFace)
            (st_IsTopFaceOfBoss(pzFace) ? setTop : setSide).insert(pzFace);
        // A boss of planar faces only (a box) has its sides among them: with
        // no face to touch, every face would go and nothing be removed.
        if (setSide.empty())
            return 0;
        // A top touching only another top goes. With a lower wall, the step on it and a higher top
        // whose own wall is not listed, the step stays and the higher top is dropped.
        for (AX_ELEMENT* pzTop : setTop) {
            if (st_TouchesAny(pzTop, setSide))
                continue;
            AX_ELEMENT* pzOld = pzTop;
            if (sp_ReplaceFaceOfBossAttr(pzBoss, 1, &pzOld, 0, nullptr) != 0)
                ax_Warn(acName, 0, "sp_ReplaceFaceOfBossAttr");
        }
        return 0;
    });
}

bool st_IsTopFaceOfBoss(AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_IsTopFaceOfBoss", [&] {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        // The form recorded on the surface decides first, without measuring.
        if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE)
            return true;
        // Any other definite form, such as a cone or sphere, is no top even where the patch is
        // flat. Only NF_TYPE_GENERAL and -1 go on to the flatness test.
        if (iType != NF_TYPE_GENERAL && iType != -1)
            return false;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        int bPlane = 0;
        // A flatness test that fails counts as not flat and does not raise, so
        // st_ModifyTopAreaOfBoss puts the face among the sides and keeps it.
        if (nfApNfPl(&zTol, adTol[2], pzSurface, &bPlane, nullptr) != 0)
            return false;
        return bPlane != 0;
    });
}
