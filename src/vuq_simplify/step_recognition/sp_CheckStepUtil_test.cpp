#include "vuq_simplify/step_recognition/sp_CheckStepUtil.h"

#include "vuq_simplify/step_recognition/SimpleStepTestSupport.h"

#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

class StepUtilTest : public steptest::SimpleStepFixture {};

// Sizes of the stepped block's faces by their edges: the shortest vertex
// distance along an edge, and the shortest and longest side.
TEST_F(StepUtilTest, FaceSizesOfTheSteppedBlock)
{
    const axtest::BrepHandles z = BuildSteppedBlock();
    struct Case {
        int iFace;
        double dShortest, dMin, dMax;
    };
    const Case aCase[] = {
        {0, 2, 2, 12},  // cap: the L profile, sides 12 5 8 2 4 7
        {5, 2, 2, 10},  // riser
        {6, 4, 4, 10},  // upper tread
        {3, 5, 5, 10},  // right wall
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pzFace = z.vFace[static_cast<size_t>(c.iFace)];
        double d = 0, dMin = 0, dMax = 0;
        ASSERT_EQ(0, st_ShortestLineOnFace(pzFace, &d));
        ASSERT_EQ(0, st_MinMaxEdgesLengthOnFace(pzFace, &dMin, &dMax));
        EXPECT_NEAR(c.dShortest, d, 1e-9) << c.iFace;
        EXPECT_NEAR(c.dMin, dMin, 1e-9) << c.iFace;
        EXPECT_NEAR(c.dMax, dMax, 1e-9) << c.iFace;
    }
}

// The normals along the riser's long edges point out of the treads (+z),
// three samples per edge; the faces around the riser are the two treads
// and the two caps.
TEST_F(StepUtilTest, NormalsAlongAnEdgeChainAndFacesAround)
{
    const axtest::BrepHandles z = BuildSteppedBlock();
    StElementList vAround;
    ASSERT_EQ(0, ax_GetFaceGroupAllConnectedFaces({z.vFace[5]}, &vAround));
    EXPECT_EQ((std::set<AX_ELEMENT*>{z.vFace[0], z.vFace[1], z.vFace[4], z.vFace[6]}),
              std::set<AX_ELEMENT*>(vAround.begin(), vAround.end()));
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_GetFaceFaceCommonEdges(z.vFace[5], z.vFace[6], &nEdge, &apzEdge));
    const StElementList vChain = st_Take(nEdge, apzEdge);
    ASSERT_EQ(1u, vChain.size());
    StVector3List vPoint, vNormal;
    ASSERT_EQ(0, st_GetNormalVectorsOfFaceGroupAlongEdgeChain({z.vFace[6]}, vChain, &vPoint, &vNormal));
    ASSERT_EQ(3u, vNormal.size());
    for (size_t i = 0; i < vNormal.size(); ++i) {
        const double dLength = std::hypot(vNormal[i][0], vNormal[i][1], vNormal[i][2]);
        ASSERT_GT(dLength, 0.0);
        EXPECT_NEAR(1.0, vNormal[i][2] / dLength, 1e-9);
        EXPECT_NEAR(7.0, vPoint[i][2], 1e-9);
        EXPECT_NEAR(4.0, vPoint[i][1], 1e-9);
    }
}

} // namespace
