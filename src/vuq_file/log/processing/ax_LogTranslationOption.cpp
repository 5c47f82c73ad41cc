#include "vuq_file/log/processing/ax_LogTranslationOption.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

namespace {

enum : int32_t { AX_ATTR_TYPE_TRANS_OPTIONS = 32 };

} // namespace

int ax_LogTranslationOption(const char* acName, const char* acValue)
{
    return KXU_GUARD_RC("ax_LogTranslationOption", 99, [&] {
        KXU_ASSERT(acName != 0);
        KXU_ASSERT(acValue != 0);
        _AX_MODEL* pzModel = ax_GetModel();
        KXU_ASSERT(pzModel != 0);
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzModel, &pzOwner) != 0 || pzOwner.IsNull())
            throw KxuRuntimeErrorWithMsg("ax_GetAttrOwnerQox3AttributeOwner", __FILE__, __LINE__);
        const mox::KxmPropertyKey zKey("$trans_options");
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(AX_ATTR_TYPE_TRANS_OPTIONS);
        if (pzAttr.IsNull()) {
            pzAttr = pzOwner->CreateAttribute();
            KXU_ASSERT(!pzAttr.IsNull());
            pzAttr->SetAttributeType(AX_ATTR_TYPE_TRANS_OPTIONS);
            pzAttr->SetIntegerProperty(zKey.GetArraySizeKey(), 0);
        }
        int32_t nText = 0;
        if (!pzAttr->GetIntegerProperty(zKey.GetArraySizeKey(), &nText) || nText < 0)
            throw KxuRuntimeErrorWithMsg("GetIntegerProperty", __FILE__, __LINE__);
        pzAttr->SetTextProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(nText)), acName);
        pzAttr->SetTextProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(nText) + 1), acValue);
        // The count is raised only once both texts are in place.
        pzAttr->SetIntegerProperty(zKey.GetArraySizeKey(), nText + 2);
        return 0;
    });
}
