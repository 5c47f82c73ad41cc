#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <vector>

using mox::KxmAttribute;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_USER_ATTR = 23 };

// Fills a new block with the handles the predicate keeps, in order; false
// when no block came back. The count is the number kept.
template <class Keep>
int st_Filter(const st_ElementArray& zAll, st_ElementArray* pzKept, int* pnKept, Keep&& fnKeep)
{
    *pnKept = 0;
    if (!pzKept->Allocate(zAll.Size()))
        return -1;
    for (int i = 0; i < zAll.Size(); ++i) {
        const int iRc = fnKeep(zAll[i]);
        if (iRc < 0)
            continue;
        if (iRc > 0)
            return iRc;
        pzKept->Get()[(*pnKept)++] = zAll[i];
    }
    return 0;
}

// 0 when the attribute has the type, -1 when not, 1 when it cannot be read.
int st_KeepType(AX_ELEMENT* pzAttr, int iAttrType)
{
    int32_t iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return 1;
    return iType == iAttrType ? 0 : -1;
}

// One owner's attribute list through its list accessor.
template <class Owner>
int st_ListOf(Owner* pzOwner, int (*pfnList)(Owner*, int*, AX_ELEMENT***), st_ElementArray* pzList)
{
    return pfnList(pzOwner, pzList->Count(), pzList->Out());
}

} // namespace

int ax_GetAllAttribute(int* pnAttr, AX_ELEMENT*** papzAttr)
{
    const char* const acName = "ax_GetAllAttribute";
    if (pnAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* const pzModel = ax_GetModel();
        st_ElementArray zBodies;
        if (ax_GetModelAllBody(pzModel, zBodies.Count(), zBodies.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetModelAllBody");
        st_ElementArray zAssemblies;
        if (ax_GetModelAllAssembly(pzModel, zAssemblies.Count(), zAssemblies.Out()) != 0)
            return ax_Fail(acName, 5, "ax_GetModelAllAssembly");

        // The model's own list first, then each body's, then each assembly's.
        std::vector<std::unique_ptr<st_ElementArray>> vzList;
        vzList.push_back(std::make_unique<st_ElementArray>());
        if (ax_GetModelAllAttribute(pzModel, vzList.back()->Count(), vzList.back()->Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetModelAllAttribute");
        for (int i = 0; i < zBodies.Size(); ++i) {
            vzList.push_back(std::make_unique<st_ElementArray>());
            if (ax_GetBodyAllAttribute(static_cast<_AX_BODY*>(zBodies[i]), vzList.back()->Count(),
                                       vzList.back()->Out()) != 0)
                return ax_Fail(acName, 15, "ax_GetBodyAllAttribute");
        }
        for (int i = 0; i < zAssemblies.Size(); ++i) {
            vzList.push_back(std::make_unique<st_ElementArray>());
            if (ax_GetAssemblyAllAttribute(static_cast<_AX_ASSEMBLY*>(zAssemblies[i]), vzList.back()->Count(),
                                           vzList.back()->Out()) != 0)
                return ax_Fail(acName, 16, "ax_GetAssemblyAllAttribute");
        }
        int nTotal = 0;
        for (const auto& pzList : vzList)
            nTotal += pzList->Size();
        if (papzAttr != nullptr) {
            st_ElementArray zAll;
            if (!zAll.Allocate(nTotal))
                return ax_Fail(acName, 20, "ax_calloc");
            int k = 0;
            for (const auto& pzList : vzList)
                for (int i = 0; i < pzList->Size(); ++i)
                    zAll.Get()[k++] = (*pzList)[i];
            *papzAttr = zAll.Detach();
        }
        *pnAttr = nTotal;
        return 0;
    });
}

int ax_GetAllAttributeType(int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    const char* const acName = "ax_GetAllAttributeType";
    return KXU_GUARD_RC(acName, 99, [&] {
        st_ElementArray zAll;
        if (ax_GetAllAttribute(zAll.Count(), zAll.Out()) != 0)
            return ax_Fail(acName, 1, "ax_GetAllAttribute");
        st_ElementArray zKept;
        int nKept = 0;
        const int iRc = st_Filter(zAll, &zKept, &nKept, [&](AX_ELEMENT* pzAttr) { return st_KeepType(pzAttr, iAttrType); });
        if (iRc < 0)
            return ax_Fail(acName, 2, "ax_calloc");
        if (iRc > 0)
            return ax_Fail(acName, 3, "ax_GetAttrType");
        if (pnAttr != nullptr)
            *pnAttr = nKept;
        if (papzAttr != nullptr)
            *papzAttr = nKept > 0 ? zKept.Detach() : nullptr;
        return 0;
    });
}

int ax_GetAllAttributeTypeOwner(AX_ELEMENT* pzOwner, int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    const char* const acName = "ax_GetAllAttributeTypeOwner";
    return KXU_GUARD_RC(acName, 99, [&] {
        char cType = 0;
        if (ax_GetElementType(pzOwner, &cType) != 0)
            return ax_Fail(acName, 1, "ax_GetElementType");
        st_ElementArray zAll;
        switch (static_cast<unsigned char>(cType)) {
        case AX_TYPE_BODY:
            if (st_ListOf(static_cast<_AX_BODY*>(pzOwner), ax_GetBodyAllAttribute, &zAll) != 0)
                return ax_Fail(acName, 2, "ax_GetBodyAllAttribute");
            break;
        case AX_TYPE_MODEL:
            if (st_ListOf(static_cast<_AX_MODEL*>(pzOwner), ax_GetModelAllAttribute, &zAll) != 0)
                return ax_Fail(acName, 3, "ax_GetModelAllAttribute");
            break;
        case AX_TYPE_ASSEMBLY:
            if (st_ListOf(static_cast<_AX_ASSEMBLY*>(pzOwner), ax_GetAssemblyAllAttribute, &zAll) != 0)
                return ax_Fail(acName, 4, "ax_GetAssemblyAllAttribute");
            break;
        default:
            return ax_Fail(acName, 99, "Invalid Owner Type");
        }
        if (zAll.Size() == 0) {
            if (pnAttr != nullptr)
                *pnAttr = 0;
            if (papzAttr != nullptr)
                *papzAttr = nullptr;
            return 0;
        }
        st_ElementArray zKept;
        int nKept = 0;
        const int iRc = st_Filter(zAll, &zKept, &nKept, [&](AX_ELEMENT* pzAttr) { return st_KeepType(pzAttr, iAttrType); });
        if (iRc < 0)
            return ax_Fail(acName, 11, "ax_calloc");
        if (iRc > 0)
            return ax_Fail(acName, 3, "ax_GetAttrType");
        if (pnAttr != nullptr)
            *pnAttr = nKept;
        if (papzAttr != nullptr)
            *papzAttr = zKept.Detach();
        return 0;
    });
}

int q3_GetAllAttributeTypeInOwner(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iAttrType, int* pnAttr,
                                  AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("q3_GetAllAttributeTypeInOwner", 99, [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KXU_ASSERT(pnAttr != 0);
        std::vector<KxmSmartPtr<KxmAttribute>> vzAttr;
        pzOwner->GetAllAttributeOfType(iAttrType, &vzAttr);
        st_ElementArray zOut;
        if (papzAttr != nullptr && !vzAttr.empty()) {
            if (!zOut.Allocate(static_cast<int>(vzAttr.size())))
                KXU_THROW("ax_calloc");
            for (size_t i = 0; i < vzAttr.size(); ++i)
                zOut.Get()[i] = vuq::KelElementCast::GetQox2Attribute(vzAttr[i]);
        }
        *pnAttr = static_cast<int>(vzAttr.size());
        if (papzAttr != nullptr)
            *papzAttr = zOut.Detach();
        return 0;
    });
}

namespace {

// The elements of the attribute's uses and their types; with cOnlyType >=
// 0 only those of that type. The codes of ax_GetAttrRelatedElement (uses
// 1) or of ax_GetAttrRelatedElementType (uses 2).
int st_RelatedElements(const char* acName, AX_ELEMENT* pzAttr, int iOnlyType, int* pnElement, char** pacType,
                       AX_ELEMENT*** papzElement)
{
    const bool bFiltered = iOnlyType >= 0;
    if (pnElement == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Another kind's handle must not be walked as an attribute's uses.
    KxmSmartPtr<KxmAttribute> pzQox3Attr;
    if (pzAttr == nullptr || ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0 || pzQox3Attr.IsNull() ||
        pzQox3Attr->IsDeletedObject())
        return ax_Fail(acName, bFiltered ? 2 : 1, "Invalid attribute");
    st_ElementArray zUses;
    if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, zUses.Count(), zUses.Out()) != 0)
        return ax_Fail(acName, bFiltered ? 2 : 1, "ax_GetAllElement");
    const int nUse = zUses.Size();
    *pnElement = 0;
    if (nUse == 0)
        return 0;
    void* pvType = nullptr;
    if (!bFiltered && (ax_calloc(static_cast<size_t>(nUse), 1, &pvType) != 0 || pvType == nullptr))
        return ax_Fail(acName, 2, "ax_calloc");
    struct TypesFree {
        void* pv;
        ~TypesFree() { ax_free(&pv); }
    } zTypes{pvType};
    st_ElementArray zElements;
    if (!zElements.Allocate(nUse))
        return ax_Fail(acName, 3, "ax_calloc");
    int nKept = 0;
    for (int i = 0; i < nUse; ++i) {
        AX_ELEMENT* pzElement = nullptr;
        if (ax_GetAtuElement(zUses[i], &pzElement) != 0)
            return ax_Fail(acName, 4, "ax_GetAtuElement");
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            return ax_Fail(acName, 5, "ax_GetElementType");
        if (bFiltered && static_cast<unsigned char>(cType) != iOnlyType)
            continue;
        if (!bFiltered)
            static_cast<char*>(zTypes.pv)[nKept] = cType;
        zElements.Get()[nKept++] = pzElement;
    }
    *pnElement = nKept;
    if (pacType != nullptr && !bFiltered) {
        *pacType = static_cast<char*>(zTypes.pv);
        zTypes.pv = nullptr;
    }
    if (papzElement != nullptr)
        *papzElement = zElements.Detach();
    return 0;
}

} // namespace

int ax_GetAttrRelatedElement(AX_ELEMENT* pzAttr, int* pnElement, char** pacType, AX_ELEMENT*** papzElement)
{
    return st_RelatedElements("ax_GetAttrRelatedElement", pzAttr, -1, pnElement, pacType, papzElement);
}

int ax_GetAttrRelatedElementType(AX_ELEMENT* pzAttr, char cElementType, int* pnElement, AX_ELEMENT*** papzElement)
{
    return st_RelatedElements("ax_GetAttrRelatedElementType", pzAttr, static_cast<unsigned char>(cElementType),
                              pnElement, nullptr, papzElement);
}

int ax_GetAllUserAttribute(int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeType(AX_USER_ATTR, pnAttr, papzAttr);
}

int ax_GetAllUserAttributeInOwner(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzOwner, AX_USER_ATTR, pnAttr, papzAttr);
}

int ax_GetAllUserAttributeInModel(int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(ax_GetModel(), AX_USER_ATTR, pnAttr, papzAttr);
}
