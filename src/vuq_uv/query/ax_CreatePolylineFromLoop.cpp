/*
 * Builds a closed chain of polylines from UV curves. The loop and UV-curve entry points gather
 * curves and direction flags first, while the entry for plain curves supplies its own with all
 * directions forward. Both paths meet in one chain routine, which approximates each curve, turns
 * it into loop direction, bridges gaps on request and finally moves end points so that neighbours
 * meet. Settings travel in a ChainInput, skip and gap figures come back in a ChainOutput. A local
 * owner holds the finished curves and gives them up only after the result array is filled, so a
 * failure on the way frees them.
 */
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_xwApxPyl.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME_LOOP = "ax_CreatePolylineFromLoop";
const char* const NAME_LOOP2 = "ax_CreatePolylineFromLoop2";
const char* const NAME_UVCS = "ax_CreatePolylineFromUVCs2";
const char* const NAME_NBCS = "ax_CreatePolylineFromUvNbcs";
const char* const NAME_CHECK = "st_CreatePolylineFromUVCs3";
const char* const NAME_CHAIN = "st_CreatePolylineFromUvNbcs";
const char* const NAME_CLOSE = "st_CloseLoop";
const int DEFAULT_MAX_DIV = 100;
// Stays negative through the retries, which only double it: -1 becomes -2 and ends at -1024.
const double DEFAULT_TOL2 = -1.0;
const int RETRY_COUNT = 10;
// Status values compared with what ax_GetUvc2DCurveGeometryPtr reports for a UV curve.
enum : int { UV_NO = 0, UV_PRECISE = 1 };

// The approximation's tolerance record from the model's UV tolerances.
int st_GetUVTol(double adTol[3])
{
    double t0 = 0.0, t1 = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &t0) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 1, &t1) != 0)
        return 1;
    // The third entry is derived, not read from the model: with a first tolerance of 0.01 it
    // becomes 0.005.
    adTol[0] = t0;
    adTol[1] = t1;
    adTol[2] = 0.5 * t0;
    return 0;
}

// Settings for one run of the chain. dTol has two uses: it is the tolerance of the first
// approximation attempt and also the gap length above which bConnect inserts a segment. The
// retries loosen only their own copy, so the gap limit is the same for the whole loop. bSkip acts
// both when curves are gathered and when they are chained.
struct ChainInput {
    int bConnect = 0;
    double adTol[3] = {0, 0, 0};
    double dTol = 0.0;
    int bRetry = 1;
    int iMode = 0;
    double dTol2 = DEFAULT_TOL2;
    const NF_SURFACE* pzSurface = nullptr;
    int nMaxDiv = DEFAULT_MAX_DIV;
    int bSkip = 0;
};

// The chain resets these figures on entry and updates them as it goes, so after a failure they
// describe the part already walked. The two maxima are tracked separately and may come from
// different gaps.
struct ChainOutput {
    int nSkipped = 0;
    double dMaxGapUv = 0.0;
    double dMaxGap3D = 0.0;
};

// Owns the polylines made so far until they are handed out.
struct Polylines {
    std::vector<NW_CURVE*> v;
    // Runs on every early return and on exceptions. Whatever is still in the vector is freed, so
    // the vector must be emptied once the caller has the pointers.
    ~Polylines()
    {
        for (NW_CURVE*& p : v)
            nwFreNbs(&p);
    }
};

int st_CalcDist3DOfUvPoints(const double adTol[3], const NF_SURFACE* pzSurface, const double* a, const double* b,
                            double* pd)
{
    // The three doubles are read in place as a ZB_TOL, so the order in which st_GetUVTol fills
    // them has to match that record.
    const ZB_TOL* pzTol = reinterpret_cast<const ZB_TOL*>(adTol);
    double p[3], q[3];
    if (nfGtPtVc(pzTol, 0, a[0], a[1], pzSurface, p, nullptr, nullptr) != 0 ||
        nfGtPtVc(pzTol, 0, b[0], b[1], pzSurface, q, nullptr, nullptr) != 0)
        return 1;
    *pd = hx::Dist(p, q);
    return 0;
}

// A straight order-2 segment from a to b, knots {0, 0, 1, 1}.
int st_CreateGapSegment(const double* a, const double* b, NW_CURVE** ppz)
{
    // Each point carries weight 1. Two control points of order 2 need four knots, and the doubled
    // end knots make the segment begin exactly at a and end exactly at b.
    const double ad[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    return nwStNURB2(2, 2, ad, adKnot, 3, 0, ppz);
}

// Each polyline's last control point set to the next one's first (the last
// onto the first), in Cartesian form, keeping the last point's weight.
int st_CloseLoop(std::vector<NW_CURVE*>& v)
{
    double z = 0.0;
    if (ax_GetTolByIndex(1, &z) != 0)
        return ax_Fail(NAME_CLOSE, 1, "ax_GetTolByIndex");
    const size_t n = v.size();
    // Only last control points are written, and the target is read from the following polyline.
    // The modulo sends the last polyline to the first; a single polyline is closed onto its own
    // start. Without gap segments this step absorbs gaps of any size by bending the final span of
    // the polyline.
    for (size_t k = 0; k < n; ++k) {
        NW_CURVE* pz = v[k];
        double adNext[3] = {0, 0, 0};
        if (ac_GetNbcCptOrd(z, v[(k + 1) % n], 0, adNext) != 0)
            return ax_Fail(NAME_CLOSE, 11, "ac_GetNbcCptOrd");
        int nCpt = 0;
        if (ac_GetNbcNumCpt(pz, &nCpt) != 0 || nCpt < 1)
            return ax_Fail(NAME_CLOSE, 12, "ac_GetNbcNumCpt");
        double w = 1.0;
        if (ac_GetNbcWeight(pz, nCpt - 1, &w) != 0)
            return ax_Fail(NAME_CLOSE, 13, "ac_GetNbcWeight");
        int32_t nComp = 0;
        if (nwGetCmpCtp(pz, &nComp) != 0 || nComp < 2)
            return ax_Fail(NAME_CLOSE, 14, "nwGetCmpCtp");
        // Stored points: (x, y) or (xw, yw, w) in 2D, (xw, yw, zw, w) in 3D.
        const bool bWeighted = nComp == 4 || (nComp == 3 && pz->dim == 2);
        // The coordinates come first and the weight, if there is one, takes the last slot.
        const int nCoord = bWeighted ? nComp - 1 : nComp;
        double* pd = pz->cpnt + static_cast<size_t>(nCpt - 1) * static_cast<size_t>(nComp);
        const double f = bWeighted ? w : 1.0;
        // Weighted points are stored multiplied by their weight, so the Cartesian target is scaled
        // first. With weight 2 and target (3, 4) the stored point becomes (6, 8, 2).
        for (int c = 0; c < nCoord; ++c)
            zbSetDoubleField(&pz->chghdr, &pd[c], adNext[c] * f);
        if (bWeighted)
            zbSetDoubleField(&pz->chghdr, &pd[nCoord], w);
        // Data cached with the curve could still belong to the old end point, so it is dropped
        // after the change.
        nwFreeCachedData(pz);
    }
    return 0;
}

// The approximation of one curve with its retries.
int st_Approximate(const ChainInput& in, NW_CURVE* pzCurve, NW_CURVE** ppzOut)
{
    *ppzOut = nullptr;
    // The sign of the code decides what follows: zero is success, a positive code ends the chain
    // at once, and a negative one may be retried with looser tolerances.
    int iRc = gm_xwApxPyl2D(in.adTol, in.dTol, in.iMode, in.dTol2, in.pzSurface, pzCurve, in.nMaxDiv, ppzOut);
    if (iRc == 0)
        return 0;
    if (iRc > 0)
        return ax_Fail(NAME_CHAIN, 45, "gm_xwApxPyl2D");
    if (!in.bRetry)
        return ax_Fail(NAME_CHAIN, -1, "approximation by polyline failed (without retry)");
    // The failed attempt is about to be repeated, so its entries are cleared from the error stack
    // and do not remain after a later success.
    erClear();
    double dTol = in.dTol, dTol2 = in.dTol2;
    for (int k = 0; k < RETRY_COUNT; ++k) {
        // Doubling comes before the call, so the first retry runs at twice the given tolerance and
        // the tenth at 1024 times. With dTol 0.001 the last attempt uses 1.024.
        dTol *= 2.0;
        dTol2 *= 2.0;
        // Anything the previous attempt left in the output is freed before the pointer is filled
        // again.
        nwFreNbs(ppzOut);
        iRc = gm_xwApxPyl2D(in.adTol, dTol, in.iMode, dTol2, in.pzSurface, pzCurve, in.nMaxDiv, ppzOut);
        if (iRc == 0)
            return 0;
        if (iRc > 0)
            return ax_Fail(NAME_CHAIN, 41, "gm_xwApxPyl2D");
        erClear();
    }
    nwFreNbs(ppzOut);
    return ax_Fail(NAME_CHAIN, -2, "approximation by polyline failed (even with retry)");
}

// The chain over n curves with their direction flags (1 or -1).
int st_CreatePolylineFromUvNbcs(const ChainInput& in, int n, NW_CURVE* const* apzCurve, const int* aiDir,
                                int* pnCount, NW_CURVE*** pppzPolyline, ChainOutput* pzOut)
{
    *pzOut = ChainOutput{};
    if (pppzPolyline == nullptr)
        return ax_Fail(NAME_CHAIN, 5, "NULL pointer");
    if (pnCount == nullptr)
        return ax_Fail(NAME_CHAIN, 7, "NULL pointer");
    if (n <= 0 || apzCurve == nullptr)
        return ax_Fail(NAME_CHAIN, 13, "Loop has no uv curve");
    Polylines zMade;
    // At most 2n + 1 entries are ever held: n polylines, n gap segments and the first curve's
    // repeat. The reserved space therefore suffices, push_back does not reallocate, and a newly
    // made curve cannot be lost to a failed allocation before it is owned.
    zMade.v.reserve(2 * static_cast<size_t>(n) + 2);
    int iFirst = -1;
    double adPrevEnd[3] = {0, 0, 0};
    // The walk goes past n to meet the first usable curve again, because the gap from the last
    // curve back to it can be measured only then. Take A from (0, 0) to (1, 0), B from (1, 0.5) to
    // (0, 0) and dTol 0.01. Step 0 adds A; step 1 finds a gap of 0.5 and adds a segment and B;
    // step 2 finds no gap, makes A again, drops it and stops. The result is A, segment, B.
    for (int i = 0; i < 2 * n; ++i) {
        NW_CURVE* pzCurve = apzCurve[i % n];
        const int iDir = aiDir[i % n];
        if (pzCurve == nullptr) {
            if (!in.bSkip)
                return ax_Fail(NAME_CHAIN, 22, "pzNbc == NULL");
            // Missing curves ahead of the first usable one are met twice and counted twice: with n
            // = 3 and only the first missing, the count is 2. The previous end point is left
            // alone, so a later gap segment spans the place of the skipped curve.
            ++pzOut->nSkipped;
            continue;
        }
        if (iFirst < 0)
            iFirst = i;
        if (in.bConnect) {
            double adS[3] = {0, 0, 0}, adE[3] = {0, 0, 0};
            if (gm_GetNbcTerminals(in.adTol, pzCurve, 0, adS, adE, nullptr, nullptr) != 0)
                return ax_Fail(NAME_CHAIN, 30, "gm_GetNbcTerminals");
            // Start and end are exchanged for a reversed curve so that the gap is measured in loop
            // direction. The polyline itself is reversed further down, after the approximation.
            if (iDir == -1)
                std::swap(adS, adE);
            const double dGap = hx::Dist(adPrevEnd, adS);
            // For the first curve no previous end exists and adPrevEnd is still zero, hence the
            // test for an empty chain. A gap of dTol or less gets no segment; st_CloseLoop removes
            // it by moving an end point.
            if (!zMade.v.empty() && dGap > in.dTol) {
                pzOut->dMaxGapUv = std::max(pzOut->dMaxGapUv, dGap);
                if (in.pzSurface != nullptr) {
                    double d3 = 0.0;
                    if (st_CalcDist3DOfUvPoints(in.adTol, in.pzSurface, adPrevEnd, adS, &d3) != 0)
                        return ax_Fail(NAME_CHAIN, 31, "st_CalcDist3DOfUvPoints");
                    pzOut->dMaxGap3D = std::max(pzOut->dMaxGap3D, d3);
                }
                NW_CURVE* pzGap = nullptr;
                if (st_CreateGapSegment(adPrevEnd, adS, &pzGap) != 0)
                    return ax_Fail(NAME_CHAIN, 31, "st_CreateGapSegment");
                zMade.v.push_back(pzGap);
            }
            std::copy(adE, adE + 3, adPrevEnd);
        }
        NW_CURVE* pzPolyline = nullptr;
        // The code is passed on unchanged because ax_CreatePolylineFromLoop2 tells -1 and -2 apart
        // from other failures.
        if (const int iRc = st_Approximate(in, pzCurve, &pzPolyline))
            return iRc;
        if (iDir == -1) {
            NW_CURVE* pzReversed = nullptr;
            const int iRc = nwRevNbs(pzPolyline, &pzReversed);
            // The reversed polyline is a separate curve, so the forward one is freed whether or
            // not the reversal succeeded.
            nwFreNbs(&pzPolyline);
            if (iRc != 0)
                return ax_Fail(NAME_CHAIN, 46, "nwRevNbs");
            pzPolyline = pzReversed;
        }
        zMade.v.push_back(pzPolyline);
        // iFirst is below n, so this step is reached whenever a usable curve exists. If every
        // curve was skipped, the walk simply runs out and the result is a null array with count 0
        // and code 0.
        if (i == n + iFirst) {
            // Round again at the first curve: only the closing gap was wanted.
            nwFreNbs(&zMade.v.back());
            zMade.v.pop_back();
            break;
        }
    }
    if (!zMade.v.empty() && st_CloseLoop(zMade.v) != 0)
        return ax_Fail(NAME_CHAIN, 55, "st_CloseLoop");
    void* p = nullptr;
    if (!zMade.v.empty() && (ax_calloc(zMade.v.size(), sizeof(NW_CURVE*), &p) != 0 || p == nullptr))
        return ax_Fail(NAME_CHAIN, 14, "ax_calloc");
    NW_CURVE** ap = static_cast<NW_CURVE**>(p);
    std::copy(zMade.v.begin(), zMade.v.end(), ap);
    *pnCount = static_cast<int>(zMade.v.size());
    *pppzPolyline = ap;
    // Ownership passes to the caller here. Clearing the vector keeps the destructor from freeing
    // curves that the returned array now points to.
    zMade.v.clear();
    return 0;
}

// The curves and direction flags of the UV curves; a missing one is null.
int st_CreatePolylineFromUVCs3(const ChainInput& in, int n, AX_ELEMENT* const* apzUvc,
                               std::vector<NW_CURVE*>* pvCurve, std::vector<int>* pvDir)
{
    // Entries start as null with direction 0, so a UV curve passed over below stays null and the
    // chain recognises it as missing. A negative n gives empty vectors, and the chain then rejects
    // it with code 13.
    pvCurve->assign(static_cast<size_t>(std::max(n, 0)), nullptr);
    pvDir->assign(static_cast<size_t>(std::max(n, 0)), 0);
    for (int i = 0; i < n; ++i) {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(apzUvc[i], &iDir) != 0)
            return ax_Fail(NAME_CHECK, 21, "ax_GetUvcDirectionFlag");
        if (iDir == 0) {
            if (!in.bSkip)
                return ax_Fail(NAME_CHECK, 22, "Direction is not set");
            continue;
        }
        int iStatus = UV_NO;
        NW_CURVE* pz = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(apzUvc[i], &iStatus, &pz) != 0)
            return ax_Fail(NAME_CHECK, 23, "ax_GetUvc2DCurveGeometryPtr");
        // Without bSkip any status other than UV_PRECISE fails. With bSkip only UV_NO turns the
        // entry into null.
        if (iStatus != UV_PRECISE && !in.bSkip)
            return ax_Fail(NAME_CHECK, 24, "UV curve is not calculated");
        (*pvCurve)[static_cast<size_t>(i)] = iStatus == UV_NO ? nullptr : pz;
        (*pvDir)[static_cast<size_t>(i)] = iDir;
    }
    return 0;
}

int st_FromUVCs(const ChainInput& in, int n, AX_ELEMENT* const* apzUvc, int* pnCount, NW_CURVE*** pppzPolyline,
                ChainOutput* pzOut)
{
    std::vector<NW_CURVE*> vCurve;
    std::vector<int> vDir;
    if (const int iRc = st_CreatePolylineFromUVCs3(in, n, apzUvc, &vCurve, &vDir))
        return iRc;
    return st_CreatePolylineFromUvNbcs(in, n, vCurve.data(), vDir.data(), pnCount, pppzPolyline, pzOut);
}

// Owns the array returned by ax_GetLoopAllUVc, not the elements it points to. ax_free takes the
// address of a void pointer, hence the local copy in the destructor.
struct LoopUvcs {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ~LoopUvcs()
    {
        void* p = ap;
        ax_free(&p);
    }
};

} // namespace

int ax_CreatePolylineFromUVCs2(int bConnect, int n, AX_ELEMENT* const* apzUvc, int* pnCount,
                               NW_CURVE*** pppzPolyline)
{
    if (n > 0 && apzUvc == nullptr)
        return ax_Fail(NAME_UVCS, 1, "NULL pointer");
    ChainInput in;
    in.bConnect = bConnect;
    if (st_GetUVTol(in.adTol) != 0)
        return ax_Fail(NAME_UVCS, 11, "st_GetUVTol");
    // The first UV tolerance serves as approximation tolerance and as gap limit.
    in.dTol = in.adTol[0];
    ChainOutput zOut;
    if (st_FromUVCs(in, n, apzUvc, pnCount, pppzPolyline, &zOut) != 0)
        return ax_Fail(NAME_UVCS, 20, "st_CreatePolylineFromUVCs3");
    return 0;
}

int ax_CreatePolylineFromUVCs(int n, AX_ELEMENT* const* apzUvc, NW_CURVE*** pppzPolyline)
{
    // The count can be dropped: with neither gap segments nor skipping, each input curve yields
    // one polyline, so the caller already knows it is n.
    int nCount = 0;
    return ax_CreatePolylineFromUVCs2(0, n, apzUvc, &nCount, pppzPolyline);
}

int ax_CreatePolylineFromLoop(int bConnect, AX_ELEMENT* pzLoop, int* pnCount, NW_CURVE*** pppzPolyline)
{
    LoopUvcs z;
    if (ax_GetLoopAllUVc(pzLoop, &z.n, &z.ap) != 0)
        return ax_Fail(NAME_LOOP, 1, "ax_GetLoopAllUVc");
    if (ax_CreatePolylineFromUVCs2(bConnect, z.n, z.ap, pnCount, pppzPolyline) != 0)
        return ax_Fail(NAME_LOOP, 2, "ax_CreatePolylineFromUVCs2");
    return 0;
}

int ax_CreatePolylineFromLoop2(int bConnect, AX_ELEMENT* pzLoop, double dTol, int bRetry, int iMode, double dTol2,
                               const NF_SURFACE* pzSurface, int nMaxDiv, int bSkip, int* pnCount,
                               NW_CURVE*** pppzPolyline, int* pnSkipped, double* pdMaxGapUv, double* pdMaxGap3D)
{
    ChainInput in;
    in.bConnect = bConnect;
    if (st_GetUVTol(in.adTol) != 0)
        return ax_Fail(NAME_LOOP2, 11, "st_GetUVTol");
    in.dTol = dTol;
    in.bRetry = bRetry;
    in.iMode = iMode;
    in.dTol2 = dTol2;
    in.pzSurface = pzSurface;
    in.nMaxDiv = nMaxDiv;
    in.bSkip = bSkip;
    LoopUvcs z;
    if (ax_GetLoopAllUVc(pzLoop, &z.n, &z.ap) != 0)
        return ax_Fail(NAME_LOOP2, 25, "ax_GetLoopAllUVc");
    ChainOutput zOut;
    // The figures below are handed out even when this call fails, which lets the caller see how
    // far the chain got. They remain zero if gathering the curves failed, and are not written at
    // all after codes 11 and 25.
    const int iRc = st_FromUVCs(in, z.n, z.ap, pnCount, pppzPolyline, &zOut);
    if (pnSkipped != nullptr)
        *pnSkipped = zOut.nSkipped;
    if (pdMaxGapUv != nullptr)
        *pdMaxGapUv = zOut.dMaxGapUv;
    if (pdMaxGap3D != nullptr)
        *pdMaxGap3D = zOut.dMaxGap3D;
    if (iRc == -1 || iRc == -2)
        return ax_Fail(NAME_LOOP2, iRc, "approximation failed");
    if (iRc != 0)
        return ax_Fail(NAME_LOOP2, 35, "st_CreatePolylineFromUvNbcs");
    return 0;
}

int ax_CreatePolylineFromLoop2(int bConnect, AX_ELEMENT* pzLoop, double dTol, int bRetry, int iMode, double dTol2,
                               const NF_SURFACE* pzSurface, int nMaxDiv, int* pnCount, NW_CURVE*** pppzPolyline)
{
    return ax_CreatePolylineFromLoop2(bConnect, pzLoop, dTol, bRetry, iMode, dTol2, pzSurface, nMaxDiv, 0, pnCount,
                                      pppzPolyline, nullptr, nullptr, nullptr);
}

int ax_CreatePolylineFromUvNbcs(int bConnect, int n, NW_CURVE* const* apzCurve, int* pnCount,
                                NW_CURVE*** pppzPolyline)
{
    try {
        ChainInput in;
        in.bConnect = bConnect;
        if (st_GetUVTol(in.adTol) != 0)
            return ax_Fail(NAME_NBCS, 99, "st_GetUVTol");
        in.dTol = in.adTol[0];
        // A flag of 1 for each curve means none is reversed. The clamp keeps a negative n from
        // turning into a huge vector size.
        const std::vector<int> vDir(static_cast<size_t>(std::max(n, 0)), 1);
        ChainOutput zOut;
        return st_CreatePolylineFromUvNbcs(in, n, apzCurve, vDir.data(), pnCount, pppzPolyline, &zOut);
    } catch (const KxuException& e) {
        // Caught ahead of the general handler so that the exception's own message reaches the
        // error report. Polylines made before the throw have been freed by their owner during
        // unwinding.
        return ax_Fail(NAME_NBCS, 99, e.GetMessage());
    } catch (...) {
        return ax_Fail(NAME_NBCS, 99, "exception");
    }
}
