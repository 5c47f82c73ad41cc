/*
 * Encodes and decodes the archive's numbers, strings, matrices and raw byte runs, and keeps its
 * property-key caches and delayed callbacks. The long constructor starts the mapper and handles
 * the head outside memento mode; the destructor ends the mapper again. Values then pass through
 * the base class's buffer, shaped by the compact switch and the byte-order flags. They carry no
 * type or width of their own, so each read must mirror the write in its place, with the same width
 * and the same switch setting.
 */
#include "mox_model/archive/KxmArchive.h"

#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFile.h"
#include "mox_utility/misc/KxuMatrix44.h"

#include <cstring>

namespace mox {

namespace {

// Marks that the full width follows, so the value 255 itself can't use the one-byte form.
const uint8_t COMPACT_ESCAPE = 255;
// Lies outside the table's indices 0 to 9, so it can't be taken for an entry.
const uint8_t NO_PREFIX = 255;

struct StringPrefix {
    const char* acText;
    size_t nLength;
};

// Frequent key prefixes of compact strings; the order decides between
// overlapping entries.
const std::vector<StringPrefix>& PrefixTable()
{
    static const std::vector<StringPrefix> s_vTable = [] {
        // An entry's position is the byte stored in the archive. Inserting, removing or reordering
        // entries would give existing archives other key texts.
        const char* const aac[] = {"$QOX2Data", "$Color",  "$Display",  "$LineType",    "$Pick",
                                   "$Layer",    "$Symbol", "$CoincTol", "$MinCurveLen", "$LineWidth"};
        std::vector<StringPrefix> v;
        for (const char* ac : aac)
            v.push_back(StringPrefix{ac, std::strlen(ac)});
        return v;
    }();
    return s_vTable;
}

} // namespace

KxmArchive::KxmArchive(KxuFile* pFile, uint32_t nMode, int32_t iBufferSize)
    : KxmArchiveBase(pFile, nMode, iBufferSize),
      m_bMementoMode((nMode & MODE_MEMENTO) != 0),
      m_bWriteLittleEndian(true),
      m_bReadLittleEndian(true),
      m_bSerializeContentsPhase(false),
      m_bCompactOption(false),
      m_bCompact(false),
      m_bCollectMode(false)
{
}

KxmArchive::KxmArchive(KxuFile* pFile, uint32_t nMode, KxmArchiveMapper* pMapper, KxmObjectFamily* pFamily,
                       uint32_t nSerializeMode, const KxmLibInfoTable& zTargetLibInfoTable, int32_t iBufferSize,
                       bool bCompactOption)
    : KxmArchive(pFile, nMode, iBufferSize)
{
    // The object is complete here: when the head fails, the destructor still
    // ends the mapper's archive.
    KXU_GUARD("KxmArchive::KxmArchive", [&] {
        m_nSerializeMode = nSerializeMode;
        m_bCompactOption = bCompactOption;
        // Without a mapper the family argument is not kept either, and the destructor has nothing
        // to end.
        if (pMapper == nullptr) {
            m_nLibraryVersion = 0;
            return;
        }
        // Set before OnBeginArchive, so that the destructor also calls OnEndArchive when the
        // beginning itself throws.
        m_pArchiveMapper = pMapper;
        m_pzObjectFamily = pFamily;
        pMapper->OnBeginArchive(this);
        m_nLibraryVersion = 2;
        // Memento archives keep library version 2 but leave the target table unfilled, since no
        // head follows.
        if (m_bMementoMode)
            return;
        if (IsStoring()) {
            if (!zTargetLibInfoTable.empty())
                m_zTargetLibInfoTable = zTargetLibInfoTable;
            else
                GetLatestLibInfoTable(m_zTargetLibInfoTable);
            // The cached answers hold for one target table only and must go when that table is
            // set.
            m_zKnownToTarget = KxmPointerHashMap<bool>();
        }
        SerializeHeadInfo();
    });
}

KxmArchive::~KxmArchive()
{
    if (m_pArchiveMapper != nullptr) {
        // An exception leaving a destructor would end the process, so a failure in the mapper is
        // swallowed here.
        KXU_GUARD_CLEAR("KxmArchive::~KxmArchive", "ignore unexpected exception",
                        [&] { m_pArchiveMapper->OnEndArchive(); });
    }
}

int32_t KxmArchive::GetObjectSchema(const KxmRuntimeClass* pClass) const
{
    const std::map<const KxmRuntimeClass*, int32_t>* pMap = FindClassSchemaMap();
    if (pClass == nullptr || pMap == nullptr)
        return 0;
    auto it = pMap->find(pClass);
    return it != pMap->end() ? it->second : 0;
}

template <class T>
void KxmArchive::WriteFixed(T n)
{
    uint8_t ab[sizeof(T)];
    Encode<T>(n, m_bWriteLittleEndian, ab);
    PutBytes(ab, sizeof(T));
}

template <class T>
T KxmArchive::ReadFixed()
{
    return Decode<T>(TakeBytes(sizeof(T)), m_bReadLittleEndian);
}

// One byte for 0..254 in compact mode, else the escape byte and the full width.
template <class T>
void KxmArchive::WriteCompact(T n)
{
    if (m_bCompact) {
        // In compact mode 200 becomes the single byte C8. As a little-endian uint32_t, 300 becomes
        // FF 2C 01 00 00 and 255 becomes FF FF 00 00 00. Values below 255 look alike in all
        // widths, so a reader of the wrong width goes wrong only from 255 upwards.
        if (n < COMPACT_ESCAPE) {
            uint8_t by = static_cast<uint8_t>(n);
            PutBytes(&by, 1);
            return;
        }
        PutBytes(&COMPACT_ESCAPE, 1);
    }
    WriteFixed<T>(n);
}

template <class T>
T KxmArchive::ReadCompact()
{
    if (m_bCompact) {
        // This byte is consumed in either case; after the escape byte the full value starts at the
        // next one.
        uint8_t by = *TakeBytes(1);
        if (by != COMPACT_ESCAPE)
            return by;
    }
    return ReadFixed<T>();
}

void KxmArchive::WriteCompactUInt16(uint16_t n)
{
    KXU_GUARD("KxmArchive::WriteCompactUInt16", [&] { WriteCompact<uint16_t>(n); });
}

uint16_t KxmArchive::ReadCompactUInt16()
{
    return KXU_GUARD("KxmArchive::ReadCompactUInt16", [&] { return ReadCompact<uint16_t>(); });
}

void KxmArchive::WriteCompactUInt32(uint32_t n)
{
    KXU_GUARD("KxmArchive::WriteCompactUInt32", [&] { WriteCompact<uint32_t>(n); });
}

uint32_t KxmArchive::ReadCompactUInt32()
{
    return KXU_GUARD("KxmArchive::ReadCompactUInt32", [&] { return ReadCompact<uint32_t>(); });
}

void KxmArchive::WriteCompactSize(uint64_t n)
{
    KXU_GUARD("KxmArchive::WriteCompactSize", [&] { WriteCompact<uint64_t>(n); });
}

uint64_t KxmArchive::ReadCompactSize()
{
    return KXU_GUARD("KxmArchive::ReadCompactSize", [&] { return ReadCompact<uint64_t>(); });
}

bool KxmArchive::PrefixBufferedBytesWithSize(KxuFile* pFile, bool b64)
{
    // The prefix is built in a local array because the counted bytes are already in the buffer and
    // it has to go before them. It must stay byte for byte what WriteCompact produces, as the
    // compact readers decode it. The longest form is nine bytes, the escape byte and 64 bits.
    const uint64_t nSize = GetBufferedCount();
    uint8_t ab[1 + sizeof(uint64_t)];
    size_t nPrefix = 0;
    if (m_bCompact) {
        if (nSize < COMPACT_ESCAPE)
            ab[nPrefix++] = static_cast<uint8_t>(nSize);
        else
            ab[nPrefix++] = COMPACT_ESCAPE;
    }
    // nPrefix is 0 only with compact mode off; testing it first also keeps ab[0] from being read
    // before it is set. With 300 bytes buffered, compact mode on and b64 false, the prefix is FF
    // 2C 01 00 00.
    if (nPrefix == 0 || ab[0] == COMPACT_ESCAPE) {
        if (b64) {
            Encode<uint64_t>(nSize, m_bWriteLittleEndian, ab + nPrefix);
            nPrefix += sizeof(uint64_t);
        } else {
            Encode<uint32_t>(static_cast<uint32_t>(nSize), m_bWriteLittleEndian, ab + nPrefix);
            nPrefix += sizeof(uint32_t);
        }
    }
    return RedirectWithPrefix(pFile, ab, nPrefix);
}

void KxmArchive::WriteByte(uint8_t by)
{
    KXU_GUARD("KxmArchive::WriteByte", [&] { PutBytes(&by, 1); });
}

uint8_t KxmArchive::ReadByte()
{
    return KXU_GUARD("KxmArchive::ReadByte", [&]() -> uint8_t { return *TakeBytes(1); });
}

void KxmArchive::WriteDouble(double d)
{
    // The bit pattern travels as an integer, so doubles follow the same byte-order flag as the
    // whole numbers.
    KXU_GUARD("KxmArchive::WriteDouble", [&] { WriteFixed<uint64_t>(DoubleBits(d)); });
}

double KxmArchive::ReadDouble()
{
    return KXU_GUARD("KxmArchive::ReadDouble", [&]() -> double { return BitsDouble(ReadFixed<uint64_t>()); });
}

void KxmArchive::WriteString(const std::string& str)
{
    KXU_GUARD("operator<<(KxmArchive& ar, const KSTD::string& s)", [&] {
        size_t nSkip = 0;
        uint8_t byPrefix = NO_PREFIX;
        // Every prefix begins with "$"; most keys differ from each in the
        // next byte already.
        if (m_bCompact && str.size() >= 2 && str[0] == '$') {
            const std::vector<StringPrefix>& vTable = PrefixTable();
            for (size_t i = 0; i < vTable.size(); ++i) {
                const StringPrefix& rPrefix = vTable[i];
                // The length test keeps memcmp inside the string. The first match wins:
                // "$ColorRed" matches "$Color" at index 1 and is stored in compact mode as 01 03
                // and the three bytes of "Red".
                if (str[1] == rPrefix.acText[1] && str.size() >= rPrefix.nLength &&
                    std::memcmp(str.data(), rPrefix.acText, rPrefix.nLength) == 0) {
                    byPrefix = static_cast<uint8_t>(i);
                    nSkip = vTable[i].nLength;
                    break;
                }
            }
        }
        uint64_t nRest = str.size() - nSkip;
        // A longer string would be cut silently by the 32-bit length.
        KXU_ASSERT(nRest <= 0xFFFFFFFFu);
        // Written even when no prefix matched, because the reader takes this byte from every
        // compact string.
        if (m_bCompact)
            PutBytes(&byPrefix, 1);
        WriteCompactUInt32(static_cast<uint32_t>(nRest));
        Write(str.data() + nSkip, nRest);
    });
}

void KxmArchive::ReadString(std::string& str)
{
    KXU_GUARD("operator>>(KxmArchive& ar, KSTD::string& s)", [&] {
        const StringPrefix* pPrefix = nullptr;
        if (m_bCompact) {
            uint8_t byPrefix = *TakeBytes(1);
            const std::vector<StringPrefix>& vTable = PrefixTable();
            // An index outside the table, 255 included, means that the text is stored whole.
            if (byPrefix < vTable.size())
                pPrefix = &vTable[byPrefix];
        }
        uint32_t nRest = ReadCompactUInt32();
        // The length is checked before the resize, so that memory is not claimed for bytes the
        // archive doesn't have.
        CheckRemaining(nRest, 1);
        // Read into the caller's string, whose room serves again; the check
        // above has made sure that the bytes are there.
        const size_t nHead = pPrefix != nullptr ? pPrefix->nLength : 0;
        str.resize(nHead + nRest);
        if (pPrefix != nullptr)
            std::memcpy(&str[0], pPrefix->acText, nHead);
        // An empty rest skips the read, as &str[nHead] would then be the string's terminator.
        if (nRest > 0 && Read(&str[nHead], nRest) != nRest)
            MogThrowArchiveException(KxmArchiveException::endOfFile, GetFilePath());
    });
}

void KxmArchive::CopyFileBytes(KxuFile* pSource, uint64_t n)
{
    KXU_GUARD("KxmArchive::CopyFileBytes", [&] {
        KXU_ASSERT(pSource != NULL);
        KXU_ASSERT(GetCurrentFile() != NULL);
        // Buffered bytes must go out first or the copy lands before them.
        Flush();
        uint8_t ab[1024];
        uint64_t nLeft = n;
        while (nLeft > 0) {
            uint64_t nPiece = nLeft < sizeof(ab) ? nLeft : sizeof(ab);
            // Fewer bytes than asked for are accepted and the loop fetches the rest. For n = 2500
            // with full reads the pieces are 1024, 1024 and 452 bytes.
            uint64_t nGot = pSource->OnRead(ab, nPiece);
            // A short source must not spin here or pass for a complete copy.
            if (nGot == 0)
                MogThrowFileException(KXU_FILE_END_OF_FILE, pSource->OnGetFilePath().c_str());
            GetCurrentFile()->OnWrite(ab, nGot);
            nLeft -= nGot;
        }
    });
}

void KxmArchive::LoadBytesToFile(KxuFile* pDest, uint64_t n)
{
    KXU_GUARD("KxmArchive::LoadBytesToFile", [&] {
        KXU_ASSERT(pDest != NULL);
        uint8_t ab[256];
        uint64_t nLeft = n;
        while (nLeft > 0) {
            uint64_t nPiece = nLeft < sizeof(ab) ? nLeft : sizeof(ab);
            uint64_t nGot = Read(ab, nPiece);
            // Unlike in CopyFileBytes, a partial piece already counts as the end of the file;
            // pieces written to pDest before it stay there.
            if (nGot != nPiece)
                MogThrowArchiveException(KxmArchiveException::endOfFile, GetFilePath());
            pDest->OnWrite(ab, nGot);
            nLeft -= nGot;
        }
    });
}

void KxmArchive::KeepPropertyKeysInMode()
{
    // Each find and remember method comes through here first, so an entry of an earlier mode is
    // never returned. The stored mode starts at -1, before any look-up.
    const int32_t iMode = static_cast<int32_t>(KxuString::GetCurrentCharSetMode());
    if (iMode == m_iPropertyKeyMode)
        return;
    // Key texts are bytes of a mode: another mode meets other texts.
    m_mapPropertyCodeOfKey.clear();
    m_mapPropertyKeyOfCode.clear();
    m_iPropertyKeyMode = iMode;
}

bool KxmArchive::FindPropertyMeaningCode(const std::string& strKey, int32_t* piCode)
{
    KeepPropertyKeysInMode();
    const auto it = m_mapPropertyCodeOfKey.find(strKey);
    if (it == m_mapPropertyCodeOfKey.end())
        return false;
    *piCode = it->second;
    return true;
}

void KxmArchive::RememberPropertyMeaningCode(const std::string& strKey, int32_t iCode)
{
    KeepPropertyKeysInMode();
    m_mapPropertyCodeOfKey[strKey] = iCode;
}

// The pointer leads into the map. Later insertions leave it valid, but a call after a change of
// character-set mode clears the map and with it the text.
const std::string* KxmArchive::FindPropertyKeyText(int32_t iCode)
{
    KeepPropertyKeysInMode();
    const auto it = m_mapPropertyKeyOfCode.find(iCode);
    return it != m_mapPropertyKeyOfCode.end() ? &it->second : nullptr;
}

const std::string& KxmArchive::RememberPropertyKeyText(int32_t iCode, const std::string& strKey)
{
    KeepPropertyKeysInMode();
    // A code already present gets its text replaced in place, so a pointer handed out for it
    // earlier then shows the new text.
    std::string& strKept = m_mapPropertyKeyOfCode[iCode];
    strKept = strKey;
    return strKept;
}

void KxmArchive::AddDelaySerialize(DelayFunc pfCallback, void* pData)
{
    KXU_ASSERT(pfCallback != NULL);
    // pData is kept as a plain pointer and never freed here; it has to stay valid until its
    // callback has run.
    m_vDelayQueue.push_back(DelayEntry{pfCallback, pData});
}

void KxmArchive::ExecDelaySerialize()
{
    KXU_GUARD("KxmArchive::ExecDelaySerialize", [&] {
        // The entries run write further objects, which clear and refill the
        // queue and run it in turn: each depth runs a copy of its own. The
        // copies are kept for the next runs at that depth.
        if (m_nDelayDepth == m_vDelayCopies.size())
            m_vDelayCopies.emplace_back(new std::vector<DelayEntry>);
        // Each copy is held by its own unique_ptr, so this reference survives when a nested run
        // enlarges m_vDelayCopies. A run at depth 0 uses copy 0, and a run started by one of its
        // callbacks uses copy 1.
        std::vector<DelayEntry>& vQueue = *m_vDelayCopies[m_nDelayDepth];
        // The queue itself is left as it is; without ClearDelayQueue a second run would call the
        // same entries again.
        vQueue.assign(m_vDelayQueue.begin(), m_vDelayQueue.end());
        // Lowers the depth on every way out, so a throwing callback doesn't leave later runs at
        // the wrong depth.
        struct DepthScope {
            size_t& n;
            explicit DepthScope(size_t& nDepth) : n(nDepth) { ++n; }
            ~DepthScope() { --n; }
        } zDepth(m_nDelayDepth);
        for (const DelayEntry& e : vQueue)
            e.pfCallback(e.pData, *this);
    });
}

KxmArchive& operator<<(KxmArchive& ar, const std::string& str)
{
    ar.WriteString(str);
    return ar;
}

KxmArchive& operator>>(KxmArchive& ar, std::string& str)
{
    ar.ReadString(str);
    return ar;
}

KxmArchive& operator<<(KxmArchive& ar, const KxuString& str)
{
    ar.WriteString(str.GetUTF8String());
    return ar;
}

KxmArchive& operator>>(KxmArchive& ar, KxuString& str)
{
    std::string strBytes;
    ar.ReadString(strBytes);
    // Assigned only after the whole string has been read, so a failed read leaves the caller's
    // text unchanged.
    str = KxuString(strBytes, KXU_CHARSET_UTF8);
    return ar;
}

KxmArchive& operator<<(KxmArchive& ar, const KxuMatrix44& m)
{
    double ad[16];
    m.CopyTo(ad);
    // Always 16 values of 8 bytes, 128 bytes in all, with no count before them.
    for (int i = 0; i < 16; ++i)
        ar.WriteDouble(ad[i]);
    return ar;
}

KxmArchive& operator>>(KxmArchive& ar, KxuMatrix44& m)
{
    double ad[16];
    for (double& d : ad)
        d = ar.ReadDouble();
    // All values are read into the local array first, so an archive that ends early doesn't leave
    // a half-filled matrix.
    m = KxuMatrix44(ad);
    return ar;
}

} // namespace mox
