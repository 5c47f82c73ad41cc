/*
 * Gives a NURBS curve full end knots while its shape and range stay the same. The entry tests both
 * ends first and stops there when they are clamped. Otherwise st_DupKnot clamps the start,
 * reverses the curve, clamps the new start, which is the old end, and reverses back. The helpers
 * report failure by return codes; st_Check turns these into exceptions, and the guard round the
 * entry turns those into 99.
 */
#include "vuq_geometry/interface/query/curve/gm_PrepareNbcDuplicatedTerminalKnot.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using na::CurveHolder;

// Turns a failed step into the run-time error the entry catches.
void st_Check(int iRc, const char* acStep)
{
    if (iRc != 0)
        throw std::runtime_error(acStep);
}

// Compares the first k knots with the first one and the last k with the last one, within e. For
// order 4 and 5 control points that is u[1] to u[3] against u[0], and u[5] to u[7] against u[8].
// An unclamped end is an answer with code 0; code 1 means sizes that do not allow this indexing.
int st_CheckKnotTerminal(double e, const NW_CURVE* pzCurve, int* pbClamped)
{
    static const char* const acName = "st_CheckKnotTerminal";
    *pbClamped = 1;
    // The fields themselves: order 1 is clamped at the start by definition.
    const int32_t k = pzCurve->mord, n = pzCurve->ncpnt;
    if (k < 1 || n < k || pzCurve->knot == nullptr)
        return ax_Fail(acName, 1, "sizes of the curve");
    const double* u = pzCurve->knot;
    int nStart = 1;
    while (nStart < k && std::fabs(u[nStart] - u[0]) <= e)
        ++nStart;
    if (nStart < k) {
        *pbClamped = 0;
        return 0;
    }
    for (int i = n + k - 2; i >= n; --i) {
        if (u[i] < u[n + k - 1] - e) {
            *pbClamped = 0;
            return 0;
        }
    }
    return 0;
}

// The start clamped: the range's first knot raised to the order, the knots
// and control points before it dropped.
int st_DupStartKnot(const ZB_TOL& zTol, const NW_CURVE* pzCurve, NW_CURVE** ppzOut)
{
    static const char* const acName = "st_DupStartKnot";
    CurveHolder zCopy;
    if (nwCpyNbs(pzCurve, zCopy.Out()) != 0)
        return ax_Fail(acName, 1, "nwCpyNbs");
    int32_t k = 0, n = 0, nKnot = 0;
    if (nwGetInt(zCopy.Get(), &k, &n, &nKnot) != 0 || n < k)
        return ax_Fail(acName, 2, "nwGetInt");
    // The range of a curve of order k starts at knot k - 1; the knots before it may lie lower. For
    // 3, 4, 5, 6, 7, 8, 9, 10 and order 4, t is 6.
    const double t = zCopy.Get()->knot[k - 1];
    int32_t m = 0;
    if (nwSchMnt(&zTol, t, zCopy.Get(), &m) != 0)
        return ax_Fail(acName, 4, "nwSchMnt");
    // Raises the multiplicity of t from m to k. In that example m is 1, so three insertions give
    // 3, 4, 5, 6, 6, 6, 6, 7, 8, 9, 10 and 7 control points.
    for (int32_t r = m; r < k; ++r) {
        int32_t iIndex = 0;
        // nwInsNt gets the address of the curve pointer, so the holder gives the curve up for the
        // call and takes back what is there before the code is tested, on failure too.
        NW_CURVE* pz = zCopy.Release();
        const int iRc = nwInsNt(&zTol, t, &iIndex, &pz);
        zCopy.Reset(pz);
        if (iRc != 0)
            return ax_Fail(acName, 5, "nwInsNt");
    }
    if (nwGetInt(zCopy.Get(), &k, &n, &nKnot) != 0)
        return ax_Fail(acName, 2, "nwGetInt");
    std::vector<double> vCpnt, vKnot;
    try {
        vCpnt.resize(4 * static_cast<size_t>(n));
        vKnot.resize(static_cast<size_t>(nKnot));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 6, "memory allocation");
    }
    if (nwGetDbl(zCopy.Get(), vCpnt.data(), vKnot.data()) != 0)
        return ax_Fail(acName, 7, "nwGetDbl");
    // Knots below the range (a start that was not clamped) go with the
    // control points they carried; the multiplicity is full already when
    // nothing was inserted.
    int j = 0;
    while (j < nKnot && vKnot[j] < t - zTol.undflw)
        ++j;
    // In the example, dropping 3 of 7 points leaves 4, just enough for order 4; fewer than k
    // points make no curve of order k.
    if (n - j < k)
        return ax_Fail(acName, 8, "too few control points");
    NW_CURVE* pzOut = nullptr;
    if (nwStNURB2(k, n - j, vCpnt.data() + 4 * j, vKnot.data() + j, zCopy.Get()->dim, zCopy.Get()->ratflg,
                  &pzOut) != 0)
        return ax_Fail(acName, 9, "nwStNURB");
    // The closed and planar flags are not among the arguments of nwStNURB2, so they are copied
    // separately.
    pzOut->clsflg = zCopy.Get()->clsflg;
    pzOut->plnflg = zCopy.Get()->plnflg;
    *ppzOut = pzOut;
    return 0;
}

// Both ends clamped: the start, then the start of the reversed curve. The
// reversal maps the range onto [0, b - a]; the knots are moved back onto
// [a, b] at the end.
int st_DupKnot(const ZB_TOL& zTol, const NW_CURVE* pzCurve, NW_CURVE** ppzOut)
{
    static const char* const acName = "st_DupKnot";
    CurveHolder zStart, zReversed, zEnd, zResult;
    if (st_DupStartKnot(zTol, pzCurve, zStart.Out()) != 0)
        return ax_Fail(acName, 1, "st_DupStartKnot");
    if (nwRevNbs(zStart.Get(), zReversed.Out()) != 0)
        return ax_Fail(acName, 2, "nwRevNbs");
    if (st_DupStartKnot(zTol, zReversed.Get(), zEnd.Out()) != 0)
        return ax_Fail(acName, 3, "st_DupStartKnot");
    if (nwRevNbs(zEnd.Get(), zResult.Out()) != 0)
        return ax_Fail(acName, 4, "nwRevNbs");
    const double a = pzCurve->knot[pzCurve->mord - 1];
    NW_CURVE* pz = zResult.Get();
    // After the two reversals the range starts at 0, so for a range [6, 7] the shift is 6. Adding
    // one amount to all knots moves the range and leaves the shape alone.
    const double dShift = a - pz->knot[pz->mord - 1];
    for (int32_t i = 0; i < pz->mord + pz->ncpnt; ++i)
        pz->knot[i] += dShift;
    *ppzOut = zResult.Release();
    return 0;
}

} // namespace

int gm_PrepareNbcDuplicatedTerminalKnot(const double adTol[3], NW_CURVE* pzCurve, int* pbModified,
                                        NW_CURVE** ppzCopy)
{
    static const char* const acName = "gm_PrepareNbcDuplicatedTerminalKnot";
    // Reset before the guard, so that a failure inside it leaves 0 and null in whichever outputs
    // exist.
    if (pbModified != nullptr)
        *pbModified = 0;
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbModified == nullptr)
            throw std::invalid_argument("pbModified != 0");
        if (ppzCopy == nullptr)
            throw std::invalid_argument("ppzModifiedNbc != 0");
        if (adTol == nullptr || pzCurve == nullptr)
            throw std::invalid_argument("NULL pointer");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        int bClamped = 0;
        st_Check(st_CheckKnotTerminal(zTol.undflw, pzCurve, &bClamped), "st_CheckKnotTerminal");
        if (bClamped != 0)
            return 0;
        // A local pointer: the caller's outputs are set together, after the last step that can
        // fail.
        NW_CURVE* pzClamped = nullptr;
        st_Check(st_DupKnot(zTol, pzCurve, &pzClamped), "st_DupKnot");
        *pbModified = 1;
        *ppzCopy = pzClamped;
        return 0;
    });
}
