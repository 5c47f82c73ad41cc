/*
 * Replaces the faces recorded in a mergeable-faces attribute by new faces on the one surface that
 * the attribute yields. Each group of old faces gets its own trimmed surface and empty face, which
 * then receives the surviving boundary as loops, the uv-curves, the loop types and the shell
 * directions, in that order. The old faces and the attribute are removed only after every group
 * has its new face, since the later steps still read neighbours, normals and directions from the
 * old ones; until then holder objects delete whatever was built when a step fails. Helpers either
 * return a code or raise inside KXU_GUARD_RC.
 */
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"

#include "vuq_simplify/face_merge/sp_GetInfoMergeableFaces.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_geometry/check/gm_RotateNbf.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfContinuity.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeLoopsFromFaces.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/face_extension/temporary_loop/ax_ConnectTrimmingVertices.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceBySpikeEdge.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const NAME_DRIVER = "st_MergeMergeableFaces4";
const char* const NAME_GROUP = "st_MergeMergeableFaces";

// The attribute type by which sp_MergeAllMergeableFacesInBody asks for the attributes of a body.
enum : int { ST_ATTR_TYPE_MERGEABLE_FACES = 523 };
// Either value of bKeepG1 switches the tangent-continuity check on; with other values, 0 and 2
// among them, the merge is accepted without it.
enum : int { KEEP_G1_ASKED = 1, KEEP_G1_ASKED_TOO = 3 };
// Indices for ax_GetTolByIndex. They do not index the adTol arrays, which have three entries from
// ax_GetTol.
enum : int { TOL_BASE = 0, TOL_ANGLE = 3, TOL_MERGE = 6 };
// A loop is created as LOOP_UNKNOWN and stays so until the uv-curves exist;
// st_ArrangeLoopTypeAndOrder then needs an unknown type as its sign that it has to choose the
// outer loop.
enum : int { LOOP_OUTER = 0, LOOP_INNER = 1, LOOP_UNKNOWN = -1 };

// nfFreNbf takes the address of the pointer, so it works on the deleter's own copy and the
// unique_ptr keeps its usual meaning.
struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using st_Surface = std::unique_ptr<NF_SURFACE, st_SurfaceFree>;

// Gives 0 for a null element and for one whose id cannot be read, so callers treat 0 as no id.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return 0;
    return iId;
}

// Orders by id rather than by address, so that the order in which faces are visited, and with it
// the result, does not change with the memory layout from run to run.
bool st_ById(AX_ELEMENT* a, AX_ELEMENT* b) { return st_IdOf(a) < st_IdOf(b); }

std::vector<AX_ELEMENT*> st_EdgesOfFaces(const std::vector<AX_ELEMENT*>& vFace)
{
    return st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), pn, papz);
    });
}

std::vector<AX_ELEMENT*> st_EdgesOfFace(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_CollectAllEdgeInFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); });
}

std::vector<AX_ELEMENT*> st_UvcsOfEdge(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllUvc",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); });
}

// The face of a uv-curve, null when it has none or cannot be read.
AX_ELEMENT* st_FaceOfUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (pzUvc == nullptr || ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr ||
        ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

// Raises when the check itself fails, so it may only be called under a guard. Functions that
// report by return code, such as st_AdjustTFaceDirection, call ax_CheckUvcDegen directly instead.
bool st_IsDegenerate(AX_ELEMENT* pzUvc)
{
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        AX_RAISE("ax_CheckUvcDegen");
    return bDegen != 0;
}

// A new face made by the merge of one group: deleted with its loops unless
// the group succeeds; the trimmed surface is left to its own holder.
class st_NewFace {
public:
    st_NewFace() = default;
    // Not copyable: two holders of one face would both delete it.
    st_NewFace(const st_NewFace&) = delete;
    st_NewFace& operator=(const st_NewFace&) = delete;
    ~st_NewFace()
    {
        if (m_pzFace != nullptr && ax_delfac(1, m_pzFace) != 0)
            ax_Warn(NAME_GROUP, 0, "ax_delfac");
    }
    AX_ELEMENT** Out() { return &m_pzFace; }
    AX_ELEMENT* Get() const { return m_pzFace; }
    // Called as the last act of a successful st_MergeMergeableFaces. Each earlier return, also the
    // one with -1 for lost continuity, leaves the pointer set and so deletes the face.
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* pz = m_pzFace;
        m_pzFace = nullptr;
        return pz;
    }

private:
    AX_ELEMENT* m_pzFace = nullptr;
};

// The trimmed surface of one group: deleted at the end of the group when no
// face lies on it (ax_deltsr leaves it otherwise).
class st_NewTSur {
public:
    st_NewTSur() = default;
    st_NewTSur(const st_NewTSur&) = delete;
    st_NewTSur& operator=(const st_NewTSur&) = delete;
    // The face holder lives inside st_MergeMergeableFaces and is gone before this runs, so after a
    // failed merge no face keeps the surface alive. After a successful one the new face lies on it
    // and the surface stays.
    ~st_NewTSur()
    {
        if (m_pzTSur != nullptr && ax_deltsr(m_pzTSur) != 0)
            ax_Warn(NAME_DRIVER, 0, "ax_deltsr");
    }
    AX_ELEMENT** Out() { return &m_pzTSur; }
    AX_ELEMENT* Get() const { return m_pzTSur; }

private:
    AX_ELEMENT* m_pzTSur = nullptr;
};

// The new faces of one call: deleted, with the trimmed surfaces that no
// face lies on any more, when a later step of the call fails.
class st_ResultFaces {
public:
    st_ResultFaces() = default;
    st_ResultFaces(const st_ResultFaces&) = delete;
    st_ResultFaces& operator=(const st_ResultFaces&) = delete;
    ~st_ResultFaces()
    {
        for (auto it = m_vFace.rbegin(); it != m_vFace.rend(); ++it) {
            // The surface has to be asked for before the face is deleted, because the face is the
            // only way to it from here. If the face cannot be deleted its surface is left as well.
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(*it, &pzTSur) != 0)
                pzTSur = nullptr;
            if (ax_delfac(1, *it) != 0) {
                ax_Warn(NAME_DRIVER, 0, "ax_delfac");
                continue;
            }
            if (pzTSur != nullptr && ax_deltsr(pzTSur) != 0)
                ax_Warn(NAME_DRIVER, 0, "ax_deltsr");
        }
    }
    void Add(AX_ELEMENT* pzFace) { m_vFace.push_back(pzFace); }
    const std::vector<AX_ELEMENT*>& Faces() const { return m_vFace; }
    std::vector<AX_ELEMENT*> Release()
    {
        // The swap empties the member, so the destructor finds nothing to delete once the faces
        // have been handed over.
        std::vector<AX_ELEMENT*> v;
        v.swap(m_vFace);
        return v;
    }

private:
    std::vector<AX_ELEMENT*> m_vFace;
};

// The boundary edge loops of ax_CreateEdgeLoopsFromFaces, freed on every
// way out.
struct st_EdgeLoops {
    // nLoop is the length of both arrays: anSize[i] is the number of edges in aapzEdge[i].
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzEdge = nullptr;
    st_EdgeLoops() = default;
    st_EdgeLoops(const st_EdgeLoops&) = delete;
    st_EdgeLoops& operator=(const st_EdgeLoops&) = delete;
    ~st_EdgeLoops()
    {
        if (aapzEdge != nullptr) {
            // The inner arrays are freed first, as their addresses are held only in the outer one.
            for (int i = 0; i < nLoop; ++i) {
                void* pv = aapzEdge[i];
                ax_free(&pv);
            }
            void* pv = aapzEdge;
            ax_free(&pv);
        }
        void* pv = anSize;
        ax_free(&pv);
    }
};

// ---------------------------------------------------------------------------
// Boundary loops of a merged face
// ---------------------------------------------------------------------------

using OrientationMap = std::map<AX_ELEMENT*, int>;
using SeamSet = std::set<AX_ELEMENT*>;

// What the callback st_IsUvcOnSeam needs, passed through the list walk as an integer holding its
// address; it must therefore outlive the walk. viCode lists the boundary codes accepted as seam.
// The result is a set of edges, so an edge met through two uv-curves is entered once.
struct SeamContext {
    NF_SURFACE* pzSurface;
    std::vector<int> viCode;
    SeamSet* pzSeam;
};

// Lists the codes of mcCkBdTl2_opt that count as lying on the seam, five for each closed
// direction. With iClosedU 1 and iClosedV 0 the result is 3, 4, 13, 14, 6 and *pnCode 5; closed
// both ways fills all ten places, so the array must not be shorter.
int st_PrepareCandidateBoundaryFlag(int iClosedU, int iClosedV, int* pnCode, int aiCode[10])
{
    if (pnCode == nullptr || aiCode == nullptr)
        return ax_Fail("st_PrepareCandidateBoundaryFlag", 1, "NULL pointer");
    int n = 0;
    // Closed in u: the curve lies on a u boundary; closed in v: on a v one.
    if (iClosedU == 1 || iClosedU == 2)
        for (int i : {3, 4, 13, 14, 6})
            aiCode[n++] = i;
    if (iClosedV == 1 || iClosedV == 2)
        for (int i : {1, 2, 11, 12, 5})
            aiCode[n++] = i;
    *pnCode = n;
    return 0;
}

// Callback for one uv-curve of an old face. The test is made against the new surface in the
// context, not the surface of the face the curve belongs to, because only the new one decides
// where the merged face has its seam. Returning 0 lets the walk go on.
int st_IsUvcOnSeam(AX_ELEMENT* pzUvc, int64_t lData)
{
    void* pzData = reinterpret_cast<void*>(lData);
    return KXU_GUARD_RC("st_IsUvcOnSeam", 99, [&] {
        AX_CHECK(pzData != 0);
        SeamContext* pz = static_cast<SeamContext*>(pzData);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        // A degenerate uv-curve is passed over before its curve is asked for, since it has no
        // extent that could run along a seam.
        if (st_IsDegenerate(pzUvc))
            return 0;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        int iCode = -1;
        if (mcCkBdTl2_opt(adTol, adTol[2], 10.0 * adTol[2], pz->pzSurface, pzCurve, 1, &iCode) != 0)
            AX_RAISE("mcCkBdTl2_opt");
        // The edge is stored, not the uv-curve: both sides of the edge have to survive in the
        // merged face, and survival is decided per edge.
        if (std::find(pz->viCode.begin(), pz->viCode.end(), iCode) != pz->viCode.end())
            pz->pzSeam->insert(pzEdge);
        return 0;
    });
}

// Adds to the set the edges of the faces that run along the seam of pzSurface. The set is not
// cleared here, so a caller that tests a second surface must empty it first.
int st_CollectSeamEdgesInFaces(const double adTol[3], const std::vector<AX_ELEMENT*>& vFace, NF_SURFACE* pzSurface,
                               SeamSet* pspzSeamEdges)
{
    return KXU_GUARD_RC("st_CollectSeamEdgesInFaces", 99, [&] {
        AX_CHECK(pspzSeamEdges != 0);
        int iU = -1, iV = -1;
        if (gm_CheckNbfOpnClsForDiv_opt(adTol, pzSurface, 1, &iU, &iV) != 0)
            AX_RAISE("gm_CheckNbfOpnClsForDiv_opt");
        // A surface open in both directions has no seam; the set stays as it was and this counts
        // as success.
        if (iU == 0 && iV == 0)
            return 0;
        int nCode = 0;
        int aiCode[10] = {};
        if (st_PrepareCandidateBoundaryFlag(iU, iV, &nCode, aiCode) != 0)
            AX_RAISE("st_PrepareCandidateBoundaryFlag");
        SeamContext z{pzSurface, std::vector<int>(aiCode, aiCode + nCode), pspzSeamEdges};
        // Only the first outer loop of each face is walked.
        for (AX_ELEMENT* pzFace : vFace) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("ax_GetFaceFirstOuterLoop");
            if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_IsUvcOnSeam, 0, reinterpret_cast<int64_t>(&z)) != 0)
                AX_RAISE("ax_DoForAllWithData");
        }
        return 0;
    });
}

// An edge survives the merge when more than two faces use it, when it
// bounds the merged region, or when it runs along the new surface's seam.
bool st_IsEdgeSurvive(AX_ELEMENT* pzEdge, const OrientationMap& mOrient, const SeamSet& sSeam,
                      std::vector<AX_ELEMENT*>* pvpzUvc)
{
    AX_CHECK(pvpzUvc);
    // m counts the non-degenerate uses of the edge by faces, k those by faces being merged. The
    // list receives the merged uses whatever the answer is, which st_MoveSeamOntoInnerEdge relies
    // on for edges that do not survive.
    int m = 0, k = 0;
    for (AX_ELEMENT* pzUvc : st_UvcsOfEdge(pzEdge)) {
        AX_ELEMENT* pzFace = st_FaceOfUvc(pzUvc);
        if (pzFace == nullptr || st_IsDegenerate(pzUvc))
            continue;
        ++m;
        if (mOrient.count(pzFace) != 0) {
            ++k;
            pvpzUvc->push_back(pzUvc);
        }
    }
    // An edge between two merged faces has m 2, k 2 and goes, unless it is a seam edge. Between a
    // merged face and a neighbour m is 2 and k 1, on an open border both are 1: it stays. With a
    // third face on it m is 3 and it stays even if all three are merged.
    return m >= 3 || k == 1 || sSeam.count(pzEdge) != 0;
}

// The faces' boundary crosses the seam of the closed surface and no edge
// runs along it: the merged face's loops would not close on the surface
// (each would end a period away from its start). Where an edge inside the
// merged region runs along the closed direction, the surface is
// re-parameterised with its seam on that edge, which then stays as the
// merged face's seam. The geometry is the same. 0; 99.
int st_MoveSeamOntoInnerEdge(const double adTol[3], const std::vector<AX_ELEMENT*>& vFace, AX_ELEMENT* pzTSur,
                             NF_SURFACE** ppzSurface, SeamSet* psSeam)
{
    return KXU_GUARD_RC("st_MoveSeamOntoInnerEdge", 99, [&] {
        NF_SURFACE* const pzSurface = *ppzSurface;
        int iU = -1, iV = -1;
        if (gm_CheckNbfOpnClsForDiv_opt(adTol, pzSurface, 1, &iU, &iV) != 0)
            AX_RAISE("gm_CheckNbfOpnClsForDiv_opt");
        // For each direction 1 and 2 both mean closed. A surface closed in neither leaves here
        // unchanged.
        const bool bClosedU = iU == 1 || iU == 2;
        if (!bClosedU && iV != 1 && iV != 2)
            return 0;
        // When the surface is closed both ways u is taken and v is not looked at.
        const int iDir = bClosedU ? 0 : 1;
        int nCode = 0;
        int aiCode[10] = {};
        // The other direction is passed as 0, so that the codes cover the seam being moved and an
        // edge along the other seam is not taken for it.
        if (st_PrepareCandidateBoundaryFlag(bClosedU ? iU : 0, bClosedU ? 0 : iV, &nCode, aiCode) != 0)
            AX_RAISE("st_PrepareCandidateBoundaryFlag");
        // Used only to ask whether a face is among the merged ones; the orientation values play no
        // part here.
        OrientationMap mFace;
        for (AX_ELEMENT* pzFace : vFace)
            mFace[pzFace] = 0;
        bool bCrossing = false;
        std::vector<AX_ELEMENT*> vInner;
        for (AX_ELEMENT* pzEdge : st_EdgesOfFaces(vFace)) {
            std::vector<AX_ELEMENT*> vUvc;
            // The empty seam set makes this a pure test for border edges and edges with three or
            // more uses, as no seam edge is known yet.
            const bool bSurvive = st_IsEdgeSurvive(pzEdge, mFace, SeamSet(), &vUvc);
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            if (!bSurvive) {
                // Two merged uses make the edge a candidate for the new seam: as a seam it will be
                // used once from each side.
                if (vUvc.size() == 2)
                    vInner.push_back(pzEdge);
                continue;
            }
            bool b = false;
            if (ax_IsCurveCrossingSeamOfNbf(adTol, pzSurface, pzCurve, &b) != 0)
                AX_RAISE("ax_IsCurveCrossingSeamOfNbf");
            bCrossing = bCrossing || b;
        }
        // With no surviving edge across the seam the loops close as they are, and the surface is
        // left alone.
        if (!bCrossing)
            return 0;
        for (AX_ELEMENT* pzEdge : vInner) {
            NW_CURVE* pzCurve = nullptr;
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
                ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr)
                AX_RAISE("ax_GetEdgeVertices");
            // The start vertex alone fixes where to turn the surface: its parameter in the closed
            // direction becomes the new seam position. Whether the rest of the edge follows that
            // line is tested after the turn.
            double adPoint[3] = {0, 0, 0}, adUv[2] = {0, 0}, dDist = 0;
            int iStatus = 0;
            if (ax_GetVertexGeometry(pzStart, adPoint) != 0)
                AX_RAISE("ax_GetVertexGeometry");
            if (gm_ProjectPntOntoSrf(adTol, adTol[0], pzSurface, adPoint, nullptr, nullptr, adUv, &dDist, &iStatus) !=
                0) {
                // A start that does not project gives no seam here.
                erClear();
                continue;
            }
            NF_SURFACE* pzTurned = nullptr;
            if (gm_RotateNbf(iDir, adUv[iDir], pzSurface, &pzTurned) != 0 || pzTurned == nullptr) {
                // At the old seam already, or a surface that does not turn.
                erClear();
                continue;
            }
            // Owns the turned surface for this candidate only, so one that is rejected is freed
            // before the next edge is tried.
            const st_Surface zTurned(pzTurned);
            int iCode = -1;
            if (mcCkBdTl2_opt(adTol, adTol[2], 10.0 * adTol[2], pzTurned, pzCurve, 1, &iCode) != 0)
                AX_RAISE("mcCkBdTl2_opt");
            // The edge touches the new seam at its start but does not run along it, for instance
            // when it goes across the closed direction. It could not serve as seam edge, so the
            // next candidate is tried.
            if (std::find(aiCode, aiCode + nCode, iCode) == aiCode + nCode)
                continue;
            AX_ELEMENT* pzSurfElem = nullptr;
            if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
                AX_RAISE("ax_GetTSurSurface");
            if (ax_ReplaceSurfaceGeometry(pzSurfElem, pzTurned) != 0)
                AX_RAISE("ax_ReplaceSurfaceGeometry");
            // The geometry under the trimmed surface has been replaced, so the caller's pointer is
            // read anew rather than kept.
            if (ax_GetTSurGeometryPtr(pzTSur, ppzSurface) != 0 || *ppzSurface == nullptr)
                AX_RAISE("ax_GetTSurGeometryPtr");
            // The set is built again from all faces, not just filled with this edge: a seam line
            // may consist of several edges, and each of them has to survive.
            psSeam->clear();
            if (st_CollectSeamEdgesInFaces(adTol, vFace, *ppzSurface, psSeam) != 0)
                AX_RAISE("st_CollectSeamEdgesInFaces");
            // The first candidate that fits ends the search.
            return 0;
        }
        // No inner edge fitted. The surface is unchanged and the seam set empty, and the caller
        // goes on as for a surface without seam edges.
        return 0;
    });
}

// Whether the edge joins two merged faces (and no third); bConsistent when
// their senses along it differ, as in a coherently oriented pair.
bool st_IsEdgeInternal(AX_ELEMENT* pzEdge, const OrientationMap& mOrient, AX_ELEMENT* apzFacePair[2],
                       bool* pbConsistent)
{
    AX_CHECK(apzFacePair);
    AX_CHECK(pbConsistent);
    int nCount = 0;
    // Collects the uses by merged faces, while nCount also counts those by other faces so that a
    // third face on the edge can be noticed.
    std::vector<AX_ELEMENT*> vOn;
    for (AX_ELEMENT* pzUvc : st_UvcsOfEdge(pzEdge)) {
        AX_ELEMENT* pzFace = st_FaceOfUvc(pzUvc);
        if (pzFace == nullptr || st_IsDegenerate(pzUvc))
            continue;
        ++nCount;
        if (mOrient.count(pzFace) != 0)
            vOn.push_back(pzUvc);
    }
    // A seam edge of a single face passes this test too, with the same face in both places of the
    // pair; st_UpdateNeighborFaceDirection then finds that face already oriented and does nothing.
    if (nCount >= 3 || vOn.size() != 2)
        return false;
    int d0 = 0, d1 = 0;
    if (ax_getdir(vOn[0], &d0) != 0 || ax_getdir(vOn[1], &d1) != 0)
        AX_RAISE("ax_getdir");
    apzFacePair[0] = st_FaceOfUvc(vOn[0]);
    apzFacePair[1] = st_FaceOfUvc(vOn[1]);
    *pbConsistent = d0 != d1;
    return true;
}

// Passes the orientation of one face on to its neighbours in the merged region. The face must
// already have 1 or -1 in the map; newly oriented neighbours are appended to the list for the next
// round of st_AlignLoopDirection.
int st_UpdateNeighborFaceDirection(AX_ELEMENT* pzFace, OrientationMap* pmOrient,
                                   std::vector<AX_ELEMENT*>* pvpzUpdatedFace)
{
    return KXU_GUARD_RC("st_UpdateNeighborFaceDirection", 99, [&] {
        AX_CHECK(pvpzUpdatedFace);
        const int d = (*pmOrient)[pzFace];
        for (AX_ELEMENT* pzEdge : st_EdgesOfFace(pzFace)) {
            AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
            bool bConsistent = false;
            if (!st_IsEdgeInternal(pzEdge, *pmOrient, apzPair, &bConsistent))
                continue;
            AX_ELEMENT* pzOther = nullptr;
            if (apzPair[0] == pzFace)
                pzOther = apzPair[1];
            else if (apzPair[1] == pzFace)
                pzOther = apzPair[0];
            else
                AX_RAISE("invalid face pair");
            // A reference into the map, so the assignment below is the visit mark as well. A face
            // with a value keeps it: the first path that reaches a face decides, and no face is
            // queued twice.
            int& iOther = (*pmOrient)[pzOther];
            if (iOther != 0)
                continue;
            // With d 1 and equal senses along the edge the neighbour gets -1, meaning its loops
            // are to be read backwards; with d -1 and equal senses it gets 1. Differing senses
            // hand d on unchanged.
            iOther = bConsistent ? d : (d == 1 ? -1 : 1);
            pvpzUpdatedFace->push_back(pzOther);
        }
        return 0;
    });
}

// Gives every face of the map an orientation of 1 or -1 by a breadth-first walk over inner edges,
// beginning with 1 at the start face. All values must be 0 on entry, as a non-zero one is taken
// for visited.
int st_AlignLoopDirection(AX_ELEMENT* pzStartFace, OrientationMap* pmOrient)
{
    return KXU_GUARD_RC("st_AlignLoopDirection", 99, [&] {
        std::vector<AX_ELEMENT*> vUnvisited;
        for (const auto& kv : *pmOrient)
            vUnvisited.push_back(kv.first);
        std::sort(vUnvisited.begin(), vUnvisited.end(), st_ById);
        (*pmOrient)[pzStartFace] = 1;
        std::vector<AX_ELEMENT*> vFrontier{pzStartFace};
        while (!vFrontier.empty()) {
            std::vector<AX_ELEMENT*> vNext;
            for (AX_ELEMENT* pzFace : vFrontier) {
                vUnvisited.erase(std::remove(vUnvisited.begin(), vUnvisited.end(), pzFace), vUnvisited.end());
                if (st_UpdateNeighborFaceDirection(pzFace, pmOrient, &vNext) != 0)
                    AX_RAISE("st_UpdateNeighborFaceDirection");
            }
            vFrontier.swap(vNext);
            // Faces remain that no inner edge connects to those done so far. The one with the
            // lowest id starts a new walk with 1, so orientations in separate parts are not
            // related to each other.
            if (vFrontier.empty() && !vUnvisited.empty()) {
                (*pmOrient)[vUnvisited.front()] = 1;
                vFrontier.push_back(vUnvisited.front());
            }
        }
        return 0;
    });
}

// 0 stands for a face that is not being merged, or that has not been oriented yet.
int st_OrientationOf(AX_ELEMENT* pzUvc, const OrientationMap& mOrient)
{
    const auto it = mOrient.find(st_FaceOfUvc(pzUvc));
    return it == mOrient.end() ? 0 : it->second;
}

// The vertex at which the uv-curve starts (bEnd false) or ends in its loop.
AX_ELEMENT* st_LoopVertex(AX_ELEMENT* pzUvc, bool bEnd)
{
    int iDir = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    double adS[3], adE[3];
    // The two vertices follow the loop of the uv-curve's own face. Callers have to swap start and
    // end for a face with orientation -1.
    if (ax_GetUvcInfoInLoop(pzUvc, &iDir, &pzEdge, &pzFirst, &pzLast, adS, adE) != 0)
        AX_RAISE("ax_GetUvcInfoInLoop");
    return bEnd ? pzLast : pzFirst;
}

// Steps along the loop in the common orientation of the merged region: iWanted 1 goes forward, -1
// backward. In a face with orientation -1 going forward means taking the previous uv-curve of its
// loop. Degenerate uv-curves are skipped, and a failed step gives null, which ends the walk in
// st_GetNextUvc.
AX_ELEMENT* st_GetNextUvcInLoop(AX_ELEMENT* pzUvc, int iWanted, const OrientationMap& mOrient)
{
    AX_ELEMENT* pzNext = nullptr;
    const int iRc = st_OrientationOf(pzUvc, mOrient) == iWanted ? ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext)
                                                                : ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzNext);
    return iRc == 0 ? pzNext : nullptr;
}

// Crosses the edge to the next use by a merged face, passing over uses by other faces. Null when
// the ring leads back to the start or breaks off, as it does for an edge on the border of the
// region.
AX_ELEMENT* st_GetNextUvcAroundEdge(AX_ELEMENT* pzUvc, const OrientationMap& mOrient)
{
    AX_ELEMENT* pz = pzUvc;
    for (;;) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInEdge(pz, &pzNext) != 0 || pzNext == nullptr || pzNext == pzUvc)
            return nullptr;
        pz = pzNext;
        if (mOrient.count(st_FaceOfUvc(pz)) != 0)
            return pz;
    }
}

// mIndex numbers the surviving uv-curves in the order they were found, and sRemaining holds the
// numbers not yet put into a loop. Being ordered, its first entry is the earliest one left, which
// is where a new loop starts.
struct Placement {
    std::map<AX_ELEMENT*, size_t> mIndex;
    std::set<size_t> sRemaining;
};

// A uv-curve can follow if it survives, is not yet placed and starts at the given vertex in the
// common orientation.
bool st_IsNextUvcCandidate(AX_ELEMENT* pzUvc, const OrientationMap& mOrient, const Placement& zPlace,
                           AX_ELEMENT* pzVertex)
{
    const auto it = zPlace.mIndex.find(pzUvc);
    if (it == zPlace.mIndex.end() || zPlace.sRemaining.count(it->second) == 0)
        return false;
    // For orientation 1 this compares the start vertex, for -1 the end vertex in its own loop,
    // which is where it starts when read backwards.
    return st_LoopVertex(pzUvc, st_OrientationOf(pzUvc, mOrient) != 1) == pzVertex;
}

// Finds the uv-curve that continues the loop of the merged face after pzUvc, by turning round the
// vertex where it ends: step to the next uv-curve of the face, and if that one does not survive,
// cross its edge into the adjoining merged face and step again. Null means that the loop is
// finished.
AX_ELEMENT* st_GetNextUvc(AX_ELEMENT* pzUvc, const OrientationMap& mOrient, const Placement& zPlace)
{
    AX_ELEMENT* const pzVertex = st_LoopVertex(pzUvc, st_OrientationOf(pzUvc, mOrient) == 1);
    // A walk round one vertex passes each uv-curve of the body at most once
    // per side; the cap only stops a walk on a broken ring.
    const size_t nCap = 4 * zPlace.mIndex.size() + 16;
    AX_ELEMENT* x = pzUvc;
    for (size_t i = 0; i < nCap; ++i) {
        x = st_GetNextUvcInLoop(x, 1, mOrient);
        if (x == nullptr)
            break;
        // The first hit is the tightest turn, so where several boundary pieces meet at the vertex
        // the loop keeps to the faces it is already going round.
        if (st_IsNextUvcCandidate(x, mOrient, zPlace, pzVertex))
            return x;
        x = st_GetNextUvcAroundEdge(x, mOrient);
        if (x == nullptr)
            break;
        if (st_IsNextUvcCandidate(x, mOrient, zPlace, pzVertex))
            return x;
        if (x == pzUvc)
            break;
    }
    AX_ELEMENT* pzFound = nullptr;
    // The first walk can break off at the border of the region before it has seen all faces at the
    // vertex, so the turn is repeated from the start in the opposite sense, crossing the edge
    // first and stepping backwards after.
    x = pzUvc;
    for (size_t i = 0; i < nCap; ++i) {
        x = st_GetNextUvcAroundEdge(x, mOrient);
        if (x == nullptr)
            break;
        // Here the last hit is kept, not the first: turning the other way, it is the one the
        // forward walk would have reached earliest.
        if (st_IsNextUvcCandidate(x, mOrient, zPlace, pzVertex))
            pzFound = x;
        x = st_GetNextUvcInLoop(x, -1, mOrient);
        if (x == nullptr)
            break;
        if (st_IsNextUvcCandidate(x, mOrient, zPlace, pzVertex))
            pzFound = x;
        if (x == pzUvc)
            break;
    }
    return pzFound;
}

// Adds an empty loop to the new face. Its id is one above the largest in use, read afresh for each
// loop so that no two of them share one.
AX_ELEMENT* st_OpenLoop(AX_ELEMENT* pzFaceNew)
{
    int iId = 0;
    if (ax_mxlpid2(&iId) != 0)
        AX_RAISE("ax_mxlpid2");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_addlop2(pzFaceNew, iId + 1, &pzLoop) != 0 || pzLoop == nullptr)
        AX_RAISE("ax_addlop2");
    if (ax_SetLoopType(pzLoop, LOOP_UNKNOWN) != 0)
        AX_RAISE("ax_SetLoopType");
    return pzLoop;
}

// Traces the loops of the merged face from the uv-curves that survive. It is used for groups and
// for surfaces with a seam edge, where the edge must appear twice in the result, once for each
// side. The order is fixed: survivors first, then a start, the orientations, and the walk that
// depends on all three.
int st_CreateEdgeLoopsFromFaces(const std::vector<AX_ELEMENT*>& vFace, const SeamSet& sSeam, AX_ELEMENT* pzFaceNew)
{
    return KXU_GUARD_RC("st_CreateEdgeLoopsFromFaces", 99, [&] {
        const int iNumFace = static_cast<int>(vFace.size());
        AX_CHECK(iNumFace > 0);
        AX_CHECK(pzFaceNew);
        OrientationMap mOrient;
        for (AX_ELEMENT* pzFace : vFace)
            mOrient[pzFace] = 0;

        std::vector<AX_ELEMENT*> vSurvive;
        for (AX_ELEMENT* pzFace : vFace)
            for (AX_ELEMENT* pzEdge : st_EdgesOfFace(pzFace)) {
                std::vector<AX_ELEMENT*> v;
                if (st_IsEdgeSurvive(pzEdge, mOrient, sSeam, &v))
                    vSurvive.insert(vSurvive.end(), v.begin(), v.end());
            }
        Placement zPlace;
        std::vector<AX_ELEMENT*> vList;
        // An edge inside the region is reached from each of its faces and brings all its merged
        // uses each time. emplace refuses the repeats, so every uv-curve has one number and is
        // placed once.
        for (AX_ELEMENT* pzUvc : vSurvive)
            if (zPlace.mIndex.emplace(pzUvc, vList.size()).second) {
                zPlace.sRemaining.insert(vList.size());
                vList.push_back(pzUvc);
            }

        // The walk starts on an outer loop, at the first survivor in the first face that has one
        // there. Without such a uv-curve nothing can be traced and the merge of the group fails.
        AX_ELEMENT* pzCurrent = nullptr;
        for (AX_ELEMENT* pzFace : vFace) {
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzFirst = nullptr;
            if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr ||
                ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
                AX_RAISE("ax_GetLoopFirstUvc");
            AX_ELEMENT* pz = pzFirst;
            while (pz != nullptr) {
                if (zPlace.mIndex.count(pz) != 0) {
                    pzCurrent = pz;
                    break;
                }
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetUvcNextInLoop(pz, &pzNext) != 0)
                    AX_RAISE("ax_GetUvcNextInLoop");
                // The loop is a ring, so arriving at its first uv-curve again is turned into null
                // to end the search.
                pz = pzNext == pzFirst ? nullptr : pzNext;
            }
            if (pzCurrent != nullptr)
                break;
        }
        if (pzCurrent == nullptr)
            AX_RAISE("not found first uvc");
        // The face of the first uv-curve gets orientation 1, so the new face follows the sense of
        // that old face.
        if (st_AlignLoopDirection(st_FaceOfUvc(pzCurrent), &mOrient) != 0)
            AX_RAISE("st_AlignLoopDirection");

        AX_ELEMENT* pzLoop = st_OpenLoop(pzFaceNew);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFaceNew, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        while (!zPlace.sRemaining.empty()) {
            AX_ELEMENT* pzEdge = nullptr;
            int iDir = 0;
            if (ax_GetUvcEdge(pzCurrent, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            if (ax_GetUvcDirectionFlag(pzCurrent, &iDir) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            // Read backwards, the uv-curve runs along its edge in the opposite sense, so 1 becomes
            // -1 and -1 becomes 1.
            if (st_OrientationOf(pzCurrent, mOrient) == -1)
                iDir = iDir == 1 ? -1 : 1;
            AX_ELEMENT* pzNew = nullptr;
            // Only the edge and the sense are given here. The course on the surface is computed by
            // ax_CreateUVCurveOnFace once all loops of the face are in place.
            if (ax_adduv2(pzTSur, pzEdge, nullptr, iDir, -1, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 ||
                pzNew == nullptr)
                AX_RAISE("ax_adduv2");
            if (ax_atlpuv2(pzLoop, pzNew) != 0)
                AX_RAISE("ax_atlpuv2");
            // Taken out before the successor is sought, or a closed edge could be found as its own
            // successor.
            zPlace.sRemaining.erase(zPlace.mIndex[pzCurrent]);
            // Without this exit the last uv-curve would find no successor and an empty loop would
            // be opened for it.
            if (zPlace.sRemaining.empty())
                break;
            AX_ELEMENT* pzNext = st_GetNextUvc(pzCurrent, mOrient, zPlace);
            // The current loop has come round. What is left belongs to other loops, such as holes,
            // and the earliest of it starts the next one.
            if (pzNext == nullptr) {
                pzLoop = st_OpenLoop(pzFaceNew);
                pzNext = vList[*zPlace.sRemaining.begin()];
            }
            pzCurrent = pzNext;
        }
        return 0;
    });
}

// ---------------------------------------------------------------------------
// Continuity and orientation of a merged face
// ---------------------------------------------------------------------------

int st_KeepMaxOfOriginalNbfContinuity(const double adTol[3], const std::vector<AX_ELEMENT*>& vFace,
                                      NF_SURFACE* pzSurface, int* pbChanged, NF_SURFACE** ppzNew)
{
    static const char* const acName = "st_KeepMaxOfOriginalNbfContinuity";
    *pbChanged = 0;
    *ppzNew = nullptr;
    // The highest continuity found in either direction of any old surface. A negative value from
    // gm_GetNbfContinuity is counted as 3: surfaces with {1, 2} and {-1, 1} give m 3.
    int m = -1;
    for (AX_ELEMENT* pzFace : vFace) {
        NF_SURFACE* pzOld = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
        int ai[2] = {0, 0};
        if (gm_GetNbfContinuity(adTol, pzOld, ai) != 0)
            return ax_Fail(acName, 12, "gm_GetNbfContinuity");
        for (int c : ai)
            m = std::max(m, c < 0 ? 3 : c);
    }
    int aiNew[2] = {0, 0};
    if (gm_GetNbfContinuity(adTol, pzSurface, aiNew) != 0)
        return ax_Fail(acName, 21, "gm_GetNbfContinuity");
    for (int c : aiNew) {
        const int iC = c < 0 ? 3 : c;
        // A direction is acted on only if it is below 2 and also below the best of the old
        // surfaces. A new value of 1 against m 2 leads to a rebuild; 2 against 3, or 1 against 1,
        // does not.
        if (!(iC < 2 && iC < m))
            continue;
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 22, "ac_GetNbfType");
        // For the remaining types the surface is first computed anew from its analytic form. If
        // that fails it is only a warning and the approximation below is tried.
        if (iType != -1 && iType != 0 && iType != 6 && iType != 7 && iType != 9) {
            NF_SURFACE* pzNew = nullptr;
            if (gm_RecalcNurbsSurfFromAnalytic(adTol, pzSurface, &pzNew) == 0 && pzNew != nullptr) {
                *ppzNew = pzNew;
                *pbChanged = 1;
                return 0;
            }
            nfFreNbf(&pzNew);
            ax_Warn(acName, 0, "gm_RecalcNurbsSurfFromAnalytic");
        }
        int nU = 0, nV = 0;
        double* apd[4] = {nullptr, nullptr, nullptr, nullptr};
        const int iRc = ax_CheckSurfaceCrease2(adTol, pzSurface, 1, 0, &nU, &apd[0], &apd[1], &nV, &apd[2], &apd[3],
                                               nullptr);
        for (double*& pd : apd) {
            void* pv = pd;
            ax_free(&pv);
        }
        if (iRc != 0)
            return ax_Fail(acName, 23, "ax_CheckSurfaceCrease2");
        // A surface with creases is not smoothed. The caller takes -1 as a warning and goes on
        // with the surface it has.
        if (nU > 0 || nV > 0)
            return -1;
        NF_SURFACE* pzNew = nullptr;
        if (mkApNb38(adTol, pzSurface, &pzNew) != 0 || pzNew == nullptr) {
            nfFreNbf(&pzNew);
            return ax_Fail(acName, 22, "mkApNb38");
        }
        *ppzNew = pzNew;
        *pbChanged = 1;
        // One new surface replaces the old for both directions, so the second direction is not
        // looked at any more. The caller owns it.
        return 0;
    }
    return 0;
}

// Decides which loop is the outer one, gives the loops the matching sense and puts the outer loop
// first. It works from measures of the finished uv-curves, so it has to run after
// ax_CreateUVCurveOnFace.
int st_ArrangeLoopTypeAndOrder(const double adTol[3], AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_ArrangeLoopTypeAndOrder", 99, [&] {
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        if (ax_cluvfc(pzFace) != 0)
            AX_RAISE("ax_cluvfc");
        const std::vector<AX_ELEMENT*> vLoop = st_List(pzFace, AX_LIST_FACE_LOOP, "ax_GetFaceAllLoop");
        bool bAllKnown = true;
        for (AX_ELEMENT* pzLoop : vLoop) {
            int iType = LOOP_UNKNOWN;
            if (ax_GetLoopType(pzLoop, &iType) != 0)
                AX_RAISE("ax_GetLoopType");
            bAllKnown = bAllKnown && iType != LOOP_UNKNOWN;
        }
        // One loop of unknown type is enough to have all of them classified again.
        if (bAllKnown || vLoop.empty())
            return 0;
        std::vector<double> vMeasure(vLoop.size(), 0.0);
        size_t iOuter = 0;
        for (size_t i = 0; i < vLoop.size(); ++i) {
            if (ax_cllpar(2, vLoop[i], &vMeasure[i]) != 0)
                AX_RAISE("ax_cllpar");
            // The loop of largest absolute measure is the outer one; of equal ones the first is
            // kept. With measures 0.1 and -0.8 the second is outer.
            if (std::fabs(vMeasure[i]) > std::fabs(vMeasure[iOuter]))
                iOuter = i;
        }
        for (size_t i = 0; i < vLoop.size(); ++i) {
            const bool bOuter = i == iOuter;
            if (ax_SetLoopType(vLoop[i], bOuter ? LOOP_OUTER : LOOP_INNER) != 0)
                AX_RAISE("ax_SetLoopType");
            // An outer loop should measure positive and an inner one negative. In the example of
            // -0.8 and 0.1 both are reversed; a measure within adTol[1] of zero has no clear sign
            // and the loop is left as it runs.
            const bool bReverse = bOuter ? vMeasure[i] < -adTol[1] : vMeasure[i] > adTol[1];
            if (bReverse && ax_ReverseLoop(vLoop[i]) != 0)
                AX_RAISE("ax_ReverseLoop");
        }
        // st_AdjustTFaceDirection starts from the first loop of the face, and this makes that the
        // outer one.
        if (ax_SetFirstElement(pzFace, AX_LIST_FACE_LOOP, vLoop[iOuter]) != 0)
            AX_RAISE("ax_SetFirstElement");
        return 0;
    });
}

// Looks for the use of the same edge by one of the old faces, and gives it with the position of
// that face in vFace. Finding none is not an error: the result is then null and -1. The old faces
// must still exist.
int st_FindAnotherUvcAroundEdge(AX_ELEMENT* pzUvc, const std::vector<AX_ELEMENT*>& vFace, AX_ELEMENT** ppzOther,
                                int* piIndex)
{
    static const char* const acName = "st_FindAnotherUvcAroundEdge";
    if (ppzOther == nullptr || piIndex == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzOther = nullptr;
    *piIndex = -1;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetEdgeAllUvc(pzEdge, &n, &apz);
    const std::vector<AX_ELEMENT*> vUvc = st_Take(n, apz);
    if (iRc != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
    for (AX_ELEMENT* pz : vUvc) {
        if (pz == pzUvc)
            continue;
        AX_ELEMENT* pzFace = st_FaceOfUvc(pz);
        if (pzFace == nullptr)
            return ax_Fail(acName, 13, "ax_GetUvcFace");
        const auto it = std::find(vFace.begin(), vFace.end(), pzFace);
        if (it != vFace.end()) {
            *ppzOther = pz;
            *piIndex = static_cast<int>(it - vFace.begin());
            return 0;
        }
    }
    return 0;
}

// The unit surface normal at the start vertex of the uv-curve, taken from the surface of its face
// and without regard to the direction of the face in a shell.
int st_GetUvcStartVtxNormalVector(AX_ELEMENT* pzUvc, double adNormal[3])
{
    return KXU_GUARD_RC("st_GetUvcStartVtxNormalVector", 99, [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adUv[2] = {0.0, 0.0};
        if (ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adUv, nullptr) != 0)
            AX_RAISE("ax_GetUvcVtxPrm");
        AX_ELEMENT* pzFace = st_FaceOfUvc(pzUvc);
        NF_SURFACE* pzSurface = nullptr;
        if (pzFace == nullptr || ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adN[3] = {0.0, 0.0, 0.0};
        if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adN) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        // Where the normal is too short to be given unit length, as at a pole, the zero vector is
        // returned as success.
        if (hxVecUnt(adTol[1], adN, adNormal) != 0)
            adNormal[0] = adNormal[1] = adNormal[2] = 0.0;
        return 0;
    });
}

// The surfaces count as having the same sense when their normals make an angle below 90 degrees. A
// zero normal on either side gives a product of 0 and so counts as opposed.
int st_IsSameDirOfTFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzOther, int* pbSame)
{
    static const char* const acName = "st_IsSameDirOfTFace";
    if (pbSame == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adA[3] = {0.0, 0.0, 0.0}, adB[3] = {0.0, 0.0, 0.0};
    if (st_GetUvcStartVtxNormalVector(pzUvc, adA) != 0)
        return ax_Fail(acName, 11, "st_GetUvcStartVtxNormalVector");
    if (st_GetUvcStartVtxNormalVector(pzOther, adB) != 0)
        return ax_Fail(acName, 12, "st_GetUvcStartVtxNormalVector");
    *pbSame = adA[0] * adB[0] + adA[1] * adB[1] + adA[2] * adB[2] > 0.0 ? 1 : 0;
    return 0;
}

// Carries the direction of an old face in each shell over to the new face, matching the uses of
// the two faces by shell. If the surface normals are opposed the direction is turned round: an old
// 1 with bSame 0 becomes -1, so the shell sees the same side as before.
int st_SetTFaceDirectionFromOriginalFace(AX_ELEMENT* pzFaceNew, AX_ELEMENT* pzFaceOld, int bSame)
{
    static const char* const acName = "st_SetTFaceDirectionFromOriginalFace";
    int nNew = 0, nOld = 0;
    AX_ELEMENT** apzNew = nullptr;
    AX_ELEMENT** apzOld = nullptr;
    const int iNew = ax_GetAllElement(pzFaceNew, AX_LIST_FACE_TFACE, &nNew, &apzNew);
    const std::vector<AX_ELEMENT*> vNew = st_Take(nNew, apzNew);
    if (iNew != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    const int iOld = ax_GetAllElement(pzFaceOld, AX_LIST_FACE_TFACE, &nOld, &apzOld);
    const std::vector<AX_ELEMENT*> vOld = st_Take(nOld, apzOld);
    if (iOld != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    for (AX_ELEMENT* pzUse : vNew) {
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzUse, &pzShell) != 0)
            return ax_Fail(acName, 21, "ax_GetTFaceShell");
        for (AX_ELEMENT* pzOldUse : vOld) {
            AX_ELEMENT* pzOldShell = nullptr;
            if (ax_GetTFaceShell(pzOldUse, &pzOldShell) != 0)
                return ax_Fail(acName, 22, "ax_GetTFaceShell");
            if (pzOldShell != pzShell)
                continue;
            int iDir = 0;
            if (ax_GetTFaceDirection(pzOldUse, &iDir) != 0)
                return ax_Fail(acName, 23, "ax_GetTFaceDirection");
            // An old use without a direction tells nothing; another use in the same shell may
            // still do so.
            if (iDir == 0)
                continue;
            if (ax_SetTFaceDirection(pzUse, bSame == 1 ? iDir : (iDir == 1 ? -1 : 1)) != 0)
                return ax_Fail(acName, 24, "ax_SetTFaceDirection");
            break;
        }
    }
    return 0;
}

// The new face was put into its shells with direction 0; this settles the direction by comparing
// it with an old face across a boundary edge they share. It needs the uv-curves of the new face
// and the old faces both present.
int st_AdjustTFaceDirection(AX_ELEMENT* pzFaceNew, const std::vector<AX_ELEMENT*>& vFace)
{
    static const char* const acName = "st_AdjustTFaceDirection";
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFaceNew, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &n, &apz);
    const std::vector<AX_ELEMENT*> vUvc = st_Take(n, apz);
    if (iRc != 0)
        return ax_Fail(acName, 12, "ax_GetLoopAllUVc");
    for (AX_ELEMENT* pzUvc : vUvc) {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 21, "ax_CheckUvcDegen");
        if (bDegen != 0)
            continue;
        AX_ELEMENT* pzOther = nullptr;
        int iIndex = -1;
        if (st_FindAnotherUvcAroundEdge(pzUvc, vFace, &pzOther, &iIndex) != 0)
            return ax_Fail(acName, 22, "st_FindAnotherUvcAroundEdge");
        if (pzOther == nullptr)
            continue;
        int bSame = 0;
        if (st_IsSameDirOfTFace(pzUvc, pzOther, &bSame) != 0)
            return ax_Fail(acName, 23, "st_IsSameDirOfTFace");
        if (st_SetTFaceDirectionFromOriginalFace(pzFaceNew, vFace[static_cast<size_t>(iIndex)], bSame) != 0)
            return ax_Fail(acName, 24, "st_SetTFaceDirectionFromOriginalFace");
        // The first edge with an old face on it decides for the whole face, and later ones are not
        // compared.
        return 0;
    }
    return 0;
}

struct G1Edge {
    AX_ELEMENT* pzEdge;
    AX_ELEMENT* pzNeighbour;
};

// The G1 edges on the border of the merged region with the neighbour
// across each. Taken before the new face uses the edges: an edge's
// continuity is known only while two faces use it.
int st_GetAllG1EdgeInMergeFace(const double adTol[3], double dAngle, const std::vector<AX_ELEMENT*>& vFace,
                               std::vector<G1Edge>* pvG1)
{
    static const char* const acName = "st_GetAllG1EdgeInMergeFace";
    if (pvG1 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    pvG1->clear();
    double dCoinc = 0.0;
    if (ax_GetTolByIndex(TOL_BASE, &dCoinc) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFaces");
    for (AX_ELEMENT* pzEdge : vEdge) {
        int iCont = 0;
        if (ax_CheckEdgeOfGXContinuousFaces(adTol, dAngle, dCoinc, 0.0, pzEdge, 1, &iCont) != 0)
            return ax_Fail(acName, 21, "ax_CheckEdgeOfGXContinuousFaces");
        // Edges without tangent continuity have nothing to lose in the merge and are not recorded.
        if (iCont < 1)
            continue;
        int nF = 0;
        AX_ELEMENT** apzF = nullptr;
        const int iRcF = ax_GetEdgeAllFace(pzEdge, &nF, &apzF);
        const std::vector<AX_ELEMENT*> vEdgeFace = st_Take(nF, apzF);
        if (iRcF != 0)
            return ax_Fail(acName, 22, "ax_GetEdgeAllFace");
        // Both faces of an edge inside the region are found in vFace, so such an edge adds no
        // entry; it is only the border that the merge must keep smooth.
        for (AX_ELEMENT* pz : vEdgeFace)
            if (std::find(vFace.begin(), vFace.end(), pz) == vFace.end()) {
                pvG1->push_back({pzEdge, pz});
                break;
            }
    }
    return 0;
}

// Tests the new face against the neighbours recorded beforehand. The first edge that has lost its
// continuity settles the answer as 0; with an empty list the answer is 1.
int st_CheckG1ContinuityBetweenMergeFaceAndNeighbourFaces(AX_ELEMENT* pzFaceNew, const std::vector<G1Edge>& vG1,
                                                          int* pbG1)
{
    static const char* const acName = "st_CheckG1ContinuityBetweenMergeFaceAndNeighbourFaces";
    *pbG1 = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    double dAngle = 0.0;
    if (ax_GetTolByIndex(TOL_ANGLE, &dAngle) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    for (const G1Edge& z : vG1) {
        int bKeep = 0;
        if (ax_CheckG1ContinuityBetweenMergeFaceAndNeighbourFace(adTol, dAngle, z.pzEdge, pzFaceNew, z.pzNeighbour,
                                                                 &bKeep) != 0)
            return ax_Fail(acName, 12, "ax_CheckG1ContinuityBetweenMergeFaceAndNeighbourFace");
        if (bKeep == 0)
            return 0;
    }
    *pbG1 = 1;
    return 0;
}

// ---------------------------------------------------------------------------
// The merge
// ---------------------------------------------------------------------------

int st_CreateNewSurface(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "st_CreateNewSurface";
    if (ppzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    // The one surface of the attribute passes through here once for each group, and every group
    // gets a trimmed surface of its own from it.
    if (ax_NormalizeSurface(pzSurface) != 0)
        return ax_Fail(acName, 14, "ax_NormalizeSurface");
    // The first old face of the group supplies the trimmed surface that serves as the pattern,
    // pzSurface the geometry.
    if (ax_CopyTSurAndSurfaceSkeleton(pzTSur, pzSurface, ppzTSur) != 0 || *ppzTSur == nullptr)
        return ax_Fail(acName, 15, "ax_CopyTSurAndSurfaceSkeleton");
    return 0;
}

// Makes a face without loops after the pattern of an old one and enters it into every shell in
// which the old one is used. On a failure after the copy the new face is already in *ppzFaceNew,
// so the caller's holder deletes it.
int st_CreateEmptyFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFaceNew)
{
    static const char* const acName = "st_CreateEmptyFace";
    if (ppzFaceNew == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &n, &apz);
    const std::vector<AX_ELEMENT*> vUse = st_Take(n, apz);
    if (iRc != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    if (ax_CopyFaceSkeleton(pzFace, pzTSur, ppzFaceNew) != 0 || *ppzFaceNew == nullptr)
        return ax_Fail(acName, 16, "ax_CopyFaceSkeleton");
    for (AX_ELEMENT* pzUse : vUse) {
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzUse, &pzShell) != 0 || pzShell == nullptr)
            return ax_Fail(acName, 21, "ax_GetTFaceShell");
        // The direction 0 is provisional: it can be found only when the new face has its
        // uv-curves, in st_AdjustTFaceDirection.
        if (ax_addtfc(*ppzFaceNew, pzShell, 0, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_addtfc");
    }
    return 0;
}

// The boundary edge loops of the faces as they are, each a loop of the new
// face on its trimmed surface.
int st_AddBoundaryLoops(const std::vector<AX_ELEMENT*>& vFace, AX_ELEMENT* pzTSur, AX_ELEMENT* pzFaceNew)
{
    st_EdgeLoops z;
    // A copy, since the call wants an array it may write to and vFace is constant.
    std::vector<AX_ELEMENT*> vIn = vFace;
    if (ax_CreateEdgeLoopsFromFaces(static_cast<int>(vIn.size()), vIn.data(), &z.nLoop, &z.anSize, &z.aapzEdge) != 0)
        return ax_Fail(NAME_GROUP, 12, "ax_CreateEdgeLoopsFromFaces");
    for (int i = 0; i < z.nLoop; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop2(z.anSize[i], z.aapzEdge[i], pzTSur, &pzLoop, &bOpen) != 0 || pzLoop == nullptr)
            return ax_Fail(NAME_GROUP, 21, "ax_CreateTemporaryLoop2");
        int iId = 0;
        // From its creation until the push onto the face below, the loop belongs to no holder.
        // Each way out in between therefore deletes it by hand, while after the push it goes with
        // the face.
        if (ax_mxlpid2(&iId) != 0 || ax_setidx(pzLoop, iId + 1) != 0) {
            ax_dellop(1, pzLoop);
            return ax_Fail(NAME_GROUP, 21, "ax_setidx");
        }
        // A boundary that does not close cannot bound a face, so the group is given up rather than
        // left with a gap.
        if (bOpen != 0) {
            ax_dellop(1, pzLoop);
            return ax_Fail(NAME_GROUP, 22, "corrupt faces");
        }
        if (ax_SetLoopType(pzLoop, LOOP_UNKNOWN) != 0) {
            ax_dellop(1, pzLoop);
            return ax_Fail(NAME_GROUP, 23, "ax_SetLoopType");
        }
        if (ax_PushBack(pzLoop, pzFaceNew, AX_LIST_FACE_LOOP) != 0) {
            ax_dellop(1, pzLoop);
            return ax_Fail(NAME_GROUP, 24, "ax_PushBack");
        }
    }
    return 0;
}

// Builds the face that replaces one group of old faces, on the trimmed surface given. Returns 0, a
// code, or -1 when the merge would lose tangent continuity to a neighbour; the driver takes every
// non-zero value as a failure. *ppzFaceNew is set only on success, and the old faces are left in
// place.
int st_MergeMergeableFaces(const double adTol[3], const std::vector<AX_ELEMENT*>& vFace, AX_ELEMENT* pzTSur,
                           AX_ELEMENT** ppzFaceNew, int bKeepG1, int bGroup)
{
    const char* const acName = NAME_GROUP;
    *ppzFaceNew = nullptr;
    NF_SURFACE* pzNewSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzNewSurface) != 0 || pzNewSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    st_NewFace zFace;
    if (st_CreateEmptyFace(vFace.front(), pzTSur, zFace.Out()) != 0 || zFace.Get() == nullptr)
        return ax_Fail(acName, 15, "st_CreateEmptyFace");
    // Attributes are gathered from all old faces, not only from the one that served as pattern.
    for (AX_ELEMENT* pzFace : vFace)
        if (ax_CopyNonAssemblyAttribute(pzFace, zFace.Get()) != 0)
            return ax_Fail(acName, 16, "ax_CopyNonAssemblyAttribute");
    const bool bKeepG1Asked = bKeepG1 == KEEP_G1_ASKED || bKeepG1 == KEEP_G1_ASKED_TOO;
    std::vector<G1Edge> vG1;
    if (bKeepG1Asked) {
        double dAngle = 0.0;
        if (ax_GetTolByIndex(TOL_ANGLE, &dAngle) != 0)
            return ax_Fail(acName, 43, "ax_GetTolByIndex");
        if (st_GetAllG1EdgeInMergeFace(adTol, dAngle, vFace, &vG1) != 0)
            return ax_Fail(acName, 43, "st_GetAllG1EdgeInMergeFace");
    }
    SeamSet sSeam;
    if (st_CollectSeamEdgesInFaces(adTol, vFace, pzNewSurface, &sSeam) != 0)
        return ax_Fail(acName, 17, "st_CollectSeamEdgesInFaces");
    // Moving the seam is tried only when no edge lies on it. It may replace the geometry and fill
    // the seam set, which then decides between the two ways of making loops below.
    if (sSeam.empty() && st_MoveSeamOntoInnerEdge(adTol, vFace, pzTSur, &pzNewSurface, &sSeam) != 0)
        return ax_Fail(acName, 17, "st_MoveSeamOntoInnerEdge");
    // The plain boundary holds each edge once, which is not enough for a seam edge; there, and for
    // groups, the loops are traced from the uv-curves instead.
    if (bGroup != 0 || !sSeam.empty()) {
        if (st_CreateEdgeLoopsFromFaces(vFace, sSeam, zFace.Get()) != 0)
            return ax_Fail(acName, 12, "st_CreateEdgeLoopsFromFaces");
    } else if (const int iRc = st_AddBoundaryLoops(vFace, pzTSur, zFace.Get())) {
        return iRc;
    }

    // The geometry is fetched again by way of the new face, as the seam step may have replaced it.
    AX_ELEMENT* pzNewTSur = nullptr;
    if (ax_GetFaceTSur(zFace.Get(), &pzNewTSur) != 0 || pzNewTSur == nullptr)
        return ax_Fail(acName, 51, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurfElem = nullptr;
    if (ax_GetTSurSurface(pzNewTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
        return ax_Fail(acName, 52, "ax_GetTSurSurface");
    NF_SURFACE* pzGeometry = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurfElem, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(acName, 53, "ax_GetSurfGeometryPtr");
    {
        int bChanged = 0;
        NF_SURFACE* pzNew = nullptr;
        const int iRc = st_KeepMaxOfOriginalNbfContinuity(adTol, vFace, pzGeometry, &bChanged, &pzNew);
        st_Surface zNew(pzNew);
        // Raising the continuity is an improvement and not a condition: a failure, or -1 for
        // creases, gives a warning and the surface stays as it is. Only a failed replacement ends
        // the merge.
        if (iRc != 0)
            ax_Warn(acName, iRc, "st_KeepMaxOfOriginalNbfContinuity");
        else if (bChanged != 0 && zNew != nullptr && ax_ReplaceSurfaceGeometry(pzSurfElem, zNew.get()) != 0)
            return ax_Fail(acName, 54, "ax_ReplaceSurfaceGeometry");
    }
    // The surface is final from here on. Uv-curves made earlier would refer to a geometry that the
    // steps above may have changed.
    if (ax_CreateUVCurveOnFace(adTol, adTol[2], zFace.Get()) != 0)
        return ax_Fail(acName, 32, "ax_CreateUVCurveOnFace");
    if (st_ArrangeLoopTypeAndOrder(adTol, zFace.Get()) != 0)
        return ax_Fail(acName, 35, "st_ArrangeLoopTypeAndOrder");
    if (ax_AdjustLoopDirection(zFace.Get(), 2, nullptr) != 0)
        return ax_Fail(acName, 33, "ax_AdjustLoopDirection");
    if (st_AdjustTFaceDirection(zFace.Get(), vFace) != 0)
        return ax_Fail(acName, 34, "st_AdjustTFaceDirection");

    if (bKeepG1Asked) {
        double dTol = 0.0;
        if (ax_GetTolByIndex(TOL_MERGE, &dTol) != 0)
            return ax_Fail(acName, 41, "ax_GetTolByIndex");
        bool bCheck = true;
        // If one of the old faces is a sliver the continuity is not tested and the merge is
        // accepted. A failing sliver test has the same effect, with a warning.
        for (AX_ELEMENT* pzFace : vFace) {
            int bSliver = 0;
            if (ax_IsSliverFace(dTol, pzFace, &bSliver) != 0) {
                ax_Warn(acName, 42, "ax_IsSliverFace");
                bCheck = false;
                break;
            }
            if (bSliver != 0) {
                bCheck = false;
                break;
            }
        }
        if (bCheck) {
            int bG1 = 0;
            if (st_CheckG1ContinuityBetweenMergeFaceAndNeighbourFaces(zFace.Get(), vG1, &bG1) != 0)
                return ax_Fail(acName, 43, "st_CheckG1ContinuityBetweenMergeFaceAndNeighbourFaces");
            // The face is still with its holder and is deleted on this way out.
            if (bG1 == 0)
                return -1;
        }
    }
    *ppzFaceNew = zFace.Release();
    return 0;
}

// Splits the faces into connected groups, each to become one face. If A and B share an edge and C
// touches neither, the result is {A, B} and {C}. The first face given starts the first group;
// later groups start at the lowest id left. Raises on failure.
std::vector<std::vector<AX_ELEMENT*>> st_ClassifyFacesIntoGroups(const std::vector<AX_ELEMENT*>& vFace)
{
    std::vector<std::vector<AX_ELEMENT*>> vGroup;
    if (vFace.empty())
        return vGroup;
    std::vector<AX_ELEMENT*> vUnvisited = vFace;
    std::sort(vUnvisited.begin(), vUnvisited.end(), st_ById);
    vUnvisited.erase(std::unique(vUnvisited.begin(), vUnvisited.end()), vUnvisited.end());
    // True also for a face that was never in the list, so the search cannot leave the faces of the
    // attribute.
    auto visited = [&](AX_ELEMENT* pz) {
        return std::find(vUnvisited.begin(), vUnvisited.end(), pz) == vUnvisited.end();
    };
    std::vector<AX_ELEMENT*> vFrontier{vFace.front()};
    std::vector<AX_ELEMENT*> vCurrent;
    while (!vFrontier.empty()) {
        for (AX_ELEMENT* pz : vFrontier)
            vUnvisited.erase(std::remove(vUnvisited.begin(), vUnvisited.end(), pz), vUnvisited.end());
        vCurrent.insert(vCurrent.end(), vFrontier.begin(), vFrontier.end());
        std::vector<AX_ELEMENT*> vNext;
        for (AX_ELEMENT* pzEdge : st_EdgesOfFaces(vFrontier)) {
            const std::vector<AX_ELEMENT*> vUvc = st_UvcsOfEdge(pzEdge);
            // Faces are connected only across an edge with exactly two uses. An edge with three or
            // more would survive the merge anyway and does not join its faces.
            if (vUvc.size() != 2)
                continue;
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                if (pzFace != nullptr && !visited(pzFace) &&
                    std::find(vNext.begin(), vNext.end(), pzFace) == vNext.end())
                    vNext.push_back(pzFace);
            }
        }
        vFrontier.swap(vNext);
        if (vFrontier.empty()) {
            // Nothing new was reached, so the group is complete.
            vGroup.push_back(vCurrent);
            vCurrent.clear();
            if (!vUnvisited.empty())
                vFrontier.push_back(vUnvisited.front());
        }
    }
    return vGroup;
}

// Deletes the old faces and the edges that only they used; the vertices of
// those edges are kept by id for the tangent joins.
int st_RemoveUnnecessaryEntities(const std::vector<AX_ELEMENT*>& vFace, std::vector<int32_t>* pviVertex)
{
    static const char* const acName = "st_RemoveUnnecessaryEntities";
    // The edges must be collected before the faces are deleted, since they are found through the
    // faces.
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFaces");
    // By now there is no way back to the old state, so a face or edge that cannot be deleted gives
    // a warning and the rest is still removed.
    for (AX_ELEMENT* pzFace : vFace)
        if (ax_delfac(0, pzFace) != 0)
            ax_Warn(acName, 12, "ax_delfac");
    for (AX_ELEMENT* pzEdge : vEdge) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0) {
            ax_Warn(acName, 21, "ax_GetEdgeNumUvc");
            continue;
        }
        // Still used by a new face or a neighbour: it is part of the boundary and stays.
        if (nUvc > 0)
            continue;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0) {
            ax_Warn(acName, 22, "ax_GetEdgeVertices");
        } else {
            for (AX_ELEMENT* pzVertex : {pzStart, pzEnd}) {
                // Read before the edge is deleted. Vertices shared by several removed edges are
                // noted once, and those without an id are passed over.
                const int32_t iId = st_IdOf(pzVertex);
                if (iId != 0 && std::find(pviVertex->begin(), pviVertex->end(), iId) == pviVertex->end())
                    pviVertex->push_back(iId);
            }
        }
        AX_ELEMENT* pz = pzEdge;
        if (ax_deledg(&pz) != 0)
            ax_Warn(acName, 23, "ax_deledg");
    }
    return 0;
}

// Joins the two edges at a vertex where the removal of an edge has left them running on smoothly.
// Nothing happens for id 0.
int st_ConnectTangentVertex(int32_t iVertexId, _AX_BODY* pzBody)
{
    static const char* const acName = "st_ConnectTangentVertex";
    if (iVertexId == 0)
        return 0;
    AX_ELEMENT* pzVertex = nullptr;
    // The vertex may have gone with its edge or in an earlier join, so not finding it is success;
    // the error left by the search is cleared to keep it from being reported later.
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_VERTEX), iVertexId, &pzVertex) != 0 || pzVertex == nullptr) {
        erClear();
        return 0;
    }
    int bConnected = 0;
    if (ax_cntncv2(pzVertex, 2, &bConnected) != 0)
        return ax_Fail(acName, 11, "ax_cntncv2");
    return 0;
}

void st_ShowMergeMessages(const std::vector<AX_ELEMENT*>& vFace)
{
    // Messages appear only at debug level 3 and above.
    if (ax_GetDebugLevel() <= 2)
        return;
    char ac[256];
    std::snprintf(ac, sizeof ac, "/%s/ merge [%ld] faces", NAME_DRIVER, static_cast<long>(vFace.size()));
    ax_ShowMessageString(1, 3, ac);
    for (AX_ELEMENT* pzFace : vFace) {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            continue;
        std::snprintf(ac, sizeof ac, "         ID=[%ld]", static_cast<long>(iId));
        ax_ShowMessageString(1, 3, ac);
    }
}

// Carries out the merge for one attribute. On success *ppzAttr is null, as the attribute has been
// deleted, and *pvResult holds the new faces: one without bGroup, at least one for each connected
// group with it unless a division leaves none.
int st_MergeMergeableFaces4(AX_ELEMENT** ppzAttr, std::vector<AX_ELEMENT*>* pvResult, int bKeepG1, int bGroup,
                            int bConnect)
{
    const char* const acName = NAME_DRIVER;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzAttr == nullptr || *ppzAttr == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        pvResult->clear();
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 3, "ax_GetTol");
        _AX_BODY* pzBody = nullptr;
        // The body is looked up now because the vertices are searched in it later, when the
        // attribute that leads to it is gone.
        if (ax_GetElementBody(*ppzAttr, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 4, "ax_GetElementBody");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        NF_SURFACE* pzSurfaceRaw = nullptr;
        const int iInfo = sp_GetInfoMergeableFaces(*ppzAttr, &nFace, &apzFace, &pzSurfaceRaw);
        st_Surface zSurface(pzSurfaceRaw);
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        if (iInfo != 0 || vFace.empty() || zSurface == nullptr)
            return ax_Fail(acName, 11, "sp_GetInfoMergeableFaces");

        std::vector<std::vector<AX_ELEMENT*>> vGroup;
        if (bGroup != 0) {
            // Caught here so that a failed grouping is reported with its own code; the outer guard
            // would turn it into 99.
            try {
                vGroup = st_ClassifyFacesIntoGroups(vFace);
            } catch (const KxuException&) {
                return ax_Fail(acName, 14, "st_ClassifyFacesIntoGroups");
            }
        } else {
            // Without grouping all faces go into one new face, whether or not they are connected.
            vGroup.push_back(vFace);
        }

        // Declared outside the loop, so that when one group fails the faces already made for
        // earlier groups are deleted too. The merge is meant for all groups or none.
        st_ResultFaces zResult;
        for (const std::vector<AX_ELEMENT*>& v : vGroup) {
            st_NewTSur zTSur;
            if (st_CreateNewSurface(v.front(), zSurface.get(), zTSur.Out()) != 0)
                return ax_Fail(acName, 15, "st_CreateNewSurface");
            AX_ELEMENT* pzNew = nullptr;
            if (st_MergeMergeableFaces(adTol, v, zTSur.Get(), &pzNew, bKeepG1, bGroup) != 0 || pzNew == nullptr)
                return ax_Fail(acName, 16, "st_MergeMergeableFaces");
            zResult.Add(pzNew);
        }

        // All groups have their new face, and from here on the old state is taken apart.
        AX_ELEMENT* pzAttr = *ppzAttr;
        if (ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, 33, "ax_delatr");
        *ppzAttr = nullptr;
        st_ShowMergeMessages(vFace);

        std::vector<int32_t> viVertex;
        if (st_RemoveUnnecessaryEntities(vFace, &viVertex) != 0)
            return ax_Fail(acName, 35, "st_RemoveUnnecessaryEntities");
        // The attribute and the old faces are gone: the new faces are the
        // result from here on, whatever the joins and divisions do.
        const std::vector<AX_ELEMENT*> vNew = zResult.Release();
        // Has to wait until the inner edges are removed, for only then do the two boundary edges
        // meet alone at the vertex. A join that fails leaves a valid but divided edge, hence only
        // a warning.
        if (bConnect != 0)
            for (int32_t iId : viVertex)
                if (st_ConnectTangentVertex(iId, pzBody) != 0)
                    ax_Warn(acName, 36, "st_ConnectTangentVertex");

        if (bGroup == 0) {
            *pvResult = vNew;
            return 0;
        }
        for (AX_ELEMENT* pzNew : vNew) {
            AX_ELEMENT* pz = pzNew;
            int bDivided = 0, nDiv = 0;
            AX_ELEMENT** apzDiv = nullptr;
            const int iRc = ax_DivideFaceBySpikeEdge(&pz, &bDivided, &nDiv, &apzDiv);
            const std::vector<AX_ELEMENT*> vDiv = st_Take(nDiv, apzDiv);
            // If the division fails or was not needed the face itself is the result, unless the
            // call has set it to null. After a division its parts take its place.
            if (iRc != 0 || bDivided == 0) {
                if (iRc != 0)
                    erClear();
                if (pz != nullptr)
                    pvResult->push_back(pz);
                continue;
            }
            pvResult->insert(pvResult->end(), vDiv.begin(), vDiv.end());
        }
        return 0;
    });
}

// Hands the faces out in an ax_calloc array (null for none).
int st_HandOut(const std::vector<AX_ELEMENT*>& vFace, int* pnFace, AX_ELEMENT*** papzFace)
{
    // The count is given even if the caller does not ask for the array. Returns 1 only when the
    // memory cannot be had, and the array is then null.
    if (pnFace != nullptr)
        *pnFace = static_cast<int>(vFace.size());
    if (papzFace == nullptr)
        return 0;
    *papzFace = nullptr;
    if (vFace.empty())
        return 0;
    void* pv = nullptr;
    if (ax_calloc(vFace.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return 1;
    *papzFace = static_cast<AX_ELEMENT**>(pv);
    std::copy(vFace.begin(), vFace.end(), *papzFace);
    return 0;
}

} // namespace

// Merges and hands the new faces out; the array in *papzFace is the caller's to free. With bTrim
// the base surface of each result is cut down to its face. Any failure of the merge is reported as
// 99, the finer codes being left on the error stack.
int sp_MergeMergeableFaces4(AX_ELEMENT** ppzAttr, int* pnFace, AX_ELEMENT*** papzFace, int bKeepG1, int bGroup,
                            int bConnect, int bTrim)
{
    static const char* const acName = "sp_MergeMergeableFaces4";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<AX_ELEMENT*> vFace;
        if (st_MergeMergeableFaces4(ppzAttr, &vFace, bKeepG1, bGroup, bConnect) != 0)
            return ax_Fail(acName, 99, NAME_DRIVER);
        if (bTrim != 0) {
            double dTol = 0.0;
            // Without the model's coincidence tolerance -1 is passed in its place, and trimming is
            // still tried.
            if (ax_GetModelTolCoincOrg(ax_GetModel(), &dTol) != 0)
                dTol = -1.0;
            const AX_TRIM_BASE_SURF_OPTION zOption{dTol, AX_TRIM_BASE_ALWAYS, 0};
            std::vector<AX_ELEMENT*> vKept;
            for (AX_ELEMENT* pzFace : vFace) {
                // The call gets the address of a copy and may change or clear it: a face whose
                // pointer comes back null is dropped from the result. A failed trimming leaves the
                // merge valid and only warns.
                AX_ELEMENT* pz = pzFace;
                if (ax_CheckAndTrimBaseSurf(&pz, &zOption) != 0)
                    ax_Warn(acName, 0, "ax_CheckAndTrimBaseSurf");
                if (pz != nullptr)
                    vKept.push_back(pz);
            }
            vFace.swap(vKept);
        }
        if (st_HandOut(vFace, pnFace, papzFace) != 0)
            return ax_Fail(acName, 99, "ax_calloc");
        return 0;
    });
}

// Joins tangent edges at the freed vertices and leaves the base surfaces untrimmed.
int sp_MergeMergeableFaces3(AX_ELEMENT** ppzAttr, int* pnFace, AX_ELEMENT*** papzFace, int bKeepG1, int bGroup)
{
    return sp_MergeMergeableFaces4(ppzAttr, pnFace, papzFace, bKeepG1, bGroup, 1, 0);
}

// Takes the attribute by value, so the caller's pointer is not cleared: after success it refers to
// a deleted attribute and must not be used again.
int sp_MergeMergeableFaces2(AX_ELEMENT* pzAttribute, int bKeepG1, AX_ELEMENT** ppzMerged)
{
    static const char* const acName = "sp_MergeMergeableFaces2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzMerged != nullptr)
            *ppzMerged = nullptr;
        AX_ELEMENT* pzAttr = pzAttribute;
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (sp_MergeMergeableFaces3(&pzAttr, &nFace, &apzFace, bKeepG1, 0) != 0)
            return ax_Fail(acName, 99, "sp_MergeMergeableFaces3");
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        const size_t nFaceNum = vFace.size();
        // Without grouping there is one group and no division, so more than one face would mean
        // that the driver has changed its behaviour.
        AX_CHECK(nFaceNum <= 1);
        if (ppzMerged != nullptr && !vFace.empty())
            *ppzMerged = vFace.front();
        return 0;
    });
}

// Merges without the continuity check and without telling which face came out.
int sp_MergeMergeableFaces(AX_ELEMENT* pzAttribute)
{
    return sp_MergeMergeableFaces2(pzAttribute, 0, nullptr);
}

// Carries out every merge recorded in the body. The body is made the current one for the duration.
int sp_MergeAllMergeableFacesInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "sp_MergeAllMergeableFacesInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0)
            pzCurrent = nullptr;
        // Puts the previous current body back on every way out, also when an exception passes.
        // Null when it could not be read, and then nothing is put back.
        struct Restore {
            _AX_BODY* pz;
            ~Restore()
            {
                if (pz != nullptr)
                    ax_SetCurrentBody(pz);
            }
        } zRestore{pzCurrent};
        if (ax_SetCurrentBody(pzBody) != 0)
            return ax_Fail(acName, 2, "ax_SetCurrentBody");
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), ST_ATTR_TYPE_MERGEABLE_FACES,
                                                    &nAttr, &apzAttr);
        // The list is complete before the first merge, which matters because each merge deletes
        // its attribute.
        const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
        if (iRc != 0)
            return ax_Fail(acName, 11, "sp_GetAllMergeableFacesInBody");
        for (size_t i = 0; i < vAttr.size(); ++i) {
            if (vAttr[i] == nullptr)
                continue;
            // Percentage done before this merge: the second of four attributes, i 1, shows 25.
            ax_ShowProgressInRange(static_cast<int>(static_cast<double>(i) / static_cast<double>(vAttr.size()) * 100));
            // One attribute that cannot be merged does not stop the others, and the call as a
            // whole still returns 0.
            if (sp_MergeMergeableFaces(vAttr[i]) != 0)
                ax_Warn(acName, 0, "sp_MergeMergeableFaces");
        }
        return 0;
    });
}
