/*
 * Creates attributes of type 23 and writes their content as properties. MogCreateUserAttribute
 * uses a local helper that checks the key and value type, creates the attribute and fills it
 * through MogSetUserAttributeData. MogCreateModelUserAttribute builds on that: it takes the owner
 * from the kind of element given and, for a representation or an occurrence tree, attaches the new
 * attribute too.
 */
#include "mox_attribute/MogCreateUserAttribute.h"

#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_attribute/MogAttachAttribute.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_attribute/mox_attribute_model_impl.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstring>
#include <string>

namespace mox {

namespace {

enum : int32_t { st_AX_USER_ATTR = 23 };

void st_CreateUserAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iType, const char* acKey,
                            const char* acValue, const char* acSubtype, KxmSmartPtr<KxmAttribute>* ppzAttr)
{
    KXU_GUARD("st_CreateUserAttribute", [&] {
        // Both checks run before the attribute is created, so a null key or a type outside 0 to 5
        // adds nothing to the owner. MogSetUserAttributeData does not check the range itself.
        KXU_ASSERT(acKey != NULL);
        KXU_ASSERT(iType >= 0 && iType <= 5);
        KxmSmartPtr<KxmAttribute> pzAttr;
        MogCreateAttribute(st_AX_USER_ATTR, pzOwner, &pzAttr);
        MogSetUserAttributeData(pzAttr, iType, acKey, acValue, acSubtype);
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
    });
}

} // namespace

void MogCreateUserAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iType, const char* acKey,
                            const char* acValue, KxmSmartPtr<KxmAttribute>* ppzAttr)
{
    KXU_GUARD("MogCreateUserAttribute",
              [&] { st_CreateUserAttribute(pzOwner, iType, acKey, acValue, nullptr, ppzAttr); });
}

void MogSetUserAttributeData(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t iType, const char* acKey,
                             const char* acValue, const char* acSubtype)
{
    KXU_GUARD("MogSetUserAttributeData", [&] {
        char acType[16];
        // The number is right-aligned in eight columns, so type 3 is stored as seven spaces and
        // "3". Even the longest int32_t value, with 11 characters, fits the 16 bytes.
        mog_sprintf(acType, "%8" PRId32, iType);
        MogAddAttributeProperty(pzAttr, "USER_VALUE_TYPE", acType, 0);
        MogAddAttributeProperty(pzAttr, "USER_KEY", acKey, 1);
        if (acValue != nullptr) {
            std::string strValue = acValue;
            // The whole text is compared, so for type 3 both "00" and "0\n1" become "1". This
            // happens before the split, so such a value always gives a single property.
            if (iType == 3 && strValue != "0")
                strValue = "1";
            // One property per line; a trailing line feed gives a last empty line.
            size_t nStart = 0;
            for (;;) {
                const size_t nEnd = strValue.find('\n', nStart);
                // Without a further line feed nEnd is npos, which as a length makes substr take
                // the rest. For "a\nb" the first pass finds nEnd = 1 and stores "a", then nStart =
                // 2 and the second pass stores "b" and leaves the loop.
                const std::string strLine = strValue.substr(nStart, nEnd == std::string::npos ? nEnd : nEnd - nStart);
                MogAddAttributeProperty(pzAttr, "USER_VALUE", strLine.c_str(), 1);
                if (nEnd == std::string::npos)
                    break;
                nStart = nEnd + 1;
            }
        }
        if (acSubtype != nullptr)
            MogAddAttributeProperty(pzAttr, "USER_SUBTYPE", acSubtype, 1);
    });
}

void MogCreateModelUserAttribute(const KxmSmartPtr<KxmElement>& pzElement, int32_t iType, const char* acKey,
                                 const char* acValue, KxmSmartPtr<KxmAttribute>* ppzAttr)
{
    KXU_GUARD("MogCreateModelUserAttribute", [&] {
        KxmSmartPtr<KxmAttribute> pzAttr;
        KxmSmartPtr<KxmCompRep> pzRep;
        KxmSmartPtr<KxmOccTree> pzTree;
        KxmSmartPtr<KxmComponent> pzComp;
        if (pzElement.DynamicCast(pzRep) || pzElement.DynamicCast(pzTree)) {
            const KxmModelSessionPtr pzSession = pzElement->GetModelSession();
            KXU_ASSERT(!pzSession.IsNull());
            MogCreateUserAttribute(pzSession->GetModelComponent(), iType, acKey, acValue, &pzAttr);
            int32_t bAttachedElemNotExist = 0;
            int32_t bAttrIsLinked = 0;
            // The link goes to the owner of pzElement and not to pzElement itself, so the
            // attribute has to be looked up on that component later.
            MogAttachAttribute(KxmSmartPtr<KxmElement>(pzElement->GetElementOwner()), pzAttr, 1,
                               &bAttachedElemNotExist, &bAttrIsLinked);
            KXU_ASSERT(!bAttachedElemNotExist && !bAttrIsLinked);
        } else if (pzElement.DynamicCast(pzComp)) {
            // A component other than the session's model component is refused before anything is
            // created. For the accepted one, being the owner is enough and no attach call follows.
            if (!st_IsModelComponentOfSession(KxmSmartPtr<KxmElement>(pzComp)))
                KXU_THROW("pzComp->GetModelSession()->IsModelComponentForMoxInternalUse(pzComp)");
            MogCreateUserAttribute(KxmSmartPtr<KxmElementOwner>(pzComp), iType, acKey, acValue, &pzAttr);
        } else {
            KXU_THROW("Illegal element to attach model user attribute");
        }
        // The caller's pointer is set after the last check, so it keeps its old value when the
        // call fails.
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
    });
}

} // namespace mox
