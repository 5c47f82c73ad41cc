/*
 * Reads and writes the "$Color" property of an element as two integers, a colour id and a
 * transparency. The getter converts the value of the stored shared colour; the setter builds one
 * colour from both numbers and passes it on to be stored. A failed step raises an exception inside
 * the guard, so callers see 99.
 */
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"

#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

namespace {

const char* const s_acColorKey = "$Color";

[[noreturn]] void st_Raise(const char* acText)
{
    throw KxuRuntimeErrorWithMsg(acText, __FILE__, __LINE__);
}

} // namespace

int ax_GetQox2ColorIdAndTransparencyFromMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                                   int* piColorId, int* piTransparency)
{
    return KXU_GUARD_RC("ax_GetQox2ColorIdAndTransparencyFromMoxElement", 99, [&] {
        // Either output may be null, but not both.
        if (pzElement.IsNull() || (piColorId == nullptr && piTransparency == nullptr))
            st_Raise("NULL pointer");
        mox::KxmMaterialColor* pzShared = nullptr;
        // A missing colour is a success, reported as id -1 and transparency 0.
        if (!pzElement->GetMaterialColorProperty(s_acColorKey, &pzShared) || pzShared == nullptr) {
            if (piColorId != nullptr)
                *piColorId = -1;
            if (piTransparency != nullptr)
                *piTransparency = 0;
            return 0;
        }
        const AX_MATERIAL_COLOR zColor = pzShared->GetValue();
        // Each output is converted only when asked for: a colour without an
        // RGB part still has a transparency.
        if (piColorId != nullptr && ax_ConvertMaterialColorToQox2ColorId(zColor, piColorId) != 0)
            st_Raise("ax_ConvertMaterialColorToQox2ColorId");
        // The id may already be written by now, so 99 does not mean that both outputs are
        // untouched.
        if (piTransparency != nullptr && ax_ConvertMaterialColorToQox2Transparency(zColor, piTransparency) != 0)
            st_Raise("ax_ConvertMaterialColorToQox2Transparency");
        return 0;
    });
}

int ax_SetQox2ColorIdAndTransparencyToMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement, int iColorId,
                                                 int iTransparency)
{
    return KXU_GUARD_RC("ax_SetQox2ColorIdAndTransparencyToMoxElement", 99, [&] {
        if (pzElement.IsNull())
            st_Raise("NULL pointer");
        // Only two negative numbers remove the colour. The getter's pair for no colour, -1 and 0,
        // goes on to the conversion and is refused there. Id 5 with transparency -1 is converted
        // as 5 with 0.
        if (iColorId < 0 && iTransparency < 0) {
            mox::MogRemoveElementProperty(pzElement, mox::KxmPropertyKey(s_acColorKey));
            return 0;
        }
        AX_MATERIAL_COLOR zColor{};
        // An unknown id (-1 from the conversion) is refused too: storing the
        // default colour in its place would lose the caller's value silently.
        if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, iTransparency < 0 ? 0 : iTransparency, &zColor) != 0)
            st_Raise("ax_ConvertQox2ColorIdToMaterialColor");
        // This call has its own guard and returns a code instead of throwing, so its failure must
        // be raised again here.
        if (ax_SetElementMaterialColorProperty(pzElement, zColor) != 0)
            st_Raise("ax_SetElementMaterialColorProperty");
        return 0;
    });
}
