/*
 * Builds a temporary kernel surface from raw NURBS arrays, has an element made from it and frees
 * the temporary again.
 */
#include "vuq_mosaic/Dravok/surface/fs_CreateSurfElement.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"

int fs_CreateSurfElement(int32_t iOrderU, int32_t iOrderV, int32_t nCtrlU, int32_t nCtrlV, const double* adKnotU,
                         const double* adKnotV, const double* adCtrl, AX_ELEMENT** ppzElement)
{
    // A null array returns before the out pointer is cleared, so the caller's old value stays.
    if (ppzElement == nullptr || adKnotU == nullptr || adKnotV == nullptr || adCtrl == nullptr)
        return 1;
    *ppzElement = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (nfStNURB(iOrderU, iOrderV, nCtrlU, nCtrlV, adCtrl, adKnotU, adKnotV, &pzSurface) != 0) {
        nfFreNbf(&pzSurface);
        return 1;
    }
    // Layer 0, display 0, pick 1, the default colour, solid line.
    const int iRc = ax_CreateSurface(0, 0, 1, -1, 1, pzSurface, ppzElement);
    // Freed before the result is tested, so success and failure share one release.
    nfFreNbf(&pzSurface);
    if (iRc != 0) {
        *ppzElement = nullptr;
        return 3;
    }
    return 0;
}
