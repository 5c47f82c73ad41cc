/*
 * Walks a point around the surfaces of a vertex's faces, then chooses between the mean of the
 * per-surface points and the point on one plane. pt_ptfcmf2 fills one work row per face and
 * projects from row to row, with each row keeping its last (u, v) as the next starting guess. Once
 * the walk has settled, a plane may be picked as candidate, and it and the mean are measured
 * against the surfaces by the same nearest-point routine that drove the walk. Error returns come
 * before adPoint is written, so the caller's point survives them.
 */
#include "vuq_vertex/pt_ptfcmf.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CheckPntOutOfBnd.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <vector>

namespace {

// State of one face during the walk. adPoint, u, v and iBnd belong together: they describe the
// row's latest projection, and the plane choice after the loop reads them as the loop left them.
struct st_WorkRow {
    NF_SURFACE* pzSurface = nullptr;
    int bPlane = 0;
    int iSeamU = 0;
    int iSeamV = 0;
    double adPoint[3] = {0.0, 0.0, 0.0};
    double u = 0.0;
    double v = 0.0;
    // Boundary at which the last projection was held, numbered as in st_IsOutOfBoundary; values
    // outside 1..4 skip the boundary test.
    int iBnd = 0;
};

} // namespace

// The point's nearest point on the surface from (u, v); on a seam through
// the vertex the search runs along the seam's boundary curve instead, so
// that it cannot jump to the other side.
static int st_CalcNearestPointOnSurf(NF_SURFACE* pzSurface, const double adPoint[3], double u, double v, int iSeamU,
                                     int iSeamV, double adNear[3], double* pdU, double* pdV, double* pdDist,
                                     int* piBnd)
{
    static const char* const acName = "st_CalcNearestPointOnSurf";
    try {
        if (adNear == nullptr)
            throw KxuRuntimeError("pzPnt", __FILE__, __LINE__);
        if (pdU == nullptr)
            throw KxuRuntimeError("pdU", __FILE__, __LINE__);
        if (pdV == nullptr)
            throw KxuRuntimeError("pdV", __FILE__, __LINE__);
        if (pdDist == nullptr)
            throw KxuRuntimeError("pdDist", __FILE__, __LINE__);
        if (piBnd == nullptr)
            throw KxuRuntimeError("pfBnd", __FILE__, __LINE__);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            throw KxuRuntimeError("ax_GetTol", __FILE__, __LINE__);
        // Only the lower ends of the ranges are needed, because a seam is represented by its start
        // side, u = u0 or v = v0.
        double u0 = 0.0, v0 = 0.0;
        if (gm_GetSurfParamRange(pzSurface, &u0, nullptr, &v0, nullptr) != 0)
            throw KxuRuntimeError("gm_GetSurfParamRange", __FILE__, __LINE__);
        // Three cases: no seam searches the whole surface, one seam searches a boundary curve, and
        // two seams leave just the corner (u0, v0). Only the first case writes *piBnd, so with a
        // seam the caller's value stays.
        if (iSeamU == 0 && iSeamV == 0) {
            if (gm_SfPrp1(pzSurface, adPoint, u, v, adNear, pdU, pdV, pdDist, piBnd) != 0)
                throw KxuRuntimeError("gm_SfPrp1", __FILE__, __LINE__);
        } else if (iSeamU == 0 || iSeamV == 0) {
            // Seam V: along boundary curve 1 (u = u0), over v; seam U: along
            // boundary curve 3 (v = v0), over u.
            const bool bAlongV = iSeamU == 0;
            NW_CURVE* pzBoundary = nullptr;
            if (ac_GetNbfBndCrv(pzSurface, bAlongV ? 1 : 3, &pzBoundary, nullptr) != 0 || pzBoundary == nullptr)
                throw KxuRuntimeError("ac_GetNbfBndCrv", __FILE__, __LINE__);
            double t = 0.0;
            if (ax_cvprp1(adTol, adTol[2], pzBoundary, adPoint, bAlongV ? v : u, &t, adNear, pdDist) != 0)
                throw KxuRuntimeError("ax_cvprp1", __FILE__, __LINE__);
            *pdU = bAlongV ? u0 : t;
            *pdV = bAlongV ? t : v0;
        } else {
            // With both flags set there is nothing to search: the answer is the surface point at
            // (u0, v0) wherever adPoint lies, and only the distance depends on adPoint.
            if (ax_sfvect(adTol, 0, u0, v0, pzSurface, adNear, nullptr, nullptr) != 0)
                throw KxuRuntimeError("ax_sfvect", __FILE__, __LINE__);
            *pdU = u0;
            *pdV = v0;
            *pdDist = gm_CalcPointDistance(adPoint, adNear);
        }
        return 0;
    } catch (const KxuException& e) {
        return ax_Fail(acName, 99, e.GetMessage());
    } catch (...) {
        return ax_Fail(acName, 99, "exception");
    }
}

// Whether the point lies beyond the plane's boundary at which its foot is
// held (projection flags: 1 u start, 2 u end, 3 v start, 4 v end).
static int st_IsOutOfBoundary(const GrgGeometryRoutines& zCtx, const double adTol[3], const double adPoint[3],
                              const st_WorkRow& zRow, int* pbOut)
{
    // Indexed by the projection flag, so flag 1 (u start) becomes boundary 3 and flag 4 (v end)
    // becomes boundary 2. The caller must pass a row whose iBnd is 1 to 4; entry 0 is a filler.
    static const int aiBoundary[5] = {0, 3, 4, 1, 2}; // as the boundary test numbers them
    double dTol0 = 0.0, dTol3 = 0.0;
    ax_GetTolByIndex(0, &dTol0);
    ax_GetTolByIndex(3, &dTol3);
    // The position along the boundary is the parameter that is not fixed there: v on a u boundary
    // (flags 1 and 2), u on a v boundary.
    const double dParam = zRow.iBnd <= 2 ? zRow.v : zRow.u;
    int32_t iOut = 0;
    int32_t nKeep = 0;
    // The error count is taken before the call so that the entries of a tolerated failure can be
    // removed again.
    erGetNum(&nKeep);
    const int iRc = gr_CheckPntOutOfBnd(&zCtx, adTol, dTol0, dTol3, adTol[2], adPoint, zRow.adPoint, dParam,
                                        aiBoundary[zRow.iBnd], zRow.pzSurface, &iOut);
    if (iRc > 0)
        return iRc;
    // A negative code counts as not outside and leaves no trace in the error log; a positive one
    // is a real failure and goes back to the caller.
    if (iRc < 0) {
        erClearTo(nKeep);
        iOut = 0;
    }
    *pbOut = iOut != 0 ? 1 : 0;
    return 0;
}

int pt_ptfcmf2(const PT_FACE_TABLE* pzTable, const double adStart[3], int bRecalc, double adPoint[3],
               int* pbConverged)
{
    static const char* const acName = "pt_ptfcmf2";
    // Cleared before any check, so an error return leaves the flag at 0.
    if (pbConverged != nullptr)
        *pbConverged = 0;
    if (pzTable == nullptr || adStart == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "no input face table");
    if (bRecalc < 0 || bRecalc > 1)
        return ax_Fail(acName, 2, "recalf is out of range");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    const int n = pzTable->n;
    if (n < 2)
        return ax_Fail(acName, 4, "unexpected no. of faces");
    std::vector<st_WorkRow> vRow;
    try {
        vRow.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 5, "ax_calloc");
    }
    for (int i = 0; i < n; ++i) {
        const PT_FACE_ROW& zIn = pzTable->azRow[i];
        st_WorkRow& w = vRow[i];
        if (ax_GetSurfGeometryPtr(zIn.pzSurface, &w.pzSurface) != 0 || w.pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetSurfGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(w.pzSurface, &iType) != 0)
            return ax_Fail(acName, 12, "ac_GetNbfType");
        w.bPlane = iType == 1;
        w.iSeamU = zIn.iSeamU;
        w.iSeamV = zIn.iSeamV;
        // Each row begins at the start point itself, not at its foot, so a row's first move is
        // measured from adStart.
        for (int c = 0; c < 3; ++c)
            w.adPoint[c] = adStart[c];
        if (bRecalc == 0) {
            w.u = zIn.u;
            w.v = zIn.v;
        } else {
            double u = 0.0, v = 0.0;
            if (ax_stptos(w.pzSurface, adStart, nullptr, &u, &v, nullptr) != 0)
                return ax_Fail(acName, 13, "ax_stptos");
            // Only the foot's (u, v) is kept, as the starting guess for the walk. The row's point
            // stays at adStart, just as with bRecalc 0.
            if (gm_SfPrp1(w.pzSurface, adStart, u, v, nullptr, &w.u, &w.v, nullptr, nullptr) != 0)
                return ax_Fail(acName, 14, "gm_SfPrp1");
        }
    }

    // Alternating projection, row c's point onto row c + 1's surface.
    const double P = adTol[0];
    bool bConverged = false;
    int nStill = 0;
    // One pass is one projection, not one round. Row 1 moves first and row 0 closes the round:
    // with n = 3 the order is 1, 2, 0, and the limit is 900 projections.
    for (int r = 0, c = 0; r < 300 * n; ++r) {
        const int c1 = (c + 1) % n;
        st_WorkRow& w = vRow[c1];
        double adNear[3], u = 0.0, v = 0.0, dDist = 0.0;
        // Seeded with the row's old value because the seam cases do not write it.
        int iBnd = w.iBnd;
        if (st_CalcNearestPointOnSurf(w.pzSurface, vRow[c].adPoint, w.u, w.v, w.iSeamU, w.iSeamV, adNear, &u, &v,
                                      &dDist, &iBnd) != 0)
            return ax_Fail(acName, 21, "st_CalcNearestPointOnSurf");
        // m is how far this row's point moved since its previous turn, while dDist is the gap
        // between the previous row's point and this surface. It must be taken before w.adPoint is
        // overwritten.
        const double m = gm_CalcPointDistance(w.adPoint, adNear);
        for (int k = 0; k < 3; ++k)
            w.adPoint[k] = adNear[k];
        w.u = u;
        w.v = v;
        w.iBnd = iBnd;
        // Either a small gap or a small move makes a step quiet, so surfaces that do not quite
        // meet can settle too. It takes n quiet steps in a row, one for each surface, and a single
        // larger step restarts the count. For planes x = 1, y = 1, z = 1 with z = 1 as row 0, a
        // start of (0.98, 0.97, 0.99) and P below 0.01, steps 0 to 2 reach (1, 1, 1) and steps 3
        // to 5 are quiet, so the loop ends at r = 5.
        nStill = (dDist < P || m < P) ? nStill + 1 : 0;
        if (nStill >= n) {
            bConverged = true;
            break;
        }
        c = c1;
    }
    // This leaves before any output. Without the model flag an unsettled walk goes on, no plane is
    // considered, and the mean is returned with the converged flag at 0.
    if (!bConverged && ax_GetFlagToReturnErrorWhenVtxCalcNotConverged(ax_GetModel()) != 0)
        return -1;

    // A plane whose point lies farthest from the others is the candidate
    // answer, unless two planes are met while one is held outside its
    // boundary.
    int iPlane = -1;
    if (bConverged) {
        const GrgGeometryRoutines zCtx(ax_GetModel());
        int nPlane = 0;
        bool bOutside = false;
        double dBest = -1.0;
        for (int i = 0; i < n; ++i) {
            if (!vRow[i].bPlane)
                continue;
            ++nPlane;
            // The test uses the original start point, not the walked one, against the boundary
            // where the row's foot was held.
            if (vRow[i].iBnd >= 1 && vRow[i].iBnd <= 4) {
                int bOut = 0;
                if (st_IsOutOfBoundary(zCtx, adTol, adStart, vRow[i], &bOut) != 0)
                    return ax_Fail(acName, 22, "gm_CheckPntOutOfBnd");
                bOutside = bOutside || bOut;
            }
            // One plane held outside does not rule out a plane answer by itself; it takes a second
            // plane, met before or after it.
            if (nPlane >= 2 && bOutside) {
                iPlane = -1;
                break;
            }
            double dSum = 0.0;
            for (int j = 0; j < n; ++j)
                if (j != i)
                    dSum += gm_CalcPointDistance(vRow[i].adPoint, vRow[j].adPoint);
            // Starting dBest at -1 lets a plane with a zero sum win, and >= gives a tie to the
            // later row. With two planes both sums are the same distance, so row 1 is taken.
            if (dSum >= dBest) {
                dBest = dSum;
                iPlane = i;
            }
        }
    }

    double adMean[3] = {0.0, 0.0, 0.0};
    for (const st_WorkRow& w : vRow)
        for (int k = 0; k < 3; ++k)
            adMean[k] += w.adPoint[k] / n;
    // The one place that writes adPoint and reports convergence; the returns that deliver a point
    // go through it.
    auto output = [&](const double* p) {
        for (int k = 0; k < 3; ++k)
            adPoint[k] = p[k];
        if (pbConverged != nullptr)
            *pbConverged = bConverged ? 1 : 0;
        return 0;
    };
    if (iPlane < 0)
        return output(adMean);

    double T = 0.0, T8 = 0.0;
    if (ax_GetTolByIndex(0, &T) != 0)
        return ax_Fail(acName, 31, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(8, &T8) != 0)
        return ax_Fail(acName, 32, "ax_GetTolByIndex");
    // Points into vRow, which must not be resized or have this row changed from here on.
    const double* Q = vRow[iPlane].adPoint;
    // F counts the other surfaces farther than T from the plane point, Dq is the largest of those
    // distances and iWorstQ its row. With none beyond T they stay 0 and -1.
    int F = 0, iWorstQ = -1;
    double Dq = 0.0;
    for (int i = 0; i < n; ++i) {
        if (i == iPlane)
            continue;
        const st_WorkRow& w = vRow[i];
        // The results go to locals; the row's (u, v) only seeds the search, so the mean is later
        // measured from the same guesses.
        double adNear[3], u = 0.0, v = 0.0, d = 0.0;
        int iBnd = 0;
        if (st_CalcNearestPointOnSurf(w.pzSurface, Q, w.u, w.v, w.iSeamU, w.iSeamV, adNear, &u, &v, &d, &iBnd) != 0)
            return ax_Fail(acName, 33, "st_CalcNearestPointOnSurf");
        if (d > T) {
            ++F;
            if (d > Dq)
                Dq = d, iWorstQ = i;
        }
    }
    // A plane point within T of the other surfaces is accepted at once. Two planes go on, since
    // there the mean may still be preferred.
    const bool bTwoPlanes = n == 2 && vRow[0].bPlane && vRow[1].bPlane;
    if (F == 0 && !bTwoPlanes)
        return output(Q);

    // K counts the rows the mean fits within 0.1 x T: two planes keep the
    // mean only when it lies that close to both.
    int G = 0, H = 0, K = 0, iWorstA = -1;
    double Da = 0.0;
    for (int i = 0; i < n; ++i) {
        const st_WorkRow& w = vRow[i];
        double adNear[3], u = 0.0, v = 0.0, d = 0.0;
        int iBnd = 0;
        if (st_CalcNearestPointOnSurf(w.pzSurface, adMean, w.u, w.v, w.iSeamU, w.iSeamV, adNear, &u, &v, &d,
                                      &iBnd) != 0)
            return ax_Fail(acName, 34, "st_CalcNearestPointOnSurf");
        if (d > T) {
            ++G;
            if (d > Da)
                Da = d, iWorstA = i;
        }
        if (d < 0.5 * T)
            ++H;
        if (d <= 0.1 * T)
            ++K;
    }
    bool bKeepMean = false;
    if (F > 0) {
        const double U = adTol[1];
        const bool bSameWorst = iWorstQ == iWorstA;
        const bool bBothPlanes = iWorstQ >= 0 && iWorstA >= 0 && vRow[iWorstQ].bPlane && vRow[iWorstA].bPlane;
        // The mean must have the smaller worst distance, and must also leave fewer surfaces beyond
        // T, or as many with the rest within half of T, or pass the limits around T8. With n = 3,
        // T = 0.01, F = 1 and Dq = 0.03, mean distances of 0.02, 0.004 and 0.003 give G = 1 and H
        // = 2, so the mean wins if its worst row is also the plane point's.
        bKeepMean = Da < Dq && (G < F || (G == F && H + 1 == n && bSameWorst) ||
                                (G == F && H + 2 == n && !bSameWorst && bBothPlanes) ||
                                (T < T8 && Dq > T8 - U && Da < T8 + U));
    } else {
        // Reached only with two planes. At T = 0.01, parallel planes 0.0016 apart keep the mean,
        // 0.0008 from each; at 0.003 apart it is 0.0015 from each, above 0.001, and the plane
        // point is returned.
        bKeepMean = G == 0 && K == 2;
    }
    return output(bKeepMean ? adMean : Q);
}

// A return of 0 can also carry a point that has not settled, and the caller cannot tell the two
// apart here.
int pt_ptfcmf(const PT_FACE_TABLE* pzTable, const double adStart[3], int bRecalc, double adPoint[3])
{
    return pt_ptfcmf2(pzTable, adStart, bRecalc, adPoint, nullptr);
}
