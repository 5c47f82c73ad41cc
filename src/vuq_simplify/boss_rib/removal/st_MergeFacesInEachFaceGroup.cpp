#include "vuq_simplify/boss_rib/removal/st_MergeFacesInEachFaceGroup.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_topology/edge_sequence/KtpElementDisjointSet.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// Edges shared by two of the faces, in the collector's order.
std::vector<AX_ELEMENT*> InnerEdges(int nFace, AX_ELEMENT* const* apzFace)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int* anUse = nullptr;
    const int iRc = ax_CollectAllEdgeInFacesWithCounter(nFace, apzFace, &nEdge, &apzEdge, &anUse);
    std::vector<AX_ELEMENT*> v;
    if (iRc == 0 && apzEdge != nullptr && anUse != nullptr)
        for (int i = 0; i < nEdge; ++i)
            if (anUse[i] == 2)
                v.push_back(apzEdge[i]);
    void* pv = apzEdge;
    ax_free(&pv);
    pv = anUse;
    ax_free(&pv);
    if (iRc != 0)
        AX_RAISE("ax_CollectAllEdgeInFacesWithCounter");
    return v;
}

bool IsBorder(AX_ELEMENT* pzEdge)
{
    int bMarked = 0;
    if (ax_IsEdgeOfFaceGroupBorder(pzEdge, &bMarked, nullptr) != 0)
        AX_RAISE("ax_IsEdgeOfFaceGroupBorder");
    return bMarked != 0;
}

// Frees the attribute array of the merge check on every way out; the
// attributes themselves stay in the body.
struct AttrArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    AttrArray() = default;
    AttrArray(const AttrArray&) = delete;
    AttrArray& operator=(const AttrArray&) = delete;
    ~AttrArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

} // namespace

bool st_InspectBorderInsideMergeableFaces(int nAttr, AX_ELEMENT* const* apzAttr)
{
    return KXU_GUARD("st_InspectBorderInsideMergeableFaces", [&]() -> bool {
        if (nAttr < 1)
            return false;
        AX_CHECK(apzAttr != nullptr);
        for (int i = 0; i < nAttr; ++i) {
            const bossrib::Elements vFace = st_Collect("sp_GetInfoMergeableFaces", [&](int* pn, AX_ELEMENT*** papz) {
                return sp_GetInfoMergeableFaces(apzAttr[i], pn, papz, nullptr);
            });
            if (vFace.empty())
                continue;
            for (AX_ELEMENT* pzEdge : InnerEdges(static_cast<int>(vFace.size()), vFace.data()))
                if (IsBorder(pzEdge))
                    return true;
        }
        return false;
    });
}

int st_MergeFacesInEachFaceGroup(int nFace, AX_ELEMENT* const* apzTargetFace)
{
    static const char* const acName = "st_MergeFacesInEachFaceGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (nFace < 1)
            return 0;
        if (apzTargetFace == nullptr)
            throw KxuRuntimeError("apzTargetFace != 0", __FILE__, __LINE__);
        KtpElementDisjointSet<> zSets;
        for (AX_ELEMENT* pzEdge : InnerEdges(nFace, apzTargetFace)) {
            if (IsBorder(pzEdge))
                continue;
            const bossrib::Elements vFace = bossrib::EdgeFaces(pzEdge);
            if (vFace.size() == 2)
                zSets.Unite(vFace[0], vFace[1]);
        }
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        zSets.GetGroups(vvGroup);
        double dAngleTol = 0.0;
        if (ax_GetTolByIndex(3, &dAngleTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        for (const std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
            AttrArray zAttr;
            const int iRc = sp_CheckMergeableFaces(dAngleTol, dAngleTol, static_cast<int>(vGroup.size()),
                                                   vGroup.data(), &zAttr.n, &zAttr.apz);
            if (iRc > 0)
                AX_RAISE("sp_CheckMergeableFaces");
            // A negative answer: no candidate left, nothing to merge.
            if (iRc < 0 || zAttr.n < 1 || zAttr.apz == nullptr)
                continue;
            // The check's attributes are scratch records on the faces: those
            // not used up by a merge go again, so that no later merge finds
            // a stale set on these faces.
            const bool bKeepApart = st_InspectBorderInsideMergeableFaces(zAttr.n, zAttr.apz);
            for (int i = 0; i < zAttr.n; ++i) {
                AX_ELEMENT* pzAttr = zAttr.apz[i];
                if (!bKeepApart && sp_MergeMergeableFaces4(&pzAttr, nullptr, nullptr, 0, 0, 1, 1) != 0)
                    ax_Warn(acName, 0, "sp_MergeMergeableFaces4");
                if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
                    ax_Warn(acName, 0, "ax_delatr");
            }
        }
        return 0;
    });
}
