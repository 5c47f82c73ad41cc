// Test fixtures of the planar tree: polygons as closed segment lists and
// trees built from them.
#ifndef K_BSP_TREE2_TEST_SUPPORT_H
#define K_BSP_TREE2_TEST_SUPPORT_H

#include "vuq_mesh/planar_bsp/KBspTree2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace vuq {
namespace bsp2test {

using Xy2 = std::array<double, 2>;
using Outline2 = std::vector<Xy2>;

// Edge i runs from point i to point i + 1 (closed).
inline std::vector<KBspSegment2> Segments(const Outline2& v)
{
    std::vector<KBspSegment2> vz;
    for (size_t i = 0; i < v.size(); ++i) {
        const Xy2& a = v[i];
        const Xy2& b = v[(i + 1) % v.size()];
        vz.push_back(KBspSegment2{{a[0], a[1]}, {b[0], b[1]}, false, static_cast<int32_t>(i)});
    }
    return vz;
}

inline std::unique_ptr<KBspTree2> Bsp2Tree(const Outline2& v, bool bFirstLine = true, double dTol = 1e-6)
{
    auto p = std::make_unique<KBspTree2>(false, dTol);
    std::vector<KBspSegment2> vz = Segments(v);
    p->BuildBspTree(vz, bFirstLine);
    return p;
}

inline Outline2 Translated(Outline2 v, double dx, double dy)
{
    for (Xy2& p : v) {
        p[0] += dx;
        p[1] += dy;
    }
    return v;
}

// A simple counter-clockwise polygon: random radii at increasing angles
// around a centre (star-shaped, so never self-intersecting).
inline Outline2 RandomStar(std::mt19937& zRng, double cx, double cy, double dRadius)
{
    std::uniform_int_distribution<int> zCount(3, 12);
    std::uniform_real_distribution<double> zUnit(0.0, 1.0);
    const int n = zCount(zRng);
    std::vector<double> vdAngle;
    for (int i = 0; i < n; ++i)
        vdAngle.push_back(2 * M_PI * (i + 0.1 + 0.8 * zUnit(zRng)) / n);
    Outline2 v;
    for (double a : vdAngle) {
        const double r = dRadius * (0.3 + 0.7 * zUnit(zRng));
        v.push_back(Xy2{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return v;
}

// Distance of a point to the nearest edge of the polygon.
inline double EdgeDistance(const Outline2& v, const Xy2& p)
{
    double dBest = 1e300;
    for (size_t i = 0; i < v.size(); ++i) {
        const Xy2& a = v[i];
        const Xy2& b = v[(i + 1) % v.size()];
        const double dx = b[0] - a[0], dy = b[1] - a[1];
        double t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy);
        t = std::max(0.0, std::min(1.0, t));
        dBest = std::min(dBest, std::hypot(a[0] + t * dx - p[0], a[1] + t * dy - p[1]));
    }
    return dBest;
}

} // namespace bsp2test
} // namespace vuq

#endif
