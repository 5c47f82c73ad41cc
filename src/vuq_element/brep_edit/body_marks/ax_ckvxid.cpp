/*
 * Looks up a vertex, an edge or a face by id through one shared search; the three entry points
 * differ only in the type code they pass.
 */
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

namespace {


int st_Search(char cType, int iId, AX_ELEMENT** ppzElement)
{
    // The switch is read on each call, so changing it takes effect at the next look-up.
    return ax_SearchElementById(ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, nullptr), cType, iId, ppzElement);
}

} // namespace

int ax_ckvxid(int iId, AX_ELEMENT** ppzVertex)
{
    return st_Search(AX_TYPE_VERTEX, iId, ppzVertex);
}

int ax_ckegid(int iId, AX_ELEMENT** ppzEdge)
{
    return st_Search(AX_TYPE_EDGE, iId, ppzEdge);
}

int ax_ckfcid(int iId, AX_ELEMENT** ppzFace)
{
    return st_Search(AX_TYPE_FACE, iId, ppzFace);
}
