/*
 * Five look-ups by id that differ only in the type code they hand to st_Search. That helper reads
 * the AX_SW_CHECK_ALL_INDEX switch afresh on each call and passes it on with the type, the id and
 * the output pointer; the result code of ax_SearchElementById comes back unchanged.
 */
#include "vuq_element/qox3_interface/ax_cksrid.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

namespace {


int st_Search(int iType, int iId, AX_ELEMENT** ppzElement)
{
    return ax_SearchElementById(ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, nullptr), static_cast<char>(iType), iId,
                                ppzElement);
}

} // namespace

int ax_cksrid(int iId, AX_ELEMENT** ppzTSur)
{
    return st_Search(AX_TYPE_TSUR, iId, ppzTSur);
}

int ax_cklpid(int iId, AX_ELEMENT** ppzLoop)
{
    return st_Search(AX_TYPE_LOOP, iId, ppzLoop);
}

int ax_ckshid(int iId, AX_ELEMENT** ppzShell)
{
    return st_Search(AX_TYPE_SHELL, iId, ppzShell);
}

int ax_ckvlid(int iId, AX_ELEMENT** ppzVolume)
{
    return st_Search(AX_TYPE_VOLUME, iId, ppzVolume);
}

int ax_ckprid(int iId, AX_ELEMENT** ppzPrimitive)
{
    return st_Search(AX_TYPE_PRIMITIVE, iId, ppzPrimitive);
}
