/*
 * Spreads the N x N deformation functional of a surface's control net over a 3N x 3N sparse
 * matrix, so that x, y and z stay uncoupled. The functional is first computed as a dense array,
 * then each of its rows is written three times, once per coordinate. The matrix is built in a
 * local and handed over only at the end, so a failure or an interrupt leaves the caller an empty
 * one.
 */
#include "vuq_geometry/interface/fitting/gm_CreateSurfaceDeformationMat.h"

#include "vuq_geometry/interface/fitting/gm_GetNbfDeformationFunctional.h"
#include "vuq_geometry/interface/fitting/st_FittingInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <new>
#include <vector>

int gm_CreateSurfaceDeformationMat(const double adTol[3], NF_SURFACE* pzSurface, HX_SMTX* pzOut)
{
    static const char* const acName = "gm_CreateSurfaceDeformationMat";
    if (pzOut == nullptr)
        return ax_Fail(acName, 2, "NULL Input");
    pzOut->capacity = 0;
    pzOut->index = nullptr;
    pzOut->value = nullptr;
    int32_t nu = 0, nv = 0;
    if (adTol == nullptr || pzSurface == nullptr ||
        nfGetInt(pzSurface, nullptr, nullptr, &nu, &nv, nullptr, nullptr) != 0 || nu < 1 || nv < 1)
        return ax_Fail(acName, 11, "nfGetInt");
    const int32_t N = nu * nv, N3 = 3 * N;
    std::vector<double> vF, vRow;
    try {
        vF.assign(static_cast<size_t>(N) * N, 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 12, "memory");
    }
    try {
        vRow.assign(static_cast<size_t>(N3), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 13, "memory");
    }
    if (gm_GetNbfDeformationFunctional(adTol, pzSurface, vF.data()) != 0)
        return ax_Fail(acName, 20, "gm_GetNbfDeformationFunctional");
    HX_SMTX zD{0, nullptr, nullptr};
    // Room for the N3 diagonal slots, the filler and an average of at most 64 entries per row: N =
    // 4 gives 13 + 12 * 4 = 61.
    if (hxSMtxAlloc(N3 + 1 + N3 * std::min<int32_t>(N, 64), &zD) != 0)
        return ax_Fail(acName, 12, "hxSMtxAlloc");
    zD.index[0] = N3 + 1;
    zD.value[N3] = HX_SMTX_FILLER;
    for (int32_t k = 0; k < N; ++k)
        for (int c = 0; c < 3; ++c) {
            std::fill(vRow.begin(), vRow.end(), 0.0);
            // Row 3k + c touches only the columns of its own coordinate: k = 1, c = 2 fills row 5
            // at columns 2, 5, 8 and so on.
            for (int32_t j = 0; j < N; ++j)
                vRow[3 * j + c] = vF[static_cast<size_t>(k) * N + j];
            if (hxSMtxSet1Row(adTol[1], N3, 3 * k + c, vRow.data(), &zD) != 0) {
                hxSMtxFree(&zD);
                return ax_Fail(acName, 42, "hxSMtxSet1Row");
            }
        }
    if (st_FittingInterrupted()) {
        hxSMtxFree(&zD);
        return GM_RC_INTERRUPTED;
    }
    *pzOut = zD;
    return 0;
}
