// The edge loops an edge classifier hands out (a count, the loop sizes and
// one edge array per loop, all from ax_calloc), freed on every way out.
#ifndef ST_EDGE_LOOP_ARRAYS_H
#define ST_EDGE_LOOP_ARRAYS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

struct StEdgeLoopArrays {
    int n = 0;
    int* pnSize = nullptr;
    AX_ELEMENT*** ppEdge = nullptr;

    StEdgeLoopArrays() = default;
    StEdgeLoopArrays(const StEdgeLoopArrays&) = delete;
    StEdgeLoopArrays& operator=(const StEdgeLoopArrays&) = delete;
    ~StEdgeLoopArrays()
    {
        for (int i = 0; ppEdge != nullptr && i < n; ++i) {
            void* pv = ppEdge[i];
            ax_free(&pv);
        }
        void* pv = ppEdge;
        ax_free(&pv);
        pv = pnSize;
        ax_free(&pv);
    }
};

#endif
