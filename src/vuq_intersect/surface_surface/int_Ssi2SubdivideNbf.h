// The subdivision of the second-generation surface-surface intersection:
// the divided surface cut into a patch tree against a box tree of the
// reference surface, closed directions first, then at the points where the
// intersection is known, then by the classification, and repaired where
// neighbouring leaves disagree.
#ifndef INT_SSI2_SUBDIVIDE_NBF_H
#define INT_SSI2_SUBDIVIDE_NBF_H

#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"
#include "vuq_intersect/surface_surface/int_Ssi2CalculateEdgeSequences.h"

#include "nurbs/zb/zb_types.h"

// The patch tree of pzDivNbf (copied; the copy is the root's) against
// pzRefNbf, whose patch boxes the call attaches and leaves. pzTrimmedRefNbf:
// the reference surface trimmed near its poles, or null. The point lists
// hold (u, v) of pzDivNbf where the intersection is known. *ppzRoot: the
// caller's (delete), written only on success. 0, or 99 after a record.
int int_Ssi2SubdivideNbf(const vuq::KitSsi2Option& zOption, NF_SURFACE* pzDivNbf, NF_SURFACE* pzRefNbf,
                         NF_SURFACE* pzTrimmedRefNbf, const vuq::KitSsi2UvPointList& vzUv1,
                         const vuq::KitSsi2UvPointList& vzUv2, vuq::KitSsi2SurfacePatch** ppzRoot);

// The same with the reference surface trimmed near its poles where it has
// them; *pvpzEdge is replaced by the edges of the tree's intersection graph,
// in the graph's order. 0, or 99 after a record (the list untouched).
int int_Ssi2SubdivideNbfAndGetGraphEdges(const vuq::KitSsi2Option& zOption, NF_SURFACE* pzDivNbf,
                                         NF_SURFACE* pzRefNbf, const vuq::KitSsi2UvPointList& vzUv1,
                                         const vuq::KitSsi2UvPointList& vzUv2, vuq::KitSsi2EdgeList* pvpzEdge);

#endif
