// Closing loop gaps at vertices on closed boxes of planar faces: the unit
// cube whose vertical edge at the corner (0,0,1) stops short of it, and
// the clean cube; check 109 judges the loops afterwards.
#include "vuq_cleaner/healing_driver/vertices_edges/ax_InsertCurveIntoInvalidLoopAll.h"

#include "vuq_cleaner/healing_driver/vertices_edges/Exec_SplitVertexByLoopsAll.h"
#include "testing/ErrorLogScope.h"
#include "vuq_topology/face_division/GapVertexTestSupport.h"
#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kTol = 0.01;  // model tolerance 0 of the fixture

class InsertCurveIntoInvalidLoopTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    int Count(int iList) const { return static_cast<int>(axtest::BrepListOf(m_pzBody, iList).size()); }

    gvtest::Solid OffsetCorner(double d)
    {
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        return gvtest::OffsetCorner(zBuilder, d);
    }
    // Check 109's records of the body, then none again.
    size_t TakeLoopGaps() const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), AX_CHECK_LOOP_GAP, &n, z.Out()));
        size_t nUsed = 0;
        for (int i = 0; i < n && z.Get() != nullptr; ++i)
            nUsed += z[i] != nullptr ? 1 : 0;
        EXPECT_EQ(0, ax_RemoveAttributeOwnerAll(Body(), AX_CHECK_LOOP_GAP));
        return nUsed;
    }
    size_t LoopGaps(double dThreshold = kTol) const
    {
        EXPECT_EQ(0, ck_CheckLoopGapInBody(Body(), dThreshold));
        return TakeLoopGaps();
    }

    _AX_BODY* m_pzBody = nullptr;
    QrvSwitchScope m_zSwitches;
    QrvErrorLogScope m_zErrors;
};

// The vertical edge at the corner stops 0.05 short: the corner splits into
// the top's corner and the edge's end, joined by a new edge in line with
// the short one, and the two are joined again. The cube is whole: 8
// vertices, 12 edges, its loops closed for check 109, its edges on their
// faces and ending at their vertices, the same through the model form and
// the healing step.
TEST_F(InsertCurveIntoInvalidLoopTest, ShortCornerEdgeIsClosedAndJoinedAgain)
{
    struct Case {
        const char* acName;
        int iSwitch61;
        int (*pfRun)(AX_ELEMENT*);
    };
    const Case azCase[] = {
        {"body form", 0, [](AX_ELEMENT* p) { return ax_InsertCurveIntoInvalidLoopInBody(p); }},
        {"body form, repair without insertion first", 2,
         [](AX_ELEMENT* p) { return ax_InsertCurveIntoInvalidLoopInBody(p); }},
        {"model form", 0, [](AX_ELEMENT*) { return ax_InsertCurveIntoInvalidLoopAll(); }},
        {"healing step", 1,
         [](AX_ELEMENT*) { return Exec_InsertCurveIntoInvalidLoop({AX_HEAL_TARGET_MODEL, nullptr}); }},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        const gvtest::Solid z = OffsetCorner(0.05);
        ax_SetSwitch(AX_SW_INSERT_CV_BAD_LOOP, c.iSwitch61);
        ASSERT_EQ(2u, LoopGaps());
        erClear();
        EXPECT_EQ(0, c.pfRun(Body()));
        int32_t nError = -1;
        EXPECT_EQ(0, erGetNum(&nError));
        EXPECT_EQ(0, nError);
        EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(0u, LoopGaps());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(gvtest::VerticesMet(m_pzBody, kTol));
        EXPECT_TRUE(gvtest::EdgesClean(m_pzBody, kTol));
        // The vertical edge at x = y = 0 runs the whole height again.
        size_t nFull = 0;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            AX_ELEMENT* apzV[2] = {nullptr, nullptr};
            ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &apzV[0], &apzV[1]));
            const gvtest::P3 a = gvtest::PointOf(apzV[0]), b = gvtest::PointOf(apzV[1]);
            if (std::hypot(a[0], a[1]) < 1e-12 && std::hypot(b[0], b[1]) < 1e-12)
                nFull += std::fabs(std::fabs(a[2] - b[2]) - 1.0) < 1e-12 ? 1 : 0;
        }
        EXPECT_EQ(1u, nFull);
        (void)z;
    }
}

// A clean cube: nothing is repaired, joined or recorded; its bytes stay.
// Without a change of topology check 109 is not run, and a record of it
// the cube carried before stays.
TEST_F(InsertCurveIntoInvalidLoopTest, CleanCubeIsLeftAsItIs)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    AX_ELEMENT* apzVertex[2] = {zCube.vVertex[1], zCube.vVertex[1]};
    AX_ELEMENT* apzEdge[2] = {zCube.vEdge[0], zCube.vEdge[1]};
    ASSERT_EQ(0, ck_SetErrorLoopGap(axtest::BrepListOf(zCube.vFace[0], AX_LIST_FACE_LOOP).at(0), apzVertex, apzEdge,
                                    0.5, nullptr));
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    erClear();
    EXPECT_EQ(0, ax_InsertCurveIntoInvalidLoopInBody(Body()));
    EXPECT_EQ(0, ax_RepairEdgeGapAroundVertexInBody(Body(), kTol, -1.0, 1));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_EQ(1u, TakeLoopGaps());
    int32_t nError = -1;
    EXPECT_EQ(0, erGetNum(&nError));
    EXPECT_EQ(0, nError);
    EXPECT_EQ(1, ax_InsertCurveIntoInvalidLoopInBody(nullptr));
    EXPECT_EQ(1, ax_RepairEdgeGapAroundVertexInBody(nullptr, kTol, -1.0, 1));
    EXPECT_EQ(1, ax_RepairAllEdges(nullptr));
}

// Marks forbid-change the vertices of the body with an id above the
// fixture's once they exist; the walk's polls of the user interrupt,
// between its elements, are the moments.
class ForbidNewVertices {
public:
    ForbidNewVertices(_AX_BODY* pzBody, int32_t iMaxOld) : m_pzBody(pzBody), m_iMaxOld(iMaxOld)
    {
        s_pzActive = this;
        m_pfSaved = ax_SetInterruptCallback(OnPoll);
    }
    ~ForbidNewVertices()
    {
        ax_SetInterruptCallback(m_pfSaved);
        s_pzActive = nullptr;
    }
    ForbidNewVertices(const ForbidNewVertices&) = delete;
    ForbidNewVertices& operator=(const ForbidNewVertices&) = delete;
    size_t Marked() const { return m_nMarked; }

private:
    static int OnPoll()
    {
        ForbidNewVertices* p = s_pzActive;
        if (p == nullptr)
            return 0;
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(p->m_pzBody, AX_LIST_BODY_VERTEX)) {
            int bForbid = 0;
            if (axtest::BrepIdOf(pzVertex) > p->m_iMaxOld && ax_VertexIsForbidChange(pzVertex, &bForbid) == 0 &&
                bForbid == 0 && ax_MarkForbidChangeElement(pzVertex, AX_FORBID_TYPE_PLAIN) == 0)
                ++p->m_nMarked;
        }
        return 0;
    }
    static ForbidNewVertices* s_pzActive;
    _AX_BODY* m_pzBody;
    int32_t m_iMaxOld;
    size_t m_nMarked = 0;
    AX_INTERRUPT_CALLBACK m_pfSaved = nullptr;
};
ForbidNewVertices* ForbidNewVertices::s_pzActive = nullptr;

// A forbid-change corner is passed over in the first pass: nothing changes
// and the gaps stay. The vertices a split makes, marked forbid-change when
// they appear, end the revisit pass: 24, reported by the pass that met
// them (21 for the pass without insertion under switch 61 = 2, else 22).
TEST_F(InsertCurveIntoInvalidLoopTest, ForbidChangeVerticesAreSkippedFirstAndFatalOnRevisit)
{
    {
        const gvtest::Solid z = OffsetCorner(0.05);
        ASSERT_EQ(0, ax_MarkForbidChangeElement(z.vVertex[gvtest::kCorner], AX_FORBID_TYPE_PLAIN));
        const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
        EXPECT_EQ(0, ax_InsertCurveIntoInvalidLoopInBody(Body()));
        EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
        EXPECT_EQ(2u, LoopGaps());
    }
    struct Case {
        const char* acName;
        int iSwitch61;
        bool bBodyForm;
        int iCode;
    };
    const Case azCase[] = {{"gap repair", 0, false, 24},
                           {"insertion, one pass", 0, true, 22},
                           {"insertion, pass without insertion first", 2, true, 21}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        OffsetCorner(0.05);
        ax_SetSwitch(AX_SW_INSERT_CV_BAD_LOOP, c.iSwitch61);
        erClear();
        ForbidNewVertices zForbid(m_pzBody, 8);
        EXPECT_EQ(c.iCode, c.bBodyForm ? ax_InsertCurveIntoInvalidLoopInBody(Body())
                                       : ax_RepairEdgeGapAroundVertexInBody(Body(), 0.0105, -1.0, 1));
        EXPECT_EQ(2u, zForbid.Marked());
        EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_RepairEdgeGapAroundVertexInBody", "st_RepairAroundVTxBRDGE"));
        erClear();
        // The split stays: the top's corner and the short edge's end.
        EXPECT_EQ(9, Count(AX_LIST_BODY_VERTEX));
    }
}

// The tolerances of the insertion: the larger of model tolerances 0 and 5,
// 5 % more when tolerance 5 is below 1.05 times tolerance 0; the model's
// insertion tolerance P takes over only when larger, the other then being
// the second tolerance, else that is -1.
TEST_F(InsertCurveIntoInvalidLoopTest, GapTolerancesOfTheInsertion)
{
    struct Case {
        const char* acName;
        double dTol0, dTol5, dInsert;
        double dGap, dSecond;
    };
    const Case azCase[] = {
        {"tolerance 5 at tolerance 0", 0.01, 0.01, -1.0, 0.0105, -1.0},
        {"tolerance 5 just under 1.05 times", 0.01, 0.0104, -1.0, 0.01092, -1.0},
        {"tolerance 5 at 1.05 times", 0.01, 0.0105, -1.0, 0.0105, -1.0},
        {"tolerance 5 larger", 0.01, 0.02, -1.0, 0.02, -1.0},
        {"insertion tolerance equal", 0.01, 0.02, 0.02, 0.02, -1.0},
        {"insertion tolerance smaller", 0.01, 0.02, 0.015, 0.02, -1.0},
        {"insertion tolerance larger", 0.01, 0.02, 0.1, 0.1, 0.02},
    };
    _AX_MODEL* pzModel = ax_GetModel();
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 0, c.dTol0));
        ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 5, c.dTol5));
        ax_SetTolPointCoincOrg4InsertCurve(pzModel, c.dInsert);
        double dGap = 0.0, dSecond = 0.0;
        ASSERT_EQ(0, st_GetInsertCurveGapTolerances(pzModel, &dGap, &dSecond));
        EXPECT_DOUBLE_EQ(c.dGap, dGap);
        EXPECT_DOUBLE_EQ(c.dSecond, dSecond);
    }
    ax_SetTolPointCoincOrg4InsertCurve(pzModel, -1.0);
}

// The vertical edge at (0, 0) drifted 0.05 off both its faces: repairing
// every edge puts it back on the line where the two faces meet, and the
// other edges, already there, stay where they are.
TEST_F(InsertCurveIntoInvalidLoopTest, RepairAllEdgesPutsADriftedEdgeBackOnItsFaces)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    gvtest::DriftedCorner(zBuilder, 0.05, 0.05);
    ASSERT_FALSE(gvtest::EdgesClean(m_pzBody, kTol));
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(0, ax_RepairAllEdges(adTol));
    EXPECT_TRUE(gvtest::EdgesClean(m_pzBody, kTol));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

class ConnectTanCrvOfNewEdgesTest : public tjtest::TangentJoinFixture {
protected:
    QrvSwitchScope m_zSwitches;
};

// The angle of the joining is model tolerance 3, tripled under switch 6
// but never above 10 degrees; the kind is switch 23, else 1 under switch
// 20 = 2 or 3, else 2.
TEST_F(ConnectTanCrvOfNewEdgesTest, AngleAndKindOfTheJoining)
{
    struct Case {
        const char* acName;
        double dTol3;
        int iSw6, iSw23, iSw20;
        double dAngle;
        int iMode;
    };
    const Case azCase[] = {
        {"plain", 1.0, 0, 0, 0, 1.0, 2},
        {"tripled", 1.0, 1, 0, 0, 3.0, 2},
        {"tripled to the cap", 10.0 / 3.0, 1, 0, 0, 10.0, 2},
        {"capped", 3.35, 1, 0, 0, 10.0, 2},
        {"capped far", 20.0, 1, 0, 0, 10.0, 2},
        {"large, no switch 6", 20.0, 0, 0, 0, 20.0, 2},
        {"switch 23", 1.0, 0, 4, 3, 1.0, 4},
        {"switch 20 = 2", 1.0, 0, 0, 2, 1.0, 1},
        {"switch 20 = 3", 1.0, 0, 0, 3, 1.0, 1},
        {"switch 20 = 1", 1.0, 0, 0, 1, 1.0, 2},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 3, c.dTol3));
        ax_SetSwitch(AX_SW_FIT_VERTEX, c.iSw6);
        ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, c.iSw23);
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_CURVE, c.iSw20);
        double dAngle = 0.0;
        int iMode = 0;
        ASSERT_EQ(0, st_GetConnectTanCrvOptions(&dAngle, &iMode));
        EXPECT_DOUBLE_EQ(c.dAngle, dAngle);
        EXPECT_EQ(c.iMode, iMode);
    }
}

// Only edges newer than the recorded id are joined: with the strip's
// largest id recorded nothing happens; with none recorded the two
// collinear edges become one.
TEST_F(ConnectTanCrvOfNewEdgesTest, EdgesOlderThanTheRecordedIdAreLeftAlone)
{
    _AX_BODY* pzBody = NewStrip();
    AX_ELEMENT* pzFirst = m_vEdge.at(0);
    int32_t iMax = 0;
    for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE))
        iMax = std::max(iMax, axtest::BrepIdOf(p));
    ASSERT_EQ(8u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(0, st_ConnectTanCrv(pzFirst, iMax));
    EXPECT_EQ(0, st_ConnectTanCrv(pzFirst, axtest::BrepIdOf(pzFirst)));
    EXPECT_EQ(8u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(0, st_ConnectTanCrv(pzFirst, axtest::BrepIdOf(pzFirst) - 1));
    EXPECT_EQ(7u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(6u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
    EXPECT_EQ(11, st_ConnectTanCrv(nullptr, 0));
    erClear();
}

}  // namespace
