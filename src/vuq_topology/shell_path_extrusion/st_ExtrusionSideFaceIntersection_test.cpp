// Chains along which side faces meet above a corner: a shared side edge
// from the corner, a traced intersection ending where both faces end, one
// found only against the seed direction; and the face neighbours a chain
// moves on to.
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFaceIntersection.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

using pftest::PlaneRect;
using P3 = std::array<double, 3>;

void ExpectAt(const P3& want, AX_ELEMENT* pzVertex, double dTol, const char* acWhat)
{
    P3 p{};
    ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(want[i], p[i], dTol) << acWhat << " coordinate " << i;
}

using pftest::EdgeCount;

class SideFaceChain : public pftest::PlanarShellFixture {
protected:
    void SetUp() override
    {
        PlanarShellFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dModelTol));
    }
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        PlanarShellFixture::TearDown();
    }
    st_SideFaceContext Context(std::vector<AX_ELEMENT*> vFace)
    {
        st_SideFaceContext z;
        z.pzSideFaceGroup = KtpTempFaceGroup::Create();
        for (AX_ELEMENT* pz : vFace)
            z.pzSideFaceGroup->AddElement(reinterpret_cast<_AX_FACE*>(pz));
        z.pzFarEndEdgeGroup = KtpTempEdgeGroup::Create();
        z.pzBrepFactory = &m_zFactory;
        return z;
    }
    AX_ELEMENT* Corner() { return m_zFaces.Vertex({0, 0, 0}); }

    double m_adTol[3] = {0, 0, 0};
    double m_dModelTol = 0.0;
    vuq::KelBrepFactory m_zFactory;
    QrvErrorLogScope m_zLog;
};

TEST_F(SideFaceChain, SharedSideEdgeBreaksTheLongerOne)
{
    // Both faces rise from the corner along the z axis, the first to z = 1,
    // the second to z = 2, on edges of their own.
    AX_ELEMENT* pzShort = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    AX_ELEMENT* pzLong = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {0, 0, 2}, {0, 1, 0}});
    AX_ELEMENT* apzFace[2] = {pzShort, pzLong};
    const double adUp[3] = {0, 0, 1};
    vuq::KtpDirectedEdge zEdge(nullptr, 1);
    AX_ELEMENT* apzNext[2] = {pzShort, pzShort};
    ASSERT_EQ(0, st_CalcDuplicatedSideEdgeBetween2Faces(m_adTol, m_dModelTol, apzFace, Corner(), adUp, &m_zFactory,
                                                        &zEdge, apzNext));
    EXPECT_EQ(nullptr, apzNext[0]);
    EXPECT_EQ(pzLong, apzNext[1]) << "only the face whose edge was broken goes on";
    EXPECT_EQ(Corner(), zEdge.GetStartVertex());
    ExpectAt({0, 0, 1}, zEdge.GetEndVertex(), 1e-9, "end");
    EXPECT_EQ(4, EdgeCount(pzShort));
    EXPECT_EQ(5, EdgeCount(pzLong));
    // The long face's edges now meet the short face's top corner.
    int nAround = 0;
    EXPECT_EQ(0, ax_GetVertexAllEdge(zEdge.GetEndVertex(), &nAround, nullptr));
    EXPECT_EQ(5, nAround) << "two of the short face, two halves of the long one's side, the new edge";

    // Nothing shared downwards, nor between faces without a common stretch.
    const double adDown[3] = {0, 0, -1};
    EXPECT_EQ(-1, st_CalcDuplicatedSideEdgeBetween2Faces(m_adTol, m_dModelTol, apzFace, Corner(), adDown,
                                                         &m_zFactory, &zEdge, apzNext));
    EXPECT_EQ(99, st_CalcDuplicatedSideEdgeBetween2Faces(m_adTol, m_dModelTol, apzFace, Corner(), adUp, &m_zFactory,
                                                         &zEdge, nullptr));
    EXPECT_TRUE(m_zLog.Raised("apzNextFace != 0"));
}

// Two faces leaning into each other over the corner: y = 0.2 z over x in
// [0, 2] and x = 0.2 z over y in [0, 2], z in [0, 1]. They meet on the line
// from the corner to (0.2, 0.2, 1), where both their tops end.
class LeaningFaces : public SideFaceChain {
protected:
    void SetUp() override
    {
        SideFaceChain::SetUp();
        m_apzFace[0] = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {2, 0, 0}, {0, 0.2, 1}});
        m_apzFace[1] = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {0.2, 0, 1}, {0, 2, 0}});
    }
    AX_ELEMENT* m_apzFace[2] = {nullptr, nullptr};
};

TEST_F(LeaningFaces, ChainRunsToWhereBothFacesEnd)
{
    for (const double dSense : {1.0, -1.0}) {
        SCOPED_TRACE(dSense);
        // Downwards the faces do not meet: the reversed trace finds them.
        const double adDir[3] = {0, 0, dSense};
        st_IntResult zResult;
        st_IntSeed zNext;
        ASSERT_TRUE(st_CalcIntersectionBetweenSideFace(m_adTol, m_dModelTol, Corner(), adDir, m_apzFace,
                                                       Context({m_apzFace[0], m_apzFace[1]}),
                                                       KtpTempEdgeGroup::Create(), &zResult, &zNext));
        ASSERT_GE(zResult.zEdgeSequence.CountEdge(), 1);
        EXPECT_TRUE(zResult.zEdgeSequence.Validate());
        EXPECT_EQ(Corner(), zResult.zEdgeSequence.GetStartVertex());
        ExpectAt({0.2, 0.2, 1}, zResult.zEdgeSequence.GetEndVertex(), 1e-4, "chain end");
        EXPECT_EQ(m_apzFace[0], zResult.apzFace[0]);
        EXPECT_EQ(m_apzFace[1], zResult.apzFace[1]);
        EXPECT_EQ(nullptr, zResult.apzNextFace[0]);
        EXPECT_EQ(nullptr, zResult.apzNextFace[1]);
        EXPECT_EQ(zResult.zEdgeSequence.GetEndVertex(), zNext.pzVertex);
        EXPECT_FALSE(zNext.IsComplete());
        EXPECT_GT(zNext.adDirection[2], 0.0) << "the direction in which the chain arrives";
        if (dSense > 0) {
            EXPECT_EQ(5, EdgeCount(m_apzFace[0])) << "the top is broken where the chain ends";
        }
    }
}

TEST_F(LeaningFaces, ChainMovesOnToTheNeighbourOfTheFaceItLeaves)
{
    // A third side face continues the first beyond its top edge, and a face
    // outside the side faces continues the second.
    const PlaneRect zAbove{{0, 0.2, 1}, {2, 0, 0}, {0, 0.2, 1}};
    AX_ELEMENT* pzAbove = m_zFaces.AddRect(m_pShell, zAbove);
    m_zFaces.AddRect(m_pShell, {{0.2, 0, 1}, {0.2, 0, 1}, {0, 2, 0}});
    const std::set<AX_ELEMENT*> zSide = {m_apzFace[0], m_apzFace[1], pzAbove};
    AX_ELEMENT* pzTopCorner = m_zFaces.Vertex({0, 0.2, 1});
    EXPECT_EQ(pzAbove, st_FindVertexNextFace(pzTopCorner, m_apzFace[0], zSide));
    EXPECT_EQ(m_apzFace[1], st_FindVertexNextFace(pzTopCorner, m_apzFace[1], zSide)) << "not at this vertex";
    AX_ELEMENT* pzOtherTop = m_zFaces.Vertex({0.2, 0, 1});
    EXPECT_EQ(nullptr, st_FindVertexNextFace(pzOtherTop, m_apzFace[1], zSide)) << "its neighbour is no side face";
    AX_ELEMENT* apzNext[2] = {nullptr, nullptr};
    st_FindNextFacesFromMultipleCandidates(Corner(), m_apzFace[0], m_apzFace[1], zSide, apzNext);
    EXPECT_EQ(nullptr, apzNext[0]);
    EXPECT_EQ(nullptr, apzNext[1]);
}

} // namespace
