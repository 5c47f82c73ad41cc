// The byte filter of temporary neutral-format packages: when the variable
// QRV_TEMP_QOX_KEY is set, the package writer and reader code every byte of
// the package file with a key derived from its text, by position, so that
// only a process with the same text reads the package back. The key text is
// taken at run time only; nothing of it is built in or kept beyond its hash.
#ifndef KEL_TEMPORARY_ENCRYPTED_QOX_FILTER_H
#define KEL_TEMPORARY_ENCRYPTED_QOX_FILTER_H

#include "file-package/QvRawFileFilterBase.h"

#include <cstdint>

namespace vuq {

class KelTemporaryEncryptedQoxFilter : public QvFilePackageUtil::QvRawFileFilterBase {
public:
    // The text of QRV_TEMP_QOX_KEY, null when it is not set (an empty text
    // counts as set).
    static const char* GetKeyTextFromEnvironment();

    // Key 0 until SetKey.
    KelTemporaryEncryptedQoxFilter() = default;
    ~KelTemporaryEncryptedQoxFilter() override;

    // The key becomes the text's 32-bit hash; a null text fails with
    // "ax_GenerateStringHash32".
    void SetKey(const char* acKeyText);
    uint32_t GetKey() const { return m_uKey; }

    // Both code the block in place by its file position, which undoes the
    // same coding at the same positions in any chunking; false for a missing
    // block.
    bool ReadCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pbyBytes) override;
    bool WriteCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pbyBytes) override;

private:
    bool Code(uint64_t nPosition, uint64_t nLength, unsigned char* pbyBytes) const;

    uint32_t m_uKey = 0;
};

} // namespace vuq

#endif
