#include "mox_model/object/KxmPropertyKey.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"

#include <charconv>
#include <cstdint>

namespace mox {

KxmPropertyKey::KxmPropertyKey(const char* acText) : m_strText(acText != nullptr ? acText : "") {}

KxmPropertyKey::KxmPropertyKey(const KxuString& strText)
{
    // GetString converts in place, so it works on a copy.
    KxuString strCopy(strText);
    m_strText = strCopy.GetString();
}

KxmPropertyKey KxmPropertyKey::GetChildKey(const std::string& strChild) const
{
    KxmPropertyKey key;
    key.m_strText.reserve(m_strText.size() + 1 + strChild.size());
    key.m_strText.append(m_strText).append(1, '/').append(strChild);
    return key;
}

KxmPropertyKey KxmPropertyKey::GetArrayElementKey(uint64_t uIndex) const
{
    // Indices are written as signed 32-bit numbers: only those below 2^31 are meaningful.
    char acBuffer[16];
    acBuffer[0] = '$';
    const auto result =
        std::to_chars(acBuffer + 1, acBuffer + sizeof(acBuffer), static_cast<int32_t>(static_cast<uint32_t>(uIndex)));
    return GetChildKey(std::string(acBuffer, result.ptr));
}

KxmPropertyKey KxmPropertyKey::GetArraySizeKey() const
{
    return GetChildKey("$n");
}

KxmPropertyKey KxmPropertyKey::GetParent() const
{
    return KXU_GUARD("KxmPropertyKey::GetParent", [&] {
        KxmPropertyKey key;
        const std::string::size_type nPos = m_strText.rfind('/');
        if (nPos != std::string::npos) {
            key.m_strText.assign(m_strText, 0, nPos);
        }
        return key;
    });
}

bool KxmPropertyKey::IsArrayIndexOf(const KxmPropertyKey& arrayKey, uint64_t* puIndex) const
{
    return KXU_GUARD("KxmPropertyKey::IsArrayIndexOf", [&] {
        if (m_strText.empty()) {
            return false;
        }
        const std::string::size_type nPos = m_strText.rfind('/');
        if (nPos == std::string::npos) {
            return false;
        }
        if (nPos + 1 >= m_strText.size()) {
            KXU_THROW("invalid string position");
        }
        if (m_strText[nPos + 1] != '$') {
            return false;
        }
        // Blanks, a sign and no digits all read; the comparison below rejects
        // every text that is not the canonical one. Sign-extended, so that
        // "$-1" reads as the unsigned 64-bit form of -1.
        const uint64_t uIndex = static_cast<uint64_t>(static_cast<int64_t>(mog_atol(m_strText.c_str() + nPos + 2)));
        if (arrayKey.GetArrayElementKey(uIndex) != *this) {
            return false;
        }
        if (puIndex != nullptr) {
            *puIndex = uIndex;
        }
        return true;
    });
}

KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyKey& key)
{
    return ar << key.GetText();
}

KxmArchive& operator>>(KxmArchive& ar, KxmPropertyKey& key)
{
    return ar >> key.m_strText;
}

} // namespace mox
