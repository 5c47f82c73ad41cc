// The already-checked modify level set for a scope and put back when it
// ends, on every way out: the level is process-wide and the checks after
// the scope must see the caller's.
#ifndef ST_CHECKED_MODIFY_LEVEL_SCOPE_H
#define ST_CHECKED_MODIFY_LEVEL_SCOPE_H

#include "vuq_env/environment/ax_GetLimitOfMod.h"

class StCheckedModifyLevelScope {
public:
    StCheckedModifyLevelScope() : m_iSaved(ax_GetCheckedModifyLevel()) {}
    explicit StCheckedModifyLevelScope(int iLevel) : m_iSaved(ax_GetCheckedModifyLevel())
    {
        ax_SetCheckedModifyLevel(iLevel);
    }
    ~StCheckedModifyLevelScope() { ax_SetCheckedModifyLevel(m_iSaved); }
    StCheckedModifyLevelScope(const StCheckedModifyLevelScope&) = delete;
    StCheckedModifyLevelScope& operator=(const StCheckedModifyLevelScope&) = delete;

private:
    int m_iSaved;
};

#endif
