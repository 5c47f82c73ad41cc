// The records of gaps, crossings and vertex groups on a factory cube: the
// elements each setter relates and the bytes it stores, what each getter
// reads back (values negative, wide and at the limits of the reals), the
// refusals that make nothing, the getters' refusal of records that do not
// fit, and the joining of vertex groups, which keeps both groups when it
// fails.
//
// The cube: v0 (0,0,0), v1 (1,0,0), v2 (1,1,0), v3 (0,1,0), v4 to v7 above
// them at z = 1; e0 runs v0 to v1, e9 v1 to v5, e8 v0 to v4; face 0 is the
// bottom, face 2 the front (y = 0) with the loop e0, e9, e4, e8.
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A failure logged under the function: a checked one with its text, or an
// exception-style one raised with the failed check as its text.
bool Logged(const QrvErrorLogScope& zLog, const char* acName, const char* acText)
{
    // The second arm asks the log two separate questions, so nothing here ties the raised text and
    // the function name to one entry. The table tests clear the log before each case, otherwise an
    // earlier case could satisfy either half.
    return zLog.HasExact(acName, acText) || (zLog.Raised(acText) && zLog.HasName(acName));
}

using cktest::Out;
using cktest::SameBits;

// "%25.16E" of the values the tests store.
const std::string kEighth = "   1.2500000000000000E-01";
// These constants are 25 characters wide, the field width of the format, so joining them with +
// gives the exact bytes of a text with several reals. The padding shrinks as sign and exponent
// grow: three blanks before 2.5E-01, two before 1.0E+300, one before -1.79E+308. One character
// more or less would shift the fields behind it.
const std::string kQuarter = "   2.5000000000000000E-01";
const std::string kHalf = "   5.0000000000000000E-01";
const std::string kThreeQuarters = "   7.5000000000000000E-01";
const std::string kSevenEighths = "   8.7500000000000000E-01";
const std::string kZero = "   0.0000000000000000E+00";
// Printing a negative zero keeps its minus sign, so the stored text can tell it from kZero
// although the two compare equal as doubles.
const std::string kMinusZero = "  -0.0000000000000000E+00";
const std::string kOne = "   1.0000000000000000E+00";
const std::string kTwo = "   2.0000000000000000E+00";
const std::string kThree = "   3.0000000000000000E+00";
const std::string kTwoAndHalf = "   2.5000000000000000E+00";
const std::string kMinusTwoAndHalf = "  -2.5000000000000000E+00";
const std::string kMinusOneAndHalf = "  -1.5000000000000000E+00";
const std::string kMinusFour = "  -4.0000000000000000E+00";
// Minus one third has no exact double. The 17 significant digits end in 31 rather than 33, and
// that many digits are enough to read back the identical double.
const std::string kMinusThird = "  -3.3333333333333331E-01";
// The double nearest to 1e-7 lies slightly below it, so the printed form has the exponent -08 and
// not a round 1.0E-07.
const std::string kTenthMicro = "   9.9999999999999995E-08";
const std::string kWide = "  1.0000000000000001E+300";
const std::string kNarrow = "  1.0000000000000000E-300";
// The literal 5e-324 in the tests rounds to the smallest positive denormal, whose value printed to
// 17 digits is this one.
const std::string kDenormal = "  4.9406564584124654E-324";
// This is DBL_MAX, and the next constant is its negative. Together with the denormal they cover
// both ends of the range, with three-digit exponents.
const std::string kHighest = "  1.7976931348623157E+308";
const std::string kLowest = " -1.7976931348623157E+308";

// Turns cube indices into the pointers the setters take: vertices, UV curves, and the uses that
// join an edge to its vertices. It also holds the common check of a stored record. Face, Edge,
// Loop and Body come from the base fixture, whose cube the helpers read and leave unchanged.
class SeveralElementRecordsTest : public cktest::ErrorRecordFixture {
protected:
    // The checked access throws on a bad index. A negative one becomes a huge size_t in the cast
    // and is caught the same way.
    AX_ELEMENT* Vertex(int i) const { return m_zCube.vVertex.at(static_cast<size_t>(i)); }
    // The UV curve of edge iEdge in the loop of face iFace.
    AX_ELEMENT* UvcOf(int iFace, int iEdge) const
    {
        // An edge of the cube borders two faces and has a UV curve in the loop of each, so the
        // edge alone would be ambiguous. UvcOf(2, 0) and UvcOf(0, 0) are two different curves of
        // the same edge e0. A curve whose edge cannot be read is passed over.
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(Loop(iFace), AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            if (ax_GetUvcEdge(pUvc, &pEdge) == 0 && pEdge == Edge(iEdge))
                return pUvc;
        }
        // The failure is recorded but the test runs on with a null curve. Some cases pass null on
        // purpose, so this message is what tells a wrong index from an intended null.
        ADD_FAILURE() << "edge " << iEdge << " is not on face " << iFace;
        return nullptr;
    }
    // The use of the edge at its start vertex: v0 for e0, v1 for e9, v0 for e8. EXPECT is used
    // because ASSERT works only in functions that return void; after a failure the caller gets
    // whatever p holds, null at first.
    static AX_ELEMENT* StartUse(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeStartVtxEdg(pEdge, &p));
        return p;
    }
    // The counterpart at the other end: v1 for e0 and v5 for e9. EndUse(Edge(0)) and
    // StartUse(Edge(9)) therefore meet at v1, which the gap tests rely on.
    static AX_ELEMENT* EndUse(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeEndVtxEdg(pEdge, &p));
        return p;
    }
    // The record's elements and texts, checked against the expected ones and
    // kept as a seed of the value-text fuzz target.
    static void ExpectRecord(const char* acCase, AX_ELEMENT* pzAttr, int32_t iCheck,
                             const std::vector<AX_ELEMENT*>& vpzRelated, const std::vector<std::string>& vText)
    {
        // ASSERT leaves this helper alone, not the test that called it. It guards the reads below,
        // which need a record.
        ASSERT_NE(nullptr, pzAttr) << acCase;
        EXPECT_EQ(iCheck, cktest::TypeOf(pzAttr)) << acCase;
        // The vectors are compared with their order, so the sequence in which a setter attaches
        // its elements is part of what is tested. The getters depend on it: an edge stored before
        // the face is refused.
        EXPECT_EQ(vpzRelated, cktest::RelatedOf(pzAttr)) << acCase;
        const std::vector<std::string> vStored = cktest::TextsOf(pzAttr);
        EXPECT_EQ(vText, vStored) << acCase;
        // The seed takes the texts read from the record, not the expected ones, so it holds what
        // the setter really wrote even when a comparison above has failed.
        cktest::WriteRecordSeed(acCase, iCheck, vStored);
    }
};

TEST_F(SeveralElementRecordsTest, GapsBetweenEdgesFacesAndUvCurves)
{
    // 105: the face, then the edge of the UV curve.
    AX_ELEMENT* pzAttr = nullptr;
    // The setter gets one UV curve and derives both related elements from it: face 2 from its loop
    // and e0 from its edge. The three coordinates go into one text of 75 characters and the gap
    // into a second of 25.
    ASSERT_EQ(0, ck_SetErrorEdgeSurfaceGap(UvcOf(2, 0), 0.125, -0.0, 1e300, 5e-324, &pzAttr));
    ExpectRecord("edge surface gap", pzAttr, AX_CHECK_EDGE_SURFACE_GAP, {Face(2), Edge(0)},
                 {kEighth + kMinusZero + kWide, kDenormal});
    AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
    // The start values of 7 occur nowhere among the expected numbers, so an output the getter
    // leaves unwritten is noticed.
    double adPoint[3] = {7, 7, 7}, dGap = 7;
    // The getter hands out the edge before the face, the reverse of the stored order. Both have
    // the same pointer type, so the compiler would not notice them swapped.
    ASSERT_EQ(0, ck_GetErrorInfoEdgeSurfaceGap(pzAttr, &pzEdge, &pzFace, &adPoint[0], &adPoint[1], &adPoint[2],
                                               &dGap));
    EXPECT_EQ(Edge(0), pzEdge);
    EXPECT_EQ(Face(2), pzFace);
    // An ordinary == would accept 0.0 for -0.0; the values go through SameBits so that a lost sign
    // counts as a failure.
    EXPECT_TRUE(SameBits({0.125, -0.0, 1e300, 5e-324}, {adPoint[0], adPoint[1], adPoint[2], dGap}));

    // 106: the edge, the face of each UV curve; the pairs come out crosswise.
    AX_ELEMENT* const apzUvc[2] = {UvcOf(2, 0), UvcOf(0, 0)};
    // The rows are the stored pairs and the getter returns the columns: the rows (0.25, 0.75) and
    // (-2.5, 1e-7) come back as adFirst = (0.25, -2.5) and adSecond = (0.75, 1e-7).
    const double aadPair[2][2] = {{0.25, 0.75}, {-2.5, 1e-7}};
    // Both UV curves must belong to one edge, which is related once and followed by their faces in
    // the order of the curves. Two curves of different edges are refused with 13.
    ASSERT_EQ(0, ck_SetErrorUvCurveGap(apzUvc, 0.5, aadPair, -DBL_MAX, &pzAttr));
    ExpectRecord("uv curve gap", pzAttr, AX_CHECK_UV_CURVE_GAP, {Edge(0), Face(2), Face(0)},
                 {kHalf, kQuarter + kThreeQuarters, kMinusTwoAndHalf + kTenthMicro, kLowest});
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    double dParam = 0, adFirst[2] = {0, 0}, adSecond[2] = {0, 0};
    ASSERT_EQ(0, ck_GetErrorInfoUvCurveGap(pzAttr, &pzEdge, apzFace, &dParam, adFirst, adSecond, &dGap));
    EXPECT_EQ(Edge(0), pzEdge);
    EXPECT_EQ(Face(2), apzFace[0]);
    EXPECT_EQ(Face(0), apzFace[1]);
    EXPECT_TRUE(SameBits({0.5, -DBL_MAX}, {dParam, dGap}));
    EXPECT_TRUE(SameBits({0.25, -2.5}, {adFirst[0], adFirst[1]})) << "the first number of each pair";
    EXPECT_TRUE(SameBits({0.75, 1e-7}, {adSecond[0], adSecond[1]})) << "the second number of each pair";

    // 190: the parameters, the gap, the two points.
    const double adParam[2] = {0.125, 0.875};
    const double aadPoint[2][3] = {{1, 2, 3}, {-4, 5e-324, DBL_MAX}};
    // The gap is the second of the four texts, between the parameters and the points, which
    // matches the order of the setter's arguments.
    ASSERT_EQ(0, ck_SetErrorUv3dGap(apzUvc, adParam, 2.5, aadPoint, &pzAttr));
    ExpectRecord("uv3d gap", pzAttr, AX_CHECK_UV3D_GAP, {Edge(0), Face(2), Face(0)},
                 {kEighth + kSevenEighths, kTwoAndHalf, kOne + kTwo + kThree, kMinusFour + kDenormal + kHighest});
    double adParamBack[2] = {0, 0}, aadPointBack[2][3] = {}, dGapBack = 0;
    // Here the points come before the gap in the argument list, unlike in the setter and in the
    // record.
    ASSERT_EQ(0, ck_GetErrorInfoUv3dGap(pzAttr, &pzEdge, apzFace, adParamBack, aadPointBack, &dGapBack));
    EXPECT_EQ(Edge(0), pzEdge);
    EXPECT_EQ(Face(0), apzFace[1]);
    EXPECT_TRUE(SameBits({0.125, 0.875, 2.5}, {adParamBack[0], adParamBack[1], dGapBack}));
    EXPECT_TRUE(SameBits({1, 2, 3, -4, 5e-324, DBL_MAX}, {aadPointBack[0][0], aadPointBack[0][1], aadPointBack[0][2],
                                                           aadPointBack[1][0], aadPointBack[1][1], aadPointBack[1][2]}));

    // 110: the vertex, then the face.
    ASSERT_EQ(0, ck_SetErrorVertexSurfaceGap(Vertex(0), Face(2), 0.0, -1.0 / 3.0, 1e300, &pzAttr));
    // Both parameters and the gap share one text of three fields. A record of this check without
    // any text is refused with 32.
    ExpectRecord("vertex surface gap", pzAttr, AX_CHECK_VERTEX_SURFACE_GAP, {Vertex(0), Face(2)},
                 {kZero + kMinusThird + kWide});
    AX_ELEMENT* pzVertex = nullptr;
    double dU = 7, dV = 7;
    ASSERT_EQ(0, ck_GetErrorInfoVertexSurfaceGap(pzAttr, &pzVertex, &pzFace, &dU, &dV, &dGap));
    EXPECT_EQ(Vertex(0), pzVertex);
    EXPECT_EQ(Face(2), pzFace);
    EXPECT_TRUE(SameBits({0.0, -1.0 / 3.0, 1e300}, {dU, dV, dGap}));
}

TEST_F(SeveralElementRecordsTest, GapsAtVerticesAndAlongLoops)
{
    // The scope opens before the first setter, so the count taken at the end of the test covers
    // the whole sequence of calls.
    QrvErrorLogScope zLog;
    // 107: the ends of e0 and e9 at v1.
    AX_ELEMENT* pzAttr = nullptr;
    // The setter takes uses but relates their edges. Each use must lie at the given vertex: e0
    // ends at v1 and e9 starts there. A first use elsewhere is refused with 12, a second one with
    // 14.
    ASSERT_EQ(0, ck_SetErrorEdgeTerminalGap(Vertex(1), EndUse(Edge(0)), StartUse(Edge(9)), 0.25, &pzAttr));
    ExpectRecord("edge terminal gap", pzAttr, AX_CHECK_EDGE_TERMINAL_GAP, {Vertex(1), Edge(0), Edge(9)}, {kQuarter});
    AX_ELEMENT *pzVertex = nullptr, *pzEdge1 = nullptr, *pzEdge2 = nullptr;
    double dGap = 0;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeTerminalGap(pzAttr, &pzVertex, &pzEdge1, &pzEdge2, &dGap));
    EXPECT_EQ(Vertex(1), pzVertex);
    EXPECT_EQ(Edge(0), pzEdge1);
    EXPECT_EQ(Edge(9), pzEdge2);
    EXPECT_EQ(0.25, dGap);

    // 108, and its form of a vertex-edge use.
    ASSERT_EQ(0, ck_SetErrorEdgeVertexGap(Vertex(0), Edge(0), 1e-300, &pzAttr));
    ExpectRecord("edge vertex gap", pzAttr, AX_CHECK_EDGE_VERTEX_GAP, {Vertex(0), Edge(0)}, {kNarrow});
    // The one use supplies both elements, v0 as its vertex and e8 as its edge, and the record has
    // the same layout as from the plain setter. The negative gap is stored as given.
    ASSERT_EQ(0, st_SetErrorEdgeVertexGap2(StartUse(Edge(8)), -1.5, &pzAttr));
    ExpectRecord("edge vertex gap of a use", pzAttr, AX_CHECK_EDGE_VERTEX_GAP, {Vertex(0), Edge(8)},
                 {kMinusOneAndHalf});
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeVertexGap(pzAttr, &pzVertex, &pzEdge, &dGap));
    EXPECT_EQ(Vertex(0), pzVertex);
    EXPECT_EQ(Edge(8), pzEdge);
    EXPECT_EQ(-1.5, dGap);

    // 109 from two uses at one vertex: the vertex once, both edges; read
    // back in both places.
    ASSERT_EQ(0, st_SetErrorLoopGap2(Loop(2), EndUse(Edge(0)), StartUse(Edge(9)), 0.5, &pzAttr));
    // The record relates the face, although the setter was given the loop. The shared vertex is
    // stored once, which leaves four elements instead of five.
    ExpectRecord("loop gap of two uses", pzAttr, AX_CHECK_LOOP_GAP, {Face(2), Vertex(1), Edge(0), Edge(9)}, {kHalf});
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    // The loop is not stored, so the getter looks it up from the face and an edge of the record.
    // An edge which is not on that face makes the call fail with 29.
    ASSERT_EQ(0, ck_GetErrorInfoLoopGap(pzAttr, &pzLoop, apzVertex, apzEdge, &dGap));
    EXPECT_EQ(Loop(2), pzLoop);
    EXPECT_EQ(Vertex(1), apzVertex[0]);
    EXPECT_EQ(Vertex(1), apzVertex[1]);
    EXPECT_EQ(Edge(0), apzEdge[0]);
    EXPECT_EQ(Edge(9), apzEdge[1]);
    EXPECT_EQ(0.5, dGap);

    // 192 with two vertices and two edges, and from two uses.
    AX_ELEMENT* const apzV[2] = {Vertex(0), Vertex(1)};
    AX_ELEMENT* const apzE[2] = {Edge(0), Edge(9)};
    // Two different vertices give five elements, with vertices and edges alternating after the
    // face. The setter does not demand that an edge touches its vertex: the second pair fits at
    // v1, and the gap is taken at the lowest real without complaint.
    ASSERT_EQ(0, ck_SetErrorLoopGapWithUv3d(Loop(2), apzV, apzE, -DBL_MAX, &pzAttr));
    ExpectRecord("loop gap with uv3d", pzAttr, AX_CHECK_LOOP_GAP_WITH_UV3D,
                 {Face(2), Vertex(0), Edge(0), Vertex(1), Edge(9)}, {kLowest});
    ASSERT_EQ(0, ck_GetErrorInfoLoopGapWithUv3d(pzAttr, &pzLoop, apzVertex, apzEdge, &dGap));
    EXPECT_EQ(Loop(2), pzLoop);
    EXPECT_EQ(Vertex(0), apzVertex[0]);
    EXPECT_EQ(Vertex(1), apzVertex[1]);
    EXPECT_EQ(-DBL_MAX, dGap);
    ASSERT_EQ(0, ck_SetErrorLoopGapWithUv3d2(Loop(2), EndUse(Edge(0)), StartUse(Edge(9)), 5e-324, &pzAttr));
    // With both uses at v1 the second vertex is dropped and e9 moves up to fourth place. The
    // getter of check 109 is tested on this same four-element layout, where the type of the fourth
    // element decides its meaning.
    ExpectRecord("loop gap with uv3d of two uses", pzAttr, AX_CHECK_LOOP_GAP_WITH_UV3D,
                 {Face(2), Vertex(1), Edge(0), Edge(9)}, {kDenormal});
    // None of the successful calls above may log anything, not even an internal attempt that was
    // recovered from.
    EXPECT_EQ(0, zLog.Count());
}

TEST_F(SeveralElementRecordsTest, CrossingsOfUvCurves)
{
    // pA and pB are neighbours in the loop of the front face, on e0 and e9, so they pass the test
    // for a common loop. UvcOf(0, 0) lies in the loop of the bottom face and serves as a curve of
    // another loop.
    AX_ELEMENT* const pA = UvcOf(2, 0);
    AX_ELEMENT* const pB = UvcOf(2, 9);
    // 111 with one UV curve twice: related once, handed out in both places.
    const double adPair[4] = {0.25, 0.75, -DBL_MAX, 1e300};
    AX_ELEMENT* pzAttr = nullptr;
    // With n = 1 the setter reads the first two of the four numbers, and the record gets one text
    // for the one pair.
    ASSERT_EQ(0, ck_SetErrorLoopSelfIntersect(pA, pA, 1, adPair, &pzAttr));
    ExpectRecord("loop self-intersection", pzAttr, AX_CHECK_LOOP_SELF_INTERSECT, {pA}, {kQuarter + kThreeQuarters});
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    Out<double> zPair;
    // The caller passes the address of a pointer and receives an array of 2 * n reals, here two.
    // The count comes from the record's texts.
    ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersect(pzAttr, apzUvc, &n, &zPair.p));
    EXPECT_EQ(pA, apzUvc[0]);
    EXPECT_EQ(pA, apzUvc[1]);
    EXPECT_EQ(1, n);
    EXPECT_TRUE(SameBits({0.25, 0.75}, zPair.Values(2)));

    // 112 with crossings found but not listed.
    ASSERT_EQ(0, ck_SetErrorLoopsIntersect(pA, UvcOf(0, 0), -1, nullptr, &pzAttr));
    ExpectRecord("loops intersect, not listed", pzAttr, AX_CHECK_LOOPS_INTERSECT, {pA, UvcOf(0, 0)}, {});
    // The pointer starts at a real variable, so the null seen afterwards proves that the getter
    // overwrote it and did not simply leave it alone.
    double dStale = 1.0;
    double* pdStale = &dStale;
    ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersect(pzAttr, apzUvc, &n, &pdStale));
    // The record has no text, and for this getter that means crossings without a list, reported as
    // -1.
    EXPECT_EQ(-1, n);
    EXPECT_EQ(nullptr, pdStale) << "no pairs";

    // 218 with two pairs.
    ASSERT_EQ(0, ck_SetErrorFacePartlySmall(pA, pB, 2, adPair, &pzAttr));
    ExpectRecord("face partly small", pzAttr, AX_CHECK_FACE_PARTLY_SMALL, {pA, pB},
                 {kQuarter + kThreeQuarters, kLowest + kWide});
    Out<double> zSmall;
    ASSERT_EQ(0, ck_GetErrorInfoFacePartlySmall(pzAttr, apzUvc, &n, &zSmall.p));
    EXPECT_EQ(pB, apzUvc[1]);
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits({0.25, 0.75, -DBL_MAX, 1e300}, zSmall.Values(4)));

    // 220 with n = 2: four texts, the two points of the caller.
    const double aadPoint[2][3] = {{1, 2, 3}, {-4, -0.0, 5e-324}};
    ASSERT_EQ(0, ck_SetErrorLoopsIntersectWithUv3d(pA, pB, 2, adPair, aadPoint, &pzAttr));
    // The number of texts is n + 2: first the n pairs, then one text for each of the two points. A
    // reader has to take the last two off before counting pairs; four texts give n = 2.
    ExpectRecord("loops intersect with uv3d", pzAttr, AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, {pA, pB},
                 {kQuarter + kThreeQuarters, kLowest + kWide, kOne + kTwo + kThree, kMinusFour + kMinusZero + kDenormal});
    Out<double> zUv3d;
    double aadBack[2][3] = {};
    ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersectWithUv3d(pzAttr, apzUvc, &n, &zUv3d.p, aadBack));
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits({0.25, 0.75, -DBL_MAX, 1e300}, zUv3d.Values(4)));
    EXPECT_TRUE(SameBits({1, 2, 3, -4, -0.0, 5e-324},
                         {aadBack[0][0], aadBack[0][1], aadBack[0][2], aadBack[1][0], aadBack[1][1], aadBack[1][2]}));
    // The points alone.
    double aadOnly[2][3] = {};
    ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersectWithUv3d(pzAttr, apzUvc, nullptr, nullptr, aadOnly));
    EXPECT_EQ(-4.0, aadOnly[1][0]);
    // Not listed: no texts, no points.
    ASSERT_EQ(0, ck_SetErrorLoopsIntersectWithUv3d(pA, pB, 0, nullptr, nullptr, &pzAttr));
    // The setter was given a count of 0 and stored no text. The count itself is not in the record,
    // so the getter below answers -1 and not 0.
    ExpectRecord("loops intersect with uv3d, not listed", pzAttr, AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, {pA, pB}, {});
    // The array is filled with nines because a record without points must leave the caller's array
    // as it was.
    double aadKept[2][3] = {{9, 9, 9}, {9, 9, 9}};
    ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersectWithUv3d(pzAttr, apzUvc, &n, nullptr, aadKept));
    EXPECT_EQ(-1, n);
    EXPECT_EQ(9.0, aadKept[0][0]);

    // 127: two edges, the pairs as two lists.
    const double adCommon[4] = {0.25, 0.5, 1.0, -0.0};
    // The four numbers are two pairs, the first number of each on e0 and the second on e9. The
    // record keeps the pairs together.
    ASSERT_EQ(0, ck_SetErrorEdgesCoincidentPoint(Edge(0), Edge(9), 2, adCommon, &pzAttr));
    ExpectRecord("edges coincident point", pzAttr, AX_CHECK_EDGES_COINCIDENT_POINT, {Edge(0), Edge(9)},
                 {kQuarter + kHalf, kOne + kMinusZero});
    AX_ELEMENT *pzEdge1 = nullptr, *pzEdge2 = nullptr;
    Out<double> zFirst, zSecond;
    // The getter splits the pairs by edge: (0.25, 0.5) and (1.0, -0.0) come back as 0.25, 1.0 for
    // the first edge and 0.5, -0.0 for the second, in two arrays of n reals.
    ASSERT_EQ(0, ck_GetErrorInfoEdgesCoincidentPoint(pzAttr, &pzEdge1, &pzEdge2, &n, &zFirst.p, &zSecond.p));
    EXPECT_EQ(Edge(0), pzEdge1);
    EXPECT_EQ(Edge(9), pzEdge2);
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits({0.25, 1.0}, zFirst.Values(2)));
    EXPECT_TRUE(SameBits({0.5, -0.0}, zSecond.Values(2)));
    ASSERT_EQ(0, ck_SetErrorEdgesCoincidentPoint(Edge(0), Edge(9), 0, nullptr, &pzAttr));
    ASSERT_EQ(0, ck_GetErrorInfoEdgesCoincidentPoint(pzAttr, nullptr, nullptr, &n, nullptr, nullptr));
    // An empty record of this check reads as 0, unlike the UV-curve crossings above, which answer
    // -1. Code that handles both kinds must not test for one value alone.
    EXPECT_EQ(0, n);
}

// The points of the first crossing, on the edges' lines (e0 at 0.25 is
// (0.25, 0, 0), e9 at 0.5 is (1, 0, 0.5)) or on the UV-3D curves, which on
// the planar front face run along the same lines.
TEST_F(SeveralElementRecordsTest, CrossingOfALoopWithItsPoints)
{
    // The two curves share the loop of face 2, as the setter demands. Curves of two loops are
    // refused with 99.
    AX_ELEMENT* const pA = UvcOf(2, 0);
    AX_ELEMENT* const pB = UvcOf(2, 9);
    const double adPair[4] = {0.25, 0.5, 0.75, 0.125};
    // For kinds 0 and 2 the points are compared as exact text. Kind 1 is tested after the loop,
    // with a tolerance.
    for (int iKind : {0, 2}) {
        SCOPED_TRACE(iKind);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ck_SetErrorLoopSelfIntersectWithUv3d(iKind, pA, pB, 2, adPair, &pzAttr));
        // Two pairs go in, but points are made for the first pair alone: 0.25 on e0 gives (0.25,
        // 0, 0) and 0.5 on e9 gives (1, 0, 0.5). That makes four texts, two pairs and two points.
        // The points are half a unit or more apart, so the setter does not check that the curves
        // really meet there.
        ExpectRecord(iKind == 0 ? "loop self-intersection with uv3d" : "loop self-intersection, edge curves", pzAttr,
                     AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, {pA, pB},
                     {kQuarter + kHalf, kThreeQuarters + kEighth, kQuarter + kZero + kZero, kOne + kZero + kHalf});
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int n = 0;
        Out<double> zPair;
        double aadPoint[2][3] = {};
        // The points come from the stored texts, so they are expected bit for bit, the zeros
        // included.
        ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzAttr, apzUvc, &n, &zPair.p, aadPoint));
        EXPECT_EQ(pA, apzUvc[0]);
        EXPECT_EQ(pB, apzUvc[1]);
        EXPECT_EQ(2, n);
        EXPECT_TRUE(SameBits({0.25, 0.5, 0.75, 0.125}, zPair.Values(4)));
        EXPECT_TRUE(SameBits({0.25, 0, 0, 1, 0, 0.5},
                             {aadPoint[0][0], aadPoint[0][1], aadPoint[0][2], aadPoint[1][0], aadPoint[1][1],
                              aadPoint[1][2]}));
        // The points are read only together with the pairs.
        double aadKept[2][3] = {{9, 9, 9}, {9, 9, 9}};
        ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzAttr, apzUvc, &n, nullptr, aadKept));
        // Without the output for the pairs the points stay unread and the nines remain. The getter
        // for check 220 differs: it returns the points even when the pairs are not asked for.
        EXPECT_EQ(9.0, aadKept[0][0]);
    }
    AX_ELEMENT* pzAttr = nullptr;
    // Only the pair (0.25, 0.5) is handed over this time, so the expected points are the same as
    // in the loop above.
    ASSERT_EQ(0, ck_SetErrorLoopSelfIntersectWithUv3d(1, pA, pB, 1, adPair, &pzAttr));
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    Out<double> zPair;
    double aadPoint[2][3] = {};
    ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzAttr, apzUvc, &n, &zPair.p, aadPoint));
    EXPECT_EQ(1, n);
    const double aadExpected[2][3] = {{0.25, 0, 0}, {1, 0, 0.5}};
    // The points of this kind may carry rounding from the curve evaluation, so they are compared
    // within 1e-12 rather than as text.
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(aadExpected[k][j], aadPoint[k][j], 1e-12) << "point " << k << ", coordinate " << j;
    // Not listed: no texts.
    ASSERT_EQ(0, ck_SetErrorLoopSelfIntersectWithUv3d(1, pA, pA, -1, nullptr, &pzAttr));
    // The same curve given twice is related once. With the count -1 and no pairs, neither pairs
    // nor points are stored.
    ExpectRecord("loop self-intersection with uv3d, not listed", pzAttr, AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, {pA},
                 {});
    ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzAttr, apzUvc, &n, nullptr, nullptr));
    EXPECT_EQ(-1, n);
    // The single related curve fills both places on reading, so a caller can rely on two curves
    // even for a crossing of one curve with itself.
    EXPECT_EQ(pA, apzUvc[1]);
}

// Refused before anything is made: no record of the check afterwards.
TEST_F(SeveralElementRecordsTest, RefusedSettersMakeNothing)
{
    QrvErrorLogScope zLog;
    const double ad[4] = {0, 0, 0, 0};
    const double aadPair[2][2] = {{0, 0}, {0, 0}};
    const double aadPoint[2][3] = {};
    // Two curves of one loop but of different edges, e0 and e9. They fail the setters that need
    // two curves of a single edge.
    AX_ELEMENT* const apzOtherEdges[2] = {UvcOf(2, 0), UvcOf(2, 9)};
    // Two curves of e0 on two faces. They pass the edge test, so in the case without points the
    // missing points are the only ground for refusal.
    AX_ELEMENT* const apzOneEdge[2] = {UvcOf(2, 0), UvcOf(0, 0)};
    // The first vertex is valid and the second is null, so the refusal concerns the second place.
    AX_ELEMENT* const apzV[2] = {Vertex(0), nullptr};
    AX_ELEMENT* const apzE[2] = {Edge(0), Edge(9)};
    // The use of e0 at v0. It serves both as a valid use given twice and as an element that is
    // neither a vertex nor an edge where one of these is expected.
    AX_ELEMENT* const pzVxe = StartUse(Edge(0));
    // In each row fSet makes one call with its output pointer left open, and iCheck names the
    // record type that must not appear. Code 99 belongs to the exception-style setter, where
    // acText is the failed condition itself; the others log the name of a failed call or a
    // message.
    const struct {
        const char* acCase;
        int32_t iCheck;
        std::function<int(AX_ELEMENT**)> fSet;
        int iCode;
        const char* acSetter;
        const char* acText;
    } aCase[] = {
        {"terminal gap of one use", AX_CHECK_EDGE_TERMINAL_GAP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorEdgeTerminalGap(Vertex(1), pzVxe, pzVxe, 1.0, pp); }, 10,
         "ck_SetErrorEdgeTerminalGap", "invalid input"},
        {"terminal gap, first use at another vertex", AX_CHECK_EDGE_TERMINAL_GAP,
         [&](AX_ELEMENT** pp) {
             // The start of e0 is v0, not v1, while the second use is correct, so the code 12
             // belongs to the first use.
             return ck_SetErrorEdgeTerminalGap(Vertex(1), StartUse(Edge(0)), StartUse(Edge(9)), 1.0, pp);
         },
         12, "ck_SetErrorEdgeTerminalGap", "invalid input"},
        {"terminal gap, second use at another vertex", AX_CHECK_EDGE_TERMINAL_GAP,
         [&](AX_ELEMENT** pp) {
             // Here the first use is correct and the end of e9 is v5, which moves the refusal to
             // the second use and its code 14.
             return ck_SetErrorEdgeTerminalGap(Vertex(1), EndUse(Edge(0)), EndUse(Edge(9)), 1.0, pp);
         },
         14, "ck_SetErrorEdgeTerminalGap", "invalid input"},
        {"uv curve gap of two edges", AX_CHECK_UV_CURVE_GAP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorUvCurveGap(apzOtherEdges, 0.5, aadPair, 1.0, pp); }, 13,
         "ck_SetErrorUvCurveGap", "Invalid input element"},
        {"uv3d gap of two edges", AX_CHECK_UV3D_GAP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorUv3dGap(apzOtherEdges, ad, 1.0, aadPoint, pp); }, 13,
         "ck_SetErrorUv3dGap", "Invalid input element"},
        {"uv3d gap without points", AX_CHECK_UV3D_GAP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorUv3dGap(apzOneEdge, ad, 1.0, nullptr, pp); }, 1,
         "ck_SetErrorUv3dGap", "Null pointer"},
        {"edge surface gap without UV curve", AX_CHECK_EDGE_SURFACE_GAP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorEdgeSurfaceGap(nullptr, 0, 0, 0, 1.0, pp); }, 1,
         "ck_SetErrorEdgeSurfaceGap", "ax_GetUvcFace"},
        {"loop gap without second vertex", AX_CHECK_LOOP_GAP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorLoopGap(Loop(2), apzV, apzE, 1.0, pp); }, 3,
         "ck_SetErrorLoopGap", "NULL pointer"},
        {"loop gap without loop", AX_CHECK_LOOP_GAP,
         [&](AX_ELEMENT** pp) {
             // Valid vertices replace apzV, whose null entry would be refused first with 3. The
             // null loop is then reached and reported through the failed ax_GetLoopFace.
             AX_ELEMENT* const apzTwo[2] = {Vertex(0), Vertex(1)};
             return ck_SetErrorLoopGap(nullptr, apzTwo, apzE, 1.0, pp);
         },
         9, "ck_SetErrorLoopGap", "ax_GetLoopFace"},
        {"loop gap with uv3d without loop", AX_CHECK_LOOP_GAP_WITH_UV3D,
         [&](AX_ELEMENT** pp) {
             // The same input as for the plain loop gap gives the same code 9, but the setter logs
             // its own null message here and not the name of a failed call.
             AX_ELEMENT* const apzTwo[2] = {Vertex(0), Vertex(1)};
             return ck_SetErrorLoopGapWithUv3d(nullptr, apzTwo, apzE, 1.0, pp);
         },
         9, "ck_SetErrorLoopGapWithUv3d", "Null pointer"},
        {"loop gap with uv3d of one use", AX_CHECK_LOOP_GAP_WITH_UV3D,
         [&](AX_ELEMENT** pp) { return ck_SetErrorLoopGapWithUv3d2(Loop(2), pzVxe, nullptr, 1.0, pp); }, 2,
         "ck_SetErrorLoopGapWithUv3d2", "Null pointer"},
        {"loop self-intersection over two loops", AX_CHECK_LOOP_SELF_INTERSECT,
         [&](AX_ELEMENT** pp) { return ck_SetErrorLoopSelfIntersect(UvcOf(2, 0), UvcOf(0, 0), 1, ad, pp); }, 13,
         "ck_SetErrorLoopSelfIntersect", "no common loop"},
        {"loop self-intersection, pairs missing", AX_CHECK_LOOP_SELF_INTERSECT,
         [&](AX_ELEMENT** pp) { return ck_SetErrorLoopSelfIntersect(UvcOf(2, 0), UvcOf(2, 9), 2, nullptr, pp); }, 1,
         "ck_SetErrorLoopSelfIntersect", "NULL pointer"},
        {"face partly small without UV curve", AX_CHECK_FACE_PARTLY_SMALL,
         [&](AX_ELEMENT** pp) { return ck_SetErrorFacePartlySmall(UvcOf(2, 0), nullptr, 1, ad, pp); }, 1,
         "ck_SetErrorFacePartlySmall", "NULL pointer"},
        {"loops intersect with uv3d without points", AX_CHECK_LOOPS_INTERSECT_WITH_UV3D,
         [&](AX_ELEMENT** pp) {
             return ck_SetErrorLoopsIntersectWithUv3d(UvcOf(2, 0), UvcOf(2, 9), 1, ad, nullptr, pp);
         },
         1, "ck_SetErrorLoopsIntersectWithUv3d", "NULL pointer"},
        {"loops intersect with uv3d without second UV curve", AX_CHECK_LOOPS_INTERSECT_WITH_UV3D,
         [&](AX_ELEMENT** pp) {
             // The points are present, so the missing second curve is what is refused. It has the
             // code 5, whereas missing points give 1.
             return ck_SetErrorLoopsIntersectWithUv3d(UvcOf(2, 0), nullptr, 1, ad, aadPoint, pp);
         },
         5, "ck_SetErrorLoopsIntersectWithUv3d", "NULL pointer"},
        {"loop self-intersection with uv3d over two loops", AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D,
         [&](AX_ELEMENT** pp) {
             return ck_SetErrorLoopSelfIntersectWithUv3d(0, UvcOf(2, 0), UvcOf(0, 0), 1, ad, pp);
         },
         99, "ck_SetErrorLoopSelfIntersectWithUv3d", "apzLoop[0] == apzLoop[1]"},
        {"loop self-intersection with uv3d without UV curve", AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D,
         [&](AX_ELEMENT** pp) { return ck_SetErrorLoopSelfIntersectWithUv3d(0, nullptr, UvcOf(2, 0), 1, ad, pp); },
         99, "ck_SetErrorLoopSelfIntersectWithUv3d", "pzUvc0 != 0"},
        {"edges coincident point on one edge", AX_CHECK_EDGES_COINCIDENT_POINT,
         [&](AX_ELEMENT** pp) { return ck_SetErrorEdgesCoincidentPoint(Edge(0), Edge(0), 1, ad, pp); }, 1,
         "ck_SetErrorEdgesCoincidentPoint", "two edges are the same."},
        // Made, then not relatable: deleted again.
        {"edge vertex gap on a vertex-edge use", AX_CHECK_EDGE_VERTEX_GAP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorEdgeVertexGap(Vertex(0), pzVxe, 1.0, pp); }, 5,
         "ck_SetErrorEdgeVertexGap", "ax_AttachAttribute"},
        {"vertices concentrated with a vertex-edge use", AX_CHECK_VERTICES_CONCENTRATED,
         [&](AX_ELEMENT** pp) { return ck_SetErrorVerticesConcentrated(Vertex(0), pzVxe, pp); }, 11,
         "ck_SetErrorVerticesConcentrated", "ck_GetElementError"},
    };
    for (const auto& c : aCase) {
        // Several rows expect the same setter and text, the three terminal-gap rows for instance,
        // so an entry left from an earlier row would hide a missing one.
        zLog.Clear();
        // The output starts as a valid, unrelated element. Finding null afterwards shows that the
        // setter clears it on failure, so a caller cannot mistake an old pointer for a new record.
        AX_ELEMENT* pzAttr = Face(0);
        EXPECT_EQ(c.iCode, c.fSet(&pzAttr)) << c.acCase;
        EXPECT_EQ(nullptr, pzAttr) << c.acCase;
        // The count covers the whole body and not just this row. Rows of one check follow each
        // other, so a record left behind by one would make the later ones fail too.
        EXPECT_EQ(0, cktest::RecordCount(Body(), c.iCheck)) << c.acCase;
        EXPECT_TRUE(Logged(zLog, c.acSetter, c.acText)) << c.acCase;
    }
}

// Records that do not fit their layout, made by hand, are refused by the
// getters with every output asked for.
TEST_F(SeveralElementRecordsTest, GettersRefuseRecordsThatDoNotFit)
{
    QrvErrorLogScope zLog;
    // Two well-formed texts of 50 and 75 characters. Rows use them in the wrong place or number,
    // so that the layout is at fault and not the numbers.
    const std::string strPair = kQuarter + kHalf;
    const std::string strPoint = kOne + kTwo + kThree;
    AX_ELEMENT* const pA = UvcOf(2, 0);
    // Each row breaks one thing in an otherwise readable record. In these getters 22 stands for a
    // wrong number of related elements, 24 for a wrong first element and 26 for a wrong second
    // one. The format strings in acText mark a text that held too few reals: "x" yields none, and
    // strPair read as a point yields two of three.
    const struct {
        const char* acCase;
        int32_t iCheck;
        std::vector<AX_ELEMENT*> vpz;
        std::vector<std::string> vText;
        int iCode;
        const char* acText;
    } aCase[] = {
        {"105 one text", AX_CHECK_EDGE_SURFACE_GAP, {Face(2), Edge(0)}, {strPoint}, 42, "Invalid data length"},
        {"105 edge before face", AX_CHECK_EDGE_SURFACE_GAP, {Edge(0), Face(2)}, {strPoint, kOne}, 24,
         "Illegal related element!"},
        {"105 gap not a number", AX_CHECK_EDGE_SURFACE_GAP, {Face(2), Edge(0)}, {strPoint, "  nothing"}, 52,
         "%25.16E"},
        {"106 three texts", AX_CHECK_UV_CURVE_GAP, {Edge(0), Face(2), Face(0)}, {kOne, strPair, strPair}, 42,
         "Invalid data length"},
        {"106 three faces", AX_CHECK_UV_CURVE_GAP, {Edge(0), Face(2), Face(0), Face(1)},
         {kOne, strPair, strPair, kOne}, 22, "Illegal related element!"},
        {"190 three texts", AX_CHECK_UV3D_GAP, {Edge(0), Face(2), Face(0)}, {strPair, kOne, strPoint}, 32,
         "Invalid data length"},
        {"190 a point of two reals", AX_CHECK_UV3D_GAP, {Edge(0), Face(2), Face(0)},
         {strPair, kOne, strPoint, strPair}, 52, "%25.16E%25.16E%25.16E"},
        {"190 a vertex for a face", AX_CHECK_UV3D_GAP, {Edge(0), Vertex(0)}, {strPair, kOne, strPoint, strPoint}, 26,
         "Illegal related element!"},
        {"107 the vertex alone", AX_CHECK_EDGE_TERMINAL_GAP, {Vertex(1)}, {kOne}, 22, "Illegal related element!"},
        {"107 two texts", AX_CHECK_EDGE_TERMINAL_GAP, {Vertex(1), Edge(0)}, {kOne, kOne}, 32,
         "Illegal attribute data"},
        {"108 no text", AX_CHECK_EDGE_VERTEX_GAP, {Vertex(0), Edge(0)}, {}, 32, "Illegal attribute data"},
        {"108 text not a number", AX_CHECK_EDGE_VERTEX_GAP, {Vertex(0), Edge(0)}, {"x"}, 33, "%25.16E"},
        {"109 a face in the fourth place", AX_CHECK_LOOP_GAP, {Face(2), Vertex(1), Edge(0), Face(0)}, {kOne}, 25,
         "ax_GetElementType"},
        {"109 six related", AX_CHECK_LOOP_GAP, {Face(2), Vertex(1), Edge(0), Vertex(0), Edge(9), Vertex(5)}, {kOne},
         22, "Illegal related element!"},
        {"109 a vertex first", AX_CHECK_LOOP_GAP, {Vertex(1), Face(2), Edge(0)}, {kOne}, 24,
         "Illegal related element!"},
        {"109 an edge in the vertex place", AX_CHECK_LOOP_GAP, {Face(2), Edge(9), Edge(0)}, {kOne}, 26,
         "Illegal related element!"},
        {"109 an edge the face does not use", AX_CHECK_LOOP_GAP, {Face(0), Vertex(1), Edge(9)}, {kOne}, 29,
         "ax_GetLoopFromFaceAndEdge"},
        {"110 no text", AX_CHECK_VERTEX_SURFACE_GAP, {Vertex(0), Face(2)}, {}, 32, "Illegal attribute data"},
        {"111 three UV curves", AX_CHECK_LOOP_SELF_INTERSECT, {pA, UvcOf(2, 9), UvcOf(2, 4)}, {strPair}, 22,
         "Illegal related element!"},
        {"111 a face", AX_CHECK_LOOP_SELF_INTERSECT, {pA, Face(2)}, {strPair}, 26, "Illegal related element!"},
        {"112 a face", AX_CHECK_LOOPS_INTERSECT, {Face(2), pA}, {strPair}, 24, "Illegal related element!"},
        {"218 a pair of one real", AX_CHECK_FACE_PARTLY_SMALL, {pA}, {kOne}, 32, "%25.16E%25.16E"},
        {"220 a point of two reals", AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, {pA}, {strPair, strPair, strPoint}, 32,
         "%25.16E%25.16E%25.16E"},
        {"127 one edge", AX_CHECK_EDGES_COINCIDENT_POINT, {Edge(0)}, {strPair}, 22, "Illegal related element!"},
        {"127 a pair of one real", AX_CHECK_EDGES_COINCIDENT_POINT, {Edge(0), Edge(9)}, {strPair, kOne}, 33,
         "%25.16E%25.16E"},
        {"127 a face", AX_CHECK_EDGES_COINCIDENT_POINT, {Edge(0), Face(2)}, {strPair}, 26,
         "Illegal related element!"},
        {"193 three UV curves", AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, {pA, UvcOf(2, 9), UvcOf(2, 4)}, {}, 99,
         "nUvc == 1 || nUvc == 2"},
        {"193 a point of two reals", AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, {pA}, {strPair, strPoint, strPair}, 99,
         "%25.16E%25.16E%25.16E"},
        {"193 of another check", AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, {pA}, {}, 99,
         "eType == AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D"},
    };
    for (const auto& c : aCase) {
        zLog.Clear();
        // The record is built without the setter, which would not produce these layouts. Elements
        // and texts are stored in the order of the row.
        AX_ELEMENT* pzAttr = cktest::HandMadeRecord(Body(), c.iCheck, c.vpz, c.vText);
        // The prefix keeps these seeds apart from those of well-formed records. The text list may
        // be empty.
        cktest::WriteRecordSeed(std::string("bad ") + c.acCase, c.iCheck, c.vText);
        // One set of outputs serves all the getters, and each call below takes the parts it needs.
        // All of them are supplied, because a getter skips texts nobody asks for and could then
        // accept a broken record.
        AX_ELEMENT* apz[3] = {nullptr, nullptr, nullptr};
        AX_ELEMENT* apzTwo[2] = {nullptr, nullptr};
        double ad[8] = {};
        double aad[2][3] = {};
        int n = -7;
        Out<double> zFirst, zSecond;
        // No row expects -1, so a check type without a branch in the switch would fail the
        // comparison of codes.
        int iRc = -1;
        const char* acGetter = "";
        // The exception-style getter of 193 answers 99 for every refusal.
        switch (c.iCode == 99 ? AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D : c.iCheck) {
        case AX_CHECK_EDGE_SURFACE_GAP:
            acGetter = "ck_GetErrorInfoEdgeSurfaceGap";
            iRc = ck_GetErrorInfoEdgeSurfaceGap(pzAttr, &apz[0], &apz[1], &ad[0], &ad[1], &ad[2], &ad[3]);
            break;
        case AX_CHECK_UV_CURVE_GAP:
            acGetter = "ck_GetErrorInfoUvCurveGap";
            // Two getter outputs are arrays of two reals, so the slots are spaced: the parameter
            // in ad[0], the first numbers in ad[1] and ad[2], the second in ad[3] and ad[4], the
            // gap in ad[5].
            iRc = ck_GetErrorInfoUvCurveGap(pzAttr, &apz[0], apzTwo, &ad[0], &ad[1], &ad[3], &ad[5]);
            break;
        case AX_CHECK_UV3D_GAP:
            acGetter = "ck_GetErrorInfoUv3dGap";
            // The parameters take ad[0] and ad[1], so the gap has to go to ad[2]; the points have
            // their own array.
            iRc = ck_GetErrorInfoUv3dGap(pzAttr, &apz[0], apzTwo, ad, aad, &ad[2]);
            break;
        case AX_CHECK_EDGE_TERMINAL_GAP:
            acGetter = "ck_GetErrorInfoEdgeTerminalGap";
            iRc = ck_GetErrorInfoEdgeTerminalGap(pzAttr, &apz[0], &apz[1], &apz[2], &ad[0]);
            break;
        case AX_CHECK_EDGE_VERTEX_GAP:
            acGetter = "ck_GetErrorInfoEdgeVertexGap";
            iRc = ck_GetErrorInfoEdgeVertexGap(pzAttr, &apz[0], &apz[1], &ad[0]);
            break;
        case AX_CHECK_LOOP_GAP:
            acGetter = "ck_GetErrorInfoLoopGap";
            // The address of apz[1] is passed as an array of two edges and reaches to apz[2],
            // while apz[0] takes the loop. That is why apz has three places.
            iRc = ck_GetErrorInfoLoopGap(pzAttr, &apz[0], apzTwo, &apz[1], &ad[0]);
            break;
        case AX_CHECK_VERTEX_SURFACE_GAP:
            acGetter = "ck_GetErrorInfoVertexSurfaceGap";
            iRc = ck_GetErrorInfoVertexSurfaceGap(pzAttr, &apz[0], &apz[1], &ad[0], &ad[1], &ad[2]);
            break;
        case AX_CHECK_LOOP_SELF_INTERSECT:
            acGetter = "ck_GetErrorInfoLoopSelfIntersect";
            iRc = ck_GetErrorInfoLoopSelfIntersect(pzAttr, apzTwo, &n, &zFirst.p);
            break;
        case AX_CHECK_LOOPS_INTERSECT:
            acGetter = "ck_GetErrorInfoLoopsIntersect";
            iRc = ck_GetErrorInfoLoopsIntersect(pzAttr, apzTwo, &n, &zFirst.p);
            break;
        case AX_CHECK_FACE_PARTLY_SMALL:
            acGetter = "ck_GetErrorInfoFacePartlySmall";
            iRc = ck_GetErrorInfoFacePartlySmall(pzAttr, apzTwo, &n, &zFirst.p);
            break;
        case AX_CHECK_LOOPS_INTERSECT_WITH_UV3D:
            acGetter = "ck_GetErrorInfoLoopsIntersectWithUv3d";
            iRc = ck_GetErrorInfoLoopsIntersectWithUv3d(pzAttr, apzTwo, &n, &zFirst.p, aad);
            break;
        case AX_CHECK_EDGES_COINCIDENT_POINT:
            acGetter = "ck_GetErrorInfoEdgesCoincidentPoint";
            iRc = ck_GetErrorInfoEdgesCoincidentPoint(pzAttr, &apz[0], &apz[1], &n, &zFirst.p, &zSecond.p);
            break;
        case AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D:
            acGetter = "ck_GetErrorInfoLoopSelfIntersectWithUv3d";
            // This branch also receives a record of check 220, in the row whose code 99 selects
            // the getter regardless of the record's own type. The getter refuses it by that type.
            iRc = ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzAttr, apzTwo, &n, &zFirst.p, aad);
            break;
        }
        EXPECT_EQ(c.iCode, iRc) << c.acCase;
        EXPECT_TRUE(Logged(zLog, acGetter, c.acText)) << c.acCase;
        // This matters most where the failure comes late. In the row with the texts strPair and
        // kOne for check 127 the first pair is sound and the second is not, and still neither
        // array may be handed out.
        EXPECT_EQ(nullptr, zFirst.p) << c.acCase << ": no array after a failure";
        EXPECT_EQ(nullptr, zSecond.p) << c.acCase;
    }
}

// What a getter answers beyond its records: null arguments, outputs not
// asked for, texts read only for their outputs, and the loop-gap layouts
// of four elements.
TEST_F(SeveralElementRecordsTest, GettersReadOnlyWhatIsAskedFor)
{
    QrvErrorLogScope zLog;
    // Garbage texts are never read when no value is asked for.
    AX_ELEMENT* pzBad = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_SURFACE_GAP, {Face(2), Edge(0)}, {"garbage"});
    AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
    // A proper record of this check has two texts and this one has a single unreadable one.
    // Neither the number of texts nor their content is examined while the four value outputs are
    // null.
    EXPECT_EQ(0, ck_GetErrorInfoEdgeSurfaceGap(pzBad, &pzEdge, &pzFace, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Edge(0), pzEdge);
    EXPECT_EQ(Face(2), pzFace);
    // With no output wanted at all the call still succeeds, so it can be used to test whether the
    // attribute has the right type and elements.
    EXPECT_EQ(0, ck_GetErrorInfoEdgeSurfaceGap(pzBad, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));

    // 190 reads each text for its own output only.
    const std::string strPair = kQuarter + kHalf;
    // There are still four texts, as the layout demands, but the two for the points cannot be
    // read. The single face is the form of an edge whose two UV curves lie on one face.
    AX_ELEMENT* pzUv3d = cktest::HandMadeRecord(Body(), AX_CHECK_UV3D_GAP, {Edge(0), Face(2)},
                                                {strPair, kTwoAndHalf, "broken", "broken"});
    double adParam[2] = {0, 0}, dGap = 0;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    // The null in the place of the points keeps the broken texts unread, while the parameters and
    // the gap are taken from the first two.
    ASSERT_EQ(0, ck_GetErrorInfoUv3dGap(pzUv3d, &pzEdge, apzFace, adParam, nullptr, &dGap));
    EXPECT_EQ(2.5, dGap);
    EXPECT_EQ(0.5, adParam[1]);
    EXPECT_EQ(Face(2), apzFace[0]);
    EXPECT_EQ(Face(2), apzFace[1]) << "a seam edge's one face in both places";
    // A null attribute and one of another check have separate codes, 11 and 13 here. The getter
    // for UV-curve gaps answers 12 to a foreign check, so the codes cannot be compared between
    // getters.
    EXPECT_EQ(11, ck_GetErrorInfoUv3dGap(nullptr, &pzEdge, apzFace, adParam, nullptr, &dGap));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoUv3dGap", "Null pointer"));
    AX_ELEMENT* pzOther = cktest::HandMadeRecord(Body(), AX_CHECK_UV_CURVE_GAP, {Edge(0), Face(2)}, {});
    EXPECT_EQ(13, ck_GetErrorInfoUv3dGap(pzOther, &pzEdge, apzFace, nullptr, nullptr, nullptr));
    EXPECT_EQ(12, ck_GetErrorInfoUvCurveGap(pzUv3d, &pzEdge, apzFace, nullptr, nullptr, nullptr, nullptr));

    // Null required outputs and attributes.
    AX_ELEMENT* pzCross = cktest::HandMadeRecord(Body(), AX_CHECK_LOOPS_INTERSECT, {UvcOf(2, 0)}, {});
    // Unlike the gap getters, which accept null for an unwanted output, this one fails with 1 when
    // its outputs are all null.
    EXPECT_EQ(1, ck_GetErrorInfoLoopsIntersect(pzCross, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ck_GetErrorInfoLoopGapWithUv3d(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoLoopGapWithUv3d", "Null pointer"));
    // The exception-style getter checks the attribute before its outputs and logs the failed
    // condition as its text.
    EXPECT_EQ(99, ck_GetErrorInfoLoopSelfIntersectWithUv3d(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(Logged(zLog, "ck_GetErrorInfoLoopSelfIntersectWithUv3d", "pzError != 0"));

    // Four loop-gap elements: a fourth vertex is the second vertex, a fourth
    // edge the second edge.
    const struct {
        // Each row gives the related elements and the two vertices and two edges to be read from
        // them. Where the record has one vertex or one edge, the expected value repeats it, as in
        // the row of three elements.
        const char* acCase;
        std::vector<AX_ELEMENT*> vpz;
        AX_ELEMENT* apzVertex[2];
        AX_ELEMENT* apzEdge[2];
    } aCase[] = {
        {"fourth a vertex", {Face(2), Vertex(0), Edge(0), Vertex(1)}, {Vertex(0), Vertex(1)}, {Edge(0), Edge(0)}},
        {"fourth an edge", {Face(2), Vertex(1), Edge(0), Edge(9)}, {Vertex(1), Vertex(1)}, {Edge(0), Edge(9)}},
        {"three", {Face(2), Vertex(1), Edge(0)}, {Vertex(1), Vertex(1)}, {Edge(0), Edge(0)}},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* pzAttr = cktest::HandMadeRecord(Body(), AX_CHECK_LOOP_GAP, c.vpz, {kOne});
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        // The gap output is null, so this call is about the elements alone.
        ASSERT_EQ(0, ck_GetErrorInfoLoopGap(pzAttr, &pzLoop, apzVertex, apzEdge, nullptr)) << c.acCase;
        EXPECT_EQ(Loop(2), pzLoop) << c.acCase;
        EXPECT_EQ(c.apzVertex[0], apzVertex[0]) << c.acCase;
        EXPECT_EQ(c.apzVertex[1], apzVertex[1]) << c.acCase;
        EXPECT_EQ(c.apzEdge[0], apzEdge[0]) << c.acCase;
        EXPECT_EQ(c.apzEdge[1], apzEdge[1]) << c.acCase;
    }
}

// Groups of vertices too close together: every join leaves one record per
// group, the old records deleted only once the new one holds their
// vertices.
TEST_F(SeveralElementRecordsTest, VertexGroupsJoin)
{
    QrvErrorLogScope zLog;
    // Returns the one record of this check on a vertex, or null if there is none; more than one is
    // reported as a failure. The element is taken out of the list before the list is freed, and it
    // stays valid because only the array is released.
    const auto RecordOf = [](AX_ELEMENT* pzVertex) {
        int bHas = 0, n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ck_GetElementError(pzVertex, AX_CHECK_VERTICES_CONCENTRATED, &bHas, &n, &apz));
        AX_ELEMENT* pz = n == 1 ? apz[0] : nullptr;
        EXPECT_LE(n, 1);
        // ax_free takes the address of a void pointer, and the address of an AX_ELEMENT** does not
        // convert to that, hence the copy in pv.
        void* pv = apz;
        ax_free(&pv);
        return pz;
    };
    // Copies the group into a vector and frees the array the getter made. The order of the
    // vertices is kept and is part of the comparisons below.
    const auto GroupOf = [](AX_ELEMENT* pzAttr) {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ck_GetErrorInfoVerticesConcentrated(pzAttr, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    };
    // This is the type of the check and not a number of records; it is passed to RecordCount to
    // select what is counted.
    const int32_t iRecords = AX_CHECK_VERTICES_CONCENTRATED;

    // Two vertices without records: a group of two.
    AX_ELEMENT* pzPair = nullptr;
    ASSERT_EQ(0, ck_SetErrorVerticesConcentrated(Vertex(0), Vertex(1), &pzPair));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Vertex(0), Vertex(1)}), GroupOf(pzPair));
    // The next join deletes this record, so pzPair must not be read after it. The id is noted
    // while the record still exists.
    const int32_t iPairId = cktest::IdOf(pzPair);
    // One of them with a new vertex: one record of three.
    AX_ELEMENT* pzThree = nullptr;
    // The new vertex v2 is the first argument and comes first; the group of v1 follows as it was,
    // v0 before v1. Naming one member is enough to bring in the whole group.
    ASSERT_EQ(0, ck_SetErrorVerticesConcentrated(Vertex(2), Vertex(1), &pzThree));
    EXPECT_EQ(1, cktest::RecordCount(Body(), iRecords));
    // A join makes a new record with a higher id instead of extending the old one, so pointers to
    // the old record are no longer good.
    EXPECT_GT(cktest::IdOf(pzThree), iPairId);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Vertex(2), Vertex(0), Vertex(1)}), GroupOf(pzThree));
    // Each member must lead to the new record and to no other, v0 too, which was not named in the
    // join.
    for (int i : {0, 1, 2})
        EXPECT_EQ(pzThree, RecordOf(Vertex(i)));
    // Two vertices of one group: unchanged.
    const int32_t iMaxId = cktest::MaxAttrId(Body());
    AX_ELEMENT* pzSame = nullptr;
    ASSERT_EQ(0, ck_SetErrorVerticesConcentrated(Vertex(0), Vertex(2), &pzSame));
    EXPECT_EQ(pzThree, pzSame);
    // The largest id is unchanged, so no record was made and deleted in between; the existing one
    // is returned.
    EXPECT_EQ(iMaxId, cktest::MaxAttrId(Body()));
    EXPECT_EQ(1, cktest::RecordCount(Body(), iRecords));
    // One vertex given twice: a group of one.
    AX_ELEMENT* pzAlone = nullptr;
    ASSERT_EQ(0, ck_SetErrorVerticesConcentrated(Vertex(6), Vertex(6), &pzAlone));
    // A repeated vertex is stored once. The group of one is legal and can be joined like a larger
    // one, which the next step does.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Vertex(6)}, GroupOf(pzAlone));
    // Two groups: the first vertex's group first.
    AX_ELEMENT* pzFive = nullptr;
    // v6 brings its group of one and v1 brings v2, v0, v1, so the result is v6, v2, v0, v1. Both
    // old records go and one remains.
    ASSERT_EQ(0, ck_SetErrorVerticesConcentrated(Vertex(6), Vertex(1), &pzFive));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Vertex(6), Vertex(2), Vertex(0), Vertex(1)}), GroupOf(pzFive));
    EXPECT_EQ(1, cktest::RecordCount(Body(), iRecords));
    // This has to stand before the refused calls below, which do log.
    EXPECT_EQ(0, zLog.Count());

    // A vertex of two records is refused and changes nothing.
    cktest::HandMadeRecord(Body(), iRecords, {Vertex(7)}, {});
    cktest::HandMadeRecord(Body(), iRecords, {Vertex(7)}, {});
    // v7 now has two records, a state the setter does not produce, and it cannot tell which group
    // to join. The null output is accepted; the refusal comes from the duplicate.
    EXPECT_EQ(12, ck_SetErrorVerticesConcentrated(Vertex(0), Vertex(7), nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorVerticesConcentrated", "Attribute is duplicated"));
    // The three are the group of four vertices and the two records made by hand on v7.
    EXPECT_EQ(3, cktest::RecordCount(Body(), iRecords));
    EXPECT_EQ(pzFive, RecordOf(Vertex(0)));

    // Vertices of two bodies.
    _AX_BODY* pzOtherBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzOtherBody);
    const axtest::BrepHandles zOther = axtest::AddCube(zBuilder);
    // Neither vertex has a record, so no group is involved and the missing common body is the only
    // obstacle.
    EXPECT_EQ(2, ck_SetErrorVerticesConcentrated(Vertex(3), zOther.vVertex.at(0), nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorVerticesConcentrated", "No Common Body"));

    // The getter: a count output is required, another check is refused.
    EXPECT_EQ(1, ck_GetErrorInfoVerticesConcentrated(pzFive, nullptr, nullptr));
    int n = -1;
    EXPECT_EQ(12, ck_GetErrorInfoVerticesConcentrated(
                      cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_FREE, {Edge(0)}, {}), &n, nullptr));
    // A refused call leaves the count output as it was.
    EXPECT_EQ(-1, n);
    // The list may be left out. The call then reports the size alone and there is no array to
    // free.
    ASSERT_EQ(0, ck_GetErrorInfoVerticesConcentrated(pzFive, &n, nullptr));
    EXPECT_EQ(4, n);
}

// A join that fails once the groups are read (here no attribute id is left
// above the body's largest) keeps both groups and their records.
TEST_F(SeveralElementRecordsTest, AFailedJoinKeepsBothGroups)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
    ASSERT_EQ(0, ck_SetErrorVerticesConcentrated(Vertex(0), Vertex(1), &pzFirst));
    ASSERT_EQ(0, ck_SetErrorVerticesConcentrated(Vertex(2), Vertex(3), &pzSecond));
    // The ids are taken before the join so that the records found afterwards can be recognised
    // without relying on pointers that a wrong deletion would have made invalid.
    const int32_t aiId[2] = {cktest::IdOf(pzFirst), cktest::IdOf(pzSecond)};
    AX_ELEMENT* pzLast = nullptr;
    // The new id would have to exceed INT32_MAX, so the join cannot get one. The blocking
    // attribute must be made after the two groups, whose own records need ids, and it has another
    // check type, so it does not count as a group record.
    ASSERT_EQ(0, ax_CreateAttribute(INT32_MAX, AX_CHECK_EDGE_FREE, Body(), &pzLast));

    AX_ELEMENT* pzAttr = Face(0);
    // v1 and v2 come from different groups, which forces a real join. Two vertices of one group
    // would return the existing record without needing an id.
    EXPECT_EQ(3, ck_SetErrorVerticesConcentrated(Vertex(1), Vertex(2), &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorVerticesConcentrated", "ax_MaxAttrIdBody"));
    EXPECT_EQ(2, cktest::RecordCount(Body(), AX_CHECK_VERTICES_CONCENTRATED));
    // iRecord is the index into aiId of the record the vertex had before the failed join, and
    // vGroup is that group in its original order.
    const struct {
        int iVertex;
        int iRecord;
        std::vector<AX_ELEMENT*> vGroup;
    } aCase[] = {{1, 0, {Vertex(0), Vertex(1)}}, {2, 1, {Vertex(2), Vertex(3)}}};
    for (const auto& c : aCase) {
        int bHas = 0, nRecord = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ck_GetElementError(Vertex(c.iVertex), AX_CHECK_VERTICES_CONCENTRATED, &bHas, &nRecord, &apz));
        // ASSERT is needed because apz[0] is read next. A count of 2 would mean that a half-made
        // new record was left attached.
        ASSERT_EQ(1, nRecord);
        AX_ELEMENT* const pzRecord = apz[0];
        void* pv = apz;
        ax_free(&pv);
        EXPECT_EQ(aiId[c.iRecord], cktest::IdOf(pzRecord));
        int n = 0;
        AX_ELEMENT** apzGroup = nullptr;
        ASSERT_EQ(0, ck_GetErrorInfoVerticesConcentrated(pzRecord, &n, &apzGroup));
        // The full group is compared, not just its size, so a vertex moved from one group to the
        // other would be found.
        EXPECT_EQ(c.vGroup, std::vector<AX_ELEMENT*>(apzGroup, apzGroup + n));
        pv = apzGroup;
        ax_free(&pv);
    }
}

} // namespace
