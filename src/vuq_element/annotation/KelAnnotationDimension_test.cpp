// Dimensions, datum targets and structured values: the callouts with the
// count their setters keep up, the kind checks of the callouts, and the
// plain rows that read and write any annotation.
#include "vuq_element/annotation/KelAnnotationDimension.h"

#include "vuq_element/annotation/KelAnnotationCreate.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/annotation/q3_GetAnnType.h"
#include "vuq_access/model_data/ax_ModelData.h"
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

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int32_t s_iAbsent = -12345; // IntAt of a missing property

using CalloutSetter = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE*, int32_t);
using CalloutGetter = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE**, int32_t, int32_t*);

// The three callout setters behind one form; the structured value is made
// on demand for the two value setters.
struct CalloutRow {
    const char* acName;
    const char* acKey;
    CalloutSetter pfnSetValue; // null: the position setter
    CalloutGetter pfnGetValue;
};

const CalloutRow s_azCallout[] = {
    {"value", "$dim/val-callout", q3_SetDimensionStructuredValueCallout, q3_GetDimensionStructuredValueCallout},
    {"second value", "$dim/second-val-callout", q3_SetDimensionSecondStructuredValueCallout,
     q3_GetDimensionSecondStructuredValueCallout},
    {"second-value position", "$dim/second-val-callout-position", nullptr, nullptr},
};

class AnnotationDimensionTest : public anntest::AnnotationFixture {
protected:
    void SetUp() override
    {
        AnnotationFixture::SetUp();
        m_pzDim = NewAnnotation(KEL_AN_DIMENSION);
    }
    int SetCallout(const CalloutRow& r, _AX_ATTRIBUTE* pzAn, int32_t iCallout)
    {
        if (r.pfnSetValue == nullptr)
            return q3_SetDimensionSecondValueCalloutPosition(pzAn, 4, iCallout);
        return r.pfnSetValue(pzAn, NewAnnotation(KEL_AN_STRUCTURED_VALUE), iCallout);
    }
    static std::string Key(const char* acBase, const char* acSuffix) { return std::string(acBase) + acSuffix; }

    _AX_ATTRIBUTE* m_pzDim = nullptr;
};

TEST_F(AnnotationDimensionTest, CalloutSettersRaiseTheCountToCoverTheCalloutAndNeverLowerIt)
{
    // Each step: the count stored before (absent for s_iAbsent), the
    // callout written, the count after.
    struct Step {
        int32_t nBefore;
        int32_t iCallout;
        int32_t nAfter;
    };
    const Step azStep[] = {
        {s_iAbsent, 4, 5}, // absent: raised to cover
        {5, 2, 5},         // below the count: unchanged
        {5, 5, 6},         // at the count: raised
        {3, 3, 4},
        {-1, 0, 1}, // a negative count is compared as it is
        {0, 99, 100},
        {200, 7, 200}, // above every callout: kept
    };
    for (const CalloutRow& r : s_azCallout) {
        SCOPED_TRACE(r.acName);
        for (const Step& z : azStep) {
            SCOPED_TRACE(z.iCallout);
            _AX_ATTRIBUTE* pzDim = NewAnnotation(KEL_AN_DIMENSION);
            if (z.nBefore != s_iAbsent) {
                ASSERT_EQ(0, q3_SetDimensionNumCallouts(pzDim, z.nBefore));
            }
            ASSERT_EQ(0, SetCallout(r, pzDim, z.iCallout));
            EXPECT_EQ(z.nAfter, IntAt(pzDim, "$dim/callouts"));
            char acSuffix[8];
            std::snprintf(acSuffix, sizeof acSuffix, "/%02d", z.iCallout);
            EXPECT_TRUE(HasKey(pzDim, Key(r.acKey, acSuffix))) << acSuffix;
        }
        // A sequence on one dimension: 4, 2, 5.
        for (const auto& z : {Step{0, 4, 5}, Step{0, 2, 5}, Step{0, 5, 6}}) {
            ASSERT_EQ(0, SetCallout(r, m_pzDim, z.iCallout));
            EXPECT_EQ(z.nAfter, IntAt(m_pzDim, "$dim/callouts")) << z.iCallout;
        }
        ASSERT_EQ(0, q3_RemoveDimensionNumCallouts(m_pzDim));
    }
}

TEST_F(AnnotationDimensionTest, ACalloutValueReplacesTheValueHeldAndTheValueOutsideTheCalloutsIsSeparate)
{
    for (const CalloutRow& r : s_azCallout) {
        if (r.pfnSetValue == nullptr)
            continue;
        SCOPED_TRACE(r.acName);
        _AX_ATTRIBUTE* pzFirst = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
        _AX_ATTRIBUTE* pzSecond = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
        ASSERT_EQ(0, r.pfnSetValue(m_pzDim, pzFirst, 0));
        ASSERT_EQ(0, r.pfnSetValue(m_pzDim, pzSecond, 0));
        EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzSecond}, RelatedUnder(m_pzDim, Key(r.acKey, "/00")));
        _AX_ATTRIBUTE* pzGot = nullptr;
        int32_t bOK = -1;
        ASSERT_EQ(0, r.pfnGetValue(m_pzDim, &pzGot, 0, &bOK)) << "a second write keeps the callout readable";
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(pzSecond, pzGot);
        // A callout never set, whatever the count says.
        ASSERT_EQ(0, q3_SetDimensionNumCallouts(m_pzDim, 50));
        pzGot = pzFirst;
        ASSERT_EQ(0, r.pfnGetValue(m_pzDim, &pzGot, 9, &bOK));
        EXPECT_EQ(0, bOK);
        EXPECT_EQ(nullptr, pzGot);
    }
    // Callout 0 is not "$dim/val".
    _AX_ATTRIBUTE* pzGot = nullptr;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetDimensionStructuredValue(m_pzDim, &pzGot, &bOK));
    EXPECT_EQ(0, bOK);
    // The legacy-handle form reads the same property.
    _AX_ATTRIBUTE* pzValue = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
    ASSERT_EQ(0, q3_SetDimensionStructuredValue(m_pzDim, pzValue));
    AX_ELEMENT* puGot = nullptr;
    int iOK = -1;
    ASSERT_EQ(0, q3_GetDimensionStructuredValue(reinterpret_cast<AX_ELEMENT*>(m_pzDim), &puGot, &iOK));
    EXPECT_EQ(1, iOK);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(pzValue), puGot);
}

TEST_F(AnnotationDimensionTest, ACalloutHoldingSeveralValuesReadsTheFirst)
{
    // As a file written while the setter added a second value holds it.
    _AX_ATTRIBUTE* pzFirst = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
    _AX_ATTRIBUTE* pzSecond = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
    for (_AX_ATTRIBUTE* pz : {pzFirst, pzSecond})
        Attr(m_pzDim)->InsertElementProperty("$dim/val-callout/03", mox::KxmSmartPtr<mox::KxmElement>(Attr(pz)));
    _AX_ATTRIBUTE* pzGot = nullptr;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetDimensionStructuredValueCallout(m_pzDim, &pzGot, 3, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(pzFirst, pzGot);
}

TEST_F(AnnotationDimensionTest, RefusedCalloutsChangeNothing)
{
    _AX_ATTRIBUTE* pzNote = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzValue = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
    _AX_ATTRIBUTE* pzOtherDim = NewAnnotation(KEL_AN_DIMENSION);
    _AX_ATTRIBUTE* pzFace = reinterpret_cast<_AX_ATTRIBUTE*>(m_zCubeA.vFace[0]);
    struct Case {
        const char* acName;
        _AX_ATTRIBUTE* pzAn;
        _AX_ATTRIBUTE* pzStVal;
        int32_t iCallout;
        const char* acLogged; // null: the argument check
    };
    const Case azCase[] = {
        {"callout 100", m_pzDim, pzValue, 100, nullptr},
        {"callout -1", m_pzDim, pzValue, -1, nullptr},
        {"no annotation", nullptr, pzValue, 0, nullptr},
        {"no value", m_pzDim, nullptr, 0, nullptr},
        {"a note", pzNote, pzValue, 1, "Dimension is invalid."},
        {"no attribute", pzFace, pzValue, 1, "q3_IsAnnDimension"},
        {"a dimension as the value", m_pzDim, pzOtherDim, 1, "Structured value is invalid."},
        {"a plain attribute as the value", m_pzDim, NewAnnotation(0), 1, "Structured value is invalid."},
    };
    for (const CalloutRow& r : s_azCallout) {
        if (r.pfnSetValue == nullptr)
            continue;
        for (const Case& z : azCase) {
            SCOPED_TRACE(std::string(r.acName) + ": " + z.acName);
            QrvErrorLogScope zLog;
            EXPECT_EQ(99, r.pfnSetValue(z.pzAn, z.pzStVal, z.iCallout));
            if (z.acLogged != nullptr) {
                EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, z.acLogged));
            }
            _AX_ATTRIBUTE* pzGot = pzValue;
            int32_t bOK = -1;
            const int iGot = r.pfnGetValue(z.pzAn, &pzGot, z.iCallout, &bOK);
            if (z.pzStVal == pzValue) {
                EXPECT_EQ(99, iGot);
                if (z.acLogged == nullptr) {
                    EXPECT_EQ(pzValue, pzGot) << "untouched by a failed check";
                    EXPECT_EQ(-1, bOK);
                } else {
                    EXPECT_EQ(nullptr, pzGot);
                    EXPECT_EQ(0, bOK);
                }
            }
        }
        EXPECT_FALSE(HasKey(pzNote, Key(r.acKey, "/01")));
        for (const char* acSuffix : {"/00", "/01", "/99"})
            EXPECT_FALSE(HasKey(m_pzDim, Key(r.acKey, acSuffix))) << acSuffix;
        EXPECT_EQ(s_iAbsent, IntAt(m_pzDim, "$dim/callouts"));
    }
    // The position setter checks no kind: it writes onto a note and keeps
    // the note's count.
    ASSERT_EQ(0, q3_SetDimensionSecondValueCalloutPosition(pzNote, 3, 7));
    EXPECT_EQ(3, IntAt(pzNote, "$dim/second-val-callout-position/07"));
    EXPECT_EQ(8, IntAt(pzNote, "$dim/callouts"));
    QrvErrorLogScope zLog;
    for (int32_t iBad : {-1, 100})
        EXPECT_EQ(99, q3_SetDimensionSecondValueCalloutPosition(m_pzDim, 3, iBad)) << iBad;
    EXPECT_EQ(99, q3_SetDimensionSecondValueCalloutPosition(nullptr, 3, 1));
    EXPECT_EQ(s_iAbsent, IntAt(m_pzDim, "$dim/callouts"));
}

TEST_F(AnnotationDimensionTest, AnUnreadableCountFailsTheCalloutAfterTheCalloutIsWritten)
{
    for (const CalloutRow& r : s_azCallout) {
        SCOPED_TRACE(r.acName);
        _AX_ATTRIBUTE* pzDim = NewAnnotation(KEL_AN_DIMENSION);
        Attr(pzDim)->SetTextProperty("$dim/callouts", "three");
        QrvErrorLogScope zLog;
        EXPECT_EQ(r.pfnSetValue == nullptr ? 1 : 99, SetCallout(r, pzDim, 2));
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "q3_GetDimensionNumCallouts"));
        EXPECT_TRUE(HasKey(pzDim, Key(r.acKey, "/02"))) << "what was written stays";
    }
}

TEST_F(AnnotationDimensionTest, ReadingACalloutValueLeavesItsWarningsUnreadAndAPositionMarksItsOwn)
{
    const char* const acUnread = "/$wrn/reader/stat";
    _AX_ATTRIBUTE* pzValue = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
    ASSERT_EQ(0, q3_SetDimensionStructuredValueCallout(m_pzDim, pzValue, 3));
    ASSERT_EQ(0, q3_SetDimensionSecondValueCalloutPosition(m_pzDim, 2, 3));
    ASSERT_EQ(0, q3_SetDimensionSecondValueCalloutPosition(m_pzDim, 2, 4));
    ASSERT_EQ(0, q3_SetDimensionStructuredValueCalloutWarning(m_pzDim, 3, KEL_ANN_WARNING_READER, 1, "m"));
    for (int32_t i : {3, 4})
        ASSERT_EQ(0, q3_SetDimensionSecondValueCalloutPositionWarning(m_pzDim, i, KEL_ANN_WARNING_READER, 1, "m"));
    _AX_ATTRIBUTE* pzGot = nullptr;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetDimensionStructuredValueCallout(m_pzDim, &pzGot, 3, &bOK));
    ASSERT_EQ(1, bOK);
    EXPECT_EQ(1, IntAt(m_pzDim, Key("$dim/val-callout/03", acUnread)));
    int32_t eType = 0;
    ASSERT_EQ(0, q3_GetDimensionSecondValueCalloutPosition(m_pzDim, &eType, 3, &bOK));
    EXPECT_EQ(2, eType);
    EXPECT_EQ(2, IntAt(m_pzDim, Key("$dim/second-val-callout-position/03", acUnread)));
    EXPECT_EQ(1, IntAt(m_pzDim, Key("$dim/second-val-callout-position/04", acUnread))) << "another callout's";
}

TEST_F(AnnotationDimensionTest, ThePositionRemoverRemovesEveryCalloutsPositionAndNothingElse)
{
    for (int32_t i : {0, 7, 42})
        ASSERT_EQ(0, q3_SetDimensionSecondValueCalloutPosition(m_pzDim, i + 1, i));
    ASSERT_EQ(0, q3_SetDimensionSecondValueCalloutPositionWarning(m_pzDim, 7, KEL_ANN_WARNING_WRITER, 1, "m"));
    ASSERT_EQ(0, q3_SetDimensionStructuredValueCallout(m_pzDim, NewAnnotation(KEL_AN_STRUCTURED_VALUE), 7));
    ASSERT_EQ(0, q3_RemoveDimensionSecondValueCalloutPosition(m_pzDim));
    for (const char* acSuffix : {"/00", "/07", "/42"})
        EXPECT_FALSE(HasKey(m_pzDim, Key("$dim/second-val-callout-position", acSuffix))) << acSuffix;
    EXPECT_EQ(1, IntAt(m_pzDim, "$dim/second-val-callout-position/07/$wrn/writer/stat"));
    EXPECT_EQ(43, IntAt(m_pzDim, "$dim/callouts")) << "the count is not lowered";
    EXPECT_EQ(1u, RelatedUnder(m_pzDim, "$dim/val-callout/07").size());
    // The count remover leaves the callouts.
    ASSERT_EQ(0, q3_RemoveDimensionNumCallouts(m_pzDim));
    EXPECT_EQ(1u, RelatedUnder(m_pzDim, "$dim/val-callout/07").size());
}

TEST_F(AnnotationDimensionTest, PlainRowsReadAndWriteAnnotationsOfAnyKind)
{
    // One plain row of each family, on an annotation of another kind.
    struct Case {
        const char* acKey;
        int (*pfnSet)(_AX_ATTRIBUTE*, int32_t);
        int (*pfnGet)(_AX_ATTRIBUTE*, int32_t*, int32_t*);
        int32_t iHost;
    };
    const Case azCase[] = {
        {"$dim/type", q3_SetDimensionType, q3_GetDimensionType, KEL_AN_DATUM_TARGET},
        {"$dtmt/type", q3_SetDatumTargetType, q3_GetDatumTargetType, KEL_AN_DIMENSION},
        {"$sval/callout-type", q3_SetStructuredValueCalloutType, q3_GetStructuredValueCalloutType, KEL_AN_TABLE},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acKey);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(z.iHost);
        int32_t iGot = 99;
        int32_t bOK = -1;
        ASSERT_EQ(0, z.pfnGet(pzAn, &iGot, &bOK));
        EXPECT_EQ(0, bOK);
        EXPECT_EQ(99, iGot) << "untouched when absent";
        ASSERT_EQ(0, z.pfnSet(pzAn, -7));
        ASSERT_EQ(0, z.pfnGet(pzAn, &iGot, &bOK));
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(-7, iGot) << "any value, stored unchanged";
    }
}

TEST_F(AnnotationDimensionTest, ADatumTargetKeepsItsLeadersInOrderAndOneDatum)
{
    _AX_ATTRIBUTE* pzTarget = NewAnnotation(KEL_AN_DATUM_TARGET);
    std::vector<_AX_ATTRIBUTE*> vpzLeader = {NewAnnotation(KEL_AN_LEADER), NewAnnotation(KEL_AN_LEADER),
                                             NewAnnotation(KEL_AN_LEADER)};
    ASSERT_EQ(0, q3_SetDatumTargetLeader(pzTarget, vpzLeader.data(), 2));
    ASSERT_EQ(0, q3_SetDatumTargetLeader(pzTarget, vpzLeader.data() + 1, 2));
    _AX_ATTRIBUTE** apz = nullptr;
    int32_t n = -1;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetDatumTargetLeader(pzTarget, &apz, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(vpzLeader, anntest::TakeArray(apz, n));
    // A datum target's datum: a datum target is refused, a second datum
    // replaces the first.
    QrvErrorLogScope zLog;
    EXPECT_EQ(20, q3_SetDatumTargetDatum(pzTarget, NewAnnotation(KEL_AN_DATUM_TARGET)));
    EXPECT_EQ(10, q3_SetDatumTargetDatum(NewAnnotation(KEL_AN_DIMENSION), NewAnnotation(KEL_AN_DATUM)));
    _AX_ATTRIBUTE* pzDatum = NewAnnotation(KEL_AN_DATUM);
    ASSERT_EQ(0, q3_SetDatumTargetDatum(pzTarget, NewAnnotation(KEL_AN_DATUM)));
    ASSERT_EQ(0, q3_SetDatumTargetDatum(pzTarget, pzDatum));
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzDatum}, RelatedUnder(pzTarget, "$dtmt/datum"));
    ASSERT_EQ(0, q3_RemoveDatumTargetLeader(pzTarget));
    ASSERT_EQ(0, q3_GetDatumTargetLeader(pzTarget, &apz, &n, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

TEST_F(AnnotationDimensionTest, AStructuredValuesNumberAndItsTextFormAreSeparate)
{
    _AX_ATTRIBUTE* pzValue = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
    ASSERT_EQ(0, q3_SetStructuredValueValue(pzValue, 12.5));
    ASSERT_EQ(0, q3_SetStructuredValueValueAsString(pzValue, "12,50"));
    ASSERT_EQ(0, q3_SetStructuredValueDecimal(pzValue, -2));
    double d = 0.0;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetStructuredValueValue(pzValue, &d, &bOK));
    EXPECT_EQ(12.5, d) << "the number of decimals changes no stored number";
    char* pc = nullptr;
    int32_t n = -1;
    ASSERT_EQ(0, q3_GetStructuredValueValueAsString(pzValue, &pc, &n, &bOK));
    EXPECT_EQ("12,50", anntest::TakeText(pc));
    EXPECT_EQ(5, n);
    ASSERT_EQ(0, q3_RemoveStructuredValueValue(pzValue));
    d = 3.0;
    ASSERT_EQ(0, q3_GetStructuredValueValue(pzValue, &d, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(3.0, d);
    ASSERT_EQ(0, q3_GetStructuredValueValueAsString(pzValue, &pc, &n, &bOK));
    EXPECT_EQ(1, bOK) << "removing the number leaves its text form";
    EXPECT_EQ("12,50", anntest::TakeText(pc));
}

// A format-3 model of its own: one component with one comp rep.
struct RepModel {
    mox::KxmModelSessionPtr pzSession;
    mox::KxmCompRepPtr pzRep;

    RepModel()
    {
        pzSession = QrvNewMoxSession();
        const mox::KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
        pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
    }
    // The annotation of a kind that carries the feature name.
    _AX_ATTRIBUTE* Find(int32_t iKind, const std::string& strName) const
    {
        std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> v;
        pzRep->GetAllAttributeOfType(KEL_AN_ATTRIBUTE_TYPE, &v);
        for (const auto& pz : v) {
            int32_t i = 0;
            std::string str;
            if (pz->GetIntegerProperty("$ann/typeof", &i) && i == iKind &&
                pz->GetTextProperty("$ann/feature-name", &str) && str == strName)
                return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
        }
        return nullptr;
    }
    _AX_ATTRIBUTE* Create(int32_t iKind, const char* acName)
    {
        _AX_ATTRIBUTE* pz = nullptr;
        EXPECT_EQ(0, q3_CreateAnnotation3(static_cast<KelAnType>(iKind), pzRep.Get(), &pz));
        EXPECT_EQ(0, q3_SetAnnFeatureName(pz, acName));
        return pz;
    }
};

mox::KxmSmartPtr<mox::KxmAttribute> AttrOf(_AX_ATTRIBUTE* pzAn)
{
    return vuq::KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAn));
}

uint32_t StoredType(_AX_ATTRIBUTE* pzAn, const char* acKey)
{
    return AttrOf(pzAn)->GetPropertyType(mox::KxmPropertyKey(acKey)).GetValue();
}

std::string FeatureName(_AX_ATTRIBUTE* pzAn)
{
    std::string str;
    if (pzAn != nullptr)
        AttrOf(pzAn)->GetTextProperty("$ann/feature-name", &str);
    return str;
}

TEST_F(AnnotationDimensionTest, ADimensionWithCalloutsAndADatumTargetReadBackFromANeutralFile)
{
    ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 123)); // every new annotation records it
    RepModel zFirst;
    _AX_ATTRIBUTE* pzDim = zFirst.Create(KEL_AN_DIMENSION, "dim");
    _AX_ATTRIBUTE* pzMain = zFirst.Create(KEL_AN_STRUCTURED_VALUE, "main");
    _AX_ATTRIBUTE* pzCallout = zFirst.Create(KEL_AN_STRUCTURED_VALUE, "callout 12");
    _AX_ATTRIBUTE* pzWitness = zFirst.Create(KEL_AN_WITNESS, "left");
    _AX_ATTRIBUTE* pzTarget = zFirst.Create(KEL_AN_DATUM_TARGET, "target");
    _AX_ATTRIBUTE* pzDatum = zFirst.Create(KEL_AN_DATUM, "A");
    _AX_ATTRIBUTE* pzLeader = zFirst.Create(KEL_AN_LEADER, "leader");
    const double adCenter[] = {1.5, -2, 1e-9};
    const double adDirection[] = {0, 0.6, 0.8};
    ASSERT_EQ(0, q3_SetDimensionStructuredValue(pzDim, pzMain));
    ASSERT_EQ(0, q3_SetDimensionWitnessL(pzDim, pzWitness));
    ASSERT_EQ(0, q3_SetDimensionCircleCenter(pzDim, adCenter));
    ASSERT_EQ(0, q3_SetDimensionPrefix(pzDim, "R"));
    ASSERT_EQ(0, q3_SetDimensionStructuredValueCallout(pzDim, pzCallout, 12));
    ASSERT_EQ(0, q3_SetDimensionSecondValueCalloutPosition(pzDim, -7, 12));
    ASSERT_EQ(0, q3_SetStructuredValueValue(pzMain, 12.5));
    ASSERT_EQ(0, q3_SetStructuredValueValueAsString(pzMain, "12,50"));
    ASSERT_EQ(0, q3_SetStructuredValueToleranceLower(pzMain, -0.05));
    ASSERT_EQ(0, q3_SetStructuredValueHoleFitToleranceClassAsString(pzMain, "H7"));
    ASSERT_EQ(0, q3_SetDatumTargetDatum(pzTarget, pzDatum));
    ASSERT_EQ(0, q3_SetDatumTargetLeader(pzTarget, &pzLeader, 1));
    ASSERT_EQ(0, q3_SetDatumTargetMovableDirection(pzTarget, adDirection));
    ASSERT_EQ(0, q3_SetDatumTargetValue1(pzTarget, 4.0));

    RepModel zSecond;
    EXPECT_EQ(0, anntest::CopyRepThroughQox3(zFirst.pzRep, zSecond.pzSession, zSecond.pzRep, "dimension.rep_xml"));

    pzDim = zSecond.Find(KEL_AN_DIMENSION, "dim");
    pzMain = zSecond.Find(KEL_AN_STRUCTURED_VALUE, "main");
    pzTarget = zSecond.Find(KEL_AN_DATUM_TARGET, "target");
    ASSERT_NE(nullptr, pzDim);
    ASSERT_NE(nullptr, pzMain);
    ASSERT_NE(nullptr, pzTarget);
    int32_t bOK = -1;
    _AX_ATTRIBUTE* pzGot = nullptr;
    ASSERT_EQ(0, q3_GetDimensionStructuredValue(pzDim, &pzGot, &bOK));
    EXPECT_EQ(pzMain, pzGot);
    ASSERT_EQ(0, q3_GetDimensionWitnessL(pzDim, &pzGot, &bOK));
    EXPECT_EQ("left", FeatureName(pzGot));
    ASSERT_EQ(0, q3_GetDimensionStructuredValueCallout(pzDim, &pzGot, 12, &bOK));
    EXPECT_EQ("callout 12", FeatureName(pzGot));
    int32_t i = 0;
    ASSERT_EQ(0, q3_GetDimensionSecondValueCalloutPosition(pzDim, &i, 12, &bOK));
    EXPECT_EQ(-7, i);
    ASSERT_EQ(0, q3_GetDimensionNumCallouts(pzDim, &i, &bOK));
    EXPECT_EQ(13, i);
    double ad[3] = {};
    ASSERT_EQ(0, q3_GetDimensionCircleCenter(pzDim, ad, &bOK));
    EXPECT_EQ(std::vector<double>(adCenter, adCenter + 3), std::vector<double>(ad, ad + 3));
    EXPECT_EQ(4u, StoredType(pzDim, "$dim/circle-center")) << "a plain triple, neither point nor direction";
    char* pc = nullptr;
    int32_t n = 0;
    ASSERT_EQ(0, q3_GetDimensionPrefix(pzDim, &pc, &n, &bOK));
    EXPECT_EQ("R", anntest::TakeText(pc));

    double d = 0.0;
    ASSERT_EQ(0, q3_GetStructuredValueValue(pzMain, &d, &bOK));
    EXPECT_EQ(12.5, d);
    ASSERT_EQ(0, q3_GetStructuredValueToleranceLower(pzMain, &d, &bOK));
    EXPECT_EQ(-0.05, d);
    ASSERT_EQ(0, q3_GetStructuredValueValueAsString(pzMain, &pc, &n, &bOK));
    EXPECT_EQ("12,50", anntest::TakeText(pc));
    ASSERT_EQ(0, q3_GetStructuredValueHoleFitToleranceClassAsString(pzMain, &pc, &n, &bOK));
    EXPECT_EQ("H7", anntest::TakeText(pc));

    ASSERT_EQ(0, q3_GetDatumTargetDatum(pzTarget, &pzGot, &bOK));
    EXPECT_EQ("A", FeatureName(pzGot));
    _AX_ATTRIBUTE** apz = nullptr;
    ASSERT_EQ(0, q3_GetDatumTargetLeader(pzTarget, &apz, &n, &bOK));
    const std::vector<_AX_ATTRIBUTE*> vpzLeader = anntest::TakeArray(apz, n);
    ASSERT_EQ(1u, vpzLeader.size());
    EXPECT_EQ("leader", FeatureName(vpzLeader[0]));
    ASSERT_EQ(0, q3_GetDatumTargetMovableDirection(pzTarget, ad, &bOK));
    EXPECT_EQ(std::vector<double>(adDirection, adDirection + 3), std::vector<double>(ad, ad + 3));
    EXPECT_EQ(4u, StoredType(pzTarget, "$dtmt/movable-direction"));
    ASSERT_EQ(0, q3_GetDatumTargetValue1(pzTarget, &d, &bOK));
    EXPECT_EQ(4.0, d);
}

} // namespace
