// Saves the calling thread's tolerance group and puts it back on every way
// out, the derived tolerances (parameter, pole, seam) exactly as they were.
#ifndef NA_TOL_SCOPE_H
#define NA_TOL_SCOPE_H

#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

namespace na {

// The triple {point coincidence, underflow, fitting} as the calling thread's
// tolerances; nfSetTol's answer.
inline int SetTolerances(const double adTol[3])
{
    return nfSetTol(adTol, adTol[2]);
}

class ThreadTolScope {
public:
    ThreadTolScope()
    {
        const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        m_zTol = pz->zTol;
        m_adMore[0] = pz->prmtol, m_adMore[1] = pz->zerotol, m_adMore[2] = pz->poletol, m_adMore[3] = pz->seamtol;
    }
    ~ThreadTolScope()
    {
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        pz->zTol = m_zTol;
        pz->prmtol = m_adMore[0], pz->zerotol = m_adMore[1], pz->poletol = m_adMore[2], pz->seamtol = m_adMore[3];
    }
    ThreadTolScope(const ThreadTolScope&) = delete;
    ThreadTolScope& operator=(const ThreadTolScope&) = delete;

private:
    ZB_TOL m_zTol{};
    double m_adMore[4] = {0, 0, 0, 0};
};

} // namespace na

#endif
