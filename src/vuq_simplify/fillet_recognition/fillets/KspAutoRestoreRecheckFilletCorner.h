// A scope in which fillet faces that were taken as fillet corners may be
// treated as ordinary fillet faces: RecalcCorner strips their corner marks
// and checks them again; when the scope ends, every face it remembered that
// is no corner again becomes one again, leaves its fillet and loses its
// intersection curves.
#ifndef KSP_AUTO_RESTORE_RECHECK_FILLET_CORNER_H
#define KSP_AUTO_RESTORE_RECHECK_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

namespace vuq {

class KspAutoRestoreRecheckFilletCorner {
public:
    // Does nothing to the body.
    KspAutoRestoreRecheckFilletCorner(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);
    // Restores the corners; never throws. A face that fails is logged and
    // the next one follows.
    virtual ~KspAutoRestoreRecheckFilletCorner();
    KspAutoRestoreRecheckFilletCorner(const KspAutoRestoreRecheckFilletCorner&) = delete;
    KspAutoRestoreRecheckFilletCorner& operator=(const KspAutoRestoreRecheckFilletCorner&) = delete;

    // Strips and re-checks the corners that are fillet faces too. Throws
    // (KxuException) naming the failed call; what it stripped before the
    // failure is still restored by the destructor.
    void RecalcCorner();

    // Ids of the faces remembered, in the order found.
    const std::vector<int32_t>& GetRememberedFaceIds() const { return m_viFaceId; }

private:
    void RestoreOneFace(int32_t iId);

    AX_ELEMENT* m_pzBody;
    double m_dTol;
    double m_dMaxRadius;
    double m_dAngleTol;
    std::vector<int32_t> m_viFaceId;
};

} // namespace vuq

#endif
