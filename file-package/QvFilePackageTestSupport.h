// Test support (header only): packages composed byte by byte from the file
// layout, independently of the builder, and small helpers shared by the
// package tests.
#ifndef QV_FILE_PACKAGE_TEST_SUPPORT_H
#define QV_FILE_PACKAGE_TEST_SUPPORT_H

#include "file-package/QvFileInfoEx.h"
#include "file-package/QvPackageKey.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace qvtest {

inline QvFileInfoEx Info(const std::string& strId, bool bCompress, bool bEncryption)
{
    QvFileInfoEx zInfo;
    zInfo.SetId(strId.c_str());
    zInfo.SetCompress(bCompress);
    zInfo.SetEncryption(bEncryption);
    return zInfo;
}

// The scrambling of the file layout, written from its formula: byte n with
// value b is stored as ((b - seed mod 254) mod 256) xor K[(seed + n) mod 32].
inline std::string Scramble(const std::string& strPlain, uint16_t usSeed, uint64_t nFirst = 0)
{
    const unsigned char* pbyKey = QvGetPackageKey();
    std::string str = strPlain;
    for (size_t i = 0; i < str.size(); ++i) {
        const unsigned b = static_cast<unsigned char>(str[i]);
        const unsigned k = pbyKey[(usSeed + nFirst + i) % 32];
        str[i] = static_cast<char>(((b + 256 - usSeed % 254) % 256) ^ k);
    }
    return str;
}

inline std::string BigEndian(uint64_t nValue, unsigned nWidth)
{
    std::string str(nWidth, '\0');
    for (unsigned i = 0; i < nWidth; ++i)
        str[i] = static_cast<char>(nValue >> (8 * (nWidth - 1 - i)));
    return str;
}

inline std::string Invert(std::string str)
{
    for (char& c : str)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    return str;
}

inline uint16_t SeedOf(const std::string& strPackage)
{
    return static_cast<uint16_t>((static_cast<unsigned char>(strPackage.at(83)) << 8) |
                                 static_cast<unsigned char>(strPackage.at(84)));
}

// A package put together from its parts. Records are given as their stored
// bytes; the footer text is scrambled with the seed; bytes after the header
// are complemented when the flag is set.
class PackageComposer {
public:
    PackageComposer(uint16_t usVersion, bool bInverted, uint16_t usSeed)
        : m_usVersion(usVersion), m_bInverted(bInverted), m_usSeed(usSeed)
    {
    }
    unsigned Width() const { return m_usVersion == 1 ? 4 : 8; }
    uint64_t NextAddress() const { return 85 + m_strBody.size(); }

    // A record of stored bytes; with bCompressed an extracted length first.
    uint64_t AddRecord(const std::string& strStored, bool bCompressed = false, uint64_t nExtracted = 0)
    {
        const uint64_t nAddress = NextAddress();
        const uint64_t nSection = strStored.size() + (bCompressed ? Width() : 0);
        m_strBody += BigEndian(nSection, Width());
        if (bCompressed)
            m_strBody += BigEndian(nExtracted, Width());
        m_strBody += strStored;
        return nAddress;
    }
    void AddRaw(const std::string& strBytes) { m_strBody += strBytes; }

    // The footer record with the given text (scrambled), then the terminator.
    std::string Finish(const std::string& strFooterText) const
    {
        std::string strBody = m_strBody + BigEndian(strFooterText.size(), Width()) +
                              Scramble(strFooterText, m_usSeed) + BigEndian(0, Width());
        return Header() + (m_bInverted ? Invert(strBody) : strBody);
    }

    std::string Header() const
    {
        std::string str(80, '\0');
        const std::string strText = "Quarvel File Package. version " + std::to_string(m_usVersion);
        std::memcpy(&str[0], strText.data(), strText.size());
        str += BigEndian(m_usVersion, 2);
        str += static_cast<char>(m_bInverted ? 1 : 0);
        str += BigEndian(m_usSeed, 2);
        return str;
    }

private:
    uint16_t m_usVersion;
    bool m_bInverted;
    uint16_t m_usSeed;
    std::string m_strBody;
};

// The footer text of the layout for a package without attributes.
inline std::string FooterText(const std::string& strMain, uint64_t nFooterAddress, const std::string& strMembers)
{
    return "<?xml version=\"1.0\" ?><QvFilePackage mainfile=\"" + strMain + "\"  contents_size=\"" +
           std::to_string(nFooterAddress) + "\" >" + strMembers + "</QvFilePackage>";
}

inline std::string MemberElement(const std::string& strId, bool bEncryption, bool bCompress, const char* acHexAddress)
{
    return "<QvFile ID=\"" + strId + "\"  encryption=\"" + (bEncryption ? "yes" : "no") + "\"  compress=\"" +
           (bCompress ? "yes" : "no") + "\"  address=\"" + acHexAddress + "\" />";
}

// Bytes that do not repeat, so that a misplaced chunk shows.
inline std::string Pattern(size_t n, uint32_t uiStart = 1)
{
    std::string str(n, '\0');
    uint32_t x = uiStart * 2654435761u + 1;
    for (size_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        str[i] = static_cast<char>(x >> 24);
    }
    return str;
}

} // namespace qvtest

#endif
