/*
 * Wraps an attribute of type AX_CAPTURE and reads or writes its active flag as a bool property.
 * Creation goes from the session to its model component, which makes a bare attribute. The type is
 * set on that attribute before the wrapper is built around it, because both constructors refuse
 * any other type.
 */
#include "mox_attribute/KxmCapture.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

const char st_acActiveKey[] = "$Active";

} // namespace

KxmCapture::KxmCapture(KxmObject* pzObject) : KxmCameraBase(pzObject)
{
    // Null is tested first because the type check below reads through the pointer.
    if (m_pzAttribute.IsNull()) {
        // A constructor that throws never reaches ~KxmCapture, so the attribute is released by
        // hand before the throw.
        ReleaseAttribute();
        KXU_THROW("!m_pzAttribute.IsNull()");
    }
    if (m_pzAttribute->GetAttributeType() != AX_CAPTURE) {
        ReleaseAttribute();
        KXU_THROW("m_pzAttribute->GetAttributeType() == AX_CAPTURE");
    }
}

KxmCapture::KxmCapture(const KxmSmartPtr<KxmAttribute>& pzAttribute) : KxmCameraBase(pzAttribute)
{
    if (m_pzAttribute.IsNull()) {
        ReleaseAttribute();
        KXU_THROW("!m_pzAttribute.IsNull()");
    }
    if (m_pzAttribute->GetAttributeType() != AX_CAPTURE) {
        ReleaseAttribute();
        KXU_THROW("m_pzAttribute->GetAttributeType() == AX_CAPTURE");
    }
}

KxmCapture::~KxmCapture() = default;

KxmSmartPtr<KxmAttribute> KxmCapture::CreateCapture(const KxmModelSessionPtr& pzModel, int32_t iActiveFlag)
{
    return KXU_GUARD("KxmCapture::CreateCapture", [&] {
        KXU_ASSERT(!pzModel.IsNull());
        return CreateCapture3(pzModel->GetModelComponent(), iActiveFlag);
    });
}

KxmSmartPtr<KxmAttribute> KxmCapture::CreateCapture3(const KxmSmartPtr<KxmElementOwner>& pzOwner3,
                                                     int32_t iActiveFlag)
{
    return KXU_GUARD("KxmCapture::CreateCapture3", [&] {
        KXU_ASSERT(!pzOwner3.IsNull());
        KxmSmartPtr<KxmAttribute> pzAttr = pzOwner3->CreateAttribute();
        KXU_ASSERT(!pzAttr.IsNull());
        pzAttr->SetAttributeType(AX_CAPTURE);
        // The temporary wrapper lives for this statement alone; the caller gets the attribute, not
        // the wrapper.
        KxmCapture(pzAttr).SetActiveFlag(iActiveFlag);
        return pzAttr;
    });
}

void KxmCapture::SetActiveFlag(int32_t iFlag)
{
    KXU_GUARD("KxmCapture::SetActiveFlag", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        m_pzAttribute->SetBoolProperty(st_acActiveKey, iFlag != 0);
    });
}

bool KxmCapture::GetActiveFlag(bool* pbActiveFlag) const
{
    return KXU_GUARD("KxmCapture::GetActiveFlag", [&] {
        KXU_ASSERT(!m_pzAttribute.IsNull());
        KXU_ASSERT(pbActiveFlag != NULL);
        // The result says whether the flag is present, not its value: an inactive capture returns
        // true and sets *pbActiveFlag to false.
        return m_pzAttribute->GetBoolProperty(st_acActiveKey, pbActiveFlag);
    });
}

} // namespace mox
