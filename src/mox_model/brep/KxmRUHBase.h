// What the three relation-hook templates share: the reference kinds of a
// relation, the counted references they take on related objects, and the
// observer of relations that react to nothing.
#ifndef KXM_RUH_BASE_H
#define KXM_RUH_BASE_H

#include <cstdint>

namespace mox {

class KxmArchive;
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

    // What the hooks' archive forms use of the archive; kept here so that
    // the hook templates need no archive header.
    typedef void (*DelayFunc)(void* pData, KxmArchive& ar);
    // Contents phase: registers the hook (loading: with its type); in every
    // phase queues its delayed step.
    static void RegisterAndQueue(KxmArchive& ar, const void* pHook, bool bInUse, const void* pTypeKey,
                                 DelayFunc pfStep, void* pData);
    static bool IsStoring(KxmArchive& ar);
    static bool IsMementoMode(KxmArchive& ar);
    static bool IsContentsPhase(KxmArchive& ar);
    // An object reference (a whole record inside the contents phase).
    static void WriteObject(KxmArchive& ar, KxmObject* pObject);
    // Null for a null reference.
    static KxmObject* ReadObject(KxmArchive& ar);
    static bool HasHookIndex(KxmArchive& ar, const void* pHook);
    static void WriteHook(KxmArchive& ar, const void* pHook);
    // Null for null and for hooks of unknown objects; badClass for a hook of
    // another type.
    static void* ReadHook(KxmArchive& ar, const void* pTypeKey);
    static void WriteSize(KxmArchive& ar, uint64_t n);
    // A count of entries of at least one byte each, checked against the data.
    static uint64_t ReadCount(KxmArchive& ar);
    static uint64_t ReadSize(KxmArchive& ar);
    static void WriteByte(KxmArchive& ar, uint8_t by);
    static uint8_t ReadByte(KxmArchive& ar);
    static bool IsObjectReadHere(KxmArchive& ar, const KxmObject* pObject);
    static bool IsObjectReplayedHere(KxmArchive& ar, const KxmObject* pObject);
    // Memento archives name a hook by its offset within its owner; the
    // offset must leave room for the hook.
    static void CheckHookOffset(uint64_t nOffset, uint64_t nOwnerSize, uint64_t nHookSize);
    // The bytes from pOwner (a base part of pObject) to the end of the whole
    // object: a hook of a derived class lies beyond the static type's size.
    static uint64_t OwnerSpan(const KxmObject* pObject, const void* pOwner);

    // Memento form of a hook reference: its owner and the hook's offset
    // within the owner's static type.
    template <class THook>
    static void WriteMementoHook(KxmArchive& ar, const THook* pHook)
    {
        WriteObject(ar, pHook->GetOwner());
        WriteSize(ar, static_cast<uint64_t>(reinterpret_cast<const char*>(pHook) -
                                            reinterpret_cast<const char*>(pHook->GetOwner())));
    }
    // The hook at a memento offset within pOwner (pObject cast to the
    // owner's static type), checked to lie inside the object.
    template <class THook, class TOwner>
    static THook* HookAtMementoOffset(KxmObject* pObject, TOwner* pOwner, uint64_t nOffset)
    {
        CheckHookOffset(nOffset, OwnerSpan(pObject, pOwner), sizeof(THook));
        return reinterpret_cast<THook*>(reinterpret_cast<char*>(pOwner) + nOffset);
    }
};

} // namespace mox

#endif
