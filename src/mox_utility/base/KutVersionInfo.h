// A four-part version number major.minor.release.build.
#ifndef KUT_VERSION_INFO_H
#define KUT_VERSION_INFO_H

#include <cstdint>
#include <string>

class KutVersionInfo {
public:
    // -1.-1.-1.-1
    KutVersionInfo() = default;
    KutVersionInfo(int32_t iMajor, int32_t iMinor, int32_t iRelease, int32_t iBuild);
    // Up to four integers separated by points; missing parts are 0 ("3.4" is
    // 3.4.0.0).
    explicit KutVersionInfo(const char* acText);
    ~KutVersionInfo() {}

    int32_t GetMajor() const { return m_iMajor; }
    int32_t GetMinor() const { return m_iMinor; }
    int32_t GetRelease() const { return m_iRelease; }
    int32_t GetBuild() const { return m_iBuild; }

    bool operator==(const KutVersionInfo& other) const;
    bool operator!=(const KutVersionInfo& other) const { return !(*this == other); }
    // Lexicographic over major, minor, release, build.
    bool operator<(const KutVersionInfo& other) const;
    bool operator<=(const KutVersionInfo& other) const { return *this < other || *this == other; }

    // Trailing zero parts beyond minor are left out: 3.4, 3.4.1, 3.4.0.2.
    std::string ToString() const;

private:
    int32_t m_iMajor = -1;
    int32_t m_iMinor = -1;
    int32_t m_iRelease = -1;
    int32_t m_iBuild = -1;
};

#endif
