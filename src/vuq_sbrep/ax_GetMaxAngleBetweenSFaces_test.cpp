// Signed angles across SEdges and between SFaces, on S-breps made through
// the interface functions over a cube (every edge convex) and over two
// squares folded about their shared edge.
#include "vuq_sbrep/ax_GetMaxAngleBetweenSFaces.h"

#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class SFaceAngleTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    sbreptest::BoxSbrep Sbrep()
    {
        EXPECT_EQ(0, ax_GetTol(m_adTol));
        return sbreptest::BuildBoxSbrep(Body(), m_zShape);
    }
    // The signed angle across the SEdge of the shared edge of a face pair.
    double FoldAngle(shapetest::FacePairKind eKind)
    {
        BuildFacePair(eKind);
        sbreptest::BoxSbrep z = Sbrep();
        double d = 99.0;
        EXPECT_EQ(0, ax_GetMaxAngleBetweenSFaces(m_adTol, z.mapSEdge[m_pShared], &d));
        return d;
    }
    double m_adTol[3] = {};
};

// A closed box is convex along every edge: each SEdge gives +pi/2, and
// two neighbouring SFaces meet at it.
TEST_F(SFaceAngleTest, ACubeIsConvexAlongEveryEdge)
{
    BuildCube();
    sbreptest::BoxSbrep z = Sbrep();
    for (const auto& zEdge : z.mapSEdge) {
        double d = 99.0;
        ASSERT_EQ(0, ax_GetMaxAngleBetweenSFaces(m_adTol, zEdge.second, &d));
        EXPECT_NEAR(M_PI / 2, d, 1e-6);
    }
    double d = 99.0;
    AX_ELEMENT* pzFirst = z.vSFace[0];
    int nNeighbour = 0;
    for (AX_ELEMENT* pzOther : z.vSFace) {
        if (pzOther == pzFirst)
            continue;
        const int iRc = st_GetAngleBetweenSFaces(m_adTol, pzFirst, pzOther, &d);
        ASSERT_TRUE(iRc == 0 || iRc == -1) << iRc;
        if (iRc == 0) {
            ++nNeighbour;
            EXPECT_NEAR(M_PI / 2, d, 1e-6);
        }
    }
    // Four neighbours; the opposite face shares no SEdge.
    EXPECT_EQ(4, nNeighbour);
}

// Folding the second square up or down turns the sign, not the size.
TEST_F(SFaceAngleTest, AFoldGivesOppositeSignsUpAndDown)
{
    const double dUp = FoldAngle(shapetest::FacePairKind::FOLD_UP);
    const double dDown = FoldAngle(shapetest::FacePairKind::FOLD_DOWN);
    EXPECT_NEAR(M_PI / 2, std::fabs(dUp), 1e-6);
    EXPECT_NEAR(-dUp, dDown, 1e-6);
    // Seen from +z the upward fold is concave.
    EXPECT_LT(dUp, 0.0);
}

// No angle: a free edge (one face use), an SEdge without SGeometry, a
// degenerate or chamfer SEdge. The output stays as it was.
TEST_F(SFaceAngleTest, NoAngleLeavesTheOutputAlone)
{
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    sbreptest::BoxSbrep z = Sbrep();
    AX_ELEMENT* pzFree = nullptr;
    for (const auto& zEdge : z.mapSEdge)
        if (zEdge.first != m_pShared)
            pzFree = zEdge.second;
    ASSERT_NE(nullptr, pzFree);
    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(Body(), AX_SEDGE_TYPE_SHARP, &pzBare));
    AX_ELEMENT* pzDegenerate = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(Body(), AX_SEDGE_TYPE_DEGENERATE, &pzDegenerate));
    AX_ELEMENT* pzChamfer = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(Body(), AX_SEDGE_TYPE_CHAMFER, &pzChamfer));
    for (AX_ELEMENT* pzSEdge : {pzFree, pzBare, pzDegenerate, pzChamfer}) {
        double d = 99.0;
        EXPECT_EQ(-1, ax_GetMaxAngleBetweenSFaces(m_adTol, pzSEdge, &d));
        EXPECT_EQ(99.0, d);
    }
    // The squares share only the fold, which gives their angle.
    double d = 99.0;
    ASSERT_EQ(0, st_GetAngleBetweenSFaces(m_adTol, z.vSFace[0], z.vSFace[1], &d));
    EXPECT_NEAR(-M_PI / 2, d, 1e-6);
}

// Failures are reported, never taken for "no angle": a null output and a
// missing SEdge; a fillet SEdge without fillet faces has no angle.
TEST_F(SFaceAngleTest, FailuresAreReported)
{
    BuildCube();
    sbreptest::BoxSbrep z = Sbrep();
    AX_ELEMENT* pzSEdge = z.mapSEdge.begin()->second;
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_GetMaxAngleBetweenSFaces(m_adTol, pzSEdge, nullptr); },
                                 "pdMaxAngle != 0"));
    double d = 99.0;
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_GetMaxAngleBetweenSFaces(m_adTol, nullptr, &d); },
                                 "ax_GetSEdgeType"));
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(Body(), AX_SEDGE_TYPE_FILLET, &pzFillet));
    EXPECT_EQ(-1, ax_GetMaxAngleBetweenSFaces(m_adTol, pzFillet, &d));
    EXPECT_EQ(99.0, d);
    EXPECT_TRUE(sbreptest::Fails([&] { return st_GetAngleBetweenSFaces(m_adTol, nullptr, z.vSFace[0], &d); },
                                 "ax_CollectAllSEdgeInSFaces"));
    EXPECT_EQ(99.0, d);
}

} // namespace
