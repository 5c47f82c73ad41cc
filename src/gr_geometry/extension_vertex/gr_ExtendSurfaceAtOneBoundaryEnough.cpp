/*
 * Extends a NURBS surface beyond one boundary by a wanted length, and cuts the result back where
 * its two side curves run into each other. The main routine works on a private copy: it shortens
 * the length by curvature and by the extension lines, calls the extension driver, retries with
 * smaller or larger lengths, and may extend a second time. It then rejects a result that has
 * wrongly become closed, settles the rotation direction and hands old and new surface to the
 * avoidance step. That step compares the side curves before and after, so it needs the unextended
 * surface as well. The share of the parameter range taken by the extension travels through all
 * steps and is corrected after a second extension or a cut.
 */
#include "gr_geometry/extension_vertex/gr_ExtendSurfaceAtOneBoundaryEnough.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gr_CalcDistBetweenTwoNbc.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"
#include "gr_geometry/routines/intersection/gr_CheckRotDir.h"
#include "gr_geometry/extension_vertex/gr_ExtendSurface.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/intersection/gr_IsSelfIntersectingCurve.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_break.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

using grh::CurveHolder;

// Owns one array that a called routine allocates through the address of p; the destructor gives it
// back with ts_free on every return path. Copying is disabled because two owners would free the
// same block twice.
struct DoubleBlock {
    double* p = nullptr;
    DoubleBlock() = default;
    DoubleBlock(const DoubleBlock&) = delete;
    DoubleBlock& operator=(const DoubleBlock&) = delete;
    ~DoubleBlock() { ts_free(reinterpret_cast<void**>(&p)); }
};

// Odd codes are the start of u or v, even codes the end. Callers check the range 1 to 4 first; any
// other value would count as an end here.
bool IsStartBoundary(int iBnd)
{
    return iBnd == 1 || iBnd == 3;
}

// Boundary iBnd is a pole by the pole flag of its direction.
bool IsPoleBoundary(int iBnd, int iUPole, int iVPole)
{
    // Boundaries 1 and 2 lie across u, so they take the u flag, the others the v flag. Flag 3
    // means poles at both ends, 1 only at the start and 2 only at the end: boundary 4 is a pole
    // for a v flag of 2 or 3.
    const int iFlag = iBnd <= 2 ? iUPole : iVPole;
    return iFlag == 3 || iFlag == (IsStartBoundary(iBnd) ? 1 : 2);
}

// Both 1 and 2 count as closed. The initial value -1 used by the callers, like any other value,
// counts as not closed.
bool IsClosed(int iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

ZB_TOL ToZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The end flag of a curve parameter as the curve-curve search gives it.
int32_t EndFlag(const NW_CURVE* pzCurve, double t, double dTol)
{
    double t0 = 0.0, t1 = 0.0;
    // A range that cannot be read gives 0, the same answer as an interior parameter, and the error
    // is cleared so that the search goes on.
    if (gr_GetCurveParamRange(pzCurve, &t0, &t1) != 0) {
        erClear();
        return 0;
    }
    // The start is tested first, so on a range shorter than the tolerance the start flag wins.
    if (std::fabs(t - t0) <= dTol)
        return 1;
    if (std::fabs(t - t1) <= dTol)
        return 2;
    return 0;
}

// The admissible length of the boundary's extension lines for dLength.
int st_LinesLimit(const char* acName, const double adTol[3], double dTolAngle, NF_SURFACE* pzSurface, int iBnd,
                  double dLength, double* pdDistance)
{
    // The two arrays belong to these blocks, so the failure returns below need no clean-up of
    // their own.
    DoubleBlock zPoints, zDirs;
    int32_t n = 0;
    if (gr_GetExtendingLinesOnBoundary(adTol, pzSurface, iBnd, &n, &zPoints.p, &zDirs.p) != 0)
        return GR_FAIL(acName, 31, "gr_GetExtendingLinesOnBoundary");
    if (gr_VerifyExtensionLength(adTol, dTolAngle, n, zPoints.p, zDirs.p, dLength, pdDistance) != 0)
        return GR_FAIL(acName, 32, "gr_VerifyExtensionLength");
    return 0;
}

// The length over which the tightest normal curvature across the boundary
// turns by 60 degrees, capped by the extension lines; -1 when the surface
// is flat across the boundary.
int st_CalcDistanceForExtensionByCurvature(const double adTol[3], double dTolAngle, NF_SURFACE* pzSurface, int iBnd,
                                           int iUPole, int iVPole, int iMode, double dLength, double* pdDistance)
{
    static const char* const NAME = "st_CalcDistanceForExtensionByCurvature";
    if (adTol == nullptr || pzSurface == nullptr || pdDistance == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    *pdDistance = -1.0;
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(NAME, 2, "Illegal fBnd value");
    // Any mode but 0 skips the curvature and limits the wanted length by the extension lines
    // alone. In mode 0 the lines limit the curvature arc instead, so the result may be longer than
    // dLength; the caller compares the two.
    if (iMode != 0)
        return st_LinesLimit(NAME, adTol, dTolAngle, pzSurface, iBnd, dLength, pdDistance);

    NW_CURVE* pzBnd = nullptr;
    if (ac_GetNbfBndCrv(pzSurface, iBnd, &pzBnd, nullptr) != 0 || pzBnd == nullptr)
        return GR_FAIL(NAME, 11, "ac_GetNbfBndCrv");
    int iOrd = 0;
    if (ac_GetNbcOrder(pzBnd, &iOrd) != 0)
        return GR_FAIL(NAME, 12, "ac_GetNbcOrder");
    // The sampling density follows the order of the boundary curve: order 4 gives 16 per span.
    const int nPerSpan = 4 * iOrd;
    int32_t nSample = 0;
    DoubleBlock zParam;
    if (gr_SamplePointsOnCurve(adTol[1], pzBnd, nPerSpan, &nSample, &zParam.p) != 0)
        return GR_FAIL(NAME, 13, "gr_SamplePointsOnCurve");
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gr_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return GR_FAIL(NAME, 14, "gr_GetSurfParamRange");

    // Samples next to a pole of the boundary curve say nothing of the
    // surface's bend.
    const int iAlongPole = iBnd <= 2 ? iVPole : iUPole;
    // A third of one span's density is dropped at each end that is a pole, at least one sample:
    // with order 4 that is 16 / 3 = 5 samples.
    const int32_t nSkip = std::max(nPerSpan / 3, 1);
    const int32_t iFirst = (iAlongPole == 1 || iAlongPole == 3) ? nSkip : 0;
    const int32_t iLast = (iAlongPole == 2 || iAlongPole == 3) ? nSample - nSkip : nSample;
    const double adPair[2] = {adTol[0], adTol[1]};
    // The direction in the parameter plane across the boundary: along u for boundaries 1 and 2,
    // along v for 3 and 4. The normal curvature is taken in this direction because the surface
    // grows that way.
    const double adDir[3] = {iBnd <= 2 ? 1.0 : 0.0, iBnd <= 2 ? 0.0 : 1.0, 0.0};
    // Starting below zero lets the case where no sample could be evaluated fall into the flat
    // branch after the loop.
    double dKappa = -1.0;
    for (int32_t i = iFirst; i < iLast; ++i) {
        const double t = zParam.p[i];
        double adUV[2];
        switch (iBnd) {
        case 1: adUV[0] = u0; adUV[1] = t; break;
        case 2: adUV[0] = u1; adUV[1] = t; break;
        case 3: adUV[0] = t; adUV[1] = v0; break;
        default: adUV[0] = t; adUV[1] = v1; break;
        }
        double adNormal[3], dKn = 0.0;
        // A sample without a usable curvature is left out rather than failing the whole estimate.
        if (nfCurvat2(adPair, pzSurface, adUV, 1, adDir, adNormal, nullptr, nullptr, nullptr, nullptr, &dKn) != 0) {
            erClear();
            continue;
        }
        // The sign only tells to which side the surface bends; the tightest bend on either side
        // sets the limit.
        dKappa = std::max(dKappa, std::fabs(dKn));
    }
    // Also keeps the division below away from zero. The distance stays -1, which the caller reads
    // as no limit.
    if (dKappa < adTol[1])
        return 0;
    // An arc of radius 1 / kappa turns by 60 degrees over pi / (3 kappa). For kappa = 0.1, a
    // radius of 10, this gives about 10.47.
    const double dArc = kPi / (3.0 * dKappa);
    return st_LinesLimit(NAME, adTol, dTolAngle, pzSurface, iBnd, dArc, pdDistance);
}

// The isoparametric curve at value (iMode 1: u fixed, along v; 2: v fixed,
// along u) and whether it has collapsed; both outputs may be null.
int st_GetNbfIsoCurve(const double adTol[3], int iMode, NF_SURFACE* pzSurface, double dValue, NW_CURVE** ppzCurve,
                      int* piDegenerate)
{
    static const char* const NAME = "st_GetNbfIsoCurve";
    const ZB_TOL zTol = ToZbTol(adTol);
    CurveHolder zCurve;
    // Only the parameter that is held fixed carries the value; the other argument is passed as 0.
    if (nfNbsUvv(&zTol, iMode, iMode == 1 ? dValue : 0.0, iMode == 1 ? 0.0 : dValue, pzSurface, &zCurve.p) != 0) {
        zCurve.p = nullptr;
        return GR_FAIL(NAME, 11, "nfNbsUvv");
    }
    int iDegenerate = 0;
    if (nwCvDegn(zCurve.p, &iDegenerate) != 0)
        return GR_FAIL(NAME, 12, "nwCvDegn");
    if (piDegenerate != nullptr)
        *piDegenerate = iDegenerate;
    // With an output the curve passes to the caller and the holder is emptied; without one the
    // holder frees it on return.
    if (ppzCurve != nullptr) {
        *ppzCurve = zCurve.p;
        zCurve.p = nullptr;
    }
    return 0;
}

// Measures how close the two side curves of the extended direction come,
// and whether a compared curve intersects itself (-1). aiEntry: the two
// side boundaries, 0 for the middle isoparametric curve. Parameters of the
// record are those of the side curves, which run in the extended direction.
int st_CheckIntOfBndCrv(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                        int iBnd, const int aiEntry[2], int bShortOk, NF_SURFACE* pzSurface, double dRatio,
                        int* piFound, IT_CC_RESULT* pzRec, int* piWithin)
{
    static const char* const NAME = "st_CheckIntOfBndCrv";
    *piFound = 0;
    *piWithin = 0;
    // The record is set up before anything can return early, so the caller finds an initialised
    // one even when nothing is compared.
    itInitCCResult(pzRec);
    const bool bStart = IsStartBoundary(iBnd);
    // Owned copies (isoparametric curves, halves) and the surface's own
    // boundary curves side by side.
    CurveHolder azOwned[3];
    NW_CURVE* apCurve[3] = {nullptr, nullptr, nullptr};
    // The third curve is the extended boundary itself. It takes part in the self-intersection test
    // only; the distance is measured between the first two.
    const int aiWhich[3] = {aiEntry[0], aiEntry[1], iBnd};
    for (int i = 0; i < 3; ++i) {
        if (aiWhich[i] != 0) {
            int iDegenerate = 0;
            NW_CURVE* pz = nullptr;
            if (ac_GetNbfBndCrv(pzSurface, aiWhich[i], &pz, &iDegenerate) != 0 || pz == nullptr)
                return GR_FAIL(NAME, 11, "ac_GetNbfBndCrv");
            // A collapsed curve stays null and is passed over by the tests below. If it is one of
            // the two sides, the routine ends with nothing found.
            if (iDegenerate == 0)
                apCurve[i] = pz;
            continue;
        }
        // The curve through the middle of the other direction, running
        // beside the side curves (the far side of a closed direction).
        const int iOther = iBnd <= 2 ? 1 : 0;
        double s = 0.0, e = 0.0;
        if (ac_GetNbfStartParam(pzSurface, iOther, &s) != 0)
            return GR_FAIL(NAME, 12, "ac_GetNbfStartParam");
        if (ac_GetNbfEndParam(pzSurface, iOther, &e) != 0)
            return GR_FAIL(NAME, 13, "ac_GetNbfEndParam");
        int iDegenerate = 0;
        // For an extension in u the curve has v fixed and runs along u, which is mode 2; for one
        // in v it is mode 1.
        if (st_GetNbfIsoCurve(adTol, iOther == 1 ? 2 : 1, pzSurface, 0.5 * (s + e), &azOwned[i].p, &iDegenerate) != 0)
            return GR_FAIL(NAME, 14, "st_GetNbfIsoCurve");
        if (iDegenerate == 0)
            apCurve[i] = azOwned[i].p;
    }

    for (NW_CURVE* pz : apCurve) {
        if (pz == nullptr)
            continue;
        int32_t nInt = 0;
        // A test that fails counts as no self-intersection: its error is cleared and the next
        // curve is taken.
        if (const int iRc = gr_IsSelfIntersectingCurve(pzCtx, adTol, dTolDist, dTolAngle, pz, dTolDist, &nInt,
                                                       nullptr)) {
            gr_ErrorClear(NAME, iRc, "gr_IsSelfIntersectingCurve", __FILE__, __LINE__);
            continue;
        }
        if (nInt == 0)
            continue;
        // Without bShortOk the first self-intersection ends the check. With it, a curve that is
        // short by gr_IsShortCurve is forgiven, and a failed shortness test is not.
        if (bShortOk == 0)
            return -1;
        int iShort = 0;
        if (gr_IsShortCurve(adTol, dTolDist, pz, 1, 0.0, 0.0, &iShort, nullptr) != 0) {
            erClear();
            return -1;
        }
        if (iShort == 0)
            return -1;
    }
    if (apCurve[0] == nullptr || apCurve[1] == nullptr)
        return 0;

    double dDist = 0.0, tA = 0.0, tB = 0.0;
    if (gr_CalcDistBetweenTwoNbc3(adTol, dTolDist, 1, apCurve[0], apCurve[1], 0, &dDist, &tA, &tB, nullptr) != 0)
        return GR_FAIL(NAME, 15, "gr_CalcDistBetweenTwoNbc3");
    const ZB_TOL zTol = ToZbTol(adTol);
    {
        // The sampled answer can miss a transversal crossing by far more than
        // the tolerance; a search from it settles where the curves are closest.
        IT_CC_RESULT zRefined;
        itInitCCResult(&zRefined);
        // The refined answer replaces the sampled one only when it is strictly closer, so a search
        // that wanders off cannot make the distance worse. The other branch also covers plain lack
        // of improvement, where clearing the errors does no harm.
        if (itCCbisrch(&zTol, apCurve[0], apCurve[1], tA, tB, &zRefined) == 0 && zRefined.dist < dDist) {
            dDist = zRefined.dist;
            tA = zRefined.t1;
            tB = zRefined.t2;
        } else {
            erClear();
        }
    }
    // Curves further apart than dTolDist need no intersection search. The closest points are
    // reported as found, while the within flag stays 0.
    if (dDist > dTolDist) {
        pzRec->dist = dDist;
        pzRec->t1 = tA;
        pzRec->t2 = tB;
        pzRec->end1 = EndFlag(apCurve[0], tA, adTol[1] + 1e-12);
        pzRec->end2 = EndFlag(apCurve[1], tB, adTol[1] + 1e-12);
        *piFound = 1;
        return 0;
    }

    // Past this point the curves are close enough to meet. A failing search resets the record and
    // reports nothing found, so the caller leaves the surface uncut.
    if (itCrvCrv(&zTol, 0.0, 0, apCurve[0], apCurve[1], pzRec) != 0) {
        erClear();
        itInitCCResult(pzRec);
        return 0;
    }
    double adMid[2];
    for (int i = 0; i < 2; ++i) {
        double t0 = 0.0, t1 = 0.0;
        if (gr_GetCurveParamRange(apCurve[i], &t0, &t1) != 0)
            return GR_FAIL(NAME, 21 + i, "ac_GetNbcParamRange");
        adMid[i] = 0.5 * (t0 + t1);
    }
    // A meeting in the half towards the extended boundary is looked for
    // there, not where the curves run far from it.
    const bool bSplit = bStart ? (pzRec->t1 > adMid[0] && pzRec->t2 > adMid[1])
                               : (pzRec->t1 < adMid[0] && pzRec->t2 < adMid[1]);
    // The extension lies at low parameters for a start boundary and at high ones for an end
    // boundary. If both parameters of the meeting are in the opposite half, each curve is cut at
    // its middle and only the half next to the extension is searched again.
    if (bSplit) {
        CurveHolder azHalf[2];
        for (int i = 0; i < 2; ++i) {
            NW_CURVE *pzFirst = nullptr, *pzSecond = nullptr;
            int iDegenerate = 0;
            // If a curve cannot be cut, whatever halves were made are freed and the second search
            // uses that curve whole.
            if (nwBrkNb4(&zTol, adMid[i], apCurve[i], &iDegenerate, &pzFirst, &pzSecond) != 0) {
                erClear();
                if (pzFirst != nullptr)
                    nwFreNbs(&pzFirst);
                if (pzSecond != nullptr)
                    nwFreNbs(&pzSecond);
                continue;
            }
            // References, not copies: nwFreNbs on the dropped half then also clears or changes the
            // right local pointer, whichever side is dropped.
            NW_CURVE*& pzKeep = bStart ? pzFirst : pzSecond;
            NW_CURVE*& pzDrop = bStart ? pzSecond : pzFirst;
            if (pzDrop != nullptr)
                nwFreNbs(&pzDrop);
            if (pzKeep == nullptr)
                continue;
            // The half belongs to azHalf, so apCurve[i] is valid only until this block ends. The
            // code after the block reads the record and not the curves.
            azHalf[i].p = pzKeep;
            apCurve[i] = pzKeep;
        }
        if (itCrvCrv(&zTol, 0.0, 0, apCurve[0], apCurve[1], pzRec) != 0) {
            erClear();
            itInitCCResult(pzRec);
            return 0;
        }
    }
    *piFound = 1;
    // Parameters are read on the range 0 to 1, with the extension filling dRatio of it. For dRatio
    // = 0.2 that is below 0.2 at a start boundary and above 0.8 at an end. A ratio of 0 or less
    // never counts, which is how the unextended surface is measured.
    const bool bInExtension = dRatio > 0.0 && (bStart ? (pzRec->t1 < dRatio || pzRec->t2 < dRatio)
                                                      : (pzRec->t1 > 1.0 - dRatio || pzRec->t2 > 1.0 - dRatio));
    *piWithin = (pzRec->dist > adTol[2] && pzRec->end1 == 0 && pzRec->end2 == 0 && bInExtension) ? 1 : 0;
    return 0;
}

// The avoidance; *pdCut (optional) receives the cut parameter when the
// surface was cut, else stays -1.
int st_AvoidSelfIntersection(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                             double dTolAngle, int iBnd, int bShortOk, NF_SURFACE* pzBefore, int bRotational, int iRot,
                             double dRatio, NF_SURFACE** ppzExtended, double* pdCut)
{
    static const char* const NAME = "gr_AvoidSelfIntersectionSurfaceAfterExtension";
    if (pdCut != nullptr)
        *pdCut = -1.0;
    if (adTol == nullptr || pzBefore == nullptr || ppzExtended == nullptr || *ppzExtended == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(NAME, 5, "Illegal flag for fBnd");
    NF_SURFACE* pzAfter = *ppzExtended;
    const bool bAlongU = iBnd <= 2;
    const bool bStart = IsStartBoundary(iBnd);
    int iOrd = 0;
    // The order in the extended direction; further down, order 2 has a rule of its own.
    if (ac_GetNbfOrder(pzBefore, bAlongU ? 0 : 1, &iOrd) != 0)
        return GR_FAIL(NAME, 2, "ac_GetNbfOrder");
    int iBu = -1, iBv = -1, iAu = -1, iAv = -1;
    if (gr_CheckNbfOpnCls(adTol, adTol[2], pzBefore, &iBu, &iBv) != 0)
        return GR_FAIL(NAME, 3, "gr_CheckNbfOpnCls");
    if (gr_CheckNbfOpnCls(adTol, adTol[2], pzAfter, &iAu, &iAv) != 0)
        return GR_FAIL(NAME, 4, "gr_CheckNbfOpnCls");
    int aiEntry[2];
    // The side curves run in the extended direction, so an extension in u compares boundaries 3
    // and 4. When the other direction is closed before or after the extension, those two coincide
    // and would always seem to meet; 0 asks for the curve halfway round instead.
    if (bAlongU) {
        aiEntry[0] = 3;
        aiEntry[1] = (IsClosed(iBv) || IsClosed(iAv)) ? 0 : 4;
    } else {
        aiEntry[0] = 1;
        aiEntry[1] = (IsClosed(iBu) || IsClosed(iAu)) ? 0 : 2;
    }

    int iFound = 0, iWithin = 0;
    IT_CC_RESULT zAfter, zBefore;
    const int iRcAfter = st_CheckIntOfBndCrv(pzCtx, adTol, dTolDist, dTolAngle, iBnd, aiEntry, bShortOk, pzAfter,
                                             dRatio, &iFound, &zAfter, &iWithin);
    if (iRcAfter < 0)
        return -1;
    if (iRcAfter > 0)
        return GR_FAIL(NAME, 11, "st_CheckIntOfBndCrv");
    // Work goes on only if the side curves touch within adTol[2] or come close inside the
    // extension.
    if (iFound == 0 || (!(zAfter.dist < adTol[2]) && iWithin == 0))
        return 0;
    int iFoundBefore = 0, iWithinBefore = 0;
    // The same pair of curves is measured on the unextended surface, to tell a meeting caused by
    // the extension from one that was there before.
    if (st_CheckIntOfBndCrv(pzCtx, adTol, dTolDist, dTolAngle, iBnd, aiEntry, bShortOk, pzBefore, -1.0,
                            &iFoundBefore, &zBefore, &iWithinBefore) != 0)
        return GR_FAIL(NAME, 12, "st_CheckIntOfBndCrv");
    if (iFoundBefore == 0)
        return 0;
    const double o = zAfter.dist, t = zBefore.dist;
    // A near miss counts only when the gap has shrunk to a quarter or less. From 8 before, a gap
    // of 3 after is left alone, while 1.5 goes on to the next tests.
    if (iWithin != 0 && o > 0.25 * t)
        return 0;
    // For order 2 a cut needs both closest points to have been at curve ends before, and the gap
    // to have fallen to a tenth or less. For other orders, sides that touched before and still
    // touch are left as they are.
    if (iOrd == 2) {
        if (!(zBefore.end1 != 0 && zBefore.end2 != 0 && o <= 0.1 * t))
            return 0;
    } else if (o < adTol[2] && t < adTol[2]) {
        return 0;
    }

    const double t0 = zAfter.t1, t1 = zAfter.t2;
    // True when the rotation runs in the direction that is not extended. Two differing side
    // parameters are then averaged. Otherwise the cut goes at the one further inside: 0.05 and
    // 0.08 at a start boundary give 0.08.
    const bool bAlongAxis = bRotational != 0 && ((bAlongU && iRot == 1) || (!bAlongU && iRot == 0));
    double D = 0.0;
    if (bAlongAxis && std::fabs(t0 - t1) > adTol[1])
        D = 0.5 * (t0 + t1);
    else
        D = bStart ? std::max(t0, t1) : std::min(t0, t1);
    // A cut beyond the extension would remove part of the original surface, so it is not made.
    // With dRatio = 0.2 at an end boundary, D must be at least 0.8.
    if (dRatio > 0.0 && (bStart ? D > dRatio : D < 1.0 - dRatio))
        return 0;

    const ZB_TOL zTol = ToZbTol(adTol);
    grh::SurfaceHolder zFirst, zSecond;
    // If the surface cannot be broken at D, the uncut extension stands and the result is still 0.
    if (nfBrkNb3(&zTol, bAlongU ? 0 : 1, D, pzAfter, &zFirst.p, &zSecond.p) != 0) {
        erClear();
        return 0;
    }
    // The part holding the original surface is kept: the second one for a start boundary, the
    // first for an end. The other is freed by its holder.
    grh::SurfaceHolder& zKeep = bStart ? zSecond : zFirst;
    if (zKeep.p == nullptr)
        return 0;
    if (gr_NormalizeSurface(adTol, zKeep.p) != 0)
        erClear();
    // The old surface is freed only now that its replacement exists, so the earlier returns leave
    // the caller's pointer valid.
    nfFreNbf(ppzExtended);
    *ppzExtended = zKeep.Release();
    // D refers to the range before the kept part was normalised, which is what the caller needs to
    // rescale its ratio.
    if (pdCut != nullptr)
        *pdCut = D;
    return 0;
}

} // namespace

// Returns -1 when a compared curve of the extended surface intersects itself, and 0 both when the
// surface was cut and when it was left alone. After a cut *ppzExtended points to a new surface and
// the old one is freed, so other pointers to it must not be used.
int gr_AvoidSelfIntersectionSurfaceAfterExtension(const GrgGeometryRoutines* pzCtx, const double adTol[3],
                                                  double dTolDist, double dTolAngle, int iBnd, int bShortOk,
                                                  NF_SURFACE* pzBefore, int bRotational, int iRot, double dRatio,
                                                  NF_SURFACE** ppzExtended)
{
    return st_AvoidSelfIntersection(pzCtx, adTol, dTolDist, dTolAngle, iBnd, bShortOk, pzBefore, bRotational, iRot,
                                    dRatio, ppzExtended, nullptr);
}

// Returns 0 with a surface the caller owns, which is an unextended copy with ratio 0 where
// extending makes no sense. Returns -1 when each shorter try folds, when the length is missed
// without a curvature limit, or when a compared curve intersects itself. Other failures give a
// positive code, and *ppzOut then stays null and *pdRatio unwritten.
int gr_ExtendSurfaceAtOneBoundaryEnough(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                                        double dTolAngle, NF_SURFACE* pzSurface, int iBnd, double dLength, int iMode,
                                        NF_SURFACE** ppzOut, double* pdRatio)
{
    static const char* const NAME = "gr_ExtendSurfaceAtOneBoundaryEnough";
    if (ppzOut == nullptr || adTol == nullptr || pzSurface == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    *ppzOut = nullptr;
    if (iBnd < 1 || iBnd > 4)
        return GR_FAIL(NAME, 12, "Illegal fBnd value");
    grh::SurfaceHolder zOut;
    double dRatio = 0.0;

    // An unextended copy is the answer whenever the extension is skipped.
    const auto Unextended = [&](int iCode) {
        if (zOut.p != nullptr)
            nfFreNbf(&zOut.p);
        if (nfCpyNbf(pzSurface, &zOut.p) != 0) {
            zOut.p = nullptr;
            return GR_FAIL(NAME, iCode, "nfCpyNbf");
        }
        if (pdRatio != nullptr)
            *pdRatio = 0.0;
        *ppzOut = zOut.Release();
        return 0;
    };

    // The flag decisions and caches below store onto the surface they look
    // at; a working copy takes them, so that concurrent extensions of one
    // surface do not write into it. Only a decided rotation flag goes back.
    grh::SurfaceHolder zWork;
    if (nfCpyNbf(pzSurface, &zWork.p) != 0) {
        zWork.p = nullptr;
        return GR_FAIL(NAME, 1, "nfCpyNbf");
    }
    if (ac_PrepareNbfPolynomial(zWork.p) != 0)
        gr_ErrorClear(NAME, 1, "ac_PrepareNbfPolynomial", __FILE__, __LINE__);
    int32_t iClsU = -1, iClsV = -1;
    if (gr_CheckNbfOpnClsForDiv(pzCtx, adTol, dTolDist, dTolAngle, zWork.p, &iClsU, &iClsV) != 0)
        return GR_FAIL(NAME, 1, "gr_CheckNbfOpnClsForDiv");
    int32_t iUOrd = 0, iVOrd = 0;
    if (nfGetInt(zWork.p, &iUOrd, &iVOrd, nullptr, nullptr, nullptr, nullptr) != 0)
        return GR_FAIL(NAME, 2, "nfGetInt");
    int iUPole = 0, iVPole = 0;
    if (gr_CheckNbfPole(adTol, zWork.p, &iUPole, &iVPole) != 0)
        return GR_FAIL(NAME, 11, "gr_CheckNbfPole");
    const bool bAlongU = iBnd <= 2;
    // A closed direction has no free edge to extend from, and a pole boundary has shrunk to a
    // point; both give the plain copy.
    if (IsClosed(bAlongU ? iClsU : iClsV) || IsPoleBoundary(iBnd, iUPole, iVPole))
        return Unextended(21);

    // The ratio cap of 0.2 applies only from order 4 in the extended direction and with a mode
    // other than 0; -1 is passed otherwise.
    const double dMaxRatio = ((bAlongU ? iUOrd : iVOrd) >= 4 && iMode != 0) ? 0.2 : -1.0;
    int iType = -1;
    if (ac_GetNbfType(zWork.p, &iType) != 0)
        return GR_FAIL(NAME, 22, "ac_GetNbfType");
    double L = dLength;
    bool bLimited = false;
    // Only surfaces without an analytic form are limited here. A d of -1, meaning flat, or one
    // above dLength keeps the wanted length.
    if (iType == -1 || iType == 0) {
        double d = -1.0;
        if (st_CalcDistanceForExtensionByCurvature(adTol, dTolAngle, zWork.p, iBnd, iUPole, iVPole, iMode, dLength,
                                                   &d) != 0)
            return GR_FAIL(NAME, 23, "st_CalcDistanceForExtensionByCurvature");
        if (d >= 0.0 && d <= dLength) {
            L = d;
            bLimited = true;
        }
    }
    // An extension shorter than the point coincidence tolerance would only add a sliver, so the
    // copy is returned.
    if (L < adTol[0])
        return Unextended(24);

    // One driver call; a failure leaves nothing behind.
    const auto Extend = [&](const NF_SURFACE* pzFrom, double dLen, double dRatioCap, NF_SURFACE** ppzNew, int* piFold,
                            double* pdUsed, double* pdNewRatio) {
        *ppzNew = nullptr;
        int iPlanar = 0;
        const int iRc = gr_ExtendSurface3(pzCtx, adTol, dTolDist, dTolAngle, pzFrom, iBnd, dLen, dRatioCap, iMode, 0, 1,
                                          ppzNew, &iPlanar, piFold, pdUsed, pdNewRatio);
        if (iRc != 0 && *ppzNew != nullptr)
            nfFreNbf(ppzNew);
        return iRc;
    };

    int iFold = 0;
    double w = 0.0;
    if (Extend(zWork.p, L, dMaxRatio, &zOut.p, &iFold, &w, &dRatio) != 0)
        return GR_FAIL(NAME, 25, "gr_ExtendSurface3");
    double dCur = L;
    // The length reached is more than five times the one asked for, or the surface folds: the
    // request is cut down.
    if (w > 5.0 * L || iFold != 0) {
        // Measured against the length wanted, not the shortened one: a
        // growth in proportion to the request would otherwise quarter it
        // all five times.
        for (int i = 0; i < 5; ++i) {
            // For L = 8 the tries are 2, 0.5, 0.125 and so on. Each starts again from the working
            // copy, without the ratio cap, and replaces the previous result.
            dCur *= 0.25;
            nfFreNbf(&zOut.p);
            if (Extend(zWork.p, dCur, -1.0, &zOut.p, &iFold, &w, &dRatio) != 0)
                return GR_FAIL(NAME, 26, "gr_ExtendSurface3");
            if (!(w >= 5.0 * L || iFold != 0))
                break;
        }
        // Every shorter try folded as well: no usable extension.
        if (iFold != 0)
            return -1;
    } else if (w < L - dTolDist) {
        for (int i = 0; i < 5; ++i) {
            // The opposite case, a result that is too short: the request grows by a quarter each
            // time, from L = 10 to 12.5, 15.6 and at most about 30.5.
            dCur *= 1.25;
            grh::SurfaceHolder zTry;
            int iTryFold = 0;
            double wTry = 0.0, dTryRatio = 0.0;
            if (Extend(zWork.p, dCur, -1.0, &zTry.p, &iTryFold, &wTry, &dTryRatio) != 0)
                return GR_FAIL(NAME, 27, "gr_ExtendSurface3");
            // A folded try is dropped with its holder, and the last good result stays in zOut.
            if (iTryFold != 0)
                break;
            std::swap(zOut.p, zTry.p);
            w = wTry;
            dRatio = dTryRatio;
            if (w > L - dTolDist)
                break;
        }
    }

    if (w < dLength - dTolDist) {
        // Falling short is accepted only when the curvature limit was the reason for it.
        if (!bLimited)
            return -1;
        const double dRemain = dLength - w;
        double d = -1.0;
        if (st_CalcDistanceForExtensionByCurvature(adTol, dTolAngle, zOut.p, iBnd, iUPole, iVPole, iMode, dRemain,
                                                   &d) != 0)
            return GR_FAIL(NAME, 28, "st_CalcDistanceForExtensionByCurvature");
        if (d < dRemain && d > adTol[2]) {
            grh::SurfaceHolder zMore;
            int iMoreFold = 0;
            double wMore = 0.0, dMoreRatio = 0.0;
            if (const int iRc = Extend(zOut.p, L, dMaxRatio, &zMore.p, &iMoreFold, &wMore, &dMoreRatio)) {
                // The second extension is optional: if it fails or folds, the first result is
                // kept.
                gr_ErrorClear(NAME, iRc, "gr_ExtendSurface3", __FILE__, __LINE__);
            } else if (iMoreFold == 0) {
                // The old surface is freed with zMore. Ratios combine through the part left
                // unextended: 0.2 followed by 0.1 gives 1 - 0.8 * 0.9 = 0.28. If either ratio is
                // negative, the later one is taken.
                std::swap(zOut.p, zMore.p);
                // The share of the whole extension in the range twice extended.
                if (dRatio >= 0.0 && dMoreRatio >= 0.0)
                    dRatio = 1.0 - (1.0 - dRatio) * (1.0 - dMoreRatio);
                else
                    dRatio = dMoreRatio;
            }
        }
    }

    int32_t iNewU = -1, iNewV = -1;
    if (gr_CheckNbfOpnClsForDiv(pzCtx, adTol, dTolDist, dTolAngle, zOut.p, &iNewU, &iNewV) != 0)
        return GR_FAIL(NAME, 29, "gr_CheckNbfOpnClsForDiv");
    // Only a direction that was open before and is closed now matters. If the plain test with
    // adTol[2] does not confirm the closure, the extension is given up and the copy returned; a
    // confirmed closure is accepted.
    if ((!IsClosed(iClsU) && IsClosed(iNewU)) || (!IsClosed(iClsV) && IsClosed(iNewV))) {
        int iOu = -1, iOv = -1;
        if (gr_CheckNbfOpnCls(adTol, adTol[2], zOut.p, &iOu, &iOv) != 0)
            return GR_FAIL(NAME, 30, "gr_CheckNbfOpnCls");
        if ((IsClosed(iNewU) && !IsClosed(iOu)) || (IsClosed(iNewV) && !IsClosed(iOv)))
            return Unextended(31);
    }

    bool bRotational = false;
    int iRot = -1;
    // For these types the avoidance step needs the rotation direction. It is computed only if the
    // surface does not carry it yet.
    if (iType == 3 || iType == 4 || iType == 5 || iType == 6) {
        if (ac_GetNbfRotationParam(zWork.p, &iRot) != 0)
            return GR_FAIL(NAME, 41, "ac_GetNbfRotationParam");
        if (iRot == -1) {
            int32_t iDir = -1;
            const int32_t iRc = gr_CheckRotDir(adTol, dTolAngle, zWork.p, &iDir);
            if (iRc != 0)
                gr_ErrorClear(NAME, iRc, "gr_CheckRotDir", __FILE__, __LINE__);
            iRot = iDir;
            if (iRot == -1) {
                // Only the result loses its form: the caller's cone or sphere
                // stays what the model says it is.
                if (ac_SetNbfType(zOut.p, 0) != 0)
                    return GR_FAIL(NAME, 44, "ac_SetNbfType");
                // Keeps the type step at the end from giving the result back the form it has just
                // lost.
                iType = 0;
            } else {
                if (ac_SetNbfRotationParam(pzSurface, iRot) != 0 || ac_SetNbfRotationParam(zWork.p, iRot) != 0)
                    return GR_FAIL(NAME, 41, "ac_SetNbfRotationParam");
                bRotational = true;
            }
        } else {
            bRotational = true;
        }
    }

    double dCut = -1.0;
    // bShortOk is 0, so even a short curve that intersects itself rejects the result. zOut.p may
    // be replaced here, and dCut stays -1 unless a cut was made.
    const int iAvoid = st_AvoidSelfIntersection(pzCtx, adTol, dTolDist, dTolAngle, iBnd, 0, zWork.p,
                                                bRotational ? 1 : 0, iRot, dRatio, &zOut.p, &dCut);
    if (iAvoid < 0)
        return -1;
    if (iAvoid > 0)
        return GR_FAIL(NAME, 42, "gr_AvoidSelfIntersectionSurfaceAfterExtension");
    // After a cut the extension's share is that of the kept part.
    if (dCut >= 0.0 && dRatio > 0.0) {
        // The kept part is taken as a full range again. With a ratio of 0.2, a start cut at 0.05
        // leaves 0.15 / 0.95, about 0.16, and an end cut at 0.9 leaves 1 - 0.8 / 0.9, about 0.11.
        if (IsStartBoundary(iBnd))
            dRatio = dCut < 1.0 ? std::max(0.0, (dRatio - dCut) / (1.0 - dCut)) : 0.0;
        else
            dRatio = dCut > 0.0 ? std::max(0.0, 1.0 - (1.0 - dRatio) / dCut) : 0.0;
    }

    int iOutType = -1;
    if (ac_GetNbfType(zOut.p, &iOutType) != 0)
        return GR_FAIL(NAME, 43, "ac_GetNbfType");
    // A result whose type is still undecided takes over the type of the source; one that already
    // has a type keeps it.
    if (iOutType == -1 && ac_SetNbfType(zOut.p, iType) != 0)
        return GR_FAIL(NAME, 44, "ac_SetNbfType");
    if (pdRatio != nullptr)
        *pdRatio = dRatio;
    *ppzOut = zOut.Release();
    return 0;
}
