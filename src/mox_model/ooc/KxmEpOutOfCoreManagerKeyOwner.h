// The holder of one out-of-core key: it fixes the key's limit when the key
// is allocated and keeps the key's manager alive (one reference) for its
// whole life. Built by KxmEpOutOfCoreManager::AllocateKey.
#ifndef KXM_EP_OUT_OF_CORE_MANAGER_KEY_OWNER_H
#define KXM_EP_OUT_OF_CORE_MANAGER_KEY_OWNER_H

#include <cstdint>

namespace mox {

class KxmEpOutOfCoreManagerKeyOwner {
public:
    // The same key, one more reference.
    KxmEpOutOfCoreManagerKeyOwner(const KxmEpOutOfCoreManagerKeyOwner& other);
    KxmEpOutOfCoreManagerKeyOwner& operator=(const KxmEpOutOfCoreManagerKeyOwner&) = delete;
    // Releases the reference; the manager goes with its last one.
    virtual ~KxmEpOutOfCoreManagerKeyOwner();

    uint32_t GetKey() const { return m_nKey; }

private:
    friend class KxmEpOutOfCoreManager;
    explicit KxmEpOutOfCoreManagerKeyOwner(uint32_t nKey);

    uint32_t m_nKey;
};

} // namespace mox

#endif
