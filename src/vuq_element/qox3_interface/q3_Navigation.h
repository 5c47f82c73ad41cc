// Walking the format-3 product structure with raw pointers: components,
// their representations and occurrence trees, occurrences, occurrence
// instances, base and original chains, and the attributes on them. The
// conventions are those of q3_GetModel.h.
#ifndef Q3_NAVIGATION_H
#define Q3_NAVIGATION_H

namespace mox {
class KxmAttribute;
class KxmComponent;
class KxmCompRep;
class KxmElement;
class KxmElementOwner;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

// ---- Single targets: 0 with the target, -1 with null when there is none ----
int q3_GetAttributeOwner(mox::KxmAttribute* pzThis, mox::KxmElementOwner** ppzTarget);
int q3_GetAttributeNextInOwner(mox::KxmAttribute* pzThis, mox::KxmAttribute** ppzTarget);
int q3_GetAttributePrevInOwner(mox::KxmAttribute* pzThis, mox::KxmAttribute** ppzTarget);
int q3_GetComponentFirstAttribute(mox::KxmComponent* pzThis, mox::KxmAttribute** ppzTarget);
int q3_GetCompRepFirstAttribute(mox::KxmCompRep* pzThis, mox::KxmAttribute** ppzTarget);
int q3_GetOccTreeFirstAttribute(mox::KxmOccTree* pzThis, mox::KxmAttribute** ppzTarget);
int q3_GetCompRepOwnerComponent(mox::KxmCompRep* pzThis, mox::KxmComponent** ppzTarget);
int q3_GetOccTreeComponent(mox::KxmOccTree* pzThis, mox::KxmComponent** ppzTarget);
// Made, with the tree's scope, when the tree has none yet.
int q3_GetOccTreeRootOccurrence(mox::KxmOccTree* pzThis, mox::KxmOccurrence** ppzTarget);
int q3_GetOccurrenceOccTree(mox::KxmOccurrence* pzThis, mox::KxmOccTree** ppzTarget);
// -1 for a root occurrence.
int q3_GetOccurrenceParentOccInst(mox::KxmOccurrence* pzThis, mox::KxmOccInst** ppzTarget);
// An omitted child list is built from the base first.
int q3_GetOccurrenceFirstChildOccInst(mox::KxmOccurrence* pzThis, mox::KxmOccInst** ppzTarget);
int q3_GetOccurrenceBaseOccurrence(mox::KxmOccurrence* pzThis, mox::KxmOccurrence** ppzTarget);
// The end of the base chain, the occurrence itself without a base.
int q3_GetOccurrenceOriginalOccurrence(mox::KxmOccurrence* pzThis, mox::KxmOccurrence** ppzTarget);
// The first configured occurrence of the base chain, else its end.
int q3_GetOccurrenceOriginalConfiguredOccurrence(mox::KxmOccurrence* pzThis, mox::KxmOccurrence** ppzTarget);
int q3_GetOccurrenceOriginalComponent(mox::KxmOccurrence* pzThis, mox::KxmComponent** ppzTarget);
// The representation set on the occurrence itself.
int q3_GetOccurrenceRepresentation(mox::KxmOccurrence* pzThis, mox::KxmCompRep** ppzTarget);
// The own representation, else the first one along the base chain.
int q3_GetOccurrenceUsedRepresentation(mox::KxmOccurrence* pzThis, mox::KxmCompRep** ppzTarget);
int q3_GetOccInstParentOccurrence(mox::KxmOccInst* pzThis, mox::KxmOccurrence** ppzTarget);
int q3_GetOccInstChildOccurrence(mox::KxmOccInst* pzThis, mox::KxmOccurrence** ppzTarget);
int q3_GetOccInstBaseOccInst(mox::KxmOccInst* pzThis, mox::KxmOccInst** ppzTarget);
int q3_GetOccInstNextInParentOccurrence(mox::KxmOccInst* pzThis, mox::KxmOccInst** ppzTarget);
int q3_GetOccInstPrevInParentOccurrence(mox::KxmOccInst* pzThis, mox::KxmOccInst** ppzTarget);
int q3_GetOccInstOriginalOccInst(mox::KxmOccInst* pzThis, mox::KxmOccInst** ppzTarget);
int q3_GetOccInstOriginalConfiguredOccInst(mox::KxmOccInst* pzThis, mox::KxmOccInst** ppzTarget);

// ---- Several targets: the count is required, the array optional ----
int q3_GetComponentAllCompRep(mox::KxmComponent* pzThis, int* pnTarget, mox::KxmCompRep*** papzTarget);
int q3_GetComponentAllOccTree(mox::KxmComponent* pzThis, int* pnTarget, mox::KxmOccTree*** papzTarget);
int q3_GetCompRepAllUsingOccurrence(mox::KxmCompRep* pzCompRep, int* pnOcc, mox::KxmOccurrence*** papzOcc);
// Both outputs optional; with neither, nothing is read.
int q3_GetCompRepAllEqualCompRep(mox::KxmCompRep* pzCompRep, int* pnEqual, mox::KxmCompRep*** papzEqual);
int q3_GetOccurrenceAllDerivedOccurrence(mox::KxmOccurrence* pzOcc, int* pnDerived,
                                         mox::KxmOccurrence*** papzDerived);
// The attributes of the type of the tree that owns the original occurrence,
// then those of the used representation.
int q3_GetOccurrenceAllAttributeOfType(mox::KxmOccurrence* pzOcc, int iType, int* pnFoundAttribute,
                                       mox::KxmAttribute*** papzAttribute);
// The attributes of the type among the masters of the element's relations
// (of all keys, or of one key), in relation order.
int q3_GetElementAllRelatedAttributeOfType(mox::KxmElement* pzElem, int iType, int* pnAttribute,
                                           mox::KxmAttribute*** papzAttribute);
int q3_GetElementAllRelatedAttributeOfTypeOfKey(mox::KxmElement* pzElem, const char* pcKey, int iType,
                                                int* pnAttribute, mox::KxmAttribute*** papzAttribute);

// ---- Queries ----
int q3_GetComponentType(mox::KxmComponent* pzComp, int* peType);
// 0 or 1.
int q3_IsOccInstConfigured(mox::KxmOccInst* pzOccInst, int* pbConfigured);
int q3_IsOccurrenceConfigured(mox::KxmOccurrence* pzOcc, int* pbConfigured);

#endif
