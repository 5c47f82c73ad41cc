// Undoing a link of the assembly structure whose follow-up failed: an add
// operation links the instance first and then calls the plug-in and mirrors
// the instance; when either fails, the instance goes back where it was, so
// that a failed add leaves the structure as it found it.
#ifndef KXM_ASSEMBLY_LINK_UNDO_H
#define KXM_ASSEMBLY_LINK_UNDO_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"

#include <type_traits>

namespace mox {

// Where a hook stood before a link: in no list, or in a list before a given
// neighbour. The old list's owner is held, since a referencing hook lets go
// of it when it moves.
template <class THook>
class KxmHookPlace {
public:
    typedef typename THook::Ring Ring;
    typedef std::remove_pointer_t<decltype(std::declval<Ring&>().GetOwner())> RingOwner;

    explicit KxmHookPlace(THook& zHook)
        : m_zHook(zHook),
          m_pRing(zHook.GetPairRUH()),
          m_pzRingOwner(m_pRing != nullptr ? m_pRing->GetOwner() : nullptr),
          m_pNext(m_pRing != nullptr ? zHook.GetNextRUH() : nullptr)
    {
    }
    KxmHookPlace(const KxmHookPlace&) = delete;
    KxmHookPlace& operator=(const KxmHookPlace&) = delete;

    // False when the hook was in that list already (the link changed nothing).
    bool IsNewIn(const Ring& zRing) const { return m_pRing != &zRing; }

    // Unlinks the hook, or links it again before its old neighbour (at the
    // end when the neighbour has left the list or was the list's end).
    void Restore()
    {
        if (m_zHook.GetPairRUH() == m_pRing)
            return;
        if (m_pRing == nullptr) {
            m_zHook.Detach(true);
            return;
        }
        THook* pPos = m_pNext != nullptr && m_pNext->GetOwner() != nullptr && m_pRing->IsMember(m_pNext) ? m_pNext
                                                                                                        : nullptr;
        m_pRing->Insert(pPos, &m_zHook);
    }

private:
    THook& m_zHook;
    Ring* const m_pRing;
    const KxmSmartPtr<RingOwner> m_pzRingOwner;
    THook* const m_pNext;
};

// When the owner's plug-in hears of the undone link: the detach hooks of
// the structure come before or after the unlinking they announce.
enum KxmLinkUndoNotice { KXM_NOTICE_BEFORE_UNLINK, KXM_NOTICE_AFTER_UNLINK };

// Runs fnFollowUp after the hook of zPlace was linked into zRing. When it
// throws and the link was new, fnNotice tells the plug-in of the detach and
// the hook goes back to its place; then the first failure is re-thrown. A
// failing notice or restore is logged under acName and hides nothing.
template <class THook, class FnFollowUp, class FnNotice>
void MogFollowUpOrUndoLink(const char* acName, KxmHookPlace<THook>& zPlace, const typename THook::Ring& zRing,
                           KxmLinkUndoNotice eNotice, FnFollowUp&& fnFollowUp, FnNotice&& fnNotice)
{
    try {
        fnFollowUp();
    } catch (...) {
        if (!zPlace.IsNewIn(zRing))
            throw;
        auto fnTell = [&] {
            return KXU_GUARD_RC(acName, false, [&] {
                fnNotice();
                return true;
            });
        };
        if (eNotice == KXM_NOTICE_BEFORE_UNLINK)
            fnTell();
        KXU_GUARD_RC(acName, false, [&] {
            zPlace.Restore();
            return true;
        });
        if (eNotice == KXM_NOTICE_AFTER_UNLINK)
            fnTell();
        throw;
    }
}

} // namespace mox

#endif
