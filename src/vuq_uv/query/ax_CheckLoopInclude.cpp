/*
 * Decides whether curves lie inside or outside a closed 2D outline by classifying sample points on
 * them. The public functions fill an IncludeData with tolerances, outline and sampling mode, and
 * one routine samples a curve and classifies its points against the outline. For a loop, that
 * routine is reached through a list walk that carries the record as an integer; the other
 * functions call it directly on an array of curves. The record also brings the answer back, so it
 * must outlive the walk and its iResult is read only afterwards.
 */
#include "vuq_uv/query/ax_CheckLoopInclude.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_xwLioChk.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

const char* const NAME_INCLUDE = "ax_CheckLoopInclude2";
const char* const NAME_ALL = "ax_CheckLoopIncludeForAllPoint";
const char* const NAME_PRECISE = "ax_CheckLoopIncludePrecisely";
const char* const NAME_UVC = "st_CheckOneUvcIncludedInLoop";
const char* const NAME_NBC = "st_CheckOneNbcIncludedInLoop";
// MODE_MIDPOINT takes one point, MODE_ORDER requests as many samples as the curve's order, and
// MODE_AT_LEAST the larger of the order and a wanted count.
enum : int { MODE_MIDPOINT = 0, MODE_ORDER = 1, MODE_AT_LEAST = 2 };
// The values gm_xwLioChk's answer is compared with. They are stored in iResult unchanged, so 0
// there means on the outline or undecided.
enum : int { CLASS_INSIDE = -1, CLASS_ON = 0, CLASS_OUTSIDE = 1 };
// A visitor's answer that ends the walk without failure.
const int STOP = -1;

// Input and output of one check. With bCollect set, the classes met are gathered in abSeen and
// iResult is not used; otherwise iResult holds the verdict. The outline curves are borrowed.
struct IncludeData {
    double adUvTol[2] = {0, 0};
    int iMode = MODE_MIDPOINT;
    int nSample = 0;
    int bCollect = 0;
    std::set<AX_ELEMENT*> setSkip;
    int nPolyline = 0;
    NW_CURVE* const* apzPolyline = nullptr;
    int iResult = 0;
    int abSeen[3] = {0, 0, 0};  // inside, on, outside
};

int st_ReadUvTol(double dFactor, double adUvTol[2])
{
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &adUvTol[0]) != 0 ||
        ax_GetModelUVTolerance(ax_GetModel(), 1, &adUvTol[1]) != 0)
        return 1;
    adUvTol[0] *= dFactor;
    return 0;
}

// Frees the sample array on every return, including the one after a failed sampling call.
struct Params {
    double* pd = nullptr;
    ~Params()
    {
        void* p = pd;
        ax_free(&p);
    }
};

// The sample parameters of a curve for the record's mode.
int st_Parameters(const IncludeData& r, const double adTol[3], NW_CURVE* pzCurve, std::vector<double>* pv)
{
    pv->clear();
    if (r.iMode == MODE_MIDPOINT) {
        double a = 0.0, b = 0.0;
        if (ac_GetNbcStartParam(pzCurve, &a) != 0)
            return ax_Fail(NAME_NBC, 21, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(pzCurve, &b) != 0)
            return ax_Fail(NAME_NBC, 22, "ac_GetNbcEndParam");
        // The middle of the parameter range, not of the arc length: a range from 2 to 6 gives 4.
        pv->push_back(0.5 * (a + b));
        return 0;
    }
    if (r.iMode != MODE_ORDER && r.iMode != MODE_AT_LEAST)
        return ax_Fail(NAME_NBC, 51, "invalid flag");
    int k = 0;
    if (ac_GetNbcOrder(pzCurve, &k) != 0)
        return ax_Fail(NAME_NBC, r.iMode == MODE_ORDER ? 31 : 41, "ac_GetNbcOrder");
    int m = k;
    // The order is the lower bound. Order 4 with nSample 10 requests max(4, 11) = 11; with nSample
    // 0 the wanted count is 1, or 2 when the curve has two knots, and the order 4 wins. The knot
    // array is freed at once because only its count matters.
    if (r.iMode == MODE_AT_LEAST) {
        int d = r.nSample + 1;
        if (r.nSample <= 0) {
            int nKnot = 0;
            double* pdKnot = nullptr;
            if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, &pdKnot) != 0)
                return ax_Fail(NAME_NBC, 42, "gm_GetNbcKnots");
            void* p = pdKnot;
            ax_free(&p);
            if (nKnot == 2)
                d = 2;
        }
        m = std::max(k, d);
    }
    Params z;
    int n = 0;
    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, m, &n, &z.pd) != 0)
        return ax_Fail(NAME_NBC, r.iMode == MODE_ORDER ? 32 : 43, "gm_SamplePointsOnCurve");
    if (z.pd != nullptr)
        pv->assign(z.pd, z.pd + n);
    return 0;
}

// 0 go on with the next curve, STOP the walk is decided, else a failure.
int st_CheckOneNbcIncludedInLoop(IncludeData* pr, NW_CURVE* pzCurve)
{
    if (pr == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME_NBC, 1, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_NBC, 1, "ax_GetTol");
    std::vector<double> vParam;
    if (const int iRc = st_Parameters(*pr, adTol, pzCurve, &vParam))
        return iRc;
    // A curve without samples cannot decide anything, so it counts as undecided and the walk goes
    // on.
    if (vParam.empty()) {
        if (!pr->bCollect)
            pr->iResult = 0;
        return 0;
    }
    const double adLioTol[3] = {pr->adUvTol[0], pr->adUvTol[1], pr->adUvTol[0]};
    bool bInside = false;
    for (double t : vParam) {
        double adPoint[3] = {0, 0, 0};
        if (nwGtPtVc(reinterpret_cast<const ZB_TOL*>(adTol), 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
            return ax_Fail(NAME_NBC, 61, "nwGtPtVc");
        int c = 0;
        if (gm_xwLioChk(adLioTol, adPoint, pr->nPolyline, pr->apzPolyline, &c) != 0)
            return ax_Fail(NAME_NBC, 62, "gm_xwLioChk");
        // Collecting looks at every sample and never stops early. Index 0 is inside, 1 on and 2
        // anything else, so a curve with points inside and on the outline sets {1, 1, 0}.
        if (pr->bCollect) {
            pr->abSeen[c == CLASS_INSIDE ? 0 : c == CLASS_ON ? 1 : 2] = 1;
            continue;
        }
        // With the midpoint or order mode, the first sample off the outline decides. With
        // MODE_AT_LEAST, one outside sample decides at once, but an inside one is only remembered,
        // since a later sample may still lie outside: inside, on, outside gives outside.
        if (pr->iMode != MODE_AT_LEAST) {
            if (c != CLASS_ON) {
                pr->iResult = c;
                return STOP;
            }
        } else if (c == CLASS_OUTSIDE) {
            pr->iResult = CLASS_OUTSIDE;
            return STOP;
        } else if (c == CLASS_INSIDE) {
            bInside = true;
        }
    }
    if (pr->bCollect)
        return 0;
    if (bInside) {
        pr->iResult = CLASS_INSIDE;
        return STOP;
    }
    pr->iResult = 0;
    return 0;
}

int st_CheckOneUvcIncludedInLoop(AX_ELEMENT* pzUvc, int64_t lData)
{
    IncludeData* pr = reinterpret_cast<IncludeData*>(lData);
    // Cleared for each UV curve, so a skipped or undecided one leaves 0 and no earlier value shows
    // through.
    pr->iResult = 0;
    if (pr->setSkip.count(pzUvc) != 0)
        return 0;
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz) != 0)
        return ax_Fail(NAME_UVC, 1, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz == nullptr)
        return ax_Fail(NAME_UVC, 2, "No UV geometry");
    // STOP is negative and passes through to end the list walk; only positive codes are failures.
    const int iRc = st_CheckOneNbcIncludedInLoop(pr, pz);
    if (iRc > 0)
        return ax_Fail(NAME_UVC, 11, NAME_NBC);
    return iRc;
}

} // namespace

int ax_CheckLoopInclude2(AX_ELEMENT* pzLoop, int nSkip, AX_ELEMENT* const* apzSkipUvc, int nPolyline,
                         NW_CURVE* const* apzPolyline, int* piResult)
{
    if (pzLoop == nullptr || apzPolyline == nullptr || piResult == nullptr || nPolyline < 1)
        return ax_Fail(NAME_INCLUDE, 1, "NULL Input");
    IncludeData r;
    if (st_ReadUvTol(1.0, r.adUvTol) != 0)
        return ax_Fail(NAME_INCLUDE, 1, "ax_GetModelUVTolerance");
    for (int i = 0; i < nSkip && apzSkipUvc != nullptr; ++i)
        r.setSkip.insert(apzSkipUvc[i]);
    r.nPolyline = nPolyline;
    r.apzPolyline = apzPolyline;
    *piResult = -2;
    const int64_t lData = reinterpret_cast<int64_t>(&r);
    int iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckOneUvcIncludedInLoop, 1, lData);
    if (iRc > 0)
        return ax_Fail(NAME_INCLUDE, 11, "ax_DoForAllWithData");
    // The walk was not stopped, so no midpoint was off the outline. The second pass samples more
    // densely, and the first UV curve that has an answer decides for the loop.
    if (iRc == 0) {
        // Every midpoint on the other loop: samples along the curves decide.
        r.iMode = MODE_AT_LEAST;
        r.nSample = 0;
        r.iResult = 0;
        iRc = ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckOneUvcIncludedInLoop, 1, lData);
        if (iRc > 0)
            return ax_Fail(NAME_INCLUDE, 12, "ax_DoForAllWithData");
    }
    switch (r.iResult) {
    case CLASS_INSIDE:
        *piResult = 1;
        return 0;
    case CLASS_OUTSIDE:
        *piResult = 0;
        return 0;
    // Still undecided after both passes. The return value -1 tells this apart from a decided
    // answer (0), and it is not recorded as a failure.
    case 0:
        *piResult = -1;
        return -1;
    default:
        return ax_Fail(NAME_INCLUDE, 21, "Invalid Flag");
    }
}

int ax_CheckLoopInclude(AX_ELEMENT* pzLoop, int nPolyline, NW_CURVE* const* apzPolyline, int* piResult)
{
    return ax_CheckLoopInclude2(pzLoop, 0, nullptr, nPolyline, apzPolyline, piResult);
}

int ax_CheckLoopIncludeForAllPoint(int nCurve, NW_CURVE* const* apzCurve, int nPolyline,
                                   NW_CURVE* const* apzPolyline, int nSample, int aiSeen[3])
{
    if (apzCurve == nullptr || apzPolyline == nullptr || aiSeen == nullptr || nCurve < 1 || nPolyline < 1)
        return ax_Fail(NAME_ALL, 1, "null pointer");
    IncludeData r;
    if (st_ReadUvTol(2.0, r.adUvTol) != 0)
        return ax_Fail(NAME_ALL, 1, "ax_GetModelUVTolerance");
    r.iMode = MODE_AT_LEAST;
    r.nSample = nSample;
    r.bCollect = 1;
    r.nPolyline = nPolyline;
    r.apzPolyline = apzPolyline;
    // Only positive codes count, as collecting never yields STOP. The seen flags add up over the
    // curves and are copied out once all have passed, so a failure leaves aiSeen untouched.
    for (int i = 0; i < nCurve; ++i)
        if (st_CheckOneNbcIncludedInLoop(&r, apzCurve[i]) > 0)
            return ax_Fail(NAME_ALL, 11, NAME_NBC);
    std::copy(r.abSeen, r.abSeen + 3, aiSeen);
    return 0;
}

int ax_CheckLoopIncludePrecisely(int nCurve, NW_CURVE* const* apzCurve, int nPolyline,
                                 NW_CURVE* const* apzPolyline, int* piResult)
{
    if (apzCurve == nullptr || apzPolyline == nullptr || piResult == nullptr || nCurve < 1 || nPolyline < 1)
        return ax_Fail(NAME_PRECISE, 1, "null pointer");
    IncludeData r;
    if (st_ReadUvTol(2.0, r.adUvTol) != 0)
        return ax_Fail(NAME_PRECISE, 1, "ax_GetModelUVTolerance");
    r.iMode = MODE_AT_LEAST;
    r.nPolyline = nPolyline;
    r.apzPolyline = apzPolyline;
    *piResult = -1;
    bool bInside = false;
    for (int i = 0; i < nCurve; ++i) {
        r.iResult = -2;
        const int iRc = st_CheckOneNbcIncludedInLoop(&r, apzCurve[i]);
        if (iRc > 0)
            return ax_Fail(NAME_PRECISE, 11, NAME_NBC);
        // Outside on a single curve settles the answer, while inside has to wait for the remaining
        // curves. Results inside, undecided, outside therefore give 0, and inside, undecided give
        // 1.
        if (iRc == STOP && r.iResult == CLASS_OUTSIDE) {
            *piResult = 0;
            return 0;
        }
        if (iRc == STOP)
            bInside = true;
    }
    if (bInside) {
        *piResult = 1;
        return 0;
    }
    // Every curve was undecided, so *piResult keeps the -1 set at the start.
    return -1;
}
