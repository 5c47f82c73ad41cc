#include "nurbs/ft/ftDigit3.h"

#include "nurbs/ft/FitTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace fittest;

struct Parts {
    int32_t n = 0;
    FT_PART_CURVE* p = nullptr;
    ~Parts() { ftFreePartCurves(n, &p); }
};

std::vector<double> PartKnots(const FT_PART_CURVE& r)
{
    return std::vector<double>(r.knot, r.knot + r.nknot);
}

// Every sample of a straight shape curve is its start moved by s along it,
// s being the sample's arc-length fraction on the parameter curve; samples
// ascend and each span of a part holds at least two inside it.
void ExpectSoundSamples(const Parts& parts, const V3& a, const V3& b)
{
    for (int32_t i = 0; i < parts.n; ++i) {
        const FT_PART_CURVE& r = parts.p[i];
        ASSERT_GT(r.nsample, 0);
        EXPECT_EQ(r.knotpair[0].t, r.smppar[0]) << "part " << i;
        EXPECT_EQ(r.knotpair[r.nspan].t, r.smppar[r.nsample - 1]) << "part " << i;
        for (int32_t l = 0; l < r.nsample; ++l) {
            const double s = r.smppair[l].s;
            const V3 q = {a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), a[2] + s * (b[2] - a[2])};
            ExpectNear3(q, &r.smppos[3 * l], 1e-9, "sample");
            if (l > 0) {
                EXPECT_GT(r.smppar[l], r.smppar[l - 1]) << "part " << i << " sample " << l;
            }
        }
        for (int32_t q = 1; q <= r.nspan; ++q) {
            int nInside = 0;
            for (int32_t l = 0; l < r.nsample; ++l)
                nInside += r.smppar[l] > r.knotpair[q - 1].t && r.smppar[l] < r.knotpair[q].t;
            EXPECT_GE(nInside, 2) << "part " << i << " span " << q;
        }
        if (i > 0)
            ExpectNear3({parts.p[i - 1].smppos[3 * (parts.p[i - 1].nsample - 1)],
                         parts.p[i - 1].smppos[3 * (parts.p[i - 1].nsample - 1) + 1],
                         parts.p[i - 1].smppos[3 * (parts.p[i - 1].nsample - 1) + 2]},
                        r.smppos, 1e-12, "shared joint sample");
    }
}

TEST_F(FitTest, PolynomialCubicIsOnePartWithItsOwnKnots)
{
    CurvePtr r = RandomCurve(21, 4, 7, false);
    CurvePtr a = Line({0, 0, 0}, {3, 4, 0});
    Parts parts;
    ASSERT_EQ(0, ftDigit3(a.get(), 20, r.get(), &parts.n, &parts.p));
    ASSERT_EQ(1, parts.n);
    EXPECT_EQ(std::vector<double>(r->knot, r->knot + 11), PartKnots(parts.p[0]));
    EXPECT_EQ(3, parts.p[0].istart);
    EXPECT_EQ(7, parts.p[0].iend);
    EXPECT_EQ(4, parts.p[0].nspan);
    EXPECT_EQ(4 * 19 + 1, parts.p[0].ntarget);
    ExpectSoundSamples(parts, {0, 0, 0}, {3, 4, 0});
}

TEST_F(FitTest, RationalCurveSplitsEachSpanAtItsMidpoint)
{
    CurvePtr r = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, 0.7}, {0, 1, 0, 1}, {-1, 1, 0, 0.7}, {-1, 0, 0, 1}},
                           {0, 0, 0, 1, 1, 2, 2, 2}, 3, 1);
    r->ratflg = -1;  // not yet settled: found from the weights
    CurvePtr a = Line({0, 0, 0}, {0, 0, 2});
    Parts parts;
    ASSERT_EQ(0, ftDigit3(a.get(), 20, r.get(), &parts.n, &parts.p));
    ASSERT_EQ(4, parts.n);
    const double adEnd[5] = {0, 0.5, 1, 1.5, 2};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(std::vector<double>({adEnd[i], adEnd[i], adEnd[i], adEnd[i + 1], adEnd[i + 1], adEnd[i + 1]}),
                  PartKnots(parts.p[i]))
            << "part " << i;
        EXPECT_EQ(20, parts.p[i].ntarget);
    }
    ExpectSoundSamples(parts, {0, 0, 0}, {0, 0, 2});
    // The input is only read: the copy had its rational flag settled.
    EXPECT_EQ(-1, r->ratflg);
}

TEST_F(FitTest, SamplingRefusesFullInteriorKnot)
{
    CurvePtr r = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}, {4, 0, 0, 1}, {5, 1, 0, 1}},
                           {0, 0, 0, 1, 1, 1, 2, 2, 2});
    CurvePtr a = Line({0, 0, 0}, {1, 0, 0});
    Parts parts;
    EXPECT_EQ(6, ftDigit3(a.get(), 20, r.get(), &parts.n, &parts.p));
    EXPECT_EQ(nullptr, parts.p);
    EXPECT_EQ("err in ap_partcv().", TopError().comment);
    EXPECT_EQ("(ap_partcv)  too deep multiple knots.", ErrorAt(ErrorCount() - 2).comment);
    EXPECT_EQ(2, ftDigit3(a.get(), 3, r.get(), &parts.n, &parts.p));
    EXPECT_EQ(1, ftDigit3(nullptr, 20, r.get(), &parts.n, &parts.p));
    EXPECT_EQ(3, ftDigit3(a.get(), 20, nullptr, &parts.n, &parts.p));
}

TEST_F(FitTest, CornerKnotsSplitPartsThatShareTheirJoint)
{
    CurvePtr r = MakeCurve(3, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, 0, 0, 1}, {3, -1, 0, 1}, {4, 0, 0, 1}},
                           {0, 0, 0, 1, 1, 3, 3, 3});
    CurvePtr a = Line({1, 1, 1}, {2, 3, 5});
    Parts parts;
    ASSERT_EQ(0, ftDigit3(a.get(), 4, r.get(), &parts.n, &parts.p));
    ASSERT_EQ(2, parts.n);
    EXPECT_EQ(2, parts.p[0].istart);
    EXPECT_EQ(4, parts.p[0].iend);
    EXPECT_EQ(4, parts.p[1].istart);
    EXPECT_EQ(5, parts.p[1].iend);
    EXPECT_EQ(std::vector<double>({1, 1, 1, 3, 3, 3}), PartKnots(parts.p[1]));
    EXPECT_EQ(4, parts.p[0].ntarget);  // density 4, one span
    ExpectSoundSamples(parts, {1, 1, 1}, {2, 3, 5});
}

// A part whose arc length sits almost wholly in its first span: the other
// spans get two samples at their thirds, and a step that jumps spans adds
// one midpoint in each span jumped over wholly before the completion.
TEST_F(FitTest, ShortSpansGetSamplesAtTheirThirds)
{
    // Knots at 0.9 and 0.95 of a line that covers 99.9% of its length by t = 0.9.
    CurvePtr r = MakeCurve(2, {{0, 0, 0, 1}, {999, 0, 0, 1}, {999.5, 0, 0, 1}, {1000, 0, 0, 1}},
                           {0, 0, 0.9, 0.95, 1, 1});
    std::vector<FT_ST_ENTRY> tab(500);
    ASSERT_EQ(0, ftSTconv(r.get(), 500, tab.data()));
    int32_t j = 0;
    FT_TS_PAIR* F = nullptr;
    ASSERT_EQ(0, ap_flknot(r.get(), 1, 4, 500, tab.data(), &j, &F));
    ASSERT_EQ(3, j);
    int32_t n = 0;
    FT_TS_PAIR* P = nullptr;
    ASSERT_EQ(0, ap_parary(4, j, F, 500, tab.data(), &n, &P));
    std::vector<double> vdT;
    for (int32_t i = 0; i < n; ++i)
        vdT.push_back(P[i].t);
    // Steps at s = 1/3 and 2/3 lie in the first span; the last two spans get
    // their midpoints at the end and are then completed with their thirds.
    ASSERT_EQ(8, n);
    EXPECT_EQ(0.0, vdT[0]);
    EXPECT_NEAR(0.9 * 1000.0 / 3 / 999, vdT[1], 1e-9);
    EXPECT_NEAR(0.9 + 0.05 / 3, vdT[3], 1e-12);
    EXPECT_NEAR(0.9 + 0.1 / 3, vdT[4], 1e-12);
    EXPECT_NEAR(0.95 + 0.05 / 3, vdT[5], 1e-12);
    EXPECT_NEAR(0.95 + 0.1 / 3, vdT[6], 1e-12);
    EXPECT_EQ(1.0, vdT[7]);
    std::free(P);
    P = nullptr;

    // Reversed: the first step jumps from 0 over the short spans.
    CurvePtr r2 = MakeCurve(2, {{0, 0, 0, 1}, {0.5, 0, 0, 1}, {1, 0, 0, 1}, {1000, 0, 0, 1}},
                            {0, 0, 0.05, 0.1, 1, 1});
    ASSERT_EQ(0, ftSTconv(r2.get(), 500, tab.data()));
    std::free(F);
    F = nullptr;
    ASSERT_EQ(0, ap_flknot(r2.get(), 1, 4, 500, tab.data(), &j, &F));
    ASSERT_EQ(0, ap_parary(5, j, F, 500, tab.data(), &n, &P));
    vdT.clear();
    for (int32_t i = 0; i < n; ++i)
        vdT.push_back(P[i].t);
    ASSERT_GE(n, 4);
    EXPECT_EQ(0.0, vdT[0]);
    // The midpoints of the two spans jumped leave one sample inside each,
    // which the completion replaces by the thirds.
    ASSERT_GE(n, 6);
    EXPECT_NEAR(0.05 / 3, vdT[1], 1e-12);
    EXPECT_NEAR(0.1 / 3, vdT[2], 1e-12);
    EXPECT_NEAR(0.05 + 0.05 / 3, vdT[3], 1e-12);
    EXPECT_NEAR(0.05 + 0.1 / 3, vdT[4], 1e-12);
    EXPECT_GT(vdT[5], 0.1);
    std::free(P);
    std::free(F);
}

TEST_F(FitTest, ComplexCurvePreparationCutsEachSpan)
{
    struct Case {
        const char* name;
        int32_t k;
        bool bRational;
        int32_t nPiece;
    };
    const Case aCase[] = {
        {"cubic", 4, false, 1}, {"rational_cubic", 4, true, 2}, {"quintic", 5, false, 2},
        {"sextic", 6, false, 3}, {"rational_order_8", 8, true, 8},
    };
    for (const Case& c : aCase) {
        CurvePtr r = RandomCurve(31, c.k, c.k + 1, c.bRational);
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, ap_CheckComplexCurve(r.get(), &pzOut)) << c.name;
        CurvePtr out(pzOut);
        // Two spans, each cut into nPiece Bezier pieces: corner knots at
        // multiplicity k - 1 when cut.
        const int32_t nExpected = c.nPiece == 1 ? r->ncpnt : 1 + (c.k - 1) * 2 * c.nPiece;
        EXPECT_EQ(nExpected, out->ncpnt) << c.name;
        for (double t : {0.1, 0.37, 0.5, 0.77, 0.99})
            ExpectNear3(Eval(r.get(), t), Eval(out.get(), t).data(), 1e-10, c.name);
    }
}

} // namespace
