/*
 * Checks the arguments, packs the three tolerances into a ZB_TOL, runs itUvUv and hands its array
 * of parameter pairs to the caller. Once the arguments pass, the outputs are cleared before the
 * search and filled only on success, so a failed search leaves a zero count and a null pointer.
 */
#include "nurbs/it/itUvUv2.h"

#include "nurbs/analysis/itUvUv.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_memory.h"

extern "C" int itUvUv2(const NF_SURFACE* pzSurface, const NW_CURVE* pzUv1, const NW_CURVE* pzUv2,
                       const double* adBox1, const double* adBox2, const double adTol[3], const double* /*adStep*/,
                       int32_t bFlag, int32_t* pnCount, double** ppdPairs, const void* pPrepared1,
                       const void* pPrepared2)
{
    static const char* const NAME = "itUvUv2";
    if (pzSurface == nullptr || pzUv1 == nullptr || pzUv2 == nullptr || adTol == nullptr || pnCount == nullptr ||
        ppdPairs == nullptr)
        return erPush(NAME, 1, "NULL pointer"), 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The crossing search sizes its own array; the prepared data are the
    // curves' segment trees.
    int32_t n = 0;
    // This local holds the array until success; both failure exits free it before returning.
    double* pd = nullptr;
    *pnCount = 0;
    *ppdPairs = nullptr;
    const int iRc = itUvUv(pzSurface, pzUv1, pzUv2, adBox1, adBox2, &zTol, nullptr, bFlag ? 1 : 0, &n, &pd,
                           static_cast<IT_UVTREE*>(const_cast<void*>(pPrepared1)),
                           static_cast<IT_UVTREE*>(const_cast<void*>(pPrepared2)));
    // With bFlag set, -2 is an answer and is returned without pushing an error. Without bFlag the
    // same code falls through and becomes error 3.
    if (iRc == -2 && bFlag) {
        hxMemFre(reinterpret_cast<void**>(&pd));
        return -2;
    }
    if (iRc != 0) {
        hxMemFre(reinterpret_cast<void**>(&pd));
        return erPush(NAME, 3, "itUvUv"), 3;
    }
    *pnCount = n;
    *ppdPairs = pd;
    return 0;
}
