// Test support of the edge-gap repair around a vertex: a flat T-joint in
// z = 0. The horizontal edges run (-2,0) -> (0,0) -> (2,0); the vertical
// edge leaves the joint vertex (0,0) downwards on a curve of the caller's
// from its top point to its foot (x, -2). Above the horizontal edges lies
// the face "top"; below them the vertical edge separates "left" from
// "right". All other edges are free.
#ifndef T_JOINT_TEST_SUPPORT_H
#define T_JOINT_TEST_SUPPORT_H

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"

#include <gtest/gtest.h>

namespace tjtest {

class TJointFixture : public TangentJoinFixture {
protected:
    enum { kJoint = 0 };
    enum { kLeftH = 0, kRightH = 1, kVertical = 2 };
    enum { kTop = 0, kLeft = 1, kRight = 2 };

    void SetUp() override
    {
        TangentJoinFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.01));
    }

    // adTop: where the vertical curve starts; dFootX: the x of its foot;
    // dRightZ: the height of the plane of face "right" (the others lie in
    // z = 0).
    _AX_BODY* NewTJoint(const P3& adTop, double dFootX, double dRightZ = 0.0)
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0},  {-2, 0, 0},  {2, 0, 0},       {2, 2, 0},
                                   {-2, 2, 0}, {dFootX, -2, 0}, {-2, -2, 0}, {2, -2, 0}};
        const std::vector<uvtest::EdgeDef> vEdge = {
            {1, 0, Line(v[1], v[0])}, {0, 2, Line(v[0], v[2])}, {0, 5, Line(adTop, v[5])},
            {2, 3, Line(v[2], v[3])}, {3, 4, Line(v[3], v[4])}, {4, 1, Line(v[4], v[1])},
            {1, 6, Line(v[1], v[6])}, {6, 5, Line(v[6], v[5])}, {5, 7, Line(v[5], v[7])},
            {7, 2, Line(v[7], v[2])}};
        std::vector<FaceDef> vFace = {{{{{0, 1}, {1, 1}, {3, 1}, {4, 1}, {5, 1}}}},
                                            {{{{6, 1}, {7, 1}, {2, -1}, {0, -1}}}},
                                            {{{{2, 1}, {8, 1}, {9, 1}, {1, -1}}}}};
        vFace[kRight].azPlane[0][2] = dRightZ;
        return NewBody(v, vEdge, vFace);
    }
};

} // namespace tjtest

#endif
