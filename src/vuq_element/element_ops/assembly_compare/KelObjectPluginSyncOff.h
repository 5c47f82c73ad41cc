// Keeps the synchronisation switch of an object plug-in off while alive and
// gives it back the value it had, so that nested users and failures leave
// the switch as they found it.
#ifndef KEL_OBJECT_PLUGIN_SYNC_OFF_H
#define KEL_OBJECT_PLUGIN_SYNC_OFF_H

#include "mox_model/scope/KxmObjectPlugin.h"

namespace vuq {

class KelObjectPluginSyncOff {
public:
    // A null plug-in is nothing to switch.
    explicit KelObjectPluginSyncOff(mox::KxmObjectPlugin* pzPlugin)
        : m_pzPlugin(pzPlugin), m_bSaved(pzPlugin != nullptr && pzPlugin->m_bEnabled)
    {
        if (m_pzPlugin != nullptr)
            m_pzPlugin->m_bEnabled = false;
    }
    ~KelObjectPluginSyncOff()
    {
        if (m_pzPlugin != nullptr)
            m_pzPlugin->m_bEnabled = m_bSaved;
    }
    KelObjectPluginSyncOff(const KelObjectPluginSyncOff&) = delete;
    KelObjectPluginSyncOff& operator=(const KelObjectPluginSyncOff&) = delete;

private:
    mox::KxmObjectPlugin* m_pzPlugin;
    bool m_bSaved;
};

} // namespace vuq

#endif
