/*
 * Moves surfaces between FitSurfaceData, which keeps Cartesian points with u fastest and separate
 * weights, and the kernel's NURBS surface, which keeps homogeneous points. Records are filled
 * through fs_SetSurfData, which needs arrays already allocated in matching sizes and derives
 * breakpoints and multiplicities from the knots; fs_CreatePlaneSurfData and fs_ConvertFromVUQSurf
 * allocate first and then call it. The frame moves change control points and leave knots and
 * weights alone. The two conversions to and from the kernel turn exceptions into code 99, while
 * the other functions let a failed allocation throw through to their caller.
 */
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"

#include <cmath>
#include <exception>
#include <string>

namespace {

const char* const kSource = "src/vuq_mosaic/Dravok/surface/fs_SurfConvert";

// Knots, breakpoints and multiplicities of one direction; false when the
// distinct values do not fill the allocated breakpoint arrays exactly.
bool FillDirection(int32_t nKnot, const double* adKnot, int32_t nSpan, double* adFullOut, double* adBreakOut,
                   int32_t* piMultOut)
{
    for (int32_t i = 0; i < nKnot; ++i)
        adFullOut[i] = adKnot[i];
    // The scratch arrays hold nKnot entries, the most that distinct values can number, because the
    // record's own arrays have room for just nSpan + 1. Collapsing works on a copy, so the knots
    // written above stay as given.
    SrfitWork<double> sorted(nKnot), breaks(nKnot);
    SrfitWork<int32_t> mult(nKnot);
    for (int32_t i = 0; i < nKnot; ++i)
        sorted[i] = adKnot[i];
    int32_t nBreak = 0;
    fs_CollapseKnots(nKnot, sorted.Get(), &nBreak, breaks.Get(), mult.Get());
    // Knots 0, 0, 0, 0.5, 1, 1, 1 give breakpoints 0, 0.5, 1 with multiplicities 3, 1, 3 and so
    // need nSpan = 2. Testing before the copy keeps the writes inside the record's arrays.
    if (nBreak != nSpan + 1)
        return false;
    for (int32_t i = 0; i < nBreak; ++i) {
        adBreakOut[i] = breaks[i];
        piMultOut[i] = mult[i];
    }
    return true;
}

// Shared end of the catch blocks: logs the message with the exception's own code, or 0 where it
// has none, and supplies the 99 they return.
int Caught(const char* acFunction, const char* acMessage, int32_t iId, int iLine)
{
    KxuErrorLog::ErrorPush(acFunction, iId, acMessage, kSource, iLine);
    return 99;
}

} // namespace

int fs_SetSurfData(int32_t iDegreeU, int32_t iDegreeV, int32_t nKnotU, const double* adKnotU, int32_t nKnotV,
                   const double* adKnotV, int32_t nCtrlU, int32_t nCtrlV, const double* adCtrl, int32_t nWeightU,
                   int32_t nWeightV, const double* adWeight, FitSurfaceData* pzData)
{
    if (pzData == nullptr || adKnotU == nullptr || adKnotV == nullptr || adCtrl == nullptr ||
        pzData->knotsU == nullptr || pzData->knotsV == nullptr || pzData->ctrl == nullptr)
        return 1;
    FitSurfaceData& s = *pzData;
    const int64_t nWeight = int64_t(nWeightU) * nWeightV;
    // Compared before anything is written, because the loops below run by the caller's counts and
    // would pass the ends of the record's arrays if these differed.
    if (nKnotU != s.knotCountU || nKnotV != s.knotCountV || nCtrlU != s.ctrlCountU || nCtrlV != s.ctrlCountV ||
        nWeightU != s.weightCountU || nWeightV != s.weightCountV || (nWeight > 0 && (adWeight == nullptr || s.weights == nullptr)))
        return 4;
    // Degrees first, so that a record left half filled is still freed.
    s.degreeU = iDegreeU;
    s.degreeV = iDegreeV;
    // On a refusal the degrees and this direction's knots are already replaced while the control
    // points are still the old ones, so the record is not usable after code 2 or 3.
    if (!FillDirection(nKnotU, adKnotU, s.spanCountU, s.knotsU, s.breakpointsU, s.multiplicityU))
        return 2;
    if (!FillDirection(nKnotV, adKnotV, s.spanCountV, s.knotsV, s.breakpointsV, s.multiplicityV))
        return 3;
    const int64_t nCtrl = 3 * int64_t(nCtrlU) * nCtrlV;
    for (int64_t i = 0; i < nCtrl; ++i)
        s.ctrl[i] = adCtrl[i];
    // Does not run when either weight count is 0, so adWeight may then be null.
    for (int64_t i = 0; i < nWeight; ++i)
        s.weights[i] = adWeight[i];
    return 0;
}

int fs_CreatePlaneSurfData(const double adOrigin[3], const double adAxes[9], const double adRangeX[2],
                           const double adRangeY[2], int32_t* pbFound, FitSurfaceData* pzData)
{
    const double x0 = adRangeX[0], x1 = adRangeX[1], y0 = adRangeY[0], y1 = adRangeY[1];
    // The comparisons are negated so that NaN, which fails every comparison, is refused too;
    // isfinite stops infinite lengths.
    if (!(x1 - x0 > SRFIT_ZERO) || !(y1 - y0 > SRFIT_ZERO) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0))
        return 1;
    if (const int iRc = srfitAllocSurfData(2, 2, 0, 0, 1, 1, 4, 4, pzData))
        return iRc + 10;
    const double ku[4] = {x0, x0, x1, x1}, kv[4] = {y0, y0, y1, y1};
    // With the corners as control points and the range ends as knots, the parameters equal the
    // local coordinates: for x from 2 to 6, u = 3 gives 0.75 * 2 + 0.25 * 6 = 3.
    const double ctrl[12] = {x0, y0, 0.0, x1, y0, 0.0, x0, y1, 0.0, x1, y1, 0.0};
    fs_SetSurfData(1, 1, 4, ku, 4, kv, 2, 2, ctrl, 0, 0, nullptr, pzData);
    // Only the points move; the knots keep the local ranges.
    fs_LocalToGlobalSurfData(adOrigin, adAxes, pzData);
    *pbFound = 1;
    return 0;
}

int fs_LocalToGlobalSurfData(const double adOrigin[3], const double adAxes[9], FitSurfaceData* pzData)
{
    const int64_t n = int64_t(pzData->ctrlCountU) * pzData->ctrlCountV;
    for (int64_t i = 0; i < n && pzData->ctrl != nullptr; ++i) {
        double* p = pzData->ctrl + 3 * i;
        // Copied first because the result is written over the same three numbers.
        const double local[3] = {p[0], p[1], p[2]};
        srfitLocalToGlobal(local, adOrigin, adAxes, p);
    }
    return 0;
}

// The origin comes from adOrigin; pzFrame supplies the axes alone, and its own origin is not read.
int fs_GlobalToLocalSurfData(const double adOrigin[3], const LocalFrame* pzFrame, FitSurfaceData* pzData)
{
    const int64_t n = int64_t(pzData->ctrlCountU) * pzData->ctrlCountV;
    for (int64_t i = 0; i < n && pzData->ctrl != nullptr; ++i) {
        double* p = pzData->ctrl + 3 * i;
        const double global[3] = {p[0], p[1], p[2]};
        srfitGlobalToLocal(global, adOrigin, pzFrame->axes, p);
    }
    return 0;
}

int fs_ConvertSurfDataToNF(const FitSurfaceData* pzData, NF_SURFACE** ppzSurface)
{
    static const char* const kName = "fs_ConvertSurfDataToNF";
    try {
        // A pointer that already holds a surface is refused, since overwriting it would lose that
        // surface.
        if (ppzSurface == nullptr || *ppzSurface != nullptr || pzData == nullptr || pzData->ctrl == nullptr ||
            int64_t(pzData->ctrlCountU) * pzData->ctrlCountV <= 0)
            return 1;
        // A plain surface for the caller: no element in the current body and
        // no unit scaling, so the geometry is exactly the record's.
        if (srfitMakeNurbsSurface(pzData, 0, ppzSurface) != 0) {
            // Releases whatever the failed build left in the out pointer, so the caller has
            // nothing to free after code 2.
            nfFreNbf(ppzSurface);
            return 2;
        }
        return 0;
    } catch (const KxuException& e) {
        return Caught(kName, e.GetMessage(), e.GetErrorCode(), __LINE__);
    } catch (const std::exception& e) {
        return Caught(kName, e.what(), 0, __LINE__);
    } catch (...) {
        return Caught(kName, "Unknown exception", 0, __LINE__);
    }
}

int fs_ScaleSurfKnotsToRange(const double adRangeU[2], const double adRangeV[2], NF_SURFACE* pzSurface)
{
    int32_t nKnotU = 0, nKnotV = 0;
    if (pzSurface == nullptr || nfGetInt(pzSurface, nullptr, nullptr, nullptr, nullptr, &nKnotU, &nKnotV) != 0)
        return 1;
    const double du = adRangeU[1] - adRangeU[0], dv = adRangeV[1] - adRangeV[0];
    // A collapsed range would leave a surface without a domain.
    if (!(du > SRFIT_ZERO) || !(dv > SRFIT_ZERO) || !std::isfinite(du) || !std::isfinite(dv))
        return 2;
    // The new knots are worked out in copies and written back in one call, so a failed read leaves
    // the surface unchanged.
    SrfitWork<double> ku(nKnotU), kv(nKnotV);
    if (nfGetDbl(pzSurface, nullptr, ku.Get(), kv.Get()) != 0)
        return 3;
    // For the range 10 to 30 a knot of 0.25 becomes 10 + 0.25 * 20 = 15. Equal knots stay equal,
    // so multiplicities survive. Knots must already run over [0, 1]; a knot of 2 would land at 50,
    // outside the range.
    for (int32_t i = 0; i < nKnotU; ++i)
        ku[i] = adRangeU[0] + ku[i] * du;
    for (int32_t i = 0; i < nKnotV; ++i)
        kv[i] = adRangeV[0] + kv[i] * dv;
    return nfSetDbl(pzSurface, nullptr, ku.Get(), kv.Get()) == 0 ? 0 : 3;
}

int fs_ConvertFromVUQSurf(const NF_SURFACE* pzSurface, FitSurfaceData* pzData)
{
    static const char* const kName = "fs_ConvertFromVUQSurf";
    try {
        int32_t iOrdU = 0, iOrdV = 0, nU = 0, nV = 0, nKnotU = 0, nKnotV = 0;
        if (pzSurface == nullptr || pzData == nullptr ||
            nfGetInt(pzSurface, &iOrdU, &iOrdV, &nU, &nV, &nKnotU, &nKnotV) != 0)
            return 1;
        const int64_t n = int64_t(nU) * nV;
        // The surface is read into work arrays first, so a control point that is unreadable or has
        // a refused weight leaves the old record as it was.
        SrfitWork<double> ctrl(3 * n), weight(n), ku(nKnotU), kv(nKnotV);
        bool bEqual = true;
        for (int32_t j = 0; j < nV; ++j)
            for (int32_t i = 0; i < nU; ++i) {
                double q[4];
                if (ac_GetNbfCntrolPoint(pzSurface, i, j, q) != 0)
                    return 1;
                // Stored coordinates are homogeneous: the position is x / w.
                if (!(q[3] > SRFIT_ZERO))
                    return 3;
                // Puts u fastest, as the record stores it; k is 0 on the first pass, so weight[0]
                // is set before it serves as the reference below.
                const int64_t k = i + int64_t(j) * nU;
                for (int c = 0; c < 3; ++c)
                    ctrl[3 * k + c] = q[c] / q[3];
                weight[k] = q[3];
                // Equal weights cancel once the points are divided by w, so the surface can drop
                // them: with weight 2 throughout, a stored (4, 6, 2, 2) is simply the point (2, 3,
                // 1). The tolerance is relative to the first weight.
                if (std::fabs(q[3] - weight[0]) > 1e-14 * weight[0])
                    bEqual = false;
            }
        if (nfGetDbl(pzSurface, nullptr, ku.Get(), kv.Get()) != 0)
            return 1;
        // Three distinct values bound two spans. The count has to agree with the breakpoints found
        // in FillDirection, or filling is refused.
        const int32_t nSpanU = fs_CountDistinctValues(nKnotU, ku.Get()) - 1;
        const int32_t nSpanV = fs_CountDistinctValues(nKnotV, kv.Get()) - 1;
        const int32_t nWU = bEqual ? 0 : nU, nWV = bEqual ? 0 : nV;
        // From here on the old surface is gone, even if a later step fails.
        srfitFreeSurfData(pzData);
        if (srfitAllocSurfData(nU, nV, nWU, nWV, nSpanU, nSpanV, nKnotU, nKnotV, pzData) != 0)
            return 1;
        // The library's span search assumes clamped ends (full multiplicity).
        if (fs_SetSurfData(iOrdU - 1, iOrdV - 1, nKnotU, ku.Get(), nKnotV, kv.Get(), nU, nV, ctrl.Get(), nWU, nWV,
                           weight.Get(), pzData) != 0 ||
            pzData->multiplicityU[0] != iOrdU || pzData->multiplicityU[nSpanU] != iOrdU ||
            pzData->multiplicityV[0] != iOrdV || pzData->multiplicityV[nSpanV] != iOrdV) {
            // Reached when filling fails or an end is not clamped, for example order 3 with knots
            // 0, 0, 1, 2, 3, 3, whose end multiplicity is 2. Freeing leaves the caller a cleared
            // record instead of a partly filled one.
            srfitFreeSurfData(pzData);
            return 2;
        }
        return 0;
    } catch (const KxuException& e) {
        return Caught(kName, e.GetMessage(), e.GetErrorCode(), __LINE__);
    } catch (const std::exception& e) {
        return Caught(kName, e.what(), 0, __LINE__);
    } catch (...) {
        return Caught(kName, "Unknown exception", 0, __LINE__);
    }
}
