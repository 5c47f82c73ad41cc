#include "vuq_apx/surface_approximation/ax_ApproximateAnalyticSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

template <class F>
void SetFrame(F* p)
{
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k)
        p->origin[k] = 0.0, p->u_vec[k] = x[k], p->v_vec[k] = y[k], p->n_vec[k] = n[k];
}

// Radius 2 about the z axis, a half turn, height 0 to 3.
NF_CYLINDER HalfCylinder()
{
    NF_CYLINDER z{};
    z.type = NF_TYPE_CYLINDER;
    SetFrame(&z);
    z.rad = 2.0, z.bgnang = 0.0, z.endang = M_PI, z.botheight = 0.0, z.topheight = 3.0;
    return z;
}

class AnalyticApproximationTest : public BrepBodyFixture {
protected:
    // A trimmed surface holding the given net; returns its own record.
    NF_SURFACE* TSurWith(const NF_SURFACE* pzNet, AX_ELEMENT** ppTSur)
    {
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        *ppTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        EXPECT_EQ(0, ax_UpdateTSurGeometry(*ppTSur, pzNet));
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(*ppTSur, &pz));
        return pz;
    }

    // Largest deviation of the net from the cylinder r = 2, 0 <= z <= 3,
    // sampled densely over the parameter range.
    static double CylinderDeviation(const NF_SURFACE* pz)
    {
        const ZB_TOL zTol{1e-9, 1e-13, 1e-6};
        const double u0 = pz->uknot[0], u1 = pz->uknot[pz->ucpnt + pz->uord - 1];
        const double v0 = pz->vknot[0], v1 = pz->vknot[pz->vcpnt + pz->vord - 1];
        double dMax = 0.0;
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 40; ++j) {
                double p[3];
                EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 40, v0 + (v1 - v0) * j / 40, pz, p, nullptr,
                                      nullptr));
                dMax = std::fmax(dMax, std::fabs(std::hypot(p[0], p[1]) - 2.0));
                dMax = std::fmax(dMax, std::fmax(-p[2], p[2] - 3.0));
            }
        return dMax;
    }
};

// Order 3 round the axis is the expected net and stays; a net raised to
// order 4 there is rebuilt from the form, back to order 3 and still on the
// cylinder.
TEST_F(AnalyticApproximationTest, CylinderNetIsRebuiltOnlyWhenNotQuadraticRoundTheAxis)
{
    const NF_CYLINDER zForm = HalfCylinder();
    NF_SURFACE* pzQuadratic = nullptr;
    ASSERT_EQ(0, gm_CnvCylinderToNURB(1, 1, &zForm, &pzQuadratic));
    ASSERT_EQ(3, pzQuadratic->vord);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));

    AX_ELEMENT* pTSur = nullptr;
    NF_SURFACE* pz = TSurWith(pzQuadratic, &pTSur);
    const std::vector<double> vdBefore(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    EXPECT_EQ(0, ax_ApproximateCylinder(adTol, pTSur));
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    EXPECT_EQ(3, pz->vord);
    EXPECT_EQ(vdBefore, std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt));

    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NF_SURFACE* pzRaised = nullptr;
    ASSERT_EQ(0, nfDupNbf(&zTol, 1, 4, pzQuadratic, &pzRaised));
    ASSERT_EQ(4, pzRaised->vord);
    // The raise keeps the shape but not the form: give it back.
    NF_CYLINDER* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateCylinder(zForm.origin, zForm.u_vec, zForm.v_vec, zForm.n_vec, zForm.rad, zForm.bgnang,
                                   zForm.endang, zForm.botheight, zForm.topheight, &pzForm));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pzRaised, pzForm));
    pzRaised->type = NF_TYPE_CYLINDER, pzRaised->rotprm = 1, pzRaised->nrmdir = 1;
    pz = TSurWith(pzRaised, &pTSur);
    ASSERT_EQ(4, pz->vord);
    EXPECT_EQ(0, ax_ApproximateCylinder(adTol, pTSur));
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    EXPECT_EQ(3, pz->vord);
    EXPECT_LT(CylinderDeviation(pz), 1e-9);
    nfFreNbf(&pzRaised);
    nfFreNbf(&pzQuadratic);
}

// The rotation direction of a net that lost it is found and kept, even when
// the net itself is left as it is.
TEST_F(AnalyticApproximationTest, AnUnknownRotationDirectionIsDecidedAndStored)
{
    NF_CONE zCone{};
    zCone.type = NF_TYPE_CONE;
    SetFrame(&zCone);
    zCone.apxang = M_PI / 6, zCone.bgnang = 0.0, zCone.endang = M_PI, zCone.topheight = 2.0,
    zCone.botheight = 1.0;
    NF_SURFACE* pzCone = nullptr;
    ASSERT_EQ(0, gm_CnvConeToNURB(0, 1, &zCone, &pzCone));
    ASSERT_EQ(3, pzCone->uord);
    pzCone->rotprm = -1;
    AX_ELEMENT* pTSur = nullptr;
    TSurWith(pzCone, &pTSur);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(0, ax_ApproximateCone(adTol, pTSur));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    EXPECT_EQ(0, pz->rotprm);
    EXPECT_EQ(3, pz->uord);
    nfFreNbf(&pzCone);
}

TEST_F(AnalyticApproximationTest, NullArgumentsAreRefused)
{
    double adTol[3] = {1e-6, 1e-12, 1e-4};
    EXPECT_EQ(2, ax_ApproximateSphere(adTol, nullptr));
    EXPECT_EQ(2, ax_ApproximateTorus(nullptr, nullptr));
}

}  // namespace
