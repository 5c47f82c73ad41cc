// Test support of fillets that meet along an edge: the slab [0, 2] x [0, 1]
// x [1 - 2 f, 1] whose two edges at y = 1 are rounded by fillets of radius
// f, its thickness 2 f. Both are quarter cylinders about y = z = 1 - f (u
// the angle, v along x): the top one from 0 (y = 1) to 90 degrees (z = 1),
// the bottom one from -90 (z = 1 - 2 f) to 0, so they share the line y = 1,
// z = 1 - f. Built by the B-rep factory like the filleted box; one closed
// shell with outward normals, volume 2 f - 2 (1 - pi / 4) f^2 2.
#ifndef SLAB_FILLETS_TEST_SUPPORT_H
#define SLAB_FILLETS_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

namespace slabfillet {

using rmfillet::L;
using rmfillet::P3;
using rmfillet::Use;

class SlabFilletsBuilder : public rmfillet::FilletedBoxBuilder {
public:
    using FilletedBoxBuilder::FilletedBoxBuilder;

    // The top fillet and the bottom fillet.
    std::pair<AX_ELEMENT*, AX_ELEMENT*> Build(double f)
    {
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double e = 1 - f, b = 1 - 2 * f;
        const double h = 0.5 * M_PI;
        AX_ELEMENT* pTop0 = ArcAt(0.0, f, 0.0, h);
        AX_ELEMENT* pTop1 = ArcAt(L, f, 0.0, h);
        AX_ELEMENT* pBot0 = ArcAt(0.0, f, -h, 0.0);
        AX_ELEMENT* pBot1 = ArcAt(L, f, -h, 0.0);
        const P3 A0 = {0, 1, e}, B0 = {0, e, 1}, C0 = {0, e, b};
        const P3 A1 = {L, 1, e}, B1 = {L, e, 1}, C1 = {L, e, b};

        // Each fillet straight in (u, v): arc at x = 0, line at u = 1, arc at
        // x = L backwards, line at u = 0 backwards.
        const auto Fillet = [&](AX_ELEMENT* p0, AX_ELEMENT* p1, const P3& s0, const P3& s1, const P3& t0,
                                const P3& t1, double a0, double a1) {
            std::vector<Use> v = {{p0, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                  Line(t0, t1, {1, 0}, {1, 1}),
                                  {p1, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                  Line(s1, s0, {0, 1}, {0, 0})};
            return Face(CylinderAt(f, a0, a1).get(), v, {});
        };
        AX_ELEMENT* pTop = Fillet(pTop0, pTop1, A0, A1, B0, B1, 0.0, h);
        AX_ELEMENT* pBottom = Fillet(pBot0, pBot1, C0, C1, A0, A1, -h, 0.0);

        // x = 0, normal -x, (u, v) = (z, y): both arcs backwards.
        PlaneFace({0, 0, 0}, {0, 0, 1}, {0, 1, 0},
                  {Seg(B0, A0, pTop0, -1, ArcUv(pTop0, -1, e, f, 0.0, h)),
                   Seg(A0, C0, pBot0, -1, ArcUv(pBot0, -1, e, f, -h, 0.0)), Seg(C0, {0, 0, b}),
                   Seg({0, 0, b}, {0, 0, 1}), Seg({0, 0, 1}, B0)});
        // x = L, normal +x, (u, v) = (y, z): both arcs forwards.
        PlaneFace({L, 0, 0}, {0, 1, 0}, {0, 0, 1},
                  {Seg(C1, A1, pBot1, 1, ArcUv(pBot1, 1, e, f, -h, 0.0)),
                   Seg(A1, B1, pTop1, 1, ArcUv(pTop1, 1, e, f, 0.0, h)), Seg(B1, {L, 0, 1}),
                   Seg({L, 0, 1}, {L, 0, b}), Seg({L, 0, b}, C1)});
        // Top (to y = e), front, bottom (to y = e).
        PlaneFace({0, 0, 1}, {L, 0, 0}, {0, e, 0},
                  {Seg({0, 0, 1}, {L, 0, 1}), Seg({L, 0, 1}, B1), Seg(B1, B0), Seg(B0, {0, 0, 1})});
        PlaneFace({0, 0, b}, {L, 0, 0}, {0, 0, 2 * f},
                  {Seg({0, 0, b}, {L, 0, b}), Seg({L, 0, b}, {L, 0, 1}), Seg({L, 0, 1}, {0, 0, 1}),
                   Seg({0, 0, 1}, {0, 0, b})});
        PlaneFace({0, 0, b}, {0, e, 0}, {L, 0, 0},
                  {Seg({0, 0, b}, C0), Seg(C0, C1), Seg(C1, {L, 0, b}), Seg({L, 0, b}, {0, 0, b})});
        return {pTop, pBottom};
    }

private:
    // The arc of radius f about y = z = 1 - f at x from angle a0 to a1.
    AX_ELEMENT* ArcAt(double x, double f, double a0, double a1)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({1 - f, 1 - f, 0}, f, a0, a1, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& p : vNet)
            v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz));
        const P3 a = {x, 1 - f + f * std::cos(a0), 1 - f + f * std::sin(a0)};
        const P3 b = {x, 1 - f + f * std::cos(a1), 1 - f + f * std::sin(a1)};
        AX_ELEMENT* pEdge = m_zFactory.CreateEdge(pz, Vertex(Snap(a)), Vertex(Snap(b)), nullptr);
        nwFreNbs(&pz);
        return pEdge;
    }
    // Corner coordinates exactly as the lines name them.
    static P3 Snap(P3 p)
    {
        for (double& d : p)
            if (std::fabs(d - std::round(d * 4) / 4) < 1e-12)
                d = std::round(d * 4) / 4;
        return p;
    }
    static geotest::SurfacePtr CylinderAt(double f, double a0, double a1)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({1 - f, 1 - f, 0}, f, a0, a1, 1, &vNet, &vKnot);
        return geotest::SweptAlongX(vNet, vKnot, 0.0, L);
    }
};

} // namespace slabfillet

#endif
