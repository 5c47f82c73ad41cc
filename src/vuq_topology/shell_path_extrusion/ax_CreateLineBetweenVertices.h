// A straight edge between two vertices, or the two vertices merged when
// they lie closer than a merge distance.
#ifndef AX_CREATE_LINE_BETWEEN_VERTICES_H
#define AX_CREATE_LINE_BETWEEN_VERTICES_H

#include "hdr/ax_ElementRecord.h"

// With bMerge set and the vertices closer than dMergeDist, *ppzVertex2 is
// merged into pzVertex1 (and deleted), and *ppzVertex2 and *ppzEdge become
// null. Otherwise *ppzEdge is a new edge of the current body on the line
// from pzVertex1 to *ppzVertex2, with id one above the body's largest. Two
// vertices at one place are never joined by an edge: unmerged they are
// refused. 0; 99 (null arguments, coincident vertices left unmerged or a
// failed step), logged under the function's name.
int ax_CreateLineBetweenVertices(double dMergeDist, AX_ELEMENT* pzVertex1, AX_ELEMENT** ppzVertex2, int bMerge,
                                 AX_ELEMENT** ppzEdge);

#endif
