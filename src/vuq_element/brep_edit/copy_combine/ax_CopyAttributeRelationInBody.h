// The attribute relations of a body copy: a copied attribute is related to
// the copies of the elements its original is related to, and an attribute
// is kept from pointing at elements outside its own body. The copies are
// found through the mapping array of the copy (ax_MappingArray.h), by the
// original elements themselves.
#ifndef AX_COPY_ATTRIBUTE_RELATION_IN_BODY_H
#define AX_COPY_ATTRIBUTE_RELATION_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

struct AX_MAPPING_ARRAY;

// Relates the attribute's copy to the copy of each of its related elements
// that lies in the attribute's owner body (vertices, edges, trimmed
// surfaces, faces, volumes, attributes). Nothing for a model attribute or
// an attribute without copy. 0; 10 "No mapping table"; 1 the owner; 2 the
// related elements; 3 an element's body; 21 attaching.
int ax_CopyAttributeRelationInBody(AX_ELEMENT* pzAttr, AX_MAPPING_ARRAY* pzMapping);
// Separates the attribute from each related element outside its owner
// body and, with a mapping array (may be null), relates it to that
// element's copy instead. Nothing for a model attribute. 0; 1 the owner; 2
// the related elements; 3 an element's body; 4 separating; 21 attaching.
int ax_LimitAttributeRelationInBody(AX_ELEMENT* pzAttr, AX_MAPPING_ARRAY* pzMapping);

#endif
