#include "vuq_access/model_data/axo_GetGroupData.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/st_LegacyAssemblyUse.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

enum : int { ST_GROUP = 3, ST_INSTANCE = 5 };

bool st_IsGroupMemberType(unsigned char c)
{
    switch (c) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_EDGE:
    case AX_TYPE_TSUR:
    case AX_TYPE_FACE:
    case AX_TYPE_VOLUME:
    case AX_TYPE_ATTRIBUTE: return true;
    default: return false;
    }
}

} // namespace

int axo_GetGroupName(AX_ELEMENT* pzGroup, char* acName)
{
    static const char* const acFunc = "axo_GetGroupName";
    if (pzGroup == nullptr)
        return ax_Fail(acFunc, 1, "NULL pointer");
    int iType = 0;
    if (ax_GetAttrType(pzGroup, &iType) != 0)
        return ax_Fail(acFunc, 2, "This is not Group Element");
    if (iType != ST_GROUP)
        return ax_Fail(acFunc, 3, "This is not Group Element");
    const int rc = st_legacy::CopyName(acFunc, pzGroup, acName);
    return rc < 0 ? ax_Fail(acFunc, 4, "ax_GetAttrData") : rc;
}

int axo_GetGroupAllInstances(AX_ELEMENT* pzGroup, int* pnInstance, AX_ELEMENT*** pppzInstance)
{
    static const char* const acFunc = "axo_GetGroupAllInstances";
    if (pppzInstance != nullptr)
        *pppzInstance = nullptr;
    if (pnInstance == nullptr)
        return ax_Fail(acFunc, 1, "NULL pointer");
    *pnInstance = 0;
    std::vector<AX_ELEMENT*> vzUse;
    if (!st_legacy::UsesOf(pzGroup, st_legacy::LIST_ELEMENT_SIDE, &vzUse))
        return ax_Fail(acFunc, 1, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vzInstance;
    for (AX_ELEMENT* pzUse : vzUse) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_GetAtuAttribute(pzUse, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acFunc, 3, "ax_GetAtuAttribute");
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acFunc, 4, "ax_GetAttrType");
        if (iType == ST_INSTANCE)
            vzInstance.push_back(pzAttr);
    }
    if (!st_legacy::HandOut(vzInstance, pppzInstance))
        return ax_Fail(acFunc, 2, "ax_calloc");
    *pnInstance = static_cast<int>(vzInstance.size());
    return 0;
}

int axo_gtgrdt(AX_ELEMENT* pzGroup, char* acName, int* pnMember, unsigned char** ppcType, AX_ELEMENT*** pppzMember)
{
    static const char* const acFunc = "axo_gtgrdt";
    if (pnMember == nullptr || ppcType == nullptr || pppzMember == nullptr)
        return ax_Fail(acFunc, 1, "NULL pointer");
    *pnMember = 0;
    *ppcType = nullptr;
    *pppzMember = nullptr;
    if (acName != nullptr && axo_GetGroupName(pzGroup, acName) != 0)
        return ax_Fail(acFunc, 1, "Error in axo_GetGroupName");
    std::vector<AX_ELEMENT*> vzUse;
    if (!st_legacy::UsesOf(pzGroup, st_legacy::LIST_ATTRIBUTE_SIDE, &vzUse))
        return ax_Fail(acFunc, 2, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vzMember;
    std::vector<unsigned char> vcType;
    for (AX_ELEMENT* pzUse : vzUse) {
        AX_ELEMENT* pzMember = nullptr;
        char cType = 0;
        if (ax_GetAtuElement(pzUse, &pzMember) != 0 || pzMember == nullptr ||
            ax_GetElementType(pzMember, &cType) != 0 || !st_IsGroupMemberType(static_cast<unsigned char>(cType))) {
            ax_Fail(acFunc, 5, "Invalid element type for group member");
            return 5;
        }
        vzMember.push_back(pzMember);
        vcType.push_back(static_cast<unsigned char>(cType));
    }
    if (vzMember.empty())
        return 0;
    void* pvType = nullptr;
    if (ax_calloc(vcType.size(), 1, &pvType) != 0 || pvType == nullptr)
        return ax_Fail(acFunc, 3, "ax_calloc");
    AX_ELEMENT** ppzMember = nullptr;
    if (!st_legacy::HandOut(vzMember, &ppzMember)) {
        ax_free(&pvType);
        return ax_Fail(acFunc, 4, "ax_calloc");
    }
    std::copy(vcType.begin(), vcType.end(), static_cast<unsigned char*>(pvType));
    *ppcType = static_cast<unsigned char*>(pvType);
    *pppzMember = ppzMember;
    *pnMember = static_cast<int>(vzMember.size());
    return 0;
}
