// Test support of the loop checks: flat faces in z = 0 made as operations
// make them, through the B-rep factory.
//
//   PolygonFace(corners, L, senses)  one face on the plane z = 0
//       parametrised as (u, v) = (x, y) / L over [0, L]^2, trimmed by the closed polygon
//       of the corners in order: use i goes from corner i to corner i + 1
//       along a line edge that runs that way (sense 1, the default) or the
//       other way (sense -1); straight UV curves along the edges; in an
//       open shell of a new volume. Corners need not make a simple polygon: a
//       figure eight crosses itself.
//   SetBezier(uvc, controls, L)  the UV curve of a forward use gets, with
//       its edge, the Bezier curve of the control points (first and last
//       the edge's vertices) in space and their images in UV.
//   AddPolygonLoop(face, corners, L)  a further loop of the face, the same
//       way (an inner loop when the corners run clockwise).
#ifndef LOOP_TEST_SUPPORT_H
#define LOOP_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include <utility>
#include <vector>

namespace looptest {

using geotest::Point3;
using shapetest::LoopsOf;
using shapetest::UvcsOf;

class LoopFixture : public shapetest::ElementShapesFixture {
protected:
    AX_ELEMENT* PolygonFace(const std::vector<Point3>& vCorner, double L, std::vector<int> vSense = {})
    {
        vSense.resize(vCorner.size(), 1);
        // The face lies inside its surface's parameter square.
        for (const Point3& p : vCorner)
            EXPECT_TRUE(p[0] >= 0 && p[0] <= L && p[1] >= 0 && p[1] <= L && p[2] == 0) << "corner outside the plane";
        if (m_pzBody == nullptr)
            m_pzBody = NewBody();
        if (m_pShell == nullptr) {
            axtest::BrepBodyBuilder b(m_pzBody);
            m_pShell = m_zFactory.CreateShell(b.AddVolume(), nullptr);
            fptest::Expect0(ax_SetShellOpenClose(m_pShell, -1), "ax_SetShellOpenClose");
        }
        const std::vector<AX_ELEMENT*> vEdge = Edges(vCorner, vSense);
        const std::vector<int> vBoundary(vEdge.size(), 0);
        geotest::SurfacePtr pz = geotest::Plane({0, 0, 0}, {L, 0, 0}, {0, L, 0});
        AX_ELEMENT* pFace =
            m_zFactory.CreateTrimmedFaceWithPrototype(pz.get(), static_cast<int>(vEdge.size()), vEdge.data(),
                                                      vSense.data(), vBoundary.data(), nullptr, nullptr);
        AttachLines(UvcsOf(LoopsOf(pFace).at(0)), vCorner, vSense, L);
        fptest::Expect0(ax_addtfc(pFace, m_pShell, 1, nullptr), "ax_addtfc");
        return pFace;
    }

    AX_ELEMENT* AddPolygonLoop(AX_ELEMENT* pFace, const std::vector<Point3>& vCorner, double L)
    {
        const std::vector<int> vSense(vCorner.size(), 1), vBoundary(vCorner.size(), 0);
        const std::vector<AX_ELEMENT*> vEdge = Edges(vCorner, vSense);
        AX_ELEMENT* pLoop = m_zFactory.CreateTrimLoop(pFace, static_cast<int>(vEdge.size()), vEdge.data(),
                                                      vSense.data(), vBoundary.data(), nullptr);
        AttachLines(UvcsOf(pLoop), vCorner, vSense, L);
        return pLoop;
    }

    static void SetBezier(AX_ELEMENT* pUvc, const std::vector<Point3>& vControl, double L)
    {
        std::vector<double> v3, v2, vKnot;
        for (const Point3& p : vControl) {
            v3.insert(v3.end(), {p[0], p[1], p[2], 1.0});
            v2.insert(v2.end(), {p[0] / L, p[1] / L, 0.0, 1.0});
        }
        const int n = static_cast<int>(vControl.size());
        vKnot.assign(static_cast<size_t>(n), 0.0);
        vKnot.resize(static_cast<size_t>(2 * n), 1.0);
        NW_CURVE* pz3 = nullptr;
        NW_CURVE* pz2 = nullptr;
        fptest::Expect0(nwStNURB2(n, n, v3.data(), vKnot.data(), 3, 0, &pz3), "nwStNURB2");
        fptest::Expect0(nwStNURB2(n, n, v2.data(), vKnot.data(), 2, 0, &pz2), "nwStNURB2");
        if (pz3 != nullptr) {
            pz3->clsflg = 0;
            fptest::SetEdgeCurve(EdgeOf(pUvc), geotest::CurvePtr(pz3));
        }
        if (pz2 != nullptr) {
            fptest::Expect0(ax_AttachUvcGeometry(pUvc, pz2, 1), "ax_AttachUvcGeometry");
            nwFreNbs(&pz2);
        }
    }

    // The edge of a UV curve.
    static AX_ELEMENT* EdgeOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* pEdge = nullptr;
        fptest::Expect0(ax_GetUvcEdge(pUvc, &pEdge), "ax_GetUvcEdge");
        return pEdge;
    }

    vuq::KelBrepFactory m_zFactory;
    AX_ELEMENT* m_pShell = nullptr;

private:
    std::vector<AX_ELEMENT*> Edges(const std::vector<Point3>& vCorner, const std::vector<int>& vSense)
    {
        std::vector<AX_ELEMENT*> vVertex, vEdge;
        for (const Point3& p : vCorner)
            vVertex.push_back(m_zFactory.CreateVertex(p.data(), nullptr));
        for (size_t i = 0; i < vCorner.size(); ++i) {
            size_t a = i, b = (i + 1) % vCorner.size();
            if (vSense[i] < 0)
                std::swap(a, b);
            geotest::CurvePtr pz = geotest::Line(vCorner[a], vCorner[b]);
            vEdge.push_back(m_zFactory.CreateEdge(pz.get(), vVertex[a], vVertex[b], nullptr));
        }
        return vEdge;
    }

    // Each 2D line runs as its edge does.
    static void AttachLines(const std::vector<AX_ELEMENT*>& vUvc, const std::vector<Point3>& vCorner,
                            const std::vector<int>& vSense, double L)
    {
        for (size_t i = 0; i < vUvc.size() && i < vCorner.size(); ++i) {
            const Point3& a = vCorner[vSense[i] < 0 ? (i + 1) % vCorner.size() : i];
            const Point3& b = vCorner[vSense[i] < 0 ? i : (i + 1) % vCorner.size()];
            const double adCpnt[8] = {a[0] / L, a[1] / L, 0, 1, b[0] / L, b[1] / L, 0, 1};
            const double adKnot[4] = {0, 0, 1, 1};
            NW_CURVE* pzLine = nullptr;
            fptest::Expect0(nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzLine), "nwStNURB2");
            if (pzLine == nullptr)
                continue;
            fptest::Expect0(ax_AttachUvcGeometry(vUvc[i], pzLine, 1), "ax_AttachUvcGeometry");
            nwFreNbs(&pzLine);
        }
    }
};

} // namespace looptest

#endif
