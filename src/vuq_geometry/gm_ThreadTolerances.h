// The calling thread's NURBS tolerances set from calculation tolerances for
// one computation and put back exactly as they were when it ends, whatever
// they were (a thread that never set any holds values nfSetTol refuses).
#ifndef GM_THREAD_TOLERANCES_H
#define GM_THREAD_TOLERANCES_H

#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

class gmThreadTolerances {
public:
    gmThreadTolerances()
    {
        const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        m_zTol = pz->zTol;
        m_dPrm = pz->prmtol;
        m_dZero = pz->zerotol;
        m_dPole = pz->poletol;
        m_dSeam = pz->seamtol;
    }
    ~gmThreadTolerances()
    {
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        pz->zTol = m_zTol;
        pz->prmtol = m_dPrm;
        pz->zerotol = m_dZero;
        pz->poletol = m_dPole;
        pz->seamtol = m_dSeam;
    }
    gmThreadTolerances(const gmThreadTolerances&) = delete;
    gmThreadTolerances& operator=(const gmThreadTolerances&) = delete;

    // adTol: point coincidence, underflow, fitting. False when refused.
    bool Set(const double adTol[3])
    {
        const double adPair[2] = {adTol[0], adTol[1]};
        return nfSetTol(adPair, adTol[2]) == 0;
    }

private:
    ZB_TOL m_zTol;
    double m_dPrm, m_dZero, m_dPole, m_dSeam;
};

#endif
