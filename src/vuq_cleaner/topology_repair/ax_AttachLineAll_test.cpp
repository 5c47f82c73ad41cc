// Analytic data of edge curves computed again, on the factory cube whose
// edge 0 gets a straight cubic curve of five control points over the knots
// 0 0 0 0, 0.5, 1 1 1 1, marked as a line, a circle or an ellipse. It is a
// line: the line mark stays and the curve too; as an ellipse it loses the
// mark and, with switch 46, becomes the two Bezier segments of seven
// control points, its UV curves made again with switch 44.
#include "vuq_cleaner/topology_repair/ax_AttachLineAll.h"

#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_list/KliListType.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum { kGeneral = 0, kLine = 1, kCircle = 3, kEllipse = 4 };

class AttachLineTest : public healtest::HealBodyFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    static NW_CURVE* CurveOf(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        return pz;
    }
    static int TypeOf(AX_ELEMENT* pEdge)
    {
        int i = -9;
        EXPECT_EQ(0, ac_GetNbcType(CurveOf(pEdge), &i));
        return i;
    }
    static int CountOf(AX_ELEMENT* pEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ac_GetNbcNumCpt(CurveOf(pEdge), &n));
        return n;
    }
    // How many of the edge's UV curves hold a 2D curve.
    static int WithUv(AX_ELEMENT* pEdge)
    {
        int n = 0;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            int iKind = 0;
            NW_CURVE* pz = nullptr;
            EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iKind, &pz));
            n += iKind == 1 && pz != nullptr ? 1 : 0;
        }
        return n;
    }
    // The cube with edge 0 on the straight cubic, marked iType.
    AX_ELEMENT* MarkedCube(int iType)
    {
        AX_ELEMENT* pEdge = CleanCube().vEdge.at(0);
        const healtest::P3 a = At(axtest::BrepBodyBuilder::StartOf(pEdge)), b = At(axtest::BrepBodyBuilder::EndOf(pEdge));
        std::vector<shapetest::Point3> v;
        for (double s : {0.0, 1.0 / 6, 0.5, 5.0 / 6, 1.0})
            v.push_back({a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), a[2] + s * (b[2] - a[2])});
        geotest::CurvePtr pz = shapetest::Curve(4, v, {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
        EXPECT_EQ(0, ac_SetNbcType(pz.get(), iType));
        fptest::SetEdgeCurve(pEdge, std::move(pz));
        return pEdge;
    }
};

TEST_F(AttachLineTest, OnlyCurvesOfTheStepsTypeAreLookedAt)
{
    struct Case {
        const char* acName;
        int iMark;
        int (*pfStep)(AX_ELEMENT*);
    };
    const Case aCase[] = {
        {"a circle mark and the line step", kCircle, ax_AttachLineInBody},
        {"a circle mark and the ellipse step", kCircle, ax_AttachEllipseInBody},
        {"a line mark and the circle step", kLine, ax_AttachCircleInBody},
        {"no mark and the line step", kGeneral, ax_AttachLineInBody},
    };
    const StSwitchOverride zBezier(AX_SW_NURBS_CV_BEZIER, 1);
    const StSwitchOverride zUv(AX_SW_UV_WRITE_SWITCH, 1);
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pEdge = MarkedCube(c.iMark);
        const auto vBefore = Archive();
        EXPECT_EQ(0, c.pfStep(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vBefore == Archive());
        EXPECT_EQ(c.iMark, TypeOf(pEdge));
    }
}

// A line stays a line with its form, whatever the switches say: neither
// converted nor given new UV curves.
TEST_F(AttachLineTest, ALineThatIsStillALineKeepsItsCurve)
{
    const StSwitchOverride zBezier(AX_SW_NURBS_CV_BEZIER, 1);
    const StSwitchOverride zUv(AX_SW_UV_WRITE_SWITCH, 1);
    AX_ELEMENT* pEdge = MarkedCube(kLine);
    EXPECT_EQ(0, ax_AttachLineAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(kLine, TypeOf(pEdge));
    int bForm = 0;
    EXPECT_EQ(0, ac_CheckNbcAnalytic(CurveOf(pEdge), &bForm));
    EXPECT_EQ(1, bForm);
    EXPECT_EQ(5, CountOf(pEdge));
    EXPECT_EQ(2, WithUv(pEdge));
}

TEST_F(AttachLineTest, AnEllipseThatIsNoneLosesItsMark)
{
    struct Case {
        const char* acName;
        int iBezier, iUv;
        int nCpt, nWithUv;
    };
    const Case aCase[] = {
        {"no switch", 0, 0, 5, 2},
        {"Bezier form", 1, 0, 7, 0},
        {"Bezier form and UV curves", 1, 1, 7, 2},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const StSwitchOverride zBezier(AX_SW_NURBS_CV_BEZIER, c.iBezier);
        const StSwitchOverride zUv(AX_SW_UV_WRITE_SWITCH, c.iUv);
        AX_ELEMENT* pEdge = MarkedCube(kEllipse);
        EXPECT_EQ(0, ax_AttachEllipseInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(kGeneral, TypeOf(pEdge));
        EXPECT_EQ(c.nCpt, CountOf(pEdge));
        EXPECT_EQ(c.nWithUv, WithUv(pEdge));
        if (c.nCpt == 7) {
            double t = -1.0;
            for (int i : {4, 5, 6}) {
                EXPECT_EQ(0, ac_GetNbcKnot(CurveOf(pEdge), i, &t));
                EXPECT_NEAR(0.5, t, 1e-12);
            }
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

TEST_F(AttachLineTest, AForbiddenEdgeAndANullBody)
{
    AX_ELEMENT* pEdge = MarkedCube(kEllipse);
    ASSERT_EQ(0, ax_MarkForbidChangeEdge(pEdge));
    const auto vBefore = Archive();
    EXPECT_EQ(-100, st_AttachAnalyticLine(pEdge, kEllipse));
    EXPECT_EQ(0, ax_AttachEllipseInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(1, ax_AttachLineInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
