/*
 * Converts typed property values to text and builds them back from text, with one switch per
 * direction on the major type. Writing goes through st_ValueText; reading goes through
 * st_ValueFromText, which hands arrays, fixed groups of numbers and polygon sets to helpers of
 * their own. Numbers are written with 17 significant digits, enough for a finite double to read
 * back unchanged. The helpers report trouble by throwing or asserting, and the guard around both
 * public functions turns that into the failure code. Output is assigned as the last step, so a
 * failure leaves the caller's object as it was.
 */
#include "vuq_polygon/ax_GetMoxPropertyValueAsText.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLexicalCastUtil.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_qox3/polygon_rep/KelPolygonSetReader.h"
#include "vuq_qox3/polygon_rep/KelPolygonSetWriter.h"
#include "vuq_qox3/polygon_rep/KelZBTextConverter.h"
#include "vuq_utility/KutAutoPtr.h"

#include <cinttypes>
#include <cstring>
#include <memory>
#include <string>

using mox::KxmDefaultPolygonSet;
using mox::KxmEnumPropertyType;
using mox::KxmMaterialColor;
using mox::KxmPropertyValue;
using mox::KXM_PROPTYPE_UNKNOWN;

namespace {

// The free functions take the address of a pointer. The deleters pass their own by-value
// parameter, so a change made to it does not reach the unique_ptr, and unique_ptr does not call a
// deleter for null.
struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
// A volume record is a single block.
struct st_VolumeFree {
    void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};

// Room for one number of a floating array, formatted or read.
const size_t NUMBER_BUFFER_SIZE = 256;
// Numbers a floating-array text may leave out beyond its own size.
const size_t MISSING_NUMBER_LIMIT = 1024;

// Writes the count and then each number behind one blank, the layout st_FloatingArrayFromText
// expects: the array {1.5, 2} becomes "2 1.5 2", and an array of no numbers becomes "0".
std::string st_FloatingArrayText(const KxmPropertyValue& zPropertyValue)
{
    const uint32_t nCount = zPropertyValue.GetFloatingPointArrayCount();
    const double* adValue = zPropertyValue.GetFloatingPointArray();
    std::string strValue;
    mog_sprintf(strValue, "%" PRIu32, nCount);
    // A number takes at most 25 characters: blank, sign, 17 digits, point, and an exponent such as
    // E+300 of five. Reserving 30 for each avoids growing the string in the loop.
    strValue.reserve(strValue.size() + 30 * static_cast<size_t>(nCount));
    char acNumber[NUMBER_BUFFER_SIZE];
    for (uint32_t i = 0; i < nCount; ++i) {
        mog_sprintf(acNumber, " %.17G", adValue[i]);
        strValue += acNumber;
    }
    return strValue;
}

std::string st_ValueText(const KxmPropertyValue& zPropertyValue)
{
    std::string strValue;
    // Only the major type picks the format, so a length is written exactly like a plain
    // floating-point number. The sub-kind is not in the text, and a reader must get it from
    // elsewhere.
    switch (zPropertyValue.GetPropertyMajorType()) {
    case mox::KXM_PROPTYPE_INTEGER: mog_sprintf(strValue, "%" PRId32, zPropertyValue.GetInteger()); break;
    case mox::KXM_PROPTYPE_FLOATING_POINT: mog_sprintf(strValue, "%.17G", zPropertyValue.GetFloatingPoint()); break;
    case mox::KXM_PROPTYPE_FLOATING_POINT_3: {
        const double* ad = zPropertyValue.GetFloatingPoint3();
        mog_sprintf(strValue, "%.17G %.17G %.17G", ad[0], ad[1], ad[2]);
        break;
    }
    case mox::KXM_PROPTYPE_TRANSFORMATION: {
        const double* ad = zPropertyValue.GetTransformation();
        std::string strLine;
        // One line per row, with elements 4 * iRow to 4 * iRow + 3. The line breaks do not disturb
        // st_ScanReals, because %lg skips any white space in front of a number.
        for (int iRow = 0; iRow < 4; ++iRow) {
            const double* a = ad + 4 * iRow;
            mog_sprintf(strLine, "%.17G %.17G %.17G %.17G\n", a[0], a[1], a[2], a[3]);
            strValue += strLine;
        }
        break;
    }
    case mox::KXM_PROPTYPE_BOOL: strValue = zPropertyValue.GetBool() ? "t" : "f"; break;
    case mox::KXM_PROPTYPE_FLOATING_ARRAY: strValue = st_FloatingArrayText(zPropertyValue); break;
    case mox::KXM_PROPTYPE_COLOR: {
        // This direction has no counterpart: st_ValueFromText builds nothing from the text of a
        // colour.
        const KxmMaterialColor* pzMaterialColor = zPropertyValue.GetMaterialColor();
        KXU_ASSERT(pzMaterialColor);
        strValue = pzMaterialColor->GetDefinitionAsText();
        break;
    }
    case mox::KXM_PROPTYPE_CURVE: strValue = vuq::KelNbsToText(zPropertyValue.GetCurve()); break;
    case mox::KXM_PROPTYPE_SURFACE: strValue = vuq::KelNbfToText(zPropertyValue.GetSurface()); break;
    case mox::KXM_PROPTYPE_POLYGON_SET: {
        vuq::KelPolygonSetTextWriter zWriter;
        zWriter.WritePolygonSet(zPropertyValue.GetDefaultPolygonSet(), 0);
        strValue = zWriter.GetText();
        break;
    }
    case mox::KXM_PROPTYPE_FLOATING_POINT_2: {
        const double* ad = zPropertyValue.GetFloatingPoint2();
        mog_sprintf(strValue, "%.17G %.17G", ad[0], ad[1]);
        break;
    }
    case mox::KXM_PROPTYPE_INTEGER_64:
        strValue = KxuLexicalCastToString(zPropertyValue.GetInteger64());
        // Any integer has at least one digit, so an empty string can only mean that the conversion
        // failed.
        KXU_ASSERT(!strValue.empty());
        break;
    case mox::KXM_PROPTYPE_VOLUME_NURBS: strValue = vuq::KelNbvToText(zPropertyValue.GetVolumeNurbs()); break;
    default:
        // Element references, cancelled values, hatching patterns and
        // unknown types have no text.
        break;
    }
    return strValue;
}

// n doubles scanned from the text, or the message of the type.
void st_ScanReals(const std::string& strValue, int n, double* ad, const char* acFailure)
{
    // The scan returns how many numbers it converted, or a negative value for an empty text, and
    // both fail the comparison with n. "1 x" with n = 2 gives 1 and is refused, while text after
    // the n-th number is not looked at.
    int nRead = 0;
    switch (n) {
    case 2: nRead = mog_sscanf(strValue.c_str(), "%lg %lg", &ad[0], &ad[1]); break;
    case 3: nRead = mog_sscanf(strValue.c_str(), "%lg %lg %lg", &ad[0], &ad[1], &ad[2]); break;
    // Reached for 16 numbers, so ad must have room for all sixteen.
    default:
        nRead = mog_sscanf(strValue.c_str(), "%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg", &ad[0], &ad[1],
                           &ad[2], &ad[3], &ad[4], &ad[5], &ad[6], &ad[7], &ad[8], &ad[9], &ad[10], &ad[11], &ad[12],
                           &ad[13], &ad[14], &ad[15]);
        break;
    }
    if (nRead < n)
        throw KxuRuntimeErrorWithMsg(acFailure, __FILE__, __LINE__);
}

// The count, then each number behind exactly one blank: two blanks in a row
// make a number 0, numbers missing at the end are 0, numbers beyond the
// count are ignored.
KxmPropertyValue st_FloatingArrayFromText(const std::string& strValue, KxmEnumPropertyType zPropertyType)
{
    KXU_ASSERT(strValue.size() < 2147483647L);
    if (strValue.empty())
        return KxmPropertyValue();
    // Reads the digits at the start and stops at the first blank, so "0 1 2" has count 0 and gives
    // an empty value, not a failure.
    const int32_t nCount = mog_atoi(strValue.c_str());
    if (nCount == 0)
        return KxmPropertyValue();
    // Must come before the casts to size_t, which would turn a negative count into a huge one.
    KXU_ASSERT(nCount > 0);
    // Every number the writer puts out takes a blank and a digit, so a count
    // far beyond the size of the text names numbers no text holds, and must
    // not size the array. A few missing numbers read as 0.
    KXU_ASSERT(static_cast<size_t>(nCount) <= strValue.size() + MISSING_NUMBER_LIMIT);
    // The loop skips the slots of missing or overlong numbers, so the zeros promised for them
    // depend on the array starting out zeroed.
    KutAutoPtr<double> adValue(static_cast<size_t>(nCount));
    const size_t nSize = strValue.size();
    const size_t nFirstBlank = strValue.find(' ');
    // Without a blank there is nothing after the count; the position starts at the end and each
    // token is then empty.
    size_t nPos = nFirstBlank == std::string::npos ? nSize : nFirstBlank + 1;
    char acToken[NUMBER_BUFFER_SIZE];
    for (int32_t i = 0; i < nCount; ++i) {
        size_t nEnd = nPos;
        if (nPos < nSize) {
            const size_t nBlank = strValue.find(' ', nPos);
            // The token keeps its closing blank, where mog_atof stops. In "3 1.5  2" the tokens
            // are "1.5 ", " " and "2", which read as 1.5, 0 and 2.
            nEnd = nBlank == std::string::npos ? nSize : nBlank + 1;
        }
        const size_t nLength = nEnd - nPos;
        // At most 255 bytes, closing blank included, fit beside the terminator. A longer token
        // leaves its slot untouched but still uses it up, so the numbers behind it keep their
        // places.
        if (nLength >= 1 && nLength < NUMBER_BUFFER_SIZE) {
            std::memcpy(acToken, strValue.data() + nPos, nLength);
            acToken[nLength] = '\0';
            adValue[static_cast<size_t>(i)] = mog_atof(acToken);
        }
        nPos = nEnd;
    }
    return KxmPropertyValue(adValue.Get(), static_cast<uint32_t>(nCount), zPropertyType);
}

KxmPropertyValue st_PolygonSetFromText(const std::string& strValue)
{
    vuq::KelPolygonSetTextReader zReader;
    zReader.SetPolygonSetText(strValue);
    // Owns whatever set the reader creates, so it is freed on return and also when building the
    // value throws.
    std::unique_ptr<KxmDefaultPolygonSet> pzPolySet;
    zReader.ReadPolygonSet(pzPolySet);
    // A text of no set gives no set to copy, and the value refuses it.
    return KxmPropertyValue(pzPolySet.get());
}

// The value the text gives for the type; an empty value builds nothing.
KxmPropertyValue st_ValueFromText(KxmEnumPropertyType zPropertyType, KxuString& strText)
{
    // Two switches on the same major type: the first settles the types that do not need the text,
    // the second reads it for the types let through.
    const uint32_t uMajor = zPropertyType.GetMajorType();
    switch (uMajor) {
    case mox::KXM_PROPTYPE_TEXT: return KxmPropertyValue(strText);
    case mox::KXM_PROPTYPE_CANCELLED: return KxmPropertyValue::MakeCancelled();
    case mox::KXM_PROPTYPE_INTEGER:
    case mox::KXM_PROPTYPE_FLOATING_POINT:
    case mox::KXM_PROPTYPE_FLOATING_POINT_3:
    case mox::KXM_PROPTYPE_TRANSFORMATION:
    case mox::KXM_PROPTYPE_BOOL:
    case mox::KXM_PROPTYPE_FLOATING_ARRAY:
    case mox::KXM_PROPTYPE_CURVE:
    case mox::KXM_PROPTYPE_SURFACE:
    case mox::KXM_PROPTYPE_POLYGON_SET:
    case mox::KXM_PROPTYPE_FLOATING_POINT_2:
    case mox::KXM_PROPTYPE_INTEGER_64:
    case mox::KXM_PROPTYPE_VOLUME_NURBS: break;
    default: return KxmPropertyValue();
    }
    // Only types that read the text bring it into the current mode.
    const std::string& strValue = strText.GetString();
    // Sized for the largest case, the transformation. It is not initialised, so it may be used
    // only after st_ScanReals has returned.
    double ad[16];
    switch (uMajor) {
    // A text without a leading number is no failure here: " 12abc" gives 12 and "abc" gives 0.
    case mox::KXM_PROPTYPE_INTEGER: return KxmPropertyValue(mog_atoi(strValue.c_str()));
    case mox::KXM_PROPTYPE_FLOATING_POINT:
        // The sub-kind is dropped on purpose of the fixed type: "2" read as a length comes back as
        // a plain floating-point value, whereas the groups of numbers below keep the type they
        // were given.
        return KxmPropertyValue(mog_atof(strValue.c_str()), KxmEnumPropertyType(mox::KXM_PROPTYPE_FLOATING_POINT));
    case mox::KXM_PROPTYPE_FLOATING_POINT_3:
        st_ScanReals(strValue, 3, ad, "Failed to set AttributeValueFloat3 by text.");
        return KxmPropertyValue(ad, zPropertyType);
    case mox::KXM_PROPTYPE_TRANSFORMATION:
        st_ScanReals(strValue, 16, ad, "Failed to set AttributeValueTransformation by text.");
        return KxmPropertyValue(ad, zPropertyType);
    case mox::KXM_PROPTYPE_FLOATING_POINT_2:
        st_ScanReals(strValue, 2, ad, "Failed to set AttributeValueFloat2 by text.");
        return KxmPropertyValue(ad, zPropertyType);
    // The first character alone decides, so "true" is true while "T", "1" and the empty text are
    // false.
    case mox::KXM_PROPTYPE_BOOL: return KxmPropertyValue(!strValue.empty() && strValue[0] == 't');
    case mox::KXM_PROPTYPE_FLOATING_ARRAY: return st_FloatingArrayFromText(strValue, zPropertyType);
    case mox::KXM_PROPTYPE_INTEGER_64: return KxmPropertyValue(mog_atoi64(strValue.c_str()));
    case mox::KXM_PROPTYPE_CURVE: {
        // The unique_ptr frees the curve record after the value is built, and also if building it
        // throws; surface and volume are handled alike.
        std::unique_ptr<NW_CURVE, st_CurveFree> pzCurve(vuq::KelTextToNbs(strValue));
        return KxmPropertyValue(pzCurve.get(), zPropertyType);
    }
    case mox::KXM_PROPTYPE_SURFACE: {
        std::unique_ptr<NF_SURFACE, st_SurfaceFree> pzSurface(vuq::KelTextToNbf(strValue));
        return KxmPropertyValue(pzSurface.get());
    }
    case mox::KXM_PROPTYPE_VOLUME_NURBS: {
        std::unique_ptr<NV_VOLUME, st_VolumeFree> pzVolume(vuq::KelTextToNbv(strValue));
        return KxmPropertyValue(pzVolume.get());
    }
    // Stands for the polygon set, the one type let through above without a case here. A major type
    // added to the first list must get its own case, or its text would be read as a polygon set.
    default: return st_PolygonSetFromText(strValue);
    }
}

} // namespace

int ax_GetMoxPropertyValueAsText(const KxmPropertyValue& zPropertyValue, KxuString* pstrValue)
{
    return KXU_GUARD_RC("ax_GetMoxPropertyValueAsText", int(AX_PROPERTY_TEXT_FAILED), [&] {
        KXU_ASSERT(pstrValue);
        // A text value is handed on whole, so it keeps its own mode; any other text is made here
        // and gets the current one.
        if (zPropertyValue.GetPropertyMajorType() == mox::KXM_PROPTYPE_TEXT)
            *pstrValue = zPropertyValue.GetText();
        else
            *pstrValue = KxuString(st_ValueText(zPropertyValue), KxuString::GetCurrentCharSetMode());
        return int(AX_PROPERTY_TEXT_OK);
    });
}

int ax_SetMoxPropertyValueAsText(KxmPropertyValue& zPropertyValue, KxmEnumPropertyType zPropertyType,
                                 KxuString& strValue)
{
    return KXU_GUARD_RC("ax_SetMoxPropertyValueAsText", int(AX_PROPERTY_TEXT_FAILED), [&] {
        // Compares the complete type value, not just the major type, so a type with only sub-kind
        // bits set passes the next check and then builds nothing.
        KXU_ASSERT(zPropertyValue.GetEnumPropertyType().GetValue() == KXM_PROPTYPE_UNKNOWN);
        KXU_ASSERT(zPropertyType.GetValue() != KXM_PROPTYPE_UNKNOWN);
        const KxmPropertyValue zBuilt = st_ValueFromText(zPropertyType, strValue);
        // Assigned only now, so that a failure leaves the caller's value empty.
        if (!zBuilt.IsEmpty())
            zPropertyValue = zBuilt;
        return int(AX_PROPERTY_TEXT_OK);
    });
}
