/*
 * Finds where a UV line crosses the UV curves of one loop and appends the crossings to a DF_INT_PT
 * table. A search over the whole loop reports each crossing through a callback into a map keyed by
 * UV curve, and the map is then read in the order of the caller's array. Curves that run along the
 * line give no table entries and raise the overlap flag instead. They are recognised by testing
 * points between their crossings or, when they have none, by sampling them. Precise UV curves must
 * exist on the face before the search, so they are made first when missing.
 */
#include "vuq_topology/face_division_param/df_SetIsoCrv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

const char* const NAME = "df_CalUvIntersection2";

using PairList = std::vector<std::pair<double, double>>;  // (line parameter, curve parameter)
using CrossingMap = std::map<AX_ELEMENT*, PairList>;

// pUser must be the CrossingMap handed to the search. The first hit on a UV curve creates its
// list, later hits append to it, so a list keeps the order of the reports. The guard turns an
// exception, such as a failed allocation, into code 99 instead of letting it pass through the
// search.
int st_OnFoundIntersection(NW_CURVE* /*pzCheck*/, double dCheckParam, AX_ELEMENT* pzUvc, double dUvcParam,
                           void* pUser)
{
    return KXU_GUARD_RC("st_OnFoundIntersection", 99, [&] {
        (*static_cast<CrossingMap*>(pUser))[pzUvc].emplace_back(dCheckParam, dUvcParam);
        return 0;
    });
}

// Whether the curve runs along the line between its crossings: every mean
// of two consecutive crossings lies on the line (on the surface with
// b3DCheck). A failure inside ends the scan and counts as "not along", so a
// curve is never dropped on a doubtful test.
int st_IsSameCurve(const double adTol[3], double dUvTol, double dModelTol, NW_CURVE* pzUvLine, NW_CURVE* pz2D,
                   NF_SURFACE* pzSurface, const PairList& vPair, int b3DCheck, int* pbSame)
{
    *pbSame = 0;
    // One crossing leaves no stretch between crossings to test, so the curve counts as properly
    // crossing.
    if (vPair.size() < 2)
        return 0;
    int bSame = 1;
    // An exception inside a step ends the scan as "not along" too.
    const int iGuard = KXU_GUARD_RC("st_IsSameCurve", 99, [&] {
        // Crossings at curve parameters 0, 0.4 and 1 give the test points 0.2 and 0.7. The pairs
        // are taken in reported order, without sorting.
        for (size_t i = 0; i + 1 < vPair.size() && bSame == 1; ++i) {
            double adUv[3] = {0, 0, 0}, adFoot[3] = {0, 0, 0}, dLine = 0.0, dDist = 0.0;
            // The second member is the curve parameter, so the mean is a point on the UV curve and
            // not on the line.
            const double tMid = 0.5 * (vPair[i].second + vPair[i + 1].second);
            if (ax_gtptvc(adTol, 0, tMid, pz2D, adUv, nullptr, nullptr) != 0 ||
                ax_cvprp0(adTol, dUvTol, pzUvLine, adUv, &dLine, adFoot, &dDist) != 0) {
                ax_ErrorPush("st_IsSameCurve", 1, "ax_cvprp0", __FILE__, __LINE__);
                bSame = 0;
                break;
            }
            // Close enough in UV settles this stretch, and the surface is evaluated only for
            // points that miss the UV tolerance.
            if (dDist <= dUvTol)
                continue;
            if (b3DCheck == 0) {
                bSame = 0;
                break;
            }
            double adP[3], adQ[3];
            // A gap in UV says little about the gap in space, as the surface may map distant UV
            // points close together. The curve point and its foot on the line are therefore both
            // evaluated on the surface and compared against the model tolerance.
            if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr) != 0 ||
                ax_sfvect(adTol, 0, adFoot[0], adFoot[1], pzSurface, adQ, nullptr, nullptr) != 0) {
                ax_ErrorPush("st_IsSameCurve", 2, "ax_sfvect", __FILE__, __LINE__);
                bSame = 0;
                break;
            }
            if (std::hypot(adP[0] - adQ[0], adP[1] - adQ[1], adP[2] - adQ[2]) > dModelTol)
                bSame = 0;
        }
        return 0;
    });
    *pbSame = iGuard == 0 ? bSame : 0;
    // The return code is 0 even after a failed evaluation, which shows only in *pbSame and the
    // pushed error.
    return 0;
}

// Whether a UV curve without crossings runs along the line: the crossing
// search does not report such a curve, whose neighbours then touch the
// line at its ends.
bool st_RunsAlongLine(const double adTol[3], double dUvTol, NW_CURVE* pzUvLine, NW_CURVE* pz2D)
{
    double t0 = 0.0, t1 = 0.0;
    if (pz2D == nullptr || ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
        return false;
    // A range of 0 to 2 is sampled at 0, 2 and 1. The middle sample rejects a curve that meets the
    // line at both ends but bows away between them.
    for (double t : {t0, t1, 0.5 * (t0 + t1)}) {
        double adUv[3] = {0, 0, 0}, dLine = 0.0, dDist = 0.0;
        // Only the UV tolerance decides here; there is no second chance on the surface as in
        // st_IsSameCurve. A failed evaluation counts as not along.
        if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0 ||
            ax_cvprp0(adTol, dUvTol, pzUvLine, adUv, &dLine, nullptr, &dDist) != 0 || dDist > dUvTol)
            return false;
    }
    return true;
}

// Loop, face and surface are all read from apzUvc[0], so the UV curves in the array must belong to
// one loop. iLoopNo is only passed on to the table. Each failing step has its own code, except
// that 1 is shared by the first checks.
int st_CalUvIntersection2(NW_CURVE* pzUvLine, int nUvc, AX_ELEMENT* const* apzUvc, int iLoopNo, int b3DCheck,
                          int* pbOverlap, int* pnInt, DF_INT_PT* pzTable)
{
    // Cleared before the argument check, so the flag is defined even when the call fails. The
    // caller may pass null if it does not need it.
    if (pbOverlap != nullptr)
        *pbOverlap = 0;
    if (pnInt == nullptr || pzTable == nullptr || pzUvLine == nullptr || apzUvc == nullptr || nUvc <= 0)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnInt = 0;
    double adTol[3], adUvTol[2] = {0, 0}, dModelTol = 0.0;
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_GetTol(adTol) != 0 || ax_GetModelUVTolerance(pzModel, 0, &adUvTol[0]) != 0 ||
        ax_GetModelUVTolerance(pzModel, 1, &adUvTol[1]) != 0 || ax_GetModelTolerance(pzModel, 0, &dModelTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcLoop(apzUvc[0], &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 1, "ax_GetUvcLoop");
    if (ax_GetUvcSurfaceGeometryPtr(apzUvc[0], &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 2, "ax_GetUvcSurfaceGeometryPtr");
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 3, "ax_GetLoopFace");
    int bPrecise = 0;
    if (ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0)
        return ax_Fail(NAME, 4, "ax_CheckPreciseUVCurveIsSet");
    // This comes before the search and before any 2D curve pointer is fetched, so that both work
    // on the curves made here.
    if (bPrecise == 0) {
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(NAME, 5, "ax_stfcpu");
        if (ax_cluvfc(pzFace) != 0)
            return ax_Fail(NAME, 6, "ax_cluvfc");
    }
    // A zero UV tolerance still takes two reports at one line parameter (a
    // vertex met from both its UV curves) as one crossing.
    const double dSameTol = std::max(adUvTol[0], adTol[1]);
    CrossingMap mapCross;
    // The search covers the whole loop, while apzUvc may hold only some of its UV curves.
    // Crossings on the others stay in the map and are never looked up.
    if (ax_CalculateUVIntersectionInLoop(adTol, adUvTol, pzUvLine, pzLoop, st_OnFoundIntersection, &mapCross) != 0)
        return ax_Fail(NAME, 10, "ax_CalculateUVIntersectionInLoop");
    // Entries from earlier calls stay in the table. Only those from this index on are compared for
    // repeats.
    const int nFirst = pzTable->numpnt;
    for (int i = 0; i < nUvc; ++i) {
        const auto it = mapCross.find(apzUvc[i]);
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (it == mapCross.end() || it->second.empty()) {
            // The sampling serves the flag alone, so it is skipped when the flag is already set or
            // not wanted. A 2D curve that cannot be read is no error here, unlike below where
            // crossings depend on it.
            if (pbOverlap != nullptr && *pbOverlap == 0 &&
                ax_GetUvc2DCurveGeometryPtr(apzUvc[i], &iStatus, &pz2D) == 0 &&
                st_RunsAlongLine(adTol, adUvTol[0], pzUvLine, pz2D))
                *pbOverlap = 1;
            continue;
        }
        if (ax_GetUvc2DCurveGeometryPtr(apzUvc[i], &iStatus, &pz2D) != 0 || pz2D == nullptr)
            return ax_Fail(NAME, 20, "ax_GetUvc2DCurveGeometryPtr");
        int bSame = 0;
        if (st_IsSameCurve(adTol, adUvTol[0], dModelTol, pzUvLine, pz2D, pzSurface, it->second, b3DCheck, &bSame) !=
            0)
            return ax_Fail(NAME, 21, "st_IsSameCurve");
        // All crossings of this curve are dropped, its ends included. A neighbouring curve that
        // meets the line at such an end can still report it.
        if (bSame == 1) {
            if (pbOverlap != nullptr)
                *pbOverlap = 1;
            continue;
        }
        for (const auto& z : it->second) {
            bool bTwice = false;
            // With a tolerance of 0.001, an entry at 2.0 absorbs a crossing at 2.0004 but not one
            // at 2.002.
            for (int j = nFirst; j < pzTable->numpnt && !bTwice; ++j)
                bTwice = std::fabs(pzTable->para[j] - z.first) < dSameTol;
            if (bTwice) {
                // The flag thus also tells of a crossing reported twice, not only of a curve along
                // the line.
                if (pbOverlap != nullptr)
                    *pbOverlap = 1;
                continue;
            }
            // The table receives the index within apzUvc, so it is meaningful only together with
            // that same array.
            if (df_AddValueToIntPt(pzTable, z.first, iLoopNo, i, z.second) != 0)
                return ax_Fail(NAME, 22, "df_AddValueToIntPt");
            // Counts the crossings added by this call only, without the dropped repeats.
            ++*pnInt;
        }
    }
    if (ax_GetDebugLevel() > 5) {
        char acMessage[128];
        std::snprintf(acMessage, sizeof acMessage, "(cal_uv_InterSection) *nint=(%d)\n", *pnInt);
        ax_ShowMessageString(1, 6, acMessage);
        for (int k = 0; k < *pnInt; ++k) {
            std::snprintf(acMessage, sizeof acMessage, "(cal_uv_InterSection) [%d] pos=[%d],para=(%f,%f)\n", k,
                          pzTable->ints_pos[k], pzTable->para[k], pzTable->para2[k]);
            ax_ShowMessageString(1, 6, acMessage);
        }
    }
    return 0;
}

} // namespace

// Codes from the inner function pass through unchanged, and an exception becomes 99.
int df_CalUvIntersection2(NW_CURVE* pzUvLine, int nUvc, AX_ELEMENT* const* apzUvc, int iLoopNo, int b3DCheck,
                          int* pbOverlap, int* pnInt, DF_INT_PT* pzTable)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        return st_CalUvIntersection2(pzUvLine, nUvc, apzUvc, iLoopNo, b3DCheck, pbOverlap, pnInt, pzTable);
    });
}
