#include "vuq_topology/volume_cut/face_set/ax_HandleIntTryPosAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

using mox::KxmAttribute;
using mox::KxmSmartPtr;

const char* const KEY_VERTEX = "$Vertex";
const char* const KEY_INT_EDGE = "$IntEdge";
const char* const KEY_VTX_IN_FACE = "$VtxInFace";

KxmSmartPtr<KxmAttribute> st_Qox3Of(AX_ELEMENT* pzAttr)
{
    KxmSmartPtr<KxmAttribute> pzAttribute = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    AX_CHECK(!pzAttribute.IsNull());
    return pzAttribute;
}

void st_Link(const KxmSmartPtr<KxmAttribute>& pzAttribute, const char* acKey, AX_ELEMENT* pzElement)
{
    pzAttribute->InsertElementProperty(acKey, vuq::KacElementCast::GetElementForAttrUse(pzElement, true));
}

// The one element under the key, null for none; acMany when there are more.
AX_ELEMENT* st_ReadOne(const KxmSmartPtr<KxmAttribute>& pzAttribute, const char* acKey, const char* acMany)
{
    int nElement = 0;
    AX_ELEMENT** apzElement = nullptr;
    Ax_GetElementPropertyWithKey(pzAttribute, mox::KxmPropertyKey(acKey), &nElement, &apzElement);
    AX_ELEMENT* const pzOne = (apzElement != nullptr && nElement > 0) ? apzElement[0] : nullptr;
    void* pv = apzElement;
    ax_free(&pv);
    if (nElement > 1)
        AX_RAISE(acMany);
    return pzOne;
}

// The new element's attribute-use object is resolved first: an element
// that has none fails before the old link is gone.
void st_Replace(AX_ELEMENT* pzAttr, const char* acKey, AX_ELEMENT* pzElement)
{
    const KxmSmartPtr<KxmAttribute> pzAttribute = st_Qox3Of(pzAttr);
    KxmSmartPtr<mox::KxmElement> pzUse;
    if (pzElement != nullptr) {
        pzUse = vuq::KacElementCast::GetElementForAttrUse(pzElement, true);
        AX_CHECK(!pzUse.IsNull());
    }
    pzAttribute->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(acKey));
    if (!pzUse.IsNull())
        pzAttribute->InsertElementProperty(acKey, pzUse);
}

} // namespace

int ax_CreateIntTryPosAttr(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("ax_CreateIntTryPosAttr", 99, [&] {
        AX_CHECK(ppzAttr);
        *ppzAttr = nullptr;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzVertex, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttribute(iMaxId + 1, AX_ATTR_INT_TRY_POS, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        st_Link(st_Qox3Of(pzAttr), KEY_VERTEX, pzVertex);
        *ppzAttr = pzAttr;
        return 0;
    });
}

int ax_GetIntTryPosAttrData(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzIntEdge,
                            AX_ELEMENT** ppzVtxInFace)
{
    return KXU_GUARD_RC("ax_GetIntTryPosAttrData", 99, [&] {
        const KxmSmartPtr<KxmAttribute> pzAttribute = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        AX_CHECK(!pzAttribute.IsNull());
        if (ppzVertex != nullptr) {
            AX_ELEMENT* pzVertex = st_ReadOne(pzAttribute, KEY_VERTEX, "> 1 link to Vertex");
            if (pzVertex == nullptr)
                AX_RAISE("no link to Vertex");
            *ppzVertex = pzVertex;
        }
        if (ppzIntEdge != nullptr)
            *ppzIntEdge = st_ReadOne(pzAttribute, KEY_INT_EDGE, "> 1 link to IntEdge");
        if (ppzVtxInFace != nullptr)
            *ppzVtxInFace = st_ReadOne(pzAttribute, KEY_VTX_IN_FACE, "> 1 link to Vertex");
        return 0;
    });
}

int ax_SetIntTryPosIntEdge(AX_ELEMENT* pzAttr, AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("ax_SetIntTryPosIntEdge", 99, [&] {
        st_Replace(pzAttr, KEY_INT_EDGE, pzEdge);
        return 0;
    });
}

int ax_SetIntTryPosVtxInFace(AX_ELEMENT* pzAttr, AX_ELEMENT* pzVertex)
{
    return KXU_GUARD_RC("ax_SetIntTryPosVtxInFace", 99, [&] {
        st_Replace(pzAttr, KEY_VTX_IN_FACE, pzVertex);
        return 0;
    });
}
