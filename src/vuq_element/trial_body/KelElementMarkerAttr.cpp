#include "vuq_element/trial_body/KelElementMarkerAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

bool KelElementMarkerAttr::IsMarkedElement(AX_ELEMENT* pzElement, int iAttrType)
{
    return KXU_GUARD("KelElementMarkerAttr::IsMarkedElement", [&]() -> bool {
        int n = 0;
        if (ax_GetElmRelatedAttribute(pzElement, iAttrType, &n, nullptr) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        return n > 0;
    });
}

void KelElementMarkerAttr::MarkElement(AX_ELEMENT* pzElement, int iAttrType, AX_ELEMENT** ppzAttr)
{
    KXU_GUARD("KelElementMarkerAttr::MarkElement", [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (IsMarkedElement(pzElement, iAttrType))
            return;
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        AX_ELEMENT* pzOwner = nullptr;
        if (cType == AX_TYPE_BODY || cType == AX_TYPE_ASSEMBLY) {
            pzOwner = ax_GetModel();
            if (pzOwner == nullptr)
                AX_RAISE("ax_GetModel");
        } else {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
                AX_RAISE("ax_GetElementBody");
            pzOwner = pzBody;
        }
        int iMaxId = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdOwner");
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttribute(iMaxId + 1, iAttrType, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        if (ax_AttachAttribute(pzElement, pzAttr) != 0) {
            // A marker on nothing would count for no element and stay.
            ax_delatr(&pzAttr);
            AX_RAISE("ax_AttachAttribute");
        }
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
    });
}

void KelElementMarkerAttr::UnmarkElement(AX_ELEMENT* pzElement, int iAttrType, int bKeepEmpty)
{
    KXU_GUARD("KelElementMarkerAttr::UnmarkElement", [&] {
        int n = 0;
        AX_ELEMENT** apzAttr = nullptr;
        if (ax_GetElmRelatedAttribute(pzElement, iAttrType, &n, &apzAttr) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        std::vector<AX_ELEMENT*> vpzAttr(apzAttr, apzAttr + (apzAttr != nullptr && n > 0 ? n : 0));
        void* pvAttr = apzAttr;
        ax_free(&pvAttr);
        for (AX_ELEMENT* pzAttr : vpzAttr) {
            int bFound = 0;
            if (ax_SeparateAttribute(pzElement, pzAttr, &bFound) != 0)
                AX_RAISE("ax_SeparateAttribute");
            if (bKeepEmpty != 0)
                continue;
            int nElem = 0;
            AX_ELEMENT** apzElem = nullptr;
            if (ax_GetAttrAllElements(pzAttr, &nElem, &apzElem) != 0)
                AX_RAISE("ax_GetAttrAllElements");
            void* pvElem = apzElem;
            ax_free(&pvElem);
            if (nElem == 0 && ax_delatr(&pzAttr) != 0)
                AX_RAISE("ax_delatr");
        }
    });
}

namespace {

// An array the attribute queries hand out, freed on every way out.
struct StAxArray {
    AX_ELEMENT** p = nullptr;
    char* pcType = nullptr;
    StAxArray() = default;
    StAxArray(const StAxArray&) = delete;
    StAxArray& operator=(const StAxArray&) = delete;
    ~StAxArray()
    {
        void* pv = p;
        ax_free(&pv);
        pv = pcType;
        ax_free(&pv);
    }
};

// A new ax_calloc array holding the elements.
AX_ELEMENT** st_NewElementArray(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    std::copy(v.begin(), v.end(), apz);
    return apz;
}

} // namespace

void KelElementMarkerAttr::GetAllMarkedElmInBody(AX_ELEMENT* pzBody, int iAttrType, int* piNumElm,
                                                 AX_ELEMENT*** pppzElm)
{
    KXU_GUARD("KelElementMarkerAttr::GetAllMarkedElmInBody", [&] {
        if (piNumElm == nullptr)
            AX_RAISE("piNumElm != 0");
        int nAttr = 0;
        StAxArray zAttr;
        if (ax_GetAllAttributeTypeOwner(pzBody, iAttrType, &nAttr, &zAttr.p) != 0)
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        std::vector<AX_ELEMENT*> vpzElm;
        for (int i = 0; i < nAttr && zAttr.p != nullptr; ++i) {
            int nElm = 0;
            AX_ELEMENT** apzElm = nullptr;
            GetAttrInfo(zAttr.p[i], iAttrType, &nElm, &apzElm);
            StAxArray zElm;
            zElm.p = apzElm;
            vpzElm.insert(vpzElm.end(), apzElm, apzElm + (apzElm != nullptr ? nElm : 0));
        }
        AX_ELEMENT** apzOut = pppzElm != nullptr ? st_NewElementArray(vpzElm) : nullptr;
        *piNumElm = static_cast<int>(vpzElm.size());
        if (pppzElm != nullptr)
            *pppzElm = apzOut;
    });
}

void KelElementMarkerAttr::GetAttrInfo(AX_ELEMENT* pzAttr, int iAttrType, int* pnElm, AX_ELEMENT*** pppzElm)
{
    KXU_GUARD("KelElementMarkerAttr::GetAttrInfo", [&] {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            AX_RAISE("ax_GetAttrType");
        if (iType != iAttrType)
            AX_RAISE("Not adequate attribute type");
        int n = 0;
        StAxArray zElm;
        if (ax_GetAttrRelatedElement(pzAttr, &n, &zElm.pcType, &zElm.p) != 0)
            AX_RAISE("ax_GetAttrRelatedElement");
        if (n <= 0 || zElm.p == nullptr)
            return;
        const std::vector<AX_ELEMENT*> v(zElm.p, zElm.p + n);
        if (pppzElm != nullptr)
            *pppzElm = st_NewElementArray(v);
        if (pnElm != nullptr)
            *pnElm = n;
    });
}
