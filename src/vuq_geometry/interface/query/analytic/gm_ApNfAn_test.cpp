// The recognition entry of the geometry layer: every kind the analysis
// library knows is found, with its parameters, and the surface looked at
// stays as it was.
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(ApNfAnTest, ACylinderIsFoundWithItsRadiusAndAxis)
{
    const geotest::SurfacePtr pz = geotest::CylinderPatch({1.0, 2.0, 0.0}, 3.0, 0.0, M_PI / 2, 0.0, 5.0);
    ASSERT_TRUE(pz);
    const int iClsU = pz->uclsflg, iClsV = pz->vclsflg;
    int iType = 0, iRot = 7, iNrm = 7;
    void* pForm = nullptr;
    ASSERT_EQ(0, gm_ApNfAn(kTol, 1e-4, pz.get(), &iType, &pForm, &iRot, &iNrm));
    ASSERT_EQ(NF_TYPE_CYLINDER, iType);
    ASSERT_NE(nullptr, pForm);
    const NF_CYLINDER* pzCyl = static_cast<const NF_CYLINDER*>(pForm);
    EXPECT_NEAR(3.0, pzCyl->rad, 1e-9);
    // The axis is the z axis through (1, 2).
    EXPECT_NEAR(1.0, std::fabs(pzCyl->n_vec[2]), 1e-9);
    const double t = -pzCyl->origin[2] / pzCyl->n_vec[2];
    EXPECT_NEAR(1.0, pzCyl->origin[0] + t * pzCyl->n_vec[0], 1e-9);
    EXPECT_NEAR(2.0, pzCyl->origin[1] + t * pzCyl->n_vec[1], 1e-9);
    // It turns in u; the old plane-only path reported -1 here.
    EXPECT_EQ(0, iRot);
    EXPECT_TRUE(iNrm == 0 || iNrm == 1);
    nfFreGeo(&pForm);
    EXPECT_EQ(iClsU, pz->uclsflg);
    EXPECT_EQ(iClsV, pz->vclsflg);
}

TEST(ApNfAnTest, APlaneComesFirstAndABentPatchIsNothing)
{
    const geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 5}, {4, 0, 0}, {0, 2, 0});
    int iType = 0, iRot = 7, iNrm = 7;
    void* pForm = nullptr;
    ASSERT_EQ(0, gm_ApNfAn(kTol, 1e-4, pzPlane.get(), &iType, &pForm, &iRot, &iNrm));
    EXPECT_EQ(NF_TYPE_PLANE, iType);
    ASSERT_NE(nullptr, pForm);
    EXPECT_NEAR(1.0, std::fabs(static_cast<const NF_PLANE*>(pForm)->n_vec[2]), 1e-12);
    EXPECT_EQ(-1, iRot);
    EXPECT_EQ(-1, iNrm);
    nfFreGeo(&pForm);

    // A cylinder whose radius grows along its height by more than the
    // tolerance is none of the kinds.
    geotest::SurfacePtr pzBent = geotest::CylinderPatch({0, 0, 0}, 3.0, 0.0, M_PI / 2, 0.0, 5.0);
    ASSERT_TRUE(pzBent);
    // Pull the top edge's middle control point outwards.
    double* adTop = pzBent->cpnt + 4 * (1 + 1 * pzBent->ucpnt);
    adTop[0] *= 1.01;
    adTop[1] *= 1.01;
    ASSERT_EQ(0, gm_ApNfAn(kTol, 1e-4, pzBent.get(), &iType, &pForm, &iRot, &iNrm));
    EXPECT_NE(NF_TYPE_PLANE, iType);
    EXPECT_NE(NF_TYPE_CYLINDER, iType);
    if (iType == -1) {
        EXPECT_EQ(nullptr, pForm);
    }
    nfFreGeo(&pForm);
}

TEST(ApNfAnTest, NullArgumentsAreRefused)
{
    const geotest::SurfacePtr pz = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    int iType = 0;
    void* pForm = nullptr;
    EXPECT_EQ(1, gm_ApNfAn(nullptr, 1e-4, pz.get(), &iType, &pForm, nullptr, nullptr));
    EXPECT_EQ(1, gm_ApNfAn(kTol, 1e-4, nullptr, &iType, &pForm, nullptr, nullptr));
    EXPECT_EQ(1, gm_ApNfAn(kTol, 1e-4, pz.get(), nullptr, &pForm, nullptr, nullptr));
    EXPECT_EQ(1, gm_ApNfAn(kTol, 1e-4, pz.get(), &iType, nullptr, nullptr, nullptr));
}

} // namespace
