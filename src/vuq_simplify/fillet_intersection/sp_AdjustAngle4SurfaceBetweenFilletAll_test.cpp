#include "vuq_simplify/fillet_intersection/sp_AdjustAngle4SurfaceBetweenFilletAll.h"

#include "vuq_simplify/fillet_intersection/SideUvcTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "mox_model/object/KxmElement.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace sideuvctest;

class DiffAngle : public SideUvcFixture {
protected:
    void SetAngles(AX_ELEMENT* pzUvc, double dSta, double dEnd)
    {
        mox::KxmElement* pzElem = nullptr;
        ASSERT_EQ(0, q3_GetElementFromBrepElement(pzUvc, 1, &pzElem));
        pzElem->SetFloatingPointProperty(mox::KxmPropertyKey(SP_KEY_DIFF_ANGLE_STA), dSta);
        pzElem->SetFloatingPointProperty(mox::KxmPropertyKey(SP_KEY_DIFF_ANGLE_END), dEnd);
    }
    static int Dir(AX_ELEMENT* pzUvc)
    {
        int iDir = 0;
        EXPECT_EQ(0, ax_getdir(pzUvc, &iDir));
        return iDir;
    }
};

TEST_F(DiffAngle, ReadingReportsWhichAngleIsMissing)
{
    MakeBox({1, 1, 1});
    AX_ELEMENT* pzUvc = UvcOn(FRONT, 8);
    double ad[2] = {7.0, 7.0};
    EXPECT_EQ(1, sp_GetDiffAngleFromUvc(pzUvc, ad));
    mox::KxmElement* pzElem = nullptr;
    ASSERT_EQ(0, q3_GetElementFromBrepElement(pzUvc, 1, &pzElem));
    pzElem->SetFloatingPointProperty(mox::KxmPropertyKey(SP_KEY_DIFF_ANGLE_STA), 0.25);
    EXPECT_EQ(2, sp_GetDiffAngleFromUvc(pzUvc, ad));
    EXPECT_EQ(0.25, ad[0]);
    pzElem->SetFloatingPointProperty(mox::KxmPropertyKey(SP_KEY_DIFF_ANGLE_END), -0.5);
    EXPECT_EQ(0, sp_GetDiffAngleFromUvc(pzUvc, ad));
    EXPECT_EQ(0.25, ad[0]);
    EXPECT_EQ(-0.5, ad[1]);
    EXPECT_EQ(99, sp_GetDiffAngleFromUvc(nullptr, ad));
    EXPECT_EQ(99, sp_GetDiffAngleFromUvc(pzUvc, nullptr));
    // The refusals left their records; later tests start from an empty stack.
    erClear();
    // A face of a later test's body was seen to read these after this
    // body was deleted (its colour came out -1); taken off until that is
    // understood.
    pzElem->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(SP_KEY_DIFF_ANGLE_STA));
    pzElem->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(SP_KEY_DIFF_ANGLE_END));
}

// A box of height 3 without its top and left faces: the front face's edges
// e4 (length 1) and e8 (length 3) are open, so a side that runs over them
// looks past them. Their own uv curves are their partners across the edge,
// so angles set on them beforehand stand for those of a neighbouring fillet
// handled first, and the boundary angles come from them.
struct RunCase {
    const char* acName;
    Stretch zSide1;
    double adE4[2], adE8[2];  // the angles set beforehand
    double adWantE4[2], adWantE8[2];
};

TEST_F(DiffAngle, ARunIsSpreadByArcLengthBetweenItsBoundaries)
{
    // Side 0 runs in the front loop's order, which goes against both edges'
    // own direction: each uv curve's own start is at the end of its record.
    const RunCase aCase[] = {
        {"run between two plain faces: linear by arc length",
         {9, 0}, {0.2, 0.2}, {0.8, 0.8}, {0.35, 0.2}, {0.8, 0.35}},
        {"run reaching the open end of the side: its start angle throughout",
         {9, 4}, {0.2, 0.9}, {0.0, 0.0}, {0.9, 0.9}, {0.0, 0.0}},
        {"run reaching the open start of the side: its end angle throughout",
         {4, 0}, {0.0, 0.0}, {0.3, 0.6}, {0.3, 0.3}, {0.3, 0.3}},
    };
    for (const RunCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        MakeBox({1, 1, 3}, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP & ~axtest::BREP_CUBE_LEFT);
        AX_ELEMENT* pzE4 = UvcOn(FRONT, 4);
        AX_ELEMENT* pzE8 = UvcOn(FRONT, 8);
        ASSERT_NE(1, Dir(pzE4));
        ASSERT_NE(1, Dir(pzE8));
        SetAngles(pzE4, c.adE4[0], c.adE4[1]);
        SetAngles(pzE8, c.adE8[0], c.adE8[1]);
        MakeFilletFace(FRONT, {c.zSide1}, {{9, 9}}, -1, -1);
        AX_ELEMENT* pzFillet = MakeFillet({FRONT});
        ASSERT_EQ(0, sp_AdjustAngle4SurfaceBetweenFilletAll(m_pzBody, 1, &pzFillet));
        double ad[2] = {0, 0};
        ASSERT_EQ(0, sp_GetDiffAngleFromUvc(pzE4, ad));
        EXPECT_NEAR(c.adWantE4[0], ad[0], 1e-12);
        EXPECT_NEAR(c.adWantE4[1], ad[1], 1e-12);
        ASSERT_EQ(0, sp_GetDiffAngleFromUvc(pzE8, ad));
        EXPECT_NEAR(c.adWantE8[0], ad[0], 1e-12);
        EXPECT_NEAR(c.adWantE8[1], ad[1], 1e-12);
        // Records that border no fillet get no angle.
        EXPECT_EQ(1, sp_GetDiffAngleFromUvc(UvcOn(FRONT, 9), ad));
        EXPECT_EQ(1, sp_GetDiffAngleFromUvc(UvcOn(FRONT, 0), ad));
    }
}

// Every fillet of the body is taken with a negative count; a fillet that
// fails is logged and writes nothing, and the next is still handled.
TEST_F(DiffAngle, AFailedFilletWritesNothingAndTheNextGoesOn)
{
    MakeBox({1, 1, 3}, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP & ~axtest::BREP_CUBE_LEFT);
    AX_ELEMENT* pzE4 = UvcOn(FRONT, 4);
    AX_ELEMENT* pzE8 = UvcOn(FRONT, 8);
    SetAngles(pzE4, 0.2, 0.2);
    SetAngles(pzE8, 0.8, 0.8);
    // First fillet: its face carries no fillet-face record.
    MakeFillet({BACK});
    MakeFilletFace(FRONT, {{9, 0}}, {{9, 9}}, -1, -1);
    MakeFillet({FRONT});
    ASSERT_EQ(0, sp_AdjustAngle4SurfaceBetweenFilletAll(m_pzBody, -1, nullptr));
    double ad[2] = {0, 0};
    ASSERT_EQ(0, sp_GetDiffAngleFromUvc(pzE4, ad));
    EXPECT_NEAR(0.35, ad[0], 1e-12);
    EXPECT_NEAR(0.2, ad[1], 1e-12);
    EXPECT_EQ(1, sp_GetDiffAngleFromUvc(UvcOn(BACK, 11), ad));
}

TEST_F(DiffAngle, ABodyWithoutFilletsIsNothingToDo)
{
    MakeBox({1, 1, 1});
    EXPECT_EQ(0, sp_AdjustAngle4SurfaceBetweenFilletAll(m_pzBody, -1, nullptr));
    EXPECT_EQ(0, sp_AdjustAngle4SurfaceBetweenFilletAll(m_pzBody, 0, nullptr));
}

} // namespace
