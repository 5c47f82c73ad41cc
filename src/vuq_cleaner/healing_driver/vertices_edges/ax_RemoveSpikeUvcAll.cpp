#include "vuq_cleaner/healing_driver/vertices_edges/ax_RemoveSpikeUvcAll.h"

#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

int st_RemoveSpikeEdge(AX_ELEMENT* pzEdge)
{
    return ax_RemoveNonSeamSpikeEdge(0, &pzEdge);
}

int st_RemoveSpikeUvcOfFace(AX_ELEMENT* pzFace)
{
    return ax_RemoveSpikeUvcFromFace(&pzFace);
}

int st_RemoveSpikeUvcOfBody(AX_ELEMENT* pzBody, int64_t lMode)
{
    return ax_RemoveSpikeUvcInBody(pzBody, static_cast<int>(lMode));
}

} // namespace

int ax_RemoveSpikeUvcInBody(AX_ELEMENT* pzBody, int iMode)
{
    if (iMode == 0)
        return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_RemoveSpikeEdge, 0, 0, 100);
    if (iMode == 1)
        return ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_RemoveSpikeUvcOfFace, 0, 0, 100);
    return 0;
}

int ax_RemoveSpikeUvcAll(int iMode)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_RemoveSpikeUvcOfBody, 0, iMode);
}

int ax_RemoveSpikeEdgeAll()
{
    return ax_RemoveSpikeUvcAll(0);
}
