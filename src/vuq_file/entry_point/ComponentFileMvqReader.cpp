/*
 * Takes package attributes one at a time, keeps the two it knows and leaves the rest to the base
 * class, which sees each pair first. The version is checked as it arrives, its presence only once
 * the attributes end. Reset puts back the -1 marks that this last check relies on, so a reader
 * used again needs it before the next file.
 */
#include "vuq_file/entry_point/ComponentFileMvqReader.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstring>

namespace {

// Newer files may carry structures this reader does not know.
const int32_t LAST_COMPONENT_FILE_VERSION = 2;

} // namespace

void ComponentFileMvqReader::Reset()
{
    m_iComponentFileVersion = -1;
    m_iProductId = -1;
}

void ComponentFileMvqReader::OnMvqAttributeFound(const char* acKey, const char* acValue)
{
    KXU_GUARD("ComponentFileMvqReader::OnMvqAttributeFound", [&] {
        AX_CHECK(acKey != 0);
        AX_CHECK(acValue != 0);
        KelQox3MvqReader::OnMvqAttributeFound(acKey, acValue);
        if (std::strcmp(acKey, "CompFileVersion") == 0) {
            int32_t iVersion = -1;
            // Eleven characters hold the longest 32-bit value, "-2147483648".
            if (mog_sscanf(acValue, "%11" SCNd32, &iVersion) != 1)
                AX_RAISE("Component file version is not found in MVQ.");
            AX_CHECK(0 <= iVersion);
            if (iVersion > LAST_COMPONENT_FILE_VERSION)
                AX_RAISE("ComponentFile version is new. Not supported.");
            m_iComponentFileVersion = iVersion;
        } else if (std::strcmp(acKey, "ProductId") == 0) {
            m_iProductId = mog_atol(acValue);
        }
    });
}

void ComponentFileMvqReader::OnEndFindMvqAttribute()
{
    KXU_GUARD("ComponentFileMvqReader::OnEndFindMvqAttribute", [&] {
        // Negative versions were refused on arrival, so -1 here means the attribute never came.
        if (m_iComponentFileVersion < 0)
            AX_RAISE("Component file version is not found in MVQ.");
    });
}
