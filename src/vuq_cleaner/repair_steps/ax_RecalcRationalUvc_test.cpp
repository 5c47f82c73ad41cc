#include "vuq_cleaner/repair_steps/ax_RecalcRationalUvc.h"

#include "vuq_cleaner/repair_steps/ax_RecalcHighOrderUvcAll.h"
#include "vuq_cleaner/repair_steps/ax_RemoveIllegalUvGeometryAll.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_cleaner/face_surface_repair/st_RemoveIllegalUvGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace axtest;

// Steps that give up UV geometry and have the faces compute it again, on a
// cube whose UV curves are straight sides of the unit square.
class UvcRecalcStepTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        m_pUvc = UvcsOf(m_zCube.vEdge[0]).at(0);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // Every UV curve has 2D geometry, straight within 1e-6.
    void ExpectAllStraight()
    {
        for (AX_ELEMENT* pUvc : AllUvcs(m_zCube)) {
            const NW_CURVE* pz = TwoDOf(pUvc);
            ASSERT_NE(nullptr, pz);
            EXPECT_LT(OffSegment(pz), 1e-6);
        }
    }

    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pUvc = nullptr;
};

TEST_F(UvcRecalcStepTest, ARationalUvCurveIsComputedAgainAsNonRationalAndACleanBodyStaysAsItWas)
{
    const std::vector<GeometrySnapshot> vClean = SnapUvcs(m_zCube);
    const std::vector<GeometrySnapshot> vCleanGeom = SnapAll(m_zCube);
    EXPECT_EQ(0, ax_RecalcRationalUvcInBody(Body()));
    EXPECT_EQ(vClean, SnapUvcs(m_zCube));
    EXPECT_EQ(vCleanGeom, SnapAll(m_zCube));

    Give2D(m_pUvc, 2, {}, 1);
    ASSERT_EQ(1, TwoDOf(m_pUvc)->ratflg);
    EXPECT_EQ(0, ax_RecalcRationalUvcInBody(Body()));
    ASSERT_NE(nullptr, TwoDOf(m_pUvc));
    EXPECT_EQ(0, TwoDOf(m_pUvc)->ratflg);
    ExpectAllStraight();
}

TEST_F(UvcRecalcStepTest, TheRationalStepRunsUnderItsSwitchAndLeavesForbiddenFacesAlone)
{
    Give2D(m_pUvc, 2, {}, 1);
    const HealStepTarget zBody{0, Body()};
    ax_SetSwitch(AX_SW_MAKE_UV_NON_RATIONAL, 0);
    EXPECT_EQ(0, Exec_RecalcRationalUvc(zBody));
    EXPECT_EQ(1, TwoDOf(m_pUvc)->ratflg);
    MarkAllForbidChange(m_zCube);
    ax_SetSwitch(AX_SW_MAKE_UV_NON_RATIONAL, 1);
    EXPECT_EQ(0, Exec_RecalcRationalUvc(zBody));
    ax_SetSwitch(AX_SW_MAKE_UV_NON_RATIONAL, 0);
    ASSERT_NE(nullptr, TwoDOf(m_pUvc));
    EXPECT_EQ(1, TwoDOf(m_pUvc)->ratflg);
}

// maxOrder below 4 is refused with every UV curve in place; with 4, an
// order-6 UV curve is computed again and the order-4 ones stay.
TEST_F(UvcRecalcStepTest, HighOrderUvCurvesAreComputedAgainAndTooSmallLimitsChangeNothing)
{
    Give2D(m_pUvc, 6, {}, 0);
    AX_ELEMENT* pCubic = UvcsOf(m_zCube.vEdge[1]).at(0);
    Give2D(pCubic, 4, {}, 0);
    const GeometrySnapshot zCubic = SnapCurve(TwoDOf(pCubic));
    for (int iMax : {1, 3}) {
        SCOPED_TRACE(iMax);
        EXPECT_EQ(10, ax_RecalcHighOrderUvcInBody(Body(), iMax));
        ASSERT_NE(nullptr, TwoDOf(m_pUvc));
        EXPECT_EQ(6, TwoDOf(m_pUvc)->mord);
    }
    EXPECT_EQ(0, ax_RecalcHighOrderUvcInBody(Body(), 4));
    ASSERT_NE(nullptr, TwoDOf(m_pUvc));
    EXPECT_LE(TwoDOf(m_pUvc)->mord, 4);
    EXPECT_EQ(zCubic, SnapCurve(TwoDOf(pCubic)));
    ExpectAllStraight();
}

// A face marked forbid-change whose edges are not keeps its high-order UV
// curve: the removal goes by the edge's mark, and the face would not get the
// curve computed again. The unmarked face of the same edge is treated.
TEST_F(UvcRecalcStepTest, AForbiddenFaceKeepsItsHighOrderUvCurve)
{
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_zCube.vEdge[0]);
    ASSERT_EQ(2u, vUvc.size());
    AX_ELEMENT* pOther = vUvc[1];
    Give2D(m_pUvc, 6, {}, 0);
    Give2D(pOther, 6, {}, 0);
    // The curve itself, wherever its record lies.
    auto Content = [](const NW_CURVE* pz) {
        GeometrySnapshot z = SnapCurve(pz);
        z.pRecord = nullptr;
        return z;
    };
    const GeometrySnapshot zBefore = Content(TwoDOf(m_pUvc));
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_GetUvcFace(m_pUvc, &pFace));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pFace, AX_FORBID_TYPE_PLAIN));
    EXPECT_EQ(0, ax_RecalcHighOrderUvcInBody(Body(), 4));
    ASSERT_NE(nullptr, TwoDOf(m_pUvc));
    EXPECT_EQ(zBefore, Content(TwoDOf(m_pUvc)));
    ASSERT_NE(nullptr, TwoDOf(pOther));
    EXPECT_LE(TwoDOf(pOther)->mord, 4);
}

// Knot spans below 1e-7 make the UV geometry illegal; the face computes
// it again. A span of exactly 1e-7 is legal.
TEST_F(UvcRecalcStepTest, UvGeometryWithAVanishingKnotSpanIsComputedAgain)
{
    struct Case {
        const char* acName;
        double dKnot;
        bool bReplaced;
    } aCase[] = {{"span 5e-8", 5e-8, true}, {"span 1e-7", 1e-7, false}, {"span 0.25", 0.25, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Give2D(m_pUvc, 4, {c.dKnot}, 0);
        const GeometrySnapshot zBefore = SnapCurve(TwoDOf(m_pUvc));
        EXPECT_EQ(0, ax_RemoveIllegalUvGeometryInBody(Body()));
        ASSERT_NE(nullptr, TwoDOf(m_pUvc));
        EXPECT_EQ(!c.bReplaced, zBefore == SnapCurve(TwoDOf(m_pUvc)));
        ExpectAllStraight();
    }
}

// A UV curve with a vanishing span on a marked edge or a marked face is
// left alone: -100, its 2D curve kept, and the body entry keeps it too.
TEST_F(UvcRecalcStepTest, VanishingSpanOfAMarkedEdgeOrFaceIsKept)
{
    // Edge 0 (bottom and front) is marked itself; edge 5 (top and right)
    // through the face of its first UV curve.
    for (bool bEdge : {true, false}) {
        SCOPED_TRACE(bEdge ? "edge" : "face");
        AX_ELEMENT* pEdge = m_zCube.vEdge[bEdge ? 0 : 5];
        AX_ELEMENT* pUvc = UvcsOf(pEdge).at(0);
        Give2D(pUvc, 4, {5e-8}, 0);
        AX_ELEMENT* pMarked = pEdge;
        if (!bEdge) {
            ASSERT_EQ(0, ax_GetUvcFace(pUvc, &pMarked));
        }
        ASSERT_EQ(0, ax_MarkForbidChangeElement(pMarked, AX_FORBID_TYPE_PLAIN));
        const GeometrySnapshot zBefore = SnapCurve(TwoDOf(pUvc));
        double dThreshold = 1e-7;
        EXPECT_EQ(-100, st_RemoveOneIllegalUvGeometry(pUvc, reinterpret_cast<int64_t>(&dThreshold)));
        EXPECT_EQ(0, ax_RemoveIllegalUvGeometryInBody(Body()));
        ASSERT_NE(nullptr, TwoDOf(pUvc));
        EXPECT_EQ(zBefore, SnapCurve(TwoDOf(pUvc)));
    }
}

}  // namespace
