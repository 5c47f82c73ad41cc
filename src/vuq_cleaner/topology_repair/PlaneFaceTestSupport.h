// Planar faces in the plane z = 0 measured from their loops' vertices: the
// corners of a loop, the boxes of faces and the area they cover. A division
// of such faces must keep the area and tile the boxes.
#ifndef PLANE_FACE_TEST_SUPPORT_H
#define PLANE_FACE_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace planetest {

using Box = std::array<double, 4>;  // x0, x1, y0, y1

// The loop's vertices in the order the loop runs (plane x, y).
inline std::vector<std::array<double, 2>> LoopCorners(AX_ELEMENT* pLoop)
{
    std::vector<std::array<double, 2>> v;
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pEdge = nullptr;
        AX_ELEMENT* pVertex = nullptr;
        int iDir = 0;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
        EXPECT_EQ(0, iDir == AX_DIR_AGAINST ? ax_GetEdgeEndVertex(pEdge, &pVertex)
                                            : ax_GetEdgeStartVertex(pEdge, &pVertex));
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
        v.push_back({ad[0], ad[1]});
    }
    return v;
}

// The faces' plane boxes from their loops' corners, sorted.
inline std::vector<Box> FaceBoxes(const std::vector<AX_ELEMENT*>& vFace)
{
    std::vector<Box> v;
    for (AX_ELEMENT* p : vFace) {
        Box b = {1e300, -1e300, 1e300, -1e300};
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(p, AX_LIST_FACE_LOOP))
            for (const auto& c : LoopCorners(pLoop))
                b = {std::min(b[0], c[0]), std::max(b[1], c[0]), std::min(b[2], c[1]), std::max(b[3], c[1])};
        v.push_back(b);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The faces' areas in the plane: outer loops counter-clockwise, holes
// clockwise.
inline double FacesArea(const std::vector<AX_ELEMENT*>& vFace)
{
    double d = 0;
    for (AX_ELEMENT* p : vFace)
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(p, AX_LIST_FACE_LOOP)) {
            const auto v = LoopCorners(pLoop);
            for (size_t i = 0; i < v.size(); ++i) {
                const auto& a = v[i];
                const auto& b = v[(i + 1) % v.size()];
                d += (a[0] * b[1] - b[0] * a[1]) / 2;
            }
        }
    return d;
}

}  // namespace planetest

#endif
