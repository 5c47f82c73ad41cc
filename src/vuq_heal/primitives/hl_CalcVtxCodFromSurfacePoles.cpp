/*
 * Checks the faces around a vertex for surface poles and answers from that alone. *pbFound is
 * cleared at the start and stays 0, and adPoint is never written, so the return code carries the
 * result.
 */
#include "vuq_heal/primitives/hl_CalcVtxCodFromSurfacePoles.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_Memory.h"

int hl_CalcVtxCodFromSurfacePoles(AX_ELEMENT* pzVertex, int* pbFound, int iOption, double adPoint[3])
{
    static const char* const acName = "hl_CalcVtxCodFromSurfacePoles";
    (void)iOption;
    if (pbFound == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int nFace = 0;
    AX_ELEMENT** ppzFace = nullptr;
    if (ax_GetVertexAllFace(pzVertex, &nFace, &ppzFace) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexAllFace");
    int iRc = 0;
    bool bPole = false;
    // Stops at the first pole or the first error. If the second of four faces has a pole, the last
    // two are not examined and cannot cause a failure.
    for (int i = 0; i < nFace && iRc == 0 && !bPole; ++i) {
        AX_ELEMENT* pzTSur = nullptr;
        AX_DEGEN_INFO zInfo{};
        if (ax_GetFaceTSur(ppzFace[i], &pzTSur) != 0 || pzTSur == nullptr)
            iRc = ax_Fail(acName, 12, "ax_GetFaceTSur");
        else if (ax_GetTSurDegenInfo(pzTSur, &zInfo) != 0)
            iRc = ax_Fail(acName, 13, "ax_GetTSurDegenInfo");
        else
            bPole = zInfo.nPole > 0;
    }
    // The list is freed here, ahead of both the error return and the normal one.
    void* pv = ppzFace;
    ax_free(&pv);
    if (iRc != 0)
        return iRc;
    // Without a pole there is no such position; the choice among poles is
    // not built yet.
    return bPole ? AX_NOT_AVAILABLE(acName) : 0;
}
