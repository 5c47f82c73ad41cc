#include "vuq_element/qox3_interface/ax_CreateSpotWeld.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "mox_utility/base/KxuGuard.h"

using namespace st_pmi;

namespace {

const Kind s_zSpotWeld = {"ax_AddSpotWeldProperty", ax_AddSpotWeldProperty};

} // namespace

int ax_CreateSpotWeld(int nElement, AX_ELEMENT** apzElement, int iLayer, int iVisible, int iPickable, int iColor,
                      int iSubType, int iCritical, int iLineType, int iLineWidth, AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateSpotWeld";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzOwner = nullptr;
        if (const int iRc = ChooseOwner(acName, &nElement, apzElement, true, &pzOwner, 2))
            return iRc;
        if (ax_CreateSpotWeld2(-1, pzOwner, nElement, apzElement, iLayer, iVisible, iPickable, iColor, iSubType,
                               iCritical, iLineType, iLineWidth, ppzAttr) != 0)
            return ax_Fail(acName, 4, "ax_CreateSpotWeld2");
        return 0;
    });
}

int ax_CreateSpotWeld2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement, int iLayer, int iVisible,
                       int iPickable, int iColor, int iSubType, int iCritical, int iLineType, int iLineWidth,
                       AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateSpotWeld2";
    return KXU_GUARD_RC(acName, 99, [&] {
        const std::vector<std::string> vEntry = {
            FormatInt(iLayer) + FormatInt(iVisible) + FormatInt(iPickable) + FormatInt(iColor),
            FormatInt(iSubType) + FormatInt(iCritical) + FormatInt(iLineType) + FormatInt(iLineWidth),
        };
        return CreateRelated(acName, PMI_SPOT_WELD, iId, pzOwner, nElement, apzElement, vEntry, {2, 3, 5, 6},
                             ppzAttr);
    });
}

int ax_AddSpotWeldProperty(AX_ELEMENT* pzAttr, const char* acKey, const char* acText)
{
    const char* const acName = "ax_AddSpotWeldProperty";
    return KXU_GUARD_RC(acName, 99, [&] { return AddTypedProperty(acName, PMI_SPOT_WELD, pzAttr, acKey, acText); });
}

int ax_AddSpotWeldDiameter(AX_ELEMENT* pzAttr, double dDiameter)
{
    const char* const acName = "ax_AddSpotWeldDiameter";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return AddValue(acName, s_zSpotWeld, pzAttr, "DIAMETER", FormatReal(dDiameter), 2); });
}

int ax_AddSpotWeldName(AX_ELEMENT* pzAttr, const char* acText)
{
    const char* const acName = "ax_AddSpotWeldName";
    return KXU_GUARD_RC(acName, 99, [&] { return AddText(acName, s_zSpotWeld, pzAttr, "ID", acText, 1); });
}

int ax_AddSpotWeldPosition(AX_ELEMENT* pzAttr, const double* adPosition, const double* adDirection,
                           const double* adNormal)
{
    const char* const acName = "ax_AddSpotWeldPosition";
    return KXU_GUARD_RC(acName, 99, [&] {
        return AddPosition(acName, s_zSpotWeld, pzAttr, adPosition, adDirection, adNormal);
    });
}

int ax_GetSpotWeldDiameter(AX_ELEMENT* pzAttr, int* pbFound, double* pdDiameter)
{
    const char* const acName = "ax_GetSpotWeldDiameter";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzAttr, "DIAMETER", 1, pbFound, pdDiameter, REQUIRED, 21); });
}

int ax_GetSpotWeldDirection(AX_ELEMENT* pzAttr, int* pbFound, double* adDirection)
{
    const char* const acName = "ax_GetSpotWeldDirection";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzAttr, "DIRC", 3, pbFound, adDirection, REQUIRED, 21); });
}

int ax_GetSpotWeldNormal(AX_ELEMENT* pzAttr, int* pbFound, double* adNormal)
{
    const char* const acName = "ax_GetSpotWeldNormal";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzAttr, "NORM", 3, pbFound, adNormal, OPTIONAL, 31); });
}

int ax_GetSpotWeldPosition(AX_ELEMENT* pzAttr, int* pbFound, double* adPosition)
{
    const char* const acName = "ax_GetSpotWeldPosition";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzAttr, "POSI", 3, pbFound, adPosition, OPTIONAL, 31); });
}

int ax_GetSpotWeldName(AX_ELEMENT* pzAttr, int* pbFound, char* pcName)
{
    const char* const acName = "ax_GetSpotWeldName";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzAttr, "ID", pbFound, pcName, PMI_NAME_LENGTH, OPTIONAL); });
}

int ax_GetSpotWeldProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetSpotWeldProperty";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzAttr, acKey, pbFound, pcText, PMI_TEXT_LENGTH, OPTIONAL); });
}

int ax_GetSpotWeldAllProperty(AX_ELEMENT* pzAttr, int* pnCount, char*** pppKey, char*** pppText)
{
    return ax_GetAttributeAllProperty(pzAttr, pnCount, pppKey, pppText);
}
