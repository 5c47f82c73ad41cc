// The model's units, original coincidence tolerance and CAD ids copied onto
// the format-3 comp reps, and the way back: the model's source and target
// systems derived from the CAD ids of all comp reps.
#ifndef AX_ASSIGN_PROPERTIES_TO_QOX3_ELEMENT_H
#define AX_ASSIGN_PROPERTIES_TO_QOX3_ELEMENT_H

namespace mox {
class KxmComponent;
class KxmCompRep;
} // namespace mox

// From the current model, each only where the comp rep has no property of
// the key yet: "$LengthUnit", "$WeightUnit"; "$OrgCoincTol" when above the
// underflow tolerance; "$OrgCadId" and "$TargetCadId" when above 100. A
// value the model does not have (its getter answers -1) is not copied; a
// failing model getter ends the call with 99 ("pfnGetValue" for the units,
// else the getter's name), and what was stored before stays. 99 for a null comp
// rep ("pzCompRep != 0") or one that is no live comp rep.
int ax_AssignPropertiesToCompRep(mox::KxmCompRep* pzCompRep);
// ax_AssignPropertiesToCompRep for every comp rep of the component in order;
// a failing one is reported and the next one taken. 99 for a null component.
int ax_AssignPropertiesToQox3ElementInComponent(mox::KxmComponent* pzComponent);
// The same for every component of the current model's format-3 model; 99
// without one.
int ax_AssignPropertiesToQox3Element();

// Only when the current model has no product id (0 or below): when every
// component whose comp reps agree on one product id (S * 1000 + T * 10 -
// (T / 100) * 999 from "$OrgCadId" S and "$TargetCadId" T, 100 when absent)
// gives the same id, the model's source and target systems are set from it
// (100 and 100 when the id does not parse). Components without an id are
// skipped; two different ids change nothing. 0, or 99 after a failure.
int ax_SetCommonProductIDFromQox3Element();

#endif
