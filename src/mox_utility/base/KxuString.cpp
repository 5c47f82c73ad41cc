/*
 * Stores text as raw bytes plus the mode they are in, and converts only when a reader needs
 * another mode. The process-wide current mode decides what unlabelled text is taken to be and what
 * GetString delivers. The small converter classes build on this: each exposes a pointer that aims
 * either at the caller's own bytes or at a buffer inside the converter, so the pointer is good no
 * longer than its source.
 */
#include "mox_utility/base/KxuString.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

// Changing this does not touch existing strings; they keep their own mode and are converted when
// read.
KxuCharSetMode KxuString::s_eCurrentCharSetMode = KXU_CHARSET_ACP;

KxuString::KxuString() : m_eCharSetMode(s_eCurrentCharSetMode) {}

KxuString::KxuString(const char* acText, KxuCharSetMode eMode)
    : m_eCharSetMode(eMode), m_strBytes(acText != nullptr ? acText : "")
{
}

KxuString::KxuString(const std::string& strText, KxuCharSetMode eMode) : m_eCharSetMode(eMode), m_strBytes(strText)
{
}

KxuString::~KxuString() = default;

KxuString& KxuString::operator=(const std::string& strText)
{
    m_strBytes = strText;
    m_eCharSetMode = s_eCurrentCharSetMode;
    return *this;
}

KxuString& KxuString::operator=(const char* acText)
{
    m_strBytes = acText != nullptr ? acText : "";
    m_eCharSetMode = s_eCurrentCharSetMode;
    return *this;
}

const std::string& KxuString::GetString()
{
    return KXU_GUARD("KxuString::GetString", [&]() -> const std::string& {
        KxuCharSetMode eCurrent = s_eCurrentCharSetMode;
        if (m_eCharSetMode != eCurrent) {
            if (m_eCharSetMode == KXU_CHARSET_UTF8)
                m_strBytes = KxuUnicodeUtil::KutConvertStringUTF8ToAcp(m_strBytes);
            else
                m_strBytes = KxuUnicodeUtil::KutConvertStringAcpToUTF8(m_strBytes);
            // Updated only after the conversion has returned, so if that throws, the old bytes and
            // the old mode still belong together.
            m_eCharSetMode = eCurrent;
        }
        return m_strBytes;
    });
}

std::string KxuString::GetAcpString() const
{
    return KXU_GUARD("KxuString::GetAcpString", [&] {
        if (m_eCharSetMode == KXU_CHARSET_UTF8)
            return KxuUnicodeUtil::KutConvertStringUTF8ToAcp(m_strBytes);
        return m_strBytes;
    });
}

std::string KxuString::GetUTF8String() const
{
    return KXU_GUARD("KxuString::GetUTF8String", [&] {
        if (m_eCharSetMode == KXU_CHARSET_ACP)
            return KxuUnicodeUtil::KutConvertStringAcpToUTF8(m_strBytes);
        return m_strBytes;
    });
}

bool KxuString::IsPrintableCharactersString() const
{
    return KXU_GUARD("KxuString::IsPrintableCharactersString", [&] {
        if (m_strBytes.empty())
            KXU_THROW("!empty()");
        // Tab (0x09) fails this test, and so does each byte of a multibyte UTF-8 character, since
        // those are 0x80 or higher.
        for (unsigned char c : m_strBytes) {
            if (c < 0x20 || c > 0x7E)
                return false;
        }
        return true;
    });
}

bool KxuString::operator==(const KxuString& other) const
{
    return KXU_GUARD("KxuString::operator==", [&] {
        if (m_eCharSetMode == other.m_eCharSetMode)
            return m_strBytes == other.m_strBytes;
        // UTF-8 is the common ground because converting to the code page could lose characters and
        // make different texts look equal.
        return GetUTF8String() == other.GetUTF8String();
    });
}

// A null acText becomes an empty KxuString, so it compares equal to empty text.
bool KxuString::operator==(const char* acText) const
{
    return *this == KxuString(acText, s_eCurrentCharSetMode);
}

std::string KxuSystemPath(const std::string& strPath)
{
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    if (eMode == KXU_CHARSET_FILE_SYSTEM)
        return strPath;
    return KxuString(strPath, eMode).GetUTF8String();
}

std::string KxuPathFromSystem(const std::string& strSystemPath)
{
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    if (eMode == KXU_CHARSET_FILE_SYSTEM)
        return strSystemPath;
    return KxuString(strSystemPath, KXU_CHARSET_FILE_SYSTEM).GetAcpString();
}

// A converted copy is kept only when the caller's bytes cannot be used as
// they are.

KxuK2A::KxuK2A(const KxuString& str)
{
    if (str.m_eCharSetMode == KXU_CHARSET_ACP && KxuString::GetCurrentCharSetMode() == KXU_CHARSET_ACP) {
        m_acValue = str.m_strBytes.c_str();
    } else {
        // Held in a member because GetAcpString returns a temporary, whose bytes would be gone
        // after this statement.
        m_strBuffer = str.GetAcpString();
        m_acValue = m_strBuffer.c_str();
    }
}

void KxuK2A::SetValue(const char* acText)
{
    KxuCharSetMode eCurrent = KxuString::GetCurrentCharSetMode();
    if (eCurrent == KXU_CHARSET_ACP) {
        // A null acText stays null on this path, while the converting path turns it into empty
        // text.
        m_acValue = acText;
    } else {
        m_strBuffer = KxuString(acText, eCurrent).GetAcpString();
        m_acValue = m_strBuffer.c_str();
    }
}

void KxuA2K::SetValue(const char* acText)
{
    if (KxuString::GetCurrentCharSetMode() == KXU_CHARSET_ACP) {
        m_acValue = acText;
    } else {
        KxuString str(acText, KXU_CHARSET_ACP);
        // GetString returns a reference into the local str, so the converted bytes are copied
        // before str is destroyed.
        m_strBuffer = str.GetString();
        m_acValue = m_strBuffer.c_str();
    }
}

KxuK2W::KxuK2W(const KxuString& str)
{
    // The result is always buffered, since 8-bit text can never be lent out as char16_t.
    if (str.GetCharSetMode() != KXU_CHARSET_ACP)
        m_strBuffer = KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(str.GetUTF8String());
    else
        m_strBuffer = KxuUnicodeUtil::ConvertStringAcpIntoUCS2(str.GetAcpString());
    m_pwcValue = m_strBuffer.c_str();
}

void KxuK2W::SetValue(const char* acText)
{
    KxuString str(acText, KxuString::GetCurrentCharSetMode());
    if (str.GetCharSetMode() != KXU_CHARSET_ACP)
        m_strBuffer = KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(str.GetUTF8String());
    else
        m_strBuffer = KxuUnicodeUtil::ConvertStringAcpIntoUCS2(str.GetAcpString());
    m_pwcValue = m_strBuffer.c_str();
}

void KxuW2K::SetValue(const char16_t* pwcText)
{
    if (KxuString::GetCurrentCharSetMode() != KXU_CHARSET_ACP)
        m_strBuffer = KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(pwcText);
    else
        m_strBuffer = KxuUnicodeUtil::ConvertStringUCS2IntoAcp(pwcText);
    // Taken after the buffer is filled; the next SetValue may move the bytes, so pointers fetched
    // earlier must not be kept.
    m_acValue = m_strBuffer.c_str();
}
