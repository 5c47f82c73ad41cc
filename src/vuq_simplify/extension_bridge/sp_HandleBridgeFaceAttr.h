// Bridge faces: the narrow gaps of a body that simplification closes with
// new faces. A bridge-face attribute (type AX_SP_BRIDGE_FACE) lives in its
// body's attribute list, attached to nothing, and names two edge-sequence
// attributes of the same body under the element properties "$Side_0" and
// "$Side_1": the two chains of free edges along the gap. Walking side 0
// forward and then side 1 backward goes once round the gap. The optional
// floating-point property "$BFDistance" keeps a distance that the code
// making the bridge chose it by.
//
// A text form holds bridge faces (and connectors, see
// sp_HandleBridgeConnectorAttr.h) by the ids of their edges:
//   "SP_BRIDGE/SIDE0\n", then " <edge id>  <direction>\n" per side-0 edge,
//   "SP_BRIDGE/SIDE1\n", then the side-1 lines;
//   "SP_CONNECTOR\n", then "<edge id>\n" per connector edge.
// The ids are those of the body a file was written from.
//
// The functions with a result answer 0, or 99 after logging the failure
// under their own name (assertions with the failed check, failed steps
// with the callee's name). Arrays handed out are the caller's (ax_free).
#ifndef SP_HANDLE_BRIDGE_FACE_ATTR_H
#define SP_HANDLE_BRIDGE_FACE_ATTR_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

enum : int {
    AX_SP_BRIDGE_FACE = 1000086,
    AX_SP_BRIDGE_CONNECTOR = 1000087,
};

// A new bridge face of the owner body (next attribute id) on the two
// edge-sequence attributes. A bridge that would miss a side is deleted
// again and refused. ppzAttr may be null.
int sp_CreateBridgeFaceAttr(AX_ELEMENT* pzOwner, AX_ELEMENT* pzSide0, AX_ELEMENT* pzSide1, AX_ELEMENT** ppzAttr);
// The two sides (either output may be null); both are cleared first and
// stay null unless both sides are there.
int sp_GetInfoBridgeFaceAttr(AX_ELEMENT* pzBridgeFace, AX_ELEMENT** ppzSide0, AX_ELEMENT** ppzSide1);
// Deletes both sides and the bridge face, and clears *ppzBridgeFace; with
// bMarkSideEdges every side edge first becomes a fillet work edge (kind 1).
int sp_ClearBridgeFaceAttr(AX_ELEMENT** ppzBridgeFace, int bMarkSideEdges);
// The wire edges (used by no face) joining the start vertices of the two
// sides and their end vertices; null where there is none, both null when
// side 0 is closed. Either output may be null.
int sp_GetBridgeFaceAttrTermEdge(AX_ELEMENT* pzBridgeFace, AX_ELEMENT** ppzStartEdge, AX_ELEMENT** ppzEndEdge);
// 0 with the stored distance; -1 (no record) with -1.0 when none is stored.
int sp_GetBridgeFaceDistance(AX_ELEMENT* pzBridgeFace, double* pdDist);
int sp_SetBridgeFaceDistance(AX_ELEMENT* pzBridgeFace, double dDist);
// A new loop of no face round the gap: UV curves without geometry of the
// side-0 edges in chain order with their directions, then of the side-1
// edges in reverse order with opposite directions. The UV curves of the
// first and last side-0 edge, and of the last and first side-1 edge (loop
// order), go to the pairs that are given; null for a side without edges.
// The loop is the caller's to delete.
int sp_CreateBridgeFaceAttrTempLoop(AX_ELEMENT* pzBridgeFace, AX_ELEMENT** ppzLoop, AX_ELEMENT* apzSide0Uvc[2],
                                    AX_ELEMENT* apzSide1Uvc[2]);
// Each side edge that sp_IsIsolateEdgeToBeRemoved (mode 1) finds to be
// removed is deleted, one to be worked on becomes a fillet work edge.
int sp_RemoveBridgeFaceAttrIsoEdge(AX_ELEMENT* pzBridgeFace);
// Deletes the free-edge error attributes (type 102) of every side edge.
int sp_ResetFreeEdgeAttrForBridgeFace(AX_ELEMENT* pzBridgeFace);

// Appends the bridge face's block to the text file. Throws after logging.
void sp_PrintBridgeFaceInfo(AX_ELEMENT* pzBridgeFace, const char* acFile);
// Reads a text file and makes its bridge faces and connectors in the
// current body, in file order, appended to the lists. Nothing is made
// unless the whole file reads ("Invalid format" at the first bad line);
// when a later lookup ("ax_ckegid") or creation fails, what was made and
// appended before stays. Throws after logging.
void sp_ReadBridgeFaceInfo(const char* acFile, std::vector<AX_ELEMENT*>* pvBridgeFace,
                           std::vector<AX_ELEMENT*>* pvConnector);

#endif
