// Three faces around a hole, for the tests of hole-side breaking. Two along
// y = 2: A below on the plane z = 0 over [0, 4] x [0, 2], B above over
// [0, 4] x [2, 4], tilted up about y = 2 by an angle. They share their sides
// from x = 0 to a and from c to 4; between a and c each runs over free
// edges: A straight or down to a tip (x, y) below y = 2, B up to a tip (x,
// height above y = 2). The two runs close a hole. C rises from B's far side.
#ifndef HOLE_SIDE_TEST_SUPPORT_H
#define HOLE_SIDE_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace holesidetest {

using P2 = std::array<double, 2>;

class HoleSideFixture : public shapetest::ElementShapesFixture {
protected:
    struct Layout {
        double a, c;
        bool bTipA;
        P2 tipA;
        P2 tipB;
        double dTilt;        // radians
        bool bNoC = false;   // leave C out
        bool bReversed = false;  // A's straight side made from a to c
    };

    void Build(const Layout& z)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double cs = std::cos(z.dTilt), sn = std::sin(z.dTilt);
        // A point of B by its x and its distance h from y = 2 in B's plane.
        auto OnB = [&](double x, double h) { return axtest::BrepPoint3{x, 2 + h * cs, h * sn}; };
        AX_ELEMENT* p0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* p1 = b.AddVertex({4, 0, 0});
        AX_ELEMENT* p2 = b.AddVertex({4, 2, 0});
        AX_ELEMENT* p3 = b.AddVertex({z.c, 2, 0});
        AX_ELEMENT* p5 = b.AddVertex({z.a, 2, 0});
        AX_ELEMENT* p6 = b.AddVertex({0, 2, 0});
        AX_ELEMENT* p4 = z.bTipA ? b.AddVertex({z.tipA[0], z.tipA[1], 0}) : nullptr;
        AX_ELEMENT* p7 = b.AddVertex(OnB(z.tipB[0], z.tipB[1]));
        AX_ELEMENT* p8 = b.AddVertex(OnB(4, 2));
        AX_ELEMENT* p9 = b.AddVertex(OnB(0, 2));
        AX_ELEMENT* e23 = b.AddLineEdge(p2, p3);
        AX_ELEMENT* e56 = b.AddLineEdge(p5, p6);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        auto uvA = [](double x, double y) { return P2{x / 4, y / 2}; };
        auto uvB = [](double x, double h) { return P2{x / 4, h / 2}; };
        std::vector<fptest::UvcUse> vA = {
            {b.AddLineEdge(p0, p1), 1, uvA(0, 0), uvA(4, 0), 0},
            {b.AddLineEdge(p1, p2), 1, uvA(4, 0), uvA(4, 2), 0},
            {e23, 1, uvA(4, 2), uvA(z.c, 2), 0},
        };
        if (z.bTipA) {
            vA.push_back({b.AddLineEdge(p3, p4), 1, uvA(z.c, 2), uvA(z.tipA[0], z.tipA[1]), 0});
            vA.push_back({b.AddLineEdge(p4, p5), 1, uvA(z.tipA[0], z.tipA[1]), uvA(z.a, 2), 0});
        } else {
            if (z.bReversed)
                vA.push_back({b.AddLineEdge(p5, p3), -1, uvA(z.a, 2), uvA(z.c, 2), 0});
            else
                vA.push_back({b.AddLineEdge(p3, p5), 1, uvA(z.c, 2), uvA(z.a, 2), 0});
        }
        vA.push_back({e56, 1, uvA(z.a, 2), uvA(0, 2), 0});
        vA.push_back({b.AddLineEdge(p6, p0), 1, uvA(0, 2), uvA(0, 0), 0});
        m_pA = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 2, 0}), vA);
        const std::vector<fptest::UvcUse> vB = {
            {e56, -1, uvB(z.a, 0), uvB(0, 0), 0},
            {b.AddLineEdge(p5, p7), 1, uvB(z.a, 0), uvB(z.tipB[0], z.tipB[1]), 0},
            {b.AddLineEdge(p7, p3), 1, uvB(z.tipB[0], z.tipB[1]), uvB(z.c, 0), 0},
            {e23, -1, uvB(4, 0), uvB(z.c, 0), 0},
            {b.AddLineEdge(p2, p8), 1, uvB(4, 0), uvB(4, 2), 0},
            {b.AddLineEdge(p8, p9), 1, uvB(4, 2), uvB(0, 2), 0},
            {b.AddLineEdge(p9, p6), 1, uvB(0, 2), uvB(0, 0), 0},
        };
        m_pB = fptest::AddFaceOnSurface(b, pShell,
                                        geotest::Plane({0, 2, 0}, {4, 0, 0}, {0, 2 * cs, 2 * sn}), vB);
        // C stands on B's far side, so that the outer free edges of A and B
        // run into a shared edge instead of closing a second loop.
        if (z.bNoC)
            return;
        const axtest::BrepPoint3 q9 = OnB(0, 2);
        AX_ELEMENT* p10 = b.AddVertex({4, q9[1], q9[2] + 1});
        AX_ELEMENT* p11 = b.AddVertex({0, q9[1], q9[2] + 1});
        m_pC = fptest::AddFaceOnSurface(b, pShell, geotest::Plane(q9, {4, 0, 0}, {0, 0, 1}),
                                        {{vB[5].pEdge, -1, {1, 0}, {0, 0}, 0},
                                         {b.AddLineEdge(p8, p10), 1, {1, 0}, {1, 1}, 0},
                                         {b.AddLineEdge(p10, p11), 1, {1, 1}, {0, 1}, 0},
                                         {b.AddLineEdge(p11, p9), 1, {0, 1}, {0, 0}, 0}});
    }

    // The x extent of a face's vertices.
    static P2 XRange(AX_ELEMENT* pFace)
    {
        P2 r = {1e300, -1e300};
        for (AX_ELEMENT* pLoop : shapetest::LoopsOf(pFace))
            for (AX_ELEMENT* pUvc : shapetest::UvcsOf(pLoop)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                AX_ELEMENT* pVertex = nullptr;
                EXPECT_EQ(0, ax_GetEdgeStartVertex(pEdge, &pVertex));
                double ad[3];
                EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
                r[0] = std::min(r[0], ad[0]);
                r[1] = std::max(r[1], ad[0]);
            }
        return r;
    }

    int BodyFaces() const { return static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size()); }

    AX_ELEMENT* m_pA = nullptr;
    AX_ELEMENT* m_pB = nullptr;
    AX_ELEMENT* m_pC = nullptr;
};

} // namespace holesidetest

#endif
