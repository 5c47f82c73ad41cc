/*
 * Finds the smallest distance between two curves, or the largest distance from a point of A to B,
 * by walking along A and projecting each sample onto B. A coarse walk over the knot spans of A
 * yields the best sample and a bracket around it, and a finer walk then searches that bracket.
 * Both walks share one st_Search and start each projection from the previous foot, which is cheap
 * but can follow a wrong branch of B; whole-curve samples and global projections correct that.
 * Curves that are short by the point tolerance are mostly answered by a single projection. The
 * coarse walk must run first, since it seeds the best distance, the bracket and the range of feet
 * that the finer one extends.
 */
#include "gr_geometry/routines/evaluation/gr_CalcDistBetweenTwoNbc.h"

#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const s_acFile = "gr_geometry/gr_CalcDistBetweenTwoNbc";

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// One call's state: the search result, its bracket on A, the B parameters
// met, and B's whole-curve samples (built on first need).
struct st_Search {
    const double* adTol;
    // A value of zero or less switches the early stop off.
    double dLimit;
    int bEarly;
    NW_CURVE* pzA;
    NW_CURVE* pzB;
    int iMode;

    double dBest = 0.0;
    // tLo and tHi are the samples of A on either side of the best one at tA; at an end of the
    // curve the bracket closes on that end.
    double tA = 0.0, tLo = 0.0, tHi = 0.0, tB = 0.0;
    double tBMin = 0.0, tBMax = 0.0;

    bool bSamplesBuilt = false;
    std::vector<double> vdSampleT;
    std::vector<double> vdSamplePt;

    // The comparison is strict, so of equal distances the first one met is kept. It also serves to
    // test a distance against the limit: in mode 1, a distance of 3 is better than a limit of 2.
    bool Better(double d, double dThan) const { return iMode == 0 ? d < dThan : d > dThan; }
    // Widens the range of feet. tBMin and tBMax must already hold a real foot, otherwise their
    // initial 0 would count as a parameter met.
    void Met(double t)
    {
        tBMin = std::min(tBMin, t);
        tBMax = std::max(tBMax, t);
    }
};

// A copy of the tolerances whose point tolerance follows a positive limit
// (no limit keeps the caller's); the underflow tolerance stays within the
// square of the point tolerance, as the projections' tolerance setting asks.
void st_LocalTol(const double adTol[3], double dLimit, double adLocal[3])
{
    // For a point tolerance of 1e-3 and a limit of 2e-3, the local point tolerance is 2e-4 and the
    // underflow tolerance at most 4e-8.
    adLocal[0] = dLimit > 0.0 ? std::min(adTol[0], 0.1 * dLimit) : adTol[0];
    adLocal[1] = std::min(adTol[1], adLocal[0] * adLocal[0]);
    adLocal[2] = adTol[2];
}

// Samples B once per search and stores parameters and points in parallel, point i at 3 * i. The
// flag is set only after the last point, so a failed build does not count as usable. Returns 1 to
// 3 by the step that failed.
int st_BuildWholeCurveSamples(st_Search& s)
{
    const char* const acName = "st_CalcMinDistWithWholeCurve";
    int32_t iOrder = 0;
    if (const int iRc = nwGetInt(s.pzB, &iOrder, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "nwGetInt", s_acFile, __LINE__);
        return 1;
    }
    int32_t n = 0;
    double* adT = nullptr;
    if (const int iRc = gr_SamplePointsOnCurve(s.adTol[1], s.pzB, iOrder, &n, &adT)) {
        gr_ErrorPush(acName, iRc, "gr_SamplePointsOnCurve", s_acFile, __LINE__);
        return 2;
    }
    s.vdSampleT.assign(adT, adT + n);
    ts_free(reinterpret_cast<void**>(&adT));
    s.vdSamplePt.resize(static_cast<size_t>(n) * 3);
    for (int32_t i = 0; i < n; ++i) {
        if (const int iRc = gr_gtptvc(s.adTol, 0, s.vdSampleT[i], s.pzB, &s.vdSamplePt[3 * i], nullptr, nullptr)) {
            gr_ErrorPush(acName, iRc, "gr_gtptvc", s_acFile, __LINE__);
            return 3;
        }
    }
    s.bSamplesBuilt = true;
    return 0;
}

// The point against the whole of B: a sample nearer than the current foot
// restarts the local projection from there.
int st_CalcMinDistWithWholeCurve(st_Search& s, const double adLocal[3], const double adPoint[3], double* pdFootT,
                                 double adFoot[3], double* pdDist)
{
    const char* const acName = "st_CalcMinDistWithWholeCurve";
    if (!s.bSamplesBuilt) {
        if (const int iRc = st_BuildWholeCurveSamples(s))
            return iRc;
    }
    int iNearest = -1;
    // Starting from the distance in hand means that only a strictly nearer sample can replace the
    // foot. If there is none, the local result stands and the call still succeeds.
    double dNearest = *pdDist;
    for (size_t i = 0; i < s.vdSampleT.size(); ++i) {
        const double d = st_Dist(adPoint, &s.vdSamplePt[3 * i]);
        if (d < dNearest) {
            dNearest = d;
            iNearest = static_cast<int>(i);
        }
    }
    if (iNearest < 0)
        return 0;
    *pdFootT = s.vdSampleT[iNearest];
    std::copy(&s.vdSamplePt[3 * iNearest], &s.vdSamplePt[3 * iNearest] + 3, adFoot);
    *pdDist = dNearest;
    // The sample is only a start value; the projection from there moves the foot to the nearest
    // point of that branch and overwrites parameter, point and distance.
    if (const int iRc = gr_cvprp1(adLocal, s.adTol[2], s.pzB, adPoint, s.vdSampleT[iNearest], pdFootT, adFoot, pdDist)) {
        gr_ErrorPush(acName, iRc, "gr_cvprp1", s_acFile, __LINE__);
        return 4;
    }
    return 0;
}

// Point of A at t projected onto B from tStart, with the whole-curve
// fallback for a foot beyond the fitting tolerance.
int st_ProjectSample(st_Search& s, const double adLocal[3], double t, double tStart, double adPoint[3],
                     double* pdFootT, double* pdDist, const char* acName)
{
    if (const int iRc = gr_gtptvc(s.adTol, 0, t, s.pzA, adPoint, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_gtptvc", s_acFile, __LINE__);
        return 1;
    }
    double adFoot[3];
    if (const int iRc = gr_cvprp1(adLocal, s.adTol[2], s.pzB, adPoint, tStart, pdFootT, adFoot, pdDist)) {
        gr_ErrorPush(acName, iRc, "gr_cvprp1", s_acFile, __LINE__);
        return 2;
    }
    // A foot within the fitting tolerance is accepted without a look at the rest of B, which saves
    // the scan over the samples where the curves run close together.
    if (*pdDist > s.adTol[2]) {
        if (const int iRc = st_CalcMinDistWithWholeCurve(s, adLocal, adPoint, pdFootT, adFoot, pdDist)) {
            gr_ErrorPush(acName, iRc, "st_CalcMinDistWithWholeCurve", s_acFile, __LINE__);
            return 3;
        }
    }
    return 0;
}

// Walks along A from its first to its last distinct knot and leaves the best sample, its bracket
// and the range of feet in s. Returns 1 to 5 for its own steps and 10 plus the code of
// st_ProjectSample.
int st_GuessFromSamplePoint(st_Search& s)
{
    const char* const acName = "st_GuessFromSamplePoint";
    double adLocal[3];
    st_LocalTol(s.adTol, s.dLimit, adLocal);
    int32_t iOrder = 0, nKnot = 0;
    if (const int iRc = nwGetInt(s.pzA, &iOrder, nullptr, &nKnot)) {
        gr_ErrorPush(acName, iRc, "nwGetInt", s_acFile, __LINE__);
        return 1;
    }
    int32_t nDistinct = 0;
    double* adKnotRaw = nullptr;
    // Fewer than two distinct knots leave no span to walk, so this is an error even when the call
    // itself succeeded; it is then reported as 2.
    if (const int iRc = gr_GetNbcKnots(s.adTol[1], s.pzA, &nDistinct, &adKnotRaw); iRc != 0 || nDistinct < 2) {
        ts_free(reinterpret_cast<void**>(&adKnotRaw));
        gr_ErrorPush(acName, iRc != 0 ? iRc : 2, "gr_GetNbcKnots", s_acFile, __LINE__);
        return 2;
    }
    const std::vector<double> vdKnot(adKnotRaw, adKnotRaw + nDistinct);
    ts_free(reinterpret_cast<void**>(&adKnotRaw));
    int iRat = -1;
    ac_GetNbcRational(s.pzA, &iRat);
    // An undecided flag of -1 is treated as rational, the denser choice. For order 4 this gives 12
    // steps per span instead of 4.
    const int nPerSpan = iRat != 0 ? 3 * iOrder : iOrder;

    double adPoint[3], adFoot[3];
    const double tFirst = vdKnot.front(), tLast = vdKnot.back();
    if (const int iRc = gr_gtptvc(s.adTol, 0, tFirst, s.pzA, adPoint, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_gtptvc", s_acFile, __LINE__);
        return 3;
    }
    double tFoot = 0.0, dDist = 0.0;
    // There is no earlier foot to start from, so the first point is projected globally. Its foot
    // starts the walk and seeds the range of feet.
    if (const int iRc = gr_cvprp0(adLocal, s.adTol[2], s.pzB, adPoint, &tFoot, adFoot, &dDist)) {
        gr_ErrorPush(acName, iRc, "gr_cvprp0", s_acFile, __LINE__);
        return 4;
    }
    s.dBest = dDist;
    s.tA = s.tLo = s.tHi = tFirst;
    s.tB = s.tBMin = s.tBMax = tFoot;
    // Set while the best sample still lacks its right neighbour; the next sample then becomes tHi.
    bool bJustFound = true;
    double tPrev = tFirst, tPrevFoot = tFoot;
    const int32_t nSpan = nDistinct - 1;
    for (int32_t i = 0; i < nSpan; ++i) {
        const double dStep = (vdKnot[i + 1] - vdKnot[i]) / nPerSpan;
        // The start of the first span is already done, and each inner knot belongs to the span
        // that it starts, so none is sampled twice. Two spans of 4 steps use j from 1 to 3 and
        // then 0 to 4, which with the first point makes 9 samples.
        const int jFirst = i == 0 ? 1 : 0;
        const int jLast = i == nSpan - 1 ? nPerSpan : nPerSpan - 1;
        double t = vdKnot[i] + jFirst * dStep;
        for (int j = jFirst; j <= jLast; ++j, t += dStep) {
            if (t > tLast || j == nPerSpan)
                t = std::min(t, tLast);
            // Uses the exact end parameter, because adding up dStep may miss it by rounding.
            if (i == nSpan - 1 && j == nPerSpan)
                t = tLast;
            if (bJustFound) {
                s.tHi = t;
                bJustFound = false;
            }
            double tF = 0.0, d = 0.0;
            if (const int iRc = st_ProjectSample(s, adLocal, t, tPrevFoot, adPoint, &tF, &d, acName))
                return 10 + iRc;
            if (s.Better(d, s.dBest)) {
                // In mode 1 a foot on a wrong branch overstates the distance and would win
                // wrongly. With no limit (-1) each improving sample is checked globally; with a
                // positive limit only those beyond it are.
                if (s.iMode == 1 && (s.dLimit <= -s.adTol[1] || d > s.dLimit)) {
                    // A far foot may be a wrong branch: ask the whole curve.
                    if (const int iRc = gr_cvprp0(adLocal, s.adTol[2], s.pzB, adPoint, &tF, adFoot, &d)) {
                        gr_ErrorPush(acName, iRc, "gr_cvprp0", s_acFile, __LINE__);
                        return 5;
                    }
                }
                // With a best of 3, a local distance of 5 may shrink to 2 in the global projection
                // and must then be dropped. The corrected foot still serves as start for the next
                // sample.
                if (s.Better(d, s.dBest)) {
                    s.dBest = d;
                    s.tA = t;
                    s.tLo = tPrev;
                    s.tB = tF;
                    bJustFound = true;
                }
            }
            s.Met(tF);
            // The bracket may still be open on this return. The caller skips the refinement in
            // that case, because the best distance has then passed the limit as well.
            if (s.bEarly && s.dLimit > 0.0 && s.Better(d, s.dLimit))
                return 0;
            tPrev = t;
            tPrevFoot = tF;
        }
    }
    // The best sample is the last one, so no neighbour follows and the bracket ends with the
    // curve.
    if (bJustFound)
        s.tHi = tLast;
    return 0;
}

// Walks the bracket from tLo to tHi in finer steps and replaces the best result only by a strictly
// better one, so the outcome is never worse than that of the coarse walk. Returns 1 to 5 for its
// own steps and 10 plus the code of st_ProjectSample.
int st_RefineDist(st_Search& s, double dRefineLimit)
{
    const char* const acName = "st_RefineMaxDist";
    double adLocal[3];
    st_LocalTol(s.adTol, dRefineLimit, adLocal);
    int iOrder = 0, iRat = -1;
    if (const int iRc = ac_GetNbcOrder(s.pzA, &iOrder)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbcOrder", s_acFile, __LINE__);
        return 1;
    }
    if (const int iRc = ac_GetNbcRational(s.pzA, &iRat)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbcRational", s_acFile, __LINE__);
        return 2;
    }
    // Unlike the coarse walk, an undecided flag is settled here by a test of the curve, as it
    // doubles the number of steps.
    if (iRat == -1) {
        if (const int iRc = gr_CheckNbcRational(s.adTol, s.adTol[1], s.pzA, &iRat)) {
            gr_ErrorPush(acName, iRc, "gr_CheckNbcRational", s_acFile, __LINE__);
            return 3;
        }
    }
    int nInterval = iRat == 1 ? 8 * iOrder : 4 * iOrder;
    const double tLo = s.tLo, tHi = s.tHi;
    // Only a minimum that is still above the limit gets extra steps. Without a limit the value is
    // negative and the count grows fivefold, for order 4 and no weights from 16 to 80.
    if (s.iMode == 0 && dRefineLimit < s.dBest) {
        if (dRefineLimit < 0.0) {
            nInterval *= 5;
        } else {
            const ZB_TOL zTol{s.adTol[0], s.adTol[1], s.adTol[2]};
            double dLen = 0.0;
            if (const int iRc = nwLenNbs2(&zTol, std::min(tLo, tHi), std::max(tLo, tHi), s.pzA, &dLen)) {
                gr_ErrorPush(acName, iRc, "nwLenNbs2", s_acFile, __LINE__);
                return 4;
            }
            // Matches the spacing along A to the limit. A bracket of length 1 in 16 steps has a
            // spacing of 0.0625: a limit of 0.01 gives 80 steps, a limit of 0.02 gives 32, and a
            // limit of 0.05 leaves 16.
            if (dLen / nInterval > 5.0 * dRefineLimit)
                nInterval *= 5;
            else if (dLen / nInterval > 2.0 * dRefineLimit)
                nInterval *= 2;
        }
    }
    const double dStep = (tHi - tLo) / nInterval;
    // The walk begins at tLo, but the foot known is that of the best sample between tLo and tHi.
    // It is near enough to serve as first start value, and later samples use the foot before them.
    double t = tLo, tPrevFoot = s.tB;
    double adPoint[3], adFoot[3];
    for (int k = 0; k <= nInterval; ++k, t += dStep) {
        if (k == nInterval)
            t = tHi;
        double tF = 0.0, d = 0.0;
        if (const int iRc = st_ProjectSample(s, adLocal, t, tPrevFoot, adPoint, &tF, &d, acName))
            return 10 + iRc;
        if (s.Better(d, s.dBest)) {
            if (s.iMode == 1 && (dRefineLimit <= -s.adTol[1] || d > dRefineLimit)) {
                if (const int iRc = gr_cvprp0(adLocal, s.adTol[2], s.pzB, adPoint, &tF, adFoot, &d)) {
                    gr_ErrorPush(acName, iRc, "gr_cvprp0", s_acFile, __LINE__);
                    return 5;
                }
            }
            // Compared again: the global foot may be nearer than the local one.
            if (s.Better(d, s.dBest)) {
                s.dBest = d;
                s.tA = t;
                s.tB = tF;
            }
        }
        s.Met(tF);
        if (s.bEarly && s.dLimit > 0.0 && s.Better(d, s.dLimit))
            return 0;
        tPrevFoot = tF;
    }
    return 0;
}

} // namespace

// Handles short curves directly and otherwise runs the coarse walk and, unless the limit already
// decides, the finer one. Outputs are written through Hand alone, so an error return leaves them
// untouched.
int gr_CalcDistBetweenTwoNbc3(const double adTol[3], double dLimit, int bEarly, NW_CURVE* pzA, NW_CURVE* pzB,
                              int iMode, double* pdDist, double* pdTA, double* pdTB, double adBRange[2])
{
    const char* const acName = "gr_CalcDistBetweenTwoNbc3";
    // Only the tolerances are tested for null here. A null curve shows up in the length tests
    // below, as code 1 for A and 2 for B.
    if (adTol == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    if (iMode != 0 && iMode != 1) {
        gr_ErrorPush(acName, 9, "illegal mode", s_acFile, __LINE__);
        return 9;
    }
    int bShortA = 0, bShortB = 0;
    if (const int iRc = gr_IsShortCurve(adTol, adTol[0], pzA, 1, 0.0, 0.0, &bShortA, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_IsShortCurve", s_acFile, __LINE__);
        return 1;
    }
    if (const int iRc = gr_IsShortCurve(adTol, adTol[0], pzB, 1, 0.0, 0.0, &bShortB, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_IsShortCurve", s_acFile, __LINE__);
        return 2;
    }
    double adStartA[3], adStartB[3], tA0 = 0, tA1 = 0, tB0 = 0, tB1 = 0;
    if (bShortA) {
        if (const int iRc = gr_GetNbcTerminals(adTol, pzA, 0, adStartA, nullptr, nullptr, nullptr)) {
            gr_ErrorPush(acName, iRc, "gr_GetNbcTerminals", s_acFile, __LINE__);
            return 3;
        }
        if (const int iRc = ac_GetNbcParamRange(pzA, &tA0, &tA1)) {
            gr_ErrorPush(acName, iRc, "ac_GetNbcParamRange", s_acFile, __LINE__);
            return 4;
        }
    }
    if (bShortB) {
        if (const int iRc = gr_GetNbcTerminals(adTol, pzB, 0, adStartB, nullptr, nullptr, nullptr)) {
            gr_ErrorPush(acName, iRc, "gr_GetNbcTerminals", s_acFile, __LINE__);
            return 5;
        }
        if (const int iRc = ac_GetNbcParamRange(pzB, &tB0, &tB1)) {
            gr_ErrorPush(acName, iRc, "ac_GetNbcParamRange", s_acFile, __LINE__);
            return 6;
        }
    }
    // Writes the outputs that the caller asked for and returns 0, so that each successful path can
    // end with it.
    const auto Hand = [&](double d, double tA, double tB, double b0, double b1) {
        if (pdDist != nullptr)
            *pdDist = d;
        if (pdTA != nullptr)
            *pdTA = tA;
        if (pdTB != nullptr)
            *pdTB = tB;
        if (adBRange != nullptr) {
            adBRange[0] = b0;
            adBRange[1] = b1;
        }
        return 0;
    };
    double adFoot[3];
    if (bShortA && bShortB)
        return Hand(std::sqrt((adStartA[0] - adStartB[0]) * (adStartA[0] - adStartB[0]) +
                              (adStartA[1] - adStartB[1]) * (adStartA[1] - adStartB[1]) +
                              (adStartA[2] - adStartB[2]) * (adStartA[2] - adStartB[2])),
                    tA0, tB0, tB0, tB1);
    // With A reduced to one point, the smallest and the largest distance are the same, so one
    // projection answers both modes. The range of feet is that single foot.
    if (bShortA) {
        double tF = 0.0, d = 0.0;
        if (const int iRc = gr_cvprp0(adTol, adTol[2], pzB, adStartA, &tF, adFoot, &d)) {
            gr_ErrorPush(acName, iRc, "gr_cvprp0", s_acFile, __LINE__);
            return 21;
        }
        return Hand(d, tA0, tF, tF, tF);
    }
    // A point for B is enough only for the minimum. Mode 1 asks for the point of A farthest from
    // it, which a projection onto A does not give, so that case goes on to the search.
    if (bShortB && iMode == 0) {
        double tF = 0.0, d = 0.0;
        if (const int iRc = gr_cvprp0(adTol, adTol[2], pzA, adStartB, &tF, adFoot, &d)) {
            gr_ErrorPush(acName, iRc, "gr_cvprp0", s_acFile, __LINE__);
            return 21;
        }
        return Hand(d, tF, tB0, tB0, tB1);
    }
    st_Search s;
    s.adTol = adTol;
    s.dLimit = dLimit;
    s.bEarly = bEarly;
    s.pzA = pzA;
    s.pzB = pzB;
    s.iMode = iMode;
    if (const int iRc = st_GuessFromSamplePoint(s)) {
        gr_ErrorPush(acName, iRc, "st_GuessFromSamplePoint", s_acFile, __LINE__);
        return 11;
    }
    double dRefineLimit = dLimit;
    // Once the limit is exceeded, only larger distances matter. With a limit of 1 and a best of 3,
    // the finer walk projects globally only beyond 3.
    if (iMode == 1 && dLimit > 0.0 && s.dBest > dLimit)
        dRefineLimit = s.dBest;
    // Without a limit this is true in mode 1 for each distance, which is why the condition below
    // also asks for a positive limit.
    const bool bDecided = iMode == 1 ? s.dBest > dLimit : s.dBest < dLimit;
    if (!(bEarly && dLimit > 0.0 && bDecided)) {
        if (const int iRc = st_RefineDist(s, dRefineLimit)) {
            gr_ErrorPush(acName, iRc, "st_RefineMaxDist", s_acFile, __LINE__);
            return 12;
        }
    }
    return Hand(s.dBest, s.tA, s.tB, s.tBMin, s.tBMax);
}

int gr_CalcDistBetweenTwoNbc(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, int iMode, double* pdDist,
                             double* pdTA, double* pdTB, double adBRange[2])
{
    // The limit -1 means none: it keeps the caller's tolerances, has each improving sample of mode
    // 1 projected globally and raises the step count for the minimum.
    return gr_CalcDistBetweenTwoNbc3(adTol, -1.0, 0, pzA, pzB, iMode, pdDist, pdTA, pdTB, adBRange);
}

int gr_CalcDistBetweenTwoNbc2(const double adTol[3], double dLimit, NW_CURVE* pzA, NW_CURVE* pzB, int iMode,
                              double* pdDist, double* pdTA, double* pdTB, double adBRange[2])
{
    return gr_CalcDistBetweenTwoNbc3(adTol, dLimit, 0, pzA, pzB, iMode, pdDist, pdTA, pdTB, adBRange);
}
