#include "vuq_geometry/interface/query/curve/gm_CheckNbcHasFarCpt.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// Homogeneous points (x w, y w, z w, w).
NW_CURVE* Curve(int iOrder, const std::vector<double>& vCpnt, const std::vector<double>& vKnot, int bRational)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vCpnt.size() / 4), vCpnt.data(), vKnot.data(), 3, bRational,
                           &pz));
    return pz;
}

struct FarCase {
    const char* acName;
    const double* adTol;
    int iOrder;
    std::vector<double> vCpnt;
    std::vector<double> vKnot;
    int bRational;
    double dRatio;
    int iRc;
    int iHas;
    std::vector<double> vParam;
};

// A middle point a million away on a weight of 1e-7 makes the curve bulge
// only 0.1: far for any sensible ratio.
const double w = 1e-7;

TEST(FarControlPointTest, HandWorkedCurves)
{
    const FarCase aCase[] = {
        {"ratio below 1 is refused", kTol, 3, {0, 0, 0, 1, 0.5 * w, 1e6 * w, 0, w, 1, 0, 0, 1}, {0, 0, 0, 1, 1, 1}, 1,
         0.5, 2, 0, {}},
        {"straight two-point curve", kTol, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}, 0, 1.0, 0, 0, {}},
        {"bulging quadratic", kTol, 3, {0, 0, 0, 1, 0.5 * w, 1e6 * w, 0, w, 1, 0, 0, 1}, {0, 0, 0, 1, 1, 1}, 1, 10.0, 0,
         1, {0.5}},
        {"ratio wide enough to hold the far point", kTol, 3, {0, 0, 0, 1, 0.5 * w, 1e6 * w, 0, w, 1, 0, 0, 1},
         {0, 0, 0, 1, 1, 1}, 1, 1e7, 0, 0, {}},
        // Two quadratic segments over [2, 4]; the far point is the inner
        // point of the second.
        {"second segment on [2, 4]", kTol, 3,
         {0, 0, 0, 1, 1, 0.2, 0, 1, 2 * w, 1e6 * w, 0, w, 3, 0, 0, 1}, {2, 2, 2, 3, 4, 4, 4}, 1, 10.0, 0, 1,
         {3.5}},
        // Unclamped knots: the range [2, 3] is the one segment.
        {"unclamped quadratic", kTol, 3, {0, 0, 0, 1, 0.5 * w, 1e6 * w, 0, w, 1, 0, 0, 1}, {0, 1, 2, 3, 4, 5}, 1,
         10.0, 0, 1, {2.5}},
    };
    for (const FarCase& c : aCase) {
        NW_CURVE* pz = Curve(c.iOrder, c.vCpnt, c.vKnot, c.bRational);
        ASSERT_NE(pz, nullptr) << c.acName;
        std::vector<double> vBefore(pz->cpnt, pz->cpnt + 4 * pz->ncpnt);
        int iHas = -1, nParam = -1;
        double* adParam = nullptr;
        {
            QrvErrorLogScope zLog;
            EXPECT_EQ(c.iRc, gm_CheckNbcHasFarCpt(c.adTol, pz, c.dRatio, &iHas, &nParam, &adParam)) << c.acName;
            EXPECT_EQ(c.iRc == 2, zLog.Has("gm_CheckNbcHasFarCpt", "check ratio is invalid.")) << c.acName;
        }
        EXPECT_EQ(c.iHas, iHas) << c.acName;
        ASSERT_EQ(static_cast<int>(c.vParam.size()), nParam) << c.acName;
        EXPECT_EQ(c.vParam.empty(), adParam == nullptr) << c.acName;
        for (int i = 0; i < nParam; ++i)
            EXPECT_NEAR(c.vParam[i], adParam[i], 1e-12) << c.acName << " " << i;
        EXPECT_EQ(vBefore, std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ncpnt)) << c.acName << ": unchanged";
        // Without the count output only the answer comes back.
        iHas = -1;
        {
            QrvErrorLogScope zLog;
            EXPECT_EQ(c.iRc, gm_CheckNbcHasFarCpt(c.adTol, pz, c.dRatio, &iHas, nullptr, nullptr)) << c.acName;
        }
        EXPECT_EQ(c.iHas, iHas) << c.acName;
        void* pv = adParam;
        ax_free(&pv);
        nwFreNbs(&pz);
    }
    QrvErrorLogScope zLog;
    int nParam = 0;
    EXPECT_EQ(1, gm_CheckNbcHasFarCpt(kTol, nullptr, 2.0, nullptr, &nParam, nullptr));
}

// Every segment with a far inner point gets its own parameter: four
// quadratic segments over [0, 4], each bent far out.
TEST(FarControlPointTest, OneParameterPerFarSegment)
{
    std::vector<double> vCpnt;
    for (int i = 0; i <= 8; ++i) {
        const bool bInner = i % 2 == 1;
        const double wi = bInner ? w : 1.0;
        vCpnt.insert(vCpnt.end(), {0.5 * i * wi, (bInner ? 1e6 : 0.0) * wi, 0, wi});
    }
    NW_CURVE* pz = Curve(3, vCpnt, {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, 1);
    int iHas = 0, nParam = 0;
    double* adParam = nullptr;
    ASSERT_EQ(0, gm_CheckNbcHasFarCpt(kTol, pz, 10.0, &iHas, &nParam, &adParam));
    EXPECT_EQ(1, iHas);
    ASSERT_EQ(4, nParam);
    for (int s = 0; s < 4; ++s)
        EXPECT_DOUBLE_EQ(s + 0.5, adParam[s]);
    void* pv = adParam;
    ax_free(&pv);
    nwFreNbs(&pz);
}

TEST(FarControlPointTest, CountingMarksZeroWeightAndPointsOutsideTheBox)
{
    NW_CURVE* pz = Curve(3, {0, 0, 0, 1, 1, 5, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1}, {0, 0, 0, 1, 2, 2, 2}, 1);
    const double adZero[4] = {0, 0, 0, 0};
    ASSERT_EQ(0, nwStXYZW(pz, 2, adZero));
    const double adRef[3] = {0, 0, 0};
    int nFar = -1;
    int aiMark[4] = {7, 7, 7, 7};
    // Box of half-width 3: (1, 5, 0) is outside, (2, 0, 0) has weight 0
    // and counts whatever its place; (3, 0, 0) lies on the border, inside.
    ASSERT_EQ(0, st_CheckCpts(kTol, 3.0, pz, adRef, &nFar, aiMark));
    EXPECT_EQ(2, nFar);
    EXPECT_EQ(0, aiMark[0]);
    EXPECT_EQ(1, aiMark[1]);
    EXPECT_EQ(1, aiMark[2]);
    EXPECT_EQ(0, aiMark[3]);
    ASSERT_EQ(0, st_CheckCpts(kTol, 3.0, pz, adRef, &nFar, nullptr));
    EXPECT_EQ(2, nFar);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, st_CheckCpts(kTol, 3.0, pz, adRef, nullptr, aiMark));
    nwFreNbs(&pz);
}

// A 3 x 4 net in z = 0 with (1, 1) lifted: u legs (0,1)-(1,1)-(2,1) at 90
// degrees; v legs (1,0)-(1,1)-(1,2) too; at (1, 2) the u legs are straight
// and the v legs meet at 135 degrees.
// nfStNURB takes the points v-fastest.
TEST(FarControlPointTest, ControlNetBendAngles)
{
    std::vector<double> vCpnt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            vCpnt.insert(vCpnt.end(), {double(i), double(j), i == 1 && j == 1 ? 1.0 : 0.0, 1.0});
    const double adKnotU[6] = {0, 0, 0, 1, 1, 1};
    const double adKnotV[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 4, 3, 4, vCpnt.data(), adKnotU, adKnotV, &pzSurface));
    const double r2 = std::sqrt(2.0);
    struct Case {
        int i, j;
        double dU, dV;  // -1: unwritten
        double adLegU[2], adLegV[2];
    };
    const Case aCase[] = {
        {1, 1, 90.0, 90.0, {r2, r2}, {r2, r2}},
        {0, 1, -1, 180.0, {-1, -1}, {1, 1}},
        {1, 2, 180.0, 135.0, {1, 1}, {r2, 1}},
        {2, 3, -1, -1, {-1, -1}, {-1, -1}},
    };
    for (const Case& c : aCase) {
        double dU = -1, dV = -1, adLegU[2] = {-1, -1}, adLegV[2] = {-1, -1};
        st_CalcCptBendAngle(kTol, pzSurface, c.i, c.j, &dU, &dV, adLegU, adLegV);
        EXPECT_NEAR(c.dU, dU, 1e-9) << c.i << "," << c.j;
        EXPECT_NEAR(c.dV, dV, 1e-9) << c.i << "," << c.j;
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(c.adLegU[k], adLegU[k], 1e-12) << c.i << "," << c.j;
            EXPECT_NEAR(c.adLegV[k], adLegV[k], 1e-12) << c.i << "," << c.j;
        }
    }
    nfFreNbf(&pzSurface);
}

} // namespace
