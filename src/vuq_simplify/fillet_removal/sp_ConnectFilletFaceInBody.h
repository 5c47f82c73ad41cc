// Fillet faces that the recognition left side by side along one fillet are
// joined into one face before the fillets are removed, where their common
// edge is smooth and their angles together stay within the maximum fillet
// angle; the fillet chains are made again after.
#ifndef SP_CONNECT_FILLET_FACE_IN_BODY_H
#define SP_CONNECT_FILLET_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_QVector.h"

// dL1 the distance tolerance, dL2 the second tolerance, dAngleTol degrees.
// 0; 1 the tolerances; 21 the face array; 22 a fillet-face query; 31 the
// chains.
int sp_ConnectFilletFaceInBody(AX_ELEMENT* pzBody, double dL1, double dL2, double dAngleTol);

// The fillet-face array (a QVector of face handles). 0; 11, 12, 21, 22.
int st_BuildFilletFaceArray(AX_ELEMENT* pzBody, QVector** ppzFaces);
// *pbSide 1 when the uv curve lies in one of the n (first, last) runs.
// 0; 11.
int st_IsSideUvcOfFillet(AX_ELEMENT* pzUvc, int nPart, AX_ELEMENT* const* apzPart, int* pbSide);

#endif
