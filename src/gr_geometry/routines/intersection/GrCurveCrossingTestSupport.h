// Planar curve pairs and the crossings of their dense polylines: the
// reference the curve-curve searches are measured against.
#ifndef GR_CURVE_CROSSING_TEST_SUPPORT_H
#define GR_CURVE_CROSSING_TEST_SUPPORT_H

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace grtest {

// A clamped cubic with uniform inner knots over [0, 1].
inline CurvePtr Cubic(const std::vector<V4>& v)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> k(4, 0.0);
    for (int i = 1; i <= n - 4; ++i)
        k.push_back(double(i) / (n - 3));
    k.insert(k.end(), 4, 1.0);
    return MakeCurve(4, v, k);
}

// Crossings of two curves in z = 0: the proper intersections of their
// dense polylines as (tA, tB), in the order of tA; a crossing closer than
// dMerge to one listed before counts once. B's segments are sorted into a
// grid of cells over [0, 1]^2 (a curve of points in that square stays in
// it), so that each segment of A meets only the few segments near it.
inline std::vector<std::array<double, 2>> PlanarCrossings(NW_CURVE* a, NW_CURVE* b, double dMerge)
{
    const int n = 3000, nCell = 64;
    std::vector<std::array<double, 3>> vA(n + 1), vB(n + 1);
    for (int i = 0; i <= n; ++i) {
        gr_gtptvc(kTol3, 0, double(i) / n, a, vA[i].data(), nullptr, nullptr);
        gr_gtptvc(kTol3, 0, double(i) / n, b, vB[i].data(), nullptr, nullptr);
    }
    const auto Cell = [&](double x) { return std::min(nCell - 1, std::max(0, static_cast<int>(x * nCell))); };
    const auto Cells = [&](const double* p0, const double* p1, const auto& Visit) {
        for (int cx = Cell(std::min(p0[0], p1[0])); cx <= Cell(std::max(p0[0], p1[0])); ++cx)
            for (int cy = Cell(std::min(p0[1], p1[1])); cy <= Cell(std::max(p0[1], p1[1])); ++cy)
                Visit(cx * nCell + cy);
    };
    std::vector<std::vector<int>> vvCell(nCell * nCell);
    for (int j = 0; j < n; ++j)
        Cells(vB[j].data(), vB[j + 1].data(), [&](int c) { vvCell[c].push_back(j); });
    std::vector<std::array<double, 2>> v;
    std::vector<std::array<double, 3>> vP;
    std::vector<int> viSeen(n, -1);
    for (int i = 0; i < n; ++i) {
        const double* p0 = vA[i].data();
        const double* p1 = vA[i + 1].data();
        std::vector<std::array<double, 2>> vHit; // (u on segment i, tB)
        Cells(p0, p1, [&](int c) {
            for (const int j : vvCell[c]) {
                if (viSeen[j] == i)
                    continue;
                viSeen[j] = i;
                const double* q0 = vB[j].data();
                const double* q1 = vB[j + 1].data();
                const double rx = p1[0] - p0[0], ry = p1[1] - p0[1], sx = q1[0] - q0[0], sy = q1[1] - q0[1];
                const double den = rx * sy - ry * sx;
                if (den == 0.0)
                    continue;
                const double qx = q0[0] - p0[0], qy = q0[1] - p0[1];
                const double u = (qx * sy - qy * sx) / den, w = (qx * ry - qy * rx) / den;
                if (u >= 0.0 && u < 1.0 && w >= 0.0 && w < 1.0)
                    vHit.push_back({u, (j + w) / n});
            }
        });
        std::sort(vHit.begin(), vHit.end());
        for (const auto& h : vHit) {
            const std::array<double, 3> P = {p0[0] + h[0] * (p1[0] - p0[0]), p0[1] + h[0] * (p1[1] - p0[1]), 0.0};
            bool bNew = true;
            for (const auto& Q : vP)
                bNew = bNew && Dist(P.data(), Q.data()) >= dMerge;
            if (bNew) {
                v.push_back({(i + h[0]) / n, h[1]});
                vP.push_back(P);
            }
        }
    }
    return v;
}

// Random planar cubics with many turns, control points in the unit
// square: the pairs of one seed one after the other.
struct PlanarPairs {
    std::mt19937 g;
    std::uniform_real_distribution<double> u{0.0, 1.0};
    int iCase = 0;
    explicit PlanarPairs(unsigned uSeed) : g(uSeed) {}
    CurvePtr Random(int n)
    {
        std::vector<V4> v;
        for (int i = 0; i < n; ++i)
            v.push_back({u(g), u(g), 0.0, 1.0});
        return Cubic(v);
    }
    std::array<CurvePtr, 2> Next()
    {
        CurvePtr a = Random(6 + iCase % 7);
        CurvePtr b = Random(6 + (iCase / 7) % 5);
        ++iCase;
        return {std::move(a), std::move(b)};
    }
    // The pair with this index, the ones before it drawn and dropped.
    std::array<CurvePtr, 2> Pair(int iIndex)
    {
        while (iCase < iIndex)
            Next();
        return Next();
    }
};

} // namespace grtest

#endif
