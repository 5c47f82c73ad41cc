/*
 * Builds solids by sweeping faces along a straight vector. A single face becomes the base, a
 * translated copy the top, and their loops are joined in pairs by side faces; the planar variant
 * can also taper, and the cuboid makes a parallelogram face first and sweeps that. The variant for
 * several faces works on copies, keeps the pieces its silhouette division reports as upper, and
 * walls in just the outer boundary of the sheet. Helpers raise on failure and the guard around
 * each larger entry point supplies its return code 99. New volumes go into the current body, so
 * that has to be set before a helper adds one.
 */
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceAtSilhouetteLine.h"
#include "vuq_topology/shell_path_extrusion/ax_MakeExtrusionSideFace.h"
#include "vuq_topology/shell_path_extrusion/st_Connect2Loops.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceSurfGeometryPlaneData.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"
#include "vuq_uv/ax_trmsrf.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

// Radians in one degree, so 90 times this is about 1.5708.
const double c_dDegree = 0.017453292519943295;

// Fills a 4 x 4 matrix stored row by row. Indices 0, 5, 10 and 15 are the diagonal, and 3, 7 and
// 11 end the first three rows, where the translation goes: adT = (0, 0, 5) gives an identity
// matrix with adM[11] = 5.
void st_Translation(const double adT[3], double adM[16])
{
    for (int i = 0; i < 16; ++i)
        adM[i] = i % 5 == 0 ? 1.0 : 0.0;
    adM[3] = adT[0], adM[7] = adT[1], adM[11] = adT[2];
}

// Raises rather than returning null, so callers may pass the result straight on.
AX_ELEMENT* st_CurrentBody()
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetCurrentBody");
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// The id is one above the number ax_mxvlid2 reports, so a reported 7 gives 8. The volume hangs on
// whatever body is current at the time of the call.
AX_ELEMENT* st_AddVolume()
{
    int iId = 0;
    if (ax_mxvlid2(&iId) != 0)
        AX_RAISE("ax_mxvlid2");
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_addvol2(st_CurrentBody(), iId + 1, 0, 1, 1, -1, -1.0, -1.0, "Extrude", &pzVolume) != 0 ||
        pzVolume == nullptr)
        AX_RAISE("ax_addvol2");
    return pzVolume;
}

// Numbers the shell in the same way as st_AddVolume numbers its volume, and raises instead of
// returning null.
AX_ELEMENT* st_AddShell(AX_ELEMENT* pzVolume)
{
    int iId = 0;
    if (ax_mxshid2(&iId) != 0)
        AX_RAISE("ax_mxshid2");
    AX_ELEMENT* pzShell = nullptr;
    if (ax_addshl2(pzVolume, iId + 1, 1, &pzShell) != 0 || pzShell == nullptr)
        AX_RAISE("st_AddShell");
    return pzShell;
}

AX_ELEMENT* st_PrepareShell() { return st_AddShell(st_AddVolume()); }

// The face's own shell when it has one, else a new volume and shell; the
// face's use there gets the direction.
AX_ELEMENT* st_PrepareShellForFace(AX_ELEMENT* pzFace, int iDirection)
{
    AX_ELEMENT* pzTFace = nullptr;
    AX_ELEMENT* pzShell = nullptr;
    // A face without a use, or whose use yields no shell, leaves pzShell null and so takes the
    // branch that makes a new volume and shell.
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr)
        ax_GetTFaceShell(pzTFace, &pzShell);
    if (pzShell == nullptr) {
        pzShell = st_PrepareShell();
        if (ax_addtfc(pzFace, pzShell, 1, &pzTFace) != 0 || pzTFace == nullptr)
            AX_RAISE("ax_addtfc");
    }
    // Applies to a use that was already there as well as to a new one, so the direction an
    // existing use had, or the 1 given just above, is overwritten.
    if (ax_SetTFaceDirection(pzTFace, iDirection) != 0)
        AX_RAISE("ax_SetTFaceDirection");
    return pzShell;
}

// A loop out of its face: its UV curves go, each edge with its last one.
void st_RemoveLoop(AX_ELEMENT* pzLoop)
{
    int bEmpty = 0;
    if (ax_RemoveFromList(pzLoop, 4, &bEmpty) != 0)
        AX_RAISE("ax_RemoveFromList");
    // The UV curves are gathered into an array first, because the loop's own chain changes while
    // they are deleted.
    st_CollectedElementArray zUvcs;
    if (ax_GetLoopAllUVc(pzLoop, &zUvcs.n, &zUvcs.ap) != 0)
        AX_RAISE("ax_GetLoopAllUVc");
    for (int i = 0; i < zUvcs.n; ++i) {
        // The edge has to be asked for while the UV curve still exists; once that is deleted there
        // is no way from it to the edge.
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvcs.ap[i], &pzEdge) != 0)
            AX_RAISE("ax_GetUvcEdge");
        if (ax_deluvc(1, zUvcs.ap[i]) != 0)
            AX_RAISE("ax_deluvc");
        // An edge shared with a neighbouring face still has that face's UV curve and stays. An
        // edge the loop itself uses twice has one left after the first pass and goes at the
        // second.
        int nLeft = 0;
        if (pzEdge != nullptr && ax_GetEdgeNumUvc(pzEdge, &nLeft) == 0 && nLeft == 0 && ax_deledg(&pzEdge) != 0)
            AX_RAISE("ax_deledg");
    }
    if (ax_dellop(0, pzLoop) != 0)
        AX_RAISE("ax_dellop");
}

// Evaluates the surface normal at the centre of the surface's parameter range, not of the trimmed
// face: a range of 0 to 20 in u gives u = 10. That point may fall into a hole or outside the
// loops, which is why callers trim the surface first. The direction of the face's use in a shell
// is not applied.
void st_NormalAtMiddle(AX_ELEMENT* pzFace, double adNormal[3])
{
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1) != 0)
        AX_RAISE("gm_GetSurfParamRange");
    double adTol[3] = {0, 0, 0};
    ax_GetTol(adTol);
    const double adUv[2] = {0.5 * (u0 + u1), 0.5 * (v0 + v1)};
    double P[3], Su[3], Sv[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurf, adUv, P, Su, Sv, adNormal) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
}

// Returns a snapshot of the loops, so a caller can delete loops while it walks through them.
std::vector<AX_ELEMENT*> st_Loops(AX_ELEMENT* pzFace)
{
    st_CollectedElementArray z;
    if (ax_GetFaceAllLoop(pzFace, &z.n, &z.ap) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    return std::vector<AX_ELEMENT*>(z.ap, z.ap + z.n);
}

// An analytic surface for the side face where one fits, else its trimmed
// surface approximated.
void st_ApxFaceSurface(const double adTole[3], AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    int bReplaced = 0;
    grh::SurfaceHolder zNew;
    // Success alone is not enough: the call can return 0 without having found an analytic form,
    // and then the approximation below is used.
    if (gm_ApproximateGeneralSurf2Analytic3(adTole, adTole[2], 1, pzSurf, 1, 127, &bReplaced, &zNew.p) == 0 &&
        bReplaced != 0 && zNew.p != nullptr) {
        if (ax_ReplaceFaceBaseSurface(pzFace, zNew.p) != 0)
            AX_RAISE("ax_ReplaceFaceBaseSurface");
        return;
    }
    // Finding no analytic form is an ordinary outcome here, so whatever the attempt left on the
    // error stack is dropped before the second way is tried.
    erClear();
    AX_ELEMENT* pzTSur = nullptr;
    // Just a positive code counts as a failure of the approximation; zero and negative codes are
    // accepted.
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || ax_ApproximateSurface3(adTole, 0, 1, pzTSur) > 0)
        AX_RAISE("ax_ApproximateSurface");
}

// The UV curve of the edge that lies on one of the faces, and that face;
// "internal error" unless exactly one does.
AX_ELEMENT* st_UvcOnFaces(AX_ELEMENT* pzEdge, const std::set<AX_ELEMENT*>& zFaces, AX_ELEMENT** ppzFace)
{
    st_CollectedElementArray zUvcs;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvcs.n, &zUvcs.ap) != 0)
        AX_RAISE("ax_GetEdgeAllUvc");
    AX_ELEMENT* pzFound = nullptr;
    int nFound = 0;
    for (int i = 0; i < zUvcs.n; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(zUvcs.ap[i], &pzFace) != 0)
            AX_RAISE("ax_GetUvcFace");
        // The face is written at the same moment as the UV curve, so the two outputs belong
        // together.
        if (zFaces.count(pzFace) != 0)
            pzFound = zUvcs.ap[i], *ppzFace = pzFace, ++nFound;
    }
    // An edge between two faces of the set gives 2, and so does a seam used twice by one face of
    // it. Neither bounds the set, and a side face could not be tied to one definite use.
    if (nFound != 1)
        AX_RAISE("internal error");
    return pzFound;
}

} // namespace

// The given face itself becomes the base of the solid, in its own shell if it has one, and a copy
// moved by the thickness becomes the top. Side faces join the two, loop by loop. The outputs may
// be null and are written just before the successful return.
int ax_ExtrudeFaceToSolid2(AX_ELEMENT* pzFace, const double adDirection[3], double dThickness, int bRemoveHoles,
                           AX_ELEMENT** ppzShell, AX_ELEMENT** ppzTopFace)
{
    return KXU_GUARD_RC("ax_ExtrudeFaceToSolid2", 99, [&] {
        AX_CHECK(pzFace != 0 && adDirection != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // No thickness makes no solid.
        if (std::fabs(dThickness) < adTol[1])
            AX_RAISE("dThickness is 0");
        // The magnitude was tested first, so a negative value within the tolerance is reported as
        // zero and not as negative. To sweep the other way a caller reverses the direction, as
        // ax_ExtrudePlanarFaceToSolid does.
        if (dThickness < 0.0)
            AX_RAISE("dThickness < 0");
        double adDir[3];
        // The length of adDirection has no influence: (0, 0, 2) with thickness 5 moves the top by
        // (0, 0, 5).
        if (hxVecUnt(adTol[1], adDirection, adDir) != 0)
            AX_RAISE("hxVecUnt");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // st_AddVolume puts its volume into the current body, so the face's own body is set here
        // before a shell may have to be made.
        vuq::KacRollbackCurrentBody zBody(pzBody);
        const double adTrans[3] = {dThickness * adDir[0], dThickness * adDir[1], dThickness * adDir[2]};
        double adM[16];
        st_Translation(adTrans, adM);
        // A failed trim is noted and the work goes on with the surface as it is. It matters for
        // the normal below, which is taken at the middle of the surface's range.
        if (ax_trmsrf(pzFace) != 0)
            ax_ErrorClearHere("ax_ExtrudeFaceToSolid2", 0, "ax_trmsrf");
        // The holes are taken out of the input face itself, before it is copied, so base and top
        // end up with the same loops. The caller's face stays changed.
        if (bRemoveHoles != 0) {
            // The outer loop stays wherever it is in the loop list.
            AX_ELEMENT* pzOuter = nullptr;
            if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0 || pzOuter == nullptr)
                AX_RAISE("ax_GetFaceFirstOuterLoop");
            for (AX_ELEMENT* pzLoop : st_Loops(pzFace))
                if (pzLoop != pzOuter)
                    st_RemoveLoop(pzLoop);
        }
        double adNormal[3];
        st_NormalAtMiddle(pzFace, adNormal);
        AX_ELEMENT* pzTop = nullptr;
        if (ax_CopyFace(pzFace, 1, adM, 0, nullptr, &pzTop) != 0 || pzTop == nullptr)
            AX_RAISE("ax_CopyFace");
        // The base must look away from the solid. With normal (0, 0, 1) and translation (0, 0, 5)
        // the product is 5, the normal points into the solid, and the use gets -1.
        AX_ELEMENT* pzShell = st_PrepareShellForFace(pzFace, hx::Dot(adNormal, adTrans) > 0.0 ? -1 : 1);
        // Loops are paired by their place in the two lists, which relies on the copy keeping the
        // order of the original. The count check catches a copy that lost or gained one.
        const std::vector<AX_ELEMENT*> vLoop0 = st_Loops(pzFace), vLoop1 = st_Loops(pzTop);
        if (vLoop0.size() != vLoop1.size() || vLoop0.empty())
            AX_RAISE("nLoop0 != nLoop1");
        // A set, so a side face reported more than once is still added to the shell a single time.
        // The top joins it below and is added in the same way.
        st_ElementIdSet zFaces;
        for (size_t i = 0; i < vLoop0.size(); ++i)
            if (st_Connect2Loops(adTrans, pzFace, vLoop0[i], vLoop1[i], zFaces) != 0)
                AX_RAISE("st_Connect2Loops");
        zFaces.insert(pzTop);
        // These uses get direction 0, unlike the base, whose sense was fixed above. The sense
        // check has to wait until the loop is done and the whole shell is there.
        for (AX_ELEMENT* pz : zFaces)
            if (ax_addtfc(pz, pzShell, 0, nullptr) != 0)
                AX_RAISE("ax_addtfc");
        if (ax_CheckTFaceSenseInShell2(pzShell, 1, 0) != 0)
            AX_RAISE("ax_CheckTFaceSenseInShell2");
        if (ppzShell != nullptr)
            *ppzShell = pzShell;
        if (ppzTopFace != nullptr)
            *ppzTopFace = pzTop;
        return 0;
    });
}

int ax_ExtrudeFaceToSolid(AX_ELEMENT* pzFace, const double adDirection[3], double dThickness, int bRemoveHoles,
                          AX_ELEMENT** ppzShell)
{
    return ax_ExtrudeFaceToSolid2(pzFace, adDirection, dThickness, bRemoveHoles, ppzShell, nullptr);
}

// The sign of dDistance chooses the side of the plane: positive sweeps along its normal, negative
// against it. With a noticeable taper the side faces are built from each loop of the base, and the
// top is a moved plane trimmed by the edges those side faces end in.
int ax_ExtrudePlanarFaceToSolid(AX_ELEMENT* pzPlanarFace, double dDistance, double dTaperAngleDeg,
                                AX_ELEMENT** ppzShell, AX_ELEMENT** ppzTopFace)
{
    return KXU_GUARD_RC("ax_ExtrudePlanarFaceToSolid", 99, [&] {
        AX_CHECK(pzPlanarFace != 0);
        // Both limits are excluded because the tangent used below grows without bound towards 90
        // degrees.
        AX_CHECK(-90 < dTaperAngleDeg && dTaperAngleDeg < 90);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dModelTol = 0.0;
        if (ax_GetTolByIndex(0, &dModelTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int bPlane = 0;
        double adOrigin[3], adNormal[3];
        if (ax_GetFaceSurfGeometryPlaneData(adTol, pzPlanarFace, 1, &bPlane, adOrigin, adNormal) != 0)
            AX_RAISE("ax_GetFaceSurfGeometryPlaneData");
        if (bPlane == 0)
            AX_RAISE("pzPlanarFace must be a plane.");
        // The tangent times the distance is how far the taper shifts the outline at the far end: 1
        // degree over a distance of 10 gives about 0.175. A shift below the model tolerance is
        // treated as no taper. A distance of 0 also comes this way and is then refused as zero
        // thickness.
        if (dModelTol > std::fabs(std::tan(dTaperAngleDeg * c_dDegree) * std::fabs(dDistance))) {
            // Without taper a negative distance sweeps against the normal.
            const double s = dDistance < 0.0 ? -1.0 : 1.0;
            const double adDir[3] = {s * adNormal[0], s * adNormal[1], s * adNormal[2]};
            // Holes are kept on this route. The distance goes in as a magnitude since
            // ax_ExtrudeFaceToSolid2 refuses negative values; its sign is already in adDir.
            if (ax_ExtrudeFaceToSolid2(pzPlanarFace, adDir, std::fabs(dDistance), 0, ppzShell, ppzTopFace) != 0)
                AX_RAISE("ax_ExtrudeFaceToSolid2");
            return 0;
        }
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzPlanarFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        grh::SurfaceHolder zMoved;
        // The geometry is copied before it is moved, so the plane under the input face stays where
        // it is.
        if (ax_CopyTSurGeometry(pzTSur, &zMoved.p) != 0 || zMoved.p == nullptr)
            AX_RAISE("ax_CopyTSurGeometry");
        const double adTrans[3] = {dDistance * adNormal[0], dDistance * adNormal[1], dDistance * adNormal[2]};
        double adM[16];
        st_Translation(adTrans, adM);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        if (nfMtxNbf(&zTol, adM, zMoved.p) != 0)
            AX_RAISE("nfMtxNbf");
        vuq::KelBrepFactory zFactory;
        zFactory.SetDefaultFaceSurfaceDisplayAttributeByFace(pzPlanarFace);
        AX_ELEMENT* pzTopTSur = zFactory.CreateTSurfaceWithPrototype(zMoved.p, pzTSur, nullptr);
        AX_ELEMENT* pzTop = zFactory.CreateFaceWithPrototype(pzTopTSur, pzPlanarFace, nullptr);
        AX_CHECK(pzTop != 0);

        std::vector<AX_ELEMENT*> vSide;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetFaceFirstLoop(pzPlanarFace, &pzFirst) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        // Stays false until some loop delivers edges at the far end; decides below whether there
        // is a top face at all.
        bool bTopLoop = false;
        // The walk ends either at a null successor or on coming back to the first loop, so it
        // works for an open chain and for a ring.
        for (AX_ELEMENT* pzLoop = pzFirst; pzLoop != nullptr;) {
            int nFace = 0, nEdge = 0;
            AX_ELEMENT** apzFace = nullptr;
            AX_ELEMENT** apzEdge = nullptr;
            int* aiDir = nullptr;
            const int iRc = ax_MakeExtrusionSideFace(pzLoop, adNormal, dDistance, dTaperAngleDeg, &zFactory, &nFace,
                                                     &apzFace, &nEdge, &apzEdge, &aiDir);
            // Takes over the three arrays before the return code is looked at, so they are
            // released when the next line raises as well as at the end of each pass.
            struct Free {
                void* ap[3];
                ~Free()
                {
                    for (void*& p : ap)
                        ax_free(&p);
                }
            } zFree{{apzFace, apzEdge, aiDir}};
            if (iRc != 0)
                AX_RAISE("ax_MakeExtrusionSideFace");
            vSide.insert(vSide.end(), apzFace, apzFace + nFace);
            // A loop can give side faces and yet no edges at the far end. It then adds nothing to
            // the top, while its side faces still go into the shell.
            if (nEdge > 0) {
                zFactory.CreateTrimLoop(pzTop, nEdge, apzEdge, aiDir, nullptr, nullptr);
                bTopLoop = true;
            }
            if (ax_GetLoopNextInFace(pzLoop, &pzLoop) != 0)
                AX_RAISE("ax_GetLoopNextInFace");
            if (pzLoop == pzFirst)
                break;
        }
        // With no loop the top would be a face without boundary, so it is deleted again and the
        // caller receives null for it.
        if (!bTopLoop) {
            if (ax_dlfcal(0, pzTop) != 0)
                ax_ErrorClearHere("ax_ExtrudePlanarFaceToSolid", 0, "ax_dlfcal");
            pzTop = nullptr;
        }
        // The top keeps the normal of the base, so it looks outwards when the sweep follows that
        // normal. A distance of 5 gives the base -1 and the top and sides 1; a distance of -5
        // gives 1 and -1. No sense check follows on this route, so the directions must be right
        // here.
        const int d = dDistance < 0.0 ? -1 : 1;
        AX_ELEMENT* pzShell = st_PrepareShellForFace(pzPlanarFace, -d);
        if (pzTop != nullptr) {
            AX_ELEMENT* pzTopSur = nullptr;
            // The plane was copied at the size of the base's, while the taper changes the outline,
            // so its extent is fitted again after the trim loops are in place.
            if (ax_GetFaceTSur(pzTop, &pzTopSur) != 0 || ax_ModifyPlaneSizeOfTSur(adTol, pzTopSur, 1, 0) != 0)
                AX_RAISE("ax_ModifyPlaneSizeOfTSur");
            if (ax_addtfc(pzTop, pzShell, d, nullptr) != 0)
                AX_RAISE("ax_addtfc");
        }
        for (AX_ELEMENT* pz : vSide)
            if (ax_addtfc(pz, pzShell, d, nullptr) != 0)
                AX_RAISE("ax_addtfc");
        if (ppzShell != nullptr)
            *ppzShell = pzShell;
        if (ppzTopFace != nullptr)
            *ppzTopFace = pzTop;
        return 0;
    });
}

// Makes the parallelogram spanned by U and V at the origin, puts it into a new shell of the given
// volume and sweeps it along N by N's own length. The vectors need not be perpendicular, just
// independent.
int ax_CreateCuboidInVolume2(AX_ELEMENT* pzVolume, const double adOrigin[3], const double adVecU[3],
                             const double adVecV[3], const double adVecN[3], AX_ELEMENT** ppzNewShell,
                             AX_ELEMENT** ppzBottomFace, AX_ELEMENT** ppzTopFace)
{
    return KXU_GUARD_RC("ax_CreateCuboidInVolume2", 99, [&] {
        AX_CHECK(adOrigin != 0);
        AX_CHECK(adVecU != 0);
        AX_CHECK(adVecV != 0);
        AX_CHECK(adVecN != 0);
        AX_CHECK(ppzNewShell != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // A box needs three independent edges.
        double C[3];
        hx::Cross(adVecU, adVecV, C);
        const double dVolume = hx::Dot(C, adVecN);
        const double dScale = hx::Len(adVecU) * hx::Len(adVecV) * hx::Len(adVecN);
        // The triple product is compared with the product of the lengths, so the test judges the
        // angles and not the size. Edges of 10 at right angles give 1000 against 1000; an N lying
        // in the plane of U and V gives 0 and is refused. The negated comparisons also refuse
        // values that are not numbers.
        if (!(dScale > 0.0) || !(std::fabs(dVolume) > adTol[1] * dScale) || hx::Len(adVecU) < adTol[0] ||
            hx::Len(adVecV) < adTol[0] || hx::Len(adVecN) < adTol[0])
            AX_RAISE("the vectors span no box");
        // Frees the plane on leaving the function, also when one of the later steps raises.
        struct PlaneHolder {
            NF_PLANE* p = nullptr;
            ~PlaneHolder()
            {
                void* pv = p;
                nfFreGeo(&pv);
            }
        } zPlane;
        // The ranges run from 0 to the lengths of U and V, so U = (3, 0, 0) and V = (0, 4, 0) give
        // a patch of 3 by 4. The size matters because the bottom face is later bounded by the full
        // extent of this surface.
        if (ac_CreatePlane(adOrigin, adVecU, adVecV, adVecN, 0.0, hx::Len(adVecU), 0.0, hx::Len(adVecV),
                           &zPlane.p) != 0 ||
            zPlane.p == nullptr)
            AX_RAISE("ac_CreatePlane");
        grh::SurfaceHolder zSurf;
        if (gm_CnvPlaneToNURB(zPlane.p, &zSurf.p) != 0 || zSurf.p == nullptr)
            AX_RAISE("gm_CnvInfPlaneToNURB");
        int iTSurId = 0;
        if (ax_mxtsid2(&iTSurId) != 0)
            AX_RAISE("ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_CreateSrfOpt(iTSurId + 1, 0, 1, 1, -1, 0, 1, 0, 0, 0, 0, 0, 0, -1, 4, 0, 0, 0, 0, nullptr, nullptr,
                            nullptr, zSurf.p, 0, 2, &pzTSur) != 0 ||
            pzTSur == nullptr)
            AX_RAISE("ax_CreateSrf");
        AX_MATERIAL_COLOR zColor{};
        int bColor = 0;
        // The colour is optional: without a volume, or with one that has no colour, the surface
        // keeps what it was created with.
        if (pzVolume != nullptr && ax_GetVolMaterialColor(pzVolume, &zColor, &bColor) == 0 && bColor != 0) {
            AX_ELEMENT* pzSurface = nullptr;
            if (ax_GetTSurSurface(pzTSur, &pzSurface) == 0 && pzSurface != nullptr)
                ax_SetSurfMaterialColor(pzSurface, &zColor);
        }
        AX_ELEMENT* pzBottom = nullptr;
        if (ax_CreateFullBoundaryFace(adTol, pzTSur, &pzBottom) != 0 || pzBottom == nullptr)
            AX_RAISE("ax_CreateFullBoundaryFace");
        AX_ELEMENT* pzShell = st_AddShell(pzVolume);
        *ppzNewShell = pzShell;
        // The bottom face has to be in this shell before the sweep. ax_ExtrudeFaceToSolid2 then
        // finds the shell through the face and fills it, where it would otherwise open a new
        // volume. The direction 1 is provisional and is set anew there.
        if (ax_addtfc(pzBottom, pzShell, 1, nullptr) != 0)
            AX_RAISE("ax_addtfc");
        // The sweep reduces N to unit length and multiplies it by the thickness, so passing the
        // length of N restores the full vector.
        if (ax_ExtrudeFaceToSolid2(pzBottom, adVecN, hx::Len(adVecN), 0, ppzNewShell, ppzTopFace) != 0)
            AX_RAISE("ax_ExtrudeFaceToSolid2");
        if (ppzBottomFace != nullptr)
            *ppzBottomFace = pzBottom;
        return 0;
    });
}

int ax_CreateCuboidInVolume(AX_ELEMENT* pzVolume, const double adOrigin[3], const double adVecU[3],
                            const double adVecV[3], const double adVecN[3], AX_ELEMENT** ppzNewShell)
{
    return ax_CreateCuboidInVolume2(pzVolume, adOrigin, adVecU, adVecV, adVecN, ppzNewShell, nullptr, nullptr);
}

// Sweeps a connected sheet of faces into one new volume. The input faces are copied and the work
// is done on the copies. Returns -1 when the faces to be swept are not connected, -2 when a face
// looks against the sweep and 99 for other failures; *ppzExtrude receives the volume on success.
int ax_ExtrudeFacesToSolid(const double adTole[3], double dCoincTol, int nFace, AX_ELEMENT** apzFace,
                           const double adDirection[3], double dThickness, AX_ELEMENT** ppzExtrude)
{
    return KXU_GUARD_RC("ax_ExtrudeFacesToSolid", 99, [&] {
        AX_CHECK(adTole != 0);
        AX_CHECK(nFace != 0 && apzFace != 0);
        AX_CHECK(ppzExtrude != 0);
        AX_CHECK(nFace > 0 && adDirection != 0);
        if (std::fabs(dThickness) < adTole[1])
            AX_RAISE("dThickness is 0");
        *ppzExtrude = nullptr;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzFace[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        vuq::KacRollbackCurrentBody zBody(pzBody);
        double adDir[3];
        if (hxVecUnt(adTole[1], adDirection, adDir) != 0)
            AX_RAISE("hxVecUnt");
        // A negative thickness is allowed here, unlike in ax_ExtrudeFaceToSolid2: direction (0, 0,
        // 1) with -5 moves by (0, 0, -5).
        const double adTrans[3] = {dThickness * adDir[0], dThickness * adDir[1], dThickness * adDir[2]};
        double adM[16];
        st_Translation(adTrans, adM);

        // What this call makes goes again unless it succeeds: the volume
        // with what hangs on it, then the face copies no shell took.
        struct Undo {
            KtpTempFaceGroup::Ptr pzMade = KtpTempFaceGroup::Create();
            AX_ELEMENT* pzVolume = nullptr;
            AX_ELEMENT* pzTempShell = nullptr;
            bool bDone = false;
            ~Undo()
            {
                // Runs before the success test. On the normal path the pointer was already
                // cleared, so this acts when the work stopped while the temporary shell still
                // existed.
                if (pzTempShell != nullptr && ax_delshl(pzTempShell) != 0)
                    ax_ErrorClearHere("ax_ExtrudeFacesToSolid", 0, "ax_delshl");
                if (bDone)
                    return;
                if (pzVolume != nullptr && ax_RemoveVolume(&pzVolume) != 0)
                    ax_ErrorClearHere("ax_ExtrudeFacesToSolid", 0, "ax_RemoveVolume");
                int n = 0;
                _AX_FACE** ap = nullptr;
                pzMade->GetAllElement(&n, &ap);
                KtpTempFaceGroup::DeleteAllFace(n, ap, true, 0);
                KtpTempFaceGroup::FreeArray(&ap);
            }
        } zUndo;
        // To be called right after a face is created, before the next step that can raise, or the
        // undo would not know of that face.
        auto made = [&](AX_ELEMENT* pz) { zUndo.pzMade->AddElement(reinterpret_cast<_AX_FACE*>(pz)); };

        int iShellId = 0;
        if (ax_mxshid2(&iShellId) != 0)
            AX_RAISE("ax_mxshid2");
        // This shell belongs to no volume. It holds the copies while they are divided, so that
        // each has a use with a direction there.
        if (ax_addshl2(nullptr, iShellId + 1, -1, &zUndo.pzTempShell) != 0 || zUndo.pzTempShell == nullptr)
            AX_RAISE("ax_addshl2");
        // One mapping serves all copies, so an edge shared by two input faces can be found again
        // when the second is copied and the copied sheet stays connected. It is used again below
        // to get from the base to the top.
        KelAutoMappingArrayPtr zMapping;
        if (zMapping.Init() != 0)
            AX_RAISE("ax_InitMappingArray");
        std::vector<AX_ELEMENT*> vCopy;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_CopyFace(apzFace[i], 0, nullptr, 0, zMapping.Get(), &pzCopy) != 0 || pzCopy == nullptr)
                AX_RAISE("ax_CopyFace");
            made(pzCopy);
            int bUse = 0, iDir = 1;
            if (ax_GetFaceDirectionInShell(apzFace[i], &bUse, &iDir) != 0)
                AX_RAISE("ax_GetFaceDirectionInShell");
            // The copy takes over the direction of its input face; a face that is in no shell gets
            // 1.
            if (ax_addtfc(pzCopy, zUndo.pzTempShell, bUse != 0 ? iDir : 1, nullptr) != 0)
                AX_RAISE("ax_addtfc");
            vCopy.push_back(pzCopy);
        }
        std::vector<AX_ELEMENT*> vpzBaseFace;
        // Runs parallel to vpzBaseFace and tells which input face a piece came from. If input 0
        // gives two pieces and input 1 one, it holds 0, 0, 1.
        std::vector<int> viBaseToInputFace;
        const double adMeshTol[2] = {10.0 * dCoincTol, 5.0};
        const double s = dThickness < 0.0 ? -1.0 : 1.0;
        // Follows the actual sweep and not the given direction: with thickness -5 the direction
        // (0, 0, 1) becomes (0, 0, -1).
        const double adSilhouetteDir[3] = {s * adDir[0], s * adDir[1], s * adDir[2]};
        for (size_t j = 0; j < vCopy.size(); ++j) {
            int nUp = 0, nLow = 0;
            AX_ELEMENT** apzUp = nullptr;
            AX_ELEMENT** apzLow = nullptr;
            if (ax_DivideFaceAtSilhouetteLine(adMeshTol, vCopy[j], adSilhouetteDir, &nUp, &apzUp, &nLow, &apzLow) !=
                0) {
                // A face that cannot be divided is not an error here: the whole copy becomes a
                // base face, and the direction test further down still applies to it.
                ax_ErrorClearHere("ax_ExtrudeFacesToSolid", 0, "ax_DivideFaceAtSilhouetteLine");
                vpzBaseFace.push_back(vCopy[j]);
                viBaseToInputFace.push_back(static_cast<int>(j));
                continue;
            }
            for (int k = 0; k < nUp; ++k) {
                made(apzUp[k]);
                vpzBaseFace.push_back(apzUp[k]);
                viBaseToInputFace.push_back(static_cast<int>(j));
            }
            // Lower pieces take no part in the sweep and are deleted at once. A failure to delete
            // one is noted and does not stop the work.
            for (int k = 0; k < nLow; ++k)
                if (ax_dlfcal(0, apzLow[k]) != 0)
                    ax_ErrorClearHere("ax_ExtrudeFacesToSolid", 0, "ax_dlfcal");
            for (void* pv : {static_cast<void*>(apzUp), static_cast<void*>(apzLow)})
                ax_free(&pv);
        }
        AX_CHECK(vpzBaseFace.size() == viBaseToInputFace.size());
        if (ax_delshl(zUndo.pzTempShell) != 0)
            AX_RAISE("ax_delshl");
        // Cleared so that the undo does not delete the shell a second time.
        zUndo.pzTempShell = nullptr;

        // Kept in the undo from the start, so any later failure or early return removes the volume
        // with its contents.
        zUndo.pzVolume = st_AddVolume();
        AX_ELEMENT* pzShell = st_AddShell(zUndo.pzVolume);
        {
            int nGroup = 0;
            int* anSize = nullptr;
            AX_ELEMENT*** aapzGroup = nullptr;
            if (ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vpzBaseFace.size()), vpzBaseFace.data(), &nGroup,
                                                   &anSize, &aapzGroup) != 0)
                AX_RAISE("ax_ClassifyFacesIntoConnectedFaces");
            // Just the number of groups is of interest, so the lists are released before it is
            // judged.
            for (int i = 0; i < nGroup; ++i) {
                void* pv = aapzGroup[i];
                ax_free(&pv);
            }
            for (void* pv : {static_cast<void*>(aapzGroup), static_cast<void*>(anSize)})
                ax_free(&pv);
            // Dropping the lower pieces can split a sheet that was connected at first. Separate
            // parts would give several solids in one shell, so the call gives up here, and the
            // undo runs on this return too.
            if (nGroup != 1) {
                ax_ErrorClearHere("ax_ExtrudeFacesToSolid", -1, "The input sheets are separated.");
                return -1;
            }
        }
        const std::set<AX_ELEMENT*> zBase(vpzBaseFace.begin(), vpzBaseFace.end());
        for (size_t J = 0; J < vpzBaseFace.size(); ++J) {
            AX_ELEMENT* pzBase = vpzBaseFace[J];
            AX_ELEMENT* pzInput = apzFace[viBaseToInputFace[J]];
            if (ax_trmsrf(pzBase) != 0)
                ax_ErrorClearHere("ax_ExtrudeFacesToSolid", 0, "ax_trmsrf");
            double n[3];
            st_NormalAtMiddle(pzBase, n);
            // Two normals are needed. The plain one decides the direction of the base's use, while
            // this one, turned by the input face's first use, tells whether the face as the caller
            // oriented it looks along the sweep. If the input has no use, the plain normal stands.
            double nOriented[3] = {n[0], n[1], n[2]};
            AX_ELEMENT* pzTFace = nullptr;
            int iDir = 1;
            if (ax_GetFaceFirstTFace(pzInput, &pzTFace) != 0 || pzTFace == nullptr ||
                ax_GetTFaceDirection(pzTFace, &iDir) != 0)
                erClear();
            else if (iDir == -1)
                for (double& d : nOriented)
                    d = -d;
            // For n = (0, 0, 1), an input direction of -1 and a sweep of (0, 0, 5) the product is
            // -5 and the call ends with -2. A product of 0 passes.
            if (hx::Dot(nOriented, adTrans) < 0.0) {
                ax_ErrorClearHere("ax_ExtrudeFacesToSolid", -2, "wrong extruding direction");
                return -2;
            }
            // The base looks away from the sweep and the top along it, so the top, which has the
            // same surface normal, gets the opposite direction.
            const int iBaseDir = hx::Dot(n, adTrans) > 0.0 ? -1 : 1;
            if (ax_addtfc(pzBase, pzShell, iBaseDir, nullptr) != 0)
                AX_RAISE("ax_addtfc");
            AX_ELEMENT* pzTop = nullptr;
            // The base is now the source of the copy, so afterwards the mapping leads from each
            // base face and edge to its counterpart on top. The side faces depend on this.
            if (ax_CopyFace(pzBase, 1, adM, 0, zMapping.Get(), &pzTop) != 0 || pzTop == nullptr)
                AX_RAISE("ax_CopyFace");
            made(pzTop);
            if (ax_addtfc(pzTop, pzShell, -iBaseDir, nullptr) != 0)
                AX_RAISE("ax_addtfc");
        }
        st_CollectedElementArray zBoundary;
        // Edges between two base faces lie inside the sheet and get no side face; walls there
        // would cut the solid into cells.
        if (ax_GetBoundaryEdgesOfConnectedFaces(static_cast<int>(vpzBaseFace.size()), vpzBaseFace.data(),
                                                &zBoundary.n, &zBoundary.ap) != 0)
            AX_RAISE("ax_GetBoundaryEdgesOfConnectedFaces");
        st_ElementIdSet zSide;
        for (int i = 0; i < zBoundary.n; ++i) {
            AX_ELEMENT* pzF0 = nullptr;
            AX_ELEMENT* pzU0 = st_UvcOnFaces(zBoundary.ap[i], zBase, &pzF0);
            // Looks up the top's counterparts of the boundary edge and of the base face it lies
            // on. Without both there is nothing to span a side face to.
            AX_ELEMENT* pzEdgeCopy = zMapping.Get()->Find(AX_MAPPING_ARRAY::EDGE, zBoundary.ap[i]);
            AX_ELEMENT* pzFaceCopy = zMapping.Get()->Find(AX_MAPPING_ARRAY::FACE, pzF0);
            if (pzEdgeCopy == nullptr || pzFaceCopy == nullptr)
                AX_RAISE("internal error");
            AX_ELEMENT* pzF1 = nullptr;
            AX_ELEMENT* pzU1 = st_UvcOnFaces(pzEdgeCopy, {pzFaceCopy}, &pzF1);
            bool bConnectable = false;
            // Tests the pair against the sweep vector before a surface is built between the two UV
            // curves; a mismatch means that the mapping led to the wrong edge.
            if (st_IsConnectable(dCoincTol, adTrans, pzU0, pzU1, &bConnectable) != 0 || !bConnectable)
                AX_RAISE("internal error");
            AX_ELEMENT* pzSide = nullptr;
            if (st_Connect2Uvcs(dCoincTol, pzF0, pzU0, pzU1, &pzSide) != 0 || pzSide == nullptr)
                AX_RAISE("st_Connect2Uvcs");
            made(pzSide);
            st_ApxFaceSurface(adTole, pzSide);
            zSide.insert(pzSide);
            if (ax_addtfc(pzSide, pzShell, 0, nullptr) != 0)
                AX_RAISE("ax_addtfc");
        }
        const std::vector<AX_ELEMENT*> vSide(zSide.begin(), zSide.end());
        st_CollectedElementArray zFree;
        // A base without boundary edges has no side faces, and the search for free edges is then
        // skipped.
        if (!vSide.empty() &&
            ax_CollectAllFreeEdgeInFaces2(static_cast<int>(vSide.size()), vSide.data(), 1, 0, &zFree.n, &zFree.ap) > 0)
            AX_RAISE("ax_CollectAllFreeEdgeInFaces2");
        // Side faces are made one at a time, so two neighbours may each have an edge of their own
        // where they meet. Stitching joins such edges, without which the shell could not count as
        // closed.
        if (zFree.n > 0) {
            st_CollectedElementArray zStitched;
            if (ax_StitchEdges(zFree.n, zFree.ap, &zStitched.n, &zStitched.ap) != 0)
                AX_RAISE("ax_StitchEdges");
        }
        int bClosed = 0;
        // The open or closed state is set anew after stitching and read back; reading it earlier
        // would miss the joined edges.
        if (ax_SetShellOpenClose(pzShell, -1) != 0 || ax_GetShellFlag(pzShell, 1, &bClosed) != 0)
            AX_RAISE("ax_GetShellFlag");
        if (bClosed != 1)
            AX_RAISE("cannot create solid");
        // The side faces went in with direction 0, so the senses are checked once the shell is
        // known to be closed.
        if (ax_CheckTFaceSenseInShell2(pzShell, 1, 0) != 0)
            AX_RAISE("ax_CheckTFaceSenseInShell2");
        // Set after the last step that can raise. From here on the undo leaves the volume and its
        // faces alone.
        zUndo.bDone = true;
        *ppzExtrude = zUndo.pzVolume;
        return 0;
    });
}
