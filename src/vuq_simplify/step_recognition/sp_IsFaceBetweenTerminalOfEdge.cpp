/*
 * Both arguments go unread, so false here says nothing about where the face lies.
 */
#include "vuq_simplify/step_recognition/sp_IsFaceBetweenTerminalOfEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool sp_IsFaceBetweenTerminalOfEdge(AX_ELEMENT*, AX_ELEMENT*)
{
    ax_Warn("sp_IsFaceBetweenTerminalOfEdge", AX_RC_NOT_AVAILABLE, "not available yet");
    return false;
}
