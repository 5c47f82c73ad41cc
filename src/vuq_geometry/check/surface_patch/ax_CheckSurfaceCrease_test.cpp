// Creases at patch joints, the aspect of long surfaces, division of a long
// surface at its degenerate end, and relatively narrow spans.
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/check/surface_patch/gm_CheckRelativelyNarrowPatch.h"

#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using patchtest::Bilinear;
using patchtest::Knots;
using patchtest::Net;
using patchtest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

class SurfaceCrease : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        for (int i : {0, 5, 6})
            ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, i, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
        ax_GetSwitch(AX_SW_DIVIDE_CREASE_SRF, &m_iSwitch4);
        ax_GetSwitch(AX_SW_CHK_DVD_SRF_ASPCT, &m_iSwitch21);
        ax_SetSwitch(AX_SW_CHK_DVD_SRF_ASPCT, 1);
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_DIVIDE_CREASE_SRF, m_iSwitch4);
        ax_SetSwitch(AX_SW_CHK_DVD_SRF_ASPCT, m_iSwitch21);
        axtest::KernelModelFixture::TearDown();
    }
    int m_iSwitch4 = 0, m_iSwitch21 = 0;
};

struct Result {
    int nU = -1, nV = -1, iAspect = -1;
    double* pdU = nullptr;
    double* pdAU = nullptr;
    double* pdV = nullptr;
    double* pdAV = nullptr;
    ~Result()
    {
        for (double** pp : {&pdU, &pdAU, &pdV, &pdAV})
            ax_free(reinterpret_cast<void**>(pp));
    }
    int Run(NF_SURFACE* p, int bSimple = 0, int bAll = 0)
    {
        return ax_CheckSurfaceCrease2(kTol, p, bSimple, bAll, &nU, &pdU, &pdAU, &nV, &pdV, &pdAV, &iAspect);
    }
};

// Two bicubic patches in u over a 6 x 3 rectangle; the second turns up by
// dRise per control row, so the joint row bends by atan(dRise).
SurfacePtr TwoPatches(double dRise)
{
    return Net(4, 4, Knots(4, {0.5, 0.5, 0.5}), Knots(4, {}), [dRise](int i, int j) {
        return geotest::Point3{double(i), double(j), i > 3 ? dRise * (i - 3) : 0.0};
    });
}

// As TwoPatches(1), but the second patch shrunk to 0.001 per control row and
// its joint moved to u = 0.999.
SurfacePtr SkinnyEnd()
{
    return Net(4, 4, Knots(4, {0.999, 0.999, 0.999}), Knots(4, {}), [](int i, int j) {
        const double s = i > 3 ? 0.001 * (i - 3) : 0.0;
        return geotest::Point3{i > 3 ? 3.0 + s : double(i), double(j), s};
    });
}

TEST_F(SurfaceCrease, CreaseAtTheJointOnly)
{
    struct Case {
        const char* name;
        SurfacePtr surface;
        int bSimple, bAll;
        int nWant;
        double dAngle;
    };
    Case aCase[] = {
        {"single Bezier patch", Net(4, 4, Knots(4, {}), Knots(4, {}),
                                    [](int i, int j) { return geotest::Point3{double(i), double(j), 0.1 * i * j}; }),
         0, 0, 0, 0},
        {"tangent joint", TwoPatches(0.0), 0, 0, 0, 0},
        {"45 degree joint, rows", TwoPatches(1.0), 0, 0, 1, 45},
        {"45 degree joint, control points", TwoPatches(1.0), 1, 0, 1, 45},
        {"45 degree joint, largest angle", TwoPatches(1.0), 0, 1, 1, 45},
        {"half a degree joint", TwoPatches(std::tan(0.5 * M_PI / 180)), 0, 0, 0, 0},
        // The strip after the joint is 0.0042 long, below 5 x tolerance 6.
        {"crease before a skinny end strip", SkinnyEnd(), 0, 0, 0, 0},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.surface);
        Result r;
        ASSERT_EQ(0, r.Run(c.surface.get(), c.bSimple, c.bAll));
        EXPECT_EQ(0, r.nV);
        ASSERT_EQ(c.nWant, r.nU);
        if (c.nWant == 1) {
            EXPECT_DOUBLE_EQ(0.5, r.pdU[0]);
            EXPECT_NEAR(c.dAngle, r.pdAU[0], 1e-9);
        }
    }
}

TEST_F(SurfaceCrease, AspectAndDivisionAtADegenerateStart)
{
    // 20 x 1: the boundaries along u are 20 times longer.
    SurfacePtr pLong = Bilinear({0, 0, 0}, {20, 0, 0}, {0, 1, 0}, {20, 1, 0});
    Result r;
    ASSERT_EQ(0, r.Run(pLong.get()));
    EXPECT_EQ(1, r.iAspect);
    ax_SetSwitch(AX_SW_CHK_DVD_SRF_ASPCT, 0);
    Result r0;
    ASSERT_EQ(0, r0.Run(pLong.get()));
    EXPECT_EQ(0, r0.iAspect);
    ax_SetSwitch(AX_SW_CHK_DVD_SRF_ASPCT, 1);

    // A quadratic fan from a pole at u = 0 to an end 6 wide, 100 long: the
    // whole is long (F / D about 17), the half from the pole is not (about
    // 3), so the division halves once more and cuts at 0.25.
    SurfacePtr pFan = Net(3, 2, Knots(3, {}), Knots(2, {}), [](int i, int j) {
        const double s = j == 0 ? -1.0 : 1.0;
        const geotest::Point3 a[3] = {{0, 0, 0}, {50, 15 * s, 0}, {100, 3 * s, 0}};
        return a[i];
    });
    ax_SetSwitch(AX_SW_DIVIDE_CREASE_SRF, 2);
    Result rd;
    ASSERT_EQ(0, rd.Run(pFan.get()));
    EXPECT_EQ(1, rd.iAspect);
    ASSERT_EQ(1, rd.nU);
    EXPECT_DOUBLE_EQ(0.25, rd.pdU[0]);
    EXPECT_EQ(0.0, rd.pdAU[0]);
}

TEST_F(SurfaceCrease, NarrowSpanReportedOnce)
{
    // u spans 1 and 20 long along both v boundaries.
    SurfacePtr p = Net(2, 2, Knots(2, {0.5}), Knots(2, {}), [](int i, int j) {
        const double x[3] = {0, 1, 21};
        return geotest::Point3{x[i], double(j), 0};
    });
    int nU = -1, nV = -1;
    int* piU = nullptr;
    int* piV = reinterpret_cast<int*>(0x10);
    ASSERT_EQ(0, gm_CheckRelativelyNarrowPatch2(kTol, 10.0, p.get(), 1, &nU, &piU, &nV, &piV));
    ASSERT_EQ(1, nU);
    EXPECT_EQ(1, piU[0]);
    EXPECT_EQ(0, nV);
    EXPECT_EQ(nullptr, piV);
    ax_free(reinterpret_cast<void**>(&piU));
    // Within the ratio nothing is narrow.
    ASSERT_EQ(0, gm_CheckRelativelyNarrowPatch(kTol, 25.0, p.get(), &nU, &piU, &nV, &piV));
    EXPECT_EQ(0, nU);
    EXPECT_EQ(nullptr, piU);
    // Knot values are inserted in order among those present.
    double adParams[8] = {0.2, 0.9};
    int n = 2;
    ASSERT_EQ(0, gm_CheckRelativelyNarrowPatch2U(kTol, 10.0, p.get(), 0, 1, &n, adParams, nullptr));
    ASSERT_EQ(3, n);
    EXPECT_EQ(0.2, adParams[0]);
    EXPECT_EQ(0.5, adParams[1]);
    EXPECT_EQ(0.9, adParams[2]);
}

TEST_F(SurfaceCrease, RefusedInputsHandOutNothing)
{
    QrvErrorLogScope zLog;
    SurfacePtr p = TwoPatches(1.0);
    int nU = -1;
    double* pd = reinterpret_cast<double*>(0x10);
    EXPECT_EQ(1, ax_CheckSurfaceCrease(kTol, p.get(), &nU, &pd, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, nU);
    EXPECT_EQ(nullptr, pd);
    int* pi = nullptr;
    EXPECT_EQ(1, gm_CheckRelativelyNarrowPatch2(kTol, 10.0, p.get(), 1, &nU, &pi, nullptr, &pi));
    EXPECT_EQ(1, gm_CheckRelativelyNarrowPatch2U(kTol, 10.0, p.get(), 0, 1, nullptr, nullptr, nullptr));
}

} // namespace
