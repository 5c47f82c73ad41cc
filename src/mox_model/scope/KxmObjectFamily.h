// Ties the objects of one model session to the runtime classes they may be
// made of and to the object plug-ins of each class.
#ifndef KXM_OBJECT_FAMILY_H
#define KXM_OBJECT_FAMILY_H

#include "mox_model/scope/KxmRuntimeClassTable.h"

namespace mox {

class KxmModelSession;
class KxmObjectPlugin;
class KxmObjectPluginTable;
class KxmRuntimeClass;

class KxmObjectFamily {
public:
    KxmObjectFamily();
    KxmObjectFamily(const KxmObjectFamily&) = delete;
    KxmObjectFamily& operator=(const KxmObjectFamily&) = delete;
    // Deletes the plug-in table, then releases the class table.
    virtual ~KxmObjectFamily();

    void SetRuntimeClassTable(KxmRuntimeClassTablePtr pzTable);
    const KxmRuntimeClassTablePtr& GetRuntimeClassTable() const { return m_pzRuntimeClassTable; }
    // Throws "!m_pzRuntimeClassTable.IsNull()"; null for a class not in the table.
    KxmRuntimeClass* GetRegisteredRuntimeClass(const KxmRuntimeClass* pzRuntimeClass) const;

    // The class must be registered in the class table.
    void AddObjectPlugin(const KxmRuntimeClass* pzRuntimeClass, KxmObjectPlugin* pzPlugin);
    void RemoveObjectPlugin(const KxmRuntimeClass* pzRuntimeClass);
    KxmObjectPlugin* GetObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) const;
    void SetDefaultObjectPlugin(KxmObjectPlugin* pzPlugin);
    KxmObjectPlugin* GetDefaultObjectPlugin() const;

    // Not counted: the session owns the family.
    KxmModelSession* GetModelSession() const { return m_pModelSession; }
    void SetModelSession(KxmModelSession* pSession) { m_pModelSession = pSession; }

private:
    KxmRuntimeClassTablePtr m_pzRuntimeClassTable;
    KxmObjectPluginTable* m_pPluginTable;
    KxmModelSession* m_pModelSession;
};

} // namespace mox

#endif
