// The scope guard that check items hold around their geometry tests: it
// saves the thread's two parameter-curve settings of the NURBS library and,
// in PDQNP mode, the curve-intersection switches, which it then sets to
// 1, 0, 0, 0, 1 while the two settings become 0 and 1. Everything it
// saved is put back when the scope ends, on every way out.
#ifndef ST_PDQNP_MODE_GUARD_H
#define ST_PDQNP_MODE_GUARD_H

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_geometry/interface/utility/gm_IntersectionOptions.h"

#include "nurbs/zb/zb_context.h"

#include <cstdint>

class StPdqnpModeGuard {
public:
    // bSwitches 0: only the two library settings are saved and set (the
    // form of the items that do not touch the intersection switches).
    explicit StPdqnpModeGuard(bool bSwitches = true)
        : m_pzContext(zbGetThreadContext()), m_iSelfInt(m_pzContext->iUvSelfIntSwitch),
          m_iRefine(m_pzContext->iUvBndRangeRefine), m_bPdqnp(ch_GetFlagPDQNPMode() == 1),
          m_bSwitches(bSwitches && m_bPdqnp), m_zOptions(CurveIntersectionOptionBlock::Save())
    {
        if (!m_bPdqnp)
            return;
        if (m_bSwitches)
            gm_SetIntersectionSwitches(1, 0, 0, 0, 1);
        m_pzContext->iUvSelfIntSwitch = 0;
        m_pzContext->iUvBndRangeRefine = 1;
    }
    ~StPdqnpModeGuard()
    {
        m_pzContext->iUvSelfIntSwitch = m_iSelfInt;
        m_pzContext->iUvBndRangeRefine = m_iRefine;
        if (m_bSwitches)
            CurveIntersectionOptionBlock::Restore(m_zOptions);
    }
    StPdqnpModeGuard(const StPdqnpModeGuard&) = delete;
    StPdqnpModeGuard& operator=(const StPdqnpModeGuard&) = delete;

    // 1 in PDQNP mode: what items pass as the PDQNP flag of a routine.
    int Pdqnp() const { return m_bPdqnp ? 1 : 0; }

private:
    ZB_THREAD_CONTEXT* m_pzContext;
    int32_t m_iSelfInt;
    int32_t m_iRefine;
    bool m_bPdqnp;
    bool m_bSwitches;
    CurveIntersectionOptions m_zOptions;
};

#endif
