/*
 * Builds the curve in which a plane cuts a cylinder: a line, a circle or an ellipse.
 * int_TypePlnCyl sorts the position of the axis from plain distances, and its type tells which of
 * the three case functions applies. Each of these works out the exact carrier, projects the
 * reference points onto it, turns their parameters into a range with a direction and hands that to
 * a curve constructor. The functions share no state, and the cases write their outputs only once
 * the curve exists.
 */
#include "vuq_intersect/analytic_plane/int_IntAnal_PlnCylSub.h"

#include "vuq_intersect/analytic_plane/int_CircleType.h"
#include "vuq_intersect/analytic_plane/int_CrConic.h"

#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/check/gm_PntProjCir.h"
#include "vuq_geometry/check/gm_PntProjEll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

int int_TypePlnCyl(const double adTol[3], double dFootDist, double d0, double d1, double dRadius, int* piType)
{
    if (adTol == nullptr || piType == nullptr)
        return ax_Fail("int_TypePlnCyl", 1, "NULL pointer");
    const double fit = adTol[2];
    // The distance between the feet is the length of the axis segment as seen in the plane, so
    // near zero the axis stands square to it. This test comes first because equal distances d0 and
    // d1 are looked at only for an axis that is not square.
    if (fit > dFootDist)
        *piType = 3;
    else if (fit > std::fabs(d0 - d1)) {
        // With radius 5 and fit 0.01, a parallel axis at distance 5.1 misses (-1), at 4.9 cuts two
        // lines (1), and at 5.005 lies in the band between 4.99 and 5.01 and counts as tangent
        // (0).
        if (std::fabs(d0) > dRadius + fit)
            *piType = -1;
        else if (std::fabs(d0) <= dRadius - fit)
            *piType = 1;
        else
            *piType = 0;
    } else
        *piType = 2;
    return 0;
}

int int_IntPlnCyl_LineCase(const double adTol[3], int iType, const double adAxis[3], const double adF0[3],
                           const double adPlaneNormal[3], double dRadius, double d0, const double adPs[3],
                           const double adPe[3], const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnCyl_LineCase";
    // No intersection is not an error here: the caller gets a copy of the reference curve,
    // separate from the original, and status 0.
    if (iType == -1) {
        NW_CURVE* pzCopy = nullptr;
        if (nwCpyNbs(pzReference, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 5, "nwCpyNbs");
        *ppzOut = pzCopy;
        *piStatus = 0;
        return 0;
    }
    double adBase[3];
    int iCode = 1;
    // The axis runs along the plane, so the tangent line passes through the foot of any axis
    // point.
    if (iType == 0) {
        for (int i = 0; i < 3; ++i)
            adBase[i] = adF0[i];
    } else if (iType == 1) {
        iCode = 3;
        // Keeps the square root below from a negative argument when the type and the distances
        // passed in do not agree.
        if (std::fabs(dRadius) < std::fabs(d0))
            return ax_Fail(acName, 4, "No Intersection");
        double W[3], Wu[3];
        hx::Cross(adAxis, adPlaneNormal, W);
        if (hxVecNrm(adTol[1], W, Wu) == 0.0)
            return ax_Fail(acName, 4, "No Intersection");
        // Half the gap between the two lines, by Pythagoras across the axis: radius 5 at distance
        // 3 gives h = 4, so the lines lie 4 to either side of the foot along Wu.
        const double h = std::sqrt(dRadius * dRadius - d0 * d0);
        double L1[3], L2[3];
        hx::AddScaled(adF0, h, Wu, L1);
        hx::AddScaled(adF0, -h, Wu, L2);
        double s1 = 0, s2 = 0, e1 = 0, e2 = 0;
        ax_PntProjLin(adPs, L1, adAxis, nullptr, &s1, nullptr);
        ax_PntProjLin(adPs, L2, adAxis, nullptr, &s2, nullptr);
        ax_PntProjLin(adPe, L1, adAxis, nullptr, &e1, nullptr);
        ax_PntProjLin(adPe, L2, adAxis, nullptr, &e2, nullptr);
        bool bFirst = true;
        if (s2 >= s1 && e2 >= e1)
            bFirst = true;
        else if (s1 > s2 && e1 > e2)
            bFirst = false;
        else {
            // The ends prefer different lines: only a near tie may be settled.
            if (!(std::fabs(s1 - s2) < 0.075 * s1 && std::fabs(e1 - e2) < 0.075 * s1))
                return ax_Fail(acName, 2, " Cannot Compute Line");
            bFirst = e2 + s2 > e1 + s1;
        }
        for (int i = 0; i < 3; ++i)
            adBase[i] = bFirst ? L1[i] : L2[i];
    } else {
        return ax_Fail(acName, 99, "Invalid type input");
    }
    double ts = 0.0, te = 0.0, t0 = 0.0, t1 = 0.0;
    int iReverse = -1;
    ax_PntProjLin(adPs, adBase, adAxis, nullptr, nullptr, &ts);
    ax_PntProjLin(adPe, adBase, adAxis, nullptr, nullptr, &te);
    // Turns the parameters of start and end into a range and a direction flag, so that the new
    // line can keep the sense of the reference curve.
    if (ax_RevNRev(ts, te, &t0, &t1, &iReverse) != 0)
        return ax_Fail(acName, 11, "ax_RevNRev");
    int iStatus = 1;
    NW_CURVE* pzLine = nullptr;
    if (int_CrLine(adTol, adBase, adAxis, t0, t1, iReverse, &pzLine, &iStatus) != 0)
        return ax_Fail(acName, iCode, "int_CrLine");
    *ppzOut = pzLine;
    *piStatus = iStatus;
    return 0;
}

int int_IntPlnCyl_EllipseCase(const double adTol[3], const double adOrigin[3], const double adAxis[3],
                              const double adPlaneOrigin[3], const double adPlaneNormal[3], double dRadius,
                              const double adPs[3], const double adPm[3], const double adPe[3], const double adTm[3],
                              NW_CURVE** ppzOut, int* piStatus)
{
    static const char* const acName = "int_IntPlnCyl_EllipseCase";
    double X[3], B[3], A[3];
    // B is square to the cylinder axis and lies in the plane, so the ellipse's half axis along it
    // is the radius itself. The product vanishes when the axis is normal to the plane, which is
    // the circle's case.
    hx::Cross(adAxis, adPlaneNormal, X);
    if (hxVecNrm(adTol[1], X, B) == 0.0)
        return ax_Fail(acName, 1, "hxVecNrm");
    hx::Cross(B, adPlaneNormal, A);
    const double c = std::fabs(hx::Dot(adAxis, adPlaneNormal));
    double Q[3];
    if (ax_PntLinPln(adTol[1], adOrigin, adAxis, adPlaneOrigin, adPlaneNormal, Q) != 0 || c <= 0.0)
        return ax_Fail(acName, 1, "ax_PntLinPln");
    // The half axis along A is stretched by the tilt: radius 2 with an axis 60 degrees off the
    // normal has c = 0.5 and M = 4. The check on c above keeps this from dividing by zero.
    const double M = dRadius / c;
    double F[3], Fm[3], dist = 0.0, s = 0.0, m = 0.0, e = 0.0;
    if (gm_PntProjEll(adTol, adPs, Q, A, B, M, dRadius, F, &dist, &s) != 0)
        return ax_Fail(acName, 2, "gm_PntProjEll");
    if (gm_PntProjEll(adTol, adPm, Q, A, B, M, dRadius, Fm, &dist, &m) != 0)
        return ax_Fail(acName, 3, "gm_PntProjEll");
    if (gm_PntProjEll(adTol, adPe, Q, A, B, M, dRadius, F, &dist, &e) != 0)
        return ax_Fail(acName, 4, "gm_PntProjEll");
    double a0 = 0.0, a1 = 0.0;
    int iKind = -1;
    // Two end angles alone leave open which of the two arcs is meant, so the middle point's angle
    // and foot and the reference tangent go in as well.
    if (int_CircleType(adTol[2], s, m, e, M, Q, adPlaneNormal, Fm, adTm, &a0, &a1, &iKind) != 0)
        return ax_Fail(acName, 5, "int_CircleType");
    if (iKind == 0)
        return ax_Fail(acName, 6, "Unsuitable Curve");
    if (iKind == 2) {
        iKind = -1;
        // Kind 2 gets a short range beginning at a0 in place of the computed one: fit 0.01 and
        // radius 2 give 0.0025 radians.
        a1 = a0 + adTol[2] * 0.5 / dRadius;
    }
    int iStatus = 1;
    NW_CURVE* pzCurve = nullptr;
    if (int_CrEll(adTol, Q, A, B, M, dRadius, a0, a1, iKind, &pzCurve, &iStatus) != 0)
        return ax_Fail(acName, 7, "int_CrEll");
    *ppzOut = pzCurve;
    *piStatus = iStatus;
    return 0;
}

int int_IntPlnCyl_CircleCase(const double adTol[3], const double adF0[3], const double adF1[3], const double adU[3],
                             const double* /*adV*/, const double adPlaneNormal[3], double dRadius, const double adPs[3],
                             const double adPm[3], const double adPe[3], const double adTm[3], NW_CURVE** ppzOut,
                             int* piStatus)
{
    static const char* const acName = "int_IntPlnCyl_CircleCase";
    double Q[3];
    // The feet lie less than fit apart for this type, so their mean is off from either by less
    // than half of that.
    for (int i = 0; i < 3; ++i)
        Q[i] = 0.5 * (adF0[i] + adF1[i]);
    double F[3], Fm[3], dist = 0.0, s = 0.0, m = 0.0, e = 0.0;
    if (gm_PntProjCir(adTol, adPs, Q, adPlaneNormal, dRadius, adU, F, &dist, &s) != 0)
        return ax_Fail(acName, 1, "gm_PntProjCir");
    if (gm_PntProjCir(adTol, adPm, Q, adPlaneNormal, dRadius, adU, Fm, &dist, &m) != 0)
        return ax_Fail(acName, 2, "gm_PntProjCir");
    if (gm_PntProjCir(adTol, adPe, Q, adPlaneNormal, dRadius, adU, F, &dist, &e) != 0)
        return ax_Fail(acName, 3, "gm_PntProjCir");
    double a0 = 0.0, a1 = 0.0;
    int iKind = -1;
    if (int_CircleType(adTol[2], s, m, e, dRadius, Q, adPlaneNormal, Fm, adTm, &a0, &a1, &iKind) != 0)
        return ax_Fail(acName, 4, "int_CircleType");
    if (iKind == 0)
        return ax_Fail(acName, 1, "Unsuitable Curve");
    if (iKind == 2) {
        iKind = -1;
        a1 = a0 + adTol[2] * 0.5 / dRadius;
    }
    // The second axis follows the projection's angle sense, normal x u.
    double W[3];
    // With normal (0, 0, 1) and u (1, 0, 0) this is (0, 1, 0), so an angle of 90 degrees falls on
    // the same point for the projection and for int_CrCir. The opposite sign would mirror the arc.
    hx::Cross(adPlaneNormal, adU, W);
    int iStatus = 1;
    NW_CURVE* pzCurve = nullptr;
    if (int_CrCir(adTol, Q, adU, W, dRadius, a0, a1, iKind, &pzCurve, &iStatus) != 0)
        return ax_Fail(acName, 5, "int_CrCir");
    *ppzOut = pzCurve;
    *piStatus = iStatus;
    return 0;
}
