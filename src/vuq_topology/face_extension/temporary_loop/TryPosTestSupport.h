// Test support of the try positions of temporary loops: a box whose edge
// was chamfered and whose chamfer face was removed, so that a hole of four
// free edges is left for the neighbouring faces to close.
//
//   ChamferHoleFixture  the box [0, 2]^3 cut by the chamfer from
//       (y = 0, z = 1) to (y = 1, z = 2) along x, outward faces, all in one
//       body made current; the chamfer face is missing. Its hole:
//         e8  v4 (0, 0, 1) -> v5 (2, 0, 1)   in the front face  (y = 0)
//         e13 v5 -> v6 (2, 1, 2)             in the right face  (x = 2)
//         e9  v6 -> v7 (0, 1, 2)             in the top face    (z = 2)
//         e14 v4 -> v7                       in the left face   (x = 0)
//       m_pLoop is the temporary loop e8, e13, e9, e14 (v4, v5, v6, v7 in
//       loop order), m_vWork its uv-curves. Item(i) is the try position at
//       the i-th corner: key and last uv-curve m_vWork[i], start vertex the
//       i-th corner, both flags 1. The faces meet again along the box's
//       lost edges: the corners C0 = (0, 0, 2) and C1 = (2, 0, 2).
//       Curves put into m_vItem are freed after the test. Model
//       tolerance 5 (short length) is 0.01. ExtendFacePlanes() gives the
//       hole's four faces planes reaching over [-1, 3] in both their
//       directions, as extended faces have, so that points beyond the hole
//       project onto them unmoved.
//
//   HoleEdgesFixture  the same with the extended planes; MakeEdge(i) gives
//       try position i the edge from its corner up to the lost corner of
//       its two faces, (0, 0, 2) for v4 and v7, (2, 0, 2) for v5 and v6
//       (or along the given curve), each with its own end vertex, as the
//       cut of a curve that meets the next position's curve at its end.
#ifndef TRY_POS_TEST_SUPPORT_H
#define TRY_POS_TEST_SUPPORT_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace trypostest {

using Point = std::array<double, 3>;

enum Face { BOTTOM, FRONT, RIGHT, BACK, LEFT, TOP };

class ChamferHoleFixture : public shapetest::ElementShapesFixture {
protected:
    static constexpr double kShort = 0.01;

    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, kShort));
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const Point aP[10] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 1},
                              {2, 0, 1}, {2, 1, 2}, {0, 1, 2}, {2, 2, 2}, {0, 2, 2}};
        for (const Point& p : aP)
            v.push_back(b.AddVertex(p));
        const int aiEdge[15][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5}, {2, 8}, {3, 9},
                                   {4, 5}, {6, 7}, {8, 9}, {6, 8}, {7, 9}, {5, 6}, {4, 7}};
        for (const auto& a : aiEdge)
            e.push_back(b.AddLineEdge(v[static_cast<size_t>(a[0])], v[static_cast<size_t>(a[1])]));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        ASSERT_EQ(0, ax_SetShellOpenClose(pShell, -1));
        f.push_back(b.AddPlanarFace(pShell, {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}}));
        f.push_back(b.AddPlanarFace(pShell, {{e[0], 1}, {e[5], 1}, {e[8], -1}, {e[4], -1}}));
        f.push_back(b.AddPlanarFace(pShell, {{e[1], 1}, {e[6], 1}, {e[11], -1}, {e[13], -1}, {e[5], -1}}));
        f.push_back(b.AddPlanarFace(pShell, {{e[2], 1}, {e[7], 1}, {e[10], -1}, {e[6], -1}}));
        f.push_back(b.AddPlanarFace(pShell, {{e[3], 1}, {e[4], 1}, {e[14], 1}, {e[12], 1}, {e[7], -1}}));
        f.push_back(b.AddPlanarFace(pShell, {{e[9], -1}, {e[11], 1}, {e[10], 1}, {e[12], -1}}));
        // The fixture itself: only the hole's edges are free.
        for (size_t i = 0; i < e.size(); ++i) {
            const bool bFree = i == 8 || i == 9 || i == 13 || i == 14;
            EXPECT_EQ(bFree ? 1 : 2, edgeUvcCount(e[i])) << "edge " << i;
        }
        std::vector<AX_ELEMENT*> vHole = {e[8], e[13], e[9], e[14]};
        int bOpen = -1;
        ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vHole.data(), &m_pLoop, &bOpen));
        ASSERT_EQ(0, bOpen);
        m_vWork = shapetest::UvcsOf(m_pLoop);
        ASSERT_EQ(4u, m_vWork.size());
        // The loop must run v4, v5, v6, v7 for the corners below.
        for (size_t i = 0; i < 4; ++i) {
            AX_ELEMENT* pStart = nullptr;
            ASSERT_EQ(0, ax_GetUvcInfoInLoop(m_vWork[i], nullptr, nullptr, &pStart, nullptr, nullptr, nullptr));
            ASSERT_EQ(Corner(static_cast<int>(i)), pStart) << i;
        }
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTole));
        m_vItem.assign(4, AX_INT_TRY_POS{});
        for (int i = 0; i < 4; ++i)
            m_vItem[static_cast<size_t>(i)] = Item(i);
    }

    void TearDown() override
    {
        for (AX_INT_TRY_POS& z : m_vItem) {
            if (z.pzIntCurve != nullptr)
                nwFreNbs(&z.pzIntCurve);
            if (z.pzBackCurve != nullptr)
                nwFreNbs(&z.pzBackCurve);
        }
        if (m_pLoop != nullptr) {
            EXPECT_EQ(0, ax_dellop(1, m_pLoop));
        }
        ElementShapesFixture::TearDown();
    }

    void ExtendFacePlanes()
    {
        const struct {
            Face iFace;
            Point o, du, dv;
        } aPlane[] = {{FRONT, {-1, 0, -1}, {4, 0, 0}, {0, 0, 4}},
                      {RIGHT, {2, -1, -1}, {0, 4, 0}, {0, 0, 4}},
                      {TOP, {-1, -1, 2}, {4, 0, 0}, {0, 4, 0}},
                      {LEFT, {0, 3, -1}, {0, -4, 0}, {0, 0, 4}}};
        for (const auto& z : aPlane) {
            AX_ELEMENT* pTSur = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(f[static_cast<size_t>(z.iFace)], &pTSur));
            geotest::SurfacePtr pz = geotest::Plane(z.o, z.du, z.dv);
            ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pz.get()));
        }
    }

    static int edgeUvcCount(AX_ELEMENT* pEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &n));
        return n;
    }

    // v4, v5, v6, v7: the start vertices of the loop's uv-curves.
    AX_ELEMENT* Corner(int i) const { return v.at(static_cast<size_t>(4 + i)); }

    AX_INT_TRY_POS Item(int i) const
    {
        AX_INT_TRY_POS z{};
        z.fTryPos = 1;
        z.fTrimType = 1;
        z.pzKeyUvc = m_vWork.at(static_cast<size_t>(i));
        z.pzLastUvc = z.pzKeyUvc;
        z.pzStartVertex = Corner(i);
        return z;
    }

    static NW_CURVE* Line(const Point& a, const Point& b) { return geotest::Line(a, b).release(); }

    static Point PointOf(AX_ELEMENT* pVertex)
    {
        Point p = {NAN, NAN, NAN};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }

    // The end points of an edge's curve.
    std::array<Point, 2> EndsOf(AX_ELEMENT* pEdge) const
    {
        std::array<Point, 2> a{};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        if (pz != nullptr) {
            EXPECT_EQ(0, gm_GetNbcTerminals(m_adTole, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        }
        return a;
    }

    static double Distance(const Point& a, const Point& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }

    std::vector<AX_ELEMENT*> v, e, f;
    AX_ELEMENT* m_pLoop = nullptr;
    std::vector<AX_ELEMENT*> m_vWork;
    std::vector<AX_INT_TRY_POS> m_vItem;
    double m_adTole[3] = {0, 0, 0};
};

class HoleEdgesFixture : public ChamferHoleFixture {
protected:
    void SetUp() override
    {
        ChamferHoleFixture::SetUp();
        ExtendFacePlanes();
    }

    static constexpr Point kLost[4] = {{0, 0, 2}, {2, 0, 2}, {2, 0, 2}, {0, 0, 2}};

    void MakeEdge(int i, NW_CURVE* pzCurve = nullptr)
    {
        AX_INT_TRY_POS& z = m_vItem.at(static_cast<size_t>(i));
        z.pzIntCurve = pzCurve != nullptr ? pzCurve : Line(PointOf(Corner(i)), kLost[i]);
        z.dParamLimit = 1e9;
        // The whole curve: it meets the next position's curve at its end.
        double t0 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(z.pzIntCurve, &t0, &z.dEndParam));
        z.fEndKnown = 1;
        z.iEndRank = 1;
        ASSERT_EQ(0, ax_CreateEdge4IntersectionCurve(m_adTole, 0.01, 0, &z, 1));
        ASSERT_NE(nullptr, z.pzEdge);
        ASSERT_NE(nullptr, z.pzEndVertex);
    }
    void MakeAllEdges()
    {
        for (int i = 0; i < 4; ++i)
            MakeEdge(i);
    }

    // The uv-curve of the same edge in the neighbouring face.
    static AX_ELEMENT* Partner(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdge(pUvc, &p));
        return p;
    }
    static AX_ELEMENT* LoopOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstLoop(pFace, &p));
        return p;
    }
    static int MaxEdgeId()
    {
        int i = 0;
        EXPECT_EQ(0, ax_mxegid2(&i));
        return i;
    }
    std::array<Point, 2> VertexPointsOf(AX_ELEMENT* pEdge) const
    {
        AX_ELEMENT *pS = nullptr, *pE = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
        return {PointOf(pS), PointOf(pE)};
    }
    // The polyline through the points, one span each.
    static NW_CURVE* Polyline(const std::vector<Point>& vp)
    {
        std::vector<double> vCpnt, vKnot{0.0};
        for (size_t i = 0; i < vp.size(); ++i) {
            vCpnt.insert(vCpnt.end(), {vp[i][0], vp[i][1], vp[i][2], 1.0});
            vKnot.push_back(static_cast<double>(i));
        }
        vKnot.push_back(static_cast<double>(vp.size() - 1));
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int>(vp.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return pz;
    }
};


} // namespace trypostest

#endif
