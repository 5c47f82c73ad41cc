#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFace.h"

#include "vuq_topology/shell_path_extrusion/ExtrusionSideFaceTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using ofstest::P3;
using ofstest::PI;
using Util = KtpOffsetLoopUtil;

using extest::ExtrusionSideFaceTest;

// Without taper the square's records meet all around: one closed sequence,
// four ruled faces sharing their four vertical bridges, each face the
// side's length times the distance.
TEST_F(ExtrusionSideFaceTest, SquareWithoutTaper)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    const st_ExtrudedEdgeSequenceList vv = Extrude(pFace, 2, 0);
    EXPECT_TRUE(m_bClosed);
    ASSERT_EQ(1u, vv.size());
    ASSERT_EQ(4u, vv[0].size());
    std::set<AX_ELEMENT*> sBridge;
    for (const st_ExtrudedEdgePtr& p : vv[0]) {
        AX_ELEMENT* pSide = p->GetSideFace();
        ASSERT_NE(nullptr, pSide);
        const std::vector<AX_ELEMENT*> vEdge = EdgesOf(pSide);
        ASSERT_EQ(4u, vEdge.size());
        // Bridge, loop edge, bridge, top edge.
        for (int i : {0, 2}) {
            sBridge.insert(vEdge[i]);
            EXPECT_EQ(2u, UseCount(vEdge[i]));
            const P3 a = VertexPoint(vEdge[i], false), b = VertexPoint(vEdge[i], true);
            ofstest::ExpectNear({a[0], a[1], 2}, b, 1e-9);
            EXPECT_NEAR(0, a[2], 1e-12);
        }
        EXPECT_EQ(p->GetPrototype(), shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)).at(&p - &vv[0][0]));
        int nTop = 0;
        AX_ELEMENT** apTop = nullptr;
        ASSERT_FALSE(p->GetTopEdges().IsNull());
        p->GetTopEdges()->GetAllElement(&nTop, reinterpret_cast<_AX_EDGE***>(&apTop));
        ASSERT_EQ(1, nTop);
        EXPECT_EQ(vEdge[3], apTop[0]);
        EXPECT_EQ(1u, UseCount(vEdge[3]));
        KtpFreeElementArray(&apTop);
        EXPECT_NEAR(8.0, Area(pSide), 0.01);
    }
    EXPECT_EQ(4u, sBridge.size());
}

// A closed sequence of one record: the face gets two distinct bridges on
// the circle's one vertex.
TEST_F(ExtrusionSideFaceTest, ClosedSingleRecord)
{
    AX_ELEMENT* pFace = NewCircleFace(2);
    const st_ExtrudedEdgeSequenceList vv = Extrude(pFace, 3, 0);
    EXPECT_TRUE(m_bClosed);
    ASSERT_EQ(1u, vv.size());
    ASSERT_EQ(1u, vv[0].size());
    const std::vector<AX_ELEMENT*> vEdge = EdgesOf(vv[0][0]->GetSideFace());
    ASSERT_EQ(4u, vEdge.size());
    EXPECT_NE(vEdge[0], vEdge[2]);
    for (int i : {0, 2}) {
        ofstest::ExpectNear({2, 0, 0}, VertexPoint(vEdge[i], false), 1e-9);
        ofstest::ExpectNear({2, 0, 3}, VertexPoint(vEdge[i], true), 1e-9);
    }
    EXPECT_NEAR(2 * PI * 2 * 3, Area(vv[0][0]->GetSideFace()), 0.05);
}

// With a taper the square's copies part at every corner: the corners get
// fans from the corner vertex to quarter arcs, cones because the arcs turn
// about the raised corners; all eight faces share their bridges.
TEST_F(ExtrusionSideFaceTest, TaperedSquareCornerCones)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    const st_ExtrudedEdgeSequenceList vv = Extrude(pFace, 1, 45);
    EXPECT_TRUE(m_bClosed);
    ASSERT_EQ(1u, vv.size());
    ASSERT_EQ(8u, vv[0].size());
    std::set<AX_ELEMENT*> sBridge;
    const std::vector<P3> vCorner = {{4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        AX_ELEMENT* pSide = vv[0][i]->GetSideFace();
        const std::vector<AX_ELEMENT*> vEdge = EdgesOf(pSide);
        if (i % 2 == 0) {
            ASSERT_EQ(4u, vEdge.size());
            sBridge.insert(vEdge[0]);
            sBridge.insert(vEdge[2]);
            // The side leans out by the taper: a slant of sqrt(2) along 4.
            EXPECT_NEAR(4 * std::sqrt(2.0), Area(pSide), 0.01);
            continue;
        }
        ASSERT_EQ(3u, vEdge.size());
        sBridge.insert(vEdge[0]);
        sBridge.insert(vEdge[1]);
        EXPECT_EQ(NF_TYPE_CONE, SurfaceType(pSide));
        for (int k : {0, 1}) {
            EXPECT_EQ(2u, UseCount(vEdge[k]));
            ofstest::ExpectNear(vCorner[i / 2], VertexPoint(vEdge[k], false), 1e-9);
        }
        // A quarter of the cone of slant sqrt(2) over radius 1.
        EXPECT_NEAR(0.25 * PI * std::sqrt(2.0), Area(pSide), 0.01);
    }
    EXPECT_EQ(8u, sBridge.size());
}

TEST_F(ExtrusionSideFaceTest, ConeTest)
{
    const double adDir[3] = {0, 0, 1};
    const st_ExtrudeOption z = st_MakeExtrudeOption(m_adTol, adDir, 2, 30);
    const double adApex[3] = {1, 1, 0};
    const struct {
        const char* acName;
        ofstest::CurvePtr pzCurve;
        bool bCone;
    } azCase[] = {
        {"AboutTheRaisedApex", ofstest::Arc({1, 1, 2}, 1, 0, 1), true},
        {"WithinTheTolerance", ofstest::Arc({1.005, 1, 2}, 1, 0, 1), true},
        {"CentredElsewhere", ofstest::Arc({1.5, 1, 2}, 1, 0, 1), false},
        {"AboutTheApexItself", ofstest::Arc({1, 1, 0}, 1, 0, 1), false},
        {"NotACircle", ofstest::Line({2, 1, 2}, {1, 2, 2}), false},
    };
    for (const auto& c : azCase)
        EXPECT_EQ(c.bCone, st_IsCreateCone(m_adTol, kModelTol, z, c.pzCurve.get(), adApex)) << c.acName;
}

// An inward arc notch whose tapered copy shrinks through its centre: the
// record stays a sequence of its own, and its face is a fan from the arc
// to the point where the copy collapses, raised to the height of the
// collapse; its two bridges end on two vertices there, used by it alone.
// The loop may run along the arc's edge or against it.
class DegeneratingEdgeTest : public ExtrusionSideFaceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DegeneratingEdgeTest, FanToTheCollapsePoint)
{
    const bool bAgainst = GetParam();
    axtest::BrepBodyBuilder& b = *m_pBuilder;
    std::vector<AX_ELEMENT*> v;
    for (const P3& p : std::vector<P3>{{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {4, 3, 0}, {4, 4, 0}, {0, 4, 0}})
        v.push_back(b.AddVertex(p));
    std::vector<axtest::BrepEdgeUse> vUse;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i == 2 && bAgainst)
            vUse.push_back({b.AddLineEdge(v[3], v[2]), -1});
        else
            vUse.push_back({b.AddLineEdge(v[i], v[(i + 1) % v.size()]), 1});
    }
    // The half circle about (4, 2) through (3, 2): clockwise from (4, 1),
    // or counter-clockwise from (4, 3) for the edge the loop runs against.
    NW_CIRCLE* pzCircle = nullptr;
    const double O[3] = {4, 2, 0}, Y[3] = {-1, 0, 0};
    const double X[3] = {0, bAgainst ? 1.0 : -1.0, 0};
    ASSERT_EQ(0, ac_CreateCircle(O, X, Y, 1, 0, PI, &pzCircle));
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, gm_CnvCircleToNURB(pzCircle, &pzArc));
    void* pv = pzCircle;
    nwFreGeo(&pv);
    fptest::SetEdgeCurve(vUse[2].pEdge, ofstest::CurvePtr(pzArc));
    AX_ELEMENT* pFace = b.AddPlanarFace(m_pShell, vUse);
    MarkPlane(pFace);

    const st_ExtrudedEdgeSequenceList vv = Extrude(pFace, 2, 45);
    EXPECT_FALSE(m_bClosed);
    ASSERT_EQ(2u, vv.size());
    ASSERT_EQ(1u, vv[0].size());
    const st_ExtrudedEdgePtr& pDegenerate = vv[0][0];
    EXPECT_FALSE(pDegenerate->IsValidGeometry());
    EXPECT_EQ(bAgainst ? -1 : 1, pDegenerate->GetDirection());
    EXPECT_TRUE(pDegenerate->GetTopEdges().IsNull());
    const std::vector<AX_ELEMENT*> vEdge = EdgesOf(pDegenerate->GetSideFace());
    ASSERT_EQ(3u, vEdge.size());
    EXPECT_EQ(vUse[2].pEdge, vEdge[0]);
    AX_ELEMENT* apApex[2] = {nullptr, nullptr};
    for (int i : {1, 2}) {
        EXPECT_EQ(1u, UseCount(vEdge[i]));
        ofstest::ExpectNear({4, 2, 1}, VertexPoint(vEdge[i], true), 1e-6);
        EXPECT_EQ(0, ax_GetEdgeEndVertex(vEdge[i], &apApex[i - 1]));
    }
    EXPECT_NE(apApex[0], apApex[1]);
    // Bridge 1 rises from the arc's loop end (4, 3), bridge 0 from (4, 1).
    ofstest::ExpectNear({4, 3, 0}, VertexPoint(vEdge[1], false), 1e-9);
    ofstest::ExpectNear({4, 1, 0}, VertexPoint(vEdge[2], false), 1e-9);
    // The other sequence starts on a bridge of its own and ends on one.
    ASSERT_EQ(11u, vv[1].size());
    for (const st_ExtrudedEdgePtr& p : vv[1])
        ASSERT_NE(nullptr, p->GetSideFace());
}

INSTANTIATE_TEST_SUITE_P(LoopSense, DegeneratingEdgeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& z) { return z.param ? "Against" : "Along"; });

TEST_F(ExtrusionSideFaceTest, Refusals)
{
    QrvErrorLogScope zLog;
    auto Message = [](auto f) -> std::string {
        try {
            f();
        } catch (const KxuException& e) {
            return e.GetMessage();
        }
        return "no exception";
    };
    const double adDir[3] = {0, 0, 1}, adZero[3] = {0, 0, 0};
    EXPECT_EQ("-90 < dTaperAngleDeg && dTaperAngleDeg < 90",
              Message([&] { st_MakeExtrudeOption(m_adTol, adDir, 1, 90); }));
    EXPECT_EQ("-90 < dTaperAngleDeg && dTaperAngleDeg < 90",
              Message([&] { st_MakeExtrudeOption(m_adTol, adDir, 1, -90); }));
    EXPECT_EQ("hxVecUnt", Message([&] { st_MakeExtrudeOption(m_adTol, adZero, 1, 0); }));

    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    AX_ELEMENT* pUvc = shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)).at(0);
    const st_ExtrudeOption z = st_MakeExtrudeOption(m_adTol, adDir, 1, 0);
    st_ExtrudedEdgePtr p = st_CreateUvcExtrudedEdge(m_adTol, kModelTol, pUvc, z);
    // An assertion: its text goes to the log as it is raised.
    Message([&] { st_MakeSideFaces(m_adTol, kModelTol, z, {{p}}, nullptr, false); });
    EXPECT_TRUE(zLog.Raised("pzBrepFactory != 0"));
    // A degenerate record without taper has no collapse to find.
    p->SetValidGeometry(false);
    EXPECT_EQ("adTol[1] < dOffsetLengthFull",
              Message([&] { st_MakeSideFaces(m_adTol, kModelTol, z, {{p}}, &m_zFactory, false); }));
    p->SetPrototype(pFace);
    EXPECT_EQ("unknown prototype type",
              Message([&] { st_MakeSideFaces(m_adTol, kModelTol, z, {{p}}, &m_zFactory, false); }));
    AX_ELEMENT* apIn[2] = {nullptr, nullptr};
    p->SetPrototype(pUvc);
    EXPECT_EQ("pzEdgeData->IsValidGeometry()",
              Message([&] { st_CreateEdgeDataSideFaceForUvc(m_adTol, apIn, p, &m_zFactory, apIn); }));
    EXPECT_EQ("apzBridgeEdgeIn != 0 && apzBridgeEdgeOut != 0",
              Message([&] { st_CreateEdgeDataSideFaceForUvc(m_adTol, nullptr, p, &m_zFactory, apIn); }));
    EXPECT_TRUE(zLog.HasName("st_MakeSideFaces"));
}

} // namespace
