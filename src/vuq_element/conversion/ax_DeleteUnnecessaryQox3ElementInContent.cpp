#include "vuq_element/conversion/ax_DeleteUnnecessaryQox3ElementInContent.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2Assembly.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmComponent;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

int ax_DeleteUnnecessaryQox3ElementInContent(AX_ELEMENT* pzContent)
{
    return KXU_GUARD_RC("ax_DeleteUnnecessaryQox3ElementInContent", 99, [&] {
        if (pzContent == nullptr)
            AX_RAISE("upContent.pVoid != 0");
        char cType = 0;
        if (ax_GetElementType(pzContent, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        KxmSmartPtr<KxmOccurrence> pzOcc;
        if (static_cast<unsigned char>(cType) == AX_TYPE_ASSEMBLY) {
            if (ax_GetAssemblyQox3Occurrence(reinterpret_cast<_AX_ASSEMBLY*>(pzContent), &pzOcc) != 0)
                AX_RAISE("ax_GetAssemblyQox3Occurrence");
        } else if (static_cast<unsigned char>(cType) == AX_TYPE_BODY) {
            if (ax_GetBodyQox3Occurrence(reinterpret_cast<_AX_BODY*>(pzContent), &pzOcc) != 0)
                AX_RAISE("ax_GetBodyQox3Occurrence");
        } else {
            AX_RAISE("Invalid element type.");
        }
        st_DeleteUnnecessaryElements(pzOcc, KxmSmartPtr<KxmComponent>(), 1);
        return 0;
    });
}
