/*
 * Computes a binomial coefficient by running additions along the diagonals of Pascal's triangle,
 * in a work row of k doubles.
 */
#include "vuq_geometry/interface/spline/ax_CalcNumCombinationDb.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

int ax_CalcNumCombinationDb(int n, int k, double* pdValue)
{
    static const char* const acName = "ax_CalcNumCombinationDb";
    if (pdValue == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    // n over k equals n over n - k, so the smaller one shortens the row. A k above n turns
    // negative here: 5 over 7 gives k = -2 and the result 0.
    if (n - k < k)
        k = n - k;
    if (k < 0) {
        *pdValue = 0.0;
        return 0;
    }
    if (k <= 1) {
        *pdValue = k == 0 ? 1.0 : static_cast<double>(n);
        return 0;
    }
    double* ad = nullptr;
    if (ax_calloc(static_cast<size_t>(k), sizeof(double), reinterpret_cast<void**>(&ad)) != 0 || ad == nullptr) {
        erPush(acName, 11, "ax_calloc");
        return 11;
    }
    // Row r of Pascal's triangle from its diagonal: after the step for r,
    // ad[j] = (r + j) over (j + 1).
    for (int j = 1; j < k; ++j)
        ad[j] = j + 2.0;
    // For 5 over 2, ad[1] starts at 3, becomes 6 at r = 3 and 10 at r = 4.
    for (int r = 3; r <= n + 1 - k; ++r) {
        ad[0] = r;
        for (int j = 1; j < k; ++j)
            ad[j] += ad[j - 1];
    }
    *pdValue = ad[k - 1];
    ax_free(reinterpret_cast<void**>(&ad));
    return 0;
}
