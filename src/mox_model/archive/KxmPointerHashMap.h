// A map from pointers to small values for the archive's lookup tables
// (index of a stored object, type of a read hook, objects read here). An
// archive of a part asks them once or twice for every object it writes or
// reads; a tree of nodes costs an allocation and a walk of scattered nodes
// each time, these tables one probe in a flat array. Entries are only added
// or replaced, never removed; the null pointer is a key like any other.
#ifndef KXM_POINTER_HASH_MAP_H
#define KXM_POINTER_HASH_MAP_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace mox {

template <class V>
class KxmPointerHashMap {
public:
    KxmPointerHashMap() = default;

    size_t Size() const { return m_nSize + (m_bHasNull ? 1 : 0); }
    bool IsEmpty() const { return Size() == 0; }

    // The value of the key, null when it has none.
    const V* Find(const void* pKey) const
    {
        if (pKey == nullptr)
            return m_bHasNull ? &m_zNullValue : nullptr;
        if (m_vSlots.empty())
            return nullptr;
        for (size_t i = Home(pKey);; i = (i + 1) & m_nMask) {
            const Slot& r = m_vSlots[i];
            if (r.pKey == pKey)
                return &r.zValue;
            if (r.pKey == nullptr)
                return nullptr;
        }
    }
    bool Contains(const void* pKey) const { return Find(pKey) != nullptr; }

    // Sets the key's value, replacing the one it had.
    void Set(const void* pKey, const V& zValue)
    {
        if (pKey == nullptr) {
            m_bHasNull = true;
            m_zNullValue = zValue;
            return;
        }
        // At most half full: a probe stays short.
        if (2 * (m_nSize + 1) > m_vSlots.size())
            Grow();
        for (size_t i = Home(pKey);; i = (i + 1) & m_nMask) {
            Slot& r = m_vSlots[i];
            if (r.pKey == pKey) {
                r.zValue = zValue;
                return;
            }
            if (r.pKey == nullptr) {
                r.pKey = pKey;
                r.zValue = zValue;
                ++m_nSize;
                return;
            }
        }
    }

private:
    struct Slot {
        const void* pKey = nullptr;
        V zValue = V();
    };

    size_t Home(const void* pKey) const
    {
        // Objects are aligned: the low bits say nothing; a multiplication
        // spreads the rest over the top bits, which pick the slot.
        const uint64_t n = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pKey)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(n >> m_nShift);
    }

    void Grow()
    {
        const size_t nNew = m_vSlots.empty() ? 64 : 2 * m_vSlots.size();
        std::vector<Slot> vOld(nNew);
        vOld.swap(m_vSlots);
        m_nMask = nNew - 1;
        m_nShift = 64;
        for (size_t n = nNew; n > 1; n >>= 1)
            --m_nShift;
        for (const Slot& r : vOld) {
            if (r.pKey == nullptr)
                continue;
            size_t i = Home(r.pKey);
            while (m_vSlots[i].pKey != nullptr)
                i = (i + 1) & m_nMask;
            m_vSlots[i] = r;
        }
    }

    std::vector<Slot> m_vSlots;
    size_t m_nSize = 0;
    size_t m_nMask = 0;
    unsigned m_nShift = 64;
    bool m_bHasNull = false;
    V m_zNullValue = V();
};

} // namespace mox

#endif
