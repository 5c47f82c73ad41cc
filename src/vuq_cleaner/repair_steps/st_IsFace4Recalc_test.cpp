/*
 * Puts a known surface under the first face of a cube, sets the switch bits and thresholds, and
 * compares the selection's verdict, mode, reason and log line with a table. Each case shapes the
 * face first, then adds the optional check-113 record and the form code, and takes its geometry
 * snapshot after that, so the final comparison sees only what the selection itself changed. A
 * separate test asks for the self-intersection answer without a record and tries null arguments.
 */
#include "vuq_cleaner/repair_steps/st_IsFace4Recalc.h"

#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace axtest;

enum class Shape { Plane, ParallelCorner, SmallParallelCorner, OnePole, TwoPoles };

// One row of the table; iMode is compared only when bRecalc is 1, so the 0 in unselected rows is
// not a required output.
struct SelectionCase {
    const char* acName;
    int iBits;
    Shape eShape;
    bool bRecord113;  // a check-113 error record on the trimmed surface
    // At -1.0 the 1-degree threshold set in the test decides; 5.0 takes its place, as the two
    // 3-degree rows show.
    double dTol4Extend;
    int iAnalyticType;  // 0 general
    int bRecalc, iMode, iReason;
};

class IsFace4RecalcTest : public IllegalSurfaceFixture, public ::testing::WithParamInterface<SelectionCase> {
protected:
    void GiveShape(AX_ELEMENT* pFace, Shape e)
    {
        const double a = 3.0 * M_PI / 180.0;  // 3 degrees between Su and Sv at (0, 0)
        switch (e) {
        case Shape::Plane:
            break;
        case Shape::ParallelCorner:
        case Shape::SmallParallelCorner: {
            // Scaling all corners by s keeps the 3-degree angle and changes only the size: the far
            // corner moves from (2, 1) to (0.2, 0.1), which the bit 16 rows tell apart.
            const double s = e == Shape::SmallParallelCorner ? 0.1 : 1.0;
            GiveBilinearSurface(pFace, {0, 0, 0}, {s * std::cos(a), s * std::sin(a), 0}, {s, 0, 0}, {2 * s, s, 0});
            break;
        }
        case Shape::OnePole:  // the side u = 0 is one point
            // Corners come in the (u, v) order (0,0), (0,1), (1,0), (1,1), so equal first and
            // second points collapse the side u = 0.
            GiveBilinearSurface(pFace, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0});
            break;
        case Shape::TwoPoles:  // the sides u = 0 and v = 0 are one point
            GiveBilinearSurface(pFace, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 0});
            break;
        }
    }
};

TEST_P(IsFace4RecalcTest, SelectsWhatTheBitsAsk)
{
    const SelectionCase& c = GetParam();
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    GiveShape(pFace, c.eShape);
    if (c.bRecord113)
        MarkSelfIntersecting(TSurOf(pFace));
    // The form code as the case says; setting it leaves the NURBS data alone.
    if (c.eShape != Shape::Plane) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(TSurOf(pFace), &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, c.iAnalyticType));
    }
    ax_SetTol4ExtendUvParallelSurf(m_pzModel, c.dTol4Extend);
    CheckThresholdScope zThreshold(AX_CHECK_SURFACE_UV_PARALLEL, 1.0);
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, c.iBits);

    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    // Starting at -1 makes an output that the call leaves unwritten fail its comparison. bSmall
    // starts at 0 in each case because a 1 would skip the size test that the bit 16 rows depend
    // on.
    int bRecalc = -1, iMode = -1, bSmall = 0, iReason = -1;
    {
        MessageCapture zLog(3);
        ASSERT_EQ(0, st_IsFace4Recalc(pFace, &bRecalc, &iMode, &bSmall, &iReason)) << c.acName;
        EXPECT_EQ(c.bRecalc ? 1u : 0u, MessageCapture::Lines("    Recalculate face[1], tsur[1] because of (").size())
            << c.acName;
    }
    EXPECT_EQ(c.bRecalc, bRecalc) << c.acName;
    EXPECT_EQ(c.iReason, iReason) << c.acName;
    if (c.bRecalc) {
        EXPECT_EQ(c.iMode, iMode) << c.acName;
    }
    // A selection only reads.
    EXPECT_TRUE(vBefore == SnapAll(m_zCube)) << c.acName;
}

// 1 + 2 + 4 + 8 = 15; bit 16 stays out and has rows of its own.
const int kAll = AX_RECALC_SELF_INTERSECTING | AX_RECALC_UV_PARALLEL | AX_RECALC_POLE_GENERAL | AX_RECALC_POLE_ANALYTIC;

// The switch-off row offers a pole, a record and a 5-degree threshold at once, so only the zero
// bits can explain its 0. One pole expects mode 3 and two poles mode 0; the form type decides
// whether bit 4 or bit 8 applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsFace4RecalcTest,
    ::testing::Values(
        SelectionCase{"switch off", 0, Shape::OnePole, true, 5.0, 0, 0, 0, AX_RECALC_REASON_NONE},
        SelectionCase{"clean plane, every reason", kAll, Shape::Plane, false, -1.0, 0, 0, 0, AX_RECALC_REASON_NONE},
        // The record answers: the check itself could not decide this shape.
        SelectionCase{"earlier check-113 record", AX_RECALC_SELF_INTERSECTING, Shape::OnePole, true, -1.0, 0, 1, 1,
                      AX_RECALC_REASON_SELF_INTERSECTING},
        SelectionCase{"3 degrees under threshold 1", AX_RECALC_UV_PARALLEL, Shape::ParallelCorner, false, -1.0, 0, 0,
                      0, AX_RECALC_REASON_NONE},
        SelectionCase{"3 degrees, model threshold 5", AX_RECALC_UV_PARALLEL, Shape::ParallelCorner, false, 5.0, 0, 1,
                      3, AX_RECALC_REASON_UV_PARALLEL},
        SelectionCase{"bit 16, not small", AX_RECALC_SMALL_PATCH_PARALLEL, Shape::ParallelCorner, false, 5.0, 0, 0, 0,
                      AX_RECALC_REASON_NONE},
        SelectionCase{"bit 16, small", AX_RECALC_SMALL_PATCH_PARALLEL, Shape::SmallParallelCorner, false, 5.0, 0, 1,
                      4, AX_RECALC_REASON_UV_PARALLEL},
        SelectionCase{"one pole, general, bit 4", AX_RECALC_POLE_GENERAL, Shape::OnePole, false, -1.0, 0, 1, 3,
                      AX_RECALC_REASON_TRIANGULAR},
        SelectionCase{"two poles, general, bit 4", AX_RECALC_POLE_GENERAL, Shape::TwoPoles, false, -1.0, 0, 1, 0,
                      AX_RECALC_REASON_TRIANGULAR},
        SelectionCase{"one pole, general, bit 8 only", AX_RECALC_POLE_ANALYTIC, Shape::OnePole, false, -1.0, 0, 0, 0,
                      AX_RECALC_REASON_NONE},
        SelectionCase{"one pole, analytic, bit 4 only", AX_RECALC_POLE_GENERAL, Shape::OnePole, false, -1.0,
                      NF_TYPE_CONE, 0, 0, AX_RECALC_REASON_NONE},
        SelectionCase{"one pole, analytic, bit 8", AX_RECALC_POLE_ANALYTIC, Shape::OnePole, false, -1.0,
                      NF_TYPE_CONE, 1, 3, AX_RECALC_REASON_TRIANGULAR}));

// A patch folded onto a line (two corners on one point) is decided by the
// self-intersection check; a failing selection still reports its input.
TEST_F(IsFace4RecalcTest, SelfIntersectionIsDecided)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    GiveBilinearSurface(pFace, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0});
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, AX_RECALC_SELF_INTERSECTING);
    int bRecalc = -1, iMode = -1;
    EXPECT_EQ(0, st_IsFace4Recalc(pFace, &bRecalc, &iMode, nullptr, nullptr));
    // Either verdict passes; only a missing one, still -1, fails.
    EXPECT_NE(-1, bRecalc);
    EXPECT_EQ(1, st_IsFace4Recalc(pFace, nullptr, &iMode, nullptr, nullptr));
}

}  // namespace
