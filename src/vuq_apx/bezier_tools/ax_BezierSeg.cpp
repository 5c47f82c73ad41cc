/*
 * Cuts a curve into Bezier segments, subdivides them, measures their highest forward difference
 * and joins them back into one curve. ax_GetBezierSegment tests the knots first and refines a
 * private copy if they are not in Bezier layout; the cut itself then reads knots and points purely
 * by index. A segment record owns two arrays of four doubles per point and goes back through
 * ax_FreeBezierSeg or ax_FreeBezierSegList, which skip null records. Out pointers are written
 * last, so a failing call leaves the caller's variable as it was. Segments handed to
 * ax_MakeNbcFromBezierSeg must be in curve order with one common point count.
 */
#include "vuq_apx/bezier_tools/ax_BezierSeg.h"

#include "vuq_apx/bezier_tools/ax_ReduceBezierCurveDegree.h"
#include "vuq_geometry/interface/spline/ax_CalcNumCombinationDb.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstring>

namespace {

// *pp is assigned even when the allocation fails, so it must not hold a pointer that is still
// needed.
template <class T>
int Calloc(size_t n, T** pp)
{
    void* p = nullptr;
    const int iRc = ax_calloc(n, sizeof(T), &p);
    *pp = static_cast<T*>(p);
    return iRc;
}

// Cuts a curve whose knots are in exact Bezier layout.
int st_ExtractSegments(const double adTol[3], const NW_CURVE* pzCrv, int* pnSeg, AX_BEZIER_SEG*** pppzSegs)
{
    static const char* const NAME = "st_ExtractSegments";
    if (pnSeg == nullptr || pppzSegs == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int32_t k = 0, n = 0;
    // k is the order and n the point count; k below 2 would make the division by k - 1 below fail.
    if (nwGetInt(pzCrv, &k, &n, nullptr) != 0 || k < 2 || n < k)
        return ax_Fail(NAME, 11, "nwGetInt");
    int iRational = 0;
    // Rationality is decided once from the weights of the whole curve, so the segments of one cut
    // share the same flag.
    if (ax_IsReallyRationalCurve(adTol[1], pzCrv, &iRational) != 0)
        return ax_Fail(NAME, 12, "ax_IsReallyRationalCurve");
    // Neighbouring segments share one point, so 10 points of order 4 give (10 - 1) / (4 - 1) = 3
    // segments.
    const int nSeg = (n - 1) / (k - 1);
    AX_BEZIER_SEG** ppz = nullptr;
    if (Calloc(static_cast<size_t>(nSeg), &ppz) != 0)
        return ax_Fail(NAME, 13, "ax_calloc");
    for (int i = 0; i < nSeg; ++i) {
        if (ax_AllocateBezierSeg(k, k, &ppz[i]) != 0) {
            // The release walks the whole list and skips null entries, so the slots not yet filled
            // have to be null at this point.
            ax_FreeBezierSegList(nSeg, &ppz);
            return ax_Fail(NAME, 21, "ax_AllocateBezierSeg");
        }
        AX_BEZIER_SEG* pz = ppz[i];
        pz->iRational = iRational != 0 ? 1 : 0;
        pz->dAllowance = adTol[2];
        // Index of the last knot of the break that opens segment i. With order 4, knots
        // 0,0,0,0,1,1,1,2,2,2,3,3,3,3 and i = 1 it is 2 * 3 = 6: knot[6] is 1 and knot[7] is 2,
        // the interval of the middle segment.
        const size_t iKnot = static_cast<size_t>(i + 1) * static_cast<size_t>(k - 1);
        pz->dStart = pzCrv->knot[iKnot];
        pz->dEnd = pzCrv->knot[iKnot + 1];
        for (int j = 0; j < k; ++j) {
            double* p = pz->adCpt + 4 * j;
            // Segment i starts at the last point of segment i - 1, so a junction point is stored
            // in both records.
            nwGetXYZW(pzCrv, (k - 1) * i + j, p);
            // Equal weights other than 1 would scale the forward differences
            // that the deviation estimates rest on.
            if (!iRational && p[3] != 1.0 && p[3] != 0.0) {
                p[0] /= p[3];
                p[1] /= p[3];
                p[2] /= p[3];
                p[3] = 1.0;
            }
            // Taken after the division by the weight, so both arrays start out with the same
            // values.
            std::memcpy(pz->adOrgCpt + 4 * j, pz->adCpt + 4 * j, 4 * sizeof(double));
        }
    }
    *pnSeg = nSeg;
    *pppzSegs = ppz;
    return 0;
}

} // namespace

// A count of zero is accepted and gets no array for that part; callers have to test the count
// before they copy points.
int ax_AllocateBezierSeg(int n, int nOrg, AX_BEZIER_SEG** ppzOut)
{
    static const char* const NAME = "ax_AllocateBezierSeg";
    if (ppzOut == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (n < 0 || nOrg < 0)
        return ax_Fail(NAME, 2, "negative point count");
    AX_BEZIER_SEG* pz = nullptr;
    if (Calloc(1, &pz) != 0)
        return ax_Fail(NAME, 11, "ax_calloc");
    if ((n > 0 && Calloc(4 * static_cast<size_t>(n), &pz->adCpt) != 0) ||
        (nOrg > 0 && Calloc(4 * static_cast<size_t>(nOrg), &pz->adOrgCpt) != 0)) {
        ax_FreeBezierSeg(&pz);
        return ax_Fail(NAME, 12, "ax_calloc");
    }
    pz->iNumCpt = n;
    pz->iNumOrgCpt = nOrg;
    *ppzOut = pz;
    return 0;
}

// Deep copy: the new record gets its own arrays and has to be released separately from the source.
int ax_CopyBezierSeg(const AX_BEZIER_SEG* pzSrc, AX_BEZIER_SEG** ppzOut)
{
    static const char* const NAME = "ax_CopyBezierSeg";
    if (pzSrc == nullptr || ppzOut == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    AX_BEZIER_SEG* pz = nullptr;
    if (ax_AllocateBezierSeg(pzSrc->iNumCpt, pzSrc->iNumOrgCpt, &pz) != 0)
        return ax_Fail(NAME, 11, "ax_AllocateBezierSeg");
    pz->iRational = pzSrc->iRational;
    pz->dStart = pzSrc->dStart;
    pz->dEnd = pzSrc->dEnd;
    pz->dAllowance = pzSrc->dAllowance;
    // A record without points has no array, and memcpy must not be given a null pointer even for
    // zero bytes.
    if (pzSrc->iNumCpt > 0)
        std::memcpy(pz->adCpt, pzSrc->adCpt, 4 * sizeof(double) * static_cast<size_t>(pzSrc->iNumCpt));
    if (pzSrc->iNumOrgCpt > 0 && pzSrc->adOrgCpt != nullptr)
        std::memcpy(pz->adOrgCpt, pzSrc->adOrgCpt, 4 * sizeof(double) * static_cast<size_t>(pzSrc->iNumOrgCpt));
    *ppzOut = pz;
    return 0;
}

// The arrays are released before the record because their addresses are stored in it. The caller's
// pointer is cleared, so a second call on the same variable does nothing and returns 0.
int ax_FreeBezierSeg(AX_BEZIER_SEG** ppzSeg)
{
    if (ppzSeg == nullptr)
        return ax_Fail("ax_FreeBezierSeg", 1, "NULL pointer");
    if (*ppzSeg == nullptr)
        return 0;
    void* p = (*ppzSeg)->adCpt;
    ax_free(&p);
    p = (*ppzSeg)->adOrgCpt;
    ax_free(&p);
    p = *ppzSeg;
    ax_free(&p);
    *ppzSeg = nullptr;
    return 0;
}

// n must not exceed the length of the list. Null entries are skipped, which lets a caller move
// segments out, null their slots and still release the rest here.
int ax_FreeBezierSegList(int n, AX_BEZIER_SEG*** pppzSegs)
{
    if (pppzSegs == nullptr)
        return ax_Fail("ax_FreeBezierSegList", 1, "NULL pointer");
    if (*pppzSegs == nullptr)
        return 0;
    for (int i = 0; i < n; ++i)
        ax_FreeBezierSeg(&(*pppzSegs)[i]);
    void* p = *pppzSegs;
    ax_free(&p);
    *pppzSegs = nullptr;
    return 0;
}

// pzCrv must not be null, as it is read without a test. A true result is what makes the index
// arithmetic of st_ExtractSegments valid.
bool ax_HasBezierKnotLayout(double dTol, const NW_CURVE* pzCrv)
{
    const int k = pzCrv->mord;
    const int n = pzCrv->ncpnt;
    if (k < 2 || n < k || (n - 1) % (k - 1) != 0)
        return false;
    const double* t = pzCrv->knot;
    auto Same = [&](int i, int j) { return std::fabs(t[i] - t[j]) <= dTol; };
    // The first k knots must agree with t[0] and the last k with t[n], which is the clamped form
    // at both ends.
    for (int i = 1; i < k; ++i)
        if (!Same(0, i) || !Same(n, n + i))
            return false;
    // Group g of the interior breaks holds knots k + (g-1)(k-1) .. k + g(k-1) - 1.
    for (int i = k; i < n; i += k - 1) {
        // A new group must lie more than dTol above the knot before it. Together with the loop
        // below this makes the multiplicity exactly k - 1, neither lower nor higher.
        if (Same(i - 1, i) || t[i] < t[i - 1])
            return false;
        for (int j = 1; j < k - 1; ++j)
            if (!Same(i, i + j))
                return false;
    }
    // Separates the end group from the last interior break, or from the start knots when n equals
    // k and there is no interior break.
    return !Same(n - 1, n) && t[n] > t[n - 1];
}

// On success the caller owns the list. The input curve is not modified on either path.
int ax_GetBezierSegment(const double adTol[3], const NW_CURVE* pzCrv, int* pnSeg, AX_BEZIER_SEG*** pppzSegs)
{
    static const char* const NAME = "ax_GetBezierSegment";
    if (adTol == nullptr || pzCrv == nullptr || pnSeg == nullptr || pppzSegs == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // The cut reads knots and points by index, so the layout must be exact,
    // not only of sufficient multiplicity; an analytic form does not matter.
    if (ax_HasBezierKnotLayout(adTol[1], pzCrv)) {
        if (st_ExtractSegments(adTol, pzCrv, pnSeg, pppzSegs) != 0)
            return ax_Fail(NAME, 31, "st_ExtractSegments");
        return 0;
    }
    na::CurveHolder zCopy;
    if (nwCpyNbs(pzCrv, zCopy.Out()) != 0)
        return ax_Fail(NAME, 21, "nwCpyNbs");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t bChanged = 0;
    // nwMdfKnt takes the address of the pointer and can hand back another record, so the holder
    // gives up its curve first. Reset takes back whatever is there before the result code is
    // tested, so the error path releases it too.
    NW_CURVE* pzWork = zCopy.Release();
    const int iRc = nwMdfKnt(&zTol, &bChanged, &pzWork);
    zCopy.Reset(pzWork);
    if (iRc != 0)
        return ax_Fail(NAME, 22, "nwMdfKnt");
    // A successful nwMdfKnt is not enough. A break of full multiplicity, such as 0.5 three times
    // at order 3, gets this far and is refused here.
    if (!ax_HasBezierKnotLayout(adTol[1], zCopy.Get()))
        return ax_Fail(NAME, 24, "knots cannot be brought into Bezier layout");
    if (st_ExtractSegments(adTol, zCopy.Get(), pnSeg, pppzSegs) != 0)
        return ax_Fail(NAME, 23, "st_ExtractSegments");
    return 0;
}

// Neither the intervals nor the shared points of neighbours are compared: apart from the first
// dStart, knots come from the dEnd values, and junction points from the earlier segment.
int ax_MakeNbcFromBezierSeg(int nSeg, AX_BEZIER_SEG* const* ppzSegs, NW_CURVE** ppzOut)
{
    static const char* const NAME = "ax_MakeNbcFromBezierSeg";
    if (ppzSegs == nullptr || ppzOut == nullptr)
        return ax_Fail(NAME, 1, "NULLL pointer");
    if (nSeg < 1)
        return ax_Fail(NAME, 2, "Illegal input (iNumSeg)");
    for (int i = 0; i < nSeg; ++i)
        if (ppzSegs[i] == nullptr)
            return ax_Fail(NAME, 1, "NULLL pointer");
    const int n = ppzSegs[0]->iNumCpt;
    for (int i = 1; i < nSeg; ++i)
        if (ppzSegs[i]->iNumCpt != n)
            return ax_Fail(NAME, 3, "orders are not same");
    if (n < 2 || n > ZB_MAXORD)
        return ax_Fail(NAME, 3, "orders are not same");
    // Three segments of 4 points give 3 * 3 + 1 = 10 points and 14 knots. The product is formed in
    // 64 bits so that the range test below sees the true value.
    const int64_t m = static_cast<int64_t>(n - 1) * nSeg + 1;
    if (m + n > INT32_MAX)
        return ax_Fail(NAME, 2, "Illegal input (iNumSeg)");
    double* adKnot = nullptr;
    double* adCpt = nullptr;
    if (Calloc(static_cast<size_t>(m + n), &adKnot) != 0)
        return ax_Fail(NAME, 11, "ax_calloc");
    if (Calloc(4 * static_cast<size_t>(m), &adCpt) != 0) {
        void* p = adKnot;
        ax_free(&p);
        return ax_Fail(NAME, 12, "ax_calloc");
    }
    size_t iK = 0, iP = 0;
    // The start knot is written n times, each segment end n - 1 times and the last end once more:
    // 4 + 3 * 3 + 1 = 14 for three cubics.
    for (int j = 0; j < n; ++j)
        adKnot[iK++] = ppzSegs[0]->dStart;
    std::memcpy(adCpt, ppzSegs[0]->adCpt, 4 * sizeof(double));
    iP = 4;
    for (int i = 0; i < nSeg; ++i) {
        for (int j = 0; j < n - 1; ++j)
            adKnot[iK++] = ppzSegs[i]->dEnd;
        // Skips the first point of the segment, since that place is already filled by the end of
        // the one before.
        std::memcpy(adCpt + iP, ppzSegs[i]->adCpt + 4, 4 * sizeof(double) * static_cast<size_t>(n - 1));
        iP += 4 * static_cast<size_t>(n - 1);
    }
    adKnot[iK] = ppzSegs[nSeg - 1]->dEnd;
    NW_CURVE* pz = nullptr;
    const int iRc = nwStNURB(n, static_cast<int32_t>(m), adCpt, adKnot, &pz);
    void* p = adKnot;
    ax_free(&p);
    p = adCpt;
    ax_free(&p);
    if (iRc != 0) {
        nwFreNbs(&pz);
        return ax_Fail(NAME, 21, "nwStNURB");
    }
    *ppzOut = pz;
    return 0;
}

namespace {

// De Casteljau at x: left polygon in points 0..n-1, right in n-1..2n-2.
int st_CalcSplitControlsOfOrg(const AX_BEZIER_SEG* pzSeg, double x, double* adWork)
{
    if (pzSeg == nullptr || adWork == nullptr)
        return ax_Fail("st_CalcSplitControlsOfOrg", 1, "NULL pointer");
    const int n = pzSeg->iNumCpt;
    // Room for ZB_MAXORD + 1 points; ax_SplitBezierSegment checks the point count before it calls.
    double aadTri[ZB_MAXORD + 1][4];
    std::memcpy(aadTri, pzSeg->adCpt, 4 * sizeof(double) * static_cast<size_t>(n));
    std::memcpy(adWork, aadTri[0], 4 * sizeof(double));
    std::memcpy(adWork + 4 * (2 * n - 2), aadTri[n - 1], 4 * sizeof(double));
    for (int r = 1; r < n; ++r) {
        // Working in place is possible because i ascends: entry i + 1 still holds the value of the
        // previous round. The weight is interpolated like the coordinates.
        for (int i = 0; i < n - r; ++i)
            for (int c = 0; c < 4; ++c)
                aadTri[i][c] = (1.0 - x) * aadTri[i][c] + x * aadTri[i + 1][c];
        // Round r yields the r-th point from either end. For x values 0, 0, 1 cut at 0.5 the work
        // array becomes 0, 0, 0.25, 0.5, 1, and the last round writes the shared middle point from
        // both sides.
        std::memcpy(adWork + 4 * r, aadTri[0], 4 * sizeof(double));
        std::memcpy(adWork + 4 * (2 * n - 2 - r), aadTri[n - 1 - r], 4 * sizeof(double));
    }
    return 0;
}

int st_GetSplitSegment(const AX_BEZIER_SEG* pzShape, int nTarget, int iAlpha, double dStart, double dEnd,
                       const double* adPoints, AX_BEZIER_SEG** ppzOut)
{
    static const char* const NAME = "st_GetSplitSegment";
    if (pzShape == nullptr || adPoints == nullptr || ppzOut == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const int n = pzShape->iNumCpt;
    AX_BEZIER_SEG* pz = nullptr;
    if (ax_AllocateBezierSeg(n, n, &pz) != 0)
        return ax_Fail(NAME, 11, "ax_AllocateBezierSeg");
    pz->dStart = dStart;
    pz->dEnd = dEnd;
    std::memcpy(pz->adCpt, adPoints, 4 * sizeof(double) * static_cast<size_t>(n));
    while (pz->iNumCpt > nTarget) {
        AX_BEZIER_SEG* pzNext = nullptr;
        if (ax_DoReduceBezierSegmentDegree(pz, iAlpha, &pzNext) != 0) {
            ax_FreeBezierSeg(&pz);
            return ax_Fail(NAME, 23, "ax_DoReduceBezierSegmentDegree");
        }
        // The reduction returned a new record, so the previous one is released before pz moves on.
        ax_FreeBezierSeg(&pz);
        pz = pzNext;
    }
    *ppzOut = pz;
    return 0;
}

} // namespace

int ax_SplitBezierSegment(const AX_BEZIER_SEG* pzSeg, int iAlpha, int k, AX_BEZIER_SEG*** pppzPieces)
{
    static const char* const NAME = "ax_SplitBezierSegment";
    if (pzSeg == nullptr || pppzPieces == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (k < 1)
        return ax_Fail(NAME, 11, "illegal split count");
    if (k > AX_BEZIER_SPLIT_LIMIT)
        return ax_Fail(NAME, 2, "too many pieces");
    const int n = pzSeg->iNumCpt;
    // The upper bound protects the fixed-size triangle in st_CalcSplitControlsOfOrg.
    if (n < 1 || n > ZB_MAXORD + 1)
        return ax_Fail(NAME, 1, "illegal point count");
    AX_BEZIER_SEG** ppz = nullptr;
    if (Calloc(static_cast<size_t>(k), &ppz) != 0)
        return ax_Fail(NAME, 11, "ax_calloc");
    AX_BEZIER_SEG* pzRest = nullptr;
    // pzRest is the part not yet cut. For k = 1 the loop below does not run and this copy, with
    // its dAllowance, is the single piece.
    if (ax_CopyBezierSeg(pzSeg, &pzRest) != 0) {
        ax_FreeBezierSegList(k, &ppz);
        return ax_Fail(NAME, 12, "ax_CopyBezierSeg");
    }
    double* adWork = nullptr;
    if (Calloc(4 * static_cast<size_t>(2 * n - 1), &adWork) != 0) {
        ax_FreeBezierSeg(&pzRest);
        ax_FreeBezierSegList(k, &ppz);
        return ax_Fail(NAME, 13, "ax_calloc");
    }
    auto Fail = [&](int iCode, const char* acText) {
        void* p = adWork;
        ax_free(&p);
        ax_FreeBezierSeg(&pzRest);
        ax_FreeBezierSegList(k, &ppz);
        return ax_Fail(NAME, iCode, acText);
    };
    for (int i = 1; i < k; ++i) {
        // Takes an equal share of what is left. For k = 3 on the interval 2 to 5, x = 1/3 cuts at
        // 3, then x = 1/2 of the rest 3 to 5 cuts at 4.
        const double x = 1.0 / (k - i + 1);
        if (st_CalcSplitControlsOfOrg(pzRest, x, adWork) != 0)
            return Fail(21, "st_CalcSplitControlsOfOrg");
        const double dCut = pzRest->dStart + (pzRest->dEnd - pzRest->dStart) * x;
        if (st_GetSplitSegment(pzRest, n, iAlpha, pzRest->dStart, dCut, adWork, &ppz[i - 1]) != 0)
            return Fail(23, "st_GetSplitSegment");
        if (i == k - 1) {
            AX_BEZIER_SEG* pzLast = nullptr;
            if (st_GetSplitSegment(pzRest, n, iAlpha, dCut, pzRest->dEnd, adWork + 4 * (n - 1), &pzLast) != 0)
                return Fail(24, "st_GetSplitSegment");
            ax_FreeBezierSeg(&pzRest);
            pzRest = pzLast;
        } else {
            // The same dCut ended the piece just stored, so the two intervals meet without
            // rounding differences.
            pzRest->dStart = dCut;
            std::memcpy(pzRest->adCpt, adWork + 4 * (n - 1), 4 * sizeof(double) * static_cast<size_t>(n));
        }
    }
    // The list takes over the remainder as its last piece.
    ppz[k - 1] = pzRest;
    pzRest = nullptr;
    void* p = adWork;
    ax_free(&p);
    *pppzPieces = ppz;
    return 0;
}

// Sums (-1)^(m-i) C(m, i) P_i, the coefficient of t^m. It is zero when the segment is really of
// lower degree, and the split estimate scales with its length.
int ax_CalcForwardDiffBezierSegment(const AX_BEZIER_SEG* pzSeg, double adD[3])
{
    static const char* const NAME = "ax_CalcForwardDiffBezierSegment";
    if (pzSeg == nullptr || adD == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (pzSeg->iRational)
        return ax_Fail(NAME, 2, "rational curve is not supported now");
    const int m = pzSeg->iNumCpt - 1;
    adD[0] = adD[1] = adD[2] = 0.0;
    for (int i = 0; i <= m; ++i) {
        double dBinom = 0.0;
        ax_CalcNumCombinationDb(m, i, &dBinom);
        // The last point has sign plus. For x values 3, -1, 2, 5, -4 the sum is 3 + 4 + 12 - 20 -
        // 4 = -5.
        const double s = ((m - i) % 2 == 0 ? 1.0 : -1.0) * dBinom;
        for (int c = 0; c < 3; ++c)
            adD[c] += s * pzSeg->adCpt[4 * i + c];
    }
    return 0;
}

// Does not test whether the weights are equal; the caller must know it, because clearing the flag
// of a truly rational curve would change its shape.
int ax_ClearEqualWeights(NW_CURVE* pzCrv)
{
    if (pzCrv == nullptr)
        return ax_Fail("ax_ClearEqualWeights", 1, "NULL pointer");
    if (pzCrv->dim == 2)
        return 0;
    for (int i = 0; i < pzCrv->ncpnt; ++i) {
        double a[4];
        nwGetXYZW(pzCrv, i, a);
        // A zero weight is left alone to avoid a division by zero, and a weight of 1 needs no
        // change.
        if (a[3] != 1.0 && a[3] != 0.0) {
            const double adP[4] = {a[0] / a[3], a[1] / a[3], a[2] / a[3], 1.0};
            nwStXYZW(pzCrv, i, adP);
        }
    }
    nwSetRatFlg(pzCrv, 0);
    return 0;
}

// Weights are compared with the first one, and the scan stops at the first difference. The
// tolerance is absolute for a first weight up to 1 and relative above it: with dTol 1e-6 and a
// first weight of 200, deviations up to 2e-4 count as equal.
int ax_IsReallyRationalCurve(double dTol, const NW_CURVE* pzCrv, int* pbRational)
{
    if (pzCrv == nullptr || pbRational == nullptr)
        return ax_Fail("ax_IsReallyRationalCurve", 1, "NULL pointer");
    *pbRational = 0;
    double a0[4];
    nwGetXYZW(pzCrv, 0, a0);
    for (int i = 1; i < pzCrv->ncpnt && !*pbRational; ++i) {
        double a[4];
        nwGetXYZW(pzCrv, i, a);
        *pbRational = std::fabs(a[3] - a0[3]) > dTol * std::fmax(1.0, std::fabs(a0[3])) ? 1 : 0;
    }
    return 0;
}
