// The march from a joint of two curves: an intersection just beside the
// joint, a stretch along which the curves run together, or a near-tangent
// touch, which the general search removes together with the joint.
#include "gr_geometry/routines/intersection/gr_CurveIntersectionSteps.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_tolerance.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double s_dTwoPi = 2.0 * M_PI;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// Angular range of the control polygon seen from the terminal control point.
int st_CheckNbcAngleFromTerminal(const double adTol[3], const NW_CURVE* pzCurve, int iTerm, int bSpecial,
                                 const double* adX, const double* adY, double adRange[2])
{
    const char* const acName = "st_CheckNbcAngleFromTerminal";
    if (adRange == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    // A full turn is the answer when there is no polygon to look at; such a range overlaps any
    // other, so the caller cannot conclude that the curves part.
    adRange[0] = 0.0;
    adRange[1] = s_dTwoPi;
    const int32_t n = pzCurve->ncpnt;
    if (n < 2) {
        if (bSpecial != 0)
            return GR_FAIL(acName, 12, "invalid num of cotrol points");
        return 0;
    }
    double P0[3];
    if (ac_GetNbcCptOrd(adTol[1], pzCurve, iTerm == 0 ? 0 : n - 1, P0) != 0)
        return GR_FAIL(acName, 21, "ac_GetNbcCptOrd");
    bool bFirst = true;
    double dPrev = 0.0;
    // The walk leads away from the terminal point, so for the far end the indices run backwards
    // from n - 2.
    for (int32_t m = 1; m < n; ++m) {
        double P[3];
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, iTerm == 0 ? m : n - 1 - m, P) != 0)
            return GR_FAIL(acName, 22, "ac_GetNbcCptOrd");
        const double v[3] = {P[0] - P0[0], P[1] - P0[1], P[2] - P0[2]};
        double a = std::atan2(adY != nullptr ? hxVecDot(v, adY) : 0.0, adX != nullptr ? hxVecDot(v, adX) : 0.0);
        if (bFirst) {
            adRange[0] = adRange[1] = a;
            bFirst = false;
        } else {
            // atan2 jumps by a full turn at the negative X axis. After -3.0 an angle of 3.1 is
            // stored as -3.18, which keeps the range narrow; the opposite jump is followed only
            // with bSpecial.
            if (a > dPrev + M_PI)
                a -= s_dTwoPi;
            else if (bSpecial != 0 && a < dPrev - M_PI)
                a += s_dTwoPi;
            if (a < adRange[0])
                adRange[0] = a;
            else if (a > adRange[1])
                adRange[1] = a;
        }
        dPrev = a;
    }
    return 0;
}

// Walks along A from its end i and drops each point onto B, starting at B's end j, while watching
// how the gap opens and closes. Three kinds of candidate are gathered on the way: a renewed
// approach, the far end of a shared stretch and a near-tangent place. One of them at most is put
// to st_IsGoodIntersection. adPair receives the parameters on A and B, and is written only when
// *piFound becomes 1.
int st_CheckIntersectionAtConnection(const GrgGeometryRoutines* pzCtx, const int32_t* aiOptions,
                                     const double adTol[3], double d, double r, NW_CURVE* pzA, NW_CURVE* pzB, int i,
                                     int j, int bBothJoined, int* piFound, double* pdDist, double adPair[2])
{
    const char* const acName = "st_CheckIntersectionAtConnection";
    if (piFound == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    const NfThreadTolGuard zSaved;
    *piFound = 0;
    const double w = adTol[1], f = adTol[2];
    const int iOverlap = aiOptions[GR_CIO_OVERLAP_SWITCH];
    const bool bSpecial = GrgGeometryRoutines::GetFlagToConvertFromProeToProe(pzCtx) != 0 &&
                          GrgGeometryRoutines::GetIsCallingProcessHealing(pzCtx) != 0;
    // The sine of 10 degrees for overlap option 2, of 5 degrees otherwise, scaled by r. With r =
    // 0.1 and f = 0.01 the deviation limit becomes 0.01 for option 2 and about 0.0087 for the
    // others.
    double dSinR = std::sin(iOverlap == 2 ? 0.17453292519943295 : 0.08726646259971647) * r;
    if (iOverlap == 2 && bSpecial)
        dSinR *= 1.01;
    const double dDevLimit = std::min(f, dSinR);
    const double dLenLimit = std::max(GrgGeometryRoutines::GetTol4ConnectingShortEdge(pzCtx), r);

    int32_t nk = 0;
    double* pdKnot = nullptr;
    if (gr_GetNbcKnots(w, pzA, &nk, &pdKnot) != 0)
        return GR_FAIL(acName, 11, "gr_GetNbcKnots");
    std::vector<double> vdK(pdKnot, pdKnot + nk);
    ts_free(reinterpret_cast<void**>(&pdKnot));
    double b0 = 0.0, b1 = 0.0;
    // The knot count must be checked before front() and back() are used, and the march needs at
    // least one span.
    if (gr_GetCurveParamRange(pzB, &b0, &b1) != 0 || nk < 2)
        return GR_FAIL(acName, 12, "gr_GetCurveParamRange");
    const double tA0 = i == 0 ? vdK.front() : vdK.back();
    const double tB0 = j == 0 ? b0 : b1;
    double PA0[3], TA[3], PB0[3], TB[3];
    if (gr_gtptvc(adTol, 1, tA0, pzA, PA0, TA, nullptr) != 0)
        return GR_FAIL(acName, 15, "gr_gtptvc");
    if (gr_gtptvc(adTol, 1, tB0, pzB, PB0, TB, nullptr) != 0)
        return GR_FAIL(acName, 16, "gr_gtptvc");
    // Tangents follow the parameter, so at unlike ends one points into the joint and the other out
    // of it. Turning one round makes the angle that between the two curves as they leave the
    // joint.
    if (i != j)
        for (double& c : TB)
            c = -c;
    const double fAng = hxVecAng(w, TA, TB);
    const auto Finish = [&](double dBest) {
        if (pdDist != nullptr)
            *pdDist = dBest;
        return 0;
    };
    // Curves that leave at more than 90 degrees are not marched; *piFound stays 0.
    if (fAng > M_PI / 2)
        return Finish(0.0);
    // Above 30 degrees the control polygons may already settle it. They are viewed in the plane of
    // the two tangents, X along TA and Y along the part of TB perpendicular to TA.
    if (fAng > M_PI / 6) {
        double X[3], Y[3];
        const double C[3] = {TA[1] * TB[2] - TA[2] * TB[1], TA[2] * TB[0] - TA[0] * TB[2],
                             TA[0] * TB[1] - TA[1] * TB[0]};
        const double Yr[3] = {C[1] * TA[2] - C[2] * TA[1], C[2] * TA[0] - C[0] * TA[2], C[0] * TA[1] - C[1] * TA[0]};
        hxVecNrm(w, TA, X);
        hxVecNrm(w, Yr, Y);
        double gA[2], gB[2];
        if (st_CheckNbcAngleFromTerminal(adTol, pzA, i, bSpecial, X, Y, gA) != 0 ||
            st_CheckNbcAngleFromTerminal(adTol, pzB, j, bSpecial, X, Y, gB) != 0)
            return GR_FAIL(acName, 12, "st_CheckNbcAngleFromTerminal");
        // Angular ranges that do not overlap on the circle are taken to mean that the curves do
        // not meet again. A in [-0.1, 0.2] and B in [0.5, 0.9] are apart, since 0.5 > 0.2 and 0.9
        // < 6.18.
        bool bApart = false;
        const double e = 0.00017453292519943296;
        if (bSpecial) {
            // u is the number of whole turns by which B's range lies ahead of A's, so ranges
            // unwrapped to different turns can still be compared.
            const double u = std::floor((gB[0] - gA[1] + e) / s_dTwoPi);
            bApart = gA[0] + s_dTwoPi - e > gB[1] - s_dTwoPi * u;
        } else {
            bApart = (gB[0] > gA[1] && gB[1] < gA[0] + s_dTwoPi) || (gB[0] > gA[1] - s_dTwoPi && gB[1] < gA[0]);
        }
        if (bApart)
            return Finish(0.0);
    }
    const bool bNearTangent = fAng < 1.7453292519943296e-05 && bSpecial;
    double LA = 0.0, LB = 0.0;
    {
        int iTA = 0, iTB = 0;
        // Unless both curves are of type 1 the lengths stay 0, and the one-hundredth tests in
        // Overlap then hold as soon as any way has been covered.
        if (ac_GetNbcType(pzA, &iTA) == 0 && ac_GetNbcType(pzB, &iTB) == 0 && iTA == 1 && iTB == 1) {
            if (gr_CalculateCurveLengthByPassPoints(adTol, pzA, &LA) != 0 ||
                gr_CalculateCurveLengthByPassPoints(adTol, pzB, &LB) != 0)
                return GR_FAIL(acName, 12, "gr_CalculateCurveLengthByPassPoints");
        }
    }
    const double adFine[3] = {0.1 * adTol[0], adTol[1], 0.1 * adTol[2]};
    const double adInstall[2] = {adTol[0], adTol[1]};

    // D is the widest gap met so far, dSum the way covered on A as a sum of chords, and tStart the
    // foot on B from which the next projection begins.
    double D = 0.0, dBest = 0.0, dSum = 0.0, adPrev[3] = {0, 0, 0}, tStart = tB0;
    double adFound[2] = {tA0, tB0}, adOver[2] = {0, 0}, adTan[2] = {0, 0}, dTan = 0.0;
    bool bFound = false, bOver = false, bTan = false, bFirstStep = true, bStop = false;
    for (int32_t c = 0; c < nk - 1 && !bStop; ++c) {
        // For i = 1 the knots are taken from the back and F is negative: knots 0, 1, 2 give the
        // spans 2 to 1 and 1 to 0.
        const double s0 = i == 0 ? vdK[c] : vdK[nk - 1 - c];
        const double s1 = i == 0 ? vdK[c + 1] : vdK[nk - 2 - c];
        const double F = (s1 - s0) / 300.0;
        for (int G = 0; G < 300 && !bStop; ++G) {
            // The first five steps next to the joint are split into ten, to resolve a crossing
            // close beside it. On a span of length 1 these points lie 1/3000 apart instead of
            // 1/300.
            const int Y = (c == 0 && G < 5) ? 10 : 1;
            for (int y = 0; y < Y && !bStop; ++y) {
                double t = s0 + G * F + y * F / Y;
                // The product of differences detects an overshoot in either marching direction.
                if ((s1 - t) * (s1 - s0) < 0.0)
                    t = s1;
                double P[3], Q[3], tB = tStart, q = 0.0;
                if (gr_gtptvc(adTol, 0, t, pzA, P, nullptr, nullptr) != 0)
                    return GR_FAIL(acName, 21, "gr_gtptvc");
                int iEnd = 0;
                // Starting from the previous foot keeps the projection on the same branch of B as
                // the march advances.
                const int iPrp = nwCvPrp1(pzB, P, tStart, Q, &tB, &q, &iEnd);
                if (iPrp > 0)
                    return GR_FAIL(acName, 22, "nwCvPrp1");
                if (iPrp == -1) {
                    // No foot from there: the nearest end of B answers.
                    erClear();
                    // The end mark and the huge distance together force the second projection
                    // below.
                    iEnd = 1;
                    q = 1e30;
                }
                // A foot at an end of B that is not practically touching is doubted and computed
                // again with finer tolerances.
                if (iEnd > 0 && q > 0.01 * r) {
                    double tB2 = tStart, q2 = 0.0;
                    if (gr_cvprp1(adFine, 0.1 * f, pzB, P, tStart, &tB2, Q, &q2) != 0)
                        return GR_FAIL(acName, 23, "gr_cvprp1");
                    // The projection above was given a tenth of the point and fitting tolerances,
                    // so the caller's values are installed again before the next step.
                    nfSetTol(adInstall, f);
                    tB = tB2;
                    q = q2;
                }
                if (!bFirstStep)
                    dSum += st_Dist(P, adPrev);
                bFirstStep = false;
                // A shared stretch must be longer than dLenLimit and than a hundredth of either
                // measured length, with the gap never above the limit. Each further success moves
                // adOver on, so it ends up at the far end of the stretch.
                const auto Overlap = [&]() {
                    if (iOverlap != 0 && dSum > dLenLimit && D < dDevLimit && dSum > LA / 100.0 &&
                        dSum > LB / 100.0) {
                        bOver = true;
                        adOver[0] = t;
                        adOver[1] = tB;
                    }
                };
                bool bSkip = false;
                if (!bFound) {
                    // The gap is zero at the joint itself, so it first has to open beyond 0.01 r
                    // and then fall below both half its maximum and d. With r = 0.1 and d = 0.01,
                    // a gap that grew to 0.02 and shrinks to 0.009 counts as found.
                    if (q > D) {
                        D = q;
                    } else if (D > 0.01 * r && q < 0.5 * D && q < d) {
                        bFound = true;
                        adFound[0] = t;
                        adFound[1] = tB;
                        dBest = q;
                    }
                    Overlap();
                } else {
                    if (iOverlap != 0) {
                        D = std::max(D, q);
                        Overlap();
                    }
                    // The gap widens again after the closest place. With both ends joined the
                    // march stops once it exceeds d; otherwise the step is dropped, unless an
                    // overlap is still running within f.
                    if (q > dBest) {
                        if (bBothJoined != 0 && q > d) {
                            bStop = true;
                            break;
                        }
                        if (!bOver || D > f)
                            bSkip = true;
                    } else {
                        adFound[0] = t;
                        adFound[1] = tB;
                        dBest = q;
                    }
                }
                if (bSkip)
                    break; // on with the next step G
                // A gap that stays tiny over a long way marks a near-tangent touch: q = 0.001
                // needs more than 2 units of way. Only the first such place is kept.
                if (!bTan && ((q < d && q > 0.01 * r && dSum > 2000.0 * q) ||
                              (bNearTangent && dSum > d && q < 0.1 * d))) {
                    bTan = true;
                    dTan = q;
                    adTan[0] = t;
                    adTan[1] = tB;
                }
                std::copy(P, P + 3, adPrev);
                tStart = tB;
            }
        }
        // D does not shrink, so once it exceeds 2 d at the end of a span the remaining spans are
        // left out.
        if (D > 2.0 * d)
            break;
    }
    // The touch is a fallback, used only when the option allows it and no renewed approach was
    // found.
    if (aiOptions[GR_CIO_ACCEPT_TANGENT_AT_CONNECTION] != 0 && !bFound && bTan) {
        bFound = true;
        adFound[0] = adTan[0];
        adFound[1] = adTan[1];
        dBest = dTan;
    }
    if (bOver) {
        if (!bFound) {
            bFound = true;
            adFound[0] = adOver[0];
            adFound[1] = adOver[1];
            // An overlap on its own reports distance 0; beside a found point it only replaces the
            // parameters if it reaches farther from the joint, and dBest is kept.
            dBest = 0.0;
        } else if (i == 0 ? adOver[0] > adFound[0] : adOver[0] < adFound[0]) {
            adFound[0] = adOver[0];
            adFound[1] = adOver[1];
        }
    }
    if (bFound) {
        int iGood = 1;
        if (st_IsGoodIntersection(aiOptions, adTol, d, r, pzA, pzB, i, j, adFound[0], adFound[1], dBest, 0, &iGood) !=
            0)
            return GR_FAIL(acName, 41, "st_IsGoodIntersection");
        // When the other ends are joined as well, the candidate must also hold against that second
        // joint.
        if (iGood != 0 && bBothJoined != 0 &&
            st_IsGoodIntersection(aiOptions, adTol, d, r, pzA, pzB, 1 - i, 1 - j, adFound[0], adFound[1], dBest, 1,
                                  &iGood) != 0)
            return GR_FAIL(acName, 41, "st_IsGoodIntersection");
        if (iGood != 0) {
            *piFound = 1;
            adPair[0] = adFound[0];
            adPair[1] = adFound[1];
        }
    }
    // The distance is reported even for a candidate that was refused, so callers must go by
    // *piFound.
    return Finish(dBest);
}
