/*
 * Tests the guided surface fits on data whose answer is known: a quadratic height field sampled in
 * a tilted local frame and handed over as global points, with or without a hole. Fits must return
 * that field, and their results then serve as guide or start for the refits. Control points and
 * found flags are checked after refused calls. The frame, polynomial, ranges and breakpoints are
 * shared by the tests, so changing one of them shifts the expected numbers elsewhere.
 */
#include "vuq_mosaic/Dravok/fit/srfit_GuidedFits.h"

#include "vuq_mosaic/Dravok/fit/srfit_InitialSurface.h"
#include "vuq_mosaic/Dravok/height/fs_HeightPoly.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Frees the surface when the test leaves scope, also when an ASSERT returns early. The destructor
// runs on surfaces that were not filled too, as after a refused fit.
struct Owned {
    FitSurfaceData d;
    ~Owned() { srfitFreeSurfData(&d); }
};

// A frame tilted about two axes, away from the origin.
struct Frame {
    double origin[3] = {3.0, -1.0, 2.0};
    double axes[9];
    Frame()
    {
        // x and y are unit vectors, and their dot product cancels: -sin a cos a cos b + sin a cos
        // a cos b = 0. The cross product then completes an orthonormal frame, stored as three
        // consecutive axis vectors.
        const double a = 0.4, b = -0.3;
        const double x[3] = {std::cos(a), std::sin(a), 0.0};
        const double y[3] = {-std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), std::sin(b)};
        double z[3];
        srfitCross(x, y, z);
        std::copy(x, x + 3, axes);
        std::copy(y, y + 3, axes + 3);
        std::copy(z, z + 3, axes + 6);
    }
    void ToGlobal(const double local[3], double out[3]) const { srfitLocalToGlobal(local, origin, axes, out); }
};

// Kind 2 coefficients: x^2, x y, y^2, x, y, 1.
const double kQuad[6] = {0.02, -0.01, 0.03, 0.1, -0.2, 1.0};

// Global points over [0, 6] x [0, 4] of the local height field; a hole
// around (3, 2) when asked.
std::vector<double> DataPoints(const Frame& f, bool bHole, std::vector<double>* pLocal = nullptr)
{
    std::vector<double> g;
    for (int j = 0; j <= 12; ++j)
        for (int i = 0; i <= 18; ++i) {
            const double x = 6.0 * i / 18, y = 4.0 * j / 12;
            // The grid step is 1/3 both ways, so of 19 x 13 = 247 points the hole takes the 37
            // within sqrt(10)/3 = 1.054 of the centre. The next ring, at sqrt(13)/3 = 1.202,
            // stays, which leaves 210.
            if (bHole && std::hypot(x - 3.0, y - 2.0) < 1.2)
                continue;
            const double xy[2] = {x, y};
            const double l[3] = {x, y, fs_EvalHeightPoly(xy, 2, kQuad)};
            double p[3];
            f.ToGlobal(l, p);
            g.insert(g.end(), p, p + 3);
            // Local points are appended in the same order as the global ones, so index k means the
            // same point in both arrays.
            if (pLocal)
                pLocal->insert(pLocal->end(), l, l + 3);
        }
    return g;
}

// The ranges span the same intervals as the breakpoints, so a surface parameter equals the local x
// or y and the tests can evaluate at local positions directly.
const double kRangeX[2] = {0, 6}, kRangeY[2] = {0, 4};
const double kBpU[3] = {0, 3, 6}, kBpV[3] = {0, 2, 4};

} // namespace

TEST(SrfitGuidedFits, GuideGridSizesFollowDegreeAndBreakpoints)
{
    // The expected values agree with degree times spans held between 16 and 128: 3 * 1 = 3 rises
    // to 16, 3 * 12 = 36 stays, 5 * 63 = 315 drops to 128.
    EXPECT_EQ(16, srfitPolynomialGuideIntervals(3, 2));
    EXPECT_EQ(36, srfitPolynomialGuideIntervals(3, 13));
    EXPECT_EQ(128, srfitPolynomialGuideIntervals(5, 64));
    EXPECT_EQ(36, srfitSurfaceGuideIntervals(3, 13, 300));
    // For a surface guide the lower bound also depends on the data count: the same 3 * 1 intervals
    // become 24 at 256 points and 16 at 255.
    EXPECT_EQ(24, srfitSurfaceGuideIntervals(3, 2, 256));
    EXPECT_EQ(16, srfitSurfaceGuideIntervals(3, 2, 255));
    EXPECT_EQ(128, srfitSurfaceGuideIntervals(3, 60, 10));
}

TEST(SrfitGuidedFits, PolynomialGuidedFitRecoversAQuadraticHeightFieldInGlobalCoordinates)
{
    const Frame f;
    std::vector<double> local;
    const std::vector<double> g = DataPoints(f, true, &local);
    const int32_t n = int32_t(g.size() / 3);
    std::vector<double> gaps(static_cast<size_t>(n), -1), uv(size_t(2 * n), -1);
    Owned s;
    int32_t bFound = 0;
    // Cubic spans hold a quadratic exactly, and guide and data come from the same polynomial, so
    // the small fairing is what keeps the fit from being exact.
    ASSERT_EQ(0, srfitFitWithPolynomialGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-6, 1e-6, 3, 2, 3, 2,
                                             3, kBpU, 3, kBpV, 1, 0.0002, 2, kQuad, &bFound, &s.d, gaps.data(),
                                             uv.data()));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(3, s.d.degreeU);
    // Three breakpoints bound two spans.
    EXPECT_EQ(2, s.d.spanCountV);
    for (int32_t k = 0; k < n; ++k) {
        EXPECT_NEAR(local[size_t(3 * k)], uv[size_t(2 * k)], 1e-12);
        EXPECT_NEAR(local[size_t(3 * k + 1)], uv[size_t(2 * k + 1)], 1e-12);
        EXPECT_LT(gaps[size_t(k)], 1e-6);
        double p[3];
        ASSERT_EQ(0, srfitEvalSurfData(&s.d, &uv[size_t(2 * k)], p));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(g[size_t(3 * k + c)], p[c], 1e-6);
    }
    // Inside the hole the guide holds the surface on the polynomial.
    const double hole[2] = {3.0, 2.0}, lh[3] = {3.0, 2.0, fs_EvalHeightPoly(hole, 2, kQuad)};
    // The expected local height at (3, 2) is 0.18 - 0.06 + 0.12 + 0.3 - 0.4 + 1 = 1.14. The
    // tolerance is wider than at the data points because the lightly weighted guide has to hold
    // the surface against the fairing here.
    double ph[3], gh[3];
    ASSERT_EQ(0, srfitEvalSurfData(&s.d, hole, ph));
    f.ToGlobal(lh, gh);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(gh[c], ph[c], 1e-5);
}

TEST(SrfitGuidedFits, SurfaceGuidedFitAndRefitsFollowTheGuideAndTheData)
{
    const Frame f;
    const std::vector<double> g = DataPoints(f, true);
    const int32_t n = int32_t(g.size() / 3);
    std::vector<double> gaps(static_cast<size_t>(n)), uv(size_t(2 * n));
    Owned guide;
    int32_t bFound = 0;
    ASSERT_EQ(0, srfitFitWithPolynomialGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-10, 1e-10, 3, 2, 3, 2,
                                             3, kBpU, 3, kBpV, 1, 0.0002, 2, kQuad, &bFound, &guide.d, gaps.data(),
                                             uv.data()));
    const double bpU4[4] = {0, 2, 4, 6};
    Owned s;
    // Cleared before each call so that a 1 left by the previous fit cannot pass for success.
    bFound = 0;
    // The u breakpoints differ from the guide's, 2 and 4 inside instead of 3. The guide is nearly
    // a plain quadratic, so the new net can still follow it.
    ASSERT_EQ(0, srfitFitWithSurfaceGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-10, 1e-10, 3, 2, 3, 2, 4,
                                          bpU4, 3, kBpV, 1, 0.0002, guide.d, &bFound, &s.d, gaps.data()));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(3, s.d.spanCountU);
    // The sampler widens its grid a little past the box, and those guide
    // points are fitted at the clamped border: gaps of about 1e-5 remain.
    for (double d : gaps)
        EXPECT_LT(d, 5e-5);
    // Refit from that surface with the polynomial guide, then the surface guide.
    bFound = 0;
    // s goes in as the start and comes out as the result, so the breakpoints must be those it was
    // built with.
    ASSERT_EQ(0, srfitRefitWithPolynomialGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-10, 1e-10, 3, 2, 3,
                                               2, 4, bpU4, 3, kBpV, 1, 1, 0.0002, 2, kQuad, &bFound, &s.d,
                                               gaps.data(), uv.data()));
    EXPECT_EQ(1, bFound);
    for (double d : gaps)
        EXPECT_LT(d, 1e-6);
    bFound = 0;
    // guide.d is read here a second time, so guide has to live until this call is done.
    ASSERT_EQ(0, srfitRefitWithSurfaceGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-10, 1e-10, 3, 2, 3, 2,
                                            4, bpU4, 3, kBpV, 1, 1, 0.0002, guide.d, &bFound, &s.d, gaps.data()));
    EXPECT_EQ(1, bFound);
    for (int32_t k = 0; k < n; ++k) {
        EXPECT_LT(gaps[size_t(k)], 5e-5);
        double p[3];
        // This refit returns no parameters. uv still holds those of the polynomial refit, and the
        // check relies on both refits placing the points alike.
        ASSERT_EQ(0, srfitEvalSurfData(&s.d, &uv[size_t(2 * k)], p));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(g[size_t(3 * k + c)], p[c], 5e-5);
    }
}

TEST(SrfitGuidedFits, FailedFitsLeaveFoundAndTheStartSurfaceAlone)
{
    const Frame f;
    const std::vector<double> g = DataPoints(f, false);
    const int32_t n = int32_t(g.size() / 3);
    std::vector<double> gaps(static_cast<size_t>(n)), uv(size_t(2 * n));
    Owned s;
    int32_t bFound = 0;
    ASSERT_EQ(0, srfitFitWithPolynomialGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-6, 1e-6, 3, 2, 3, 2,
                                             3, kBpU, 3, kBpV, 1, 0.0002, 2, kQuad, &bFound, &s.d, gaps.data(),
                                             uv.data()));
    // A copy of the control points, not the pointer, since the refits work on the surface in
    // place.
    const std::vector<double> before(s.d.ctrl, s.d.ctrl + 3 * s.d.ctrlCountU * s.d.ctrlCountV);
    // An empty surface guide: the sampler refuses it and found stays 0.
    FitSurfaceData empty;
    bFound = 0;
    EXPECT_NE(0, srfitRefitWithSurfaceGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-6, 1e-6, 3, 2, 3, 2,
                                            3, kBpU, 3, kBpV, 1, 1, 0.0002, empty, &bFound, &s.d, gaps.data()));
    EXPECT_EQ(0, bFound);
    // A net that does not match the start: the start comes back as it was.
    const double bpU4[4] = {0, 2, 4, 6};
    // Four u breakpoints at degree 3 and continuity 2 ask for 6 control points in u, while the
    // start built on three has 5.
    EXPECT_EQ(1, srfitRefitWithPolynomialGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-6, 1e-6, 3, 2, 3,
                                               2, 4, bpU4, 3, kBpV, 1, 1, 0.0002, 2, kQuad, &bFound, &s.d,
                                               gaps.data(), uv.data()));
    EXPECT_EQ(0, bFound);
    const std::vector<double> after(s.d.ctrl, s.d.ctrl + 3 * s.d.ctrlCountU * s.d.ctrlCountV);
    ASSERT_EQ(before.size(), after.size());
    // Compared after both refused refits, so it covers the two of them. The start comes back
    // through the local frame, hence a rounding tolerance instead of equality.
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_NEAR(before[k], after[k], 1e-12);
    // A guide polynomial of no known kind is refused.
    EXPECT_EQ(2, srfitFitWithPolynomialGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-6, 1e-6, 3, 2, 3, 2,
                                             3, kBpU, 3, kBpV, 1, 0.0002, 5, kQuad, &bFound, &s.d, gaps.data(),
                                             uv.data()));
    // Kind 0 lies just below the accepted 1 .. 4, as 5 above lies just beyond it. found was last
    // cleared before the empty guide call, so the check below covers these two refusals as well.
    EXPECT_EQ(2, srfitRefitWithPolynomialGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-6, 1e-6, 3, 2, 3,
                                               2, 3, kBpU, 3, kBpV, 1, 1, 0.0002, 0, kQuad, &bFound, &s.d,
                                               gaps.data(), uv.data()));
    EXPECT_EQ(0, bFound);
    // Breakpoints of zero extent: the knot vector's code, no surface.
    const double flat[2] = {2, 2};
    Owned t;
    // 13 is 10 for the u direction plus the knot vector's own code 3, passed through the wrapper
    // unchanged.
    EXPECT_EQ(13, srfitFitWithPolynomialGuide(n, g.data(), f.origin, f.axes, kRangeX, kRangeY, 1e-6, 1e-6, 3, 2, 3,
                                              2, 2, flat, 3, kBpV, 1, 0.0002, 2, kQuad, &bFound, &t.d, gaps.data(),
                                              uv.data()));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(nullptr, t.d.ctrl);
}

TEST(SrfitGuidedFits, LeastSquaresFitReturnsOneGapPerPointAndKeepsParameters)
{
    const double bp[2] = {0, 1};
    std::vector<double> pts, uv, w;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            const double x = i / 4.0, y = j / 4.0;
            pts.insert(pts.end(), {x, y, x * y});
            uv.insert(uv.end(), {x, y});
            w.push_back(1.0);
        }
    std::vector<double> gaps(25), uvOut(50);
    Owned s;
    // Degree 1 with two breakpoints leaves one bilinear patch of 4 control points. x y is itself
    // bilinear and the fairing is 0, so all 25 points are met to rounding.
    ASSERT_EQ(0, srfitLeastSquaresFit(25, w.data(), pts.data(), uv.data(), 1, 0, 2, bp, 3, 0.0, 1, 0, 2, bp, 3, 0.0,
                                      &s.d, gaps.data(), uvOut.data()));
    // Exact equality: the parameters given are handed back, not recomputed.
    EXPECT_EQ(uv, uvOut);
    // The bilinear patch through (x, y, x y) has the unit square's corners.
    const double corners[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1};
    // The corner order shows the layout of ctrl: u runs fastest, (0,0), (1,0), (0,1), (1,1), with
    // three coordinates each.
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(corners[k], s.d.ctrl[k], 1e-12);
    for (double d : gaps)
        EXPECT_NEAR(0.0, d, 1e-12);
    // A height that is not finite makes a NaN solution: refused, no surface.
    pts[3 * 12 + 2] = std::nan("");
    Owned t;
    EXPECT_EQ(6, srfitLeastSquaresFit(25, w.data(), pts.data(), uv.data(), 1, 0, 2, bp, 3, 0.0, 1, 0, 2, bp, 3, 0.0,
                                      &t.d, gaps.data(), uvOut.data()));
    EXPECT_EQ(nullptr, t.d.ctrl);
    // Point 12 is the centre (0.5, 0.5). Its height goes back to 0.5 * 0.5 = 0.25, so the infinite
    // weight is the one bad input left.
    w[12] = HUGE_VAL;
    pts[3 * 12 + 2] = 0.25;
    EXPECT_EQ(6, srfitLeastSquaresFit(25, w.data(), pts.data(), uv.data(), 1, 0, 2, bp, 3, 0.0, 1, 0, 2, bp, 3, 0.0,
                                      &t.d, gaps.data(), uvOut.data()))
        << "an infinite weight";
    // The weight is restored so that the degree alone causes the refusal.
    w[12] = 1.0;
    EXPECT_EQ(3, srfitLeastSquaresFit(25, w.data(), pts.data(), uv.data(), 70, 0, 2, bp, 3, 0.0, 1, 0, 2, bp, 3, 0.0,
                                      &t.d, gaps.data(), uvOut.data()))
        << "a degree beyond the evaluator";
    EXPECT_EQ(nullptr, t.d.ctrl);
}
