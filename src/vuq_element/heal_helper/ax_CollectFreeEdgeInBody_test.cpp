// Edge helpers of the healing steps on real topology: free edges of closed
// and open bodies, faces along nearly degenerate surface sides, and the
// straight debug edge.
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_element/heal_helper/ax_CreateLineEdgeForDebug.h"
#include "vuq_element/heal_helper/ax_FaceHasNearlyDegenEdge.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

class EdgeHelperTest : public shapetest::ElementShapesFixture {
protected:
    static std::vector<AX_ELEMENT*> FreeEdges(_AX_BODY* pzBody, int* pnCount)
    {
        AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(&ap);
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(pzBody, pnCount, &ap));
        std::vector<AX_ELEMENT*> v;
        if (ap != nullptr)
            v.assign(ap, ap + *pnCount);
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    // A face on the full cylinder of radius r about the z axis, height 1,
    // bounded by its four sides: the two circles are the short sides.
    AX_ELEMENT* BuildThinCylinderFace(double r)
    {
        m_pzBody = NewBody();
        vuq::KelBrepFactory f;
        geotest::SurfacePtr pz = geotest::FullCylinder({0, 0, 0}, r, 0, 1);
        AX_ELEMENT* pTSur = f.CreateTSurfaceWithPrototype(pz.get(), nullptr, nullptr);
        AX_ELEMENT* pFace = nullptr;
        EXPECT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pFace)) << axtest::ErrorStackText();
        // Its one loop is the outer loop, as the loop typing later finds.
        if (pFace != nullptr)
            axtest::BrepObjectOf<mox::KxmBrepLoop>(shapetest::LoopsOf(pFace).at(0))->SetLoopTypeForVuqInternalUse(0);
        return pFace;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(EdgeHelperTest, ClosedBodyHasNoFreeEdges)
{
    for (const bool bCylinder : {false, true}) {
        SCOPED_TRACE(bCylinder ? "seam cylinder" : "cube");
        if (bCylinder)
            BuildSeamCylinder();
        else
            BuildCube();
        int n = -1;
        EXPECT_TRUE(FreeEdges(m_pzBody, &n).empty());
        EXPECT_EQ(0, n);
    }
}

// Two faces sharing an edge: the six outer edges bound one face each; the
// shared one bounds two, a wire edge none, and a degenerate one is no edge
// to heal.
TEST_F(EdgeHelperTest, OpenSheetReportsEachBoundaryEdgeOnceInBodyOrder)
{
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    axtest::BrepBodyBuilder b(m_pzBody);
    b.AddLineEdge(b.AddVertex({5, 5, 5}), b.AddVertex({6, 5, 5}));
    std::vector<AX_ELEMENT*> vExpect;
    for (AX_ELEMENT* pEdge : m_zShape.vEdge)
        if (pEdge != m_pShared)
            vExpect.push_back(pEdge);
    int n = 0;
    EXPECT_EQ(vExpect, FreeEdges(m_pzBody, &n));
    EXPECT_EQ(6, n);

    shapetest::SetEdgeDegenFlag(vExpect[1], 1);
    vExpect.erase(vExpect.begin() + 1);
    EXPECT_EQ(vExpect, FreeEdges(m_pzBody, &n));
    EXPECT_EQ(5, n);
    // The count alone.
    n = 0;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(m_pzBody, &n, nullptr));
    EXPECT_EQ(5, n);
}

// Model tolerance 0 is t = 0.01: a circle side qualifies when its length
// 2 pi r lies in (t, 10 t) and its curvature 1 / r exceeds 1 / t.
TEST_F(EdgeHelperTest, FaceAlongShortSharplyBentSideIsFound)
{
    struct Case {
        const char* acName;
        double r;
        int bHas;
    };
    const Case aCase[] = {
        {"short and sharp", 0.005, 1},
        {"bent too gently", 0.012, 0},
        {"shorter than t", 0.0015, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = BuildThinCylinderFace(c.r);
        ASSERT_NE(nullptr, pFace);
        int bHas = -1;
        EXPECT_EQ(0, ax_FaceHasNearlyDegenEdge(pFace, &bHas)) << axtest::ErrorStackText();
        EXPECT_EQ(c.bHas, bHas);
    }
    BuildCube();
    int bHas = -1;
    EXPECT_EQ(0, ax_FaceHasNearlyDegenEdge(m_zShape.vFace[0], &bHas));
    EXPECT_EQ(0, bHas);
    EXPECT_EQ(1, ax_FaceHasNearlyDegenEdge(m_zShape.vFace[0], nullptr));
}

TEST_F(EdgeHelperTest, DebugLineEdgeJoinsThePointsWithTheGivenLook)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pOld = b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({0, 0, 1}));
    const double adA[3] = {1, 2, 3}, adB[3] = {4, 6, 3};
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_CreateLineEdgeForDebug(5, 2, 7, adA, adB, &pEdge)) << axtest::ErrorStackText();
    ASSERT_NE(nullptr, pEdge);
    EXPECT_EQ(axtest::BrepIdOf(pOld) + 1, axtest::BrepIdOf(pEdge));
    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
    ASSERT_NE(nullptr, pStart);
    ASSERT_NE(nullptr, pEnd);
    std::array<double, 3> a{}, e{};
    EXPECT_EQ(0, ax_GetVertexGeometry(pStart, a.data()));
    EXPECT_EQ(0, ax_GetVertexGeometry(pEnd, e.data()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(adA[i], a[i], 1e-9);
        EXPECT_NEAR(adB[i], e[i], 1e-9);
    }
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
    ASSERT_NE(nullptr, pzCurve);
    EXPECT_EQ(2, pzCurve->mord);
    double dLength = 0.0;
    EXPECT_EQ(0, ax_CalculateCurveLengthByPassPoints(m_adTol, pzCurve, &dLength));
    EXPECT_NEAR(5.0, dLength, 1e-9);
}

TEST_F(EdgeHelperTest, CoincidentPointsMakeNoDebugEdge)
{
    m_pzBody = NewBody();
    const double adA[3] = {1, 2, 3};
    const double adB[3] = {1, 2, 3 + 1e-14};
    for (const double* ad : {adA, adB}) {
        AX_ELEMENT* pEdge = reinterpret_cast<AX_ELEMENT*>(&m_zLog);
        EXPECT_EQ(0, ax_CreateLineEdgeForDebug(1, 0, 0, adA, ad, &pEdge));
        EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(&m_zLog), pEdge) << "output untouched";
    }
    int iId = -1;
    EXPECT_EQ(0, ax_mxegid2(&iId));
    EXPECT_EQ(0, iId);
}

} // namespace
