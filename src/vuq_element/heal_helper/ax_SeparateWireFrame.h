// Healing clean-up of a body's isolated edges and vertices: moved into a
// wireframe body ("_WF") and a point body ("_PT") of their own, each placed
// by copies of the source body's instances, or deleted.
#ifndef AX_SEPARATE_WIRE_FRAME_H
#define AX_SEPARATE_WIRE_FRAME_H

#include "hdr/ax_ElementRecord.h"

// The bodies a separation made, null where none was made.
struct AX_SEPARATE_WIRE_FRAME_RESULT {
    _AX_BODY* pzWireFrameBody;
    _AX_BODY* pzPointBody;
};

enum : unsigned int {
    AX_SEPARATE_WIRE_FRAME = 1,              // move edges and vertices
    AX_SEPARATE_WIRE_FRAME_DELETE_VERTEX = 2, // delete the vertices, move the edges
    AX_SEPARATE_WIRE_FRAME_DELETE_ALL = 3    // delete the vertices and edges
};

// Modes 1 and 2 separate only a body that holds something besides its
// isolated edges and vertices, or both kinds (a body of edges alone or of
// vertices alone stays whole); a body of edges and vertices only keeps its
// edges. A vertex that a moved edge shares with an edge left behind is
// split: the moved edge keeps it, the edges left behind get a copy. New
// bodies become current and the last one made stays current. pzResult may
// be null; it is cleared first. Nothing is undone after a failure. 0; 1
// null body ("NULL pointer"); 2 another mode ("invalid switch"); 11
// "ax_GetAllIsoVertex", 12 "ax_delvtx", 13 "ax_GetAllIsoEdge", 14
// "ax_deledg"; 21 "st_SeparateWireFrame2".
int ax_SeparateWireFrame(unsigned int uMode, _AX_BODY* pzBody, AX_SEPARATE_WIRE_FRAME_RESULT* pzResult);

#endif
