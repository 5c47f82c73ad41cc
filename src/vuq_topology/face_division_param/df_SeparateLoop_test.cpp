// Separating a loop's UV curves at two cut vertices and making a face of
// the halves, on the square plane face 0..4 (x = 4u, y = 4v) whose UV
// curve k starts at corner k.
#include "vuq_topology/face_division_param/df_SeparateLoop.h"

#include "vuq_topology/face_division_param/df_CreateDevidedFace.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "vuq_utility/MessageCaptureTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uvtest::P3;

using msgtest::MessageCapture;

class SeparateLoopTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<uvtest::EdgeUse> vUse;
        for (int i = 0; i < 4; ++i) {
            vUse.push_back({i, 1});
            vEdge.push_back({i, (i + 1) % 4, uvtest::Line(v[i], v[(i + 1) % 4])});
        }
        NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), v, vEdge, {vUse});
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], m_pFace));
        ASSERT_EQ(0, df_CreateLoopDataTable(m_pFace, &m_nLoop, &m_apzTable));
        m_vUvc = UvcsOf(m_vLoop[0]);
    }
    void TearDown() override
    {
        df_FreeLoopData(&m_pzHalf1);
        df_FreeLoopData(&m_pzHalf2);
        for (int i = 0; i < m_nLoop; ++i)
            df_FreeLoopData(&m_apzTable[i]);
        void* pv = m_apzTable;
        ax_free(&pv);
        UvFaceFixture::TearDown();
    }
    AX_ELEMENT* Corner(int i)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeStartVertex(m_vEdge.at(i), &p));
        return p;
    }
    std::vector<AX_ELEMENT*> Uvcs(std::initializer_list<int> l)
    {
        std::vector<AX_ELEMENT*> v;
        for (int i : l)
            v.push_back(m_vUvc.at(i));
        return v;
    }
    NF_SURFACE* Surface()
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        return pz;
    }
    static std::vector<AX_ELEMENT*> Of(const DF_LOOP_DATA* pz)
    {
        return std::vector<AX_ELEMENT*>(pz->uv_table, pz->uv_table + pz->numuvc);
    }
    int m_nLoop = 0;
    DF_LOOP_DATA** m_apzTable = nullptr;
    DF_LOOP_DATA* m_pzHalf1 = nullptr;
    DF_LOOP_DATA* m_pzHalf2 = nullptr;
    std::vector<AX_ELEMENT*> m_vUvc;
};

TEST_F(SeparateLoopTest, HalvesByLoopKindAndDirection)
{
    // From corner 1 (4, 0) to corner 3 (0, 4): forward curves 1, 2; backward 0, 3.
    const double adP1[3] = {4, 0, 0}, adP2[3] = {0, 4, 0}, adUv1[2] = {1, 0}, adUv2[2] = {0, 1};
    struct Case {
        int iKind, iDir;
        bool bForwardFirst;
    };
    for (const Case& c : {Case{0, 1, false}, Case{0, 2, true}, Case{1, 1, true}, Case{1, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.iKind << " dir " << c.iDir);
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        ASSERT_EQ(0, df_SeparateLoop(c.iKind, c.iDir, 1, adP1, adUv1, adP2, adUv2, m_apzTable[0], &m_pzHalf1,
                                     &m_pzHalf2, apzVertex));
        EXPECT_EQ(Corner(1), apzVertex[0]);
        EXPECT_EQ(Corner(3), apzVertex[1]);
        const std::vector<AX_ELEMENT*> vF = Uvcs({1, 2}), vB = Uvcs({0, 3});
        EXPECT_EQ(c.bForwardFirst ? vF : vB, Of(m_pzHalf1));
        EXPECT_EQ(c.bForwardFirst ? vB : vF, Of(m_pzHalf2));
        df_FreeLoopData(&m_pzHalf1);
        df_FreeLoopData(&m_pzHalf2);
    }
}

TEST_F(SeparateLoopTest, BothCutPointsAtOneVertexLeaveOneHalfEmpty)
{
    const double adP[3] = {4, 4, 0}, adUv[2] = {1, 1};
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    ASSERT_EQ(0, df_SeparateLoop(0, 2, 0, adP, adUv, adP, adUv, m_apzTable[0], &m_pzHalf1, &m_pzHalf2, apzVertex));
    EXPECT_EQ(Corner(2), apzVertex[0]);
    EXPECT_EQ(Corner(2), apzVertex[1]);
    EXPECT_EQ(0, m_pzHalf1->numuvc);
    EXPECT_EQ(Uvcs({1, 0, 3, 2}), Of(m_pzHalf2));
    // Without UV points nothing is done.
    EXPECT_EQ(1, df_SeparateLoop(0, 2, 0, adP, nullptr, adP, adUv, m_apzTable[0], &m_pzHalf1, &m_pzHalf2,
                                 apzVertex));
}

// The loop's tangent at the first cut vertex tells the side it leaves to:
// an outer loop runs to side 1 (u growing for dir 1) and an inner loop to
// side 2. Cut data that says otherwise is only reported; where the tangent
// runs along the line, the curves on either side of the vertex decide.
TEST_F(SeparateLoopTest, TangentAtTheFirstCutIsOnlyReported)
{
    const double adCorner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        const char* acName;
        int iKind, iFrom, iTo;
        const char* acMessage;  // null: none
    };
    const char* const acOuter = "idir was set to 1. Because this Outer data must be wrong";
    const char* const acInner = "idir was set to 2. Because this Inner data must be wrong";
    const Case aCase[] = {
        {"outer leaving along the bottom", 0, 0, 2, nullptr},
        {"inner leaving along the bottom", 1, 0, 2, acInner},
        {"outer leaving along the top, backwards", 0, 2, 0, acOuter},
        {"inner leaving along the top, backwards", 1, 2, 0, nullptr},
        // Curve 1 runs up the line u = 1: curve 0 before it lies at lower u.
        {"outer along the line", 0, 1, 2, nullptr},
        {"inner along the line", 1, 1, 2, acInner},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        MessageCapture zCapture(6);
        const double adP1[3] = {4 * adCorner[c.iFrom][0], 4 * adCorner[c.iFrom][1], 0};
        const double adP2[3] = {4 * adCorner[c.iTo][0], 4 * adCorner[c.iTo][1], 0};
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        ASSERT_EQ(0, df_SeparateLoop(c.iKind, 1, 0, adP1, adCorner[c.iFrom], adP2, adCorner[c.iTo], m_apzTable[0],
                                     &m_pzHalf1, &m_pzHalf2, apzVertex));
        EXPECT_EQ(Corner(c.iFrom), apzVertex[0]);
        EXPECT_EQ(1, MessageCapture::Count("(Separate_Loop) tval ="));
        EXPECT_EQ(c.acMessage == acOuter ? 1 : 0, MessageCapture::Count(acOuter));
        EXPECT_EQ(c.acMessage == acInner ? 1 : 0, MessageCapture::Count(acInner));
        df_FreeLoopData(&m_pzHalf1);
        df_FreeLoopData(&m_pzHalf2);
    }
    // Below debug level 6 nothing is shown.
    MessageCapture zQuiet(5);
    const double adP[3] = {8, 8, 0}, adQ[3] = {0, 0, 0};
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    ASSERT_EQ(0, df_SeparateLoop(0, 1, 0, adP, adCorner[2], adQ, adCorner[0], m_apzTable[0], &m_pzHalf1, &m_pzHalf2,
                                 apzVertex));
    EXPECT_TRUE(MessageCapture::Messages().empty());
}

TEST_F(SeparateLoopTest, DividedFaceCopiesTheListedCurvesAndFaceUses)
{
    DF_FACE_DATA* pzData = nullptr;
    ASSERT_EQ(0, df_AllocateFaceData(10, &pzData));
    ASSERT_EQ(0, df_AddLoopDataToFaceData(m_apzTable[0], pzData));
    std::vector<AX_ELEMENT*> vTFace = axtest::BrepListOf(m_pFace, AX_LIST_FACE_TFACE);
    ASSERT_EQ(1u, vTFace.size());
    AX_ELEMENT* pzShell = nullptr;
    int iSense = 0;
    ASSERT_EQ(0, ax_GetTFaceShell(vTFace[0], &pzShell));
    ASSERT_EQ(0, ax_GetTFaceDirection(vTFace[0], &iSense));
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, df_CreateDevidedFace(pzData, m_pFace, pzShell, iSense, m_pTSur, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzNew, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    const std::vector<AX_ELEMENT*> vCopy = UvcsOf(vLoop[0]);
    ASSERT_EQ(4u, vCopy.size());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(m_vUvc[i], vCopy[i]);
        AX_ELEMENT* a = nullptr;
        AX_ELEMENT* b = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(m_vUvc[i], &a));
        ASSERT_EQ(0, ax_GetUvcEdge(vCopy[i], &b));
        EXPECT_EQ(a, b);
        const double d = MaxImageGap(vCopy[i], Surface(), 8);
        EXPECT_GE(d, 0.0);
        EXPECT_LE(d, 1e-6);
    }
    const std::vector<AX_ELEMENT*> vNewUse = axtest::BrepListOf(pzNew, AX_LIST_FACE_TFACE);
    ASSERT_EQ(1u, vNewUse.size());
    AX_ELEMENT* pzNewShell = nullptr;
    int iNewSense = 0;
    ASSERT_EQ(0, ax_GetTFaceShell(vNewUse[0], &pzNewShell));
    ASSERT_EQ(0, ax_GetTFaceDirection(vNewUse[0], &iNewSense));
    EXPECT_EQ(pzShell, pzNewShell);
    EXPECT_EQ(iSense, iNewSense);
    // The listed UV curves stay where they were.
    EXPECT_EQ(m_vUvc, UvcsOf(m_vLoop[0]));

    // Without a shell the new face has no face use.
    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, df_CreateDevidedFace(pzData, m_pFace, nullptr, 1, m_pTSur, &pzBare));
    EXPECT_TRUE(axtest::BrepListOf(pzBare, AX_LIST_FACE_TFACE).empty());
    df_FreeFaceData(&pzData);
}

TEST_F(SeparateLoopTest, UnreadableUvGeometryLeavesThePartlyBuiltFace)
{
    DF_FACE_DATA* pzData = nullptr;
    ASSERT_EQ(0, df_AllocateFaceData(10, &pzData));
    ASSERT_EQ(0, df_AddLoopDataToFaceData(m_apzTable[0], pzData));
    RemoveUv(m_pFace);
    AX_ELEMENT* pzNew = nullptr;
    EXPECT_EQ(1, df_CreateDevidedFace(pzData, m_pFace, nullptr, 1, m_pTSur, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzNew, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    EXPECT_TRUE(UvcsOf(vLoop[0]).empty());
    df_FreeFaceData(&pzData);
}

} // namespace
