// The named per-point columns of a point cloud.
#include "mox_model/ooc/KxmPointCloud.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmEpMosptNode.h"
#include "mox_model/ooc/KxmEpPointAttributeSet.h"

#include <cinttypes>
#include <cstdio>

namespace mox {

namespace {

// Manages the named columns of a cloud and moves their values between points. The cloud's tables
// hold names and positions, while the leaves hold types, sizes and values under the same column
// number, so adding a column changes every leaf first and the table last. Calls for a single point
// turn the global index into a leaf and a local row through LocatePoint and then work on that
// leaf. Copying between clouds collects a source row into a value set, renumbers its columns and
// stores the set in the target leaf.
bool Find(const std::vector<KxmPointCloud::ColumnEntry>& v, const std::string& strName, uint32_t* piIndex)
{
    if (piIndex == nullptr)
        return MogEpFail();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].iIndex == static_cast<int32_t>(i) && v[i].strName == strName) {
            *piIndex = static_cast<uint32_t>(i);
            return true;
        }
    *piIndex = static_cast<uint32_t>(v.size());
    return false;
}

// Finds the first removed position, else the one past the end. With indices 0, -1, 2 it gives 1;
// with 0, 1 it gives 2. A parked work data column still has its own index and so does not count as
// free.
uint32_t FreeSlot(const std::vector<KxmPointCloud::ColumnEntry>& v)
{
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].iIndex < 0)
            return static_cast<uint32_t>(i);
    return static_cast<uint32_t>(v.size());
}

// One entry per column: the set's parallel vectors of one kind.
bool SetEntry(std::vector<uint32_t>& vnColumns, std::vector<signed char>& vcStates, std::vector<const void*>& vpValues,
              uint32_t iColumn, uint8_t nState, const void* pValue)
{
    size_t i = 0;
    // A linear search for the column; the same position i is then used in all three vectors, which
    // must keep equal lengths.
    while (i < vnColumns.size() && vnColumns[i] != iColumn)
        ++i;
    if (i == vnColumns.size()) {
        vnColumns.push_back(iColumn);
        vcStates.resize(vnColumns.size());
        vpValues.resize(vnColumns.size());
    }
    // 255 (no state) is stored as -1, which the leaves read as none.
    vcStates[i] = static_cast<signed char>(nState);
    vpValues[i] = pValue;
    return true;
}

// The values of one column kind of row iLocal for every table position.
void CollectKind(const std::vector<KxmPointCloud::ColumnEntry>& vTable, KxmEpMosptNode& zLeaf, uint32_t iLocal,
                 bool bTyped, KxmEpPointAttributeSet& zSet, std::deque<std::vector<uint8_t>>& vvBuffers)
{
    // Free positions are visited too; a column for which the leaf reports no size is skipped.
    // Parked work data columns still count as columns here.
    for (uint32_t c = 0; c < vTable.size(); ++c) {
        int32_t nSize = 0;
        if (!(bTyped ? zLeaf.GetTypedAttributeSize(c, &nSize) : zLeaf.GetRawAttributeSize(c, &nSize)) || nSize < 0)
            continue;
        const uint8_t nState = bTyped ? zLeaf.GetTypedAttributeCode(iLocal, c) : zLeaf.GetRawAttributeCode(iLocal, c);
        const uint8_t* pValue = nullptr;
        if (nSize != 0 && nState != 255)
            pValue = bTyped ? zLeaf.GetTypedAttributeValue(iLocal, c) : zLeaf.GetRawAttributeValue(iLocal, c);
        // The value is copied so that the set does not depend on the leaf's storage. Appending to
        // a deque leaves its earlier elements in place, so pointers already put into the set stay
        // valid.
        if (pValue != nullptr) {
            vvBuffers.emplace_back(pValue, pValue + nSize);
            pValue = vvBuffers.back().data();
        } else if (nState == 255) {
            // With neither value nor state there is nothing to carry. A state without a value goes
            // on and is entered with a null pointer.
            continue;
        }
        if (bTyped)
            KxmPointCloud::SetAttributeEntry(zSet, c, nState, pValue);
        else
            KxmPointCloud::SetWorkDataEntry(zSet, c, nState, pValue);
    }
}

// Renumbers one kind of a set through a column map; unmapped columns go.
void TranslateKind(std::vector<uint32_t>& vnColumns, std::vector<signed char>& vcStates,
                   std::vector<const void*>& vpValues, const std::vector<int64_t>& viMap)
{
    // Compacts in place: nKept never passes i, so no entry is overwritten before it is read. With
    // columns 0, 1, 2 and the map 2, -1, 0 the result is columns 2, 0, with the states and values
    // of the old 0 and 2. Columns beyond the end of the map are dropped as well.
    size_t nKept = 0;
    for (size_t i = 0; i < vnColumns.size(); ++i) {
        const uint32_t c = vnColumns[i];
        if (c >= viMap.size() || viMap[c] < 0 || viMap[c] > static_cast<int64_t>(UINT32_MAX))
            continue;
        vnColumns[nKept] = static_cast<uint32_t>(viMap[c]);
        vcStates[nKept] = vcStates[i];
        vpValues[nKept] = vpValues[i];
        ++nKept;
    }
    vnColumns.resize(nKept);
    vcStates.resize(nKept);
    vpValues.resize(nKept);
}

void Store(std::vector<KxmPointCloud::ColumnEntry>& v, uint32_t i, const std::string& strName)
{
    // FreeSlot hands out at most v.size(), so the table grows by no more than one entry here.
    if (i >= v.size())
        v.resize(size_t(i) + 1);
    v[i].strName = strName;
    v[i].iIndex = static_cast<int32_t>(i);
}

} // namespace

// Builds the name under which a removed column of this size is parked; size 8 gives
// KXM_EP_WORK_DATA_CACHE_SIZE_8. RemoveWorkData and AddWorkData must form it the same way or
// parked columns are not found again. The longest result is 28 characters of prefix and 11 of
// number, well within the buffer.
std::string KxmPointCloud::MakeWorkDataCacheName(int32_t nSize)
{
    char ac[64];
    std::snprintf(ac, sizeof(ac), "KXM_EP_WORK_DATA_CACHE_SIZE_%" PRId32, nSize);
    return ac;
}

// Serves the type and size queries: adding a column gives it to every leaf, so one leaf can answer
// for the cloud.
KxmEpMosptNode* KxmPointCloud::FirstLeaf() const
{
    for (KxmEpMosptNode* pz : m_vpzNodes)
        if (pz->IsLeaf())
            return pz;
    return nullptr;
}

bool KxmPointCloud::FindAttribute(const std::string& strName, uint32_t* piIndex) const
{
    return Find(m_vzAttributes, strName, piIndex);
}

bool KxmPointCloud::FindWorkData(const std::string& strName, uint32_t* piIndex) const
{
    return Find(m_vzWorkData, strName, piIndex);
}

bool KxmPointCloud::AddAttribute(const std::string& strName, int32_t iType, uint32_t* piIndex)
{
    if (piIndex == nullptr || iType < 0 || iType > 8)
        return MogEpFail();
    // A name already in use is an error, yet *piIndex then holds the index of the existing column.
    if (FindAttribute(strName, piIndex))
        return MogEpFail();
    const uint32_t i = FreeSlot(m_vzAttributes);
    for (KxmEpMosptNode* pz : m_vpzNodes)
        if (pz->IsLeaf() && !pz->AddTypedAttribute(i, iType)) {
            MogCallEpErrorHook();
            // Taken out of every leaf again; the entry stays free.
            for (KxmEpMosptNode* pzUndo : m_vpzNodes)
                if (pzUndo->IsLeaf())
                    pzUndo->RemoveTypedAttribute(i);
            return false;
        }
    // The table is changed only after every leaf has the column, so a failed call leaves no named
    // entry behind. Without any nodes the loop does nothing and the name is still entered.
    Store(m_vzAttributes, i, strName);
    *piIndex = i;
    return true;
}

// Empties the slot instead of erasing it, because the leaves and callers address columns by
// position. Removing 1 from columns 0, 1, 2 leaves 2 where it is, and the next AddAttribute reuses
// 1. A failing leaf makes the result false but does not stop the removal from the others.
bool KxmPointCloud::RemoveAttribute(uint32_t iIndex)
{
    if (iIndex >= m_vzAttributes.size())
        return MogEpFail();
    bool bOk = true;
    for (KxmEpMosptNode* pz : m_vpzNodes)
        if (pz->IsLeaf() && !pz->RemoveTypedAttribute(iIndex))
            bOk = MogEpFail();
    if (m_vzAttributes[iIndex].iIndex < 0)
        bOk = MogEpFail();
    m_vzAttributes[iIndex] = ColumnEntry();
    return bOk;
}

bool KxmPointCloud::GetAttributeType(uint32_t iIndex, int32_t* piType) const
{
    if (piType == nullptr)
        return MogEpFail();
    *piType = 9;
    // Until a leaf answers, *piType holds 9, just outside the range 0 to 8 that AddAttribute
    // accepts. A cloud without a leaf fails here.
    KxmEpMosptNode* pz = FirstLeaf();
    return (pz != nullptr && pz->GetTypedAttributeType(iIndex, piType)) || MogEpFail();
}

bool KxmPointCloud::GetWorkDataSize(uint32_t iIndex, int32_t* pnSize) const
{
    if (pnSize == nullptr)
        return MogEpFail();
    *pnSize = 0;
    KxmEpMosptNode* pz = FirstLeaf();
    return (pz != nullptr && pz->GetRawAttributeSize(iIndex, pnSize)) || MogEpFail();
}

bool KxmPointCloud::AddWorkData(const std::string& strName, int32_t nSize, uint32_t* piIndex)
{
    if (piIndex == nullptr)
        return MogEpFail();
    if (FindWorkData(strName, piIndex))
        return MogEpFail();
    uint32_t iParked = 0;
    // A parked column of the same size is already in every leaf, so it only needs the new name;
    // its index was kept valid by RemoveWorkData.
    if (m_bReuseWorkDataSlots && FindWorkData(MakeWorkDataCacheName(nSize), &iParked)) {
        m_vzWorkData[iParked].strName = strName;
        *piIndex = iParked;
        bool bOk = true;
        // The column still holds the previous user's values, so each leaf clears them. One that
        // fails turns the result false, and the rest are cleared all the same.
        for (KxmEpMosptNode* pz : m_vpzNodes)
            if (pz->IsLeaf() && !pz->ClearRawAttribute(iParked))
                bOk = MogEpFail();
        return bOk;
    }
    const uint32_t i = FreeSlot(m_vzWorkData);
    for (KxmEpMosptNode* pz : m_vpzNodes)
        if (pz->IsLeaf() && !pz->AddRawAttribute(i, nSize)) {
            MogCallEpErrorHook();
            // Goes over all leaves, including those the failed loop had not reached, and ignores
            // the results of the removal.
            for (KxmEpMosptNode* pzUndo : m_vpzNodes)
                if (pzUndo->IsLeaf())
                    pzUndo->RemoveRawAttribute(i);
            return false;
        }
    Store(m_vzWorkData, i, strName);
    *piIndex = i;
    return true;
}

bool KxmPointCloud::RemoveWorkData(uint32_t iIndex)
{
    if (iIndex >= m_vzWorkData.size())
        return MogEpFail();
    int32_t nSize = 0;
    // The size is needed for the parking name and comes from the first leaf; when there is none,
    // the call fails and the entry keeps its name.
    if (!GetWorkDataSize(iIndex, &nSize))
        return MogEpFail();
    // Parked, not freed: the column stays in every leaf for the next user
    // of the same size.
    m_vzWorkData[iIndex].strName = MakeWorkDataCacheName(nSize);
    m_vzWorkData[iIndex].iIndex = static_cast<int32_t>(iIndex);
    return true;
}

const uint8_t* KxmPointCloud::GetAttributeValue(uint64_t g, uint32_t iColumn)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    // The comma expression runs the failure hook and then returns null. A null that comes from the
    // leaf itself is passed on without the hook.
    if (!LocatePoint(g, &pz, &i))
        return MogEpFail(), nullptr;
    return pz->GetTypedAttributeValue(i, iColumn);
}

const uint8_t* KxmPointCloud::GetWorkDataValue(uint64_t g, uint32_t iColumn)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (!LocatePoint(g, &pz, &i))
        return MogEpFail(), nullptr;
    return pz->GetRawAttributeValue(i, iColumn);
}

bool KxmPointCloud::SetAttributeValue(uint64_t g, uint32_t iColumn, const void* pValue)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    return (LocatePoint(g, &pz, &i) && pz->SetTypedAttributeValue(i, iColumn, pValue)) || MogEpFail();
}

bool KxmPointCloud::SetWorkDataValue(uint64_t g, uint32_t iColumn, const void* pValue)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    return (LocatePoint(g, &pz, &i) && pz->SetRawAttributeValue(i, iColumn, pValue)) || MogEpFail();
}

uint8_t KxmPointCloud::GetAttributeState(uint64_t g, uint32_t iColumn)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    // A point that cannot be located calls the hook and gives 255, the same value as a point
    // without a state; only the hook tells them apart.
    if (!LocatePoint(g, &pz, &i))
        return MogEpFail(), 255;
    return pz->GetTypedAttributeCode(i, iColumn);
}

uint8_t KxmPointCloud::GetWorkDataState(uint64_t g, uint32_t iColumn)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (!LocatePoint(g, &pz, &i))
        return MogEpFail(), 255;
    return pz->GetRawAttributeCode(i, iColumn);
}

bool KxmPointCloud::SetAttributeState(uint64_t g, uint32_t iColumn, int32_t iState)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    return (LocatePoint(g, &pz, &i) && pz->SetTypedAttributeCode(i, iColumn, iState)) || MogEpFail();
}

bool KxmPointCloud::SetWorkDataState(uint64_t g, uint32_t iColumn, int32_t iState)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    return (LocatePoint(g, &pz, &i) && pz->SetRawAttributeCode(i, iColumn, iState)) || MogEpFail();
}

bool KxmPointCloud::SetAttributeEntry(KxmEpPointAttributeSet& zSet, uint32_t iColumn, uint8_t nState,
                                      const void* pValue)
{
    return SetEntry(zSet.vnTypedColumns, zSet.vcTypedCodes, zSet.vpTypedValues, iColumn, nState, pValue);
}

bool KxmPointCloud::SetWorkDataEntry(KxmEpPointAttributeSet& zSet, uint32_t iColumn, uint8_t nState,
                                     const void* pValue)
{
    return SetEntry(zSet.vnRawColumns, zSet.vcRawCodes, zSet.vpRawValues, iColumn, nState, pValue);
}

bool KxmPointCloud::CollectPointValues(const KxmPointCloud& zTables, KxmEpMosptNode& zLeaf, uint32_t iLocal,
                                       KxmEpPointAttributeSet& zSet, std::deque<std::vector<uint8_t>>& vvBuffers)
{
    if (!zLeaf.IsLeaf())
        return MogEpFail();
    // zSet is added to, not cleared: a column it already holds is overwritten and other entries
    // stay.
    CollectKind(zTables.m_vzAttributes, zLeaf, iLocal, true, zSet, vvBuffers);
    CollectKind(zTables.m_vzWorkData, zLeaf, iLocal, false, zSet, vvBuffers);
    return true;
}

bool KxmPointCloud::CopyPointValuesFromSource(uint64_t g, KxmPointCloud& zSource,
                                              const std::vector<int64_t>& viAttributeMap,
                                              const std::vector<int64_t>& viWorkDataMap)
{
    uint64_t nSource = 0;
    KxmEpPointCursor zSourceLeaf;
    uint32_t iSourceLocal = 0;
    // The tests run in this order because each needs the result of the one before, and the node
    // pointer is dereferenced below only once the cursor is known to be on a leaf.
    if (!GetPointSourceIndex(g, &nSource) || !zSource.FindLeafOfPoint(nSource, &zSourceLeaf, &iSourceLocal) ||
        !zSource.IsLeaf(zSourceLeaf))
        return MogEpFail();
    KxmEpPointAttributeSet zSet;
    std::deque<std::vector<uint8_t>> vvBuffers;
    if (!CollectPointValues(zSource, *zSourceLeaf.pzNode, iSourceLocal, zSet, vvBuffers))
        return MogEpFail();
    // Only column numbers change here; the value pointers still lead into vvBuffers, which lives
    // until SetPointAttributes has returned.
    TranslateKind(zSet.vnTypedColumns, zSet.vcTypedCodes, zSet.vpTypedValues, viAttributeMap);
    TranslateKind(zSet.vnRawColumns, zSet.vcRawCodes, zSet.vpRawValues, viWorkDataMap);
    KxmEpMosptNode* pzLeaf = nullptr;
    uint32_t iLocal = 0;
    // The target leaf is located after the source row has been copied out, so the values written
    // do not depend on the source leaf any more.
    return (LocatePoint(g, &pzLeaf, &iLocal) && pzLeaf->SetPointAttributes(iLocal, &zSet)) || MogEpFail();
}

} // namespace mox
