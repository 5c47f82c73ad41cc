/*
 * Checks nfApNfTc on swept surfaces whose sweep vector, profile and heights are known in advance,
 * and on shapes that just miss. Extrusion writes the control net directly, which lets a test shift
 * inner points; SweptCircle and Torus use the library's own construction. The recognition tests
 * judge with a tolerance of 1e-3, and inner points are placed on both sides of that limit: 5e-4
 * beyond the end passes, 2e-3 does not.
 */
#include "nurbs/analysis/nfApNfTc.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using natest::CurvePtr;
using natest::SurfacePtr;
using natest::V3;
using natest::V4;

class TabCylTest : public natest::ProjectionTest {};

const ZB_TOL kTcTol = {1e-6, 1e-12, 1e-5};

// nfFreGeo works on the address of a void pointer, hence the copy pv of the typed one.
struct TabCylFree {
    void operator()(NF_TABCYL* p) const
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};
using TabCylPtr = std::unique_ptr<NF_TABCYL, TabCylFree>;

const std::vector<V3> kProfile = {{0, 0, 0}, {1, 2, 0}, {3, -1, 0}, {4, 1, 0}};

// The cubic profile swept along adSweep; rows across the profile hold the
// given fractions of the sweep (0 first, 1 last). bSweepInU puts the sweep
// in u, else in v. aiLift lifts an inner row point off its segment.
SurfacePtr Extrusion(const V3& adSweep, const std::vector<double>& vdFrac, bool bSweepInU, double dLift = 0.0)
{
    const int nSweep = static_cast<int>(vdFrac.size());
    // Order 2 needs two more knots than points: four fractions give 0, 0, 1/3, 2/3, 1, 1.
    std::vector<double> vdSweepKnot = {0, 0};
    for (int k = 1; k + 1 < nSweep; ++k)
        vdSweepKnot.push_back(double(k) / (nSweep - 1));
    vdSweepKnot.insert(vdSweepKnot.end(), {1, 1});
    const std::vector<double> vdProfileKnot = {0, 0, 0, 0, 1, 1, 1, 1};
    auto Point = [&](int iSweep, int iProfile) {
        V4 p{0, 0, 0, 1};
        // A fraction above 1 places the point past the end of the sweep, as 1.001 of a sweep of 2
        // does at 2.002.
        for (int c = 0; c < 3; ++c)
            p[c] = kProfile[iProfile][c] + vdFrac[iSweep] * adSweep[c];
        // Only the third profile point of inner rows is lifted. The row ends, and so the chords,
        // stay as they were, which leaves the distance of the inner point as the one reason to
        // refuse the sweep direction.
        if (iProfile == 2 && iSweep > 0 && iSweep + 1 < nSweep)
            p[0] += dLift;
        return p;
    };
    std::vector<V4> v;
    // MakeSurface reads the points with the v index fastest, so the sweep index is the outer loop
    // here and the inner one below.
    if (bSweepInU) {
        for (int i = 0; i < nSweep; ++i)
            for (int j = 0; j < 4; ++j)
                v.push_back(Point(i, j));
        return natest::MakeSurface(2, 4, nSweep, 4, v, vdSweepKnot, vdProfileKnot);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < nSweep; ++j)
            v.push_back(Point(j, i));
    return natest::MakeSurface(4, 2, 4, nSweep, v, vdProfileKnot, vdSweepKnot);
}

// Circle of radius 2 about the z axis (an arc of dAngle) swept by 3 along z
// by the library's own sweep: u follows the circle, v the sweep.
SurfacePtr SweptCircle(double dAngle)
{
    const double c[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 2, 0}, s[3] = {0, 0, 3};
    NW_CURVE* pzArc = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTcTol, c, u, v, 0, dAngle, &pzArc));
    CurvePtr arc(pzArc);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfSweepf(&kTcTol, arc.get(), s, &pz));
    return SurfacePtr(pz);
}

// A torus: closed in both directions.
SurfacePtr Torus()
{
    // A circle of radius 1 around (3, 0, 0) in the xz plane, turned fully about z. Both directions
    // return to their start, so the judge answers before it tests a row.
    const double c[3] = {3, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 0, 1}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzCircle = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTcTol, c, u, v, 0, 2 * M_PI, &pzCircle));
    CurvePtr circle(pzCircle);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTcTol, o, z, 2 * M_PI, circle.get(), &pz));
    return SurfacePtr(pz);
}

V3 CurvePoint(const NW_CURVE* pz, double t)
{
    V3 p{};
    EXPECT_EQ(0, nwGtPtVc(&kTcTol, 0, t, pz, p.data(), nullptr, nullptr));
    return p;
}

TEST_F(TabCylTest, ExtrusionsAreRecognisedWithTheirSweepAndProfile)
{
    // Length of the sweep (1, 1, 2): the record holds the unit vector, and the length shows up as
    // the end height.
    const double s = std::sqrt(6.0);
    const struct {
        const char* acCase;
        SurfacePtr (*pfnMake)();
        int iDir;
        V3 adSweep;
        double dHeight;
        V3 adProfileStart, adProfileEnd;
    } aCase[] = {
        {"quarter cylinder, sweep in v", [] { return SweptCircle(M_PI / 2); }, 1, {0, 0, 1}, 3, {2, 0, 0}, {0, 2, 0}},
        {"full cylinder (closed in u only)", [] { return SweptCircle(2 * M_PI); }, 1, {0, 0, 1}, 3, {2, 0, 0},
         {2, 0, 0}},
        // Two points along the sweep in u: direction 0 comes first.
        {"oblique extrusion, sweep in u", [] { return Extrusion({1, 1, 2}, {0, 1}, true); }, 0,
         {1 / s, 1 / s, 2 / s}, s, {0, 0, 0}, {4, 1, 0}},
        {"oblique extrusion, sweep in v with an inner row", [] { return Extrusion({1, 1, 2}, {0, 0.3, 1}, false); },
         1, {1 / s, 1 / s, 2 / s}, s, {0, 0, 0}, {4, 1, 0}},
        // Rows of four points both ways: the curved profile rows along u are
        // tried first and fail, the sweep rows along v then answer.
        {"sweep rows tried second", [] { return Extrusion({1, 1, 2}, {0, 0.2, 0.6, 1}, false); }, 1,
         {1 / s, 1 / s, 2 / s}, s, {0, 0, 0}, {4, 1, 0}},
        // An inner point beyond the segment's end by 5e-4 is measured to the
        // end point: within 1e-3.
        {"inner point just beyond the end", [] { return Extrusion({0, 0, 2}, {0, 1.00025, 1}, true); }, 0,
         {0, 0, 1}, 2, {0, 0, 0}, {4, 1, 0}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr pz = c.pfnMake();
        int bYes = -1, iDir = -2;
        NF_TABCYL* pzRaw = nullptr;
        ASSERT_EQ(0, nfApNfTc(&kTcTol, 1e-3, pz.get(), &bYes, &pzRaw, &iDir));
        // Takes the record over before the assertions, so that it is freed if one of them ends the
        // test early.
        TabCylPtr pzTab(pzRaw);
        ASSERT_EQ(1, bYes);
        EXPECT_EQ(c.iDir, iDir);
        ASSERT_NE(nullptr, pzTab);
        EXPECT_EQ(NF_TYPE_TABCYL, pzTab->type);
        natest::ExpectNear3(c.adSweep, pzTab->swpvec, 1e-9, "sweep");
        EXPECT_NEAR(0.0, pzTab->bgnheight, 1e-12);
        EXPECT_NEAR(c.dHeight, pzTab->endheight, 1e-9);
        ASSERT_NE(nullptr, pzTab->prfcrv);
        double t0 = 0, t1 = 0;
        ac_GetNbcParamRange(pzTab->prfcrv, &t0, &t1);
        // The record uses the profile over its whole parameter range.
        EXPECT_DOUBLE_EQ(t0, pzTab->botprm);
        EXPECT_DOUBLE_EQ(t1, pzTab->topprm);
        natest::ExpectNear3(c.adProfileStart, CurvePoint(pzTab->prfcrv, t0).data(), 1e-9, "profile start");
        natest::ExpectNear3(c.adProfileEnd, CurvePoint(pzTab->prfcrv, t1).data(), 1e-9, "profile end");
    }
}

// For the extrusions both directions have to fail. Across the sweep the profile sees to that: its
// second point (1, 2) lies about 1.7 from the chord to (4, 1). Along the sweep the misses are
// 0.01, then 2 * 1.001 - 2 = 0.002, then a chord of 5e-4, which is below the tolerance of 1e-3.
TEST_F(TabCylTest, NearMissesAreNotTabulatedCylinders)
{
    const struct {
        const char* acCase;
        SurfacePtr (*pfnMake)();
    } aCase[] = {
        {"inner row point 0.01 off its segment", [] { return Extrusion({0, 0, 2}, {0, 0.5, 1}, true, 0.01); }},
        {"inner point 2e-3 beyond the end", [] { return Extrusion({0, 0, 2}, {0, 1.001, 1}, true); }},
        {"sweep shorter than the tolerance", [] { return Extrusion({0, 0, 5e-4}, {0, 1}, true); }},
        {"bowl", natest::Bicubic},
        {"torus, closed both ways", Torus},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        SurfacePtr pz = c.pfnMake();
        int bYes = -1, iDir = -2;
        NF_TABCYL* pzRaw = reinterpret_cast<NF_TABCYL*>(&bYes);  // must be nulled
        ASSERT_EQ(0, nfApNfTc(&kTcTol, 1e-3, pz.get(), &bYes, &pzRaw, &iDir));
        EXPECT_EQ(0, bYes);
        EXPECT_EQ(-1, iDir);
        EXPECT_EQ(nullptr, pzRaw);
    }
}

TEST_F(TabCylTest, BadInputsAreRefused)
{
    SurfacePtr pz = Extrusion({0, 0, 2}, {0, 1}, true);
    int bYes = -1;
    EXPECT_EQ(1, nfApNfTc(&kTcTol, 1e-3, pz.get(), nullptr, nullptr, nullptr));
    EXPECT_EQ("illegal inputs ( yesno )", natest::TopError().comment);
    // The flag is cleared before the surface is refused, so bYes ends as 0 instead of -1.
    EXPECT_EQ(2, nfApNfTc(&kTcTol, 1e-3, nullptr, &bYes, nullptr, nullptr));
    EXPECT_EQ(0, bYes);
    EXPECT_EQ("nfApNfTc", natest::TopError().name);
    EXPECT_EQ("illegal inputs ( surf )", natest::TopError().comment);
}

} // namespace
