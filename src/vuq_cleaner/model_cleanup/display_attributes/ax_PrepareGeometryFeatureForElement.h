// The one feature group that owns an element, made when it has none,
// separated from a group it shares with other edges, or unified from
// several groups.
#ifndef AX_PREPARE_GEOMETRY_FEATURE_FOR_ELEMENT_H
#define AX_PREPARE_GEOMETRY_FEATURE_FOR_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

// 0 with *ppzGroup; 1 null input; 11 the element's type; 12 creating its
// feature; 21 reading its groups; 22 none ("nFeature < 1"); 30 separating;
// 40 unifying.
int ax_PrepareGeometryFeatureForElement(AX_ELEMENT* pzElement, AX_ELEMENT** ppzGroup);

#endif
