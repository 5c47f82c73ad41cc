/*
 * Runs the converters on legacy attributes built on a cube body and reads the resulting
 * annotations back through their getters and stored keys. The fixture's helpers come in two
 * groups: builders that make a legacy attribute and add its properties, and readers that turn
 * getter results into values a test can compare. Annotations stay on body A for the length of a
 * test, so loops either use the annotation handed out by the converter or compare counts taken
 * before and after the call. The GD&T tests add builders for datum references and zones, which
 * must exist before the frame that holds them. The last tests take a converted note through a
 * format-3 document and run the conversion over a whole body.
 */
#include "vuq_element/conversion/ax_CnvAnnotationV2ToV3.h"

#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/qox3_interface/ax_CreateDatum.h"
#include "vuq_element/qox3_interface/ax_CreateDimension.h"
#include "vuq_element/qox3_interface/ax_CreateGDTFrame.h"
#include "vuq_element/qox3_interface/ax_CreateGDTZone.h"
#include "vuq_element/qox3_interface/ax_CreateLocator.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/qox3_interface/ax_CreateSpotWeld.h"
#include "vuq_element/conversion/ax_CreateV3AnnotationFromV2AnnotationInBody.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using anntest::TakeArray;
using anntest::TakeText;
using pmitest::Property;

// Results are read from body A's attributes and not from the converter alone, so leaders and texts
// that are attributes of their own are counted too. The readers treat a value that was not set as
// an empty vector, an empty text or -1, so a test can tell an absent value from a wrong one.
class CnvAnnotationTest : public anntest::AnnotationFixture {
protected:
    // A legacy note of body A related to the elements, with the properties
    // as stored texts.
    AX_ELEMENT* LegacyNote(const std::vector<Property>& vProps, std::vector<AX_ELEMENT*> vElement)
    {
        AX_ELEMENT* pzNote = nullptr;
        // The helper returns a value, and the ASSERT macros of GoogleTest work in void functions
        // alone; hence EXPECT here. A failed creation is reported, but the helper goes on.
        EXPECT_EQ(0, ax_CreateNote(static_cast<int>(vElement.size()), vElement.data(), &pzNote));
        // Properties are stored in the order given. The order matters for repeated names: several
        // NOTE entries become the lines of one text in this order, even with other properties
        // between them.
        for (const Property& p : vProps)
            EXPECT_EQ(0, ax_AddAttributeProperty(pzNote, p.first.c_str(), p.second.c_str(), 1));
        return pzNote;
    }
    // iKind selects the outcome of the conversion: 3 gives a datum, 4 a datum target, and 1 or 2
    // mark a reference of a GD&T zone, which the datum converter passes over.
    AX_ELEMENT* LegacyDatum(int iKind, int iColor, const char* acLabel, const std::vector<Property>& vProps,
                            std::vector<AX_ELEMENT*> vElement)
    {
        AX_ELEMENT* pzDatum = nullptr;
        // The id is raised before use, so two legacy datums of one test do not share an id.
        EXPECT_EQ(0, ax_CreateDatum(++m_iId, iKind, 0, iColor, static_cast<int>(vElement.size()), vElement.data(),
                                    acLabel, &pzDatum));
        for (const Property& p : vProps)
            EXPECT_EQ(0, ax_AddAttributeProperty(pzDatum, p.first.c_str(), p.second.c_str(), 1));
        return pzDatum;
    }
    // The annotations of body A (attributes of the annotation type).
    std::vector<_AX_ATTRIBUTE*> Annotations() const
    {
        std::vector<_AX_ATTRIBUTE*> v;
        // The list is read anew on each call, so a count taken before a conversion stays valid for
        // comparison. The type check comes before the cast, because the legacy attributes hang on
        // the same body.
        for (AX_ELEMENT* pz : AttributesOf(BodyA()))
            if (pmitest::TypeOf(pz) == KEL_AN_ATTRIBUTE_TYPE)
                v.push_back(reinterpret_cast<_AX_ATTRIBUTE*>(pz));
        return v;
    }
    std::vector<_AX_ATTRIBUTE*> AnnotationsOfKind(int32_t iKind) const
    {
        std::vector<_AX_ATTRIBUTE*> v;
        // Leaders, texts and planes share the attribute type with notes and datums; the stored
        // kind is what tells them apart.
        for (_AX_ATTRIBUTE* pz : Annotations())
            if (IntAt(pz, "$ann/typeof") == iKind)
                v.push_back(pz);
        return v;
    }
    static _AX_ATTRIBUTE* One(_AX_ATTRIBUTE* pzAn, const char* acKey)
    {
        // Null stands for no relation as well as for several, so a non-null result proves that
        // exactly one annotation hangs under the key.
        const std::vector<_AX_ATTRIBUTE*> v = RelatedUnder(pzAn, acKey);
        return v.size() == 1 ? v[0] : nullptr;
    }
    // Serves the getters that fill three doubles, such as a plane's origin, U and V. An unset
    // triple comes back empty and so differs from a stored (0, 0, 0).
    static std::vector<double> Triple(int (*fn)(_AX_ATTRIBUTE*, double*, int32_t*), _AX_ATTRIBUTE* pzAn)
    {
        double ad[3] = {0.0, 0.0, 0.0};
        int32_t bOK = 0;
        EXPECT_EQ(0, fn(pzAn, ad, &bOK));
        return bOK ? std::vector<double>{ad[0], ad[1], ad[2]} : std::vector<double>{};
    }
    // Returns the coordinates as one flat list, three per point: two points give six values. The
    // set flag is not looked at, so a leader without points and one with an empty list both read
    // as empty.
    static std::vector<double> Points(int (*fn)(_AX_ATTRIBUTE*, double**, int32_t*, int32_t*), _AX_ATTRIBUTE* pzAn)
    {
        double* pd = nullptr;
        int32_t n = 0;
        int32_t bOK = 0;
        EXPECT_EQ(0, fn(pzAn, &pd, &n, &bOK));
        return TakeArray(pd, n);
    }
    static std::vector<double> Color(_AX_ATTRIBUTE* pzAn)
    {
        // The result depends on the set flag and not on these start values. A missing colour is an
        // empty vector, which cannot be confused with black, stored as four numbers.
        double r = -1, g = -1, b = -1, a = -1;
        int32_t bOK = 0;
        EXPECT_EQ(0, q3_GetAnnColor(pzAn, &r, &g, &b, &a, &bOK));
        return bOK ? std::vector<double>{r, g, b, a} : std::vector<double>{};
    }
    // A text that was not set is expected to read as an empty string, as the datum target without
    // a diameter shows; the set flag is not passed on.
    static std::string Text(int (*fn)(_AX_ATTRIBUTE*, char**, int32_t*, int32_t*), _AX_ATTRIBUTE* pzAn)
    {
        char* pc = nullptr;
        int32_t n = 0;
        int32_t bOK = 0;
        EXPECT_EQ(0, fn(pzAn, &pc, &n, &bOK));
        return TakeText(pc);
    }
    static std::vector<AX_ELEMENT*> RelElems(_AX_ATTRIBUTE* pzAn)
    {
        AX_ELEMENT** ppu = nullptr;
        int32_t n = 0;
        int32_t bOK = 0;
        EXPECT_EQ(0, q3_GetAnnRelElem(pzAn, &ppu, &n, &bOK));
        return TakeArray(ppu, n);
    }
    // Gives -1 when no compatibility type is stored, which is how the tests recognise a legacy
    // attribute that the converter left alone. A stored 0 is a different state: the key exists but
    // the converted bit is clear.
    static int32_t Compat(AX_ELEMENT* pzAttr)
    {
        int32_t i = -1;
        int32_t bOK = 0;
        EXPECT_EQ(0, q3_GetAnnQoxCompatType(reinterpret_cast<_AX_ATTRIBUTE*>(pzAttr), &i, &bOK));
        return bOK ? i : -1;
    }
};

// These are compared exactly, without a tolerance, because the inputs are axis directions whose
// normalisation and cross product give whole numbers.
const std::vector<double> kUnitX = {1.0, 0.0, 0.0};
const std::vector<double> kUnitY = {0.0, 1.0, 0.0};
const std::vector<double> kOrigin = {0.0, 0.0, 0.0};

TEST_F(CnvAnnotationTest, NoteBuildsTextLeaderPlaneAndMarksTheAttribute)
{
    AX_ELEMENT* pzFace0 = m_zCubeA.vFace[0];
    AX_ELEMENT* pzFace1 = m_zCubeA.vFace[1];
    // The three NOTE lines are kept apart by other properties to show that the text collects them
    // all, in order, wherever they stand in the list.
    AX_ELEMENT* pzNote = LegacyNote({{"NOTE", "A"},
                                     {"POSI", "1 2 3"},
                                     {"DIRC", "1 0 0"},
                                     {"NORM", "0 0 1"},
                                     {"NOTE", "B"},
                                     {"ARWPOSI", "4 6 3"},
                                     {"COLOR", "       2"},
                                     {"TEXTFRAME", "2"},
                                     {"NOTE", "C"}},
                                    {pzFace0, pzFace1});
    _AX_ATTRIBUTE* pzOut = nullptr;
    ASSERT_EQ(0, ax_CnvAnnNoteV2ToV3(pzNote, &pzOut));
    const std::vector<_AX_ATTRIBUTE*> vNote = AnnotationsOfKind(KEL_AN_NOTE);
    ASSERT_EQ(1u, vNote.size());
    EXPECT_EQ(vNote[0], pzOut);
    // The legacy frame code is translated, not copied: TEXTFRAME 2 gives 43 here, 1 gives 3 in the
    // document test below, and the unknown code 7 gives 0.
    EXPECT_EQ(43, IntAt(pzOut, "$note/frame-type"));
    // The note's own position stays at zero. The legacy position (1, 2, 3) is carried by the
    // origin of the reference plane, so storing it here too would shift the note twice.
    EXPECT_EQ(kOrigin, Triple(q3_GetAnnXYZ, pzOut));

    _AX_ATTRIBUTE* pzText = One(pzOut, "$note/label");
    ASSERT_NE(nullptr, pzText);
    EXPECT_EQ("A\nB\nC", Text(q3_GetTextString, pzText));

    // U = D, V = N x D = (0, 1, 0), origin P.
    _AX_ATTRIBUTE* pzPlane = One(pzOut, "$ann/projection-plane");
    ASSERT_NE(nullptr, pzPlane);
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), Triple(q3_GetRefPlaneOrigin, pzPlane));
    EXPECT_EQ(kUnitX, Triple(q3_GetRefPlaneU, pzPlane));
    EXPECT_EQ(kUnitY, Triple(q3_GetRefPlaneV, pzPlane));

    // P and A in the plane's coordinates: P at the origin, A at (3, 4, 0).
    _AX_ATTRIBUTE* pzLeader = One(pzOut, "$note/leader");
    ASSERT_NE(nullptr, pzLeader);
    EXPECT_EQ(KEL_AN_LEADER, IntAt(pzLeader, "$ann/typeof"));
    // The arrow is stored relative to the plane: A - P = (4-1, 6-2, 3-3) = (3, 4, 0), whose
    // components along U and V are 3 and 4. These are computed values, so they are compared with a
    // tolerance.
    const std::vector<double> vPts = Points(q3_GetLeaderPoints, pzLeader);
    // A note's leader holds one point, the arrow; the start lies in the anchor position. Leaders
    // of datums and locators hold both ends and therefore six values.
    ASSERT_EQ(3u, vPts.size());
    EXPECT_NEAR(3.0, vPts[0], 1e-12);
    EXPECT_NEAR(4.0, vPts[1], 1e-12);
    EXPECT_NEAR(0.0, vPts[2], 1e-12);
    const std::vector<double> vAnchor = Triple(q3_GetLeaderAnchorPosition, pzLeader);
    ASSERT_EQ(3u, vAnchor.size());
    for (double d : vAnchor)
        EXPECT_NEAR(0.0, d, 1e-12);
    // The terminator hangs under the leader and not under the note, so it has to be looked up from
    // there.
    _AX_ATTRIBUTE* pzTerm = One(pzLeader, "$poly/head");
    ASSERT_NE(nullptr, pzTerm);
    EXPECT_EQ(1, IntAt(pzTerm, "$termsymbol/type"));

    // Colour id 2 is red on all four.
    const std::vector<double> vRed = {1.0, 0.0, 0.0, 1.0};
    // The colour is not inherited from the note: each of the four annotations must carry its own
    // copy.
    for (_AX_ATTRIBUTE* pz : {pzTerm, pzOut, pzText, pzLeader})
        EXPECT_EQ(vRed, Color(pz));

    // The first related element goes to the leader, the rest to the note.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace0}, RelElems(pzLeader));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace1}, RelElems(pzOut));

    // The legacy note stays, marked.
    EXPECT_EQ(6, pmitest::TypeOf(pzNote));
    EXPECT_EQ(4, Compat(pzNote) & 4);
}

TEST_F(CnvAnnotationTest, NoteWithoutNormalTakesTheDefaultPlaneAndAPlainLeader)
{
    AX_ELEMENT* pzNote =
        LegacyNote({{"NOTE", "x"}, {"POSI", "1 2 3"}, {"DIRC", "1 0 0"}, {"TEXTFRAME", "7"}}, {m_zCubeA.vFace[0]});
    _AX_ATTRIBUTE* pzOut = nullptr;
    // POSI and DIRC alone do not define a plane, so the position (1, 2, 3) is not used as an
    // origin and the default plane through zero is expected.
    ASSERT_EQ(0, ax_CnvAnnNoteV2ToV3(pzNote, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_EQ(0, IntAt(pzOut, "$note/frame-type"));
    _AX_ATTRIBUTE* pzPlane = One(pzOut, "$ann/projection-plane");
    ASSERT_NE(nullptr, pzPlane);
    EXPECT_EQ(kOrigin, Triple(q3_GetRefPlaneOrigin, pzPlane));
    EXPECT_EQ(kUnitX, Triple(q3_GetRefPlaneU, pzPlane));
    EXPECT_EQ(kUnitY, Triple(q3_GetRefPlaneV, pzPlane));
    _AX_ATTRIBUTE* pzLeader = One(pzOut, "$note/leader");
    ASSERT_NE(nullptr, pzLeader);
    // The leader is made even though the note has no ARWPOSI; it just has no points. A reader of
    // converted notes must cope with that.
    EXPECT_TRUE(Points(q3_GetLeaderPoints, pzLeader).empty());
    // No COLOR property was given, and that must leave the colour unset instead of choosing a
    // default one.
    EXPECT_TRUE(Color(pzOut).empty());
}

// A direction of zero length, or a normal parallel to the direction, spans
// no plane: the converter takes the default plane and leaves the points
// unprojected instead of dividing by a zero length.
TEST_F(CnvAnnotationTest, DegeneratePlaneFallsBackToTheDefaultPlane)
{
    struct Case {
        const char* acName;
        const char* acDirc;
        const char* acNorm;
    };
    // All three rows make the cross product N x D zero, so V has no direction. In the second row,
    // for example, (0, 0, 1) x (0, 0, 2) = (0, 0, 0), although both vectors have a length.
    const Case aCases[] = {
        {"zero direction", "0 0 0", "0 0 1"},
        {"normal parallel to direction", "0 0 2", "0 0 1"},
        {"zero normal", "1 0 0", "0 0 0"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzNote =
            LegacyNote({{"NOTE", "n"}, {"POSI", "1 2 3"}, {"DIRC", c.acDirc}, {"NORM", c.acNorm}, {"ARWPOSI", "4 5 6"}},
                       {m_zCubeA.vFace[0]});
        // Each round adds another note to the same body, so the checks use the note handed out by
        // the converter and not a search by kind.
        _AX_ATTRIBUTE* pzOut = nullptr;
        ASSERT_EQ(0, ax_CnvAnnNoteV2ToV3(pzNote, &pzOut));
        ASSERT_NE(nullptr, pzOut);
        _AX_ATTRIBUTE* pzPlane = One(pzOut, "$ann/projection-plane");
        ASSERT_NE(nullptr, pzPlane);
        EXPECT_EQ(kOrigin, Triple(q3_GetRefPlaneOrigin, pzPlane));
        EXPECT_EQ(kUnitX, Triple(q3_GetRefPlaneU, pzPlane));
        EXPECT_EQ(kUnitY, Triple(q3_GetRefPlaneV, pzPlane));
        _AX_ATTRIBUTE* pzLeader = One(pzOut, "$note/leader");
        ASSERT_NE(nullptr, pzLeader);
        // The arrow keeps its model coordinates. Had it been projected from P = (1, 2, 3), the
        // difference (3, 3, 3) would have been the base of the result.
        EXPECT_EQ((std::vector<double>{4.0, 5.0, 6.0}), Points(q3_GetLeaderPoints, pzLeader));
        for (double d : Points(q3_GetLeaderPoints, pzLeader))
            EXPECT_TRUE(std::isfinite(d));
    }
}

TEST_F(CnvAnnotationTest, NoteConvertedTwiceOrWithoutLinesCreatesNothingMore)
{
    AX_ELEMENT* pzNote = LegacyNote({{"NOTE", "once"}}, {m_zCubeA.vFace[0]});
    // The output argument is optional; null must not keep the note from being converted.
    ASSERT_EQ(0, ax_CnvAnnNoteV2ToV3(pzNote, nullptr));
    const size_t nAfterFirst = Annotations().size();
    EXPECT_GT(nAfterFirst, 0u);
    _AX_ATTRIBUTE* pzOut = nullptr;
    EXPECT_EQ(0, ax_CnvAnnNoteV2ToV3(pzNote, &pzOut));
    // Success does not imply a note: a second run returns 0 and hands out nothing, so callers have
    // to check the pointer as well as the code.
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(nAfterFirst, Annotations().size());

    // A note attribute that holds properties, not lines, is left alone.
    AX_ELEMENT* pzProps = LegacyNote({{"PART_NAME", "bracket"}}, {m_zCubeA.vFace[1]});
    EXPECT_EQ(0, ax_CnvAnnNoteV2ToV3(pzProps, nullptr));
    EXPECT_EQ(nAfterFirst, Annotations().size());
    // The attribute is not marked either. The mark stands for a finished conversion, and here
    // nothing was converted.
    EXPECT_EQ(-1, Compat(pzProps));
}

TEST_F(CnvAnnotationTest, RefusedInputsGiveTheirCodes)
{
    QrvErrorLogScope zLog;
    // Null gives 99 from every converter here but the one for spot welds, which answers 30.
    // Callers that compare codes cannot use one value for all.
    EXPECT_EQ(99, ax_CnvAnnNoteV2ToV3(nullptr, nullptr));
    EXPECT_EQ(99, ax_CnvAnnDatumV2ToV3(nullptr));
    EXPECT_EQ(99, ax_CnvAnnLocatorV2ToV3(nullptr));
    EXPECT_EQ(30, ax_CnvAnnSpotWeldV2ToV3(nullptr));
    EXPECT_EQ(99, ax_CnvAnnGdtV2ToV3(nullptr));
    EXPECT_EQ(99, ax_CnvAnnDimensionV2ToV3(nullptr, nullptr));
    // A real attribute of the wrong type gets past the null check, so the answers below come from
    // the type check. A datum is used for the note converter, since a note would be accepted
    // there.
    AX_ELEMENT* pzDatum = LegacyDatum(3, 2, "A", {}, {m_zCubeA.vFace[0]});
    EXPECT_EQ(2, ax_CnvAnnNoteV2ToV3(pzDatum, nullptr));
    AX_ELEMENT* pzNote = LegacyNote({{"NOTE", "x"}}, {m_zCubeA.vFace[0]});
    EXPECT_EQ(2, ax_CnvAnnDatumV2ToV3(pzNote));
    EXPECT_EQ(2, ax_CnvAnnLocatorV2ToV3(pzNote));
    EXPECT_EQ(40, ax_CnvAnnSpotWeldV2ToV3(pzNote));
    EXPECT_EQ(2, ax_CnvAnnGdtV2ToV3(pzNote));
    // The number 20 has two meanings: from the dimension converter it says wrong type, from the
    // note converter below it says unusable colour. A code has to be read together with the
    // function that returned it.
    EXPECT_EQ(20, ax_CnvAnnDimensionV2ToV3(pzNote, nullptr));
    // Colour id 50 is no colour: refused before anything is made.
    AX_ELEMENT* pzBadColor = LegacyNote({{"NOTE", "x"}, {"COLOR", "      50"}}, {m_zCubeA.vFace[0]});
    EXPECT_EQ(20, ax_CnvAnnNoteV2ToV3(pzBadColor, nullptr));
    // This covers the refused calls above as well as the bad colour, since all these attributes
    // belong to body A.
    EXPECT_TRUE(Annotations().empty());
}

// A conversion that fails after it made annotations deletes them again and
// leaves the legacy attribute unmarked, so that the next run does not
// create a second set.
TEST_F(CnvAnnotationTest, FailedConversionRemovesWhatItMade)
{
    AX_ELEMENT* pzNote = LegacyNote({{"NOTE", "x"}, {"ARWPOSI", "1 1 1"}, {"POSI", "0 0 0"}}, {m_zCubeA.vFace[0]});
    // A compatibility type of the wrong property type cannot be read back
    // when the mark is written, the last step.
    Attr(reinterpret_cast<_AX_ATTRIBUTE*>(pzNote))->SetTextProperty("$ann/compat", "corrupt");
    {
        QrvErrorLogScope zLog;
        // 260 is the note converter's code for the mark that could not be written. By then the
        // note, its text and its leader already exist, so this failure needs the largest cleanup.
        EXPECT_EQ(260, ax_CnvAnnNoteV2ToV3(pzNote, nullptr));
    }
    // No kind is filtered here: a leader or text left behind would fail the check just as a
    // leftover note would.
    EXPECT_TRUE(Annotations().empty());
    // Repaired, the rerun builds exactly one note.
    Attr(reinterpret_cast<_AX_ATTRIBUTE*>(pzNote))->SetIntegerProperty("$ann/compat", 0);
    // The repaired compatibility type is 0, an integer with bit 4 clear, so the attribute counts
    // as not yet converted and the run starts from the beginning.
    ASSERT_EQ(0, ax_CnvAnnNoteV2ToV3(pzNote, nullptr));
    EXPECT_EQ(1u, AnnotationsOfKind(KEL_AN_NOTE).size());
    // Leader and text are counted separately because leftovers of the failed run would raise these
    // counts even if there were just one note.
    EXPECT_EQ(1u, AnnotationsOfKind(KEL_AN_LEADER).size());
    EXPECT_EQ(1u, AnnotationsOfKind(KEL_AN_TEXT).size());
}

TEST_F(CnvAnnotationTest, DatumFeatureAndTargets)
{
    AX_ELEMENT* pzFace0 = m_zCubeA.vFace[0];
    AX_ELEMENT* pzFace1 = m_zCubeA.vFace[1];
    // Datum feature with P, D, N and A: plane from them, leader from the
    // plane's origin to the projected arrow, first element to the leader.
    AX_ELEMENT* pzFeature = LegacyDatum(
        3, 2, "A", {{"POSI", "1 2 3"}, {"DIRC", "1 0 0"}, {"NORM", "0 0 1"}, {"ARWPOSI", "4 6 3"}}, {pzFace0, pzFace1});
    ASSERT_EQ(0, ax_CnvAnnDatumV2ToV3(pzFeature));
    std::vector<_AX_ATTRIBUTE*> vDatum = AnnotationsOfKind(KEL_AN_DATUM);
    ASSERT_EQ(1u, vDatum.size());
    _AX_ATTRIBUTE* pzDatum = vDatum[0];
    EXPECT_EQ(3, IntAt(pzDatum, "$dtum/frame-type"));
    EXPECT_EQ("A", Text(q3_GetDatumLabelString, pzDatum));
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0, 1.0}), Color(pzDatum));
    // A datum keeps its leaders under a key of its own, different from the note's, so the lookup
    // depends on the kind of annotation.
    const std::vector<_AX_ATTRIBUTE*> vLeader = RelatedUnder(pzDatum, "$dtum/leader-curve");
    ASSERT_EQ(1u, vLeader.size());
    const std::vector<double> vPts = Points(q3_GetLeaderPoints, vLeader[0]);
    // Two points of three values: the plane's origin first, then the arrow. A - P = (3, 4, 0)
    // gives the second point, as for the note.
    ASSERT_EQ(6u, vPts.size());
    const double adWant[6] = {0.0, 0.0, 0.0, 3.0, 4.0, 0.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(adWant[i], vPts[i], 1e-12) << i;
    // The related elements are divided as for a note: the first goes to the leader, the remaining
    // one stays with the datum.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace0}, RelElems(vLeader[0]));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace1}, RelElems(pzDatum));
    EXPECT_EQ(4, Compat(pzFeature) & 4);

    // Datum targets: the decimals are clamped to 0 .. 6 and print the
    // diameter after the marker; without a diameter nothing of it is set.
    struct Case {
        const char* acName;
        std::vector<Property> vProps;
        // False means that the legacy datum has no DIAMETER. FORMVAL alone must then not produce a
        // decimal count, even though it holds a valid 3.
        bool bValue;
        int32_t nDecimal;
        std::string strUpper;
    };
    // Nine decimals are cut to 6, so 12.5 prints as 12.500000. Minus two is raised to 0, so 12.4
    // prints as 12, without a decimal point.
    const Case aCases[] = {
        {"nine decimals", {{"FORMVAL", "9"}, {"DIAMETER", "12.5"}}, true, 6, "#{diameter}12.500000"},
        {"negative decimals", {{"FORMVAL", "-2"}, {"DIAMETER", "12.4"}}, true, 0, "#{diameter}12"},
        {"no diameter", {{"FORMVAL", "3"}}, false, 0, ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzLegacy = LegacyDatum(4, 2, "T1", c.vProps, {pzFace0});
        // Targets of earlier rounds are still on the body, so the check is for one more than
        // before and not for exactly one.
        const size_t nBefore = AnnotationsOfKind(KEL_AN_DATUM_TARGET).size();
        ASSERT_EQ(0, ax_CnvAnnDatumV2ToV3(pzLegacy));
        const std::vector<_AX_ATTRIBUTE*> vTarget = AnnotationsOfKind(KEL_AN_DATUM_TARGET);
        ASSERT_EQ(nBefore + 1, vTarget.size());
        // This takes the newest annotation to be the last in the body's attribute list. A change
        // of that order would make the round look at the target of an earlier case.
        _AX_ATTRIBUTE* pzTarget = vTarget.back();
        EXPECT_EQ("T1", Text(q3_GetDatumTargetLowerString, pzTarget));
        EXPECT_EQ(0, IntAt(pzTarget, "$dtmt/type"));
        EXPECT_EQ(c.strUpper, Text(q3_GetDatumTargetUpperString, pzTarget));
        // -12345 is what the reader gives for a key that is not there, so it proves absence,
        // whereas a stored 0 is a valid decimal count.
        EXPECT_EQ(c.bValue ? c.nDecimal : -12345, IntAt(pzTarget, "$dtmt/decimal"));
        // Without P and A there is no leader; the element goes to the target.
        EXPECT_TRUE(RelatedUnder(pzTarget, "$dtmt/leader").empty());
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace0}, RelElems(pzTarget));
    }
}

TEST_F(CnvAnnotationTest, DatumWithoutNormalKeepsItsArrowUnprojected)
{
    AX_ELEMENT* pzLegacy = LegacyDatum(3, 2, "B", {{"POSI", "1 2 3"}, {"ARWPOSI", "4 5 6"}}, {m_zCubeA.vFace[0]});
    // There is a position but neither direction nor normal, so no plane can be built from it and
    // the default plane is used.
    ASSERT_EQ(0, ax_CnvAnnDatumV2ToV3(pzLegacy));
    const std::vector<_AX_ATTRIBUTE*> vDatum = AnnotationsOfKind(KEL_AN_DATUM);
    ASSERT_EQ(1u, vDatum.size());
    _AX_ATTRIBUTE* pzPlane = One(vDatum[0], "$ann/projection-plane");
    ASSERT_NE(nullptr, pzPlane);
    EXPECT_EQ(kOrigin, Triple(q3_GetRefPlaneOrigin, pzPlane));
    EXPECT_EQ(kUnitX, Triple(q3_GetRefPlaneU, pzPlane));
    const std::vector<_AX_ATTRIBUTE*> vLeader = RelatedUnder(vDatum[0], "$dtum/leader-curve");
    ASSERT_EQ(1u, vLeader.size());
    // The leader starts at the default plane's origin and not at the legacy position (1, 2, 3);
    // the arrow follows in model coordinates. With a usable plane the same arrow would be stored
    // relative to P.
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 0.0, 4.0, 5.0, 6.0}), Points(q3_GetLeaderPoints, vLeader[0]));
}

TEST_F(CnvAnnotationTest, DatumReferenceOfAZoneIsLeftAlone)
{
    for (int iKind : {1, 2}) {
        SCOPED_TRACE(iKind);
        AX_ELEMENT* pzRef = LegacyDatum(iKind, 2, "B", {}, {m_zCubeA.vFace[0]});
        // Passing over a reference is a success, not an error, so a run over many datums is not
        // stopped by it. The GD&T converter turns such references into data cells.
        EXPECT_EQ(0, ax_CnvAnnDatumV2ToV3(pzRef));
        EXPECT_TRUE(Annotations().empty());
        EXPECT_EQ(-1, Compat(pzRef));
    }
}

TEST_F(CnvAnnotationTest, LocatorCarriesItsTextsFlagsAndLeader)
{
    AX_ELEMENT* pzLegacy = nullptr;
    // Locator type 20 has no text; reference axes 6 are "YZ".
    ASSERT_EQ(0, ax_CreateLocator(++m_iId, BodyA(), 2, 20, 3, 7, 1, 0, 2, 6, 1, 0, 1, 0, 1, &pzLegacy));
    // The two COORD_ENT entries are separated by an ID to show that they are collected by name and
    // in order. FORMVAL is padded with blanks, which the number reading has to accept.
    for (const Property& p : std::vector<Property>{{"COORD_ENT", "a"},
                                                   {"ID", "LOC-1"},
                                                   {"COORD_ENT", "b"},
                                                   {"NOTE", "hole"},
                                                   {"POSI", "1 2 3"},
                                                   {"DIRC", "1 0 0"},
                                                   {"NORM", "0 0 1"},
                                                   {"ARWPOSI", "4 6 3"},
                                                   {"FORMVAL", "       3"}})
        ASSERT_EQ(0, ax_AddAttributeProperty(pzLegacy, p.first.c_str(), p.second.c_str(), 1));
    ASSERT_EQ(0, ax_CnvAnnLocatorV2ToV3(pzLegacy));
    const std::vector<_AX_ATTRIBUTE*> vLoc = AnnotationsOfKind(KEL_AN_LOCATOR);
    ASSERT_EQ(1u, vLoc.size());
    _AX_ATTRIBUTE* pzLoc = vLoc[0];
    // Every entry ends with a line break, the last one included. This differs from a note's text,
    // where line breaks stand between the lines alone.
    EXPECT_EQ("a\nb\n", Text(q3_GetLocatorCoordEntity, pzLoc));
    EXPECT_EQ("LOC-1", Text(q3_GetAnnFeatureName, pzLoc));
    EXPECT_EQ("hole", Text(q3_GetLocatorNote, pzLoc));
    // A locator type without a text does not make the conversion fail; the question mark takes its
    // place.
    EXPECT_EQ("?", Text(q3_GetLocatorType, pzLoc));
    EXPECT_EQ("YZ", Text(q3_GetLocatorReference, pzLoc));
    EXPECT_EQ(3, IntAt(pzLoc, "$loc/precision"));
    EXPECT_EQ(2, IntAt(pzLoc, "$loc/symbol"));
    EXPECT_EQ(3, IntAt(pzLoc, "$loc/subtype"));
    EXPECT_EQ(7, IntAt(pzLoc, "$ann/layer-number"));
    // The flags alternate between 1 and 0, so two neighbouring ones stored under each other's key
    // would show.
    const std::vector<int32_t> vFlags = {IntAt(pzLoc, "$loc/o"), IntAt(pzLoc, "$loc/s"), IntAt(pzLoc, "$loc/k"),
                                         IntAt(pzLoc, "$loc/c"), IntAt(pzLoc, "$loc/f")};
    EXPECT_EQ((std::vector<int32_t>{1, 0, 1, 0, 1}), vFlags);
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0, 1.0}), Color(pzLoc));
    // Leader from the projected P (the plane's origin) to the projected A.
    _AX_ATTRIBUTE* pzLeader = One(pzLoc, "$loc/leader");
    ASSERT_NE(nullptr, pzLeader);
    const std::vector<double> vPts = Points(q3_GetLeaderPoints, pzLeader);
    // As with a datum, the leader holds both ends: P projects to zero and A to (3, 4, 0).
    ASSERT_EQ(6u, vPts.size());
    const double adWant[6] = {0.0, 0.0, 0.0, 3.0, 4.0, 0.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(adWant[i], vPts[i], 1e-12) << i;
    EXPECT_NE(nullptr, One(pzLeader, "$poly/head"));
    EXPECT_EQ(4, Compat(pzLegacy) & 4);
}

TEST_F(CnvAnnotationTest, SpotWeldMapsLinesCriticalAndPlane)
{
    struct Case {
        const char* acName;
        // These are the legacy codes as passed at creation. The wanted values further down are the
        // format-3 codes, which use a different numbering.
        int iLineType, iWidth, iCritical;
        bool bNormal;
        int32_t iWantLine, iWantThickness, iWantCritical;
    };
    // Line types 4 and 3 map to 8 and 7, and the unknown 7 falls back to 1. Widths 6, 1 and 2
    // become 12, 1 and 3. The critical code moves up by one: -1, 0 and 1 become 0, 1 and 2.
    const Case aCases[] = {
        {"line 4 width 6, critical -1", 4, 6, -1, true, 8, 12, 0},
        {"line 3 width 1, critical 0, no normal", 3, 1, 0, false, 7, 1, 1},
        {"other codes", 7, 2, 1, true, 1, 3, 2},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzFace = m_zCubeA.vFace[0];
        AX_ELEMENT* pzLegacy = nullptr;
        ASSERT_EQ(0, ax_CreateSpotWeld(1, &pzFace, 5, 1, 1, 2, 2, c.iCritical, c.iLineType, c.iWidth, &pzLegacy));
        const double adP[3] = {1.0, 2.0, 3.0};
        const double adD[3] = {1.0, 0.0, 0.0};
        const double adN[3] = {0.0, 0.0, 1.0};
        // Position and direction are given in every round; a null normal leaves the plane
        // undefined in the second one.
        ASSERT_EQ(0, ax_AddSpotWeldPosition(pzLegacy, adP, adD, c.bNormal ? adN : nullptr));
        ASSERT_EQ(0, ax_AddSpotWeldDiameter(pzLegacy, 6.0));
        ASSERT_EQ(0, ax_AddSpotWeldName(pzLegacy, "W1"));
        ASSERT_EQ(0, ax_AddAttributeProperty(pzLegacy, "PROCESS", "resistance", 1));
        const size_t nBefore = AnnotationsOfKind(KEL_AN_SPOT_WELD).size();
        ASSERT_EQ(0, ax_CnvAnnSpotWeldV2ToV3(pzLegacy));
        const std::vector<_AX_ATTRIBUTE*> vWeld = AnnotationsOfKind(KEL_AN_SPOT_WELD);
        ASSERT_EQ(nBefore + 1, vWeld.size());
        _AX_ATTRIBUTE* pzWeld = vWeld.back();
        EXPECT_EQ(c.iWantLine, IntAt(pzWeld, "$ann/line-type"));
        EXPECT_EQ(c.iWantThickness, IntAt(pzWeld, "$ann/thickness"));
        EXPECT_EQ(c.iWantCritical, IntAt(pzWeld, "$spwld/critical"));
        EXPECT_EQ(2, IntAt(pzWeld, "$spwld/subtype"));
        EXPECT_EQ("W1", Text(q3_GetAnnFeatureName, pzWeld));
        // The process text ends with a line break, like the locator's coordinate entities.
        EXPECT_EQ("resistance\n", Text(q3_GetSpotWeldProcess, pzWeld));
        _AX_ATTRIBUTE* pzPlane = One(pzWeld, "$ann/projection-plane");
        if (c.bNormal) {
            ASSERT_NE(nullptr, pzPlane);
            EXPECT_EQ(kUnitY, Triple(q3_GetRefPlaneV, pzPlane));
        } else {
            // Without a normal a spot weld gets no plane at all, unlike a note or a datum, which
            // fall back to the default plane.
            EXPECT_EQ(nullptr, pzPlane);
        }
        // The weld has no leader to take the first element, so the face is related to the weld
        // itself.
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace}, RelElems(pzWeld));
        // Converted once only.
        ASSERT_EQ(0, ax_CnvAnnSpotWeldV2ToV3(pzLegacy));
        EXPECT_EQ(nBefore + 1, AnnotationsOfKind(KEL_AN_SPOT_WELD).size());
    }
}

TEST_F(CnvAnnotationTest, DimensionValueToleranceAndWitnessLines)
{
    AX_ELEMENT* pzFace = m_zCubeA.vFace[0];
    AX_ELEMENT* pzLegacy = nullptr;
    ASSERT_EQ(0, ax_CreateDimension(++m_iId, 4, 25.5, 1, &pzFace, &pzLegacy));
    ASSERT_EQ(0, ax_SetDimensionFlag(pzLegacy, AX_DIMFLAG_TOLERANCE, 3));
    ASSERT_EQ(0, ax_AddDimensionPMToleStr(pzLegacy, "0.1"));
    ASSERT_EQ(0, ax_AddDimensionSymbol(pzLegacy, 2, 0));
    ASSERT_EQ(0, ax_AddDimensionSymbol(pzLegacy, 1, 0));
    ASSERT_EQ(0, ax_AddDimensionName(pzLegacy, "D1"));
    ASSERT_EQ(0, ax_AddDimensionFormat(pzLegacy, 2, -1));
    // Right: base (0, 0, 0), direction (0, 0, 2), length 5, gap 1, kind 1.
    // Left: a zero direction and a zero length, kind 1.
    const double adB0[3] = {0.0, 0.0, 0.0};
    // The direction has length 2 on purpose: it must be normalised before the witness length is
    // applied.
    const double adW0[3] = {0.0, 0.0, 2.0};
    const double adB1[3] = {1.0, 0.0, 0.0};
    const double adW1[3] = {0.0, 0.0, 0.0};
    // The order of these two calls decides the sides: the first record becomes the right witness
    // line, the second the left one.
    ASSERT_EQ(0, ax_AddDimensionWitness(pzLegacy, adB0, adW0, 5.0, 1.0, 1, 1));
    ASSERT_EQ(0, ax_AddDimensionWitness(pzLegacy, adB1, adW1, 0.0, 0.0, 1, 0));
    _AX_ATTRIBUTE* pzDim = nullptr;
    ASSERT_EQ(0, ax_CnvAnnDimensionV2ToV3(pzLegacy, &pzDim));
    ASSERT_NE(nullptr, pzDim);
    EXPECT_EQ(KEL_AN_DIMENSION, IntAt(pzDim, "$ann/typeof"));
    // The legacy dimension type 4 is translated to 10; the whole mapping is listed in the next
    // test.
    EXPECT_EQ(10, IntAt(pzDim, "$dim/type"));
    EXPECT_EQ("D1", Text(q3_GetAnnFeatureName, pzDim));
    // The legacy colour id -1 is "not set": no colour rather than a failure.
    EXPECT_TRUE(Color(pzDim).empty());
    _AX_ATTRIBUTE* pzVal = One(pzDim, "$dim/val");
    ASSERT_NE(nullptr, pzVal);
    int32_t bOK = 0;
    double dValue = 0.0;
    ASSERT_EQ(0, q3_GetStructuredValueValue(pzVal, &dValue, &bOK));
    EXPECT_EQ(25.5, dValue);
    EXPECT_EQ(2, IntAt(pzVal, "$sval/precision"));
    EXPECT_EQ(41, IntAt(pzVal, "$sval/subsymbol"));
    // Flag 48 of 3: no representation, the plus-minus text as both limits.
    EXPECT_FALSE(HasKey(pzVal, "$sval/tol-rep"));
    EXPECT_EQ("0.1", Text(q3_GetStructuredValueToleranceLowerAsString, pzVal));
    EXPECT_EQ("0.1", Text(q3_GetStructuredValueToleranceUpperAsString, pzVal));
    EXPECT_FALSE(HasKey(pzVal, "$sval/tol-plus-minus-as-text"));

    // No text plane: the witness points are stored unprojected.
    EXPECT_EQ(nullptr, One(pzDim, "$ann/projection-plane"));
    _AX_ATTRIBUTE* pzRight = One(pzDim, "$dim/rwitness");
    _AX_ATTRIBUTE* pzLeft = One(pzDim, "$dim/lwitness");
    ASSERT_NE(nullptr, pzRight);
    ASSERT_NE(nullptr, pzLeft);
    // The far end comes first, then the base. The end is base + 5 x (0, 0, 1) = (0, 0, 5); without
    // normalising the direction it would be (0, 0, 10).
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 5.0, 0.0, 0.0, 0.0}), Points(q3_GetWitnessPoints, pzRight));
    // A zero direction with zero length gives no end of its own, so the base (1, 0, 0) is stored
    // twice and nothing is divided by zero.
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0, 1.0, 0.0, 0.0}), Points(q3_GetWitnessPoints, pzLeft));
    double dOverrun = 0.0;
    ASSERT_EQ(0, q3_GetDimensionDimCrvOverrunR(pzDim, &dOverrun, &bOK));
    EXPECT_EQ(1, bOK);
    // The value equals the length less the gap, 5 - 1 = 4. The left line has neither length nor
    // gap, and its overrun key is left out instead of being stored as 0.
    EXPECT_EQ(4.0, dOverrun);
    EXPECT_FALSE(HasKey(pzDim, "$dim/dc/lov"));
    EXPECT_EQ(2, IntAt(pzDim, "$dim/dc/rs"));
    EXPECT_EQ(1, IntAt(pzDim, "$dim/dc/ls"));
    EXPECT_EQ(4, IntAt(pzDim, "$dim/dc/rev"));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace}, RelElems(pzDim));

    // A second run creates nothing.
    const size_t n = Annotations().size();
    // The number of all annotations is compared, so an additional value or witness line would be
    // noticed as well as a second dimension.
    ASSERT_EQ(0, ax_CnvAnnDimensionV2ToV3(pzLegacy, nullptr));
    EXPECT_EQ(n, Annotations().size());
}

TEST_F(CnvAnnotationTest, DimensionTypesAndTextPlane)
{
    struct Case {
        int iLegacy;
        int32_t iWant;
    };
    // The legacy types 1 to 5 have counterparts. Type 9 has none and gives 0, while the conversion
    // still succeeds.
    const Case aCases[] = {{1, 3}, {2, 5}, {3, 6}, {4, 10}, {5, 18}, {9, 0}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.iLegacy);
        AX_ELEMENT* pzFace = m_zCubeA.vFace[1];
        AX_ELEMENT* pzLegacy = nullptr;
        ASSERT_EQ(0, ax_CreateDimension(++m_iId, c.iLegacy, 1.0, 1, &pzFace, &pzLegacy));
        _AX_ATTRIBUTE* pzDim = nullptr;
        ASSERT_EQ(0, ax_CnvAnnDimensionV2ToV3(pzLegacy, &pzDim));
        EXPECT_EQ(c.iWant, IntAt(pzDim, "$dim/type"));
    }

    // A text plane through the dimension position projects the witnesses.
    AX_ELEMENT* pzFace = m_zCubeA.vFace[2];
    AX_ELEMENT* pzLegacy = nullptr;
    ASSERT_EQ(0, ax_CreateDimension(++m_iId, 1, 2.0, 1, &pzFace, &pzLegacy));
    // The text plane property holds just the two axes, so the position supplies the origin that
    // the plane is expected to have.
    const double adPos[3] = {0.0, 0.0, 1.0};
    ASSERT_EQ(0, ax_AddDimensionPosi(pzLegacy, 0, adPos));
    // Six numbers in one text: U = (1, 0, 0) followed by V = (0, 1, 0).
    ASSERT_EQ(0, ax_AddAttributeProperty(pzLegacy, "TXTPLANE", "1 0 0 0 1 0", 1));
    const double adB[3] = {2.0, 3.0, 1.0};
    const double adW[3] = {1.0, 0.0, 0.0};
    // Two records are added because witness lines are built for a pair. This first one is the
    // right line examined below.
    ASSERT_EQ(0, ax_AddDimensionWitness(pzLegacy, adB, adW, 1.0, 0.0, 2, 0));
    ASSERT_EQ(0, ax_AddDimensionWitness(pzLegacy, adB, adW, 1.0, 0.0, 1, 0));
    _AX_ATTRIBUTE* pzDim = nullptr;
    ASSERT_EQ(0, ax_CnvAnnDimensionV2ToV3(pzLegacy, &pzDim));
    _AX_ATTRIBUTE* pzPlane = One(pzDim, "$ann/projection-plane");
    ASSERT_NE(nullptr, pzPlane);
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 1.0}), Triple(q3_GetRefPlaneOrigin, pzPlane));
    _AX_ATTRIBUTE* pzRight = One(pzDim, "$dim/rwitness");
    ASSERT_NE(nullptr, pzRight);
    const std::vector<double> vPts = Points(q3_GetWitnessPoints, pzRight);
    // The end is (2, 3, 1) + 1 x (1, 0, 0) = (3, 3, 1). Less the origin (0, 0, 1), end and base
    // become (3, 3, 0) and (2, 3, 0) in the plane's coordinates.
    const double adWant[6] = {3.0, 3.0, 0.0, 2.0, 3.0, 0.0};
    ASSERT_EQ(6u, vPts.size());
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(adWant[i], vPts[i], 1e-12) << i;
    // The right record is of kind 2 here and gives 2; kind 1 in the previous test gave 4.
    EXPECT_EQ(2, IntAt(pzDim, "$dim/dc/rev"));
}

// A frame is built from the inside out: references first, then the zones that list them, then the
// frame over the zones. The readers take a row number counted from 0, and row i belongs to the
// zone at position i.
class CnvGdtTest : public CnvAnnotationTest {
protected:
    // A datum reference (legacy datum of flag 1 or 2) named acLabel.
    AX_ELEMENT* Ref(int iFlag, const char* acLabel)
    {
        // References sit on face 5, while the frames below relate to faces 0 and 1. A reference's
        // face that ended up among the frame's elements would therefore be recognisable.
        AX_ELEMENT* pzFace = m_zCubeA.vFace[5];
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateDatum2(++m_iId, BodyA(), iFlag, 1, 2, 1, &pzFace, acLabel, &pz));
        return pz;
    }
    // vDatum may be empty, which gives a zone without references. Its order is kept, and the
    // grouping into data cells depends on it.
    AX_ELEMENT* Zone(double dTol, int iKind, std::vector<AX_ELEMENT*> vDatum, const std::vector<Property>& vProps)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateGDTZone2(-1, BodyA(), dTol, iKind, static_cast<int>(vDatum.size()), vDatum.data(), &pz));
        for (const Property& p : vProps)
            EXPECT_EQ(0, ax_AddAttributeProperty(pz, p.first.c_str(), p.second.c_str(), 1));
        return pz;
    }
    static std::string RowText(int (*fn)(_AX_ATTRIBUTE*, char**, int32_t*, int32_t, int32_t*), _AX_ATTRIBUTE* pzAn,
                               int32_t iRow)
    {
        char* pc = nullptr;
        int32_t n = 0;
        int32_t bOK = 0;
        EXPECT_EQ(0, fn(pzAn, &pc, &n, iRow, &bOK));
        // An unset row text is reported as a word of its own, so it cannot pass for a prefix or
        // suffix that is set but empty.
        return bOK ? TakeText(pc) : "<none>";
    }
    static std::string Label(_AX_ATTRIBUTE* pzDatum)
    {
        return pzDatum != nullptr ? Text(q3_GetDatumLabelString, pzDatum) : "<none>";
    }
    // The data cells of a row as "primary/secondary" labels.
    static std::vector<std::string> Cells(_AX_ATTRIBUTE* pzAn, int32_t iRow)
    {
        // The array holds the cells of one row. Both datums of a cell are read with their own set
        // flag, since a cell may lack its secondary datum.
        _AX_ATTRIBUTE** ppz = nullptr;
        int32_t n = 0;
        int32_t bOK = 0;
        EXPECT_EQ(0, q3_GetGdtDataCell(pzAn, &ppz, &n, iRow, &bOK));
        std::vector<std::string> v;
        for (_AX_ATTRIBUTE* pzCell : TakeArray(ppz, n)) {
            _AX_ATTRIBUTE* pzPrimary = nullptr;
            _AX_ATTRIBUTE* pzSecondary = nullptr;
            int32_t b1 = 0, b2 = 0;
            EXPECT_EQ(0, q3_GetDataCellPrimaryDatum(pzCell, &pzPrimary, &b1));
            EXPECT_EQ(0, q3_GetDataCellSecondaryDatum(pzCell, &pzSecondary, &b2));
            v.push_back(Label(b1 ? pzPrimary : nullptr) + "/" + Label(b2 ? pzSecondary : nullptr));
        }
        return v;
    }
};

TEST_F(CnvGdtTest, ZonesBecomeRowsWithMarkersAndDataCells)
{
    // The references have flags 1, 2, 1: A opens a cell, B joins it as secondary, and C opens the
    // next one.
    AX_ELEMENT* pzZone0 =
        Zone(0.05, 1, {Ref(1, "A"), Ref(2, "B"), Ref(1, "C")}, {{"PREFIX", "P"}, {"SYMBOL", "       1       2"}});
    AX_ELEMENT* pzZone1 = Zone(0.1, 2, {Ref(2, "X"), Ref(2, "Y"), Ref(2, "Z")},
                               {{"POSTFIX", "S"}, {"SYMBOL", "       1       4"}, {"FORMTOL", "       3"}});
    // This zone has a SYMBOL but no PREFIX and no references, to show what a row leaves out.
    AX_ELEMENT* pzZone2 = Zone(0.2, 3, {}, {{"SYMBOL", "       1       2"}});
    AX_ELEMENT* apzZones[3] = {pzZone0, pzZone1, pzZone2};
    AX_ELEMENT* pzLegacy = nullptr;
    ASSERT_EQ(0, ax_CreateGDTFrame2(++m_iId, BodyA(), 5, m_zCubeA.vFace[0], 3, apzZones, "F1", 4, 1, 1, 2, &pzLegacy));
    // An arrow position but no plane: the leader point stays unprojected.
    const double adArrow[3] = {7.0, 8.0, 9.0};
    ASSERT_EQ(0, ax_AddGDTFrameArrowHead(pzLegacy, adArrow));
    ASSERT_EQ(0, ax_CnvAnnGdtV2ToV3(pzLegacy));

    const std::vector<_AX_ATTRIBUTE*> vGdt = AnnotationsOfKind(KEL_AN_GDT);
    ASSERT_EQ(1u, vGdt.size());
    _AX_ATTRIBUTE* pzGdt = vGdt[0];
    EXPECT_EQ(3, IntAt(pzGdt, "$gdt/colspan/00/00"));
    EXPECT_EQ(3, IntAt(pzGdt, "$gdt/rows"));
    EXPECT_EQ(5, IntAt(pzGdt, "$gdt/type/00"));
    EXPECT_EQ("F1", Text(q3_GetAnnFeatureName, pzGdt));
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0, 1.0}), Color(pzGdt));

    // The marker for the symbol is appended to the prefix text, while in the next row it stands in
    // front of the suffix text.
    EXPECT_EQ("P#{diameter}", RowText(q3_GetGdtPrefix, pzGdt, 0));
    EXPECT_EQ("#{p-circled}S", RowText(q3_GetGdtSuffix, pzGdt, 1));
    // The same SYMBOL as in row 0 gives no prefix here, because the zone has no PREFIX text to
    // attach the marker to.
    EXPECT_EQ("<none>", RowText(q3_GetGdtPrefix, pzGdt, 2));
    // Keys end in the row number with two digits, counted from 0, so 01 is the second zone, the
    // one with FORMTOL 3.
    EXPECT_EQ(3, IntAt(pzGdt, "$gdt/decimal/01"));
    EXPECT_EQ(1, IntAt(pzGdt, "$gdt/cond-modifier/00"));
    EXPECT_EQ(3, IntAt(pzGdt, "$gdt/cond-modifier/02"));
    int32_t bOK = 0;
    double dValue = 0.0;
    ASSERT_EQ(0, q3_GetGdtValue(pzGdt, &dValue, 1, &bOK));
    EXPECT_EQ(0.1, dValue);

    // C is followed by no reference of flag 2, so its cell stays without a secondary datum.
    EXPECT_EQ((std::vector<std::string>{"A/B", "C/<none>"}), Cells(pzGdt, 0));
    // Without a flag 1 the first reference, X, still becomes the primary datum. Y and Z both go to
    // the secondary place of that cell, and the last one stays, so Y does not appear.
    EXPECT_EQ((std::vector<std::string>{"X/Z"}), Cells(pzGdt, 1));
    EXPECT_TRUE(Cells(pzGdt, 2).empty());

    _AX_ATTRIBUTE* pzLeader = One(pzGdt, "$gdt/leader");
    ASSERT_NE(nullptr, pzLeader);
    EXPECT_EQ((std::vector<double>{7.0, 8.0, 9.0}), Points(q3_GetLeaderPoints, pzLeader));
    // The arrow position alone is enough for a leader, which then takes the frame's first element
    // even though there is no plane.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_zCubeA.vFace[0]}, RelElems(pzLeader));
    EXPECT_EQ(nullptr, One(pzGdt, "$ann/projection-plane"));

    // Converted once only, also through the body run.
    const size_t n = Annotations().size();
    ASSERT_EQ(0, ax_CnvAnnGdtV2ToV3(pzLegacy));
    ASSERT_EQ(0, ax_CreateV3AnnotationFromV2AnnotationInBody(m_pzBodyA));
    // The body run must also make nothing of the datum references A to Z, which a frame already
    // holds in its cells.
    EXPECT_EQ(n, Annotations().size());
}

TEST_F(CnvGdtTest, FrameWithPlaneAndWithoutArrow)
{
    AX_ELEMENT* pzZone = Zone(0.5, 0, {}, {});
    AX_ELEMENT* pzLegacy = nullptr;
    // The colour id is -1, not set, which must not stop the conversion.
    ASSERT_EQ(0, ax_CreateGDTFrame2(++m_iId, BodyA(), 1, m_zCubeA.vFace[1], 1, &pzZone, "F2", 0, 1, 0, -1, &pzLegacy));
    const double adP[3] = {1.0, 2.0, 3.0};
    const double adD[3] = {1.0, 0.0, 0.0};
    const double adN[3] = {0.0, 0.0, 1.0};
    // Position, direction and normal define the plane, but no arrow head is added, and the arrow
    // is what a leader depends on.
    ASSERT_EQ(0, ax_AddGDTPosition(pzLegacy, adP, adD, adN));
    ASSERT_EQ(0, ax_CnvAnnGdtV2ToV3(pzLegacy));
    const std::vector<_AX_ATTRIBUTE*> vGdt = AnnotationsOfKind(KEL_AN_GDT);
    ASSERT_EQ(1u, vGdt.size());
    _AX_ATTRIBUTE* pzPlane = One(vGdt[0], "$ann/projection-plane");
    ASSERT_NE(nullptr, pzPlane);
    EXPECT_EQ(kUnitY, Triple(q3_GetRefPlaneV, pzPlane));
    // As for a note, the position goes into the plane and the annotation's own coordinates stay at
    // zero.
    EXPECT_EQ(kOrigin, Triple(q3_GetAnnXYZ, vGdt[0]));
    // Without a leader every related element goes to the GD&T.
    EXPECT_TRUE(RelatedUnder(vGdt[0], "$gdt/leader").empty());
    const std::vector<AX_ELEMENT*> vRel = RelElems(vGdt[0]);
    // ASSERT and not EXPECT: the next line reads the first element, which must not happen on an
    // empty list.
    ASSERT_FALSE(vRel.empty());
    EXPECT_EQ(m_zCubeA.vFace[1], vRel[0]);
    EXPECT_EQ(1, IntAt(vGdt[0], "$gdt/colspan/00/00"));
}

// The converted annotations are ordinary format-3 data: the body's
// representation written as a format-3 document and read into another
// session holds the same note, text, plane and leader.
TEST_F(CnvAnnotationTest, ConvertedNoteSurvivesAFormat3Document)
{
    AX_ELEMENT* pzNote = LegacyNote({{"NOTE", "first"},
                                     {"NOTE", "second"},
                                     {"POSI", "1 2 3"},
                                     {"DIRC", "1 0 0"},
                                     {"NORM", "0 0 1"},
                                     {"ARWPOSI", "4 6 3"},
                                     {"TEXTFRAME", "1"}},
                                    {m_zCubeA.vFace[0]});
    ASSERT_EQ(0, ax_CnvAnnNoteV2ToV3(pzNote, nullptr));

    // The second session shares nothing with the fixture's model, so whatever is found in it must
    // have come through the document. The pointer is held to the end of the test because the
    // annotations read below belong to it.
    const mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const mox::KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    const mox::KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
    // The new representation is attached to a component of the model before the document is read
    // into it.
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    EXPECT_EQ(0, anntest::CopyRepThroughQox3(CompRepOf(m_pzBodyA), pzSession, pzRep, "converted.rep_xml"));

    std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> vpz;
    // The new session has no body A to search, so the annotations are taken from the
    // representation and the note is picked out by kind.
    pzRep->GetAllAttributeOfType(KEL_AN_ATTRIBUTE_TYPE, &vpz);
    std::vector<_AX_ATTRIBUTE*> vNote;
    for (const auto& pz : vpz) {
        // The model object is turned into an element handle first, so that the same readers work
        // here as on the converted original.
        _AX_ATTRIBUTE* pzAn = reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
        if (IntAt(pzAn, "$ann/typeof") == KEL_AN_NOTE)
            vNote.push_back(pzAn);
    }
    ASSERT_EQ(1u, vNote.size());
    // TEXTFRAME 1 became 3 in the conversion, and the translated code is what the document has to
    // preserve.
    EXPECT_EQ(3, IntAt(vNote[0], "$note/frame-type"));
    _AX_ATTRIBUTE* pzText = One(vNote[0], "$note/label");
    ASSERT_NE(nullptr, pzText);
    // The line break inside the text has to survive writing and reading; otherwise the two lines
    // would run together.
    EXPECT_EQ("first\nsecond", Text(q3_GetTextString, pzText));
    _AX_ATTRIBUTE* pzPlane = One(vNote[0], "$ann/projection-plane");
    ASSERT_NE(nullptr, pzPlane);
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), Triple(q3_GetRefPlaneOrigin, pzPlane));
    _AX_ATTRIBUTE* pzLeader = One(vNote[0], "$note/leader");
    ASSERT_NE(nullptr, pzLeader);
    // The points are compared with the values expected right after a conversion, (3, 4, 0), so a
    // second projection on reading would show.
    const std::vector<double> vPts = Points(q3_GetLeaderPoints, pzLeader);
    ASSERT_EQ(3u, vPts.size());
    EXPECT_NEAR(3.0, vPts[0], 1e-12);
    EXPECT_NEAR(4.0, vPts[1], 1e-12);
    EXPECT_NE(nullptr, One(pzLeader, "$poly/head"));
}

TEST_F(CnvAnnotationTest, BodyRunConvertsEachAnnotationOnce)
{
    // The returned attributes are not needed: the body run has to find them itself. The third one
    // is a note without lines and must not add to the counts.
    LegacyNote({{"NOTE", "n1"}}, {m_zCubeA.vFace[0]});
    LegacyDatum(3, 2, "A", {}, {m_zCubeA.vFace[1]});
    LegacyNote({{"PART_NAME", "p"}}, {m_zCubeA.vFace[2]});
    ASSERT_EQ(0, ax_CreateV3AnnotationFromV2AnnotationInBody(m_pzBodyA));
    EXPECT_EQ(1u, AnnotationsOfKind(KEL_AN_NOTE).size());
    EXPECT_EQ(1u, AnnotationsOfKind(KEL_AN_DATUM).size());
    const size_t n = Annotations().size();
    // The marks set by the first run make the second one pass over the note and the datum, so it
    // is a success that changes nothing.
    ASSERT_EQ(0, ax_CreateV3AnnotationFromV2AnnotationInBody(m_pzBodyA));
    EXPECT_EQ(n, Annotations().size());
    EXPECT_EQ(99, ax_CreateV3AnnotationFromV2AnnotationInBody(nullptr));
}

} // namespace
