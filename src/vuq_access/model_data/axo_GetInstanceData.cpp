#include "vuq_access/model_data/axo_GetInstanceData.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/st_LegacyAssemblyUse.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <vector>

namespace {

enum : int { ST_GROUP = 3, ST_ASSEMBLY = 4, ST_INSTANCE = 5 };

} // namespace

int axo_GetInstanceName(AX_ELEMENT* pzInstance, char* acName)
{
    static const char* const acFunc = "axo_GetInstanceName";
    if (pzInstance == nullptr)
        return ax_Fail(acFunc, 1, "NULL pointer");
    int iType = 0;
    if (ax_GetAttrType(pzInstance, &iType) != 0)
        return ax_Fail(acFunc, 2, "This is not Instance Element");
    if (iType != ST_INSTANCE)
        return ax_Fail(acFunc, 3, "This is not Instance Element");
    const int rc = st_legacy::CopyName(acFunc, pzInstance, acName);
    return rc < 0 ? ax_Fail(acFunc, 4, "ax_GetAttrData") : rc;
}

int axo_GetInstanceData(AX_ELEMENT* pzInstance, AX_ELEMENT** ppzReferenced, char* acName, double* adPlacement)
{
    int iType = 0;
    if (pzInstance == nullptr || ax_GetAttrType(pzInstance, &iType) != 0)
        return 1;
    if (iType != ST_INSTANCE)
        return 2;
    if (acName != nullptr && axo_GetInstanceName(pzInstance, acName) != 0)
        return 2;
    if (ppzReferenced != nullptr) {
        std::vector<AX_ELEMENT*> vzUse;
        if (!st_legacy::UsesOf(pzInstance, st_legacy::LIST_ATTRIBUTE_SIDE, &vzUse) || vzUse.size() != 1)
            return 4;
        AX_ELEMENT* pzReferenced = nullptr;
        if (ax_GetAtuElement(vzUse[0], &pzReferenced) != 0)
            return 5;
        if (pzReferenced == nullptr)
            return 6;
        char cType = 0;
        if (ax_GetElementType(pzReferenced, &cType) != 0)
            return 7;
        if (static_cast<unsigned char>(cType) != AX_TYPE_ATTRIBUTE)
            return 8;
        int iRefType = 0;
        if (ax_GetAttrType(pzReferenced, &iRefType) != 0)
            return 9;
        if (iRefType != ST_GROUP && iRefType != ST_ASSEMBLY)
            return 10;
        *ppzReferenced = pzReferenced;
    }
    if (adPlacement != nullptr) {
        double adRow[12];
        for (int i = 0; i < 4; ++i) {
            char* ac = nullptr;
            const bool fRead = ax_GetAttrData(pzInstance, i + 1, &ac) == 0 && ac != nullptr &&
                               mog_sscanf(ac, "%lf%lf%lf", &adRow[3 * i], &adRow[3 * i + 1], &adRow[3 * i + 2]) == 3;
            void* pv = ac;
            ax_free(&pv);
            if (!fRead)
                return 11;
        }
        for (int i = 0; i < 12; ++i)
            adPlacement[i] = adRow[i];
    }
    return 0;
}

int axo_GetInstanceParents(AX_ELEMENT* pzInstance, int* pnParent, AX_ELEMENT*** pppzParent)
{
    static const char* const acFunc = "axo_GetInstanceParents";
    if (pppzParent != nullptr)
        *pppzParent = nullptr;
    if (pnParent == nullptr)
        return ax_Fail(acFunc, 1, "NULL pointer");
    *pnParent = 0;
    std::vector<AX_ELEMENT*> vzUse;
    if (!st_legacy::UsesOf(pzInstance, st_legacy::LIST_ELEMENT_SIDE, &vzUse))
        return ax_Fail(acFunc, 11, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vzParent;
    for (AX_ELEMENT* pzUse : vzUse) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_GetAtuAttribute(pzUse, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acFunc, 21, "ax_GetAtuAttribute");
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acFunc, 22, "ax_GetAttrType");
        if (iType == ST_ASSEMBLY)
            vzParent.push_back(pzAttr);
    }
    if (!st_legacy::HandOut(vzParent, pppzParent))
        return ax_Fail(acFunc, 12, "ax_calloc");
    *pnParent = static_cast<int>(vzParent.size());
    return 0;
}
