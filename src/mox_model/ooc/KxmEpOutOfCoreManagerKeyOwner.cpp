/*
 * Ties the lifetime of a key's manager to small owner objects: both constructors take one
 * reference and the destructor gives one back, so a copy holds the key independently. Only the key
 * number is stored, and the manager is looked up by it each time. A key without a manager is legal
 * and counts nothing.
 */
#include "mox_model/ooc/KxmEpOutOfCoreManagerKeyOwner.h"

#include "mox_model/ooc/KxmEpOutOfCoreManager.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

void AddOwnerReference(uint32_t nKey)
{
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(static_cast<int32_t>(nKey));
    if (pzManager != nullptr)
        pzManager->AddRef();
}

} // namespace

KxmEpOutOfCoreManagerKeyOwner::KxmEpOutOfCoreManagerKeyOwner(uint32_t nKey) : m_nKey(nKey)
{
    AddOwnerReference(m_nKey);
}

KxmEpOutOfCoreManagerKeyOwner::KxmEpOutOfCoreManagerKeyOwner(const KxmEpOutOfCoreManagerKeyOwner& other)
    : m_nKey(other.m_nKey)
{
    AddOwnerReference(m_nKey);
}

KxmEpOutOfCoreManagerKeyOwner::~KxmEpOutOfCoreManagerKeyOwner()
{
    KXU_GUARD_CLEAR("KxmEpOutOfCoreManagerKeyOwner::~KxmEpOutOfCoreManagerKeyOwner", "ignore unexpected exception",
                    [&] {
                        KxmEpOutOfCoreManager* pzManager =
                            KxmEpOutOfCoreManager::GetManager(static_cast<int32_t>(m_nKey));
                        if (pzManager != nullptr)
                            pzManager->Release();
                    });
}

} // namespace mox
