// The turn round a vertex face by face and the scores of the faces round
// it, at corner (1, 0, 0) of the unit cube (vertex 2, where edge 1 ends and
// edges 2 and 10 start, between the bottom, front and right faces).
#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "vuq_list/ax_VertexEdgeUse.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using axtest::BREP_CUBE_ALL;
using axtest::BREP_CUBE_BOTTOM;
using axtest::BREP_CUBE_FRONT;
using axtest::BREP_CUBE_RIGHT;

class InsideDirTest : public cptest::CurveProjectionFixture {
protected:
    // The edges of the uses the turn visits, by their 1-based numbers.
    std::vector<int> Turn(AX_ELEMENT* pzFirstUvc, int iConnection)
    {
        struct Visits {
            const InsideDirTest* pzTest;
            std::vector<int> v;
        } z{this, {}};
        const st_VxeVisitor pfn = [](AX_ELEMENT* pzVxe, void* pData) {
            Visits& zv = *static_cast<Visits*>(pData);
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, ax_GetVxeEdge(pzVxe, &pzEdge));
            zv.v.push_back(zv.pzTest->NumberOf(pzEdge));
            return 0;
        };
        EXPECT_EQ(0, st_DoForAllVxeConnectedByFace(pzFirstUvc, iConnection, pfn, &z));
        return z.v;
    }

    int NumberOf(AX_ELEMENT* pzEdge) const
    {
        for (size_t i = 0; i < m_zShape.vEdge.size(); ++i)
            if (m_zShape.vEdge[i] == pzEdge)
                return static_cast<int>(i) + 1;
        return 0;
    }
};

TEST_F(InsideDirTest, TheTurnMeetsEveryEdgeOfAClosedCornerOnceAndBothSidesOfAnOpenOne)
{
    struct Case {
        const char* acName;
        unsigned uFaces;
        int iEdge;
        unsigned uFace;
        int iConnection;
        std::vector<int> viEdges;
    };
    const Case azCases[] = {
        {"closed corner from the bottom", BREP_CUBE_ALL, 1, BREP_CUBE_BOTTOM, 2, {1, 2, 10}},
        {"closed corner from the front", BREP_CUBE_ALL, 10, BREP_CUBE_FRONT, 1, {10, 1, 2}},
        // Without the front, edges 1 and 10 bound one face each.
        {"open corner from a rim edge", BREP_CUBE_ALL & ~BREP_CUBE_FRONT, 1, BREP_CUBE_BOTTOM, 2, {1, 2, 10}},
        {"open corner from the other rim edge", BREP_CUBE_ALL & ~BREP_CUBE_FRONT, 10, BREP_CUBE_RIGHT, 1, {10, 2, 1}},
        // From the inner edge the first pass stops at the rim and the
        // second turns the other way from the partner.
        {"open corner from the inner edge", BREP_CUBE_ALL & ~BREP_CUBE_FRONT, 2, BREP_CUBE_BOTTOM, 1, {2, 1, 2, 10}},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        BuildBox(c.uFaces);
        EXPECT_EQ(c.viEdges, Turn(UvcOn(Edge(c.iEdge), Face(c.uFace)), c.iConnection));
    }
}

TEST_F(InsideDirTest, EachFaceIsScoredByTheCurveDirectionInItsCorner)
{
    BuildBox(BREP_CUBE_ALL);
    AX_ELEMENT* pzBottom = Face(BREP_CUBE_BOTTOM);
    AX_ELEMENT* pzFront = Face(BREP_CUBE_FRONT);
    AX_ELEMENT* pzRight = Face(BREP_CUBE_RIGHT);
    const double r = std::sqrt(0.5), q = std::sqrt(1.0 / 3.0);
    struct Case {
        const char* acName;
        cptest::Point3 d;
        double dBottom, dFront, dRight;
    };
    const Case azCases[] = {
        // In the front's corner: its full in-plane part; on the border of
        // the others' corners: their in-plane parts.
        {"diagonally up the front", {-r, 0, r}, r, 1.0, r},
        // Along the outgoing boundary of the front (angle 0) and the
        // arriving one of the right face: both keep their full score.
        {"up edge 10", {0, 0, 1}, 0.0, 1.0, 1.0},
        // Outside every corner: the in-plane part cut by cos(135 degrees).
        {"out of the corner", {q, -q, -q}, -q, -q, -q},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        st_InsideDirData z;
        std::copy(m_adTol, m_adTol + 3, z.adTol);
        z.adCurvePoint[0] = 1.0;
        std::copy(c.d.begin(), c.d.end(), z.adCurveDir);
        ASSERT_EQ(0, st_DoForAllVxeConnectedByFace(UvcOn(Edge(1), pzBottom), 2, st_CheckInsideDirForVxe, &z));
        ASSERT_EQ(3u, z.mapScore.size());
        const std::map<AX_ELEMENT*, double> zExpected = {{pzBottom, c.dBottom}, {pzFront, c.dFront}, {pzRight, c.dRight}};
        for (const auto& e : zExpected) {
            const auto it = z.mapScore.find(e.first);
            ASSERT_NE(z.mapScore.end(), it);
            EXPECT_NEAR(e.second, it->second.dScore, 1e-9);
        }
        // The UV curve arriving at the vertex in each face, and its edge's
        // parameter there.
        EXPECT_EQ(UvcOn(Edge(2), pzBottom), z.mapScore.at(pzBottom).pzUvc);
        EXPECT_EQ(0.0, z.mapScore.at(pzBottom).dEdgeParam);
        EXPECT_EQ(UvcOn(Edge(1), pzFront), z.mapScore.at(pzFront).pzUvc);
        EXPECT_EQ(1.0, z.mapScore.at(pzFront).dEdgeParam);
        EXPECT_EQ(UvcOn(Edge(10), pzRight), z.mapScore.at(pzRight).pzUvc);
        EXPECT_EQ(0.0, z.mapScore.at(pzRight).dEdgeParam);
        // The map runs in element-id order.
        EXPECT_EQ(pzBottom, z.mapScore.begin()->first);
    }
}

TEST_F(InsideDirTest, ASurfaceNormalThatVanishesIsNotCalculated)
{
    // A face on the "plane" whose two directions are the same.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* e = b.AddLineEdge(v1, v2);
    AX_ELEMENT* pzFace = fptest::AddFaceOnSurface(b, nullptr, geotest::Plane({0, 0, 0}, {1, 0, 0}, {1, 0, 0}),
                                                  {{e, 1, {0, 0}, {1, 0}, 1}, {e, -1, {0, 0}, {1, 0}, 1}});
    QrvErrorLogScope zLog;
    double adN[3];
    EXPECT_EQ(1, st_CalcSurfaceNormalAtEdgeTerm(m_adTol, UvcOn(e, pzFace), 2, adN));
    EXPECT_TRUE(zLog.HasExact("st_CalcSurfaceNormalAtEdgeTerm", "normal vector is not calculated."));

    // On the cube the normal at the vertex end is the face's outward one.
    BuildBox(BREP_CUBE_ALL);
    ASSERT_EQ(0, st_CalcSurfaceNormalAtEdgeTerm(m_adTol, UvcOn(Edge(1), Face(BREP_CUBE_FRONT)), 2, adN));
    EXPECT_NEAR(0.0, adN[0], 1e-12);
    EXPECT_NEAR(-1.0, adN[1], 1e-12);
    EXPECT_NEAR(0.0, adN[2], 1e-12);
}

} // namespace
