/*
 * Computes the parameter curve (uv curve) on a face's surface for each edge of a loop that needs
 * one. Execute walks the items in order on a private copy of the surface scaled to the unit
 * square, tries each with a series of tolerances, maps the accepted curve back and stores it until
 * TakeResult hands it over. iNext carries continuity: 1 lets the uv routine go on from the
 * previous end point, 0 starts afresh. That chain is state outside the command, so guard objects
 * put it back after rejected tries and after the loop.
 */
#include "gr_geometry/routines/intersection/GrgCalcUvcInLoopCommand.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/ax_CheckDistancePointAndSurface2.h"
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/evaluation/gr_CalcDistBetweenTwoNbc.h"
#include "gr_geometry/routines/evaluation/gr_CheckCurveSurfMaxGap.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_MapUvCurveFromUnit.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_SetUvReferenceParamForNext.h"
#include "gr_geometry/routines/intersection/gr_UvReference.h"

#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/uv/uvGetSurfaceShape.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

namespace {

const char* const NAME_EXECUTE = "GrgCalcUvcInLoopCommand::Execute";
const char* const NAME_ATTEMPT = "st_CalculateAPreciseUVC";

// With one of these flags a curve of class 13 keeps its flag in Execute; with another flag the
// item is changed to flag 6.
bool st_IsUBoundary(int32_t f)
{
    return f == 3 || f == 4 || f == 13 || f == 14;
}
// The counterpart for class 23: another flag is changed to 5.
bool st_IsVBoundary(int32_t f)
{
    return f == 1 || f == 2 || f == 11 || f == 12;
}
// The closedness queries start from -1, so a direction that was not filled in counts as open.
bool st_Closed(int32_t i)
{
    return i == 1 || i == 2;
}
// The classes that st_IsOnSeamWrongly judges by the edge's distance from the seam; for the others,
// such as 11 or 21, it measures the gap to the surface.
bool st_IsOnSeamClass(int32_t c)
{
    return c == 13 || c == 23 || c == 131 || c == 132 || c == 231 || c == 232;
}

// What one attempt reads besides its tolerances.
struct st_Attempt {
    const GrgGeometryRoutines* pzCtx;
    const UvcGeneratorSettings* pzSet;
    // The command's work copy, not the caller's surface: an attempt may change its type for the
    // length of one call.
    NF_SURFACE* pzSurface;
    UvcLoopItem* pzItem;
};

// The seam proximity measured in direction iDir; a failed measurement is
// reported and counts as not within.
bool st_WithinSeam(const st_Attempt& a, const double adTol[3], double dTol, const NW_CURVE* pzUv, int32_t iDir)
{
    int32_t iOn = 0;
    if (int iRc = ax_CheckDistancePointAndSurface2(a.pzCtx, adTol, a.pzSet->dModelTol0, a.pzSet->dModelTol3, dTol,
                                                   a.pzSurface, pzUv, iDir, &iOn)) {
        gr_ErrorClear(NAME_ATTEMPT, iRc, "ax_CheckDistancePointAndSurface2", __FILE__, __LINE__);
        return false;
    }
    return iOn == 1;
}

// Tolerance of the seam test for an edge marked bOnSeam. A periodic direction takes 2.5 times
// dHigh. Otherwise the distance between the two opposite boundary curves widens it: a distance of
// 0.002 with dTol 0.01 gives 0.014. When that can't be measured, for example because a boundary
// curve is degenerate, the 2.5 times dHigh serves here too.
double st_ProximityTol(const st_Attempt& a, const double adTol[3], double dTol, int32_t iDir, bool bPeriodic,
                       double dHigh)
{
    if (bPeriodic)
        return 2.5 * dHigh;
    double d = 0;
    if (int iRc = st_GetTolerance2CheckProximityWithSeam(adTol, dTol, a.pzSurface, iDir, &d)) {
        gr_ErrorClear(NAME_ATTEMPT, iRc, "st_GetTolerance2CheckProximityWithSeam", __FILE__, __LINE__);
        return 2.5 * dHigh;
    }
    return d;
}

// Whether the surface image of the uv curve stays within dTol of the 3D
// curve at samples over its range: the routine's reported gap measures the
// fit, not a boundary the curve was forced onto. Each knot span is sampled
// too, so a short span is not passed over. Where the 3D curve passes a
// pole of the surface within dPoleTol, the image must reach that pole as
// closely: a corner rounded short of the pole line stays within a loosened
// dTol of the curve and still misses the edge.
bool st_ImageFollowsCurve(const double adTol[3], double dTol, double dPoleTol, const NF_SURFACE* pzSurface,
                          NW_CURVE* pz3D, const NW_CURVE* pzUv)
{
    // With fewer control points than the order there is no span between knot[mord - 1] and
    // knot[ncpnt], the range sampled below.
    if (pzUv == nullptr || pzUv->ncpnt < pzUv->mord || pzUv->mord < 1)
        return false;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double t0 = pzUv->knot[pzUv->mord - 1], t1 = pzUv->knot[pzUv->ncpnt];
    // Four intervals per control point, held between 8 and 64: 4 control points give 16 intervals
    // and 17 samples, 40 give 64 intervals instead of 160.
    const int n = std::clamp(4 * static_cast<int>(pzUv->ncpnt), 8, 64);
    std::vector<double> vdT;
    for (int k = 0; k <= n; ++k)
        vdT.push_back(t0 + (t1 - t0) * k / n);
    // Adds the start and the inner quarters of each non-empty span; its end is the start of the
    // next span or the last uniform sample. The limit is tested once per span, so the list can end
    // at up to 1027 entries.
    for (int32_t i = pzUv->mord - 1; i < pzUv->ncpnt && vdT.size() < 1024; ++i) {
        const double a = pzUv->knot[i], b = pzUv->knot[i + 1];
        if (b > a)
            for (double f : {0.0, 0.25, 0.5, 0.75})
                vdT.push_back(a + f * (b - a));
    }
    // The poles the 3D curve passes; the image's closest approach to each.
    std::vector<std::array<double, 3>> vPole;
    double adRange[4] = {0, 1, 0, 1};
    int aiClosed[2] = {0, 0}, aiPole[4] = {0, 0, 0, 0};
    // Without a shape the pole test drops out and the curve is judged by its distance alone; the
    // error must not stay on the stack of a call that goes on.
    if (uvGetSurfaceShape(pzSurface, adTol[0], adRange, aiClosed, aiPole) != 0) {
        erClear();
    } else {
        for (int iSide = 0; iSide < 4; ++iSide) {
            if (aiPole[iSide] == 0)
                continue;
            // Sides 0 and 1 are the limits of u, 2 and 3 those of v. A pole is one point along its
            // whole side, so the middle of the other direction stands for it: side 1 of the unit
            // square is evaluated at (1, 0.5).
            const double u = iSide < 2 ? adRange[iSide] : 0.5 * (adRange[0] + adRange[1]);
            const double v = iSide < 2 ? 0.5 * (adRange[2] + adRange[3]) : adRange[iSide];
            double adP[3] = {0, 0, 0}, adFoot[3] = {0, 0, 0}, t = 0, d = 0;
            // Only a positive return of gr_cvprp0 counts as failure here; zero and negative ones
            // go on with the distance d. A pole that can't be measured is passed over and sets no
            // condition.
            if (nfGtPtVc(&zTol, 0, u, v, pzSurface, adP, nullptr, nullptr) != 0 ||
                gr_cvprp0(adTol, adTol[2], pz3D, adP, &t, adFoot, &d) > 0) {
                erClear();
                continue;
            }
            // A pole the edge does not come near is left out, so the image need not reach it.
            if (d <= dPoleTol)
                vPole.push_back({adP[0], adP[1], adP[2]});
        }
    }
    // Starts at infinity so that the first sample sets the minimum. With no pole recorded the list
    // is empty and the last loop accepts the curve.
    std::vector<double> vdNearest(vPole.size(), HUGE_VAL);
    for (double tUv : vdT) {
        double adUv[3] = {0, 0, 0}, adP[3] = {0, 0, 0}, adFoot[3] = {0, 0, 0}, t = 0, d = 0;
        // Unlike a pole above, a sample that can't be evaluated rejects the curve, since nothing
        // then shows that the image follows the edge there.
        if (nwGtPtVc(&zTol, 0, tUv, pzUv, adUv, nullptr, nullptr) != 0 ||
            nfGtPtVc(&zTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr) != 0 ||
            gr_cvprp0(adTol, adTol[2], pz3D, adP, &t, adFoot, &d) > 0) {
            erClear();
            return false;
        }
        if (d > dTol + adTol[0])
            return false;
        for (size_t k = 0; k < vPole.size(); ++k)
            vdNearest[k] = std::min(vdNearest[k], std::hypot(std::hypot(adP[0] - vPole[k][0], adP[1] - vPole[k][1]),
                                                             adP[2] - vPole[k][2]));
    }
    // This can only be judged after all samples, because one close sample is enough for a pole.
    for (double d : vdNearest)
        if (d > dPoleTol + adTol[0])
            return false;
    return true;
}

// The uv routine's chain record (surface, last end point and its origin,
// next-call flag) and its reference for the next call. The routine writes
// them with every curve it makes; after one the command does not take they
// are put back, so that a continuing call goes on from the last curve taken
// rather than from a rejected one.
class st_ChainUnlessTaken {
public:
    st_ChainUnlessTaken()
        : m_pzSurf(uvGetChainSurf()), m_iOrigin(uvGetLastUVFlag()), m_iNext(uvGetChainNext())
    {
        uvGetLastUV(&m_u, &m_v);
        // Where there is no reference record, nothing is copied; Restore tests for the record
        // again before it writes.
        if (const UV_REF_FOR_NEXT* pz = uvGetRefForNext())
            m_zRef = *pz;
    }
    // A copy would put the same state back a second time, possibly over a chain accepted in
    // between.
    st_ChainUnlessTaken(const st_ChainUnlessTaken&) = delete;
    st_ChainUnlessTaken& operator=(const st_ChainUnlessTaken&) = delete;
    ~st_ChainUnlessTaken()
    {
        if (!m_bTaken)
            Restore();
    }
    // Can run repeatedly: each try within an attempt calls it first, and the destructor calls it
    // once more if nothing was accepted.
    void Restore() const
    {
        uvSetChainSurf(m_pzSurf);
        uvSetLastUVFlag(m_iOrigin, m_u, m_v);
        uvSetChainNext(m_iNext);
        if (UV_REF_FOR_NEXT* pz = uvGetRefForNext())
            *pz = m_zRef;
    }
    void Taken() { m_bTaken = true; }

private:
    UV_REF_FOR_NEXT m_zRef{};
    NF_SURFACE* m_pzSurf;
    double m_u = 0.0, m_v = 0.0;
    int32_t m_iOrigin, m_iNext;
    bool m_bTaken = false;
};

// dImageTol bounds how far the image may miss a pole the edge passes: a
// retry loosens the fit tolerance dTol, not that.
int st_CalculateAPreciseUVC(const st_Attempt& a, const double adTol[3], double dTol, double dImageTol,
                            int32_t iNext, int32_t* piBndFlag, NW_CURVE** ppzUv, int32_t* piClass)
{
    *ppzUv = nullptr;
    *piClass = 0;
    // The flag is input and output. It becomes 0 when only the try without a boundary succeeds,
    // and since Execute passes the item's own field, later attempts at the item start from that 0.
    if (piBndFlag == nullptr) {
        gr_ErrorPush(NAME_ATTEMPT, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    const UvcGeneratorSettings& s = *a.pzSet;
    const UvcLoopItem& it = *a.pzItem;
    if (GrgGeometryRoutines::GetDebugLevel(a.pzCtx) > 5) {
        char ac[64];
        std::snprintf(ac, sizeof ac, "       ID=(%d)", static_cast<int>(it.uEdgeId));
        gr_ShowMessage(6, 0, "     Calc UV for an EDGE");
        gr_ShowMessage(6, 0, ac);
    }
    // dHigh is the distance within which a curve counts as lying on the seam, and the base of the
    // wider tolerance for periodic directions. With dModelTol0 0.01 and dCoincTol 0.001, dHigh is
    // 0.01 and dLow 0.001.
    const double dLow = std::min(s.dModelTol0, s.dCoincTol), dHigh = std::max(s.dModelTol0, s.dCoincTol);
    double dGap = 0;
    int32_t iExtra = 0, iClass = 0;
    NW_CURVE* pzUv = nullptr;
    // A curve farther from its edge than the tolerance is no result: a
    // wrong boundary flag forces the curve onto the wrong side, and an edge
    // off the surface has no uv curve.
    st_ChainUnlessTaken zChain;
    const auto Call = [&](int32_t iFlag) {
        // An earlier try of this attempt may have moved the chain, so each try starts from the
        // state saved at the beginning.
        zChain.Restore();
        const int iRc = ax_mkuvc2(a.pzCtx, adTol, dTol, iNext, it.iDirection, iFlag, it.pz3DCurve, a.pzSurface,
                                  &pzUv, &dGap, &iExtra, &iClass);
        // Written as a negated comparison so that a gap that is not a number is rejected too. The
        // reported gap is tested first; the sampling is the costlier check and runs only when the
        // gap passes.
        if (iRc == 0 && (!(dGap <= dTol) ||
                         !st_ImageFollowsCurve(adTol, dTol, dImageTol, a.pzSurface, it.pz3DCurve, pzUv))) {
            // The routine did make a curve, so it is freed before the next try writes pzUv. The -2
            // tells this case from the routine's own positive codes.
            nwFreNbs(&pzUv);
            return -2;
        }
        return iRc;
    };
    // The tries run in a fixed order: as given, then a sphere or torus as plain NURBS, then
    // without the boundary flag. The first success ends them. If all fail, the code of the first
    // try is returned, not that of the last.
    const int iFirst = Call(*piBndFlag);
    if (iFirst != 0) {
        if (iFirst > 0)
            gr_ErrorClear(NAME_ATTEMPT, iFirst, "ax_mkuvc2", __FILE__, __LINE__);
        else
            erClear();
        int iType = 0;
        if (int iRc = ac_GetNbfType(a.pzSurface, &iType)) {
            gr_ErrorPush(NAME_ATTEMPT, iRc, "ac_GetNbfType", __FILE__, __LINE__);
            return iRc;
        }
        int iRc = iFirst;
        if (iType == NF_TYPE_SPHERE || iType == NF_TYPE_TORUS) {
            // Plain NURBS for one call; the form itself stays attached and
            // comes back on every exit. The surface is the command's own.
            struct TypeBack {
                // The destructor runs at the end of this block, so the try without a boundary flag
                // further down sees the analytic type again.
                NF_SURFACE* p;
                int i;
                ~TypeBack() { p->type = i; }
            } zBack{a.pzSurface, iType};
            a.pzSurface->type = NF_TYPE_GENERAL;
            iRc = Call(*piBndFlag);
            if (iRc != 0)
                erClear();
        }
        bool bBndRetry = false;
        // With flag 0 this would only repeat the first call, since the type is back by now; -1 is
        // left out as well.
        if (iRc != 0 && *piBndFlag != 0 && *piBndFlag != -1) {
            bBndRetry = true;
            iRc = Call(0);
            // The curve was made without the boundary, so the item must not go on naming one: the
            // seam tests below and Execute both read this flag.
            if (iRc == 0)
                *piBndFlag = 0;
            else
                erClear();
        }
        if (iRc != 0) {
            nwFreNbs(&pzUv);
            gr_ErrorPush(NAME_ATTEMPT, iFirst, bBndRetry ? "gr_mkuvc2" : "ax_mkuvc2", __FILE__, __LINE__);
            return iFirst;
        }
    } else if (iClass != 0 && iNext == 1 && dGap > 10.0 * dLow) {
        int32_t iWrong = 0;
        if (int iRc = st_IsOnSeamWrongly(adTol, s.dModelTol0, s.dModelTol3, s.dModelTol11, s.dUvTol, dTol,
                                         a.pzSurface, it.pz3DCurve, iClass, 1, it.iDirection, dGap, it.bOnSeam,
                                         &iWrong)) {
            nwFreNbs(&pzUv);
            gr_ErrorPush(NAME_ATTEMPT, iRc, "gr_IsOnSeamWrongly", __FILE__, __LINE__);
            return iRc;
        }
        if (iWrong != 0) {
            nwFreNbs(&pzUv);
            return -1;
        }
    }

    // Both queries ask whether the surface is closed in u and v, for different uses: iDivU and
    // iDivV decide whether a seam test is made at all, iPerU and iPerV only choose its tolerance
    // in st_ProximityTol.
    int32_t iDivU = -1, iDivV = -1;
    if (int iRc = gr_CheckNbfOpnClsForDiv_opt(a.pzCtx, adTol, s.dModelTol0, s.dModelTol3, a.pzSurface, 1, &iDivU,
                                              &iDivV)) {
        nwFreNbs(&pzUv);
        gr_ErrorPush(NAME_ATTEMPT, iRc, "gr_CheckNbfOpnClsForDiv_opt", __FILE__, __LINE__);
        return iRc;
    }
    int iPerU = -1, iPerV = -1;
    if (int iRc = gr_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], a.pzSurface, &iPerU, &iPerV)) {
        nwFreNbs(&pzUv);
        gr_ErrorPush(NAME_ATTEMPT, iRc, "gr_CheckNbfOpnClsKeepPeriodic", __FILE__, __LINE__);
        return iRc;
    }
    const int32_t iBnd = *piBndFlag;
    // Flag 6 already stands for the u seam and flag 5 for the v seam. Each sets its class without
    // measuring and also shuts out the test of the other direction.
    if (iBnd == 6) {
        iClass = 13;
    } else if (st_Closed(iDivU) && iBnd != 5) {
        // An edge marked bOnSeam is tested with the wide tolerance first. If that does not settle
        // it, only a curve the routine itself put in class 11 or 12 is tested, with the narrower
        // dHigh.
        bool bDone = false;
        if (it.bOnSeam != 0 &&
            st_WithinSeam(a, adTol, st_ProximityTol(a, adTol, dTol, 0, st_Closed(iPerU), dHigh), pzUv, 0)) {
            iClass = 13;
            bDone = true;
        }
        if (!bDone && (iClass == 11 || iClass == 12) && st_WithinSeam(a, adTol, dHigh, pzUv, 0))
            iClass = 13;
    }
    if (iBnd == 5) {
        iClass = 23;
    } else if (st_Closed(iDivV) && iBnd != 6) {
        // The wide test is skipped once the curve is in class 13, so the mark bOnSeam alone can't
        // move it from the u seam to the v seam. The narrow test still can: a class 13 curve
        // within dHigh of the v seam ends as 23.
        bool bDone = false;
        if (it.bOnSeam != 0 && iClass != 13 &&
            st_WithinSeam(a, adTol, st_ProximityTol(a, adTol, dTol, 1, st_Closed(iPerV), dHigh), pzUv, 1)) {
            iClass = 23;
            bDone = true;
        }
        if (!bDone && (iClass == 13 || iClass == 21 || iClass == 22) && st_WithinSeam(a, adTol, dHigh, pzUv, 1))
            iClass = 23;
    }
    *ppzUv = pzUv;
    *piClass = iClass;
    // Comes last on purpose: every earlier return leaves the chain to be put back by the
    // destructor. From here the caller owns the curve, and the next item may continue from its
    // end.
    zChain.Taken();
    return 0;
}

// The command's own copy of the face's surface, on the unit square of
// parameters the library's routine takes: workers then write nothing
// shared (caches, the analytic form of a retry), and the copy stays the
// reference surface of the loop's next item from one item to the next.
class st_WorkSurface {
public:
    st_WorkSurface() = default;
    st_WorkSurface(const st_WorkSurface&) = delete;
    st_WorkSurface& operator=(const st_WorkSurface&) = delete;
    // Runs after a failed Init as well, so a copy that could not be normalised is freed here.
    ~st_WorkSurface() { nfFreNbf(&m_p); }

    bool Init(const double adTol[3], const NF_SURFACE* pzSurface)
    {
        // A null surface, an empty or reversed range and a failed copy all give false. The negated
        // comparisons also catch a range limit that is not a number.
        if (pzSurface == nullptr || gr_GetSurfParamRange(pzSurface, &m_u0, &m_u1, &m_v0, &m_v1) != 0 ||
            !(m_u1 > m_u0) || !(m_v1 > m_v0) || nfCpyNbf(pzSurface, &m_p) != 0)
            return false;
        // The comparison is exact: a surface already on 0 to 1 in both directions is not rescaled,
        // and ToUnit and FromUnit then leave their arguments alone.
        m_bMapped = !(m_u0 == 0.0 && m_u1 == 1.0 && m_v0 == 0.0 && m_v1 == 1.0);
        return !m_bMapped || gr_NormalizeSurface(adTol, m_p) == 0;
    }
    NF_SURFACE* Get() const { return m_p; }

    // A point of the surface's own range onto the unit square.
    void ToUnit(double* pdU, double* pdV) const
    {
        // With a u range of 2 to 6, u = 3 becomes 0.25. The division is sound because Init refuses
        // an empty range.
        if (!m_bMapped)
            return;
        *pdU = (*pdU - m_u0) / (m_u1 - m_u0);
        *pdV = (*pdV - m_v0) / (m_v1 - m_v0);
    }
    // A uv curve of the unit square back into the surface's range. 0; 1.
    int FromUnit(NW_CURVE** ppzUv) const
    {
        return m_bMapped ? gr_MapUvCurveFromUnit(m_u0, m_u1, m_v0, m_v1, ppzUv) : 0;
    }

private:
    NF_SURFACE* m_p = nullptr;
    double m_u0 = 0.0, m_u1 = 1.0, m_v0 = 0.0, m_v1 = 1.0;
    bool m_bMapped = false;
};

// The thread's seam tolerance, put back after each item: the uv routine
// raises it for its item only.
struct st_SavedSeamTol {
    double d = 0;
    bool bSaved = false;
    // If no tolerance could be read, bSaved stays false and the destructor writes nothing.
    st_SavedSeamTol() { bSaved = nfGetSeamTol(&d) == 0; }
    ~st_SavedSeamTol()
    {
        if (bSaved)
            nfSetSeamTol(d);
    }
};

// Puts the thread's reference point and surface of the next parameter-curve
// call, and the routine's chain (surface, last end point and its origin,
// next-call flag), back as they were: they name the command's own copy
// meanwhile.
class st_RefForNext {
public:
    // Saves the same state as st_ChainUnlessTaken, but for the whole loop, and puts it back
    // whether or not curves were accepted.
    st_RefForNext()
    {
        if (const UV_REF_FOR_NEXT* pz = uvGetRefForNext())
            m_z = *pz;
        m_pzChain = uvGetChainSurf();
        uvGetLastUV(&m_u, &m_v);
        m_iOrigin = uvGetLastUVFlag();
        m_iNext = uvGetChainNext();
    }
    st_RefForNext(const st_RefForNext&) = delete;
    st_RefForNext& operator=(const st_RefForNext&) = delete;
    // Execute declares this guard after its work surface, so this destructor runs first: the chain
    // stops naming the copy before the copy is freed. Swapping the two declarations would leave a
    // dangling pointer for a moment.
    ~st_RefForNext()
    {
        if (UV_REF_FOR_NEXT* pz = uvGetRefForNext())
            *pz = m_z;
        uvSetChainSurf(m_pzChain);
        uvSetLastUVFlag(m_iOrigin, m_u, m_v);
        uvSetChainNext(m_iNext);
    }

private:
    UV_REF_FOR_NEXT m_z{};
    NF_SURFACE* m_pzChain = nullptr;
    double m_u = 0.0, m_v = 0.0;
    int32_t m_iOrigin = 0, m_iNext = 0;
};

} // namespace

// The command owns the items' 3D curves and the results not yet taken. The existing uv curves in
// pzUvCurve are not freed here.
GrgCalcUvcInLoopCommand::~GrgCalcUvcInLoopCommand()
{
    for (int32_t i = 0; i < m_nItems; ++i) {
        if (m_pzItems != nullptr)
            nwFreNbs(&m_pzItems[i].pz3DCurve);
        if (m_ppzResults != nullptr)
            nwFreNbs(&m_ppzResults[i]);
    }
    delete[] m_piSeamIds;
    delete[] m_pzItems;
    delete[] m_ppzResults;
}

// Allocates once: a later call, or a count of 0 or less, changes nothing and still returns 0.
int GrgCalcUvcInLoopCommand::AllocateItems(int32_t n)
{
    if (n <= 0 || m_pzItems != nullptr)
        return 0;
    UvcLoopItem* pzItems = new (std::nothrow) UvcLoopItem[static_cast<size_t>(n)];
    // The empty parentheses set the pointers to null, which TakeResult returns for an item that
    // never got a curve.
    NW_CURVE** ppzResults = new (std::nothrow) NW_CURVE*[static_cast<size_t>(n)]();
    if (pzItems == nullptr || ppzResults == nullptr) {
        // Either array may have been obtained; delete[] accepts null, so both can be released
        // without a test.
        delete[] pzItems;
        delete[] ppzResults;
        gr_ErrorPush("GrgCalcUvcInLoopCommand::AllocateItems", 1, "out of memory", __FILE__, __LINE__);
        return 1;
    }
    // The members are set only once both arrays exist, so m_nItems never counts entries that are
    // not there.
    m_pzItems = pzItems;
    m_ppzResults = ppzResults;
    m_nItems = n;
    return 0;
}

// Passes ownership to the caller and clears the slot, so the destructor won't free the curve and a
// second call for the same position returns null. A position outside the items gives null too.
NW_CURVE* GrgCalcUvcInLoopCommand::TakeResult(int32_t i)
{
    if (i < 0 || i >= m_nItems || m_ppzResults == nullptr)
        return nullptr;
    NW_CURVE* p = m_ppzResults[i];
    m_ppzResults[i] = nullptr;
    return p;
}

// Returns 1 without a configuration and 2 when the surface can't be prepared. A failure to set the
// reference, or a failed first attempt when bRetry is 0, ends the loop with that code. Otherwise
// the result is 0, even if items failed, and m_nFailed tells how many.
int32_t GrgCalcUvcInLoopCommand::Execute()
{
    if (m_pzConfig == nullptr) {
        gr_ErrorPush(NAME_EXECUTE, 1, "m_pzConfig is not set", __FILE__, __LINE__);
        return 1;
    }
    if (m_nItems <= 0 || m_pzItems == nullptr || m_ppzResults == nullptr)
        return 0;
    const UvcGeneratorSettings& s = *m_pzConfig;
    const GrgGeometryRoutines* pzCtx = s.pzContext;
    // Scales the tolerances of the first attempt; a value of 0 or less means the first attempt
    // already uses the full ones.
    const double f = s.dUvFactor;
    st_WorkSurface zWork;
    // A loop of degenerate items only needs no surface, so a missing one is no error then. pzWork
    // stays null in that case, and the loop skips each item before using it.
    const bool bAnyToDo = std::any_of(m_pzItems, m_pzItems + m_nItems,
                                      [](const UvcLoopItem& z) { return z.bDegenerate == 0; });
    if (bAnyToDo && !zWork.Init(s.adTol, m_pzSurface)) {
        gr_ErrorPush(NAME_EXECUTE, 2, "gr_NormalizeSurface", __FILE__, __LINE__);
        return 2;
    }
    NF_SURFACE* const pzWork = zWork.Get();
    // The reference point of the next item is kept in the work copy's
    // parameters, and on the thread only for the time of this loop.
    const st_RefForNext zRef;
    int32_t iNext = 0;
    for (int32_t i = 0; i < m_nItems; ++i) {
        UvcLoopItem& it = m_pzItems[i];
        // A degenerate item has no curve to continue from, so the item after it starts afresh.
        if (it.bDegenerate != 0) {
            ++m_nDegenerate;
            iNext = 0;
            continue;
        }
        // This item already has its uv curve; it only supplies the reference point from which the
        // next item may continue.
        if (it.bMustCalculate == 0) {
            // The loop is closed, so the last item is followed by the first: of four items, item 3
            // looks at item 0.
            const UvcLoopItem& next = m_pzItems[(i + 1) % m_nItems];
            int32_t iSet = 0;
            if (int iRc = gr_SetUvReferenceParamForNext(s.adTol, it.iBoundaryFlag, it.iDirection, pzWork,
                                                        it.pzUvCurve, it.iGeomStatus, next.iGeomStatus,
                                                        uvSetRefUvPoint, uvSetRefSurface, &iSet)) {
                gr_ErrorPush(NAME_EXECUTE, iRc, "gr_SetUvReferenceParamForNext", __FILE__, __LINE__);
                return iRc;
            }
            // The existing curve lies in the surface's own parameters. The
            // uv routine continues a chain from its own record, not from
            // the reference: the point goes there too, as given by the
            // caller, on the work copy.
            if (UV_REF_FOR_NEXT* pzRef = iSet == 1 ? uvGetRefForNext() : nullptr) {
                zWork.ToUnit(&pzRef->u, &pzRef->v);
                uvSetChainSurf(pzWork);
                uvSetLastUVFlag(1, pzRef->u, pzRef->v);
            }
            // Without a reference point iSet is 0 and the next item starts a new chain.
            iNext = iSet;
            continue;
        }
        // A result left over from an earlier Execute is released before this run replaces it.
        nwFreNbs(&m_ppzResults[i]);
        // Lives until the end of this pass, so all retries of the item run before the seam
        // tolerance is put back.
        const st_SavedSeamTol zSeam;
        const st_Attempt a{pzCtx, &s, pzWork, &it};
        NW_CURVE* pzUv = nullptr;
        int32_t iClass = 0;
        int iRc = 0;
        if (f > 0.0) {
            // Only entries 0 and 2 are scaled, entry 1 stays as it is. With f = 0.1 and
            // m_dTolerance 0.01 the curve must first fit within 0.001.
            const double adScaled[3] = {f * s.adTol[0], s.adTol[1], f * s.adTol[2]};
            iRc = st_CalculateAPreciseUVC(a, adScaled, f * m_dTolerance, f * m_dTolerance, iNext,
                                          &it.iBoundaryFlag, &pzUv, &iClass);
        } else {
            iRc = st_CalculateAPreciseUVC(a, s.adTol, m_dTolerance, m_dTolerance, iNext,
                                          &it.iBoundaryFlag, &pzUv, &iClass);
        }
        if (iRc != 0) {
            gr_ErrorClear(NAME_EXECUTE, iRc, NAME_ATTEMPT, __FILE__, __LINE__);
            // Without retries the first failure ends the whole command: later items are not
            // reached and m_nFailed is not raised.
            if (s.bRetry == 0)
                return iRc;
            // Only useful if the first attempt was scaled; otherwise it would repeat the same
            // call.
            if (f > 0.0) {
                iRc = st_CalculateAPreciseUVC(a, s.adTol, m_dTolerance, m_dTolerance, iNext,
                                              &it.iBoundaryFlag, &pzUv, &iClass);
                if (iRc != 0)
                    gr_ErrorClear(NAME_EXECUTE, iRc, NAME_ATTEMPT, __FILE__, __LINE__);
            }
        }
        if (iRc != 0) {
            bool bRetried = false;
            // An edge shorter than twice the tolerance is first tried with a tolerance tied to its
            // own length, since the normal one is as large as the edge itself. A negative length
            // skips this, and adTol[2] must be positive because the next step divides by it.
            if (it.dLength >= 0.0 && it.dLength < 2.0 * m_dTolerance && s.adTol[2] > 0.0) {
                const double dL = 0.45 * it.dLength;
                // A length of 0.01 gives dL = 0.0045. Entry 0 keeps its ratio to entry 2: with
                // entries 1e-6 and 1e-5 it becomes 0.00045.
                const double adShort[3] = {dL * s.adTol[0] / s.adTol[2], s.adTol[1], dL};
                iRc = st_CalculateAPreciseUVC(a, adShort, dL, dL, 0, &it.iBoundaryFlag, &pzUv, &iClass);
                bRetried = iRc == 0;
                if (iRc != 0)
                    gr_ErrorClear(NAME_EXECUTE, iRc, NAME_ATTEMPT, __FILE__, __LINE__);
            }
            // Loosens the fit to 3, 9 and 27 times the tolerance and stops at the first success:
            // 0.001 becomes 0.003, 0.009, 0.027. These tries pass 0 for iNext, so a bad point to
            // continue from can't spoil them.
            for (double k = 3.0; !bRetried && k <= 27.0; k *= 3.0) {
                iRc = st_CalculateAPreciseUVC(a, s.adTol, k * m_dTolerance, m_dTolerance, 0,
                                              &it.iBoundaryFlag, &pzUv, &iClass);
                bRetried = iRc == 0;
                if (iRc != 0)
                    gr_ErrorClear(NAME_EXECUTE, iRc, NAME_ATTEMPT, __FILE__, __LINE__);
            }
            if (bRetried)
                gr_ErrorClear(NAME_EXECUTE, 0, "retry of st_CalculateAPreciseUVC succeeded", __FILE__, __LINE__);
        }
        if (iRc != 0) {
            if (GrgGeometryRoutines::GetDebugLevel(pzCtx) >= 3) {
                char ac[96];
                std::snprintf(ac, sizeof ac, "  failed to calculate UV!! (edge,face)=(%" PRId32 ",%" PRId32 ")\n",
                              static_cast<int32_t>(it.uEdgeId), static_cast<int32_t>(m_uFaceId));
                gr_ShowMessage(3, 3, ac);
            }
            // There is no new end point here, so the next item must not be told to continue.
            ++m_nFailed;
            iNext = 0;
            continue;
        }
        // The curve was made on the unit square and is stored in the surface's own range. If the
        // mapping fails, the attempt has already left the chain on this curve, and only iNext = 0
        // keeps the next item from continuing it.
        if (zWork.FromUnit(&pzUv) != 0) {
            nwFreNbs(&pzUv);
            gr_ErrorPush(NAME_EXECUTE, 3, "nwStNURB2", __FILE__, __LINE__);
            ++m_nFailed;
            iNext = 0;
            continue;
        }
        m_ppzResults[i] = pzUv;
        iNext = 1;
        // The curve itself is kept; only its flag changes, and iGeomStatus is left alone. Class 13
        // with flag 0 becomes flag 6 and the next item starts afresh, while class 13 with flag 3
        // goes to the last branch and lets the next item continue.
        if (iClass == 13 && !st_IsUBoundary(it.iBoundaryFlag)) {
            it.iBoundaryFlag = 6;
            ++m_nReclassified;
            iNext = 0;
        } else if (iClass == 23 && !st_IsVBoundary(it.iBoundaryFlag)) {
            it.iBoundaryFlag = 5;
            ++m_nReclassified;
            iNext = 0;
        } else {
            it.iGeomStatus = 1;
        }
    }
    // Failed items are counted, not returned: a non-zero result would make
    // the policy drop the good curves of the loop's other items.
    return 0;
}

// Derives the tolerance from how far apart the two opposite boundary curves of the surface lie:
// twice their distance plus dTol. pdTol is written only on success, so the caller needs its own
// value for the other cases.
int st_GetTolerance2CheckProximityWithSeam(const double adTol[3], double dTol, NF_SURFACE* pzSurface, int32_t iDir,
                                           double* pdTol)
{
    static const char* const NAME = "st_GetTolerance2CheckProximityWithSeam";
    if (pdTol == nullptr || adTol == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    // Direction 0 compares boundary curves 1 and 2, any other direction 3 and 4. The error codes
    // follow the same split, 11 and 12 against 21 and 22.
    const int iFirst = iDir == 0 ? 1 : 3;
    const int iBase = iDir == 0 ? 11 : 21;
    NW_CURVE* apz[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        int iDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, iFirst + k, &apz[k], &iDegen) != 0 || apz[k] == nullptr) {
            gr_ErrorPush(NAME, iBase + k, "ac_GetNbfBndCrv", __FILE__, __LINE__);
            return iBase + k;
        }
        // A degenerate boundary has no distance worth using. No error is pushed for it; the
        // negative result alone tells the caller to use its fallback.
        if (iDegen != 0)
            return -1;
    }
    double d = 0;
    if (gr_CalcDistBetweenTwoNbc3(adTol, 0.0, 0, apz[0], apz[1], 0, &d, nullptr, nullptr, nullptr) != 0) {
        gr_ErrorPush(NAME, 21, "gr_CalcDistBetweenTwoNbc3", __FILE__, __LINE__);
        return 21;
    }
    *pdTol = 2.0 * d + dTol;
    return 0;
}

// Checks a class against independent measurements: the distance of the 3D curve from the seam
// curve and its largest gap to the surface. A reported gap larger than these can account for means
// the curve was placed wrongly. Class 0 and modes other than 1 are refused.
int st_IsOnSeamWrongly(const double adTol[3], double dTol0, double dTol3, double dTol11, double dUvTol, double dTol,
                       NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t iClass, int32_t iMode, int32_t iDir,
                       double dGap, int32_t bOnSeam, int32_t* piWrong)
{
    static const char* const NAME = "st_IsOnSeamWrongly";
    if (piWrong == nullptr || adTol == nullptr || iClass == 0 || iMode != 1) {
        gr_ErrorPush(NAME, 1, "wrong input", __FILE__, __LINE__);
        return 1;
    }
    *piWrong = 0;
    const double e = dTol, h = dGap;
    // A gap below the tolerance gives no reason for doubt, so nothing is measured.
    if (e > h)
        return 0;
    // Classes 11 to 14, 131 and 132 are measured against boundary curve 1, all others against
    // boundary curve 3.
    const bool bUSeam = (iClass >= 11 && iClass <= 14) || iClass == 131 || iClass == 132;
    NW_CURVE* pzSeam = nullptr;
    if (ac_GetNbfBndCrv(pzSurface, bUSeam ? 1 : 3, &pzSeam, nullptr) != 0 || pzSeam == nullptr) {
        gr_ErrorPush(NAME, 11, "ac_GetNbfBndCrv", __FILE__, __LINE__);
        return 11;
    }
    const bool bOnClass = st_IsOnSeamClass(iClass);
    // The edge is marked as lying on the seam and the class agrees, so there is nothing left to
    // decide.
    if (bOnClass && bOnSeam != 0)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    IT_CC_RESULT zRes;
    itInitCCResult(&zRes);
    double D = 0;
    const auto Dist = [&](const double* adT, int iCode, double* pd) {
        if (gr_CalcDistBetweenTwoNbc3(adT, 0.0, 0, pzCurve, pzSeam, 0, pd, nullptr, nullptr, nullptr) != 0) {
            gr_ErrorPush(NAME, iCode, "gr_CalcDistBetweenTwoNbc3", __FILE__, __LINE__);
            return iCode;
        }
        return 0;
    };
    // If the intersection search fails, its error is cleared and the plain distance routine
    // supplies D instead.
    if (itCrvCrv(&zTol, e, 1, pzCurve, pzSeam, &zRes) != 0) {
        erClear();
        if (int iRc = Dist(adTol, 14, &D))
            return iRc;
    } else {
        D = zRes.dist;
        // A distance above the tolerance is measured a second time and the smaller value counts,
        // because D chooses the branch below. With e = 0.01, a first value of 0.03 and a second of
        // 0.004, the edge is treated as near the seam.
        if (D > e) {
            double D2 = 0;
            if (int iRc = Dist(adTol, 15, &D2))
                return iRc;
            D = std::min(D, D2);
        }
    }
    // Each caller passes its own code, so the return value tells which of the two measurements
    // failed.
    const auto MaxGap = [&](int iCode, double* pdG) {
        double dParam = 0, adUv[2];
        if (gr_CheckCurveSurfMaxGap3(adTol, dTol0, dTol3, dTol11, dUvTol, e, h, pzCurve, pzSurface, nullptr, 0, pdG,
                                     &dParam, adUv, nullptr) != 0) {
            gr_ErrorPush(NAME, iCode, "gr_CheckCurveSurfMaxGap3", __FILE__, __LINE__);
            return iCode;
        }
        return 0;
    };
    if (D < e) {
        double S[3], E[3];
        if (gr_GetNbcTerminals(adTol, pzCurve, 0, S, E, nullptr, nullptr) != 0) {
            gr_ErrorPush(NAME, 21, "gr_GetNbcTerminals", __FILE__, __LINE__);
            return 21;
        }
        if (iDir == -1)
            std::swap(S, E);
        double t = 0, foot[3], d0 = 0, d1 = 0;
        if (gr_cvprp0(adTol, adTol[2], pzSeam, S, &t, foot, &d0) != 0) {
            gr_ErrorPush(NAME, 22, "gr_cvprp0", __FILE__, __LINE__);
            return 22;
        }
        if (gr_cvprp0(adTol, adTol[2], pzSeam, E, &t, foot, &d1) != 0) {
            gr_ErrorPush(NAME, 23, "gr_cvprp0", __FILE__, __LINE__);
            return 23;
        }
        // Classes on the seam get here only with bOnSeam 0: the edge runs within tolerance of the
        // seam without being marked as on it, and the class is taken as wrong without comparing
        // gaps.
        if (bOnClass) {
            *piWrong = 1;
            return 0;
        }
        double G = 0;
        if (int iRc = MaxGap(24, &G))
            return iRc;
        // The gap may be as large as the surface gap or the distance of the nearer end from the
        // seam, whichever is greater. With G = 0.005 and ends at 0.012 and 0.03 the limit is 0.012
        // plus adTol[0], so a gap of 0.02 is wrong.
        if (h > std::max(G, std::min(d0, d1)) + adTol[0])
            *piWrong = 1;
        return 0;
    }
    if (bOnClass) {
        // The edge is away from the seam but classed on it. The distance is measured again with
        // the gap h as third tolerance, and the class stands if the edge really is about as far
        // off as h says.
        const double adH[3] = {adTol[0], adTol[1], h};
        double D2 = 0;
        if (int iRc = Dist(adH, 26, &D2))
            return iRc;
        if (h > D2 + adTol[0])
            *piWrong = 1;
        return 0;
    }
    // Neither near the seam nor classed on it: only the edge's own gap to the surface can account
    // for h.
    double G = 0;
    if (int iRc = MaxGap(25, &G))
        return iRc;
    if (h > G + adTol[0])
        *piWrong = 1;
    return 0;
}
