/*
 * Creates datums as attributes related to other elements, and adds and reads their keyed property
 * texts. ax_CreateDatum picks the owner and passes on to ax_CreateDatum2, which settles the id,
 * checks the input, builds the two value entries and leaves creating and relating to
 * CreateRelated. The adders and getters are thin: they choose a key, a count and the return codes,
 * and the helpers of st_pmi do the work. ax_GetDatumArowPosi2 is the exception and walks the
 * property list itself.
 */
#include "vuq_element/qox3_interface/ax_CreateDatum.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "mox_utility/base/KxuGuard.h"

using namespace st_pmi;

namespace {

// Pairs the datum adder with its name, so that the shared helpers for points and positions can be
// told which adder to use.
const Kind s_zDatum = {"ax_AddDatumProperty", ax_AddDatumProperty};

enum : int {
    ST_SECOND_MIN = 0,
    ST_SECOND_MAX = 3,
};

} // namespace

int ax_CreateDatum(int iId, int iKind, int iSecond, int iColor, int nElement, AX_ELEMENT** apzElement,
                   const char* acLabel, AX_ELEMENT** ppzDatum)
{
    const char* const acName = "ax_CreateDatum";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzOwner = nullptr;
        // The count goes in by address and is used again below, so the creation sees it as
        // ChooseOwner leaves it.
        if (const int iRc = ChooseOwner(acName, &nElement, apzElement, false, &pzOwner, 2))
            return iRc;
        // Whatever code the inner call returns, the caller gets 4; call ax_CreateDatum2 directly
        // to tell the causes apart.
        if (ax_CreateDatum2(iId, pzOwner, iKind, iSecond, iColor, nElement, apzElement, acLabel, ppzDatum) != 0)
            return ax_Fail(acName, 4, "ax_CreateDatum2");
        return 0;
    });
}

int ax_CreateDatum2(int iId, AX_ELEMENT* pzOwner, int iKind, int iSecond, int iColor, int nElement,
                    AX_ELEMENT** apzElement, const char* acLabel, AX_ELEMENT** ppzDatum)
{
    const char* const acName = "ax_CreateDatum2";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The id must be settled before the entries are built, because the default label contains
        // it. It also means that a missing id (2) is reported ahead of a bad kind or colour (1).
        int iNewId = 0;
        if (const int iRc = ObtainId(acName, pzOwner, iId, &iNewId, 2))
            return iRc;
        if (iKind < 0)
            return ax_Fail(acName, 1, "Invaild Input");
        if (iSecond < ST_SECOND_MIN || iSecond > ST_SECOND_MAX)
            return ax_Fail(acName, 1, "NULL Input");
        if (iColor < 0)
            return ax_Fail(acName, 1, "Invaild Input");
        // No elements at all is valid, and then the array may be null; a null array fails only
        // with a positive count.
        if (nElement < 0 || (nElement > 0 && apzElement == nullptr))
            return ax_Fail(acName, 1, "NULL Input");
        // The position in this list is the entry number. Kind 3, second integer 1 and colour 5
        // give entry 1 as "       3       1       5", eight characters each.
        const std::vector<std::string> vEntry = {
            GdtName(acLabel, iNewId),
            FormatInt(iKind) + FormatInt(iSecond) + FormatInt(iColor),
        };
        // The four codes stand for the id, the creation, the relating and the value entries, in
        // this order.
        return CreateRelated(acName, PMI_DATUM, iNewId, pzOwner, nElement, apzElement, vEntry, {2, 3, 11, 5},
                             ppzDatum);
    });
}

int ax_AddDatumProperty(AX_ELEMENT* pzDatum, const char* acKey, const char* acText)
{
    const char* const acName = "ax_AddDatumProperty";
    return KXU_GUARD_RC(acName, 99, [&] { return AddTypedProperty(acName, PMI_DATUM, pzDatum, acKey, acText); });
}

int ax_AddDatumArrowHead(AX_ELEMENT* pzDatum, const double* adPoint)
{
    const char* const acName = "ax_AddDatumArrowHead";
    return KXU_GUARD_RC(acName, 99, [&] { return AddPoint(acName, s_zDatum, pzDatum, "ARWPOSI", adPoint); });
}

int ax_AddDatumPosition(AX_ELEMENT* pzDatum, const double* adPosition, const double* adDirection,
                        const double* adNormal)
{
    const char* const acName = "ax_AddDatumPosition";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return AddPosition(acName, s_zDatum, pzDatum, adPosition, adDirection, adNormal); });
}

int ax_GetDatumAllProperty(AX_ELEMENT* pzDatum, int* pnCount, char*** pppKey, char*** pppText)
{
    // Forwards the call unchanged, return code included, without a guard of its own.
    return ax_GetAttributeAllProperty(pzDatum, pnCount, pppKey, pppText);
}

int ax_GetDatumProperty(AX_ELEMENT* pzDatum, const char* acKey, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetDatumProperty";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzDatum, acKey, pbFound, pcText, PMI_TEXT_LENGTH, OPTIONAL); });
}

int ax_GetDatumArowPosi(AX_ELEMENT* pzDatum, int* pbFound, double* adPoint)
{
    const char* const acName = "ax_GetDatumArowPosi";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzDatum, "ARWPOSI", 3, pbFound, adPoint, OPTIONAL, 21); });
}

int ax_GetDatumDirection(AX_ELEMENT* pzDatum, int* pbFound, double* adDirection)
{
    const char* const acName = "ax_GetDatumDirection";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzDatum, "DIRC", 3, pbFound, adDirection, OPTIONAL, 21); });
}

int ax_GetDatumNormal(AX_ELEMENT* pzDatum, int* pbFound, double* adNormal)
{
    const char* const acName = "ax_GetDatumNormal";
    // An unreadable text gives 31 here and for "POSI", but 21 for "ARWPOSI" and "DIRC".
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzDatum, "NORM", 3, pbFound, adNormal, OPTIONAL, 31); });
}

int ax_GetDatumPosition(AX_ELEMENT* pzDatum, int* pbFound, double* adPosition)
{
    const char* const acName = "ax_GetDatumPosition";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzDatum, "POSI", 3, pbFound, adPosition, OPTIONAL, 31); });
}

int ax_GetDatumArowPosi2(AX_ELEMENT* pzDatum, int nWanted, int* pnRead, double* adPoints)
{
    const char* const acName = "ax_GetDatumArowPosi2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnRead == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *pnRead = 0;
        // From here on a failure leaves *pnRead at 0, even if some triples have already been
        // written to adPoints.
        PropertyList zList;
        if (zList.Read(pzDatum) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
        // The caller's array has room for nWanted triples and no more: without
        // a positive count only the number of arrow heads goes out.
        if (nWanted <= 0) {
            *pnRead = zList.CountOf("ARWPOSI");
            return 0;
        }
        int nRead = 0;
        // Stops once nWanted triples are read, so later texts are not even parsed. With three
        // arrow heads and nWanted 2, adPoints[0] to adPoints[5] are filled and *pnRead becomes 2.
        for (int i = 0; i < zList.Count() && nRead < nWanted; ++i) {
            if (!zList.IsKey(i, "ARWPOSI"))
                continue;
            double adRead[3] = {};
            if (!ParseReals(zList.Text(i), 3, adRead))
                return ax_Fail(acName, 21, "sscanf read missing");
            // A null adPoints skips the copying, but the texts are still parsed and counted.
            for (int k = 0; adPoints != nullptr && k < 3; ++k)
                adPoints[3 * nRead + k] = adRead[k];
            ++nRead;
        }
        *pnRead = nRead;
        return 0;
    });
}
