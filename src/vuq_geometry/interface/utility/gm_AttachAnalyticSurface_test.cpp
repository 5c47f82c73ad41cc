// Attaching the analytic form a surface's type names, and approximating a
// general surface by a plane within the model's distance tolerance.
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const double kTol[3] = {1e-4, 1e-12, 1e-3};

struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;

// A biquadratic net over [0, 1]^2 spanning [0, 2] x [1, 3] at z = 5, its
// middle control point lifted by h; the form as given.
SurfacePtr Net(double h, int iType)
{
    std::vector<double> vCpnt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            vCpnt.insert(vCpnt.end(), {1.0 * i, 1.0 + j, 5.0 + (i == 1 && j == 1 ? h : 0.0), 1.0});
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, 3, 3, vCpnt.data(), adKnot, adKnot, &p));
    p->type = iType;
    return SurfacePtr(p);
}

class AttachAnalyticSurfaceTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    static int Has(const NF_SURFACE* pz)
    {
        int bHas = -1;
        EXPECT_EQ(0, ac_CheckNbfAnalytic(pz, &bHas));
        return bHas;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(AttachAnalyticSurfaceTest, APlaneGetsItsPlaneAndOtherFormsKeepTheirType)
{
    const struct {
        const char* acName;
        double h;
        int iType;
        int iExpected;
        int iTypeAfter;
        int bHasAfter;
    } azCases[] = {
        {"plane", 0.0, NF_TYPE_PLANE, 0, NF_TYPE_PLANE, 1},
        {"infinite plane", 0.0, NF_TYPE_INFINITE_PLANE, 0, NF_TYPE_INFINITE_PLANE, 1},
        {"a plane that is not flat", 0.5, NF_TYPE_PLANE, -1, NF_TYPE_GENERAL, 0},
        {"undetermined", 0.0, -1, 0, -1, 0},
        {"general", 0.0, NF_TYPE_GENERAL, 0, NF_TYPE_GENERAL, 0},
        // Typed as a cylinder that it is not: general.
        {"not a cylinder", 0.5, NF_TYPE_CYLINDER, -1, NF_TYPE_GENERAL, 0},
        // No sweep direction: general.
        {"not a tabulated cylinder", 0.5, NF_TYPE_TABCYL, -1, NF_TYPE_GENERAL, 0},
        {"not a cone", 0.5, NF_TYPE_CONE, -1, NF_TYPE_GENERAL, 0},
        {"helix surface", 0.5, NF_TYPE_HELIX, -1, NF_TYPE_HELIX, 0},
        {"no such form", 0.0, 12, 1, 12, 0},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pz = Net(c.h, c.iType);
        EXPECT_EQ(c.iExpected, gm_AttachAnalyticSurface(kTol, pz.get()));
        EXPECT_EQ(pz->type, c.iTypeAfter);
        EXPECT_EQ(Has(pz.get()), c.bHasAfter);
    }
    EXPECT_EQ(1, gm_AttachAnalyticSurface(kTol, nullptr));
    EXPECT_EQ(1, gm_AttachAnalyticSurface(nullptr, Net(0.0, NF_TYPE_PLANE).get()));
}

// A quarter of the cylinder of radius 2 about the z axis, height 3, with
// the circle along u: the form that a file stores no record of is derived.
TEST_F(AttachAnalyticSurfaceTest, ACylinderGetsItsCylinder)
{
    const double s = std::sqrt(0.5);
    const double aadCircle[3][3] = {{1, 0, 1}, {1, 1, s}, {0, 1, 1}};
    std::vector<double> vCpnt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const double w = aadCircle[i][2];
            vCpnt.insert(vCpnt.end(), {2.0 * aadCircle[i][0] * w, 2.0 * aadCircle[i][1] * w, 3.0 * j * w, w});
        }
    const double adU[6] = {0, 0, 0, 1, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* p = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 2, 3, 2, vCpnt.data(), adU, adV, &p));
    SurfacePtr pz(p);
    pz->type = NF_TYPE_CYLINDER;
    pz->uratflg = 1;
    pz->vratflg = 0;
    pz->rotprm = 0;
    EXPECT_EQ(0, gm_AttachAnalyticSurface(kTol, pz.get()));
    EXPECT_EQ(NF_TYPE_CYLINDER, pz->type);
    const NF_CYLINDER* pzForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstCylinder(pz.get(), &pzForm));
    ASSERT_NE(nullptr, pzForm);
    EXPECT_NEAR(2.0, pzForm->rad, 1e-9);
    EXPECT_NEAR(1.0, std::fabs(pzForm->n_vec[2]), 1e-9);
    EXPECT_NEAR(0.0, std::hypot(pzForm->origin[0], pzForm->origin[1]), 1e-9);
}

// An eighth of the sphere of radius 2 about the origin: the meridian from
// the north pole to the equator along u, the parallel along v (rotation
// parameter 1); the tensor product of two rational quarter circles.
TEST_F(AttachAnalyticSurfaceTest, ASphereGetsItsSphere)
{
    const double s = std::sqrt(0.5);
    const double aadMeridian[3][3] = {{0, 2, 1}, {2, 2, s}, {2, 0, 1}};  // (r, z, w)
    const double aadParallel[3][3] = {{1, 0, 1}, {1, 1, s}, {0, 1, 1}};  // (c, s, w)
    std::vector<double> vCpnt;
    for (const auto& m : aadMeridian)
        for (const auto& q : aadParallel) {
            const double w = m[2] * q[2];
            vCpnt.insert(vCpnt.end(), {m[0] * q[0] * w, m[0] * q[1] * w, m[1] * w, w});
        }
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NF_SURFACE* p = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 3, 3, 3, vCpnt.data(), adKnot, adKnot, &p));
    SurfacePtr pz(p);
    pz->type = NF_TYPE_SPHERE;
    pz->uratflg = pz->vratflg = 1;
    pz->rotprm = 1;
    EXPECT_EQ(0, gm_AttachAnalyticSurface(kTol, pz.get()));
    EXPECT_EQ(NF_TYPE_SPHERE, pz->type);
    const NF_SPHERE* pzForm = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstSphere(pz.get(), &pzForm));
    ASSERT_NE(nullptr, pzForm);
    EXPECT_NEAR(2.0, pzForm->rad, 1e-9);
    EXPECT_NEAR(0.0, std::hypot(pzForm->origin[0], std::hypot(pzForm->origin[1], pzForm->origin[2])), 1e-9);
    EXPECT_NEAR(1.0, std::fabs(pzForm->n_vec[2]), 1e-9);
    EXPECT_NEAR(M_PI / 2, std::fabs(pzForm->endang - pzForm->bgnang), 1e-9);
}

TEST_F(AttachAnalyticSurfaceTest, TheAttachedPlaneLiesInTheSurface)
{
    SurfacePtr pz = Net(0.0, NF_TYPE_PLANE);
    ASSERT_EQ(0, gm_AttachAnalyticSurface(kTol, pz.get()));
    const NF_PLANE* pzPlane = nullptr;
    ASSERT_EQ(0, ac_GetNbfConstPlane(pz.get(), &pzPlane));
    ASSERT_NE(pzPlane, nullptr);
    EXPECT_NEAR(pzPlane->origin[2], 5.0, 1e-12);
    EXPECT_NEAR(std::fabs(pzPlane->n_vec[2]), 1.0, 1e-12);
    EXPECT_EQ(pzPlane->ubgn, 0.0);
    EXPECT_EQ(pzPlane->vbgn, 0.0);
}

// "Not flat" is an answer whose reason is added to the error stack; what
// the caller had there stays.
TEST_F(AttachAnalyticSurfaceTest, TheCallersErrorStackIsKept)
{
    erPush("caller", 7, "before");
    SurfacePtr pz = Net(0.5, NF_TYPE_PLANE);
    EXPECT_EQ(-1, gm_AttachAnalyticSurface(kTol, pz.get()));
    EXPECT_TRUE(m_zLog.Has("caller", "before"));
    EXPECT_GT(m_zLog.Count(), 1);
}

// The plane is sought within model tolerance 0 (0.01 here), not within the
// tighter fitting tolerance (0.001): the surface is sampled against its
// corner plane, and a middle control point lifted by h lifts the middle of
// the surface by h / 4 (0.005 within, 0.05 beyond).
TEST_F(AttachAnalyticSurfaceTest, ApproximationFindsAPlaneWithinTheModelTolerance)
{
    const struct {
        const char* acName;
        double h;
        int iType;
        int bFound;
    } azCases[] = {{"flat", 0.0, -1, 1},
                   {"within model tolerance 0", 0.02, NF_TYPE_GENERAL, 1},
                   {"beyond it", 0.2, NF_TYPE_GENERAL, 0},
                   {"a cylinder is not looked at", 0.0, NF_TYPE_CYLINDER, 0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pz = Net(c.h, c.iType);
        int bFound = -1;
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, gm_ApproximateGeneralSurf2Analytic2(kTol, pz.get(), 0, GM_APX_ALLOW_PLANE, &bFound, &pzNew));
        SurfacePtr pzHold(pzNew);
        EXPECT_EQ(bFound, c.bFound);
        EXPECT_EQ(pzNew != nullptr, c.bFound == 1);
        EXPECT_EQ(pz->type, c.iType) << "the surface itself is not changed";
        if (pzNew == nullptr)
            continue;
        EXPECT_EQ(pzNew->type, NF_TYPE_PLANE);
        EXPECT_EQ(pzNew->uord, 2);
        EXPECT_EQ(pzNew->vord, 2);
    }
    int bFound = 0;
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(1, gm_ApproximateGeneralSurf2Analytic2(kTol, Net(0.0, -1).get(), 0, 1, nullptr, &pzNew));
    EXPECT_EQ(0, gm_ApproximateGeneralSurf2Analytic2(kTol, Net(0.0, -1).get(), 0, 0, &bFound, &pzNew));
    EXPECT_EQ(bFound, 0) << "an empty mask allows no form";
}

} // namespace
