// Test helper: a model session through a file archive held in memory. The
// session's own contents go first, then whatever the caller adds; reading
// takes them back in the same order.
#ifndef TESTING_SESSION_ARCHIVE_H
#define TESTING_SESSION_ARCHIVE_H

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>
#include <functional>
#include <vector>

// A session with the object model's classes registered.
inline mox::KxmModelSessionPtr QrvNewMoxSession()
{
    mox::KxmRuntimeClassTablePtr pzTable(new mox::KxmRuntimeClassTable);
    mox::KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    return mox::KxmModelSession::CreateModel(pzTable);
}

// All bytes of a file, read from its start.
inline std::vector<uint8_t> QrvFileBytes(mox::KxuFile& f)
{
    std::vector<uint8_t> v(static_cast<size_t>(f.OnGetLength()));
    f.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    if (!v.empty())
        f.OnRead(v.data(), v.size());
    return v;
}

// The session written by a file archive of serialize mode 2 for this
// library's version, then fnMore's objects.
inline std::vector<uint8_t> QrvWriteSessionArchive(const mox::KxmModelSessionPtr& pzSession, bool bCompact,
                                                   const std::function<void(mox::KxmArchive&)>& fnMore = nullptr)
{
    mox::KxuMemFile zFile(4096, nullptr);
    {
        mox::KxmDocArchiveMapper zMapper;
        mox::KxmArchive ar(&zFile, mox::KxmArchive::MODE_STORE, &zMapper, pzSession->GetObjectFamily(), 2,
                           mox::KxmLibInfoTable(), 4096, bCompact);
        pzSession->Serialize(ar);
        if (fnMore)
            fnMore(ar);
        ar.Close();
    }
    return QrvFileBytes(zFile);
}

// Reads what QrvWriteSessionArchive wrote into pzSession; fnMore reads the
// objects that followed.
inline void QrvReadSessionArchive(const mox::KxmModelSessionPtr& pzSession, const std::vector<uint8_t>& v,
                                  const std::function<void(mox::KxmArchive&)>& fnMore = nullptr)
{
    mox::KxuMemFile zFile(4096, nullptr);
    if (!v.empty())
        zFile.OnWrite(v.data(), v.size());
    zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    mox::KxmDocArchiveMapper zMapper;
    mox::KxmArchive ar(&zFile, mox::KxmArchive::MODE_LOAD, &zMapper, pzSession->GetObjectFamily(), 2,
                       mox::KxmLibInfoTable(), 4096, true);
    pzSession->Serialize(ar);
    if (fnMore)
        fnMore(ar);
}

#endif
