// Overhangs of curves over a planar surface in its own frame, and the
// exact form of non-rational revolved surfaces.
#include "vuq_geometry/check/extension/gm_AvoidNonRationalRevolution.h"
#include "vuq_geometry/check/extension/gm_CalcDistCurveAndPlane.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace evaltest;

// The middle value, 1e-12, is the underflow tolerance against which edge lengths are tested.
const double kCalc[3] = {1e-6, 1e-12, 1e-5};
const double kPi = 3.14159265358979323846;

class PlaneOverhangTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        // gm_GetMinMaxOf2DCurve reads this tolerance as its weight threshold. The value 1e-9 lies
        // between the normal weight 1 and the 1e-12 of the light point.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-9));
    }
};

// A 10 by 5 plane at z = 1, u along y and v along -x, so that the frame is
// not the world's.
SurfacePtr Plane()
{
    // The v index runs fastest: the second point is the next one in v, 5 away, and the third is
    // the next one in u, 10 away.
    SurfacePtr pz = MakeSurface(2, 2, 2, 2, {{0, 0, 1, 1}, {-5, 0, 1, 1}, {0, 10, 1, 1}, {-5, 10, 1, 1}},
                                {0, 0, 1, 1}, {0, 0, 1, 1});
    EXPECT_EQ(0, ac_SetNbfType(pz.get(), 1));
    return pz;
}

// The point (a, b, c) of the plane's frame in world coordinates.
V4 Local(double a, double b, double c, double w = 1.0)
{
    // Inverts the frame by hand: a runs along y, b along -x, and c is counted from z = 1. So (3,
    // 2, 0.5) becomes (-2, 3, 1.5).
    return {-b, a, 1.0 + c, w};
}

TEST_F(PlaneOverhangTest, FrameOfThePlane)
{
    SurfacePtr pz = Plane();
    double adM[16], adO[3], adU[3], adV[3], dLu = 0, dLv = 0;
    ASSERT_EQ(0, gm_CalcRotationMatrix(kCalc, pz.get(), adM, adO, adU, adV, &dLu, &dLv));
    EXPECT_DOUBLE_EQ(10.0, dLu);
    EXPECT_DOUBLE_EQ(5.0, dLv);
    // The world point (-2, 3, 1.5) with weight 2 is (3, 2, 0.5) locally.
    const double adH[4] = {-4, 6, 3, 2};
    double adR[4];
    // Applies the matrix row by row, as the production code does, giving (6, 4, 1, 2) before the
    // division.
    for (int r = 0; r < 4; ++r)
        adR[r] = adM[4 * r] * adH[0] + adM[4 * r + 1] * adH[1] + adM[4 * r + 2] * adH[2] + adM[4 * r + 3] * adH[3];
    // The last row passes the weight through unchanged, because the mapping is affine.
    EXPECT_NEAR(2.0, adR[3], 1e-12);
    EXPECT_NEAR(3.0, adR[0] / adR[3], 1e-12);
    EXPECT_NEAR(2.0, adR[1] / adR[3], 1e-12);
    EXPECT_NEAR(0.5, adR[2] / adR[3], 1e-12);
    // The first u edge shorter than the underflow tolerance.
    SurfacePtr pzShort = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1e-13, 0, 0, 1}, {1, 1, 0, 1}},
                                     {0, 0, 1, 1}, {0, 0, 1, 1});
    // The third point is P10, only 1e-13 from P00 and so below 1e-12. The v edge has length 1 and
    // passes its earlier test, which is why the code is 12 and not 11.
    EXPECT_EQ(12, gm_CalcRotationMatrix(kCalc, pzShort.get(), adM, adO, adU, adV, &dLu, &dLv));
}

TEST_F(PlaneOverhangTest, OverhangsAndDistance)
{
    SurfacePtr pz = Plane();
    // Both arrays follow the argument order of the function: below u, beyond u, below v, beyond v.
    struct Expect {
        int aiFlag[4];
        double adAmount[4];
        double dDist;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<V4>> vvCurve;
        Expect z;
    };
    // In "below both", a runs from -1 to 3 and b from -0.5 to 6. Against lengths 10 and 5 that
    // gives 1 below u, 0.5 below v and 1 beyond v. In "two curves" the overhangs in u are 1 and 3
    // and the distances 0.3 and 0.1, so the largest overhang and the largest distance come from
    // different curves.
    const Case aCase[] = {
        {"inside", {{Local(1, 1, 0), Local(9, 4, 0)}}, {{0, 0, 0, 0}, {0, 0, 0, 0}, 0.0}},
        {"beyond u", {{Local(1, 1, 0), Local(12, 4, 0)}}, {{0, 1, 0, 0}, {0, 2, 0, 0}, 0.0}},
        {"below both", {{Local(-1, -0.5, 0), Local(3, 6, 0)}}, {{1, 0, 1, 1}, {1, 0, 0.5, 1}, 0.0}},
        {"above", {{Local(1, 1, 0.3), Local(2, 2, 0.3)}}, {{0, 0, 0, 0}, {0, 0, 0, 0}, 0.3}},
        {"two curves",
         {{Local(1, 1, 0.3), Local(11, 2, 0)}, {Local(1, 1, -0.1), Local(13, 2, 0.1)}},
         {{0, 1, 0, 0}, {0, 3, 0, 0}, 0.3}},
        // A control point of weight below model tolerance 1 is left out.
        {"light point", {{Local(1, 1, 0), Local(50, 50, 9, 1e-12), Local(2, 2, 0)}},
         {{0, 0, 0, 0}, {0, 0, 0, 0}, 0.0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        // Owns the curves while vpz lends their raw pointers to the call.
        std::vector<CurvePtr> vHeld;
        std::vector<NW_CURVE*> vpz;
        for (const auto& vPt : c.vvCurve) {
            const int n = static_cast<int>(vPt.size());
            // n zeros followed by n ones make a single clamped segment of order n, so any number
            // of points gets a valid knot vector.
            std::vector<double> vdKnot(n, 0.0);
            vdKnot.insert(vdKnot.end(), n, 1.0);
            vHeld.push_back(MakeCurve(n, vPt, vdKnot, 3, n > 2 ? 1 : 0));
            vpz.push_back(vHeld.back().get());
        }
        // The -1 values show that the function writes its zeros itself and does not rely on the
        // caller's initial values.
        int iPlanar = -1, aiFlag[4] = {-1, -1, -1, -1};
        double adAmount[4] = {-1, -1, -1, -1}, dDist = -1;
        ASSERT_EQ(0, gm_CalcDistCurveAndPlane(kCalc, pz.get(), static_cast<int>(vpz.size()), vpz.data(), &iPlanar,
                                              &aiFlag[0], &adAmount[0], &aiFlag[1], &adAmount[1], &aiFlag[2],
                                              &adAmount[2], &aiFlag[3], &adAmount[3], &dDist));
        EXPECT_EQ(1, iPlanar);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(c.z.aiFlag[k], aiFlag[k]) << k;
            EXPECT_NEAR(c.z.adAmount[k], adAmount[k], 1e-9) << k;
        }
        EXPECT_NEAR(c.z.dDist, dDist, 1e-9);
    }
    // A surface that is not a plane.
    SurfacePtr pzCyl = Plane();
    // Only the type is changed and the net stays flat, so the answer depends on the stored type
    // and not on the shape.
    ASSERT_EQ(0, ac_SetNbfType(pzCyl.get(), 2));
    // This curve would reach 2 beyond u on a plane. The flag expected to be 0 therefore shows that
    // the overhang was never measured.
    CurvePtr pzC = MakeCurve(2, {Local(1, 1, 0), Local(12, 4, 0)}, {0, 0, 1, 1});
    NW_CURVE* apz[1] = {pzC.get()};
    int iPlanar = -1, iBeyondU = -1;
    ASSERT_EQ(0, gm_CalcDistCurveAndPlane(kCalc, pzCyl.get(), 1, apz, &iPlanar, nullptr, nullptr, &iBeyondU, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, iPlanar);
    EXPECT_EQ(0, iBeyondU);
    EXPECT_EQ(1, gm_CalcDistCurveAndPlane(kCalc, pz.get(), 0, apz, &iPlanar, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr));
    // The planar flag is the one output that must be given; the call above passes null for the
    // others.
    EXPECT_EQ(3, gm_CalcDistCurveAndPlane(kCalc, pz.get(), 1, apz, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr));
}

// A quarter cylinder of radius 1 and height 1 around z, stored as a
// non-rational order-6 net in u (rotation) with one interior knot of
// multiplicity iMult, the exact cylinder form attached.
SurfacePtr NonRationalQuarterCylinder(int iOrder, int iMult)
{
    // The knot vector below has iOrder + iMult + iOrder entries, which must equal the point count
    // plus the order. Order 6 with multiplicity 3 gives 9 points and 15 knots.
    const int n = iOrder + iMult;
    std::vector<V4> v;
    for (int i = 0; i < n; ++i) {
        // Spreads the control points at equal angles from 0 to a quarter turn. The resulting
        // surface only roughly follows the cylinder, which is enough because the attached form
        // carries the exact one.
        const double a = 0.5 * kPi * i / (n - 1);
        // Two points per angle, at heights 0 and 1, since v runs fastest in the net.
        v.push_back({std::cos(a), std::sin(a), 0, 1});
        v.push_back({std::cos(a), std::sin(a), 1, 1});
    }
    std::vector<double> vdU(iOrder, 0.0);
    vdU.insert(vdU.end(), iMult, 0.5);
    vdU.insert(vdU.end(), iOrder, 1.0);
    SurfacePtr pz = MakeSurface(iOrder, 2, n, 2, v, vdU, {0, 0, 1, 1});
    const double adO[3] = {0, 0, 0}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adN[3] = {0, 0, 1};
    NF_CYLINDER* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateCylinder(adO, adU, adV, adN, 1.0, 0.0, 0.5 * kPi, 0.0, 1.0, &pzForm));
    EXPECT_EQ(0, ac_SetNbfType(pz.get(), 2));
    EXPECT_EQ(0, ac_SetNbfCylinder(pz.get(), pzForm));
    // Direction 0 is u, the one with the order and interior knot under test. The rational flag is
    // cleared for that same direction, as the rebuild requires.
    EXPECT_EQ(0, ac_SetNbfRotationParam(pz.get(), 0));
    EXPECT_EQ(0, ac_SetNbfRationalFlag(pz.get(), 0, 0));
    return pz;
}

TEST_F(PlaneOverhangTest, NonRationalRevolutionGetsItsExactForm)
{
    struct Case {
        const char* what;
        int iOrder, iMult;
        bool bNew;
    };
    // The second and third rows each break one condition and keep the other, so each test is
    // exercised on its own.
    const Case aCase[] = {
        {"order 6, multiplicity 3", 6, 3, true},
        {"multiplicity 2", 6, 2, false},
        {"order 5", 5, 3, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        SurfacePtr pz = NonRationalQuarterCylinder(c.iOrder, c.iMult);
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, gm_AvoidNonRationalRevolution(kCalc, pz.get(), &pzNew));
        // The return code is 0 in all three rows, so only the pointer tells whether a rebuild took
        // place.
        ASSERT_EQ(c.bNew, pzNew != nullptr);
        if (pzNew == nullptr)
            continue;
        SurfacePtr pzHeld(pzNew);
        // The exact form is rational in the rotation direction.
        int iRat = -1;
        ASSERT_EQ(0, ac_GetNbfRational(pzNew, 0, &iRat));
        EXPECT_EQ(1, iRat);
    }
    // A plane is left alone; the out-parameter must come in null.
    SurfacePtr pzPlane = Plane();
    NF_SURFACE* pzNew = nullptr;
    // The plane has type 1, just below the accepted range 2 to 6, so it is passed over without an
    // error.
    EXPECT_EQ(0, gm_AvoidNonRationalRevolution(kCalc, pzPlane.get(), &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    // Borrowed from pzPlane, which keeps ownership. The call returns at its entry check, before it
    // could overwrite the pointer.
    NF_SURFACE* pzBusy = pzPlane.get();
    EXPECT_EQ(2, gm_AvoidNonRationalRevolution(kCalc, pzPlane.get(), &pzBusy));
    EXPECT_EQ(1, gm_AvoidNonRationalRevolution(kCalc, pzPlane.get(), nullptr));
}

} // namespace
