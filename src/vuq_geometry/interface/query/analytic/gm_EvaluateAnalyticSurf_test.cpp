// Evaluating the analytic form of a surface, attaching it first or dropping
// an unusable one on request.
#include "vuq_geometry/interface/query/analytic/gm_EvaluateAnalyticSurf.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The third value is the lower size limit of the evaluation and the first sets the upper one, so
// the cases below depend on both.
const double kTol[3] = {1e-4, 1e-12, 1e-3};

// The free routine takes the address of a pointer, which the deleter's own copy p provides.
struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;

// A quarter of the cylinder of radius 2 about the z axis, height 3, the
// circle along u; typed as a cylinder, no form attached.
SurfacePtr QuarterCylinder()
{
    // The middle weight of a quarter circle is cos 45° = sqrt(0.5); with end weights of 1 the
    // quadratic curve is an exact arc.
    const double s = std::sqrt(0.5);
    const double aadCircle[3][3] = {{1, 0, 1}, {1, 1, s}, {0, 1, 1}};
    std::vector<double> vCpnt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // Points are stored multiplied by their weight, with v running fastest. For i = 1 and
            // j = 1 the entry is (2w, 2w, 3w, w) with w = 0.707, which stands for the point (2, 2,
            // 3).
            const double w = aadCircle[i][2];
            vCpnt.insert(vCpnt.end(), {2.0 * aadCircle[i][0] * w, 2.0 * aadCircle[i][1] * w, 3.0 * j * w, w});
        }
    // Each knot vector has as many entries as points plus order, 3 + 3 and 2 + 2. The repeated end
    // knots make the patch begin and end on its outer control points.
    const double adU[6] = {0, 0, 0, 1, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 3, 2, vCpnt.data(), adU, adV, &p));
    // The weights vary along u but not along v, and the two rational flags say so.
    p->type = NF_TYPE_CYLINDER;
    p->uratflg = 1;
    p->vratflg = 0;
    p->rotprm = 0;
    return SurfacePtr(p);
}

// Radius and heights may differ from the surface's net, since the cases using this helper judge
// the form record. A failed ASSERT leaves only this helper, not the calling test.
void AttachCylinder(NF_SURFACE* pz, double dRadius, double dBottom, double dTop)
{
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_CYLINDER* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateCylinder(o, u, v, n, dRadius, 0.0, M_PI / 2, dBottom, dTop, &pzForm));
    ASSERT_EQ(0, ac_SetNbfCylinder(pz, pzForm));
}

// Starting at -1 keeps a flag that was not written from passing as a yes or a no.
int Has(const NF_SURFACE* pz)
{
    int bHas = -1;
    EXPECT_EQ(0, ac_CheckNbfAnalytic(pz, &bHas));
    return bHas;
}

class EvaluateNbfAnalyticTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it provides the model whose tolerances are set next.
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(EvaluateNbfAnalyticTest, AMissingFormIsAttachedOnlyWhenAsked)
{
    SurfacePtr pz = QuarterCylinder();
    int bBad = -1;
    // Dropping is switched on, yet the type must survive: without a form nothing is judged bad, so
    // the drop is not reached.
    EXPECT_EQ(0, gm_EvaluateNbfAnalytic(kTol, 0, 1, pz.get(), &bBad));
    EXPECT_EQ(0, bBad);
    EXPECT_EQ(0, Has(pz.get()));
    EXPECT_EQ(NF_TYPE_CYLINDER, pz->type);

    bBad = -1;
    EXPECT_EQ(0, gm_EvaluateNbfAnalytic(kTol, 1, 1, pz.get(), &bBad));
    EXPECT_EQ(0, bBad);
    EXPECT_EQ(1, Has(pz.get()));
    EXPECT_EQ(NF_TYPE_CYLINDER, pz->type);
    EXPECT_EQ(0, m_zLog.Count());
}

// Degenerate (radius or height below the fitting tolerance) or unbounded
// (beyond coincidence x 1e11 = 1e7) cylinders are unusable.
TEST_F(EvaluateNbfAnalyticTest, AnUnusableFormIsKeptOrDroppedBySwitch)
{
    // Height is the difference of the two ends: from 1.0 to 1.0 + 1e-4 it is 1e-4, a tenth of the
    // fitting tolerance, and from 0 to 2e7 it is twice the upper limit.
    const struct {
        const char* acName;
        double dRadius, dBottom, dTop;
        int bBad;
    } azCases[] = {{"the surface's own", 2.0, 0.0, 3.0, 0},
                   {"radius below fitting", 1e-4, 0.0, 3.0, 1},
                   {"no height", 2.0, 1.0, 1.0 + 1e-4, 1},
                   {"far away height", 2.0, 0.0, 2e7, 1},
                   {"huge radius", 2e7, 0.0, 3.0, 1}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        for (int bDrop : {0, 1}) {
            // A new surface is built for each switch setting, because a drop changes the type and
            // removes the form.
            SurfacePtr pz = QuarterCylinder();
            AttachCylinder(pz.get(), c.dRadius, c.dBottom, c.dTop);
            int bBad = -1;
            EXPECT_EQ(0, gm_EvaluateNbfAnalytic(kTol, 0, bDrop, pz.get(), &bBad));
            EXPECT_EQ(c.bBad, bBad);
            // Only a bad form with the switch on disappears; in the other three combinations form
            // and type must stay.
            const bool bDropped = c.bBad && bDrop;
            EXPECT_EQ(bDropped ? 0 : 1, Has(pz.get()));
            EXPECT_EQ(bDropped ? -1 : NF_TYPE_CYLINDER, pz->type);
        }
    }
}

TEST_F(EvaluateNbfAnalyticTest, NullArgumentsAreRefused)
{
    SurfacePtr pz = QuarterCylinder();
    int bBad = 0;
    EXPECT_EQ(1, gm_EvaluateNbfAnalytic(kTol, 1, 1, pz.get(), nullptr));
    EXPECT_EQ(1, gm_EvaluateNbfAnalytic(kTol, 1, 1, nullptr, &bBad));
    // The refusal must be reported under the routine's name as well as returned as a code.
    EXPECT_TRUE(m_zLog.Has("gm_EvaluateNbfAnalytic", "NULL pointer"));
}

} // namespace
