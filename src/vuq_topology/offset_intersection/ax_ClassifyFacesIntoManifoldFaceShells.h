// Grouping of faces into shells connected through manifold edges: two faces
// of the set share a group when a chain of edges links them, each edge used
// by exactly two faces of the set. An edge used by three or more faces of
// the set joins nothing.
#ifndef AX_CLASSIFY_FACES_INTO_MANIFOLD_FACE_SHELLS_H
#define AX_CLASSIFY_FACES_INTO_MANIFOLD_FACE_SHELLS_H

#include "hdr/ax_ElementRecord.h"

// Groups in ascending id of their root face (the root follows the union
// order: edge collection order, the lower rank joining the higher, on equal
// ranks the first face's root joining the second's), faces in ascending
// id. With bCheckManifold every group is checked to use no edge more than
// twice. Every output may be null: *pnShell the group count;
// *panFaceInShell the face count per group (ax_calloc); *paapzFaceInShell
// per group a face array (ax_calloc) in an outer array (MogCallocMemory);
// the caller frees the inner arrays and the counts with ax_free, the outer
// array with MogFreeMemory. 0; -1 (no record) when the check finds an edge
// used by more than two faces of a group; 10 when the check's edge
// collection fails; 99 after an error record. Nothing is handed out unless
// 0 is returned.
int ax_ClassifyFacesIntoManifoldFaceShells(int nFace, AX_ELEMENT* const* apzFace, int bCheckManifold, int* pnShell,
                                           int** panFaceInShell, AX_ELEMENT**** paapzFaceInShell);

#endif
