/*
 * Replaces the NURBS geometry of a surface element and clears what was derived from the old one.
 * ax_ReplaceSurfaceGeometry4 runs the optional refusal checks, prepares a working copy, collects
 * the degenerate uv-curves, drops the marks, stores the copy and deletes the collected uv-curves,
 * in that order, so that early failures leave the body alone. The shorter variants call it with
 * fixed arguments, while the plain update functions go straight to the store. The removal of
 * temporary degenerate uv-curves from a face shares the collecting and deleting helpers but lets
 * the boundary flags decide.
 */
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"

#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeFailToRecalcIntAttr.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"
#include "vuq_element/brep_edit/face_geometry/st_SurfaceGeometry.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/query/analytic/gm_CalcNurbsFromPlane.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_IsWorseSurfaceInCurvature.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

using mox::KxmSmartPtr;
using vuq::st_BrepOf;
using vuq::st_HandleOf;

namespace {

enum : int { AX_RSG_RC_NULL = 1, AX_RSG_RC_EXCEPTION = 99 };

// The store.
enum : int { AX_USG_RC_NULL_SURFACE = 1, AX_USG_RC_NULL_RECORD = 2, AX_USG_RC_COPY = 3, AX_USG_RC_FLAGS = 4 };

// Removing temporary degenerate uv-curves from a loop.
enum : int {
    // Codes 1 to 12 come from collecting, when this loop has lost nothing yet; codes from 21 on
    // come from deleting, when some uv-curves may be gone already.
    AX_TMPUVC_RC_LOOP_TYPE = 1,
    AX_TMPUVC_RC_UVCS = 2,
    AX_TMPUVC_RC_DEGEN = 11,
    AX_TMPUVC_RC_BOUNDARY = 12,
    AX_TMPUVC_RC_EDGE = 21,
    AX_TMPUVC_RC_EDGE_UVCS = 22,
    AX_TMPUVC_RC_DELETE_UVC = 23,
    AX_TMPUVC_RC_DELETE_EDGE = 24,
};

// The face-level removal.
enum : int { AX_RTDE_RC_NULL = 1, AX_RTDE_RC_ID = 10, AX_RTDE_RC_LOOP = 11 };

enum : int {
    AX_ATTR_TYPE_SELF_INT_SURFACE = 113,
    AX_ATTR_TYPE_EDGE_SURF_GAP = 1000004,
};

// A loop of this type is passed over by st_CollectTempUvcInLoop unless the caller asks for all
// loops.
enum : int { AX_LOOP_TYPE_SKIPPED = 2 };

const int AX_TOL_MODEL = 0;

const char* const s_acName = "ax_ReplaceSurfaceGeometry4";

// Recognisers and optional measurements that fail count as not done:
// their reports go.
struct st_ErrorMark {
    // The number of reports on the error stack at construction. Drop cuts the stack back to it, so
    // reports made before the mark survive and only those of the attempt go. The mark must
    // therefore be made just before the call it covers.
    int32_t nKeep = 0;
    st_ErrorMark() { erGetNum(&nKeep); }
    void Drop() const { erClearTo(nKeep); }
};

// Owns the analytic record that the recogniser hands out and frees it on every way out. Whoever
// passes the record on must set p to null first, or it would be freed while in use.
struct st_Form {
    void* p = nullptr;
    ~st_Form() { nfFreGeo(&p); }
};

// The faces of a trimmed surface, held so that a face deleted on the way
// can still be recognised as deleted.
bool st_FacesOf(AX_ELEMENT* pzTSur, std::vector<KxmSmartPtr<mox::KxmBrepFace>>* pvFace)
{
    pvFace->clear();
    // A surface that no trimmed surface uses has no faces: the list stays empty and the call
    // succeeds, so the replacement can go on without them.
    if (pzTSur == nullptr)
        return true;
    std::vector<AX_ELEMENT*> v;
    if (!vuq::st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &v))
        return false;
    for (AX_ELEMENT* p : v)
        pvFace->push_back(st_BrepOf<mox::KxmBrepFace>(p));
    return true;
}

// ---- Temporary degenerate uv-curves ----

// The degenerate uv-curves of a loop (a loop of type 2 only with
// bAllLoops); with bFlagDecides only those whose boundary flag is -1 (a
// caller that is about to set every flag to -1 passes false).
int st_CollectTempUvcInLoop(AX_ELEMENT* pzLoop, bool bAllLoops, bool bFlagDecides,
                            std::vector<KxmSmartPtr<mox::KxmBrepTEdge>>* pvUvc)
{
    static const char* const acName = "st_RemoveTempUvcInLoop";
    KxmSmartPtr<mox::KxmBrepLoop> pzL = st_BrepOf<mox::KxmBrepLoop>(pzLoop);
    if (pzL.IsNull())
        return ax_Fail(acName, AX_TMPUVC_RC_LOOP_TYPE, "ax_GetLoopType");
    // Tested before the uv-curves are listed, so a spared loop counts as success and adds nothing
    // to the caller's list.
    if (!bAllLoops && pzL->GetLoopTypeForVuqInternalUse() == AX_LOOP_TYPE_SKIPPED)
        return 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (!vuq::st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(acName, AX_TMPUVC_RC_UVCS, "ax_GetLoopAllUvc");
    for (AX_ELEMENT* pzUvc : vUvc) {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, AX_TMPUVC_RC_DEGEN, "ax_CheckUvcDegen");
        if (bDegen == 0)
            continue;
        KxmSmartPtr<mox::KxmBrepTEdge> pz = st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull())
            return ax_Fail(acName, AX_TMPUVC_RC_BOUNDARY, "ax_GetUvcBndFlag");
        // Example with bFlagDecides set: of two degenerate uv-curves with flags -1 and 3, only the
        // first is collected.
        if (bFlagDecides && pz->GetBoundaryForVuqInternalUse() != -1)
            continue;
        // The list is appended to and not cleared, so one vector can gather the uv-curves of
        // several loops and faces.
        pvUvc->push_back(pz);
    }
    return 0;
}

// Deletes the uv-curves collected, each still alive when its turn comes;
// with bDeleteEdges an edge left without uv-curve goes too.
int st_DeleteTempUvcs(const std::vector<KxmSmartPtr<mox::KxmBrepTEdge>>& vUvc, bool bDeleteEdges)
{
    static const char* const acName = "st_RemoveTempUvcInLoop";
    for (const KxmSmartPtr<mox::KxmBrepTEdge>& pz : vUvc) {
        // The smart pointer keeps the object, so its handle can still be tested after an earlier
        // deletion in this loop took the uv-curve out of the body.
        AX_ELEMENT* pzUvc = st_HandleOf(pz);
        if (st_BrepOf<mox::KxmBrepTEdge>(pzUvc).IsNull())
            continue;
        // The edge and its list of uses are read before ax_deluvc, while the uv-curve still
        // belongs to the edge. The list is thus the state before the deletion: a size of 1 means
        // that the uv-curve about to go is the last one, a size of 2 that the edge is still used
        // elsewhere.
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz->GetEdge();
        if (pzEdge.IsNull())
            return ax_Fail(acName, AX_TMPUVC_RC_EDGE, "ax_GetUvcEdge");
        std::vector<AX_ELEMENT*> vOnEdge;
        if (!vuq::st_ListOf(st_HandleOf(pzEdge), AX_LIST_EDGE_UVC, &vOnEdge))
            return ax_Fail(acName, AX_TMPUVC_RC_EDGE_UVCS, "ax_GetEdgeAllUvc");
        if (ax_deluvc(0, pzUvc) != 0)
            return ax_Fail(acName, AX_TMPUVC_RC_DELETE_UVC, "ax_deluvc");
        // The edge is looked up again because deleting its last uv-curve may already have removed
        // it; ax_dlegal is called only on an edge that is still live.
        if (bDeleteEdges && vOnEdge.size() == 1 && !st_BrepOf<mox::KxmBrepEdge>(st_HandleOf(pzEdge)).IsNull() &&
            ax_dlegal(st_HandleOf(pzEdge)) != 0)
            return ax_Fail(acName, AX_TMPUVC_RC_DELETE_EDGE, "ax_dlegal");
    }
    return 0;
}

// ---- The store ----

// Stores a copy of pzNew and applies the uv mode. When the uv data cannot
// be handled the old geometry is put back.
int st_UpdateSurfGeometry(const char* acName, const KxmSmartPtr<mox::KxmBrepSurface>& pz, const NF_SURFACE* pzNew,
                          int iUvMode)
{
    if (pz.IsNull())
        return ax_Fail(acName, AX_USG_RC_NULL_SURFACE, "NULL pointer");
    if (pzNew == nullptr)
        return ax_Fail(acName, AX_USG_RC_NULL_RECORD, "NULL pointer");
    // The old geometry has to be copied before the store, which replaces the record in the
    // element. If the surface had none, zOld.p stays null and restore has nothing to put back.
    vuq::st_Surface zOld;
    if (pz->GetSurfaceForVuqInternalUse() != nullptr && nfCpyNbf(pz->GetSurfaceForVuqInternalUse(), &zOld.p) != 0)
        return ax_Fail(acName, AX_USG_RC_COPY, "nfCpyNbf");
    if (const int iRc = vuq::st_StoreSurfaceGeometry(pz, pzNew))
        return ax_Fail(acName, iRc, "ax_UpdateSurfGeometryWithOrgUv");
    // Without a trimmed surface there are no uv data to handle, so the uv mode has no effect and
    // the store alone is the result.
    AX_ELEMENT* pzTSur = st_HandleOf(pz->GetTSurface());
    if (pzTSur == nullptr)
        return 0;
    // Puts back the geometry only. Uv-curves whose 2D geometry was removed before the failure stay
    // without it, and flags already set to -1 stay so. The code returned is that of the step that
    // failed, not of the second store.
    auto restore = [&](int iRc, const char* acCallee) {
        if (zOld.p != nullptr)
            vuq::st_StoreSurfaceGeometry(pz, zOld.p);
        return ax_Fail(acName, iRc, acCallee);
    };
    // Reset includes the removal, so modes 1 and 2 both pass here. Mode 0 skips this block and
    // leaves at the next test with the uv data untouched.
    if (iUvMode == AX_UV_MODE_REMOVE || iUvMode == AX_UV_MODE_RESET)
        if (const int iRc = ax_RemoveTSurUvGeometry(pzTSur))
            return restore(iRc, "ax_RemoveTSurUvGeometry");
    if (iUvMode != AX_UV_MODE_RESET)
        return 0;
    std::vector<AX_ELEMENT*> vFace, vLoop, vUvc;
    if (!vuq::st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return restore(AX_USG_RC_FLAGS, "ax_SetUvcBndFlag");
    for (AX_ELEMENT* pzFace : vFace) {
        if (!vuq::st_ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
            return restore(AX_USG_RC_FLAGS, "ax_SetUvcBndFlag");
        for (AX_ELEMENT* pzLoop : vLoop) {
            if (!vuq::st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
                return restore(AX_USG_RC_FLAGS, "ax_SetUvcBndFlag");
            // An entry that is no live uv-curve is passed over here and does not undo the store.
            for (AX_ELEMENT* pzUvc : vUvc)
                if (KxmSmartPtr<mox::KxmBrepTEdge> pzU = st_BrepOf<mox::KxmBrepTEdge>(pzUvc))
                    pzU->SetBoundaryForVuqInternalUse(-1);
        }
    }
    return 0;
}

// ---- Checks before the replacement ----

// Narrow patches per direction found with the narrow-patch-creation
// tolerance as fitting tolerance, less those found with the calculation
// tolerances; the first counts when they are 0 or less in both directions.
int st_NarrowPatchNumbers(const double adTol[3], double dNarrowTol, const NF_SURFACE* pzSurface, int* pnU, int* pnV)
{
    // Only the third tolerance differs from adTol, so the two measurements below differ in the
    // fitting tolerance alone.
    const double adNarrow[3] = {adTol[0], adTol[1], dNarrowTol};
    int nU = 0, nV = 0;
    if (const int iRc = mkCheckNarrowPatch2(adNarrow, pzSurface, MK_NARROW_MAXIMUM, &nU, nullptr, nullptr, &nV,
                                            nullptr, nullptr))
        return iRc;
    if (nU <= 0 && nV <= 0) {
        *pnU = nU;
        *pnV = nV;
        return 0;
    }
    // Patches that count as narrow under the calculation tolerances too are taken off. Example: 3
    // in u and 1 in v with the narrow tolerance, 1 and 1 with the calculation tolerances, gives 2
    // and 0. Both directions are subtracted even if only one had a positive count.
    int nU2 = 0, nV2 = 0;
    if (const int iRc = mkCheckNarrowPatch2(adTol, pzSurface, MK_NARROW_MAXIMUM, &nU2, nullptr, nullptr, &nV2,
                                            nullptr, nullptr))
        return iRc;
    *pnU = nU - nU2;
    *pnV = nV - nV2;
    return 0;
}

// True when the new surface has more narrow patches than the old one in u
// or in v; a measurement that fails lets the surface pass.
bool st_HasMoreNarrowPatches(const NF_SURFACE* pzOld, const NF_SURFACE* pzNew)
{
    // The start value of -1 matters: the call's result is not looked at, so if it writes nothing
    // the test below fails and the check is skipped.
    double dNarrowTol = -1.0;
    ax_GetTolNarrowPatchCreation(ax_GetModel(), &dNarrowTol);
    if (!(dNarrowTol > 0.0))
        return false;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return false;
    const st_ErrorMark zMark;
    int nNewU = 0, nNewV = 0;
    if (st_NarrowPatchNumbers(adTol, dNarrowTol, pzNew, &nNewU, &nNewV) != 0) {
        ax_Warn(s_acName, 0, "st_CalcNumberOfNarrowPatches");
        return false;
    }
    // The new surface is measured first, since one without narrow patches cannot have more than
    // the old one; the second measurement is then saved.
    if (nNewU <= 0 && nNewV <= 0)
        return false;
    int nOldU = 0, nOldV = 0;
    // A failure on the old surface passes without a trace, whereas one on the new surface leaves a
    // warning.
    if (st_NarrowPatchNumbers(adTol, dNarrowTol, pzOld, &nOldU, &nOldV) != 0) {
        zMark.Drop();
        return false;
    }
    // The comparison is strict and made per direction. From 2 in u and 0 in v to 2 and 0 passes;
    // from 2 and 0 to 0 and 1 is refused, although the total fell.
    return nNewU > nOldU || nNewV > nOldV;
}

// ---- The working copy of the new surface ----

// Flags decided again; an undetermined analytic form recognised, a plane
// of other orders than 2 and 2 rebuilt as the plane net (which resets the
// uv data: *piUvMode becomes 2). *piType receives the final form.
int st_PrepareCopy(const double adTol[3], double dTol0, vuq::st_Surface* pzCopy, int* piUvMode, int* piType)
{
    {
        const st_ErrorMark zMark;
        if (gm_CheckNbfFlagAll(adTol, dTol0, pzCopy->p) != 0)
            ax_Warn(s_acName, 0, "gm_CheckNbfFlagAll");
    }
    int iType = -1;
    ac_GetNbfType(pzCopy->p, &iType);
    *piType = iType;
    // A form that is already given is believed: neither the recognition nor the rebuilding of a
    // plane below is reached. A net that comes in marked as a plane with orders of 3 therefore
    // keeps them, and the uv mode stays as asked.
    if (iType != -1)
        return 0;
    if (ac_PrepareNbfPolynomial(pzCopy->p) != 0)
        ax_Warn(s_acName, 0, "ac_PrepareNbfPolynomial");
    st_Form zForm;
    int iRotation = -1, iNormal = -1;
    {
        const st_ErrorMark zMark;
        // A recogniser that fails is no failure of the replacement. The type becomes 0, which the
        // steps below treat as having no analytic record, and the surface is stored as a plain
        // net.
        if (gm_ApNfAn(adTol, adTol[2], pzCopy->p, &iType, &zForm.p, &iRotation, &iNormal) != 0) {
            zMark.Drop();
            iType = 0;
        }
    }
    // The type must not stay undetermined, as the caller compares it with the old surface's type.
    if (iType == -1)
        iType = 0;
    if (ac_SetNbfType(pzCopy->p, iType) != 0)
        return ax_Fail(s_acName, 2, "ac_SetNbfType");
    // Orders 2 and 2 already are the plane net's, so that net is kept. For other orders the net is
    // built anew from the recognised plane. Its parameters need not agree with those the uv-curves
    // were made for, hence the change of the uv mode to reset.
    if (iType == 1 && (pzCopy->p->uord != 2 || pzCopy->p->vord != 2)) {
        NF_SURFACE* pzPlane = nullptr;
        const int iRc = ap_RecalcSurfFromPlane(adTol, static_cast<const NF_PLANE*>(zForm.p), &pzPlane);
        if (iRc != 0) {
            // A failed rebuild may have left a partial net, and pzPlane has no owner yet.
            nfFreNbf(&pzPlane);
            return ax_Fail(s_acName, iRc, "ap_RecalcSurfFromPlane");
        }
        // From here the copy owns the rebuilt net; every later step must go through pzCopy->p and
        // not through a pointer taken before.
        pzCopy->Reset(pzPlane);
        *piUvMode = AX_UV_MODE_RESET;
    }
    // Done after a possible rebuild, so that rotation, normal direction and analytic record end up
    // on the net that will be stored.
    if (iType != 0 && iType != -1) {
        ac_SetNbfRotationParam(pzCopy->p, iRotation);
        ac_SetNbfNormalDirection(pzCopy->p, iNormal);
        if (ac_UpdateNbfAnalytic(pzCopy->p, zForm.p) != 0)
            return ax_Fail(s_acName, 3, "ac_UpdateNbfAnalytic");
        // The copy has taken over the record, so st_Form must not free it. When the update fails
        // this line is not reached and st_Form still does.
        zForm.p = nullptr;
    }
    *piType = iType;
    return 0;
}

// ---- Marks computed from the old surface ----

int st_DropMarks(AX_ELEMENT* pzTSur, const std::vector<KxmSmartPtr<mox::KxmBrepFace>>& vFace)
{
    // Gap marks and gap records go from all faces first, then the marks of the uv-curves. A
    // failure returns at once, and nothing dropped up to then is put back.
    for (const KxmSmartPtr<mox::KxmBrepFace>& pzFace : vFace) {
        AX_ELEMENT* p = st_HandleOf(pzFace);
        if (const int iRc = ax_ClearFaceGapAttr(p))
            return ax_Fail(s_acName, iRc, "ax_ClearFaceGapAttr");
        if (const int iRc = ax_RemoveRelatedAttribute(p, AX_ATTR_TYPE_EDGE_SURF_GAP))
            return ax_Fail(s_acName, iRc, "ax_RemoveRelatedAttribute");
    }
    for (const KxmSmartPtr<mox::KxmBrepFace>& pzFace : vFace) {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (const int iRc = ax_CollectAllEdgeInFace(st_HandleOf(pzFace), &nEdge, &apzEdge))
            return ax_Fail(s_acName, iRc, "ax_CollectAllEdgeInFace");
        // Copied into a vector so that the array can be freed here, before the early returns of
        // the loops below. The null test keeps the range empty when the call hands out no array.
        const std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + (apzEdge == nullptr ? 0 : nEdge));
        void* pv = apzEdge;
        ax_free(&pv);
        std::vector<AX_ELEMENT*> vUvc;
        // The uses of an edge include the uv-curve on the neighbour face. Its mark goes too, as an
        // intersection along the edge involves this surface as well. An edge shared by two of the
        // faces is simply handled twice.
        for (AX_ELEMENT* pzEdge : vEdge) {
            if (!vuq::st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
                return ax_Fail(s_acName, 11, "ax_GetEdgeAllUvc");
            for (AX_ELEMENT* pzUvc : vUvc)
                if (const int iRc = ax_DeleteUvcFailToRecalcIntAttr(pzUvc))
                    return ax_Fail(s_acName, iRc, "ax_DeleteUvcFailToRecalcIntAttr");
        }
    }
    if (const int iRc = ax_RemoveRelatedAttribute(pzTSur, AX_ATTR_TYPE_SELF_INT_SURFACE))
        return ax_Fail(s_acName, iRc, "ax_RemoveRelatedAttribute");
    if (const int iRc = ax_RemoveCheckedInfoOfSelfIntSurface(pzTSur))
        return ax_Fail(s_acName, iRc, "ax_RemoveCheckedInfoOfSelfIntSurface");
    return 0;
}

} // namespace

// Everything that can fail without changing the body comes first: the
// checks, the working copy and its analytic form, and the list of
// uv-curves that will go; so a failure there leaves the body as it was.
// Once the geometry is stored it stays, whatever fails after.
int ax_ReplaceSurfaceGeometry4(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew, int iUvMode, int iCheckMode,
                               int bNarrowCheck, int bCurvatureCheck)
{
    // The guard turns an exception thrown in the body into code 99, so none leaves the function.
    // The lambda captures by reference, which lets st_PrepareCopy change iUvMode below.
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_RSG_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepSurface> pz = st_BrepOf<mox::KxmBrepSurface>(pzSurface);
        if (pz.IsNull() || pzNew == nullptr)
            return ax_Fail(s_acName, AX_RSG_RC_NULL, "NULL pointer");
        AX_ELEMENT* pzTSur = st_HandleOf(pz->GetTSurface());
        // Without a trimmed surface there are no faces whose continuity could break, so the check
        // is skipped even when asked for.
        if ((iCheckMode == AX_SURF_CHECK_CONTINUITY || iCheckMode == AX_SURF_CHECK_CONTINUITY_ALSO) &&
            pzTSur != nullptr) {
            int bKeep = 1;
            if (const int iRc = ax_CheckNewNbfKeepContinuity(pzTSur, const_cast<NF_SURFACE*>(pzNew), &bKeep))
                return ax_Fail(s_acName, iRc, "ax_CheckNewNbfKeepContinuity");
            // Refusals return directly and not through ax_Fail, which is why nothing is logged for
            // them.
            if (bKeep == 0)
                return static_cast<int>(AX_SURF_REFUSED_CONTINUITY);
        }
        // This pointer leads into the element itself. It may be read only up to the store, which
        // replaces the record behind it.
        const NF_SURFACE* pzOld = pz->GetSurfaceForVuqInternalUse();
        if (bNarrowCheck != 0 && pzOld != nullptr && st_HasMoreNarrowPatches(pzOld, pzNew))
            return static_cast<int>(AX_SURF_REFUSED_NARROW_PATCH);
        // If the curvature cannot be measured the surface passes and the reports of the attempt
        // are dropped; only a successful measurement can refuse it.
        if (bCurvatureCheck != 0 && pzOld != nullptr) {
            const st_ErrorMark zMark;
            int bWorse = 0;
            if (gm_IsWorseSurfaceInCurvature(1, pzOld, pzNew, &bWorse, nullptr) == 0) {
                if (bWorse != 0)
                    return static_cast<int>(AX_SURF_REFUSED_CURVATURE);
            } else {
                zMark.Drop();
            }
        }

        // The caller's record is const and stays the caller's. Flags, type and a rebuilt plane all
        // go into this copy, which is freed on every return.
        vuq::st_Surface zCopy;
        if (nfCpyNbf(pzNew, &zCopy.p) != 0)
            return ax_Fail(s_acName, AX_RSG_RC_NULL, "nfCpyNbf");
        // The two checks above tolerate missing old geometry by skipping themselves. It is refused
        // here, ahead of the first change to the body.
        if (pzOld == nullptr)
            return ax_Fail(s_acName, AX_RSG_RC_NULL, "NULL pointer for original NURBS data");
        int iOldType = -1, iNewType = -1;
        ac_GetNbfType(pzOld, &iOldType);
        double adTol[3] = {0.0, 0.0, 0.0}, dTol0 = 0.0;
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(s_acName, 2, "ax_GetTol");
        if (ax_GetModelTolerance(ax_GetModel(), AX_TOL_MODEL, &dTol0) != 0)
            return ax_Fail(s_acName, 2, "ax_GetModelTolerance");
        // Has to run before the uv mode is looked at below, since a rebuilt plane turns any mode
        // into reset.
        if (const int iRc = st_PrepareCopy(adTol, dTol0, &zCopy, &iUvMode, &iNewType))
            return iRc;

        std::vector<KxmSmartPtr<mox::KxmBrepFace>> vFace;
        if (!st_FacesOf(pzTSur, &vFace))
            return ax_Fail(s_acName, 11, "ax_GetTSurAllFace");
        // Once every flag is -1 the temporary degenerate uv-curves are the
        // degenerate ones; which they are is known before anything changes.
        std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vTempUvc;
        if (iUvMode == AX_UV_MODE_RESET) {
            // Loops of type 2 are included only when the analytic type changes: plane to cylinder
            // takes them in, plane to plane spares them.
            const bool bAllLoops = iOldType != iNewType;
            std::vector<AX_ELEMENT*> vLoop;
            for (const KxmSmartPtr<mox::KxmBrepFace>& pzFace : vFace) {
                if (!vuq::st_ListOf(st_HandleOf(pzFace), AX_LIST_FACE_LOOP, &vLoop))
                    return ax_Fail(s_acName, 11, "ax_GetFaceAllLoop");
                // The flags still hold their old values here. Passing false ignores them, because
                // the store will set them all to -1 before the collected uv-curves are deleted.
                for (AX_ELEMENT* pzLoop : vLoop)
                    if (const int iRc = st_CollectTempUvcInLoop(pzLoop, bAllLoops, false, &vTempUvc))
                        return ax_Fail(s_acName, iRc, "st_RemoveTempUvcInLoop");
            }
        }

        if (pzTSur != nullptr)
            if (const int iRc = st_DropMarks(pzTSur, vFace))
                return iRc;
        // Must follow the collecting, which judges the uv-curves while their 2D geometry still
        // exists, and precede the deletion, so that a failed store does not cost the body any
        // uv-curves.
        if (const int iRc = st_UpdateSurfGeometry(s_acName, pz, zCopy.p, iUvMode))
            return iRc;
        // The new geometry stays even when a uv-curve cannot be deleted: the
        // uv data it replaced are gone already.
        if (const int iRc = st_DeleteTempUvcs(vTempUvc, false))
            return ax_Fail(s_acName, iRc, "st_RemoveTempUvcInLoop");
        return 0;
    });
}

int ax_ReplaceSurfaceGeometry3(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew, int iUvMode, int iCheckMode)
{
    return ax_ReplaceSurfaceGeometry4(pzSurface, pzNew, iUvMode, iCheckMode, 0, 0);
}

int ax_ReplaceSurfaceGeometry2(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew, int iUvMode)
{
    return ax_ReplaceSurfaceGeometry4(pzSurface, pzNew, iUvMode, 0, 0, 0);
}

int ax_ReplaceSurfaceGeometry(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew)
{
    return ax_ReplaceSurfaceGeometry4(pzSurface, pzNew, AX_UV_MODE_RESET, 0, 0, 0);
}

int ax_UpdateSurfGeometry2(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew, int iUvMode)
{
    static const char* const acName = "ax_UpdateSurfGeometry2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RSG_RC_EXCEPTION), [&] {
        // No recognition, no dropping of marks and no deletion of uv-curves happens on this way; a
        // caller that needs those has to use the replace functions. A handle of the wrong kind
        // arrives as a null pointer and gets code 1.
        return st_UpdateSurfGeometry(acName, st_BrepOf<mox::KxmBrepSurface>(pzSurface), pzNew, iUvMode);
    });
}

int ax_UpdateSurfGeometry(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew)
{
    return ax_UpdateSurfGeometry2(pzSurface, pzNew, AX_UV_MODE_RESET);
}

int ax_ClearFaceBoundaryFlag(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_ClearFaceBoundaryFlag";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RSG_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepFace> pz = st_BrepOf<mox::KxmBrepFace>(pzFace);
        if (pz.IsNull())
            return ax_Fail(acName, 1, "NULL pointer");
        // Only this loop is touched. A face without one has no flags to clear and counts as done.
        KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pz->GetOuterLoop();
        if (pzLoop.IsNull())
            return 0;
        std::vector<AX_ELEMENT*> vUvc;
        if (!vuq::st_ListOf(st_HandleOf(pzLoop), AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(acName, 2, "ax_SetUvcBndFlag");
        // The flags are set one by one, so a bad entry ends the loop with the earlier uv-curves
        // already at -1.
        for (AX_ELEMENT* pzUvc : vUvc) {
            KxmSmartPtr<mox::KxmBrepTEdge> pzU = st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
            if (pzU.IsNull())
                return ax_Fail(acName, 2, "ax_SetUvcBndFlag");
            pzU->SetBoundaryForVuqInternalUse(-1);
        }
        return 0;
    });
}

// Whether the face went on the way is told by the face itself, held
// meanwhile, not by a search of its id: ids of 0 and below and repeated
// ids exist, and a search could find another face.
int ax_RemoveTemporaryDegenerateEdgeFromFace2(AX_ELEMENT** ppzFace, int iMode)
{
    static const char* const acName = "ax_RemoveTemporaryDegenerateEdgeFromFace2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RSG_RC_EXCEPTION), [&] {
        if (ppzFace == nullptr)
            return ax_Fail(acName, AX_RTDE_RC_NULL, "NULL input");
        const KxmSmartPtr<mox::KxmBrepFace> pzFace = st_BrepOf<mox::KxmBrepFace>(*ppzFace);
        if (pzFace.IsNull())
            return ax_Fail(acName, AX_RTDE_RC_NULL, "NULL input");
        int32_t iId = 0;
        if (ax_getidx(*ppzFace, &iId) != 0)
            return ax_Fail(acName, AX_RTDE_RC_ID, "ax_getidx");
        std::vector<AX_ELEMENT*> vLoop;
        if (!vuq::st_ListOf(*ppzFace, AX_LIST_FACE_LOOP, &vLoop))
            return ax_Fail(acName, AX_RTDE_RC_LOOP, "ax_DoForAllWithDataByTable");
        // All loops are held before the first deletion. Deleting the last uv-curve of a loop can
        // take the loop away, and the held objects let the loop below notice that and pass on.
        std::vector<KxmSmartPtr<mox::KxmBrepLoop>> vzLoop;
        for (AX_ELEMENT* pzLoop : vLoop)
            vzLoop.push_back(st_BrepOf<mox::KxmBrepLoop>(pzLoop));
        for (const KxmSmartPtr<mox::KxmBrepLoop>& pzLoop : vzLoop) {
            AX_ELEMENT* pzL = st_HandleOf(pzLoop);
            if (st_BrepOf<mox::KxmBrepLoop>(pzL).IsNull())
                continue;
            std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
            // Collecting again for each loop sees the body as the previous loop left it. Here the
            // flags decide, and an edge goes with its last uv-curve, unlike in the replacement,
            // which keeps such edges.
            if (st_CollectTempUvcInLoop(pzL, iMode != 0, true, &vUvc) != 0 || st_DeleteTempUvcs(vUvc, true) != 0)
                return ax_Fail(acName, AX_RTDE_RC_LOOP, "st_RemoveTempUvcInLoop");
        }
        if (pzFace->IsDeletedObject())
            *ppzFace = nullptr;
        return 0;
    });
}

int ax_RemoveTemporaryDegenerateEdgeFromFace(AX_ELEMENT* pzFace)
{
    // The address is that of the parameter, so a face deleted on the way becomes null only in this
    // function and the caller is left with a handle to a deleted face.
    return ax_RemoveTemporaryDegenerateEdgeFromFace2(&pzFace, 0);
}
