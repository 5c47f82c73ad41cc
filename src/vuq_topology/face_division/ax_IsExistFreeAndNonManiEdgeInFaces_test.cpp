/*
 * Tests the free and non-manifold edge query on a cube, a cylinder with a seam and a fan of three
 * faces around one edge. Check asks each question three times, once with the edge set and once for
 * each flag alone, so the full walk is compared with the walks that may stop early. The expected
 * answers follow from counting how many times the chosen faces use an edge.
 */
#include "vuq_topology/face_division/ax_IsExistFreeAndNonManiEdgeInFaces.h"

#include "vuq_topology/face_division/ShellAnalysisTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void SetDegenerate(AX_ELEMENT* pEdge)
{
    satest::BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()->SetDegenerateForVuqInternalUse(1);
}

class FreeAndNonManiEdgeTest : public satest::ShellAnalysisFixture {
protected:
    struct Answer {
        int bFree;
        int bNonMani;
        st_ElementIdSet setEdge;
    };
    Answer Check(const std::vector<AX_ELEMENT*>& vFace)
    {
        // The value -1 is neither possible answer, so a flag that the call leaves unwritten fails
        // the comparisons.
        Answer z{-1, -1, {}};
        z.setEdge.insert(m_pShared); // emptied first
        EXPECT_EQ(0, ax_IsExistFreeAndNonManiEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &z.bFree,
                                                         &z.bNonMani, &z.setEdge));
        // The early-stopping walk without the set agrees, flag by flag.
        int bFree = -1, bNonMani = -1;
        EXPECT_EQ(0, ax_IsExistFreeAndNonManiEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &bFree,
                                                         nullptr, nullptr));
        EXPECT_EQ(z.bFree, bFree);
        EXPECT_EQ(0, ax_IsExistFreeAndNonManiEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), nullptr,
                                                         &bNonMani, nullptr));
        EXPECT_EQ(z.bNonMani, bNonMani);
        return z;
    }
};

TEST_F(FreeAndNonManiEdgeTest, ClosedCubeAndItsFaces)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(b);
    // In the closed cube an edge joins two faces, so its count is 2, which is neither 1 nor above
    // 2.
    Answer z = Check(zCube.vFace);
    EXPECT_EQ(0, z.bFree);
    EXPECT_EQ(0, z.bNonMani);
    EXPECT_TRUE(z.setEdge.empty());

    // Taken alone, the face uses its boundary edges once, although the neighbours still exist in
    // the body.
    z = Check({zCube.vFace[0]});
    EXPECT_EQ(1, z.bFree);
    EXPECT_EQ(0, z.bNonMani);

    // Degenerate edges used once are not free.
    for (int i = 0; i < 4; ++i)
        SetDegenerate(zCube.vEdge[static_cast<size_t>(i)]);
    // Relies on the first four edges of the cube being the boundary of its first face; with them
    // left out nothing is counted and the flag drops from 1 to 0.
    z = Check({zCube.vFace[0]});
    EXPECT_EQ(0, z.bFree);

    z = Check({});
    EXPECT_EQ(0, z.bFree);
    EXPECT_EQ(0, z.bNonMani);
}

// The seam is used twice by its one face: neither free nor non-manifold.
TEST_F(FreeAndNonManiEdgeTest, ASeamIsNeitherFreeNorNonManifold)
{
    BuildSeamCylinder();
    Answer z = Check({m_pUpper});
    EXPECT_EQ(1, z.bFree); // the circles
    EXPECT_EQ(0, z.bNonMani);
    // Only the seam stays non-degenerate, so the next check rests on its count of 2 alone.
    for (AX_ELEMENT* pEdge : satest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
        if (pEdge != m_pShared)
            SetDegenerate(pEdge);
    z = Check({m_pUpper});
    EXPECT_EQ(0, z.bFree);
    EXPECT_EQ(0, z.bNonMani);
}

TEST_F(FreeAndNonManiEdgeTest, ThreeFacesOnOneEdgeAreNonManifold)
{
    BuildFan({0, 120, 240}, {1, 1, 1});
    Answer z = Check(m_vFace);
    EXPECT_EQ(1, z.bFree);
    EXPECT_EQ(1, z.bNonMani);
    EXPECT_EQ(st_ElementIdSet{m_pShared}, z.setEdge);
    // Two of them: a manifold edge.
    z = Check({m_vFace[0], m_vFace[1]});
    // Without the third face the count of the shared edge falls from 3 to 2, so the set is empty
    // again.
    EXPECT_EQ(0, z.bNonMani);
    EXPECT_TRUE(z.setEdge.empty());
}

TEST_F(FreeAndNonManiEdgeTest, SomeFlagMustBeAskedFor)
{
    BuildFan({0, 120, 240}, {1, 1, 1});
    st_ElementIdSet set;
    // A set alone does not count as a question; one of the flags has to be passed.
    EXPECT_EQ(99, ax_IsExistFreeAndNonManiEdgeInFaces(3, m_vFace.data(), nullptr, nullptr, &set));
}

} // namespace
