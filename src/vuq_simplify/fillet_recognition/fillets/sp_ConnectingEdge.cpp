/*
 * Keeps one process-wide edge pointer, unowned, that the getter returns and the setter replaces.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_ConnectingEdge.h"

namespace {

AX_ELEMENT* s_pzConnectingEdge = nullptr;

} // namespace

AX_ELEMENT* sp_GetConnectingEdge()
{
    return s_pzConnectingEdge;
}

void sp_SetConnectingEdge(AX_ELEMENT* pzEdge)
{
    s_pzConnectingEdge = pzEdge;
}
