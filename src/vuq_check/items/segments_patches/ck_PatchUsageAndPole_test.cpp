// Relatively narrow and unused knot spans of a surface and edges through
// its pole, on faces built on planar nets with known knot widths.
#include "vuq_check/items/segments_patches/ck_CheckPatchUsageAndPole.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/items/segments_patches/SegmentsPatchesTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using sptest::AddBoxFace;
using sptest::FlatNet;
using sptest::TSurOf;

// The UV tolerance by which the faces' boxes shrink.
class PatchUsageAndPoleTest : public cktest::CheckItemFixture {
protected:
    void SetUp() override
    {
        CheckItemFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelUVTolerance(ax_GetModel(), 0, &m_dSavedUv));
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-6));
    }
    void TearDown() override
    {
        ax_SetModelUVTolerance(ax_GetModel(), 0, m_dSavedUv);
        CheckItemFixture::TearDown();
    }
    double m_dSavedUv = 0.0;
};

TEST_F(PatchUsageAndPoleTest, CleanBoxRecordsNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    EXPECT_EQ(0, ck_CheckSurfaceRelativelyNarrowPatchInBody(m_pzBody, 0.01));
    EXPECT_EQ(0, ck_CheckSurfaceUnusedPatchInBody(m_pzBody));
    EXPECT_EQ(0, ck_CheckEdgePassPoleInBody(m_pzBody, 0.01));
    for (int32_t iId : {AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, AX_CHECK_SURFACE_UNUSED_PATCH, AX_CHECK_EDGE_PASS_POLE})
        EXPECT_TRUE(Records(iId).empty()) << iId;
}

// The middle span is 0.01 wide beside two of 0.495: narrow against a ratio
// of 10 (x = 0.1), not against 100 (x = 0.01); an x below the parameter
// tolerance checks nothing.
TEST_F(PatchUsageAndPoleTest, RelativelyNarrowSpanAgainstTheRatio)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzFace = AddBoxFace(b, FlatNet(2, {0, 0, 0.495, 0.505, 1, 1}, 2, {0, 0, 1, 1}, 1, 1), 0, 1, 0, 1);
    AX_ELEMENT* pzTSur = TSurOf(pzFace);
    for (double x : {0.01, 1e-20}) {
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckSurfaceRelativelyNarrowPatch(pzTSur, x, &bFound)) << x;
        EXPECT_TRUE(Records(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH).empty()) << x;
    }
    EXPECT_EQ(0, ck_CheckSurfaceRelativelyNarrowPatchInBody(m_pzBody, 0.1));
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOut = nullptr;
    int nU = 0, nV = 0;
    int32_t *aiU = nullptr, *aiV = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceRelativelyNarrowPatch(v[0], &pzOut, &nU, &aiU, &nV, &aiV));
    EXPECT_EQ(pzTSur, pzOut);
    ASSERT_GE(nU, 1);
    EXPECT_EQ(0, nV);
    const std::vector<int32_t> vU(aiU, aiU + nU);
    void* pv = aiU;
    ax_free(&pv);
    pv = aiV;
    ax_free(&pv);
    EXPECT_NE(vU.end(), std::find(vU.begin(), vU.end(), 2));
    const std::string str = Log(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH);
    EXPECT_EQ(0u, str.find("    Surface ID[" + Id(pzTSur) + "], Number of relatively narrow patch (u,v)=(" +
                           std::to_string(nU) + ",0)\n"))
        << str;
    EXPECT_NE(std::string::npos, str.find("        U Patch [0.495000] - [0.505000]\n")) << str;
}

// Four u spans of 0.25 (plus the clamped ends of zero width); the face
// uses u in [0, 0.5]: the last two spans are one unused run, the zero-width
// spans are never reported, and v is fully used.
TEST_F(PatchUsageAndPoleTest, UnusedSpansOutsideTheFacesBox)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzFace =
        AddBoxFace(b, FlatNet(2, {0, 0, 0.25, 0.5, 0.75, 1, 1}, 2, {0, 0, 1, 1}, 2, 1), 0, 0.5, 0, 1);
    AX_ELEMENT* pzTSur = TSurOf(pzFace);
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckSurfaceUnusedPatch(pzTSur, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_SURFACE_UNUSED_PATCH);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOut = nullptr;
    int nU = 0, nV = 0;
    int32_t *aiU = nullptr, *aiV = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceUnusedPatch2(v[0], &pzOut, &nU, &aiU, &nV, &aiV));
    EXPECT_EQ(pzTSur, pzOut);
    EXPECT_EQ((std::vector<int32_t>{3, 4}), std::vector<int32_t>(aiU, aiU + nU));
    EXPECT_EQ(0, nV);
    void* pv = aiU;
    ax_free(&pv);
    pv = aiV;
    ax_free(&pv);
    EXPECT_EQ("    Surface ID[" + Id(pzTSur) + "]\n        U : [0.500000] - [1.000000]\n",
              Log(AX_CHECK_SURFACE_UNUSED_PATCH));
}

// Span indices read back from a stored record are outside data: one past
// every knot, the largest index included, fails the writer without a line.
TEST_F(PatchUsageAndPoleTest, UnusedPatchLogRefusesIndicesOutsideTheKnots)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzFace =
        AddBoxFace(b, FlatNet(2, {0, 0, 0.25, 0.5, 0.75, 1, 1}, 2, {0, 0, 1, 1}, 2, 1), 0, 0.5, 0, 1);
    AX_ELEMENT* pzTSur = TSurOf(pzFace);
    for (const std::vector<int32_t>& vU : {std::vector<int32_t>{INT32_MAX, 0}, std::vector<int32_t>{2, 6}}) {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ck_SetErrorSurfaceUnusedPatch(pzTSur, static_cast<int>(vU.size()), vU.data(), 0, nullptr,
                                                   &pzAttr));
        FILE* pz = std::tmpfile();
        ASSERT_NE(nullptr, pz);
        EXPECT_EQ(23, ck_WriteLogSurfaceUnusedPatch(pzAttr, pz));
        EXPECT_EQ(0L, std::ftell(pz));
        std::fclose(pz);
    }
}

// A face reaching exactly to a span boundary does not use the next span,
// and a face over the whole range leaves nothing unused.
TEST_F(PatchUsageAndPoleTest, BoxesUpToASpanBoundaryAndOverTheWholeRange)
{
    axtest::BrepBodyBuilder b = Builder();
    const std::vector<double> vdU = {0, 0, 0.25, 0.5, 0.75, 1, 1};
    AX_ELEMENT* pzFull = AddBoxFace(b, FlatNet(2, vdU, 2, {0, 0, 1, 1}, 2, 1), 0, 1, 0, 1);
    AX_ELEMENT* pzTo = AddBoxFace(b, FlatNet(2, vdU, 2, {0, 0, 0.5, 1, 1}, 2, 1), 0, 0.75, 0, 0.5);
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckSurfaceUnusedPatch(TSurOf(pzFull), &bFound));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ck_CheckSurfaceUnusedPatch(TSurOf(pzTo), &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_SURFACE_UNUSED_PATCH);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOut = nullptr;
    int nU = 0, nV = 0;
    int32_t *aiU = nullptr, *aiV = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceUnusedPatch2(v[0], &pzOut, &nU, &aiU, &nV, &aiV));
    EXPECT_EQ((std::vector<int32_t>{4}), std::vector<int32_t>(aiU, aiU + nU));
    EXPECT_EQ((std::vector<int32_t>{2}), std::vector<int32_t>(aiV, aiV + nV));
    void* pv = aiU;
    ax_free(&pv);
    pv = aiV;
    ax_free(&pv);
}

// The triangle patch whose side u = 0 is collapsed to the pole (0, 0, 0);
// the loop's first edge runs from (-1, 0, 0) to (1, 0, 0) through it.
TEST_F(PatchUsageAndPoleTest, EdgeThroughThePoleIsRecordedOnItsUvCurve)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* a = b.AddVertex({-1, 0, 0});
    AX_ELEMENT* c = b.AddVertex({1, 0, 0});
    AX_ELEMENT* d = b.AddVertex({1, 1, 0});
    AX_ELEMENT* pzThrough = b.AddLineEdge(a, c);
    AX_ELEMENT* e2 = b.AddLineEdge(c, d);
    AX_ELEMENT* e3 = b.AddLineEdge(d, a);
    geotest::SurfacePtr pzSurface = sptest::Bilinear({0, 0, 0}, {0, 0, 0}, {1, -1, 0}, {1, 1, 0});
    pzSurface->upolflg = 1;
    AX_ELEMENT* pzFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface),
                                                  {{pzThrough, 1, {0.5, 0}, {0.5, 1}, 0},
                                                   {e2, 1, {0.5, 1}, {1, 1}, 0},
                                                   {e3, 1, {1, 1}, {0.5, 0}, 0}});
    EXPECT_EQ(0, ck_CheckEdgePassPoleInBody(m_pzBody, 0.01));
    const std::vector<std::vector<AX_ELEMENT*>> vv = Related(AX_CHECK_EDGE_PASS_POLE);
    ASSERT_EQ(1u, vv.size());
    ASSERT_EQ(1u, vv[0].size());
    EXPECT_EQ(fptest::UvcOf(pzThrough, pzFace), vv[0][0]);
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_EDGE_PASS_POLE);
    AX_ELEMENT* pzUvc = nullptr;
    int n = 0;
    double* adParam = nullptr;
    int32_t* aiPole = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoEdgePassPole(v[0], &pzUvc, &n, &adParam, &aiPole));
    ASSERT_EQ(1, n);
    EXPECT_NEAR(0.5, adParam[0], 1e-6);
    EXPECT_EQ(1, aiPole[0]);
    void* pv = adParam;
    ax_free(&pv);
    pv = aiPole;
    ax_free(&pv);
    EXPECT_EQ(",," + Id(pzThrough) + "," + Id(pzFace) + ",1,0.500000,U=0\n", Log(AX_CHECK_EDGE_PASS_POLE));
}

// A record with two points writes the second pair on the next line; a pole
// id outside 1 to 4 ends the line with 21 after its parameter.
TEST_F(PatchUsageAndPoleTest, PassPoleLogOfTwoPointsAndOfABadPole)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* pzUvc = fptest::UvcOf(z.vEdge[0], z.vFace[0]);
    ASSERT_NE(nullptr, pzUvc);
    const double adParam[2] = {0.25, 0.75};
    const int32_t aiPole[2] = {3, 4};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgePassPole(pzUvc, 2, adParam, aiPole, &pzAttr));
    EXPECT_EQ(",," + Id(z.vEdge[0]) + "," + Id(z.vFace[0]) + ",2,0.250000,V=0\n,0.750000,V=1\n",
              Log(AX_CHECK_EDGE_PASS_POLE));
    const int32_t aiBad[1] = {5};
    AX_ELEMENT* pzBad = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgePassPole(pzUvc, 1, adParam, aiBad, &pzBad));
    FILE* pz = std::tmpfile();
    EXPECT_EQ(21, ck_WriteLogEdgePassPole(pzBad, pz));
    EXPECT_EQ(1, ck_WriteLogEdgePassPole(pzBad, nullptr));
    std::fclose(pz);
}

} // namespace
