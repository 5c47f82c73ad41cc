/*
 * Divides a face by edges that lie in it. The intersection edges on the face's list are first
 * prepared in passes (broken at turn-backs, merged with the face's own edges, optionally cut
 * against each other) until a pass modifies no edge, then taken off the list and used as dividing
 * edges. The division turns the boundary and the dividing edges into directed edges, sorts them
 * around each vertex and traces closed walks with their region on the left. The old loops give way
 * to one new loop per kept walk. If all edges hang together each walk becomes a face of its own,
 * otherwise the loop types decide which loops belong together. Tracing changes nothing, so a
 * refusal up to that point leaves the face intact, and elements are looked up again by id after
 * steps that may delete them.
 */
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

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
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_simplify/extension_bridge/sp_FitEdgesToVertex.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"
#include "vuq_topology/wireframe_faces/st_UniteWireFrame.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

using vuq::KtpDirectedEdge;

namespace {

const char* const s_acFile = "vuq_topology/ax_DivideFaceByFFIEdges";

using st_DirectedEdges = std::vector<KtpDirectedEdge>;

int32_t st_IdOf(const AX_ELEMENT* pz) { return KelCompareIdElementPtr::IdOf(pz); }

// Ids outlast the elements: callers take them before a step that may delete or merge elements,
// then look each one up again instead of using a stale pointer.
std::vector<int32_t> st_IdsOf(const std::vector<AX_ELEMENT*>& v)
{
    std::vector<int32_t> vId;
    for (AX_ELEMENT* pz : v)
        vId.push_back(st_IdOf(pz));
    return vId;
}

// The order matters to callers: st_ReadFaceBoundary records positions in this list, and position 0
// later makes a traced loop outer.
std::vector<AX_ELEMENT*> st_LoopsOf(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
}

// The constructor takes 1 for a run along the edge and -1 for a run against it, so a reversed edge
// comes back as 1 and a forward one as -1.
KtpDirectedEdge st_Reversed(const KtpDirectedEdge& z) { return KtpDirectedEdge(z.GetEdge(), z.IsReversed() ? 1 : -1); }

// Raises on a missing use or vertex, so neither the sorter map nor the walk gets a null key.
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
    // Connection 1 is the edge's start, so leaving there runs the edge forward; from the other end
    // the edge is run backward.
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
        // Each outer loop is put first in turn because the degenerate edges go to whichever loop
        // is first when ax_CreateDgnCrvOnSurface is called.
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
        // The steps above may have left a different outer loop in front, so the loop that was
        // first on entry is put back there.
        if (!vLoop.empty() && ax_SetFaceFirstLoop(pzFace, vLoop.front()) != 0)
            AX_RAISE("ax_SetFaceFirstLoop");
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        // A negative result is a warning.
        if (ax_cluvfc(pzFace) > 0)
            AX_RAISE("ax_cluvfc");
        // Unset types are settled only after the UV curves exist, since the signed area is
        // measured on them. A ring enclosing 16 gives +16 when it runs counter-clockwise and
        // becomes outer; the same ring run clockwise gives -16 and becomes inner. An area of
        // exactly 0 counts as inner.
        for (AX_ELEMENT* pzLoop : st_LoopsOf(pzFace)) {
            int iType = -1;
            if (ax_GetLoopType(pzLoop, &iType) != 0)
                AX_RAISE("ax_GetLoopType");
            // A type that st_AddTracedLoop derived from the former loops stands; the area does not
            // overrule it.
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
    // Kept as ids because the loops are deleted one after another before the new ones are added.
    std::vector<int32_t> viLoopId;       // the former loops, in face order
    // Degenerate edges have no entry. An edge used by two loops keeps the index of the later one.
    std::map<int32_t, int> zLoopOfEdge;  // edge id -> index of the loop using it
    std::vector<int32_t> viDegenId;      // degenerate edges of the loops
    // Directed edges the walk may use: both senses of each non-degenerate boundary edge, to which
    // ax_DivideFaceByEdges adds both senses of the dividing edges.
    st_DirectedEdgeSet zCandidate;
    // An edge that the loops run along both ways, such as a slit, has both senses in here, so
    // neither of them counts as outside.
    st_DirectedEdgeSet zBoundary;        // the senses the loops run along their edges
};

// Only reads the model, so a raise from here leaves the face as it was.
st_FaceBoundary st_ReadFaceBoundary(AX_ELEMENT* pzFace)
{
    st_FaceBoundary z;
    const std::vector<AX_ELEMENT*> vLoop = st_LoopsOf(pzFace);
    for (AX_ELEMENT* pzLoop : vLoop)
        z.viLoopId.push_back(st_IdOf(pzLoop));
    for (size_t i = 0; i < vLoop.size(); ++i) {
        const std::vector<AX_ELEMENT*> vUvc = st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetLoopAllUVc(vLoop[i], pn, papz);
        });
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            // A degenerate edge gives the walk nothing to follow, so the walk passes its vertex
            // without it. The id is kept so that the edge can be deleted later if no face uses it
            // any more.
            if (Ax_IsEdgeDegenCurve(pzEdge)) {
                z.viDegenId.push_back(st_IdOf(pzEdge));
                continue;
            }
            z.zLoopOfEdge[st_IdOf(pzEdge)] = static_cast<int>(i);
            int eDir = AX_DIR_UNKNOWN;
            if (ax_GetUvcDirectionFlag(pzUvc, &eDir) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            // Without a sense it is unknown on which side of the edge the face lies, and the set
            // of outside directions could not be formed.
            if (eDir == AX_DIR_UNKNOWN)
                throw KxuRuntimeError("eDir != AX_DIR_UNKNOWN", s_acFile, __LINE__);
            // Both senses are candidates even though the loop uses one: the sorter needs the uses
            // at both ends of the edge. For an edge run forward the candidates are 1 and -1 and
            // the boundary holds 1, which leaves -1 as outside.
            z.zCandidate.emplace(pzEdge, 1);
            z.zCandidate.emplace(pzEdge, -1);
            z.zBoundary.emplace(pzEdge, eDir == AX_DIR_AGAINST ? -1 : 1);
        }
    }
    // A degenerate edge with several UV curves in this face was recorded once for each; after
    // sorting, unique leaves one, so the deletion handles each edge once.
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
    // Each directed edge is used up by one walk. A square with a diagonal has 5 edges and so 10
    // directed edges: 4 go to the clockwise walk around the outside, which is dropped, and 3 to
    // each of the two triangles.
    st_DirectedEdgeSet zLeft = zFace.zCandidate;
    while (!zLeft.empty()) {
        const KtpDirectedEdge zStart = *zLeft.begin();
        KtpDirectedEdge zCurrent = zStart;
        bool bOutside = false, bBoundary = false;
        st_DirectedEdges vWalk;
        do {
            const auto it = zLeft.find(zCurrent);
            // Each step removes one directed edge, so the walk must end. Reaching one that is
            // already used before returning to the start means the order around some vertex does
            // not close into a cycle.
            if (it == zLeft.end())
                AX_RAISE("unexpected topology of loop !!");
            zLeft.erase(it);
            vWalk.push_back(zCurrent);
            // An edge used in one sense only tells the two sides apart: its boundary sense proves
            // the inside, the other the outside. Dividing edges, and edges the face runs along
            // both ways, prove neither.
            if (zOutside.count(zCurrent) != 0)
                bOutside = true;
            else if (zFace.zBoundary.count(zCurrent) != 0 && zFace.zBoundary.count(st_Reversed(zCurrent)) == 0)
                bBoundary = true;
            // The walk arrives through the edge's end use, and that vertex's sorter names the use
            // through which it leaves. At the free end of a dangling edge there is one use only,
            // so the walk leaves by the edge it came on: edge 10 is followed by -10.
            AX_ELEMENT* const pzArrive = zCurrent.GetEndVtxEdg();
            const auto itSorter = zSorter.find(st_VertexOf(pzArrive));
            if (itSorter == zSorter.end())
                AX_RAISE("unexpected topology of loop !!");
            zCurrent = st_LeavingEdge(itSorter->second.GetNext(pzArrive));
        } while (zCurrent != zStart);
        // An outside walk takes any dividing edges attached to it along when it is dropped. If it
        // also holds an inside boundary edge, the two sides of the boundary have run into each
        // other and no valid piece can be formed.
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
    // Holds the edges met an odd number of times so far: the first meeting inserts the id, the
    // second erases it. A walk 10, -10 therefore ends with an empty set, while a ring 5, 6, 7, 8
    // leaves four ids.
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
        // An edge unknown to the former loops is a dividing edge. Index 0 is the face's former
        // first loop, which is taken to be its outer one.
        if (it == zLoopOfEdge.end())
            bNewEdge = true;
        else if (it->second == 0)
            bFirstLoop = true;
        else
            bOtherLoop = true;
    }
    // The first test wins, so an outer boundary extended by new edges stays outer. A ring of new
    // edges alone is traced once on each side and the two walks touch the same edges, so the type
    // stays -1 and the signed area tells them apart in st_SetLoopTypeInFace.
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
        // An edge that has already gone with the loops is not a failure; the error left by the
        // look-up is cleared so that it does not show up later.
        if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        // The count is meaningful only after the old loops are deleted. If a neighbour face still
        // has a UV curve on the edge the count is 1 and the edge stays; once that face is divided
        // too it is 0 and the edge is deleted.
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            AX_RAISE("ax_GetEdgeNumUvc");
        if (nUvc == 0 && ax_dlegal(pzEdge) != 0)
            AX_RAISE("ax_dlegal");
    }
}

// Called just before the face is replaced by one face per loop, while the attributes can still be
// found through it.
void st_DeleteGapAttributes(AX_ELEMENT* pzFace)
{
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (ax_GetElmRelatedAttribute(pzFace, AX_ATTR_TYPE_VERTEX_SURF_GAP, &nAttr, &apzAttr) != 0) {
        // The array is handed to st_Take on failure as well, with count 0 so that none of its
        // entries is used.
        st_Take(0, apzAttr);
        AX_RAISE("ax_GetElmRelatedAttribute");
    }
    for (AX_ELEMENT* pzAttr : st_Take(nAttr, apzAttr))
        if (ax_delatr(&pzAttr) != 0)
            AX_RAISE("ax_delatr");
}

} // namespace

// Returns 0, or 99 with a logged error. On success *ppzFace is null if the face was replaced and
// unchanged if it survives, and pvFace holds the resulting faces. pbDivided is set to true as soon
// as rebuilding starts, even when one face results, and is not written before that, so the caller
// initializes it. Both output pointers may be null.
int ax_DivideFaceByEdges(const double adTol[3], double dTol, AX_ELEMENT** ppzFace, int nEdge,
                         AX_ELEMENT* const* apzEdge, bool* pbDivided, std::vector<AX_ELEMENT*>* pvFace)
{
    return KXU_GUARD_RC("ax_DivideFaceByEdges", 99, [&] {
        KXU_ASSERT(adTol != 0 && ppzFace != 0 && *ppzFace != 0);
        KXU_ASSERT(nEdge >= 0 && (nEdge == 0 || apzEdge != 0));
        AX_ELEMENT* const pzFace = *ppzFace;

        st_FaceBoundary zFace = st_ReadFaceBoundary(pzFace);
        st_DirectedEdgeSet zOutside;
        // This must come before the dividing edges are added. They are not in the boundary set, so
        // both their senses would count as outside and the walks along them would be dropped. Both
        // ranges have to be sorted by st_DirectedEdgeLess.
        std::set_difference(zFace.zCandidate.begin(), zFace.zCandidate.end(), zFace.zBoundary.begin(),
                            zFace.zBoundary.end(), std::inserter(zOutside, zOutside.end()), st_DirectedEdgeLess());
        for (int i = 0; i < nEdge; ++i) {
            if (apzEdge[i] == nullptr)
                throw KxuRuntimeError("apzEdge[i] != 0", s_acFile, __LINE__);
            if (Ax_IsEdgeDegenCurve(apzEdge[i]))
                continue;
            // Both senses are added because a dividing edge can bound a piece on each side. A
            // repeated edge, or one already on the boundary, adds nothing to the set.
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
        // Each directed edge enters at its start, and as both senses are present, both ends of an
        // edge reach the sorter of their vertex. An edge closed at one vertex enters there twice,
        // once for each end.
        for (const KtpDirectedEdge& d : zFace.zCandidate) {
            AX_ELEMENT* const pzVxe = d.GetStartVtxEdg();
            AX_ELEMENT* const pzVertex = st_VertexOf(pzVxe);
            zSorter[pzVertex].Push(pzVxe);
            zEdgesAt[pzVertex].push_back(d.GetEdge());
        }
        // The sorters have to be complete and sorted before tracing, which asks them for the
        // neighbour of a use.
        for (auto& z : zSorter)
            z.second.Sort(adTol, dTol, pzSurface, z.first);

        // Groups the edges that hang together through shared vertices. At a vertex with edges 1, 5
        // and 2 the calls unite 1-1, 1-5 and 1-2. A square with a diagonal forms one group, while
        // a square with a separate ring inside forms two.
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
        // Looked up by id, and a loop that is no longer there is skipped.
        for (int32_t iId : zFace.viLoopId) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_SearchLoopById(iId, &pzLoop) == 0 && pzLoop != nullptr && ax_dellop(1, pzLoop) != 0)
                AX_RAISE("ax_dellop");
        }
        // Must follow the deletion of the loops, whose UV curves would otherwise still count as
        // uses.
        st_DeleteBareDegenEdges(zFace.viDegenId);
        // New loops are numbered upwards from the highest loop id in use.
        int iLoopId = 0;
        if (ax_mxlpid2(&iLoopId) != 0)
            AX_RAISE("ax_mxlpid2");
        std::vector<AX_ELEMENT*> vNewLoop;
        for (const st_DirectedEdges& vWalk : vvLoop)
            vNewLoop.push_back(st_AddTracedLoop(pzFace, pzTSur, ++iLoopId, vWalk, zFace.zLoopOfEdge));

        // The result if the face survives whole, as with a single dangling edge, where one walk 1,
        // 2, 3, 4, 10, -10 replaces the former loop.
        std::vector<AX_ELEMENT*> vResult = {pzFace};
        // With one connected group no walk is a separate hole inside another piece, so each walk
        // is the whole boundary of its piece. A ring of area 16 in a square of 100, tied to the
        // boundary by a bridge, gives two walks and faces of 84 and 16.
        if (vvComponent.size() == 1) {
            if (vNewLoop.size() > 1) {
                st_DeleteGapAttributes(pzFace);
                vResult.clear();
                for (AX_ELEMENT* pzLoop : vNewLoop) {
                    // Replaces the type derived while tracing: a piece bounded only by edges of a
                    // former hole would have been marked inner, yet here it is the outer loop of
                    // its own face.
                    if (ax_SetLoopType(pzLoop, AX_LOOP_OUTER) != 0)
                        AX_RAISE("ax_SetLoopType");
                    AX_ELEMENT* pzNew = nullptr;
                    if (ax_CreateFaceFromOuterLoop(pzLoop, &pzNew) != 0 || pzNew == nullptr)
                        AX_RAISE("ax_CreateFaceFromOuterLoop");
                    vResult.push_back(pzNew);
                }
                // The old face is deleted only after each loop has its own face, and the caller's
                // pointer is cleared because it would now point to a deleted element.
                if (ax_dlfcal(1, pzFace) != 0)
                    AX_RAISE("ax_dlfcal");
                *ppzFace = nullptr;
            }
        } else {
            // With several groups a loop may be a hole of another. A free ring of area 16 in a
            // square of 100 gives three walks, the square, the ring and the ring reversed, but two
            // faces, 16 and 84. The types must be set first so that the division can tell holes
            // from outlines.
            if (st_SetLoopTypeInFace(adTol, pzFace) != 0)
                AX_RAISE("st_SetLoopTypeInFace");
            int nDivided = 0;
            AX_ELEMENT** apzDivided = nullptr;
            if (ax_DivideFaceByLoops(pzFace, &nDivided, &apzDivided) != 0) {
                st_Take(0, apzDivided);
                AX_RAISE("ax_DivideFaceByLoops");
            }
            const std::vector<AX_ELEMENT*> vDivided = st_Take(nDivided, apzDivided);
            // A single face other than this one replaces it all the same.
            if (vDivided.size() > 1 || (vDivided.size() == 1 && vDivided[0] != pzFace)) {
                // The division may return this face as one of the pieces. It is then kept and
                // *ppzFace stays valid; otherwise it is deleted here.
                if (std::find(vDivided.begin(), vDivided.end(), pzFace) == vDivided.end()) {
                    if (ax_dlfcal(1, pzFace) != 0)
                        AX_RAISE("ax_dlfcal");
                    *ppzFace = nullptr;
                }
                vResult = vDivided;
            }
        }
        // The swap replaces whatever the caller's vector held. It is reached on success only, so a
        // failed division leaves that vector alone.
        if (pvFace != nullptr)
            pvFace->swap(vResult);
        return 0;
    });
}

namespace {

// ---- Face division by face-face intersection edges ----

// A pass that keeps modifying edges ends after this many.
const int s_nMaxPass = 10;
// The square of this ratio equals 1 minus the ratio (0.618 squared is 0.382), which lets each
// search step reuse one of its two inner points.
const double s_dGolden = 0.6180339887498949;

std::vector<AX_ELEMENT*> st_FFIEdgesOf(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceFFIEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceFFIEdge(pzFace, pn, papz); });
}

// Owns one curve and frees it on leaving the scope, also when an exception is thrown. Copying is
// forbidden because two holders would free the same curve; a vector of holders therefore has to be
// created at its final size.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder() { nwFreNbs(&p); }
};

// The face's intersection edges with all its own edges, each once in id
// order; *pbHasFFI 0 (and no edge) when it has no intersection edge.
void st_GetAllFFIEdgeAndExistingEdgeInFace(AX_ELEMENT* pzFace, bool* pbHasFFI, std::vector<AX_ELEMENT*>* pvEdge)
{
    KxuLogRethrow("st_GetAllFFIEdgeAndExistingEdgeInFace", s_acFile, __LINE__, [&] {
        pvEdge->clear();
        const std::vector<AX_ELEMENT*> vFFI = st_FFIEdgesOf(pzFace);
        *pbHasFFI = !vFFI.empty();
        // Without an intersection edge there is nothing to divide by, so the face's own edges are
        // not collected either and callers can stop on the flag alone.
        if (vFFI.empty())
            return;
        // The set is ordered by id and drops repeats: intersection edges 12 and 5 with face edges
        // 5 and 7 give 5, 7, 12. Merging later relies on this order to keep the lowest id.
        st_ElementIdSet zAll(vFFI.begin(), vFFI.end());
        for (AX_ELEMENT* pz : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_CollectAllEdgeInFace(pzFace, pn, papz);
             }))
            zAll.insert(pz);
        pvEdge->assign(zAll.begin(), zAll.end());
    });
}

void st_Point(const double adTol[3], NW_CURVE* pzCurve, double t, double adPoint[3])
{
    if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

double st_Dist(const double a[3], const double b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// The curve point between t1 and t2 farthest, in the sum of its distances,
// from P1 and P2: the tip of a turn-back. A golden-section search.
double st_FindCuspParam(const double adTol[3], NW_CURVE* pzCurve, const double adP1[3], const double adP2[3],
                        double t1, double t2)
{
    // Needs t1 < t2 and assumes a single maximum between them. The returned parameter is the
    // middle of the final interval, not a point that was evaluated.
    return KxuLogRethrow("st_FindCuspParam", s_acFile, __LINE__, [&] {
        const double eps = adTol[1];
        const auto f = [&](double t) {
            double adY[3];
            st_Point(adTol, pzCurve, t, adY);
            return st_Dist(adP1, adY) + st_Dist(adP2, adY);
        };
        double a = t1, b = t2;
        double c = s_dGolden * a + (1.0 - s_dGolden) * b;
        double d = s_dGolden * b + (1.0 - s_dGolden) * a;
        double fc = f(c), fd = f(d), dPrev = 0.0;
        // The interval shrinks by the ratio each step; the cap only guards
        // against a range that is not a number.
        for (int i = 0; i < 200 && b - a > eps && !(std::fabs(fd - dPrev) + std::fabs(fc - dPrev) < eps); ++i) {
            // A smaller value at d puts the maximum left of d, so d becomes the upper end and c
            // the new d, and only one point is evaluated. On [0, 1] the inner points are 0.382 and
            // 0.618; dropping the right part leaves [0, 0.618] with inner points 0.236 and 0.382.
            // The other branch mirrors this.
            if (fd < fc) {
                dPrev = fd;
                b = d;
                d = c;
                fd = fc;
                c = s_dGolden * a + (1.0 - s_dGolden) * b;
                fc = f(c);
            } else {
                dPrev = fc;
                a = c;
                c = d;
                fc = fd;
                d = s_dGolden * b + (1.0 - s_dGolden) * a;
                fd = f(d);
            }
        }
        return 0.5 * (a + b);
    });
}

// Frees both mesh arrays on each way out, including the early return and exceptions. Copying is
// forbidden because the arrays would be freed twice.
struct MeshHolder {
    double* adPoint = nullptr;
    double* adParam = nullptr;
    MeshHolder() = default;
    MeshHolder(const MeshHolder&) = delete;
    MeshHolder& operator=(const MeshHolder&) = delete;
    ~MeshHolder()
    {
        for (double* p : {adPoint, adParam}) {
            // ax_free takes the address of a void pointer, so it is given a local copy; the
            // members are not used after this.
            void* pv = p;
            ax_free(&pv);
        }
    }
};

// Breaks the edge where its curve runs out and comes back within tol (a
// cusp). Failures are logged and leave the edge as it is.
void st_BreakEdgeAtCusp(const double adTol[3], double dTol, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_BreakEdgeAtCusp";
    KXU_GUARD_CLEAR(acName, "st_BreakEdgeAtCusp", [&] {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(*ppzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        const double adMeshTol[2] = {dTol * 0.5, 30.0};
        MeshHolder zMesh;
        int nPoint = 0;
        if (ax_CreateMeshForCurve(adMeshTol, pzCurve, &nPoint, &zMesh.adPoint, &zMesh.adParam) != 0) {
            KxuErrorLog::ErrorClear(acName, 0, "ax_CreateMeshForCurve", s_acFile, __LINE__);
            return;
        }
        const double eps = adTol[1];
        std::vector<const double*> P;
        std::vector<double> t;
        // Points within eps of the last kept one are dropped, so no segment below has zero length
        // and its direction is defined. P and t stay parallel, and P points into the mesh array,
        // which has to outlive it.
        for (int i = 0; i < nPoint; ++i) {
            const double* p = zMesh.adPoint + 3 * i;
            if (!P.empty() && !(st_Dist(P.back(), p) > eps))
                continue;
            P.push_back(p);
            t.push_back(zMesh.adParam[i]);
        }
        const size_t n = P.size();
        std::vector<double> vCusp;
        size_t b = 1;
        // Looks for a turn-back at point b: the segment arriving there is compared with the
        // segments that start at b or at later points still within dTol of it. A tip rounded by
        // several short segments is thus found as well. Fewer than three points give no pass.
        while (b + 1 < n) {
            const double dir1[3] = {P[b][0] - P[b - 1][0], P[b][1] - P[b - 1][1], P[b][2] - P[b - 1][2]};
            size_t bNext = b + 1;
            for (size_t k = b; k + 1 < n; ++k) {
                const double dir2[3] = {P[k + 1][0] - P[k][0], P[k + 1][1] - P[k][1], P[k + 1][2] - P[k][2]};
                // The curve has moved away from b without turning back, so the scan resumes at k.
                // At k equal to b the distance is 0, so bNext lies beyond b and the scan advances.
                if (st_Dist(P[b], P[k]) > dTol) {
                    bNext = k;
                    break;
                }
                // A positive product means a turn of less than 90 degrees, which is no turn-back;
                // a right angle still goes on to the width test.
                if (dir1[0] * dir2[0] + dir1[1] * dir2[1] + dir1[2] * dir2[2] > 0.0)
                    continue;
                const double w = st_FindCuspParam(adTol, pzCurve, P[b - 1], P[k + 1], t[b - 1], t[k + 1]);
                double Y[3];
                st_Point(adTol, pzCurve, w, Y);
                const double A1[3] = {P[b - 1][0] - Y[0], P[b - 1][1] - Y[1], P[b - 1][2] - Y[2]};
                const double A2[3] = {P[k + 1][0] - Y[0], P[k + 1][1] - Y[1], P[k + 1][2] - Y[2]};
                const double A = hxVecAng(eps, A1, A2);
                const double G = std::min(st_Dist(P[b - 1], Y), st_Dist(P[k + 1], Y));
                // The two arms of the turn lie closer than tol where they are
                // G from its tip.
                if (dTol > std::sin(A * 0.5) * 2.0 * G) {
                    vCusp.push_back(w);
                    // Resuming after the returning segment keeps the same turn from being reported
                    // twice.
                    bNext = k + 1;
                    break;
                }
            }
            b = bNext;
        }
        if (vCusp.empty())
            return;
        // The parameters are handed over in rising order and once each.
        std::sort(vCusp.begin(), vCusp.end());
        vCusp.erase(std::unique(vCusp.begin(), vCusp.end()), vCusp.end());
        if (ax_brkedg2(ppzEdge, static_cast<int>(vCusp.size()), vCusp.data(), eps, nullptr, nullptr) != 0)
            KxuErrorLog::ErrorClear(acName, 0, "ax_brkedg2", s_acFile, __LINE__);
    });
}

// The 2D curve of an edge on the face's surface: a face edge's own, else
// the parameter curve of its 3D curve. Null when it cannot be made.
NW_CURVE* st_UvCurveOf(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, AX_ELEMENT* pzEdge,
                       NW_CURVE* pzCurve, bool bFFI)
{
    // The caller owns the returned curve in either case: a face edge's curve is copied, not
    // borrowed. An intersection edge goes straight to the calculation.
    NW_CURVE* pz2D = nullptr;
    if (!bFFI) {
        AX_ELEMENT* pzUvc = nullptr;
        int iStatus = 0;
        if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) == 0 && pzUvc != nullptr &&
            ax_CopyUvc2DCurveGeometry(pzUvc, &iStatus, &pz2D) == 0 && pz2D != nullptr)
            return pz2D;
        // Frees a partly made copy and clears the error, since a missing UV curve here only means
        // falling back to the calculation below.
        nwFreNbs(&pz2D);
        erClear();
    }
    if (ax_CalculateUvcForNbc(adTol, pzCurve, pzSurface, &pz2D) != 0 || pz2D == nullptr) {
        // A failure is only a warning. With a null curve the edge can still be merged, but only if
        // its 3D curve passes the direct duplicate check.
        nwFreNbs(&pz2D);
        ax_Warn("st_MergeIdenticalFFIEdgeAndExistingEdgeInFace", 99, "ax_CalculateUvcForNbc");
        return nullptr;
    }
    return pz2D;
}

// Tests one direction only: whether pzCurve lies on pzOther. A short curve on part of a longer one
// passes this way but not the other, so the caller asks both ways before it calls two edges
// identical.
bool st_LiesOn(const double adTol[3], double dTol, const double adUvTol[2], NF_SURFACE* pzSurface, NW_CURVE* pzCurve,
               const double adBox[6], NW_CURVE* pzUv, NW_CURVE* pzOther, NW_CURVE* pzOtherUv)
{
    int bOn = 0;
    double adCurveParam[2], adCurveParamUv[2], adEdgeParam[2];
    if (ax_CheckUvcOnCurve(adTol, dTol, adUvTol, pzCurve, adBox, nullptr, pzUv, pzSurface, pzOther, pzOtherUv, &bOn,
                           adCurveParam, adCurveParamUv, adEdgeParam) != 0)
        AX_RAISE("ax_CheckUvcOnCurve");
    return bOn != 0;
}

std::vector<AX_ELEMENT*> st_CollectVertices(const std::vector<AX_ELEMENT*>& vEdge)
{
    std::vector<AX_ELEMENT*> v = st_Collect("ax_CollectVerticesRelatedToEdges", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectVerticesRelatedToEdges(static_cast<int>(vEdge.size()), vEdge.data(), pn, papz);
    });
    // Null entries are removed because the callers pass the whole array on as vertices.
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return v;
}

// Joins the intersection edges to the face's edges: coincident vertices
// merged, edges broken at vertices on them and fitted, short ones removed,
// and edges between the same two vertices that coincide merged into the
// one with the lowest id.
int st_MergeIdenticalFFIEdgeAndExistingEdgeInFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_MergeIdenticalFFIEdgeAndExistingEdgeInFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        bool bHasFFI = false;
        std::vector<AX_ELEMENT*> vEdge;
        // Each step below may delete, break or replace edges, so the list is gathered again after
        // it. The work ends with 0 as soon as no intersection edge is left.
        const auto collect = [&] {
            st_GetAllFFIEdgeAndExistingEdgeInFace(pzFace, &bHasFFI, &vEdge);
            return bHasFFI;
        };
        if (!collect())
            return 0;
        {
            // Vertices are merged first so that edges meeting at one place share a vertex; the
            // grouping by end vertices further down finds only edges that do.
            std::vector<AX_ELEMENT*> vVertex = st_CollectVertices(vEdge);
            if (!vVertex.empty() &&
                ax_MergeIdenticalVertices(dTol, static_cast<int>(vVertex.size()), vVertex.data(), 0) != 0)
                AX_RAISE("ax_MergeIdenticalVertices");
        }
        if (!collect())
            return 0;
        {
            std::vector<AX_ELEMENT*> vVertex = st_CollectVertices(vEdge);
            int nResult = 0;
            AX_ELEMENT** apzResult = nullptr;
            const int iRc = ax_BreakEdgeByVertexAll(static_cast<int>(vEdge.size()), vEdge.data(),
                                                    static_cast<int>(vVertex.size()), vVertex.data(), 0, &nResult,
                                                    &apzResult);
            // The result array is taken before the return code is checked, so it is taken over on
            // failure as well; the broken edges themselves are gathered again below.
            st_Take(nResult, apzResult);
            if (iRc != 0)
                AX_RAISE("ax_BreakEdgeByVertexAll");
        }
        if (!collect())
            return 0;
        if (sp_FitEdgesToVertex(adTol, static_cast<int>(vEdge.size()), vEdge.data()) != 0)
            ax_Warn(acName, 99, "sp_FitEdgesToVertex");
        if (!collect())
            return 0;
        // Ids are taken beforehand because removing one short edge may also delete others in the
        // list; those are skipped.
        for (int32_t iId : st_IdsOf(vEdge)) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
                erClear();
                continue;
            }
            if (ax_DeleteOneShortEdge(&pzEdge, 1, 0) != 0)
                AX_RAISE("ax_DeleteOneShortEdge");
        }
        if (!collect())
            return 0;

        std::map<std::pair<int32_t, int32_t>, std::vector<AX_ELEMENT*>> zByEnds;
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // The pair is ordered so that direction does not matter: edges running 3 to 7 and 7 to
            // 3 both fall under {3, 7}, and an edge closed at 3 falls under {3, 3}.
            const int32_t i0 = st_IdOf(pzStart), i1 = st_IdOf(pzEnd);
            zByEnds[{std::min(i0, i1), std::max(i0, i1)}].push_back(pzEdge);
        }
        double adUvTol[2] = {0.0, 0.0};
        for (int i = 0; i < 2; ++i)
            if (ax_GetModelUVTolerance(ax_GetModel(), i, &adUvTol[i]) != 0)
                AX_RAISE("ax_GetModelUVTolerance");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        // By id: a merge deletes an edge, which may be one of these, and a
        // set of elements would read its id in a later group's look-up.
        const std::vector<int32_t> viFFI = st_IdsOf(st_FFIEdgesOf(pzFace));
        const std::set<int32_t> setFFI(viFFI.begin(), viFFI.end());
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};

        for (auto& z : zByEnds) {
            std::vector<AX_ELEMENT*>& vGroup = z.second;
            const size_t n = vGroup.size();
            if (n < 2)
                continue;
            // These arrays run parallel to vGroup. The curves in vCurve still belong to their
            // edges and are not freed here, while those in vUv are owned by their holders.
            std::vector<NW_CURVE*> vCurve(n, nullptr);
            std::vector<std::vector<double>> vBox(n, std::vector<double>(6, 0.0));
            std::vector<CurveHolder> vUv(n);
            for (size_t i = 0; i < n; ++i) {
                if (ax_GetEdgeGeometryPtr(vGroup[i], &vCurve[i]) != 0 || vCurve[i] == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                if (nwBoxNbs2(&zTol, vCurve[i], 3, vBox[i].data(), vBox[i].data() + 3) != 0)
                    AX_RAISE("nwBoxNbs2");
                vUv[i].p = st_UvCurveOf(adTol, pzFace, pzSurface, vGroup[i], vCurve[i], setFFI.count(st_IdOf(vGroup[i])) != 0);
            }
            std::vector<bool> vGone(n, false);
            // The group is in id order, so the edge at k has the lower id and survives. With ids
            // 4, 9 and 12 where 9 and 12 both coincide with 4, both are merged into 4, and k = 1
            // is then skipped because 9 is gone.
            for (size_t k = 0; k < n; ++k)
                for (size_t l = k + 1; l < n && !vGone[k]; ++l) {
                    if (vGone[l])
                        continue;
                    int bDuplicate = 0;
                    if (ax_CheckDuplicateNbs(vCurve[k], vCurve[l], &bDuplicate) != 0)
                        AX_RAISE("ax_CheckDuplicateNbs");
                    // The direct curve comparison comes first; the test with UV curves runs only
                    // if that finds no duplicate and both UV curves exist.
                    bool bIdentical = bDuplicate != 0;
                    if (!bIdentical && vUv[k].p != nullptr && vUv[l].p != nullptr)
                        bIdentical = st_LiesOn(adTol, dTol, adUvTol, pzSurface, vCurve[k], vBox[k].data(), vUv[k].p,
                                               vCurve[l], vUv[l].p) &&
                                     st_LiesOn(adTol, dTol, adUvTol, pzSurface, vCurve[l], vBox[l].data(), vUv[l].p,
                                               vCurve[k], vUv[k].p);
                    if (!bIdentical)
                        continue;
                    // A separate pointer is passed because the call takes its address. The entry
                    // in vGroup is then stale, and vGone keeps it from being used again.
                    AX_ELEMENT* pzRemoved = vGroup[l];
                    if (ax_mrgedg(vGroup[k], &pzRemoved) != 0)
                        AX_RAISE("ax_mrgedg");
                    vGone[l] = true;
                    // The kept edge's curve may have been replaced.
                    if (ax_GetEdgeGeometryPtr(vGroup[k], &vCurve[k]) != 0 || vCurve[k] == nullptr)
                        AX_RAISE("ax_GetEdgeGeometryPtr");
                }
        }
        return 0;
    });
}

// Takes the face's intersection edges off its list and puts the same edges
// back unless released: a division that fails keeps the list.
class st_FFIListKeeper {
public:
    // The ids are recorded before the list is cleared, and as ids because the division may delete
    // the face or some of the edges.
    st_FFIListKeeper(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vEdge)
        : m_iFaceId(st_IdOf(pzFace)), m_viEdgeId(st_IdsOf(vEdge))
    {
        ax_ClearFaceFFIEdge(pzFace);
    }
    st_FFIListKeeper(const st_FFIListKeeper&) = delete;
    st_FFIListKeeper& operator=(const st_FFIListKeeper&) = delete;
    ~st_FFIListKeeper()
    {
        if (m_bReleased)
            return;
        // Errors are caught and logged here: this may run while another exception unwinds the
        // stack, where a second one leaving the destructor would end the program.
        KXU_GUARD_CLEAR("st_FFIListKeeper", "ax_AddFaceFFIEdge", [&] {
            AX_ELEMENT* pzFace = nullptr;
            // If the face itself has gone there is no list to restore, and this ends quietly.
            if (ax_ckfcid(m_iFaceId, &pzFace) != 0 || pzFace == nullptr) {
                erClear();
                return;
            }
            std::vector<AX_ELEMENT*> vEdge;
            // Only the edges that still exist go back on the list; the others are left out without
            // an error.
            for (int32_t iId : m_viEdgeId) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_ckegid(iId, &pzEdge) == 0 && pzEdge != nullptr)
                    vEdge.push_back(pzEdge);
                else
                    erClear();
            }
            if (!vEdge.empty() && ax_AddFaceFFIEdge(pzFace, static_cast<int>(vEdge.size()), vEdge.data()) != 0)
                AX_RAISE("ax_AddFaceFFIEdge");
        });
    }
    // To be called once the division has succeeded, or when there was nothing on the list; after
    // that the destructor does nothing.
    void Release() { m_bReleased = true; }

private:
    int32_t m_iFaceId;
    std::vector<int32_t> m_viEdgeId;
    bool m_bReleased = false;
};

} // namespace

// Cuts the intersection edges against each other only; the face's own edges are not passed. With
// fewer than two there is nothing to intersect and the result is 0.
int ax_ResolveIntersectionBetweenFFIEdgeInFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_ResolveIntersectionBetweenFFIEdgeInFace", 99, [&] {
        std::vector<AX_ELEMENT*> vFFI = st_FFIEdgesOf(pzFace);
        if (vFFI.size() >= 2 &&
            ax_UniteWireFrame(adTol, dTol, static_cast<int>(vFFI.size()), vFFI.data(), nullptr, 0, nullptr) != 0)
            AX_RAISE("ax_UniteWireFrame");
        return 0;
    });
}

// Returns 0 or 99. A face without intersection edges gives 0 with *pbDivided false and pvFace
// untouched, so callers must not read pvFace as the result in that case. bResolve also cuts the
// intersection edges against each other. *ppzFace becomes null if the face is replaced by its
// pieces.
int ax_DivideFaceByFFIEdges(AX_ELEMENT** ppzFace, bool bResolve, bool* pbDivided, std::vector<AX_ELEMENT*>* pvFace)
{
    static const char* const acName = "ax_DivideFaceByFFIEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzFace != 0);
        KXU_ASSERT(*ppzFace != 0);
        AX_ELEMENT* const pzFace = *ppzFace;
        // Read now because the error message below needs it after a division that may already have
        // deleted the face.
        const int32_t iFaceId = st_IdOf(pzFace);
        if (pbDivided != nullptr)
            *pbDivided = false;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol = 0.01;
        if (ax_GetTolByIndex(0, &dTol) != 0)
            AX_RAISE("ax_GetTolByIndex");

        // Merging or cutting can create new edges that need the same treatment, so the passes
        // repeat until one modifies no edge. Reaching the limit is no error: the division goes on
        // with the edges as they are.
        for (int iPass = 0; iPass < s_nMaxPass; ++iPass) {
            if (ax_CleanFaceFFIEdgeRelation(pzFace) != 0)
                AX_RAISE("ax_CleanFaceFFIEdgeRelation");
            bool bHasFFI = false;
            std::vector<AX_ELEMENT*> vEdge;
            st_GetAllFFIEdgeAndExistingEdgeInFace(pzFace, &bHasFFI, &vEdge);
            if (!bHasFFI)
                return 0;
            // Breaking at cusps never calls for another pass by itself.
            for (int32_t iId : st_IdsOf(vEdge)) {
                // Looked up by id, so an edge that disappeared while an earlier one was being
                // broken is skipped.
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_ckegid(iId, &pzEdge) == 0 && pzEdge != nullptr)
                    st_BreakEdgeAtCusp(adTol, dTol, &pzEdge);
                else
                    erClear();
            }
            // Declared outside the block because the callbacks write into it while they are set,
            // and it is read after they are cleared.
            std::set<int32_t> zModifiedEdgeId;
            {
                vuq::KacElementModifyCallBack zCallBack;
                zCallBack.Set(AX_MODIFY_KIND_EDGE, vuq::unite::st_CollectModifiedEdgeId, &zModifiedEdgeId);
                zCallBack.Set(AX_MODIFY_KIND_CURVE, vuq::unite::st_CollectModifiedEdgeIdFromCurve, &zModifiedEdgeId);
                if (st_MergeIdenticalFFIEdgeAndExistingEdgeInFace(adTol, dTol, pzFace) != 0)
                    AX_RAISE("st_MergeIdenticalFFIEdgeAndExistingEdgeInFace");
                if (bResolve) {
                    // Repeated because the merge may have removed or replaced edges that the
                    // face's list refers to.
                    if (ax_CleanFaceFFIEdgeRelation(pzFace) != 0)
                        AX_RAISE("ax_CleanFaceFFIEdgeRelation");
                    if (ax_ResolveIntersectionBetweenFFIEdgeInFace(adTol, dTol, pzFace) != 0)
                        AX_RAISE("ax_ResolveIntersectionBetweenFFIEdgeInFace");
                }
                zCallBack.Clear();
            }
            if (zModifiedEdgeId.empty())
                break;
        }

        std::vector<AX_ELEMENT*> vFFI = st_FFIEdgesOf(pzFace);
        if (!vFFI.empty() && sp_FitEdgesToVertex(adTol, static_cast<int>(vFFI.size()), vFFI.data()) != 0)
            ax_Warn(acName, 99, "sp_FitEdgesToVertex");
        // Read again because fitting may have changed the list. The keeper then empties it, so
        // from here on vFFI is the only direct record of the edges.
        vFFI = st_FFIEdgesOf(pzFace);
        st_FFIListKeeper zKeeper(pzFace, vFFI);
        if (vFFI.empty()) {
            zKeeper.Release();
            return 0;
        }
        // A local vector, so the caller's pvFace changes only when the division succeeds.
        std::vector<AX_ELEMENT*> vResult;
        if (ax_DivideFaceByEdges(adTol, dTol, ppzFace, static_cast<int>(vFFI.size()), vFFI.data(), pbDivided,
                                 &vResult) != 0) {
            char acMessage[1024];
            mog_sprintf(acMessage, "ax_DivideFaceByEdges (Face(%d))", static_cast<int>(iFaceId));
            // Raising while the keeper is unreleased makes its destructor put the surviving edges
            // back on the face's list.
            AX_RAISE(acMessage);
        }
        // After success the edges are part of the new boundaries, so the list stays empty.
        zKeeper.Release();
        if (pvFace != nullptr)
            pvFace->swap(vResult);
        return 0;
    });
}
