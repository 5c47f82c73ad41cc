// Knot insertion by constraint gaps: runs split at parameter jumps, the u/v
// rule of the G1/G2 measures, one knot per span, order raising, and the stop
// when every marked span is too narrow.
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"
#include "vuq_geometry/interface/fitting/st_CheckC0GapAndInsertKnots.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void st_FreeD(double** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

class ConstraintKnotInsertion : public fittest::FittingModelFixture {};

TEST_F(ConstraintKnotInsertion, C0RunsSplitAtJumpsAndKnotsGoIntoWideSpansOnly)
{
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    std::vector<GM_C0_CONSTRAINT_POINT> v(4);
    const double adU[4] = {0.1, 0.2, 0.7, 0.8};
    for (int i = 0; i < 4; ++i) {
        v[i].uv[0] = adU[i];
        v[i].uv[1] = 0.5;
        v[i].gap = 0.5;
    }
    GM_C0_CONSTRAINT_POINT_TABLE zt = {4, 0.5, {0.1, 0.5}, v.data()};
    int32_t nU = 0, nV = 0;
    double *pdU = nullptr, *pdV = nullptr;
    ASSERT_EQ(0, st_CreateInsertParametersForC0Gap(m_adTol, m_adTol[2], pPlane.get(), &zt, &nU, &pdU, &nV, &pdV));
    // 0.2 -> 0.7 is a jump: two runs, one parameter each.
    ASSERT_EQ(2, nU);
    EXPECT_DOUBLE_EQ(0.15, pdU[0]);
    EXPECT_DOUBLE_EQ(0.75, pdU[1]);
    EXPECT_EQ(2, nV);
    st_FreeD(&pdU);
    st_FreeD(&pdV);
    // The plane is raised to order 4 in u and v and its single span gets one
    // knot at its middle although two parameters fall into it.
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, st_CheckC0GapAndInsertKnots(m_adTol, pPlane.get(), &zt, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(4, pzNew->uord);
    EXPECT_EQ(5, pzNew->ucpnt);
    EXPECT_DOUBLE_EQ(0.5, pzNew->uknot[4]);
    EXPECT_EQ(0, pzNew->uclsflg);
    nfFreNbf(&pzNew);
    // Within the fitting tolerance: no parameters, an unchanged copy.
    for (auto& z : v)
        z.gap = 0.5 * m_adTol[2];
    ASSERT_EQ(0, st_CheckC0GapAndInsertKnots(m_adTol, pPlane.get(), &zt, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(2, pzNew->uord);
    nfFreNbf(&pzNew);
    // A patch narrower than twice the point tolerance is never split.
    for (auto& z : v)
        z.gap = 0.5;
    geotest::SurfacePtr pTiny = geotest::Plane({0, 0, 0}, {1e-5, 0, 0}, {0, 1e-5, 0});
    EXPECT_EQ(GM_NO_KNOT_INSERTED, st_CheckC0GapAndInsertKnots(m_adTol, pTiny.get(), &zt, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(1, st_CheckC0GapAndInsertKnots(m_adTol, nullptr, &zt, &pzNew));
}

TEST_F(ConstraintKnotInsertion, G1MeasuresChooseTheDirectionAndRunsStopAtCurveEnds)
{
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    struct Case {
        double su, sv;  // sums of the u-side and v-side measures over the run
        int32_t nU, nV;
    };
    for (const Case& c : {Case{10, 2, 1, 0}, Case{10, 5, 1, 1}, Case{2, 10, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.su << " " << c.sv);
        // Samples 0..3 of one curve: the first makes a run of its own; 1 and 2
        // are over but follow it, so they start no run; 3 closes nothing.
        // Samples 4..6 of another curve, 5 and 6 over: one run of two.
        std::vector<GM_CONSTRAINT_POINT> v(7);
        const double adMeasure[7] = {1, 1, 1, 0, 0, 1, 1};
        for (int i = 0; i < 7; ++i) {
            v[i].uv[0] = 0.1 * i;
            v[i].uv[1] = 0.05 * i;
            v[i].measure[0] = adMeasure[i];
        }
        for (int i : {0, 3, 4})
            gm_SetConstraintFlag(&v[i].flags, GM_CPT_FLAG_CURVE_END, true);
        v[0].measure[1] = 1;  // the lone start sample inserts in u only
        v[5].measure[1] = c.su;
        v[5].measure[2] = c.sv;
        GM_CONSTRAINT_POINT_TABLE zt = {7, 1, 0, {0, 0}, v.data()};
        int32_t nU = 0, nV = 0;
        double *pdU = nullptr, *pdV = nullptr;
        ASSERT_EQ(0, st_CreateInsertParametersForG1Gap(m_adTol, 0.5, pPlane.get(), &zt, 0, &nU, &pdU, &nV, &pdV));
        ASSERT_EQ(c.nU + 1, nU);
        EXPECT_DOUBLE_EQ(0.05, pdU[0]);
        if (c.nU > 0) {
            EXPECT_DOUBLE_EQ(0.55, pdU[1]);
        }
        ASSERT_EQ(c.nV, nV);
        if (c.nV > 0) {
            EXPECT_DOUBLE_EQ(0.275, pdV[0]);
        }
        st_FreeD(&pdU);
        st_FreeD(&pdV);
    }
}

} // namespace
