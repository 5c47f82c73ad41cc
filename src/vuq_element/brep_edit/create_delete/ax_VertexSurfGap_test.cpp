// Vertex-surface gap marks on the cube: a mark joins one vertex and one
// face, holds its record byte for byte, is found again only for its pair,
// and is made once; the computed gap of a corner is 0 at the corner's
// surface parameters.
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"

#include "mox_model/scope/KxmGenericRUHList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using axtest::BrepListOf;

class VertexSurfGapTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder);
    }
    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
};

TEST_F(VertexSurfGapTest, AMarkHoldsGapAndParametersInItsBinaryRecordAndJoinsItsPair)
{
    const double adUv[2] = {0.25, -0.5};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(ax_MarkVtxSurfGap(m_zCube.vVertex[0], m_zCube.vFace[2], 0.125, adUv, &pzAttr), 0);
    int iType = 0;
    ASSERT_EQ(ax_GetAttrType(pzAttr, &iType), 0);
    EXPECT_EQ(iType, 1000003);
    // The record: three doubles, then zeros.
    char acRecord[89] = {0};
    ASSERT_EQ(ax_GetAttrData2(pzAttr, 0, 88, acRecord), 0);
    double ad[3];
    std::memcpy(ad, acRecord, sizeof(ad));
    EXPECT_EQ(ad[0], 0.125);
    EXPECT_EQ(ad[1], 0.25);
    EXPECT_EQ(ad[2], -0.5);
    for (int i = 24; i < 87; ++i)
        EXPECT_EQ(acRecord[i], 0) << i;
    // Used by the vertex, then the face.
    int nElement = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(ax_GetAttrAllElements(pzAttr, &nElement, &apz), 0);
    ASSERT_EQ(nElement, 2);
    EXPECT_EQ(apz[0], m_zCube.vVertex[0]);
    EXPECT_EQ(apz[1], m_zCube.vFace[2]);
    void* pv = apz;
    ax_free(&pv);

    int bFound = 0;
    double dGap = 0, adRead[2] = {0, 0};
    ASSERT_EQ(ax_GetVertexSurfGap(m_zCube.vVertex[0], m_zCube.vFace[2], &bFound, &dGap, adRead), 0);
    EXPECT_EQ(bFound, 1);
    EXPECT_EQ(dGap, 0.125);
    EXPECT_EQ(adRead[0], 0.25);
    EXPECT_EQ(adRead[1], -0.5);
    // Another face of the vertex has none.
    ASSERT_EQ(ax_GetVertexSurfGap(m_zCube.vVertex[0], m_zCube.vFace[0], &bFound, &dGap, adRead), 0);
    EXPECT_EQ(bFound, 0);
    EXPECT_EQ(ax_GetVertexSurfGap(m_zCube.vVertex[0], m_zCube.vFace[0], nullptr, &dGap, adRead), 1);
}

// The front face (y = 0) runs v1 v2 v6 v5 from u along v1 -> v2 and v along
// v1 -> v5: vertex 6 sits at (1, 1).
TEST_F(VertexSurfGapTest, TheGapOfACornerIsZeroAtItsParametersAndIsMarkedOnce)
{
    double dGap = -1, adUv[2] = {-1, -1};
    ASSERT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[2], &dGap, adUv), 0);
    EXPECT_NEAR(dGap, 0.0, 1e-12);
    EXPECT_NEAR(adUv[0], 1.0, 1e-12);
    EXPECT_NEAR(adUv[1], 1.0, 1e-12);
    EXPECT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[2], &dGap, adUv), 2) << "Gap data already exist!!";
    EXPECT_EQ(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size(), 1u);

    // The second form reads what is there, or computes it.
    ASSERT_EQ(ax_GetVertexSurfGap2(m_zCube.vVertex[5], m_zCube.vFace[2], &dGap, adUv), 0);
    EXPECT_EQ(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size(), 1u);
    ASSERT_EQ(ax_GetVertexSurfGap2(m_zCube.vVertex[4], m_zCube.vFace[2], &dGap, adUv), 0);
    EXPECT_NEAR(adUv[0], 0.0, 1e-12);
    EXPECT_NEAR(adUv[1], 1.0, 1e-12);
    EXPECT_EQ(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size(), 2u);
}

TEST_F(VertexSurfGapTest, AVertexOffItsFaceHasTheDistanceAsGap)
{
    // Vertex 6 lifted off the front plane by 0.005, within the model
    // tolerance: the uv-curves still give its surface point.
    axtest::BrepObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[5])->GetPoint()->SetCoordForVuqInternalUse(1, -0.005, 1);
    double dGap = -1, adUv[2] = {-1, -1};
    ASSERT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[2], &dGap, adUv), 0);
    EXPECT_NEAR(dGap, 0.005, 1e-12);
}

// A vertex moved off its face loses the marks measured at its old place:
// asked again, the gap is the new distance. Setting the same point keeps them.
TEST_F(VertexSurfGapTest, MovingTheVertexDropsItsMarks)
{
    double dGap = -1, adUv[2] = {-1, -1};
    ASSERT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[2], &dGap, adUv), 0);
    const double adSame[3] = {1, 0, 1};
    ASSERT_EQ(ax_ReplaceVertexGeometry(m_zCube.vVertex[5], adSame), 0);
    EXPECT_EQ(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size(), 1u);
    const double adMoved[3] = {1, -0.005, 1};
    ASSERT_EQ(ax_ReplaceVertexGeometry(m_zCube.vVertex[5], adMoved), 0);
    EXPECT_EQ(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size(), 0u);
    ASSERT_EQ(ax_GetVertexSurfGap2(m_zCube.vVertex[5], m_zCube.vFace[2], &dGap, adUv), 0);
    EXPECT_NEAR(dGap, 0.005, 1e-12);
}

// Farther than the model tolerance, the corner's surface point is taken only
// when the vertex lies off it along the normal; a vertex that moved along
// the surface past its edge gets its foot on the surface by projection.
TEST_F(VertexSurfGapTest, BeyondTheToleranceOnlyANormalDeviationIsAccepted)
{
    mox::KxmSmartPtr<mox::KxmBrepPoint> pzPoint = axtest::BrepObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex[5])->GetPoint();
    pzPoint->SetCoordForVuqInternalUse(1, -0.05, 1);
    double dGap = -1, adUv[2] = {-1, -1};
    ASSERT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[2], &dGap, adUv), 0);
    EXPECT_NEAR(dGap, 0.05, 1e-12);
    pzPoint->SetCoordForVuqInternalUse(1.05, 0, 1);
    EXPECT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[3], &dGap, adUv), 0) << "on the right face it is normal";
    EXPECT_NEAR(dGap, 0.05, 1e-12);
    // Along the top (z = 1, u along x from vertex 5, v along y) the foot is
    // the corner (1, 0, 1) at (1, 0).
    ASSERT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[1], &dGap, adUv), 0) << "along the top";
    EXPECT_NEAR(dGap, 0.05, 1e-9);
    EXPECT_NEAR(adUv[0], 1.0, 1e-9);
    EXPECT_NEAR(adUv[1], 0.0, 1e-9);
}

// Healers mark what they measure and clear the marks when they give up: a
// cleared mark leaves no relation on its vertex and face, and the body
// writes as many bytes as before (only the scope's attribute id counter,
// which never goes back, tells that a mark was made). The names of the
// relations a mark makes enter the process's table, which the archive
// carries, with the first mark: one is made and cleared first.
TEST_F(VertexSurfGapTest, AClearedMarkLeavesNoRelationBehind)
{
    ASSERT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[6], m_zCube.vFace[1], nullptr, nullptr), 0);
    ASSERT_EQ(ax_ClearVtxSurfGapAttr(m_zCube.vVertex[6], m_zCube.vFace[1]), 0);
    AX_ELEMENT* pzVertex = m_zCube.vVertex[0];
    const axtest::BrepArchiveBytes v = axtest::BodyArchive(m_pzBody);
    for (AX_ELEMENT* pzFace : {m_zCube.vFace[0], m_zCube.vFace[2]})
        ASSERT_EQ(ax_SetVertexSurfGap(pzVertex, pzFace, nullptr, nullptr), 0);
    EXPECT_GT(axtest::BodyArchive(m_pzBody).size(), v.size());
    for (AX_ELEMENT* pzFace : {m_zCube.vFace[0], m_zCube.vFace[2]})
        ASSERT_EQ(ax_ClearVtxSurfGapAttr(pzVertex, pzFace), 0);
    for (AX_ELEMENT* p : {pzVertex, m_zCube.vFace[0], m_zCube.vFace[2]}) {
        const mox::KxmGenericRUHList* pList = axtest::BrepObjectOf<mox::KxmElement>(p)->GetGenericRUHListPointer();
        EXPECT_TRUE(pList == nullptr || !pList->HasRelations());
    }
    const axtest::BrepArchiveBytes w = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(v.size(), w.size()) << axtest::BrepArchiveDifference(v, w);
}

TEST_F(VertexSurfGapTest, TheMarkGoesWithItsVertexOrFace)
{
    ASSERT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[2], nullptr, nullptr), 0);
    ASSERT_EQ(ax_ElmDependentAttr(m_zCube.vFace[2]), 0);
    EXPECT_TRUE(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).empty());
    int bFound = 1;
    ASSERT_EQ(ax_GetVertexSurfGap(m_zCube.vVertex[5], m_zCube.vFace[2], &bFound, nullptr, nullptr), 0);
    EXPECT_EQ(bFound, 0);
}

TEST_F(VertexSurfGapTest, BadElementsAreRefusedAndAHalfMadeMarkIsNotLeft)
{
    const double adUv[2] = {0, 0};
    EXPECT_EQ(ax_MarkVtxSurfGap(nullptr, m_zCube.vFace[0], 0, adUv, nullptr), 1);
    EXPECT_EQ(ax_MarkVtxSurfGap(m_zCube.vVertex[0], nullptr, 0, adUv, nullptr), 5);
    EXPECT_TRUE(BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).empty()) << "deleted again";
    double dGap = 0;
    EXPECT_EQ(ax_SetVertexSurfGap(m_zCube.vEdge[0], m_zCube.vFace[0], &dGap, nullptr), 13);
    EXPECT_EQ(ax_SetVertexSurfGap(m_zCube.vVertex[0], m_zCube.vEdge[0], &dGap, nullptr), 14);
    EXPECT_EQ(ax_GetVertexSurfGap2(m_zCube.vVertex[0], m_zCube.vEdge[0], &dGap, nullptr), 6);
}

} // namespace
