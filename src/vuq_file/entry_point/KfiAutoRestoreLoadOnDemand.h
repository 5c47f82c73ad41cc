// Readers and writers of neutral and component files must not load
// representations behind their own backs: while alive, the session's
// on-demand loading flag is off, and it is put back on every way out.
#ifndef KFI_AUTO_RESTORE_LOAD_ON_DEMAND_H
#define KFI_AUTO_RESTORE_LOAD_ON_DEMAND_H

#include "mox_model/object/KxmModelSession.h"

class KfiAutoRestoreLoadOnDemand {
public:
    explicit KfiAutoRestoreLoadOnDemand(mox::KxmModelSession* pzSession)
        : m_pzSession(pzSession), m_bSaved(pzSession->IsLoadOnDemand())
    {
        m_pzSession->SetLoadOnDemand(false);
    }
    ~KfiAutoRestoreLoadOnDemand() { m_pzSession->SetLoadOnDemand(m_bSaved); }
    KfiAutoRestoreLoadOnDemand(const KfiAutoRestoreLoadOnDemand&) = delete;
    KfiAutoRestoreLoadOnDemand& operator=(const KfiAutoRestoreLoadOnDemand&) = delete;

private:
    mox::KxmModelSession* m_pzSession;
    bool m_bSaved;
};

#endif
