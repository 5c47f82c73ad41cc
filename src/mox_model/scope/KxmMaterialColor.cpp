/*
 * Keeps shared colour objects, so that requests for the same value get the same object. A request
 * checks its values, searches the table under the container's lock, and files a new colour when no
 * stored one is within tolerance. The table is sorted by a key, the sum of the values plus an
 * offset per kind, so a search visits a narrow range of keys and compares value by value there.
 * The container owns the colours in its table, and callers get plain pointers to them. Colours can
 * also be written as text that leads back to a request, and be stored in an archive.
 */
#include "mox_model/scope/KxmMaterialColor.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/scope/KxmMaterialColorConvert.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cmath>
#include <cstring>
#include <memory>

namespace mox {

namespace {

// Largest difference allowed per value, not for the sum over the values. The table lookup and the
// equality functions below share it, so they agree on what counts as the same colour.
const double kTolerance = 1e-12;

// The bounds are valid; a component that is not a number is not, or it
// would never match in a lookup and every request would add a colour.
bool InRange(double d, double dLow, double dHigh)
{
    return d >= dLow && d <= dHigh;
}

bool IsValidRange(const double* ad, int32_t n, double dLow, double dHigh)
{
    for (int32_t i = 0; i < n; ++i) {
        if (!InRange(ad[i], dLow, dHigh)) {
            return false;
        }
    }
    return true;
}

bool st_IsValidRgb(const double* ad) { return IsValidRange(ad, NUM_VALUE_RGB, 0.0, 1.0); }
bool st_IsValidRgba(const double* ad) { return IsValidRange(ad, NUM_VALUE_RGBA, 0.0, 1.0); }

// The first eight values are limited to 0 to 1, while the ninth may go up to 128.
bool st_IsValidMaterialStrength(const double* ad)
{
    return IsValidRange(ad, 8, 0.0, 1.0) && InRange(ad[8], 0.0, 128.0);
}

// Four groups of four values from 0 to 1, followed by a single value that may go up to 128.
bool st_IsValidMaterialRgba(const double* ad)
{
    return IsValidRange(ad, 16, 0.0, 1.0) && InRange(ad[16], 0.0, 128.0);
}

// green + red + blue + alpha, the order the keys are built in.
double RgbaSum(const double* ad)
{
    // Floating-point sums can differ in the last bits when the order changes, and these sums are
    // used as sort keys, so the order of the terms matters.
    return ad[1] + ad[0] + ad[2] + ad[3];
}

// Copies just as many values as the kind has and leaves the rest zero. The source may therefore be
// as short as the kind: for an alpha colour a pointer to a single double is enough. An unknown
// kind is kept as it is, with all values zero.
MogMaterialColor MakeValue(int32_t nType, const double* ad)
{
    MogMaterialColor z{};
    z.nType = nType;
    const int32_t n = MogGetMaterialColorValueCount(nType);
    for (int32_t i = 0; i < n; ++i) {
        z.adValue[i] = ad[i];
    }
    return z;
}

// Within tolerance per value; *pdDistance gets the sum of the differences.
bool IsWithin(const MogMaterialColor& zA, const MogMaterialColor& zB, double dTolerance, double* pdDistance)
{
    if (zA.nType != zB.nType) {
        return false;
    }
    const int32_t n = MogGetMaterialColorValueCount(zA.nType);
    // A kind without values matches nothing, not even an identical value.
    if (n == 0) {
        return false;
    }
    double dDistance = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double dDiff = std::fabs(zA.adValue[i] - zB.adValue[i]);
        // Written as a negated comparison so that a difference that is not a number also counts as
        // no match; dDiff > dTolerance would let it through.
        if (!(dDiff <= dTolerance)) {
            return false;
        }
        dDistance += dDiff;
    }
    if (pdDistance != nullptr) {
        *pdDistance = dDistance;
    }
    return true;
}

// The nearest stored colour of the value's kind within the tolerance; the
// earlier one wins between equal distances.
KxmMaterialColor* st_FindColorInTable(const std::multimap<double, KxmMaterialColor*>& mapColor, double dTolerance,
                                      const MogMaterialColor& zValue)
{
    return KXU_GUARD("st_FindColorInTable", [&]() -> KxmMaterialColor* {
        // The key only narrows the search, because different colours can have the same sum: RGB 1,
        // 0, 0 and RGB 0, 1, 0 both have key 1. The comparison of kind and values in the loop
        // decides.
        const double dKey = MogGetMaterialColorHashKey(zValue);
        const double dLower = (dKey - 3 * dTolerance) - dTolerance;
        const double dUpper = (3 * dTolerance + dKey) + dTolerance;
        KxmMaterialColor* pBest = nullptr;
        double dBest = 0.0;
        for (auto it = mapColor.lower_bound(dLower); it != mapColor.end() && it->first <= dUpper; ++it) {
            double dDistance = 0.0;
            if (IsWithin(it->second->GetValue(), zValue, dTolerance, &dDistance) &&
                (pBest == nullptr || dDistance < dBest)) {
                pBest = it->second;
                dBest = dDistance;
            }
        }
        return pBest;
    });
}

} // namespace

// Zero means that the kind is unknown. Callers rely on this: loops over the values then do
// nothing, comparisons fail and the text form stays empty.
int32_t MogGetMaterialColorValueCount(int32_t nType)
{
    switch (nType) {
    case MATERIAL_COLOR_RGB:
        return NUM_VALUE_RGB;
    case MATERIAL_COLOR_ALPHA:
        return 1;
    case MATERIAL_COLOR_RGBA:
        return NUM_VALUE_RGBA;
    case MATERIAL_COLOR_MAT_STRENGTH:
        return NUM_VALUE_MAT_STRENGTH;
    case MATERIAL_COLOR_MAT_RGBA:
        return NUM_VALUE_MAT_RGBA;
    default:
        return 0;
    }
}

// --- KxmMaterialColor -----------------------------------------------------------

KxmMaterialColor::KxmMaterialColor() : m_zValue{} {}

// Goes through MakeValue instead of a plain copy, so slots beyond the kind's count are zero
// whatever the caller left in them.
KxmMaterialColor::KxmMaterialColor(const MogMaterialColor& zValue) : m_zValue(MakeValue(zValue.nType, zValue.adValue))
{
}

KxmMaterialColor::~KxmMaterialColor() = default;

// Writes the kind as a number, a colon, and each value followed by a space; 0.5, 0.25 and 1 give
// "0.5 0.25 1 " after the colon. GetInstanceByText reads this form, so the two must change
// together. An unknown kind gives an empty string without a header.
std::string KxmMaterialColor::GetDefinitionAsText() const
{
    return KXU_GUARD("KxmMaterialColor::GetDefinitionAsText", [&] {
        const int32_t n = MogGetMaterialColorValueCount(m_zValue.nType);
        std::string strText;
        if (n == 0) {
            return strText;
        }
        char acBuffer[64];
        mog_sprintf(acBuffer, "%" PRId32 ":", m_zValue.nType);
        strText = acBuffer;
        for (int32_t i = 0; i < n; ++i) {
            // Seventeen significant digits are enough to get the same double back when the text is
            // read.
            mog_sprintf(acBuffer, "%.17G ", m_zValue.adValue[i]);
            strText += acBuffer;
        }
        return strText;
    });
}

// The archive holds the kind and then its values, with no count in between: the reader derives the
// count from the kind. Changing the count of a kind would therefore shift everything read after it
// in existing archives.
void KxmMaterialColor::Serialize(KxmArchive& ar)
{
    KXU_GUARD("KxmMaterialColor::Serialize", [&] {
        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_zValue.nType));
            const int32_t n = MogGetMaterialColorValueCount(m_zValue.nType);
            for (int32_t i = 0; i < n; ++i) {
                ar.WriteDouble(m_zValue.adValue[i]);
            }
            return;
        }
        // Reads into a local value and assigns it at the end, so an exception in the middle of
        // reading leaves the colour as it was.
        MogMaterialColor zValue{};
        zValue.nType = static_cast<int32_t>(ar.ReadCompactUInt32());
        const int32_t n = MogGetMaterialColorValueCount(zValue.nType);
        // The check comes before the loop, with the number of doubles that the kind just read
        // calls for.
        ar.CheckRemaining(static_cast<uint64_t>(n), sizeof(double));
        for (int32_t i = 0; i < n; ++i) {
            zValue.adValue[i] = ar.ReadDouble();
        }
        m_zValue = zValue;
    });
}

// --- KxmMaterialColorContainer ------------------------------------------------------

KxmMaterialColorContainer::KxmMaterialColorContainer() = default;

// Deletes the colours still in the table, so pointers handed out by the container end with it. A
// colour taken out by RemoveColorFromTable is no longer reached here.
KxmMaterialColorContainer::~KxmMaterialColorContainer()
{
    for (auto& entry : m_mapColor) {
        delete entry.second;
    }
    m_mapColor.clear();
}

// Does not check the values itself; the GetInstanceFor methods do so before they call it. The
// returned pointer stays owned by the table. It may be an earlier colour whose values differ from
// the request by up to the tolerance.
KxmMaterialColor* KxmMaterialColorContainer::FindOrCreate(const MogMaterialColor& zValue)
{
    // Held over both the search and the insert. Otherwise two threads could miss the same colour
    // and each add one. InsertColorInTable locks again, which works because the mutex is
    // recursive.
    std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
    KxmMaterialColor* pFound = st_FindColorInTable(m_mapColor, kTolerance, zValue);
    if (pFound != nullptr) {
        return pFound;
    }
    // The unique_ptr frees the colour if the insert throws. It lets go only after the table holds
    // the pointer, so there is one owner at each step.
    auto pColor = std::make_unique<KxmMaterialColor>(zValue);
    InsertColorInTable(pColor.get());
    return pColor.release();
}

KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForRGB(double dRed, double dGreen, double dBlue)
{
    return KXU_GUARD("KxmMaterialColorContainer::GetInstanceForRGB", [&] {
        const double zRgb[NUM_VALUE_RGB] = {dRed, dGreen, dBlue};
        // Values out of range throw before the table is touched, so they cannot end up as a stored
        // colour.
        if (!st_IsValidRgb(zRgb)) {
            KXU_THROW("st_IsValidRgb( zRgb )");
        }
        return FindOrCreate(MakeValue(MATERIAL_COLOR_RGB, zRgb));
    });
}

KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForAlpha(double dAlpha)
{
    return KXU_GUARD("KxmMaterialColorContainer::GetInstanceForAlpha", [&] {
        // The negated form also rejects a value that is not a number, since both comparisons are
        // then false.
        if (!(0 <= dAlpha && dAlpha <= 1.0)) {
            KXU_THROW("0 <= dAlpha && dAlpha <= 1.0");
        }
        return FindOrCreate(MakeValue(MATERIAL_COLOR_ALPHA, &dAlpha));
    });
}

KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForRGBA(double dRed, double dGreen, double dBlue, double dAlpha)
{
    return KXU_GUARD("KxmMaterialColorContainer::GetInstanceForRGBA", [&] {
        const double zRgba[NUM_VALUE_RGBA] = {dRed, dGreen, dBlue, dAlpha};
        if (!st_IsValidRgba(zRgba)) {
            KXU_THROW("st_IsValidRgba( zRgba )");
        }
        return FindOrCreate(MakeValue(MATERIAL_COLOR_RGBA, zRgba));
    });
}

KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForMaterialStrength(const double adValue[NUM_VALUE_MAT_STRENGTH])
{
    return KXU_GUARD("KxmMaterialColorContainer::GetInstanceForMaterialStrength", [&] {
        // Has to come before the range check, which reads through the pointer.
        KXU_ASSERT(adValue != NULL);
        const double* zValue = adValue;
        if (!st_IsValidMaterialStrength(zValue)) {
            KXU_THROW("st_IsValidMaterialStrength( zValue )");
        }
        return FindOrCreate(MakeValue(MATERIAL_COLOR_MAT_STRENGTH, zValue));
    });
}

KxmMaterialColor* KxmMaterialColorContainer::GetInstanceForMaterialRGBA(const double adValue[NUM_VALUE_MAT_RGBA])
{
    return KXU_GUARD("KxmMaterialColorContainer::GetInstanceForMaterialRGBA", [&] {
        KXU_ASSERT(adValue != NULL);
        const double* zValue = adValue;
        if (!st_IsValidMaterialRgba(zValue)) {
            KXU_THROW("st_IsValidMaterialRgba( zValue )");
        }
        return FindOrCreate(MakeValue(MATERIAL_COLOR_MAT_RGBA, zValue));
    });
}

// Sends the value to the method of its kind, so it passes the same range checks as a direct
// request. An unknown kind gives null and no exception, so callers have to test the result.
KxmMaterialColor* KxmMaterialColorContainer::GetInstanceFor(const MogMaterialColor& zValue)
{
    // The return type is spelled out because the branches return both a colour pointer and
    // nullptr, from which no common type can be deduced.
    return KXU_GUARD("KxmMaterialColorContainer::GetInstanceFor", [&]() -> KxmMaterialColor* {
        const double* ad = zValue.adValue;
        switch (zValue.nType) {
        case MATERIAL_COLOR_RGB:
            return GetInstanceForRGB(ad[0], ad[1], ad[2]);
        case MATERIAL_COLOR_ALPHA:
            return GetInstanceForAlpha(ad[0]);
        case MATERIAL_COLOR_RGBA:
            return GetInstanceForRGBA(ad[0], ad[1], ad[2], ad[3]);
        case MATERIAL_COLOR_MAT_STRENGTH:
            return GetInstanceForMaterialStrength(ad);
        case MATERIAL_COLOR_MAT_RGBA:
            return GetInstanceForMaterialRGBA(ad);
        default:
            return nullptr;
        }
    });
}

// Parses the text made by GetDefinitionAsText, then requests the colour as usual, so the result is
// range checked and shared like any other. An unknown kind number gives null.
KxmMaterialColor* KxmMaterialColorContainer::GetInstanceByText(const std::string& strValue)
{
    return KXU_GUARD("KxmMaterialColorContainer::GetInstanceByText", [&]() -> KxmMaterialColor* {
        char acBuffer[427];
        // Strictly smaller, because the copy below also takes the terminating null and needs
        // size() + 1 bytes.
        if (!(strValue.size() < sizeof(acBuffer))) {
            KXU_THROW("strValue.size() < sizeof(acBuffer)");
        }
        // Works on a copy because the colon is overwritten with a null, which ends the kind number
        // there for mog_atol.
        std::memcpy(acBuffer, strValue.c_str(), strValue.size() + 1);
        char* pcEndOfHeader = std::strchr(acBuffer, ':');
        KXU_ASSERT(pcEndOfHeader != NULL);
        *pcEndOfHeader = '\0';
        const int32_t nType = mog_atol(acBuffer);
        const char* acValues = pcEndOfHeader + 1;
        // Sized for the kind with the most values, so each branch below fits into it.
        double ad[NUM_VALUE_MAT_RGBA] = {};
        int nRead = 0;
        switch (nType) {
        case MATERIAL_COLOR_RGB:
            nRead = mog_sscanf(acValues, "%lg%lg%lg", &ad[0], &ad[1], &ad[2]);
            // The number of values converted must match the kind; a text with two numbers for an
            // RGB colour stops here instead of passing with a zero in the third place.
            KXU_ASSERT(nRead == NUM_VALUE_RGB);
            return GetInstanceForRGB(ad[0], ad[1], ad[2]);
        case MATERIAL_COLOR_ALPHA:
            nRead = mog_sscanf(acValues, "%lg", &ad[0]);
            KXU_ASSERT(nRead == 1);
            return GetInstanceForAlpha(ad[0]);
        case MATERIAL_COLOR_RGBA:
            nRead = mog_sscanf(acValues, "%lg%lg%lg%lg", &ad[0], &ad[1], &ad[2], &ad[3]);
            KXU_ASSERT(nRead == NUM_VALUE_RGBA);
            return GetInstanceForRGBA(ad[0], ad[1], ad[2], ad[3]);
        case MATERIAL_COLOR_MAT_STRENGTH:
            nRead = mog_sscanf(acValues, "%lg%lg%lg%lg%lg%lg%lg%lg%lg", &ad[0], &ad[1], &ad[2], &ad[3], &ad[4],
                               &ad[5], &ad[6], &ad[7], &ad[8]);
            KXU_ASSERT(nRead == NUM_VALUE_MAT_STRENGTH);
            return GetInstanceForMaterialStrength(ad);
        case MATERIAL_COLOR_MAT_RGBA:
            nRead = mog_sscanf(acValues, "%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg%lg", &ad[0], &ad[1],
                               &ad[2], &ad[3], &ad[4], &ad[5], &ad[6], &ad[7], &ad[8], &ad[9], &ad[10], &ad[11],
                               &ad[12], &ad[13], &ad[14], &ad[15], &ad[16]);
            KXU_ASSERT(nRead == NUM_VALUE_MAT_RGBA);
            return GetInstanceForMaterialRGBA(ad);
        default:
            return nullptr;
        }
    });
}

// Hands the colour to the table, which deletes it at the end unless it is removed before. There is
// no search for an equal colour here; FindOrCreate does that first.
void KxmMaterialColorContainer::InsertColorInTable(KxmMaterialColor* pColor)
{
    KXU_GUARD("KxmMaterialColorContainer::InsertColorInTable", [&] {
        KXU_ASSERT(pColor != NULL);
        // Already held when the call comes from FindOrCreate; taken here as well for calls that
        // come in directly.
        std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
        // multimap::insert places the entry after the equal keys.
        m_mapColor.insert(std::make_pair(MogGetMaterialColorHashKey(pColor->GetValue()), pColor));
    });
}

// Returns 0 when the colour was taken out, 2 when its key is negative, as for an unknown kind, and
// 3 when it is not in the table. The colour is not deleted: after a 0 the caller has to take care
// of it.
int32_t KxmMaterialColorContainer::RemoveColorFromTable(KxmMaterialColor* pColor)
{
    return KXU_GUARD("KxmMaterialColorContainer::RemoveColorFromTable", [&]() -> int32_t {
        KXU_ASSERT(pColor != NULL);
        const double dKey = MogGetMaterialColorHashKey(pColor->GetValue());
        if (dKey < 0) {
            return 2;
        }
        std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
        // Looks for the exact key without tolerance, recomputed from the colour. This finds the
        // entry only if the value has not changed since it was inserted.
        auto range = m_mapColor.equal_range(dKey);
        for (auto it = range.first; it != range.second; ++it) {
            // Compares addresses, as other colours may share the key. An equal colour that is a
            // different object stays in the table.
            if (it->second == pColor) {
                m_mapColor.erase(it);
                return 0;
            }
        }
        return 3;
    });
}

// Lists the colours in ascending key order and returns their count; with a null vector it just
// counts. Former contents of the vector are dropped. The pointers still belong to the table.
uint32_t KxmMaterialColorContainer::GetAllInstance(std::vector<KxmMaterialColor*>* pvecColor) const
{
    return KXU_GUARD("KxmMaterialColorContainer::GetAllInstance", [&] {
        // Covers both the copy and the size, so the count returned fits the list even when other
        // threads add colours.
        std::lock_guard<std::recursive_mutex> zLock(m_zMutex);
        if (pvecColor != nullptr) {
            pvecColor->clear();
            pvecColor->reserve(m_mapColor.size());
            for (const auto& entry : m_mapColor) {
                pvecColor->push_back(entry.second);
            }
        }
        return static_cast<uint32_t>(m_mapColor.size());
    });
}

// --- free functions -------------------------------------------------------------

double MogGetMaterialColorHashKey(const MogMaterialColor& zValue)
{
    // The offsets keep the smaller kinds apart for values in range: RGB keys run from 0 to 3,
    // alpha from 4 to 5, RGBA from 6 to 10. The nine-value kind runs from 11 to 11 + 8 + 128 = 147
    // and overlaps the last kind, which starts at 21, so a lookup must still compare the kind.
    const double* ad = zValue.adValue;
    switch (zValue.nType) {
    case MATERIAL_COLOR_RGB:
        return ad[0] + 0 + ad[1] + ad[2];
    case MATERIAL_COLOR_ALPHA:
        return ad[0] + 4;
    case MATERIAL_COLOR_RGBA:
        return RgbaSum(ad) + 6;
    case MATERIAL_COLOR_MAT_STRENGTH:
        return RgbaSum(ad) + 11 + ad[4] + ad[5] + ad[6] + ad[7] + ad[8];
    case MATERIAL_COLOR_MAT_RGBA:
        return RgbaSum(ad + 4) + (RgbaSum(ad) + 21) + RgbaSum(ad + 8) + RgbaSum(ad + 12) + ad[16];
    default:
        // Lies below the keys of known kinds, which start at 0 for values in range;
        // RemoveColorFromTable tests for a negative key.
        return -1;
    }
}

// The kinds must be the same: an RGB colour and an RGBA colour with equal red, green and blue are
// different here. Two values of an unknown kind are not equal either.
bool MogIsEqualMaterialColor(const MogMaterialColor& zA, const MogMaterialColor& zB)
{
    return KXU_GUARD("MogIsEqualMaterialColor", [&] { return IsWithin(zA, zB, kTolerance, nullptr); });
}

// Compares the alpha alone, also across kinds: alpha 0.5 equals RGBA 1, 0, 0, 0.5. A kind without
// an alpha of its own gives false and is not taken as opaque.
bool MogIsEqualMaterialColorAlpha(const MogMaterialColor& zA, const MogMaterialColor& zB)
{
    return KXU_GUARD("MogIsEqualMaterialColorAlpha", [&] {
        auto bHasAlpha = [](int32_t n) { return n == MATERIAL_COLOR_ALPHA || n == MATERIAL_COLOR_RGBA; };
        if (!bHasAlpha(zA.nType) || !bHasAlpha(zB.nType)) {
            return false;
        }
        double dA = 0.0;
        double dB = 0.0;
        MogConvertMaterialColorToAlpha(zA, &dA);
        MogConvertMaterialColorToAlpha(zB, &dB);
        return std::fabs(dA - dB) <= kTolerance;
    });
}

// Ignores alpha, so RGB 1, 0, 0 equals RGBA 1, 0, 0, 0.5. Other kinds give false, including the
// two material kinds.
bool MogIsEqualRgbColor(const MogMaterialColor& zA, const MogMaterialColor& zB)
{
    return KXU_GUARD("MogIsEqualRgbColor", [&] {
        auto bHasRgb = [](int32_t n) { return n == MATERIAL_COLOR_RGB || n == MATERIAL_COLOR_RGBA; };
        if (!bHasRgb(zA.nType) || !bHasRgb(zB.nType)) {
            return false;
        }
        double adA[NUM_VALUE_RGB];
        double adB[NUM_VALUE_RGB];
        MogConvertMaterialColorToRgb(zA, adA);
        MogConvertMaterialColorToRgb(zB, adB);
        for (int32_t i = 0; i < NUM_VALUE_RGB; ++i) {
            // The tolerance applies to red, green and blue separately, and a difference that is
            // not a number counts as unequal.
            if (!(std::fabs(adA[i] - adB[i]) <= kTolerance)) {
                return false;
            }
        }
        return true;
    });
}

} // namespace mox
