// Steps shared by both directions of the assembly-form conversion: moving
// an attribute between owners, placements in the model's unit, and taking
// over the arrays that list functions hand out.
#ifndef AX_ASM_CONV_MOVE_ATTRIBUTE_H
#define AX_ASM_CONV_MOVE_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

// Moves the attribute from the owner's list (model 29, body 30, assembly
// 41) and id index table to the end of the other owner's, keeping its id.
// 0; 1 leaving the list; 2 joining the list; 3 joining the index table.
int ax_AsmConvMoveAttribute(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFrom, int iFromList, AX_ELEMENT* pzTo, int iToList);

// The body record behind an element handle.
inline _AX_BODY* ax_AsmConvAsBody(AX_ELEMENT* pz)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

// A placement's translation divided by the current model's unit: the
// placement getters hand out stored values, while the creators of both
// forms multiply what they are given by the unit.
void ax_AsmConvToModelUnit(double adPlacement[12]);

// The n entries of an ax_calloc block as a vector; the block is freed.
template <class T>
std::vector<T> ax_AsmConvTake(int n, T* p)
{
    std::vector<T> v;
    if (p != nullptr && n > 0)
        v.assign(p, p + n);
    void* pv = p;
    ax_free(&pv);
    return v;
}

#endif
