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
class KxmObject;
class KxmRuntimeClass;

// Back-net links travel in undo mementos and from schema 50 on; files of
// older schemas carry none.
bool MogIsBackNetArchived(const KxmArchive& ar, const KxmRuntimeClass* pClass);

// The two modify counters of an element travel in undo mementos only: files
// neither write nor read them, so reading a file keeps them.
void MogSerializeModifyCounters(KxmArchive& ar, int32_t& iModify, int32_t& iOverallModify);

// A signed value as a compact unsigned 32-bit number: -1 travels as
// 4294967295 and reads back as -1.
void MogSerializeCompactInt32(KxmArchive& ar, int32_t& iValue);

// Before a caller may change a holder's NURBS record: without a
// geometry-change hook in the NURBS library the record cannot report its
// own first change, so the holder is prepared (and, for shape geometry,
// model event 7 sent) in advance.
void MogPrepareGeometryChange(KxmObject* pHolder, bool bShape);

// One of an element's two user values; the index must be 0 or 1.
int32_t& MogUserValueAt(int32_t (&aiUserValue)[2], int iIndex);
int32_t MogUserValueAt(const int32_t (&aiUserValue)[2], int iIndex);

// The representation linked to the scope; null for a null or unlinked scope.
KxmSmartPtr<KxmCompRep> MogGetCompRepOfScope(const KxmSmartPtr<KxmCompRepScope>& pzScope);

// The scope whose back-net list holds the hook; null when detached.
KxmSmartPtr<KxmCompRepScope> MogGetBackNetScope(const KxmCompRepBackNetRUH& zBackNetRUH);

// The scope of an element that users share: the back-net scope, else the
// scope holding the element directly, else the first user's that has one.
// The users are collected only when the first two ways fail.
template <class TUserListRUH>
KxmSmartPtr<KxmCompRepScope> MogFindScopeOfSharedElement(const KxmCompRepBackNetRUH& zBackNetRUH,
                                                         KxmCompRepScope* pOwnerScope,
                                                         const TUserListRUH& zUserListRUH)
{
    if (zBackNetRUH.IsAttached())
        return MogGetBackNetScope(zBackNetRUH);
    if (pOwnerScope != nullptr)
        return KxmSmartPtr<KxmCompRepScope>(pOwnerScope);
    for (const auto& pzUser : zUserListRUH.CollectMembers()) {
        KxmSmartPtr<KxmCompRepScope> pzScope = pzUser->FindBelongingCompRepScope();
        if (!pzScope.IsNull())
            return pzScope;
    }
    return KxmSmartPtr<KxmCompRepScope>();
}

} // namespace mox

#endif
