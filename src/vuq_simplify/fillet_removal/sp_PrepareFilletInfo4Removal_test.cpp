// The bookkeeping around the preparation of fillets, on a cuboid from the
// kernel's creator: the newest edge at or below an id, and the uv-curve
// pairs of loops crossing themselves (none on a box, and the old records
// go first).
#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class PrepareFilletsTest : public rmtest::RemoveFacesFixture {
protected:
    void Box()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    }
    static int32_t Id(AX_ELEMENT* pz)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(PrepareFilletsTest, LastExistingEdgeAtOrBelowAnId)
{
    Box();
    int32_t iMax = 0;
    for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
        iMax = std::max(iMax, Id(pz));
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, st_GetLastExistingEdge(iMax + 5, &pzEdge));
    ASSERT_NE(nullptr, pzEdge);
    EXPECT_EQ(iMax, Id(pzEdge));
    ASSERT_EQ(0, st_GetLastExistingEdge(iMax, &pzEdge));
    EXPECT_EQ(iMax, Id(pzEdge));
    pzEdge = Body();
    ASSERT_EQ(0, st_GetLastExistingEdge(0, &pzEdge));
    EXPECT_EQ(nullptr, pzEdge);
}

TEST_F(PrepareFilletsTest, NoSelfIntersectingLoopsOnABox)
{
    Box();
    // A stale record of the loop check goes before the check runs.
    int iMaxAttr = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMaxAttr));
    AX_ELEMENT* pzStale = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMaxAttr + 1, 111, Body(), &pzStale));
    int nPair = -1;
    AX_ELEMENT** apzPair = reinterpret_cast<AX_ELEMENT**>(Body());
    ASSERT_EQ(0, st_GetIntersectUvcPairInBody(Body(), &nPair, &apzPair));
    EXPECT_EQ(0, nPair);
    EXPECT_EQ(nullptr, apzPair);
    EXPECT_EQ(0, rmtest::AttributeTypes(m_pzBody)[111]);
}

// One fillet face: no neighbour to run with, direction 0 and flag 0.
TEST_F(PrepareFilletsTest, OneFaceHasNoDirection)
{
    Box();
    AX_ELEMENT* pzFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)[0];
    AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 0, 1.0, 1.0, 1.5, 0.0, 0.0, 0, nullptr, 0, nullptr, apzEnd, 1, &pzAttr));
    int* aiDir = nullptr;
    int* aiFlag = nullptr;
    ASSERT_EQ(0, st_GetProcessDirectionOfFilletFace(1, &pzAttr, &aiDir, &aiFlag));
    ASSERT_NE(nullptr, aiDir);
    ASSERT_NE(nullptr, aiFlag);
    EXPECT_EQ(0, aiDir[0]);
    EXPECT_EQ(0, aiFlag[0]);
    void* pv = aiDir;
    ax_free(&pv);
    pv = aiFlag;
    ax_free(&pv);
    EXPECT_EQ(0, st_GetProcessDirectionOfFilletFace(0, nullptr, &aiDir, nullptr));
    EXPECT_EQ(nullptr, aiDir);
}

// A trial that took in no fillet face of another group merges nothing; one
// that took in a fillet face of a later group takes that whole group.
TEST_F(PrepareFilletsTest, LaterGroupsMergeOnlyWhenTheTrialTookTheirFaces)
{
    Box();
    const std::vector<AX_ELEMENT*> vpzFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(1, &vpzFace[2], &pzFillet));
    std::vector<st_ElementIdSet> vzGroup = {{vpzFace[0], vpzFace[1]}, {vpzFace[2], vpzFace[3]}, {vpzFace[4]}};
    st_ElementIdSet zMerged;
    int bMerged = -1;
    ASSERT_EQ(0, st_MergeOtherFilletGroupsIfNeeded({vpzFace[0], vpzFace[4]}, 0, &vzGroup, &zMerged, &bMerged));
    EXPECT_EQ(0, bMerged);
    EXPECT_TRUE(zMerged.empty());
    EXPECT_EQ(2u, vzGroup[1].size());
    ASSERT_EQ(0, st_MergeOtherFilletGroupsIfNeeded({vpzFace[0], vpzFace[2]}, 0, &vzGroup, &zMerged, &bMerged));
    EXPECT_EQ(1, bMerged);
    EXPECT_EQ((st_ElementIdSet{vpzFace[2], vpzFace[3]}), zMerged);
    EXPECT_TRUE(vzGroup[1].empty());
    EXPECT_EQ(1u, vzGroup[2].size());
}

} // namespace
