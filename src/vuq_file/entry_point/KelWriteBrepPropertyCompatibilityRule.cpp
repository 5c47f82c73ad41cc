/*
 * Decides, for one file version, which element properties stay out of the index and which are
 * added from a paired element. HandleWriteProperty first asks IsNeverWritten, whose answer is the
 * same for all versions, and then applies the version limits. CollectExtraProperties copies layer
 * values from the pair into the caller's map when IsPairedVersion accepts the version. The version
 * given at construction is the only state.
 */
#include "vuq_file/entry_point/KelWriteBrepPropertyCompatibilityRule.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace vuq {

namespace {

const KutVersionInfo UTF8_PROPERTY_VERSION(3, 1, 0, 0);
const KutVersionInfo FIRST_PAIRED_VERSION(3, 1, 0, 0);
const KutVersionInfo SECOND_PAIRED_VERSION(3, 2, 0, 0);

const char LAYER[] = "$Layer";
const char LAYER_TEXT[] = "$LayerText";
const char NAME[] = "$Name";

// Display values belong to the element's own display settings, the
// persistent id to the archive; neither is an index property.
bool st_IsNeverWritten(const std::string& strKey)
{
    static const char* const s_aacKeys[] = {"$Display",  "$Pick",   "$Color",    "$LineType",
                                            "$LineWidth", "$Symbol", "$PersistId"};
    for (const char* acKey : s_aacKeys) {
        // Compares the text, not the pointers, and the whole key must match.
        if (strKey == acKey)
            return true;
    }
    return false;
}

} // namespace

bool KelWriteBrepPropertyCompatibilityRule::IsPairedVersion(const KutVersionInfo& zVersion)
{
    return zVersion == SECOND_PAIRED_VERSION || zVersion == FIRST_PAIRED_VERSION;
}

bool KelWriteBrepPropertyCompatibilityRule::IsNeverWritten(const mox::KxmSmartPtr<mox::KxmElement>& pzOwner,
                                                           const std::string& strKey)
{
    // The listed keys are settled before the owner is touched; any other key needs a non-null
    // owner with an object header, because its type decides.
    if (st_IsNeverWritten(strKey))
        return true;
    KXU_ASSERT(!pzOwner.IsNull());
    KXU_ASSERT(pzOwner.GetObjectHeader());
    return pzOwner->GetObjectTypeCode() == AX_TYPE_VOLUME && (strKey == "$CoincTol" || strKey == "$MinCurveLen");
}

bool KelWriteBrepPropertyCompatibilityRule::HandleWriteProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzOwner,
                                                                const std::string& strKey,
                                                                const mox::KxmPropertyValue& zValue)
{
    return KXU_GUARD("KelWriteBrepPropertyCompatibilityRule::IsSkippedProperty", [&] {
        if (IsNeverWritten(pzOwner, strKey))
            return true;
        const bool bVolume = pzOwner->GetObjectTypeCode() == AX_TYPE_VOLUME;
        if (m_zVersion < UTF8_PROPERTY_VERSION) {
            if (strKey == LAYER)
                return true;
            if (strKey == NAME && bVolume && zValue.GetEnumPropertyType().GetValue() == mox::KXM_PROPTYPE_TEXT)
                return true;
        }
        return false;
    });
}

void KelWriteBrepPropertyCompatibilityRule::CollectExtraProperties(const mox::KxmSmartPtr<mox::KxmElement>& pzPairElem,
                                                                   PropertyMap* pmapProperties)
{
    KXU_GUARD("KelWriteBrepPropertyCompatibilityRule::AddPairProperties", [&] {
        KXU_ASSERT(!pzPairElem.IsNull());
        KXU_ASSERT(pmapProperties != 0);
        if (!IsPairedVersion(m_zVersion))
            return;
        mox::KxmPropertyValue zValue;
        // A value of another type is ignored, and an accepted one replaces an entry the map
        // already has under that key.
        if (pzPairElem->GetProperty(LAYER, &zValue) && zValue.GetPropertyMajorType() == mox::KXM_PROPTYPE_INTEGER)
            (*pmapProperties)[LAYER] = zValue;
        if (pzPairElem->GetProperty(LAYER_TEXT, &zValue) && zValue.GetPropertyMajorType() == mox::KXM_PROPTYPE_TEXT)
            (*pmapProperties)[LAYER_TEXT] = zValue;
    });
}

} // namespace vuq
