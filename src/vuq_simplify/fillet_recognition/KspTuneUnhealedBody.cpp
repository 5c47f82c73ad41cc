/*
 * Keeps the constructor's arguments in members and changes no body: Execute touches them through
 * void casts alone and returns the result of AX_NOT_AVAILABLE, which a caller has to handle as a
 * refusal.
 */
#include "vuq_simplify/fillet_recognition/KspTuneUnhealedBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

KspTuneUnhealedBody4Fillet::KspTuneUnhealedBody4Fillet(AX_ELEMENT* pzBody, double dTol, double dMaxRadius,
                                                       double dAngleTol, bool bResetSwitches)
    : m_pzBody(pzBody), m_dTol(dTol), m_dMaxRadius(dMaxRadius), m_dAngleTol(dAngleTol),
      m_bResetSwitches(bResetSwitches)
{
}

int KspTuneUnhealedBody4Fillet::Execute()
{
    (void)m_pzBody;
    (void)m_dTol;
    (void)m_dMaxRadius;
    (void)m_dAngleTol;
    (void)m_bResetSwitches;
    return AX_NOT_AVAILABLE("KspTuneUnhealedBody4Fillet::Execute");
}
