// Continuity marks for the target system: the plane that meets a quarter
// cylinder tangentially along their shared line is marked G1, every cube
// edge a crease; a known mark is not measured again; an edge marked G1
// whose faces now meet at a crease gets the G1-to-G0 mark and an unknown
// continuity, an edge marked 0 is never measured.
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_MarkG1ContFaceAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_MarkG1ToG0EdgeAll.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/element_ops/brep_records/ax_HandleG1ToG0Edge.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_utility/KutAxBlock.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class G1MarkTest : public fptest::CurvedFacesFixture {
protected:
    void SetUp() override
    {
        fptest::CurvedFacesFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }

    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    static int ContinuityOf(AX_ELEMENT* pEdge)
    {
        int i = -9;
        EXPECT_EQ(0, ax_GetEdgeOfGXContinuousFaces(pEdge, &i));
        return i;
    }

    std::vector<AX_ELEMENT*> G1ToG0Edges() const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllG1ToG0EdgeInBody(m_pzBody, &n, z.Out()));
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + n);
    }

    void BuildCube()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
    }

    axtest::BrepHandles m_zCube;
    QrvErrorLogScope m_zLog;
};

TEST_F(G1MarkTest, TheTangentEdgeIsMarkedG1AndTheCubeEdgesCreases)
{
    BuildTangentPair(false);
    EXPECT_EQ(0, ax_MarkG1ContFaceInBody(Body()));
    EXPECT_EQ(1, ContinuityOf(m_pShared));
    // Edges of one face have no continuity.
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        if (pEdge != m_pShared) {
            EXPECT_EQ(-1, ContinuityOf(pEdge));
        }
    }

    BuildCube();
    EXPECT_EQ(0, ax_MarkG1ContFaceAll());
    for (AX_ELEMENT* pEdge : m_zCube.vEdge)
        EXPECT_EQ(0, ContinuityOf(pEdge));
}

TEST_F(G1MarkTest, AKnownMarkIsNotMeasuredAgain)
{
    BuildTangentPair(false);
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_pShared, 0));
    EXPECT_EQ(0, ax_MarkG1ContFaceInBody(Body()));
    EXPECT_EQ(0, ContinuityOf(m_pShared));
}

TEST_F(G1MarkTest, AG1EdgeWhoseFacesNowMeetAtACreaseIsMarkedG1ToG0)
{
    BuildTangentPair(false);
    ASSERT_EQ(0, ax_MarkG1ContFaceInBody(Body()));
    ASSERT_EQ(1, ContinuityOf(m_pShared));
    // Still tangent: nothing happens.
    EXPECT_EQ(0, ax_MarkG1ToG0EdgeInBody(Body()));
    EXPECT_TRUE(G1ToG0Edges().empty());
    EXPECT_EQ(1, ContinuityOf(m_pShared));
    // The lower plane turned about the shared line by atan(1/2), 26.6
    // degrees: s = 1 is still the line x = 2, y = 0.
    axtest::BrepObjectOf<mox::KxmBrepFace>(m_pLower)->GetTSurface()->GetSurface()->SetSurfaceForVuqInternalUse(
        geotest::Plane({kR - 0.5, -1, 0}, {0.5, 1, 0}, {0, 0, 1}).release());
    EXPECT_EQ(0, ax_MarkG1ToG0EdgeInBody(Body()));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pShared}), G1ToG0Edges());
    EXPECT_EQ(-1, ContinuityOf(m_pShared));
    // Once unknown, it is not measured again.
    EXPECT_EQ(0, ax_MarkG1ToG0EdgeAll());
    EXPECT_EQ(1u, G1ToG0Edges().size());
}

// On the cube an edge marked G1 by the source lost it; one marked 0 and the
// unmarked ones are left.
TEST_F(G1MarkTest, OnlyEdgesMarkedG1AreMeasured)
{
    BuildCube();
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_zCube.vEdge.at(8), 1));
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_zCube.vEdge.at(9), 0));
    EXPECT_EQ(0, ax_MarkG1ToG0EdgeAll());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vEdge.at(8)}), G1ToG0Edges());
    EXPECT_EQ(-1, ContinuityOf(m_zCube.vEdge.at(8)));
    EXPECT_EQ(0, ContinuityOf(m_zCube.vEdge.at(9)));
    EXPECT_EQ(-1, ContinuityOf(m_zCube.vEdge.at(10)));
    EXPECT_EQ(1, ax_MarkG1ToG0EdgeInBody(nullptr));
}

} // namespace
