/*
 * Creates line weld attributes, adds their properties and reads them back. Creation packs the
 * numbers into four text entries and hands them to the shared st_pmi helper, which makes the
 * attribute, relates the elements and stores the entries. The adders work through the line weld's
 * Kind, which leads to the typed adder, while the getters search by key and pass no type. Apart
 * from ax_GetLineWeldAllProperty, the entry points run inside a guard with 99 as its fallback
 * code.
 */
#include "vuq_element/qox3_interface/ax_CreateLineWeld.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "mox_utility/base/KxuGuard.h"

using namespace st_pmi;

namespace {

// Pairs the typed adder with its name, so that the shared AddText, AddPoint and AddPosition can
// add to a line weld through it.
const Kind s_zLineWeld = {"ax_AddLineWeldProperty", ax_AddLineWeldProperty};

// In the header's formats one side takes 8 + 8 + 25 + 25 = 66 characters. Neither array is tested
// here, so the caller must have refused null ones.
std::string st_Side(const int* aiSide, const double* adSide)
{
    return FormatInt(aiSide[0]) + FormatInt(aiSide[1]) + FormatReal(adSide[0]) + FormatReal(adSide[1]);
}

} // namespace

int ax_CreateLineWeld(int nElement, AX_ELEMENT** apzElement, int iLayer, int iVisible, int iPickable, int iColor,
                      int iLineDisp1, int iLineDisp2, int iLineDisp3, int iLineDisp4, int iLineDisp5,
                      const int* aiSide0, const double* adSide0, const int* aiSide1, const double* adSide1,
                      AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateLineWeld";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzOwner = nullptr;
        // The count goes in by address, so the call below uses whatever value ChooseOwner leaves
        // in it. The closing 2 is the code for an unknown common body.
        if (const int iRc = ChooseOwner(acName, &nElement, apzElement, true, &pzOwner, 2))
            return iRc;
        // Id -1 asks for one above the owner's largest. Inner codes collapse into 4: a null side
        // array gives 6 from ax_CreateLineWeld2 but 4 from here.
        if (ax_CreateLineWeld2(-1, pzOwner, nElement, apzElement, iLayer, iVisible, iPickable, iColor, iLineDisp1,
                               iLineDisp2, iLineDisp3, iLineDisp4, iLineDisp5, aiSide0, adSide0, aiSide1, adSide1,
                               ppzAttr) != 0)
            return ax_Fail(acName, 4, "ax_CreateLineWeld2");
        return 0;
    });
}

int ax_CreateLineWeld2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement, int iLayer, int iVisible,
                       int iPickable, int iColor, int iLineDisp1, int iLineDisp2, int iLineDisp3, int iLineDisp4,
                       int iLineDisp5, const int* aiSide0, const double* adSide0, const int* aiSide1,
                       const double* adSide1, AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateLineWeld2";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Has to come before the entries are built, because st_Side reads two values from each
        // array.
        if (aiSide0 == nullptr || adSide0 == nullptr || aiSide1 == nullptr || adSide1 == nullptr)
            return ax_Fail(acName, 6, "NULL input");
        // Visible and pickable are written as given, not reduced to 0 or 1 as ax_CreateLocator
        // does.
        const std::vector<std::string> vEntry = {
            FormatInt(iLayer) + FormatInt(iVisible) + FormatInt(iPickable) + FormatInt(iColor),
            FormatInt(iLineDisp1) + FormatInt(iLineDisp2) + FormatInt(iLineDisp3) + FormatInt(iLineDisp4) +
                FormatInt(iLineDisp5),
            st_Side(aiSide0, adSide0),
            st_Side(aiSide1, adSide1),
        };
        // The codes in braces stand, in order, for no free id, creation, relating and value
        // entries.
        return CreateRelated(acName, PMI_LINE_WELD, iId, pzOwner, nElement, apzElement, vEntry, {2, 3, 5, 6},
                             ppzAttr);
    });
}

int ax_AddLineWeldProperty(AX_ELEMENT* pzAttr, const char* acKey, const char* acText)
{
    const char* const acName = "ax_AddLineWeldProperty";
    return KXU_GUARD_RC(acName, 99, [&] { return AddTypedProperty(acName, PMI_LINE_WELD, pzAttr, acKey, acText); });
}

int ax_AddLineWeldArrowHead(AX_ELEMENT* pzAttr, const double* adPoint)
{
    const char* const acName = "ax_AddLineWeldArrowHead";
    return KXU_GUARD_RC(acName, 99, [&] { return AddPoint(acName, s_zLineWeld, pzAttr, "ARWPOSI", adPoint); });
}

int ax_AddLineWeldName(AX_ELEMENT* pzAttr, const char* acText)
{
    const char* const acName = "ax_AddLineWeldName";
    return KXU_GUARD_RC(acName, 99, [&] { return AddText(acName, s_zLineWeld, pzAttr, "ID", acText, 1); });
}

int ax_AddLineWeldPosition(AX_ELEMENT* pzAttr, const double* adPosition, const double* adDirection,
                           const double* adNormal)
{
    const char* const acName = "ax_AddLineWeldPosition";
    return KXU_GUARD_RC(acName, 99, [&] {
        return AddPosition(acName, s_zLineWeld, pzAttr, adPosition, adDirection, adNormal);
    });
}

int ax_GetLineWeldArwPosi(AX_ELEMENT* pzAttr, int* pbFound, double* adPoint)
{
    const char* const acName = "ax_GetLineWeldArwPosi";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzAttr, "ARWPOSI", 3, pbFound, adPoint, OPTIONAL, 21); });
}

int ax_GetLineWeldName(AX_ELEMENT* pzAttr, int* pbFound, char* pcName)
{
    const char* const acName = "ax_GetLineWeldName";
    // The buffer must hold 81 characters here, whereas a locator name needs 257.
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzAttr, "ID", pbFound, pcName, PMI_NAME_LENGTH, REQUIRED); });
}

int ax_GetLineWeldNote(AX_ELEMENT* pzAttr, int* abFound, double* adPosition, double* adDirection, double* adNormal)
{
    const char* const acName = "ax_GetLineWeldNote";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Each row gives the key, its number of reals, the target and the code returned when the
        // text does not parse; the row order is the order of the flags in abFound.
        const ScanKey azKey[] = {
            {"POSI", 3, adPosition, 21},
            {"DIRC", 3, adDirection, 22},
            {"NORM", 3, adNormal, 23},
        };
        return ScanFirstReals(acName, pzAttr, abFound, azKey, 3);
    });
}

int ax_GetLineWeldProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetLineWeldProperty";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzAttr, acKey, pbFound, pcText, PMI_TEXT_LENGTH, OPTIONAL); });
}

int ax_GetLineWeldAllProperty(AX_ELEMENT* pzAttr, int* pnCount, char*** pppKey, char*** pppText)
{
    return ax_GetAttributeAllProperty(pzAttr, pnCount, pppKey, pppText);
}
