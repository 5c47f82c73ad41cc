/*
 * Groups the records of undo steps into mementos and decides which mementos make up one undo
 * point. A record call opens a memento on demand, closing moves it to the back, and counting,
 * trimming and popping then work on the closed ones. Counting looks at a memento's merged flag and
 * at whether it begins with a release, and trimming follows the same two signs so that it cuts
 * between whole points.
 */
#include "mox_model/archive/KxmOperationMementoDeque.h"

#include <utility>

namespace mox {

KxmOpMementoDeque::KxmOpMementoDeque(KxmUndoManager* pOwner) : m_pOwner(pOwner), m_pfCheck(nullptr) {}

KxmOpMementoDeque::~KxmOpMementoDeque()
{
    Clear();
}

std::unique_ptr<KxmOpMemento> KxmOpMementoDeque::CreateMemento()
{
    return std::unique_ptr<KxmOpMemento>(new KxmOpMemento(this));
}

KxmOpMemento* KxmOpMementoDeque::GetOpenMemento()
{
    if (!m_pzOpen)
        m_pzOpen = CreateMemento();
    return m_pzOpen.get();
}

bool KxmOpMementoDeque::CloseOpenMemento()
{
    // Moved out first, so that no memento is open on either return; one without records is
    // destroyed here together with its file.
    std::unique_ptr<KxmOpMemento> pzOpen = std::move(m_pzOpen);
    if (!pzOpen || pzOpen->GetRecords().empty())
        return false;
    m_dqClosed.push_back(std::move(pzOpen));
    return true;
}

void KxmOpMementoDeque::Clear()
{
    while (!m_dqClosed.empty())
        PopBack();
    m_pzOpen.reset();
}

KxmOpMementoDeque::Closed KxmOpMementoDeque::TakeClosed()
{
    // The mementos taken still point to this deque and ask it for the undo manager when they are
    // destroyed, so they must not outlive it.
    Closed dqTaken;
    dqTaken.swap(m_dqClosed);
    return dqTaken;
}

void KxmOpMementoDeque::ReplaceClosed(Closed dqClosed)
{
    Clear();
    m_dqClosed = std::move(dqClosed);
}

KxmOpMemento* KxmOpMementoDeque::GetLast() const
{
    return m_dqClosed.empty() ? nullptr : m_dqClosed.back().get();
}

void KxmOpMementoDeque::PopBack()
{
    if (m_dqClosed.empty())
        return;
    // Out of the deque before it is destroyed: destruction may run events.
    std::unique_ptr<KxmOpMemento> pzLast = std::move(m_dqClosed.back());
    m_dqClosed.pop_back();
}

void KxmOpMementoDeque::PopFront()
{
    if (m_dqClosed.empty())
        return;
    std::unique_ptr<KxmOpMemento> pzFirst = std::move(m_dqClosed.front());
    m_dqClosed.pop_front();
}

int32_t KxmOpMementoDeque::CountUndoPoints(bool bSkipMerged) const
{
    // Without a closed memento there is no earlier step to join, so an open one counts even if it
    // begins with a release.
    if (m_dqClosed.empty())
        return m_pzOpen && !(bSkipMerged && m_pzOpen->IsMerged()) ? 1 : 0;
    // A merged memento goes with the one after it, a release with the one
    // before it: neither is a point of its own.
    auto fnCounts = [&](const KxmOpMemento* pMemento, bool bFirst) {
        return (bFirst || !pMemento->StartsWithRelease()) && !(bSkipMerged && pMemento->IsMerged());
    };
    int32_t n = 0;
    for (size_t i = 0; i < m_dqClosed.size(); ++i)
        n += fnCounts(m_dqClosed[i].get(), i == 0) ? 1 : 0;
    if (m_pzOpen && fnCounts(m_pzOpen.get(), false))
        ++n;
    // A lone merged memento sums to 0 when merged ones are skipped, yet it still reports one
    // point.
    return n > 0 ? n : 1;
}

void KxmOpMementoDeque::TrimTo(int32_t n)
{
    // The oldest point goes whole: the merged mementos that lead to it, its
    // own, and the releases that belong to it. A part left would replay
    // against a state it was not recorded on.
    while (!m_dqClosed.empty() && CountUndoPoints(true) > n) {
        while (!m_dqClosed.empty() && m_dqClosed.front()->IsMerged())
            PopFront();
        PopFront();
        while (!m_dqClosed.empty() && m_dqClosed.front()->StartsWithRelease())
            PopFront();
    }
}

bool KxmOpMementoDeque::SetMerged(KxmOpMemento* pMemento, int32_t iMerged)
{
    for (const std::unique_ptr<KxmOpMemento>& pzClosed : m_dqClosed) {
        if (pzClosed.get() == pMemento && pMemento != nullptr) {
            pMemento->SetMerged(iMerged);
            return true;
        }
    }
    return false;
}

bool KxmOpMementoDeque::ContainsHeader(const KxmObjectHeader* pHeader) const
{
    if (m_pzOpen && m_pzOpen->ContainsHeader(pHeader))
        return true;
    for (const std::unique_ptr<KxmOpMemento>& pzClosed : m_dqClosed) {
        if (pzClosed->ContainsHeader(pHeader))
            return true;
    }
    return false;
}

void KxmOpMementoDeque::RecordDeletion(KxmObject* pObject, bool bReleased)
{
    GetOpenMemento()->RecordDeletion(pObject, bReleased);
}

void KxmOpMementoDeque::RecordChange(KxmObject* pObject)
{
    GetOpenMemento()->RecordChange(pObject);
}

void KxmOpMementoDeque::RecordPin(KxmObject* pObject, uint32_t nBefore)
{
    GetOpenMemento()->RecordPin(pObject, nBefore);
}

void KxmOpMementoDeque::AddMarker()
{
    GetOpenMemento()->AddMarker();
}

void KxmOpMementoDeque::SetMementoDirectory(const KxuString& strDirectory, KxmMementoDirectoryCheck pfCheck)
{
    // Read when a memento is constructed; those that exist already keep the file they have.
    m_strDirectory = strDirectory;
    m_pfCheck = pfCheck;
}

} // namespace mox
