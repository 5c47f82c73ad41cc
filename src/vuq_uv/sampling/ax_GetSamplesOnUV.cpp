/*
 * Walks a 2D curve from the start to the end of its valid knot range, evaluates it at evenly
 * spaced parameters in each knot span and pulls each point into the (u, v) box of a surface. One
 * worker, st_GetSamplesOnUV, does this and records for each side of the box whether and how far
 * the curve went past it. The two public functions are views of that worker: one hands over the
 * samples and folds the four flags into one, the other keeps flags and distances and drops the
 * samples.
 */
#include "vuq_uv/sampling/ax_GetSamplesOnUV.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>

namespace {

const char* const NAME = "ax_GetSamplesOnUV";
const char* const NAME_RANGE = "ax_IsOutOfRangeSurfParam";
const char* const NAME_WORK = "st_GetSamplesOnUV";

// Frees an ax_calloc block on every way out unless released.
struct st_Block {
    void* p = nullptr;
    ~st_Block() { ax_free(&p); }
    double* d() const { return static_cast<double*>(p); }
    void* Release()
    {
        void* q = p;
        p = nullptr;
        return q;
    }
};

// The count and the output pointers are written only after the last evaluation has succeeded, so a
// failing call leaves them as they were. Flags and distances are reset first and filled along the
// way.
int st_GetSamplesOnUV(const double adTol[3], NW_CURVE* pz2D, const NF_SURFACE* pzSurface, int* pnCount,
                      double** ppdSamples, double** ppdParams, int aiFlag[4], double adExcess[4])
{
    if (pnCount == nullptr || ppdSamples == nullptr || adTol == nullptr || pz2D == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME_WORK, 1, "NULL input");
    int32_t p = 0, n = 0, nKnot = 0;
    if (nwGetInt(pz2D, &p, &n, &nKnot) != 0 || p < 1 || n < p || pz2D->knot == nullptr)
        return ax_Fail(NAME_WORK, 11, "nwGetInt");
    const int m = std::max(static_cast<int>(p), 4);
    // Each of the n - p + 1 knot steps yields at most m samples, plus one for the start: p = 3 and
    // n = 5 give 3 * 4 + 1 = 13.
    const size_t nRoom = static_cast<size_t>(n - p + 1) * static_cast<size_t>(m) + 1;
    st_Block zSamples, zParams;
    if (ax_calloc(nRoom * 3, sizeof(double), &zSamples.p) != 0 || ax_calloc(nRoom, sizeof(double), &zParams.p) != 0)
        return ax_Fail(NAME_WORK, 12, "ax_calloc");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME_WORK, 13, "gm_GetSurfParamRange");

    int nCount = 0;
    std::fill(aiFlag, aiFlag + 4, 0);
    std::fill(adExcess, adExcess + 4, 0.0);
    auto Add = [&](double t) {
        double* ad = zSamples.d() + 3 * nCount;
        if (ax_gtptvc(adTol, 0, t, pz2D, ad, nullptr, nullptr) != 0)
            return false;
        // iLo is the slot of the lower side and iLo + 1 that of the upper. In a range of 0 to 1, u
        // = 1.25 sets aiFlag[1], raises adExcess[1] to at least 0.25 and becomes 1.
        auto Clamp = [&](double& x, double lo, double hi, int iLo) {
            if (x < lo) {
                aiFlag[iLo] = 1;
                adExcess[iLo] = std::max(adExcess[iLo], lo - x);
                x = lo;
            } else if (x > hi) {
                aiFlag[iLo + 1] = 1;
                adExcess[iLo + 1] = std::max(adExcess[iLo + 1], x - hi);
                x = hi;
            }
        };
        Clamp(ad[0], u0, u1, 0);
        Clamp(ad[1], v0, v1, 2);
        zParams.d()[nCount++] = t;
        return true;
    };
    double tPrev = pz2D->knot[p - 1];
    if (!Add(tPrev))
        return ax_Fail(NAME_WORK, 22, "ax_gtptvc");
    for (int i = p; i <= n; ++i) {
        const double tKnot = pz2D->knot[i];
        if (tKnot - tPrev < adTol[1])
            continue; // a zero-length span
        // The last step takes the knot itself and std::min holds back the others, so rounding
        // cannot carry a parameter past the end of its span.
        for (int j = 1; j <= m; ++j)
            if (!Add(j == m ? tKnot : std::min(tKnot, tPrev + j * (tKnot - tPrev) / m)))
                return ax_Fail(NAME_WORK, 32, "ax_gtptvc");
        tPrev = tKnot;
    }
    *pnCount = nCount;
    *ppdSamples = static_cast<double*>(zSamples.Release());
    // Without ppdParams the block stays with zParams, which frees it on return.
    if (ppdParams != nullptr)
        *ppdParams = static_cast<double*>(zParams.Release());
    return 0;
}

} // namespace

int ax_GetSamplesOnUV(const double adTol[3], NW_CURVE* pz2D, const NF_SURFACE* pzSurface, int* pnCount,
                      double** ppdSamples, double** ppdParams, int* pbOutOfRange)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        int aiFlag[4];
        double adExcess[4];
        if (st_GetSamplesOnUV(adTol, pz2D, pzSurface, pnCount, ppdSamples, ppdParams, aiFlag, adExcess) != 0)
            return ax_Fail(NAME, 11, "st_GetSamplesOnUV");
        if (pbOutOfRange != nullptr)
            *pbOutOfRange = (aiFlag[0] | aiFlag[1] | aiFlag[2] | aiFlag[3]) != 0 ? 1 : 0;
        return 0;
    });
}

int ax_IsOutOfRangeSurfParam(const double adTol[3], NW_CURVE* pz2D, const NF_SURFACE* pzSurface, int aiFlag[4],
                             double adExcess[4])
{
    return KXU_GUARD_RC(NAME_RANGE, 99, [&] {
        if (aiFlag == nullptr || adExcess == nullptr)
            return ax_Fail(NAME_RANGE, 1, "NULL input");
        int n = 0;
        st_Block zSamples;
        double* pd = nullptr;
        if (st_GetSamplesOnUV(adTol, pz2D, pzSurface, &n, &pd, nullptr, aiFlag, adExcess) != 0)
            return ax_Fail(NAME_RANGE, 11, "st_GetSamplesOnUV");
        // Ownership moves here just so that the unwanted samples are freed on return.
        zSamples.p = pd;
        return 0;
    });
}
