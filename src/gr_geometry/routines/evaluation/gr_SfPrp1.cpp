/*
 * Projects a point onto a surface through nfSfPrp1_3, with or without a continuation record.
 */
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"

int gr_SfPrp1_2(NF_SURFACE* pzSurface, const double adPoint[3], double u0, double v0, int bUseStart,
                const NF_DIFF_DATA* pzStart, double adFoot[3], double* pdU, double* pdV, double* pdDist,
                int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff)
{
    // Checked here because the copy below reads the point before the library is called.
    if (adPoint == nullptr)
        return 1;
    // The library may move the point it is given; the caller's stays.
    const double adCopy[3] = {adPoint[0], adPoint[1], adPoint[2]};
    const int iRc = nfSfPrp1_3(pzSurface, adCopy, u0, v0, 0, bUseStart ? pzStart : nullptr, adFoot, pdU, pdV, pdDist,
                               piBoundary, piStatus, pzDiff);
    // A result of -2 becomes 0 and 2 stays 2, so callers can treat any nonzero value as failure.
    return iRc < 0 ? 0 : iRc;
}

int gr_SfPrp1(NF_SURFACE* pzSurface, const double adPoint[3], double u0, double v0, double adFoot[3], double* pdU,
              double* pdV, double* pdDist, int* piBoundary, int* piStatus, NF_DIFF_DATA* pzDiff)
{
    return gr_SfPrp1_2(pzSurface, adPoint, u0, v0, 0, nullptr, adFoot, pdU, pdV, pdDist, piBoundary, piStatus,
                       pzDiff);
}
