// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"

#include <vector>

namespace mox {

KxmEpOutOfCoreAdditionalData::KxmEpOutOfCoreAdditionalData(int32_t nKey) : KxmEpOutOfCoreData(nKey) {}

KxmEpOutOfCoreAdditionalData::~KxmEpOutOfCoreAdditionalData() = default;

bool KxmEpOutOfCoreAdditionalData::OnLoad()
{
    const uint64_t nSize = GetStoredSize();
    if (nSize == 0)
        return true;
    std::vector<uint8_t> vBytes(static_cast<size_t>(nSize));
    if (!ReadData(vBytes.data(), nSize))
        return false;
    std::unique_ptr<KxmEpAdditionalData> pzData(new KxmEpAdditionalData());
    if (!pzData->Read(vBytes.data(), vBytes.size()))
        return false;
    m_pzData = std::move(pzData);
    return true;
}

bool KxmEpOutOfCoreAdditionalData::OnSave()
{
    std::vector<uint8_t> vBytes;
    if (m_pzData != nullptr)
        m_pzData->Write(vBytes);
    else
        KxmEpAdditionalData().Write(vBytes);
    return WriteData(vBytes.data(), vBytes.size());
}

bool KxmEpOutOfCoreAdditionalData::OnRelease()
{
    m_pzData.reset();
    return true;
}

uint64_t KxmEpOutOfCoreAdditionalData::OnGetReservedSize(uint64_t nSize)
{
    return nSize + nSize / 20;
}

const KxmEpAdditionalData* KxmEpOutOfCoreAdditionalData::GetData()
{
    if (!Activate()) {
        MogCallEpErrorHook();
        return nullptr;
    }
    if (m_pzData == nullptr)
        m_pzData.reset(new KxmEpAdditionalData());
    return m_pzData.get();
}

KxmEpAdditionalData* KxmEpOutOfCoreAdditionalData::GetDataForWrite()
{
    if (GetData() == nullptr)
        return nullptr;
    SetModified();
    return m_pzData.get();
}

bool KxmEpOutOfCoreAdditionalData::CopyFrom(KxmEpOutOfCoreAdditionalData& other)
{
    const KxmEpAdditionalData* pzSource = other.GetData();
    if (pzSource == nullptr)
        return false;
    // A copy first: activating this holder may push the other one out.
    KxmEpAdditionalData zCopy(*pzSource);
    KxmEpAdditionalData* pzTarget = GetDataForWrite();
    if (pzTarget == nullptr)
        return false;
    *pzTarget = std::move(zCopy);
    return true;
}

} // namespace mox
