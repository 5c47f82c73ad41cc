/*
 * Checks uv-curve knot removal on curves with known outcomes: a split Bezier whose joint must
 * vanish, curves that must be left alone, and inputs that must be refused. Helpers build curves
 * and bilinear sheets and measure how far two curves lie apart on a sheet. The fixture sets the
 * model tolerances and empties the error stack, which the tests then read and clear through
 * TakeErrors. Output variables start at -1 or null, so that an unwanted write shows.
 */
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromUvc.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using P2 = std::array<double, 2>;
using P3 = std::array<double, 3>;

// Used for evaluating points in the helpers; the function under test takes its tolerances from the
// model instead.
const ZB_TOL kTol{1e-9, 1e-14, 1e-6};

// Lifts each uv point to (u, v, 0, 1). The caller frees the curve. The check is an EXPECT because
// a fatal gtest assertion cannot be used in a function that returns a value.
NW_CURVE* Planar(int k, const std::vector<P2>& vPoint, const std::vector<double>& vKnot)
{
    std::vector<double> v;
    for (const P2& p : vPoint)
        v.insert(v.end(), {p[0], p[1], 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(k, static_cast<int32_t>(vPoint.size()), v.data(), vKnot.data(), 3, 0, &pz));
    return pz;
}

// The bilinear net of the map (u, v) -> (a u, b v + c u v, 0) over [0, 1]^2.
NF_SURFACE* Sheet(double a, double b, double c)
{
    std::vector<double> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {a * i, b * j + c * i * j, 0.0, 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
    return pz;
}

// s is a fraction of the valid range, which runs from knot[order - 1] to knot[ncpnt]. This lets a
// curve over [2, 5] and one over [0, 1] be sampled alike: s = 0.5 is 3.5 on the first.
P3 Point(const NW_CURVE* pz, double s)
{
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    P3 p{};
    EXPECT_EQ(0, nwGtPtVc(&kTol, 0, t0 + (t1 - t0) * s, pz, p.data(), nullptr, nullptr));
    return p;
}

// The largest distance on the surface of dense samples of pzA from dense
// samples of pzB.
double Departure(const NW_CURVE* pzA, const NW_CURVE* pzB, const NF_SURFACE* pzS)
{
    // Maps curve samples through the sheet, so distances are measured in space and not in uv.
    auto trace = [&](const NW_CURVE* pz, int n) {
        std::vector<P3> v;
        for (int k = 0; k <= n; ++k) {
            const P3 uv = Point(pz, double(k) / n);
            P3 p{};
            EXPECT_EQ(0, nfGtPtVc(&kTol, 0, uv[0], uv[1], pzS, p.data(), nullptr, nullptr));
            v.push_back(p);
        }
        return v;
    };
    // Re-spacing changes the parametrisation, so equal s does not mean equal points and the
    // nearest sample is searched. B needs far more samples because their spacing adds to the
    // result: on the sheet with a = 40 the curve is over 32 long, so 30000 steps are about 0.001
    // apart, as large as the tolerance tested.
    const std::vector<P3> vA = trace(pzA, 300), vB = trace(pzB, 30000);
    double dWorst = 0.0;
    for (const P3& a : vA) {
        double dBest = 1e300;
        for (const P3& b : vB)
            dBest = std::fmin(dBest, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
        // One-sided: parts of B far from A go unnoticed, which is why the caller measures both
        // ways.
        dWorst = std::fmax(dWorst, dBest);
    }
    return dWorst;
}

// Knots followed by control points in one vector, for an exact before and after comparison of the
// given curve.
std::vector<double> Data(const NW_CURVE* pz)
{
    int32_t n = 0;
    EXPECT_EQ(0, nwCalCmpCtp(pz->dim, pz->ratflg, &n));
    std::vector<double> v(pz->knot, pz->knot + pz->mord + pz->ncpnt);
    v.insert(v.end(), pz->cpnt, pz->cpnt + n * pz->ncpnt);
    return v;
}

class RemoveKnotsFromUvcTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the tolerances are set on its m_pzModel. Index 1 is
        // the small tolerance that the 1e-12 vector in RefusedInputs has to fall below.
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-10));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 1e-4));
        // The logging flag is global state, so its old value is kept for TearDown to put back.
        m_bLogging = KxuErrorLog::IsLogging();
        KxuErrorLog::SetLoggingFlag(true);
        erClear();
    }
    void TearDown() override
    {
        erClear();
        KxuErrorLog::SetLoggingFlag(m_bLogging);
        KernelModelFixture::TearDown();
    }
    // Returns the number of error records and empties the stack, so each case counts its own. The
    // start value -1 keeps a failed query from passing as zero errors.
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    bool m_bLogging = false;
};

// The cubic Bezier (0.1,0.1) (0.3,0.8) (0.7,0.9) (0.9,0.2) split at 0.3 by
// de Casteljau and given its joint at the knot 0.5 (legs collinear, first
// derivative jumping), over a range [2, 5]. Knot removal alone cannot take
// the joint; after re-spacing all three occurrences go, the Bezier comes
// back on [0, 1], within the tolerance on the surface.
NW_CURVE* MisspacedBezier()
{
    const P2 p[4] = {{0.1, 0.1}, {0.3, 0.8}, {0.7, 0.9}, {0.9, 0.2}};
    const double t = 0.3;
    auto lerp = [](const P2& a, const P2& b, double s) { return P2{a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1])}; };
    const P2 a1 = lerp(p[0], p[1], t), b1 = lerp(p[1], p[2], t), c1 = lerp(p[2], p[3], t);
    // The legs a2 to a3 and a3 to b2 are 0.3 and 0.7 of one straight segment. Re-spacing therefore
    // makes the spans 1 and 7/3, which puts the joint at 0.3 of the range, the parameter of the
    // split.
    const P2 a2 = lerp(a1, b1, t), b2 = lerp(b1, c1, t), a3 = lerp(a2, b2, t);
    return Planar(4, {p[0], a1, a2, a3, b2, c1, p[3]}, {2, 2, 2, 2, 3.5, 3.5, 3.5, 5, 5, 5, 5});
}

TEST_F(RemoveKnotsFromUvcTest, MisspacedJointIsRemovedWithinTolerance)
{
    {
        // Control run: direct removal on the same curve yields nothing, so success below is owed
        // to the re-spacing.
        NW_CURVE* pz = MisspacedBezier();
        const double adTol[3] = {1e-5, 1e-10, 1e-3};
        int nRemoved = -1;
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, ax_RemoveKnotsFromCurve(adTol, pz, &nRemoved, &pzOut));
        EXPECT_EQ(nullptr, pzOut);
        nwFreNbs(&pzOut);
        nwFreNbs(&pz);
    }
    // Unit sheet, mild stretch, strongly unequal stretch, and a sheet whose v derivative varies
    // along the curve. In the last, that derivative is 2 + 0.5 u, so 2.05 at the start and 2.45 at
    // the end, where the larger is used.
    struct Case {
        double a, b, c;
    } const aCase[] = {{1, 1, 0}, {2, 3, 0}, {40, 0.5, 0}, {3, 2, 0.5}};
    for (const Case& t : aCase) {
        SCOPED_TRACE(t.a * 1000 + t.b);
        NW_CURVE* pz = MisspacedBezier();
        const std::vector<double> vGiven = Data(pz);
        NF_SURFACE* pzS = Sheet(t.a, t.b, t.c);
        const double dTol = 1e-3;
        int nRemoved = -1;
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, ax_RemoveKnotsFromUvc(pz, pzS, dTol, nullptr, nullptr, &nRemoved, &pzOut));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(vGiven, Data(pz));
        ASSERT_NE(nullptr, pzOut);
        // All three occurrences of the joint knot go, taking the control points from 7 to 4.
        EXPECT_EQ(3, nRemoved);
        EXPECT_EQ(4, pzOut->ncpnt);
        EXPECT_DOUBLE_EQ(0.0, pzOut->knot[0]);
        EXPECT_DOUBLE_EQ(1.0, pzOut->knot[pzOut->ncpnt + pzOut->mord - 1]);
        EXPECT_LE(Departure(pzOut, pz, pzS), dTol);
        EXPECT_LE(Departure(pz, pzOut, pzS), dTol);
        nwFreNbs(&pzOut);
        nfFreNbf(&pzS);
        nwFreNbs(&pz);
    }
}

// Curves the re-spacing must leave alone: nothing is produced.
TEST_F(RemoveKnotsFromUvcTest, CurvesLeftAlone)
{
    // The first has single end knots where order 3 needs three. The second turns by a right angle
    // at its joint, about 1.57 against the limit of 1. The third has two equal control points, so
    // one leg has length 0.
    struct Case {
        const char* acName;
        int k;
        std::vector<P2> vPoint;
        std::vector<double> vKnot;
    } const aCase[] = {
        {"not clamped", 3, {{0, 0}, {0.2, 0.5}, {0.5, 0.6}, {0.9, 0.1}}, {0, 1, 2, 3, 4, 5, 6}},
        {"corner", 3, {{0.1, 0.1}, {0.3, 0.5}, {0.5, 0.5}, {0.5, 0.7}, {0.6, 0.9}}, {0, 0, 0, 1, 1, 2, 2, 2}},
        {"short leg", 3, {{0.1, 0.1}, {0.3, 0.5}, {0.3, 0.5}, {0.5, 0.7}, {0.6, 0.9}}, {0, 0, 0, 1, 1, 2, 2, 2}},
    };
    NF_SURFACE* pzS = Sheet(2, 3, 0);
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pz = Planar(c.k, c.vPoint, c.vKnot);
        const std::vector<double> vGiven = Data(pz);
        int nRemoved = -1;
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(0, ax_RemoveKnotsFromUvc(pz, pzS, 1e-3, nullptr, nullptr, &nRemoved, &pzOut));
        EXPECT_EQ(nullptr, pzOut);
        // The count is left unwritten when there is no new curve, not set to zero.
        EXPECT_EQ(-1, nRemoved);
        EXPECT_EQ(vGiven, Data(pz));
        nwFreNbs(&pz);
    }
    nfFreNbf(&pzS);
    TakeErrors();
}

// Refused inputs, each with one record: no vectors, a short vector, a
// surface whose u derivative vanishes (a pole along the curve).
TEST_F(RemoveKnotsFromUvcTest, RefusedInputs)
{
    NW_CURVE* pz = MisspacedBezier();
    const double adDu[3] = {2, 0, 0}, adDv[3] = {0, 3, 0}, adShort[3] = {1e-12, 0, 0};
    NF_SURFACE* pzPole = Sheet(0, 3, 0);
    struct Case {
        NF_SURFACE* pzS;
        const double *adU, *adV;
        int iRc;
    } const aCase[] = {{nullptr, adDu, nullptr, 11}, {nullptr, nullptr, adDv, 11}, {nullptr, adShort, adDv, 13},
                       {pzPole, nullptr, nullptr, 13}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iRc);
        int nRemoved = -1;
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(c.iRc, ax_RemoveKnotsFromUvc(pz, c.pzS, 1e-3, c.adU, c.adV, &nRemoved, &pzOut));
        EXPECT_EQ(1, TakeErrors());
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_EQ(-1, nRemoved);
    }
    // The vectors stand in for the surface.
    int nRemoved = -1;
    // These vectors have lengths 2 and 3, the derivative lengths of Sheet(2, 3, 0), and the same
    // three knots go.
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(0, ax_RemoveKnotsFromUvc(pz, nullptr, 1e-3, adDu, adDv, &nRemoved, &pzOut));
    EXPECT_EQ(3, nRemoved);
    nwFreNbs(&pzOut);
    nfFreNbf(&pzPole);
    nwFreNbs(&pz);
    int bModified = 7;
    // The null check comes before *pbModified is cleared, so a refused call does not write the
    // flag.
    EXPECT_EQ(1, st_ModifyNbcKnot(nullptr, 1.0, nullptr, &bModified));
    TakeErrors();
}

}  // namespace
