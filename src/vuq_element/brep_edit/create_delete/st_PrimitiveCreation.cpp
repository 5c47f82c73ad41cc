/*
 * Supplies primitive creators with the model unit, with relation attributes in the current body
 * and with elements looked up by id. The model and the current body are fetched anew on each call,
 * so a body must be current before st_NewBodyAttribute or st_RelatePrimitive runs. The unit
 * readers and st_NewBodyAttribute return bare codes, while st_RelatePrimitive and st_ElementsOfIds
 * also report the failure under the creator's name.
 */
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <new>

namespace vuq {

int st_ReadModelUnit(StModelUnit* pzUnit)
{
    double dTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol) != 0)
        return 1;
    if (ax_GetModelUnit(ax_GetModel(), &pzUnit->dUnit) != 0)
        return 2;
    // With a tolerance of 0.001, a unit of 25.4 differs and WhenDiffers turns 2 into 50.8; a unit
    // of 1.0005 does not, and lengths stay unscaled.
    pzUnit->bDiffers = std::fabs(pzUnit->dUnit - 1.0) > dTol;
    return 0;
}

int st_ReadModelUnitOnly(double* pdUnit)
{
    return ax_GetModelUnit(ax_GetModel(), pdUnit) != 0 ? 2 : 0;
}

int st_NewBodyAttribute(int iType, AX_ELEMENT** ppzAttr)
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
        return 1;
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    int iMax = 0;
    if (ax_MaxAttrIdBody(pzBodyElement, &iMax) != 0)
        return 2;
    *ppzAttr = nullptr;
    // A largest id of 7 gives the new attribute 8. The pointer is cleared beforehand, so a call
    // that reports success without an attribute is caught too.
    if (ax_CreateAttribute(iMax + 1, iType, pzBodyElement, ppzAttr) != 0 || *ppzAttr == nullptr)
        return 3;
    return 0;
}

int st_RelatePrimitive(const char* acName, AX_ELEMENT* pzElement, _AX_PRIMITIVE* pzPrimitive, int iRcAttr,
                       int iRcElement, int iRcPrimitive)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (st_NewBodyAttribute(AX_ATTR_PRIMITIVE_RELATION, &pzAttr) != 0)
        return ax_Fail(acName, iRcAttr, "ax_CreateAttribute");
    if (pzElement != nullptr && ax_AttachAttribute(pzElement, pzAttr) != 0)
        return ax_Fail(acName, iRcElement, "ax_AttachAttribute");
    if (ax_AttachAttribute(reinterpret_cast<AX_ELEMENT*>(pzPrimitive), pzAttr) != 0)
        return ax_Fail(acName, iRcPrimitive, "ax_AttachAttribute");
    return 0;
}

int st_ElementsOfIds(const char* acName, int iKind, int nId, const int32_t* aiId, std::vector<AX_ELEMENT*>* pv)
{
    if (nId <= 0 || aiId == nullptr)
        return ax_Fail(acName, 1, "No relation");
    try {
        pv->assign(static_cast<size_t>(nId), nullptr);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 2, "ax_calloc");
    }
    // Slot i belongs to id i, so order and duplicates are kept. The kind is tested per id, hence
    // an empty list gives 1 even for an invalid kind. On code 3 the slots from the failing id
    // onwards are still null.
    for (int i = 0; i < nId; ++i) {
        AX_ELEMENT* pz = nullptr;
        int iRc = 0;
        if (iKind == AX_TYPE_TSUR)
            iRc = ax_SearchTSurById(aiId[i], &pz);
        else if (iKind == AX_TYPE_FACE)
            iRc = ax_cmoxid(aiId[i], &pz);
        else
            return ax_Fail(acName, 3, "Invalid element type");
        if (iRc != 0 || pz == nullptr)
            return ax_Fail(acName, 3, "No Element");
        (*pv)[static_cast<size_t>(i)] = pz;
    }
    return 0;
}

} // namespace vuq
