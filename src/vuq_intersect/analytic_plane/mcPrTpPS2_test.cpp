// The side of a surface boundary relative to a plane, on the 4 by 2 patch
// z = 0, u along x and v along y.
#include "vuq_intersect/analytic_plane/mcPrTpPS2.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_forms.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace evaltest;

const double kCalc[3] = {1e-6, 1e-12, 1e-5};

struct FormFree {
    void operator()(void* p) const { nwFreGeo(&p); }
};
using FormPtr = std::unique_ptr<void, FormFree>;

class PlaneSideTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 11, 1e-4));
    }
};

// A plane record through adO with normal adN; an infinite-plane record
// when bInfinite.
FormPtr Plane(V3 o, V3 n, bool bInfinite = false)
{
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double adN[3] = {n[0] / l, n[1] / l, n[2] / l};
    // Any unit u in the plane, v = n x u.
    double adU[3] = {adN[1], -adN[0], 0.0};
    if (std::fabs(adN[2]) > 0.9)
        adU[0] = 1.0, adU[1] = 0.0, adU[2] = 0.0;
    const double lu = std::sqrt(adU[0] * adU[0] + adU[1] * adU[1] + adU[2] * adU[2]);
    for (double& d : adU)
        d /= lu;
    const double adV[3] = {adN[1] * adU[2] - adN[2] * adU[1], adN[2] * adU[0] - adN[0] * adU[2],
                           adN[0] * adU[1] - adN[1] * adU[0]};
    if (bInfinite) {
        NF_INFINITE_PLANE* pz = nullptr;
        EXPECT_EQ(0, ac_CreateInfinitePlane(o.data(), adU, adV, adN, &pz));
        return FormPtr(pz);
    }
    NF_PLANE* pz = nullptr;
    EXPECT_EQ(0, ac_CreatePlane(o.data(), adU, adV, adN, -10, 10, -10, 10, &pz));
    return FormPtr(pz);
}

TEST_F(PlaneSideTest, RelationOfEachSide)
{
    SurfacePtr pzPatch = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 0, 1}},
                                     {0, 0, 1, 1}, {0, 0, 1, 1});
    struct Case {
        const char* what;
        V3 o, n;
        bool bInfinite;
        int iSide;
        int iRelation;
        double dMax;
    };
    const double h = std::sqrt(0.5);
    const Case aCase[] = {
        {"v start on y = 0", {0, 0, 0}, {0, 1, 0}, false, 1, 0, 0.0},
        {"the same plane as an infinite plane", {0, 0, 0}, {0, 1, 0}, true, 1, 0, 0.0},
        {"u end short of x = 5", {5, 0, 0}, {1, 0, 0}, false, 4, 2, 1.0},
        {"u start, x = 5 behind it", {5, 0, 0}, {1, 0, 0}, true, 3, 3, 5.0},
        // y = x - 2 crosses the v-start side at x = 2; the farthest samples
        // (order 2, one span: x = 1 and x = 3) lie 1 / sqrt 2 from it.
        {"v start crossing y = x - 2", {2, 0, 0}, {1, -1, 0}, false, 1, 1, h},
        // Square to the outward direction: the first sample decides 3.
        {"v end under z = 1", {0, 0, 1}, {0, 0, 1}, false, 2, 3, 1.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        FormPtr pzPlane = Plane(c.o, c.n, c.bInfinite);
        int iRelation = -1;
        double dMax = -1.0;
        ASSERT_EQ(0, mcPrTpPS2(kCalc, static_cast<const NF_PLANE*>(pzPlane.get()), pzPatch.get(), c.iSide,
                               &iRelation, &dMax));
        EXPECT_EQ(c.iRelation, iRelation);
        EXPECT_NEAR(c.dMax, dMax, 1e-9);
    }
    FormPtr pzPlane = Plane({0, 0, 0}, {0, 1, 0});
    int iRelation = -1;
    double dMax = -1.0;
    EXPECT_EQ(2, mcPrTpPS2(kCalc, static_cast<const NF_PLANE*>(pzPlane.get()), pzPatch.get(), 5, &iRelation, &dMax));
    EXPECT_EQ(-1, iRelation);
    // Without a model the on-plane distance cannot be read: a failure code
    // that keeps its step, the outputs untouched.
    ax_SetModel(nullptr);
    const int iRc = mcPrTpPS2(kCalc, static_cast<const NF_PLANE*>(pzPlane.get()), pzPatch.get(), 1, &iRelation, &dMax);
    ax_SetModel(m_pzModel);
    EXPECT_GT(iRc, 100);
    EXPECT_EQ(7, iRc % 100);
    EXPECT_EQ(-1, iRelation);
    EXPECT_EQ(-1.0, dMax);
}

} // namespace
