/*
 * Runs gr_CheckDgnBndOfNbf on a surface and passes its four flags on to whichever outputs the
 * caller supplied.
 */
#include "gr_geometry/routines/evaluation/gr_CheckNbfCollapsedBoundary.h"

#include "gr_geometry/routines/evaluation/gr_CheckDgnBndOfNbf.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

// The same test as gr_CheckDgnBndOfNbf, with optional flags.
int gr_CheckNbfCollapsedBoundary(const double adTol[3], const NF_SURFACE* pzSurface, int* piUStart, int* piUEnd,
                                 int* piVStart, int* piVEnd)
{
    static const char* const NAME = "gr_CheckNbfCollapsedBoundary";
    if (adTol == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    // The flags are collected locally because the inner function rejects null outputs. The
    // caller's variables are written after full success, so a failure leaves them untouched.
    int ab[4] = {0, 0, 0, 0};
    if (const int iRc = gr_CheckDgnBndOfNbf(adTol, pzSurface, &ab[0], &ab[1], &ab[2], &ab[3]))
        return iRc;
    int* const apOut[4] = {piUStart, piUEnd, piVStart, piVEnd};
    for (int b = 0; b < 4; ++b)
        if (apOut[b] != nullptr)
            *apOut[b] = ab[b];
    return 0;
}
