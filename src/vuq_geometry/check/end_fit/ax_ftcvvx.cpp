/*
 * Moves one or both ends of a curve onto given points and picks the method by the curve's stored
 * type. The entry points funnel into ax_ftcvvx3, which turns a curve of negligible length into a
 * straight line and sends other curves to the line, circle, ellipse or free-form fit. The circle
 * and ellipse fits project the new ends onto the conic, rebuild it over the new angle range and
 * hand over to st_FitNurbsCurve when that does not work out. The free-form fit moves the start
 * first and then the end of that result. Curves being built sit in owning pointers and are
 * released to the caller as the last step.
 */
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"

#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/ftCvPtF6.h"
#include "nurbs/construction/nw_line_step.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_geometry/check/gm_PntProjCir.h"
#include "vuq_geometry/check/gm_PntProjEll.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The library frees through a pointer to the pointer, so the address of the by-value parameter is
// passed; what gets nulled is this local copy.
struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_CurveFree>;

// Takes void because circle and ellipse forms are freed by the same call. It is for forms created
// here, not for the ones read out of a curve, which are borrowed.
struct st_FormFree {
    void operator()(void* p) const { nwFreGeo(&p); }
};
using st_Form = std::unique_ptr<void, st_FormFree>;

// Clears the output before the library call, so that a stale pointer in the caller's variable is
// not taken for an existing curve.
int st_Copy(const NW_CURVE* pz, NW_CURVE** ppzOut)
{
    *ppzOut = nullptr;
    return nwCpyNbs(pz, ppzOut);
}

// Half of model tolerance 9 as the distance within which an end lies on a
// circle or ellipse; the coincidence tolerance when underflow exceeds it.
int st_CheckDistance(const double adTol[3], double* pdCheck)
{
    // A model tolerance of 0.002 gives a check distance of 0.001.
    double d9 = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 9, &d9))
        return iRc;
    *pdCheck = 0.5 * d9;
    // Also covers a model tolerance of zero: the check distance would be 0 and rounding alone
    // would count as a missed target.
    if (adTol[1] > *pdCheck)
        *pdCheck = adTol[0];
    return 0;
}

// The new ends: the targets, or the curve's own ends where none is given.
int st_TargetEnds(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
                  double* pdT0, double* pdT1, double adQ0[3], double adQ1[3])
{
    // The old parameter range serves the conic fits later as the start guesses when points are
    // projected back onto the curve.
    if (ac_GetNbcParamRange(pzCurve, pdT0, pdT1) != 0)
        return 2;
    // The curve's own ends are read even when both targets are given, so a curve whose ends cannot
    // be evaluated is refused in that case too.
    double adS[3], adE[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, adS, adE, nullptr, nullptr) != 0)
        return 3;
    std::copy(adStart != nullptr ? adStart : adS, (adStart != nullptr ? adStart : adS) + 3, adQ0);
    std::copy(adEnd != nullptr ? adEnd : adE, (adEnd != nullptr ? adEnd : adE) + 3, adQ1);
    return 0;
}

// The check distance and the new ends with which the circle and ellipse
// fits start: 1 the tolerance, else the code of st_TargetEnds.
int st_StartConicFit(const char* acName, const double adTol[3], NW_CURVE* pzCurve, const double* adStart,
                     const double* adEnd, double* pdCheck, double* pdT0, double* pdT1, double adQ0[3],
                     double adQ1[3])
{
    // The two steps share one set of return codes: 1 is taken here, and 2 and 3 come through
    // unchanged from st_TargetEnds.
    if (st_CheckDistance(adTol, pdCheck) != 0)
        return ax_Fail(acName, 1, "ax_GetModelTolerance");
    if (const int iRc = st_TargetEnds(adTol, pzCurve, adStart, adEnd, pdT0, pdT1, adQ0, adQ1))
        return ax_Fail(acName, iRc, "ac_GetNbcParamRange");
    return 0;
}

// An order-3 curve whose ends move by more than 8 % of its length is moved
// as an order-4 copy, which bends more gently. For a circle being refitted
// an end pulled off towards the outside (against the curvature) makes the
// result free-form and the end move without its terminal direction.
int st_Change3rdOrderCurveOrderTypeTermDirFlag(const double adTol[3], NW_CURVE* pzCurve, const double* adStart,
                                               const double* adEnd, const double adS[3], const double adE[3],
                                               double d0, double d1, int bCircleRefit, st_Curve* ppRaised,
                                               int* piType, int* pbTermDir)
{
    const char* const acName = "st_Change3rdOrderCurveOrderTypeTermDirFlag";
    const double und = adTol[1];
    // An empty ppRaised on return tells the caller to go on with the input curve. The type is left
    // as the caller set it unless the circle test below changes it.
    ppRaised->reset();
    *pbTermDir = 1;
    double dLen = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLen) != 0)
        return ax_Fail(acName, 11, "ax_CalculateCurveLengthByPassPoints");
    // The larger of the two moves decides. On a curve of length 10 the limit is 0.8, so moves of
    // 0.8 and 0.3 change nothing, while 0.9 and 0 raise the order.
    if (std::max(d0, d1) <= 0.08 * dLen)
        return 0;
    NW_CURVE* pzCopy = nullptr;
    if (st_Copy(pzCurve, &pzCopy) != 0)
        return ax_Fail(acName, 12, "nwCpyNbs");
    st_Curve pCopy(pzCopy);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The raise works through a pointer to the pointer and may replace the curve, so ownership is
    // given up for the call. On failure whatever the pointer then holds is freed by hand.
    NW_CURVE* pzRaise = pCopy.release();
    if (nwDupNbs(&zTol, 4, &pzRaise) != 0) {
        nwFreNbs(&pzRaise);
        return ax_Fail(acName, 13, "nwDupNbs");
    }
    ppRaised->reset(pzRaise);
    // The raised copy is already stored, so leaving here still hands it out; what follows decides
    // just the type and the direction flag.
    if (*piType != NW_TYPE_CIRCLE || !bCircleRefit)
        return 0;
    double dAngDeg = 0.0;
    if (ax_GetTolByIndex(3, &dAngDeg) != 0)
        return ax_Fail(acName, 21, "ax_GetTolByIndex");
    const double dAng = dAngDeg * M_PI / 180.0;
    double adS1[3], adE1[3], adS2[3], adE2[3], adSp[3], adEp[3];
    // Without the second derivatives the bending side cannot be judged. That is a warning, not a
    // failure: the raised copy stands with its type and direction flag unchanged.
    if (gm_GetNbcTerminal2(adTol, pzCurve, 2, adSp, adEp, adS1, adE1, adS2, adE2) != 0) {
        ax_Warn(acName, 31, "gm_GetNbcTerminal2");
        return 0;
    }
    const double* aTarget[2] = {adStart, adEnd};
    const double* aEnd[2] = {adS, adE};
    const double* aSecond[2] = {adS2, adE2};
    const double aD[2] = {d0, d1};
    // The first end with a usable move decides for the whole curve. Ends without a target, with a
    // move inside underflow or with no measurable second derivative are passed over; once an angle
    // has been found the loop stops, so the end is not looked at when the start already gave an
    // answer.
    for (int k = 0; k < 2; ++k) {
        if (aTarget[k] == nullptr || aD[k] <= und)
            continue;
        double adU[3];
        if (hxVecNrm(und, aSecond[k], adU) <= und)
            continue;
        const double adMove[3] = {aTarget[k][0] - aEnd[k][0], aTarget[k][1] - aEnd[k][1], aTarget[k][2] - aEnd[k][2]};
        double dA = 0.0;
        if (hxVecRad(und, adU, adMove, &dA) != 0)
            continue;
        // The angle lies between the second derivative, which points to the hollow side, and the
        // move. With an angular tolerance of 1 degree the limit is 89 degrees: a move towards the
        // centre, near 0, keeps the circle type, while one straight outwards, near 180, or along
        // the tangent makes the result free-form.
        if (dA > 0.5 * M_PI - dAng) {
            *piType = NW_TYPE_GENERAL;
            *pbTermDir = 0;
        }
        // Reached whether or not the limit was exceeded.
        break;
    }
    return 0;
}

// Both ends moved by the library's end move, then the result normalised
// and, when the moves made it kink more than the input, smoothed.
int st_FitNurbsCurve(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
                     int iAdjust, int bTermDir, int bCircleRefit, NW_CURVE** ppzNew)
{
    const char* const acName = "st_FitNurbsCurve";
    *ppzNew = nullptr;
    const double und = adTol[1];
    gmThreadTolerances zScope;
    if (!zScope.Set(adTol))
        return ax_Fail(acName, 2, "nfSetTol");
    if (adStart == nullptr && adEnd == nullptr) {
        if (st_Copy(pzCurve, ppzNew) != 0)
            return ax_Fail(acName, 1, "nwCpyNbs");
        return 0;
    }
    int nKinks = 0;
    // The kink count of the untouched input is the yardstick for the result, so it has to be taken
    // before the order is raised or an end is moved.
    if (ax_ckktdp(adTol, 0.0, pzCurve, &nKinks) != 0)
        return ax_Fail(acName, 3, "ax_ckktdp");
    int iType = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcType");
    double adS[3], adE[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, adS, adE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "gm_GetNbcTerminals");
    // A missing target counts as a move of 0 and so does not take part in the 8 % test.
    const double d0 = adStart != nullptr ? hx::Dist(adStart, adS) : 0.0;
    const double d1 = adEnd != nullptr ? hx::Dist(adEnd, adE) : 0.0;
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(acName, 13, "ac_GetNbcOrder");
    st_Curve pRaised;
    // Kept apart from the argument because the order-3 step may switch the direction off. That
    // step is entered just when the caller asked for the direction, as it sets the flag to 1 at
    // its start.
    int bDir = bTermDir;
    if (bTermDir && iOrder == 3) {
        if (st_Change3rdOrderCurveOrderTypeTermDirFlag(adTol, pzCurve, adStart, adEnd, adS, adE, d0, d1,
                                                       bCircleRefit, &pRaised, &iType, &bDir) != 0)
            return ax_Fail(acName, 14, "st_Change3rdOrderCurveOrderTypeTermDirFlag");
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Borrowed from either pRaised or the caller; pRaised stays in scope until the function
    // returns and so outlives its use.
    NW_CURVE* pzBase = pRaised ? pRaised.get() : pzCurve;
    NW_CURVE* pzMid = nullptr;
    // A start already within underflow of its target is copied instead of moved. Both branches
    // leave a curve of our own in pzMid, so pMid can free it without touching the input.
    if (adStart != nullptr && d0 > und) {
        if (ftCvPtF6(pzBase, 1, adStart, iAdjust, bDir, &zTol, &pzMid) != 0)
            return ax_Fail(acName, 21, "ftCvPtF6");
    } else if (st_Copy(pzBase, &pzMid) != 0) {
        return ax_Fail(acName, 22, "nwCpyNbs");
    }
    st_Curve pMid(pzMid);
    // The second move works on a new curve, for which the preparation done on the input does not
    // count. If it fails, the move is still tried.
    if (ac_PrepareNbcPolynomial(pMid.get()) != 0)
        ax_Warn(acName, 23, "ac_PrepareNbcPolynomial");
    NW_CURVE* pzOut = nullptr;
    // The end is moved on the result of the start move, so both changes add up in one curve.
    // Whether it needs moving was measured on the input, which presumes that the start move left
    // this end in place.
    if (adEnd != nullptr && d1 > und) {
        if (ftCvPtF6(pMid.get(), 2, adEnd, iAdjust, bDir, &zTol, &pzOut) != 0)
            return ax_Fail(acName, 24, "ftCvPtF6");
    } else if (st_Copy(pMid.get(), &pzOut) != 0) {
        return ax_Fail(acName, 25, "nwCpyNbs");
    }
    st_Curve pOut(pzOut);
    if (ax_NormalizeCurve(pOut.get()) != 0)
        return ax_Fail(acName, 26, "ax_NormalizeCurve");
    int nNewKinks = 0;
    if (ax_ckktdp(adTol, 0.0, pOut.get(), &nNewKinks) != 0)
        return ax_Fail(acName, 31, "ax_ckktdp");
    // Kinks the input already had are accepted. When smoothing fails, the kinked curve is kept
    // with a warning, since it still runs through the targets.
    if (nNewKinks > nKinks) {
        NW_CURVE* pzApx = nullptr;
        if (mcApNb36(adTol, pOut.get(), &pzApx) != 0 || pzApx == nullptr)
            ax_Warn(acName, 32, "mcApNb36");
        else
            pOut.reset(pzApx);
    }
    // A general type is written back explicitly, be it the input's own or one set by the order-3
    // step for a circle pulled outwards. For other types the mark left by the library calls stays.
    if (iType == NW_TYPE_GENERAL && ac_SetNbcType(pOut.get(), NW_TYPE_GENERAL) != 0)
        return ax_Fail(acName, 27, "ac_SetNbcType");
    *ppzNew = pOut.release();
    return 0;
}

// A straight two-point curve between the (new) ends.
int st_CreateNewLine(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
                     NW_CURVE** ppzNew)
{
    // Failures inside are thrown and leave through the guard, which is given 99 as its code; the
    // caller tests for non-zero and reports 70.
    return KXU_GUARD_RC("st_CreateNewLine", 99, [&]() -> int {
        double adS[3], adE[3];
        // The curve's ends fill in for missing targets. With neither target given, the result is
        // therefore a new line between the old ends, not a copy of the short curve.
        if (gr_GetNbcTerminals(adTol, pzCurve, 0, adS, adE, nullptr, nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("gr_GetNbcTerminals", __FILE__, __LINE__);
        if (adStart != nullptr)
            std::copy(adStart, adStart + 3, adS);
        if (adEnd != nullptr)
            std::copy(adEnd, adEnd + 3, adE);
        NW_CURVE* pz = nullptr;
        if (nwCreateLinearNbc(adS, adE, &pz) != 0)
            throw KxuRuntimeErrorWithMsg("nwCreateLinearNbc", __FILE__, __LINE__);
        *ppzNew = pz;
        return 0;
    });
}

// Fits a line by way of the free-form fit, either as it stands or as a copy raised to order 4. The
// copy is used when a target lies farther than the fitting tolerance from its own end and the new
// ends are at least that tolerance apart.
int st_FitLineCurve(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
                    int iAdjust, int bTermDir, int bLine, NW_CURVE** ppzNew)
{
    const char* const acName = "st_FitLineCurve";
    const double fit = adTol[2];
    if (adStart == nullptr && adEnd == nullptr) {
        if (st_Copy(pzCurve, ppzNew) != 0)
            return ax_Fail(acName, 11, "nwCpyNbs");
        return 0;
    }
    // Shared by the three cases that keep the line's order: the caller's flag, small moves, and
    // new ends that nearly coincide.
    auto fitAsIs = [&]() -> int {
        if (st_FitNurbsCurve(adTol, pzCurve, adStart, adEnd, iAdjust, bTermDir, 0, ppzNew) != 0)
            return ax_Fail(acName, 25, "st_FitNurbsCurve");
        return 0;
    };
    if (bLine)
        return fitAsIs();
    // A cubic is needed when a target leaves the line's own end.
    double t0 = 0.0, t1 = 0.0, adQ0[3], adQ1[3];
    if (st_TargetEnds(adTol, pzCurve, adStart, adEnd, &t0, &t1, adQ0, adQ1) != 0)
        return ax_Fail(acName, 12, "st_IsNeedCubicNurbsLine");
    // Read again because st_TargetEnds gives the ends with the targets already put in, whereas the
    // moves have to be measured from the old ends.
    double adS[3], adE[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, adS, adE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "st_IsNeedCubicNurbsLine");
    // Measured from the end point, not from the line: for a line ending at (2,0,0) a target at
    // (2.5,0,0) is a move of 0.5 and asks for a cubic although it lies on the line's extension.
    const bool bCubic = (adStart != nullptr && hx::Dist(adStart, adS) > fit) ||
                        (adEnd != nullptr && hx::Dist(adEnd, adE) > fit);
    if (!bCubic)
        return fitAsIs();
    // New ends closer than the fitting tolerance leave no usable length for a cubic. At a
    // tolerance of 0.001, ends 0.0005 apart take this way out, however far they are from the old
    // ends.
    if (hx::Dist(adQ0, adQ1) < fit)
        return fitAsIs();
    NW_CURVE* pzCopy = nullptr;
    if (st_Copy(pzCurve, &pzCopy) != 0)
        return ax_Fail(acName, 21, "nwCpyNbs");
    // The copy is still a raw pointer up to the point where pCopy takes it over, because the raise
    // may replace it; the error exits in between free it by hand.
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCopy, &iOrder) != 0) {
        nwFreNbs(&pzCopy);
        return ax_Fail(acName, 22, "ac_GetNbcOrder");
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // A line that already has order 4 or more is left at its order. The raise is done on the copy
    // so that the caller's curve keeps its own.
    if (iOrder < 4 && nwDupNbs(&zTol, 4, &pzCopy) != 0) {
        nwFreNbs(&pzCopy);
        return ax_Fail(acName, 23, "nwDupNbs");
    }
    st_Curve pCopy(pzCopy);
    // With order 4 or higher the order-3 step inside the free-form fit does not apply.
    if (st_FitNurbsCurve(adTol, pCopy.get(), adStart, adEnd, iAdjust, bTermDir, 0, ppzNew) != 0)
        return ax_Fail(acName, 24, "st_FitNurbsCurve");
    return 0;
}

// The circle of the curve over the new angle range. 0 with *ppzNew and
// *pbOff (an end farther than the check distance from its target); -1 no
// circle fit (no circle form, projections at one end or on the axis, or an
// arc that would run the other way); -2 the three angles coincide.
int st_FitCurveAsCircle(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
                        NW_CURVE** ppzNew, int* pbOff)
{
    const char* const acName = "st_FitCurveAsCircle";
    const double fit = adTol[2], und = adTol[1];
    *pbOff = 0;
    if (adStart == nullptr && adEnd == nullptr)
        return st_Copy(pzCurve, ppzNew) == 0 ? 0 : ax_Fail(acName, 101, "nwCpyNbs");
    double dCheck = 0.0, t0 = 0.0, t1 = 0.0, adQ0[3], adQ1[3];
    if (const int iRc = st_StartConicFit(acName, adTol, pzCurve, adStart, adEnd, &dCheck, &t0, &t1, adQ0, adQ1))
        return iRc;
    int bHas = 0;
    if (ac_CheckNbcAnalytic(pzCurve, &bHas) != 0)
        return ax_Fail(acName, 11, "ac_CheckNbcAnalytic");
    // The circle form may not have been derived yet. It is attached to the input curve itself, and
    // the check is repeated because a successful attach call does not mean that a form was found.
    if (bHas != 1) {
        if (gm_AttachAnalyticCurve(adTol, pzCurve) != 0)
            return ax_Fail(acName, 12, "gm_AttachAnalyticCurve");
        if (ac_CheckNbcAnalytic(pzCurve, &bHas) != 0)
            return ax_Fail(acName, 13, "ac_CheckNbcAnalytic");
        if (bHas != 1)
            return -1;
    }
    void* pForm = nullptr;
    // Not being a circle is an expected answer here, so the errors the query may have pushed are
    // cleared before the caller falls back. The form found is borrowed from the curve and is not
    // freed.
    if (ac_GetNbcCircle(pzCurve, &pForm) != 0 || pForm == nullptr) {
        erClear();
        return -1;
    }
    double adO[3], adU[3], adV[3], r = 0.0, a0 = 0.0, a1 = 0.0;
    if (nwGetCir(static_cast<const NW_CIRCLE*>(pForm), adO, adU, adV, &r, &a0, &a1) != 0)
        return ax_Fail(acName, 15, "nwGetCir");
    // The normal u x v fixes the sense in which angles grow: u = (1,0,0) and v = (0,1,0) give
    // (0,0,1), counter-clockwise seen from above.
    double adN[3] = {adU[1] * adV[2] - adU[2] * adV[1], adU[2] * adV[0] - adU[0] * adV[2],
                     adU[0] * adV[1] - adU[1] * adV[0]};
    double adNu[3], adUu[3];
    // An axis or normal no longer than underflow gives no direction to measure angles from.
    if (hxVecNrm(und, adN, adNu) <= und || hxVecNrm(und, adU, adUu) <= und)
        return ax_Fail(acName, 21, "hxVecNrm");
    double adC0[3], adC1[3], dDist = 0.0, b0 = 0.0, b1 = 0.0;
    int iRc = gm_PntProjCir(adTol, adQ0, adO, adNu, r, adUu, adC0, &dDist, &b0);
    // The second target is projected only if the first one succeeded, so iRc holds the first
    // failure. The distances are overwritten and not used; the miss is measured later on the
    // finished curve.
    if (iRc == 0)
        iRc = gm_PntProjCir(adTol, adQ1, adO, adNu, r, adUu, adC1, &dDist, &b1);
    if (iRc == -1) {
        ax_Warn(acName, -1, "gm_PntProjCir");
        return -1;
    }
    if (iRc != 0)
        return ax_Fail(acName, 22, "gm_PntProjCir");
    double adF0[3], adF1[3], p0 = 0.0, p1 = 0.0, dD = 0.0;
    int iEnd0 = 0, iEnd1 = 0;
    // The feet are looked up on the old arc, starting from its matching ends. The parameters found
    // mark the stretch of the old arc between the new ends, and the flags tell whether a foot fell
    // on an end of it.
    if (nwCvPrp1(pzCurve, adC0, t0, adF0, &p0, &dD, &iEnd0) != 0 ||
        nwCvPrp1(pzCurve, adC1, t1, adF1, &p1, &dD, &iEnd1) != 0) {
        erClear();
        return -1;
    }
    // On an arc from 0 to 90 degrees, targets at 100 and 120 degrees both land on the 90-degree
    // end. Nothing of the old arc lies between them to show which way round the new one should go.
    if (iEnd0 == iEnd1 && iEnd0 != 0)
        return -1;
    // Here the two feet carry different flags but are practically one point, as at the seam of a
    // closed circle, and the stretch between them is ambiguous.
    if (iEnd0 != iEnd1 && hx::Dist(adF0, adF1) < fit)
        return -1;
    double adM[3], adCm[3], bm = 0.0;
    // Two points on a circle bound two arcs, and a point halfway along the kept stretch of the old
    // one tells which is meant. For new ends at 0.1 and 1.4 the middle falls near 0.75, which
    // picks the range from 0.1 to 1.4 and not the long way round.
    if (gr_gtptvc(adTol, 0, 0.5 * (p0 + p1), pzCurve, adM, nullptr, nullptr) != 0)
        return ax_Fail(acName, 23, "nwCvDiff");
    if (gm_PntProjCir(adTol, adM, adO, adNu, r, adUu, adCm, &dDist, &bm) != 0)
        return ax_Fail(acName, 24, "gm_PntProjCir");
    double s = 0.0, e = 0.0;
    int iKind = 0;
    if (ax_Set3AngleRange(adTol[0], b0, bm, b1, r, &s, &e, &iKind) != 0)
        return ax_Fail(acName, 25, "ax_Set3AngleRange");
    if (iKind == 3)
        return -2;
    NW_CIRCLE* pzNewForm = nullptr;
    // Centre, axes and radius are carried over unchanged; the angle range alone is new.
    if (ac_CreateCircle(adO, adU, adV, r, s, e, &pzNewForm) != 0)
        return ax_Fail(acName, 26, "ac_CreateCircle");
    // The form serves to build the curve and is freed on return, on its own and apart from the
    // curve.
    st_Form pNewForm(pzNewForm);
    NW_CURVE* pzNew = nullptr;
    if (gm_nwCvAnalNb(adTol, pzNewForm, &pzNew) != 0)
        return ax_Fail(acName, 27, "gm_nwCvAnalNb");
    st_Curve pNew(pzNew);
    // Taken from the finished curve, so that the running sense and the miss are judged on what
    // would be handed out.
    double adS[3], adE[3];
    if (gm_GetNbcTerminals(adTol, pNew.get(), 0, adS, adE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 31, "gm_GetNbcTerminals");
    // The range always grows counter-clockwise about u x v: an input arc
    // that runs the other way would come out reversed.
    if (hx::Dist(adS, adQ0) > hx::Dist(adS, adQ1) && hx::Dist(adQ0, adQ1) > fit)
        return -1;
    *pbOff = hx::Dist(adS, adQ0) > dCheck || hx::Dist(adE, adQ1) > dCheck ? 1 : 0;
    *ppzNew = pNew.release();
    return 0;
}

// Tries the circle first and sorts by outcome. Positive codes are failures, negative ones mean no
// circle fit and lead to the free-form fit of the input, and a circle that misses its targets is
// itself refitted.
int st_FitCircleCurve(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
                      int iAdjust, int bTermDir, int bCircle, NW_CURVE** ppzNew)
{
    const char* const acName = "st_FitCircleCurve";
    NW_CURVE* pzCircle = nullptr;
    int bOff = 0;
    const int iRc = st_FitCurveAsCircle(adTol, pzCurve, adStart, adEnd, &pzCircle, &bOff);
    if (iRc > 0)
        return ax_Fail(acName, 1, "st_FitCurveAsCircle");
    if (iRc < 0) {
        // With the flag set the circle counts for more than the targets: the copy keeps the old
        // ends.
        if (bCircle) {
            if (st_Copy(pzCurve, ppzNew) != 0)
                return ax_Fail(acName, 2, "nwCpyNbs");
            return 0;
        }
        if (st_FitNurbsCurve(adTol, pzCurve, adStart, adEnd, iAdjust, bTermDir, 0, ppzNew) != 0)
            return ax_Fail(acName, 3, "st_FitNurbsCurve");
        return 0;
    }
    st_Curve pCircle(pzCircle);
    // With the flag set a miss is accepted, so the ends then lie at the feet of the targets on the
    // circle and not at the targets.
    if (!bOff || bCircle) {
        *ppzNew = pCircle.release();
        return 0;
    }
    // The new circle is refitted rather than the input, because its ends already face the targets
    // and the remaining moves are short. For radius 1 and a target at radius 1.05 and angle 0.1,
    // the start moves by 0.05 instead of also along the arc. On an arc of length 1.3 the order-3
    // limit is 0.104, so the order stays.
    if (st_FitNurbsCurve(adTol, pCircle.get(), adStart, adEnd, iAdjust, bTermDir, 1, ppzNew) != 0)
        return ax_Fail(acName, 33, "st_FitNurbsCurve");
    return 0;
}

// Follows the circle fit but does its own falling back, so a non-zero result is a real failure.
// The miss is taken from the projection of the targets, before the new ellipse is built.
int st_FitEllipseCurve(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
                       int iAdjust, int bTermDir, NW_CURVE** ppzNew)
{
    const char* const acName = "st_FitEllipseCurve";
    const double fit = adTol[2], und = adTol[1];
    if (adStart == nullptr && adEnd == nullptr)
        return st_Copy(pzCurve, ppzNew) == 0 ? 0 : ax_Fail(acName, 101, "nwCpyNbs");
    // The code names the case that led to the fallback and shows up only if the free-form fit
    // fails as well; a fallback that works returns 0.
    auto freeForm = [&](NW_CURVE* pzFrom, int iCode) -> int {
        if (st_FitNurbsCurve(adTol, pzFrom, adStart, adEnd, iAdjust, bTermDir, 0, ppzNew) != 0)
            return ax_Fail(acName, iCode, "st_FitNurbsCurve");
        return 0;
    };
    double dCheck = 0.0, t0 = 0.0, t1 = 0.0, adQ0[3], adQ1[3];
    if (const int iRc = st_StartConicFit(acName, adTol, pzCurve, adStart, adEnd, &dCheck, &t0, &t1, adQ0, adQ1))
        return iRc;
    void* pForm = nullptr;
    // A form already present is used first, and attaching one is tried just when there is none. A
    // curve marked as an ellipse that still yields no ellipse form is fitted as free-form.
    if (ac_GetNbcEllipse(pzCurve, &pForm) != 0 || pForm == nullptr) {
        erClear();
        if (gm_AttachAnalyticCurve(adTol, pzCurve) != 0)
            return ax_Fail(acName, 11, "gm_AttachAnalyticCurve");
        int bHas = 0;
        if (ac_CheckNbcAnalytic(pzCurve, &bHas) != 0)
            return ax_Fail(acName, 12, "ac_CheckNbcAnalytic");
        if (bHas != 1 || ac_GetNbcEllipse(pzCurve, &pForm) != 0 || pForm == nullptr) {
            erClear();
            return freeForm(pzCurve, 13);
        }
    }
    double adO[3], adU[3], adV[3], ru = 0.0, rv = 0.0, a0 = 0.0, a1 = 0.0;
    if (nwGetEll(static_cast<const NW_ELLIPSE*>(pForm), adO, adU, adV, &ru, &rv, &a0, &a1) != 0)
        return ax_Fail(acName, 15, "nwGetEll");
    // The ratio of the two radii measures how slim the ellipse is; the limits of 10 and 100 below
    // refer to it.
    const double rMin = std::min(ru, rv), rMax = std::max(ru, rv);
    double adUu[3], adVu[3];
    // The projections get unit axes, while the new ellipse is created from the axes as they were
    // read.
    if (hxVecNrm(und, adU, adUu) <= und || hxVecNrm(und, adV, adVu) <= und)
        return ax_Fail(acName, 15, "hxVecNrm");
    // Turns an angle into a fraction of a full turn, the start guess for the projection: -pi/2
    // gives -0.25 and so 0.75, and 5 pi/2 gives 1.25 and so 0.25.
    auto hint = [](double a) {
        double h = std::fmod(a / (2.0 * M_PI), 1.0);
        return h < 0.0 ? h + 1.0 : h;
    };
    double adE0[3], adE1[3], dOff0 = 0.0, dOff1 = 0.0, b0 = 0.0, b1 = 0.0;
    // Each new end starts its search at the old angle of the same end, which leads it to the near
    // side of the ellipse.
    if (gm_PntProjEll(adTol, adQ0, adO, adUu, adVu, ru, rv, hint(a0), adE0, &dOff0, &b0) != 0)
        return ax_Fail(acName, 21, "gm_PntProjEll");
    if (gm_PntProjEll(adTol, adQ1, adO, adUu, adVu, ru, rv, hint(a1), adE1, &dOff1, &b1) != 0)
        return ax_Fail(acName, 22, "gm_PntProjEll");
    double adF0[3], adF1[3], p0 = 0.0, p1 = 0.0, dD = 0.0;
    int iEnd0 = 0, iEnd1 = 0;
    if (nwCvPrp1(pzCurve, adE0, t0, adF0, &p0, &dD, &iEnd0) != 0)
        return ax_Fail(acName, 23, "nwCvPrp1");
    if (nwCvPrp1(pzCurve, adE1, t1, adF1, &p1, &dD, &iEnd1) != 0)
        return ax_Fail(acName, 24, "nwCvPrp1");
    if (iEnd0 == iEnd1 && iEnd0 != 0)
        return freeForm(pzCurve, 31);
    // A ratio above 100 is refused as soon as the flags differ, that is when a new end falls on or
    // beyond an old one. With both feet inside the old arc even such a slim ellipse goes on.
    if (iEnd0 != iEnd1 && (hx::Dist(adF0, adF1) < fit || rMax > 100.0 * rMin))
        return freeForm(pzCurve, 31);
    double adM[3], adEm[3], dOffM = 0.0, bm = 0.0;
    // As for the circle, a point in the middle of the kept stretch settles which of the two arcs
    // is meant. It has no old angle to start from, so it is projected without a guess.
    if (gr_gtptvc(adTol, 0, 0.5 * (p0 + p1), pzCurve, adM, nullptr, nullptr) != 0)
        return ax_Fail(acName, 32, "nwCvDiff");
    if (gm_PntProjEll(adTol, adM, adO, adUu, adVu, ru, rv, adEm, &dOffM, &bm) != 0)
        return ax_Fail(acName, 33, "gm_PntProjEll");
    double s = 0.0, e = 0.0;
    int iKind = 0;
    if (ax_Set3AngleRange(adTol[0], b0, bm, b1, rMin, &s, &e, &iKind) != 0)
        return ax_Fail(acName, 34, "ax_Set3AngleRange");
    if (iKind == 3)
        return freeForm(pzCurve, 35);
    NW_ELLIPSE* pzNewForm = nullptr;
    if (ac_CreateEllipse(adO, adU, adV, ru, rv, s, e, &pzNewForm) != 0)
        return ax_Fail(acName, 41, "ac_CreateEllipse");
    st_Form pNewForm(pzNewForm);
    NW_CURVE* pzEll = nullptr;
    if (gm_nwCvAnalNb(adTol, pzNewForm, &pzEll) != 0)
        return ax_Fail(acName, 42, "gm_nwCvAnalNb");
    // From here on the ellipse exists and is checked for being a fair successor. A range that
    // changes by more than 90 degrees is refused: growing from 0 to 90 into 0 to 190 is a change
    // of 100.
    st_Curve pEll(pzEll);
    // Each replacement below hands out only its own curve: when it fails
    // the ellipse is dropped and no curve goes out.
    if (std::fabs(std::fabs(e - s) - std::fabs(a1 - a0)) > 0.5 * M_PI)
        return freeForm(pzCurve, 43);
    // Near the tips of a slim ellipse the tangent turns quickly, so a target slightly off it can
    // land where the direction is quite different.
    if (rMax > 10.0 * rMin) {
        double dTol0 = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
            return ax_Fail(acName, 44, "ax_GetModelTolerance");
        double adS[3], adE[3], adSd[3], adEd[3], adNs[3], adNe[3], adNsd[3], adNed[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adS, adE, adSd, adEd) != 0)
            return ax_Fail(acName, 45, "gm_GetNbcTerminals");
        if (gm_GetNbcTerminals(adTol, pEll.get(), 1, adNs, adNe, adNsd, adNed) != 0)
            return ax_Fail(acName, 46, "gm_GetNbcTerminals");
        // An end counts when it has a target, lies off the ellipse by more than model tolerance 0
        // and its direction has turned by more than 45 degrees. One such end is enough to fit the
        // old curve instead.
        const bool bTurn0 = adStart != nullptr && dOff0 > dTol0 && hxVecAng(und, adSd, adNsd) > 0.25 * M_PI;
        const bool bTurn1 = adEnd != nullptr && dOff1 > dTol0 && hxVecAng(und, adEd, adNed) > 0.25 * M_PI;
        if (bTurn0 || bTurn1)
            return freeForm(pzCurve, 47);
    }
    // The miss of an end without a target is ignored. The new ellipse is the base, so the moves
    // left are as short as the misses; pEll frees it once the fit has made its own curve.
    if ((adStart != nullptr && dOff0 > dCheck) || (adEnd != nullptr && dOff1 > dCheck))
        return freeForm(pEll.get(), 48);
    *ppzNew = pEll.release();
    return 0;
}

} // namespace

// Checks the arguments, deals with very short curves, then dispatches on the type. The fits write
// to a local pointer, and the caller's is set after success alone.
int ax_ftcvvx3(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd, int iAdjust,
               int bTermDir, int bLine, int bCircle, NW_CURVE** ppzNew)
{
    const char* const acName = "ax_ftcvvx3";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Cleared before the arguments are checked, so a refused call also leaves null behind.
        if (ppzNew != nullptr)
            *ppzNew = nullptr;
        if (pzCurve == nullptr || adTol == nullptr || ppzNew == nullptr) {
            erPush(acName, 1, "No input NURBS curve");
            return 1;
        }
        if (ac_PrepareNbcPolynomial(pzCurve) != 0)
            ax_Warn(acName, 2, "ac_PrepareNbcPolynomial");
        int bShort = 0;
        double dLen = 0.0;
        // Tested ahead of the type, since the stored type says nothing useful about a curve of
        // this length: one of length 1e-12 marked as a circle becomes a straight line.
        if (gr_IsShortCurve(adTol, adTol[1], pzCurve, 1, 0.0, 0.0, &bShort, &dLen) != 0) {
            erPush(acName, 60, "gr_IsShortCurve");
            return 60;
        }
        NW_CURVE* pzNew = nullptr;
        if (bShort) {
            if (st_CreateNewLine(adTol, pzCurve, adStart, adEnd, &pzNew) != 0) {
                erPush(acName, 70, "st_CreateNewLine");
                return 70;
            }
            *ppzNew = pzNew;
            return 0;
        }
        int iType = 0;
        if (ac_GetNbcType(pzCurve, &iType) != 0) {
            erPush(acName, 10, "ac_GetNbcType");
            return 10;
        }
        int iRc = 0, iCode = 0;
        const char* acStep = nullptr;
        // Each case notes the code and name to report should it fail. The detailed code of the fit
        // is replaced by that one, so callers see a code per kind of curve.
        switch (iType) {
        case NW_TYPE_LINE:
            iRc = st_FitLineCurve(adTol, pzCurve, adStart, adEnd, iAdjust, bTermDir, bLine, &pzNew);
            iCode = 50, acStep = "st_FitLineCurve";
            break;
        case NW_TYPE_CIRCLE:
            iRc = st_FitCircleCurve(adTol, pzCurve, adStart, adEnd, iAdjust, bTermDir, bCircle, &pzNew);
            iCode = 30, acStep = "st_FitCircleCurve";
            break;
        case NW_TYPE_ELLIPSE:
            iRc = st_FitEllipseCurve(adTol, pzCurve, adStart, adEnd, iAdjust, bTermDir, &pzNew);
            iCode = 40, acStep = "st_FitEllipseCurve";
            break;
        // Takes general curves and the types that have no fit of their own.
        default:
            iRc = st_FitNurbsCurve(adTol, pzCurve, adStart, adEnd, iAdjust, bTermDir, 0, &pzNew);
            iCode = 20, acStep = "st_FitNurbsCurve";
            break;
        }
        if (iRc != 0) {
            nwFreNbs(&pzNew);
            erPush(acName, static_cast<uint32_t>(iCode), acStep);
            return iCode;
        }
        *ppzNew = pzNew;
        return 0;
    });
}

int ax_ftcvvx2(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd, int bTermDir,
               NW_CURVE** ppzNew)
{
    return ax_ftcvvx3(adTol, pzCurve, adStart, adEnd, 1, bTermDir, 0, 0, ppzNew);
}

int ax_ftcvvx(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
              NW_CURVE** ppzNew)
{
    return ax_ftcvvx2(adTol, pzCurve, adStart, adEnd, 1, ppzNew);
}

// Reads the points first and then behaves like ax_ftcvvx with them. An unreadable vertex is
// therefore reported before a missing curve is noticed, and a missing curve comes out as 10.
int ax_ftcvvx_b(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzStartVertex, AX_ELEMENT* pzEndVertex,
                NW_CURVE** ppzNew)
{
    const char* const acName = "ax_ftcvvx_b";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzNew != nullptr)
            *ppzNew = nullptr;
        // Filled just for the vertices that are given; the same null tests below keep an unfilled
        // array from being passed on as a target.
        double adS[3], adE[3];
        if (pzStartVertex != nullptr && ax_GetPointGeometry(pzStartVertex, adS) != 0)
            return ax_Fail(acName, 1, "ax_GetPointGeometry");
        if (pzEndVertex != nullptr && ax_GetPointGeometry(pzEndVertex, adE) != 0)
            return ax_Fail(acName, 2, "ax_GetPointGeometry");
        if (ax_ftcvvx(adTol, pzCurve, pzStartVertex != nullptr ? adS : nullptr,
                      pzEndVertex != nullptr ? adE : nullptr, ppzNew) != 0)
            return ax_Fail(acName, 10, "ax_ftcvvx");
        return 0;
    });
}
