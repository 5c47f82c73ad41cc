#include "vuq_topology/seam_pole/ax_BreakEdgePassPoleInTSur.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// A face on the triangle patch whose side u = 0 is collapsed to the pole
// (0, 0, 0) (u runs to the side (1, -1, 0) - (1, 1, 0)); its loop is the
// triangle (-1, 0, 0) -> (1, 0, 0) -> (1, 1, 0), whose first edge runs
// through the pole.
class PoleEdgeTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.01));
    }
    AX_ELEMENT* BuildFace(bool bPole)
    {
        m_pzBody = NewKernelBody();
        BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* a = b.AddVertex({-1, 0, 0});
        AX_ELEMENT* c = b.AddVertex({1, 0, 0});
        AX_ELEMENT* d = b.AddVertex({1, 1, 0});
        m_pThrough = b.AddLineEdge(a, c);
        AX_ELEMENT* e2 = b.AddLineEdge(c, d);
        AX_ELEMENT* e3 = b.AddLineEdge(d, a);
        const double y0 = bPole ? 0.0 : -0.5, y1 = bPole ? 0.0 : 0.5;
        const double adCpnt[16] = {0, y0, 0, 1, 0, y1, 0, 1, 1, -1, 0, 1, 1, 1, 0, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz));
        geotest::SetFlags(pz, 0);
        pz->upolflg = bPole ? 1 : 0;
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), geotest::SurfacePtr(pz),
                                                     {{m_pThrough, 1, {0.5, 0}, {0.5, 1}, 0},
                                                      {e2, 1, {0.5, 1}, {1, 1}, 0},
                                                      {e3, 1, {1, 1}, {0.5, 0}, 0}});
        b.AddVolume();  // gives the builder's elements their ids back
        return pFace;
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pThrough = nullptr;
};

TEST_F(PoleEdgeTest, EdgeThroughThePoleIsBrokenThere)
{
    AX_ELEMENT* pFace = BuildFace(true);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    ASSERT_EQ(0, ax_BreakEdgePassPoleInTSur(pTSur));
    EXPECT_EQ(4, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    bool bAtPole = false;
    for (AX_ELEMENT* pVertex : BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
        double ad[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
        bAtPole = bAtPole || std::hypot(ad[0], std::hypot(ad[1], ad[2])) < 1e-9;
    }
    EXPECT_TRUE(bAtPole);
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
    // The pole lies on a vertex now: nothing more to break.
    ASSERT_EQ(0, BreakEdgePassingThroughPole(pTSur, -1.0, -1.0, 0));
    EXPECT_EQ(4, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

TEST_F(PoleEdgeTest, SurfaceWithoutPoleChangesNothing)
{
    AX_ELEMENT* pFace = BuildFace(false);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    EXPECT_EQ(0, ax_BreakEdgePassPoleInTSur2(pTSur, 2));
    EXPECT_EQ(3, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(1, BreakEdgePassingThroughPole(nullptr, -1.0, -1.0, 1));
    int n = -1;
    EXPECT_EQ(1, ax_CheckEdgePassPole2(0.01, m_pThrough, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, ax_CheckEdgePassPole2(0.01, m_pThrough, nullptr, &n, nullptr, nullptr));
    EXPECT_EQ(0, n);
}

// Records the test must refuse: more poles than a surface has (the
// parameter array holds two), and in mode 2 a surface that does not move
// off its pole, where the relative test would divide by zero.
TEST_F(PoleEdgeTest, RecordsThatCannotBeTestedAreRefused)
{
    BuildFace(true);
    // S(u, v) = u v (1, 1, 0): the derivative across u = 0 vanishes at v = 0.
    const double adCpnt[16] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz));
    geotest::SurfacePtr pzHold(pz);
    struct Case {
        const char* acName;
        int iMode, nPole, iRc;
    };
    const Case aCase[] = {{"ThreePoles", 1, 3, 11}, {"NegativeCount", 1, -1, 11}, {"ZeroSpanInMode2", 2, 1, -1}};
    for (const Case& z : aCase) {
        AX_DEGEN_INFO zInfo{};
        zInfo.iCallerValue = z.iMode;
        zInfo.pzSurface = pz;
        zInfo.nPole = z.nPole;
        for (int i = 0; i < 4; ++i)
            zInfo.aiSide[i] = 1;
        int n = -1;
        double adParam[2] = {-1.0, -1.0};
        EXPECT_EQ(z.iRc, ax_CheckEdgePassPole2(0.01, m_pThrough, &zInfo, &n, adParam, nullptr)) << z.acName;
        EXPECT_EQ(0, n) << z.acName;
        EXPECT_EQ(-1.0, adParam[0]) << z.acName;
    }
    EXPECT_EQ(3, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

// The same surface through both entries: one pole, at the middle of the
// through edge, with its position flag.
TEST_F(PoleEdgeTest, PoleParameterAndFlagOfTheThroughEdge)
{
    AX_ELEMENT* pFace = BuildFace(true);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    AX_DEGEN_INFO zInfo{};
    ASSERT_EQ(0, ax_GetTSurDegenInfo(pTSur, &zInfo));
    ASSERT_EQ(1, zInfo.nPole);
    for (int iMode : {1, 2}) {
        zInfo.iCallerValue = iMode;
        int n = 0, iFlag = 0;
        double dParam = 0.0;
        ASSERT_EQ(0, ax_CheckEdgePassPole2(0.01, m_pThrough, &zInfo, &n, &dParam, &iFlag)) << iMode;
        ASSERT_EQ(1, n) << iMode;
        EXPECT_NEAR(0.5, dParam, 1e-6) << iMode;
        EXPECT_EQ(1, iFlag) << iMode;
    }
    int n = 0;
    double dParam = 0.0;
    ASSERT_EQ(0, ax_CheckEdgePassPole(m_pThrough, &zInfo, &n, &dParam));
    EXPECT_EQ(1, n);
}

// A wire passing 0.05 beside the pole: outside the pole tolerance (0.01),
// but within 5 % of the surface's reach across the collapsed side (0.05 /
// 1.41), so only the relative mode takes it.
TEST_F(PoleEdgeTest, RelativeModeTakesANearMiss)
{
    AX_ELEMENT* pFace = BuildFace(true);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    AX_DEGEN_INFO zInfo{};
    ASSERT_EQ(0, ax_GetTSurDegenInfo(pTSur, &zInfo));
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pWire = b.AddLineEdge(b.AddVertex({-1, 0.05, 0}), b.AddVertex({1, 0.05, 0}));
    const int aiWant[3] = {0, 0, 1};
    for (int iMode : {0, 1, 2}) {
        zInfo.iCallerValue = iMode;
        int n = -1;
        double dParam = 0.0;
        ASSERT_EQ(0, ax_CheckEdgePassPole2(0.01, pWire, &zInfo, &n, &dParam, nullptr)) << iMode;
        EXPECT_EQ(aiWant[iMode], n) << iMode;
        if (n == 1) {
            EXPECT_NEAR(0.5, dParam, 1e-6);
        }
    }
}

} // namespace
