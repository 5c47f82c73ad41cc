#include "vuq_access/model_data/axo_GetAssemblyData.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/st_LegacyAssemblyUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

enum : int { ST_ASSEMBLY = 4, ST_INSTANCE = 5 };

// The instances on one side of an assembly: its members (attribute side:
// the uses' elements) or those that place it (element side: the uses'
// attributes).
int st_AssemblyInstances(const char* acName, AX_ELEMENT* pzAssembly, int iList, int* pnInstance,
                         AX_ELEMENT*** pppzInstance)
{
    if (pnInstance != nullptr)
        *pnInstance = 0;
    if (pppzInstance != nullptr)
        *pppzInstance = nullptr;
    if (pzAssembly == nullptr || pnInstance == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (ax_GetAttrType(pzAssembly, &iType) != 0)
        return ax_Fail(acName, 2, "Error in ax_GetAttrType");
    if (iType != ST_ASSEMBLY)
        return ax_Fail(acName, 3, "This is not Assembly Attribute");
    std::vector<AX_ELEMENT*> vzUse;
    if (!st_legacy::UsesOf(pzAssembly, iList, &vzUse))
        return ax_Fail(acName, 4, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vzInstance;
    for (AX_ELEMENT* pzUse : vzUse) {
        AX_ELEMENT* pzOther = nullptr;
        const int rc = iList == st_legacy::LIST_ATTRIBUTE_SIDE ? ax_GetAtuElement(pzUse, &pzOther)
                                                               : ax_GetAtuAttribute(pzUse, &pzOther);
        int iOtherType = -1;
        if (rc != 0 || pzOther == nullptr || !st_legacy::AttributeTypeOf(pzOther, &iOtherType)) {
            ax_Fail("st_SearchAsmInst", 1, "use");
            return ax_Fail(acName, 6, "st_SearchAsmInst");
        }
        if (iOtherType == ST_INSTANCE)
            vzInstance.push_back(pzOther);
    }
    if (!st_legacy::HandOut(vzInstance, pppzInstance))
        return ax_Fail(acName, 5, "ax_calloc");
    *pnInstance = static_cast<int>(vzInstance.size());
    return 0;
}

} // namespace

int axo_GetAssemblyName(AX_ELEMENT* pzAssembly, char* acName)
{
    static const char* const acFunc = "axo_GetAssemblyName";
    if (pzAssembly == nullptr)
        return ax_Fail(acFunc, 1, "NULL pointer");
    const int rc = st_legacy::CopyName(acFunc, pzAssembly, acName);
    return rc < 0 ? ax_Fail(acFunc, 2, "ax_GetAttrData") : rc;
}

int axo_GetAssemblyInstance(AX_ELEMENT* pzAssembly, int* pnInstance, AX_ELEMENT*** pppzInstance)
{
    return st_AssemblyInstances("axo_GetAssemblyInstance", pzAssembly, st_legacy::LIST_ATTRIBUTE_SIDE, pnInstance,
                                pppzInstance);
}

int axo_GetAssemblyTransformedInstance(AX_ELEMENT* pzAssembly, int* pnInstance, AX_ELEMENT*** pppzInstance)
{
    return st_AssemblyInstances("axo_GetAssemblyTransformedInstance", pzAssembly, st_legacy::LIST_ELEMENT_SIDE,
                                pnInstance, pppzInstance);
}

int axo_IsTopAssembly(AX_ELEMENT* pzAssembly, int* pfTop)
{
    static const char* const acFunc = "axo_IsTopAssembly";
    int iType = -1;
    if (pzAssembly == nullptr || pfTop == nullptr || !st_legacy::AttributeTypeOf(pzAssembly, &iType) ||
        iType != ST_ASSEMBLY)
        return ax_Fail(acFunc, -1, "This is not assembly");
    std::vector<AX_ELEMENT*> vzUse;
    if (!st_legacy::UsesOf(pzAssembly, st_legacy::LIST_ELEMENT_SIDE, &vzUse))
        return ax_Fail(acFunc, 2, "ax_GetAllElement");
    *pfTop = 1;
    for (AX_ELEMENT* pzUse : vzUse) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_GetAtuAttribute(pzUse, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acFunc, 3, "ax_GetAtuAttribute");
        int iUseType = 0;
        if (ax_GetAttrType(pzAttr, &iUseType) != 0)
            return ax_Fail(acFunc, 4, "ax_GetAttrType");
        if (iUseType == ST_INSTANCE) {
            *pfTop = 0;
            break;
        }
    }
    return 0;
}
