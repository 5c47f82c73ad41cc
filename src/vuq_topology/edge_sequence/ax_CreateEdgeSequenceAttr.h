// A chain of edges, each with the direction in which the chain runs through
// it and optionally the face beside it, stored as an attribute of its body
// so that it outlives the operation that found it. The layout (properties
// of the attribute's format-3 object):
//   $Edge/$n        integer  number of entries (only when > 0)
//   $Edge/$i/Brep   element  the edge of entry i
//   $Edge/$i/Dir    integer  the direction of entry i, as given
//   $RelFace/$i     element  the face related to entry i, when it has one
#ifndef AX_CREATE_EDGE_SEQUENCE_ATTR_H
#define AX_CREATE_EDGE_SEQUENCE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum { AX_EDGE_SEQUENCE = 1000015 };

// A new attribute of type AX_EDGE_SEQUENCE under the body, with the next
// free attribute id. apzRelFace may be null, and so may any of its entries;
// ppzAttr may be null. 0, or 99 on any failure, after which no attribute is
// left (an entry that cannot be written fails the whole call: a chain with a
// hole would read back as a different chain).
int ax_CreateEdgeSequenceAttr(AX_ELEMENT* pzOwner, int nEdge, AX_ELEMENT* const* apzEdge, const int* aeDir,
                              AX_ELEMENT* const* apzRelFace, AX_ELEMENT** ppzAttr);

#endif
