// Healing of a filled body: a sound box keeps its shape under every choice
// of the direction repairs and the acute-connection step, and every value
// the sequence changes for its steps is back afterwards; a loop that runs
// along one edge twice in one direction is mended into one closed loop.
#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

struct HealValues {
    double dOrigin = 0.0, dTol3 = 0.0, dTol10 = 0.0;
    int iSwitch151 = -1, iSwitch156 = -1;
    _AX_BODY* pzCurrent = nullptr;
    static HealValues Read(_AX_MODEL* pzModel)
    {
        HealValues z;
        EXPECT_EQ(0, ax_GetModelTolCoincOrg(pzModel, &z.dOrigin));
        EXPECT_EQ(0, ax_GetModelTolerance(pzModel, 3, &z.dTol3));
        EXPECT_EQ(0, ax_GetModelTolerance(pzModel, 10, &z.dTol10));
        EXPECT_EQ(0, ck_GetCheckSwitch(151, &z.iSwitch151));
        EXPECT_EQ(0, ck_GetCheckSwitch(156, &z.iSwitch156));
        EXPECT_EQ(0, ax_GetCurrentBody(&z.pzCurrent));
        return z;
    }
    bool operator==(const HealValues& o) const
    {
        return dOrigin == o.dOrigin && dTol3 == o.dTol3 && dTol10 == o.dTol10 && iSwitch151 == o.iSwitch151 &&
               iSwitch156 == o.iSwitch156 && pzCurrent == o.pzCurrent;
    }
};

class HealFilledResultTest : public rmtest::RemoveFacesFixture {
protected:
    void TearDown() override
    {
        unsetenv("QRV_SIMP_CLEAN_ACUTE_CON_FACES");
        RemoveFacesFixture::TearDown();
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(HealFilledResultTest, ASoundBoxKeepsItsShapeAndEveryValueIsBack)
{
    struct Case {
        const char* acName;
        int bCheckDir;
        const char* acAcute;
    };
    const Case aCase[] = {
        {"plain", 0, "0"},
        {"direction repairs", 1, "0"},
        {"acute connections", 0, "1"},
        {"both", 1, "1"},
    };
    const double adMeshTol[2] = {0.001, 5.0};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 3};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        // Another body is current: the healing must not leave its own so.
        _AX_BODY* pzOther = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
        setenv("QRV_SIMP_CLEAN_ACUTE_CON_FACES", c.acAcute, 1);
        // Values the steps change, set apart from what they will be set to,
        // with the fillet angle above tolerance 3 so that the step raises it.
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.002));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
        ASSERT_EQ(0, ck_SetCheckSwitch(151, 0));
        ASSERT_EQ(0, ck_SetCheckSwitch(156, 0));
        ASSERT_GT(sp_GetFilletHealTolerance(), 1.0);
        const HealValues zBefore = HealValues::Read(m_pzModel);
        const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);

        EXPECT_EQ(0, sp_HealResultOfFillingFilletWorkEdge2(m_pzBody, 0.05, c.bCheckDir));

        EXPECT_TRUE(zBefore == HealValues::Read(m_pzModel));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(6.0, FreshVolume(adMeshTol), 1e-9);
        // The steps leave no record of their own behind.
        // No record of the direction checks (types 151, 156) stays; the
        // services keep their own gap and self-intersection records.
        std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
        mAfter.erase(AX_ATTR_TYPE_VERTEX_SURF_GAP);
        mAfter.erase(AX_ATTR_TYPE_NO_SELF_INT_LEVEL);
        EXPECT_EQ(mBefore, mAfter);
    }
    EXPECT_EQ(3, sp_HealResultOfFillingFilletWorkEdge2(nullptr, 0.05, 0));
}

// A planar face whose loop runs P -x-> Q -c1-> R -c2-> P -x-> Q -d-> P: the
// edge x twice in one direction. The mend leaves d, c2 and c1 as one closed
// loop and x without a use.
TEST_F(HealFilledResultTest, AnEdgeUsedTwiceInOneDirectionLeavesTheLoop)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzP = b.AddVertex({0, 0, 0});
    AX_ELEMENT* pzQ = b.AddVertex({1, 0, 0});
    AX_ELEMENT* pzR = b.AddVertex({1, 1, 0});
    AX_ELEMENT* pzX = b.AddLineEdge(pzP, pzQ);
    AX_ELEMENT* pzC1 = b.AddLineEdge(pzQ, pzR);
    AX_ELEMENT* pzC2 = b.AddLineEdge(pzR, pzP);
    AX_ELEMENT* pzD = b.AddLineEdge(pzQ, pzP);
    AX_ELEMENT* pzFace =
        b.AddPlanarFace(b.AddShell(b.AddVolume()), {{pzX, 1}, {pzC1, 1}, {pzC2, 1}, {pzX, 1}, {pzD, 1}});

    // Edges used once, or twice in opposite directions, are left alone.
    for (AX_ELEMENT* pzEdge : {pzC1, pzD})
        EXPECT_EQ(0, st_FixEdgeUsedByFaceTwiceInSameDirection(pzEdge));
    int bFound = -1;
    AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, st_IsEdgeUsedBySameFaceTwiceInSameDirection(pzX, &bFound, apzPair, &pzLoop));
    ASSERT_EQ(1, bFound);
    EXPECT_NE(apzPair[0], apzPair[1]);

    ASSERT_EQ(0, st_FixEdgeUsedByFaceTwiceInSameDirection(pzX));

    int nUse = -1;
    ASSERT_EQ(0, ax_GetEdgeNumUvc(pzX, &nUse));
    EXPECT_EQ(0, nUse);
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(3u, vUvc.size());
    // Closed: every use ends where the next begins; and it holds d, c1, c2.
    std::vector<AX_ELEMENT*> vEdge;
    for (size_t i = 0; i < vUvc.size(); ++i) {
        AX_ELEMENT *pzEdge = nullptr, *pzFirst = nullptr, *pzLast = nullptr;
        AX_ELEMENT *pzNextEdge = nullptr, *pzNextFirst = nullptr, *pzNextLast = nullptr;
        int iDir = 0;
        double a[3], e[3];
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(vUvc[i], &iDir, &pzEdge, &pzFirst, &pzLast, a, e));
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(vUvc[(i + 1) % vUvc.size()], &iDir, &pzNextEdge, &pzNextFirst,
                                         &pzNextLast, a, e));
        EXPECT_EQ(pzLast, pzNextFirst) << "use " << i;
        vEdge.push_back(pzEdge);
    }
    std::sort(vEdge.begin(), vEdge.end());
    std::vector<AX_ELEMENT*> vWanted{pzC1, pzC2, pzD};
    std::sort(vWanted.begin(), vWanted.end());
    EXPECT_EQ(vWanted, vEdge);
}

// Degenerate uv-curves go only in runs of two or more: a face with a lone
// one keeps it, a face with two in a row loses both.
TEST_F(HealFilledResultTest, OnlyRunsOfDegenerateUvCurvesAreDeleted)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    auto Degenerate = [&](AX_ELEMENT* pzVertex) {
        AX_ELEMENT* pzEdge = b.AddLineEdge(pzVertex, pzVertex);
        AX_ELEMENT* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        EXPECT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
        return pzEdge;
    };
    struct Case {
        const char* acName;
        int nDegen;
        size_t nLeft;
    };
    const Case aCase[] = {{"lone", 1, 4u}, {"run of two", 2, 3u}};
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzP = b.AddVertex({0, 0, 0});
        AX_ELEMENT* pzQ = b.AddVertex({1, 0, 0});
        AX_ELEMENT* pzR = b.AddVertex({1, 1, 0});
        std::vector<axtest::BrepEdgeUse> vUse{{b.AddLineEdge(pzP, pzQ), 1}, {b.AddLineEdge(pzQ, pzR), 1}};
        for (int i = 0; i < c.nDegen; ++i)
            vUse.push_back({Degenerate(pzR), 1});
        vUse.push_back({b.AddLineEdge(pzR, pzP), 1});
        AX_ELEMENT* pzFace = b.AddPlanarFace(pzShell, vUse);
        ASSERT_EQ(0, st_ResetIllegalUvcInFace(pzFace));
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(c.nLeft, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
    }
    EXPECT_EQ(99, st_ResetIllegalUvcInLoop(nullptr, nullptr));
}

} // namespace
