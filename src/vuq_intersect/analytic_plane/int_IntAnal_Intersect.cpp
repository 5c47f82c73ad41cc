/*
 * The code replaces an approximate intersection curve with the exact line, circle or ellipse in
 * which a plane cuts another plane, a sphere, a cylinder or a cone. The surfaces fix the shape,
 * while points taken from the reference curve fix which piece of it is built and in which
 * direction. Plane and sphere sections are computed here; for the cylinder and cone the section is
 * first classified and then handed to a function for that case. Output and status are set once a
 * result exists, so a failure leaves the output null.
 */
#include "vuq_intersect/analytic_plane/int_IntAnal_Intersect.h"

#include "vuq_intersect/analytic_plane/int_CircleType.h"
#include "vuq_intersect/analytic_plane/int_CrConic.h"
#include "vuq_intersect/analytic_plane/int_IntAnal_PlnConSub.h"
#include "vuq_intersect/analytic_plane/int_IntAnal_PlnCylSub.h"
#include "vuq_intersect/analytic_plane/int_IntAnal_RefPoints.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/check/gm_PntProjCir.h"
#include "vuq_geometry/check/mcPrCvPl.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// The reference unchanged when the surfaces do not meet.
int st_CopyReference(const char* acName, int iCode, const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus)
{
    NW_CURVE* pzCopy = nullptr;
    // The caller gets a curve of its own, to be released like a computed one. iCode lets the
    // calling function report a failed copy under its own number.
    if (nwCpyNbs(pzReference, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, iCode, "nwCpyNbs");
    *ppzOut = pzCopy;
    *piStatus = 0;
    return 0;
}

// The coplanar or parallel answer: the reference projected onto the plane.
int st_Project(const double adTol[3], const NW_CURVE* pzReference, const NF_PLANE* pzPlane, NW_CURVE** ppzOut,
               int* piStatus)
{
    NW_CURVE* pzNew = nullptr;
    const int iRc = mcPrCvPl(adTol, pzReference, pzPlane, &pzNew);
    if (iRc != 0 || pzNew == nullptr) {
        // A curve delivered along with an error code is released here, because the caller will see
        // a null output.
        if (pzNew != nullptr)
            nwFreNbs(&pzNew);
        // The log gets the projection's own code, or -100 if it reported success without a curve;
        // the caller gets -100 in both cases.
        ax_Warn("int_IntPlnPln", iRc != 0 ? iRc : -100, "mcPrCvPl");
        return -100;
    }
    *ppzOut = pzNew;
    *piStatus = -1;
    return 0;
}

} // namespace

// The cases are tested in a fixed order: apart, coplanar, nearly parallel, crossing. Parallel
// planes with a gap are thus reported as not meeting before the angle test could project the
// reference. Only the first plane's limits count; the second is taken as unbounded.
int int_IntPlnPln(const double adTol[3], const NF_PLANE* pzPlane1, const NF_PLANE* pzPlane2,
                  const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnPln";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (adTol == nullptr || pzPlane1 == nullptr || pzPlane2 == nullptr || pzReference == nullptr ||
        ppzOut == nullptr || piStatus == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzReference, &nCpt) != 0 || nCpt < 1)
        return ax_Fail(acName, 1, "ac_GetNbcNumCpt");
    double P0[3], P1[3];
    if (ac_GetNbcCptOrd(adTol[1], pzReference, 0, P0) != 0)
        return ax_Fail(acName, 2, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(adTol[1], pzReference, nCpt - 1, P1) != 0)
        return ax_Fail(acName, 3, "ac_GetNbcCptOrd");
    double O1[3], U1[3], V1[3], N1[3], O2[3], N2[3];
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ac_GetPlaneAll(pzPlane1, O1, U1, V1, N1, &u0, &u1, &v0, &v1) != 0 ||
        ac_GetPlaneAll(pzPlane2, O2, nullptr, nullptr, N2, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "ac_GetPlaneAll");
    // Unit normals: the signed distances and the line direction rest on them.
    if (hxVecNrm(adTol[1], N1, N1) == 0.0 || hxVecNrm(adTol[1], N2, N2) == 0.0)
        return ax_Fail(acName, 6, "hxVecNrm");

    // The distance to the second plane changes linearly over the rectangle, so its extremes are at
    // the corners. Distances 1, 2, 2, 1 mean the rectangle lies wholly on one side, while -1, 2,
    // 2, -1 mean that it is cut.
    const double adUV[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    int nBelow = 0, nAbove = 0, nOn = 0;
    for (const auto& uv : adUV) {
        double C[3], F[3], d = 0.0;
        for (int i = 0; i < 3; ++i)
            C[i] = O1[i] + uv[0] * U1[i] + uv[1] * V1[i];
        ax_PntProjPln(C, O2, N2, F, &d);
        nBelow += d < -adTol[2];
        nAbove += d > adTol[2];
        nOn += std::fabs(d) <= adTol[2];
    }
    if (nBelow == 4 || nAbove == 4)
        return st_CopyReference(acName, 8, pzReference, ppzOut, piStatus);
    if (nOn == 4)
        return st_Project(adTol, pzReference, pzPlane1, ppzOut, piStatus);

    // Normals pointing either way: parallel planes lie near 0 or near pi.
    double dTol3 = 0.0;
    if (const int iRc = ax_GetTolByIndex(3, &dTol3))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    const double dTheta = hxVecAng(adTol[1], N1, N2);
    // The tolerance is compared in degrees. Normals 179.9 degrees apart count as 0.1 degrees,
    // since opposite normals also belong to parallel planes.
    const double dDeg = std::min(dTheta, M_PI - dTheta) * 180.0 / M_PI;
    if (dTol3 > dDeg)
        return st_Project(adTol, pzReference, pzPlane1, ppzOut, piStatus);

    double D[3], X[3];
    // The line runs across both normals. Nearly parallel planes were dealt with above, because
    // their cross product is too short to give a reliable direction.
    hx::Cross(N1, N2, X);
    if (hxVecNrm(adTol[1], X, D) == 0.0)
        return ax_Fail(acName, 6, "hxVecNrm");
    double S[3];
    // S lies on both planes and on the plane through P0 across D, so it is the foot of the
    // reference's first control point on the line and becomes parameter 0.
    if (ax_PntOn3Pln(adTol, O1, O2, P0, N1, N2, D, S) != 0)
        return ax_Fail(acName, 7, "ax_PntOn3Pln");
    double F[3], dDist = 0.0, L = 0.0;
    ax_PntProjLin(P1, S, D, F, &dDist, &L);
    int iStatus = 1;
    NW_CURVE* pzLine = nullptr;
    // L is the signed distance along D from S to the foot of the last control point. D may point
    // against the reference, so L = -3 gives the range -3 to 0; the range stays in rising order
    // and the sense flag changes instead.
    const int iRc = L > 0.0 ? int_CrLine(adTol, S, D, 0.0, L, -1, &pzLine, &iStatus)
                            : int_CrLine(adTol, S, D, L, 0.0, 1, &pzLine, &iStatus);
    if (iRc != 0)
        return ax_Fail(acName, 5, "int_CrLine");
    *ppzOut = pzLine;
    *piStatus = iStatus;
    return 0;
}

// The section is a circle around the foot of the sphere's centre on the plane. The limits of the
// two records do not trim it: the arc follows from the start, middle and end of the reference.
int int_IntPlnSph(const double adTol[3], const NF_PLANE* pzPlane, const NF_SPHERE* pzSphere,
                  const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnSph";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (adTol == nullptr || pzPlane == nullptr || pzSphere == nullptr || pzReference == nullptr ||
        ppzOut == nullptr || piStatus == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    double Ps[3], Pm[3], Tm[3], Pe[3];
    if (const int iRc = int_GetReferencePoints(adTol, pzReference, Ps, Pm, Tm, Pe)) {
        // Code 1 is kept for the parameter range, and the failures of the separate evaluations are
        // folded into code 2.
        if (iRc == 1) {
            erPush(acName, 1, "gm_GetCurveParamRange");
            return 1;
        }
        return ax_Fail(acName, 2, "nwGtPtVc");
    }
    double O[3], U[3], V[3], N[3];
    if (ac_GetPlaneAll(pzPlane, O, U, V, N, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 3, "ac_GetPlaneAll");
    double C[3], R = 0.0, a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (ac_GetSphereAll(pzSphere, C, nullptr, nullptr, nullptr, &R, &a0, &a1, &b0, &b1) != 0)
        return ax_Fail(acName, 4, "ac_GetSphereAll");
    if (hxVecNrm(adTol[1], N, N) == 0.0)
        return ax_Fail(acName, 3, "hxVecNrm");
    double Q[3], d = 0.0;
    ax_PntProjPln(C, O, N, Q, &d);
    // A plane that misses the sphere, or cuts less than the fitting tolerance deep into it, counts
    // as not meeting. With R = 5, d = 6 gives -1 and ends here, while d = 3 goes on to r = sqrt(25
    // - 9) = 4. This also keeps r away from zero for the division below.
    if (adTol[2] > R - std::fabs(d))
        return st_CopyReference(acName, 9, pzReference, ppzOut, piStatus);
    const double r = std::sqrt(std::fabs(R * R - d * d));
    double W[3];
    // W is built from N and U, not taken from the record's V, so the angles on the circle are
    // right-handed about N.
    hx::Cross(N, U, W);
    double Fs[3], Fm[3], Fe[3], dist = 0.0, s = 0.0, m = 0.0, e = 0.0;
    // What counts here are the angles s, m, e and the middle foot Fm. The distances share one
    // variable and are not used.
    if (gm_PntProjCir(adTol, Ps, Q, N, r, U, Fs, &dist, &s) != 0 ||
        gm_PntProjCir(adTol, Pm, Q, N, r, U, Fm, &dist, &m) != 0 ||
        gm_PntProjCir(adTol, Pe, Q, N, r, U, Fe, &dist, &e) != 0)
        return ax_Fail(acName, 5, "gm_PntProjCir");
    double dArc0 = 0.0, dArc1 = 0.0;
    int iKind = -1;
    // The start and end angles fit two arcs of the circle, so the middle angle and the middle
    // tangent are passed as well.
    if (int_CircleType(adTol[2], s, m, e, r, Q, N, Fm, Tm, &dArc0, &dArc1, &iKind) != 0)
        return ax_Fail(acName, 8, "int_CircleType");
    if (iKind == 0)
        return ax_Fail(acName, 6, "Unsuitable Curve");
    // Kind 2 gets a short arc in place of its own end angle. The added angle times r is half the
    // fitting tolerance: with a tolerance of 0.01 and r = 5 it is 0.001 radians, or a length of
    // 0.005.
    if (iKind == 2) {
        iKind = -1;
        dArc1 = dArc0 + adTol[2] * 0.5 / r;
    }
    int iStatus = 1;
    NW_CURVE* pzArc = nullptr;
    if (int_CrCir(adTol, Q, U, W, r, dArc0, dArc1, iKind, &pzArc, &iStatus) != 0)
        return ax_Fail(acName, 7, "int_CrCir");
    *ppzOut = pzArc;
    *piStatus = iStatus;
    return 0;
}

// Projects two points of the axis onto the plane and lets their feet and distances decide the type
// of section. Both normals are made unit first, so that the heights and distances are true
// lengths.
int int_IntPlnCyl(const double adTol[3], const NF_PLANE* pzPlane, const NF_CYLINDER* pzCylinder,
                  const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnCyl";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (adTol == nullptr || pzPlane == nullptr || pzCylinder == nullptr || pzReference == nullptr ||
        ppzOut == nullptr || piStatus == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double Ps[3], Pm[3], Tm[3], Pe[3];
    if (const int iRc = int_GetReferencePoints(adTol, pzReference, Ps, Pm, Tm, Pe))
        return ax_Fail(acName, iRc, iRc == 1 ? "gm_GetCurveParamRange" : "nwGtPtVc");
    double PO[3], PU[3], PV[3], PN[3];
    if (ac_GetPlaneAll(pzPlane, PO, PU, PV, PN, nullptr, nullptr, nullptr, nullptr) != 0 ||
        hxVecNrm(adTol[1], PN, PN) == 0.0)
        return ax_Fail(acName, 5, "ac_GetPlaneAll");
    double O[3], N[3], r = 0.0, a0 = 0, a1 = 0, hb = 0, ht = 0;
    if (ac_GetCylinderAll(pzCylinder, O, nullptr, nullptr, N, &r, &a0, &a1, &hb, &ht) != 0 ||
        hxVecNrm(adTol[1], N, N) == 0.0)
        return ax_Fail(acName, 6, "ac_GetCylinderAll");
    // An empty height range would make every section look like a circle:
    // the axis is then measured over a unit length.
    if (std::fabs(ht - hb) < adTol[0])
        ht = hb + 1.0;
    double A0[3], A1[3], F0[3], F1[3], d0 = 0.0, d1 = 0.0;
    hx::AddScaled(O, hb, N, A0);
    hx::AddScaled(O, ht, N, A1);
    if (ax_PntProjPln(A0, PO, PN, F0, &d0) != 0)
        return ax_Fail(acName, 7, "int_PntProjPln");
    if (ax_PntProjPln(A1, PO, PN, F1, &d1) != 0)
        return ax_Fail(acName, 8, "int_PntProjPln");
    int iType = 0;
    // For heights 0 and 4, an axis along the plane gives feet 4 apart and equal distances, and an
    // axis across it gives coinciding feet and distances that differ by 4. A slanted axis falls
    // between the two.
    if (int_TypePlnCyl(adTol, hx::Dist(F0, F1), d0, d1, r, &iType) != 0)
        return ax_Fail(acName, 9, "int_TypePlnCyl");
    if (iType == 2) {
        if (int_IntPlnCyl_EllipseCase(adTol, O, N, PO, PN, r, Ps, Pm, Pe, Tm, ppzOut, piStatus) != 0)
            return ax_Fail(acName, 11, "int_IntPlnCyl_EllipseCase");
    } else if (iType == 3) {
        if (int_IntPlnCyl_CircleCase(adTol, F0, F1, PU, PV, PN, r, Ps, Pm, Pe, Tm, ppzOut, piStatus) != 0)
            return ax_Fail(acName, 12, "int_IntPlnCyl_CircleCase");
    } else if (int_IntPlnCyl_LineCase(adTol, iType, N, F0, PN, r, d0, Ps, Pe, pzReference, ppzOut, piStatus) != 0) {
        // Types other than 2 and 3 end up in the line case, which gets iType to tell them apart.
        // One distance, d0, is enough there because an axis along the plane keeps the same
        // distance throughout.
        return ax_Fail(acName, 10, "int_IntPlnCyl_LineCase");
    }
    return 0;
}

int int_IntPlnCon(const double adTol[3], const NF_PLANE* pzPlane, const NF_CONE* pzCone,
                  const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnCon";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (adTol == nullptr || pzPlane == nullptr || pzCone == nullptr || pzReference == nullptr ||
        ppzOut == nullptr || piStatus == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // This record carries the data between the steps: the reference points go in first, the
    // classification receives it next, and the chosen case function works from it. The calls have
    // to stay in this order.
    INT_PLNCON_DATA zData{};
    if (const int iRc = int_GetReferencePoints(adTol, pzReference, zData.Ps, zData.Pm, zData.Tm, zData.Pe))
        return ax_Fail(acName, iRc, iRc == 1 ? "gm_GetCurveParamRange" : "nwGtPtVc");
    int iType = 0;
    if (int_TypePlnCon(adTol, pzPlane, pzCone, &zData, &iType) != 0)
        return ax_Fail(acName, 5, "int_TypePlnCon");
    // Types 0 to 2 share one function, which gets the type as an argument. The -300 for the
    // remaining types is returned without logging an error, and *ppzOut is still null then, so the
    // caller can tell it from a failed step.
    switch (iType) {
    case 0:
    case 1:
    case 2:
        if (int_IntPlnCon_LineCase(adTol, iType, &zData, ppzOut, piStatus) != 0)
            return ax_Fail(acName, 10, "int_IntPlnCon_LineCase");
        return 0;
    case 4:
        if (int_IntPlnCon_CircleCase(adTol, &zData, ppzOut, piStatus) != 0)
            return ax_Fail(acName, 12, "int_IntPlnCon_CircleCase");
        return 0;
    case 5:
        if (int_IntPlnCon_EllipseCase(adTol, &zData, ppzOut, piStatus) != 0)
            return ax_Fail(acName, 13, "int_IntPlnCon_EllipseCase");
        return 0;
    default:
        // Parabola and hyperbola sections are left to the iterative recalculation.
        return -300;
    }
}
