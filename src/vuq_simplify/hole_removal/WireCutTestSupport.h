// Test support of the wire cuts: polyhedra opening along +z built by the
// B-rep factory (steptest::AddPolyhedron).
//
//   SlotBlock    a block [0, 10] x [0, 8] x [z0, z1] cut through along z by
//                a hole [a, b] x [c, e] (the wire cut); the wall x = a may
//                lean out at the top.
//   Box          a plain box, used alone or as a plate closing a slot.
//   PocketBlock  the block with a blind pocket [3, 7] x [3, 5] down to z = 2.
#ifndef WIRE_CUT_TEST_SUPPORT_H
#define WIRE_CUT_TEST_SUPPORT_H

#include "vuq_simplify/hole_removal/qf_WireCutFeature.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace wctest {

using steptest::P3;
using steptest::Polyhedron;

// Faces of the slotted block, in the order built.
enum : int {
    SLOT_BOTTOM,
    SLOT_TOP,
    SLOT_FRONT,
    SLOT_RIGHT,
    SLOT_BACK,
    SLOT_LEFT,
    SLOT_WALL_X3,
    SLOT_WALL_X7,
    SLOT_WALL_Y35,
    SLOT_WALL_Y45,
};

// The block with a through hole [a, b] x [c, e] along z, from z0 to z1;
// the wall x = a leans out by dLean at the top.
inline Polyhedron SlotBlock(double a, double b, double c, double e, double dLean = 0, double z0 = 0, double z1 = 4)
{
    Polyhedron z;
    z.vCorner = {{0, 0, z0}, {10, 0, z0}, {10, 8, z0}, {0, 8, z0}, // 0-3
                 {0, 0, z1}, {10, 0, z1}, {10, 8, z1}, {0, 8, z1}, // 4-7
                 {a, c, z0}, {b, c, z0},  {b, e, z0},  {a, e, z0}, // 8-11
                 {a - dLean, c, z1}, {b, c, z1},  {b, e, z1},  {a - dLean, e, z1}}; // 12-15
    z.vFace = {
        {{0, 3, 2, 1}, {{8, 9, 10, 11}}},   // bottom
        {{4, 5, 6, 7}, {{12, 15, 14, 13}}}, // top
        {{0, 1, 5, 4}, {}},                 // front y = 0
        {{1, 2, 6, 5}, {}},                 // right x = 10
        {{2, 3, 7, 6}, {}},                 // back y = 8
        {{3, 0, 4, 7}, {}},                 // left x = 0
        {{8, 11, 15, 12}, {}},              // wall x = a
        {{10, 9, 13, 14}, {}},              // wall x = b
        {{9, 8, 12, 13}, {}},               // wall y = c
        {{11, 10, 14, 15}, {}},             // wall y = e
    };
    return z;
}

// A box [x0, x1] x [y0, y1] x [z0, z1].
inline Polyhedron Box(const P3& p0, const P3& p1)
{
    Polyhedron z;
    z.vCorner = {{p0[0], p0[1], p0[2]}, {p1[0], p0[1], p0[2]}, {p1[0], p1[1], p0[2]}, {p0[0], p1[1], p0[2]},
                 {p0[0], p0[1], p1[2]}, {p1[0], p0[1], p1[2]}, {p1[0], p1[1], p1[2]}, {p0[0], p1[1], p1[2]}};
    z.vFace = {{{0, 3, 2, 1}, {}}, {{4, 5, 6, 7}, {}}, {{0, 1, 5, 4}, {}},
               {{1, 2, 6, 5}, {}}, {{2, 3, 7, 6}, {}}, {{3, 0, 4, 7}, {}}};
    return z;
}

// The block with a pocket [3, 7] x [3, 5] from the top down to z = 2.
inline Polyhedron PocketBlock()
{
    Polyhedron z;
    z.vCorner = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, // 0-3
                 {0, 0, 4}, {10, 0, 4}, {10, 8, 4}, {0, 8, 4}, // 4-7
                 {3, 3, 2}, {7, 3, 2},  {7, 5, 2},  {3, 5, 2}, // 8-11 floor
                 {3, 3, 4}, {7, 3, 4},  {7, 5, 4},  {3, 5, 4}}; // 12-15 rim
    z.vFace = {
        {{0, 3, 2, 1}, {}},                 // bottom
        {{4, 5, 6, 7}, {{12, 15, 14, 13}}}, // top
        {{0, 1, 5, 4}, {}},
        {{1, 2, 6, 5}, {}},
        {{2, 3, 7, 6}, {}},
        {{3, 0, 4, 7}, {}},
        {{8, 11, 15, 12}, {}},  // wall x = 3
        {{10, 9, 13, 14}, {}},  // wall x = 7
        {{9, 8, 12, 13}, {}},   // wall y = 3
        {{11, 10, 14, 15}, {}}, // wall y = 5
        {{8, 9, 10, 11}, {}},   // floor, facing up
    };
    return z;
}

inline std::vector<AX_ELEMENT*> TakeList(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// A body of the polyhedra (one volume each) with its box and S-brep.
class WireCutFixture : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        axtest::BrepBodyFixture::TearDown();
    }
    // One volume per polyhedron in a new body, with its box and S-brep;
    // m_vFace holds the first polyhedron's faces.
    void Build(const std::vector<Polyhedron>& vPoly)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        for (size_t i = 0; i < vPoly.size(); ++i) {
            const steptest::BuiltBody z = steptest::AddPolyhedron(zBuilder, vPoly[i]);
            if (i == 0)
                m_vFace = z.vFace;
        }
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        double aadBox[2][3] = {};
        ASSERT_EQ(0, ax_GetBodyMinMaxBox(m_pzBody, aadBox));
        ASSERT_EQ(0, ax_SetBodyMinMaxBoxProperty(m_pzBody, aadBox));
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.2, 10.0, 20.0, 1, 1));
    }
    void BuildSlot() { Build({SlotBlock(3, 7, 3.5, 4.5)}); }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Face(int i) const { return m_vFace.at(static_cast<size_t>(i)); }
    std::vector<AX_ELEMENT*> SEdges() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSEdge(Body(), &n, &apz));
        return TakeList(n, apz);
    }
    static int Convexity(AX_ELEMENT* pzSEdge)
    {
        int e = AX_SEDGE_CONVEXITY_UNKNOWN;
        EXPECT_EQ(0, ax_GetSEdgeConvexityType(pzSEdge, &e));
        return e;
    }
    QfElementSet Faces(std::initializer_list<int> l) const
    {
        QfElementSet z;
        for (int i : l)
            z.insert(Face(i));
        return z;
    }
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

} // namespace wctest

#endif
