// Test support of whole cuboid approximation runs: round and bent parts
// built by the kernel's creators.
//
//   AddRod(b, r, h)              a cylinder about z of radius r on [0, h].
//   AddSteppedShaft(b, ...)      a shaft about z stepped down at h1.
//   ZBracketBuilder(body)        a sheet Z-bracket of two bends.
#ifndef CUBOID_RUN_SOLIDS_TEST_SUPPORT_H
#define CUBOID_RUN_SOLIDS_TEST_SUPPORT_H

#include "vuq_simplify/cuboid_approximation/driver/CuboidRunTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include <cmath>
#include <vector>

namespace cuboidrun {

// A slim cylinder about z of radius r on [0, h], its caps spanning r.
inline void AddRod(axtest::BrepBodyBuilder& b, double r, double h)
{
    using namespace steptest::shaftdetail;
    vuq::KelBrepFactory f;
    AX_ELEMENT* const pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const Cylinder c = rhdisc::AddWall(f, pzShell, r, 0, h, false);
    AddPlaneFace(f, pzShell, h, r, true, CircleUse(c.apzCircle[1], -c.aiSense[1], r, r, true), nullptr);
    AddPlaneFace(f, pzShell, 0, r, false, CircleUse(c.apzCircle[0], -c.aiSense[0], r, r, false), nullptr);
}

// A sheet Z-bracket along x over [0, 2], in (y, z): the top flat z = 2 over
// y in [0, 1], a bend of radius r1 down to the wall y = 1 + r1, a bend of
// radius r2 the other way to the bottom flat z = 0 over y in
// [1 + r1 + r2, 2 + r1 + r2]. Five faces of one open shell, its rim of
// twelve free edges; the normals point up on the flats and +y on the wall.
class ZBracketBuilder : public rmfillet::FilletedBoxBuilder {
public:
    using FilletedBoxBuilder::FilletedBoxBuilder;

    void Build(double r1, double r2)
    {
        const double L = rmfillet::L, H = 2.0, a = 1.0, w = Q(a + r1), c = Q(w + r2), t = Q(H - r1);
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        PlaneFace({0, 0, H}, {L, 0, 0}, {0, a, 0},
                  {Seg({0, 0, H}, {L, 0, H}), Seg({L, 0, H}, {L, a, H}), Seg({L, a, H}, {0, a, H}),
                   Seg({0, a, H}, {0, 0, H})});
        // Convex: a quarter turn from the wall up to the top, normals out.
        Bend(a, t, r1, 0.0, 0.5 * M_PI, false);
        PlaneFace({0, w, r2}, {0, 0, t - r2}, {L, 0, 0},
                  {Seg({0, w, r2}, {0, w, t}), Seg({0, w, t}, {L, w, t}), Seg({L, w, t}, {L, w, r2}),
                   Seg({L, w, r2}, {0, w, r2})});
        // Concave: from the wall down to the bottom, normals towards the axis.
        Bend(c, r2, r2, M_PI, 1.5 * M_PI, true);
        PlaneFace({0, c, 0}, {L, 0, 0}, {0, 1, 0},
                  {Seg({0, c, 0}, {L, c, 0}), Seg({L, c, 0}, {L, c + 1, 0}), Seg({L, c + 1, 0}, {0, c + 1, 0}),
                   Seg({0, c + 1, 0}, {0, c, 0})});
    }

private:
    // Corners are welded by their exact coordinates: every one is taken to
    // the same grid, so that the ends of an arc meet the flats' corners.
    static double Q(double d) { return std::round(d * 1e9) / 1e9; }
    static P3 At(double cy, double cz, double r, double t, double x)
    {
        return {x, Q(cy + r * std::cos(t)), Q(cz + r * std::sin(t))};
    }
    // The arc about the line y = cy, z = cz at x, angle a0 to a1.
    AX_ELEMENT* BendArc(double x, double cy, double cz, double r, double a0, double a1)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({cy, cz, 0}, r, a0, a1, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& p : vNet)
            v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz));
        AX_ELEMENT* pEdge =
            m_zFactory.CreateEdge(pz, Vertex(At(cy, cz, r, a0, x)), Vertex(At(cy, cz, r, a1, x)), nullptr);
        nwFreNbs(&pz);
        return pEdge;
    }
    // u the angle a0 -> a1, v along x; with bInward v runs from x = L to 0,
    // which turns the normals towards the axis.
    void Bend(double cy, double cz, double r, double a0, double a1, bool bInward)
    {
        const double L = rmfillet::L, x0 = bInward ? L : 0.0, x1 = bInward ? 0.0 : L;
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({cy, cz, 0}, r, a0, a1, 1, &vNet, &vKnot);
        geotest::SurfacePtr pzSurface = geotest::SweptAlongX(vNet, vKnot, x0, x1);
        AX_ELEMENT* pArc0 = BendArc(x0, cy, cz, r, a0, a1);
        AX_ELEMENT* pArc1 = BendArc(x1, cy, cz, r, a0, a1);
        std::vector<rmdrill::Use> vUse = {{pArc0, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                          Line(At(cy, cz, r, a1, x0), At(cy, cz, r, a1, x1), {1, 0}, {1, 1}),
                                          {pArc1, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                          Line(At(cy, cz, r, a0, x1), At(cy, cz, r, a0, x0), {0, 1}, {0, 0})};
        Face(pzSurface.get(), vUse, {});
    }
};

// A shaft about z stepped from radius r1 on [0, h1] to r2 < r1 on [h1, h2],
// the ring at h1 facing up, its ends spanning r1.
inline void AddSteppedShaft(axtest::BrepBodyBuilder& b, double r1, double r2, double h1, double h2)
{
    using namespace steptest::shaftdetail;
    vuq::KelBrepFactory f;
    AX_ELEMENT* const pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const Cylinder c1 = rhdisc::AddWall(f, pzShell, r1, 0, h1, false);
    const Cylinder c2 = rhdisc::AddWall(f, pzShell, r2, h1, h2, false);
    const rmdrill::Use zFoot = CircleUse(c2.apzCircle[0], -c2.aiSense[0], r2, r1, true);
    AddPlaneFace(f, pzShell, h1, r1, true, CircleUse(c1.apzCircle[1], -c1.aiSense[1], r1, r1, true), &zFoot);
    AddPlaneFace(f, pzShell, h2, r1, true, CircleUse(c2.apzCircle[1], -c2.aiSense[1], r2, r1, true), nullptr);
    AddPlaneFace(f, pzShell, 0, r1, false, CircleUse(c1.apzCircle[0], -c1.aiSense[0], r1, r1, false), nullptr);
}

} // namespace cuboidrun

#endif
