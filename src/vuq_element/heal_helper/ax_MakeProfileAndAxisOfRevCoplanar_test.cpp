// Surfaces of revolution with a profile out of the axis plane rebuilt with
// the profile turned into one half-plane: radii at every height kept.
#include "vuq_element/heal_helper/ax_MakeProfileAndAxisOfRevCoplanar.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_revolution_form.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class RevolutionProfileTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        m_pzBody = NewBody();
    }
    // A trimmed surface on the revolution about z of the line from (1, 0,
    // 0) to the top end, a quarter turn.
    AX_ELEMENT* RevolvedLine(const geotest::Point3& top, double dSweep)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pTSur = b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        geotest::CurvePtr pLine = geotest::Line({1, 0, 0}, top);
        const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        NF_REVOLUTION* pzForm = nullptr;
        EXPECT_EQ(0, ac_CreateRevolution(o, u, v, n, 0.0, dSweep, 0.0, 1.0, pLine.get(), &pzForm));
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, gm_CnvRevolutionToNURB(0, pzForm, &pzSurface));
        void* pv = pzForm;
        nfFreGeo(&pv);
        AX_ELEMENT* pSurface = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        EXPECT_EQ(0, ax_ReplaceSurfaceGeometry(pSurface, pzSurface));
        nfFreNbf(&pzSurface);
        return pTSur;
    }
    const NF_REVOLUTION* FormOf(AX_ELEMENT* pTSur)
    {
        AX_ELEMENT* pSurface = nullptr;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        EXPECT_EQ(0, ax_GetSurfGeometryPtr(pSurface, &pz));
        const NF_REVOLUTION* pzForm = nullptr;
        EXPECT_EQ(0, ac_GetNbfConstRevolution(pz, &pzForm));
        return pzForm;
    }
    double m_adTol[3] = {};
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(RevolutionProfileTest, AProfileInTheAxisPlaneStays)
{
    AX_ELEMENT* pTSur = RevolvedLine({1.5, 0, 1}, M_PI / 2);
    int fChanged = -1;
    ASSERT_EQ(0, ax_MakeProfileAndAxisOfRevCoplanar2(m_adTol, 0.001, pTSur, &fChanged));
    EXPECT_EQ(0, fChanged);
}

TEST_F(RevolutionProfileTest, ATwistedProfileIsTurnedIntoOnePlane)
{
    // The upper end lies 30 degrees round the axis from the lower one.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    AX_ELEMENT* pTSur = RevolvedLine({c, s, 1}, M_PI / 2);
    int fChanged = -1;
    ASSERT_EQ(0, ax_MakeProfileAndAxisOfRevCoplanar2(m_adTol, 0.001, pTSur, &fChanged));
    ASSERT_EQ(1, fChanged);

    // Every point of the new profile keeps the radius the old surface had
    // at its height: r^2 = (1 - z + z c)^2 + (z s)^2.
    const NF_REVOLUTION* pzForm = FormOf(pTSur);
    ASSERT_NE(nullptr, pzForm);
    ASSERT_NE(nullptr, pzForm->prfcrv);
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, ac_GetNbcParamRange(pzForm->prfcrv, &t0, &t1));
    for (int i = 0; i <= 10; ++i) {
        double p[3], d[3];
        ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + (t1 - t0) * i / 10, pzForm->prfcrv, p, d, nullptr));
        const double z = p[2];
        const double r = std::hypot(p[0], p[1]);
        EXPECT_NEAR(std::hypot(1 - z + z * c, z * s), r, 0.002) << i;
    }
    ASSERT_EQ(0, ax_MakeProfileAndAxisOfRevCoplanar2(m_adTol, 0.001, pTSur, &fChanged));
    EXPECT_EQ(0, fChanged) << "coplanar now";
}

TEST_F(RevolutionProfileTest, OtherSurfacesAreLeftAlone)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    int fChanged = -1;
    ASSERT_EQ(0, ax_MakeProfileAndAxisOfRevCoplanar2(m_adTol, 0.001, b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                                                     &fChanged));
    EXPECT_EQ(0, fChanged);
}

} // namespace
