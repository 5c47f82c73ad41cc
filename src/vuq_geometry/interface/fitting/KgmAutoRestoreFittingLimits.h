// The limits of fitting a surface to curves (trial count, control points,
// time) and to constraint curves (trial count, time) are process-wide: an
// operation that needs its own sets them inside this guard, which puts
// back, when its scope ends, every limit it read.
#ifndef KGM_AUTO_RESTORE_FITTING_LIMITS_H
#define KGM_AUTO_RESTORE_FITTING_LIMITS_H

#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"

class KgmAutoRestoreFittingLimits {
public:
    KgmAutoRestoreFittingLimits()
    {
        m_bIteration = gm_GetMaxIteration4FittingSurface(&m_iIteration) == 0;
        m_bCntrl = gm_GetMaxNumCntrl4FittingSurface(&m_iCntrl) == 0;
        m_bTime = gm_GetLimitTime4FittingSurface(&m_iTime) == 0;
        m_bConstraintTrial = gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&m_iConstraintTrial) == 0;
        m_bConstraintTime = gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&m_iConstraintTime) == 0;
    }
    KgmAutoRestoreFittingLimits(const KgmAutoRestoreFittingLimits&) = delete;
    KgmAutoRestoreFittingLimits& operator=(const KgmAutoRestoreFittingLimits&) = delete;
    ~KgmAutoRestoreFittingLimits()
    {
        if (m_bIteration)
            gm_SetMaxIteration4FittingSurface(m_iIteration);
        if (m_bCntrl)
            gm_SetMaxNumCntrl4FittingSurface(m_iCntrl);
        if (m_bTime)
            gm_SetLimitTime4FittingSurface(m_iTime);
        if (m_bConstraintTrial)
            gm_SetMaxTrial4FittingSurfaceToConstraintCurves(m_iConstraintTrial);
        if (m_bConstraintTime)
            gm_SetTimeLimit4FittingSurfaceToConstraintCurves(m_iConstraintTime);
    }

    // Whether each limit was read (and so will be put back).
    bool SavedIteration() const { return m_bIteration; }
    bool SavedCntrl() const { return m_bCntrl; }
    bool SavedTime() const { return m_bTime; }

private:
    int m_iIteration = 0, m_iCntrl = 0, m_iTime = 0, m_iConstraintTrial = 0, m_iConstraintTime = 0;
    bool m_bIteration = false, m_bCntrl = false, m_bTime = false, m_bConstraintTrial = false,
         m_bConstraintTime = false;
};

#endif
