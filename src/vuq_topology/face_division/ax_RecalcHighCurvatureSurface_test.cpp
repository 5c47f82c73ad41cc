// High-curvature repair on the quarter cylinders of radius 2 (curvature
// 0.5) of the tangent pair, and the G1 test of faces: the tangent pairs
// and the flat pair continue smoothly across their shared edge, the fold of
// 90 degrees does not.
#include "vuq_topology/face_division/ax_RecalcHighCurvatureSurface.h"

#include "vuq_topology/face_division/RecalcSurfaceTestSupport.h"
#include "vuq_topology/face_division/ax_IsFaceWithG1Conntinuity.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <gtest/gtest.h>

namespace {

// Counts trace messages to see which stages of the repair ran. The debug level outlives a single
// test, so it is remembered per fixture object and put back in TearDown.
class RecalcHighCurvatureSurfaceTest : public recalctest::RecalcSurfaceFixture {
protected:
    void TearDown() override
    {
        ax_SetDebugLevelOnly(m_iDebug);
        RecalcSurfaceFixture::TearDown();
    }
    static AX_ELEMENT* TSurOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &p));
        return p;
    }
    static int G1(AX_ELEMENT* pFace)
    {
        int b = -1;
        EXPECT_EQ(0, ax_IsFaceWithG1Conntinuity(pFace, &b));
        return b;
    }
    // Takes a copy owned by the returned pointer, so the surface from before the repair can be
    // compared with the one after it.
    static geotest::SurfacePtr CopyOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, nfCpyNbf(fptest::SurfaceOf(pFace), &p));
        return geotest::SurfacePtr(p);
    }
    int m_iDebug = ax_GetDebugLevel();
};

TEST_F(RecalcHighCurvatureSurfaceTest, FacesMeetingANeighbourTangentially)
{
    BuildTangentPair(true);
    EXPECT_EQ(1, G1(m_pUpper));
    EXPECT_EQ(1, G1(m_pLower));
    BuildTangentPair(false);
    EXPECT_EQ(1, G1(m_pUpper));
    BuildFacePair(shapetest::FacePairKind::FLAT);
    EXPECT_EQ(1, G1(m_zShape.vFace[0]));
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    // The outer edges have no second face and do not count, which leaves the fold edge to decide,
    // from either side.
    EXPECT_EQ(0, G1(m_zShape.vFace[0]));
    EXPECT_EQ(0, G1(m_zShape.vFace[1]));
}

TEST_F(RecalcHighCurvatureSurfaceTest, OnlyDegenerateEdgesGiveNoG1)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    // The same flat pair gives 1 while its edges are regular; once they are degenerate the visitor
    // passes them over before it measures an angle.
    for (AX_ELEMENT* pEdge : m_zShape.vEdge)
        shapetest::SetEdgeDegenFlag(pEdge, 1);
    EXPECT_EQ(0, G1(m_zShape.vFace[0]));
    int b = 0;
    EXPECT_EQ(1, ax_IsFaceWithG1Conntinuity(m_zShape.vFace[0], nullptr));
    EXPECT_EQ(1, ax_IsFaceWithG1Conntinuity(nullptr, &b));
}

TEST_F(RecalcHighCurvatureSurfaceTest, SurfaceWithinTheLimitIsLeftAlone)
{
    BuildTangentPair(true);
    const geotest::SurfacePtr pzOld = CopyOf(m_pUpper);
    // At level 3 the traces are let through, so a count of 0 below means that no repair ran and
    // not that its messages were held back.
    ax_SetDebugLevelOnly(3);
    // No radius is set here, so the test relies on the model's own limit being at most 2, where a
    // curvature of 0.5 is still allowed.
    EXPECT_EQ(0, ax_RecalcHighCurvatureSurface(TSurOf(m_pUpper), 0));
    EXPECT_TRUE(SameSurface(pzOld.get(), fptest::SurfaceOf(m_pUpper)));
    EXPECT_EQ(0, CountMessages("Repairing high curvature surface"));
}

TEST_F(RecalcHighCurvatureSurfaceTest, ForbidChangeAndIllegalRadiusAreRefused)
{
    BuildTangentPair(true);
    // The radius must lie below the model's second tolerance to be refused as illegal.
    ax_SetModelMinCurvatureRadiusSrf(ax_GetModel(), 1e-13);
    EXPECT_EQ(4, ax_RecalcHighCurvatureSurface(TSurOf(m_pUpper), 0));
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pUpper));
    // The illegal radius is still set; -100 instead of 4 shows that the change ban is tested
    // first.
    EXPECT_EQ(-100, ax_RecalcHighCurvatureSurface2(TSurOf(m_pUpper), 0, 1));
}

TEST_F(RecalcHighCurvatureSurfaceTest, OptionsDecideHowFarTheRepairGoes)
{
    // The three counts follow the path through the face loop. Without recalculation a face is
    // announced and trimmed but not measured; with trimming left out as well the loop is not
    // reached. A spared tangent face gets the message about failed trimming only if it was
    // trimmed.
    const struct {
        const char* acName;
        unsigned int uiOptions;
        int bSkipTrimming;
        int nRepairing, nTrimmingFailed, nRecalc;
    } aCase[] = {
        {"approximation and trimming only", AX_HICURV_NO_RECALC, 0, 1, 0, 0},
        {"approximation only", AX_HICURV_NO_RECALC, 1, 0, 0, 0},
        {"tangent faces spared", AX_HICURV_SPARE_G1_FACE, 0, 1, 1, 0},
        {"tangent faces spared, no trimming", AX_HICURV_SPARE_G1_FACE, 1, 1, 0, 0},
    };
    ax_SetDebugLevelOnly(3);
    for (const auto& c : aCase) {
        // Built afresh for each case, since the case before has already approximated the surface.
        BuildTangentPair(true);
        // Radius 3 at the least: the cylinder of radius 2 bends too sharply.
        ax_SetModelMinCurvatureRadiusSrf(ax_GetModel(), 3.0);
        // Messages left from the case before would be added to the counts.
        ClearMessages();
        EXPECT_EQ(0, ax_RecalcHighCurvatureSurface2(TSurOf(m_pUpper), c.uiOptions, c.bSkipTrimming)) << c.acName;
        EXPECT_EQ(c.nRepairing, CountMessages("  Repairing high curvature surface of face[")) << c.acName;
        EXPECT_EQ(c.nTrimmingFailed, CountMessages("  Trimming didn't solve the problem")) << c.acName;
        EXPECT_EQ(c.nRecalc, CountMessages("  Start recalculation of surface")) << c.acName;
    }
}

TEST_F(RecalcHighCurvatureSurfaceTest, LastResortRecalculatesTheBaseSurface)
{
    BuildTangentPair(true);
    ax_SetModelMinCurvatureRadiusSrf(ax_GetModel(), 3.0);
    ax_SetDebugLevelOnly(3);
    // A close approximation of a cylinder of radius 2 keeps a curvature near 0.5, above the limit
    // of 1/3, so neither approximation nor trimming ends the repair early.
    EXPECT_EQ(0, ax_RecalcHighCurvatureSurface(TSurOf(m_pUpper), 0));
    EXPECT_EQ(1, CountMessages("  Start recalculation of surface"));
    EXPECT_EQ(1, CountMessages("  Ended recalculation of surface"));
    EXPECT_EQ(1, CountMessages("calculating approximate rectangular surface"));
}

} // namespace
