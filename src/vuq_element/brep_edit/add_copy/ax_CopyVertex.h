// Copying single vertices, edges and trimmed surfaces into the current
// body, optionally transformed (4 x 4 matrix, row order) and sharing copies
// through a mapping array; and copying an attribute onto another owner.
#ifndef AX_COPY_VERTEX_H
#define AX_COPY_VERTEX_H

#include "hdr/ax_ElementRecord.h"

struct AX_MAPPING_ARRAY;

namespace mox {
class KxmAttribute;
class KxmElementOwner;
} // namespace mox

// An original the mapping array (may be null) holds gives its copy and
// nothing is made. ppzNew may be null. 0; 1 the element (null or of
// another kind); 3 a transform without matrix; 13 the data copy.
int ax_CopyVertex(AX_ELEMENT* pzVertex, int iTransform, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                  AX_ELEMENT** ppzNew);
// With bOrgVertex the copy takes the original's vertices: refused with a
// transform ("Cannot use original vertex when transform matrix is
// applied", 1), and for an edge outside the current body (22; 21 when the
// bodies cannot be read). *ppzNew is null first.
int ax_CopyEdge(AX_ELEMENT* pzEdge, int iTransform, const double* adMatrix, int bOrgVertex, AX_MAPPING_ARRAY* pzMapping,
                AX_ELEMENT** ppzNew);
// bCopyMesh goes to the data copy.
int ax_CopyTSur2(AX_ELEMENT* pzTSur, int iTransform, const double* adMatrix, int bCopyMesh, AX_MAPPING_ARRAY* pzMapping,
                 AX_ELEMENT** ppzNew);
int ax_CopyTSur(AX_ELEMENT* pzTSur, int iTransform, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                AX_ELEMENT** ppzNew);

// A new attribute of the same type under the owner (a body, the model or
// an assembly) with every property of the original, transformed when a
// matrix is given (ax_CopyAttribute: none); a copy that fails half-way is
// deleted again. ppzNew may be null. 0; 99 (also for a deleted original).
int ax_CopyAttribute2(AX_ELEMENT* pzAttr, AX_ELEMENT* pzOwner, const double* adMatrix, AX_ELEMENT** ppzNew);
int ax_CopyAttribute(AX_ELEMENT* pzAttr, AX_ELEMENT* pzOwner, AX_ELEMENT** ppzNew);
// The same for a format-3 attribute: the copy is made by the owner, takes
// the original's attribute type and properties and is transformed when a
// matrix is given. *ppzNew (may be null) the copy, null when none was made;
// the owner holds it. 0; 99.
int q3_CopyAttributeForVuqInternalUse(mox::KxmAttribute* pzAttr, mox::KxmElementOwner* pzOwner, const double* adMatrix,
                                      mox::KxmAttribute** ppzNew);

#endif
