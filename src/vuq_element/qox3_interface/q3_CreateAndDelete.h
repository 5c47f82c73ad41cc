// Changes to the format-3 product structure: new comp reps and occurrence
// trees, equal comp reps, occurrence trees hung under occurrences, the
// representation of an occurrence, swapped comp-rep contents, component
// types, configuration, and deletion. The conventions are those of
// q3_GetModel.h; all return 0 or 99.
#ifndef Q3_CREATE_AND_DELETE_H
#define Q3_CREATE_AND_DELETE_H

namespace mox {
class KxmAttribute;
class KxmComponent;
class KxmCompRep;
class KxmElement;
class KxmElementOwner;
class KxmImportedElementBase;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

// ---- Creation ----
// A new B-rep comp rep in the component's scope, bound to a new loaded
// legacy body of the next free body id in the model's body list.
int q3_CreateBrep(mox::KxmComponent* pzOwner, mox::KxmCompRep** ppzBrep);
// A new empty comp rep in the component's scope.
int q3_CreateComponentRepresentation(mox::KxmComponent* pzOwner, mox::KxmCompRep** ppzCompRep);
// A new occurrence tree of the component whose root occurrence uses the comp rep.
int q3_CreateComponentOccTree(mox::KxmComponent* pzOnwer, mox::KxmCompRep* pzCompRep,
                              mox::KxmOccTree** ppzCreatedOccTree);
// Joins the equality groups of two comp reps of one component.
int q3_AddCompRepEqualCompRep(mox::KxmCompRep* pzThis, mox::KxmCompRep* pzTarget);
// Hangs another tree under the occurrence through a new, configured
// instance (stored in ppzOccInst when given). The occurrence's own tree and
// a tree that would close a cycle are refused.
int q3_AddOccurrenceChildFromOccTree(mox::KxmOccurrence* pzOcc, mox::KxmOccTree* pzChildTree,
                                     mox::KxmOccInst** ppzOccInst);
// The comp rep becomes the occurrence's own representation; the occurrence
// is configured unless it has that representation already.
int q3_SetOccurrenceRepresentation(mox::KxmOccurrence* pzThis, mox::KxmCompRep* pzTarget);
// Exchanges the contents of two comp reps of one model session.
int q3_SwapCompRepContents(mox::KxmCompRep* pzCompRep, mox::KxmCompRep* pzTargetCompRep);
// To general (1) or assembly (2) only; a component whose current tree's
// root uses a B-rep may only be general, one whose root uses a comp rep of
// unknown type or none may only be an assembly. The present type is
// always accepted.
int q3_SetComponentType(mox::KxmComponent* pzComp, int eType);

// ---- Configuration (climbs to the root) ----
int q3_ConfigureOccInst(mox::KxmOccInst* pzOccInst);
int q3_ConfigureOccurrence(mox::KxmOccurrence* pzOcc);

// ---- Deletion ----
// Each deletes whatever element *ppzElement is and clears *ppzElement; a
// null *ppzElement is left alone (0). A comp rep that an occurrence still
// uses, or whose body an assembly instance places, is not deleted (99);
// the same holds for a component with such a comp rep, where the
// component's own trees do not count as users.
int q3_DeleteAttribute(mox::KxmAttribute** ppzElement);
int q3_DeleteBrep(mox::KxmCompRep** ppzElement);
int q3_DeleteCompRep(mox::KxmCompRep** ppzElement);
int q3_DeleteComponent(mox::KxmComponent** ppzElement);
int q3_DeleteElement(mox::KxmElement** ppzElement);
int q3_DeleteElementOwner(mox::KxmElementOwner** ppzElement);
int q3_DeleteElementReference(mox::KxmImportedElementBase** ppzElement);
int q3_DeleteOccTree(mox::KxmOccTree** ppzElement);
int q3_DeleteOccurrence(mox::KxmOccurrence** ppzElement);
// Configures the parent occurrence first, so that the siblings become its own.
int q3_DeleteOccInst(mox::KxmOccInst** ppzElement);

#endif
