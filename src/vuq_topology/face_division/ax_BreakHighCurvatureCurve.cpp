/*
 * Reduces the curvature of an edge that bends more sharply than the model's minimum radius allows.
 * One step measures the largest curvature, tries to replace the curve by a cubic spline fitted
 * within tolerance, measures again, and breaks the edge at the sharpest point if that was not
 * enough. The recursive entry repeats the step on both pieces down to a depth limit. The three
 * tolerances read at the start of a step are handed down through the helpers, the second serving
 * knots and the smallest legal radius, the third lengths and the fit.
 */
#include "vuq_topology/face_division/ax_BreakHighCurvatureCurve.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfMaxCurvature.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcchkapx.h"
#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/construction/nw_interp.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Returned for an edge that must not be changed. It is not zero, so the recursive form reports it
// as a failure of the step.
constexpr int AX_RC_FORBID_CHANGE = -100;
// Conversion type of switch 296 under which risky and short edges stay.
constexpr int CONVERSION_TYPE_PDQ = 2;
// An edge shorter than this many times its smallest radius stays then.
constexpr double SHORT_EDGE_RADII = 10.0;
// Results of st_ApproximateCurve besides 0 and failures.
constexpr int APX_NOT_CREATED = 100;
// Both results are positive like the failure codes, so st_HealEdge has to test for them before it
// treats other non-zero values as errors. It turns them into -1, which lets its callers recognise
// a real failure by "> 0".
constexpr int APX_TOO_SHORT = 200;
// Results of st_HealEdge.
constexpr int HEAL_NOT_APPROXIMATED = -1;
// Iterations of the interpolation per knot value of the curve.
constexpr int ITERATIONS_PER_KNOT = 50;
// Chord-length parameters (the order argument is not used).
constexpr int PARAM_ORDER = 4;

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The rows of the interpolation: pass points, the same with weight 1, their
// spline and curve parameters; room doubles from 4.
class PassPoints {
public:
    PassPoints() = default;
    // The destructor frees the raw arrays, so a copy would free them a second time.
    PassPoints(const PassPoints&) = delete;
    PassPoints& operator=(const PassPoints&) = delete;
    ~PassPoints()
    {
        for (void** pp : {reinterpret_cast<void**>(&m_adPoint), reinterpret_cast<void**>(&m_adHomogeneous),
                          reinterpret_cast<void**>(&m_adSpline), reinterpret_cast<void**>(&m_adCurve)})
            ax_free(pp);
    }
    int Count() const { return m_n; }
    const double* Points() const { return m_adPoint; }
    const double* Homogeneous() const { return m_adHomogeneous; }
    // The one writable view: nwParamPnts rewrites the spline parameters in place, while the curve
    // parameters must keep naming positions on the source curve.
    double* Spline() { return m_adSpline; }
    const double* Curve() const { return m_adCurve; }
    // (p, t) at index i, later entries shifted up. False without memory.
    bool Insert(int i, const double p[3], double t)
    {
        // Growing comes before any shifting, so a failed insertion leaves the rows as they were.
        // The index must lie in 0 to m_n, which is not checked here.
        if (m_n == m_nRoom && !Grow())
            return false;
        // Runs from the end downward so that no row is overwritten before it has moved. Inserting
        // at 1 into two rows moves row 1 to 2 and leaves row 0 alone.
        for (int j = m_n; j > i; --j) {
            for (int k = 0; k < 3; ++k)
                m_adPoint[3 * j + k] = m_adPoint[3 * (j - 1) + k];
            for (int k = 0; k < 4; ++k)
                m_adHomogeneous[4 * j + k] = m_adHomogeneous[4 * (j - 1) + k];
            m_adSpline[j] = m_adSpline[j - 1];
            m_adCurve[j] = m_adCurve[j - 1];
        }
        for (int k = 0; k < 3; ++k)
            m_adPoint[3 * i + k] = m_adHomogeneous[4 * i + k] = p[k];
        m_adHomogeneous[4 * i + 3] = 1.0;
        // A new row starts with the same parameter on both curves; the two drift apart once the
        // spline parameters are recomputed.
        m_adSpline[i] = m_adCurve[i] = t;
        ++m_n;
        return true;
    }

private:
    // The first call makes room for 4 rows, that is 12, 16, 4 and 4 doubles; later calls go to 8,
    // 16 and so on.
    bool Grow()
    {
        const size_t nOld = static_cast<size_t>(m_nRoom), nNew = m_nRoom == 0 ? 4 : 2 * nOld;
        if (nOld == 0) {
            void* p[4] = {nullptr, nullptr, nullptr, nullptr};
            if (ax_calloc(3 * nNew, sizeof(double), &p[0]) != 0 || ax_calloc(4 * nNew, sizeof(double), &p[1]) != 0 ||
                ax_calloc(nNew, sizeof(double), &p[2]) != 0 || ax_calloc(nNew, sizeof(double), &p[3]) != 0) {
                // Some of the four may have been allocated before the failing one. The members are
                // still null at this point, so nothing refers to the freed memory.
                for (void*& q : p)
                    ax_free(&q);
                return false;
            }
            m_adPoint = static_cast<double*>(p[0]);
            m_adHomogeneous = static_cast<double*>(p[1]);
            m_adSpline = static_cast<double*>(p[2]);
            m_adCurve = static_cast<double*>(p[3]);
        } else if (ax_realloc(3 * nOld, sizeof(double), 3 * nNew, reinterpret_cast<void**>(&m_adPoint)) != 0 ||
                   ax_realloc(4 * nOld, sizeof(double), 4 * nNew, reinterpret_cast<void**>(&m_adHomogeneous)) != 0 ||
                   ax_realloc(nOld, sizeof(double), nNew, reinterpret_cast<void**>(&m_adSpline)) != 0 ||
                   ax_realloc(nOld, sizeof(double), nNew, reinterpret_cast<void**>(&m_adCurve)) != 0) {
            // The arrays that grew keep their entries; the room stays as it
            // was, which every array still has.
            return false;
        }
        // Raised only after all four arrays have the new size, so m_nRoom is a size that each of
        // them really has.
        m_nRoom = static_cast<int>(nNew);
        return true;
    }

    // Rows in use and rows allocated, with m_n never above m_nRoom.
    int m_n = 0, m_nRoom = 0;
    double* m_adPoint = nullptr;
    double* m_adHomogeneous = nullptr;
    double* m_adSpline = nullptr;
    double* m_adCurve = nullptr;
};

// A cubic spline through points of the curve, points added where it departs
// from the curve by more than the fitting tolerance.
int st_ApproximateCurve(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzNew)
{
    static const char* const acName = "st_ApproximateCurve";
    *ppzNew = nullptr;
    double dLength = 0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength) != 0)
        return ax_Fail(acName, 11, "ax_CalculateCurveLengthByPassPoints");
    // The third entry is the fitting tolerance put in by st_HealEdge. A curve shorter than that is
    // not worth fitting and is reported as a soft result.
    if (dLength < adTol[2])
        return APX_TOO_SHORT;
    grh::CurveHolder zClean;
    const int iRmv = mcRmvSeg(adTol, pzCurve, &zClean.p);
    if (iRmv > 0)
        return ax_Fail(acName, 12, "mcRmvSeg");
    // A negative result or no curve is not an error: the messages are dropped and a plain copy is
    // used instead. Either way zClean owns a curve of its own, and everything below evaluates that
    // one.
    if (iRmv < 0 || zClean.p == nullptr) {
        erClear();
        zClean.Reset();
        if (nwCpyNbs(pzCurve, &zClean.p) != 0 || zClean.p == nullptr)
            return ax_Fail(acName, 13, "nwCpyNbs");
    }
    int nKnot = 0;
    double* adKnot = nullptr;
    if (gm_GetNbcKnots(adTol[1], zClean.p, &nKnot, &adKnot) != 0 || nKnot < 2)
        return ax_Fail(acName, 13, "gm_GetNbcKnots");
    // Holds the address of adKnot and frees the array on every return from here on.
    struct FreeKnots {
        double** pp;
        ~FreeKnots() { ax_free(reinterpret_cast<void**>(pp)); }
    } zFreeKnots{&adKnot};
    // Each pass adds at most one point, so this also bounds the number of points. A curve with
    // only its two end knots gets 100 passes.
    const long nLimit = static_cast<long>(ITERATIONS_PER_KNOT) * nKnot;

    const ZB_TOL zTol = st_ZbTol(adTol);
    PassPoints zPass;
    double p[3], q[3];
    const double t0 = adKnot[0], t1 = adKnot[nKnot - 1];
    // The fit starts from the two end points alone; they remain the first and last rows, because
    // later points go in between.
    if (nwGtPtVc(&zTol, 0, t0, zClean.p, p, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, t1, zClean.p, q, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "nwGtPtVc");
    if (!zPass.Insert(0, p, t0) || !zPass.Insert(1, q, t1))
        return ax_Fail(acName, 23, "ax_realloc");
    // Ends closer than the tolerance count as closed. For a range of 0 to 1 the rows then stand at
    // 0, 0.5 and 1.
    if (std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2])) <
        adTol[2]) {
        // A closed curve: its middle keeps the spline from collapsing.
        const double tm = 0.5 * (t0 + t1);
        if (nwGtPtVc(&zTol, 0, tm, zClean.p, p, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "nwGtPtVc");
        if (!zPass.Insert(1, p, tm))
            return ax_Fail(acName, 23, "ax_realloc");
    }
    // Each pass interpolates all points, compares the spline with the curve, and either accepts it
    // or adds one point of the curve where the check asks for it. The holder is local to the pass,
    // so a rejected spline is freed before the next one is made.
    for (long iIteration = 0; iIteration < nLimit; ++iIteration) {
        grh::CurveHolder zSpline;
        if (gm_InterpolatePointByCubicSpline(zPass.Count(), zPass.Homogeneous(), zPass.Spline(), &zSpline.p) != 0 ||
            zSpline.p == nullptr)
            return ax_Fail(acName, 21, "gm_InterpolatePointByCubicSpline");
        int iSplit = -1;
        double dSplit = 0;
        // Both parameter sets are passed because a row's position on the spline and on the curve
        // differ after the first reparametrisation.
        const int iChk = mcChkApx(adTol, nKnot, adKnot, zClean.p, zPass.Count(), zPass.Spline(), zPass.Curve(),
                                  zSpline.p, 0, &iSplit, &dSplit, nullptr, nullptr, nullptr, nullptr);
        if (iChk > 0)
            return ax_Fail(acName, 22, "mcChkApx");
        // Only -1 asks for another point. Any other result that is not positive accepts the
        // spline, and Release hands its ownership to the caller.
        if (iChk != -1) {
            *ppzNew = zSpline.Release();
            return 0;
        }
        // iSplit names the span between rows iSplit and iSplit + 1, so three rows allow 0 or 1.
        // The test keeps the insertion index off both ends.
        if (iSplit < 0 || iSplit >= zPass.Count() - 1)
            return ax_Fail(acName, 22, "mcChkApx");
        // The new point is taken from the curve, not from the spline, so that the next spline is
        // drawn towards the curve.
        if (nwGtPtVc(&zTol, 0, dSplit, zClean.p, p, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "nwGtPtVc");
        if (!zPass.Insert(iSplit + 1, p, dSplit))
            return ax_Fail(acName, 23, "ax_realloc");
        // Recomputes the parameters of all rows from the points, since one more point changes the
        // spacing. The accepted spline may therefore have another parameter range than the curve
        // it replaces.
        if (nwParamPnts(&zTol, PARAM_ORDER, zPass.Count(), zPass.Points(), zPass.Spline()) != 0)
            return ax_Fail(acName, 24, "nwParamPnts");
    }
    // The passes are used up without an accepted spline. st_HealEdge clears this message again and
    // keeps the old curve.
    ax_ErrorPush(acName, APX_NOT_CREATED, "Not created", __FILE__, __LINE__);
    return APX_NOT_CREATED;
}

// 0 the edge's curve replaced by its approximation; -1 none was made.
int st_HealEdge(const double adTol[3], double dFitTol, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_HealEdge";
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    // Only the third tolerance is exchanged for the fit; both present callers pass adTol[2], which
    // leaves the set unchanged.
    const double adFit[3] = {adTol[0], adTol[1], dFitTol};
    grh::CurveHolder zNew;
    const int iRc = st_ApproximateCurve(adFit, pzCurve, &zNew.p);
    if (iRc == APX_NOT_CREATED || iRc == APX_TOO_SHORT) {
        // No approximation is a normal outcome, so its messages must not stay behind on the error
        // stack.
        erClear();
        return HEAL_NOT_APPROXIMATED;
    }
    if (iRc != 0)
        return ax_Fail(acName, 12, "st_ApproximateCurve");
    // The replacement works on the curve element, not on the geometry pointer read above, so the
    // element is fetched separately.
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeCurve");
    if (ax_ReplaceCurveGeometry(pzCurveElement, zNew.p) != 0)
        return ax_Fail(acName, 14, "ax_ReplaceCurveGeometry");
    return 0;
}

// Risky for the quality checks: the edge lies on a surface that meets
// itself or bends more sharply than the limit.
int st_IsRiskyEdgeForPDQ(const double adTol[3], AX_ELEMENT* pzEdge, double dCurvatureLimit, int* pbRisky)
{
    static const char* const acName = "st_IsRiskyEdgeForPDQ";
    if (pbRisky == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRisky = 0;
    double dTol0 = 0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 11, "ax_GetTolByIndex");
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    // The edge has a parameter curve for each face use, and through it each surface it lies on is
    // examined. The first risky one settles the answer.
    if (ax_GetAllUvcInEdge(pzEdge, &nUvc, &apzUvc) != 0)
        return ax_Fail(acName, 12, "ax_GetAllUvcInEdge");
    struct FreeUvcs {
        AX_ELEMENT*** ppp;
        ~FreeUvcs() { ax_free(reinterpret_cast<void**>(ppp)); }
    } zFree{&apzUvc};
    for (int i = 0; i < nUvc; ++i) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(apzUvc[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcSurfaceGeometryPtr");
        int bSelfInt = 0;
        if (gm_CheckSelfIntSurf2(adTol, dTol0, pzSurface, &bSelfInt, nullptr) != 0)
            return ax_Fail(acName, 22, "gm_CheckSelfIntSurf2");
        // Stays at -1 when the surface meets itself: the curvature is then not computed, and the
        // intersection alone makes the edge risky. A curvature equal to the limit is not risky.
        double dMax = -1.0;
        if (bSelfInt == 0 && gm_CalcNbfMaxCurvature(adTol, pzSurface, 0.0, &dMax, nullptr, nullptr) != 0)
            return ax_Fail(acName, 23, "gm_CalcNbfMaxCurvature");
        if (bSelfInt != 0 || dMax > dCurvatureLimit) {
            *pbRisky = 1;
            return 0;
        }
    }
    return 0;
}

// The caller passes its name and two codes, so one body serves both measurements and the errors
// still tell them apart: 11 and 12 before healing, 22 and 23 after. The geometry pointer is read
// anew each time because healing replaces the curve.
int st_MaxCurvature(const double adTol[3], AX_ELEMENT* pzEdge, const char* acName, int iCurve, int iCurvature,
                    double* pdMax, double* pdParam)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, iCurve, "ax_GetEdgeGeometryPtr");
    if (gm_CalcNbcMaxCurvature(adTol, pzCurve, -1.0, pdMax, pdParam) != 0)
        return ax_Fail(acName, iCurvature, "gm_CalcNbcMaxCurvature");
    return 0;
}

// One step on one edge. A result of 0 with *pbBroken still 0 can mean that the edge was smooth
// enough, was left alone on purpose, or got a new curve without being broken.
int st_BreakCurveAtMaxCurvature(const double adTol[3], double dMinRadius, double dCoincTol, AX_ELEMENT* pzEdge,
                                int* pbBroken, AX_ELEMENT* apzNew[2])
{
    static const char* const acName = "st_BreakCurveAtMaxCurvature";
    (void)dCoincTol;
    if (pbBroken == nullptr || apzNew == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    *pbBroken = 0;
    apzNew[0] = apzNew[1] = nullptr;
    // Written as a negation so that a radius that is not a number is refused as well. With a
    // positive tolerance it also keeps the division below away from zero.
    if (!(dMinRadius >= adTol[1]))
        return ax_Fail(acName, 1, "illegal radius");
    // Curvature is the reciprocal of the radius: a smallest radius of 0.5 gives a limit of 2, and
    // only values above 2 go further.
    const double k = 1.0 / dMinRadius;
    double dMax = 0, dParam = 0;
    if (const int iRc = st_MaxCurvature(adTol, pzEdge, acName, 11, 12, &dMax, &dParam))
        return iRc;
    if (dMax <= k)
        return 0;

    int iConversion = 0;
    ax_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, &iConversion);
    if (iConversion == CONVERSION_TYPE_PDQ) {
        int bRisky = 0;
        // If the test itself fails, the edge is left unchanged with a warning instead of stopping
        // the caller.
        if (st_IsRiskyEdgeForPDQ(adTol, pzEdge, k, &bRisky) != 0) {
            ax_Warn(acName, 0, "st_IsRiskyEdgeForPDQ");
            return 0;
        }
        if (bRisky != 0)
            return 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 16, "ax_GetEdgeCurve");
        double dLength = 0;
        // The smallest radius is 1 / dMax, so with dMax = 5 an edge shorter than 10 / 5 = 2 stays
        // as it is. If the length cannot be measured, the step goes on without this exemption.
        if (ax_clcvln(pzCurve, &dLength) != 0)
            ax_Warn(acName, 0, "ax_clcvln");
        else if (dLength < SHORT_EDGE_RADII / dMax)
            return 0;
    }

    // Healing comes first because a smoother curve can make the break unnecessary. The result -1
    // means the old curve is still there, and the step goes on with it.
    if (st_HealEdge(adTol, adTol[2], pzEdge) > 0)
        return ax_Fail(acName, 21, "st_HealEdge");
    // The curve may be a new one with its own parameters, so neither the old maximum nor the old
    // dParam can be used for the break.
    if (const int iRc = st_MaxCurvature(adTol, pzEdge, acName, 22, 23, &dMax, &dParam))
        return iRc;
    if (dMax <= k)
        return 0;

    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    const int iBreak = ax_Break1EdgeTo2_2(pzEdge, dParam, -1.0, &pzFirst, &pzSecond);
    // A negative result means that no break was made but is no failure: the messages are cleared,
    // healing is tried once more, and the edge is reported as unbroken. Here even a failed healing
    // is only a warning.
    if (iBreak < 0) {
        erClear();
        if (st_HealEdge(adTol, adTol[2], pzEdge) > 0)
            ax_Warn(acName, 0, "st_HealEdge");
        return 0;
    }
    if (iBreak > 0)
        return ax_Fail(acName, 13, "ax_Break1EdgeTo2_2");
    *pbBroken = 1;
    apzNew[0] = pzFirst;
    apzNew[1] = pzSecond;
    return 0;
}

// Works depth first, the whole first piece before the second. A depth limit of 3 would allow at
// most 1 + 2 + 4 = 7 breaks. Reaching the limit gives a warning and 0, so a piece may remain
// sharper than the radius allows.
int st_BreakHighCurvatureCurve(AX_ELEMENT* pzEdge, int iDepth)
{
    static const char* const acName = "ax_BreakHighCurvatureCurve";
    if (iDepth >= AX_HICURV_MAX_BREAK_DEPTH) {
        ax_Warn(acName, 0, "depth limit of the breaks reached");
        return 0;
    }
    int bBroken = 0;
    // Preset because the step can return before it clears the array itself.
    AX_ELEMENT* apzNew[2] = {nullptr, nullptr};
    if (ax_BreakHighCurvatureCurve2(pzEdge, &bBroken, apzNew) != 0)
        return ax_Fail(acName, 2, "ax_BreakHighCurvatureCurve2");
    if (bBroken == 0)
        return 0;
    // A failure in the first piece returns before the second is looked at, and the breaks already
    // made are not undone here.
    if (apzNew[0] != nullptr && st_BreakHighCurvatureCurve(apzNew[0], iDepth + 1) != 0)
        return ax_Fail(acName, 11, "ax_BreakHighCurvatureCurve");
    if (apzNew[1] != nullptr && st_BreakHighCurvatureCurve(apzNew[1], iDepth + 1) != 0)
        return ax_Fail(acName, 21, "ax_BreakHighCurvatureCurve");
    return 0;
}

} // namespace

// Prepares a single step and runs it: checks that the edge may change, sets the tolerances, and
// reads the radius from the current model. A null pbBroken passes the first lines but is refused
// further down, which comes back as code 2.
int ax_BreakHighCurvatureCurve2(AX_ELEMENT* pzEdge, int* pbBroken, AX_ELEMENT* apzNew[2])
{
    static const char* const acName = "ax_BreakHighCurvatureCurve2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbBroken != nullptr)
            *pbBroken = 0;
        int bForbid = 0;
        if (const int iRc = ax_EdgeIsForbidChange(pzEdge, &bForbid)) {
            // The original code is kept in the error entry, while the caller gets 1.
            ax_ErrorPush(acName, iRc, "ax_EdgeIsForbidChange", __FILE__, __LINE__);
            return 1;
        }
        if (bForbid != 0)
            return AX_RC_FORBID_CHANGE;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        // The thread's tolerances are this call's while the edge is broken,
        // and the caller's afterwards.
        const grh::SavedTolerances zThreadTolerances;
        // Must come after the holder above has been built, which otherwise would save the new
        // values instead of the caller's.
        if (grh::SetTolerances(adTol) != 0)
            ax_Warn(acName, 0, "nfSetTol");
        const double dRadius = ax_GetModelMinCurvatureRadiusCrv(ax_GetModel());
        if (st_BreakCurveAtMaxCurvature(adTol, dRadius, adTol[0], pzEdge, pbBroken, apzNew) != 0)
            return ax_Fail(acName, 2, "st_BreakCurveAtMaxCurvature");
        return 0;
    });
}

int ax_BreakHighCurvatureCurve(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_BreakHighCurvatureCurve";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] { return st_BreakHighCurvatureCurve(pzEdge, 0); });
}
