/*
 * Writes key and content pairs to an attribute, either by appending or by replacing a single
 * existing entry. The note and replace functions add their own checks and hand the append itself
 * to MogAddAttributeProperty, so new entries take one path.
 */
#include "mox_attribute/MogAddAttributeProperty.h"

#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

namespace mox {

void MogAddAttributeProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, const char* acContent,
                             int32_t iConversion)
{
    KXU_GUARD("MogAddAttributeProperty", [&] {
        KXU_ASSERT(!pzAttr.IsNull());
        pzAttr->AddQox2Property(acKey, acContent, iConversion);
    });
}

void MogAddNoteProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, const char* acContent)
{
    KXU_GUARD("MogAddNoteProperty", [&] {
        KXU_ASSERT(!pzAttr.IsNull());
        KXU_ASSERT(pzAttr->GetAttributeType() == AX_NOTE);
        MogAddAttributeProperty(pzAttr, acKey, acContent, 1);
    });
}

void MogReplaceOneLineAttributeProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey,
                                        const char* acContent, int32_t iConversion)
{
    KXU_GUARD("MogReplaceOneLineAttributeProperty", [&] {
        KXU_ASSERT(!pzAttr.IsNull());
        KXU_ASSERT(acKey);
        KXU_ASSERT(acContent);
        // The mode is read once, so the key and the new content are built in the same character
        // set.
        const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
        const KxuString strKey(acKey, eMode);
        const std::vector<uint64_t> vecIndex = pzAttr->FindQox2Property(strKey);
        if (vecIndex.empty()) {
            MogAddAttributeProperty(pzAttr, acKey, acContent, iConversion);
        } else if (vecIndex.size() == 1) {
            // Writing at the found index keeps the property's place among the others.
            pzAttr->SetQox2PropertyAt(vecIndex[0], strKey, KxuString(acContent, eMode), iConversion);
        } else {
            // Two or more matches throw before anything is written, so the attribute keeps its
            // properties as they were.
            KXU_THROW("Invalid number of properties set");
        }
    });
}

} // namespace mox
