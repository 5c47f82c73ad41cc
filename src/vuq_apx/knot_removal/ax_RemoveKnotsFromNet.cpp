/*
 * Removes interior knots from a set of control point rows that share one knot vector, working
 * directly in the caller's arrays. Control walks the knot vector from one run of equal knots to
 * the next. For each run it computes trial points for every row in a separate buffer and writes
 * them to the net once all rows have accepted, so a refusal leaves the points of the last accepted
 * state. When the run is finished, knots and points are moved down together, and the next run is
 * measured on the shortened arrays.
 */
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromNet.h"

#include "vuq_apx/knot_removal/ax_WorkNurbs.h"

#include <cmath>
#include <vector>

namespace {

// Describes one run while it is being removed. After each accepted removal first and last move
// outward by one, since the next one affects a wider stretch of points; fout stays fixed and marks
// where points are dropped. For order 4, r = 4 and s = 1 the values are first 1, last 3 and fout
// 2.
struct Status {
    int r = 0;     // last index of the current run
    int s = 0;     // its multiplicity
    int first = 0;
    int last = 0;
    int fout = 0;
};

double* st_Point(const AX_KNOT_NET& z, int iRow, int idx)
{
    return z.adCntrl + 4 * (static_cast<size_t>(iRow) * z.nRowStride + static_cast<size_t>(idx) * z.nIdxStride);
}

// The run of knots equal to knot[iStart] within eps (inclusive when
// bInclusive); its last index and length.
void st_MeasureRun(const AX_KNOT_NET& z, int iStart, double dEps, bool bInclusive, int* pr, int* ps)
{
    const int nKnot = z.order + z.nCntrl;
    int r = iStart;
    while (r + 1 < nKnot) {
        const double d = std::fabs(z.adKnot[r + 1] - z.adKnot[iStart]);
        if (bInclusive ? d > dEps : d >= dEps)
            break;
        ++r;
    }
    *pr = r;
    *ps = r - iStart + 1;
}

void st_InitializeStatus(const AX_KNOT_NET& z, int r, int s, Status* pz)
{
    Status zNew;
    zNew.r = r;
    zNew.s = s;
    zNew.first = r - z.order + 1;
    zNew.last = r - s;
    zNew.fout = (2 * r - s - z.order + 1) / 2;
    *pz = zNew;
}

// Alpha of position i for t removals; false for a zero alpha.
bool st_Alpha(const AX_KNOT_NET& z, double u, int iLow, int iHigh, double dEps, double* pdAlpha)
{
    const double dDen = z.adKnot[iHigh] - z.adKnot[iLow];
    if (!(dDen > 0.0))
        return false;
    *pdAlpha = (u - z.adKnot[iLow]) / dDen;
    // a and 1 - a are the divisors in st_Forward and st_Backward, so a value of a near 0 or near 1
    // is refused before it can blow up a point.
    return std::fabs(*pdAlpha) >= dEps && std::fabs(1.0 - *pdAlpha) >= dEps;
}

// temp = (P - (1 - a) T) / a, the numerator in the form that loses least.
void st_Forward(const double* adP, const double* adT, double a, bool bGuard, double* adOut)
{
    for (int c = 0; c < 4; ++c) {
        double dNum = adP[c] - (1.0 - a) * adT[c];
        // Both forms are the same in exact arithmetic and differ in rounding: P = 3, T = 2, a =
        // 0.5 gives the numerator 2 either way and the result 4. The choice is made for each
        // component on its own.
        if (bGuard && !(std::fabs(adP[c]) < std::fabs(adT[c]) && std::fabs(1.0 - a) < 1e-4))
            dNum = adP[c] - adT[c] + a * adT[c];
        adOut[c] = dNum / a;
    }
}

// temp = (P - a T) / (1 - a).
void st_Backward(const double* adP, const double* adT, double a, double* adOut)
{
    for (int c = 0; c < 4; ++c)
        adOut[c] = (adP[c] - a * adT[c]) / (1.0 - a);
}

// One row for t removals at the status' knot: the new points in adTemp and
// whether the row accepts. 21 a zero alpha.
int st_KnotIsRemovableForOneRow(const AX_KNOT_RULES& zR, const AX_KNOT_NET& z, const Status& zS, int t, int iRow,
                                double* adTemp, double* pdAccum, bool* pbOk)
{
    *pbOk = false;
    const double u = z.adKnot[zS.r];
    // Buffer slot 0 holds the fixed point just before first, so net index i is found at slot i -
    // off. The fixed point after last closes the other end.
    const int off = zS.first - 1;
    double* pdT = adTemp;
    for (int c = 0; c < 4; ++c) {
        pdT[c] = st_Point(z, iRow, off)[c];
        pdT[4 * (zS.last + 1 - off) + c] = st_Point(z, iRow, zS.last + 1)[c];
    }
    int i = zS.first, j = zS.last, ii = 1, jj = zS.last - off;
    // New points are solved from both ends towards the middle, each from its already solved outer
    // neighbour. The knot vector still holds the t occurrences removed so far, hence the t in the
    // alpha indices.
    while (j - i > t) {
        double ai = 0.0, aj = 0.0;
        if (!st_Alpha(z, u, i, i + z.order + t, zR.dEps, &ai) || !st_Alpha(z, u, j - t, j + z.order, zR.dEps, &aj))
            return 21;
        st_Forward(st_Point(z, iRow, i), pdT + 4 * (ii - 1), ai, zR.bCurve, pdT + 4 * ii);
        if (zR.bCurve && pdT[4 * ii + 3] < zR.dEps)
            return 0;
        st_Backward(st_Point(z, iRow, j), pdT + 4 * (jj + 1), aj, pdT + 4 * jj);
        // A weight below dEps makes the row decline the removal; it is not an error, so 0 is
        // returned with *pbOk still false.
        if (pdT[4 * ii + 3] < zR.dEps || pdT[4 * jj + 3] < zR.dEps)
            return 0;
        ++i, ++ii, --j, --jj;
    }
    double dDev = 0.0;
    // If the two sides have crossed, both end on an estimate of the same point and their distance
    // is the deviation. Otherwise one old point is left in the middle, and it is compared with the
    // point the new neighbours would give there. With one interior knot, order 3 takes the first
    // path and order 4 the second.
    if (j - i < t) {
        ax_CalcDist4D(pdT + 4 * (ii - 1), pdT + 4 * (jj + 1), &dDev);
    } else {
        double a = 0.0;
        if (!st_Alpha(z, u, i, i + z.order + t, zR.dEps, &a))
            return 21;
        double adCand[4];
        for (int c = 0; c < 4; ++c)
            adCand[c] = (1.0 - a) * pdT[4 * (ii - 1) + c] + a * pdT[4 * (ii + t + 1) + c];
        if (adCand[3] < zR.dEps)
            return 0;
        ax_CalcDist4D(st_Point(z, iRow, i), adCand, &dDev);
    }
    *pdAccum += dDev;
    *pbOk = dDev < zR.dDist && *pdAccum < zR.dAccum;
    return 0;
}

// Writes the new points of every row for t removals.
void st_SetRemovedCntrl(const AX_KNOT_NET& z, const Status& zS, int t, const std::vector<double>& vTemp, size_t nPer)
{
    const int off = zS.first - 1;
    for (int iRow = 0; iRow < z.nRow; ++iRow) {
        const double* pdT = vTemp.data() + nPer * static_cast<size_t>(iRow);
        for (int i = zS.first, j = zS.last; j - i > t; ++i, --j) {
            for (int c = 0; c < 4; ++c) {
                st_Point(z, iRow, i)[c] = pdT[4 * (i - off) + c];
                st_Point(z, iRow, j)[c] = pdT[4 * (j - off) + c];
            }
        }
    }
}

// The knots and points after t removals at the status' knot, moved down.
void st_ShiftControls(AX_KNOT_NET* pz, const Status& zS, int t)
{
    const int nKnot = pz->order + pz->nCntrl;
    for (int k = zS.r + 1; k < nKnot; ++k)
        pz->adKnot[k - t] = pz->adKnot[k];
    // The dropped points spread alternately right and left of fout. For t = 3, i becomes fout + 1
    // and j becomes fout - 1, which drops exactly three points.
    int i = zS.fout, j = zS.fout;
    for (int k = 1; k < t; ++k) {
        if (k % 2 == 1)
            ++i;
        else
            --j;
    }
    for (int k = i + 1; k < pz->nCntrl; ++k, ++j) {
        for (int iRow = 0; iRow < pz->nRow; ++iRow) {
            for (int c = 0; c < 4; ++c)
                st_Point(*pz, iRow, j)[c] = st_Point(*pz, iRow, k)[c];
        }
    }
    pz->nCntrl -= t;
}

} // namespace

int ax_RemoveKnotsFromNet(const AX_KNOT_RULES& zRules, AX_KNOT_NET* pzNet, int* pnRemoved, const char** pacWhy)
{
    *pnRemoved = 0;
    *pacWhy = "";
    AX_KNOT_NET& z = *pzNet;
    if (z.order >= z.nCntrl)
        return 0;
    int r = 0, s = 0;
    // Index order is the first knot behind the starting ones, and the end knots begin at index
    // nCntrl. A run that reaches nCntrl has therefore merged with the end.
    st_MeasureRun(z, z.order, zRules.dEps, true, &r, &s);
    if (r >= z.nCntrl) {
        *pacWhy = "Invalid curve data";
        return 11;
    }
    if (s >= z.order) {
        *pacWhy = "Illegal knot multiplicity";
        return 12;
    }
    // The widest trial occurs at multiplicity order - 1 and its last removal. For order 4, s = 3
    // and t = 2 it spans slots 0 to 6, which is 7 points or 28 doubles per row.
    const size_t nPer = 4 * (2 * static_cast<size_t>(z.order) - 1);
    std::vector<double> vTemp;
    try {
        vTemp.assign(nPer * static_cast<size_t>(z.nRow), 0.0);
    } catch (...) {
        *pacWhy = "no memory";
        return 22;
    }
    // Carries over to the next run only when the current one is removed entirely; a refusal sets
    // it back to 0.
    double dAccum = 0.0;
    const int nPassMax = z.order + z.nCntrl;
    for (int nPass = 0; nPass < nPassMax; ++nPass) {
        Status zS;
        st_InitializeStatus(z, r, s, &zS);
        int t = 0;
        for (; t < s; ++t) {
            bool bOk = true;
            for (int iRow = 0; iRow < z.nRow && bOk; ++iRow) {
                if (const int iRc = st_KnotIsRemovableForOneRow(zRules, z, zS, t, iRow,
                                                                vTemp.data() + nPer * static_cast<size_t>(iRow),
                                                                &dAccum, &bOk)) {
                    *pacWhy = "zero alpha";
                    return iRc;
                }
            }
            if (!bOk) {
                dAccum = 0.0;
                break;
            }
            // Has to come before first and last are widened, because it walks the same index range
            // as the trial. The next trial then reads these points.
            st_SetRemovedCntrl(z, zS, t, vTemp, nPer);
            --zS.first;
            ++zS.last;
        }
        if (t > 0) {
            st_ShiftControls(&z, zS, t);
            *pnRemoved += t;
        } else {
            dAccum = 0.0;
        }
        // Last index of what remains of the run, or of the knot before it if the run is gone. With
        // r = 4, t = 1 and 5 points reduced to 4, rNow + 1 equals nCntrl and the walk ends.
        const int rNow = r - t;
        if (rNow + 1 >= z.nCntrl || std::fabs(z.adKnot[rNow] - z.adKnot[z.nCntrl - 1]) < zRules.dEps)
            break;
        st_MeasureRun(z, rNow + 1, zRules.dEps, false, &r, &s);
        if (s >= z.order || r >= z.nCntrl) {
            *pacWhy = "invalid knot multiplicity";
            return 10;
        }
    }
    return 0;
}
