// Bridge connectors: attributes of type AX_SP_BRIDGE_CONNECTOR owned by a
// body and attached to the edges that join neighbouring bridges (none is
// allowed). Results and arrays as in sp_HandleBridgeFaceAttr.h.
#ifndef SP_HANDLE_BRIDGE_CONNECTOR_ATTR_H
#define SP_HANDLE_BRIDGE_CONNECTOR_ATTR_H

#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"

// A new connector of the owner body (next attribute id) attached to the
// edges in order; a failed attachment deletes it again. ppzAttr may be
// null.
int sp_CreateBridgeConnectorAttr(AX_ELEMENT* pzOwner, int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzAttr);
// The connector's edges in relation order (papzEdge may be null); every
// related element must be an edge.
int sp_GetInfoBridgeConnectorAttr(AX_ELEMENT* pzBridgeConnector, int* pnEdge, AX_ELEMENT*** papzEdge);
// Deletes the free-edge error attributes (type 102) of the connector's
// edges.
int sp_ResetFreeEdgeAttrForBridgeConnector(AX_ELEMENT* pzBridgeConnector);
// Appends the connector's block of the text form to the file. Throws after
// logging.
void st_PrintBridgeConnectorInfo(AX_ELEMENT* pzBridgeConnector, const char* acFile);

#endif
