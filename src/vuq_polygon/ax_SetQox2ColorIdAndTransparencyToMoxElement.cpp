#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"

#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

namespace {

const char* const s_acColorKey = "$Color";

} // namespace

int ax_GetQox2ColorIdAndTransparencyFromMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                                   int* piColorId, int* piTransparency)
{
    return KXU_GUARD_RC("ax_GetQox2ColorIdAndTransparencyFromMoxElement", 99, [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(piColorId != 0 || piTransparency != 0);
        int iColorId = -1;
        int iTransparency = 0;
        mox::KxmMaterialColor* pzShared = nullptr;
        if (pzElement->GetMaterialColorProperty(s_acColorKey, &pzShared) && pzShared != nullptr) {
            const AX_MATERIAL_COLOR zColor = pzShared->GetValue();
            // 2: the colour has no RGB (or no alpha); that part keeps its default.
            int iRc = ax_ConvertMaterialColorToQox2ColorId(zColor, &iColorId);
            if (iRc == 2)
                iColorId = -1;
            else if (iRc != 0)
                throw KxuRuntimeErrorWithMsg("ax_ConvertMaterialColorToQox2ColorId", __FILE__, __LINE__);
            iRc = ax_ConvertMaterialColorToQox2Transparency(zColor, &iTransparency);
            if (iRc == 2)
                iTransparency = 0;
            else if (iRc != 0)
                throw KxuRuntimeErrorWithMsg("ax_ConvertMaterialColorToQox2Transparency", __FILE__, __LINE__);
        }
        if (piColorId != nullptr)
            *piColorId = iColorId;
        if (piTransparency != nullptr)
            *piTransparency = iTransparency;
        return 0;
    });
}

int ax_SetQox2ColorIdAndTransparencyToMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement, int iColorId,
                                                 int iTransparency)
{
    return KXU_GUARD_RC("ax_SetQox2ColorIdAndTransparencyToMoxElement", 99, [&] {
        KXU_ASSERT(!pzElement.IsNull());
        if (iColorId < 0 && iTransparency < 0) {
            mox::MogRemoveElementProperty(pzElement, mox::KxmPropertyKey(s_acColorKey));
            return 0;
        }
        AX_MATERIAL_COLOR zColor{};
        // -1: an id that is not valid; the default colour was stored.
        const int iRc = ax_ConvertQox2ColorIdToMaterialColor(iColorId, iTransparency < 0 ? 0 : iTransparency, &zColor);
        if (iRc != 0 && iRc != -1)
            throw KxuRuntimeErrorWithMsg("ax_ConvertQox2ColorIdToMaterialColor", __FILE__, __LINE__);
        if (ax_SetElementMaterialColorProperty(pzElement, zColor) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetElementMaterialColorProperty", __FILE__, __LINE__);
        return 0;
    });
}
