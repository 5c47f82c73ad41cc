/*
 * Exercises the classification of an edge by the two faces meeting at it: 1 convex, -1 concave, 0
 * smooth. A test first builds a shape, which fills m_zShape.vEdge or m_pShared, and then asks
 * about those edges. Many tests go through the helper Convexity, which checks the return code and
 * the reported uvc pair on the way; the rest call an entry point directly because sample points,
 * return codes or untouched outputs matter there.
 */
#include "vuq_element/factory/ax_CheckConvexConcave.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using shapetest::ElementShapesFixture;
using shapetest::FacePairKind;

class ConvexConcave : public ElementShapesFixture {
protected:
    int Convexity(AX_ELEMENT* pEdge, double dAngle = -1.0, int* pbSmooth = nullptr, int* aiCurv = nullptr)
    {
        // 99 is none of the results -1, 0 and 1, so an output the call left unwritten fails the
        // caller's comparison.
        int iConvex = 99;
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        // EXPECT is used because gtest's ASSERT macros need a function returning void; a failure
        // here is recorded and the test goes on.
        EXPECT_EQ(0, ax_CheckConvexConcave2(m_adTol, dAngle, pEdge, &iConvex, apzUvc, pbSmooth, aiCurv));
        // The pair must be the edge's whole uvc list in list order, so this also fails for an edge
        // without exactly two uses.
        EXPECT_EQ(axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC), std::vector<AX_ELEMENT*>({apzUvc[0], apzUvc[1]}));
        return iConvex;
    }
};

TEST_F(ConvexConcave, EveryEdgeOfTheCubeIsConvex)
{
    BuildCube();
    for (AX_ELEMENT* pEdge : m_zShape.vEdge) {
        int iConvex = 0;
        ASSERT_EQ(0, ax_CheckConvexConcave(m_adTol, pEdge, &iConvex));
        EXPECT_EQ(1, iConvex);
        int bSmooth = -1;
        EXPECT_EQ(1, Convexity(pEdge, -1.0, &bSmooth));
        EXPECT_EQ(0, bSmooth);
    }
}

// Two faces sharing an edge, folded either way or flat.
TEST_F(ConvexConcave, FacePairByItsFold)
{
    const struct {
        const char* acName;
        FacePairKind eKind;
        int iConvex, bSmooth;
    } azCase[] = {
        {"FoldUpIsConcave", FacePairKind::FOLD_UP, -1, 0},
        {"FoldDownIsConvex", FacePairKind::FOLD_DOWN, 1, 0},
        {"FlatIsSmooth", FacePairKind::FLAT, 0, 1},
    };
    for (const auto& c : azCase) {
        BuildFacePair(c.eKind);
        int bSmooth = -1;
        // 7 is not an expected curvature sign, so the zeros wanted in the flat case must have been
        // written by the call.
        int aiCurv[2] = {7, 7};
        EXPECT_EQ(c.iConvex, Convexity(m_pShared, -1.0, &bSmooth, aiCurv)) << c.acName;
        EXPECT_EQ(c.bSmooth, bSmooth) << c.acName;
        if (c.bSmooth == 1) {
            EXPECT_EQ(0, aiCurv[0]) << c.acName;
            EXPECT_EQ(0, aiCurv[1]) << c.acName;
        }
    }
}

// The fold of 90 degrees is smooth only under a larger threshold; equal
// counts as not smooth. 0 and below take the model's 1 degree.
TEST_F(ConvexConcave, AngleThreshold)
{
    BuildFacePair(FacePairKind::FOLD_DOWN);
    const struct {
        double dAngle;
        int iConvex, bSmooth;
    } azCase[] = {{90.0, 1, 0}, {90.5, 0, 1}, {0.0, 1, 0}, {-1.0, 1, 0}, {120.0, 0, 1}};
    // Above the threshold the fold loses its sign: the same 90 degree edge gives 1 at 90.0 and 0
    // at 90.5.
    for (const auto& c : azCase) {
        int bSmooth = -1;
        EXPECT_EQ(c.iConvex, Convexity(m_pShared, c.dAngle, &bSmooth)) << c.dAngle;
        EXPECT_EQ(c.bSmooth, bSmooth) << c.dAngle;
    }
}

// Edges 1 and 2 are the circles and m_pShared is the seam, whose two uses lie on one face; two
// uses therefore need not mean two faces.
TEST_F(ConvexConcave, SeamCylinderEdges)
{
    BuildSeamCylinder();
    // The circles meet the discs at right angles.
    for (AX_ELEMENT* pEdge : {m_zShape.vEdge[1], m_zShape.vEdge[2]}) {
        int iConvex = 0;
        ASSERT_EQ(0, ax_CheckConvexConcave(m_adTol, pEdge, &iConvex));
        EXPECT_EQ(1, iConvex);
    }
    // The seam joins the side face to itself: smooth, bending away from
    // its outward normal on both sides.
    int bSmooth = -1;
    int aiCurv[2] = {0, 0};
    EXPECT_EQ(0, Convexity(m_pShared, -1.0, &bSmooth, aiCurv));
    EXPECT_EQ(1, bSmooth);
    EXPECT_EQ(1, aiCurv[0]);
    EXPECT_EQ(1, aiCurv[1]);
}

// A plane tangent to a quarter cylinder along a generator: smooth; the
// plane does not bend, the cylinder bends away from its normal.
TEST_F(ConvexConcave, TangentPlaneAndCylinderCurvatureSigns)
{
    BuildTangentPair(false);
    int bSmooth = -1;
    int aiCurv[2] = {7, 7};
    EXPECT_EQ(0, Convexity(m_pShared, -1.0, &bSmooth, aiCurv));
    EXPECT_EQ(1, bSmooth);
    // The signs are kept per face and not merged: entry 0 is the plane's, entry 1 the cylinder's.
    EXPECT_EQ(0, aiCurv[0]);
    EXPECT_EQ(1, aiCurv[1]);
}

// The return code -1 tells this case apart, because the output is reset from 5 to 0 and 0 is also
// the value for smooth.
TEST_F(ConvexConcave, EdgesWithoutTwoUsesAreNotClassified)
{
    BuildPlateWithHole();
    for (AX_ELEMENT* pEdge : m_zShape.vEdge) {
        int iConvex = 5;
        EXPECT_EQ(-1, ax_CheckConvexConcave(m_adTol, pEdge, &iConvex));
        EXPECT_EQ(0, iConvex);
    }
}

TEST_F(ConvexConcave, GivenSamplePointsAndTheirAngles)
{
    BuildFacePair(FacePairKind::FOLD_UP);
    // Three points on the shared edge, which runs along x = 1, z = 0: both ends and the middle.
    const double adPoint[9] = {1, 0, 0, 1, 0.5, 0, 1, 1, 0};
    double adAngle[3] = {-1, -1, -1};
    int iConvex = 0;
    ASSERT_EQ(0, ax_CheckConvexConcaveAtPoints(m_adTol, m_pShared, 3, adPoint, &iConvex, adAngle));
    EXPECT_EQ(-1, iConvex);
    // Angles come back in radians, one per sample, while the threshold argument of the other calls
    // is in degrees.
    for (double a : adAngle)
        EXPECT_NEAR(M_PI / 2, a, 1e-9);

    // Lies 0.5 above the edge's middle point (1, 0.5, 0), so the call must refuse it.
    const double adOff[3] = {1, 0.5, 0.5};
    // Opened ahead of the failing call so that its message can be looked up afterwards.
    QrvErrorLogScope zLog;
    iConvex = 5;
    EXPECT_EQ(33, ax_CheckConvexConcaveAtPoints(m_adTol, m_pShared, 1, adOff, &iConvex, nullptr));
    EXPECT_EQ(0, iConvex);
    EXPECT_TRUE(zLog.Has("st_CheckSignBetweenSurfaces", "invalid input. sample point is not on curve"));
}

// Without sample points the samples are chosen along the curve; the
// caller's per-sample arrays of no entries are not written.
TEST_F(ConvexConcave, ChosenSamplesLeaveTheCallersArraysAlone)
{
    BuildSeamCylinder();
    // The call gets the address of the second entry, so a write there or one place before it would
    // replace a -7.
    double adGuard[2] = {-7.0, -7.0};
    int iConvex = 0, bSmooth = -1;
    ASSERT_EQ(0, ax_CheckConvexConcave3(m_adTol, -1.0, m_zShape.vEdge[1], 0, nullptr, &iConvex, nullptr, &bSmooth,
                                        nullptr, &adGuard[1]));
    EXPECT_EQ(1, iConvex);
    EXPECT_EQ(-7.0, adGuard[0]);
    EXPECT_EQ(-7.0, adGuard[1]);
}

TEST_F(ConvexConcave, UvcPairInEitherOrderAndOfDifferentEdges)
{
    BuildFacePair(FacePairKind::FOLD_DOWN);
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vUvc.size());
    // The passes give the uvcs as (0, 1) and then (1, 0); swapping them must not turn convex into
    // concave.
    for (int iFirst = 0; iFirst < 2; ++iFirst) {
        int iConvex = 0, bSmooth = -1;
        double adMaxDist[1] = {-1};
        const double adPoint[3] = {1, 0.25, 0};
        ASSERT_EQ(0, ax_CheckConvexConcaveAtPointsBetweenUvc(m_adTol, -1.0, vUvc[iFirst], vUvc[1 - iFirst], 1,
                                                             adPoint, &iConvex, &bSmooth, nullptr, nullptr,
                                                             adMaxDist));
        EXPECT_EQ(1, iConvex);
        EXPECT_EQ(0, bSmooth);
        EXPECT_NEAR(0.0, adMaxDist[0], 1e-9);
    }
    // A uvc of another edge, so the two passed below do not belong together and the call answers
    // 3.
    AX_ELEMENT* pOther = axtest::BrepListOf(m_zShape.vEdge[0], AX_LIST_EDGE_UVC).front();
    int iConvex = 0;
    EXPECT_EQ(3, ax_CheckConvexConcaveAtPointsBetweenUvc(m_adTol, -1.0, vUvc[0], pOther, 0, nullptr, &iConvex,
                                                         nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_CheckConvexConcave(m_adTol, m_pShared, nullptr));
}

} // namespace
