// Scope holders of NURBS records made by the clean-up operations: the
// record is released with the library's free function on every way out.
#ifndef ST_NURBS_RECORD_GUARD_H
#define ST_NURBS_RECORD_GUARD_H

#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

class NwCachedDataGuard {
public:
    explicit NwCachedDataGuard(NW_CURVE* pzCurve = nullptr) : m_pzCurve(pzCurve) {}
    NwCachedDataGuard(const NwCachedDataGuard&) = delete;
    NwCachedDataGuard& operator=(const NwCachedDataGuard&) = delete;
    ~NwCachedDataGuard() { nwFreNbs(&m_pzCurve); }

    NW_CURVE* Get() const { return m_pzCurve; }
    // The address for a function that makes the record.
    NW_CURVE** Out() { nwFreNbs(&m_pzCurve); return &m_pzCurve; }

private:
    NW_CURVE* m_pzCurve;
};

class NfCachedDataGuard {
public:
    explicit NfCachedDataGuard(NF_SURFACE* pzSurface = nullptr) : m_pzSurface(pzSurface) {}
    NfCachedDataGuard(const NfCachedDataGuard&) = delete;
    NfCachedDataGuard& operator=(const NfCachedDataGuard&) = delete;
    ~NfCachedDataGuard() { nfFreNbf(&m_pzSurface); }

    NF_SURFACE* Get() const { return m_pzSurface; }
    NF_SURFACE** Out() { nfFreNbf(&m_pzSurface); return &m_pzSurface; }

private:
    NF_SURFACE* m_pzSurface;
};

#endif
