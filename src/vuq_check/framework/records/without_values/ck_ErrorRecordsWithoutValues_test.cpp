// The records without values on a factory cube: what each setter relates
// and in which body, what its getter hands back, the counts computed from
// the geometry, the refusals, and the identification texts.
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_list/ax_ListAccess.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Setter = int (*)(AX_ELEMENT*, AX_ELEMENT**);
using Getter = int (*)(AX_ELEMENT*, AX_ELEMENT**);

// Puts check records on elements of a cube, reads them back through the getters and compares the
// answers with what the access functions give for the same cube. The fixture hands out the cube's
// elements by index; the cktest helpers look into a record for its id, type, related elements and
// texts, or make one by hand with relations that the setter would not give. LoopOf and EdgeOf
// supply the expected loops and edges independently of the getters. A getter needs the record made
// before it, so setter calls whose record is read afterwards stand under ASSERT.
class RecordsWithoutValuesTest : public cktest::ErrorRecordFixture {
protected:
    // The loop of the face that holds the UV curve.
    AX_ELEMENT* LoopOf(AX_ELEMENT* pzUvc) const
    {
        // Starts as null so that a failed lookup returns null and not a stray pointer. The check
        // is an EXPECT because gtest's ASSERT macros return without a value and so cannot stand in
        // a function that returns one.
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetUvcLoop(pzUvc, &pzLoop));
        return pzLoop;
    }
    AX_ELEMENT* EdgeOf(AX_ELEMENT* pzUvc) const
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        return pzEdge;
    }
};

// Every plain member: one record of its type in the element's body with the
// next id, related to the element alone, without texts; its getter hands
// the element back, refuses records of other checks and null outputs.
TEST_F(RecordsWithoutValuesTest, PlainMembersRoundTrip)
{
    // Has to exist before the first refusal, since the last check of the test looks in it for a
    // message logged inside the loop.
    QrvErrorLogScope zLog;
    // One row a check, so that the same steps run for each pair of setter and getter. An element
    // may serve two rows, as Face(0) does, because each row looks only at the record it has just
    // made.
    const struct {
        const char* acItem;
        int32_t iCheck;
        Setter pfSet;
        Getter pfGet;
        AX_ELEMENT* pzElement;
    } aCase[] = {
        {"FaceSmall", AX_CHECK_FACE_SMALL, ck_SetErrorFaceSmall, ck_GetErrorInfoFaceSmall, Face(0)},
        {"FaceClosed", AX_CHECK_FACE_CLOSED, ck_SetErrorFaceClosed, ck_GetErrorInfoFaceClosed, Face(1)},
        {"FaceMultiRegion", AX_CHECK_FACE_MULTI_REGION, ck_SetErrorFaceMultiRegion, ck_GetErrorInfoFaceMultiRegion,
         Face(2)},
        {"FaceAnalytic", AX_CHECK_FACE_ANALYTIC, ck_SetErrorFaceAnalytic, ck_GetErrorInfoFaceAnalytic, Face(3)},
        {"FaceSmallWithUv3d", AX_CHECK_FACE_SMALL_WITH_UV3D, ck_SetErrorFaceSmallWithUv3d,
         ck_GetErrorInfoFaceSmallWithUv3d, Face(4)},
        {"FaceNarrowEverywhere", AX_CHECK_FACE_NARROW_EVERYWHERE, ck_SetErrorFaceNarrowEverywhere, ck_GetErrorInfoFaceNarrowEverywhere,
         Face(5)},
        {"FaceSmallInUv", AX_CHECK_FACE_SMALL_IN_UV, ck_SetErrorFaceSmallInUv, ck_GetErrorInfoFaceSmallInUv,
         Face(0)},
        {"EdgeFree", AX_CHECK_EDGE_FREE, ck_SetErrorEdgeFree, ck_GetErrorInfoEdgeFree, Edge(0)},
        {"EdgeClosed", AX_CHECK_EDGE_CLOSED, ck_SetErrorEdgeClosed, ck_GetErrorInfoEdgeClosed, Edge(1)},
        {"EdgeAnalytic", AX_CHECK_EDGE_ANALYTIC, ck_SetErrorEdgeAnalytic, ck_GetErrorInfoEdgeAnalytic, Edge(2)},
        {"VolumeVoid", AX_CHECK_VOLUME_VOID, ck_SetErrorVolumeVoid, ck_GetErrorInfoVolumeVoid, Volume()},
        {"VolumeEntirelyNarrow", AX_CHECK_VOLUME_ENTIRELY_NARROW, ck_SetErrorVolumeEntirelyNarrow,
         ck_GetErrorInfoVolumeEntirelyNarrow, Volume()},
    };
    // Records of other checks.
    AX_ELEMENT* pzClosed = nullptr;
    // Two foreign records are needed: the closed edge record serves as the wrong type for the
    // other rows, but for the closed edge row it would be the right one.
    AX_ELEMENT* pzSmall = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgeClosed(Edge(5), &pzClosed));
    ASSERT_EQ(0, ck_SetErrorFaceSmall(Face(5), &pzSmall));
    for (const auto& c : aCase) {
        // Taken anew in each pass because the pass before added a record. If the largest id in the
        // body is 7, the new record must get 8.
        const int32_t iMax = cktest::MaxAttrId(Body());
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, c.pfSet(c.pzElement, &pzAttr)) << c.acItem;
        ASSERT_NE(nullptr, pzAttr) << c.acItem;
        EXPECT_EQ(iMax + 1, cktest::IdOf(pzAttr)) << c.acItem;
        EXPECT_EQ(c.iCheck, cktest::TypeOf(pzAttr)) << c.acItem;
        // Comparing whole vectors also fails when the record relates a second element besides the
        // expected one.
        EXPECT_EQ(std::vector<AX_ELEMENT*>{c.pzElement}, cktest::RelatedOf(pzAttr)) << c.acItem;
        EXPECT_TRUE(cktest::TextsOf(pzAttr).empty()) << c.acItem;
        AX_ELEMENT* pzBack = nullptr;
        EXPECT_EQ(0, c.pfGet(pzAttr, &pzBack)) << c.acItem;
        EXPECT_EQ(c.pzElement, pzBack) << c.acItem;
        // Another check's record: refused, the output as it was but for 214.
        AX_ELEMENT* pzKept = Edge(7);
        // The type is tested before the related elements are looked at, so a sound record of
        // another check ends in 12 and its element is not handed out.
        EXPECT_EQ(12, c.pfGet(c.iCheck == AX_CHECK_EDGE_CLOSED ? pzSmall : pzClosed, &pzKept)) << c.acItem;
        // The output was preset to Edge(7), an element that no row expects, so an untouched output
        // can be told from a cleared one.
        EXPECT_EQ(c.iCheck == AX_CHECK_VOLUME_ENTIRELY_NARROW ? nullptr : Edge(7), pzKept) << c.acItem;
        // A null output gives 1 even with a good record, while a null record with a good output
        // gets as far as reading the type and gives 11.
        EXPECT_EQ(1, c.pfGet(pzAttr, nullptr)) << c.acItem;
        EXPECT_EQ(11, c.pfGet(nullptr, &pzBack)) << c.acItem;
    }
    // Comes from the first row, where the getter for small faces was given the closed edge record.
    EXPECT_TRUE(zLog.Has("ck_GetErrorInfoFaceSmall", "Illegal attribute type!"));
}

// A setter never looks for an earlier record: two calls, two records with
// consecutive ids, both related to the element.
TEST_F(RecordsWithoutValuesTest, EveryCallMakesOneMoreRecord)
{
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgeFree(Edge(3), &pzFirst));
    ASSERT_EQ(0, ck_SetErrorEdgeFree(Edge(3), &pzSecond));
    EXPECT_EQ(cktest::IdOf(pzFirst) + 1, cktest::IdOf(pzSecond));
    EXPECT_EQ(2, cktest::RecordCount(Body(), AX_CHECK_EDGE_FREE));
    // Without an out-parameter the caller gets no pointer to the record, yet it is made all the
    // same: the count goes from 2 to 3.
    EXPECT_EQ(0, ck_SetErrorEdgeFree(Edge(3), nullptr));
    EXPECT_EQ(3, cktest::RecordCount(Body(), AX_CHECK_EDGE_FREE));
}

// A failed setter leaves nothing behind, and clears its out-parameter.
TEST_F(RecordsWithoutValuesTest, RefusedSettersMakeNothing)
{
    QrvErrorLogScope zLog;
    // Preset to an element so that the clearing shows; a null start would pass even if the setter
    // left the pointer alone.
    AX_ELEMENT* pzAttr = Edge(0);
    EXPECT_EQ(1, ck_SetErrorFaceSmall(nullptr, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    // Set again because the call before has cleared it.
    pzAttr = Edge(0);
    EXPECT_EQ(1, ck_SetErrorUv3dMaxNumSeg(nullptr, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorUv3dMaxNumSeg", "Null pointer"));
    // The same null argument gives 2 here and 1 in the next two calls, because each setter numbers
    // its steps in its own way.
    EXPECT_EQ(2, ck_SetErrorEdgeBadDir(nullptr, nullptr));
    EXPECT_EQ(1, ck_SetErrorLoopDirection(nullptr, nullptr));
    EXPECT_EQ(1, ck_SetErrorBodyMultiVolume(nullptr, nullptr));
    // A vertex-edge use carries no attributes: relating a record to it
    // fails after the record was made, and the record goes again.
    AX_ELEMENT* const pzVxe = axtest::BrepListOf(m_zCube.vVertex.at(0), AX_LIST_VERTEX_VXE).at(0);
    // Code 3 is the relating step, so the body was found and the record created before the
    // failure. The count of 0 below shows that this record did not stay in the body.
    EXPECT_EQ(3, ck_SetErrorFaceSmall(pzVxe, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_EQ(0, cktest::RecordCount(Body(), AX_CHECK_FACE_SMALL));
}

TEST_F(RecordsWithoutValuesTest, CountsComeFromThePresentGeometry)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pzEdge = nullptr;

    ASSERT_EQ(0, ck_SetErrorEdgeManyFaces(Edge(4), &pzAttr));
    // No valid count is negative, so -1 left in place would show that the getter wrote nothing.
    int n = -1;
    EXPECT_EQ(0, ck_GetErrorInfoEdgeManyFaces(pzAttr, &pzEdge, &n));
    EXPECT_EQ(Edge(4), pzEdge);
    EXPECT_EQ(2, n) << "a cube edge lies on two faces";

    // A line edge: order 2, degree 1, one segment.
    ASSERT_EQ(0, ck_SetErrorCurveMaxNumSeg(Edge(4), &pzAttr));
    // Reset because n still holds the 2 from the check before.
    n = -1;
    EXPECT_EQ(0, ck_GetErrorInfoCurveMaxNumSeg(pzAttr, &pzEdge, &n));
    EXPECT_EQ(1, n);
    EXPECT_EQ(0, ck_GetErrorInfoCurveMaxNumSeg(pzAttr, &pzEdge, nullptr));
    ASSERT_EQ(0, ck_SetErrorCurveMaxOrder(Edge(4), &pzAttr));
    EXPECT_EQ(0, ck_GetErrorInfoCurveMaxOrder(pzAttr, &pzEdge, &n));
    EXPECT_EQ(2, n);
    ASSERT_EQ(0, ck_SetErrorCurveLinearHighDegree(Edge(4), &pzAttr));
    EXPECT_EQ(0, ck_GetErrorInfoCurveLinearHighDegree(pzAttr, &pzEdge, &n));
    // The degree is the order less one: the line's order 2, read just above, gives 1 here.
    EXPECT_EQ(1, n);
    ASSERT_EQ(0, ck_SetErrorCurveHighDegreeConic(Edge(4), &pzAttr));
    EXPECT_EQ(0, ck_GetErrorInfoCurveHighDegreeConic(pzAttr, &pzEdge, &n));
    EXPECT_EQ(1, n);
    // This getter tests the attribute for null itself and answers 1, where the plain getters
    // answer 11.
    EXPECT_EQ(1, ck_GetErrorInfoCurveHighDegreeConic(nullptr, &pzEdge, &n));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoCurveHighDegreeConic", "null pointer"));

    // A curve of order 3 with a double interior knot: the distinct knots 0,
    // 0.5 and 1 make two segments.
    const double adCpnt[20] = {0, 0, 0, 1, 0.25, 0, 0, 1, 0.5, 0, 0, 1, 0.75, 0, 0, 1, 1, 0, 0, 1};
    // The number of knots is the number of control points plus the order, 5 + 3 = 8. The control
    // points take four reals each, hence 20 values, the last of each four being the weight.
    const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    NW_CURVE* pzNurbs = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 5, adCpnt, adKnot, 3, 0, &pzNurbs));
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(Edge(6), &pzCurve));
    // Changes the geometry under Edge(6) before its records are made; the getters below must
    // report this curve and not the cube's former line.
    ASSERT_EQ(0, ax_UpdateCurveGeometry2(pzCurve, pzNurbs, 1));
    nwFreNbs(&pzNurbs);
    ASSERT_EQ(0, ck_SetErrorCurveMaxNumSeg(Edge(6), &pzAttr));
    EXPECT_EQ(0, ck_GetErrorInfoCurveMaxNumSeg(pzAttr, &pzEdge, &n));
    // Counting repeated knots would give 8 - 1 = 7; the three distinct values give 3 - 1 = 2.
    EXPECT_EQ(2, n);
    ASSERT_EQ(0, ck_SetErrorCurveMaxOrder(Edge(6), &pzAttr));
    EXPECT_EQ(0, ck_GetErrorInfoCurveMaxOrder(pzAttr, &pzEdge, &n));
    EXPECT_EQ(3, n);
    ASSERT_EQ(0, ck_SetErrorCurveLinearHighDegree(Edge(6), &pzAttr));
    EXPECT_EQ(0, ck_GetErrorInfoCurveLinearHighDegree(pzAttr, &pzEdge, &n));
    EXPECT_EQ(2, n);

    // A plane of one patch.
    ASSERT_EQ(0, ck_SetErrorSurfaceMaxNumPatch(TSur(2), &pzAttr));
    AX_ELEMENT* pzTSur = nullptr;
    int nU = -1, nV = -1, nAll = -1;
    EXPECT_EQ(0, ck_GetErrorInfoSurfaceMaxNumPatch(pzAttr, &pzTSur, &nU, &nV, &nAll));
    EXPECT_EQ(TSur(2), pzTSur);
    EXPECT_EQ(1, nU);
    EXPECT_EQ(1, nV);
    // The product of the patches in the two directions, 1 * 1.
    EXPECT_EQ(1, nAll);

    // The UV-3D curve of a cube's UV curve is one line segment.
    ASSERT_EQ(0, ck_SetErrorUv3dMaxNumSeg(Uvc(0), &pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Uvc(0)}, cktest::RelatedOf(pzAttr));
    AX_ELEMENT* pzUvc = nullptr;
    n = -1;
    EXPECT_EQ(0, ck_GetErrorInfoUv3dMaxNumSeg(pzAttr, &pzUvc, &n));
    EXPECT_EQ(Uvc(0), pzUvc);
    EXPECT_EQ(1, n);
    // A null attribute gives 1 here too, the same code as the null output in the next line.
    EXPECT_EQ(1, ck_GetErrorInfoUv3dMaxNumSeg(nullptr, &pzUvc, &n));
    EXPECT_EQ(1, ck_GetErrorInfoUv3dMaxNumSeg(pzAttr, nullptr, &n));
}

TEST_F(RecordsWithoutValuesTest, EdgeBadDirFindsLoopAndEdgesAgain)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzUvc = Uvc(0);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgeBadDir(pzUvc, &pzAttr));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzUvc}, cktest::RelatedOf(pzAttr));
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoEdgeBadDir(pzAttr, &pzLoop, &pzEdge, &pzNext));
    EXPECT_EQ(LoopOf(pzUvc), pzLoop);
    EXPECT_EQ(EdgeOf(pzUvc), pzEdge);
    AX_ELEMENT* pzNextUvc = nullptr;
    ASSERT_EQ(0, ax_GetUvcNextInLoop(pzUvc, &pzNextUvc));
    // The getter skips degenerate UV curves on its way to the next one. A cube's loop has none, so
    // the direct neighbour is the right expectation.
    EXPECT_EQ(EdgeOf(pzNextUvc), pzNext);
    // Guards against a getter that hands out the UV curve's own edge twice, which the separate
    // comparisons would miss if both UV curves lay on one edge.
    EXPECT_NE(pzEdge, pzNext);
    // Every output is optional.
    EXPECT_EQ(0, ck_GetErrorInfoEdgeBadDir(pzAttr, nullptr, nullptr, nullptr));
    // A record of check 104 that relates an edge is no record of it.
    AX_ELEMENT* pzWrong = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_BAD_DIR, {Edge(0)}, {});
    // The number of related elements is right and only the kind is wrong, and that alone is enough
    // for 21.
    EXPECT_EQ(21, ck_GetErrorInfoEdgeBadDir(pzWrong, &pzLoop, &pzEdge, &pzNext));
    AX_ELEMENT* pzFree = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgeFree(Edge(0), &pzFree));
    EXPECT_EQ(12, ck_GetErrorInfoEdgeBadDir(pzFree, &pzLoop, &pzEdge, &pzNext));
    // Read when the UV curve has since become degenerate.
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(EdgeOf(pzUvc), &pzCurve));
    // The flag sits on the edge's curve, so the record itself stays unchanged and still relates
    // the same UV curve; only the geometry it leads to has altered.
    axtest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve)->SetDegenerateForVuqInternalUse(1);
    // Cleared because the earlier successful call filled them; otherwise the null check below
    // could not show that the refusal hands out no loop.
    pzLoop = pzEdge = pzNext = nullptr;
    EXPECT_EQ(24, ck_GetErrorInfoEdgeBadDir(pzAttr, &pzLoop, &pzEdge, &pzNext));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoEdgeBadDir", "degenerate edge"));
    EXPECT_EQ(nullptr, pzLoop);
    // Puts the flag back so that the cube is as it was before the fixture takes it down.
    axtest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve)->SetDegenerateForVuqInternalUse(0);
}

TEST_F(RecordsWithoutValuesTest, LoopDirectionRelatesFaceThenEdges)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzLoop = Loop(3);
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace));
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &apzEdge));
    // The order matters: the getter takes the first related element as the face and looks for
    // edges only after it.
    std::vector<AX_ELEMENT*> vExpected{pzFace};
    vExpected.insert(vExpected.end(), apzEdge, apzEdge + nEdge);
    // ax_free takes the address of a void pointer, so the array's address goes through a variable
    // of that type. The edges are already copied into vExpected, and apzEdge must not be used
    // after this.
    void* pv = apzEdge;
    ax_free(&pv);

    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorLoopDirection(pzLoop, &pzAttr));
    EXPECT_EQ(vExpected, cktest::RelatedOf(pzAttr));
    // One face and the four edges of a cube face's loop.
    EXPECT_EQ(5u, vExpected.size());
    AX_ELEMENT* pzBack = nullptr;
    EXPECT_EQ(0, ck_GetErrorInfoLoopDirection(pzAttr, &pzBack));
    // The loop is not among the related elements; the getter has to find it again from the face
    // and a related edge.
    EXPECT_EQ(pzLoop, pzBack);

    // Only the face: too few; a first element that is no face.
    const struct {
        const char* acCase;
        std::vector<AX_ELEMENT*> vpz;
        int iCode;
    } aCase[] = {
        {"face alone", {pzFace}, 22},
        {"edge first", {vExpected[1], pzFace}, 24},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* pzMade = cktest::HandMadeRecord(Body(), AX_CHECK_LOOP_DIRECTION, c.vpz, {});
        pzBack = Edge(9);
        // The face alone fails on the count, as at least one edge must follow it. In the second
        // case the count of two is enough, and the kind of the first element is what fails.
        EXPECT_EQ(c.iCode, ck_GetErrorInfoLoopDirection(pzMade, &pzBack)) << c.acCase;
        EXPECT_EQ(Edge(9), pzBack) << c.acCase;
    }
}

TEST_F(RecordsWithoutValuesTest, InvalidRelationWhenNoEdgeGivesALoop)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_GetParentElement(Loop(0), AX_LIST_FACE_LOOP, &pzFace));
    // An edge of the cube that the face does not use.
    AX_ELEMENT* pzForeign = nullptr;
    for (AX_ELEMENT* pzEdge : m_zCube.vEdge) {
        bool bOnFace = false;
        // Walks the UV curves of the face's loop and compares their edges; one match is enough to
        // rule the candidate out.
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(Loop(0), AX_LIST_LOOP_UVC))
            bOnFace = bOnFace || EdgeOf(pzUvc) == pzEdge;
        if (!bOnFace) {
            pzForeign = pzEdge;
            break;
        }
    }
    ASSERT_NE(nullptr, pzForeign);
    // Passes the earlier tests, with three elements and a face in front. The volume is readable
    // but no edge, and the foreign edge is not in the face's loop, so the search runs to its end
    // without a loop and gives 40.
    AX_ELEMENT* pzMade = cktest::HandMadeRecord(Body(), AX_CHECK_LOOP_DIRECTION, {pzFace, Volume(), pzForeign}, {});
    AX_ELEMENT* pzBack = Edge(9);
    EXPECT_EQ(40, ck_GetErrorInfoLoopDirection(pzMade, &pzBack));
    EXPECT_EQ(Edge(9), pzBack);
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoLoopDirection", "Invalid relation"));
}

TEST_F(RecordsWithoutValuesTest, BodyMultiVolumeIsOwnedByTheBody)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorBodyMultiVolume(Body(), &pzAttr));
    EXPECT_TRUE(cktest::RelatedOf(pzAttr).empty());
    EXPECT_EQ(1, cktest::RecordCount(Body(), AX_CHECK_BODY_MULTI_VOLUME));
    AX_ELEMENT* pzBack = nullptr;
    EXPECT_EQ(0, ck_GetErrorInfoBodyMultiVolume(pzAttr, &pzBack));
    EXPECT_EQ(Body(), pzBack);
    AX_ELEMENT* pzRelated = cktest::HandMadeRecord(Body(), AX_CHECK_BODY_MULTI_VOLUME, {Face(0)}, {});
    // This record has the right type and owner, but any related element makes it invalid for this
    // check, so the owner is not handed out.
    EXPECT_EQ(22, ck_GetErrorInfoBodyMultiVolume(pzRelated, &pzBack));
    EXPECT_EQ(1, ck_GetErrorInfoBodyMultiVolume(pzAttr, nullptr));
    EXPECT_EQ(1, ck_SetErrorBodyMultiVolume(Face(0), nullptr)) << "a face owns no records";
}

TEST_F(RecordsWithoutValuesTest, IdentificationOfTheUvCurvesEdgeAndFace)
{
    QrvErrorLogScope zLog;
    // Texts in UTF-8 for the length of the test.
    struct ModeScope {
        // Member initializers run before the constructor's body, so this keeps the mode in force
        // before the switch to UTF-8. The destructor restores it even when an ASSERT leaves the
        // test early.
        KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
        ModeScope() { KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8); }
        ~ModeScope() { KxuString::SetCurrentCharSetModeForVuqInternalUse(eMode); }
    } zMode;
    AX_ELEMENT* const pzUvc = Uvc(0);
    AX_ELEMENT* pzEdge = EdgeOf(pzUvc);
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_GetUvcFace(pzUvc, &pzFace));
    char acText[AX_IDENTIFICATION_SIZE];
    // Filled with non-zero bytes so that the empty text below proves that the function wrote a
    // terminator.
    std::memset(acText, 'x', sizeof acText);
    EXPECT_EQ(0, ck_GetUvcEdgeIdentification(pzUvc, acText));
    EXPECT_STREQ("", acText) << "no identification is no failure";

    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateNote(1, &pzEdge, &pzNote));
    // The escapes are the two bytes of one UTF-8 character, so the text has 5 + 2 + 2 = 9 bytes
    // without its terminator.
    ASSERT_EQ(0, ax_AddNoteProperty(pzNote, "ID", "edge-\xC3\xA9-7"));
    ASSERT_EQ(0, ax_CreateNote(1, &pzFace, &pzNote));
    ASSERT_EQ(0, ax_AddNoteProperty(pzNote, "ID", "face-3"));
    EXPECT_EQ(0, ck_GetUvcEdgeIdentification(pzUvc, acText));
    EXPECT_STREQ("edge-\xC3\xA9-7", acText);
    EXPECT_EQ(0, ck_GetUvcFaceIdentification(pzUvc, acText));
    EXPECT_STREQ("face-3", acText);
    // A short buffer takes whole characters only.
    char acShort[8];
    // One of the 7 bytes goes to the terminator, leaving 6. The first five characters take 5, and
    // the two-byte character would need 7, so it is dropped whole and not split.
    EXPECT_EQ(0, st_GetUvcEdgeIdentification(pzUvc, 7, acShort));
    EXPECT_STREQ("edge-", acShort);
    // One byte more leaves 7 for text, just enough for 5 + 2; the rest of the identification is
    // cut off.
    EXPECT_EQ(0, st_GetUvcEdgeIdentification(pzUvc, 8, acShort));
    EXPECT_STREQ("edge-\xC3\xA9", acShort);

    EXPECT_EQ(99, ck_GetUvcEdgeIdentification(nullptr, acText));
    EXPECT_TRUE(zLog.Raised("pzUvc != 0"));
    EXPECT_TRUE(zLog.Has("ck_GetUvcEdgeIdentification", ""));
    EXPECT_EQ(99, ck_GetUvcFaceIdentification(pzUvc, nullptr));
    // A size of 0 leaves no room even for the terminator, so the call is refused and not answered
    // with an empty text.
    EXPECT_EQ(99, st_GetUvcFaceIdentification(pzUvc, 0, acShort));
    EXPECT_EQ(99, ck_GetUvcFaceIdentification(Edge(0), acText)) << "an edge is no UV curve";
}

} // namespace
