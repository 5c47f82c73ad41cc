#include "gr_geometry/routines/evaluation/gr_CheckNbfCollapsedBoundary.h"

#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

int gr_CheckNbfCollapsedBoundary(const double adTol[3], const NF_SURFACE* pzSurface, int* piUStart, int* piUEnd,
                                 int* piVStart, int* piVEnd)
{
    static const char* const NAME = "gr_CheckNbfCollapsedBoundary";
    if (adTol == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    int32_t nU = 0, nV = 0;
    if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr)) {
        const int iCode = gr_ComposeCode(iRc, 100, 2);
        gr_ErrorPush(NAME, iCode, "nfGetInt", __FILE__, __LINE__);
        return iCode;
    }
    std::vector<double> vCpt;
    try {
        vCpt.assign(4 * static_cast<size_t>(nU) * static_cast<size_t>(nV), 0.0);
    } catch (const std::bad_alloc&) {
        gr_ErrorPush(NAME, 1, "no memory", __FILE__, __LINE__);
        return 1;
    }
    if (const int iRc = nfGetDbl(pzSurface, vCpt.data(), nullptr, nullptr)) {
        const int iCode = gr_ComposeCode(iRc, 100, 3);
        gr_ErrorPush(NAME, iCode, "nfGetDbl", __FILE__, __LINE__);
        return iCode;
    }
    // Cartesian point (i, j); a weight below the underflow tolerance is
    // taken as it is rather than divided by.
    const auto At = [&](int i, int j, double* a) {
        // nfGetDbl gives the points with the v index running fastest.
        const double* p = &vCpt[4 * (static_cast<size_t>(j) + static_cast<size_t>(i) * static_cast<size_t>(nV))];
        const double w = std::fabs(p[3]) < adTol[1] ? 1.0 : p[3];
        for (int k = 0; k < 3; ++k)
            a[k] = p[k] / w;
    };
    // Row of n points from (i0, j0) in steps (di, dj).
    const auto Collapsed = [&](int i0, int j0, int di, int dj, int n) {
        double a0[3], a[3];
        At(i0, j0, a0);
        for (int m = 1; m < n; ++m) {
            At(i0 + m * di, j0 + m * dj, a);
            if (std::hypot(a[0] - a0[0], a[1] - a0[1], a[2] - a0[2]) > adTol[2])
                return 0;
        }
        return 1;
    };
    if (piUStart != nullptr)
        *piUStart = Collapsed(0, 0, 0, 1, nV);
    if (piUEnd != nullptr)
        *piUEnd = Collapsed(nU - 1, 0, 0, 1, nV);
    if (piVStart != nullptr)
        *piVStart = Collapsed(0, 0, 1, 0, nU);
    if (piVEnd != nullptr)
        *piVEnd = Collapsed(0, nV - 1, 1, 0, nU);
    return 0;
}
