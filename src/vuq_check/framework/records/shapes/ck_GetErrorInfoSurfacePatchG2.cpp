/*
 * Reads a count and three parallel lists through the codec, then rewrites the direction list in
 * place.
 */
#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfacePatchG2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int** ppiDirection,
                                  double** ppdParam, double** ppdGap)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppiDirection;
    zOut.apvList[1] = ppdParam;
    zOut.apvList[2] = ppdGap;
    // The loop below needs the list's length, so a local count takes the slot when directions are
    // wanted without pn.
    int n = 0;
    if (pn == nullptr && ppiDirection != nullptr)
        zOut.apnCount[0] = &n;
    // Stored directions 0, 2, 1 are handed out as 0, 1, 1.
    const int iRc = st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_PATCH_G2), pzAttr, ppzTSur, &zOut);
    // Any stored direction but 0 is the V direction.
    if (iRc == 0 && ppiDirection != nullptr && *ppiDirection != nullptr)
        for (int i = 0; i < *zOut.apnCount[0]; ++i)
            (*ppiDirection)[i] = (*ppiDirection)[i] == 0 ? 0 : 1;
    return iRc;
}
