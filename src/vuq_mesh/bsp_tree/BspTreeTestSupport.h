// Test support of the BSP tree: closed triangle meshes of primitives, made
// here so that the tree and an independent oracle see the same triangles.
//
//   Box(o, d)                 a box, corner o, edge lengths d.
//   Prism(r, h, n)            a cylinder of radius r, heights 0 to h, as an
//                             n-sided prism about the z axis.
//   UvSphere(r, nLat, nLon)   a sphere about the origin, nLat bands of nLon.
//   DrilledPlate(a, h, r, n)  the plate [-a, a]^2 x [0, h] drilled along z
//                             by an n-gon of radius r (n a multiple of 8).
//   SignedVolume(m)           the enclosed volume; positive when every
//                             triangle faces out.
//   FillPool(tree, m)         every triangle into the tree's pool as a
//                             polygon of face id 1.
#ifndef BSP_TREE_TEST_SUPPORT_H
#define BSP_TREE_TEST_SUPPORT_H

#include "vuq_mesh/bsp_tree/KBspTree.h"
#include "vuq_mesh/polygon/KBspPolygonPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace bsptest {

using P3 = std::array<double, 3>;

struct TriMesh {
    std::vector<P3> vP;
    std::vector<std::array<int, 3>> vT;

    int Add(const P3& p)
    {
        vP.push_back(p);
        return static_cast<int>(vP.size()) - 1;
    }
    // A planar convex polygon as a fan, turned to face along vOut.
    void AddFacing(const std::vector<P3>& v, const P3& vOut)
    {
        const P3 a = v[0], b = v[1], c = v[2];
        const P3 u = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const P3 n = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const bool bFlip = n[0] * vOut[0] + n[1] * vOut[1] + n[2] * vOut[2] < 0.0;
        std::vector<int> vi;
        for (const P3& p : v)
            vi.push_back(Add(p));
        if (bFlip)
            std::reverse(vi.begin(), vi.end());
        for (size_t i = 2; i < vi.size(); ++i)
            vT.push_back({vi[0], vi[i - 1], vi[i]});
    }
};

inline TriMesh Box(const P3& o, const P3& d)
{
    TriMesh m;
    auto c = [&](int i, int j, int k) { return P3{o[0] + i * d[0], o[1] + j * d[1], o[2] + k * d[2]}; };
    m.AddFacing({c(0, 0, 0), c(0, 1, 0), c(0, 1, 1), c(0, 0, 1)}, {-1, 0, 0});
    m.AddFacing({c(1, 0, 0), c(1, 1, 0), c(1, 1, 1), c(1, 0, 1)}, {1, 0, 0});
    m.AddFacing({c(0, 0, 0), c(1, 0, 0), c(1, 0, 1), c(0, 0, 1)}, {0, -1, 0});
    m.AddFacing({c(0, 1, 0), c(1, 1, 0), c(1, 1, 1), c(0, 1, 1)}, {0, 1, 0});
    m.AddFacing({c(0, 0, 0), c(1, 0, 0), c(1, 1, 0), c(0, 1, 0)}, {0, 0, -1});
    m.AddFacing({c(0, 0, 1), c(1, 0, 1), c(1, 1, 1), c(0, 1, 1)}, {0, 0, 1});
    return m;
}

inline P3 Polar(double r, double t, double z)
{
    return {r * std::cos(t), r * std::sin(t), z};
}

inline TriMesh Prism(double r, double h, int n)
{
    TriMesh m;
    const double dStep = 2.0 * M_PI / n;
    std::vector<P3> vBottom, vTop;
    for (int k = 0; k < n; ++k) {
        const double t0 = k * dStep, t1 = (k + 1) * dStep;
        m.AddFacing({Polar(r, t0, 0), Polar(r, t1, 0), Polar(r, t1, h), Polar(r, t0, h)},
                    Polar(1.0, 0.5 * (t0 + t1), 0));
        vBottom.push_back(Polar(r, t0, 0));
        vTop.push_back(Polar(r, t0, h));
    }
    m.AddFacing(vBottom, {0, 0, -1});
    m.AddFacing(vTop, {0, 0, 1});
    return m;
}

inline TriMesh UvSphere(double r, int nLat, int nLon)
{
    TriMesh m;
    auto p = [&](int i, int j) {
        const double dPhi = M_PI * i / nLat - 0.5 * M_PI, dTheta = 2.0 * M_PI * j / nLon;
        return P3{r * std::cos(dPhi) * std::cos(dTheta), r * std::cos(dPhi) * std::sin(dTheta), r * std::sin(dPhi)};
    };
    for (int i = 0; i < nLat; ++i)
        for (int j = 0; j < nLon; ++j) {
            const P3 a = p(i, j), b = p(i, j + 1), c = p(i + 1, j + 1), d = p(i + 1, j);
            const P3 vOut = {a[0] + b[0] + c[0] + d[0], a[1] + b[1] + c[1] + d[1], a[2] + b[2] + c[2] + d[2]};
            if (i == 0)
                m.AddFacing({a, c, d}, vOut); // a and b are the south pole
            else if (i == nLat - 1)
                m.AddFacing({a, b, c}, vOut); // c and d are the north pole
            else {
                m.AddFacing({a, b, c}, vOut);
                m.AddFacing({a, c, d}, vOut);
            }
        }
    return m;
}

inline TriMesh DrilledPlate(double a, double h, double r, int n)
{
    TriMesh m;
    const double dStep = 2.0 * M_PI / n;
    auto outer = [&](int k, double z) {
        const double t = k * dStep, s = a / std::max(std::fabs(std::cos(t)), std::fabs(std::sin(t)));
        return Polar(s, t, z);
    };
    for (int k = 0; k < n; ++k) {
        const double t0 = k * dStep, t1 = (k + 1) * dStep;
        for (double z : {0.0, h}) {
            const P3 vUp = {0, 0, z > 0.0 ? 1.0 : -1.0};
            m.AddFacing({Polar(r, t0, z), Polar(r, t1, z), outer(k + 1, z)}, vUp);
            m.AddFacing({Polar(r, t0, z), outer(k + 1, z), outer(k, z)}, vUp);
        }
        const P3 o0 = outer(k, 0), o1 = outer(k + 1, 0);
        const P3 vSide = {o1[1] - o0[1], o0[0] - o1[0], 0}; // the square's side turned out
        m.AddFacing({o0, o1, outer(k + 1, h), outer(k, h)}, vSide);
        m.AddFacing({Polar(r, t0, 0), Polar(r, t1, 0), Polar(r, t1, h), Polar(r, t0, h)},
                    Polar(-1.0, 0.5 * (t0 + t1), 0));
    }
    return m;
}

inline double SignedVolume(const TriMesh& m)
{
    double v = 0.0;
    for (const auto& t : m.vT) {
        const P3& a = m.vP[t[0]];
        const P3& b = m.vP[t[1]];
        const P3& c = m.vP[t[2]];
        v += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
             a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return v / 6.0;
}

// One record carries every triangle: the pool copies the points.
inline void FillPool(vuq::KBspTree& zTree, const TriMesh& m)
{
    vuq::KPolygon z;
    z.m_iFaceId = 1;
    for (const auto& t : m.vT) {
        z.m_vPoint = {m.vP[t[0]], m.vP[t[1]], m.vP[t[2]]};
        zTree.GetPolygonPool()->AddKPolygon(z);
    }
}

} // namespace bsptest

#endif
