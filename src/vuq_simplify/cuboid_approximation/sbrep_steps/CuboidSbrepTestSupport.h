// Test support of the S-brep and plane steps of the cuboid approximation:
// bodies built with the kernel's creators and the counts of their S-brep.
//
//   Cuboid(o, u, v, n)  ax_CreateCuboidInVolume2: the box from o spanned by
//                       u, v, n; with u, v turned about z a tilted box.
//   LBracket            the prism of the L profile (0,0) (3,0) (3,1) (1,1)
//                       (1,3) (0,3) in (x, z), swept along y over [0, 2]:
//                       8 faces, 18 edges, 12 vertices, one concave edge
//                       (x = 1, z = 1), volume 10.
//   Filleted box        rmfillet::FilletedBoxBuilder: [0, 2] x [0, 1]^2 with
//                       the edge y = z = 1 rounded.
#ifndef CUBOID_SBREP_TEST_SUPPORT_H
#define CUBOID_SBREP_TEST_SUPPORT_H

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace cuboidtest {

using steptest::TakeArray;

struct SbrepCounts {
    int nSFace = 0;
    int nSEdge = 0;
    int nSVertex = 0;
    // S-edges by convexity code 0..3.
    std::array<int, 4> anConvexity{{0, 0, 0, 0}};
};

inline AX_ELEMENT* ElementOf(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }

inline std::vector<AX_ELEMENT*> SFacesOf(_AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetBodyAllSFace(ElementOf(pzBody), &n, &apz));
    return TakeArray(n, apz);
}

inline std::vector<AX_ELEMENT*> FacesOf(_AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAllElement(ElementOf(pzBody), AX_LIST_BODY_FACE, &n, &apz));
    return TakeArray(n, apz);
}

inline SbrepCounts CountSbrep(_AX_BODY* pzBody)
{
    SbrepCounts z;
    z.nSFace = static_cast<int>(SFacesOf(pzBody).size());
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetBodyAllSEdge(ElementOf(pzBody), &n, &apz));
    for (AX_ELEMENT* pzSEdge : TakeArray(n, apz)) {
        ++z.nSEdge;
        int e = -1;
        EXPECT_EQ(0, ax_GetSEdgeConvexityType(pzSEdge, &e));
        if (e >= 0 && e < 4)
            ++z.anConvexity[static_cast<size_t>(e)];
    }
    EXPECT_EQ(0, ax_GetBodyAllSVertex(ElementOf(pzBody), &n, &apz));
    z.nSVertex = static_cast<int>(TakeArray(n, apz).size());
    return z;
}

// The S-faces that hold the face (a sound S-brep of the topology: one).
inline std::vector<AX_ELEMENT*> SFacesOfFace(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetElementAllSFace(pzFace, &n, &apz));
    return TakeArray(n, apz);
}

// The box from o spanned by u, v, n in a volume of its own; its faces.
inline void AddCuboid(axtest::BrepBodyBuilder& b, const std::array<double, 3>& o, const std::array<double, 3>& u,
                      const std::array<double, 3>& v, const std::array<double, 3>& n)
{
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT* pzBottom = nullptr;
    AX_ELEMENT* pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o.data(), u.data(), v.data(), n.data(), &pzShell, &pzBottom,
                                          &pzTop));
}

inline steptest::Polyhedron LBracketShape()
{
    return steptest::Prism({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 2);
}

} // namespace cuboidtest

#endif
