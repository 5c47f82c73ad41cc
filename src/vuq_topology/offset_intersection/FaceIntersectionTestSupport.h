// Test support of the face-face intersections: the element shapes with
// square faces added to the body's first shell.
//
//   AddSquare(o, du, dv)  the face o + u du + v dv, (u, v) in [0, 1]^2:
//                         factory vertices, line edges and straight UV
//                         curves, counter-clockwise about du x dv.
#ifndef FACE_INTERSECTION_TEST_SUPPORT_H
#define FACE_INTERSECTION_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <vector>

namespace ssitest {

using geotest::Point3;

class FaceIntersectionFixture : public shapetest::ElementShapesFixture {
protected:
    AX_ELEMENT* AddSquare(const Point3& o, const Point3& du, const Point3& dv)
    {
        vuq::KelBrepFactory f;
        const double adUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Point3 p[4];
        AX_ELEMENT* v[4];
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 3; ++k)
                p[i][k] = o[k] + adUv[i][0] * du[k] + adUv[i][1] * dv[k];
            v[i] = f.CreateVertex(p[i].data(), nullptr);
        }
        std::vector<AX_ELEMENT*> vEdge;
        for (int i = 0; i < 4; ++i) {
            geotest::CurvePtr pz = geotest::Line(p[i], p[(i + 1) % 4]);
            vEdge.push_back(f.CreateEdge(pz.get(), v[i], v[(i + 1) % 4], nullptr));
        }
        const int aiDir[4] = {1, 1, 1, 1}, aiBnd[4] = {1, 4, 2, 3};
        geotest::SurfacePtr pzSurf = geotest::Plane(o, du, dv);
        AX_ELEMENT* pFace =
            f.CreateTrimmedFaceWithPrototype(pzSurf.get(), 4, vEdge.data(), aiDir, aiBnd, nullptr, nullptr);
        const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0));
        for (int i = 0; i < 4 && i < static_cast<int>(vUvc.size()); ++i) {
            const double adCpnt[8] = {adUv[i][0], adUv[i][1], 0, 1, adUv[(i + 1) % 4][0], adUv[(i + 1) % 4][1], 0, 1};
            const double adKnot[4] = {0, 0, 1, 1};
            NW_CURVE* pzLine = nullptr;
            fptest::Expect0(nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzLine), "nwStNURB2");
            fptest::Expect0(ax_AttachUvcGeometry(vUvc[i], pzLine, 1), "ax_AttachUvcGeometry");
            nwFreNbs(&pzLine);
        }
        fptest::Expect0(ax_addtfc(pFace, m_zShape.vShell.at(0), 1, nullptr), "ax_addtfc");
        return pFace;
    }
};

} // namespace ssitest

#endif
