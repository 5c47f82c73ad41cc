// Test support of the fillet face test: bodies built by the B-rep factory,
// each in a body of its own made current.
//   Box(f)    the box [0, 2] x [0, 1] x [0, 1] whose top back edge is
//             rounded by a convex quarter cylinder of radius f (arcs along
//             u, straight along v);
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

class FilletFacesFixture : public shapetest::ElementShapesFixture {
protected:
    AX_ELEMENT* Box(double f)
    {
        m_pzBody = NewBody();
        return rmfillet::FilletedBoxBuilder(m_pzBody).Build(f);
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
