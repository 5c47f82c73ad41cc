#include "vuq_cleaner/repair_steps/ax_RecalcInaccurateUvcAll.h"

#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"

#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace axtest;

// The first cube edge, (0,0,0) to (1,0,0), between two planar faces; the
// coincidence tolerance is 0.01.
class RecalcInaccurateUvcTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        m_pEdge = m_zCube.vEdge[0];
        m_vUvc = UvcsOf(m_pEdge);
        ASSERT_EQ(2u, m_vUvc.size());
    }

public:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The first UV curve bowed by 0.05 into its face: 3D gap well above 0.01.
    // Its UV-3D curve goes too, so that the measures see the new 2D curve.
    void Bow()
    {
        Give2D(m_vUvc[0], 4, {}, 0, 0.05);
        AX_ELEMENT* pGeom = nullptr;
        ASSERT_EQ(0, ax_GetUvcGeom(m_vUvc[0], &pGeom));
        ASSERT_EQ(0, ax_UpdateUvg3DGeometry(pGeom, nullptr));
    }
    double Gap()
    {
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        double dGap = -1.0;
        EXPECT_EQ(0, ax_CheckUv3dGapBetweenUvc(adTol, 0.01, 0, 1, m_vUvc[0], m_vUvc[1], &dGap, nullptr));
        return dGap;
    }

    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pEdge = nullptr;
    std::vector<AX_ELEMENT*> m_vUvc;
};

TEST_F(RecalcInaccurateUvcTest, UvCurvesThatDisagreeAreComputedAgainAndCleanEdgesStayAsTheyWere)
{
    const std::vector<GeometrySnapshot> vClean = SnapUvcs(m_zCube);
    EXPECT_EQ(0, ax_RecalcInaccurateUvcInBody(Body()));
    EXPECT_EQ(vClean, SnapUvcs(m_zCube));

    Bow();
    ASSERT_GT(Gap(), 0.03);
    EXPECT_EQ(0, ax_RecalcInaccurateUvc(m_pEdge));
    for (AX_ELEMENT* pUvc : m_vUvc)
        ASSERT_NE(nullptr, TwoDOf(pUvc));
    EXPECT_LT(Gap(), 0.01);
    EXPECT_LT(OffSegment(TwoDOf(m_vUvc[0])), 1e-6);
}

// Edges that the step must not touch: a gap state of 0 (checked, no gap), a
// UV curve marked as off its surface, a UV curve of a face marked
// forbid-change, and a 3D curve that left one of the surfaces (new UV curves
// would not help).
TEST_F(RecalcInaccurateUvcTest, EdgesCheckedMarkedOrOffASurfaceKeepTheirUvCurves)
{
    struct Case {
        const char* acName;
        std::function<void(RecalcInaccurateUvcTest&)> fnPrepare;
    } aCase[] = {
        {"gap state 0", [](RecalcInaccurateUvcTest& t) { ASSERT_EQ(0, ax_SetGapUv3d(t.m_pEdge, AX_GAP_CHECKED)); }},
        {"gap mark", [](RecalcInaccurateUvcTest& t) { ASSERT_EQ(0, ax_SetGapUvc(t.m_vUvc[1], 1, nullptr)); }},
        {"face marked forbid-change",
         [](RecalcInaccurateUvcTest& t) {
             AX_ELEMENT* pFace = nullptr;
             ASSERT_EQ(0, ax_GetUvcFace(t.m_vUvc[0], &pFace));
             ASSERT_EQ(0, ax_MarkForbidChangeElement(pFace, AX_FORBID_TYPE_PLAIN));
         }},
        {"3D curve off a face",
         [](RecalcInaccurateUvcTest& t) {
             // Bowed along the first UV curve's image, off the other face.
             NW_CURVE* pz = nullptr;
             const double adCpnt[16] = {0, 0, 0, 1, 1.0 / 3, 0.05, 0.05, 1, 2.0 / 3, 0.05, 0.05, 1, 1, 0, 0, 1};
             const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
             ASSERT_EQ(0, nwStNURB2(4, 4, adCpnt, adKnot, 3, 0, &pz));
             AX_ELEMENT* pCurve = nullptr;
             ASSERT_EQ(0, ax_GetEdgeCurve(t.m_pEdge, &pCurve));
             ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pz));
             nwFreNbs(&pz);
         }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        Bow();
        c.fnPrepare(*this);
        const std::vector<GeometrySnapshot> vBefore = SnapUvcs(m_zCube);
        EXPECT_EQ(0, ax_RecalcInaccurateUvc(m_pEdge));
        EXPECT_EQ(vBefore, SnapUvcs(m_zCube));
    }
}

TEST_F(RecalcInaccurateUvcTest, TheHealingStepNeedsBothSwitchesAndAnEdgeWithOneUvCurveIsLeftAlone)
{
    Bow();
    const std::vector<GeometrySnapshot> vBefore = SnapUvcs(m_zCube);
    const HealStepTarget zBody{0, Body()};
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 3);
    ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 0);
    EXPECT_EQ(0, Exec_RecalcInaccurateUvcAll(zBody));
    EXPECT_EQ(vBefore, SnapUvcs(m_zCube));
    ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 1);
    EXPECT_EQ(0, Exec_RecalcInaccurateUvcAll(zBody));
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 0);
    ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 0);
    EXPECT_LT(Gap(), 0.01);

    // The bad-edge test says -1 for an edge without two UV curves.
    _AX_BODY* pzOpen = NewBody();
    BrepBodyBuilder zBuilder(pzOpen);
    const BrepHandles zBox = AddCube(zBuilder, {3, 0, 0}, 1.0, BREP_CUBE_ALL & ~BREP_CUBE_TOP);
    AX_ELEMENT* pFree = nullptr;
    for (AX_ELEMENT* pEdge : zBox.vEdge)
        if (UvcsOf(pEdge).size() == 1)
            pFree = pEdge;
    ASSERT_NE(nullptr, pFree);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bBad = 0;
    EXPECT_EQ(0, hl_IsBadEdge4(adTol, -1.0, 1, 1, pFree, &bBad));
    EXPECT_EQ(-1, bBad);
    const GeometrySnapshot zFree = SnapCurve(TwoDOf(UvcsOf(pFree)[0]));
    EXPECT_EQ(0, ax_RecalcInaccurateUvc(pFree));
    EXPECT_EQ(zFree, SnapCurve(TwoDOf(UvcsOf(pFree)[0])));
}

}  // namespace
