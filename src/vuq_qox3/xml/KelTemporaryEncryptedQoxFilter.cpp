#include "vuq_qox3/xml/KelTemporaryEncryptedQoxFilter.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_FileUtil.h"

#include <cstdlib>

namespace vuq {

namespace {

const char KEY_VARIABLE[] = "QRV_TEMP_QOX_KEY";

// The coding routine counts positions in 32 bits: a block is coded in
// pieces that stay within one such window, so that the code of a byte
// depends on its position alone, however the file is cut into blocks.
const uint64_t POSITION_WINDOW = uint64_t(1) << 32;

} // namespace

const char* KelTemporaryEncryptedQoxFilter::GetKeyTextFromEnvironment()
{
    return std::getenv(KEY_VARIABLE);
}

KelTemporaryEncryptedQoxFilter::~KelTemporaryEncryptedQoxFilter() = default;

void KelTemporaryEncryptedQoxFilter::SetKey(const char* acKeyText)
{
    KXU_GUARD("KelTemporaryEncryptedQoxFilter::SetKey", [&] {
        uint32_t uHash = 0;
        if (ax_GenerateStringHash32(acKeyText, &uHash) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GenerateStringHash32", __FILE__, __LINE__);
        m_uKey = uHash;
    });
}

bool KelTemporaryEncryptedQoxFilter::ReadCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pbyBytes)
{
    return Code(nPosition, nLength, pbyBytes);
}

bool KelTemporaryEncryptedQoxFilter::WriteCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pbyBytes)
{
    return Code(nPosition, nLength, pbyBytes);
}

bool KelTemporaryEncryptedQoxFilter::Code(uint64_t nPosition, uint64_t nLength, unsigned char* pbyBytes) const
{
    if (pbyBytes == nullptr)
        return false;
    while (nLength > 0) {
        const uint64_t nInWindow = POSITION_WINDOW - nPosition % POSITION_WINDOW;
        const uint64_t nPiece = nLength < nInWindow ? nLength : nInWindow;
        const int iLocation = static_cast<int>(static_cast<uint32_t>(nPosition));
        const int iResult =
            ax_CodeBufferWithKeyAndLocation(static_cast<int>(m_uKey), iLocation, static_cast<size_t>(nPiece), pbyBytes);
        if (iResult != 0)
            return false;
        nPosition += nPiece;
        nLength -= nPiece;
        pbyBytes += nPiece;
    }
    return true;
}

} // namespace vuq
