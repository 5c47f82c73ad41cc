// Owner of the loops or chains that an edge classification hands out: a
// count, the edge count of each, the edge array of each, all from
// ax_calloc and freed unless taken.
#ifndef KTP_EDGE_LOOP_ARRAYS_H
#define KTP_EDGE_LOOP_ARRAYS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

struct KtpEdgeLoopArrays {
    int n = 0;
    int* an = nullptr;
    AX_ELEMENT*** aap = nullptr;
    KtpEdgeLoopArrays() = default;
    KtpEdgeLoopArrays(const KtpEdgeLoopArrays&) = delete;
    KtpEdgeLoopArrays& operator=(const KtpEdgeLoopArrays&) = delete;
    ~KtpEdgeLoopArrays()
    {
        for (int i = 0; i < n && aap != nullptr; ++i) {
            void* pv = aap[i];
            ax_free(&pv);
        }
        void* pv = aap;
        ax_free(&pv);
        pv = an;
        ax_free(&pv);
    }
};

#endif
