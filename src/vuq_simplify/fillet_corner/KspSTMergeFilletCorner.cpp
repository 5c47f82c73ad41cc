/*
 * Fills a new object with default merge settings, which its owner may overwrite through the public
 * members before calling DoExecute.
 */
#include "vuq_simplify/fillet_corner/KspSTMergeFilletCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// m_mColor starts empty; reading an unset key with operator[] would insert three zeros.
KspSTMergeFilletCorner::KspSTMergeFilletCorner()
    : m_bFirst(0),
      m_bSecond(0),
      m_dApproximationTol(0.2),
      m_dRadiusMax(10.0),
      m_dRadiusMin(0.0),
      m_dAngleTol(20.0),
      m_dRadiusCoincTol(0.1),
      m_dFitTol(0.01)
{
}

KspSTMergeFilletCorner::~KspSTMergeFilletCorner()
{
    m_mColor.clear();
    m_strFirst.clear();
    m_strSecond.clear();
}

int KspSTMergeFilletCorner::DoExecute(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("KspSTMergeFilletCorner::DoExecute");
}
