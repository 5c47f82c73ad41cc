// The records of UV-curve items on a factory cube: the elements and bytes
// each setter stores, what each getter reads back, one record a face for
// the degenerate and on-boundary UV curves, the refusals that make nothing
// and the getters' refusal of records that do not fit.
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "nurbs/ac/ac_curve.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetUvc3dCodOnSurf.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/framework/ck_SetErrorEdgesFreeConnectedArray.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

using cktest::Out;
using cktest::SameBits;

// Adds lookups from a UV curve to its face and edge, so that the tests can compare a record's
// related elements with what the model itself says.
class UvCurveRecordsTest : public cktest::ErrorRecordFixture {
protected:
    AX_ELEMENT* FaceOf(AX_ELEMENT* pzUvc)
    {
        // Stays null if the lookup fails. The check is an EXPECT because a gtest ASSERT returns
        // without a value and cannot stand in a function that returns a pointer.
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pz));
        return pz;
    }
    AX_ELEMENT* EdgeOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pz));
        return pz;
    }
};

// Follows the degenerate and on-boundary records from creation to reading back, including the rule
// of one record a face. The steps build on each other, as later calls meet the records made by
// earlier ones.
TEST_F(UvCurveRecordsTest, FaceRecordsOfUvCurvesOncePerFace)
{
    QrvErrorLogScope zLog;
    // A face alone: no degenerate UV curve named.
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFaceWithDegenUvc(Face(0), 0, nullptr, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(0)}, cktest::RelatedOf(pzAttr));
    EXPECT_TRUE(cktest::TextsOf(pzAttr).empty());
    AX_ELEMENT* pzFace = nullptr;
    // Starts at -1 so that the 0 expected below can only come from the getter.
    int n = -1;
    Out<AX_ELEMENT*> zNone;
    ASSERT_EQ(0, ck_GetErrorInfoFaceWithDegenUvc(pzAttr, &pzFace, &n, &zNone.p));
    EXPECT_EQ(Face(0), pzFace);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, zNone.p);
    // A second call for the face keeps the first record.
    AX_ELEMENT* apzUvc[2] = {Uvc(0), Uvc(1)};
    // Starts as a real element, so the null expected after the call shows that the setter cleared
    // its output even though it returned 0.
    AX_ELEMENT* pzAgain = Face(3);
    ASSERT_EQ(0, ck_SetErrorFaceWithDegenUvc(Face(0), 2, apzUvc, &pzAgain));
    EXPECT_EQ(nullptr, pzAgain);
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorFaceWithDegenUvc", "Attribute is already attached"));
    EXPECT_EQ(1, cktest::RecordCount(Body(), AX_CHECK_FACE_WITH_DEGEN_UVC));
    // The second call named two UV curves, yet the record still relates to the face alone: the new
    // ones are not merged into it.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(0)}, cktest::RelatedOf(pzAttr));

    // On-boundary UV curves follow the face in order.
    ASSERT_EQ(0, ck_SetErrorFaceWithOnBndUvc(Face(1), 2, apzUvc, &pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Face(1), Uvc(0), Uvc(1)}), cktest::RelatedOf(pzAttr));
    Out<AX_ELEMENT*> zUvc;
    ASSERT_EQ(0, ck_GetErrorInfoFaceWithOnBndUvc(pzAttr, &pzFace, &n, &zUvc.p));
    EXPECT_EQ(Face(1), pzFace);
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Uvc(0), Uvc(1)}), zUvc.Values(n));

    // Two records on one face are refused, a record without UV curves is
    // no on-boundary record.
    cktest::HandMadeRecord(Body(), AX_CHECK_FACE_WITH_ON_BND_UVC, {Face(1)}, {});
    // Face(1) now has two records, the one from the setter above and the one made by hand, so the
    // setter cannot pick one to keep and returns 5.
    EXPECT_EQ(5, ck_SetErrorFaceWithOnBndUvc(Face(1), 1, apzUvc, &pzAttr));
    AX_ELEMENT* pzBare = cktest::HandMadeRecord(Body(), AX_CHECK_FACE_WITH_ON_BND_UVC, {Face(2)}, {});
    // The array output is null here, so 30 comes from the record having no UV curve and not from
    // an allocation.
    EXPECT_EQ(30, ck_GetErrorInfoFaceWithOnBndUvc(pzBare, &pzFace, &n, nullptr));
}

// Checks the exact texts of an edge-UV gap and its way back, then a record without texts for a UV
// curve that lacks precise geometry.
TEST_F(UvCurveRecordsTest, GapsAndUvCurvesWithoutGeometry)
{
    // The coordinates are extremes of double. -DBL_MAX prints as 24 characters, which leaves one
    // blank in the 25-wide field to separate it from its neighbour, and 5e-324 is the smallest
    // positive double.
    const double adPoint[3] = {0.125, -DBL_MAX, 5e-324};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgeUvGap(Uvc(3), 0.5, adPoint, 1.0 / 3.0, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    // The record stores the face before the edge, whereas the getter below takes the edge output
    // first.
    EXPECT_EQ(std::vector<AX_ELEMENT*>({FaceOf(Uvc(3)), EdgeOf(Uvc(3))}), cktest::RelatedOf(pzAttr));
    const std::vector<std::string> vText = cktest::TextsOf(pzAttr);
    EXPECT_EQ(std::vector<std::string>({"   5.0000000000000000E-01   3.3333333333333331E-01",
                                        "   1.2500000000000000E-01 -1.7976931348623157E+308  "
                                        "4.9406564584124654E-324"}),
              vText);
    cktest::WriteRecordSeed("edge uv gap", AX_CHECK_EDGE_UV_GAP, vText);
    AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
    double dParam = 0, dGap = 0;
    double adBack[3] = {0, 0, 0};
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUvGap(pzAttr, &pzEdge, &pzFace, &dParam, adBack, &dGap));
    EXPECT_EQ(EdgeOf(Uvc(3)), pzEdge);
    EXPECT_EQ(FaceOf(Uvc(3)), pzFace);
    // Compared bit by bit: 17 significant digits are enough for any finite double to survive the
    // trip through text, so 1/3 and 5e-324 must come back unchanged.
    EXPECT_TRUE(SameBits({0.5, 1.0 / 3.0, 0.125, -DBL_MAX, 5e-324}, {dParam, dGap, adBack[0], adBack[1], adBack[2]}));
    // Asks for the gap alone, so the texts must be read with all the other outputs null.
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUvGap(pzAttr, nullptr, nullptr, nullptr, nullptr, &dGap));

    ASSERT_EQ(0, ck_SetErrorEdgeWithoutUv(Uvc(2), &pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Uvc(2)}, cktest::RelatedOf(pzAttr));
    AX_ELEMENT* pzUvc = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeWithoutUv(pzAttr, &pzUvc));
    EXPECT_EQ(Uvc(2), pzUvc);
    ASSERT_EQ(0, ck_GetErrorInfoEdgeWithoutUv(pzAttr, nullptr));
}

// Covers terminal gaps with one and with two distinct edges, then the reading of a run of free
// edges made by its own setter.
TEST_F(UvCurveRecordsTest, TerminalGapsAndFreeEdgeRuns)
{
    AX_ELEMENT* const pzVertex = m_zCube.vVertex.at(0);
    AX_ELEMENT* pzAttr = nullptr;
    // The same edge is given twice, so it is related once and the record has two elements instead
    // of three. The negative gap shows that the value is stored with its sign.
    ASSERT_EQ(0, ck_SetErrorEdgeUv3dTerminalGap(pzVertex, Edge(0), Edge(0), -2.25, &pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pzVertex, Edge(0)}), cktest::RelatedOf(pzAttr));
    EXPECT_EQ(std::vector<std::string>{"  -2.2500000000000000E+00"}, cktest::TextsOf(pzAttr));
    cktest::WriteRecordSeed("uv3d terminal gap", AX_CHECK_EDGE_UV3D_TERMINAL_GAP, cktest::TextsOf(pzAttr));
    AX_ELEMENT *pzV = nullptr, *pzE1 = nullptr, *pzE2 = nullptr;
    double dGap = 0;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUv3dTerminalGap(pzAttr, &pzV, &pzE1, &pzE2, &dGap));
    EXPECT_EQ(pzVertex, pzV);
    EXPECT_EQ(Edge(0), pzE1);
    EXPECT_EQ(Edge(0), pzE2) << "both edge outputs the one edge";
    EXPECT_EQ(-2.25, dGap);
    // With distinct edges the record relates to three elements, and each edge output must receive
    // its own.
    ASSERT_EQ(0, ck_SetErrorEdgeUv3dTerminalGap(pzVertex, Edge(0), Edge(3), 0.5, &pzAttr));
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUv3dTerminalGap(pzAttr, nullptr, &pzE1, &pzE2, nullptr));
    EXPECT_EQ(Edge(0), pzE1);
    EXPECT_EQ(Edge(3), pzE2);

    // Given in descending order, so a setter or getter that sorted the edges would fail the
    // comparison below.
    AX_ELEMENT* apzEdge[2] = {Edge(5), Edge(2)};
    ASSERT_EQ(0, ck_SetErrorEdgesFreeConnectedArray(2, apzEdge, &pzAttr));
    int n = -1;
    Out<AX_ELEMENT*> zEdge;
    ASSERT_EQ(0, ck_GetErrorInfoEdgesFreeConnectedArray(pzAttr, &n, &zEdge.p));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Edge(5), Edge(2)}), zEdge.Values(n));
    EXPECT_EQ(1, ck_GetErrorInfoEdgesFreeConnectedArray(pzAttr, nullptr, nullptr));
}

// Each setter is made to fail at a known step, and the body must then hold no record of that check
// type. Some rows fail on their arguments, others only after the attribute exists, which covers
// the deletion of a half-made record.
TEST_F(UvCurveRecordsTest, FailedSettersLeaveNoRecord)
{
    QrvErrorLogScope zLog;
    // A vertex use is an element of the body to which these records cannot be attached, so it
    // takes a setter past creation and stops it while relating.
    AX_ELEMENT* const pzVxe = axtest::BrepListOf(m_zCube.vVertex.at(0), AX_LIST_VERTEX_VXE).at(0);
    const double adPoint[3] = {0, 0, 0};
    // The setters run while the table is being built, in row order, so all of them are done before
    // the loop looks at the first result. The gap without a point gets furthest: it returns 8 at
    // its second text, after both elements and the first text.
    const struct {
        const char* acCase;
        int32_t iCheck;
        int iRc;
        int iCode;
        const char* acSetter;
        const char* acText;
    } aCase[] = {
        {"on-boundary without UV curves", AX_CHECK_FACE_WITH_ON_BND_UVC,
         ck_SetErrorFaceWithOnBndUvc(Face(0), 0, nullptr, nullptr), 2, "ck_SetErrorFaceWithOnBndUvc",
         "Invalid argument"},
        {"degenerate count without array", AX_CHECK_FACE_WITH_DEGEN_UVC,
         ck_SetErrorFaceWithDegenUvc(Face(0), 1, nullptr, nullptr), 1, "ck_SetErrorFaceWithDegenUvc",
         "Null pointer"},
        {"negative degenerate count", AX_CHECK_FACE_WITH_DEGEN_UVC,
         ck_SetErrorFaceWithDegenUvc(Face(0), -1, &m_zCube.vUvc[0], nullptr), 2, "ck_SetErrorFaceWithDegenUvc",
         "Invalid argument"},
        {"gap without a point", AX_CHECK_EDGE_UV_GAP, ck_SetErrorEdgeUvGap(Uvc(0), 0, nullptr, 0, nullptr), 8,
         "ck_SetErrorEdgeUvGap", "NULL pointer"},
        {"gap of no UV curve", AX_CHECK_EDGE_UV_GAP, ck_SetErrorEdgeUvGap(nullptr, 0, adPoint, 0, nullptr), 1,
         "ck_SetErrorEdgeUvGap", "ax_GetUvcFace"},
        {"without UV on a vertex use", AX_CHECK_EDGE_WITHOUT_UV, ck_SetErrorEdgeWithoutUv(pzVxe, nullptr), 5,
         "ck_SetErrorEdgeWithoutUv", "ax_AttachAttribute"},
        {"terminal gap on a vertex use", AX_CHECK_EDGE_UV3D_TERMINAL_GAP,
         ck_SetErrorEdgeUv3dTerminalGap(m_zCube.vVertex.at(0), Edge(0), pzVxe, 1, nullptr), 5,
         "ck_SetErrorEdgeUv3dTerminalGap", "ax_AttachAttribute"},
    };
    for (const auto& c : aCase) {
        EXPECT_EQ(c.iCode, c.iRc) << c.acCase;
        // Counted per check type over the whole body, so a leftover from any row of that type
        // would fail every row that shares it.
        EXPECT_EQ(0, cktest::RecordCount(Body(), c.iCheck)) << c.acCase;
        EXPECT_TRUE(zLog.HasExact(c.acSetter, c.acText)) << c.acCase;
    }
}

// Hands the getters records made by hand, each with one thing wrong, and expects the code of
// exactly that step. Outputs start at values no correct read would give, so the checks also show
// which ones were left alone.
TEST_F(UvCurveRecordsTest, GettersRefuseRecordsThatDoNotFit)
{
    QrvErrorLogScope zLog;
    // One real in its 25-wide field, three blanks and 22 characters; two joined together make a
    // well-formed text of two reals.
    const std::string strReal = "   2.5000000000000000E+00";
    AX_ELEMENT* const pzVertex = m_zCube.vVertex.at(0);
    // The volume serves as a marker: it is no face, edge, vertex or UV curve, so an output still
    // holding it was not written by a getter.
    AX_ELEMENT *pzA = Volume(), *pzB = Volume(), *pzC = Volume();
    double adPoint[3] = {7, 7, 7};
    double dGap = 7;
    int n = 7;

    AX_ELEMENT* pz = cktest::HandMadeRecord(Body(), AX_CHECK_FACE_WITH_DEGEN_UVC, {Edge(0)}, {});
    // An edge in first place gives 22, while an edge after a proper face gives 23 in the next
    // case.
    EXPECT_EQ(22, ck_GetErrorInfoFaceWithDegenUvc(pz, &pzA, &n, nullptr));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_FACE_WITH_DEGEN_UVC, {Face(0), Edge(0)}, {});
    EXPECT_EQ(23, ck_GetErrorInfoFaceWithDegenUvc(pz, &pzA, &n, nullptr));
    EXPECT_EQ(1, ck_GetErrorInfoFaceWithDegenUvc(nullptr, &pzA, &n, nullptr));

    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV_GAP, {Face(0), Edge(0)}, {strReal + strReal});
    // The record has one text where the gap needs two; its elements are in order, so the refusal
    // comes from the number of texts.
    EXPECT_EQ(42, ck_GetErrorInfoEdgeUvGap(pz, &pzA, &pzB, nullptr, adPoint, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoEdgeUvGap", "Invalid data length"));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV_GAP, {Face(0), Edge(0)},
                                {strReal + strReal, strReal + strReal});
    // The second text holds two reals where the point needs three. The point keeps its 7, so the
    // two values that could be read are not handed out.
    EXPECT_EQ(52, ck_GetErrorInfoEdgeUvGap(pz, &pzA, &pzB, nullptr, adPoint, nullptr));
    EXPECT_EQ(7, adPoint[0]) << "no part of the point";
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV_GAP, {Edge(0), Face(0)}, {});
    // The elements are swapped and no text output is asked for, so the missing texts play no part
    // and the first element is what fails.
    EXPECT_EQ(24, ck_GetErrorInfoEdgeUvGap(pz, &pzA, &pzB, nullptr, nullptr, nullptr));

    // Reset after the gap getters, so that the checks on pzA and pzB at the end speak only for the
    // getters from here on.
    pzA = pzB = Volume();
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_WITHOUT_UV, {Edge(0)}, {});
    EXPECT_EQ(24, ck_GetErrorInfoEdgeWithoutUv(pz, &pzA));

    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV3D_TERMINAL_GAP, {pzVertex, Edge(0)}, {"  abc"});
    // The elements fit but the text is no number; dGap must keep its 7.
    EXPECT_EQ(6, ck_GetErrorInfoEdgeUv3dTerminalGap(pz, &pzA, &pzB, &pzC, &dGap));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoEdgeUv3dTerminalGap", "ax_sscanf failed"));
    EXPECT_EQ(7, dGap);
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV3D_TERMINAL_GAP, {pzVertex}, {strReal});
    // The text is valid here, and only the number of related elements is wrong: one, where two or
    // three are needed.
    EXPECT_EQ(4, ck_GetErrorInfoEdgeUv3dTerminalGap(pz, &pzA, &pzB, &pzC, &dGap));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_UV3D_TERMINAL_GAP, {pzVertex, Edge(0)}, {});
    EXPECT_EQ(5, ck_GetErrorInfoEdgeUv3dTerminalGap(pz, &pzA, &pzB, &pzC, &dGap));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_VERTEX_GAP, {pzVertex, Edge(0)}, {strReal});
    // The record would fit a terminal gap in its elements and its text, so only its check type can
    // cause the 2.
    EXPECT_EQ(2, ck_GetErrorInfoEdgeUv3dTerminalGap(pz, &pzA, &pzB, &pzC, &dGap));
    EXPECT_EQ(1, ck_GetErrorInfoEdgeUv3dTerminalGap(nullptr, &pzA, &pzB, &pzC, &dGap));

    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, {}, {});
    // A run without edges is refused, and so is one whose second element is a face.
    EXPECT_EQ(22, ck_GetErrorInfoEdgesFreeConnectedArray(pz, &n, nullptr));
    pz = cktest::HandMadeRecord(Body(), AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, {Edge(0), Face(0)}, {});
    EXPECT_EQ(24, ck_GetErrorInfoEdgesFreeConnectedArray(pz, &n, nullptr));
    // Still the starting value, although n was also passed to the degenerate-face getter above: no
    // refusing getter wrote a count.
    EXPECT_EQ(7, n);
    EXPECT_EQ(Volume(), pzA) << "refused records hand out no element";
    EXPECT_EQ(Volume(), pzB);
    EXPECT_EQ(Volume(), pzC);
}

} // namespace

namespace {

using cktest::Out;
using cktest::SameBits;

// Frees the per-curve arrays of a block getter, then the outer ones.
template <class T>
struct Nested {
    // Receives the outer array from the getter and owns it from then on, together with the inner
    // arrays.
    T** pp = nullptr;
    // The getter does not set this. The test must copy the number of UV curves into it after the
    // call, or the inner arrays are not freed.
    int n = 0;
    ~Nested()
    {
        // The inner arrays go first, because their addresses are held only in the outer one.
        for (int k = 0; pp != nullptr && k < n; ++k) {
            // ax_free takes the address of a void pointer, so each typed pointer is copied into
            // one first.
            void* pv = pp[k];
            ax_free(&pv);
        }
        void* pv = pp;
        ax_free(&pv);
    }
};

class UvBlockRecordsTest : public cktest::ErrorRecordFixture {};

// Two UV curves of one edge are recorded one after the other and must end up in a single record
// with a block each, which the getter takes apart again.
TEST_F(UvBlockRecordsTest, UvCurvesOfOneEdgeShareOneShortSegmentRecord)
{
    QrvErrorLogScope zLog;
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(Edge(0), AX_LIST_EDGE_UVC);
    // Sharing needs a second UV curve on the edge; on the cube each edge lies between two faces
    // and has one for each.
    ASSERT_EQ(2u, vUvc.size());
    // 3 is padded to five characters, while 10000 fills all five and is expected with one more
    // blank in front.
    const int32_t aiIndex1[2] = {3, 10000};
    const double adLength1[2] = {0.125, 1e-300};
    const double adPoint1[3] = {0, -0.5, 1.0 / 3.0};
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, ck_SetErrorUv3dShortSeg(vUvc[0], 2, aiIndex1, adLength1, adPoint1, &pzFirst));
    // A block is the count, the point, then one text per segment, so two segments give four texts.
    EXPECT_EQ(std::vector<std::string>({"    2", "   0.0000000000000000E+00  -5.0000000000000000E-01   3.3333333333333331E-01",
                                        "    3   1.2500000000000000E-01", " 10000  1.0000000000000000E-300"}),
              cktest::TextsOf(pzFirst));
    cktest::WriteRecordSeed("uv3d short seg one", AX_CHECK_UV3D_SHORT_SEG, cktest::TextsOf(pzFirst));

    // The second UV curve of the edge joins: one record, blocks in order.
    const int32_t aiIndex2[1] = {-1000};
    // The second block differs from the first in count, values and point, so mixed-up blocks would
    // show.
    const double adLength2[1] = {2.5};
    const double adPoint2[3] = {1, 2, 3};
    AX_ELEMENT* pzShared = nullptr;
    // The joined record replaces the first one, so pzFirst must not be used after this call.
    ASSERT_EQ(0, ck_SetErrorUv3dShortSeg(vUvc[1], 1, aiIndex2, adLength2, adPoint2, &pzShared));
    EXPECT_EQ(1, cktest::RecordCount(Body(), AX_CHECK_UV3D_SHORT_SEG));
    EXPECT_EQ(vUvc, cktest::RelatedOf(pzShared));
    const std::vector<std::string> vText = cktest::TextsOf(pzShared);
    // Four texts of the first block and three of the second: text 4 is the second count, text 5
    // its point and text 6 its only segment.
    ASSERT_EQ(7u, vText.size());
    EXPECT_EQ("    1", vText[4]);
    EXPECT_EQ(" -1000   2.5000000000000000E+00", vText[6]);
    cktest::WriteRecordSeed("uv3d short seg two", AX_CHECK_UV3D_SHORT_SEG, vText);

    int nUvc = -1;
    Out<AX_ELEMENT*> zUvc;
    Out<int> zNum;
    Nested<int32_t> zIndex;
    Nested<double> zLength;
    Out<double> zPoint;
    ASSERT_EQ(0, ck_GetErrorInfoUv3dShortSeg(pzShared, &nUvc, &zUvc.p, &zNum.p, &zIndex.pp, &zLength.pp, &zPoint.p));
    // Set before the next ASSERT, which may leave the test, so that the inner arrays are freed on
    // that path too.
    zIndex.n = zLength.n = nUvc;
    ASSERT_EQ(2, nUvc);
    EXPECT_EQ(vUvc, zUvc.Values(2));
    EXPECT_EQ(std::vector<int>({2, 1}), zNum.Values(2));
    EXPECT_EQ(std::vector<int32_t>({3, 10000}), std::vector<int32_t>(zIndex.pp[0], zIndex.pp[0] + 2));
    EXPECT_EQ(-1000, zIndex.pp[1][0]);
    EXPECT_TRUE(SameBits({0.125, 1e-300}, std::vector<double>(zLength.pp[0], zLength.pp[0] + 2)));
    // The points lie in one flat array, three doubles per UV curve, so two curves give six values.
    EXPECT_TRUE(SameBits({0, -0.5, 1.0 / 3.0, 1, 2, 3}, zPoint.Values(6)));

    // Recorded again: the record stays as it is.
    ASSERT_EQ(0, ck_SetErrorUv3dShortSeg(vUvc[1], 1, aiIndex2, adLength2, adPoint2, nullptr));
    // pzShared can still be read here, since a repeated call neither rewrites nor replaces the
    // record.
    EXPECT_EQ(vText, cktest::TextsOf(pzShared));
    EXPECT_EQ(1, cktest::RecordCount(Body(), AX_CHECK_UV3D_SHORT_SEG));
}

// Covers cusps read back by value, the older layout of short segments, and texts that do not form
// a block.
TEST_F(UvBlockRecordsTest, CuspsTheOlderLayoutAndRefusals)
{
    QrvErrorLogScope zLog;
    const double adParam[2] = {0.25, 0.75};
    const double adAngle[2] = {90, 179.5};
    const double adPoint[3] = {4, 5, 6};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorUv3dCusp(Uvc(2), 2, adParam, adAngle, adPoint, &pzAttr));
    int nUvc = -1;
    Out<int> zNum;
    Nested<double> zParam, zAngle;
    // The UV curves and the points are not asked for, so the nested arrays must be filled without
    // them.
    ASSERT_EQ(0, ck_GetErrorInfoUv3dCusp(pzAttr, &nUvc, nullptr, &zNum.p, &zParam.pp, &zAngle.pp, nullptr));
    zParam.n = zAngle.n = nUvc;
    ASSERT_EQ(1, nUvc);
    EXPECT_TRUE(SameBits({0.25, 0.75}, std::vector<double>(zParam.pp[0], zParam.pp[0] + 2)));
    EXPECT_TRUE(SameBits({90, 179.5}, std::vector<double>(zAngle.pp[0], zAngle.pp[0] + 2)));

    // The older layout: the point, then one segment.
    const std::string strPoint = "   1.0000000000000000E+00   2.0000000000000000E+00   3.0000000000000000E+00";
    // There is no count text: the first text is the point itself, which marks the older layout,
    // and the getter must report one segment with index 7.
    AX_ELEMENT* pzOld =
        cktest::HandMadeRecord(Body(), AX_CHECK_UV3D_SHORT_SEG, {Uvc(5)}, {strPoint, "    7   2.5000000000000000E+00"});
    Out<int> zOldNum;
    Nested<int32_t> zOldIndex;
    Out<double> zOldPoint;
    ASSERT_EQ(0, ck_GetErrorInfoUv3dShortSeg(pzOld, &nUvc, nullptr, &zOldNum.p, &zOldIndex.pp, nullptr, &zOldPoint.p));
    zOldIndex.n = nUvc;
    EXPECT_EQ(std::vector<int>({1}), zOldNum.Values(1));
    EXPECT_EQ(7, zOldIndex.pp[0][0]);
    EXPECT_TRUE(SameBits({1, 2, 3}, zOldPoint.Values(3)));

    // Every row breaks one rule. A count of 3 with one segment text gives 27, and a count of 0
    // still needs its point, so that text alone gives 22.
    const struct {
        const char* acCase;
        int32_t iCheck;
        std::vector<std::string> vText;
        int iCode;
    } aCase[] = {
        {"count beyond the texts", AX_CHECK_UV3D_SHORT_SEG, {"    3", strPoint, "    1   1.0000000000000000E+00"}, 27},
        {"negative count", AX_CHECK_UV3D_CUSP, {"   -1", strPoint}, 24},
        {"no point", AX_CHECK_UV3D_CUSP, {"    0"}, 22},
        {"no text", AX_CHECK_UV3D_CUSP, {}, 20},
        {"item not a pair", AX_CHECK_UV3D_CUSP, {"    1", strPoint, "  abc"}, 32},
    };
    for (const auto& c : aCase) {
        // The records pile up on one UV curve, which does not disturb the getters because they
        // work from the attribute they are given.
        AX_ELEMENT* pz = cktest::HandMadeRecord(Body(), c.iCheck, {Uvc(6)}, c.vText);
        Out<int> zN;
        const int iRc = c.iCheck == AX_CHECK_UV3D_CUSP
                            ? ck_GetErrorInfoUv3dCusp(pz, &nUvc, nullptr, &zN.p, nullptr, nullptr, nullptr)
                            : ck_GetErrorInfoUv3dShortSeg(pz, &nUvc, nullptr, &zN.p, nullptr, nullptr, nullptr);
        EXPECT_EQ(c.iCode, iRc) << c.acCase;
        // A refused read must hand out no array, not even the counts of a block that began well.
        EXPECT_EQ(nullptr, zN.p) << c.acCase;
    }
    // pzOld is a valid record of short segments, so the cusp getter refuses it by type before its
    // layout matters.
    EXPECT_EQ(3, ck_GetErrorInfoUv3dCusp(pzOld, &nUvc, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Uvc(2) already has a cusp record, yet the result is 1 and not 0: the arguments are checked
    // before the search for an existing record.
    EXPECT_EQ(1, ck_SetErrorUv3dCusp(Uvc(2), 1, nullptr, adAngle, adPoint, nullptr));
    EXPECT_EQ(1, ck_SetErrorUv3dCusp(Uvc(2), -1, adParam, adAngle, adPoint, nullptr));
}

// Writes and reads self-intersections as pairs of parameters, one text per pair, and then tries a
// null UV curve, a null attribute and a record with too many elements.
TEST_F(UvBlockRecordsTest, SelfIntersectionPairs)
{
    QrvErrorLogScope zLog;
    // Two pairs in a flat array, so the count passed is 2 and four doubles come back. At 17 digits
    // -1e300 prints as -1.0000000000000001E+300, which still reads back to the same bits.
    const double adPair[4] = {0.25, 0.75, -1e300, 5e-324};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorUv3dSelfInt(Uvc(1), 2, adPair, &pzAttr));
    EXPECT_EQ(std::vector<std::string>({"   2.5000000000000000E-01   7.5000000000000000E-01",
                                        " -1.0000000000000001E+300  4.9406564584124654E-324"}),
              cktest::TextsOf(pzAttr));
    cktest::WriteRecordSeed("uv3d self int", AX_CHECK_UV3D_SELF_INT, cktest::TextsOf(pzAttr));
    AX_ELEMENT* pzUvc = nullptr;
    int n = -1;
    Out<double> zPair;
    ASSERT_EQ(0, ck_GetErrorInfoUv3dSelfInt(pzAttr, &pzUvc, &n, &zPair.p));
    EXPECT_EQ(Uvc(1), pzUvc);
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits({0.25, 0.75, -1e300, 5e-324}, zPair.Values(4)));
    EXPECT_EQ(0, ck_GetErrorInfoUv3dSelfInt(pzAttr, nullptr, nullptr, nullptr));

    EXPECT_EQ(99, ck_SetErrorUv3dSelfInt(nullptr, 1, adPair, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorUv3dSelfInt", "pzUvc != 0"));
    EXPECT_EQ(99, ck_GetErrorInfoUv3dSelfInt(nullptr, &pzUvc, &n, nullptr));
    // A self-intersection record belongs to one UV curve, so a second related element makes the
    // getter refuse it.
    AX_ELEMENT* pzTwo = cktest::HandMadeRecord(Body(), AX_CHECK_UV3D_SELF_INT, {Uvc(1), Uvc(2)}, {});
    EXPECT_EQ(99, ck_GetErrorInfoUv3dSelfInt(pzTwo, &pzUvc, &n, nullptr));
}

// Compares two ways to a 3D point on the surface, by knot index and by parameter, over the whole
// knot vector of a UV curve.
TEST_F(UvBlockRecordsTest, PointsOfAUvCurveOnItsSurface)
{
    QrvErrorLogScope zLog;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(Uvc(0), &iStatus, &pz2D));
    ASSERT_EQ(1, iStatus);
    // A NURBS curve has as many knots as control points plus order, so the valid indices run from
    // 0 to nCpt + nOrder - 1.
    int nCpt = 0, nOrder = 0;
    ASSERT_EQ(0, ac_GetNbcNumCpt(pz2D, &nCpt));
    ASSERT_EQ(0, ac_GetNbcOrder(pz2D, &nOrder));
    // The point at every knot is the point at that knot's parameter.
    for (int i = 0; i < nCpt + nOrder; ++i) {
        double t = 0;
        ASSERT_EQ(0, ac_GetNbcKnot(pz2D, i, &t));
        // The two arrays start with different values, so the comparison fails if neither function
        // writes its output.
        double adAtIndex[3] = {0, 0, 0}, adAtParam[3] = {1, 1, 1};
        ASSERT_EQ(0, ck_GetUvc3DCodFromUvSegIndex(Uvc(0), i, adAtIndex)) << i;
        ASSERT_EQ(0, ck_GetUvc3DCodFromUvParam(Uvc(0), t, adAtParam)) << i;
        EXPECT_TRUE(SameBits({adAtParam[0], adAtParam[1], adAtParam[2]}, {adAtIndex[0], adAtIndex[1], adAtIndex[2]}));
    }
    double ad[3] = {0, 0, 0};
    // This index is one past the last knot and must be refused.
    EXPECT_EQ(99, ck_GetUvc3DCodFromUvSegIndex(Uvc(0), nCpt + nOrder, ad));
    EXPECT_EQ(99, ck_GetUvc3DCodFromUvParam(nullptr, 0, ad));
    EXPECT_TRUE(zLog.HasExact("ck_GetUvc3DCodFromUvParam", "pzUvc != 0"));
    EXPECT_EQ(99, ck_GetUvc3DCodFromUvParam(Uvc(0), 0, nullptr));
}

} // namespace
