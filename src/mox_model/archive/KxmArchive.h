// The binary object archive: the mode, byte order and compact switches, the
// primitive encodings, the head with its class and library tables, the tags
// by which records refer to classes, objects and hook pointers, and the
// protocol by which whole object graphs are written and read.
#ifndef KXM_ARCHIVE_H
#define KXM_ARCHIVE_H

#include "mox_model/archive/KxmArchiveBase.h"
#include "mox_model/archive/KxmPointerHashMap.h"
#include "mox_model/archive/KxmVersion.h"
#include "mox_model/archive/KxuEndianControl.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class KxuMatrix44;

namespace mox {

class KxuFile;
class KxmArchiveMapper;
class KxmModelSession;
class KxmObject;
class KxmObjectFamily;
class KxmObjectHeader;
class KxmObjectHeaderEx;
class KxmRuntimeClass;
class KxmSymbolDefinable;

// The value that stands for an object or class this process does not know.
inline void* KxmUnknownObjectValue()
{
    return reinterpret_cast<void*>(~static_cast<uintptr_t>(0));
}
#define UNKNOWN_OBJECT (::mox::KxmUnknownObjectValue())

class KxmArchive : public KxmArchiveBase, public KxuEndianControl {
public:
    // A delayed serialisation queued by relation code.
    typedef void (*DelayFunc)(void* pData, KxmArchive& ar);
    struct DelayEntry {
        DelayFunc pfCallback;
        void* pData;
    };

    // An archive without mapper: no head, library version 0. Both byte-order
    // flags little-endian, compact mode off.
    KxmArchive(KxuFile* pFile, uint32_t nMode, int32_t iBufferSize = 4096);
    // An archive bound to a mapper and a family. Outside memento mode the
    // head is written or read here; a storing archive writes for
    // zTargetLibInfoTable, or for this process's libraries when it is empty.
    // nSerializeMode 1 adds the extension sections.
    KxmArchive(KxuFile* pFile, uint32_t nMode, KxmArchiveMapper* pMapper, KxmObjectFamily* pFamily,
               uint32_t nSerializeMode, const KxmLibInfoTable& zTargetLibInfoTable, int32_t iBufferSize = 4096,
               bool bCompactOption = true);
    // Tells the mapper that the archive ends.
    virtual ~KxmArchive();

    // --- object graph --------------------------------------------------------
    // TryToWriteXmObject; throws "TryToWriteXmObject(pObject)" when it fails.
    virtual void WriteXmObject(const KxmSmartPtr<KxmObject>& pzObject);
    // Null for a null reference and for an object of an unknown class.
    virtual void ReadXmObject(KxmSmartPtr<KxmObject>& rpzObject, const KxmRuntimeClass* pzExpectedClass = nullptr,
                              KxmObjectHeader* pzHeader = nullptr);
    virtual void MapObject(const KxmSmartPtr<KxmObject>& pzObject);
    // The reference tag of a registered hook pointer; null writes tag 0.
    // Throws "TryToWriteVoidPtr(pVoid)" for a pointer without index.
    virtual void WriteVoidPointer(const void* pVoid);
    virtual void* ReadVoidPointer();
    virtual uint64_t MapVoidPointer(const void* pVoid, bool bRegister);
    // Codes travel as archive-local indices.
    virtual void WriteMeaningCode(int32_t iCode);
    virtual int32_t ReadMeaningCode();
    virtual uint32_t MapMeaningCode(int32_t iCode);
    // Pointer symbols; memento archives write and read nothing.
    virtual void WritePointerAsSymbol(KxmSymbolDefinable* pzPointer);
    virtual KxmSymbolDefinable* ReadPointerAsSymbol();
    virtual void MapPointerSymbolToPointer(const KxuString& strSymbol, KxmSymbolDefinable* pzPointer);
    virtual KxuString MapPointerToSymbol(KxmSymbolDefinable* pzPointer);
    // Storing writes and registers the symbol; loading reads it and
    // registers the given pointer under it.
    virtual void SerializePointerSymbol(KxmSymbolDefinable* pzPointer);
    virtual uint64_t MapClass(const KxmRuntimeClass* pzClass);
    virtual uint64_t MapObjectPointer(KxmObject* pzObject);
    virtual uint64_t MapHookPointer(const void* pVoid, bool bRegister);
    virtual KxmRuntimeClass* GetClassFromIndex(uint64_t nIndex);
    virtual KxmObject* GetObjectFromIndex(uint64_t nIndex);
    virtual void* GetVoidPointerFromIndex(uint64_t nIndex);
    virtual uint64_t GetClassIndex(const KxmRuntimeClass* pzClass);
    virtual uint64_t GetObjectIndex(const KxmObject* pzObject);
    virtual uint64_t GetVoidPointerIndex(const void* pVoid);
    virtual int32_t GetMeaningCodeFromIndex(uint32_t nIndex);
    virtual uint32_t GetMeaningCodeIndex(int32_t iCode);

    // Writes one object: a record inside the contents phase or in memento
    // mode, a reference otherwise; false for an object without record
    // outside the contents phase. At depth 1 it writes a whole top object.
    bool TryToWriteXmObject(const KxmSmartPtr<KxmObject>& pzObject);
    void WriteTopXmObject(const KxmSmartPtr<KxmObject>& pzTop);
    void ReadTopXmObject(KxmSmartPtr<KxmObject>& rpzTop);
    bool TryToWriteObjectEx(KxmObject* pObject);
    // The object, null, or UNKNOWN_OBJECT; nKnownSize is the record's size
    // when the caller read it already, else 0.
    KxmObject* ReadObjectEx(const KxmRuntimeClass* pzExpectedClass, KxmObjectHeader* pzHeader, uint64_t nKnownSize);
    void SerializeContentsAtOnce(KxmObject* pObject);
    void SerializeRelationsAtOnce(KxmObject* pElement);
    void SerializeSmartPtrsAtOnce(KxmObject* pElement);

    // --- head and tags --------------------------------------------------------
    void SerializeHeadInfo();
    void SerializeSystemInfo();
    void PrepareAllClassInfo();
    void SerializeLibInfoTable();
    // This process's library versions, from the family's class table.
    void GetLatestLibInfoTable(KxmLibInfoTable& zTable) const;
    void WriteClassEx(const KxmRuntimeClass* pzClass);
    // A class, UNKNOWN_OBJECT (as a class pointer) or, for a reference tag
    // when pnTag is given, null with the index in *pnTag.
    KxmRuntimeClass* ReadClassEx(const KxmRuntimeClass* pzExpectedClass, uint32_t* puSchema, uint64_t* pnTag);
    bool TryToWriteVoidPtr(const void* pVoid);
    void SerializePointerSymbolForQox3_3(KxmSymbolDefinable* pzPointer);
    // Throws "m_pzObjectFamily != NULL" / "pzSession != NULL".
    KxmModelSession* GetModelSession() const;

    KxmArchiveMapper* GetArchiveMapper() const { return m_pArchiveMapper; }
    KxmObjectFamily* GetObjectFamily() const { return m_pzObjectFamily; }
    // Storing: the versions written for; loading: the table of the head.
    const KxmLibInfoTable& GetLibInfoTable() const { return m_zTargetLibInfoTable; }
    uint32_t GetLibraryVersion() const { return m_nLibraryVersion; }
    uint32_t GetFormatVersion() const { return m_nFormatVersion; }
    uint32_t GetSerializeMode() const { return m_nSerializeMode; }
    int32_t GetTopObjectCount() const { return m_iTopObjectCount; }
    int32_t GetDepth() const { return m_iDepth; }
    const KxuString& GetSystemName() const { return m_strSystemName; }
    const uint32_t* GetSystemNumbers() const { return m_anSystemNumbers; }
    // Headers of elements with persistent ids met while the archive runs,
    // collected for the caller; null when nobody asked.
    void SetPersistIdHeaderList(std::vector<KxmObjectHeaderEx*>* pvHeaders) { m_pvPersistIdHeaders = pvHeaders; }
    std::vector<KxmObjectHeaderEx*>* GetPersistIdHeaderList() const { return m_pvPersistIdHeaders; }
    // An element that carries an id went by without a header to collect:
    // the list does not name every id written.
    void MarkPersistIdHeaderMissing() { m_bPersistIdHeaderMissing = true; }
    bool IsPersistIdHeaderMissing() const { return m_bPersistIdHeaderMissing; }

    // Relation hooks register themselves in the contents phase; a loading
    // archive also records the hook's type, so that a hook reference read
    // later is used only as a hook of that type (badClass otherwise).
    uint64_t MapTypedHookPointer(const void* pHook, bool bInUse, const void* pTypeKey);
    // Null for a null reference and for the hooks of unknown objects.
    void* ReadTypedHookPointer(const void* pTypeKey);
    // Property keys met by this archive in the current character-set mode:
    // the meaning code of a key text (loading) and the key text of a code
    // (storing). A code keeps its key for the process's life, so one look-up
    // in the process's table serves the archive's whole run; null or false
    // when not met yet.
    bool FindPropertyMeaningCode(const std::string& strKey, int32_t* piCode);
    void RememberPropertyMeaningCode(const std::string& strKey, int32_t iCode);
    const std::string* FindPropertyKeyText(int32_t iCode);
    const std::string& RememberPropertyKeyText(int32_t iCode, const std::string& strKey);

    // Loading: whether the object was created by this archive.
    bool IsObjectReadHere(const KxmObject* pObject) const;
    // A memento replay reads each object's relations with its own archive:
    // the objects that the replay made again from their stored states, so
    // that a link one of them took back is told from a later claim on it.
    void SetReplayedObjects(const KxmPointerHashMap<bool>* pzReplayed) { m_pzReplayed = pzReplayed; }
    bool IsObjectReplayedHere(const KxmObject* pObject) const
    {
        return pObject != nullptr && m_pzReplayed != nullptr && m_pzReplayed->Contains(pObject);
    }

    // Tags: a reference to index n (objects and hook pointers) or a class
    // reference; the short forms up to 0x7FFFFFFE, then 0x7FFFFFFF and 64 bits.
    void WriteReferenceTag(uint64_t nIndex);
    void WriteClassReferenceTag(uint64_t nIndex);

    // Mode bit 2: the memento form, which carries no schemas.
    bool IsMementoMode() const { return m_bMementoMode; }
    bool IsSchemaLess() const { return IsMementoMode(); }
    // True for the archive that only walks relations to collect objects.
    bool IsCollectMode() const { return m_bCollectMode; }

    // The schema of the class in this archive (bit 31 is a flag); 0 when the
    // class or the schema map is missing.
    int32_t GetObjectSchema(const KxmRuntimeClass* pClass) const;

    bool IsWriteLittleEndian() const { return m_bWriteLittleEndian; }
    bool IsReadLittleEndian() const { return m_bReadLittleEndian; }
    // Set from the head's first byte.
    void SetReadLittleEndian(bool bLittle) { m_bReadLittleEndian = bLittle; }

    bool IsCompactMode() const { return m_bCompact; }
    void SetCompactMode(bool bOn) { m_bCompact = bOn; }

    // Compact forms: 0..254 as one byte while compact mode is on, else the
    // byte 255 and the full width; without compact mode the full width.
    void WriteCompactUInt16(uint16_t n);
    uint16_t ReadCompactUInt16();
    void WriteCompactUInt32(uint32_t n);
    uint32_t ReadCompactUInt32();
    void WriteCompactSize(uint64_t n);
    // Storing: makes pFile current again with the compact size of the
    // buffered bytes (WriteCompactSize when b64, else WriteCompactUInt32)
    // before them, as a sized block ending writes it. False, with nothing
    // changed, when they do not fit the buffer together.
    bool PrefixBufferedBytesWithSize(KxuFile* pFile, bool b64);
    uint64_t ReadCompactSize();

    void WriteByte(uint8_t by);
    uint8_t ReadByte();
    void WriteDouble(double d);
    double ReadDouble();

    // Byte strings: without compact mode a 4-byte length and the bytes; with
    // it a prefix-table byte, the compact length of the rest and the rest.
    void WriteString(const std::string& str);
    void ReadString(std::string& str);

    KxmArchive& operator<<(uint8_t by) { WriteByte(by); return *this; }
    KxmArchive& operator>>(uint8_t& by) { by = ReadByte(); return *this; }
    KxmArchive& operator<<(bool b) { WriteByte(b ? 1 : 0); return *this; }
    KxmArchive& operator>>(bool& b) { b = ReadByte() != 0; return *this; }
    KxmArchive& operator<<(double d) { WriteDouble(d); return *this; }
    KxmArchive& operator>>(double& d) { d = ReadDouble(); return *this; }

    // Copies n bytes of pSource to the current file, after the buffered bytes.
    void CopyFileBytes(KxuFile* pSource, uint64_t n);
    // Reads n bytes through the archive into pDest.
    void LoadBytesToFile(KxuFile* pDest, uint64_t n);

    // Delayed relation phase: entries queued while an object's relations are
    // handled run after them, in queue order.
    void AddDelaySerialize(DelayFunc pfCallback, void* pData);
    void ClearDelayQueue() { m_vDelayQueue.clear(); }
    size_t GetDelayQueueSize() const { return m_vDelayQueue.size(); }
    // Runs a copy of the queue; entries queued meanwhile are not run.
    void ExecDelaySerialize();

    bool IsSerializeContentsPhase() const { return m_bSerializeContentsPhase; }

    // The objects of the current top object in record order.
    const std::vector<KxmObject*>& GetObjectsList() const { return m_vObjects; }

protected:
    void SetCollectMode(bool bOn) { m_bCollectMode = bOn; }
    void SetSerializeContentsPhase(bool bOn) { m_bSerializeContentsPhase = bOn; }
    void IncrementDepth() { ++m_iDepth; }
    void DecrementDepth() { --m_iDepth; }

private:
    enum TagKind { TAG_REFERENCE, TAG_CLASS, TAG_NEW_CLASS };
    TagKind ReadTag(uint64_t& nIndex);
    KxmArchiveMapper* Mapper() const;
    bool IsKnownToTarget(const KxmRuntimeClass* pzClass) const;
    void SerializeModelContentsOfSession(KxmModelSession* pSession, bool bWithHatchingPatterns);
    // Forgets the property keys met when the character-set mode changed.
    void KeepPropertyKeysInMode();

    template <class T>
    void WriteFixed(T n);
    template <class T>
    T ReadFixed();
    template <class T>
    void WriteCompact(T n);
    template <class T>
    T ReadCompact();

    std::vector<DelayEntry> m_vDelayQueue;
    // The copies ExecDelaySerialize runs, one for each depth of nesting.
    std::vector<std::unique_ptr<std::vector<DelayEntry>>> m_vDelayCopies;
    size_t m_nDelayDepth = 0;
    KxmArchiveMapper* m_pArchiveMapper = nullptr;
    int32_t m_iDepth = 0;
    bool m_bClassInfoPrepared = false;
    KxmObjectFamily* m_pzObjectFamily = nullptr;
    uint32_t m_nFormatVersion = 0;
    bool m_bSystemFlag = true;
    std::vector<KxmObject*> m_vObjects;
    KxmLibInfoTable m_zTargetLibInfoTable;
    uint32_t m_nLibraryVersion = 0;
    int32_t m_iTopObjectCount = 0;
    uint32_t m_nSerializeMode = 0;
    KxuString m_strSystemName;
    uint32_t m_anSystemNumbers[3] = {0, 0, 0};
    std::vector<KxmObjectHeaderEx*>* m_pvPersistIdHeaders = nullptr;
    bool m_bPersistIdHeaderMissing = false;
    // The property keys met, for the character-set mode they were met in.
    std::unordered_map<std::string, int32_t> m_mapPropertyCodeOfKey;
    std::unordered_map<int32_t, std::string> m_mapPropertyKeyOfCode;
    int32_t m_iPropertyKeyMode = -1;
    // IsKnownToTarget by class, for the target table as it is.
    mutable KxmPointerHashMap<bool> m_zKnownToTarget;
    // Loading: the type of each typed hook, by its index when the mapper's
    // indices are dense (null for entries of other kinds), else by pointer.
    std::vector<const void*> m_vHookTypeOfIndex;
    KxmPointerHashMap<const void*> m_zHookTypes;
    // The objects created here in order; only memento reads ask whether an
    // object is among them, so the set is made from the list when asked.
    std::vector<const KxmObject*> m_vReadObjects;
    mutable KxmPointerHashMap<bool> m_zReadObjects;
    mutable size_t m_nReadObjectsInSet = 0;
    const KxmPointerHashMap<bool>* m_pzReplayed = nullptr;
    // Loading: the headers of the objects made for the top object being
    // read (the mapper holds each until the archive ends).
    std::vector<KxmObjectHeader*> m_vTopReadHeaders;
    bool m_bMementoMode;
    bool m_bWriteLittleEndian;
    bool m_bReadLittleEndian;
    bool m_bSerializeContentsPhase;
    bool m_bCompactOption;
    bool m_bCompact;
    bool m_bCollectMode;
};

KxmArchive& operator<<(KxmArchive& ar, const std::string& str);
KxmArchive& operator>>(KxmArchive& ar, std::string& str);

// Written as its UTF-8 bytes; a read string is UTF-8.
KxmArchive& operator<<(KxmArchive& ar, const KxuString& str);
KxmArchive& operator>>(KxmArchive& ar, KxuString& str);

// Object references through smart pointers. Reading keeps an object only
// when it is of the pointer's class and throws otherwise.
template <class T, int K>
KxmArchive& operator<<(KxmArchive& ar, const KxmSmartPtr<T, K>& pzObject)
{
    ar.WriteXmObject(KxmSmartPtr<KxmObject>(pzObject.GetObjectHeader()));
    return ar;
}

template <class T, int K>
KxmArchive& operator>>(KxmArchive& ar, KxmSmartPtr<T, K>& rpObject)
{
    KXU_GUARD("operator>>(KxmArchive& ar, KxmSmartPtr& rpObject)", [&] {
        KxmSmartPtr<KxmObject> pObject;
        ar.ReadXmObject(pObject, KxmObject::GetThisClass(), nullptr);
        pObject.DynamicCast(rpObject);
        KXU_ASSERT(!rpObject.IsNull() || pObject.IsNull());
    });
    return ar;
}

// 16 doubles in the matrix's storage order.
KxmArchive& operator<<(KxmArchive& ar, const KxuMatrix44& m);
KxmArchive& operator>>(KxmArchive& ar, KxuMatrix44& m);

} // namespace mox

#endif
