// The uv-curve, loop and shell that link a face with an edge or a volume.
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepObjectOf;

class FaceEdgeLinkTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(FaceEdgeLinkTest, TheUvCurveAndLoopOfAnEdgeOnAFace)
{
    // Edge 1 lies between the bottom (face 1) and the front (face 3).
    AX_ELEMENT* pUvc = nullptr;
    ASSERT_EQ(ax_GetUvcFromFaceAndEdge(m_zCube.vFace[2], m_zCube.vEdge[0], &pUvc), 0);
    EXPECT_EQ(pUvc, m_zCube.vUvc[8]);
    ASSERT_EQ(ax_GetUvcFromFaceAndEdge(m_zCube.vFace[0], m_zCube.vEdge[0], &pUvc), 0);
    EXPECT_EQ(pUvc, m_zCube.vUvc[3]);
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(ax_GetLoopFromFaceAndEdge(m_zCube.vFace[2], m_zCube.vEdge[0], &pLoop), 0);
    EXPECT_EQ(pLoop, m_zCube.vLoop[2]);
    ASSERT_EQ(ax_GetEdgeUvcInLoop(m_zCube.vEdge[0], m_zCube.vLoop[0], &pUvc), 0);
    EXPECT_EQ(pUvc, m_zCube.vUvc[3]);
}

TEST_F(FaceEdgeLinkTest, AFaceThatDoesNotUseTheEdgeGivesMinusOne)
{
    AX_ELEMENT* pUvc = m_zCube.vUvc[0];
    EXPECT_EQ(ax_GetUvcFromFaceAndEdge(m_zCube.vFace[1], m_zCube.vEdge[0], &pUvc), -1);
    AX_ELEMENT* pLoop = nullptr;
    EXPECT_EQ(ax_GetLoopFromFaceAndEdge(m_zCube.vFace[1], m_zCube.vEdge[0], &pLoop), -1);
    EXPECT_EQ(ax_GetEdgeUvcInLoop(m_zCube.vEdge[0], m_zCube.vLoop[1], &pUvc), -1);
    EXPECT_EQ(pUvc, nullptr) << "set to null when none";
    // An edge without uv-curves.
    int fEmpty = 0;
    for (AX_ELEMENT* p : axtest::BrepListOf(m_zCube.vEdge[5], AX_LIST_EDGE_UVC))
        ASSERT_EQ(ax_RemoveFromList(p, AX_LIST_EDGE_UVC, &fEmpty), 0);
    EXPECT_EQ(ax_GetUvcFromFaceAndEdge(m_zCube.vFace[1], m_zCube.vEdge[5], &pUvc), -1);
}

TEST_F(FaceEdgeLinkTest, BadHandlesHaveTheirCodes)
{
    AX_ELEMENT* p = nullptr;
    EXPECT_EQ(ax_GetUvcFromFaceAndEdge(m_zCube.vFace[0], nullptr, &p), 1);
    EXPECT_EQ(ax_GetUvcFromFaceAndEdge(m_zCube.vFace[0], m_zCube.vFace[1], &p), 1);
    EXPECT_EQ(ax_GetUvcFromFaceAndEdge(m_zCube.vFace[0], m_zCube.vEdge[0], nullptr), 1);
    EXPECT_EQ(ax_GetLoopFromFaceAndEdge(m_zCube.vFace[0], nullptr, &p), 1);
    EXPECT_EQ(ax_GetLoopFromFaceAndEdge(m_zCube.vFace[0], m_zCube.vEdge[0], nullptr), 1);
    EXPECT_EQ(ax_GetEdgeUvcInLoop(nullptr, m_zCube.vLoop[0], &p), 99);
    EXPECT_EQ(ax_GetEdgeUvcInLoop(m_zCube.vEdge[0], m_zCube.vLoop[0], nullptr), 99);
    EXPECT_EQ(ax_GetShellFromFaceAndVolume(m_zCube.vEdge[0], m_zCube.vVolume[0], &p), 1);
    EXPECT_EQ(ax_GetShellFromFaceAndVolume(m_zCube.vFace[0], m_zCube.vVolume[0], nullptr), 1);
}

TEST_F(FaceEdgeLinkTest, TheShellOfAFaceInAVolume)
{
    AX_ELEMENT* pShell = nullptr;
    ASSERT_EQ(ax_GetShellFromFaceAndVolume(m_zCube.vFace[4], m_zCube.vVolume[0], &pShell), 0);
    EXPECT_EQ(pShell, m_zCube.vShell[0]);
    // Another cube's volume does not hold the face.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const axtest::BrepHandles zOther = axtest::AddCube(zBuilder, {5, 0, 0});
    EXPECT_EQ(ax_GetShellFromFaceAndVolume(m_zCube.vFace[4], zOther.vVolume[0], &pShell), -1);
    // A face without t-face.
    int fEmpty = 0;
    ASSERT_EQ(ax_RemoveFromList(m_zCube.vTFace[4], AX_LIST_FACE_TFACE, &fEmpty), 0);
    EXPECT_EQ(ax_GetShellFromFaceAndVolume(m_zCube.vFace[4], m_zCube.vVolume[0], &pShell), -1);
}

} // namespace
