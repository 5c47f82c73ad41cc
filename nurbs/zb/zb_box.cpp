/*
 * Computes axis-aligned boxes of NURBS curves and surfaces from control points, relying on the
 * convex hull property. Whole-curve and segment routines feed points into an Extremes collector,
 * then either hand out its six points or reduce them to two corners with BoxOfExtremes. Sub-range
 * routines find the knot spans, box each piece and merge the results with Widen, which needs a box
 * that starts inverted. Segment work on orders up to 4 reads the curve's attached de Boor area,
 * while higher orders go through a temporary refined curve that is freed before returning.
 */
#include "nurbs/zb/zb_box.h"

#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Six extreme points: the first candidate fills all, later ones replace a
// point only when strictly beyond it.
struct Extremes {
    // Row 2c is the whole point with the smallest coordinate c, row 2c + 1 the one with the
    // largest. Nothing is initialised here, so at least one Add must come before Out.
    double aad[6][3];
    bool bEmpty = true;
    // Keeps complete points, not single coordinates, so a caller learns where an extreme lies. One
    // point may fill several rows, and a NaN coordinate in a later point fails both comparisons
    // and replaces nothing on that axis.
    void Add(const double* p)
    {
        if (bEmpty) {
            for (auto& q : aad)
                std::memcpy(q, p, 3 * sizeof(double));
            bEmpty = false;
            return;
        }
        for (int c = 0; c < 3; ++c) {
            if (p[c] < aad[2 * c][c])
                std::memcpy(aad[2 * c], p, 3 * sizeof(double));
            if (p[c] > aad[2 * c + 1][c])
                std::memcpy(aad[2 * c + 1], p, 3 * sizeof(double));
        }
    }
    // Null outputs are skipped, so a caller can ask for just some of the six points.
    void Out(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5) const
    {
        double* apOut[6] = {a0, a1, a2, a3, a4, a5};
        for (int k = 0; k < 6; ++k)
            if (apOut[k] != nullptr)
                std::memcpy(apOut[k], aad[k], 3 * sizeof(double));
    }
};

// Reads only the coordinate each row is extreme in: x from rows 0 and 1, y from rows 2 and 3, z
// from rows 4 and 5.
void BoxOfExtremes(const double aad[6][3], double* adMin, double* adMax)
{
    for (int c = 0; c < 3; ++c) {
        adMin[c] = aad[2 * c][c];
        adMax[c] = aad[2 * c + 1][c];
    }
}

// Grows the box in place. The target must hold a real box or an inverted one (large minimum, small
// maximum), so that the first merge replaces both corners.
void Widen(const double* adMin, const double* adMax, double* adBoxMin, double* adBoxMax)
{
    for (int c = 0; c < 3; ++c) {
        adBoxMin[c] = std::min(adBoxMin[c], adMin[c]);
        adBoxMax[c] = std::max(adBoxMax[c], adMax[c]);
    }
}

// Pushes "unknown error" for a code without a comment of its own.
int Fail(const char* acName, int iCode, const char* acComment)
{
    return zb::Fail(acName, iCode, acComment != nullptr ? acComment : "unknown error");
}

// Lists nSample evenly spaced parameters per non-empty span, plus the end of the curve. For knots
// 0 0 0 0 1 1 1 1 and nSample 2, n is 8 and both multiplicities are 4, so i0 = 3, i1 = 4 and the
// result is 0, 0.5, 1.
int st_GetSampleParam(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int nSample, int32_t* pnCount,
                      std::vector<double>& vdParam)
{
    if (pzTol == nullptr || pzCurve == nullptr || pnCount == nullptr)
        return Fail("st_GetSampleParam", 1, "null pointer");
    const int32_t n = pzCurve->mord + pzCurve->ncpnt;
    int32_t m0 = 0, m1 = 0;
    if (nwSchMnt(pzTol, pzCurve->knot[0], pzCurve, &m0) != 0)
        return Fail("st_GetSampleParam", 2, "error in nwSchMnt()");
    if (nwSchMnt(pzTol, pzCurve->knot[n - 1], pzCurve, &m1) != 0)
        return Fail("st_GetSampleParam", 3, "error in nwSchMnt()");
    // i0 is the last copy of the first knot and i1 the first copy of the last knot. The clamps
    // keep both inside the knot array.
    const int32_t i0 = std::max(m0 - 1, 0);
    const int32_t i1 = std::min(n - m1, n - 1);
    try {
        vdParam.clear();
        // This is an upper bound, since short spans add nothing. The push_back calls below
        // therefore never reallocate, and an allocation failure can only happen inside this try
        // block, where it becomes code 4.
        vdParam.reserve(static_cast<size_t>(std::max(i1 - i0, 0)) * nSample + 1);
    } catch (const std::bad_alloc&) {
        return Fail("st_GetSampleParam", 4, "error in calloc()");
    }
    for (int32_t j = i0; j < i1; ++j) {
        const double L = pzCurve->knot[j + 1] - pzCurve->knot[j];
        // Repeated knots make spans of no length; skipping them keeps the same parameter from
        // being listed several times.
        if (L < pzTol->undflw)
            continue;
        // The span's end is left out because it is the first sample of the next span; the very
        // last one is appended after the loop.
        for (int k = 0; k < nSample; ++k)
            vdParam.push_back(pzCurve->knot[j] + k * L / nSample);
    }
    vdParam.push_back(pzCurve->knot[i1]);
    *pnCount = static_cast<int32_t>(vdParam.size());
    return 0;
}

// Euclidean control point i: divided by the weight for rational curves.
bool Euclid(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t i, double* p)
{
    double q[4];
    // The fourth value is read only for rational curves. On a weight too close to zero the
    // function returns false and leaves p unwritten.
    nwGetXYZW(pzCurve, i, q);
    if (pzCurve->ratflg == 0) {
        std::memcpy(p, q, 3 * sizeof(double));
        return true;
    }
    if (std::fabs(q[3]) < pzTol->undflw)
        return false;
    for (int c = 0; c < 3; ++c)
        p[c] = q[c] / q[3];
    return true;
}

// Orders 5 and above: the Bezier points of [a, b] by knot insertion.
int st_BoxSeg1(const ZB_TOL* pzTol, int32_t iSeg, double a, double b, NW_CURVE* pzCurve, Extremes& zExt)
{
    const char* acName = "st_BoxSeg1";
    const double u = pzTol->undflw;
    // Spans mord - 1 to ncpnt - 1 are the ones with a full set of control points. Both ends of [a,
    // b] may miss the span by up to u, which absorbs rounding in the caller's clamping.
    if (iSeg < pzCurve->mord - 1 || iSeg > pzCurve->ncpnt - 1 || a < pzCurve->knot[iSeg] - u)
        return Fail(acName, 1, "tb is out of range");
    if (b > pzCurve->knot[iSeg + 1] + u)
        return Fail(acName, 2, "te is out of range");
    const int32_t nOrd = pzCurve->mord;
    double adValue[2] = {a, b};
    int32_t anCount[2] = {0, 0};
    // Works out how many copies of a and b are needed to reach multiplicity nOrd - 1, where the
    // control polygon touches the curve. For order 6, a value that is not yet a knot needs 5
    // copies, while an end knot of multiplicity 6 gives -1 and is clamped to 0.
    for (int k = 0; k < 2; ++k) {
        int32_t m = 0;
        if (nwSchMnt(pzTol, adValue[k], pzCurve, &m) != 0)
            return Fail(acName, 3, "nwSchMnt");
        anCount[k] = std::max(0, nOrd - m - 1);
    }
    NW_CURVE* pzRefined = nullptr;
    if (nwInsNts3(pzTol, 2, adValue, anCount, pzCurve, &pzRefined) != 0)
        return Fail(acName, 4, "nwInsNts3");
    // From here on failures are recorded in iRet instead of returned, so that every path reaches
    // the nwFreNbs call at the end.
    int iRet = 0;
    int32_t isb = 0, ise = 0;
    const int32_t n = nOrd + pzRefined->ncpnt;
    if (nwGetIs(pzTol, a, &isb, pzRefined) != 0)
        iRet = Fail(acName, 11, "nwGetIs");
    else if (nwGetIs(pzTol, b, &ise, pzRefined) != 0)
        iRet = Fail(acName, 12, "nwGetIs");
    // Moves to the last copy of a, so that the span isb really starts there and control point isb
    // - p is the curve point at a.
    while (iRet == 0 && pzRefined->knot[isb + 1] - a < u) {
        if (++isb >= n - 1)
            iRet = Fail(acName, 13, "isb is out of range");
    }
    // Moves to the last copy of b in the same way. The stop at n - 2 keeps knot[ise + 1] inside
    // the array when b is the end of the curve; ise - p is then ncpnt - 1, the last control point.
    while (iRet == 0 && pzRefined->knot[ise + 1] - b < u && ise != n - 2) {
        if (++ise >= n - 1)
            iRet = Fail(acName, 14, "ise is out of range");
    }
    const int32_t p = nOrd - 1;
    // Both ends are included, which gives nOrd Bezier points when no other knot lies between a and
    // b. Code 21 means the weight at a failed, 22 a later one.
    for (int32_t i = isb - p; iRet == 0 && i <= ise - p; ++i) {
        double q[3];
        if (!Euclid(pzTol, pzRefined, i, q)) {
            iRet = Fail(acName, i == isb - p ? 21 : 22, "zero weight");
            break;
        }
        zExt.Add(q);
    }
    nwFreNbs(&pzRefined);
    return iRet;
}

// Bezier points of [a, b] in a span of a curve of order up to 4, from the
// position and first derivative at both ends.
int BoxSegLow(const ZB_TOL* pzTol, int32_t iSeg, double a, double b, NW_CURVE* pzCurve, Extremes& zExt)
{
    const char* acName = "nwBoxSeg";
    // The degree, raised to at least 1 so that the division for h is defined for order 1.
    const int32_t p = std::max(pzCurve->mord - 1, 1);
    // A cubic Bezier piece has its inner points at P(a) + h P'(a) and P(b) - h P'(b). For degree 2
    // both formulas give the single middle point, and for degree 1 they give the opposite ends, so
    // four points serve every order up to 4. For the y values 0, 3, 3, 0 over [0, 0.5], h is 1/6
    // and P'(0) is 9, which gives 1.5.
    const double h = (b - a) / p;
    const bool bRational = pzCurve->ratflg != 0;
    double aQ[4][4];
    const double adT[2] = {a, b};
    for (int e = 0; e < 2; ++e) {
        // nwSetBf must run before nwCalVc for each end. Both get iSeg, so the derivative at b
        // belongs to this span even where it jumps at the knot.
        if (nwSetBf(pzTol, adT[e], iSeg, pzCurve) != 0)
            return Fail(acName, e == 0 ? 1 : 4, "err in nwSetBf()");
        if (nwCalVc(pzTol, iSeg, 1, pzCurve) != 0)
            return Fail(acName, e == 0 ? 2 : 5, "err in nwCalVec()");
        const NW_DEBOOR* pzArea = pzCurve->deBoorCox;
        if (pzArea == nullptr)
            return Fail(acName, 3, "no de Boor work area");
        // Copies of the position and first derivative, taken before the second pass reuses the
        // work area.
        double P[4], D[4];
        // Rational curves stay in homogeneous coordinates until all four points are built;
        // dividing earlier would not give the Bezier points of the piece.
        if (bRational) {
            std::memcpy(P, pzArea->qt, 4 * sizeof(double));
            std::memcpy(D, pzArea->qt + 4, 4 * sizeof(double));
        } else {
            std::memcpy(P, pzArea->pt, 3 * sizeof(double));
            std::memcpy(D, pzArea->pt + 3, 3 * sizeof(double));
            P[3] = 1.0;
            D[3] = 0.0;
        }
        const int iEnd = e == 0 ? 0 : 3;
        const int iInner = e == 0 ? 1 : 2;
        const double s = e == 0 ? h : -h;
        for (int c = 0; c < 4; ++c) {
            aQ[iEnd][c] = P[c];
            aQ[iInner][c] = P[c] + s * D[c];
        }
        if (bRational) {
            for (int k : {iEnd, iInner}) {
                // The negated comparison also refuses a NaN weight, and negative weights fail here
                // too, unlike in Euclid.
                if (!(aQ[k][3] >= pzTol->undflw))
                    return Fail(acName, e == 0 ? 11 : 12, "weight is zero");
            }
        }
    }
    for (auto& q : aQ) {
        double x[3];
        for (int c = 0; c < 3; ++c)
            x[c] = bRational ? q[c] / q[3] : q[c];
        zExt.Add(x);
    }
    return 0;
}

// Finds the first and last span index in each direction from the two corners of the range.
int st_GetNbfPatchId(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double ub, double ue, double vb, double ve,
                     int32_t* piu0, int32_t* piu1, int32_t* piv0, int32_t* piv1)
{
    if (nfGetIs(pzTol, 0, ub, vb, piu0, piv0, pzSurface) != 0)
        return Fail("st_GetNbfPatchId", 1, "err in nfGetIs() 1");
    if (nfGetIs(pzTol, 0, ue, ve, piu1, piv1, pzSurface) != 0)
        return Fail("st_GetNbfPatchId", 2, "err in nfGetIs() 2");
    // A range ending on a knot uses the span to its left only.
    if (ue == pzSurface->uknot[*piu1])
        --*piu1;
    // The test is exact. With a repeated knot the step may land on a span of no length, which
    // st_GetNbfSeg3DBox skips.
    if (ve == pzSurface->vknot[*piv1])
        --*piv1;
    return 0;
}

// Merges the boxes of whole patches without cutting them to the range, so the result can be larger
// than the piece asked for.
int st_GetNbfSeg3DBox(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t iu0, int32_t iu1, int32_t iv0,
                      int32_t iv1, double* adMin, double* adMax)
{
    for (int c = 0; c < 3; ++c) {
        adMin[c] = 1e16;
        adMax[c] = -1e16;
    }
    for (int32_t iu = iu0; iu <= iu1; ++iu) {
        if (pzSurface->uknot[iu + 1] - pzSurface->uknot[iu] < pzTol->undflw)
            continue;
        for (int32_t iv = iv0; iv <= iv1; ++iv) {
            if (pzSurface->vknot[iv + 1] - pzSurface->vknot[iv] < pzTol->undflw)
                continue;
            double adPMin[3], adPMax[3];
            if (nfBx1Seg(pzTol, iu, iv, pzSurface, adPMin, adPMax) != 0)
                return Fail("st_GetNbfSeg3DBox", 1, "err in nfBx1Seg()");
            Widen(adPMin, adPMax, adMin, adMax);
        }
    }
    return 0;
}

} // namespace

extern "C" int nwBoxNbs2_2(double dEps, const NW_CURVE* pzCurve, int iDim, double* adMin, double* adMax)
{
    if (pzCurve == nullptr || adMin == nullptr || adMax == nullptr || (iDim != 2 && iDim != 3))
        return 1;
    const bool bRational = pzCurve->ratflg != 0;
    double q[4];
    // The first control point sets the box, so the caller's initial values don't matter. Results
    // are written as the loop runs: a bad weight further on leaves the box of the points before
    // it.
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        nwGetXYZW(pzCurve, i, q);
        const double w = bRational ? q[3] : 1.0;
        if (bRational && w > -dEps && w < dEps)
            return 1;
        // Coordinates from iDim on are neither read nor written, so arrays of two values are
        // enough for iDim 2.
        for (int c = 0; c < iDim; ++c) {
            const double x = q[c] / w;
            if (i == 0 || x < adMin[c])
                adMin[c] = x;
            if (i == 0 || x > adMax[c])
                adMax[c] = x;
        }
    }
    return 0;
}

extern "C" int nwBoxNbs2(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int iDim, double* adMin, double* adMax)
{
    return nwBoxNbs2_2(pzTol->undflw, pzCurve, iDim, adMin, adMax);
}

extern "C" int nwGet3DBoxFromCpt(double dEps, double dMargin, const NW_CURVE* pzCurve, double adBox[6])
{
    if (pzCurve == nullptr || adBox == nullptr)
        return Fail("nwGet3DBoxFromCpt", 1, "NULL pointer");
    // The two halves of adBox serve as minimum and maximum. The inner call pushes no entry, so the
    // one pushed here is the only one from this pair.
    if (nwBoxNbs2_2(dEps, pzCurve, 3, adBox, adBox + 3) != 0)
        return Fail("nwGet3DBoxFromCpt", 3, "nwBoxNbs2_2");
    for (int c = 0; c < 3; ++c) {
        adBox[c] -= dMargin;
        adBox[3 + c] += dMargin;
    }
    return 0;
}

extern "C" int nfBoxNbf2_2(double dEps, const NF_SURFACE* pzSurface, double adMin[3], double adMax[3])
{
    if (pzSurface == nullptr || adMin == nullptr || adMax == nullptr)
        return Fail("nfBoxNbf2_2", 1, "weight is zero");
    const size_t n = static_cast<size_t>(pzSurface->ucpnt) * static_cast<size_t>(pzSurface->vcpnt);
    for (size_t k = 0; k < n; ++k) {
        // Every control point takes four doubles and is divided by the fourth whatever the
        // rational flags say, so non-rational surfaces need a weight of 1 stored. nfBx1Seg, in
        // contrast, looks at the flags.
        const double* q = pzSurface->cpnt + k * 4;
        if (std::fabs(q[3]) < dEps)
            return Fail("nfBoxNbf2_2", 1, "weight is zero");
        for (int c = 0; c < 3; ++c) {
            const double x = q[c] / q[3];
            if (k == 0 || x < adMin[c])
                adMin[c] = x;
            if (k == 0 || x > adMax[c])
                adMax[c] = x;
        }
    }
    return 0;
}

extern "C" int nfBoxNbf2(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double adMin[3], double adMax[3])
{
    return nfBoxNbf2_2(pzTol->undflw, pzSurface, adMin, adMax);
}

extern "C" int nfGet3DBoxFromCpt(double dEps, double dMargin, const NF_SURFACE* pzSurface, double adBox[6])
{
    if (pzSurface == nullptr || adBox == nullptr)
        return Fail("nfGet3DBoxFromCpt", 1, "null pointer");
    // On a zero weight both functions push an entry, the inner one first.
    if (nfBoxNbf2_2(dEps, pzSurface, adBox, adBox + 3) != 0)
        return Fail("nfGet3DBoxFromCpt", 3, "nfBoxNbf2_2");
    for (int c = 0; c < 3; ++c) {
        adBox[c] -= dMargin;
        adBox[3 + c] += dMargin;
    }
    return 0;
}

// Refines a copy of the curve at the sample parameters and collects the extremes of its control
// points. More samples pull the polygon closer to the curve; orders above 4 get three per span
// instead of two.
extern "C" int nwBoxNbs3(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double adMinX[3], double adMaxX[3],
                         double adMinY[3], double adMaxY[3], double adMinZ[3], double adMaxZ[3])
{
    const char* acName = "nwBoxNbs3";
    std::vector<double> vdParam;
    int32_t nParam = 0;
    if (pzCurve == nullptr || st_GetSampleParam(pzTol, pzCurve, pzCurve->mord > 4 ? 3 : 2, &nParam, vdParam) != 0)
        return Fail(acName, 1, "err in st_GetSampleParam()");
    NW_CURVE* pzWork = nullptr;
    int32_t nKeep = 0;
    // The stack height must be taken before the insertion, so that only entries added by a
    // negative result are dropped and the caller's older ones survive.
    erGetNum(&nKeep);
    // A positive result is a real failure, a negative one only means that refinement was not
    // possible and the copy below takes its place.
    const int iBreak = nwInsNtsToBreak(pzTol, nParam, vdParam.data(), pzCurve, &pzWork);
    if (iBreak > 0)
        return Fail(acName, 2, "err in nwInsNtsToBreak()");
    if (iBreak < 0) {
        // Samples too close together: the plain polygon still bounds the curve.
        erClearTo(nKeep);
        if (nwCpyNbs(pzCurve, &pzWork) != 0)
            return Fail(acName, 4, "err in nwCpyNbs()");
    }
    Extremes zExt;
    for (int32_t i = 0; i < pzWork->ncpnt; ++i) {
        double p[3];
        if (!Euclid(pzTol, pzWork, i, p)) {
            nwFreNbs(&pzWork);
            return Fail(acName, 3, "zero weight");
        }
        zExt.Add(p);
    }
    nwFreNbs(&pzWork);
    zExt.Out(adMinX, adMaxX, adMinY, adMaxY, adMinZ, adMaxZ);
    return 0;
}

extern "C" int nwBoxNbs(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double adMin[3], double adMax[3])
{
    // Works in a local array, so adMin and adMax are written only after success.
    double aad[6][3];
    const int iRet = nwBoxNbs3(pzTol, pzCurve, aad[0], aad[1], aad[2], aad[3], aad[4], aad[5]);
    if (iRet != 0)
        return iRet;
    BoxOfExtremes(aad, adMin, adMax);
    return 0;
}

// Has no order check of its own: four points describe the piece only up to order 4, and
// nwBoxSegExtPnt is the entry that chooses by order.
extern "C" int nwBoxSeg(const ZB_TOL* pzTol, int32_t iSeg, double a, double b, NW_CURVE* pzCurve, double adMinX[3],
                        double adMaxX[3], double adMinY[3], double adMaxY[3], double adMinZ[3], double adMaxZ[3])
{
    Extremes zExt;
    const int iRet = BoxSegLow(pzTol, iSeg, a, b, pzCurve, zExt);
    if (iRet != 0)
        return iRet;
    zExt.Out(adMinX, adMaxX, adMinY, adMaxY, adMinZ, adMaxZ);
    return 0;
}

extern "C" int nwBoxSegExtPnt(const ZB_TOL* pzTol, int32_t iSeg, double a, double b, NW_CURVE* pzCurve,
                              double adMinX[3], double adMaxX[3], double adMinY[3], double adMaxY[3],
                              double adMinZ[3], double adMaxZ[3])
{
    Extremes zExt;
    if (pzCurve->mord <= 4) {
        const int iRet = BoxSegLow(pzTol, iSeg, a, b, pzCurve, zExt);
        // The last digit tells the branch and the rest is its code: 4 from BoxSegLow becomes 41,
        // 13 from st_BoxSeg1 becomes 132.
        if (iRet != 0)
            return 10 * iRet + 1;
    } else {
        const int iRet = st_BoxSeg1(pzTol, iSeg, a, b, pzCurve, zExt);
        if (iRet != 0)
            return 10 * iRet + 2;
    }
    zExt.Out(adMinX, adMaxX, adMinY, adMaxY, adMinZ, adMaxZ);
    return 0;
}

extern "C" int nwBoxSegMinMax(const ZB_TOL* pzTol, int32_t iSeg, double a, double b, NW_CURVE* pzCurve,
                              double adMin[3], double adMax[3])
{
    double aad[6][3];
    const int iRet = nwBoxSegExtPnt(pzTol, iSeg, a, b, pzCurve, aad[0], aad[1], aad[2], aad[3], aad[4], aad[5]);
    if (iRet != 0)
        return iRet;
    BoxOfExtremes(aad, adMin, adMax);
    return 0;
}

// Cuts [tb, te] at the knots, boxes each piece in its own span and merges them. The curve is not
// const because the segment routines use its attached work area.
extern "C" int nwBoxSeg2(const ZB_TOL* pzTol, NW_CURVE* pzCurve, double tb, double te, double adMin[3], double adMax[3])
{
    const char* acName = "nwBoxSeg2";
    for (int c = 0; c < 3; ++c) {
        adMin[c] = 1e16;
        adMax[c] = -1e16;
    }
    const double u = pzTol->undflw;
    // A range without length would leave no piece to box, so both corners become the curve point
    // at tb.
    if (std::fabs(te - tb) < u) {
        double p[3];
        if (nwGtPtVc(pzTol, 0, tb, pzCurve, p, nullptr, nullptr) != 0)
            return Fail(acName, 1, "err in nwGtPtVc()");
        std::memcpy(adMin, p, sizeof(p));
        std::memcpy(adMax, p, sizeof(p));
        return 0;
    }
    int32_t isb = 0, ise = 0;
    if (nwGetIs(pzTol, tb, &isb, pzCurve) != 0)
        return Fail(acName, 2, "err in nwGetIs() tb");
    if (nwGetIs(pzTol, te, &ise, pzCurve) != 0)
        return Fail(acName, 3, "err in nwGetIs() te");
    bool bTaken = false;
    for (int32_t i = isb; i <= ise; ++i) {
        const double a = std::max(tb, pzCurve->knot[i]);
        const double b = std::min(te, pzCurve->knot[i + 1]);
        // Drops repeated knots and the empty piece that arises when te falls on the start of a
        // span. A reversed range loses all its pieces here and ends with code 99.
        if (b - a < u)
            continue;
        double adSMin[3], adSMax[3];
        if (nwBoxSegMinMax(pzTol, i, a, b, pzCurve, adSMin, adSMax) != 0)
            return Fail(acName, 4, "err in nwBoxSeg()");
        Widen(adSMin, adSMax, adMin, adMax);
        bTaken = true;
    }
    if (!bTaken)
        return Fail(acName, 99, "not calculated");
    return 0;
}

extern "C" int nfBx1Seg(const ZB_TOL* pzTol, int32_t iu, int32_t iv, const NF_SURFACE* pzSurface, double adMin[3],
                        double adMax[3])
{
    // Set before the checks, so a failing call has already overwritten the caller's box.
    for (int c = 0; c < 3; ++c) {
        adMin[c] = 1e12;
        adMax[c] = -1e12;
    }
    if (pzSurface == nullptr || iu < pzSurface->uord - 1 || iu > pzSurface->ucpnt - 1 || iv < pzSurface->vord - 1 ||
        iv > pzSurface->vcpnt - 1)
        return Fail("nfBx1Seg", 2, nullptr);
    // One rational direction is enough to require the division.
    const bool bDivide = !(pzSurface->uratflg == 0 && pzSurface->vratflg == 0);
    // A patch depends on uord by vord control points, those ending at index (iu, iv). With order 4
    // and iu = 3 that is u index 0 to 3. The u index runs fastest in memory.
    for (int32_t j = iv - pzSurface->vord + 1; j <= iv; ++j) {
        for (int32_t i = iu - pzSurface->uord + 1; i <= iu; ++i) {
            const double* q = pzSurface->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * pzSurface->ucpnt) * 4;
            if (bDivide && std::fabs(q[3]) < pzTol->undflw)
                return Fail("nfBx1Seg", 1, "weight of control point was zero");
            for (int c = 0; c < 3; ++c) {
                const double x = bDivide ? q[c] / q[3] : q[c];
                adMin[c] = std::min(adMin[c], x);
                adMax[c] = std::max(adMax[c], x);
            }
        }
    }
    return 0;
}

extern "C" int nfBoxSeg2(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double ub, double ue, double vb, double ve,
                         double adMin[3], double adMax[3])
{
    const char* acName = "nfBoxSeg2";
    const double u = pzTol->undflw;
    // A range that is flat in one direction is a curve, so it is boxed through an iso curve, cut
    // exactly to the range. When both directions are flat the u test wins, and nwBoxSeg2 then
    // returns a single point.
    if (std::fabs(ue - ub) < u || std::fabs(ve - vb) < u) {
        const bool bAlongV = std::fabs(ue - ub) < u;
        NW_CURVE* pzIso = nullptr;
        if ((bAlongV ? nfVisoCv(pzSurface, ub, &pzIso) : nfUisoCv(pzSurface, vb, &pzIso)) != 0)
            return Fail(acName, bAlongV ? 11 : 13, bAlongV ? "err in nfVisoCv() u=u_begin" : "err in nfUisoCv() v=v_begin");
        const int iRet = bAlongV ? nwBoxSeg2(pzTol, pzIso, vb, ve, adMin, adMax) : nwBoxSeg2(pzTol, pzIso, ub, ue, adMin, adMax);
        // The iso curve is owned here and freed before the result is looked at, so a failure
        // doesn't leak it.
        nwFreNbs(&pzIso);
        if (iRet != 0)
            return Fail(acName, bAlongV ? 12 : 14, bAlongV ? "err in nwBoxSeg2() u=u_begin" : "err in nwBoxSeg2() v=v_begin");
        return 0;
    }
    int32_t iu0 = 0, iu1 = 0, iv0 = 0, iv1 = 0;
    // Codes 1 and 2 belong to this patch-wise path, 11 to 14 to the iso curve path.
    if (st_GetNbfPatchId(pzTol, pzSurface, ub, ue, vb, ve, &iu0, &iu1, &iv0, &iv1) != 0)
        return Fail(acName, 1, "err in st_GetNbfPatchId()");
    if (st_GetNbfSeg3DBox(pzTol, pzSurface, iu0, iu1, iv0, iv1, adMin, adMax) != 0)
        return Fail(acName, 2, "err in st_GetNbfSeg3DBox()");
    return 0;
}
