// Test support of the face connections: squares on the plane z = 0 made by
// the B-rep factory (duptest::FactoryFaces on o = kO, du = kU, dv = kV).
//
//   Box(x0, y0, x1, y1)  the corners of the rectangle, counter-clockwise
//                        from (x0, y0), in the plane's parameters.
//   ConnectFacesFixture  the duplicate-face fixture with the face's mesh
//                        area, its surface and the count of a body list.
#ifndef CONNECT_FACES_TEST_SUPPORT_H
#define CONNECT_FACES_TEST_SUPPORT_H

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include <gtest/gtest.h>

#include <vector>

namespace connecttest {

using duptest::Point3;

const Point3 kO = {0, 0, 0}, kU = {10, 0, 0}, kV = {0, 10, 0};

inline std::vector<Point3> Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

class ConnectFacesFixture : public duptest::DuplicateFaceFixture {
protected:
    static double Area(AX_ELEMENT* pFace) { return duptest::FaceArea(pFace); }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }
    size_t Count(int iList) const { return axtest::BrepListOf(m_pzBody, iList).size(); }
};

} // namespace connecttest

#endif
