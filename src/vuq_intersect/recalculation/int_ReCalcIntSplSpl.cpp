/*
 * Rebuilds the intersection curve of two spline surfaces from an old curve near both. A try
 * samples the old curve, moves the samples onto both surfaces in curve order, the later ones
 * starting from the (u, v) of the point before, and lays a cubic through them. mcChkIte2 then
 * checks between the points, and Add_Pnt inserts one where the cubic strays until the check passes
 * or the try gives up. st_Points carries the state shared by these steps. int_ReCalcIntSplSpl3
 * runs one try and, if it gives up, a second with other knots and more insertions.
 */
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"

#include "vuq_intersect/recalculation/int_RecalcCubic.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/gm_SetReferencePointUV.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_intersect/recalculation/mcChkIte.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The iteration or the check came to no curve. int_ReCalcIntSplSpl3 answers this with a second
// try, whereas positive codes are errors and end the run.
constexpr int INT_RC_GAVE_UP = -1;
// Negative as well, but a curve is handed out with it: two points whose distance is below the
// fitting tolerance. It must not start a second try.
constexpr int INT_RC_SHORT_TWO_POINTS = -400;

struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_CurveFree>;

// The derivative is computed when the caller gives a place for it, so leaving adD1 out asks for
// the point alone.
int st_Eval(const double adTol[3], NW_CURVE* pz, double t, double adP[3], double* adD1 = nullptr)
{
    return ax_gtptvc(adTol, adD1 != nullptr ? 1 : 0, t, pz, adP, adD1, nullptr);
}

// The points of one try in curve order with what goes with each of them.
struct st_Points {
    std::vector<double> adP;    // 3 per point
    std::vector<double> adUv;   // 4 per point
    std::vector<double> adT;    // old-curve parameter per point
    std::vector<int> aiFlag;    // per point: the span to the next one is not checked
    std::vector<double> adKnot; // m + 6

    int Count() const { return static_cast<int>(adT.size()); }
    // Points into adP, so the pointer is stale once a point has been appended or inserted.
    const double* P(int i) const { return &adP[3 * i]; }
    // Leaves adKnot alone: the knots depend on the chords of the whole set and are built when all
    // samples are in.
    void Append(const double p[3], const double uv[4], double t)
    {
        adP.insert(adP.end(), p, p + 3);
        adUv.insert(adUv.end(), uv, uv + 4);
        adT.push_back(t);
        aiFlag.push_back(0);
    }
};

// Knots of the clamped cubic through the points. 16 when two consecutive
// points nearly coincide.
int st_BuildKnots(const double adTol[3], bool bCentripetal, st_Points* pz)
{
    return int_ChordKnots(pz->adP.data(), pz->Count(), adTol[0], bCentripetal, &pz->adKnot) ? 0 : 16;
}

// The (u, v) on a surface from which the projection of the target point
// finds its foot: the direct projection when it lands, else a walk along
// the old curve from a to b. 0; 11 the first projection; 21 order; 22
// rational flag; 31 a step too small; 32 evaluation; 33 the walk.
int st_GuessUvForTargetPoint(const double adTol[3], NW_CURVE* pzOld, NF_SURFACE* pzSurf, const double adTarget[3],
                             double a, double b, const double adUvIn[2], double adUvOut[2])
{
    const char* const acName = "st_GuessUvForTargetPoint";
    double adF[3], u = adUvIn[0], v = adUvIn[1], d = 0.0;
    if (gm_SfPrp1(pzSurf, adTarget, adUvIn[0], adUvIn[1], adF, &u, &v, &d, nullptr) != 0)
        return ax_Fail(acName, 11, "gm_SfPrp1");
    // The foot lies within fitting of the target, so the given (u, v) was near enough and no walk
    // is needed.
    if (d < adTol[2]) {
        adUvOut[0] = u;
        adUvOut[1] = v;
        return 0;
    }
    int iOrder = 0, bRational = 0;
    if (ac_GetNbcOrder(pzOld, &iOrder) != 0)
        return ax_Fail(acName, 21, "ac_GetNbcOrder");
    if (ac_GetNbcRational(pzOld, &bRational) != 0)
        return ax_Fail(acName, 22, "ac_GetNbcRational");
    // One step per order, twice as many for a rational curve. For a plain cubic from a = 0.2 to b
    // = 0.6 the step is 0.1, and the walk stops at 0.3, 0.4, 0.5 and 0.6.
    const int n = bRational ? 2 * iOrder : iOrder;
    const double dStep = (b - a) / n;
    if (std::fabs(dStep) < adTol[1])
        return ax_Fail(acName, 31, "too small difference between 2 curve parameters");
    // Starts again from the given values, because the first projection has overwritten u and v
    // with a foot that was too far off. adUvIn is still intact even where the caller passes one
    // array for input and output: adUvOut is written just before a successful return.
    u = adUvIn[0];
    v = adUvIn[1];
    for (int i = 1; i <= n; ++i) {
        // The last step takes b itself, so rounding in a + i * dStep cannot leave the walk short
        // of the end.
        const double t = i == n ? b : a + i * dStep;
        double adC[3];
        if (st_Eval(adTol, pzOld, t, adC) != 0)
            return ax_Fail(acName, 32, "ax_gtptvc");
        double uN = u, vN = v;
        if (gm_SfPrp1(pzSurf, adC, u, v, adF, &uN, &vN, &d, nullptr) != 0)
            return ax_Fail(acName, 33, "gm_SfPrp1");
        // Each foot is the start for the next projection, which keeps the search on the same part
        // of the surface. The distance is not tested along the way: the result is a starting guess
        // for the iteration, not an accepted point.
        u = uN;
        v = vN;
    }
    adUvOut[0] = u;
    adUvOut[1] = v;
    return 0;
}

// The point iteration from (u, v) guessed by walking the old curve from a
// to b on both surfaces. A guess failure c gives 900 + c.
int st_mcItePnt(const double adTol[3], double dLimit, const double adTarget[3], NW_CURVE* pzOld,
                NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, double a, double b, double adUv[4], int bTangentPlaneStep,
                double adOut[3], double* adDev)
{
    // The two guesses are independent, adUv[0..1] for the first surface and adUv[2..3] for the
    // second. Adding 900 keeps a failed guess apart from the iteration's own 1, which callers
    // treat as not settled: a failed first projection gives 911.
    if (const int iRc = st_GuessUvForTargetPoint(adTol, pzOld, pzSurf1, adTarget, a, b, adUv, adUv))
        return 900 + iRc;
    if (const int iRc = st_GuessUvForTargetPoint(adTol, pzOld, pzSurf2, adTarget, a, b, adUv + 2, adUv + 2))
        return 900 + iRc;
    int bLimit = 0;
    return mcItePnt2(adTol, adTarget, pzSurf1, pzSurf2, dLimit, bTangentPlaneStep, adUv, adOut, adDev, &bLimit);
}

// The sample parameters without those whose points fall on the last kept
// one or on the end. 0; 11, 12, 13 the first, last, an inner evaluation.
int st_ResetSamplePointsOnCurve(const double adTol[3], NW_CURVE* pzOld, int n, const double* adParams,
                                std::vector<double>* pvOut)
{
    const char* const acName = "st_ResetSamplePointsOnCurve";
    pvOut->clear();
    // No samples give an empty list and 0; the caller gives up on fewer than two.
    if (n < 1)
        return 0;
    double adFirst[3], adLast[3];
    if (st_Eval(adTol, pzOld, adParams[0], adFirst) != 0)
        return ax_Fail(acName, 11, "ax_gtptvc");
    if (st_Eval(adTol, pzOld, adParams[n - 1], adLast) != 0)
        return ax_Fail(acName, 12, "ax_gtptvc");
    pvOut->push_back(adParams[0]);
    double adKept[3] = {adFirst[0], adFirst[1], adFirst[2]};
    for (int i = 1; i < n - 1; ++i) {
        double adP[3];
        if (st_Eval(adTol, pzOld, adParams[i], adP) != 0)
            return ax_Fail(acName, 13, "ax_gtptvc");
        // Coinciding neighbours would later leave no room between knots. The distance runs from
        // the last kept point, not the last one looked at: with a tolerance of 0.01 and points at
        // 0, 0.004, 0.012 and 1 on a line, 0.004 is dropped and 0.012 stays.
        if (hx::Dist(adP, adKept) >= adTol[0] && hx::Dist(adP, adLast) >= adTol[0]) {
            pvOut->push_back(adParams[i]);
            std::copy(adP, adP + 3, adKept);
        }
    }
    // The end is kept even where it coincides with the start, so a closed curve does not lose its
    // last sample.
    if (n > 1)
        pvOut->push_back(adParams[n - 1]);
    return 0;
}

// A point inserted after point iSpan at old-curve parameter t. 0; -1 it
// cannot be placed; 10 c + 2 evaluation, + 3 iteration, + 4 projection.
int Add_Pnt(const double adTol[3], double dLimit, NW_CURVE* pzOld, int iSpan, double t, NF_SURFACE* pzSurf1,
            NF_SURFACE* pzSurf2, int bTangentPlaneStep, bool bCentripetal, st_Points* pz)
{
    const char* const acName = "Add_Pnt";
    double adC[3];
    if (const int iRc = st_Eval(adTol, pzOld, t, adC))
        return ax_Fail(acName, 10 * iRc + 2, "ax_gtptvc");
    double adUv[4];
    // Works on a copy of the left neighbour's (u, v), so that point's own values stay as they were
    // whatever the iteration does.
    std::copy(&pz->adUv[4 * iSpan], &pz->adUv[4 * iSpan] + 4, adUv);
    double adNew[3];
    int iRc = st_mcItePnt(adTol, dLimit, adC, pzOld, pzSurf1, pzSurf2, pz->adT[iSpan], t, adUv, bTangentPlaneStep,
                          adNew, nullptr);
    if (iRc == 1) {
        // The walk from the left neighbour led nowhere. Its errors are cleared and both (u, v) are
        // found afresh by projecting the old curve's point. The iteration is then called directly,
        // as there is nothing left to guess.
        erClear();
        if (const int iPrp = ax_stptos(pzSurf1, adC, nullptr, &adUv[0], &adUv[1], nullptr))
            return ax_Fail(acName, 10 * iPrp + 4, "ax_stptos");
        if (const int iPrp = ax_stptos(pzSurf2, adC, nullptr, &adUv[2], &adUv[3], nullptr))
            return ax_Fail(acName, 10 * iPrp + 4, "ax_stptos");
        int bLimit = 0;
        iRc = mcItePnt2(adTol, adC, pzSurf1, pzSurf2, dLimit, bTangentPlaneStep, adUv, adNew, nullptr, &bLimit);
        if (iRc == 1)
            return INT_RC_GAVE_UP;
    }
    if (iRc != 0)
        return ax_Fail(acName, 10 * iRc + 3, "st_mcItePnt");
    // All four per-point arrays take the new entry at the same index, or points, (u, v),
    // parameters and flags would no longer belong together. The old right neighbour moves to j +
    // 1, which is where dR is measured.
    const int j = iSpan + 1;
    pz->adP.insert(pz->adP.begin() + 3 * j, adNew, adNew + 3);
    pz->adUv.insert(pz->adUv.begin() + 4 * j, adUv, adUv + 4);
    pz->adT.insert(pz->adT.begin() + j, t);
    // Both halves are to be checked again, unless one turns out shorter than fitting below.
    pz->aiFlag[iSpan] = 0;
    pz->aiFlag.insert(pz->aiFlag.begin() + j, 0);
    const double dL = hx::Dist(adNew, pz->P(iSpan)), dR = hx::Dist(adNew, pz->P(j + 1));
    // A point on top of a neighbour cannot refine the curve. The arrays already hold it at this
    // stage, which does no harm because the try ends here.
    if (dL < adTol[0] || dR < adTol[0])
        return INT_RC_GAVE_UP;
    if (dL < adTol[2])
        pz->aiFlag[iSpan] = 1;
    if (dR < adTol[2])
        pz->aiFlag[j] = 1;
    if (st_BuildKnots(adTol, bCentripetal, pz) != 0)
        return INT_RC_GAVE_UP;
    return 0;
}

// The settings of one try. iTangentMode 1 imposes the old curve's end tangents; any other value
// imposes them when they agree with the tangents suggested by the points. bCentripetal and
// nMaxInsert are what differs between the two tries.
struct st_Try {
    double dModLimit;
    int bFitEnds, bFixedEnds, iTangentMode, bTangentPlaneStep;
    bool bCentripetal;
    int nMaxInsert;
};

// One try of the recalculation.
int st_ReCalcIntSplSpl(const double adTol[3], const st_Try& zTry, NW_CURVE* pzOld, NF_SURFACE* pzSurf1,
                       NF_SURFACE* pzSurf2, const double* adRefUv1, const double* adRefUv2, NW_CURVE** ppzNew,
                       double* pdMaxDev)
{
    const char* const acName = "st_ReCalcIntSplSpl";
    const double coin = adTol[0], und = adTol[1], fit = adTol[2];
    // Starts at the fitting tolerance, so the reported deviation is not below it even when the
    // points fit better.
    double dMaxDev = fit;
    // Writes the deviation when the try returns, by whichever path, failures included. It holds a
    // pointer to dMaxDev and so has to be declared after it, to be destroyed first.
    struct Report {
        double* pd;
        double* pdMax;
        ~Report()
        {
            if (pd != nullptr)
                *pd = *pdMax;
        }
    } zReport{pdMaxDev, &dMaxDev};
    auto takeDev = [&](const double* adDev) { dMaxDev = std::max(dMaxDev, std::max(adDev[0], adDev[1])); };

    // 1. Set-up.
    double dAngleDeg = 10.0;
    // Without a model or its setting the largest angle is 10 degrees.
    if (ax_GetModel() == nullptr || ax_GetMaxDiffAngleInRecalcEdge(ax_GetModel(), &dAngleDeg) != 0)
        dAngleDeg = 10.0;
    const double dMaxAngle = dAngleDeg * M_PI / 180.0;
    gmThreadTolerances zScope;
    if (!zScope.Set(adTol))
        return ax_Fail(acName, 2, "nfSetTol");
    // A failed preparation is a warning and the try goes on.
    if (ac_PrepareNbfPolynomial(pzSurf1) != 0)
        ax_Warn(acName, 3, "ac_PrepareNbfPolynomial");
    if (ac_PrepareNbfPolynomial(pzSurf2) != 0)
        ax_Warn(acName, 3, "ac_PrepareNbfPolynomial");

    // 2. Samples: the distinct knots, rational spans halved.
    int bRational = 0;
    if (ac_GetNbcRational(pzOld, &bRational) != 0)
        return ax_Fail(acName, 1, "ac_GetNbcRational");
    int nSample = 0;
    double* adSample = nullptr;
    if (const int iRc = gm_SamplePointsOnCurve(und, pzOld, bRational ? 2 : 1, &nSample, &adSample))
        return ax_Fail(acName, 100 * iRc + 4, "gm_SamplePointsOnCurve");
    std::vector<double> vT;
    const int iReset = st_ResetSamplePointsOnCurve(adTol, pzOld, nSample, adSample, &vT);
    // The samples are freed before the status is looked at, so the error return does not lose
    // them.
    void* pvSample = adSample;
    ax_free(&pvSample);
    if (iReset != 0)
        return ax_Fail(acName, 100 * iReset + 20, "st_ResetSamplePointsOnCurve");
    const int m0 = static_cast<int>(vT.size());
    if (m0 < 2)
        return INT_RC_GAVE_UP;
    st_Points z;
    // Room for twice the number of samples, so a moderate number of insertions needs no
    // reallocation.
    z.adP.reserve(6 * m0);
    z.adUv.reserve(8 * m0);

    // 3. Reference (u, v) and the limit of modification.
    double adP0[3], adD0[3];
    // The derivative is needed three times: for the start (u, v), for the iteration of the end
    // and, as a unit vector, for the end tangent of the cubic.
    if (const int iRc = st_Eval(adTol, pzOld, vT[0], adP0, adD0))
        return ax_Fail(acName, 100 * iRc + 11, "ax_gtptvc");
    double adUvStart[4];
    if (const int iRc = gm_SetReferencePointUV(adTol, fit, adP0, adD0, pzSurf1, adRefUv1, adUvStart))
        return ax_Fail(acName, 100 * iRc + 15, "gm_SetReferencePointUV");
    if (const int iRc = gm_SetReferencePointUV(adTol, fit, adP0, adD0, pzSurf2, adRefUv2, adUvStart + 2))
        return ax_Fail(acName, 100 * iRc + 15, "gm_SetReferencePointUV");
    double L = zTry.dModLimit;
    // Without a given limit the environment's value is taken, and failing that 100 times fitting
    // but at most 1: fitting 0.001 gives 0.1, fitting 0.05 gives 1.
    if (L <= 0.0) {
        double dLim = 0.0;
        if (ax_GetLimitOfMod(&dLim) == 0 && dLim > 0.0) {
            L = dLim;
        } else {
            erClear();
            L = std::min(100.0 * fit, 1.0);
        }
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int k = 0; k < 2; ++k) {
        double adS[3];
        if (const int iRc = nfGtPtVc(&zTol, 0, adUvStart[2 * k], adUvStart[2 * k + 1], k == 0 ? pzSurf1 : pzSurf2,
                                     adS, nullptr, nullptr))
            return ax_Fail(acName, 100 * iRc + 13, "nfGtPtVc");
        const double d = hx::Dist(adS, adP0);
        // An old start farther from a surface than the limit could not be moved there, so the
        // limit grows, even one set by the caller. With a limit of 0.1 and distances 0.2 and 0.22
        // it becomes 0.24 at the first surface and stays so at the second.
        if (d > L)
            L = 1.2 * d;
    }

    // The end of the new curve at an old end point: the iterated point, the
    // point its ends are fitted to, its (u, v) and deviations.
    auto fixedEnd = [&](const double adP[3], const double* adDir, double adUv[4], double adPt[3],
                        double adDev[2]) -> int {
        if (const int iRc = mcItePntFirst(adTol, adP, adDir, pzSurf1, pzSurf2, adUv, adPt, adDev))
            return ax_Fail(acName, 100 * iRc + 12, "mcItePntFirst");
        if (std::max(adDev[0], adDev[1]) <= fit)
            return 0;
        // The end missed a surface by more than fitting. Both (u, v) are replaced by projections
        // of the old end and the iteration runs once more; a second miss gives the try up.
        for (int k = 0; k < 2; ++k) {
            double adF[3], dD = 0.0;
            int iSt = 0;
            if (const int iRc = nfSfPrp0(k == 0 ? pzSurf1 : pzSurf2, adP, adF, &adUv[2 * k], &adUv[2 * k + 1], &dD,
                                         &iSt))
                return ax_Fail(acName, 100 * iRc + 27, "nfSfPrp0");
        }
        if (const int iRc = mcItePntFirst(adTol, adP, adDir, pzSurf1, pzSurf2, adUv, adPt, adDev))
            return ax_Fail(acName, 100 * iRc + 12, "mcItePntFirst");
        return std::max(adDev[0], adDev[1]) > fit ? INT_RC_GAVE_UP : 0;
    };

    // The end of the new curve at an old end point left free, once iterated
    // to adPt: the old point's own iteration (the point its ends are fitted
    // to, from adUvFrom) and the old-curve parameter of adPt, t when the
    // projection fails.
    auto looseEnd = [&](const double adP[3], const double* adDir, const double adUvFrom[4], const double adPt[3],
                        double t, double adQ[3], double adDev[2], double* pdLimit) -> int {
        // A copy, because the (u, v) handed in belongs to the iterated point or the start and must
        // not follow this second iteration.
        double adUvF[4] = {adUvFrom[0], adUvFrom[1], adUvFrom[2], adUvFrom[3]};
        if (const int iFirst = mcItePntFirst(adTol, adP, adDir, pzSurf1, pzSurf2, adUvF, adQ, adDev))
            return ax_Fail(acName, 100 * iFirst + 12, "mcItePntFirst");
        double adFoot[3], dD = 0.0;
        int iEnd = 0;
        // Tells where on the old curve the new end lies. A free end may have slid along the
        // intersection, and step 12 needs this parameter to keep inserted points inside the new
        // curve.
        if (nwCvPrp1(pzOld, adPt, t, adFoot, pdLimit, &dD, &iEnd) != 0) {
            erClear();
            *pdLimit = t;
        }
        return 0;
    };

    // 4. Start point.
    double adQ0[3], adDev0[2] = {0.0, 0.0}, dStartLimit = vT[0];
    {
        double adUv[4] = {adUvStart[0], adUvStart[1], adUvStart[2], adUvStart[3]}, adPt[3];
        if (!zTry.bFixedEnds) {
            int bLimit = 0;
            const int iRc = mcItePnt2(adTol, adP0, pzSurf1, pzSurf2, L, zTry.bTangentPlaneStep, adUv, adPt, nullptr,
                                      &bLimit);
            if (iRc == 1)
                return INT_RC_GAVE_UP;
            if (iRc != 0)
                return ax_Fail(acName, 100 * iRc + 12, "mcItePnt2");
            if (const int iRc = looseEnd(adP0, adD0, adUvStart, adPt, vT[0], adQ0, adDev0, &dStartLimit))
                return iRc;
        } else {
            if (const int iRc = fixedEnd(adP0, adD0, adUv, adPt, adDev0))
                return iRc;
            // A fixed end is later fitted to the old end point itself, not to its iterated
            // neighbour.
            std::copy(adP0, adP0 + 3, adQ0);
        }
        takeDev(adDev0);
        // Stored with the old start parameter even if the point has slid; how far it slid is kept
        // in dStartLimit alone.
        z.Append(adPt, adUv, vT[0]);
    }

    // 5. Interior points.
    double dOldLen = 0.0, adPrevOld[3] = {adP0[0], adP0[1], adP0[2]};
    for (int j = 1; j <= m0 - 2; ++j) {
        double adC[3];
        if (const int iRc = st_Eval(adTol, pzOld, vT[j], adC))
            return ax_Fail(acName, 100 * iRc + 11, "ax_gtptvc");
        dOldLen += hx::Dist(adC, adPrevOld);
        std::copy(adC, adC + 3, adPrevOld);
        // The negative values mark deviations that were not computed. If the iteration returns 1
        // and leaves them negative, there is no usable point.
        double adUv[4], adPt[3], adDev[2] = {-und, -und};
        // The list holds exactly one point per sample handled so far, so entry j - 1 is the
        // neighbour before.
        std::copy(&z.adUv[4 * (j - 1)], &z.adUv[4 * (j - 1)] + 4, adUv);
        const int iRc = st_mcItePnt(adTol, L, adC, pzOld, pzSurf1, pzSurf2, vT[j - 1], vT[j], adUv,
                                    zTry.bTangentPlaneStep, adPt, adDev);
        if (iRc == 1) {
            // With fixed ends an inner point that did not settle is still taken, provided the
            // iteration reported a deviation for it; its deviation goes into the maximum. With
            // free ends the try gives up.
            if (!zTry.bFixedEnds || (adDev[0] < 0.0 && adDev[1] < 0.0))
                return INT_RC_GAVE_UP;
            erClear();
        } else if (iRc != 0) {
            return ax_Fail(acName, 100 * iRc + 12, "st_mcItePnt");
        }
        takeDev(adDev);
        z.Append(adPt, adUv, vT[j]);
    }

    // 6. End point.
    double adPe[3], adDe[3];
    const double te = vT[m0 - 1];
    if (const int iRc = st_Eval(adTol, pzOld, te, adPe, adDe))
        return ax_Fail(acName, 100 * iRc + 11, "ax_gtptvc");
    double adQe[3], adDevE[2] = {0.0, 0.0}, dEndLimit = te, adPtE[3];
    {
        double adUv[4];
        std::copy(&z.adUv[4 * (m0 - 2)], &z.adUv[4 * (m0 - 2)] + 4, adUv);
        if (!zTry.bFixedEnds) {
            const int iRc = st_mcItePnt(adTol, L, adPe, pzOld, pzSurf1, pzSurf2, vT[m0 - 2], te, adUv,
                                        zTry.bTangentPlaneStep, adPtE, nullptr);
            if (iRc == 1)
                return INT_RC_GAVE_UP;
            if (iRc != 0)
                return ax_Fail(acName, 100 * iRc + 12, "st_mcItePnt");
            // Here the old end starts from the (u, v) the new end has just reached, while at the
            // start it began from the reference (u, v).
            if (const int iRc = looseEnd(adPe, nullptr, adUv, adPtE, te, adQe, adDevE, &dEndLimit))
                return iRc;
        } else {
            if (const int iRc = fixedEnd(adPe, nullptr, adUv, adPtE, adDevE))
                return iRc;
            std::copy(adPe, adPe + 3, adQe);
        }
        takeDev(adDevE);
        z.Append(adPtE, adUv, te);
    }

    // 7. An old end on both surfaces that the iteration left far behind.
    if (!zTry.bFitEnds && !zTry.bFixedEnds && adDevE[0] < fit && adDevE[1] < fit &&
        hx::Dist(adPtE, adQe) > 10.0 * fit)
        return INT_RC_GAVE_UP;

    // 8. and 9. Knots and end tangents.
    if (st_BuildKnots(adTol, zTry.bCentripetal, &z) != 0)
        return ax_Fail(acName, 16, "too small segment");
    double adU0[3], adUe[3];
    if (hxVecNrm(und, adD0, adU0) <= und || hxVecNrm(und, adDe, adUe) <= und)
        return ax_Fail(acName, 17, "vector length is zero");

    st_Curve pSpline;
    // A try with nMaxInsert insertions builds up to one cubic more than that: 11 in the first try,
    // 51 in the second.
    for (int nInserted = 0;; ++nInserted) {
        const int m = z.Count();
        double adT0[3], adT1[3];
        int_EndDerivatives(z.adP.data(), m, adU0, adUe, adT0, adT1);
        // The knots are clamped, four equal ones at either end, so the points' parameters are
        // entries 3 to m + 2. Five points have 11 knots, and their parameters are entries 3 to 7.
        const double* adPar = &z.adKnot[3];
        // 10. The cubic through the points.
        bool bTangents = zTry.iTangentMode == 1;
        if (!bTangents) {
            double adB0[3], adB1[3];
            if (const int iRc = gm_CalcBesselTangentsFromPassingPoints(m, z.adP.data(), adPar, adB0, adB1))
                return ax_Fail(acName, 100 * iRc + 23, "gm_CalcBesselTangentsFromPassingPoints");
            // The old tangents are imposed when both lie within the largest angle of the Bessel
            // tangents, which come from the points alone. With 10 degrees allowed, angles of 4 and
            // 12 lead to a cubic without given tangents, as one bad end is enough to bend the
            // curve.
            bTangents = hxVecAng(und, adB0, adT0) <= dMaxAngle && hxVecAng(und, adB1, adT1) <= dMaxAngle;
        }
        pSpline.reset();
        NW_CURVE* pzSpline = nullptr;
        if (bTangents) {
            // This code already carries its step number and is passed on unscaled. The remainder
            // picks the name for the message: 107 and 207 name mcCrNb00, other endings nwStNURB.
            if (const int iRc = int_CubicThroughPoints(m, z.adKnot.data(), z.adP.data(), adT0, adT1, &pzSpline))
                return ax_Fail(acName, iRc, (iRc - 7) % 100 == 0 ? "mcCrNb00" : "nwStNURB");
        } else {
            std::vector<double> vPass(4 * m);
            for (int i = 0; i < m; ++i) {
                std::copy(z.P(i), z.P(i) + 3, &vPass[4 * i]);
                vPass[4 * i + 3] = 1.0;
            }
            if (const int iRc = gm_InterpolatePointByCubicSpline(m, vPass.data(), adPar, &pzSpline))
                return ax_Fail(acName, 100 * iRc + 22, "gm_InterpolatePointByCubicSpline");
        }
        pSpline.reset(pzSpline);
        // 11. The check between the points.
        int iSpan = -1;
        double t = 0.0;
        const int iChk = mcChkIte2(adTol, m + 6, z.adKnot.data(), z.adT.data(), z.adUv.data(), z.aiFlag.data(),
                                   pSpline.get(), pzSurf1, pzSurf2, adRefUv1, adRefUv2, &iSpan, &t);
        if (iChk == 0)
            break;
        // The cubic strays where the span cannot be split. No curve is handed out for this here,
        // and the second try gets its chance with other knots.
        if (iChk == -2)
            return INT_RC_GAVE_UP;
        if (iChk != -1)
            return ax_Fail(acName, 100 * iChk + 5, "mcChkIte2");
        // 12. A point inserted where the spline strays, kept between the
        // old-curve parameters of the iterated ends.
        if (nInserted >= zTry.nMaxInsert)
            return INT_RC_GAVE_UP;
        // A free end may have slid inwards, and a point taken from the old curve outside the new
        // ends would make the curve fold back. With dStartLimit 0.1, a span from 0 to 0.25 and t =
        // 0.05, the point moves to 0.175. A span that ends at or before the limit has no room, and
        // the try gives up. The end is handled the same way in mirror image.
        if (!zTry.bFixedEnds) {
            const double tL = z.adT[iSpan], tR = z.adT[iSpan + 1];
            if (dStartLimit - z.adT[0] > und && t < dStartLimit) {
                if (!(tR > dStartLimit))
                    return INT_RC_GAVE_UP;
                t = 0.5 * (dStartLimit + tR);
            }
            if (z.adT[m - 1] - dEndLimit > und && t > dEndLimit) {
                if (!(tL < dEndLimit))
                    return INT_RC_GAVE_UP;
                t = 0.5 * (tL + dEndLimit);
            }
        }
        // Adds the point and rebuilds the knots, so the next pass starts from a consistent set.
        const int iAdd = Add_Pnt(adTol, L, pzOld, iSpan, t, pzSurf1, pzSurf2, zTry.bTangentPlaneStep,
                                 zTry.bCentripetal, &z);
        if (iAdd == INT_RC_GAVE_UP)
            return INT_RC_GAVE_UP;
        if (iAdd != 0)
            return ax_Fail(acName, 100 * iAdd + 9, "Add_Pnt");
    }

    // 13. The result.
    const int m = z.Count();
    double dPolyLen = 0.0;
    for (int i = 1; i < m; ++i)
        dPolyLen += hx::Dist(z.P(i), z.P(i - 1));
    if (dPolyLen < fit) {
        // Such a short curve is handed out as it is, without the fitting of its ends, and the
        // special code tells the caller so.
        if (m == 2) {
            *ppzNew = pSpline.release();
            return INT_RC_SHORT_TWO_POINTS;
        }
        if (dOldLen > 2.0 * fit)
            return INT_RC_GAVE_UP;
    }
    // Free ends are fitted when the old ends lie on both surfaces within fitting; otherwise the
    // fitting would pull the new curve off the intersection. Fixed ends are fitted in any case.
    const bool bEndsOn = adDev0[0] < fit && adDev0[1] < fit && adDevE[0] < fit && adDevE[1] < fit;
    if (zTry.bFixedEnds || (zTry.bFitEnds && bEndsOn)) {
        // The old curve's open or closed state is copied to the cubic before the fitting. If it
        // cannot be found, a warning is left and the work goes on.
        int iOpnCls = 0;
        if (gm_CheckNbcOpnCls(adTol, 0.0, pzOld, &iOpnCls) != 0)
            ax_Warn(acName, 28, "gm_CheckNbcOpnCls");
        else if (iOpnCls == 1 || iOpnCls == 2)
            ac_SetNbcOpnCls(pSpline.get(), iOpnCls);
        NW_CURVE* pzFitted = nullptr;
        if (!zTry.bFixedEnds) {
            if (const int iRc = ax_ftcvvx(adTol, pSpline.get(), adQ0, adQe, &pzFitted))
                return ax_Fail(acName, 100 * iRc + 21, "ax_ftcvvx");
        } else {
            double dTol2 = 0.0;
            if (const int iRc = ax_GetTolByIndex(2, &dTol2))
                return ax_Fail(acName, 100 * iRc + 24, "ax_GetTolByIndex");
            const double adTypeTol[3] = {coin, und, dTol2};
            int iType = 0;
            if (const int iRc = gm_CheckNbcType(adTypeTol, pSpline.get(), &iType))
                return ax_Fail(acName, 100 * iRc + 25, "gm_CheckNbcType");
            const int iRc = iType == -1 || iType == 0
                                ? ax_ftcvvx3(adTol, pSpline.get(), adQ0, adQe, 0, 0, 0, 0, &pzFitted)
                                : ax_ftcvvx(adTol, pSpline.get(), adQ0, adQe, &pzFitted);
            if (iRc != 0)
                return ax_Fail(acName, 100 * iRc + 21, "ax_ftcvvx3");
        }
        // Frees the unfitted cubic and takes over the fitted one. Until here the cubic stays
        // owned, so the error returns above release it.
        pSpline.reset(pzFitted);
    }
    *ppzNew = pSpline.release();
    return 0;
}

} // namespace

int int_ReCalcIntSplSpl3(const double adTol[3], double dModLimit, NW_CURVE* pzOld, NF_SURFACE* pzSurf1,
                         NF_SURFACE* pzSurf2, const double* adRefUv1, const double* adRefUv2, int bFitEnds,
                         int bFixedEnds, int bKeepEndTangents, int bTangentPlaneStep, NW_CURVE** ppzNew,
                         double* pdMaxDev)
{
    const char* const acName = "int_ReCalcIntSplSpl3";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Nulled before the argument check, so a refusal leaves no stale pointer. *pdMaxDev is not
        // written on that path.
        if (ppzNew != nullptr)
            *ppzNew = nullptr;
        if (adTol == nullptr || pzOld == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || ppzNew == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // The first try uses centripetal knots and up to 10 insertions, the second chord-length
        // knots and up to 50.
        st_Try zTry{dModLimit, bFitEnds, bFixedEnds, bKeepEndTangents ? 1 : 2, bTangentPlaneStep, true, 10};
        int iRc = st_ReCalcIntSplSpl(adTol, zTry, pzOld, pzSurf1, pzSurf2, adRefUv1, adRefUv2, ppzNew, pdMaxDev);
        // A result of -400 is left alone, because a curve is already in the slot and a second try
        // would overwrite the pointer. After any other negative code the slot is still null. The
        // errors of the first try are cleared, and its reported deviation is replaced by that of
        // the second.
        if (iRc < 0 && iRc != INT_RC_SHORT_TWO_POINTS) {
            erClear();
            zTry.bCentripetal = false;
            zTry.nMaxInsert = 50;
            iRc = st_ReCalcIntSplSpl(adTol, zTry, pzOld, pzSurf1, pzSurf2, adRefUv1, adRefUv2, ppzNew, pdMaxDev);
        }
        // Giving up is an expected answer and is not put on the error stack; positive codes are.
        if (iRc > 0)
            ax_ErrorPush(acName, iRc, "st_ReCalcIntSplSpl", __FILE__, __LINE__);
        return iRc;
    });
}

int int_ReCalcIntSplSpl2(const double adTol[3], NW_CURVE* pzOld, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                         const double* adRefUv1, const double* adRefUv2, int bFitEnds, int bFixedEnds,
                         NW_CURVE** ppzNew, double* pdMaxDev)
{
    // Takes the default limit, lets the angle test decide on the end tangents and leaves the
    // tangent plane step off.
    return int_ReCalcIntSplSpl3(adTol, -1.0, pzOld, pzSurf1, pzSurf2, adRefUv1, adRefUv2, bFitEnds, bFixedEnds, 0, 0,
                                ppzNew, pdMaxDev);
}

int int_ReCalcIntSplSpl(const double adTol[3], NW_CURVE* pzOld, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                        const double* adRefUv1, const double* adRefUv2, NW_CURVE** ppzNew)
{
    // Ends neither fitted nor fixed, and no deviation reported.
    return int_ReCalcIntSplSpl2(adTol, pzOld, pzSurf1, pzSurf2, adRefUv1, adRefUv2, 0, 0, ppzNew, nullptr);
}
