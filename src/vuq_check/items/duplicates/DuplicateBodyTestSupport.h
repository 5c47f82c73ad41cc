// Test support of the duplicate checks and of the steps that remove what
// they find: bodies built with the B-rep builder that hold geometry twice.
//
//   DoubleFace      a second face on the edges of a face, run the same way,
//                   on a trimmed surface of its own with the same plane; in
//                   the given shell or in none.
//   AddSquare       a face of its own vertices and edges on the square
//                   [x0, x1] x [y0, y1] at height z, facing +z.
//   AddSheet        an open shell in a volume of its own, for AddSquare.
//   FaceAreaOf      the true area of a planar face from its edge polygon.
#ifndef DUPLICATE_BODY_TEST_SUPPORT_H
#define DUPLICATE_BODY_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <array>
#include <cmath>
#include <vector>

namespace duptest {

using axtest::BrepBodyBuilder;
using axtest::BrepEdgeUse;

// The edge uses of the face's first loop, in loop order.
inline std::vector<BrepEdgeUse> UsesOf(AX_ELEMENT* pFace)
{
    std::vector<BrepEdgeUse> v;
    AX_ELEMENT* pLoop = nullptr;
    EXPECT_EQ(0, ax_GetFaceFirstLoop(pFace, &pLoop));
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pEdge = nullptr;
        int iSense = 0;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iSense));
        v.push_back({pEdge, iSense});
    }
    return v;
}

inline AX_ELEMENT* DoubleFace(BrepBodyBuilder& zBuilder, AX_ELEMENT* pFace, AX_ELEMENT* pShell)
{
    return zBuilder.AddPlanarFace(pShell, UsesOf(pFace));
}

inline AX_ELEMENT* AddSquare(BrepBodyBuilder& zBuilder, AX_ELEMENT* pShell, double x0, double x1, double y0,
                             double y1, double z)
{
    AX_ELEMENT* v[4] = {zBuilder.AddVertex({x0, y0, z}), zBuilder.AddVertex({x1, y0, z}),
                        zBuilder.AddVertex({x1, y1, z}), zBuilder.AddVertex({x0, y1, z})};
    std::vector<BrepEdgeUse> vUses;
    for (int i = 0; i < 4; ++i)
        vUses.push_back({zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
    return zBuilder.AddPlanarFace(pShell, vUses);
}

inline AX_ELEMENT* AddSheet(BrepBodyBuilder& zBuilder)
{
    AX_ELEMENT* pShell = zBuilder.AddShell(zBuilder.AddVolume());
    axtest::BrepObjectOf<mox::KxmBrepShell>(pShell)->SetOpenCloseForVuqInternalUse(1);
    return pShell;
}

// Half the length of the sum of the cross products of the loop's corners.
inline double FaceAreaOf(AX_ELEMENT* pFace)
{
    std::vector<std::array<double, 3>> vCorner;
    for (const BrepEdgeUse& use : UsesOf(pFace)) {
        AX_ELEMENT* pStart = use.iSense > 0 ? BrepBodyBuilder::StartOf(use.pEdge) : BrepBodyBuilder::EndOf(use.pEdge);
        vCorner.push_back(BrepBodyBuilder::PointOf(pStart));
    }
    double s[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < vCorner.size(); ++i) {
        const std::array<double, 3>& a = vCorner[i];
        const std::array<double, 3>& b = vCorner[(i + 1) % vCorner.size()];
        s[0] += a[1] * b[2] - a[2] * b[1];
        s[1] += a[2] * b[0] - a[0] * b[2];
        s[2] += a[0] * b[1] - a[1] * b[0];
    }
    return 0.5 * std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
}

} // namespace duptest

#endif
