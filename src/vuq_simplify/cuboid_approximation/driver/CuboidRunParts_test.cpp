// Whole cuboid approximation runs on parts built with the kernel's
// creators: filleted L-brackets, stepped blocks, slots around the kept gap
// width and a bent sheet. Each result is judged by its faces (all axis
// planes), its closed shell, the edge check items, its volume worked out by
// hand and its two-sided deviation from the input's surface.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_simplify/cuboid_approximation/driver/CuboidRunPartsTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/fillet_recognition/fillets/FilletFacesTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using cuboidrun::ElementOf;

SP_APPROXIMATE_CUBOID_OPTION PartRunOptions(bool bSheetMetal, double dTolDeviation, double dTolGap)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = dTolDeviation;
    z.m_dTolGap = dTolGap;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bSheetMetal = bSheetMetal ? 1 : 0;
    return z;
}

// An axis plane of a result: axis 0..2 and its coordinate.
struct AxisPlane {
    int iAxis;
    double dPos;
};

// What a run gave: its faces per axis plane, volume, free edges, check
// findings and deviation from the input surface (meshed before the run,
// which edits the input in place).
struct RunResult {
    _AX_BODY* pzBody = nullptr;
    std::array<int, 3> anAxis{};
    std::vector<AxisPlane> vPlane;
    double dVolume = 0.0;
    int nFree = -1;
    int nFindings = -1;
    cuboidrun::Deviation zDeviation;

    int FacesOn(int iAxis, double dPos) const
    {
        int n = 0;
        for (const AxisPlane& p : vPlane)
            n += p.iAxis == iAxis && std::fabs(p.dPos - dPos) < 1e-9 ? 1 : 0;
        return n;
    }
    int FacesBetween(int iAxis, double dLow, double dHigh) const
    {
        int n = 0;
        for (const AxisPlane& p : vPlane)
            n += p.iAxis == iAxis && p.dPos > dLow + 1e-9 && p.dPos < dHigh - 1e-9 ? 1 : 0;
        return n;
    }
};

class CuboidRunPartsTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        m_zFillet = std::make_unique<KspAutoRestoreFilletSwitch>(false);
    }
    void TearDown() override
    {
        m_zFillet.reset();
        StepFixture::TearDown();
    }

    // One run and its judgement; a refusal fails the test with the
    // printed error stack.
    RunResult Run(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION& zOpt)
    {
        RunResult z;
        const std::vector<cuboidrun::Triangle> vInput = cuboidrun::MeshTriangles(pzBody);
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        const int iResult = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &z.pzBody);
        EXPECT_EQ(0, iResult) << zPrinted.All();
        if (iResult != 0 || z.pzBody == nullptr) {
            z.pzBody = nullptr;
            return z;
        }
        EXPECT_TRUE(cuboidrun::AxisPlaneCounts(z.pzBody, &z.anAxis));
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(ElementOf(z.pzBody), AX_LIST_BODY_FACE)) {
            const int k = cuboidrun::AxisOfPlaneFace(pzFace);
            if (k >= 0)
                z.vPlane.push_back({k, cuboidrun::PlanePositionOf(pzFace, k)});
        }
        z.dVolume = cuboidrun::EnclosedVolume(z.pzBody);
        z.nFree = cuboidrun::FreeEdgeCount(z.pzBody);
        z.nFindings = cuboidrun::EdgeCheckFindings(z.pzBody);
        const std::vector<cuboidrun::Triangle> vResult = cuboidrun::MeshTriangles(z.pzBody);
        z.zDeviation = {cuboidrun::OneSidedDeviation(vResult, vInput), cuboidrun::OneSidedDeviation(vInput, vResult)};
        return z;
    }

    // A closed result of axis planes within the deviation tolerance.
    static void ExpectSoundSolid(const RunResult& z, double dTolDeviation)
    {
        EXPECT_EQ(0, z.nFree);
        EXPECT_EQ(0, z.nFindings);
        EXPECT_LE(z.zDeviation.dResultToInput, dTolDeviation + cuboidrun::kMeshTol[0]);
        EXPECT_LE(z.zDeviation.dInputToResult, dTolDeviation + cuboidrun::kMeshTol[0]);
    }

    std::unique_ptr<KspAutoRestoreFilletSwitch> m_zFillet;
};

// Rounds below the deviation tolerance go: the L-section [0, 2]^3 without
// [0, 1)^2 in (y, z), its inner corner rounded concave, comes back as the
// sharp L (eight faces: two ends, three planes in y and three in z, volume
// 2 x 3); the box [0, 2] x [0, 1]^2 with one outer edge rounded as the
// sharp box (volume 2). The sharp corner lies f (sqrt 2 - 1) off the round.
TEST_F(CuboidRunPartsTest, RoundsBelowTheToleranceGiveTheSharpPart)
{
    struct Case {
        const char* acName;
        double dRadius;
        bool bInnerCorner;
        std::array<int, 3> anAxis;
        double dVolume;
    };
    const Case aCase[] = {
        {"L inner corner 0.1", 0.1, true, {2, 3, 3}, 6.0},
        {"L inner corner 0.25", 0.25, true, {2, 3, 3}, 6.0},
        {"L inner corner 0.45", 0.45, true, {2, 3, 3}, 6.0},
        {"box outer edge 0.25", 0.25, false, {2, 2, 2}, 2.0},
        {"box outer edge 0.45", 0.45, false, {2, 2, 2}, 2.0},
    };
    const double dTol = 0.5;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        if (c.bInnerCorner)
            ASSERT_NE(nullptr, fillettest::ConcaveFilletBuilder(b.Body()).Build(c.dRadius));
        else
            ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(b.Body()).Build(c.dRadius));
        const RunResult z = Run(b.Body(), PartRunOptions(false, dTol, 1.0));
        ASSERT_NE(nullptr, z.pzBody);
        EXPECT_EQ(c.anAxis, z.anAxis);
        EXPECT_NEAR(c.dVolume, z.dVolume, 1e-6);
        ExpectSoundSolid(z, dTol);
        EXPECT_NEAR(c.dRadius * (std::sqrt(2.0) - 1.0), z.zDeviation.dResultToInput, cuboidrun::kMeshTol[0]);
    }
}

} // namespace
