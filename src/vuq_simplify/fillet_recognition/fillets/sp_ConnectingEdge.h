// The connecting edge of the fillet neighbour check: one process-wide edge
// (null by default) that lets a face with one side and one end count as a
// fillet corner when that edge bounds it. Single-threaded, no lock.
#ifndef SP_CONNECTING_EDGE_H
#define SP_CONNECTING_EDGE_H

#include "hdr/ax_ElementRecord.h"

AX_ELEMENT* sp_GetConnectingEdge();
void sp_SetConnectingEdge(AX_ELEMENT* pzEdge);

namespace vuq {

// Sets the connecting edge for one scope and puts the old one back on
// every way out.
class KspAutoRestoreConnectingEdge {
public:
    explicit KspAutoRestoreConnectingEdge(AX_ELEMENT* pzEdge) : m_pzOld(sp_GetConnectingEdge())
    {
        sp_SetConnectingEdge(pzEdge);
    }
    ~KspAutoRestoreConnectingEdge() { sp_SetConnectingEdge(m_pzOld); }
    KspAutoRestoreConnectingEdge(const KspAutoRestoreConnectingEdge&) = delete;
    KspAutoRestoreConnectingEdge& operator=(const KspAutoRestoreConnectingEdge&) = delete;

private:
    AX_ELEMENT* m_pzOld;
};

} // namespace vuq

#endif
