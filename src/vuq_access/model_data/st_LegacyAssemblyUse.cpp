/*
 * Reads uses, attribute types and name entries through the list and attribute access functions and
 * gives back what they allocated. UsesOf and CopyName copy what they need and free the source
 * block themselves, while HandOut makes a new block that the caller must free.
 */
#include "vuq_access/model_data/st_LegacyAssemblyUse.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstring>

namespace st_legacy {

bool UsesOf(AX_ELEMENT* pzAttr, int iList, std::vector<AX_ELEMENT*>* pvzUse)
{
    pvzUse->clear();
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllElement(pzAttr, iList, &n, &ppz) != 0)
        return false;
    if (ppz != nullptr)
        pvzUse->assign(ppz, ppz + n);
    void* pv = ppz;
    ax_free(&pv);
    return true;
}

bool AttributeTypeOf(AX_ELEMENT* pzElement, int* piType)
{
    *piType = -1;
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return false;
    // A plain char may be signed, so the cast keeps codes above 127 from comparing as negative
    // numbers.
    if (static_cast<unsigned char>(cType) != AX_TYPE_ATTRIBUTE)
        return true;
    return ax_GetAttrType(pzElement, piType) == 0;
}

int CopyName(const char* acName, AX_ELEMENT* pzAttr, char* acBuffer)
{
    char* ac = nullptr;
    if (ax_GetAttrData(pzAttr, 0, &ac) != 0 || ac == nullptr)
        return -1;
    const size_t n = std::strlen(ac);
    int rc = 0;
    // A name of 79 bytes still fits with its terminator; one of 85 bytes returns 6. A null buffer
    // gets the length check only.
    if (n >= NAME_BUFFER)
        rc = ax_Fail(acName, static_cast<int>(n - (NAME_BUFFER - 1)), "Bytes_owerwrite");
    else if (acBuffer != nullptr)
        std::memcpy(acBuffer, ac, n + 1);
    void* pv = ac;
    ax_free(&pv);
    return rc;
}

bool HandOut(const std::vector<AX_ELEMENT*>& vz, AX_ELEMENT*** pppz)
{
    if (pppz == nullptr)
        return true;
    *pppz = nullptr;
    if (vz.empty())
        return true;
    void* pv = nullptr;
    if (ax_calloc(vz.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return false;
    std::copy(vz.begin(), vz.end(), static_cast<AX_ELEMENT**>(pv));
    *pppz = static_cast<AX_ELEMENT**>(pv);
    return true;
}

} // namespace st_legacy
