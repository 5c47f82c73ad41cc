/*
 * Approximates a curve by a cubic through points taken from it and returns the source parameters
 * of those points as a knot vector. st_CalcApproxKnots checks its arguments and hands over to
 * st_Fit, which starts from two or three points and repeats interpolation, check and insertion
 * until the check accepts. The passes share a PassSet: its knots run from 0 to 1 by chord length
 * while its parameters stay in the curve's own range, and st_AddPassPoint changes both together.
 * st_MergeKnots stands apart and joins two finished vectors.
 */
#include "gr_geometry/extension_vertex/st_CalcApproxKnots.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "gr_geometry/extension_vertex/gr_mcchkapx.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_ReSetKnot.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Each pass tries one cubic and adds one point if it is refused, so from two start points the
// largest cubic tried runs through 201.
const int c_nMaxAdded = 200;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Owns a ts_calloc block across the early returns of st_Fit. Copying is deleted because two
// holders would free the same block.
struct ListHolder {
    double* p = nullptr;
    ListHolder() = default;
    ListHolder(const ListHolder&) = delete;
    ListHolder& operator=(const ListHolder&) = delete;
    ~ListHolder() { ts_free(reinterpret_cast<void**>(&p)); }
};

int st_HandOut(const std::vector<double>& v, int32_t* pnKnot, double** ppdKnot)
{
    double* ad = nullptr;
    if (ts_calloc(v.size(), sizeof(double), reinterpret_cast<void**>(&ad)) != 0)
        return 1;
    std::copy(v.begin(), v.end(), ad);
    *pnKnot = static_cast<int32_t>(v.size());
    *ppdKnot = ad;
    return 0;
}

// The pass-point set and the work arrays of the fit; capacities grow in
// steps of the source's control-point count.
struct PassSet {
    int n = 0;
    size_t nCap = 0, nStep = 0;
    std::vector<double> vPoint, vParam, vKnot, vCtl, vHom;
    // For n points the cubic has n + 2 control points and n + 6 knots, which gives the sizes
    // below. resize keeps the present values but may move them, so pointers into the arrays must
    // not be kept across a call.
    void Reserve(size_t nNew)
    {
        nCap = nNew;
        vPoint.resize(3 * nCap);
        vParam.resize(nCap);
        vKnot.resize(nCap + 6);
        vCtl.resize(3 * nCap + 6);
        vHom.resize(4 * nCap + 8);
    }
};

int st_Fit(const double adTol[3], NW_CURVE* pzCurve, int32_t* pnKnot, double** ppdKnot)
{
    int32_t k = 0, c = 0, nK = 0;
    if (const int iRc = nwGetInt(pzCurve, &k, &c, &nK))
        return iRc * 100 + 3;
    // The rule nK = c + k keeps the indices k - 1 and c, used below, inside the knot table.
    if (k < 1 || c < k || nK != c + k)
        return 3;
    std::vector<double> vCpt(4 * static_cast<size_t>(c)), vSrcKnot(static_cast<size_t>(nK));
    if (const int iRc = nwGetDbl(pzCurve, vCpt.data(), vSrcKnot.data()))
        return iRc * 100 + 4;
    std::vector<double>().swap(vCpt);
    const double ts = vSrcKnot[static_cast<size_t>(k - 1)], te = vSrcKnot[static_cast<size_t>(c)];

    // Breakpoints over the curve's own range (an unclamped table starts
    // before it).
    ListHolder zBreak;
    // With order 4 and 5 control points this is 3: the knots at indices 3, 4 and 5 of nine.
    int32_t nBreak = c - k + 2;
    if (ts_calloc(static_cast<size_t>(nBreak), sizeof(double), reinterpret_cast<void**>(&zBreak.p)) != 0)
        return 1;
    std::copy(vSrcKnot.begin() + (k - 1), vSrcKnot.begin() + (c + 1), zBreak.p);
    if (const int iRc = gr_ReSetKnot(&nBreak, &zBreak.p))
        return iRc * 100 + 10;
    // Both count and block were passed by address, so the end is set again to exactly te at the
    // new last index.
    zBreak.p[nBreak - 1] = te;

    PassSet z;
    z.nStep = static_cast<size_t>(c);
    // The closed case below stores three points at once, while a curve may have fewer control
    // points.
    z.Reserve(std::max<size_t>(z.nStep, 3));
    double adPs[3], adPe[3], adTs[3], adTe[3];
    if (const int iRc = gr_gtptvc(adTol, 1, ts, pzCurve, adPs, adTs, nullptr))
        return iRc * 100 + 6;
    if (const int iRc = gr_gtptvc(adTol, 1, te, pzCurve, adPe, adTe, nullptr))
        return iRc * 100 + 6;
    // A vector shorter than the underflow tolerance stays as it is.
    double adUs[3] = {adTs[0], adTs[1], adTs[2]}, adUe[3] = {adTe[0], adTe[1], adTe[2]};
    hxVecNrm(adTol[1], adTs, adUs);
    hxVecNrm(adTol[1], adTe, adUe);

    auto point = [&](int i) { return &z.vPoint[3 * static_cast<size_t>(i)]; };
    auto setPoint = [&](int i, double t, const double* adP) {
        z.vParam[static_cast<size_t>(i)] = t;
        std::copy(adP, adP + 3, point(i));
    };
    // With start and end together the only chord would have no length, and the end tangents would
    // be scaled to zero. The middle point gives two usable chords.
    if (st_Dist(adPs, adPe) < adTol[0]) {
        const double tm = 0.5 * (ts + te);
        double adPm[3];
        if (const int iRc = gr_gtptvc(adTol, 0, tm, pzCurve, adPm, nullptr, nullptr))
            return iRc * 100 + 6;
        if (st_Dist(adPs, adPm) < adTol[0])
            return st_HandOut({ts, ts, ts, ts, te, te, te, te}, pnKnot, ppdKnot);
        z.n = 3;
        setPoint(0, ts, adPs);
        setPoint(1, tm, adPm);
        setPoint(2, te, adPe);
        // The knot 0.5 follows the chord rule too: the ends coincide within tolerance, so both
        // chords are practically equal.
        const double aK[] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
        std::copy(std::begin(aK), std::end(aK), z.vKnot.begin());
    } else {
        z.n = 2;
        setPoint(0, ts, adPs);
        setPoint(1, te, adPe);
        const double aK[] = {0, 0, 0, 0, 1, 1, 1, 1};
        std::copy(std::begin(aK), std::end(aK), z.vKnot.begin());
    }
    double adStart[3], adEnd[3];
    // Gives the end tangents the length of their neighbouring chords: points at x = 0, 1 and 4
    // scale them by 1 and 3. An insertion can change either chord, so this runs again after each
    // one.
    auto scaleTangents = [&]() {
        const double dS = st_Dist(point(1), point(0)), dE = st_Dist(point(z.n - 1), point(z.n - 2));
        for (int i = 0; i < 3; ++i) {
            adStart[i] = adUs[i] * dS;
            adEnd[i] = adUe[i] * dE;
        }
    };
    scaleTangents();

    for (int nAdded = 0; nAdded < c_nMaxAdded; ++nAdded) {
        const int n = z.n;
        if (const int iRc = gr_mcCrNb00(adTol[1], n, z.vKnot.data(), z.vPoint.data(), adStart, adEnd, z.vCtl.data()))
            return iRc * 100 + 7;
        // The trial curve takes four coordinates per control point; weight 1 makes it a plain
        // polynomial cubic.
        for (int i = 0; i < n + 2; ++i) {
            std::copy(&z.vCtl[3 * static_cast<size_t>(i)], &z.vCtl[3 * static_cast<size_t>(i)] + 3,
                      &z.vHom[4 * static_cast<size_t>(i)]);
            z.vHom[4 * static_cast<size_t>(i) + 3] = 1.0;
        }
        grh::CurveHolder zTrial;
        if (const int iRc = nwStNURB(4, n + 2, z.vHom.data(), z.vKnot.data(), &zTrial.p))
            return iRc * 100 + 8;
        int iSpan = -1;
        double tSplit = 0.0;
        // A positive result is a failure, -1 asks for another point at tSplit in span iSpan, and
        // anything else accepts the trial.
        const int iChk = mcChkApx(adTol, nBreak, zBreak.p, pzCurve, n + 6, z.vKnot.data(), z.vParam.data(),
                                  zTrial.p, &iSpan, &tSplit);
        if (iChk > 0)
            return iChk * 100 + 5;
        if (iChk != -1) {
            // The result is built from vParam, not from the normalised vKnot: parameters 2, 3, 6
            // give 2 2 2 2 3 6 6 6 6.
            std::vector<double> vOut{ts, ts, ts, ts};
            vOut.insert(vOut.end(), z.vParam.begin() + 1, z.vParam.begin() + (n - 1));
            vOut.insert(vOut.end(), {te, te, te, te});
            return st_HandOut(vOut, pnKnot, ppdKnot);
        }
        // Room must exist before the call, which writes entry n of the points and parameters and
        // knots up to index n + 6.
        if (static_cast<size_t>(n) >= z.nCap)
            z.Reserve(z.nCap + z.nStep);
        if (const int iRc = st_AddPassPoint(adTol, pzCurve, iSpan, tSplit, n, z.vKnot.data(), z.vParam.data(),
                                            z.vPoint.data()))
            return iRc * 100 + 9;
        // The count goes up only after a successful insertion and before the rescaling, which
        // finds the last chord through z.n.
        z.n = n + 1;
        scaleTangents();
    }
    return 2;
}

} // namespace

int st_CalcApproxKnots(const double adTol[3], NW_CURVE* pzCurve, int32_t* pnKnot, double** ppdKnot)
{
    if (adTol == nullptr || pzCurve == nullptr || pnKnot == nullptr || ppdKnot == nullptr)
        return 1;
    // The work vectors can throw; unwinding releases them and the break list, and the caller sees
    // a plain return code.
    try {
        return st_Fit(adTol, pzCurve, pnKnot, ppdKnot);
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int st_AddPassPoint(const double adTol[3], NW_CURVE* pzCurve, int k, double t, int n, double* adKnot,
                    double* adParam, double* adPoint)
{
    if (adTol == nullptr || pzCurve == nullptr || adKnot == nullptr || adParam == nullptr || adPoint == nullptr ||
        n < 2 || k < 0 || k > n - 2)
        return 1;
    double adNew[3];
    // Evaluated before anything moves, so a failure leaves the arrays intact. A failure 3 here
    // returns 31, which st_Fit reports as 3109.
    if (const int iRc = gr_gtptvc(adTol, 0, t, pzCurve, adNew, nullptr, nullptr))
        return iRc * 10 + 1;
    // Runs from the back so that each entry is moved before its slot is overwritten.
    for (int i = n - 1; i > k; --i) {
        adParam[i + 1] = adParam[i];
        std::copy(adPoint + 3 * i, adPoint + 3 * i + 3, adPoint + 3 * (i + 1));
    }
    adParam[k + 1] = t;
    std::copy(adNew, adNew + 3, adPoint + 3 * (k + 1));
    const int m = n + 1;
    double dTotal = 0.0;
    for (int i = 1; i < m; ++i)
        dTotal += st_Dist(adPoint + 3 * i, adPoint + 3 * (i - 1));
    double dSum = 0.0;
    // Each interior knot is the chord length up to its point over the total: chords 1, 3, 4 give
    // 0.125 and 0.5. A zero total gives 0 instead of a division by zero.
    for (int j = 0; j + 2 < m; ++j) {
        dSum += st_Dist(adPoint + 3 * (j + 1), adPoint + 3 * j);
        adKnot[4 + j] = dTotal > 0.0 ? dSum / dTotal : 0.0;
    }
    for (int i = 0; i < 4; ++i) {
        adKnot[i] = 0.0;
        adKnot[m + 2 + i] = 1.0;
    }
    return 0;
}

int st_MergeKnots(double dTol, int32_t nA, const double* adA, int32_t nB, const double* adB, int32_t* pnMerged,
                  double** ppdMerged)
{
    if (pnMerged == nullptr || ppdMerged == nullptr || nA < 0 || nB < 0 || (nA > 0 && adA == nullptr) ||
        (nB > 0 && adB == nullptr))
        return 1;
    std::vector<double> v;
    try {
        // The merged list cannot outgrow this reserve, so the later push_back calls do not
        // allocate and need no try block.
        v.reserve(static_cast<size_t>(nA) + static_cast<size_t>(nB));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    int32_t i = 0, j = 0;
    while (i < nA && j < nB) {
        // Repeated values pair off one to one, so a fourfold end knot in both vectors stays
        // fourfold. dTol must be positive: at 0 even equal values fail this test and both are
        // kept.
        if (std::fabs(adA[i] - adB[j]) < dTol) {
            v.push_back(adA[i]);
            ++i;
            ++j;
        } else if (adA[i] < adB[j]) {
            v.push_back(adA[i++]);
        } else {
            v.push_back(adB[j++]);
        }
    }
    double* ad = nullptr;
    // Asks for at least one element, so an empty merge does not request a block of size zero.
    if (ts_calloc(std::max<size_t>(v.size(), 1), sizeof(double), reinterpret_cast<void**>(&ad)) != 0)
        return 1;
    std::copy(v.begin(), v.end(), ad);
    *pnMerged = static_cast<int32_t>(v.size());
    *ppdMerged = ad;
    return 0;
}
