// Where a line meets a parabola that crosses it twice, 0.5 apart: the
// hand-worked parameter pairs, the merge distance of each entry point, and
// an answer array with less room than answers.
#include "vuq_geometry/check/gm_ItNbNb.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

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
