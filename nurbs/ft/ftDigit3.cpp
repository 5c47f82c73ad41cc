/*
 * Samples one curve under the parametrisation of another: positions come from the shape curve,
 * parameters from a refined copy of the parameter curve, and the two are matched through s, which
 * a table for each curve pairs with its t. ftDigit3 runs the steps in order: refine, tabulate, cut
 * into parts at corner knots, then give each part its distinct knots, a clamped knot vector, a
 * sample target, sample pairs and positions. Each step reads what earlier ones stored in the part
 * table.
 */
#include "nurbs/ft/ftDigit3.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_ratflag.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using zb::Fail;

namespace {


const int32_t kTableSize = 500;

// Zeroed memory lets ftFreePartCurves run on a half-filled table, since pointers not yet set are
// null. At least one element is requested because calloc may return null for zero bytes, which
// would read as a failure.
template <class T>
T* CallocArray(size_t n)
{
    return static_cast<T*>(std::calloc(std::max<size_t>(n, 1), sizeof(T)));
}

// Span i in [k - 1, n - 1] with u_i <= t < u_{i+1}; t = u_n gives n - 1.
int32_t FindSpan(const NW_CURVE* pz, double t)
{
    const int32_t k = pz->mord, n = pz->ncpnt;
    int32_t low = k - 1, high = n, mid = (k + n - 1) / 2;
    while (mid != low) {
        if (t < pz->knot[mid])
            high = mid;
        else
            low = mid;
        mid = (low + high) / 2;
    }
    return low;
}


// Frees the held curve when the scope ends, on error paths too. Code that hands the curve to its
// caller must null p before then.
struct CurveOwner {
    NW_CURVE* p = nullptr;
    ~CurveOwner() { nwFreNbs(&p); }
};

} // namespace

// nPart must be the count that came with the table, since each entry owns five arrays and a curve.
// The caller's pointer is set to null, so a second call does nothing.
extern "C" void ftFreePartCurves(int32_t nPart, FT_PART_CURVE** ppzPart)
{
    if (ppzPart == nullptr || *ppzPart == nullptr)
        return;
    for (int32_t i = 0; i < nPart; ++i) {
        FT_PART_CURVE& r = (*ppzPart)[i];
        std::free(r.knotpair);
        std::free(r.knot);
        std::free(r.smppair);
        std::free(r.smppar);
        std::free(r.smppos);
        nwFreNbs(&r.fitcv);
    }
    std::free(*ppzPart);
    *ppzPart = nullptr;
}

// Gives the caller an owned copy in which each span wider than the underflow tolerance is split
// into c equal pieces by knot insertion; when c is 1 the plain copy goes out at once.
extern "C" int ap_CheckComplexCurve(const NW_CURVE* pzCurve, NW_CURVE** ppzOut)
{
    static const char* const kName = "(ap_CheckComplexCurve)";
    if (ppzOut == nullptr)
        return Fail(kName, 11, "NULL pointer");
    *ppzOut = nullptr;
    // The rational flag is settled on the copy: the caller's curve is only
    // read (it may be shared).
    CurveOwner zCopy;
    if (!nwIsSoundRecord(pzCurve) || nwCpyNbs(pzCurve, &zCopy.p) != 0)
        return Fail(kName, 2, "err in nwCpyNbs()");
    const ZB_TOL* pzTol = zbGetThreadTol();
    nwStRatF(pzTol, zCopy.p);
    const int32_t k = zCopy.p->mord;
    // Order 4 gives 1, order 5 gives 2 and order 6 gives (6 - 4) / 2 + 2 = 3; a rational curve of
    // order 6 is therefore cut into 6 pieces per span.
    const int32_t b = k <= 4 ? 1 : (k - 4) / 2 + 2;
    const int32_t c = zCopy.p->ratflg != 0 ? 2 * b : b;
    if (c <= 1) {
        *ppzOut = zCopy.p;
        zCopy.p = nullptr;
        return 0;
    }
    int32_t iChanged = 0;
    if (nwMdfKnt(pzTol, &iChanged, &zCopy.p) != 0)
        return Fail(kName, 3, "err in nwMdfKnt()");
    // n and the knots are read only now, because nwMdfKnt gets the address of the curve pointer
    // and may change both.
    const int32_t n = zCopy.p->ncpnt;
    std::vector<double> vdValue;
    if (!zb::Reserve(vdValue, static_cast<size_t>(c - 1) * static_cast<size_t>(n - k + 1)))
        return Fail(kName, 1, "err in calloc of knots[].");
    const double* u = zCopy.p->knot;
    const double dUndflw = zbGetUflTol();
    for (int32_t i = k; i <= n; ++i) {
        const double a = u[i - 1], e = u[i];
        if (e - a <= dUndflw)
            continue;
        for (int32_t q = 1; q < c; ++q) {
            const double v = a + (e - a) * q / c;
            if (v > e)
                break;
            vdValue.push_back(v);
        }
    }
    // All values are gathered before the first insertion because u points into the curve that the
    // swap hands to zNext, which frees it at the end of the pass.
    for (double v : vdValue) {
        CurveOwner zNext;
        if (nwInsNts(pzTol, v, k - 1, zCopy.p, &zNext.p) != 0)
            return Fail(kName, 4, "unknown error.");
        std::swap(zCopy.p, zNext.p);
    }
    *ppzOut = zCopy.p;
    zCopy.p = nullptr;
    return 0;
}

// Cuts the curve at interior knots of multiplicity k - 1; a higher one is an error. For k = 4 and
// knots {0,0,0,0,1,1,1,2,2,2,2}, n is 7, the group at 1 ends at index 6, and the parts run over
// knot indices 3 to 6 and 6 to 7.
extern "C" int ap_partcv(const NW_CURVE* pzCurve, int32_t* pnPart, FT_PART_CURVE** ppzPart)
{
    const int32_t k = pzCurve->mord, n = pzCurve->ncpnt;
    const double* u = pzCurve->knot;
    const double dParTol = zbGetZeroTol();
    *pnPart = 0;
    *ppzPart = nullptr;
    // Both end spans must have width. For the last one this also makes u[n] open a new group, so
    // the inner group before it is judged inside the loop.
    if (u[k] - u[k - 1] < dParTol)
        return Fail("(ap_partcv)", 1, "(ap_partcv)  first seg. degenerated?");
    if (u[n] - u[n - 1] < dParTol)
        return Fail("(ap_partcv)", 2, "(ap_partcv)  last  seg. degenerated?");
    std::vector<int32_t> viBoundary;  // last index of each corner knot group
    double dValue = u[k];
    int32_t nMult = 1;
    for (int32_t i = k + 1; i <= n; ++i) {
        if (u[i] - dValue >= dParTol) {
            if (nMult >= k)
                return Fail("(ap_partcv)", 3, "(ap_partcv)  too deep multiple knots.");
            if (nMult == k - 1)
                viBoundary.push_back(i - 1);
            dValue = u[i];
            nMult = 1;
        } else {
            ++nMult;
        }
    }
    const int32_t nPart = static_cast<int32_t>(viBoundary.size()) + 1;
    FT_PART_CURVE* az = CallocArray<FT_PART_CURVE>(static_cast<size_t>(nPart));
    if (az == nullptr)
        return Fail("(ap_partcv)", 4, "(ap_partcv)  err in calloc of ptcvtab[].");
    az[0].istart = k - 1;
    for (int32_t p = 0; p + 1 < nPart; ++p) {
        az[p].iend = viBoundary[p];
        az[p + 1].istart = viBoundary[p];
    }
    az[nPart - 1].iend = n;
    *pnPart = nPart;
    *ppzPart = az;
    return 0;
}

// Lists the distinct knots of one part with their s values, nSpan + 1 pairs for nSpan spans. The
// caller owns the array on success; on failure the outputs stay 0 and null.
extern "C" int ap_flknot(const NW_CURVE* pzCurve, int32_t iStart, int32_t iEnd, int32_t nTab,
                         const FT_ST_ENTRY* azTab, int32_t* pnSpan, FT_TS_PAIR** ppzPair)
{
    const double* u = pzCurve->knot;
    const double dParTol = zbGetZeroTol();
    *pnSpan = 0;
    *ppzPair = nullptr;
    std::vector<int32_t> viKnot;
    double dLast = u[iStart];
    for (int32_t i = iStart + 1; i <= iEnd; ++i) {
        if (u[i] - dLast > dParTol) {
            viKnot.push_back(i);
            dLast = u[i];
        }
    }
    const int32_t j = static_cast<int32_t>(viKnot.size());
    if (j == 0)
        return Fail("(ap_flknot)", 1, "(ap_flknot)  part curve degenerated?");
    FT_TS_PAIR* az = CallocArray<FT_TS_PAIR>(static_cast<size_t>(j) + 1);
    if (az == nullptr)
        return Fail("(ap_flknot)", 2, "(ap_flknot)  err in calloc of flknot[].");
    az[0].t = u[iStart];
    if (ftCvttss(nTab, azTab, az[0].t, &az[0].s) != 0) {
        std::free(az);
        return Fail("(ap_flknot)", 3, "(ap_flknot)  err in ftCvttss().");
    }
    for (int32_t q = 0; q < j; ++q) {
        az[q + 1].t = u[viKnot[q]];
        if (ftCvttss(nTab, azTab, az[q + 1].t, &az[q + 1].s) != 0) {
            std::free(az);
            return Fail("(ap_flknot)", 4, "(ap_flknot)  err in ftCvttss().");
        }
    }
    *pnSpan = j;
    *ppzPair = az;
    return 0;
}

// Builds a clamped knot vector for one part: each end value k times, the inner knots with their
// multiplicity between. Order 3 knots {0,0,0,1,2,2,2} with iStart 2 and iEnd 4 keep the inner 1
// and give the same seven knots.
extern "C" int ap_bsknot(const NW_CURVE* pzCurve, int32_t iStart, int32_t iEnd, int32_t* pnKnot, double** ppdKnot)
{
    const int32_t k = pzCurve->mord;
    const double* u = pzCurve->knot;
    const double dParTol = zbGetZeroTol();
    const double a = u[iStart], b = u[iEnd];
    int32_t nInner = 0;
    for (int32_t i = iStart + 1; i < iEnd; ++i)
        if (u[i] - a > dParTol && b - u[i] > dParTol)
            ++nInner;
    double* ad = CallocArray<double>(static_cast<size_t>(nInner + 2 * k));
    if (ad == nullptr)
        return Fail("(ap_bsknot)", 1, "(ap_bsknot)  err in calloc of bsknot[].");
    int32_t w = 0;
    for (int32_t i = 0; i < k; ++i)
        ad[w++] = a;
    // The inner knots must follow iStart directly, which holds because ap_partcv starts a part at
    // the last index of a knot group.
    for (int32_t i = 1; i <= nInner; ++i)
        ad[w++] = u[iStart + i];
    for (int32_t i = 0; i < k; ++i)
        ad[w++] = b;
    *pnKnot = w;
    *ppdKnot = ad;
    return 0;
}

// Counts the non-empty spans that the stretch from sa to sb touches, partly covered ones included.
// With order 3, knots {0,0,0,1,2,3,3,3} and parameters 0.5 and 1.5 the end spans are 2 and 3, and
// the count is 2.
extern "C" int ap_contsg(double sa, double sb, const NW_CURVE* pzCurve, int32_t nTab, const FT_ST_ENTRY* azTab,
                         int32_t* pnSeg)
{
    double ta = 0, tb = 0;
    if (ftCvsstt(nTab, azTab, sa, &ta) != 0)
        return Fail("(ap_contsg)", 1, "(ap_contsg)  err in ftCvsstt().");
    if (ftCvsstt(nTab, azTab, sb, &tb) != 0)
        return Fail("(ap_contsg)", 2, "(ap_contsg)  err in ftCvsstt().");
    const int32_t ia = FindSpan(pzCurve, ta), ib = FindSpan(pzCurve, tb);
    const double* u = pzCurve->knot;
    const double dParTol = zbGetZeroTol();
    int32_t nCount = 0;
    double dLast = u[ia];
    for (int32_t i = ia + 1; i <= ib + 1; ++i) {
        if (u[i] - dLast > dParTol) {
            ++nCount;
            dLast = u[i];
        }
    }
    if (nCount <= 0)
        return Fail("(ap_contsg)", 3, "(ap_contsg)  part cv with no segments?");
    *pnSeg = nCount;
    return 0;
}

// A span with fewer than two inner samples loses a lone one and gets points at one and two thirds
// instead: between 0 and 3, a sample at 1.2 is replaced by 1 and 2. Pairs must ascend in t, and
// azPair is rewritten only on success.
extern "C" int ap_InsertEnoughPoint(int32_t nSpan, const FT_TS_PAIR* F, int32_t nTab, const FT_ST_ENTRY* azTab,
                                    int32_t* pnPair, FT_TS_PAIR* azPair, int32_t nRoom)
{
    static const char* const kName = "ap_InsertEnoughPoint";
    // A span needs two samples strictly inside it; samples on its knots
    // (the part's ends among them) stay where they are.
    std::vector<FT_TS_PAIR> vOut;
    const int32_t nIn = *pnPair;
    int32_t p = 0;
    for (int32_t q = 1; q <= nSpan; ++q) {
        if (p > nIn)
            return Fail(kName, 2, "internal error");
        while (p < nIn && azPair[p].t <= F[q - 1].t)
            vOut.push_back(azPair[p++]);
        const int32_t iFirst = p;
        while (p < nIn && azPair[p].t < F[q].t)
            ++p;
        if (p - iFirst >= 2) {
            vOut.insert(vOut.end(), azPair + iFirst, azPair + p);
            continue;
        }
        for (double f : {1.0 / 3.0, 2.0 / 3.0}) {
            FT_TS_PAIR z;
            z.t = (1.0 - f) * F[q - 1].t + f * F[q].t;
            if (ftCvttss(nTab, azTab, z.t, &z.s) != 0)
                return Fail(kName, 1, "error in ftCvttss()");
            vOut.push_back(z);
        }
    }
    while (p < nIn)
        vOut.push_back(azPair[p++]);
    if (static_cast<int32_t>(vOut.size()) > nRoom)
        return Fail(kName, 2, "internal error");
    std::copy(vOut.begin(), vOut.end(), azPair);
    *pnPair = static_cast<int32_t>(vOut.size());
    return 0;
}

// Spreads nTarget samples evenly in s, looks up their t and adds a midpoint in t to spans they
// jump over; ap_InsertEnoughPoint then tops up sparse spans. The result can hold more than nTarget
// pairs.
extern "C" int ap_parary(int32_t nTarget, int32_t nSpan, const FT_TS_PAIR* F, int32_t nTab, const FT_ST_ENTRY* azTab,
                         int32_t* pnPair, FT_TS_PAIR** ppzPair)
{
    static const char* const kName = "(ap_parary)";
    *pnPair = 0;
    *ppzPair = nullptr;
    // Enough because a span gets at most one midpoint here, and topping up stops at two inner
    // samples.
    const size_t nRoom = static_cast<size_t>(nTarget) + 2 * static_cast<size_t>(nSpan);
    std::vector<FT_TS_PAIR> v;
    if (nTarget < 2 || !zb::Reserve(v, nRoom))
        return Fail(kName, 1, "(ap_parary)  err in calloc of subpary[].");
    const double sa = F[0].s, sb = F[nSpan].s, h = (sb - sa) / (nTarget - 1);
    auto Mid = [&](int32_t a, int code) {
        FT_TS_PAIR z;
        z.t = 0.5 * (F[a].t + F[a + 1].t);
        if (ftCvttss(nTab, azTab, z.t, &z.s) != 0)
            return Fail(kName, code, "(ap_parary)  err in ftCvttss().");
        v.push_back(z);
        return 0;
    };
    v.push_back({F[0].t, sa});
    int32_t o = 1;  // next knot not passed
    for (int32_t r = 1; r <= nTarget - 2; ++r) {
        FT_TS_PAIR z;
        z.s = sa + r * h;
        if (ftCvsstt(nTab, azTab, z.s, &z.t) != 0)
            return Fail(kName, r == 1 ? 3 : 5, "(ap_parary)  err in ftCvsstt().");
        // With knots at 0, 1, 2, 3 and a first sample at t = 2.5, e becomes 2, midpoints go in at
        // 0.5 and 1.5 before the sample, and o moves to 3.
        if (o <= nSpan && z.t >= F[o].t) {
            int32_t e = o;  // last knot passed
            while (e + 1 <= nSpan && F[e + 1].t <= z.t)
                ++e;
            // Spans passed wholly get their midpoint; on the first step the
            // span that holds only the start counts as passed.
            for (int32_t a = r == 1 ? o - 1 : o; a < e; ++a)
                if (Mid(a, r == 1 ? 4 : 6) != 0)
                    return r == 1 ? 4 : 6;
            o = e + 1;
        }
        v.push_back(z);
    }
    for (int32_t a = o; a < nSpan; ++a)
        if (Mid(a, 8) != 0)
            return 8;
    v.push_back({F[nSpan].t, F[nSpan].s});
    FT_TS_PAIR* az = CallocArray<FT_TS_PAIR>(nRoom);
    if (az == nullptr)
        return Fail(kName, 1, "(ap_parary)  err in calloc of subpary[].");
    if (v.size() > nRoom) {
        std::free(az);
        return Fail(kName, 9, "(ap_parary)  err in ap_InsertEnoughPoint().");
    }
    std::copy(v.begin(), v.end(), az);
    int32_t nPair = static_cast<int32_t>(v.size());
    if (ap_InsertEnoughPoint(nSpan, F, nTab, azTab, &nPair, az, static_cast<int32_t>(nRoom)) != 0) {
        std::free(az);
        return Fail(kName, 9, "(ap_parary)  err in ap_InsertEnoughPoint().");
    }
    *pnPair = nPair;
    *ppzPair = az;
    return 0;
}

// The caller releases the table with ftFreePartCurves. The outputs are filled only once all parts
// are complete.
extern "C" int ftDigit3(const NW_CURVE* pzShape, int32_t nDensity, const NW_CURVE* pzParam, int32_t* pnPart,
                        FT_PART_CURVE** ppzPart)
{
    static const char* const kName = "ftDigit3";
    if (pnPart != nullptr)
        *pnPart = 0;
    if (ppzPart != nullptr)
        *ppzPart = nullptr;
    if (!nwIsSoundRecord(pzShape))
        return Fail(kName, 1, "No input 1st curve(shape)?");
    if (nDensity < 4)
        return Fail(kName, 2, "sampling density < 4.");
    if (!nwIsSoundRecord(pzParam) || pnPart == nullptr || ppzPart == nullptr)
        return Fail(kName, 3, "No input 2nd curve(param)?");
    // Later steps use this refined copy, so istart and iend index its knots and not those of
    // pzParam.
    CurveOwner zR;
    if (ap_CheckComplexCurve(pzParam, &zR.p) != 0)
        return Fail(kName, 21, "err in ap_CheckComplexCurve().");
    std::vector<FT_ST_ENTRY> TA, TC;
    if (!zb::Resize(TA, kTableSize) || !zb::Resize(TC, kTableSize))
        return Fail(kName, 4, "err in ftSTconv().");
    if (ftSTconv(pzShape, kTableSize, TA.data()) != 0)
        return Fail(kName, 4, "err in ftSTconv().");
    if (ftSTconv(zR.p, kTableSize, TC.data()) != 0)
        return Fail(kName, 5, "err in ftSTconv().");

    int32_t nPart = 0;
    FT_PART_CURVE* az = nullptr;
    if (ap_partcv(zR.p, &nPart, &az) != 0)
        return Fail(kName, 6, "err in ap_partcv().");
    // Holds references, so it sees nPart and az as they are on leaving: an early return frees the
    // table, while the null set before success leaves nothing to free.
    struct TableOwner {
        int32_t& n;
        FT_PART_CURVE*& p;
        ~TableOwner() { ftFreePartCurves(n, &p); }
    } zOwner{nPart, az};

    for (int32_t i = 0; i < nPart; ++i)
        if (ap_flknot(zR.p, az[i].istart, az[i].iend, kTableSize, TC.data(), &az[i].nspan, &az[i].knotpair) != 0)
            return Fail(kName, 7, "err in ap_flknot().");
    for (int32_t i = 0; i < nPart; ++i)
        if (ap_bsknot(zR.p, az[i].istart, az[i].iend, &az[i].nknot, &az[i].knot) != 0)
            return Fail(kName, 8, "err in ap_bsknot().");
    for (int32_t i = 0; i < nPart; ++i) {
        int32_t nSegA = 0;
        const FT_TS_PAIR* F = az[i].knotpair;
        if (ap_contsg(F[0].s, F[az[i].nspan].s, pzShape, kTableSize, TA.data(), &nSegA) != 0)
            return Fail(kName, 9, "err in ap_contsg().");
        // The curve with more spans in the stretch sets the count, and neighbouring spans share an
        // end sample: 2 shape spans, 3 parameter spans and density 4 give 3 * 3 + 1 = 10.
        az[i].ntarget = std::max(nSegA, az[i].nspan) * (nDensity - 1) + 1;
    }
    for (int32_t i = 0; i < nPart; ++i)
        if (ap_parary(az[i].ntarget, az[i].nspan, az[i].knotpair, kTableSize, TC.data(), &az[i].nsample,
                      &az[i].smppair) != 0)
            return Fail(kName, 11, "err in ap_parary().");
    for (int32_t i = 0; i < nPart; ++i) {
        FT_PART_CURVE& r = az[i];
        r.smppar = CallocArray<double>(static_cast<size_t>(r.nsample));
        if (r.smppar == nullptr)
            return Fail(kName, 12, "err in calloc of smppar[].");
        r.smppos = CallocArray<double>(3 * static_cast<size_t>(r.nsample));
        if (r.smppos == nullptr)
            return Fail(kName, 13, "err in calloc of smppos[].");
        // The s of a sample joins the curves: the position is read off the shape at the parameter
        // its table gives for s, while the stored parameter is the t on the refined parameter
        // curve.
        for (int32_t l = 0; l < r.nsample; ++l) {
            double tA = 0;
            if (ftCvsstt(kTableSize, TA.data(), r.smppair[l].s, &tA) != 0)
                return Fail(kName, 15, "err in ftCvsstt().");
            if (nwCvVect(pzShape, tA, 0, &r.smppos[3 * l], nullptr) != 0)
                return Fail(kName, 16, "err in nwCvVect().");
            r.smppar[l] = r.smppair[l].t;
        }
    }
    *pnPart = nPart;
    *ppzPart = az;
    az = nullptr;
    return 0;
}
