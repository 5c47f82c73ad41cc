// The refit of bad faces to their trimming edges on the pair of plane faces
// A and B: A's outer side y = 0, or the shared edge x = 10, bowed off the
// planes.
#include "vuq_cleaner/face_surface_repair/ax_FitSurfaceOfBadFaceInBody.h"

#include "vuq_cleaner/face_surface_repair/BoundaryFitTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FitSurfaceOfBadFaceTest : public bndfittest::BoundaryFitPairFixture {
protected:
    void SetUp() override
    {
        bndfittest::BoundaryFitPairFixture::SetUp();
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dTol0));
    }
    void TearDown() override
    {
        gm_InitAllParams4FittingSurface();
        bndfittest::BoundaryFitPairFixture::TearDown();
    }
    std::vector<double> Net(AX_ELEMENT* pFace) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz == nullptr ? std::vector<double>{}
                             : std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    }
    // The gap marks the face variant looks for, measured beforehand.
    void MarkGaps()
    {
        for (AX_ELEMENT* pEdge : m_vEdge)
            ASSERT_EQ(0, ax_MarkEdgeSurfGap(pEdge));
    }
    double m_dTol0 = 0.0;
};

// Face variant: A, whose side y = 0 is bowed 0.05 off its plane and so
// carries a gap mark, is refitted to its edges; B, without one, keeps its
// plane; a forbid-change A is left.
TEST_F(FitSurfaceOfBadFaceTest, GapMarkedFaceIsRefittedToItsEdges)
{
    for (bool bForbid : {false, true}) {
        SCOPED_TRACE(bForbid);
        NewPair();
        Bow(0, {0, 0, -0.05});
        MarkGaps();
        if (bForbid) {
            ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vFaces[0], 0));
        }
        const std::vector<double> vA = Net(m_vFaces[0]), vB = Net(m_vFaces[1]);
        erClear();
        EXPECT_EQ(0, ax_FitSurfaceOfBadFaceInBody(Body(), AX_FIT_BAD_FACES));
        EXPECT_EQ(vB, Net(m_vFaces[1]));
        if (bForbid) {
            EXPECT_EQ(vA, Net(m_vFaces[0]));
            EXPECT_NEAR(0.05, Gap(0), 1e-9);
        } else {
            EXPECT_NE(vA, Net(m_vFaces[0]));
            // Within the gap an edge may have (model tolerance 0).
            for (size_t i : {0, 1, 2, 3}) {
                SCOPED_TRACE(i);
                EXPECT_LT(Gap(i), m_dTol0);
            }
        }
        erClear();
    }
}

// Edge variant: the shared edge bowed 0.05 up at its middle, with B ruled
// along it: the edge lies on B but not on A. B, whose own gap is the
// smaller, is tried first: the edge goes onto A's plane and B is refitted
// to it, which ends the edge, so A keeps its plane and the edge lies on
// both. A forbid-change face on either side keeps both faces unfitted.
// Bowed off both planes alike, no fit changes a surface.
TEST_F(FitSurfaceOfBadFaceTest, TheFaceOffTheOtherFacesEdgeIsRefitted)
{
    for (int iForbid : {-1, 0, 1}) {
        SCOPED_TRACE(iForbid);
        NewPair(0.05);
        if (iForbid >= 0) {
            ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vFaces[static_cast<size_t>(iForbid)], 0));
        }
        ASSERT_EQ(1, Bad(1));
        const std::vector<double> vA = Net(m_vFaces[0]), vB = Net(m_vFaces[1]);
        erClear();
        EXPECT_EQ(0, ax_FitSurfaceOfBadFaceInBody(Body(), AX_FIT_AFTER_PROJECTION));
        EXPECT_EQ(vA, Net(m_vFaces[0]));
        if (iForbid >= 0) {
            EXPECT_EQ(vB, Net(m_vFaces[1]));
            EXPECT_NEAR(0.05, Gap(1), 1e-9);
        } else {
            EXPECT_NE(vB, Net(m_vFaces[1]));
            EXPECT_LT(Gap(1), m_dTol0);
        }
        erClear();
    }
    NewPair();
    Bow(1, {0, 0, 0.05});
    const std::vector<double> vA = Net(m_vFaces[0]), vB = Net(m_vFaces[1]);
    EXPECT_EQ(0, ax_FitSurfaceOfBadFaceInBody(Body(), AX_FIT_AFTER_PROJECTION));
    EXPECT_EQ(vA, Net(m_vFaces[0]));
    EXPECT_EQ(vB, Net(m_vFaces[1]));
    erClear();
}

// The step's limits of fitting to constraint curves are the caller's again
// afterwards, as are the three of general surface fitting.
TEST_F(FitSurfaceOfBadFaceTest, FittingLimitsArePutBack)
{
    for (int iFlag : {AX_FIT_BAD_FACES, AX_FIT_AFTER_PROJECTION}) {
        SCOPED_TRACE(iFlag);
        NewPair();
        Bow(iFlag == AX_FIT_BAD_FACES ? 0 : 1, {0, 0, 0.05});
        MarkGaps();
        ASSERT_EQ(0, gm_SetLimitTime4FittingSurface(9));
        ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(8));
        ASSERT_EQ(0, gm_SetMaxNumCntrl4FittingSurface(700));
        ASSERT_EQ(0, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(7));
        ASSERT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(5));
        EXPECT_EQ(0, ax_FitSurfaceOfBadFaceInBody(Body(), iFlag));
        int ai[5] = {0, 0, 0, 0, 0};
        gm_GetLimitTime4FittingSurface(&ai[0]);
        gm_GetMaxIteration4FittingSurface(&ai[1]);
        gm_GetMaxNumCntrl4FittingSurface(&ai[2]);
        gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&ai[3]);
        gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&ai[4]);
        EXPECT_EQ(9, ai[0]);
        EXPECT_EQ(8, ai[1]);
        EXPECT_EQ(700, ai[2]);
        EXPECT_EQ(7, ai[3]);
        EXPECT_EQ(5, ai[4]);
        erClear();
    }
}

// The selected form: the faces of the given edges of two UV curves, but
// not the excluded ones, are refitted when gap-marked.
TEST_F(FitSurfaceOfBadFaceTest, SelectedFacesAreRefittedExceptTheExcluded)
{
    for (bool bExclude : {false, true}) {
        SCOPED_TRACE(bExclude);
        NewPair();
        Bow(0, {0, 0, -0.05});
        MarkGaps();
        const std::vector<double> vA = Net(m_vFaces[0]);
        AX_ELEMENT* const apEdge[2] = {m_vEdge[0], m_vEdge[1]};
        AX_ELEMENT* const apExcluded[1] = {m_vFaces[0]};
        EXPECT_EQ(0, ax_FitSurfaceOfBadFaceSelected(2, apEdge, bExclude ? 1 : 0, apExcluded));
        EXPECT_EQ(bExclude, vA == Net(m_vFaces[0]));
        erClear();
    }
    EXPECT_EQ(1, ax_FitSurfaceOfBadFaceSelected(1, nullptr, 0, nullptr));
    erClear();
}

// A clean pair is left as it was by both variants (the gap marks measured
// beforehand).
TEST_F(FitSurfaceOfBadFaceTest, CleanPairIsLeftAsItWas)
{
    for (int iFlag : {AX_FIT_BAD_FACES, AX_FIT_AFTER_PROJECTION}) {
        SCOPED_TRACE(iFlag);
        NewPair();
        MarkGaps();
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            ASSERT_NE(1, Bad(i));
        const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzPair);
        erClear();
        EXPECT_EQ(0, ax_FitSurfaceOfBadFaceInBody(Body(), iFlag));
        EXPECT_EQ(0, zbGetErrorStack()->nEntry);
        EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzPair));
    }
    // An unknown mode is refused and changes nothing.
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzPair);
    EXPECT_EQ(1, ax_FitSurfaceOfBadFaceInBody(Body(), 2));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzPair));
    erClear();
}

}  // namespace
