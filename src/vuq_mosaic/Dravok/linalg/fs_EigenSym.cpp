#include "vuq_mosaic/Dravok/linalg/fs_EigenSym.h"

#include <cmath>
#include <utility>

namespace {

constexpr double st_QuarterPi = 0.78539816339744830962;

// One rotation of the pair (p, q) of the n x n symmetric matrix a that zeroes
// a(p, q); the new basis rows p and q of v are rotated alike.
void st_Rotate(int n, double* a, double* v, int p, int q)
{
    const double apq = a[p * n + q];
    if (std::fabs(apq) < 1e-100)
        return;
    const double app = a[p * n + p], aqq = a[q * n + q];
    const double diff = app - aqq;
    // The exact zeroing angle, which atan keeps within a quarter turn; equal
    // diagonal entries take the quarter turn itself. A fixed quarter turn for
    // merely close entries would leave an off-diagonal remainder of half
    // their difference, an error of up to 5e-11 in the eigenvalues.
    const double theta = diff == 0.0 ? st_QuarterPi : 0.5 * std::atan(2.0 * apq / diff);
    const double c = std::cos(theta), s = std::sin(theta);
    for (int r = 0; r < n; ++r) {
        if (r == p || r == q)
            continue;
        const double arp = a[r * n + p], arq = a[r * n + q];
        a[r * n + p] = a[p * n + r] = c * arp + s * arq;
        a[r * n + q] = a[q * n + r] = -s * arp + c * arq;
    }
    a[p * n + p] = c * c * app + 2.0 * c * s * apq + s * s * aqq;
    a[q * n + q] = s * s * app - 2.0 * c * s * apq + c * c * aqq;
    a[p * n + q] = a[q * n + p] = 0.0;
    for (int k = 0; k < n; ++k) {
        const double vp = v[p * n + k], vq = v[q * n + k];
        v[p * n + k] = c * vp + s * vq;
        v[q * n + k] = -s * vp + c * vq;
    }
}

void st_SwapRows(double* v, int n, int i, int j)
{
    for (int k = 0; k < n; ++k)
        std::swap(v[i * n + k], v[j * n + k]);
}

} // namespace

int fs_EigenSym2(const double adMatrix[4], double adValues[2], double adVectors[4])
{
    double a[4] = {adMatrix[0], adMatrix[1], adMatrix[1], adMatrix[3]};
    double v[4] = {1.0, 0.0, 0.0, 1.0};
    st_Rotate(2, a, v, 0, 1);
    adValues[0] = a[0];
    adValues[1] = a[3];
    for (int k = 0; k < 4; ++k)
        adVectors[k] = v[k];
    return 0;
}

int fs_SortEigenSym2(double adValues[2], double adVectors[4])
{
    if (std::fabs(adValues[0]) < std::fabs(adValues[1])) {
        std::swap(adValues[0], adValues[1]);
        st_SwapRows(adVectors, 2, 0, 1);
    }
    if (adVectors[0] * adVectors[3] - adVectors[1] * adVectors[2] < 0.0) {
        adVectors[2] = -adVectors[2];
        adVectors[3] = -adVectors[3];
    }
    return 0;
}

int fs_EigenSym3(const double adMatrix[9], double adValues[3], double adVectors[9])
{
    // The upper triangle is taken as the symmetric matrix.
    double a[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            a[r * 3 + c] = r <= c ? adMatrix[r * 3 + c] : adMatrix[c * 3 + r];
    double v[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    for (int iSweep = 1; iSweep <= 144; ++iSweep) {
        st_Rotate(3, a, v, 0, 1);
        st_Rotate(3, a, v, 0, 2);
        st_Rotate(3, a, v, 1, 2);
        const double off = std::fmax(std::fabs(a[1]), std::fmax(std::fabs(a[2]), std::fabs(a[5])));
        if (off == 0.0 || (iSweep >= 10 && off < 1e-10))
            break;
    }
    for (int i = 0; i < 3; ++i)
        adValues[i] = a[i * 4];
    for (int k = 0; k < 9; ++k)
        adVectors[k] = v[k];
    return 0;
}

int fs_SortEigenSym3(double adValues[3], double adVectors[9])
{
    int iMax = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(adValues[i]) > std::fabs(adValues[iMax]))
            iMax = i;
    if (iMax != 0) {
        std::swap(adValues[0], adValues[iMax]);
        st_SwapRows(adVectors, 3, 0, iMax);
    }
    if (std::fabs(adValues[1]) < std::fabs(adValues[2])) {
        std::swap(adValues[1], adValues[2]);
        st_SwapRows(adVectors, 3, 1, 2);
    }
    const double* e0 = adVectors;
    double* e1 = adVectors + 3;
    const double* e2 = adVectors + 6;
    const double c[3] = {e2[1] * e0[2] - e2[2] * e0[1], e2[2] * e0[0] - e2[0] * e0[2], e2[0] * e0[1] - e2[1] * e0[0]};
    if (e1[0] * c[0] + e1[1] * c[1] + e1[2] * c[2] < 0.0)
        for (int k = 0; k < 3; ++k)
            e1[k] = -e1[k];
    return 0;
}
