/*
 * Finds the stretch of an iso-parameter curve between its lowest and highest crossing with a
 * loop's uv-curves and trims the curve to it. The search runs in the uv plane: a walk over the
 * loop calls back for a uv-curve at a time, which is intersected with a straight line at the fixed
 * parameter. A shared record carries the inputs to the callback and gathers the extremes, so it
 * must be filled before the walk. Crossings between the two extremes are not kept, so the result
 * is one piece even where the loop leaves and re-enters the line.
 */
#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itUvUv.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

const char* const NAME = "ax_ExtractIsoCrvInLoopArea";
const char* const CHECK_NAME = "st_CheckUvcIsoInt";

// The negative values are results for the caller; the last one is the capacity for crossings per
// uv-curve.
enum : int {
    AX_ISO_NO_CROSSING = -1,
    AX_ISO_NOT_TRIMMED = -2,
    AX_ISO_TOO_SHORT = -3,
    AX_ISO_MAX_CROSSINGS = 100
};

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// What the crossing search of one loop has found so far.
struct IsoCrossing {
    // Serves both as the distance at which a control point counts as on the line and as the
    // shortest span accepted.
    double dParamTol = 0.0;
    double dTol2 = 0.0;
    int bHit = 0;
    NF_SURFACE* pzSurface = nullptr;
    int iDirection = AX_ISO_AT_U;
    double dValue = 0.0;
    CurvePtr pzLine;      // the iso line in (u, v), made on first need
    double dLow = 0.0;    // lowest crossing, in the running parameter
    double dHigh = 0.0;   // highest crossing
    AX_ELEMENT* pzLowUvc = nullptr;
    AX_ELEMENT* pzHighUvc = nullptr;
};

// The running range of the iso curve: v for direction 0, u for 1.
int st_RunningRange(const NF_SURFACE* pzSurface, int iDirection, double adRun[2])
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return 1;
    adRun[0] = iDirection == AX_ISO_AT_U ? v0 : u0;
    adRun[1] = iDirection == AX_ISO_AT_U ? v1 : u1;
    return 0;
}

// The letter in the call is the running parameter, not the fixed one: a curve at fixed u comes
// from nfVisoCv.
int st_FullIsoCurve(const NF_SURFACE* pzSurface, int iDirection, double dValue, NW_CURVE** ppz)
{
    *ppz = nullptr;
    return iDirection == AX_ISO_AT_U ? nfVisoCv(pzSurface, dValue, ppz) : nfUisoCv(pzSurface, dValue, ppz);
}

// Coordinate k of the uv plane that the iso line holds fixed.
int st_FixedCoordinate(int iDirection) { return iDirection == AX_ISO_AT_U ? 0 : 1; }

// Callback of the loop walk; lData is the address of the caller's IsoCrossing. It returns 0 for a
// uv-curve that misses the line too, so a miss is told from a hit by bHit and not by the result.
int st_CheckUvcIsoInt(AX_ELEMENT* pzUvc, int64_t lData)
{
    IsoCrossing* pR = reinterpret_cast<IsoCrossing*>(lData);
    if (pR == nullptr)
        return ax_Fail(CHECK_NAME, 1, "NULL pointer");
    int nCurve = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &nCurve, &pz2D) != 0)
        return ax_Fail(CHECK_NAME, 11, "ax_GetUvc2DCurveGeometryPtr");
    if (nCurve != 1 || pz2D == nullptr)
        return ax_Fail(CHECK_NAME, 12, "No UV curve");
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pz2D, &nCpt) != 0)
        return ax_Fail(CHECK_NAME, 13, "ac_GetNbcNumCpt");
    const int k = st_FixedCoordinate(pR->iDirection);
    const double dWTol = 1e-12;
    double adCpt[3] = {0, 0, 0};
    if (ac_GetNbcCptOrd(dWTol, pz2D, 0, adCpt) != 0)
        return ax_Fail(CHECK_NAME, 21, "ac_GetNbcCptOrd");

    // The control polygon bounds the curve: when it lies wholly on one
    // side of the iso line there is no crossing to look for.
    const double d0 = adCpt[k] - pR->dValue;
    // A first control point already near the line rules out a rejection, so the scan is skipped
    // and the intersection decides.
    if (std::fabs(d0) >= pR->dParamTol) {
        bool bReaches = false;
        for (int i = 1; i < nCpt && !bReaches; ++i) {
            if (ac_GetNbcCptOrd(dWTol, pz2D, i, adCpt) != 0)
                return ax_Fail(CHECK_NAME, 21, "ac_GetNbcCptOrd");
            const double d = adCpt[k] - pR->dValue;
            // Nearness counts even without a change of side, so that a curve that just touches the
            // line is not dropped. A side at u = 0.25 against a line at u = 0.5 has d = -0.25 at
            // both points and is dismissed.
            bReaches = std::fabs(d) < pR->dParamTol || (d < 0) != (d0 < 0);
        }
        if (!bReaches)
            return 0;
    }

    double adRun[2] = {0, 0};
    // The line is built once per walk, but adRun is local and is needed below for the mapping, so
    // both branches read the range.
    if (!pR->pzLine) {
        if (st_RunningRange(pR->pzSurface, pR->iDirection, adRun) != 0)
            return ax_Fail(CHECK_NAME, 22, "gm_GetSurfParamRange");
        // Two control points as x, y, z, weight. For u = 0.5 and v over [0.5, 2.5] they become
        // (0.5, 0.5, 0, 1) and (0.5, 2.5, 0, 1).
        double adLine[8] = {0, 0, 0, 1, 0, 0, 0, 1};
        adLine[k] = adLine[4 + k] = pR->dValue;
        adLine[1 - k] = adRun[0];
        adLine[4 + 1 - k] = adRun[1];
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pzLine = nullptr;
        if (nwStNURB(2, 2, adLine, adKnot, &pzLine) != 0 || pzLine == nullptr)
            return ax_Fail(CHECK_NAME, 23, "nwStNURB");
        pR->pzLine.reset(pzLine);
    } else if (st_RunningRange(pR->pzSurface, pR->iDirection, adRun) != 0) {
        return ax_Fail(CHECK_NAME, 22, "gm_GetSurfParamRange");
    }

    const ZB_TOL zTol{pR->dParamTol, pR->dTol2, pR->dParamTol};
    double adPair[2 * AX_ISO_MAX_CROSSINGS];
    double* pdPair = adPair;
    // Goes in as the capacity of adPair in pairs and bounds the loop over the results afterwards.
    int32_t nPair = AX_ISO_MAX_CROSSINGS;
    const int iRc = itUvUv(pR->pzSurface, pR->pzLine.get(), pz2D, nullptr, nullptr, &zTol, nullptr, 0, &nPair,
                           &pdPair, nullptr, nullptr);
    // A full array keeps the crossings found.
    if (iRc != 0 && iRc != -1)
        return ax_Fail(CHECK_NAME, 31, "itUvUv");
    // The first value of a pair is the parameter on the iso line; the second is not used. Over
    // [0.5, 2.5] the values 0.25 and 0.75 become 0.5 + 0.25 * 2 = 1 and 0.5 + 0.75 * 2 = 2.
    for (int32_t i = 0; i < nPair; ++i) {
        // The iso line runs over [0, 1]: its parameter maps onto the
        // running range of the surface.
        const double t = adRun[0] + pdPair[2 * i] * (adRun[1] - adRun[0]);
        // Strict comparison: where two uv-curves meet the line in their common corner at equal t,
        // the one visited first is reported.
        if (t < pR->dLow) {
            pR->dLow = t;
            pR->pzLowUvc = pzUvc;
        }
        if (t > pR->dHigh) {
            pR->dHigh = t;
            pR->pzHighUvc = pzUvc;
        }
        pR->bHit = 1;
    }
    return 0;
}

} // namespace

int ax_ExtractIsoCrvInLoopArea(NF_SURFACE* pzSurface, int iDirection, double dValue, AX_ELEMENT* pzLoop,
                               int bWholeRange, NW_CURVE** ppzCurve, double* pdStart, double* pdEnd,
                               AX_ELEMENT* apzUvc[2])
{
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pdStart != nullptr)
        *pdStart = 0.0;
    if (pdEnd != nullptr)
        *pdEnd = 0.0;
    if (apzUvc != nullptr)
        apzUvc[0] = apzUvc[1] = nullptr;

    double adRun[2] = {0, 0};
    if (pzSurface == nullptr || st_RunningRange(pzSurface, iDirection, adRun) != 0)
        return ax_Fail(NAME, 12, "gm_GetSurfParamRange");
    IsoCrossing zR;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &zR.dParamTol) != 0 ||
        ax_GetModelUVTolerance(ax_GetModel(), 1, &zR.dTol2) != 0)
        return ax_Fail(NAME, 13, "ax_GetModelUVTolerance");

    // The range and the tolerances are read before this branch, so 12 and 13 can result here as
    // well. The uv-curve outputs stay null.
    if (bWholeRange != 0) {
        if (ppzCurve != nullptr && st_FullIsoCurve(pzSurface, iDirection, dValue, ppzCurve) != 0)
            return ax_Fail(NAME, 11, "fpCalcIsoCrv");
        if (pdStart != nullptr)
            *pdStart = adRun[0];
        if (pdEnd != nullptr)
            *pdEnd = adRun[1];
        return 0;
    }

    zR.pzSurface = pzSurface;
    zR.iDirection = iDirection;
    zR.dValue = dValue;
    // Seeded the wrong way round, so that a first crossing inside the range sets both ends: over
    // [0.5, 2.5] a crossing at 1 gives low = high = 1.
    zR.dLow = adRun[1];
    zR.dHigh = adRun[0];
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckUvcIsoInt, 1, reinterpret_cast<int64_t>(&zR)) != 0)
        return ax_Fail(NAME, 21, "ax_DoForAllWithData");
    if (zR.bHit == 0)
        return AX_ISO_NO_CROSSING;
    // A single touch at 1.5 gives 1.5 > 1.5 - tolerance and ends here.
    if (zR.dLow > zR.dHigh - zR.dParamTol)
        return AX_ISO_TOO_SHORT;

    // Written before the curve is made: results 22, 23 and -2 leave these outputs filled and just
    // the curve null.
    if (pdStart != nullptr)
        *pdStart = zR.dLow;
    if (pdEnd != nullptr)
        *pdEnd = zR.dHigh;
    if (apzUvc != nullptr) {
        apzUvc[0] = zR.pzLowUvc;
        apzUvc[1] = zR.pzHighUvc;
    }
    if (ppzCurve == nullptr)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 22, "ax_GetTol");
    NW_CURVE* pzFull = nullptr;
    if (st_FullIsoCurve(pzSurface, iDirection, dValue, &pzFull) != 0)
        return ax_Fail(NAME, 23, "fpCalcIsoCrv");
    // Frees the full curve on success and on a failed trim; the caller gets the trimmed one alone.
    CurvePtr zFull(pzFull);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwTrmNbs(&zTol, zR.dLow, zR.dHigh, zFull.get(), ppzCurve) != 0) {
        *ppzCurve = nullptr;
        return ax_Fail(NAME, AX_ISO_NOT_TRIMMED, "nwTrmNbs");
    }
    return 0;
}
