/*
 * Runs the public intersection forms on straight segments whose crossing can be worked out by
 * hand, and once with no current model. The fixture supplies the model that the tolerance read
 * depends on. Curves and pair arrays are raw allocations, which each test frees itself.
 */
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace axtest;

// Order 2 with two control points of weight 1 and doubled end knots: the parameter runs evenly
// from t0 at a to t1 at b. The caller frees the curve with nwFreNbs.
NW_CURVE* Line(const std::array<double, 3>& a, const std::array<double, 3>& b, double t0 = 0.0, double t1 = 1.0)
{
    const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
    const double adKnot[4] = {t0, t0, t1, t1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pz));
    return pz;
}

class CurveIntersectionEntryTest : public BrepBodyFixture {};

TEST_F(CurveIntersectionEntryTest, EveryFormFindsTheCrossing)
{
    // The diagonals of the square [0, 2]^2 cross at (1, 1): halfway along
    // A on [0, 1] and along B on [3, 5].
    NW_CURVE* pzA = Line({0, 0, 0}, {2, 2, 0});
    // The range [3, 5] tells the curve's own parameter from a normalised one: halfway is 3 + 0.5 *
    // 2 = 4, not 0.5.
    NW_CURVE* pzB = Line({0, 2, 0}, {2, 0, 0}, 3.0, 5.0);
    // Lies at y = 3, while A ends at y = 2, so there is nothing to find.
    NW_CURVE* pzApart = Line({0, 3, 0}, {2, 3, 0});
    const ConnectionFlags zNone = {{0, 0, 0, 0}};
    struct Case {
        const char* acName;
        NW_CURVE* pzOther;
        int iForm;
        int nExpected;
    };
    const Case aCase[] = {{"one tolerance", pzB, 1, 1},
                          {"two tolerances", pzB, 2, 1},
                          {"every argument", pzB, 3, 1},
                          {"apart", pzApart, 1, 0}};
    for (const Case& c : aCase) {
        // Start values no successful call produces, so an output left unwritten shows up.
        int32_t n = -1;
        double* adPairs = nullptr;
        int iRc = -1;
        if (c.iForm == 1)
            iRc = gm_CheckIntersectionOf2Curves(1e-3, pzA, c.pzOther, zNone, &n, &adPairs);
        else if (c.iForm == 2)
            iRc = gm_CheckIntersectionOf2Curves2(1e-3, 1e-3, pzA, c.pzOther, zNone, 0, &n, &adPairs);
        else
            iRc = gm_CheckIntersectionOf2Curves3(1e-3, 1e-3, pzA, c.pzOther, zNone, 0, 0, &n, &adPairs);
        EXPECT_EQ(0, iRc) << c.acName;
        // An assertion rather than an expectation, because the pairs below are read only if the
        // count is right.
        ASSERT_EQ(c.nExpected, n) << c.acName;
        if (n == 1) {
            EXPECT_NEAR(0.5, adPairs[0], 1e-6) << c.acName;
            EXPECT_NEAR(4.0, adPairs[1], 1e-6) << c.acName;
        } else {
            EXPECT_EQ(nullptr, adPairs) << c.acName;
        }
        // Each round gets its own array, so it is freed before the next call overwrites the
        // pointer.
        ts_free(reinterpret_cast<void**>(&adPairs));
    }
    nwFreNbs(&pzA);
    nwFreNbs(&pzB);
    nwFreNbs(&pzApart);
}

TEST_F(CurveIntersectionEntryTest, WithoutAModelTheToleranceReadFails)
{
    NW_CURVE* pzA = Line({0, 0, 0}, {2, 2, 0});
    NW_CURVE* pzB = Line({0, 2, 0}, {2, 0, 0});
    const ConnectionFlags zNone = {{0, 0, 0, 0}};
    // Takes the current model away, which makes the first tolerance read fail before the curves
    // are looked at.
    ax_SetModel(nullptr);
    int32_t n = -1;
    double* adPairs = nullptr;
    int iRc = 0;
    {
        QrvErrorLogScope zLog;
        iRc = gm_CheckIntersectionOf2Curves(1e-3, pzA, pzB, zNone, &n, &adPairs);
        EXPECT_TRUE(zLog.Has("gm_CheckIntersectionOf2Curves", "st_GetTol"));
    }
    // Put back as soon as the one call that needs it missing is done, so the rest runs with the
    // fixture's model again.
    ax_SetModel(m_pzModel);
    EXPECT_NE(0, iRc);
    EXPECT_EQ(nullptr, adPairs);
    ts_free(reinterpret_cast<void**>(&adPairs));
    nwFreNbs(&pzA);
    nwFreNbs(&pzB);
}

} // namespace
