// The rebuilding of a removed feature's sharp edge on bodies built with
// the kernel's builders: the fillet of the filleted box and the bevel of
// the chamfered block become the sharp edge; the work edges left at the
// ends are filled as the removal driver does; the result is the sharp
// body, closed, with the hand-worked counts and volume.
#include "vuq_simplify/fillet_intersection/sp_ProcessFilletFace.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckAllChamfer.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int FreeEdges(AX_ELEMENT* pBody)
{
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(pBody, &n, &ap));
    void* pv = ap;
    ax_free(&pv);
    return n;
}

size_t CountOf(AX_ELEMENT* pBody, int iList)
{
    return axtest::BrepListOf(pBody, iList).size();
}

// The sharp box's 8 vertices, 12 edges and 6 faces, plus the feature's 4
// side vertices, which stay on the sharp edges of the end faces, each
// splitting one: 12 vertices, 16 edges (V - E + F = 2).
void ExpectSharpCounts(AX_ELEMENT* pBody)
{
    EXPECT_EQ(12u, CountOf(pBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(16u, CountOf(pBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(6u, CountOf(pBody, AX_LIST_BODY_FACE));
}

class ProcessFilletBoxTest : public rmtest::RemoveFacesFixture {
protected:
    // The filleted box of radius 0.25, recognised; its fillet-face attribute.
    AX_ELEMENT* RecognisedBox()
    {
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        EXPECT_NE(nullptr, pzFillet);
        EXPECT_EQ(0, sp_CheckAllFilletInBody3(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 0.2, 1.0, 20.0, 0, 1));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFillet, &pzAttr));
        return pzAttr;
    }
    static double Area(AX_ELEMENT* pzFace)
    {
        const double adMeshTol[2] = {0.002, 5.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pzFace, &d));
        return d;
    }
};

// The faces beside the fillet, the top (z = 1, id 4, [0, 2] x [0, 0.75])
// and the back (y = 1, id 5, z in [0, 0.75]), each of area 1.5: re-trimmed
// by their chains they reach the sharp edge and have area 2; kept, with the
// cut-off parts as new faces, they stay 1.5 and each new face (a strip 2 x
// 0.25 on the same plane, in the same shell) has area 0.5.
TEST_F(ProcessFilletBoxTest, TheChainReTrimsTheNeighbourOrClosesItsCutOffPart)
{
    const struct {
        const char* acCase;
        int bNewFace;
        double dNeighbour;
        size_t nFace;
        double dNewFaces;
    } aCase[] = {
        {"re-trimmed", 0, 2.0, 6, 0.0},
        {"cut-off parts as new faces", 1, 1.5, 8, 1.0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        AX_ELEMENT* pzAttr = RecognisedBox();
        ASSERT_NE(nullptr, pzAttr);
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_RebuildSharpEdgeByRecognizedFeature(adTol, 0.01, 1.0, pzAttr, 0, c.bNewFace));
        EXPECT_EQ(c.nFace, CountOf(Body(), AX_LIST_BODY_FACE));
        double dNew = 0.0;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            int32_t iId = 0;
            ASSERT_EQ(0, ax_getidx(pzFace, &iId));
            if (iId == 4 || iId == 5)
                EXPECT_NEAR(c.dNeighbour, Area(pzFace), 1e-6) << "face " << iId;
            else if (iId > 7)
                dNew += Area(pzFace);
        }
        EXPECT_NEAR(c.dNewFaces, dNew, 1e-6);
    }
}

// The box [0, 2] x [0, 1] x [0, 1] with its edge at y = z = 1 rounded by
// r = 0.25: the fillet gives way to the sharp edge, the corner holes at
// both ends close, and the sharp box is back with the counts above and
// volume 2 (the fillet's loss (1 - pi/4) r^2 L regained).
TEST_F(ProcessFilletBoxTest, TheFilletBecomesTheSharpEdgeOfTheBox)
{
    const double f = 0.25;
    m_pzBody = NewBody();
    AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(f);
    ASSERT_NE(nullptr, pzFillet);
    const double adMeshTol[2] = {0.002, 5.0};
    ASSERT_NEAR(rmfillet::L - (1 - M_PI / 4) * f * f * rmfillet::L, FreshVolume(adMeshTol), 0.002);
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    ASSERT_EQ(0, sp_CheckAllFilletInBody3(pzBody, 0.2, 1.0, 20.0, 0, 1));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFillet, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, sp_ProcessFilletFace(adTol, 0.01, 1.0, pzAttr, 0));
    // The fillet is gone; the two corners at its ends are open work edges.
    EXPECT_EQ(6u, CountOf(Body(), AX_LIST_BODY_FACE));
    EXPECT_LT(0, FreeEdges(Body()));
    EXPECT_EQ(0, sp_FillFilletWorkEdgesInBody3(m_pzBody, 0.01, 1, 0, 0, 0));
    erClear();
    EXPECT_EQ(0, FreeEdges(Body()));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(rmfillet::L, FreshVolume(adMeshTol), 0.002 * rmfillet::L);
    ExpectSharpCounts(Body());
}

class ProcessChamferBlockTest : public chamfertest::ChamferBlockFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    double Volume()
    {
        const double adMeshTol[2] = {0.002, 5.0};
        for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pFace));
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        return dVolume;
    }
};

// The block [0, 4] x [0, 3] x [0, 3] bevelled with legs 1 and 2 (volume 36
// - 4 = 32): the bevel gives way to the sharp edge at y = 0, z = 3, and the
// block is the sharp cuboid again, with the counts above and volume 36.
TEST_F(ProcessChamferBlockTest, TheBevelBecomesTheSharpEdgeOfTheBlock)
{
    BuildChamferedBlock();
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_NEAR(32.0, Volume(), 1e-6);
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    const double adWidth[2] = {3.0, -1.0}, adAngle[3] = {0.0, 80.0, 1.0}, adLength[3] = {0.0, 0.0, 0.0};
    ASSERT_EQ(0, sp_CheckAllChamferInBody(pzBody, 0, adWidth, adAngle, adLength));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(m_pBevel, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, sp_ProcessFilletFace(adTol, 0.01, 1.0, pzAttr, 0));
    EXPECT_EQ(0, sp_FillFilletWorkEdgesInBody3(m_pzBody, 0.01, 1, 0, 0, 0));
    erClear();
    EXPECT_EQ(0, FreeEdges(Body()));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(36.0, Volume(), 1e-3);
    ExpectSharpCounts(Body());
}

} // namespace
