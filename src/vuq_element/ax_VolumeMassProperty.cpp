/*
 * Reads a volume's mass properties from the text stored under a key on the element. Each public
 * getter only picks the key and its own name for the log; st_GetScalar and st_GetPoint check the
 * pointers, preset the output to the absent value, fetch the text through st_ReadText and parse
 * it. The output changes only when the whole value converts, so a caller must look at the value or
 * flag as well as at the return code.
 */
#include "vuq_element/ax_VolumeMassProperty.h"

#include "vuq_env/KacElementCast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_attribute/MogGetElementProperty.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

namespace {

// AX_RC_PROPERTY stands for a failed read only; a property that is absent or does not parse still
// returns 0.
enum : int { AX_RC_NULL_VOLUME = 1, AX_RC_NULL_OUTPUT = 2, AX_RC_PROPERTY = 21 };

// The property's text; false when absent or empty.
bool st_ReadText(AX_ELEMENT* pzVolume, const char* acKey, char* acText)
{
    // Stays false unless the lookup sets it, and an empty text counts as absent too, so callers
    // never parse one.
    bool bFound = false;
    mox::MogGetElementProperty(vuq::KacElementCast::GetElementForAttrUse(pzVolume, true), acKey, acText, &bFound);
    return bFound && acText[0] != '\0';
}

int st_GetScalar(const char* acName, AX_ELEMENT* pzVolume, const char* acKey, double* pdValue)
{
    if (pzVolume == nullptr)
        return ax_Fail(acName, AX_RC_NULL_VOLUME, "NULL pointer");
    if (pdValue == nullptr)
        return ax_Fail(acName, AX_RC_NULL_OUTPUT, "NULL pointer");
    *pdValue = -1.0;
    char acText[mox::MOG_ELEMENT_PROPERTY_LABEL_SIZE] = {0};
    const bool bOk = KxuLogReturn(acName, false, __FILE__, __LINE__, [&] {
        // Parsing goes into a local, so the preset -1 survives a text that is not a number.
        double d = -1.0;
        if (st_ReadText(pzVolume, acKey, acText) && mog_sscanf(acText, "%64lf", &d) == 1)
            *pdValue = d;
        return true;
    });
    // The lambda can only return true, so false means the read was cut short; the key is logged to
    // name the property.
    return bOk ? 0 : ax_Fail(acName, AX_RC_PROPERTY, acKey);
}

int st_GetPoint(const char* acName, AX_ELEMENT* pzVolume, const char* acKey, int* pbValueExist, double adValue[3])
{
    if (pzVolume == nullptr)
        return ax_Fail(acName, AX_RC_NULL_VOLUME, "NULL pointer");
    if (pbValueExist == nullptr || adValue == nullptr)
        return ax_Fail(acName, AX_RC_NULL_OUTPUT, "NULL pointer");
    *pbValueExist = 0;
    // The point is zeroed as well as the flag, so a caller that ignores the flag reads (0, 0, 0)
    // and not leftover memory.
    adValue[0] = adValue[1] = adValue[2] = 0.0;
    char acText[mox::MOG_ELEMENT_PROPERTY_LABEL_SIZE] = {0};
    const bool bOk = KxuLogReturn(acName, false, __FILE__, __LINE__, [&] {
        double a[3] = {0.0, 0.0, 0.0};
        // All three numbers must convert. A text such as "1.5 2.5" yields 2, so the flag stays 0
        // and no partial point is handed out.
        if (st_ReadText(pzVolume, acKey, acText) && mog_sscanf(acText, "%64lf%64lf%64lf", &a[0], &a[1], &a[2]) == 3) {
            adValue[0] = a[0];
            adValue[1] = a[1];
            adValue[2] = a[2];
            *pbValueExist = 1;
        }
        return true;
    });
    return bOk ? 0 : ax_Fail(acName, AX_RC_PROPERTY, acKey);
}

} // namespace

int ax_GetVolumeVolume(AX_ELEMENT* pzVolume, double* pdValue)
{
    return st_GetScalar("ax_GetVolumeVolume", pzVolume, "VOLUME_VOLUME", pdValue);
}

int ax_GetVolumeConvertedVolume(AX_ELEMENT* pzVolume, double* pdValue)
{
    return st_GetScalar("ax_GetVolumeConvertedVolume", pzVolume, "VOLUME_VOLUME_CNV", pdValue);
}

int ax_GetVolumeSurfaceArea(AX_ELEMENT* pzVolume, double* pdValue)
{
    return st_GetScalar("ax_GetVolumeSurfaceArea", pzVolume, "SURFACE_AREA", pdValue);
}

int ax_GetVolumeConvertedSurfaceArea(AX_ELEMENT* pzVolume, double* pdValue)
{
    return st_GetScalar("ax_GetVolumeConvertedSurfaceArea", pzVolume, "SURFACE_AREA_CNV", pdValue);
}

int ax_GetVolumeGravityPoint(AX_ELEMENT* pzVolume, int* pbValueExist, double adValue[3])
{
    return st_GetPoint("ax_GetVolumeGravityPoint", pzVolume, "GRAVITY_POINT", pbValueExist, adValue);
}

int ax_GetVolumeConvertedGravityPoint(AX_ELEMENT* pzVolume, int* pbValueExist, double adValue[3])
{
    return st_GetPoint("ax_GetVolumeConvertedGravityPoint", pzVolume, "GRAVITY_POINT_CNV", pbValueExist, adValue);
}
