// Moving the seam of closed surfaces: the geometry stays point for point,
// only the parameter origin moves round the closed direction.
#include "vuq_geometry/check/gm_RotateNbf.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Tolerances for the evaluations in At: point coincidence, underflow and fitting, in that order.
// They are separate from the model tolerances that the fixture sets.
const ZB_TOL kEval{1e-6, 1e-12, 1e-4};

// Evaluates with derivative order 0, so both derivative outputs may be null. A failing evaluation
// is recorded by EXPECT and the test goes on.
geotest::Point3 At(const NF_SURFACE* pz, double u, double v)
{
    geotest::Point3 p{0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&kEval, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

double Dist(const geotest::Point3& a, const geotest::Point3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The torus about the z axis, the angle about the axis in u, about the
// tube in v, both from angle 0 (both closed), rational biquadratic.
geotest::SurfacePtr Torus(double R, double r)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
    geotest::ArcNet({R, 0, 0}, r, 0.0, 2.0 * M_PI, 4, &vV, &vKnotV);
    std::vector<double> v;
    // The net is the product of the two arcs, whose points are already multiplied by their
    // weights. With a = (w x, w y, w) on the unit circle and c = (w' X, w' Z, w') on the tube, a
    // control point is w w' times (x X, y X, Z, 1). All four coordinates must carry the same
    // factor, which is why z takes a[2]. v runs fastest.
    for (const auto& a : vU)
        for (const auto& c : vV)
            v.insert(v.end(), {a[0] * c[0], a[1] * c[0], a[2] * c[1], a[2] * c[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(), vKnotU.data(),
                          vKnotV.data(), &pz));
    // EXPECT does not leave the function, so the pointer is tested before its flags are written.
    if (pz != nullptr) {
        geotest::SetFlags(pz, 1);
        pz->vratflg = 1;
        pz->uclsflg = pz->vclsflg = 1;
    }
    return geotest::SurfacePtr(pz);
}

// A surface of revolution of a cubic profile about the z axis, the angle
// in v over three thirds of a turn: a profile that is not an analytic form.
geotest::SurfacePtr Revolved()
{
    const double aadProfile[4][2] = {{1.0, 0.0}, {2.0, 0.5}, {0.7, 1.4}, {1.5, 2.0}};
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 3, &vArc, &vKnotV);
    std::vector<double> v;
    // A profile point is (radius, height) with weight 1. The height is multiplied by the arc's
    // weight a[2] so that dividing by the fourth coordinate gives the height back.
    for (const auto& p : aadProfile)
        for (const auto& a : vArc)
            v.insert(v.end(), {a[0] * p[0], a[1] * p[0], a[2] * p[1], a[2]});
    // Four control points plus order 4 make 8 knots, here a single polynomial span.
    const double adKnotU[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 3, 4, static_cast<int>(vArc.size()), v.data(), adKnotU, vKnotV.data(), &pz));
    if (pz != nullptr) {
        geotest::SetFlags(pz, 0);
        pz->vratflg = 1;
        // Only v closes: the profile runs from (1, 0) to (1.5, 2), so the two u ends differ.
        pz->vclsflg = 1;
    }
    return geotest::SurfacePtr(pz);
}

class RotateNbfTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        // RefusedPositionsAndSurfaces depends on this value: its position 5e-13 lies less than
        // 1e-12 from the start and has to be refused.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
    }
};

// S_rot(u, v) = S((u + t) mod 1, v) in the rotated direction, for seams on a
// knot and between knots, in u and in v, on rational and polynomial nets.
TEST_F(RotateNbfTest, RotatedSurfaceIsTheOldOneShiftedRoundTheClosedDirection)
{
    struct Case {
        const char* acName;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        // Each case builds its own surface.
        geotest::SurfacePtr (*pfMake)();
        int iDir;
        double t;
    };
    const Case aCase[] = {
        {"cylinder by a quarter turn (on a knot)", [] { return geotest::FullCylinder({1, -2, 0}, 2.0, 0, 3); }, 0, 0.25},
        {"cylinder between knots", [] { return geotest::FullCylinder({0, 0, 0}, 2.0, -1, 1); }, 0, 0.1},
        {"cylinder near its end", [] { return geotest::FullCylinder({0, 0, 0}, 2.0, -1, 1); }, 0, 0.97},
        {"torus about its axis", [] { return Torus(3.0, 1.0); }, 0, 0.6},
        {"torus round its tube", [] { return Torus(3.0, 1.0); }, 1, 0.375},
        {"revolved cubic profile in v", [] { return Revolved(); }, 1, 0.45},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr p = c.pfMake();
        ASSERT_TRUE(p);
        NF_SURFACE* pzRot = nullptr;
        ASSERT_EQ(0, gm_RotateNbf(c.iDir, c.t, p.get(), &pzRot));
        geotest::SurfacePtr pRot(pzRot);
        // Both directions must run from 0 to 1 after the seam has moved. The last knot has the
        // index control points + order - 1.
        EXPECT_DOUBLE_EQ(0.0, pzRot->uknot[0]);
        EXPECT_DOUBLE_EQ(1.0, pzRot->uknot[pzRot->ucpnt + pzRot->uord - 1]);
        EXPECT_DOUBLE_EQ(0.0, pzRot->vknot[0]);
        EXPECT_DOUBLE_EQ(1.0, pzRot->vknot[pzRot->vcpnt + pzRot->vord - 1]);
        double dWorst = 0.0;
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 6; ++j) {
                const double a = i / 20.0, b = j / 6.0;
                // With t = 0.6, a = 0.75 gives 1.35 and so the old parameter 0.35; a = 1 gives
                // 0.6, the same as a = 0.
                const double dShifted = std::fmod(a + c.t, 1.0);
                const geotest::Point3 q = c.iDir == 0 ? At(p.get(), dShifted, b) : At(p.get(), b, dShifted);
                const geotest::Point3 r = c.iDir == 0 ? At(pzRot, a, b) : At(pzRot, b, a);
                // Only the worst of the 21 by 7 distances is tested, so a bad case reports once
                // and not up to 147 times.
                dWorst = std::max(dWorst, Dist(q, r));
            }
        EXPECT_LT(dWorst, 1e-12);
        // The seam lies where t was: both ends of the rotated direction.
        for (double b : {0.0, 0.3, 1.0}) {
            // The old surface is evaluated at t itself, without fmod, and b = 0.3 is a value that
            // the grid of sixths above does not hit.
            const geotest::Point3 q = c.iDir == 0 ? At(p.get(), c.t, b) : At(p.get(), b, c.t);
            for (double a : {0.0, 1.0})
                EXPECT_LT(Dist(q, c.iDir == 0 ? At(pzRot, a, b) : At(pzRot, b, a)), 1e-12);
        }
    }
}

TEST_F(RotateNbfTest, FlagsAndTypeComeFromTheInput)
{
    geotest::SurfacePtr p = Torus(3.0, 1.0);
    // Known values are set before the call, so the checks below do not depend on what the builder
    // left in these fields.
    p->rotprm = 0;
    p->nrmdir = 1;
    p->upolflg = 0;
    p->vpolflg = 0;
    ASSERT_EQ(0, ac_SetNbfType(p.get(), NF_TYPE_TORUS));
    NF_SURFACE* pzRot = nullptr;
    ASSERT_EQ(0, gm_RotateNbf(1, 0.5, p.get(), &pzRot));
    geotest::SurfacePtr pRot(pzRot);
    EXPECT_EQ(0, pzRot->rotprm);
    EXPECT_EQ(1, pzRot->nrmdir);
    EXPECT_EQ(1, pzRot->uclsflg);
    EXPECT_EQ(1, pzRot->vclsflg);
    EXPECT_EQ(1, pzRot->uratflg);
    EXPECT_EQ(1, pzRot->vratflg);
    EXPECT_EQ(NF_TYPE_TORUS, pzRot->type);
    // The type number goes along to the new surface, but no analytic form is attached to it.
    EXPECT_EQ(nullptr, pzRot->sfgeom);
    // The input is not changed.
    EXPECT_DOUBLE_EQ(0.0, p->vknot[0]);
    // At (0, 0) the torus lies at x = R + r = 3 + 1 = 4. Had the call moved the seam of the input
    // itself half way round the tube, this would be R - r = 2.
    EXPECT_LT(Dist(At(p.get(), 0, 0), geotest::Point3{4, 0, 0}), 1e-12);
}

TEST_F(RotateNbfTest, RefusedPositionsAndSurfaces)
{
    geotest::SurfacePtr pCyl = geotest::FullCylinder({0, 0, 0}, 2.0, 0, 1);
    // A patch of a quarter turn does not close.
    geotest::SurfacePtr pPatch = geotest::CylinderPatch({0, 0, 0}, 2.0, 0, M_PI / 2, 0, 1);
    struct Case {
        const char* acName;
        // Borrowed from pCyl and pPatch, which outlive the table.
        const NF_SURFACE* pz;
        int iDir;
        double t;
        int iRc;
        const char* acText;
    };
    // Code 14 stands for the position, 22 for a direction that does not close, 1 for a null
    // surface or the direction 2. The NaN row matters because NaN compares false with both ends,
    // so a test of the form t < start || t > end would let it pass.
    const Case aCase[] = {
        {"at the start", pCyl.get(), 0, 0.0, 14, "invalid input (rotation position)"},
        {"at the end", pCyl.get(), 0, 1.0, 14, "invalid input (rotation position)"},
        {"within underflow of the start", pCyl.get(), 0, 5e-13, 14, "invalid input (rotation position)"},
        {"outside the range", pCyl.get(), 0, 1.5, 14, "invalid input (rotation position)"},
        {"not a number", pCyl.get(), 0, std::nan(""), 14, "invalid input (rotation position)"},
        {"open direction", pPatch.get(), 0, 0.5, 22, "the surface does not close in the direction"},
        {"open v of the cylinder", pCyl.get(), 1, 0.5, 22, "the surface does not close in the direction"},
        {"null surface", nullptr, 0, 0.5, 1, "NULL pointer"},
        {"bad direction", pCyl.get(), 2, 0.5, 1, "NULL pointer"},
    };
    for (const Case& c : aCase) {
        QrvErrorLogScope log;
        NF_SURFACE* pzRot = reinterpret_cast<NF_SURFACE*>(&log);  // must come back null
        EXPECT_EQ(c.iRc, gm_RotateNbf(c.iDir, c.t, c.pz, &pzRot)) << c.acName;
        EXPECT_EQ(nullptr, pzRot) << c.acName;
        EXPECT_TRUE(log.Has("gm_RotateNbf", c.acText)) << c.acName;
    }
    QrvErrorLogScope log;
    // With a null result pointer there is no output to look at, so this call stands outside the
    // table and only its code is tested.
    EXPECT_EQ(1, gm_RotateNbf(0, 0.5, pCyl.get(), nullptr));
}

} // namespace
