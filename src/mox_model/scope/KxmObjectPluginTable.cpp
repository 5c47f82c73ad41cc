/*
 * Finds a class's plug-in by using its class id as an index into a vector of counted pointers,
 * falling back to one default. Base classes are not searched, so a derived class without an entry
 * gets the default even when its base has one. Lookups return plain pointers, which last only
 * while the table or someone else holds the plug-in.
 */
#include "mox_model/scope/KxmObjectPluginTable.h"

#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KxmObjectPluginTable::~KxmObjectPluginTable()
{
    m_pzDefaultPlugin.Reset();
    m_vzPlugin.clear();
}

void KxmObjectPluginTable::AddObjectPlugin(const KxmRuntimeClass* pzRuntimeClass, KxmObjectPlugin* pzPlugin)
{
    KXU_GUARD("KxmObjectPluginTable::AddObjectPlugin", [&] {
        KXU_ASSERT(pzRuntimeClass != NULL);
        KXU_ASSERT(pzRuntimeClass->GetClassId() > 0);
        const size_t nClassID = static_cast<size_t>(pzRuntimeClass->GetClassId());
        // Id 5 in a table of 3 entries grows it to 6; entries 3 and 4 stay null and so lead to the
        // default.
        if (m_vzPlugin.size() <= nClassID)
            m_vzPlugin.resize(nClassID + 1);
        m_vzPlugin[nClassID] = pzPlugin;
    });
}

KxmObjectPlugin* KxmObjectPluginTable::GetObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) const
{
    return KXU_GUARD("KxmObjectPluginTable::GetObjectPlugin", [&] {
        KXU_ASSERT(pzRuntimeClass != NULL);
        const size_t nClassID = static_cast<size_t>(pzRuntimeClass->GetClassId());
        KxmObjectPlugin* pzPlugin = nullptr;
        if (nClassID < m_vzPlugin.size())
            pzPlugin = m_vzPlugin[nClassID].Get();
        if (pzPlugin == nullptr)
            pzPlugin = m_pzDefaultPlugin.Get();
        KXU_ASSERT(pzPlugin != NULL);
        return pzPlugin;
    });
}

void KxmObjectPluginTable::RemoveObjectPlugin(const KxmRuntimeClass* pzRuntimeClass)
{
    KXU_GUARD("KxmObjectPluginTable::RemoveObjectPlugin", [&] {
        KXU_ASSERT(pzRuntimeClass != NULL);
        const size_t nClassID = static_cast<size_t>(pzRuntimeClass->GetClassId());
        if (nClassID < m_vzPlugin.size())
            m_vzPlugin[nClassID].Reset();
    });
}

} // namespace mox
