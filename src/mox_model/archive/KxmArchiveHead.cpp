// The archive's head (byte order, format, system description, class and
// library tables) and the small records that refer to something else:
// class and reference tags, hook pointers, meaning codes, pointer symbols.
#include "mox_model/archive/KxmArchive.h"

#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/object/KxmRuntimeClassList.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/misc/MogSystemDescription.h"

#include <algorithm>

namespace mox {

namespace {

// The two layouts told apart below: from 1200 on, the head also holds the compact option and a
// library table.
const uint32_t FORMAT_VERSION_1000 = 1000;
const uint32_t FORMAT_VERSION_1200 = 1200;
// One 32-bit number tells four cases apart. Plain values up to TAG_SHORT_MAX are reference
// indices, 0x7FFFFFFF announces a wider index that follows, bit 31 marks a class index, and all
// bits set announces a new class record. The largest short class tag is 0x80000000 + 0x7FFFFFFE =
// 0xFFFFFFFE, so it cannot collide with the new class value.
const uint32_t TAG_NULL = 0;
const uint32_t TAG_SHORT_MAX = 0x7FFFFFFEu;
const uint32_t TAG_LONG = 0x7FFFFFFFu;
const uint32_t TAG_CLASS_BASE = 0x80000000u;
const uint32_t TAG_NEW_CLASS_VALUE = 0xFFFFFFFFu;
// In the wide form this bit takes over the role of bit 31, which leaves 63 bits for the index.
const uint64_t LONG_CLASS_BIT = uint64_t(1) << 63;

// Debug traces of this system go nowhere; the call sites keep the texts.
void st_DebugTrace(const char* /*acFormat*/, ...) {}

} // namespace

KxmArchiveMapper* KxmArchive::Mapper() const
{
    // Fails when no mapper is attached, so the callers in this file use the result without a check
    // of their own.
    KXU_ASSERT(m_pArchiveMapper != NULL);
    return m_pArchiveMapper;
}

// --- head ---------------------------------------------------------------------

void KxmArchive::GetLatestLibInfoTable(KxmLibInfoTable& zTable) const
{
    KXU_GUARD("KxmArchive::GetLatestLibInfoTable", [&] {
        zTable.clear();
        // Without a family or a class table the result is an empty table, not an error.
        if (m_pzObjectFamily == nullptr || m_pzObjectFamily->GetRuntimeClassTable().IsNull())
            return;
        std::vector<KxmRuntimeClass*> vClasses;
        m_pzObjectFamily->GetRuntimeClassTable()->GetAllRuntimeClass(&vClasses);
        // The first class of a library decides its entry.
        for (const KxmRuntimeClass* pClass : vClasses)
            zTable.emplace(pClass->GetLibraryName(), pClass->GetLibraryVersion());
    });
}

void KxmArchive::SerializeHeadInfo()
{
    KXU_GUARD("KxmArchive::SerializeHeadInfo", [&] {
        // Compact forms stay off until the option itself has been written or read, since a reader
        // cannot know it earlier.
        m_bCompact = false;
        bool bCompactOption = false;
        if (IsStoring()) {
            m_nFormatVersion = FORMAT_VERSION_1200;
            auto itMox = m_zTargetLibInfoTable.find(MogGetLibraryName());
            if (itMox != m_zTargetLibInfoTable.end()) {
                // A target library version below 2 selects the old layout: version 1 gives format
                // 1000, version 2 gives 1200. A target table without this library keeps 1200.
                if (itMox->second < 2)
                    m_nFormatVersion = FORMAT_VERSION_1000;
                m_nLibraryVersion = static_cast<uint32_t>(itMox->second);
            }
            // The byte order goes first and as a single byte, because the reader needs it before
            // it can interpret any wider number.
            WriteByte(m_bWriteLittleEndian ? 1 : 0);
            KxmArchiveSizedBlock zBlock(*this);
            WriteCompactUInt32(m_nFormatVersion);
            SerializeSystemInfo();
            if (m_nFormatVersion >= FORMAT_VERSION_1200) {
                // Taken over only when the format can record it. With format 1000 the local stays
                // false, so compact forms remain off even if the option is set.
                bCompactOption = m_bCompactOption;
                WriteByte(bCompactOption ? 1 : 0);
            }
            zBlock.End();
        } else {
            // From here the loading branch must read exactly in the order the storing branch
            // writes: byte order, format, system description, compact option.
            m_bReadLittleEndian = ReadByte() != 0;
            KxmArchiveSizedBlock zBlock(*this);
            m_nFormatVersion = ReadCompactUInt32();
            // Older formats than the first one this system knows have no
            // layout to read.
            if (m_nFormatVersion < FORMAT_VERSION_1000)
                MogThrowArchiveException(KxmArchiveException::badSchema, GetFilePath());
            SerializeSystemInfo();
            if (m_nFormatVersion >= FORMAT_VERSION_1200)
                bCompactOption = ReadByte() != 0;
            zBlock.End();
            // The archive's own setting replaces the one the caller may have chosen, and it
            // becomes false for format 1000.
            m_bCompactOption = bCompactOption;
        }
        // Both directions switch at this same point, after the first block has ended, so
        // everything that follows may use compact forms.
        m_bCompact = bCompactOption;

        if (m_nFormatVersion > FORMAT_VERSION_1000) {
            KxmArchiveSizedBlock zBlock(*this);
            // The class records come before the library table. When storing, they are chosen by
            // the target table, which must therefore be filled before the head is written.
            PrepareAllClassInfo();
            SerializeLibInfoTable();
            zBlock.End();
            if (IsLoading()) {
                auto itMox = m_zTargetLibInfoTable.find(MogGetLibraryName());
                // Known only now, because SerializeLibInfoTable has just replaced the target table
                // with the one from the archive. An archive that does not list this library counts
                // as version 2.
                m_nLibraryVersion = itMox != m_zTargetLibInfoTable.end() ? static_cast<uint32_t>(itMox->second) : 2;
            }
        } else {
            // The old layout has no enclosing block and no library table, so the version cannot be
            // read and is fixed at 1. This also overrides a value set from the target table while
            // storing.
            PrepareAllClassInfo();
            m_nLibraryVersion = 1;
        }
    });
}

void KxmArchive::SerializeSystemInfo()
{
    KXU_GUARD("KxmArchive::SerializeSystemInfo", [&] {
        if (IsStoring()) {
            char acName[16] = {0};
            uint32_t auNumbers[3] = {0, 0, 0};
            // Only the name is used from this call; the three numbers are fetched because the
            // function returns them together.
            if (mog_uname(acName, &auNumbers[0], &auNumbers[1], &auNumbers[2]) != 0)
                KXU_THROW("mog_uname");
            WriteByte(0);
            *this << KxuString(acName, KXU_CHARSET_UTF8);
            // The numbers are recorded as 0 so that an archive's bytes do not
            // depend on the machine that wrote it; readers keep them only.
            for (int i = 0; i < 3; ++i)
                WriteCompactUInt32(0);
        } else {
            // Mirrors the storing order: one byte, the name, three numbers. The numbers must be
            // read even though writers here put 0, or the next field would start in the wrong
            // place.
            m_bSystemFlag = ReadByte() != 0;
            *this >> m_strSystemName;
            for (uint32_t& n : m_anSystemNumbers)
                n = ReadCompactUInt32();
        }
    });
}

void KxmArchive::PrepareAllClassInfo()
{
    KXU_GUARD("KxmArchive::PrepareAllClassInfo", [&] {
        // The class table is handled at most once per archive, and not at all in memento mode,
        // where neither side writes or expects one.
        if (m_bClassInfoPrepared || m_bMementoMode)
            return;
        m_bClassInfoPrepared = true;
        std::map<const KxmRuntimeClass*, int32_t>& mapSchema = GetClassSchemaMap();
        if (IsStoring()) {
            // The number of records is known only after the loop has filtered the classes, yet it
            // must stand before them. The records are therefore collected in memory, the count is
            // written to the archive, and the collected bytes are copied behind it.
            KxmArchiveMemoryRedirect zRedirect(*this);
            uint32_t nCount = 0;
            // The list holds the last registered class first; the table is
            // written in the order of registration.
            KxmRuntimeClassList* pList = KxmRuntimeClassList::GetInstance();
            std::vector<KxmRuntimeClass*> vClasses;
            vClasses.reserve(static_cast<size_t>(pList->GetCount()));
            KxmRuntimeClass* pNext = pList->GetHead();
            for (uint64_t i = 0; i < pList->GetCount(); ++i) {
                vClasses.push_back(pNext);
                pNext = pList->GetNext(pNext);
            }
            // Walking backwards undoes the list order: classes registered as A, B, C are listed as
            // C, B, A and written as A, B, C.
            for (auto it = vClasses.rbegin(); it != vClasses.rend(); ++it) {
                KxmRuntimeClass* pClass = *it;
                // A class whose library the target does not list gets neither a record nor a
                // schema entry.
                if (m_zTargetLibInfoTable.find(pClass->GetLibraryName()) == m_zTargetLibInfoTable.end())
                    continue;
                // The schema is the one that fits the target libraries, which may be older than
                // the class's present schema.
                mapSchema[pClass] = static_cast<int32_t>(pClass->GetSchemaFromLibInfoTable(m_zTargetLibInfoTable));
                pClass->Store(*this);
                ++nCount;
            }
            zRedirect.EndRedirect();
            WriteCompactUInt32(nCount);
            zRedirect.CopyRedirectedBytes();
        } else {
            uint32_t nCount = ReadCompactUInt32();
            // A class record takes at least two bytes (four without compact forms).
            CheckRemaining(nCount, m_bCompact ? 2 : 4);
            for (uint32_t i = 0; i < nCount; ++i) {
                uint32_t uSchema = 0;
                KxmRuntimeClass* pClass = KxmRuntimeClass::Load(*this, &uSchema);
                // A record may name a class this system does not have. It yields no schema entry,
                // and loading goes on with the next record.
                if (pClass != nullptr)
                    mapSchema[pClass] = static_cast<int32_t>(uSchema);
            }
        }
    });
}

void KxmArchive::SerializeLibInfoTable()
{
    KXU_GUARD("KxmArchive::SerializeLibInfoTable", [&] {
        if (IsStoring()) {
            WriteCompactUInt32(static_cast<uint32_t>(m_zTargetLibInfoTable.size()));
            for (const auto& entry : m_zTargetLibInfoTable) {
                *this << entry.first;
                WriteCompactUInt32(static_cast<uint32_t>(entry.second));
            }
            return;
        }
        uint32_t nCount = ReadCompactUInt32();
        // An entry is a string and a number: three bytes at least (eight
        // without compact forms).
        CheckRemaining(nCount, m_bCompact ? 3 : 8);
        // Read into a separate table, so that a failure in the middle or in the version check
        // leaves the archive's present table as it was.
        KxmLibInfoTable zRead;
        for (uint32_t i = 0; i < nCount; ++i) {
            std::string strName;
            *this >> strName;
            // If a name occurs twice, the later entry wins.
            zRead[strName] = static_cast<int32_t>(ReadCompactUInt32());
        }
        KxmLibInfoTable zLatest;
        GetLatestLibInfoTable(zLatest);
        // A library known here must be at least as new as the one that wrote the archive: version
        // 3 here accepts 2 or 3 and fails on 4. Libraries unknown here pass without a check.
        for (auto cit = zRead.begin(); cit != zRead.end(); ++cit) {
            auto citLatest = zLatest.find(cit->first);
            if (citLatest != zLatest.end())
                KXU_ASSERT(citLatest->second >= cit->second);
        }
        m_zTargetLibInfoTable.swap(zRead);
        // Emptied together with the swap, so that nothing recorded under the previous table
        // carries over to the new one.
        m_zKnownToTarget = KxmPointerHashMap<bool>();
    });
}

KxmModelSession* KxmArchive::GetModelSession() const
{
    return KXU_GUARD("KxmArchive::GetModelSession", [&]() -> KxmModelSession* {
        // Both the family and its session are required; callers such as ReadMeaningCode use the
        // result unchecked.
        KXU_ASSERT(m_pzObjectFamily != NULL);
        KxmModelSession* pzSession = m_pzObjectFamily->GetModelSession();
        KXU_ASSERT(pzSession != NULL);
        return pzSession;
    });
}

// --- tags -----------------------------------------------------------------------

void KxmArchive::WriteReferenceTag(uint64_t nIndex)
{
    KXU_GUARD("KxmArchive::WriteReferenceTag", [&] {
        // Index 5 is written as the single number 5. Index 0x7FFFFFFF equals the escape value
        // itself, so it already takes the long form: the escape, then the index.
        if (nIndex <= TAG_SHORT_MAX) {
            WriteCompactUInt32(static_cast<uint32_t>(nIndex));
            return;
        }
        // Indices that need bit 63 cannot be told from class references.
        KXU_ASSERT(nIndex < LONG_CLASS_BIT);
        WriteCompactUInt32(TAG_LONG);
        WriteCompactSize(nIndex);
    });
}

void KxmArchive::WriteClassReferenceTag(uint64_t nIndex)
{
    KXU_GUARD("KxmArchive::WriteClassReferenceTag", [&] {
        // Index 0 is the mapper's answer for a class that is not mapped, so it must never reach
        // the archive as a class reference.
        KXU_ASSERT(nIndex != 0);
        if (nIndex <= TAG_SHORT_MAX) {
            // Class index 5 becomes 0x80000005, which ReadTag splits back into the class kind and
            // 5.
            WriteCompactUInt32(TAG_CLASS_BASE + static_cast<uint32_t>(nIndex));
            return;
        }
        KXU_ASSERT(nIndex < LONG_CLASS_BIT);
        WriteCompactUInt32(TAG_LONG);
        WriteCompactSize(nIndex | LONG_CLASS_BIT);
    });
}

KxmArchive::TagKind KxmArchive::ReadTag(uint64_t& nIndex)
{
    const uint32_t t = ReadCompactUInt32();
    // This value also has bit 31 set, so it must be tested before the class test below, which
    // would take it for class index 0x7FFFFFFF.
    if (t == TAG_NEW_CLASS_VALUE) {
        nIndex = 0;
        return TAG_NEW_CLASS;
    }
    if (t == TAG_LONG) {
        const uint64_t v = ReadCompactSize();
        // Bit 63 gives the kind and is removed from the index, so both kinds return a plain index
        // as in the short form.
        nIndex = v & ~LONG_CLASS_BIT;
        return (v & LONG_CLASS_BIT) != 0 ? TAG_CLASS : TAG_REFERENCE;
    }
    if ((t & TAG_CLASS_BASE) != 0) {
        nIndex = t - TAG_CLASS_BASE;
        return TAG_CLASS;
    }
    nIndex = t;
    return TAG_REFERENCE;
}

void KxmArchive::WriteClassEx(const KxmRuntimeClass* pzClass)
{
    KXU_GUARD("KxmArchive::WriteClassEx", [&] {
        KXU_ASSERT(m_pzObjectFamily != NULL);
        KXU_ASSERT(pzClass != NULL);
        if (pzClass->GetSchema() == KxmRuntimeClass::SCHEMA_NOT_WRITABLE) {
            st_DebugTrace("Warning: Cannot call WriteClass/WriteObject for %hs.\n", pzClass->GetClassName());
            throw KxuNotSupportedException();
        }
        // Mapping null takes no index. With KxmDocArchiveMapper it only makes sure that the index
        // table exists, with entry 0 reserved for null, before anything is looked up.
        Mapper()->OnMapClass(nullptr);
        // A class is described in full only on its first appearance; afterwards its index is
        // enough.
        const uint64_t nIndex = GetClassIndex(pzClass);
        if (nIndex != 0) {
            WriteClassReferenceTag(nIndex);
            return;
        }
        // The record is stored through the root concrete class, but the index is given to the
        // class passed in. Mapping comes after the record, as in ReadClassEx, because both sides
        // must hand out indices in the same order.
        WriteCompactUInt32(TAG_NEW_CLASS_VALUE);
        pzClass->GetRootConcreteClass()->Store(*this);
        MapClass(pzClass);
    });
}

KxmRuntimeClass* KxmArchive::ReadClassEx(const KxmRuntimeClass* pzExpectedClass, uint32_t* puSchema, uint64_t* pnTag)
{
    // There are three outcomes: a class; the unknown marker for a class this system lacks; or null
    // with the index in *pnTag when the tag refers to an object or a hook. The schema is set only
    // in the first case, so callers must not rely on it in the others.
    return KXU_GUARD("KxmArchive::ReadClassEx", [&]() -> KxmRuntimeClass* {
        KxmRuntimeClass* const pUnknown = static_cast<KxmRuntimeClass*>(UNKNOWN_OBJECT);
        if (pzExpectedClass != nullptr && pzExpectedClass->GetSchema() == KxmRuntimeClass::SCHEMA_NOT_WRITABLE) {
            st_DebugTrace("Warning: Cannot call ReadClass/ReadObject for %hs.\n", pzExpectedClass->GetClassName());
            throw KxuNotSupportedException();
        }
        Mapper()->OnMapClass(nullptr);
        if (pnTag != nullptr)
            *pnTag = 0;
        uint64_t nIndex = 0;
        const TagKind eKind = ReadTag(nIndex);
        if (eKind == TAG_REFERENCE) {
            // A caller that passes no pnTag accepts nothing but a class, so a reference is an
            // error for it.
            if (pnTag == nullptr)
                MogThrowArchiveException(KxmArchiveException::badIndex, GetFilePath());
            *pnTag = nIndex;
            return nullptr;
        }
        KxmRuntimeClass* pzClass = nullptr;
        uint32_t uSchema = 0;
        if (eKind == TAG_NEW_CLASS) {
            KXU_ASSERT(m_pzObjectFamily != NULL);
            KxmRuntimeClass* pzRecordClass = KxmRuntimeClass::Load(*this, &uSchema);
            // The loaded record gives a general class; the family may have its own registered
            // counterpart, and that one is mapped and returned.
            pzClass = pzRecordClass != nullptr ? m_pzObjectFamily->GetRegisteredRuntimeClass(pzRecordClass) : nullptr;
            if (pzClass == nullptr) {
                // An unknown class still takes an index. Without this, each later index in the
                // archive would point one entry too low.
                MapClass(pUnknown);
                return pUnknown;
            }
            MapClass(pzClass);
        } else {
            pzClass = GetClassFromIndex(nIndex);
            // A repeated reference to an unknown class gives the marker again, so the caller can
            // treat it like the first appearance.
            if (pzClass == pUnknown)
                return pUnknown;
            // Index 0 names no class.
            if (pzClass == nullptr)
                MogThrowArchiveException(KxmArchiveException::badIndex, GetFilePath());
            const std::map<const KxmRuntimeClass*, int32_t>* pMap = FindClassSchemaMap();
            auto it = pMap != nullptr ? pMap->find(pzClass) : std::map<const KxmRuntimeClass*, int32_t>::const_iterator();
            // A back reference carries no schema, so it comes from the map filled by the class
            // table; a class missing there is taken to have its present schema.
            uSchema = (pMap != nullptr && it != pMap->end()) ? static_cast<uint32_t>(it->second) : pzClass->GetSchema();
        }
        if (puSchema != nullptr)
            *puSchema = uSchema;
        if (pzExpectedClass != nullptr && !pzClass->IsDerivedFrom(pzExpectedClass))
            MogThrowArchiveException(KxmArchiveException::badClass, GetFilePath());
        return pzClass;
    });
}

// --- hook pointers ----------------------------------------------------------------

bool KxmArchive::TryToWriteVoidPtr(const void* pVoid)
{
    return KXU_GUARD("KxmArchive::TryToWriteVoidPtr", [&]() -> bool {
        // Makes sure the index table exists before the lookup, as the null class mapping does in
        // WriteClassEx.
        Mapper()->OnMapObject(nullptr);
        if (pVoid == nullptr) {
            WriteReferenceTag(TAG_NULL);
            return true;
        }
        const uint64_t nIndex = GetVoidPointerIndex(pVoid);
        // Nothing has been written at this point, so on false the caller is free to write
        // something else in place of the tag.
        if (nIndex == 0)
            return false;
        WriteReferenceTag(nIndex);
        return true;
    });
}

void KxmArchive::WriteVoidPointer(const void* pVoid)
{
    KXU_GUARD("KxmArchive::WriteVoidPointer", [&] {
        bool bWritten = TryToWriteVoidPtr(pVoid);
        // Here the pointer must have been mapped earlier, since a reader could not resolve it
        // otherwise.
        if (!bWritten)
            KXU_THROW("TryToWriteVoidPtr(pVoid)");
    });
}

void* KxmArchive::ReadVoidPointer()
{
    return KXU_GUARD("KxmArchive::ReadVoidPointer", [&]() -> void* {
        uint64_t nTag = 0;
        // The returned class is ignored; the wanted index arrives in nTag. If the tag names a
        // class, nTag stays 0, which is the entry for null.
        ReadClassEx(nullptr, nullptr, &nTag);
        return GetVoidPointerFromIndex(nTag);
    });
}

uint64_t KxmArchive::MapVoidPointer(const void* pVoid, bool bRegister)
{
    return KXU_GUARD("KxmArchive::MapVoidPointer", [&] { return MapHookPointer(pVoid, bRegister); });
}

uint64_t KxmArchive::MapTypedHookPointer(const void* pHook, bool bInUse, const void* pTypeKey)
{
    return KXU_GUARD("KxmArchive::MapTypedHookPointer", [&]() -> uint64_t {
        KXU_ASSERT(pHook != NULL);
        // Type keys are compared only on reading, so storing maps the hook and keeps no key.
        if (!IsLoading())
            return MapVoidPointer(pHook, bInUse);
        // Without dense indices the type is kept under the hook's address, otherwise under its
        // index. ReadTypedHookPointer makes the same choice and must stay in step.
        if (!Mapper()->HasDenseLoadIndices()) {
            m_zHookTypes.Set(pHook, pTypeKey);
            return MapVoidPointer(pHook, bInUse);
        }
        // A part registers thousands of hooks: a slot by index is set and
        // found without hashing, and the table grows by copying only.
        const uint64_t nIndex = MapVoidPointer(pHook, bInUse);
        // Index 1 on an empty table gives max(2, 0) = 2, raised to 64 slots. Index 64 then gives
        // max(65, 128) = 128. A jump to index 300 gives max(301, 256) = 301, so the slot written
        // below exists in each case.
        if (nIndex >= m_vHookTypeOfIndex.size()) {
            // Doubled ahead: the indices of a part come one after another.
            const size_t nSize = std::max<size_t>(static_cast<size_t>(nIndex) + 1, 2 * m_vHookTypeOfIndex.size());
            m_vHookTypeOfIndex.resize(std::max<size_t>(nSize, 64), nullptr);
        }
        m_vHookTypeOfIndex[static_cast<size_t>(nIndex)] = pTypeKey;
        return nIndex;
    });
}

void* KxmArchive::ReadTypedHookPointer(const void* pTypeKey)
{
    return KXU_GUARD("KxmArchive::ReadTypedHookPointer", [&]() -> void* {
        uint64_t nTag = 0;
        ReadClassEx(nullptr, nullptr, &nTag);
        void* pHook = GetVoidPointerFromIndex(nTag);
        // Null and unknown entries have no type to compare and both come back as null.
        if (pHook == nullptr || pHook == UNKNOWN_OBJECT)
            return nullptr;
        const void* pType = nullptr;
        if (Mapper()->HasDenseLoadIndices()) {
            if (nTag < m_vHookTypeOfIndex.size())
                pType = m_vHookTypeOfIndex[static_cast<size_t>(nTag)];
        } else if (const void* const* ppType = m_zHookTypes.Find(pHook)) {
            pType = *ppType;
        }
        // A pointer with no recorded type is refused just like one of another type, so the caller
        // may cast the result to the type behind its key.
        if (pType == nullptr || pType != pTypeKey)
            MogThrowArchiveException(KxmArchiveException::badClass, GetFilePath());
        return pHook;
    });
}

// --- meaning codes ------------------------------------------------------------------

void KxmArchive::WriteMeaningCode(int32_t iCode)
{
    KXU_GUARD("KxmArchive::WriteMeaningCode", [&] {
        // The code itself is not written, only its index. With KxmDocArchiveMapper, a first code
        // 700 gets index 1, and each further 700 writes 1 again.
        uint32_t nIndex = GetMeaningCodeIndex(iCode);
        if (nIndex == 0)
            nIndex = MapMeaningCode(iCode);
        WriteCompactUInt32(nIndex);
    });
}

int32_t KxmArchive::ReadMeaningCode()
{
    return KXU_GUARD("KxmArchive::ReadMeaningCode", [&]() -> int32_t {
        const uint32_t nIndex = ReadCompactUInt32();
        int32_t iCode = GetMeaningCodeFromIndex(nIndex);
        // An index without a code marks a first appearance. The session makes a fresh code, and
        // mapping it at once lets later uses of the same index find it, so equal codes stay equal
        // although their values may change.
        if (iCode == 0) {
            iCode = GetModelSession()->MakeNewMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION);
            MapMeaningCode(iCode);
        }
        return iCode;
    });
}

uint32_t KxmArchive::MapMeaningCode(int32_t iCode)
{
    return KXU_GUARD("KxmArchive::MapMeaningCode", [&] { return Mapper()->OnMapMeaningCode(iCode); });
}

// --- pointer symbols ------------------------------------------------------------------

void KxmArchive::WritePointerAsSymbol(KxmSymbolDefinable* pzPointer)
{
    KXU_GUARD("KxmArchive::WritePointerAsSymbol", [&] {
        // Memento mode writes nothing here, and ReadPointerAsSymbol reads nothing in that mode;
        // the two tests must stay paired.
        if (m_bMementoMode)
            return;
        *this << Mapper()->OnGetPointerSymbol(pzPointer);
    });
}

KxmSymbolDefinable* KxmArchive::ReadPointerAsSymbol()
{
    return KXU_GUARD("KxmArchive::ReadPointerAsSymbol", [&]() -> KxmSymbolDefinable* {
        if (m_bMementoMode)
            return nullptr;
        KxuString strSymbol;
        *this >> strSymbol;
        // An empty symbol stands for a null pointer, which is what the writer gets for one.
        if (strSymbol.GetUTF8String().empty())
            return nullptr;
        return Mapper()->OnGetPointerFromSymbol(strSymbol);
    });
}

void KxmArchive::MapPointerSymbolToPointer(const KxuString& strSymbol, KxmSymbolDefinable* pzPointer)
{
    KXU_GUARD("KxmArchive::MapPointerSymbolToPointer", [&] { Mapper()->OnMapPointerSymbol(strSymbol, pzPointer); });
}

KxuString KxmArchive::MapPointerToSymbol(KxmSymbolDefinable* pzPointer)
{
    return KXU_GUARD("KxmArchive::MapPointerToSymbol", [&] { return Mapper()->OnMapPointerSymbol(pzPointer); });
}

void KxmArchive::SerializePointerSymbol(KxmSymbolDefinable* pzPointer)
{
    KXU_GUARD("KxmArchive::SerializePointerSymbol", [&] {
        // Storing writes the symbol of the pointer; loading ties the symbol found in the archive
        // to the pointer given by the caller, so that ReadPointerAsSymbol can find it. Unlike that
        // pair, this runs in memento mode too.
        if (IsStoring()) {
            *this << MapPointerToSymbol(pzPointer);
            return;
        }
        KxuString strSymbol;
        *this >> strSymbol;
        MapPointerSymbolToPointer(strSymbol, pzPointer);
    });
}

void KxmArchive::SerializePointerSymbolForQox3_3(KxmSymbolDefinable* pzPointer)
{
    KXU_GUARD("KxmArchive::SerializePointerSymbolForQox3_3", [&] {
        if (IsStoring()) {
            SerializePointerSymbol(pzPointer);
            return;
        }
        // The symbol is read to move past it and is not mapped, so symbols read this way cannot be
        // resolved later.
        KxuString strDropped;
        *this >> strDropped;
    });
}

// --- the mapper's operations --------------------------------------------------------

uint64_t KxmArchive::MapClass(const KxmRuntimeClass* pzClass)
{
    // This and the methods below leave numbering and lookup to the attached mapper, so another
    // mapper can change both without changes to the record code above.
    return KXU_GUARD("KxmArchive::MapClass", [&] { return Mapper()->OnMapClass(pzClass); });
}

uint64_t KxmArchive::MapObjectPointer(KxmObject* pzObject)
{
    return KXU_GUARD("KxmArchive::MapObjectPointer", [&] { return Mapper()->OnMapObject(pzObject); });
}

uint64_t KxmArchive::MapHookPointer(const void* pVoid, bool bRegister)
{
    // A false bRegister reaches the mapper unchanged; see KxmDocArchiveMapper::MapPointer for how
    // the index is still used up.
    return KXU_GUARD("KxmArchive::MapHookPointer", [&] { return Mapper()->OnMapVoidPointer(pVoid, bRegister); });
}

KxmRuntimeClass* KxmArchive::GetClassFromIndex(uint64_t nIndex)
{
    return KXU_GUARD("KxmArchive::GetClassFromIndex", [&] { return Mapper()->OnGetClass(nIndex); });
}

KxmObject* KxmArchive::GetObjectFromIndex(uint64_t nIndex)
{
    return KXU_GUARD("KxmArchive::GetObjectFromIndex", [&] { return Mapper()->OnGetObject(nIndex); });
}

void* KxmArchive::GetVoidPointerFromIndex(uint64_t nIndex)
{
    return KXU_GUARD("KxmArchive::GetVoidPointerFromIndex", [&] { return Mapper()->OnGetVoidPointer(nIndex); });
}

uint64_t KxmArchive::GetClassIndex(const KxmRuntimeClass* pzClass)
{
    // A result of 0 means not mapped yet; WriteClassEx and TryToWriteVoidPtr depend on this.
    return KXU_GUARD("KxmArchive::GetClassIndex", [&] { return Mapper()->OnGetClassIndex(pzClass); });
}

uint64_t KxmArchive::GetObjectIndex(const KxmObject* pzObject)
{
    return KXU_GUARD("KxmArchive::GetObjectIndex", [&] { return Mapper()->OnGetObjectIndex(pzObject); });
}

uint64_t KxmArchive::GetVoidPointerIndex(const void* pVoid)
{
    return KXU_GUARD("KxmArchive::GetVoidPointerIndex", [&] { return Mapper()->OnGetVoidPointerIndex(pVoid); });
}

int32_t KxmArchive::GetMeaningCodeFromIndex(uint32_t nIndex)
{
    return KXU_GUARD("KxmArchive::GetMeaningCodeFromIndex", [&] { return Mapper()->OnGetMeaningCode(nIndex); });
}

uint32_t KxmArchive::GetMeaningCodeIndex(int32_t iCode)
{
    return KXU_GUARD("KxmArchive::GetMeaningCodeIndex", [&] { return Mapper()->OnGetMeaningCodeIndex(iCode); });
}

} // namespace mox
