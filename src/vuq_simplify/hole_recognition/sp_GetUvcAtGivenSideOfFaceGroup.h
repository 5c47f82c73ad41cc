// The UV curve of an edge on one side of a group of faces.
#ifndef SP_GET_UVC_AT_GIVEN_SIDE_OF_FACE_GROUP_H
#define SP_GET_UVC_AT_GIVEN_SIDE_OF_FACE_GROUP_H

#include "hdr/ax_ElementRecord.h"

// The edge's first UV curve whose face is one of the faces (iSide 1) or is
// none of them (iSide 2); a UV curve of no face lies on neither side.
// Another side is an assertion. 0; -1 none (*ppzUvc null); 99.
int sp_GetUvcAtGivenSideOfFaceGroup(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, int iSide,
                                    AX_ELEMENT** ppzUvc);

#endif
