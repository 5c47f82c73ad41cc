#include "mox_model/object/KxmRuntimeClassList.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace mox {

KxmRuntimeClassList* KxmRuntimeClassList::GetInstance()
{
    static KxmRuntimeClassList s_zList;
    return &s_zList;
}

KxmRuntimeClassList::~KxmRuntimeClassList() = default;

void KxmRuntimeClassList::Register(KxmRuntimeClass* pClass)
{
    KXU_ASSERT(pClass != NULL);
    if (pClass->GetLinkedList() != nullptr)
        return;
    AddHead(pClass);
}

KxmRuntimeClass* KxmRuntimeClassList::FromName(const char* acClassName) const
{
    if (acClassName == nullptr)
        return nullptr;
    for (KxmRuntimeClass* pClass : *this) {
        if (std::strcmp(pClass->GetClassName(), acClassName) == 0)
            return pClass;
    }
    return nullptr;
}

void KxmRuntimeClassList::DumpAll() const
{
    for (const KxmRuntimeClass* pClass : *this)
        pClass->Dump();
}

} // namespace mox
