/*
 * Runs itUvUv on two curves in a surface's parameter plane and passes the crossings on in memory
 * from another allocator. The outputs are cleared before the call, and each exit after it releases
 * the array that itUvUv filled, so the caller owns nothing but the ax_calloc copy.
 */
#include "vuq_geometry/check/gm_ItUvUv2.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_memory.h"

#include <algorithm>

namespace {
const char* const NAME = "gm_ItUvUv2";
const int RC_FAILED = 99;
} // namespace

int gm_ItUvUv2(const NF_SURFACE* pzSurface, const NW_CURVE* pzC1, const NW_CURVE* pzC2, const double* adBox1,
               const double* adBox2, IT_UVTREE* pzTree1, IT_UVTREE* pzTree2, const double adTol[3],
               const double* adTolCoincUv, int bRetry, int* pnCount, double** ppdPairs)
{
    if (pnCount == nullptr || ppdPairs == nullptr || adTol == nullptr)
        return ax_Fail(NAME, RC_FAILED, "NULL pointer");
    *pnCount = 0;
    *ppdPairs = nullptr;
    int32_t n = 0;
    double* pd = nullptr;
    const int iRc = itUvUv(pzSurface, pzC1, pzC2, adBox1, adBox2, reinterpret_cast<const ZB_TOL*>(adTol),
                           adTolCoincUv, bRetry ? 1 : 0, &n, &pd, pzTree1, pzTree2);
    // Only with bRetry is -2 an answer; without it the same code falls to the next branch and is
    // logged as 99.
    if (iRc == -2 && bRetry) {
        hxMemFre(reinterpret_cast<void**>(&pd));
        erClear();
        return -2;
    }
    if (iRc != 0) {
        hxMemFre(reinterpret_cast<void**>(&pd));
        return ax_Fail(NAME, RC_FAILED, "itUvUv");
    }
    if (n > 0) {
        void* p = nullptr;
        if (ax_calloc(static_cast<size_t>(n) * 2, sizeof(double), &p) != 0 || p == nullptr) {
            hxMemFre(reinterpret_cast<void**>(&pd));
            return ax_Fail(NAME, RC_FAILED, "ax_calloc");
        }
        // Two doubles per crossing: n = 3 copies 6 values, t1 and t2 in turn.
        std::copy(pd, pd + 2 * n, static_cast<double*>(p));
        *ppdPairs = static_cast<double*>(p);
        *pnCount = n;
    }
    hxMemFre(reinterpret_cast<void**>(&pd));
    return 0;
}
