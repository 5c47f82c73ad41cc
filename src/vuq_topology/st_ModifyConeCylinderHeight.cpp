/*
 * Refits the height range of a cylinder, cone or tabulated cylinder surface to the faces lying on
 * it. The control points of the faces' edge curves are measured along the surface's axis, a copy
 * of the analytic form gets the new range, a NURBS surface is built from that copy, and it
 * replaces the geometry of the surface element. Cylinder and cone share one path, where the option
 * decides how the range is chosen; the tabulated cylinder branches off early and ignores the
 * option. Other surface types, and surfaces without faces, return 0 unchanged. The replacement
 * comes last, after every measurement and conversion has succeeded.
 */
#include "vuq_topology/st_ModifyConeCylinderHeight.h"

#include "vuq_access/ac_GetAnalyticFormData.h"
#include "vuq_access/ax_GetEdgeData.h"
#include "vuq_access/ax_GetTSurData.h"
#include "vuq_access/ax_GetUVCrvData.h"
#include "vuq_element/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/gm_CheckNbfPole.h"
#include "vuq_topology/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_transform.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "st_ModifyConeCylinderHeight";
// Conversion failures are reported under this name with their own codes. The callers then report
// again under NAME with code 7, so a failed revolution is 40 here and 7 for the outer caller.
const char* const NAME_CNV = "st_CnvRotationalFormToNurbs";

// The three holders free what they own on every return path. Ownership is handed on by setting p
// to null after the pointer has been stored elsewhere. A holder must not be copied, since both
// copies would free the same object.
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};
struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};
struct FormHolder {
    void* p = nullptr;
    ~FormHolder()
    {
        if (p != nullptr)
            nfFreGeo(&p);
    }
};

// The frame and range of a cylinder or cone form.
struct RotationalForm {
    int iType = 0;
    // The four vectors point into the form given to FormOf and are valid only as long as that form
    // lives.
    const double* adOrigin = nullptr;
    const double* adU = nullptr;
    const double* adV = nullptr;
    const double* adAxis = nullptr;
    // Angles are in radians. Heights run along adAxis from adOrigin; for a cone that origin is the
    // apex, as the radius is computed as tan(half angle) times height.
    double dBgn = 0.0, dEnd = 0.0, dBot = 0.0, dTop = 0.0;
    double dRadius = 0.0;  // cylinder
    double dAngle = 0.0;   // cone: half angle
};

// Every type other than the cylinder is read as a cone, so the caller has to check the type first.
// The member that does not apply stays 0: dAngle for a cylinder, dRadius for a cone.
RotationalForm FormOf(int iType, const void* pForm)
{
    RotationalForm z;
    z.iType = iType;
    if (iType == NF_TYPE_CYLINDER) {
        const auto* p = static_cast<const NF_CYLINDER*>(pForm);
        z.adOrigin = p->origin, z.adU = p->u_vec, z.adV = p->v_vec, z.adAxis = p->n_vec;
        z.dBgn = p->bgnang, z.dEnd = p->endang, z.dBot = p->botheight, z.dTop = p->topheight, z.dRadius = p->rad;
    } else {
        const auto* p = static_cast<const NF_CONE*>(pForm);
        z.adOrigin = p->origin, z.adU = p->u_vec, z.adV = p->v_vec, z.adAxis = p->n_vec;
        z.dBgn = p->bgnang, z.dEnd = p->endang, z.dBot = p->botheight, z.dTop = p->topheight, z.dAngle = p->apxang;
    }
    return z;
}

// The exact NURBS surface of a cylinder or cone form: its profile line in
// the half-plane of the begin angle turned about the axis through the
// sweep, the rotation along u for rotation parameter 0 and along v
// otherwise. The copy of the form, the type, the rotation parameter, the
// normal direction and the rational, open/closed and pole flags are set.
// 0; 10 the form; 30 the profile; 40 the revolution; 50 the flags; 60 the
// form's copy; 80 open/closed; 90 poles.
int CnvRotationalFormToNurbs(const double adTol[3], int iRot, int iNrm, int iType, const void* pForm,
                             NF_SURFACE** ppzOut)
{
    // Must precede FormOf, which casts the pointer by type without any check of its own.
    if (pForm == nullptr || (iType != NF_TYPE_CYLINDER && iType != NF_TYPE_CONE))
        return ax_Fail(NAME_CNV, 10, "NULL pointer");
    const RotationalForm z = FormOf(iType, pForm);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Unit direction from the axis to the profile at the begin angle, given that adU and adV are
    // perpendicular unit vectors: angle 0 gives adU, a quarter turn gives adV.
    double r[3];
    for (int k = 0; k < 3; ++k)
        r[k] = std::cos(z.dBgn) * z.adU[k] + std::sin(z.dBgn) * z.adV[k];
    double dRadB = z.dRadius, dRadT = z.dRadius;
    double dSideB = 1.0, dSideT = 1.0;
    if (iType == NF_TYPE_CONE) {
        const double t = std::tan(z.dAngle);
        dRadB = std::fabs(t * z.dBot);
        dRadT = std::fabs(t * z.dTop);
        // Heights on both sides of the apex: the nearer end lies across
        // the axis, so that the line passes through the apex.
        if (z.dBot * z.dTop < adTol[1]) {
            if (std::fabs(z.dBot) <= std::fabs(z.dTop))
                dSideB = -1.0;
            else
                dSideT = -1.0;
        }
    }
    // End points of the profile line. A cylinder of radius 2 about z with begin angle 0, adU along
    // x and heights 1 to 4 gives (2,0,1) and (2,0,4). A cone of 45 degrees with heights -1 to 3
    // has radii 1 and 3; the bottom is nearer the apex and gets side -1, so the points are
    // (-1,0,-1) and (3,0,3) and the line between them passes through the origin.
    double b[3], t[3];
    for (int k = 0; k < 3; ++k) {
        b[k] = z.adOrigin[k] + z.dBot * z.adAxis[k] + dSideB * dRadB * r[k];
        t[k] = z.adOrigin[k] + z.dTop * z.adAxis[k] + dSideT * dRadT * r[k];
    }
    // True only for the pairs 0/0 and 1/1 of rotation parameter and normal direction. Cylinder and
    // cone use it in opposite senses: with 0/0 the cylinder's line runs from top to bottom, the
    // cone's from bottom to top.
    const bool bMatching = (iRot == 0 || iRot == 1) && iNrm == iRot;
    // The profile's sense decides the normal of the surface.
    const bool bTopFirst = iType == NF_TYPE_CYLINDER ? bMatching : !bMatching;
    CurveHolder zProfile;
    if (nwCvLnNb(&zTol, 0, bTopFirst ? t : b, bTopFirst ? b : t, &zProfile.p) != 0 || zProfile.p == nullptr)
        return ax_Fail(NAME_CNV, 30, "nwCvLnNb");
    SurfaceHolder zRevolved, zOut;
    // The span is taken without sign and capped at a full turn, so angles 0 to 7 sweep 2 pi and
    // not 7.
    const double dSweep = std::min(std::fabs(z.dEnd - z.dBgn), 2.0 * M_PI);
    if (nfRvlNbs(&zTol, z.adOrigin, z.adAxis, dSweep, zProfile.p, &zRevolved.p) != 0 || zRevolved.p == nullptr)
        return ax_Fail(NAME_CNV, 40, "ap_CreateRevolution");
    // The revolution has its rotation along v, so rotation parameter 0 needs u and v exchanged.
    // Otherwise the surface is taken over as it is, and zRevolved is cleared so that only zOut
    // frees it.
    if (iRot == 0) {
        if (nfTrpNbf(zRevolved.p, &zOut.p) != 0 || zOut.p == nullptr)
            return ax_Fail(NAME_CNV, 40, "nfTrpNbf");
    } else {
        zOut.p = zRevolved.p;
        zRevolved.p = nullptr;
    }
    // Any parameter other than 0 is stored as 1. The rotation direction is flagged rational
    // because exact circular arcs need weights; the straight profile direction does not.
    const int iRotDir = iRot == 0 ? 0 : 1;
    FormHolder zForm;
    if (nfCpyGeo(iType, pForm, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME_CNV, 60, "nfCpyGeo");
    if (ac_SetNbfType(zOut.p, iType) != 0 || ac_SetNbfRationalFlag(zOut.p, iRotDir, 1) != 0 ||
        ac_SetNbfRationalFlag(zOut.p, 1 - iRotDir, 0) != 0 || ac_SetNbfRotationParam(zOut.p, iRotDir) != 0 ||
        ac_SetNbfNormalDirection(zOut.p, iNrm) != 0)
        return ax_Fail(NAME_CNV, 50, "ac_SetNbfType");
    // The copy, not the caller's form, is attached, so the caller may free its own afterwards.
    // Until the call succeeds zForm still owns the copy and frees it on failure.
    const int iAttach = iType == NF_TYPE_CYLINDER ? ac_SetNbfCylinder(zOut.p, static_cast<NF_CYLINDER*>(zForm.p))
                                                  : ac_SetNbfCone(zOut.p, static_cast<NF_CONE*>(zForm.p));
    if (iAttach != 0)
        return ax_Fail(NAME_CNV, 60, "ac_SetNbfAnalytic");
    zForm.p = nullptr;  // the surface holds it now
    // Replaces whatever closed flags the revolution or the exchange left, before the check below
    // works on the surface.
    zbSetIntField(&zOut.p->chghdr, &zOut.p->uclsflg, -1);
    zbSetIntField(&zOut.p->chghdr, &zOut.p->vclsflg, -1);
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], zOut.p, &iU, &iV) != 0)
        return ax_Fail(NAME_CNV, 80, "gr_CheckNbfOpnClsKeepPeriodic");
    // A cylinder has the same radius at both ends, so no side shrinks to a point and the flags are
    // set without a check. A cone has a pole where an end lies at the apex, so its flags have to
    // be found from the geometry.
    if (iType == NF_TYPE_CYLINDER) {
        zbSetIntField(&zOut.p->chghdr, &zOut.p->upolflg, 0);
        zbSetIntField(&zOut.p->chghdr, &zOut.p->vpolflg, 0);
    } else {
        zbSetIntField(&zOut.p->chghdr, &zOut.p->upolflg, -1);
        zbSetIntField(&zOut.p->chghdr, &zOut.p->vpolflg, -1);
        if (gm_CheckNbfPole(adTol, zOut.p, &iU, &iV) != 0)
            return ax_Fail(NAME_CNV, 90, "nfStPolF");
    }
    *ppzOut = zOut.p;
    // The output is written only on success, and from here the caller owns the surface.
    zOut.p = nullptr;
    return 0;
}

// The exact NURBS surface of a tabulated cylinder form: the profile moved
// to the begin height and swept to the end height, the sweep along u for
// rotation parameter 0 and along v otherwise. 0; 30 the profile; 40 the
// sweep; 50 the flags; 60 the form's copy; 80 open/closed.
int CnvTabCylToNurbs(const double adTol[3], int iRot, const NF_TABCYL* pzForm, NF_SURFACE** ppzOut)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    CurveHolder zProfile;
    if (pzForm->prfcrv == nullptr || nwCpyNbs(pzForm->prfcrv, &zProfile.p) != 0 || zProfile.p == nullptr)
        return ax_Fail(NAME_CNV, 30, "nwCpyNbs");
    // Heights count in multiples of the sweep vector, not in lengths. With a sweep vector (0,0,2)
    // and heights -1 to 2 the profile moves by (0,0,-2) and is then swept by (0,0,6).
    double adMove[3], adSweep[3];
    for (int k = 0; k < 3; ++k) {
        adMove[k] = pzForm->bgnheight * pzForm->swpvec[k];
        adSweep[k] = (pzForm->endheight - pzForm->bgnheight) * pzForm->swpvec[k];
    }
    // The cached data is dropped after the move and before the sweep, as it may belong to the old
    // position of the curve.
    if (nwMovNbs(&zTol, zProfile.p, adMove) != 0 || nwFreeCachedData(zProfile.p) != 0)
        return ax_Fail(NAME_CNV, 30, "nwMovNbs");
    SurfaceHolder zSwept, zOut;
    if (nfSweepf(&zTol, zProfile.p, adSweep, &zSwept.p) != 0 || zSwept.p == nullptr)
        return ax_Fail(NAME_CNV, 40, "nfSweepf");
    // As with the revolution, the sweep comes out along v and is exchanged for rotation parameter
    // 0.
    if (iRot == 0) {
        if (nfTrpNbf(zSwept.p, &zOut.p) != 0 || zOut.p == nullptr)
            return ax_Fail(NAME_CNV, 40, "nfTrpNbf");
    } else {
        zOut.p = zSwept.p;
        zSwept.p = nullptr;
    }
    // The sweep direction is straight and never rational; the other direction takes over whether
    // the profile curve is rational.
    const int iSweepDir = iRot == 0 ? 0 : 1;
    int iRational = 0;
    ac_GetNbcRational(pzForm->prfcrv, &iRational);
    FormHolder zForm;
    if (nfCpyGeo(NF_TYPE_TABCYL, pzForm, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME_CNV, 60, "nfCpyGeo");
    if (ac_SetNbfType(zOut.p, NF_TYPE_TABCYL) != 0 || ac_SetNbfRationalFlag(zOut.p, iSweepDir, 0) != 0 ||
        ac_SetNbfRationalFlag(zOut.p, 1 - iSweepDir, iRational == 1 ? 1 : 0) != 0 ||
        ac_SetNbfRotationParam(zOut.p, iSweepDir) != 0)
        return ax_Fail(NAME_CNV, 50, "ac_SetNbfType");
    if (ac_SetNbfTabCyl(zOut.p, static_cast<NF_TABCYL*>(zForm.p)) != 0)
        return ax_Fail(NAME_CNV, 60, "ac_SetNbfTabCyl");
    zForm.p = nullptr;
    // Closed and pole flags both depend on the shape of the profile, so all four are reset and
    // then determined from the surface.
    zbSetIntField(&zOut.p->chghdr, &zOut.p->uclsflg, -1);
    zbSetIntField(&zOut.p->chghdr, &zOut.p->vclsflg, -1);
    zbSetIntField(&zOut.p->chghdr, &zOut.p->upolflg, -1);
    zbSetIntField(&zOut.p->chghdr, &zOut.p->vpolflg, -1);
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], zOut.p, &iU, &iV) != 0 ||
        gm_CheckNbfPole(adTol, zOut.p, &iU, &iV) != 0)
        return ax_Fail(NAME_CNV, 80, "gr_CheckNbfOpnClsKeepPeriodic");
    *ppzOut = zOut.p;
    zOut.p = nullptr;
    return 0;
}

// The height range of a tabulated cylinder from its faces: the heights
// along the sweep of the faces' curves and of the sweeping curve, widened
// by their span on both sides.
int ModifyTabCylHeight(const double adTol[3], AX_ELEMENT* pzTSur, NF_SURFACE* pzSurface)
{
    NF_TABCYL* pzForm = nullptr;
    if (ac_GetNbfTabCyl(pzSurface, &pzForm) != 0 || pzForm == nullptr || pzForm->prfcrv == nullptr)
        return ax_Fail(NAME, 3, "ac_GetTabCylAll");
    const double dLength = std::sqrt(pzForm->swpvec[0] * pzForm->swpvec[0] + pzForm->swpvec[1] * pzForm->swpvec[1] +
                                     pzForm->swpvec[2] * pzForm->swpvec[2]);
    // Written as a negation so that a length that is not a number is refused too. The divisions by
    // dLength below rely on this test.
    if (!(dLength > adTol[1]))
        return ax_Fail(NAME, 3, "ac_GetTabCylAll");
    // The unit axis makes the measured heights true lengths, comparable with the tolerance.
    const double adAxis[3] = {pzForm->swpvec[0] / dLength, pzForm->swpvec[1] / dLength,
                              pzForm->swpvec[2] / dLength};
    // The first control point of the profile is the zero of all heights here, for the faces and
    // for the profile itself. That makes cmin at most 0 and cmax at least 0.
    double adOrigin[3];
    int32_t nPoint = 0, iOrder = 0, nKnot = 0;
    if (nwGetInt(pzForm->prfcrv, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 1 ||
        ac_GetNbcCptOrd(adTol[1], pzForm->prfcrv, 0, adOrigin) != 0)
        return ax_Fail(NAME, 3, "gm_GetNbcTerminals");
    double hmin = 0.0, hmax = 0.0;
    if (st_GetMinMaxHeight(adTol, pzTSur, adOrigin, adAxis, &hmin, &hmax) != 0)
        return ax_Fail(NAME, 4, "st_GetMinMaxHeight");
    double cmin = 1e10, cmax = -1e10;
    for (int32_t i = 0; i < nPoint; ++i) {
        double p[3];
        if (ac_GetNbcCptOrd(adTol[1], pzForm->prfcrv, i, p) != 0)
            return ax_Fail(NAME, 4, "st_GetMinMaxHeightCurve");
        const double h = (p[0] - adOrigin[0]) * adAxis[0] + (p[1] - adOrigin[1]) * adAxis[1] +
                         (p[2] - adOrigin[2]) * adAxis[2];
        cmin = std::min(cmin, h);
        cmax = std::max(cmax, h);
    }
    const double lo = hmin + cmin, hi = hmax + cmax;
    // Faces without any extent along the sweep give no usable range; the surface stays as it is
    // and this counts as success.
    if (hi - lo < adTol[1])
        return 0;
    AX_ELEMENT* pzSurfElem = nullptr;
    int iRot = -1;
    if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr ||
        ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return ax_Fail(NAME, 5, "ax_GetTSurSurface");
    FormHolder zForm;
    if (nfCpyGeo(NF_TYPE_TABCYL, pzForm, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME, 6, "ac_CreateTabCyl");
    // The heights are lengths along the sweep; the form counts in sweeps.
    auto* pzNewForm = static_cast<NF_TABCYL*>(zForm.p);
    // The range grows by its own span at both ends, to three times its size. With lo 0, hi 10 and
    // a sweep vector of length 2 the lengths -10 to 20 become heights -5 to 10. The range comes
    // from the faces and the profile, not from the old heights, so a repeated call does not keep
    // widening it.
    pzNewForm->bgnheight = (lo - (hi - lo)) / dLength;
    pzNewForm->endheight = (hi + (hi - lo)) / dLength;
    SurfaceHolder zNew;
    if (CnvTabCylToNurbs(adTol, iRot, pzNewForm, &zNew.p) != 0)
        return ax_Fail(NAME, 7, "gm_CnvTabCylToNURB");
    if (ax_ReplaceSurfaceGeometry(pzSurfElem, zNew.p) != 0)
        return ax_Fail(NAME, 8, "ax_ReplaceSurfaceGeometry");
    return 0;
}

} // namespace

// Heights are projections on adAxis measured from adOrigin, so they are lengths only if adAxis is
// a unit vector. Returns 0 with the range, 1 when a list or a curve cannot be read, and -1 when no
// point was measured; the outputs then still hold the start values 1e10 and -1e10. The callers
// here treat both as failures.
int st_GetMinMaxHeight(const double adTol[3], AX_ELEMENT* pzTSur, const double adOrigin[3], const double adAxis[3],
                       double* pdMin, double* pdMax)
{
    *pdMin = 1e10;
    *pdMax = -1e10;
    bool bAny = false;
    std::vector<AX_ELEMENT*> vFace, vLoop, vUvc;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return 1;
    for (AX_ELEMENT* pzFace : vFace) {
        if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
            return 1;
        for (AX_ELEMENT* pzLoop : vLoop) {
            if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
                return 1;
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzEdge = nullptr;
                NW_CURVE* pzCurve = nullptr;
                // Leaves only this loop: points already counted from it stay in the range, and the
                // next loop of the face is still measured.
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                    ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    break;  // the rest of this loop cannot be measured
                int n = 0;
                if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
                    return 1;
                // Control points are used instead of points on the curve. With positive weights a
                // NURBS curve lies within the hull of its control points, so the range covers the
                // curve but may be somewhat wider.
                for (int i = 0; i < n; ++i) {
                    double p[3];
                    if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, p) != 0)
                        return 1;
                    // With origin (0,0,1) and axis (0,0,1) the point (3,0,5) has height 4; its
                    // distance from the axis plays no part.
                    const double h = (p[0] - adOrigin[0]) * adAxis[0] + (p[1] - adOrigin[1]) * adAxis[1] +
                                     (p[2] - adOrigin[2]) * adAxis[2];
                    *pdMin = std::min(*pdMin, h);
                    *pdMax = std::max(*pdMax, h);
                    bAny = true;
                }
            }
        }
    }
    return bAny ? 0 : -1;
}

// The operation itself; the interface function guards it.
static int st_ModifyConeCylinderHeightBody(const double adTol[3], AX_ELEMENT* pzTSur, int iOption)
{
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    NF_SURFACE* pzSurface = nullptr;
    int iType = 0;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 2, "ax_GetTSurGeometryPtr");
    if (iType != NF_TYPE_CYLINDER && iType != NF_TYPE_CONE && iType != NF_TYPE_TABCYL)
        return 0;
    std::vector<AX_ELEMENT*> vFace;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(NAME, 2, "ax_GetTSurAllFace");
    if (vFace.empty())
        return 0;
    if (iType == NF_TYPE_TABCYL)
        return ModifyTabCylHeight(adTol, pzTSur, pzSurface);
    // The getters below and the later copy of sfgeom read the analytic form, so it has to be
    // attached before them.
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
        return ax_Fail(NAME, 3, "gm_AttachAnalyticSurface");
    double adOrigin[3], adAxis[3], dBottom = 0.0, dTop = 0.0;
    if (iType == NF_TYPE_CYLINDER) {
        NF_CYLINDER* pz = nullptr;
        if (ac_GetNbfCylinder(pzSurface, &pz) != 0 || pz == nullptr || ac_GetCylinderOrigin(pz, adOrigin) != 0 ||
            ac_GetCylinderVecN(pz, adAxis) != 0 || ac_GetCylinderHeight(pz, &dBottom, &dTop) != 0)
            return ax_Fail(NAME, 3, "ac_GetCylinderAll");
    } else {
        NF_CONE* pz = nullptr;
        if (ac_GetNbfCone(pzSurface, &pz) != 0 || pz == nullptr || ac_GetConeApex(pz, adOrigin) != 0 ||
            ac_GetConeVecN(pz, adAxis) != 0 || ac_GetConeHeight(pz, &dTop, &dBottom) != 0)
            return ax_Fail(NAME, 3, "ac_GetConeAll");
    }
    double hmin = 0.0, hmax = 0.0;
    if (st_GetMinMaxHeight(adTol, pzTSur, adOrigin, adAxis, &hmin, &hmax) != 0)
        return ax_Fail(NAME, 4, "st_GetMinMaxHeight");
    const double t = adTol[1];
    // With option 0 a surface that covers its faces stays. For a surface from 0 to 10 and faces
    // from 2 to 12, a cylinder becomes 2 to 12, while a cone moves only the end that is exceeded
    // and becomes 0 to 12. With another option and faces from 2 to 8, a cylinder is cut to 2 to 8
    // and a cone to 0 to 8, since its range must include the apex at height 0.
    double lower = hmin, upper = hmax;
    const bool bInside = hmin >= dBottom - t && hmax <= dTop + t;
    if (iOption != 0) {
        if (iType == NF_TYPE_CONE)
            lower = std::min(hmin, 0.0), upper = std::max(hmax, 0.0);
    } else {
        if (bInside)
            return 0;
        if (iType == NF_TYPE_CONE) {
            lower = hmin >= dBottom - t ? dBottom : hmin;
            upper = hmax <= dTop + t ? dTop : hmax;
        }
    }
    // Avoids rebuilding and replacing the geometry when neither end would move by more than the
    // tolerance.
    if (std::abs(lower - dBottom) <= t && std::abs(upper - dTop) <= t)
        return 0;  // the surface has that range already

    AX_ELEMENT* pzSurfElem = nullptr;
    int iRot = -1, iNrm = -1;
    if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
        return ax_Fail(NAME, 5, "ax_GetTSurSurface");
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0 || ac_GetNbfNormalDirection(pzSurface, &iNrm) != 0)
        return ax_Fail(NAME, 5, "ac_GetNbfRotationParam");
    // The new form: the old frame, angles and radius or half angle, the new
    // height range.
    FormHolder zForm;
    // The heights are changed in a copy, so the surface in use keeps its form until the
    // replacement. The conversion makes a further copy for the new surface, and zForm frees this
    // one on return.
    if (nfCpyGeo(iType, pzSurface->sfgeom, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME, 6, iType == NF_TYPE_CYLINDER ? "ac_CreateCylinder" : "ac_CreateCone");
    if (iType == NF_TYPE_CYLINDER) {
        static_cast<NF_CYLINDER*>(zForm.p)->botheight = lower;
        static_cast<NF_CYLINDER*>(zForm.p)->topheight = upper;
    } else {
        static_cast<NF_CONE*>(zForm.p)->botheight = lower;
        static_cast<NF_CONE*>(zForm.p)->topheight = upper;
    }
    SurfaceHolder zNew;
    if (CnvRotationalFormToNurbs(adTol, iRot, iNrm, iType, zForm.p, &zNew.p) != 0)
        return ax_Fail(NAME, 7, iType == NF_TYPE_CYLINDER ? "gm_CnvCylinderToNURB" : "gm_CnvConeToNURB");
    // zNew is not cleared after this call, so the holder still frees the built surface on return,
    // after success as well.
    if (ax_ReplaceSurfaceGeometry(pzSurfElem, zNew.p) != 0)
        return ax_Fail(NAME, 8, "ax_ReplaceSurfaceGeometry");
    return 0;
}

// Option 0: a surface that already covers its faces within tolerance is left alone, except for a
// tabulated cylinder, which does not look at the option.
int st_AdjustConeCylinderHeight(const double adTol[3], AX_ELEMENT* pzTSur)
{
    return st_ModifyConeCylinderHeight(adTol, pzTSur, 0);
}

int st_ModifyConeCylinderHeight(const double adTol[3], AX_ELEMENT* pzTSur, int iOption)
{
    // The 99 given to the guard is distinct from the codes 1 to 8 that the body returns itself.
    return KXU_GUARD_RC("st_ModifyConeCylinderHeight", 99,
                        [&] { return st_ModifyConeCylinderHeightBody(adTol, pzTSur, iOption); });
}
