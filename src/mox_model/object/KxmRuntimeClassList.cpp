#include "mox_model/object/KxmRuntimeClassList.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace mox {

KxmRuntimeClassList* KxmRuntimeClassList::GetInstance()
{
    static KxmRuntimeClassList s_zList;
    return &s_zList;
}

// Cleared here, while the index that the erase hooks update still exists.
KxmRuntimeClassList::~KxmRuntimeClassList()
{
    if (!KXU_GUARD_CLEAR("KxmRuntimeClassList::~KxmRuntimeClassList", "ignore unexpected exception", [&] { Clear(); }))
        ForgetAll();
}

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
    const auto it = m_mapByName.find(acClassName);
    return it == m_mapByName.end() ? nullptr : it->second;
}

void KxmRuntimeClassList::IndexInserted(KxmRuntimeClass* pClass)
{
    const std::string strName = pClass->GetClassName();
    m_mapName[pClass] = strName;
    // The first of the list with the name answers: a record linked later in
    // the ring than the one indexed leaves the index as it is.
    auto it = m_mapByName.find(strName);
    if (it == m_mapByName.end()) {
        m_mapByName.emplace(strName, pClass);
        return;
    }
    for (KxmRuntimeClass* pWalk : *this) {
        if (pWalk == it->second)
            return;
        if (pWalk == pClass) {
            it->second = pClass;
            return;
        }
    }
}

void KxmRuntimeClassList::IndexErased(KxmRuntimeClass* pClass)
{
    const auto itName = m_mapName.find(pClass);
    if (itName == m_mapName.end())
        return;
    const std::string strName = itName->second;
    m_mapName.erase(itName);
    const auto it = m_mapByName.find(strName);
    if (it == m_mapByName.end() || it->second != pClass)
        return;
    m_mapByName.erase(it);
    // Another record of that name, later in the ring, answers now. The ring
    // is walked node by node: the erased record may be half destroyed.
    std::vector<const KxmLinkedListNodeBase*> vOther;
    for (const auto& zEntry : m_mapName) {
        if (zEntry.second == strName)
            vOther.push_back(static_cast<const Node*>(zEntry.first));
    }
    if (vOther.empty())
        return;
    for (const KxmLinkedListNodeBase* pNode = FirstNode(); pNode != nullptr && pNode != GetDummyNode();
         pNode = StepNext(pNode)) {
        if (std::find(vOther.begin(), vOther.end(), pNode) != vOther.end()) {
            m_mapByName.emplace(strName, ToElement(const_cast<KxmLinkedListNodeBase*>(pNode)));
            return;
        }
    }
}

void KxmRuntimeClassList::DumpAll() const
{
    for (const KxmRuntimeClass* pClass : *this)
        pClass->Dump();
}

} // namespace mox
