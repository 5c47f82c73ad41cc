#include "vuq_topology/curve_projection/ax_ConnectMultiFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

const char* const NAME = "ax_ConnectMultiFaces";

enum : int { LOOP_TYPE_OUTER = 0, LOOP_TYPE_INNER = 1 };

template <class T>
struct st_Array {
    int n = 0;
    T* p = nullptr;
    st_Array() = default;
    st_Array(const st_Array&) = delete;
    st_Array& operator=(const st_Array&) = delete;
    ~st_Array()
    {
        void* pv = p;
        ax_free(&pv);
    }
    std::vector<T> Vector() const { return p != nullptr ? std::vector<T>(p, p + n) : std::vector<T>(); }
};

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
        st_Array<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFace(vFace[i], &zEdge.n, &zEdge.p) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        for (AX_ELEMENT* pzEdge : zEdge.Vector()) {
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
    st_Array<AX_ELEMENT*> zDivided;
    if (ax_DivideFaceByLoops2(zJoined.Get(), 0, 0, &zDivided.n, &zDivided.p) != 0)
        AX_RAISE("ax_DivideFaceByLoops2");
    std::vector<AX_ELEMENT*> vResult = zDivided.Vector();
    if (std::find(vResult.begin(), vResult.end(), zJoined.Get()) != vResult.end())
        zJoined.Release();
    // The edges between the group's faces go with the last face using them.
    for (AX_ELEMENT* pzFace : vGroup)
        if (ax_dlfcal(1, pzFace) != 0)
            AX_RAISE("ax_dlfcal");
    return vResult;
}

} // namespace

int ax_ConnectMultiFaces(int nFaceIn, AX_ELEMENT** apzFaceIn, int iOption1, int iOption2, NF_SURFACE* pzNbf,
                         int* pnFaceOut, AX_ELEMENT*** papzFaceOut)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(nFaceIn > 0 && apzFaceIn && pzNbf && pnFaceOut && papzFaceOut);
        *pnFaceOut = 0;
        *papzFaceOut = nullptr;
        if (iOption1 != 1 || iOption2 != 1)
            return AX_NOT_AVAILABLE(NAME);
        const std::vector<AX_ELEMENT*> vFace(apzFaceIn, apzFaceIn + nFaceIn);
        for (AX_ELEMENT* pzFace : vFace) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            if (pzSurface != pzNbf)
                return ax_Fail(NAME, 1, "face on another surface");
        }
        const std::vector<std::vector<AX_ELEMENT*>> vvGroup = st_GroupFaces(vFace);
        for (const auto& vGroup : vvGroup) {
            if (vGroup.size() < 2)
                continue;
            for (AX_ELEMENT* pzFace : vGroup) {
                int nTFace = 0;
                if (ax_GetFaceAllTFace(pzFace, &nTFace, nullptr) != 0)
                    AX_RAISE("ax_GetFaceAllTFace");
                if (nTFace != 0)
                    return AX_NOT_AVAILABLE(NAME);
            }
        }
        std::vector<AX_ELEMENT*> vOut;
        for (const auto& vGroup : vvGroup) {
            if (vGroup.size() == 1) {
                vOut.push_back(vGroup.front());
                continue;
            }
            const std::vector<AX_ELEMENT*> v = st_JoinGroup(vGroup);
            vOut.insert(vOut.end(), v.begin(), v.end());
        }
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
