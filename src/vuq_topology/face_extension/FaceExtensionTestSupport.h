// Test support of the face extension: a body in a model with the B-rep
// test tolerances (model tolerance 0 = 0.01) and its calculation
// tolerances, with vertices and edges on given curves, and the surfaces of
// the seam tests.
//
//   Vertex(p)            a new vertex of the body at p.
//   Edge(a, b, curve)    a new edge from vertex a to vertex b on the curve
//                        (a straight line when none is given).
//   CylinderArc(a0, a1, z)  the arc of the radius-2 cylinder about the z
//                        axis at height z from angle a0 to a1 (radians).
//   TubeArcAt90(b0, b1)  on the torus, the arc about the tube in the plane
//                        x = 0 (angle 90 degrees about the axis) from tube
//                        angle b0 to b1.
//   Torus()              the torus of seamtest::FullTorus(3, 1): closed in
//                        u about the z axis and in v about the tube, both
//                        seams at angle 0.
#ifndef FACE_EXTENSION_TEST_SUPPORT_H
#define FACE_EXTENSION_TEST_SUPPORT_H

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_seam/SeamTestSupport.h"

#include <cmath>

namespace fetest {

class FaceExtensionFixture : public fptest::CurvedFacesFixture {
protected:
    void SetUp() override
    {
        fptest::CurvedFacesFixture::SetUp();
        m_pzBody = NewBody();
        m_pzBuilder = std::make_unique<axtest::BrepBodyBuilder>(m_pzBody);
    }
    void TearDown() override
    {
        m_pzBuilder.reset();
        fptest::CurvedFacesFixture::TearDown();
    }

    AX_ELEMENT* Vertex(const axtest::BrepPoint3& p) { return m_pzBuilder->AddVertex(p); }
    AX_ELEMENT* Edge(AX_ELEMENT* pA, AX_ELEMENT* pB, geotest::CurvePtr pzCurve = nullptr)
    {
        AX_ELEMENT* pEdge = m_pzBuilder->AddLineEdge(pA, pB);
        if (pzCurve)
            fptest::SetEdgeCurve(pEdge, std::move(pzCurve));
        return pEdge;
    }
    static geotest::CurvePtr CylinderArc(double a0, double a1, double z)
    {
        const int nSeg = std::max(1, static_cast<int>(std::ceil(std::fabs(a1 - a0) / (M_PI / 2) - 1e-9)));
        return geotest::Arc({0, 0, z}, kR, a0, a1, nSeg);
    }
    static axtest::BrepPoint3 OnCylinder(double a, double z) { return {kR * std::cos(a), kR * std::sin(a), z}; }
    static geotest::SurfacePtr Torus() { return seamtest::FullTorus(3.0, 1.0); }
    // The torus point at angle a about the axis and b about the tube.
    static axtest::BrepPoint3 OnTorus(double a, double b)
    {
        const double rr = 3.0 + std::cos(b);
        return {rr * std::cos(a), rr * std::sin(a), std::sin(b)};
    }

    static geotest::CurvePtr TubeArcAt90(double b0, double b1)
    {
        std::vector<std::array<double, 3>> vArc;
        std::vector<double> vKnot;
        geotest::ArcNet({3.0, 0, 0}, 1.0, b0, b1, 1, &vArc, &vKnot);
        std::vector<double> v;
        for (const auto& p : vArc)
            v.insert(v.end(), {0.0, p[0], p[1], p[2]});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int>(vArc.size()), v.data(), vKnot.data(), 3, 1, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    }

    std::unique_ptr<axtest::BrepBodyBuilder> m_pzBuilder;
};

} // namespace fetest

#endif
