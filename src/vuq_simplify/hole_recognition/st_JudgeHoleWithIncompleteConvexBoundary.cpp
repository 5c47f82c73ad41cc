#include "vuq_simplify/hole_recognition/st_JudgeHoleWithIncompleteConvexBoundary.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: refuses, so that no loop is taken for a hole without the
// judgement.
int st_JudgeHoleWithIncompleteConvexBoundary(int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, double, int,
                                             AX_ELEMENT**, bool, bool* pbIsHoleWithIncompleteConvexBoundary,
                                             AX_ELEMENT** ppzAttr, st_ElementIdSet*)
{
    if (pbIsHoleWithIncompleteConvexBoundary != nullptr)
        *pbIsHoleWithIncompleteConvexBoundary = false;
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return AX_NOT_AVAILABLE("st_JudgeHoleWithIncompleteConvexBoundary");
}
