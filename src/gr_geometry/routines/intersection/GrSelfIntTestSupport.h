// Surfaces of the self-intersection tests: clean sheets and sheets built to
// cross themselves, and a brute-force reference over a dense sample.
#ifndef GR_SELF_INT_TEST_SUPPORT_H
#define GR_SELF_INT_TEST_SUPPORT_H

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include "nurbs/nf/nf_project.h"

#include <array>
#include <cmath>
#include <vector>

namespace selfinttest {

using namespace grtest;

using Profile = std::vector<std::array<double, 2>>;

// A profile in the xz plane swept along y over [0, 2].
inline SurfacePtr Sweep(const Profile& vProfile, int ku = 3)
{
    return GridSurface(
        int(vProfile.size()), 2, [&](int i, int j) { return V4{vProfile[i][0], 2.0 * j, vProfile[i][1], 1.0}; }, ku,
        2);
}

// The profile's last leg runs down through its first: the swept sheet
// crosses itself along a line.
inline SurfacePtr LoopingSweep()
{
    return Sweep({{0, 0}, {4, 0}, {5, 2}, {3, 3}, {2, 1}, {2, -2}});
}

// A bicubic sheet whose u rows run out, fold back over and pass down
// through the first part; gently waved in v.
inline SurfacePtr FoldedSheet()
{
    const Profile p = {{0, 0}, {3, 0}, {4, 1.5}, {2.5, 2.5}, {1.5, 0.8}, {1.5, -1.5}};
    return GridSurface(
        6, 5, [&](int i, int j) { return V4{p[i][0], double(j), p[i][1] + 0.1 * std::sin(double(j)), 1.0}; }, 4, 4);
}

// A long profile of 40 control points on a trochoid: with a loop when
// dLoop exceeds 1, a plain wave below it. Meshes of this many rows are cut
// into several blocks.
inline SurfacePtr Trochoid(double dLoop)
{
    Profile p;
    for (int i = 0; i < 40; ++i) {
        const double t = 4.0 * 3.14159265358979 * i / 39.0;
        p.push_back({t - dLoop * std::sin(t), -dLoop * std::cos(t)});
    }
    return Sweep(p);
}

inline SurfacePtr FlatSheet()
{
    return GridSurface(4, 4, [](int i, int j) { return V4{i / 3.0, j / 3.0, 0.0, 1.0}; });
}

inline SurfacePtr GentleBicubic()
{
    return GridSurface(
        6, 6, [](int i, int j) { return V4{double(i), double(j), 0.1 * std::sin(i) * std::cos(j), 1.0}; }, 4, 4);
}

// Half a cylinder of radius 1 about the y axis (exact, rational), length 2.
inline SurfacePtr HalfCylinder()
{
    const double w = std::sqrt(0.5);
    const double ax[5] = {1, 1, 0, -1, -1}, az[5] = {0, 1, 1, 1, 0};
    std::vector<V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({ax[i], 2.0 * j, az[i], i % 2 == 1 ? w : 1.0});
    return MakeSurface(3, 2, 5, 2, v, {0, 0, 0, 0.5, 0.5, 1, 1, 1}, {0, 0, 1, 1});
}

// Smallest distance between surface points whose normalised parameters lie
// more than dApart apart (a dense n x n sample), over the longest step
// between neighbouring samples: below 1 only where the sheet meets itself.
inline double BruteForceMinChord(const NF_SURFACE* pz, int n = 48, double dApart = 0.3)
{
    double u0 = pz->uknot[0], u1 = pz->uknot[pz->ucpnt + pz->uord - 1];
    double v0 = pz->vknot[0], v1 = pz->vknot[pz->vcpnt + pz->vord - 1];
    std::vector<std::array<double, 5>> vS;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double s = double(i) / n, t = double(j) / n;
            double P[3];
            nfSfVect(pz, u0 + s * (u1 - u0), v0 + t * (v1 - v0), 0, P, nullptr, nullptr);
            vS.push_back({s, t, P[0], P[1], P[2]});
        }
    double dStep = 0.0;
    const auto D = [&](size_t a, size_t b) {
        return std::sqrt(std::pow(vS[a][2] - vS[b][2], 2) + std::pow(vS[a][3] - vS[b][3], 2) +
                         std::pow(vS[a][4] - vS[b][4], 2));
    };
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const size_t a = size_t(i) * (n + 1) + j;
            if (i < n)
                dStep = std::max(dStep, D(a, a + n + 1));
            if (j < n)
                dStep = std::max(dStep, D(a, a + 1));
        }
    double dMin = 1e300;
    for (size_t a = 0; a < vS.size(); ++a)
        for (size_t b = a + 1; b < vS.size(); ++b) {
            if (std::hypot(vS[a][0] - vS[b][0], vS[a][1] - vS[b][1]) <= dApart)
                continue;
            dMin = std::min(dMin, std::sqrt(std::pow(vS[a][2] - vS[b][2], 2) + std::pow(vS[a][3] - vS[b][3], 2) +
                                            std::pow(vS[a][4] - vS[b][4], 2)));
        }
    return dMin / dStep;
}

} // namespace selfinttest

#endif
