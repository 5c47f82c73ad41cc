/*
 * Checks whether a curve in a surface's (u, v) plane, mapped onto the surface, stays within a
 * tolerance of a 3D curve. uvChkApx walks the intervals between neighbouring points of the parts
 * table: ap_PrepareParameters places samples in each, ap_IsDiscrepant3DAndUv3D compares the two
 * lengths, then the samples are projected and measured, and IntervalProfile searches between them.
 * The outcome is kept in apxstate and apxdone of the passing points, which carry it from one round
 * to the next. Surface and curves are only read, while pzTable is changed.
 */
#include "nurbs/uv/uvChkApx.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uvCkPtOnUv.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/uv/uv_interp_internal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_memory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using zb::Fail;

// The check gives up on the driver when a long curve keeps failing by length.
const int32_t kManyControlPoints = 50;

double Dist3(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Distinct values of knots[first .. last] into a new block.
int Distinct(const double* adKnot, int32_t iFirst, int32_t iLast, int32_t* pn, double** ppd)
{
    // iFirst and iLast are both included, so the block has room for the case that no value
    // repeats. For order 4, five points and knots 0, 0, 0, 0, 0.5, 1, 1, 1, 1 the callers pass 3
    // and 5 and get 0, 0.5, 1.
    const double e = zbGetUflTol();
    double* pd = nullptr;
    if (hxMemAlc(static_cast<size_t>(iLast - iFirst + 1), sizeof(double), reinterpret_cast<void**>(&pd)) != 0 ||
        pd == nullptr)
        return 1;
    int32_t n = 0;
    for (int32_t i = iFirst; i <= iLast; ++i)
        if (n == 0 || adKnot[i] > pd[n - 1] + e)
            pd[n++] = adKnot[i];
    *pn = n;
    *ppd = pd;
    return 0;
}

// A block of doubles, freed on every way out.
using Block = uv::BlockHolder<double>;

// The codes of the interval checks with their comments.
const char* CheckComment(int iCode)
{
    switch (iCode) {
    case UV_CHKAPX_RC_EVAL:
        return "err in nwCvVect().";
    case UV_CHKAPX_RC_FOOT:
        return "err in nfSfPrp1().";
    default:
        return "err in uvCkPtOnUv().";
    }
}

// The samples look at points only, and between two of them the image may
// stray further. The distance of the image from the 3D curve is profiled
// along the interval (f = 0 at A, 1 at B, t, s and (u, v) moving together
// as the samples do): the samples give it at their positions, and around
// every local maximum that comes near the tolerance a golden-section search
// between its neighbours (A and B beyond the first and last) finds the
// largest distance of that bump.
class IntervalProfile {
public:
    // Nearest points are searched so that a distance below half the
    // tolerance only counts as small (no bump of such samples reaches the
    // tolerance between them), and a larger one is measured.
    static double Accuracy(double dTol) { return 0.5 * dTol; }

    IntervalProfile(const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
                    const UV_PASS_POINT* A, const UV_PASS_POINT* B, double dSpan, double dTol, double* pdMaxDev)
        : m_pzCurve(pzCurve), m_pzSurface(pzSurface), m_pzUv(pzUv), m_A(A), m_B(B), m_dSpan(dSpan), m_dTol(dTol),
          m_pdMaxDev(pdMaxDev)
    {
    }

    // Where sample s lies in the interval; outside (0, 1) for A and B.
    double Position(double s) const
    {
        // An interval without extent in s would divide by zero. The value -1 lies outside (0, 1),
        // so the caller leaves all its samples out of the profile.
        const double dRange = m_B->s - m_A->s;
        return std::fabs(dRange) < zbGetUflTol() ? -1.0 : (s - m_A->s) / dRange;
    }

    // The distances vdD at the increasing positions vdF inside the interval.
    // *pbStray true when a distance above the tolerance was met or the
    // image left the surface. 0 or a code of uvChkApx.
    int Strays(const std::vector<double>& vdF, const std::vector<double>& vdD, bool* pbStray) const
    {
        // Below half the tolerance a distance is only known to be small, not measured, so such
        // samples cannot be ranked as maxima.
        const double dNear = Accuracy(m_dTol);
        *pbStray = false;
        const size_t n = vdF.size();
        for (size_t i = 0; i < n; ++i) {
            // A run of equal values is one maximum.
            if (vdD[i] < dNear || (i > 0 && vdD[i] <= vdD[i - 1]) || (i + 1 < n && vdD[i] < vdD[i + 1]))
                continue;
            // The neighbours bracket the maximum. With tolerance 1, distances 0.6, 0.9, 0.7 at
            // 0.25, 0.5, 0.75 start one search, on [0.25, 0.75]. In a run of equal values only the
            // first one starts a search, and its bracket then ends at the second.
            if (const int iRc = SearchBump(i > 0 ? vdF[i - 1] : 0.0, i + 1 < n ? vdF[i + 1] : 1.0, pbStray);
                iRc != 0 || *pbStray)
                return iRc;
        }
        return 0;
    }

private:
    // The distance at f; *pbStray as above.
    int Measure(double f, double* pdDist, bool* pbStray) const
    {
        // One fraction f moves t, s, u and v together, the same straight mix that
        // ap_PrepareParameters uses for the samples.
        const auto Mix = [f](double a, double b) { return a + f * (b - a); };
        double P[3], F[3], u = 0.0, v = 0.0, d = 0.0;
        int iBoundary = 0;
        if (nwCvVect(m_pzCurve, Mix(m_A->t, m_B->t), 0, P, nullptr) != 0)
            return UV_CHKAPX_RC_EVAL;
        // The mixed (u, v) is the starting guess for the foot point. Only a positive return is an
        // error here.
        if (nfcSfPrp1(m_pzSurface, P, Mix(m_A->u, m_B->u), Mix(m_A->v, m_B->v), F, &u, &v, &d, &iBoundary) > 0)
            return UV_CHKAPX_RC_FOOT;
        *m_pdMaxDev = std::max(*m_pdMaxDev, Dist3(P, F));
        double adFoot[3];
        // The image is compared with the foot F and not with the curve point P. The distance from
        // the curve to the surface therefore does not count against the tolerance; it only goes
        // into the largest deviation.
        const int iRc = uvCkPtOnUv(F, m_pzSurface, m_pzUv, Mix(m_A->s, m_B->s), m_dSpan, Accuracy(m_dTol), adFoot,
                                   pdDist);
        if (iRc != 0 && iRc != -1)
            return UV_CHKAPX_RC_NEAREST;
        *pbStray = iRc == -1 || *pdDist > m_dTol;
        return 0;
    }

    // Golden-section search on [a, b] that ends as soon as one measured distance strays. It
    // returns no maximum: its results are *pbStray and the raised *m_pdMaxDev.
    int SearchBump(double a, double b, bool* pbStray) const
    {
        const int32_t kSteps = 8;
        const double g = 0.5 * (std::sqrt(5.0) - 1.0);
        // The inner points split the bracket at about 0.382 and 0.618 of its width. That ratio
        // lets one of them serve again after each cut, so a step costs one measurement.
        double c = b - g * (b - a), e = a + g * (b - a), dc = 0.0, de = 0.0;
        if (const int iRc = Measure(c, &dc, pbStray); iRc != 0 || *pbStray)
            return iRc;
        if (const int iRc = Measure(e, &de, pbStray); iRc != 0 || *pbStray)
            return iRc;
        // Eight cuts shrink the bracket to about 0.021 of its width, with ten measurements in all.
        for (int32_t k = 0; k < kSteps; ++k) {
            int iRc = 0;
            if (dc >= de) {
                // The larger value is on the left, so the part beyond e is dropped and c becomes
                // the new e. From [0, 1] with points 0.382 and 0.618 this leaves [0, 0.618] and
                // asks for a new point at 0.236. The order matters: b must take the old e before e
                // is overwritten.
                b = e, e = c, de = dc;
                c = b - g * (b - a);
                iRc = Measure(c, &dc, pbStray);
            } else {
                a = c, c = e, dc = de;
                e = a + g * (b - a);
                iRc = Measure(e, &de, pbStray);
            }
            if (iRc != 0 || *pbStray)
                return iRc;
        }
        return 0;
    }

    // All of these are borrowed and must outlive the object. m_pdMaxDev points to the caller's
    // running maximum, which is how const methods can still raise it.
    const NW_CURVE* m_pzCurve;
    const NF_SURFACE* m_pzSurface;
    const NW_CURVE* m_pzUv;
    const UV_PASS_POINT* m_A;
    const UV_PASS_POINT* m_B;
    double m_dSpan, m_dTol;
    double* m_pdMaxDev;
};

} // namespace

// Any output pointer may be null. The arrays are set to null at entry, while the counts are
// written only on success.
extern "C" int ap_GetDistinctKnot(const NF_SURFACE* pzSurface, int32_t* pnU, double** ppdU, int32_t* pnV,
                                  double** ppdV)
{
    static const char* const kName = "ap_GetDistinctKnot";
    if (ppdU != nullptr)
        *ppdU = nullptr;
    if (ppdV != nullptr)
        *ppdV = nullptr;
    if (pzSurface == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL ).");
    int32_t nU = 0, nV = 0;
    // Both blocks stay in holders until both directions succeeded, so a failure in v hands out no
    // u array. An array the caller did not ask for remains with its holder.
    Block zU, zV;
    // Indices order - 1 to point count bound the parameter range of the surface; knots outside it
    // are left out.
    if (Distinct(pzSurface->uknot, pzSurface->uord - 1, pzSurface->ucpnt, &nU, zU.Out()) != 0)
        return Fail(kName, 2, "memory allocation error");
    if (Distinct(pzSurface->vknot, pzSurface->vord - 1, pzSurface->vcpnt, &nV, zV.Out()) != 0)
        return Fail(kName, 3, "memory allocation error");
    if (pnU != nullptr)
        *pnU = nU;
    if (pnV != nullptr)
        *pnV = nV;
    if (ppdU != nullptr)
        *ppdU = zU.Release();
    if (ppdV != nullptr)
        *ppdV = zV.Release();
    return 0;
}

extern "C" int ap_GetDistinctKnotOf3DCurve(const NW_CURVE* pzCurve, int32_t* pn, double** ppd)
{
    static const char* const kName = "ap_GetDistinctKnotOf3DCurve";
    if (ppd != nullptr)
        *ppd = nullptr;
    if (pzCurve == nullptr)
        return Fail(kName, 1, "illegal inputs ( crvp == NULL ).");
    int32_t n = 0;
    Block z;
    if (Distinct(pzCurve->knot, pzCurve->mord - 1, pzCurve->ncpnt, &n, z.Out()) != 0)
        return Fail(kName, 2, "memory allocation error");
    if (pn != nullptr)
        *pn = n;
    if (ppd != nullptr)
        *ppd = z.Release();
    return 0;
}

// Index of the interval between ascending values that contains x. For the values 0, 0.5, 1 an x of
// 0.5 gives 1, and so does x = 1: the last value belongs to the last interval, never to an index
// of its own.
extern "C" int ap_GetIs(double x, int32_t n, const double* adValue, int32_t* piIndex)
{
    static const char* const kName = "ap_GetIs";
    if (adValue == nullptr || piIndex == nullptr || n < 1)
        return Fail(kName, 1, "illegal inputs ( knot == NULL ).");
    const double e = zbGetUflTol();
    // An x outside the values by less than the tolerance is moved onto the end, so rounding at the
    // ends of a range is no error.
    if (x < adValue[0] && adValue[0] - x < e)
        x = adValue[0];
    if (x > adValue[n - 1] && x - adValue[n - 1] < e)
        x = adValue[n - 1];
    // The negated form also refuses NaN, for which both comparisons are false.
    if (!(x >= adValue[0] && x <= adValue[n - 1]))
        return Fail(kName, 2, "unknown error.");
    if (n < 2) {
        *piIndex = 0;
        return 0;
    }
    int32_t lo = 0, hi = n - 1;  // values[lo] <= x, and x < values[hi] unless x is the last value
    while (hi - lo > 1) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (adValue[mid] <= x)
            lo = mid;
        else
            hi = mid;
    }
    *piIndex = lo;
    return 0;
}

// Builds the samples of the interval from point j to point j + 1, as curve parameters, image
// parameters and interleaved (u, v) pairs. On success the caller owns the three arrays; on failure
// its pointers are left as they were.
extern "C" int ap_PrepareParameters(const UV_PASS_TABLE* pzParts, int32_t j, const double* adU, int32_t nU,
                                    const double* adV, int32_t nV, const double* adT, int32_t nT, int32_t* pnSample,
                                    double** ppdT, double** ppdS, double** ppdUv)
{
    static const char* const kName = "ap_PrepareParameters";
    if (pzParts == nullptr || j < 0 || j + 1 >= pzParts->npnt || pnSample == nullptr || ppdT == nullptr ||
        ppdS == nullptr || ppdUv == nullptr)
        return Fail(kName, 16, "internal inconsistency");
    const UV_PASS_POINT* A = uvPassPoint(pzParts, j);
    const UV_PASS_POINT* B = uvPassPoint(pzParts, j + 1);
    int32_t iA = 0, iB = 0;
    if (ap_GetIs(A->t, nT, adT, &iA) != 0)
        return Fail(kName, 21, "unknown error.");
    if (ap_GetIs(B->t, nT, adT, &iB) != 0)
        return Fail(kName, 22, "unknown error.");
    int32_t iuA = 0, ivA = 0, iuB = 0, ivB = 0;
    if (ap_GetIs(A->u, nU, adU, &iuA) != 0 || ap_GetIs(A->v, nV, adV, &ivA) != 0 ||
        ap_GetIs(B->u, nU, adU, &iuB) != 0 || ap_GetIs(B->v, nV, adV, &ivB) != 0)
        return Fail(kName, 11, "error in nfGetIs()");
    const int32_t d = std::abs(iB - iA), du = std::abs(iuB - iuA), dv = std::abs(ivB - ivA);
    // More samples are taken where more knot spans are crossed, and one crossed knot of the 3D
    // curve is free. Without any crossing m is 3, giving the fractions 0.25, 0.5, 0.75; two u
    // spans crossed give m = 11, in twelfths.
    const int32_t m = 4 * std::max({du, dv, d - 1}) + 3;
    const bool bFirst = j == 0, bLast = j + 2 == pzParts->npnt;
    // Inner samples leave out both ends. The first interval adds its end B and the last one adds
    // its start A; a table with a single interval gets both, so five samples at least.
    const int32_t nSample = m + (bFirst ? 1 : 0) + (bLast ? 1 : 0);
    Block zT, zS, zUv;
    if (hxMemAlc(static_cast<size_t>(nSample), sizeof(double), reinterpret_cast<void**>(zT.Out())) != 0)
        return Fail(kName, 13, "memory allocation errort()");
    if (hxMemAlc(static_cast<size_t>(nSample), sizeof(double), reinterpret_cast<void**>(zS.Out())) != 0)
        return Fail(kName, 14, "memory allocation errort()");
    if (hxMemAlc(2 * static_cast<size_t>(nSample), sizeof(double), reinterpret_cast<void**>(zUv.Out())) != 0)
        return Fail(kName, 15, "memory allocation errort()");
    double* t = zT.Get();
    double* s = zS.Get();
    double* uv = zUv.Get();
    int32_t q = 0;
    const auto Put = [&](double dt, double ds, double du_, double dv_) {
        t[q] = dt;
        s[q] = ds;
        uv[2 * q] = du_;
        uv[2 * q + 1] = dv_;
        ++q;
    };
    // A goes in before the inner samples and B after them, so the samples run from A to B. The
    // length comparison relies on these positions.
    if (bLast)
        Put(A->t, A->s, A->u, A->v);
    for (int32_t i = 1; i <= m; ++i) {
        const double f = static_cast<double>(i) / static_cast<double>(m + 1);
        Put(A->t + f * (B->t - A->t), A->s + f * (B->s - A->s), A->u + f * (B->u - A->u), A->v + f * (B->v - A->v));
    }
    if (bFirst)
        Put(B->t, B->s, B->u, B->v);
    if (q != nSample)
        return Fail(kName, 16, "internal inconsistency");
    *pnSample = nSample;
    *ppdT = zT.Release();
    *ppdS = zS.Release();
    *ppdUv = zUv.Release();
    return 0;
}

extern "C" int ap_GetPointOnSurface(const NW_CURVE* pzUv, double s, const NF_SURFACE* pzSurface, double adPnt[3])
{
    static const char* const kName = "ap_GetPointOnSurface";
    double c[3];
    if (nwCvVect(pzUv, s, 0, c, nullptr) != 0)
        return Fail(kName, 1, "error in nwCvVect()");
    double r[4];
    uv::SurfaceRange(pzSurface, r);
    // An image point slightly outside the surface is moved to its border before evaluation. The
    // length comparison thus does not notice such an overshoot.
    const double u = std::clamp(c[0], r[0], r[1]), v = std::clamp(c[1], r[2], r[3]);
    if (nfSfVect(pzSurface, u, v, 0, adPnt, nullptr, nullptr) != 0)
        return Fail(kName, 2, "error in nfSfVect()");
    return 0;
}

// Compares the polyline lengths of the image (L2) and the 3D curve (L3) over one interval and
// flags a gross mismatch. This finds loops and detours of the image that distances at the samples
// could miss. piFlag must not be null, as it is written before anything else.
extern "C" int ap_IsDiscrepant3DAndUv3D(double dTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve,
                                        const NW_CURVE* pzUv, const UV_PASS_TABLE* pzParts, int32_t chainnext,
                                        int32_t next, int32_t iLast, int32_t j, int32_t nSample, const double* adT,
                                        const double* adS, int32_t first, int32_t relax, int32_t* piFlag)
{
    static const char* const kName = "ap_IsDiscrepant3DAndUv3D";
    *piFlag = 0;
    const UV_PASS_POINT* A = uvPassPoint(pzParts, j);
    const UV_PASS_POINT* B = uvPassPoint(pzParts, j + 1);
    // Where an end point is already off by more than the tolerance or lies on a pole side, the
    // lengths are not compared and the flag stays 0.
    if (A->gap > dTol || B->gap > dTol || A->poleside != UV_SIDE_NONE || B->poleside != UV_SIDE_NONE)
        return 0;
    const bool bFirst = j == 0, bLast = j == iLast;
    // The polylines run from A over the interior samples to B; the sample
    // arrays hold A first for the last interval and B last for the first.
    const int32_t q0 = bLast ? 1 : 0;
    double L2 = 0.0, L3 = 0.0, adPrev2[3], adPrev3[3], ad2[3], ad3[3];
    if (ap_GetPointOnSurface(pzUv, A->s, pzSurface, adPrev2) != 0)
        return Fail(kName, 1, "error in ap_GetPointOnSurface()");
    if (nwCvVect(pzCurve, A->t, 0, adPrev3, nullptr) != 0)
        return Fail(kName, 4, "error in nwCvVect()");
    // In this case the gap between the two starting points is counted as part of the 3D length,
    // which lowers the ratio L2 / L3.
    if (bFirst && chainnext == 1 && next == 0) {
        const double d = Dist3(adPrev2, adPrev3);
        if (d > zbGetPntTol())
            L3 += d;
    }
    for (int32_t q = q0; q < nSample; ++q) {
        if (ap_GetPointOnSurface(pzUv, adS[q], pzSurface, ad2) != 0)
            return Fail(kName, 2, "error in ap_GetPointOnSurface()");
        if (nwCvVect(pzCurve, adT[q], 0, ad3, nullptr) != 0)
            return Fail(kName, 5, "error in nwCvVect()");
        L2 += Dist3(adPrev2, ad2);
        L3 += Dist3(adPrev3, ad3);
        std::copy(ad2, ad2 + 3, adPrev2);
        std::copy(ad3, ad3 + 3, adPrev3);
    }
    // The first interval already had B as its last sample, so only the others need the closing
    // chord.
    if (!bFirst) {
        if (ap_GetPointOnSurface(pzUv, B->s, pzSurface, ad2) != 0)
            return Fail(kName, 3, "error in ap_GetPointOnSurface()");
        if (nwCvVect(pzCurve, B->t, 0, ad3, nullptr) != 0)
            return Fail(kName, 6, "error in nwCvVect()");
        L2 += Dist3(adPrev2, ad2);
        L3 += Dist3(adPrev3, ad3);
    }
    // Each ratio is formed only after its divisor passed its threshold.
    const double e = zbGetPrmTol(), fit = zbGetFitTol();
    bool bFlag = false;
    // Only this mode also flags a 3D curve that is much longer than its image; the other one looks
    // just for an image that is too long.
    if (uvGetChdMod() == 1) {
        if (relax == 0)
            bFlag = (L3 > dTol && L2 > e && L3 / L2 > 3.0) || (L2 > dTol && L3 > e && L2 / L3 > 6.0);
        else
            bFlag = (L3 > dTol && L2 > fit && L3 / L2 > 150.0) || (L2 > dTol && L3 > fit && L2 / L3 > 300.0);
    } else if (relax == 0) {
        // The argument first comes from the caller and is not the first interval, bFirst. An image
        // of length 4 over a curve of length 1 is flagged with first = 1, as 4 > 3, but passes
        // otherwise, as 4 is not above 6.
        bFlag = L2 > dTol && L3 > e && L2 / L3 > (first == 1 ? 3.0 : 6.0);
    } else {
        bFlag = L2 > dTol && L3 > fit && L2 / L3 > 300.0;
    }
    *piFlag = bFlag ? 1 : 0;
    return 0;
}

// One round of the check. Intervals come from pzParts, while the verdicts are stored in the points
// of pzTable, which can have fewer entries. pnBad, piClass and pdMaxDev may be null.
extern "C" int uvChkApx(const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface, UV_PASS_TABLE* pzTable,
                        const UV_PASS_TABLE* pzParts, const NW_CURVE* pzUv, double dTol, int32_t kntwis,
                        int32_t chainnext, int32_t next, int32_t lastround, int32_t first, int32_t relax,
                        int32_t* pnBad, int32_t* piClass, double* pdMaxDev)
{
    static const char* const kName = "uvChkApx";
    int32_t nBad = 0, iClass = UV_CHKAPX_CLASS_NONE;
    double dMaxDev = 0.0;
    // Returns go through Out, so the outputs also hold the counts reached so far when an error
    // ends the round. The call Out(0) below clears them before the arguments are tested.
    const auto Out = [&](int iRc) {
        if (pnBad != nullptr)
            *pnBad = nBad;
        if (piClass != nullptr)
            *piClass = iClass;
        if (pdMaxDev != nullptr)
            *pdMaxDev = dMaxDev;
        return iRc;
    };
    Out(0);
    if (pzCurve == nullptr)
        return Out(Fail(kName, UV_CHKAPX_RC_NO_CURVE, "illegal inputs ( crvp == NULL )."));
    if (pzSurface == nullptr)
        return Out(Fail(kName, UV_CHKAPX_RC_NO_SURFACE, "illegal inputs ( srfp == NULL )."));
    if (pzTable == nullptr)
        return Out(Fail(kName, UV_CHKAPX_RC_NO_TABLE, "illegal inputs ( pass0 == NULL )."));
    if (pzUv == nullptr)
        return Out(Fail(kName, UV_CHKAPX_RC_NO_UV, "illegal inputs (uvcrvp==NULL)."));
    // The intervals are walked over the parts table: without it nothing can
    // be checked.
    if (pzParts == nullptr)
        return Out(Fail(kName, UV_CHKAPX_RC_NO_PARTS, "illegal inputs ( parts == NULL )."));
    int32_t iType = -1;

    int32_t nU = 0, nV = 0, nT = 0;
    Block zU, zV, zT;
    if (ap_GetDistinctKnot(pzSurface, &nU, zU.Out(), &nV, zV.Out()) != 0)
        return Out(Fail(kName, UV_CHKAPX_RC_KNOTS, "err in ap_GetDistinctKnot()."));
    if (ap_GetDistinctKnotOf3DCurve(pzCurve, &nT, zT.Out()) != 0)
        return Out(Fail(kName, UV_CHKAPX_RC_CURVE_KNOTS, "err in ap_GetDistinctKnotOf3DCurve()."));

    const int32_t n = pzTable->npnt;
    // The last point starts no interval and is left out. CHECKING marks the points taken up in
    // this round, so the closing loop can tell them from the strays, which go back to UNVERIFIED.
    for (int32_t k = 0; k + 1 < n; ++k) {
        UV_PASS_POINT* p = uvPassPoint(pzTable, k);
        if (p->apxdone == UV_APX_UNVERIFIED)
            p->apxdone = UV_APX_CHECKING;
    }

    const int32_t nParts = pzParts->npnt;
    // The last interval starts at the point before the last. With fewer than two parts iLast is
    // negative and no interval is walked.
    const int32_t iLast = nParts - 2;
    int32_t nLengthBad = 0;
    // 0 or a code; *pbFail when interval j strays from the 3D curve.
    const auto CheckInterval = [&](int32_t j, bool* pbFail) {
        *pbFail = false;
        int32_t nSample = 0;
        Block zSt, zSs, zSuv;
        if (ap_PrepareParameters(pzParts, j, zU.Get(), nU, zV.Get(), nV, zT.Get(), nT, &nSample, zSt.Out(),
                                 zSs.Out(), zSuv.Out()) != 0)
            return Fail(kName, UV_CHKAPX_RC_PREPARE, "err in ap_PrepareParameters().");
        const double* adT = zSt.Get();
        const double* adS = zSs.Get();
        const double* adUv = zSuv.Get();
        // The stretch of s between the first and last sample, not the whole interval: for three
        // inner samples it is half of it, and with B added three quarters.
        const double dSpan = adS[nSample - 1] - adS[0];

        int32_t iLength = 0;
        if (ap_IsDiscrepant3DAndUv3D(dTol, pzSurface, pzCurve, pzUv, pzParts, chainnext, next, iLast, j, nSample, adT,
                                     adS, first, relax, &iLength) != 0)
            return Fail(kName, UV_CHKAPX_RC_LENGTH, "err in ap_IsDiscrepant3DAndUv3D().");
        // A length mismatch settles the interval before any projection is made, so it adds nothing
        // to dMaxDev. It is counted apart for the classification at the end.
        if (iLength != 0) {
            *pbFail = true;
            ++nLengthBad;
            return 0;
        }
        const IntervalProfile zProfile(pzCurve, pzSurface, pzUv, uvPassPoint(pzParts, j), uvPassPoint(pzParts, j + 1),
                                       dSpan, dTol, &dMaxDev);
        std::vector<double> vdF, vdD;
        for (int32_t q = 0; q < nSample; ++q) {
            double P[3], F[3], u = 0.0, v = 0.0, d = 0.0;
            int iBoundary = 0;
            if (nwCvVect(pzCurve, adT[q], 0, P, nullptr) != 0)
                return Fail(kName, UV_CHKAPX_RC_EVAL, "err in nwCvVect().");
            // The read-only form: other threads may work on the same surface.
            if (nfcSfPrp1(pzSurface, P, adUv[2 * q], adUv[2 * q + 1], F, &u, &v, &d, &iBoundary) > 0)
                return Fail(kName, UV_CHKAPX_RC_FOOT, "err in nfSfPrp1().");
            dMaxDev = std::max(dMaxDev, Dist3(P, F));
            double adFoot[3], dDist = 0.0;
            const int iRc =
                uvCkPtOnUv(F, pzSurface, pzUv, adS[q], dSpan, IntervalProfile::Accuracy(dTol), adFoot, &dDist);
            // A return of -1 is a finding, not an error: the image strays, just as with a distance
            // above the tolerance. Other nonzero codes end the check.
            if (iRc == -1 || (iRc == 0 && dDist > dTol)) {
                *pbFail = true;
                return 0;
            }
            if (iRc != 0)
                return Fail(kName, UV_CHKAPX_RC_NEAREST, "err in uvCkPtOnUv().");
            const double f = zProfile.Position(adS[q]);
            // Added end samples have positions 0 and 1 and are dropped here. The rest must rise
            // strictly, since Strays takes neighbours in the list as the bracket of a search.
            if (f > 0.0 && f < 1.0 && (vdF.empty() || f > vdF.back())) {
                vdF.push_back(f);
                vdD.push_back(dDist);
            }
        }
        // By now no sample is above the tolerance, so the profile looks only for bumps between
        // them.
        if (const int iRc = zProfile.Strays(vdF, vdD, pbFail))
            return Fail(kName, iRc, CheckComment(iRc));
        return 0;
    };
    const auto MarkStray = [&](UV_PASS_POINT* pk) {
        // Counts intervals, not points: two intervals that belong to the same point can both fail
        // and count twice.
        ++nBad;
        pk->apxstate = UV_APX_STRAY;
        pk->apxdone = UV_APX_UNVERIFIED;
    };

    // Intervals verified in an earlier round are left out while others fail,
    // but the curve is interpolated anew each round: before the curve is
    // passed they are checked against it as well.
    std::vector<std::pair<int32_t, int32_t>> vSkipped;
    int32_t nEntry = 0;
    for (int32_t j = 0; j <= iLast; ++j) {
        // Points with another poleentry than REAL have no entry in pzTable, so they are subtracted
        // to find k. For REAL, other, REAL the intervals 0 and 1 both belong to table point 0. A
        // table that starts with another kind gives k = -1 and is refused.
        if (uvPassPoint(pzParts, j)->poleentry != UV_ENTRY_REAL)
            ++nEntry;
        const int32_t k = j - nEntry;
        if (k < 0 || k > n - 1)
            return Out(Fail(kName, UV_CHKAPX_RC_MISMATCH, "inconsistent number of passing points"));
        UV_PASS_POINT* pk = uvPassPoint(pzTable, k);
        if (pk->apxdone == UV_APX_VERIFIED) {
            vSkipped.emplace_back(j, k);
            continue;
        }
        bool bFail = false;
        if (const int iRc = CheckInterval(j, &bFail))
            return Out(iRc);
        if (bFail) {
            MarkStray(pk);
            if (lastround != 0)
                break;
        }
    }
    // While another interval fails, the curve will be built again, so checking the skipped ones
    // would be wasted work. With no failure left they decide whether this curve passes.
    if (nBad == 0) {
        for (const auto& [j, k] : vSkipped) {
            bool bFail = false;
            if (const int iRc = CheckInterval(j, &bFail))
                return Out(iRc);
            if (bFail) {
                MarkStray(uvPassPoint(pzTable, k));
                if (lastround != 0)
                    break;
            }
        }
    }

    // All halves are integer divisions. With 60 control points and 40 intervals, 30 < 40 holds,
    // and 21 length failures exceed the half of 20, so the round ends with an error.
    if (kntwis == 0 && pzCurve->ncpnt > kManyControlPoints && pzCurve->ncpnt / 2 < iLast + 1 &&
        (iLast + 1) / 2 < nLengthBad)
        return Out(Fail(kName, UV_CHKAPX_RC_NOT_REDUCING, "3d-uv3d discrepancy is not reducing"));
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return Out(Fail(kName, UV_CHKAPX_RC_TYPE, "err in ac_GetNbfType()."));
    // Each length failure is also counted in nBad, so equal counts mean that no interval failed by
    // distance: 5 of 5 gives ALL_LENGTH, 3 of 5 gives SOME_LENGTH. The class stays NONE in the
    // last round.
    if (lastround == 0 && (iType == -1 || iType == 0) && nBad > 0 && nLengthBad > 0)
        iClass = nBad == nLengthBad ? UV_CHKAPX_CLASS_ALL_LENGTH : UV_CHKAPX_CLASS_SOME_LENGTH;
    for (int32_t k = 0; k + 1 < n; ++k) {
        UV_PASS_POINT* p = uvPassPoint(pzTable, k);
        // Strays are no longer CHECKING at this point, so their state from MarkStray is kept for
        // the next round. Error returns above skip this loop and leave the points at CHECKING.
        if (p->apxdone == UV_APX_CHECKING) {
            p->apxstate = UV_APX_FINE;
            p->apxdone = UV_APX_VERIFIED;
        }
    }
    return Out(0);
}
