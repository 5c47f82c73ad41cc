// The values that attribute edit rules exchange: the key of one attribute
// of a component (a system property key such as "$PartName", or a user
// attribute key) and the contents of one attribute.
#ifndef KFI_ATTRIBUTE_DATA_HOLDER_H
#define KFI_ATTRIBUTE_DATA_HOLDER_H

#include "mox_utility/base/KxuString.h"

#include <cstdint>
#include <string>

namespace attr_edit {

enum : int32_t { KEY_KIND_NONE = -1, KEY_KIND_SYSTEM = 0, KEY_KIND_USER = 1 };

class AttributeKey {
public:
    // Empty text, kind KEY_KIND_NONE.
    AttributeKey();
    // The text's bytes are taken in the current character-set mode.
    AttributeKey(const char* acText, int32_t iKind);
    AttributeKey(const std::string& strText, int32_t iKind);
    AttributeKey(const KxuString& strText, int32_t iKind);
    virtual ~AttributeKey();
    AttributeKey(const AttributeKey&) = default;
    AttributeKey& operator=(const AttributeKey&) = default;

    int32_t GetKind() const { return m_iKind; }
    const KxuString& GetText() const { return m_strText; }
    // The text in the current mode; with bDropDollar the first character of
    // a system key goes ("$PartName" shows as "PartName").
    std::string GetKeyString(bool bDropDollar = true) const;
    // The bytes as held, in the key's own mode; with bWithoutSystemPrefix
    // a system key leaves off its "$".
    std::string GetName(bool bWithoutSystemPrefix) const;

    // Smaller kind first, then the texts: bytes when both have one mode,
    // else their UTF-8 forms; on the common length, then the shorter.
    bool operator<(const AttributeKey& other) const;
    // Neither orders before the other.
    bool IsSame(const AttributeKey& other) const { return !(*this < other) && !(other < *this); }

private:
    KxuString m_strText;
    int32_t m_iKind;
};

// Byte order of two texts, on their UTF-8 forms when their modes differ.
int CompareText(const KxuString& a, const KxuString& b);

class AttributeContents {
public:
    AttributeContents();
    // A null value or subtype leaves its text empty and its flag false.
    AttributeContents(const char* acValue, int32_t iValueType, const char* acSubtype, int32_t iSourceIndex);
    virtual ~AttributeContents();
    AttributeContents(const AttributeContents&) = default;
    AttributeContents& operator=(const AttributeContents&) = default;

    // No value, an empty one, or only spaces and controls below 128.
    bool IsBlank() const;
    // No value or an empty one.
    bool IsEmpty() const { return !m_bHasValue || m_strValue.GetUTF8String().empty(); }

    // Order of the created-attribute set (after the key): source index,
    // value type, has-value, value, has-subtype, subtype.
    bool operator<(const AttributeContents& other) const;

    int32_t m_iValueType;
    KxuString m_strValue;
    KxuString m_strSubtype;
    int32_t m_iSourceIndex;
    bool m_bHasValue;
    bool m_bHasSubtype;
};

} // namespace attr_edit

#endif
