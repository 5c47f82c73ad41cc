// A check's on/off switch changed for one scope by the self-intersection
// steps, which read the records of checks that run only while on.
#ifndef ST_CHECK_SWITCH_OVERRIDE_H
#define ST_CHECK_SWITCH_OVERRIDE_H

#include "vuq_check/framework/ck_ControlEnvironment.h"

#include <cstdint>

// Puts the switch back on every way out, once Save read it.
class StCheckSwitchOverride {
public:
    explicit StCheckSwitchOverride(int32_t iId) : m_iId(iId) {}
    ~StCheckSwitchOverride()
    {
        if (m_bSaved)
            ck_SetCheckSwitch(m_iId, m_iSaved);
    }
    StCheckSwitchOverride(const StCheckSwitchOverride&) = delete;
    StCheckSwitchOverride& operator=(const StCheckSwitchOverride&) = delete;

    // ck_GetCheckSwitch's code.
    int Save()
    {
        const int iRc = ck_GetCheckSwitch(m_iId, &m_iSaved);
        m_bSaved = iRc == 0;
        return iRc;
    }
    // ck_SetCheckSwitch's code.
    int Set(int iOn) { return ck_SetCheckSwitch(m_iId, iOn); }

private:
    int32_t m_iId;
    int m_iSaved = 0;
    bool m_bSaved = false;
};

#endif
