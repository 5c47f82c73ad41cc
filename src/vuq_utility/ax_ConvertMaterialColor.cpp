/*
 * Translates between three forms of a colour: material colours, integer colour ids and
 * whole-percent RGB triples. It also reads and formats the local time. Ids and triples meet in
 * IdOfRgb100 and ConvertIdToRgb, which undo each other for ids from 100 on, so their weights must
 * change together. The material-colour functions reach the object model through guarded wrappers
 * that give 99 on failure, and their callers add a record of their own before returning a small
 * code. The colour table is static state, filled inside ax_GetModifiedColorId and then shared by
 * later calls.
 */
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/scope/KxmMaterialColorConvert.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_CheckFileStatus.h"
#include "vuq_utility/ax_DateTimeText.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdio>
#include <ctime>

namespace {

const char* const COLOR_SOURCE = "src/vuq_utility/ax_ConvertMaterialColor";

// A macro rather than a function because __LINE__ has to expand where the error is raised; inside
// a function it would give the same line for each record.
#define AX_COLOR_ERROR(name, code, comment) ax_ErrorPush((name), (code), (comment), COLOR_SOURCE, __LINE__)

// The basic colours 0..12 in whole percent.
const int BASIC_COLOR[13][3] = {
    {0, 0, 0},     {100, 100, 100}, {100, 0, 0},  {0, 100, 0},   {0, 0, 100}, {100, 100, 0},  {0, 100, 100},
    {100, 0, 100}, {100, 65, 0},    {0, 39, 0},   {53, 81, 92},  {100, 75, 80}, {93, 51, 93},
};

// Ids from 100 on are the colours of whole percents r, g, b.
constexpr int IdOfRgb100(int iRed, int iGreen, int iBlue)
{
    // The components are digits in base 101, with 10201 = 101 * 101, so triples within 0..100
    // cannot collide. (12, 34, 56) gives 100 + 122412 + 3434 + 56 = 126002. The range is not
    // checked here, so callers clamp or test the components first.
    return 100 + iRed * 10201 + iGreen * 101 + iBlue;
}

// Computed from the id formula, so the upper bound tested in ConvertIdToRgb follows a change of
// the weights.
const int MAX_COLOR_ID = IdOfRgb100(100, 100, 100);

// Process-wide, filled at the first table request and never reloaded.
int s_nColorTable = 0;
// Entries are numbered from 1: the search and the lookup use rows 1 to s_nColorTable and leave row
// 0 alone.
double s_aadColorTable[AX_COLOR_TABLE_SIZE][3];

// Integer part of x + 0.5, with the component kept to 0..100 percent so
// that the id stays valid whatever a table file or a caller holds.
int ToPercent(double dValue)
{
    // Written as a negated comparison so that NaN also ends as 0; it would fail a plain "<= 0.0"
    // test and reach the cast.
    if (!(dValue > 0.0))
        return 0;
    // Stops infinity and huge values before the cast, where they would not fit an int.
    if (dValue >= 1.0)
        return 100;
    // 0.267 becomes 26.7 + 0.5 = 27.2 and is cut to 27.
    return static_cast<int>(100.0 * dValue + 0.5);
}

// The empty braces set the values to 0, so a caller fills in just the ones its kind uses.
AX_MATERIAL_COLOR MakeColor(int32_t nType)
{
    AX_MATERIAL_COLOR z{};
    z.nType = nType;
    return z;
}

// A colour of type nType whose first three values are the percents aiRgb.
AX_MATERIAL_COLOR MakeColorOfRgb100(int32_t nType, const int aiRgb[3])
{
    // The fourth value stays 0 here. A caller that asks for the RGBA kind has to store the alpha
    // afterwards, or the colour comes out fully transparent.
    AX_MATERIAL_COLOR z = MakeColor(nType);
    for (int i = 0; i < 3; ++i)
        z.adValue[i] = aiRgb[i] * 0.01;
    return z;
}

// The percents of a colour id; a failure is pushed under acName and
// returned as 11.
int Rgb100OfId(const char* acName, int iId, int aiRgb[3])
{
    // ConvertIdToRgb pushes no record itself, so the record is made here under the name of the
    // public function that was called.
    const int iRc = ConvertIdToRgb(iId, aiRgb);
    if (iRc == 0)
        return 0;
    erPush(acName, static_cast<uint32_t>(iRc), "ConvertIdToRgb");
    return 11;
}

// Common body of the three public comparisons. The caller hands in the model's comparison and its
// own name, so a failure is recorded under the function that was really called.
int CompareEqual(const char* acName, int* pbEqual, bool (*pfEqual)(const mox::MogMaterialColor&,
                                                                     const mox::MogMaterialColor&),
                 const AX_MATERIAL_COLOR& zA, const AX_MATERIAL_COLOR& zB)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // Has to stand inside the guarded lambda: there a null output turns into result 99 instead
        // of a write through the null pointer.
        KXU_ASSERT(pbEqual != 0);
        *pbEqual = pfEqual(zA, zB) ? 1 : 0;
        return 0;
    });
}

} // namespace

// A colour of the alpha kind holds no RGB and ends as 99, so callers that accept such colours must
// sort them out first.
int ax_ConvertMaterialColorToRgb(AX_MATERIAL_COLOR zColor, double adRgb[3])
{
    return KXU_GUARD_RC("ax_ConvertMaterialColorToRgb", 99, [&] {
        mox::MogConvertMaterialColorToRgb(zColor, adRgb);
        return 0;
    });
}

// A plain RGB colour is accepted and gets alpha 1, but the alpha kind fails with 99 because it has
// no RGB to give.
int ax_ConvertMaterialColorToRgba(AX_MATERIAL_COLOR zColor, double adRgba[4])
{
    return KXU_GUARD_RC("ax_ConvertMaterialColorToRgba", 99, [&] {
        mox::MogConvertMaterialColorToRgba(zColor, adRgba);
        return 0;
    });
}

// Unlike the RGB conversions this one accepts the alpha kind too; a plain RGB colour counts as
// alpha 1.
int ax_ConvertMaterialColorToAlpha(AX_MATERIAL_COLOR zColor, double* pdAlpha)
{
    return KXU_GUARD_RC("ax_ConvertMaterialColorToAlpha", 99, [&] {
        mox::MogConvertMaterialColorToAlpha(zColor, pdAlpha);
        return 0;
    });
}

// The arrays decay to pointers, so their lengths are not checked here: the caller supplies four
// values for each input and room for 17 results.
int ax_ConvertMaterialColorToMaterialRgba(AX_MATERIAL_COLOR zColor, const double adFirst[4], const double adSecond[4],
                                          double dValue, double adOut[17])
{
    return KXU_GUARD_RC("ax_ConvertMaterialColorToMaterialRgba", 99, [&] {
        mox::MogConvertMaterialColorToMaterialRgba(zColor, adFirst, adSecond, dValue, adOut);
        return 0;
    });
}

// adOut needs room for nine values; the three numbers are passed on to the model as they are.
int ax_ConvertMaterialColorToMaterialStrength(AX_MATERIAL_COLOR zColor, double dA, double dB, double dC,
                                              double adOut[9])
{
    return KXU_GUARD_RC("ax_ConvertMaterialColorToMaterialStrength", 99, [&] {
        mox::MogConvertMaterialColorToMaterialStrength(zColor, dA, dB, dC, adOut);
        return 0;
    });
}

int ax_IsEqualMaterialColor(AX_MATERIAL_COLOR zA, AX_MATERIAL_COLOR zB, int* pbEqual)
{
    return CompareEqual("ax_IsEqualMaterialColor", pbEqual, &mox::MogIsEqualMaterialColor, zA, zB);
}

// Alpha plays no part: an RGB colour equals an RGBA colour with the same three components.
int ax_IsEqualRgbColor(AX_MATERIAL_COLOR zA, AX_MATERIAL_COLOR zB, int* pbEqual)
{
    return CompareEqual("ax_IsEqualRgbColor", pbEqual, &mox::MogIsEqualRgbColor, zA, zB);
}

// Compares just the alphas, so colours of different kinds can be compared with each other.
int ax_IsEqualTransparency(AX_MATERIAL_COLOR zA, AX_MATERIAL_COLOR zB, int* pbEqual)
{
    return CompareEqual("ax_IsEqualTransparency", pbEqual, &mox::MogIsEqualMaterialColorAlpha, zA, zB);
}

// Both answers come from the id and the transparency after rounding, not from the raw values. An
// alpha of 0.996 rounds to 100 percent and still counts as opaque.
int ax_IsDefaultMaterialColor(AX_MATERIAL_COLOR zColor, int* pbDefault, int* pbOpaque)
{
    return KXU_GUARD_RC("ax_IsDefaultMaterialColor", 99, [&] {
        if (pbDefault != nullptr)
            *pbDefault = 0;
        if (pbOpaque != nullptr)
            *pbOpaque = 0;
        // Local variables take the results because the two converters refuse a null output, while
        // both outputs are optional here.
        int iId = 0;
        if (ax_ConvertMaterialColorToQox2ColorId(zColor, &iId) != 0) {
            AX_COLOR_ERROR("ax_IsDefaultMaterialColor", 11, "ax_ConvertMaterialColorToQox2ColorId");
            return 11;
        }
        if (iId == -1 && pbDefault != nullptr)
            *pbDefault = 1;
        // *pbDefault may already be 1 at this point, and it keeps that value if the transparency
        // conversion fails with 12.
        int iTransparency = 0;
        if (ax_ConvertMaterialColorToQox2Transparency(zColor, &iTransparency) != 0) {
            AX_COLOR_ERROR("ax_IsDefaultMaterialColor", 12, "ax_ConvertMaterialColorToQox2Transparency");
            return 12;
        }
        if (iTransparency == 0 && pbOpaque != nullptr)
            *pbOpaque = 1;
        return 0;
    });
}

int ax_GetDefaultMaterialColor(AX_MATERIAL_COLOR* pzOut)
{
    return ax_ConvertQox2ColorIdToMaterialColor(-1, 0, pzOut);
}

int ax_ConvertQox2ColorIdToMaterialColor(int iId, int iTransparency, AX_MATERIAL_COLOR* pzOut)
{
    const char* const acName = "ax_ConvertQox2ColorIdToMaterialColor";
    if (pzOut == nullptr) {
        AX_COLOR_ERROR(acName, 1, "NULL pointer");
        return 1;
    }
    // Tested before the id, so a bad transparency is refused for negative ids too and *pzOut stays
    // as it was.
    if (iTransparency < 0 || iTransparency > 100) {
        AX_COLOR_ERROR(acName, 2, "invalid transparency");
        return 2;
    }
    const double dAlpha = (100 - iTransparency) * 0.01;
    // Built before the id is looked at because two paths store it: a negative id, and an id that
    // turns out not to be valid.
    AX_MATERIAL_COLOR zDefault = MakeColor(mox::MATERIAL_COLOR_ALPHA);
    zDefault.adValue[0] = dAlpha;
    if (iId < 0) {
        *pzOut = zDefault;
        return 0;
    }
    int aiRgb[3];
    if (ConvertIdToRgb(iId, aiRgb) != 0) {
        // The error stack is empty after this path, earlier records included. The caller learns of
        // the substituted colour from the result -1 alone.
        ax_ErrorClear(acName, -1, "ConvertIdToRgb", COLOR_SOURCE, __LINE__);
        *pzOut = zDefault;
        return -1;
    }
    // The RGBA kind keeps its alpha in value 3, while the alpha kind above keeps it in value 0.
    AX_MATERIAL_COLOR z = MakeColorOfRgb100(mox::MATERIAL_COLOR_RGBA, aiRgb);
    z.adValue[3] = dAlpha;
    *pzOut = z;
    return 0;
}

int ax_ConvertQox2ColorIdToMaterialColorRgb(int iId, AX_MATERIAL_COLOR* pzOut)
{
    if (pzOut == nullptr) {
        AX_COLOR_ERROR("ax_ConvertQox2ColorIdToMaterialColorRgb", 1, "NULL pointer");
        return 1;
    }
    // The percents go into a local array first, so a rejected id leaves *pzOut unchanged. No
    // record is pushed for it.
    int aiRgb[3];
    if (iId < 0 || ConvertIdToRgb(iId, aiRgb) != 0)
        return -1;
    *pzOut = MakeColorOfRgb100(mox::MATERIAL_COLOR_RGB, aiRgb);
    return 0;
}

int ax_ConvertMaterialColorToQox2ColorId(AX_MATERIAL_COLOR zColor, int* piId)
{
    const char* const acName = "ax_ConvertMaterialColorToQox2ColorId";
    if (piId == nullptr) {
        erPush(acName, 1, "NULL input");
        return 1;
    }
    // Must come before the RGB conversion, which fails for the alpha kind and would turn the
    // default colour into error 2.
    if (zColor.nType == mox::MATERIAL_COLOR_ALPHA) {
        *piId = -1;
        return 0;
    }
    double adRgb[3];
    if (ax_ConvertMaterialColorToRgb(zColor, adRgb) != 0) {
        erPush(acName, 2, "ax_ConvertMaterialColorToRgb");
        return 2;
    }
    // Unlike ToPercent, a component above 1 must make the id -1 here.
    int aiRgb[3];
    // 1.004 still rounds to 100 and gives a valid id, while 1.01 gives 101 and is refused by
    // ConvertRgb100ToId.
    for (int i = 0; i < 3; ++i)
        aiRgb[i] = static_cast<int>(100.0 * adRgb[i] + 0.5);
    // The result code is dropped on purpose: a refused component has already stored -1, and the
    // function still returns 0.
    ConvertRgb100ToId(aiRgb, piId);
    return 0;
}

int ax_ConvertMaterialColorToQox2Transparency(AX_MATERIAL_COLOR zColor, int* piTransparency)
{
    const char* const acName = "ax_ConvertMaterialColorToQox2Transparency";
    if (piTransparency == nullptr) {
        erPush(acName, 1, "NULL input");
        return 1;
    }
    // An alpha of 0.25 gives 100 - 25 = 75. The result lies in 0..100 as long as the alpha lies in
    // 0..1, since nothing is clamped here.
    double dAlpha = 0.0;
    if (ax_ConvertMaterialColorToAlpha(zColor, &dAlpha) != 0) {
        erPush(acName, 2, "ax_ConvertMaterialColorToAlpha");
        return 2;
    }
    *piTransparency = 100 - static_cast<int>(100.0 * dAlpha + 0.5);
    return 0;
}

int ConvertIdToRgb(int iId, int aiRgb[3])
{
    if (aiRgb == nullptr)
        return 1;
    // Set before the id is checked, so a caller that ignores the result sees -1 and not old
    // values.
    aiRgb[0] = aiRgb[1] = aiRgb[2] = -1;
    // Taken as unsigned, every negative id is above the range too.
    if (static_cast<unsigned>(iId) > static_cast<unsigned>(MAX_COLOR_ID))
        return 1;
    // These numbers lie between the basic colours and the RGB ids. Without this test they would
    // index past the 13 rows of BASIC_COLOR.
    if (iId >= 13 && iId <= 99)
        return 1;
    if (iId >= 100) {
        // Takes the base-101 digits apart again. Id 126002 gives k = 125902: k / 10201 = 12, the
        // rest 3490 / 101 = 34, and k % 101 = 56, which works directly on k because 10201 is a
        // multiple of 101.
        const int k = iId - 100;
        aiRgb[0] = k / 10201;
        aiRgb[1] = (k % 10201) / 101;
        aiRgb[2] = k % 101;
        return 0;
    }
    for (int i = 0; i < 3; ++i)
        aiRgb[i] = BASIC_COLOR[iId][i];
    return 0;
}

// The result is a colour id from 100 on, even for a colour that has a basic number: black gives
// 100, not 0.
int ConvertRgbToRgb100(const double adRgb[3], int* piId)
{
    if (adRgb == nullptr || piId == nullptr) {
        erPush("ConvertRgbToRgb100", 0, "illegal input");
        return 1;
    }
    *piId = IdOfRgb100(ToPercent(adRgb[0]), ToPercent(adRgb[1]), ToPercent(adRgb[2]));
    return 0;
}

int ConvertRgb255ToRgb100(const unsigned char abRgb[3], int* piId)
{
    if (abRgb == nullptr || piId == nullptr) {
        erPush("ConvertRgb255ToRgb100", 0, "illegal input");
        return 1;
    }
    // A byte cannot exceed 255, which maps to exactly 100, so no clamp is needed. 51 gives 20.
    int ai[3];
    for (int i = 0; i < 3; ++i)
        ai[i] = static_cast<int>(100.0 * abRgb[i] / 255.0 + 0.5);
    *piId = IdOfRgb100(ai[0], ai[1], ai[2]);
    return 0;
}

int ConvertRgb100ToId(const int aiRgb[3], int* piId)
{
    if (aiRgb == nullptr || piId == nullptr)
        return 1;
    *piId = -1;
    // An excess would carry into the next component: without this test (0, 0, 101) would get id
    // 201, which belongs to (0, 1, 0).
    for (int i = 0; i < 3; ++i) {
        if (aiRgb[i] > 100 || aiRgb[i] < 0)
            return 1;
    }
    *piId = IdOfRgb100(aiRgb[0], aiRgb[1], aiRgb[2]);
    return 0;
}

int ax_GetNearestColorInTable(int iId, int* piOut)
{
    const char* const acName = "ax_GetNearestColorInTable";
    if (piOut == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    // Negative ids pass through here as well, so the default colour -1 stays -1.
    if (iId <= 12) {
        *piOut = iId;
        return 0;
    }
    int aiRgb[3];
    if (const int iRc = Rgb100OfId(acName, iId, aiRgb))
        return iRc;
    int iBest = 0;
    // -1 means that nothing has been measured yet. Squared distances reach at most 3 * 100 * 100 =
    // 30000, so int is enough.
    int iBestDist = -1;
    for (int c = 0; c < 13; ++c) {
        int iDist = 0;
        for (int i = 0; i < 3; ++i) {
            // For (90, 60, 10) the basic colour 8, (100, 65, 0), gives 100 + 25 + 100 = 225.
            const int d = aiRgb[i] - BASIC_COLOR[c][i];
            iDist += d * d;
        }
        // Strictly smaller: on equal distances the lower number stays.
        if (iBestDist < 0 || iDist < iBestDist) {
            iBest = c;
            iBestDist = iDist;
        }
    }
    *piOut = iBest;
    return 0;
}

int ax_GetModifiedColorId(int iFlag, int iValue, int* piOut)
{
    const char* const acName = "ax_GetModifiedColorId";
    if (piOut == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    // Flag 1 and unknown flags do not touch the table. A count of 0 means not loaded, so if both
    // sources fail the next call tries again.
    if ((iFlag == 2 || iFlag == 3) && s_nColorTable <= 0) {
        // Success is judged by the count and not by the result: a failed read leaves the count at
        // 0, which sends control to the built-in table.
        st_GetRgbFromFile(&s_nColorTable, s_aadColorTable);
        if (s_nColorTable <= 0)
            st_GetRgbDefault(&s_nColorTable, s_aadColorTable);
        if (s_nColorTable <= 0) {
            erPush(acName, 5, "failed to get color table");
            return 5;
        }
    }
    switch (iFlag) {
    case 1:
        return ax_GetNearestColorInTable(iValue, piOut);
    case 2: {
        int aiRgb[3];
        if (const int iRc = Rgb100OfId(acName, iValue, aiRgb))
            return iRc;
        int iBest = 1;
        // A negative value marks that no entry has been measured; the load above guarantees at
        // least one entry.
        double dBest = -1.0;
        for (int e = 1; e <= s_nColorTable; ++e) {
            double dSum = 0.0;
            for (int i = 0; i < 3; ++i) {
                // The table holds fractions from 0 to 1, the id gives percents, hence the factor
                // 100.
                const double d = aiRgb[i] - 100.0 * s_aadColorTable[e][i];
                dSum += d * d;
            }
            // The margin keeps rounding noise from replacing an earlier entry with a later one
            // that is equally near.
            if (dBest < 0.0 || dSum < dBest - 1e-12) {
                iBest = e;
                dBest = dSum;
            }
        }
        *piOut = iBest;
        return 0;
    }
    case 3: {
        // Keeps the index within the filled rows; row 0 is refused because numbering starts at 1.
        if (iValue < 1 || iValue > s_nColorTable) {
            erPush(acName, 3, "invalid color number");
            return 3;
        }
        // ConvertRgbToRgb100 clamps each component, so a table file with values outside 0..1 still
        // yields a valid id.
        const int iRc = ConvertRgbToRgb100(s_aadColorTable[iValue], piOut);
        if (iRc != 0) {
            erPush(acName, static_cast<uint32_t>(iRc), "ConvertRgb255ToRgb100");
            return 5;
        }
        return 0;
    }
    default:
        erPush(acName, 0, "invalid flag");
        return 31;
    }
}

// tm counts years from 1900 and months from 0, hence the two corrections. The results are plain
// integers, so leading zeros vanish: 09:05:07 becomes 90507.
void st_GetDateAndTimeNumbers(const struct tm& zTime, int* piDate, int* piTime)
{
    *piDate = (zTime.tm_year + 1900) * 10000 + (zTime.tm_mon + 1) * 100 + zTime.tm_mday;
    *piTime = zTime.tm_hour * 10000 + zTime.tm_min * 100 + zTime.tm_sec;
}

void st_FormatDateTimeString(const struct tm& zTime, char* acText, size_t nSize)
{
    // Three letters and the terminating zero, exactly what ax_GetMonthName writes.
    char acMonth[4];
    ax_GetMonthName(zTime.tm_mon + 1, acMonth);
    // With a four-digit year the text has 21 characters; snprintf cuts it if nSize is smaller.
    std::snprintf(acText, nSize, "%.2d-%s-%d  %.2d:%.2d:%.2d", zTime.tm_mday, acMonth, zTime.tm_year + 1900,
                  zTime.tm_hour, zTime.tm_min, zTime.tm_sec);
}

namespace {

struct tm LocalNow()
{
    const time_t t = std::time(nullptr);
    struct tm zTime {};
    // localtime_r fills the caller's structure, whereas localtime would return a buffer shared by
    // the whole process.
    localtime_r(&t, &zTime);
    return zTime;
}

} // namespace

int ax_GetCurrentDateTime(int* piYear, int* piMonth, int* piDay, int* piHour, int* piMinute, int* piSecond)
{
    // The clock is read once, so the six values belong to the same second.
    const struct tm zTime = LocalNow();
    if (piYear != nullptr)
        *piYear = zTime.tm_year + 1900;
    if (piMonth != nullptr)
        *piMonth = zTime.tm_mon + 1;
    if (piDay != nullptr)
        *piDay = zTime.tm_mday;
    if (piHour != nullptr)
        *piHour = zTime.tm_hour;
    if (piMinute != nullptr)
        *piMinute = zTime.tm_min;
    if (piSecond != nullptr)
        *piSecond = zTime.tm_sec;
    return 0;
}

int ax_GetDateAndTimeNumbers(int* piDate, int* piTime)
{
    if (piDate == nullptr || piTime == nullptr)
        return 1;
    // One reading serves both numbers; with two, a call around midnight could pair the old date
    // with the new time.
    st_GetDateAndTimeNumbers(LocalNow(), piDate, piTime);
    return 0;
}

void ax_GetLocalDateTime(int* piDate, int* piTime)
{
    // Locals are passed because ax_GetDateAndTimeNumbers refuses the whole call if either pointer
    // is null.
    int iDate = 0;
    int iTime = 0;
    ax_GetDateAndTimeNumbers(&iDate, &iTime);
    if (piDate != nullptr)
        *piDate = iDate;
    if (piTime != nullptr)
        *piTime = iTime;
}

int ax_GetDateTimeString(char* acText)
{
    if (acText == nullptr)
        return 1;
    // The size cannot be learned from the pointer, so 32 is a promise the caller has to keep.
    st_FormatDateTimeString(LocalNow(), acText, 32);
    return 0;
}

int ax_GetMonthName(int iMonth, char* acText)
{
    static const char* const MONTH[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (acText == nullptr)
        return 1;
    // The range is tested before MONTH is indexed, and both outcomes fill the four bytes exactly.
    std::snprintf(acText, 4, "%s", iMonth >= 1 && iMonth <= 12 ? MONTH[iMonth - 1] : "???");
    return 0;
}
