#include "vuq_seam/sm_AddSeamVertex.h"
#include "vuq_seam/sm_CalcSeamInfo.h"
#include "vuq_seam/sm_SetConnectedSeamInfo.h"
#include "vuq_seam/sm_SetConnectingElmSeamInfo.h"
#include "vuq_seam/sm_SetSeamTerminalPoint.h"
#include "vuq_seam/sm_TraceSeamLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_seam/SeamTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// A seam info list of the given curves, with their end points and lengths.
class SeamList {
public:
    explicit SeamList(const double adTol[3], std::vector<geotest::CurvePtr> v)
    {
        EXPECT_EQ(0, sm_AllocSeamInfoList(&m_p));
        for (geotest::CurvePtr& pz : v) {
            SM_SEAM_INFO* p = nullptr;
            EXPECT_EQ(0, sm_AllocSeamInfo(&p));
            p->pzCurve = pz.release();
            EXPECT_EQ(0, sm_AppendSeamInfo(m_p, p));
            m_v.push_back(p);
        }
        EXPECT_EQ(0, sm_SetSeamTerminalPoint(adTol, m_p));
        EXPECT_EQ(0, sp_SetCurveLength(adTol, m_p));
    }
    ~SeamList() { freeSeamInfoList(&m_p); }
    SM_SEAM_INFO_LIST* List() const { return m_p; }
    SM_SEAM_INFO* operator[](size_t i) const { return m_v[i]; }

private:
    SM_SEAM_INFO_LIST* m_p = nullptr;
    std::vector<SM_SEAM_INFO*> m_v;
};

std::array<double, 3> PointOf(AX_ELEMENT* pVertex)
{
    std::array<double, 3> p{};
    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
    return p;
}

class SeamConnection : public seamtest::SeamFaceFixture {};

} // namespace

TEST_F(SeamConnection, SeamEndsThatMeetShareOneNewVertex)
{
    AX_ELEMENT* pFace = BuildCircleBand(M_PI / 2);
    const size_t nVertex = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size();
    // Two pieces up the cylinder meeting at half height, and a whole circle
    // round it at a quarter height.
    std::vector<geotest::CurvePtr> v;
    v.push_back(geotest::Line({kR, 0, 0.1}, {kR, 0, 0.5}));
    v.push_back(geotest::Line({kR, 0, 0.5}, {kR, 0, 0.9}));
    v.push_back(geotest::Arc({0, 0, 0.25}, kR, M_PI, 3 * M_PI, 4));
    SeamList s(m_adTol, std::move(v));
    ASSERT_EQ(0, sm_SetConnectedSeamInfo(m_adTol, pFace, s.List()));

    EXPECT_EQ(s[1], s[0]->pzEndLink);
    EXPECT_EQ(SM_LINK_START, s[0]->iEndLinkKind);
    EXPECT_EQ(s[0], s[1]->pzStartLink);
    EXPECT_EQ(SM_LINK_END, s[1]->iStartLinkKind);
    ASSERT_NE(nullptr, s[0]->pzEndVertex);
    EXPECT_EQ(s[0]->pzEndVertex, s[1]->pzStartVertex);
    const auto p = PointOf(s[0]->pzEndVertex);
    EXPECT_NEAR(0.5, p[2], 1e-9);
    // Ends that meet nothing keep no vertex and no link.
    EXPECT_EQ(nullptr, s[0]->pzStartVertex);
    EXPECT_EQ(nullptr, s[0]->pzStartLink);
    EXPECT_EQ(nullptr, s[1]->pzEndVertex);

    // The circle closes on itself: one vertex at both ends, each end linked
    // to the other.
    ASSERT_NE(nullptr, s[2]->pzStartVertex);
    EXPECT_EQ(s[2]->pzStartVertex, s[2]->pzEndVertex);
    EXPECT_EQ(s[2], s[2]->pzStartLink);
    EXPECT_EQ(SM_LINK_END, s[2]->iStartLinkKind);
    EXPECT_EQ(s[2], s[2]->pzEndLink);
    EXPECT_EQ(SM_LINK_START, s[2]->iEndLinkKind);
    EXPECT_EQ(nVertex + 2, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size());

    // The free ends get apex vertices linked to their own seam.
    ASSERT_EQ(0, sp_CreateAconeVertex(s.List()));
    ASSERT_NE(nullptr, s[0]->pzStartVertex);
    EXPECT_EQ(s[0], s[0]->pzStartLink);
    EXPECT_EQ(SM_LINK_START, s[0]->iStartLinkKind);
    EXPECT_EQ(s[1], s[1]->pzEndLink);
    EXPECT_EQ(SM_LINK_END, s[1]->iEndLinkKind);
    EXPECT_NEAR(0.1, PointOf(s[0]->pzStartVertex)[2], 1e-9);
    EXPECT_EQ(nVertex + 4, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size());
}

// Three pieces meeting at one point are chained counter-clockwise about the
// surface normal, seen from the asking piece.
TEST_F(SeamConnection, PiecesAroundAPointAreChainedByAngle)
{
    AX_ELEMENT* pFace = BuildRectangle();  // the plane z = 0, normal +z
    const std::array<double, 3> O{2, 2, 0};
    std::vector<geotest::CurvePtr> v;
    v.push_back(geotest::Line(O, {3, 2, 0}));   // east, asks
    v.push_back(geotest::Line({2, 1, 0}, O));   // ends at O from the south
    v.push_back(geotest::Line(O, {2, 3, 0}));   // north
    v.push_back(geotest::Line(O, {1, 2, 0}));   // west
    SeamList s(m_adTol, std::move(v));
    int n = 0;
    SM_SEAM_CANDIDATE* a = nullptr;
    ASSERT_EQ(0, sp_SearchConnectedSeamInfo(m_adTol, SM_LINK_START, s[0], &n, &a));
    ASSERT_EQ(3, n);
    ASSERT_EQ(0, sp_SetConnectedSeamInfo(m_adTol, SM_LINK_START, s[0], pFace, n, a));
    // Angles from east: north 90, west 180, south 270 degrees.
    EXPECT_EQ(s[2], a[0].pzSeam);
    EXPECT_NEAR(M_PI / 2, a[0].dAngle, 1e-9);
    EXPECT_EQ(s[3], a[1].pzSeam);
    EXPECT_EQ(s[1], a[2].pzSeam);
    EXPECT_NEAR(3 * M_PI / 2, a[2].dAngle, 1e-9);
    ax_free(reinterpret_cast<void**>(&a));
    // east -> south (the largest angle) -> west -> north -> east.
    EXPECT_EQ(s[1], s[0]->pzStartLink);
    EXPECT_EQ(SM_LINK_END, s[0]->iStartLinkKind);
    EXPECT_EQ(s[3], s[1]->pzEndLink);
    EXPECT_EQ(SM_LINK_START, s[1]->iEndLinkKind);
    EXPECT_EQ(s[2], s[3]->pzStartLink);
    EXPECT_EQ(s[0], s[2]->pzStartLink);
    EXPECT_EQ(SM_LINK_START, s[2]->iStartLinkKind);
    for (int i : {2, 3})
        EXPECT_EQ(s[0]->pzStartVertex, s[i]->pzStartVertex);
    EXPECT_EQ(s[0]->pzStartVertex, s[1]->pzEndVertex);
}

TEST_F(SeamConnection, SeamEndsOnTheFacesEdgesAndVertices)
{
    // The circles' vertices lie at 90 degrees; the seam line at 0 degrees
    // meets the circles three quarters along them.
    AX_ELEMENT* pFace = BuildCircleBand(M_PI / 2);
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE);
    const std::vector<AX_ELEMENT*> vVertex = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX);
    AX_ELEMENT* pLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front();
    std::vector<geotest::CurvePtr> v;
    v.push_back(geotest::Line({kR, 0, 0}, {kR, 0, 1}));
    v.push_back(geotest::Line({0, kR, 0}, {0, kR, 1}));
    v.push_back(geotest::Line({0, kR + 1e-4, 0.3}, {0, kR + 1e-4, 0.6}));
    SeamList s(m_adTol, std::move(v));
    ASSERT_EQ(0, sm_SetConnectingElmSeamInfo(m_adTol, pFace, s.List()));
    // On the edges, at their foot parameters.
    EXPECT_EQ(vEdge[0], s[0]->pzStartEdge);
    EXPECT_NEAR(0.75, s[0]->dStartParam, 1e-6);
    EXPECT_EQ(1, s[0]->iStartEdgeDirection);
    EXPECT_EQ(vEdge[1], s[0]->pzEndEdge);
    EXPECT_NEAR(0.75, s[0]->dEndParam, 1e-6);
    EXPECT_EQ(-1, s[0]->iEndEdgeDirection);
    EXPECT_EQ(pLoop, s[0]->pzStartLoop);
    EXPECT_EQ(pLoop, s[0]->pzEndLoop);
    EXPECT_EQ(nullptr, s[0]->pzStartVertex);
    // At the vertices.
    EXPECT_EQ(vVertex[0], s[1]->pzStartVertex);
    EXPECT_EQ(vVertex[1], s[1]->pzEndVertex);
    EXPECT_EQ(nullptr, s[1]->pzStartEdge);
    EXPECT_EQ(pLoop, s[1]->pzStartLoop);
    // Ends away from the boundary stay free.
    EXPECT_EQ(nullptr, s[2]->pzStartVertex);
    EXPECT_EQ(nullptr, s[2]->pzStartEdge);
    EXPECT_EQ(nullptr, s[2]->pzEndEdge);

    // The break parameters of the bottom circle, and the vertices they give.
    s[1]->pzStartEdge = vEdge[0];
    s[1]->dStartParam = 0.25;
    int n = 0;
    double* ad = nullptr;
    ASSERT_EQ(0, sp_GetDividingParamArray(vEdge[0], s.List(), &n, &ad));
    ASSERT_EQ(2, n);
    EXPECT_NEAR(0.25, ad[0], 1e-12);
    EXPECT_NEAR(0.75, ad[1], 1e-6);
    AX_ELEMENT* apzVertex[2] = {vVertex[1], vVertex[0]};
    ASSERT_EQ(0, sp_AssignBreakVertexToSeamInfo(m_adTol, vEdge[0], s.List(), n, ad, apzVertex));
    ax_free(reinterpret_cast<void**>(&ad));
    EXPECT_EQ(vVertex[0], s[0]->pzStartVertex);
    EXPECT_EQ(nullptr, s[0]->pzStartEdge);
    EXPECT_EQ(-1.0, s[0]->dStartParam);
    EXPECT_EQ(vVertex[1], s[1]->pzStartVertex);
    // The end on the top circle is untouched.
    EXPECT_EQ(vEdge[1], s[0]->pzEndEdge);
}

// A break at a parameter whose point lies at an end of the edge leaves the
// edge whole and hands out that end's vertex.
TEST_F(SeamConnection, ABreakAtAnEdgeEndLeavesTheEdgeWhole)
{
    BuildRectangle();
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE);
    const std::vector<AX_ELEMENT*> vVertex = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX);
    struct Case {
        const char* acName;
        double t;
        AX_ELEMENT* pVertex;
    };
    const Case aCase[] = {{"at the start", 1e-9, vVertex[0]}, {"at the end", 1.0 - 1e-9, vVertex[1]}};
    for (const Case& c : aCase) {
        AX_ELEMENT** apz = nullptr;
        QrvErrorLogScope log;
        ASSERT_EQ(0, sp_BreakEdge(m_adTol, -1.0, vEdge[0], 1, &c.t, &apz)) << c.acName;
        ASSERT_NE(nullptr, apz);
        EXPECT_EQ(c.pVertex, apz[0]) << c.acName;
        ax_free(reinterpret_cast<void**>(&apz));
        EXPECT_EQ(vEdge.size(), axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size()) << c.acName;
    }
    // Two breaks on one end: the second cannot follow.
    const double ad[2] = {1.0 - 1e-9, 1.0 - 1e-10};
    AX_ELEMENT** apz = nullptr;
    QrvErrorLogScope log;
    EXPECT_EQ(100, sp_BreakEdge(m_adTol, -1.0, vEdge[0], 2, ad, &apz));
    EXPECT_TRUE(log.Has("sp_BreakEdge", "failed to break"));
    EXPECT_EQ(nullptr, apz);
}

TEST_F(SeamConnection, FinishFlagsAndSearchDirections)
{
    SM_SEAM_INFO z{};
    const struct {
        int iFlag, iNextDir;
    } aDir[] = {{0, 1}, {1, 2}, {2, 1}, {3, 3}};
    for (const auto& c : aDir) {
        z.iFinishFlag = c.iFlag;
        int iDir = -1;
        ASSERT_EQ(0, sm_GetNextSeamSearchDir(&z, &iDir));
        EXPECT_EQ(c.iNextDir, iDir) << c.iFlag;
    }
    int iDir = 0;
    EXPECT_EQ(1, sm_GetNextSeamSearchDir(nullptr, &iDir));

    const struct {
        int iFlag, iDir, iRc, iAfter;
    } aSet[] = {{0, 1, 0, 1}, {0, 2, 0, 2}, {1, 2, 0, 3}, {2, 1, 0, 3}, {1, 1, 10, 1}, {2, 2, 20, 2}, {3, 1, 10, 3}};
    for (const auto& c : aSet) {
        z.iFinishFlag = c.iFlag;
        QrvErrorLogScope log;
        EXPECT_EQ(c.iRc, sp_SetFinishFlag(c.iDir, &z)) << c.iFlag << " " << c.iDir;
        EXPECT_EQ(c.iAfter, z.iFinishFlag) << c.iFlag << " " << c.iDir;
        if (c.iRc != 0) {
            EXPECT_TRUE(log.Has("sp_SetFinishFlag", "already set finish flag !"));
        }
    }
    z.iFinishFlag = 2;
    EXPECT_EQ(1, sp_IsSeamDirectionTraced(2, &z));
    EXPECT_EQ(0, sp_IsSeamDirectionTraced(1, &z));
    z.iFinishFlag = 3;
    EXPECT_EQ(1, sp_IsSeamDirectionTraced(1, &z));
}

// One edge carrying two seam ends is broken into three; the second break
// lies on the rest of the edge.
TEST_F(SeamConnection, AnEdgeBrokenAtTwoParameters)
{
    BuildRectangle();
    AX_ELEMENT* pEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).front();  // (1, 0, 0) to (3, 0, 0)
    const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    const double ad[2] = {0.25, 0.75};
    AX_ELEMENT** apz = nullptr;
    QrvErrorLogScope log;
    ASSERT_EQ(0, sp_BreakEdge(m_adTol, -1.0, pEdge, 2, ad, &apz));
    ASSERT_NE(nullptr, apz);
    EXPECT_NEAR(1.5, PointOf(apz[0])[0], 1e-9);
    EXPECT_NEAR(2.5, PointOf(apz[1])[0], 1e-9);
    ax_free(reinterpret_cast<void**>(&apz));
    EXPECT_EQ(nEdge + 2, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());

    // Two ends at one parameter: the second break cannot follow the first.
    AX_ELEMENT* pOther = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).front();
    const double adSame[2] = {0.4, 0.4};
    EXPECT_EQ(110, sp_BreakEdge(m_adTol, -1.0, pOther, 2, adSame, &apz));
    EXPECT_EQ(nullptr, apz);
}
