/*
 * Finds strips between neighbouring knots that are thinner than the fitting tolerance by comparing
 * the iso-curves at the two knots, first for u, then for v. The shorter entry points fill in
 * defaults for mkCheckNarrowPatch3, which runs st_CheckNarrowPatchForOneDir per direction and
 * gathers the strips in two st_Results. In maximum mode a pair must pass the end points, the
 * distance there and back, and the cross sections, in that order; in minimum mode one distance
 * decides. The arrays belong to st_Results until both searches have succeeded, and st_HandOut then
 * passes on those the caller asked for.
 */
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"

#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct st_CurveDeleter {
    // nwFreNbs wants the address of the pointer; p is the deleter's own copy, so the unique_ptr
    // itself is not changed by the call.
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_CurvePtr = std::unique_ptr<NW_CURVE, st_CurveDeleter>;

void st_Free(void* p)
{
    // The pointer arrives by value, so the caller's variable still holds the old address
    // afterwards and must be overwritten or dropped.
    ax_free(&p);
}

// The result list of one direction; frees what it still owns.
struct st_Results {
    // A capacity of 0 means that no arrays exist yet. Entry i of ai and entry i of ad describe the
    // same strip, and n stays at or below nCap. Pass this struct by pointer: a copy would free the
    // same arrays a second time.
    int nCap = 0;
    int n = 0;
    int* ai = nullptr;
    double* ad = nullptr;
    ~st_Results()
    {
        st_Free(ai);
        st_Free(ad);
    }
};

// Appends one result; the arrays start with 64 entries and double when full.
int st_AddResults(int iIndex, double dDist, int* pnCap, int* pn, int** pai, double** pad)
{
    static const char* const acName = "st_AddResults";
    if (pnCap == nullptr || pn == nullptr || pai == nullptr || pad == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Both blocks are obtained before an output is touched, so a failed allocation leaves the list
    // as it was. The first block is released when the second cannot be had.
    if (*pnCap == 0) {
        void* pvI = nullptr;
        void* pvD = nullptr;
        if (ax_calloc(64, sizeof(int), &pvI) != 0 || pvI == nullptr)
            return ax_Fail(acName, 12, "ax_calloc");
        if (ax_calloc(64, sizeof(double), &pvD) != 0 || pvD == nullptr) {
            st_Free(pvI);
            return ax_Fail(acName, 13, "ax_calloc");
        }
        *pai = static_cast<int*>(pvI);
        *pad = static_cast<double*>(pvD);
        *pnCap = 64;
        *pn = 0;
    } else if (*pn >= *pnCap) {
        // The capacity goes 64, 128, 256 and so on; the product is formed in size_t because it is
        // also the allocation count.
        const size_t nNew = 2 * static_cast<size_t>(*pnCap);
        void* pvI = nullptr;
        void* pvD = nullptr;
        if (ax_calloc(nNew, sizeof(int), &pvI) != 0 || pvI == nullptr)
            return ax_Fail(acName, 21, "ax_calloc");
        if (ax_calloc(nNew, sizeof(double), &pvD) != 0 || pvD == nullptr) {
            st_Free(pvI);
            return ax_Fail(acName, 23, "ax_calloc");
        }
        // The old entries must be copied before their arrays are freed, and the pointers are
        // replaced only after that.
        std::memcpy(pvI, *pai, *pn * sizeof(int));
        std::memcpy(pvD, *pad, *pn * sizeof(double));
        st_Free(*pai);
        st_Free(*pad);
        *pai = static_cast<int*>(pvI);
        *pad = static_cast<double*>(pvD);
        *pnCap = static_cast<int>(nNew);
    }
    (*pai)[*pn] = iIndex;
    (*pad)[*pn] = dDist;
    ++*pn;
    return 0;
}

// Apart when their start points or their end points lie farther apart than
// the fitting tolerance.
int st_CheckTerminals(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, bool* pbApart)
{
    double adSA[3], adEA[3], adSB[3], adEB[3];
    if (gm_GetNbcTerminals(adTol, pzA, 0, adSA, adEA, nullptr, nullptr) != 0 ||
        gm_GetNbcTerminals(adTol, pzB, 0, adSB, adEB, nullptr, nullptr) != 0)
        return ax_Fail("st_CheckTerminals", 11, "gm_GetNbcTerminals");
    // Start is compared with start and end with end, which works because both iso-curves run in
    // the same direction over the same parameter range.
    const double dS = std::hypot(adSA[0] - adSB[0], adSA[1] - adSB[1], adSA[2] - adSB[2]);
    const double dE = std::hypot(adEA[0] - adEB[0], adEA[1] - adEB[1], adEA[2] - adEB[2]);
    *pbApart = dS > adTol[2] || dE > adTol[2];
    return 0;
}

// The cross iso-curves of the search in direction iDir: curves of fixed
// parameter of the other direction at its samples, h per span.
int st_PrepareIsoCurves(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, int h,
                        std::vector<st_CurvePtr>* pvCurve)
{
    static const char* const acName = "st_PrepareIsoCurves";
    if (pzSurface == nullptr || pvCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 2, "invalid input");
    // The search in u needs curves that run along u, and these are taken at samples of v; the
    // search in v needs the reverse.
    const int iCross = 1 - iDir;
    int32_t n = 0;
    double* adParam = nullptr;
    // Pole mode 1 does not store the pole flags: the surface is only read.
    NF_SURFACE* pzRead = const_cast<NF_SURFACE*>(pzSurface);
    // Just the cross direction's samples are requested; the outputs of the other direction are
    // passed as null.
    const int iRc = iCross == 0 ? gr_SamplePointsOnSurface(adTol, pzRead, 1, h, h, &n, &adParam, nullptr, nullptr)
                                : gr_SamplePointsOnSurface(adTol, pzRead, 1, h, h, nullptr, nullptr, &n, &adParam);
    // The guard takes the array before the return code is examined, so the error exits below
    // release it too. It has to go back through ts_free, unlike the ax_calloc blocks in this code.
    const std::unique_ptr<double, void (*)(double*)> zParam(adParam, [](double* p) {
        void* pv = p;
        ts_free(&pv);
    });
    if (iRc != 0)
        return ax_Fail(acName, iCross == 0 ? 11 : 12, "gm_SamplePointsOnSurface");
    // At least one sample is required, because the caller starts from "sliver" and an empty curve
    // list would confirm a strip without a look at it.
    if (n < 1 || adParam == nullptr)
        return ax_Fail(acName, 13, "internal error");
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 21, "gm_GetSurfParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    pvCurve->clear();
    pvCurve->reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        NW_CURVE* pzIso = nullptr;
        // Fixed v for the u search (the curves run along u), fixed u for the v search.
        const int iIsoRc = iCross == 1 ? nfcNbsUvv(&zTol, 2, u0, adParam[i], pzSurface, &pzIso)
                                       : nfcNbsUvv(&zTol, 1, adParam[i], v0, pzSurface, &pzIso);
        // The curve goes into the list before the checks, so a curve delivered along with an error
        // code is still freed.
        pvCurve->emplace_back(pzIso);
        if (iIsoRc != 0 || pzIso == nullptr)
            return ax_Fail(acName, 31, "nfcNbsUvv");
    }
    return 0;
}

// Whether the piece of the cross iso-curve between t0 and t1 lies within
// the fitting tolerance of Ci or of Ci+1.
int st_CheckIsSliverAlongOneSegIsoparaCurve(const double adTol[3], const NW_CURVE* pzCross, NW_CURVE* pzCi,
                                            NW_CURVE* pzCi1, double t0, double t1, int* pbSliver)
{
    static const char* const acName = "st_CheckIsSliverAlongOneSegIsoparaCurve";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzMade = nullptr;
    // The cross curve's parameter is the searched direction, so trimming it to the two knots
    // leaves the piece that spans the strip from one iso-curve to the other. The trim gets its
    // bounds in rising order whichever way t0 and t1 come in.
    const int iRc = nwTrmNbs(&zTol, std::min(t0, t1), std::max(t0, t1), pzCross, &pzMade);
    st_CurvePtr pzPiece(pzMade);
    if (iRc != 0 || pzPiece == nullptr)
        return ax_Fail(acName, t0 <= t1 ? 11 : 12, "nwTrmNbs");
    // The distance routine is told for each of the three curves whether it has collapsed to a
    // point, as an iso-curve at a pole does.
    int bDegP = 0, bDegA = 0, bDegB = 0;
    if (nwCvDegn(pzPiece.get(), &bDegP) != 0 || nwCvDegn(pzCi, &bDegA) != 0 || nwCvDegn(pzCi1, &bDegB) != 0)
        return ax_Fail(acName, 13, "nwCvDegn");
    // The answer is delivered through pbSliver, while the return code speaks only of failure, so
    // callers must look at both.
    if (gm_CalcSmallerDistanceFromNbcTo2Nbc(adTol, adTol[2], bDegP, pzPiece.get(), bDegA, pzCi, bDegB, pzCi1,
                                            pbSliver, nullptr) != 0)
        return ax_Fail(acName, 14, "gm_CalcSmallerDistanceFromNbcTo2Nbc");
    return 0;
}

// Direction 0: the curves of fixed u at the distinct u knots; 1: of fixed v.
int st_CheckNarrowPatchForOneDir(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, int iKind, int bStop,
                                 int bEarlyStop, st_Results* pzOut)
{
    // Builds one iso-curve per distinct knot, then tests neighbours pair by pair and records the
    // lower knot's span for those that pass. A failure at any step ends the whole direction with
    // an error; a pair that merely fails a test is skipped.
    static const char* const acName = "st_CheckNarrowPatchForOneDir";
    if (pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 4, "Invalid parameter flag");
    // In maximum mode an early stop only cuts short a pair already found
    // apart, so it never changes a result; in minimum mode it is the caller's choice.
    const int bEarly = iKind == MK_NARROW_MAXIMUM || bEarlyStop != 0 ? 1 : 0;
    const int iMode = iKind == MK_NARROW_MAXIMUM ? GM_DIST_MAXIMUM : GM_DIST_MINIMUM;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double dTol = adTol[2];
    int nKnot = 0;
    double* adKnot = nullptr;
    int* aiMult = nullptr;
    // The multiplicities are not used below, but the call hands over their array as well and it
    // has to be freed.
    const int iKnotRc = gm_GetNbfKnots2(adTol[1], pzSurface, iDir, &nKnot, &adKnot, &aiMult);
    const std::unique_ptr<double, void (*)(double*)> zKnot(adKnot, [](double* p) { st_Free(p); });
    const std::unique_ptr<int, void (*)(int*)> zMult(aiMult, [](int* p) { st_Free(p); });
    if (iKnotRc != 0 || adKnot == nullptr)
        return ax_Fail(acName, 11, "gm_GetNbfKnots");
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 11, "gm_GetSurfParamRange");
    std::vector<st_CurvePtr> vIso;
    // An inner knot's curve serves two pairs, as the upper side of one strip and the lower side of
    // the next, so the curves are made once up front.
    vIso.reserve(static_cast<size_t>(nKnot));
    for (int i = 0; i < nKnot; ++i) {
        NW_CURVE* pzIso = nullptr;
        const int iRc = iDir == 0 ? nfcNbsUvv(&zTol, 1, adKnot[i], v0, pzSurface, &pzIso)
                                  : nfcNbsUvv(&zTol, 2, u0, adKnot[i], pzSurface, &pzIso);
        vIso.emplace_back(pzIso);
        if (iRc != 0 || pzIso == nullptr)
            return ax_Fail(acName, 12, "nfcNbsUvv");
    }
    std::vector<st_CurvePtr> vCross;
    bool bCrossMade = false;
    // Writing i + 1 < nKnot covers 0 or 1 knots without a special case. Knots 0, 1, 3 give the
    // pairs (0, 1) and (1, 3).
    for (int i = 0; i + 1 < nKnot; ++i) {
        NW_CURVE* pzA = vIso[i].get();
        NW_CURVE* pzB = vIso[i + 1].get();
        if (iKind == MK_NARROW_MAXIMUM) {
            // Comparing the ends first spares the distance search for pairs that are clearly
            // apart, such as the opposite edges of a wide span.
            bool bApart = false;
            if (st_CheckTerminals(adTol, pzA, pzB, &bApart) != 0)
                return ax_Fail(acName, 21, "st_CheckTerminals");
            if (bApart)
                continue;
        }
        double d = 0.0;
        if (gm_CalcDistBetweenTwoNbc3(adTol, dTol, bEarly, pzA, pzB, iMode, &d, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 22, "gm_CalcDistBetweenTwoNbc3");
        // A distance equal to the tolerance does not count as narrow, and a NaN is turned away as
        // well because the comparison is negated.
        if (!(d < dTol))
            continue;
        if (iKind == MK_NARROW_MAXIMUM) {
            // The largest distance from A to B can be small while B strays from A, for instance
            // when A lies beside just a part of B. Both ways must therefore pass, and the larger
            // value is kept: 2e-5 and 5e-5 are reported as 5e-5.
            double dBack = 0.0;
            if (gm_CalcDistBetweenTwoNbc3(adTol, dTol, bEarly, pzB, pzA, iMode, &dBack, nullptr, nullptr, nullptr) !=
                0)
                return ax_Fail(acName, 23, "gm_CalcDistBetweenTwoNbc3");
            d = std::fmax(d, dBack);
            if (!(d < dTol))
                continue;
            // The cross curves do not depend on the pair, so they are made for the first pair that
            // gets this far and reused for later ones. A surface without such a pair does not pay
            // for them.
            if (!bCrossMade) {
                int k = 0, iRational = 0;
                // The order and the rational flag belong to the direction being sampled, which is
                // the one not searched. An order of 3 gives h = 3, or 6 when rational.
                if (ac_GetNbfOrder(pzSurface, 1 - iDir, &k) != 0)
                    return ax_Fail(acName, 11, "ac_GetNbfOrder");
                if (ac_GetNbfRational(pzSurface, 1 - iDir, &iRational) != 0)
                    return ax_Fail(acName, 13, "ac_GetNbfRational");
                // An undecided flag samples as rational: denser, never coarser.
                const int h = iRational != 0 ? 2 * k : k;
                if (h <= 0)
                    return ax_Fail(acName, 14, "Illegal order value");
                if (st_PrepareIsoCurves(adTol, pzSurface, iDir, h, &vCross) != 0)
                    return ax_Fail(acName, 31, "st_PrepareIsoCurves");
                bCrossMade = true;
            }
            // Two close edges can still have a bulge between them, so one cross section that
            // leaves both curves is enough to reject the pair and end the loop.
            int bSliver = 1;
            for (const st_CurvePtr& pzCross : vCross) {
                if (st_CheckIsSliverAlongOneSegIsoparaCurve(adTol, pzCross.get(), pzA, pzB, adKnot[i], adKnot[i + 1],
                                                            &bSliver) != 0)
                    return ax_Fail(acName, 32, "st_CheckIsSliverAlongOneSegIsoparaCurve");
                if (bSliver == 0)
                    break;
            }
            if (bSliver == 0)
                continue;
        }
        // Turns the lower knot's value into a span index. The other parameter is just the start of
        // its range to complete the pair, and the index found for it is not used.
        int32_t iUSeg = 0, iVSeg = 0;
        if (nfGetIs(&zTol, iDir == 0 ? 1 : 2, iDir == 0 ? adKnot[i] : u0, iDir == 0 ? v0 : adKnot[i], &iUSeg, &iVSeg,
                    pzSurface) != 0)
            return ax_Fail(acName, 25, "nfGetIs");
        if (st_AddResults(iDir == 0 ? iUSeg : iVSeg, d, &pzOut->nCap, &pzOut->n, &pzOut->ai, &pzOut->ad) != 0)
            return ax_Fail(acName, 26, "st_AddResults");
        // With bStop the first strip is enough for this direction; mkCheckNarrowPatch3 then
        // decides whether v is still searched.
        if (bStop != 0)
            break;
    }
    return 0;
}

int st_CheckNarrowPatchInU(const double adTol[3], const NF_SURFACE* pz, int iKind, int bStop, int bEarlyStop,
                           st_Results* pzOut)
{
    // The 0 selects the u knots, so the indices added to pzOut are u spans.
    return st_CheckNarrowPatchForOneDir(adTol, pz, 0, iKind, bStop, bEarlyStop, pzOut);
}

int st_CheckNarrowPatchInV(const double adTol[3], const NF_SURFACE* pz, int iKind, int bStop, int bEarlyStop,
                           st_Results* pzOut)
{
    // The 1 selects the v knots and v span indices.
    return st_CheckNarrowPatchForOneDir(adTol, pz, 1, iKind, bStop, bEarlyStop, pzOut);
}

// Hands the arrays that are asked for to the caller; the rest stays to be freed.
void st_HandOut(st_Results* pz, int* pn, int** ppi, double** ppd)
{
    *pn = pz->n;
    // Clearing the member passes ownership on: the destructor would otherwise free the array the
    // caller has just received. An array that was not asked for stays here and goes with the
    // struct.
    if (ppi != nullptr) {
        *ppi = pz->ai;
        pz->ai = nullptr;
    }
    if (ppd != nullptr) {
        *ppd = pz->ad;
        pz->ad = nullptr;
    }
}

} // namespace

int mkCheckNarrowPatch3(const double adTol[3], const NF_SURFACE* pzSurface, int iKind, int bStop, int bEarlyStop,
                        int* pnU, int** ppiU, double** ppdU, int* pnV, int** ppiV, double** ppdV)
{
    static const char* const acName = "mkCheckNarrowPatch3";
    // The counts are required because they are the sole sign of how many entries the arrays hold;
    // the four array outputs may be null.
    if (adTol == nullptr || pzSurface == nullptr || pnU == nullptr || pnV == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iKind != MK_NARROW_MINIMUM && iKind != MK_NARROW_MAXIMUM)
        return ax_Fail(acName, 4, "Invalid parameter flag");
    *pnU = *pnV = 0;
    // Counts and arrays are cleared before the searches begin, so after a failed search the caller
    // sees 0 and null and has nothing to free.
    for (int** pp : {ppiU, ppiV})
        if (pp != nullptr)
            *pp = nullptr;
    for (double** pp : {ppdU, ppdV})
        if (pp != nullptr)
            *pp = nullptr;
    // Both lists live here until the end. If the v search fails after u found strips, the
    // destructor of zU frees them and none reach the caller.
    st_Results zU, zV;
    if (st_CheckNarrowPatchInU(adTol, pzSurface, iKind, bStop, bEarlyStop, &zU) != 0)
        return ax_Fail(acName, 11, "st_CheckNarrowPatchInU");
    // The first condition short-circuits the call: with bStop set and one strip in u, the v search
    // does not run and zV is handed out empty, with count 0.
    if (!(bStop != 0 && zU.n > 0) && st_CheckNarrowPatchInV(adTol, pzSurface, iKind, bStop, bEarlyStop, &zV) != 0)
        return ax_Fail(acName, 12, "st_CheckNarrowPatchInV");
    st_HandOut(&zU, pnU, ppiU, ppdU);
    st_HandOut(&zV, pnV, ppiV, ppdV);
    return 0;
}

int mkCheckNarrowPatch2(const double adTol[3], const NF_SURFACE* pzSurface, int iKind, int* pnU, int** ppiU,
                        double** ppdU, int* pnV, int** ppiV, double** ppdV)
{
    // The zeros ask for a complete list in both directions and, in minimum mode, for a distance
    // search that is not cut short.
    return mkCheckNarrowPatch3(adTol, pzSurface, iKind, 0, 0, pnU, ppiU, ppdU, pnV, ppiV, ppdV);
}

int mkCheckNarrowPatch(const double adTol[3], const NF_SURFACE* pzSurface, int* pnU, int** ppiU, double** ppdU,
                       int* pnV, int** ppiV, double** ppdV)
{
    // Maximum mode is the stricter choice, as curves that touch at one point but spread apart
    // elsewhere are not reported.
    return mkCheckNarrowPatch2(adTol, pzSurface, MK_NARROW_MAXIMUM, pnU, ppiU, ppdU, pnV, ppiV, ppdV);
}
