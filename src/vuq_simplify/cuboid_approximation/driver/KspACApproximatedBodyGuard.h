// The approximated body of one driver run: kept only when the run ends
// well, so that a failed run leaves the model and the current body as the
// caller had them.
#ifndef KSP_AC_APPROXIMATED_BODY_GUARD_H
#define KSP_AC_APPROXIMATED_BODY_GUARD_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {

class KspACApproximatedBodyGuard {
public:
    // Reads the caller's current body.
    KspACApproximatedBodyGuard();
    KspACApproximatedBodyGuard(const KspACApproximatedBodyGuard&) = delete;
    KspACApproximatedBodyGuard& operator=(const KspACApproximatedBodyGuard&) = delete;
    // Unless kept: deletes the adopted body and makes the caller's current
    // body current again (no current body when the caller had none).
    ~KspACApproximatedBodyGuard();

    void Adopt(_AX_BODY* pzBody) { m_pzBody = pzBody; }
    _AX_BODY* Get() const { return m_pzBody; }
    // The run succeeded: the body stays and stays current.
    _AX_BODY* Keep()
    {
        m_bKeep = true;
        return m_pzBody;
    }

private:
    _AX_BODY* m_pzCaller = nullptr;
    _AX_BODY* m_pzBody = nullptr;
    bool m_bKeep = false;
};

} // namespace vuq

#endif
