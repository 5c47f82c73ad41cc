// The information of one package member: as a caller gives it, and as the
// package stores it (with the address of its record).
#ifndef QV_FILE_INFO_EX_H
#define QV_FILE_INFO_EX_H

#include <cstdint>
#include <memory>

class QvFileInfoExImpl;

class QvFileInfoEx {
public:
    // Empty id, text off, compression and scrambling on.
    QvFileInfoEx();
    QvFileInfoEx(const QvFileInfoEx& other);
    QvFileInfoEx& operator=(const QvFileInfoEx& other);
    virtual ~QvFileInfoEx();

    const char* GetId() const;
    // A null id is taken as empty.
    void SetId(const char* acId);
    // Carried along; nothing in the package depends on it.
    bool IsText() const;
    void SetText(bool bText);
    bool IsCompress() const;
    void SetCompress(bool bCompress);
    bool IsEncryption() const;
    void SetEncryption(bool bEncryption);

private:
    std::unique_ptr<QvFileInfoExImpl> m_pImpl;
};

class QvPackagedFileInfo : public QvFileInfoEx {
public:
    QvPackagedFileInfo() = default;
    // Address and section length 0.
    explicit QvPackagedFileInfo(const QvFileInfoEx& zInfo) : QvFileInfoEx(zInfo) {}

    // The offset of the member's record in the package.
    uint64_t GetAddress() const { return m_nAddress; }
    void SetAddress(uint64_t nAddress) { m_nAddress = nAddress; }
    // The record's section length; known to the builder only.
    uint64_t GetSectionLength() const { return m_nSectionLength; }
    void SetSectionLength(uint64_t nLength) { m_nSectionLength = nLength; }

private:
    uint64_t m_nAddress = 0;
    uint64_t m_nSectionLength = 0;
};

#endif
