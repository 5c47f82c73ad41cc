/*
 * Collects the distinct knots of the curve's range, sizes the array from them, then fills it span
 * by span. The outputs are cleared once the pointers are checked and set again only at the end, so
 * a later error return leaves count 0 and a null array.
 */
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_Memory.h"

#include <climits>
#include <vector>

int gm_SamplePointsOnCurve(double dTol, NW_CURVE* pzCurve, int m, int* pnCount, double** ppdParams)
{
    const char* const acName = "gm_SamplePointsOnCurve";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzCurve == nullptr || pzCurve->knot == nullptr || pnCount == nullptr || ppdParams == nullptr) {
            erPush(acName, 1, "NULL pointer");
            return 1;
        }
        *pnCount = 0;
        *ppdParams = nullptr;
        if (m < 1) {
            erPush(acName, 2, "illegal inputs ( m )");
            return 2;
        }
        // Knots outside the parameter range (unclamped ends) are no samples.
        std::vector<double> vKnot;
        for (int32_t i = pzCurve->mord - 1; i <= pzCurve->ncpnt; ++i) {
            const double d = pzCurve->knot[i];
            // Measured from the last knot kept, not from the neighbour, so small steps add up
            // until they exceed dTol.
            if (vKnot.empty() || d - vKnot.back() > dTol)
                vKnot.push_back(d);
        }
        // A single distinct knot gives no span and a count of 1.
        const int64_t nSpan = static_cast<int64_t>(vKnot.size()) - 1;
        const int64_t nCount = nSpan * m + 1;
        if (nCount > INT_MAX) {
            erPush(acName, 3, "ax_calloc");
            return 3;
        }
        void* p = nullptr;
        if (ax_calloc(static_cast<size_t>(nCount), sizeof(double), &p) != 0 || p == nullptr) {
            erPush(acName, 3, "ax_calloc");
            return 3;
        }
        double* adParams = static_cast<double*>(p);
        int64_t k = 0;
        for (int64_t s = 0; s < nSpan; ++s) {
            const double a = vKnot[s];
            const double b = vKnot[s + 1];
            // j stops before m because b is the next span's first sample; storing it here would
            // repeat it.
            for (int j = 0; j < m; ++j)
                adParams[k++] = a + (b - a) * j / m;
        }
        adParams[k] = vKnot.back();
        *pnCount = static_cast<int>(nCount);
        *ppdParams = adParams;
        return 0;
    });
}
