#include "vecmath/hx_matrix.h"

#include <cstring>
#include <vector>

extern "C" int hxMtxCpy(int32_t nRow, int32_t nCol, const double* adSrc, double* adDst)
{
    if (nRow <= 0 || nCol <= 0 || adSrc == nullptr || adDst == nullptr)
        return 1;
    std::memmove(adDst, adSrc, sizeof(double) * static_cast<size_t>(nRow) * static_cast<size_t>(nCol));
    return 0;
}

extern "C" int hxMtxPrd(int32_t l, int32_t m, int32_t n, const double* adA, const double* adB, double* adR)
{
    if (l <= 0 || m <= 0 || n <= 0 || adA == nullptr || adB == nullptr || adR == nullptr)
        return 1;
    // The result may alias an operand: compute into scratch first.
    std::vector<double> ad(static_cast<size_t>(l) * n, 0.0);
    for (int32_t i = 0; i < l; ++i)
        for (int32_t j = 0; j < n; ++j) {
            double d = 0.0;
            for (int32_t k = 0; k < m; ++k)
                d += adA[i * m + k] * adB[k * n + j];
            ad[static_cast<size_t>(i) * n + j] = d;
        }
    std::memcpy(adR, ad.data(), sizeof(double) * ad.size());
    return 0;
}

extern "C" int hxMtxUnt(int32_t n, double* adMatrix)
{
    if (n <= 0 || adMatrix == nullptr)
        return 1;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            adMatrix[i * n + j] = i == j ? 1.0 : 0.0;
    return 0;
}
