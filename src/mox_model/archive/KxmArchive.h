// The binary object archive. This layer holds the mode, byte order and
// compact switches and the primitive encodings every record is made of;
// the head, tags and object records build on it.
#ifndef KXM_ARCHIVE_H
#define KXM_ARCHIVE_H

#include "mox_model/archive/KxmArchiveBase.h"
#include "mox_model/archive/KxuEndianControl.h"

#include <cstdint>
#include <string>
#include <vector>

class KxuMatrix44;
class KxuString;

namespace mox {

class KxuFile;
class KxmRuntimeClass;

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
    virtual ~KxmArchive();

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

protected:
    void SetCollectMode(bool bOn) { m_bCollectMode = bOn; }
    void SetSerializeContentsPhase(bool bOn) { m_bSerializeContentsPhase = bOn; }

private:
    template <class T>
    void WriteFixed(T n);
    template <class T>
    T ReadFixed();

    std::vector<DelayEntry> m_vDelayQueue;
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

// 16 doubles in the matrix's storage order.
KxmArchive& operator<<(KxmArchive& ar, const KxuMatrix44& m);
KxmArchive& operator>>(KxmArchive& ar, KxuMatrix44& m);

} // namespace mox

#endif
