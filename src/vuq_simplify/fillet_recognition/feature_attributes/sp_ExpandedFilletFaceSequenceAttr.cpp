// The expanded fillet-face sequence (1000054): faces found to continue one
// fillet, in order.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

int sp_CreateExpandedFilletFaceSequenceAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("sp_CreateExpandedFilletFaceSequenceAttr", 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (nFace <= 0 || apzFace == nullptr)
            AX_RAISE("nFace > 0 && apzFace != 0");
        const std::vector<AX_ELEMENT*> vpzFace(apzFace, apzFace + nFace);
        _AX_BODY* pzBody = nullptr;
        if (sprec::CommonBody(vpzFace, &pzBody) != sprec::st_CreateStep::None)
            AX_RAISE("ax_GetElementCommonBody");
        sprec::st_NewAttr zAttr;
        if (sprec::CreateUnderBody(pzBody, SP_ATTR_TYPE_EXPANDED_FILLET_FACE_SEQUENCE, vpzFace, &zAttr) !=
            sprec::st_CreateStep::None)
            AX_RAISE("ax_CreateAttribute");
        AX_ELEMENT* pzAttr = zAttr.Release();
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

int sp_GetAllExpandedFilletFaceSequenceAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "sp_GetAllExpandedFilletFaceSequenceAttrInBody";
    if (pnAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (pzBody == nullptr ||
        ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_EXPANDED_FILLET_FACE_SEQUENCE, &n, &apz) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    std::vector<AX_ELEMENT*> vpz;
    for (int i = 0; apz != nullptr && i < n; ++i) {
        if (apz[i] != nullptr)
            vpz.push_back(apz[i]);
    }
    void* pv = apz;
    ax_free(&pv);
    if (papzAttr != nullptr && !sprec::HandOut(vpz, papzAttr))
        return ax_Fail(acName, 12, "ax_calloc");
    *pnAttr = static_cast<int>(vpz.size());
    return 0;
}

int sp_GetInfoExpandedFilletFaceSequenceAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "sp_GetInfoExpandedFilletFaceSequenceAttr";
    if (pnFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetElements(pzAttr, &vpz))
        return ax_Fail(acName, 11, "ax_GetAttrAllElements");
    if (papzFace != nullptr && !sprec::HandOut(vpz, papzFace))
        return ax_Fail(acName, 12, "ax_calloc");
    *pnFace = static_cast<int>(vpz.size());
    return 0;
}
