// An element owner's list of imported elements that wait for an alias that
// is unloaded. The list links the elements' nodes and holds no references.
#ifndef KXM_IMPORTED_ELEMENT_LIST_H
#define KXM_IMPORTED_ELEMENT_LIST_H

#include "mox_model/scope/KxmLinkedList.h"

namespace mox {

class KxmElementOwner;
class KxmImportedElementBase;

using KxmImportedElementList = KxmLinkedList<KxmElementOwner, KxmImportedElementBase, KxmDefaultLinkedListObserver, 0>;
using KxmImportedElementListNode = KxmImportedElementList::Node;

} // namespace mox

#endif
