// UV gap healing per edge on the unit cube of typed planes (model
// tolerances: 0.01 coincidence, 0.001 fit, 11 unset): the upright edge
// (0,0,0)-(0,0,1) between the front (y = 0) and left (x = 0) faces with
// its front UV curve moved 0.05 into the face, or with the edge moved to
// y = 0.05 (off the front face) together with its left UV curve.
#include "vuq_cleaner/face_surface_repair/ax_HealUvGapAll.h"

#include "vuq_check/items/UvLoopGapTestSupport.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge3.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using healtest::P3;

constexpr double kMove = 0.05;
// The gap tolerance with model tolerance 11 unset: the fit tolerance.
constexpr double kFit = 0.001;

enum class Defect { UVC_MOVED, EDGE_MOVED };

class HealUvGapTest : public healtest::HealBodyFixture {
public:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Upright() const { return m_zCube.vEdge.at(8); }
    AX_ELEMENT* Front() const { return m_zCube.vFace.at(2); }
    AX_ELEMENT* Left() const { return m_zCube.vFace.at(5); }
    AX_ELEMENT* UvcOn(AX_ELEMENT* pFace) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFromFaceAndEdge(pFace, Upright(), &p));
        return p;
    }

protected:
    void Build(Defect e, double d = kMove)
    {
        if (e == Defect::UVC_MOVED) {
            CleanCube();
            uvgaptest::ShiftUvc(UvcOn(Front()), d);
        } else {
            DriftedCube(8, {0, d, 0});
            uvgaptest::ShiftUvc(UvcOn(Left()), d);
        }
    }

    // The larger one-sided distance between the edge's two UV-3D curves.
    double Gap() const
    {
        double dGap = -1.0;
        EXPECT_EQ(0, ax_CheckUv3dGapBetweenUvc(m_adTol, 0.0, 0, 1, UvcOn(Front()), UvcOn(Left()), &dGap, nullptr));
        return dGap;
    }

    // The step's bad-edge test run beforehand: its marks are in the
    // archive before the step runs.
    void Measure() const
    {
        for (AX_ELEMENT* pEdge : m_zCube.vEdge) {
            int bBad = 9;
            EXPECT_EQ(0, hl_IsBadEdge3(m_adTol, kFit, 1, pEdge, &bBad));
        }
    }

    static int Errors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
};

// Both defects leave 0.05 between the edge's UV-3D curves. A moved UV curve
// on faces that meet along the edge is computed again by the measure; an
// edge off the front face is healed back onto both planes. Through the body
// entry and through the model entry alike, the gap ends within the fit
// tolerance.
TEST_F(HealUvGapTest, GapsAboveTheToleranceAreHealed)
{
    struct Case {
        const char* acName;
        Defect eDefect;
        std::function<int(HealUvGapTest&)> fnRun;
    };
    const Case azCase[] = {
        {"moved uv curve, body", Defect::UVC_MOVED, [](HealUvGapTest& t) { return ax_HealUvGapInBody(t.Body()); }},
        {"moved uv curve, model", Defect::UVC_MOVED, [](HealUvGapTest&) { return ax_HealUvGapAll(); }},
        {"moved edge, body", Defect::EDGE_MOVED, [](HealUvGapTest& t) { return ax_HealUvGapInBody(t.Body()); }},
        {"moved edge, model", Defect::EDGE_MOVED, [](HealUvGapTest&) { return ax_HealUvGapAll(); }},
        {"moved edge, one edge", Defect::EDGE_MOVED, [](HealUvGapTest& t) { return ax_HealUvGapInEdge(t.Upright()); }},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        Build(c.eDefect);
        ASSERT_NEAR(kMove, Gap(), 1e-9);
        EXPECT_EQ(0, c.fnRun(*this));
        EXPECT_EQ(0, Errors());
        EXPECT_LE(Gap(), kFit);
        EXPECT_LT(SurfaceGap(Upright()), 1e-6);
        const P3 m = CurvePoint(Upright(), 0.5);
        EXPECT_LT(healtest::Dist(m.data(), P3{0, 0, 0.5}.data()), 1e-6);
    }
}

// The clean cube, measured beforehand by the step's own bad-edge test,
// keeps its archive.
TEST_F(HealUvGapTest, CleanCubeIsLeftAsItWas)
{
    CleanCube();
    Measure();
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_HealUvGapInBody(Body()));
    EXPECT_EQ(0, ax_HealUvGapAll());
    EXPECT_EQ(0, Errors());
    EXPECT_TRUE(vBefore == Archive());
}

// What the step leaves alone: an edge the bad-edge test calls sound (its
// UV-3D state says checked) is neither measured nor healed; an edge marked
// forbid-change answers -100, which the body walk passes over.
TEST_F(HealUvGapTest, SoundAndForbiddenEdgesKeepTheirGap)
{
    struct Case {
        const char* acName;
        std::function<void(HealUvGapTest&)> fnMark;
        int iOnEdge;
    };
    const Case azCase[] = {
        {"checked as sound",
         [](HealUvGapTest& t) { ASSERT_EQ(0, ax_SetGapUv3d(t.Upright(), AX_GAP_CHECKED)); }, 0},
        {"forbid-change",
         [](HealUvGapTest& t) { ASSERT_EQ(0, ax_MarkForbidChangeElement(t.Upright(), AX_FORBID_TYPE_PLAIN)); },
         -100},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        Build(Defect::EDGE_MOVED);
        c.fnMark(*this);
        Measure();
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(c.iOnEdge, ax_HealUvGapInEdge(Upright()));
        EXPECT_EQ(0, ax_HealUvGapInBody(Body()));
        EXPECT_EQ(0, Errors());
        EXPECT_TRUE(vBefore == Archive());
        EXPECT_NEAR(kMove, SurfaceGap(Upright()), 1e-9);
    }
    // No body to walk.
    EXPECT_EQ(1, ax_HealUvGapInBody(nullptr));
    EXPECT_GT(Errors(), 0);
}

// Model tolerance 11 is the gap tolerance; where it is not above the
// underflow tolerance the fit tolerance stands in for it, also when the
// underflow tolerance is 0: a gap tolerance of 0 would have UV curves
// computed again for any gap at all. 0.0005 lies within the fit tolerance.
TEST_F(HealUvGapTest, ModelToleranceElevenOrTheFitTolerance)
{
    struct Case {
        const char* acName;
        double dTol1, dTol11;
        Defect eDefect;
        double dMove;
        bool bHealed;
    };
    const Case azCase[] = {
        {"above tolerance 11", 1e-12, 0.02, Defect::EDGE_MOVED, kMove, true},
        {"within tolerance 11", 1e-12, 0.1, Defect::EDGE_MOVED, kMove, false},
        {"tolerance 11 unset, above the fit tolerance", 1e-12, 0.0, Defect::EDGE_MOVED, kMove, true},
        {"tolerance 11 unset, within the fit tolerance", 1e-12, 0.0, Defect::UVC_MOVED, 0.0005, false},
        {"no underflow tolerance, within the fit tolerance", 0.0, 0.0, Defect::UVC_MOVED, 0.0005, false},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, c.dTol1));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 11, c.dTol11));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ASSERT_EQ(c.dTol1, m_adTol[1]);
        Build(c.eDefect, c.dMove);
        const double dBefore = Gap();
        EXPECT_NEAR(c.dMove, dBefore, 0.1 * c.dMove);
        EXPECT_EQ(0, ax_HealUvGapInBody(Body()));
        EXPECT_EQ(0, Errors());
        if (c.bHealed) {
            EXPECT_LE(Gap(), kFit);
        } else {
            EXPECT_NEAR(dBefore, Gap(), 1e-12);
        }
    }
}

// The edge healing on faces runs the step after itself when
// USE_UV3D_IN_HEALING is set, for a body and for the model.
TEST_F(HealUvGapTest, EdgeHealingOnFacesRunsTheStep)
{
    for (const bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        Build(Defect::UVC_MOVED);
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 3);
        ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 1);
        const HealStepTarget zTarget =
            bModel ? HealStepTarget{AX_HEAL_TARGET_MODEL, nullptr} : HealStepTarget{AX_HEAL_TARGET_BODY, Body()};
        EXPECT_EQ(0, st_RunHealStepByName("Exec_hlega2", zTarget));
        EXPECT_EQ(0, Errors());
        EXPECT_LE(Gap(), kFit);
    }
}

}  // namespace
