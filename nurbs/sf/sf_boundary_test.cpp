/*
 * Exercises the curve preparation and read-out functions on small records with values that can be
 * checked by hand. The fixture fixes the thread's tolerances, since sfCvDegn and sfNormCv compare
 * weights and knot ranges with one of them. Copies are checked exactly, by knots and stored
 * points, and the reversed one also by evaluation. Some outputs are preset to odd pointers so that
 * a write, or its absence, is visible.
 */
#include "nurbs/sf/sf_boundary.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace evaltest;

namespace {

// m_zKeep is constructed before SetUp runs, so it captures the caller's tolerances before nfSetTol
// changes them and puts them back when the fixture is destroyed.
class SfBoundary : public EvalTest {
protected:
    void SetUp() override
    {
        EvalTest::SetUp();
        const double adPair[2] = {1e-6, 1e-12};
        ASSERT_EQ(0, nfSetTol(adPair, 1e-5));
    }

private:
    na::ThreadTolScope m_zKeep; // the caller's tolerances come back
};

std::vector<double> Stored(const NW_CURVE* pz)
{
    // Reads through nwGetXYZW, so records compare as four doubles per point whatever their stored
    // layout.
    std::vector<double> v;
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double h[4];
        nwGetXYZW(pz, i, h);
        v.insert(v.end(), h, h + 4);
    }
    return v;
}

} // namespace

TEST_F(SfBoundary, DegeneracyIsJudgedAgainstTheFirstPoint)
{
    // The cases tell two kinds of closeness apart: a later point near the first gives 1, two later
    // points near each other give 0.
    struct Case {
        const char* what;
        CurvePtr c;
        int flag;
    } aCase[] = {
        {"open cubic", MakeCurve(4, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, -1, 0, 1}, {3, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1}), 0},
        {"closed: last on first", MakeCurve(3, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0, 0, 0, 1}}, {0, 0, 0, 0.5, 1, 1, 1}), 1},
        {"second point on first", MakeCurve(2, {{0, 0, 0, 1}, {0, 0, 1e-9, 1}, {5, 0, 0, 1}}, {0, 0, 0.5, 1, 1}), 1},
        {"neighbours close, not to the first", MakeCurve(2, {{0, 0, 0, 1}, {5, 0, 0, 1}, {5, 0, 1e-9, 1}}, {0, 0, 0.5, 1, 1}), 0},
        {"all in one point", MakeCurve(2, {{1, 1, 1, 1}, {1, 1, 1 + 1e-8, 1}}, {0, 0, 1, 1}), 2},
    };
    for (Case& c : aCase) {
        int iFlag = -1;
        ASSERT_EQ(0, sfCvDegn(c.c.get(), 1e-6, &iFlag)) << c.what;
        EXPECT_EQ(c.flag, iFlag) << c.what;
    }
    // a negative weight of some size passes (the record builder refuses one,
    // a record read from a file may hold it)
    CurvePtr neg = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 0.5}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    {
        int32_t nC = 0;
        nwCalCmpCtp(3, 1, &nC);
        // Negating all components, weight included, leaves the Cartesian points where they were;
        // the weight becomes -0.5, whose magnitude passes.
        for (int c = 0; c < nC; ++c)
            neg->cpnt[nC + c] = -neg->cpnt[nC + c];
        int f = -1;
        EXPECT_EQ(0, sfCvDegn(neg.get(), 1e-6, &f));
        EXPECT_EQ(0, f);
    }
    CurvePtr bad = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 0.5}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    int32_t nComp = 0;
    nwCalCmpCtp(3, 1, &nComp);
    bad->cpnt[nComp * 1 + nComp - 1] = 1e-15;  // weight of point 1, as a damaged record holds it
    int iFlag = -1;
    EXPECT_EQ(22, sfCvDegn(bad.get(), 1e-6, &iFlag));
    EXPECT_EQ(0, iFlag);
    // Point 1 is still damaged, but point 0 is examined first, so the code changes from 22 to 21.
    bad->cpnt[nComp - 1] = 0.0;
    EXPECT_EQ(21, sfCvDegn(bad.get(), 1e-6, &iFlag));
    EXPECT_EQ(1, sfCvDegn(nullptr, 1e-6, &iFlag));
    EXPECT_EQ(TopError().comment, "No input NURBS curve   ??");
}

TEST_F(SfBoundary, ReversedAndNormalisedCopies)
{
    CurvePtr c = MakeCurve(3, {{0, 0, 0, 1}, {1, 2, 0, 0.5}, {3, 1, 1, 2}, {4, 0, 0, 1}}, {2, 2, 2, 3, 6, 6, 6}, 3, 1);
    NW_CURVE* pzR = nullptr;
    ASSERT_EQ(0, sfRevsCv(c.get(), &pzR));
    CurvePtr r(pzR);
    EXPECT_EQ(std::vector<double>(r->knot, r->knot + 7), (std::vector<double>{-6, -6, -6, -3, -2, -2, -2}));
    // the same points in the other direction: C_r(-t) = C(t)
    for (double t : {2.0, 2.5, 3.7, 6.0}) {
        double p[3], q[3];
        ASSERT_EQ(0, nwGtPtVc(&kTol, 0, t, c.get(), p, nullptr, nullptr));
        ASSERT_EQ(0, nwGtPtVc(&kTol, 0, -t, r.get(), q, nullptr, nullptr));
        ExpectNear3({p[0], p[1], p[2]}, q, 1e-12, "reversed");
    }
    // Reversing twice just negates and moves values, both exact in floating point, so plain
    // equality holds.
    NW_CURVE* pzRR = nullptr;
    ASSERT_EQ(0, sfRevsCv(r.get(), &pzRR));
    CurvePtr rr(pzRR);
    EXPECT_EQ(std::vector<double>(rr->knot, rr->knot + 7), std::vector<double>(c->knot, c->knot + 7));
    EXPECT_EQ(Stored(rr.get()), Stored(c.get()));

    NW_CURVE* pzN = nullptr;
    ASSERT_EQ(0, sfNormCv(c.get(), &pzN));
    CurvePtr n(pzN);
    // The interior knot maps to (3 - 2) / (6 - 2) = 0.25.
    EXPECT_EQ(std::vector<double>(n->knot, n->knot + 7), (std::vector<double>{0, 0, 0, 0.25, 1, 1, 1}));
    EXPECT_EQ(Stored(n.get()), Stored(c.get()));
    // A range that is already [0, 1] has 0 subtracted and is divided by 1, so nothing changes.
    NW_CURVE* pzNN = nullptr;
    ASSERT_EQ(0, sfNormCv(n.get(), &pzNN));
    CurvePtr nn(pzNN);
    EXPECT_EQ(std::vector<double>(nn->knot, nn->knot + 7), std::vector<double>(n->knot, n->knot + 7));

    CurvePtr flat = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {1, 1, 1, 1});
    // A non-null start value shows that the output is cleared on failure.
    NW_CURVE* pzF = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(2, sfNormCv(flat.get(), &pzF));
    EXPECT_EQ(nullptr, pzF);
    EXPECT_EQ(1, sfRevsCv(nullptr, &pzF));
    EXPECT_EQ(1, sfNormCv(nullptr, &pzF));
}

TEST_F(SfBoundary, PolygonLengthAndAnalyticFormReadOut)
{
    // The middle point is stored as (6, 8, 0, 2), so a length taken without division by the weight
    // would start with 10 instead of 5.
    CurvePtr c = MakeCurve(3, {{0, 0, 0, 1}, {3, 4, 0, 2}, {3, 4, 12, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    double d = -1;
    EXPECT_EQ(0, nwPolygonLength(c.get(), &d));
    EXPECT_DOUBLE_EQ(17.0, d);  // 5 + 12, Cartesian points

    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1}, {0, 0, 1, 1});
    int32_t iType = -5;
    int iExist = -5;
    void* pForm = reinterpret_cast<void*>(0x1);
    ASSERT_EQ(0, nfGetGeo(s.get(), &iType, &iExist, &pForm));
    EXPECT_EQ(0, iExist);
    EXPECT_EQ(reinterpret_cast<void*>(0x1), pForm);  // untouched without a form
    s->type = NF_TYPE_PLANE;
    s->sfgeom = nfNewGeo(NF_TYPE_PLANE);
    static_cast<NF_PLANE*>(s->sfgeom)->origin[2] = 7.0;
    pForm = nullptr;
    ASSERT_EQ(0, nfGetGeo(s.get(), &iType, &iExist, &pForm));
    EXPECT_EQ(NF_TYPE_PLANE, iType);
    EXPECT_EQ(1, iExist);
    ASSERT_NE(nullptr, pForm);
    // The form must be a copy: freeing pForm below would otherwise release memory the surface
    // still refers to.
    EXPECT_NE(s->sfgeom, pForm);
    EXPECT_EQ(7.0, static_cast<NF_PLANE*>(pForm)->origin[2]);
    nfFreGeo(&pForm);
    ASSERT_EQ(0, nfGetGeo(s.get(), &iType, &iExist, nullptr));
    EXPECT_EQ(1, nfGetGeo(nullptr, &iType, &iExist, nullptr));
    EXPECT_EQ(2, nfGetGeo(s.get(), nullptr, &iExist, nullptr));
    EXPECT_EQ(3, nfGetGeo(s.get(), &iType, nullptr, nullptr));
}
