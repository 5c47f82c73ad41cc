// Healing one edge of the closed unit cube and of an open box: an edge
// between two planes that drifted off them comes back onto both; a free
// edge comes back onto its plane; what needs nothing stays.
#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

namespace {

class Heal1EdgeTest : public healtest::HealEdgeFixture {
protected:
    // The vertical edge of the cube from (0,0,0) to (0,0,1), on the planes
    // x = 0 and y = 0, moved by (dx, dy, 0).
    AX_ELEMENT* DriftedEdge(unsigned uFaces, double dx, double dy, bool bPlanes = true)
    {
        Cube(uFaces, bPlanes);
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        Drift(pEdge, {dx, dy, 0});
        return pEdge;
    }
    std::array<healtest::P3, 2> Ends(AX_ELEMENT* pEdge) const
    {
        NW_CURVE* pz = nullptr;
        std::array<healtest::P3, 2> a{};
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }
};

TEST_F(Heal1EdgeTest, EdgeOffItsTwoPlanesGetsTheirIntersectionLine)
{
    AX_ELEMENT* pEdge = DriftedEdge(axtest::BREP_CUBE_ALL, 0.03, 0.04);
    const int nBefore = ModifyNumber(pEdge);
    ASSERT_EQ(0, hl_Heal1Edge(m_adTol, pEdge));
    EXPECT_NE(nBefore, ModifyNumber(pEdge));
    const std::array<healtest::P3, 2> a = Ends(pEdge);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(0.0, a[0][i], 1e-9);
        EXPECT_NEAR(i == 2 ? 1.0 : 0.0, a[1][i], 1e-9);
    }
    EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(Heal1EdgeTest, FreeEdgeOfAnOpenBoxComesBackOntoItsPlane)
{
    AX_ELEMENT* pEdge = DriftedEdge(axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT), 0.0, 0.04);
    ASSERT_EQ(0, hl_Heal1Edge(m_adTol, pEdge));
    EXPECT_LT(SurfaceGap(pEdge), 1e-6);
}

// Nothing to heal, or nothing a member heals: the curve stays.
TEST_F(Heal1EdgeTest, OtherEdgesAreLeft)
{
    struct Case {
        const char* acName;
        double d;
        bool bPlanes;  // the faces carry their plane form
        bool bFlags;   // the uv-curves carry their side flags
    };
    const Case azCase[] = {
        {"on both planes", 0.0, true, false},
        {"within model tolerance 0", 0.005, true, false},
        // Free-form faces whose sides are unknown have no member.
        {"free-form faces, sides unknown", 0.03, false, false},
        // Both faces on their full boundaries: no full-boundary pass.
        {"free-form faces on their full boundaries", 0.03, false, true},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        erClear();
        AX_ELEMENT* pEdge = DriftedEdge(axtest::BREP_CUBE_ALL, c.d, 0.0, c.bPlanes);
        if (c.bFlags) {
            for (AX_ELEMENT* pFace : m_zCube.vFace)
                for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
                    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC))
                        ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, SideFlag(pUvc)));
        }
        const int nBefore = ModifyNumber(pEdge);
        EXPECT_EQ(0, hl_Heal1Edge(m_adTol, pEdge));
        EXPECT_EQ(nBefore, ModifyNumber(pEdge));
    }
    EXPECT_EQ(1, hl_Heal1Edge(m_adTol, nullptr));
}

// The edge's own body is healed whichever body is current: an empty body,
// or one with fewer elements than the cube, current beside it.
TEST_F(Heal1EdgeTest, TheEdgesBodyIsHealedWhateverBodyIsCurrent)
{
    AX_ELEMENT* pEdge = DriftedEdge(axtest::BREP_CUBE_ALL, 0.03, 0.04);
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    const int nBefore = ModifyNumber(pEdge);
    ASSERT_EQ(0, hl_Heal1Edge(m_adTol, pEdge));
    EXPECT_NE(nBefore, ModifyNumber(pEdge));
    EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Free-form faces whose uv-curves lie on no side: the trimmed members move
// the edge onto the side that both faces share.
TEST_F(Heal1EdgeTest, EdgeBetweenTwoSplineFacesComesBackOntoBoth)
{
    AX_ELEMENT* pEdge = DriftedEdge(axtest::BREP_CUBE_ALL, 0.03, 0.04, false);
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC))
                ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 0));
    ASSERT_EQ(0, hl_Heal1Edge(m_adTol, pEdge));
    EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Every edge of the clean cube: nothing is changed.
TEST_F(Heal1EdgeTest, CleanBodyStaysAsItIs)
{
    Cube();
    std::vector<int> vBefore;
    for (AX_ELEMENT* pEdge : m_zCube.vEdge)
        vBefore.push_back(ModifyNumber(pEdge));
    for (AX_ELEMENT* pEdge : m_zCube.vEdge)
        EXPECT_EQ(0, hl_Heal1Edge(m_adTol, pEdge));
    for (size_t i = 0; i < m_zCube.vEdge.size(); ++i)
        EXPECT_EQ(vBefore[i], ModifyNumber(m_zCube.vEdge[i]));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

} // namespace
