// Putting a list back into a recorded order, for operations that take
// elements out of lists and must leave them as they found them.
#ifndef ST_LIST_ORDER_H
#define ST_LIST_ORDER_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vuq {

// The members of the parent's list, in order; false when the list cannot
// be read.
bool st_ListMembers(AX_ELEMENT* pzParent, int iListType, std::vector<AX_ELEMENT*>* pvzMember);

// Every member leaves the list and they come back in vzOrder's order,
// members vzOrder does not name after them. With bAddMissing an element of
// vzOrder that is in no list of the type joins too (one that stands in
// another parent's list is left there). List insertion may renumber what
// it takes, so ids are kept. false when a list operation failed; the rest
// is still put back.
bool st_SetListOrder(AX_ELEMENT* pzParent, int iListType, const std::vector<AX_ELEMENT*>& vzOrder,
                     bool bAddMissing);

// The ids of a body's elements (vertices to volumes, attributes) as they
// were: a list insertion may number elements the inserted one brings
// along (an edge's vertices), so operations that re-insert give them back.
class st_KeepBodyIds {
public:
    explicit st_KeepBodyIds(AX_ELEMENT* pzBody);
    // false when an id could not be set back.
    bool Restore() const;

private:
    std::vector<std::pair<AX_ELEMENT*, int32_t>> m_vzId;
};

} // namespace vuq

#endif
