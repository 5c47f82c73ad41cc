// The object plug-in of each runtime class of one object family, with a
// default plug-in for classes that have none of their own.
#ifndef KXM_OBJECT_PLUGIN_TABLE_H
#define KXM_OBJECT_PLUGIN_TABLE_H

#include "mox_model/scope/KxmObjectPlugin.h"

#include <vector>

namespace mox {

class KxmRuntimeClass;

class KxmObjectPluginTable {
public:
    KxmObjectPluginTable() = default;
    KxmObjectPluginTable(const KxmObjectPluginTable&) = delete;
    KxmObjectPluginTable& operator=(const KxmObjectPluginTable&) = delete;
    // Releases the default plug-in first, then the entries.
    virtual ~KxmObjectPluginTable();

    // A null plug-in makes the class fall back to the default.
    void AddObjectPlugin(const KxmRuntimeClass* pzRuntimeClass, KxmObjectPlugin* pzPlugin);
    // The exact class's entry, else the default; "pzPlugin != NULL" when neither.
    KxmObjectPlugin* GetObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) const;
    void RemoveObjectPlugin(const KxmRuntimeClass* pzRuntimeClass);

    void SetDefaultObjectPlugin(KxmObjectPlugin* pzPlugin) { m_pzDefaultPlugin = pzPlugin; }
    KxmObjectPlugin* GetDefaultObjectPlugin() const { return m_pzDefaultPlugin.Get(); }

private:
    std::vector<KxmObjectPluginPtr> m_vzPlugin;
    KxmObjectPluginPtr m_pzDefaultPlugin;
};

} // namespace mox

#endif
