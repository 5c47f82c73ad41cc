// The items of vertex concentration, touching edges, sharp angles and curve
// and surface shape run by the body check: nothing on clean bodies, the
// planted defect under its id.
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/items/CheckItemTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The shape and connection ids whose findings are defects.
const int32_t s_aiDefectId[] = {AX_CHECK_VERTICES_CONCENTRATED,      AX_CHECK_EDGES_COINCIDENT_POINT,
                                AX_CHECK_EDGES_ACUTE_CONNECTION,     AX_CHECK_FACES_ACUTE_CONNECTION,
                                AX_CHECK_CURVE_SEG_G0,               AX_CHECK_CURVE_SEG_G2,
                                AX_CHECK_CURVE_SELF_INT,             AX_CHECK_CURVE_MIN_CURVATURE_RADIUS,
                                AX_CHECK_SURFACE_PATCH_G0,           AX_CHECK_SURFACE_PATCH_G2,
                                AX_CHECK_SURFACE_SMALL,              AX_CHECK_SURFACE_MAX_ORDER,
                                AX_CHECK_SURFACE_TWIST,              AX_CHECK_SURFACE_INFLECTION,
                                AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE,
                                AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE};

class CheckRunOfShapeItemsTest : public cktest::CheckItemFixture {
protected:
    void SetUp() override
    {
        CheckItemFixture::SetUp();
        for (int32_t iId : s_aiDefectId)
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
    }
    // The ids that recorded something, each with its count.
    std::string Findings()
    {
        std::string str;
        for (int32_t iId : s_aiDefectId)
            if (const size_t n = Records(iId).size())
                str += std::to_string(iId) + ":" + std::to_string(n) + " ";
        return str;
    }
};

TEST_F(CheckRunOfShapeItemsTest, CleanBoxCylinderAndSphereRecordNothing)
{
    struct Case {
        const char* acName;
        void (*pfBuild)(axtest::BrepBodyBuilder&);
    };
    const Case aCase[] = {
        {"box", [](axtest::BrepBodyBuilder& b) { axtest::AddCube(b); }},
        {"cylinder", [](axtest::BrepBodyBuilder& b) { cktest::AddClosedCylinder(b, 1.0); }},
        {"sphere", [](axtest::BrepBodyBuilder& b) { cktest::AddClosedSphere(b, 1.0); }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder b = Builder();
        c.pfBuild(b);
        EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
        EXPECT_EQ("", Findings());
    }
}

// A block whose front face leans 6.34 degrees off its bottom: under a face
// angle of 10 degrees the run records that edge, and nothing else.
TEST_F(CheckRunOfShapeItemsTest, APlantedSharpEdgeIsRecordedUnderItsId)
{
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_FACES_ACUTE_CONNECTION, 10.0));
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddHexahedron(
        b, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.9, 0.1}, {1, 0.9, 0.1}, {1, 1, 0.1}, {0, 1, 0.1}}});
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ("129:1 ", Findings());
    const auto vv = Related(AX_CHECK_FACES_ACUTE_CONNECTION);
    ASSERT_EQ(1u, vv.size());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{z.vEdge[0]}, vv[0]);
}

} // namespace
