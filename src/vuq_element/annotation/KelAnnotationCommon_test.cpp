// The irregular members of the common annotation properties and of notes,
// the stored type words, and the legacy-handle forms the processing log
// calls.
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/q3_GetAnnFeatureName.h"
#include "vuq_element/annotation/q3_GetAnnType.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmMaterialColor.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using anntest::TakeArray;
using anntest::TakeText;

// Adds to the shared fixture the few reads these tests repeat: the legacy view of a handle, the
// raw type word behind a key and a whole polyline row as a vector.
class AnnotationCommonTest : public anntest::AnnotationFixture {
protected:
    // The legacy forms take the same pointer under another type, so a plain reinterpretation is
    // enough and results can be compared by address.
    static AX_ELEMENT* Legacy(_AX_ATTRIBUTE* pz) { return reinterpret_cast<AX_ELEMENT*>(pz); }
    uint32_t StoredType(_AX_ATTRIBUTE* pzAn, const char* acKey)
    {
        return Attr(pzAn)->GetPropertyType(mox::KxmPropertyKey(acKey)).GetValue();
    }
    // Reads one 2D row and passes the block on to TakeArray. n starts at -1 so that the check for
    // 0 proves the getter itself resets the length of a missing row.
    std::vector<double> Raw2D(_AX_ATTRIBUTE* pzAn, int32_t iRow, int32_t* pbOK)
    {
        double* pd = nullptr;
        int32_t n = -1;
        EXPECT_EQ(0, q3_GetAnnRaw2DPolyline(pzAn, &pd, &n, iRow, pbOK));
        if (*pbOK == 0) {
            EXPECT_EQ(0, n);
        }
        return TakeArray(pd, n);
    }
};

TEST_F(AnnotationCommonTest, ColoursAreClampedAndShared)
{
    _AX_ATTRIBUTE* pzA = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzB = NewAnnotation(KEL_AN_GDT);
    // Three of the four channels lie outside the range; after clamping they read 1, 0, 0.5, 1, the
    // very values given to the second annotation next.
    ASSERT_EQ(0, q3_SetAnnColor(pzA, 1.5, -0.2, 0.5, 2));
    ASSERT_EQ(0, q3_SetAnnColor(pzB, 1, 0, 0.5, 1));
    double ad[4] = {-1, -1, -1, -1};
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetAnnColor(pzA, &ad[0], &ad[1], &ad[2], &ad[3], &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ((std::vector<double>{1, 0, 0.5, 1}), std::vector<double>(ad, ad + 4));
    mox::KxmMaterialColor* pzColorA = nullptr;
    mox::KxmMaterialColor* pzColorB = nullptr;
    ASSERT_TRUE(Attr(pzA)->GetMaterialColorProperty("$ann/color/rgba", &pzColorA));
    ASSERT_TRUE(Attr(pzB)->GetMaterialColorProperty("$ann/color/rgba", &pzColorB));
    EXPECT_EQ(pzColorA, pzColorB) << "equal colours share one instance";

    // Swaps the second annotation's colour for an RGB one under the same key, a kind the setter
    // under test cannot produce.
    Attr(pzB)->SetMaterialColorProperty("$ann/color/rgba",
                                        Attr(pzB)->GetModelSession()->GetMaterialColorInstanceForRGB(0.1, 0.2, 0.3));
    // A marker value: if it is still -1 after the refused read, the getter wrote no channel.
    ad[0] = -1;
    EXPECT_EQ(1, q3_GetAnnColor(pzB, &ad[0], &ad[1], &ad[2], &ad[3], &bOK)) << "a colour of another kind";
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(-1, ad[0]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_GetAnnColor(pzA, &ad[0], &ad[1], &ad[2], nullptr, &bOK)) << "a null alpha";
    ASSERT_EQ(0, q3_RemoveAnnColor(pzA));
    ASSERT_EQ(0, q3_GetAnnColor(pzA, &ad[0], &ad[1], &ad[2], &ad[3], &bOK));
    EXPECT_EQ(0, bOK);
}

// Goes through the combinations of common and note flag. The common flag is set to 3 and the
// note's to 7, so the value read tells which of the two answered.
TEST_F(AnnotationCommonTest, TheParallelFlagFallsBackToTheNotesOwn)
{
    const struct {
        const char* acName;
        int32_t iKind;
        bool bAnnFlag;
        bool bNoteFlag;
        int32_t bFound;
        int32_t iValue;
    } aCase[] = {
        {"note, its own flag", KEL_AN_NOTE, false, true, 1, 7},
        {"note, both", KEL_AN_NOTE, true, true, 1, 3},
        {"datum, note key only", KEL_AN_DATUM, false, true, 0, -1},
        {"datum, common flag", KEL_AN_DATUM, true, false, 1, 3},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(c.iKind);
        if (c.bAnnFlag) {
            ASSERT_EQ(0, q3_SetAnnParaOnScreen(pzAn, 3));
        }
        if (c.bNoteFlag) {
            ASSERT_EQ(0, q3_SetNoteParaOnScreen_Impl(pzAn, 7));
        }
        int32_t iValue = -1;
        int32_t bOK = -1;
        ASSERT_EQ(0, q3_GetAnnParaOnScreen(pzAn, &iValue, &bOK));
        EXPECT_EQ(c.bFound, bOK);
        EXPECT_EQ(c.iValue, iValue);
    }
}

// Covers how appending, counting and reading work together, including the empty row and refused
// input.
TEST_F(AnnotationCommonTest, RawPolylinesAppendRowsAndCountThem)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    const double adA[] = {0, 0, 1, 1};
    const double adB[] = {2, 2, 3, 3, 4, 4};
    ASSERT_EQ(0, q3_AddAnnRaw2DPolyline(pzAn, adA, 4));
    ASSERT_EQ(0, q3_AddAnnRaw2DPolyline(pzAn, adB, 6));
    // This row takes index 2 and raises the count to 3, although reading it below reports not
    // found because it has no values.
    ASSERT_EQ(0, q3_AddAnnRaw2DPolyline(pzAn, adB, 0)) << "an empty row still counts";
    int32_t bOK = -1;
    EXPECT_EQ(std::vector<double>(adA, adA + 4), Raw2D(pzAn, 0, &bOK));
    EXPECT_EQ(std::vector<double>(adB, adB + 6), Raw2D(pzAn, 1, &bOK));
    EXPECT_TRUE(Raw2D(pzAn, 2, &bOK).empty());
    EXPECT_EQ(0, bOK);
    // Row 3 lies past the last one and reads just like the empty row 2, so a reader needs the
    // count to tell the two apart.
    EXPECT_TRUE(Raw2D(pzAn, 3, &bOK).empty());
    EXPECT_EQ(3, IntAt(pzAn, "$ann/raw-2d-polyline/n"));
    // The stored word matters because the getter compares it exactly; a changed word would make
    // existing rows read as missing.
    EXPECT_EQ(0x10008u, StoredType(pzAn, "$ann/raw-2d-polyline/1"));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_AddAnnRaw2DPolyline(pzAn, adA, -2));
    EXPECT_EQ(99, q3_AddAnnRaw2DPolyline(pzAn, nullptr, 2));
    EXPECT_EQ(3, IntAt(pzAn, "$ann/raw-2d-polyline/n")) << "a refused row leaves the count";
    double* pd = nullptr;
    int32_t n = 0;
    // A negative row is an error, unlike a row past the end, which is merely not found.
    EXPECT_EQ(99, q3_GetAnnRaw2DPolyline(pzAn, &pd, &n, -1, &bOK));

    // The 3D rows have their own base key and count, so this one starts at row 0 even though three
    // 2D rows exist.
    ASSERT_EQ(0, q3_AddAnnRaw3DPolyline(pzAn, adB, 6));
    EXPECT_EQ(0x20008u, StoredType(pzAn, "$ann/raw-3d-polyline/0"));
    ASSERT_EQ(0, q3_GetAnnRaw3DPolyline(pzAn, &pd, &n, 0, &bOK));
    EXPECT_EQ(std::vector<double>(adB, adB + 6), TakeArray(pd, n));
    // The 2D row is still found after the 3D append, which shows that the two lists do not disturb
    // each other.
    ASSERT_EQ(0, q3_GetAnnRaw2DPolyline(pzAn, &pd, &n, 0, &bOK));
    EXPECT_EQ(1, bOK);
    TakeArray(pd, n);
}

// Pins down a difference between two getters of the same list: the row getter skips the hook,
// while the count getter runs it.
TEST_F(AnnotationCommonTest, ReadingARawRowLeavesItsWarningsButReadingTheCountMarksThem)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    const double ad[] = {0, 0, 1, 1};
    ASSERT_EQ(0, q3_AddAnnRaw2DPolyline(pzAn, ad, 4));
    // The warnings are written directly as properties, with status 1 for unread, one on row 0 and
    // one on the count.
    Attr(pzAn)->SetIntegerProperty("$ann/raw-2d-polyline/0/$wrn/reader/stat", 1);
    Attr(pzAn)->SetTextProperty("$ann/raw-2d-polyline/0/$wrn/reader/msg", "m");
    Attr(pzAn)->SetIntegerProperty("$ann/raw-2d-polyline/n/$wrn/reader/stat", 1);
    int32_t bOK = 0;
    Raw2D(pzAn, 0, &bOK);
    ASSERT_EQ(1, bOK);
    int32_t iStat = 0;
    char* pc = nullptr;
    // The status is still 1 after the row was read, and fetching the warning record does not
    // change it either.
    ASSERT_EQ(0, q3_GetAnnRaw2DPolylineWarning(pzAn, 0, KEL_ANN_WARNING_READER, &iStat, &pc, &bOK));
    EXPECT_EQ(1, iStat);
    EXPECT_EQ("m", TakeText(pc));
    int32_t nRows = 0;
    ASSERT_EQ(0, q3_GetAnnRaw2DPolylineNumData(pzAn, &nRows, &bOK));
    EXPECT_EQ(1, nRows);
    // Reading the count moved its own warning from 1 to 2, the read status.
    EXPECT_EQ(2, IntAt(pzAn, "$ann/raw-2d-polyline/n/$wrn/reader/stat"));
}

// Writes three doubles through several setters and checks the type word left under the key. The
// words differ between properties, 4 for some and 0x10004 for others, so one common word for these
// setters would break the stored form.
TEST_F(AnnotationCommonTest, PointsAndDirectionsKeepTheirStoredTypeWords)
{
    const double ad[] = {1, 2, 3};
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    const struct {
        const char* acKey;
        int (*pfnSet)(_AX_ATTRIBUTE*, const double*);
        uint32_t uType;
    } aCase[] = {
        {"$ann/xyz", q3_SetAnnXYZ, 4u},
        {"$ann/3d-bounding-box/min", q3_SetAnn3DBoundingBoxMin, 0x10004u},
        {"$ann/3d-bounding-box/max", q3_SetAnn3DBoundingBoxMax, 0x10004u},
        {"$note/cod/xyz", q3_SetNoteCoordinateXYZ, 0x10004u},
        {"$note/cod/ijk", q3_SetNoteCoordinateIJK, 0x10004u},
        {"$loc/hotspot", q3_SetLocatorHotSpot, 4u},
    };
    for (const auto& c : aCase) {
        ASSERT_EQ(0, c.pfnSet(pzAn, ad)) << c.acKey;
        EXPECT_EQ(c.uType, StoredType(pzAn, c.acKey)) << c.acKey;
    }
}

TEST_F(AnnotationCommonTest, TheAnnotationsOwnWarningRecord)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    ASSERT_EQ(0, q3_SetAnnWarning(pzAn, KEL_ANN_WARNING_KERNEL, 1, "converted"));
    // Checks the key text as well as the round trip, since the record has to sit directly under
    // "$ann" with no index in between.
    EXPECT_EQ(1, IntAt(pzAn, "$ann/$wrn/kernel/stat"));
    int32_t iStat = 0;
    char* pc = nullptr;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetAnnWarning(pzAn, KEL_ANN_WARNING_KERNEL, &iStat, &pc, &bOK));
    EXPECT_EQ(1, iStat);
    EXPECT_EQ("converted", TakeText(pc));
}

// Follows the standard type and sub-type through set, read and remove on a model element that is
// not an annotation.
TEST_F(AnnotationCommonTest, TheComponentStandardIsReadFromTheElementItself)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    // The element comes from a face of the test cube, so what is stored here cannot be mixed up
    // with the annotation made above.
    mox::KxmElement* pzComp = vuq::KacElementCast::GetElementForAttrUse(m_zCubeA.vFace[0], true).Get();
    int32_t eType = -1;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetComponentAnnStandardType(pzComp, &eType, &bOK));
    EXPECT_EQ(0, bOK);
    ASSERT_EQ(0, q3_SetComponentAnnStandardType(pzComp, 4));
    ASSERT_EQ(0, q3_SetComponentAnnStandardSubType(pzComp, 2));
    // An unread warning beside the key; it must still be 1 after the read that follows.
    pzComp->SetIntegerProperty("$ann/standard-type/$wrn/reader/stat", 1);
    ASSERT_EQ(0, q3_GetComponentAnnStandardType(pzComp, &eType, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(4, eType);
    int32_t iStat = 0;
    EXPECT_TRUE(pzComp->GetIntegerProperty("$ann/standard-type/$wrn/reader/stat", &iStat));
    EXPECT_EQ(1, iStat) << "no hook on components";
    ASSERT_EQ(0, q3_RemoveComponentAnnStandardType(pzComp));
    // The second removal finds nothing and must succeed all the same.
    ASSERT_EQ(0, q3_RemoveComponentAnnStandardType(pzComp));
    ASSERT_EQ(0, q3_GetComponentAnnStandardType(pzComp, &eType, &bOK));
    EXPECT_EQ(0, bOK);
    // The sub-type has its own key and survives the removal of the type.
    ASSERT_EQ(0, q3_GetComponentAnnStandardSubType(pzComp, &eType, &bOK));
    EXPECT_EQ(2, eType);
    EXPECT_FALSE(HasKey(pzAn, "$ann/standard-type"));
    EXPECT_EQ(99, q3_SetComponentAnnStandardType(nullptr, 1));
}

// A key can hold several relations, but the text getter looks at the first one and does not search
// on for an attribute.
TEST_F(AnnotationCommonTest, NoteTextsTakeTheFirstRelationOnly)
{
    _AX_ATTRIBUTE* pzNote = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzText = NewAnnotation(KEL_AN_TEXT);
    // The face goes in before the text, so the valid text is second and has to stay unseen.
    Attr(pzNote)->InsertElementProperty(
        "$note/upper", vuq::KacElementCast::GetElementForAttrUse(m_zCubeA.vFace[0], true));
    Attr(pzNote)->InsertElementProperty("$note/upper", mox::KxmSmartPtr<mox::KxmElement>(Attr(pzText)));
    _AX_ATTRIBUTE* pzGot = nullptr;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetNoteUpperText(pzNote, &pzGot, &bOK));
    EXPECT_EQ(0, bOK) << "the first related element is no attribute";
    EXPECT_EQ(nullptr, pzGot);
    // The setter clears both earlier relations; if it merely added one, the face would still be
    // first and the read below would fail.
    ASSERT_EQ(0, q3_SetNoteUpperText(pzNote, pzText));
    ASSERT_EQ(0, q3_GetNoteUpperText(pzNote, &pzGot, &bOK));
    EXPECT_EQ(1, bOK) << "a set replaces what the key held";
    EXPECT_EQ(pzText, pzGot);
    double ad[16] = {};
    // A null found flag is refused even though the 16-value matrix buffer is valid.
    EXPECT_EQ(99, q3_GetNoteCoordinateSystemTransform(pzNote, ad, nullptr));
}

// Calls the overloads that take AX_ELEMENT handles and expects the same answers as from the
// annotation getters, including the refusal of a wrong kind.
TEST_F(AnnotationCommonTest, TheLegacyHandleFormsFollowTheGetters)
{
    _AX_ATTRIBUTE* pzNote = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzPlane = NewAnnotation(KEL_AN_REF_PLANE);
    ASSERT_EQ(0, q3_SetAnnRefPlane(pzNote, pzPlane));
    ASSERT_EQ(0, q3_SetAnnFeatureName(pzNote, "boss"));
    ASSERT_EQ(0, q3_SetNoteType(pzNote, 1));
    int iType = 0;
    int bOK = -1;
    ASSERT_EQ(0, q3_GetAnnType(Legacy(pzNote), &iType, &bOK));
    EXPECT_EQ(KEL_AN_NOTE, iType);
    AX_ELEMENT* pzGot = nullptr;
    ASSERT_EQ(0, q3_GetAnnRefPlane(Legacy(pzNote), &pzGot, &bOK));
    EXPECT_EQ(Legacy(pzPlane), pzGot);
    char* pc = nullptr;
    ASSERT_EQ(0, q3_GetAnnFeatureName(Legacy(pzNote), &pc, &bOK));
    EXPECT_EQ("boss", TakeText(pc));
    // The plane was given no feature name, so the call succeeds with a flag of 0, and the text
    // pointer, left over from the read above, must be reset to null.
    ASSERT_EQ(0, q3_GetAnnFeatureName(Legacy(pzPlane), &pc, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(nullptr, pc);
    ASSERT_EQ(0, q3_GetNoteType(Legacy(pzNote), &iType, &bOK));
    EXPECT_EQ(1, iType);

    QrvErrorLogScope zLog;
    _AX_ATTRIBUTE* pzText = NewAnnotation(KEL_AN_TEXT);
    // Code 10 marks an annotation of the wrong kind, as opposed to 99 for a failed argument check.
    EXPECT_EQ(10, q3_GetAnnRefPlane(Legacy(pzText), &pzGot, &bOK)) << "only composites have a plane";
    EXPECT_EQ(10, q3_GetDimensionStructuredValue(Legacy(NewAnnotation(KEL_AN_DATUM_TARGET)), &pzGot, &bOK));
    AX_ELEMENT** apz = nullptr;
    int n = 0;
    // The refused call must leave apz null, so a caller that frees it has nothing to release.
    EXPECT_EQ(10, q3_GetFreeSymbolElem(Legacy(NewAnnotation(KEL_AN_FREE_SYMBOL_ELEM)), &apz, &n, &bOK));
    EXPECT_EQ(nullptr, apz);
    // This kind is accepted but has no elements, so the result is OK, not found and a count of 0,
    // in contrast to the refused kind above.
    ASSERT_EQ(0, q3_GetFreeSymbolElem(Legacy(NewAnnotation(KEL_AN_FREE_SYMBOL_PMI)), &apz, &n, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
}

} // namespace
