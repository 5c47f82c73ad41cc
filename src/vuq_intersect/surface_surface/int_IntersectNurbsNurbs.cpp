#include "vuq_intersect/surface_surface/int_IntersectNurbsNurbs.h"

#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_finite.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const c_acItNbNb = "df_ItNbNb";
const char* const c_acItSgSg = "df_itSgSg";
const char* const c_acStEpSt = "apStEPST";
const char* const c_acStAnsr = "apStAnsr";

const int c_nMaxDepth = 1000;

enum : int {
    INT_RC_INTERNAL = 99,
    NN_OVER_MAXIMUM = -1,
    NN_GET_INT = 1,  // + 1 for the second curve
    NN_BOX_NBS = 3,
    NN_ALLOC = 5,
    NN_ILLEGAL_INPUT = 6,
    NN_RATIONAL = 11,
    NN_SAMPLE = 13,
    NN_GET_IS = 21,  // + 10 for the second curve
    NN_BOX_SEG = 22,
    NN_STEP = 23,
    NN_BISECTION = 34,
    NN_ANSWER = 35
};

// df_itSgSg's outcomes.
enum : int {
    SG_FOUND = 0,
    SG_NONE = -1,
    SG_DEPTH = 1,
    SG_BOX_SEG = 2,  // + 1 for the second curve
    SG_BOX_ADD = 4
};

// "/tag/  text" and the library's trailing blanks, then a line feed: eleven
// after the callee's code (%d, at the end of the text), else up to 33
// columns.
std::string st_Message(const char* acTag, const char* acText, int iCallee)
{
    std::string strText(acText);
    const size_t n = strText.size();
    if (n >= 2 && strText.compare(n - 2, 2, "%d") == 0)
        strText.append(11, ' ');
    else if (n < 33)
        strText.append(33 - n, ' ');
    char acBuf[128];
    std::snprintf(acBuf, sizeof acBuf, strText.c_str(), iCallee);
    return std::string("/") + acTag + "/  " + acBuf + "\n";
}

int st_Push(const char* acTag, int iCode, const char* acText, int iCallee = 0)
{
    erPush(acTag, static_cast<uint32_t>(iCode), st_Message(acTag, acText, iCallee).c_str());
    return iCode;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double st_Diagonal(const double adBox[6])
{
    return st_Dist(adBox, adBox + 3);
}

// The box (minimum corner, maximum corner) of the curve over [a, b] inside
// span iSpan: the union of the Bezier boxes of two equal pieces for orders
// below 5, of three otherwise.
int sp_BoxSeg(const double adTol[3], int32_t iSpan, double a, double b, NW_CURVE* pzCurve, double adBox[6])
{
    static const char* const acName = "sp_BoxSeg";
    int32_t nOrd = 0, nCpt = 0, nKnt = 0;
    if (nwGetInt(pzCurve, &nOrd, &nCpt, &nKnt) != 0)
        return ax_Fail(acName, 10, "nwGetInt");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int nPiece = nOrd < 5 ? 2 : 3;
    for (int k = 0; k < nPiece; ++k) {
        const double t0 = a + (b - a) * k / nPiece, t1 = k + 1 == nPiece ? b : a + (b - a) * (k + 1) / nPiece;
        double aMinX[3], aMaxX[3], aMinY[3], aMaxY[3], aMinZ[3], aMaxZ[3];
        // The extended form is nwBoxSeg itself up to order 4.
        if (nwBoxSegExtPnt(&zTol, iSpan, t0, t1, pzCurve, aMinX, aMaxX, aMinY, aMaxY, aMinZ, aMaxZ) != 0)
            return ax_Fail(acName, 110, "nwBoxSeg");
        const double adPiece[6] = {aMinX[0], aMinY[1], aMinZ[2], aMaxX[0], aMaxY[1], aMaxZ[2]};
        if (k == 0)
            std::copy(adPiece, adPiece + 6, adBox);
        else
            hxBxnAdd(3, adBox, adPiece, adBox);
    }
    return 0;
}

// The step of span iSpan: the parameter length of a tenth of adTol[0] along
// the span's chord polygon (start, middle, end), at least adTol[1]; and
// that polygon's length.
int apStEPST(const double adTol[3], int32_t iSpan, NW_CURVE* pzCurve, double* pdStep, double* pdLength)
{
    double k0 = 0.0, k1 = 0.0;
    if (const int iRc = ac_GetNbcKnot(pzCurve, iSpan, &k0))
        return st_Push(c_acStEpSt, 1, "err in ac_GetNbcKnot() = %d", iRc);
    if (const int iRc = ac_GetNbcKnot(pzCurve, iSpan + 1, &k1))
        return st_Push(c_acStEpSt, 2, "err in ac_GetNbcKnot() = %d", iRc);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double adT[3] = {k0, 0.5 * (k0 + k1), k1};
    double aadP[3][3];
    for (int k = 0; k < 3; ++k)
        if (const int iRc = nwGtPtVc(&zTol, 0, adT[k], pzCurve, aadP[k], nullptr, nullptr))
            return st_Push(c_acStEpSt, 11 + k, "err in nwGtPtVc() = %d", iRc);
    const double dLength = st_Dist(aadP[0], aadP[1]) + st_Dist(aadP[1], aadP[2]);
    const double dStep = dLength > adTol[1] ? 0.1 * (k1 - k0) * adTol[0] / dLength : 0.1;
    *pdStep = std::max(dStep, adTol[1]);
    *pdLength = dLength;
    return 0;
}

// One piece of a curve inside one knot span.
struct st_Piece {
    NW_CURVE* pzCurve;
    int32_t iSpan;
    double t0, t1;
};

// One level of the bisection: the four pairs of halves, tried in order.
struct st_Level {
    double adA[3], adB[3];  // start, middle, end of both pieces
    double aadBoxA[2][6], aadBoxB[2][6];
    int iNext;  // the next pair of halves, 2 i + j
};

// The first pair of parameters found where the two pieces meet: each level
// halves both pieces and goes down into the first pair of halves whose
// boxes meet within adTolPair[0]; a pair is the answer (the middles of the
// halves) once both halves are below a tenth of their steps or the box
// around both is smaller than adTolPair[0]. The levels are kept on a list
// of their own, not on the call stack; *piDepth counts them (limit 1000)
// and is as it came on return.
int df_itSgSg(const double adTol[3], const double adTolPair[2], const double adStep[2], const st_Piece& zA,
              const st_Piece& zB, double adAnswer[2], int* piDepth)
{
    const int nBase = *piDepth;
    std::vector<st_Level> vLevel;
    // Enters the level of the pieces [a0, a1] and [b0, b1]: SG_NONE when
    // both are below the parameter tolerance, else 0 or the failure.
    const auto Enter = [&](double a0, double a1, double b0, double b1) -> int {
        if (0.5 * (a1 - a0) < 0.5 * adTolPair[1] && 0.5 * (b1 - b0) < 0.5 * adTolPair[1])
            return SG_NONE;
        if (nBase + static_cast<int>(vLevel.size()) + 1 > c_nMaxDepth)
            return st_Push(c_acItSgSg, SG_DEPTH, "number of recursive call over max");
        st_Level z{};
        const double am = 0.5 * (a0 + a1), bm = 0.5 * (b0 + b1);
        const double adA[3] = {a0, am, a1}, adB[3] = {b0, bm, b1};
        std::copy(adA, adA + 3, z.adA);
        std::copy(adB, adB + 3, z.adB);
        for (int h = 0; h < 2; ++h) {
            if (const int iRc = sp_BoxSeg(adTol, zA.iSpan, adA[h], adA[h + 1], zA.pzCurve, z.aadBoxA[h]))
                return st_Push(c_acItSgSg, SG_BOX_SEG, "err in sp_BoxSeg() = %d", iRc);
            if (const int iRc = sp_BoxSeg(adTol, zB.iSpan, adB[h], adB[h + 1], zB.pzCurve, z.aadBoxB[h]))
                return st_Push(c_acItSgSg, SG_BOX_SEG + 1, "err in sp_BoxSeg() = %d", iRc);
        }
        vLevel.push_back(z);
        return 0;
    };
    int iRc = Enter(zA.t0, zA.t1, zB.t0, zB.t1);
    while (iRc == 0 && !vLevel.empty()) {
        st_Level& z = vLevel.back();
        if (z.iNext >= 4) {
            vLevel.pop_back();
            continue;
        }
        const int i = z.iNext / 2, j = z.iNext % 2;
        ++z.iNext;
        if (hxBxnInt(adTolPair[0], 3, z.aadBoxA[i], z.aadBoxB[j]) == 0)
            continue;
        double adSum[6];
        if (hxBxnAdd(3, z.aadBoxA[i], z.aadBoxB[j], adSum) != 0) {
            iRc = st_Push(c_acItSgSg, SG_BOX_ADD, "err in hxBxnAdd() = %d", 1);
            break;
        }
        const double dLenA = z.adA[i + 1] - z.adA[i], dLenB = z.adB[j + 1] - z.adB[j];
        if ((dLenA < 0.1 * adStep[0] && dLenB < 0.1 * adStep[1]) || st_Diagonal(adSum) < adTolPair[0]) {
            adAnswer[0] = 0.5 * (z.adA[i] + z.adA[i + 1]);
            adAnswer[1] = 0.5 * (z.adB[j] + z.adB[j + 1]);
            *piDepth = nBase;
            return SG_FOUND;
        }
        const int iEnter = Enter(z.adA[i], z.adA[i + 1], z.adB[j], z.adB[j + 1]);
        if (iEnter > 0)
            iRc = iEnter;
    }
    *piDepth = nBase;
    return iRc > 0 ? iRc : SG_NONE;
}

// The answer table: room for the maximum and one more.
struct st_Table {
    KutAxBlock<double[2]> zAnswer;
    int n = 0;
};

// Adds (t1, t2) unless the first curve's point there lies within adTol[0]
// of an earlier answer's.
int apStAnsr(const double adTol[3], NW_CURVE* pzCurve1, double t1, double t2, st_Table* pzTable, bool* pbAdded)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    *pbAdded = false;
    double P[3];
    if (const int iRc = nwGtPtVc(&zTol, 0, t1, pzCurve1, P, nullptr, nullptr))
        return st_Push(c_acStAnsr, 1, "err in nwGtPtVc() = %d", iRc);
    for (int k = 0; k < pzTable->n; ++k) {
        double Q[3];
        if (const int iRc = nwGtPtVc(&zTol, 0, pzTable->zAnswer[static_cast<size_t>(k)][0], pzCurve1, Q, nullptr,
                                     nullptr))
            return st_Push(c_acStAnsr, 2, "err in nwGtPtVc() = %d", iRc);
        if (st_Dist(P, Q) < adTol[0])
            return 0;
    }
    pzTable->zAnswer[static_cast<size_t>(pzTable->n)][0] = t1;
    pzTable->zAnswer[static_cast<size_t>(pzTable->n)][1] = t2;
    ++pzTable->n;
    *pbAdded = true;
    return 0;
}

// Sorted by the first parameter, equal ones kept in the order found; no
// parameter is too large for it.
void apRstTbl(st_Table* pzTable)
{
    double(*aad)[2] = pzTable->zAnswer.Get();
    std::vector<std::array<double, 2>> v;
    for (int k = 0; k < pzTable->n; ++k)
        v.push_back({aad[k][0], aad[k][1]});
    std::stable_sort(v.begin(), v.end(),
                     [](const std::array<double, 2>& a, const std::array<double, 2>& b) { return a[0] < b[0]; });
    for (int k = 0; k < pzTable->n; ++k) {
        aad[k][0] = v[static_cast<size_t>(k)][0];
        aad[k][1] = v[static_cast<size_t>(k)][1];
    }
}

// The table sorted into the caller's room: the answers, then zeros.
void st_HandOut(st_Table* pzTable, int nMax, double (*aadAnswer)[2])
{
    apRstTbl(pzTable);
    for (int k = 0; k < nMax; ++k) {
        const bool bFound = k < pzTable->n;
        aadAnswer[k][0] = bFound ? pzTable->zAnswer[static_cast<size_t>(k)][0] : 0.0;
        aadAnswer[k][1] = bFound ? pzTable->zAnswer[static_cast<size_t>(k)][1] : 0.0;
    }
}

// The sample parameters of a curve: its knots, each span in three for a
// really rational curve.
int st_Samples(const double adTol[3], NW_CURVE* pzCurve, int iCurve, std::vector<double>* pv)
{
    int bRational = 0;
    if (const int iRc = gm_CheckNbcRational(adTol[1], pzCurve, &bRational))
        return st_Push(c_acItNbNb, NN_RATIONAL + iCurve, "err in gm_CheckNbcRational() = %d", iRc);
    int n = 0;
    KutAxBlock<double> zParam;
    if (const int iRc = gm_SamplePointsOnCurve(adTol[1], pzCurve, bRational != 0 ? 3 : 1, &n, zParam.Out()))
        return st_Push(c_acItNbNb, NN_SAMPLE + iCurve, "err in gm_SamplePointsOnCurve() = %d", iRc);
    if (n > 0 && zParam.Get() == nullptr)
        return st_Push(c_acItNbNb, NN_SAMPLE + iCurve, "err in gm_SamplePointsOnCurve() = %d", 1);
    pv->assign(zParam.Get(), zParam.Get() + std::max(n, 0));
    return 0;
}

// One sample interval with what the search needs of it.
struct st_Interval {
    double f, g;
    int32_t iSpan;
    double adBox[6];
    double dStep, dSpanLength;
};

// The span and the box of the interval [f, g].
int st_Describe(const double adTol[3], NW_CURVE* pzCurve, int iCurve, double f, double g, st_Interval* pz)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    pz->f = f;
    pz->g = g;
    if (const int iRc = nwGetIs(&zTol, 0.5 * (f + g), &pz->iSpan, pzCurve))
        return st_Push(c_acItNbNb, NN_GET_IS + 10 * iCurve, "err in nwGetIs() = %d", iRc);
    if (const int iRc = sp_BoxSeg(adTol, pz->iSpan, f, g, pzCurve, pz->adBox))
        return st_Push(c_acItNbNb, NN_BOX_SEG + 10 * iCurve, "err in sp_BoxSeg() = %d", iRc);
    return 0;
}

int st_Step(const double adTol[3], NW_CURVE* pzCurve, int iCurve, st_Interval* pz)
{
    if (const int iRc = apStEPST(adTol, pz->iSpan, pzCurve, &pz->dStep, &pz->dSpanLength))
        return st_Push(c_acItNbNb, NN_STEP + 10 * iCurve, "err in apStEPST() = %d", iRc);
    return 0;
}

bool st_Searchable(const double adTol[3], const st_Interval& z)
{
    return z.g - z.f >= z.dStep && z.dSpanLength >= adTol[0];
}

} // namespace

int int_IntersectNurbsNurbs(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, int* pnAnswer,
                            double (*aadAnswer)[2])
{
    return KXU_GUARD_RC(c_acItNbNb, static_cast<int>(INT_RC_INTERNAL), [&]() -> int {
        if (adTol == nullptr || pzCurve1 == nullptr || pzCurve2 == nullptr || pnAnswer == nullptr ||
            aadAnswer == nullptr || *pnAnswer < 1)
            return st_Push(c_acItNbNb, NN_ILLEGAL_INPUT, "illegal input");
        const int nMax = *pnAnswer;
        *pnAnswer = 0;
        // Boxes of NaN or huge points never shrink below the answer size,
        // and they meet nothing: refused, not answered "apart".
        if (ac_IsNbcFinite(pzCurve1) == 0 || ac_IsNbcFinite(pzCurve2) == 0)
            return st_Push(c_acItNbNb, NN_ILLEGAL_INPUT, "illegal input: non-finite geometry");
        NW_CURVE* apzCurve[2] = {pzCurve1, pzCurve2};
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double aadBox[2][6];
        for (int c = 0; c < 2; ++c) {
            int32_t nOrd = 0, nCpt = 0, nKnt = 0;
            if (const int iRc = nwGetInt(apzCurve[c], &nOrd, &nCpt, &nKnt))
                return st_Push(c_acItNbNb, NN_GET_INT + c, "err in nwGetInt() = %d", iRc);
            if (const int iRc = nwBoxNbs(&zTol, apzCurve[c], aadBox[c], aadBox[c] + 3))
                return st_Push(c_acItNbNb, NN_BOX_NBS + c, "err in nwBoxNbs() = %d", iRc);
        }
        if (hxBxnInt(adTol[0], 3, aadBox[0], aadBox[1]) == 0)
            return 0;

        st_Table zTable;
        if (ax_calloc(static_cast<size_t>(nMax) + 1, sizeof(double[2]),
                      reinterpret_cast<void**>(zTable.zAnswer.Out())) != 0 ||
            zTable.zAnswer.Get() == nullptr)
            return st_Push(c_acItNbNb, NN_ALLOC, "can't alloc memory");

        std::vector<double> avT[2];
        for (int c = 0; c < 2; ++c)
            if (const int iRc = st_Samples(adTol, apzCurve[c], c, &avT[c]))
                return iRc;

        // The second curve's intervals, described once they are first met
        // (1) and given their steps once a box meets theirs (2).
        std::vector<st_Interval> vSecond(avT[1].size() > 0 ? avT[1].size() - 1 : 0);
        std::vector<char> vbSecond(vSecond.size(), 0);
        const double adTolPair[2] = {0.5 * adTol[0], adTol[1]};
        for (size_t p = 0; p + 1 < avT[0].size(); ++p) {
            st_Interval zA{};
            if (avT[0][p + 1] - avT[0][p] < adTol[1])
                continue;
            if (const int iRc = st_Describe(adTol, pzCurve1, 0, avT[0][p], avT[0][p + 1], &zA))
                return iRc;
            if (hxBxnInt(adTol[0], 3, zA.adBox, aadBox[1]) == 0)
                continue;
            if (const int iRc = st_Step(adTol, pzCurve1, 0, &zA))
                return iRc;
            if (!st_Searchable(adTol, zA))
                continue;
            for (size_t q = 0; q < vSecond.size(); ++q) {
                st_Interval& zB = vSecond[q];
                if (avT[1][q + 1] - avT[1][q] < adTol[1])
                    continue;
                if (vbSecond[q] == 0) {
                    if (const int iRc = st_Describe(adTol, pzCurve2, 1, avT[1][q], avT[1][q + 1], &zB))
                        return iRc;
                    vbSecond[q] = 1;
                }
                if (hxBxnInt(adTol[0], 3, zA.adBox, zB.adBox) == 0)
                    continue;
                if (vbSecond[q] == 1) {
                    if (const int iRc = st_Step(adTol, pzCurve2, 1, &zB))
                        return iRc;
                    vbSecond[q] = 2;
                }
                if (!st_Searchable(adTol, zB))
                    continue;
                const double adStep[2] = {zA.dStep, zB.dStep};
                double adFound[2];
                int nDepth = 0;
                const int iRc = df_itSgSg(adTol, adTolPair, adStep, {pzCurve1, zA.iSpan, zA.f, zA.g},
                                          {pzCurve2, zB.iSpan, zB.f, zB.g}, adFound, &nDepth);
                if (iRc > 0)
                    return st_Push(c_acItNbNb, NN_BISECTION, "err in sp_ItSgSg() = %d", iRc);
                if (iRc != SG_FOUND)
                    continue;
                // A crossing met again from a neighbouring interval is no
                // new answer, so duplicates leave before the count is
                // held against the room.
                bool bAdded = false;
                if (const int iAnsr = apStAnsr(adTol, pzCurve1, adFound[0], adFound[1], &zTable, &bAdded))
                    return st_Push(c_acItNbNb, NN_ANSWER, "err in apStAnsr() = %d", iAnsr);
                if (zTable.n > nMax) {
                    zTable.n = nMax;
                    st_HandOut(&zTable, nMax, aadAnswer);
                    *pnAnswer = nMax;
                    return st_Push(c_acItNbNb, NN_OVER_MAXIMUM, "number of answer was over maximum");
                }
            }
        }
        if (zTable.n > 0) {
            st_HandOut(&zTable, nMax, aadAnswer);
            *pnAnswer = zTable.n;
        }
        return 0;
    });
}
