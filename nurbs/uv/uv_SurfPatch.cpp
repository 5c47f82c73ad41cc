/*
 * Splits a surface into patches along its knot cells and prepares their sample counts for a
 * nearest-point search. st_InitWholeSurf comes first: it builds the distinct knot lists and an
 * empty patch table, and tells through piDivide whether to cut the cells. The st_InitPatch forms
 * then turn one cell into one, two or four patches, which the caller enters in the table, and
 * st_CheckPatchDivideNum picks the first sample counts. Once a search has filled in the minima,
 * st_ResizeAllPatch narrows each patch around its best point. st_FreeWholeSurf releases the knots,
 * the table and the patches entered in it.
 */
#include "nurbs/uv/uv_SurfPatch.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_memory.h"

#include <algorithm>
#include <cmath>

namespace {

using zb::Fail;

// Sample counts of a fresh patch and after resizing.
const int32_t kMinDivide = 8;
const int32_t kMaxDivide = 50;
// 64-bit, because st_ResizeAllPatch multiplies a count by this cap before dividing.
const int64_t kMaxResize = 25;
const int64_t kMinResize = 2;

ZB_TOL PairTol(const double adPair[2])
{
    return ZB_TOL{adPair[0], adPair[1], zbGetFitTol()};
}

// Unset rational flags (-1) are settled from the weights: rational in u when
// some row's weights vary along u.
bool IsRational(const NF_SURFACE* pz, int iDir)
{
    const int32_t iFlag = iDir == 0 ? pz->uratflg : pz->vratflg;
    if (iFlag == 0 || iFlag == 1)
        return iFlag == 1;
    if (pz->cpnt == nullptr)
        return false;
    const int32_t nu = pz->ucpnt, nv = pz->vcpnt;
    for (int32_t j = 0; j < nv; ++j)
        for (int32_t i = 0; i < nu; ++i) {
            // (i0, j0) is the first pole of the same row or column. Weights that are all equal,
            // even to 2, cancel in the quotient and so do not count as rational.
            const int32_t i0 = iDir == 0 ? 0 : i, j0 = iDir == 0 ? j : 0;
            // Poles are stored with u running fastest, four doubles each with the weight last.
            const double w = pz->cpnt[(static_cast<int64_t>(i) + static_cast<int64_t>(j) * nu) * 4 + 3];
            const double w0 = pz->cpnt[(static_cast<int64_t>(i0) + static_cast<int64_t>(j0) * nu) * 4 + 3];
            if (w != w0)
                return true;
        }
    return false;
}

int NewPatch(UV_SURF_PATCH** ppz)
{
    void* p = nullptr;
    if (hxMemAlc(1, sizeof(UV_SURF_PATCH), &p) != 0 || p == nullptr)
        return 1;
    *ppz = static_cast<UV_SURF_PATCH*>(p);
    return 0;
}

void FreePatch(UV_SURF_PATCH** ppz)
{
    hxMemFre(reinterpret_cast<void**>(ppz));
}

// State before any sampling: UV_SRCH_FAR as the minimum and the low corner as best point. The
// corners arrive as (u0, v0), (u1, v1), unlike st_CheckPatchLength, which takes u0, u1, v0, v1.
void StartPatch(UV_SURF_PATCH* pz, int32_t iu, int32_t iv, double u0, double v0, double u1, double v1, double ulen,
                double vlen)
{
    pz->u0 = u0, pz->v0 = v0, pz->u1 = u1, pz->v1 = v1;
    pz->iu = iu, pz->iv = iv;
    pz->ulen = ulen, pz->vlen = vlen;
    pz->nu = 1, pz->nv = 1;
    pz->far = 0;
    pz->dmin = UV_SRCH_FAR;
    pz->ubest = u0, pz->vbest = v0;
    pz->pbest[0] = pz->pbest[1] = pz->pbest[2] = 0.0;
}

// Common checks of the three st_InitPatch forms; the cell and its lengths.
int StartCell(const char* acName, const double adPair[2], const UV_WHOLE_SURF* pzWhole, int32_t iu, int32_t iv,
              const void* pOut, double adCell[4], double adLen[2])
{
    if (pzWhole == nullptr)
        return Fail(acName, 1, "whole_surf is NULL");
    if (pzWhole->srfp == nullptr)
        return Fail(acName, 2, "surface is not set");
    // Cell iu lies between knots iu and iu + 1, so the last valid index is nuknot - 2: three knots
    // give cells 0 and 1.
    if (pzWhole->uknot == nullptr || iu < 0 || iu > pzWhole->nuknot - 2)
        return Fail(acName, 3, "iu is out of range");
    if (pzWhole->vknot == nullptr || iv < 0 || iv > pzWhole->nvknot - 2)
        return Fail(acName, 4, "iv is out of range");
    if (pOut == nullptr)
        return Fail(acName, 5, "NULL output patch pointer");
    adCell[0] = pzWhole->uknot[iu], adCell[1] = pzWhole->vknot[iv];
    adCell[2] = pzWhole->uknot[iu + 1], adCell[3] = pzWhole->vknot[iv + 1];
    if (st_CheckPatchLength(adPair, pzWhole->srfp, adCell[0], adCell[2], adCell[1], adCell[3], &adLen[0],
                            &adLen[1]) != 0)
        return Fail(acName, 12, "err in st_CheckPatchLength()");
    return 0;
}

// Gives all N patches or none: on a failure those already allocated are freed, so the callers have
// nothing to clean up.
template <size_t N>
int AllocPatches(UV_SURF_PATCH* (&apz)[N])
{
    for (size_t k = 0; k < N; ++k)
        apz[k] = nullptr;
    for (size_t k = 0; k < N; ++k) {
        if (NewPatch(&apz[k]) != 0) {
            for (size_t l = 0; l < k; ++l)
                FreePatch(&apz[l]);
            return 1;
        }
    }
    return 0;
}

} // namespace

extern "C" {

// Collects the distinct knots of the valid range, knot[k - 1] to knot[m]; the caller owns the
// array and frees it with hxMemFre. Order 3 with 5 poles and knots 0 0 0 1 1 2 2 2 gives 0, 1, 2
// and a count of 3.
int st_GetNbfKnots(double undflw, const NF_SURFACE* pzSrf, int eUV, int32_t* pnKnot, double** padKnot)
{
    static const char* const kName = "st_GetNbfKnots";
    if (pzSrf == nullptr || pnKnot == nullptr || padKnot == nullptr)
        return Fail(kName, 1, "NULL surf");
    if (eUV != 0 && eUV != 1)
        return Fail(kName, 2, "eUV is unknown");
    const int32_t k = eUV == 0 ? pzSrf->uord : pzSrf->vord;
    const int32_t m = eUV == 0 ? pzSrf->ucpnt : pzSrf->vcpnt;
    const double* adKnot = eUV == 0 ? pzSrf->uknot : pzSrf->vknot;
    if (adKnot == nullptr || k < 1 || m < k)
        return Fail(kName, 1, "NULL surf");
    void* p = nullptr;
    if (hxMemAlc(static_cast<size_t>(m) + static_cast<size_t>(k), sizeof(double), &p) != 0 || p == nullptr)
        return Fail(kName, 3, "allocation error");
    double* ad = static_cast<double*>(p);
    int32_t n = 0;
    ad[n++] = adKnot[k - 1];
    // Each knot is compared with the last value kept, not with its neighbour, so kept values are
    // more than undflw apart even where the knots creep up in smaller steps.
    for (int32_t i = k; i <= m; ++i)
        if (adKnot[i] > ad[n - 1] + undflw)
            ad[n++] = adKnot[i];
    *pnKnot = n;
    *padKnot = ad;
    return 0;
}

// The surface is not freed, since pzWhole merely refers to it. npatch governs how many entries are
// released, so a patch put in the table must also be counted there.
void st_FreeWholeSurf(UV_WHOLE_SURF* pzWhole)
{
    if (pzWhole == nullptr)
        return;
    hxMemFre(reinterpret_cast<void**>(&pzWhole->uknot));
    hxMemFre(reinterpret_cast<void**>(&pzWhole->vknot));
    if (pzWhole->patch != nullptr)
        for (int32_t i = 0; i < pzWhole->npatch; ++i)
            FreePatch(&pzWhole->patch[i]);
    hxMemFre(reinterpret_cast<void**>(&pzWhole->patch));
    pzWhole->npatch = 0;
    pzWhole->maxpatch = 0;
    pzWhole->nuknot = pzWhole->nvknot = 0;
}

// On failure pzWhole is left untouched and the knot arrays made so far are freed; at most
// *piDivide has been written. On success the fields are overwritten without freeing what they held
// before.
int st_InitWholeSurf(const double adPair[2], NF_SURFACE* pzSrf, int32_t* piDivide, UV_WHOLE_SURF* pzWhole)
{
    static const char* const kName = "st_InitWholeSurf";
    if (pzWhole == nullptr || piDivide == nullptr || adPair == nullptr)
        return Fail(kName, 1, "NULL output");
    *piDivide = UV_DIVIDE_NONE;
    int32_t nu = 0, nv = 0;
    double* adU = nullptr;
    double* adV = nullptr;
    // adPair[1] is the gap below which knots merge. A null surface is refused inside this call.
    if (st_GetNbfKnots(adPair[1], pzSrf, 0, &nu, &adU) != 0)
        return Fail(kName, 11, "st_GetNbfKnots");
    if (st_GetNbfKnots(adPair[1], pzSrf, 1, &nv, &adV) != 0) {
        hxMemFre(reinterpret_cast<void**>(&adU));
        return Fail(kName, 12, "st_GetNbfKnots");
    }
    int32_t iDivide = UV_DIVIDE_NONE;
    // Two knots mean a single cell in that direction, and then the caller is told to cut the cells
    // into quarters.
    if (nu == 2 || nv == 2)
        iDivide = UV_DIVIDE_QUARTERS;
    // At most (m + k) values a direction, so the product fits in 64 bits.
    const int64_t nPatch = static_cast<int64_t>(iDivide + 1) * std::max<int64_t>(nu - 1, 0) *
                           std::max<int64_t>(nv - 1, 0);
    void* p = nullptr;
    // A direction with one knot has no cells, yet one slot is still requested so that a null
    // pointer can only mean failure.
    if (nPatch > INT32_MAX ||
        hxMemAlc(static_cast<size_t>(std::max<int64_t>(nPatch, 1)), sizeof(UV_SURF_PATCH*), &p) != 0 ||
        p == nullptr) {
        hxMemFre(reinterpret_cast<void**>(&adU));
        hxMemFre(reinterpret_cast<void**>(&adV));
        return Fail(kName, 13, "calloc");
    }
    // Without the polynomial form the samples are evaluated directly.
    const int32_t nMark = zb::ErrorMark();
    // A failed preparation is not fatal: its errors are dropped back to the mark and the setup
    // goes on.
    if (ac_PrepareNbfPolynomial(pzSrf) != 0)
        zb::DropErrorsTo(nMark);

    pzWhole->srfp = pzSrf;
    pzWhole->nuknot = nu, pzWhole->uknot = adU;
    pzWhole->nvknot = nv, pzWhole->vknot = adV;
    pzWhole->npatch = 0;
    pzWhole->maxpatch = static_cast<int32_t>(nPatch);
    pzWhole->patch = static_cast<UV_SURF_PATCH**>(p);
    pzWhole->state = UV_SRCH_NONE;
    pzWhole->dmin = UV_SRCH_FAR;
    pzWhole->best = UV_NEAR_SAMPLE{};
    pzWhole->second = UV_NEAR_SAMPLE{};
    pzWhole->best.dist = UV_SRCH_FAR;
    pzWhole->second.dist = UV_SRCH_FAR;
    *piDivide = iDivide;
    return 0;
}

int st_CalcIsoCurveLength(const double adPair[2], const NF_SURFACE* pzSrf, int iDir, double dFixed, double t0,
                          double t1, double* pdLen)
{
    static const char* const kName = "st_CalcIsoCurveLength";
    if (pdLen == nullptr || adPair == nullptr)
        return Fail(kName, 1, "NULL input");
    const ZB_TOL zTol = PairTol(adPair);
    // iDir 1 holds u at dFixed and measures along v; any other value holds v and measures along u.
    if (nfLenIso(&zTol, iDir == 1 ? 1 : 2, dFixed, t0, t1, pzSrf, pdLen) != 0)
        return Fail(kName, 11, "nfLenIso");
    return 0;
}

// The longest of three curves is kept: lengths 4, 6 and 5 along v give 6, so a patch that shrinks
// to a point at one edge still reports its wider extent. Both outputs are written only after all
// six lengths succeed.
int st_CheckPatchLength(const double adPair[2], const NF_SURFACE* pzSrf, double u0, double u1, double v0, double v1,
                        double* pdULen, double* pdVLen)
{
    static const char* const kName = "st_CheckPatchLength";
    if (pdULen == nullptr || pdVLen == nullptr)
        return Fail(kName, 1, "NULL output");
    static const char* const kStep[6] = {
        "st_CalcIsoCurveLength (U0 bnd)", "st_CalcIsoCurveLength (U1 bnd)", "st_CalcIsoCurveLength (U mod)",
        "st_CalcIsoCurveLength (V0 bnd)", "st_CalcIsoCurveLength (V1 bnd)", "st_CalcIsoCurveLength (V mid)"};
    const double adFixed[6] = {u0, u1, 0.5 * (u0 + u1), v0, v1, 0.5 * (v0 + v1)};
    double adLen[6];
    // Curves 0 to 2 hold u fixed and run along v, 3 to 5 the reverse. The error codes 11 to 16
    // tell which one failed.
    for (int k = 0; k < 6; ++k) {
        const bool bConstU = k < 3;
        if (st_CalcIsoCurveLength(adPair, pzSrf, bConstU ? 1 : 2, adFixed[k], bConstU ? v0 : u0, bConstU ? v1 : u1,
                                  &adLen[k]) != 0)
            return Fail(kName, 11 + k, kStep[k]);
    }
    *pdVLen = std::max({adLen[0], adLen[1], adLen[2]});
    *pdULen = std::max({adLen[3], adLen[4], adLen[5]});
    return 0;
}

int st_CheckPatchDivideNum(const double adPair[2], const NF_SURFACE* pzSrf, UV_SURF_PATCH* pzPatch)
{
    static const char* const kName = "st_CheckPatchDivideNum";
    if (pzSrf == nullptr || pzPatch == nullptr || adPair == nullptr)
        return Fail(kName, 1, "NULL input");
    double a = (IsRational(pzSrf, 0) ? 4.0 : 2.0) * pzSrf->uord;
    double b = (IsRational(pzSrf, 1) ? 4.0 : 2.0) * pzSrf->vord;
    const double ulen = pzPatch->ulen, vlen = pzPatch->vlen;
    // Both lengths must exceed adPair[0] so that no ratio divides by a vanishing one. With order 2
    // both ways, nothing rational, ulen 120 and vlen 10, the ratio 12 raises a from 4 to 48; b
    // stays 4 and is lifted to 8 by the minimum below.
    if (ulen > adPair[0] && vlen > adPair[0]) {
        if (ulen / vlen > 10.0)
            a = std::max(a, std::ceil(b * ulen / vlen));
        if (vlen / ulen > 10.0)
            b = std::max(b, std::ceil(a * vlen / ulen));
    }
    // Clamped as a double before the cast, because an extreme ratio would not fit in int32_t.
    pzPatch->nu = static_cast<int32_t>(std::min<double>(std::max<double>(a, kMinDivide), kMaxDivide));
    pzPatch->nv = static_cast<int32_t>(std::min<double>(std::max<double>(b, kMinDivide), kMaxDivide));
    return 0;
}

// Needs ubest, vbest and dmin of the patches and dmin of the whole from a finished search round.
// The work takes two passes because the smallest spacing has to come from the old counts of all
// patches before any patch is changed.
int st_ResizeAllPatch(const double adPair[2], double dTol, UV_WHOLE_SURF* pzWhole)
{
    static const char* const kName = "st_ResizeAllPatch";
    if (pzWhole == nullptr || adPair == nullptr)
        return Fail(kName, 1, "NULL whole_surf");
    if (pzWhole->npatch > 0 && pzWhole->patch == nullptr)
        return Fail(kName, 11, "NULL patch");
    double s = UV_SRCH_FAR;
    for (int32_t i = 0; i < pzWhole->npatch; ++i) {
        const UV_SURF_PATCH* pz = pzWhole->patch[i];
        if (pz == nullptr)
            return Fail(kName, 11, "NULL patch");
        if (pz->nu > 0 && pz->nv > 0)
            s = std::min({s, pz->ulen / pz->nu, pz->vlen / pz->nv});
    }
    // The target spacing is the finest one now in use, but not below dTol or adPair[0].
    const double t = std::max({dTol, s, adPair[0]});
    // Far beyond any cap: keeps the integer arithmetic below exact.
    const double dHuge = 1e12;
    for (int32_t i = 0; i < pzWhole->npatch; ++i) {
        UV_SURF_PATCH* pz = pzWhole->patch[i];
        if (pz == nullptr)
            return Fail(kName, 12, "NULL patch");
        const int32_t nu = std::max(pz->nu, 1), nv = std::max(pz->nv, 1);
        const double du = (pz->u1 - pz->u0) / nu, dv = (pz->v1 - pz->v0) / nv;
        // The new range reaches one old sample step to each side of the best point, cut off at the
        // patch edges. For u in 0..1, nu = 10 and ubest = 0.5 it is 0.4..0.6, so ru = 0.2; with
        // ulen = 100 and t = 2 the new count is 10.
        const double u0 = std::max(pz->u0, pz->ubest - du), u1 = std::min(pz->u1, pz->ubest + du);
        const double v0 = std::max(pz->v0, pz->vbest - dv), v1 = std::min(pz->v1, pz->vbest + dv);
        const double ru = pz->u1 > pz->u0 ? (u1 - u0) / (pz->u1 - pz->u0) : 0.0;
        const double rv = pz->v1 > pz->v0 ? (v1 - v0) / (pz->v1 - pz->v0) : 0.0;
        int64_t a = static_cast<int64_t>(std::min(dHuge, std::max(0.0, std::ceil(pz->ulen / t * ru))));
        int64_t b = static_cast<int64_t>(std::min(dHuge, std::max(0.0, std::ceil(pz->vlen / t * rv))));
        // The larger count is cut to the cap and the other scaled by the same factor: 100 by 40
        // becomes 25 by 10. The smaller one has to be computed first, while the larger still holds
        // its old value.
        if (b < a && a > kMaxResize) {
            b = b * kMaxResize / a;
            a = kMaxResize;
        } else if (b >= a && b > kMaxResize) {
            a = a * kMaxResize / b;
            b = kMaxResize;
        }
        pz->u0 = u0, pz->u1 = u1, pz->v0 = v0, pz->v1 = v1;
        // Scaling or an empty range can leave a count of 0 or 1, so at least two are kept.
        pz->nu = static_cast<int32_t>(std::max(a, kMinResize));
        pz->nv = static_cast<int32_t>(std::max(b, kMinResize));
        // The flag is only raised here, never lowered: once far, a patch stays far even if the
        // overall minimum later changes.
        if (pz->dmin > 50.0 * pzWhole->dmin)
            pz->far = 1;
    }
    return 0;
}

int st_InitPatch(const double adPair[2], const UV_WHOLE_SURF* pzWhole, int32_t iu, int32_t iv,
                 UV_SURF_PATCH** ppzPatch)
{
    static const char* const kName = "st_InitPatch";
    double c[4], l[2];
    // StartCell has already reported the error, so its code is passed on unchanged.
    if (const int iRc = StartCell(kName, adPair, pzWhole, iu, iv, ppzPatch, c, l))
        return iRc;
    UV_SURF_PATCH* pz = nullptr;
    if (NewPatch(&pz) != 0)
        return Fail(kName, 11, "err in calloc()");
    StartPatch(pz, iu, iv, c[0], c[1], c[2], c[3], l[0], l[1]);
    *ppzPatch = pz;
    return 0;
}

int st_InitPatchHalves(const double adPair[2], const UV_WHOLE_SURF* pzWhole, int iFlag, int32_t iu, int32_t iv,
                       UV_SURF_PATCH* apzPatch[2])
{
    static const char* const kName = "st_InitPatch";
    // The flag is tested before the cell, but a null pzWhole still takes precedence and gives code
    // 1, as in the other forms.
    if (iFlag != UV_DIVIDE_U && iFlag != UV_DIVIDE_V) {
        if (pzWhole == nullptr)
            return Fail(kName, 1, "whole_surf is NULL");
        return Fail(kName, 6, "Invalid flag");
    }
    double c[4], l[2];
    if (const int iRc = StartCell(kName, adPair, pzWhole, iu, iv, apzPatch, c, l))
        return iRc;
    UV_SURF_PATCH* apz[2];
    if (AllocPatches(apz) != 0)
        return Fail(kName, 11, "err in calloc()");
    // Each half is given half the cell's measured length instead of being measured again, which is
    // an estimate where the surface is not evenly parameterised.
    if (iFlag == UV_DIVIDE_U) {
        const double um = 0.5 * (c[0] + c[2]);
        StartPatch(apz[0], iu, iv, c[0], c[1], um, c[3], 0.5 * l[0], l[1]);
        StartPatch(apz[1], iu, iv, um, c[1], c[2], c[3], 0.5 * l[0], l[1]);
    } else {
        const double vm = 0.5 * (c[1] + c[3]);
        StartPatch(apz[0], iu, iv, c[0], c[1], c[2], vm, l[0], 0.5 * l[1]);
        StartPatch(apz[1], iu, iv, c[0], vm, c[2], c[3], l[0], 0.5 * l[1]);
    }
    // The output array is filled last, so after an error it still holds what the caller had in it.
    apzPatch[0] = apz[0], apzPatch[1] = apz[1];
    return 0;
}

int st_InitPatchQuarters(const double adPair[2], const UV_WHOLE_SURF* pzWhole, int32_t iu, int32_t iv,
                         UV_SURF_PATCH* apzPatch[4])
{
    static const char* const kName = "st_InitPatch";
    double c[4], l[2];
    if (const int iRc = StartCell(kName, adPair, pzWhole, iu, iv, apzPatch, c, l))
        return iRc;
    UV_SURF_PATCH* apz[4];
    if (AllocPatches(apz) != 0)
        return Fail(kName, 11, "err in calloc()");
    const double um = 0.5 * (c[0] + c[2]), vm = 0.5 * (c[1] + c[3]);
    const double hu = 0.5 * l[0], hv = 0.5 * l[1];
    // Order of the quarters: low u high v, low u low v, high u high v, high u low v. For a cell
    // 0..1 by 0..2 the first covers u 0..0.5 and v 1..2.
    StartPatch(apz[0], iu, iv, c[0], vm, um, c[3], hu, hv);
    StartPatch(apz[1], iu, iv, c[0], c[1], um, vm, hu, hv);
    StartPatch(apz[2], iu, iv, um, vm, c[2], c[3], hu, hv);
    StartPatch(apz[3], iu, iv, um, c[1], c[2], vm, hu, hv);
    for (int k = 0; k < 4; ++k)
        apzPatch[k] = apz[k];
    return 0;
}

} // extern "C"
