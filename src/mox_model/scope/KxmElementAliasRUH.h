// The relation hooks around element aliases, declared apart so that the
// classes embedding them (elements, scopes, imported elements) need no more
// than declarations of each other.
#ifndef KXM_ELEMENT_ALIAS_RUH_H
#define KXM_ELEMENT_ALIAS_RUH_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"

namespace mox {

class KxmElement;
class KxmElementAlias;
class KxmElementOwnerScope;
class KxmImportedElementBase;

// A scope's aliases; the ring holds each alias.
using KxmAliasListRUH = KxmRUH1ToN<KxmElementOwnerScope, KxmElementAlias, KxmDefaultRUHObserver, KXM_RUH_OWNING>;
using KxmAliasScopeRUH = KxmAliasListRUH::Member;

// The link between an alias and its element; neither side holds the other.
using KxmAliasElementRUH = KxmRUH1To1<KxmElementAlias, KxmElement, KxmDefaultRUHObserver, KXM_RUH_PLAIN>;
// The element's end of that link.
using KxmElementAliasLinkRUH = KxmAliasElementRUH::Partner;

// The imported elements that refer to an alias; no references either way.
using KxmReferringElementListRUH =
    KxmRUH1ToN<KxmElementAlias, KxmImportedElementBase, KxmDefaultRUHObserver, KXM_RUH_NO_REFERENCE>;
using KxmReferredAliasRUH = KxmReferringElementListRUH::Member;

// A scope's imported elements; the ring holds each of them.
using KxmImportedElementListRUH =
    KxmRUH1ToN<KxmElementOwnerScope, KxmImportedElementBase, KxmDefaultRUHObserver, KXM_RUH_OWNING>;
using KxmImportedElementScopeRUH = KxmImportedElementListRUH::Member;

} // namespace mox

#endif
