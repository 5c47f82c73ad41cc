// A fillet: the chain of fillet faces through a face, recorded as one
// fillet attribute.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFillet.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceConnectedFacesOfSameFilletInOrder.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

// Collects the faces of the fillet that runs through the given face and ties them together with
// one attribute. The face walk fills a count and an array, and the array goes on to attribute
// creation only when the count is positive, so an empty chain ends in success with nothing
// created.
int sp_CheckFillet(double dAngleTol, AX_ELEMENT* pzFace, int* piOut)
{
    static const char* const acName = "sp_CheckFillet";
    if (piOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piOut = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (sp_GetFaceConnectedFacesOfSameFilletInOrder(adTol, dAngleTol, pzFace, &nFace, &apzFace) != 0)
        return ax_Fail(acName, 11, "sp_GetFaceConnectedFacesOfSameFilletInOrder");
    int iRc = 0;
    if (nFace > 0 && sp_CreateFilletAttr(nFace, apzFace, nullptr) != 0)
        iRc = ax_Fail(acName, 31, "sp_CreateFilletAttr");
    // The array is released after a failed creation too, which is why the code waits in iRc
    // instead of being returned at once.
    void* pv = apzFace;
    ax_free(&pv);
    return iRc;
}
