#include "vuq_element/element_ops/properties/ax_CreateAssyElement.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/properties/ax_HandleInstancePath.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The owner given, or the current model; a negative id becomes the owner's
// next. 0; 2.
int st_OwnerAndId(const char* acFn, AX_ELEMENT* pzOwner, int* piId, AX_ELEMENT** ppzOwner)
{
    *ppzOwner = pzOwner != nullptr ? pzOwner : reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
    if (*piId >= 0)
        return 0;
    int iMax = 0;
    if (ax_MaxAttrIdOwner(*ppzOwner, &iMax) != 0)
        return ax_Fail(acFn, 2, "ax_MaxAttrIdOwner");
    *piId = iMax + 1;
    return 0;
}

} // namespace

int ax_CreateAssyElement(int iId, AX_ELEMENT* pzAssembly, int nMember, AX_ELEMENT** apzMember,
                         AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    static const char* const acFn = "ax_CreateAssyElement";
    return KXU_GUARD_RC(acFn, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        AX_ELEMENT* pzOwner = nullptr;
        const int iOwner = st_OwnerAndId(acFn, pzAssembly, &iId, &pzOwner);
        if (iOwner != 0)
            return iOwner;
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttribute(iId, AX_ATTR_ASSY_ELEMENT, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acFn, 3, "ax_CreateAttribute");
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        AX_ELEMENT* pzPath = nullptr;
        if (ax_CreateInstancePath(-1, pzAssembly, nMember, apzMember, &pzPath) != 0 || pzPath == nullptr)
            return ax_Fail(acFn, 4, "ax_CreateInstancePath");
        if (ax_ForceToAttachAttribute(pzPath, pzAttr) > 0)
            return ax_Fail(acFn, 5, "ax_ForceToAttachAttribute");
        if (ax_ForceToAttachAttribute(pzElement, pzAttr) > 0)
            return ax_Fail(acFn, 6, "ax_ForceToAttachAttribute");
        return 0;
    });
}

int ax_CreateAssyElementDirect(int iId, AX_ELEMENT* pzOwner, AX_ELEMENT* pzBody, AX_ELEMENT* pzElement,
                               AX_ELEMENT** ppzAttr)
{
    static const char* const acFn = "ax_CreateAssyElementDirect";
    return KXU_GUARD_RC(acFn, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        AX_ELEMENT* pzAttrOwner = nullptr;
        const int iOwner = st_OwnerAndId(acFn, pzOwner, &iId, &pzAttrOwner);
        if (iOwner != 0)
            return iOwner;
        if (pzBody == nullptr) {
            ax_ErrorPushHere(acFn, 0, "NULL input body");
            return 3;
        }
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttribute(iId, AX_ATTR_ASSY_ELEMENT, pzAttrOwner, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acFn, 3, "ax_CreateAttribute");
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        if (ax_ForceToAttachAttribute(pzBody, pzAttr) > 0)
            return ax_Fail(acFn, 5, "ax_ForceToAttachAttribute");
        if (pzElement == nullptr)
            return 0;
        _AX_BODY* pzElementBody = nullptr;
        if (ax_GetElementBody(pzElement, &pzElementBody) != 0)
            return ax_Fail(acFn, 6, "ax_GetElementBody");
        // An element of another body is not meant through this body.
        if (reinterpret_cast<AX_ELEMENT*>(pzElementBody) == pzBody && ax_ForceToAttachAttribute(pzElement, pzAttr) > 0)
            return ax_Fail(acFn, 6, "ax_ForceToAttachAttribute");
        return 0;
    });
}
