// Test support of seam creation: small faces with hand-checkable geometry,
// built like the curved faces of FacePairTestSupport.h.
//
//   BuildRectangle()   the face x in [1, 3], y in [0, 4] on the plane
//                      (4u, 4v, 0), loop counter-clockwise from (1, 0).
//   BuildCylinderPart(a0, a1, bReversed)
//                      the part of the full cylinder of radius 2 about the
//                      z axis (closed in u, seam at angle 0, height 0 to 1 in
//                      v) between the angles a0 < a1; its loop runs with the
//                      angle along the bottom, or the other way round.
//   BuildCircleBand(a)  on that cylinder, one loop of the two circles at
//                      heights 0 and 1, each a one-edge loop edge whose
//                      vertex lies at the angle a.
#ifndef SEAM_TEST_SUPPORT_H
#define SEAM_TEST_SUPPORT_H

#include "vuq_element/FacePairTestSupport.h"

#include <cmath>
#include <vector>

namespace seamtest {

class SeamFaceFixture : public fptest::CurvedFacesFixture {
protected:
    AX_ELEMENT* BuildRectangle()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({3, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({3, 4, 0});
        AX_ELEMENT* v4 = b.AddVertex({1, 4, 0});
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}),
                                        {{b.AddLineEdge(v1, v2), 1, {0.25, 0}, {0.75, 0}, 1},
                                         {b.AddLineEdge(v2, v3), 1, {0.75, 0}, {0.75, 1}, 0},
                                         {b.AddLineEdge(v3, v4), 1, {0.75, 1}, {0.25, 1}, 2},
                                         {b.AddLineEdge(v4, v1), 1, {0.25, 1}, {0.25, 0}, 0}});
    }

    AX_ELEMENT* BuildCylinderPart(double a0, double a1, bool bReversed)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double x0 = kR * std::cos(a0), y0 = kR * std::sin(a0);
        const double x1 = kR * std::cos(a1), y1 = kR * std::sin(a1);
        AX_ELEMENT* v1 = b.AddVertex({x0, y0, 0});
        AX_ELEMENT* v2 = b.AddVertex({x1, y1, 0});
        AX_ELEMENT* v3 = b.AddVertex({x1, y1, 1});
        AX_ELEMENT* v4 = b.AddVertex({x0, y0, 1});
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v2);
        AX_ELEMENT* pTop = b.AddLineEdge(v4, v3);
        const int nSeg = static_cast<int>(std::ceil((a1 - a0) / (M_PI / 2) - 1e-9));
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, kR, a0, a1, nSeg));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, a0, a1, nSeg));
        AX_ELEMENT* pRight = b.AddLineEdge(v2, v3);
        AX_ELEMENT* pLeft = b.AddLineEdge(v1, v4);
        // The uv values are those of the angles, wrapped into [0, 1).
        auto u = [](double a) { return std::fmod(a / (2 * M_PI) + 1.0, 1.0); };
        const double s = bReversed ? -1 : 1;
        std::vector<fptest::UvcUse> vUses = {{pBottom, int(s), {u(a0), 0}, {u(a1), 0}, 1},
                                             {pRight, int(s), {u(a1), 0}, {u(a1), 1}, 0},
                                             {pTop, int(-s), {u(a0), 1}, {u(a1), 1}, 2},
                                             {pLeft, int(-s), {u(a0), 0}, {u(a0), 1}, 0}};
        if (bReversed)
            vUses = {vUses[3], vUses[2], vUses[1], vUses[0]};
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1), vUses);
    }

    AX_ELEMENT* BuildCircleBand(double a)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({kR * std::cos(a), kR * std::sin(a), 0});
        AX_ELEMENT* v2 = b.AddVertex({kR * std::cos(a), kR * std::sin(a), 1});
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v1);
        AX_ELEMENT* pTop = b.AddLineEdge(v2, v2);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, kR, a, a + 2 * M_PI, 4));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, a, a + 2 * M_PI, 4));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, kR, 0, 1),
                                        {{pBottom, 1, {0, 0}, {1, 0}, 1}, {pTop, -1, {0, 1}, {1, 1}, 2}});
    }
};

} // namespace seamtest

#endif
