// The continuity records on a factory cube: the bytes each setter stores and
// what its getter reads back, the stored order of 153 against its setter's
// and getter's, the two-curve record of a vertex with two and three related
// elements, and the refusals that make nothing.
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DirectionErrorRecords.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cktest::SameBits;

// Each literal is one "%25.16E" field of exactly 25 characters: three blanks before a positive
// value, two before a minus sign. Joining two therefore gives the 50 characters of a two-value
// text, with no separator.
const std::string kEighth = "   1.2500000000000000E-01";     // 0.125
const std::string kQuarter = "   2.5000000000000000E-01";    // 0.25
const std::string kThreeAndHalf = "   3.5000000000000000E+00"; // 3.5
// One third has no exact binary form, but the 17 significant digits printed here are enough to
// restore the same double.
const std::string kMinusThird = "  -3.3333333333333331E-01";  // -1/3
const std::string kNinety = "   9.0000000000000000E+01";     // 90
const std::string kOne = "   1.0000000000000000E+00";
const std::string kZero = "   0.0000000000000000E+00";
const std::string kMinusOne = "  -1.0000000000000000E+00";

// Edge, loop and UV curve indices passed to the helpers count from zero, while the comment on the
// corner counts edges from one: StartUse(0) belongs to edge 1, EndUse(3) to edge 4 and StartUse(8)
// to edge 9.
class ContinuityRecordsTest : public cktest::ErrorRecordFixture {
protected:
    // Compares the raw record, not the getter's view of it, so a mistake made alike in a setter
    // and its getter still shows. Related elements and texts must match in order as well as in
    // content.
    void ExpectTexts(const char* acCase, AX_ELEMENT* pzAttr, int32_t iCheck,
                     const std::vector<AX_ELEMENT*>& vpzElement, const std::vector<std::string>& vText)
    {
        // The assertion leaves only this helper; the calling test runs on.
        ASSERT_NE(nullptr, pzAttr) << acCase;
        EXPECT_EQ(iCheck, cktest::TypeOf(pzAttr)) << acCase;
        EXPECT_EQ(vpzElement, cktest::RelatedOf(pzAttr)) << acCase;
        const std::vector<std::string> vStored = cktest::TextsOf(pzAttr);
        EXPECT_EQ(vText, vStored) << acCase;
        // Passes on the texts as stored, even when a comparison above has failed.
        cktest::WriteRecordSeed(acCase, iCheck, vStored);
    }
    // The uses of the cube's corner (0, 0, 0): edge 1 starts there, edge 4
    // ends there, edge 9 starts there; and the end of edge 1 at (1, 0, 0).
    AX_ELEMENT* StartUse(int iEdge) const
    {
        // A failed read marks the test as failed but does not stop it; the caller then gets
        // whatever p holds, null unless the call wrote to it.
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeStartVtxEdg(Edge(iEdge), &p));
        return p;
    }
    AX_ELEMENT* EndUse(int iEdge) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeEndVtxEdg(Edge(iEdge), &p));
        return p;
    }
    AX_ELEMENT* Corner() const { return m_zCube.vVertex.at(0); }
};

// Each record goes through its setter, a look at the stored texts and then its getter. The
// variables pzAttr, pz and d are reused throughout, so each ASSERT on a setter keeps a later check
// from reading the previous record.
TEST_F(ContinuityRecordsTest, ValuesRoundTripInTheirStoredForm)
{
    // Open for the whole test, so the count of zero at the end covers every setter and getter call
    // in it.
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pz = nullptr;
    double d = 0.0;

    // 146, 147: the UV curve at the joint, in the body of its edge.
    ASSERT_EQ(0, ck_SetErrorEdgesG1Con(Uvc(0), 90.0, &pzAttr));
    ExpectTexts("edges G1", pzAttr, AX_CHECK_EDGES_G1_CON, {Uvc(0)}, {kNinety});
    ASSERT_EQ(0, ck_GetErrorInfoEdgesG1Con(pzAttr, &pz, &d));
    EXPECT_EQ(Uvc(0), pz);
    EXPECT_EQ(90.0, d);
    ASSERT_EQ(0, ck_SetErrorEdgesG2Con(Uvc(1), -1.0 / 3.0, &pzAttr));
    ExpectTexts("edges G2", pzAttr, AX_CHECK_EDGES_G2_CON, {Uvc(1)}, {kMinusThird});
    ASSERT_EQ(0, ck_GetErrorInfoEdgesG2Con(pzAttr, &pz, &d));
    // Compared bit for bit, because the value was rounded when it was written as decimal text.
    EXPECT_TRUE(SameBits({-1.0 / 3.0}, {d}));

    // 148: ten digits fit "%10ld".
    ASSERT_EQ(0, ck_SetErrorLoopMaxNumSeg(Loop(0), 123456, &pzAttr));
    // Six digits in a field of ten leave four leading blanks.
    ExpectTexts("loop segments", pzAttr, AX_CHECK_LOOP_MAX_NUM_SEG, {Loop(0)}, {"    123456"});
    int n = 0;
    ASSERT_EQ(0, ck_GetErrorInfoLoopMaxNumSeg(pzAttr, &pz, &n));
    EXPECT_EQ(Loop(0), pz);
    EXPECT_EQ(123456, n);
    // The largest 32-bit value has ten digits and fills the field without a blank.
    ASSERT_EQ(0, ck_SetErrorLoopMaxNumSeg(Loop(1), 2147483647, &pzAttr));
    ASSERT_EQ(0, ck_GetErrorInfoLoopMaxNumSeg(pzAttr, &pz, &n));
    EXPECT_EQ(2147483647, n);

    // 152: angle and parameter, then each face's normal.
    const double adNormal[6] = {0, 0, -1, 0, -1, 0};
    // The two normals differ, so swapping the faces would change the second and third text.
    ASSERT_EQ(0, ck_SetErrorFacesG1Con(Edge(0), 90.0, 0.125, adNormal, &pzAttr));
    ExpectTexts("faces G1", pzAttr, AX_CHECK_FACES_G1_CON, {Edge(0)},
                {kNinety + kEighth, kZero + kZero + kMinusOne, kZero + kMinusOne + kZero});
    // The nines are not part of the expected normals, so a component the getter leaves unwritten
    // is noticed.
    double dParam = 0.0, adRead[6] = {9, 9, 9, 9, 9, 9};
    ASSERT_EQ(0, ck_GetErrorInfoFacesG1Con(pzAttr, &pz, &d, &dParam, adRead));
    EXPECT_EQ(Edge(0), pz);
    EXPECT_EQ(90.0, d);
    EXPECT_EQ(0.125, dParam);
    EXPECT_TRUE(SameBits({0, 0, -1, 0, -1, 0}, std::vector<double>(adRead, adRead + 6)));

    // 153 stores the parameter before the gap; setter and getter take them
    // as gap, parameter.
    ASSERT_EQ(0, ck_SetErrorFacesG2Con(Edge(1), 0.25, 3.5, &pzAttr));
    // Gap 0.25 and parameter 3.5 go in, and the text starts with 3.5. With two different values a
    // swap on either side cannot go unseen.
    ExpectTexts("faces G2", pzAttr, AX_CHECK_FACES_G2_CON, {Edge(1)}, {kThreeAndHalf + kQuarter});
    double dGap = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoFacesG2Con(pzAttr, &pz, &dGap, &dParam));
    EXPECT_EQ(0.25, dGap);
    EXPECT_EQ(3.5, dParam);

    // 162, 163: the vertex and both edges.
    ASSERT_EQ(0, ck_SetErrorCurvesG1Con(Corner(), StartUse(0), EndUse(3), 1.0, &pzAttr));
    ExpectTexts("curves G1", pzAttr, AX_CHECK_CURVES_G1_CON, {Corner(), Edge(0), Edge(3)}, {kOne});
    AX_ELEMENT *pVertex = nullptr, *pFirst = nullptr, *pSecond = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoCurvesG1Con(pzAttr, &pVertex, &pFirst, &pSecond, &d));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Corner(), Edge(0), Edge(3)}), (std::vector<AX_ELEMENT*>{pVertex, pFirst, pSecond}));
    EXPECT_EQ(1.0, d);
    // The higher edge is given first: the record keeps the order of the arguments and does not
    // sort the edges.
    ASSERT_EQ(0, ck_SetErrorCurvesG2Con(Corner(), StartUse(8), StartUse(0), 0.125, &pzAttr));
    ExpectTexts("curves G2", pzAttr, AX_CHECK_CURVES_G2_CON, {Corner(), Edge(8), Edge(0)}, {kEighth});
    // Every output is optional.
    ASSERT_EQ(0, ck_GetErrorInfoCurvesG2Con(pzAttr, nullptr, nullptr, nullptr, &d));
    EXPECT_EQ(0.125, d);
    EXPECT_EQ(0, zLog.Count());
}

// A record of the vertex and one edge (both uses on it) hands that edge out
// as first and second.
TEST_F(ContinuityRecordsTest, TwoCurvesOnOneEdgeShareIt)
{
    // Built by hand because the setter wants two different uses at one vertex, and the two uses of
    // this edge lie at different corners.
    AX_ELEMENT* pzAttr = cktest::HandMadeRecord(Body(), AX_CHECK_CURVES_G1_CON, {Corner(), Edge(0)}, {kNinety});
    AX_ELEMENT *pVertex = nullptr, *pFirst = nullptr, *pSecond = nullptr;
    double d = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoCurvesG1Con(pzAttr, &pVertex, &pFirst, &pSecond, &d));
    EXPECT_EQ(Corner(), pVertex);
    EXPECT_EQ(Edge(0), pFirst);
    EXPECT_EQ(Edge(0), pSecond);
    EXPECT_EQ(90.0, d);
}

// The setters run while the array is initialised, from top to bottom; the loop afterwards only
// compares the codes they returned.
TEST_F(ContinuityRecordsTest, RefusalsMakeNothing)
{
    QrvErrorLogScope zLog;
    const int nBefore = static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size());
    // Starts as a valid element, so the null expected at the end proves that the output was
    // cleared and not merely left alone.
    AX_ELEMENT* pzAttr = Edge(0);
    struct Case {
        const char* acName;
        int iCode;
        int iRc;
    };
    const double adNormal[6] = {0, 0, 1, 0, 0, 1};
    const Case azCase[] = {
        {"same use twice", 10, ck_SetErrorCurvesG1Con(Corner(), StartUse(0), StartUse(0), 1.0, &pzAttr)},
        {"second use elsewhere", 14, ck_SetErrorCurvesG1Con(Corner(), StartUse(0), EndUse(0), 1.0, &pzAttr)},
        {"first use elsewhere", 12, ck_SetErrorCurvesG2Con(Corner(), EndUse(0), StartUse(0), 1.0, &pzAttr)},
        {"no UV curve", 1, ck_SetErrorEdgesG1Con(nullptr, 1.0, &pzAttr)},
        {"no edge", 1, ck_SetErrorFacesG1Con(nullptr, 1.0, 0.0, adNormal, &pzAttr)},
        {"no normals", 1, ck_SetErrorFacesG1Con(Edge(0), 1.0, 0.0, nullptr, &pzAttr)},
        {"no edge for the gap", 1, ck_SetErrorFacesG2Con(nullptr, 1.0, 0.0, &pzAttr)},
        {"no loop", 1, ck_SetErrorLoopMaxNumSeg(nullptr, 3, &pzAttr)},
    };
    for (const Case& c : azCase) {
        EXPECT_EQ(c.iCode, c.iRc) << c.acName;
    }
    EXPECT_EQ(nullptr, pzAttr);
    // An unchanged attribute count shows that no refused call left a record in the body.
    EXPECT_EQ(nBefore, static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size()));
}

// The getters refuse records that do not fit their layout.
TEST_F(ContinuityRecordsTest, GettersRefuseRecordsOfAnotherLayout)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pz = nullptr;
    double d = 0.0, dParam = 0.0, adNormal[6];
    // 152 wants three texts.
    EXPECT_EQ(32, ck_GetErrorInfoFacesG1Con(cktest::HandMadeRecord(Body(), AX_CHECK_FACES_G1_CON, {Edge(0)},
                                                                    {kNinety + kEighth, kOne + kOne + kOne}),
                                            &pz, &d, &dParam, adNormal));
    EXPECT_TRUE(zLog.Has(nullptr, "Illegal attribute data"));
    // ... but only the first when only the angle is asked for.
    AX_ELEMENT* pzBroken = cktest::HandMadeRecord(Body(), AX_CHECK_FACES_G1_CON, {Edge(0)},
                                                  {kNinety + kEighth, "x", "y"});
    EXPECT_EQ(0, ck_GetErrorInfoFacesG1Con(pzBroken, &pz, &d, nullptr, nullptr));
    EXPECT_EQ(90.0, d);
    // With the normals requested, "x" has to be read and the same record fails.
    EXPECT_EQ(32, ck_GetErrorInfoFacesG1Con(pzBroken, &pz, nullptr, nullptr, adNormal));
    // 153 wants one text holding two reals.
    EXPECT_EQ(32, ck_GetErrorInfoFacesG2Con(
                      cktest::HandMadeRecord(Body(), AX_CHECK_FACES_G2_CON, {Edge(0)}, {kOne, kOne}), &pz, &d,
                      &dParam));
    // The number of texts is right here, but the text holds one real where two are needed.
    EXPECT_EQ(32, ck_GetErrorInfoFacesG2Con(cktest::HandMadeRecord(Body(), AX_CHECK_FACES_G2_CON, {Edge(0)}, {kOne}),
                                            &pz, &d, &dParam));
    // 148 says "Illegal data" for a wrong count.
    int n = 0;
    // Cleared so that the message looked for below can only come from the next getter call.
    zLog.Clear();
    EXPECT_EQ(32, ck_GetErrorInfoLoopMaxNumSeg(
                      cktest::HandMadeRecord(Body(), AX_CHECK_LOOP_MAX_NUM_SEG, {Loop(0)}, {}), &pz, &n));
    EXPECT_TRUE(zLog.Has(nullptr, "Illegal data"));
    // The record itself is valid; the missing loop output alone is refused.
    EXPECT_EQ(1, ck_GetErrorInfoLoopMaxNumSeg(
                     cktest::HandMadeRecord(Body(), AX_CHECK_LOOP_MAX_NUM_SEG, {Loop(0)}, {"         1"}), nullptr,
                     &n));
    // 162: two or three elements, a vertex first, then edges.
    EXPECT_EQ(22, ck_GetErrorInfoCurvesG1Con(cktest::HandMadeRecord(Body(), AX_CHECK_CURVES_G1_CON, {Corner()}, {kOne}),
                                             nullptr, nullptr, nullptr, &d));
    // Two elements are an accepted number, so the check goes on to the kind of the first one and
    // finds an edge in place of the vertex.
    EXPECT_EQ(24, ck_GetErrorInfoCurvesG1Con(
                      cktest::HandMadeRecord(Body(), AX_CHECK_CURVES_G1_CON, {Edge(1), Edge(0)}, {kOne}), nullptr,
                      nullptr, nullptr, &d));
    // The vertex passes, then the face in the edge's place is refused.
    EXPECT_EQ(26, ck_GetErrorInfoCurvesG1Con(
                      cktest::HandMadeRecord(Body(), AX_CHECK_CURVES_G1_CON, {Corner(), Face(0)}, {kOne}), nullptr,
                      nullptr, nullptr, &d));
    // A vertex and a single edge are accepted, so the code comes from the second text.
    EXPECT_EQ(32, ck_GetErrorInfoCurvesG2Con(
                      cktest::HandMadeRecord(Body(), AX_CHECK_CURVES_G2_CON, {Corner(), Edge(0)}, {kOne, kOne}),
                      nullptr, nullptr, nullptr, &d));
    // 146 wants its one value.
    EXPECT_EQ(32, ck_GetErrorInfoEdgesG1Con(cktest::HandMadeRecord(Body(), AX_CHECK_EDGES_G1_CON, {Uvc(0)}, {}), &pz,
                                            &d));
    // 170 relates one edge, never a face.
    EXPECT_EQ(0, ck_GetErrorInfoEdgeDir(cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_DIR, {Edge(2)}, {}), &pz));
    EXPECT_EQ(Edge(2), pz);
    EXPECT_EQ(24, ck_GetErrorInfoEdgeDir(cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_DIR, {Face(0)}, {}), &pz));
    // The edge would be accepted; the record's type belongs to another check and is refused first.
    EXPECT_EQ(12, ck_GetErrorInfoEdgeDir(cktest::HandMadeRecord(Body(), AX_CHECK_FACE_DIR, {Edge(2)}, {}), &pz));
}

} // namespace
