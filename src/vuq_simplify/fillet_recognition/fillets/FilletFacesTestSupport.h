// Test support of the fillet face test: bodies built by the B-rep factory,
// each in a body of its own made current.
//   Box(f)    the box [0, 2] x [0, 1] x [0, 1] whose top back edge is
//             rounded by a convex quarter cylinder of radius f (arcs along
//             u, straight along v);
//   Notch(f)  the block [0, 2] x [0, 2] x [0, 2] without [0, 1) x [0, 1) in
//             y and z, whose inner edge at y = z = 1 is rounded by a concave
//             quarter cylinder of radius f about y = z = 1 - f (arcs along
//             u, straight along v); volume 2 (3 + (1 - pi / 4) f^2);
//   Plate(r)  the plate [-1, 1]^2 x [0, 1] drilled by a hole of radius r:
//             the hole wall is a full concave cylinder;
//   Cylinder  the closed cylinder of radius 2 (kR), height 1,
//             whose side is one full convex cylinder face.
#ifndef FILLET_FACES_TEST_SUPPORT_H
#define FILLET_FACES_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include <gtest/gtest.h>

namespace fillettest {

using rmdrill::P3;

// The notched block with its concave fillet, from the pieces of the rounded
// box.
class ConcaveFilletBuilder : public rmfillet::FilletedBoxBuilder {
public:
    explicit ConcaveFilletBuilder(_AX_BODY* pzBody) : FilletedBoxBuilder(pzBody) {}

    // The fillet face.
    AX_ELEMENT* Build(double f)
    {
        const double L = rmfillet::L;
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double e = 1 - f;
        // Both arcs run from A (y = 1) to B (z = 1).
        AX_ELEMENT* pArc0 = Arc(0.0, f);
        AX_ELEMENT* pArc1 = Arc(L, f);
        const P3 A0 = {0, 1, e}, B0 = {0, e, 1}, A1 = {L, 1, e}, B1 = {L, e, 1};

        // The fillet on the cylinder turned the other way, so that its
        // normal points to the axis: u = 0 at B, 1 at A; v along x.
        std::vector<rmdrill::Use> vFillet = {{pArc0, -1, 2, {1, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 1, 1}},
                                             Line(A0, A1, {1, 0}, {1, 1}),
                                             {pArc1, 1, 2, {1, 1, 0, 1, 0, 1, 0, 1}, {0, 0, 1, 1}},
                                             Line(B1, B0, {0, 1}, {0, 0})};
        AX_ELEMENT* pFillet = Face(InnerCylinder(f).get(), vFillet, {});

        // Each plane patch spans its face. x = 0, normal -x, (u, v) = (z, y) / 2:
        // the arc runs along its edge.
        rmdrill::Use zArc0 = ArcUv(pArc0, -1, 0.5 * e, 0.5 * f, 0.0, 0.5 * M_PI);
        zArc0.iDirection = 1;
        PlaneFace({0, 0, 0}, {0, 0, 2}, {0, 2, 0},
                  {Seg({0, 1, 0}, A0), Seg(A0, B0, pArc0, 1, zArc0), Seg(B0, {0, 0, 1}), Seg({0, 0, 1}, {0, 0, 2}),
                   Seg({0, 0, 2}, {0, 2, 2}), Seg({0, 2, 2}, {0, 2, 0}), Seg({0, 2, 0}, {0, 1, 0})});
        // x = L, normal +x, (u, v) = (y, z) / 2: the arc runs against its edge.
        rmdrill::Use zArc1 = ArcUv(pArc1, 1, 0.5 * e, 0.5 * f, 0.0, 0.5 * M_PI);
        zArc1.iDirection = -1;
        PlaneFace({L, 0, 0}, {0, 2, 0}, {0, 0, 2},
                  {Seg({L, 1, 0}, {L, 2, 0}), Seg({L, 2, 0}, {L, 2, 2}), Seg({L, 2, 2}, {L, 0, 2}),
                   Seg({L, 0, 2}, {L, 0, 1}), Seg({L, 0, 1}, B1), Seg(B1, A1, pArc1, -1, zArc1),
                   Seg(A1, {L, 1, 0})});
        // Bottom, outer side, top, inner side, the notch's ceiling and wall.
        PlaneFace({0, 1, 0}, {0, 1, 0}, {L, 0, 0},
                  {Seg({0, 1, 0}, {0, 2, 0}), Seg({0, 2, 0}, {L, 2, 0}), Seg({L, 2, 0}, {L, 1, 0}),
                   Seg({L, 1, 0}, {0, 1, 0})});
        PlaneFace({0, 2, 0}, {0, 0, 2}, {L, 0, 0},
                  {Seg({0, 2, 0}, {0, 2, 2}), Seg({0, 2, 2}, {L, 2, 2}), Seg({L, 2, 2}, {L, 2, 0}),
                   Seg({L, 2, 0}, {0, 2, 0})});
        PlaneFace({0, 0, 2}, {L, 0, 0}, {0, 2, 0},
                  {Seg({0, 0, 2}, {L, 0, 2}), Seg({L, 0, 2}, {L, 2, 2}), Seg({L, 2, 2}, {0, 2, 2}),
                   Seg({0, 2, 2}, {0, 0, 2})});
        PlaneFace({0, 0, 1}, {L, 0, 0}, {0, 0, 1},
                  {Seg({0, 0, 1}, {L, 0, 1}), Seg({L, 0, 1}, {L, 0, 2}), Seg({L, 0, 2}, {0, 0, 2}),
                   Seg({0, 0, 2}, {0, 0, 1})});
        PlaneFace({0, 0, 1}, {0, e, 0}, {L, 0, 0},
                  {Seg({0, 0, 1}, B0), Seg(B0, B1), Seg(B1, {L, 0, 1}), Seg({L, 0, 1}, {0, 0, 1})});
        PlaneFace({0, 1, 0}, {L, 0, 0}, {0, 0, e},
                  {Seg({0, 1, 0}, {L, 1, 0}), Seg({L, 1, 0}, A1), Seg(A1, A0), Seg(A0, {0, 1, 0})});
        return pFillet;
    }

private:
    static geotest::SurfacePtr InnerCylinder(double f)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({1 - f, 1 - f, 0}, f, 0.5 * M_PI, 0.0, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& p : vNet)
            for (double x : {0.0, rmfillet::L})
                v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int32_t>(vNet.size()), 2, v.data(), vKnot.data(), adV, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 1);
        return geotest::SurfacePtr(pz);
    }
};

class FilletFacesFixture : public shapetest::ElementShapesFixture {
protected:
    AX_ELEMENT* Box(double f)
    {
        m_pzBody = NewBody();
        return rmfillet::FilletedBoxBuilder(m_pzBody).Build(f);
    }
    AX_ELEMENT* Notch(double f)
    {
        m_pzBody = NewBody();
        return ConcaveFilletBuilder(m_pzBody).Build(f);
    }
    AX_ELEMENT* Plate(double r)
    {
        m_pzBody = NewBody();
        return rmdrill::DrilledPlateBuilder(m_pzBody).Build(r);
    }
    AX_ELEMENT* Cylinder()
    {
        BuildSeamCylinder();
        return m_pSide;
    }
    void Tol(double adTol[3]) { EXPECT_EQ(0, ax_GetTol(adTol)); }
};

}  // namespace fillettest

#endif
