// Test support of the surface extension and the on-surface tests: the face
// extension fixture with the quarter of the radius-2 cylinder about the z
// axis between 0 and 90 degrees, heights 0 to 1, on a surface no larger
// than the face, its UV curves carrying the boundary flags 1 (bottom), 4,
// 2 (top), 3.
#ifndef SURFACE_EXTENSION_TEST_SUPPORT_H
#define SURFACE_EXTENSION_TEST_SUPPORT_H

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include <cmath>

namespace setest {

class SurfaceExtensionFixture : public fetest::FaceExtensionFixture {
protected:
    SquareFace QuarterCylinder()
    {
        SquareFace z;
        z.vVertex = {Vertex(OnCylinder(0, 0)), Vertex(OnCylinder(M_PI / 2, 0)), Vertex(OnCylinder(M_PI / 2, 1)),
                     Vertex(OnCylinder(0, 1))};
        z.vEdge = {Edge(z.vVertex[0], z.vVertex[1], CylinderArc(0, M_PI / 2, 0)), Edge(z.vVertex[1], z.vVertex[2]),
                   Edge(z.vVertex[2], z.vVertex[3], CylinderArc(M_PI / 2, 0, 1)), Edge(z.vVertex[3], z.vVertex[0])};
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        z.pFace = fptest::AddFaceOnSurface(*m_pzBuilder, pShell, geotest::CylinderPatch({0, 0, 0}, kR, 0, M_PI / 2, 0, 1),
                                           {{z.vEdge[0], 1, {0, 0}, {1, 0}, 1},
                                            {z.vEdge[1], 1, {1, 0}, {1, 1}, 4},
                                            {z.vEdge[2], 1, {1, 1}, {0, 1}, 2},
                                            {z.vEdge[3], 1, {0, 1}, {0, 0}, 3}});
        return z;
    }
};

} // namespace setest

#endif
