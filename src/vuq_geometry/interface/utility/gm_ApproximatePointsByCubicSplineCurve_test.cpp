// Points approximated by a cubic through as few of them as keeps the rest
// within the fitting tolerance; the revolution form record made and read.
#include "vuq_geometry/interface/utility/gm_ApproximatePointsByCubicSplineCurve.h"

#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/analysis/na_revolution_form.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Coincidence 1e-6, underflow 1e-12, fitting 1e-4.
const double kTol[3] = {1e-6, 1e-12, 1e-4};

// Projects every input point onto the curve, including those culled or not passed through, and
// returns the largest distance.
double Farthest(const NW_CURVE* pz, const std::vector<double>& v)
{
    double dWorst = 0.0;
    for (size_t i = 0; i < v.size() / 3; ++i) {
        double t = 0.0, d = 0.0, foot[3];
        EXPECT_EQ(0, ax_cvprp1(kTol, kTol[2], pz, &v[3 * i], 0.5, &t, foot, &d));
        dWorst = std::max(dWorst, d);
    }
    return dWorst;
}

// The interpolation reads the model's tolerances.
class ApproximatePointsByCubic : public axtest::BrepBodyFixture {};

TEST_F(ApproximatePointsByCubic, AQuarterCircleFitsWithinTheTolerance)
{
    std::vector<double> v;
    for (int i = 0; i <= 40; ++i) {
        const double a = 0.5 * M_PI * i / 40;
        v.insert(v.end(), {std::cos(a), std::sin(a), 0.0});
    }
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, gm_ApproximatePointsByCubicSplineCurve(kTol, 41, v.data(), &pz));
    EXPECT_LT(Farthest(pz, v), kTol[2]);
    // A cubic spline with a knot at each of 41 points has 41 + 2 control points, so fewer means
    // that some points were only approximated.
    EXPECT_LT(pz->ncpnt, 41 + 2) << "not every point is needed";
    nwFreNbs(&pz);
}

// Culling leaves x = 0, 1, 2, 3 of the six points, and the curve through the two ends already
// meets the rest. Three equal points cull to one, which has no length to parametrise.
TEST_F(ApproximatePointsByCubic, CoincidentPointsAndDegenerateRows)
{
    // A straight row with repeated points: two passing points suffice.
    std::vector<double> v = {0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 2, 0, 0, 3, 0, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, gm_ApproximatePointsByCubicSplineCurve(kTol, 6, v.data(), &pz));
    EXPECT_LT(Farthest(pz, v), kTol[2]);
    nwFreNbs(&pz);

    std::vector<double> vSame = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A non-null marker that is never dereferenced: it shows that the output is nulled even when
    // the points are refused as degenerate.
    pz = reinterpret_cast<NW_CURVE*>(&vSame);
    EXPECT_EQ(-1, gm_ApproximatePointsByCubicSplineCurve(kTol, 3, vSame.data(), &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, gm_ApproximatePointsByCubicSplineCurve(kTol, 3, nullptr, &pz));
}

TEST_F(ApproximatePointsByCubic, ABumpAndAShortLastStepAreKept)
{
    // A straight row with a sharp bump in the middle, ending with a point
    // closer than the coincidence tolerance to its predecessor: the curve
    // passes through the bump and ends at the last input point.
    std::vector<double> v;
    for (int i = 0; i <= 10; ++i)
        v.insert(v.end(), {double(i), i == 5 ? 0.3 : 0.0, 0.0});
    // Only 5e-7 from x = 10 and so within the 1e-6 tolerance: it replaces that point instead of
    // being dropped.
    v.insert(v.end(), {10.0 + 5e-7, 0.0, 0.0});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, gm_ApproximatePointsByCubicSplineCurve(kTol, 12, v.data(), &pz));
    EXPECT_LT(Farthest(pz, v), kTol[2]);
    double t = 0.0, d = 1.0, foot[3];
    // v[15] is the x of point 5, the top of the bump at (5, 0.3, 0).
    ASSERT_EQ(0, ax_cvprp1(kTol, kTol[2], pz, &v[15], 0.5, &t, foot, &d));
    // Far tighter than the fitting tolerance of 1e-4, so a curve merely passing near the bump
    // would fail.
    EXPECT_LT(d, 1e-9) << "the bump is a passing point";
    double adEnd[4];
    ASSERT_EQ(0, nwGetXYZW(pz, pz->ncpnt - 1, adEnd));
    // The last control point is the end of the curve; its coordinates are homogeneous, hence the
    // division by the weight.
    EXPECT_DOUBLE_EQ(10.0 + 5e-7, adEnd[0] / adEnd[3]);
    nwFreNbs(&pz);
}

TEST(RevolutionFormRecord, VectorsNormalisedAndTheProfileCopied)
{
    // The direction vectors have lengths 2, 3 and 4, so a value of 1 read back below shows that
    // they were normalised, while the origin must come back unscaled.
    const double o[3] = {1, 2, 3}, u[3] = {2, 0, 0}, v[3] = {0, 3, 0}, n[3] = {0, 0, 4};
    // Two homogeneous control points, a straight profile from (1, 0, 0) to (1, 0, 1).
    const double cp[8] = {1, 0, 0, 1, 1, 0, 1, 1};
    const double k[4] = {0, 0, 1, 1};
    NW_CURVE* pzProfile = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, cp, k, &pzProfile));
    NF_REVOLUTION* pz = nullptr;
    ASSERT_EQ(0, ac_CreateRevolution(o, u, v, n, 0.5, 2.0, 0.25, 0.75, pzProfile, &pz));
    // The record holds its own copy of the profile, so pzProfile stays with the test and is freed
    // at the end.
    EXPECT_NE(pzProfile, pz->prfcrv);
    double ao[3], au[3], an[3], dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, ac_GetRevolutionAll(pz, ao, au, nullptr, an, &pzCopy, &dBgn, &dEnd, &dBot, &dTop));
    EXPECT_EQ(1.0, au[0]);
    EXPECT_EQ(1.0, an[2]);
    EXPECT_EQ(3.0, ao[2]);
    EXPECT_EQ(0.25, dBot);
    EXPECT_EQ(0.75, dTop);
    ASSERT_NE(nullptr, pzCopy);
    // Reading makes another copy, which the caller frees apart from the record.
    EXPECT_NE(pz->prfcrv, pzCopy);
    // Every output may be left out; the call still succeeds.
    EXPECT_EQ(0, ac_GetRevolutionAll(pz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr));
    nwFreNbs(&pzCopy);
    void* pv = pz;
    nfFreGeo(&pv);

    const double zero[3] = {0, 0, 0};
    // A zero vector cannot be normalised. The marker shows that this refusal leaves the output
    // pointer as it was, unlike the curve approximation, which nulls its output.
    NF_REVOLUTION* pzUntouched = reinterpret_cast<NF_REVOLUTION*>(&pv);
    EXPECT_EQ(1, ac_CreateRevolution(o, u, zero, n, 0, 1, 0, 1, pzProfile, &pzUntouched));
    EXPECT_EQ(reinterpret_cast<NF_REVOLUTION*>(&pv), pzUntouched);
    EXPECT_EQ(1, ac_GetRevolutionAll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr));
    nwFreNbs(&pzProfile);
}

} // namespace
