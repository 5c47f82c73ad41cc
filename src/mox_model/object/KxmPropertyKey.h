// The key of a property: a "/"-separated path of components, normally "$Name".
// An array stores its elements under "<key>/$<index>" and its size under
// "<key>/$n". Keys are never validated; any text is a key.
#ifndef KXM_PROPERTY_KEY_H
#define KXM_PROPERTY_KEY_H

#include <cstdint>
#include <string>

class KxuString;

namespace mox {

class KxmArchive;

class KxmPropertyKey {
public:
    KxmPropertyKey() = default;
    KxmPropertyKey(const char* acText);
    // Takes the string's text in the current character-set mode.
    KxmPropertyKey(const KxuString& strText);
    KxmPropertyKey(const KxmPropertyKey& other) = default;
    KxmPropertyKey& operator=(const KxmPropertyKey& other) = default;
    ~KxmPropertyKey() = default;

    const std::string& GetText() const { return m_strText; }

    // text + "/" + child, unchecked.
    KxmPropertyKey GetChildKey(const std::string& strChild) const;
    // text + "/$" + the index as a signed 32-bit decimal.
    KxmPropertyKey GetArrayElementKey(uint64_t uIndex) const;
    // text + "/$n".
    KxmPropertyKey GetArraySizeKey() const;
    // The text before the last "/"; empty without one.
    KxmPropertyKey GetParent() const;
    // True when this key is exactly arrayKey's element key for some index,
    // which is then stored through puIndex when given. Throws for a key that
    // ends with "/".
    bool IsArrayIndexOf(const KxmPropertyKey& arrayKey, uint64_t* puIndex = nullptr) const;

    bool operator==(const KxmPropertyKey& other) const { return m_strText == other.m_strText; }
    bool operator!=(const KxmPropertyKey& other) const { return m_strText != other.m_strText; }

private:
    friend KxmArchive& operator>>(KxmArchive& ar, KxmPropertyKey& key);

    std::string m_strText;
};

// The key's text as an archive string.
KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyKey& key);
KxmArchive& operator>>(KxmArchive& ar, KxmPropertyKey& key);

} // namespace mox

#endif
