/*
 * Finds a start point for projecting a 3D point onto a NURBS surface by sampling the parts of the
 * surface near the point and keeping the closest sample. uvSrchIniPnt2 builds a box around the
 * point and a UV_WHOLE_SURF record, and st_FindPointOnSurfaceRough drops the knot cells that two
 * box tests reject, samples the rest, has the patches resized and samples again. Patches, closest
 * distances and the search state live in that record, which each step reads and updates, so the
 * steps must run in this order. st_UpdateMinimumPoints then picks the best and second candidates
 * from the patches. If no sample came near, the state stays UV_SRCH_NONE and the caller chooses
 * between the nfStatPt fallback and a result of -1.
 */
#include "nurbs/uv/uvSrchIniPnt.h"

#include "nurbs/analysis/na_sample_grid.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using zb::Fail;

const char* const kSearch = "uvSrchIniPnt";

// Widens the caller's pair to the three-value ZB_TOL the library calls take; the third value, the
// fit tolerance, comes from the current setting and not from the caller.
ZB_TOL PairTol(const double adPair[2])
{
    return ZB_TOL{adPair[0], adPair[1], zbGetFitTol()};
}

double Distance(const double* a, const double* b)
{
    const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return std::sqrt(x * x + y * y + z * z);
}

// A null target means the caller does not want this output, so optional results can be passed
// straight through; Put follows the same rule.
void Copy3(double* adTo, const double* adFrom)
{
    if (adTo != nullptr)
        for (int k = 0; k < 3; ++k)
            adTo[k] = adFrom[k];
}

void Put(double* pd, double d)
{
    if (pd != nullptr)
        *pd = d;
}

void TakePatch(const UV_SURF_PATCH* pz, UV_NEAR_SAMPLE* pzTo)
{
    pzTo->dist = pz->dmin;
    pzTo->u = pz->ubest;
    pzTo->v = pz->vbest;
    for (int k = 0; k < 3; ++k)
        pzTo->xyz[k] = pz->pbest[k];
    // The step is the sample spacing of the patch: a range from 0 to 1 with nu = 4 gives 0.25. The
    // max with 1 keeps a patch without a division count from dividing by zero.
    const double du = (pz->u1 - pz->u0) / std::max(pz->nu, 1), dv = (pz->v1 - pz->v0) / std::max(pz->nv, 1);
    pzTo->step[0] = pzTo->step[2] = du;
    pzTo->step[1] = pzTo->step[3] = dv;
}

// hxBxnInt gets each box as six doubles, the three minima first and then the three maxima. The
// point (1, 2, 3) with half size 0.5 gives 0.5, 1.5, 2.5, 1.5, 2.5, 3.5.
void BoxOf(const UV_BOX_POINT* pz, double adBox[6])
{
    for (int k = 0; k < 3; ++k) {
        adBox[k] = pz->boxmin[k];
        adBox[k + 3] = pz->boxmax[k];
    }
}

// Stores the pointer itself, so on 0 the record holds the patch and the caller must no longer free
// it. A full record returns 1 and stores nothing, which leaves the patch with the caller.
int AppendPatch(UV_WHOLE_SURF* pzWhole, UV_SURF_PATCH* pz)
{
    if (pzWhole->npatch >= pzWhole->maxpatch)
        return 1;
    pzWhole->patch[pzWhole->npatch++] = pz;
    return 0;
}

// Patches come from st_InitPatch (hxMemAlc).
void FreeOne(UV_SURF_PATCH** ppz)
{
    hxMemFre(reinterpret_cast<void**>(ppz));
}

} // namespace

extern "C" {

// adPnt may be pzBox->pnt itself, as in the second sampling pass: each coordinate is then assigned
// to itself and only the box sides change.
void st_SetBoxPoint(const double adPnt[3], double dHalf, UV_BOX_POINT* pzBox)
{
    for (int k = 0; k < 3; ++k) {
        pzBox->pnt[k] = adPnt[k];
        pzBox->boxmin[k] = adPnt[k] - dHalf;
        pzBox->boxmax[k] = adPnt[k] + dHalf;
    }
}

int st_CheckBoxInf(const double adPair[2], const NF_SURFACE* pzSrf, double u0, double u1, double v0, double v1,
                   const UV_BOX_POINT* pzBox, int* piHit)
{
    static const char* const kName = "st_CheckBoxInf";
    if (piHit == nullptr || pzBox == nullptr || adPair == nullptr)
        return Fail(kName, 1, "NULL output error");
    *piHit = 0;
    const ZB_TOL zTol = PairTol(adPair);
    double adSrf[6], adPnt[6];
    if (nfBoxSeg2(&zTol, pzSrf, u0, u1, v0, v1, adSrf, adSrf + 3) != 0)
        return Fail(kName, 11, "err in st_boxsrf()");
    BoxOf(pzBox, adPnt);
    *piHit = hxBxnInt(adPair[1], 3, adSrf, adPnt) != 0 ? 1 : 0;
    return 0;
}

// Finer test than st_CheckBoxInf. With positive weights, the surface over a knot span lies in the
// convex hull of the control points acting there, so an oriented box around those points, widened
// by dTol, encloses it too. It tests pzBox->pnt alone; the sides of the point's box play no part.
int st_CheckFlattenedBoxInf(const double adPair[2], double dTol, const NF_SURFACE* pzSrf, double u0, double u1,
                            double v0, double v1, const UV_BOX_POINT* pzBox, int* piHit)
{
    static const char* const kName = "st_CheckFlattenedBoxInf";
    if (piHit == nullptr || pzBox == nullptr || adPair == nullptr || pzSrf == nullptr || pzSrf->cpnt == nullptr)
        return Fail(kName, 1, "NULL input");
    *piHit = 0;
    const ZB_TOL zTol = PairTol(adPair);
    int32_t iu0 = 0, iv0 = 0, iu1 = 0, iv1 = 0;
    if (nfGetIs(&zTol, 0, u0, v0, &iu0, &iv0, pzSrf) != 0)
        return Fail(kName, 11, "nfGetIs");
    if (nfGetIs(&zTol, 0, u1, v1, &iu1, &iv1, pzSrf) != 0)
        return Fail(kName, 12, "nfGetIs");
    // An end on a knot belongs to the span below it; past knots of higher
    // multiplicity too, or the points acting there would be missed.
    while (iu1 > iu0 && pzSrf->uknot[iu1] == u1)
        --iu1;
    while (iv1 > iv0 && pzSrf->vknot[iv1] == v1)
        --iv1;
    // A rectangle whose end falls in an earlier span than its start counts as zero spans, so n
    // becomes 0 and the call fails with 13 instead of sizing the array from a negative number.
    const int64_t nus = std::max<int64_t>(iu1 - iu0 + 1, 0), nvs = std::max<int64_t>(iv1 - iv0 + 1, 0);
    // Each span adds uord * vord points, and points shared by neighbouring spans are stored again:
    // two u spans of order 4 and one v span of order 3 give 2 * 1 * 4 * 3 = 24. Repeats do not
    // change the hull. The loops below must fill exactly n entries.
    const int64_t n = nus * nvs * pzSrf->uord * pzSrf->vord;
    if (n < 3 || n > INT32_MAX)
        return Fail(kName, 13, "number of points is illegal");
    std::vector<std::array<double, 3>> vPts;
    if (!zb::Resize(vPts, static_cast<size_t>(n)))
        return Fail(kName, 14, "calloc");
    const bool bRational = pzSrf->uratflg != 0 || pzSrf->vratflg != 0;
    size_t m = 0;
    for (int32_t su = iu0; su <= iu1; ++su)
        for (int32_t sv = iv0; sv <= iv1; ++sv)
            for (int32_t i = su - pzSrf->uord + 1; i <= su; ++i)
                for (int32_t j = sv - pzSrf->vord + 1; j <= sv; ++j) {
                    // Control points lie with u running fastest, four doubles each. With ucpnt =
                    // 4, i = 1 and j = 1 give k = 5, so the point starts at double 20.
                    const int64_t k = static_cast<int64_t>(i) + static_cast<int64_t>(j) * pzSrf->ucpnt;
                    const double* q = pzSrf->cpnt + k * 4;
                    double w = 1.0;
                    // Rational points are stored multiplied by their weight and must be divided by
                    // it to get the position. For a polynomial surface the fourth double is not
                    // read and w stays 1.
                    if (bRational) {
                        w = q[3];
                        if (std::fabs(w) < adPair[1])
                            return Fail(kName, 14, "zero weight");
                    }
                    vPts[m++] = {q[0] / w, q[1] / w, q[2] / w};
                }
    VM_OBB zObb;
    if (vmOBBPnt(&zTol, dTol, static_cast<int>(n), reinterpret_cast<const double(*)[3]>(vPts.data()), &zObb) != 0)
        return Fail(kName, 21, "vmOBBPnt");
    int iIn = 0;
    if (vmOBBPntInt(adPair[1], &zObb, pzBox->pnt, &iIn) != 0)
        return Fail(kName, 22, "vmOBBPntInt");
    *piHit = iIn != 0 ? 1 : 0;
    return 0;
}

// Evaluates a grid of (nu + 1) * (nv + 1) points and lowers the minima of the patch and of the
// whole record. Neither minimum is reset here, so a second call on the same patch can only improve
// on what it already holds. A patch marked far returns 0 unsampled.
int st_CheckSamplePoint(const double adPair[2], const UV_BOX_POINT* pzBox, UV_WHOLE_SURF* pzWhole, int64_t* pnSize,
                        double** padBuffer, UV_SURF_PATCH* pzPatch)
{
    static const char* const kName = "st_CheckSamplePoint";
    if (pzBox == nullptr)
        return Fail(kName, 1, "box_point is NULL");
    if (pzWhole == nullptr || pnSize == nullptr || padBuffer == nullptr || adPair == nullptr)
        return Fail(kName, 2, "whole_surf is NULL");
    if (pzPatch == nullptr)
        return Fail(kName, 3, "patch is NULL");
    if (pzPatch->far != 0)
        return 0;
    const int32_t nu = pzPatch->nu, nv = pzPatch->nv;
    if (nu < 1 || nv < 1 || nu > 1000000 || nv > 1000000)
        return Fail(kName, 11, "error in nfGenerateSamplePointInPatch()");
    // Four doubles per grid point, end rows included: nu = 4 and nv = 3 need 5 * 4 * 4 = 80. The
    // limit of 1000000 divisions keeps this product well inside 64 bits.
    const int64_t nNeed = (static_cast<int64_t>(nu) + 1) * (static_cast<int64_t>(nv) + 1) * 4;
    if (*pnSize < 0 || *padBuffer == nullptr) {
        void* p = std::calloc(static_cast<size_t>(nNeed), sizeof(double));
        if (p == nullptr)
            return Fail(kName, 4, "error in calloc()");
        *padBuffer = static_cast<double*>(p);
        *pnSize = nNeed;
    } else if (*pnSize < nNeed) {
        // The result goes to a temporary first: when realloc fails the old block stays valid, and
        // *padBuffer must still point to it so that the caller can free it.
        void* p = std::realloc(*padBuffer, static_cast<size_t>(nNeed) * sizeof(double));
        if (p == nullptr)
            return Fail(kName, 5, "error in realloc()");
        *padBuffer = static_cast<double*>(p);
        *pnSize = nNeed;
    }
    double* ad = *padBuffer;
    const double u0 = pzPatch->u0, u1 = pzPatch->u1, v0 = pzPatch->v0, v1 = pzPatch->v1;
    if (nfGenerateSamplePointInPatch(adPair, pzWhole->srfp, 1, pzPatch->iu, u0, u1, nu, pzPatch->iv, v0, v1, nv,
                                     ad) != 0)
        return Fail(kName, 11, "error in nfGenerateSamplePointInPatch()");
    const double e = adPair[1];
    const double uf = pzWhole->uknot[0], ul = pzWhole->uknot[pzWhole->nuknot - 1];
    const double vf = pzWhole->vknot[0], vl = pzWhole->vknot[pzWhole->nvknot - 1];
    for (int32_t i = 0; i <= nu; ++i) {
        // The buffer holds only points, so the parameters are rebuilt here. The last step takes u1
        // itself to avoid rounding, and values within e of the ends of the surface range are set
        // to those ends, so a foot on the border is reported with the exact end parameter.
        double u = i == nu ? u1 : u0 + i * (u1 - u0) / nu;
        if (u >= uf && u - uf < e)
            u = uf;
        if (u <= ul && ul - u < e)
            u = ul;
        for (int32_t j = 0; j <= nv; ++j) {
            double v = j == nv ? v1 : v0 + j * (v1 - v0) / nv;
            if (v >= vf && v - vf < e)
                v = vf;
            if (v <= vl && vl - v < e)
                v = vl;
            // Samples are stored with v running fastest, unlike the control points. With nv = 3, i
            // = 2 and j = 1 give point 9, which starts at double 36.
            const double* q = ad + (static_cast<int64_t>(i) * (nv + 1) + j) * 4;
            if (std::fabs(q[3]) < e)
                return Fail(kName, 12, "zero weight");
            const double S[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
            const double d = Distance(S, pzBox->pnt);
            if (d < pzPatch->dmin) {
                pzPatch->dmin = d;
                pzPatch->ubest = u;
                pzPatch->vbest = v;
                Copy3(pzPatch->pbest, S);
            }
            // The state leaves UV_SRCH_NONE only when a sample beats the minimum the record
            // started with. Samples farther away than that count as nothing found.
            if (d < pzWhole->dmin) {
                pzWhole->dmin = d;
                if (pzWhole->state == UV_SRCH_NONE)
                    pzWhole->state = UV_SRCH_NEAR;
            }
        }
    }
    return 0;
}

// Works in two loops because the second candidate can only be judged once the final best is known.
// Patch minima of 3, 1 and 2 give best 1 from the middle patch and second 2. Comparisons are
// strict, so on a tie the earlier patch wins.
int st_UpdateMinimumPoints(const double adPair[2], UV_WHOLE_SURF* pzWhole)
{
    static const char* const kName = "st_UpdateMinimumPoints";
    if (pzWhole == nullptr || adPair == nullptr || (pzWhole->npatch > 0 && pzWhole->patch == nullptr))
        return Fail(kName, 1, "NULL input");
    int32_t iBest = -1;
    for (int32_t i = 0; i < pzWhole->npatch; ++i) {
        const UV_SURF_PATCH* pz = pzWhole->patch[i];
        if (pz == nullptr || pz->far != 0)
            continue;
        if (pz->dmin < pzWhole->best.dist) {
            TakePatch(pz, &pzWhole->best);
            iBest = i;
            if (pzWhole->state == UV_SRCH_NONE)
                pzWhole->state = UV_SRCH_NEAR;
        }
    }
    if (pzWhole->state == UV_SRCH_NONE)
        return 0;
    for (int32_t i = 0; i < pzWhole->npatch; ++i) {
        const UV_SURF_PATCH* pz = pzWhole->patch[i];
        if (i == iBest || pz == nullptr || pz->far != 0)
            continue;
        if (pz->dmin < pzWhole->second.dist) {
            TakePatch(pz, &pzWhole->second);
            // The second candidate is recorded even when it is too far to report; only the state
            // tells whether it counts. With a best distance of 0 the limit is 0 as well, so a
            // point hit exactly by a sample never gets a second candidate.
            if (pzWhole->state == UV_SRCH_NEAR && pz->dmin < 4.0 * pzWhole->best.dist)
                pzWhole->state = UV_SRCH_SECOND;
        }
    }
    return 0;
}

int st_FindPointOnSurfaceRough(const double adPair[2], double dTol, int32_t iDivide, UV_BOX_POINT* pzBox,
                               UV_WHOLE_SURF* pzWhole)
{
    static const char* const kName = "st_FindPointOnSurfaceRough";
    if (pzBox == nullptr || pzWhole == nullptr || pzWhole->srfp == nullptr || adPair == nullptr)
        return Fail(kName, 1, "NULL input");
    const NF_SURFACE* pzSrf = pzWhole->srfp;
    // One buffer serves every patch of the search.
    int64_t nSize = -1;
    double* adBuffer = nullptr;
    // Frees the buffer on every return. It keeps the address of the pointer, not its value,
    // because st_CheckSamplePoint may allocate or move the block later.
    struct BufferFree {
        double** pp;
        ~BufferFree() { std::free(*pp); }
    } zFree{&adBuffer};

    for (int32_t i = 0; i + 1 < pzWhole->nuknot; ++i) {
        for (int32_t j = 0; j + 1 < pzWhole->nvknot; ++j) {
            const double u0 = pzWhole->uknot[i], u1 = pzWhole->uknot[i + 1];
            const double v0 = pzWhole->vknot[j], v1 = pzWhole->vknot[j + 1];
            int iHit = 0;
            if (st_CheckBoxInf(adPair, pzSrf, u0, u1, v0, v1, pzBox, &iHit) != 0)
                return Fail(kName, 11, "err in st_CheckBoxInf()");
            if (iHit == 0)
                continue;
            // The widening of 10 * dTol equals the half size uvSrchIniPnt2 gives the point's box,
            // so both tests use the same reach. With dTol = 5e-5 that is 5e-4.
            if (st_CheckFlattenedBoxInf(adPair, 10.0 * dTol, pzSrf, u0, u1, v0, v1, pzBox, &iHit) != 0)
                return Fail(kName, 12, "err in uvCheckIntPointAndOBBfromSurfPatch()");
            if (iHit == 0)
                continue;
            UV_SURF_PATCH* apz[4] = {nullptr, nullptr, nullptr, nullptr};
            int nNew = 0, iBase = 0;
            if (iDivide == UV_DIVIDE_NONE) {
                // iBase separates the error codes of the division cases: a sampling failure gives
                // 23 for a whole cell, 33 for halves and 43 for quarters.
                iBase = 20, nNew = 1;
                if (st_InitPatch(adPair, pzWhole, i, j, &apz[0]) != 0)
                    return Fail(kName, 21, "err in st_InitPatch()");
            } else if (iDivide == UV_DIVIDE_U || iDivide == UV_DIVIDE_V) {
                iBase = 30, nNew = 2;
                UV_SURF_PATCH* apz2[2] = {nullptr, nullptr};
                if (st_InitPatchHalves(adPair, pzWhole, iDivide, i, j, apz2) != 0)
                    return Fail(kName, 31, "err in st_InitPatch()");
                apz[0] = apz2[0], apz[1] = apz2[1];
            } else if (iDivide == UV_DIVIDE_QUARTERS) {
                iBase = 40, nNew = 4;
                UV_SURF_PATCH* apz4[4] = {nullptr, nullptr, nullptr, nullptr};
                if (st_InitPatchQuarters(adPair, pzWhole, i, j, apz4) != 0)
                    return Fail(kName, 41, "err in st_InitPatch()");
                for (int k = 0; k < 4; ++k)
                    apz[k] = apz4[k];
            } else {
                return Fail(kName, 50, "invalid divide flag");
            }
            for (int k = 0; k < nNew; ++k) {
                int iRc = 0;
                if (st_CheckPatchDivideNum(adPair, pzSrf, apz[k]) != 0)
                    iRc = Fail(kName, iBase + 2, "err in st_CheckPatchDivideNum()");
                else if (st_CheckSamplePoint(adPair, pzBox, pzWhole, &nSize, &adBuffer, apz[k]) != 0)
                    iRc = Fail(kName, iBase + 3, "err in st_CheckSamplePoint()");
                else if (AppendPatch(pzWhole, apz[k]) != 0)
                    iRc = Fail(kName, iBase + 1, "err in st_InitPatch()");
                if (iRc != 0) {
                    // Patches not yet handed to the record are freed here.
                    for (int l = k; l < nNew; ++l)
                        FreeOne(&apz[l]);
                    return iRc;
                }
                apz[k] = nullptr;
            }
        }
    }
    if (pzWhole->state == UV_SRCH_NONE)
        return 0;
    if (st_ResizeAllPatch(adPair, dTol, pzWhole) != 0)
        return Fail(kName, 51, "err in st_ResizeAllPatch()");
    for (int32_t i = 0; i < pzWhole->npatch; ++i) {
        UV_SURF_PATCH* pz = pzWhole->patch[i];
        // Only patches within 4 times the best distance can matter as a second candidate, so the
        // box shrinks to that reach once it is below the first one. With dTol = 5e-5, a dmin of
        // 1e-4 gives c = 4e-4 and the tests run; 2e-4 gives 8e-4 and the patch is sampled
        // directly. c is taken anew for each patch since sampling lowers dmin. A skipped patch
        // keeps its earlier minimum and still takes part in the final choice.
        const double c = 4.0 * pzWhole->dmin;
        if (c < 10.0 * dTol) {
            st_SetBoxPoint(pzBox->pnt, c, pzBox);
            int iHit = 0;
            if (st_CheckBoxInf(adPair, pzSrf, pz->u0, pz->u1, pz->v0, pz->v1, pzBox, &iHit) != 0)
                return Fail(kName, 61, "err in st_CheckBoxInf()");
            if (iHit == 0)
                continue;
            if (st_CheckFlattenedBoxInf(adPair, c, pzSrf, pz->u0, pz->u1, pz->v0, pz->v1, pzBox, &iHit) != 0)
                return Fail(kName, 62, "err in uvCheckIntPointAndOBBfromSurfPatch()");
            if (iHit == 0)
                continue;
        }
        if (st_CheckSamplePoint(adPair, pzBox, pzWhole, &nSize, &adBuffer, pz) != 0)
            return Fail(kName, 63, "err in st_CheckSamplePoint() 2");
    }
    if (st_UpdateMinimumPoints(adPair, pzWhole) != 0)
        return Fail(kName, 71, "err in st_UpdateMinimumPoints()");
    return 0;
}

int uvSrchIniPnt2(const double adPair[2], double dTol, const double adPnt[3], NF_SURFACE* pzSrf,
                  int32_t iNoFallback, int32_t* pnCount, double adXyz[3], double* pdU, double* pdV, double* pdDist,
                  double adXyz2[3], double* pdU2, double* pdV2, double* pdDist2)
{
    if (pzSrf == nullptr || adPnt == nullptr || adPair == nullptr)
        return Fail(kSearch, 1, "NULL pointer");
    if (pnCount == nullptr)
        return Fail(kSearch, 2, "NULL pointer");
    *pnCount = -1;
    UV_BOX_POINT zBox;
    st_SetBoxPoint(adPnt, 10.0 * dTol, &zBox);
    UV_WHOLE_SURF zWhole{};
    int32_t iDivide = 0;
    if (st_InitWholeSurf(adPair, pzSrf, &iDivide, &zWhole) != 0)
        return Fail(kSearch, 11, "err in st_InitWholeSurf()");
    // Declared only after st_InitWholeSurf has succeeded; from here on every return releases the
    // record, after the outputs have been copied out of it.
    struct WholeFree {
        UV_WHOLE_SURF* p;
        ~WholeFree() { st_FreeWholeSurf(p); }
    } zFree{&zWhole};

    if (st_FindPointOnSurfaceRough(adPair, dTol, iDivide, &zBox, &zWhole) != 0)
        return Fail(kSearch, 12, "err in st_FindPointOnSurfaceRough()");
    if (zWhole.state == UV_SRCH_NEAR || zWhole.state == UV_SRCH_SECOND) {
        *pnCount = zWhole.state;
        Copy3(adXyz, zWhole.best.xyz);
        Put(pdU, zWhole.best.u);
        Put(pdV, zWhole.best.v);
        Put(pdDist, zWhole.best.dist);
        if (zWhole.state == UV_SRCH_SECOND) {
            Copy3(adXyz2, zWhole.second.xyz);
            Put(pdU2, zWhole.second.u);
            Put(pdV2, zWhole.second.v);
            Put(pdDist2, zWhole.second.dist);
        }
        return 0;
    }
    if (zWhole.state != UV_SRCH_NONE)
        return Fail(kSearch, 16, "internal error");
    *pnCount = 0;
    // The one nonzero result without a Fail call: finding nothing is an answer here, not an error.
    // *pnCount is already 0, which tells it apart from failures before this point, where it is
    // still -1.
    if (iNoFallback != 0)
        return -1;
    double S[3], u = 0, v = 0, d = 0;
    // The count stays 0 although the first outputs get filled, so a caller can tell a fallback
    // point from a sampled one.
    if (nfStatPt(pzSrf, adPnt, S, &u, &v, &d) != 0)
        return Fail(kSearch, 15, "err in nfStatPt()");
    Copy3(adXyz, S);
    Put(pdU, u);
    Put(pdV, v);
    Put(pdDist, d);
    return 0;
}

int uvSrchIniPnt(NF_SURFACE* pzSrf, const double adPnt[3], double adXyz[3], double* pdU, double* pdV,
                 double* pdDist)
{
    if (adXyz == nullptr)
        return Fail(kSearch, 1, "NULL output");
    const double adPair[2] = {zbGetPntTol(), zbGetUflTol()};
    int32_t n = -1;
    // Passing 0 for iNoFallback rules out the -1 result, so any nonzero value here is a real error
    // and is returned as 2. The count is dropped, and a caller of this form cannot see whether the
    // fallback was used.
    if (uvSrchIniPnt2(adPair, 50.0 * adPair[0], adPnt, pzSrf, 0, &n, adXyz, pdU, pdV, pdDist, nullptr, nullptr,
                      nullptr, nullptr) != 0)
        return Fail(kSearch, 2, "uvSrchIniPnt2");
    return 0;
}

} // extern "C"
