/*
 * Reads and writes the calling thread's parameter-curve state through the zb accessors. The
 * numbered options forward to the named setters, apart from option 4, which goes straight to the
 * thread context. A chain or reference surface is remembered as address plus generation number,
 * and SameSurface compares both at each query, so a freed surface whose address is reused does not
 * match.
 */
#include "nurbs/uv/uv_SetOption.h"

namespace {

UV_CURVE_SETTINGS& Settings()
{
    return *zbGetUvCurveSettings();
}

ZB_THREAD_CONTEXT& Context()
{
    return *zbGetThreadContext();
}

// 0/1 only; the unsigned test refuses negatives as well.
int SetFlag(int32_t& iField, int32_t iValue)
{
    if (static_cast<uint32_t>(iValue) > 1u)
        return 1;
    iField = iValue;
    return 0;
}

bool SameSurface(const NF_SURFACE* pzStored, uint64_t uiStoredGen, const NF_SURFACE* pzSurface)
{
    // Null is ruled out first, as an unset record may hold null and would otherwise match a null
    // argument. The generation is looked up only once the addresses agree.
    return pzSurface != nullptr && pzStored == pzSurface && zbGetSurfaceGeneration(pzSurface) == uiStoredGen;
}

} // namespace

extern "C" {

int uvSetMaxRnd(int32_t iMaxRnd, int32_t iLmtRnd)
{
    // The two limits fall back separately: (0, 8) stores 15 and 8.
    Settings().maxrnd = iMaxRnd <= 0 ? 15 : iMaxRnd;
    Settings().lmtrnd = iLmtRnd <= 0 ? 5 : iLmtRnd;
    return 0;
}

int uvGetChdMod(void) { return Settings().chdmod; }
int uvSetChdMod(int32_t iValue) { return SetFlag(Settings().chdmod, iValue); }
int uvGetPlnFst(void) { return Settings().plnfst; }
int uvSetPlnFst(int32_t iValue) { return SetFlag(Settings().plnfst, iValue); }
int uvGetAltMod(void) { return Settings().altmod; }
int uvSetAltMod(int32_t iValue) { return SetFlag(Settings().altmod, iValue); }
int uvGetNbsFlg(void) { return Settings().nbsflg; }
int uvSetNbsFlg(int32_t iValue) { return SetFlag(Settings().nbsflg, iValue); }

int uvGetParamMethodFlag(void) { return Settings().parmth; }
int uvSetParamMethodFlag(int32_t iValue) { return SetFlag(Settings().parmth, iValue); }
int uvGetPassPointModeFlag(void) { return Settings().pspmod; }
int uvSetPassPointModeFlag(int32_t iValue) { return SetFlag(Settings().pspmod, iValue); }

int uvGetBndRangeRefine(void) { return Context().iUvBndRangeRefine; }
int uvSetBndRangeRefine(int32_t iValue) { return SetFlag(Context().iUvBndRangeRefine, iValue); }

int uvSetOption1(int iValue) { return uvSetChdMod(iValue); }
int uvSetOption2(int iValue) { return uvSetPlnFst(iValue); }
int uvSetOption3(int iValue) { return uvSetBndRangeRefine(iValue); }

int uvSetOption4(int iValue)
{
    Context().iUvSelfIntSwitch = iValue;
    return 0;
}

int uvGetOption1(void) { return uvGetChdMod(); }
int uvGetOption2(void) { return uvGetPlnFst(); }
int uvGetOption3(void) { return uvGetBndRangeRefine(); }
int uvGetOption4(void) { return Context().iUvSelfIntSwitch; }

int uvSetLastUV(double dU, double dV)
{
    return uvSetLastUVFlag(0, dU, dV);
}

// Position and origin flag are written together, so uvSetLastUV, which passes 0, cannot leave an
// old flag beside a new point.
int uvSetLastUVFlag(int32_t iFlag, double dU, double dV)
{
    ZB_THREAD_CONTEXT& z = Context();
    z.adUvLastUV[0] = dU;
    z.adUvLastUV[1] = dV;
    z.zUvChain.origin = iFlag;
    return 0;
}

int uvGetLastUVFlag(void)
{
    return Context().zUvChain.origin;
}

void uvGetLastUV(double* pdU, double* pdV)
{
    const ZB_THREAD_CONTEXT& z = Context();
    if (pdU != nullptr)
        *pdU = z.adUvLastUV[0];
    if (pdV != nullptr)
        *pdV = z.adUvLastUV[1];
}

int uvSetChainSurf(NF_SURFACE* pzSurface)
{
    UV_CHAIN_STATE& z = Context().zUvChain;
    z.srfp = pzSurface;
    // Taken now, while the surface is live; a later lookup that gives another number marks it as
    // gone.
    z.srfgen = zbGetSurfaceGeneration(pzSurface);
    return 0;
}

NF_SURFACE* uvGetChainSurf(void)
{
    const UV_CHAIN_STATE& z = Context().zUvChain;
    // The stored address is compared with itself, so this tests just for null and an outdated
    // generation. The record is not cleared on a mismatch.
    return SameSurface(z.srfp, z.srfgen, z.srfp) ? z.srfp : nullptr;
}

int uvIsChainSurf(const NF_SURFACE* pzSurface)
{
    const UV_CHAIN_STATE& z = Context().zUvChain;
    return SameSurface(z.srfp, z.srfgen, pzSurface) ? 1 : 0;
}

int uvGetChainNext(void)
{
    return Context().iUvChainNext;
}

int uvSetChainNext(int32_t iFlag)
{
    Context().iUvChainNext = iFlag;
    return 0;
}

int ap_SetLastUVByWeight(double dX, double dY, double dW)
{
    // A negative w also takes the undivided branch. With (2, 6, 4) the stored point is (0.5, 1.5);
    // either way the origin flag becomes 0.
    if (dW > zbGetUflTol())
        return uvSetLastUV(dX / dW, dY / dW);
    return uvSetLastUV(dX, dY);
}

UV_REF_FOR_NEXT* uvGetRefForNext(void)
{
    return zbGetRefForNext();
}

UV_REF_FOR_NEXT* uvSetRefUVForNext(double dU, double dV)
{
    UV_REF_FOR_NEXT* pz = zbGetRefForNext();
    // Surface and generation stay as they are, so position and surface can be set in either order.
    pz->u = dU;
    pz->v = dV;
    return pz;
}

UV_REF_FOR_NEXT* uvSetRefSurfForNext(NF_SURFACE* pzSurface)
{
    UV_REF_FOR_NEXT* pz = zbGetRefForNext();
    pz->srfp = pzSurface;
    pz->srfgen = zbGetSurfaceGeneration(pzSurface);
    return pz;
}

int uvIsRefSurfForNext(const NF_SURFACE* pzSurface)
{
    const UV_REF_FOR_NEXT* pz = zbGetRefForNext();
    return SameSurface(pz->srfp, pz->srfgen, pzSurface) ? 1 : 0;
}

} // extern "C"
