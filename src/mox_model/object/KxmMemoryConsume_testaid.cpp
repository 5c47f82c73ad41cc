#include "mox_model/object/KxmMemoryConsumeTestAid.h"

#include "mox_model/archive/MogEnvInteger.h"
#include "mox_model/object/KxmObjectHeader.h"

#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>

namespace mox {

namespace {

class MemoryConsumer {
public:
    // Never destroyed: headers are still freed while the process exits.
    static MemoryConsumer& Get()
    {
        static MemoryConsumer* const s_pConsumer = new MemoryConsumer;
        return *s_pConsumer;
    }

    bool IsOn() const { return m_bOn; }

    uint64_t GetBlockCount()
    {
        std::lock_guard<std::mutex> zLock(m_zMutex);
        return m_zBlocks.size();
    }

    void OnCreate(const KxmObjectHeader* pHeader)
    {
        if (!m_bOn)
            return;
        std::lock_guard<std::mutex> zLock(m_zMutex);
        uint64_t nSize = 0;
        if ((m_nTotal & ~uint64_t(0xFFFF)) <= 0x17FFE0000ull) {
            for (int i = 0; i < 4; ++i)
                nSize += static_cast<uint64_t>(st_Rand()) * 32767u;
        } else {
            nSize = static_cast<uint64_t>(st_Rand());
        }
        void* pBlock = std::malloc(nSize);
        if (pBlock == nullptr)
            nSize = 0;
        m_nTotal += nSize;
        m_zBlocks[pHeader] = Block{pBlock, nSize};
    }

    void OnDelete(const KxmObjectHeader* pHeader)
    {
        if (!m_bOn)
            return;
        std::lock_guard<std::mutex> zLock(m_zMutex);
        auto it = m_zBlocks.find(pHeader);
        if (it == m_zBlocks.end())
            return;
        std::free(it->second.m_pBlock);
        m_nTotal -= it->second.m_nSize;
        m_zBlocks.erase(it);
    }

private:
    struct Block {
        void* m_pBlock;
        uint64_t m_nSize;
    };

    MemoryConsumer()
    {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        m_bOn = MogReadEnvInteger("QRV_MEMORY_CONSUME_MODE") > 0;
    }

    // The sizes were made for a rand() of 15 bits; glibc's has 31.
    static int st_Rand() { return std::rand() & 0x7FFF; }

    bool m_bOn = false;
    std::mutex m_zMutex;
    uint64_t m_nTotal = 0;
    std::map<const KxmObjectHeader*, Block> m_zBlocks;
};

void st_OnCreate(const KxmObjectHeader* pHeader)
{
    MemoryConsumer::Get().OnCreate(pHeader);
}

void st_OnDelete(const KxmObjectHeader* pHeader)
{
    MemoryConsumer::Get().OnDelete(pHeader);
}

const KxmObjectHeaderHook s_zHook = {&st_OnCreate, &st_OnDelete};

// Plugged in while the test binary starts, before any header is made.
const bool s_bInstalled = [] {
    KxmObjectHeader::SetHookForMoxInternalUse(&s_zHook);
    return true;
}();

} // namespace

bool QrvIsMemoryConsumeModeOn()
{
    return MemoryConsumer::Get().IsOn();
}

uint64_t QrvMemoryConsumeBlockCount()
{
    return MemoryConsumer::Get().GetBlockCount();
}

} // namespace mox
