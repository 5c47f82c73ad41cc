// The clean-up steps after face removal on factory boxes: the related
// edges (recorded ones that still exist, then the new ones), the removal of
// edges left without uses that keeps the border edges, and the clean-up of
// the faces around edges, which leaves a clean body as it is.
#include "vuq_simplify/edge_face_removal/st_CleanFacesRelated2Edges.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_topology/edge_sequence/ax_RecordUsageByFace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BREP_CUBE_ALL;
using axtest::BREP_CUBE_TOP;

class CleanAfterRemovalTest : public rmtest::RemoveFacesFixture {
protected:
    bool HasEdge(int32_t iId) const
    {
        AX_ELEMENT* pEdge = nullptr;
        const bool bFound = ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_EDGE, iId, &pEdge) == 0 && pEdge != nullptr;
        erClear();
        return bFound;
    }
};

// Recorded ids that name no edge are passed over; the edges above the
// edge index follow the recorded ones in id order.
TEST_F(CleanAfterRemovalTest, RelatedEdgesAreTheRecordedOnesThenTheNewOnes)
{
    const std::vector<AX_ELEMENT*>& vEdge = m_zCube.vEdge;
    int32_t iMax = 0;
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, AX_TYPE_EDGE, &iMax));
    ASSERT_EQ(12, iMax);
    const int aiId[3] = {axtest::BrepIdOf(vEdge[2]), 999, axtest::BrepIdOf(vEdge[0])};
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, st_CollectRelatedEdge4Cleaning(Body(), 3, aiId, iMax - 2, &n, &apz));
    erClear();
    ASSERT_EQ(4, n);
    EXPECT_EQ(vEdge[2], apz[0]);
    EXPECT_EQ(vEdge[0], apz[1]);
    EXPECT_EQ(iMax - 1, axtest::BrepIdOf(apz[2]));
    EXPECT_EQ(iMax, axtest::BrepIdOf(apz[3]));
    void* pv = apz;
    ax_free(&pv);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CollectRelatedEdge4Cleaning(Body(), 3, aiId, iMax, nullptr, &apz));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("st_CollectRelatedEdge4Cleaning", "pnRelatedEdge && papzRelatedEdge"));
}

// The front of an open box goes: its rim edge (one use before, none now)
// stays as a wire edge when it is a border edge and is deleted otherwise;
// edges that still have uses stay either way.
TEST_F(CleanAfterRemovalTest, EdgesWithoutUsesGoExceptTheBorder)
{
    for (int bRimIsBorder : {1, 0}) {
        SCOPED_TRACE(bRimIsBorder);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0, BREP_CUBE_ALL & ~BREP_CUBE_TOP);
        AX_ELEMENT* pFront = z.vFace.at(1);
        int nEdge = 0;
        AX_ELEMENT** apEdge = nullptr;
        ASSERT_EQ(0, ax_CollectAllEdgeInFace(pFront, &nEdge, &apEdge));
        std::vector<AX_ELEMENT*> vEdge(apEdge, apEdge + nEdge);
        void* pv = apEdge;
        ax_free(&pv);
        int* anUse = nullptr;
        int* aiId = nullptr;
        ASSERT_EQ(0, ax_RecordUsageByFace(nEdge, vEdge.data(), &anUse, &aiId));
        std::vector<int> vnUse(anUse, anUse + nEdge), viId(aiId, aiId + nEdge), vbBorder(vEdge.size(), 0);
        pv = anUse;
        ax_free(&pv);
        pv = aiId;
        ax_free(&pv);
        int iRim = -1;
        for (int i = 0; i < nEdge; ++i)
            if (vnUse[static_cast<size_t>(i)] == 1)
                iRim = i;
        ASSERT_LE(0, iRim);
        vbBorder[static_cast<size_t>(iRim)] = bRimIsBorder;

        ASSERT_EQ(0, ax_delfac(0, pFront));
        EXPECT_EQ(0, st_RemoveExManifoldWFWithLeavingBorder(nEdge, viId.data(), vEdge.data(), vnUse.data(),
                                                            vbBorder.data()));
        for (int i = 0; i < nEdge; ++i) {
            const bool bKept = i != iRim || bRimIsBorder != 0;
            EXPECT_EQ(bKept, HasEdge(viId[static_cast<size_t>(i)])) << i;
            EXPECT_EQ(bKept, vEdge[static_cast<size_t>(i)] != nullptr) << i;
        }
    }
}

// Around the edges of a clean cube the clean-up finds nothing to change.
TEST_F(CleanAfterRemovalTest, CleanBodyStaysAsItIs)
{
    const std::string strBefore = degentest::ShapeOf(Body());
    std::vector<AX_ELEMENT*> vEdge = m_zCube.vEdge;
    EXPECT_EQ(0, st_CleanFacesRelated2Edges(Body(), static_cast<int>(vEdge.size()), vEdge.data(), 0));
    erClear();
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

}  // namespace
