/*
 * Rebuilds a NURBS surface from the analytic form that belongs to an existing one.
 * gr_RecalcNurbsSurfFromAnalytic2 reads the type, fetches the form or attaches one, converts it in
 * the old surface's directions and, for types that can have poles, transfers these to the new
 * control points. gr_RecalcNurbsSurfFromAnalytic adds a comparison of the corners and rejects a
 * result that has moved. The old surface is not left untouched: it can gain an attached form and
 * decided pole flags. The new surface stays in a holder and reaches the caller after all steps
 * have succeeded.
 */
#include "gr_geometry/routines/evaluation/gr_RecalcNurbsSurfFromAnalytic.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "gr_geometry/routines/evaluation/gr_CnvHelixToNURB.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

const char* const NAME2 = "gr_RecalcNurbsSurfFromAnalytic2";
const char* const NAME = "gr_RecalcNurbsSurfFromAnalytic";

using grh::SurfaceHolder;

// The old surface's rotation parameter and normal direction.
void st_OldDirections(const NF_SURFACE* pzOld, int* piRot, int* piNrm)
{
    *piRot = -1;
    *piNrm = -1;
    // The return codes are not examined; both values start at -1, and the converters receive
    // whatever stands there after the calls.
    ac_GetNbfRotationParam(pzOld, piRot);
    ac_GetNbfNormalDirection(pzOld, piNrm);
}

int ap_RecalcSurfFrom(const double adTol[3], double a, int iType, const NF_SURFACE* pzOld, const void* pForm,
                      NF_SURFACE** ppzNew)
{
    // The form arrives as an untyped pointer, so iType must be the type it was read for; a
    // mismatch would cast it to the wrong record. Planes are converted by the caller and give -1
    // here.
    switch (iType) {
    case NF_TYPE_CYLINDER:
        return ap_RecalcSurfFromCylinder(adTol, a, pzOld, static_cast<const NF_CYLINDER*>(pForm), ppzNew);
    case NF_TYPE_CONE: return ap_RecalcSurfFromCone(adTol, a, pzOld, static_cast<const NF_CONE*>(pForm), ppzNew);
    case NF_TYPE_SPHERE:
        return ap_RecalcSurfFromSphere(adTol, a, pzOld, static_cast<const NF_SPHERE*>(pForm), ppzNew);
    case NF_TYPE_TORUS: return ap_RecalcSurfFromTorus(adTol, a, pzOld, static_cast<const NF_TORUS*>(pForm), ppzNew);
    case NF_TYPE_REVOLUTION:
        return ap_RecalcSurfFromRevolution(adTol, a, pzOld, static_cast<const NF_REVOLUTION*>(pForm), ppzNew);
    case NF_TYPE_TABCYL:
        return ap_RecalcSurfFromTabCyl(adTol, a, pzOld, static_cast<const NF_TABCYL*>(pForm), ppzNew);
    case NF_TYPE_HELIX: return ap_RecalcSurfFromHelix(adTol, a, pzOld, static_cast<const NF_HELIX*>(pForm), ppzNew);
    default: return -1;
    }
}

// The tolerance record of the pole maintenance of a form type.
void DegenTolerances(int iType, const double adTol[3], double a, double adOut[3])
{
    // The distance tolerance a takes a different place by type. With adTol = {1, 2, 3} and a = 9,
    // a sphere gets {1, 2, 9}, a torus {3, 2, 3} and the rest {9, 2, 3}.
    if (iType == NF_TYPE_SPHERE) {
        adOut[0] = adTol[0], adOut[1] = adTol[1], adOut[2] = a;
    } else if (iType == NF_TYPE_TORUS) {
        adOut[0] = adTol[2], adOut[1] = adTol[1], adOut[2] = adTol[2];
    } else {
        adOut[0] = a, adOut[1] = adTol[1], adOut[2] = adTol[2];
    }
}

// The old surface's poles (decided on it when undecided) collapse the new
// surface's control points.
int ap_MaintainDegenGeomWithRef(const double adRec[3], NF_SURFACE* pzRef, NF_SURFACE* pzTarget)
{
    const ZB_TOL z{adRec[0], adRec[1], adRec[2]};
    int iU = -1, iV = -1;
    if (ac_GetNbfPoleFlags(pzRef, &iU, &iV) != 0)
        return 1;
    // One undecided flag is enough to have both decided again. They are reset through the change
    // header, computed by nfStPolF and read back, which alters the reference surface itself.
    if (iU == -1 || iV == -1) {
        zbSetIntField(&pzRef->chghdr, &pzRef->upolflg, -1);
        zbSetIntField(&pzRef->chghdr, &pzRef->vpolflg, -1);
        if (nfStPolF(&z, pzRef) != 0 || ac_GetNbfPoleFlags(pzRef, &iU, &iV) != 0)
            return 2;
    }
    // The flags come from the reference but the control points changed are the target's, so both
    // surfaces must run in the same u and v directions.
    return gm_MaintainDegenCpt(adRec, iU, iV, pzTarget) != 0 ? 3 : 0;
}

int ap_MaintainDegenGeom(const double adRec[3], NF_SURFACE* pzSurface)
{
    // Works from the surface's own flags, unlike the variant with a reference, so they should have
    // been decided before. A flag still negative is passed as 0.
    const int iU = pzSurface->upolflg < 0 ? 0 : pzSurface->upolflg;
    const int iV = pzSurface->vpolflg < 0 ? 0 : pzSurface->vpolflg;
    return gm_MaintainDegenCpt(adRec, iU, iV, pzSurface);
}

} // namespace

// The rotation parameter and normal direction of the old surface go to the converter, so that the
// new net is laid out like the old one; without them corners could not be compared by index later.
int ap_RecalcSurfFromCylinder(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_CYLINDER* pzForm,
                              NF_SURFACE** ppzNew)
{
    int iRot = -1, iNrm = -1;
    st_OldDirections(pzOld, &iRot, &iNrm);
    return gr_CnvCylinderToNURB(adTol, a, iRot, iNrm, pzForm, ppzNew);
}

int ap_RecalcSurfFromCone(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_CONE* pzForm,
                          NF_SURFACE** ppzNew)
{
    int iRot = -1, iNrm = -1;
    st_OldDirections(pzOld, &iRot, &iNrm);
    return gr_CnvConeToNURB(adTol, a, iRot, iNrm, pzForm, ppzNew);
}

int ap_RecalcSurfFromSphere(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_SPHERE* pzForm,
                            NF_SURFACE** ppzNew)
{
    int iRot = -1, iNrm = -1;
    st_OldDirections(pzOld, &iRot, &iNrm);
    return gr_CnvSphereToNURB(adTol, a, iRot, iNrm, pzForm, ppzNew);
}

int ap_RecalcSurfFromTorus(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_TORUS* pzForm,
                           NF_SURFACE** ppzNew)
{
    int iRot = -1, iNrm = -1;
    st_OldDirections(pzOld, &iRot, &iNrm);
    return gr_CnvTorusToNURB(adTol, a, iRot, iNrm, pzForm, ppzNew);
}

// This converter takes the rotation parameter but no normal direction;
// gr_RecalcNurbsSurfFromAnalytic2 sets the normal on the finished surface.
int ap_RecalcSurfFromRevolution(const double adTol[3], double a, const NF_SURFACE* pzOld,
                                const NF_REVOLUTION* pzForm, NF_SURFACE** ppzNew)
{
    int iRot = -1, iNrm = -1;
    st_OldDirections(pzOld, &iRot, &iNrm);
    return gr_CnvRevolutionToNURB(adTol, a, iRot, pzForm, ppzNew);
}

int ap_RecalcSurfFromTabCyl(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_TABCYL* pzForm,
                            NF_SURFACE** ppzNew)
{
    int iRot = -1, iNrm = -1;
    st_OldDirections(pzOld, &iRot, &iNrm);
    return gr_CnvTabCylToNURB(adTol, a, iRot, pzForm, ppzNew);
}

// As for the revolution, just the rotation parameter is handed on and the normal follows after the
// conversion.
int ap_RecalcSurfFromHelix(const double adTol[3], double a, const NF_SURFACE* pzOld, const NF_HELIX* pzForm,
                           NF_SURFACE** ppzNew)
{
    int iRot = -1, iNrm = -1;
    st_OldDirections(pzOld, &iRot, &iNrm);
    return gr_CnvHelixToNURB(adTol, a, iRot, pzForm, ppzNew);
}

// Compares the four corner control points and nothing between them, so surfaces that differ only
// inside count as the same. The corners are paired by index, which makes a reversed net differ
// unless its corners coincide.
int ap_Check2Srf(double dWeightTol, double dDistTol, const NF_SURFACE* pzA, const NF_SURFACE* pzB, int* pbSame)
{
    if (pzA == nullptr || pzB == nullptr || pbSame == nullptr)
        return ax_Fail("ap_Check2Srf", 1, "NULL pointer");
    *pbSame = 1;
    // Each surface uses its own counts, so nets of different size can be compared. A 6 x 4 net
    // gives (0, 0), (0, 3), (5, 0) and (5, 3).
    const int aiA[4][2] = {{0, 0}, {0, pzA->vcpnt - 1}, {pzA->ucpnt - 1, 0}, {pzA->ucpnt - 1, pzA->vcpnt - 1}};
    const int aiB[4][2] = {{0, 0}, {0, pzB->vcpnt - 1}, {pzB->ucpnt - 1, 0}, {pzB->ucpnt - 1, pzB->vcpnt - 1}};
    for (int k = 0; k < 4; ++k) {
        double a[3], b[3];
        if (ac_GetNbfCptOrd(dWeightTol, pzA, aiA[k][0], aiA[k][1], a) != 0 ||
            ac_GetNbfCptOrd(dWeightTol, pzB, aiB[k][0], aiB[k][1], b) != 0)
            return ax_Fail("ap_Check2Srf", 2, "ac_GetNbfCptOrd");
        // A distance equal to the tolerance still counts as the same. A difference is a result,
        // not an error, so the return code stays 0 and the first one ends the search.
        if (std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2])) >
            dDistTol) {
            *pbSame = 0;
            return 0;
        }
    }
    return 0;
}

int gr_RecalcNurbsSurfFromAnalytic2(int bHealing, const double adTol[3], double dDistTol, double dAttachTol,
                                    NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    (void)dAttachTol;
    if (ppzNew == nullptr)
        return ax_Fail(NAME2, GR_RECALC_RC_NULL, "NULL pointer ( ppzSurfNew )");
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME2, GR_RECALC_RC_NULL, "NULL pointer");
    // The type read here is used for the rest of the function: it selects the converter, the cast
    // of the form and the pole handling.
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME2, GR_RECALC_RC_TYPE, "ac_GetNbfType");
    // A type no form stands behind has nothing to attach either.
    if (iType < NF_TYPE_PLANE || iType > NF_TYPE_HELIX)
        return ax_Fail(NAME2, GR_RECALC_RC_NO_CONVERT, " This type of surface cannot be calculated from analytic.");
    void* pForm = nullptr;
    // Both a -1 return and a null form mean that nothing is attached yet. After attaching, the
    // form is read again, because pForm has not been filled.
    if (ac_GetNbfAnalytic(pzSurface, &pForm) == -1 || pForm == nullptr) {
        const int iRc = gm_AttachAnalyticSurface(adTol, pzSurface);
        // A negative code is passed on without an error entry, and the outer function turns it
        // into 255. A positive code is a real failure and is reported.
        if (iRc < 0)
            return iRc;
        if (iRc > 0)
            return ax_Fail(NAME2, GR_RECALC_RC_ATTACH, "gr_AttachAnalyticSurface");
        if (ac_GetNbfAnalytic(pzSurface, &pForm) != 0 || pForm == nullptr)
            return ax_Fail(NAME2, GR_RECALC_RC_FORM, "ac_GetNbfAnalytic");
    }
    SurfaceHolder zNew;
    int iRc = 0;
    // The two plane types need no directions from the old surface and are converted directly; the
    // other types go through ap_RecalcSurfFrom, which reads them.
    switch (iType) {
    case NF_TYPE_PLANE: iRc = gr_CnvPlaneToNURB(adTol, static_cast<const NF_PLANE*>(pForm), &zNew.p); break;
    case NF_TYPE_INFINITE_PLANE:
        iRc = gr_CnvInfPlaneToNURB(static_cast<const NF_INFINITE_PLANE*>(pForm), &zNew.p);
        break;
    case NF_TYPE_CYLINDER:
    case NF_TYPE_CONE:
    case NF_TYPE_SPHERE:
    case NF_TYPE_TORUS:
    case NF_TYPE_REVOLUTION:
    case NF_TYPE_TABCYL:
    case NF_TYPE_HELIX: iRc = ap_RecalcSurfFrom(adTol, dDistTol, iType, pzSurface, pForm, &zNew.p); break;
    default:
        return ax_Fail(NAME2, GR_RECALC_RC_NO_CONVERT, " This type of surface cannot be calculated from analytic.");
    }
    // A converter that reports success but delivers no surface is treated as failed too, since the
    // steps below dereference the result.
    if (iRc != 0 || zNew.p == nullptr)
        return ax_Fail(NAME2, GR_RECALC_RC_CONVERT, "gr_CnvToNURB");
    // For these four types the control points along a pole of the old surface are collapsed on the
    // new one. The other types skip the step and keep the converter's net.
    if (iType == NF_TYPE_CONE || iType == NF_TYPE_SPHERE || iType == NF_TYPE_TORUS || iType == NF_TYPE_TABCYL) {
        double adRec[3];
        DegenTolerances(iType, adTol, dDistTol, adRec);
        if (ap_MaintainDegenGeomWithRef(adRec, pzSurface, zNew.p) != 0)
            return ax_Fail(NAME2, GR_RECALC_RC_DEGEN_REF, "ap_MaintainDegenGeomWithRef");
        // The flags are set to undecided and computed afresh after the collapse, so that they
        // describe the changed control points and not the converter's net.
        const ZB_TOL z{adRec[0], adRec[1], adRec[2]};
        zbSetIntField(&zNew.p->chghdr, &zNew.p->upolflg, -1);
        zbSetIntField(&zNew.p->chghdr, &zNew.p->vpolflg, -1);
        if (nfStPolF(&z, zNew.p) != 0)
            return ax_Fail(NAME2, GR_RECALC_RC_DEGEN_NEW, "nfStPolF");
        // Healing collapses once more, now by the flags the new surface has just been given. A
        // failure here is a warning, and the surface is still returned.
        if (bHealing != 0 && ap_MaintainDegenGeom(adRec, zNew.p) != 0)
            ax_Warn(NAME2, GR_RECALC_RC_DEGEN_NEW, "ap_MaintainDegenGeom");
    }
    // The normal direction is copied for all types, since some converters above are not given it.
    int iNrm = -1;
    ac_GetNbfNormalDirection(pzSurface, &iNrm);
    ac_SetNbfNormalDirection(zNew.p, iNrm);
    *ppzNew = zNew.p;
    // Clearing the holder passes ownership to the caller; otherwise holder and caller would both
    // refer to the same surface.
    zNew.p = nullptr;
    return 0;
}

// Returns 255, without an error entry of its own, when no form could be attached or when the
// rebuilt corners lie elsewhere. Codes 1, 2, 3 and 11 are failures. *ppzNew is written on success
// alone, so the caller keeps the old surface in the other cases.
int gr_RecalcNurbsSurfFromAnalytic(int bHealing, const double adTol[3], double dDistTol, double dAttachTol,
                                   NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    if (ppzNew == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer ( pzSurfNew )");
    SurfaceHolder zNew;
    const int iRc = gr_RecalcNurbsSurfFromAnalytic2(bHealing, adTol, dDistTol, dAttachTol, pzSurface, &zNew.p);
    if (iRc < 0)
        return 255;
    if (iRc > 0)
        return ax_Fail(NAME, 2, NAME2);
    // The type is read from the new surface, so the exception below depends on what was actually
    // built.
    int iType = -1;
    if (ac_GetNbfType(zNew.p, &iType) != 0)
        return ax_Fail(NAME, 3, "ac_GetNbfType");
    // A plane is parameterised on the unit square whatever its old net.
    if (iType != NF_TYPE_PLANE) {
        // Corners farther apart than dDistTol mean that the form no longer matches the old net:
        // with a tolerance of 0.01, a corner shifted by 0.02 rejects the result.
        int bSame = 0;
        if (ap_Check2Srf(adTol[1], dDistTol, pzSurface, zNew.p, &bSame) != 0)
            return ax_Fail(NAME, 11, "ap_Check2Srf");
        if (bSame == 0)
            return 255;
    }
    *ppzNew = zNew.p;
    zNew.p = nullptr;
    return 0;
}
