// The exchange of label-only datums for complete datums. A tolerance frame
// made from data that names datums by label refers to a datum that has the
// label only; the complete datum with a position carries the same label.
#include "vuq_element/annotation/KelAnnotationDataCell.h"

#include "vuq_element/annotation/KelAnnotationCore.h"
#include "vuq_element/annotation/KelAnnotationGdt.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElementOwner;
using mox::KxmSmartPtr;

namespace {

const int s_iOk = KEL_ANN_RC_OK;
const int s_iFail = KEL_ANN_RC_EXCEPTION;
const char* const s_acExchange = "q3_ExchangeGdtDataCellDatumToCompletedDatum";
const int32_t s_nMaxRow = 100; // the rows a Gdt can index

// Result codes of the exchange, one per failing step.
enum ExchangeRc : int {
    XCH_RC_IS_GDT = 5,
    XCH_RC_IS_DATUM = 6,
    XCH_RC_XYZ = 7,
    XCH_RC_LABEL = 8,
    XCH_RC_ROWS = 10,
    XCH_RC_DATA_CELL = 20,
    // A slot's three codes must stay consecutive: st_ExchangeSlot gets the remove and set codes by
    // adding 1 and 2 to the slot's get code, so 40 leads to 41 and 42.
    XCH_RC_PRIMARY_GET = 30,
    XCH_RC_PRIMARY_REMOVE = 31,
    XCH_RC_PRIMARY_SET = 32,
    XCH_RC_SECONDARY_GET = 40,
    XCH_RC_SECONDARY_REMOVE = 41,
    XCH_RC_SECONDARY_SET = 42,
    XCH_RC_DELETE = 50,
};

// Label text -> the one complete datum carrying it; null when several do.
using LabelMap = std::map<std::string, _AX_ATTRIBUTE*>;

// A block handed out by a getter, freed on every way out.
struct st_Block {
    // Stays null until a getter's result is stored. The struct is used as a plain local; a copy of
    // it would free the same block twice.
    void* pv = nullptr;
    ~st_Block() { ax_free(&pv); }
};

// The datum's position and label; the getters' codes are passed on.
int st_HasPosition(_AX_ATTRIBUTE* pzDatum, bool* pbHas)
{
    double adXYZ[3] = {0, 0, 0};
    int32_t bOK = 0;
    // The return code tells whether reading worked, bOK whether there is a position. Callers must
    // test the code first, since *pbHas is written on failure too.
    const int iRc = q3_GetAnnXYZ(pzDatum, adXYZ, &bOK);
    *pbHas = bOK != 0;
    return iRc;
}

int st_Label(_AX_ATTRIBUTE* pzDatum, std::string* pstrLabel, bool* pbHas)
{
    // Declared ahead of the getter call so that the text is released on return, after it has been
    // copied into *pstrLabel.
    st_Block zText;
    char* pc = nullptr;
    int32_t nLength = 0;
    int32_t bOK = 0;
    const int iRc = q3_GetDatumLabelString(pzDatum, &pc, &nLength, &bOK);
    zText.pv = pc;
    *pbHas = iRc == 0 && bOK != 0;
    // The label is copied by length, so "A" and "A " stay different keys. A negative length counts
    // as 0; cast directly to size_t it would become a huge count.
    if (*pbHas)
        pstrLabel->assign(pc, static_cast<size_t>(std::max<int32_t>(nLength, 0)));
    return iRc;
}

// The complete datum that stands for pzDatum, or *ppzComplete unchanged.
void st_GetCompleteDatum(_AX_ATTRIBUTE* pzDatum, const LabelMap& zMap, _AX_ATTRIBUTE** ppzComplete)
{
    // There is no result code: the caller learns the outcome only from whether *ppzComplete
    // changed, so it has to preset that pointer to null.
    KXU_GUARD("st_GetCompleteDatum", [&] {
        KEL_ANN_CHECK(pzDatum && ppzComplete, "pzDatum && ppzComplete");
        bool bHas = false;
        if (st_HasPosition(pzDatum, &bHas) != 0)
            KEL_ANN_FAIL_STEP("q3_GetAnnXYZ");
        // Leaving here keeps a complete datum from being exchanged for itself, which would also
        // put it on the list of datums to delete.
        if (bHas)
            return; // complete itself
        std::string strLabel;
        if (st_Label(pzDatum, &strLabel, &bHas) != 0)
            KEL_ANN_FAIL_STEP("q3_GetDatumLabelString");
        if (!bHas)
            return;
        // A label that is missing from the map and a label mapped to null (ambiguous) end the same
        // way: no exchange.
        const auto it = zMap.find(strLabel);
        if (it != zMap.end() && it->second != nullptr)
            *ppzComplete = it->second;
    });
}

// The accessors of one datum slot of a data cell.
struct DatumSlot {
    int (*pfnGet)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE**, int32_t*);
    int (*pfnRemove)(_AX_ATTRIBUTE*);
    int (*pfnSet)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE*);
    const char* acGet;
    const char* acRemove;
    const char* acSet;
    // The code for a failing get; those for remove and set are derived from it.
    int iGetRc;
};

// The primary slot comes first, so a cell whose two slots would both fail reports a code from 30
// to 32.
const DatumSlot s_azSlot[] = {
    {&q3_GetDataCellPrimaryDatum, &q3_RemoveDataCellPrimaryDatum, &q3_SetDataCellPrimaryDatum,
     "q3_GetDataCellPrimaryDatum", "q3_RemoveDataCellPrimaryDatum", "q3_SetDataCellPrimaryDatum",
     XCH_RC_PRIMARY_GET},
    {&q3_GetDataCellSecondaryDatum, &q3_RemoveDataCellSecondaryDatum, &q3_SetDataCellSecondaryDatum,
     "q3_GetDataCellSecondaryDatum", "q3_RemoveDataCellSecondaryDatum", "q3_SetDataCellSecondaryDatum",
     XCH_RC_SECONDARY_GET},
};

// Moves one slot of a data cell to the complete datum; the replaced datum
// goes to pvpzReplaced (once).
int st_ExchangeSlot(const DatumSlot& z, _AX_ATTRIBUTE* pzCell, const LabelMap& zMap,
                    std::vector<_AX_ATTRIBUTE*>* pvpzReplaced)
{
    _AX_ATTRIBUTE* pzOld = nullptr;
    int32_t bOK = 0;
    const int iGet = z.pfnGet(pzCell, &pzOld, &bOK);
    if (iGet != 0)
        return KEL_ANN_REPORT(s_acExchange, iGet, z.acGet, z.iGetRc);
    // An empty slot stays empty; this is success, not a failure.
    if (bOK == 0)
        return s_iOk;
    _AX_ATTRIBUTE* pzComplete = nullptr;
    st_GetCompleteDatum(pzOld, zMap, &pzComplete);
    if (pzComplete == nullptr)
        return s_iOk;
    // The old datum is taken out before the new one is set, so for a moment the slot is empty. If
    // the removal fails, nothing has been added to the replaced list and the datum is not
    // considered for deletion.
    const int iRemove = z.pfnRemove(pzCell);
    if (iRemove != 0)
        return KEL_ANN_REPORT(s_acExchange, iRemove, z.acRemove, z.iGetRc + 1);
    const int iSet = z.pfnSet(pzCell, pzComplete);
    // The code reported is that of the first, failed set: 30 + 2 = 32 for the primary slot, 40 + 2
    // = 42 for the secondary. Returning here also keeps pzOld off the replaced list.
    if (iSet != 0) {
        // The data cell keeps its old datum rather than none.
        z.pfnSet(pzCell, pzOld);
        return KEL_ANN_REPORT(s_acExchange, iSet, z.acSet, z.iGetRc + 2);
    }
    // One label-only datum often sits in several slots and cells. A second entry would make the
    // deletion loop touch a datum that is already gone.
    if (std::find(pvpzReplaced->begin(), pvpzReplaced->end(), pzOld) == pvpzReplaced->end())
        pvpzReplaced->push_back(pzOld);
    return s_iOk;
}

// Walks rows, then cells, then slots, and stops at the first failure with earlier exchanges left
// in place. A cell listed in two rows does no harm: on the second visit its datum has a position
// and is left alone.
int st_ExchangeGdt(_AX_ATTRIBUTE* pzGdt, const LabelMap& zMap, std::vector<_AX_ATTRIBUTE*>* pvpzReplaced)
{
    int32_t nRows = 0;
    int32_t bOK = 0;
    const int iRows = q3_GetGdtNumRows(pzGdt, &nRows, &bOK);
    if (iRows != 0)
        return KEL_ANN_REPORT(s_acExchange, iRows, "q3_GetGdtNumRows", XCH_RC_ROWS);
    if (bOK == 0)
        return s_iOk;
    // A stored count beyond the rows a Gdt can index reads those rows only.
    const int32_t nRow = std::min(nRows, s_nMaxRow);
    // With a count of 0 or less the loop does not run; with 100000 it reads rows 0 to 99.
    for (int32_t iRow = 0; iRow < nRow; ++iRow) {
        // Lives inside the loop so that the array of one row is freed before the next is fetched,
        // also on continue and on an early return. Just the array is freed, not the cells it
        // points to.
        st_Block zCells;
        _AX_ATTRIBUTE** ppzCell = nullptr;
        int32_t nCell = 0;
        const int iCells = q3_GetGdtDataCell(pzGdt, &ppzCell, &nCell, iRow, &bOK);
        zCells.pv = ppzCell;
        if (iCells != 0)
            return KEL_ANN_REPORT(s_acExchange, iCells, "q3_GetGdtDataCell", XCH_RC_DATA_CELL);
        // A row without a usable list is skipped and the rows after it are still handled.
        if (bOK == 0 || ppzCell == nullptr)
            continue;
        for (int32_t k = 0; k < nCell; ++k)
            for (const DatumSlot& z : s_azSlot) {
                const int iRc = st_ExchangeSlot(z, ppzCell[k], zMap, pvpzReplaced);
                if (iRc != 0)
                    return iRc;
            }
    }
    return s_iOk;
}

// Whether anything still relates to the attribute: directly, or (from
// another owner) through an element reference to its alias.
bool st_IsReferenced(_AX_ATTRIBUTE* pzAn)
{
    const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
    if (pzAttr->GetGruhWholeListSize(false, true) != 0)
        return true;
    // Relations from other owners do not show in the attribute's own list; they hang on reference
    // elements that point to its alias. Without an alias there are none to look for.
    const KxmSmartPtr<mox::KxmElementAlias> pzAlias = pzAttr->GetAliasLinkForMoxInternalUse().GetPair();
    if (pzAlias.IsNull())
        return false;
    for (const KxmSmartPtr<mox::KxmImportedElementBase>& pzReference : pzAlias->CollectReferringElements())
        if (!pzReference.IsNull() && pzReference->GetGruhWholeListSize(false, true) != 0)
            return true;
    return false;
}

} // namespace

// Works in three passes: sort the annotations into Gdts and a label map, exchange the slots, then
// delete. The map must be finished before the first exchange, because a complete datum may come
// after the Gdt that needs it.
int q3_ExchangeGdtDataCellDatumToCompletedDatum(KxmElementOwner* pzAttrOwner)
{
    return KXU_GUARD_RC(s_acExchange, s_iFail, [&] {
        KEL_ANN_CHECK(pzAttrOwner, "pzAttrOwner");
        std::vector<KxmSmartPtr<KxmAttribute>> vpzAttr;
        pzAttrOwner->GetAllAttributeOfType(KEL_AN_ATTRIBUTE_TYPE, &vpzAttr);
        std::vector<_AX_ATTRIBUTE*> vpzGdt;
        LabelMap zMap;
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : vpzAttr) {
            _AX_ATTRIBUTE* pzAn = kelann::Handle(pzAttr);
            int32_t bYes = 0;
            int iRc = q3_IsAnnGdt(pzAn, &bYes);
            if (iRc != 0)
                return KEL_ANN_REPORT(s_acExchange, iRc, "q3_IsAnnGdt", XCH_RC_IS_GDT);
            if (bYes != 0) {
                vpzGdt.push_back(pzAn);
                continue;
            }
            iRc = q3_IsAnnDatum(pzAn, &bYes);
            if (iRc != 0)
                return KEL_ANN_REPORT(s_acExchange, iRc, "q3_IsAnnDatum", XCH_RC_IS_DATUM);
            if (bYes == 0)
                continue;
            bool bHas = false;
            iRc = st_HasPosition(pzAn, &bHas);
            if (iRc != 0)
                return KEL_ANN_REPORT(s_acExchange, iRc, "q3_GetAnnXYZ", XCH_RC_XYZ);
            // A label-only datum never enters the map, so it can neither replace another nor make
            // a label ambiguous.
            if (!bHas)
                continue;
            std::string strLabel;
            iRc = st_Label(pzAn, &strLabel, &bHas);
            if (iRc != 0)
                return KEL_ANN_REPORT(s_acExchange, iRc, "q3_GetDatumLabelString", XCH_RC_LABEL);
            if (!bHas)
                continue;
            // emplace leaves an existing entry alone. The first "A" stores its datum, the second
            // turns the entry to null, and a third finds the null entry and keeps it null.
            const auto zIns = zMap.emplace(strLabel, pzAn);
            if (!zIns.second)
                zIns.first->second = nullptr; // two complete datums: neither stands for the label
        }
        // Shared by all Gdts of the owner and worked off after the last one, since a datum
        // replaced in one Gdt may still be in use in a later one.
        std::vector<_AX_ATTRIBUTE*> vpzReplaced;
        for (_AX_ATTRIBUTE* pzGdt : vpzGdt) {
            const int iRc = st_ExchangeGdt(pzGdt, zMap, &vpzReplaced);
            if (iRc != 0)
                return iRc;
        }
        // A replaced datum that something else (a data cell outside the rows,
        // another owner's annotation) still refers to stays.
        for (_AX_ATTRIBUTE* pzDatum : vpzReplaced) {
            if (st_IsReferenced(pzDatum))
                continue;
            const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzDatum);
            // The delete call takes the address of a plain pointer, hence this local copy.
            KxmAttribute* pzRaw = pzAttr.Get();
            const int iRc = q3_DeleteAttribute(&pzRaw);
            if (iRc != 0)
                return KEL_ANN_REPORT(s_acExchange, iRc, "q3_DeleteAttribute", XCH_RC_DELETE);
        }
        return s_iOk;
    });
}

int q3_ExchangeGdtDataCellDatumToCompleteDatumInModel()
{
    return KXU_GUARD_RC("q3_ExchangeGdtDataCellDatumToCompleteDatumInModel", s_iFail, [&] {
        mox::KxmModelSession* pzSession = nullptr;
        if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
            KEL_ANN_FAIL_STEP("q3_GetModel");
        // Any non-zero code of a single owner, such as 30, ends the whole run as 99. Owners
        // handled before it keep their exchanges.
        const auto fnExchange = [](const KxmSmartPtr<KxmElementOwner>& pzOwner) {
            if (q3_ExchangeGdtDataCellDatumToCompletedDatum(pzOwner.Get()) != 0)
                KEL_ANN_FAIL_STEP(s_acExchange);
        };
        fnExchange(pzSession->GetModelComponent());
        std::vector<KxmSmartPtr<mox::KxmComponent>> vpzComponent;
        pzSession->GetModel()->CollectAllComponentInModel(&vpzComponent);
        for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : vpzComponent) {
            // Each owner gets its own label map, so a label-only datum on a component is not
            // matched with a complete datum on one of its representations.
            fnExchange(KxmSmartPtr<KxmElementOwner>(pzComponent));
            const KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
            for (const KxmSmartPtr<KxmElementOwner>& pzTree : pzScope->GetOccTreeRUHList().CollectMembers())
                fnExchange(pzTree);
            for (const KxmSmartPtr<KxmElementOwner>& pzRep : pzScope->GetCompRepRUHList().CollectMembers())
                fnExchange(pzRep);
        }
        return s_iOk;
    });
}
