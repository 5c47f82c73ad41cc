// Planar projection and straight parameter curves: when the projection is
// allowed, and which parameter curves count as straight on their surface.
#include "nurbs/uv/uvStraightenUVCrv.h"

#include "nurbs/uv/UvCurveTestSupport.h"
#include "nurbs/uv/st_MakeUvByProjectionOnPlane.h"

#include <gtest/gtest.h>

namespace {

using namespace uvcurvetest;

class PlanarProjection : public FitTest {};
class StraightUvCurve : public FitTest {};

// Each row goes through the decision and then through the projection, which must deliver a curve
// exactly when the decision says 1.
TEST_F(PlanarProjection, KnotsAndWeightsDecide)
{
    SurfacePtr pzPlane = natest::Plane();
    SurfacePtr pzBowl = natest::Bicubic();
    const std::vector<V4> vCubic = {{0.2, 0.1, 0, 1}, {1, 1.9, 0, 1}, {2, 0.3, 0, 1}, {3, 1, 0, 1}, {3.5, 1.5, 0, 1}, {3.8, 1.9, 0, 1}};
    struct Case {
        const char* name;
        bool plane;
        std::vector<double> knots;
        std::vector<double> weights;
        int32_t prjrat, prjknt, use;
    } aCase[] = {
        {"plain cubic", true, Clamped(4, {0.5}), {}, 0, 0, 1},
        {"not a plane", false, Clamped(4, {0.5}), {}, 1, 1, 0},
        {"double knot", true, Clamped(4, {0.5, 0.5}), {}, 0, 0, 0},
        {"double knot allowed", true, Clamped(4, {0.5, 0.5}), {}, 0, 1, 1},
        {"unit weights count as polynomial", true, Clamped(4, {0.5}), {1, 1, 1, 1, 1}, 0, 0, 1},
        {"rational", true, Clamped(4, {0.5}), {1, 0.7, 1, 1, 1}, 0, 0, 0},
        {"rational allowed", true, Clamped(4, {0.5}), {1, 0.7, 1, 1, 1}, 1, 0, 1},
    };
    for (const Case& c : aCase) {
        // The number of control points is the knot count minus the order: one inner knot gives 9 -
        // 4 = 5 points, the double knot 10 - 4 = 6, which is why vCubic holds six.
        std::vector<V4> v(vCubic.begin(), vCubic.begin() + static_cast<long>(c.knots.size()) - 4);
        for (size_t i = 0; i < c.weights.size() && i < v.size(); ++i)
            v[i][3] = c.weights[i];
        CurvePtr pz = MakeCurve(4, v, c.knots);
        // Marked rational as soon as the row lists weights, even unit ones, so the unit row shows
        // that the weight values count and not just the flag.
        pz->ratflg = c.weights.empty() ? 0 : -1;
        // Starts at a value that no row expects, so a call that forgets to write the output is
        // noticed.
        int32_t iUse = -5;
        ASSERT_EQ(0, ap_IsUseUvOnPlane(&kTol, c.prjrat, c.prjknt, c.plane ? pzPlane.get() : pzBowl.get(), pz.get(),
                                       &iUse))
            << c.name;
        EXPECT_EQ(c.use, iUse) << c.name;

        NW_CURVE* pzUv = nullptr;
        ASSERT_EQ(0, st_MakeUvByProjectionOnPlane(&kTol, c.prjrat, c.prjknt, c.plane ? pzPlane.get() : pzBowl.get(),
                                                  pz.get(), &pzUv))
            << c.name;
        CurvePtr uv(pzUv);
        EXPECT_EQ(c.use == 1, pzUv != nullptr) << c.name;
        if (pzUv != nullptr) {
            EXPECT_LT(ImageGap(pzPlane.get(), pzUv, pz.get()), 1e-12) << c.name;
        }
    }
}

// A declined projection drops only its own entries; a null output is refused.
TEST_F(PlanarProjection, DeclinedProjectionKeepsTheCallersEntries)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr outside = Line({1, 0.5, 0}, {4.5, 1.5, 0});
    erPush("caller", 7, "kept");
    NW_CURVE* pzUv = nullptr;
    // Declining is not an error: the result is 0 and the curve stays null, while the missing
    // output further down gives 1.
    EXPECT_EQ(0, st_MakeUvByProjectionOnPlane(&kTol, 0, 0, pzPlane.get(), outside.get(), &pzUv));
    EXPECT_EQ(nullptr, pzUv);
    EXPECT_EQ(1, ErrorCount());
    EXPECT_EQ(1, st_MakeUvByProjectionOnPlane(&kTol, 0, 0, pzPlane.get(), outside.get(), nullptr));
    EXPECT_EQ("st_MakeUvByProjectionOnPlane", TopError().name);
}

TEST_F(StraightUvCurve, ChordAndSurfaceDecide)
{
    SurfacePtr pzPlane = natest::Plane();
    SurfacePtr pzCyl = Cylinder();
    const std::vector<double> vdK = Clamped(4, {});
    // The open rows on the plane share the chord from (0.1, 0.1) to (0.9, 0.5), where u = 0.3
    // belongs to v = 0.2. Moving that point to v = 0.22 breaks the 0.01 limit; v = 0.205 stays
    // within it and fails only on the surface distance. The cylinder row is straight in (u, v)
    // although its image is curved, because each control point coincides with its foot.
    struct Case {
        const char* name;
        const NF_SURFACE* surface;
        std::vector<Uv> points;
        int32_t linear;
    } aCase[] = {
        {"collinear net", pzPlane.get(), {{0.1, 0.1}, {0.3, 0.2}, {0.5, 0.3}, {0.9, 0.5}}, 1},
        {"0.02 off the chord", pzPlane.get(), {{0.1, 0.1}, {0.3, 0.22}, {0.5, 0.3}, {0.9, 0.5}}, 0},
        {"0.005 off: the surface tells", pzPlane.get(), {{0.1, 0.1}, {0.3, 0.205}, {0.5, 0.3}, {0.9, 0.5}}, 0},
        {"iso line round a cylinder", pzCyl.get(), {{0.5, 0.1}, {0.5, 0.3}, {0.5, 0.6}, {0.5, 0.9}}, 1},
        {"closed and tiny", pzPlane.get(), {{0.4, 0.4}, {0.4 + 2e-7, 0.4}, {0.4, 0.4 + 2e-7}, {0.4, 0.4}}, 1},
        {"closed loop", pzPlane.get(), {{0.4, 0.4}, {0.6, 0.4}, {0.6, 0.6}, {0.4, 0.4}}, 0},
    };
    for (const Case& c : aCase) {
        CurvePtr pz = UvCurve(4, c.points, vdK);
        int32_t iLinear = -5;
        // No row uses a negative coordinate, so a remaining -1 proves that the output was not
        // touched.
        double adS[3] = {-1, -1, -1}, adE[3] = {-1, -1, -1};
        ASSERT_EQ(0, uvIsLinearUVCrv(&kTol, c.surface, pz.get(), &iLinear, adS, adE)) << c.name;
        EXPECT_EQ(c.linear, iLinear) << c.name;
        if (iLinear == 1) {
            // Exact comparison is enough, since the closed rows repeat the same literals.
            const bool bClosed = c.points.front() == c.points.back();
            const Uv s = bClosed ? c.points.back() : c.points.front();
            EXPECT_DOUBLE_EQ(s[0], adS[0]) << c.name;
            EXPECT_DOUBLE_EQ(s[1], adS[1]) << c.name;
            EXPECT_DOUBLE_EQ(c.points.back()[0], adE[0]) << c.name;
            EXPECT_DOUBLE_EQ(0.0, adE[2]) << c.name;
        } else {
            EXPECT_EQ(-1, adS[0]) << c.name;  // not written
        }
    }
}

// A failure never leaves the flag claiming a straight curve.
TEST_F(StraightUvCurve, FailureClearsTheFlag)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr pz = MakeCurve(3, {{0.1, 0.1, 0, 1}, {0.3, 0.2, 0, 1}, {0.5, 0.3, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 1);
    pz->cpnt[5] = 0.0;  // last weight
    int32_t iLinear = -5;
    // The zero weight is met before any division by it. Leaving out both end outputs is allowed.
    EXPECT_EQ(4, uvIsLinearUVCrv(&kTol, pzPlane.get(), pz.get(), &iLinear, nullptr, nullptr));
    EXPECT_EQ(0, iLinear);
    // Has to come before the next call, because a null flag output does push an entry.
    EXPECT_EQ(0, ErrorCount());
    EXPECT_EQ(1, uvIsLinearUVCrv(&kTol, pzPlane.get(), pz.get(), nullptr, nullptr, nullptr));
}

TEST_F(StraightUvCurve, StraightenReplacesOnlyLongerStraightCurves)
{
    SurfacePtr pzPlane = natest::Plane();
    // Ownership is released because the call may free this curve and store another pointer; a
    // smart pointer still holding the old one would free it twice. The result is wrapped again
    // right after the call.
    NW_CURVE* pzStraight = UvCurve(4, {{0.1, 0.1}, {0.3, 0.2}, {0.5, 0.3}, {0.9, 0.5}}, Clamped(4, {})).release();
    uvStraightenUVCrv(&kTol, pzPlane.get(), &pzStraight);
    CurvePtr straight(pzStraight);
    ASSERT_EQ(2, pzStraight->ncpnt);
    EXPECT_EQ(2, pzStraight->mord);
    EXPECT_EQ(2, pzStraight->dim);
    EXPECT_EQ(0, pzStraight->ratflg);
    EXPECT_EQ(NW_TYPE_LINE, pzStraight->type);
    EXPECT_EQ(0, pzStraight->clsflg);
    EXPECT_EQ(-1, pzStraight->plnflg);
    const double adK[4] = {0, 0, 1, 1}, adP[4] = {0.1, 0.1, 0.9, 0.5};
    // The two points of the line lie one after the other as u, v, u, v, so four values cover both.
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(adK[i], pzStraight->knot[i]);
        EXPECT_DOUBLE_EQ(adP[i], pzStraight->cpnt[i]);
    }

    NW_CURVE* pzBent = UvCurve(4, {{0.1, 0.1}, {0.3, 0.22}, {0.5, 0.3}, {0.9, 0.5}}, Clamped(4, {})).release();
    // A replacement is allocated while the old curve still exists and so cannot share its address;
    // an equal pointer therefore means that nothing was replaced.
    NW_CURVE* pzBentBefore = pzBent;
    uvStraightenUVCrv(&kTol, pzPlane.get(), &pzBent);
    CurvePtr bent(pzBent);
    EXPECT_EQ(pzBentBefore, pzBent);

    // The range [0, 2] makes a rebuild visible, since a new line would end at knot 1.
    NW_CURVE* pzTwo = UvCurve(2, {{0.1, 0.1}, {0.9, 0.5}}, {0, 0, 2, 2}).release();
    NW_CURVE* pzTwoBefore = pzTwo;
    uvStraightenUVCrv(&kTol, pzPlane.get(), &pzTwo);
    CurvePtr two(pzTwo);
    EXPECT_EQ(pzTwoBefore, pzTwo);
    EXPECT_DOUBLE_EQ(2.0, pzTwo->knot[3]);
}

} // namespace
