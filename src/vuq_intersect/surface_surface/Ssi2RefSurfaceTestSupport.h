// Test support of the reference-surface tree, the classification and the
// patch-curve intersection: surfaces made by the kernel's constructors with
// hand-checkable shapes and the distance of a point to each.
//
//   PlaneZ(h)             z = h over [-2, 2]^2, normal +z.
//   CylinderZ(r)          radius r about the z axis, z in [-1, 1], normal
//                         away from the axis.
//   CylinderX(r)          the same about the x axis, x in [-1, 1].
//   SphereAt(c, r)        the sphere from the analytic constructor.
//   Bump()                bicubic z = 0.6 (x^2 + y^2) - 0.5 over [-1, 1]^2
//                         in control points, crossing z = 0.
#ifndef SSI2_REF_SURFACE_TEST_SUPPORT_H
#define SSI2_REF_SURFACE_TEST_SUPPORT_H

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ssi2test {

using geotest::Point3;
using geotest::SurfacePtr;

inline SurfacePtr PlaneZ(double h)
{
    return geotest::Plane({-2, -2, h}, {4, 0, 0}, {0, 4, 0});
}

inline SurfacePtr CylinderZ(double r)
{
    return geotest::FullCylinder({0, 0, 0}, r, -1, 1);
}

// (x, y, z) -> (z, x, y) turns the z axis into the x axis.
inline SurfacePtr CylinderX(double r)
{
    SurfacePtr p = CylinderZ(r);
    if (p)
        for (int i = 0; i < p->ucpnt * p->vcpnt; ++i) {
            double* q = p->cpnt + 4 * i;
            const double x = q[0], y = q[1], z = q[2];
            q[0] = z;
            q[1] = x;
            q[2] = y;
        }
    return p;
}

inline SurfacePtr SphereAt(const Point3& c, double r)
{
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, w[3] = {0, 0, 1};
    NF_SPHERE* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateSphere(c.data(), u, v, w, r, 0.0, 2.0 * M_PI, 0.0, M_PI, &pzForm));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, gm_CnvSphereToNURB(0, 0, pzForm, &pz));
    void* pv = pzForm;
    nfFreGeo(&pv);
    return SurfacePtr(pz);
}

inline SurfacePtr Bump()
{
    std::vector<double> v;
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    for (int j = 0; j < 4; ++j)      // v
        for (int i = 0; i < 4; ++i) {  // u fastest
            const double x = -1.0 + 2.0 * i / 3.0, y = -1.0 + 2.0 * j / 3.0;
            v.insert(v.end(), {x, y, 0.6 * (x * x + y * y) - 0.5, 1.0});
        }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

inline Point3 At(const NF_SURFACE* pz, double u, double v)
{
    Point3 p{};
    EXPECT_EQ(0, nfSfVect(pz, u, v, 0, p.data(), nullptr, nullptr));
    return p;
}

// Distance to the surface by the kernel's projection.
inline double DistTo(NF_SURFACE* pz, const Point3& p)
{
    double adFoot[3], u = 0, v = 0, d = 0;
    int iStatus = 0;
    EXPECT_LE(nfSfPrp0(pz, p.data(), adFoot, &u, &v, &d, &iStatus), 0);
    return d;
}

// Model tolerance 0.001 and angle tolerance 1 degree.
class Ssi2Fixture : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    vuq::KitSsi2Option Option() const { return vuq::KitSsi2Option(m_adTol, m_dTol); }

    double m_adTol[3] = {1e-4, 1e-10, 1e-3};
    double m_dTol = 1e-3;
};

} // namespace ssi2test

#endif
