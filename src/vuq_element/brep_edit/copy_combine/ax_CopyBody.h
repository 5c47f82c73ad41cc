// Copying whole version-2 bodies and the transform that goes with a copy:
//   the whole-body copy clones the body's comp rep into a new component
//     with its own occurrence tree (the new body is a new body of the
//     model), optionally transformed, with the body's polygon
//     representation beside it;
//   the copy of a body's isolated elements makes a new body of copies of
//     its faces, trimmed surfaces, edges and vertices that belong to no
//     volume;
//   the all-entity copy copies the elements of one body into another, with
//     the body attributes, the mesh and the tolerances, and can report each
//     (original, copy) pair to an element map.
// Transform matrices: 16 doubles, a 4 x 4 matrix in row order.
#ifndef AX_COPY_BODY_H
#define AX_COPY_BODY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
class KxmElementOwner;
class KxmElementMap;
} // namespace mox

// ax_CopyBody2 with keep-loaded 1.
int ax_CopyBody(int iCopyType, _AX_BODY* pzBody, const double* adMatrix, _AX_BODY** ppzNew);
// Copy type 0 or 1: whole body; 2: isolated elements; 3: "not supported"
// (1); others "not implemented" (2). 11 the isolated copy failed; 12 the
// whole-body copy failed. The matrix and the output may be null.
int ax_CopyBody2(int iCopyType, _AX_BODY* pzBody, const double* adMatrix, int bKeepLoaded, _AX_BODY** ppzNew);
// The whole-body copy, then the polygon representation (whose failure is
// logged only). What a failed copy made is removed again. 0; 99.
int ax_CopyWholeBody(_AX_BODY* pzBody, const double* adMatrix, int bKeepLoaded, _AX_BODY** ppzNew);
// The source's elements into the destination, which becomes (and stays)
// the current body. The matrix is required (callers that want none pass
// the identity); the element map (may be null) receives the format-3
// objects of each original and its copy. Bodies not in memory are refused
// (11): their data are loaded by the neutral-file entry points, not here.
// 0; 1 "Invalid input" (null, equal, or no matrix); 11; 13 making the
// destination current; 23 tolerances; 31 top-level elements; 33 mapping
// array; 41 to 45 volume, face, trimmed surface, edge, vertex copies; 62
// attributes of a copied element; 71 body attributes; 91 body mesh
// (transformed with the elements, it replaces the destination's); 92
// element map. The copies made before a failure stay in the destination.
int ax_CopyBodyAllEntity(_AX_BODY* pzFrom, _AX_BODY* pzTo, const double* adMatrix, mox::KxmElementMap* pzMap,
                         int bKeepLoaded, int bSkipVolume, int bSkipAttribute);
// Without element map; 99 on an exception.
int ax_CopyBodyAllBrepEntities(_AX_BODY* pzFrom, _AX_BODY* pzTo, const double* adMatrix, int bKeepLoaded,
                               int bSkipVolume, int bSkipAttribute);

// Transforms the comp rep (nothing without a matrix) with model tolerance
// 1. With bMirrorCheck a mirroring matrix (negative determinant, whatever
// the mirror plane) also turns the PMI offsets. 0; 99.
int q3_TransformCompRep(mox::KxmCompRep* pzCompRep, const double* adMatrix, int bMirrorCheck);
// Negates the third component of the three-double values, and of every
// whole triple of the "2d_coord_with_offset_array" values, of the PMI
// attributes (type 30001) of the comp rep. 0; 99.
int q3_InvertOffsetOfPmi(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
// The same for the PMI attributes of any element owner (an occurrence tree).
int q3_InvertOffsetOfPmiInOwner(mox::KxmElementOwner* pzOwner);

#endif
