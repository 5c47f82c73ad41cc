/*
 * Combines two material colours by converting the wanted part of each and writing the result into
 * one. The conversions are done before *pzOut is written, so a failure leaves it untouched.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/st_MaterialMix.h"

int st_TakeRgb(const AX_MATERIAL_COLOR& zSource, const AX_MATERIAL_COLOR* pzTarget, AX_MATERIAL_COLOR* pzOut)
{
    double adRgb[3];
    if (const int iRc = ax_ConvertMaterialColorToRgb(zSource, adRgb))
        return iRc;
    if (pzTarget != nullptr) {
        double dAlpha = 0.0;
        if (const int iRc = ax_ConvertMaterialColorToAlpha(*pzTarget, &dAlpha))
            return iRc;
        *pzOut = *pzTarget;
        pzOut->nType = mox::MATERIAL_COLOR_RGBA;
        // In the RGBA form the values 0 to 2 are the RGB part and value 3 is the alpha.
        pzOut->adValue[3] = dAlpha;
    } else {
        *pzOut = zSource;
        pzOut->nType = mox::MATERIAL_COLOR_RGB;
    }
    for (int i = 0; i < 3; ++i)
        pzOut->adValue[i] = adRgb[i];
    return 0;
}

int st_TakeAlpha(const AX_MATERIAL_COLOR& zSource, const AX_MATERIAL_COLOR* pzTarget, AX_MATERIAL_COLOR* pzOut)
{
    double dAlpha = 0.0;
    if (const int iRc = ax_ConvertMaterialColorToAlpha(zSource, &dAlpha))
        return iRc;
    if (pzTarget != nullptr) {
        double adRgb[3];
        if (const int iRc = ax_ConvertMaterialColorToRgb(*pzTarget, adRgb))
            return iRc;
        *pzOut = *pzTarget;
        pzOut->nType = mox::MATERIAL_COLOR_RGBA;
        for (int i = 0; i < 3; ++i)
            pzOut->adValue[i] = adRgb[i];
        pzOut->adValue[3] = dAlpha;
    } else {
        *pzOut = zSource;
        pzOut->nType = mox::MATERIAL_COLOR_ALPHA;
        // The alpha form keeps its value at index 0, not at index 3 as RGBA does.
        pzOut->adValue[0] = dAlpha;
    }
    return 0;
}
