/*
 * Groups a knot array in a single pass by comparing each knot with the start of the current group.
 * The outputs are written only at the end, so a failing call leaves them untouched.
 */
#include "gr_geometry/extension_vertex/ax_CheckDuplicateKnot.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "ts_utility/ts_runtime.h"

int ax_CheckDuplicateKnot(double dTol, int n, const double* adKnot, int* pnDistinct, double** ppdValue,
                          int** ppiMult)
{
    const char* const acName = "ax_CheckDuplicateKnot";
    if (adKnot == nullptr || pnDistinct == nullptr || ppdValue == nullptr || ppiMult == nullptr || n < 1)
        return GR_FAIL(acName, 3, "NULL pointer");
    double* pdValue = nullptr;
    int* piMult = nullptr;
    if (ts_calloc(static_cast<size_t>(n), sizeof(double), reinterpret_cast<void**>(&pdValue)) != 0)
        return GR_FAIL(acName, 1, "ts_calloc");
    if (ts_calloc(static_cast<size_t>(n), sizeof(int), reinterpret_cast<void**>(&piMult)) != 0) {
        ts_free(reinterpret_cast<void**>(&pdValue));
        return GR_FAIL(acName, 2, "ts_calloc");
    }
    int m = 0;
    pdValue[0] = adKnot[0];
    piMult[0] = 1;
    for (int i = 1; i < n; ++i) {
        // Measured from the group's first value, so small steps cannot chain: with dTol 1e-8,
        // knots 0, 0.6e-8, 1.2e-8 form groups of 2 and 1. The difference is signed, so the knots
        // must ascend.
        if (adKnot[i] - pdValue[m] <= dTol) {
            ++piMult[m];
        } else {
            pdValue[++m] = adKnot[i];
            piMult[m] = 1;
        }
    }
    *pnDistinct = m + 1;
    *ppdValue = pdValue;
    *ppiMult = piMult;
    return 0;
}
