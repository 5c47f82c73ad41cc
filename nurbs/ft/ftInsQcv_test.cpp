/*
 * Checks that insertion leaves curves and surfaces unchanged in shape while the knot vectors grow
 * exactly as asked, and that refused input gives the right code. Shape is compared by evaluating
 * the input and the result at the same parameters. The results go into owning pointers at once, so
 * a failed assertion does not leak them.
 */
#include "nurbs/ft/ftInsQcv.h"

#include "nurbs/ft/FitTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace fittest;

// Copies the full vector of order plus point count entries, so that whole knot vectors can be
// compared at once.
std::vector<double> Knots(const NW_CURVE* pz)
{
    return std::vector<double>(pz->knot, pz->knot + pz->mord + pz->ncpnt);
}

// Covers an insertion between knots, one on an existing knot, one very near the start of a curve
// without interior knots, and one in a planar rational curve whose dimension and rational flag
// must carry over.
TEST_F(FitTest, KnotInsertionKeepsTheShape)
{
    struct Case {
        const char* name;
        CurvePtr curve;
        double t;
    };
    Case aCase[] = {
        {"rational_cubic_inner", RandomCurve(41, 4, 6, true), 0.3},
        {"rational_cubic_on_knot", RandomCurve(41, 4, 6, true), 1.0 / 3},
        {"quintic_just_inside", RandomCurve(42, 6, 6, false), 1e-9},
        {"planar_rational", MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, 0.7}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 1), 0.6},
    };
    for (Case& c : aCase) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ftInsQcv(c.curve.get(), c.t, &pz)) << c.name;
        CurvePtr out(pz);
        EXPECT_EQ(c.curve->ncpnt + 1, out->ncpnt) << c.name;
        EXPECT_EQ(c.curve->dim, out->dim) << c.name;
        EXPECT_EQ(c.curve->ratflg, out->ratflg) << c.name;
        // The type is not taken over from the input; a new record starts with it unset.
        EXPECT_EQ(-1, out->type) << c.name;
        // The expected knots are the old ones plus t, compared exactly, as insertion copies knots
        // and never recomputes them.
        std::vector<double> vdExpected = Knots(c.curve.get());
        vdExpected.insert(std::upper_bound(vdExpected.begin(), vdExpected.end(), c.t), c.t);
        EXPECT_EQ(vdExpected, Knots(out.get())) << c.name;
        // The 51 parameters include both ends; the tolerance leaves room for rounding only.
        for (int i = 0; i <= 50; ++i)
            ExpectNear3(Eval(c.curve.get(), i / 50.0), Eval(out.get(), i / 50.0).data(), 1e-13, c.name);
    }
}

TEST_F(FitTest, KnotInsertionRefusesEndsAndFullMultiplicity)
{
    // With order 3 the knot 0.5 already has multiplicity 2, the highest an interior knot may have.
    CurvePtr c = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}, {4, 0, 0, 1}},
                           {0, 0, 0, 0.5, 0.5, 1, 1, 1});
    NW_CURVE* pz = nullptr;
    // Both ends are refused, since t must lie strictly inside the knot range.
    EXPECT_EQ(2, ftInsQcv(c.get(), 0.0, &pz));
    EXPECT_EQ(2, ftInsQcv(c.get(), 1.0, &pz));
    EXPECT_EQ(8, ftInsQcv(c.get(), 0.5, &pz));
    EXPECT_EQ("multiple knots exceeds ord.", TopError().comment);
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, ftInsQcv(nullptr, 0.5, &pz));
    // Multiplicity k - 2 = 1 rises to k - 1 = 2.
    CurvePtr d = RandomCurve(43, 3, 5, false);
    ASSERT_EQ(0, ftInsQcv(d.get(), 1.0 / 3, &pz));
    CurvePtr out(pz);
    EXPECT_EQ(1.0 / 3, out->knot[3]);
    EXPECT_EQ(1.0 / 3, out->knot[4]);
}

// Inserts the same list along v and then along u, and checks that just the point count of that
// direction grows by four.
TEST_F(FitTest, SurfaceKnotInsertionKeepsTheShape)
{
    SurfacePtr s = RandomSheet(44, 4, 3, 6, 5, true);
    // The repeated 0.5 is not a knot of the sheet yet, so it ends with multiplicity 2, just what
    // order 3 along v permits.
    const std::vector<double> vdAdd = {0.1, 0.5, 0.5, 0.9};
    for (int iDir : {1, 2}) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ftInsQsf(s.get(), iDir, 4, vdAdd.data(), &pz)) << iDir;
        SurfacePtr out(pz);
        EXPECT_EQ(s->ucpnt + (iDir == 2 ? 4 : 0), out->ucpnt);
        EXPECT_EQ(s->vcpnt + (iDir == 1 ? 4 : 0), out->vcpnt);
        EXPECT_EQ(-1, out->type);
        EXPECT_EQ(-1, out->uratflg);
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j)
                ExpectNear3(EvalSurface(s.get(), i / 10.0, j / 10.0), EvalSurface(out.get(), i / 10.0, j / 10.0).data(),
                            1e-12, "surface point");
        const double* adK = iDir == 1 ? out->vknot : out->uknot;
        const int32_t nK = iDir == 1 ? out->vord + out->vcpnt : out->uord + out->ucpnt;
        // Exactly two copies show that both repeats went in, each through an insertion of its own.
        EXPECT_EQ(2, std::count(adK, adK + nK, 0.5));
    }
    NF_SURFACE* pz = nullptr;
    // Sets two properties by hand to see that the empty knot list leads to a full copy that keeps
    // them.
    s->type = NF_TYPE_GENERAL;
    s->uclsflg = 0;
    ASSERT_EQ(0, ftInsQsf(s.get(), 1, 0, nullptr, &pz));
    SurfacePtr copy(pz);
    EXPECT_EQ(NF_TYPE_GENERAL, copy->type);
    EXPECT_EQ(0, copy->uclsflg);
    // pz can be reused because copy owns the surface and each call nulls the output first. The
    // direction is checked before the empty list, so 3 is refused even with nothing to insert.
    EXPECT_EQ(2, ftInsQsf(s.get(), 3, 0, nullptr, &pz));
    EXPECT_EQ(3, ftInsQsf(s.get(), 1, -1, nullptr, &pz));
    EXPECT_EQ(4, ftInsQsf(s.get(), 1, 1, nullptr, &pz));
    // The single knot 1/3 along u of a cubic cannot take three more copies.
    const double adFull[3] = {1.0 / 3, 1.0 / 3, 1.0 / 3};
    // The multiplicity of 1/3 goes from 1 to 2 and 3; the third insertion would make it 4, the
    // order, and fails. Code 11 is the u variant, and the partly refined curves are not handed
    // out.
    EXPECT_EQ(11, ftInsQsf(s.get(), 2, 3, adFull, &pz));
    EXPECT_EQ(nullptr, pz);
}

// Runs one base curve against refined knot vectors that contain its knots and others that miss
// one.
TEST_F(FitTest, NewKnotsOfRefinedCurve)
{
    CurvePtr base = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}}, {0, 0, 0, 0.5, 1, 1, 1});
    struct Case {
        const char* name;
        std::vector<double> knots;
        int code;
        std::vector<double> expected;
    };
    // The double next to 0.5 shows that matching allows no tolerance.
    const double dNext = std::nextafter(0.5, 1.0);
    const Case aCase[] = {
        {"same", {0, 0, 0, 0.5, 1, 1, 1}, 0, {}},
        {"two_more", {0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1}, 0, {0.25, 0.75}},
        {"doubled", {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 0, {0.5}},
        {"misses_base_knot", {0, 0, 0, 0.25, 0.75, 1, 1, 1}, 6, {}},
        {"last_bit_differs", {0, 0, 0, dNext, 1, 1, 1}, 6, {}},
    };
    for (const Case& c : aCase) {
        // A curve of order 3 has three knots more than points. The points themselves are
        // arbitrary, as only knots are compared.
        std::vector<V4> vP(c.knots.size() - 3, V4{0, 0, 0, 1});
        for (size_t i = 0; i < vP.size(); ++i)
            vP[i][0] = static_cast<double>(i);
        CurvePtr ref = MakeCurve(3, vP, c.knots);
        // Clears the error stack so that the top entry read below comes from this case.
        erClear();
        // Starting at -1 shows that the count is written even when there are no new knots.
        int32_t n = -1;
        double* ad = nullptr;
        EXPECT_EQ(c.code, ftNwKnot(base.get(), ref.get(), &n, &ad)) << c.name;
        if (c.code == 0) {
            ASSERT_EQ(static_cast<int32_t>(c.expected.size()), n) << c.name;
            // The array must be null exactly when nothing is new; std::free below accepts that
            // null.
            EXPECT_EQ(c.expected.empty(), ad == nullptr) << c.name;
            for (int32_t i = 0; i < n; ++i)
                EXPECT_EQ(c.expected[i], ad[i]) << c.name;
        } else {
            EXPECT_EQ("parameterization not same.", TopError().comment) << c.name;
            EXPECT_EQ(nullptr, ad) << c.name;
        }
        std::free(ad);
    }
    int32_t n = 0;
    double* ad = nullptr;
    CurvePtr quad = RandomCurve(45, 2, 3, false);
    EXPECT_EQ(3, ftNwKnot(base.get(), quad.get(), &n, &ad));
    // Three points against the four of the base: refused by count, before knots are compared.
    CurvePtr shorter = MakeCurve(3, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1});
    EXPECT_EQ(4, ftNwKnot(base.get(), shorter.get(), &n, &ad));
}

} // namespace
