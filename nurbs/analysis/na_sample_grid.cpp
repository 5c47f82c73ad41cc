/*
 * Evaluates surface points on grids of u and v values from power-basis patches by Horner's scheme.
 * A request for a whole surface first finds the patch of each value, then joins neighbouring
 * values in the same patch into blocks; each block is scaled to local parameters, evaluated into
 * the work buffer and copied to its place in the output grid. Without a polynomial form, the
 * caller's flag decides between an error and point-by-point evaluation through nfGtPtVc. Wrapping
 * functions mostly report a failed inner call under their own name and code, so the inner error
 * code is often not the one returned.
 */
#include "nurbs/analysis/na_sample_grid.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <vector>

namespace {

using zb::Fail;

// One Horner step for a quadruple polynomial and its first two derivatives:
// f'' is 2 p2 at the end.
struct Horner3 {
    double p0[4] = {0, 0, 0, 0};
    double p1[4] = {0, 0, 0, 0};
    double p2[4] = {0, 0, 0, 0};
    // Coefficients are fed highest power first. For x^2 at x = 3 the steps 1, 0, 0 take p0 through
    // 1, 3, 9, p1 through 0, 1, 6 and p2 through 0, 0, 1, so the value is 9, the slope 6 and f'' =
    // 2.
    void Step(double x, const double* c)
    {
        for (int k = 0; k < 4; ++k) {
            // The order p2, p1, p0 is essential: each line needs the value its lower neighbour had
            // before this step.
            p2[k] = p2[k] * x + p1[k];
            p1[k] = p1[k] * x + p0[k];
            p0[k] = p0[k] * x + c[k];
        }
    }
};

bool Rational(const NF_POLYSURFACE* pz)
{
    // An unknown flag (-1) is evaluated rationally, which is right either way.
    return pz->uratflg != 0 || pz->vratflg != 0;
}

// Degree d means d + 1 coefficients, so the upper limit keeps the order within the ZB_MAXORD rows
// of the reduction buffer in st_EvaluatePatchOnGrid.
bool BadDegree(int32_t d)
{
    return d < 1 || d > ZB_MAXORD - 1;
}

// A value accepted within the slack just outside a patch scales to slightly below 0 or above 1;
// pulling it back evaluates the patch at its end instead of extrapolating.
inline double Clamp01(double x)
{
    return std::min(1.0, std::max(0.0, x));
}

// Patches are stored with the u index running fastest, the opposite of the sample grids: with useg
// = 2, patch (1, 2) is at 1 + 2 * 2 = 5. The indices are not checked here, so callers must have
// done it.
const NF_POLYPATCH& Patch(const NF_POLYSURFACE* pz, int32_t iu, int32_t iv)
{
    return pz->pch[iu + static_cast<size_t>(iv) * pz->useg];
}

} // namespace

extern "C" {

// Output pointers may be null and are then skipped. For a rational patch the derivatives are those
// of the homogeneous quadruple, so the caller still has to apply the quotient rule to get
// derivatives of the point. uu and vv are used as given, without clamping.
int nfEvalPolyPatch(const NF_POLYPATCH* pzPatch, int iRational, int32_t np1, int32_t nq1, double uu, double vv,
                    double su, double suu, double sv, double suv, double svv, double adQ[4], double adQu[4],
                    double adQv[4], double adQuu[4], double adQvv[4], double adQuv[4])
{
    if (pzPatch == nullptr || pzPatch->coef == nullptr || np1 < 1 || nq1 < 1 || np1 > ZB_MAXORD ||
        nq1 > ZB_MAXORD)
        return Fail("nfEvalPolyPatch", 1, "null pointer");
    // Rows are polynomials in vv (value and two derivatives); the three row
    // results are polynomials in uu.
    Horner3 hQ, hV, hVV;
    for (int32_t i = 0; i < np1; ++i) {
        Horner3 r;
        const double* row = pzPatch->coef + static_cast<size_t>(i) * nq1 * 4;
        for (int32_t j = 0; j < nq1; ++j)
            r.Step(vv, row + j * 4);
        // p2 holds half of the second derivative, so it is doubled before it serves as a
        // coefficient in u.
        double rvv[4];
        for (int k = 0; k < 4; ++k)
            rvv[k] = 2.0 * r.p2[k];
        hQ.Step(uu, r.p0);
        hV.Step(uu, r.p1);
        hVV.Step(uu, rvv);
    }
    double q[6][4];
    for (int k = 0; k < 4; ++k) {
        q[0][k] = hQ.p0[k];
        q[1][k] = hQ.p1[k] * su;
        q[2][k] = hV.p0[k] * sv;
        q[3][k] = 2.0 * hQ.p2[k] * suu;
        q[4][k] = hVV.p0[k] * svv;
        // The mixed derivative is the u slope of the chain that was fed with the v slopes of the
        // rows.
        q[5][k] = hV.p1[k] * suv;
    }
    // The weight of a non-rational patch is the constant 1, so whatever the fourth coefficients
    // gave is replaced and its derivatives vanish.
    if (!iRational) {
        q[0][3] = 1.0;
        for (int m = 1; m < 6; ++m)
            q[m][3] = 0.0;
    }
    // This order has to match the rows of q. Qvv comes before Quv here, although among the scale
    // arguments suv comes before svv.
    double* aOut[6] = {adQ, adQu, adQv, adQuu, adQvv, adQuv};
    for (int m = 0; m < 6; ++m)
        if (aOut[m] != nullptr)
            std::copy(q[m], q[m] + 4, aOut[m]);
    return 0;
}

// Parameters must already be local; nothing here checks or clamps them. Choosing the direction
// saves work: for 2 u values, 10 v values and degree 3 by 3, reducing u first takes 2 * (4 + 10) =
// 28 Horner runs, reducing v first 10 * (4 + 2) = 60.
int st_EvaluatePatchOnGrid(const NF_POLYPATCH* pzPatch, int iRational, int32_t np1, int32_t nq1, int32_t nu,
                           const double* adUU, int32_t nv, const double* adVV, double* adOut)
{
    if (pzPatch == nullptr || pzPatch->coef == nullptr || adUU == nullptr || adVV == nullptr || adOut == nullptr ||
        np1 < 1 || nq1 < 1 || np1 > ZB_MAXORD || nq1 > ZB_MAXORD)
        return Fail("st_EvaluatePatchOnGrid", 1, "null pointer");
    const double* c = pzPatch->coef;
    auto C = [&](int32_t i, int32_t j) { return c + (static_cast<size_t>(i) * nq1 + j) * 4; };
    // Both branches write through this index, so the layout with v running fastest does not depend
    // on which direction is reduced first.
    auto Out = [&](int32_t a, int32_t b) { return adOut + (static_cast<size_t>(a) * nv + b) * 4; };
    // Holds the coefficients of the curve that remains once one parameter is fixed: nq1 of them
    // after fixing u, np1 after fixing v. The order check above keeps both within the array.
    double red[ZB_MAXORD][4];
    // Reduce along the direction with fewer values first: one reduction then
    // serves every value of the other direction.
    if (nu < nv) {
        // With u fixed, column j of the coefficients collapses to red[j], a polynomial in v that
        // is then evaluated at all nv values.
        for (int32_t a = 0; a < nu; ++a) {
            for (int32_t j = 0; j < nq1; ++j) {
                double s[4] = {0, 0, 0, 0};
                for (int32_t i = 0; i < np1; ++i)
                    for (int k = 0; k < 4; ++k)
                        s[k] = s[k] * adUU[a] + C(i, j)[k];
                std::copy(s, s + 4, red[j]);
            }
            for (int32_t b = 0; b < nv; ++b) {
                double s[4] = {0, 0, 0, 0};
                for (int32_t j = 0; j < nq1; ++j)
                    for (int k = 0; k < 4; ++k)
                        s[k] = s[k] * adVV[b] + red[j][k];
                std::copy(s, s + 4, Out(a, b));
            }
        }
    } else {
        // Equal counts come here too. With v fixed, row i collapses to red[i], a polynomial in u.
        for (int32_t b = 0; b < nv; ++b) {
            for (int32_t i = 0; i < np1; ++i) {
                double s[4] = {0, 0, 0, 0};
                for (int32_t j = 0; j < nq1; ++j)
                    for (int k = 0; k < 4; ++k)
                        s[k] = s[k] * adVV[b] + C(i, j)[k];
                std::copy(s, s + 4, red[i]);
            }
            for (int32_t a = 0; a < nu; ++a) {
                double s[4] = {0, 0, 0, 0};
                for (int32_t i = 0; i < np1; ++i)
                    for (int k = 0; k < 4; ++k)
                        s[k] = s[k] * adUU[a] + red[i][k];
                std::copy(s, s + 4, Out(a, b));
            }
        }
    }
    if (!iRational)
        for (size_t n = 0; n < static_cast<size_t>(nu) * nv; ++n)
            adOut[n * 4 + 3] = 1.0;
    return 0;
}

// Takes the u range of a column from its patch in row 0 and the v range of a row from its patch in
// column 0, so it relies on all patches of a column or row sharing that range. On failure *piIndex
// stays as it was.
int nfGetPatchIndexFromParam(const double adPair[2], int iDir, const NF_POLYSURFACE* pzPol, double dParam,
                             int32_t* piIndex)
{
    static const char* const kName = "nfGetPatchIndexFromParam";
    if (piIndex == nullptr || adPair == nullptr || pzPol == nullptr || pzPol->pch == nullptr)
        return Fail(kName, 1, "null pointer");
    if (iDir != 0 && iDir != 1)
        return Fail(kName, 2, "specify surface direction");
    const double e = adPair[1];
    const int32_t n = iDir == 0 ? pzPol->useg : pzPol->vseg;
    for (int32_t i = 0; i < n; ++i) {
        const NF_POLYPATCH& p = iDir == 0 ? Patch(pzPol, i, 0) : Patch(pzPol, 0, i);
        const double a = iDir == 0 ? p.ubgn : p.vbgn, b = iDir == 0 ? p.uend : p.vend;
        // The comparisons are strict, so a border value matches through the slack e. With patches
        // [0, 1] and [1, 3], the value 1 satisfies 1 < 1 + e in patch 0 and the scan stops before
        // patch 1.
        if (a - e < dParam && dParam < b + e) {
            *piIndex = i;
            return 0;
        }
    }
    return Fail(kName, 3, "input param out of all patches");
}

// Stops at the first point that fails, so adOut may then be partly filled.
int st_GenerateSamplePointInPatchWithoutPolynomial(const double adPair[2], const NF_SURFACE* pzSrf, int32_t nu,
                                                   const double* adU, int32_t nv, const double* adV,
                                                   double* adOut)
{
    static const char* const kName = "st_GenerateSamplePointInPatchWithoutPolynomial";
    if (pzSrf == nullptr || adOut == nullptr || adPair == nullptr || adU == nullptr || adV == nullptr)
        return Fail(kName, 1, "null pointer");
    if (nu < 1 || nv < 1)
        return Fail(kName, 2, "invalid dividing number");
    // A single value spans nothing; only a run of several must not collapse.
    const double e = adPair[1];
    // The span is last minus first, so values in falling order give a negative span and are
    // refused as well when the slack is not negative.
    if ((nu > 1 && adU[nu - 1] - adU[0] < e) || (nv > 1 && adV[nv - 1] - adV[0] < e))
        return Fail(kName, 3, "too small patch");
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    for (int32_t a = 0; a < nu; ++a) {
        for (int32_t b = 0; b < nv; ++b) {
            double* p = adOut + (static_cast<size_t>(a) * nv + b) * 4;
            if (nfGtPtVc(&zTol, 0, adU[a], adV[b], pzSrf, p, nullptr, nullptr) != 0)
                return Fail(kName, 21, "nfGtPtVc");
            // The evaluator yields a plain point; weight 1 completes the homogeneous quadruple.
            p[3] = 1.0;
        }
    }
    return 0;
}

// All values must belong to patch (iu, iv). The fallback ignores both indices and evaluates the
// surface directly, so it does not check them either. On the polynomial path adOut is not touched
// until all checks have passed.
int nfGenerateSamplePointInPatch2(const double adPair[2], const NF_SURFACE* pzSrf, int iFallback, int32_t iu,
                                  int32_t nu, const double* adU, int32_t iv, int32_t nv, const double* adV,
                                  double* adOut)
{
    static const char* const kName = "nfGenerateSamplePointInPatch2";
    if (pzSrf == nullptr || adU == nullptr || adV == nullptr || adOut == nullptr || adPair == nullptr)
        return Fail(kName, 1, "null pointer");
    const NF_POLYSURFACE* pol = pzSrf->plsurf;
    if (pol == nullptr || pol->pch == nullptr) {
        if (!iFallback)
            return Fail(kName, -1, "no polynominal surface");
        if (st_GenerateSamplePointInPatchWithoutPolynomial(adPair, pzSrf, nu, adU, nv, adV, adOut) != 0)
            return Fail(kName, 10, "st_GenerateSamplePointInPatchWithoutPolynomial");
        return 0;
    }
    if (iu < 0 || iu >= pol->useg)
        return Fail(kName, 3, "index u is out of range");
    if (iv < 0 || iv >= pol->vseg)
        return Fail(kName, 4, "index v is out of range");
    if (nu < 1 || nv < 1)
        return Fail(kName, 1, "null pointer");
    const double e = adPair[1];
    const NF_POLYPATCH& p = Patch(pol, iu, iv);
    const double du = p.uend - p.ubgn, dv = p.vend - p.vbgn;
    // The width becomes a divisor below, so an interval narrower than the slack is refused first.
    if (du < e)
        return Fail(kName, 11, "small patch in U");
    // Closed: values on the patch's own ends belong to it, also when the
    // slack is 0.
    if (!(adU[0] >= p.ubgn - e && adU[nu - 1] <= p.uend + e) || adU[0] > adU[nu - 1])
        return Fail(kName, 12, "not in 1patch");
    std::vector<double> vdU, vdV;
    if (!zb::Resize(vdU, static_cast<size_t>(nu)))
        return Fail(kName, 13, "calloc");
    if (BadDegree(pol->udeg))
        return Fail(kName, 13, "invalid degree in U");
    if (dv < e)
        return Fail(kName, 14, "small patch in V");
    // Testing the two end values covers the run only if the values between them are in increasing
    // order.
    if (!(adV[0] >= p.vbgn - e && adV[nv - 1] <= p.vend + e) || adV[0] > adV[nv - 1])
        return Fail(kName, 15, "not in 1patch");
    if (!zb::Resize(vdV, static_cast<size_t>(nv)))
        return Fail(kName, 16, "calloc");
    if (BadDegree(pol->vdeg))
        return Fail(kName, 16, "invalid degree in V");
    // In a patch from 1 to 3, u = 2.5 becomes (2.5 - 1) / 2 = 0.75.
    for (int32_t a = 0; a < nu; ++a)
        vdU[a] = Clamp01((adU[a] - p.ubgn) / du);
    for (int32_t b = 0; b < nv; ++b)
        vdV[b] = Clamp01((adV[b] - p.vbgn) / dv);
    // The evaluator's code is returned as it is, without a further error under this function's
    // name.
    return st_EvaluatePatchOnGrid(&p, Rational(pol), pol->udeg + 1, pol->vdeg + 1, nu, vdU.data(), nv, vdV.data(),
                                  adOut);
}

// The divisions count intervals, so adOut needs (udiv + 1) * (vdiv + 1) * 4 doubles. With udiv = 0
// the single value is u0 and u1 is ignored; v works the same way.
int nfGenerateSamplePointInPatch(const double adPair[2], const NF_SURFACE* pzSrf, int iFallback, int32_t iu,
                                 double u0, double u1, int32_t udiv, int32_t iv, double v0, double v1,
                                 int32_t vdiv, double* adOut)
{
    static const char* const kName = "nfGenerateSamplePointInPatch";
    std::vector<double> vdU, vdV;
    // The sign is tested before the cast, which would turn a negative count into a huge size.
    if (udiv < 0 || !zb::Resize(vdU, static_cast<size_t>(udiv) + 1))
        return Fail(kName, 1, "calloc");
    if (vdiv < 0 || !zb::Resize(vdV, static_cast<size_t>(vdiv) + 1))
        return Fail(kName, 2, "calloc");
    for (int32_t a = 0; a <= udiv; ++a)
        vdU[a] = udiv == 0 ? u0 : u0 + (u1 - u0) * a / udiv;
    for (int32_t b = 0; b <= vdiv; ++b)
        vdV[b] = vdiv == 0 ? v0 : v0 + (v1 - v0) * b / vdiv;
    // Rounding in the interpolation may land slightly off u1, and beyond the patch end that could
    // fail the range check when the slack is 0. Storing the end itself avoids this.
    if (udiv > 0)
        vdU[udiv] = u1;
    if (vdiv > 0)
        vdV[vdiv] = v1;
    if (nfGenerateSamplePointInPatch2(adPair, pzSrf, iFallback, iu, udiv + 1, vdU.data(), iv, vdiv + 1, vdV.data(),
                                      adOut) != 0)
        return Fail(kName, 11, "st_GenerateSamplePointInPatch");
    return 0;
}

// Every value is located before the first block is evaluated, so one outside the patches leaves
// adOut untouched. A failure in a later block leaves the earlier blocks written. The fallback path
// does not use adWork.
int nfGenerateSamplePointInSurf(const double adPair[2], int iFallback, const NF_SURFACE* pzSrf, int32_t nu,
                                const double* adU, int32_t nv, const double* adV, double* adWork, int64_t nWork,
                                double* adOut)
{
    static const char* const kName = "nfGenerateSamplePointInSurf";
    if (pzSrf == nullptr || adPair == nullptr || adU == nullptr || adV == nullptr || adOut == nullptr || nu < 1 ||
        nv < 1)
        return Fail(kName, 12, "null pointer");
    const NF_POLYSURFACE* pol = pzSrf->plsurf;
    if (pol == nullptr || pol->pch == nullptr) {
        if (!iFallback)
            return Fail(kName, -1, "no polynominal surface");
        if (st_GenerateSamplePointInPatchWithoutPolynomial(adPair, pzSrf, nu, adU, nv, adV, adOut) != 0)
            return Fail(kName, 10, "st_GenerateSamplePointInPatchWithoutPolynomial");
        return 0;
    }
    std::vector<int32_t> viU, viV;
    if (!zb::Resize(viU, static_cast<size_t>(nu)))
        return Fail(kName, 1, "calloc");
    for (int32_t a = 0; a < nu; ++a)
        if (nfGetPatchIndexFromParam(adPair, 0, pol, adU[a], &viU[a]) != 0)
            return Fail(kName, 2, "nfGetPatchIndexFromParam");
    if (!zb::Resize(viV, static_cast<size_t>(nv)))
        return Fail(kName, 3, "calloc");
    for (int32_t b = 0; b < nv; ++b)
        if (nfGetPatchIndexFromParam(adPair, 1, pol, adV[b], &viV[b]) != 0)
            return Fail(kName, 4, "nfGetPatchIndexFromParam");
    // Patch indices 0 0 0 1 1 1 give the runs [0, 3) and [3, 6). Only neighbours are joined, so
    // unordered values would split into more and smaller blocks.
    for (int32_t a0 = 0; a0 < nu;) {
        int32_t a1 = a0 + 1;
        while (a1 < nu && viU[a1] == viU[a0])
            ++a1;
        for (int32_t b0 = 0; b0 < nv;) {
            int32_t b1 = b0 + 1;
            while (b1 < nv && viV[b1] == viV[b0])
                ++b1;
            // A block of 3 u and 2 v values needs 3 * 2 * 4 = 24 doubles of the work buffer.
            const int32_t mu = a1 - a0, mv = b1 - b0;
            // The block goes through the caller's buffer: refuse one that is
            // too small rather than write past it.
            if (adWork == nullptr || nWork < static_cast<int64_t>(mu) * mv * 4)
                return Fail(kName, 13, "work buffer too small");
            // The fallback flag has no effect in this call, since the polynomial form is known to
            // exist here.
            if (nfGenerateSamplePointInPatch2(adPair, pzSrf, 1, viU[a0], mu, adU + a0, viV[b0], mv, adV + b0,
                                              adWork) != 0)
                return Fail(kName, 11, "nfGenerateSamplePointInPatch2");
            // Rows are mv quadruples long in the block but nv in the output, so they are copied
            // one at a time. With nv = 5, a0 = 3 and b0 = 2, the first row starts at quadruple 3 *
            // 5 + 2 = 17.
            for (int32_t a = 0; a < mu; ++a)
                std::copy(adWork + static_cast<size_t>(a) * mv * 4, adWork + static_cast<size_t>(a + 1) * mv * 4,
                          adOut + (static_cast<size_t>(a0 + a) * nv + b0) * 4);
            b0 = b1;
        }
        a0 = a1;
    }
    return 0;
}

} // extern "C"
