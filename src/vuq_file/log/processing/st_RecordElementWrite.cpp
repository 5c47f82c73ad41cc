/*
 * Changes an element's transparency while keeping its colour id. Both live in one colour value, so
 * the id is read from the present colour, combined with the new transparency and stored as a new
 * "$Color".
 */
#include "vuq_file/log/processing/st_RecordElementWrite.h"

#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmMaterialColor.h"

namespace vuq {

int st_SetRecordTransparency(AX_ELEMENT* pzElement, int32_t iTransparency)
{
    const mox::KxmSmartPtr<mox::KxmElement> pz = st_RecordObject<mox::KxmElement>(pzElement);
    if (pz.IsNull())
        return 1;
    // Out of range values become opaque instead of being clamped: 101 gives 0, not 100.
    if (iTransparency < 0 || iTransparency > 100)
        iTransparency = 0;
    int iColorId = -1;
    mox::KxmMaterialColor* pzColor = nullptr;
    if (pz->GetMaterialColorProperty("$Color", &pzColor) && pzColor != nullptr) {
        const int iRc = ax_ConvertMaterialColorToQox2ColorId(pzColor->GetValue(), &iColorId);
        if (iRc != 0 && iRc != 2)
            return 2;
        if (iRc != 0)
            iColorId = -1;
    }
    AX_MATERIAL_COLOR zColor{};
    if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, iTransparency, &zColor) > 0)
        return 2;
    int bDefault = 0;
    int bOpaque = 0;
    // An element without a colour stays without one when the result would be the opaque default
    // anyway.
    if (pzColor == nullptr && ax_IsDefaultMaterialColor(zColor, &bDefault, &bOpaque) == 0 && bDefault != 0 &&
        bOpaque != 0)
        return 0;
    mox::KxmModelSession* pzSession = pz->GetModelSessionPointer();
    // The session supplies the instance for this value, so the element's present colour object is
    // replaced, not modified.
    mox::KxmMaterialColor* pzShared = pzSession == nullptr ? nullptr : pzSession->GetMaterialColorInstanceFor(zColor);
    if (pzShared == nullptr)
        return 2;
    pz->SetMaterialColorProperty("$Color", pzShared);
    return 0;
}

} // namespace vuq
