/*
 * Finds one list of pass parameters that serves a whole family of curves, so that a cubic
 * interpolant through each curve's points at those parameters passes the chosen check. A single
 * table starts with the two ends of the range, or with extra parameters taken from creases, and is
 * handed from curve to curve; each curve adds parameters until its own interpolant is accepted.
 * Rounds over the family repeat until the table stays unchanged from the first curve on. The
 * result is returned as two knot vectors of equal length, one on the family's range and one on [0,
 * 1].
 */
#include "gr_geometry/extension_vertex/gr_mkapdis0.h"

#include "gr_geometry/extension_vertex/gm_CheckNbcSpiral2.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcCkApx0.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "gr_geometry/extension_vertex/gr_mkInsertParm.h"
#include "gr_geometry/extension_vertex/gr_mkSetAddParm.h"
#include "gr_geometry/extension_vertex/gr_mkSetWrkKnot.h"
#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/evaluation/gr_CalcDistBetweenTwoNbc.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_array.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const c_acFile = "src/gr_geometry/gr_mkapdis0";
const double c_dQuarterPi = 0.7853981633974483;
const int c_nRoundLimit = 50;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The pass points of the curve being worked on and the parameters and
// interpolant knots shared by the family.
struct PassTable {
    // nCount parameters are in use out of nCap. A cubic through nCount points needs nCount + 2
    // control points and nCount + 6 knots, which is where the extra room in the arrays comes from.
    // vParam stays ascending, and vWorkKnot has to be remade after each change of vParam.
    int nCap = 0, nCount = 0;
    std::vector<double> vPt, vParam, vWorkKnot, vCpt, vHCpt;
};

int st_InitTable(int nCap, double t0, double t1, PassTable* pzT)
{
    try {
        pzT->nCap = std::max(2, nCap);
        pzT->vPt.assign(3 * static_cast<size_t>(pzT->nCap), 0.0);
        pzT->vParam.assign(static_cast<size_t>(pzT->nCap), 0.0);
        pzT->vWorkKnot.assign(static_cast<size_t>(pzT->nCap) + 6, 0.0);
        pzT->vCpt.assign(3 * static_cast<size_t>(pzT->nCap) + 6, 0.0);
        pzT->vHCpt.assign(4 * static_cast<size_t>(pzT->nCap) + 8, 0.0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    // Starts with the two ends of the range only, which is why nCap is at least 2.
    pzT->nCount = 2;
    pzT->vParam[0] = t0;
    pzT->vParam[1] = t1;
    // The interpolants live on [0, 1] as gr_mkSetWrkKnot makes them, from
    // the first one on, whatever the family's range.
    for (int i = 0; i < 4; ++i) {
        pzT->vWorkKnot[i] = 0.0;
        pzT->vWorkKnot[4 + i] = 1.0;
    }
    return 0;
}

// Adds room for nStep more parameters. vParam and vWorkKnot keep their contents; vCpt and vHCpt
// are zeroed, since each pass of st_CalcDivideKnot fills them again before using them.
int st_ReallocTable(int nStep, PassTable* pzT)
{
    const char* const acName = "st_ReallocTable";
    if (pzT == nullptr || nStep < 1)
        return GR_FAIL_IN(c_acFile, acName, 1, "NULL pointer");
    const size_t c = static_cast<size_t>(pzT->nCap + nStep);
    try {
        pzT->vPt.resize(3 * c, 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL_IN(c_acFile, acName, 11, "ts_realloc");
    }
    try {
        pzT->vParam.resize(c, 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL_IN(c_acFile, acName, 12, "ts_realloc");
    }
    try {
        pzT->vWorkKnot.resize(c + 6, 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL_IN(c_acFile, acName, 13, "ts_realloc");
    }
    try {
        pzT->vCpt.assign(3 * c + 6, 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL_IN(c_acFile, acName, 14, "ts_calloc");
    }
    try {
        pzT->vHCpt.assign(4 * c + 8, 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL_IN(c_acFile, acName, 15, "ts_calloc");
    }
    // Set last: if one of the arrays could not grow, nCap still states a size that all of them
    // have.
    pzT->nCap = static_cast<int>(c);
    return 0;
}

// Snapshot for a second attempt from the same state, needed because st_CalcDivideKnot changes its
// table even when it fails.
int st_CopyTable(const PassTable& zFrom, PassTable* pzTo)
{
    try {
        *pzTo = zFrom;
    } catch (const std::bad_alloc&) {
        return GR_FAIL_IN(c_acFile, "st_CopyTable", 1, "ts_calloc");
    }
    return 0;
}

// The direction scaled to the given length; a direction that cannot be
// normalised is used as it is.
void st_Scale(double dUnd, const double* adVec, double dLen, double adOut[3])
{
    double adUnit[3];
    if (hxVecNrm(dUnd, adVec, adUnit) < dUnd) {
        for (int k = 0; k < 3; ++k)
            adOut[k] = adVec[k];
        return;
    }
    for (int k = 0; k < 3; ++k)
        adOut[k] = adUnit[k] * dLen;
}

// Owns the two lists that mcCkApx0 hands back, so that each return from the division branch
// releases them.
struct ListHolder {
    int* piSpan = nullptr;
    double* pdParam = nullptr;
    ~ListHolder()
    {
        if (piSpan != nullptr)
            ts_free(reinterpret_cast<void**>(&piSpan));
        if (pdParam != nullptr)
            ts_free(reinterpret_cast<void**>(&pdParam));
    }
};

// Refines the table for one curve. 0 converged; -1 not converged; a code.
int st_CalcDivideKnot(const double adTol[3], int nParam, const double* adParam, NW_CURVE* pzPlace, NW_CURVE* pzFit,
                      const double* adStartVec, const double* adEndVec, int iCheckMode, int iKnotMode, int nPassLimit,
                      int iUseList, int iEquidistant, PassTable* pzT)
{
    // pzFit is the curve to be approximated, pzPlace the one whose point spacing sets the work
    // knots. On entry vWorkKnot must already match vParam, because the first pass interpolates
    // with it before any knots are made here.
    const char* const acName = "st_CalcDivideKnot";
    if (pzT == nullptr || pzPlace == nullptr || pzFit == nullptr)
        return GR_FAIL_IN(c_acFile, acName, 1, "NULL pointer");
    if (iCheckMode != GR_APX_CHECK_BY_DIVISION && iCheckMode != GR_APX_CHECK_BY_DISTANCE)
        return GR_FAIL_IN(c_acFile, acName, 19, "not given APX_PARAM_PASS_POINT");
    const double dCoinc = adTol[0], dUnd = adTol[1], dFit = adTol[2];
    // Without a limit from the caller the table may grow to 50 times the given parameters, for
    // example 500 for nParam = 10.
    if (nPassLimit < 1)
        nPassLimit = 50 * nParam;
    // Capacity rises by nParam at a time, hence the loop: with nCap = 10, nCount = 9 and nParam =
    // 10, a request for 25 more takes three steps, to 40.
    const auto Grow = [&](int nMore) {
        while (pzT->nCount + nMore > pzT->nCap)
            if (st_ReallocTable(nParam, pzT) != 0)
                return false;
        return true;
    };
    // Each pass evaluates, interpolates, checks and, if the check fails, adds parameters and
    // remakes the knots. The count is tested only between passes, so a list of spans can carry it
    // past the limit, and a table that is already at the limit on entry gives -1 without a check.
    while (pzT->nCount < nPassLimit) {
        const int m = pzT->nCount;
        // All points are evaluated again in each pass: insertions move the indices, and the table
        // may still hold the points of the previous curve of the family.
        for (int i = 0; i < m; ++i)
            if (gr_gtptvc(adTol, 0, pzT->vParam[i], pzFit, &pzT->vPt[3 * i], nullptr, nullptr) != 0)
                return GR_FAIL_IN(c_acFile, acName, 11, "gr_gtptvc");
        if (m == 2) {
            int iOpnCls = 0;
            // A failed query counts as open; the distance between the two ends still catches a
            // closed curve.
            if (ac_GetNbcOpnCls(pzFit, &iOpnCls) != 0) {
                erClear();
                iOpnCls = 0;
            }
            if (iOpnCls == 1 || iOpnCls == 2 || st_Dist(&pzT->vPt[0], &pzT->vPt[3]) < dCoinc) {
                // Two coinciding ends give no chord to interpolate along.
                if (!Grow(1))
                    return GR_FAIL_IN(c_acFile, acName, 12, "st_ReallocTable");
                gr_mkInsertParm(m, 0.5 * (pzT->vParam[0] + pzT->vParam[1]), pzT->vParam.data());
                pzT->nCount = 3;
                if (gr_mkSetWrkKnot(adTol, pzT->nCount, pzT->vParam.data(), pzPlace, iKnotMode,
                                    pzT->vWorkKnot.data()) != 0)
                    return GR_FAIL_IN(c_acFile, acName, 12, "gr_mkSetWrkKnot");
                // Starts the pass again so that vPt also holds the new middle point; with three
                // parameters this branch is not entered a second time.
                continue;
            }
        }
        double adSv[3], adEv[3];
        // The end vectors supply only a direction. Their length is that of the first and last
        // chord, so it is worked out anew in each pass as the chords get shorter.
        st_Scale(dUnd, adStartVec, st_Dist(&pzT->vPt[0], &pzT->vPt[3]), adSv);
        st_Scale(dUnd, adEndVec, st_Dist(&pzT->vPt[3 * (m - 2)], &pzT->vPt[3 * (m - 1)]), adEv);
        if (gr_mcCrNb00(dUnd, m, pzT->vWorkKnot.data(), pzT->vPt.data(), adSv, adEv, pzT->vCpt.data()) != 0)
            return GR_FAIL_IN(c_acFile, acName, 13, "mcCrNb00");
        // The interpolant is non-rational, so each control point gets weight 1. Three pass points,
        // for example, make 5 control points and, at order 4, 9 knots.
        for (int i = 0; i < m + 2; ++i) {
            for (int k = 0; k < 3; ++k)
                pzT->vHCpt[4 * i + k] = pzT->vCpt[3 * i + k];
            pzT->vHCpt[4 * i + 3] = 1.0;
        }
        grh::CurveHolder zInterp;
        if (nwStNURB(4, m + 2, pzT->vHCpt.data(), pzT->vWorkKnot.data(), &zInterp.p) != 0)
            return GR_FAIL_IN(c_acFile, acName, 14, "nwStNURB");
        std::vector<int> vSpan;
        double dNew = 0.0;
        bool bDivide = iCheckMode == GR_APX_CHECK_BY_DIVISION;
        if (iCheckMode == GR_APX_CHECK_BY_DISTANCE) {
            double dDist = 0.0, dTA = 0.0;
            if (gr_CalcDistBetweenTwoNbc(adTol, pzFit, zInterp.p, 1, &dDist, &dTA, nullptr, nullptr) != 0)
                return GR_FAIL_IN(c_acFile, acName, 17, "gr_CalcDistBetweenTwoNbc");
            if (dDist <= dFit)
                return 0;
            const double* pdEnd = pzT->vParam.data() + m;
            // Looks for a table entry within dUnd of dTA, relying on the ascending order. With {0,
            // 0.5, 1}, dTA = 0.3 finds 0.5, which is too far away, and is inserted; dTA = 0.5 is
            // found and would only be a duplicate.
            const double* pdAt = std::lower_bound(static_cast<const double*>(pzT->vParam.data()), pdEnd, dTA - dUnd);
            // A parameter already there: the division check decides.
            bDivide = pdAt != pdEnd && *pdAt <= dTA + dUnd;
            dNew = dTA;
        }
        if (bDivide) {
            ListHolder zList;
            int iSpan = 0, nRec = 0;
            double dParam = 0.0;
            const int iRc = mcCkApx0(adTol, nParam, adParam, pzFit, m + 6, pzT->vWorkKnot.data(),
                                     pzT->vParam.data(), zInterp.p, iEquidistant, &iSpan, &dParam, &nRec,
                                     &zList.piSpan, &zList.pdParam);
            // Positive codes are failures, 0 and -2 both end the refinement as converged, and
            // other negative values go on to divide the reported spans.
            if (iRc > 0)
                return GR_FAIL_IN(c_acFile, acName, iCheckMode == GR_APX_CHECK_BY_DIVISION ? 16 : 18,
                                  "gr_mcCkApx0");
            if (iRc == 0 || iRc == -2)
                return 0;
            // With the list, all reported spans are divided in one pass; otherwise only the single
            // span iSpan is, and the next pass checks again.
            if (iUseList != 0 && nRec > 0)
                vSpan.assign(zList.piSpan, zList.piSpan + nRec);
            else
                vSpan.assign(1, iSpan);
            // Room is made before the loop because gr_mkSetAddParm writes one place past the
            // current count.
            if (!Grow(static_cast<int>(vSpan.size())))
                return GR_FAIL_IN(c_acFile, acName, 17, "st_ReallocTable");
            for (size_t k = 0; k < vSpan.size(); ++k) {
                // The span numbers refer to the table before this loop, and each insertion moves
                // the later spans up by one, hence + k. For spans 1 and 3 the first parameter goes
                // in at index 2, and old span 3 is then span 4. This needs the list in ascending
                // order.
                if (gr_mkSetAddParm(adTol, pzFit, pzT->nCount, vSpan[k] + static_cast<int>(k),
                                    pzT->vParam.data()) != 0)
                    return GR_FAIL_IN(c_acFile, acName, 18, "gr_mkSetAddParm");
                ++pzT->nCount;
            }
        } else {
            if (!Grow(1))
                return GR_FAIL_IN(c_acFile, acName, 17, "st_ReallocTable");
            gr_mkInsertParm(m, dNew, pzT->vParam.data());
            ++pzT->nCount;
        }
        // The spacing is measured on pzPlace, not on pzFit, so curves that share one pzPlace also
        // share the same knots for the same parameters.
        if (gr_mkSetWrkKnot(adTol, pzT->nCount, pzT->vParam.data(), pzPlace, iKnotMode, pzT->vWorkKnot.data()) != 0)
            return GR_FAIL_IN(c_acFile, acName, 19, "gr_mkSetWrkKnot");
    }
    gr_ErrorPush(acName, -1, "Not converged", c_acFile, __LINE__);
    return -1;
}

// Initial pass points from the creases of curve A: its Greville parameters
// for a spiral, else a coarse division of curve B.
int st_IncreaseInitialNumOfPassPnt(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, int iCurveMode,
                                   int iCheckMode, int iKnotMode, int nParam, const double* adParam,
                                   const double* adStartVec, const double* adEndVec, PassTable* pzT,
                                   int* piFromCreases)
{
    const char* const acName = "st_IncreaseInitialNumOfPassPnt";
    *piFromCreases = 0;
    int nCrease = 0, *piCrease = nullptr;
    // Only curves at least a million fitting tolerances long are examined, for example 1000 units
    // for a tolerance of 0.001. The 0 asks for all creases.
    if (gr_CheckLongNbcCreaseOfCtrlPntPoly(adTol, 1e6 * adTol[2], pzA, 0, &nCrease, &piCrease) != 0)
        return GR_FAIL_IN(c_acFile, acName, 11, "ax_CheckLongNbcCreaseOfCtrlPntPoly");
    // Copied and freed at once, so the returns below have no list to release.
    std::vector<int> vCrease(piCrease, piCrease + (piCrease != nullptr ? nCrease : 0));
    ts_free(reinterpret_cast<void**>(&piCrease));
    // With fewer than two creases the table keeps just its two ends.
    if (nCrease < 2)
        return 0;
    int iSpiral = 0;
    if (gm_CheckNbcSpiral2(adTol, pzA, 1, &iSpiral) != 0)
        return GR_FAIL_IN(c_acFile, acName, 12, "gr_CheckNbcSpiral2");
    if (iSpiral == 1) {
        for (int iCpt : vCrease) {
            double g = 0.0;
            if (nwGetGreville(pzA, iCpt, &g) != 0)
                return GR_FAIL_IN(c_acFile, acName, 21, "nwGetGreville");
            if (pzT->nCount >= pzT->nCap && st_ReallocTable(nParam, pzT) != 0)
                return GR_FAIL_IN(c_acFile, acName, 22, "st_ReallocTable");
            // The crease is a control point index, and its Greville parameter gives the matching
            // place on the curve. Insertion keeps the order, and the count passed is the one
            // before the increment.
            gr_mkInsertParm(pzT->nCount++, g, pzT->vParam.data());
        }
        // The caller goes straight on to st_CalcDivideKnot, which reads these knots first, so they
        // must match the enlarged table.
        if (gr_mkSetWrkKnot(adTol, pzT->nCount, pzT->vParam.data(), pzA, iKnotMode, pzT->vWorkKnot.data()) != 0)
            return GR_FAIL_IN(c_acFile, acName, 23, "gr_mkSetWrkKnot");
        *piFromCreases = 1;
        return 0;
    }
    if (iCurveMode != 0 && iCurveMode != 1)
        return GR_FAIL_IN(c_acFile, acName, 31, "internal error");
    NW_CURVE* pzFit = iCurveMode == 1 ? pzA : pzB;
    // A fitting tolerance 1000 times wider yields only a rough start, for example 1.0 instead of
    // 0.001; the caller then refines the same table with the real tolerance.
    const double adCoarse[3] = {adTol[0], adTol[1], 1000.0 * adTol[2]};
    int iNeeded = 0, iNegative = 0;
    if (gr_EquiDistanceSamplingIsNeeded(adCoarse, pzFit, &iNeeded, &iNegative) != 0) {
        ts_ErrorClear(acName, 0, "gr_EquiDistanceSamplingIsNeeded", c_acFile, __LINE__);
        iNeeded = iNegative = 0;
    }
    // Only curves with a negative weight get a second attempt, this time without equidistant
    // sampling. It runs on the copy, taken before the first attempt added its parameters, and
    // replaces the table only if it succeeds.
    PassTable zCopy;
    if (iNegative == 1 && st_CopyTable(*pzT, &zCopy) != 0)
        return GR_FAIL_IN(c_acFile, acName, 24, "st_CopyTable");
    int iRc = st_CalcDivideKnot(adCoarse, nParam, adParam, pzA, pzFit, adStartVec, adEndVec, iCheckMode, iKnotMode,
                                -1, 1, iNeeded == 1 || iNegative == 1, pzT);
    if (iRc != 0 && iNegative == 1) {
        ts_ErrorClear(acName, iRc, "st_CalcDivideKnot", c_acFile, __LINE__);
        iRc = st_CalcDivideKnot(adCoarse, nParam, adParam, pzA, pzFit, adStartVec, adEndVec, iCheckMode, iKnotMode,
                                -1, 1, 0, &zCopy);
        if (iRc == 0)
            *pzT = std::move(zCopy);
    }
    if (iRc != 0)
        return GR_FAIL_IN(c_acFile, acName, 32, "st_CalcDivideKnot");
    return 0;
}

// Whether the user asked to stop: the callback is polled outside parallel
// regions, the stored status read inside them.
bool st_Interrupted()
{
    if (!omp_in_parallel())
        return ts_CheckInterrupt() != 0;
    return ts_GetInterruptStatus() != 0;
}

} // namespace

// Lists the control points at which the control polygon has turned by more than 45 degrees. Curves
// with fewer than 100 control points or shorter than dMinLength report none, and nMax <= 0 means
// no limit. The indices are ascending, without duplicates, and exclude both end points. A list
// that is returned must be released with ts_free.
int gr_CheckLongNbcCreaseOfCtrlPntPoly(const double adTol[3], double dMinLength, NW_CURVE* pzCurve, int nMax,
                                       int* pnCount, int** ppiIndex)
{
    const char* const acName = "gr_CheckLongNbcCreaseOfCtrlPntPoly";
    if (ppiIndex != nullptr)
        *ppiIndex = nullptr;
    if (adTol == nullptr || pzCurve == nullptr || pnCount == nullptr)
        return GR_FAIL_IN(c_acFile, acName, 1, "NULL pointer");
    *pnCount = 0;
    const double dUnd = adTol[1], dFit = adTol[2];
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return GR_FAIL_IN(c_acFile, acName, 2, "ac_GetNbcNumCpt");
    if (nCpt < 100)
        return 0;
    double dLength = 0.0;
    if (gr_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength) != 0)
        return GR_FAIL_IN(c_acFile, acName, 3, "gr_CalculateCurveLengthByPassPoints");
    if (dMinLength > dLength)
        return 0;
    std::vector<int> vFound;
    // Edge i runs from control point i - 1 to i, so i starts at 1.
    const auto Edge = [&](int i, double adE[3]) {
        double adA[3], adB[3];
        if (ac_GetNbcCptOrd(dUnd, pzCurve, i - 1, adA) != 0 || ac_GetNbcCptOrd(dUnd, pzCurve, i, adB) != 0)
            return false;
        for (int k = 0; k < 3; ++k)
            adE[k] = adB[k] - adA[k];
        return true;
    };
    const auto Len = [](const double* e) { return std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]); };
    int i = 1;
    while (i < nCpt && (nMax <= 0 || static_cast<int>(vFound.size()) < nMax)) {
        // Reference: the edge into control point i, once it is long enough.
        double adRef[3];
        if (!Edge(i, adRef))
            return GR_FAIL_IN(c_acFile, acName, 11, "ac_GetNbcCptOrd");
        // Edges shorter than the fitting tolerance have no dependable direction and are passed
        // over, here and in the inner loop.
        if (Len(adRef) < dFit) {
            ++i;
            continue;
        }
        int j = i + 1;
        for (; j < nCpt; ++j) {
            double adE[3];
            if (!Edge(j, adE))
                return GR_FAIL_IN(c_acFile, acName, 12, "ac_GetNbcCptOrd");
            if (Len(adE) < dFit)
                continue;
            double dAngle = 0.0;
            if (const int iRc = hxVecRad(dUnd, adRef, adE, &dAngle)) {
                gr_ErrorPush(acName, iRc, "hxVecRad", c_acFile, __LINE__);
                return 15;
            }
            // The angle is taken against the reference edge, not the previous one, so slow turning
            // adds up. With 20 degrees per edge, edges 2, 3 and 4 stand at 20, 40 and 60 degrees
            // to edge 1: control point 3 is recorded and edge 4 becomes the next reference.
            if (dAngle > c_dQuarterPi) {
                // The edge starting at control point j - 1 turns away.
                vFound.push_back(j - 1);
                break;
            }
        }
        i = j;
    }
    *pnCount = static_cast<int>(vFound.size());
    if (ppiIndex != nullptr && !vFound.empty()) {
        if (ts_calloc(vFound.size(), sizeof(int), reinterpret_cast<void**>(ppiIndex)) != 0)
            return GR_FAIL_IN(c_acFile, acName, 4, "ts_calloc");
        std::copy(vFound.begin(), vFound.end(), *ppiIndex);
    }
    return 0;
}

// Judges a curve by its weights alone: piNeeded is set when neighbouring weights differ by more
// than a factor of two, piNegative when a weight is below zero.
int gr_EquiDistanceSamplingIsNeeded(const double adTol[3], NW_CURVE* pzCurve, int* piNeeded, int* piNegative)
{
    const char* const acName = "gr_EquiDistanceSamplingIsNeeded";
    if (adTol == nullptr || pzCurve == nullptr || piNeeded == nullptr || piNegative == nullptr)
        return GR_FAIL_IN(c_acFile, acName, 1, "NULL pointer");
    *piNeeded = 0;
    *piNegative = 0;
    const double dUnd = adTol[1];
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return GR_FAIL_IN(c_acFile, acName, 11, "ac_GetNbcNumCpt");
    double wPrev = 0.0;
    if (ac_GetNbcWeight(pzCurve, 0, &wPrev) != 0)
        return GR_FAIL_IN(c_acFile, acName, 12, "ac_GetNbcWeight");
    if (wPrev < 0.0)
        *piNegative = 1;
    for (int i = 1; i < nCpt; ++i) {
        double w = 0.0;
        if (ac_GetNbcWeight(pzCurve, i, &w) != 0)
            return GR_FAIL_IN(c_acFile, acName, 13, "ac_GetNbcWeight");
        if (w < 0.0)
            *piNegative = 1;
        // Each weight is tested just before it becomes a divisor. A zero in last place divides
        // nothing; its ratio of 0 simply sets piNeeded.
        if (std::fabs(wPrev) < dUnd)
            return GR_FAIL_IN(c_acFile, acName, 14, "Zero weight");
        // The sign is ignored here. Weights 1 and 0.4 give 0.4 and set the flag, while 1 and 2
        // give exactly 2 and do not.
        const double r = std::fabs(w / wPrev);
        if (r < 0.5 || r > 2.0)
            *piNeeded = 1;
        wPrev = w;
    }
    return 0;
}

// Returns 0 when the family has settled and -2 when it has not, in both cases with knots that the
// caller must free; -1 means interrupted, and positive values are failures. adParam supplies the
// range by its first and last value, and nParam is also the step by which the table grows.
int gr_mkApDIs0(const double adTol[3], int n, NW_CURVE** apzCurve, const double* adStartVec, const double* adEndVec,
                int nParam, const double* adParam, int iCurveMode, int iCheckMode, int iKnotMode, int iPassCap,
                int iLimitCount, int nMaxCount, int* pnKnot, double** ppdKnot, double** ppdWorkKnot, int* piExceeded)
{
    if (pnKnot == nullptr || ppdKnot == nullptr || ppdWorkKnot == nullptr || (iLimitCount != 0 && piExceeded == nullptr))
        return 1;
    *pnKnot = 0;
    *ppdKnot = nullptr;
    *ppdWorkKnot = nullptr;
    if (piExceeded != nullptr)
        *piExceeded = 0;
    if (adTol == nullptr || n < 1 || apzCurve == nullptr || adStartVec == nullptr || adEndVec == nullptr ||
        adParam == nullptr || nParam < 2)
        return 1;
    if (iCurveMode != 0 && iCurveMode != 1)
        return 6;
    for (int i = 0; i < n; ++i)
        if (apzCurve[i] == nullptr)
            return 1;
    const double t0 = adParam[0], t1 = adParam[nParam - 1];
    // In curve mode 0 this one curve sets the knot spacing for the whole family; in mode 1 each
    // curve sets its own.
    NW_CURVE* pzMiddle = apzCurve[n / 2];
    // vPassed[i] is the table size at which curve i was last accepted, -1 before that. Sizes only
    // grow, so an equal size means an unchanged table.
    std::vector<int> vPassed;
    try {
        vPassed.assign(static_cast<size_t>(n), -1);
    } catch (const std::bad_alloc&) {
        return 2;
    }
    PassTable zT;
    if (st_InitTable(nParam, t0, t1, &zT) != 0)
        return 3;
    int iFromCreases = 0;
    // The search for creases runs only with a negative iPassCap, and it fits the first curve,
    // hence the first pair of end vectors.
    if (iPassCap < 0) {
        NW_CURVE* pzA = iCurveMode == 0 ? pzMiddle : apzCurve[0];
        if (st_IncreaseInitialNumOfPassPnt(adTol, pzA, apzCurve[0], iCurveMode, iCheckMode, iKnotMode, nParam,
                                           adParam, adStartVec, adEndVec, &zT, &iFromCreases) != 0)
            return 4;
    }
    int iResult = 0;
    bool bDone = false;
    for (int r = 1; !bDone; ++r) {
        for (int i = 0; i < n; ++i) {
            // If nothing was added since curve i passed, the curves after it passed later with
            // this same table, so the rest of the round can be left out.
            if (r > 1 && vPassed[i] == zT.nCount)
                break;
            int iNeeded = 0, iNegative = 0;
            if (gr_EquiDistanceSamplingIsNeeded(adTol, apzCurve[i], &iNeeded, &iNegative) != 0) {
                erClear();
                iNeeded = iNegative = 0;
            }
            NW_CURVE* pzPlace = iCurveMode == 0 ? pzMiddle : apzCurve[i];
            // Only the very first call, and only after a start from creases, divides all reported
            // spans at once.
            const int iUseList = r == 1 && i == 0 && iFromCreases != 0 ? 1 : 0;
            const int iEqui = iNeeded == 1 || iNegative == 1 ? 1 : 0;
            PassTable zCopy;
            if (iNegative == 1 && st_CopyTable(zT, &zCopy) != 0)
                return 7;
            int iRc = st_CalcDivideKnot(adTol, nParam, adParam, pzPlace, apzCurve[i], adStartVec + 3 * i,
                                        adEndVec + 3 * i, iCheckMode, iKnotMode, iPassCap, iUseList, iEqui, &zT);
            if (iRc != 0 && iNegative == 1) {
                ts_ErrorClear("gr_mkApDIs0", iRc, "st_CalcDivideKnot", c_acFile, __LINE__);
                iRc = st_CalcDivideKnot(adTol, nParam, adParam, pzPlace, apzCurve[i], adStartVec + 3 * i,
                                        adEndVec + 3 * i, iCheckMode, iKnotMode, iPassCap, iUseList, 0, &zCopy);
                if (iRc == 0)
                    zT = std::move(zCopy);
            }
            // Not converging is no hard failure: the loops end, and the table reached so far is
            // still returned, with -2.
            if (iRc == -1) {
                iResult = -2;
                bDone = true;
                break;
            }
            if (iRc != 0)
                return 5;
            // Too many parameters count as a normal outcome: 0 is returned with the flag set, and
            // the knot outputs stay empty.
            if (iLimitCount != 0 && zT.nCount > nMaxCount) {
                *piExceeded = 1;
                return 0;
            }
            vPassed[i] = zT.nCount;
        }
        if (bDone)
            break;
        // A family that settled in its last allowed round has converged.
        bDone = vPassed[0] == zT.nCount;
        if (!bDone && r >= c_nRoundLimit) {
            iResult = -2;
            break;
        }
        // Polled between rounds, while nothing has yet been allocated for the caller.
        if (st_Interrupted())
            return -1;
    }
    const int m = zT.nCount;
    if (ts_calloc(static_cast<size_t>(m) + 6, sizeof(double), reinterpret_cast<void**>(ppdKnot)) != 0)
        return 2;
    // If the second array fails, the first is released, so the caller gets either both or none.
    if (ts_calloc(static_cast<size_t>(m) + 6, sizeof(double), reinterpret_cast<void**>(ppdWorkKnot)) != 0) {
        ts_free(reinterpret_cast<void**>(ppdKnot));
        return 2;
    }
    for (int i = 0; i < 4; ++i) {
        (*ppdKnot)[i] = t0;
        (*ppdKnot)[m + 2 + i] = t1;
    }
    // On the family's range the interior knots are the pass parameters themselves. Parameters 2,
    // 3, 5 give 2, 2, 2, 2, 3, 5, 5, 5, 5.
    for (int i = 1; i + 1 < m; ++i)
        (*ppdKnot)[3 + i] = zT.vParam[i];
    // vWorkKnot is sized by capacity, so only the m + 6 values in use are copied.
    std::copy(zT.vWorkKnot.begin(), zT.vWorkKnot.begin() + m + 6, *ppdWorkKnot);
    *pnKnot = m + 6;
    return iResult;
}
