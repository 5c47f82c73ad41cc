#include "vuq_check/framework/ax_FitEdgeTerminalInFace.h"

#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

int ax_FitEdgeTerminalInFace(AX_ELEMENT* pzFace)
{
    // Error mode 0: a failing loop is logged, the stack printed and
    // cleared, and the next loop is fitted.
    return ax_DoForAllByTable(pzFace, AX_LIST_FACE_LOOP, ax_FitEdgeTerminalInLoop, 0);
}
