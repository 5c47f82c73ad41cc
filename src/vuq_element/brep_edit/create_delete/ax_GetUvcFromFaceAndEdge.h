// The element that links a face with an edge or a volume: the uv-curve of
// an edge in a loop or on a face, the loop of a face that uses an edge, the
// shell of a face in a volume.
#ifndef AX_GET_UVC_FROM_FACE_AND_EDGE_H
#define AX_GET_UVC_FROM_FACE_AND_EDGE_H

#include "hdr/ax_ElementRecord.h"

// The first uv-curve of the edge whose loop is the loop. 0; -1 none (the
// output set to null); 99 a failed read.
int ax_GetEdgeUvcInLoop(AX_ELEMENT* pzEdge, AX_ELEMENT* pzLoop, AX_ELEMENT** ppzUvc);
// Round the edge's ring of uv-curves from its first: the first on the face.
// 0; -1 none; 1 no first uv-curve (null output, not an edge); 11 the face of
// a uv-curve; 12 the next uv-curve.
int ax_GetUvcFromFaceAndEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzUvc);
// The loop of that uv-curve. 0; -1 none; 1 the uv-curve search failed; 2
// the loop.
int ax_GetLoopFromFaceAndEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzLoop);
// Round the face's ring of trimmed faces: the first shell in the volume.
// 0; -1 none; 1 no first trimmed face (null output, not a face); 11 the
// shell of a trimmed face; 12 the volume of a shell; 13 the next trimmed
// face.
int ax_GetShellFromFaceAndVolume(AX_ELEMENT* pzFace, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzShell);

#endif
