// Text that remembers the encoding of its bytes, and the converters that hand
// a text to (or take it from) an interface of another encoding.
#ifndef KXU_STRING_H
#define KXU_STRING_H

#include "mox_utility/base/KxuCharSetMode.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "mox_utility/base/MogStrUtil.h"

#include <string>

class KxuString {
public:
    // Empty text in the current mode.
    KxuString();
    // A null text is taken as empty.
    KxuString(const char* acText, KxuCharSetMode eMode);
    KxuString(const std::string& strText, KxuCharSetMode eMode);
    KxuString(const KxuString& other) = default;
    KxuString(KxuString&& other) noexcept = default;
    KxuString& operator=(const KxuString& other) = default;
    KxuString& operator=(KxuString&& other) noexcept = default;
    virtual ~KxuString();

    // The new text is taken to be in the current mode.
    KxuString& operator=(const std::string& strText);
    KxuString& operator=(const char* acText);

    // The bytes in the current mode; converts them in place when the stored
    // mode differs. Valid until the next change of the string.
    const std::string& GetString();
    std::string GetAcpString() const;
    std::string GetUTF8String() const;
    KxuCharSetMode GetCharSetMode() const { return m_eCharSetMode; }

    // Every byte in 0x20..0x7E. Throws on an empty string.
    bool IsPrintableCharactersString() const;

    bool operator==(const KxuString& other) const;
    bool operator==(const char* acText) const;
    bool operator!=(const KxuString& other) const { return !(*this == other); }
    bool operator!=(const char* acText) const { return !(*this == acText); }

    static KxuCharSetMode GetCurrentCharSetMode() { return s_eCurrentCharSetMode; }
    // Written by the kernel environment (any value is stored as given), while
    // no other thread converts text. Code that needs another mode for a while
    // passes it (the string functions take a mode) instead of setting it.
    static void SetCurrentCharSetModeForVuqInternalUse(KxuCharSetMode eMode) { s_eCurrentCharSetMode = eMode; }

private:
    friend class KxuK2A;

    KxuCharSetMode m_eCharSetMode;
    std::string m_strBytes;

    static KxuCharSetMode s_eCurrentCharSetMode;
};

// Kernel text (current mode) to the ANSI code page.
class KxuK2A {
public:
    KxuK2A() = default;
    // The string must outlive the converter when it needs no conversion.
    explicit KxuK2A(const KxuString& str);
    KxuK2A(const KxuK2A&) = delete;
    KxuK2A& operator=(const KxuK2A&) = delete;

    // acText must outlive the converter (it may be used as it is).
    void SetValue(const char* acText);
    const char* GetValue() const { return m_acValue; }
    operator const char*() const { return m_acValue; }

private:
    const char* m_acValue = nullptr;
    std::string m_strBuffer;
};

// ANSI code page text to the current mode.
class KxuA2K {
public:
    KxuA2K() = default;
    KxuA2K(const KxuA2K&) = delete;
    KxuA2K& operator=(const KxuA2K&) = delete;

    void SetValue(const char* acText);
    const char* GetValue() const { return m_acValue; }
    operator const char*() const { return m_acValue; }

private:
    const char* m_acValue = nullptr;
    std::string m_strBuffer;
};

// Kernel text to UCS-2.
class KxuK2W {
public:
    KxuK2W() = default;
    explicit KxuK2W(const KxuString& str);
    KxuK2W(const KxuK2W&) = delete;
    KxuK2W& operator=(const KxuK2W&) = delete;

    void SetValue(const char* acText);
    const char16_t* GetValue() const { return m_pwcValue; }
    operator const char16_t*() const { return m_pwcValue; }

private:
    const char16_t* m_pwcValue = nullptr;
    std::u16string m_strBuffer;
};

// A path in the current mode as the file system takes it, and a name the
// file system gave (or a path kept in its form) in the current mode. In
// UTF-8 mode both hand the bytes over unchanged.
std::string KxuSystemPath(const std::string& strPath);
std::string KxuPathFromSystem(const std::string& strSystemPath);

// UCS-2 text to the current mode.
class KxuW2K {
public:
    KxuW2K() = default;
    KxuW2K(const KxuW2K&) = delete;
    KxuW2K& operator=(const KxuW2K&) = delete;

    void SetValue(const char16_t* pwcText);
    const char* GetValue() const { return m_acValue; }
    operator const char*() const { return m_acValue; }

private:
    const char* m_acValue = nullptr;
    std::string m_strBuffer;
};

#endif
