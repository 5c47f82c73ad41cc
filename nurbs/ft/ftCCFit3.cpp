/*
 * Fits a non-rational curve that has the shape of one curve and follows the direction and order of
 * another. The shape curve is first turned to run the same way as the parameter curve, then
 * ftDigit3 divides the job into parts, each with samples and starting knots. Every part is fitted
 * on its own, with knots added where the error is too large, and the finished parts are joined end
 * to end into one curve. The sampling density and the fit tolerance live in the thread's context,
 * so the density must be set on the thread that runs the fit.
 */
#include "nurbs/ft/ftCCFit3.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/ft/ftCtrlPt.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using zb::Fail;

namespace {


// Frees its curve on scope exit; code that hands the curve on sets p to null first.
struct CurveOwner {
    NW_CURVE* p = nullptr;
    ~CurveOwner() { nwFreNbs(&p); }
};


using hx::Dist;

// A failed polynomial preparation only costs speed: its entries go.
void PreparePolynomial(NW_CURVE* pz)
{
    if (pz->plcurv != nullptr)
        return;
    // The mark is taken before the attempt, so only the entries of this attempt are dropped and
    // older ones stay on the stack.
    const int32_t nMark = zb::ErrorMark();
    if (ac_PrepareNbcPolynomial(pz) != 0)
        zb::DropErrorsTo(nMark);
}

} // namespace

// The pointer leads straight into the thread's context: a write through it changes the density
// that later fits on this thread pass to ftDigit3.
extern "C" int32_t* ftDigitDensityPtr(void)
{
    // The thread context keeps the density as an unsigned word.
    return reinterpret_cast<int32_t*>(zbGetFitParam());
}

extern "C" int32_t ftGetDigitDensity(void)
{
    return *ftDigitDensityPtr();
}

// The value is stored without a range check and reaches ftDigit3 as given.
extern "C" int32_t* ftSetDigitDensity(int32_t nDensity)
{
    int32_t* p = ftDigitDensityPtr();
    *p = nDensity;
    return p;
}

// Measures over the valid parameter range only, from knot[mord - 1] to knot[ncpnt]. With order 4
// and 6 points, that is knot[3] to knot[6] out of 10 knots. Both curve and pair must be non-null,
// as they are read unchecked.
extern "C" int ap_GetCurveLength(const double adPair[2], const NW_CURVE* pzCurve, double* pdLength)
{
    const ZB_TOL zTol = {adPair[0], adPair[1], zbGetFitTol()};
    return nwLenNbs(&zTol, pzCurve->knot[pzCurve->mord - 1], pzCurve->knot[pzCurve->ncpnt], pzCurve, pdLength);
}

// The two ends of a closed curve coincide, so end distances cannot tell its direction. Instead a
// point shortly after the start is projected onto the reference, and the half of the range where
// its foot lands decides. This relies on both curves starting near the same place.
extern "C" int ap_AdjustClosedCurve(const NW_CURVE* pzCurve, const NW_CURVE* pzRef, NW_CURVE** ppzOut)
{
    static const char* const kName = "ap_AdjustClosedCurve";
    if (!nwIsSoundRecord(pzCurve) || ppzOut == nullptr)
        return Fail(kName, 1, "No input 1st curve ?");
    *ppzOut = nullptr;
    if (!nwIsSoundRecord(pzRef))
        return Fail(kName, 2, "No input 2nd curve ?");
    const double a = pzCurve->knot[pzCurve->mord - 1], b = pzCurve->knot[pzCurve->ncpnt];
    double adP[3], adFoot[3], s = 0, d = 0;
    int iEnd = 0;
    // One tenth of the way along the range: for [2, 12] the parameter is 0.9 * 2 + 0.1 * 12 = 3.
    if (nwCvVect(pzCurve, 0.9 * a + 0.1 * b, 0, adP, nullptr) != 0)
        return Fail(kName, 3, "error in nwCvVect");
    if (nwCvPrp0(pzRef, adP, adFoot, &s, &d, &iEnd) != 0)
        return Fail(kName, 4, "error in nwCvPrp0");
    const double r0 = pzRef->knot[pzRef->mord - 1], r1 = pzRef->knot[pzRef->ncpnt];
    // A foot in the first half means the same direction. On a reference over [0, 1], s = 0.12
    // gives 0.88 > 0.12 and a plain copy, while s = 0.9 gives 0.1 < 0.9 and a reversed curve. The
    // exact middle counts as reversed.
    if (r1 - s > s - r0) {
        if (nwCpyNURBS(pzCurve, ppzOut) != 0)
            return Fail(kName, 5, "err in nwCpyNURBS().");
    } else if (nwRevNbs(pzCurve, ppzOut) != 0) {
        return Fail(kName, 6, "err in nwRevNbs().");
    }
    return 0;
}

extern "C" int ftAdjCrv(const NW_CURVE* pzCurve, const NW_CURVE* pzRef, NW_CURVE** ppzOut)
{
    static const char* const kName = "ftAdjCrv";
    if (!nwIsSoundRecord(pzCurve) || ppzOut == nullptr)
        return Fail(kName, 1, "No input 1st curve ?");
    *ppzOut = nullptr;
    if (!nwIsSoundRecord(pzRef))
        return Fail(kName, 2, "No input 2nd curve ?");
    auto Closed = [](const NW_CURVE* pz) { return pz->clsflg == 1 || pz->clsflg == 2; };
    // One closed curve is enough to take this route, even if the other is open.
    if (Closed(pzCurve) || Closed(pzRef)) {
        if (ap_AdjustClosedCurve(pzCurve, pzRef, ppzOut) != 0)
            return Fail(kName, 11, "err in ap_AdjustClosedCurve().");
        return 0;
    }
    // Ends of the parameter ranges: beyond them an unclamped curve has no
    // points.
    double S1[3], E1[3], S2[3], E2[3];
    if (nwCvVect(pzCurve, pzCurve->knot[pzCurve->mord - 1], 0, S1, nullptr) != 0)
        return Fail(kName, 3, "err in nwCvVect().");
    if (nwCvVect(pzCurve, pzCurve->knot[pzCurve->ncpnt], 0, E1, nullptr) != 0)
        return Fail(kName, 4, "err in nwCvVect().");
    if (nwCvVect(pzRef, pzRef->knot[pzRef->mord - 1], 0, S2, nullptr) != 0)
        return Fail(kName, 5, "err in nwCvVect().");
    if (nwCvVect(pzRef, pzRef->knot[pzRef->ncpnt], 0, E2, nullptr) != 0)
        return Fail(kName, 6, "err in nwCvVect().");
    // e and h are the distances of the curve's start and end from the reference's start; r and q
    // are the same two distances from the reference's end.
    const double e = Dist(S1, S2), h = Dist(E1, S2), r = Dist(S1, E2), q = Dist(E1, E2);
    const bool bForward = e < h;
    // Both ends must vote alike. With e = 0.1, h = 5, r = 5, q = 0.2 both say forward. With r = 1
    // and q = 3 instead, the far end says reversed, and the curve is refused rather than turned on
    // a guess.
    if (bForward != (r > q))
        return Fail(kName, 7, "strange curve direction?");
    if (bForward) {
        if (nwCpyNURBS(pzCurve, ppzOut) != 0)
            return Fail(kName, 8, "err in nwCpyNURBS().");
    } else if (nwRevNbs(pzCurve, ppzOut) != 0) {
        return Fail(kName, 9, "err in nwRevNbs().");
    }
    return 0;
}

// Joins the parts into one curve in which neighbours share a control point and a knot value. The
// parts must come in parameter order and have the same curve order; they are only read and stay
// with the caller.
extern "C" int ftConcat(int32_t nPart, const FT_PART_CURVE* azPart, NW_CURVE** ppzOut)
{
    static const char* const kName = "ftConcat";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (nPart < 1)
        return Fail(kName, 1, "no. of part curves < 1.");
    if (azPart == nullptr || ppzOut == nullptr)
        return Fail(kName, 2, "No input part curves ?");
    if (!nwIsSoundRecord(azPart[0].fitcv))
        return Fail(kName, 3, "axcurve not attached.");
    const int32_t k = azPart[0].fitcv->mord;
    int32_t T = 0;
    for (int32_t p = 0; p < nPart; ++p) {
        // Parts of another order cannot share one knot vector.
        if (!nwIsSoundRecord(azPart[p].fitcv) || azPart[p].fitcv->mord != k)
            return Fail(kName, p == 0 ? 3 : 4, "axcurve not attached.");
        T += azPart[p].fitcv->ncpnt;
    }
    // Each of the nPart - 1 joints merges two points into one: parts of 5, 6 and 4 points give 15
    // - 3 + 1 = 13.
    const int32_t nOut = T - nPart + 1;
    CurveOwner zOut;
    if (nwAlcNbs2(k, nOut, azPart[0].fitcv->dim, 0, &zOut.p) != 0)
        return Fail(kName, 5, "err in nwAlcNbs2().");
    NW_CURVE* o = zOut.p;
    int32_t w = 0;
    if (nPart == 1) {
        for (int32_t i = 0; i < k + azPart[0].fitcv->ncpnt; ++i)
            o->knot[w++] = azPart[0].fitcv->knot[i];
    } else {
        // The first part leaves out its last k knots, and later parts leave out their first one.
        // For clamped parts a joint value then appears k - 1 times, so the curve passes through
        // the shared point. With k = 4 and parts of 5 and 6 points, 5 + 9 = 14 knots are written,
        // which is 10 points plus the order.
        for (int32_t i = 0; i < azPart[0].fitcv->ncpnt; ++i)
            o->knot[w++] = azPart[0].fitcv->knot[i];
        for (int32_t p = 1; p < nPart; ++p) {
            const NW_CURVE* c = azPart[p].fitcv;
            const NW_CURVE* b = azPart[p - 1].fitcv;
            const bool bLast = p == nPart - 1;
            // The comparison is exact, with no tolerance, so neighbouring parts must carry the
            // identical knot value at their joint.
            if (c->knot[0] != b->knot[b->mord + b->ncpnt - 1])
                return Fail(kName, bLast ? 7 : 6, "internal error.");
            const int32_t iTo = bLast ? c->ncpnt + k - 1 : c->ncpnt - 1;
            for (int32_t i = 1; i <= iTo; ++i)
                o->knot[w++] = c->knot[i];
        }
    }
    if (w != nOut + k)
        return Fail(kName, 8, "internal error.");
    w = 0;
    for (int32_t p = 0; p < nPart; ++p) {
        const NW_CURVE* c = azPart[p].fitcv;
        // A part's last point is left out because the next part's first point stands for both.
        const int32_t nTake = p == nPart - 1 ? c->ncpnt : c->ncpnt - 1;
        for (int32_t i = 0; i < nTake; ++i) {
            double ad[4];
            nwGetXYZW(c, i, ad);
            // The weight is overwritten and not divided out, so the parts have to be non-rational.
            ad[3] = 1.0;
            if (w < nOut)
                nwStXYZW(o, w, ad);
            ++w;
        }
    }
    if (w != nOut)
        return Fail(kName, 9, "internal error.");
    *ppzOut = zOut.p;
    zOut.p = nullptr;
    return 0;
}

extern "C" int ftCCFit3(const NW_CURVE* pzShape, const NW_CURVE* pzParam, double dFitTol, const double adPair[2],
                        NW_CURVE** ppzOut)
{
    static const char* const kName = "ftCCFit3";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    // Must stand before nfSetTol, so that the thread's previous tolerances come back on every way
    // out.
    na::ThreadTolScope zRestore;
    if (!nwIsSoundRecord(pzShape) || ppzOut == nullptr)
        return Fail(kName, 1, "No input 1st NURBS curve?");
    if (!nwIsSoundRecord(pzParam))
        return Fail(kName, 2, "No input 2nd NURBS curve?");
    if (adPair == nullptr || nfSetTol(adPair, dFitTol) != 0)
        return Fail(kName, 3, "err in nfSetTol().");
    const int32_t k = pzParam->mord;

    CurveOwner zA;
    if (ftAdjCrv(pzShape, pzParam, &zA.p) != 0)
        return Fail(kName, 5, "err in ftAdjCrv().");
    // zA holds a copy, so the preparation is attached to that and the caller's shape curve stays
    // untouched.
    PreparePolynomial(zA.p);

    int32_t nPart = 0;
    FT_PART_CURVE* az = nullptr;
    if (ftDigit3(zA.p, ftGetDigitDensity(), pzParam, &nPart, &az) != 0)
        return Fail(kName, 8, "err in ftDigit3().");
    struct TableOwner {
        int32_t n;
        FT_PART_CURVE* p;
        ~TableOwner() { ftFreePartCurves(n, &p); }
    } zTable{nPart, az};

    // Lengths of the two inputs, measured once when a part first needs them.
    double L1 = -1.0, L2 = -1.0;
    for (int32_t p = 0; p < nPart; ++p) {
        FT_PART_CURVE& r = az[p];
        std::vector<double> vdKnot, vdQ;
        // Resize reports lack of memory as a return value; the assign that follows then fits into
        // the space already obtained.
        if (!zb::Resize(vdKnot, static_cast<size_t>(r.nknot)))
            return Fail(kName, 11, "err in calloc of wknot0[].");
        vdKnot.assign(r.knot, r.knot + r.nknot);
        int32_t m = r.nknot, n = m - k;
        if (!zb::Resize(vdQ, 3 * static_cast<size_t>(std::max(n, 1))))
            return Fail(kName, 12, "err in calloc of wcpnt0[].");
        // Fit, measure, refine. Pass 0 uses the starting knots, and up to ten refinements may
        // follow, so a part that still fails on the eleventh fit is given up.
        for (int a = 0;; ++a) {
            if (ftCtrlPt(r.nsample, r.smppos, r.smppar, k, m, vdKnot.data(), n, vdQ.data()) != 0)
                return Fail(kName, 13, "err in ftCtrlpt().");
            CurveOwner zPart;
            if (nwAlcNbs2(k, n, -1, 0, &zPart.p) != 0)
                return Fail(kName, 14, "err in nwAlcNbs2().");
            for (int32_t i = 0; i < m; ++i)
                zPart.p->knot[i] = vdKnot[i];
            // The ends are pinned to the first and last sample, so parts
            // meet exactly at their shared samples.
            for (int32_t j = 0; j < n; ++j) {
                const double* q = j == 0       ? &r.smppos[0]
                                  : j == n - 1 ? &r.smppos[3 * static_cast<size_t>(r.nsample - 1)]
                                               : &vdQ[3 * static_cast<size_t>(j)];
                const double ad[4] = {q[0], q[1], q[2], 1.0};
                nwStXYZW(zPart.p, j, ad);
            }
            PreparePolynomial(zPart.p);
            int32_t M = 0;
            int32_t* aiSpan = nullptr;
            double dMax = 0;
            if (ftApxEr2(r.nsample, r.smppos, r.smppar, zPart.p, dFitTol, &M, &aiSpan, &dMax) != 0)
                return Fail(kName, 15, "err in ftApxer2().");
            struct SpanOwner {
                int32_t* p;
                ~SpanOwner() { std::free(p); }
            } zSpan{aiSpan};
            if (M > 0) {
                if (a >= 10)
                    return Fail(kName, 16, "1st curve too complicated?");
                std::vector<double> vdNew;
                if (!zb::Reserve(vdNew, static_cast<size_t>(m + M)))
                    return Fail(kName, 17, "err in calloc of wknot1.");
                // Halves each reported span. Knots 0, 0, 0, 0, 1, 1, 1, 1 with span 3 reported
                // gain 0.5 in the middle, which takes m from 8 to 9 and n from 4 to 5. The indices
                // must be ascending and distinct, since the list is walked once; an index that is
                // passed over shows up in the size check below.
                int32_t iNext = 0;
                for (int32_t i = 0; i + 1 < m; ++i) {
                    vdNew.push_back(vdKnot[i]);
                    if (iNext < M && aiSpan[iNext] == i) {
                        vdNew.push_back(0.5 * (vdKnot[i] + vdKnot[i + 1]));
                        ++iNext;
                    }
                }
                vdNew.push_back(vdKnot[m - 1]);
                if (static_cast<int32_t>(vdNew.size()) != m + M)
                    return Fail(kName, 18, "internal error.");
                vdKnot.swap(vdNew);
                // Both counts grow together, which keeps n = m - k for the next solve.
                m += M, n += M;
                if (!zb::Resize(vdQ, 3 * static_cast<size_t>(n)))
                    return Fail(kName, 19, "err in calloc of wcpnt0[].");
                continue;
            }
            const double adTol[2] = {adPair[0], adPair[1]};
            double Lf = 0;
            if (L1 < 0 && ap_GetCurveLength(adTol, pzShape, &L1) != 0)
                return Fail(kName, 23, "err in nwLenNbs2");
            if (L2 < 0 && ap_GetCurveLength(adTol, pzParam, &L2) != 0)
                return Fail(kName, 24, "err in nwLenNbs2");
            if (ap_GetCurveLength(adTol, zPart.p, &Lf) != 0)
                return Fail(kName, 25, "err in nwLenNbs2");
            // The error is measured against the samples, so a curve could swing far out between
            // them; excessive length gives that away. Inputs of length 2 and 3 allow a part up to
            // 15. Including dFitTol keeps the limit above 0 when both inputs shrink to a point and
            // the tolerance is positive.
            if (Lf > 5.0 * std::max({L2, L1, dFitTol}))
                return Fail(kName, 26, "created curve is wrong");
            // The part table takes over the curve, where ftConcat will look for it.
            r.fitcv = zPart.p;
            zPart.p = nullptr;
            break;
        }
    }
    if (ftConcat(nPart, az, ppzOut) != 0)
        return Fail(kName, 20, "err in ftConcat().");
    return 0;
}
