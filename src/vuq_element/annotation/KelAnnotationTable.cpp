// The irregular accessors of tables: row heights, column widths and the
// cell grid, with the row and column counts kept up by their setters.
#include "vuq_element/annotation/KelAnnotationTable.h"

#include "vuq_element/annotation/KelAnnotationCore.h"
#include "vuq_element/annotation/KelAnnotationStemImpl.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

// The rows of the family's stem table, for the accessors written here.
#define KEL_ANN_STEM_CHECKED KEL_ANN_FAMILY_ROW
#include "vuq_element/annotation/KelAnnotationStems_Table.def"
#undef KEL_ANN_STEM_CHECKED

const char* const s_acCell = "$table/cell";
const int32_t s_iGridPad = 5;
const int s_iOk = KEL_ANN_RC_OK;
const int s_iFail = KEL_ANN_RC_EXCEPTION;

using st_Count = kelann::CountAccessors;
const st_Count s_zRows = {q3_GetTableNumRows, "q3_GetTableNumRows", q3_SetTableNumRows, "q3_SetTableNumRows"};
const st_Count s_zCols = {q3_GetTableNumCols, "q3_GetTableNumCols", q3_SetTableNumCols, "q3_SetTableNumCols"};

// The height and width setters: the value, then the count.
int st_SetSize(const kelann::StemRow& zRow, const char* acName, const st_Count& zCount, _AX_ATTRIBUTE* pzAn,
               double dValue, int32_t iIndex)
{
    const int iRc = kelann::Set_DBL(zRow, acName, pzAn, dValue, iIndex, -1);
    if (iRc != 0)
        return iRc;
    const char* acFailed = "";
    int iCallee = 0;
    const int iCount = kelann::RaiseCountToCover(pzAn, zCount, iIndex, &acFailed, &iCallee);
    if (iCount != 0)
        return KEL_ANN_REPORT(acName, iCallee, acFailed, iCount);
    return s_iOk;
}

bool st_IsGridIndex(int32_t i)
{
    return kelann::IsIndexInRange(i, s_iGridPad);
}

// The kind test of a table or table cell handle: a failed test or another
// kind ends the call with the step's message.
void st_RequireKind(int (*pfnIs)(_AX_ATTRIBUTE*, int32_t*), _AX_ATTRIBUTE* pzAn, const char* acTest,
                    const char* acInvalid)
{
    int32_t bYes = 0;
    if (pfnIs(pzAn, &bYes) != 0)
        KEL_ANN_FAIL_STEP(acTest);
    if (bYes == 0)
        KEL_ANN_FAIL_STEP(acInvalid);
}

} // namespace

int q3_GetTableRowHeight(_AX_ATTRIBUTE* pzAn, double* peType, int32_t iIndex, int32_t* pbOK)
{
    return kelann::Get_DBL(s_zRowTableRowHeight, "q3_GetTableRowHeight", pzAn, peType, iIndex, -1, pbOK);
}

int q3_GetTableColWidth(_AX_ATTRIBUTE* pzAn, double* peType, int32_t iIndex, int32_t* pbOK)
{
    return kelann::Get_DBL(s_zRowTableColWidth, "q3_GetTableColWidth", pzAn, peType, iIndex, -1, pbOK);
}

int q3_SetTableRowHeight(_AX_ATTRIBUTE* pzAn, double dValue, int32_t iIndex)
{
    return st_SetSize(s_zRowTableRowHeight, "q3_SetTableRowHeight", s_zRows, pzAn, dValue, iIndex);
}

int q3_SetTableColWidth(_AX_ATTRIBUTE* pzAn, double dValue, int32_t iIndex)
{
    return st_SetSize(s_zRowTableColWidth, "q3_SetTableColWidth", s_zCols, pzAn, dValue, iIndex);
}

int q3_GetTableCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzTableCell, int32_t iRow, int32_t iCol, int32_t* pbOK)
{
    return KXU_GUARD_RC("q3_GetTableCell", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppzTableCell && st_IsGridIndex(iRow) && st_IsGridIndex(iCol) && pbOK,
                      "pzAn && ppzTableCell && 0<=iRow && iRow<100000 && 0<=iCol && iCol<100000 && pbOK != 0");
        *pbOK = 0;
        *ppzTableCell = nullptr;
        st_RequireKind(q3_IsAnnTable, pzAn, "q3_IsAnnTable", "Table is invalid.");
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        const std::string strKey = kelann::IndexedKey(s_acCell, iRow, iCol, s_iGridPad);
        // The first relation, as every single-element getter reads it.
        const KxmSmartPtr<KxmElement> pzRelated = kelann::FirstRelated(pzAttr, strKey);
        if (pzRelated.IsNull())
            return s_iOk;
        const KxmSmartPtr<KxmAttribute> pzCell = kelann::AsAttribute(pzRelated);
        KEL_ANN_CHECK(!pzCell.IsNull(), "!pzAttr.IsNull()");
        *ppzTableCell = kelann::Handle(pzCell);
        *pbOK = 1;
        return s_iOk;
    });
}

int q3_SetTableCell(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzTableCell, int32_t iRow, int32_t iCol)
{
    return KXU_GUARD_RC("q3_SetTableCell", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pzTableCell && st_IsGridIndex(iRow) && st_IsGridIndex(iCol),
                      "pzAn && pzTableCell && 0<=iRow && iRow<100000 && 0<=iCol && iCol<100000");
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        st_RequireKind(q3_IsAnnTable, pzAn, "q3_IsAnnTable", "Table is invalid.");
        st_RequireKind(q3_IsAnnTableCell, pzTableCell, "q3_IsAnnTableCell", "Table cell is invalid.");
        const KxmSmartPtr<KxmAttribute> pzCell = kelann::Attribute(pzTableCell);
        // The new cell replaces the one at the position, so that the
        // position keeps one cell and reads back what was placed last.
        const std::string strKey = kelann::IndexedKey(s_acCell, iRow, iCol, s_iGridPad);
        if (kelann::RemoveKey("q3_SetTableCell", pzAttr, strKey) != 0)
            KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
        pzAttr->InsertElementProperty(strKey.c_str(), KxmSmartPtr<KxmElement>(pzCell));
        const char* acFailed = "";
        int iCallee = 0;
        if (kelann::RaiseCountToCover(pzAn, s_zRows, iRow, &acFailed, &iCallee) != 0 ||
            kelann::RaiseCountToCover(pzAn, s_zCols, iCol, &acFailed, &iCallee) != 0)
            KEL_ANN_FAIL_STEP(acFailed);
        return s_iOk;
    });
}
