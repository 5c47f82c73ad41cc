// What the B-rep element classes share beyond their hooks: the archive rule
// of back-net links and the way from a scope to its representation.
#ifndef KXM_BREP_ELEMENT_FRAME_H
#define KXM_BREP_ELEMENT_FRAME_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepScopeRUH.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmCompRep;
class KxmCompRepScope;
class KxmRuntimeClass;

// Back-net links travel in undo mementos and from schema 50 on; files of
// older schemas carry none.
bool MogIsBackNetArchived(const KxmArchive& ar, const KxmRuntimeClass* pClass);

// The two modify counters of an element travel in undo mementos only: files
// neither write nor read them, so reading a file keeps them.
void MogSerializeModifyCounters(KxmArchive& ar, int32_t& iModify, int32_t& iOverallModify);

// The representation linked to the scope; null for a null or unlinked scope.
KxmSmartPtr<KxmCompRep> MogGetCompRepOfScope(const KxmSmartPtr<KxmCompRepScope>& pzScope);

// The scope whose back-net list holds the hook; null when detached.
KxmSmartPtr<KxmCompRepScope> MogGetBackNetScope(const KxmCompRepBackNetRUH& zBackNetRUH);

} // namespace mox

#endif
