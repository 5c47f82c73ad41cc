// Vertex loops (loops of type 2, standing for a single point) removed from
// every face with their uv-curves; faces left without any loop go too.
#ifndef AX_REMOVE_VERTEX_LOOP_IN_BODY_H
#define AX_REMOVE_VERTEX_LOOP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RemoveVertexLoopAll();
// The vertex loops of every face (progress 0 to 100), then the faces left
// without loops unless their create status is 3; failing faces are logged
// and the walks go on. 0; 1 a body that cannot be made current; 11 the
// loop walk; 12 the face walk.
int ax_RemoveVertexLoopInBody(AX_ELEMENT* pzBody);
// The face's vertex loops. 0; 1 null face; 11 the first loop; 12 removing
// a leading loop; 13 the next loop; 14 removing a later loop.
int st_RemoveVertexLoopInFace(AX_ELEMENT* pzFace);
// *pbRemoved 1 when the loop was a vertex loop and is gone with its
// uv-curves (and the edges no other uv-curve uses); the face stays. 0; 1
// the loop type (or a null output); 2 the first uv-curve; 3 deleting a
// uv-curve; 4 deleting the loop. A loop whose uv-curves went before a
// failure stays without them.
int st_RemoveVertexLoop(AX_ELEMENT* pzLoop, int* pbRemoved);

#endif
