#include "nurbs/it/itUvUv2.h"

#include "nurbs/it/itCvCv2d.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_memory.h"

#include <algorithm>
#include <cstring>

namespace {

// Beyond this many crossings two UV curves of one face are not sane input.
constexpr int32_t kMaxPairs = 1 << 20;

} // namespace

extern "C" int itUvUv2(const NF_SURFACE* pzSurface, const NW_CURVE* pzUv1, const NW_CURVE* pzUv2,
                       const double* /*adBox1*/, const double* /*adBox2*/, const double adTol[3],
                       const double* /*adStep*/, int32_t /*bFlag*/, int32_t* pnCount, double** ppdPairs,
                       const void* /*pPrepared1*/, const void* /*pPrepared2*/)
{
    static const char* const NAME = "itUvUv2";
    if (pzSurface == nullptr || pzUv1 == nullptr || pzUv2 == nullptr || adTol == nullptr || pnCount == nullptr ||
        ppdPairs == nullptr)
        return erPush(NAME, 1, "NULL pointer"), 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t nRoom = *pnCount > 0 ? *pnCount : 500;
    *pnCount = 0;
    *ppdPairs = nullptr;
    for (;;) {
        void* p = nullptr;
        if (hxCalloc(2 * static_cast<size_t>(nRoom), sizeof(double), &p) != 0 || p == nullptr)
            return erPush(NAME, 2, "hxCalloc"), 2;
        double* pd = static_cast<double*>(p);
        int32_t n = nRoom;
        const int iRc = itCvCv2d(pzUv1, pzUv2, &zTol, &n, pd);
        if (iRc == 0) {
            *pnCount = n;
            *ppdPairs = pd;
            return 0;
        }
        hxFree(&p);
        if (iRc != -1 || nRoom >= kMaxPairs)
            return erPush(NAME, 3, "itCvCv2d"), 3;
        nRoom = std::min(kMaxPairs, 2 * nRoom);
    }
}
