// Free symbols, graphic data and locators: the lists with their kind
// checks, the 2-D marks whose positions the model leaves alone, and the
// legacy-handle readers of the comparison log.
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/KelAnnotationCreate.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/annotation/q3_GetAnnFeatureName.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"

#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds two shortcuts to the shared fixture: the stored type word of a property, and a list read
// that checks the return code and gives back a vector that can be compared by value.
class AnnotationFreeSymbolTest : public anntest::AnnotationFixture {
protected:
    // Goes past the annotation accessors to the property itself, so that a test can tell two
    // arrays apart which hold the same numbers under different type words.
    uint32_t StoredType(_AX_ATTRIBUTE* pzAn, const char* acKey)
    {
        return Attr(pzAn)->GetPropertyType(mox::KxmPropertyKey(acKey)).GetValue();
    }
    // The getter is handed a null array and a count of -1, and must return 0. The found flag is
    // left to the caller through pbOK, since both 0 and 1 are valid outcomes of a successful read.
    // A failed code is reported by an expectation, because the fatal gtest assertions need a
    // function returning void.
    template <class Get>
    static std::vector<_AX_ATTRIBUTE*> List(Get pfnGet, _AX_ATTRIBUTE* pzAn, int32_t* pbOK)
    {
        _AX_ATTRIBUTE** apz = nullptr;
        int32_t n = -1;
        EXPECT_EQ(0, pfnGet(pzAn, &apz, &n, pbOK));
        return anntest::TakeArray(apz, n);
    }
};

using GetList = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE***, int32_t*, int32_t*);
using SetList = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE* const*, int32_t);

// Which kinds of annotation hold each list.
TEST_F(AnnotationFreeSymbolTest, EachListIsHeldByItsKindsOnly)
{
    // Each row names a list, the property key it is stored under, its accessor pair and one kind
    // of holder. bTaken tells whether that kind may hold the list; refused rows use the key to
    // show that nothing was written.
    const struct {
        const char* acName;
        const char* acKey;
        SetList pfnSet;
        GetList pfnGet;
        int32_t iKind;
        bool bTaken;
    } aCase[] = {
        {"free symbol", "$free-symbol/elm", q3_SetFreeSymbolElem, q3_GetFreeSymbolElem, KEL_AN_FREE_SYMBOL_PMI, true},
        {"free symbol on its element", "$free-symbol/elm", q3_SetFreeSymbolElem, q3_GetFreeSymbolElem,
         KEL_AN_FREE_SYMBOL_ELEM, false},
        {"free symbol on graphic data", "$free-symbol/elm", q3_SetFreeSymbolElem, q3_GetFreeSymbolElem,
         KEL_AN_GRAPHIC_DATA_PMI, false},
        {"graphics of a note", "$graph-data/elm", q3_SetGraphicDataElem, q3_GetGraphicDataElem, KEL_AN_NOTE, true},
        {"graphics of a dimension", "$graph-data/elm", q3_SetGraphicDataElem, q3_GetGraphicDataElem,
         KEL_AN_DIMENSION, true},
        {"graphics of graphic data", "$graph-data/elm", q3_SetGraphicDataElem, q3_GetGraphicDataElem,
         KEL_AN_GRAPHIC_DATA_PMI, true},
        {"graphics of a table", "$graph-data/elm", q3_SetGraphicDataElem, q3_GetGraphicDataElem, KEL_AN_TABLE, true},
        {"graphics of a leader", "$graph-data/elm", q3_SetGraphicDataElem, q3_GetGraphicDataElem, KEL_AN_LEADER,
         false},
        {"graphics of a graphic-data element", "$graph-data/elm", q3_SetGraphicDataElem, q3_GetGraphicDataElem,
         KEL_AN_GRAPHIC_DATA_ELEM, false},
        {"locator", "$loc/leader", q3_SetLocatorLeader, q3_GetLocatorLeader, KEL_AN_LOCATOR, true},
        {"locator leader on a note", "$loc/leader", q3_SetLocatorLeader, q3_GetLocatorLeader, KEL_AN_NOTE, false},
    };
    // Every case works on a new annotation, so no row sees a list left behind by an earlier one.
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(c.iKind);
        // The two entries differ in kind, and neither matches every list. The accepted rows must
        // store both all the same, which shows that the kind check concerns the holder and not its
        // entries.
        _AX_ATTRIBUTE* pzE1 = NewAnnotation(KEL_AN_FREE_SYMBOL_ELEM);
        _AX_ATTRIBUTE* pzE2 = NewAnnotation(KEL_AN_LEADER);
        _AX_ATTRIBUTE* const apz[] = {pzE1, pzE2};
        // Opened after the annotations exist, so that the messages looked for below concern the
        // list calls.
        QrvErrorLogScope zLog;
        // Neither 0 nor 1, so that the checks below show that the getter really wrote the flag.
        int32_t bOK = -1;
        if (!c.bTaken) {
            // A refused setter returns 10 and must not leave even an empty key behind.
            EXPECT_EQ(10, c.pfnSet(pzAn, apz, 2));
            EXPECT_FALSE(HasKey(pzAn, c.acKey));
            // Both start values have to survive the call: the refused getter returns 10 without
            // touching the array or the count, yet it does write the flag. A caller must therefore
            // look at the return code before the flag, since a flag of 1 beside code 10 does not
            // mean that a list was found.
            _AX_ATTRIBUTE** apzGot = nullptr;
            int32_t n = -1;
            EXPECT_EQ(10, c.pfnGet(pzAn, &apzGot, &n, &bOK));
            EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Invalid arguments."));
            EXPECT_EQ(1, bOK) << "the handle is an annotation";
            EXPECT_EQ(nullptr, apzGot);
            EXPECT_EQ(-1, n);
            continue;
        }
        // Nothing is stored yet. An absent list is no error: code 0, flag 0 and an empty result,
        // and the log has to stay empty as well.
        EXPECT_TRUE(List(c.pfnGet, pzAn, &bOK).empty());
        EXPECT_EQ(0, bOK);
        ASSERT_EQ(0, c.pfnSet(pzAn, apz, 2));
        // The entries come back in the order given, and as the very handles that were passed in.
        EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzE1, pzE2}), List(c.pfnGet, pzAn, &bOK));
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

// The setters extend the stored list instead of replacing it, and skip an entry that is already
// there. Setting {A, A} gives {A}, and a later call with B alone gives {A, B}.
TEST_F(AnnotationFreeSymbolTest, ListSettersAddEachEntryOnce)
{
    const struct {
        const char* acName;
        SetList pfnSet;
        GetList pfnGet;
        int32_t iKind;
    } aCase[] = {
        {"free symbol", q3_SetFreeSymbolElem, q3_GetFreeSymbolElem, KEL_AN_FREE_SYMBOL_PMI},
        {"graphic data", q3_SetGraphicDataElem, q3_GetGraphicDataElem, KEL_AN_GRAPHIC_DATA_PMI},
        {"locator", q3_SetLocatorLeader, q3_GetLocatorLeader, KEL_AN_LOCATOR},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(c.iKind);
        _AX_ATTRIBUTE* pzA = NewAnnotation(KEL_AN_LEADER);
        _AX_ATTRIBUTE* pzB = NewAnnotation(KEL_AN_LEADER);
        // The repeated handle sits within one call, so the setter has to compare against what it
        // has just added and not only against the list it found.
        _AX_ATTRIBUTE* const apzTwice[] = {pzA, pzA};
        ASSERT_EQ(0, c.pfnSet(pzAn, apzTwice, 2));
        int32_t bOK = -1;
        EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzA}, List(c.pfnGet, pzAn, &bOK));
        // The address of a single handle serves as an array of one. A stays in front, so the new
        // entry is appended.
        ASSERT_EQ(0, c.pfnSet(pzAn, &pzB, 1));
        EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzA, pzB}), List(c.pfnGet, pzAn, &bOK));
    }
}

// The setter stamps a type word on the array and the getter insists on it: numbers stored under
// the same key with another type word read as absent.
TEST_F(AnnotationFreeSymbolTest, FreeFormPointsAreTwoDimensionalPointArraysOnly)
{
    _AX_ATTRIBUTE* pzElem = NewAnnotation(KEL_AN_FREE_SYMBOL_ELEM);
    // Six numbers, of which each call stores only the first few. The length argument counts
    // numbers and not points: a length of 4 stores (0, 0) and (1, 0.5).
    const double ad[] = {0, 0, 1, 0.5, 2, 0};
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DFreeFormPoints(pzElem, ad, 4));
    // The type word of a 2-D point array. The table further down uses 0x8 for plain numbers and
    // 0x20008 for 3-D points, so the three differ only in their upper part.
    EXPECT_EQ(0x10008u, StoredType(pzElem, "$free-symbol-elm/2d-freeform-points"));
    double* pd = nullptr;
    int32_t n = -1;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DFreeFormPoints(pzElem, &pd, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ((std::vector<double>{0, 0, 1, 0.5}), anntest::TakeArray(pd, n));
    // An odd count is stored as given.
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DFreeFormPoints(pzElem, ad, 5));
    // Five numbers are two points and a half. The count comes back as 5, neither rounded down to 4
    // nor refused, so a caller that walks the array in pairs has to check the count itself.
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DFreeFormPoints(pzElem, &pd, &n, &bOK));
    EXPECT_EQ(5, n);
    anntest::TakeArray(pd, n);

    // A plain number array, and one of 3-D points, under the key: absent.
    const struct {
        const char* acName;
        // Six numbers make whole points in either reading, three in 2-D or two in 3-D, so only the
        // type word can be the reason why the array is not found.
        int32_t iCount;
        mox::KxmEnumPropertyType eType;
    } aCase[] = {
        {"plain numbers", 6, mox::KxmEnumPropertyType(0x8u)},
        {"3-D points", 6, mox::KxmEnumPropertyType(0x20008u)},
    };
    for (const auto& c : aCase) {
        _AX_ATTRIBUTE* pzOther = NewAnnotation(KEL_AN_FREE_SYMBOL_ELEM);
        // Written on the attribute directly, because the public setter would stamp its own type
        // word.
        Attr(pzOther)->SetFloatingPointArrayProperty("$free-symbol-elm/2d-freeform-points", ad, c.iCount, &c.eType);
        pd = nullptr;
        n = -1;
        bOK = -1;
        // A wrong type word is no failure: the code is 0, and the flag, the count and the array
        // are all reset. This differs from a list getter refused for its kind, which leaves the
        // count at its start value.
        ASSERT_EQ(0, q3_GetFreeSymbolElem2DFreeFormPoints(pzOther, &pd, &n, &bOK)) << c.acName;
        EXPECT_EQ(0, bOK) << c.acName;
        EXPECT_EQ(0, n) << c.acName;
        EXPECT_EQ(nullptr, pd) << c.acName;
    }
}

using Set3 = int (*)(_AX_ATTRIBUTE*, const double*);
using Get3 = int (*)(_AX_ATTRIBUTE*, double*, int32_t*);

// The positions of the 2-D marks and the locator's hot spot are plain
// numbers: a moved or rescaled model leaves them as they were set.
TEST_F(AnnotationFreeSymbolTest, MarkPositionsStayWhenTheModelMovesOrScales)
{
    // All of these accessors take three doubles, so one loop can cover them. The circle radius is
    // a single number and is checked on its own below.
    const struct {
        const char* acKey;
        Set3 pfnSet;
        Get3 pfnGet;
    } aCase[] = {
        {"$free-symbol-elm/2d-arrow-head", q3_SetFreeSymbolElem2DArrowHead, q3_GetFreeSymbolElem2DArrowHead},
        {"$free-symbol-elm/2d-arrow-tail", q3_SetFreeSymbolElem2DArrowTail, q3_GetFreeSymbolElem2DArrowTail},
        {"$free-symbol-elm/2d-text-bottom-left", q3_SetFreeSymbolElem2DTextBottomLeft,
         q3_GetFreeSymbolElem2DTextBottomLeft},
        {"$free-symbol-elm/2d-line-start", q3_SetFreeSymbolElem2DLineStart, q3_GetFreeSymbolElem2DLineStart},
        {"$free-symbol-elm/2d-line-end", q3_SetFreeSymbolElem2DLineEnd, q3_GetFreeSymbolElem2DLineEnd},
        {"$free-symbol-elm/2d-circle-center", q3_SetFreeSymbolElem2DCircleCenter,
         q3_GetFreeSymbolElem2DCircleCenter},
        {"$free-symbol-elm/2d-rectangle-bottom-left", q3_SetFreeSymbolElem2DRectangleBottomLeft,
         q3_GetFreeSymbolElem2DRectangleBottomLeft},
        {"$free-symbol-elm/2d-rectangle-top-right", q3_SetFreeSymbolElem2DRectangleTopRight,
         q3_GetFreeSymbolElem2DRectangleTopRight},
        {"$loc/hotspot", q3_SetLocatorHotSpot, q3_GetLocatorHotSpot},
    };
    // One free symbol element carries all the keys, the locator's hot spot included, since the hot
    // spot accessors do not ask for the kind.
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_FREE_SYMBOL_ELEM);
    const double ad[3] = {1, 2, 0};
    for (const auto& c : aCase) {
        ASSERT_EQ(0, c.pfnSet(pzAn, ad)) << c.acKey;
        // The stored type of each of these triples. The test below shows that properties with this
        // type are left alone by both a transformation and a change of unit.
        EXPECT_EQ(4u, StoredType(pzAn, c.acKey)) << c.acKey;
    }
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DCircleRadius(pzAn, 0.75));
    // Read row by row, a quarter turn about z followed by a shift of (10, 20, 30). If the triples
    // were treated as points, (1, 2, 0) would become (-2 + 10, 1 + 20, 30) = (8, 21, 30), so no
    // coordinate could pass by chance.
    const double adMove[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    Attr(pzAn)->TransformProperties(1e-9, adMove);
    // If lengths were rescaled, the first coordinate would turn from 1 into 25.4 and the radius
    // from 0.75 into 19.05.
    Attr(pzAn)->ScalePropertiesToConvertLengthUnitForWqtInternalUse(1e-9, 25.4);
    for (const auto& c : aCase) {
        // Zeros and a flag of 0 to start with, so a getter that wrote nothing would fail both
        // checks.
        double adGot[3] = {};
        int32_t bOK = 0;
        ASSERT_EQ(0, c.pfnGet(pzAn, adGot, &bOK)) << c.acKey;
        EXPECT_EQ(1, bOK) << c.acKey;
        EXPECT_EQ((std::vector<double>{1, 2, 0}), std::vector<double>(adGot, adGot + 3)) << c.acKey;
    }
    double d = 0;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DCircleRadius(pzAn, &d, &bOK));
    EXPECT_EQ(0.75, d);
}

// The marker type is stored as a number beside the other fields and governs none of them: an arrow
// head and a text string are both accepted on one element, whatever its type says.
TEST_F(AnnotationFreeSymbolTest, TheMarkerTypeDoesNotRestrictTheFields)
{
    _AX_ATTRIBUTE* pzElem = NewAnnotation(KEL_AN_FREE_SYMBOL_ELEM);
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DMarkerType(pzElem, 4));
    const double adHead[3] = {3, 4, 0};
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DArrowHead(pzElem, adHead));
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DTextString(pzElem, "A-A"));
    int32_t eType = -1;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DMarkerType(pzElem, &eType, &bOK));
    EXPECT_EQ(4, eType);
    double ad[3] = {};
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DArrowHead(pzElem, ad, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(3, ad[0]);
    // The second write replaces the 4. The value comes back as it went in, so code that switches
    // on the marker type has to be ready for numbers it does not know.
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DMarkerType(pzElem, 42));
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DMarkerType(pzElem, &eType, &bOK));
    EXPECT_EQ(42, eType) << "no range check";
}

// The comparison log reads a free symbol's element and its marker type
// through legacy handles.
TEST_F(AnnotationFreeSymbolTest, TheLegacyReadersSeeWhatTheSettersWrote)
{
    _AX_ATTRIBUTE* pzSymbol = NewAnnotation(KEL_AN_FREE_SYMBOL_PMI);
    _AX_ATTRIBUTE* pzElem = NewAnnotation(KEL_AN_FREE_SYMBOL_ELEM);
    ASSERT_EQ(0, q3_SetFreeSymbolElem(pzSymbol, &pzElem, 1));
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DMarkerType(pzElem, 3));
    // The legacy overloads share their names with the newer accessors and are chosen by the
    // AX_ELEMENT handle type.
    AX_ELEMENT** apz = nullptr;
    int n = -1;
    int bFound = -1;
    // The handle is only viewed as another type, not converted, so the element must come back at
    // the same address that the newer setter was given.
    ASSERT_EQ(0, q3_GetFreeSymbolElem(reinterpret_cast<AX_ELEMENT*>(pzSymbol), &apz, &n, &bFound));
    ASSERT_EQ(1, bFound);
    ASSERT_EQ(1, n);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(pzElem), apz[0]);
    int iMarker = -1;
    // Goes on from the handle the first reader returned, which proves that the two legacy readers
    // can be chained.
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DMarkerType(apz[0], &iMarker, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(3, iMarker);
    // Handed over only now, since apz[0] was still needed as the handle of the marker read above.
    anntest::TakeArray(apz, n);
    QrvErrorLogScope zLog;
    // An element is not a symbol, so the kind check refuses it with 10 and the array pointer has
    // to be null afterwards.
    EXPECT_EQ(10, q3_GetFreeSymbolElem(reinterpret_cast<AX_ELEMENT*>(pzElem), &apz, &n, &bFound));
    EXPECT_EQ(nullptr, apz);
    // The cast selects the legacy overload, which a bare null pointer could not do. A null handle
    // gives 99, distinct from the 10 for a wrong kind.
    EXPECT_EQ(99, q3_GetFreeSymbolElem2DMarkerType(static_cast<AX_ELEMENT*>(nullptr), &iMarker, &bFound));
}

TEST_F(AnnotationFreeSymbolTest, LocatorFieldsWithKeysSpelledApartFromTheirStems)
{
    // The keys that are really read. The accessor names suggest other spellings, and those are
    // planted below as decoys.
    const struct {
        const char* acKey;
        int (*pfnGet)(_AX_ATTRIBUTE*, int32_t*, int32_t*);
    } aCase[] = {
        {"$loc/precision", q3_GetLocatorDecimal},
        {"$loc/symbol", q3_GetLocatorSymbolType},
    };
    for (const auto& c : aCase) {
        _AX_ATTRIBUTE* pzLoc = NewAnnotation(KEL_AN_LOCATOR);
        // The decoys hold 1 and 2. Both getters must still report nothing found, so renaming a key
        // to match its accessor would break this test.
        Attr(pzLoc)->SetIntegerProperty("$loc/decimal", 1);
        Attr(pzLoc)->SetIntegerProperty("$loc/symbol-type", 2);
        int32_t i = -1;
        int32_t bOK = -1;
        ASSERT_EQ(0, c.pfnGet(pzLoc, &i, &bOK)) << c.acKey;
        EXPECT_EQ(0, bOK) << c.acKey << ": no key spelled after the stem is read";
        // With 6 under the real key the getter finds it, although the decoys are still present.
        Attr(pzLoc)->SetIntegerProperty(c.acKey, 6);
        ASSERT_EQ(0, c.pfnGet(pzLoc, &i, &bOK)) << c.acKey;
        EXPECT_EQ(1, bOK) << c.acKey;
        EXPECT_EQ(6, i) << c.acKey;
    }
    // The plain locator readers and writers ignore the kind.
    _AX_ATTRIBUTE* pzNote = NewAnnotation(KEL_AN_NOTE);
    // The 5 has to survive the read: when the key is absent, this getter clears the flag but
    // leaves the value as it was.
    int32_t i = 5;
    int32_t bOK = -1;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_GetLocatorO(pzNote, &i, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(5, i);
    // A note accepts the part number without a message, whereas the list accessors for locator
    // leaders refuse the same kind with 10.
    ASSERT_EQ(0, q3_SetLocatorPartNumber(pzNote, "P-100"));
    EXPECT_TRUE(HasKey(pzNote, "$loc/partn"));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

// A representation of its own session, to be written to a neutral file
// and read into another.
struct RepModel {
    // Each model owns its session, so whatever is found in the second one must have come through
    // the file.
    mox::KxmModelSessionPtr pzSession;
    mox::KxmCompRepPtr pzRep;

    // The order matters: the representation is created from the session's object family, and is
    // then attached to the scope of a new part component.
    RepModel()
    {
        pzSession = QrvNewMoxSession();
        const mox::KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    }
    // Gives every annotation a feature name, because handles mean nothing in another session. Find
    // searches by kind and name together, so a name needs to be unique only within its kind.
    _AX_ATTRIBUTE* Create(int32_t iKind, const char* acName)
    {
        _AX_ATTRIBUTE* pz = nullptr;
        EXPECT_EQ(0, q3_CreateAnnotation3(static_cast<KelAnType>(iKind), pzRep.Get(), &pz));
        EXPECT_EQ(0, q3_SetAnnFeatureName(pz, acName));
        return pz;
    }
    // The annotation of the kind that carries the feature name.
    _AX_ATTRIBUTE* Find(int32_t iKind, const std::string& strName) const
    {
        // Collects all annotation attributes of the representation and compares the stored kind
        // and name of each one. The first match wins.
        std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> v;
        pzRep->GetAllAttributeOfType(KEL_AN_ATTRIBUTE_TYPE, &v);
        for (const auto& pz : v) {
            // Fresh for each attribute, so one that lacks a property cannot match on values left
            // by its predecessor.
            int32_t i = 0;
            std::string str;
            if (pz->GetIntegerProperty("$ann/typeof", &i) && i == iKind &&
                pz->GetTextProperty("$ann/feature-name", &str) && str == strName)
                return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
        }
        // The caller has to test for null before it passes the handle on.
        return nullptr;
    }
};

// A null handle or a failed read gives a question mark, so a broken entry shows up in a compared
// list of names instead of stopping the test.
std::string NameOf(_AX_ATTRIBUTE* pzAn)
{
    char* pc = nullptr;
    int32_t n = 0;
    int32_t bOK = 0;
    if (pzAn == nullptr || q3_GetAnnFeatureName(pzAn, &pc, &n, &bOK) != 0)
        return "?";
    return anntest::TakeText(pc);
}

// Turns a list of annotations into feature names in list order, the form in which lists can be
// compared across two sessions.
template <class Get>
std::vector<std::string> NamesOf(Get pfnGet, _AX_ATTRIBUTE* pzAn)
{
    _AX_ATTRIBUTE** apz = nullptr;
    int32_t n = 0;
    int32_t bOK = 0;
    EXPECT_EQ(0, pfnGet(pzAn, &apz, &n, &bOK));
    std::vector<std::string> v;
    for (_AX_ATTRIBUTE* pz : anntest::TakeArray(apz, n))
        v.push_back(NameOf(pz));
    return v;
}

// Works with getters that return text, length and flag. Only the code and the text are checked.
template <class Get>
std::string TextOf(Get pfnGet, _AX_ATTRIBUTE* pzAn)
{
    char* pc = nullptr;
    int32_t n = 0;
    int32_t bOK = 0;
    EXPECT_EQ(0, pfnGet(pzAn, &pc, &n, &bOK));
    return anntest::TakeText(pc);
}

// Does the work of the fixture's StoredType, but reaches the attribute through the element cast.
uint32_t TypeWordOf(_AX_ATTRIBUTE* pzAn, const char* acKey)
{
    return vuq::KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAn))
        ->GetPropertyType(mox::KxmPropertyKey(acKey))
        .GetValue();
}

// Fills eight annotations and two leaders in one session, copies them through a neutral file into
// a second session, and repeats the reads there. Values, list order, relations between annotations
// and type words all have to survive.
TEST_F(AnnotationFreeSymbolTest, SymbolsWeldsAndLocatorsReadBackFromANeutralFile)
{
    RepModel zFirst;
    _AX_ATTRIBUTE* pzRough = zFirst.Create(KEL_AN_ROUGHNESS, "rough");
    _AX_ATTRIBUTE* pzWeld = zFirst.Create(KEL_AN_LINE_WELD, "weld");
    _AX_ATTRIBUTE* pzUpper = zFirst.Create(KEL_AN_LINE_WELD_ELEMENT, "upper");
    _AX_ATTRIBUTE* pzLower = zFirst.Create(KEL_AN_LINE_WELD_ELEMENT, "lower");
    _AX_ATTRIBUTE* pzSymbol = zFirst.Create(KEL_AN_FREE_SYMBOL_PMI, "symbol");
    _AX_ATTRIBUTE* pzMark = zFirst.Create(KEL_AN_FREE_SYMBOL_ELEM, "mark");
    _AX_ATTRIBUTE* pzGraphic = zFirst.Create(KEL_AN_GRAPHIC_DATA_PMI, "graphic");
    _AX_ATTRIBUTE* pzLocator = zFirst.Create(KEL_AN_LOCATOR, "locator");
    // Three lists share these two leaders, so the file has to keep references to common objects.
    _AX_ATTRIBUTE* apzLeader[] = {zFirst.Create(KEL_AN_LEADER, "L1"), zFirst.Create(KEL_AN_LEADER, "L2")};
    ASSERT_EQ(0, q3_SetRoughnessField4(pzRough, "ground"));
    ASSERT_EQ(0, q3_SetRoughnessField10(pzRough, "Ra 0.8"));
    ASSERT_EQ(0, q3_SetRoughnessObtention(pzRough, 2));
    ASSERT_EQ(0, q3_SetRoughnessLeader(pzRough, apzLeader, 2));
    ASSERT_EQ(0, q3_SetLineWeldUpperElement(pzWeld, pzUpper));
    ASSERT_EQ(0, q3_SetLineWeldLowerElement(pzWeld, pzLower));
    // Skips the first leader: the weld gets L2 alone, which tells its list apart from the two that
    // hold both.
    ASSERT_EQ(0, q3_SetLineWeldLeader(pzWeld, apzLeader + 1, 1));
    ASSERT_EQ(0, q3_SetLineWeldStaggeredFlag(pzWeld, 1));
    ASSERT_EQ(0, q3_SetLWElemStaggeredSize(pzUpper, "2x50(100)"));
    ASSERT_EQ(0, q3_SetLWElemGrooveAngle(pzLower, 60.0));
    // The same mark goes into the graphic data list below, so one element is related from two
    // owners.
    ASSERT_EQ(0, q3_SetFreeSymbolElem(pzSymbol, &pzMark, 1));
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DMarkerType(pzMark, 2));
    // All of these values are exact in binary, so the comparison after reading can ask for
    // equality.
    const double adPoints[] = {0, 0, 1.5, 2, -3, 0.25};
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DFreeFormPoints(pzMark, adPoints, 6));
    const double adCenter[] = {1, 2, 0};
    ASSERT_EQ(0, q3_SetFreeSymbolElem2DCircleCenter(pzMark, adCenter));
    ASSERT_EQ(0, q3_SetGraphicDataElem(pzGraphic, &pzMark, 1));
    ASSERT_EQ(0, q3_SetGraphicDataPmiAnnType(pzGraphic, 105));
    // Unlike the centre of the circle, the hot spot has a third coordinate other than zero, so
    // dropping it would be noticed.
    const double adHot[] = {10, -20, 30};
    ASSERT_EQ(0, q3_SetLocatorHotSpot(pzLocator, adHot));
    ASSERT_EQ(0, q3_SetLocatorDecimal(pzLocator, 3));
    ASSERT_EQ(0, q3_SetLocatorLeader(pzLocator, apzLeader, 2));

    RepModel zSecond;
    EXPECT_EQ(0, anntest::CopyRepThroughQox3(zFirst.pzRep, zSecond.pzSession, zSecond.pzRep, "symbols.rep_xml"));

    // The variables now point at the copies. From here on the handles of the first session are not
    // used again.
    pzRough = zSecond.Find(KEL_AN_ROUGHNESS, "rough");
    pzWeld = zSecond.Find(KEL_AN_LINE_WELD, "weld");
    pzUpper = zSecond.Find(KEL_AN_LINE_WELD_ELEMENT, "upper");
    pzLower = zSecond.Find(KEL_AN_LINE_WELD_ELEMENT, "lower");
    pzSymbol = zSecond.Find(KEL_AN_FREE_SYMBOL_PMI, "symbol");
    pzMark = zSecond.Find(KEL_AN_FREE_SYMBOL_ELEM, "mark");
    pzGraphic = zSecond.Find(KEL_AN_GRAPHIC_DATA_PMI, "graphic");
    pzLocator = zSecond.Find(KEL_AN_LOCATOR, "locator");
    // Fatal, so that an annotation lost on the way ends the test before its null handle reaches a
    // getter.
    for (_AX_ATTRIBUTE* pz : {pzRough, pzWeld, pzUpper, pzLower, pzSymbol, pzMark, pzGraphic, pzLocator})
        ASSERT_NE(nullptr, pz);
    int32_t bOK = 0;
    int32_t i = 0;
    double d = 0;
    double ad[3] = {};

    EXPECT_EQ("ground", TextOf(q3_GetRoughnessField4, pzRough));
    EXPECT_EQ("Ra 0.8", TextOf(q3_GetRoughnessField10, pzRough));
    ASSERT_EQ(0, q3_GetRoughnessObtention(pzRough, &i, &bOK));
    EXPECT_EQ(2, i);
    EXPECT_EQ((std::vector<std::string>{"L1", "L2"}), NamesOf(q3_GetRoughnessLeader, pzRough));

    _AX_ATTRIBUTE* pzGot = nullptr;
    ASSERT_EQ(0, q3_GetLineWeldUpperElement(pzWeld, &pzGot, &bOK));
    // Handles can be compared directly here, since both come from the second session: the relation
    // must lead to the very annotation that was found by name.
    EXPECT_EQ(pzUpper, pzGot);
    ASSERT_EQ(0, q3_GetLineWeldLowerElement(pzWeld, &pzGot, &bOK));
    EXPECT_EQ(pzLower, pzGot);
    EXPECT_EQ(std::vector<std::string>{"L2"}, NamesOf(q3_GetLineWeldLeader, pzWeld));
    ASSERT_EQ(0, q3_GetLineWeldStaggeredFlag(pzWeld, &i, &bOK));
    EXPECT_EQ(1, i);
    EXPECT_EQ("2x50(100)", TextOf(q3_GetLWElemStaggeredSize, pzUpper));
    ASSERT_EQ(0, q3_GetLWElemGrooveAngle(pzLower, &d, &bOK));
    EXPECT_EQ(60.0, d);

    // The cast picks one overload; the legacy reader has the same name, so the template could not
    // deduce its parameter.
    EXPECT_EQ(std::vector<std::string>{"mark"}, NamesOf(static_cast<GetList>(q3_GetFreeSymbolElem), pzSymbol));
    EXPECT_EQ(std::vector<std::string>{"mark"}, NamesOf(q3_GetGraphicDataElem, pzGraphic));
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DMarkerType(pzMark, &i, &bOK));
    EXPECT_EQ(2, i);
    // The type word has to pass through the file too, or the getter below would treat the points
    // as absent.
    EXPECT_EQ(0x10008u, TypeWordOf(pzMark, "$free-symbol-elm/2d-freeform-points"));
    double* pd = nullptr;
    int32_t n = 0;
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DFreeFormPoints(pzMark, &pd, &n, &bOK));
    EXPECT_EQ(std::vector<double>(adPoints, adPoints + 6), anntest::TakeArray(pd, n));
    // Still plain numbers after the copy, so a later move or change of unit leaves the centre
    // alone in the second session as well.
    EXPECT_EQ(4u, TypeWordOf(pzMark, "$free-symbol-elm/2d-circle-center"));
    ASSERT_EQ(0, q3_GetFreeSymbolElem2DCircleCenter(pzMark, ad, &bOK));
    EXPECT_EQ(std::vector<double>(adCenter, adCenter + 3), std::vector<double>(ad, ad + 3));
    ASSERT_EQ(0, q3_GetGraphicDataPmiAnnType(pzGraphic, &i, &bOK));
    EXPECT_EQ(105, i);

    EXPECT_EQ(4u, TypeWordOf(pzLocator, "$loc/hotspot"));
    ASSERT_EQ(0, q3_GetLocatorHotSpot(pzLocator, ad, &bOK));
    EXPECT_EQ(std::vector<double>(adHot, adHot + 3), std::vector<double>(ad, ad + 3));
    ASSERT_EQ(0, q3_GetLocatorDecimal(pzLocator, &i, &bOK));
    EXPECT_EQ(3, i);
    EXPECT_EQ((std::vector<std::string>{"L1", "L2"}), NamesOf(q3_GetLocatorLeader, pzLocator));
}

} // namespace
