/*
 * Parses, compares and prints version numbers of four integer parts. Parsing fills absent parts
 * with 0, and printing drops zero parts at the end, so a short text such as "3.4" survives the
 * round trip.
 */
#include "mox_utility/base/KutVersionInfo.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/MogStrUtil.h"

#include <tuple>

KutVersionInfo::KutVersionInfo(int32_t iMajor, int32_t iMinor, int32_t iRelease, int32_t iBuild)
    : m_iMajor(iMajor), m_iMinor(iMinor), m_iRelease(iRelease), m_iBuild(iBuild)
{
}

KutVersionInfo::KutVersionInfo(const char* acText)
{
    KXU_GUARD("KutVersionInfo::KutVersionInfo", [&] {
        KXU_ASSERT(acText != NULL);
        int32_t* apiPart[4] = {&m_iMajor, &m_iMinor, &m_iRelease, &m_iBuild};
        const char* p = acText;
        for (int i = 0; i < 4; ++i) {
            // A null p means that the text has run out. For "3.4" this happens after the second
            // part, so release and build replace their initial -1 with 0.
            if (p == nullptr) {
                *apiPart[i] = 0;
                continue;
            }
            *apiPart[i] = mog_atoi(p);
            // Moves to the next point; text after a fourth part is never read, as the loop ends
            // there.
            p = mog_strchr(p, '.');
            if (p != nullptr)
                ++p;
        }
    });
}

bool KutVersionInfo::operator==(const KutVersionInfo& other) const
{
    return m_iMajor == other.m_iMajor && m_iMinor == other.m_iMinor && m_iRelease == other.m_iRelease &&
           m_iBuild == other.m_iBuild;
}

bool KutVersionInfo::operator<(const KutVersionInfo& other) const
{
    return std::tie(m_iMajor, m_iMinor, m_iRelease, m_iBuild) <
           std::tie(other.m_iMajor, other.m_iMinor, other.m_iRelease, other.m_iBuild);
}

std::string KutVersionInfo::ToString() const
{
    std::string str;
    // Build is tested first so that a zero release before it is still printed, as in 3.4.0.2.
    if (m_iBuild != 0)
        mog_sprintf(str, "%d.%d.%d.%d", m_iMajor, m_iMinor, m_iRelease, m_iBuild);
    else if (m_iRelease != 0)
        mog_sprintf(str, "%d.%d.%d", m_iMajor, m_iMinor, m_iRelease);
    else
        mog_sprintf(str, "%d.%d", m_iMajor, m_iMinor);
    return str;
}
