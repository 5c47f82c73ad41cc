// Test support of the face building from edges: the square (0, 0) ..
// (10, 10) with the hole (3, 3) .. (7, 7) in the plane z = 0, as wire edges
// or as faces, and what the faces of a body look like.
//
//   Corners 0 to 3 the square's (counter-clockwise from the origin), 4 to 7
//   the hole's; edges 0 to 3 the square's sides and 4 to 7 the hole's, each
//   counter-clockwise; edge 8 the diagonal from corner 0 to corner 2.
#ifndef WIREFRAME_FACES_TEST_SUPPORT_H
#define WIREFRAME_FACES_TEST_SUPPORT_H

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_uv/ax_stfcpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace wftest {

using tjtest::P3;
using tjtest::Use;

class WireframeFacesFixture : public tjtest::TangentJoinFixture {
protected:
    static std::vector<P3> Corners()
    {
        return {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}};
    }
    static std::vector<uvtest::EdgeDef> SquareEdges()
    {
        const std::vector<P3> v = Corners();
        std::vector<uvtest::EdgeDef> vEdge;
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({i, (i + 1) % 4, uvtest::Line(v[i], v[(i + 1) % 4])});
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({4 + i, 4 + (i + 1) % 4, uvtest::Line(v[4 + i], v[4 + (i + 1) % 4])});
        vEdge.push_back({0, 2, uvtest::Line(v[0], v[2])});
        return vEdge;
    }
    // The wire edges and a trimmed surface on z = 0 without faces.
    void NewWireSquare()
    {
        m_pzBody = NewBody(Corners(), SquareEdges(), {});
        m_vzPlane.push_back(geotest::Plane({-10, -10, 0}, {30, 0, 0}, {0, 30, 0}));
        AX_MATERIAL_COLOR zColor{};
        ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        ASSERT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, m_vzPlane.back().get(), &pzSurf));
        ASSERT_EQ(0, ax_cretsr(1, pzSurf, &m_pzTSur));
    }
    // Faces on z = 0 from the square's edges, each a list of loops.
    void NewSquareFaces(const std::vector<std::vector<std::vector<Use>>>& vvvLoop)
    {
        std::vector<tjtest::FaceDef> vFace;
        for (const auto& vv : vvvLoop)
            vFace.push_back({vv});
        m_pzBody = NewBody(Corners(), SquareEdges(), vFace);
        for (AX_ELEMENT* pzFace : m_vFace)
            ASSERT_EQ(0, ax_stfcpu(pzFace));
    }
    static double Area(AX_ELEMENT* pzFace)
    {
        const double adMeshTol[2] = {0.1, 15.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pzFace, &d));
        return d;
    }
    // The edge ids of each loop of the face, negative for a use against
    // the edge, each loop turned to start at
    // its smallest id, so that loops compare whatever their start.
    static std::vector<std::vector<int>> LoopsOf(AX_ELEMENT* pzFace)
    {
        std::vector<std::vector<int>> vv;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            std::vector<int> v;
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                int iDir = 0;
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
                v.push_back(iDir * EdgeIndex(pzEdge));
            }
            std::rotate(v.begin(), std::min_element(v.begin(), v.end(), [](int a, int b) {
                                       return std::abs(a) < std::abs(b);
                                   }),
                        v.end());
            vv.push_back(v);
        }
        return vv;
    }
    // Edge i of the fixture has id i + 1, so that a sign can carry the
    // direction.
    static int EdgeIndex(AX_ELEMENT* pzEdge) { return IdOf(pzEdge); }
    static int MaxFaceId()
    {
        int i = 0;
        EXPECT_EQ(0, ax_mxfcid2(&i));
        return i;
    }
    void SetUp() override
    {
        TangentJoinFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(adTol));
    }

    double adTol[3] = {0, 0, 0};
    AX_ELEMENT* m_pzTSur = nullptr;
    _AX_BODY* m_pzBody = nullptr;
};

} // namespace wftest

#endif
