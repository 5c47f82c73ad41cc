/*
 * Keeps four record-to-element tables and the invalid-UV flag in file-scope statics shared by the
 * whole process. A group's table is allocated first, then filled by record index, and a slot is
 * emptied again before its element is deleted. Releasing a table frees its array of handles but
 * not the elements they point to. No call takes a lock, so two reads must not run at once.
 */
#include "vuq_file/ax_rednut.h"

#include "vuq_utility/ax_Memory.h"

#include <cstdint>

namespace {

AX_REDNUT_ELEMENT_TABLE s_azTable[AX_REDNUT_TABLE_NUM] = {};
int32_t s_iInvalidUvFlag = 0;

} // namespace

AX_REDNUT_ELEMENT_TABLE* ax_GetRednutElementTable(int32_t iKind)
{
    if (iKind < 0 || iKind >= AX_REDNUT_TABLE_NUM)
        return nullptr;
    return &s_azTable[iKind];
}

int32_t ax_GetRednutInvalidUvFlag()
{
    return s_iInvalidUvFlag;
}

void ax_SetRednutInvalidUvFlag(int32_t iFlag)
{
    s_iInvalidUvFlag = iFlag;
}

void ax_FreeRednutElementTables()
{
    for (AX_REDNUT_ELEMENT_TABLE& zTable : s_azTable) {
        // A read that ended early must not leak its array into the next run.
        ax_free(reinterpret_cast<void**>(&zTable.apzElement));
        zTable.nCapacity = 0;
        zTable.nCount = 0;
    }
}

void ax_ResetRednutState()
{
    ax_FreeRednutElementTables();
    s_iInvalidUvFlag = 0;
}

int ax_AllocateRednutElementTable(int32_t iKind, int64_t nCapacity)
{
    AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
    // Refused before the old array is touched, so a bad kind or capacity leaves the current table
    // as it was. The upper bound keeps the later cast to int32_t exact.
    if (pzTable == nullptr || nCapacity < 0 || nCapacity > INT32_MAX)
        return 1;
    ax_free(reinterpret_cast<void**>(&pzTable->apzElement));
    pzTable->nCapacity = 0;
    pzTable->nCount = 0;
    if (nCapacity == 0)
        return 0;
    void* pArray = nullptr;
    if (ax_calloc(static_cast<size_t>(nCapacity), sizeof(AX_ELEMENT*), &pArray) != 0 || pArray == nullptr)
        return 2;
    pzTable->apzElement = static_cast<AX_ELEMENT**>(pArray);
    pzTable->nCapacity = static_cast<int32_t>(nCapacity);
    return 0;
}

void ax_SetRednutElement(int32_t iKind, int64_t iIndex, AX_ELEMENT* pzElement)
{
    AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
    if (pzTable == nullptr || pzTable->apzElement == nullptr || iIndex < 0 || iIndex >= pzTable->nCapacity)
        return;
    pzTable->apzElement[iIndex] = pzElement;
    // The count is one past the highest slot set, not the number of calls: setting slot 2 first
    // gives 3, with slots 0 and 1 still null.
    if (pzTable->nCount < iIndex + 1)
        pzTable->nCount = static_cast<int32_t>(iIndex + 1);
}

void ax_ForgetRednutElement(int32_t iKind, const AX_ELEMENT* pzElement, int32_t iIdHint)
{
    AX_REDNUT_ELEMENT_TABLE* pzTable = ax_GetRednutElementTable(iKind);
    if (pzTable == nullptr || pzTable->apzElement == nullptr || pzElement == nullptr)
        return;
    const int32_t nFilled = pzTable->nCount < pzTable->nCapacity ? pzTable->nCount : pzTable->nCapacity;
    // Ids run from 1 and slots from 0, so id 3 tries slot 2; this spares the scan when ids match
    // positions.
    if (iIdHint >= 1 && iIdHint <= nFilled && pzTable->apzElement[iIdHint - 1] == pzElement) {
        pzTable->apzElement[iIdHint - 1] = nullptr;
        return;
    }
    // Only a file whose ids are not their positions gets here.
    for (int32_t i = 0; i < nFilled; ++i)
        if (pzTable->apzElement[i] == pzElement)
            pzTable->apzElement[i] = nullptr;
}
