/*
 * Rewrites the geometry of a surface element in piecewise Bezier form, choosing the route by
 * surface type and form switch. Surfaces of revolution and tabulated cylinders are rebuilt from
 * one converted curve, so that they keep their construction; the other analytic types go to
 * approximation routines of their own. The general NURBS route serves the remaining convertible
 * types and is also the fallback when a special route fails with a positive code. The Bezier
 * routes here build a new surface in a holder and hand it to the element last, so a failure on the
 * way leaves the old shape for the fallback to work on.
 */
#include "vuq_apx/bezier/ax_ConvertSurfIntoBezier.h"

#include "vuq_apx/surface_approximation/ax_ApproximateAnalyticSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcstc.h"
#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "gr_geometry/extension_vertex/gr_mkapnb36.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <cstdio>

namespace {

void st_ShowError(const char* acCallee, int iRc)
{
    // Silent up to debug level 5. This is a trace only; the return code is handled by the caller.
    if (ax_GetDebugLevel() <= 5)
        return;
    char ac[96];
    std::snprintf(ac, sizeof ac, " /ax_isktsf/ ERROR!! in %s. rc=(%d)\n", acCallee, iRc);
    ax_ShowMessageString(3, 6, ac);
}

// Every interior knot to multiplicity order - 1 in u, then in v.
int st_InsertKnots(const char* acName, const double adTol[3], na::SurfaceHolder* pzSurf)
{
    // Each pass yields a new surface, and the v pass starts from the result of the u pass. If the
    // v pass fails, the holder is left with u alone converted, so callers must give up on an
    // error. For orders 4 by 3, interior knots end with multiplicity 3 in u and 2 in v.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int iDir = 0; iDir < 2; ++iDir) {
        NF_SURFACE* pzNew = nullptr;
        if (const int iRc = nfMdfKnt(&zTol, iDir, pzSurf->Get(), &pzNew)) {
            nfFreNbf(&pzNew);
            return ax_Fail(acName, iRc, "nfMdfKnt");
        }
        // Success without a surface is made error 2, so the holder is never reset to null here.
        if (pzNew == nullptr)
            return ax_Fail(acName, 2, "nfMdfKnt");
        pzSurf->Reset(pzNew);
    }
    return 0;
}

// The knots reset when asked; a failed or refused reset keeps them.
void st_ResetSurfaceKnots(int bReset, na::SurfaceHolder* pzSurf)
{
    if (bReset == 0)
        return;
    NF_SURFACE* pzNew = nullptr;
    const int iRc = ax_ResetKnotForBezierSurface(pzSurf->Get(), &pzNew);
    if (iRc == 0 && pzNew != nullptr) {
        pzSurf->Reset(pzNew);
        return;
    }
    nfFreNbf(&pzNew);
    // Only positive codes are worth a warning; a negative one passes without a message. In both
    // cases the surface from the knot insertion stays in use.
    if (iRc > 0)
        ax_Warn("ax_ConvertSurfIntoBezier", iRc, "ax_ResetKnotForBezierSurface");
}

// A profile or directrix in plain Bezier form, its knots reset when asked.
int st_BezierCurve(const char* acName, const double adTol[3], int bRational, int bReset, na::CurveHolder* pzCurve)
{
    // The approximation comes first because it brings new knots, which the insertion below must
    // then raise. A flag other than 1 leaves the curve's shape as it is.
    if (bRational == 1) {
        NW_CURVE* pzApx = nullptr;
        if (const int iRc = mcApNb36(adTol, pzCurve->Get(), &pzApx)) {
            nwFreNbs(&pzApx);
            return ax_Fail(acName, iRc, "mcApNb36");
        }
        pzCurve->Reset(pzApx);
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t iChanged = 0;
    // The insertion may hand back another record in its place.
    NW_CURVE* pzWork = pzCurve->Release();
    const int iRcKnot = nwMdfKnt(&zTol, &iChanged, &pzWork);
    // The record goes back to the holder before the code is tested, so that it has an owner on the
    // error path too.
    pzCurve->Reset(pzWork);
    if (iRcKnot != 0)
        return ax_Fail(acName, iRcKnot, "nwMdfKnt");
    if (bReset != 0) {
        NW_CURVE* pzNew = nullptr;
        const int iRc = ax_ResetKnotForBezierCurve(pzCurve->Get(), &pzNew);
        if (iRc == 0 && pzNew != nullptr) {
            pzCurve->Reset(pzNew);
        } else {
            nwFreNbs(&pzNew);
            if (iRc > 0)
                ax_Warn(acName, iRc, "ax_ResetKnotForBezierCurve");
        }
    }
    return 0;
}

// The rotation or sweep parameter, decided and stored when unknown.
int st_RotationParam(const char* acName, const double adTol[3], NF_SURFACE* pzGeom, int* piParam)
{
    if (const int iRc = ac_GetNbfRotationParam(pzGeom, piParam))
        return ax_Fail(acName, iRc, "ac_GetNbfRotationParam");
    // -1 stands for not yet decided; a stored value is taken as it is, without a check of its
    // range.
    if (*piParam != -1)
        return 0;
    int32_t iDir = -1;
    if (const int iRc = gm_CheckRotDir(adTol, pzGeom, &iDir))
        return ax_Fail(acName, iRc, "gm_CheckRotDir");
    *piParam = iDir;
    // This writes to the surface record that was passed in, not to the one being built, so the
    // value stays there even if the conversion fails later.
    if (const int iRc = ac_SetNbfRotationParam(pzGeom, iDir))
        return ax_Fail(acName, iRc, "ac_SetNbfRotationParam");
    return 0;
}

// Turns a surface whose built direction is u into the element's layout.
int st_Transpose(const char* acName, na::SurfaceHolder* pzSurf)
{
    NF_SURFACE* pzNew = nullptr;
    if (const int iRc = nfTrpNbf(pzSurf->Get(), &pzNew)) {
        nfFreNbf(&pzNew);
        return ax_Fail(acName, iRc, "nfTrpNbf");
    }
    pzSurf->Reset(pzNew);
    return 0;
}

// Gives 1 for a null element and 2 for every failure of the reader, whose own code is dropped.
// After a 0 the geometry pointer is not null.
int st_Geometry(const char* acName, AX_ELEMENT* pzSurface, NF_SURFACE** ppzGeom)
{
    if (pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_GetSurfGeometryPtr(pzSurface, ppzGeom) != 0 || *ppzGeom == nullptr)
        return ax_Fail(acName, 2, "ax_GetSurfGeometryPtr");
    return 0;
}

} // namespace

// The general route. The surface is approximated if it has to be, otherwise copied; then its knots
// are raised, optionally reset, and the result replaces the element's geometry.
int SetBezierNurbsSurf(const double adTol[3], int bResetKnot, AX_ELEMENT* pzSurface)
{
    static const char* const NAME = "SetBezierNurbsSurf";
    NF_SURFACE* pzGeom = nullptr;
    if (const int iRc = st_Geometry(NAME, pzSurface, &pzGeom))
        return iRc;
    int iU = 0, iV = 0;
    if (const int iRc = gm_CheckNbfRational(adTol, pzGeom, &iU, &iV))
        return ax_Fail(NAME, iRc, "gm_CheckNbfRational");
    int32_t iUOrd = 0, iVOrd = 0;
    if (const int iRc = nfGetInt(pzGeom, &iUOrd, &iVOrd, nullptr, nullptr, nullptr, nullptr))
        return ax_Fail(NAME, iRc, "nfGetInt");
    const int iLimit = ax_GetSwitch(AX_SW_APX_LMT_SRF_ORD, nullptr);
    // One direction is enough to have the whole surface approximated: with a limit of 10, orders
    // 12 by 4 qualify. A limit of 0 switches the order test off.
    const bool bApx = iU == 1 || iV == 1 || (iLimit != 0 && (iUOrd > iLimit || iVOrd > iLimit));
    na::SurfaceHolder zWork;
    if (bApx) {
        const bool bOld = ax_GetSwitch(AX_SW_USE_OLD_SRF_APX, nullptr) == 1;
        const int iRc = bOld ? mkApNb36(adTol, pzGeom, zWork.Out()) : mkApNb38(adTol, pzGeom, zWork.Out());
        if (iRc != 0) {
            st_ShowError("mkApNb38", iRc);
            // A failed approximation does not end the conversion. The emptied holder makes the
            // step below copy the original surface, which then gets its knots raised without being
            // approximated.
            zWork.Reset();
        }
    } else {
        int bBezier = 0;
        if (const int iRc = gm_IsBezierSrf(adTol, pzGeom, &bBezier))
            return ax_Fail(NAME, iRc, "gm_IsBezierSrf");
        // A surface already in Bezier form leaves here, before the knot reset, so bResetKnot has
        // no effect on it.
        if (bBezier != 0 && iU == 0 && iV == 0)
            return 0;
    }
    if (zWork.Get() == nullptr) {
        if (const int iRc = nfCpyNbf(pzGeom, zWork.Out())) {
            st_ShowError("nfCpyNbf", iRc);
            return ax_Fail(NAME, iRc, "nfCpyNbf");
        }
    }
    if (const int iRc = st_InsertKnots(NAME, adTol, &zWork))
        return iRc;
    st_ResetSurfaceKnots(bResetKnot, &zWork);
    // An analytic surface that arrives here loses its special type, since its new record is an
    // ordinary NURBS surface.
    if (const int iRc = ac_SetNbfType(zWork.Get(), NF_TYPE_GENERAL))
        return ax_Fail(NAME, iRc, "ac_SetNbfType");
    if (const int iRc = ax_ReplaceSurfaceGeometry2(pzSurface, zWork.Get(), AX_UV_MODE_REMOVE))
        return ax_Fail(NAME, iRc, "ax_ReplaceSurfaceGeometry2");
    return 0;
}

// Rebuilds a surface of revolution: one edge curve is taken as the profile, brought into Bezier
// form and revolved again about the stored axis by the stored angle. Only the profile can be
// approximated; the direction of rotation comes fresh from the revolving.
int SetBezierRevSurf(const double adTol[3], int bResetKnot, AX_ELEMENT* pzSurface)
{
    static const char* const NAME = "SetBezierRevSurf";
    NF_SURFACE* pzGeom = nullptr;
    if (const int iRc = st_Geometry(NAME, pzSurface, &pzGeom))
        return iRc;
    // A negative code becomes 3. The dispatcher takes codes up to 0 as done, so a negative one
    // would end the conversion with nothing converted.
    if (const int iRc = gm_AttachAnalyticSurface(adTol, pzGeom); iRc != 0)
        return ax_Fail(NAME, iRc > 0 ? iRc : 3, "gm_AttachAnalyticSurface");
    int p = -1;
    if (const int iRc = st_RotationParam(NAME, adTol, pzGeom, &p))
        return iRc;
    // Without a clear direction of rotation there is no telling which edge is the profile; error 4
    // sends the surface to the general route.
    if (p != 0 && p != 1)
        return ax_Fail(NAME, 4, "gm_CheckRotDir");
    int iU = 0, iV = 0;
    if (const int iRc = gm_CheckNbfRational(adTol, pzGeom, &iU, &iV))
        return ax_Fail(NAME, iRc, "gm_CheckNbfRational");
    na::CurveHolder zProfile;
    // p is the parameter that turns about the axis, so the profile runs along the other one. For p
    // = 1 it is edge 3, running in u, and iU tells below whether it is rational; for p = 0 it is
    // edge 1, running in v, with iV.
    if (const int iRc = nfEdgeCv(pzGeom, p != 0 ? 3 : 1, zProfile.Out(), nullptr))
        return ax_Fail(NAME, iRc, "nfEdgeCv");
    double adOrigin[3], adAxis[3], dAngle = 0.0;
    if (const int iRc = ac_GetRevData(pzGeom, adOrigin, adAxis, &dAngle))
        return ax_Fail(NAME, iRc, "ac_GetRevData");
    if (const int iRc = st_BezierCurve(NAME, adTol, p != 0 ? iU : iV, bResetKnot, &zProfile))
        return iRc;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::SurfaceHolder zNew;
    if (const int iRc = nfRvlNbs(&zTol, adOrigin, adAxis, dAngle, zProfile.Get(), zNew.Out()))
        return ax_Fail(NAME, iRc, "nfRvlNbs");
    // The revolved surface has its rotation in v. If the element had it in u, the two parameters
    // are exchanged to keep the element's layout.
    if (p == 0) {
        if (const int iRc = st_Transpose(NAME, &zNew))
            return iRc;
    }
    ac_SetNbfType(zNew.Get(), NF_TYPE_REVOLUTION);
    // A circle needs weights, while the profile is no longer rational, so just the direction of
    // rotation is marked: u 0 and v 1 for p = 1, u 1 and v 0 for p = 0.
    zNew.Get()->uratflg = p != 0 ? 0 : 1;
    zNew.Get()->vratflg = p != 0 ? 1 : 0;
    if (const int iRc = ax_UpdateSurfGeometry2(pzSurface, zNew.Get(), AX_UV_MODE_REMOVE))
        return ax_Fail(NAME, iRc, "ax_UpdateSurfGeometry2");
    return 0;
}

// Rebuilds a tabulated cylinder by bringing its directrix into Bezier form and sweeping it again
// along the same vector. As with a surface of revolution, p names the other parameter than the one
// the curve runs along.
int SetBezierTabCylSurf(const double adTol[3], int bResetKnot, AX_ELEMENT* pzSurface)
{
    static const char* const NAME = "SetBezierTabCylSurf";
    na::CurveHolder zDirectrix;
    double adVector[3];
    if (const int iRc = ax_gtcstc(1, pzSurface, zDirectrix.Out(), adVector))
        return ax_Fail(NAME, iRc, "ax_gtcstc");
    NF_SURFACE* pzGeom = nullptr;
    if (const int iRc = st_Geometry(NAME, pzSurface, &pzGeom))
        return iRc;
    int p = -1;
    if (const int iRc = st_RotationParam(NAME, adTol, pzGeom, &p))
        return iRc;
    int iU = 0, iV = 0;
    if (const int iRc = gm_CheckNbfRational(adTol, pzGeom, &iU, &iV))
        return ax_Fail(NAME, iRc, "gm_CheckNbfRational");
    // Only the rational flag of the directrix's own direction matters; the straight sweep
    // direction is made anew.
    if (const int iRc = st_BezierCurve(NAME, adTol, p != 0 ? iU : iV, bResetKnot, &zDirectrix))
        return iRc;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::SurfaceHolder zNew;
    if (const int iRc = nfSweepf(&zTol, zDirectrix.Get(), adVector, zNew.Out()))
        return ax_Fail(NAME, iRc, "nfSweepf");
    // The sweep leaves the directrix in u, so an element with p = 0 needs the parameters
    // exchanged.
    if (p == 0) {
        if (const int iRc = st_Transpose(NAME, &zNew))
            return iRc;
    }
    // Neither direction needs weights now: a rational directrix has been approximated, and the
    // sweep is straight.
    zNew.Get()->uratflg = 0;
    zNew.Get()->vratflg = 0;
    if (const int iRc = ax_UpdateSurfGeometry2(pzSurface, zNew.Get(), AX_UV_MODE_REMOVE))
        return ax_Fail(NAME, iRc, "ax_UpdateSurfGeometry2");
    return 0;
}

int ax_ConvertSurfIntoBezier(const double adTol[3], int bResetKnot, AX_ELEMENT* pzSurface)
{
    static const char* const NAME = "ax_ConvertSurfIntoBezier";
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iType = 0;
    if (const int iRc = ax_GetSurfType(pzSurface, &iType))
        return ax_Fail(NAME, iRc, "ax_GetSurfType");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0)
        return ax_Fail(NAME, 2, "ax_GetSurfTSur");
    NF_SURFACE* pzGeom = nullptr;
    if (const int iRc = st_Geometry(NAME, pzSurface, &pzGeom))
        return iRc;
    // The flags themselves are not wanted here. A surface that cannot be examined is turned away
    // before any route is tried.
    if (const int iRc = gm_CheckNbfRational(adTol, pzGeom, nullptr, nullptr))
        return ax_Fail(NAME, iRc, "gm_CheckNbfRational");

    // Still -2 after the switch statement means that no special routine ran, either because the
    // type has none or because its form switch is off. The general route then does the work.
    int iSpecific = -2;  // -2: no type-specific routine
    const char* acSpecific = "";
    switch (iType) {
    case -1:
    case NF_TYPE_GENERAL:
        break;
    case NF_TYPE_CYLINDER:
    case NF_TYPE_CONE:
    case NF_TYPE_SPHERE: {
        static const int aiSwitch[] = {AX_SW_CYLINDER_FORM, AX_SW_CONE_FORM, AX_SW_SPHERE_FORM};
        static const char* const aacName[] = {"ax_ApproximateCylinder", "ax_ApproximateCone", "ax_ApproximateSphere"};
        // The index relies on the type codes for cylinder, cone and sphere being consecutive in
        // this order, matching both tables: a cone gives k = 1. A new code between them would pick
        // the wrong switch and routine.
        const int k = iType - NF_TYPE_CYLINDER;
        if (ax_GetSwitch(aiSwitch[k], nullptr) != 0) {
            acSpecific = aacName[k];
            iSpecific = k == 0   ? ax_ApproximateCylinder(adTol, pzTSur)
                        : k == 1 ? ax_ApproximateCone(adTol, pzTSur)
                                 : ax_ApproximateSphere(adTol, pzTSur);
        }
        break;
    }
    case NF_TYPE_TORUS:
        // The torus switch takes precedence. With that one off, a torus can still be rebuilt as a
        // surface of revolution; with both off it takes the general route.
        if (ax_GetSwitch(AX_SW_TORUS_FORM, nullptr) != 0) {
            acSpecific = "ax_ApproximateTorus";
            iSpecific = ax_ApproximateTorus(adTol, pzTSur);
        } else if (ax_GetSwitch(AX_SW_REVOLVE_FORM, nullptr) != 0) {
            acSpecific = "SetBezierRevSurf";
            iSpecific = SetBezierRevSurf(adTol, bResetKnot, pzSurface);
        }
        break;
    case NF_TYPE_REVOLUTION:
        if (ax_GetSwitch(AX_SW_REVOLVE_FORM, nullptr) != 0) {
            acSpecific = "SetBezierRevSurf";
            iSpecific = SetBezierRevSurf(adTol, bResetKnot, pzSurface);
        }
        break;
    case NF_TYPE_TABCYL:
        if (ax_GetSwitch(AX_SW_TABCYL_FORM, nullptr) != 0) {
            acSpecific = "SetBezierTabCylSurf";
            iSpecific = SetBezierTabCylSurf(adTol, bResetKnot, pzSurface);
        }
        break;
    default:
        // Any other type is left unchanged, and that counts as success.
        return 0;
    }
    if (iSpecific != -2) {
        // Zero and negative codes end the conversion as done. A positive one is only warned about,
        // and the surface gets a second chance on the general route.
        if (iSpecific <= 0)
            return 0;
        ax_Warn(NAME, iSpecific, acSpecific);
    }
    const int iRc = SetBezierNurbsSurf(adTol, bResetKnot, pzSurface);
    // Here too a negative code is not passed on; the caller gets 0.
    if (iRc > 0)
        return ax_Fail(NAME, iRc, "SetBezierNurbsSurf");
    return 0;
}
