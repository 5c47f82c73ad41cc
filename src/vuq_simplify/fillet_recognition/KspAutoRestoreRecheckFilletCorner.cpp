/*
 * Stores the body and tolerances at construction; RecalcCorner reads no element through them and
 * returns what AX_NOT_AVAILABLE yields. The void casts just mark the members as used.
 */
#include "vuq_simplify/fillet_recognition/KspAutoRestoreRecheckFilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

KspAutoRestoreRecheckFilletCorner::KspAutoRestoreRecheckFilletCorner(AX_ELEMENT* pzBody, double dTol,
                                                                     double dMaxRadius, double dAngleTol)
    : m_pzBody(pzBody), m_dTol(dTol), m_dMaxRadius(dMaxRadius), m_dAngleTol(dAngleTol)
{
}

int KspAutoRestoreRecheckFilletCorner::RecalcCorner()
{
    (void)m_pzBody;
    (void)m_dTol;
    (void)m_dMaxRadius;
    (void)m_dAngleTol;
    return AX_NOT_AVAILABLE("KspAutoRestoreRecheckFilletCorner::RecalcCorner");
}
