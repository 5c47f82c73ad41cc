/*
 * Reduces a colour value to RGBA, RGB or opacity, or widens it to material strength or material
 * RGBA, switching on its kind. The RGBA conversion is the common step: both reductions and both
 * widenings go through it for plain colours. Going from material RGBA to strength is the hard
 * direction: the st_ helpers look for a base colour of which the others are scaled copies. Results
 * go straight into the caller's array, so a throw part way can leave it partly written.
 */
#include "mox_model/scope/KxmMaterialColorConvert.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace mox {

namespace {

// Limits the spread between ratios already computed, while 1e-15 decides whether a component
// counts as zero before dividing.
const double kSplitTolerance = 1e-12;
const double kNearZero = 1e-15;

// The ratio of two non-negative components. Both nearly zero fits any scale
// and reads -1; a nearly zero denominator alone cannot be related.
bool st_SplitColorValue(double dNumerator, double dDenominator, double* pnValue)
{
    return KXU_GUARD("st_SplitColorValue", [&] {
        // NaN fails here too, as any comparison with it is false. Negative input must stop here
        // because -1 marks a zero pair.
        KXU_ASSERT(0 <= dNumerator && 0 <= dDenominator);
        KXU_ASSERT(pnValue != NULL);
        if (dDenominator > kNearZero) {
            *pnValue = dNumerator / dDenominator;
            return true;
        }
        if (dNumerator > kNearZero) {
            *pnValue = 0.0;
            return false;
        }
        *pnValue = -1.0;
        return true;
    });
}

// Whether n is d scaled by one factor.
bool st_SplitRgba(const double* adNumerator, const double* adDenominator, double* pdFactor)
{
    // All usable ratios must agree: {0.25, 0, 0.25, 0.5} over {0.5, 0, 0.5, 1} gives 0.5, -1, 0.5,
    // 0.5, so the factor is 0.5. The factor is written only on success.
    return KXU_GUARD("st_SplitRgba", [&] {
        double adRatio[NUM_VALUE_RGBA];
        for (int32_t i = 0; i < NUM_VALUE_RGBA; ++i) {
            if (!st_SplitColorValue(adNumerator[i], adDenominator[i], &adRatio[i])) {
                return false;
            }
        }
        // Starting at 0 keeps the -1 marks from winning. If every pair is zero, the split succeeds
        // with factor 0.
        double dMax = 0.0;
        for (int32_t i = NUM_VALUE_RGBA - 1; i >= 0; --i) {
            if (adRatio[i] > dMax) {
                dMax = adRatio[i];
            }
        }
        for (int32_t i = 0; i < NUM_VALUE_RGBA; ++i) {
            // The negated comparison also rejects a NaN ratio, as from infinity over infinity.
            // Testing for exactly -1 works because real ratios are not negative.
            if (!(std::fabs(dMax - adRatio[i]) <= kSplitTolerance) && adRatio[i] != -1.0) {
                return false;
            }
        }
        *pdFactor = dMax;
        return true;
    });
}

// a dominates b component by component and b is a scaled by one factor.
bool st_IsLargeRgba(const double* adA, const double* adB)
{
    // Comparing first keeps the usable ratios of b over a at 1 or below. Equal colours dominate
    // each other, so the caller's order of tests decides a tie.
    return KXU_GUARD("st_IsLargeRgba", [&] {
        for (int32_t i = 0; i < NUM_VALUE_RGBA; ++i) {
            if (adA[i] < adB[i]) {
                return false;
            }
        }
        double dFactor = 0.0;
        return st_SplitRgba(adB, adA, &dFactor);
    });
}

void CopyRgba(const double* adSource, double* adDest)
{
    for (int32_t i = 0; i < NUM_VALUE_RGBA; ++i) {
        adDest[i] = adSource[i];
    }
}

} // namespace

void MogConvertMaterialColorToRgba(const MogMaterialColor& zValue, double adRgba[NUM_VALUE_RGBA])
{
    KXU_GUARD("MogConvertMaterialColorToRgba", [&] {
        if (adRgba == nullptr) {
            KXU_THROW("NULL input");
        }
        const double* ad = zValue.adValue;
        switch (zValue.nType) {
        case MATERIAL_COLOR_RGB:
            adRgba[0] = ad[0];
            adRgba[1] = ad[1];
            adRgba[2] = ad[2];
            adRgba[3] = 1.0;
            break;
        case MATERIAL_COLOR_ALPHA:
            KXU_THROW("RGB is not defined.");
        case MATERIAL_COLOR_RGBA:
            CopyRgba(ad, adRgba);
            break;
        case MATERIAL_COLOR_MAT_STRENGTH: {
            // The mean of s1 and s2 scales all four components, opacity included: base {1, 0.5, 0,
            // 1} with 0.2 and 0.6 gives factor 0.4 and so {0.4, 0.2, 0, 0.4}.
            const double dFactor = (ad[4] + ad[5]) * 0.5;
            for (int32_t i = 0; i < NUM_VALUE_RGBA; ++i) {
                adRgba[i] = ad[i] * dFactor;
            }
            break;
        }
        case MATERIAL_COLOR_MAT_RGBA:
            for (int32_t i = 0; i < NUM_VALUE_RGBA; ++i) {
                adRgba[i] = ad[i] * 0.5 + ad[4 + i] * 0.5;
            }
            break;
        default:
            KXU_THROW("Invalid type of color");
        }
    });
}

void MogConvertMaterialColorToRgb(const MogMaterialColor& zValue, double adRgb[NUM_VALUE_RGB])
{
    KXU_GUARD("MogConvertMaterialColorToRgb", [&] {
        if (adRgb == nullptr) {
            KXU_THROW("NULL input");
        }
        // Tested here so that the alpha kind reports this text. An unknown kind gets its error
        // from the RGBA conversion below.
        if (zValue.nType == MATERIAL_COLOR_ALPHA) {
            KXU_THROW("not supported color type");
        }
        double adRgba[NUM_VALUE_RGBA];
        if (zValue.nType == MATERIAL_COLOR_RGB) {
            CopyRgba(zValue.adValue, adRgba);
        } else {
            MogConvertMaterialColorToRgba(zValue, adRgba);
        }
        adRgb[0] = adRgba[0];
        adRgb[1] = adRgba[1];
        adRgb[2] = adRgba[2];
    });
}

void MogConvertMaterialColorToAlpha(const MogMaterialColor& zValue, double* pdAlpha)
{
    KXU_GUARD("MogConvertMaterialColorToAlpha", [&] {
        if (pdAlpha == nullptr) {
            KXU_THROW("NULL input");
        }
        // Must come before the RGBA conversion, which throws for the alpha kind.
        if (zValue.nType == MATERIAL_COLOR_ALPHA) {
            *pdAlpha = zValue.adValue[0];
            return;
        }
        double adRgba[NUM_VALUE_RGBA];
        MogConvertMaterialColorToRgba(zValue, adRgba);
        *pdAlpha = adRgba[3];
    });
}

void MogConvertMaterialColorToMaterialRgba(const MogMaterialColor& zValue, const double adC3Default[NUM_VALUE_RGBA],
                                           const double adC4Default[NUM_VALUE_RGBA], double dShininessDefault,
                                           double adMaterialRgba[NUM_VALUE_MAT_RGBA])
{
    KXU_GUARD("MogConvertMaterialColorToMaterialRgba", [&] {
        if (adMaterialRgba == nullptr) {
            KXU_THROW("NULL input");
        }
        const double* ad = zValue.adValue;
        switch (zValue.nType) {
        case MATERIAL_COLOR_RGB:
        case MATERIAL_COLOR_RGBA: {
            // Only the two plain kinds read the default colours, so the other kinds accept null
            // for them.
            KXU_ASSERT(adC3Default != NULL && adC4Default != NULL);
            double adRgba[NUM_VALUE_RGBA];
            MogConvertMaterialColorToRgba(zValue, adRgba);
            CopyRgba(adRgba, adMaterialRgba);
            // With c1 and c2 alike, their mean, which is what the RGBA conversion forms, is the
            // same colour again.
            CopyRgba(adRgba, adMaterialRgba + 4);
            CopyRgba(adC3Default, adMaterialRgba + 8);
            CopyRgba(adC4Default, adMaterialRgba + 12);
            adMaterialRgba[16] = dShininessDefault;
            break;
        }
        case MATERIAL_COLOR_ALPHA:
            KXU_THROW("not supported color type");
        case MATERIAL_COLOR_MAT_STRENGTH:
            // Colour k is the base times its factor: base red 0.5 with s4 0.1 puts 0.05 at index
            // 12. The output must not overlap zValue, whose factors are still read after the first
            // colours are written.
            for (int32_t k = 0; k < 4; ++k) {
                for (int32_t i = 0; i < NUM_VALUE_RGBA; ++i) {
                    adMaterialRgba[4 * k + i] = ad[i] * ad[4 + k];
                }
            }
            adMaterialRgba[16] = ad[8];
            break;
        case MATERIAL_COLOR_MAT_RGBA:
            for (int32_t i = 0; i < NUM_VALUE_MAT_RGBA; ++i) {
                adMaterialRgba[i] = ad[i];
            }
            break;
        default:
            KXU_THROW("Invalid type of color");
        }
    });
}

void MogConvertMaterialColorToMaterialStrength(const MogMaterialColor& zValue, double dS3Default, double dS4Default,
                                               double dShininessDefault,
                                               double adMaterialStrength[NUM_VALUE_MAT_STRENGTH])
{
    KXU_GUARD("MogConvertMaterialColorToMaterialStrength", [&] {
        if (adMaterialStrength == nullptr) {
            KXU_THROW("NULL input");
        }
        const double* ad = zValue.adValue;
        switch (zValue.nType) {
        case MATERIAL_COLOR_RGB:
        case MATERIAL_COLOR_RGBA:
            MogConvertMaterialColorToRgba(zValue, adMaterialStrength);
            // Factors of 1 for s1 and s2 make a later reduction to RGBA return the base unchanged.
            adMaterialStrength[4] = 1.0;
            adMaterialStrength[5] = 1.0;
            adMaterialStrength[6] = dS3Default;
            adMaterialStrength[7] = dS4Default;
            adMaterialStrength[8] = dShininessDefault;
            break;
        case MATERIAL_COLOR_ALPHA:
            KXU_THROW("not supported color type");
        case MATERIAL_COLOR_MAT_STRENGTH:
            for (int32_t i = 0; i < NUM_VALUE_MAT_STRENGTH; ++i) {
                adMaterialStrength[i] = ad[i];
            }
            break;
        case MATERIAL_COLOR_MAT_RGBA: {
            const double* c1 = ad;
            const double* c2 = ad + 4;
            const double* c3 = ad + 8;
            const double* c4 = ad + 12;
            // Written before the colours are examined, so both outcomes below keep it, and it
            // remains set if a ratio check throws.
            adMaterialStrength[8] = ad[16];
            const double* pBase = nullptr;
            // c1 is tried first and wins a tie. One of the two must be a scaled copy of the other,
            // nowhere larger, to give a base.
            if (st_IsLargeRgba(c1, c2)) {
                pBase = c1;
            } else if (st_IsLargeRgba(c2, c1)) {
                pBase = c2;
            }
            if (pBase == nullptr) {
                // The first two colours are unrelated: their mean is the base.
                for (int32_t i = 0; i < NUM_VALUE_RGBA; ++i) {
                    adMaterialStrength[i] = c1[i] * 0.5 + c2[i] * 0.5;
                }
                // c3 and c4 are not compared with the mean; the caller's defaults replace them.
                adMaterialStrength[4] = 1.0;
                adMaterialStrength[5] = 1.0;
                adMaterialStrength[6] = dS3Default;
                adMaterialStrength[7] = dS4Default;
                break;
            }
            // A larger related colour takes over as base, and c4 is then measured against the
            // winner. Scales 0.5, 0.25, 1 and 0.1 of one colour make c3 the base, with those same
            // numbers as factors.
            if (st_IsLargeRgba(c3, pBase)) {
                pBase = c3;
            }
            if (st_IsLargeRgba(c4, pBase)) {
                pBase = c4;
            }
            double adBase[NUM_VALUE_RGBA];
            CopyRgba(pBase, adBase);
            CopyRgba(adBase, adMaterialStrength);
            const double adDefault[4] = {0.0, 0.0, dS3Default, dS4Default};
            const double* apColor[4] = {c1, c2, c3, c4};
            for (int32_t k = 0; k < 4; ++k) {
                // A colour that is no scaled copy of the base loses its own components and takes
                // its default: {0.3, 0.3, 0.3, 0.3} over {0.5, 0, 0.5, 1} fails on the zero. An
                // all-zero colour does split, with factor 0, and ignores the default.
                double dFactor = 0.0;
                adMaterialStrength[4 + k] = st_SplitRgba(apColor[k], adBase, &dFactor) ? dFactor : adDefault[k];
            }
            break;
        }
        default:
            KXU_THROW("Invalid type of color");
        }
    });
}

} // namespace mox
