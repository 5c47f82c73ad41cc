/*
 * Refines a table of passing points: every interval not marked done gets a midpoint, projected
 * from the curve onto the surface. uvCpPass builds a new table and leaves the input table
 * unchanged. An optional pass, switched per thread, then repairs midpoints that landed on another
 * sheet by continuing from their neighbours. The steps talk through apxdone: 1 is a finished
 * interval, 0 an open one, and -1 a midpoint made in this call. The repair looks for -1, so it has
 * to run before the last loop turns those marks into 0.
 */
#include "nurbs/uv/uvCpPass.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uvCnvtUV.h"
#include "nurbs/uv/uvPoleParts.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record_checks.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Entries above this depth belong to a failed attempt that was recovered.
using ErrorDepthFn = int32_t (*)();
const ErrorDepthFn ErrorDepth = zb::ErrorMark;

const char* const NAME = "uvCpPass";

using zb::Fail;

const auto Dist3 = hx::Dist;

// Distance in the parameter plane, not in space; two sheets that cross may be close in space yet
// far apart here.
double DistUV(const UV_PASS_POINT* a, const UV_PASS_POINT* b)
{
    return std::hypot(a->u - b->u, a->v - b->v);
}

// Decides whether two pairs mean the same place on the surface, not merely the same point in
// space. At a seam, u = 0 and u = 1 share a point, but the surface at u = 0.5 lies elsewhere, so
// they differ. At a pole the middle pair falls on the same point too, so they are the same.
int st_IsCoincidentUv(double dPntTol, double dParTol, NF_SURFACE* pzSrf, const double adA[2], const double adB[2],
                      int32_t* piSame)
{
    static const char* const acName = "st_IsCoincidentUv";
    *piSame = 1;
    if (std::hypot(adA[0] - adB[0], adA[1] - adB[1]) < dParTol)
        return 0;
    double adPa[3], adPb[3], adPm[3];
    if (nfSfVect(pzSrf, adA[0], adA[1], 0, adPa, nullptr, nullptr) != 0)
        return Fail(acName, 1, "nfSfVect");
    if (nfSfVect(pzSrf, adB[0], adB[1], 0, adPb, nullptr, nullptr) != 0)
        return Fail(acName, 2, "ax_sfvect");
    if (Dist3(adPa, adPb) > dPntTol) {
        *piSame = 0;
        return 0;
    }
    if (nfSfVect(pzSrf, 0.5 * (adA[0] + adB[0]), 0.5 * (adA[1] + adB[1]), 0, adPm, nullptr, nullptr) != 0)
        return Fail(acName, 3, "nfSfVect");
    // Written as a negated "within tolerance", so a distance that is not a number counts as
    // different.
    if (!(Dist3(adPm, adPa) <= dPntTol && Dist3(adPm, adPb) <= dPntTol))
        *piSame = 0;
    return 0;
}

// The curve point at t continued from the start (u, v): 0 with the new
// (u, v), -1 where the continuation rejoins the old (u, v) or does not
// converge, 1 on failure.
int st_UpdateUvParam(NF_SURFACE* pzSrf, NW_CURVE* pzCrv, double t, const double adOld[2],
                     const double adStart[2], double adNew[2], double* pdGap)
{
    double u = adStart[0], v = adStart[1], g = 0.0;
    // u and v carry the start in and the result out; being local copies, they leave adStart
    // untouched.
    const int iRc = uvCnvtUV(1, t, pzCrv, pzSrf, &u, &v, &g);
    if (iRc > 0)
        return Fail("st_UpdateUvParam", 1, "uvCnvtUV");
    if (iRc < 0)
        return -1;
    const double adUv[2] = {u, v};
    int32_t iSame = 0;
    const int32_t nKeep = ErrorDepth();
    // If the comparison itself fails, its error entries are dropped and plain parameter distance
    // decides instead.
    if (st_IsCoincidentUv(zbGetPntTol(), zbGetZeroTol(), pzSrf, adUv, adOld, &iSame) != 0) {
        erClearTo(nKeep);
        iSame = std::hypot(u - adOld[0], v - adOld[1]) < zbGetZeroTol() ? 1 : 0;
    }
    // Arriving at the old pair means the continuation is back on the sheet the table already
    // follows, so the run ends here.
    if (iSame != 0)
        return -1;
    adNew[0] = u;
    adNew[1] = v;
    *pdGap = g;
    return 0;
}

// Recomputes the points from s on (forward, else backward) by continuation.
int st_CalculateNewUvPoints(const UV_PASS_TABLE* pzT, int32_t s, std::vector<double>& vUv,
                            std::vector<double>& vGap, int32_t* piFirst, int32_t* piEnd)
{
    static const char* const acName = "st_CalculateNewUvPoints";
    const int32_t n = pzT->npnt;
    double adPrev[2] = {uvPassPoint(pzT, s - 1)->u, uvPassPoint(pzT, s - 1)->v};
    double dSum = 0.0;
    int32_t i = s;
    for (; i < n; ++i) {
        const UV_PASS_POINT* pzP = uvPassPoint(pzT, i);
        const double adOld[2] = {pzP->u, pzP->v};
        double adNew[2], g = 0.0;
        const int iRc = st_UpdateUvParam(pzT->srfp, pzT->crvp, pzP->t, adOld, adPrev, adNew, &g);
        if (iRc > 0)
            return Fail(acName, 1, "st_UpdateUvParam");
        if (iRc < 0)
            break;
        vUv[2 * i] = adNew[0];
        vUv[2 * i + 1] = adNew[1];
        vGap[i] = g;
        // Sums old gap minus new gap, so a positive total means the new points lie closer overall.
        // Old gaps 0.5 and 0.25 against new ones of 0.125 each give 0.5.
        dSum += pzP->gap - g;
        adPrev[0] = adNew[0];
        adPrev[1] = adNew[1];
    }
    // The first point already rejoined or did not converge, so the forward run has nothing to
    // offer, and the backward run is not tried.
    if (i == s)
        return -1;
    if (dSum > 0.0) {
        *piFirst = s;
        *piEnd = i;
        return 0;
    }
    // The forward run brought no gain. The backward run starts from the table's own pair at s, as
    // the forward values exist only in scratch.
    adPrev[0] = uvPassPoint(pzT, s)->u;
    adPrev[1] = uvPassPoint(pzT, s)->v;
    dSum = 0.0;
    for (i = s - 1; i >= 0; --i) {
        const UV_PASS_POINT* pzP = uvPassPoint(pzT, i);
        const double adOld[2] = {pzP->u, pzP->v};
        double adNew[2], g = 0.0;
        const int iRc = st_UpdateUvParam(pzT->srfp, pzT->crvp, pzP->t, adOld, adPrev, adNew, &g);
        if (iRc > 0)
            return Fail(acName, 2, "st_UpdateUvParam");
        if (iRc < 0) {
            // A backward run counts only if it stopped before index 0 and gained. With s = 5 and a
            // stop at i = 2, the range is 3 to 5, so points 3 and 4 are replaced.
            if (dSum > 0.0 && i + 1 < s) {
                *piFirst = i + 1;
                *piEnd = s;
                return 0;
            }
            return -1;
        }
        vUv[2 * i] = adNew[0];
        vUv[2 * i + 1] = adNew[1];
        vGap[i] = g;
        dSum += pzP->gap - g;
        adPrev[0] = adNew[0];
        adPrev[1] = adNew[1];
    }
    return -1;
}

// On a surface that meets itself a fresh projection may land on another
// sheet: a midpoint far from one neighbour and near the other restarts the
// neighbourhood by continuation.
int st_RecalcPointsForSelfIntSurface(UV_PASS_TABLE* pzT, double* pdMaxGap)
{
    static const char* const acName = "st_RecalcPointsForSelfIntSurface";
    const int32_t n = pzT->npnt;
    // A midpoint is judged by its two neighbours, which takes at least three points.
    if (n < 3)
        return 0;
    std::vector<double> vUv, vGap;
    bool bChanged = false;
    for (int32_t i = 1; i <= n - 2; ++i) {
        const UV_PASS_POINT* pzP = uvPassPoint(pzT, i);
        if (pzP->apxdone != -1)
            continue;
        const double d = DistUV(pzP, uvPassPoint(pzT, i - 1));
        const double e = DistUV(pzP, uvPassPoint(pzT, i + 1));
        int32_t s = 0;
        // A jump after the point restarts at the next one, a jump before it restarts at the point
        // itself. With d = 0.01 and e = 0.2, e exceeds 0.09, so s = i + 1.
        if (e > 9.0 * d)
            s = i + 1;
        else if (d > 9.0 * e)
            s = i;
        else
            continue;
        // The scratch space is allocated at the first jump and reused for later ones; a table
        // without jumps needs none.
        if (vUv.empty()) {
            try {
                vUv.assign(2 * static_cast<size_t>(n), 0.0);
                vGap.assign(static_cast<size_t>(n), 0.0);
            } catch (const std::bad_alloc&) {
                // An empty vUv shows that the first allocation failed (10); otherwise it was the
                // second (11).
                return Fail(acName, vUv.empty() ? 10 : 11, "calloc");
            }
        }
        int32_t iFirst = 0, iEnd = 0;
        const int iRc = st_CalculateNewUvPoints(pzT, s, vUv, vGap, &iFirst, &iEnd);
        if (iRc > 0)
            return Fail(acName, 20, "st_CalculateNewUvPoints");
        if (iRc < 0) {
            // Together with the loop's increment this resumes behind s, so the same jump is not
            // tried again.
            i = s;
            continue;
        }
        for (int32_t k = iFirst; k < iEnd; ++k) {
            UV_PASS_POINT* pzQ = uvPassPoint(pzT, k);
            pzQ->u = vUv[2 * k];
            pzQ->v = vUv[2 * k + 1];
            pzQ->gap = vGap[k];
        }
        bChanged = true;
        i = iEnd;
    }
    if (bChanged) {
        // Taken anew over all points, because replaced gaps can be smaller: the reported maximum
        // may go down here, not only up.
        double dMax = 0.0;
        for (int32_t k = 0; k < n; ++k)
            dMax = std::max(dMax, uvPassPoint(pzT, k)->gap);
        *pdMaxGap = dMax;
    }
    return 0;
}

// Frees the new table on each early return of uvCpPass. On success the pointer is handed out and
// cleared here, which passes ownership to the caller.
struct TableHolder {
    UV_PASS_TABLE* p = nullptr;
    ~TableHolder() { uvFrePassTable(&p); }
};

} // namespace

// The switch lives in the thread's context, so turning it on in one thread does not affect
// another. Any nonzero value enables the repair pass in uvCpPass.
int32_t uvGetSelfIntRecalc(void)
{
    return zbGetThreadContext()->iUvSelfIntSwitch;
}

void uvSetSelfIntRecalc(int32_t iValue)
{
    zbGetThreadContext()->iUvSelfIntSwitch = iValue;
}

// Fills every field it knows, so a copied point does not carry over its old xyz, seam, pole or
// part values; those restart at 0. The caller must keep k within the allocated size.
void ap_SetPassPoint(UV_PASS_TABLE* pzTable, int32_t k, double t, double u, double v, int32_t apxdone, double gap)
{
    UV_PASS_POINT* pz = uvPassPoint(pzTable, k);
    pz->t = t;
    pz->u = u;
    pz->v = v;
    pz->gap = gap;
    pz->apxdone = apxdone;
    pz->apxstate = 1;
    pz->xyz[0] = pz->xyz[1] = pz->xyz[2] = 0.0;
    pz->seamside = 0;
    pz->poleside = 0;
    pz->poleentry = 0;
    pz->partkind = 0;
}

// Computes the midpoint of the interval from j to j + 1, so j + 1 must exist. Pole and seam are
// tested at the left end only, and the outputs are written only on success.
int st_CalculateMidPoint(const UV_PASS_TABLE* pzT, int32_t j, double dThreshold, double* pdT, double* pdU,
                         double* pdV, double* pdGap)
{
    static const char* const acName = "st_CalculateMidPoint";
    const UV_PASS_POINT* pzA = uvPassPoint(pzT, j);
    const UV_PASS_POINT* pzB = uvPassPoint(pzT, j + 1);
    double uj = pzA->u, vj = pzA->v;
    const double tm = 0.5 * (pzA->t + pzB->t);
    int32_t iSide = 0;
    if (uvByPole(uj, vj, pzT->upole, pzT->vpole, pzT->urange, pzT->vrange, &iSide) != 0)
        return Fail(acName, 1, "uvByPole");
    if (iSide != 0) {
        if (iSide < 1 || iSide > 4)
            return Fail(acName, 2, "wrong pole flag");
        int32_t iLarge = 0;
        ap_IsLargePoleArea(pzT->srfp, iSide, pzT->urange, pzT->vrange, &iLarge);
        // This call may change iSide, which is why it is tested again below: a flag reset to 0
        // sends the point down the ordinary seam path.
        if (iLarge != 0 && uvUpdatePoleFlagWithLargePoleArea(pzT->srfp, uj, vj, &iSide) != 0)
            return Fail(acName, 3, "uvUpdatePoleFlagWithLargePoleArea");
    }
    // At a pole many parameter pairs share one point, so an average with the left end is a poor
    // start. The 0 asks for a fresh search, which ignores the start.
    int32_t iContif = 0;
    if (iSide == 0) {
        int32_t iSeam = 0;
        if (uvBySeam(uj, vj, pzT->useam, pzT->vseam, pzT->useamrange, pzT->vseamrange, &iSeam) != 0)
            return Fail(acName, 4, "uvBySeam");
        // Without this, the average could fall in the middle of the surface. With knots 0 to 1, a
        // left end at 0.995 past the high seam and a right end at 0.03 average to 0.5125; using
        // the image at 0 gives 0.015.
        if (iSeam != 0) {
            double cu = uj, cv = vj;
            if (uvTuvTry(tm, pzT->crvp, pzT->srfp, uj, vj, iSeam, &cu, &cv) != 0)
                return 5;
            uj = cu;
            vj = cv;
        }
        iContif = 1;
    }
    double u = 0.5 * (uj + pzB->u), v = 0.5 * (vj + pzB->v), g = 0.0;
    if (uvCnvtUV(iContif, tm, pzT->crvp, pzT->srfp, &u, &v, &g) > 0)
        return Fail(acName, 6, "uvCnvtUV");
    // A continued search can settle on the wrong place. A gap above the threshold earns one fresh
    // search on separate copies, kept only if strictly nearer; a search that was fresh already is
    // not repeated.
    if (g > dThreshold && iContif == 1) {
        double u2 = u, v2 = v, g2 = 0.0;
        if (uvCnvtUV(0, tm, pzT->crvp, pzT->srfp, &u2, &v2, &g2) > 0)
            return Fail(acName, 14, "uvCnvtUV");
        if (g2 < g) {
            u = u2;
            v = v2;
            g = g2;
        }
    }
    *pdT = tm;
    *pdU = u;
    *pdV = v;
    *pdGap = g;
    return 0;
}

// pdMaxGap is read as the gap known so far and raised as midpoints come in, even if a later step
// fails. *ppzNew is set only on success, and the caller then owns the table.
int uvCpPass(const UV_PASS_TABLE* pzTable, UV_PASS_TABLE** ppzNew, double* pdMaxGap)
{
    if (pzTable == nullptr || pdMaxGap == nullptr || ppzNew == nullptr)
        return Fail(NAME, 1, "No input passing pnts tab.?");
    double dThr = std::max(*pdMaxGap, zbGetFitTol());
    const int32_t n = pzTable->npnt;
    // The block is sized by the intervals that get a midpoint, not by their
    // apxstate, which need not agree with the marks.
    int64_t nMid = 0;
    for (int32_t j = 0; j + 1 < n; ++j)
        if (uvPassPoint(pzTable, j)->apxdone != 1)
            ++nMid;
    TableHolder zNew;
    // Five points with one of four intervals done need 3 midpoints: 8 entries are written and 9
    // requested. The sum is taken in 64 bits so it cannot overflow.
    if (uvAlcPassTable(static_cast<int64_t>(std::max<int32_t>(n, 0)) + nMid + 1, &zNew.p) != 0)
        return Fail(NAME, 2, "err in calloc of pass1.");
    UV_PASS_TABLE* pzN = zNew.p;
    pzN->srfp = pzTable->srfp;
    pzN->crvp = pzTable->crvp;
    pzN->upole = pzTable->upole;
    pzN->vpole = pzTable->vpole;
    std::copy(pzTable->urange, pzTable->urange + 2, pzN->urange);
    std::copy(pzTable->vrange, pzTable->vrange + 2, pzN->vrange);
    pzN->useam = pzTable->useam;
    pzN->vseam = pzTable->vseam;
    std::copy(pzTable->useamrange, pzTable->useamrange + 2, pzN->useamrange);
    std::copy(pzTable->vseamrange, pzTable->vseamrange + 2, pzN->vseamrange);

    int32_t k = 0;
    for (int32_t j = 0; j + 1 < n; ++j) {
        const UV_PASS_POINT* pzP = uvPassPoint(pzTable, j);
        const bool bDone = pzP->apxdone == 1;
        // Each left end is copied before its midpoint, which keeps the new table in the order of
        // the old one. Marks other than 1 become 0.
        ap_SetPassPoint(pzN, k++, pzP->t, pzP->u, pzP->v, bDone ? 1 : 0, pzP->gap);
        if (bDone)
            continue;
        double t = 0.0, u = 0.0, v = 0.0, g = 0.0;
        if (st_CalculateMidPoint(pzTable, j, dThr, &t, &u, &v, &g) != 0)
            return Fail(NAME, 10, "err in st_CalculateMidPoint()");
        ap_SetPassPoint(pzN, k++, t, u, v, -1, g);
        if (*pdMaxGap < g)
            *pdMaxGap = g;
        // The threshold follows the worst gap so far, so later midpoints get the extra fresh
        // search only if they are worse still.
        dThr = std::max(dThr, g);
    }
    // The last point starts no interval and is not reached by the loop above; an empty table skips
    // it.
    if (n > 0) {
        const UV_PASS_POINT* pzP = uvPassPoint(pzTable, n - 1);
        ap_SetPassPoint(pzN, k++, pzP->t, pzP->u, pzP->v, 0, pzP->gap);
    }
    pzN->npnt = k;
    // npnt has to be set by now, because the repair pass takes its loop bounds from it.
    if (uvGetSelfIntRecalc() != 0 && st_RecalcPointsForSelfIntSurface(pzN, pdMaxGap) != 0)
        return Fail(NAME, 20, "err in st_RecalcPointsForSelfIntSurface()");
    // The intervals around each new midpoint are checked again.
    for (int32_t i = 0; i + 1 < k; ++i) {
        UV_PASS_POINT* pzP = uvPassPoint(pzN, i);
        if (pzP->apxdone != -1)
            continue;
        pzP->apxdone = 0;
        // Finished intervals up to two places either side are opened again: a midpoint at 3 resets
        // 1, 2, 4 and 5 if they are marked 1. Marks of -1 are left for their own turn, and the
        // last point is skipped as it starts no interval.
        for (int32_t d : {-2, -1, 1, 2}) {
            const int32_t m = i + d;
            if (m >= 0 && m < k - 1 && uvPassPoint(pzN, m)->apxdone == 1)
                uvPassPoint(pzN, m)->apxdone = 0;
        }
    }
    *ppzNew = zNew.p;
    // Clearing the holder keeps its destructor from freeing the table just handed out.
    zNew.p = nullptr;
    return 0;
}
