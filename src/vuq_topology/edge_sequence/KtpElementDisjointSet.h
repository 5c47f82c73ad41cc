// Union-find over element handles, keyed and ordered by element id, for
// grouping elements that some pairwise relation joins (faces across smooth
// edges, for one): the keyed disjoint set under the element-id order.
#ifndef KTP_ELEMENT_DISJOINT_SET_H
#define KTP_ELEMENT_DISJOINT_SET_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/wireframe_faces/KtpKeyedDisjointSet.h"

using KtpElementIdLess = KelCompareIdElementPtr;

template <class TElement = AX_ELEMENT*, class TLess = KelCompareIdElementPtr>
using KtpElementDisjointSet = KtpKeyedDisjointSet<TElement, TLess>;

#endif
