// Takes the sheet-hole attributes (type 518) off a body for the steps that
// would break them, and puts them back when it goes: over the edge loops of
// the free edges that were saved, with the free edges made since joining
// them. A body without sheet-hole attributes is left alone at the end.
#ifndef AUTO_RESTORE_SHEET_HOLE_ATTR_H
#define AUTO_RESTORE_SHEET_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"

#include <cstdint>

class AutoRestoreSheetHoleAttr {
public:
    // Throws with the failed callee's name.
    explicit AutoRestoreSheetHoleAttr(_AX_BODY* pzBody);
    // Failures are logged and never leave the destructor.
    ~AutoRestoreSheetHoleAttr();
    AutoRestoreSheetHoleAttr(const AutoRestoreSheetHoleAttr&) = delete;
    AutoRestoreSheetHoleAttr& operator=(const AutoRestoreSheetHoleAttr&) = delete;

private:
    void Restore();

    _AX_BODY* m_pzBody = nullptr;
    int32_t m_iMaxEdgeId = -1;
    // Temporary group of the saved edges (deleted at the end); null when
    // there were none.
    AX_ELEMENT* m_pzGroup = nullptr;
};

#endif
