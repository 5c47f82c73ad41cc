// The pins of an object header beyond its one lock bit. The first pin is the
// header's lock bit; every further pin is counted here, by header, and holds
// a reference of its own, which keeps the header (and so the key) alive while
// its entry exists. Undo puts an object's pin count back as it was.
#ifndef KXM_OBJECT_PINS_H
#define KXM_OBJECT_PINS_H

#include <cstdint>

namespace mox {

class KxmObjectHeader;

// The pins beyond the lock bit.
uint32_t KxmNestedPinCount(const KxmObjectHeader* pHeader);
// Every pin: the lock bit and the nested ones. A header that lost its lock
// bit while nested pins were left (an element deleted while locked) counts
// the nested ones only.
uint32_t KxmPinCount(const KxmObjectHeader* pHeader);
// One nested pin more, holding one reference more.
void KxmAddNestedPin(KxmObjectHeader* pHeader);
// One nested pin less; false when there was none. The caller holds the
// header, so the reference released never ends the object.
bool KxmDropNestedPin(KxmObjectHeader* pHeader);

} // namespace mox

#endif
