/*
 * Derives helix data from a curve in two stages. Sampled curvature vectors give a plane normal to
 * the axis, and a copy of the curve flattened onto that plane gives the circle. The length of the
 * flattened copy then fixes the number of full turns, and the untouched curve supplies the rise
 * for the pitch. Outputs are written only after the last step that can fail, so an error leaves
 * them as they were.
 */
#include "nurbs/analysis/ap_CheckNbcHelical.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nwGetCvt.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/vm/vm_plane.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_transform.h"
#include "vecmath/hx_vector.h"
#include "vecmath/hx_vec3_internal.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using zb::Fail;

const char* const kName = "ap_CheckNbcHelical";

double Norm(const double* a)
{
    return hx::Len(a);
}

} // namespace

extern "C" int ap_CheckNbcHelical(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double adCentre[3], double adU[3],
                                  double adV[3], double* pdRadius, double* pdAngle, double* pdPitch)
{
    if (pzTol == nullptr || pzCurve == nullptr || pzCurve->knot == nullptr || adCentre == nullptr ||
        adU == nullptr || adV == nullptr || pdRadius == nullptr || pdAngle == nullptr || pdPitch == nullptr)
        return Fail(kName, 1, "internal error");
    const double e = pzTol->undflw;
    // The curve is defined from knot mord - 1 to knot ncpnt. The 100 samples below include both
    // ends.
    const double t0 = pzCurve->knot[pzCurve->mord - 1], t1 = pzCurve->knot[pzCurve->ncpnt];

    // Radius-of-curvature vectors; samples that fail (straight pieces) are
    // left out, and so are the shortest and the longest.
    const int32_t nMark = zb::ErrorMark();
    std::vector<std::array<double, 3>> vVec;
    for (int i = 0; i < 100; ++i) {
        std::array<double, 3> a{};
        if (nwGetCvt(pzTol, t0 + (t1 - t0) * i / 99.0, pzCurve, a.data()) == 0)
            vVec.push_back(a);
    }
    // Failed samples are expected, so their error entries are removed and only a failure of this
    // function itself is reported.
    zb::DropErrorsTo(nMark);
    if (vVec.size() >= 2) {
        size_t iMin = 0, iMax = 0;
        for (size_t i = 1; i < vVec.size(); ++i) {
            // Strict comparisons keep the first of equal lengths. If all are equal, both indices
            // stay 0 and one vector is dropped instead of two.
            if (Norm(vVec[i].data()) < Norm(vVec[iMin].data()))
                iMin = i;
            if (Norm(vVec[i].data()) > Norm(vVec[iMax].data()))
                iMax = i;
        }
        std::vector<std::array<double, 3>> vKept;
        for (size_t i = 0; i < vVec.size(); ++i)
            if (i != iMin && i != iMax)
                vKept.push_back(vVec[i]);
        vVec.swap(vKept);
    }
    std::vector<double> vdUnit;
    for (const auto& a : vVec) {
        double u[3];
        // A vector too short to have a direction is skipped.
        if (hxVecUnt(e, a.data(), u) != 0)
            continue;
        vdUnit.insert(vdUnit.end(), u, u + 3);
    }
    zb::DropErrorsTo(nMark);
    // Each direction takes three numbers, and a plane needs at least three points.
    const int n = static_cast<int>(vdUnit.size() / 3);
    if (n < 3)
        return Fail(kName, 1, "internal error");

    double Cg[3], A[3], B[3], N[3];
    // The unit vectors are treated as points. For a helix their tips lie on a unit circle about
    // the origin, whose plane has the axis as its normal.
    if (vmInfinitePlaneFromPoints(e, n, vdUnit.data(), Cg, A, B, N) != 0)
        return Fail(kName, 2, "vmInfinitePlaneFromPoints");
    double Nu[3];
    if (hxVecUnt(e, N, Nu) != 0)
        return Fail(kName, 3, "hxVecUnt");
    // The curvature directions of a helix lie in planes normal to its axis:
    // the curve is projected along that normal onto the plane, where it is a
    // circle (local frame, drop the normal coordinate, back).
    double W[16];
    if (hxAfnTrs(e, Cg, A, B, Nu, W) != 0)
        return Fail(kName, 4, "hxAfnTrs");
    // F holds the axes A, B, Nu as columns and Cg as translation, so it leads from the local frame
    // back to space. P zeroes the third local coordinate. M = F P W applies W first.
    const double F[16] = {A[0], B[0], Nu[0], Cg[0], A[1], B[1], Nu[1], Cg[1], A[2], B[2], Nu[2], Cg[2], 0, 0, 0, 1};
    const double P[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    double FP[16], M[16];
    hxMtxPrd(4, 4, 4, F, P, FP);
    hxMtxPrd(4, 4, 4, FP, W, M);
    na::CurveHolder zCopy;
    // The matrix changes the curve in place. It goes to a copy because the rise is measured later
    // on the original.
    if (nwCpyNbs(pzCurve, zCopy.Out()) != 0 || nwMtxNbs(pzTol, M, zCopy.Get()) != 0)
        return Fail(kName, 4, "hxAfnTrs");

    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    double K[3], u[3], v[3], r = 0.0;
    if (nwClNbCr(adPair, zCopy.Get(), K, u, v, &r, nullptr) != 0)
        return Fail(kName, 8, "nwClNbCr");
    double L = 0.0;
    if (nwLenNbs(pzTol, t0, t1, zCopy.Get(), &L) != 0)
        return Fail(kName, 11, "nwLenNbs");
    double First[3], Last[3];
    if (ac_GetNbcCptOrd(e, zCopy.Get(), 0, First) != 0)
        return Fail(kName, 12, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(e, zCopy.Get(), zCopy.Get()->ncpnt - 1, Last) != 0)
        return Fail(kName, 13, "ac_GetNbcCptOrd");
    const double dEnd[3] = {Last[0] - K[0], Last[1] - K[1], Last[2] - K[2]};
    double theta0 = 0.0;
    hxVecRad2(e, dEnd, u, v, &theta0);
    const double dTwoPi = 2.0 * M_PI;
    // The end direction gives the angle only up to full turns, and arc length over circumference
    // supplies the missing ones. With r = 2, L = 9 pi and theta0 = pi / 2 the bracket is 2.25 -
    // 0.25 + 0.5 = 2.5, cut to 2, so theta is 4.5 pi. The 0.5 absorbs small errors in L.
    const double theta = theta0 + dTwoPi * std::trunc(L / (dTwoPi * r) - theta0 / dTwoPi + 0.5);

    const double nrm[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    double G0[3], G1[3];
    if (ac_GetNbcCptOrd(e, pzCurve, 0, G0) != 0)
        return Fail(kName, 14, "ac_GetNbcCptOrd");
    if (ac_GetNbcCptOrd(e, pzCurve, pzCurve->ncpnt - 1, G1) != 0)
        return Fail(kName, 15, "ac_GetNbcCptOrd");
    // The rise runs from the first to the last control point along u x v, so its sign, and that of
    // the pitch, depends on the sense of the circle found.
    const double dRise = (G1[0] - G0[0]) * nrm[0] + (G1[1] - G0[1]) * nrm[1] + (G1[2] - G0[2]) * nrm[2];
    std::copy(K, K + 3, adCentre);
    std::copy(u, u + 3, adU);
    std::copy(v, v + 3, adV);
    *pdRadius = r;
    *pdAngle = theta;
    // No angle, no turn: nothing to measure the advance per turn by.
    *pdPitch = std::fabs(theta) > e ? dRise * dTwoPi / theta : 0.0;
    return 0;
}
