/*
 * Joins a table of runtime classes, shared through a counted pointer, with a plug-in table that
 * the family owns. Adding or removing a plug-in first checks the class against the runtime class
 * table, so that table must be set beforehand. Looking up a plug-in, or setting the default one,
 * goes straight to the plug-in table.
 */
#include "mox_model/scope/KxmObjectFamily.h"

#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/scope/KxmObjectPluginTable.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KxmObjectFamily::KxmObjectFamily() : m_pPluginTable(new KxmObjectPluginTable), m_pModelSession(nullptr) {}

KxmObjectFamily::~KxmObjectFamily()
{
    delete m_pPluginTable;
    m_pPluginTable = nullptr;
    m_pzRuntimeClassTable.Reset();
}

void KxmObjectFamily::SetRuntimeClassTable(KxmRuntimeClassTablePtr pzTable)
{
    // The table is shared, not copied, so classes added to it later are visible to the family at
    // once.
    m_pzRuntimeClassTable = pzTable;
}

KxmRuntimeClass* KxmObjectFamily::GetRegisteredRuntimeClass(const KxmRuntimeClass* pzRuntimeClass) const
{
    return KXU_GUARD("KxmObjectFamily::GetRegisteredRuntimeClass", [&]() -> KxmRuntimeClass* {
        KXU_ASSERT(!m_pzRuntimeClassTable.IsNull());
        // Ids of zero or less are turned away before the cast; -1 would otherwise become
        // 4294967295.
        if (pzRuntimeClass == nullptr || pzRuntimeClass->GetClassId() <= 0)
            return nullptr;
        // The search is by id, so the result can be another class object registered under the same
        // id.
        return m_pzRuntimeClassTable->FindRuntimeClass(static_cast<uint32_t>(pzRuntimeClass->GetClassId()));
    });
}

void KxmObjectFamily::AddObjectPlugin(const KxmRuntimeClass* pzRuntimeClass, KxmObjectPlugin* pzPlugin)
{
    KXU_GUARD("KxmObjectFamily::AddObjectPlugin", [&] {
        KXU_ASSERT(GetRegisteredRuntimeClass(pzRuntimeClass) != NULL);
        m_pPluginTable->AddObjectPlugin(pzRuntimeClass, pzPlugin);
    });
}

void KxmObjectFamily::RemoveObjectPlugin(const KxmRuntimeClass* pzRuntimeClass)
{
    KXU_GUARD("KxmObjectFamily::RemoveObjectPlugin", [&] {
        KXU_ASSERT(GetRegisteredRuntimeClass(pzRuntimeClass) != NULL);
        m_pPluginTable->RemoveObjectPlugin(pzRuntimeClass);
    });
}

KxmObjectPlugin* KxmObjectFamily::GetObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) const
{
    // No registration check here: an unregistered class simply gets the default plug-in.
    return KXU_GUARD("KxmObjectFamily::GetObjectPlugin",
                     [&] { return m_pPluginTable->GetObjectPlugin(pzRuntimeClass); });
}

void KxmObjectFamily::SetDefaultObjectPlugin(KxmObjectPlugin* pzPlugin)
{
    m_pPluginTable->SetDefaultObjectPlugin(pzPlugin);
}

KxmObjectPlugin* KxmObjectFamily::GetDefaultObjectPlugin() const
{
    return m_pPluginTable->GetDefaultObjectPlugin();
}

} // namespace mox
