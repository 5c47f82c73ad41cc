/*
 * Computes a binomial coefficient by repeated addition in a single row, using the smaller of k and
 * n - k, and reports a result outside the int range as an error. On failure *piResult is left
 * unwritten.
 */
#include "vuq_geometry/fitting_points/ax_CalcNumCombination.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

int ax_CalcNumCombination(int n, int k, int* piResult)
{
    static const char* const acName = "ax_CalcNumCombination";
    if (piResult == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    if (k < 0 || n < k) {
        erPush(acName, 3, "Illegal argument");
        return 3;
    }
    const int r = std::min(k, n - k);
    // The smallest case here, 36 over 18, is 9075135300 and already exceeds the int range.
    if (r >= 18) {
        erPush(acName, 2, "Overflow");
        return 2;
    }
    if (r == 0) {
        *piResult = 1;
        return 0;
    }
    if (r == 1) {
        *piResult = n;
        return 0;
    }
    // Pascal's rule on one row; 64-bit so that r = 17 with n >= 34 is seen
    // to leave the int range rather than wrap.
    std::vector<int64_t> a(static_cast<size_t>(r));
    for (int i = 1; i < r; ++i)
        a[static_cast<size_t>(i)] = i + 2;
    // After pass m, a[i] holds m + i over i + 1. For 5 over 2, a[1] goes from 3 to 6 to 10. No
    // entry exceeds the final result, so stopping early is correct.
    for (int m = 3; m <= n - r + 1; ++m) {
        a[0] = m;
        for (int i = 1; i < r; ++i) {
            a[static_cast<size_t>(i)] += a[static_cast<size_t>(i) - 1];
            if (a[static_cast<size_t>(i)] > INT_MAX) {
                erPush(acName, 2, "Overflow");
                return 2;
            }
        }
    }
    *piResult = static_cast<int>(a[static_cast<size_t>(r) - 1]);
    return 0;
}
