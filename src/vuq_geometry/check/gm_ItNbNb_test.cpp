// Where a line meets a parabola that crosses it twice, 0.5 apart: the
// hand-worked parameter pairs, the merge distance of each entry point, and
// an answer array with less room than answers.
#include "vuq_geometry/check/gm_ItNbNb.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// The x axis from 0 to 4 over [0, 1].
NW_CURVE* Line()
{
    const double adCpnt[8] = {0, 0, 0, 1, 4, 0, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pz));
    return pz;
}

// x = 1 + 2 t, y = 1 + 2 (b - 1)(t - t^2) with b = 1 - 1 / 0.46875: y = 0
// at t = 0.375 and 0.625, that is at x = 1.75 and 2.25.
NW_CURVE* Parabola()
{
    const double b = 1.0 - 1.0 / 0.46875;
    const double adCpnt[12] = {1, 1, 0, 1, 2, b, 0, 1, 3, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(3, 3, adCpnt, adKnot, &pz));
    return pz;
}

class GmItNbNbTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        m_pzLine = Line();
        m_pzParabola = Parabola();
    }
    void TearDown() override
    {
        nwFreNbs(&m_pzLine);
        nwFreNbs(&m_pzParabola);
        axtest::KernelModelFixture::TearDown();
    }
    NW_CURVE* m_pzLine = nullptr;
    NW_CURVE* m_pzParabola = nullptr;
};

TEST_F(GmItNbNbTest, EntryPointsFindTheCrossingsAndMergeByTheirDistance)
{
    using Call = std::function<int(int*, double*)>;
    struct Row {
        const char* name;
        Call call;
        int iResult;
        int nFound;
    } const aRow[] = {
        {"gm_ItNbNb merges within 0.9",
         [&](int* pn, double* ad) { return gm_ItNbNb(kTol, 1e-6, m_pzLine, m_pzParabola, pn, ad); }, 0, 1},
        {"gm_ItNbNb2 with merge distance 0.1",
         [&](int* pn, double* ad) { return gm_ItNbNb2(kTol, 1e-6, 0.1, m_pzLine, m_pzParabola, pn, ad); }, 0, 2},
        {"gm_ItNbNb2 without merge distance (3 times the tolerance)",
         [&](int* pn, double* ad) { return gm_ItNbNb2(kTol, 1e-6, -1.0, m_pzLine, m_pzParabola, pn, ad); }, 0, 2},
        {"gm_ItNbNb_opt merges within 0.9",
         [&](int* pn, double* ad) { return gm_ItNbNb_opt(kTol, 1e-6, m_pzLine, m_pzParabola, 1, pn, ad); }, 0, 1},
        {"gm_ItNbNb3 with the caller's tolerances",
         [&](int* pn, double* ad) { return gm_ItNbNb3(kTol, 0.01, 1e-6, 1e-6, 0.1, m_pzLine, m_pzParabola, pn, ad); },
         0, 2},
    };
    for (const Row& r : aRow) {
        int n = 4;
        double ad[8] = {};
        EXPECT_EQ(r.iResult, r.call(&n, ad)) << r.name;
        ASSERT_EQ(n, r.nFound) << r.name;
        // Sorted by the line's parameter: x = 1.75 first.
        EXPECT_NEAR(ad[0], 1.75 / 4.0, 1e-7) << r.name;
        EXPECT_NEAR(ad[1], 0.375, 1e-7) << r.name;
        if (n == 2) {
            EXPECT_NEAR(ad[2], 2.25 / 4.0, 1e-7) << r.name;
            EXPECT_NEAR(ad[3], 0.625, 1e-7) << r.name;
        }
    }
}

double Gap(const NW_CURVE* pz1, double t1, const NW_CURVE* pz2, double t2, double adAt[3])
{
    double p[3], q[3];
    EXPECT_EQ(0, nwCvVect(pz1, t1, 0, p, nullptr));
    EXPECT_EQ(0, nwCvVect(pz2, t2, 0, q, nullptr));
    for (int k = 0; k < 3; ++k)
        adAt[k] = p[k];
    return std::hypot(p[0] - q[0], std::hypot(p[1] - q[1], p[2] - q[2]));
}

// The answers meet the intersection tolerance asked for, also below the
// point tolerance and below what itCCbisrch accepts (pnttol 1e-7): both
// answers lie on both curves at the hand-worked crossings.
TEST_F(GmItNbNbTest, AnswersMeetTheRequestedToleranceBelowThePointTolerance)
{
    struct Row {
        const char* name;
        double adTol[3];
        double dTol;
    } const aRow[] = {
        {"pnttol 1e-6, asked 1e-7", {1e-6, 1e-12, 1e-4}, 1e-7},
        {"pnttol 1e-7, asked 1e-9", {1e-7, 1e-14, 1e-4}, 1e-9},
        {"pnttol 1e-8, asked 1e-10", {1e-8, 1e-16, 1e-4}, 1e-10},
    };
    const double adX[2] = {1.75, 2.25};
    for (const Row& r : aRow) {
        int n = 4;
        double ad[8] = {};
        ASSERT_EQ(0, gm_ItNbNb3(r.adTol, 0.01, r.dTol, r.dTol, 0.1, m_pzLine, m_pzParabola, &n, ad)) << r.name;
        ASSERT_EQ(2, n) << r.name;
        for (int i = 0; i < 2; ++i) {
            double adAt[3];
            EXPECT_LT(Gap(m_pzLine, ad[2 * i], m_pzParabola, ad[2 * i + 1], adAt), r.dTol) << r.name;
            EXPECT_NEAR(adX[i], adAt[0], r.dTol) << r.name;
            EXPECT_NEAR(0.0, adAt[1], r.dTol) << r.name;
        }
    }
}

// y = (1 - 2t)^2 over x = 1 + 2t touches the line at x = 2: one answer
// (the search only comes near it in parameter, as a touch allows), and
// lifted by 1e-8 the closest pair is still an answer within 1e-6 but not
// within 1e-9.
TEST_F(GmItNbNbTest, TouchAndNearMissGiveTheClosestPairWithinTheTolerance)
{
    const double adCpnt[12] = {1, 1, 0, 1, 2, -1, 0, 1, 3, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    struct Row {
        const char* name;
        double dLift, dTol;
        int nFound;
    } const aRow[] = {
        {"touch", 0.0, 1e-6, 1},
        {"1e-8 above, tolerance 1e-6", 1e-8, 1e-6, 1},
        {"1e-8 above, tolerance 1e-9", 1e-8, 1e-9, 0},
    };
    for (const Row& r : aRow) {
        double ad[12];
        std::copy(adCpnt, adCpnt + 12, ad);
        for (int i = 0; i < 3; ++i)
            ad[4 * i + 1] += r.dLift;
        NW_CURVE* pzTouch = nullptr;
        ASSERT_EQ(0, nwStNURB(3, 3, ad, adKnot, &pzTouch));
        int n = 4;
        double adPair[8] = {};
        EXPECT_EQ(0, gm_ItNbNb3(kTol, 0.01, r.dTol, r.dTol, 0.1, m_pzLine, pzTouch, &n, adPair)) << r.name;
        EXPECT_EQ(r.nFound, n) << r.name;
        if (n == 1) {
            double adAt[3];
            EXPECT_LT(Gap(m_pzLine, adPair[0], pzTouch, adPair[1], adAt), r.dTol) << r.name;
            EXPECT_NEAR(0.5, adPair[0], 1e-3) << r.name;
            EXPECT_NEAR(0.5, adPair[1], 1e-3) << r.name;
        }
        nwFreNbs(&pzTouch);
    }
}

// In space: x = 1 + 2s + 2s(1 - s), y = z = 2s - 1 crosses the x axis at
// s = 1/2, x = 2.25; shifted by h along z it passes at distance h / sqrt(2),
// closest where 2s - 1 = -h / 2, that is at x = 2.25 - h / 2 (to h^2).
TEST_F(GmItNbNbTest, CurvesInSpaceCrossOrPassByTheirClosestPair)
{
    struct Row {
        const char* name;
        double h;
        int nFound;
    } const aRow[] = {
        {"crossing", 0.0, 1},
        {"passing 1e-7 away", 1e-7 * std::sqrt(2.0), 1},
        {"passing 1e-5 away", 1e-5, 0},
    };
    for (const Row& r : aRow) {
        const double adCpnt[12] = {1, -1, -1 + r.h, 1, 2.5, 0, r.h, 1, 3, 1, 1 + r.h, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pzSpace = nullptr;
        ASSERT_EQ(0, nwStNURB(3, 3, adCpnt, adKnot, &pzSpace));
        int n = 4;
        double ad[8] = {};
        EXPECT_EQ(0, gm_ItNbNb3(kTol, 0.01, 1e-6, 1e-6, 0.1, m_pzLine, pzSpace, &n, ad)) << r.name;
        ASSERT_EQ(r.nFound, n) << r.name;
        if (n == 1) {
            double adAt[3];
            EXPECT_NEAR(r.h / std::sqrt(2.0), Gap(m_pzLine, ad[0], pzSpace, ad[1], adAt), 1e-12) << r.name;
            EXPECT_NEAR(2.25 - r.h / 2.0, adAt[0], 1e-9) << r.name;
            EXPECT_NEAR(0.5 - r.h / 4.0, ad[1], 1e-9) << r.name;
        }
        nwFreNbs(&pzSpace);
    }
}

// A line whose knots are not clamped has no Bezier pieces: its sampled
// starts find the same crossings.
TEST_F(GmItNbNbTest, UnclampedCurveFindsTheCrossingsFromSamples)
{
    const double adCpnt[8] = {0, 0, 0, 1, 4, 0, 0, 1};
    const double adKnot[4] = {0, 1, 2, 3};  // the line traced on [1, 2]
    NW_CURVE* pzUnclamped = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pzUnclamped));
    int n = 4;
    double ad[8] = {};
    EXPECT_EQ(0, gm_ItNbNb3(kTol, 0.01, 1e-7, 1e-7, 0.1, pzUnclamped, m_pzParabola, &n, ad));
    ASSERT_EQ(2, n);
    EXPECT_NEAR(1.0 + 1.75 / 4.0, ad[0], 1e-7);
    EXPECT_NEAR(0.375, ad[1], 1e-7);
    EXPECT_NEAR(1.0 + 2.25 / 4.0, ad[2], 1e-7);
    EXPECT_NEAR(0.625, ad[3], 1e-7);
    nwFreNbs(&pzUnclamped);
}

TEST_F(GmItNbNbTest, MoreAnswersThanRoomHandOutTheFirstOnesAndSaySo)
{
    QrvErrorLogScope zLog;
    int n = 1;
    double ad[2] = {};
    EXPECT_EQ(-1, gm_ItNbNb2(kTol, 1e-6, 0.1, m_pzLine, m_pzParabola, &n, ad));
    EXPECT_EQ(n, 1);
    EXPECT_NEAR(ad[0], 1.75 / 4.0, 1e-7);
    EXPECT_TRUE(zLog.Has("gm_ItNbNb2", "number of answer was over maximum"));
}

TEST_F(GmItNbNbTest, CurvesThatDoNotMeetGiveNoAnswer)
{
    // The parabola lifted by 2 stays above the line.
    for (int i = 0; i < 3; ++i)
        m_pzParabola->cpnt[4 * i + 1] += 2.0;
    int n = 4;
    double ad[8] = {};
    EXPECT_EQ(0, gm_ItNbNb(kTol, 1e-6, m_pzLine, m_pzParabola, &n, ad));
    EXPECT_EQ(n, 0);
}

TEST(GmItNbNbNoModelTest, WithoutAModelTheToleranceCannotBeRead)
{
    QrvErrorLogScope zLog;
    NW_CURVE* pzLine = Line();
    NW_CURVE* pzParabola = Parabola();
    int n = 4;
    double ad[8] = {};
    EXPECT_GT(gm_ItNbNb(kTol, 1e-6, pzLine, pzParabola, &n, ad), 0);
    nwFreNbs(&pzLine);
    nwFreNbs(&pzParabola);
}

} // namespace
