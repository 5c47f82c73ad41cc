// Cusps of edge curves, creases, parallel corners and vanishing normals of
// surfaces, short curve segments and narrow surface patches, each planted
// on a hand-made net or polyline with known knot widths and angles.
#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"
#include "vuq_check/items/segments_patches/SegmentsPatchesTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using sptest::AddBoxFace;
using sptest::FlatNet;
using sptest::P;
using sptest::TSurOf;

// Shared set-up for the tests below: helpers that plant one defect in the fixture's body, and a
// tear-down that resets the log form. The tests run a check, then read back its records and its
// log text.
class CuspsAndNarrowPatchesTest : public cktest::CheckItemFixture {
protected:
    void TearDown() override
    {
        // The log form is a setting outside the fixture, and some tests leave it at 1 or 2.
        // Resetting it here also covers a test that stops at a failed assertion.
        ch_SetFlagWriteIdentification(0);
        CheckItemFixture::TearDown();
    }
    // Adds an edge between the first and last point and then replaces its straight curve with the
    // polyline. The list must not be empty. The knot vectors used below have two more entries than
    // there are points, such as 5 knots for 3 points.
    AX_ELEMENT* AddWire(const std::vector<P>& vPoint, const std::vector<double>& vdKnot)
    {
        axtest::BrepBodyBuilder b = Builder();
        AX_ELEMENT* pzEdge = b.AddLineEdge(b.AddVertex(vPoint.front()), b.AddVertex(vPoint.back()));
        fptest::SetEdgeCurve(pzEdge, sptest::Polyline(vPoint, vdKnot));
        return pzEdge;
    }
    // 3 degrees between the u and v directions at the corner (0, 0).
    AX_ELEMENT* AddThinCornerFace()
    {
        // The far corner lies 3 units away at 3 degrees from the x axis, about (2.996, 0.157, 0),
        // and the other neighbour is (1, 0, 0). The differing side lengths do not affect the angle
        // between them.
        const double a = 3.0 * M_PI / 180.0;
        axtest::BrepBodyBuilder b = Builder();
        return AddBoxFace(b, sptest::Bilinear({0, 0, 0}, {3 * std::cos(a), 3 * std::sin(a), 0}, {1, 0, 0}, {2, 2, 0}),
                          0, 1, 0, 1);
    }
    // Packs two thresholds in the order the checks read them; for creases that is the tolerance
    // first and the angle second. The buffer is shared by all calls, so a returned pointer shows
    // new values after the next call and only one pair can be in use at a time.
    static const double* Pair(double d0, double d1)
    {
        static double ad[2];
        ad[0] = d0;
        ad[1] = d1;
        return ad;
    }
};

TEST_F(CuspsAndNarrowPatchesTest, CleanBoxRecordsNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    // Flat faces with straight edges and right-angled corners give none of the six checks anything
    // to find, even with limits of 5 degrees and 0.01.
    axtest::AddCube(b);
    EXPECT_EQ(0, ck_CheckCurveCuspInBody(m_pzBody, Pair(1e-3, 5.0)));
    EXPECT_EQ(0, ck_CheckSurfaceCreaseInBody(m_pzBody, Pair(1e-3, 5.0)));
    EXPECT_EQ(0, ck_CheckSurfaceUvParallelInBody(m_pzBody, 5.0));
    EXPECT_EQ(0, ck_CheckSurfaceZeroNormalInBody(m_pzBody, 5.0));
    EXPECT_EQ(0, ck_CheckCurveShortSegInBody(m_pzBody, 0.01));
    EXPECT_EQ(0, ck_CheckSurfaceNarrowPatchInBody(m_pzBody, 0.01));
    // The id is added to the failure message, since the loop alone would not show which check left
    // a record.
    for (int32_t iId : {AX_CHECK_CURVE_CUSP, AX_CHECK_SURFACE_CREASE, AX_CHECK_SURFACE_UV_PARALLEL,
                        AX_CHECK_SURFACE_ZERO_NORMAL, AX_CHECK_CURVE_SHORT_SEG, AX_CHECK_SURFACE_NARROW_PATCH})
        EXPECT_TRUE(Records(iId).empty()) << iId;
}

// A right-angled polyline has a cusp at its middle knot; the same curve on
// a degenerate edge is not a candidate; the angle tolerance of the test is
// put back afterwards.
TEST_F(CuspsAndNarrowPatchesTest, CuspOfAPolylineAndTheDegenerateEdge)
{
    // The direction turns from +x to +y at knot 0.5, which gives the 90 degrees expected in the
    // log.
    AX_ELEMENT* pzEdge = AddWire({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}, {0, 0, 0.5, 1, 1});
    AX_ELEMENT* pzDegen = AddWire({{0, 0, 6}, {1, 0, 6}, {1, 1, 6}}, {0, 0, 0.5, 1, 1});
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pzDegen, &pzCurve));
    // The second wire has the same shape one unit higher, so this flag is what must keep it out of
    // the results.
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
    double dAngleBefore = 0.0, dAngleAfter = 0.0;
    ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 3, &dAngleBefore));
    // Starts at -1 so that the 0 expected below proves the check wrote the flag.
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckCurveCusp(pzDegen, Pair(1e-3, 5.0), &bFound));
    EXPECT_EQ(0, bFound);
    // The cusp check needs its result pointer and returns 1 without it, whereas the crease check
    // accepts null.
    EXPECT_EQ(1, ck_CheckCurveCusp(pzEdge, Pair(1e-3, 5.0), nullptr));
    EXPECT_EQ(0, ck_CheckCurveCuspInBody(m_pzBody, Pair(1e-3, 5.0)));
    // Read again only after the single-edge and whole-body runs, so a tolerance left changed by
    // either would show.
    ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 3, &dAngleAfter));
    EXPECT_EQ(dAngleBefore, dAngleAfter);
    const std::vector<std::vector<AX_ELEMENT*>> vv = Related(AX_CHECK_CURVE_CUSP);
    // Both wires were in the body, so a single record naming pzEdge shows that the degenerate one
    // was passed over.
    ASSERT_EQ(1u, vv.size());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzEdge}, vv[0]);
    EXPECT_EQ(",," + Id(pzEdge) + ",1,0.500000,90.000000\n", Log(AX_CHECK_CURVE_CUSP));
}

// A net folded by 90 degrees along u = 0.5 has one U crease; run as 142
// through the check table, it records 115 all the same.
TEST_F(CuspsAndNarrowPatchesTest, CreaseOfAFoldedNetAlsoAsThePreciseRun)
{
    // Points come in pairs along v for each u row: the rows go from x = 0 to x = 1 and then up to
    // z = 1. The surface thus turns from +x to +z at the middle row. Each point gets a fourth
    // value of 1.0.
    std::vector<double> v;
    for (const P& p : std::vector<P>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}})
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    // Three rows need five knots in U and two columns need four in V, so 0.5 is the only inner
    // knot and V has none where a crease could lie.
    const double adU[5] = {0, 0, 0.5, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 3, 2, v.data(), adU, adV, &pz));
    geotest::SetFlags(pz, 0);
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzTSur = TSurOf(AddBoxFace(b, geotest::SurfacePtr(pz), 0, 1, 0, 1));
    CK_CHECK_FUNC_DOUBLE_ARRAY pf = nullptr;
    // Fetches the function from the check table instead of calling it directly, so the table entry
    // is tested as well.
    ASSERT_EQ(0, ck_GetCheckFuncWithThresholdDoubleArray(AX_CHECK_SURFACE_CREASE_PRECISE, &pf));
    ASSERT_NE(nullptr, pf);
    EXPECT_EQ(0, pf(m_pzBody, Pair(1e-3, 5.0)));
    EXPECT_TRUE(Records(AX_CHECK_SURFACE_CREASE_PRECISE).empty());
    const std::vector<AX_ELEMENT*> vRec = Records(AX_CHECK_SURFACE_CREASE);
    ASSERT_EQ(1u, vRec.size());
    AX_ELEMENT* pzOut = nullptr;
    int nU = 0, nV = 0;
    double *adUP = nullptr, *adUA = nullptr, *adVP = nullptr, *adVA = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceCrease(vRec[0], &pzOut, &nU, &adUP, &adUA, &nV, &adVP, &adVA));
    EXPECT_EQ(pzTSur, pzOut);
    ASSERT_EQ(1, nU);
    EXPECT_EQ(0, nV);
    EXPECT_NEAR(0.5, adUP[0], 1e-9);
    EXPECT_NEAR(90.0, adUA[0], 1e-6);
    // The four arrays are released here by the test. ax_free takes the address of a void pointer,
    // hence the copy into pv.
    for (double* pd : {adUP, adUA, adVP, adVA}) {
        void* pv = pd;
        ax_free(&pv);
    }
    // The built-in crease texts carry no line end.
    EXPECT_EQ(",," + Id(pzTSur) + ",1,0,0.500000,90.000000", Log(AX_CHECK_SURFACE_CREASE));
}

// A corner of 3 degrees is degenerate against a limit of 5 and is a point
// of vanishing normal; as a sphere the same net is not tested for corners.
TEST_F(CuspsAndNarrowPatchesTest, ThinCornerIsParallelAndZeroNormalButNotOnASphere)
{
    AX_ELEMENT* pzTSur = TSurOf(AddThinCornerFace());
    int bFound = -1;
    // The corner of 3 degrees is above a limit of 2, so the same face passes here and fails in the
    // body run with a limit of 5.
    ASSERT_EQ(0, ck_CheckSurfaceUvParallel(pzTSur, 2.0, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckSurfaceUvParallelInBody(m_pzBody, 5.0));
    EXPECT_EQ(0, ck_CheckSurfaceZeroNormalInBody(m_pzBody, 5.0));
    EXPECT_EQ("    TSur ID[" + Id(pzTSur) + "], Number of singular point [1]\n        (u,v) = (0.000000,0.000000)\n",
              Log(AX_CHECK_SURFACE_UV_PARALLEL));
    const std::string str = Log(AX_CHECK_SURFACE_ZERO_NORMAL);
    // Only the start of the text is compared: the surface id and the count of one point.
    EXPECT_EQ(0u, str.find(Id(pzTSur) + ",1\n")) << str;

    // The record stays the same; only the form of the text written from it changes.
    ch_SetFlagWriteIdentification(1);
    EXPECT_EQ(0u, Log(AX_CHECK_SURFACE_UV_PARALLEL).find(",," + Id(pzTSur) + ","));
    ch_SetFlagWriteIdentification(0);

    AX_ELEMENT* pzSphere = TSurOf(AddThinCornerFace());
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzSphere, &pz));
    // The net is identical to the first face, so the type set here is the only difference that can
    // change the outcome.
    ASSERT_EQ(0, ac_SetNbfType(pz, 4));
    bFound = -1;
    ASSERT_EQ(0, ck_CheckSurfaceUvParallel(pzSphere, 5.0, &bFound));
    EXPECT_EQ(0, bFound);
    // The one record is still that of the first face, so the sphere has added none.
    EXPECT_EQ(1u, Records(AX_CHECK_SURFACE_UV_PARALLEL).size());
    // A null surface must be refused with code 1.
    EXPECT_EQ(1, ck_CheckSurfaceZeroNormal(nullptr, 5.0, &bFound));
}

// A span of length 0.001 is short against 0.01; a span of zero width
// (repeated knot) is not a segment at all.
TEST_F(CuspsAndNarrowPatchesTest, ShortSegmentAndTheZeroWidthSpan)
{
    // Points 1 and 1.001 lie at knots 0.4 and 0.6, so the segment is short in space although its
    // knot span is wide.
    AX_ELEMENT* pzShort = AddWire({{0, 0, 5}, {1, 0, 5}, {1.001, 0, 5}, {2, 0, 5}}, {0, 0, 0.4, 0.6, 1, 1});
    // Both the middle point and the knot 0.5 are repeated, so the span between them has no width
    // in the parameter and no length in space.
    AX_ELEMENT* pzRepeated = AddWire({{0, 0, 6}, {1, 0, 6}, {1, 0, 6}, {2, 0, 6}}, {0, 0, 0.5, 0.5, 1, 1});
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckCurveShortSeg(pzRepeated, 0.01, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_CheckCurveShortSeg(pzShort, 0.01, nullptr));
    EXPECT_EQ(0, ck_CheckCurveShortSegInBody(m_pzBody, 0.01));
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_CURVE_SHORT_SEG);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOut = nullptr;
    int n = 0;
    int32_t* aiIndex = nullptr;
    double* adLength = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoCurveShortSeg(v[0], &pzOut, &n, &aiIndex, &adLength));
    EXPECT_EQ(pzShort, pzOut);
    ASSERT_EQ(1, n);
    // Index 2 is the span from knot 2 (0.4) to knot 3 (0.6), counted with the repeated knot at the
    // start.
    EXPECT_EQ(2, aiIndex[0]);
    EXPECT_NEAR(0.001, adLength[0], 1e-9);
    void* pv = aiIndex;
    ax_free(&pv);
    pv = adLength;
    ax_free(&pv);
    EXPECT_EQ(",," + Id(pzShort) + ",1,0.400000,0.600000\n", Log(AX_CHECK_CURVE_SHORT_SEG));
}

// A strip of width 0.002 in each direction: form 0 lists both with their
// knots, form 2 names both directions with their first widths.
TEST_F(CuspsAndNarrowPatchesTest, NarrowPatchesInBothDirections)
{
    // The span from 0.5 to 0.501 is 0.001 wide, and on a net of size 2 that makes a strip of
    // 0.002, well below the limit of 0.01.
    const std::vector<double> vd = {0, 0, 0.5, 0.501, 1, 1};
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzTSur = TSurOf(AddBoxFace(b, FlatNet(2, vd, 2, vd, 2, 2), 0, 1, 0, 1));
    EXPECT_EQ(0, ck_CheckSurfaceNarrowPatchInBody(m_pzBody, 0.01));
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_SURFACE_NARROW_PATCH);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOut = nullptr;
    int nU = 0, nV = 0;
    int32_t *aiU = nullptr, *aiV = nullptr;
    double *adU = nullptr, *adV = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceNarrowPatch(v[0], &pzOut, &nU, &aiU, &adU, &nV, &aiV, &adV));
    EXPECT_EQ(pzTSur, pzOut);
    ASSERT_EQ(1, nU);
    ASSERT_EQ(1, nV);
    // Index 2 stands for the span that starts at knot 2, the value 0.5, in both directions.
    EXPECT_EQ(2, aiU[0]);
    EXPECT_EQ(2, aiV[0]);
    EXPECT_NEAR(0.002, adU[0], 1e-5);
    EXPECT_NEAR(0.002, adV[0], 1e-5);
    // The widths are only known to within 1e-5, so the expected log text is built from the
    // returned values rather than from a fixed 0.002. This has to happen before the arrays are
    // freed.
    char acU[32], acV[32];
    std::snprintf(acU, sizeof acU, "%f", adU[0]);
    std::snprintf(acV, sizeof acV, "%f", adV[0]);
    for (void* p : {static_cast<void*>(aiU), static_cast<void*>(aiV), static_cast<void*>(adU), static_cast<void*>(adV)})
        ax_free(&p);
    EXPECT_EQ(",," + Id(pzTSur) + ",1,1,0.500000,0.501000," + acU + ",0.500000,0.501000," + acV + "\n",
              Log(AX_CHECK_SURFACE_NARROW_PATCH));
    ch_SetFlagWriteIdentification(2);
    const std::string str = Log(AX_CHECK_SURFACE_NARROW_PATCH);
    // The expected x of 1.001 is 2 * 0.5005, the middle of the narrow U span, and the y of 1.0 is
    // 2 * 0.5.
    EXPECT_NE(std::string::npos, str.find(std::string(",1.001000,1.000000,0.000000,,Found 1 narrow patch(es) in U ( ") +
                                          acU + " [mm], ... ). Found 1 narrow patch(es) in V ( " + acV +
                                          " [mm], ... ). \n"))
        << str;
}

// The identified forms of the log lines: form 2 places each record by the
// point of its first defect and names the first value; form 1 gives the
// element's identification after its id.
TEST_F(CuspsAndNarrowPatchesTest, IdentifiedFormsOfTheLogLines)
{
    // The defects are placed at heights of their own: the cusp at z = 5, the short segment at 6,
    // the thin corner at 0 and the crease at 10. The position in each log line therefore tells
    // which defect it came from.
    AX_ELEMENT* pzCusp = AddWire({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}, {0, 0, 0.5, 1, 1});
    AddWire({{0, 0, 6}, {1, 0, 6}, {1.001, 0, 6}, {2, 0, 6}}, {0, 0, 0.4, 0.6, 1, 1});
    AddThinCornerFace();
    std::vector<double> v;
    // The folded net of the crease test, raised by 10, so its crease starts at (1, 0, 10).
    for (const P& p : std::vector<P>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}})
        v.insert(v.end(), {p[0], p[1], p[2] + 10.0, 1.0});
    const double adU[5] = {0, 0, 0.5, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 3, 2, v.data(), adU, adV, &pz));
    geotest::SetFlags(pz, 0);
    axtest::BrepBodyBuilder b = Builder();
    AddBoxFace(b, geotest::SurfacePtr(pz), 0, 1, 0, 1);
    EXPECT_EQ(0, ck_CheckCurveCuspInBody(m_pzBody, Pair(1e-3, 5.0)));
    EXPECT_EQ(0, ck_CheckCurveShortSegInBody(m_pzBody, 0.01));
    EXPECT_EQ(0, ck_CheckSurfaceCreaseInBody(m_pzBody, Pair(1e-3, 5.0)));
    EXPECT_EQ(0, ck_CheckSurfaceUvParallelInBody(m_pzBody, 5.0));

    ch_SetFlagWriteIdentification(2);
    // Only the end of each line is listed, from the identification marks on. It holds the place of
    // the first defect and its first value, for example (1, 0, 5) and 90 degrees for the cusp.
    const struct {
        int32_t iId;
        const char* acTail;
    } aCase[] = {
        {AX_CHECK_CURVE_CUSP, ">,<->,<->,,1.000000,0.000000,5.000000,,1 cusp(s) on edge ( 90.000000 deg, ... )\n"},
        {AX_CHECK_CURVE_SHORT_SEG, ">,<->,<->,,1.000000,0.000000,6.000000,,Found 1 error(s). ( 0.001000 [mm], ... )\n"},
        {AX_CHECK_SURFACE_CREASE, ">,<->,<->,,1.000000,0.000000,10.000000,,1 crease(s) in U ( 90.000000 deg, ... ) \n"},
        {AX_CHECK_SURFACE_UV_PARALLEL, ">,<->,<->,,0.000000,0.000000,0.000000,,Angle: 3.000000 [deg].\n"},
    };
    for (const auto& c : aCase) {
        const std::string str = Log(c.iId);
        // The identification text itself is not compared, only that the line opens with it and
        // ends as listed.
        EXPECT_EQ(0u, str.find(",,<*")) << c.iId << ": " << str;
        EXPECT_NE(std::string::npos, str.find(c.acTail)) << c.iId << ": " << str;
    }
    ch_SetFlagWriteIdentification(1);
    const std::string str = Log(AX_CHECK_CURVE_CUSP);
    EXPECT_EQ(0u, str.find(",," + Id(pzCusp) + ",")) << str;
    // In form 1 the count closes the first line and the knot and angle follow on a second one.
    EXPECT_NE(std::string::npos, str.find(",1\n,0.500000,90.000000\n")) << str;
}

// In PDQNP mode the narrow-patch test runs with the two library settings
// of the mode and gives back the caller's afterwards.
TEST_F(CuspsAndNarrowPatchesTest, NarrowPatchTestRestoresTheLibrarySettings)
{
    const std::vector<double> vd = {0, 0, 0.5, 0.501, 1, 1};
    axtest::BrepBodyBuilder b = Builder();
    // The strip is in U only, since V has the single span from 0 to 1; one direction is enough to
    // be found.
    AX_ELEMENT* pzTSur = TSurOf(AddBoxFace(b, FlatNet(2, vd, 2, {0, 0, 1, 1}, 2, 1), 0, 1, 0, 1));
    ZB_THREAD_CONTEXT* pzContext = zbGetThreadContext();
    // Keeps the real settings, so that the marks 7 and 8 set below do not stay behind for later
    // tests.
    const int32_t iSelfInt = pzContext->iUvSelfIntSwitch, iRefine = pzContext->iUvBndRangeRefine;
    pzContext->iUvSelfIntSwitch = 7;
    pzContext->iUvBndRangeRefine = 8;
    ASSERT_EQ(0, ch_SetFlagPDQNPMode(1));
    int bFound = -1;
    // The code is stored and judged only at the end, after the mode is off and the settings are
    // back in place.
    const int iRc = ck_CheckSurfaceNarrowPatch(pzTSur, 0.01, &bFound);
    ch_SetFlagPDQNPMode(0);
    EXPECT_EQ(7, pzContext->iUvSelfIntSwitch);
    EXPECT_EQ(8, pzContext->iUvBndRangeRefine);
    pzContext->iUvSelfIntSwitch = iSelfInt;
    pzContext->iUvBndRangeRefine = iRefine;
    EXPECT_EQ(0, iRc);
    // Shows that the search really ran and found the strip, so the settings were not kept merely
    // because the check ended early.
    EXPECT_EQ(1, bFound);
}

} // namespace
