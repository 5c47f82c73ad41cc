// Test support: a swappable byte payload that counts its loads, saves and
// releases, a failure-hook counter and a fixture with a private swap
// directory.
#ifndef KXM_EP_OUT_OF_CORE_DATA_TEST_PAYLOAD_H
#define KXM_EP_OUT_OF_CORE_DATA_TEST_PAYLOAD_H

#include "hdr/testing/TestDir.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpOutOfCoreData.h"
#include "mox_model/ooc/KxmEpOutOfCoreManager.h"
#include "mox_model/ooc/KxmEpOutOfCoreManagerKeyOwner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QrvTestPayload : public mox::KxmEpOutOfCoreData {
public:
    // nReservePercent: the entry length asked for, in percent of the payload.
    explicit QrvTestPayload(int32_t nKey, uint64_t nReservePercent = 100)
        : KxmEpOutOfCoreData(nKey), m_nReservePercent(nReservePercent)
    {
    }

    bool OnLoad() override
    {
        ++nLoads;
        const uint64_t nSize = GetStoredSize();
        if (nSize == 0)
            return true;
        std::vector<unsigned char> vec(nSize);
        if (!ReadData(vec.data(), nSize))
            return false;
        vecBytes.swap(vec);
        return true;
    }
    bool OnSave() override
    {
        ++nSaves;
        return !bFailSave && WriteData(vecBytes.data(), vecBytes.size());
    }
    bool OnRelease() override
    {
        ++nReleases;
        std::vector<unsigned char>().swap(vecBytes);
        return true;
    }
    uint64_t OnGetReservedSize(uint64_t nSize) override { return nSize * m_nReservePercent / 100; }

    // Activates, replaces the payload and marks it changed.
    bool Put(const std::vector<unsigned char>& vec)
    {
        if (!Activate())
            return false;
        vecBytes = vec;
        SetModified();
        return true;
    }

    std::vector<unsigned char> vecBytes;
    int nLoads = 0;
    int nSaves = 0;
    int nReleases = 0;
    bool bFailSave = false;

private:
    uint64_t m_nReservePercent;
};

// Distinct bytes per seed, so that a payload read back into the wrong
// object shows.
inline std::vector<unsigned char> QrvPatternBytes(int nSeed, size_t nSize)
{
    std::vector<unsigned char> vec(nSize);
    for (size_t i = 0; i < nSize; ++i)
        vec[i] = static_cast<unsigned char>((i * 31 + static_cast<size_t>(nSeed) * 97 + 7) % 251);
    return vec;
}

inline int& QrvHookCalls()
{
    static int s_nCalls = 0;
    return s_nCalls;
}

inline void QrvCountHook()
{
    ++QrvHookCalls();
}

// Swap files go to a fresh directory; the failure hook counts. Both are put
// back afterwards, so that no later test finds a removed directory.
class QrvOutOfCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        m_pfnOldHook = mox::KxmEpSetErrorHook(&QrvCountHook);
        QrvHookCalls() = 0;
        ASSERT_TRUE(mox::KxmEpOutOfCoreManager::SetTemporaryDirectory(m_zDir.Path().string().c_str()));
    }
    void TearDown() override
    {
        mox::KxmEpOutOfCoreManager::SetTemporaryDirectory(nullptr);
        mox::KxmEpSetErrorHook(m_pfnOldHook);
    }

    static std::unique_ptr<mox::KxmEpOutOfCoreManagerKeyOwner> NewOwner(int32_t nLimit)
    {
        return std::unique_ptr<mox::KxmEpOutOfCoreManagerKeyOwner>(
            new mox::KxmEpOutOfCoreManagerKeyOwner(mox::KxmEpOutOfCoreManager::AllocateKey(nLimit)));
    }
    static int32_t KeyOf(const std::unique_ptr<mox::KxmEpOutOfCoreManagerKeyOwner>& pzOwner)
    {
        return static_cast<int32_t>(pzOwner->GetKey());
    }

    // Names of the files in the swap directory, sorted.
    std::vector<std::string> SwapFiles() const
    {
        std::vector<std::string> vec;
        for (const auto& zEntry : std::filesystem::directory_iterator(m_zDir.Path()))
            vec.push_back(zEntry.path().filename().string());
        std::sort(vec.begin(), vec.end());
        return vec;
    }

    QrvTestDir m_zDir;

private:
    mox::KxmEpErrorHookFunc m_pfnOldHook = nullptr;
};

#endif
