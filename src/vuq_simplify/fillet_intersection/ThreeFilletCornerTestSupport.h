// Test support of the fillet intersection curves: the box [0, a] x [0, b] x
// [0, c] whose three edges at the corner (a, b, c) are rounded by fillets
// of radius r meeting in a sphere corner, built by the B-rep factory. Each
// fillet is a quarter cylinder (u the angle across, v along its axis) from
// the face of the box where it starts to the corner; the corner face is a
// sphere octant about (a - r, b - r, c - r) (u the longitude from +x to +y,
// v the latitude from its equator in z = c - r to its pole, a vertex of the
// face); the six other faces are plane patches, three of them with one
// fillet's arc. One closed shell of one volume with outward normals; volume
// abc - (1 - pi/4) r^2 (a + b + c - 3r) - (1 - pi/6) r^3.
#ifndef THREE_FILLET_CORNER_TEST_SUPPORT_H
#define THREE_FILLET_CORNER_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include <array>
#include <cmath>
#include <vector>

namespace fic3 {

using rmdrill::P3;
using rmdrill::Use;

struct ThreeFilletCorner {
    AX_ELEMENT* apFillet[3] = {nullptr, nullptr, nullptr};  // along x, y, z
    AX_ELEMENT* pCorner = nullptr;
};

class ThreeFilletCornerBuilder : public rmfillet::FilletedBoxBuilder {
public:
    explicit ThreeFilletCornerBuilder(_AX_BODY* pzBody) : FilletedBoxBuilder(pzBody) {}

    ThreeFilletCorner Build(double a, double b, double c, double r)
    {
        ThreeFilletCorner z;
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double ax = a - r, by = b - r, cz = c - r;
        const P3 X = {1, 0, 0}, Y = {0, 1, 0}, Z = {0, 0, 1};
        const P3 S = {ax, by, cz};
        // The fillets: centre line, the directions at angles 0 and 90 (their
        // cross product along the line, so that du x dv points outwards).
        struct Fillet {
            P3 c0, c1, e1, e2;
        };
        const Fillet aF[3] = {{{0, by, cz}, S, Y, Z}, {{ax, 0, cz}, S, Z, X}, {{ax, by, 0}, S, X, Y}};
        Arc aStart[3], aEnd[3];
        for (int i = 0; i < 3; ++i) {
            const Fillet& f = aF[i];
            aStart[i] = MakeArc(f.c0, f.e1, f.e2, r);
            aEnd[i] = MakeArc(f.c1, f.e1, f.e2, r);
            const P3 A0 = At(f.c0, f.e1, r), B0 = At(f.c0, f.e2, r), A1 = At(f.c1, f.e1, r), B1 = At(f.c1, f.e2, r);
            std::vector<Use> v = {{aStart[i].pEdge, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                  Line(B0, B1, {1, 0}, {1, 1}),
                                  {aEnd[i].pEdge, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                  Line(A1, A0, {0, 1}, {0, 0})};
            z.apFillet[i] = Face(QuarterCylinder(f.c0, f.c1, f.e1, f.e2, r).get(), v, {});
        }
        // The sphere octant: the end arcs of the fillets along z (equator,
        // v = 0), x (u = 1) and y (u = 0, from the pole down); the pole side
        // v = 1 is a point.
        z.pCorner = Face(Octant(S, r).get(),
                         {{aEnd[2].pEdge, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                          {aEnd[0].pEdge, 1, 2, {1, 0, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                          {aEnd[1].pEdge, 1, 2, {0, 1, 0, 1, 0, 0, 0, 1}, {0, 0, 1, 1}}},
                         {});
        // x = 0 (normal -x), y = 0 (-y), z = 0 (-z), each with the start arc
        // of one fillet, used against the arc's direction.
        Plane3({0, 0, 0}, {0, 0, c}, {0, b, 0},
               {ArcSide(aStart[0]), Seg({0, b, cz}, {0, b, 0}), Seg({0, b, 0}, {0, 0, 0}),
                Seg({0, 0, 0}, {0, 0, c}), Seg({0, 0, c}, {0, by, c})});
        Plane3({0, 0, 0}, {a, 0, 0}, {0, 0, c},
               {Seg({0, 0, 0}, {a, 0, 0}), Seg({a, 0, 0}, {a, 0, cz}), ArcSide(aStart[1]),
                Seg({ax, 0, c}, {0, 0, c}), Seg({0, 0, c}, {0, 0, 0})});
        Plane3({0, 0, 0}, {0, b, 0}, {a, 0, 0},
               {Seg({0, 0, 0}, {0, b, 0}), Seg({0, b, 0}, {ax, b, 0}), ArcSide(aStart[2]),
                Seg({a, by, 0}, {a, 0, 0}), Seg({a, 0, 0}, {0, 0, 0})});
        // x = a, y = b, z = c: rectangles up to the fillets' sides.
        Plane3({a, 0, 0}, {0, by, 0}, {0, 0, cz},
               {Seg({a, 0, 0}, {a, by, 0}), Seg({a, by, 0}, {a, by, cz}), Seg({a, by, cz}, {a, 0, cz}),
                Seg({a, 0, cz}, {a, 0, 0})});
        Plane3({0, b, 0}, {0, 0, cz}, {ax, 0, 0},
               {Seg({0, b, 0}, {0, b, cz}), Seg({0, b, cz}, {ax, b, cz}), Seg({ax, b, cz}, {ax, b, 0}),
                Seg({ax, b, 0}, {0, b, 0})});
        Plane3({0, 0, c}, {ax, 0, 0}, {0, by, 0},
               {Seg({0, 0, c}, {ax, 0, c}), Seg({ax, 0, c}, {ax, by, c}), Seg({ax, by, c}, {0, by, c}),
                Seg({0, by, c}, {0, 0, c})});
        return z;
    }

    static double Volume(double a, double b, double c, double r)
    {
        return a * b * c - Gain(a, b, c, r);
    }
    static double Gain(double a, double b, double c, double r)
    {
        return (1 - M_PI / 4) * r * r * (a + b + c - 3 * r) + (1 - M_PI / 6) * r * r * r;
    }

private:
    // An arc edge with its homogeneous control net (w x, w y, w z, w).
    struct Arc {
        AX_ELEMENT* pEdge = nullptr;
        std::vector<std::array<double, 4>> vNet;
        P3 p, q;  // start and end
    };
    // A side of a plane face: a line, or an arc used against its direction.
    struct Side3 {
        P3 p, q;
        const Arc* pArc;
    };
    static Side3 Seg(const P3& p, const P3& q) { return {p, q, nullptr}; }
    static Side3 ArcSide(const Arc& zArc) { return {zArc.q, zArc.p, &zArc}; }

    static P3 At(const P3& c, const P3& e, double r) { return {c[0] + r * e[0], c[1] + r * e[1], c[2] + r * e[2]}; }

    // c + r (cos t e1 + sin t e2), t from 0 to 90 degrees.
    Arc MakeArc(const P3& c, const P3& e1, const P3& e2, double r)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({0, 0, 0}, r, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
        Arc z;
        std::vector<double> v;
        for (const auto& h : vNet) {
            std::array<double, 4> x{};
            for (int k = 0; k < 3; ++k)
                x[k] = h[2] * c[k] + h[0] * e1[k] + h[1] * e2[k];
            x[3] = h[2];
            z.vNet.push_back(x);
            v.insert(v.end(), x.begin(), x.end());
        }
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz));
        z.p = At(c, e1, r);
        z.q = At(c, e2, r);
        z.pEdge = m_zFactory.CreateEdge(pz, Vertex(z.p), Vertex(z.q), nullptr);
        nwFreNbs(&pz);
        return z;
    }

    static geotest::SurfacePtr QuarterCylinder(const P3& c0, const P3& c1, const P3& e1, const P3& e2, double r)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({0, 0, 0}, r, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& h : vNet)
            for (const P3* pc : {&c0, &c1})
                v.insert(v.end(), {h[2] * (*pc)[0] + h[0] * e1[0] + h[1] * e2[0],
                                   h[2] * (*pc)[1] + h[0] * e1[1] + h[1] * e2[1],
                                   h[2] * (*pc)[2] + h[0] * e1[2] + h[1] * e2[2], h[2]});
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int32_t>(vNet.size()), 2, v.data(), vKnot.data(), adV, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 1);
        return geotest::SurfacePtr(pz);
    }

    // The octant of the sphere about s of radius r towards +x, +y, +z: u
    // the longitude from +x to +y, v the latitude from z = s_z to the pole.
    static geotest::SurfacePtr Octant(const P3& s, double r)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& l : vNet)      // u: longitude
            for (const auto& m : vNet)  // v: latitude, fastest
                v.insert(v.end(), {l[2] * m[2] * s[0] + r * m[0] * l[0], l[2] * m[2] * s[1] + r * m[0] * l[1],
                                   l[2] * m[2] * s[2] + r * m[1] * l[2], l[2] * m[2]});
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 3, 3, 3, v.data(), vKnot.data(), vKnot.data(), &pz));
        if (pz != nullptr) {
            geotest::SetFlags(pz, 1);
            pz->vratflg = 1;
        }
        return geotest::SurfacePtr(pz);
    }

    // A plane patch o + [0, 1] du + [0, 1] dv (du x dv outwards) bounded by
    // the sides in order; an arc's UV curve is the affine image of its net.
    void Plane3(const P3& o, const P3& du, const P3& dv, const std::vector<Side3>& vSide)
    {
        const auto Uv = [&](const P3& p) {
            std::array<double, 2> a{};
            double adLen[2] = {0, 0};
            for (int k = 0; k < 3; ++k) {
                adLen[0] += du[k] * du[k];
                adLen[1] += dv[k] * dv[k];
                a[0] += (p[k] - o[k]) * du[k];
                a[1] += (p[k] - o[k]) * dv[k];
            }
            a[0] /= adLen[0];
            a[1] /= adLen[1];
            return a;
        };
        std::vector<Use> vUse;
        for (const Side3& s : vSide) {
            if (s.pArc == nullptr) {
                vUse.push_back(Line(s.p, s.q, Uv(s.p), Uv(s.q)));
                continue;
            }
            Use u{s.pArc->pEdge, -1, 3, {}, {0, 0, 0, 1, 1, 1}};
            for (const auto& h : s.pArc->vNet) {
                const std::array<double, 2> q = Uv({h[0] / h[3], h[1] / h[3], h[2] / h[3]});
                u.vCpnt.insert(u.vCpnt.end(), {h[3] * q[0], h[3] * q[1], 0.0, h[3]});
            }
            vUse.push_back(u);
        }
        geotest::SurfacePtr pzPlane = geotest::Plane(o, du, dv);
        Face(pzPlane.get(), vUse, {});
    }
};

}  // namespace fic3

#endif
