/*
 * Differentiates the surface at a parameter pair and builds a unit normal from the two tangents.
 * Both public derivative calls go through st_Deriv, which takes basis tables from
 * fs_CalcBasisDerivs and sums over the control points that act on the span. The normal tries the
 * given point first and only then walks across the domain, with fs_GetParamRange and
 * fs_ParamDistance choosing its direction.
 */
#include "vuq_mosaic/Dravok/surface/fs_SurfDerivs.h"

#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <cmath>

namespace {

// Derivative along one direction (bAlongU) of the record at (u, v).
int st_Deriv(const FitSurfaceData* pzData, const double adUV[2], bool bAlongU, double adOut[3])
{
    adOut[0] = adOut[1] = adOut[2] = 0.0;
    if (pzData == nullptr || pzData->ctrl == nullptr)
        return 1;
    const FitSurfaceData& s = *pzData;
    const bool bRational = int64_t(s.weightCountU) * s.weightCountV > 0;
    // The clamp test must pass before the sums below, because it keeps the span index, and with it
    // k, inside the control array. Degrees of FS_MAX_ORDER or more are refused by
    // fs_CalcBasisDerivs before it writes to bu or bv.
    if ((bRational && s.weights == nullptr) || s.degreeU < 1 || s.degreeV < 1 || !fs_IsClampedSurfData(s))
        return 1;
    // Basis with first derivatives in the differentiated direction.
    double bu[2 * FS_MAX_ORDER], bv[2 * FS_MAX_ORDER];
    int32_t iSpanU = 0, iSpanV = 0;
    if (fs_CalcBasisDerivs(s.degreeU, s.spanCountU, 0, s.knotsU, s.breakpointsU, s.multiplicityU, adUV[0],
                           bAlongU ? 1 : 0, bu, &iSpanU) != 0 ||
        fs_CalcBasisDerivs(s.degreeV, s.spanCountV, 0, s.knotsV, s.breakpointsV, s.multiplicityV, adUV[1],
                           bAlongU ? 0 : 1, bv, &iSpanV) != 0)
        return 1;
    const int32_t pU = s.degreeU, pV = s.degreeV;
    const int32_t iu0 = iSpanU - pU - 1, iv0 = iSpanV - pV - 1;
    // In the differentiated direction the table holds p + 1 values followed by p + 1 first
    // derivatives, so the pointer moves to the second row; in the other direction it stays on the
    // values.
    const double* du = bAlongU ? bu + pU + 1 : bu;
    const double* dv = bAlongU ? bv : bv + pV + 1;
    double a[3] = {0, 0, 0}, ad[3] = {0, 0, 0}, w = 0.0, wd = 0.0;
    for (int32_t j = 0; j <= pV; ++j)
        for (int32_t i = 0; i <= pU; ++i) {
            const int64_t k = (iu0 + i) + int64_t(iv0 + j) * s.ctrlCountU;
            const double wk = bRational ? s.weights[k] : 1.0;
            const double f = bu[i] * bv[j] * wk, fd = du[i] * dv[j] * wk;
            for (int c = 0; c < 3; ++c) {
                a[c] += f * s.ctrl[3 * k + c];
                ad[c] += fd * s.ctrl[3 * k + c];
            }
            w += f;
            wd += fd;
        }
    // Quotient rule for S = a / w, giving S' = (a' - S w') / w. With |w| at or below 1e-10 the
    // numerator's derivative is returned undivided, in step with srfitEvalSurfData.
    for (int c = 0; c < 3; ++c)
        adOut[c] = !bRational ? ad[c] : std::fabs(w) > 1e-10 ? (ad[c] - a[c] / w * wd) / w : ad[c];
    return 0;
}

// Normalises a tangent; false when it is degenerate (left as it is).
bool st_UnitTangent(double v[3])
{
    const double d2 = srfitDot(v, v);
    // The limit applies to the squared length, so tangents shorter than 1e-5 count as degenerate.
    if (d2 < 1e-10)
        return false;
    const double d = std::sqrt(d2);
    v[0] /= d, v[1] /= d, v[2] /= d;
    return true;
}

} // namespace

int fs_CalcSurfDerivU(const FitSurfaceData* pzData, const double adUV[2], double adOut[3])
{
    return st_Deriv(pzData, adUV, true, adOut);
}

int fs_CalcSurfDerivV(const FitSurfaceData* pzData, const double adUV[2], double adOut[3])
{
    return st_Deriv(pzData, adUV, false, adOut);
}

int fs_CalcSurfNormal(const FitSurfaceData* pzData, const double adUV[2], double adOut[3])
{
    double su[3], sv[3];
    adOut[0] = adOut[1] = adOut[2] = 0.0;
    if (fs_CalcSurfDerivU(pzData, adUV, su) != 0 || fs_CalcSurfDerivV(pzData, adUV, sv) != 0)
        return 1;
    // The results are ignored here: a degenerate tangent stays short, and normalising the cross
    // product decides whether the walk is needed.
    st_UnitTangent(su);
    st_UnitTangent(sv);
    srfitCross(su, sv, adOut);
    if (srfitNormalizeVector(adOut) == 0)
        return 0;
    double ru[2], rv[2];
    if (fs_GetParamRange(pzData, ru, rv) != 0)
        return 1;
    const double corners[4][2] = {{ru[0], rv[0]}, {ru[1], rv[0]}, {ru[0], rv[1]}, {ru[1], rv[1]}};
    int iFar = 0;
    double dFar = fs_ParamDistance(adUV, corners[0]);
    for (int c = 1; c < 4; ++c) {
        const double d = fs_ParamDistance(adUV, corners[c]);
        // The strict comparison keeps the earlier corner on a tie.
        if (d > dFar)
            dFar = d, iFar = c;
    }
    const double kCosLimit = 0.97382006;
    for (int i = 1; i <= 16; ++i) {
        // Step 16 lands on the corner itself; the starting point is not tried again.
        const double uv[2] = {adUV[0] + (corners[iFar][0] - adUV[0]) * i / 16.0,
                              adUV[1] + (corners[iFar][1] - adUV[1]) * i / 16.0};
        // The return codes can be dropped, since st_Deriv refuses a record for its contents and
        // not for its parameters, and this record passed above.
        fs_CalcSurfDerivU(pzData, uv, su);
        fs_CalcSurfDerivV(pzData, uv, sv);
        if (!st_UnitTangent(su) || !st_UnitTangent(sv))
            continue;
        const double dCos = srfitDot(su, sv);
        if (dCos < -kCosLimit || dCos > kCosLimit)
            continue;
        srfitCross(su, sv, adOut);
        if (srfitNormalizeVector(adOut) == 0)
            return 0;
    }
    return 1;
}

int fs_GetParamRange(const FitSurfaceData* pzData, double adRangeU[2], double adRangeV[2])
{
    if (pzData == nullptr || pzData->breakpointsU == nullptr || pzData->breakpointsV == nullptr)
        return 1;
    adRangeU[0] = pzData->breakpointsU[0];
    adRangeU[1] = pzData->breakpointsU[pzData->spanCountU];
    adRangeV[0] = pzData->breakpointsV[0];
    adRangeV[1] = pzData->breakpointsV[pzData->spanCountV];
    return 0;
}

double fs_ParamDistance(const double adA[2], const double adB[2])
{
    const double du = adA[0] - adB[0], dv = adA[1] - adB[1];
    const double d2 = du * du + dv * dv;
    return d2 <= SRFIT_ZERO ? 0.0 : std::sqrt(d2);
}

double fs_PointLineDistance(const double adPoint[3], const double adOrigin[3], const double adDir[3])
{
    const double d[3] = {adPoint[0] - adOrigin[0], adPoint[1] - adOrigin[1], adPoint[2] - adOrigin[2]};
    // t is the signed length along the line only because adDir has unit length; nothing here
    // divides by its square.
    const double t = srfitDot(d, adDir);
    const double r[3] = {d[0] - t * adDir[0], d[1] - t * adDir[1], d[2] - t * adDir[2]};
    const double d2 = srfitDot(r, r);
    return d2 <= SRFIT_ZERO ? 0.0 : std::sqrt(d2);
}
