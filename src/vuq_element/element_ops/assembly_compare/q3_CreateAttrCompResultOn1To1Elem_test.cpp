// Attribute comparison results written and read back through the readers:
// one table of result types with the values each keeps, the validity rules,
// and the failures that leave no attribute behind.
#include "vuq_element/element_ops/assembly_compare/q3_CreateAttrCompResultOn1To1Elem.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetAttrCompResultOn1To1ElemData.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using mox::KxmSmartPtr;

namespace {

// Gives each test a unit cube and its component representation, which serves as owner of the
// attributes. The cube's faces are the elements the results refer to.
class CompResultTest : public axtest::KernelBodyFixture {
protected:
    // The base set-up has to run first because the plugins are registered on its session. The
    // cube's handles are kept in m_zCube so that faces can be picked by index.
    void SetUp() override
    {
        axtest::KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &m_pzRep));
    }
    // Our reference to the representation is dropped before the base fixture tears down what it
    // set up.
    void TearDown() override
    {
        m_pzRep.Release();
        axtest::KernelBodyFixture::TearDown();
    }
    // Converts a kernel face handle into the model element the creators expect. An index outside
    // the cube's faces throws through at().
    KxmSmartPtr<mox::KxmElement> Face(int i) const
    {
        return KxmSmartPtr<mox::KxmElement>(axtest::BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace.at(i)).Get());
    }
    KxmSmartPtr<mox::KxmElementOwner> Owner() const { return KxmSmartPtr<mox::KxmElementOwner>(m_pzRep.Get()); }
    // Counts the non-null attributes in the scope of the representation that Owner() returns.
    // Comparing the count before and after a call shows whether a failed creation left one behind.
    size_t AttributeCount() const
    {
        size_t n = 0;
        for (KxmSmartPtr<mox::KxmAttribute> pz : m_pzRep->GetCompRepScope()->GetAttributeList())
            n += pz.IsNull() ? 0 : 1;
        return n;
    }
    axtest::BrepHandles m_zCube;
    KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    QrvErrorLogScope m_zLog;
};

// One row of the round-trip table: fnFill sets the input for eType, and fnCheck looks at what the
// getter returned. The types are given as plain numbers, so a changed enum value shows up here.
struct ResultCase {
    const char* acName;
    int32_t eType;
    std::function<void(KRK_COMP_ATTR_RESULT&)> fnFill;
    std::function<void(const KRK_COMP_ATTR_RESULT&)> fnCheck;
};

TEST_F(CompResultTest, EveryResultTypeReadsBackWhatWasWritten)
{
    // Face 3 is used here because the result itself is attached to face 0. Mixing up the related
    // element and the 1-to-1 element would therefore fail the comparison.
    mox::KxmElement* pzRel = Face(3).Get();
    const ResultCase azCase[] = {
        {"no correspondence", 0, [](KRK_COMP_ATTR_RESULT& r) { r.m_strText = "missing"; },
         [](const KRK_COMP_ATTR_RESULT& r) { EXPECT_EQ("missing", r.m_strText); }},
        {"colour", 1, [](KRK_COMP_ATTR_RESULT& r) { r.m_adValue[0] = 0.25, r.m_adValue[3] = 1.0; },
         [](const KRK_COMP_ATTR_RESULT& r) {
             // The getter only ever clears this flag, so the 1 is the default of a fresh result
             // left untouched.
             EXPECT_EQ(1, r.m_bValid);
             EXPECT_EQ(0.25, r.m_adValue[0]);
             EXPECT_EQ(1.0, r.m_adValue[3]);
         }},
        {"invisible", 2, [](KRK_COMP_ATTR_RESULT& r) { r.m_iValue = 0; },
         [](const KRK_COMP_ATTR_RESULT& r) { EXPECT_EQ(0, r.m_iValue); }},
        {"layer not stored", 3, [](KRK_COMP_ATTR_RESULT& r) { r.m_bValid = 0, r.m_iValue2 = 8; },
         [](const KRK_COMP_ATTR_RESULT& r) { EXPECT_EQ(0, r.m_bValid); }},
        {"layer", 3, [](KRK_COMP_ATTR_RESULT& r) { r.m_iValue2 = 8; },
         [](const KRK_COMP_ATTR_RESULT& r) { EXPECT_EQ(8, r.m_iValue2); }},
        {"matrix", 5, [](KRK_COMP_ATTR_RESULT& r) { for (int i = 0; i < 16; ++i) r.m_adValue[i] = i * 0.5; },
         [](const KRK_COMP_ATTR_RESULT& r) { for (int i = 0; i < 16; ++i) EXPECT_EQ(i * 0.5, r.m_adValue[i]); }},
        {"related element", 9, [&](KRK_COMP_ATTR_RESULT& r) { r.m_pzRelElem = pzRel; },
         [&](const KRK_COMP_ATTR_RESULT& r) { EXPECT_EQ(pzRel, r.m_pzRelElem); }},
        {"user attribute, second text only", 12,
         [](KRK_COMP_ATTR_RESULT& r) { r.m_bValid = 0, r.m_strText2 = "second"; },
         [](const KRK_COMP_ATTR_RESULT& r) {
             // With m_bValid at 0 the first text is not written, and the getter clears the flag
             // because the property is missing. The second text has its own flag and is not
             // affected.
             EXPECT_EQ(0, r.m_bValid);
             EXPECT_EQ(1, r.m_bValid2);
             EXPECT_EQ("second", r.m_strText2);
         }},
        {"a text type", 120, [](KRK_COMP_ATTR_RESULT& r) { r.m_strText = "weld"; },
         [](const KRK_COMP_ATTR_RESULT& r) { EXPECT_EQ("weld", r.m_strText); }},
        {"camera element visibility", 203, [&](KRK_COMP_ATTR_RESULT& r) { r.m_iValue = 1, r.m_iValue2 = 4, r.m_pzRelElem = pzRel; },
         [&](const KRK_COMP_ATTR_RESULT& r) {
             // The set number is in m_iValue2 for this type and in m_iValue for the colour type
             // below.
             EXPECT_EQ(4, r.m_iValue2);
             EXPECT_EQ(pzRel, r.m_pzRelElem);
         }},
        {"camera element colour", 206, [&](KRK_COMP_ATTR_RESULT& r) { r.m_adValue[2] = 0.5, r.m_iValue = 6, r.m_pzRelElem = pzRel; },
         [&](const KRK_COMP_ATTR_RESULT& r) {
             EXPECT_EQ(0.5, r.m_adValue[2]);
             EXPECT_EQ(6, r.m_iValue);
             // No occurrence was filled in, so none was stored, and the getter must accept that
             // and return null.
             EXPECT_EQ(nullptr, r.m_pzOcc);
         }},
    };
    // Starts at 1 because an id must be above 0, and grows with each row so that reading another
    // row's attribute would be noticed.
    int iCorre = 1;
    for (const ResultCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        // Input and output are fresh in each round. Values or cleared flags left from an earlier
        // row would otherwise hide a property that was not read.
        KRK_COMP_ATTR_RESULT zIn;
        zIn.m_eType = z.eType;
        // Set to a value other than -1, since -1 would not be stored.
        zIn.m_iIsSource = 1;
        z.fnFill(zIn);
        KxmSmartPtr<mox::KxmAttribute> pzAttr;
        ASSERT_EQ(0, q3_CreateAttrCompResultOn1To1Elem(iCorre, 2, Face(0), Owner(), zIn, &pzAttr))
            << axtest::ErrorStackText();
        ASSERT_FALSE(pzAttr.IsNull());
        int iCorreOut = 0, iTarget = 0;
        KxmSmartPtr<mox::KxmElement> pzElem;
        KRK_COMP_ATTR_RESULT zOut;
        ASSERT_EQ(0, q3_GetAttrCompResultOn1To1ElemData(pzAttr, &iCorreOut, &iTarget, &pzElem, &zOut))
            << axtest::ErrorStackText();
        EXPECT_EQ(iCorre, iCorreOut);
        EXPECT_EQ(2, iTarget);
        EXPECT_EQ(Face(0).Get(), pzElem.Get());
        EXPECT_EQ(z.eType, zOut.m_eType);
        EXPECT_EQ(1, zOut.m_iIsSource);
        z.fnCheck(zOut);
        ++iCorre;
    }
}

TEST_F(CompResultTest, FailedCreationsLeaveNoAttribute)
{
    const size_t nBefore = AttributeCount();
    KRK_COMP_ATTR_RESULT zResult;
    // Type 11 has no case and is outside the text ranges. The attribute has been made by the time
    // this is found, so the test covers the deletion and not just the early checks.
    zResult.m_eType = 11;
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    EXPECT_EQ(20, q3_CreateAttrCompResultOn1To1Elem(1, 2, Face(0), Owner(), zResult, &pzAttr));
    EXPECT_TRUE(pzAttr.IsNull());
    EXPECT_EQ(nBefore, AttributeCount());
    // Type 0 is supported, which leaves the id of 0 as the only reason for the 99 below.
    zResult.m_eType = 0;
    EXPECT_EQ(99, q3_CreateAttrCompResultOn1To1Elem(0, 2, Face(0), Owner(), zResult, &pzAttr));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "iCorreID > 0"));
    EXPECT_EQ(nBefore, AttributeCount());
    // The kinds are told apart by attribute type.
    ASSERT_EQ(0, q3_CreateAttrCompResultOn1To1Elem(1, 2, Face(0), Owner(), zResult, &pzAttr));
    // The attribute was made with the general kind, so the PMI getter stops at its type check with
    // 10. It touches no output before that, and all of them may be null.
    EXPECT_EQ(10, q3_GetPmiAttrCompResultOn1To1ElemData(pzAttr, nullptr, nullptr, nullptr, nullptr));
}

// nValue is how many of the nine doubles should survive for the element type.
struct PolygonCase {
    const char* acName;
    int iTargetType;
    int nValue;
};

TEST_F(CompResultTest, APolygonResultKeepsThePointsOfItsElementType)
{
    // Types 5 and 3 have counts of their own, and 4 stands for the rest, which use 6.
    const PolygonCase azCase[] = {{"multi-point", 5, 3}, {"multi-triangle", 3, 9}, {"multi-polyline", 4, 6}};
    for (const PolygonCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        KRK_COMP_ATTR_RESULT zResult;
        // A simple visibility result is enough here, as only the polygon properties are being
        // tested.
        zResult.m_eType = 2;
        zResult.m_iValue = 1;
        const double adPoint[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        KxmSmartPtr<mox::KxmAttribute> pzAttr;
        ASSERT_EQ(0, q3_CreatePolygonAttrCompResultOn1To1Elem(3, z.iTargetType, Face(1), Owner(), zResult, 12, adPoint,
                                                              &pzAttr))
            << axtest::ErrorStackText();
        // The -1 markers differ from all the input points, so they show which entries the getter
        // left alone.
        double adOut[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
        int nNumber = 0;
        // The element type is not asked for, yet the getter still needs it for the point count and
        // reads it into a local.
        ASSERT_EQ(0, q3_GetPolygonAttrCompResultOn1To1ElemData(pzAttr, nullptr, nullptr, nullptr, nullptr, &nNumber,
                                                               adOut))
            << axtest::ErrorStackText();
        EXPECT_EQ(12, nNumber);
        // For the multi-point this expects 1, 2, 3 and then six times -1.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(i < z.nValue ? adPoint[i] : -1.0, adOut[i]) << i;
    }
}

} // namespace
