/*
 * Checks the locator setters of the annotation interface against the properties they store. The
 * fixture makes one annotation attribute in a body and keeps its handle in two pointer types, one
 * for the creating call and one for the setters. Results are read from the attribute itself and
 * not through interface getters.
 */
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "mox_model/object/KxmAttribute.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Annotations are attributes of this type.
enum : int { ANNOTATION = 30001 };

class AnnotationSetterTest : public pmitest::PmiFixture {
protected:
    void SetUp() override
    {
        PmiFixture::SetUp();
        // A fatal failure here makes the test framework skip the test body, so the tests can rely
        // on the handle.
        ASSERT_EQ(0, ax_CreateAttribute(1, ANNOTATION, BodyA(), &m_pzHandle));
        m_pzAn = reinterpret_cast<_AX_ATTRIBUTE*>(m_pzHandle);
    }
    // Resolves the handle to the model object, for reading raw properties.
    mox::KxmSmartPtr<mox::KxmAttribute> Attribute() const
    {
        return axtest::BrepObjectOf<mox::KxmAttribute>(m_pzHandle);
    }

    AX_ELEMENT* m_pzHandle = nullptr;
    _AX_ATTRIBUTE* m_pzAn = nullptr;
};

TEST_F(AnnotationSetterTest, TheLocatorFieldsAreIntegersUnderTheirKeys)
{
    struct Case {
        const char* acKey;
        int (*pfnSet)(_AX_ATTRIBUTE*, int);
        int iValue;
    };
    const Case azCase[] = {
        {"$loc/o", q3_SetLocatorO, 1}, {"$loc/s", q3_SetLocatorS, 0}, {"$loc/k", q3_SetLocatorK, -4},
        {"$loc/c", q3_SetLocatorC, 7}, {"$loc/f", q3_SetLocatorF, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acKey);
        // Writes 99 first, so that a setter that adds to or keeps an existing value fails.
        ASSERT_EQ(0, c.pfnSet(m_pzAn, 99));
        ASSERT_EQ(0, c.pfnSet(m_pzAn, c.iValue));
        // Differs from every value in the table, so an unwritten output cannot pass.
        int32_t iRead = -100;
        EXPECT_TRUE(Attribute()->GetIntegerProperty(c.acKey, &iRead));
        EXPECT_EQ(c.iValue, iRead) << "the later value replaces the first";
    }
}

TEST_F(AnnotationSetterTest, HandlesOfNoLiveAttributeAreRefused)
{
    AX_ELEMENT* pzGone = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(2, ANNOTATION, BodyA(), &pzGone));
    // This reference keeps the object in memory after DeleteElement, so the handle names a deleted
    // element and not freed memory.
    mox::KxmSmartPtr<mox::KxmObject> pzHeld(reinterpret_cast<mox::KxmObjectHeader*>(pzGone));
    static_cast<mox::KxmElement*>(pzHeld.Get())->DeleteElement();
    struct Case {
        const char* acName;
        AX_ELEMENT* pzHandle;
    };
    const Case azCase[] = {
        {"null", nullptr},
        {"face", m_zCubeA.vFace[0]},
        {"body record", BodyA()},
        {"deleted attribute", pzGone},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_SetLocatorO(reinterpret_cast<_AX_ATTRIBUTE*>(c.pzHandle), 1));
        EXPECT_TRUE(QrvErrorLogScope::Raised("pzAn"));
        EXPECT_TRUE(QrvErrorLogScope::HasName("q3_SetLocatorO"));
    }
    int32_t iRead = 0;
    // The fixture's own attribute was not passed to any of the refused calls and must not have
    // received the value.
    EXPECT_FALSE(Attribute()->GetIntegerProperty("$loc/o", &iRead));
}

} // namespace
