/*
 * Finds the parameters at which one coordinate of a planar curve equals x, working through the
 * non-empty knot spans in order. After the input checks it pairs each such span with one segment
 * of the curve's polynomial form, tests the curve's start, and then samples the segments that the
 * control points do not rule out. A sample close enough to the line is itself a root, and a sign
 * change between two samples is narrowed by bisection. The search ends early once the caller's
 * room is full.
 */
#include "nurbs/it/itIscvUv.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const kName = "itIscvUv";
const int kMaxHalvings = 100;

// Coefficients from the constant term up.
double st_Horner(const double* adCoef, int32_t nOrd, double s)
{
    // Each pass multiplies by s and adds the next lower coefficient: for 1, 2, 3 at s = 2 the
    // value goes 3, 8, 17, which is 1 + 2 * 2 + 3 * 4.
    double v = 0.0;
    for (int32_t d = nOrd - 1; d >= 0; --d)
        v = v * s + adCoef[d];
    return v;
}

// The tested coordinate minus x on one segment: a polynomial, or a quotient
// by the weight polynomial when the curve is rational.
struct st_SpanFunction {
    double adNum[ZB_MAXORD + 1];
    double adDen[ZB_MAXORD + 1];
    int32_t nOrd;
    bool bRational;
    double operator()(double s) const
    {
        const double n = st_Horner(adNum, nOrd, s);
        return bRational ? n / st_Horner(adDen, nOrd, s) : n;
    }
};

// Bisection between a and b whose values differ in sign; the first midpoint
// whose value is within e. When the halvings run out, the last midpoint:
// the sign change is there to the last bit the halvings can resolve.
double st_Bisect(const st_SpanFunction& f, double a, double fa, double b, double e)
{
    double m = 0.5 * (a + b);
    for (int h = 0; h < kMaxHalvings; ++h) {
        m = 0.5 * (a + b);
        const double fm = f(m);
        if (std::fabs(fm) < e)
            return m;
        // The half that keeps the sign change survives, and fa follows a so that the next
        // comparison uses the value at the current left end.
        if (fa * fm <= 0.0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
    }
    return m;
}

double st_Coordinate(const NW_CURVE* pzCrv, int32_t i, int iDir)
{
    double h[4];
    nwGetXYZW(pzCrv, i, h);
    // A zero weight cannot be divided out, so the stored coordinate is used as it is.
    return pzCrv->ratflg == 1 && h[3] != 0.0 ? h[iDir] / h[3] : h[iDir];
}

} // namespace

extern "C" int itIscvUv(const double adTol[3], int iDir, double x, NW_CURVE* pzCrv, int32_t* pnCount,
                        double* adParam)
{
    if (iDir != 0 && iDir != 1)
        return zb::Fail(kName, 1, "illegal inputs ( dirflg != 0,1 ) ");
    if (pzCrv == nullptr || adTol == nullptr || pnCount == nullptr)
        return zb::Fail(kName, 2, "illegal inputs ( crvp == NULL )  ");
    const int32_t nWanted = *pnCount;
    *pnCount = 0;
    if (nWanted <= 0)
        return 0;
    if (adParam == nullptr)
        return zb::Fail(kName, 2, "illegal inputs ( crvp == NULL )  ");
    const int32_t k = pzCrv->mord, n = pzCrv->ncpnt;
    // Before the form is built: the form of such an order cannot be.
    if (k > ZB_MAXORD)
        return zb::Fail(kName, 4, "order exceeds MAX ORDER          ");
    if (pzCrv->plcurv == nullptr && ac_PrepareNbcPolynomial(pzCrv) != 0)
        return zb::Fail(kName, 3, "err in ac_PrepareNbcPolynomial()");
    zbMarkChanged(&pzCrv->chghdr);
    const NW_POLYCURVE* pzPol = pzCrv->plcurv;
    if (pzPol == nullptr || pzPol->seg == nullptr)
        return zb::Fail(kName, 3, "err in ac_PrepareNbcPolynomial()");

    // Entry g is the knot index at which segment g starts. Repeated knots give empty intervals and
    // get no entry.
    std::vector<int32_t> vSpan;
    try {
        vSpan.reserve(static_cast<size_t>(pzPol->nseg > 0 ? pzPol->nseg : 0));
        for (int32_t i = 0; i + 1 < k + n; ++i)
            if (pzCrv->knot[i + 1] > pzCrv->knot[i])
                vSpan.push_back(i);
    } catch (const std::bad_alloc&) {
        return zb::Fail(kName, 5, "memory allocation error          ");
    }
    // The spans must start no earlier than knot k - 1 and end within the first n intervals. With
    // order 2, four points and knots 0 0 1 2 3 3 they are 1, 2, 3 and pass; a first knot that is
    // not repeated would give span 0 and code 6.
    if (vSpan.empty() || vSpan.front() < k - 1 || vSpan.back() >= n ||
        static_cast<int32_t>(vSpan.size()) != pzPol->nseg || pzPol->deg != k - 1)
        return zb::Fail(kName, 6, "terminal knot is not duplicated  ");

    const double e = 0.1 * adTol[0];
    const bool bRational = pzPol->ratflg == 1;
    int32_t nFound = 0;
    auto fnDone = [&] {
        *pnCount = nFound;
        return 0;
    };

    const double* c0 = pzPol->seg[0].coef;
    const double dStart = bRational && c0[3] != 0.0 ? c0[iDir] / c0[3] : c0[iDir];
    // The sampling below begins at j = 1, so a root on the very first knot would be missed without
    // this test.
    if (std::fabs(dStart - x) < e) {
        adParam[nFound++] = pzCrv->knot[vSpan.front()];
        if (nFound >= nWanted)
            return fnDone();
    }

    const int32_t nSample = 3 * k;
    for (size_t g = 0; g < vSpan.size(); ++g) {
        const int32_t i = vSpan[g];
        // A product below e means that a control polygon leg crosses the line or has an end close
        // to it. With positive weights, control points on one side keep the span on that side.
        bool bNear = false;
        for (int32_t j = i - k + 1; j < i && !bNear; ++j)
            bNear = (st_Coordinate(pzCrv, j, iDir) - x) * (st_Coordinate(pzCrv, j + 1, iDir) - x) < e;
        if (!bNear)
            continue;
        st_SpanFunction f;
        f.nOrd = k;
        f.bRational = bRational;
        const double* adCoef = pzPol->seg[g].coef;
        for (int32_t d = 0; d < k; ++d) {
            const double w = adCoef[4 * d + 3];
            // For a rational curve n / w - x equals (n - x * w) / w, so x times the weight
            // polynomial is taken off every coefficient; otherwise x belongs to the constant term
            // alone.
            f.adNum[d] = adCoef[4 * d + iDir] - (bRational ? x * w : (d == 0 ? x : 0.0));
            f.adDen[d] = w;
        }
        const double w0 = pzCrv->knot[i], w1 = pzCrv->knot[i + 1];
        int32_t nRoots = 0;
        double sPrev = 0.0, fPrev = f(0.0);
        for (int32_t j = 1; j <= nSample; ++j) {
            const double s = static_cast<double>(j) / nSample;
            const double fs = f(s);
            double sRoot = -1.0;
            if (std::fabs(fs) < e) {
                sRoot = s;
                ++nRoots;
            } else if (std::fabs(fPrev) >= e && fPrev * fs <= 0.0) {
                sRoot = st_Bisect(f, sPrev, fPrev, s, e);
            }
            if (sRoot >= 0.0) {
                adParam[nFound++] = w0 + (w1 - w0) * sRoot;
                if (nFound >= nWanted)
                    return fnDone();
            }
            sPrev = s;
            fPrev = fs;
        }
        // A span on the line: its end stands for all of it.
        if (nRoots == nSample) {
            nFound -= nSample;
            adParam[nFound++] = w1;
        }
    }
    return fnDone();
}
