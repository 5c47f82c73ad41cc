// Convexity repair and projected points: plane items ordered by the extent
// of their second box, the pass over the approximated body refused while
// its items cannot be made, and points on the front and top faces of a
// box [0,3] x [0,2] x [0,1] judged in, on and outside their faces.
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACConvexityRepair.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using steptest::BodyElement;
using vuq::ST_PLANE_VALIDATION_DATA;
using vuq::ST_PLANE_VALIDATION_DATA_SFACE;

// Items of axis z whose second boxes reach 2, 5, 5 and 1 along z go 5, 5
// (in the order they came), 2, 1; x and y extents do not count.
TEST(PlaneExtentTest, TheLargerExtentAlongTheAxisGoesFirst)
{
    const double adZ[4] = {2, 5, 5, 1};
    std::vector<std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE>> vOwn;
    std::vector<ST_PLANE_VALIDATION_DATA*> v;
    for (int i = 0; i < 4; ++i) {
        vOwn.emplace_back(new ST_PLANE_VALIDATION_DATA_SFACE(nullptr));
        ST_PLANE_VALIDATION_DATA& z = *vOwn.back();
        z.m_eAxis = 2;
        const double dLow = -1.0 + i;
        z.m_aadOrgBndBox[0][0] = 0, z.m_aadOrgBndBox[1][0] = 100.0 - 10 * i; // a larger x extent first
        z.m_aadOrgBndBox[0][1] = 0, z.m_aadOrgBndBox[1][1] = 1;
        z.m_aadOrgBndBox[0][2] = dLow, z.m_aadOrgBndBox[1][2] = dLow + adZ[i];
        v.push_back(&z);
    }
    EXPECT_FALSE(st_IsLongerOrgRangeAlongAxis(v[1], v[2])) << "equal extents are no order";
    EXPECT_TRUE(st_IsLongerOrgRangeAlongAxis(v[0], v[3]));
    std::stable_sort(v.begin(), v.end(), st_IsLongerOrgRangeAlongAxis);
    const std::vector<ST_PLANE_VALIDATION_DATA*> vExpect = {vOwn[1].get(), vOwn[2].get(), vOwn[0].get(),
                                                            vOwn[3].get()};
    EXPECT_EQ(vExpect, v);
}

class ProjectedPointTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_z = steptest::AddPlainBox(b);
        steptest::BuildSbrep(m_z);
    }
    steptest::PlainBox m_z;
};

// Rectangles are parametrised over [0, 1]^2: (0.5, 0.5) inside, (0, 0.5)
// on the boundary, (1.5, 0.5) outside.
TEST_F(ProjectedPointTest, PairsBothInOrBothOutStayAsTheyAre)
{
    struct Case {
        const char* acName;
        double aadUv[2][2];
    };
    const Case aCase[] = {
        {"both inside", {{0.5, 0.5}, {0.5, 0.5}}},
        {"inside and on the boundary", {{0.5, 0.5}, {0.0, 0.5}}},
        {"both on the boundary", {{0.0, 0.5}, {1.0, 0.25}}},
        {"both outside", {{1.5, 0.5}, {0.5, -2.0}}},
    };
    AX_ELEMENT* const pzFront = m_z.Face(4);
    AX_ELEMENT* const pzTop = m_z.Face(2);
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double aadPoint[2][3] = {{1, 2, 3}, {4, 5, 6}};
        double aadUv[2][2] = {{c.aadUv[0][0], c.aadUv[0][1]}, {c.aadUv[1][0], c.aadUv[1][1]}};
        AX_ELEMENT* apzFace[2] = {pzFront, pzTop};
        ASSERT_EQ(0, st_AdjustProjectedPointOutSideOfFace(steptest::SFaceOf(pzFront), steptest::SFaceOf(pzTop),
                                                         aadPoint, aadUv, apzFace));
        EXPECT_EQ(1, aadPoint[0][0]);
        EXPECT_EQ(6, aadPoint[1][2]);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(c.aadUv[i][j], aadUv[i][j]);
        EXPECT_EQ(pzFront, apzFace[0]);
        EXPECT_EQ(pzTop, apzFace[1]);
    }
}

// One point outside: the projection onto the S-faces is not built yet, so
// the step fails with its name and leaves the pairs as they were.
TEST_F(ProjectedPointTest, ARefusedProjectionFailsAndChangesNothing)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzFront = m_z.Face(4);
    AX_ELEMENT* const pzTop = m_z.Face(2);
    double aadPoint[2][3] = {{1, 0, 0.5}, {1, 2.5, 1}};
    double aadUv[2][2] = {{0.5, 0.5}, {0.5, 1.5}};
    AX_ELEMENT* apzFace[2] = {pzFront, pzTop};
    EXPECT_EQ(99, st_AdjustProjectedPointOutSideOfFace(steptest::SFaceOf(pzFront), steptest::SFaceOf(pzTop),
                                                      aadPoint, aadUv, apzFace));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AdjustProjectedPointOutSideOfFace", "st_ProjectPointToSFace"));
    EXPECT_EQ(2.5, aadPoint[1][1]);
    EXPECT_EQ(1.5, aadUv[1][1]);
    EXPECT_EQ(pzTop, apzFace[1]);
    EXPECT_EQ(99, st_AdjustProjectedPointOutSideOfFace(nullptr, steptest::SFaceOf(pzTop), aadPoint, aadUv, apzFace));
}

TEST_F(ProjectedPointTest, TheConvexityPassFailsWhileItsPlanesCannotBeMade)
{
    QrvErrorLogScope zLog;
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 0.1;
    EXPECT_EQ(99, st_AdjustConvexityOfCuboidEdgeAllInBody(BodyElement(m_z), BodyElement(m_z), &zOpt));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AdjustConvexityOfCuboidEdgeAllInBody", "st_CreatePlanesWithoutFillingHole"));
}

} // namespace
