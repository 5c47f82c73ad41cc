/*
 * Gives attribute keys and contents a strict order, so that they can serve as map keys and as the
 * identity of a created attribute. Both orders end in CompareText, which compares stored bytes
 * when the character-set modes agree and UTF-8 forms otherwise.
 */
#include "vuq_file/log/processing/KfiAttributeDataHolder.h"

#include <algorithm>
#include <cstring>

namespace attr_edit {

namespace {

// Returns -1, 0 or 1. On an equal common part the shorter text comes first, so "ABC" precedes
// "ABCD".
int st_CompareBytes(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    // memcmp compares bytes as unsigned, so those of 128 and above sort after ASCII. With no
    // common length it is not called.
    const int i = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    if (i != 0)
        return i < 0 ? -1 : 1;
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// The stored bytes; GetString() would convert a copy to the current mode,
// so the raw bytes are reached through a copy in the text's own mode.
std::string st_Bytes(const KxuString& str)
{
    return str.GetCharSetMode() == KXU_CHARSET_ACP ? str.GetAcpString() : str.GetUTF8String();
}

} // namespace

int CompareText(const KxuString& a, const KxuString& b)
{
    // Bytes of different modes cannot be compared directly: one character may be stored
    // differently in each.
    if (a.GetCharSetMode() == b.GetCharSetMode())
        return st_CompareBytes(st_Bytes(a), st_Bytes(b));
    return st_CompareBytes(a.GetUTF8String(), b.GetUTF8String());
}

AttributeKey::AttributeKey() : m_strText("", KxuString::GetCurrentCharSetMode()), m_iKind(KEY_KIND_NONE) {}

AttributeKey::AttributeKey(const char* acText, int32_t iKind)
    : m_strText(acText, KxuString::GetCurrentCharSetMode()), m_iKind(iKind)
{
}

AttributeKey::AttributeKey(const std::string& strText, int32_t iKind)
    : m_strText(strText, KxuString::GetCurrentCharSetMode()), m_iKind(iKind)
{
}

AttributeKey::AttributeKey(const KxuString& strText, int32_t iKind) : m_strText(strText), m_iKind(iKind) {}

AttributeKey::~AttributeKey() = default;

std::string AttributeKey::GetKeyString(bool bDropDollar) const
{
    // The conversion works on a copy, so the key keeps its own mode.
    KxuString str(m_strText);
    std::string strText = str.GetString();
    // The first character goes without a check that it is a dollar.
    if (bDropDollar && m_iKind == KEY_KIND_SYSTEM && !strText.empty())
        strText.erase(0, 1);
    return strText;
}

std::string AttributeKey::GetName(bool bWithoutSystemPrefix) const
{
    std::string strName = st_Bytes(m_strText);
    if (bWithoutSystemPrefix && m_iKind == KEY_KIND_SYSTEM && !strName.empty())
        strName.erase(0, 1);
    return strName;
}

bool AttributeKey::operator<(const AttributeKey& other) const
{
    // Kind decides before text, so a system and a user key of the same text stay distinct.
    if (m_iKind != other.m_iKind)
        return m_iKind < other.m_iKind;
    return CompareText(m_strText, other.m_strText) < 0;
}

AttributeContents::AttributeContents()
    : m_iValueType(0), m_iSourceIndex(-1), m_bHasValue(false), m_bHasSubtype(false)
{
}

AttributeContents::AttributeContents(const char* acValue, int32_t iValueType, const char* acSubtype,
                                     int32_t iSourceIndex)
    : m_iValueType(iValueType), m_strValue(acValue, KxuString::GetCurrentCharSetMode()),
      m_strSubtype(acSubtype, KxuString::GetCurrentCharSetMode()), m_iSourceIndex(iSourceIndex),
      m_bHasValue(acValue != nullptr), m_bHasSubtype(acSubtype != nullptr)
{
}

AttributeContents::~AttributeContents() = default;

bool AttributeContents::IsBlank() const
{
    if (!m_bHasValue)
        return true;
    for (const char c : st_Bytes(m_strValue)) {
        // Without the cast a signed char of 128 or above would be negative and pass as blank.
        const unsigned char b = static_cast<unsigned char>(c);
        // Bytes of 128 and above belong to characters that may be visible.
        if (b > 0x20 && b != 0x7F)
            return false;
    }
    return true;
}

bool AttributeContents::operator<(const AttributeContents& other) const
{
    // Equal values from different source attributes remain separate entries.
    if (m_iSourceIndex != other.m_iSourceIndex)
        return m_iSourceIndex < other.m_iSourceIndex;
    if (m_iValueType != other.m_iValueType)
        return m_iValueType < other.m_iValueType;
    // An absent value orders before a present one, so null and "" are not the same contents.
    if (m_bHasValue != other.m_bHasValue)
        return !m_bHasValue;
    if (const int i = CompareText(m_strValue, other.m_strValue))
        return i < 0;
    if (m_bHasSubtype != other.m_bHasSubtype)
        return !m_bHasSubtype;
    return CompareText(m_strSubtype, other.m_strSubtype) < 0;
}

} // namespace attr_edit
