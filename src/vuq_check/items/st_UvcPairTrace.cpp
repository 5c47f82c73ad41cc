/*
 * Runs a pair test over the UV curves of an edge and announces each pair before and after it. A
 * scope object moves the list layer's trace depth into a file-wide variable, which the announcing
 * function reads, so pairs are traced only while such a scope is alive.
 */
#include "vuq_check/items/st_UvcPairTrace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_TraceElement.h"

namespace {

enum : int { ST_TRACE_KIND = 0, ST_TRACE_LEVEL = 5 };

// The depth the innermost category took; check runs do not overlap.
int s_iPairTraceDepth = 0;

// Null stands for a failed lookup, so the trace goes on without that face.
AX_ELEMENT* st_FaceOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

} // namespace

// The default 0 of m_iSaved is set before the depth is read into it, because members initialize in
// declaration order.
StUvcPairTraceScope::StUvcPairTraceScope()
    : m_iOuter(s_iPairTraceDepth), m_bSaved(ax_GetListTraceDepth(&m_iSaved) == 0)
{
    s_iPairTraceDepth = m_bSaved ? m_iSaved : 0;
    if (m_bSaved)
        ax_SetListTraceDepth(0);
}

StUvcPairTraceScope::~StUvcPairTraceScope()
{
    if (m_bSaved)
        ax_SetListTraceDepth(m_iSaved);
    s_iPairTraceDepth = m_iOuter;
}

void st_TraceUvcPair(int iStage, AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2)
{
    if (s_iPairTraceDepth <= 0)
        return;
    ax_TraceElementTriple(ST_TRACE_KIND, ST_TRACE_LEVEL, iStage, pzEdge, st_FaceOf(pzUvc1), st_FaceOf(pzUvc2));
}

int st_CheckUvcPairsOfEdge(const char* acName, AX_ELEMENT* pzEdge, double dThreshold, StUvcPairTest fnTest,
                           const char* acTest, int* pbFound)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &n, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // For n = 3 the pairs are (0,1), (0,2) and (1,2); with n below 2 there are none.
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            AX_ELEMENT* pz1 = zUvc[static_cast<size_t>(i)];
            AX_ELEMENT* pz2 = zUvc[static_cast<size_t>(j)];
            st_TraceUvcPair(ST_UVC_PAIR_START, pzEdge, pz1, pz2);
            int bPair = 0;
            // A failing test ends the run at once: its pair gets no end trace and later pairs stay
            // untested.
            if (fnTest(pz1, pz2, dThreshold, &bPair) != 0)
                return ax_Fail(acName, 21, acTest);
            if (bPair != 0)
                *pbFound = 1;
            st_TraceUvcPair(ST_UVC_PAIR_END, pzEdge, pz1, pz2);
        }
    return 0;
}
