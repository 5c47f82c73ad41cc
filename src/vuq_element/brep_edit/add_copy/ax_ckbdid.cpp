/*
 * Forwards lookups by id to the searches that do the work and hands their return codes back
 * unchanged; only the body lookup adds fixed arguments, among them AX_TYPE_BODY.
 */
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"

int ax_ckbdid(int iId, AX_ELEMENT** ppzBody)
{
    return ax_SearchElementById(1, static_cast<char>(AX_TYPE_BODY), iId, ppzBody);
}

int ax_SearchTSurById(int iId, AX_ELEMENT** ppzTSur)
{
    return ax_cksrid(iId, ppzTSur);
}

int ax_SearchShellById(int iId, AX_ELEMENT** ppzShell)
{
    return ax_ckshid(iId, ppzShell);
}

int ax_SearchLoopById(int iId, AX_ELEMENT** ppzLoop)
{
    return ax_cklpid(iId, ppzLoop);
}
