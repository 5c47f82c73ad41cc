/*
 * Reads and writes a volume's mass properties as fixed-format text held in its element properties.
 * The public functions are thin: most pass their own name, for the error log, and a flag for the
 * plain or the converted key to a shared helper that checks the arguments and does the work.
 * Numbers go out as "%25.16E" and come back through a scan, so what is stored is text and not
 * binary data. Writers end in st_Store, which lets an existing value stand. Density and type have
 * their own code and their own return codes.
 */
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"

#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>

namespace {

// These values leave through the public functions, so changing one changes what callers see.
// AX_RC_ABSENT is the code ax_GetElementProperty gives for a missing property, and
// ax_GetVolumeSurfaceArea2 can hand it on.
enum : int {
    AX_RC_ABSENT = -1,
    AX_RC_NULL_VOLUME = 1,
    AX_RC_NULL_OUTPUT = 2,
    AX_RC_NULL_POINT = 3,
    AX_RC_STORE = 13,
    AX_RC_PROPERTY = 21
};

// ax_GetElementProperty's buffer: 259 bytes and the terminator.
constexpr size_t ST_VALUE_SIZE = 260;

// Getter and setter both take the key from here, as they do from the two functions below, so a
// value is looked up under the name it was stored under.
const char* st_VolumeKey(bool bConverted)
{
    return bConverted ? "VOLUME_VOLUME_CNV" : "VOLUME_VOLUME";
}
const char* st_AreaKey(bool bConverted)
{
    return bConverted ? "SURFACE_AREA_CNV" : "SURFACE_AREA";
}
const char* st_PointKey(bool bConverted)
{
    return bConverted ? "GRAVITY_POINT_CNV" : "GRAVITY_POINT";
}

// One number of the key into *pdValue (left at -1 when absent, empty or
// unreadable). ax_GetElementProperty's code: 0, -1 absent, else failed.
int st_ReadScalar(AX_ELEMENT* pzVolume, const char* acKey, double* pdValue)
{
    *pdValue = -1.0;
    // Zeroed, so the test for an empty text further down is well defined even if the call writes
    // nothing.
    char acText[ST_VALUE_SIZE] = {0};
    const int iRc = ax_GetElementProperty(pzVolume, acKey, acText);
    double d = -1.0;
    // Scanned into a local: *pdValue keeps its -1 unless a whole number was read. The scan skips
    // the blanks that "%25.16E" puts in front.
    if (iRc == 0 && acText[0] != '\0' && mog_sscanf(acText, "%64lf", &d) == 1)
        *pdValue = d;
    // The property call's own code, whatever the scan gave: a text such as "abc" returns 0 with
    // the value -1, and callers see success.
    return iRc;
}

// Common path of the volume and area getters. Null arguments are refused before anything is
// written; after that *pdValue holds -1 or the number, also when the read fails with 21.
int st_GetScalar(const char* acName, AX_ELEMENT* pzVolume, const char* acKey, bool bReportAbsence, double* pdValue)
{
    if (pzVolume == nullptr)
        return ax_Fail(acName, AX_RC_NULL_VOLUME, "NULL pointer");
    if (pdValue == nullptr)
        return ax_Fail(acName, AX_RC_NULL_OUTPUT, "NULL pointer");
    const int iRc = st_ReadScalar(pzVolume, acKey, pdValue);
    // Absence is itself a nonzero code, so it must be sorted out before the general failure test.
    // With bReportAbsence an absent area returns -1, without it 0; the value is -1 both times and
    // no error is logged.
    if (iRc == AX_RC_ABSENT)
        return bReportAbsence ? AX_RC_ABSENT : 0;
    if (iRc != 0)
        return ax_Fail(acName, AX_RC_PROPERTY, "ax_GetElementProperty");
    return 0;
}

int st_GetVolumeVolume(const char* acName, AX_ELEMENT* pzVolume, bool bConverted, double* pdValue)
{
    return st_GetScalar(acName, pzVolume, st_VolumeKey(bConverted), false, pdValue);
}

// The two neighbouring bools are easy to swap in a call: first whether absence is reported, then
// whether the converted key is used.
int st_GetVolumeSurfaceArea(const char* acName, AX_ELEMENT* pzVolume, bool bReportAbsence, bool bConverted,
                            double* pdValue)
{
    return st_GetScalar(acName, pzVolume, st_AreaKey(bConverted), bReportAbsence, pdValue);
}

// Tells a missing point from one at the origin by the flag, since (0, 0, 0) is a valid point and
// no coordinate can serve as a marker the way -1 does for the scalars.
int st_GetVolumeGravityPoint(const char* acName, AX_ELEMENT* pzVolume, bool bConverted, int* pbValueExist,
                             double adValue[3])
{
    if (pzVolume == nullptr)
        return ax_Fail(acName, AX_RC_NULL_VOLUME, "NULL pointer");
    if (pbValueExist == nullptr)
        return ax_Fail(acName, AX_RC_NULL_OUTPUT, "NULL pointer");
    *pbValueExist = 0;
    // Checked only after the flag has been cleared, so a caller passing a null point still finds
    // the flag at 0.
    if (adValue == nullptr)
        return ax_Fail(acName, AX_RC_NULL_POINT, "NULL pointer");
    adValue[0] = adValue[1] = adValue[2] = 0.0;
    char acText[ST_VALUE_SIZE] = {0};
    const int iRc = ax_GetElementProperty(pzVolume, st_PointKey(bConverted), acText);
    if (iRc == AX_RC_ABSENT)
        return 0;
    // A failed read gives 2 here, where the scalar getters give 21.
    if (iRc != 0)
        return ax_Fail(acName, 2, "ax_GetElementProperty");
    // The flag follows the presence of text and not the scan: a text without three numbers sets it
    // to 1 and leaves the point at (0, 0, 0).
    if (acText[0] != '\0') {
        *pbValueExist = 1;
        // Collected in a local array first, so a text that breaks off after one or two numbers
        // does not leave a half-filled point.
        double a[3] = {0.0, 0.0, 0.0};
        if (mog_sscanf(acText, "%64lf%64lf%64lf", &a[0], &a[1], &a[2]) == 3) {
            adValue[0] = a[0];
            adValue[1] = a[1];
            adValue[2] = a[2];
        }
    }
    return 0;
}

// ax_SetElementProperty counts "already there" (-1) as success: the stored
// value stays.
bool st_Store(AX_ELEMENT* pzVolume, const char* acKey, const char* acText)
{
    // 0 and -1 both pass, a positive code is a failure. A caller therefore cannot tell from the
    // result whether its value or an earlier one is now stored.
    return ax_SetElementProperty(pzVolume, acKey, acText) <= 0;
}

// Shared by the volume and area setters; the sign is checked before anything is formatted or
// stored.
int st_SetScalar(const char* acName, AX_ELEMENT* pzVolume, const char* acKey, bool bAcceptNegative, double dValue,
                 const char* acInvalid)
{
    if (pzVolume == nullptr)
        return ax_Fail(acName, AX_RC_NULL_VOLUME, "NULL pointer");
    // This -1 means a refused value, unlike the -1 of the getters, which means an absent property.
    if (!bAcceptNegative && dValue < 0.0)
        return ax_Fail(acName, -1, acInvalid);
    char acText[64] = {0};
    // Seventeen significant digits are enough to give back the same double: 0.1 becomes "
    // 1.0000000000000001E-01" and reads as 0.1 again. The 25 characters fit the buffer easily.
    mog_sprintf(acText, "%25.16E", dValue);
    return st_Store(pzVolume, acKey, acText) ? 0 : ax_Fail(acName, AX_RC_STORE, "ax_SetElementProperty");
}

int st_SetVolumeVolume(const char* acName, AX_ELEMENT* pzVolume, bool bConverted, bool bAcceptNegative, double dValue)
{
    return st_SetScalar(acName, pzVolume, st_VolumeKey(bConverted), bAcceptNegative, dValue, "invalid volume");
}

int st_SetVolumeSurfaceArea(const char* acName, AX_ELEMENT* pzVolume, bool bConverted, double dValue)
{
    return st_SetScalar(acName, pzVolume, st_AreaKey(bConverted), false, dValue, "invalid surface area");
}

// A null point shares code 1 with a null volume here, while the getter answers 3 for it.
int st_SetVolumeGravityPoint(const char* acName, AX_ELEMENT* pzVolume, bool bConverted, const double adValue[3])
{
    if (pzVolume == nullptr || adValue == nullptr)
        return ax_Fail(acName, AX_RC_NULL_VOLUME, "NULL pointer");
    char acText[96] = {0};
    // No separator is written, and none is needed: a finite number takes at most 24 characters
    // (sign, digit, point, 16 digits, E, sign, three exponent digits), so each 25-wide field
    // begins with a blank and the scan can split them. Three fields make 75 characters.
    mog_sprintf(acText, "%25.16E%25.16E%25.16E", adValue[0], adValue[1], adValue[2]);
    return st_Store(pzVolume, st_PointKey(bConverted), acText) ? 0
                                                                : ax_Fail(acName, AX_RC_STORE, "ax_SetElementProperty");
}

} // namespace

// The name given to the helper is the one logged on failure, so it must match the public function.
int ax_GetVolumeVolume(AX_ELEMENT* pzVolume, double* pdValue)
{
    return st_GetVolumeVolume("ax_GetVolumeVolume", pzVolume, false, pdValue);
}

int ax_GetVolumeConvertedVolume(AX_ELEMENT* pzVolume, double* pdValue)
{
    return st_GetVolumeVolume("ax_GetVolumeConvertedVolume", pzVolume, true, pdValue);
}

int ax_GetVolumeSurfaceArea(AX_ELEMENT* pzVolume, double* pdValue)
{
    return st_GetVolumeSurfaceArea("ax_GetVolumeSurfaceArea", pzVolume, false, false, pdValue);
}

int ax_GetVolumeConvertedSurfaceArea(AX_ELEMENT* pzVolume, double* pdValue)
{
    return st_GetVolumeSurfaceArea("ax_GetVolumeConvertedSurfaceArea", pzVolume, false, true, pdValue);
}

// The one scalar getter that can pass absence on; any nonzero flag asks for it.
int ax_GetVolumeSurfaceArea2(AX_ELEMENT* pzVolume, int bReportAbsence, double* pdValue)
{
    return st_GetVolumeSurfaceArea("ax_GetVolumeSurfaceArea2", pzVolume, bReportAbsence != 0, false, pdValue);
}

int ax_GetVolumeGravityPoint(AX_ELEMENT* pzVolume, int* pbValueExist, double adValue[3])
{
    return st_GetVolumeGravityPoint("ax_GetVolumeGravityPoint", pzVolume, false, pbValueExist, adValue);
}

int ax_GetVolumeConvertedGravityPoint(AX_ELEMENT* pzVolume, int* pbValueExist, double adValue[3])
{
    return st_GetVolumeGravityPoint("ax_GetVolumeConvertedGravityPoint", pzVolume, true, pbValueExist, adValue);
}

// Goes to st_ReadScalar directly, without the null check on the volume that st_GetScalar makes,
// and has its own codes.
int ax_GetVolumeDensity(AX_ELEMENT* pzVolume, double* pdDensity)
{
    static const char* const acName = "ax_GetVolumeDensity";
    if (pdDensity == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const int iRc = st_ReadScalar(pzVolume, "VOLUME_DENSITY", pdDensity);
    // Only positive codes are failures; the -1 for an absent density returns 0 and leaves
    // *pdDensity at -1.
    if (iRc > 0)
        return ax_Fail(acName, 2, "ax_GetElementProperty");
    return 0;
}

// Absent, unreadable and out-of-range types all come out as 0 with success, so a caller learns
// only whether a usable type is there.
int ax_GetVolumeType(AX_ELEMENT* pzVolume, int* piType)
{
    if (piType == nullptr)
        return ax_Fail("ax_GetVolumeType", 1, "NULL pointer");
    *piType = 0;
    char acText[ST_VALUE_SIZE] = {0};
    // A failed read counts as an empty text.
    if (ax_GetElementProperty(pzVolume, "VOLUME_TYPE", acText) != 0)
        return 0;
    int32_t iType = 0;
    // Scans at most eight characters, the width ax_SetVolumeType writes. The range test covers
    // texts stored by other means: a 7 leaves *piType at 0.
    if (mog_sscanf(acText, "%8" SCNd32, &iType) == 1 && iType >= 1 && iType <= 3)
        *piType = static_cast<int>(iType);
    return 0;
}

int ax_SetVolumeVolume(AX_ELEMENT* pzVolume, double dValue)
{
    return st_SetVolumeVolume("ax_SetVolumeVolume", pzVolume, false, false, dValue);
}

// Writes the same key as ax_SetVolumeVolume, so whichever of the two stores first wins until the
// property is removed.
int ax_SetVolumeVolume2(AX_ELEMENT* pzVolume, double dValue)
{
    return st_SetVolumeVolume("ax_SetVolumeVolume2", pzVolume, false, true, dValue);
}

int ax_SetVolumeConvertedVolume(AX_ELEMENT* pzVolume, double dValue)
{
    return st_SetVolumeVolume("ax_SetVolumeConvertedVolume", pzVolume, true, false, dValue);
}

int ax_SetVolumeConvertedVolume2(AX_ELEMENT* pzVolume, double dValue)
{
    return st_SetVolumeVolume("ax_SetVolumeConvertedVolume2", pzVolume, true, true, dValue);
}

int ax_SetVolumeSurfaceArea(AX_ELEMENT* pzVolume, double dValue)
{
    return st_SetVolumeSurfaceArea("ax_SetVolumeSurfaceArea", pzVolume, false, dValue);
}

int ax_SetVolumeConvertedSurfaceArea(AX_ELEMENT* pzVolume, double dValue)
{
    return st_SetVolumeSurfaceArea("ax_SetVolumeConvertedSurfaceArea", pzVolume, true, dValue);
}

int ax_SetVolumeGravityPoint(AX_ELEMENT* pzVolume, const double adValue[3])
{
    return st_SetVolumeGravityPoint("ax_SetVolumeGravityPoint", pzVolume, false, adValue);
}

int ax_SetVolumeConvertedGravityPoint(AX_ELEMENT* pzVolume, const double adValue[3])
{
    return st_SetVolumeGravityPoint("ax_SetVolumeConvertedGravityPoint", pzVolume, true, adValue);
}

int ax_SetVolumeDensity(AX_ELEMENT* pzVolume, double dDensity)
{
    static const char* const acName = "ax_SetVolumeDensity";
    // The log entry carries -1 but the function returns 1, unlike the volume and area setters,
    // which return the -1 itself.
    if (dDensity < 0.0) {
        ax_ErrorPushHere(acName, -1, "<0 density");
        return 1;
    }
    char acText[64] = {0};
    mog_sprintf(acText, "%25.16E", dDensity);
    return st_Store(pzVolume, "VOLUME_DENSITY", acText) ? 0 : ax_Fail(acName, 2, "ax_SetElementProperty");
}

int ax_SetVolumeType(AX_ELEMENT* pzVolume, int iType)
{
    // Tested before the volume is touched, so an ignored type succeeds and leaves the property
    // absent.
    if (iType < 1 || iType > 3)
        return 0;
    char acText[32] = {0};
    // Right-aligned in eight characters: type 2 is stored as seven blanks and a 2.
    mog_sprintf(acText, "%8" PRId32, static_cast<int32_t>(iType));
    return st_Store(pzVolume, "VOLUME_TYPE", acText) ? 0 : ax_Fail("ax_SetVolumeType", 2, "ax_SetElementProperty");
}
