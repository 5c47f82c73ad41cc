#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CreateFaceFromOuterLoop.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"
#include "vuq_topology/wireframe_faces/KtpKeyedDisjointSet.h"
#include "vuq_topology/wireframe_faces/KtpVtxEdgeSorter.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <vector>

using vuq::KtpDirectedEdge;

namespace {

const char* const s_acFile = "vuq_topology/ax_DivideFaceByFFIEdges";

using st_DirectedEdges = std::vector<KtpDirectedEdge>;

int32_t st_IdOf(const AX_ELEMENT* pz) { return KelCompareIdElementPtr::IdOf(pz); }

// An array a callee allocated with ax_calloc, as a vector; the array is
// freed.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The elements a getter of the (count, array) form hands out; a failing
// getter raises its name.
template <class F>
std::vector<AX_ELEMENT*> st_List(const char* acCallee, F&& fnGet)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (fnGet(&n, &apz) != 0) {
        st_Take(0, apz);
        AX_RAISE(acCallee);
    }
    return st_Take(n, apz);
}

std::vector<AX_ELEMENT*> st_LoopsOf(AX_ELEMENT* pzFace)
{
    return st_List("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
}

KtpDirectedEdge st_Reversed(const KtpDirectedEdge& z) { return KtpDirectedEdge(z.GetEdge(), z.IsReversed() ? 1 : -1); }

AX_ELEMENT* st_VertexOf(AX_ELEMENT* pzVxe)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (pzVxe == nullptr || ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
        AX_RAISE("unexpected topology of loop !!");
    return pzVertex;
}

// The directed edge that leaves its vertex through the use.
KtpDirectedEdge st_LeavingEdge(AX_ELEMENT* pzVxe)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetVxeEdge");
    int iConnection = 0;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        AX_RAISE("ax_GetVxeConnection");
    return KtpDirectedEdge(pzEdge, iConnection == 1 ? 1 : -1);
}

// Loops of type 0 take the degenerate edges of the surface's poles while
// they are first, the UV curves are made from the edges, and a loop left
// unset is outer when it runs counter-clockwise.
int st_SetLoopTypeInFace(const double adTol[3], AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_SetLoopTypeInFace", 99, [&] {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        const std::vector<AX_ELEMENT*> vLoop = st_LoopsOf(pzFace);
        for (AX_ELEMENT* pzLoop : vLoop) {
            int iType = -1;
            if (ax_GetLoopType(pzLoop, &iType) != 0)
                AX_RAISE("ax_GetLoopType");
            if (iType != AX_LOOP_OUTER)
                continue;
            if (ax_SetFaceFirstLoop(pzFace, pzLoop) != 0)
                AX_RAISE("ax_SetFaceFirstLoop");
            if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
                AX_RAISE("ax_CreateDgnCrvOnSurface");
        }
        if (!vLoop.empty() && ax_SetFaceFirstLoop(pzFace, vLoop.front()) != 0)
            AX_RAISE("ax_SetFaceFirstLoop");
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        // A negative result is a warning.
        if (ax_cluvfc(pzFace) > 0)
            AX_RAISE("ax_cluvfc");
        for (AX_ELEMENT* pzLoop : st_LoopsOf(pzFace)) {
            int iType = -1;
            if (ax_GetLoopType(pzLoop, &iType) != 0)
                AX_RAISE("ax_GetLoopType");
            if (iType != -1)
                continue;
            double dValue = 0.0;
            if (ax_cllpar(AX_CLLPAR_SIGNED_AREA, pzLoop, &dValue) != 0)
                AX_RAISE("ax_cllpar");
            if (ax_SetLoopType(pzLoop, dValue > 0.0 ? AX_LOOP_OUTER : AX_LOOP_INNER) != 0)
                AX_RAISE("ax_SetLoopType");
        }
        return 0;
    });
}

// What the face's loops offer to the walk.
struct st_FaceBoundary {
    std::vector<int32_t> viLoopId;       // the former loops, in face order
    std::map<int32_t, int> zLoopOfEdge;  // edge id -> index of the loop using it
    std::vector<int32_t> viDegenId;      // degenerate edges of the loops
    st_DirectedEdgeSet zCandidate;
    st_DirectedEdgeSet zBoundary;        // the senses the loops run along their edges
};

st_FaceBoundary st_ReadFaceBoundary(AX_ELEMENT* pzFace)
{
    st_FaceBoundary z;
    const std::vector<AX_ELEMENT*> vLoop = st_LoopsOf(pzFace);
    for (AX_ELEMENT* pzLoop : vLoop)
        z.viLoopId.push_back(st_IdOf(pzLoop));
    for (size_t i = 0; i < vLoop.size(); ++i) {
        const std::vector<AX_ELEMENT*> vUvc = st_List("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetLoopAllUVc(vLoop[i], pn, papz);
        });
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            if (Ax_IsEdgeDegenCurve(pzEdge)) {
                z.viDegenId.push_back(st_IdOf(pzEdge));
                continue;
            }
            z.zLoopOfEdge[st_IdOf(pzEdge)] = static_cast<int>(i);
            int eDir = AX_DIR_UNKNOWN;
            if (ax_GetUvcDirectionFlag(pzUvc, &eDir) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            if (eDir == AX_DIR_UNKNOWN)
                throw KxuRuntimeError("eDir != AX_DIR_UNKNOWN", s_acFile, __LINE__);
            z.zCandidate.emplace(pzEdge, 1);
            z.zCandidate.emplace(pzEdge, -1);
            z.zBoundary.emplace(pzEdge, eDir == AX_DIR_AGAINST ? -1 : 1);
        }
    }
    std::sort(z.viDegenId.begin(), z.viDegenId.end());
    z.viDegenId.erase(std::unique(z.viDegenId.begin(), z.viDegenId.end()), z.viDegenId.end());
    return z;
}

using st_SorterMap = std::map<AX_ELEMENT*, KtpVtxEdgeSorter, KelCompareIdElementPtr>;

// The closed walks of the candidates, each leaving a vertex along the next
// edge clockwise from the one it arrived on, so that its region lies on
// its left. Walks against the face's sense along its boundary lie outside
// and are dropped.
std::vector<st_DirectedEdges> st_TraceLoops(const st_FaceBoundary& zFace, const st_DirectedEdgeSet& zOutside,
                                            const st_SorterMap& zSorter)
{
    std::vector<st_DirectedEdges> vvLoop;
    st_DirectedEdgeSet zLeft = zFace.zCandidate;
    while (!zLeft.empty()) {
        const KtpDirectedEdge zStart = *zLeft.begin();
        KtpDirectedEdge zCurrent = zStart;
        bool bOutside = false, bBoundary = false;
        st_DirectedEdges vWalk;
        do {
            const auto it = zLeft.find(zCurrent);
            if (it == zLeft.end())
                AX_RAISE("unexpected topology of loop !!");
            zLeft.erase(it);
            vWalk.push_back(zCurrent);
            if (zOutside.count(zCurrent) != 0)
                bOutside = true;
            else if (zFace.zBoundary.count(zCurrent) != 0 && zFace.zBoundary.count(st_Reversed(zCurrent)) == 0)
                bBoundary = true;
            AX_ELEMENT* const pzArrive = zCurrent.GetEndVtxEdg();
            const auto itSorter = zSorter.find(st_VertexOf(pzArrive));
            if (itSorter == zSorter.end())
                AX_RAISE("unexpected topology of loop !!");
            zCurrent = st_LeavingEdge(itSorter->second.GetNext(pzArrive));
        } while (zCurrent != zStart);
        if (bOutside) {
            if (bBoundary)
                AX_RAISE("self-intersecting loop !!");
            continue;
        }
        vvLoop.push_back(vWalk);
    }
    return vvLoop;
}

// The loop's UV curves in walk order, and its type from what it touches:
// the face's first loop makes it outer; every edge used twice, or only
// former edges of other loops, inner; anything else is left unset.
AX_ELEMENT* st_AddTracedLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, int iLoopId, const st_DirectedEdges& vWalk,
                             const std::map<int32_t, int>& zLoopOfEdge)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(pzFace, iLoopId, &pzLoop) != 0 || pzLoop == nullptr)
        AX_RAISE("ax_addlop2");
    std::set<int32_t> zOddUse;
    bool bFirstLoop = false, bOtherLoop = false, bNewEdge = false;
    for (const KtpDirectedEdge& d : vWalk) {
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_adduv2(pzTSur, d.GetEdge(), nullptr, d.IsReversed() ? AX_DIR_AGAINST : AX_DIR_FORWARD, -1, -1, -1, -1,
                      nullptr, nullptr, &pzUvc) != 0)
            AX_RAISE("ax_adduv2");
        if (ax_atlpuv2(pzLoop, pzUvc) != 0)
            AX_RAISE("ax_atlpuv2");
        const int32_t iEdgeId = st_IdOf(d.GetEdge());
        if (!zOddUse.insert(iEdgeId).second)
            zOddUse.erase(iEdgeId);
        const auto it = zLoopOfEdge.find(iEdgeId);
        if (it == zLoopOfEdge.end())
            bNewEdge = true;
        else if (it->second == 0)
            bFirstLoop = true;
        else
            bOtherLoop = true;
    }
    int iType = -1;
    if (bFirstLoop)
        iType = AX_LOOP_OUTER;
    else if (zOddUse.empty() || (bOtherLoop && !bNewEdge))
        iType = AX_LOOP_INNER;
    if (iType != -1 && ax_SetLoopType(pzLoop, iType) != 0)
        AX_RAISE("ax_SetLoopType");
    return pzLoop;
}

// The face's own UV curves of its degenerate edges went with its loops; an
// edge left without any UV curve goes too. Each edge once, found by id.
void st_DeleteBareDegenEdges(const std::vector<int32_t>& viDegenId)
{
    for (int32_t iId : viDegenId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr)
            continue;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            AX_RAISE("ax_GetEdgeNumUvc");
        if (nUvc == 0 && ax_dlegal(pzEdge) != 0)
            AX_RAISE("ax_dlegal");
    }
}

void st_DeleteGapAttributes(AX_ELEMENT* pzFace)
{
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (ax_GetElmRelatedAttribute(pzFace, AX_ATTR_TYPE_VERTEX_SURF_GAP, &nAttr, &apzAttr) != 0) {
        st_Take(0, apzAttr);
        AX_RAISE("ax_GetElmRelatedAttribute");
    }
    for (AX_ELEMENT* pzAttr : st_Take(nAttr, apzAttr))
        if (ax_delatr(&pzAttr) != 0)
            AX_RAISE("ax_delatr");
}

} // namespace

int ax_DivideFaceByEdges(const double adTol[3], double dTol, AX_ELEMENT** ppzFace, int nEdge,
                         AX_ELEMENT* const* apzEdge, bool* pbDivided, std::vector<AX_ELEMENT*>* pvFace)
{
    return KXU_GUARD_RC("ax_DivideFaceByEdges", 99, [&] {
        KXU_ASSERT(adTol != 0 && ppzFace != 0 && *ppzFace != 0);
        KXU_ASSERT(nEdge >= 0 && (nEdge == 0 || apzEdge != 0));
        AX_ELEMENT* const pzFace = *ppzFace;

        st_FaceBoundary zFace = st_ReadFaceBoundary(pzFace);
        st_DirectedEdgeSet zOutside;
        std::set_difference(zFace.zCandidate.begin(), zFace.zCandidate.end(), zFace.zBoundary.begin(),
                            zFace.zBoundary.end(), std::inserter(zOutside, zOutside.end()), st_DirectedEdgeLess());
        for (int i = 0; i < nEdge; ++i) {
            if (apzEdge[i] == nullptr)
                throw KxuRuntimeError("apzEdge[i] != 0", s_acFile, __LINE__);
            if (Ax_IsEdgeDegenCurve(apzEdge[i]))
                continue;
            zFace.zCandidate.emplace(apzEdge[i], 1);
            zFace.zCandidate.emplace(apzEdge[i], -1);
        }

        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetTSurGeometryPtr");

        st_SorterMap zSorter;
        std::map<AX_ELEMENT*, std::vector<AX_ELEMENT*>, KelCompareIdElementPtr> zEdgesAt;
        for (const KtpDirectedEdge& d : zFace.zCandidate) {
            AX_ELEMENT* const pzVxe = d.GetStartVtxEdg();
            AX_ELEMENT* const pzVertex = st_VertexOf(pzVxe);
            zSorter[pzVertex].Push(pzVxe);
            zEdgesAt[pzVertex].push_back(d.GetEdge());
        }
        for (auto& z : zSorter)
            z.second.Sort(adTol, dTol, pzSurface, z.first);

        KtpKeyedDisjointSet<int32_t> zComponents;
        for (const auto& z : zEdgesAt)
            for (AX_ELEMENT* pzEdge : z.second)
                zComponents.Unite(st_IdOf(z.second.front()), st_IdOf(pzEdge));
        std::vector<std::vector<int32_t>> vvComponent;
        zComponents.GetGroups(vvComponent);

        const std::vector<st_DirectedEdges> vvLoop = st_TraceLoops(zFace, zOutside, zSorter);
        // Rebuilding the face from no loop would lose it.
        if (vvLoop.empty())
            AX_RAISE("no loop is traced");

        // Nothing has changed so far; from here the face is rebuilt.
        if (pbDivided != nullptr)
            *pbDivided = true;
        for (int32_t iId : zFace.viLoopId) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_SearchLoopById(iId, &pzLoop) == 0 && pzLoop != nullptr && ax_dellop(1, pzLoop) != 0)
                AX_RAISE("ax_dellop");
        }
        st_DeleteBareDegenEdges(zFace.viDegenId);
        int iLoopId = 0;
        if (ax_mxlpid2(&iLoopId) != 0)
            AX_RAISE("ax_mxlpid2");
        std::vector<AX_ELEMENT*> vNewLoop;
        for (const st_DirectedEdges& vWalk : vvLoop)
            vNewLoop.push_back(st_AddTracedLoop(pzFace, pzTSur, ++iLoopId, vWalk, zFace.zLoopOfEdge));

        std::vector<AX_ELEMENT*> vResult = {pzFace};
        if (vvComponent.size() == 1) {
            if (vNewLoop.size() > 1) {
                st_DeleteGapAttributes(pzFace);
                vResult.clear();
                for (AX_ELEMENT* pzLoop : vNewLoop) {
                    if (ax_SetLoopType(pzLoop, AX_LOOP_OUTER) != 0)
                        AX_RAISE("ax_SetLoopType");
                    AX_ELEMENT* pzNew = nullptr;
                    if (ax_CreateFaceFromOuterLoop(pzLoop, &pzNew) != 0 || pzNew == nullptr)
                        AX_RAISE("ax_CreateFaceFromOuterLoop");
                    vResult.push_back(pzNew);
                }
                if (ax_dlfcal(1, pzFace) != 0)
                    AX_RAISE("ax_dlfcal");
                *ppzFace = nullptr;
            }
        } else {
            if (st_SetLoopTypeInFace(adTol, pzFace) != 0)
                AX_RAISE("st_SetLoopTypeInFace");
            int nDivided = 0;
            AX_ELEMENT** apzDivided = nullptr;
            if (ax_DivideFaceByLoops(pzFace, &nDivided, &apzDivided) != 0) {
                st_Take(0, apzDivided);
                AX_RAISE("ax_DivideFaceByLoops");
            }
            const std::vector<AX_ELEMENT*> vDivided = st_Take(nDivided, apzDivided);
            if (vDivided.size() > 1) {
                if (std::find(vDivided.begin(), vDivided.end(), pzFace) == vDivided.end()) {
                    if (ax_dlfcal(1, pzFace) != 0)
                        AX_RAISE("ax_dlfcal");
                    *ppzFace = nullptr;
                }
                vResult = vDivided;
            }
        }
        if (pvFace != nullptr)
            pvFace->swap(vResult);
        return 0;
    });
}
