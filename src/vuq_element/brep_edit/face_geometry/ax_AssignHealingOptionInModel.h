// Healing options: the record that a model or a body keeps of the settings
// under which it was last healed or written. An option is an attribute of
// type 30002 on the format-3 attribute owner of the model (its model
// component) or of a body (its B-rep comp rep); "the" option of an owner is
// the first attribute of that type. It holds "$ProductID", the sixteen model
// tolerances ("$Tol/$0" to "$Tol/$15"), the switches that are not 0
// ("$Switch/$i"), the number of assignments "$NumHealed", the kernel
// version "$VuqVersion" and, when stamped, "$Date" and "$Time".
//
// Every function returns 0, or 99 after a failure (logged under its own
// name) unless stated otherwise.
#ifndef AX_ASSIGN_HEALING_OPTION_IN_MODEL_H
#define AX_ASSIGN_HEALING_OPTION_IN_MODEL_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {
class KxmAttribute;
class KxmElementOwner;
} // namespace mox

// The attribute type of a healing option.
constexpr int32_t AX_ATTR_TYPE_HEALING_OPTION = 30002;

// Fills the current model's option (made when absent), date-stamped.
int ax_AssignHealingOptionInModel();
// Only when the current model has healed (execution count above 0) and has
// no option yet: makes and fills one, without date and time.
int ax_AssignHealingOptionInModelIfNotExist();
// For a loaded body (load flag 1) whose comp rep is a B-rep: copies the
// model values onto the comp rep (ax_AssignPropertiesToCompRep), then fills
// the body's option (made when absent), date-stamped. Any other body is
// left alone with 0.
int ax_AssignHealingOptionInBody(_AX_BODY* pzBody);

// Copies the current model's option back: the tolerances it holds into the
// model tolerances, every switch (0 when absent) into the original-switch
// array, and "$NumHealed" into the model's execution count when that is
// smaller. Without an option nothing changes.
int ax_CnvHealingOptionV2ToV3();

// Deletes every option of the model or body.
int ax_ClearHealingOptionInOwner(AX_ELEMENT* pzModelOrBody);

// The owner's first option into *ppzOption (null when it has none).
int ax_GetHealingOptionInElementOwner(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                      mox::KxmSmartPtr<mox::KxmAttribute>* ppzOption);
// The legacy handle of the model's or body's option, null when none.
int ax_GetHealingOptionInOwner(AX_ELEMENT* pzModelOrBody, AX_ELEMENT** ppzOption);
// "$NumHealed" of an option given by its legacy handle: 0, or -1 when it has
// none (*pnCount untouched); 99 on a failure.
int ax_GetHealingOptionHealedCount(AX_ELEMENT* pzOption, int* pnCount);

#endif
