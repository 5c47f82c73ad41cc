// New positions for the moved block of control points: the minimum of
//   E = sum_j |x_j - P_j|^2 + a sum_s |S(s) - Q(s)|^2
//       + sum_k (|Su_k|^2 - (Su_k . Tu_k)^2 / |Tu_k|^2 + the same in v),
// which keeps the block near its place, pulls every sample onto its target
// and turns the new derivatives at the G1 samples into the neighbour's
// tangent plane. Its normal equations couple the three coordinates through
// the G1 terms, so they are solved as one dense 3l x 3l system.
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints_internal.h"

#include "vuq_geometry/interface/query/surface/gm_GetNbfGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"

#include <cmath>

namespace hl_g1fit {

namespace {

// Samples x (control points)^2 above this make the system too costly.
constexpr double MAX_SYSTEM_WORK = 1e8;
constexpr double TINY_TANGENT_FACTOR = 1e12;

} // namespace

int st_MatrixComputations2(const double adTol[3], const double adFitTol[3], const int /*aiSpan*/[2],
                           const std::vector<int>& zMove, NF_SURFACE* pzSurface, SampleList* pzSamples, double dA,
                           double dB, double** ppdResult)
{
    static const char* const acName = "st_MatrixComputations2";
    *ppdResult = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NbfGeometry zG;
        if (gm_GetNbfGeometry(pzSurface, &zG.ku, &zG.kv, &zG.nu, &zG.nv, &zG.nuk, &zG.nvk, &zG.cpnt, &zG.uknot,
                              &zG.vknot) != 0 ||
            zG.cpnt == nullptr)
            return ax_Fail(acName, 30, "gm_GetNbfGeometry");
        const int l = static_cast<int>(zMove.size());
        const int m = zG.nu * zG.nv;
        const double h = static_cast<double>(pzSamples->size());
        // In floating point: the product overflows 32 bits long before the limit.
        if (h * static_cast<double>(m) * static_cast<double>(m) > MAX_SYSTEM_WORK)
            return -1;
        for (int j : zMove)
            if (j < 0 || j >= m)
                return ax_Fail(acName, 30, "control point index out of range");

        if (st_GetProjVectors(adTol, adFitTol, pzSurface, pzSamples, nullptr, nullptr) != 0)
            return ax_Fail(acName, 55, "st_GetProjVectors");
        std::vector<double> zTu2, zTv2;
        st_GetLenSqProjVec(*pzSamples, &zTu2, &zTv2);
        if (st_GetBasisFuncValOnSamplePnts(adTol, pzSurface, pzSamples) != 0)
            return ax_Fail(acName, 57, "st_GetBasisFuncValOnSamplePnts");

        // Old positions, index i * nv + j (v fastest as the surface arrays run).
        std::vector<double> zOld(3 * static_cast<size_t>(m));
        for (int k = 0; k < m; ++k)
            for (int d = 0; d < 3; ++d)
                zOld[3 * k + d] = zG.cpnt[4 * k + d];
        std::vector<char> zMoved(m, 0);
        for (int j : zMove)
            zMoved[j] = 1;
        // The fixed part of a point or derivative: the control points that stay.
        const auto Fixed = [&](const std::vector<double>& zBasis, double adOut[3]) {
            adOut[0] = adOut[1] = adOut[2] = 0.0;
            for (int i = 0; i < m; ++i) {
                if (zMoved[i] || zBasis[i] == 0.0)
                    continue;
                for (int d = 0; d < 3; ++d)
                    adOut[d] += zBasis[i] * zOld[3 * i + d];
            }
        };

        const int n = 3 * l;
        std::vector<double> zA(static_cast<size_t>(n) * n, 0.0), zRhs(n, 0.0);
        const auto At = [&](int r, int c) -> double& { return zA[static_cast<size_t>(r) * n + c]; };
        // Old-position term.
        for (int j = 0; j < l; ++j)
            for (int d = 0; d < 3; ++d) {
                At(d * l + j, d * l + j) += dB;
                zRhs[d * l + j] += dB * zOld[3 * zMove[j] + d];
            }
        std::vector<double> zb(l), zbu(l), zbv(l);
        size_t iG1 = 0;
        for (const SamplePoint& z : *pzSamples) {
            for (int j = 0; j < l; ++j)
                zb[j] = z.basis[zMove[j]];
            // Position term a |S - Q|^2, the same for every coordinate.
            double adF[3];
            Fixed(z.basis, adF);
            for (int r = 0; r < l; ++r) {
                if (zb[r] == 0.0)
                    continue;
                for (int c = 0; c < l; ++c)
                    for (int d = 0; d < 3; ++d)
                        At(d * l + r, d * l + c) += dA * zb[r] * zb[c];
                for (int d = 0; d < 3; ++d)
                    zRhs[d * l + r] -= dA * zb[r] * (adF[d] - z.target[d]);
            }
            if (z.kind != 1)
                continue;
            const double dTu2 = zTu2[iG1], dTv2 = zTv2[iG1];
            ++iG1;
            for (int j = 0; j < l; ++j) {
                zbu[j] = z.basisDu[zMove[j]];
                zbv[j] = z.basisDv[zMove[j]];
            }
            double adKu[3], adKv[3];
            Fixed(z.basisDu, adKu);
            Fixed(z.basisDv, adKv);
            // |Su|^2 - (Su . T)^2 / |T|^2 for T = Tu, then Tv.
            for (int iDir = 0; iDir < 2; ++iDir) {
                const std::vector<double>& zd = iDir == 0 ? zbu : zbv;
                const double* adK = iDir == 0 ? adKu : adKv;
                const double* adT = iDir == 0 ? z.tu : z.tv;
                const double dT2 = iDir == 0 ? dTu2 : dTv2;
                const double dInv = dT2 > adTol[1] ? 1.0 / dT2 : TINY_TANGENT_FACTOR;
                const double dKT = Dot3(adK, adT);
                for (int r = 0; r < l; ++r) {
                    if (zd[r] == 0.0)
                        continue;
                    for (int c = 0; c < l; ++c) {
                        if (zd[c] == 0.0)
                            continue;
                        const double dRC = zd[r] * zd[c];
                        for (int d = 0; d < 3; ++d) {
                            At(d * l + r, d * l + c) += dRC;
                            for (int e = 0; e < 3; ++e)
                                At(d * l + r, e * l + c) -= dRC * adT[d] * adT[e] * dInv;
                        }
                    }
                    for (int d = 0; d < 3; ++d)
                        zRhs[d * l + r] += -zd[r] * adK[d] + zd[r] * adT[d] * dKT * dInv;
                }
            }
        }
        std::vector<double> zX(n, 0.0);
        if (n > 0 && hxLEqGauss(n, 1, zA.data(), zRhs.data(), zX.data()) != 0)
            return ax_Fail(acName, 147, "hxLEqGauss");

        void* p = nullptr;
        if (ax_calloc(3 * static_cast<size_t>(m), sizeof(double), &p) != 0 || p == nullptr)
            return ax_Fail(acName, 150, "ax_calloc");
        double* adOut = static_cast<double*>(p);
        for (int k = 0; k < m; ++k)
            for (int d = 0; d < 3; ++d)
                adOut[d * m + k] = zOld[3 * k + d];
        for (int j = 0; j < l; ++j)
            for (int d = 0; d < 3; ++d)
                adOut[d * m + zMove[j]] = zX[d * l + j];
        *ppdResult = adOut;
        return 0;
    });
}

} // namespace hl_g1fit
