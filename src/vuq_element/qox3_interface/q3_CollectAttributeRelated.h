// The attributes related to an element or to other attributes, read through
// the format-3 relations: an element's attributes are the masters of the
// relations in which it is the slave; an attribute's related attributes are
// at either end of its relations.
//
// Attributes are gathered by their legacy handles in a set ordered by
// (owner type, owner id, attribute id), so that walks over it do not depend
// on addresses and attributes of two owners that share an id stay apart.
#ifndef Q3_COLLECT_ATTRIBUTE_RELATED_H
#define Q3_COLLECT_ATTRIBUTE_RELATED_H

#include "hdr/ax_ElementRecord.h"

#include <set>

namespace mox {
class KxmElement;
}

struct KelCompareAttributeId {
    // Throws KxuRuntimeError when the owner or an id cannot be read.
    bool operator()(const AX_ELEMENT* a, const AX_ELEMENT* b) const;
};
using KelAttributeSet = std::set<AX_ELEMENT*, KelCompareAttributeId>;

// Adds the element's related attributes (deleted ones left out). 0; 99
// ("pzElement != 0", "psetAttr != 0", or another failure, logged).
int q3_CollectAttributeRelated2Element(mox::KxmElement* pzElement, KelAttributeSet* psetAttr);
// Adds the attributes at the other end of the attribute's slave and master
// relations, the attribute itself left out. 0; 99 as above.
int q3_CollectAttributeRelated2Attribute(AX_ELEMENT* pzAttr, KelAttributeSet* psetAttr);
// Closes the set over attribute relations: each round adds the attributes
// related to those the previous round found (the first round starts from
// the whole set), until a round adds nothing or after the 11th round. 0;
// 99 as above.
int q3_CollectAttributeRelated2AttributeAll(KelAttributeSet* psetAttr);

#endif
