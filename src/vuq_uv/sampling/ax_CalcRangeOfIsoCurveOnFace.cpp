/*
 * Finds where an iso curve runs inside a trimmed face and returns those stretches as pairs of
 * parameters. A strict search for loop crossings comes first, and crossings it is sure of become
 * the interval ends directly. Otherwise a plain search merely divides the range into segments, and
 * the midpoint of a segment decides whether it is inside. Both ways fill the same list of ends,
 * which must have even length before it is counted and copied out.
 */
#include "vuq_uv/sampling/ax_CalcRangeOfIsoCurveOnFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_CalcRangeOfIsoCurveOnFace";

int st_Range(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dValue, int* pnCount, double** ppdRanges)
{
    if (pzFace == nullptr || pnCount == nullptr || adTol == nullptr)
        return ax_Fail(NAME, 10, "NULL pointer");
    *pnCount = 0;
    double adUvTol[2] = {0, 0};
    if (ax_GetUvTolForFace(pzFace, adUvTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetUvTolForFace");
    std::vector<double> vHits;
    int iRc = ax_CalcIntUvIsoLineAndUvcsInFace(adTol, 1, pzFace, iDir, dValue, &vHits);
    if (iRc > 0)
        return ax_Fail(NAME, 11, "ax_CalcIntUvIsoLineAndUvcsInFace");
    std::vector<double> vEnd;
    if (iRc == 0) {
        // Certain crossings alternate between entering and leaving: 0, 0.25, 0.75, 1 stand for [0,
        // 0.25] and [0.75, 1].
        vEnd = vHits;
    } else {
        // Hits from the strict search are dropped so that they cannot mix with those of the second
        // one.
        vHits.clear();
        if (ax_CalcIntUvIsoLineAndUvcsInFace(adTol, 0, pzFace, iDir, dValue, &vHits) > 0)
            return ax_Fail(NAME, 21, "ax_CalcIntUvIsoLineAndUvcsInFace");
        if (vHits.empty())
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 23, "ax_GetFaceSurfGeometryPtr");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(NAME, 24, "gm_GetSurfParamRange");
        // Direction 0 fixes u, so the curve runs along v; direction 1 is the reverse.
        const double alMin = iDir == 0 ? v0 : u0, alMax = iDir == 0 ? v1 : u1;
        const double isoMin = iDir == 0 ? u0 : v0, isoMax = iDir == 0 ? u1 : v1;
        double dTol0 = 0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(NAME, 25, "ax_GetTolByIndex");
        // The reference point lies beyond the range, on the iso side farther from the value. In
        // [0, 1] a value of 0.25 puts it at 1.1.
        const double dRefIso = (isoMax - dValue <= dValue - isoMin) ? isoMin - 0.1 : isoMax + 0.1;
        const double dRefAlong = 0.5 * (alMin + alMax);
        const double adRef[3] = {iDir == 0 ? dRefIso : dRefAlong, iDir == 0 ? dRefAlong : dRefIso, 0};
        // Each segment between crossings decided by its midpoint.
        std::vector<double> vB{alMin};
        vB.insert(vB.end(), vHits.begin(), vHits.end());
        vB.push_back(alMax);
        bool bInside = false;
        for (size_t s = 0; s + 1 < vB.size(); ++s) {
            // Only inner segments may be skipped as too short, and a skipped one leaves bInside
            // unchanged. The first and last are tested even at zero length.
            const bool bInner = s > 0 && s + 2 < vB.size();
            if (bInner && vB[s + 1] - vB[s] < adTol[1])
                continue;
            const double w = 0.5 * (vB[s] + vB[s + 1]);
            const double adPnt[3] = {iDir == 0 ? dValue : w, iDir == 0 ? w : dValue, 0};
            char cOn = 0;
            int nCount = 0;
            if (ax_CalcNumIntUvLineAndLoopWithRetry(adTol, dTol0, adUvTol, pzFace, adPnt, adRef, &cOn, &nCount) != 0)
                return ax_Fail(NAME, 26, "ax_CalcNumIntUvLineAndLoopWithRetry");
            // A midpoint on the boundary counts as inside.
            const bool bIn = cOn != 0 || nCount % 2 == 1;
            // An end is recorded only where the state changes, so neighbouring inside segments
            // merge into one interval.
            if (bIn != bInside) {
                vEnd.push_back(vB[s]);
                bInside = bIn;
            }
        }
        // An interval still open at the end of the range is closed there.
        if (bInside)
            vEnd.push_back(alMax);
    }
    // Only directly used crossings can fail here, since the midpoint way closes each interval it
    // opens.
    if (vEnd.size() % 2 != 0)
        return ax_Fail(NAME, 31, "odd number of interval ends");
    *pnCount = static_cast<int>(vEnd.size() / 2);
    // With no intervals *ppdRanges keeps the caller's value, so it should start as null if it is
    // freed unconditionally.
    if (ppdRanges != nullptr && !vEnd.empty()) {
        void* p = nullptr;
        if (ax_calloc(vEnd.size(), sizeof(double), &p) != 0)
            return ax_Fail(NAME, 32, "ax_calloc");
        std::copy(vEnd.begin(), vEnd.end(), static_cast<double*>(p));
        *ppdRanges = static_cast<double*>(p);
    }
    return 0;
}

} // namespace

int ax_CalcRangeOfIsoCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dValue, int* pnCount,
                                 double** ppdRanges)
{
    return KXU_GUARD_RC(NAME, 99, [&] { return st_Range(adTol, pzFace, iDir, dValue, pnCount, ppdRanges); });
}
