// The pair trace of the checks that compare the UV curves of one edge
// (106, 190): the category takes the list layer's trace depth for the
// length of its walk, so that the walk itself does not trace, and the pair
// tests announce each pair instead while the depth it took was above 0.
#ifndef ST_UVC_PAIR_TRACE_H
#define ST_UVC_PAIR_TRACE_H

#include "hdr/ax_ElementRecord.h"

class StUvcPairTraceScope {
public:
    StUvcPairTraceScope();
    ~StUvcPairTraceScope();
    StUvcPairTraceScope(const StUvcPairTraceScope&) = delete;
    StUvcPairTraceScope& operator=(const StUvcPairTraceScope&) = delete;

private:
    int m_iSaved = 0;
    int m_iOuter = 0;
    bool m_bSaved = false;
};

enum : int { ST_UVC_PAIR_START = 1, ST_UVC_PAIR_END = 2 };

// The edge and the faces of the two UV curves (a face that cannot be read
// is named as none), at stage ST_UVC_PAIR_START or ST_UVC_PAIR_END; nothing
// outside a category's scope or when its depth was 0.
void st_TraceUvcPair(int iStage, AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2);

// The pair test of one check: 0 or a failure; *pbFound 1 for a bad pair.
using StUvcPairTest = int (*)(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dThreshold, int* pbFound);

// Runs fnTest on every pair of the edge's UV curves, traced, and sets
// *pbFound to 1 when a pair is bad (never to 0). Under acName: 11
// "ax_GetEdgeAllUvc"; 21 acTest, a pair test that failed.
int st_CheckUvcPairsOfEdge(const char* acName, AX_ELEMENT* pzEdge, double dThreshold, StUvcPairTest fnTest,
                           const char* acTest, int* pbFound);

#endif
