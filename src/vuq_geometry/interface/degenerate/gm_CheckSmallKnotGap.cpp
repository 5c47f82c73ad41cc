/*
 * Finds knot spans that are positive but below a threshold and, on request, builds a copy of the
 * curve or surface with those spans closed. Both entry points read the knots into a local vector,
 * let st_CheckAndModifyKnot change it in place, and write it to a fresh copy only if something
 * moved. The input is never modified, and the found flag is set last, after any copy has
 * succeeded.
 */
#include "vuq_geometry/interface/degenerate/gm_CheckSmallKnotGap.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <vector>

namespace {

// Works in two passes: the first only looks for a small span, so an array without one is left
// untouched; the second moves knots.
int st_CheckAndModifyKnot(double x, int c, double* adKnot, int* piChanged)
{
    if (piChanged == nullptr || adKnot == nullptr)
        return ax_Fail("st_CheckAndModifyKnot", 1, "NULL pointer");
    *piChanged = 0;
    bool bSmall = false;
    for (int i = 1; i < c && !bSmall; ++i) {
        const double d = adKnot[i] - adKnot[i - 1];
        // Both bounds are strict: repeated knots (d = 0) and a span of exactly x do not count.
        bSmall = d > 0.0 && d < x;
    }
    if (!bSmall)
        return 0;
    *piChanged = 1;
    const double L = adKnot[c - 1];
    // The last knot is tried first, so the end of the range stays put: with x = 0.001 and L = 1,
    // 0.9995 becomes 1. Otherwise the predecessor is used as already moved: 0.3, 0.3006, 0.3012
    // becomes 0.3, 0.3, 0.3012, since the last gap is then 0.0012.
    for (int i = 1; i < c; ++i) {
        if (L - adKnot[i] < x)
            adKnot[i] = L;
        else if (adKnot[i] - adKnot[i - 1] < x)
            adKnot[i] = adKnot[i - 1];
    }
    return 0;
}

} // namespace

int gm_CheckNbcSmallKnotGap(double dThreshold, const NW_CURVE* pzCurve, int* piFound, NW_CURVE** ppzRepaired)
{
    static const char* const acName = "gm_CheckNbcSmallKnotGap";
    // Nulled before the argument check, so the caller sees null after any failure.
    if (ppzRepaired != nullptr)
        *ppzRepaired = nullptr;
    if (piFound == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int32_t iOrder = 0, nCpt = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &iOrder, &nCpt, &nKnot) != 0 || nKnot < 1)
        return ax_Fail(acName, 11, "nwGetInt");
    std::vector<double> vdKnot;
    try {
        vdKnot.assign(static_cast<size_t>(nKnot), 0.0);
    } catch (...) {
        return ax_Fail(acName, 12, "no memory");
    }
    if (nwGetDbl(pzCurve, nullptr, vdKnot.data()) != 0)
        return ax_Fail(acName, 13, "nwGetDbl");
    int iChanged = 0;
    if (st_CheckAndModifyKnot(dThreshold, nKnot, vdKnot.data(), &iChanged) != 0)
        return ax_Fail(acName, 21, "st_CheckAndModifyKnot");
    // Without an output pointer the call only reports, and no copy is made.
    if (iChanged != 0 && ppzRepaired != nullptr) {
        NW_CURVE* pzCopy = nullptr;
        if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 31, "nwCpyNbs");
        // The copy belongs to this function until it is handed out, so failures are gathered in
        // iRc and one exit frees it.
        int iRc = 0;
        // The new knots go in first; the polynomial and analytic forms, which belong to the old
        // knots, are dropped afterwards.
        if (nwSetDbl(pzCopy, nullptr, vdKnot.data()) != 0)
            iRc = ax_Fail(acName, 32, "nwSetDbl");
        else if (ac_FreeNbcPol(pzCopy) != 0)
            iRc = ax_Fail(acName, 41, "ac_FreeNbcPol");
        else if (ac_UpdateNbcAnalytic(pzCopy, nullptr) != 0)
            iRc = ax_Fail(acName, 42, "ac_UpdateNbcAnalytic");
        if (iRc != 0) {
            nwFreNbs(&pzCopy);
            return iRc;
        }
        *ppzRepaired = pzCopy;
    }
    *piFound = iChanged;
    return 0;
}

int gm_CheckNbfSmallKnotGap(double dThreshold, const NF_SURFACE* pzSurface, int* piFound,
                            NF_SURFACE** ppzRepaired)
{
    static const char* const acName = "gm_CheckNbfSmallKnotGap";
    if (ppzRepaired != nullptr)
        *ppzRepaired = nullptr;
    if (piFound == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    if (nfGetInt(pzSurface, &iUOrd, &iVOrd, &nU, &nV, &nUKnot, &nVKnot) != 0 || nUKnot < 1 || nVKnot < 1)
        return ax_Fail(acName, 11, "nfGetInt");
    std::vector<double> vdU, vdV;
    try {
        vdU.assign(static_cast<size_t>(nUKnot), 0.0);
    } catch (...) {
        return ax_Fail(acName, 12, "no memory");
    }
    try {
        vdV.assign(static_cast<size_t>(nVKnot), 0.0);
    } catch (...) {
        return ax_Fail(acName, 13, "no memory");
    }
    if (nfGetDbl(pzSurface, nullptr, vdU.data(), vdV.data()) != 0)
        return ax_Fail(acName, 14, "nfGetDbl");
    // Each direction has its own result, but both vectors are written to the copy even if only one
    // moved.
    int iU = 0, iV = 0;
    if (st_CheckAndModifyKnot(dThreshold, nUKnot, vdU.data(), &iU) != 0)
        return ax_Fail(acName, 21, "st_CheckAndModifyKnot");
    if (st_CheckAndModifyKnot(dThreshold, nVKnot, vdV.data(), &iV) != 0)
        return ax_Fail(acName, 22, "st_CheckAndModifyKnot");
    const int iChanged = iU != 0 || iV != 0 ? 1 : 0;
    if (iChanged != 0 && ppzRepaired != nullptr) {
        NF_SURFACE* pzCopy = nullptr;
        if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 31, "nfCpyNbf");
        int iRc = 0;
        if (nfSetDbl(pzCopy, nullptr, vdU.data(), vdV.data()) != 0)
            iRc = ax_Fail(acName, 32, "nfSetDbl");
        else if (ac_FreeNbfAdditionals(pzCopy) != 0)
            iRc = ax_Fail(acName, 41, "ac_FreeNbfAdditionals");
        // A half-updated copy is freed here and never reaches the caller.
        if (iRc != 0) {
            nfFreNbf(&pzCopy);
            return iRc;
        }
        *ppzRepaired = pzCopy;
    }
    *piFound = iChanged;
    return 0;
}
