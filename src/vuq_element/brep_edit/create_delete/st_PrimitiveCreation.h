// Steps shared by the primitive creators: the model unit as the creators
// apply it, the relation attribute that ties a primitive to what it is
// built from, and the id look-ups of the creators over element ids.
#ifndef ST_PRIMITIVE_CREATION_H
#define ST_PRIMITIVE_CREATION_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_SetPrimitiveData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace vuq {

// Working attribute types of primitive relations.
enum : int {
    AX_ATTR_PRIMITIVE_RELATION = 1000001,
    AX_ATTR_DITTO_RELATION = 1000002,
};

// The current model's unit and whether it differs from 1 by more than
// model tolerance 1.
struct StModelUnit {
    double dUnit = 1.0;
    bool bDiffers = false;

    // A length scaled "when the unit differs".
    double WhenDiffers(double d) const { return bDiffers ? d * dUnit : d; }
};

// 0; 1 the tolerance; 2 the unit.
int st_ReadModelUnit(StModelUnit* pzUnit);
// The unit alone. 0; 2.
int st_ReadModelUnitOnly(double* pdUnit);

// A new attribute of the type in the current body, id one above the body's
// largest. 0 or non-zero (nothing made).
int st_NewBodyAttribute(int iType, AX_ELEMENT** ppzAttr);

// The relation attribute of a primitive: created, attached to the element
// (when given), then to the primitive. 0; iRcAttr, iRcElement or
// iRcPrimitive for the failing step, logged under acName.
int st_RelatePrimitive(const char* acName, AX_ELEMENT* pzElement, _AX_PRIMITIVE* pzPrimitive, int iRcAttr,
                       int iRcElement, int iRcPrimitive);

// The elements of the ids by the element kind (4 trimmed surfaces, 6
// faces) for the creators over element ids. 0; 1 "No relation" (count 0 or
// below); 2 allocation; 3 "Invalid element type" or "No Element".
int st_ElementsOfIds(const char* acName, int iKind, int nId, const int32_t* aiId, std::vector<AX_ELEMENT*>* pv);

// A parameter record until the primitive holds it: freed on every other
// way out, so that a failed creation leaves no stray record.
template <class T>
struct StRecordHolder {
    T* p = nullptr;
    StRecordHolder() = default;
    StRecordHolder(const StRecordHolder&) = delete;
    StRecordHolder& operator=(const StRecordHolder&) = delete;
    ~StRecordHolder()
    {
        void* pv = p;
        if (pv != nullptr)
            ax_free(&pv);
    }
};

// A plane record until a parameter record holds it for good.
struct StPlaneHolder {
    _AX_PRM_PLANE* p = nullptr;
    StPlaneHolder() = default;
    StPlaneHolder(const StPlaneHolder&) = delete;
    StPlaneHolder& operator=(const StPlaneHolder&) = delete;
    ~StPlaneHolder()
    {
        if (p != nullptr)
            ax_FreePrmPlane(&p);
    }
};

// The last step of every creator: the record attached to the primitive
// (which fails for a primitive that was not made). 0, or iRc.
template <class T>
int st_AttachRecord(const char* acName, int iRc, _AX_PRIMITIVE* pzPrimitive, StRecordHolder<T>* pzRecord)
{
    if (pzPrimitive == nullptr || ax_SetPrimitiveGen(pzPrimitive, pzRecord->p) != 0)
        return ax_Fail(acName, iRc, "ax_SetPrimitiveGen");
    pzRecord->p = nullptr;
    return 0;
}

// Hands the primitive made so far to the caller when it goes.
struct StPrimitiveOut {
    _AX_PRIMITIVE** pp;
    _AX_PRIMITIVE* p = nullptr;
    explicit StPrimitiveOut(_AX_PRIMITIVE** ppOut) : pp(ppOut) {}
    StPrimitiveOut(const StPrimitiveOut&) = delete;
    StPrimitiveOut& operator=(const StPrimitiveOut&) = delete;
    ~StPrimitiveOut()
    {
        if (pp != nullptr)
            *pp = p;
    }
};

} // namespace vuq

#endif
