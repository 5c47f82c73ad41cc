#include "vuq_access/model_data/ax_IndexTable.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <iterator>
#include <map>
#include <set>

namespace {

using IdMap = std::multimap<int32_t, AX_ELEMENT*>;
using ElementSet = std::set<AX_ELEMENT*>;

void st_VerifyIndexTableAlive(const AX_INDEX_TABLE* pzIndex)
{
    if (pzIndex == nullptr)
        AX_RAISE("NULL pointer(index table)");
    if (pzIndex->pzIdMap == nullptr)
        AX_RAISE("NULL pointer(map)");
    if (pzIndex->pzUnnumberedSet == nullptr)
        AX_RAISE("NULL pointer(set)");
}

void st_Terminate(AX_INDEX_TABLE* pzIndex)
{
    delete pzIndex->pzIdMap;
    delete pzIndex->pzUnnumberedSet;
    pzIndex->pzIdMap = nullptr;
    pzIndex->pzUnnumberedSet = nullptr;
    pzIndex->iMaxIndex = 0;
}

IdMap::iterator st_Find(IdMap& zMap, int32_t iId, const AX_ELEMENT* pzElement)
{
    auto range = zMap.equal_range(iId);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == pzElement)
            return it;
    }
    return zMap.end();
}

// The checks of an element entered or removed.
void st_VerifyEntry(const AX_INDEX_TABLE* pzIndex, const AX_ELEMENT* pzElement)
{
    if (pzElement == nullptr)
        AX_RAISE("NULL pointer");
    st_VerifyIndexTableAlive(pzIndex);
}

} // namespace

int ax_InitializeIndexTable(AX_INDEX_TABLE* pzIndex)
{
    return KXU_GUARD_RC("ax_InitializeIndexTable", 99, [&] {
        if (pzIndex == nullptr)
            AX_RAISE("NULL pointer");
        // A table initialised twice must not leak its first containers.
        st_Terminate(pzIndex);
        pzIndex->pzIdMap = new IdMap();
        pzIndex->pzUnnumberedSet = new ElementSet();
        pzIndex->iMaxIndex = 0;
        return 0;
    });
}

int ax_TerminateIndexTable(AX_INDEX_TABLE* pzIndex)
{
    return KXU_GUARD_RC("ax_TerminateIndexTable", 99, [&] {
        if (pzIndex == nullptr)
            AX_RAISE("NULL pointer");
        st_Terminate(pzIndex);
        return 0;
    });
}

int ax_ResetIndexTable(AX_INDEX_TABLE* pzIndex)
{
    return KXU_GUARD_RC("ax_ResetIndexTable", 99, [&] {
        if (ax_TerminateIndexTable(pzIndex) != 0)
            AX_RAISE("ax_TerminateIndexTable");
        if (ax_InitializeIndexTable(pzIndex) != 0)
            AX_RAISE("ax_InitializeIndexTable");
        return 0;
    });
}

int ax_IsIndexTableAvailable(const AX_INDEX_TABLE* pzIndex, int* pbAvailable)
{
    return KXU_GUARD_RC("ax_IsIndexTableAvailable", 99, [&] {
        KXU_ASSERT(pzIndex != 0);
        KXU_ASSERT(pbAvailable != 0);
        *pbAvailable = (pzIndex->pzIdMap != nullptr && pzIndex->pzUnnumberedSet != nullptr) ? 1 : 0;
        return 0;
    });
}

int ax_AddElementToIndexTable2(AX_INDEX_TABLE* pzIndex, int32_t iId, AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_AddElementToIndexTable2", 99, [&] {
        st_VerifyEntry(pzIndex, pzElement);
        if (iId < 0) {
            if (ax_getidx(pzElement, &iId) != 0)
                AX_RAISE("ax_getidx");
        }
        if (iId == -1) {
            pzIndex->pzUnnumberedSet->insert(pzElement);
        } else if (st_Find(*pzIndex->pzIdMap, iId, pzElement) == pzIndex->pzIdMap->end()) {
            // Before the entries of the same id, so that a lookup finds the latest.
            pzIndex->pzIdMap->emplace_hint(pzIndex->pzIdMap->lower_bound(iId), iId, pzElement);
        }
        if (iId > pzIndex->iMaxIndex)
            pzIndex->iMaxIndex = iId;
        return 0;
    });
}

int ax_DeleteElementFromIndexTable2(AX_INDEX_TABLE* pzIndex, int32_t iId, AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_DeleteElementFromIndexTable2", 99, [&] {
        st_VerifyEntry(pzIndex, pzElement);
        if (iId == -1)
            return pzIndex->pzUnnumberedSet->erase(pzElement) != 0 ? 0 : -1;
        IdMap& zMap = *pzIndex->pzIdMap;
        auto it = st_Find(zMap, iId, pzElement);
        if (it == zMap.end())
            return -1;
        zMap.erase(it);
        return 0;
    });
}

int ax_DeleteElementEntryFromIndexTable2(AX_INDEX_TABLE* pzIndex, int32_t iId, AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_DeleteElementEntryFromIndexTable2", 99, [&] {
        int iRc = ax_DeleteElementFromIndexTable2(pzIndex, iId, pzElement);
        // A table's plug-in enters an element as it joins the body, under the
        // id it has then; the id the back net gives it next is not told to
        // the table. That entry must go with the element, or the table keeps
        // the handle after the element is gone. Only a miss pays the search.
        for (const int32_t iJoinId : {0, -1})
            if (iRc == -1 && iId != iJoinId)
                iRc = ax_DeleteElementFromIndexTable2(pzIndex, iJoinId, pzElement);
        if (iRc != 0 && iRc != -1)
            AX_RAISE("ax_DeleteElementFromIndexTable2");
        return iRc;
    });
}

int ax_CheckIndexTable2(const AX_INDEX_TABLE* pzIndex, int32_t iId, AX_ELEMENT** ppzElement)
{
    return KXU_GUARD_RC("ax_CheckIndexTable2", 99, [&] {
        KXU_ASSERT(ppzElement != 0);
        st_VerifyIndexTableAlive(pzIndex);
        auto it = pzIndex->pzIdMap->find(iId);
        if (it == pzIndex->pzIdMap->end())
            return -1;
        // find() may land on any entry of the id; the first one is the latest.
        it = pzIndex->pzIdMap->lower_bound(iId);
        *ppzElement = it->second;
        return 0;
    });
}

int ax_FindElementInIndexTable2(const AX_INDEX_TABLE* pzIndex, int32_t iId, const AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_FindElementInIndexTable2", 99, [&] {
        st_VerifyEntry(pzIndex, pzElement);
        if (iId == -1)
            return pzIndex->pzUnnumberedSet->count(const_cast<AX_ELEMENT*>(pzElement)) != 0 ? 0 : -1;
        return st_Find(*pzIndex->pzIdMap, iId, pzElement) != pzIndex->pzIdMap->end() ? 0 : -1;
    });
}

int ax_GetIndexTableIdsByElement(const AX_INDEX_TABLE* pzIndex,
                                 std::unordered_multimap<const AX_ELEMENT*, int32_t>* pmzIds)
{
    return KXU_GUARD_RC("ax_GetIndexTableIdsByElement", 99, [&] {
        KXU_ASSERT(pmzIds != 0);
        st_VerifyIndexTableAlive(pzIndex);
        pmzIds->clear();
        pmzIds->reserve(pzIndex->pzIdMap->size() + pzIndex->pzUnnumberedSet->size());
        for (const auto& zEntry : *pzIndex->pzIdMap)
            pmzIds->emplace(zEntry.second, zEntry.first);
        for (const AX_ELEMENT* pzElement : *pzIndex->pzUnnumberedSet)
            pmzIds->emplace(pzElement, -1);
        return 0;
    });
}

namespace {

// The checks of the table queries: 1 for a null table, 2 for a null output.
int st_CheckQuery(const char* acName, const AX_INDEX_TABLE* pzIndex, const int32_t* piOut)
{
    if (pzIndex == nullptr) {
        ax_ErrorPush(acName, 1, "NULL input", __FILE__, __LINE__);
        return 1;
    }
    if (piOut == nullptr) {
        ax_ErrorPush(acName, 2, "NULL output", __FILE__, __LINE__);
        return 2;
    }
    return 0;
}

} // namespace

int ax_GetIndexElementNumber(const AX_INDEX_TABLE* pzIndex, int32_t* pnElement)
{
    if (const int iRc = st_CheckQuery("ax_GetIndexElementNumber", pzIndex, pnElement))
        return iRc;
    if (pzIndex->pzIdMap == nullptr || pzIndex->pzUnnumberedSet == nullptr)
        *pnElement = 0;
    else
        *pnElement = static_cast<int32_t>(pzIndex->pzIdMap->size() + pzIndex->pzUnnumberedSet->size());
    return 0;
}

int ax_GetIndexMaxIndex(const AX_INDEX_TABLE* pzIndex, int32_t* piMax)
{
    if (const int iRc = st_CheckQuery("ax_GetIndexMaxIndex", pzIndex, piMax))
        return iRc;
    *piMax = pzIndex->iMaxIndex;
    return 0;
}

// ---- tables of an owner ----

namespace {

template <class R, class F>
int st_GetAttrTable(const char* acName, R* pzOwner, int iElementType, AX_INDEX_TABLE** ppzTable, F fnAccessor)
{
    if (iElementType != AX_TYPE_ATTRIBUTE) {
        ax_ErrorPush(acName, -1, "Invalid type", __FILE__, __LINE__);
        return -1;
    }
    if (fnAccessor(pzOwner, ppzTable) != 0) {
        ax_ErrorPush(acName, 8, "ax_GetAttrIndex", __FILE__, __LINE__);
        return 8;
    }
    return 0;
}

AX_INDEX_TABLE* st_OwnerTable(AX_ELEMENT* pzOwner, int iElementType)
{
    AX_INDEX_TABLE* pzTable = nullptr;
    if (ax_GetElementIndexTableOwner(pzOwner, iElementType, &pzTable) != 0)
        AX_RAISE("ax_GetElementIndexTableOwner");
    return pzTable;
}

int st_TypeOf(const AX_ELEMENT* pzElement)
{
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        AX_RAISE("ax_GetElementType");
    return static_cast<uint8_t>(cType);
}

// The owner's table of the element's kind, and the element's id.
AX_INDEX_TABLE* st_TableAndIdOf(AX_ELEMENT* pzOwner, AX_ELEMENT* pzElement, int32_t* piId)
{
    if (pzElement == nullptr)
        AX_RAISE("NULL pointer");
    AX_INDEX_TABLE* pzTable = st_OwnerTable(pzOwner, st_TypeOf(pzElement));
    if (ax_getidx(pzElement, piId) != 0)
        AX_RAISE("ax_getidx");
    return pzTable;
}

} // namespace

int ax_GetModelElementIndexTable(_AX_MODEL* pzModel, int iElementType, AX_INDEX_TABLE** ppzTable)
{
    return st_GetAttrTable("ax_GetModelElementIndexTable", pzModel, iElementType, ppzTable, ax_GetModelAttrIndex);
}

int ax_GetAssyElementIndexTable(_AX_ASSEMBLY* pzAssembly, int iElementType, AX_INDEX_TABLE** ppzTable)
{
    return st_GetAttrTable("ax_GetAssyElementIndexTable", pzAssembly, iElementType, ppzTable,
                           ax_GetAssemblyAttrIndex);
}

int ax_GetElementIndexTableOwner(AX_ELEMENT* pzOwner, int iElementType, AX_INDEX_TABLE** ppzTable)
{
    return KXU_GUARD_RC("ax_GetElementIndexTableOwner", 99, [&] {
        KXU_ASSERT(pzOwner != 0);
        KXU_ASSERT(ppzTable != 0);
        int iRc = 0;
        switch (st_TypeOf(pzOwner)) {
        case AX_TYPE_BODY:
            iRc = ax_GetElementIndexTable(static_cast<_AX_BODY*>(pzOwner), iElementType, ppzTable);
            break;
        case AX_TYPE_MODEL:
            iRc = ax_GetModelElementIndexTable(static_cast<_AX_MODEL*>(pzOwner), iElementType, ppzTable);
            break;
        case AX_TYPE_ASSEMBLY:
            iRc = ax_GetAssyElementIndexTable(static_cast<_AX_ASSEMBLY*>(pzOwner), iElementType, ppzTable);
            break;
        default:
            AX_RAISE("bad owner type of index table");
        }
        if (iRc != 0)
            AX_RAISE("failed to get index table");
        return 0;
    });
}

int ax_AddElementToIndexTable(AX_ELEMENT* pzOwner, AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_AddElementToIndexTable", 99, [&] {
        int32_t iId = 0;
        AX_INDEX_TABLE* pzTable = st_TableAndIdOf(pzOwner, pzElement, &iId);
        if (ax_AddElementToIndexTable2(pzTable, iId, pzElement) != 0)
            AX_RAISE("ax_AddElementToIndexTable2");
        return 0;
    });
}

int ax_DeleteElementFromIndexTable(AX_ELEMENT* pzOwner, AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_DeleteElementFromIndexTable", 99, [&] {
        int32_t iId = 0;
        AX_INDEX_TABLE* pzTable = st_TableAndIdOf(pzOwner, pzElement, &iId);
        const int iRc = ax_DeleteElementEntryFromIndexTable2(pzTable, iId, pzElement);
        if (iRc != 0 && iRc != -1)
            AX_RAISE("ax_DeleteElementEntryFromIndexTable2");
        return iRc;
    });
}

int ax_CheckIndexTable(AX_ELEMENT* pzOwner, int iElementType, int32_t iId, AX_ELEMENT** ppzElement)
{
    return KXU_GUARD_RC("ax_CheckIndexTable", 99, [&] {
        AX_INDEX_TABLE* pzTable = st_OwnerTable(pzOwner, iElementType);
        const int iRc = ax_CheckIndexTable2(pzTable, iId, ppzElement);
        if (iRc != 0 && iRc != -1)
            AX_RAISE("ax_CheckIndexTable2");
        return iRc;
    });
}

// ---- the largest id of a kind ----

namespace {

// The table of the kind; 11 (reported under acName) when there is none.
int st_TableForMax(const char* acName, AX_ELEMENT* pzOwner, int iElementType, AX_INDEX_TABLE** ppzTable)
{
    if (ax_GetElementIndexTableOwner(pzOwner, iElementType, ppzTable) != 0) {
        ax_ErrorPush(acName, 11, "ax_GetElementIndexTableOwner", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// The element the table lists last, null for an empty table; raises for a
// table that is not alive.
AX_ELEMENT* st_LastElement(const AX_INDEX_TABLE* pzTable)
{
    st_VerifyIndexTableAlive(pzTable);
    if (!pzTable->pzIdMap->empty())
        return std::prev(pzTable->pzIdMap->end())->second;
    if (!pzTable->pzUnnumberedSet->empty())
        return *pzTable->pzUnnumberedSet->rbegin();
    return nullptr;
}

} // namespace

int ax_GetMaxElementIndexPointerOwner(AX_ELEMENT* pzOwner, int iElementType, AX_ELEMENT** ppzElement)
{
    const char* acName = "ax_GetMaxElementIndexPointerOwner";
    if (ppzElement == nullptr) {
        ax_ErrorPush(acName, 1, "NULL output", __FILE__, __LINE__);
        return 1;
    }
    *ppzElement = nullptr;
    AX_INDEX_TABLE* pzTable = nullptr;
    if (const int iRc = st_TableForMax(acName, pzOwner, iElementType, &pzTable))
        return iRc;
    const int iRc = KXU_GUARD_RC(acName, 2, [&] {
        *ppzElement = st_LastElement(pzTable);
        return 0;
    });
    return iRc;
}

int ax_GetMaxElementIndexOwner(AX_ELEMENT* pzOwner, int iElementType, int32_t* piMax)
{
    const char* acName = "ax_GetMaxElementIndexOwner";
    if (piMax == nullptr) {
        ax_ErrorPush(acName, 1, "NULL output", __FILE__, __LINE__);
        return 1;
    }
    *piMax = 0;
    AX_INDEX_TABLE* pzTable = nullptr;
    if (const int iRc = st_TableForMax(acName, pzOwner, iElementType, &pzTable))
        return iRc;
    return KXU_GUARD_RC(acName, 2, [&] {
        st_VerifyIndexTableAlive(pzTable);
        if (pzTable->iMaxIndex > 0) {
            *piMax = pzTable->iMaxIndex;
            return 0;
        }
        // Only unnumbered elements (or none): the id of the last one, which
        // may have changed since it was entered.
        const AX_ELEMENT* pzLast = st_LastElement(pzTable);
        if (pzLast != nullptr && ax_getidx(pzLast, piMax) != 0)
            AX_RAISE("ax_getidx");
        return 0;
    });
}

int ax_RestoreElementIndexByIDTableAll(_AX_BODY* pzBody, int iElementType)
{
    return KXU_GUARD_RC("ax_RestoreElementIndexByIDTableAll", 99, [&] {
        st_access::VerifyRecord(pzBody, "pzBody != 0");
        AX_INDEX_TABLE* pzStored = nullptr;
        if (ax_GetElementIndexTableStored(pzBody, iElementType, &pzStored) != 0)
            AX_RAISE("ax_GetElementIndexTableStored");
        st_VerifyIndexTableAlive(pzStored);
        // A copy: the ids change in the current table while this one is read.
        const IdMap zEntries = *pzStored->pzIdMap;
        for (const auto& zEntry : zEntries) {
            if (ax_setidx(zEntry.second, zEntry.first) != 0)
                AX_RAISE("ax_setidx");
        }
        return 0;
    });
}
