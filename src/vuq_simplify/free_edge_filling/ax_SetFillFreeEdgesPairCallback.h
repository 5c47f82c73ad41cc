// The process-wide edge-pair callback of the free-edge filling: asked, when
// the filling matches edges, whether two edges belong together (*pbFlag 1).
// Its flag counts only when it answers 0. The filling does not consult the
// slot yet; the removals that install a callback already keep and restore
// it. Not locked: the simplification runs on one thread.
#ifndef AX_SET_FILL_FREE_EDGES_PAIR_CALLBACK_H
#define AX_SET_FILL_FREE_EDGES_PAIR_CALLBACK_H

#include "hdr/ax_ElementRecord.h"

typedef int (*AX_FILL_FREE_EDGES_PAIR_CALLBACK)(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int* pbFlag);

// Null clears the slot. 0.
int ax_SetFillFreeEdgesPairCallback(AX_FILL_FREE_EDGES_PAIR_CALLBACK pfCallback);
// The callback set now; null when none.
AX_FILL_FREE_EDGES_PAIR_CALLBACK ax_GetFillFreeEdgesPairCallback();

// Installs a callback for a scope and puts the previous one back.
class KspAutoRestoreFillFreeEdgesPairCallback {
public:
    explicit KspAutoRestoreFillFreeEdgesPairCallback(AX_FILL_FREE_EDGES_PAIR_CALLBACK pfCallback)
        : m_pfSaved(ax_GetFillFreeEdgesPairCallback())
    {
        ax_SetFillFreeEdgesPairCallback(pfCallback);
    }
    ~KspAutoRestoreFillFreeEdgesPairCallback() { ax_SetFillFreeEdgesPairCallback(m_pfSaved); }
    KspAutoRestoreFillFreeEdgesPairCallback(const KspAutoRestoreFillFreeEdgesPairCallback&) = delete;
    KspAutoRestoreFillFreeEdgesPairCallback& operator=(const KspAutoRestoreFillFreeEdgesPairCallback&) = delete;

private:
    AX_FILL_FREE_EDGES_PAIR_CALLBACK m_pfSaved;
};

#endif
