// The back net of a comp-rep scope: seven lists that index every B-rep
// volume, shell, face, trimmed surface, loop, edge and vertex of the
// representation, wherever it sits in the topology. The lists hold no
// references; their members are the elements' back-net hooks. The relation
// observers keep the lists current; this class only offers the lists and
// the operations on them.
#ifndef KXM_COMP_REP_BACK_NET_H
#define KXM_COMP_REP_BACK_NET_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepScopeRUH.h"

#include <cstdint>

namespace mox {

class KxmElement;

// The base without data or operations.
class KxmCompRepBackNetDef {};

class KxmCompRepBackNet : public KxmCompRepBackNetDef {
public:
    explicit KxmCompRepBackNet(KxmCompRepScope* pScope);
    KxmCompRepBackNet(const KxmCompRepBackNet&) = delete;
    KxmCompRepBackNet& operator=(const KxmCompRepBackNet&) = delete;
    // The scope empties the lists before this runs.
    ~KxmCompRepBackNet();

    // ---- Lists, by kind (KxmIsBackNetKind) ----
    const KxmCompRepBackNetListRUH& GetBackNetList(KxmCompRepElementKind eKind) const;
    const KxmCompRepBackNetListRUH& GetVolumeList() const { return m_zVolumeList; }
    const KxmCompRepBackNetListRUH& GetShellList() const { return m_zShellList; }
    const KxmCompRepBackNetListRUH& GetFaceList() const { return m_zFaceList; }
    const KxmCompRepBackNetListRUH& GetTSurfaceList() const { return m_zTSurfaceList; }
    const KxmCompRepBackNetListRUH& GetLoopList() const { return m_zLoopList; }
    const KxmCompRepBackNetListRUH& GetEdgeList() const { return m_zEdgeList; }
    const KxmCompRepBackNetListRUH& GetVertexList() const { return m_zVertexList; }

    // ---- Operations on the list of the element's kind ----
    // Appends the element's hook before the position (null: at the end). A
    // member stays where it is; a member of another back net moves here. The
    // element's plug-in is told that it joined.
    void Insert(const KxmSmartPtr<KxmElement>& pzPos, const KxmSmartPtr<KxmElement>& pzElement);
    // Moves a member to just before the position (null: to the end); the
    // count stays and no plug-in is told.
    void MoveBefore(const KxmSmartPtr<KxmElement>& pzPos, const KxmSmartPtr<KxmElement>& pzElement);
    // Rotates the ring so that the member is first; nothing is announced.
    void SetFirstAsRing(const KxmSmartPtr<KxmElement>& pzElement);
    // Neighbours in ring order: the first after the last and back.
    KxmSmartPtr<KxmElement> GetNextAsRing(const KxmSmartPtr<KxmElement>& pzElement) const;
    KxmSmartPtr<KxmElement> GetPrevAsRing(const KxmSmartPtr<KxmElement>& pzElement) const;

    // Typed forms for the member classes.
    template <class T>
    void Insert(const KxmSmartPtr<T>& pzPos, const KxmSmartPtr<T>& pzElement)
    {
        Insert(KxmSmartPtr<KxmElement>(pzPos), KxmSmartPtr<KxmElement>(pzElement));
    }
    template <class T>
    void MoveBefore(const KxmSmartPtr<T>& pzPos, const KxmSmartPtr<T>& pzElement)
    {
        MoveBefore(KxmSmartPtr<KxmElement>(pzPos), KxmSmartPtr<KxmElement>(pzElement));
    }
    // A member of the list of T's kind is a T.
    template <class T>
    KxmSmartPtr<T> GetNextAsRing(const KxmSmartPtr<T>& pzElement) const
    {
        return KxmSmartPtr<T>(GetNextAsRing(KxmSmartPtr<KxmElement>(pzElement)).GetObjectHeader());
    }
    template <class T>
    KxmSmartPtr<T> GetPrevAsRing(const KxmSmartPtr<T>& pzElement) const
    {
        return KxmSmartPtr<T>(GetPrevAsRing(KxmSmartPtr<KxmElement>(pzElement)).GetObjectHeader());
    }

    // The list of the kind, for the scope and the observers.
    KxmCompRepBackNetListRUH& ModifyBackNetListForMoxInternalUse(KxmCompRepElementKind eKind);
    // Unlinks every member, vertex list first and volume list last,
    // announcing both owners and telling no observer.
    void RemoveAllBackNetForMoxInternalUse();

private:
    // The hook of a back-net element; null for a null element.
    static KxmCompRepBackNetRUH* HookOf(KxmElement* pElement, KxmCompRepElementKind* peKind);
    // The hook of a position, which must be a member of the list; null for null.
    static KxmCompRepBackNetRUH* PositionHookOf(const KxmCompRepBackNetListRUH& zList, KxmElement* pPos);

    KxmCompRepBackNetListRUH m_zVolumeList;
    KxmCompRepBackNetListRUH m_zShellList;
    KxmCompRepBackNetListRUH m_zFaceList;
    KxmCompRepBackNetListRUH m_zTSurfaceList;
    KxmCompRepBackNetListRUH m_zLoopList;
    KxmCompRepBackNetListRUH m_zEdgeList;
    KxmCompRepBackNetListRUH m_zVertexList;
};

} // namespace mox

#endif
