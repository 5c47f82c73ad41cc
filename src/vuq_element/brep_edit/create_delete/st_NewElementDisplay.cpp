#include "vuq_element/brep_edit/create_delete/st_NewElementDisplay.h"

namespace vuq {

int st_SetNewElementDisplay(AX_ELEMENT* pzElement, std::initializer_list<st_DisplayValue> azValue,
                            const AX_MATERIAL_COLOR& zColor, const st_DisplaySetters& zSetters,
                            const char** pacCallee)
{
    for (const st_DisplayValue& z : azValue) {
        if (z.iKind != ST_DISP_LAYER && z.iValue < 0)
            continue;
        if (const int iRc = zSetters.pfnSetKind(pzElement, z.iKind, z.iValue)) {
            *pacCallee = zSetters.acSetKind;
            return iRc;
        }
    }
    // As on new faces and surfaces, the default colour without transparency
    // is no colour of the element's own.
    int bDefault = 0, bOpaque = 0;
    if (ax_IsDefaultMaterialColor(zColor, &bDefault, &bOpaque) == 0 && bDefault != 0 && bOpaque != 0)
        return 0;
    if (const int iRc = zSetters.pfnSetColor(pzElement, &zColor)) {
        *pacCallee = zSetters.acSetColor;
        return iRc;
    }
    return 0;
}

} // namespace vuq
