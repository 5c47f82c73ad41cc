/*
 * Builds one curve from each row and column of a surface's control net, then runs tests of rising
 * cost over them until one settles the verdict. The order is fixed: iso-curves first, then
 * boundary against boundary, then, only for the variant and only with no sign so far, boundaries
 * against the middle lines. One job record carries the inputs and the count of failed sub-tests
 * through the steps, while the curve list owns the curves. A cheap hit raises the result to 1, and
 * only a pair of parameter points that passes a test on the surface, or a clean crossing of two
 * distinct opposite boundaries, raises it to 2. The result is never lowered, so later steps can
 * rely on what earlier ones found.
 */
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfFromBoundary.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/evaluation/gr_CalcDistBetweenTwoNbc.h"
#include "gr_geometry/routines/intersection/gr_CalcShortestDistOnSurface.h"
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOf2Curves.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"
#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_IsSelfIntersectingCurve.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_itCCbisrach.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace {

// Also the name under which st_Job::Forget logs, so a sub-test dropped in a helper appears under
// the entry point and not under that helper.
const char* const NAME = "gr_PredictSelfIntSurfFromBoundary";

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double st_Norm(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// Cosine of the angle between a and b; 1 (no rule fires) when either has no length.
double st_Cos(const double* a, const double* b, double dTol)
{
    const double na = st_Norm(a), nb = st_Norm(b);
    // Guards the division below. A sample lying on the start or end point gives a zero vector, and
    // 1 stays clear of the callers' -0.25 limit.
    if (na <= dTol || nb <= dTol)
        return 1.0;
    return (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (na * nb);
}

// Sole owner of one curve, freed on every way out of the scope. Copying is deleted because two
// owners would free the same curve; the library fills p through its address.
struct st_CurvePtr {
    NW_CURVE* p = nullptr;
    st_CurvePtr() = default;
    st_CurvePtr(const st_CurvePtr&) = delete;
    st_CurvePtr& operator=(const st_CurvePtr&) = delete;
    ~st_CurvePtr() { nwFreNbs(&p); }
};

// Rows and columns of the control net as curves, with where the boundaries
// and the middle ones sit in the list.
struct st_IsoList {
    // The three vectors run in parallel: entry i of each describes the same curve, so they must
    // grow together. The curves belong to this list and are freed in its destructor.
    std::vector<NW_CURVE*> vpzCurve;
    std::vector<int> viDir;    // 0 a column (fixed u index, runs in v), 1 a row
    std::vector<int> viIndex;  // control-net index
    // These are positions in vpzCurve, not control-net indices; the two differ once a degenerate
    // line has been left out. -1 means that line has no curve.
    int aiBnd[4] = {-1, -1, -1, -1};  // first, last column; first, last row
    int aiMid[2] = {-1, -1};          // middle column, middle row
    st_IsoList() = default;
    st_IsoList(const st_IsoList&) = delete;
    st_IsoList& operator=(const st_IsoList&) = delete;
    ~st_IsoList()
    {
        for (NW_CURVE*& p : vpzCurve)
            nwFreNbs(&p);
    }
    // Turns the -1 of a left-out line into a null pointer, which callers test before use. There is
    // no upper bound check, so i must come from this list.
    NW_CURVE* At(int i) const { return i >= 0 ? vpzCurve[static_cast<size_t>(i)] : nullptr; }
};

// What the steps share.
struct st_Job {
    // The pointers are borrowed from the caller and must outlive the job. x holds the caller's
    // dDist, the distance under which two points count as coincident.
    const GrgGeometryRoutines* pzCtx;
    const double* adTol;
    double dTol0, dTol3, x;
    NF_SURFACE* pzSurface;
    int iPoleMode, bVariant, bQuick;
    int32_t nFailed = 0;
    // A sub-test that failed is logged, forgotten and taken as negative.
    void Forget(const char* acWhat, int iRc, int iLine)
    {
        gr_ErrorClear(NAME, iRc, acWhat, __FILE__, iLine);
        ++nFailed;
    }
};

// Fills the list with columns first, then rows, skipping lines that collapse to a point. On
// failure the curves already added stay in the list and are freed by its owner.
int st_ExtractIsoCrv(NF_SURFACE* pzSurface, st_IsoList* pz)
{
    const char* const acName = "st_ExtractIsoCrv";
    if (pzSurface == nullptr || pz == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    int32_t uord = 0, vord = 0, ucpnt = 0, vcpnt = 0, nuk = 0, nvk = 0;
    if (nfGetInt(pzSurface, &uord, &vord, &ucpnt, &vcpnt, &nuk, &nvk) != 0)
        return GR_FAIL(acName, 11, "nfGetInt");
    // Rejects counts that would turn into huge sizes when cast to unsigned below, and knot vectors
    // shorter than the control points they serve.
    if (ucpnt < 1 || vcpnt < 1 || nuk < ucpnt || nvk < vcpnt)
        return GR_FAIL(acName, 11, "nfGetInt");
    // Widened before multiplying, since the product of two 32-bit counts can overflow 32 bits.
    const uint64_t nCpt = static_cast<uint64_t>(ucpnt) * static_cast<uint64_t>(vcpnt);
    std::vector<double> vdU, vdV, vdNet, vdRow;
    try {
        // Room for every row and column is taken up front, so the later push_back calls neither
        // allocate nor throw. Without this, an exception there could lose a curve just created and
        // not yet owned by the list.
        pz->vpzCurve.reserve(static_cast<size_t>(ucpnt) + vcpnt);
        pz->viDir.reserve(static_cast<size_t>(ucpnt) + vcpnt);
        pz->viIndex.reserve(static_cast<size_t>(ucpnt) + vcpnt);
        vdU.resize(static_cast<size_t>(nuk));
        vdV.resize(static_cast<size_t>(nvk));
        vdNet.resize(static_cast<size_t>(nCpt) * 4);
        // One buffer serves both directions, hence the longer of the two, at four doubles per
        // control point.
        vdRow.resize(4 * static_cast<size_t>(std::max(ucpnt, vcpnt)));
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 15, "memory");
    }
    if (nfGetDbl(pzSurface, vdNet.data(), vdU.data(), vdV.data()) != 0)
        return GR_FAIL(acName, 24, "nfGetDbl");
    // One pass per direction: columns (fixed u index, running in v) then rows.
    for (int iDir = 0; iDir < 2; ++iDir) {
        // A column has a fixed u index and runs in v, so it takes the v order and v knots and has
        // vcpnt points. A row takes the u values. Mixing them would give a curve whose knots do
        // not match its points.
        const int32_t nLine = iDir == 0 ? ucpnt : vcpnt, nPt = iDir == 0 ? vcpnt : ucpnt;
        const int32_t nOrd = iDir == 0 ? vord : uord;
        const double* adKnot = iDir == 0 ? vdV.data() : vdU.data();
        const int iCodeCpt = iDir == 0 ? 31 : 51;
        bool bRat = false;
        for (int32_t j = 0; j < nLine; ++j) {
            for (int32_t k = 0; k < nPt; ++k) {
                const int32_t iu = iDir == 0 ? j : k, iv = iDir == 0 ? k : j;
                if (ac_GetNbfCntrolPoint(pzSurface, iu, iv, &vdRow[4 * static_cast<size_t>(k)]) != 0)
                    return GR_FAIL(acName, iCodeCpt, "ac_GetNbfCntrolPoint");
                // The fourth value is the weight. The flag is declared outside the line loop, so
                // after the first line with a weight other than 1, the following lines of this
                // direction are built as rational too.
                bRat = bRat || std::fabs(vdRow[4 * static_cast<size_t>(k) + 3] - 1.0) > 1e-12;
            }
            NW_CURVE* pzCurve = nullptr;
            if (nwStNURB2(nOrd, nPt, vdRow.data(), adKnot, 3, bRat ? 1 : 0, &pzCurve) != 0)
                return GR_FAIL(acName, iDir == 0 ? 21 : 41, "nwStNURB2");
            int bDegenerate = 0;
            if (nwCvDegn(pzCurve, &bDegenerate) != 0) {
                nwFreNbs(&pzCurve);
                return GR_FAIL(acName, iCodeCpt + 2, "nwCvDegn");
            }
            // A line collapsed to a point, as at a pole, has no direction or crossing to test. Its
            // boundary or middle slot stays -1, and the later steps pass over it.
            if (bDegenerate) {
                nwFreNbs(&pzCurve);
                continue;
            }
            const int iPos = static_cast<int>(pz->vpzCurve.size());
            pz->vpzCurve.push_back(pzCurve);
            pz->viDir.push_back(iDir);
            pz->viIndex.push_back(j);
            // Slots 0 and 1 take the first and last column, 2 and 3 the first and last row. With 5
            // lines the middle is index 5 / 2 = 2. With 2 lines, 2 / 2 = 1 is already the last
            // one, so no middle is recorded.
            if (j == 0)
                pz->aiBnd[2 * iDir] = iPos;
            else if (j == nLine - 1)
                pz->aiBnd[2 * iDir + 1] = iPos;
            else if (j == nLine / 2)
                pz->aiMid[iDir] = iPos;
        }
    }
    return 0;
}

// Knot-span samples: n per span from each distinct knot, then the end.
int st_SamplePointsOnCurve(double dTol, const NW_CURVE* pzCurve, int32_t n, std::vector<double>* pv)
{
    const char* const acName = "st_SamplePointsOnCurve";
    int32_t nOrd = 0, nCpt = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &nOrd, &nCpt, &nKnot) != 0)
        return GR_FAIL(acName, 2, "nwGetInt");
    pv->clear();
    try {
        pv->reserve(static_cast<size_t>(n) * (static_cast<size_t>(nCpt) + nOrd + 1) + 1);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 1, "Memory allocation error.  ");
    }
    const double* adKnot = pzCurve->knot;
    int32_t i = 0;
    // Steps from one distinct knot to the next, treating knots within dTol as one. Knots 0 0 0 1 2
    // 2 2 with 4 control points and n = 2 give 0 and 0.5, then 1 and 1.5, and the line after the
    // loop adds the end, 2.
    while (i < nCpt) {
        int32_t j = i + 1;
        while (j < nKnot && adKnot[j] <= adKnot[i] + dTol)
            ++j;
        // No larger knot follows, so there is no span left to divide. i stays on the last distinct
        // knot, which becomes the end sample.
        if (j >= nKnot)
            break;
        const double dStep = (adKnot[j] - adKnot[i]) / n;
        for (int32_t k = 0; k < n; ++k)
            pv->push_back(adKnot[i] + k * dStep);
        i = j;
    }
    pv->push_back(adKnot[std::min(i, nKnot - 1)]);
    return 0;
}

// 1 when the control curve heads back towards its start, away from its end
// (not with the variant), or comes round behind its start.
int st_CheckCurveMaySelfInt(st_Job& z, NW_CURVE* pzCurve, int* pbMay)
{
    const char* const acName = "st_CheckCurveMaySelfInt";
    const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
    const double u = z.adTol[1];
    *pbMay = 0;
    int bMay = 0;
    // A cheap filter on the whole curve; when it rules out self-intersection, the sampling below
    // is saved.
    if (int iRc = gr_CheckNbcMaySelfInt(z.adTol, pzCurve, &bMay))
        return GR_FAIL(acName, iRc, "gr_CheckNbcMaySelfInt");
    if (!bMay)
        return 0;
    std::vector<double> vt;
    // Twice the order per span, so a curve of order 4 gets 8 samples in each knot span.
    if (int iRc = st_SamplePointsOnCurve(u, pzCurve, 2 * pzCurve->mord, &vt))
        return GR_FAIL(acName, iRc, "st_SamplePointsOnCurve");
    double P0[3], T0[3], PE[3], dummy[3];
    if (nwCvVect(pzCurve, vt.front(), 1, P0, T0) != 0 || nwCvVect(pzCurve, vt.back(), 0, PE, dummy) != 0)
        return GR_FAIL(acName, 3, "nwCvVect");
    // The test for coming round behind the start compares against this tangent and means nothing
    // when it has no length. The curve is then reported as giving no sign.
    if (st_Norm(T0) < u) {
        gr_ErrorClear(acName, 0, "Tangent vector is zero.", __FILE__, __LINE__);
        return 0;
    }
    for (size_t i = 1; i < vt.size(); ++i) {
        double Pi[3], Ti[3];
        if (nwCvVect(pzCurve, vt[i], 1, Pi, Ti) != 0)
            return GR_FAIL(acName, 4, "nwCvVect");
        const double aToStart[3] = {Pi[0] - P0[0], Pi[1] - P0[1], Pi[2] - P0[2]};
        const double aToEnd[3] = {PE[0] - Pi[0], PE[1] - Pi[1], PE[2] - Pi[2]};
        // -0.25 is the cosine of about 104.5 degrees, so the curve must turn clearly past a right
        // angle. With aToStart = (1, 0, 0), a tangent (-1, 2, 0) gives -0.45 and fires, while (-1,
        // 5, 0) gives -0.20 and does not.
        if (st_Cos(aToStart, Ti, u) < -0.25 || (z.bVariant == 0 && st_Cos(aToEnd, Ti, u) < -0.25)) {
            *pbMay = 1;
            return 0;
        }
        // The sample lies behind the start as seen along the starting tangent. The stretch since
        // the previous sample is cut out and the start point projected onto it.
        if (st_Cos(aToStart, T0, u) < -0.25) {
            st_CurvePtr zPiece;
            if (nwTrmNbs(&zTol, vt[i - 1], vt[i], pzCurve, &zPiece.p) != 0) {
                // The piece could not be cut, so this sample is counted as a failed sub-test and
                // the search goes on with the next one.
                z.Forget("nwTrmNbs", 5, __LINE__);
                continue;
            }
            double aFoot[3], t = 0.0, d = 0.0;
            int iEnd = 0;
            const int iRc = nwCvPrp1(zPiece.p, P0, vt[i], aFoot, &t, &d, &iEnd);
            // Only a positive code is a failure. A negative one leaves its entry on the error
            // stack, which is cleared, and the curve is still reported as possible.
            if (iRc > 0)
                return GR_FAIL(acName, 6, "nwCvPrp1");
            if (iRc < 0)
                erClear();
            *pbMay = 1;
            return 0;
        }
    }
    return 0;
}

// The surface's iso-curve through a control row or column, tested for
// self-intersection; the first pair as two surface points.
int st_CheckSelfIntersectingCurve(st_Job& z, int iDir, int iIndex, int* pbFound, double adUV[4])
{
    const char* const acName = "st_CheckSelfIntersectingCurve";
    const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
    *pbFound = 0;
    // -1 marks the direction that is not asked for; only the Greville value of the fixed direction
    // is used afterwards.
    const int32_t aiIndex[2] = {iDir == 0 ? iIndex : -1, iDir == 0 ? -1 : iIndex};
    double adG[2] = {0.0, 0.0};
    if (nfGetGreville(z.pzSurface, aiIndex, adG) != 0)
        return GR_FAIL(acName, 11, "nfGetGreville");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gr_GetSurfParamRange(z.pzSurface, &u0, &u1, &v0, &v1) != 0)
        return GR_FAIL(acName, 1, "gr_GetSurfParamRange");
    // The Greville value averages knots and can fall outside the valid range when the end knots
    // are not fully repeated, so it is pulled back before the iso-curve is taken there.
    const double p = iDir == 0 ? std::clamp(adG[0], u0, u1) : std::clamp(adG[1], v0, v1);
    st_CurvePtr zIso;
    // The control curve only approximates the surface. This curve lies on it, so its parameters
    // can be used directly as v for a column or u for a row.
    if (nfNbsUvv(&zTol, iDir == 0 ? 1 : 2, iDir == 0 ? p : u0, iDir == 0 ? v0 : p, z.pzSurface, &zIso.p) != 0)
        return GR_FAIL(acName, 12, "nfNbsUvv");
    int32_t n = 0, nFailed = 0;
    double* adPairs = nullptr;
    if (gr_IsSelfIntersectingCurve4(z.pzCtx, z.adTol, z.dTol0, z.dTol3, zIso.p, z.x, z.x, z.bVariant == 0 ? 1 : 0,
                                    z.bVariant, 1, &n, &adPairs, &nFailed) != 0)
        return GR_FAIL(acName, 13, "gr_IsSelfIntersectingCurve3");
    // Failures inside the curve test are added to the job's count, so they reach the caller even
    // when a pair was found.
    z.nFailed += nFailed;
    if (n >= 1 && adPairs != nullptr) {
        *pbFound = 1;
        if (iDir == 0) {
            adUV[0] = p, adUV[1] = adPairs[0], adUV[2] = p, adUV[3] = adPairs[1];
        } else {
            adUV[0] = adPairs[0], adUV[1] = p, adUV[2] = adPairs[1], adUV[3] = p;
        }
    }
    ts_free(reinterpret_cast<void**>(&adPairs));
    return 0;
}

// Runs the cheap shape test on each control curve and the exact iso-curve test only on those that
// pass. Returns at the first proven pair; otherwise a suspicious curve leaves the result at 1 and
// the loop goes on.
int st_CheckSelfIntersectionOfIsoCrv(st_Job& z, const st_IsoList& zList, int* piResult, double* adUV)
{
    const char* const acName = "st_CheckSelfIntersectionOfIsoCrv";
    for (size_t i = 0; i < zList.vpzCurve.size(); ++i) {
        int bMay = 0;
        if (int iRc = st_CheckCurveMaySelfInt(z, zList.vpzCurve[i], &bMay))
            return GR_FAIL(acName, iRc, "st_CheckCurveMaySelfInt");
        if (!bMay)
            continue;
        // A quick call needs only a possible sign, so the costly iso-curve work is skipped and no
        // points are written.
        if (z.bQuick) {
            *piResult = 1;
            return 0;
        }
        int bFound = 0;
        double aUV[4];
        if (int iRc = st_CheckSelfIntersectingCurve(z, zList.viDir[i], zList.viIndex[i], &bFound, aUV)) {
            z.Forget("st_CheckSelfIntersectingCurve", iRc, __LINE__);
            bFound = 0;
        }
        if (bFound) {
            // Meeting on the iso-curve is not enough, because the two points may also be close
            // when walking over the surface. Only the surface test turns the pair into a proof.
            int bTrue = 0;
            if (int iRc = gr_ArePoints4SelfIntersection(z.pzCtx, z.adTol, z.x, z.pzSurface, aUV, &bTrue)) {
                z.Forget("gr_ArePoints4SelfIntersection", iRc, __LINE__);
                bTrue = 0;
            }
            if (bTrue) {
                *piResult = 2;
                if (adUV != nullptr)
                    std::copy(aUV, aUV + 4, adUV);
                return 0;
            }
        }
        *piResult = std::max(*piResult, 1);
    }
    return 0;
}

// Reports whether the point at t lies within x of either end of the curve. It measures distance in
// space, not in parameter, so a fast or slow parameterization does not change the answer.
int st_IsPointOnTerminal(const double adTol[3], double x, NW_CURVE* pzCurve, double t, int* pbOn)
{
    const char* const acName = "st_IsPointOnTerminal";
    double P[3], S[3], E[3];
    if (gr_gtptvc(adTol, 0, t, pzCurve, P, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 1, "gr_gtptvc");
    if (gr_GetNbcTerminals(adTol, pzCurve, 0, S, E, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 2, "gr_GetNbcTerminals");
    *pbOn = st_Dist(P, S) < x || st_Dist(P, E) < x;
    return 0;
}

// Two opposite boundaries meeting at (t_a, t_b): away from their terminals
// they cross for real unless they are one and the same curve.
int st_ArePoint4SelfIntOfBndBnd(st_Job& z, int iKind, NW_CURVE* pzA, NW_CURVE* pzB, double ta, double tb, int* pbFlag,
                                double adUV[4])
{
    const char* const acName = "st_ArePoint4SelfIntOfBndBnd";
    *pbFlag = 0;
    int bOnA = 0, bOnB = 0;
    if (int iRc = st_IsPointOnTerminal(z.adTol, z.x, pzA, ta, &bOnA))
        return GR_FAIL(acName, iRc, "st_IsPointOnTerminal");
    if (int iRc = st_IsPointOnTerminal(z.adTol, z.x, pzB, tb, &bOnB))
        return GR_FAIL(acName, iRc, "st_IsPointOnTerminal");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (int iRc = gr_GetSurfParamRange(z.pzSurface, &u0, &u1, &v0, &v1))
        return GR_FAIL(acName, iRc, "gr_GetSurfParamRange");
    // Kind 0 pairs the columns at u0 and u1, where ta and tb are v values. Kind 1 pairs the rows
    // at v0 and v1, where they are u values.
    if (iKind == 0) {
        adUV[0] = u0, adUV[1] = ta, adUV[2] = u1, adUV[3] = tb;
    } else {
        adUV[0] = ta, adUV[1] = v0, adUV[2] = tb, adUV[3] = v1;
    }
    // Only a pair clear of the ends of both curves can be accepted without the surface test. Near
    // a terminal, the boundaries may meet merely because the surface closes up at a corner or
    // pole.
    if (!bOnA && !bOnB) {
        int32_t bDup = 0;
        if (int iRc = gr_CheckDuplicateNbs2(z.adTol, z.x, pzA, pzB, &bDup)) {
            // Not knowing is no proof: the point test below decides.
            z.Forget("gr_CheckDuplicateNbs2", iRc, __LINE__);
            bDup = 1;
        }
        if (!bDup) {
            *pbFlag = 1;
            return 0;
        }
    }
    // Reached by pairs at a terminal and by boundaries that coincide or could not be compared. A
    // failure here counts as no proof.
    int bTrue = 0;
    if (int iRc = gr_ArePoints4SelfIntersection(z.pzCtx, z.adTol, z.x, z.pzSurface, adUV, &bTrue)) {
        z.Forget("gr_ArePoints4SelfIntersection", iRc, __LINE__);
        bTrue = 0;
    }
    *pbFlag = bTrue;
    return 0;
}

// A corner pair next to a joined corner may be the corner itself seen
// through a short stretch: a bisection from the pair finds a closer meeting.
int st_RefineIntersectionPoint(const double adTol[3], double x, NW_CURVE* pzA, NW_CURVE* pzB,
                               const ConnectionFlags& zFlags, double ta, double tb, int* pbRefined, double adOut[2])
{
    const char* const acName = "st_RefineIntersectionPoint";
    *pbRefined = 0;
    for (int f = 0; f < 4; ++f) {
        if (zFlags.aiFlag[f] == 0)
            continue;
        // The flag index encodes which ends are joined: f / 2 is the end of A and f % 2 the end of
        // B, 0 for start and 1 for end. So f = 1 joins the start of A to the end of B.
        const int a = f / 2, b = f % 2;
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        if (gr_GetCurveParamRange(pzA, &a0, &a1) != 0 || gr_GetCurveParamRange(pzB, &b0, &b1) != 0)
            return GR_FAIL(acName, 11, "gr_GetCurveParamRange");
        // The free end is the one opposite the joined corner: if A is joined at its start, its
        // free end is a1.
        const double taFree = a == 0 ? a1 : a0, tbFree = b == 0 ? b1 : b0;
        double PA[3], PAf[3], PB[3], PBf[3];
        if (gr_gtptvc(adTol, 0, taFree, pzA, PAf, nullptr, nullptr) != 0 ||
            gr_gtptvc(adTol, 0, ta, pzA, PA, nullptr, nullptr) != 0)
            return GR_FAIL(acName, 12, "gr_gtptvc");
        if (gr_gtptvc(adTol, 0, tbFree, pzB, PBf, nullptr, nullptr) != 0 ||
            gr_gtptvc(adTol, 0, tb, pzB, PB, nullptr, nullptr) != 0)
            return GR_FAIL(acName, 13, "gr_gtptvc");
        // Refining is tried only when at least one point of the pair lies within x of its curve's
        // free end; otherwise the pair is left as it is.
        if (st_Dist(PA, PAf) >= x && st_Dist(PB, PBf) >= x)
            continue;
        const double e = st_Dist(PA, PB);
        CurveBisectionResult zRes;
        if (int iRc = gr_itCCbisrach(adTol, pzA, pzB, ta, tb, &zRes)) {
            gr_ErrorClear(acName, iRc, "gr_itCCbisrach", __FILE__, __LINE__);
            continue;
        }
        // The new pair is taken only when strictly closer. With a pair 0.01 apart, a bisection
        // result of 0.004 replaces it and one of 0.01 does not.
        if (zRes.dist < e) {
            adOut[0] = zRes.t1;
            adOut[1] = zRes.t2;
            *pbRefined = 1;
            return 0;
        }
    }
    return 0;
}

// Tests opposite boundaries against each other, then each boundary column against each boundary
// row. A failed curve intersection ends the step with an error, while a failed check of a single
// pair is counted and taken as negative.
int st_CheckIntersectionOfSurfaceBoundary(st_Job& z, const st_IsoList& zList, int* piResult, double* adUV)
{
    const char* const acName = "st_CheckIntersectionOfSurfaceBoundary";
    int iUCls = 0, iVCls = 0, iUPol = 0, iVPol = 0;
    if (int iRc = gr_CheckNbfOpnClsKeepPeriodic(z.adTol, z.adTol[2], z.pzSurface, &iUCls, &iVCls))
        return GR_FAIL(acName, iRc, "gr_CheckNbfOpnClsKeepPeriodic");
    if (int iRc = gr_CheckNbfPole2(z.adTol, z.pzSurface, z.iPoleMode, &iUPol, &iVPol))
        return GR_FAIL(acName, iRc, "gr_CheckNbfPole2");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (int iRc = gr_GetSurfParamRange(z.pzSurface, &u0, &u1, &v0, &v1))
        return GR_FAIL(acName, iRc, "gr_GetSurfParamRange");
    const int bLocal = z.bVariant == 0 ? 1 : 0;
    // Opposite boundaries: kind 0 the columns at the first and last u, 1 the rows.
    for (int iKind = 0; iKind < 2; ++iKind) {
        NW_CURVE* pzA = zList.At(zList.aiBnd[2 * iKind]);
        NW_CURVE* pzB = zList.At(zList.aiBnd[2 * iKind + 1]);
        if (pzA == nullptr || pzB == nullptr)
            continue;
        // Columns run in v, so they can share a point only at a v end, and rows only at a u end;
        // hence the crossed choice. Codes 1 and 3 mark the starts as joined, 2 and 3 the ends.
        const int iPol = iKind == 0 ? iVPol : iUPol;
        // The first and last columns coincide when the surface is closed in u, and the rows when
        // it is closed in v. Meetings are then expected and not examined for proof, though they
        // still raise the result to 1.
        const bool bOpen = (iKind == 0 ? iUCls : iVCls) == 0;
        ConnectionFlags zFlags{{0, 0, 0, 0}};
        zFlags.aiFlag[0] = iPol == 1 || iPol == 3;
        zFlags.aiFlag[3] = iPol == 2 || iPol == 3;
        int32_t n = 0;
        double* adPairs = nullptr;
        if (int iRc = gr_CheckIntersectionOf2Curves2(z.pzCtx, z.adTol, z.dTol0, z.dTol3, z.x, z.x, pzA, pzB, zFlags,
                                                     bLocal, &n, &adPairs))
            return GR_FAIL(acName, iRc, "gr_CheckIntersectionOf2Curves2");
        // Frees the pair array on every way out of this pass, including continue and the early
        // returns.
        struct PairFree {
            double** pp;
            ~PairFree() { ts_free(reinterpret_cast<void**>(pp)); }
        } zFree{&adPairs};
        if (n <= 0)
            continue;
        if (z.bQuick) {
            *piResult = 1;
            return 0;
        }
        if (bOpen) {
            for (int32_t k = 0; k < n; ++k) {
                int bYes = 0;
                double aUV[4];
                if (int iRc = st_ArePoint4SelfIntOfBndBnd(z, iKind, pzA, pzB, adPairs[2 * k], adPairs[2 * k + 1],
                                                          &bYes, aUV)) {
                    z.Forget("st_ArePoint4SelfIntOfBndBnd", iRc, __LINE__);
                    bYes = 0;
                }
                if (bYes) {
                    *piResult = 2;
                    if (adUV != nullptr)
                        std::copy(aUV, aUV + 4, adUV);
                    return 0;
                }
            }
        }
        *piResult = std::max(*piResult, 1);
    }
    // The corner pass relies on a column and a row sharing one corner. On a closed surface they
    // meet at more places, so it is left out, as it is for the variant.
    if (z.bVariant != 0 || iUCls != 0 || iVCls != 0)
        return 0;
    // Each boundary column against each boundary row: they share one corner.
    for (int iu = 0; iu < 2; ++iu) {
        for (int iv = 0; iv < 2; ++iv) {
            NW_CURVE* pzA = zList.At(zList.aiBnd[iu]);
            NW_CURVE* pzB = zList.At(zList.aiBnd[2 + iv]);
            if (pzA == nullptr || pzB == nullptr)
                continue;
            ConnectionFlags zFlags{{0, 0, 0, 0}};
            // Column iu meets row iv at the column's v end iv and the row's u end iu. For the last
            // column and first row, iu = 1 and iv = 0 give flag 1: start of the column, end of the
            // row.
            zFlags.aiFlag[2 * iv + iu] = 1;
            int32_t n = 0;
            double* adPairs = nullptr;
            if (int iRc = gr_CheckIntersectionOf2Curves2(z.pzCtx, z.adTol, z.dTol0, z.dTol3, z.x, z.x, pzA, pzB,
                                                         zFlags, bLocal, &n, &adPairs))
                return GR_FAIL(acName, iRc, "gr_CheckIntersectionOf2Curves2");
            struct PairFree {
                double** pp;
                ~PairFree() { ts_free(reinterpret_cast<void**>(pp)); }
            } zFree{&adPairs};
            const double ub = iu == 0 ? u0 : u1, vb = iv == 0 ? v0 : v1;
            for (int32_t k = 0; k < n; ++k) {
                const double t = adPairs[2 * k], s = adPairs[2 * k + 1];
                // t runs along the column and is a v value, s runs along the row and is a u value,
                // so the points are (ub, t) and (s, vb). Unlike the opposite-boundary pass, an
                // unconfirmed pair does not raise the result here.
                double aUV[4] = {ub, t, s, vb};
                int bYes = 0;
                if (int iRc = gr_ArePoints4SelfIntersection(z.pzCtx, z.adTol, z.x, z.pzSurface, aUV, &bYes)) {
                    z.Forget("gr_ArePoints4SelfIntersection", iRc, __LINE__);
                    bYes = 0;
                }
                if (!bYes) {
                    int bRefined = 0;
                    double aRef[2];
                    if (int iRc = st_RefineIntersectionPoint(z.adTol, z.x, pzA, pzB, zFlags, t, s, &bRefined, aRef)) {
                        z.Forget("st_RefineIntersectionPoint", iRc, __LINE__);
                        bRefined = 0;
                    }
                    if (bRefined) {
                        // Only the running parameters change, as ub and vb are fixed by the
                        // boundaries. The moved pair must pass the surface test again, since
                        // closer in space says nothing about the distance over the surface.
                        aUV[1] = aRef[0];
                        aUV[2] = aRef[1];
                        if (int iRc = gr_ArePoints4SelfIntersection(z.pzCtx, z.adTol, z.x, z.pzSurface, aUV, &bYes)) {
                            z.Forget("gr_ArePoints4SelfIntersection", iRc, __LINE__);
                            bYes = 0;
                        }
                    }
                }
                if (bYes) {
                    *piResult = 2;
                    if (adUV != nullptr)
                        std::copy(aUV, aUV + 4, adUV);
                    return 0;
                }
            }
        }
    }
    return 0;
}

// Decides whether two curves come closer than a limit drawn from their own end points. Box tests
// reject distant pairs first, and the distance is computed only for those that remain.
int st_CheckCrossingBoundary(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, int* pbCross)
{
    const char* const acName = "st_CheckCrossingBoundary";
    if (pbCross == nullptr)
        return GR_FAIL(acName, 1, "null pointer");
    *pbCross = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double AS[3], AE[3], BS[3], BE[3];
    if (gr_GetNbcTerminals(adTol, pzA, 0, AS, AE, nullptr, nullptr) != 0 ||
        gr_GetNbcTerminals(adTol, pzB, 0, BS, BE, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 2, "gr_GetNbcTerminals");
    // The limit is 5 percent of the smallest distance between end points. With distances 10, 12,
    // 14 and 20 it is 0.5. Curves that share an end point give 0, and since no distance is below 0
    // they never count as crossing.
    const double b =
        0.05 * std::min(std::min(st_Dist(AS, BS), st_Dist(AS, BE)), std::min(st_Dist(AE, BS), st_Dist(AE, BE)));
    if (b > adTol[1]) {
        double adBoxA[6], adBoxB[6];
        if (nwBoxNbs2(&zTol, pzA, 3, adBoxA, adBoxA + 3) != 0 || nwBoxNbs2(&zTol, pzB, 3, adBoxB, adBoxB + 3) != 0)
            return GR_FAIL(acName, 3, "nwBoxNbs2");
        // The axis-aligned boxes are the cheaper test. The oriented boxes fit slanted curves more
        // tightly and can still part pairs that these let through.
        if (!hxBoxInt(b, adBoxA, adBoxB))
            return 0;
        VM_OBB zA, zB;
        if (vmOBBNbc(&zTol, adTol[1], pzA, &zA) != 0 || vmOBBNbc(&zTol, adTol[1], pzB, &zB) != 0)
            return GR_FAIL(acName, 4, "vmOBBNbc");
        int iMeet = 0;
        if (vmOBBsInt(b, &zA, &zB, &iMeet) != 0)
            return GR_FAIL(acName, 5, "vmOBBsInt");
        if (!iMeet)
            return 0;
    }
    double dDist = 0.0;
    CurveBisectionResult zRes;
    if (itCrvCrv(&zTol, b, 1, pzA, pzB, &zRes) == 0) {
        dDist = st_Dist(zRes.pnt1, zRes.pnt2);
    } else {
        // The bisection gave no answer, so its error is cleared and the general distance routine
        // decides. Only if that fails too does the step fail.
        erClear();
        if (gr_CalcDistBetweenTwoNbc3(adTol, b, 0, pzA, pzB, 0, &dDist, nullptr, nullptr, nullptr) != 0)
            return GR_FAIL(acName, 11, "gr_CalcDistBetweenTwoNbc3");
    }
    *pbCross = dDist < b;
    return 0;
}

// Looks for a fold by checking whether a boundary comes near the middle line of the same
// direction. It finds no parameter points, so it can give 1 but never 2.
int st_CheckIntersectionOfBoundaryAndMidIsopara(st_Job& z, const st_IsoList& zList, int* piResult)
{
    const char* const acName = "st_CheckIntersectionOfBoundaryAndMidIsopara";
    for (int iDir = 0; iDir < 2; ++iDir) {
        if (zList.aiMid[iDir] < 1)
            continue;
        for (int e = 0; e < 2; ++e) {
            NW_CURVE* pzB = zList.At(zList.aiBnd[2 * iDir + e]);
            if (pzB == nullptr)
                continue;
            int bCross = 0;
            if (int iRc = st_CheckCrossingBoundary(z.adTol, zList.At(zList.aiMid[iDir]), pzB, &bCross))
                return GR_FAIL(acName, iRc, "st_CheckCrossingBoundary");
            if (bCross) {
                *piResult = 1;
                return 0;
            }
        }
    }
    return 0;
}

} // namespace

int gr_ArePoints4SelfIntersection(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                                  NF_SURFACE* pzSurface, const double adUV[4], int* pbFlag)
{
    const char* const acName = "gr_ArePoints4SelfIntersection";
    if (adTol == nullptr || pzSurface == nullptr || adUV == nullptr || pbFlag == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *pbFlag = 0;
    double P[3], Q[3];
    if (gr_sfvect(0, adUV[0], adUV[1], pzSurface, P, nullptr, nullptr) != 0 ||
        gr_sfvect(0, adUV[2], adUV[3], pzSurface, Q, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 11, "gr_sfvect");
    const double c = st_Dist(P, Q);
    // Written as a negated comparison so that a distance that is not a number is rejected as well.
    if (!(c < dDist))
        return 0;
    const double dFactor = GrgGeometryRoutines::GetSelfIntSurfFactor(pzCtx);
    double s = 0.0;
    // The first measure can only rule a pair out. If it fails, that is logged and the second
    // measure decides alone, whereas a failure of the second is returned to the caller.
    if (int iRc = gr_CalcShortestDistOnSurface(adTol, pzSurface, adUV, 0, &s)) {
        gr_ErrorClear(acName, iRc, "gr_CalcShortestDistOnSurface", __FILE__, __LINE__);
    } else if (s <= adTol[1] || s <= dFactor * c) {
        return 0;
    }
    if (gr_CalcShortestDistOnSurface(adTol, pzSurface, adUV, 1, &s) != 0)
        return GR_FAIL(acName, 13, "gr_CalcShortestDistOnSurface");
    *pbFlag = s > adTol[1] && s > dFactor * c ? 1 : 0;
    return 0;
}

int gr_PredictSelfIntSurfFromBoundary2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                       double dModelTol3, double dDist, NF_SURFACE* pzSurface, int iPoleMode,
                                       int bVariant, int bQuick, int* piResult, double* adUV, int32_t* pnFailed)
{
    if (pnFailed != nullptr)
        *pnFailed = 0;
    // Without a place for the answer there is no answer: a failure, not "no sign".
    if (piResult == nullptr || adTol == nullptr || pzSurface == nullptr)
        return GR_FAIL(NAME, 1, "null pointer");
    *piResult = 0;
    // The members are filled by position, so this list must follow the order of declaration in
    // st_Job; bVariant and bQuick are both int and would swap without a warning.
    st_Job z{pzCtx, adTol, dModelTol0, dModelTol3, dDist, pzSurface, iPoleMode, bVariant, bQuick};
    st_IsoList zList;
    int iRc = 0;
    // Reads the result afresh at each call, so the same test serves after every step. A 1 ends the
    // work only for a quick call; otherwise a later step may still find proof.
    const auto Done = [&]() { return *piResult == 2 || (bQuick && *piResult == 1); };
    if ((iRc = st_ExtractIsoCrv(pzSurface, &zList)) != 0) {
        gr_ErrorPush(NAME, iRc, "st_ExtractIsoCrv", __FILE__, __LINE__);
    } else if ((iRc = st_CheckSelfIntersectionOfIsoCrv(z, zList, piResult, adUV)) != 0) {
        gr_ErrorPush(NAME, iRc, "st_CheckSelfIntersectionOfIsoCrv", __FILE__, __LINE__);
    } else if (!Done()) {
        if ((iRc = st_CheckIntersectionOfSurfaceBoundary(z, zList, piResult, adUV)) != 0) {
            gr_ErrorPush(NAME, iRc, "st_CheckIntersectionOfSurfaceBoundary", __FILE__, __LINE__);
        } else if (!Done() && bVariant && *piResult == 0) {
            if ((iRc = st_CheckIntersectionOfBoundaryAndMidIsopara(z, zList, piResult)) != 0)
                gr_ErrorPush(NAME, iRc, "st_CheckIntersectionOfBoundaryAndMidIsopara", __FILE__, __LINE__);
        }
    }
    // A full run without the variant does not claim the absence of self-intersection: 0 becomes 1,
    // so the caller checks further. A 0 can therefore come only from a variant or a quick call.
    if (!bVariant && !bQuick && *piResult == 0)
        *piResult = 1;
    // Written even when a step failed, so the count covers whatever was dropped up to that point.
    if (pnFailed != nullptr)
        *pnFailed = z.nFailed;
    return iRc;
}

int gr_PredictSelfIntSurfFromBoundary(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                      double dModelTol3, double dDist, NF_SURFACE* pzSurface, int iPoleMode,
                                      int bVariant, int bQuick, int* piResult, double* adUV)
{
    // No counter is passed, so a caller of this form cannot tell a negative answer from one where
    // sub-tests were dropped.
    return gr_PredictSelfIntSurfFromBoundary2(pzCtx, adTol, dModelTol0, dModelTol3, dDist, pzSurface, iPoleMode,
                                              bVariant, bQuick, piResult, adUV, nullptr);
}
