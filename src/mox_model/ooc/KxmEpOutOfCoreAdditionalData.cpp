// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_utility/file/KxuMemFile.h"

#include <utility>

namespace mox {

namespace {

constexpr uint32_t ARCHIVE_STORE = KxmArchive::MODE_STORE | KxmArchive::MODE_NO_CLOSE_ON_DESTROY;
constexpr uint32_t ARCHIVE_LOAD = KxmArchive::MODE_LOAD | KxmArchive::MODE_NO_CLOSE_ON_DESTROY;
constexpr uint64_t MEM_FILE_STEP = 1024;

} // namespace

KxmEpOutOfCoreAdditionalData::KxmEpOutOfCoreAdditionalData(int32_t nKey) : KxmEpOutOfCoreData(nKey), m_vTable(1) {}

KxmEpOutOfCoreAdditionalData::~KxmEpOutOfCoreAdditionalData() = default;

bool KxmEpOutOfCoreAdditionalData::OnLoad()
{
    // OnRelease leaves the vector empty, and front() below needs an element to read into.
    if (m_vTable.empty())
        m_vTable.emplace_back();
    const uint64_t nSize = GetStoredSize();
    // With no stored block to read, the table already in memory, possibly the empty one just
    // added, stands.
    if (nSize == 0)
        return true;
    std::vector<uint8_t> vBytes(static_cast<size_t>(nSize));
    if (!ReadData(vBytes.data(), nSize))
        return MogEpFail();
    KxuMemFile f(MEM_FILE_STEP, nullptr);
    f.OnWrite(vBytes.data(), vBytes.size());
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmArchive ar(&f, ARCHIVE_LOAD, nullptr, nullptr, 2, KxmLibInfoTable(), 4096);
    // Archive exceptions end here as a plain failure, because ActivateSwappable looks at the
    // returned bool.
    try {
        ar >> m_vTable.front();
        ar.Close();
    } catch (...) {
        ar.Abort();
        return MogEpFail();
    }
    return true;
}

bool KxmEpOutOfCoreAdditionalData::OnSave()
{
    if (m_vTable.empty())
        return MogEpFail();
    KxuMemFile f(MEM_FILE_STEP, nullptr);
    {
        // The inner scope destroys the archive before the file is rewound and measured, so the
        // bytes copied out are those of a closed archive.
        KxmArchive ar(&f, ARCHIVE_STORE, nullptr, nullptr, 2, KxmLibInfoTable(), 4096);
        try {
            ar << m_vTable.front();
            ar.Close();
        } catch (...) {
            ar.Abort();
            return MogEpFail();
        }
    }
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    const int64_t n = f.OnGetLength();
    std::vector<uint8_t> vBytes(static_cast<size_t>(n > 0 ? n : 0));
    if (!vBytes.empty() && f.OnRead(vBytes.data(), vBytes.size()) != vBytes.size())
        return MogEpFail();
    return WriteData(vBytes.data(), vBytes.size()) || MogEpFail();
}

bool KxmEpOutOfCoreAdditionalData::OnRelease()
{
    // Moving into a local frees the storage on return, where clear() alone would keep the vector's
    // capacity. SwapOut gets here after any needed OnSave has succeeded.
    std::vector<KxmEpAdditionalData> vGone(std::move(m_vTable));
    m_vTable.clear();
    return true;
}

uint64_t KxmEpOutOfCoreAdditionalData::OnGetReservedSize(uint64_t nSize)
{
    // The fraction is cut off: 1000 bytes reserve 1050, while 10 bytes give 10.5 and so reserve no
    // spare room.
    return static_cast<uint64_t>(static_cast<double>(nSize) * 1.05);
}

const KxmEpAdditionalData* KxmEpOutOfCoreAdditionalData::GetForRead()
{
    if (!Activate()) {
        MogCallEpErrorHook();
        return nullptr;
    }
    if (m_vTable.empty())
        m_vTable.emplace_back();
    // The pointer dies when OnRelease drops the table, so it must not be held across calls that
    // may swap this payload out.
    return &m_vTable.front();
}

KxmEpAdditionalData* KxmEpOutOfCoreAdditionalData::GetForWrite()
{
    if (GetForRead() == nullptr)
        return nullptr;
    // Marked after the load, since ReadData clears the modified flag and an earlier mark would be
    // lost. Without the mark, SwapOut would skip OnSave and drop the change.
    SetModified();
    return &m_vTable.front();
}

bool KxmEpOutOfCoreAdditionalData::CopyFrom(KxmEpOutOfCoreAdditionalData& source, KxmEpOutOfCoreAdditionalData& target)
{
    // Self-copy succeeds before the entry test, which would reject an object that already has a
    // stored block.
    if (&source == &target)
        return true;
    if (target.GetEntryId() != 0)
        return MogEpFail();
    // A target without swap storage forgets its bookkeeping; one whose key
    // has a manager keeps its place in the manager's list.
    if (target.GetKey() == 0 && !target.ResetCopyTarget(&target))
        return MogEpFail();
    const KxmEpAdditionalData* pzSource = source.GetForRead();
    if (pzSource == nullptr)
        return false;
    // A copy first: making the target resident may push the source out.
    KxmEpAdditionalData zCopy(*pzSource);
    // Write access marks the new contents modified, so a later swap-out saves them.
    KxmEpAdditionalData* pzTarget = target.GetForWrite();
    if (pzTarget == nullptr)
        return false;
    *pzTarget = std::move(zCopy);
    return true;
}

} // namespace mox
