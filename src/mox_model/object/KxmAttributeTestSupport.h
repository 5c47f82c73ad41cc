// Test support of the attribute tests: a session whose family knows
// attributes and a plain element class, and helpers for texts and logs.
#ifndef KXM_ATTRIBUTE_TEST_SUPPORT_H
#define KXM_ATTRIBUTE_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

#include <string>

namespace mox {
namespace test {

// An element for attributes to refer to; it claims to be in the scope the
// test gives it (not counted).
class TstAttrTarget : public KxmElement {
    KXM_DECLARE_DYNCREATE(TstAttrTarget)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override
    {
        return KxmSmartPtr<KxmElementOwnerScope>(m_pScope);
    }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
    KxmElementOwnerScope* m_pScope = nullptr;
};

// A scope whose owner the test gives it (not counted).
class TstAttrScope : public KxmElementOwnerScope {
    KXM_DECLARE_DYNCREATE(TstAttrScope)
public:
    KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override { return KxmSmartPtr<KxmElementOwner>(m_pOwner); }
    KxmElementOwner* m_pOwner = nullptr;
};

// An owner at the top, with a child scope of its own.
class TstAttrOwner : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(TstAttrOwner)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override { return m_pzScope; }
    KxmSmartPtr<TstAttrScope> m_pzScope;
};

inline KxuString Text(const std::string& str)
{
    return KxuString(str, KxuString::GetCurrentCharSetMode());
}

inline std::string Str(const KxuString& str)
{
    KxuString strCopy = str;
    return strCopy.GetString();
}

// The failed check is logged where it is thrown, the operation where the
// exception passes.
inline bool Logged(const KxmTestErrorStack& zStack, const char* acName, const char* acCheck)
{
    return zStack.Has("KxuRuntimeError", acCheck) && zStack.Has(acName, "");
}

class KxmAttributeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_eSavedMode = KxuString::GetCurrentCharSetMode();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_ACP);
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstAttrTarget));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstAttrScope));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstAttrOwner));
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }
    void TearDown() override
    {
        m_pzSession.Reset();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eSavedMode);
    }

    KxmAttributePtr MakeAttribute(int32_t iType = 0)
    {
        KxmAttributePtr pzAttr = MogCreateObject<KxmAttribute>(m_pzSession->GetObjectFamily());
        if (iType != 0)
            pzAttr->SetAttributeType(iType);
        return pzAttr;
    }
    KxmSmartPtr<TstAttrTarget> MakeTarget() { return MogCreateObject<TstAttrTarget>(m_pzSession->GetObjectFamily()); }
    KxmSmartPtr<TstAttrScope> MakeScope() { return MogCreateObject<TstAttrScope>(m_pzSession->GetObjectFamily()); }
    // An owner and its scope, linked both ways.
    KxmSmartPtr<TstAttrOwner> MakeOwner()
    {
        KxmSmartPtr<TstAttrOwner> pzOwner = MogCreateObject<TstAttrOwner>(m_pzSession->GetObjectFamily());
        pzOwner->m_pzScope = MakeScope();
        pzOwner->m_pzScope->m_pOwner = pzOwner.Get();
        return pzOwner;
    }
    // The uncounted back links must not outlive what they point at.
    static void Unlink(const KxmSmartPtr<TstAttrOwner>& pzOwner) { pzOwner->m_pzScope->m_pOwner = nullptr; }

    KxmModelSessionPtr m_pzSession;
    KxuCharSetMode m_eSavedMode = KXU_CHARSET_ACP;
};

} // namespace test
} // namespace mox

#endif
