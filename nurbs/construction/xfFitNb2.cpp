/*
 * Builds the ruled surface between two curves: their control points become the two rows of a
 * surface that is linear in v, the first curve at v = 0 and the second at v = 1. The u knots come
 * from the first curve alone, so the second curve's points are taken over those knots too.
 */
#include "nurbs/construction/xfFitNb2.h"

#include "nurbs/nf/nf_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>

namespace {

int Push(int iCode, const char* acComment)
{
    erPush("xfFitNb2", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

} // namespace

extern "C" int xfFitNb2(const ZB_TOL* pzTol, const NW_CURVE* pzFirst, const NW_CURVE* pzSecond,
                        NF_SURFACE** ppzSurface)
{
    // Cleared ahead of the checks, so a failing call leaves null behind.
    if (ppzSurface != nullptr)
        *ppzSurface = nullptr;
    if (pzTol == nullptr || pzFirst == nullptr || pzSecond == nullptr || ppzSurface == nullptr)
        return Push(2, "ER_ALOC");
    if (pzFirst->mord != pzSecond->mord || pzFirst->ncpnt != pzSecond->ncpnt)
        return Push(1, "ER_INPT");
    const int32_t k = pzFirst->mord, n = pzFirst->ncpnt;
    NF_SURFACE* pz = nullptr;
    if (nfAlcNbf(k, 2, n, 2, &pz) != 0 || pz == nullptr)
        return Push(2, "ER_ALOC");
    for (int32_t i = 0; i < k + n; ++i)
        pz->uknot[i] = pzFirst->knot[i];
    pz->vknot[0] = pz->vknot[1] = 0.0;
    pz->vknot[2] = pz->vknot[3] = 1.0;
    // The surface stores u fastest: row v = 0 is the first curve.
    for (int32_t i = 0; i < n; ++i) {
        nwGetXYZW(pzFirst, i, pz->cpnt + 4 * static_cast<size_t>(i));
        nwGetXYZW(pzSecond, i, pz->cpnt + 4 * (static_cast<size_t>(n) + i));
    }
    // A failure e comes back as 10 * e + 3, so e = 2 gives 23. The surface is freed here because
    // the caller has not received it yet.
    if (const int e = nfStdKnt(pzTol, 2, pz)) {
        nfFreNbf(&pz);
        return Push(10 * e + 3, "ER_STDK");
    }
    *ppzSurface = pz;
    return 0;
}
