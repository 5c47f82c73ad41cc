// Representation changes of the G1 fit's work surface: refinement to a
// cubic net that evaluates the same, and knot removal only every fourth
// round and within the cap.
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints_internal.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_insert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace hl_g1fit;

class G1FitSurfaceTest : public tjtest::TangentJoinFixture {
protected:
    void SetUp() override
    {
        tjtest::TangentJoinFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    void Point(const NF_SURFACE* pz, double u, double v, double ad[3])
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pz, ad, nullptr, nullptr));
    }
    double m_adTol[3] = {0, 0, 0};
};

// A bilinear patch comes out bicubic, polynomial, of general form, and the
// same surface.
TEST_F(G1FitSurfaceTest, RefinementRaisesLowOrdersAndKeepsTheShape)
{
    QrvErrorLogScope zLog;
    NF_SURFACE* pz = tjtest::Bilinear({{0, 0, 0}, {1, 0, 0.2}, {0, 1, 0.1}, {1, 1, 0.5}}).release();
    na::SurfaceHolder zOrg;
    ASSERT_EQ(0, nfCpyNbf(pz, zOrg.Out()));
    int bPolynomial = -1;
    ASSERT_EQ(0, st_RefineBaseSurface_2(m_adTol, &pz, 1, &bPolynomial));
    na::SurfaceHolder zRefined(pz);
    EXPECT_EQ(1, bPolynomial);
    EXPECT_EQ(4, pz->uord);
    EXPECT_EQ(4, pz->vord);
    EXPECT_EQ(0, pz->type);
    for (const auto& uv : {std::array<double, 2>{0.3, 0.7}, std::array<double, 2>{0.9, 0.1}}) {
        double a[3], b[3];
        Point(zOrg.Get(), uv[0], uv[1], a);
        Point(pz, uv[0], uv[1], b);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[k], b[k], 1e-9);
    }
}

// A Bezier patch with a redundant knot in u and in v: rounds that are not
// multiples of 4 remove nothing; round 4 removes both; a count that would
// reach 24 keeps the surface; a multiple of 12 resets the count.
TEST_F(G1FitSurfaceTest, KnotsGoOnlyEveryFourthRoundWithinTheCap)
{
    QrvErrorLogScope zLog;
    struct Case {
        const char* acName;
        int iRound;
        int nCountBefore;
        int nRemoved;  // u + v taken
        int nCountAfter;
    };
    for (const Case c : {Case{"round 0", 0, 0, 0, 0}, Case{"round 3", 3, 0, 0, 0}, Case{"round 4", 4, 0, 2, 2},
                         Case{"cap reached", 8, 22, 0, 24}, Case{"reset after removal", 12, 0, 2, 0},
                         Case{"reset with the cap reached", 24, 30, 0, 0}}) {
        SCOPED_TRACE(c.acName);
        std::vector<double> vCpt;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                vCpt.insert(vCpt.end(), {i / 3.0, j / 3.0, 0.1 * std::sin(i + 2.0 * j), 1.0});
        const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(4, 4, 4, 4, vCpt.data(), k, k, &pz));
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        int32_t iIndex = 0;
        ASSERT_EQ(0, nfInsNt(&zTol, 1, 0.5, &iIndex, &pz));
        ASSERT_EQ(0, nfInsNt(&zTol, 2, 0.25, &iIndex, &pz));
        na::SurfaceHolder zHold(pz);
        int nCount = c.nCountBefore, nu = -1, nv = -1;
        NF_SURFACE* pzWork = zHold.Release();
        const int iRc = st_RemoveKnots_2(m_adTol, c.iRound, &nCount, &pzWork, &nu, &nv);
        zHold.Reset(pzWork);
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(c.nRemoved, nu + nv);
        EXPECT_EQ(5 - (c.nRemoved > 0 ? 1 : 0), zHold.Get()->ucpnt);
        EXPECT_EQ(c.nCountAfter, nCount);
    }
}

// The flags read from one surface and written onto another: the pole and
// closed flags arrive, and the pole side's control points collapse onto one
// point.
TEST_F(G1FitSurfaceTest, FlagsCarryOverAndPoleSidesCollapse)
{
    QrvErrorLogScope zLog;
    NF_SURFACE* pzFrom = tjtest::Bilinear({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}).release();
    NF_SURFACE* pzTo = tjtest::Bilinear({{0, 0, 0}, {1, 0, 0.2}, {0, 1, 0.1}, {1, 1, 0.5}}).release();
    na::SurfaceHolder zFrom(pzFrom), zTo(pzTo);
    pzFrom->upolflg = 1;
    pzFrom->vpolflg = 0;
    pzFrom->uclsflg = 0;
    pzFrom->vclsflg = 1;
    int aiFlags[4] = {-9, -9, -9, -9};
    ASSERT_EQ(0, st_GetNbfFlags_2(pzFrom, aiFlags));
    EXPECT_EQ(1, aiFlags[0]);
    EXPECT_EQ(0, aiFlags[1]);
    EXPECT_EQ(0, aiFlags[2]);
    EXPECT_EQ(1, aiFlags[3]);
    ASSERT_EQ(0, st_SetNbfFlags_2(m_adTol, pzTo, aiFlags));
    EXPECT_EQ(1, pzTo->upolflg);
    EXPECT_EQ(1, pzTo->vclsflg);
    // The u-start boundary: control points (0, 0) and (0, 1), stored u fastest.
    const double* a = pzTo->cpnt;
    const double* b = pzTo->cpnt + 4 * pzTo->ucpnt;
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-12) << k;
}

} // namespace
