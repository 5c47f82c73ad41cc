// The input body of one driver run, kept as it came: the steps change it in
// place (healing, division of faces, wall faces), so a copy is made first.
// A failed run, or one that left the input open, with edges of more than
// two faces or uses run the same way, or with more shells, gets the copy
// back in place of what the run left.
#ifndef KSP_AC_INPUT_BODY_GUARD_H
#define KSP_AC_INPUT_BODY_GUARD_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {

class KspACInputBodyGuard {
public:
    // Copies the body into a body of its own (id 0, so that it takes no
    // body id from the run) and reads the body's soundness. Throws when the
    // copy cannot be made; the current body is as before.
    explicit KspACInputBodyGuard(_AX_BODY* pzBody);
    KspACInputBodyGuard(const KspACInputBodyGuard&) = delete;
    KspACInputBodyGuard& operator=(const KspACInputBodyGuard&) = delete;
    // Restores the body unless the run was settled as done, then deletes
    // the copy; never throws (failures are logged).
    ~KspACInputBodyGuard();

    // The run succeeded: the body stays as the run left it when it is as
    // sound as it came, else the copy is put back. 0; 99 when the copy
    // could not be put back (logged).
    int SettleDone();

private:
    struct Soundness {
        int nShell = 0;
        int nFree = 0;
        int nManyUse = 0;
        int nSameWay = 0;
    };
    static Soundness Read(_AX_BODY* pzBody);
    int Restore();

    _AX_BODY* m_pzBody;
    _AX_BODY* m_pzCopy = nullptr;
    Soundness m_zBefore;
    bool m_bSettled = false;
};

} // namespace vuq

#endif
