// Test helper: keeps both switch arrays as they were and hands a test a
// cleared pair; everything is put back when the helper goes away.
#ifndef AX_SWITCH_TEST_SUPPORT_H
#define AX_SWITCH_TEST_SUPPORT_H

#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_table.h"

#include <array>

class QrvSwitchScope {
public:
    using Values = std::array<int, AX_NUM_SWITCH>;

    QrvSwitchScope()
    {
        m_aiSwitch = Switches();
        m_aiOrg = OrgSwitches();
        ax_ClearAllSwitch();
    }
    ~QrvSwitchScope()
    {
        for (int i = 0; i < AX_NUM_SWITCH; ++i) {
            ax_SetSwitch(i, m_aiSwitch[i]);
            ax_SetOrgSwitch(i, m_aiOrg[i]);
        }
    }
    QrvSwitchScope(const QrvSwitchScope&) = delete;
    QrvSwitchScope& operator=(const QrvSwitchScope&) = delete;

    static Values Switches()
    {
        Values ai{};
        for (int i = 0; i < AX_NUM_SWITCH; ++i)
            ax_GetSwitch(i, &ai[i]);
        return ai;
    }
    static Values OrgSwitches()
    {
        Values ai{};
        for (int i = 0; i < AX_NUM_SWITCH; ++i)
            ax_GetOrgSwitch(i, &ai[i]);
        return ai;
    }
    static void SetAll(const Values& ai)
    {
        for (int i = 0; i < AX_NUM_SWITCH; ++i)
            ax_SetSwitch(i, ai[i]);
    }

private:
    Values m_aiSwitch{};
    Values m_aiOrg{};
};

#endif
