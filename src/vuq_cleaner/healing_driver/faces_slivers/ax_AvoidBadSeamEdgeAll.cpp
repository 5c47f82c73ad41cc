/*
 * Finds faces on a cylinder closed in exactly one direction whose seam sits badly, and replaces
 * each with a freshly seamed copy. Calls run from model to body to face; every face passes a row
 * of tests that only read, and the model is first changed in st_Reseam. There the original is
 * deleted only after the copy has been seamed, so a failure before that leaves it in place. Inner
 * helpers report failure by raising, and the guarded entry points turn that into 99. Elements that
 * an edit may delete are tracked by id and looked up again before use.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_AvoidBadSeamEdgeAll.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_seam/ax_CreateSeamOfFace.h"
#include "vuq_seam/sm_CheckNeighborSeamPoint.h"
#include "vuq_seam/sm_CreateIsoCurveOnSurface.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_RemoveSeamCurveInFace.h"
#include "vuq_topology/offset_intersection/ax_CheckGapBetweenEdgeAndUv.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// The surface type, closed flags and UV curve status are compared with what the callees report;
// the two modes are passed on to ax_CreateSeamIndexTable2, and ST_TOLERANCE_INVALID is the failing
// verdict of st_CheckTolerance.
enum : int {
    ST_SURFACE_CYLINDER = 2,
    ST_CLOSED = 1,
    ST_OPEN = 0,
    ST_UVC_WITH_2D = 1,
    ST_SEAM_MODE = 0,
    ST_POLE_MODE = 1,
    ST_TOLERANCE_INVALID = -1,
};

const char* const ST_NULL_INPUT = "NULL input";

// The element of the body, looked up again by id; null when it is gone.
AX_ELEMENT* st_Find(_AX_BODY* pzBody, int iType, int32_t iId)
{
    AX_ELEMENT* pz = st_FindInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), iType, iId);
    // A missing element is an expected answer here, so the error left by the lookup is cleared and
    // does not surface as a failure of the repair.
    if (pz == nullptr)
        erClear();
    return pz;
}

int32_t st_Id(AX_ELEMENT* pz)
{
    // Raises when the id cannot be read, so callers never go on with the initial 0 as if it were
    // an id.
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Whether a UV curve with 2D geometry of one of the seam edges strays from
// its edge. A seam edge without exactly two UV curves ends the test: the
// face is not one this repair understands (*pbUsable 0).
bool st_SeamLeavesItsEdge(_AX_BODY* pzBody, double dTol0, int nSeam, const int32_t* aiSeam, bool* pbUsable)
{
    *pbUsable = true;
    // An id may stand in the seam table more than once; each edge is tested the first time only.
    std::set<int32_t> setSeen;
    for (int i = 0; i < nSeam; ++i) {
        if (!setSeen.insert(aiSeam[i]).second)
            continue;
        AX_ELEMENT* pzEdge = st_Find(pzBody, AX_TYPE_EDGE, aiSeam[i]);
        if (pzEdge == nullptr)
            continue;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        // A seam edge is used twice by its own face, once on each side of the seam. Another count
        // makes the false returned here meaningless, so the caller has to look at *pbUsable before
        // the result.
        if (nUvc != 2) {
            *pbUsable = false;
            return false;
        }
        for (int k = 0; k < nUvc; ++k) {
            AX_ELEMENT* pzUvc = zUvc[static_cast<size_t>(k)];
            int iStatus = 0;
            if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
                AX_RAISE("ax_GetUvcGeomStatus");
            // Without 2D geometry there is nothing to measure against the edge, so such a UV curve
            // counts neither for nor against the seam.
            if (iStatus != ST_UVC_WITH_2D)
                continue;
            int bGap = 0;
            if (ax_CheckGapBetweenEdgeAndUv(pzUvc, dTol0, &bGap, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_CheckGapBetweenEdgeAndUv");
            // One straying UV curve is enough. With the seam edge at angle 0.3 on radius 2 and UV
            // curves at u = 0 and 1, the gap is far above a tolerance of 0.01.
            if (bGap != 0)
                return true;
        }
    }
    return false;
}

// Whether an edge of the face comes near the seam line (the iso curve at
// the surface's start in the seam direction) without lying on it.
bool st_EdgeNearSeamLine(const double adTol[3], double dTol0, double dSeamTol, AX_ELEMENT* pzFace,
                         const NF_SURFACE* pzSurface, int iSeamDir)
{
    // The seam line lies where the closed direction starts: for direction 0 and a range starting
    // at 0 it is the curve u = 0.
    double dStart = 0.0;
    if (ac_GetNbfStartParam(pzSurface, iSeamDir, &dStart) != 0)
        AX_RAISE("ac_GetNbfStartParam");
    grh::CurveHolder zIso;
    if (sm_CreateIsoCurveOnSurface(adTol, pzFace, iSeamDir, dStart, &zIso.p) != 0 || zIso.p == nullptr)
        AX_RAISE("sm_CreateIsoCurveOnSurface");
    // The distance band of the search, for example 0.01 to 0.05. st_CheckTolerance has made sure
    // that the upper end is at least twice the lower, so the band is never empty or reversed.
    const double adRange[2] = {dTol0, dSeamTol};
    int bNear = 0;
    if (sm_CheckNeighborSeamPoint(adRange, pzFace, zIso.p, &bNear) != 0)
        AX_RAISE("sm_CheckNeighborSeamPoint");
    return bNear != 0;
}

// The two edges at each vertex of the new faces joined where they continue
// tangentially. The seaming leaves the boundary flags of the pieces of the
// broken edges undecided, and a join needs them to see that two pieces run
// along one side: they are decided first. Vertices are taken by id: a join
// deletes its vertex.
void st_ConnectTangentEdges(const double adTol[3], _AX_BODY* pzBody, const std::vector<AX_ELEMENT*>& vFace)
{
    static const char* const acName = "st_AvoidBadSeamEdgeInFace";
    std::vector<int32_t> vVertexId;
    for (AX_ELEMENT* pzFace : vFace) {
        // A failure here is only logged: the flags help the joins, but the faces are already valid
        // results and the joins are still tried.
        if (const int iRc = ax_SetBoundaryFlagToFace(adTol, pzFace))
            ax_Warn(acName, iRc, "ax_SetBoundaryFlagToFace");
        int nVertex = 0;
        KutAxBlock<AX_ELEMENT*> zVertex;
        if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, zVertex.Out()) != 0)
            AX_RAISE("ax_GetFaceAllVertex");
        for (int v = 0; v < nVertex; ++v) {
            const int32_t iId = st_Id(zVertex[static_cast<size_t>(v)]);
            // Neighbouring new faces share vertices, so each id is kept once. All ids are
            // collected before the first join, because a join changes the topology being listed.
            if (std::find(vVertexId.begin(), vVertexId.end(), iId) == vVertexId.end())
                vVertexId.push_back(iId);
        }
    }
    for (int32_t iId : vVertexId) {
        AX_ELEMENT* pzVertex = st_Find(pzBody, AX_TYPE_VERTEX, iId);
        // An earlier join has already deleted this vertex.
        if (pzVertex == nullptr)
            continue;
        // bJoined is not read: a vertex where nothing could be joined is a normal outcome, and
        // only a nonzero return code raises.
        int bJoined = 0;
        if (ax_Connect2Curves(pzVertex, -1.0, AX_CONNECT_KIND_TANGENT_ANY, 0, 1, 0, 1, 0, 0, 1, 0, &bJoined,
                              nullptr) != 0)
            AX_RAISE("ax_Connect2Curves");
    }
}

// The copy gets the use of the original face in its shell, with the use's
// properties.
void st_AddUseLikeOriginal(AX_ELEMENT* pzUse, AX_ELEMENT* pzCopy)
{
    AX_ELEMENT* pzShell = nullptr;
    if (ax_GetTFaceShell(pzUse, &pzShell) != 0)
        AX_RAISE("ax_GetTFaceShell");
    // A use without a shell gives the copy nothing to be attached to, so it stays without a use.
    if (pzShell == nullptr)
        return;
    int iDirection = 0;
    if (ax_GetTFaceDirection(pzUse, &iDirection) != 0)
        AX_RAISE("ax_GetTFaceDirection");
    AX_ELEMENT* pzNewUse = nullptr;
    if (ax_addtfc(pzCopy, pzShell, iDirection, &pzNewUse) != 0 || pzNewUse == nullptr)
        AX_RAISE("ax_addtfc");
    if (ax_CopyElementProperties(pzUse, pzNewUse) != 0)
        AX_RAISE("ax_CopyElementProperties");
}

// The face replaced by a copy whose seam is made anew. The original stays
// whenever the copy does not come through.
void st_Reseam(const double adTol[3], _AX_BODY* pzBody, double dTol0, double dSeamTol, AX_ELEMENT* pzFace, int nUse,
               AX_ELEMENT* pzUse)
{
    static const char* const acName = "st_AvoidBadSeamEdgeInFace";
    const int32_t iFaceId = st_Id(pzFace);
    // The guard owns the copy until the exchange is complete. Any raise before the release deletes
    // the copy on the way out.
    KelAutoTempElement zCopy;
    if (ax_CopyFace(pzFace, 0, nullptr, 1, nullptr, zCopy.GetAddress()) != 0 || zCopy.Get() == nullptr)
        AX_RAISE("ax_CopyFace");
    // Kept because the removal below may hand back another face or null, and the first copy can
    // then be reached only by its id.
    const int32_t iFirstCopyId = st_Id(zCopy.Get());
    // nUse is 0 or 1 here, since the caller turns away faces with more uses. A face without a use
    // gets a copy without one.
    if (nUse == 1)
        st_AddUseLikeOriginal(pzUse, zCopy.Get());

    // The removal may replace or delete the copy it is given.
    AX_ELEMENT* pzCopy = zCopy.Release();
    if (ax_RemoveSeamCurveInFace(0, &pzCopy) != 0) {
        // What the failed removal left is a copy still: it goes.
        if (pzCopy != nullptr)
            *zCopy.GetAddress() = pzCopy;
        AX_RAISE("ax_RemoveSeamCurveInFace");
    }
    // The removal succeeded but returned no face to seam. Whatever still carries the first copy's
    // id is deleted, unless it is the original, and the original face stays.
    if (pzCopy == nullptr) {
        AX_ELEMENT* pzLeft = st_Find(pzBody, AX_TYPE_FACE, iFirstCopyId);
        if (pzLeft != nullptr && pzLeft != pzFace)
            if (const int iRc = ax_dlfcal(0, pzLeft))
                ax_Warn(acName, iRc, "ax_dlfcal");
        return;
    }
    *zCopy.GetAddress() = pzCopy;
    // Read while the copy surely exists; after a failed seaming the pointer may be stale and is
    // then only compared, not followed.
    const int32_t iCopyId = st_Id(pzCopy);
    if (ax_CleanRemovedSeamCurveInFace(pzCopy) != 0)
        AX_RAISE("ax_CleanRemovedSeamCurveInFace");
    int nNew = 0, iStatus = 0;
    KutAxBlock<AX_ELEMENT*> zNew;
    if (ax_CreateSeamOfFace4(pzCopy, 1, 0, nullptr, dTol0, dSeamTol, &nNew, zNew.Out(), &iStatus) != 0) {
        // A copy the failed seaming consumed is not the guard's to delete.
        if (st_Find(pzBody, AX_TYPE_FACE, iCopyId) != pzCopy)
            zCopy.Release();
        AX_RAISE("ax_CreateSeamOfFace4");
    }
    std::vector<AX_ELEMENT*> vResult;
    for (int i = 0; i < nNew; ++i)
        vResult.push_back(zNew[static_cast<size_t>(i)]);
    // No new faces: the seamless copy is the result.
    if (vResult.empty())
        vResult.push_back(pzCopy);
    // The original goes only now that its replacement stands. Both id and pointer must still
    // match, so neither the result itself nor an element that has taken the place of the original
    // is deleted.
    if (iFaceId != iCopyId && st_Find(pzBody, AX_TYPE_FACE, iFaceId) == pzFace)
        if (const int iRc = ax_dlfcal(0, pzFace))
            ax_Warn(acName, iRc, "ax_dlfcal");
    // Released before the joins: the original is gone by now, so a raise in a join must not let
    // the guard delete the face that replaced it.
    zCopy.Release();
    st_ConnectTangentEdges(adTol, pzBody, vResult);
}

// Runs the tests in order and returns 0 at the first one that rules the face out; only a failing
// callee raises. A face that passes them all goes to st_Reseam.
int st_AvoidBadSeamEdge(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_AvoidBadSeamEdgeInFace";
    if (pzFace == nullptr)
        AX_RAISE(ST_NULL_INPUT);
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    double dTol0 = 0.0, dSeamTol = 0.0;
    // The body walk has made this check already, but the face function can also be called
    // directly, and the two tolerances are needed below.
    if (st_CheckTolerance(&dTol0, &dSeamTol) == ST_TOLERANCE_INVALID) {
        ax_Warn(acName, ST_TOLERANCE_INVALID, "invalid tolerance (internal error)");
        return 0;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        AX_RAISE("ac_GetNbfType");
    if (iType != ST_SURFACE_CYLINDER)
        return 0;
    int iClosedU = 0, iClosedV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iClosedU, &iClosedV) != 0)
        AX_RAISE("gm_CheckNbfOpnCls");
    // Exactly one direction must be closed. With both or neither closed there is no single seam
    // direction, and the face is left alone.
    int iSeamDir = -1;
    if (iClosedU == ST_CLOSED && iClosedV == ST_OPEN)
        iSeamDir = 0;
    else if (iClosedU == ST_OPEN && iClosedV == ST_CLOSED)
        iSeamDir = 1;
    else
        return 0;

    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop)) {
        // Without an outer loop there is no seam to place.
        if (iRc == AX_OUTER_LOOP_NO_LOOP || iRc == AX_OUTER_LOOP_NONE) {
            erClear();
            return 0;
        }
        AX_RAISE("ax_GetFaceFirstOuterLoop");
    }
    int nSeam = 0;
    KutAxBlock<int32_t> zSeam;
    if (ax_CreateSeamIndexTable2(pzLoop, ST_SEAM_MODE, ST_POLE_MODE, &nSeam, zSeam.Out()) != 0)
        AX_RAISE("ax_CreateSeamIndexTable2");
    // No seam edge in the outer loop means nothing to replace.
    if (nSeam <= 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");

    bool bUsable = true;
    const bool bGap = st_SeamLeavesItsEdge(pzBody, dTol0, nSeam, zSeam.Get(), &bUsable);
    if (!bUsable)
        return 0;
    // The seam line is built and searched only when no gap was found; either finding alone is
    // enough to go on.
    if (!bGap && !st_EdgeNearSeamLine(adTol, dTol0, dSeamTol, pzFace, pzSurface, iSeamDir))
        return 0;

    int bGood = 0;
    if (hl_IsGoodSurfaceForFace(adTol, dTol0, pzFace, pzSurface, &bGood) != 0)
        AX_RAISE("hl_IsGoodSurfaceForFace");
    // The face must lie on its surface, as the new seam is made there. A seam edge at radius 2.1
    // on a cylinder of radius 2 shows a gap too, but that face is left alone.
    if (bGood == 0)
        return 0;
    int nUse = 0;
    KutAxBlock<AX_ELEMENT*> zUse;
    if (ax_GetFaceAllTFace(pzFace, &nUse, zUse.Out()) != 0)
        AX_RAISE("ax_GetFaceAllTFace");
    // st_Reseam carries over a single use, so replacing a face shared by two shells would take it
    // away from one of them.
    if (nUse >= 2)
        return 0;
    st_Reseam(adTol, pzBody, dTol0, dSeamTol, pzFace, nUse, nUse == 1 ? zUse[0] : nullptr);
    return 0;
}

}  // namespace

// Both outputs are written before the verdict, so they are filled in for -1 too. With tolerance 0
// at 0.01, a larger value of 0.02 passes, while 0.019 gives -1.
int st_CheckTolerance(double* pdTol0, double* pdSeamTol)
{
    if (pdTol0 == nullptr || pdSeamTol == nullptr)
        AX_RAISE(ST_NULL_INPUT);
    double dTol0 = 0.0, dTol5 = 0.0, dTol6 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(5, &dTol5) != 0 || ax_GetTolByIndex(6, &dTol6) != 0)
        AX_RAISE("ax_GetTolByIndex");
    *pdTol0 = dTol0;
    *pdSeamTol = std::max(dTol5, dTol6);
    return *pdSeamTol < 2.0 * dTol0 ? ST_TOLERANCE_INVALID : 0;
}

int st_AvoidBadSeamEdgeInFace(AX_ELEMENT* pzFace)
{
    // A raise ends here as 99, so one failing face reaches the walk as a return code and not as an
    // exception.
    return KXU_GUARD_RC("st_AvoidBadSeamEdgeInFace", 99, [&] { return st_AvoidBadSeamEdge(pzFace); });
}

int ax_AvoidBadSeamEdgeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_AvoidBadSeamEdgeInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            AX_RAISE(ST_NULL_INPUT);
        double dTol0 = 0.0, dSeamTol = 0.0;
        // Checked once before the walk: otherwise every face would log the same warning. Here the
        // case is a quiet 0.
        if (st_CheckTolerance(&dTol0, &dSeamTol) == ST_TOLERANCE_INVALID) {
            erClear();
            return 0;
        }
        if (ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_AvoidBadSeamEdgeInFace, 0, 0, 100) != 0)
            AX_RAISE("ax_DoForAllByTableCheckPB");
        return 0;
    });
}

int ax_AvoidBadSeamEdgeAll()
{
    // Adds no guard of its own: each body is guarded by ax_AvoidBadSeamEdgeInBody, and the code of
    // the walk is returned unchanged.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_AvoidBadSeamEdgeInBody, 0);
}
