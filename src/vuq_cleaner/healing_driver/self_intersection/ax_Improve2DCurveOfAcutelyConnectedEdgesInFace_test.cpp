#include "vuq_cleaner/healing_driver/self_intersection/ax_Improve2DCurveOfAcutelyConnectedEdgesInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/items/AcuteCornerTestSupport.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_Improve2DCurveOfAcutelyConnectedEdgesInBody.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class Improve2DCurveTest : public acutetest::AcuteCornerFixture {
protected:
    AX_ELEMENT* UvcOf(int iEdge) const
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(m_vEdge.at(iEdge), AX_LIST_EDGE_UVC);
        EXPECT_EQ(1u, v.size());
        return v.empty() ? nullptr : v[0];
    }
    NW_CURVE* Uv2D(int iEdge) const
    {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(UvcOf(iEdge), &iStatus, &pz));
        return pz;
    }
    int Precise() const
    {
        int b = -1;
        EXPECT_EQ(0, ax_CheckPreciseUVCurveIsSet(m_pFace, &b));
        return b;
    }
};

// The 2D curves of both sides of the corner at A (under the 1 degree angle
// tolerance) are made again, and go from A (0, 0) to B (1, 0) and from
// C (0, 1) to A on the plane's parameters; BC keeps its own.
TEST_F(Improve2DCurveTest, SidesOfTheSharpCornerAreRecomputed)
{
    OneSharpCorner();
    double dAngle = 0.0;
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 3, &dAngle));
    ASSERT_DOUBLE_EQ(1.0, dAngle);
    ASSERT_EQ(1, Precise());
    const NW_CURVE* pzBC = Uv2D(1);

    EXPECT_EQ(0, ax_Improve2DCurveOfAcutelyConnectedEdgesInFace(m_pFace));
    EXPECT_EQ(1, Precise());
    EXPECT_EQ(pzBC, Uv2D(1));
    const std::array<double, 4> adAB = bftest::LookAt(UvcOf(0)).adEnds;
    const std::array<double, 4> adCA = bftest::LookAt(UvcOf(2)).adEnds;
    const std::array<double, 4> adExpectAB = {0, 0, 1, 0}, adExpectCA = {0, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(adExpectAB[i], adAB[i], 1e-6) << i;
        EXPECT_NEAR(adExpectCA[i], adCA[i], 1e-6) << i;
    }
    EXPECT_EQ(0, TakeErrors());
}

// A face that a repair made (create status 3) and one without a corner
// sharper than the angle tolerance keep their 2D curves.
TEST_F(Improve2DCurveTest, FacesLeftAlone)
{
    struct Case {
        const char* acName;
        int iCase;
    };
    const Case aCase[] = {{"create status 3", 0}, {"no sharp corner", 1}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        OneSharpCorner();
        if (c.iCase == 0) {
            ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, 3));
        } else {
            ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 0.5));
        }
        const std::vector<NW_CURVE*> vBefore = {Uv2D(0), Uv2D(1), Uv2D(2)};
        EXPECT_EQ(0, ax_Improve2DCurveOfAcutelyConnectedEdgesInFace(m_pFace));
        EXPECT_EQ(vBefore, (std::vector<NW_CURVE*>{Uv2D(0), Uv2D(1), Uv2D(2)}));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
        EXPECT_EQ(0, TakeErrors());
    }
}

// The body and model forms walk the faces; a null face or body fails.
TEST_F(Improve2DCurveTest, BodyAndModelForms)
{
    OneSharpCorner();
    const NW_CURVE* pzAB = Uv2D(0);
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    EXPECT_EQ(0, ax_Improve2DCurveOfAcutelyConnectedEdgesAll());
    EXPECT_NE(pzAB, Uv2D(0));
    EXPECT_EQ(1, Precise());
    EXPECT_EQ(0, ax_Improve2DCurveOfAcutelyConnectedEdgesInBody(Body()));
    EXPECT_EQ(1, Precise());
    EXPECT_EQ(0, TakeErrors());

    EXPECT_EQ(1, ax_Improve2DCurveOfAcutelyConnectedEdgesInFace(nullptr));
    EXPECT_EQ(1, ax_Improve2DCurveOfAcutelyConnectedEdgesInBody(nullptr));
    EXPECT_EQ(2, TakeErrors());
}

} // namespace
