/*
 * Frees curve records before the array that points to them, since the array is what leads to them.
 * The two array forms differ in what a count of 0 or less does, and neither stops at a curve that
 * fails to free. The vector form first detaches the buffer, then frees in the same order but stops
 * at a failure.
 */
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "nurbs/zb/zb_record.h"

int ac_FreeNbcArray2(int nCurve, NW_CURVE*** pppzCurve)
{
    if (pppzCurve == nullptr)
        return 1;
    NW_CURVE** apzCurve = *pppzCurve;
    // The pointer is nulled after a successful free, so a repeated call ends here with 0.
    if (apzCurve == nullptr)
        return 0;
    for (int i = 0; i < nCurve; ++i) {
        if (apzCurve[i] != nullptr)
            nwFreNbs(&apzCurve[i]);
    }
    void* pv = apzCurve;
    ax_free(&pv);
    *pppzCurve = nullptr;
    return 0;
}

int ac_FreeNbcArray(int nCurve, NW_CURVE*** pppzCurve)
{
    if (pppzCurve == nullptr)
        return ax_Fail("ac_FreeNbcArray", 1, "NULL pointer");
    if (nCurve <= 0)
        return 0;
    return ac_FreeNbcArray2(nCurve, pppzCurve);
}

int ac_FreeNbcInPVector(QVector* pzVector)
{
    const char* acName = "ac_FreeNbcInPVector";
    // The vector's own size bounds the walk over its buffer.
    const int nCurve = ax_PVectorGetSize(pzVector);
    // The count has to be read before the clear further down, which empties the vector.
    if (nCurve <= 0)
        return 0;
    void* pBuffer = nullptr;
    if (ax_PVectorBuffer(pzVector, &pBuffer) != 0 || pBuffer == nullptr)
        return ax_Fail(acName, 11, "ax_PVectorBuffer");
    // The curves went with the buffer: the vector reads empty from now on.
    ax_PVectorClear(pzVector);
    NW_CURVE** apzCurve = static_cast<NW_CURVE**>(pBuffer);
    for (int i = 0; i < nCurve; ++i) {
        if (apzCurve[i] != nullptr && nwFreNbs(&apzCurve[i]) != 0)
            return ax_Fail(acName, 21, "nwFreNbs");
    }
    ax_free(&pBuffer);
    return 0;
}
