// Test support of the chamfer recognition: bodies of planar faces built
// with the B-rep builder, each in a body of its own made current.
//
//   BuildPrism(polygon, L)  the polygon of the (y, z) plane, counter-clockwise,
//                        swept along x from 0 to L: face 0 the cap at x = 0,
//                        face 1 the cap at x = L, face 2 + i the side over
//                        the polygon's edge i (from point i to point i + 1);
//                        outward normals, a closed shell.
//   BuildChamferedBlock() the block [0, 4] x [0, 3] x [0, 3] whose edge at
//                        y = 0, z = 3 is bevelled with the leg 1 on the top
//                        face and the leg 2 on the front face: the bevel
//                        (face 5, m_pBevel) runs from (y, z) = (1, 3) to
//                        (0, 1), width sqrt(5), meeting the top at 63.43
//                        and the front at 26.57 degrees between the face
//                        normals; both joins convex.
//   BuildPlateWithHole()  one square face with a square hole.
//   BuildPolyhedron(points, faces) a closed shell of planar faces, each given
//                        by its corner indices counter-clockwise seen from
//                        outside; one edge per pair of neighbouring corners
//                        (EdgeBetween).
//   BuildTwoChamfersWithCorner() the block [0, 4] x [0, 4] x [0, 3] whose top
//                        edges at y = 0 and at x = 0 are bevelled with legs
//                        1 (45 degrees, width sqrt(2)), the bevels ending at
//                        the corner face z = x + y + 1 that cuts the block's
//                        corner: faces 0 bottom, 1 front (y = 0), 2 right
//                        (x = 4), 3 back (y = 4), 4 left (x = 0), 5 top,
//                        6 the bevel along x (m_pBevel), 7 the bevel along
//                        y (m_pBevel2), 8 the corner face (m_pCorner).
#ifndef CHAMFER_BLOCK_TEST_SUPPORT_H
#define CHAMFER_BLOCK_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace chamfertest {

using Point2 = std::array<double, 2>;

class ChamferBlockFixture : public axtest::BrepBodyFixture {
protected:
    // Marks of bodies belong to the model, which needs its id table.
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        BrepBodyFixture::TearDown();
    }

    axtest::BrepHandles BuildPrism(const std::vector<Point2>& vPolygon, double dLength)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const size_t n = vPolygon.size();
        std::vector<AX_ELEMENT*> v0, v1, e0, e1, eLat;
        for (const Point2& p : vPolygon) {
            v0.push_back(b.AddVertex({0.0, p[0], p[1]}));
            v1.push_back(b.AddVertex({dLength, p[0], p[1]}));
        }
        for (size_t i = 0; i < n; ++i) {
            e0.push_back(b.AddLineEdge(v0[i], v0[(i + 1) % n]));
            e1.push_back(b.AddLineEdge(v1[i], v1[(i + 1) % n]));
            eLat.push_back(b.AddLineEdge(v0[i], v1[i]));
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        std::vector<axtest::BrepEdgeUse> vCap0, vCap1;
        vCap0.push_back({e0[n - 1], -1});
        for (size_t i = n - 1; i-- > 0;)
            vCap0.push_back({e0[i], -1});
        for (size_t i = 0; i < n; ++i)
            vCap1.push_back({e1[i], 1});
        b.AddPlanarFace(pShell, vCap0);
        b.AddPlanarFace(pShell, vCap1);
        for (size_t i = 0; i < n; ++i)
            b.AddPlanarFace(pShell, {{e0[i], 1}, {eLat[(i + 1) % n], 1}, {e1[i], -1}, {eLat[i], -1}});
        return b.Handles();
    }

    axtest::BrepHandles BuildChamferedBlock()
    {
        axtest::BrepHandles z = BuildPrism({{0, 0}, {3, 0}, {3, 3}, {1, 3}, {0, 1}}, 4.0);
        m_pBevel = z.vFace[5];
        return z;
    }

    // The square [0, 3]^2 at z = 0 with the square hole [1, 2]^2, alone in
    // an open shell.
    AX_ELEMENT* BuildPlateWithHole()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        auto square = [&b](double lo, double hi, bool bReversed) {
            AX_ELEMENT* v[4] = {b.AddVertex({lo, lo, 0}), b.AddVertex({hi, lo, 0}), b.AddVertex({hi, hi, 0}),
                                b.AddVertex({lo, hi, 0})};
            std::vector<axtest::BrepEdgeUse> vUse;
            for (int i = 0; i < 4; ++i)
                vUse.push_back({b.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
            if (bReversed) {
                std::reverse(vUse.begin(), vUse.end());
                for (axtest::BrepEdgeUse& u : vUse)
                    u.iSense = -1;
            }
            return vUse;
        };
        AX_ELEMENT* pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), square(0.0, 3.0, false));
        b.AddLoop(pFace, square(1.0, 2.0, true), 1);
        return pFace;
    }

    axtest::BrepHandles BuildPolyhedron(const std::vector<axtest::BrepPoint3>& vPoint,
                                        const std::vector<std::vector<int>>& vvFace)
    {
        m_pzBody = NewBody();
        m_mEdge.clear();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<AX_ELEMENT*> vVertex;
        for (const axtest::BrepPoint3& p : vPoint)
            vVertex.push_back(b.AddVertex(p));
        std::map<std::pair<int, int>, AX_ELEMENT*> mEdge;
        std::vector<std::vector<axtest::BrepEdgeUse>> vvUse;
        for (const std::vector<int>& vCorner : vvFace) {
            std::vector<axtest::BrepEdgeUse> vUse;
            for (size_t i = 0; i < vCorner.size(); ++i) {
                const int a = vCorner[i], c = vCorner[(i + 1) % vCorner.size()];
                const auto it = mEdge.find({c, a});
                if (it != mEdge.end()) {
                    vUse.push_back({it->second, -1});
                } else {
                    AX_ELEMENT* pEdge = b.AddLineEdge(vVertex[static_cast<size_t>(a)], vVertex[static_cast<size_t>(c)]);
                    mEdge[{a, c}] = pEdge;
                    m_mEdge[{std::min(a, c), std::max(a, c)}] = pEdge;
                    vUse.push_back({pEdge, 1});
                }
            }
            vvUse.push_back(vUse);
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        for (const std::vector<axtest::BrepEdgeUse>& vUse : vvUse)
            b.AddPlanarFace(pShell, vUse);
        return b.Handles();
    }

    axtest::BrepHandles BuildTwoChamfersWithCorner()
    {
        // 0-3 bottom; 4 (0,0,1); 5 (1,0,2); 6 (4,0,2); 7 (0,1,2); 8 (0,4,2);
        // 9 (1,1,3); 10 (4,1,3); 11 (4,4,3); 12 (1,4,3).
        const std::vector<axtest::BrepPoint3> vPoint = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 1},
                                                        {1, 0, 2}, {4, 0, 2}, {0, 1, 2}, {0, 4, 2}, {1, 1, 3},
                                                        {4, 1, 3}, {4, 4, 3}, {1, 4, 3}};
        const std::vector<std::vector<int>> vvFace = {
            {0, 3, 2, 1},        // bottom
            {0, 1, 6, 5, 4},     // front
            {1, 2, 11, 10, 6},   // right
            {2, 3, 8, 12, 11},   // back
            {3, 0, 4, 7, 8},     // left
            {9, 10, 11, 12},     // top
            {5, 6, 10, 9},       // bevel along x
            {7, 9, 12, 8},       // bevel along y
            {4, 5, 9, 7},        // corner
        };
        axtest::BrepHandles z = BuildPolyhedron(vPoint, vvFace);
        m_pBevel = z.vFace[6];
        m_pBevel2 = z.vFace[7];
        m_pCorner = z.vFace[8];
        return z;
    }

    // The edge of BuildPolyhedron between two corners.
    AX_ELEMENT* EdgeBetween(int a, int c) const { return m_mEdge.at({std::min(a, c), std::max(a, c)}); }

    // A bare attribute of the type on the face, as a recogniser leaves one.
    AX_ELEMENT* AttachNewAttr(AX_ELEMENT* pFace, int iType)
    {
        int iId = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &iId));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iId + 1, iType, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &pzAttr));
        EXPECT_EQ(0, ax_AttachAttribute(pFace, pzAttr));
        return pzAttr;
    }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pBevel = nullptr;
    AX_ELEMENT* m_pBevel2 = nullptr;
    AX_ELEMENT* m_pCorner = nullptr;
    std::map<std::pair<int, int>, AX_ELEMENT*> m_mEdge;
};

} // namespace chamfertest

#endif
