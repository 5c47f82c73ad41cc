/*
 * Implements an attribute element holding numbered data records and a list of key/value pairs. A
 * record is kept as text in the element's property map or as a fixed-size binary buffer in a slot
 * array, and lookups try the slot first. The slot array has an allocation length apart from the
 * data length, so slots are reserved before records are set, and setting a record does not itself
 * raise the data length. Archives carry type, pairs, data length and binary records in that order,
 * with loading and storing in the same functions. Membership in an owner's list goes through one
 * relation hook, which deletion detaches first.
 */
#include "mox_model/object/KxmAttribute.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmAttributeQox2PropertyUtil.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>
#include <string>
#include <limits>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmAttribute, KxmElement)

namespace {

constexpr uint8_t ATTRIBUTE_TYPE_CODE = 14;
// One byte of each record buffer is kept back for the terminating zero, so this is the largest
// number of data bytes a record can hold.
constexpr int32_t RECORD_DATA_MAX = KXM_LEN_EACH_RECORD_ALLOC - 1;
// Data lengths an archive may give without bytes behind them (512 KB of slots).
constexpr uint32_t UNBACKED_DATA_LENGTH_MAX = 65536;

// Text record i lives in the property "$QOX2Data/$i".
KxmPropertyKey st_DataKey(int32_t i)
{
    return KxmPropertyKey("$QOX2Data").GetArrayElementKey(static_cast<uint64_t>(i));
}

// A file archive has no form of its own for binary records: each one rides
// along behind the neutral-format-2 pairs as one more pair whose key no real
// pair can have (those keys are at most 20 bytes) and whose value is the
// record's bytes in hexadecimal. Loading takes these pairs out again.
const char* const BINARY_RECORD_PAIR_KEY = "$QOX2DataBinaryRecord/$";

// Gives two lower-case digits per byte, high half first: the byte 0xA7 becomes "a7". All
// RECORD_DATA_MAX bytes are written whatever the content, because binary data may contain zeros
// and st_FromHex accepts only this exact length.
std::string st_ToHex(const char* pcRecord)
{
    static const char acDigit[] = "0123456789abcdef";
    std::string str;
    str.reserve(2 * RECORD_DATA_MAX);
    for (int32_t k = 0; k < RECORD_DATA_MAX; ++k) {
        const unsigned char c = static_cast<unsigned char>(pcRecord[k]);
        str.push_back(acDigit[c >> 4]);
        str.push_back(acDigit[c & 0x0F]);
    }
    return str;
}

// The record's bytes, or false for a text that is not one record in
// hexadecimal.
bool st_FromHex(const std::string& str, char* pcRecord)
{
    if (str.size() != static_cast<size_t>(2 * RECORD_DATA_MAX))
        return false;
    // Upper-case digits count as malformed, since st_ToHex writes only lower case.
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (int32_t k = 0; k < RECORD_DATA_MAX; ++k) {
        const int iHigh = digit(str[static_cast<size_t>(2 * k)]);
        const int iLow = digit(str[static_cast<size_t>(2 * k + 1)]);
        if (iHigh < 0 || iLow < 0)
            return false;
        // Reverses st_ToHex: 'a' gives 10 and '7' gives 7, so (10 << 4) | 7 is 0xA7 again. A bad
        // digit further on returns false with earlier bytes already written, so the caller has to
        // pass a scratch buffer and not a live record.
        pcRecord[k] = static_cast<char>((iHigh << 4) | iLow);
    }
    return true;
}

// The record index a carried pair names, or false for an ordinary pair.
bool st_CarriedRecordIndex(KxuString strKey, uint64_t* puIndex)
{
    const std::string& str = strKey.GetString();
    const size_t nPrefix = std::strlen(BINARY_RECORD_PAIR_KEY);
    // At least one digit must follow the prefix and at most ten may. Ten digits cover every
    // int32_t index and cannot overflow the 64-bit sum below.
    if (str.size() <= nPrefix || str.compare(0, nPrefix, BINARY_RECORD_PAIR_KEY) != 0 || str.size() - nPrefix > 10)
        return false;
    uint64_t u = 0;
    for (size_t k = nPrefix; k < str.size(); ++k) {
        if (str[k] < '0' || str[k] > '9')
            return false;
        // For a key ending in "/$12" u goes 0, 1, 12. The caller still has to compare the result
        // with the data length, as ten digits can name far more than there are slots.
        u = 10 * u + static_cast<uint64_t>(str[k] - '0');
    }
    *puIndex = u;
    return true;
}

KxuString st_CurrentModeText(const char* acText)
{
    return KxuString(acText, KxuString::GetCurrentCharSetMode());
}

// Owns an array of blocks from MogCallocMemory until it is handed on.
class st_PointerArray {
public:
    // The slots start out zeroed, so an array that is only partly filled when an exception passes
    // through can still be freed as a whole.
    explicit st_PointerArray(int32_t nCount)
        : m_nCount(nCount), m_ppc(static_cast<char**>(MogCallocMemory(static_cast<uint64_t>(nCount), sizeof(char*))))
    {
    }
    st_PointerArray(const st_PointerArray&) = delete;
    st_PointerArray& operator=(const st_PointerArray&) = delete;
    ~st_PointerArray() { MogFreePointerArray(m_nCount, &m_ppc); }

    void SetCopy(int32_t i, const std::string& str)
    {
        // The extra byte takes the terminating zero that c_str() supplies, so the receiver of the
        // array can read each entry as a C string.
        char* pc = static_cast<char*>(MogCallocMemory(str.size() + 1, 1));
        std::memcpy(pc, str.c_str(), str.size() + 1);
        m_ppc[i] = pc;
    }
    // Passes the array to *pppc, or frees it when the caller wants none.
    void HandTo(char*** pppc)
    {
        if (pppc != nullptr) {
            *pppc = m_ppc;
            // Ownership has moved to the caller; without this reset the destructor would free
            // blocks the caller now holds.
            m_ppc = nullptr;
        }
    }

private:
    int32_t m_nCount;
    char** m_ppc;
};

} // namespace

KxmAttribute::KxmAttribute()
    : m_zOwnerRUH(this), m_iAttributeType(0), m_iAllocLength(0), m_iDataLength(0), m_ppcRecords(nullptr)
{
}

KxmAttribute::~KxmAttribute()
{
    // The property map goes with the element; only the buffers are ours.
    MogFreePointerArray(m_iAllocLength, &m_ppcRecords);
    m_iAllocLength = 0;
    m_iDataLength = 0;
}

// ---- Object and element tables ----

uint8_t KxmAttribute::GetObjectTypeCode() const
{
    return ATTRIBUTE_TYPE_CODE;
}

bool KxmAttribute::CanHavePersistId() const
{
    return true;
}

// The answer depends on the current type, unlike CanHavePersistId. Type 0 and the closed range
// 1000000 to 1000101 get no id: 1000101 yields false, 1000102 yields true.
bool KxmAttribute::IsObjectWithPersistId() const
{
    return !(m_iAttributeType == 0 || (1000000 <= m_iAttributeType && m_iAttributeType <= 1000101));
}

KxmSmartPtr<KxmElementOwnerScope> KxmAttribute::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmAttribute::GetElementOwnerScope", [&] { return m_zOwnerRUH.GetPair(); });
}

void KxmAttribute::OnDeleteElement()
{
    KXU_GUARD("KxmAttribute::OnDeleteElement", [&] {
        // The list's reference may be the last one.
        KxmSmartPtr<KxmAttribute> pzSelf(this);
        if (m_zOwnerRUH.IsAttached())
            m_zOwnerRUH.Detach(true);
        // The base step runs after the detach, on an object that pzSelf still keeps alive.
        KxmElement::OnDeleteElement();
    });
}

// One function serves both directions, so the base part and the owner link must stay in this order
// or existing archives can no longer be read.
void KxmAttribute::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmAttribute::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zOwnerRUH.Serialize(ar);
    });
}

void KxmAttribute::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmAttribute::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iAttributeType));
        } else {
            // The type travels as unsigned and is cast back here. It has to be known before the
            // end of the load, where GeneratePersistIdWhenNil decides by type.
            m_iAttributeType = static_cast<int32_t>(ar.ReadCompactUInt32());
        }
        NotifyAttributeTypeSet();

        // Binary records a file archive carries as pairs (the memento form
        // has a list of its own below).
        const bool bCarryRecords = !ar.IsMementoMode() && !ar.IsCollectMode();
        std::vector<Qox2Property> vecCarried;
        if (ar.IsStoring()) {
            if (bCarryRecords)
                for (int32_t i = 0; i < m_iDataLength; ++i)
                    if (const char* pcRecord = RecordAt(i))
                        vecCarried.emplace_back(
                            KxuString(BINARY_RECORD_PAIR_KEY + std::to_string(i), KXU_CHARSET_UTF8),
                            KxuString(st_ToHex(pcRecord), KXU_CHARSET_UTF8));
            // Carried records are counted together with the real pairs: three pairs and two binary
            // records write 5, and loading sorts the five entries back into two lists.
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_vecQox2Property.size() + vecCarried.size()));
            for (const Qox2Property& zProp : m_vecQox2Property)
                ar << zProp.first << zProp.second;
            for (const Qox2Property& zProp : vecCarried)
                ar << zProp.first << zProp.second;
        } else {
            // The count comes from the archive, so it is checked against the remaining bytes
            // before it sizes the reservation below.
            const uint32_t nPairs = ar.ReadCompactUInt32();
            // Each pair takes at least two bytes per text.
            ar.CheckRemaining(nPairs, 4);
            // Pairs are gathered in a local list and swapped in at the end, so a read that throws
            // halfway leaves m_vecQox2Property as it was.
            std::vector<Qox2Property> vecPairs;
            vecPairs.reserve(nPairs);
            for (uint32_t i = 0; i < nPairs; ++i) {
                Qox2Property zProp;
                ar >> zProp.first >> zProp.second;
                uint64_t uIndex = 0;
                // In memento and collect mode a key with the carried prefix stays an ordinary
                // pair, because storing adds no carried pairs in those modes.
                if (bCarryRecords && st_CarriedRecordIndex(zProp.first, &uIndex))
                    vecCarried.push_back(std::move(zProp));
                else
                    vecPairs.push_back(std::move(zProp));
            }
            m_vecQox2Property.swap(vecPairs);
        }

        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iDataLength));
        } else {
            const uint32_t nData = ar.ReadCompactUInt32();
            // The lengths are kept as int32_t, so a larger value would turn negative in the casts
            // below.
            KXU_ASSERT(nData <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max()));
            // A record is a text property read above, a binary record still
            // to come, or nothing (file archives leave binary records out), so
            // no byte count bounds the length. Short lengths are taken as they
            // are; a longer one must be backed by the archive's bytes before
            // the slots are made.
            const uint64_t nBacked =
                static_cast<uint64_t>(GetStoredPropertyNumber()) + ar.GetRemainingBytes();
            // With 60000 stored properties and 5000 bytes left, a length of 70000 exceeds the
            // 65000 that could back it and goes to the check, while 60000 is under the fixed limit
            // and passes without one.
            if (nData > UNBACKED_DATA_LENGTH_MAX && nData > nBacked)
                ar.CheckRemaining(nData, 1);
            // The slots are read afresh: buffers of an earlier state must not
            // survive a restore.
            MogFreePointerArray(m_iAllocLength, &m_ppcRecords);
            // Both lengths drop to zero before the new slots are requested, so if that request
            // fails the object does not claim slots it no longer has.
            m_iAllocLength = 0;
            m_iDataLength = 0;
            MogReallocMemory(0, sizeof(char*), nData, &m_ppcRecords);
            m_iAllocLength = static_cast<int32_t>(nData);
            m_iDataLength = static_cast<int32_t>(nData);
        }

        if ((ar.GetMode() & KxmArchive::MODE_MEMENTO) != 0)
            SerializeBinaryRecords(ar);
        // Carried records of slots the data length covers become records
        // again, each replacing a text of its index; malformed ones are
        // dropped.
        for (Qox2Property& zProp : vecCarried) {
            if (ar.IsStoring())
                break;
            uint64_t uIndex = 0;
            // st_FromHex fills all but the last byte, so the zero set here remains as the record's
            // terminator when the whole buffer is copied.
            char acRecord[KXM_LEN_EACH_RECORD_ALLOC] = {0};
            if (!st_CarriedRecordIndex(zProp.first, &uIndex) || uIndex >= static_cast<uint64_t>(m_iDataLength) ||
                uIndex >= static_cast<uint64_t>(m_iAllocLength) || !st_FromHex(zProp.second.GetString(), acRecord))
                continue;
            const int32_t i = static_cast<int32_t>(uIndex);
            // A null output pointer makes this a mere test for presence. The text goes so that the
            // index has one form only, the binary one.
            if (GetTextProperty(st_DataKey(i), nullptr))
                OnRemovePropertyForVuqInternalUse(st_DataKey(i));
            // The slot may already have a buffer if two carried pairs name the same index; the
            // buffer is then reused and the later pair wins.
            if (m_ppcRecords[i] == nullptr)
                m_ppcRecords[i] = static_cast<char*>(MogCallocMemory(KXM_LEN_EACH_RECORD_ALLOC, 1));
            std::memcpy(m_ppcRecords[i], acRecord, KXM_LEN_EACH_RECORD_ALLOC);
        }
        // This comes last because it needs the loaded type, and because an id that the archive
        // supplied must be in place before the test for a nil one.
        if ((ar.GetMode() & KxmArchive::MODE_LOAD) != 0)
            GeneratePersistIdWhenNil(true);
    });
}

// Writes index and buffer for each binary record, then the data length as end mark. With length 3
// and binary records at 0 and 2 the stream is 0, buffer, 2, buffer, 3; text records are skipped
// because they travel with the properties.
void KxmAttribute::SerializeBinaryRecords(KxmArchive& ar)
{
    if (ar.IsStoring()) {
        for (int32_t i = 0; i < m_iDataLength; ++i) {
            const char* pcRecord = RecordAt(i);
            if (pcRecord == nullptr)
                continue;
            ar.WriteCompactUInt32(static_cast<uint32_t>(i));
            ar.Write(pcRecord, KXM_LEN_EACH_RECORD_ALLOC);
        }
        // An index that is no record's ends the list.
        ar.WriteCompactUInt32(static_cast<uint32_t>(m_iDataLength));
        return;
    }
    for (;;) {
        const uint32_t uIndex = ar.ReadCompactUInt32();
        // Any index at or past the data length ends the list, so SerializeContents must have read
        // that length and made the slots before calling here.
        if (uIndex >= static_cast<uint32_t>(m_iDataLength))
            break;
        char acRecord[KXM_LEN_EACH_RECORD_ALLOC];
        ar.CheckRemaining(1, KXM_LEN_EACH_RECORD_ALLOC);
        KXU_ASSERT(ar.Read(acRecord, KXM_LEN_EACH_RECORD_ALLOC) == KXM_LEN_EACH_RECORD_ALLOC);
        // Reading sets the record without change hooks; the last byte read
        // is replaced by the terminating zero.
        const int32_t i = static_cast<int32_t>(uIndex);
        if (m_ppcRecords[i] == nullptr)
            m_ppcRecords[i] = static_cast<char*>(MogCallocMemory(KXM_LEN_EACH_RECORD_ALLOC, 1));
        std::memcpy(m_ppcRecords[i], acRecord, RECORD_DATA_MAX);
        m_ppcRecords[i][RECORD_DATA_MAX] = '\0';
    }
}

// ---- Type and owner ----

void KxmAttribute::NotifyAttributeTypeSet()
{
    GetObjectPlugin()->OnPostSetAttributeType(this);
}

// Gives an id only to an attribute whose type calls for one and whose extended header still has a
// nil id. An existing id is never replaced, and without an extended header nothing happens. The
// new id is also stored as a property; bWithoutChange is passed on to that step, true on loading
// and false from SetAttributeType.
void KxmAttribute::GeneratePersistIdWhenNil(bool bWithoutChange)
{
    if (!IsObjectWithPersistId() || MogIsPersistIdImplementationDisabled())
        return;
    KxmObjectHeader* pHeader = GetObjectHeader();
    KxmObjectHeaderEx* pHeaderEx = pHeader != nullptr ? pHeader->GetHeaderEx() : nullptr;
    if (pHeaderEx == nullptr || !MogIsNilPersistId(pHeaderEx->GetPersistId()))
        return;
    pHeaderEx->GeneratePersistId();
    StorePersistIdFromObjHeaderToProperty(bWithoutChange);
}

void KxmAttribute::SetAttributeType(int32_t iType)
{
    KXU_GUARD("KxmAttribute::SetAttributeType", [&] {
        // The change is announced while the old type is still in place.
        PrepareChange();
        m_iAttributeType = iType;
        // This must follow the assignment, since the type decides whether an id is due: going from
        // 0 to 42 makes the attribute eligible for the first time.
        GeneratePersistIdWhenNil(false);
        NotifyAttributeTypeSet();
    });
}

int32_t KxmAttribute::GetQox2DataLenBase() const
{
    return KXU_GUARD("KxmAttribute::GetQox2DataLenBase", [&] {
        // A negative base length is how the type table marks a type it cannot serve, so it becomes
        // an exception here instead of reaching callers as a length.
        const int32_t nBase = KxmEnumAttributeType(m_iAttributeType).GetQox2DataLenBase();
        if (nBase < 0)
            KXU_THROW("invalid attribute type");
        return nBase;
    });
}

void KxmAttribute::DetachFromElementOwner()
{
    KXU_GUARD("KxmAttribute::DetachFromElementOwner", [&] {
        if (!m_zOwnerRUH.IsAttached())
            return;
        // The list's reference may be the last one: the attribute then goes
        // when this call is done with it.
        KxmSmartPtr<KxmAttribute> pzSelf(this);
        m_zOwnerRUH.Detach(true);
    });
}

// ---- Data block ----

char* KxmAttribute::RecordAt(int32_t i) const
{
    if (m_ppcRecords == nullptr || i < 0 || i >= m_iAllocLength)
        return nullptr;
    return m_ppcRecords[i];
}

// Does nothing for an empty or out-of-range slot. Afterwards the slot has to read as null, because
// RecordAt and the freeing of the whole array look at it again.
void KxmAttribute::FreeRecordAt(int32_t i)
{
    if (RecordAt(i) != nullptr)
        MogFreeMemory(&m_ppcRecords[i]);
}

// Only grows the slot array and leaves the data length alone: with 4 slots a request for 10 makes
// 10, and a later request for 3 changes nothing. The added slots must start out null, as RecordAt
// hands out whatever they contain.
void KxmAttribute::ReserveQox2Data(int32_t n)
{
    KXU_GUARD("KxmAttribute::ReserveQox2Data", [&] {
        if (n <= m_iAllocLength)
            return;
        PrepareChange();
        MogReallocMemory(static_cast<uint64_t>(m_iAllocLength), sizeof(char*), static_cast<uint64_t>(n),
                         &m_ppcRecords);
        // Set only once the reallocation has succeeded, so the length never exceeds the real
        // array.
        m_iAllocLength = n;
    });
}

void KxmAttribute::ResizeQox2Data(int32_t iNewDataLength)
{
    KXU_GUARD("KxmAttribute::ResizeQox2Data", [&] {
        KXU_ASSERT(0 <= iNewDataLength);
        if (iNewDataLength == m_iDataLength)
            return;
        PrepareChange();
        // Runs only when shrinking: from 5 to 3 it clears records 3 and 4, each in the form it
        // has. The slots themselves stay allocated for later use.
        for (int32_t i = iNewDataLength; i < m_iDataLength; ++i) {
            if (RecordAt(i) != nullptr)
                FreeRecordAt(i);
            else
                OnRemovePropertyForVuqInternalUse(st_DataKey(i));
        }
        // The element layer sets the length without reserving first; the
        // slots follow so that no walk up to the data length leaves them.
        ReserveQox2Data(iNewDataLength);
        m_iDataLength = iNewDataLength;
    });
}

void KxmAttribute::FreeQox2Data()
{
    KXU_GUARD("KxmAttribute::FreeQox2Data", [&] {
        PrepareChange();
        // Every slot: binary records may sit beyond the data length.
        MogFreePointerArray(m_iAllocLength, &m_ppcRecords);
        m_iAllocLength = 0;
        // The old length is kept in a local because the member is zeroed before the loop that
        // removes the text records.
        const int32_t nData = m_iDataLength;
        m_iDataLength = 0;
        for (int32_t i = 0; i < nData; ++i)
            OnRemovePropertyForVuqInternalUse(st_DataKey(i));
    });
}

// Puts a zero-filled binary record in slot i. The slot must have been reserved before, and the
// data length does not change.
void KxmAttribute::AllocQox2DataAt(int32_t i)
{
    KXU_GUARD("KxmAttribute::AllocQox2DataAt", [&] {
        KXU_ASSERT(0 <= i);
        KXU_ASSERT(i < GetQox2DataAllocationLength());
        PrepareChange();
        // The new buffer is obtained before the old one is freed, so a failed allocation leaves
        // the former record in place.
        char* pcRecord = static_cast<char*>(MogCallocMemory(KXM_LEN_EACH_RECORD_ALLOC, 1));
        FreeRecordAt(i);
        m_ppcRecords[i] = pcRecord;
    });
}

void KxmAttribute::SetQox2DataAt(int32_t i, const KxuString& strText)
{
    KXU_GUARD("KxmAttribute::SetQox2DataAt", [&] {
        KXU_ASSERT(0 <= i);
        KXU_ASSERT(i < GetQox2DataAllocationLength());
        KxuString strCopy = strText;
        // The text is stored before the binary record is freed; if storing throws, the old record
        // is still there. Freeing it is needed because HasQox2DataAt and the archive code look at
        // the slot first.
        SetTextProperty(st_DataKey(i), strCopy.GetString());
        FreeRecordAt(i);
    });
}

void KxmAttribute::SetQox2DataBinaryAt(int32_t i, const char* pcData, int32_t nChar)
{
    KXU_GUARD("KxmAttribute::SetQox2DataBinaryAt", [&] {
        KXU_ASSERT(pcData != NULL);
        KXU_ASSERT(0 <= i);
        KXU_ASSERT(i < GetQox2DataAllocationLength());
        KXU_ASSERT(0 <= nChar);
        // At most RECORD_DATA_MAX bytes are accepted, so at least one zero always follows the data
        // in the buffer.
        KXU_ASSERT(nChar < KXM_LEN_EACH_RECORD_ALLOC);
        PrepareChange();
        // The text form of this index goes first, so that only the binary one remains.
        OnRemovePropertyForVuqInternalUse(st_DataKey(i));
        if (m_ppcRecords[i] == nullptr)
            m_ppcRecords[i] = static_cast<char*>(MogCallocMemory(KXM_LEN_EACH_RECORD_ALLOC, 1));
        // No bytes of an earlier, longer record stay behind the zero.
        std::memset(m_ppcRecords[i], 0, KXM_LEN_EACH_RECORD_ALLOC);
        // The buffer was zeroed just above, so pcData has to lie outside slot i's own buffer.
        std::memcpy(m_ppcRecords[i], pcData, static_cast<size_t>(nChar));
    });
}

// Serves text records only: an index that holds just a binary record fails the assertion, and
// GetQox2DataBinaryAt is the call for it. The text is returned in the character set mode current
// at the time of the call.
KxuString KxmAttribute::GetQox2DataAt(int32_t i) const
{
    return KXU_GUARD("KxmAttribute::GetQox2DataAt", [&] {
        std::string strText;
        const bool bFound = GetTextProperty(st_DataKey(i), &strText);
        KXU_ASSERT(bFound);
        return KxuString(strText, KxuString::GetCurrentCharSetMode());
    });
}

// The pointer refers to the attribute's own buffer, which the caller must not free. It stops being
// valid when the record is freed or replaced by AllocQox2DataAt. Null means there is no binary
// record, though a text may exist.
const char* KxmAttribute::GetQox2DataBinaryAt(int32_t i) const
{
    return RecordAt(i);
}

bool KxmAttribute::HasQox2DataAt(int32_t i) const
{
    return KXU_GUARD("KxmAttribute::HasQox2DataAt", [&] {
        // Either form counts as data, so a slot without a buffer leads on to the property lookup.
        if (RecordAt(i) != nullptr)
            return true;
        return GetTextProperty(st_DataKey(i), nullptr);
    });
}

void KxmAttribute::AddQox2Data(const std::vector<KxuString>& vecText)
{
    KXU_GUARD("KxmAttribute::AddQox2Data", [&] {
        // Written as a subtraction so that the check itself cannot overflow; it makes the sum in
        // the reservation below fit an int32_t.
        KXU_ASSERT(vecText.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max() - m_iDataLength));
        const int32_t nOld = m_iDataLength;
        // SetQox2DataAt asserts that its index lies within the allocation, so all slots are
        // reserved before the loop.
        ReserveQox2Data(nOld + static_cast<int32_t>(vecText.size()));
        PrepareChange();
        for (size_t k = 0; k < vecText.size(); ++k) {
            SetQox2DataAt(nOld + static_cast<int32_t>(k), vecText[k]);
            // The length grows by one after each stored text, so if a later one throws it covers
            // just those that were set. With length 2 and three texts, indexes 2, 3 and 4 are
            // filled and the length ends at 5.
            ++m_iDataLength;
        }
    });
}

// ---- Neutral-format-2 properties ----

void KxmAttribute::AddQox2Property(const char* acKey, const char* acContent, int32_t iMode)
{
    KXU_GUARD("KxmAttribute::AddQox2Property", [&] {
        KXU_ASSERT(acKey != NULL);
        KXU_ASSERT(acContent != NULL);
        KxuString strKey = st_CurrentModeText(acKey);
        // The limit applies to the key's bytes in the ANSI code page, not to its characters, so
        // multi-byte characters use it up faster.
        if (strKey.GetAcpString().size() > KXMKW_KW_MAX_LEN)
            KXU_THROW("Too long key");
        // The conversion comes before PrepareChange, so content it rejects leaves the attribute
        // unchanged and no change announced.
        KxuString strValue = KxmAttributeQox2PropertyUtil::Convert1LineToMemory(st_CurrentModeText(acContent), iMode);
        PrepareChange();
        m_vecQox2Property.emplace_back(std::move(strKey), std::move(strValue));
    });
}

// Appends the pair as given, with neither the key length check nor the line conversion of
// AddQox2Property; the value must already be in memory form.
void KxmAttribute::AddQox2PropertyRawDataForVuqInternalUse(const KxuString& strKey, const KxuString& strValue)
{
    KXU_GUARD("KxmAttribute::AddQox2PropertyRawDataForVuqInternalUse", [&] {
        PrepareChange();
        m_vecQox2Property.emplace_back(strKey, strValue);
    });
}

// Keys may repeat, since adding never looks for an existing one. The result lists every matching
// position in ascending order and is empty when there is none.
std::vector<uint64_t> KxmAttribute::FindQox2Property(const KxuString& strKey) const
{
    return KXU_GUARD("KxmAttribute::FindQox2Property", [&] {
        std::vector<uint64_t> vecIndex;
        for (size_t i = 0; i < m_vecQox2Property.size(); ++i) {
            if (m_vecQox2Property[i].first == strKey)
                vecIndex.push_back(i);
        }
        return vecIndex;
    });
}

void KxmAttribute::GetQox2PropertyRawDataAtForVuqInternalUse(uint64_t i, KxuString* pstrKey,
                                                             KxuString* pstrValue) const
{
    KXU_GUARD("KxmAttribute::GetQox2PropertyRawDataAtForVuqInternalUse", [&] {
        if (i >= m_vecQox2Property.size())
            KXU_THROW("invalid vector<T> subscript");
        // Each output is optional; a null pointer leaves that part out.
        if (pstrKey != nullptr)
            *pstrKey = m_vecQox2Property[i].first;
        if (pstrValue != nullptr)
            *pstrValue = m_vecQox2Property[i].second;
    });
}

void KxmAttribute::GetQox2PropertyAt(uint64_t i, int32_t iMode, KxuString* pstrKey, KxuString* pstrValue) const
{
    KXU_GUARD("KxmAttribute::GetQox2PropertyAt", [&] {
        KxuString strValue;
        // The range check is left to the raw getter, which also writes the key. Only the value is
        // converted, and only when the caller asks for it.
        GetQox2PropertyRawDataAtForVuqInternalUse(i, pstrKey, &strValue);
        if (pstrValue != nullptr)
            *pstrValue = KxmAttributeQox2PropertyUtil::ConvertMemoryTo1line(strValue, iMode != 0);
    });
}

void KxmAttribute::SetQox2PropertyAt(uint64_t i, const KxuString& strKey, const KxuString& strContent,
                                     int32_t iMode)
{
    KXU_GUARD("KxmAttribute::SetQox2PropertyAt", [&] {
        if (i >= m_vecQox2Property.size())
            KXU_THROW("invalid vector<T> subscript");
        Qox2Property& zProp = m_vecQox2Property[i];
        // The key serves as a cross-check that the index still means the expected pair; it cannot
        // be used to rename one.
        KXU_ASSERT(zProp.first == strKey);
        KxuString strValue = KxmAttributeQox2PropertyUtil::Convert1LineToMemory(strContent, iMode);
        PrepareChange();
        zProp.second = std::move(strValue);
    });
}

void KxmAttribute::GetAllQox2Property(int32_t iFlag, int32_t* pnCount, char*** pppcKey, char*** pppcValue) const
{
    KXU_GUARD("KxmAttribute::GetAllQox2Property", [&] {
        // All outputs are cleared first, so an attribute without pairs, or a conversion that
        // throws, leaves the caller with a count of zero and null arrays.
        if (pnCount != nullptr)
            *pnCount = 0;
        if (pppcKey != nullptr)
            *pppcKey = nullptr;
        if (pppcValue != nullptr)
            *pppcValue = nullptr;
        if (m_vecQox2Property.empty())
            return;
        KXU_ASSERT(m_vecQox2Property.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()));
        const int32_t nPairs = static_cast<int32_t>(m_vecQox2Property.size());
        // Partly built arrays are freed when a conversion fails.
        st_PointerArray zKeys(nPairs);
        st_PointerArray zValues(nPairs);
        for (int32_t i = 0; i < nPairs; ++i) {
            KxuString strKey = m_vecQox2Property[i].first;
            zKeys.SetCopy(i, strKey.GetString());
            KxuString strValue =
                KxmAttributeQox2PropertyUtil::ConvertMemoryTo1line(m_vecQox2Property[i].second, iFlag != 0);
            zValues.SetCopy(i, strValue.GetString());
        }
        // From here the caller owns the array and its strings, which came from MogCallocMemory.
        // There is no closing null entry, so the count is needed to walk or free them. An array
        // the caller did not ask for is freed by its holder.
        zKeys.HandTo(pppcKey);
        zValues.HandTo(pppcValue);
        if (pnCount != nullptr)
            *pnCount = nPairs;
    });
}

void KxmAttribute::GetAllQox2PropertyAsQox2DataFormat(std::vector<std::string>* pvecAcpText) const
{
    KXU_GUARD("KxmAttribute::GetAllQox2PropertyAsQox2DataFormat", [&] {
        KXU_ASSERT(pvecAcpText != NULL);
        pvecAcpText->clear();
        std::vector<std::string> vecLines;
        for (const Qox2Property& zProp : m_vecQox2Property) {
            KxmAttributeQox2PropertyUtil::ConvertMemoryToAcpAttrData(zProp.first, zProp.second, &vecLines);
            // One pair can yield several lines. All of vecLines is inserted on each pass, so the
            // conversion has to replace its former content and not append to it.
            pvecAcpText->insert(pvecAcpText->end(), vecLines.begin(), vecLines.end());
        }
    });
}

// Replaces all pairs by those read from the lines, the counterpart of
// GetAllQox2PropertyAsQox2DataFormat. An empty input therefore removes every pair.
void KxmAttribute::SetAllQox2PropertyByQox2DataFormat(const std::vector<std::string>& vecAcpText)
{
    KXU_GUARD("KxmAttribute::SetAllQox2PropertyByQox2DataFormat", [&] {
        const bool bJoinWithLF = KxmEnumAttributeType(m_iAttributeType).GetQox2PropertyRightCutFlag() != 1;
        // Read everything first: bad lines leave the pairs as they were.
        std::vector<Qox2Property> vecPairs;
        auto it = vecAcpText.cbegin();
        while (it != vecAcpText.cend()) {
            Qox2Property zProp;
            // One pair may take up several lines; the call returns the position after the last
            // line it used, and the loop ends only because that position moves forward.
            it = KxmAttributeQox2PropertyUtil::ConvertAcpAttrDataToMemory(it, vecAcpText.cend(), bJoinWithLF,
                                                                         &zProp.first, &zProp.second);
            vecPairs.push_back(std::move(zProp));
        }
        PrepareChange();
        m_vecQox2Property.swap(vecPairs);
    });
}

// ---- Copies ----

int32_t KxmAttribute::CopyPropertiesOutOfValueMapFrom(const KxmSmartPtr<KxmElement>& pzSource)
{
    return KXU_GUARD("KxmAttribute::CopyPropertiesOutOfValueMapFrom", [&]() -> int32_t {
        KxmSmartPtr<KxmAttribute> pzAttr;
        // A source of another element class has nothing to give here, and copying from itself
        // would free the very records to be read, so both return 0.
        if (!pzSource.DynamicCast(pzAttr))
            return 0;
        const KxmAttribute* pSource = pzAttr.Get();
        if (pSource == this)
            return 0;
        PrepareChange();
        // The text records came with the property map just before this call:
        // only the binary records of the old state go.
        for (int32_t i = 0; i < m_iAllocLength; ++i)
            FreeRecordAt(i);
        // The length restarts at zero and rises with each index done, so a failed allocation
        // leaves it covering only the indexes already handled.
        m_iDataLength = 0;
        ReserveQox2Data(pSource->m_iAllocLength);
        int32_t nCopied = 0;
        for (int32_t i = 0; i < pSource->m_iDataLength; ++i) {
            if (const char* pcRecord = pSource->RecordAt(i)) {
                // One form per index: an old text record of this attribute goes.
                OnRemovePropertyForVuqInternalUse(st_DataKey(i));
                // The slot is empty because the loop above freed every buffer, so nothing is lost
                // by overwriting it. The last byte is not copied and stays the zero from the
                // allocation.
                m_ppcRecords[i] = static_cast<char*>(MogCallocMemory(KXM_LEN_EACH_RECORD_ALLOC, 1));
                std::memcpy(m_ppcRecords[i], pcRecord, RECORD_DATA_MAX);
                ++nCopied;
            }
            m_iDataLength = i + 1;
        }
        m_vecQox2Property = pSource->m_vecQox2Property;
        // Text records are not counted, as they came with the property map: two binary records and
        // three pairs give 5.
        return nCopied + static_cast<int32_t>(m_vecQox2Property.size());
    });
}

} // namespace mox
