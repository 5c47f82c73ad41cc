/*
 * Reads, writes and removes material colours stored as keyed properties of an attribute. Each
 * entry point turns the handle into its live attribute object through st_AttributeElement and
 * works inside KXU_GUARD_RC, so a raise in the body or in that helper ends as return code 99. The
 * setter for colour ids converts the id and then goes through the setter for whole colours.
 */
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

using mox::KxmSmartPtr;

namespace {

// Raises instead of returning null, so callers use the result unchecked but must call it inside a
// guard.
KxmSmartPtr<mox::KxmElement> st_AttributeElement(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pzAttribute = st_access::ObjectOfHandle<mox::KxmAttribute>(pzAttr, AX_TYPE_ATTRIBUTE);
    if (pzAttribute == nullptr)
        AX_RAISE("NULL pointer");
    return KxmSmartPtr<mox::KxmElement>(pzAttribute);
}

} // namespace

int ax_GetAttributeMaterialColor(AX_ELEMENT* pzAttr, const mox::KxmPropertyKey& key, mox::MogMaterialColor* pzColor,
                                 int* pbFound)
{
    return KXU_GUARD_RC("ax_GetAttributeMaterialColor", 99, [&] {
        if (pzColor == nullptr || pbFound == nullptr)
            AX_RAISE("NULL pointer");
        const KxmSmartPtr<mox::KxmElement> pzElement = st_AttributeElement(pzAttr);
        // The found flag is cleared only after the handle has resolved, so a dead attribute leaves
        // both outputs as they were. A missing property is a normal result: 0 is returned and
        // *pzColor stays untouched.
        mox::KxmMaterialColor* pzShared = nullptr;
        *pbFound = 0;
        if (pzElement->GetMaterialColorProperty(key, &pzShared) && pzShared != nullptr) {
            *pzColor = pzShared->GetValue();
            *pbFound = 1;
        }
        return 0;
    });
}

int ax_SetAttributeMaterialColor(AX_ELEMENT* pzAttr, const mox::KxmPropertyKey& key,
                                 const mox::MogMaterialColor* pzColor)
{
    return KXU_GUARD_RC("ax_SetAttributeMaterialColor", 99, [&] {
        if (pzColor == nullptr)
            AX_RAISE("NULL pointer");
        if (ax_SetElementMaterialColorProperty(st_AttributeElement(pzAttr), key, *pzColor) != 0)
            AX_RAISE("ax_SetElementMaterialColorPropertyByKey");
        return 0;
    });
}

int ax_SetAttributeMaterialColorRgb(AX_ELEMENT* pzAttr, const mox::KxmPropertyKey& key, int iColorId)
{
    return KXU_GUARD_RC("ax_SetAttributeMaterialColorRgb", 99, [&] {
        const KxmSmartPtr<mox::KxmElement> pzElement = st_AttributeElement(pzAttr);
        // Tested before the conversion, because -1 asks for removal and is not an id to look up.
        // The attribute is resolved first, so a dead one is reported for -1 as well.
        if (iColorId == -1) {
            mox::MogRemoveElementProperty(pzElement, key);
            return 0;
        }
        mox::MogMaterialColor zColor;
        if (ax_ConvertQox2ColorIdToMaterialColorRgb(iColorId, &zColor) != 0)
            AX_RAISE("ax_ConvertQox2ColorIdToMaterialColorRgb");
        // This setter has its own guard and returns a code, which is raised again here so that the
        // failure also ends this function with 99.
        if (ax_SetAttributeMaterialColor(pzAttr, key, &zColor) != 0)
            AX_RAISE("ax_SetAttributeMaterialColor");
        return 0;
    });
}
