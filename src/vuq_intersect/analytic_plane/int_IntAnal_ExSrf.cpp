/*
 * The code grows the limits of a plane, cylinder, cone or sphere record so that they take in a
 * given curve, and builds a new record when a limit had to move. The plane measures control points
 * in its own u and v. The three surfaces with an axis share one path: the start check, then
 * heights from the control points, then a rotation range from points sampled on the curve, and
 * last a create callback. Angles come from the curve itself because control points may lie off the
 * surface. The sampled curve is cut where it turns back about the axis, and the pieces are merged
 * one after another.
 */
#include "vuq_intersect/analytic_plane/int_IntAnal_ExSrf.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/check/gm_PntInPln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

namespace {

// Origin and axes of a revolved surface. Angles count about N from U towards V, and heights are
// dot products with N measured from O, so N has to be a unit vector for a height to be a length.
struct AxisFrame {
    double O[3], U[3], V[3], N[3];
};

// Gives the angle of the curve point at t about the axis and the sense in which the curve moves
// there: 1 from U towards V, -1 the other way, 0 when the motion around the axis is within the
// coincidence tolerance. The two outputs are written together at the end, so a failing step leaves
// them untouched.
int st_CalcAngleAndDirectionForPoint(const double adTol[3], const AxisFrame& f, NW_CURVE* pzCurve, double t,
                                     double* pdAngle, int* piDirection)
{
    static const char* const acName = "st_CalcAngleAndDirectionForPoint";
    if (pdAngle == nullptr || piDirection == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    double P[3], T[3];
    if (ax_gtptvc(adTol, 1, t, pzCurve, P, T, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_gtptvc");
    double F[3], d = 0.0, W[3];
    if (ax_PntProjPln(P, f.O, f.N, F, &d) != 0)
        return ax_Fail(acName, 3, "ax_PntProjPln");
    // F is the foot of P in the plane through O across the axis, so W has no axial part and the
    // angle does not depend on the height of the point.
    hx::Sub(F, f.O, W);
    double dAngle = 0.0;
    if (hxVecRad2(adTol[1], W, f.U, f.V, &dAngle) != 0)
        return ax_Fail(acName, 4, "hxVecRad2");
    double R[3];
    hx::Sub(P, f.O, W);
    // The dot products with U and V drop the axial part of P - O, which leaves the radial
    // direction in frame coordinates.
    const double adRad[3] = {hx::Dot(W, f.U), hx::Dot(W, f.V), 0.0};
    if (hxVecUnt(adTol[1], adRad, R) != 0)
        return ax_Fail(acName, 11, "hxVecUnt");
    // This is the tangent's component along the radial direction turned by a quarter turn. With R
    // = (1, 0) and a tangent along V it is 1 * 1 - 0 * 0 = 1, so the angle is growing.
    const double a = hx::Dot(T, f.V) * R[0] - hx::Dot(T, f.U) * R[1];
    *pdAngle = dAngle;
    *piDirection = a > adTol[0] ? 1 : (a < -adTol[0] ? -1 : 0);
    return 0;
}

// Merges the angles swept by the curve piece [t0, t1] into the running range.
int st_MergePiece(const double adTol[3], const AxisFrame& f, double dRadius, NW_CURVE* pzCurve, double t0, double t1,
                  bool bLast, double* pdBgn, double* pdEnd, int* pbChanged)
{
    // Failures are logged under the caller's name. The codes 14 to 17 mark a piece that ends at a
    // turn, 21 to 24 the closing piece.
    static const char* const acName = "st_ModifyRotationAngleRangeByIntCurve";
    // Codes of the three angles, their range, the merge and a shrinking merge.
    const int c[4] = {bLast ? 21 : 14, bLast ? 22 : 15, bLast ? 23 : 16, bLast ? 24 : 17};
    double a[3];
    // Two end angles leave open which way round the curve went, and the middle one settles it:
    // ends at 0 and 90 degrees with the middle at 45 mean a quarter turn, with the middle at 225
    // three quarters. This holds only while the piece keeps one sense of rotation, which is why
    // the caller splits at turns.
    const double at[3] = {t0, 0.5 * (t0 + t1), t1};
    for (int k = 0; k < 3; ++k) {
        int iDir = 0;
        if (st_CalcAngleAndDirectionForPoint(adTol, f, pzCurve, at[k], &a[k], &iDir) != 0)
            return ax_Fail(acName, c[0], "st_CalcAngleAndDirectionForPoint");
    }
    double s = 0.0, e = 0.0;
    int iKind = 0;
    if (ax_Set3AngleRange(adTol[2], a[0], a[1], a[2], dRadius, &s, &e, &iKind) != 0)
        return ax_Fail(acName, c[1], "ax_Set3AngleRange");
    double ns = 0.0, ne = 0.0;
    int iFlag = 0;
    if (ax_OverAngleRange(s, e, *pdBgn, *pdEnd, &ns, &ne, &iFlag) != 0)
        return ax_Fail(acName, c[2], "ax_OverAngleRange");
    if (iFlag < 0)
        return ax_Fail(acName, c[3], "Unsuitable Angle Range");
    // The flag is set but not cleared here, so a later piece that adds nothing cannot hide the
    // growth made by an earlier one.
    if (iFlag > 0)
        *pbChanged = 1;
    *pdBgn = ns;
    *pdEnd = ne;
    return 0;
}

// Walks the samples in order while remembering the last definite sense of rotation. A reversal
// closes the current piece at the turning point, and the rest is merged after the loop. The three
// outputs are written only on success.
int st_ModifyRotationAngleRangeByIntCurve(const double adTol[3], double dBgn, double dEnd, double dRadius,
                                          const AxisFrame& f, NW_CURVE* pzCurve, double* pdNewBgn, double* pdNewEnd,
                                          int* pbChanged)
{
    static const char* const acName = "st_ModifyRotationAngleRangeByIntCurve";
    double s = 0.0, e = 0.0;
    int iKind = 0;
    if (ax_Set2AngleRange(adTol[2], dBgn, dEnd, dRadius, &s, &e, &iKind) != 0)
        return ax_Fail(acName, 1, "ax_Set2AngleRange");
    int n = 0;
    double* pdT = nullptr;
    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 8, &n, &pdT) != 0 || pdT == nullptr || n < 1) {
        // The sample array belongs to this function, so it is released here too, in case the
        // sampler failed after allocating it.
        void* pv = pdT;
        ax_free(&pv);
        return ax_Fail(acName, 2, "gm_SamplePointsOnCurve");
    }
    // g holds the last non-zero sense. Samples with sense 0 do not overwrite it, so the sequence
    // 1, 0, -1 is still seen as a reversal.
    int bChanged = 0, g = 0, iRc = 0;
    double dPieceStart = pdT[0];
    for (int i = 0; i < n && iRc == 0; ++i) {
        double dAngle = 0.0;
        int d = 0;
        if (st_CalcAngleAndDirectionForPoint(adTol, f, pzCurve, pdT[i], &dAngle, &d) != 0) {
            iRc = ax_Fail(acName, 11, "st_CalcAngleAndDirectionForPoint");
            break;
        }
        if (g != 0 && d == -g) {
            // The curve turns back about the axis: find where by halving.
            double lo = dPieceStart, hi = pdT[i], dTurn = hi;
            // The sense at the low end is g or undecided, and at the high end it is -g. With g =
            // 1, the bracket [0, 1] and a turn at 0.3, the middle 0.5 gives -1 and becomes hi,
            // then 0.25 gives 1 and becomes lo. Twenty halvings narrow the bracket about a million
            // times.
            for (int k = 0; k < 20; ++k) {
                dTurn = 0.5 * (lo + hi);
                int dm = 0;
                if (st_CalcAngleAndDirectionForPoint(adTol, f, pzCurve, dTurn, &dAngle, &dm) != 0) {
                    iRc = ax_Fail(acName, 12, "st_CalcAngleAndDirectionForPoint");
                    break;
                }
                if (dm == 0)
                    break;
                if (dm == g)
                    lo = dTurn;
                else
                    hi = dTurn;
            }
            if (iRc != 0)
                break;
            // The next piece starts at the same parameter where this one ends, so no angle between
            // them is skipped.
            iRc = st_MergePiece(adTol, f, dRadius, pzCurve, dPieceStart, dTurn, false, &s, &e, &bChanged);
            dPieceStart = dTurn;
        }
        if (d != 0)
            g = d;
    }
    // A curve that does not turn back gets its one merge here, from the first sample to the last.
    if (iRc == 0)
        iRc = st_MergePiece(adTol, f, dRadius, pzCurve, dPieceStart, pdT[n - 1], true, &s, &e, &bChanged);
    void* pv = pdT;
    ax_free(&pv);
    if (iRc != 0)
        return iRc;
    *pdNewBgn = s;
    *pdNewEnd = e;
    *pbChanged = bChanged;
    return 0;
}

// Grows [lo, hi] by the heights of the control points along the axis.
int st_GrowHeights(const char* acName, const double adTol[3], NW_CURVE* pzCurve, const double O[3],
                   const double N[3], double* pdLo, double* pdHi, int* pnGrown, int iCountCode)
{
    int nCpt = 0;
    // The three steps report iCountCode, iCountCode + 1 and iCountCode + 2: 2 to 4 for the
    // cylinder and cone, 3 to 5 for the sphere.
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return ax_Fail(acName, iCountCode, "ac_GetNbcNumCpt");
    for (int i = 0; i < nCpt; ++i) {
        double P[3], W[3];
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, P) != 0)
            return ax_Fail(acName, iCountCode + 1, "ac_GetNbcCptOrd");
        hx::Sub(P, O, W);
        int iKind = 0;
        // The range is both input and output, so a later control point is tested against the
        // limits already grown by the earlier ones.
        if (ax_OverRange(adTol[2], hx::Dot(W, N), *pdLo, *pdHi, pdLo, pdHi, &iKind) != 0)
            return ax_Fail(acName, iCountCode + 2, "ax_OverRange");
        *pnGrown += iKind;
    }
    return 0;
}

// Clears the output and checks the pointers every limiter needs.
template <class Surface>
int st_StartLimit(const char* acName, const double adTol[3], const NW_CURVE* pzCurve, Surface** ppzOut)
{
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (adTol == nullptr || pzCurve == nullptr || ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return 0;
}

// Widens the angle range of a revolved surface by the curve and, when the
// heights or the angles grew, builds the wider surface through create(b0, b1, &pzNew).
template <class Surface, class Create>
int st_FinishRevolved(const char* acName, const char* acCreate, const double adTol[3], NW_CURVE* pzCurve,
                      const AxisFrame& f, double a0, double a1, double dRadius, int nGrown, Create create,
                      Surface** ppzOut)
{
    // The callback receives the angles as arguments and already holds the grown heights, so the
    // height step has to come before this call.
    double b0 = a0, b1 = a1;
    int bTurned = 0;
    if (st_ModifyRotationAngleRangeByIntCurve(adTol, a0, a1, dRadius, f, pzCurve, &b0, &b1, &bTurned) != 0)
        return ax_Fail(acName, 11, "st_ModifyRotationAngleRangeByIntCurve");
    // The old limits are wide enough: success with *ppzOut still null tells the caller to keep its
    // record.
    if (nGrown == 0 && bTurned == 0)
        return 0;
    Surface* pzNew = nullptr;
    if (create(b0, b1, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 12, acCreate);
    *ppzOut = pzNew;
    return 0;
}

} // namespace

// The limits grow in local copies and the new record keeps the same origin and axes, so u and v
// mean the same in both records. Limits of -5 to 5 with control points at (-6, -7) and (1, 0)
// become -6 to 5 in u and -7 to 5 in v.
int int_LimPln(const double adTol[3], NW_CURVE* pzCurve, const NF_PLANE* pzPlane, NF_PLANE** ppzOut)
{
    static const char* const acName = "int_LimPln";
    if (const int iRc = st_StartLimit(acName, adTol, pzCurve, ppzOut))
        return iRc;
    double O[3], U[3], V[3], N[3], u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ac_GetPlaneAll(pzPlane, O, U, V, N, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 1, "ac_GetPlaneAll");
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return ax_Fail(acName, 2, "ac_GetNbcNumCpt");
    int nGrown = 0;
    for (int i = 0; i < nCpt; ++i) {
        double P[3], u = 0.0, v = 0.0;
        int k = 0;
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, P) != 0)
            return ax_Fail(acName, 3, "ac_GetNbcCptOrd");
        if (gm_PntInPln(P, O, U, V, &u, &v) != 0)
            return ax_Fail(acName, 4, "gm_PntInPln");
        if (ax_OverRange(adTol[2], u, u0, u1, &u0, &u1, &k) != 0)
            return ax_Fail(acName, 5, "ax_OverRange");
        // Added before the v test, which overwrites k.
        nGrown += k;
        if (ax_OverRange(adTol[2], v, v0, v1, &v0, &v1, &k) != 0)
            return ax_Fail(acName, 6, "ax_OverRange");
        nGrown += k;
    }
    if (nGrown == 0)
        return 0;
    NF_PLANE* pzNew = nullptr;
    if (ac_CreatePlane(O, U, V, N, u0, u1, v0, v1, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 7, "ac_CreatePlane");
    *ppzOut = pzNew;
    return 0;
}

int int_LimCyl(const double adTol[3], NW_CURVE* pzCurve, const NF_CYLINDER* pzCylinder, NF_CYLINDER** ppzOut)
{
    static const char* const acName = "int_LimCyl";
    if (const int iRc = st_StartLimit(acName, adTol, pzCurve, ppzOut))
        return iRc;
    AxisFrame f{};
    double r = 0, a0 = 0, a1 = 0, hb = 0, ht = 0;
    if (ac_GetCylinderAll(pzCylinder, f.O, f.U, f.V, f.N, &r, &a0, &a1, &hb, &ht) != 0)
        return ax_Fail(acName, 1, "ac_GetCylinderAll");
    int nGrown = 0;
    if (const int iRc = st_GrowHeights(acName, adTol, pzCurve, f.O, f.N, &hb, &ht, &nGrown, 2))
        return iRc;
    // The lambda captures by reference and runs before this function returns, so it reads hb and
    // ht as grown above.
    return st_FinishRevolved(acName, "ac_CreateCylinder", adTol, pzCurve, f, a0, a1, r, nGrown,
                             [&](double b0, double b1, NF_CYLINDER** ppzNew) {
                                 return ac_CreateCylinder(f.O, f.U, f.V, f.N, r, b0, b1, hb, ht, ppzNew);
                             },
                             ppzOut);
}

int int_LimCon(const double adTol[3], NW_CURVE* pzCurve, const NF_CONE* pzCone, NF_CONE** ppzOut)
{
    static const char* const acName = "int_LimCon";
    if (const int iRc = st_StartLimit(acName, adTol, pzCurve, ppzOut))
        return iRc;
    AxisFrame f{};
    double dApx = 0, a0 = 0, a1 = 0, hb = 0, ht = 0;
    if (ac_GetConeAll(pzCone, f.O, f.U, f.V, f.N, &dApx, &a0, &a1, &hb, &ht) != 0)
        return ax_Fail(acName, 1, "ac_GetConeAll");
    // Whichever field holds the lower height, the range is tested low first
    // and each end goes back to its own field.
    const bool bTopLow = ht <= hb;
    double lo = bTopLow ? ht : hb, hi = bTopLow ? hb : ht;
    int nGrown = 0;
    if (const int iRc = st_GrowHeights(acName, adTol, pzCurve, f.O, f.N, &lo, &hi, &nGrown, 2))
        return iRc;
    ht = bTopLow ? lo : hi;
    hb = bTopLow ? hi : lo;
    // A cone has no single radius, so the angle steps get the one at the height farthest from O: a
    // half angle of pi/6 and heights 1 and 6 give 6 * tan(pi/6), about 3.46. It is taken after the
    // heights have grown.
    const double r = std::fabs(std::tan(dApx) * std::max(std::fabs(ht), std::fabs(hb)));
    return st_FinishRevolved(acName, "ac_CreateCone", adTol, pzCurve, f, a0, a1, r, nGrown,
                             [&](double b0, double b1, NF_CONE** ppzNew) {
                                 // The order here is ht before hb, the reverse of ac_GetConeAll
                                 // and of the cylinder's create call.
                                 return ac_CreateCone(f.O, f.U, f.V, f.N, dApx, b0, b1, ht, hb, ppzNew);
                             },
                             ppzOut);
}

int int_LimSph(const double adTol[3], NW_CURVE* pzCurve, const NF_SPHERE* pzSphere, NF_SPHERE** ppzOut)
{
    static const char* const acName = "int_LimSph";
    if (const int iRc = st_StartLimit(acName, adTol, pzCurve, ppzOut))
        return iRc;
    AxisFrame f{};
    double R = 0, a0 = 0, a1 = 0, dBot = 0, dTop = 0;
    if (ac_GetSphereAll(pzSphere, f.O, f.U, f.V, f.N, &R, &a0, &a1, &dBot, &dTop) != 0)
        return ax_Fail(acName, 1, "ac_GetSphereAll");
    // Latitudes are angles from N, so the smaller angle is the higher limit. They are turned into
    // heights to share the growth step: with R = 5, a top angle of 0.5 is the height 4.39.
    double lo = R * std::cos(dBot), hi = R * std::cos(dTop);
    int nGrown = 0;
    if (const int iRc = st_GrowHeights(acName, adTol, pzCurve, f.O, f.N, &lo, &hi, &nGrown, 3))
        return iRc;
    // Without growth the angles stay as read, which spares them the rounding of a trip through
    // cosine and back. Otherwise both are worked out again, even if one end moved.
    if (nGrown != 0) {
        // Clamped: a control point may lie a little outside the sphere.
        dTop = hi > R - adTol[2] ? 0.0 : std::acos(std::max(-1.0, std::min(1.0, hi / R)));
        // Near a pole a tiny height error becomes a large angle: 0.0005 below the top of a sphere
        // of radius 5 is already 0.014 radians. A limit within the fitting tolerance of a pole is
        // therefore set exactly on it.
        dBot = lo < adTol[2] - R ? M_PI : std::acos(std::max(-1.0, std::min(1.0, lo / R)));
    }
    return st_FinishRevolved(acName, "ac_CreateSphere", adTol, pzCurve, f, a0, a1, R, nGrown,
                             [&](double b0, double b1, NF_SPHERE** ppzNew) {
                                 return ac_CreateSphere(f.O, f.U, f.V, f.N, R, b0, b1, dTop, dBot, ppzNew);
                             },
                             ppzOut);
}
