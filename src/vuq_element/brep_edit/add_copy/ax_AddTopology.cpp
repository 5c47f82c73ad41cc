/*
 * Adds uv-curves, loops, trimmed faces, faces, shells and volumes to the model and attaches curves
 * to uv-curves. The id forms look up the owners and call the handle forms, which check their
 * input, allocate the element, push it into its owners' lists and set its start values. Loops,
 * faces, shells and volumes get their id first and then enter the body's index table. A loop,
 * trimmed face or shell made without its face, shell or volume is locked instead. The Adapt
 * functions mainly do the id and table step, for elements built in the object model, and need a
 * current body.
 */
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_TopologyEdit.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/st_FaceMeshUpkeep.h"
#include "vuq_access/element_access/geometry_topology/st_ShellOpenClose.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/uv/uvMkPCr2.h"
#include "nurbs/uv/uvUVEdg2.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_ADD_RC_EXCEPTION = 99 };
// ax_addtfc: the face's mesh could not be judged or dropped.
enum : int { AX_ADDTFC_RC_MESH = 31 };

// Ids of 0 or below are stored as 0, which stands for no id: 7 stays 7, -5 becomes 0.
int32_t st_StoredId(int iId)
{
    return iId > 0 ? iId : 0;
}

// A NURBS record that goes unless handed on.
struct st_Curve {
    // The struct owns the record in p and frees it at the end of its scope. It must not be copied,
    // since both copies would free the same record: hand it on with Release or swap the p members.
    NW_CURVE* p = nullptr;
    ~st_Curve() { nwFreNbs(&p); }
    // Clears p before returning, so the destructor no longer frees the record and the caller owns
    // it.
    NW_CURVE* Release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
};

// The same record, number for number: a curve that was only computed again.
bool st_SameCurve(const NW_CURVE* a, const NW_CURVE* b)
{
    // Two null curves count as the same, one null curve as different.
    if (a == nullptr || b == nullptr)
        return a == b;
    int32_t nComponent = 0;
    // The sizes are compared before the arrays, so one count taken from a serves for both curves
    // below. A missing array, or a failure to get the component count, gives false, which callers
    // treat as a change.
    if (a->dim != b->dim || a->ratflg != b->ratflg || a->mord != b->mord || a->ncpnt != b->ncpnt ||
        nwCalCmpCtp(a->dim, a->ratflg, &nComponent) != 0 || a->knot == nullptr || b->knot == nullptr ||
        a->cpnt == nullptr || b->cpnt == nullptr)
        return false;
    // The values must match exactly, without a tolerance. A curve of order 4 with 5 control points
    // of 4 components compares 4 + 5 = 9 knots and 5 * 4 = 20 coordinates.
    return std::equal(a->knot, a->knot + a->mord + a->ncpnt, b->knot) &&
           std::equal(a->cpnt, a->cpnt + static_cast<size_t>(a->ncpnt) * nComponent, b->cpnt);
}

// The 2D curve of the points, (u, v, 0, w) per control point.
int st_Make2DCurve(int iPointType, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
                   NW_CURVE** ppzCurve)
{
    // A curve needs at least as many control points as its order, and adKnot must hold iOrder +
    // nPoint values: order 4 with 6 points takes 10 knots.
    if (adKnot == nullptr || adPoint == nullptr || iOrder < 1 || nPoint < iOrder)
        return 3;
    // iPointType is the count of numbers per input point, and so also the stride through adPoint.
    if (iPointType < 2 || iPointType > 4)
        return 4;
    std::vector<double> vd(static_cast<size_t>(nPoint) * 4);
    // Widens each point to four numbers. With iPointType 3, point 2 is read from adPoint[6] on and
    // written from vd[8] on.
    for (int i = 0; i < nPoint; ++i) {
        const double* pd = adPoint + static_cast<size_t>(i) * iPointType;
        double* pz = &vd[static_cast<size_t>(i) * 4];
        pz[0] = pd[0];
        pz[1] = pd[1];
        pz[2] = 0.0;
        // The weight is the last number of the point: index 2 for type 3, index 3 for type 4. Type
        // 2 carries none and gets 1.0. With type 4 the third input number is dropped, as the curve
        // lies in the uv plane.
        pz[3] = iPointType == 2 ? 1.0 : pd[iPointType - 1];
    }
    return nwStNURB(iOrder, nPoint, vd.data(), adKnot, ppzCurve) == 0 ? 0 : 3;
}

// A new uv geometry holding the record (taken over) on the uv-curve.
void st_NewUVGeom(const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc, NW_CURVE* pzOwned)
{
    // zCurve takes the record at once, so that it is freed if the allocation fails. As nothing is
    // returned, a failure is raised and reaches the guard of the calling function.
    st_Curve zCurve;
    zCurve.p = pzOwned;
    KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom;
    if (ax_AllocateUVGeom(&pzGeom) != 0 || pzGeom.IsNull())
        AX_RAISE("ax_AllocateUVGeom");
    pzUvc->SetUVGeom(pzGeom);
    // Only here does the record pass from zCurve to the uv geometry.
    pzGeom->SetUVCurveForVuqInternalUse(zCurve.Release());
}

// The failure of a uv-curve creation is also shown while debugging.
int st_ShowUvcError(int iRc)
{
    // Returns iRc unchanged, so it can wrap a return expression. The text needs at most 39
    // characters with its terminator, for an 11-character number, and fits the buffer.
    if (iRc != 0 && ax_GetDebugLevel() > 1) {
        char acText[64];
        std::snprintf(acText, sizeof(acText), "(ax_adduvc) Error irc = (%" PRId32 ")\n", static_cast<int32_t>(iRc));
        ax_ShowMessageString(AX_MESSAGE_ERROR, 2, acText);
    }
    return iRc;
}

// An owner of the id form: ids of 0 or below name none, and one that is not
// found is passed on as null.
template <class F>
AX_ELEMENT* st_OwnerById(int iId, F&& fnSearch)
{
    // The result of a failed search is discarded even if the search had set pz. The caller cannot
    // tell "no id given" from "id not found": both lead to an element without that owner, or to a
    // refusal where the owner is required.
    AX_ELEMENT* pz = nullptr;
    if (iId <= 0 || fnSearch(iId, &pz) != 0)
        return nullptr;
    return pz;
}

// Layer, display, pick and line type (iLineType < 0: none given) and the
// colour; false when a value is refused.
bool st_SetDisplayValues(mox::KxmElement& zElement, int iLayer, int iDisplay, int iPick, int iLineType,
                         const AX_MATERIAL_COLOR& zColor)
{
    // The values are set one after the other, so a refusal midway leaves the earlier ones on the
    // element. The guard is given false as its code, where the other guards here are given 99.
    return KXU_GUARD_RC("st_SetDisplayAttributes", false, [&] {
        vuq::st_SetLayer(zElement, iLayer);
        vuq::st_SetDisplay(zElement, iDisplay);
        vuq::st_SetPick(zElement, iPick);
        // A negative line type is skipped, so the element keeps the one it has. Volumes use this
        // by passing -1.
        if (iLineType >= 0)
            vuq::st_SetLineType(zElement, iLineType);
        vuq::st_SetMaterialColor(zElement, zColor);
        return true;
    });
}

// The legacy colour id as a material colour; false when it cannot be
// converted (an id that names no colour gives the default colour).
bool st_ColorOfId(int iColorId, AX_MATERIAL_COLOR* pzColor)
{
    *pzColor = AX_MATERIAL_COLOR{};
    // Only a positive code is a failure; 0 and negative codes keep the colour that was delivered.
    return ax_ConvertQox2ColorIdToMaterialColor(iColorId, 0, pzColor) <= 0;
}

// The current body, or null.
_AX_BODY* st_CurrentBody()
{
    // A failed query and a body that is not set both come out as null, so callers need a single
    // test.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0)
        return nullptr;
    return pzBody;
}

// The id and the current body's id table for an element built in the
// object model; 0, or the table's code (1 without body or element).
int st_RegisterInCurrentBody(const char* acName, AX_ELEMENT* pzHandle, int iId, int iFailure)
{
    // Each failure is reported under the caller's iFailure and not under the code of the step that
    // failed; the step is named only in the message text. The element is not pushed into a body
    // list here.
    _AX_BODY* pzBody = st_CurrentBody();
    if (pzBody == nullptr || pzHandle == nullptr)
        return ax_Fail(acName, iFailure, pzBody == nullptr ? "No Body" : "NULL pointer");
    // The id is set before the table takes the element, so that the element already carries it
    // when it is entered.
    int iRc = ax_setidx(pzHandle, st_StoredId(iId));
    if (iRc != 0)
        return ax_Fail(acName, iFailure, "ax_setidx");
    if ((iRc = ax_AddElementToIndexTable(pzBody, pzHandle)) != 0)
        return ax_Fail(acName, iFailure, "ax_AddElementToIndexTable");
    return 0;
}

} // namespace

// ---- Uv-curves ----

int ax_adduv2(AX_ELEMENT* pzTSur, AX_ELEMENT* pzEdge, AX_ELEMENT* pzGeomEdge, int iDirection, int iBoundary,
              int iPointType, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
              AX_ELEMENT** ppzUvc)
{
    // Checks the handles, makes the 2D curve from the carrier edge or the points, and only then
    // allocates the uv-curve, locks it and hangs it on pzEdge. With no carrier and nPoint below 1
    // the uv-curve is made without geometry.
    static const char* const acName = "ax_adduv2";
    return st_ShowUvcError(KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepEdge> pzE = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
        if (pzE.IsNull() || ppzUvc == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepTSurface> pzT;
        // A null trimmed surface is allowed and leaves the uv-curve without one, but a handle of
        // another type is refused. The same holds for the carrier edge below.
        if (pzTSur != nullptr && (pzT = vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur)).IsNull())
            return ax_Fail(acName, 1, "pzTSur is no trimmed surface");
        KxmSmartPtr<mox::KxmBrepEdge> pzG;
        if (pzGeomEdge != nullptr && (pzG = vuq::st_BrepOf<mox::KxmBrepEdge>(pzGeomEdge)).IsNull())
            return ax_Fail(acName, 5, "pzGeomEdge is no edge");
        // The carrier is deleted once it has served: one that uv curves use
        // (the new one's own edge among them) cannot be.
        if (!pzG.IsNull() && (pzG.Get() == pzE.Get() || !pzG->GetTEdgeList().IsEmpty()))
            return ax_Fail(acName, 5, "the carrier edge is in use");

        // The 2D curve first: a refused input leaves nothing behind.
        st_Curve z2D;
        // The carrier edge comes before the points: when both are given, the points are ignored.
        // Its curve is copied because the edge is deleted at the end.
        if (!pzG.IsNull()) {
            KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzG->GetCurve();
            if (pzCurve.IsNull() || pzCurve->GetGeometryPtr() == nullptr ||
                nwCpyNbs(pzCurve->GetGeometryPtr(), &z2D.p) != 0)
                return ax_Fail(acName, 5, "st_CopyGeomFromEdge");
        } else if (nPoint >= 1) {
            if (st_Make2DCurve(iPointType, iOrder, nPoint, adKnot, adPoint, &z2D.p) != 0)
                return ax_Fail(acName, 4, "st_CreateUVGeom");
        }
        // Stored in the form the holder keeps (and a read gives back).
        if (z2D.p != nullptr && ax_MakeUvCurve2D(z2D.p) != 0)
            return ax_Fail(acName, pzG.IsNull() ? 4 : 5, "ax_MakeUvCurve2D");

        // From here on the model changes, so checks that can refuse the input belong above this
        // line.
        KxmSmartPtr<mox::KxmBrepTEdge> pzUvc;
        if (ax_AllocateUVCrv(&pzUvc) != 0 || pzUvc.IsNull())
            return ax_Fail(acName, 3, "ax_AllocateUVCrv");
        AX_ELEMENT* pzHandle = vuq::st_HandleOf(pzUvc);
        // The lock is taken before the push. The failure path of the push gives it back; on
        // success it is not released in this function.
        int iRc = ax_LockElement(pzUvc);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_LockElement");
        // The status tells whether a 2D curve is present: 1 with one, 0 without.
        // ax_AttachUvcGeometry reads it to choose between replacing a curve and making a new uv
        // geometry.
        pzUvc->SetGeometryStatusForVuqInternalUse(z2D.p != nullptr ? 1 : 0);
        if (z2D.p != nullptr)
            st_NewUVGeom(pzUvc, z2D.Release());
        if ((iRc = ax_PushBack(pzHandle, pzEdge, AX_LIST_EDGE_UVC)) != 0) {
            ax_UnlockElement(pzUvc);
            return ax_Fail(acName, 7, "ax_PushBack");
        }
        // The trimmed surface is linked only after the edge has accepted the uv-curve, so a failed
        // push leaves no entry there. ax_AttachUv3dGeometry later needs this link to compute a 2D
        // curve.
        if (!pzT.IsNull())
            pzT->AddTEdgeForVuqInternalUse(pzUvc);
        // Uv-curves carry no id of their own here, and they are not entered in the index table.
        ax_setidx(pzHandle, 0);
        pzUvc->SetBoundaryForVuqInternalUse(iBoundary);
        pzUvc->SetSeamForVuqInternalUse(0);
        pzUvc->SetDirectionForVuqInternalUse(iDirection);
        pzUvc->SetUserValueForVuqInternalUse(0, 0);
        pzUvc->SetUserValueForVuqInternalUse(1, 0);
        *ppzUvc = pzHandle;
        // The carrier edge of the 2D curve has served.
        if (pzGeomEdge != nullptr) {
            // The local pointer lets go of the carrier before the edge is deleted. The new
            // uv-curve is already in place then and does not depend on the edge, since it holds a
            // copy of the curve.
            pzG.Release();
            AX_ELEMENT* pzCarrier = pzGeomEdge;
            if (ax_deledg(&pzCarrier) != 0)
                return ax_Fail(acName, 5, "ax_deledg");
        }
        return 0;
    }));
}

// The id form needs the edge. A trimmed surface or carrier id that is not found is treated as not
// given, so the points are used when the carrier is missing.
int ax_adduvc(int iTSurId, int iEdgeId, int iGeomEdgeId, int iDirection, int iBoundary, int iPointType,
              int iOrder, int nPoint, const double* adKnot, const double* adPoint, AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "ax_adduvc";
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr)
        return st_ShowUvcError(ax_Fail(acName, 1, "ax_ckegid"));
    AX_ELEMENT* pzTSur = st_OwnerById(iTSurId, ax_SearchTSurById);
    AX_ELEMENT* pzGeomEdge = st_OwnerById(iGeomEdgeId, ax_ckegid);
    // Failures of ax_adduv2 are all reported as 2. While debugging two messages appear for one
    // failure, first with the inner code and then with 2, as both functions show their result.
    if (ax_adduv2(pzTSur, pzEdge, pzGeomEdge, iDirection, iBoundary, iPointType, iOrder, nPoint, adKnot, adPoint,
                  ppzUvc) != 0)
        return st_ShowUvcError(ax_Fail(acName, 2, "ax_adduv2"));
    return 0;
}

// Puts a copy of pz2D on the uv-curve, so the caller keeps its record. An existing curve is
// replaced within its uv geometry; otherwise a new uv geometry is made.
int ax_AttachUvcGeometry(AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, int iGeomStatus)
{
    static const char* const acName = "ax_AttachUvcGeometry";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull() || pz2D == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The copy is made before the uv-curve is touched, so a failed copy leaves the old curve
        // in place.
        st_Curve zCopy;
        if (nwCpyNbs(pz2D, &zCopy.p) != 0)
            return ax_Fail(acName, 2, "nwCpyNbs");
        KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pz->GetUVGeom();
        // Both conditions are needed: with a status of 0 a new uv geometry replaces the present
        // one, even if there is one.
        if (pz->GetGeometryStatusForVuqInternalUse() != 0 && !pzGeom.IsNull()) {
            // A curve computed again as it was changes nothing.
            const bool bChanged = !st_SameCurve(pzGeom->GetUVCurveForVuqInternalUse(), zCopy.p);
            pzGeom->SetUVCurveForVuqInternalUse(zCopy.Release());
            // The gap to the 3D curve was measured on the old curve.
            ax_SetGapUv3dViaUvc(pzUvc, -1);
            // The face is bounded by the new curve: what was computed from
            // the old one is stale.
            AX_ELEMENT* pzLoop = nullptr;
            // The way to the face goes from the uv-curve to its loop and from the loop to its
            // face. A uv-curve in no loop, or a loop in no face, has no face to mark, and this is
            // no failure.
            AX_ELEMENT* pzFace = nullptr;
            if (bChanged && ax_GetParentElement(pzUvc, AX_LIST_LOOP_UVC, &pzLoop) == 0 && pzLoop != nullptr &&
                ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace) == 0 && pzFace != nullptr)
                ax_IncrementFaceModification(pzFace);
        } else {
            st_NewUVGeom(pz, zCopy.Release());
        }
        // The caller's status is stored for a replaced curve as well as for a new one. A value of
        // 0 makes the next call build a new uv geometry.
        pz->SetGeometryStatusForVuqInternalUse(iGeomStatus);
        return 0;
    });
}

// Attaches a copy of the 3D curve to the uv geometry, after making sure that a 2D curve is there.
// Mode 0 requires an existing 2D curve, mode 2 computes it anew even if there is one, and other
// modes compute it only when it is missing.
int ax_AttachUv3dGeometry(AX_ELEMENT* pzUvc, const NW_CURVE* pz3D, int iMode)
{
    static const char* const acName = "ax_AttachUv3dGeometry";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull() || pz3D == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pz->GetUVGeom();
        // A uv geometry without a curve counts as no 2D curve, just like a missing uv geometry.
        const bool bHas2D = !pzGeom.IsNull() && pzGeom->GetUVCurveForVuqInternalUse() != nullptr;
        if (!bHas2D && iMode == 0)
            return ax_Fail(acName, 99, "no UV2D geometry");
        if (!bHas2D || iMode == 2) {
            // The parameter curve of the 3D curve on the trimmed surface.
            KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz->GetTSurface();
            // The 2D curve is computed in the parameters of the surface, so the uv-curve must be
            // linked to a trimmed surface that has one.
            if (pzTSur.IsNull())
                return ax_Fail(acName, 21, "ax_GetUvcTSur");
            KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
            if (pzSurface.IsNull() || pzSurface->GetSurfaceForVuqInternalUse() == nullptr)
                return ax_Fail(acName, 22, "ax_GetTSurGeometryPtr");
            st_Curve z2D;
            // The construction may cache its polynomial form on the record.
            NF_SURFACE* pzNurbs = const_cast<NF_SURFACE*>(pzSurface->GetSurfaceForVuqInternalUse());
            // It takes surfaces over the unit square only: others are
            // built on a normalised copy and the curve mapped back.
            const double* u = pzNurbs->uknot;
            const double* v = pzNurbs->vknot;
            // A knot vector has order + control points entries, so order 4 with 6 points has its
            // last knot at index 9. A range inside 0 to 1, such as 0.2 to 0.8, passes as it is; a
            // range of 0 to 2 in either direction needs the normalised copy.
            const bool bUnit = u[0] >= 0.0 && u[pzNurbs->uord + pzNurbs->ucpnt - 1] <= 1.0 && v[0] >= 0.0 &&
                               v[pzNurbs->vord + pzNurbs->vcpnt - 1] <= 1.0;
            na::SurfaceHolder zUnit;
            if (!bUnit && (nfNrmPrm(pzNurbs, zUnit.Out()) != 0 || zUnit.Get() == nullptr))
                return ax_Fail(acName, 23, "nfNrmPrm");
            // The accuracy must lie below the limit: with a fitting tolerance of 0.01 the limit is
            // 1, and 1 itself is refused. Written as a negated "less than", the test also refuses
            // a value that is not a number.
            double dAccuracy = 0.0;
            int32_t iPole = 0, iSeam = 0;
            // A curve the construction itself marks inaccurate (100 times the
            // fitting tolerance: the curve is not on the surface) is refused.
            if (uvMkPCr2(0, bUnit ? pzNurbs : zUnit.Get(), pz3D, 0, &z2D.p, &dAccuracy, &iPole, &iSeam) != 0 ||
                z2D.p == nullptr || !(dAccuracy < 100.0 * zbGetFitTol()))
                return ax_Fail(acName, 23, "uvMkPCr2");
            // The curve was computed in the parameters of the normalised copy, so it has to be
            // brought back to those of pzNurbs before it is attached.
            if (!bUnit) {
                st_Curve zMapped;
                if (uvInvCTP(pzNurbs, z2D.p, &zMapped.p) != 0 || zMapped.p == nullptr)
                    return ax_Fail(acName, 23, "uvInvCTP");
                // After the swap z2D holds the mapped curve, and zMapped frees the normalised one
                // at the end of this block.
                std::swap(z2D.p, zMapped.p);
            }
            // ax_AttachUvcGeometry copies the curve, so z2D still owns its record and frees it.
            // The call also resets the gap and marks the face when it replaces a curve.
            if (const int iRc = ax_AttachUvcGeometry(pzUvc, z2D.p, 1))
                return ax_Fail(acName, 24, "ax_AttachUvcGeometry");
        }
        // The uv geometry is fetched again because the call above may have put a new one on the
        // uv-curve, which would leave the earlier pointer on the old one.
        pzGeom = pz->GetUVGeom();
        if (pzGeom.IsNull())
            return ax_Fail(acName, 32, "internal error");
        st_Curve zCopy;
        if (nwCpyNbs(pz3D, &zCopy.p) != 0)
            return ax_Fail(acName, 33, "ax_UpdateUvg3DGeometry");
        // The 3D curve is set last, on the uv geometry that holds the 2D curve. Attaching it does
        // not mark the face as modified.
        pzGeom->Set3DCurveForVuqInternalUse(zCopy.Release());
        return 0;
    });
}

// Puts the uv-curve into the loop through ax_PushBackUvc and passes its code on. Neither handle
// may be null or of another type.
int ax_atlpuv2(AX_ELEMENT* pzLoop, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "ax_atlpuv2";
    // A uv-curve in no loop yet counts as deleted to the object model.
    if (vuq::st_BrepOf<mox::KxmBrepLoop>(pzLoop).IsNull() || vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzUvc).IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    const int iRc = ax_PushBackUvc(pzUvc, pzLoop);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_PushBackUvc");
    return 0;
}

int ax_atlpuv(int iLoopId, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "ax_atlpuv";
    AX_ELEMENT* pzLoop = nullptr;
    int iRc = ax_SearchLoopById(iLoopId, &pzLoop);
    // A search that reports success but finds nothing is turned into code 1, so that 0 is not
    // returned without a loop.
    if (iRc != 0 || pzLoop == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 1, "ax_SearchLoopById");
    if ((iRc = ax_atlpuv2(pzLoop, pzUvc)) != 0)
        return ax_Fail(acName, iRc, "ax_atlpuv2");
    return 0;
}

// ---- Loops ----

int ax_addlop2(AX_ELEMENT* pzFace, int iId, AX_ELEMENT** ppzLoop)
{
    // The loop goes into the list and index table of the current body, and into the face if one is
    // given.
    static const char* const acName = "ax_addlop2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = st_CurrentBody();
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "No Body");
        if (ppzLoop == nullptr)
            return ax_Fail(acName, 2, "NULL pointer");
        if (pzFace != nullptr && vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            return ax_Fail(acName, 2, "pzFace is no face");
        KxmSmartPtr<mox::KxmBrepLoop> pz;
        // The checks above come first, so a refused call leaves no loop behind.
        if (ax_AllocateLoop(&pz) != 0 || pz.IsNull())
            return ax_Fail(acName, 3, "ax_AllocateLoop");
        AX_ELEMENT* pzLoop = vuq::st_HandleOf(pz);
        int iRc = ax_PushBack(pzLoop, pzBody, AX_LIST_BODY_LOOP);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_PushBack");
        ax_setidx(pzLoop, st_StoredId(iId));
        // A new loop starts with the type -1 and both user values at 0.
        pz->SetLoopTypeForVuqInternalUse(-1);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        if ((iRc = ax_AddElementToIndexTable(pzBody, pzLoop)) != 0)
            return ax_Fail(acName, iRc, "ax_AddElementToIndexTable");
        *ppzLoop = pzLoop;
        // A loop in no face is locked and finished here. The handle has already been delivered to
        // the caller, who can put the loop into a face later.
        if (pzFace == nullptr) {
            if ((iRc = ax_LockElement(pz)) != 0)
                return ax_Fail(acName, iRc, "ax_LockElement");
            return 0;
        }
        if ((iRc = ax_PushBack(pzLoop, pzFace, AX_LIST_FACE_LOOP)) != 0)
            return ax_Fail(acName, iRc, "ax_PushBack");
        // The type is set once more so that it is -1 on return, whatever joining the face did to
        // it.
        pz->SetLoopTypeForVuqInternalUse(-1);
        return 0;
    });
}

// A face id that is not found does not fail: the loop is then made without a face and locked, as
// for an id of 0.
int ax_addlop(int iFaceId, int iId, AX_ELEMENT** ppzLoop)
{
    const int iRc = ax_addlop2(st_OwnerById(iFaceId, ax_cmoxid), iId, ppzLoop);
    if (iRc != 0)
        return ax_Fail("ax_addlop", iRc, "ax_addlop2");
    return 0;
}

// ---- Faces and trimmed faces ----

int ax_addtfc(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int iDirection, AX_ELEMENT** ppzTFace)
{
    // A trimmed face is one use of a face by a shell, with a direction. Without a shell it still
    // joins the face, but is locked in place of the shell's list.
    static const char* const acName = "ax_addtfc";
    // The output is cleared before the checks, so a refused call does not leave an old handle in
    // it. It is optional: ax_addfac3 passes null.
    if (ppzTFace != nullptr)
        *ppzTFace = nullptr;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            return ax_Fail(acName, 1, "NULL pointer");
        if (pzShell != nullptr && vuq::st_BrepOf<mox::KxmBrepShell>(pzShell).IsNull())
            return ax_Fail(acName, 1, "pzShell is no shell");
        KxmSmartPtr<mox::KxmBrepTFace> pz;
        if (ax_AllocateTFace(&pz) != 0 || pz.IsNull())
            return ax_Fail(acName, 2, "ax_AllocateTFace");
        AX_ELEMENT* pzTFace = vuq::st_HandleOf(pz);
        // The handle is delivered before the pushes, so it is also set when a later step fails.
        if (ppzTFace != nullptr)
            *ppzTFace = pzTFace;
        // Into the shell before the face: the face then keeps its ids.
        int iRc = pzShell != nullptr ? ax_PushBack(pzTFace, pzShell, AX_LIST_SHELL_TFACE) : ax_LockElement(pz);
        if (iRc != 0)
            return ax_Fail(acName, iRc, pzShell != nullptr ? "ax_PushBack" : "ax_LockElement");
        // A first use against the normal leaves the face's mesh facing the
        // old way.
        int iSide = 1;
        // The side must be read before the trimmed face joins the face, since it is the state
        // before this use that is compared later.
        if (st_mesh::SideOf(pzFace, &iSide) != 0)
            return ax_Fail(acName, AX_ADDTFC_RC_MESH, "st_mesh::SideOf");
        if ((iRc = ax_PushBack(pzTFace, pzFace, AX_LIST_FACE_TFACE)) != 0)
            return ax_Fail(acName, iRc, "ax_PushBack");
        // The direction is set after the push and before the mesh is judged, because
        // DropWhenTurned has to see the face with its new use complete.
        pz->SetDirectionForVuqInternalUse(iDirection);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        if (st_mesh::DropWhenTurned(pzFace, iSide) != 0)
            return ax_Fail(acName, AX_ADDTFC_RC_MESH, "st_mesh::DropWhenTurned");
        return 0;
    });
}

int ax_addfac3(AX_ELEMENT* pzShell, AX_ELEMENT* pzTSur, int iId, int iDirection, int iLayer, int iDisplay, int iPick,
               int iLineType, AX_MATERIAL_COLOR zColor, AX_ELEMENT** ppzFace)
{
    // The face enters the body first, then its trimmed surface, then the shell through a trimmed
    // face, and last the index table. The trimmed surface is required and the shell is optional.
    static const char* const acName = "ax_addfac3";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = st_CurrentBody();
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "No Body");
        if (vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur).IsNull())
            return ax_Fail(acName, 2, "No TSur");
        if (ppzFace == nullptr)
            return ax_Fail(acName, 3, "NULL pointer");
        if (pzShell != nullptr && vuq::st_BrepOf<mox::KxmBrepShell>(pzShell).IsNull())
            return ax_Fail(acName, 22, "pzShell is no shell");
        KxmSmartPtr<mox::KxmBrepFace> pz;
        if (ax_AllocateFace(&pz) != 0 || pz.IsNull())
            return ax_Fail(acName, 11, "ax_AllocateFace");
        AX_ELEMENT* pzFace = vuq::st_HandleOf(pz);
        if (ax_PushBack(pzFace, pzBody, AX_LIST_BODY_FACE) != 0)
            return ax_Fail(acName, 13, "ax_PushBack");
        ax_setidx(pzFace, st_StoredId(iId));
        // A new face starts untrimmed, with a trim status of 0, and with a create status of 1.
        pz->SetTrimStatusForVuqInternalUse(0);
        pz->SetCreateStatusForVuqInternalUse(1);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        if (!st_SetDisplayValues(*pz, iLayer, iDisplay, iPick, iLineType, zColor))
            return ax_Fail(acName, 14, "st_SetDisplayAttributes");
        // The message shows the stored id, so an id of -5 appears as 0. At most 34 characters with
        // the terminator are needed.
        if (ax_GetDebugLevel() > 5) {
            char acText[64];
            std::snprintf(acText, sizeof(acText), "Success to add Face as %" PRId32, st_StoredId(iId));
            ax_ShowMessageString(AX_MESSAGE_INFO, 6, acText);
        }
        *ppzFace = pzFace;
        if (ax_PushBack(pzFace, pzTSur, AX_LIST_TSUR_FACE) != 0)
            return ax_Fail(acName, 21, "ax_PushBack");
        // iDirection is used only here, so it has no effect without a shell. Failures of ax_addtfc
        // are all reported as 22, the same code as for a handle that is no shell.
        if (pzShell != nullptr && ax_addtfc(pzFace, pzShell, iDirection, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_addtfc");
        if (ax_AddElementToIndexTable(pzBody, pzFace) != 0)
            return ax_Fail(acName, 23, "ax_AddElementToIndexTable");
        // The modification count is reset and then raised once, so a new face stands one step past
        // the reset value. ax_AdaptFaceToVuq does the same for faces from the object model.
        vuq::st_ResetFaceModification(*pz);
        vuq::st_IncrementFaceModification(*pz);
        return 0;
    });
}

int ax_addfac2(AX_ELEMENT* pzShell, AX_ELEMENT* pzTSur, int iId, int iDirection, int iLayer, int iDisplay, int iPick,
               int iLineType, int iColorId, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "ax_addfac2";
    AX_MATERIAL_COLOR zColor;
    // The colour is converted first, so a refused colour id leaves no face behind.
    if (!st_ColorOfId(iColorId, &zColor))
        return ax_Fail(acName, 11, "ax_ConvertQox2ColorIdToMaterialColor");
    // The codes of ax_addfac3 are folded into 12; the cause is only in its own message.
    if (ax_addfac3(pzShell, pzTSur, iId, iDirection, iLayer, iDisplay, iPick, iLineType, zColor, ppzFace) != 0)
        return ax_Fail(acName, 12, "ax_addfac3");
    return 0;
}

// A shell id that is not found gives a face in no shell. The trimmed surface has to be found, as
// ax_addfac3 does not make a face without one.
int ax_addfac(int iShellId, int iTSurId, int iId, int iDirection, int iLayer, int iDisplay, int iPick,
              int iLineType, int iColorId, AX_ELEMENT** ppzFace)
{
    const int iRc = ax_addfac2(st_OwnerById(iShellId, ax_SearchShellById), st_OwnerById(iTSurId, ax_SearchTSurById),
                               iId, iDirection, iLayer, iDisplay, iPick, iLineType, iColorId, ppzFace);
    if (iRc != 0)
        return ax_Fail("ax_addfac", iRc, "ax_addfac2");
    return 0;
}

// ---- Shells and volumes ----

int ax_addshl2(AX_ELEMENT* pzVolume, int iId, int iOpenClose, AX_ELEMENT** ppzShell)
{
    // Delivers the shell with this id if the current body has one, and makes a new one otherwise.
    // Either way the shell is put into the volume if one is given.
    static const char* const acName = "ax_addshl2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = st_CurrentBody();
        if (pzBody == nullptr || ppzShell == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (pzVolume != nullptr && vuq::st_BrepOf<mox::KxmBrepVolume>(pzVolume).IsNull())
            return ax_Fail(acName, 1, "pzVolume is no volume");
        // An id of 0 means no id: it names no shell to use again.
        AX_ELEMENT* pzShell = nullptr;
        // A failed search counts as not found and leads to a new shell.
        if (iId > 0 && ax_SearchElementByIdInBody(pzBody, AX_TYPE_SHELL, iId, &pzShell) != 0)
            pzShell = nullptr;
        // Kept in a flag because pzShell is set for a new shell below, after which the two cases
        // could no longer be told apart.
        const bool bNew = pzShell == nullptr;
        KxmSmartPtr<mox::KxmBrepShell> pz;
        int iRc = 0;
        // The start values are given to a new shell only. A shell used again keeps its own open or
        // closed state, and iOpenClose is ignored for it.
        if (bNew) {
            if (ax_AllocateShell(&pz) != 0 || pz.IsNull())
                return ax_Fail(acName, 3, "ax_AllocateShell");
            pzShell = vuq::st_HandleOf(pz);
            if ((iRc = ax_PushBack(pzShell, pzBody, AX_LIST_BODY_SHELL)) != 0)
                return ax_Fail(acName, iRc, "ax_PushBack");
            ax_setidx(pzShell, st_StoredId(iId));
            // The interface speaks 1 closed, 0 open; the shell keeps 0 closed, 1 open.
            pz->SetOpenCloseForVuqInternalUse(st_shell::StoredOpenClose(iOpenClose));
            pz->SetUserValueForVuqInternalUse(0, 0);
            pz->SetUserValueForVuqInternalUse(1, 0);
            if (ax_AddElementToIndexTable(pzBody, pzShell) != 0)
                return ax_Fail(acName, 2, "ax_AddElementToIndexTable");
        }
        AX_ELEMENT* pzInVolume = nullptr;
        // The push is left out when the shell is already in this volume, which would otherwise
        // list it twice. iRc is still 0 then, and the call succeeds.
        if (pzVolume != nullptr && (ax_GetParentElement(pzShell, AX_LIST_VOLUME_SHELL, &pzInVolume) != 0 ||
                                    pzInVolume != pzVolume))
            iRc = ax_PushBack(pzShell, pzVolume, AX_LIST_VOLUME_SHELL);
        else if (pzVolume == nullptr && bNew)
            iRc = ax_LockElement(pz);
        // pz is set only for a new shell, which is why the lock depends on bNew. A shell used
        // again without a volume is left as it is.
        if (iRc != 0)
            return ax_Fail(acName, iRc, pzVolume != nullptr ? "ax_PushBack" : "ax_LockElement");
        *ppzShell = pzShell;
        return 0;
    });
}

// A volume id that is not found is treated as no volume: a new shell is then locked.
int ax_addshl(int iVolumeId, int iId, int iOpenClose, AX_ELEMENT** ppzShell)
{
    const int iRc = ax_addshl2(st_OwnerById(iVolumeId, ax_ckvlid), iId, iOpenClose, ppzShell);
    if (iRc != 0)
        return ax_Fail("ax_addshl", iRc, "ax_addshl2");
    return 0;
}

int ax_addvol3(AX_ELEMENT* pzBody, int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor,
               double dCoincTol, double dMinCurveLen, const char* acVolumeName, AX_ELEMENT** ppzVolume)
{
    // Delivers the volume with this id if the current body has one; otherwise makes a new one in
    // pzBody, which need not be the current body.
    static const char* const acName = "ax_addvol3";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzCurrent = st_CurrentBody();
        AX_ELEMENT* pzOld = nullptr;
        // A volume read again under its id is the one the caller goes on
        // with: its shells are put into it.
        if (iId > 0 && pzCurrent != nullptr &&
            ax_SearchElementByIdInBody(pzCurrent, AX_TYPE_VOLUME, iId, &pzOld) == 0 && pzOld != nullptr) {
            // Colour, tolerances and name are not applied to a volume that is used again. This
            // path comes before the checks of pzBody and ppzVolume, so both may be null here.
            if (ppzVolume != nullptr)
                *ppzVolume = pzOld;
            return 0;
        }
        if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
            return ax_Fail(acName, 2, "NULL Body");
        if (ppzVolume == nullptr)
            return ax_Fail(acName, 3, "NULL pointer");
        KxmSmartPtr<mox::KxmBrepVolume> pz;
        if (ax_AllocateVolume(&pz) != 0 || pz.IsNull())
            return ax_Fail(acName, 11, "ax_AllocateVolume");
        AX_ELEMENT* pzVolume = vuq::st_HandleOf(pz);
        if (ax_PushBack(pzVolume, pzBody, AX_LIST_BODY_VOLUME) != 0)
            return ax_Fail(acName, 21, "ax_PushBack");
        ax_setidx(pzVolume, st_StoredId(iId));
        // Positive lengths are multiplied by the model unit: 0.01 with a unit of 1000 is stored as
        // 10. A value of 0 or below is stored as given and not scaled.
        double dUnit = 1.0;
        if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
            return ax_Fail(acName, 31, "ax_GetModelUnit");
        pz->SetFloatingPointProperty("$CoincTol", dCoincTol > 0.0 ? dCoincTol * dUnit : dCoincTol);
        pz->SetFloatingPointProperty("$MinCurveLen", dMinCurveLen > 0.0 ? dMinCurveLen * dUnit : dMinCurveLen);
        // A null or empty name sets no name property at all.
        if (acVolumeName != nullptr && acVolumeName[0] != '\0')
            pz->SetTextProperty(vuq::st_acNameKey, acVolumeName);
        if (!st_SetDisplayValues(*pz, iLayer, iDisplay, iPick, -1, zColor))
            return ax_Fail(acName, 32, "st_SetVolumeDispAttr");
        pz->SetDummyForVuqInternalUse(0, 0);
        pz->SetDummyForVuqInternalUse(1, 0);
        if (ax_AddElementToIndexTable(pzBody, pzVolume) != 0)
            return ax_Fail(acName, 41, "ax_AddElementToIndexTable");
        *ppzVolume = pzVolume;
        return 0;
    });
}

int ax_addvol2(AX_ELEMENT* pzBody, int iId, int iLayer, int iDisplay, int iPick, int iColorId, double dCoincTol,
               double dMinCurveLen, const char* acVolumeName, AX_ELEMENT** ppzVolume)
{
    static const char* const acName = "ax_addvol2";
    AX_MATERIAL_COLOR zColor;
    // As in ax_addfac2, a refused colour id ends the call before a volume is made.
    if (!st_ColorOfId(iColorId, &zColor))
        return ax_Fail(acName, 11, "ax_ConvertQox2ColorIdToMaterialColor");
    if (ax_addvol3(pzBody, iId, iLayer, iDisplay, iPick, zColor, dCoincTol, dMinCurveLen, acVolumeName, ppzVolume) !=
        0)
        return ax_Fail(acName, 12, "ax_addvol3");
    return 0;
}

int ax_addvol(int iBodyId, int iId, int iLayer, int iDisplay, int iPick, int iColorId, double dCoincTol,
              double dMinCurveLen, const char* acVolumeName, AX_ELEMENT** ppzVolume)
{
    AX_ELEMENT* pzBody = nullptr;
    // A body id that is not found is passed on as null. The call can still succeed then, if the
    // current body has a volume with the id iId.
    if (ax_ckbdid(iBodyId, &pzBody) != 0)
        pzBody = nullptr;
    const int iRc = ax_addvol2(pzBody, iId, iLayer, iDisplay, iPick, iColorId, dCoincTol, dMinCurveLen, acVolumeName,
                               ppzVolume);
    if (iRc != 0)
        return ax_Fail("ax_addvol", iRc, "ax_addvol2");
    return 0;
}

// ---- Elements built in the object model ----

int ax_AdaptFaceToVuq(const KxmSmartPtr<mox::KxmBrepFace>& pzFace, int iId)
{
    static const char* const acName = "ax_AdaptFaceToVuq";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        // A missing body or face is tested here first, so that it is reported as 1 and a failed
        // registration as 8.
        if (st_CurrentBody() == nullptr || pzFace.IsNull())
            return ax_Fail(acName, 1, "No Body");
        if (st_RegisterInCurrentBody(acName, vuq::st_HandleOf(pzFace), iId, 8) != 0)
            return 8;
        // The copy points to the same face, so the count is changed on the face that the caller
        // holds.
        KxmSmartPtr<mox::KxmBrepFace> pz = pzFace;
        vuq::st_ResetFaceModification(*pz);
        vuq::st_IncrementFaceModification(*pz);
        return 0;
    });
}

// Gives the shell its id and enters it in the index table; failures are reported as 2. The open or
// closed state is left as the object model set it.
int ax_AdaptShellToVuq(const KxmSmartPtr<mox::KxmBrepShell>& pzShell, int iId)
{
    static const char* const acName = "ax_AdaptShellToVuq";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION),
                        [&] { return st_RegisterInCurrentBody(acName, vuq::st_HandleOf(pzShell), iId, 2); });
}

int ax_AdaptVolumeToVuq(const KxmSmartPtr<mox::KxmBrepVolume>& pzVolume, int iId)
{
    static const char* const acName = "ax_AdaptVolumeToVuq";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = st_CurrentBody();
        AX_ELEMENT* pzOld = nullptr;
        // If the current body already has a volume with this id, the call returns 0 and the given
        // volume gets neither the id nor a table entry. An id of 0 or below skips this search, so
        // such volumes are always registered.
        if (iId > 0 && pzBody != nullptr && ax_SearchElementByIdInBody(pzBody, AX_TYPE_VOLUME, iId, &pzOld) == 0 &&
            pzOld != nullptr)
            return 0;
        return st_RegisterInCurrentBody(acName, vuq::st_HandleOf(pzVolume), iId, 41);
    });
}

// Only the id and the table entry are made; the surface under the trimmed surface is not looked
// at. Failures are reported as 1.
int ax_AdaptTSurfaceToVuq(const KxmSmartPtr<mox::KxmBrepTSurface>& pzTSur, int iId)
{
    static const char* const acName = "ax_AdaptTSurfaceToVuq";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION),
                        [&] { return st_RegisterInCurrentBody(acName, vuq::st_HandleOf(pzTSur), iId, 1); });
}

int ax_InitLoopForSerialize(const KxmSmartPtr<mox::KxmBrepLoop>& pzLoop, int iId)
{
    // Messages from this function carry the name ax_AdaptLoopToVuq. In contrast to ax_addlop2, the
    // loop type and user values are not touched, so a loop that was read keeps its own.
    static const char* const acName = "ax_AdaptLoopToVuq";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADD_RC_EXCEPTION),
                        [&] { return st_RegisterInCurrentBody(acName, vuq::st_HandleOf(pzLoop), iId, 1); });
}
