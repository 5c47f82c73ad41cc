// The analytic pair dispatch (either order, infinite planes, unsupported
// pairs) and the exact rebuild of an edge curve on NURBS surfaces, with its
// limit of modification.
#include "vuq_intersect/analytic_plane/int_HealCurveOnPlaneAnalytic.h"
#include "vuq_intersect/analytic_plane/int_IntAnalSrfs.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"
#include "vuq_intersect/analytic_plane/int_CrConic.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace aptest;

const P3 kZ = {0, 0, 1}, kX = {1, 0, 0}, kY = {0, 1, 0};

struct Forms {
    void* p1 = nullptr;
    void* p2 = nullptr;
    ~Forms()
    {
        nfFreGeo(&p1);
        nfFreGeo(&p2);
    }
};
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

class AnalyticPair : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 0.5));
    }
    static void Arc(const P3& c, double r, double a0, double a1, CurveHolder* pH)
    {
        int iStatus = 0;
        ASSERT_EQ(0, int_CrCir(kTol, c.data(), kX.data(), kY.data(), r, a0, a1, -1, &pH->p, &iStatus));
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(AnalyticPair, CylinderFirstStillGetsItsOwnBounds)
{
    // Circle of radius 2 about (1, 2) on z = 0; the cylinder's rotation
    // range [0, 1] grows to the arc's end at 2 radians.
    const NF_PLANE pl = Plane({0, 0, 0}, kZ, kX);
    const NF_CYLINDER cyl = Cylinder({1, 2, -1}, kZ, kX, 2.0, 0.0, 3.0, 0.0, 1.0);
    CurveHolder ref, out;
    Arc({1, 2, 0.01}, 2.001, 0.3, 2.0, &ref);
    Forms lim;
    int iStatus = 9;
    ASSERT_EQ(0, int_IntAnalSrfs(kTol, &cyl, &pl, ref.p, &lim.p1, &lim.p2, &out.p, &iStatus));
    EXPECT_EQ(1, iStatus);
    ExpectNear({1 + 2 * std::cos(2.0), 2 + 2 * std::sin(2.0), 0}, At(out.p, 1.0), 1e-9, "end");
    ASSERT_NE(nullptr, lim.p1);
    EXPECT_EQ(nullptr, lim.p2);
    const NF_CYLINDER* pzGrown = static_cast<const NF_CYLINDER*>(lim.p1);
    EXPECT_EQ(NF_TYPE_CYLINDER, pzGrown->type);
    EXPECT_NEAR(2.0, pzGrown->endang, 1e-9);
}

TEST_F(AnalyticPair, InfinitePlaneIsReadAsItsOwnRecordAndNotBounded)
{
    NF_INFINITE_PLANE inf{};
    inf.type = NF_TYPE_INFINITE_PLANE;
    for (int i = 0; i < 3; ++i)
        inf.u_vec[i] = kX[i], inf.v_vec[i] = kY[i], inf.n_vec[i] = kZ[i];
    // Sphere of radius 5 about (0, 0, 3) reaching down to 1 radian from
    // the pole: the cut at z = 0 lies at acos(-3/5).
    const NF_SPHERE sph = Sphere({0, 0, 3}, kZ, kX, 5.0, 0.0, 1.0);
    CurveHolder ref;
    Arc({0, 0, 0}, 4.0, 0.2, 1.2, &ref);
    for (const bool bSphereFirst : {false, true}) {
        SCOPED_TRACE(bSphereFirst);
        CurveHolder out;
        Forms lim;
        int iStatus = 9;
        const void* pA = bSphereFirst ? static_cast<const void*>(&sph) : &inf;
        const void* pB = bSphereFirst ? static_cast<const void*>(&inf) : &sph;
        ASSERT_EQ(0, int_IntAnalSrfs(kTol, pA, pB, ref.p, &lim.p1, &lim.p2, &out.p, &iStatus));
        EXPECT_EQ(1, iStatus);
        ExpectNear({4 * std::cos(0.2), 4 * std::sin(0.2), 0}, At(out.p, 0.0), 1e-9, "start");
        void* pPlaneLim = bSphereFirst ? lim.p2 : lim.p1;
        void* pSphereLim = bSphereFirst ? lim.p1 : lim.p2;
        EXPECT_EQ(nullptr, pPlaneLim);
        ASSERT_NE(nullptr, pSphereLim);
        EXPECT_NEAR(std::acos(-0.6), static_cast<const NF_SPHERE*>(pSphereLim)->botang, 1e-9);
    }
}

TEST_F(AnalyticPair, RefusedPairsHandOutNothing)
{
    const NF_PLANE pl = Plane({0, 0, 3}, {0, -std::sin(M_PI / 3), std::cos(M_PI / 3)}, kX);
    NF_TORUS tor{};
    tor.type = 5;
    const NF_CONE cone = Cone({0, 0, 0}, kZ, kX, M_PI / 6, 1.0, 4.0);
    CurveHolder ref;
    Arc({0, 0, 0}, 1.0, 0.0, 1.0, &ref);
    struct Case {
        const char* acName;
        const void* pOther;
        int iRc;
    };
    const Case aCase[] = {{"torus", &tor, 16}, {"parabola section of a cone", &cone, -300}};
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        void* p1 = &tor;
        void* p2 = &tor;
        NW_CURVE* pz = ref.p;
        int iStatus = 9;
        EXPECT_EQ(k.iRc, int_IntAnalSrfs(kTol, &pl, k.pOther, ref.p, &p1, &p2, &pz, &iStatus));
        EXPECT_EQ(nullptr, p1);
        EXPECT_EQ(nullptr, p2);
        EXPECT_EQ(nullptr, pz);
        EXPECT_EQ(9, iStatus);
    }
}

class HealOnPlane : public AnalyticPair {
protected:
    void MakeSurfaces(const NF_CYLINDER& cyl)
    {
        const NF_PLANE pl = Plane({0, 0, 0}, kZ, kX);
        ASSERT_EQ(0, gr_CnvPlaneToNURB(kTol, &pl, &m_zPlane.p));
        ASSERT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &cyl, &m_zOther.p));
    }
    SurfaceHolder m_zPlane, m_zOther;
};

TEST_F(HealOnPlane, RebuildsWithinTheLimitAndRegrowsTheSurface)
{
    MakeSurfaces(Cylinder({1, 2, -1}, kZ, kX, 2.0, 0.0, 3.0, 0.0, 1.0));
    CurveHolder ref, out;
    Arc({1, 2, 5e-4}, 2.0005, 0.3, 2.0, &ref);
    SurfaceHolder newPlane, newOther;
    ASSERT_EQ(0, int_HealCurveOnPlaneAnalytic2(kTol, 0.5, ref.p, m_zPlane.p, m_zOther.p, &out.p, &newPlane.p,
                                               &newOther.p));
    ExpectNear({1 + 2 * std::cos(0.3), 2 + 2 * std::sin(0.3), 0}, At(out.p, 0.0), 1e-9, "start");
    EXPECT_EQ(nullptr, newPlane.p);
    ASSERT_NE(nullptr, newOther.p);
    void* pForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfAnalytic(newOther.p, &pForm));
    EXPECT_NEAR(2.0, static_cast<const NF_CYLINDER*>(pForm)->endang, 1e-9);
}

TEST_F(HealOnPlane, MovementBeyondTheLimitIsRefused)
{
    MakeSurfaces(Cylinder({1, 2, -1}, kZ, kX, 2.0, 0.0, 3.0));
    CurveHolder ref;
    Arc({1, 2, 5e-4}, 2.0005, 0.3, 2.0, &ref);
    NW_CURVE* pz = ref.p;
    NF_SURFACE* pzA = m_zPlane.p;
    NF_SURFACE* pzB = m_zPlane.p;
    // The ends move by about 7e-4.
    EXPECT_EQ(-100, int_HealCurveOnPlaneAnalytic2(kTol, 1e-4, ref.p, m_zPlane.p, m_zOther.p, &pz, &pzA, &pzB));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(nullptr, pzA);
    EXPECT_EQ(nullptr, pzB);
}

TEST_F(HealOnPlane, NoIntersectionHandsOutTheCopy)
{
    // The axis along the plane, two radii away: the surfaces do not meet.
    MakeSurfaces(Cylinder({-3, 0, 2}, kX, kY, 1.0, 0.0, 6.0));
    CurveHolder ref, out;
    Arc({0, 0, 0}, 1.0, 0.0, 1.0, &ref);
    SurfaceHolder newPlane, newOther;
    EXPECT_EQ(156, int_HealCurveOnPlaneAnalytic2(kTol, 0.5, ref.p, m_zPlane.p, m_zOther.p, &out.p, &newPlane.p,
                                                 &newOther.p));
    EXPECT_TRUE(m_zLog.Has("int_HealCurveOnPlaneAnalytic2", "No Intersection"));
    ASSERT_NE(nullptr, out.p);
    ExpectNear({1, 0, 0}, At(out.p, 0.0), 1e-12, "start");
    EXPECT_EQ(nullptr, newPlane.p);
    EXPECT_EQ(nullptr, newOther.p);
}

} // namespace
