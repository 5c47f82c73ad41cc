// The named per-point columns of a point cloud.
#include "mox_model/ooc/KxmPointCloud.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmEpMosptNode.h"

#include <cinttypes>
#include <cstdio>

namespace mox {

namespace {

bool Fail()
{
    MogCallEpErrorHook();
    return false;
}

bool Find(const std::vector<KxmPointCloud::ColumnEntry>& v, const std::string& strName, uint32_t* piIndex)
{
    if (piIndex == nullptr)
        return Fail();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].iIndex == static_cast<int32_t>(i) && v[i].strName == strName) {
            *piIndex = static_cast<uint32_t>(i);
            return true;
        }
    *piIndex = static_cast<uint32_t>(v.size());
    return false;
}

uint32_t FreeSlot(const std::vector<KxmPointCloud::ColumnEntry>& v)
{
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].iIndex < 0)
            return static_cast<uint32_t>(i);
    return static_cast<uint32_t>(v.size());
}

void Store(std::vector<KxmPointCloud::ColumnEntry>& v, uint32_t i, const std::string& strName)
{
    if (i >= v.size())
        v.resize(size_t(i) + 1);
    v[i].strName = strName;
    v[i].iIndex = static_cast<int32_t>(i);
}

} // namespace

std::string KxmPointCloud::MakeWorkDataCacheName(int32_t nSize)
{
    char ac[64];
    std::snprintf(ac, sizeof(ac), "KXM_EP_WORK_DATA_CACHE_SIZE_%" PRId32, nSize);
    return ac;
}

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
        return Fail();
    if (FindAttribute(strName, piIndex))
        return Fail();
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
    Store(m_vzAttributes, i, strName);
    *piIndex = i;
    return true;
}

bool KxmPointCloud::RemoveAttribute(uint32_t iIndex)
{
    if (iIndex >= m_vzAttributes.size())
        return Fail();
    bool bOk = true;
    for (KxmEpMosptNode* pz : m_vpzNodes)
        if (pz->IsLeaf() && !pz->RemoveTypedAttribute(iIndex))
            bOk = Fail();
    if (m_vzAttributes[iIndex].iIndex < 0)
        bOk = Fail();
    m_vzAttributes[iIndex] = ColumnEntry();
    return bOk;
}

bool KxmPointCloud::GetAttributeType(uint32_t iIndex, int32_t* piType) const
{
    if (piType == nullptr)
        return Fail();
    *piType = 9;
    KxmEpMosptNode* pz = FirstLeaf();
    return (pz != nullptr && pz->GetTypedAttributeType(iIndex, piType)) || Fail();
}

bool KxmPointCloud::GetWorkDataSize(uint32_t iIndex, int32_t* pnSize) const
{
    if (pnSize == nullptr)
        return Fail();
    *pnSize = 0;
    KxmEpMosptNode* pz = FirstLeaf();
    return (pz != nullptr && pz->GetRawAttributeSize(iIndex, pnSize)) || Fail();
}

bool KxmPointCloud::AddWorkData(const std::string& strName, int32_t nSize, uint32_t* piIndex)
{
    if (piIndex == nullptr)
        return Fail();
    if (FindWorkData(strName, piIndex))
        return Fail();
    uint32_t iParked = 0;
    if (m_bReuseWorkDataSlots && FindWorkData(MakeWorkDataCacheName(nSize), &iParked)) {
        m_vzWorkData[iParked].strName = strName;
        *piIndex = iParked;
        bool bOk = true;
        for (KxmEpMosptNode* pz : m_vpzNodes)
            if (pz->IsLeaf() && !pz->ClearRawAttribute(iParked))
                bOk = Fail();
        return bOk;
    }
    const uint32_t i = FreeSlot(m_vzWorkData);
    for (KxmEpMosptNode* pz : m_vpzNodes)
        if (pz->IsLeaf() && !pz->AddRawAttribute(i, nSize)) {
            MogCallEpErrorHook();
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
        return Fail();
    int32_t nSize = 0;
    if (!GetWorkDataSize(iIndex, &nSize))
        return Fail();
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
    if (!LocatePoint(g, &pz, &i))
        return Fail(), nullptr;
    return pz->GetTypedAttributeValue(i, iColumn);
}

const uint8_t* KxmPointCloud::GetWorkDataValue(uint64_t g, uint32_t iColumn)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (!LocatePoint(g, &pz, &i))
        return Fail(), nullptr;
    return pz->GetRawAttributeValue(i, iColumn);
}

bool KxmPointCloud::SetAttributeValue(uint64_t g, uint32_t iColumn, const void* pValue)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    return (LocatePoint(g, &pz, &i) && pz->SetTypedAttributeValue(i, iColumn, pValue)) || Fail();
}

bool KxmPointCloud::SetWorkDataValue(uint64_t g, uint32_t iColumn, const void* pValue)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    return (LocatePoint(g, &pz, &i) && pz->SetRawAttributeValue(i, iColumn, pValue)) || Fail();
}

uint8_t KxmPointCloud::GetAttributeState(uint64_t g, uint32_t iColumn)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (!LocatePoint(g, &pz, &i))
        return Fail(), 255;
    return pz->GetTypedAttributeCode(i, iColumn);
}

uint8_t KxmPointCloud::GetWorkDataState(uint64_t g, uint32_t iColumn)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (!LocatePoint(g, &pz, &i))
        return Fail(), 255;
    return pz->GetRawAttributeCode(i, iColumn);
}

bool KxmPointCloud::SetAttributeState(uint64_t g, uint32_t iColumn, int32_t iState)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    return (LocatePoint(g, &pz, &i) && pz->SetTypedAttributeCode(i, iColumn, iState)) || Fail();
}

bool KxmPointCloud::SetWorkDataState(uint64_t g, uint32_t iColumn, int32_t iState)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    return (LocatePoint(g, &pz, &i) && pz->SetRawAttributeCode(i, iColumn, iState)) || Fail();
}

} // namespace mox
