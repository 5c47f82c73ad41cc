#include "vuq_topology/curve_projection/ax_ConnectMultiFaces.h"

#include "vuq_topology/curve_projection/ax_Connect2Faces.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_ConnectMultiFaces";

enum : int { LOOP_TYPE_OUTER = 0, LOOP_TYPE_INNER = 1 };

// The boundary loops of a group as UV curves with their directions.
struct st_Loops {
    int n = 0;
    int* pnSize = nullptr;
    AX_ELEMENT*** ppUvc = nullptr;
    int** ppDir = nullptr;
    st_Loops() = default;
    st_Loops(const st_Loops&) = delete;
    st_Loops& operator=(const st_Loops&) = delete;
    ~st_Loops()
    {
        for (int i = 0; i < n; ++i) {
            void* pv = ppUvc != nullptr ? ppUvc[i] : nullptr;
            ax_free(&pv);
            pv = ppDir != nullptr ? ppDir[i] : nullptr;
            ax_free(&pv);
        }
        for (void* pv : {static_cast<void*>(ppUvc), static_cast<void*>(ppDir), static_cast<void*>(pnSize)})
            ax_free(&pv);
    }
};

// The groups of faces that share an edge, each ascending by face id, the
// groups by their first face.
std::vector<std::vector<AX_ELEMENT*>> st_GroupFaces(const std::vector<AX_ELEMENT*>& vFace)
{
    KtpDisjointSet zSet(static_cast<int>(vFace.size()));
    std::map<int32_t, int> zFirstUser;
    for (size_t i = 0; i < vFace.size(); ++i) {
        st_CollectedElementArray zEdge;
        if (ax_CollectAllEdgeInFace(vFace[i], &zEdge.n, &zEdge.ap) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        for (AX_ELEMENT* pzEdge : zEdge) {
            const auto z = zFirstUser.emplace(KelCompareIdElementPtr::IdOf(pzEdge), static_cast<int>(i));
            if (!z.second)
                zSet.Unite(z.first->second, static_cast<int>(i));
        }
    }
    std::vector<std::vector<int>> vvIndex;
    zSet.GetGroups(vvIndex);
    std::vector<std::vector<AX_ELEMENT*>> vvGroup;
    for (const std::vector<int>& v : vvIndex) {
        std::vector<AX_ELEMENT*> vGroup;
        for (int i : v)
            vGroup.push_back(vFace[i]);
        std::sort(vGroup.begin(), vGroup.end(), KelCompareIdElementPtr());
        vvGroup.push_back(vGroup);
    }
    std::sort(vvGroup.begin(), vvGroup.end(), [](const auto& a, const auto& b) {
        return KelCompareIdElementPtr()(a.front(), b.front());
    });
    return vvGroup;
}

// One face bounded by the group's boundary loops, divided by them; the
// group's faces are deleted afterwards.
std::vector<AX_ELEMENT*> st_JoinGroup(const std::vector<AX_ELEMENT*>& vGroup)
{
    AX_ELEMENT* const pzFirst = vGroup.front();
    std::vector<AX_ELEMENT*> vFace(vGroup);
    const std::vector<int> viDirection(vFace.size(), 1);
    st_Loops zLoops;
    if (ax_GetBoundaryLoopsOfConnectedFacesWithDirection(static_cast<int>(vFace.size()), vFace.data(),
                                                         viDirection.data(), &zLoops.n, &zLoops.pnSize,
                                                         &zLoops.ppUvc, &zLoops.ppDir) != 0)
        AX_RAISE("ax_GetBoundaryLoopsOfConnectedFacesWithDirection");
    if (zLoops.n == 0)
        AX_RAISE("no boundary loop");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFirst, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_GetFaceTSur");
    int iMaxFaceId = 0;
    if (ax_mxfcid2(&iMaxFaceId) != 0)
        AX_RAISE("ax_mxfcid2");
    KelAutoTempElement zJoined;
    if (ax_addfac2(nullptr, pzTSur, iMaxFaceId + 1, 1, 0, 1, 1, 0, -1, zJoined.GetAddress()) != 0)
        AX_RAISE("ax_addfac2");
    if (ax_CopyElementProperties(pzFirst, zJoined.Get()) != 0)
        AX_RAISE("ax_CopyElementProperties");
    vuq::KelBrepFactory zFactory;
    std::vector<AX_ELEMENT*> vLoop;
    for (int l = 0; l < zLoops.n; ++l) {
        std::vector<AX_ELEMENT*> vEdge;
        for (int k = 0; k < zLoops.pnSize[l]; ++k) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zLoops.ppUvc[l][k], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            vEdge.push_back(pzEdge);
        }
        vLoop.push_back(zFactory.CreateTrimLoop(zJoined.Get(), static_cast<int>(vEdge.size()), vEdge.data(),
                                                zLoops.ppDir[l], nullptr, nullptr));
    }
    if (ax_stfcpu(zJoined.Get()) != 0)
        AX_RAISE("ax_stfcpu");
    for (AX_ELEMENT* pzLoop : vLoop) {
        double dArea = 0.0;
        if (ax_cllpar(2, pzLoop, &dArea) != 0)
            AX_RAISE("ax_cllpar");
        if (ax_SetLoopType(pzLoop, dArea > 0.0 ? LOOP_TYPE_OUTER : LOOP_TYPE_INNER) != 0)
            AX_RAISE("ax_SetLoopType");
    }
    st_CollectedElementArray zDivided;
    if (ax_DivideFaceByLoops2(zJoined.Get(), 0, 0, &zDivided.n, &zDivided.ap) != 0)
        AX_RAISE("ax_DivideFaceByLoops2");
    std::vector<AX_ELEMENT*> vResult(zDivided.begin(), zDivided.end());
    if (std::find(vResult.begin(), vResult.end(), zJoined.Get()) != vResult.end())
        zJoined.Release();
    // The edges between the group's faces go with the last face using them.
    for (AX_ELEMENT* pzFace : vGroup)
        if (ax_dlfcal(1, pzFace) != 0)
            AX_RAISE("ax_dlfcal");
    return vResult;
}

int32_t st_IdOf(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

AX_ELEMENT* st_Face(int32_t iId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_ckfcid");
    return pzFace;
}

// One pass over the edges of the set's faces, in ascending edge id: two
// faces of the set alone on an edge are connected. True when any were.
bool st_ConnectPass(std::set<int32_t>& zFaceId, int bNonManifold, int bJoin, NF_SURFACE* pzNbf)
{
    std::vector<AX_ELEMENT*> vFace;
    for (int32_t iId : zFaceId)
        vFace.push_back(st_Face(iId));
    std::set<int32_t> zEdgeId;
    for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), pn, papz);
         }))
        zEdgeId.insert(st_IdOf(pzEdge));

    bool bChanged = false;
    for (int32_t iEdgeId : zEdgeId) {
        // Merges of this pass delete edges.
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr)
            continue;
        std::set<int32_t> zUser;
        for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetEdgeAllFace(pzEdge, pn, papz);
             })) {
            const int32_t iFaceId = st_IdOf(pzFace);
            if (zFaceId.count(iFaceId) != 0)
                zUser.insert(iFaceId);
        }
        if (zUser.size() != 2)
            continue;
        const int32_t iFirst = *zUser.begin();
        const int32_t iSecond = *zUser.rbegin();
        int bConnected = 0;
        AX_ELEMENT* pzNew = nullptr;
        if (ax_Connect2Faces(st_Face(iFirst), st_Face(iSecond), bNonManifold, bJoin, pzNbf, &bConnected, &pzNew) != 0)
            AX_RAISE("st_Connect2Faces");
        if (bConnected == 0 || pzNew == nullptr)
            continue;
        zFaceId.erase(iFirst);
        zFaceId.erase(iSecond);
        zFaceId.insert(st_IdOf(pzNew));
        bChanged = true;
    }
    return bChanged;
}

// A group whose faces meet other than two at an edge (an edge with more
// than two uses by the group: overlapping pieces, a hole filled by a face
// it touches) cannot be spliced pair by pair.
bool st_IsNonManifoldGroup(const std::vector<AX_ELEMENT*>& vGroup)
{
    const st_ElementIdSet zGroup(vGroup.begin(), vGroup.end());
    for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_CollectAllEdgeInFaces(static_cast<int>(vGroup.size()), vGroup.data(), pn, papz);
         })) {
        int nUse = 0;
        for (AX_ELEMENT* pzUvc : st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetEdgeAllUvc(pzEdge, pn, papz);
             })) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            nUse += zGroup.count(pzFace) != 0 ? 1 : 0;
        }
        if (nUse > 2)
            return true;
    }
    return false;
}

// Loose faces of the target surface only: the outline is traced on its
// trimmed surface and the joined face belongs to no shell.
bool st_CanJoinByOutline(const std::vector<AX_ELEMENT*>& vGroup, const NF_SURFACE* pzNbf)
{
    for (AX_ELEMENT* pzFace : vGroup) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int nTFace = 0;
        if (ax_GetFaceAllTFace(pzFace, &nTFace, nullptr) != 0)
            AX_RAISE("ax_GetFaceAllTFace");
        if (pzSurface != pzNbf || nTFace != 0)
            return false;
    }
    return true;
}

// Non-manifold groups of loose faces on the target surface become the
// faces of their outline before the pairwise merge.
void st_JoinNonManifoldGroups(std::set<int32_t>& zFaceId, const NF_SURFACE* pzNbf)
{
    std::vector<AX_ELEMENT*> vFace;
    for (int32_t iId : zFaceId)
        vFace.push_back(st_Face(iId));
    for (const std::vector<AX_ELEMENT*>& vGroup : st_GroupFaces(vFace)) {
        if (vGroup.size() < 2 || !st_IsNonManifoldGroup(vGroup) || !st_CanJoinByOutline(vGroup, pzNbf))
            continue;
        std::vector<int32_t> viGroup;
        for (AX_ELEMENT* pzFace : vGroup)
            viGroup.push_back(st_IdOf(pzFace));
        const std::vector<AX_ELEMENT*> vJoined = st_JoinGroup(vGroup);
        for (int32_t iId : viGroup)
            zFaceId.erase(iId);
        for (AX_ELEMENT* pzFace : vJoined)
            zFaceId.insert(st_IdOf(pzFace));
    }
}

} // namespace

// Merging pairs by shared edges keeps each step a splice of two loops;
// pieces that share a chain of edges come together at its first edge, and
// the rest of the chain goes as a bridge. A splice needs faces that meet
// two at an edge: where loose faces overlap or a face fills a hole it
// touches (as the pieces of a union do), the group is joined by its
// outline instead, which the uses of the other faces cannot cut apart.
int ax_ConnectMultiFaces(int nFaceIn, AX_ELEMENT** apzFaceIn, int bNonManifold, int bJoin, NF_SURFACE* pzNbf,
                         int* pnFaceOut, AX_ELEMENT*** papzFaceOut)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(nFaceIn > 0 && apzFaceIn && pzNbf && pnFaceOut && papzFaceOut);
        std::set<int32_t> zFaceId;
        for (int i = 0; i < nFaceIn; ++i)
            zFaceId.insert(st_IdOf(apzFaceIn[i]));
        if (bNonManifold != 0)
            st_JoinNonManifoldGroups(zFaceId, pzNbf);
        while (st_ConnectPass(zFaceId, bNonManifold, bJoin, pzNbf)) {
        }
        std::vector<AX_ELEMENT*> vOut;
        for (int32_t iId : zFaceId)
            vOut.push_back(st_Face(iId));
        void* pv = nullptr;
        if (ax_calloc(vOut.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apzOut = static_cast<AX_ELEMENT**>(pv);
        std::copy(vOut.begin(), vOut.end(), apzOut);
        *pnFaceOut = static_cast<int>(vOut.size());
        *papzFaceOut = apzOut;
        return 0;
    });
}
