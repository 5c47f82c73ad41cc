// Re-checks the fillet corners of a body around a stage and gives back, when
// the stage ends, the corner marks that the re-check stripped from faces
// that did not become corners again.
// Not built yet: RecalcCorner refuses with AX_RC_NOT_AVAILABLE and an error
// record naming itself; a guard whose RecalcCorner never ran gives back
// nothing.
#ifndef KSP_AUTO_RESTORE_RECHECK_FILLET_CORNER_H
#define KSP_AUTO_RESTORE_RECHECK_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

class KspAutoRestoreRecheckFilletCorner {
public:
    KspAutoRestoreRecheckFilletCorner(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);
    ~KspAutoRestoreRecheckFilletCorner() = default;
    KspAutoRestoreRecheckFilletCorner(const KspAutoRestoreRecheckFilletCorner&) = delete;
    KspAutoRestoreRecheckFilletCorner& operator=(const KspAutoRestoreRecheckFilletCorner&) = delete;

    int RecalcCorner();

private:
    AX_ELEMENT* m_pzBody;
    double m_dTol;
    double m_dMaxRadius;
    double m_dAngleTol;
};

#endif
