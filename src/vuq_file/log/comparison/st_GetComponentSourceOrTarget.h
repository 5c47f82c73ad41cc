// Which model of a comparison (source or target) a component, a result
// attribute or an element belongs to, and the component and body behind
// elements and occurrences.
#ifndef ST_GET_COMPONENT_SOURCE_OR_TARGET_H
#define ST_GET_COMPONENT_SOURCE_OR_TARGET_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/comparison/RkdDiffSummary.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmComponent;
class KxmElement;
class KxmOccurrence;
} // namespace mox

// From the one assembly structure attribute (type 405) whose
// "KRK_MAIN_ELEM" is exactly the component: "Source" 1, "Target" 0. 0; 99
// for none, two, or another text.
int st_GetComponentSourceOrTarget(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent, int* pbIsSource);
// By the comp rep that owns the attribute: 1 in the source set, else 0 in
// the target set. 0; 99 in neither.
int st_GetRkdAttrSourceOrTarget(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, const RkdElemSet& setSourceRep,
                                const RkdElemSet& setTargetRep, int* pbIsSource);
// The component of an element (through its comp rep or occurrence tree)
// and, when asked, the tree-id function's text for it (may be null). 0; 99.
int st_GetElementComponentId(const mox::KxmSmartPtr<mox::KxmElement>& pzElem, const char** pacTreeId);
// The legacy body shown by the occurrence (its representation or the first
// equal B-rep comp rep with one); null when none. Throws on failure.
_AX_BODY* st_GetOccurrenceRelatedBody(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);

#endif
