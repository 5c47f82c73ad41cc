/*
 * Stores a key and value on an element through a setter of the object model, then enters the note
 * this creates into the attribute lists of its owner. Both public functions run through st_Set and
 * differ in the setter they pass and in how they report a key that is already set. Failures inside
 * the guarded blocks come back as 99.
 */
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_attribute/MogSetElementProperty.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// Both object model setters have this signature, which lets st_Set treat them alike: one flag for
// a refused key, one pointer for a note that must still be registered.
typedef void (*ST_SETTER)(const mox::KxmSmartPtr<mox::KxmElement>&, const char*, const char*, bool*,
                          mox::KxmSmartPtr<mox::KxmAttribute>*);

// 0 written or nothing to write, 1 when the key is already set.
int st_Set(AX_ELEMENT* pzElement, const char* acKey, const char* acValue, ST_SETTER pfSet)
{
    const mox::KxmSmartPtr<mox::KxmElement> pzOwner = vuq::KacElementCast::GetElementForAttrUse(pzElement, true);
    bool bAlreadySet = false;
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
    pfSet(pzOwner, acKey, acValue, &bAlreadySet, &pzAttr);
    // A refused key returns before the registration, so the owner's lists stay as they were.
    if (bAlreadySet)
        return 1;
    // The note found with the same value is handed out as null.
    if (!pzAttr.IsNull())
        st_RegisterNewPropertyNote(pzAttr);
    return 0;
}

} // namespace

void st_RegisterNewPropertyNote(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr)
{
    KXU_GUARD("st_RegisterNewPropertyNote", [&] {
        // The handle is fetched before the id is looked up because the failure branch below needs
        // it to delete the note.
        AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(pzAttr);
        AX_ELEMENT* pzOwner = vuq::KacElementCast::GetAttributeQox2Owner(pzAttr->GetElementOwner());
        KXU_ASSERT(pzOwner != 0);
        int iMax = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMax) != 0) {
            // Not registered yet: taken out again, so that no half-made note stays.
            AX_ELEMENT* pzGone = pzHandle;
            ax_delatr(&pzGone);
            throw KxuRuntimeErrorWithMsg("ax_MaxAttrIdOwner", __FILE__, __LINE__);
        }
        // The new id is one above the highest found: with iMax 7 the note gets 8, and with iMax 0
        // it gets 1.
        if (ax_UpdateAttributeInfo(pzHandle, iMax + 1, pzOwner) != 0)
            throw KxuRuntimeErrorWithMsg("ax_UpdateAttributeInfo", __FILE__, __LINE__);
    });
}

int ax_SetElementProperty(AX_ELEMENT* pzElement, const char* acKey, const char* acValue)
{
    static const char* const acName = "ax_SetElementProperty";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (st_Set(pzElement, acKey, acValue, &mox::MogSetElementProperty) != 0)
            return ax_Fail(acName, -1, "Different content is already set.");
        return 0;
    });
}

int ax_SetElementProperty2(AX_ELEMENT* pzElement, const char* acKey, const char* acValue)
{
    return KXU_GUARD_RC("ax_SetElementProperty2", 99, [&] {
        // The conflict is only returned, without ax_Fail, so a caller can probe for an existing
        // key quietly.
        return st_Set(pzElement, acKey, acValue, &mox::MogSetElementProperty2) != 0 ? -1 : 0;
    });
}
