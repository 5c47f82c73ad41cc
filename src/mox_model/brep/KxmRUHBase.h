// What the three relation-hook templates share: the reference kinds of a
// relation, the counted references they take on related objects, and the
// observer of relations that react to nothing.
#ifndef KXM_RUH_BASE_H
#define KXM_RUH_BASE_H

#include <cstdint>

namespace mox {

class KxmObject;

// Who holds a counted reference through a ring.
enum KxmRUHRefKind : int {
    // Neither the ring nor its members (back nets, referring imported elements).
    KXM_RUH_NO_REFERENCE = 0,
    // The ring holds each member.
    KXM_RUH_OWNING = 1,
    // Each member holds the ring's owner.
    KXM_RUH_USING = 2
};

// The side of a one-to-one link a hook is on.
enum KxmRUH1To1Role : int {
    // No reference either way.
    KXM_RUH_PLAIN = 0,
    // This side holds the partner's owner.
    KXM_RUH_HOLDING = 1,
    // The partner's side holds this owner.
    KXM_RUH_HELD = 2
};

class KxmRUHBase {
public:
    // One relation reference (2 on the header's count); the header is made
    // when the object has none.
    static void AddReference(KxmObject* pObject);
    // The last relation reference terminates the object.
    static void ReleaseReference(KxmObject* pObject);
};

} // namespace mox

#endif
