/*
 * Keeps one running total for each pair of title and entity type, in a vector searched from the
 * front. Adding a number always goes through FindRecord first, which both finds the record and
 * refuses a null title. Totals are held at the 32-bit limits.
 */
#include "vuq_qox3/xml/KelEntityNumberSet.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <limits>

namespace vuq {

KelEntityNumberSet::~KelEntityNumberSet() noexcept(false) = default;

int32_t KelEntityNumberSet::FindRecord(const char* acEntityTitle, int8_t iEntityType) const
{
    return KXU_GUARD("KelEntityNumberSet::FindRecord", [&] {
        KXU_ASSERT(acEntityTitle != 0);
        // Made with the same mode call as the stored titles, so that equal texts compare equal.
        const KxuString strTitle(acEntityTitle, KxuString::GetCurrentCharSetMode());
        for (size_t i = 0; i < m_vRecords.size(); ++i)
            if (m_vRecords[i].iEntityType == iEntityType && m_vRecords[i].strTitle == strTitle)
                return static_cast<int32_t>(i);
        return static_cast<int32_t>(-1);
    });
}

void KelEntityNumberSet::AddEntityNumber(const char* acEntityTitle, int8_t iEntityType, int32_t iNumber)
{
    KXU_GUARD("KelEntityNumberSet::AddEntityNumber", [&] {
        // A null title raises here, before the list is touched.
        const int32_t iFound = FindRecord(acEntityTitle, iEntityType);
        if (iFound < 0) {
            m_vRecords.push_back(
                Record{KxuString(acEntityTitle, KxuString::GetCurrentCharSetMode()), iEntityType, iNumber});
            return;
        }
        // Counts from many bodies add up; an overflow must not wrap to a
        // negative count.
        int32_t& iTotal = m_vRecords[static_cast<size_t>(iFound)].iNumber;
        // Summed in 64 bits: 2147483646 + 5 gives 2147483651, which is above the limit and is
        // stored as 2147483647.
        const int64_t iSum = static_cast<int64_t>(iTotal) + iNumber;
        if (iSum > std::numeric_limits<int32_t>::max())
            iTotal = std::numeric_limits<int32_t>::max();
        else if (iSum < std::numeric_limits<int32_t>::min())
            iTotal = std::numeric_limits<int32_t>::min();
        else
            iTotal = static_cast<int32_t>(iSum);
    });
}

} // namespace vuq
