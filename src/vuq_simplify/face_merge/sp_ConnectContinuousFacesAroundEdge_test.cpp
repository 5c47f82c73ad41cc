// Two faces that continue each other across an edge become one face.
#include "vuq_simplify/face_merge/sp_ConnectContinuousFacesAroundEdge.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class ConnectContinuousFacesTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        m_iSavedCheck = sp_GetMergeFacesAnalyticCheck();
        erClear();
    }
    void TearDown() override
    {
        sp_SetMergeFacesAnalyticCheck(m_iSavedCheck);
        erClear();
        BrepBodyFixture::TearDown();
    }
    // The unit cube whose top is split at x = s into two rectangles.
    degentest::TiledTopBox SplitTop(double s)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return degentest::AddTiledTopBox(b, {{{{0, 0}, {s, 0}, {s, 1}, {0, 1}}, {}},
                                             {{{s, 0}, {1, 0}, {1, 1}, {s, 1}}, {}}});
    }
    // The edge shared by two faces.
    AX_ELEMENT* EdgeBetween(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
    {
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
            const std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
            void* pv = apz;
            ax_free(&pv);
            if (v.size() == 2 && std::count(v.begin(), v.end(), pzA) == 1 && std::count(v.begin(), v.end(), pzB) == 1)
                return pzEdge;
        }
        ADD_FAILURE() << "no shared edge";
        return nullptr;
    }
    size_t FaceCount() { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size(); }
    double m_adTol[3] = {};
    int m_iSavedCheck = 1;
    _AX_BODY* m_pzBody = nullptr;
};

// The halves of the cube's top become one face by each join: the cube
// keeps its volume, the top its area, the shell stays closed and the edge
// between the halves is gone.
TEST_F(ConnectContinuousFacesTest, HalvesOfAFlatTopBecomeOneFace)
{
    struct Case {
        const char* acName;
        int iMode;
        int bAnalyticCheck;
        // 1 the extended-surface join; 2 the iso-parameter join, the second
        // half continuing the first above its u = 0.
        int iDone;
    };
    const Case aCase[] = {
        {"iso-parameter join", SP_JOIN_ISOPARAMETER, 0, 2},
        {"extended-surface join", SP_JOIN_EXTENDED_SURFACE, 1, 1},
        {"extended surface, then iso-parameter", SP_JOIN_EXTENDED_THEN_ISOPARAMETER, 1, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetMergeFacesAnalyticCheck(c.bAnalyticCheck));
        const degentest::TiledTopBox z = SplitTop(0.4);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(7u, FaceCount());
        AX_ELEMENT* pzEdge = EdgeBetween(z.vTile[0], z.vTile[1]);
        const int32_t iEdgeId = axtest::BrepIdOf(pzEdge);
        int bDone = 0;
        AX_ELEMENT* pzNew = nullptr;
        ASSERT_EQ(0, sp_ConnectContinuousFacesAroundEdge(m_adTol, 1e-3, 1.0, c.iMode, &pzEdge, &bDone, &pzNew));
        EXPECT_EQ(c.iDone, bDone);
        EXPECT_EQ(nullptr, pzEdge);
        ASSERT_NE(nullptr, pzNew);
        EXPECT_EQ(6u, FaceCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::FaceArea(pzNew), 1e-9);
        EXPECT_NEAR(1.0, degentest::SignedVolume(m_pzBody), 1e-9);
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            EXPECT_NE(iEdgeId, axtest::BrepIdOf(pz));
        // The cube's 12 and the halves of the split front and back edges,
        // which the join leaves as they are.
        EXPECT_EQ(14u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    }
}

// Faces that do not continue each other, or an edge marked no-merge, are
// left as they are.
TEST_F(ConnectContinuousFacesTest, FacesThatDoNotContinueAreLeft)
{
    const degentest::TiledTopBox z = SplitTop(0.4);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzA;
        AX_ELEMENT* pzB;
        int iMode;
        bool bMark;
    };
    const Case aCase[] = {
        {"a box edge, extended surface then iso-parameter", z.vTile[0], z.vSide[1],
         SP_JOIN_EXTENDED_THEN_ISOPARAMETER, false},
        {"planes refused by the analytic check", z.vTile[0], z.vTile[1], SP_JOIN_ISOPARAMETER, false},
        {"an edge marked no-merge", z.vTile[0], z.vTile[1], SP_JOIN_EXTENDED_THEN_ISOPARAMETER, true},
    };
    ASSERT_EQ(0, sp_SetMergeFacesAnalyticCheck(1));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::string strBefore = degentest::ShapeOf(m_pzBody);
        AX_ELEMENT* pzEdge = EdgeBetween(c.pzA, c.pzB);
        if (c.bMark) {
            ASSERT_EQ(0, sp_MarkNoMergeEdge(pzEdge));
        }
        AX_ELEMENT* const pzGiven = pzEdge;
        int bDone = -1;
        AX_ELEMENT* pzNew = pzGiven;
        ASSERT_EQ(0, sp_ConnectContinuousFacesAroundEdge(m_adTol, 1e-3, 1.0, c.iMode, &pzEdge, &bDone, &pzNew));
        EXPECT_EQ(0, bDone);
        EXPECT_EQ(pzGiven, pzEdge);
        EXPECT_EQ(7u, FaceCount());
        EXPECT_EQ(strBefore, degentest::ShapeOf(m_pzBody));
        erClear();
    }
    AX_ELEMENT* pzEdge = nullptr;
    int bDone = 0;
    EXPECT_EQ(1, sp_ConnectContinuousFacesAroundEdge(m_adTol, 1e-3, 1.0, 0, &pzEdge, &bDone, nullptr));
}

// The face list puts the uv-curve of a face's first loop last.
TEST_F(ConnectContinuousFacesTest, FaceListOfAnEdge)
{
    const degentest::TiledTopBox z = SplitTop(0.4);
    AX_ELEMENT* pzEdge = EdgeBetween(z.vTile[0], z.vTile[1]);
    int n = 0;
    AX_ELEMENT** apzUvc = nullptr;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, sp_GetEdgeAllFace4MergingFaces(pzEdge, &n, &apzUvc, &apzFace));
    ASSERT_EQ(2, n);
    EXPECT_NE(apzFace[0], apzFace[1]);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(apzFace[i] == z.vTile[0] || apzFace[i] == z.vTile[1]);
    void* pv = apzUvc;
    ax_free(&pv);
    pv = apzFace;
    ax_free(&pv);
}

} // namespace
