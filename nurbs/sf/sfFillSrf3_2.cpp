/*
 * Builds a surface control net from three boundary curves: two U curves that start at the ends of
 * a V curve and run to a common apex. The boundary points are stored first, with the last u index
 * collapsed onto the apex. Each inner point then receives one sum from sweeping the U curves along
 * V and one from sweeping V along the U curves, and the two are averaged. CreateRatioArray
 * supplies the blending weights and CreateTransformMatrix the maps that carry a curve's points to
 * a new position.
 */
#include "nurbs/sf/sfFillSrf3_2.h"

#include "nurbs/sf/sf_fill_net.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_transform.h"
#include "vecmath/hx_vector.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using sffill::Fail;
using P3 = std::array<double, 3>;

// The ratio arrays come from calloc, so they must go back through free and not delete.
struct FreeDoubles {
    void operator()(double* p) const { std::free(p); }
};
using RatioPtr = std::unique_ptr<double, FreeDoubles>;

double Dist(const P3& a, const P3& b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

P3 Minus(const P3& a, const P3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// s = 0 gives a and s = 1 gives b; the blends below depend on this argument order.
P3 Blend(double s, const P3& a, const P3& b)
{
    return {(1 - s) * a[0] + s * b[0], (1 - s) * a[1] + s * b[1], (1 - s) * a[2] + s * b[2]};
}

// The matrix is row-major with the translation in the fourth column. The bottom row is not read,
// so it must be an affine map.
P3 Apply(const double m[16], const P3& p)
{
    P3 r;
    for (int k = 0; k < 3; ++k)
        r[k] = m[4 * k] * p[0] + m[4 * k + 1] * p[1] + m[4 * k + 2] * p[2] + m[4 * k + 3];
    return r;
}

// r must not share storage with a or b, because its components are written while the inputs are
// still being read.
void Cross(const double a[3], const double b[3], double r[3])
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

// Cartesian control points of a curve; false for a weight that is not positive.
bool CartesianPoints(const NW_CURVE* pzCrv, double dUndflw, std::vector<P3>& vP)
{
    // vP must already hold ncpnt entries. The stored points are homogeneous and are divided by
    // their weight.
    for (int32_t k = 0; k < pzCrv->ncpnt; ++k) {
        double h[4];
        nwGetXYZW(pzCrv, k, h);
        if (!sffill::UsableWeight(h[3], dUndflw))
            return false;
        vP[static_cast<size_t>(k)] = {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
    }
    return true;
}

// A scale guarded against a zero divisor; the transformation then refuses
// the short direction itself.
double Ratio(double dNum, double dDen)
{
    return dDen > 0.0 ? dNum / dDen : 0.0;
}

} // namespace

extern "C" {

// Gives each control point its share of the control polygon's length, from 0 to 1: points at 0, 3
// and 4 on a line give 0, 0.75 and 1. The caller owns the array and releases it with free; with a
// null ppdRatio the curve is only checked.
int CreateRatioArray(const NW_CURVE* pzCrv, double** ppdRatio)
{
    static const char* const acName = "CreateRatioArray";
    if (!sffill::UsableCurve(pzCrv))
        return Fail(acName, SF_RATIO_ILLEGAL, "illegal inputs");
    const size_t n = static_cast<size_t>(pzCrv->ncpnt);
    // The zeroed memory provides r[0] = 0, which the loop does not write.
    RatioPtr zRatio(static_cast<double*>(std::calloc(n, sizeof(double))));
    if (!zRatio)
        return Fail(acName, SF_RATIO_ALLOC, "calloc");
    double* r = zRatio.get();
    double prev[3] = {0, 0, 0};
    for (size_t k = 0; k < n; ++k) {
        double h[4];
        nwGetXYZW(pzCrv, static_cast<int32_t>(k), h);
        // The negated comparison also rejects a NaN weight, and isfinite an infinite one.
        if (!(h[3] > 0.0) || !std::isfinite(h[3]))
            return Fail(acName, SF_RATIO_WEIGHT, "too small weight");
        const double p[3] = {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
        if (k > 0) {
            const double d[3] = {p[0] - prev[0], p[1] - prev[1], p[2] - prev[2]};
            r[k] = r[k - 1] + std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        }
        for (int c = 0; c < 3; ++c)
            prev[c] = p[c];
    }
    const double dTotal = r[n - 1];
    // Reached when the control points coincide; dividing by this total would make the ratios NaN.
    if (!(dTotal > 0.0))
        return Fail(acName, SF_RATIO_ZERO, "zero length");
    for (size_t k = 1; k < n; ++k)
        r[k] /= dTotal;
    r[n - 1] = 1.0;
    if (ppdRatio != nullptr)
        *ppdRatio = zRatio.release();
    return 0;
}

// Builds the map that takes origin O1 to O2 and direction A1 to A2, scaled uniformly by dScale. B1
// and B2 only fix the plane around each direction, so their lengths do not matter. With A1 of
// length 2, A2 of length 1 and dScale 0.5, the tip O1 + A1 lands on O2 + A2.
int CreateTransformMatrix(const ZB_TOL* pzTol, const double adO1[3], const double adA1[3], const double adB1[3],
                          const double adO2[3], const double adA2[3], const double adB2[3], double dScale,
                          double adMatrix[16])
{
    static const char* const acName = "CreateTransformMatrix";
    if (pzTol == nullptr || adO1 == nullptr || adA1 == nullptr || adB1 == nullptr || adO2 == nullptr ||
        adA2 == nullptr || adB2 == nullptr || adMatrix == nullptr)
        return Fail(acName, SF_TRANS_ILLEGAL, "illegal inputs");
    const double u = pzTol->undflw;
    double x1[3], x2[3], b1[3], b2[3];
    if (hxVecNrm(u, adA1, x1) == 0.0)
        return Fail(acName, SF_TRANS_A1, "hxVecNrm");
    if (hxVecNrm(u, adA2, x2) == 0.0)
        return Fail(acName, SF_TRANS_A2, "hxVecNrm");
    if (hxVecNrm(u, adB1, b1) == 0.0)
        return Fail(acName, SF_TRANS_B1, "hxVecNrm");
    if (hxVecNrm(u, adB2, b2) == 0.0)
        return Fail(acName, SF_TRANS_B2, "hxVecNrm");
    // Parallel directions leave the normal undefined: refused, not divided by zero.
    double c1[3], c2[3], z1[3], z2[3], y1[3], y2[3];
    Cross(x1, b1, c1);
    Cross(x2, b2, c2);
    if (hxVecNrm(u, c1, z1) == 0.0)
        return Fail(acName, SF_TRANS_PARALLEL1, "parallel directions");
    if (hxVecNrm(u, c2, z2) == 0.0)
        return Fail(acName, SF_TRANS_PARALLEL2, "parallel directions");
    // z and x are perpendicular unit vectors, so y already has length 1 and needs no normalising.
    Cross(z1, x1, y1);
    Cross(z2, x2, y2);
    double f1[16], f2[16], f2Inv[16], s[16] = {0}, sf1[16];
    if (hxAfnTrs(u, adO1, x1, y1, z1, f1) != 0)
        return Fail(acName, SF_TRANS_FRAME1, "hxAfnTrs");
    if (hxAfnTrs(u, adO2, x2, y2, z2, f2) != 0)
        return Fail(acName, SF_TRANS_FRAME2, "hxAfnTrs");
    if (hxMtxInv(u, 4, f2, f2Inv) != 0)
        return Fail(acName, SF_TRANS_INVERSE, "hxMtxInv");
    // Only the upper diagonal is scaled; the 1 at the end keeps the map affine, as Apply expects.
    s[0] = s[5] = s[10] = dScale;
    s[15] = 1.0;
    // Points are multiplied from the right, so f2Inv * s * f1 first enters the first frame, then
    // scales, then leaves the second frame.
    if (hxMtxPrd(4, 4, 4, s, f1, sf1) != 0 || hxMtxPrd(4, 4, 4, f2Inv, sf1, adMatrix) != 0)
        return Fail(acName, SF_TRANS_PRODUCT, "hxMtxPrd");
    return 0;
}

// pzV is expected to run from the start of pzU0 to the start of pzU1, and both U curves to end at
// the same point. With a null ppzSrf the surface is built, freed again and 0 returned.
int sfFillSrf3_2(const ZB_TOL* pzTol, const NW_CURVE* pzU0, const NW_CURVE* pzU1, const NW_CURVE* pzV,
                 NF_SURFACE** ppzSrf)
{
    static const char* const acName = "sfFillSrf3_2";
    if (pzTol == nullptr || !sffill::UsableCurve(pzU0) || !sffill::UsableCurve(pzU1) || !sffill::UsableCurve(pzV))
        return Fail(acName, SF_FILL3_ILLEGAL_INPUT, "illegal inputs");
    // Both U curves are stored against the knots of pzU0, so besides order and point count their
    // knot vectors are expected to agree.
    if (pzU0->mord != pzU1->mord)
        return Fail(acName, SF_FILL3_U_ORDER, "order of U curves are different");
    if (pzU0->ncpnt != pzU1->ncpnt)
        return Fail(acName, SF_FILL3_U_NCPT, "ncpt of U curves are different");
    const int32_t nu = pzU0->ncpnt, nv = pzV->ncpnt;
    if (sffill::NetTooLarge(nu, nv))
        return Fail(acName, SF_FILL3_TOO_LARGE, "too many control points");
    std::vector<P3> vU, vW, vK;
    if (!zb::Resize(vU, static_cast<size_t>(nu)) || !zb::Resize(vW, static_cast<size_t>(nu)) ||
        !zb::Resize(vK, static_cast<size_t>(nv)))
        return Fail(acName, SF_FILL3_ALLOC, "calloc");
    if (!CartesianPoints(pzU0, pzTol->undflw, vU) || !CartesianPoints(pzU1, pzTol->undflw, vW) ||
        !CartesianPoints(pzV, pzTol->undflw, vK))
        return Fail(acName, SF_FILL3_WEIGHT, "too small weight");

    NF_SURFACE* pzNew = nullptr;
    if (nfAlcNbf(pzU0->mord, pzV->mord, nu, nv, &pzNew) != 0 || pzNew == nullptr)
        return Fail(acName, SF_FILL3_ALLOC_SURFACE, "err in nfAlcNbf()");
    // From here the surface has an owner, so that every failing return below frees it.
    sffill::SurfacePtr zSrf(pzNew);
    NF_SURFACE* pzSrf = zSrf.get();
    for (int32_t k = 0; k < pzU0->mord + nu; ++k)
        pzSrf->uknot[k] = pzU0->knot[k];
    for (int32_t k = 0; k < pzV->mord + nv; ++k)
        pzSrf->vknot[k] = pzV->knot[k];

    // Boundary as stored; the apex column repeats the first U curve's end.
    double h[4];
    // The order of writes settles the corners: the V curve overwrites the first point of both U
    // curves, and the apex loop then replaces the last point of pzU1 with that of pzU0.
    for (int32_t i = 0; i < nu; ++i) {
        nwGetXYZW(pzU0, i, h);
        sffill::SetStored(pzSrf, i, 0, h);
        nwGetXYZW(pzU1, i, h);
        sffill::SetStored(pzSrf, i, nv - 1, h);
    }
    for (int32_t j = 0; j < nv; ++j) {
        nwGetXYZW(pzV, j, h);
        sffill::SetStored(pzSrf, 0, j, h);
    }
    for (int c = 0; c < 4; ++c)
        h[c] = sffill::At(pzSrf, nu - 1, 0)[c];
    for (int32_t j = 1; j < nv; ++j)
        sffill::SetStored(pzSrf, nu - 1, j, h);
    zbSetIntField(&pzSrf->chghdr, &pzSrf->uratflg, pzU0->ratflg == 1 || pzU1->ratflg == 1 ? 1 : 0);
    zbSetIntField(&pzSrf->chghdr, &pzSrf->vratflg, pzV->ratflg == 1 ? 1 : 0);
    // Inner control points accumulate the two blends below.
    const double adZero[4] = {0.0, 0.0, 0.0, 1.0};
    // Both sweeps add onto these points, so they must start at zero. Weight 1 makes the stored
    // coordinates equal to the Cartesian ones.
    for (int32_t j = 1; j <= nv - 2; ++j)
        for (int32_t i = 1; i <= nu - 2; ++i)
            sffill::SetStored(pzSrf, i, j, adZero);

    double* pdRaw = nullptr;
    // The ratios are computed even for a net without inner points, so a boundary curve of zero
    // length is refused in that case too.
    if (CreateRatioArray(pzV, &pdRaw) != 0)
        return Fail(acName, SF_FILL3_RATIO_V, "CreateRatioArray");
    // Each array gets its owner before pdRaw is reused for the next call.
    RatioPtr zRV(pdRaw);
    if (CreateRatioArray(pzU0, &pdRaw) != 0)
        return Fail(acName, SF_FILL3_RATIO_U0, "CreateRatioArray");
    RatioPtr zRU0(pdRaw);
    if (CreateRatioArray(pzU1, &pdRaw) != 0)
        return Fail(acName, SF_FILL3_RATIO_U1, "CreateRatioArray");
    RatioPtr zRU1(pdRaw);
    const double* rV = zRV.get();
    const double* rU0 = zRU0.get();
    const double* rU1 = zRU1.get();

    // Writes straight into the control point, past SetStored, and therefore marks the change
    // itself.
    auto add = [&](int32_t i, int32_t j, const P3& p) {
        double* pd = sffill::At(pzSrf, i, j);
        for (int c = 0; c < 3; ++c)
            pd[c] += p[c];
        zbMarkChanged(&pzSrf->chghdr);
    };

    const P3& A0 = vU[0];
    const P3& A1 = vU[static_cast<size_t>(nu - 1)];
    const P3& B0 = vW[0];
    const P3& B1 = vW[static_cast<size_t>(nu - 1)];
    const P3& K0 = vK[0];
    const P3& K1 = vK[static_cast<size_t>(nv - 1)];
    const double dLenA = Dist(A1, A0), dLenB = Dist(B1, B0);

    // Sweep of the U curves along the V curve, towards the apex.
    if (nu >= 3 && nv >= 3) {
        // Chord and side direction of each U curve at its start: the side comes from the first leg
        // of the V polygon for pzU0 and from the last leg for pzU1.
        const P3 aFA = Minus(A1, A0), bFA = Minus(vK[1], A0);
        const P3 aFB = Minus(B1, B0), bFB = Minus(B0, vK[static_cast<size_t>(nv - 2)]);
        for (int32_t j = 1; j <= nv - 2; ++j) {
            const P3& Kj = vK[static_cast<size_t>(j)];
            const P3 aT = Minus(A1, Kj);
            const P3 bT = Minus(vK[static_cast<size_t>(j + 1)], vK[static_cast<size_t>(j - 1)]);
            const double dToApex = Dist(A1, Kj);
            double m1[16], m2[16];
            // m1 lays the chord of pzU0 and m2 that of pzU1 onto the line from Kj to the apex, so
            // that a swept curve starts on the V curve and still ends at the apex. The ratio of
            // the chord lengths makes the ends meet.
            if (CreateTransformMatrix(pzTol, A0.data(), aFA.data(), bFA.data(), Kj.data(), aT.data(), bT.data(),
                                      Ratio(dToApex, dLenA), m1) != 0 ||
                CreateTransformMatrix(pzTol, B0.data(), aFB.data(), bFB.data(), Kj.data(), aT.data(), bT.data(),
                                      Ratio(dToApex, dLenB), m2) != 0)
                return Fail(acName, SF_FILL3_FRAME_ALONG_V, "CreateTransformMatrix");
            const double t = rV[j], t2 = t * t;
            for (int32_t i = 1; i <= nu - 2; ++i) {
                const P3& Ui = vU[static_cast<size_t>(i)];
                const P3& Wi = vW[static_cast<size_t>(i)];
                // q is the weight of the straight blend L and 1 - q that of the swept point, so
                // the sweep dominates near the V curve and fades towards the apex. A ratio of 0.25
                // gives q = 0.5, an equal mix.
                const double q = std::sqrt(rU0[i]);
                const P3 L = Blend(t, Ui, Wi);
                const P3 X1 = Blend(1 - q, L, Apply(m1, Ui));
                const P3 X2 = Blend(1 - q, L, Apply(m2, Wi));
                // The squared ratio favours the curve swept from pzU0: at t = 0.5 it counts 0.75
                // and the one from pzU1 0.25.
                add(i, j, Blend(t2, X1, X2));
            }
        }
    }

    // Must precede the second sweep, which divides by this length. A V curve whose ends nearly
    // meet is refused here even if there are no inner points.
    const double dLenK = Dist(K1, K0);
    if (!(dLenK > 0.0) || dLenK < pzTol->undflw)
        return Fail(acName, SF_FILL3_V_SHORT, "VS Curve is too short");

    // Sweep of the V curve along the U curves.
    if (nu >= 3 && nv >= 3) {
        const P3 aG = Minus(K1, K0);
        const P3 bGC = Minus(vU[1], K0), bGD = Minus(vW[1], K1);
        for (int32_t i = 1; i <= nu - 2; ++i) {
            const P3& Ui = vU[static_cast<size_t>(i)];
            const P3& Wi = vW[static_cast<size_t>(i)];
            const P3 aH = Minus(Wi, Ui);
            const P3 bH = Minus(vU[static_cast<size_t>(i + 1)], vU[static_cast<size_t>(i - 1)]);
            const P3 bH2 = Minus(vW[static_cast<size_t>(i + 1)], vW[static_cast<size_t>(i - 1)]);
            // Fits the chord of the V curve to the gap between the U curves at i. If Ui and Wi
            // coincide, their difference has no direction and CreateTransformMatrix fails.
            const double dScale = Dist(Wi, Ui) / dLenK;
            double m3[16], m4[16];
            // Both maps lay the V chord onto the line from Ui to Wi. m3 is anchored at K0 with the
            // side direction of pzU0, m4 at K1 with that of pzU1, so they may differ in their turn
            // about that line.
            if (CreateTransformMatrix(pzTol, K0.data(), aG.data(), bGC.data(), Ui.data(), aH.data(), bH.data(),
                                      dScale, m3) != 0 ||
                CreateTransformMatrix(pzTol, K1.data(), aG.data(), bGD.data(), Wi.data(), aH.data(), bH2.data(),
                                      dScale, m4) != 0)
                return Fail(acName, SF_FILL3_FRAME_ALONG_U, "CreateTransformMatrix");
            const double p = rU0[i], r = rU1[i];
            for (int32_t j = 1; j <= nv - 2; ++j) {
                const P3& Kj = vK[static_cast<size_t>(j)];
                const P3 L = Blend(rV[j], Ui, Wi);
                // Here the ratio itself, without a root, weights L: the swept V curve dominates at
                // small i and gives way to the straight blend towards the apex. The results of
                // both maps count equally.
                const P3 a = Blend(p, Apply(m3, Kj), L);
                const P3 b = Blend(r, Apply(m4, Kj), L);
                add(i, j, {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2});
            }
        }
    }

    // The mean of the two blends, weight 1.
    for (int32_t j = 1; j <= nv - 2; ++j)
        for (int32_t i = 1; i <= nu - 2; ++i) {
            // Each inner point has received exactly one sum per sweep, hence the division by 2:
            // contributions of 3 and 5 give 4. This must run after both sweeps.
            double* pd = sffill::At(pzSrf, i, j);
            const double adMean[4] = {pd[0] / 2, pd[1] / 2, pd[2] / 2, 1.0};
            sffill::SetStored(pzSrf, i, j, adMean);
        }

    // Ownership passes to the caller only here, so *ppzSrf keeps its old value on failure.
    if (ppzSrf != nullptr)
        *ppzSrf = zSrf.release();
    return 0;
}

} // extern "C"
