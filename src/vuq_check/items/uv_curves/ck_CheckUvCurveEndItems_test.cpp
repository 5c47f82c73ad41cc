// Checks 203 and 205 on the unit cube of typed planes, the top face's UV
// curve of its first top edge given another 2D curve between the same
// ends (a cubic looping across itself) or one whose end lies off the
// edge's vertex; and the log line of a run of free edges.
#include "vuq_check/items/uv_curves/ck_CheckUvCurveEndItems.h"

#include "vuq_cleaner/face_surface_repair/UvRangeTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_SetErrorEdgesFreeConnectedArray.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/ck_CheckUv3dSelfInt.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using UV = std::array<double, 2>;

class UvCurveEndItemsTest : public healtest::HealBodyFixture {
protected:
    void SetUp() override
    {
        HealBodyFixture::SetUp();
        CleanCube();
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLimit = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLimit);
        ch_SetFlagWriteIdentification(0);
        erClear();
        HealBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Top() const { return m_zCube.vFace.at(1); }
    AX_ELEMENT* TopEdge() const { return m_zCube.vEdge.at(4); }
    AX_ELEMENT* Uvc() const { return fptest::UvcOf(TopEdge(), Top()); }

    // The UV curve's 2D curve: the order over the knots, the points given
    // as (along, across into the face) in the frame of its present ends.
    void Give(int iOrder, const std::vector<double>& vdKnot, const std::vector<UV>& vAt) const
    {
        const NW_CURVE* pzOld = axtest::TwoDOf(Uvc());
        const UV a = axtest::PointAt(pzOld, pzOld->knot[0]);
        const UV b = axtest::PointAt(pzOld, pzOld->knot[pzOld->mord + pzOld->ncpnt - 1]);
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(Top(), &pzSurface));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
        const UV m{0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1])};
        const UV c{0.5 * (u0 + u1) - m[0], 0.5 * (v0 + v1) - m[1]};
        const double d = std::hypot(c[0], c[1]);
        const UV w{c[0] / d, c[1] / d};
        std::vector<double> vd;
        for (const UV& p : vAt)
            vd.insert(vd.end(), {a[0] + p[0] * (b[0] - a[0]) + p[1] * w[0], a[1] + p[0] * (b[1] - a[1]) + p[1] * w[1],
                                 0.0, 1.0});
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vAt.size()), vd.data(), vdKnot.data(), 2, 0, &pz));
        ASSERT_EQ(0, ax_AttachUvcGeometry(Uvc(), pz, 1));
        nwFreNbs(&pz);
    }
    std::vector<AX_ELEMENT*> Records(int iCheck) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iCheck, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static std::string Log(int (*pfWrite)(AX_ELEMENT*, FILE*), AX_ELEMENT* pzAttr, int iExpected = 0)
    {
        FILE* pz = std::tmpfile();
        EXPECT_EQ(iExpected, pfWrite(pzAttr, pz));
        std::string s;
        std::rewind(pz);
        for (int ch = std::fgetc(pz); ch != EOF; ch = std::fgetc(pz))
            s += static_cast<char>(ch);
        std::fclose(pz);
        return s;
    }
    static long Id(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }

    int m_iSavedLimit = -1;
};

TEST_F(UvCurveEndItemsTest, TheCleanCubeRecordsNothing)
{
    ASSERT_EQ(0, ck_CheckUv3dSelfIntInBody(Body(), 0.01));
    ASSERT_EQ(0, ck_CheckEdgeUv3dTerminalGapInBody(Body(), 0.01));
    EXPECT_TRUE(Records(AX_CHECK_UV3D_SELF_INT).empty());
    EXPECT_TRUE(Records(AX_CHECK_EDGE_UV3D_TERMINAL_GAP).empty());
}

// The looping cubic is found once on its UV curve by the body check, the
// edge test and the many-curve form alike, and logged from its record.
TEST_F(UvCurveEndItemsTest, ALoopingUvCurveIsRecordedOnItsUvCurve)
{
    Give(4, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0}, {1.3, 0.3}, {-0.3, 0.3}, {1, 0}});
    ASSERT_EQ(0, ck_CheckUv3dSelfIntInBody(Body(), 0.01));
    std::vector<AX_ELEMENT*> v = Records(AX_CHECK_UV3D_SELF_INT);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzUvc = nullptr;
    int n = 0;
    double* pd = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoUv3dSelfInt(v[0], &pzUvc, &n, &pd));
    EXPECT_EQ(Uvc(), pzUvc);
    ASSERT_GE(n, 1);
    const double t1 = pd[0], t2 = pd[1];
    void* pv = pd;
    ax_free(&pv);
    EXPECT_NE(t1, t2);

    char acLine[128];
    std::snprintf(acLine, sizeof acLine, ",,%ld,%ld,%d,%lf,%lf\n", Id(TopEdge()), Id(Top()), n, t1, t2);
    EXPECT_EQ(acLine, Log(ck_WriteLogUv3dSelfInt, v[0]));
    ch_SetFlagWriteIdentification(2);
    EXPECT_NE(std::string::npos, Log(ck_WriteLogUv3dSelfInt, v[0]).find(",,Found " + std::to_string(n) + " intersection(s).\n"));
    ch_SetFlagWriteIdentification(0);

    // A re-run replaces the record; the other entries find the same.
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckEdgeWithUv3dSelfInt(TopEdge(), 0.01, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(1u, Records(AX_CHECK_UV3D_SELF_INT).size());
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(TopEdge(), AX_LIST_EDGE_UVC);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ck_CheckUv3dCurvesSelfInt(adTol, 0.01, static_cast<int>(vUvc.size()), vUvc.data()));
    v = Records(AX_CHECK_UV3D_SELF_INT);
    ASSERT_EQ(1u, v.size());
    ASSERT_EQ(0, ck_GetErrorInfoUv3dSelfInt(v[0], &pzUvc, &n, &pd));
    EXPECT_EQ(Uvc(), pzUvc);
    EXPECT_EQ(t1, pd[0]);
    pv = pd;
    ax_free(&pv);
    EXPECT_EQ(99, ck_WriteLogUv3dSelfInt(nullptr, stdout));
}

// Every UV curve of the body at once: one thread and four give the same
// record on the looping UV curve and none elsewhere.
TEST_F(UvCurveEndItemsTest, TheManyCurveFormGivesTheSameRecordsOnOneThreadAndOnSeveral)
{
    Give(4, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0}, {1.3, 0.3}, {-0.3, 0.3}, {1, 0}});
    std::vector<AX_ELEMENT*> vUvc;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC))
            vUvc.push_back(pUvc);
    ASSERT_EQ(24u, vUvc.size());
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    const int nSaved = ax_GetNumThreads();
    std::vector<std::vector<double>> vRun;
    for (int nThread : {1, 4}) {
        ax_SetNumThreads(nThread);
        ASSERT_EQ(0, ck_CheckUv3dCurvesSelfInt(adTol, 0.01, static_cast<int>(vUvc.size()), vUvc.data()));
        const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_UV3D_SELF_INT);
        ASSERT_EQ(1u, v.size()) << nThread;
        AX_ELEMENT* pzUvc = nullptr;
        int n = 0;
        double* pd = nullptr;
        ASSERT_EQ(0, ck_GetErrorInfoUv3dSelfInt(v[0], &pzUvc, &n, &pd));
        EXPECT_EQ(Uvc(), pzUvc);
        vRun.emplace_back(pd, pd + 2 * n);
        void* pv = pd;
        ax_free(&pv);
    }
    ax_SetNumThreads(nSaved);
    EXPECT_EQ(vRun[0], vRun[1]);
}

// The UV curve's end moved 0.2 into the face: the vertex there is recorded
// with the gap to the neighbouring curve ends; not with a larger threshold.
TEST_F(UvCurveEndItemsTest, AUvCurveEndOffItsVertexIsRecordedAtTheVertex)
{
    Give(2, {0, 0, 1, 1}, {{0, 0}, {1, 0.2}});
    ASSERT_EQ(0, ck_CheckEdgeUv3dTerminalGapInBody(Body(), 0.25));
    EXPECT_TRUE(Records(AX_CHECK_EDGE_UV3D_TERMINAL_GAP).empty());
    ASSERT_EQ(0, ck_CheckEdgeUv3dTerminalGapInBody(Body(), 0.01));
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_EDGE_UV3D_TERMINAL_GAP);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT *pzVertex = nullptr, *pzEdge1 = nullptr, *pzEdge2 = nullptr;
    double dGap = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUv3dTerminalGap(v[0], &pzVertex, &pzEdge1, &pzEdge2, &dGap));
    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(TopEdge(), &pStart, &pEnd));
    EXPECT_TRUE(pzVertex == pStart || pzVertex == pEnd);
    EXPECT_TRUE(pzEdge1 == TopEdge() || pzEdge2 == TopEdge());
    EXPECT_NE(pzEdge1, pzEdge2);
    EXPECT_NEAR(0.2, dGap, 1e-9);
    char acLine[128];
    std::snprintf(acLine, sizeof acLine, ",,%ld,%ld,%ld,%lf\n", Id(pzVertex), Id(pzEdge1), Id(pzEdge2), dGap);
    EXPECT_EQ(acLine, Log(ck_WriteLogEdgeUv3dTerminalGap, v[0]));
    // Form 2 with elements that carry no identification: empty texts.
    double adAt[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, adAt));
    std::snprintf(acLine, sizeof acLine, ",,<*>,<*>,<*>,,%lf,%lf,%lf,,Gap: %lf [mm].\n", adAt[0], adAt[1], adAt[2],
                  dGap);
    ch_SetFlagWriteIdentification(2);
    EXPECT_EQ(acLine, Log(ck_WriteLogEdgeUv3dTerminalGap, v[0]));
    ch_SetFlagWriteIdentification(0);
    EXPECT_EQ(1, ck_WriteLogEdgeUv3dTerminalGap(v[0], nullptr));
    int bFound = -1;
    EXPECT_EQ(1, ck_CheckEdgeUv3dTerminalGap(nullptr, 0.01, &bFound));
}

// With the built-in texts: two commas, the count, then each edge id.
TEST_F(UvCurveEndItemsTest, ARunOfFreeEdgesIsLoggedOnOneLine)
{
    AX_ELEMENT* apzEdge[2] = {m_zCube.vEdge.at(3), m_zCube.vEdge.at(8)};
    ASSERT_EQ(4, Id(apzEdge[0]));
    ASSERT_EQ(9, Id(apzEdge[1]));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgesFreeConnectedArray(2, apzEdge, &pzAttr));
    EXPECT_EQ(",,2,4,9\n", Log(ck_WriteLogEdgesFreeConnectedArray, pzAttr));
    EXPECT_EQ(1, ck_WriteLogEdgesFreeConnectedArray(pzAttr, nullptr));
}

} // namespace
