#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceWithSingleFaceByLocationAllInBody.h"

#include "vuq_simplify/cuboid_approximation/divisions/DivisionTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(SimplifyDividingParameterTest, RunsWithinTheToleranceOfTheirFirstValueBecomeTheirMean)
{
    struct Case {
        std::set<double> setIn;
        double dTol;
        std::set<double> setWant;
    };
    const Case aCase[] = {
        {{0, 0.4, 0.6, 2}, 0.5, {0.2, 0.6, 2}},
        {{1, 1.5, 2}, 0.5, {1.25, 2}},
        {{1, 1.2, 1.4, 1.5}, 0.5, {1.275}},
        {{3}, 0.5, {3}},
    };
    for (const Case& z : aCase) {
        std::set<double> setOut;
        ASSERT_EQ(0, st_SimplifyDividingParameter(z.setIn, z.dTol, &setOut));
        ASSERT_EQ(z.setWant.size(), setOut.size());
        auto it = setOut.begin();
        for (double d : z.setWant)
            EXPECT_NEAR(d, *it++, 1e-12);
    }
    // No positions leave the output as it was.
    std::set<double> setKeep{7.0};
    ASSERT_EQ(0, st_SimplifyDividingParameter({}, 0.5, &setKeep));
    EXPECT_EQ(std::set<double>{7.0}, setKeep);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_SimplifyDividingParameter({1.0}, 0.5, nullptr));
}

class InitialDividingPosTest : public steptest::StepFixture {};

// The tilted box's top S-face with the slopes given: positions every
// tolerance / slope (rounded down to the minimum step, at least the
// tolerance) on a grid from the box's start, none where the rise stays
// below the tolerance, and a failure instead of millions of positions. The
// slopes are those of a plane over x and y, handed over as its lean angles;
// a plane leaning both ways rises along each axis by its own slope, more
// than the tangent of its lean there (0.257 for the slope 0.3 beside 0.6,
// which cut every 3.5 where a strip rose 1.05). The slope is the steepest
// lean of the S-face: a curved face leaning 0.5 at its steepest and 0.25 on
// average is cut every 2, as its steep end needs, not every 4, where a
// strip there would be 2 deep. Its depth is what the mean slopes give over
// the box, its plane in the middle or at the bottom of it: an S-face whose
// plane stays within the tolerance of its whole depth is not cut.
TEST_F(InitialDividingPosTest, PositionsFollowTheSlopeOfEachInPlaneAxis)
{
    struct Case {
        const char* acName;
        double adSlope[2];     // steepest lean
        double adMeanSlope[2]; // mean lean
        double dTol, dMinStep;
        double adBoxMax[2]; // on x and y; both start at 0
        double dPlaneAt;    // the plane's place in the depth, 0 at the bottom
        int iRc;
        std::set<double> asetWant[2];
    };
    const Case aCase[] = {
        {"slope 0.25 over 10", {0.25, 0.0}, {0.25, 0.0}, 1.0, 1.0, {10, 10}, 0.5, 0, {{4, 8}, {}}},
        {"both axes", {0.24, 0.45}, {0.24, 0.45}, 1.0, 1.0, {10, 5}, 0.5, 0, {{4, 8}, {2, 4}}},
        {"leaning both ways: the slope, not the lean", {0.3, 0.6}, {0.3, 0.6}, 1.0, 0.5, {10, 5}, 0.5, 0,
         {{3, 6, 9}, {1.5, 3, 4.5}}},
        {"rise below the tolerance", {0.09, 0.09}, {0.09, 0.09}, 1.0, 1.0, {10, 10}, 0.0, 0, {{}, {}}},
        {"one plane in the middle serves", {0.15, 0.0}, {0.15, 0.0}, 1.0, 1.0, {10, 10}, 0.5, 0, {{}, {}}},
        {"the same plane at the bottom does not", {0.15, 0.0}, {0.15, 0.0}, 1.0, 1.0, {10, 10}, 0.0, 0, {{6}, {}}},
        {"steep: the step is at least the tolerance", {4.0, 0.0}, {4.0, 0.0}, 1.0, 0.5, {3, 3}, 0.5, 0, {{1, 2}, {}}},
        {"step rounded to the minimum step", {0.3, 0.0}, {0.3, 0.0}, 1.0, 1.0, {10, 10}, 0.5, 0, {{3, 6, 9}, {}}},
        {"curved: the steepest lean sets the step", {0.5, 0.0}, {0.25, 0.0}, 1.0, 1.0, {10, 10}, 0.5, 0,
         {{2, 4, 6, 8}, {}}},
        {"a huge box over a fine tolerance fails", {0.25, 0.0}, {0.25, 0.0}, 1e-3, 1e-3, {1e9, 1}, 0.5, 99, {{}, {}}},
    };
    // The lean of a plane z = s0 x + s1 y against each in-plane axis: the
    // normal's part along that axis.
    const auto Leans = [](const double adS[2], double adAngle[2]) {
        const double dNorm = std::sqrt(1.0 + adS[0] * adS[0] + adS[1] * adS[1]);
        for (int k = 0; k < 2; ++k)
            adAngle[k] = std::asin(adS[k] / dNorm);
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        divisiontest::AddTiltedBox(b, 0.3);
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
        AX_ELEMENT* pzTop = divisiontest::TopSFace(b.Body());
        ASSERT_NE(nullptr, pzTop);
        const double ad2D[4] = {0, 0, 1, 1};
        double adAngle[2] = {0, 0}, adMean[2] = {0, 0};
        Leans(z.adSlope, adAngle);
        Leans(z.adMeanSlope, adMean);
        ASSERT_EQ(0, st_SetSFaceData4InterferenceCheck(pzTop, ad2D, adAngle, adMean));
        auto pItem = divisiontest::ItemOf(pzTop, 2);
        for (int k = 0; k < 2; ++k) {
            pItem->m_aadBndBox[0][k] = 0.0;
            pItem->m_aadBndBox[1][k] = z.adBoxMax[k];
        }
        const double dDepth = z.adMeanSlope[0] * z.adBoxMax[0] + z.adMeanSlope[1] * z.adBoxMax[1];
        pItem->m_aadBndBox[0][2] = 0.0;
        pItem->m_aadBndBox[1][2] = dDepth;
        pItem->m_adPnt[2] = z.dPlaneAt * dDepth;
        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        zOpt.m_dTolDeviation = z.dTol;
        zOpt.m_dParamB = z.dMinStep;
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.iRc, st_StoreInitialDividingPosByLocation(pItem.get(), &zOpt));
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(z.asetWant[k].size(), pItem->m_asetDivParam[k].size()) << "axis " << k;
            auto it = pItem->m_asetDivParam[k].begin();
            for (double d : z.asetWant[k])
                EXPECT_NEAR(d, *it++, 1e-9);
        }
        EXPECT_FALSE(st_IsSpecialHandlingCase(pzTop));
    }
}

// An S-edge item is left alone; the step refuses a missing options record
// and, when its plane items cannot be built, fails without touching the
// body.
TEST_F(InitialDividingPosTest, EdgeItemsAndFailuresLeaveEverythingAlone)
{
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 1.0;
    zOpt.m_dParamB = 1.0;
    vuq::ST_PLANE_VALIDATION_DATA_SEDGE zEdge;
    EXPECT_EQ(0, st_StoreInitialDividingPosByLocation(&zEdge, &zOpt));

    axtest::BrepBodyBuilder b = NewBuilder();
    divisiontest::AddTiltedBox(b, 0.3);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    _AX_BODY* pzApx = NewBody();
    const size_t nFace = cuboidtest::FacesOf(b.Body()).size();
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_DivideSFaceWithSingleFaceByLocationAllInBody(b.Body(), pzApx, nullptr));
    const int iRc = st_DivideSFaceWithSingleFaceByLocationAllInBody(b.Body(), pzApx, &zOpt);
    if (iRc != 0) {
        EXPECT_EQ(99, iRc);
        EXPECT_EQ(nFace, cuboidtest::FacesOf(b.Body()).size());
    }
    EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
}

} // namespace
