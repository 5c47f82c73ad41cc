/*
 * Frames a section of an archive with its byte count. On storing, the constructor swaps a memory
 * file in for the archive's current file; End swaps the old file back, writes the size and then
 * copies the bytes, so the size is known before it is written. On loading, the constructor reads
 * the size and notes the position, and End reads on to the declared end. Nested blocks must end in
 * reverse order of their making, since each one restores the file it found. A separate redirect
 * class uses the same swap without a size.
 */
#include "mox_model/archive/KxmArchiveSizedBlock.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveBlockFile.h"
#include "mox_utility/base/KxuGuard.h"

#include <exception>

namespace mox {

namespace {
const uint64_t SKIP_PIECE = 256;
} // namespace

KxmArchiveSizedBlockBase::KxmArchiveSizedBlockBase(KxmArchive& ar, bool b64, bool bSizeKnown, uint64_t nKnownSize,
                                                   bool bInMemento)
    : m_ar(ar),
      m_pPrevFile(nullptr),
      m_nSerialSize(0),
      m_nHeadPos(0),
      m_b64(b64),
      m_bActive(false),
      m_nUncaught(std::uncaught_exceptions())
{
    // The block stays inactive, so End and the destructor return at once.
    if (ar.IsMementoMode() && !bInMemento)
        return;
    if (ar.IsStoring()) {
        m_pMemFile = ar.TakeBlockFile();
        m_pPrevFile = ar.RedirectTo(m_pMemFile.get());
    } else {
        if (bSizeKnown)
            m_nSerialSize = nKnownSize;
        else
            m_nSerialSize = b64 ? ar.ReadCompactSize() : ar.ReadCompactUInt32();
        // A size beyond the data would make the end skip past it.
        ar.CheckRemaining(m_nSerialSize, 1);
        // Taken after the size was read, so the size's own bytes do not count as consumed.
        m_nHeadPos = ar.GetLogicalPosition();
    }
    m_bActive = true;
}

KxmArchiveSizedBlockBase::~KxmArchiveSizedBlockBase() noexcept(false)
{
    if (!m_bActive)
        return;
    // Compared with the count at construction, so a block made while another exception is already
    // unwinding still ends normally.
    if (std::uncaught_exceptions() > m_nUncaught) {
        Abandon();
        return;
    }
    End();
}

void KxmArchiveSizedBlockBase::Abandon()
{
    m_bActive = false;
    if (m_ar.IsStoring() && m_ar.GetCurrentFile() == m_pMemFile.get()) {
        // The archive's file is given back without the block's bytes; the
        // archive is being abandoned anyway.
        KXU_GUARD_CLEAR("KxmArchiveSizedBlock::~KxmArchiveSizedBlock", "ignore unexpected exception",
                        [&] { m_ar.RedirectTo(m_pPrevFile); });
    }
    if (m_ar.GetCurrentFile() != m_pMemFile.get())
        m_ar.GiveBackBlockFile(std::move(m_pMemFile));
}

void KxmArchiveSizedBlockBase::End()
{
    if (!m_bActive)
        return;
    // Cleared before the work, so that the destructor does not try again after an End that threw.
    m_bActive = false;
    if (m_ar.IsStoring()) {
        // A block that never filled the buffer is still all there: its size
        // goes before it in place.
        if (m_ar.GetCurrentFile() == m_pMemFile.get() && m_pMemFile->OnGetLength() == 0 &&
            m_ar.PrefixBufferedBytesWithSize(m_pPrevFile, m_b64)) {
            m_ar.GiveBackBlockFile(std::move(m_pMemFile));
            return;
        }
        // Without this, bytes still in the archive's buffer would be missing from the size taken
        // next.
        m_ar.Flush();
        uint64_t nSize = static_cast<uint64_t>(m_pMemFile->OnGetPosition());
        m_ar.RedirectTo(m_pPrevFile);
        if (m_b64) {
            m_ar.WriteCompactSize(nSize);
        } else {
            // The 32-bit size would be cut silently.
            KXU_ASSERT(nSize <= 0xFFFFFFFFu);
            m_ar.WriteCompactUInt32(static_cast<uint32_t>(nSize));
        }
        m_pMemFile->ForEachRun(nSize, [&](const uint8_t* pBytes, uint64_t n) { m_ar.Write(pBytes, n); });
        m_ar.GiveBackBlockFile(std::move(m_pMemFile));
        return;
    }
    if (m_nSerialSize == 0)
        return;
    uint64_t nCurrentPos = m_ar.GetLogicalPosition();
    uint64_t nConsumed = nCurrentPos - m_nHeadPos;
    // With size 1 and two bytes read, 2 <= 1 fails. The subtraction is unsigned, so a position
    // before the head would wrap and fail too.
    if (!(nCurrentPos - m_nHeadPos <= m_nSerialSize))
        KXU_THROW("nCurrentPos - m_nHeadPos <= m_nSerialSize");
    uint64_t nLeft = m_nSerialSize - nConsumed;
    uint8_t ab[SKIP_PIECE];
    // Reads the rest away in pieces: 600 bytes left go as 256, 256 and 88.
    while (nLeft > 0) {
        uint64_t nPiece = nLeft < SKIP_PIECE ? nLeft : SKIP_PIECE;
        if (m_ar.Read(ab, nPiece) != nPiece)
            MogThrowArchiveException(KxmArchiveException::endOfFile, m_ar.GetFilePath());
        nLeft -= nPiece;
    }
    m_nSerialSize = 0;
}

KxmArchiveSizedBlock::KxmArchiveSizedBlock(KxmArchive& ar, bool bInMemento)
    : KxmArchiveSizedBlockBase(ar, false, false, 0, bInMemento)
{
}

// A known size of 0 counts as not given, and a loading block then reads the size itself; a storing
// block ignores the argument.
KxmArchiveSizedBlock64::KxmArchiveSizedBlock64(KxmArchive& ar, uint64_t nKnownSize)
    : KxmArchiveSizedBlockBase(ar, true, nKnownSize != 0, nKnownSize, false)
{
}

KxmArchiveMemoryRedirect::KxmArchiveMemoryRedirect(KxmArchive& ar)
    : m_ar(ar), m_pPrevFile(nullptr), m_pMemFile(ar.TakeBlockFile()), m_bRedirected(false)
{
    KXU_ASSERT(ar.IsStoring());
    m_pPrevFile = ar.RedirectTo(m_pMemFile.get());
    m_bRedirected = true;
}

KxmArchiveMemoryRedirect::~KxmArchiveMemoryRedirect()
{
    if (m_bRedirected)
        KXU_GUARD_CLEAR("KxmArchiveMemoryRedirect::~KxmArchiveMemoryRedirect", "ignore unexpected exception",
                        [&] { m_ar.RedirectTo(m_pPrevFile); });
    if (m_ar.GetCurrentFile() != m_pMemFile.get())
        m_ar.GiveBackBlockFile(std::move(m_pMemFile));
}

void KxmArchiveMemoryRedirect::EndRedirect()
{
    if (!m_bRedirected)
        return;
    // If this throws, m_bRedirected stays set and the destructor tries again.
    m_ar.RedirectTo(m_pPrevFile);
    m_bRedirected = false;
}

void KxmArchiveMemoryRedirect::CopyRedirectedBytes()
{
    // While still redirected, Write would append to the very file being walked.
    KXU_ASSERT(!m_bRedirected);
    m_pMemFile->ForEachRun(static_cast<uint64_t>(m_pMemFile->OnGetLength()),
                           [&](const uint8_t* pBytes, uint64_t n) { m_ar.Write(pBytes, n); });
}

} // namespace mox
