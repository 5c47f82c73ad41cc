/*
 * Replaces a NURBS curve by an approximation when the caller's options force it or when the
 * curve's own knots and poles call for it. The shorter entries fill in options from switches and
 * pass down to the fullest one, which decides, has the geometry layer fit a new curve, and weighs
 * its pole count against the source's. A fit that needs more poles than a plain enough quadratic
 * or cubic is dropped for a cheaper answer. Results are 0 with a new curve that the caller owns,
 * -1 when the source should be kept, and a positive code on failure; the output pointer is written
 * only on 0.
 */
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/curve/gm_ReSetKnot.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "ax_ApproximateNurbsCurve";

// The lookup's return code is ignored; a switch that the call does not set reads as 0.
int st_Switch(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue;
}

// Distinct knot values and multiplicities; the arrays are freed here.
int st_DistinctKnots(double dTol, const NW_CURVE* pzCurve, std::vector<int32_t>* pvMult)
{
    int32_t n = 0;
    double* adValue = nullptr;
    int32_t* aiMult = nullptr;
    const int iRc = gm_GetNbcKnots2(dTol, pzCurve, &n, &adValue, &aiMult);
    // On failure the caller's vector stays as it was, while both arrays below are released on
    // either path.
    if (iRc == 0 && aiMult != nullptr)
        pvMult->assign(aiMult, aiMult + n);
    void* pv = adValue;
    ax_free(&pv);
    pv = aiMult;
    ax_free(&pv);
    return iRc;
}

// Whether a curve that nothing forces needs approximation; a failure
// inside counts as no need.
bool st_NeedsApproximation(const double adTol[3], const NW_CURVE* pzCurve, int iOrder, int nCntrl)
{
    // A polyline with an interior vertex qualifies at once, whatever the switches say.
    if (iOrder == 2 && nCntrl > 2)
        return true;
    // The error stack's depth is noted here and restored at the end, so failures in these probes
    // leave no entries behind for the caller.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    bool bNeed = false;
    if ((st_Switch(AX_SW_NO_CHK_KNOT_DUP) & 2) == 0) {
        const int c = st_Switch(AX_SW_REQUIRED_CRV_CONTINUITY);
        if (c > 0) {
            // A knot of multiplicity m leaves a curve of degree iOrder - 1 with continuity iOrder
            // - 1 - m, so this is the highest multiplicity that still gives c. For order 4 and c =
            // 2 it is 1, and a double interior knot asks for approximation; for c of 3 or more it
            // is 0 and any interior knot does.
            const int nAllowed = std::max(iOrder - 1 - c, 0);
            std::vector<int32_t> vMult;
            if (st_DistinctKnots(adTol[1], pzCurve, &vMult) == 0) {
                for (size_t k = 1; k + 1 < vMult.size(); ++k)
                    bNeed = bNeed || vMult[k] > nAllowed;
            }
        } else {
            std::vector<double> vKnot(static_cast<size_t>(iOrder + nCntrl));
            int nKnot = iOrder + nCntrl;
            // The bound is the number of distinct values when both ends have full multiplicity and
            // interior knots are simple: order 4 with 7 poles has 11 knots and a bound of 11 - 8 +
            // 2 = 5, so a count of 4 signals a repeated interior knot.
            if (nwGetDbl(pzCurve, nullptr, vKnot.data()) == 0 && gm_ReSetKnot(&nKnot, vKnot.data()) == 0)
                bNeed = nKnot < iOrder + nCntrl - 2 * iOrder + 2;
        }
    }
    if (!bNeed && (st_Switch(AX_SW_NO_CHK_CPT_DUP) & 2) == 0) {
        double dCoinc = 0.0;
        if (ax_GetTolByIndex(0, &dCoinc) == 0) {
            double adPrev[4] = {};
            for (int i = 0; i < nCntrl && !bNeed; ++i) {
                double a[4];
                // An unreadable pole or a zero weight ends the scan without a need, since the
                // division below would have no meaning.
                if (nwGetXYZW(pzCurve, i, a) != 0 || !(a[3] != 0.0))
                    break;
                for (int c = 0; c < 3; ++c)
                    a[c] /= a[3];
                // Only neighbouring poles are compared, as Cartesian points, against the model's
                // coincidence tolerance.
                if (i > 0 && std::hypot(a[0] - adPrev[0], a[1] - adPrev[1], a[2] - adPrev[2]) < dCoinc)
                    bNeed = true;
                for (int c = 0; c < 3; ++c)
                    adPrev[c] = a[c];
            }
        }
    }
    erClearTo(nKeep);
    return bNeed;
}

// *pbC1 for a non-rational curve whose distinct interior knots have
// multiplicity at most 2. 0; 1 null flag; 11 the rational test; 12 the knots.
int st_IsC1Curve(const double adTol[3], const NW_CURVE* pzCurve, int* pbC1)
{
    if (pbC1 == nullptr)
        return ax_Fail("st_IsC1Curve", 1, "NULL pointer");
    *pbC1 = 0;
    int iRational = 0;
    if (gm_CheckNbcRational(adTol[1], pzCurve, &iRational) != 0)
        return ax_Fail("st_IsC1Curve", 11, "gm_CheckNbcRational");
    // A rational curve is a successful answer of "no", so *pbC1 stays 0.
    if (iRational != 0)
        return 0;
    std::vector<int32_t> vMult;
    if (st_DistinctKnots(adTol[1], pzCurve, &vMult) != 0)
        return ax_Fail("st_IsC1Curve", 12, "gm_GetNbcKnots2");
    *pbC1 = 1;
    // The first and last entries are the end knots and are skipped; a curve without interior knots
    // passes.
    for (size_t k = 1; k + 1 < vMult.size(); ++k) {
        if (vMult[k] > 2)
            *pbC1 = 0;
    }
    return 0;
}

// The C1 fallback of a quadratic: raised to a cubic whose removable knots go.
int st_RaiseAndReduce(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzRaised = nullptr;
    // The raise works through the pointer it is given, so it gets a copy and the source stays
    // untouched.
    if (const int iRc = nwCpyNbs(pzCurve, &pzRaised))
        return ax_Fail(NAME, iRc, "nwCpyNbs");
    if (const int iRc = nwDupNbs(&zTol, 4, &pzRaised)) {
        nwFreNbs(&pzRaised);
        return ax_Fail(NAME, iRc, "nwDupNbs");
    }
    int nRemoved = 0;
    NW_CURVE* pzReduced = nullptr;
    if (const int iRc = ax_RemoveKnotsFromCurve(adTol, pzRaised, &nRemoved, &pzReduced)) {
        nwFreNbs(&pzRaised);
        return ax_Fail(NAME, iRc, "ax_RemoveKnotsFromCurve");
    }
    // A null reduced curve with a zero code means the raised one is the result; otherwise the
    // raised one is freed, so exactly one curve is handed out.
    if (pzReduced != nullptr) {
        nwFreNbs(&pzRaised);
        *ppzResult = pzReduced;
    } else {
        *ppzResult = pzRaised;
    }
    return 0;
}

} // namespace

int ax_ApproximateNurbsCurve3(const double adTol[3], int iMode, int bCheckRational, int iLimitOrder, int iApxSwitch,
                              const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    // *ppzResult must come in null, which keeps a curve the caller still holds from being
    // overwritten.
    if (adTol == nullptr || ppzResult == nullptr || *ppzResult != nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int32_t iOrder = 0, nCntrl = 0;
    if (const int iRc = nwGetInt(pzCurve, &iOrder, &nCntrl, nullptr))
        return ax_Fail(NAME, iRc, "nwGetInt");
    int iRational = 0;
    if (bCheckRational != 0) {
        if (const int iRc = gm_CheckNbcRational(adTol[1], pzCurve, &iRational))
            return ax_Fail(NAME, iRc, "gm_CheckNbcRational");
    }
    // With bCheckRational 0 a rational curve does not force anything by itself, and an iLimitOrder
    // of 0 or less sets no limit.
    const bool bForced = iApxSwitch == 2 || iMode != 0 || iRational != 0 || (iLimitOrder > 0 && iOrder > iLimitOrder);
    // Switch value 0 approximates forced curves only, 2 forces every curve, and other values leave
    // it to the curve's condition.
    if (!bForced && (iApxSwitch == 0 || !st_NeedsApproximation(adTol, pzCurve, iOrder, nCntrl)))
        return -1;

    // The geometry layer reads the curve only (its evaluation caches aside).
    NW_CURVE* pzNew = nullptr;
    if (const int iRc = mcApNb36(adTol, const_cast<NW_CURVE*>(pzCurve), &pzNew)) {
        nwFreNbs(&pzNew);
        return iRc;
    }
    int32_t nNew = 0;
    if (const int iRc = nwGetInt(pzNew, nullptr, &nNew, nullptr)) {
        nwFreNbs(&pzNew);
        return ax_Fail(NAME, iRc, "nwGetInt");
    }
    if (ax_GetDebugLevel() > 5) {
        char acText[96];
        std::snprintf(acText, sizeof acText, "  point num   org:(%" PRId32 ") -> new:(%" PRId32 ")\n", nCntrl, nNew);
        ax_ShowMessageString(1, 6, acText);
    }
    // Checks whether the fit paid off: a cubic with 10 poles that comes back with 14 is a
    // candidate for the fallback, one that comes back with 10 is kept.
    if ((iOrder == 3 || iOrder == 4) && nNew > nCntrl && (st_Switch(AX_SW_NEED_APX_FOR_C2_CONTINUITY) & 2) == 0) {
        int bC1 = 0;
        if (const int iRc = st_IsC1Curve(adTol, pzCurve, &bC1)) {
            // A failed test only warns and keeps the fitted curve, which is still a valid result.
            ax_Warn(NAME, iRc, "st_IsC1Curve");
            bC1 = 0;
        }
        if (bC1 != 0) {
            nwFreNbs(&pzNew);
            // The cubic source is preferred as it stands, even when approximation was forced; a
            // quadratic goes on to be raised instead.
            if (iOrder == 4)
                return -1;
            if (const int iRc = st_RaiseAndReduce(adTol, pzCurve, &pzNew))
                return iRc;
        }
    }
    // Runs last so that it also covers the raised quadratic from the fallback.
    if (iMode == 1) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        int32_t iChanged = 0;
        if (const int iRc = nwMdfKnt(&zTol, &iChanged, &pzNew)) {
            nwFreNbs(&pzNew);
            return ax_Fail(NAME, iRc, "nwMdfKnt");
        }
    }
    *ppzResult = pzNew;
    return 0;
}

int ax_ApproximateNurbsCurve2(const double adTol[3], int iMode, int iLimitOrder, int iApxSwitch,
                              const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    return ax_ApproximateNurbsCurve3(adTol, iMode, 0, iLimitOrder, iApxSwitch, pzCurve, ppzResult);
}

int ax_ApproximateNurbsCurve(const double adTol[3], int iMode, const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    return ax_ApproximateNurbsCurve2(adTol, iMode, st_Switch(AX_SW_APX_LMT_CRV_ORD), st_Switch(AX_SW_APPROXIMATE_CRV),
                                     pzCurve, ppzResult);
}
