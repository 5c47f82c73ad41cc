// The kernel's surface-approximation entries: results within the distance
// tolerance of the source, and the same surfaces as the geometry layer's
// approximation given the model's tolerances.
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/mkRmvSeg.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mkapnb38.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class KernelSurfaceApproximation : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-3));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dTol0));
        ASSERT_EQ(0, ax_GetTolByIndex(3, &m_dTol3));
    }
    const double m_adTol[3] = {1e-5, 1e-10, 1e-3};
    double m_dTol0 = 0.0, m_dTol3 = 0.0;
};

// A rational patch: each entry gives a non-rational surface on the source
// within the distance tolerance at 32 x 32 samples, equal to what the
// geometry layer makes with the model's tolerances and the entry's options.
TEST_F(KernelSurfaceApproximation, EntriesForwardTheirOptions)
{
    const double w = std::sqrt(0.5);
    const double aadArc[3][3] = {{2, 0, 1}, {2, 2, w}, {0, 2, 1}};
    std::vector<double> vCpt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const double wt = aadArc[i][2], dx = (j == 1 || j == 2) ? 0.3 : 0.0;
            vCpt.insert(vCpt.end(), {(aadArc[i][0] + dx) * wt, aadArc[i][1] * wt, 1.2 * j * wt, wt});
        }
    const double adU[] = {0, 0, 0, 1, 1, 1}, adV[] = {0, 0, 0, 0, 1, 1, 1, 1};
    grh::SurfaceHolder zSrc;
    ASSERT_EQ(0, nfStNURB(3, 4, 3, 4, vCpt.data(), adU, adV, &zSrc.p));

    struct Entry {
        const char* acName;
        std::function<int(NF_SURFACE**)> fKernel;
        double dStraight;
        int bCheck;
    };
    const Entry aEntry[] = {
        {"mkApNb38", [&](NF_SURFACE** pp) { return mkApNb38(m_adTol, zSrc.p, pp); }, -1.0, 0},
        {"mkApNb39", [&](NF_SURFACE** pp) { return mkApNb39(m_adTol, 10.0, zSrc.p, pp); }, 10.0, 0},
        {"mkApNb40", [&](NF_SURFACE** pp) { return mkApNb40(m_adTol, 10.0, 1, zSrc.p, pp); }, 10.0, 1},
        {"ax_ApproximateNbf",
         [&](NF_SURFACE** pp) {
             return ax_ApproximateNbf(m_adTol, -1.0, 5.0, 1, 0, -1, zSrc.p, pp, nullptr, nullptr);
         },
         5.0, 1},
    };
    const GrgGeometryRoutines zCtx(m_pzModel);
    for (const Entry& e : aEntry) {
        SCOPED_TRACE(e.acName);
        grh::SurfaceHolder zOut, zRef;
        ASSERT_EQ(0, e.fKernel(&zOut.p));
        ASSERT_NE(nullptr, zOut.p);
        EXPECT_EQ(0, zOut.p->uratflg == 1 || zOut.p->vratflg == 1);
        EXPECT_LT(sapxt::MaxDevTo(zOut.p, {0, 1, 0, 1}, zSrc.p, 31), m_adTol[2]);
        ASSERT_EQ(0, gr_mkApNb39(&zCtx, m_adTol, m_dTol0, m_dTol3, -1.0, e.dStraight, e.bCheck, 0, -1, zSrc.p,
                                 &zRef.p, nullptr, nullptr));
        EXPECT_EQ(0.0, sapxt::MaxGap(zOut.p, {0, 1, 0, 1}, zRef.p, {0, 1, 0, 1}, 31));
    }
    // Nothing short to remove.
    NF_SURFACE* pzNone = nullptr;
    EXPECT_LT(mkRmvSeg(m_adTol, zSrc.p, &pzNone), 0);
    EXPECT_EQ(nullptr, pzNone);
}

} // namespace
