/*
 * Evaluates the working surface and changes its parameter space without changing its shape on the
 * old domain. Evaluation finds the active span through fs_CalcBasisDerivs and blends the control
 * points belonging to it. Knot insertion and domain extension treat the net as rows and then
 * columns of curves, work on copies, and only at the end free the record, allocate it anew and
 * fill it through fs_SetSurfData. Callers must therefore not keep pointers into the record's
 * arrays across those calls. Box sampling only evaluates, and relies on the end spans being
 * extrapolated outside the domain.
 */
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"
#include "vuq_mosaic/Dravok/curve/fs_CurveExtend.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Weights are left out on purpose: a polynomial record has none, so the callers that need them
// test them separately.
bool st_HasArrays(const FitSurfaceData& s)
{
    return s.breakpointsU != nullptr && s.breakpointsV != nullptr && s.knotsU != nullptr && s.knotsV != nullptr &&
           s.multiplicityU != nullptr && s.multiplicityV != nullptr && s.ctrl != nullptr;
}

bool st_Consistent(const FitSurfaceData& s)
{
    // The knot count rule, points + degree + 1, is what fs_InsertKnotInPolygon demands again for
    // each row and column, and the degree limit keeps the order within its fixed buffers.
    return st_HasArrays(s) && s.degreeU >= 1 && s.degreeV >= 1 && s.degreeU < FS_MAX_ORDER &&
           s.degreeV < FS_MAX_ORDER && s.ctrlCountU > s.degreeU && s.ctrlCountV > s.degreeV &&
           s.knotCountU == s.ctrlCountU + s.degreeU + 1 && s.knotCountV == s.ctrlCountV + s.degreeV + 1 &&
           s.spanCountU >= 1 && s.spanCountV >= 1;
}

bool st_Rational(const FitSurfaceData& s)
{
    // A record counts as rational only when both weight counts are non-zero. The product is taken
    // in 64 bits so that large counts cannot overflow it.
    return int64_t(s.weightCountU) * s.weightCountV > 0;
}

} // namespace

int fs_CalcBasisDerivs(int32_t iDegree, int32_t nSpan, int32_t nUniform, const double* adKnot,
                       const double* adBreak, const int32_t* piMult, double t, int32_t nDeriv, double* adOut,
                       int32_t* piSpan)
{
    const int32_t p = iDegree;
    // A multiplicity array is required only when nUniform is not positive.
    if (p < 1 || p >= FS_MAX_ORDER || nSpan < 1 || adKnot == nullptr || adBreak == nullptr ||
        (nUniform <= 0 && piMult == nullptr) || adOut == nullptr || piSpan == nullptr)
        return 1;
    if (nDeriv < 0)
        return 2;
    int32_t aiSpan[2] = {0, 0};
    fs_FindBreakpointSpan(p, nSpan, nUniform, adBreak, piMult, t, aiSpan);
    // The span search reports one more than the index of the span's left knot; the knot
    // differences below need the index itself.
    const int32_t iLeft = aiSpan[0] - 1;
    *piSpan = aiSpan[0];

    // Triangular table of basis values and knot differences; the span has
    // positive length, so no difference below vanishes.
    double ndu[FS_MAX_ORDER][FS_MAX_ORDER];
    // Both arrays are used from index 1 to p, which FS_MAX_ORDER entries hold because p is below
    // that limit.
    double left[FS_MAX_ORDER], right[FS_MAX_ORDER];
    ndu[0][0] = 1.0;
    for (int32_t j = 1; j <= p; ++j) {
        left[j] = t - adKnot[iLeft + 1 - j];
        right[j] = adKnot[iLeft + j] - t;
        double saved = 0.0;
        for (int32_t r = 0; r < j; ++r) {
            // The lower triangle keeps the knot differences and the upper one, with the diagonal,
            // the basis values: ndu[r][j] is the r-th active function of degree j. The derivative
            // loop reads both, so neither may be overwritten.
            ndu[j][r] = right[r + 1] + left[j - r];
            const double temp = ndu[r][j - 1] / ndu[j][r];
            ndu[r][j] = saved + right[r + 1] * temp;
            // Each lower-degree value feeds two neighbours of the next degree; this is the share
            // carried over to the next r.
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    const int32_t nRow = p + 1;
    for (int32_t r = 0; r <= p; ++r)
        adOut[r] = ndu[r][p];
    // Derivatives above the degree are zero. Clearing these rows first lets the loops below stop
    // at nTop.
    for (int32_t k = 1; k <= nDeriv; ++k)
        for (int32_t r = 0; r <= p; ++r)
            adOut[k * nRow + r] = 0.0;
    const int32_t nTop = std::min(nDeriv, p);
    double a[2][FS_MAX_ORDER];
    // For each function, the k-th derivative is a combination of degree p - k values. The two rows
    // of a hold the coefficients for orders k - 1 and k and swap roles after each order, so s1 and
    // s2 must be reset for every r.
    for (int32_t r = 0; r <= p; ++r) {
        int32_t s1 = 0, s2 = 1;
        a[0][0] = 1.0;
        for (int32_t k = 1; k <= nTop; ++k) {
            double d = 0.0;
            const int32_t rk = r - k, pk = p - k;
            if (r >= k) {
                a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
                d = a[s2][0] * ndu[rk][pk];
            }
            // j1 and j2 keep rk + j between 0 and pk, the part of the table that holds degree pk
            // values. For r = 0 and k = 1 the range is empty and only the r <= pk branch below
            // contributes.
            const int32_t j1 = rk >= -1 ? 1 : -rk;
            const int32_t j2 = r - 1 <= pk ? k - 1 : p - r;
            for (int32_t j = j1; j <= j2; ++j) {
                a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
                d += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][k] = -a[s1][k - 1] / ndu[pk + 1][r];
                d += a[s2][k] * ndu[r][pk];
            }
            adOut[k * nRow + r] = d;
            std::swap(s1, s2);
        }
    }
    // The sums above lack the factor p (p - 1) ... (p - k + 1). For a cubic the rows are
    // multiplied by 3, 6 and 6. On knots 0 0 0 0 1 2 2 2 2 at t = 0 the first function has d = -1,
    // so its derivative becomes -3, the slope of (1 - t)^3.
    double factor = p;
    for (int32_t k = 1; k <= nTop; ++k) {
        for (int32_t r = 0; r <= p; ++r)
            adOut[k * nRow + r] *= factor;
        factor *= (p - k);
    }
    return 0;
}

// Works in place on one polygon of 3-component points. Every refusal returns before the arrays or
// the counts are touched, so a caller may carry on with the old polygon after a non-zero code.
int fs_InsertKnotInPolygon(double x, int32_t iOrder, int32_t* pnCtrl, double* adCtrl, int32_t* pnKnot,
                           double* adKnot)
{
    const int32_t k = iOrder;
    if (k < 2 || k > FS_MAX_ORDER || pnCtrl == nullptr || pnKnot == nullptr || adCtrl == nullptr ||
        adKnot == nullptr || *pnCtrl < k || *pnKnot != *pnCtrl + k)
        return 3;
    const int32_t nCtrl = *pnCtrl, nKnot = *pnKnot, p = k - 1;
    if (x < adKnot[0] || x > adKnot[nKnot - 1])
        return 1;
    // j stays 0 when no half-open span holds x, which happens at the last knot; since the order is
    // at least 2, the next test then refuses it.
    int32_t j = 0;
    for (int32_t i = 0; i + 1 < nKnot; ++i)
        if (adKnot[i] <= x && x < adKnot[i + 1]) {
            j = i;
            break;
        }
    // Beyond the last valid span the new points would read past the polygon.
    if (j < k - 1 || j > nCtrl - 1)
        return 2;
    // A knot already of full multiplicity (the clamped ends) cannot take one
    // more: the extra basis function would vanish everywhere and the record
    // would no longer be a clamped surface.
    int32_t nSame = 0;
    // Copies are counted by exact comparison, so a value that differs from a knot only by rounding
    // counts as a new knot.
    for (int32_t i = 0; i < nKnot; ++i)
        if (adKnot[i] == x)
            ++nSame;
    if (nSame >= k)
        return 2;
    // The old points j - p to j are saved first, because the blending below overwrites them while
    // their neighbours still need them.
    double buffer[FS_MAX_ORDER][3];
    double alpha[FS_MAX_ORDER];
    for (int32_t i = j - p; i <= j; ++i)
        for (int c = 0; c < 3; ++c)
            buffer[i - (j - p)][c] = adCtrl[3 * i + c];
    // The denominators are positive: each difference from knot i to knot i + p covers the span
    // from j to j + 1, which is not empty. This must run before the knots are shifted.
    for (int32_t i = j - p + 1; i <= j; ++i)
        alpha[i - (j - p)] = (x - adKnot[i]) / (adKnot[i + p] - adKnot[i]);
    // Old points j and later move up by one, so old point j becomes point j + 1 unchanged; the
    // loop below then rewrites only j - p + 1 to j.
    std::memmove(adCtrl + 3 * (j + 1), adCtrl + 3 * j, sizeof(double) * 3 * size_t(nCtrl - j));
    for (int32_t i = j - p + 1; i <= j; ++i) {
        const int32_t b = i - (j - p);
        for (int c = 0; c < 3; ++c)
            adCtrl[3 * i + c] = (1.0 - alpha[b]) * buffer[b - 1][c] + alpha[b] * buffer[b][c];
    }
    std::memmove(adKnot + j + 2, adKnot + j + 1, sizeof(double) * size_t(nKnot - j - 1));
    adKnot[j + 1] = x;
    *pnCtrl = nCtrl + 1;
    *pnKnot = nKnot + 1;
    return 0;
}

namespace {

// Extends one control polygon at both ends as needed; its knots come from
// and go back to adKnot.
int st_ExtendPolygon(double dLow, double dHigh, int32_t iOrder, int32_t nKnot, double* adKnot, int32_t nCtrl,
                     double* adCtrl)
{
    if (dLow > 0.0)
        if (fs_ExtendCurveStart(dLow, iOrder, nKnot, adKnot, nCtrl, adCtrl) != 0)
            return 1;
    if (dHigh > 0.0) {
        // Only a start extension exists as a routine, so the high end is handled by reversing the
        // curve, extending its start and reversing it back. The second reversal comes before the
        // result is tested, so a failed polygon also gets its own direction back.
        fs_ReverseCurve(nCtrl, adCtrl, 0, nullptr, nKnot, adKnot);
        const int iRc = fs_ExtendCurveStart(dHigh, iOrder, nKnot, adKnot, nCtrl, adCtrl);
        fs_ReverseCurve(nCtrl, adCtrl, 0, nullptr, nKnot, adKnot);
        if (iRc != 0)
            return 1;
    }
    return 0;
}

} // namespace

int fs_ExtendSurfDataDomain(const double adRangeU[2], const double adRangeV[2], FitSurfaceData* pzData)
{
    if (pzData == nullptr || !st_Consistent(*pzData) || st_Rational(*pzData))
        return 1;
    const double du = adRangeU[1] - adRangeU[0], dv = adRangeV[1] - adRangeV[0];
    // The negated comparisons also catch NaN, which a plain du <= SRFIT_ZERO would let through.
    if (!(du > SRFIT_ZERO) || !(dv > SRFIT_ZERO) || !std::isfinite(du) || !std::isfinite(dv))
        return 2;
    FitSurfaceData& s = *pzData;
    const int32_t nU = s.ctrlCountU, nV = s.ctrlCountV, nKU = s.knotCountU, nKV = s.knotCountV;
    const int32_t pU = s.degreeU, pV = s.degreeV, nSpanU = s.spanCountU, nSpanV = s.spanCountV;
    const int64_t n = int64_t(nU) * nV;
    // All work is done on copies, so codes 1 to 3 leave the record as it was.
    SrfitWork<double> ctrl(3 * n), ku(nKU), kv(nKV), work(nKU > nKV ? nKU : nKV), line(3 * int64_t(nU > nV ? nU : nV));
    std::memcpy(ctrl.Get(), s.ctrl, sizeof(double) * 3 * size_t(n));
    std::memcpy(ku.Get(), s.knotsU, sizeof(double) * size_t(nKU));
    std::memcpy(kv.Get(), s.knotsV, sizeof(double) * size_t(nKV));
    // A positive amount means that the wanted range reaches beyond the present one on that side.
    // Negative amounts become 0 further down, so a range inside the old domain never shrinks the
    // surface.
    const double dLowU = s.breakpointsU[0] - adRangeU[0], dHighU = adRangeU[1] - s.breakpointsU[nSpanU];
    const double dLowV = s.breakpointsV[0] - adRangeV[0], dHighV = adRangeV[1] - s.breakpointsV[nSpanV];
    const double kEps = 1e-15;
    // Rows: every row starts from the old u knots, and their common result
    // becomes the new u knot vector.
    if (dLowU > kEps || dHighU > kEps) {
        for (int32_t j = 0; j < nV; ++j) {
            std::memcpy(work.Get(), s.knotsU, sizeof(double) * size_t(nKU));
            std::memcpy(line.Get(), ctrl.Get() + 3 * int64_t(j) * nU, sizeof(double) * 3 * size_t(nU));
            if (st_ExtendPolygon(dLowU > kEps ? dLowU : 0.0, dHighU > kEps ? dHighU : 0.0, pU + 1, nKU, work.Get(),
                                 nU, line.Get()) != 0)
                return 3;
            std::memcpy(ctrl.Get() + 3 * int64_t(j) * nU, line.Get(), sizeof(double) * 3 * size_t(nU));
        }
        std::memcpy(ku.Get(), work.Get(), sizeof(double) * size_t(nKU));
    }
    // The columns are read from ctrl after the rows have been widened, so the corner regions get
    // both extensions. Extension changes no counts, which is why nV points fit back into the same
    // places.
    if (dLowV > kEps || dHighV > kEps) {
        for (int32_t i = 0; i < nU; ++i) {
            std::memcpy(work.Get(), s.knotsV, sizeof(double) * size_t(nKV));
            for (int32_t j = 0; j < nV; ++j)
                for (int c = 0; c < 3; ++c)
                    line[3 * j + c] = ctrl[3 * (i + int64_t(j) * nU) + c];
            if (st_ExtendPolygon(dLowV > kEps ? dLowV : 0.0, dHighV > kEps ? dHighV : 0.0, pV + 1, nKV, work.Get(),
                                 nV, line.Get()) != 0)
                return 3;
            for (int32_t j = 0; j < nV; ++j)
                for (int c = 0; c < 3; ++c)
                    ctrl[3 * (i + int64_t(j) * nU) + c] = line[3 * j + c];
        }
        std::memcpy(kv.Get(), work.Get(), sizeof(double) * size_t(nKV));
    }
    // The old arrays go here; codes from 10 upwards come from the calls after this point, when the
    // former surface is no longer in the record. The degrees and counts were copied beforehand for
    // that reason.
    srfitFreeSurfData(pzData);
    if (const int iRc = srfitAllocSurfData(nU, nV, 0, 0, nSpanU, nSpanV, nKU, nKV, pzData))
        return 10 + iRc;
    if (const int iRc = fs_SetSurfData(pU, pV, nKU, ku.Get(), nKV, kv.Get(), nU, nV, ctrl.Get(), 0, 0, nullptr, pzData))
        return 20 + iRc;
    return 0;
}

int fs_SampleSurfDataOverBox(FitSurfaceData zData, const double adRangeX[2], const double adRangeY[2], int32_t nU,
                             int32_t nV, int32_t* pnOut, double* adOut)
{
    if (nU < 2 || nV < 2 || pnOut == nullptr || adOut == nullptr)
        return 1;
    *pnOut = 0;
    // Tested here because the breakpoints are read before the first evaluation; 11 is 10 plus the
    // evaluator's code for missing arrays.
    if (!st_HasArrays(zData))
        return 11;
    double uLow = zData.breakpointsU[0], uHigh = zData.breakpointsU[zData.spanCountU];
    double vLow = zData.breakpointsV[0], vHigh = zData.breakpointsV[zData.spanCountV];
    const double uMid = 0.5 * (uLow + uHigh), vMid = 0.5 * (vLow + vHigh);
    // Steps and midpoints come from the original domain and stay fixed while the sides move, so
    // the order of the sides does not matter. With 25 steps of 2 % a side moves by at most half
    // the original width.
    const double stepU = 0.02 * (uHigh - uLow), stepV = 0.02 * (vHigh - vLow);
    double p[3];
    // Each side walks outward until its point leaves the box, 25 steps at most.
    struct Side {
        double* pdParam;
        bool bU;
        double dStep;
        int iAxis;
        bool bBelow;
        double dLimit;
    };
    const Side sides[4] = {{&uLow, true, -stepU, 0, true, adRangeX[0]},
                           {&uHigh, true, stepU, 0, false, adRangeX[1]},
                           {&vLow, false, -stepV, 1, true, adRangeY[0]},
                           {&vHigh, false, stepV, 1, false, adRangeY[1]}};
    for (const Side& side : sides)
        for (int k = 0; k < 25; ++k) {
            const double uv[2] = {side.bU ? *side.pdParam : uMid, side.bU ? vMid : *side.pdParam};
            if (const int iRc = srfitEvalSurfData(&zData, uv, p))
                return 10 + iRc;
            const double c = p[side.iAxis];
            // The comparison is strict, so a point exactly on the box edge still takes a further
            // step. Only the one point on the middle parameter line is tested for each side.
            if (side.bBelow ? c < side.dLimit : c > side.dLimit)
                break;
            *side.pdParam += side.dStep;
        }
    for (int32_t j = 0; j < nV; ++j)
        for (int32_t i = 0; i < nU; ++i) {
            // At least two samples a way are required because of the divisions by nU - 1 and nV -
            // 1.
            const double uv[2] = {uLow + i * (uHigh - uLow) / (nU - 1), vLow + j * (vHigh - vLow) / (nV - 1)};
            if (const int iRc = srfitEvalSurfData(&zData, uv, adOut + 3 * (i + int64_t(j) * nU)))
                return 10 + iRc;
        }
    *pnOut = nU * nV;
    return 0;
}

// Refines every row with the u knots, then every column with the v knots, and rebuilds the record
// from the result. The new knots may come in any order, since each one is located afresh; a value
// already present raises its multiplicity. A refused knot returns before the record is freed, so
// the surface stays unchanged.
int srfitInsertKnots(int32_t nNewU, const double* adNewU, int32_t nNewV, const double* adNewV,
                     FitSurfaceData* pzData)
{
    const int32_t a = nNewU > 0 && adNewU != nullptr ? nNewU : 0;
    const int32_t b = nNewV > 0 && adNewV != nullptr ? nNewV : 0;
    if (pzData == nullptr || !st_Consistent(*pzData))
        return 1;
    if (a == 0 && b == 0)
        return 0;
    FitSurfaceData& s = *pzData;
    const bool bRational = st_Rational(s) && s.weights != nullptr;
    const int32_t nU = s.ctrlCountU, nV = s.ctrlCountV, nU2 = nU + a, nV2 = nV + b;
    const int32_t nKU2 = s.knotCountU + a, nKV2 = s.knotCountV + b;
    // Homogeneous points and weights are refined alike, so a rational
    // surface keeps its shape too.
    SrfitWork<double> net(3 * int64_t(nU2) * nV2), wnet(3 * int64_t(nU2) * nV2);
    for (int32_t j = 0; j < nV; ++j)
        for (int32_t i = 0; i < nU; ++i) {
            // The net is laid out with the final row length nU2 from the start, so each row can
            // grow in place without moving the rows after it.
            const int64_t k = i + int64_t(j) * nU, k2 = i + int64_t(j) * nU2;
            const double w = bRational ? s.weights[k] : 1.0;
            for (int c = 0; c < 3; ++c)
                net[3 * k2 + c] = w * s.ctrl[3 * k + c];
            // The weight travels as the first component of a 3-component point, so the same
            // insertion routine refines it.
            wnet[3 * k2] = w, wnet[3 * k2 + 1] = 0.0, wnet[3 * k2 + 2] = 0.0;
        }
    SrfitWork<double> ku(nKU2 + 1), kv(nKV2 + 1), line(3 * int64_t(std::max(nU2, nV2) + 1)),
        wline(3 * int64_t(std::max(nU2, nV2) + 1));
    auto refine = [&](int32_t nCount, int32_t nStride, int64_t iFirst, int32_t nIns, const double* adIns,
                      const double* adKnots, int32_t nKnot, int32_t iOrder, double* adKnotOut, int iBad) -> int {
        // Points and weights need a knot copy each, because every insertion changes the knot
        // vector it is given.
        SrfitWork<double> kn(nKnot + nIns + 1), kw(nKnot + nIns + 1);
        std::memcpy(kn.Get(), adKnots, sizeof(double) * size_t(nKnot));
        std::memcpy(kw.Get(), adKnots, sizeof(double) * size_t(nKnot));
        for (int32_t m = 0; m < nCount; ++m)
            for (int c = 0; c < 3; ++c) {
                line[3 * m + c] = net[3 * (iFirst + int64_t(m) * nStride) + c];
                wline[3 * m + c] = wnet[3 * (iFirst + int64_t(m) * nStride) + c];
            }
        int32_t nC = nCount, nK = nKnot, nCw = nCount, nKw = nKnot;
        for (int32_t r = 0; r < nIns; ++r) {
            if (const int iRc = fs_InsertKnotInPolygon(adIns[r], iOrder, &nC, line.Get(), &nK, kn.Get()))
                return 10 + iRc;
            // This result needs no test: acceptance depends only on the knot, the order, the
            // counts and the knot vector, and these equal those of the call just accepted.
            fs_InsertKnotInPolygon(adIns[r], iOrder, &nCw, wline.Get(), &nKw, kw.Get());
        }
        if (nC != nCount + nIns)
            return iBad;
        for (int32_t m = 0; m < nC; ++m)
            for (int c = 0; c < 3; ++c) {
                net[3 * (iFirst + int64_t(m) * nStride) + c] = line[3 * m + c];
                wnet[3 * (iFirst + int64_t(m) * nStride) + c] = wline[3 * m + c];
            }
        std::memcpy(adKnotOut, kn.Get(), sizeof(double) * size_t(nK));
        return 0;
    };
    // These copies matter when a direction gets no new knots, since refine then never writes its
    // knot vector.
    std::memcpy(ku.Get(), s.knotsU, sizeof(double) * size_t(s.knotCountU));
    std::memcpy(kv.Get(), s.knotsV, sizeof(double) * size_t(s.knotCountV));
    for (int32_t j = 0; j < nV && a > 0; ++j)
        if (const int iRc = refine(nU, 1, int64_t(j) * nU2, a, adNewU, s.knotsU, s.knotCountU, s.degreeU + 1,
                                   ku.Get(), 1))
            return iRc;
    // Runs over nU2 columns, including those created by the u insertion, so it has to follow the
    // row loop.
    for (int32_t i = 0; i < nU2 && b > 0; ++i)
        if (const int iRc = refine(nV, nU2, i, b, adNewV, s.knotsV, s.knotCountV, s.degreeV + 1, kv.Get(), 2))
            return iRc;
    const int64_t n2 = int64_t(nU2) * nV2;
    SrfitWork<double> ctrl(3 * n2), weight(n2);
    for (int64_t k = 0; k < n2; ++k) {
        const double w = wnet[3 * k];
        weight[k] = w;
        // Back from homogeneous to plain points. For a polynomial surface the weights began as 1
        // and blending keeps them there up to rounding.
        for (int c = 0; c < 3; ++c)
            ctrl[3 * k + c] = net[3 * k + c] / w;
    }
    const int32_t pU = s.degreeU, pV = s.degreeV;
    // Spans are the gaps between distinct knots: 0 0 0 0 0.5 1 1 2 2 2 2 has four values and so
    // three spans.
    const int32_t nSpanU = fs_CountDistinctValues(nKU2, ku.Get()) - 1;
    const int32_t nSpanV = fs_CountDistinctValues(nKV2, kv.Get()) - 1;
    const int32_t nWU = bRational ? nU2 : 0, nWV = bRational ? nV2 : 0;
    srfitFreeSurfData(pzData);
    if (const int iRc = srfitAllocSurfData(nU2, nV2, nWU, nWV, nSpanU, nSpanV, nKU2, nKV2, pzData))
        return 20 + iRc;
    if (const int iRc = fs_SetSurfData(pU, pV, nKU2, ku.Get(), nKV2, kv.Get(), nU2, nV2, ctrl.Get(), nWU, nWV,
                                       weight.Get(), pzData))
        return 30 + iRc;
    return 0;
}

int srfitEvalSurfData(const FitSurfaceData* pzData, const double adUV[2], double adOut[3])
{
    if (pzData == nullptr || pzData->degreeU <= 0 || pzData->degreeV <= 0 || !st_HasArrays(*pzData))
        return 1;
    const FitSurfaceData& s = *pzData;
    const bool bRational = st_Rational(s);
    if (bRational && s.weights == nullptr)
        return 2;
    if (!fs_IsClampedSurfData(s))
        return 3;
    double nu[FS_MAX_ORDER], nv[FS_MAX_ORDER];
    int32_t iSpanU = 0, iSpanV = 0;
    if (fs_CalcBasisDerivs(s.degreeU, s.spanCountU, 0, s.knotsU, s.breakpointsU, s.multiplicityU, adUV[0], 0, nu,
                           &iSpanU) != 0 ||
        fs_CalcBasisDerivs(s.degreeV, s.spanCountV, 0, s.knotsV, s.breakpointsV, s.multiplicityV, adUV[1], 0, nv,
                           &iSpanV) != 0)
        return 1;
    // First of the p + 1 control points acting on the span. For a cubic with iSpanU = 5 this is 1,
    // so points 1 to 4 are blended.
    const int32_t iu0 = iSpanU - s.degreeU - 1, iv0 = iSpanV - s.degreeV - 1;
    double sum[4] = {0.0, 0.0, 0.0, 0.0};
    for (int32_t b = 0; b <= s.degreeV; ++b)
        for (int32_t a = 0; a <= s.degreeU; ++a) {
            const int64_t k = (iu0 + a) + int64_t(iv0 + b) * s.ctrlCountU;
            const double f = nu[a] * nv[b] * (bRational ? s.weights[k] : 1.0);
            for (int c = 0; c < 3; ++c)
                sum[c] += f * s.ctrl[3 * k + c];
            sum[3] += f;
        }
    // Below the limit the undivided numerator is returned with code 0, so callers get no sign of a
    // vanishing denominator.
    const bool bDivide = bRational && std::fabs(sum[3]) > 1e-10;
    for (int c = 0; c < 3; ++c)
        adOut[c] = bDivide ? sum[c] / sum[3] : sum[c];
    return 0;
}

int srfitExtendDomain(double dFraction, int32_t bFlag, FitSurfaceData* pzData)
{
    // A null or rational record is skipped with code 0, while fs_ExtendSurfDataDomain answers the
    // same records with 1.
    if (bFlag == 0 || pzData == nullptr || st_Rational(*pzData))
        return 0;
    if (!st_HasArrays(*pzData))
        return 1;
    const FitSurfaceData& s = *pzData;
    const double u0 = s.breakpointsU[0], u1 = s.breakpointsU[s.spanCountU];
    const double v0 = s.breakpointsV[0], v1 = s.breakpointsV[s.spanCountV];
    // The fraction applies to each side. With 0.05 the domain [1, 4] becomes [0.85, 4.15].
    const double ru[2] = {u0 - dFraction * (u1 - u0), u1 + dFraction * (u1 - u0)};
    const double rv[2] = {v0 - dFraction * (v1 - v0), v1 + dFraction * (v1 - v0)};
    return fs_ExtendSurfDataDomain(ru, rv, pzData);
}

bool fs_IsClampedSurfData(const FitSurfaceData& s)
{
    auto one = [](int32_t p, int32_t nCtrl, int32_t nKnot, int32_t nSpan, const int32_t* piMult) {
        // The span count is tested before it is used as an index, and the knot count is compared
        // in 64 bits so the sum cannot overflow. Degrees are not checked here; the evaluators test
        // them on their own.
        return piMult != nullptr && nSpan >= 1 && int64_t(nKnot) == int64_t(nCtrl) + p + 1 && piMult[0] == p + 1 &&
               piMult[nSpan] == p + 1;
    };
    return one(s.degreeU, s.ctrlCountU, s.knotCountU, s.spanCountU, s.multiplicityU) &&
           one(s.degreeV, s.ctrlCountV, s.knotCountV, s.spanCountV, s.multiplicityV);
}
