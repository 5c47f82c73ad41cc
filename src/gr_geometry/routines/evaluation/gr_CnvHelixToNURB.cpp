/*
 * Turns a helix form into a NURBS surface by using turned, scaled and lifted copies of the profile
 * curve as the control columns of the helix direction. gr_CnvHelixToNURB moves the profile to the
 * start angle and height, has ap_CreateHelix build the sweep, then attaches the type, a copy of
 * the form and the closure and pole flags. Both functions build into a local pointer and hand the
 * surface over as their last step, so a failure leaves the caller's pointer null.
 */
#include "gr_geometry/routines/evaluation/gr_CnvHelixToNURB.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_RotateNbs.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

const char* const s_acFile = "gr_geometry/gr_CnvHelixToNURB";
// At this step the middle weight of a quadratic segment is cos(60 degrees) = 0.5. Towards a step
// of pi it would fall to 0 and the factor 1 / cos(D / 2) would grow without bound.
const double c_dMaxStep = 2.0943951023931953; // 2 pi / 3
// Helix columns beyond this ask for more memory than any real tolerance needs.
const int64_t c_nMaxColumns = 100001;

using grh::CurveHolder;

} // namespace

// Angle, outward factor f and weight factor g depend on the helix column alone; the profile's
// order, knots and weights carry over to the other direction. adTol[1] is the small-number
// threshold z, adTol[2] the fitting tolerance t.
int ap_CreateHelix(const double adTol[3], int iRot, const double adOrigin[3], const double adAxis[3], double dSweep,
                   double dPitch, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface)
{
    const char* const acName = "ap_CreateHelix";
    if (ppzSurface != nullptr)
        *ppzSurface = nullptr;
    if (adTol == nullptr || adOrigin == nullptr || adAxis == nullptr || pzProfile == nullptr ||
        ppzSurface == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    const double t = adTol[2], z = adTol[1];
    // The negated comparison also turns away a NaN sweep.
    if (!(dSweep > 0.0) || !std::isfinite(dSweep) || !std::isfinite(dPitch)) {
        gr_ErrorPush(acName, 6, "sweep angle must be positive", s_acFile, __LINE__);
        return 6;
    }
    const double dAxisLen = std::sqrt(adAxis[0] * adAxis[0] + adAxis[1] * adAxis[1] + adAxis[2] * adAxis[2]);
    if (!(dAxisLen > z) || dAxisLen == 0.0) {
        gr_ErrorPush(acName, 7, "axis direction too short", s_acFile, __LINE__);
        return 7;
    }
    const double n[3] = {adAxis[0] / dAxisLen, adAxis[1] / dAxisLen, adAxis[2] / dAxisLen};
    const double* o = adOrigin;
    int32_t nOrd = 0, m = 0, nKnot = 0;
    if (const int iRc = nwGetInt(pzProfile, &nOrd, &m, &nKnot); iRc != 0 || m < 1 || nKnot < 1) {
        gr_ErrorPush(acName, iRc, "nwGetInt", s_acFile, __LINE__);
        return 2;
    }
    std::vector<double> vdKnot(static_cast<size_t>(nKnot));
    if (const int iRc = nwGetDbl(pzProfile, nullptr, vdKnot.data())) {
        gr_ErrorPush(acName, iRc, "nwGetDbl", s_acFile, __LINE__);
        return 4;
    }
    int iProfileRat = 0;
    if (const int iRc = ac_GetNbcRational(pzProfile, &iProfileRat)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbcRational", s_acFile, __LINE__);
        return 5;
    }
    // R becomes the largest distance of a profile control point from the axis: with n of length 1,
    // the cross product d x n has exactly that length.
    double R = 0.0;
    for (int32_t j = 0; j < m; ++j) {
        double p[3];
        if (const int iRc = ac_GetNbcCptOrd(z, pzProfile, j, p)) {
            gr_ErrorPush(acName, iRc, "ac_GetNbcCptOrd", s_acFile, __LINE__);
            return 5;
        }
        const double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
        const double c[3] = {d[1] * n[2] - d[2] * n[1], d[2] * n[0] - d[0] * n[2], d[0] * n[1] - d[1] * n[0]};
        R = std::max(R, std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]));
    }
    // A pitch of 0 would make the divisor below 0; z takes its place.
    const double q = std::max(std::fabs(dPitch), z);
    // Longest quadratic step, from 0.00068 q th^3 = t. The radius plays no part because a rational
    // quadratic reproduces the circle exactly, leaving only the rise along the axis to
    // approximate.
    const double th1 = std::min(std::cbrt(t / (0.00068 * q)), c_dMaxStep);
    double th2 = c_dMaxStep;
    // Longest cubic step. With X = th^6 the equation adds the squares of a radial error 1.9e-5 R
    // th^6 and an axial error 0.0003 q th^3. A profile on the axis has no radial part and keeps
    // the cap.
    if (R > 0.0) {
        // The positive root of b X^2 + a X = t^2, in the form without cancellation.
        const double a = (0.0003 * q) * (0.0003 * q), b = (1.9e-5 * R) * (1.9e-5 * R);
        const double X = 2.0 * t * t / (std::sqrt(a * a + 4.0 * b * t * t) + a);
        th2 = std::min(std::pow(X, 1.0 / 6.0), c_dMaxStep);
    }
    // Must come before the casts below, since a huge quotient would not fit an int64_t. The
    // negated tests also catch a step of 0 or NaN.
    if (!(th1 > 0.0) || !(th2 > 0.0) || dSweep / th1 > c_nMaxColumns || dSweep / th2 > c_nMaxColumns) {
        gr_ErrorPush(acName, 8, "too many helix segments", s_acFile, __LINE__);
        return 8;
    }
    // Rounds the segment count up; subtracting z keeps a whole quotient from gaining a segment, so
    // 3.0 gives trunc(3.99...) = 3. A quadratic segment adds 2 columns, a cubic one 3.
    const int64_t nQ = 2 * static_cast<int64_t>(std::trunc(dSweep / th1 + 1.0 - z));
    const int64_t nC = 3 * static_cast<int64_t>(std::trunc(dSweep / th2 + 1.0 - z));
    // The form with fewer columns wins, and a tie goes to the quadratic. For a full turn with t =
    // 1e-3, pitch 1 and R = 0, th1 is about 1.137, so nQ = 12 against nC = 9: cubic, 10 columns.
    const bool bQuadratic = nQ < nC + 1;
    const int64_t nSeg = bQuadratic ? nQ / 2 : nC / 3;
    const int64_t N = (bQuadratic ? nQ : nC) + 1;
    if (nSeg < 1 || N > c_nMaxColumns || N * m > std::numeric_limits<int32_t>::max() / 4) {
        gr_ErrorPush(acName, 8, "too many helix segments", s_acFile, __LINE__);
        return 8;
    }
    const double D = dSweep / static_cast<double>(nSeg);
    // A cubic arc of angle D on the unit circle has its inner control points 4/3 tan(D / 4) along
    // the end tangents. Seen from the centre that is angle c and radius F; for D = 2 pi / 3 about
    // 0.656 and 1.262.
    const double dTan = std::tan(D / 4.0);
    const double c = std::atan(4.0 / 3.0 * dTan), F = std::sqrt(1.0 + 16.0 / 9.0 * dTan * dTan);
    // Equals cos(D / 2), the middle weight of a quadratic arc: D = 2 pi / 3 gives 1.5 / (2 * 0.5)
    // - 1 = 0.5.
    const double gOdd = (1.0 - std::cos(D)) / (2.0 * (1.0 - std::cos(D / 2.0))) - 1.0;
    std::vector<double> vdNet(static_cast<size_t>(4 * N * m));
    for (int64_t i = 0; i < N; ++i) {
        double dAngle = 0.0, f = 1.0, g = 1.0;
        if (bQuadratic) {
            dAngle = static_cast<double>(i) * D / 2.0;
            if (i % 2 == 1) {
                f = 1.0 / std::cos(D / 2.0);
                g = gOdd;
            }
        } else {
            // Neighbouring segments share a column: i = 0, 1, 2, 3 give the angles 0, c, D - c, D,
            // the last one being k = 1 with remainder 0.
            const double k = static_cast<double>(i / 3);
            switch (i % 3) {
            case 0: dAngle = k * D; break;
            case 1: dAngle = k * D + c, f = F; break;
            default: dAngle = (k + 1.0) * D - c, f = F; break;
            }
        }
        CurveHolder zTurned;
        // Each column turns the original profile, not the previous column, so rounding errors do
        // not add up.
        if (const int iRc = gr_RotateNbs(adTol, pzProfile, o, n, dAngle, &zTurned.p); iRc != 0 || !zTurned.p) {
            gr_ErrorPush(acName, iRc, "gr_RotateNbs", s_acFile, __LINE__);
            return 9;
        }
        const double dLift = dAngle * dPitch / (2.0 * M_PI);
        for (int32_t j = 0; j < m; ++j) {
            double p[3], w = 1.0;
            if (const int iRc = ac_GetNbcCptOrd(z, zTurned.p, j, p)) {
                gr_ErrorPush(acName, iRc, "ac_GetNbcCptOrd", s_acFile, __LINE__);
                return 5;
            }
            if (const int iRc = ac_GetNbcWeight(zTurned.p, j, &w)) {
                gr_ErrorPush(acName, iRc, "ac_GetNbcWeight", s_acFile, __LINE__);
                return 10;
            }
            // Only the part of d across the axis is stretched; scaling the part along it would
            // shift the height. Columns with f = 1 lie on the sweep already.
            if (std::fabs(f - 1.0) >= z) {
                const double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
                const double dn = d[0] * n[0] + d[1] * n[1] + d[2] * n[2];
                for (int k = 0; k < 3; ++k)
                    p[k] += (f - 1.0) * (d[k] - dn * n[k]);
            }
            for (int k = 0; k < 3; ++k)
                p[k] += dLift * n[k];
            // Entry (u index) x nv + (v index); the helix is u for iRot 0.
            const int64_t iEntry = iRot == 0 ? i * m + j : static_cast<int64_t>(j) * N + i;
            double* e = &vdNet[static_cast<size_t>(4 * iEntry)];
            // Entries are homogeneous, with the coordinates multiplied by the full weight w * g.
            for (int k = 0; k < 3; ++k)
                e[k] = w * g * p[k];
            e[3] = w * g;
        }
    }
    const int nHelixOrd = bQuadratic ? 3 : 4;
    // Inner knots repeat order - 1 times, so segments join at a control column. Three quadratic
    // segments give 0 0 0 1/3 1/3 2/3 2/3 1 1 1, which is 7 columns + order 3.
    std::vector<double> vdHelixKnot(static_cast<size_t>(nHelixOrd), 0.0);
    for (int64_t s = 1; s < nSeg; ++s)
        vdHelixKnot.insert(vdHelixKnot.end(), static_cast<size_t>(nHelixOrd - 1),
                           static_cast<double>(s) / static_cast<double>(nSeg));
    vdHelixKnot.insert(vdHelixKnot.end(), static_cast<size_t>(nHelixOrd), 1.0);
    NF_SURFACE* pzNew = nullptr;
    const int32_t nN = static_cast<int32_t>(N);
    const int iRc = iRot == 0 ? nfStNURB(nHelixOrd, nOrd, nN, m, vdNet.data(), vdHelixKnot.data(), vdKnot.data(),
                                         &pzNew)
                              : nfStNURB(nOrd, nHelixOrd, m, nN, vdNet.data(), vdKnot.data(), vdHelixKnot.data(),
                                         &pzNew);
    if (iRc != 0 || pzNew == nullptr) {
        nfFreNbf(&pzNew);
        gr_ErrorPush(acName, iRc, "nfStNURB", s_acFile, __LINE__);
        return 11;
    }
    const int iHelixDir = iRot == 0 ? 0 : 1;
    if (ac_SetNbfRationalFlag(pzNew, iHelixDir, bQuadratic ? 1 : 0) != 0 ||
        ac_SetNbfRationalFlag(pzNew, 1 - iHelixDir, iProfileRat) != 0 ||
        ac_SetNbfRotationParam(pzNew, iRot == 0 ? 0 : 1) != 0) {
        nfFreNbf(&pzNew);
        gr_ErrorPush(acName, 12, "flags", s_acFile, __LINE__);
        return 12;
    }
    *ppzSurface = pzNew;
    return 0;
}

int gr_CnvHelixToNURB(const double adTol[3], double dOpnClsTol, int iRot, const NF_HELIX* pzForm,
                      NF_SURFACE** ppzSurface)
{
    const char* const acName = "gr_CnvHelixToNURB";
    if (ppzSurface == nullptr) {
        gr_ErrorPush(acName, 31, "NULL pointer", s_acFile, __LINE__);
        return 31;
    }
    *ppzSurface = nullptr;
    if (adTol == nullptr || pzForm == nullptr || pzForm->prfcrv == nullptr) {
        gr_ErrorPush(acName, 12, "ac_GetHelixAll", s_acFile, __LINE__);
        return 12;
    }
    const double* o = pzForm->origin;
    const double* n = pzForm->n_vec;
    CurveHolder zTurned;
    if (const int iRc = gr_RotateNbs(adTol, pzForm->prfcrv, o, n, pzForm->bgnang, &zTurned.p); iRc != 0 || !zTurned.p) {
        gr_ErrorPush(acName, iRc, "gr_RotateNbs", s_acFile, __LINE__);
        return 14;
    }
    const double dNorm = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Divided by the axis length because the matrix multiplies by the raw n_vec. A begin angle of
    // pi / 2 with pitch 4 lifts the profile by 1.
    const double dRise = dNorm > 0.0 ? pzForm->pitch * pzForm->bgnang / (2.0 * M_PI) / dNorm : 0.0;
    const double adM[16] = {1, 0, 0, dRise * n[0], 0, 1, 0, dRise * n[1], 0, 0, 1, dRise * n[2], 0, 0, 0, 1};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (const int iRc = nwMtxNbs(&zTol, adM, zTurned.p)) {
        gr_ErrorPush(acName, iRc, "nwMtxNbs", s_acFile, __LINE__);
        return 16;
    }
    NF_SURFACE* pzNew = nullptr;
    // The profile already stands at the begin angle, so only the difference is swept; an end angle
    // not above the begin angle ends in code 17.
    if (const int iRc = ap_CreateHelix(adTol, iRot, o, n, pzForm->endang - pzForm->bgnang, pzForm->pitch, zTurned.p,
                                       &pzNew)) {
        gr_ErrorPush(acName, iRc, "ap_CreateHelix", s_acFile, __LINE__);
        return 17;
    }
    const auto Fail = [&](int iCode, const char* acText) {
        nfFreNbf(&pzNew);
        gr_ErrorPush(acName, iCode, acText, s_acFile, __LINE__);
        return iCode;
    };
    if (ac_SetNbfType(pzNew, NF_TYPE_HELIX) != 0)
        return Fail(18, "ac_SetNbfType");
    void* pCopy = nullptr;
    // The surface gets its own copy, so the caller can free its form afterwards.
    if (nfCpyGeo(NF_TYPE_HELIX, pzForm, &pCopy) != 0 || pCopy == nullptr) {
        nfFreGeo(&pCopy);
        return Fail(19, "nfCpyGeo");
    }
    // Once attached, the copy goes with the surface, which is why the later failures free only
    // pzNew.
    if (ac_SetNbfHelix(pzNew, static_cast<NF_HELIX*>(pCopy)) != 0) {
        nfFreGeo(&pCopy);
        return Fail(20, "ac_SetNbfHelix");
    }
    // Only the closure test uses dOpnClsTol as point tolerance; the pole test keeps adTol[0]
    // through zTol.
    const double adCls[3] = {dOpnClsTol, adTol[1], adTol[2]};
    int iU = -1, iV = -1;
    if (gr_CheckNbfOpnClsKeepPeriodic(adCls, adTol[2], pzNew, &iU, &iV) != 0)
        return Fail(21, "gr_CheckNbfOpnClsKeepPeriodic");
    if (nfStPolF(&zTol, pzNew) != 0)
        return Fail(22, "nfStPolF");
    *ppzSurface = pzNew;
    return 0;
}
