/*
 * Squares up the instance matrices of the current model when they are only slightly off.
 * ax_MakeMatrixOrthogonal reads the matrix of each instance and hands it to st_ProcessMatrix,
 * which compares the first three rows with the frame that st_CalcOrthogonalVectors builds from
 * them. The size of the difference decides whether the rows stay or are replaced, and only a
 * replaced matrix is written back to its instance.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_MakeMatrixOrthogonal.h"

#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

namespace {

void st_Cross(const double adA[3], const double adB[3], double adOut[3])
{
    adOut[0] = adA[1] * adB[2] - adA[2] * adB[1];
    adOut[1] = adA[2] * adB[0] - adA[0] * adB[2];
    adOut[2] = adA[0] * adB[1] - adA[1] * adB[0];
}

double st_Distance(const double adA[3], const double adB[3])
{
    const double dx = adA[0] - adB[0], dy = adA[1] - adB[1], dz = adA[2] - adB[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The normaliser's own code goes on the record, the step's is returned.
int st_FailNormal(int iRc, int iCode)
{
    ax_ErrorPush("st_CalcOrthogonalVectors", iRc, "hxVecUnt", __FILE__, __LINE__);
    return iCode;
}

}  // namespace

int st_CalcOrthogonalVectors(const double adX[3], const double adY[3], const double adZ[3], double adXo[3],
                             double adYo[3], double adZo[3])
{
    static const char* const NAME = "st_CalcOrthogonalVectors";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    double adT[3];
    if (const int iRc = hxVecUnt(adTol[1], adX, adXo))
        return st_FailNormal(iRc, 11);
    // This unit Y only serves to find Z and is replaced below.
    if (const int iRc = hxVecUnt(adTol[2], adY, adYo))
        return st_FailNormal(iRc, 12);
    // The product of nearly parallel X and Y is close to zero length, which the normaliser may
    // refuse with code 13.
    st_Cross(adXo, adYo, adT);
    if (const int iRc = hxVecUnt(adTol[2], adT, adZo))
        return st_FailNormal(iRc, 13);
    // X keeps its direction, so the correction falls on Y and Z: Y is rebuilt perpendicular to
    // both of the others.
    st_Cross(adZo, adXo, adT);
    if (const int iRc = hxVecUnt(adTol[2], adT, adYo))
        return st_FailNormal(iRc, 14);
    // The cross product always gives a right-handed frame. For the mirrored rows (1,0,0),
    // (0,-1,0), (0,0,1) it yields Z = (0,0,-1), whose product with the given Z is -1, so Z is
    // turned back to (0,0,1) and the mirror survives.
    if (hxVecDot(adZ, adZo) < 0.0)
        for (int i = 0; i < 3; ++i)
            adZo[i] = -adZo[i];
    if (hxVecDot(adY, adYo) < 0.0)
        for (int i = 0; i < 3; ++i)
            adYo[i] = -adYo[i];
    return 0;
}

int st_ProcessMatrix(double adMatrix[16], int* pbModified)
{
    static const char* const NAME = "st_ProcessMatrix";
    if (adMatrix == nullptr || pbModified == nullptr)
        return ax_Fail(NAME, 1, "NULL Pointer");
    *pbModified = 0;
    // These point into adMatrix itself, so the deviation has to be measured before any row is
    // overwritten.
    const double* adX = adMatrix;
    const double* adY = adMatrix + 4;
    const double* adZ = adMatrix + 8;
    double adXo[3], adYo[3], adZo[3];
    if (st_CalcOrthogonalVectors(adX, adY, adZ, adXo, adYo, adZo) != 0)
        return ax_Fail(NAME, 2, "st_CalcOrthogonalVectors");
    // The three row distances are summed, so a wrong length counts as well as a wrong angle. A
    // uniform scale of 2 moves each row by 1, which gives 3 and is far above the limit.
    const double d = st_Distance(adX, adXo) + st_Distance(adY, adYo) + st_Distance(adZ, adZo);
    if (d > 0.01) {
        ax_ErrorClear(NAME, 0, "Warning: matrix is not orthogonal.", __FILE__, __LINE__);
        return 0;
    }
    if (d > 1e-8) {
        ax_ErrorClear(NAME, 0, "Warning: matrix was not orthogonal, so it was modified.", __FILE__, __LINE__);
        // Only three elements of each row are replaced. The translation in 3, 7 and 11 and the
        // last row stay as they are.
        for (int i = 0; i < 3; ++i) {
            adMatrix[i] = adXo[i];
            adMatrix[4 + i] = adYo[i];
            adMatrix[8 + i] = adZo[i];
        }
        *pbModified = 1;
    }
    return 0;
}

int ax_MakeMatrixOrthogonal()
{
    static const char* const NAME = "ax_MakeMatrixOrthogonal";
    return KXU_GUARD_RC(NAME, 99, [&] {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        if (ax_GetAllAsmInst(&n, &ppz) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllAsmInst", __FILE__, __LINE__);
        std::vector<AX_ELEMENT*> vpzInstance;
        if (ppz != nullptr && n > 0)
            vpzInstance.assign(ppz, ppz + n);
        void* pv = ppz;
        // The array is freed before the loop, so an exception thrown inside the loop cannot leak
        // it.
        ax_free(&pv);
        for (AX_ELEMENT* pzInstance : vpzInstance) {
            // Read and written in the same (stored) layout: the rows are
            // the frame's axes.
            double adMatrix[16];
            if (ax_GetInstanceMatrix44(pzInstance, adMatrix) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetInstanceMatrix44", __FILE__, __LINE__);
            int bModified = 0;
            if (st_ProcessMatrix(adMatrix, &bModified) != 0)
                throw KxuRuntimeErrorWithMsg("st_ProcessMatrix", __FILE__, __LINE__);
            if (bModified != 0 && ax_SetInstanceMatrix44(pzInstance, adMatrix) != 0)
                throw KxuRuntimeErrorWithMsg("ax_SetInstanceMatrix44", __FILE__, __LINE__);
        }
        return 0;
    });
}
