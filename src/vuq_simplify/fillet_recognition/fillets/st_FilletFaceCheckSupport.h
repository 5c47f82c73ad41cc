// What the fillet face check and its entries share: the condition's
// results with the side arrays they own, and the presumption of one kind.
#ifndef ST_FILLET_FACE_CHECK_SUPPORT_H
#define ST_FILLET_FACE_CHECK_SUPPORT_H

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFiiletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceCondition.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_utility/ax_Memory.h"

namespace spfillet {

// The side arrays and end edges the condition hands out.
struct StCondition {
    // Each field starts at zero or null, so an object on which Run was not called reads as having
    // no sides and frees no array.
    int iDirection = 0;
    double dMinRadius = 0, dMaxRadius = 0;
    double adMinPoint[3] = {0, 0, 0}, adMaxPoint[3] = {0, 0, 0};
    double dMinAngle = 0, dMaxAngle = 0, dDisplacement1 = 0, dDisplacement2 = 0;
    int nSide1 = 0, nSide2 = 0;
    // These two arrays belong to this object once Run has filled them. The destructor frees the
    // arrays, not the elements they point to.
    AX_ELEMENT** apzSide1 = nullptr;
    AX_ELEMENT** apzSide2 = nullptr;
    int bSide1AllG1 = 0, bSide2AllG1 = 0;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    int iStatus = 0;
    int iConvexity = 0;
    StCondition() = default;
    // Copying is forbidden because two objects holding the same side arrays would both free them.
    StCondition(const StCondition&) = delete;
    StCondition& operator=(const StCondition&) = delete;
    ~StCondition()
    {
        for (AX_ELEMENT*** papz : {&apzSide1, &apzSide2}) {
            // ax_free takes the address of a void pointer, so each array pointer goes through a
            // local one.
            void* pv = *papz;
            ax_free(&pv);
        }
    }
    // Meant for one call per object: the side pointers are handed over as outputs, and nothing
    // here frees arrays left by an earlier call. The results are read from the fields afterwards.
    void Run(const double adTol[3], double dTol, double dRadiusLimit, double dAngleTol, double dSideFactor,
             double dSweepTol, AX_ELEMENT* pzFace, int iDirSelector, int bG2, int bFreeEdges, int bNoG1Test,
             int bPartialSides)
    {
        sp_CheckFilletFaceCondition6(adTol, dTol, dRadiusLimit, dAngleTol, dSideFactor, dSweepTol, pzFace,
                                     iDirSelector, bG2, bFreeEdges, bNoG1Test, bPartialSides, &iDirection,
                                     &dMinRadius, &dMaxRadius, adMinPoint, adMaxPoint, &dMinAngle, &dMaxAngle,
                                     &dDisplacement1, &dDisplacement2, &nSide1, &apzSide1, &bSide1AllG1, &nSide2,
                                     &apzSide2, &bSide2AllG1, apzEnd, &iStatus, &iConvexity);
    }
    // The count is tied to the array, so a loop up to it does not index a null pointer even if
    // nSide1 was set without one.
    int Side1Count() const { return apzSide1 != nullptr ? nSide1 : 0; }
    int Side2Count() const { return apzSide2 != nullptr ? nSide2 : 0; }
};

// Passing null for the loop array asks for the count alone, which leaves the caller nothing to
// free.
inline int st_CountLoops(AX_ELEMENT* pzFace, int* pnLoop)
{
    *pnLoop = 0;
    return ax_GetFaceAllLoop(pzFace, pnLoop, nullptr);
}

}  // namespace spfillet

// The presumption of one kind (503, 1000077 or 1000101), shared by its
// entries.
int st_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int iDirSelector,
                             int bOptionG2, int bOptionFreeEdges, double dMaxFilletAngle, int iKind, int bProbe,
                             int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut,
                             SP_FILLET_PROBE_RECORD* pzRecord);

#endif
