/*
 * Creates zone attributes in the model, adds properties to them and reads those back.
 * ax_CreateGDTZone picks the owner from the first related element and calls ax_CreateGDTZone2,
 * which checks the input, settles an id that is unique in the model and leaves the creation to
 * CreateRelated. The adders turn their values into text and store it under fixed keys through
 * ax_AddGDTProperty; the getters search the zone's property list for the same keys, so a key or
 * number format must change on both sides together.
 */
#include "vuq_element/qox3_interface/ax_CreateGDTZone.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuGuard.h"

using namespace st_pmi;

namespace {

// Gives the shared AddText and AddValue the typed adder to write through, so that every specific
// adder below also refuses attributes that are not zones.
const Kind s_zZone = {"ax_AddGDTProperty", ax_AddGDTProperty};

// Both limits are valid kinds, so four values pass: 0, 1, 2 and 3.
enum : int {
    ST_ZONE_KIND_MIN = 0,
    ST_ZONE_KIND_MAX = 3,
};

} // namespace

int ax_CreateGDTZone(int iId, double dTolerance, int iKind, int nElement, AX_ELEMENT** apzElement,
                     AX_ELEMENT** ppzZone)
{
    const char* const acName = "ax_CreateGDTZone";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzOwner = nullptr;
        // A positive count without an array skips the owner lookup; ax_CreateGDTZone2 then refuses
        // it, and the caller gets 4.
        if (nElement > 0 && apzElement != nullptr) {
            if (ax_GetAttrOwner(apzElement[0], nullptr, &pzOwner) != 0)
                return ax_Fail(acName, 2, "ax_GetAttrOwner");
        }
        if (pzOwner == nullptr)
            pzOwner = reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
        // The code from inside is not passed on: an id already taken gives -1 there but 4 here.
        if (ax_CreateGDTZone2(iId, pzOwner, dTolerance, iKind, nElement, apzElement, ppzZone) != 0)
            return ax_Fail(acName, 4, "ax_CreateGDTZone2");
        return 0;
    });
}

int ax_CreateGDTZone2(int iId, AX_ELEMENT* pzOwner, double dTolerance, int iKind, int nElement,
                      AX_ELEMENT** apzElement, AX_ELEMENT** ppzZone)
{
    const char* const acName = "ax_CreateGDTZone2";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Done before the id is looked up, so bad input costs no search and creates nothing.
        if (iKind < ST_ZONE_KIND_MIN || iKind > ST_ZONE_KIND_MAX || nElement < 0 ||
            (nElement > 0 && apzElement == nullptr))
            return ax_Fail(acName, 1, "Invaild Input");
        // The largest attribute id of the whole model, not of the owner, because an id must not
        // repeat in another body either.
        int iMax = -1;
        if (ax_mxatid(&iMax) != 0)
            return ax_Fail(acName, 2, "ax_mxatid");
        // With a largest id of 9, -1 becomes 10, while 5 and 9 are both refused, even if 5 is
        // unused: comparing with the maximum proves an id free without searching for it.
        if (iId < 0)
            iId = iMax + 1;
        else if (iId <= iMax)
            return ax_Fail(acName, -1, "already exist ID");
        const std::vector<std::string> vEntry = {FormatReal(dTolerance), FormatInt(iKind)};
        // The numbers in braces are the return codes for CreateRelated's steps and have to match
        // the list in the header. Both value entries are formatted beforehand, tolerance first.
        return CreateRelated(acName, PMI_GDT_ZONE, iId, pzOwner, nElement, apzElement, vEntry, {2, 3, 4, 5}, ppzZone);
    });
}

int ax_AddGDTProperty(AX_ELEMENT* pzZone, const char* acKey, const char* acText)
{
    const char* const acName = "ax_AddGDTProperty";
    // Reads the attribute's type before adding, so a frame or datum passed here is refused with 2.
    return KXU_GUARD_RC(acName, 99, [&] { return AddTypedProperty(acName, PMI_GDT_ZONE, pzZone, acKey, acText); });
}

int ax_AddGDTName(AX_ELEMENT* pzZone, const char* acText)
{
    const char* const acName = "ax_AddGDTName";
    // The last argument is the code for failure, so callers of the specific adders get 1 where
    // ax_AddGDTProperty itself tells 1, 2 and 3 apart.
    return KXU_GUARD_RC(acName, 99, [&] { return AddText(acName, s_zZone, pzZone, "ID", acText, 1); });
}

int ax_AddGDTPrefix(AX_ELEMENT* pzZone, const char* acText)
{
    const char* const acName = "ax_AddGDTPrefix";
    return KXU_GUARD_RC(acName, 99, [&] { return AddText(acName, s_zZone, pzZone, "PREFIX", acText, 1); });
}

int ax_AddGDTPostfix(AX_ELEMENT* pzZone, const char* acText)
{
    const char* const acName = "ax_AddGDTPostfix";
    return KXU_GUARD_RC(acName, 99, [&] { return AddText(acName, s_zZone, pzZone, "POSTFIX", acText, 1); });
}

int ax_AddGDTFormTol(AX_ELEMENT* pzZone, int iFormTolerance)
{
    const char* const acName = "ax_AddGDTFormTol";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A negative value means no form tolerance: the call succeeds, stores nothing and does not
        // even look at the zone.
        if (iFormTolerance < 0)
            return 0;
        return AddValue(acName, s_zZone, pzZone, "FORMTOL", FormatInt(iFormTolerance), 1);
    });
}

int ax_AddGDTSymbol(AX_ELEMENT* pzZone, int iFirst, int iSecond)
{
    const char* const acName = "ax_AddGDTSymbol";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Both numbers share one text of two fields, eight characters each: 5 and 6 make 16
        // characters. Calling again adds a further symbol and keeps the earlier one.
        return AddValue(acName, s_zZone, pzZone, "SYMBOL", FormatInt(iFirst) + FormatInt(iSecond), 1);
    });
}

int ax_AddGDTTextSize(AX_ELEMENT* pzZone, double dSize)
{
    const char* const acName = "ax_AddGDTTextSize";
    return KXU_GUARD_RC(acName, 99, [&] { return AddValue(acName, s_zZone, pzZone, "SIZE", FormatReal(dSize), 1); });
}

int ax_GetGDTAllProperty(AX_ELEMENT* pzZone, int* pnCount, char*** pppKey, char*** pppText)
{
    return ax_GetAttributeAllProperty(pzZone, pnCount, pppKey, pppText);
}

int ax_GetGDTProperty(AX_ELEMENT* pzZone, const char* acKey, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetGDTProperty";
    // The caller's buffer needs 257 characters, PMI_TEXT_LENGTH and the closing zero, as no size
    // is passed.
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzZone, acKey, pbFound, pcText, PMI_TEXT_LENGTH, OPTIONAL); });
}

int ax_GetGDTName(AX_ELEMENT* pzZone, int* pbFound, char* pcName)
{
    const char* const acName = "ax_GetGDTName";
    // REQUIRED makes a null name buffer an error, unlike OPTIONAL in ax_GetGDTProperty.
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzZone, "ID", pbFound, pcName, PMI_NAME_LENGTH, REQUIRED); });
}

int ax_GetGDTFormTol(AX_ELEMENT* pzZone, int* pbFound, int* piFormTolerance)
{
    const char* const acName = "ax_GetGDTFormTol";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetInt(acName, pzZone, "FORMTOL", pbFound, piFormTolerance, OPTIONAL, 31); });
}

int ax_GetGDTPrePostfix(AX_ELEMENT* pzZone, int* pbFoundPrefix, int* pbFoundPostfix, char* pcPrefix,
                        char* pcPostfix)
{
    const char* const acName = "ax_GetGDTPrePostfix";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The flags must exist because the loop below uses them as its own state, not just as
        // results.
        if (pbFoundPrefix == nullptr || pbFoundPostfix == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *pbFoundPrefix = *pbFoundPostfix = 0;
        PropertyList zList;
        if (zList.Read(pzZone) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
        // Ends as soon as both flags are set. With "POSTFIX" M, "PREFIX" DIA, "PREFIX" SR it stops
        // at DIA; a key repeated before the other one is seen overwrites the text copied earlier.
        for (int i = 0; i < zList.Count() && !(*pbFoundPrefix && *pbFoundPostfix); ++i) {
            if (zList.IsKey(i, "PREFIX")) {
                // A null buffer skips only the copy; the flag is still set, so a caller can ask
                // for presence alone.
                if (pcPrefix != nullptr)
                    CopyText(zList.Text(i), pcPrefix, PMI_NAME_LENGTH);
                *pbFoundPrefix = 1;
            } else if (zList.IsKey(i, "POSTFIX")) {
                if (pcPostfix != nullptr)
                    CopyText(zList.Text(i), pcPostfix, PMI_NAME_LENGTH);
                *pbFoundPostfix = 1;
            }
        }
        return 0;
    });
}

int ax_GetGDTSymbol(AX_ELEMENT* pzZone, int* pnSymbol, int** ppiFirst, int** ppiSecond)
{
    const char* const acName = "ax_GetGDTSymbol";
    // The arrays it returns belong to the caller, who releases them with ax_free; either may be
    // left out with null.
    return KXU_GUARD_RC(acName, 99, [&] { return GetSymbols(acName, pzZone, pnSymbol, ppiFirst, ppiSecond); });
}

int ax_GetGDTTextSize(AX_ELEMENT* pzZone, double* pdSize)
{
    const char* const acName = "ax_GetGDTTextSize";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pdSize == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        PropertyList zList;
        // On this failure *pdSize is still untouched; the -1.0 for a missing size is set only once
        // the properties could be read.
        if (zList.Read(pzZone) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
        *pdSize = -1.0;
        // Parsed into a local first, so that a text that is not a number leaves the caller's -1.0
        // in place. The result is 0 in that case too.
        double dSize = -1.0;
        if (ParseReals(zList.First("SIZE"), 1, &dSize))
            *pdSize = dSize;
        return 0;
    });
}
