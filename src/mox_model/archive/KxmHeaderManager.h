// Process-wide owner of two things around object headers: the map from
// persistent ids to extended headers, and the release of headers whose
// objects have died (kept while undo mementos hold them, or deferred).
// Every operation runs under one lock, so that sessions on separate threads
// can share it. A search for one session touches only that session's
// objects; a search over all sessions (a null session) reads the objects of
// every session and must not run while other threads edit theirs. The
// deferred release is one process-wide switch.
#ifndef KXM_HEADER_MANAGER_H
#define KXM_HEADER_MANAGER_H

#include <array>
#include <cstdint>
#include <vector>

namespace mox {

class KxmModelSession;
class KxmObject;
class KxmObjectHeader;
class KxmObjectHeaderEx;

class KxmHeaderManager {
public:
    // States of an entry of the id map.
    enum : uint8_t { STATE_LIVE = 0, STATE_UNLOADED = 1, STATE_RETIRED = 2 };

    // Registers the header's id; a duplicate in the same session gets a new
    // id (and *pbDuplicated = true) unless the session tolerates duplicates.
    static void AddToUuidMap(KxmObjectHeaderEx* pzHeader, bool* pbDuplicated);
    static void RemoveFromUuidMap(KxmObjectHeaderEx* pzHeader);
    // The live object's header with that id (of pSession, or of any session
    // when null); bAmbiguous tells that there is more than one.
    static KxmObjectHeader* FindFromUuidMap(KxmModelSession* pSession, const uint8_t* acUuid, bool& bAmbiguous);
    // pzUnloadedCompRep: the component representation being unloaded.
    static void SwitchUuidMapStateToUnloaded(KxmObjectHeaderEx* pzHeader, KxmObject* pzUnloadedCompRep);
    static void RemoveFromUuidMapInUnloadedCompRep(const uint8_t* acUuid, KxmObject* pzUnloadedCompRep);
    // True when every id has an unloaded entry of the representation, one
    // for each time it is listed: loading the representation then takes
    // each entry back and gives no element a new id.
    static bool HasUnloadedEntriesFor(KxmObject* pzUnloadedCompRep,
                                      const std::vector<std::array<uint8_t, 16>>& vIds);
    static void RemoveFromUuidMapInModelToBeDestroyed(KxmModelSession* pzModelSession);
    static void CollectWithDuplicatedUuid(std::vector<std::vector<KxmObjectHeaderEx*>>& vvGroups,
                                          KxmModelSession* pSession);
    static void AvoidDuplicatedPersistId(KxmModelSession* pzModelSession);

    // Headers held by undo mementos, one entry per hold.
    static void HoldHeader(KxmObjectHeader* pzHeader);
    // True when this released the last hold of a header without object,
    // which then went the way of ReleaseHeader.
    static bool ReleaseHeldHeader(KxmObjectHeader* pzHeader);
    // A header whose object is gone: kept while held, else deferred or freed.
    static void ReleaseHeader(KxmObjectHeader* pzHeader);
    static void SetDeferHeaderRelease(bool bDefer);
    static bool IsDeferHeaderRelease();
    static void FreeDeferredHeaders();

    // Inspection, for diagnostics and tests.
    static uint64_t GetUuidMapEntryCount(const uint8_t* acUuid);
    static bool IsHeldHeader(const KxmObjectHeader* pzHeader);
    static uint64_t GetDeferredHeaderCount();

    // Called by KxmObjectHeader::Delete.
    static void ForgetHeaderForMoxInternalUse(KxmObjectHeader* pzHeader);
    // The header's object moved to another session (another object family):
    // its entries follow.
    static void RefreshSessionForMoxInternalUse(KxmObjectHeader* pzHeader);
};

} // namespace mox

#endif
