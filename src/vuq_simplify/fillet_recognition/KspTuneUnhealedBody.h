// Heals a body that carries recognised fillets while keeping the fillet
// attributes consistent.
// Not built yet: Execute refuses with AX_RC_NOT_AVAILABLE and an error
// record naming itself.
#ifndef KSP_TUNE_UNHEALED_BODY_H
#define KSP_TUNE_UNHEALED_BODY_H

#include "hdr/ax_ElementRecord.h"

class KspTuneUnhealedBody4Fillet {
public:
    KspTuneUnhealedBody4Fillet(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                               bool bResetSwitches);
    ~KspTuneUnhealedBody4Fillet() = default;
    KspTuneUnhealedBody4Fillet(const KspTuneUnhealedBody4Fillet&) = delete;
    KspTuneUnhealedBody4Fillet& operator=(const KspTuneUnhealedBody4Fillet&) = delete;

    int Execute();

private:
    AX_ELEMENT* m_pzBody;
    double m_dTol;
    double m_dMaxRadius;
    double m_dAngleTol;
    bool m_bResetSwitches;
};

#endif
