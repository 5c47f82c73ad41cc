// Makes a body the process-wide current body for a scope and puts back the
// body that was current before. A null body leaves the current body as it
// is; without a previous current body the end of the scope changes nothing.
#ifndef KAC_ROLLBACK_CURRENT_BODY_H
#define KAC_ROLLBACK_CURRENT_BODY_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {

class KacRollbackCurrentBody {
public:
    // Throws KxuException (recorded) when the body cannot be made current.
    explicit KacRollbackCurrentBody(_AX_BODY* pzBody);
    // Never throws.
    ~KacRollbackCurrentBody();

    KacRollbackCurrentBody(const KacRollbackCurrentBody&) = delete;
    KacRollbackCurrentBody& operator=(const KacRollbackCurrentBody&) = delete;

private:
    _AX_BODY* m_pzPrevBody = nullptr;
};

} // namespace vuq

#endif
