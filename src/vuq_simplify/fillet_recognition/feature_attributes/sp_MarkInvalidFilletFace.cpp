// The invalid-fillet-face mark (506): the face, then its end edges.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

int sp_MarkInvalidFilletFaceWithEndEdge(AX_ELEMENT* pzFace, AX_ELEMENT* const apzEndEdge[2], AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_MarkInvalidFilletFaceWithEndEdge";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    sprec::st_NewAttr zAttr;
    switch (sprec::NewUnderElementBody(pzFace, SP_ATTR_TYPE_INVALID_FILLET_FACE, &zAttr)) {
    case sprec::st_CreateStep::None:
        break;
    case sprec::st_CreateStep::MaxId:
        return ax_Fail(acName, 12, "ax_MaxAttrIdBody");
    case sprec::st_CreateStep::Create:
        return ax_Fail(acName, 13, "ax_CreateAttribute");
    default:
        return ax_Fail(acName, 11, "ax_GetElementBody");
    }
    if (ax_AttachAttribute(pzFace, zAttr.Get()) != 0)
        return ax_Fail(acName, 14, "ax_AttachAttribute");
    for (int i = 0; apzEndEdge != nullptr && i < 2; ++i) {
        if (apzEndEdge[i] != nullptr && ax_AttachAttribute(apzEndEdge[i], zAttr.Get()) != 0)
            ax_Warn(acName, 15, "ax_AttachAttribute");
    }
    AX_ELEMENT* pzAttr = zAttr.Release();
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

int sp_MarkInvalidFilletFace(AX_ELEMENT* pzFace)
{
    return sp_MarkInvalidFilletFaceWithEndEdge(pzFace, nullptr, nullptr);
}

int sp_GerRelatedInvalidFilletFaceAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_GerRelatedInvalidFilletFaceAttr";
    if (ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzAttr = nullptr;
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetRelated(pzFace, SP_ATTR_TYPE_INVALID_FILLET_FACE, &vpz))
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    if (!vpz.empty())
        *ppzAttr = vpz.front();
    return 0;
}

int sp_IsInvalidFilletFace(AX_ELEMENT* pzFace, int* pbIsInvalid)
{
    return KXU_GUARD_RC("sp_IsInvalidFilletFace", 99, [&] {
        if (pbIsInvalid == nullptr)
            AX_RAISE("NULL pointer");
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GerRelatedInvalidFilletFaceAttr(pzFace, &pzAttr) != 0)
            AX_RAISE("sp_GerRelatedInvalidFilletFaceAttr");
        *pbIsInvalid = pzAttr != nullptr ? 1 : 0;
        return 0;
    });
}

int sp_GetInfoInvalidFilletFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, AX_ELEMENT* apzEndEdge[2])
{
    static const char* const acName = "sp_GetInfoInvalidFilletFace";
    if (ppzFace != nullptr)
        *ppzFace = nullptr;
    if (apzEndEdge != nullptr) {
        apzEndEdge[0] = nullptr;
        apzEndEdge[1] = nullptr;
    }
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz);
    std::vector<AX_ELEMENT*> vpz;
    std::vector<int> viType;
    for (int i = 0; iRc == 0 && apz != nullptr && acType != nullptr && i < n; ++i) {
        vpz.push_back(apz[i]);
        viType.push_back(static_cast<unsigned char>(acType[i]));
    }
    void* pv = apz;
    ax_free(&pv);
    pv = acType;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetAttrRelatedElement");
    int nEdge = 0;
    for (size_t i = 0; i < vpz.size(); ++i) {
        if (viType[i] == AX_TYPE_FACE) {
            if (ppzFace != nullptr)
                *ppzFace = vpz[i];
        } else if (viType[i] == AX_TYPE_EDGE) {
            if (nEdge == 2)
                return ax_Fail(acName, 12, "More than 2 end edges are related");
            if (apzEndEdge != nullptr)
                apzEndEdge[nEdge] = vpz[i];
            ++nEdge;
        }
    }
    return 0;
}
