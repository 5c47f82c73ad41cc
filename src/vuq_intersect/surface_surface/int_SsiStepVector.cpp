/*
 * Computes the next step of a march along the curve in which two surfaces meet. int_SsiStepVector
 * takes the normals and their cosine at the current point, turns their cross product into an
 * oriented unit direction, and sets a length from the curvature along it and the angle between the
 * normals. It then asks whether the predicted point passes a parameter border. The step and the
 * point are written only at the end, so a refused call leaves them as they were. Nothing is kept
 * between calls: the previous step and the direction flag come from the caller.
 */
#include "vuq_intersect/surface_surface/int_SsiStepVector.h"

#include "nurbs/analysis/na_surface_projection_step.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// |c| from which the step shrinks, and the span over which it falls to a
// quarter (0.98 to 0.995: 3 x 0.015^2 / 0.000225 = 3).
const double c_dShrinkCos = 0.98;
const double c_dShrinkSpan = 0.0002250000000000004;
const double c_dParallelCos = 0.995;

// The curvature of the intersection curve along adDir, from the normal
// curvatures k1, k2 of the surfaces along it (signed against the unit
// normals N1, N2, whose cosine is c): the curve's curvature vector lies
// across adDir with components k1 and k2 on N1 and N2, so its length is
// sqrt(k1^2 + k2^2 - 2 c k1 k2) / sqrt(1 - c^2). It is never below the
// larger |k|, and near tangency it is what keeps a step on the curve: two
// gently curved surfaces meeting at a small angle meet in a tight curve.
// 0 when either curvature is not known.
double st_StepCurvature(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv1[2],
                        const double adUv2[2], const double N1[3], const double N2[3], double c,
                        const double adDir[3])
{
    double adK[2] = {0.0, 0.0};
    bool bBoth = true;
    NF_SURFACE* apz[2] = {pzSurf1, pzSurf2};
    const double* apUv[2] = {adUv1, adUv2};
    const double* apN[2] = {N1, N2};
    for (int k = 0; k < 2; ++k) {
        // The count taken before the call lets a negative return remove just the entries that call
        // added.
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        double adN[3] = {0.0, 0.0, 0.0};
        const int iRc = gm_CalcNbfCurvature(adTol, apz[k], apUv[k], GM_CURV_TANGENT_DIRECTION, adDir, adN,
                                            nullptr, nullptr, nullptr, nullptr, &adK[k]);
        if (iRc > 0)
            ax_Warn("int_SsiStepVector", iRc, "gm_CalcNbfCurvature");
        else if (iRc < 0)
            erClearTo(nKeep);
        // adK[k] is signed against adN, which may point away from the normal that c was built
        // from. Without the sign change below, the mixed term 2 c k1 k2 would count the wrong way.
        if (iRc != 0)
            bBoth = false;
        else if (hx::Dot(adN, apN[k]) < 0.0)
            adK[k] = -adK[k];
    }
    if (!bBoth)
        return 0.0;
    const double dMax = std::max(std::fabs(adK[0]), std::fabs(adK[1]));
    const double dSin2 = 1.0 - c * c;
    // With k1 = 0.1, k2 = 0 and c = 0.99, dNum is 0.01 and dSin2 0.0199, which gives 0.709, seven
    // times the curvature of the surface.
    const double dNum = adK[0] * adK[0] + adK[1] * adK[1] - 2.0 * c * adK[0] * adK[1];
    // Written so that a NaN falls back to the larger normal curvature.
    if (!(dSin2 > 0.0) || !(dNum >= 0.0))
        return dMax;
    const double dCurve = std::sqrt(dNum / dSin2);
    return std::isfinite(dCurve) ? std::max(dCurve, dMax) : dMax;
}

// Smallest fraction f <= 1 of the step (du, dv) from (u, v) that reaches the
// border; adCross the border parameters there.
double st_BorderFraction(const double adTol[3], const double adRange[4], const double adUv[2], double du, double dv,
                         double adCross[2])
{
    double f = 1.0;
    adCross[0] = adUv[0] + du;
    adCross[1] = adUv[1] + dv;
    const double e = adTol[1];
    const auto take = [&](double dBorder, double dStart, double dInc, int iDir) {
        // g is the part of the step at which the border is met, negative when it lies behind. From
        // 0.1 with an increment of -0.2 in the range 0 to 1, the lower border gives 0.5 and the
        // upper -4.5, so 0.5 wins. A start on a border gives 0 whichever way the step goes;
        // st_IsEndPntOutOfBnd tells leaving from entering by a projection.
        const double g = (dBorder - dStart) / dInc;
        if (g > -e && g < f) {
            f = g;
            // The crossed parameter takes the border value itself, free of rounding; a nearer
            // border found later overwrites both entries.
            adCross[iDir] = dBorder;
            adCross[1 - iDir] = adUv[1 - iDir] + g * (iDir == 0 ? dv : du);
        }
    };
    if (std::fabs(du) > e) {
        take(adRange[0], adUv[0], du, 0);
        take(adRange[1], adUv[0], du, 0);
    }
    if (std::fabs(dv) > e) {
        take(adRange[2], adUv[1], dv, 1);
        take(adRange[3], adUv[1], dv, 1);
    }
    return f;
}

} // namespace

int st_IsEndPntOutOfBnd(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv1[2],
                        const double adSu1[3], const double adSv1[3], const double adUv2[2], const double adSu2[3],
                        const double adSv2[3], const double adStepVec[3], const double adPredPnt[3], int* piEndFlag)
{
    static const char* const acName = "st_IsEndPntOutOfBnd";
    if (piEndFlag == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *piEndFlag = 0;
    NF_SURFACE* apz[2] = {pzSurf1, pzSurf2};
    const double* apUv[2] = {adUv1, adUv2};
    const double* apSu[2] = {adSu1, adSu2};
    const double* apSv[2] = {adSv1, adSv2};
    for (int k = 0; k < 2; ++k) {
        double adRange[4];
        if (gm_GetSurfParamRange(apz[k], &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            return ax_Fail(acName, 2, "gm_GetSurfParamRange");
        double C[3];
        hx::Cross(apSu[k], apSv[k], C);
        // Where a derivative vanishes or the two are parallel, as at the pole of a sphere, the
        // step has no clear du and dv. The surface is passed over and cannot raise the flag.
        if (hx::Len(apSu[k]) < adTol[1] || hx::Len(apSv[k]) < adTol[1] || hx::Len(C) < adTol[1])
            continue;
        double du = 0.0, dv = 0.0;
        if (nfEvaluateStepByFirstDeriv(1, adStepVec, apSu[k], apSv[k], &du, &dv) != 0)
            return ax_Fail(acName, 3, "nfEvaluateStepByFirstDeriv");
        double adCross[2];
        const double f = st_BorderFraction(adTol, adRange, apUv[k], du, dv, adCross);
        if (f > 1.0 - adTol[1])
            continue;
        double F[3], u = 0.0, v = 0.0, d = 0.0;
        int iStatus = 0;
        // du and dv are only a linear estimate, so a crossing is not enough: the predicted point
        // is projected, starting from the crossing parameters, and a status other than 0 sets the
        // flag.
        if (gm_SfPrp1(apz[k], adPredPnt, adCross[0], adCross[1], F, &u, &v, &d, &iStatus) != 0)
            return ax_Fail(acName, 11, "gm_SfPrp1");
        if (iStatus != 0) {
            *piEndFlag = 1;
            return 0;
        }
    }
    return 0;
}

// Works in three stages: the cross product picked by the flag, its unit vector with the previous
// step as a fallback, and a comparison with that step. Only a flag of -1 is rewritten; a reversal
// in the last stage leaves it alone. *pbSubstituted is set to 1 but not to 0, so the caller clears
// it first.
int int_SsiCalcStepVectorFromNormalAndRefVector(const double adTol[3], const double adNormal1[3],
                                                const double adNormal2[3], int* pbStepVectorDir,
                                                const double* adPrevStepVec, int bFirstStep, double adDir[3],
                                                int* pbSubstituted)
{
    static const char* const acName = "int_SsiCalcStepVectorFromNormalAndRefVector";
    if (pbStepVectorDir == nullptr || adTol == nullptr || adNormal1 == nullptr || adNormal2 == nullptr ||
        adDir == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double d[3];
    switch (*pbStepVectorDir) {
    case 0:
        hx::Cross(adNormal1, adNormal2, d);
        break;
    case 1:
        hx::Cross(adNormal2, adNormal1, d);
        break;
    case -1:
        if (adPrevStepVec == nullptr)
            return ax_Fail(acName, 22, "adPrevStepVec is necessary if pbStepVectorDir is -1");
        hx::Cross(adNormal1, adNormal2, d);
        if (hx::Dot(d, adPrevStepVec) > 0.0) {
            *pbStepVectorDir = 0;
        } else {
            *pbStepVectorDir = 1;
            for (double& x : d)
                x = -x;
        }
        break;
    default:
        return ax_Fail(acName, 25, "Wrong input for bStepVectorDir");
    }
    double D[3];
    if (hxVecUnt(0.0, d, D) != 0) {
        if (adPrevStepVec == nullptr)
            return ax_Fail(acName, 32, "hxVecUnt");
        if (hxVecUnt(adTol[1], adPrevStepVec, D) != 0)
            return ax_Fail(acName, 31, "hxVecUnt");
    }
    double P[3];
    if (adPrevStepVec != nullptr && bFirstStep == 0 && hxVecUnt(adTol[1], adPrevStepVec, P) == 0) {
        // Both are unit vectors, so e is the cosine of the turn and 0.5 stands for 60 degrees. A
        // previous step along +y and a D along -x give e = 0, and D becomes +y.
        const double e = hx::Dot(P, D);
        if (e > -0.5 && e < 0.5) {
            // Turned by more than 60 degrees: a jump to another branch.
            hx::Copy3(D, P);
            if (pbSubstituted != nullptr)
                *pbSubstituted = 1;
        } else if (e <= -0.5) {
            for (double& x : D)
                x = -x;
        }
    }
    hx::Copy3(adDir, D);
    return 0;
}

int int_SsiCalcStepVectorFromNormalAndRefVector2(const double adTol[3], double dAngle, const double adNormal1[3],
                                                 const double adNormal2[3], int* pbStepVectorDir,
                                                 const double* adPrevStepVec, int bFirstStep, double adDir[3],
                                                 int* pbSubstituted)
{
    static const char* const acName = "int_SsiCalcStepVectorFromNormalAndRefVector2";
    if (adTol == nullptr || adNormal1 == nullptr || adNormal2 == nullptr || adDir == nullptr)
        return ax_Fail(acName, 11, "hxVecRad");
    double dRad = 0.0;
    if (hxVecRad(adTol[1], adNormal1, adNormal2, &dRad) != 0)
        return ax_Fail(acName, 11, "hxVecRad");
    // Opposite normals give as little of a cross product as equal ones.
    const double dOff = std::min(dRad, M_PI - dRad);
    // Normals 0.01 rad apart, or 0.01 short of opposite, both give dOff = 0.01, within a dAngle of
    // 0.02. The return below comes before the flag is looked at, so -1 stays undecided.
    if (dAngle > dOff && adPrevStepVec != nullptr) {
        double P[3];
        if (hxVecUnt(adTol[1], adPrevStepVec, P) == 0) {
            hx::Copy3(adDir, P);
            if (pbSubstituted != nullptr)
                *pbSubstituted = 1;
            return 0;
        }
        // The previous step was too short to give a direction, so the cross product decides after
        // all; 12 instead of 13 tells the two paths apart.
        if (int_SsiCalcStepVectorFromNormalAndRefVector(adTol, adNormal1, adNormal2, pbStepVectorDir, adPrevStepVec,
                                                        bFirstStep, adDir, pbSubstituted) != 0)
            return ax_Fail(acName, 12, "int_SsiCalcStepVectorFromNormalAndRefVector");
        return 0;
    }
    if (int_SsiCalcStepVectorFromNormalAndRefVector(adTol, adNormal1, adNormal2, pbStepVectorDir, adPrevStepVec,
                                                    bFirstStep, adDir, pbSubstituted) != 0)
        return ax_Fail(acName, 13, "int_SsiCalcStepVectorFromNormalAndRefVector");
    return 0;
}

int int_SsiStepVector(const double adTol[3], double dAngle, double dTurnLimit, double dStepLimit,
                      NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv1[2], const double adUv2[2],
                      int bFirstStep, int bStepVectorDir, const double adCurPnt[3], const double adPrevStepVec[3],
                      int bParallelStart, double adStepVec[3], double adPredPnt[3], int* piEndFlag)
{
    static const char* const acName = "int_SsiStepVector";
    // The negated comparisons also refuse NaN. adPrevStepVec is not checked, as null fails only
    // with a flag of -1 or when the normals give no direction.
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adUv1 == nullptr || adUv2 == nullptr ||
        adCurPnt == nullptr || adStepVec == nullptr || adPredPnt == nullptr || !(dTurnLimit >= 0.0) ||
        !(dStepLimit >= 0.0))
        return ax_Fail(acName, 10, "Illegal input");
    double Su1[3], Sv1[3], N1[3], Su2[3], Sv2[3], N2[3], c = 0.0;
    if (int_SsiNormalAndTangentVectors(adTol, pzSurf1, pzSurf2, adUv1, adUv2, Su1, Sv1, N1, Su2, Sv2, N2, &c) != 0)
        return ax_Fail(acName, 11, "int_SsiNormalAndTangentVectors");
    const double a = std::fabs(c);
    // 0.995 is the cosine of about 5.7 degrees; the absolute value treats opposed normals like
    // equal ones.
    if (bParallelStart == 0 && a > c_dParallelCos)
        return 1000;
    int bDir = bStepVectorDir;
    double D[3];
    const int iRc = dAngle > 0.0 ? int_SsiCalcStepVectorFromNormalAndRefVector2(adTol, dAngle, N1, N2, &bDir,
                                                                                adPrevStepVec, bFirstStep, D, nullptr)
                                 : int_SsiCalcStepVectorFromNormalAndRefVector(adTol, N1, N2, &bDir, adPrevStepVec,
                                                                               bFirstStep, D, nullptr);
    if (iRc != 0)
        return ax_Fail(acName, 12, "int_SsiCalcStepVectorFromNormalAndRefVector");
    const double v = st_StepCurvature(adTol, pzSurf1, pzSurf2, adUv1, adUv2, N1, N2, c, D);
    // Arc length is angle over curvature: a turn of 0.04 on a circle of radius 2 allows 0.04 / 0.5
    // = 0.08.
    const double w = v > 0.0 ? dTurnLimit / v : 0.0;
    double dLen = 0.0;
    if (bParallelStart == 0 && a > c_dShrinkCos) {
        // The divisor runs from 1 at a = 0.98 to 4 at 0.995; at 0.9875 it is 1.75, so a dTurnLimit
        // of 0.04 gives 0.0229.
        const double b = dTurnLimit / (1.0 + 3.0 * (a - c_dShrinkCos) * (a - c_dShrinkCos) / c_dShrinkSpan);
        dLen = v < adTol[1] ? b : std::min(b, w);
    } else if (v < adTol[1] || w > dStepLimit) {
        dLen = dStepLimit;
    } else {
        // On a very tight curve the arc would all but stop the march: a turn of 0.04 at radius
        // 1e-4 gives 4e-6, which is raised to 2e-4 when adTol[2] is 1e-4.
        dLen = std::max(w, 2.0 * adTol[2]);
    }
    double S[3], Q[3];
    for (int k = 0; k < 3; ++k) {
        S[k] = D[k] * dLen;
        Q[k] = adCurPnt[k] + S[k];
    }
    int iEnd = 0;
    // A failed border test costs only the end flag; the step is still returned.
    if (st_IsEndPntOutOfBnd(adTol, pzSurf1, pzSurf2, adUv1, Su1, Sv1, adUv2, Su2, Sv2, S, Q, &iEnd) != 0) {
        ax_Warn(acName, 13, "st_IsEndPntOutOfBnd");
        iEnd = 0;
    }
    hx::Copy3(adStepVec, S);
    hx::Copy3(adPredPnt, Q);
    if (piEndFlag != nullptr)
        *piEndFlag = iEnd;
    return 0;
}
