// The records of shells, volumes, vertices and bodies on a factory cube
// (with a second cube in the same body where two shells are needed): the
// elements each setter relates and the texts it stores, what each getter
// hands back in which roles, and the refusals.
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ErrorRecordOfSurfaceManyFaces.h"
#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cktest::Out;

// The expected texts are 25 characters wide: 2.5 in this form takes 22, so three blanks lead.
const std::string kQuarter = "   2.5000000000000000E-01";
const std::string kHalf = "   5.0000000000000000E-01";
const std::string kOne = "   1.0000000000000000E+00";
// The sign takes one of the leading blanks, which leaves two.
const std::string kMinusTwo = "  -2.0000000000000000E+00";
// 1e-7 as the nearest double prints as 9.9999999999999995E-08 with 16 decimals, not as a round 1.
const std::string kTenthMicro = "   9.9999999999999995E-08";

// Adds short names for the cube's elements and the check shared by the setter tests, ExpectRecord,
// which looks at a stored record directly and so does not depend on the getter under test.
class SolidRecordsTest : public cktest::ErrorRecordFixture {
protected:
    // at() throws on an index the cube does not have, where [] would read past the list.
    AX_ELEMENT* Vertex(int i) const { return m_zCube.vVertex.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Shell() const { return m_zCube.vShell.at(0); }
    // A second closed cube beside the first, in the same body.
    axtest::BrepHandles SecondCube()
    {
        // The fixture hands the body out as a plain element, while the builder wants it under its
        // struct type.
        axtest::BrepBodyBuilder b(reinterpret_cast<_AX_BODY*>(Body()));
        return axtest::AddCube(b, {3, 0, 0});
    }
    // Compares the type, the related elements and the texts of a record. Both lists are compared
    // in order, since the getters tell roles such as face 1 and face 2 apart by position.
    static void ExpectRecord(const char* acCase, AX_ELEMENT* pzAttr, int32_t iCheck,
                             const std::vector<AX_ELEMENT*>& vpzRelated, const std::vector<std::string>& vText)
    {
        // A fatal failure here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(nullptr, pzAttr) << acCase;
        EXPECT_EQ(iCheck, cktest::TypeOf(pzAttr)) << acCase;
        EXPECT_EQ(vpzRelated, cktest::RelatedOf(pzAttr)) << acCase;
        const std::vector<std::string> vStored = cktest::TextsOf(pzAttr);
        EXPECT_EQ(vText, vStored) << acCase;
        cktest::WriteRecordSeed(acCase, iCheck, vStored);
    }
};

// 175, 216 and 217 relate their element alone; each getter hands it back
// and refuses another check's record and an element of another kind.
TEST_F(SolidRecordsTest, RecordsOfOneElementWithoutValues)
{
    using Setter = int (*)(AX_ELEMENT*, AX_ELEMENT**);
    using Getter = int (*)(AX_ELEMENT*, AX_ELEMENT**);
    // The three checks share their signatures, so one loop can run them all. The table is built
    // anew in each run, because its elements belong to the fixture's current cube.
    const struct {
        const char* acCase;
        int32_t iCheck;
        Setter pfSet;
        Getter pfGet;
        AX_ELEMENT* pz;
    } azCase[] = {
        {"over-used vertex", AX_CHECK_VERTEX_MANY_EDGES, &ck_SetErrorVertexManyEdges, &ck_GetErrorInfoVertexManyEdges,
         Vertex(3)},
        {"non-manifold vertex", AX_CHECK_VERTEX_NON_MANIFOLD, &ck_SetErrorVertexNonManifold,
         &ck_GetErrorInfoVertexNonManifold, Vertex(5)},
        {"disconnected shell", AX_CHECK_SHELL_DISCONNECTED, &ck_SetErrorShellDisconnected,
         &ck_GetErrorInfoShellDisconnected, Shell()},
    };
    QrvErrorLogScope zLog;
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        // Starts as a face rather than null, so that the type compared in ExpectRecord must come
        // from the setter.
        AX_ELEMENT* pzAttr = Face(0);
        ASSERT_EQ(0, c.pfSet(c.pz, &pzAttr));
        ExpectRecord(c.acCase, pzAttr, c.iCheck, {c.pz}, {});
        AX_ELEMENT* pzBack = nullptr;
        ASSERT_EQ(0, c.pfGet(pzAttr, &pzBack));
        EXPECT_EQ(c.pz, pzBack);
        // The element is the getter's only result, so leaving it out is refused.
        EXPECT_EQ(1, c.pfGet(pzAttr, nullptr));
        // A record of an edge under the check's id.
        AX_ELEMENT* pzEdgeRecord = cktest::HandMadeRecord(Body(), c.iCheck, {Edge(0)}, {});
        // The check id and the number of elements are right here; only the kind is wrong, which
        // gives 24.
        EXPECT_EQ(24, c.pfGet(pzEdgeRecord, &pzBack));
        // The reverse case: the right element under another check's id is refused for its type.
        AX_ELEMENT* pzOther = cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_FREE, {c.pz}, {});
        // The earlier read left c.pz here; emptied, it shows that the refused call wrote no
        // element.
        pzBack = nullptr;
        EXPECT_EQ(12, c.pfGet(pzOther, &pzBack));
        EXPECT_EQ(nullptr, pzBack);
        // Again not null, so the null below proves that the failing setter cleared it.
        pzAttr = Face(0);
        EXPECT_EQ(1, c.pfSet(nullptr, &pzAttr));
        EXPECT_EQ(nullptr, pzAttr);
    }
}

// 174 relates the shell and its two faces, or one face when the shell
// crosses itself within it (handed out as both faces); the five values
// come back in their roles.
TEST_F(SolidRecordsTest, SelfIntersectingShell)
{
    // Four different numbers, so that swapped coordinates or swapped faces would show.
    const double adUv1[2] = {0.25, 0.5}, adUv2[2] = {1.0, -2.0};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorShellSelfIntersect(Shell(), Face(1), Face(4), 1e-7, adUv1, adUv2, &pzAttr));
    ExpectRecord("shell crossing two faces", pzAttr, AX_CHECK_SHELL_SELF_INTERSECT, {Shell(), Face(1), Face(4)},
                 {kTenthMicro, kQuarter, kHalf, kOne, kMinusTwo});
    AX_ELEMENT *pzShell = nullptr, *pzFace1 = nullptr, *pzFace2 = nullptr;
    double dDistance = 0, adBack1[2] = {0, 0}, adBack2[2] = {0, 0};
    ASSERT_EQ(0, ck_GetErrorInfoShellSelfIntersect(pzAttr, &pzShell, &pzFace1, &pzFace2, &dDistance, adBack1,
                                                   adBack2));
    EXPECT_EQ(Shell(), pzShell);
    EXPECT_EQ(Face(1), pzFace1);
    EXPECT_EQ(Face(4), pzFace2);
    EXPECT_EQ(1e-7, dDistance);
    EXPECT_EQ((std::vector<double>{0.25, 0.5, 1.0, -2.0}),
              (std::vector<double>{adBack1[0], adBack1[1], adBack2[0], adBack2[1]}));

    ASSERT_EQ(0, ck_SetErrorShellSelfIntersect(Shell(), Face(2), Face(2), 0.5, adUv1, adUv2, &pzAttr));
    // Only two elements are related although two faces were passed, because the second is the
    // first again; the five texts are stored in full all the same.
    ExpectRecord("shell crossing itself in one face", pzAttr, AX_CHECK_SHELL_SELF_INTERSECT, {Shell(), Face(2)},
                 {kHalf, kQuarter, kHalf, kOne, kMinusTwo});
    // The values may all be left out; the elements are handed out without them.
    ASSERT_EQ(0, ck_GetErrorInfoShellSelfIntersect(pzAttr, &pzShell, &pzFace1, &pzFace2, nullptr, nullptr, nullptr));
    EXPECT_EQ(Face(2), pzFace1);
    EXPECT_EQ(Face(2), pzFace2);

    QrvErrorLogScope zLog;
    // The faces are optional, the shell is not.
    EXPECT_EQ(1, ck_GetErrorInfoShellSelfIntersect(pzAttr, nullptr, &pzFace1, &pzFace2, nullptr, nullptr, nullptr));
    // Two elements are an allowed number, so the count passes and the face in the shell's place is
    // what gets refused.
    EXPECT_EQ(24, ck_GetErrorInfoShellSelfIntersect(cktest::HandMadeRecord(Body(), AX_CHECK_SHELL_SELF_INTERSECT,
                                                                           {Face(0), Face(1)}, {}),
                                                    &pzShell, nullptr, nullptr, nullptr, nullptr, nullptr));
    // The shell alone falls short of the least number, two, and is refused by count.
    EXPECT_EQ(22, ck_GetErrorInfoShellSelfIntersect(cktest::HandMadeRecord(Body(), AX_CHECK_SHELL_SELF_INTERSECT,
                                                                           {Shell()}, {}),
                                                    &pzShell, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Counted before the refused calls, to show that neither leaves a record behind.
    const int nBefore = cktest::RecordCount(Body(), AX_CHECK_SHELL_SELF_INTERSECT);
    // Missing faces and a missing (u, v) are tested for refusal only, not for a particular code.
    EXPECT_NE(0, ck_SetErrorShellSelfIntersect(Shell(), nullptr, nullptr, 0.5, adUv1, adUv2, &pzAttr));
    EXPECT_NE(0, ck_SetErrorShellSelfIntersect(Shell(), Face(1), Face(2), 0.5, nullptr, adUv2, &pzAttr));
    EXPECT_EQ(nBefore, cktest::RecordCount(Body(), AX_CHECK_SHELL_SELF_INTERSECT));
}

// 176 holds the volume's id, the shell's place and its volume in one text
// (an id of five digits keeps a blank before it); 195 the volume alone.
// Both need exactly one text.
TEST_F(SolidRecordsTest, TinyShellsAndVolumes)
{
    const struct {
        const char* acCase;
        int iVolumeId;
        int iPosition;
        // The id 12 fills its field as three blanks and two digits, 10 characters for both
        // integers. 12345 takes six, so the position and the volume start one character later; the
        // text cannot be cut at fixed columns.
        std::string strText;
    } azCase[] = {{"small ids", 12, 0, "   12    0" + kQuarter}, {"five digits", 12345, 3, " 12345    3" + kQuarter}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ck_SetErrorShellSmallVolume(Shell(), c.iVolumeId, c.iPosition, 0.25, &pzAttr));
        ExpectRecord(c.acCase, pzAttr, AX_CHECK_SHELL_SMALL_VOLUME, {Shell()}, {c.strText});
        AX_ELEMENT* pzShell = nullptr;
        // Starting at -1 makes the expected position 0 of the first case distinguishable from an
        // untouched output.
        int iId = -1, iPosition = -1;
        double dVolume = -1;
        ASSERT_EQ(0, ck_GetErrorInfoShellSmallVolume(pzAttr, &pzShell, &iId, &iPosition, &dVolume));
        EXPECT_EQ(Shell(), pzShell);
        EXPECT_EQ(c.iVolumeId, iId);
        EXPECT_EQ(c.iPosition, iPosition);
        EXPECT_EQ(0.25, dVolume);
    }
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorVolumeSmallVolume(Volume(), 1e-7, &pzAttr));
    ExpectRecord("tiny volume", pzAttr, AX_CHECK_VOLUME_SMALL_VOLUME, {Volume()}, {kTenthMicro});
    AX_ELEMENT* pzVolume = nullptr;
    double dVolume = 0;
    ASSERT_EQ(0, ck_GetErrorInfoVolumeSmallVolume(pzAttr, &pzVolume, &dVolume));
    EXPECT_EQ(Volume(), pzVolume);
    EXPECT_EQ(1e-7, dVolume);

    QrvErrorLogScope zLog;
    // The first text would be readable, but a second one makes the record invalid.
    EXPECT_EQ(32, ck_GetErrorInfoVolumeSmallVolume(
                      cktest::HandMadeRecord(Body(), AX_CHECK_VOLUME_SMALL_VOLUME, {Volume()}, {kOne, kOne}),
                      &pzVolume, &dVolume));
    // No text at all gives the same code. The shell output goes into pzVolume, which serves
    // because all elements share one pointer type.
    EXPECT_EQ(32, ck_GetErrorInfoShellSmallVolume(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SHELL_SMALL_VOLUME, {Shell()}, {}), &pzVolume,
                      nullptr, nullptr, &dVolume));
}

// 177 and 183 relate shell 1, face 1, shell 2, face 2 in this order, the
// faces only when given, face 2 only when it is another; the getter hands
// them back in their roles whatever the id.
TEST_F(SolidRecordsTest, InterferingShells)
{
    // The setter stores what it is told and does not test the geometry, so a cube beside the first
    // will do.
    const axtest::BrepHandles zOther = SecondCube();
    AX_ELEMENT* pzShell2 = zOther.vShell.at(0);
    const double adValue[5] = {0.5, 0.25, 1.0, -2.0, 0.5};
    AX_ELEMENT* apzFace[2] = {Face(3), zOther.vFace.at(5)};
    AX_ELEMENT* pzAttr = nullptr;
    // The short form takes no check id; the type compared next shows that it chose 177.
    ASSERT_EQ(0, ck_SetErrorShellsInterfere(Shell(), pzShell2, apzFace, adValue, &pzAttr));
    ExpectRecord("interfering shells", pzAttr, AX_CHECK_SHELLS_INTERFERE, {Shell(), Face(3), pzShell2, apzFace[1]},
                 {kHalf, kQuarter, kOne, kMinusTwo, kHalf});
    AX_ELEMENT *pz1 = nullptr, *pz2 = nullptr;
    AX_ELEMENT* apzBack[2] = {nullptr, nullptr};
    double adBack[5] = {};
    ASSERT_EQ(0, ck_GetErrorInfoShellsInterfere(pzAttr, &pz1, &pz2, apzBack, adBack));
    EXPECT_EQ(Shell(), pz1);
    EXPECT_EQ(pzShell2, pz2);
    EXPECT_EQ(Face(3), apzBack[0]);
    EXPECT_EQ(apzFace[1], apzBack[1]);
    EXPECT_EQ(std::vector<double>(adValue, adValue + 5), std::vector<double>(adBack, adBack + 5));

    // Without faces: the two shells; the faces given are left as they were.
    ASSERT_EQ(0, ck_SetErrorShellsInBodyInterfere(Shell(), pzShell2, nullptr, adValue, &pzAttr));
    // Without faces the five values are still stored, although four of them are positions on
    // faces.
    ExpectRecord("interfering shells in a body", pzAttr, AX_CHECK_SHELLS_INTERFERE_IN_BODY, {Shell(), pzShell2},
                 {kHalf, kQuarter, kOne, kMinusTwo, kHalf});
    // Edges serve as markers: neither null nor a face, so a write of either kind would be seen.
    AX_ELEMENT* apzUntouched[2] = {Edge(0), Edge(1)};
    ASSERT_EQ(0, ck_GetErrorInfoShellsInterfere(pzAttr, &pz1, &pz2, apzUntouched, nullptr));
    EXPECT_EQ(pzShell2, pz2);
    EXPECT_EQ(Edge(0), apzUntouched[0]);
    EXPECT_EQ(Edge(1), apzUntouched[1]);

    // One face for both: three elements, the face handed out twice.
    AX_ELEMENT* apzOne[2] = {Face(3), Face(3)};
    // The long form names the check itself; here it picks 183, which the short form cannot.
    ASSERT_EQ(0, ck_SetErrorShellsInterfere(Shell(), pzShell2, AX_CHECK_SHELLS_INTERFERE_IN_BODY, apzOne, adValue,
                                            &pzAttr));
    // Face 2 is missing from the end of the list, so the second shell is last, and the getter has
    // to tell this case by the number three.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Shell(), Face(3), pzShell2}), cktest::RelatedOf(pzAttr));
    ASSERT_EQ(0, ck_GetErrorInfoShellsInterfere(pzAttr, &pz1, &pz2, apzBack, nullptr));
    EXPECT_EQ(Face(3), apzBack[0]);
    EXPECT_EQ(Face(3), apzBack[1]);
    EXPECT_EQ(pzShell2, pz2);

    QrvErrorLogScope zLog;
    // Neither refused setter below may add to this count.
    const int n177 = cktest::RecordCount(Body(), AX_CHECK_SHELLS_INTERFERE);
    // The id belongs to another check on shells, yet only 177 and 183 are accepted.
    EXPECT_EQ(6, ck_SetErrorShellsInterfere(Shell(), pzShell2, AX_CHECK_SHELLS_DUPLICATE, nullptr, adValue,
                                            &pzAttr));
    // Faces may be null, the values may not.
    EXPECT_EQ(11, ck_SetErrorShellsInterfere(Shell(), pzShell2, nullptr, nullptr, &pzAttr));
    EXPECT_EQ(n177, cktest::RecordCount(Body(), AX_CHECK_SHELLS_INTERFERE));
    EXPECT_EQ(1, ck_GetErrorInfoShellsInterfere(pzAttr, nullptr, &pz2, nullptr, nullptr));
    EXPECT_EQ(12, ck_GetErrorInfoShellsInterfere(cktest::HandMadeRecord(Body(), AX_CHECK_EDGE_FREE, {Edge(0)}, {}),
                                                 &pz1, &pz2, nullptr, nullptr));
    // A wrong number of elements is answered with 31 here, where the other getters of related
    // elements use 22.
    EXPECT_EQ(31, ck_GetErrorInfoShellsInterfere(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SHELLS_INTERFERE, {Shell()}, {}), &pz1, &pz2, nullptr,
                      nullptr));
    // Two elements are read as two shells, so the count is accepted and the faces fail on their
    // kind.
    EXPECT_EQ(24, ck_GetErrorInfoShellsInterfere(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SHELLS_INTERFERE, {Face(0), Face(1)}, {}), &pz1, &pz2,
                      nullptr, nullptr));
}

// Shells of two bodies have no common body to hold their record.
TEST_F(SolidRecordsTest, InterferingShellsOfTwoBodies)
{
    // The second cube goes into a body of its own, unlike the one SecondCube() adds.
    _AX_BODY* pzOtherBody = NewBody();
    axtest::BrepBodyBuilder b(pzOtherBody);
    const axtest::BrepHandles zOther = axtest::AddCube(b, {3, 0, 0});
    const double adValue[5] = {0.5, 0.25, 1.0, -2.0, 0.5};
    QrvErrorLogScope zLog;
    // Not null at the start, so the null afterwards shows that the setter cleared it.
    AX_ELEMENT* pzAttr = Face(0);
    EXPECT_EQ(2, ck_SetErrorShellsInterfere(Shell(), zOther.vShell.at(0), nullptr, adValue, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    // Code 2 and the logged text are both checked; the message is filed under the setter's name.
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorShellsInterfere", "No Common Body"));
}

// 199 and 200 are owned by the body and relate nothing; 200 reads only the
// values asked for.
TEST_F(SolidRecordsTest, ThinBodies)
{
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorBodyThin(Body(), 0.25, &pzAttr));
    // The empty list of elements is part of the rule: the getter finds the body as the owner, not
    // as a related element.
    ExpectRecord("thin body", pzAttr, AX_CHECK_BODY_THIN, {}, {kQuarter});
    AX_ELEMENT* pzBody = nullptr;
    double dThickness = 0;
    ASSERT_EQ(0, ck_GetErrorInfoBodyThin(pzAttr, &pzBody, &dThickness));
    EXPECT_EQ(Body(), pzBody);
    EXPECT_EQ(0.25, dThickness);

    const double adDirection[3] = {0, 0, 1}, adPosition[3] = {0.5, 0.25, -2};
    ASSERT_EQ(0, ck_SetErrorThinPart(Body(), 1e-7, adDirection, adPosition, &pzAttr));
    const std::string kZero = "   0.0000000000000000E+00";
    // Three texts for seven numbers: the thickness alone, then each vector as one text of three
    // fields, 75 characters long.
    ExpectRecord("thin part", pzAttr, AX_CHECK_THIN_PART, {},
                 {kTenthMicro, kZero + kZero + kOne, kHalf + kQuarter + kMinusTwo});
    // 9 occurs in none of the stored values, so it marks an output that was not written.
    double adDir[3] = {9, 9, 9}, adPos[3] = {9, 9, 9};
    dThickness = 9;
    ASSERT_EQ(0, ck_GetErrorInfoThinPart(pzAttr, &pzBody, nullptr, adDir, nullptr));
    EXPECT_EQ(Body(), pzBody);
    EXPECT_EQ((std::vector<double>{0, 0, 1}), std::vector<double>(adDir, adDir + 3));
    // The position was not asked for and keeps its marker.
    EXPECT_EQ(9.0, adPos[0]);
    // The second read asks for the other two values, so between them the calls cover all three.
    ASSERT_EQ(0, ck_GetErrorInfoThinPart(pzAttr, &pzBody, &dThickness, nullptr, adPos));
    EXPECT_EQ(1e-7, dThickness);
    EXPECT_EQ((std::vector<double>{0.5, 0.25, -2}), std::vector<double>(adPos, adPos + 3));

    QrvErrorLogScope zLog;
    // Attached to a face by other code: no longer the body's own record.
    AX_ELEMENT* pzRelated = cktest::HandMadeRecord(Body(), AX_CHECK_BODY_THIN, {Face(0)}, {kQuarter});
    // The thin-body getter refuses any related element, even though type, owner and text would do.
    EXPECT_EQ(22, ck_GetErrorInfoBodyThin(pzRelated, &pzBody, &dThickness));
    // It held the body from the reads above, so null shows that the output is cleared before the
    // refusal.
    EXPECT_EQ(nullptr, pzBody);
    // One text is required; two are as wrong as none.
    EXPECT_EQ(32, ck_GetErrorInfoBodyThin(cktest::HandMadeRecord(Body(), AX_CHECK_BODY_THIN, {}, {kOne, kOne}),
                                          &pzBody, &dThickness));
    EXPECT_EQ(1, ck_GetErrorInfoThinPart(nullptr, &pzBody, nullptr, nullptr, nullptr));
    // The same record carries the id 199, so the getter of 200 stops at the type, with its own
    // code 3 instead of 12.
    EXPECT_EQ(3, ck_GetErrorInfoThinPart(pzRelated, &pzBody, nullptr, nullptr, nullptr));
    // The thickness has to be asked for here, because the texts are counted only when a value is
    // wanted.
    EXPECT_EQ(7, ck_GetErrorInfoThinPart(cktest::HandMadeRecord(Body(), AX_CHECK_THIN_PART, {}, {kOne}), &pzBody,
                                         &dThickness, nullptr, nullptr));
    // A null body fails at the creation of the record, hence 11 and not a null-pointer code.
    EXPECT_EQ(11, ck_SetErrorBodyThin(nullptr, 0.25, &pzAttr));
    // The missing direction is refused with the creation code as well.
    EXPECT_EQ(1, ck_SetErrorThinPart(Body(), 0.25, nullptr, adPosition, &pzAttr));
}

// A surface keeps one 173 record; the second form of its getter hands the
// surfaces out as a new array.
TEST_F(SolidRecordsTest, SurfaceOfManyFacesOnce)
{
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfaceManyFaces(TSur(2), &pzAttr));
    AX_ELEMENT* pzAgain = nullptr;
    // Repeating the call is no error: it returns 0, but hands out null because no new record was
    // made.
    ASSERT_EQ(0, ck_SetErrorSurfaceManyFaces(TSur(2), &pzAgain));
    EXPECT_EQ(nullptr, pzAgain);
    EXPECT_EQ(1, cktest::RecordCount(Body(), AX_CHECK_SURFACE_MANY_FACES));
    int n = 0;
    Out<AX_ELEMENT*> zTSur;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceManyFaces2(pzAttr, &n, &zTSur.p));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{TSur(2)}), zTSur.Values(n));
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ck_GetErrorInfoSurfaceManyFaces2(pzAttr, nullptr, nullptr));
    // A record must name at least one surface.
    EXPECT_EQ(22, ck_GetErrorInfoSurfaceManyFaces2(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SURFACE_MANY_FACES, {}, {}), &n, nullptr));
    // The first element is a surface and fits; the face behind it is still found, so the kind
    // check does not end with the first element.
    EXPECT_EQ(24, ck_GetErrorInfoSurfaceManyFaces2(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SURFACE_MANY_FACES, {TSur(1), Face(0)}, {}), &n,
                      nullptr));
}

} // namespace
