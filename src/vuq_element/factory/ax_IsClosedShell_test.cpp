/*
 * Tests the closed-shell answers on four ready-made shapes and on shells altered by hand. The
 * shapes are asked twice, once from topology alone and once through the stored flag, to show which
 * calls write the flag and which only read it. Other tests change one thing at a time, such as
 * degenerate flags, the direction of a face use or a third face on an edge, and check that the
 * answer turns for that reason.
 */
#include "vuq_element/factory/ax_IsClosedShell.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"

#include "mox_model/brep/KxmBrepTFace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shapetest::ElementShapesFixture;
using shapetest::FacePairKind;

class ClosedShell : public ElementShapesFixture {
protected:
    AX_ELEMENT* Shell() const { return m_zShape.vShell[0]; }
    int Stored() const
    {
        // -9 lies outside the flag values used here, including the unknown -1, so an unwritten
        // output is noticed.
        int i = -9;
        EXPECT_EQ(0, ax_GetShellOpenClose(Shell(), &i));
        return i;
    }
    int FromTopology() const
    {
        int b = -9;
        EXPECT_EQ(0, ax_IsClosedShellFromTopology(Shell(), &b));
        return b;
    }
    // -1 is neither open nor closed, so the next flag query with computation has to walk the
    // topology.
    void Forget() { ASSERT_EQ(0, ax_SetShellOpenClose(Shell(), -1)); }
};

// Each shape's topology, and what an unknown flag becomes.
TEST_F(ClosedShell, TopologyOfEachShape)
{
    // Cube and cylinder have two uses on each edge that counts, the cylinder's seam included. The
    // plate and the face pair have boundary edges with a single use, hence 0.
    const struct {
        const char* acName;
        int iShape;
        int bClosed;
    } azCase[] = {{"Cube", 0, 1}, {"SeamCylinder", 1, 1}, {"PlateWithHole", 2, 0}, {"FacePair", 3, 0}};
    for (const auto& c : azCase) {
        switch (c.iShape) {
        case 0: BuildCube(); break;
        case 1: BuildSeamCylinder(); break;
        case 2: BuildPlateWithHole(); break;
        default: BuildFacePair(FacePairKind::FOLD_UP); break;
        }
        Forget();
        EXPECT_EQ(c.bClosed, FromTopology()) << c.acName;
        // The topological test must not store its answer; nor must the query without computation,
        // which says 0 even for the closed cube.
        EXPECT_EQ(-1, Stored()) << c.acName;
        int b = -9;
        ASSERT_EQ(0, ax_GetShellFlag(Shell(), 0, &b)) << c.acName;
        EXPECT_EQ(0, b) << c.acName;
        EXPECT_EQ(-1, Stored()) << c.acName;
        ASSERT_EQ(0, ax_IsClosedShell(Shell(), &b)) << c.acName;
        EXPECT_EQ(c.bClosed, b) << c.acName;
        // Only this last query computes and stores, so the flag now matches the topology.
        EXPECT_EQ(c.bClosed, Stored()) << c.acName;
    }
}

TEST_F(ClosedShell, StoredFlagWinsOverTopology)
{
    BuildCube();
    // Stores an answer that the topology contradicts: a closed cube called open, and below an open
    // pair called closed. The stored value must come back in both cases.
    ASSERT_EQ(0, ax_SetShellOpenClose(Shell(), 0));
    int b = -9;
    ASSERT_EQ(0, ax_IsClosedShell(Shell(), &b));
    EXPECT_EQ(0, b);
    BuildFacePair(FacePairKind::FLAT);
    ASSERT_EQ(0, ax_SetShellOpenClose(Shell(), 1));
    ASSERT_EQ(0, ax_IsClosedShell(Shell(), &b));
    EXPECT_EQ(1, b);
    EXPECT_EQ(1, ax_GetShellFlag(Shell(), 1, nullptr));
}

// The pair's six outer edges with a degenerate or unknown flag cannot open
// the shell; with flag 0 they do.
TEST_F(ClosedShell, DegenerateAndUnknownEdgesNeverOpenAShell)
{
    // The pair is rebuilt for each flag value, so no earlier setting remains. With 1 or 5 only the
    // shared edge counts, and its two uses make the shell closed; with 0 each outer edge has one
    // use and opens it.
    for (int iFlag : {1, 5, 0}) {
        BuildFacePair(FacePairKind::FOLD_DOWN);
        for (AX_ELEMENT* pEdge : m_zShape.vEdge)
            if (pEdge != m_pShared)
                shapetest::SetEdgeDegenFlag(pEdge, iFlag);
        EXPECT_EQ(iFlag == 0 ? 0 : 1, FromTopology()) << iFlag;
    }
}

// With no face uses the walk finds nothing that opens the shell.
TEST_F(ClosedShell, EmptyShellIsClosed)
{
    BuildCube();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pEmpty = b.AddShell(b.AddVolume());
    int bClosed = -9;
    ASSERT_EQ(0, ax_IsClosedShellFromTopology(pEmpty, &bClosed));
    EXPECT_EQ(1, bClosed);
}

TEST_F(ClosedShell, FaceDirectionConsistency)
{
    BuildCube();
    // The last two start at 0 because the function only sets them to 1; the first is written on
    // each call that gets past the null check, so -1 is fine.
    int bInconsistent = -1, bNonManifold = 0, bOpen = 0;
    ASSERT_EQ(0, ax_CheckFaceDirectionConsistencyInShell(Shell(), &bInconsistent, &bNonManifold, &bOpen));
    EXPECT_EQ(0, bInconsistent);
    EXPECT_EQ(0, bNonManifold);
    EXPECT_EQ(0, bOpen);

    BuildSeamCylinder();
    ASSERT_EQ(0, ax_CheckFaceDirectionConsistencyInShell(Shell(), &bInconsistent, &bNonManifold, &bOpen));
    EXPECT_EQ(0, bInconsistent);
    EXPECT_EQ(0, bOpen);

    // The pair is open at its outer edges; turning one face use makes the
    // shared edge inconsistent.
    BuildFacePair(FacePairKind::FOLD_UP);
    ASSERT_EQ(0, ax_CheckFaceDirectionConsistencyInShell(Shell(), &bInconsistent, nullptr, &bOpen));
    EXPECT_EQ(0, bInconsistent);
    EXPECT_EQ(1, bOpen);
    // Turning one use changes whether the two uses' directions are equal while the uv-curves keep
    // theirs, so the comparison flips from consistent to inconsistent.
    axtest::BrepObjectOf<mox::KxmBrepTFace>(m_zShape.vTFace[1])->SetDirectionForVuqInternalUse(-1);
    ASSERT_EQ(0, ax_CheckFaceDirectionConsistencyInShell(Shell(), &bInconsistent, nullptr, nullptr));
    EXPECT_EQ(1, bInconsistent);
    EXPECT_EQ(1, ax_CheckFaceDirectionConsistencyInShell(Shell(), nullptr, nullptr, nullptr));
}

// A third face on the pair's shared edge.
TEST_F(ClosedShell, EdgeOfThreeFacesOpensTheShellAndIsNonManifold)
{
    BuildFacePair(FacePairKind::FOLD_UP);
    for (AX_ELEMENT* pEdge : m_zShape.vEdge)
        if (pEdge != m_pShared)
            shapetest::SetEdgeDegenFlag(pEdge, 1);
    // Confirms that the shared edge alone keeps the shell closed. Without this step the later 0
    // could not be put down to the third face.
    ASSERT_EQ(1, FromTopology());
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v2 = m_zShape.vVertex[1];
    AX_ELEMENT* v3 = m_zShape.vVertex[2];
    AX_ELEMENT* v7 = b.AddVertex({1, 0, -1});
    AX_ELEMENT* v8 = b.AddVertex({1, 1, -1});
    AX_ELEMENT* apzNew[3] = {b.AddLineEdge(v2, v7), b.AddLineEdge(v7, v8), b.AddLineEdge(v8, v3)};
    // With the shared edge taken backwards the loop runs from v3 to v2, v7, v8 and back to v3, so
    // its edges join end to start.
    b.AddPlanarFace(Shell(), {{m_pShared, -1}, {apzNew[0], 1}, {apzNew[1], 1}, {apzNew[2], 1}});
    // Only the shared edge can tell.
    for (AX_ELEMENT* pEdge : apzNew)
        shapetest::SetEdgeDegenFlag(pEdge, 1);
    // The shared edge now has three uv-curves in the shell; the count passes 2 and the walk
    // answers open.
    EXPECT_EQ(0, FromTopology());
    int bInconsistent = 0, bNonManifold = 0;
    ASSERT_EQ(0, ax_CheckFaceDirectionConsistencyInShell(Shell(), &bInconsistent, &bNonManifold, nullptr));
    EXPECT_EQ(1, bNonManifold);
}

} // namespace
