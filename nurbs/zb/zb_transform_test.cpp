/*
 * Checks the in-place matrix maps of curves, surfaces and volumes, the plain curve move and the
 * small matrix inversion, on data whose results can be worked out by hand. The fixture builds a
 * rational quarter circle with an analytic circle attached, so a test can compare control points
 * and form after the same call. Refused transformations are checked by return code and, where the
 * record must stay as it was, against numbers saved before the call. Records made inside a test
 * are freed there; the fixture frees its own circle.
 */
#include "nurbs/zb/zb_transform.h"

#include "nurbs/nw/nw_insert_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

// Weight of the middle control point: cos 45 degrees, which makes a quadratic 90 degree arc
// exactly circular.
const double c_dH = std::sqrt(0.5);

class ZbTransform : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        // Rational quarter circle of radius 1 about the origin, with its form.
        m_pzCircle = Curve(3, {{1, 0, 0, 1}, {1, 1, 0, c_dH}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
        // Members not set below stay 0, so the centre is the origin and the arc runs from angle 0
        // to pi/2, matching the curve's end points (1, 0) and (0, 1).
        NW_CIRCLE zForm{};
        zForm.type = NW_TYPE_CIRCLE;
        zForm.u_vec[0] = 1;
        zForm.v_vec[1] = 1;
        zForm.rad = 1;
        zForm.endang = 1.5707963267948966;
        NW_CIRCLE* pzForm = nullptr;
        // The curve keeps a pointer to its form, so it gets a library-made copy; the local record
        // ends with SetUp.
        ASSERT_EQ(nwCpyCir(&zForm, &pzForm), 0);
        m_pzCircle->type = NW_TYPE_CIRCLE;
        // Both flags differ from -1, so a reset by a non-rigid matrix can be seen.
        m_pzCircle->clsflg = 0;
        m_pzCircle->plnflg = 1;
        m_pzCircle->cvgeom = pzForm;
    }
    void TearDown() override
    {
        nwFreNbs(&m_pzCircle);
        erClear();
    }
    const NW_CIRCLE* Form() const { return static_cast<const NW_CIRCLE*>(m_pzCircle->cvgeom); }
    NW_CURVE* m_pzCircle = nullptr;
};

// Values fill the matrix by rows, so entries 3, 7 and 11 are the translation. Missing trailing
// values stay 0; more than 16 would run past the array, as std::copy does not check its target.
std::array<double, 16> Matrix(std::initializer_list<double> l)
{
    std::array<double, 16> a{};
    std::copy(l.begin(), l.end(), a.begin());
    return a;
}

const std::array<double, 16> c_adIdentity = Matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

TEST_F(ZbTransform, TranslationMovesPointsAndForm)
{
    const auto M = Matrix({1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1});
    NW_CURVE* pzOriginal = nullptr;
    ASSERT_EQ(nwCpyNbs(m_pzCircle, &pzOriginal), 0);
    ASSERT_EQ(nwMtxNbs(&kTol, M.data(), m_pzCircle), 0);
    for (int32_t i = 0; i < 3; ++i) {
        const auto p = Point(m_pzCircle, i);
        const auto q = Point(pzOriginal, i);
        EXPECT_DOUBLE_EQ(p[3], q[3]);
        // Stored coordinates are multiplied by the weight, so they are divided before comparing. A
        // shift by 1 adds 1 * w to the stored x, about 0.707 for the middle point.
        EXPECT_DOUBLE_EQ(p[0] / p[3], q[0] / q[3] + 1);
        EXPECT_DOUBLE_EQ(p[1] / p[3], q[1] / q[3] + 2);
        EXPECT_DOUBLE_EQ(p[2] / p[3], q[2] / q[3] + 3);
    }
    EXPECT_EQ(m_pzCircle->type, NW_TYPE_CIRCLE);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->origin[0], 1);
    EXPECT_EQ(Form()->origin[1], 2);
    EXPECT_EQ(Form()->origin[2], 3);
    // Axes are directions and must ignore the translation; treated as a point, u_vec would become
    // (2, 2, 3).
    EXPECT_EQ(Form()->u_vec[0], 1);
    EXPECT_EQ(Form()->v_vec[1], 1);
    nwFreNbs(&pzOriginal);
}

TEST_F(ZbTransform, MirrorKeepsFormScaleDropsIt)
{
    // Swaps x and y. The determinant is -1, but lengths are kept, so the form survives with u_vec
    // (1, 0, 0) turned into (0, 1, 0).
    ASSERT_EQ(nwMtxNbs(&kTol, Matrix({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}).data(), m_pzCircle), 0);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->u_vec[1], 1);
    EXPECT_EQ(Form()->v_vec[0], 1);

    struct Case {
        const char* acName;
        std::array<double, 16> M;
    };
    // The two matrices are non-rigid in different places: the first doubles lengths in the 3x3
    // part, the second has an identity there and differs only in its last entry.
    const Case aCase[] = {
        {"scale", Matrix({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1})},
        {"last row", Matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1.5})},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(nwCpyNbs(m_pzCircle, &pzCurve), 0);
        ASSERT_NE(pzCurve->cvgeom, nullptr);
        ASSERT_EQ(nwMtxNbs(&kTol, c.M.data(), pzCurve), 0);
        EXPECT_EQ(pzCurve->type, -1);
        EXPECT_EQ(pzCurve->plnflg, -1);
        EXPECT_EQ(pzCurve->cvgeom, nullptr);
        nwFreNbs(&pzCurve);
    }
}

TEST_F(ZbTransform, RotationTurnsLineForm)
{
    NW_CURVE* pzLine = Curve(2, {{1, 0, 0, 1}, {3, 0, 0, 1}}, {0, 0, 1, 1});
    NW_LINE zForm{};
    zForm.type = NW_TYPE_LINE;
    zForm.origin[0] = 1;
    zForm.dirvec[0] = 2;
    zForm.tend = 1;
    NW_LINE* pzForm = nullptr;
    ASSERT_EQ(nwCpyLin(&zForm, &pzForm), 0);
    pzLine->type = NW_TYPE_LINE;
    pzLine->cvgeom = pzForm;
    // Quarter turn, (x, y) to (-y, x): origin (1, 0) goes to (0, 1), direction (2, 0) to (0, 2),
    // end point (3, 0) to (0, 3). The checks read through pzForm, so they rely on the form being
    // updated in place, not replaced.
    ASSERT_EQ(nwMtxNbs(&kTol, Matrix({0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}).data(), pzLine), 0);
    EXPECT_EQ(pzLine->type, NW_TYPE_LINE);
    EXPECT_EQ(pzForm->dirvec[0], 0);
    EXPECT_EQ(pzForm->dirvec[1], 2);
    EXPECT_EQ(pzForm->origin[1], 1);
    EXPECT_EQ(Point(pzLine, 1)[1], 3);
    nwFreNbs(&pzLine);
}

TEST_F(ZbTransform, TwoDimensionalCurveStoresOnlyXY)
{
    // Two numbers are stored per point, so the z shifts of 5 and 7 below must leave no trace: (1,
    // 2) becomes (2, 2), then (3, 3).
    NW_CURVE* pzCurve = Curve(2, {{1, 2, 0, 1}, {3, 4, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    ASSERT_EQ(nwMtxNbs(&kTol, Matrix({1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 5, 0, 0, 0, 1}).data(), pzCurve), 0);
    EXPECT_EQ(std::vector<double>(pzCurve->cpnt, pzCurve->cpnt + 4), (std::vector<double>{2, 2, 4, 4}));
    const double adVec[3] = {1, 1, 7};
    ASSERT_EQ(nwMovNbs(&kTol, pzCurve, adVec), 0);
    EXPECT_EQ(std::vector<double>(pzCurve->cpnt, pzCurve->cpnt + 4), (std::vector<double>{3, 3, 5, 5}));
    nwFreNbs(&pzCurve);
}

TEST_F(ZbTransform, ZeroWeightLeavesRecordsAsTheyWere)
{
    // The bad weight sits in the last point, so a loop that tested and wrote point by point would
    // already have changed two points.
    m_pzCircle->cpnt[2 * 4 + 3] = 0.0;
    const std::vector<double> vdBefore(m_pzCircle->cpnt, m_pzCircle->cpnt + 12);
    const auto M = Matrix({1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1});
    EXPECT_EQ(nwMtxNbs(&kTol, M.data(), m_pzCircle), 2);
    EXPECT_EQ(Top().strComment, "Zero weight");
    EXPECT_EQ(std::vector<double>(m_pzCircle->cpnt, m_pzCircle->cpnt + 12), vdBefore);
    EXPECT_NE(m_pzCircle->cvgeom, nullptr);

    NF_SURFACE* pzSurface = WavySurface();
    pzSurface->cpnt[7 * 4 + 3] = 0.0;
    const size_t n = static_cast<size_t>(pzSurface->ucpnt) * pzSurface->vcpnt * 4;
    const std::vector<double> vdSurf(pzSurface->cpnt, pzSurface->cpnt + n);
    EXPECT_EQ(nfMtxNbf(&kTol, M.data(), pzSurface), 2);
    EXPECT_EQ(std::vector<double>(pzSurface->cpnt, pzSurface->cpnt + n), vdSurf);
    nfFreNbf(&pzSurface);
    EXPECT_EQ(nwMtxNbs(&kTol, M.data(), nullptr), 1);
    EXPECT_EQ(Top().strComment, "NULL Input");
}

int g_nNotified = 0;
// The hook is a plain function pointer and cannot carry state, hence the global counter that the
// test resets.
void CountChange(ZB_CHANGE_HEADER*)
{
    ++g_nNotified;
}

// An attached curve hears of a change once, and of a refused one never.
TEST_F(ZbTransform, AttachedCurveIsNotifiedOnlyOfRealChanges)
{
    const ZB_GEOM_CHANGE_HOOK pfOld = zbSetGeomChangeHook(CountChange);
    g_nNotified = 0;
    nwSetChangeFlag(m_pzCircle, 0);
    const auto M = Matrix({1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const double dWeight = m_pzCircle->cpnt[1 * 4 + 3];
    m_pzCircle->cpnt[1 * 4 + 3] = 0.0;
    EXPECT_EQ(nwMtxNbs(&kTol, M.data(), m_pzCircle), 2);
    EXPECT_EQ(g_nNotified, 0);
    EXPECT_EQ(m_pzCircle->chghdr.dirty, 0);
    m_pzCircle->cpnt[1 * 4 + 3] = dWeight;
    // An identity matrix succeeds but changes nothing, so it must not count as a change.
    ASSERT_EQ(nwMtxNbs(&kTol, c_adIdentity.data(), m_pzCircle), 0);
    EXPECT_EQ(g_nNotified, 0);
    ASSERT_EQ(nwMtxNbs(&kTol, M.data(), m_pzCircle), 0);
    EXPECT_EQ(g_nNotified, 1);
    // The curve is still marked dirty from the previous call, so this second real change stays
    // silent.
    ASSERT_EQ(nwMtxNbs(&kTol, M.data(), m_pzCircle), 0);
    EXPECT_EQ(g_nNotified, 1);
    zbSetGeomChangeHook(pfOld);
}

TEST_F(ZbTransform, SurfaceAndVolumeFollowTheMatrix)
{
    NF_SURFACE* pzSurface = WavySurface();
    NF_SURFACE* pzOriginal = nullptr;
    ASSERT_EQ(nfCpyNbf(pzSurface, &pzOriginal), 0);
    const auto M = Matrix({0, -1, 0, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1});
    ASSERT_EQ(nfMtxNbf(&kTol, M.data(), pzSurface), 0);
    // Mapping control points by an affine matrix maps each surface point alike, so the moved
    // surface must equal the mapped original: x' = 1 - y, y' = x, z' = 2z.
    for (double u : {0.0, 0.3, 1.0})
        for (double v : {0.0, 1.1, 2.0}) {
            const Pnt p = EvalSurf(pzOriginal, u, v);
            const Pnt q = EvalSurf(pzSurface, u, v);
            EXPECT_NEAR(q[0], 1 - p[1], 1e-12);
            EXPECT_NEAR(q[1], p[0], 1e-12);
            EXPECT_NEAR(q[2], 2 * p[2], 1e-12);
        }
    nfFreNbf(&pzSurface);
    nfFreNbf(&pzOriginal);

    const double adCpnt[8 * 4] = {0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1,
                                  0, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 2};
    const double adKnot[4] = {0, 0, 1, 1};
    NV_VOLUME* pzVolume = nullptr;
    ASSERT_EQ(nvStNURB(2, 2, 2, 2, 2, 2, adCpnt, adKnot, adKnot, adKnot, &pzVolume), 0);
    ASSERT_EQ(nvMtxNbv(&kTol, M.data(), pzVolume), 0);
    // Last point (1, 1, 1) with weight 2: x' = w - y = 0, y' = x = 1, z' = 2 z = 2.
    EXPECT_EQ(std::vector<double>(pzVolume->cpnt + 28, pzVolume->cpnt + 32), (std::vector<double>{1, 1, 2, 2}));
    nvFreNbv(&pzVolume);
    EXPECT_EQ(nvMtxNbv(&kTol, M.data(), nullptr), 1);
    EXPECT_EQ(Top().strComment, "volp == NULL");
}

TEST_F(ZbTransform, InversionCases)
{
    // The first pivot position holds 0, so this succeeds only if rows are exchanged. The matrix is
    // its own inverse.
    double a[4] = {0, 1, 1, 0};
    ASSERT_EQ(nwInvMat(&kTol, a, 2), 0);
    EXPECT_EQ(std::vector<double>(a, a + 4), (std::vector<double>{0, 1, 1, 0}));
    double b[9] = {2, 0, 1, 1, 3, 2, 1, 1, 2};
    const std::vector<double> vdB(b, b + 9);
    ASSERT_EQ(nwInvMat(&kTol, b, 3), 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k)
                s += vdB[i * 3 + k] * b[k * 3 + j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14);
        }
    // The second row is twice the first: after pivoting on 2, the remaining entry is 2 - 0.5 * 4 =
    // 0.
    double c[4] = {1, 2, 2, 4};
    EXPECT_EQ(nwInvMat(&kTol, c, 2), 2);
    EXPECT_EQ(Top().strComment, "err=02");
    // The first column is all zero, so no row exchange can supply a pivot.
    double d[4] = {0, 0, 0, 1};
    EXPECT_EQ(nwInvMat(&kTol, d, 2), 2);
}

} // namespace
