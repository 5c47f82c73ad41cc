// The extension of face surfaces whose edges lie on or near their
// boundaries: one face, every face of a box on one thread and on several,
// stops by interrupt, and the refusals of the list for-all.
#include "vuq_heal/primitives/extension_pole/hl_ExtendSurfWithEdgesNearBnd.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_seam/SeamTestSupport.h"
#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using healtest::HealEdgeFixture;

// The box of a surface's control points: x, y, z minima then maxima.
std::array<double, 6> ControlBox(AX_ELEMENT* pFace)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    std::array<double, 6> a{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    if (pz == nullptr)
        return a;
    for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i)
        for (int k = 0; k < 3; ++k) {
            const double x = pz->cpnt[4 * i + k] / pz->cpnt[4 * i + 3];
            a[k] = std::min(a[k], x);
            a[3 + k] = std::max(a[3 + k], x);
        }
    return a;
}

// The box of points sampled over a surface's parameter range, in the same
// order; for curved surfaces, whose control points lie off them.
std::array<double, 6> SampledBox(const double adTol[3], AX_ELEMENT* pFace)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    std::array<double, 6> a{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    const int n = 48;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            double p[3] = {0, 0, 0};
            EXPECT_EQ(0, ax_sfvect(adTol, 0, u0 + (u1 - u0) * i / n, v0 + (v1 - v0) * j / n, pz, p, nullptr,
                                   nullptr));
            for (int k = 0; k < 3; ++k) {
                a[k] = std::min(a[k], p[k]);
                a[3 + k] = std::max(a[3 + k], p[k]);
            }
        }
    return a;
}

class ExtendSurfNearBndTest : public HealEdgeFixture {
protected:
    void TearDown() override
    {
        ax_SetNumThreads(0);
        ax_SetInterruptCallback(nullptr);
        ax_SetInterruptStatus(0);
        unsetenv("QRV_SRF_EXT_RATIO_NEAR_BND");
        HealEdgeFixture::TearDown();
    }

    // Every face's control box by face id.
    std::map<int, std::array<double, 6>> Boxes() const
    {
        std::map<int, std::array<double, 6>> m;
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            m[axtest::BrepIdOf(pFace)] = ControlBox(pFace);
        return m;
    }

    // The largest gap of any edge of the box from its faces' surfaces.
    double WorstGap() const
    {
        double d = 0.0;
        for (AX_ELEMENT* pEdge : m_zCube.vEdge)
            d = std::max(d, SurfaceGap(pEdge));
        return d;
    }
};

TEST_F(ExtendSurfNearBndTest, FaceOfABoxGrowsBeyondEveryEdge)
{
    Cube();
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    const std::array<double, 6> zBefore = ControlBox(pFace);
    ASSERT_EQ(0, hl_ExtendSurfWithEdgesNearBnd2(m_adTol, 0.01, 1, 0, 0, pFace, nullptr));
    const std::array<double, 6> zAfter = ControlBox(pFace);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        if (zBefore[3 + k] - zBefore[k] < 1e-9) {
            // The plane stays where it was.
            EXPECT_NEAR(zBefore[k], zAfter[k], 1e-9);
            EXPECT_NEAR(zBefore[3 + k], zAfter[3 + k], 1e-9);
        } else {
            EXPECT_NEAR(zBefore[k] - 0.02, zAfter[k], 1e-6);
            EXPECT_NEAR(zBefore[3 + k] + 0.02, zAfter[3 + k], 1e-6);
        }
    }
    EXPECT_LT(WorstGap(), 1e-7);
    EXPECT_EQ(0, m_zLog.Count());
}

TEST_F(ExtendSurfNearBndTest, OptionsAndRatioSetTheExtension)
{
    struct Case {
        const char* acName;
        int bNear, bOn;
        const char* acRatio;  // null: unset
        double dGrowth;       // on each side of the face's plane
    };
    const Case aCase[] = {
        {"no test asked", 0, 0, nullptr, 0.0},
        {"near", 1, 0, nullptr, 0.02},
        {"on the boundary", 0, 1, nullptr, 0.02},
        {"ratio from the environment", 1, 0, "3", 0.03},
        {"empty ratio", 1, 0, "", 0.02},
        {"negative ratio", 1, 0, "-1", 0.02},
        {"no number", 1, 0, "wide", 0.02},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.acRatio != nullptr)
            setenv("QRV_SRF_EXT_RATIO_NEAR_BND", c.acRatio, 1);
        else
            unsetenv("QRV_SRF_EXT_RATIO_NEAR_BND");
        Cube();
        AX_ELEMENT* pFace = m_zCube.vFace[2];
        const std::array<double, 6> zBefore = ControlBox(pFace);
        ASSERT_EQ(0, hl_ExtendSurfWithEdgesNearBnd2(m_adTol, 0.01, c.bNear, c.bOn, 0, pFace, nullptr));
        const std::array<double, 6> zAfter = ControlBox(pFace);
        for (int k = 0; k < 3; ++k) {
            const double d = zBefore[3 + k] - zBefore[k] < 1e-9 ? 0.0 : c.dGrowth;
            EXPECT_NEAR(zBefore[k] - d, zAfter[k], 1e-6) << k;
            EXPECT_NEAR(zBefore[3 + k] + d, zAfter[3 + k], 1e-6) << k;
        }
        EXPECT_LT(WorstGap(), 1e-7);
    }
    EXPECT_EQ(1, hl_ExtendSurfWithEdgesNearBnd2(m_adTol, 0.01, 1, 0, 0, nullptr, nullptr));
    EXPECT_EQ(1, hl_ExtendSurfWithEdgesNearBndInBody(nullptr, m_adTol, 0.01, 1, 0, 0));
}

TEST_F(ExtendSurfNearBndTest, OneThreadAndSeveralExtendTheSameFaces)
{
    std::map<int, std::array<double, 6>> mExpected;
    {
        // One face at a time gives what the body form must give.
        Cube();
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            ASSERT_EQ(0, hl_ExtendSurfWithEdgesNearBnd2(m_adTol, 0.01, 1, 0, 0, pFace, nullptr));
        mExpected = Boxes();
    }
    for (int nThread : {1, 4}) {
        SCOPED_TRACE(nThread);
        ax_SetNumThreads(nThread);
        Cube();
        const std::map<int, std::array<double, 6>> mBefore = Boxes();
        ASSERT_EQ(0, hl_ExtendSurfWithEdgesNearBndInBody(m_pzBody, m_adTol, 0.01, 1, 0, 0));
        const std::map<int, std::array<double, 6>> mAfter = Boxes();
        ASSERT_EQ(mExpected.size(), mAfter.size());
        for (const auto& z : mAfter) {
            const std::array<double, 6>& a = mExpected.at(z.first);
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(a[k], z.second[k], 1e-12) << z.first << " " << k;
            EXPECT_NE(mBefore.at(z.first), z.second) << z.first;
        }
        EXPECT_LT(WorstGap(), 1e-7);
        EXPECT_EQ(0, m_zLog.Count());
    }
}

TEST_F(ExtendSurfNearBndTest, ClosedDirectionOfACylinderStaysAsItIs)
{
    // The band's outer loop is its bottom circle, on the side v = 0 of a
    // surface closed in u: only that side can grow, and only when the sides
    // edges lie on are asked for (the circle's halves are each other's
    // neighbours on that side, which the near test passes over).
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const seamtest::CylinderBand zBand = seamtest::AddCylinderBand(zBuilder, false);
    ASSERT_EQ(0, ax_GetTol(m_adTol));
    const std::array<double, 6> zBefore = SampledBox(m_adTol, zBand.pFace);
    std::vector<double> vGap;
    for (AX_ELEMENT* pEdge : zBand.vEdge)
        vGap.push_back(SurfaceGap(pEdge));
    ASSERT_EQ(0, hl_ExtendSurfWithEdgesNearBnd2(m_adTol, 0.01, 1, 0, 0, zBand.pFace, nullptr));
    EXPECT_EQ(zBefore, SampledBox(m_adTol, zBand.pFace));
    ASSERT_EQ(0, hl_ExtendSurfWithEdgesNearBnd2(m_adTol, 0.01, 0, 1, 0, zBand.pFace, nullptr));
    const std::array<double, 6> zAfter = SampledBox(m_adTol, zBand.pFace);
    for (int k : {0, 1, 3, 4})
        EXPECT_NEAR(zBefore[k], zAfter[k], 5e-3) << k;  // sampling
    EXPECT_NEAR(zBefore[2] - 0.02, zAfter[2], 1e-6);
    EXPECT_NEAR(zBefore[5], zAfter[5], 1e-6);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zBand.pFace, &pz));
    int iU = 0, iV = 0;
    ASSERT_EQ(0, gm_CheckNbfOpnCls(m_adTol, m_adTol[2], pz, &iU, &iV));
    EXPECT_NE(0, iU);
    // The edges stay as close to the refitted surface as to the old one,
    // well inside the point tolerance.
    for (size_t i = 0; i < vGap.size(); ++i)
        EXPECT_LT(SurfaceGap(zBand.vEdge[i]), std::max(2.0 * vGap[i], 1e-6)) << i;
}

int Interrupted()
{
    return 1;
}

TEST_F(ExtendSurfNearBndTest, InterruptLeavesEveryFaceOnOneThreadAndSeveral)
{
    for (int nThread : {1, 4}) {
        SCOPED_TRACE(nThread);
        ax_SetNumThreads(nThread);
        ax_SetInterruptStatus(0);
        Cube();
        const std::map<int, std::array<double, 6>> mBefore = Boxes();
        ax_SetInterruptCallback(Interrupted);
        EXPECT_EQ(99, hl_ExtendSurfWithEdgesNearBndInBody(m_pzBody, m_adTol, 0.01, 1, 0, 0));
        ax_SetInterruptCallback(nullptr);
        EXPECT_EQ(mBefore, Boxes());
    }
}

// Counts what the for-all hands it.
struct CountingPolicy {
    struct ParallelCommand {
        int Execute() { return 0; }
    };
    int Prepare(AX_ELEMENT*&, ParallelCommand&)
    {
        ++nPrepare;
        return 0;
    }
    int UpdateResult(AX_ELEMENT*&, ParallelCommand&)
    {
        ++nUpdate;
        return 0;
    }
    int nPrepare = 0, nUpdate = 0;
};

TEST_F(ExtendSurfNearBndTest, ListForAllRefusesTheModelsBodies)
{
    Cube();
    CountingPolicy z;
    EXPECT_EQ(999, ax_DoForAllParallelImpl2(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_BODY, z, 0, -1,
                                            -1));
    EXPECT_EQ(0, z.nPrepare);
    EXPECT_EQ(0, ax_DoForAllParallelImpl2(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE, z, 0, -1, -1));
    EXPECT_EQ(6, z.nPrepare);
    EXPECT_EQ(6, z.nUpdate);
}

}  // namespace
